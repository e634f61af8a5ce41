// The kit's multi-select popup: the mark colours and their 1e-10 tolerance, the limits of a tap, the label
// in panel order (whatever the order of the taps), "Tutte", the two ways a handed-over text marks the items;
// and on a screen described as data: the class's panel shown, the count label at each tap, the label written
// only when the popup closes, the limits refusing a tap, the restore marking the items again.
#include "app_test_support.h"

#include "engine/engine.h"
#include "engine/scene_registry.h"
#include "engine/ui/image.h"
#include "shell/esercizio/gestore_schermata_parametri.h"
#include "shell/esercizio/json_parametri.h"
#include "shell/esercizio/scelta_multipla.h"
#include "shell/widgets/ui.h"

#include <gtest/gtest.h>

namespace nubio::testing {
namespace {

using C = ConfigurazioneSceltaMultipla;
using L = ChiaveSchermata::Lettura;

// The distances noted in the table are squared channel differences: 5e-6 squared is 2.5e-11, under
// the 1e-10 limit, and 2e-5 squared is 4e-10, over it. A single channel may therefore drift by
// roughly 1e-5, which covers float rounding but not a visibly different colour.
TEST(SceltaMultipla, AMarkIsSelectedWithinTheToleranceOfItsColour) {
    const Color s = scelta_multipla::kSelezionato;
    struct Caso {
        Color colore;
        bool atteso;
    };
    const Caso casi[] = {
        {s, true},
        {Color::rgb255(255, 146, 3), true},    // the same colour in 8-bit channels
        {{s.r, s.g + 5e-6f, s.b, s.a}, true},  // 2.5e-11 apart
        {{s.r, s.g + 2e-5f, s.b, s.a}, false}, // 4e-10 apart
        {{s.r, s.g, s.b, 0.5f}, false},        // alpha counts
        {scelta_multipla::kNonSelezionato, false},
        {Color::rgb255(18, 53, 91), false},
        {{1, 1, 1, 1}, false},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(scelta_multipla::ÈSelezionato(c.colore), c.atteso) << c.colore.to_hex();
}

// The state and the count describe the moment before the tap: a selected item would be switched
// off, an unselected one switched on. With one to three allowed, (true, 1) would leave 0 and
// (false, 3) would make 4, so both are refused, while (true, 3) leaves 2 and passes. A
// configuration left at its defaults accepts going down to 0, and without a maximum a further item
// is accepted even at 20.
TEST(SceltaMultipla, LimitsOfATapByConfiguration) {
    C libero;    // any number, none included
    C almenoUno; // never empty
    almenoUno.minimo = 1;
    C daUnoATre; // one to three
    daUnoATre.minimo = 1;
    daUnoATre.massimo = 3;
    struct Caso {
        const C* c;
        bool selezionato;
        int selezionati;
        bool atteso;
    };
    const Caso casi[] = {
        {&libero, true, 1, true},     {&libero, false, 12, true},    {&almenoUno, true, 1, false},
        {&almenoUno, true, 2, true},  {&almenoUno, false, 20, true}, {&daUnoATre, false, 3, false},
        {&daUnoATre, false, 2, true}, {&daUnoATre, true, 1, false},  {&daUnoATre, true, 3, true},
    };
    for (const Caso& k : casi)
        EXPECT_EQ(scelta_multipla::TapConsentito(*k.c, k.selezionato, k.selezionati), k.atteso)
            << k.c->minimo << ".." << k.c->massimo << " sel " << k.selezionato << " n " << k.selezionati;
}

// The label joins the marked names with ", " in the order of the list it is given, and is empty
// when nothing is marked. The reverse direction, from a text back to marks, depends on the
// configuration's recognition rule.
TEST(SceltaMultipla, TheLabelFollowsThePanelAndTheTextsMarkByTheScreensRule) {
    C c;
    const std::vector<std::pair<std::string, bool>> voci = {
        {"Etrusca", false}, {"Greca", true}, {"Mesopotamica", false}, {"Romana", true}, {"'400", true}};
    EXPECT_EQ(scelta_multipla::Etichetta(c, voci), "Greca, Romana, '400");
    EXPECT_EQ(scelta_multipla::Etichetta(c, {{"Greca", false}}), "");
    const std::vector<std::pair<std::string, bool>> tutte = {{"Asia", true}, {"Africa", true}};
    EXPECT_EQ(scelta_multipla::Etichetta(c, tutte), "Asia, Africa");
    // The assertions before this line need the text for a full selection still unset, so that two
    // marked out of two are listed by name. Once it is set it replaces the names when everything
    // is marked; a partial selection such as three of five is still listed.
    c.tutte = "Tutte";
    EXPECT_EQ(scelta_multipla::Etichetta(c, tutte), "Tutte");
    EXPECT_EQ(scelta_multipla::Etichetta(c, voci), "Greca, Romana, '400");

    EXPECT_EQ(scelta_multipla::Pezzi("'400, Greca, Romana"),
              (std::vector<std::string>{"'400", "Greca", "Romana"}));
    EXPECT_TRUE(scelta_multipla::Pezzi("").empty());
    EXPECT_EQ(scelta_multipla::Pezzi("Greca,Romana").size(), 1u) << "only \", \" separates";
    struct Caso {
        C::Riconoscimento r;
        const char* nome;
        const char* testo;
        bool atteso;
    };
    using R = C::Riconoscimento;
    // Sottotesto looks for the name anywhere in the text, so "cerchio" is found inside
    // "Semicerchio"; Esatto wants it to equal a whole piece between separators. An empty name has
    // to be refused explicitly, because a plain substring search finds an empty string in any
    // text.
    const Caso casi[] = {
        {R::Sottotesto, "Greca", "'400, Greca, Romana", true},
        {R::Sottotesto, "greca", "'400, Greca, Romana", false}, // case-sensitive
        {R::Sottotesto, "Cerchio", "Semicerchio", false},
        {R::Sottotesto, "cerchio", "Semicerchio", true}, // a substring is enough
        {R::Esatto, "cerchio", "Semicerchio", false},
        {R::Esatto, "Cubo", "Cilindro, Cono, Cubo", true},
        {R::Sottotesto, "", "Greca", false},
        {R::Esatto, "Cono", "", false},
    };
    for (const Caso& k : casi) {
        C cc;
        cc.riconoscimento = k.r;
        EXPECT_EQ(scelta_multipla::Segnato(cc, k.nome, k.testo), k.atteso) << k.nome << " in " << k.testo;
    }
}

// A screen with a class choice and a multi-select field of one to three items, its count label "Voci (n/3)".
DescrizioneSchermata Schermata() {
    // The option index of the class is also the index of its panel: "III" is 2 and shows the panel
    // with '400, '500 and '600. The starting label "Voci (2/3)" and field text "Etrusca, Greca"
    // are plain literals, so they have to agree with the two items the manager marks in
    // DopoCollegamento.
    DescrizioneSchermata d;
    d.titolo = "Prova";
    d.scenaGioco = "GiocoScelta";
    d.scenaMenu = "DisciplineScolastiche";
    d.righe.push_back(righe_schermata::Scelta("Classe", "dropDownClasse", {"I", "II", "III"}));
    RigaSchermata r;
    r.tipo = RigaSchermata::Tipo::Campo;
    r.etichetta = "Voci (2/3)";
    r.nomeEtichetta = "conteggioVoci";
    r.nome = "buttonVoci";
    r.valore = "Etrusca, Greca";
    r.popup = "popupVoci";
    C c;
    c.titolo = "Scegli";
    // Outer braces are panels, inner ones the groups of a panel, and both positions end up in the
    // object paths: '600 is under Pannello2/Gruppo2. Reordering them changes the paths the tests
    // tap and the order of names in the label.
    c.pannelli = {{{"Etrusca", "Greca", "Mesopotamica"}, {"Romana"}},
                  {{"Etrusca", "Greca", "Mesopotamica"}, {"Preistorica", "Romana", "Medievale"}},
                  {{"Etrusca", "Greca", "Mesopotamica"}, {"'400"}, {"'500", "'600"}}};
    c.minimo = 1;
    c.massimo = 3;
    // The same name as the row's label object, which is how the running count replaces the text of
    // that label.
    c.nomeConteggio = "conteggioVoci";
    c.conteggio = [](int n) { return "Voci (" + std::to_string(n) + "/3)"; };
    r.sceltaMultipla = c;
    d.righe.push_back(std::move(r));
    // The class travels as its index and the items as the label text, so "voci" carries names and
    // not positions. The restore lists the class first: its panel is then the one shown when the
    // text marks the items.
    d.consegna = {{"classe", "dropDownClasse", L::Indice}, {"voci", "buttonVoci", L::Etichetta}};
    d.ripristino = {"classe", "voci"};
    return d;
}

class GestoreProvaScelta : public GestoreSchermataParametri {
  public:
    // Static, so it belongs to the class and not to one screen: the reference returned by
    // Risultati() stays valid when a scene and its manager are destroyed.
    static inline std::optional<std::string> risultati;

  protected:
    const DescrizioneSchermata& Descrizione() const override {
        // A function static gives the returned reference something lasting to point at. The scene
        // builder calls Schermata() for its own copy, and the two agree because the function takes
        // no input.
        static const DescrizioneSchermata d = Schermata();
        return d;
    }
    std::optional<std::string>& Risultati() override { return risultati; }
    void DopoCollegamento() override {
        // The layout starts with the first two items of each panel marked, as the field says.
        for (int k = 0; k < 3; ++k) {
            // Voci(k) runs through the groups of panel k as one list, so 0 and 1 are Etrusca and
            // Greca in the three panels alike. The return test expects both unmarked in panel 1,
            // so a restore has to take effect after this hook.
            auto voci = Scelta("buttonVoci")->Voci(k);
            SceltaMultipla::Segna(voci[0], true);
            SceltaMultipla::Segna(voci[1], true);
        }
    }
};

class SceltaMultiplaSchermata : public ::testing::Test {
  protected:
    ShellHarness& Apri(const std::vector<ChiaveParametro>* consegna = nullptr) {
        ShellOptions o;
        o.scene_sostitutive = {"GiocoScelta", "DisciplineScolastiche"};
        o.setup = [](Engine& e) {
            e.scenes().add("SchermataScelta", [](Engine& e, Object& root) {
                CostruisciSchermata(e, root, Schermata());
                e.create_object("GestoreProvaScelta", &root)->add<GestoreProvaScelta>();
            });
        };
        // The previous harness is destroyed before the next one is constructed, so two of them
        // never exist together in the fixture.
        h_.reset();
        h_ = std::make_unique<ShellHarness>(std::move(o));
        // The hand-over has to be in the engine before the scene opens, because the screen
        // restores from it while starting. Without one the screen keeps the values of its
        // description.
        if (consegna)
            JsonParametri::Crea(h_->engine(), *consegna);
        h_->open("SchermataScelta");
        h_->frames(2);
        return *h_;
    }
    SceltaMultipla& S() {
        // Looked up again at each call: the component belongs to the scene, so a reference kept
        // across Apri or a scene change would dangle.
        return *h_->find("GestoreProvaScelta")->get<GestoreProvaScelta>()->Scelta("buttonVoci");
    }
    std::string Campo() { return ui::LeggiTesto(h_->find("buttonVoci/Text")); }
    void Tocca(const std::string& voce) {
        // The panel number comes from the class shown now, because names such as Etrusca exist in
        // the three panels and a bare name would be ambiguous. The caller adds the group.
        h_->tap("popupVoci/Pannello" + std::to_string(S().ClasseMostrata()) + "/" + voce);
    }
    std::unique_ptr<ShellHarness> h_;
};

TEST_F(SceltaMultiplaSchermata, TapsCountAtOnceTheLabelFollowsThePanelOnCloseAndTheLimitsHold) {
    ShellHarness& h = Apri();
    // Index 2 is class "III". Its panel starts with Etrusca and Greca marked, so the count goes 2,
    // 1, 1 (refused at the minimum), 2, 3, 3 (refused at the maximum) over the taps that follow.
    h.app().choose("dropDownClasse", 2);
    EXPECT_EQ(S().ClasseMostrata(), 2);
    EXPECT_FALSE(ui::Mostrato(S().Pannello(0)));
    h.tap("buttonVoci");
    h.advance(0.1);
    ASSERT_TRUE(h.visible("popupVoci"));
    Tocca("Gruppo0/Etrusca"); // off: two marked before, one now
    EXPECT_EQ(h.text("conteggioVoci"), "Voci (1/3)");
    Tocca("Gruppo0/Greca"); // the last one refuses
    EXPECT_EQ(h.text("conteggioVoci"), "Voci (1/3)");
    EXPECT_TRUE(SceltaMultipla::Selezionata(h.find("popupVoci/Pannello2/Gruppo0/Greca")));
    Tocca("Gruppo2/'600");
    Tocca("Gruppo1/'400");
    EXPECT_EQ(h.text("conteggioVoci"), "Voci (3/3)");
    Tocca("Gruppo0/Mesopotamica"); // a fourth refuses
    EXPECT_FALSE(SceltaMultipla::Selezionata(h.find("popupVoci/Pannello2/Gruppo0/Mesopotamica")));
    EXPECT_EQ(Campo(), "Etrusca, Greca") << "the field waits for the close";
    h.tap("popupVoci/Intestazione/Chiudi");
    h.advance(0.3);
    EXPECT_FALSE(h.visible("popupVoci"));
    // '600 was tapped before '400, yet Gruppo1 stands before Gruppo2 in the panel, so '400 is
    // written first.
    EXPECT_EQ(Campo(), "Greca, '400, '600") << "panel order, not the taps' order";
    h.tap("iniziaButton");
    ASSERT_TRUE(h.wait_for_scene("GiocoScelta"));
    // Read after the game scene has loaded, which also shows that the hand-over outlives the
    // screen that wrote it.
    EXPECT_EQ(JsonParametri::Leggi(h.engine()).value().Testo("voci").value(), "Greca, '400, '600");
}

TEST_F(SceltaMultiplaSchermata, TheReturnShowsTheClassPanelAndMarksItsItemsFromTheText) {
    // Index "1" is class "II", the one panel that has Preistorica and Medievale, so the three
    // names can be marked there and nowhere else.
    const std::vector<ChiaveParametro> consegna = {{"classe", "1"},
                                                   {"voci", "Mesopotamica, Preistorica, Medievale"}};
    ShellHarness& h = Apri(&consegna);
    EXPECT_EQ(S().ClasseMostrata(), 1);
    EXPECT_EQ(Campo(), "Mesopotamica, Preistorica, Medievale");
    std::vector<std::string> segnate;
    // The marks are gathered from the items themselves, not from the field text, which could be
    // right while the marks were wrong. Etrusca and Greca, marked at the start, must be missing
    // from the result.
    for (Object* v : S().Voci(1))
        if (SceltaMultipla::Selezionata(v))
            segnate.push_back(SceltaMultipla::Nome(v));
    EXPECT_EQ(segnate, (std::vector<std::string>{"Mesopotamica", "Preistorica", "Medievale"}));
    EXPECT_EQ(h.text("conteggioVoci"), "Voci (3/3)");
    // Rebuilding the label from the marks gives back the text they came from, so closing the popup
    // untouched would not change the field.
    EXPECT_EQ(S().Etichetta(), Campo());
    // The other panels keep their own marks.
    EXPECT_TRUE(SceltaMultipla::Selezionata(S().Voci(0)[0]));
}

} // namespace
} // namespace nubio::testing
