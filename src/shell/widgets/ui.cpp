/*
 * Wraps object and component access in null-tolerant calls. The finders return pointers that can
 * go straight into the readers and writers, which look the component up again on each call and
 * keep nothing between calls. A missing piece therefore passes silently through a chain of
 * helpers; SuTocco is the one that logs it.
 */
#include "shell/widgets/ui.h"

#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"

#include <algorithm>

namespace nubio::ui {

Object* Figlio(Object* parent, int i) {
    return parent && i >= 0 ? parent->child(static_cast<std::size_t>(i)) : nullptr;
}

// Climbs one parent per step and stops early at null; n of 0 or less gives the object itself.
Object* Antenato(Object* o, int n) {
    for (int i = 0; o && i < n; ++i)
        o = o->parent();
    return o;
}

Object* FiglioVivo(const Object* genitore, std::string_view nome) {
    if (!genitore)
        return nullptr;
    for (std::size_t i = 0; i < genitore->child_count(); ++i) {
        Object* c = genitore->child(i);
        // The active flag plays no part here, so a hidden child is found as well.
        if (c->name() == nome && !c->destroy_pending())
            return c;
    }
    return nullptr;
}

Button* Pulsante(Object* o) {
    return o ? o->get<Button>() : nullptr;
}

InputField* Campo(Object* o) {
    return o ? o->get<InputField>() : nullptr;
}

Dropdown* Scelta(Object* o) {
    return o ? o->get<Dropdown>() : nullptr;
}

Text* TestoDi(Object* o) {
    return o ? o->get<Text>() : nullptr;
}

void Mostra(Object* o, bool visibile) {
    if (o)
        o->set_active(visibile);
}

bool Mostrato(const Object* o) {
    // Only the object's own flag is read, so this can be true under a hidden parent.
    return o && o->active_self();
}

void ScriviTesto(Object* o, const std::string& testo) {
    if (Text* t = TestoDi(o))
        t->text = testo;
}

void ScriviTestoSemplice(Object* o, const std::string& testo) {
    // Escaping makes typed markup appear as characters instead of styling the text.
    ScriviTesto(o, escape_rich_text(testo));
}

std::string LeggiTesto(Object* o) {
    Text* t = TestoDi(o);
    return t ? t->text : std::string();
}

// Tries the full size first, then smaller sizes, and only then cuts letters. The size is reset on
// each call, so a short text written after a long one returns to `dimensione`.
void ScriviTestoAdattato(Object* o, const std::string& testo, float dimensione, float minima) {
    Text* t = TestoDi(o);
    if (!t)
        return;
    t->text = escape_rich_text(testo);
    t->font_size = dimensione;
    const float larghezza = o->rect_size().x;
    // A box without a width gives nothing to fit against, so the text stays whole at full size.
    if (larghezza <= 0)
        return;
    while (t->font_size > minima && t->preferred_width() > larghezza)
        t->font_size = std::max(minima, t->font_size - 1);
    if (t->preferred_width() <= larghezza)
        return;
    // The cut works on the unescaped text and escapes each attempt afresh, so it can't split an
    // escape sequence. If nothing fits, the loop ends with the ellipsis alone.
    std::string corto = testo;
    while (!corto.empty()) {
        // Drop one whole UTF-8 character (and any blank before the ellipsis).
        corto.pop_back();
        while (!corto.empty() && (static_cast<unsigned char>(corto.back()) & 0xC0) == 0x80)
            corto.pop_back();
        while (!corto.empty() && corto.back() == ' ')
            corto.pop_back();
        t->text = escape_rich_text(corto) + "…";
        if (t->preferred_width() <= larghezza)
            return;
    }
}

std::string TestoCampo(const Object* campo) {
    const InputField* f = campo ? campo->get<InputField>() : nullptr;
    return f ? f->text() : std::string();
}

void ScriviCampo(Object* campo, const std::string& testo) {
    if (InputField* f = Campo(campo))
        f->set_text(testo);
}

int IndiceScelta(const Object* scelta) {
    const Dropdown* d = scelta ? scelta->get<Dropdown>() : nullptr;
    // 0 is also the first option's index, so a caller can't tell a missing dropdown from that
    // choice.
    return d ? d->value() : 0;
}

std::string TestoScelta(const Object* scelta) {
    const Dropdown* d = scelta ? scelta->get<Dropdown>() : nullptr;
    return d ? d->caption() : std::string();
}

void ScegliIndice(Object* scelta, int indice) {
    if (Dropdown* d = Scelta(scelta)) {
        d->set_value(indice);
        d->refresh_shown_value();
    }
}

void Interagibile(Object* o, bool on) {
    if (Selectable* s = o ? o->get<Selectable>() : nullptr)
        s->interactable = on;
}

bool ÈInteragibile(const Object* o) {
    const Selectable* s = o ? o->get<Selectable>() : nullptr;
    return s && s->interactable;
}

bool SuTocco(Object* controllo, std::string_view nome, std::function<void()> azione) {
    if (Button* b = Pulsante(controllo)) {
        // The action joins those already bound; call TogliTocchi first when rebinding, or a tap
        // runs the old ones too.
        b->on_click.add(std::move(azione));
        return true;
    }
    const Engine* e = Engine::current();
    // The scene name is left empty when no engine is current, so the warning is still written.
    const std::string scena = e ? e->scene_name() : std::string();
    log_warning(scena + ": control '" + std::string(nome) + "' missing from the layout");
    return false;
}

void TogliTocchi(Object* controllo) {
    if (Button* b = Pulsante(controllo))
        b->on_click.remove_all();
}

void Suona(Object* o) {
    if (!o)
        return;
    if (auto* a = o->get<AudioSource>())
        a->play();
}

// Leaves the pitch alone, so a pitch set by an earlier call of the three-argument form still
// applies.
void Suona(Object* o, std::string_view clip) {
    if (auto* a = o ? o->get<AudioSource>() : nullptr) {
        a->clip = std::string(clip);
        a->play();
    }
}

void Suona(Object* o, std::string_view clip, float pitch) {
    if (auto* a = o ? o->get<AudioSource>() : nullptr) {
        a->clip = std::string(clip);
        a->pitch = pitch;
        a->play();
    }
}

} // namespace nubio::ui
