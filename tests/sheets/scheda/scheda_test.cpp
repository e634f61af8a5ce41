// The sheet quiz headless: the pages of a sheet, the intro, next and previous with the feedback of a first
// pass, the result for the picker, the leave popup, matching lines, the zoom and rows it cannot use.
#include "schede_fixture.h"

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/ui/opacity_group.h"
#include "shell/widgets/scurisci.h"

namespace nubio::testing {
namespace {

using S = std::vector<std::string>;

// The derived class gives the suite its name; the harness, the video stand and the helpers come
// from SchedeTest. The helpers count pages and options from 0, but Vero and Falso count their
// slots from 1.
class Scheda : public SchedeTest {};

// Replaces the whole primary-school table, which is static state of the app, so a second call
// drops the rows of the first. The tests fill it before opening the sheet.
void Righe(std::vector<Quesiti::Riga> righe) {
    StatoApp::quesitiSchedeDidattichePrimaria.GetRowList() = std::move(righe);
}

// The text is reached by position, as the popup's second child, so reordering the popup's children
// breaks the tests that read a result.
std::string TestoPopup(ShellHarness& h) {
    return ui::LeggiTesto(ui::Figlio(h.find("PopUp"), 1));
}

// Five of the six rows belong to sheet "S". The three true/false rows share a page and each choice
// has its own, which makes three pages and a full result of 3 + 1 + 1 = 5.
TEST_F(Scheda, TreVeroFalsoEDueSceltePoiIlRisultatoSulSelettore) {
    Righe({Vf("S", "Roma fu fondata sul Tevere.", "V"), Vf("S", "Roma non ebbe re.", "F"),
           Vf("S", "I Romani parlavano latino.", "V"),
           RigaScheda("S", "SMTT", "Chi fondò Roma?", {"Romolo", "Annibale", "Cesare", "Nerone"}, "1"),
           RigaScheda("S", "SMTT", "Dove si trova Roma?", {"In Francia", "In Italia"}, "2"),
           Vf("Altra", "Non di questa scheda.", "V")});
    ApriScheda("S");
    ASSERT_EQ(Quiz()->NumeroPagine(), 3);
    EXPECT_EQ(h().text("titoloScenaQuesiti"), "Quesito 1/3");
    EXPECT_EQ(Q(0)->SlotMostrati(), 3);
    EXPECT_FALSE(h().visible("indietroQuesitoButton"));
    Vero(0, 1)->set_is_on(true);
    Falso(0, 2)->set_is_on(true);
    Vero(0, 3)->set_is_on(true);
    Avanti();
    EXPECT_EQ(Quiz()->numeroQuesitoAttuale, 1);
    // This counts table rows, not pages: the first page used up three, so the second page starts
    // at row 3.
    EXPECT_EQ(Quiz()->numeroDomandaAttuale, 3);
    EXPECT_TRUE(h().visible("indietroQuesitoButton"));
    EXPECT_EQ(h().text("titoloScenaQuesiti"), "Quesito 2/3");
    Opzione(1, 0)->set_is_on(true);
    Avanti();
    EXPECT_EQ(h().text("avantiQuesitoButton/Text"), "Termina");
    // Two options shown: the row's empty third answer hides options 3 and 4.
    EXPECT_FALSE(ui::Mostrato(ui::Figlio(ui::Figlio(Pagina(2), 2), 2)));
    // Index 1 is the second option, which the key "2" names.
    Opzione(2, 1)->set_is_on(true);
    Avanti();
    // Passing the last page leads back to the picker, and the short advance after it gives the
    // popup time to appear.
    ASSERT_TRUE(h().wait_for_scene("SchedeDidattiche"));
    h().advance(0.2);
    EXPECT_TRUE(h().visible("PopUp"));
    EXPECT_EQ(TestoPopup(h()), "Hai svolto correttamente\n5 quesiti su 5.");
    // The picker empties the static list when it shows the result; otherwise the same popup would
    // come up at the next visit.
    EXPECT_TRUE(GestoreSchedeDidattiche::risultati.empty()) << "shown once";
}

TEST_F(Scheda, IlFeedbackSoloAlPrimoPassaggioEIlRitornoAllaPrimaPagina) {
    Righe({RigaScheda("S", "SMTT", "Uno?", {"a", "b", "c", "d"}, "1"),
           RigaScheda("S", "SMTT", "Due?", {"a", "b", "c", "d"}, "2")});
    ApriScheda("S");
    // The second option against key "1", so the page is wrong.
    Opzione(0, 1)->set_is_on(true);
    // A bare tap instead of Avanti(), which runs through the whole feedback and would hide the two
    // phases checked here.
    h().tap("avantiQuesitoButton");
    h().frames(1);
    // The marking's colours stay two seconds with the buttons locked, then the sound and the picture.
    EXPECT_TRUE(Quiz()->FeedbackInCorso());
    EXPECT_FALSE(h().interactable("avantiQuesitoButton"));
    EXPECT_FALSE(h().visible("FeedbackErrato"));
    // Just past the two seconds of the first phase; the same step again below passes the second
    // one.
    h().advance(2.05);
    EXPECT_TRUE(h().visible("FeedbackErrato"));
    EXPECT_FALSE(h().visible("FeedbackCorretto"));
    EXPECT_EQ(Quiz()->object()->get<AudioSource>()->clip, "Audio/Errato");
    h().advance(2.05);
    EXPECT_FALSE(Quiz()->FeedbackInCorso());
    // One AudioSource serves both sounds, so the button clip has to be put back once the feedback
    // ends, or the next tap would play the wrong one.
    EXPECT_EQ(Quiz()->object()->get<AudioSource>()->clip, "Audio/Bottone");
    EXPECT_EQ(h().text("avantiQuesitoButton/Text"), "Termina");
    // Back on a sheet of two pages: "Avanti" again and the previous button hidden.
    h().tap("indietroQuesitoButton");
    EXPECT_EQ(h().text("avantiQuesitoButton/Text"), "Avanti");
    EXPECT_FALSE(h().visible("indietroQuesitoButton"));
    // The first page holds a single row, so going back takes the row count from 1 to 0.
    EXPECT_EQ(Quiz()->numeroDomandaAttuale, 0);
    EXPECT_FALSE(Opzione(0, 0)->is_interactable()) << "answered pages stay locked";
    // Passing the page again goes on at once, without feedback.
    h().tap("avantiQuesitoButton");
    EXPECT_FALSE(Quiz()->FeedbackInCorso());
    EXPECT_EQ(Quiz()->numeroQuesitoAttuale, 1);
    EXPECT_EQ(Quiz()->numeroDomandaAttuale, 1);
    EXPECT_FALSE(h().visible("FeedbackErrato"));
}

// With one page, the first is also the last. The label changes on the step to the last page, which
// does not happen here, so it stays "Avanti".
TEST_F(Scheda, UnaPaginaSolaTieneLEtichettaEFinisceDopoIlFeedback) {
    Righe({Vf("S", "Uno.", "V"), Vf("S", "Due.", "V"), Vf("S", "Tre.", "F"), Vf("S", "Quattro.", "V")});
    ApriScheda("S");
    ASSERT_EQ(Quiz()->NumeroPagine(), 1);
    EXPECT_EQ(h().text("avantiQuesitoButton/Text"), "Avanti");
    Vero(0, 1)->set_is_on(true);
    Vero(0, 2)->set_is_on(true);
    Vero(0, 3)->set_is_on(true); // wrong: the key is F
    Vero(0, 4)->set_is_on(true);
    h().tap("avantiQuesitoButton");
    // Stops in the second phase, while the picture is up; the wait for the scene below covers the
    // rest.
    h().advance(2.05);
    // One statement wrong: the page is wrong, the three right ones still count.
    EXPECT_TRUE(h().visible("FeedbackErrato"));
    ASSERT_TRUE(h().wait_for_scene("SchedeDidattiche"));
    h().advance(0.2);
    // The keys are V, V, F, V and all four are answered true, so three count.
    EXPECT_EQ(TestoPopup(h()), "Hai svolto correttamente\n3 quesiti su 4.");
}

TEST_F(Scheda, OttoVeroFalsoInDuePagineESeiConUnaMultipla) {
    std::vector<Quesiti::Riga> righe;
    for (int i = 0; i < 8; ++i)
        righe.push_back(Vf("Otto", "Affermazione " + std::to_string(i + 1) + ".", "V"));
    for (int i = 0; i < 6; ++i)
        righe.push_back(Vf("Sei", "Affermazione " + std::to_string(i + 1) + ".", "F"));
    righe.push_back(RigaScheda("Sei", "RMTT", "Quali?", {"a", "b", "c", "d"}, "1;3"));
    Righe(righe);
    ApriScheda("Otto");
    ASSERT_EQ(Quiz()->NumeroPagine(), 2);
    // A true/false page takes six statements at most, so eight split into 6 and 2.
    EXPECT_EQ(Q(0)->SlotMostrati(), 6);
    EXPECT_EQ(Q(1)->SlotMostrati(), 2);
    // Statement 8 is the second one on page two (8 - 6 = 2) and sits under the page's child 2.
    EXPECT_EQ(ui::LeggiTesto(ui::Figlio(ui::Figlio(ui::Figlio(Pagina(1), 2), 0), 0)), "Affermazione 8.");
    // Both sheets are in the same table, so opening the other one needs no new rows: they are
    // picked by sheet name. The six statements fill a page exactly and the multiple choice gets
    // its own.
    ApriScheda("Sei");
    ASSERT_EQ(Quiz()->NumeroPagine(), 2);
    EXPECT_EQ(Q(1)->tipo, regole_quesito::Tipologia::RMTT);
    EXPECT_EQ(Pagina(1)->name(), "RMTT(Clone)");
    // Four options shown (ris5 empty), ticking hides the option's own picture.
    EXPECT_FALSE(ui::Mostrato(ui::Figlio(ui::Figlio(Pagina(1), 2), 4)));
    // Nothing has been answered on this page; going on is allowed all the same.
    h().tap("avantiQuesitoButton");
    // Long enough for both feedback phases of two seconds, so the second page is in view and can
    // be ticked.
    h().advance(4.1);
    Opzione(1, 0)->set_is_on(true);
    h().frames(1);
    // The picture is hidden through its alpha and not by switching the object off, and unticking
    // brings it back to 1.
    EXPECT_EQ(ui::Figlio(ui::Figlio(Pagina(1), 2), 0)->get<Image>()->color.a, 0.f);
    Opzione(1, 0)->set_is_on(false);
    EXPECT_EQ(ui::Figlio(ui::Figlio(Pagina(1), 2), 0)->get<Image>()->color.a, 1.f);
}

TEST_F(Scheda, LUscitaChiedeConfermaEAnnullaChiudeSubito) {
    Righe({RigaScheda("S", "SMTT", "Uno?", {"a", "b"}, "1")});
    ApriScheda("S");
    h().tap("indietroScenaButton");
    h().advance(0.1);
    ASSERT_TRUE(h().visible("PopUpAnnullaConferma"));
    EXPECT_EQ(h().text("PopUpAnnullaConferma/Testo"), "Sei sicuro di voler perdere\ntutti i tuoi progressi?");
    // The veil behind the popup must follow it in both directions; left active, it would go on
    // darkening the scene after Annulla.
    Scurisci* velo = h().find("ScurisciSfondo")->get<Scurisci>();
    EXPECT_TRUE(velo->attiva);
    h().tap("PopUpAnnullaConferma/Annulla");
    // No time is advanced after the tap, so the popup and the veil have to go at once and not at
    // the end of an animation.
    EXPECT_FALSE(h().visible("PopUpAnnullaConferma"));
    EXPECT_FALSE(velo->attiva);
    h().tap("indietroScenaButton");
    h().advance(0.1);
    h().tap("PopUpAnnullaConferma/Conferma");
    ASSERT_TRUE(h().wait_for_scene("SchedeDidattiche"));
    h().advance(0.3);
    // The picker shows a popup when it finds a result, so a hidden one here means the quiz left
    // none behind.
    EXPECT_FALSE(h().visible("PopUp")) << "leaving writes no result";
}

TEST_F(Scheda, LIntroPreparaIlVideoELaNavigazioneAspettaLaPrimaPagina) {
    Righe({RigaScheda("S", "SMTT", "Uno?", {"a", "b"}, "1")});
    // The hand-over is written by hand and the scene started with Avvia, because ApriScheda
    // returns with the first page already in view and would skip the intro.
    GestoreScheda::materia = "Storia";
    GestoreScheda::argomento = "Roma antica";
    GestoreScheda::scheda = "S";
    GestoreSchedeDidattiche::valoreAnno = "0";
    GestoreSchedeDidattiche::valoreOrdinamento = "0";
    Avvia("Scheda");
    // During the intro the button is locked and the page hidden; a tap at this point would pass a
    // page the child has not seen.
    EXPECT_FALSE(h().interactable("avantiQuesitoButton"));
    EXPECT_FALSE(ui::Mostrato(Pagina(0)));
    EXPECT_EQ(h().text("video/Fascia/Titolo/Argomento"), "Roma antica");
    // Long enough for the whole intro to end and the first page to appear.
    h().advance(3.6);
    EXPECT_TRUE(Quiz()->PaginaInVista());
    EXPECT_TRUE(ui::Mostrato(Pagina(0)));
    EXPECT_FALSE(h().visible("video"));
    EXPECT_TRUE(h().interactable("avantiQuesitoButton"));
    const std::vector<std::string>& e = video_.events();
    // True when `b` is logged after the first `a`. Other events may lie between them, so the test
    // fixes the order and not the exact list.
    auto dopo = [&](const std::string& a, const std::string& b) {
        auto i = std::find(e.begin(), e.end(), a);
        return i != e.end() && std::find(i, e.end(), b) != e.end();
    };
    // The three checks chain into one order: prepare, pause, seek to 0, play. The video is rewound
    // before it plays, so it starts from its first frame.
    EXPECT_TRUE(dopo("storia.mp4: prepare", "storia.mp4: pause"));
    EXPECT_TRUE(dopo("storia.mp4: pause", "storia.mp4: seek 0"));
    EXPECT_TRUE(dopo("storia.mp4: seek 0", "storia.mp4: play"));
    // The background is chosen by the topic of the sheet, not by its subject or name.
    EXPECT_EQ(Quiz()->Sfondo->get<Image>()->sprite,
              "Immagini/DisciplineScolastiche/Schede/Sfondi/Roma antica");
}

TEST_F(Scheda, UnVideoMancanteNonFermaLaScheda) {
    // Must come before the sheet is opened, as the intro asks for the video right away. The first
    // page has to appear even so.
    video_.set_missing("storia.mp4");
    Righe({RigaScheda("S", "SMTT", "Uno?", {"a", "b"}, "1")});
    ApriScheda("S");
    EXPECT_TRUE(Quiz()->PaginaInVista());
}

TEST_F(Scheda, UnaSchedaSenzaRigheTornaAlSelettoreSenzaRisultato) {
    Righe({RigaScheda("S", "SMTT", "Uno?", {"a", "b"}, "1")});
    // No row has this sheet name, so the quiz has no page to show; it must go back by itself
    // instead of waiting on an empty scene.
    ApriScheda("Sparita");
    ASSERT_TRUE(h().wait_for_scene("SchedeDidattiche"));
    h().advance(0.3);
    EXPECT_FALSE(h().visible("PopUp"));
    // The log names subject, topic and sheet, enough to find which hand-over matched no row.
    EXPECT_NE(h().log_text().find("no question of 'Storia' / 'Roma antica' / 'Sparita'"), std::string::npos);
}

TEST_F(Scheda, UnTipoSconosciutoNonÈMaiGiustoEIlLogNominaLaRiga) {
    Righe({RigaScheda("S", "XYZ", "Strana?", {"a", "b"}, "1")});
    // The row gets an id of its own so that the search in the log below can only hit this row.
    Righe({[] {
        Quesiti::Riga r = RigaScheda("S", "XYZ", "Strana?", {"a", "b"}, "1");
        r.id_quesito = "P9999";
        return r;
    }()});
    ApriScheda("S");
    // The row still gets a page with options to tick, so the child can get past it.
    ASSERT_EQ(Quiz()->NumeroPagine(), 1);
    EXPECT_NE(h().log_text().find("P9999"), std::string::npos);
    Opzione(0, 0)->set_is_on(true);
    h().tap("avantiQuesitoButton");
    h().advance(2.05);
    // The ticked option agrees with the key "1"; the page is wrong because of its type alone.
    EXPECT_TRUE(h().visible("FeedbackErrato"));
    ASSERT_TRUE(h().wait_for_scene("SchedeDidattiche"));
    h().advance(0.2);
    // The row still counts in the total: 0 of 1, not 0 of 0.
    EXPECT_EQ(TestoPopup(h()), "Hai svolto correttamente\n0 quesiti su 1.");
}

TEST_F(Scheda, UnaChiaveCheNonSiAdattaAlTipoSiSegnalaUnaVolta) {
    // Two answers are given, so the key "3" names an option that is not shown.
    Quesiti::Riga r = RigaScheda("S", "SMTT", "Due opzioni?", {"a", "b"}, "3");
    r.id_quesito = "P4242";
    Righe({r, RigaScheda("S", "SMTT", "Poi?", {"a", "b"}, "1")});
    ApriScheda("S");
    Opzione(0, 0)->set_is_on(true);
    Avanti();
    h().tap("indietroQuesitoButton");
    // The page is passed a second time, which must not log the row again.
    Avanti();
    const std::string log = h().log_text();
    const std::size_t prima = log.find("P4242");
    ASSERT_NE(prima, std::string::npos);
    // The search starts one character after the first hit, so it finds a second mention if there
    // is one.
    EXPECT_EQ(log.find("P4242", prima + 1), std::string::npos) << "one line for the row";
    EXPECT_EQ(Quiz()->numeroQuesitoAttuale, 1);
}

TEST_F(Scheda, CollegareDaEntrambiILatiEDiNuovoSpostaLaLinea) {
    Righe({RigaScheda("S", "CTT42", "Metti in ordine", {"uno", "due", "tre", "quattro", "dispari", "pari"},
                      "1,5;2,6;3,5;4,6")});
    ApriScheda("S");
    // From the left: item 2 to right 5, then again to right 6: one line, moved.
    h().tap("scenaQuesiti/CTT42(Clone)/Risposte/ToggleGroup1/Voce2/B");
    h().tap("scenaQuesiti/CTT42(Clone)/Risposte/ToggleGroup2/Voce1/5");
    Object* linea = Q(0)->Linea(1);
    ASSERT_TRUE(linea);
    // The link is stored in the left toggle's name, the text that is later compared with the key:
    // item 2 to right item 5.
    EXPECT_EQ(Sinistro(0, 1)->name(), "2,5");
    EXPECT_EQ(linea->get<UiLine>()->to, Destro(0, 0));
    // Both toggles switch off once the pair is complete, which leaves them free to begin another
    // link.
    EXPECT_FALSE(T(Sinistro(0, 1))->is_on());
    EXPECT_FALSE(T(Destro(0, 0))->is_on());
    T(Sinistro(0, 1))->set_is_on(true);
    T(Destro(0, 1))->set_is_on(true);
    // The pointer is the same as before: linking again moves the existing line, so no old line can
    // stay behind on the page.
    EXPECT_EQ(Q(0)->Linea(1), linea);
    EXPECT_EQ(Sinistro(0, 1)->name(), "2,6");
    EXPECT_EQ(linea->get<UiLine>()->to, Destro(0, 1));
    EXPECT_EQ(linea->get<UiLine>()->from, Sinistro(0, 1));
    EXPECT_EQ(linea->get<UiLine>()->start_color, Quesito::kArancione);
    // From the right: the same line as the other order.
    T(Destro(0, 0))->set_is_on(true);
    EXPECT_TRUE(T(Destro(0, 0))->is_on()) << "waits for a left item";
    // The link began on the right, but the name and the line's ends come out as if it had begun on
    // the left; marking can rely on `from` being the left item.
    T(Sinistro(0, 0))->set_is_on(true);
    EXPECT_EQ(Sinistro(0, 0)->name(), "1,5");
    ASSERT_TRUE(Q(0)->Linea(0));
    EXPECT_EQ(Q(0)->Linea(0)->get<UiLine>()->from, Sinistro(0, 0));
    EXPECT_EQ(Q(0)->Linea(0)->get<UiLine>()->to, Destro(0, 0));
    // Item 3 linked wrong, item 4 left unlinked.
    Collega(0, 2, 1);
    Avanti();
    ASSERT_TRUE(h().wait_for_scene("SchedeDidattiche"));
}

TEST_F(Scheda, LaCorrezioneDeiCollegamentiDisegnaLeSoluzioniUnaVolta) {
    Righe({RigaScheda("S", "CTT42", "Metti in ordine", {"uno", "due", "tre", "quattro", "dispari", "pari"},
                      "1,5;2,6;3,5;4,6"),
           RigaScheda("S", "SMTT", "Poi?", {"a", "b"}, "1")});
    ApriScheda("S");
    // The arguments are page, left position and right position, all from 0: (0, 2, 1) links item 3
    // to right item 6.
    Collega(0, 0, 0);
    Collega(0, 1, 1);
    Collega(0, 2, 1); // wrong: 3 goes to 5
    Avanti();
    const UiLine* l1 = Q(0)->Linea(0)->get<UiLine>();
    EXPECT_EQ(l1->start_color, Quesito::kVerdeScheda);
    EXPECT_EQ(Q(0)->Linea(2)->get<UiLine>()->start_color, Quesito::kRossoScheda);
    EXPECT_FALSE(Q(0)->Linea(3)) << "no red line for the item left unlinked";
    // Items 1 and 2 are right and need no solution. Item 3 is wrong and item 4 unlinked, so the
    // dashed lines are {2, 0} and {3, 1}.
    ASSERT_EQ(Q(0)->Soluzioni().size(), 2u);
    const UiLine* s4 = Q(0)->Soluzioni().at({3, 1})->get<UiLine>();
    EXPECT_EQ(s4->from, Sinistro(0, 3));
    EXPECT_EQ(s4->to, Destro(0, 1));
    EXPECT_EQ(s4->texture, "Immagini/tratteggio");
    EXPECT_EQ(s4->start_color, Quesito::kVerdeScheda);
    EXPECT_EQ(Q(0)->Soluzioni().at({2, 0})->get<UiLine>()->to, Destro(0, 0));
    // Marking locks the toggles, so going back cannot change an answer already judged.
    EXPECT_FALSE(T(Sinistro(0, 0))->is_interactable());
    // Taken after the first marking, with links and solutions drawn, to compare with the count
    // after the second pass.
    const std::size_t linee = Pagina(0)->find_child("Linee")->child_count();
    // Marking it again on a second pass adds no copies.
    h().tap("indietroQuesitoButton");
    Avanti();
    EXPECT_EQ(Pagina(0)->find_child("Linee")->child_count(), linee);
}

TEST_F(Scheda, LoZoomIngrandisceLaFiguraELaChiusuraLaLasciaPassare) {
    // The last argument is the picture's path below the sheets' image folder; the page and the
    // zoom both show it with that folder in front.
    Righe({RigaScheda("S", "SMIT", "Che animale è?", {"Un cane", "Un gatto"}, "1", "1", "animali/cane")});
    ApriScheda("S");
    Object* figura = ui::Figlio(ui::Figlio(ui::Figlio(Pagina(0), 1), 1), 0);
    EXPECT_EQ(figura->get<Image>()->sprite, "Immagini/DisciplineScolastiche/Schede/animali/cane");
    Object* zoom = h().find("Zoom");
    EXPECT_FALSE(zoom->get<OpacityGroup>()->blocks_raycasts);
    h().tap("scenaQuesiti/SMIT(Clone)/1/Riquadro/ImmagineDomanda/ZoomButton");
    // Touches are blocked from the tap itself, before the fade has run, so the page beneath cannot
    // be hit while the zoom opens.
    EXPECT_TRUE(zoom->get<OpacityGroup>()->blocks_raycasts);
    EXPECT_EQ(ui::Figlio(zoom, 0)->get<Image>()->sprite,
              "Immagini/DisciplineScolastiche/Schede/animali/cane");
    // Longer than the fade, so the alpha has reached its end value.
    h().advance(0.4);
    EXPECT_NEAR(zoom->get<OpacityGroup>()->alpha, 1.f, 0.01f);
    h().tap("Zoom");
    // On closing, touches are let through at once although the animation is still playing. The
    // blocking is thus set apart from the alpha and must be reset by the tap, not by the end of
    // the fade.
    EXPECT_FALSE(zoom->get<OpacityGroup>()->blocks_raycasts);
    EXPECT_TRUE(zoom->get<Animation>()->is_playing("Zoom"));
    h().advance(0.4);
    EXPECT_NEAR(zoom->get<OpacityGroup>()->alpha, 0.f, 0.01f);
    // Touches reach the page again.
    h().tap("scenaQuesiti/SMIT(Clone)/Risposte/Opzione2/Toggle");
    // The tap goes through the harness and not through set_is_on, so it would miss the option if
    // the faded zoom still caught touches.
    EXPECT_TRUE(Opzione(0, 1)->is_on());
}

} // namespace
} // namespace nubio::testing
