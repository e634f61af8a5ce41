// The challenge game on the app's harness: the intro (video, instructions with their line breaks, the robot
// talking while its sound is loud), both halves at their own pace with two fingers at once, the help, the
// first finisher's panel with its frozen time, the winner and the point, the recap, and the ways out.
#include "gioco_fixture.h"

#include "engine/animation.h"
#include "engine/ui/event_system.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "sheets/sfida/regole_file_sfida.h"

namespace nubio::testing {
namespace {

using regole_scheda_sfida::kColoreGiusta;
using regole_scheda_sfida::kColoreOpzione;
using regole_scheda_sfida::kColoreSbagliata;

// Follows the intro through its stages: video, instructions faded in, spoken sound, then both
// halves. Each stage is awaited by its state instead of a fixed number of frames, so changed
// durations don't break the test.
TEST_F(SfidaGiocoTest, IntroVideoIstruzioniERobotChePariaMentreIlSuonoÈForte) {
    Apri();
    EXPECT_FALSE(h().visible("ScenaQuesitiRosso"));
    EXPECT_FALSE(h().visible("ScenaQuesitiAzzurro"));
    EXPECT_EQ(h().text("video/Didascalia"), "Le forme");
    // The two levels used here, 0.05 and later 0.01, lie on either side of the robot's threshold.
    // The first is set before the sound starts, so the mouth is already due to open when playback
    // is noticed.
    h().app().audio().set_clip_level(kSuono, 0.05f);
    ASSERT_TRUE(
        h().wait_for([this] { return Gioco()->audioSource->is_playing(); }, "the spoken instructions"));
    h().frames(2);
    // The fixture writes a backslash and an n as two characters; the screen must show a real line
    // break in their place.
    EXPECT_EQ(h().text("Istruzioni/Testo"), "Leggete la domanda.\nPoi scegliete una risposta.");
    EXPECT_EQ(h().find("Istruzioni")->get<OpacityGroup>()->alpha, 1.f) << "faded in before the sound";
    EXPECT_EQ(Gioco()->audioSource->clip, kSuono);
    EXPECT_EQ(Immagine("istruzioniImage")->sprite, GestoreSchedaSfide::robottino[1])
        << "a loud sound opens the mouth";
    h().app().audio().set_clip_level(kSuono, 0.01f);
    h().frames(2);
    EXPECT_EQ(Immagine("istruzioniImage")->sprite, GestoreSchedaSfide::robottino[0]);
    ASSERT_TRUE(h().wait_for([this] { return Gioco()->InGioco(); }, "the end of the intro"));
    h().frames(1);
    EXPECT_TRUE(h().visible("ScenaQuesitiRosso"));
    EXPECT_TRUE(h().visible("ScenaQuesitiAzzurro"));
    EXPECT_FALSE(h().visible("video"));
    // The same audio source serves the spoken instructions and then the button sound, so its clip
    // has to be changed once the intro ends.
    EXPECT_EQ(Gioco()->audioSource->clip, "Audio/Bottone");
    EXPECT_EQ(h().text("ScenaQuesitiRosso/Pagina/Domanda/Testo"), "Domanda r1: quale risposta è giusta?");
    EXPECT_EQ(h().text("ScenaQuesitiAzzurro/Pagina/3/Testo"), "Risposta C di b1");
    EXPECT_FALSE(h().visible("ScenaQuesitiRosso/Pagina/BarraRiepilogo"));
    // The help control is put away by scaling it to zero, so the scale is what gets checked here.
    EXPECT_EQ(h().find("SuggerimentoRossi")->transform().scale.x, 0.f) << "no help level: no help control";
    const std::vector<std::string> eventi = video_.events();
    EXPECT_NE(std::find(eventi.begin(), eventi.end(), "arte.mp4: prepare"), eventi.end())
        << "the subject's video in lower case";
}

// The video is marked missing before the game opens, because the intro asks for it straight away.
// The instructions and the game must still follow.
TEST_F(SfidaGiocoTest, UnVideoCheNonSiPreparaSiSalta) {
    video_.set_missing("arte.mp4");
    Apri();
    EXPECT_TRUE(
        h().wait_for([this] { return Gioco()->audioSource->is_playing(); }, "the spoken instructions"));
    EXPECT_LT(h().engine().clock().now(), 1.5) << "no waits for a video that is not there";
    EXPECT_TRUE(h().wait_for([this] { return Gioco()->InGioco(); }, "the end of the intro"));
}

// Red finishes first with 3 of 3, blue plays on for over a minute and ends with 2 of 3. Red's time
// is read when it finishes and must come back unchanged on its own panel and on the winner screen.
TEST_F(SfidaGiocoTest, IdueTempiCorronoDallAperturaEIlPrimoCheFinisceLoFerma) {
    ApriEGioca();
    const float inizio = Gioco()->rossi.stato.timer;
    EXPECT_GT(inizio, 1.f) << "the intro counts";
    // Exact equality holds because both timers take the same steps from the opening on.
    EXPECT_EQ(inizio, Gioco()->azzurri.stato.timer);
    for (int i = 0; i < 3; ++i)
        Rispondi(true, true);
    EXPECT_FALSE(h().visible("ScenaQuesitiRosso"));
    ASSERT_TRUE(h().visible("ScenaRossiFinito"));
    const float fermo = Gioco()->rossi.stato.timer;
    EXPECT_EQ(h().text("ScenaRossiFinito/Tempo"), GestoreSchedaSfide::SecondsToMinutesSeconds(fermo));
    EXPECT_EQ(h().text("ScenaRossiFinito/Punteggio"), "3/3");
    EXPECT_TRUE(h().visible("ScenaQuesitiAzzurro")) << "blue plays on";
    // 65 seconds carry blue past the minute, so its time can't be mistaken for red's. The length
    // of the intro adds to it, which is why only the minute is checked further down.
    h().advance(65);
    EXPECT_EQ(Gioco()->rossi.stato.timer, fermo);
    Rispondi(false, true);
    Rispondi(false, false);
    // Two of blue's three answers are in: the winner screen has to wait for the last one even
    // though red finished long ago.
    EXPECT_FALSE(Gioco()->VittoriaMostrata());
    Rispondi(false, true);
    ASSERT_TRUE(Gioco()->VittoriaMostrata());
    EXPECT_FALSE(h().visible("ScenaRossiFinito"));
    EXPECT_EQ(h().text("ScenaVittoria/Titolo"), "Vince la squadra rossa!");
    EXPECT_EQ(Immagine("ScenaVittoria")->color, file_sfida::kColoreRossi);
    EXPECT_EQ(h().text("ScenaVittoria/SquadraRossa/Tempo/Valore"),
              GestoreSchedaSfide::SecondsToMinutesSeconds(fermo))
        << "the first finisher's frozen time";
    EXPECT_EQ(h().text("ScenaVittoria/SquadraRossa/Punteggio/Valore"), "3/3");
    EXPECT_EQ(h().text("ScenaVittoria/SquadraAzzurra/Punteggio/Valore"), "2/3");
    EXPECT_EQ(h().text("ScenaVittoria/SquadraAzzurra/Tempo/Valore").substr(0, 3), "1' ");
    EXPECT_EQ(GestoreDisciplineScolasticheSfida::puntirosso, 1);
    EXPECT_EQ(GestoreDisciplineScolasticheSfida::puntiazzurro, 0);
    // Wrong answers are kept along with the right ones, as the recap needs one for each question.
    EXPECT_EQ(Gioco()->azzurri.stato.risposte.size(), 3u);
}

// Both teams get 2 of 3, and blue finishes about 30 seconds earlier, so a tie broken by time would
// show up here. The scores start at 2 and 1, which also shows that opening the game doesn't reset
// them.
TEST_F(SfidaGiocoTest, ParitàDiRisposteGiusteÈPareggioSenzaPunto) {
    GestoreDisciplineScolasticheSfida::puntirosso = 2;
    GestoreDisciplineScolasticheSfida::puntiazzurro = 1;
    ApriEGioca();
    for (bool giusta : {true, false, true})
        Rispondi(false, giusta);
    h().advance(30);
    for (bool giusta : {false, true, true})
        Rispondi(true, giusta);
    ASSERT_TRUE(Gioco()->VittoriaMostrata());
    EXPECT_EQ(h().text("ScenaVittoria/Titolo"), "Pareggio!");
    EXPECT_EQ(Immagine("ScenaVittoria")->color, regole_scheda_sfida::kColorePareggio);
    EXPECT_EQ(GestoreDisciplineScolasticheSfida::puntirosso, 2);
    EXPECT_EQ(GestoreDisciplineScolasticheSfida::puntiazzurro, 1);
}

// Presses are pushed into the input queue with finger numbers 1 and 2, so that both land in the
// same frame, which two taps in a row would not do.
TEST_F(SfidaGiocoTest, DueDitaInsiemeRaggiungonoOgnunoLaPropriaMetà) {
    ApriEGioca();
    // Red's finger on its option 2 and blue's on its option 3, pressed and lifted in the same frames.
    const Vec2 rosso = Punto(Opzione(true, 2));
    const Vec2 azzurro = Punto(Opzione(false, 3));
    Dito(InputEvent::Type::PointerDown, rosso, 1);
    Dito(InputEvent::Type::PointerDown, azzurro, 2);
    // One frame passes between press and lift, so the screen handles them as two steps; both
    // fingers still move together.
    h().frames(1);
    Dito(InputEvent::Type::PointerUp, rosso, 1);
    Dito(InputEvent::Type::PointerUp, azzurro, 2);
    h().frames(2);
    EXPECT_EQ(Gioco()->rossi.stato.risposte, (std::vector<std::string>{"2"}));
    EXPECT_EQ(Gioco()->azzurri.stato.risposte, (std::vector<std::string>{"3"}));
    EXPECT_TRUE(h().visible("ScenaQuesitiRosso/Intermezzo"));
    EXPECT_TRUE(h().visible("ScenaQuesitiAzzurro/Intermezzo"));

    // Two fingers on the same half in the same frame: one answer only.
    h().tap("ScenaQuesitiRosso/Intermezzo/ProssimaButton");
    h().frames(1);
    // The points are taken once the interlude is closed, since an answer is ignored while it
    // shows.
    const Vec2 uno = Punto(Opzione(true, 1));
    const Vec2 quattro = Punto(Opzione(true, 4));
    Dito(InputEvent::Type::PointerDown, uno, 1);
    Dito(InputEvent::Type::PointerDown, quattro, 2);
    h().frames(1);
    Dito(InputEvent::Type::PointerUp, uno, 1);
    Dito(InputEvent::Type::PointerUp, quattro, 2);
    h().frames(2);
    // Option 1 is taken and option 4 dropped. The index is 2 and not 3, so the second finger
    // didn't use up the next question either.
    EXPECT_EQ(Gioco()->rossi.stato.risposte, (std::vector<std::string>{"2", "1"}));
    EXPECT_EQ(Gioco()->rossi.stato.nDomanda, 2);
}

// The switch for secondary touches belongs to the engine's event system, not to the scene, so it
// would outlast the game if leaving didn't turn it off.
TEST_F(SfidaGiocoTest, IlSecondoDitoSoloQuandoLaPartitaÈAperta) {
    ApriEGioca();
    EXPECT_TRUE(h().engine().events().secondary_touches);
    for (int i = 0; i < 3; ++i)
        Rispondi(true, true);
    for (int i = 0; i < 3; ++i)
        Rispondi(false, true);
    ASSERT_TRUE(Gioco()->VittoriaMostrata());
    h().tap("tornaAlMenu");
    h().frames(2);
    EXPECT_EQ(h().scene(), "SchedeDidatticheSfida");
    EXPECT_FALSE(h().engine().events().secondary_touches) << "other screens keep one pointer";
}

// Follows red's help through one question and into the next, with blue as the control: its options
// and its help must not change with red's.
TEST_F(SfidaGiocoTest, AiutoLivelloDueNascondeDueSbagliateLaProssimaLeMostraTutte) {
    GestoreSchedeDidatticheSfida::aiuti = 2;
    ApriEGioca();
    // Gives the help controls time to finish appearing before they are looked at and tapped.
    h().advance(1);
    ASSERT_TRUE(h().visible("SuggerimentoRossi"));
    ASSERT_TRUE(h().visible("SuggerimentoAzzurri"));
    EXPECT_EQ(h().find("ScenaQuesitiRosso/Pagina")->get<VerticalLayout>()->padding.bottom, 40);
    h().tap("SuggerimentoRossi");
    h().advance(1);
    std::vector<int> nascoste;
    // Options are numbered from 1 in the object paths, while the rules count positions from 0.
    for (int n = 1; n <= 4; ++n)
        if (!h().visible(Opzione(true, n)))
            nascoste.push_back(n);
    ASSERT_EQ(nascoste.size(), 2u);
    EXPECT_NE(nascoste[0], 1) << "the right option stays";
    EXPECT_NE(nascoste[1], 1);
    // The flag drops as well as the scale, so the control is spent in the game's state and not
    // just out of sight.
    EXPECT_FALSE(Gioco()->rossi.suggerimentoAttivo) << "one help a question";
    EXPECT_EQ(h().find("SuggerimentoRossi")->transform().scale.x, 0.f);
    for (int n = 1; n <= 4; ++n)
        EXPECT_TRUE(h().visible(Opzione(false, n))) << "blue's options are blue's";
    // Help leaves the right option on screen, so it can still be tapped; Rispondi also closes the
    // interlude, which brings up the next question.
    Rispondi(true, true);
    h().advance(1);
    for (int n = 1; n <= 4; ++n)
        EXPECT_TRUE(h().visible(Opzione(true, n))) << "the next question shows all four";
    EXPECT_TRUE(h().visible("SuggerimentoRossi")) << "and the help again";
    // An answer while the help control shows hides it.
    h().tap(Opzione(false, 2));
    h().advance(1);
    EXPECT_FALSE(Gioco()->azzurri.suggerimentoAttivo);
    EXPECT_EQ(h().find("SuggerimentoAzzurri")->transform().scale.x, 0.f);
}

// Only the number of hidden options is fixed, since which wrong one goes is drawn at random.
TEST_F(SfidaGiocoTest, AiutoLivelloUnoNascondeUnaSbagliata) {
    GestoreSchedeDidatticheSfida::aiuti = 1;
    ApriEGioca();
    h().advance(1);
    h().tap("SuggerimentoAzzurri");
    h().advance(1);
    int nascoste = 0;
    for (int n = 1; n <= 4; ++n)
        nascoste += h().visible(Opzione(false, n)) ? 0 : 1;
    EXPECT_EQ(nascoste, 1);
    EXPECT_TRUE(h().visible(Opzione(false, 2))) << "blue's first right option is 2";
}

// Red presses 1, 1 and 3 where 1, 2 and 3 are right; blue misses its first question and gets the
// other two. Each side therefore has both a right and a wrong answer to show, and the match is a
// draw at 2 each.
TEST_F(SfidaGiocoTest, RiepilogoConFrecceColoriESegni) {
    GestoreSchedeDidatticheSfida::aiuti = 1;
    ApriEGioca();
    for (bool giusta : {true, false, true})
        Rispondi(true, giusta);
    for (bool giusta : {false, true, true})
        Rispondi(false, giusta);
    ASSERT_TRUE(Gioco()->VittoriaMostrata());
    h().tap("riepilogo");
    h().frames(2);
    EXPECT_FALSE(h().visible("ScenaVittoria"));
    EXPECT_TRUE(h().visible("buttonIndietroVittoria"));
    // The recap uses a bottom padding of 15, where the game with its help controls on has 40.
    EXPECT_EQ(h().find("ScenaQuesitiRosso/Pagina")->get<VerticalLayout>()->padding.bottom, 15);
    EXPECT_FALSE(h().visible("ScenaQuesitiRosso/Pagina/Progresso")) << "the winner screen hid it";
    EXPECT_EQ(h().text("ScenaQuesitiRosso/Pagina/BarraRiepilogo/Posizione"), "1/3");
    EXPECT_FALSE(h().interactable("ScenaQuesitiRosso/Pagina/BarraRiepilogo/ButtonIndietro"));
    EXPECT_TRUE(h().interactable("ScenaQuesitiRosso/Pagina/BarraRiepilogo/ButtonAvanti"));
    // Options take no presses in the recap, so looking back can't add answers.
    EXPECT_FALSE(h().interactable(Opzione(true, 1)));
    // Red's question 1 was right (option 1): green, no marker.
    EXPECT_EQ(Immagine(Opzione(true, 1))->color, kColoreGiusta);
    for (int n = 1; n <= 4; ++n)
        EXPECT_FALSE(h().visible(Opzione(true, n) + "/Testo/Segno"));
    // Blue's question 1 was wrong (option 1 pressed, 2 right): orange, marker on 2.
    EXPECT_EQ(Immagine(Opzione(false, 1))->color, kColoreSbagliata);
    EXPECT_TRUE(h().visible(Opzione(false, 2) + "/Testo/Segno"));
    // The right option keeps its plain colour when it was missed; the marker alone points it out.
    EXPECT_EQ(Immagine(Opzione(false, 2))->color, kColoreOpzione);

    // Only red moves on. Its second question was answered wrong, so colours and marker have to be
    // worked out again for the new question while blue stays on its first.
    h().tap("ScenaQuesitiRosso/Pagina/BarraRiepilogo/ButtonAvanti");
    h().frames(1);
    EXPECT_EQ(h().text("ScenaQuesitiRosso/Pagina/BarraRiepilogo/Posizione"), "2/3");
    EXPECT_EQ(h().text("ScenaQuesitiAzzurro/Pagina/BarraRiepilogo/Posizione"), "1/3")
        << "each side on its own";
    EXPECT_EQ(h().text("ScenaQuesitiRosso/Pagina/Domanda/Testo"), "Domanda r2: quale risposta è giusta?");
    EXPECT_EQ(Immagine(Opzione(true, 1))->color, kColoreSbagliata)
        << "red pressed 1 on question 2 (right: 2)";
    EXPECT_TRUE(h().visible(Opzione(true, 2) + "/Testo/Segno"));
    EXPECT_TRUE(h().interactable("ScenaQuesitiRosso/Pagina/BarraRiepilogo/ButtonIndietro"));
    h().tap("ScenaQuesitiRosso/Pagina/BarraRiepilogo/ButtonAvanti");
    h().frames(1);
    EXPECT_FALSE(h().interactable("ScenaQuesitiRosso/Pagina/BarraRiepilogo/ButtonAvanti"))
        << "the last question";
    // Question 2 left its marker on option 2. Question 3 was answered right and sets no marker, so
    // one still showing would be a leftover.
    EXPECT_FALSE(h().visible(Opzione(true, 2) + "/Testo/Segno")) << "marks reset on the move";
    EXPECT_EQ(Immagine(Opzione(true, 3))->color, kColoreGiusta);
    h().tap("ScenaQuesitiRosso/Pagina/BarraRiepilogo/ButtonIndietro");
    h().frames(1);
    EXPECT_EQ(h().text("ScenaQuesitiRosso/Pagina/BarraRiepilogo/Posizione"), "2/3");

    h().tap("buttonIndietroVittoria");
    h().frames(1);
    EXPECT_TRUE(h().visible("ScenaVittoria"));
    EXPECT_FALSE(h().visible("buttonIndietroVittoria"));
    EXPECT_FALSE(h().visible("ScenaQuesitiRosso"));
    // Blue's option 1 was orange on the recap's first question and blue never moved from it, so
    // the plain colour can only come from leaving the recap. It is read through the component
    // because the panel is no longer shown.
    EXPECT_EQ(Gioco()->azzurri.opzioni[0]->get<Image>()->color, kColoreOpzione) << "plain again";
    // A second recap starts again at question 0.
    h().tap("riepilogo");
    h().frames(1);
    // Red had left the recap on 2/3, so 1/3 shows that the index starts over instead of being
    // remembered.
    EXPECT_EQ(h().text("ScenaQuesitiRosso/Pagina/BarraRiepilogo/Posizione"), "1/3");
    // Checked after two visits to the recap: returning to the winner screen must not hand out a
    // point either.
    EXPECT_EQ(GestoreDisciplineScolasticheSfida::puntirosso + GestoreDisciplineScolasticheSfida::puntiazzurro,
              0)
        << "2 right each: a draw";
}

// The shortest match: each side's first answer is also its last, so no interlude comes and blue
// goes straight to its finished panel.
TEST_F(SfidaGiocoTest, UnaDomandaSolaFrecceDelRiepilogoSpente) {
    GestoreSchedeDidatticheSfida::domandeRossa = RigheSfida(1, 4, "r");
    GestoreSchedeDidatticheSfida::domandeAzzurra = RigheSfida(1, 4, "b");
    ApriEGioca();
    Rispondi(false, true);
    // The name has a single r in the scene's object, unlike the other names for this team, and the
    // path must match it as it stands.
    EXPECT_TRUE(h().visible("ScenaAzzuriFinito"));
    // Red's wrong answer ends the match at 0 to 1.
    Rispondi(true, false);
    ASSERT_TRUE(Gioco()->VittoriaMostrata());
    EXPECT_EQ(h().text("ScenaVittoria/Titolo"), "Vince la squadra azzurra!");
    EXPECT_EQ(GestoreDisciplineScolasticheSfida::puntiazzurro, 1);
    h().tap("riepilogo");
    h().frames(1);
    // With a single question there is nowhere to go, so both arrows are off on both sides and the
    // position reads 1/1.
    for (bool rossa : {true, false}) {
        EXPECT_FALSE(h().interactable(Pannello(rossa) + "/Pagina/BarraRiepilogo/ButtonIndietro"));
        EXPECT_FALSE(h().interactable(Pannello(rossa) + "/Pagina/BarraRiepilogo/ButtonAvanti"));
        EXPECT_EQ(h().text(Pannello(rossa) + "/Pagina/BarraRiepilogo/Posizione"), "1/1");
    }
}

// The lists filled by the fixture are emptied before opening. Apri is used instead of ApriEGioca,
// because the game leaves at once and the end of the intro would be waited for in vain.
TEST_F(SfidaGiocoTest, SenzaDomandeTornaAllaPreparazione) {
    GestoreSchedeDidatticheSfida::domandeRossa.clear();
    GestoreSchedeDidatticheSfida::domandeAzzurra.clear();
    Apri();
    h().frames(2);
    EXPECT_EQ(h().scene(), "SchedeDidatticheSfida");
}

// The exit sits in the scene all the time but works only after a swipe, so a child's stray tap
// during a match doesn't end it. Both cases are tried on the same object.
TEST_F(SfidaGiocoTest, LUscitaNascostaDellAdultoPortaAllaPreparazione) {
    ApriEGioca();
    ASSERT_NE(h().try_find("ScurisciSfondo/SchedeDidatticheSfida"), nullptr);
    // Unarmed it takes no tap.
    ASSERT_TRUE(h().driver().tap("ScurisciSfondo/SchedeDidatticheSfida"));
    h().frames(2);
    EXPECT_EQ(h().scene(), "SchedaSfida");
    // The swipe along the top edge, from the top-left corner to the top-right one, then the tap.
    const Vec2 a = h().engine().canvas_to_screen({60, 1060});
    const Vec2 b = h().engine().canvas_to_screen({1880, 1060});
    // Eleven points, 182 canvas units apart, make the drag a continuous movement rather than a
    // jump from corner to corner.
    std::vector<Vec2> punti;
    for (int i = 0; i <= 10; ++i)
        punti.push_back(a + (b - a) * (static_cast<float>(i) / 10));
    ASSERT_TRUE(h().driver().drag(punti));
    h().advance(0.3);
    h().tap("ScurisciSfondo/SchedeDidatticheSfida");
    h().frames(2);
    EXPECT_EQ(h().scene(), "SchedeDidatticheSfida");
    // Leaving in mid-match gives neither team a point.
    EXPECT_EQ(GestoreDisciplineScolasticheSfida::puntirosso + GestoreDisciplineScolasticheSfida::puntiazzurro,
              0);
}

} // namespace
} // namespace nubio::testing
