/*
 * Runs the counting parameter screen, keeping its two ranges in one chain of four values. Binding
 * the screen reads the laid-out texts into that chain, restoring overwrites it from earlier
 * parameters, and each button press steps it. After every such change the texts and button states
 * are redrawn from the chain, so the chain and not the screen is the source for the hand-over. The
 * chosen entry of the game list selects the information texts and the preview, and also names the
 * scene to open.
 */
#include "games/counting/gestore_counting.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/ui/dropdown.h"
#include "games/counting/counting_layout.h"
#include "games/counting/regole_counting.h"
#include "shell/esercizio/layout_hub.h"
#include "shell/widgets/ui.h"

#include <charconv>

namespace nubio {

// Static, so a summary stored by a game is still there when a new controller is created for this
// screen.
std::optional<std::string> GestoreCounting::risultati;

namespace {

// Accepts a text only when the whole of it is a number: "12" gives 12, while an empty text, "12x"
// or a number too large for int gives the fallback.
int Intero(const std::string& testo, int altrimenti) {
    int v = altrimenti;
    auto [p, ec] = std::from_chars(testo.data(), testo.data() + testo.size(), v);
    return ec == std::errc() && p == testo.data() + testo.size() ? v : altrimenti;
}

} // namespace

// The layout goes first, so the named controls exist before the controller that looks them up is
// added.
void GestoreCounting::Costruisci(Engine& engine, Object& root) {
    counting_layout::Costruisci(engine, root);
    engine.create_object("GestoreCounting", &root)->add<GestoreCounting>();
}

// Goes through the button's parent, so the layout must keep the value text as the second child
// there. A null button passes a null parent on.
Object* GestoreCounting::Valore(Object* bottone) {
    return ui::Figlio(bottone ? bottone->parent() : nullptr, 1);
}

void GestoreCounting::CollegaSchermata() {
    dropDownListaGiochi = Trova("dropDownListaGiochi");
    // Names such as "PiùDa" occur in both ranges, so the group is found first and the button only
    // inside it. A missing control is logged and stays null.
    auto bottone = [this](const char* gruppo, const char* nome) {
        Object* g = Trova(gruppo);
        Object* b = g ? g->find_child(nome) : nullptr;
        if (!b)
            log_warning(std::string("Counting: control '") + gruppo + "/" + nome +
                        "' missing from the layout");
        return b;
    };
    valorePartenzaDaPiù = bottone("PartenzaDa", "PiùDa");
    valorePartenzaDaMeno = bottone("PartenzaDa", "MenoDa");
    valorePartenzaAPiù = bottone("PartenzaA", "PiùA");
    valorePartenzaAMeno = bottone("PartenzaA", "MenoA");
    valoreDaPiù = bottone("ModelloDa", "PiùDa");
    valoreDaMeno = bottone("ModelloDa", "MenoDa");
    valoreAPiù = bottone("ModelloA", "PiùA");
    valoreAMeno = bottone("ModelloA", "MenoA");
    // These four buttons share one handler that knows only the range; which value moves, and in
    // which direction, comes from the selected object's name at press time.
    for (Object* b : {valorePartenzaDaPiù, valorePartenzaDaMeno, valorePartenzaAPiù, valorePartenzaAMeno})
        ui::SuTocco(b, b ? b->name() : "", [this] { CambiaNumeroStimoliPartenza(); });
    for (Object* b : {valoreDaPiù, valoreDaMeno, valoreAPiù, valoreAMeno})
        ui::SuTocco(b, b ? b->name() : "", [this] { CambiaNumeroStimoli(); });
    if (Dropdown* giochi = ui::Scelta(dropDownListaGiochi))
        giochi->on_value_changed.add([this](int) { CambiaFiltriEdAnteprimaGioco(); });

    // The laid-out values, held as one chain so the buttons always match them.
    intervalli_ =
        counting::Catena(Intero(ui::LeggiTesto(Valore(valorePartenzaDaPiù)), counting_layout::kPartenzaDa),
                         Intero(ui::LeggiTesto(Valore(valorePartenzaAPiù)), counting_layout::kPartenzaA),
                         Intero(ui::LeggiTesto(Valore(valoreDaPiù)), counting_layout::kModelloDa),
                         Intero(ui::LeggiTesto(Valore(valoreAPiù)), counting_layout::kModelloA));
    // Sets the button states as well as the texts. With 0, 2, 3, 10 the start's upper value cannot
    // rise, because 3 would no longer be below the model's 3.
    MostraIntervalli();
}

void GestoreCounting::Ripristina(const ParametriLetti& parametri) {
    // 1. The game (its change refills the information buttons and the preview).
    RipristinaScelta(dropDownListaGiochi, parametri, "valueDropDownGiocoScelto");
    // 2 and 3. The ranges, and every range button to match them.
    std::vector<int> valori = intervalli_.Valori();
    // Each key is paired with the index of its range's lower end; the upper end is the next index
    // in the chain.
    const std::pair<const char*, std::size_t> chiavi[] = {{"numeroStimoliPartenza", counting::PartenzaDa},
                                                          {"numeroStimoli", counting::ModelloDa}};
    for (const auto& [chiave, primo] : chiavi) {
        Result<std::string> testo = parametri.Testo(chiave);
        Result<counting::Intervallo> r = testo ? counting::LeggiIntervallo(testo.value())
                                               : Result<counting::Intervallo>::fail(testo.error());
        // A missing or malformed range is reported and its current values stay, without stopping
        // the other one. With 0, 2, 3, 10 on screen, a start of "1|2" and no model key give 1, 2,
        // 3, 10.
        if (!r) {
            ChiaveNonUsata(std::string(chiave) + ": " + r.error());
            continue;
        }
        valori[primo] = r->da;
        valori[primo + 1] = r->a;
    }
    // The chain is rebuilt once from all four values, after both keys were handled, so no
    // half-restored state is shown.
    intervalli_ = counting::Catena(valori[0], valori[1], valori[2], valori[3]);
    MostraIntervalli();
    // 4 and 5. The trial count (both its buttons match it, "Più" off at 99), then the hints.
    RipristinaConteggio(parametri);
    RipristinaScelta(dropDownSuggerimento, parametri, "prompt");
}

void GestoreCounting::CambiaNumeroStimoliPartenza() {
    CambiaIntervallo(true);
}

void GestoreCounting::CambiaNumeroStimoli() {
    CambiaIntervallo(false);
}

// The index passed to Passo is the lower end of the pressed range, which tells apart the equally
// named buttons of the two ranges. The screen is redrawn only when Passo reports true.
void GestoreCounting::CambiaIntervallo(bool partenza) {
    // Each range's buttons carry the same names; the range is the one whose buttons were pressed.
    if (intervalli_.Passo(NomeSelezionato(), partenza ? counting::PartenzaDa : counting::ModelloDa))
        MostraIntervalli();
}

void GestoreCounting::MostraIntervalli() {
    struct Riga {
        std::size_t indice;
        Object* più;
        Object* meno;
    };
    const Riga righe[] = {{counting::PartenzaDa, valorePartenzaDaPiù, valorePartenzaDaMeno},
                          {counting::PartenzaA, valorePartenzaAPiù, valorePartenzaAMeno},
                          {counting::ModelloDa, valoreDaPiù, valoreDaMeno},
                          {counting::ModelloA, valoreAPiù, valoreAMeno}};
    // All four rows are refreshed after any step, since moving one value changes what its
    // neighbours may do: raising the model's lower value from 3 to 4 lets the start's upper value
    // go from 2 to 3.
    for (const Riga& r : righe) {
        ui::ScriviTesto(Valore(r.più), std::to_string(intervalli_.Valore(r.indice)));
        ui::Interagibile(r.più, intervalli_.PuòSalire(r.indice));
        ui::Interagibile(r.meno, intervalli_.PuòScendere(r.indice));
    }
}

void GestoreCounting::CambiaFiltriEdAnteprimaGioco() {
    // The old handlers are removed before new ones are connected, so a button does not keep the
    // previous game's text. This also happens for a name without an entry, which then gets no new
    // texts.
    ui::TogliTocchi(infoSuggerimentiButton);
    ui::TogliTocchi(istruzioniButton);
    const std::string nome = ui::TestoScelta(dropDownListaGiochi);
    if (const counting::Gioco* g = counting::GiocoDi(nome)) {
        CollegaInformazione(infoSuggerimentiButton, "infoSuggerimentiButton",
                            std::string(kTitoloInformazioni), std::string(g->suggerimenti));
        CollegaInformazione(istruzioniButton, "istruzioniButton", std::string(kTitoloIstruzioni),
                            std::string(g->istruzioni));
    }
    layout_hub::MostraGioco(engine().scene_root(), nome);
    // The video name is built from the entry text, so "Token" asks for "Token.mp4".
    ImpostaVideo(nome + ".mp4");
}

std::vector<ChiaveParametro> GestoreCounting::ChiaviConsegna() {
    using counting::TestoIntervallo;
    // The ranges come from the chain, for example "0|2" and "3|10", while the hints and the game
    // travel as list positions. The trial count is passed as the field's text, without conversion
    // here.
    return {{"numeroStimoliPartenza", TestoIntervallo(intervalli_.Valore(counting::PartenzaDa),
                                                      intervalli_.Valore(counting::PartenzaA))},
            {"numeroStimoli", TestoIntervallo(intervalli_.Valore(counting::ModelloDa),
                                              intervalli_.Valore(counting::ModelloA))},
            {"prompt", std::to_string(ui::IndiceScelta(dropDownSuggerimento))},
            {"quantità", ui::TestoCampo(valoreNumeroDiEsercizi)},
            {"valueDropDownGiocoScelto", std::to_string(ui::IndiceScelta(dropDownListaGiochi))}};
}

// The entry text doubles as the scene name, so renaming an entry in the game list also changes
// which scene is opened.
std::string GestoreCounting::ScenaGioco() {
    return ui::TestoScelta(dropDownListaGiochi);
}

} // namespace nubio
