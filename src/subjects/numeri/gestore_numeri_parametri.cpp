/*
 * Runs the parameter screen of the number balance, where a minimum and a maximum counter hold each
 * other in check under a bound set by the class. The widgets themselves hold the range: Intervallo
 * reads them into a plain state, a rule from the numeri namespace works out the next one, and
 * Mostra writes it back. Opening, steps, class changes and restore all take this path, once
 * DopoCollegamento has looked up the fields and buttons.
 */
#include "subjects/numeri/gestore_numeri_parametri.h"

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/ui/image.h"
#include "shell/widgets/ui.h"

namespace nubio {

namespace {

constexpr std::string_view kMinimo = "valoreNumeroMinimo";
constexpr std::string_view kMassimo = "valoreNumeroMassimo";

// Both range counters share these widest limits, and seven digits are just enough for 1000000. The
// tighter bound of the chosen class is applied by the numeri rules.
RigaSchermata Contatore(std::string etichetta, std::string nome, std::string gruppo, std::string valore) {
    RigaSchermata r;
    r.tipo = RigaSchermata::Tipo::Contatore;
    r.etichetta = std::move(etichetta);
    r.nome = std::move(nome);
    r.nomeGruppo = std::move(gruppo);
    r.valore = std::move(valore);
    r.cifre = 7;
    r.limiti = {0, 1000000};
    return r;
}

DescrizioneSchermata Costruita() {
    using L = ChiaveSchermata::Lettura;
    using G = GestoreNumeriParametri;
    DescrizioneSchermata d;
    d.titolo = "Numeri";
    d.scenaGioco = "Numeri";
    d.scenaMenu = "DisciplineScolastiche";
    d.video = "Numeri.mp4";
    d.immagineGioco = "Immagini/DisciplineScolastiche/Matematica/Numeri/Anteprima";
    d.nomeGioco = "La bilancia dei numeri";
    d.righe.push_back(righe_schermata::Gioco("Bilancia", std::string(G::kTestoIstruzioni)));
    d.righe.push_back(righe_schermata::Suggerimenti(std::string(G::kTestoSuggerimenti)));
    d.righe.push_back(righe_schermata::Scelta("Classe", "dropDownClasse", {"I", "II", "III", "IV", "V"}));
    d.righe.push_back(righe_schermata::NumeroDiEsercizi("10"));
    d.righe.push_back(Contatore("Numero minimo", std::string(kMinimo), "numeroMinimo", "0"));
    d.righe.push_back(Contatore("Numero massimo", std::string(kMassimo), "numeroMassimo", "20"));
    // DopoRipristino reads minimoRange and massimoRange by these same names, so a key renamed here
    // must be renamed there too.
    d.consegna = {{"prompt", "dropDownSuggerimento", L::Indice},
                  {"quantità", "valoreNumeroDiEsercizi", L::Testo},
                  {"minimoRange", std::string(kMinimo), L::Testo},
                  {"massimoRange", std::string(kMassimo), L::Testo}};
    // The class and the range are restored by the screen itself (the class first, then the range under it).
    d.ripristino = {"prompt", "quantità"};
    return d;
}

// The buttons are siblings of the field, found through its parent; a null field gives a null
// button.
Object* Pulsante(Object* campo, const char* nome) {
    Object* g = campo ? campo->parent() : nullptr;
    return g ? g->find_child(nome) : nullptr;
}

} // namespace

const DescrizioneSchermata& GestoreNumeriParametri::Schermata() {
    static const DescrizioneSchermata d = Costruita();
    return d;
}

void GestoreNumeriParametri::Costruisci(Engine& engine, Object& root) {
    CostruisciSchermata(engine, root, Schermata());
    engine.create_object("GestoreNumeriParametri", &root)->add<GestoreNumeriParametri>();
}

numeri::StatoIntervallo GestoreNumeriParametri::Intervallo() const {
    numeri::StatoIntervallo s;
    s.minimo = ui::TestoCampo(valoreNumeroMinimo);
    s.massimo = ui::TestoCampo(valoreNumeroMassimo);
    s.minimoPiù = ui::ÈInteragibile(numeroMinimoPiù);
    s.minimoMeno = ui::ÈInteragibile(numeroMinimoMeno);
    s.massimoPiù = ui::ÈInteragibile(numeroMassimoPiù);
    s.massimoMeno = ui::ÈInteragibile(numeroMassimoMeno);
    s.numeroMassimo = numeroMassimo;
    return s;
}

// The bound is stored along with the widgets, because the next Intervallo copies it from the
// member and not from the screen.
void GestoreNumeriParametri::Mostra(const numeri::StatoIntervallo& s) {
    numeroMassimo = s.numeroMassimo;
    ui::ScriviCampo(valoreNumeroMinimo, s.minimo);
    ui::ScriviCampo(valoreNumeroMassimo, s.massimo);
    ui::Interagibile(numeroMinimoPiù, s.minimoPiù);
    ui::Interagibile(numeroMinimoMeno, s.minimoMeno);
    ui::Interagibile(numeroMassimoPiù, s.massimoPiù);
    ui::Interagibile(numeroMassimoMeno, s.massimoMeno);
}

void GestoreNumeriParametri::DopoCollegamento() {
    valoreNumeroMinimo = Controllo(kMinimo);
    valoreNumeroMassimo = Controllo(kMassimo);
    numeroMinimoPiù = Pulsante(valoreNumeroMinimo, "Più");
    numeroMinimoMeno = Pulsante(valoreNumeroMinimo, "Meno");
    numeroMassimoPiù = Pulsante(valoreNumeroMassimo, "Più");
    numeroMassimoMeno = Pulsante(valoreNumeroMassimo, "Meno");
    // Every opening starts under the first class's bound, the buttons agreeing with the fields.
    numeroMassimo = numeri::LimiteClasse(0);
    // The maximum's rule goes first, so that the minimum is compared with a settled maximum. For 0
    // and 20 under the bound 20 it turns off the maximum's plus, then the minimum's rule turns off
    // the minimum's minus.
    Mostra(numeri::RegolaMinimo(numeri::RegolaMassimo(Intervallo())));
}

bool GestoreNumeriParametri::PassoProprio(const RigaSchermata& riga, contatore::Sorgente sorgente) {
    using A = numeri::Azione;
    using S = contatore::Sorgente;
    const bool minimo = riga.nome == kMinimo;
    if (!minimo && riga.nome != kMassimo)
        return false;
    // A source that is neither plus nor minus counts as an edit of the field, which runs that
    // field's whole rule.
    A azione = minimo ? A::MinimoCampo : A::MassimoCampo;
    if (sorgente == S::Più)
        azione = minimo ? A::MinimoPiù : A::MassimoPiù;
    else if (sorgente == S::Meno)
        azione = minimo ? A::MinimoMeno : A::MassimoMeno;
    Mostra(numeri::Passo(Intervallo(), azione));
    return true;
}

void GestoreNumeriParametri::DopoCambio(std::string_view nome) {
    if (nome == "dropDownClasse")
        Mostra(numeri::CambioClasse(Intervallo(), ui::IndiceScelta(Controllo("dropDownClasse"))));
}

// The index is saved here because the class is not among the keys, and DopoRipristino needs it to
// find the bound again.
std::vector<ChiaveParametro> GestoreNumeriParametri::Consegna() {
    classeScelta = ui::IndiceScelta(Controllo("dropDownClasse"));
    return GestoreSchermataParametri::Consegna();
}

void GestoreNumeriParametri::DopoRipristino(const ParametriLetti& p) {
    // The class of the run first (without its change rules, which would work on the layout's range), then
    // the range under its bound: the maximum's rule, then the minimum's.
    ImpostaSenzaAvvisi("dropDownClasse", std::to_string(classeScelta));
    numeri::StatoIntervallo s = Intervallo();
    // The bound has to be set before the rules run: a maximum of 500 played under class index 2
    // survives with 1000, but would be cut to 20 under the first class.
    s.numeroMassimo = numeri::LimiteClasse(ui::IndiceScelta(Controllo("dropDownClasse")));
    Result<std::string> min = p.Testo("minimoRange");
    Result<std::string> max = p.Testo("massimoRange");
    if (!min)
        ChiaveNonUsata(min.error());
    if (!max)
        ChiaveNonUsata(max.error());
    if (min)
        s.minimo = min.value();
    if (max)
        s.massimo = max.value();
    Mostra(numeri::RegolaMinimo(numeri::RegolaMassimo(s)));
}

} // namespace nubio
