// The drawn-state check every game's screenshots run: a piece a child can touch reaching out of the window
// is named, in either window; scenery without a press area, a switched-off area and a hidden piece are not.
#include "app_test_support.h"

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/world/camera.h"
#include "engine/world/collider.h"
#include "engine/world/sprite.h"
#include "shell/esercizio/layout_mondo.h"

#include <gtest/gtest.h>

namespace nubio::testing {
namespace {

struct Pezzo {
    const char* nome;
    Vec2 posizione;
    bool area;
    bool accesa;
    bool attivo;
};

TEST(PezziFuoriFinestra, NamesOnlyTouchablePiecesPastTheEdge) {
    for (Vec2 schermo : {Vec2{1920, 1080}, Vec2{800, 600}}) {
        SCOPED_TRACE(schermo.x);
        ShellOptions o;
        o.prima_scena = "";
        o.schermo = schermo;
        o.setup = [](Engine& e) {
            e.scenes().add("Prova", [](Engine& en, Object& root) {
                en.create_object("Main Camera", &root)->add<Camera>();
                // The camera shows 10 high and about 17.8 wide: x within -8.9..8.9, y within -5..5.
                for (const Pezzo& p : {Pezzo{"Dentro", {0, 0}, true, true, true},
                                       Pezzo{"AlBordo", {7.9f, 4.0f}, true, true, true},
                                       Pezzo{"Fuori", {8.8f, 0}, true, true, true},
                                       Pezzo{"Sotto", {0, -5.3f}, true, true, true},
                                       Pezzo{"Nuvola", {8.8f, 4.8f}, false, false, true},
                                       Pezzo{"Spento", {-8.8f, 0}, true, false, true},
                                       Pezzo{"Nascosto", {0, 6}, true, true, false}}) {
                    Object* x = esercizio_layout::OggettoMondo(en, &root, p.nome, p.posizione);
                    esercizio_layout::Figura(*x, "", {1.8f, 1.8f}, 0);
                    if (p.area)
                        x->add<Collider>()->size = {1.8f, 1.8f};
                    if (p.area && !p.accesa)
                        x->get<Collider>()->enabled = false;
                    x->set_active(p.attivo);
                }
            });
        };
        ShellHarness h(std::move(o));
        h.open("Prova");
        const std::vector<std::string> fuori = PezziFuoriFinestra(h.engine());
        ASSERT_EQ(fuori.size(), 2u) << ::testing::PrintToString(fuori);
        EXPECT_EQ(fuori[0].rfind("Fuori (", 0), 0u) << fuori[0];
        EXPECT_EQ(fuori[1].rfind("Sotto (", 0), 0u) << fuori[1];
    }
}

} // namespace
} // namespace nubio::testing
