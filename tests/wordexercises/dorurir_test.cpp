// The writing exercise's run headless: the train and its slots, the keyboard by lettering, the focus keys,
// the produced word, the onset and reaction times, the done key once per item, the dictation, the items a
// saved list cannot lay on the train, the return to the set-up panel and the posting with its exact bodies
// (built and saved lists), retry and give-up, the hidden exit, a second run, the settings' video.
#include "dorurir_fixture.h"

#include "engine/ui/graphic.h"
#include "shell/esercizio/anteprima_video.h"
#include "shell/esercizio/invio_risultati.h"
#include "shell/esercizio/risultati.h"
#include "shell/platform/json.h"
#include "shell/widgets/scurisci.h"

namespace nubio::testing {
namespace {

// Each test opens the screen, starts a run from a saved or built list, then repeats one cycle:
// Pronto() waits until the item accepts keys, Scrivi() or Premi() types, and Fine() presses the
// done key and lets the clips play. Keys pressed outside that window are ignored, so a test that
// skips Pronto() would lose its letters. Time is fake and moves only through the harness, which is
// why the delays passed to the helpers decide what a check sees. The helpers below read the state
// of the slots and the done key from the scene, not from the manager's fields.
class Dorurir : public DorurirTest {
  protected:
    // The base set-up comes first, then the tables. The screen is not opened here, because the
    // tests differ in how the posts are answered and in what they change before a run starts.
    void SetUp() override {
        DorurirTest::SetUp();
        Tabelle();
    }
    // True only if the given slot's focus mark is on and those of all the other slots are off, so
    // a mark left behind on an earlier slot fails the check as well.
    bool FocusSu(int slot) {
        for (int s = 0; s < scrittura::kSlot; ++s)
            if (Attivo("Vagoni/" + std::to_string(s) + "/Focus") != (s == slot))
                return false;
        return true;
    }
    // A done key without an Animation component counts as not animated, so EXPECT_FALSE on this
    // would also pass if the component were gone. The test that uses it therefore expects true as
    // well, once the word is full.
    bool FineAnimata() {
        auto* a = Trova(Tasto("Fine"))->get<Animation>();
        return a && a->is_playing();
    }
    // Gives the names of the visible slots in rising order, so one comparison checks both how many
    // there are and where they sit.
    std::vector<std::string> SlotMostrati() {
        std::vector<std::string> v;
        for (int s = 0; s < scrittura::kSlot; ++s)
            if (Attivo("Vagoni/" + std::to_string(s)))
                v.push_back(std::to_string(s));
        return v;
    }
    // The last item's done key and the posting, up to the results popup.
    void FinoAiRisultati() {
        // Fine() already steps 2.5 seconds. The extra half second leaves time for the record post
        // and the detail post that follows it.
        Fine();
        h_->advance(0.5);
    }
};

TEST_F(Dorurir, TheItemTakesTheTrainsLastSlotsAndTheDoneKeyWigglesWhenTheyAreFull) {
    ApriDorurir();
    AvviaSalvata("1");
    EXPECT_FALSE(Attivo("Tastiera")) << "the keyboard comes after the train";
    Pronto();
    ASSERT_EQ(ItemCorrente(), "casa");
    EXPECT_FLOAT_EQ(Trova("Treno")->rect().anchored_position.x, -23);
    // Items are aligned to the right end of the ten slots: "casa" has four letters, so it starts
    // at 10 - 4 = 6 and fills 6 to 9. "automobile" has ten and starts at slot 0.
    EXPECT_EQ(SlotMostrati(), (std::vector<std::string>{"6", "7", "8", "9"}));
    EXPECT_TRUE(FocusSu(6));
    EXPECT_TRUE(Attivo("Tastiera"));
    EXPECT_TRUE(Attivo("Topbar/ParolaModello"));
    EXPECT_FALSE(Attivo("Topbar/Dettato"));
    EXPECT_EQ(Testo("Topbar/ParolaModello"), "casa");
    Scrivi("cas");
    EXPECT_TRUE(FocusSu(9));
    EXPECT_FALSE(FineAnimata());
    Scrivi("a");
    EXPECT_TRUE(FocusSu(9)) << "the last letter leaves the focus on slot 9";
    EXPECT_TRUE(FineAnimata());
    // TestiSlot() has an entry for all ten slots, so the six that "casa" does not use appear as
    // empty strings.
    EXPECT_EQ(D()->TestiSlot(), (std::vector<std::string>{"", "", "", "", "", "", "c", "a", "s", "a"}));

    Fine();
    Pronto();
    ASSERT_EQ(ItemCorrente(), "automobile");
    EXPECT_FLOAT_EQ(Trova("Treno")->rect().anchored_position.x, -20);
    EXPECT_EQ(SlotMostrati().size(), 10u);
    EXPECT_EQ(D()->TestiSlot(), std::vector<std::string>(10)) << "the slots start empty for every item";
    EXPECT_TRUE(FocusSu(0));
}

TEST_F(Dorurir, KeysFollowTheLetteringAndCapitalsAreWrittenRight) {
    // One row per lettering: the value chosen in the settings, the labels expected on two letter
    // keys, and the model word as it is displayed.
    struct Caso {
        int grafia;
        const char* a;
        const char* à;
        const char* modello;
    };
    for (const Caso& c : {Caso{0, "a", "à", "casa"}, Caso{1, "A", "À", "CASA"}}) {
        ApriDorurir();
        AvviaSalvata("1", 0, c.grafia);
        Pronto();
        EXPECT_EQ(tastiera::Etichetta(tastiera::TastoIn(D()->Tastiera, 0, 0)), c.a);
        EXPECT_EQ(tastiera::Etichetta(tastiera::TastoIn(D()->Tastiera, 2, 1)), c.à);
        EXPECT_EQ(tastiera::Etichetta(tastiera::Tasto(D()->Tastiera, "<")), "◀")
            << "special keys keep theirs";
        EXPECT_EQ(tastiera::TastoIn(D()->Tastiera, 2, 9)->name(), "Fine") << "the done key is row 3's tenth";
        EXPECT_EQ(Testo("Topbar/ParolaModello"), c.modello);
        // The keys are found by their small-letter names in both letterings, so the same call
        // writes "casa" or "CASA". The list item stays "casa", and the count of one correct answer
        // shows that capitals are not marked wrong.
        Scrivi("casa");
        Fine();
        EXPECT_EQ(D()->listaParolaProdotta, std::vector<std::string>{c.modello}) << "stored as written";
        EXPECT_EQ(D()->corretti, 1) << c.grafia;
    }
}

TEST_F(Dorurir, FocusKeysMoveWithinTheItemAndAnEmptySlotIsSkipped) {
    ApriDorurir();
    AvviaSalvata("1");
    Pronto();
    Premi("<");
    EXPECT_TRUE(FocusSu(6)) << "not before the item's first slot";
    // After "ca" in slots 6 and 7 the focus is on 8. Moving right leaves slot 8 empty, and the "a"
    // typed below goes into slot 9.
    Scrivi("ca");
    Premi(">");
    EXPECT_TRUE(FocusSu(9));
    Premi(">");
    EXPECT_TRUE(FocusSu(9)) << "not past slot 9";
    Scrivi("a");
    // Back to the second letter and over it: a letter can be written again.
    Premi("<");
    // The two presses go from 9 to 8 and from 8 to 7: moving the focus stops on the empty slot
    // too. Only the produced word leaves it out, so c, o, nothing, a is read as "coa".
    Premi("<");
    EXPECT_TRUE(FocusSu(7));
    Scrivi("o");
    EXPECT_EQ(D()->TestiSlot()[7], "o");
    Fine();
    EXPECT_EQ(D()->listaParolaProdotta, std::vector<std::string>{"coa"});
    // There is one entry per item of the run, not per letter. The list has three words, and the
    // two not reached yet already stand at false, so errati below is what shows that this item was
    // judged.
    EXPECT_EQ(D()->accuratezzaBody, (std::vector<bool>{false, false, false}));
    EXPECT_EQ(D()->errati, 1);
}

TEST_F(Dorurir, OnsetRunsToTheFirstLetterAndTheReactionTimeToTheDoneKey) {
    ApriDorurir();
    AvviaSalvata("1");
    Pronto();
    // Focus keys do not stop the onset; the first letter does.
    h_->advance(0.5);
    // The half second before this key and the half second after it add up to the 1000 ms expected
    // as onset. Had the focus key stopped the clock, the value would be near 500.
    Premi(">", 0.5);
    Premi("c", 1.0);
    Premi("a", 0);
    ASSERT_EQ(D()->listaOnset.size(), 1u);
    EXPECT_GE(D()->listaOnset[0], 1000);
    EXPECT_LE(D()->listaOnset[0], 1150);
    Fine();
    ASSERT_EQ(D()->listaTreazione.size(), 1u);
    // The reaction time starts with the item, not with the first letter: 1.0 s to the "c" plus 1.0
    // s to the done key gives 2000 ms. The upper bounds leave some slack for the taps themselves.
    EXPECT_GE(D()->listaTreazione[0], 2000);
    EXPECT_LE(D()->listaTreazione[0], 2200);

    // The done key with nothing typed: both times at once, an empty word, wrong.
    Pronto();
    h_->advance(0.7);
    Fine();
    ASSERT_EQ(D()->listaOnset.size(), 2u);
    // With no first letter, the done key closes the onset too. Both lists thus keep one entry per
    // item, and their indices stay in step with the items.
    EXPECT_EQ(D()->listaOnset[1], D()->listaTreazione[1]);
    EXPECT_EQ(D()->listaParolaProdotta[1], "");
    EXPECT_FALSE(D()->accuratezzaBody[1]);
}

TEST_F(Dorurir, TheDoneKeyCountsOncePerItemAndKeysBetweenItemsAreIgnored) {
    ApriDorurir();
    AvviaSalvata("1");
    // While the train comes in the keyboard is away; while it slides in, its keys belong to no item.
    h_->advance(1.6);
    // These two checks pin down the moment under test: the keyboard is already visible, but the
    // item does not accept keys yet. If the timing of the clips changes, they fail here and not in
    // the checks further down.
    ASSERT_TRUE(Attivo("Tastiera"));
    ASSERT_FALSE(D()->ElementoPronto());
    Premi("c", 0);
    Pronto();
    EXPECT_EQ(D()->TestiSlot(), std::vector<std::string>(10));
    EXPECT_TRUE(D()->listaOnset.empty());
    Scrivi("casa");
    // A second press while the keyboard slides away, and a letter after it.
    Premi("Fine", 0.2);
    Premi("Fine", 0.1);
    Premi("b", 0);
    EXPECT_EQ(D()->listaTreazione.size(), 1u);
    EXPECT_EQ(D()->listaParolaProdotta.size(), 1u);
    EXPECT_EQ(D()->corretti + D()->errati, 1);
    // The focus stays on slot 9 after the last letter, so a late "b" that got through would have
    // replaced this "a".
    EXPECT_EQ(D()->TestiSlot()[9], "a");
    Pronto();
    // An index of 2 would mean that the second press had moved the run on once more.
    EXPECT_EQ(D()->indiceParolaMostrata, 1);
}

TEST_F(Dorurir, DictationSpeaksTheItemOnceItIsReadyAndAgainOnRequest) {
    ApriDorurir();
    AvviaSalvata("1", 1);
    h_->advance(1.5);
    EXPECT_TRUE(h_->spoken().empty()) << "not before the keyboard is in";
    Pronto();
    EXPECT_EQ(h_->spoken(), std::vector<std::string>{"casa"});
    EXPECT_FALSE(Attivo("Topbar/ParolaModello"));
    EXPECT_TRUE(Attivo("Topbar/Dettato"));
    Tocca("Topbar/Dettato", 0.1);
    EXPECT_EQ(h_->spoken(), (std::vector<std::string>{"casa", "casa"}));
    EXPECT_TRUE(D()->onsetattivo) << "listening again is not the first letter";
    EXPECT_FALSE(Attivo("rigaDimensione")) << "the size row is for copying only";
}

TEST_F(Dorurir, TheTaskPicksItsTutorialVideoAndTheSizeRow) {
    ApriDorurir();
    Tocca("creaNuovaLista", 0.2);
    Tocca("ButtonAvanti", 0.2);
    // The component is fetched once and read again after the task changes, so the same preview has
    // to switch its source.
    auto* video = Trova("video")->get<AnteprimaVideo>();
    EXPECT_EQ(video->Sorgente(), "Dorurir0.mp4");
    EXPECT_TRUE(Attivo("rigaDimensione"));
    Scegli("DropdownCompito", 1);
    EXPECT_EQ(video->Sorgente(), "Dorurir1.mp4");
    EXPECT_FALSE(Attivo("rigaDimensione"));
}

TEST_F(Dorurir, ASavedListsItemsTooLongForTheTrainAreLeftOutAndCounted) {
    ApriDorurir();
    AvviaSalvata("4");
    Pronto();
    // The train has ten slots. "abbracciatissimo" has 16 letters and "temperamatite" 13, so two of
    // the four words remain, and both the score and the posted quantity count only those two.
    EXPECT_EQ(D()->listaDaMostrare, (std::vector<std::string>{"casa", "sole"}));
    Scrivi("casa");
    Fine();
    Pronto();
    FinoAiRisultati();
    ASSERT_TRUE(Attivo("PopUp"));
    const std::string testo = Testo("PopUp/Messaggio");
    EXPECT_NE(testo.find("Parole corrette: 1/2"), std::string::npos) << testo;
    EXPECT_NE(testo.find("2 parole della lista non sono state proposte"), std::string::npos) << testo;
    ASSERT_EQ(Corpi("/esercizio").size(), 1u);
    EXPECT_NE(Corpi("/esercizio")[0].find(R"("quantita":"2")"), std::string::npos);
}

TEST_F(Dorurir, ABuiltListReturnsToTheFiltersOnceAndPostsItsFilters) {
    ApriDorurir();
    AvviaCostruita();
    const std::vector<std::string> elementi = D()->listaDaMostrare;
    ASSERT_EQ(elementi.size(), 10u);
    for (std::size_t i = 0; i < elementi.size(); ++i) {
        Pronto();
        // Only the first item is written. The other nine are closed empty, which gives the detail
        // rows below one "True" followed by a "False".
        if (i == 0)
            Scrivi(elementi[0]);
        if (i + 1 < elementi.size())
            Fine();
    }
    // The last done key is pressed without Fine() so that the screen can be looked at after 2
    // seconds, when the filters are back and dimmed, before the time for the posts has passed.
    Premi("Fine", 0);
    h_->advance(2);
    EXPECT_TRUE(Attivo("ScenaFiltri"));
    EXPECT_FALSE(Attivo("ScenaGioco"));
    EXPECT_TRUE(Trova("ScurisciSfondo")->get<Scurisci>()->attiva) << "dimmed for the results";
    h_->advance(0.5);

    const std::vector<std::string> record = Corpi("/rua/edu/dorurir/esercizio");
    ASSERT_EQ(record.size(), 1u);
    // The body is compared as text, so the order of the fields and the numbers sent as strings are
    // part of what is checked.
    EXPECT_EQ(record[0],
              R"({"userId":"17","quantita":"10","contenuto":"Parole","classeGrammaticale":"Tutte",)"
              R"("sillabaAccentata":"Tutte","inizialeParola":"","minSillabe":"1","maxSillabe":"3",)"
              R"("grafia":"Stampato minuscolo","compito":"Copia"})");
    // The 55 in the route is the id from the answer to the record post, so the details can only be
    // sent after that answer has arrived.
    const std::vector<std::string> dettagli = Corpi("/rua/edu/dorurir/dati/55/new");
    ASSERT_EQ(dettagli.size(), 1u);
    auto righe = json_parse(dettagli[0]);
    ASSERT_TRUE(righe);
    ASSERT_EQ(righe.value().size(), 10u);
    const Json& prima = righe.value()[0];
    std::vector<std::string> chiavi;
    for (auto it = prima.begin(); it != prima.end(); ++it)
        chiavi.push_back(it.key());
    // The keys are compared in the order in which they are read back, which is not alphabetical.
    // Moving a field in the body breaks this check.
    EXPECT_EQ(chiavi, (std::vector<std::string>{"parola", "numSillabe", "onset", "tr", "parolaProdotta",
                                                "accuratezza"}));
    EXPECT_EQ(prima["parola"], elementi[0]);
    EXPECT_EQ(prima["parolaProdotta"], elementi[0]);
    EXPECT_EQ(prima["accuratezza"], "True");
    EXPECT_EQ(righe.value()[1]["accuratezza"], "False");
    EXPECT_TRUE(Attivo("PopUp"));
    EXPECT_FALSE(Attivo("caricamento"));
    EXPECT_EQ(Testo("PopUp/Intestazione/Titolo"), "Risultati");
}

TEST_F(Dorurir, ASavedListPostsNoListFieldsAndItsOwnSyllableCountsAfterReturningToTheLists) {
    ApriDorurir();
    AvviaSalvata("3", 1, 1);
    Pronto();
    Scrivi("ca");
    Fine();
    Pronto();
    FinoAiRisultati();
    EXPECT_TRUE(Attivo("ScenaListePaziente"));
    EXPECT_EQ(D()->modalità, "") << "the saved-lists panel clears the mode; the record still knows the list";
    EXPECT_EQ(Corpi("/esercizio"),
              std::vector<std::string>{
                  R"({"userId":"17","quantita":"2","grafia":"Stampato maiuscolo","compito":"Dettato"})"});
    // The measured times vary with the frames, so they are taken from the run's own lists and the
    // rest of the body is fixed text. The item keeps its small letters while the produced word is
    // in capitals, and the pair still counts as "True".
    EXPECT_EQ(
        Corpi("/dati/55/new"),
        std::vector<std::string>{
            R"([{"parola":"ca","numSillabe":"1","onset":")" + std::to_string(D()->listaOnset[0]) +
            R"(","tr":")" + std::to_string(D()->listaTreazione[0]) +
            R"(","parolaProdotta":"CA","accuratezza":"True"},{"parola":"pa","numSillabe":"1","onset":")" +
            std::to_string(D()->listaOnset[1]) + R"(","tr":")" + std::to_string(D()->listaTreazione[1]) +
            R"(","parolaProdotta":"","accuratezza":"False"}])"});
}

TEST_F(Dorurir, ShuffledSavedPairsStayTogetherFirstWordFirst) {
    ApriDorurir();
    AvviaSalvata("2", 0, 0, 1);
    Pronto();
    const auto& v = D()->listaDaMostrare;
    // The size must be checked first: the loop reads two words at a time, and the three-iterator
    // std::is_permutation needs both ranges to have the same length, here 6 / 2 = 3 pairs.
    ASSERT_EQ(v.size(), 6u);
    const std::vector<std::pair<std::string, std::string>> coppie = {
        {"pala", "palla"}, {"caro", "carro"}, {"fato", "fatto"}};
    std::vector<std::pair<std::string, std::string>> lette;
    for (std::size_t i = 0; i < 6; i += 2)
        lette.emplace_back(v[i], v[i + 1]);
    // Any order of the pairs passes, but a pair that is split or reversed, such as "palla" before
    // "pala", does not.
    EXPECT_TRUE(std::is_permutation(lette.begin(), lette.end(), coppie.begin())) << v[0] << v[2] << v[4];
}

TEST_F(Dorurir, AFailedPostCanBeRetriedOrGivenUpAndEscapeWaitsForIt) {
    ApriConListe("Dorurir", HttpResponse::answer(200, kListeScrittura));
    // The screen is opened without ApriDorurir(), which would register successful answers. Only
    // the record route is set up, since a failed record yields no id for the details.
    h_->http().on(HttpMethod::Post, "/rua/edu/dorurir/esercizio", HttpResponse::answer(500, "no"));
    AvviaSalvata("3");
    for (int i = 0; i < 2; ++i) {
        Pronto();
        Fine();
    }
    h_->advance(0.5);
    ASSERT_TRUE(Attivo("popUpRiprova"));
    EXPECT_FALSE(Attivo("PopUp"));
    h_->press_escape();
    h_->advance(0.2);
    EXPECT_EQ(h_->scene(), "Dorurir") << "Escape does not leave while the results wait";
    EXPECT_TRUE(Attivo("popUpRiprova"));
    Tocca("popUpRiprova/Riprova", 0.3);
    EXPECT_EQ(Corpi("/esercizio").size(), 2u) << "the retry sends the record again";
    Tocca("popUpRiprova/Contenuto/Esci senza salvare", 0);
    EXPECT_FALSE(Attivo("popUpRiprova"));
    EXPECT_TRUE(Attivo("PopUp")) << "the results at once";
    // rfind with position 0 matches only at the start of the text, so the notice must come before
    // the scores.
    EXPECT_EQ(Testo("PopUp/Messaggio").rfind(risultati::kNonSalvati, 0), 0u) << Testo("PopUp/Messaggio");
    EXPECT_TRUE(Trova("ScurisciSfondo")->get<Scurisci>()->attiva);
    h_->press_escape();
    h_->advance(0.2);
    EXPECT_FALSE(Attivo("PopUp")) << "Escape closes the results";
    // Still the first attempt and the one retry: giving up and closing the results send nothing
    // more.
    EXPECT_EQ(Corpi("/esercizio").size(), 2u);
    EXPECT_TRUE(Corpi("/dati/").empty());
}

TEST_F(Dorurir, ASecondRunReportsOnlyItsOwnItems) {
    ApriDorurir();
    AvviaSalvata("3");
    for (int i = 0; i < 2; ++i) {
        Pronto();
        Scrivi(ItemCorrente());
        Fine();
    }
    h_->advance(0.5);
    ASSERT_TRUE(Attivo("PopUp"));
    Tocca("PopUp/Intestazione/Chiudi", 0.2);
    AvviaSalvata("1");
    Pronto();
    // The first item is left empty on purpose. Two right and one wrong differ from the first run's
    // two right, and totals carried over would show 5 entries and 4 correct.
    Fine();
    for (int i = 0; i < 2; ++i) {
        Pronto();
        Scrivi(ItemCorrente());
        Fine();
    }
    h_->advance(0.5);
    EXPECT_EQ(D()->listaOnset.size(), 3u);
    EXPECT_EQ(D()->listaTreazione.size(), 3u);
    EXPECT_EQ(D()->listaParolaProdotta.size(), 3u);
    EXPECT_EQ(D()->corretti, 2);
    EXPECT_EQ(D()->errati, 1);
    EXPECT_EQ(Corpi("/esercizio").size(), 2u) << "one record per run";
    EXPECT_NE(Testo("PopUp/Messaggio").find("Parole corrette: 2/3"), std::string::npos);
}

TEST_F(Dorurir, MeansUseWholeNumberDivision) {
    ApriDorurir();
    D()->corretti = 2;
    D()->errati = 1;
    // The onsets add up to 4501, and 4501 / 3 gives 1500. The reaction times add up to 5999, and
    // 5999 / 3 gives 1999, where rounding would give 2000.
    D()->listaOnset = {1000, 1500, 2001};
    D()->listaTreazione = {1999, 2000, 2000};
    EXPECT_EQ(D()->TestoRisultati(EsitoInvio::Salvato),
              "Parole corrette: 2/3\nOnset medio: 1500ms\nTempo di reazione medio: 1999ms");
}

TEST_F(Dorurir, WithoutAStudentNothingIsPostedAndTheResultsSaySo) {
    ApriDorurir();
    // The student is cleared after the screen has opened and before the run starts, so the run is
    // played as usual and only the sending is left out.
    GestoreInterfaccia::idStudenteSelezionato.clear();
    AvviaSalvata("3");
    for (int i = 0; i < 2; ++i) {
        Pronto();
        Fine();
    }
    h_->advance(0.3);
    EXPECT_TRUE(Corpi("/rua/edu/").empty());
    EXPECT_EQ(Testo("PopUp/Messaggio").rfind(risultati::kNessunoStudente, 0), 0u);
    EXPECT_FALSE(Attivo("caricamento"));
}

TEST_F(Dorurir, TheHiddenExitEndsTheRunWithoutPosting) {
    ApriDorurir();
    AvviaSalvata("1", 1);
    Pronto();
    Scrivi("ca");
    // A long horizontal drag across the 1920-wide screen comes first, and the tap on
    // "GestoreDorurir" then ends the run. The assert stops the test if the drag itself could not
    // be made.
    auto st = h_->driver().drag({{100, 1000}, {1000, 1000}, {1800, 1000}});
    ASSERT_TRUE(st) << st.error();
    h_->advance(0.5);
    Tocca("GestoreDorurir", 0.2);
    EXPECT_FALSE(Attivo("ScenaGioco"));
    EXPECT_FALSE(Attivo("Tastiera"));
    EXPECT_FALSE(Attivo("Topbar"));
    EXPECT_FALSE(D()->onsetattivo);
    EXPECT_FALSE(D()->treazioneattivo);
    EXPECT_TRUE(Attivo("ScenaListePaziente"));
    EXPECT_FALSE(Trova("ScurisciSfondo")->get<Scurisci>()->attiva);
    // Three more seconds give a clip or post still pending from the stopped run the chance to show
    // up before the checks that nothing was sent and no results appeared.
    h_->advance(3);
    EXPECT_TRUE(Corpi("/rua/edu/").empty());
    EXPECT_FALSE(Attivo("PopUp"));
}

TEST_F(Dorurir, TheFirstStartOnADeviceExplainsTheHiddenExitInstead) {
    ApriDorurir();
    h_->set_setting_int("istruzioni", 0);
    // The steps of AvviaSalvata() are written out because the first press of "ButtonAvanti" opens
    // the explanation here. Once that is closed, the same button starts the run.
    TocaRiga("1");
    Tocca("buttonUsaQuestaLista", 0.2);
    Tocca("ButtonAvanti", 0.2);
    EXPECT_TRUE(Attivo("popUpGesture"));
    EXPECT_FALSE(Attivo("ScenaGioco"));
    Tocca("popUpGesture/Contenuto/Chiudi", 0.2);
    Tocca("ButtonAvanti", 0);
    EXPECT_TRUE(Attivo("ScenaGioco"));
    EXPECT_FALSE(Attivo("Indietro"));
    EXPECT_FALSE(Attivo("ButtonAvanti"));
}

} // namespace
} // namespace nubio::testing
