// The school-subjects menu's own rules: the sheet count on the sheets button, the school-order filters of
// the tiles, and the agreement of its subject tabs with the shipped sheet tables.
#include "menu_fixture.h"

#include "shell/content/quesiti.h"
#include "shell/content/table_assets.h"
#include "shell/platform/text.h"

#include <optional>
#include <set>

namespace nubio::testing {
namespace {

using G = GestoreDisciplineScolastiche;
constexpr const char* kDS = "DisciplineScolastiche";

Quesiti::Riga Riga(std::string materia, std::string descrizione) {
    Quesiti::Riga r;
    r.anno = "1";
    r.materia = std::move(materia);
    r.descrizione = std::move(descrizione);
    return r;
}

class SchedeTest : public MenuTest {
  protected:
    // History: A, A and B among the primary rows, C and A among the secondary ones; the other rows are of
    // other subjects or spelled with a capital, which the count must not take for history.
    static void RiempiQuesiti() {
        GestoreInterfaccia::quesitiSchedeDidattichePrimaria.GetRowList() = {
            Riga("storia", "A"), Riga("arte", "Z"), Riga("storia", "A"), Riga("storia", "B"),
            Riga("Storia", "D")};
        GestoreInterfaccia::quesitiSchedeDidatticheSecondaria.GetRowList() = {Riga("storia", "C"),
                                                                              Riga("storia", "A")};
    }
    std::string Etichetta() {
        return h_->find("schedeDidatticheButton")->child(1)->child(1)->get<Text>()->text;
    }
};

TEST_F(SchedeTest, CountsDistinctDescriptionsOfTheRememberedSubjectInEachTableAndAddsThem) {
    RiempiQuesiti();
    G::ultimoPannelloScelto = "Storia";
    Apri(kDS);
    // Primary A, B and secondary C, A: the two tables are counted apart, so A counts once in each.
    EXPECT_EQ(Etichetta(), "Schede didattiche (4)");
}

TEST_F(SchedeTest, TheCountFollowsTheTabAndIgnoresTheFilters) {
    RiempiQuesiti();
    ShellHarness& h = Apri(kDS);
    EXPECT_EQ(Etichetta(), "Schede didattiche (1)");
    h.tap("Primaria");
    h.tap("Secondaria");
    EXPECT_EQ(Etichetta(), "Schede didattiche (1)");
    h.tap("Storia");
    h.advance(0.6);
    EXPECT_EQ(Etichetta(), "Schede didattiche (4)");
    h.tap("Geometria");
    h.advance(0.6);
    EXPECT_EQ(Etichetta(), "Schede didattiche (0)");
}

TEST_F(SchedeTest, EverySubjectTabFindsItsSheetsInTheShippedTablesAndEverySheetHasATab) {
    Quesiti primaria("QuesitiSchedeDidattichePrimaria");
    Quesiti secondaria("QuesitiSchedeDidatticheSecondaria");
    for (Quesiti* q : {&primaria, &secondaria}) {
        const TableAssets::Text t = TableAssets::Read(q == &primaria ? "QuesitiSchedeDidattichePrimaria"
                                                                     : "QuesitiSchedeDidatticheSecondaria",
                                                      NUBIO_TABLES_DIR);
        ASSERT_TRUE(t.ok()) << t.error;
        q->Load(t.text);
        ASSERT_GT(q->NumRows(), 0);
    }
    std::set<std::string> materieDelleTab;
    for (const G::VoceTab& tab : G::kTab) {
        SCOPED_TRACE(std::string(tab.nome));
        materieDelleTab.insert(italian_lower(tab.nome));
        EXPECT_GT(G::ContaSchede(primaria, secondaria, tab.nome), 0);
    }
    for (const Quesiti* q : {&primaria, &secondaria})
        for (const Quesiti::Riga& r : q->GetRowList())
            EXPECT_TRUE(materieDelleTab.contains(r.materia))
                << r.id_quesito << ": materia «" << r.materia << "»";
}

// ---- school-order filters ----

class FiltroTest : public MenuTest {
  protected:
    void SetUp() override {
        MenuTest::SetUp();
        G::ultimoPannelloScelto = "Italiano";
        Apri(kDS);
        g_ = Gestore<G>();
    }
    bool Attivo(const char* tile) {
        Object* o = h_->engine().find_any(tile);
        EXPECT_NE(o, nullptr) << "no tile " << tile;
        return o && o->active_self();
    }
    G* g_ = nullptr;
};

// One filter button's look: the face sprite, the round picture, the letter in it and the label.
struct Aspetto {
    std::string sprite;
    Color icona, lettera, etichetta;
};

Aspetto AspettoDi(Object* bottone) {
    Object* faccia = bottone->child(1);
    return {faccia->get<Image>()->sprite, faccia->child(0)->get<Image>()->color,
            faccia->child(0)->child(0)->get<Text>()->color, faccia->child(1)->get<Text>()->color};
}

TEST_F(FiltroTest, EachFilterTogglesItsTilesAndTheBothOrdersTilesGoOnlyWhenBothAreOff) {
    struct Passo {
        const char* premuto;
        bool primaria, secondaria;
        bool cantastorie, analisi, epica;
    };
    // Cantastorie is primary only, the linguistic analysis both orders, the epic passages secondary only.
    const Passo passi[] = {
        {"Primaria", false, true, false, true, true},   {"Secondaria", false, false, false, false, false},
        {"Primaria", true, false, true, true, false},   {"Secondaria", true, true, true, true, true},
        {"Secondaria", true, false, true, true, false},
    };
    for (const Passo& p : passi) {
        SCOPED_TRACE(std::string(p.premuto) + " -> " + std::to_string(p.primaria) +
                     std::to_string(p.secondaria));
        h_->tap(p.premuto);
        EXPECT_EQ(g_->primaria, p.primaria);
        EXPECT_EQ(g_->secondaria, p.secondaria);
        EXPECT_EQ(Attivo("CantastorieButton"), p.cantastorie);
        EXPECT_EQ(Attivo("analisiLinguisticaButton"), p.analisi);
        EXPECT_EQ(Attivo("EpicaButton"), p.epica);
    }
}

TEST_F(FiltroTest, AFilterButtonTakesTheOffLookAndBackTheOnLook) {
    const Color bianco{1, 1, 1, 1};
    for (const char* nome : {"Primaria", "Secondaria"}) {
        SCOPED_TRACE(nome);
        Object* bottone = h_->find(nome);
        h_->tap(nome);
        Aspetto spento = AspettoDi(bottone);
        EXPECT_EQ(spento.sprite, "Immagini/Interfaccia/ButtonOutline");
        EXPECT_EQ(spento.icona, G::kBluScuro);
        EXPECT_EQ(spento.lettera, bianco);
        EXPECT_EQ(spento.etichetta, G::kBluScuro);
        h_->tap(nome);
        Aspetto acceso = AspettoDi(bottone);
        EXPECT_EQ(acceso.sprite, "Immagini/Interfaccia/Button");
        EXPECT_EQ(acceso.icona, bianco);
        EXPECT_EQ(acceso.lettera, G::kBluScuro);
        EXPECT_EQ(acceso.etichetta, bianco);
    }
}

TEST_F(FiltroTest, OnlyTheShownPanelIsFilteredAndATabSwitchFiltersTheNewOneWithTheSameFlags) {
    h_->tap("Primaria");
    // The history panel is not shown: its primary-only tile is left alone for now.
    EXPECT_TRUE(Attivo("RiordinaLeFotoButton"));
    h_->tap("Storia");
    h_->advance(0.6);
    EXPECT_FALSE(Attivo("RiordinaLeFotoButton"));
    EXPECT_TRUE(Attivo("LaLineaDelTempoButton"));
    // Back on the Italian panel the tile hidden there earlier is still hidden under the same flags.
    h_->tap("Italiano");
    h_->advance(0.6);
    EXPECT_FALSE(Attivo("CantastorieButton"));
    h_->tap("Primaria");
    EXPECT_TRUE(Attivo("CantastorieButton"));
    // The history tile stays as the last filter of its panel left it until that panel shows again.
    EXPECT_FALSE(Attivo("RiordinaLeFotoButton"));
}

TEST_F(FiltroTest, FiltersStartOnAtEveryOpening) {
    h_->tap("Primaria");
    h_->tap("Secondaria");
    ASSERT_FALSE(Attivo("analisiLinguisticaButton"));
    Apri(kDS);
    g_ = Gestore<G>();
    EXPECT_TRUE(g_->primaria);
    EXPECT_TRUE(g_->secondaria);
    EXPECT_TRUE(Attivo("analisiLinguisticaButton"));
    EXPECT_EQ(AspettoDi(h_->find("Primaria")).sprite, "Immagini/Interfaccia/Button");
}

} // namespace
} // namespace nubio::testing
