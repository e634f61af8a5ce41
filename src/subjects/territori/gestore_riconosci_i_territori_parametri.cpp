#include "subjects/territori/gestore_riconosci_i_territori_parametri.h"

#include "engine/engine.h"
#include "engine/object.h"
#include "shell/widgets/ui.h"
#include "subjects/territori/regole_territori.h"

namespace nubio {

namespace {

DescrizioneSchermata Costruita() {
    using L = ChiaveSchermata::Lettura;
    using G = GestoreRiconosciITerritoriParametri;
    DescrizioneSchermata d;
    d.titolo = "Riconosci i territori";
    d.scenaGioco = "RiconosciITerritori";
    d.scenaMenu = "DisciplineScolastiche";
    d.video = "RiconosciITerritori.mp4";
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
    ui::ScriviTesto(root.find_descendant("nomeGioco"), "Riconosci i territori");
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
