// The sheet picker headless: the topics of the menu's subject for the order and year, the sheets of a topic,
// the selection and its description, the start of the quiz, the way back and the return from a quiz.
#include "schede_fixture.h"

#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "shell/widgets/scurisci.h"

namespace nubio::testing {
namespace {

// Fills both school orders with a small table whose rows repeat, share labels and stand out of
// alphabetical order, so that each filter and sort of the picker shows in the lists it builds.
class Selettore : public SchedeTest {
  protected:
    void SetUp() override {
        // The base goes first because it resets the chosen tab, which would undo the assignment at
        // the end.
        SchedeTest::SetUp();
        // Starts from RigaScheda, which gives a complete question the quiz can open, then replaces
        // the subject, topic and description that it fixes.
        auto riga = [](std::string anno, std::string materia, std::string argomento, std::string scheda,
                       std::string descrizione) {
            Quesiti::Riga r = RigaScheda(scheda, "SMTT", "Domanda?", {"a", "b"}, "1", anno);
            r.materia = std::move(materia);
            r.argomento = std::move(argomento);
            r.descrizione = std::move(descrizione);
            return r;
        };
        // "Roma antica" has "Scheda 1" twice with one description and "Scheda 2" with two, so its
        // four rows make three items.
        StatoApp::quesitiSchedeDidattichePrimaria.GetRowList() = {
            riga("1", "storia", "Roma antica", "Scheda 1", "I Romani e la loro città."),
            riga("1", "storia", "Età della pietra", "Scheda 1", "Le prime età."),
            riga("1", "storia", "Roma antica", "Scheda 2", "La repubblica."),
            riga("1", "storia", "Roma antica", "Scheda 1", "I Romani e la loro città."),
            riga("1", "storia", "Roma antica", "Scheda 2", "L'impero."),
            riga("1", "storia", "egizi", "Scheda 1", "Il Nilo."),
            riga("4", "storia", "Il Medioevo", "Scheda 1", "Castelli."),
            riga("1", "arte", "I colori", "Scheda 1", "Colori."),
        };
        // Year 2 has no row on purpose: it is the case of an empty topic list.
        StatoApp::quesitiSchedeDidatticheSecondaria.GetRowList() = {
            riga("1", "storia", "Il Novecento", "Scheda 1", "Le guerre."),
            riga("3", "storia", "La Costituzione", "Scheda 1", "La Repubblica italiana."),
        };
        // The tab name has a capital and the rows do not, so topics appear only if the picker
        // lowers the case.
        GestoreDisciplineScolastiche::ultimoPannelloScelto = std::string("Storia");
    }
    std::vector<std::string> Etichette(const std::string& contenitore) {
        std::vector<std::string> v;
        // An item's label is the first child of its second child. Items already marked for
        // destruction can still hang from the container and are left out.
        Object* c = h().find(contenitore);
        for (std::size_t i = 0; i < c->child_count(); ++i)
            if (!c->child(i)->destroy_pending())
                v.push_back(ui::LeggiTesto(ui::Figlio(ui::Figlio(c->child(i), 1), 0)));
        return v;
    }
    // Counts raw children, including those Etichette would skip, so use it only on a list that has
    // settled.
    Object* Voce(const std::string& contenitore, int i) {
        return h().find(contenitore)->child(static_cast<std::size_t>(i));
    }
    std::vector<std::string> Anni() { return ui::Scelta(h().find("campoAnno"))->options(); }
};

using S = std::vector<std::string>;

TEST_F(Selettore, GliArgomentiDellaMateriaDellOrdineEDellAnno) {
    Avvia("SchedeDidattiche");
    h().frames(2);
    EXPECT_EQ(h().text("testoNessunArgomento"), "Scegli un argomento di storia");
    EXPECT_EQ(Etichette("contentListaArgomenti"), (S{"egizi", "Età della pietra", "Roma antica"}));
    // SetUp left both values empty; opening the picker turns them into index "0".
    EXPECT_EQ(GestoreSchedeDidattiche::valoreAnno, "0");
    EXPECT_EQ(GestoreSchedeDidattiche::valoreOrdinamento, "0");
    // Year IV of the primary school, then the secondary school: three years, year I, its topics.
    ui::ScegliIndice(h().find("campoAnno"), 3);
    h().frames(1);
    EXPECT_EQ(Etichette("contentListaArgomenti"), (S{"Il Medioevo"}));
    ui::ScegliIndice(h().find("campoOrdinamento"), 1);
    h().frames(1);
    EXPECT_EQ(Anni(), (S{"I", "II", "III"}));
    // The year was at index 3, which three options cannot hold, so the change of order puts it
    // back to 0.
    EXPECT_EQ(ui::IndiceScelta(h().find("campoAnno")), 0);
    EXPECT_EQ(Etichette("contentListaArgomenti"), (S{"Il Novecento"}));
    ui::ScegliIndice(h().find("campoAnno"), 1);
    h().frames(1);
    EXPECT_TRUE(Etichette("contentListaArgomenti").empty());
}

TEST_F(Selettore, SenzaLinguettaLaMateriaÈArte) {
    // An empty name stands for no tab here; the unset optional is covered by the rule tests.
    GestoreDisciplineScolastiche::ultimoPannelloScelto = std::string();
    Avvia("SchedeDidattiche");
    h().frames(2);
    EXPECT_EQ(h().text("testoNessunArgomento"), "Scegli un argomento di arte");
    EXPECT_EQ(Etichette("contentListaArgomenti"), (S{"I colori"}));
}

TEST_F(Selettore, LeSchedeDiUnArgomentoLaSceltaEIlRitornoAgliArgomenti) {
    Avvia("SchedeDidattiche");
    h().frames(2);
    // Kept to compare the pointer after the way back, which tells a kept list from one rebuilt
    // with the same labels.
    Object* primo = Voce("contentListaArgomenti", 0);
    h().tap("contentListaArgomenti/Roma antica");
    EXPECT_TRUE(h().visible("scenaListaSchedeDidattiche"));
    EXPECT_FALSE(h().visible("scenaListaArgomenti"));
    EXPECT_EQ(h().text("testoNessunaSchedaDidattica"), "Seleziona una scheda didattica di \n\"Roma antica\"");
    // Two descriptions under one label: two items named alike.
    EXPECT_EQ(Etichette("contentListaSchedeDidattiche"), (S{"Scheda 1", "Scheda 2", "Scheda 2"}));
    EXPECT_FALSE(h().visible("pannelloAnteprima"));
    // The two "Scheda 2" items share a name, so they are told apart by position.
    Object* uno = Voce("contentListaSchedeDidattiche", 1);
    Object* due = Voce("contentListaSchedeDidattiche", 2);
    h().tap("contentListaSchedeDidattiche/Scheda 2");
    EXPECT_TRUE(h().visible("pannelloAnteprima"));
    EXPECT_FALSE(h().visible("testoNessunaSchedaDidattica"));
    EXPECT_EQ(h().text("anteprimaSchedaSelezionata"), "La repubblica.");
    // Child 2 of an item is its selection mark. The selected item also stops being interactive, so
    // it cannot be pressed twice.
    EXPECT_TRUE(ui::Mostrato(ui::Figlio(uno, 2)));
    EXPECT_FALSE(ui::ÈInteragibile(uno));
    // A second sheet takes the mark; the first can be pressed again.
    ui::Pulsante(due)->click();
    EXPECT_EQ(h().text("anteprimaSchedaSelezionata"), "L'impero.");
    EXPECT_FALSE(ui::Mostrato(ui::Figlio(uno, 2)));
    EXPECT_TRUE(ui::ÈInteragibile(uno));
    EXPECT_TRUE(ui::Mostrato(ui::Figlio(due, 2)));
    // Back: the topic list as it was, the preview hidden for the next topic.
    h().tap("indietroButton");
    h().frames(1);
    EXPECT_TRUE(h().visible("scenaListaArgomenti"));
    EXPECT_EQ(Voce("contentListaArgomenti", 0), primo) << "not rebuilt";
    EXPECT_FALSE(ui::Mostrato(h().find("pannelloAnteprima")));
    EXPECT_TRUE(ui::Mostrato(h().find("testoNessunaSchedaDidattica")));
    EXPECT_TRUE(Etichette("contentListaSchedeDidattiche").empty());
    // Back works in two steps: from the sheets to the topics, then from the topics to the menu.
    h().tap("indietroButton");
    ASSERT_TRUE(h().wait_for_scene("DisciplineScolastiche"));
    // Leaving for the menu forgets order and year, so the next visit starts from the defaults.
    EXPECT_TRUE(GestoreSchedeDidattiche::valoreAnno.empty());
    EXPECT_TRUE(GestoreSchedeDidattiche::valoreOrdinamento.empty());
}

TEST_F(Selettore, IniziaConsegnaLaSchedaEApreIlQuiz) {
    Avvia("SchedeDidattiche");
    h().frames(2);
    // The order has to come before the year, since changing it resets the year to index 0.
    ui::ScegliIndice(h().find("campoOrdinamento"), 1);
    ui::ScegliIndice(h().find("campoAnno"), 2);
    h().frames(1);
    h().tap("contentListaArgomenti/La Costituzione");
    h().tap("contentListaSchedeDidattiche/Scheda 1");
    h().tap("buttonInizia");
    EXPECT_EQ(GestoreScheda::materia, "Storia");
    EXPECT_EQ(GestoreScheda::argomento, "La Costituzione");
    EXPECT_EQ(GestoreScheda::scheda, "Scheda 1");
    // What is handed over is the dropdown index "2", not the "3" written in the row's anno.
    EXPECT_EQ(GestoreSchedeDidattiche::valoreAnno, "2");
    EXPECT_EQ(GestoreSchedeDidattiche::valoreOrdinamento, "1");
    ASSERT_TRUE(h().wait_for_scene("Scheda"));
    // The scene can be open before its first page is, so the quiz is read only once a page is in
    // view.
    ASSERT_TRUE(h().wait_for([this] { return Quiz() && Quiz()->PaginaInVista(); }, "the quiz"));
    EXPECT_EQ(Quiz()->listaQuesitiScheda.size(), 1u);
}

// One return from a quiz: order and year as the index strings left in the picker's statics, then
// the year options and topics expected from them.
struct Ritorno {
    std::string ordine, anno;
    S anni;
    S argomenti;
};

class RitornoDalQuiz : public Selettore, public ::testing::WithParamInterface<Ritorno> {};

TEST_P(RitornoDalQuiz, OrdineEAnnoComeAllInizioEIlRisultatoUnaVolta) {
    const Ritorno& r = GetParam();
    // Written after SetUp has cleared these statics and before the scene opens, which is when the
    // picker needs them.
    GestoreSchedeDidattiche::valoreOrdinamento = r.ordine;
    GestoreSchedeDidattiche::valoreAnno = r.anno;
    GestoreSchedeDidattiche::risultati = "Hai svolto correttamente\n4 quesiti su 5.";
    Avvia("SchedeDidattiche");
    h().frames(2);
    EXPECT_EQ(ui::IndiceScelta(h().find("campoOrdinamento")), std::stoi(r.ordine));
    // The year has to survive the restoring of the order. With "1" and "2" it must end at index 2,
    // which lists "La Costituzione", and not at the 0 that a change of order gives.
    EXPECT_EQ(ui::IndiceScelta(h().find("campoAnno")), std::stoi(r.anno));
    EXPECT_EQ(Anni(), r.anni);
    EXPECT_EQ(Etichette("contentListaArgomenti"), r.argomenti);
    h().advance(0.1);
    ASSERT_TRUE(h().visible("PopUp"));
    EXPECT_EQ(h().text("PopUp/Intestazione/Titolo"), "Risultati");
    EXPECT_EQ(ui::LeggiTesto(ui::Figlio(h().find("PopUp"), 1)), "Hai svolto correttamente\n4 quesiti su 5.");
    // Showing the result uses it up, which is why the popup does not come back on the second
    // visit.
    EXPECT_TRUE(GestoreSchedeDidattiche::risultati.empty());
    h().tap("PopUp/Intestazione/Chiudi");
    h().advance(0.25);
    EXPECT_FALSE(h().visible("PopUp"));
    // The darkened background must go with the popup.
    EXPECT_FALSE(h().find("ScurisciSfondo")->get<Scurisci>()->attiva);
    // Leaving for the menu and coming again: no popup, the dropdowns as laid out.
    h().tap("indietroButton");
    ASSERT_TRUE(h().wait_for_scene("DisciplineScolastiche"));
    // Opened in the same harness without setting the statics again, so only what the picker left
    // behind decides what is shown.
    h().open("SchedeDidattiche");
    h().frames(2);
    h().advance(0.1);
    EXPECT_FALSE(h().visible("PopUp"));
    EXPECT_EQ(ui::IndiceScelta(h().find("campoOrdinamento")), 0);
    EXPECT_EQ(ui::IndiceScelta(h().find("campoAnno")), 0);
}

// The cases pair each order with year index 0 and with a later one. Index 3 exists only in primary
// school, so it also needs the five-year list.
INSTANTIATE_TEST_SUITE_P(Ritorni, RitornoDalQuiz,
                         ::testing::Values(Ritorno{"1", "2", {"I", "II", "III"}, {"La Costituzione"}},
                                           Ritorno{"0", "3", {"I", "II", "III", "IV", "V"}, {"Il Medioevo"}},
                                           Ritorno{"0",
                                                   "0",
                                                   {"I", "II", "III", "IV", "V"},
                                                   {"egizi", "Età della pietra", "Roma antica"}},
                                           Ritorno{"1", "0", {"I", "II", "III"}, {"Il Novecento"}}));

} // namespace
} // namespace nubio::testing
