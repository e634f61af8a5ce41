// The set-up panels and popups drawn with the real fonts at 1920 x 1080 and in a small window: no visible
// text runs out of its box. With NUBIO_SCREENSHOT_DIR set each state is written there as a PNG to be
// looked at.
#include "parole_fixture.h"

#include <cstdlib>
#include <filesystem>

namespace nubio::testing {
namespace {

void TestiFuoriMisura(Object& o, std::vector<std::string>& out) {
    if (!o.active_self())
        return;
    if (auto* t = o.get<Text>(); t && !t->text.empty() && t->effective_alpha() > 0 && t->overflowing())
        out.push_back(o.path() + ": \"" + t->plain_text() + "\"");
    for (std::size_t i = 0; i < o.child_count(); ++i)
        TestiFuoriMisura(*o.child(i), out);
}

struct Finestra {
    const char* nome;
    Vec2 schermo;
};

class SchermateParole : public ParoleTest,
                        public ::testing::WithParamInterface<std::tuple<const char*, Finestra>> {
  protected:
    void Controlla(const std::string& stato) {
        h_->frames(3);
        std::vector<std::string> fuori;
        TestiFuoriMisura(h_->engine().scene_root(), fuori);
        for (const std::string& f : fuori)
            ADD_FAILURE() << stato << ": text runs out of its box: " << f;
        if (const char* dir = std::getenv("NUBIO_SCREENSHOT_DIR")) {
            const auto [scena, finestra] = GetParam();
            const std::string png = (std::filesystem::path(dir) /
                                     (std::string(scena) + "_" + finestra.nome + "_" + stato + ".png"))
                                        .string();
            auto st = h_->screenshot(png);
            EXPECT_TRUE(st) << png << ": " << (st ? "" : st.error());
        }
    }
};

TEST_P(SchermateParole, PannelliEPopup) {
    const auto [scena, finestra] = GetParam();
    TabelleSpedite();
    Apri(scena, true, true, finestra.schermo);
    h_->advance(0.2);
    Controlla("liste");
    Tocca("creaNuovaLista", 0.2);
    Controlla("filtri_parole");
}

INSTANTIATE_TEST_SUITE_P(Schermi, SchermateParole,
                         ::testing::Combine(::testing::Values("Tachistoscopio", "Dorurir"),
                                            ::testing::Values(Finestra{"1920", {1920, 1080}},
                                                              Finestra{"800", {800, 600}})),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param)) + "_" + std::get<1>(info.param).nome;
                         });

} // namespace
} // namespace nubio::testing
