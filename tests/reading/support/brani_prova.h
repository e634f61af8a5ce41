#pragma once

// What the reading screens' tests share: taps where a person would touch, scrolling a list to an entry,
// the passage list's entries, and the windows the screens are drawn in (the check of a drawn state is the
// test support's ControllaSchermata).
#include "app_test_support.h"

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace nubio::testing {

// The windows the reading screens are drawn in: full HD and two small ones, each test named by its size
// (named apart from the games' Finestre(), which give another type in the same namespace).
inline auto FinestreLettura() {
    return ::testing::Values(Vec2{1920, 1080}, Vec2{1280, 720}, Vec2{800, 600});
}
inline std::string NomeFinestraLettura(const ::testing::TestParamInfo<Vec2>& info) {
    return Misura(info.param);
}

// Taps an object at its centre on the screen (list entries share one name, so a path cannot tell them
// apart).
inline void ToccaAlCentro(ShellHarness& h, Object* o) {
    const Rect r = o->world_rect();
    ASSERT_TRUE(h.driver().tap_at(h.engine().canvas_to_screen({r.x + r.w / 2, r.y + r.h / 2})).ok());
}

// Scrolls the list that holds `o` (view / Viewport / content / o) so that o shows at its top, or the list
// shows its end.
inline void MostraNellaLista(ShellHarness& h, Object* o) {
    Object* contenuto = o->parent();
    Object* vista = contenuto->parent()->parent();
    h.engine().rebuild_layout(vista);
    const float c = contenuto->rect_size().y;
    const float v = contenuto->parent()->rect_size().y;
    const float dallAlto = contenuto->world_rect().y + c - (o->world_rect().y + o->world_rect().h);
    vista->get<ScrollView>()->set_vertical_normalized_position(
        c > v ? 1.f - std::clamp(dallAlto / (c - v), 0.f, 1.f) : 1.f);
    h.frames(1);
}

// The passage list's entries, in order (the list's content is named `contenuto`).
inline std::vector<Object*> VociLista(ShellHarness& h, const std::string& contenuto = "contentListaBrani") {
    std::vector<Object*> out;
    Object* lista = h.find(contenuto);
    for (std::size_t i = 0; lista && i < lista->child_count(); ++i)
        if (!lista->child(i)->destroy_pending())
            out.push_back(lista->child(i));
    return out;
}

// The title an entry shows.
inline std::string TitoloVoce(Object* voce) {
    return voce->child(1)->child(0)->get<Text>()->plain_text();
}

} // namespace nubio::testing
