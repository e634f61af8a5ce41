// The teams screen against the in-process local back end: picker tiles for the class's students, the two
// exclusive switches, team tiles, the random draw with a seeded generator, the confirmation that writes the
// challenge values, and closing and reopening.

#include "registro_fixture.h"

#include "engine/ui/image.h"
#include "sheets/sfida/gestore_discipline_scolastiche_sfida.h"
#include "shell/interfaccia/regole_registro.h"
#include "shell/platform/random.h"
#include "shell/platform/services.h"

#include <set>

namespace nubio::prova {
namespace {

// Each test starts with the challenges panel open and two classes downloaded, then goes on through
// ApriSquadre. The team lists and the challenge values are static, so the tests read them directly
// instead of through the screen object.
class RegistroSquadre : public SchermoRegistro {
  protected:
    void SetUp() override {
        // Avvia creates the harness, so it has to come before the records. These in turn have to
        // be on the back end before ApriDalBackend, which downloads them once.
        Avvia(/*locale=*/true);
        a = h->add_student("Marco", "Verdi", false, "2015-01-01");
        b = h->add_student("Anna", "Zeta", true, "2015-02-02");
        c = h->add_student("Luca", "Bianchi", false, "2015-03-03");
        d = h->add_student("Sara", "Neri", true, "2015-04-04");
        altro = h->add_student("Piero", "Gialli");
        classe = h->add_class("Manzoni", "III", "Secondaria", "B", {a, b, c, d});
        // A second class with its own students: the picker must leave these two out, although they
        // are in the same downloaded student list.
        h->add_class("Pascoli", "I", "Primaria", "A", {altro, h->add_student("Rita", "Viola", true)});
        ApriDalBackend();
        h->tap("pannelloSfideButton");
        h->wait_for([&] { return Attivo("scenaSfide"); }, "the challenges panel");
    }

    // Needs the challenges panel open, since it starts from a tile of the class grid. It waits at
    // each stage because the popup and the teams screen must be active before the next tap or
    // check.
    void ApriSquadre(const std::string& id) {
        h->tap("contentClassi/" + id);
        h->wait_for([&] { return Attivo("popUpClasseSelezionata"); }, "the class popup");
        h->tap("iniziaSfidaButton");
        h->wait_for([&] { return Attivo("scenaCreaSquadre"); }, "the teams screen");
        h->frames(5);
    }

    // The picker tiles of the teams screen, in their order.
    std::vector<std::string> TileScelta() { return Nomi("listaSceltaSquadre", 0); }
    // The switch of one picker tile; squadra is the name of its object, "Rossa" or "Azzurra".
    // Gives null when the path finds nothing, and the tests dereference the result directly, so
    // the id must be one the picker shows.
    Toggle* Interruttore(const std::string& id, const char* squadra) {
        Object* o = h->try_find("listaSceltaSquadre/" + id + "/" + squadra);
        return o ? o->get<Toggle>() : nullptr;
    }
    // A tap flips the switch: a second call with the same arguments takes the student out of the
    // team again.
    void Tocca(const std::string& id, const char* squadra) {
        h->tap("listaSceltaSquadre/" + id + "/" + squadra);
        h->frames(1);
    }
    // Keeps the order of the list, so comparing with {a, b} also checks that a joined before b.
    static std::vector<std::string> Ids(const std::vector<Studente>& squadra) {
        std::vector<std::string> out;
        for (const Studente& s : squadra) {
            out.push_back(s.Id);
        }
        return out;
    }

    // Ids as given by the back end when the records were added; expectations are built from them
    // rather than from fixed numbers.
    std::string a, b, c, d, altro, classe;
};

TEST_F(RegistroSquadre, AperturaConLaClasseScelta) {
    // A student left in the static list by an earlier opening. It is added after SetUp, because
    // Avvia clears both lists, and before the screen opens, so that the opening itself has to drop
    // it.
    GestoreInterfaccia::listaStudentiSquadraRossa.push_back(
        testing::UnoStudente("99", "Vecchia", "Squadra", 1, ""));
    ApriSquadre(classe);
    EXPECT_EQ(TileScelta(), (std::vector<std::string>{a, b, c, d}));
    EXPECT_EQ(h->text("listaSceltaSquadre/" + a + "/Nome"), "Marco Verdi");
    for (const std::string& id : TileScelta()) {
        EXPECT_FALSE(Interruttore(id, "Rossa")->is_on());
        EXPECT_FALSE(Interruttore(id, "Azzurra")->is_on());
    }
    EXPECT_TRUE(GestoreInterfaccia::listaStudentiSquadraRossa.empty()) << "each opening starts new teams";
    for (const char* nascosto :
         {"infoProfilo", "pannelloStudentiButton", "pannelloToolsButton", "pannelloSfideButton", "scenaSfide",
          "popUpClasseSelezionata", "Primaria", "Secondaria"}) {
        EXPECT_FALSE(Attivo(nascosto)) << nascosto;
    }
    EXPECT_TRUE(Attivo("assegnazioneCasualeButton"));
    EXPECT_TRUE(Attivo("indietroButton"));
    EXPECT_EQ(G().idClasseSelezionata, classe);
    // The panel holding the class grid is hidden by now, so active_in_hierarchy would be false
    // whatever the highlight does; active_self reads the highlight's own state.
    Object* tileClasse = Tile("contentClassi", classe);
    EXPECT_FALSE(tileClasse->child(2)->active_self()) << "highlight off";
}

TEST_F(RegistroSquadre, InterruttoriEsclusiviETessereDiSquadra) {
    ApriSquadre(classe);
    Tocca(a, "Rossa");
    Tocca(b, "Rossa");
    EXPECT_EQ(Ids(GestoreInterfaccia::listaStudentiSquadraRossa), (std::vector<std::string>{a, b}));
    EXPECT_EQ(Nomi("listaSquadraRossa"), (std::vector<std::string>{a, b}));
    // Used only until the next tap: moving the student to blue removes this tile from the red
    // list.
    Object* rossa = Tile("listaSquadraRossa", a);
    EXPECT_EQ(rossa->child(1)->get<Image>()->color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(Riga(rossa, 1), "Marco Verdi");

    // Blue after red: only in the blue team, and the red switch goes off with it.
    Tocca(a, "Azzurra");
    EXPECT_EQ(Ids(GestoreInterfaccia::listaStudentiSquadraRossa), (std::vector<std::string>{b}));
    EXPECT_EQ(Ids(GestoreInterfaccia::listaStudentiSquadraAzzurra), (std::vector<std::string>{a}));
    EXPECT_EQ(Nomi("listaSquadraRossa"), (std::vector<std::string>{b}));
    EXPECT_EQ(Nomi("listaSquadraAzzurra"), (std::vector<std::string>{a}));
    // The blue is 0, 176, 240 on a scale of 255: 176/255 = 0.6901961 and 240/255 = 0.9411765.
    EXPECT_EQ(Tile("listaSquadraAzzurra", a)->child(1)->get<Image>()->color,
              (Color{0, 0.6901961f, 0.9411765f, 1}));
    EXPECT_FALSE(Interruttore(a, "Rossa")->is_on());
    EXPECT_TRUE(Interruttore(a, "Azzurra")->is_on());

    // A switch turned off takes the student out; so does a tap on the team tile, which turns its switch off.
    Tocca(a, "Azzurra");
    EXPECT_TRUE(GestoreInterfaccia::listaStudentiSquadraAzzurra.empty());
    EXPECT_TRUE(Nomi("listaSquadraAzzurra").empty());
    // By now only b is in a team, so this tap must empty the red list and also reach back to the
    // switch on b's picker tile.
    h->tap("listaSquadraRossa/" + b);
    h->frames(1);
    EXPECT_TRUE(GestoreInterfaccia::listaStudentiSquadraRossa.empty());
    EXPECT_TRUE(Nomi("listaSquadraRossa").empty());
    EXPECT_FALSE(Interruttore(b, "Rossa")->is_on());
}

TEST_F(RegistroSquadre, SorteggioConGeneratoreFissatoRimpiazzaIlPrecedente) {
    SeededRandomSource fonte(777);
    // The generator source lives on this test's stack while services() outlasts it, so the
    // previous pointer is kept and put back before the test ends.
    RandomSource* prima = services().random;
    services().random = &fonte;
    ApriSquadre(classe);
    // A team picked by hand before the first draw, so that this draw too has something to replace.
    Tocca(a, "Rossa");
    // One draw per seed: the first is expected to match a generator seeded with 777, the second
    // one seeded with 778.
    for (std::uint64_t seme : {777u, 778u}) {
        h->tap("assegnazioneCasualeButton");
        h->frames(2);
        RandomGenerator g(seme);
        // The expected teams come from the same rule run on an equally seeded generator: one entry
        // per student in class order, 1 for red and 2 for blue. Entries 2, 1, 1, 2 would put b and
        // c in red, a and d in blue.
        const std::vector<int> attese = registro::SorteggiaSquadre(4, g);
        std::vector<std::string> rossi, azzurri;
        const std::vector<std::string> ordine = {a, b, c, d};
        for (std::size_t i = 0; i < ordine.size(); ++i) {
            (attese[i] == 1 ? rossi : azzurri).push_back(ordine[i]);
            EXPECT_EQ(Interruttore(ordine[i], "Rossa")->is_on(), attese[i] == 1);
            EXPECT_EQ(Interruttore(ordine[i], "Azzurra")->is_on(), attese[i] == 2);
        }
        // Both lists are expected in class order. Nomi skips tiles waiting for destruction, so the
        // tiles of the draw before do not count below.
        EXPECT_EQ(Ids(GestoreInterfaccia::listaStudentiSquadraRossa), rossi) << seme;
        EXPECT_EQ(Ids(GestoreInterfaccia::listaStudentiSquadraAzzurra), azzurri) << seme;
        EXPECT_EQ(Nomi("listaSquadraRossa"), rossi) << "no student listed twice";
        EXPECT_EQ(Nomi("listaSquadraAzzurra"), azzurri);
    }
    services().random = prima;
}

TEST_F(RegistroSquadre, ConfermaScriveIValoriDellaSfida) {
    ApriSquadre(classe);
    // Values that differ from what a confirmation writes: a refused one must leave them as they
    // are, an accepted one must replace all four.
    GestoreDisciplineScolasticheSfida::anno = "V";
    GestoreDisciplineScolasticheSfida::ordinamento = "Primaria";
    GestoreDisciplineScolasticheSfida::puntirosso = 3;
    GestoreDisciplineScolasticheSfida::puntiazzurro = 5;
    Tocca(a, "Rossa");
    EXPECT_EQ(TocchiEToast("confermaSquadreButton"), "Ogni squadra deve contenere almeno uno studente");
    EXPECT_EQ(GestoreDisciplineScolasticheSfida::anno, "V");
    EXPECT_EQ(GestoreDisciplineScolasticheSfida::puntirosso, 3);
    EXPECT_EQ(h->scene(), "Interfaccia");

    // Luca goes in before Sara, which puts Sara at index 1 of the blue list below.
    Tocca(c, "Azzurra");
    Tocca(d, "Azzurra");
    h->tap("confermaSquadreButton");
    EXPECT_TRUE(h->wait_for_scene("DisciplineScolasticheSfida"));
    EXPECT_EQ(GestoreDisciplineScolasticheSfida::anno, "III");
    EXPECT_EQ(GestoreDisciplineScolasticheSfida::ordinamento, "Secondaria");
    EXPECT_EQ(GestoreDisciplineScolasticheSfida::puntirosso, 0);
    EXPECT_EQ(GestoreDisciplineScolasticheSfida::puntiazzurro, 0);
    EXPECT_EQ(Ids(GestoreInterfaccia::listaStudentiSquadraRossa), (std::vector<std::string>{a}));
    // Stops the test here if the size is wrong, since the next line indexes the second element.
    ASSERT_EQ(GestoreInterfaccia::listaStudentiSquadraAzzurra.size(), 2u);
    const Studente& sara = GestoreInterfaccia::listaStudentiSquadraAzzurra[1];
    EXPECT_EQ(sara.Nome, "Sara");
    // Sara was added as female with the date 2015-04-04; the team's record holds these as 2 and
    // 04/04/2015.
    EXPECT_EQ(sara.Sesso, 2);
    EXPECT_EQ(sara.Data_n, "04/04/2015");
}

TEST_F(RegistroSquadre, ChiusuraERiapertura) {
    ApriSquadre(classe);
    Tocca(a, "Rossa");
    Tocca(b, "Azzurra");
    h->tap("indietroButton");
    h->frames(3);
    EXPECT_TRUE(TileScelta().empty());
    EXPECT_TRUE(Nomi("listaSquadraRossa").empty());
    EXPECT_TRUE(Nomi("listaSquadraAzzurra").empty());
    EXPECT_FALSE(Attivo("scenaCreaSquadre"));
    EXPECT_FALSE(Attivo("assegnazioneCasualeButton"));
    for (const char* mostrato :
         {"infoProfilo", "pannelloStudentiButton", "scenaSfide", "Primaria", "Secondaria"}) {
        EXPECT_TRUE(Attivo(mostrato)) << mostrato;
    }
    // The lists stay until the next opening, which starts over.
    EXPECT_EQ(GestoreInterfaccia::listaStudentiSquadraRossa.size(), 1u);
    // Works without opening the panel again, because closing the teams screen has brought the
    // challenges panel back.
    ApriSquadre(classe);
    EXPECT_TRUE(GestoreInterfaccia::listaStudentiSquadraRossa.empty());
    EXPECT_TRUE(GestoreInterfaccia::listaStudentiSquadraAzzurra.empty());
    EXPECT_EQ(TileScelta(), (std::vector<std::string>{a, b, c, d}));
    EXPECT_FALSE(Interruttore(a, "Rossa")->is_on());
    EXPECT_TRUE(Nomi("listaSquadraRossa").empty());
}

TEST_F(RegistroSquadre, UnaSolaTesseraFinisceNellaSquadraRossa) {
    // A class downloaded with a single member of this teacher left (the other was deleted elsewhere).
    std::vector<Classe> classi = G().listaClassi;
    // Copies, so the changes below do not touch the lists of the running screen; they take effect
    // through ApriCon, which stores them and opens the screen again.
    std::vector<Studente> studenti = GestoreInterfaccia::listaStudenti;
    for (Studente& s : studenti) {
        if (s.Id == b || s.Id == c || s.Id == d) {
            // Only the students lose their link to the class; the class records are stored again
            // as they were. The picker is then expected to show just a.
            s.IdClasse.reset();
        }
    }
    ApriCon(studenti, classi);
    h->tap("pannelloSfideButton");
    h->wait_for([&] { return Attivo("scenaSfide"); }, "the challenges panel");
    ApriSquadre(classe);
    ASSERT_EQ(TileScelta(), (std::vector<std::string>{a}));
    h->tap("assegnazioneCasualeButton");
    h->frames(2);
    // With a single student the draw fills only the red team, so the confirmation that follows is
    // refused for the empty blue one.
    EXPECT_EQ(Ids(GestoreInterfaccia::listaStudentiSquadraRossa), (std::vector<std::string>{a}));
    EXPECT_TRUE(GestoreInterfaccia::listaStudentiSquadraAzzurra.empty());
    EXPECT_EQ(TocchiEToast("confermaSquadreButton"), "Ogni squadra deve contenere almeno uno studente");
}

// A class of 30: every picker tile can be reached by scrolling the list with a finger, and a student from the
// end of the list goes into a team by hand.
class ClasseDiTrenta : public RegistroSquadre {
  protected:
    // Replaces the base SetUp without calling it: a, b, c, d and altro stay empty here, and only
    // classe and trenta can be used.
    void SetUp() override {
        Avvia(/*locale=*/true);
        for (int i = 1; i <= 30; ++i) {
            trenta.push_back(
                h->add_student("Alunno" + std::to_string(i), "Classe", i % 2 == 0, "2016-01-01"));
        }
        classe = h->add_class("Rodari", "IV", "Primaria", "A", trenta);
        ApriDalBackend();
        h->tap("pannelloSfideButton");
        h->wait_for([&] { return Attivo("scenaSfide"); }, "the challenges panel");
    }
    // Scrolls the picker list by dragging it up with a finger from its middle.
    void Scorri() {
        // The drag ends 300 units above its starting point. A failed ASSERT leaves only this
        // helper, and the calling test goes on.
        ASSERT_TRUE(h->driver().drag_to(
            "scrollcolonnaStudenti", *h->driver().screen_position("scrollcolonnaStudenti") + Vec2{0, 300}));
    }
    // True only when both switches of the tile can be touched; a tile cut off at the edge with one
    // switch showing does not count.
    bool Raggiungibile(const std::string& id) {
        return h->driver().touch_point("listaSceltaSquadre/" + id + "/Rossa") &&
               h->driver().touch_point("listaSceltaSquadre/" + id + "/Azzurra");
    }
    std::vector<std::string> trenta;
};

TEST_F(ClasseDiTrenta, OgniStudenteSiRaggiungeScorrendoEUnoDaFondoEntraInSquadraAMano) {
    ApriSquadre(classe);
    // All thirty tiles exist from the start, including those out of view, so what scrolling
    // changes is whether they can be touched.
    ASSERT_EQ(TileScelta(), trenta);
    const std::string ultimo = trenta.back();
    auto rifiuto = h->driver().touch_point("listaSceltaSquadre/" + ultimo + "/Azzurra");
    // Has to hold before error() is read below, which makes sense only when no touch point was
    // found.
    ASSERT_FALSE(rifiuto) << "the end of the list starts out of view";
    EXPECT_NE(rifiuto.error().find("clipped away"), std::string::npos) << rifiuto.error();
    EXPECT_TRUE(Raggiungibile(trenta[0]));
    // Tapped before any scrolling, while the first tile is still in view.
    Tocca(trenta[0], "Rossa");

    std::set<std::string> raggiunti;
    // Looks first and scrolls afterwards, so the starting position counts as well. The set counts
    // a student seen at several positions once, and the limit of 12 passes ends the loop even if
    // somebody is never reached.
    for (int passo = 0; passo < 12 && raggiunti.size() < trenta.size(); ++passo) {
        for (const std::string& id : trenta) {
            if (Raggiungibile(id)) {
                raggiunti.insert(id);
            }
        }
        Scorri();
    }
    EXPECT_EQ(raggiunti.size(), trenta.size()) << "every student of the class can be reached";
    // The loop drags once more after its last look, so the last student is checked again before
    // being tapped.
    ASSERT_TRUE(Raggiungibile(ultimo)) << "scrolled to the end, the last student is in view";
    Tocca(ultimo, "Azzurra");
    EXPECT_EQ(Ids(GestoreInterfaccia::listaStudentiSquadraRossa), (std::vector<std::string>{trenta[0]}));
    EXPECT_EQ(Ids(GestoreInterfaccia::listaStudentiSquadraAzzurra), (std::vector<std::string>{ultimo}));
    EXPECT_EQ(h->text("listaSquadraAzzurra/" + ultimo + "/Scheda/Nome"), "Alunno30 Classe");
    h->tap("confermaSquadreButton");
    EXPECT_TRUE(h->wait_for_scene("DisciplineScolasticheSfida"));
    // The year comes from the class made in this fixture's SetUp, "IV".
    EXPECT_EQ(GestoreDisciplineScolasticheSfida::anno, "IV");
}

} // namespace
} // namespace nubio::prova
