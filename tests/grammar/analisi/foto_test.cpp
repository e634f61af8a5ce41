// The linguistic analysis as a teacher and a child see it, drawn with the software renderer at the two
// window sizes: the filter screen, a sentence with selected chunks, its marks, the feedback, the results and
// the gesture help. Every state is checked for texts out of their boxes and missing pictures; with
// NUBIO_SCREENSHOT_DIR set the PNG files are written there.
#include "analisi_fixture.h"

namespace nubio::testing {
namespace {

struct Dimensione {
    const char* nome;
    Vec2 schermo;
};

class FotoAnalisi : public AnalisiTest, public ::testing::WithParamInterface<Dimensione> {
  protected:
    void Guarda(const std::string& stato) {
        h().frames(2);
        Object& root = h().engine().scene_root();
        EXPECT_EQ(TestiFuoriMisura(root), std::vector<std::string>{}) << stato;
        EXPECT_EQ(ImmaginiMancanti(root), std::vector<std::string>{}) << stato;
        FotoSeRichiesta(h(), std::string("analisi_") + GetParam().nome + "_" + stato + ".png");
    }
};

TEST_P(FotoAnalisi, BothAnalysesOpenTheirElementListWithEveryEntryReachable) {
    TabelleVere();
    Apri(true, true, GetParam().schermo);
    Scegli("DropdownClasse", 2);
    for (int tipo : {1, 2}) {
        Scegli("DropdownTipoAnalisi", tipo);
        const std::vector<std::string> voci = Voci("DropdownElementoTestuale");
        ASSERT_GE(voci.size(), 9u);
        h().tap("DropdownElementoTestuale");
        Object* lista = h().engine().find("Dropdown List/Content");
        ASSERT_NE(lista, nullptr);
        const Rect r = lista->world_rect();
        EXPECT_TRUE(r.y >= 0 && r.y + r.h <= 1080) << "the list lies inside the window";
        Guarda(tipo == 1 ? "elementi_logica" : "elementi_periodo");
        h().press_escape();
        // Every entry, the last first, is picked through the list, scrolled where it must be.
        for (int i = static_cast<int>(voci.size()) - 1; i >= 0; --i) {
            Scegli("DropdownElementoTestuale", i);
            EXPECT_EQ(Scelta("DropdownElementoTestuale"), i) << voci[static_cast<std::size_t>(i)];
        }
        EXPECT_TRUE(h().visible("ButtonAvanti")) << "Escape with the list open left the set-up on screen";
    }
}

TEST_P(FotoAnalisi, EveryStateLooksFinished) {
    TabelleVere();
    Apri(true, true, GetParam().schermo);
    Scegli("DropdownClasse", 2);
    Scegli("DropdownTipoAnalisi", 1);
    Scegli("DropdownElementoTestuale", 12); // "Soggetto"
    Guarda("filtri");

    Avvia();
    Guarda("frase");
    // One chunk of another element selected: the target's chunks are missed.
    const std::string b = G()->CodiceBersaglio();
    for (Object* p : Pezzi())
        if (G()->CodiceDi(p) != b) {
            h().tap(Percorso(p));
            break;
        }
    Guarda("selezione");
    Conferma();
    Guarda("segnata_errata");
    h().advance(2.1);
    Guarda("feedback_errato");
    h().advance(2.2);

    // The next sentence, answered right.
    ToccaBersaglio();
    Conferma();
    Guarda("segnata_giusta");
    h().advance(2.1);
    Guarda("feedback_giusto");
    h().advance(2.2);
    for (int i = 2; i < 5; ++i) {
        ToccaBersaglio();
        Conferma();
        Prosegui();
    }
    h().advance(0.5);
    Guarda("risultati");
    h().tap("PopUp/Intestazione/Chiudi");
    h().advance(0.1);
    h().tap("buttonInfoGesture");
    h().advance(0.1);
    Guarda("gesto");
}

INSTANTIATE_TEST_SUITE_P(Dimensioni, FotoAnalisi,
                         ::testing::Values(Dimensione{"1920x1080", {1920, 1080}},
                                           Dimensione{"1280x720", {1280, 720}}),
                         [](const auto& info) { return std::string(info.param.nome).replace(4, 1, "_"); });

} // namespace
} // namespace nubio::testing
