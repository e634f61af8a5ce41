/*
 * Describes the parameter screen as a list of rows and leaves building and most of the hand-over
 * to the base class. The shop range is the exception: its two values travel as one key, so
 * Consegna joins them into "numeroEdifici" and DopoRipristino splits them again when the screen
 * comes back. Both reach the range through the value chain named "valoreDa".
 */
#include "subjects/orientamento/gestore_orientamento_parametri.h"

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/ui/image.h"
#include "shell/widgets/ui.h"
#include "subjects/orientamento/gestore_orientamento.h"
#include "subjects/orientamento/regole_orientamento.h"

namespace nubio {

namespace {

DescrizioneSchermata Costruita() {
    using L = ChiaveSchermata::Lettura;
    using G = GestoreOrientamentoParametri;
    DescrizioneSchermata d;
    d.titolo = "Orientamento";
    d.scenaGioco = "Orientamento";
    d.scenaMenu = "DisciplineScolastiche";
    d.video = "Orientamento.mp4";
    // The preview card shows a small grid with its billboard behind the video.
    d.immagineGioco = std::string(GestoreOrientamento::kCartella) + "Anteprima";
    d.nomeGioco = "Orientamento";
    d.righe.push_back(righe_schermata::Gioco("Orientamento", std::string(G::kTestoIstruzioni)));
    d.righe.push_back(righe_schermata::Suggerimenti(std::string(G::kTestoSuggerimenti)));
    d.righe.push_back(righe_schermata::NumeroDiEsercizi("10"));
    RigaSchermata negozi;
    negozi.tipo = RigaSchermata::Tipo::Intervallo;
    negozi.etichetta = "Numero di negozi";
    // This name is also the key for Catena and Controllo below, so a change here must be made
    // there too.
    negozi.nome = "valoreDa";
    negozi.nomeA = "valoreA";
    negozi.nomeGruppoDa = "numeroEdificiDa";
    negozi.nomeGruppoA = "numeroEdificiA";
    // The lower limit of 1 matters to the exercise: the first shop placed is the target, so with
    // none there would be no right cell.
    negozi.limiti = {1, orientamento::kNegozi};
    negozi.da = G::kDaIniziale;
    negozi.a = G::kAIniziale;
    d.righe.push_back(std::move(negozi));
    // "numeroEdifici" joins the range's two values: written and restored by the screen itself.
    d.consegna = {{"prompt", "dropDownSuggerimento", L::Indice},
                  {"quantità", "valoreNumeroDiEsercizi", L::Testo}};
    d.ripristino = {"prompt", "quantità"};
    return d;
}

} // namespace

const DescrizioneSchermata& GestoreOrientamentoParametri::Schermata() {
    static const DescrizioneSchermata d = Costruita();
    return d;
}

void GestoreOrientamentoParametri::Costruisci(Engine& engine, Object& root) {
    CostruisciSchermata(engine, root, Schermata());
    engine.create_object("GestoreOrientamentoParametri", &root)->add<GestoreOrientamentoParametri>();
}

// The buttons are looked up in the group around each value label, so a missing label leaves its
// two buttons null.
void GestoreOrientamentoParametri::DopoCollegamento() {
    valoreDa = Controllo("valoreDa");
    valoreA = Controllo("valoreA");
    Object* gDa = valoreDa ? valoreDa->parent() : nullptr;
    Object* gA = valoreA ? valoreA->parent() : nullptr;
    valoreDaPiù = gDa ? gDa->find_child("PiùDa") : nullptr;
    valoreDaMeno = gDa ? gDa->find_child("MenoDa") : nullptr;
    valoreAPiù = gA ? gA->find_child("PiùA") : nullptr;
    valoreAMeno = gA ? gA->find_child("MenoA") : nullptr;
}

// Value 0 of the chain is the lower bound and value 1 the upper one; 4 and 8 are written as "4|8".
// Without a chain the initial range is handed over.
std::vector<ChiaveParametro> GestoreOrientamentoParametri::Consegna() {
    std::vector<ChiaveParametro> k = GestoreSchermataParametri::Consegna();
    const CatenaValori* c = Catena("valoreDa");
    k.push_back({"numeroEdifici", c ? orientamento::TestoNumeroEdifici(c->Valore(0), c->Valore(1))
                                    : orientamento::TestoNumeroEdifici(kDaIniziale, kAIniziale)});
    return k;
}

void GestoreOrientamentoParametri::DopoRipristino(const ParametriLetti& p) {
    Result<std::string> t = p.Testo("numeroEdifici");
    if (!t) {
        ChiaveNonUsata(t.error());
        return;
    }
    Result<std::array<int, 2>> n = orientamento::LeggiNumeroEdifici(t.value());
    if (!n) {
        ChiaveNonUsata(n.error());
        return;
    }
    // The upper value first when it grows, so the lower one never passes it on the way.
    const auto [da, a] = n.value();
    const CatenaValori* c = Catena("valoreDa");
    // From 4 to 8, restoring 10 to 12 sets 12 first, since 10 would pass the old 8. Restoring 1 to
    // 3 goes the other way: 1 first, since 3 would fall below the old 4.
    if (c && a >= c->Valore(1)) {
        ImpostaSenzaAvvisi("valoreA", std::to_string(a));
        ImpostaSenzaAvvisi("valoreDa", std::to_string(da));
    } else {
        ImpostaSenzaAvvisi("valoreDa", std::to_string(da));
        ImpostaSenzaAvvisi("valoreA", std::to_string(a));
    }
}

} // namespace nubio
