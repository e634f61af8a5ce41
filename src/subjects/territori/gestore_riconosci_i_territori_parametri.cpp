#include "subjects/territori/gestore_riconosci_i_territori_parametri.h"

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/widgets/ui.h"
#include "subjects/territori/gestore_riconosci_i_territori.h"
#include "subjects/territori/regole_territori.h"

#include <algorithm>

namespace nubio {

namespace {

// The names of a list cut into columns of at most `righe`, in order.
std::vector<std::vector<std::string>> Colonne(const std::vector<std::string>& nomi, std::size_t righe) {
    std::vector<std::vector<std::string>> gruppi;
    const std::size_t n = (nomi.size() + righe - 1) / righe;
    const std::size_t per = (nomi.size() + n - 1) / n;
    for (std::size_t i = 0; i < nomi.size(); ++i) {
        if (i % per == 0)
            gruppi.emplace_back();
        gruppi.back().push_back(nomi[i]);
    }
    return gruppi;
}

// The territory popup: one panel per class (the regions in three columns, the nations in four, the
// continents in two), every item marked as the screen starts, at least one kept, "Tutte" for all.
ConfigurazioneSceltaMultipla Popup() {
    ConfigurazioneSceltaMultipla c;
    c.titoliClassi = {territori::TitoloClasse(0), territori::TitoloClasse(1), territori::TitoloClasse(2)};
    c.pannelli = {Colonne(territori::Italia(), 7), Colonne(territori::NazioniEuropee(), 11),
                  Colonne(territori::Continenti(), 4)};
    c.minimo = 1;
    c.tutte = std::string(territori::kTutte);
    c.riconoscimento = ConfigurazioneSceltaMultipla::Riconoscimento::Sottotesto;
    c.iniziali = ConfigurazioneSceltaMultipla::Iniziali::Tutte;
    return c;
}

DescrizioneSchermata Costruita() {
    using L = ChiaveSchermata::Lettura;
    using G = GestoreRiconosciITerritoriParametri;
    DescrizioneSchermata d;
    d.titolo = "Riconosci i territori";
    d.scenaGioco = "RiconosciITerritori";
    d.scenaMenu = "DisciplineScolastiche";
    d.video = "RiconosciITerritori.mp4";
    // The preview card shows the regions' map behind the video.
    d.immagineGioco = std::string(GestoreRiconosciITerritori::kCartella) + "Italia/Sfondo";
    d.nomeGioco = "Riconosci i territori";
    d.righe.push_back(righe_schermata::Gioco("Riconosci i territori", std::string(G::kTestoIstruzioni)));
    d.righe.push_back(righe_schermata::Suggerimenti(std::string(G::kTestoSuggerimenti)));
    d.righe.push_back(righe_schermata::Scelta("Classe", "dropDownClasse", {"I", "II", "III"}));
    RigaSchermata campo;
    campo.tipo = RigaSchermata::Tipo::Campo;
    campo.etichetta = territori::TitoloClasse(0);
    campo.nomeEtichetta = "titoloCampoTerritori";
    campo.nome = "buttonTerritori";
    campo.valore = std::string(territori::kTutte);
    campo.popup = "popupTerritori";
    campo.sceltaMultipla = Popup();
    // A long label is shown short, so it stays inside the field; the start hands over the whole label.
    campo.mostraEtichetta = [](const std::string& etichetta) { return territori::EtichettaBreve(etichetta); };
    d.righe.push_back(std::move(campo));
    d.consegna = {{"prompt", "dropDownSuggerimento", L::Indice},
                  {"territori", "buttonTerritori", L::Etichetta},
                  {"classe", "dropDownClasse", L::Indice}};
    // The class first: its change puts "Tutte" on the field, then the handed-over label.
    d.ripristino = {"prompt", "classe", "territori"};
    return d;
}

} // namespace

const DescrizioneSchermata& GestoreRiconosciITerritoriParametri::Schermata() {
    static const DescrizioneSchermata d = Costruita();
    return d;
}

void GestoreRiconosciITerritoriParametri::Costruisci(Engine& engine, Object& root) {
    CostruisciSchermata(engine, root, Schermata());
    engine.create_object("GestoreRiconosciITerritoriParametri", &root)
        ->add<GestoreRiconosciITerritoriParametri>();
}

void GestoreRiconosciITerritoriParametri::DopoCollegamento() {
    buttonTerritori = Controllo("buttonTerritori");
    dropDownClasse = Controllo("dropDownClasse");
    titoloCampoTerritori = Trova("titoloCampoTerritori");
}

void GestoreRiconosciITerritoriParametri::DopoCambio(std::string_view nome) {
    if (nome == "dropDownClasse")
        CambiaClasse();
}

void GestoreRiconosciITerritoriParametri::CambiaClasse() {
    const int indice = ui::IndiceScelta(dropDownClasse);
    ImpostaSenzaAvvisi("buttonTerritori", std::string(territori::kTutte));
    ui::ScriviTesto(titoloCampoTerritori, territori::TitoloClasse(indice));
}

} // namespace nubio
