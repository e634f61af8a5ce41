// The linguistic analysis as a teacher and a child see it, drawn with the software renderer at the two
// window sizes: the filter screen, a sentence with selected chunks, its marks, the feedback, the results and
// the gesture help. Every state is checked for texts out of their boxes and missing pictures; with
// NUBIO_SCREENSHOT_DIR set the PNG files are written there.
#include "analisi_fixture.h"

#include "shell/widgets/ui.h"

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

// A long sentence with elisions: it fills the card's width before it wraps and no slot passes the card's
// edge; an elided article and the word it is written joined to touch (no blank shown between them, each its
// own chunk), and so does the final full stop, in a slot of its own that takes no tap.
TEST_P(FotoAnalisi, ElisionsAndTheFullStopAreShownJoined) {
    GestoreInterfaccia::frasiAnalisiGrammaticaleLogica.GetRowList() = {
        {"1",
         "L\u2019orso cerca il miele nel tronco dell\u2019albero e poi l\u2019ape vola sull\u2019erba del "
         "prato vicino "
         "al lago.",
         "ar1no1ve1ar1no1pp1no1pp1no1cg1av1ar1no1ve1pp1no1pp1no1ag1pp1no1", "so9so9so3"}};
    Apri(true, true, GetParam().schermo);
    Avvia();
    Guarda("elisioni");
    const std::vector<Object*> posti = Pezzi();
    ASSERT_EQ(posti.size(), 22u) << "21 chunks and the full stop";
    Object* area = h().engine().find_any("ScenaMostraFrase");
    const float larghezza = area->rect_size().x;
    auto bordi = [](Object* p) {
        const float x = p->rect().anchored_position.x, w = p->rect_size().x;
        return std::pair<float, float>{x - w / 2, x + w / 2};
    };
    int righe = 0;
    for (std::size_t i = 0; i < posti.size(); ++i) {
        EXPECT_LE(bordi(posti[i]).second, larghezza) << righe_parole::Parola(posti[i]);
        if (posti[i]->name() == "Posto0")
            ++righe;
        const std::string w = righe_parole::Parola(posti[i]);
        const bool unita = i > 0 && posti[i]->name() != "Posto0" &&
                           (w == "." || righe_parole::Parola(posti[i - 1]).ends_with("\u2019"));
        if (unita)
            EXPECT_FLOAT_EQ(bordi(posti[i]).first, bordi(posti[i - 1]).second)
                << w << " joined to the one before";
        else if (i > 0 && posti[i]->name() != "Posto0")
            EXPECT_GT(bordi(posti[i]).first, bordi(posti[i - 1]).second + 10) << w;
    }
    EXPECT_GE(righe, 2);
    float finePrimaRiga = 0;
    for (Object* p : posti)
        if (p->parent() == posti.front()->parent())
            finePrimaRiga = bordi(p).second;
    EXPECT_GT(finePrimaRiga, 0.8f * larghezza) << "the first row takes the card's width before it wraps";
    EXPECT_EQ(posti.back()->parent(), posti[posti.size() - 2]->parent())
        << "the full stop stays with its word";
    EXPECT_EQ(righe_parole::Parola(posti.back()), ".");
    EXPECT_FALSE(ui::ÈInteragibile(posti.back())) << "the full stop takes no tap";
    EXPECT_EQ(righe_parole::Parola(posti[posti.size() - 2]), "lago");
    EXPECT_EQ(G()->CodiceDi(posti[posti.size() - 2]), "no");
}

INSTANTIATE_TEST_SUITE_P(Dimensioni, FotoAnalisi,
                         ::testing::Values(Dimensione{"1920x1080", {1920, 1080}},
                                           Dimensione{"1280x720", {1280, 720}}),
                         [](const auto& info) { return std::string(info.param.nome).replace(4, 1, "_"); });

} // namespace
} // namespace nubio::testing
