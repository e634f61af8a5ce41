// The challenge set-up headless: a new draw for a just chosen file, the count on its stepper (taps, a hold,
// typed values), shrinking and growing both columns, a swap per card, the redraw, a file shorter than the
// larger team, an exhausted pool, the restore from the game's lists, the help level and its popup, start and
// back.
#include "sfida/sfida_fixture.h"

#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "sheets/sfida/impostazione/regole_impostazione_sfida.h"
#include "sheets/sfida/regole_file_sfida.h"
#include "shell/widgets/scurisci.h"

#include <set>

namespace nubio::testing {
namespace {

using S = std::vector<std::string>;
namespace regole = regole_impostazione_sfida;

// The cases work through static fields: the file in csvSelezionato, both question lists, the count
// and the help level. The scene reads them as it opens, so a case that wants a restore has to fill
// the lists before it calls Apri, which itself sets the file and leaves the lists alone.
class Impostazione : public SfidaTest {
  protected:
    // Chooses a file of n questions (as the menu leaves it) and opens the set-up.
    void Apri(int n, bool disegna = false, Vec2 schermo = {1920, 1080}) {
        // The file has to be in place before Avvia, because the scene takes its questions, its
        // title and its upper limit from it.
        GestoreDisciplineScolasticheSfida::csvSelezionato =
            RisorsaTesto{"Sfida 1", TestoFile("I Romani", RigheSfida(n, 2))};
        Avvia("SchedeDidatticheSfida", schermo, disegna);
        h().frames(2);
    }
    // Looked up anew at each call, so no case holds a component pointer across a change of scene.
    GestoreSchedeDidatticheSfida* G() {
        return h().find("GestoreSchedeDidatticheSfida")->get<GestoreSchedeDidatticheSfida>();
    }
    // The texts of a column's cards, in order.
    S Carte(const std::string& contenuto) {
        S v;
        Object* c = h().find(contenuto);
        // A removed card can still be a child until the engine clears it away. Without the
        // destroy_pending test, a shrink from 10 to 6 checked in the same frame could still count
        // the old cards.
        for (std::size_t i = 0; i < c->child_count(); ++i)
            if (!c->child(i)->destroy_pending())
                v.push_back(ui::LeggiTesto(ui::Figlio(c->child(i), 0)));
        return v;
    }
    // Uses the same TestoCarta that the rules' own tests check, so a comparison with Carte proves
    // which question sits on which card and in what order, not the format of the text.
    static S Testi(const S& righe) {
        S v;
        for (const std::string& r : righe)
            v.push_back(regole::TestoCarta(r));
        return v;
    }
    // Both columns show their team's list, card i line i, and neither list repeats a question.
    void ControllaColonne(std::size_t n) {
        using G_ = GestoreSchedeDidatticheSfida;
        EXPECT_EQ(G_::domandeRossa.size(), n);
        EXPECT_EQ(G_::domandeAzzurra.size(), n);
        EXPECT_EQ(Carte("contenutoRosso"), Testi(G_::domandeRossa));
        EXPECT_EQ(Carte("contenutoAzzurro"), Testi(G_::domandeAzzurra));
        // A set drops repeats: with n = 4, a question drawn twice would leave a size of 3. Each
        // list is checked by itself, because the same question may well be in both teams' lists.
        EXPECT_EQ(std::set<std::string>(G_::domandeRossa.begin(), G_::domandeRossa.end()).size(), n);
        EXPECT_EQ(std::set<std::string>(G_::domandeAzzurra.begin(), G_::domandeAzzurra.end()).size(), n);
        // The count lives in the list sizes, in this static number and in the field's text. All of
        // them must agree after every change, also when a typed value was corrected.
        EXPECT_EQ(G_::valoreNumeroDiDomande, static_cast<int>(n));
        EXPECT_EQ(ui::TestoCampo(h().find("ValoreNumeroDiDomande")), std::to_string(n));
    }
};

TEST_F(Impostazione, UnFileAppenaSceltoDàAOgniSquadraLeDomandeDellaSquadraMaggiore) {
    Apri(30);
    // Teams of 3 and 4: four cards a column.
    ControllaColonne(4);
    EXPECT_EQ(h().text("titoloScheda"), "Sfida 1");
    // The doubled backslash makes the expected text hold a backslash followed by the letter n, not
    // a line break: the instructions are kept as the file writes them.
    EXPECT_EQ(GestoreSchedeDidatticheSfida::istruzioni, "Leggete la domanda.\\nToccate la risposta.");
    // The draw starts at the minimum, the size of the larger team, so there is nothing to take
    // away, while 4 is still below the file's 30.
    EXPECT_FALSE(h().interactable("Meno"));
    EXPECT_TRUE(h().interactable("Più"));
    // The lower limit is the larger team, 4. The upper one is the smaller of 50 and the file's
    // length, here 30.
    EXPECT_EQ(h().text("testoLimiti"), "Da 4 a 30 domande");
    Object* carta = h().find("contenutoRosso")->child(0);
    EXPECT_EQ(carta->get<Image>()->color, file_sfida::kColoreRossi);
    EXPECT_EQ(h().find("contenutoAzzurro")->child(0)->get<Image>()->color, file_sfida::kColoreAzzurri);
    // A card can be pressed while its team's pool has something to swap in: 30 questions less the
    // 4 listed leave 26.
    EXPECT_TRUE(ui::ÈInteragibile(carta));
}

TEST_F(Impostazione, PiùTenutoDa45Arriva50ELoSpegne) {
    // With 60 questions the fixed top of 50 is what stops the count, not the end of the file.
    Apri(60);
    h().type("ValoreNumeroDiDomande", "45");
    ControllaColonne(45);
    const S primeRosse = GestoreSchedeDidatticheSfida::domandeRossa;
    // The hold lasts long enough for the larger step: 45 + 10 would be 55, which is cut to 50.
    // Reaching the limit also switches the button off under the finger.
    h().hold("Più", 0.6);
    h().frames(1);
    ControllaColonne(50);
    EXPECT_FALSE(h().interactable("Più"));
    EXPECT_TRUE(h().interactable("Meno"));
    // Growing must append. If the lists were drawn afresh, the first 45 cards would change while
    // the user is only adding more.
    EXPECT_EQ(S(GestoreSchedeDidatticheSfida::domandeRossa.begin(),
                GestoreSchedeDidatticheSfida::domandeRossa.begin() + 45),
              primeRosse)
        << "new cards only at the end";
    // A tap: one step of 1; at minimum + 1 it gives the minimum and switches "Meno" off.
    h().type("ValoreNumeroDiDomande", "5");
    ControllaColonne(5);
    h().tap("Meno");
    h().frames(1);
    ControllaColonne(4);
    EXPECT_FALSE(h().interactable("Meno"));
    EXPECT_TRUE(h().interactable("Più"));
    // The minimum must not be a dead end: "Più" works again straight after "Meno" has gone off.
    h().tap("Più");
    h().frames(1);
    ControllaColonne(5);
}

TEST_F(Impostazione, IValoriScrittiFuoriDaiLimitiSiFermanoAlLimite) {
    Apri(60);
    struct Caso {
        const char* scritto;
        std::size_t conteggio;
        bool più, meno;
    };
    // The limits here are 4 and 50. An empty field counts as too low and gives 4, and 12 lies
    // inside the range, so it leaves both buttons on.
    const Caso casi[] = {{"70", 50, false, true},
                         {"0", 4, true, false},
                         {"2", 4, true, false},
                         {"", 4, true, false},
                         {"12", 12, true, true}};
    // The cases share one open scene, so each starts from the count the previous one left: 50, 4,
    // 4, 4, 12. For "2" and the empty text the lists are already at 4, and what is tested is that
    // the field goes back to showing "4".
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string("typed '") + c.scritto + "'");
        h().type("ValoreNumeroDiDomande", c.scritto);
        ControllaColonne(c.conteggio);
        EXPECT_EQ(h().interactable("Più"), c.più);
        EXPECT_EQ(h().interactable("Meno"), c.meno);
    }
}

TEST_F(Impostazione, AbbassandoSparisconoLeUltimeCarteEAlzandoNeArrivanoInFondo) {
    Apri(30);
    h().type("ValoreNumeroDiDomande", "10");
    const S rosse = GestoreSchedeDidatticheSfida::domandeRossa;
    const S azzurre = GestoreSchedeDidatticheSfida::domandeAzzurra;
    h().type("ValoreNumeroDiDomande", "6");
    ControllaColonne(6);
    // Shrinking cuts from the end, so the six cards that stay keep both their questions and their
    // places.
    EXPECT_EQ(GestoreSchedeDidatticheSfida::domandeRossa, S(rosse.begin(), rosse.begin() + 6));
    EXPECT_EQ(GestoreSchedeDidatticheSfida::domandeAzzurra, S(azzurre.begin(), azzurre.begin() + 6));
    // The removed questions are back in the pools.
    for (std::size_t i = 6; i < 10; ++i)
        EXPECT_EQ(std::count(G()->rossa.pool.begin(), G()->rossa.pool.end(), rosse[i]), 1);
    // The pool now holds the 20 questions that were not drawn plus the 4 given back. Going from 6
    // to 30 uses all 24, which works only if none was lost in the shrink.
    h().type("ValoreNumeroDiDomande", "30");
    ControllaColonne(30);
    EXPECT_EQ(S(GestoreSchedeDidatticheSfida::domandeRossa.begin(),
                GestoreSchedeDidatticheSfida::domandeRossa.begin() + 6),
              S(rosse.begin(), rosse.begin() + 6));
    // The whole file in each list: nothing left to swap with.
    EXPECT_FALSE(ui::ÈInteragibile(h().find("contenutoRosso")->child(0)));
    // The count is at the file's 30 questions, so "Più" is off although 50 has not been reached.
    EXPECT_FALSE(h().interactable("Più"));
}

TEST_F(Impostazione, UnoScambioCambiaSoloLaCartaPremuta) {
    Apri(30);
    const S rosse = GestoreSchedeDidatticheSfida::domandeRossa;
    const S azzurre = GestoreSchedeDidatticheSfida::domandeAzzurra;
    // The card names count from 1 and the lists from 0, so Rossa2 shows domandeRossa[1].
    h().tap("contenutoRosso/Rossa2");
    h().frames(1);
    const S dopo = GestoreSchedeDidatticheSfida::domandeRossa;
    ASSERT_EQ(dopo.size(), 4u);
    // This holds for any draw: the pool has no question that is already listed, and the replaced
    // one joins it only after the new one has been taken.
    EXPECT_NE(dopo[1], rosse[1]);
    EXPECT_EQ(dopo[0], rosse[0]);
    EXPECT_EQ(dopo[2], rosse[2]);
    EXPECT_EQ(dopo[3], rosse[3]);
    EXPECT_EQ(GestoreSchedeDidatticheSfida::domandeAzzurra, azzurre);
    EXPECT_EQ(G()->rossa.pool.back(), rosse[1]) << "the replaced question can be drawn again";
    ControllaColonne(4);
    // The card now swaps its new question.
    h().tap("contenutoRosso/Rossa2");
    h().frames(1);
    // The card must look for the question it shows now. With the id of its first question, Scambia
    // would find no match in the list and change nothing.
    EXPECT_NE(GestoreSchedeDidatticheSfida::domandeRossa[1], dopo[1]);
    ControllaColonne(4);
}

TEST_F(Impostazione, NuoveDomandePerTutteEDueLeSquadre) {
    Apri(60);
    // The count is moved off the minimum first, so the check after the redraw also shows that new
    // questions keep the chosen 20 and do not go back to 4.
    h().type("ValoreNumeroDiDomande", "20");
    const S rosse = GestoreSchedeDidatticheSfida::domandeRossa;
    h().tap("rigeneraButton");
    h().frames(1);
    ControllaColonne(20);
    // The comparison includes the order. Drawing the same 20 of 60 in the same order again is
    // possible but so unlikely that the check can be relied on.
    EXPECT_NE(GestoreSchedeDidatticheSfida::domandeRossa, rosse);
}

TEST_F(Impostazione, UnFilePiùCortoDellaSquadraMaggioreEUnPoolVuoto) {
    // Three questions, teams of 3 and 4: each team gets the whole file; nothing can be swapped or added.
    Apri(3);
    // Both limits are cut to the file's length: the minimum would be 4 and the maximum 50, but
    // both become 3, which is why neither button works.
    ControllaColonne(3);
    EXPECT_FALSE(h().interactable("Più"));
    EXPECT_FALSE(h().interactable("Meno"));
    for (const char* c : {"contenutoRosso", "contenutoAzzurro"})
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_FALSE(ui::ÈInteragibile(h().find(c)->child(i))) << c << " " << i;
    // A typed value goes through the same limits as the buttons, so 9 falls back to 3 and the
    // field is rewritten.
    h().type("ValoreNumeroDiDomande", "9");
    ControllaColonne(3);
}

TEST_F(Impostazione, TornandoDalGiocoLeStesseDomandeNelloStessoOrdine) {
    const S domande = RigheSfida(30, 2);
    // The lines come from the same call that Apri uses for its file, so the lists match it.
    // Question 2 is in both lists on purpose, which a restore has to accept. Five per team also
    // differs from the 4 a new draw would give, so a draw in place of the restore would show.
    GestoreSchedeDidatticheSfida::domandeRossa = {domande[7], domande[2], domande[19], domande[4],
                                                  domande[11]};
    GestoreSchedeDidatticheSfida::domandeAzzurra = {domande[0], domande[2], domande[29], domande[8],
                                                    domande[5]};
    const S rosse = GestoreSchedeDidatticheSfida::domandeRossa;
    const S azzurre = GestoreSchedeDidatticheSfida::domandeAzzurra;
    GestoreSchedeDidatticheSfida::aiuti = 2;
    Apri(30);
    ControllaColonne(5);
    EXPECT_EQ(GestoreSchedeDidatticheSfida::domandeRossa, rosse);
    EXPECT_EQ(GestoreSchedeDidatticheSfida::domandeAzzurra, azzurre);
    EXPECT_TRUE(h().interactable("Meno"));
    EXPECT_TRUE(h().interactable("Più"));
    // The pool is rebuilt as the file without the team's own questions: 30 - 5 = 25. A listed
    // question left in it could be drawn a second time for the same team.
    EXPECT_EQ(G()->rossa.pool.size(), 25u);
    for (const std::string& r : rosse)
        EXPECT_EQ(std::count(G()->rossa.pool.begin(), G()->rossa.pool.end(), r), 0);
    EXPECT_EQ(ui::IndiceScelta(h().find("dropdownAiuti")), 2);
    // The dropdown's index is the help level itself, and a choice is written to the static field
    // at once, with no need to press start.
    ui::ScegliIndice(h().find("dropdownAiuti"), 1);
    EXPECT_EQ(GestoreSchedeDidatticheSfida::aiuti, 1);
}

TEST_F(Impostazione, IlPopupDegliAiuti) {
    Apri(30);
    h().tap("infoAiutiButton");
    // The popup opens after a short wait, so it is still hidden right after the tap and must be
    // there by 0.1 s.
    EXPECT_FALSE(h().visible("PopUp"));
    h().advance(0.1);
    ASSERT_TRUE(h().visible("PopUp"));
    EXPECT_EQ(h().text("PopUp/Intestazione/Titolo"), "Informazioni");
    EXPECT_EQ(
        ui::LeggiTesto(ui::Figlio(h().find("PopUp"), 1)),
        "Richiedendo l'aiuto meno incisivo, verrà rimosso un elemento distrattore, in caso di aiuto più "
        "incisivo verranno rimossi due elementi distrattori.");
    EXPECT_TRUE(h().find("ScurisciSfondo")->get<Scurisci>()->attiva);
    h().tap("PopUp/Intestazione/Chiudi");
    h().advance(0.1);
    EXPECT_FALSE(h().visible("PopUp"));
    // The veil has to go together with the popup, or the set-up would stay darkened after closing.
    EXPECT_FALSE(h().find("ScurisciSfondo")->get<Scurisci>()->attiva);
}

TEST_F(Impostazione, IniziaApreIlGiocoConLeListe) {
    Apri(30);
    const S rosse = GestoreSchedeDidatticheSfida::domandeRossa;
    h().tap("iniziaButton");
    // The scene change waits a moment after the tap. The clock must pass that wait before
    // wait_for_scene can find the new scene.
    h().advance(0.06);
    ASSERT_TRUE(h().wait_for_scene("SchedaSfida"));
    EXPECT_EQ(GestoreSchedeDidatticheSfida::domandeRossa, rosse);
    EXPECT_EQ(GestoreSchedeDidatticheSfida::valoreNumeroDiDomande, 4);
    // The game's leave button opens the set-up again: the lists just played, in their order.
    const S azzurre = GestoreSchedeDidatticheSfida::domandeAzzurra;
    // The chosen file is still set and the lists are not empty, so this opening takes the restore
    // path and not a new draw.
    h().open("SchedeDidatticheSfida");
    h().frames(2);
    ControllaColonne(4);
    EXPECT_EQ(GestoreSchedeDidatticheSfida::domandeRossa, rosse);
    EXPECT_EQ(GestoreSchedeDidatticheSfida::domandeAzzurra, azzurre);
}

TEST_F(Impostazione, SenzaLaScenaDelGiocoIniziaNonCambiaNulla) {
    GestoreDisciplineScolasticheSfida::csvSelezionato =
        RisorsaTesto{"Sfida 1", TestoFile("I Romani", RigheSfida(30, 2))};
    // The harness is built here and not through Apri, so that the scene list can be asked about
    // the game before the set-up opens. The resource root is set before the harness exists.
    ResourceManager::shared().set_root(cartella_.path());
    ShellOptions o;
    o.prima_scena = "";
    h_ = std::make_unique<ShellHarness>(std::move(o));
    // Where the game's scene exists, the tap would leave the set-up, and the checks below would
    // not apply.
    if (h().engine().scenes().contains("SchedaSfida"))
        GTEST_SKIP() << "the game is registered";
    h().open("SchedeDidatticheSfida");
    h().frames(2);
    h().tap("iniziaButton");
    // Well past the 0.06 s after which the other cases see a scene change, so a late attempt to
    // leave would show up too.
    h().advance(0.2);
    EXPECT_EQ(h().scene(), "SchedeDidatticheSfida");
    EXPECT_FALSE(h().visible("caricamento"));
    ControllaColonne(4);
}

TEST_F(Impostazione, IndietroTornaAlMenu) {
    Apri(30);
    h().tap("indietroButton");
    h().advance(0.06);
    ASSERT_TRUE(h().wait_for_scene("DisciplineScolasticheSfida"));
    // Leaving does not clear the lists. It is the press on a file in the menu that empties them,
    // and that makes the next set-up draw anew.
    EXPECT_EQ(GestoreSchedeDidatticheSfida::domandeRossa.size(), 4u)
        << "the lists stay until a file is chosen";
}

} // namespace
} // namespace nubio::testing
