// A parameter screen described by rows as data, on a small screen of the kind the school-subject and
// language exercises use: a level whose change refills the classes (and resets the category), a category
// field with its popup, a range, a decimal counter and the trial count; what it hands over and in which
// order, what the return restores (the level's refill running before the class is restored), values set
// without handlers, the information texts, the back button's menu; and the decimal counter's steps as a
// table.
#include "app_test_support.h"

#include "engine/engine.h"
#include "engine/scene_registry.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "shell/esercizio/esercizio_layout.h"
#include "shell/esercizio/gestore_schermata_parametri.h"
#include "shell/esercizio/json_parametri.h"
#include "shell/platform/json.h"
#include "shell/widgets/ui.h"

#include <gtest/gtest.h>

namespace nubio::testing {
namespace {

using L = ChiaveSchermata::Lettura;
using Tipo = RigaSchermata::Tipo;

// Declared ahead because Schermata hands its half-built description over to it.
DescrizioneSchermata SecondaSchermata(DescrizioneSchermata d);

// The first screen has the school level, class and category; the second the range and the decimal counter.
DescrizioneSchermata Schermata(bool seconda) {
    // The rows and keys up to the early return are common to both screens. Of the two common keys
    // just "prompt" is put in the restore list here; "quantità" is added by each screen at its own
    // place, so adding it here too would list it twice.
    DescrizioneSchermata d;
    d.titolo = "Prova";
    d.scenaGioco = "GiocoDati";
    d.scenaMenu = "DisciplineScolastiche";
    d.video = "GiocoDati.mp4";
    d.immagineGioco = "Immagini/Esercizio/Giochi/Cards";
    d.nomeGioco = "Prova dati";
    d.righe.push_back(righe_schermata::Suggerimenti("Aiuti: meno distrattori."));
    d.righe.push_back(righe_schermata::NumeroDiEsercizi("10"));
    d.consegna = {{"prompt", "dropDownSuggerimento", L::Indice},
                  {"quantità", "valoreNumeroDiEsercizi", L::Testo}};
    d.ripristino = {"prompt"};
    if (seconda)
        return SecondaSchermata(std::move(d));
    d.righe.push_back(
        righe_schermata::Scelta("Ordine di scuola", "dropDownOrdinamento", {"Primaria", "Secondaria"}));
    RigaSchermata classe = righe_schermata::Scelta("Classe", "dropDownClasse", {"I", "II", "III", "IV", "V"});
    // Names the control whose change makes this row ask riempi for its options again. Without it
    // the classes would stay at five after the level is changed to Secondaria.
    classe.dopo = {"dropDownOrdinamento"};
    // Captures nothing and reads the level through the manager it receives, so one static
    // description can serve a manager created later. Level 0 gives five classes, the other level
    // three; the row starts with five because the level starts at 0.
    classe.riempi = [](GestoreSchermataParametri& g) {
        return ui::IndiceScelta(g.Controllo("dropDownOrdinamento")) == 0
                   ? std::vector<std::string>{"I", "II", "III", "IV", "V"}
                   : std::vector<std::string>{"I", "II", "III"};
    };
    d.righe.push_back(std::move(classe));
    RigaSchermata categoria;
    // A field keeps two values on one object: its object name is the chosen category's index and
    // its text the category's name. That is why "categoria" and "nomeCategoria" below read the
    // same control, one with L::Nome and the other with L::Etichetta.
    categoria.tipo = Tipo::Campo;
    categoria.etichetta = "Categoria";
    categoria.nome = "buttonCategoria";
    categoria.valore = "Colori";
    categoria.popup = "popupCategoria";
    d.righe.push_back(std::move(categoria));
    // This is the order of the keys in the written text, checked by ControllaConsegna. It differs
    // from the restore order: here the class comes after the category. "gioco" reads no control
    // and carries a fixed value.
    d.consegna.insert(d.consegna.end(), {{"ordinamento", "dropDownOrdinamento", L::Indice},
                                         {"categoria", "buttonCategoria", L::Nome},
                                         {"nomeCategoria", "buttonCategoria", L::Etichetta},
                                         {"classe", "dropDownClasse", L::Indice},
                                         {"gioco", "", L::Fisso, "GiocoDati"}});
    // The order matters twice. The level goes before the class, since its change refills the
    // classes; the class goes before the category, since a change of class sets the category back
    // to "0" "Colori" and would wipe a value restored earlier. "gioco" is absent because a fixed
    // value has no control to restore.
    d.ripristino.insert(d.ripristino.end(),
                        {"ordinamento", "classe", "categoria", "nomeCategoria", "quantità"});
    return d;
}

// The description comes in by value and is returned extended, so the caller moves its common part
// in and nothing is shared between the two screens.
DescrizioneSchermata SecondaSchermata(DescrizioneSchermata d) {
    RigaSchermata intervallo;
    intervallo.tipo = Tipo::Intervallo;
    intervallo.etichetta = "Numeri";
    // One row with two ends: the row goes by the name of its lower end, and both keys "da" and "a"
    // read "valoreDa", with L::Da and L::A choosing the end. The upper end has its own text
    // object, "valoreA".
    intervallo.nome = "valoreDa";
    intervallo.nomeA = "valoreA";
    intervallo.nomeGruppoDa = "gruppoDa";
    intervallo.nomeGruppoA = "gruppoA";
    // With bounds 1 to 9 and a start of 2 to 3, one tap on minus takes the lower end to its bound.
    intervallo.limiti = {1, 9};
    intervallo.da = 2;
    intervallo.a = 3;
    d.righe.push_back(std::move(intervallo));
    RigaSchermata velocità;
    velocità.tipo = Tipo::Decimale;
    velocità.etichetta = "Velocità";
    velocità.nome = "valoreVelocità";
    velocità.nomeGruppo = "velocità";
    // The grid is 0.5, 1.0, 1.5, 2.0. The bounds and the step are numbers, while the starting
    // value is text in the form the player sees, with a comma.
    velocità.minimo = 0.5;
    velocità.massimo = 2;
    velocità.passoDecimale = 0.5;
    velocità.valore = "1,0";
    d.righe.push_back(std::move(velocità));
    d.consegna.insert(
        d.consegna.end(),
        {{"da", "valoreDa", L::Da}, {"a", "valoreDa", L::A}, {"velocità", "valoreVelocità", L::Testo}});
    d.ripristino.insert(d.ripristino.end(), {"quantità", "da", "a", "velocità"});
    return d;
}

// The screen's own rule, in its hooks: a change of class resets the category to "0" "Colori" and shows the
// class's group of the popup; a tap on a group's item chooses it.
class GestoreProvaDati : public GestoreSchermataParametri {
  public:
    // The flag has to match the one given to Schermata when the scene is built; otherwise the
    // manager would look for controls the scene does not have.
    explicit GestoreProvaDati(bool seconda) : seconda_(seconda) {}
    // Static so that a test can leave a result before the screen exists, as a finished exercise
    // would; the screen empties it after showing it.
    static inline std::optional<std::string> risultati;
    // The names passed to DopoCambio, in order. Tests compare it to see which changes ran the
    // handlers, and expect it to stay empty for values set without them.
    std::vector<std::string> cambi;

  protected:
    const DescrizioneSchermata& Descrizione() const override {
        // Two separate statics, since one test opens both screens in turn: a single one would keep
        // whichever description was built first.
        static const DescrizioneSchermata prima = Schermata(false);
        static const DescrizioneSchermata seconda = Schermata(true);
        return seconda_ ? seconda : prima;
    }
    std::optional<std::string>& Risultati() override { return risultati; }
    void DopoCollegamento() override {
        Object* popup = Trova("popupCategoria");
        // The second screen has no category popup, so the loop condition tests the pointer before
        // asking for its children. Here the children exist already, because the scene builder
        // creates the manager last.
        for (std::size_t i = 0; popup && i < popup->child_count(); ++i)
            ui::SuTocco(popup->child(i), "voce", [this, v = popup->child(i)] {
                // The tapped item supplies both halves of the field: item "7" gives the object
                // name "7" and the text "Frutta". Closing runs as a sequence and takes some
                // frames, so tests advance the time before checking that the popup is gone.
                ImpostaCampo("buttonCategoria", v->name(), ui::LeggiTesto(v->find_child("Text")));
                start_sequence(WaitChiudi());
            });
    }

  private:
    bool seconda_;
    void DopoCambio(std::string_view nome) override {
        // Logged before the rule below runs, so the list follows the order in which the changes
        // arrived.
        cambi.emplace_back(nome);
        if (nome == "dropDownClasse")
            ImpostaCampo("buttonCategoria", "0", "Colori");
    }
};

void Registra(SceneRegistry& r) {
    r.add("SchermataDati2", [](Engine& e, Object& root) {
        // The same flag goes to the builder and to the manager, keeping the objects and the
        // description in step.
        CostruisciSchermata(e, root, Schermata(true));
        e.create_object("GestoreProvaDati", &root)->add<GestoreProvaDati>(true);
    });
    r.add("SchermataDati", [](Engine& e, Object& root) {
        CostruisciSchermata(e, root, Schermata(false));
        Object* canvas = root.find_child("Canvas");
        // Built under the Canvas with the name the category row gives as its popup; the field
        // opens it and DopoCollegamento finds it by that name.
        Object* popup = esercizio_layout::CostruisciPopUp(*canvas, "popupCategoria");
        popup->set_name("popupCategoria");
        // The button's name is the category index that gets handed over and its text the category
        // name. "3" is placed 200 to the left and "7" 200 to the right, so the two 300-wide
        // buttons do not overlap and a tap hits one of them.
        for (const char* nome : {"3", "7"})
            make_button(*popup, nome,
                        RectTransform::at({0.5f, 0.5f}, {nome[0] == '3' ? -200.f : 200.f, 0}, {300, 100}),
                        nome[0] == '3' ? "Animali" : "Frutta");
        // Created after the canvas and the popup, which the manager needs to find when it connects
        // its handlers.
        e.create_object("GestoreProvaDati", &root)->add<GestoreProvaDati>(false);
    });
}

class SchermataDati : public ::testing::Test {
  protected:
    // The result is static and would otherwise pass from one test to the next, opening the results
    // popup on a screen that expects none.
    void SetUp() override { GestoreProvaDati::risultati.reset(); }
    ShellHarness& Apri(const std::vector<ChiaveParametro>* consegna = nullptr,
                       const char* scena = "SchermataDati") {
        ShellOptions o;
        o.scene_sostitutive = {"GiocoDati", "DisciplineScolastiche"};
        o.setup = [](Engine& e) { Registra(e.scenes()); };
        h_.reset();
        h_ = std::make_unique<ShellHarness>(std::move(o));
        // Placed before the scene opens, so the screen finds it at its start; a null pointer means
        // a first opening with the described values.
        if (consegna)
            JsonParametri::Crea(h_->engine(), *consegna);
        h_->open(scena);
        h_->frames(2);
        return *h_;
    }
    // Found anew at each call, because Apri replaces the harness and with it the manager.
    GestoreProvaDati* G() { return h_->find("GestoreProvaDati")->get<GestoreProvaDati>(); }
    std::vector<std::string> Opzioni(const char* nome) { return ui::Scelta(h_->find(nome))->options(); }
    std::unique_ptr<ShellHarness> h_;
};

// The hand-over's text has every key, in the screen's order, with these values.
void ControllaConsegna(ShellHarness& h, const std::vector<ChiaveParametro>& attese) {
    // ASSERT leaves just this helper, not the calling test, so the calls stand at the end of their
    // tests, where nothing depends on it having passed.
    Object* o = JsonParametri::Trova(h.engine());
    ASSERT_NE(o, nullptr);
    const std::string testo = o->get<Text>()->text;
    auto letti = JsonParametri::Leggi(h.engine());
    ASSERT_TRUE(letti) << letti.error();
    std::size_t prima = 0;
    for (const ChiaveParametro& k : attese) {
        EXPECT_EQ(letti.value().Testo(k.first).value(), k.second) << k.first;
        // Order is checked on the raw text, since looking a key up in the parsed values says
        // nothing of its place. The quotes are part of the search: "a" with its quotes is not
        // found inside "da".
        const std::size_t at = testo.find("\"" + k.first + "\"");
        ASSERT_NE(at, std::string::npos) << k.first;
        EXPECT_GE(at, prima) << k.first << " out of order in " << testo;
        prima = at;
    }
    // The loop finds missing or misplaced keys; the equal count finds extra ones.
    EXPECT_EQ(json_parse(testo).value().size(), attese.size()) << testo;
}

TEST_F(SchermataDati, TheStartHandsOverEveryKeyInTheScreensOrderAfterTheRefreshRules) {
    ShellHarness& h = Apri();
    // Index 1 is Secondaria. The level is chosen before the class and the class before the
    // category, because each of these changes can undo the choice after it.
    h.app().choose("dropDownOrdinamento", 1);
    EXPECT_EQ(Opzioni("dropDownClasse"), (std::vector<std::string>{"I", "II", "III"}))
        << "the level's refill";
    h.app().choose("dropDownClasse", 2);
    // The class change reset the category (the screen's hook): its object now carries the index "0".
    ASSERT_EQ(G()->Controllo("buttonCategoria")->name(), "0");
    // The reset renamed the field's object to "0", so its path is asked of the manager, which
    // still knows it as "buttonCategoria".
    h.tap(G()->Controllo("buttonCategoria")->path());
    h.advance(0.1);
    ASSERT_TRUE(h.visible("popupCategoria"));
    h.tap("popupCategoria/7");
    h.advance(0.3);
    EXPECT_FALSE(h.visible("popupCategoria"));
    // Takes the count from 10 to 9, the value expected in the hand-over.
    h.tap("numeroDiEsercizi/Meno");
    h.app().choose("dropDownSuggerimento", 1);
    h.tap("iniziaButton");
    ASSERT_TRUE(h.wait_for_scene("GiocoDati"));
    ControllaConsegna(h, {{"prompt", "1"},
                          {"quantità", "9"},
                          {"ordinamento", "1"},
                          {"categoria", "7"},
                          {"nomeCategoria", "Frutta"},
                          {"classe", "2"},
                          {"gioco", "GiocoDati"}});
}

TEST_F(SchermataDati, RangeAndDecimalCounterStepAndHandOver) {
    ShellHarness& h = Apri(nullptr, "SchermataDati2");
    // The upper end goes from 3 to 4 and the lower one from 2 to 1, which is its bound.
    h.tap("gruppoA/PiùA");
    h.tap("gruppoDa/MenoDa");
    EXPECT_FALSE(ui::ÈInteragibile(h.find("gruppoDa/MenoDa"))) << "the range's lower end at its bound";
    // Two steps of 0.5 take 1,0 through 1,5 to 2,0, the maximum, so plus switches off.
    h.tap("velocità/Più");
    h.tap("velocità/Più");
    EXPECT_FALSE(ui::ÈInteragibile(h.find("velocità/Più")));
    // Both ends of the range report under the row's name, "valoreDa": the first entry comes from
    // the tap on the upper end.
    EXPECT_EQ(G()->cambi,
              (std::vector<std::string>{"valoreDa", "valoreDa", "valoreVelocità", "valoreVelocità"}));
    h.tap("iniziaButton");
    ASSERT_TRUE(h.wait_for_scene("GiocoDati"));
    ControllaConsegna(h, {{"prompt", "0"}, {"quantità", "10"}, {"da", "1"}, {"a", "4"}, {"velocità", "2,0"}});
}

// The keys arrive in the hand-over's order, with the category ahead of the class. Restoring in
// that order would leave the category at "0" "Colori", so the values checked below depend on the
// screen's own restore list.
TEST_F(SchermataDati, TheReturnRestoresInItsOrderWithTheRefreshRulesRunning) {
    const std::vector<ChiaveParametro> consegna = {
        {"prompt", "1"},       {"quantità", "1"},           {"ordinamento", "1"},
        {"categoria", "7"},    {"nomeCategoria", "Frutta"}, {"classe", "2"},
        {"gioco", "GiocoDati"}};
    // Set before opening: the screen takes the result at its start, shows it in the popup and
    // clears it, so a later opening does not show it again.
    GestoreProvaDati::risultati = "Esercizi corretti: 1/1";
    ShellHarness& h = Apri(&consegna);
    // The level came first and refilled the classes, so class "2" exists among three; the class's change
    // reset the category, which the later keys then restored.
    EXPECT_EQ(Opzioni("dropDownClasse"), (std::vector<std::string>{"I", "II", "III"}));
    // Index 2 is the last of the three classes left by the refill.
    EXPECT_EQ(ui::IndiceScelta(h.find("dropDownClasse")), 2);
    EXPECT_EQ(G()->Controllo("buttonCategoria")->name(), "7");
    EXPECT_EQ(ui::LeggiTesto(G()->Controllo("buttonCategoria")->find_child("Text")), "Frutta");
    EXPECT_EQ(ui::IndiceScelta(h.find("dropDownSuggerimento")), 1);
    EXPECT_EQ(ui::TestoCampo(h.find("valoreNumeroDiEsercizi")), "1");
    EXPECT_FALSE(ui::ÈInteragibile(h.find("numeroDiEsercizi/Meno"))) << "a count of 1 has minus off";
    EXPECT_FALSE(JsonParametri::Trova(h.engine())) << "the copy is destroyed";
    h.advance(0.1);
    EXPECT_TRUE(h.visible("PopUp"));
    EXPECT_EQ(h.text("PopUp/Intestazione/Titolo"), "Risultati");
    EXPECT_FALSE(GestoreProvaDati::risultati);

    const std::vector<ChiaveParametro> seconda = {
        {"prompt", "0"}, {"quantità", "5"}, {"da", "4"}, {"a", "9"}, {"velocità", "2,0"}};
    // Apri destroys the first harness, so h above no longer refers to anything and the rest of the
    // test goes through h_.
    Apri(&seconda, "SchermataDati2");
    // The range comes back as a pair: 9 is the upper bound, so plus on that end is off, and 4 has
    // to be accepted as the lower end.
    EXPECT_EQ(G()->Catena("valoreDa")->Valori(), (std::vector<int>{4, 9}));
    EXPECT_EQ(h_->text("valoreA"), "9");
    EXPECT_FALSE(ui::ÈInteragibile(h_->find("gruppoA/PiùA"))) << "the range at its upper bound";
    // Restored as text with its comma. It equals the maximum, so the buttons' states must be
    // worked out again from the restored value: plus off, minus on.
    EXPECT_EQ(ui::TestoCampo(h_->find("valoreVelocità")), "2,0");
    EXPECT_FALSE(ui::ÈInteragibile(h_->find("velocità/Più")));
    EXPECT_TRUE(ui::ÈInteragibile(h_->find("velocità/Meno")));
}

TEST_F(SchermataDati, ValuesSetWithoutHandlersRunNoRuleAndTheBackButtonOpensTheScreensMenu) {
    ShellHarness& h = Apri();
    // Emptied first, so that anything logged while the screen opened does not count against the
    // silent changes below.
    G()->cambi.clear();
    // Dropdown values are passed as the index written as text, counters as the text itself.
    G()->ImpostaSenzaAvvisi("dropDownOrdinamento", "1");
    G()->ImpostaSenzaAvvisi("valoreNumeroDiEsercizi", "4");
    EXPECT_EQ(ui::IndiceScelta(h.find("dropDownOrdinamento")), 1);
    // With the level at Secondaria the refill would have left three classes; five show that the
    // row's rule did not run.
    EXPECT_EQ(Opzioni("dropDownClasse").size(), 5u) << "no refill without the handler";
    EXPECT_EQ(ui::TestoCampo(h.find("valoreNumeroDiEsercizi")), "4");
    EXPECT_TRUE(G()->cambi.empty());
    // The information text of the hints row, then the back button.
    h.tap("infoSuggerimentiButton");
    h.advance(0.1);
    EXPECT_EQ(h.text("PopUp/Messaggio"), "Aiuti: meno distrattori.");
    h.tap("PopUp/Intestazione/Chiudi");
    h.advance(0.3);
    h.tap("indietroButton");
    ASSERT_TRUE(h.wait_for_scene("DisciplineScolastiche"));

    // A second opening on the other screen; the first harness is gone by now, so h must not be
    // used after this.
    ShellHarness& h2 = Apri(nullptr, "SchermataDati2");
    // The upper end can be set by its own name. The value must reach both the text on the screen
    // and the range kept under "valoreDa", where index 1 is the upper end; were they to differ,
    // the next step would start from an old number.
    G()->ImpostaSenzaAvvisi("valoreA", "6");
    EXPECT_EQ(G()->Catena("valoreDa")->Valore(1), 6);
    EXPECT_EQ(h2.text("valoreA"), "6");
    EXPECT_TRUE(G()->cambi.empty());
}

TEST_F(SchermataDati, ThePreviewCardShowsTheScreensOwnPictureInProportionAndItsName) {
    ShellHarness& h = Apri();
    // The pointer belongs to the scene's object and is checked with ASSERT, since the lines below
    // read through it.
    const Image* immagine = h.find("immagineGioco")->get<Image>();
    ASSERT_NE(immagine, nullptr);
    EXPECT_EQ(immagine->sprite, "Immagini/Esercizio/Giochi/Cards");
    EXPECT_TRUE(immagine->preserve_aspect) << "an exercise's own picture is not stretched to the card";
    EXPECT_EQ(h.text("nomeGioco"), "Prova dati");
}

// The source decides the rule. Più and Meno go to the neighbouring point of the grid, so 1,2
// becomes 1,5 or 1,0 and not 1,7 or 0,7. A typed value is held within the bounds and rounded to
// the decimals but not moved to the grid: 7 becomes 2,0 and 1,26 becomes 1,3. Empty or unreadable
// text gives the minimum.
TEST(PassoDecimale, StepsOnTheGridWithinTheBoundsAndWritesAComma) {
    RigaSchermata r;
    r.minimo = 0.5;
    r.massimo = 2;
    r.passoDecimale = 0.5;
    r.decimali = 1;
    using S = contatore::Sorgente;
    struct Caso {
        S sorgente;
        const char* testo;
        const char* atteso;
        // The expected states of the two buttons after the step: plus is off at the maximum and
        // minus is off at the minimum.
        bool più, meno;
    };
    // "1.2" with a point is read like "1,2", while the result is written with a comma. A step at a
    // bound leaves the text as it was: 2,0 stays 2,0 on plus, 0,5 stays 0,5 on minus.
    const Caso casi[] = {
        {S::Più, "1,0", "1,5", true, true},    {S::Più, "1,5", "2,0", false, true},
        {S::Più, "2,0", "2,0", false, true},   {S::Meno, "1,0", "0,5", true, false},
        {S::Meno, "0,5", "0,5", true, false},  {S::Più, "1.2", "1,5", true, true},
        {S::Meno, "1,2", "1,0", true, true},   {S::Campo, "7", "2,0", false, true},
        {S::Campo, "", "0,5", true, false},    {S::Campo, "abc", "0,5", true, false},
        {S::Campo, "1,26", "1,3", true, true},
    };
    for (const Caso& c : casi) {
        EsitoDecimale e = PassoDecimale(r, c.sorgente, c.testo);
        EXPECT_EQ(e.testo, c.atteso) << c.testo;
        EXPECT_EQ(e.più, c.più) << c.testo;
        EXPECT_EQ(e.meno, c.meno) << c.testo;
    }
    // The number of decimals is fixed, so 0.5 with two of them is padded to "0,50".
    EXPECT_EQ(TestoDecimale(0.5, 2), "0,50");
}

} // namespace
} // namespace nubio::testing
