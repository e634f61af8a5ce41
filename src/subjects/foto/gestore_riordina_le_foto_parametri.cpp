/*
 * Describes the parameter screen of the photo ordering as data and hands it to the kit, which lays
 * out the rows and carries the chosen values to the exercise. The hand-over list finds its
 * controls by name, so a control renamed in a row must be renamed there too.
 */
#include "subjects/foto/gestore_riordina_le_foto_parametri.h"

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/ui/image.h"
#include "shell/widgets/ui.h"
#include "subjects/foto/gestore_riordina_le_foto.h"

namespace nubio {

namespace {

DescrizioneSchermata Costruita() {
    using L = ChiaveSchermata::Lettura;
    using G = GestoreRiordinaLeFotoParametri;
    DescrizioneSchermata d;
    d.titolo = "Riordina le foto";
    d.scenaGioco = "RiordinaLeFoto";
    d.scenaMenu = "DisciplineScolastiche";
    d.video = "RiordinaLeFoto.mp4";
    d.immagineGioco = GestoreRiordinaLeFoto::Immagine(33);
    d.nomeGioco = "Riordina le foto";
    d.righe.push_back(righe_schermata::Gioco("Riordina le foto", std::string(G::kTestoIstruzioni)));
    d.righe.push_back(righe_schermata::Suggerimenti(std::string(G::kTestoSuggerimenti)));
    d.righe.push_back(righe_schermata::Scelta("Numero di foto", "dropDownNumeroDiFoto", {"2", "3", "4"}));
    d.righe.push_back(righe_schermata::NumeroDiEsercizi("10"));
    // The number of photos travels as the option's index, not its label: choosing "3" hands over
    // 1. Reordering the options above would therefore change what the exercise receives.
    d.consegna = {{"prompt", "dropDownSuggerimento", L::Indice},
                  {"quantità", "valoreNumeroDiEsercizi", L::Testo},
                  {"numeroDiFoto", "dropDownNumeroDiFoto", L::Indice}};
    d.ripristino = {"prompt", "numeroDiFoto", "quantità"};
    return d;
}

} // namespace

const DescrizioneSchermata& GestoreRiordinaLeFotoParametri::Schermata() {
    static const DescrizioneSchermata d = Costruita();
    return d;
}

void GestoreRiordinaLeFotoParametri::Costruisci(Engine& engine, Object& root) {
    CostruisciSchermata(engine, root, Schermata());
    engine.create_object("GestoreRiordinaLeFotoParametri", &root)->add<GestoreRiordinaLeFotoParametri>();
}

} // namespace nubio
