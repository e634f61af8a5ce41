/*
 * Runs an exercise menu scene: start() looks up the student and the scene's objects, lets the
 * derived menu register its tabs and exercise buttons, then fills the header and restores the tab
 * chosen earlier. The restore searches linguette_, so registration has to come before it. A tap on
 * a tab then drives a coroutine that plays two clips and swaps two panels, while
 * ultimoPannelloSceltoButton, ultimaScenaScelta and the remembered tab record where the menu
 * stands. An exercise tap loads a scene and keeps the remembered tab for the next opening; the
 * back button clears it.
 */
#include "shell/menu/menu_esercizi.h"

#include "engine/animation.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"
#include "shell/platform/text.h"
#include "shell/sessione/caricamento.h"
#include "shell/sessione/stato_app.h"
#include "shell/widgets/ui.h"

namespace nubio {

Object* MenuEsercizi::Trova(std::string_view nome) const {
    return engine().scene_root().find_descendant(nome);
}

Object* MenuEsercizi::Indicatore(Object* bottone) {
    return bottone ? bottone->child(0) : nullptr;
}

void MenuEsercizi::SegnaLinguettaRipristinata(Object* bottone, Object* predefinito) {
    ui::Interagibile(bottone, false);
    ui::Interagibile(predefinito, true);
    // Writes the end state of the forward clip directly, x -25 and alpha 1, because no clip plays
    // at the opening.
    if (Object* m = Indicatore(bottone))
        m->rect().anchored_position = kPosizioneIndicatore;
    // Only the alpha changes here: the default tab's marker keeps the position the layout gave it,
    // unseen, until a clip moves it.
    if (Image* img = Indicatore(predefinito) ? Indicatore(predefinito)->get<Image>() : nullptr)
        img->color = kColoreIndicatore.with_alpha(0);
    if (Image* img = Indicatore(bottone) ? Indicatore(bottone)->get<Image>() : nullptr)
        img->color = kColoreIndicatore.with_alpha(1);
}

void MenuEsercizi::PreparaCambioLinguetta(Object* selezionato, Object* bottone) {
    ui::Interagibile(bottone, false);
    ui::Interagibile(selezionato, true);
    if (Animation* a = selezionato ? selezionato->get<Animation>() : nullptr) {
        a->set_speed(kClipLinguetta, -1);
        Image* indicatore = Indicatore(selezionato) ? Indicatore(selezionato)->get<Image>() : nullptr;
        // The exact comparison holds because a fully shown marker gets a plain 1 from the layout,
        // the restore or the clip's last key. With any other alpha the clip's time is left where
        // it was.
        if (indicatore && indicatore->color.a == 1.f)
            a->set_time(kClipLinguetta, a->length(kClipLinguetta));
    }
    if (Animation* a = bottone ? bottone->get<Animation>() : nullptr) {
        a->set_speed(kClipLinguetta, 1);
        a->set_time(kClipLinguetta, 0);
    }
}

std::string MenuEsercizi::IniziaMaiuscola(std::string_view testo) {
    if (testo.empty())
        return {};
    // Length of the first UTF-8 sequence from its lead byte; a stray continuation byte counts alone.
    const auto lead = static_cast<unsigned char>(testo[0]);
    // For "è", bytes C3 A8, the lead C3 shifted right by 5 gives 6, so n is 2 and both bytes are
    // taken.
    std::size_t n = lead < 0x80           ? 1
                    : (lead >> 5) == 0x6  ? 2
                    : (lead >> 4) == 0xE  ? 3
                    : (lead >> 3) == 0x1E ? 4
                                          : 1;
    // The min covers a text cut inside its first character: a lone lead byte E2 asks for 3 bytes
    // where only 1 exists.
    return italian_upper(testo.substr(0, std::min(n, testo.size())));
}

Object* MenuEsercizi::Linguetta(std::string_view nome) const {
    for (const VoceLinguetta& v : linguette_)
        if (v.bottone && v.bottone->name() == nome)
            return v.bottone;
    return nullptr;
}

void MenuEsercizi::start() {
    TrovaStudente();
    nomeECognomeProfiloPaziente = Trova("nomeECognomeProfiloPaziente");
    siglaProfiloPaziente = Trova("siglaProfiloPaziente");
    indietroButton = Trova("indietroButton");
    caricamento = Trova("caricamento");
    TrovaECollega();
    ui::SuTocco(indietroButton, "indietroButton", [this] { ApriScenaInterfaccia(); });
    RiempiIntestazione();
    RipristinaPannello();
    DopoApertura();
}

void MenuEsercizi::TrovaStudente() {
    // Reset first, so that an id without a match leaves the empty fields RiempiIntestazione()
    // tests for.
    studenteSelezionato = Studente{};
    for (const Studente& s : StatoApp::listaStudenti)
        if (s.Id == StatoApp::idStudenteSelezionato) {
            studenteSelezionato = s;
            return;
        }
    // The menus are opened from the selected-student popup; without a selection the header stays empty.
    log_warning(object()->name() + ": no student with id '" + StatoApp::idStudenteSelezionato + "'");
}

void MenuEsercizi::RiempiIntestazione() {
    Object* nome = nomeECognomeProfiloPaziente ? nomeECognomeProfiloPaziente->child(0) : nullptr;
    Object* cognome = nomeECognomeProfiloPaziente ? nomeECognomeProfiloPaziente->child(1) : nullptr;
    Text* sigla = ui::TestoDi(siglaProfiloPaziente);
    const Studente& s = studenteSelezionato;
    if (nome) {
        if (s.Nome.empty()) {
            ui::Mostra(nome, false);
        } else {
            if (Text* t = ui::TestoDi(nome))
                t->text = escape_rich_text(s.Nome);
            ui::Mostra(nome, true);
            // The initial is taken from the raw name and escaped afterwards, since escaping first
            // could make the first character part of an escape. This assignment replaces the
            // badge's text; the surname below appends to it, so names starting with e and b give
            // "EB".
            if (sigla)
                sigla->text = escape_rich_text(IniziaMaiuscola(s.Nome));
        }
    }
    if (cognome) {
        if (s.Cognome.empty()) {
            ui::Mostra(cognome, false);
        } else {
            if (Text* t = ui::TestoDi(cognome))
                t->text = escape_rich_text(s.Cognome);
            ui::Mostra(cognome, true);
            if (sigla)
                sigla->text += escape_rich_text(IniziaMaiuscola(s.Cognome));
        }
    }
    // Opened without a selection (only by hand: the main screen needs one), the header says so rather than
    // showing an empty badge.
    if (s.Id.empty()) {
        if (Object* nota = Trova(kSegnapostoStudente))
            ui::Mostra(nota, true);
        if (sigla && sigla->text.empty())
            sigla->text.assign(1, '?'); // not = "?": GCC 12 warns wrongly (-Wrestrict) on that assignment
    }
}

void MenuEsercizi::AggiungiLinguetta(Object* bottone, Object* pannello) {
    // A rejected pair is neither stored nor wired, which is why RipristinaPannello() can use each
    // entry's pointers unchecked.
    if (!bottone || !pannello) {
        log_error(object()->name() + ": a tab or its panel is missing from the layout");
        return;
    }
    linguette_.push_back({bottone, pannello});
    if (Button* b = bottone->get<Button>())
        b->on_click.add([this, bottone, pannello] {
            // A tap while a switch runs is dropped: the second switch would act on a half-switched pair.
            if (!cambioInCorso_ && bottone != ultimoPannelloSceltoButton)
                start_sequence(ApriScenaPannello(bottone, pannello), "ApriScenaPannello");
        });
}

void MenuEsercizi::CollegaEsercizio(Object* bottone, std::string nomeScena, std::function<void()> prima) {
    Button* b = bottone ? bottone->get<Button>() : nullptr;
    if (!b) {
        log_error(object()->name() + ": no button for the scene '" + nomeScena + "'");
        return;
    }
    // prima runs within the tap itself, so whatever it sets is in place before the sequence
    // reaches the scene load.
    b->on_click.add([this, nomeScena = std::move(nomeScena), prima = std::move(prima)] {
        if (prima)
            prima();
        start_sequence(ApriScenaStrumento(nomeScena), "ApriScenaStrumento");
    });
}

void MenuEsercizi::RipristinaPannello() {
    const std::string predefinito(PannelloPredefinito());
    Object* bottonePredefinito = nullptr;
    Object* pannelloPredefinito = nullptr;
    for (const VoceLinguetta& v : linguette_)
        if (v.bottone->name() == predefinito) {
            bottonePredefinito = v.bottone;
            pannelloPredefinito = v.pannello;
        }
    // Both fields take the default pair before any early return, so they match what the layout
    // shows when nothing is restored.
    ultimoPannelloSceltoButton = bottonePredefinito;
    ultimaScenaScelta = pannelloPredefinito;
    // Without a default tab ultimoPannelloSceltoButton stays null, and ApriScenaPannello() then
    // returns at its first check on every tap.
    if (!bottonePredefinito)
        return;

    NormalizzaUltimoPannello();
    // A reference to the process-wide value: the assignments below change what the next opening of
    // this menu finds.
    std::optional<std::string>& ricordato = UltimoPannello();
    if (!ricordato || *ricordato == predefinito) {
        ricordato = predefinito;
        return;
    }
    // Tab and panel are looked up beside the default ones: a remembered "Calcolo" needs a sibling
    // "Calcolo" of the default button and a sibling "ScenaCalcolo" of the default panel.
    Object* bottone =
        bottonePredefinito->parent() ? bottonePredefinito->parent()->find_child(*ricordato) : nullptr;
    Object* pannello = pannelloPredefinito->parent()
                           ? pannelloPredefinito->parent()->find_child("Scena" + *ricordato)
                           : nullptr;
    if (!bottone || !pannello) {
        // Only tab names are ever remembered; anything else opens the default tab rather than half a restore.
        log_warning(object()->name() + ": no tab '" + *ricordato + "', the default tab opens");
        ricordato = predefinito;
        return;
    }
    SegnaLinguettaRipristinata(bottone, bottonePredefinito);
    ultimoPannelloSceltoButton = bottone;
    ricordato = bottone->name();
    ui::Mostra(pannelloPredefinito, false);
    ui::Mostra(pannello, true);
    ultimaScenaScelta = pannello;
}

Task MenuEsercizi::ApriScenaPannello(Object* bottone, Object* pannello) {
    // Kept in a local because the field moves on to the new tab halfway through the sequence.
    Object* selezionato = ultimoPannelloSceltoButton;
    if (!bottone || !pannello || !selezionato || bottone == selezionato)
        co_return;
    // Raised only after the checks above; no co_return lies between here and the line that lowers
    // it, so a finished switch leaves the tabs usable.
    cambioInCorso_ = true;
    PreparaCambioLinguetta(selezionato, bottone);
    Animation* animSelezionato = selezionato->get<Animation>();
    Animation* animScelto = bottone->get<Animation>();
    if (animSelezionato) {
        animSelezionato->play();
        co_await wait_seconds(animSelezionato->length(kClipLinguetta));
    }

    // The selection changes between the two clips, so during the second one the new tab already
    // counts as selected while the old panel still shows.
    ultimoPannelloSceltoButton = bottone;
    UltimoPannello() = bottone->name();
    if (animScelto) {
        animScelto->play();
        co_await wait_seconds(animScelto->length(kClipLinguetta));
    }

    PrimaDelCambioPannelli();
    if (ultimaScenaScelta)
        ui::Mostra(ultimaScenaScelta, false);
    ui::Mostra(pannello, true);
    // In both hooks ultimoPannelloSceltoButton is already the new tab, ultimaScenaScelta is still
    // the old panel and CambioPannelloInCorso() is still true.
    DopoCambioPannelli();
    ultimaScenaScelta = pannello;
    cambioInCorso_ = false;
}

// The name is taken by value because the coroutine uses it after a wait, when a caller's string
// could be gone.
Task MenuEsercizi::ApriScenaStrumento(std::string nomeScena) {
    co_await wait_seconds(ui::kAttesaBreve);
    auto caricamentoScena = engine().load_scene_async(nomeScena);
    // An unknown scene is logged by the engine and changes nothing: the menu stays usable.
    MostraCaricamento(caricamento, caricamentoScena != nullptr);
}

void MenuEsercizi::ApriScenaInterfaccia() {
    // Cleared before the load, so the next opening starts on the default tab.
    UltimoPannello().reset();
    engine().load_scene("Interfaccia");
}

} // namespace nubio
