/*
 * Connects the parameter screen's controls to their handlers, turns their state into the hand-over
 * keys and sets them again from the keys read back. CollegaSchermata has to run before the rest,
 * since it finds the objects the other methods work on. The chosen game decides which rows show
 * and which information texts are bound. The range is held in intervallo_ and copied to the labels
 * by MostraIntervallo, while ChiaviConsegna reads the labels, so a change to the chain reaches the
 * hand-over only after that copy.
 */
#include "games/preverbale/gestore_preverbale.h"

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "games/preverbale/preverbale_layout.h"
#include "games/preverbale/regole_preverbale.h"
#include "shell/esercizio/layout_hub.h"
#include "shell/esercizio/stepper_tenuto.h"
#include "shell/widgets/ui.h"

#include <charconv>

namespace nubio {

// Static, so the text outlives this controller when the scene changes; Cards' configuration keeps
// a pointer to it.
std::optional<std::string> GestorePreverbale::risultati;

namespace {

// Accepts the text only if all of it is a number that fits an int: "7" gives 7, while "7a", " 7"
// and an empty text give the fallback. The end check is needed because from_chars succeeds on "7a"
// and stops at the letter.
int Numero(const std::string& testo, int altrimenti) {
    int v = altrimenti;
    auto [p, ec] = std::from_chars(testo.data(), testo.data() + testo.size(), v);
    return ec == std::errc() && p == testo.data() + testo.size() ? v : altrimenti;
}

} // namespace

// The layout is built first, so the objects the controller looks up by name already exist.
void GestorePreverbale::Costruisci(Engine& engine, Object& root) {
    preverbale_layout::Costruisci(engine, root);
    engine.create_object("GestorePreverbale", &root)->add<GestorePreverbale>();
}

Object* GestorePreverbale::CampoTempo() const {
    return ui::Figlio(campoTempo, 1);
}
Object* GestorePreverbale::EtichettaDa() const {
    return ui::Figlio(valoreDaPiù ? valoreDaPiù->parent() : nullptr, 1);
}
Object* GestorePreverbale::EtichettaA() const {
    return ui::Figlio(valoreAMeno ? valoreAMeno->parent() : nullptr, 1);
}
// The first level up from the button holds one end's label and buttons; the second is the row that
// is shown or hidden as a whole.
Object* GestorePreverbale::RigaIntervallo() const {
    return ui::Antenato(valoreAMeno, 2);
}

void GestorePreverbale::CollegaSchermata() {
    dropDownListaGiochi = Trova("dropDownListaGiochi");
    dropDownDifficoltà = Trova("dropDownDifficoltà");
    dropDownDifferenza = Trova("dropDownDifferenza");
    dropDownDimensioneStimoli = Trova("dropDownDimensioneStimoli");
    campoTempo = Trova("campoTempo");
    tempoPiù = campoTempo ? campoTempo->find_child("Più") : nullptr;
    tempoMeno = campoTempo ? campoTempo->find_child("Meno") : nullptr;
    valoreDaPiù = Trova("PiùDa");
    valoreDaMeno = Trova("MenoDa");
    valoreAPiù = Trova("PiùA");
    valoreAMeno = Trova("MenoA");
    infoTempo = Trova("infoTempo");
    infoDifferenza = Trova("infoDifferenza");
    infoDifficoltà = Trova("infoDifficoltà");
    infoDimensione = Trova("infoDimensione");

    if (Dropdown* giochi = ui::Scelta(dropDownListaGiochi))
        giochi->on_value_changed.add([this](int) { CambiaFiltriEdAnteprimaGioco(); });
    CollegaInformazione(infoTempo, "infoTempo", std::string(kTitoloInformazioni),
                        std::string(preverbale::kInfoTempo));

    // The time window: a tap steps 100 on release, a hold 500 each time it passes 0.5 s; a typed value is
    // clamped when its edit ends.
    tenutaTempo = object()->add<StepperTenuto>();
    tenutaTempo->Collega(tempoPiù, tempoMeno, preverbale::kPassoTocco, preverbale::kPassoTenuta,
                         [this](int passo) { return CambiaTempo(passo); });
    if (InputField* campo = ui::Campo(CampoTempo()))
        campo->on_end_edit.add([this](const std::string&) { CambiaTempo(0); });

    // The range of elements, 6 <= from <= to <= 10, from the labels the scene laid out.
    intervallo_ = CatenaValori(preverbale::kMinimoStimoli, preverbale::kMassimoStimoli,
                               {Numero(ui::LeggiTesto(EtichettaDa()), preverbale::kMinimoStimoli),
                                Numero(ui::LeggiTesto(EtichettaA()), preverbale::kMassimoStimoli)});
    // Writes the values straight back, so a label that could not be read as a number shows the
    // bound taken in its place, and the buttons start in the matching state.
    MostraIntervallo();
    // One handler serves all four buttons and receives no argument: CambiaNumeroStimoli tells them
    // apart by the selected object's name.
    for (auto [bottone, nome] : {std::pair{valoreDaPiù, "PiùDa"}, std::pair{valoreDaMeno, "MenoDa"},
                                 std::pair{valoreAPiù, "PiùA"}, std::pair{valoreAMeno, "MenoA"}})
        ui::SuTocco(bottone, nome, [this] { CambiaNumeroStimoli(); });
}

bool GestorePreverbale::CambiaTempo(int passo) {
    return PassoContatore(CampoTempo(), tempoPiù, tempoMeno, preverbale::kLimitiTempo, passo, passo == 0)
        .limite;
}

void GestorePreverbale::CambiaNumeroStimoli() {
    intervallo_.Passo(NomeSelezionato(), 0);
    MostraIntervallo();
}

// Call this after each change to the chain, or the labels and buttons keep the old range. At 6 to
// 10 the from end can only rise and the to end only fall; at 8 to 8 it is the reverse, because the
// ends may meet but not cross.
void GestorePreverbale::MostraIntervallo() {
    ui::ScriviTesto(EtichettaDa(), std::to_string(intervallo_.Valore(0)));
    ui::ScriviTesto(EtichettaA(), std::to_string(intervallo_.Valore(1)));
    // A button is enabled exactly when its step keeps 6 <= from <= to <= 10.
    ui::Interagibile(valoreDaPiù, intervallo_.PuòSalire(0));
    ui::Interagibile(valoreDaMeno, intervallo_.PuòScendere(0));
    ui::Interagibile(valoreAPiù, intervallo_.PuòSalire(1));
    ui::Interagibile(valoreAMeno, intervallo_.PuòScendere(1));
}

void GestorePreverbale::CambiaFiltriEdAnteprimaGioco() {
    // Earlier taps are removed before new ones are bound, since this runs at each game change and
    // a button would otherwise keep the previous game's text as well. The time button is left out
    // because its text is the same for both games and is bound once in CollegaSchermata.
    for (Object* b :
         {infoSuggerimentiButton, infoDimensione, istruzioniButton, infoDifferenza, infoDifficoltà})
        ui::TogliTocchi(b);
    const std::string gioco = ui::TestoScelta(dropDownListaGiochi);
    const preverbale::Testi* testi = preverbale::TestiDi(gioco);
    // For a game without texts the rows and the preview stay as they were, but the buttons above
    // have already lost their taps.
    if (!testi)
        return;
    const bool battery = gioco == preverbale::kBattery;
    ui::Mostra(RigaIntervallo(), battery);
    ui::Mostra(ui::Antenato(dropDownDimensioneStimoli, 1), battery);
    ui::Mostra(ui::Antenato(dropDownDifferenza, 1), battery);
    ui::Mostra(ui::Antenato(dropDownDifficoltà, 1), !battery);
    const std::string titolo(kTitoloInformazioni);
    // Both games keep this text in the same field, so only the button that receives it differs;
    // the other one stays without a tap.
    if (battery)
        CollegaInformazione(infoDifferenza, "infoDifferenza", titolo, std::string(testi->livello));
    else
        CollegaInformazione(infoDifficoltà, "infoDifficoltà", titolo, std::string(testi->livello));
    CollegaInformazione(infoSuggerimentiButton, "infoSuggerimentiButton", titolo,
                        std::string(testi->suggerimenti));
    CollegaInformazione(infoDimensione, "infoDimensione", titolo, std::string(testi->dimensione));
    CollegaInformazione(istruzioniButton, "istruzioniButton", std::string(kTitoloIstruzioni),
                        std::string(testi->istruzioni));
    // Comes after the rows have been shown or hidden, so that they are stacked by their new
    // visibility.
    preverbale_layout::ImpilaRighe(engine().scene_root());
    layout_hub::MostraGioco(engine().scene_root(), gioco);
    // The option's text doubles as the file name: "Cards" plays "Cards.mp4".
    ImpostaVideo(gioco + ".mp4");
}

// Collects the controls of both games as they stand, including those in hidden rows, and leaves it
// to Consegna to make the keys from them. Range and time are passed as text, not as numbers.
std::vector<ChiaveParametro> GestorePreverbale::ChiaviConsegna() {
    preverbale::Controlli c;
    c.gioco = ui::TestoScelta(dropDownListaGiochi);
    c.indiceGioco = ui::IndiceScelta(dropDownListaGiochi);
    c.livello = ui::IndiceScelta(dropDownDifficoltà);
    c.differenza = ui::TestoScelta(dropDownDifferenza);
    c.minimo = ui::LeggiTesto(EtichettaDa());
    c.massimo = ui::LeggiTesto(EtichettaA());
    c.dimensione = ui::IndiceScelta(dropDownDimensioneStimoli);
    c.suggerimenti = ui::IndiceScelta(dropDownSuggerimento);
    c.quantità = ui::TestoCampo(valoreNumeroDiEsercizi);
    c.tempo = ui::TestoCampo(CampoTempo());
    return preverbale::Consegna(c);
}

// The option's text is also the scene's name, so renaming an option changes which scene the start
// opens.
std::string GestorePreverbale::ScenaGioco() {
    return ui::TestoScelta(dropDownListaGiochi);
}

void GestorePreverbale::Ripristina(const ParametriLetti& p) {
    // 1. The game (its change shows its rows and binds its texts).
    RipristinaScelta(dropDownListaGiochi, p, "valueDropDownGiocoScelto");
    // Read from the dropdown and not from the parameters, so that the branch follows the game
    // really selected even if its key could not be restored.
    const bool battery = ui::TestoScelta(dropDownListaGiochi) == preverbale::kBattery;
    if (battery) {
        // 2. The difference option the number selects, the range and the size.
        if (Result<int> d = p.Intero("differenza", 1, 4); d)
            ui::ScegliIndice(dropDownDifferenza, preverbale::IndiceDifferenza(d.value()));
        else
            ChiaveNonUsata(d.error());
        // Starts from the current range, so a key that is absent or out of bounds leaves its own
        // end unchanged: with 6 to 10 on screen, a valid minimum of 8 and no maximum give 8 to 10.
        std::vector<int> valori = intervallo_.Valori();
        const char* chiavi[] = {"minNumeroStimoli", "maxNumeroStimoli"};
        for (std::size_t i = 0; i < 2; ++i) {
            if (Result<int> v = p.Intero(chiavi[i], preverbale::kMinimoStimoli, preverbale::kMassimoStimoli);
                v)
                valori[i] = v.value();
            else
                ChiaveNonUsata(v.error());
        }
        intervallo_ = CatenaValori(preverbale::kMinimoStimoli, preverbale::kMassimoStimoli, valori);
        MostraIntervallo();
        RipristinaScelta(dropDownDimensioneStimoli, p, "dimensioneStimoli");
    } else {
        // 3. Cards' level.
        RipristinaScelta(dropDownDifficoltà, p, "difficoltà");
    }
    // 4. The trial count (both its buttons as it says), the hints and the time as it was.
    RipristinaConteggio(p);
    RipristinaScelta(dropDownSuggerimento, p, "prompt");
    Result<int> tempo = p.Intero("tempo", preverbale::kLimitiTempo.minimo, preverbale::kLimitiTempo.massimo);
    // Without a valid time the field and its two buttons keep their state. Leaving here skips
    // nothing else, as the time is the last thing restored; a step added below would be skipped
    // too.
    if (!tempo) {
        ChiaveNonUsata(tempo.error());
        return;
    }
    // The field is written directly and not through CambiaTempo, so the buttons have to be set
    // separately below.
    ui::ScriviCampo(CampoTempo(), std::to_string(tempo.value()));
    // 5. The time's buttons as it says, for both games (as the trial count's): off at their bound.
    ui::Interagibile(tempoPiù, tempo.value() < preverbale::kLimitiTempo.massimo);
    ui::Interagibile(tempoMeno, tempo.value() > preverbale::kLimitiTempo.minimo);
}

} // namespace nubio
