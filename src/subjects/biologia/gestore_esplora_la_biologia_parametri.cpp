/*
 * Holds the biology screen's rows and hand-over keys as data and builds the screen from them. The
 * topic row depends on the class row: a callback reads the chosen class and asks the rules for its
 * topics. The description is made on the first request and shared afterwards, so it must not hold
 * on to one particular screen; the callback is given the screen it serves as an argument.
 */
#include "subjects/biologia/gestore_esplora_la_biologia_parametri.h"

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/ui/image.h"
#include "shell/widgets/ui.h"
#include "subjects/biologia/regole_biologia.h"

namespace nubio {

namespace {

DescrizioneSchermata Costruita() {
    using L = ChiaveSchermata::Lettura;
    using G = GestoreEsploraLaBiologiaParametri;
    DescrizioneSchermata d;
    d.titolo = "Esplora la biologia";
    d.scenaGioco = "EsploraLaBiologia";
    d.scenaMenu = "DisciplineScolastiche";
    // The preview card shows a still: a microscope, a leaf, a brain and a heart.
    d.immagineGioco = "Immagini/DisciplineScolastiche/Scienze/EsploraLaBiologia/Anteprima";
    d.nomeGioco = "Esplora la biologia";
    // No preview: the video the screen would name belongs to another exercise.
    d.righe.push_back(righe_schermata::Gioco("Esplora la biologia", std::string(G::kTestoIstruzioni)));
    d.righe.push_back(righe_schermata::Suggerimenti(std::string(G::kTestoSuggerimenti)));
    d.righe.push_back(righe_schermata::Scelta("Classe", "dropDownClasse", {"I", "II", "III"}));
    // The first fill matches class 0, the first option of the row above.
    RigaSchermata argomenti =
        righe_schermata::Scelta("Argomento", "dropDownArgomenti", biologia::ArgomentiDiClasse(0));
    // The link to the class row is its control name; renaming that control means changing it here,
    // in the callback below and in the hand-over keys.
    argomenti.dopo = {"dropDownClasse"};
    argomenti.riempi = [](GestoreSchermataParametri& g) {
        return biologia::ArgomentiDiClasse(ui::IndiceScelta(g.Controllo("dropDownClasse")));
    };
    d.righe.push_back(std::move(argomenti));
    RigaSchermata elementi;
    elementi.tipo = RigaSchermata::Tipo::Contatore;
    elementi.etichetta = "Numero di elementi";
    elementi.nome = "valoreNumeroDiElementi";
    elementi.nomeGruppo = "numeroDiElementi";
    elementi.limiti = biologia::kLimitiElementi;
    // The start value is text, like the count that is handed over, and has to lie within the
    // limits set above, 3 to 99.
    elementi.valore = "5";
    d.righe.push_back(std::move(elementi));
    d.consegna = {{"prompt", "dropDownSuggerimento", L::Indice},
                  {"classe", "dropDownClasse", L::Indice},
                  {"quantità", "valoreNumeroDiElementi", L::Testo},
                  {"argomento", "dropDownArgomenti", L::Indice}};
    // The class first: its topics are refilled before the topic is restored.
    d.ripristino = {"prompt", "classe", "argomento", "quantità"};
    return d;
}

} // namespace

const DescrizioneSchermata& GestoreEsploraLaBiologiaParametri::Schermata() {
    static const DescrizioneSchermata d = Costruita();
    return d;
}

void GestoreEsploraLaBiologiaParametri::Costruisci(Engine& engine, Object& root) {
    CostruisciSchermata(engine, root, Schermata());
    engine.create_object("GestoreEsploraLaBiologiaParametri", &root)
        ->add<GestoreEsploraLaBiologiaParametri>();
}

} // namespace nubio
