// The sheet quiz and the sheet picker drawn with the real fonts in the states a child or a teacher meets,
// at 1920 x 1080 and in a small window: no visible text runs out of its box and every picture is a real file.
// With NUBIO_SCREENSHOT_DIR set, each state is also written there as schede_<size>_<state>.png.
#include "schede_fixture.h"

#include <fstream>
#include <sstream>

namespace nubio::testing {
namespace {

// Reads a shipped table as raw bytes, parses it in a local Quesiti and returns a copy of the rows.
// A file that does not open gives Load an empty string and nothing is reported here, so callers
// that depend on rows have to check for them.
std::vector<Quesiti::Riga> Spedita(const std::string& nome) {
    std::ifstream f(std::string(NUBIO_ASSETS_ROOT) + "/tables/" + nome + ".txt", std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    Quesiti t(nome);
    t.Load(s.str());
    return t.GetRowList();
}

class SchedeDisegnate : public SchedeTest, public ::testing::WithParamInterface<Vec2> {
  protected:
    // The list of missing pictures is compared with an empty list, not just tested for emptiness,
    // so that a failure prints their names. The stato must differ between the states of one size,
    // because size and stato together make the name.
    void Controlla(const std::string& stato, bool immagini = true) {
        ControllaSchermata(h(), "schede_" + Misura(GetParam()) + "_" + stato);
        if (immagini)
            EXPECT_EQ(ImmaginiMancanti(h().engine().scene_root()), std::vector<std::string>{}) << stato;
    }
};

// One shipped row of each type (six statements for VF), made a sheet of its own.
std::vector<Quesiti::Riga> UnaPerTipo(const std::string& tipo) {
    std::vector<Quesiti::Riga> scelte;
    // Rows are taken in table order up to the limit. A type the table lacks gives an empty list,
    // which the caller has to assert on.
    for (const Quesiti::Riga& r : Spedita("QuesitiSchedeDidattichePrimaria"))
        if (r.tipo == tipo && scelte.size() < (tipo == "VF" ? 6u : 1u))
            scelte.push_back(r);
    // All the chosen rows get the keys that the tests hand over: sheet "S" of "Roma antica", with
    // anno "1" for the year index "0".
    for (Quesiti::Riga& r : scelte) {
        r.materia = "storia";
        r.argomento = "Roma antica";
        r.scheda = "S";
        r.anno = "1";
    }
    return scelte;
}

TEST_P(SchedeDisegnate, OgniTipoDiPaginaDopoLaCorrezione) {
    for (const char* tipo : {"SMTT", "VF", "SMTI", "SMIT", "RMTT", "CTT44", "CTT42", "CTI42"}) {
        SCOPED_TRACE(tipo);
        // The table is replaced before the scene opens, so the quiz finds only these rows.
        // TearDown empties it again.
        StatoApp::quesitiSchedeDidattichePrimaria.GetRowList() = UnaPerTipo(tipo);
        ASSERT_FALSE(StatoApp::quesitiSchedeDidattichePrimaria.GetRowList().empty());
        ApriScheda("S", GetParam(), true);
        ASSERT_TRUE(Quiz() && Quiz()->PaginaInVista());
        const std::string t = tipo;
        if (t == "VF") {
            // Four right, one wrong, one left unanswered.
            for (int n = 1; n <= 5; ++n) {
                // A slot named "V" holds a true statement. The comparison with n == 2 turns the
                // answer round for slot 2 only: a "V" there gets Falso, while a "V" in slot 3 gets
                // Vero. Slot 6 is never touched.
                const bool vero = Pagina(0)->child(static_cast<std::size_t>(n))->name() == "V";
                (vero != (n == 2) ? Vero(0, n) : Falso(0, n))->set_is_on(true);
            }
        } else if (t == "RMTT") {
            Opzione(0, 0)->set_is_on(true);
            Opzione(0, 5)->set_is_on(true);
        } else if (t.find("CT") != std::string::npos) {
            // Left items 0 and 2 both go to right item 0, so two lines meet at one end.
            Collega(0, 0, 0);
            Collega(0, 1, 1);
            Collega(0, 2, 0);
        } else {
            Opzione(0, 0)->set_is_on(true);
        }
        Controlla("pagina_" + t);
        h().tap("avantiQuesitoButton");
        // One second is well inside the feedback's 4 s, so the page is drawn before the quiz moves
        // on.
        h().advance(1);
        Controlla("corretta_" + t);
    }
}

TEST_P(SchedeDisegnate, IntroFeedbackZoomEUscita) {
    StatoApp::quesitiSchedeDidattichePrimaria.GetRowList() = UnaPerTipo("SMIT");
    // The hand-over is written out here because ApriScheda would wait for the first page and so
    // run past the intro.
    GestoreScheda::materia = "Storia";
    GestoreScheda::argomento = "Roma antica";
    GestoreScheda::scheda = "S";
    GestoreSchedeDidattiche::valoreAnno = "0";
    GestoreSchedeDidattiche::valoreOrdinamento = "0";
    Avvia("Scheda", GetParam(), true);
    h().advance(2.6);
    // (the intro's picture is the video player's own frame)
    Controlla("intro", false);
    // The tap below takes a name from Pagina(0), so the page has to exist first.
    h().wait_for([this] { return Quiz()->PaginaInVista(); }, "the first page");
    h().frames(1);
    h().tap("scenaQuesiti/SMIT(Clone)/" + Pagina(0)->child(1)->name() +
            "/Riquadro/ImmagineDomanda/ZoomButton");
    h().advance(0.4);
    Controlla("zoom");
    h().tap("Zoom");
    h().advance(0.4);
    h().tap("indietroScenaButton");
    h().advance(0.6);
    Controlla("uscita");
    // Cancelling keeps the quiz open, so the same page can still be answered for the feedback
    // picture.
    h().tap("PopUpAnnullaConferma/Annulla");
    h().advance(0.6);
    Opzione(0, 3)->set_is_on(true);
    h().tap("avantiQuesitoButton");
    h().advance(2.2);
    Controlla("feedback");
}

TEST_P(SchedeDisegnate, IlSelettoreConArgomentiSchedeERisultato) {
    StatoApp::quesitiSchedeDidattichePrimaria.GetRowList() = Spedita("QuesitiSchedeDidattichePrimaria");
    StatoApp::quesitiSchedeDidatticheSecondaria.GetRowList() = Spedita("QuesitiSchedeDidatticheSecondaria");
    GestoreDisciplineScolastiche::ultimoPannelloScelto = std::string("Storia");
    Avvia("SchedeDidattiche", GetParam(), true);
    Controlla("selettore_argomenti");
    // The topic and the sheet are taken by position and tapped by their own names, so the test
    // does not depend on particular titles in the shipped table.
    Object* primo = h().find("contentListaArgomenti")->child(0);
    h().tap("contentListaArgomenti/" + primo->name());
    Controlla("selettore_schede");
    Object* scheda = h().find("contentListaSchedeDidattiche")->child(0);
    h().tap("contentListaSchedeDidattiche/" + scheda->name());
    Controlla("selettore_anteprima");
    GestoreSchedeDidattiche::risultati = "Hai svolto correttamente\n7 quesiti su 9.";
    // Order "1" with year index "2" is the third year of the secondary school, as if a quiz from
    // there had just ended.
    GestoreSchedeDidattiche::valoreOrdinamento = "1";
    GestoreSchedeDidattiche::valoreAnno = "2";
    h().open("SchedeDidattiche");
    h().advance(0.6);
    Controlla("selettore_risultati");
}

INSTANTIATE_TEST_SUITE_P(Misure, SchedeDisegnate, ::testing::Values(Vec2{1920, 1080}, Vec2{1280, 720}));

} // namespace
} // namespace nubio::testing
