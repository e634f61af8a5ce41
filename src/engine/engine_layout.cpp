// The layout pass: texts that fit their width or height and layout groups (children first, then parents, then
// once more top-down so that fitted sizes reach the parents and the parents' sizes reach the children), then
// scroll views.

#include "engine/engine.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

#include <cmath>

namespace nubio {

namespace {
// A text that fits its height takes the height of its lines at its current width.
void fit_text_height(Object& o, const Text& t) {
    if (!t.fit_height)
        return;
    float h = t.preferred_height();
    if (std::abs(o.rect_size().y - h) > 0.001f)
        o.set_rect_size({o.rect_size().x, h});
}

void arrange_post(Object& o, std::vector<ScrollView*>& views) {
    if (!o.active_self())
        return;
    for (std::size_t i = 0; i < o.child_count(); ++i)
        arrange_post(*o.child(i), views);
    if ((o.traits() & kTraitText) && o.is_ui())
        if (auto* t = o.get<Text>(); t && (t->fit_width || t->fit_height)) {
            if (t->fit_width) {
                float w = t->preferred_width();
                if (std::abs(o.rect_size().x - w) > 0.001f)
                    o.set_rect_size({w, o.rect_size().y});
            }
            fit_text_height(o, *t);
        }
    if (o.traits() & kTraitLayout)
        for (auto& c : o.components())
            if (auto* l = dynamic_cast<LayoutGroup*>(c.get()); l && l->enabled)
                l->arrange();
    if (o.traits() & kTraitScrollView)
        for (auto& c : o.components())
            if (auto* s = dynamic_cast<ScrollView*>(c.get()); s && s->enabled)
                views.push_back(s);
}

void arrange_pre(Object& o) {
    if (!o.active_self())
        return;
    // The parent has just given the text its width: its height follows that width.
    if ((o.traits() & kTraitText) && o.is_ui())
        if (auto* t = o.get<Text>())
            fit_text_height(o, *t);
    if (o.traits() & kTraitLayout)
        for (auto& c : o.components())
            if (auto* l = dynamic_cast<LayoutGroup*>(c.get()); l && l->enabled)
                l->arrange();
    for (std::size_t i = 0; i < o.child_count(); ++i)
        arrange_pre(*o.child(i));
}

bool has_layouts(const Object& o) {
    if (o.traits() & (kTraitLayout | kTraitScrollView))
        return true;
    for (std::size_t i = 0; i < o.child_count(); ++i)
        if (has_layouts(*o.child(i)))
            return true;
    return false;
}
} // namespace

void Engine::rebuild_layout(Object* object) {
    std::vector<Object*> roots;
    if (object)
        roots.push_back(object);
    else
        roots = {scene_root_.get(), persistent_root_.get()};
    for (Object* r : roots) {
        std::vector<ScrollView*> views;
        arrange_post(*r, views);
        if (!views.empty() || has_layouts(*r))
            arrange_pre(*r);
        for (ScrollView* v : views)
            v->refresh();
    }
}

} // namespace nubio
