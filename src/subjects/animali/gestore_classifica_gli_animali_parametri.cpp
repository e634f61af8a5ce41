/*
 * Holds the animal classification's parameter screen as data and builds the screen from it. One
 * function fills the description with texts, scene names, rows and the keys exchanged with the
 * game; the accessor runs it on the first request and returns the same object from then on. The
 * builder lays the screen out from that description before adding the component that reads it too.
 * Rows, hand-over keys and restore order are tied together only by their names as text, so a
 * renamed one has to change wherever it is used.
 */
#include "subjects/animali/gestore_classifica_gli_animali_parametri.h"

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/ui/image.h"
#include "shell/widgets/ui.h"
#include "subjects/animali/gestore_classifica_gli_animali.h"
#include "subjects/animali/regole_animali.h"

namespace nubio {

namespace {

DescrizioneSchermata Costruita() {
    using L = ChiaveSchermata::Lettura;
    using G = GestoreClassificaGliAnimaliParametri;
    DescrizioneSchermata d;
    d.titolo = "Classifica gli animali";
    d.scenaGioco = "ClassificaGliAnimali";
    d.scenaMenu = "DisciplineScolastiche";
    d.video = "ClassificaGliAnimali.mp4";
    d.immagineGioco = GestoreClassificaGliAnimali::Immagine("Anteprima");
    d.nomeGioco = "Classifica gli animali";
    d.righe.push_back(righe_schermata::Gioco("Gli animali", std::string(G::kTestoIstruzioni)));
    d.righe.push_back(righe_schermata::Suggerimenti(std::string(G::kTestoSuggerimenti)));
    std::vector<std::string> classificazioni;
    // The options keep the order of the rules' table because the chosen index is what is handed
    // over: index 1 is "Polmoni - Branchie", the entry that DiIndice(1) returns.
    for (const animali::Classificazione& c : animali::kClassificazioni)
        classificazioni.emplace_back(c.nome);
    d.righe.push_back(righe_schermata::Scelta("Classificazione", "dropDownClassificazione", classificazioni));
    d.righe.push_back(righe_schermata::NumeroDiEsercizi("10"));
    d.consegna = {{"prompt", "dropDownSuggerimento", L::Indice},
                  {"quantità", "valoreNumeroDiEsercizi", L::Testo},
                  {"classificazione", "dropDownClassificazione", L::Indice}};
    d.ripristino = {"prompt", "classificazione", "quantità"};
    return d;
}

} // namespace

const DescrizioneSchermata& GestoreClassificaGliAnimaliParametri::Schermata() {
    static const DescrizioneSchermata d = Costruita();
    return d;
}

void GestoreClassificaGliAnimaliParametri::Costruisci(Engine& engine, Object& root) {
    CostruisciSchermata(engine, root, Schermata());
    engine.create_object("GestoreClassificaGliAnimaliParametri", &root)
        ->add<GestoreClassificaGliAnimaliParametri>();
}

} // namespace nubio
