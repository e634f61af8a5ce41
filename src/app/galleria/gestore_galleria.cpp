/*
 * Wires the widgets of a demo scene to handlers that write each outcome into a text object, and
 * registers that scene. The registered builder loads the layout before it adds the controller,
 * because start() finds the widgets by name. Opening and closing the panel are coroutines that run
 * over several frames; they share one clip and hand the interactable state from the open button to
 * the close button and back.
 */
#include "app/galleria/gestore_galleria.h"

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/layout_loader.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/widgets.h"
#include "shell/widgets/ui.h"

namespace nubio {

// Looks the text up anew at each call, so no handler keeps a Text pointer. Null when there is no
// such object; callers test the result before writing.
Text* GestoreGalleria::testo(const char* nome) const {
    Object* o = engine().find(nome);
    return o ? o->get<Text>() : nullptr;
}

void GestoreGalleria::start() {
    Engine& e = engine();
    e.set_target_frame_rate(60);
    auto bottone = [&](const char* nome) -> Button* {
        Object* o = e.find(nome);
        return o ? o->get<Button>() : nullptr;
    };
    if (Button* b = bottone("PulsanteConferma"))
        b->on_click.add([this] {
            ++tocchi_;
            if (Text* t = testo("ContatoreTocchi"))
                t->text = "Tocchi: " + std::to_string(tocchi_);
        });
    if (Button* b = bottone("PulsanteSuono"))
        b->on_click.add([this] {
            if (auto* a = object()->get<AudioSource>())
                a->play_one_shot("Audio/Corretto");
        });
    if (Button* b = bottone("PulsanteAccedi"))
        b->on_click.add([this] { MostraEsitoAccesso(); });
    if (Button* b = bottone("PulsanteApri"))
        b->on_click.add([this] { start_sequence(ApriPannello(), "ApriPannello"); });
    if (Button* b = bottone("PulsanteChiudi"))
        b->on_click.add([this] { start_sequence(ChiudiPannello(), "ChiudiPannello"); });

    // A missing option is skipped and the others still work.
    for (const char* nome : {"OpzioneFacile", "OpzioneMedia", "OpzioneDifficile"}) {
        Object* o = e.find(nome);
        if (!o)
            continue;
        // Read once and captured by value: the handler shows the label as it was at start, or the
        // object's name when there is no "Label".
        std::string etichetta = o->find("Label") ? o->find("Label")->get<Text>()->text : nome;
        o->get<Toggle>()->on_value_changed.add([this, etichetta](bool acceso) {
            // Moving from one level to another also turns the old toggle off; without this test
            // that event would write the old level's name.
            if (acceso)
                if (Text* t = testo("SceltaLivello"))
                    t->text = "Livello scelto: " + etichetta;
        });
    }
    if (Object* o = e.find("SuoniAttivi"))
        o->get<Toggle>()->on_value_changed.add([this](bool acceso) {
            if (Text* t = testo("StatoSuoni"))
                t->text = acceso ? "Suoni attivi" : "Suoni spenti";
        });
    if (Object* o = e.find("MenuClasse")) {
        auto* dd = o->get<Dropdown>();
        dd->set_options({"Prima", "Seconda", "Terza", "Quarta", "Quinta"});
        // Selects "Prima" silently, so "ClasseScelta" keeps the layout's text until a choice is
        // made.
        dd->set_value_without_notify(0);
        dd->on_value_changed.add([this, dd](int) {
            if (Text* t = testo("ClasseScelta"))
                t->text = "Classe: " + dd->caption();
        });
    }
    CreaCelle();
}

void GestoreGalleria::CreaCelle() {
    Object* griglia = engine().find("Griglia");
    Object* contenuto = griglia ? scroll_content(*griglia) : nullptr;
    Object* modello = contenuto ? contenuto->find_child("Cella") : nullptr;
    if (!modello) {
        log_error("Galleria: the grid or its cell template is missing");
        return;
    }
    // The template stays in the content as an inactive object, so the grid shows kCelle cells and
    // not one more. It is switched off before copying, and each copy is switched on explicitly.
    modello->set_active(false);
    for (int i = 1; i <= kCelle; ++i) {
        Object* cella = engine().instantiate(*modello, contenuto);
        cella->set_name("Cella " + std::to_string(i));
        cella->set_active(true);
        if (Object* t = cella->find("Text"))
            t->get<Text>()->text = std::to_string(i);
        // i is captured by value, so each cell reports its own number after the loop has ended.
        cella->get<Button>()->on_click.add([this, i] {
            if (Text* t = testo("CellaScelta"))
                t->text = "Cella scelta: " + std::to_string(i);
        });
    }
    // Done once, after the last cell is in place, rather than for each cell.
    engine().rebuild_layout(griglia);
}

// A demonstration of input fields: no account is looked up, and two non-empty texts are enough for
// the greeting. The password itself is not shown, only its size: "abcd" gives "(4 caratteri di
// password)".
void GestoreGalleria::MostraEsitoAccesso() {
    Object* email = engine().find("CampoEmail");
    Object* password = engine().find("CampoPassword");
    Text* esito = testo("EsitoAccesso");
    if (!email || !password || !esito)
        return;
    const std::string& e = email->get<InputField>()->text();
    const std::string& p = password->get<InputField>()->text();
    if (e.empty() || p.empty())
        esito->text = "Compila tutti i campi";
    else
        esito->text = "Benvenuta, " + e + " (" + std::to_string(p.size()) + " caratteri di password)";
}

Task GestoreGalleria::ApriPannello() {
    // ChiudiPannello() leaves the panel inactive, so it is looked up with find_any. A missing
    // panel ends the task before input is blocked.
    Object* pannello = engine().find_any("PannelloAnimato");
    if (!pannello)
        co_return;
    engine().events().set_input_blocked(true);
    co_await wait_seconds(ui::kAttesaBreve);
    // No co_await lies between this release and disabling the open button, so both happen in the
    // same resumption.
    engine().events().set_input_blocked(false);
    pannello->set_active(true);
    auto* anim = pannello->get<Animation>();
    anim->play_forwards("ApriPannello");
    if (Object* apri = engine().find("PulsanteApri"))
        apri->get<Button>()->interactable = false;
    // Animation::advance() clears the playing flag at the clip's end. The raw pointer is used
    // across frames, so the panel must live until then.
    co_await wait_until([anim] { return !anim->is_playing(); });
    if (Object* chiudi = engine().find("PulsanteChiudi"))
        chiudi->get<Button>()->interactable = true;
}

Task GestoreGalleria::ChiudiPannello() {
    Object* pannello = engine().find_any("PannelloAnimato");
    if (!pannello)
        co_return;
    auto* anim = pannello->get<Animation>();
    if (Object* chiudi = engine().find("PulsanteChiudi"))
        chiudi->get<Button>()->interactable = false;
    anim->play_backwards("ApriPannello");
    co_await wait_until([anim] { return !anim->is_playing(); });
    // Hidden only once the clip is back at its start; hiding it sooner would cut the closing
    // movement short.
    pannello->set_active(false);
    if (Object* apri = engine().find("PulsanteApri"))
        apri->get<Button>()->interactable = true;
}

void GestoreGalleria::update(double dt) {
    if (engine().input().escape_pressed()) {
        ++escape_;
        // The count rises even when the text is missing. Only 1 takes the singular: "1 volta",
        // then "2 volte".
        if (Text* t = testo("StatoEscape"))
            t->text =
                "Tasto Indietro premuto " + std::to_string(escape_) + (escape_ == 1 ? " volta" : " volte");
    }
}

void register_galleria(SceneRegistry& registry) {
    registry.add("Galleria", [](Engine& engine, Object& root) {
        auto layout = load_layout_asset(root, "Galleria");
        if (!layout) {
            log_error("Galleria: " + layout.error());
            return;
        }
        // Not reached when the layout fails to load, so no controller runs without its widgets.
        // The audio source sits on the same object because the sound button's handler asks
        // object() for it.
        Object* controller = engine.create_object("GestoreGalleria", &root);
        controller->add<GestoreGalleria>();
        controller->add<AudioSource>();
    });
}

} // namespace nubio
