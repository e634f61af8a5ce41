/*
 * Fills the scene registry with pairs of a scene name and the static function that builds that
 * scene. It only hands over function addresses and calls no builder itself. Exercises usually take
 * two entries, a parameter screen whose name ends in "Parametri" and the exercise proper, while
 * two of them have a single entry.
 */
#include "subjects/registra_discipline.h"

#include "engine/object.h"
#include "engine/scene_registry.h"
#include "subjects/animali/gestore_classifica_gli_animali.h"
#include "subjects/animali/gestore_classifica_gli_animali_parametri.h"
#include "subjects/biologia/gestore_esplora_la_biologia_parametri.h"
#include "subjects/esprimersi/gestore_esprimersi_e_comunicare.h"
#include "subjects/esprimersi/gestore_esprimersi_e_comunicare_parametri.h"
#include "subjects/foto/gestore_riordina_le_foto.h"
#include "subjects/foto/gestore_riordina_le_foto_parametri.h"
#include "subjects/linea_del_tempo/gestore_la_linea_del_tempo.h"
#include "subjects/linea_del_tempo/gestore_la_linea_del_tempo_parametri.h"
#include "subjects/opere_darte/gestore_riconosci_le_opere_darte.h"
#include "subjects/opere_darte/gestore_riconosci_le_opere_darte_parametri.h"
#include "subjects/figure/gestore_riconosci_le_figure.h"
#include "subjects/figure/gestore_riconosci_le_figure_parametri.h"
#include "subjects/numeri/gestore_numeri.h"
#include "subjects/numeri/gestore_numeri_parametri.h"
#include "subjects/orientamento/gestore_orientamento.h"
#include "subjects/orientamento/gestore_orientamento_parametri.h"
#include "subjects/pixel_art/gestore_pixel_art.h"
#include "subjects/pixel_art/gestore_pixel_art_parametri.h"
#include "subjects/riordina_sequenza/gestore_riordina_la_sequenza.h"
#include "subjects/territori/gestore_riconosci_i_territori.h"
#include "subjects/territori/gestore_riconosci_i_territori_parametri.h"

namespace nubio {

// The names are plain strings matched at run time, so the compiler does not notice when one is
// changed here but not where the scene is asked for by name. A new scene needs its header included
// above and its own line here.
void RegistraDiscipline(SceneRegistry& registry) {
    registry.add("OrientamentoParametri", &GestoreOrientamentoParametri::Costruisci);
    registry.add("Orientamento", &GestoreOrientamento::Costruisci);
    registry.add("RiconosciLeFigureParametri", &GestoreRiconosciLeFigureParametri::Costruisci);
    registry.add("RiconosciLeFigure", &GestoreRiconosciLeFigure::Costruisci);
    registry.add("NumeriParametri", &GestoreNumeriParametri::Costruisci);
    registry.add("Numeri", &GestoreNumeri::Costruisci);
    registry.add("PixelArtParametri", &GestorePixelArtParametri::Costruisci);
    registry.add("PixelArt", &GestorePixelArt::Costruisci);
    registry.add("EsprimersiEComunicareParametri", &GestoreEsprimersiEComunicareParametri::Costruisci);
    registry.add("EsprimersiEComunicare", &GestoreEsprimersiEComunicare::Costruisci);
    // One entry is enough because this controller keeps its set-up panel and its game in the same
    // scene. The name comes from the class constant, with spaces in it, so code using that
    // constant cannot drift from the registration. The explicit std::string is needed because a
    // string_view does not convert to one implicitly.
    registry.add(std::string(GestoreRiordinaLaSequenza::kScena), &GestoreRiordinaLaSequenza::Costruisci);
    registry.add("LaLineaDelTempoParametri", &GestoreLaLineaDelTempoParametri::Costruisci);
    registry.add("LaLineaDelTempo", &GestoreLaLineaDelTempo::Costruisci);
    registry.add("ClassificaGliAnimaliParametri", &GestoreClassificaGliAnimaliParametri::Costruisci);
    registry.add("ClassificaGliAnimali", &GestoreClassificaGliAnimali::Costruisci);
    registry.add("RiordinaLeFotoParametri", &GestoreRiordinaLeFotoParametri::Costruisci);
    registry.add("RiordinaLeFoto", &GestoreRiordinaLeFoto::Costruisci);
    registry.add("RiconosciLeOpereDarteParametri", &GestoreRiconosciLeOpereDarteParametri::Costruisci);
    registry.add("RiconosciLeOpereDarte", &GestoreRiconosciLeOpereDarte::Costruisci);
    // Reached by name only: no menu opens it.
    registry.add("EsploraLaBiologiaParametri", &GestoreEsploraLaBiologiaParametri::Costruisci);
    // Back to the usual pair: the parameter screen and the exercise are separate scenes with
    // separate controllers.
    registry.add("RiconosciITerritoriParametri", &GestoreRiconosciITerritoriParametri::Costruisci);
    registry.add("RiconosciITerritori", &GestoreRiconosciITerritori::Costruisci);
}

} // namespace nubio
