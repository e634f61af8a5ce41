// The list builder on the two screens: the first lists, the word tests through the controls, aliasing of the
// shared table, the content-type switch, the syllable range with the structure choosers and their popups,
// typed counts and the single-item lock.
#include "parole_fixture.h"

#include "shell/widgets/scurisci.h"

#include <algorithm>
#include <set>

namespace nubio::testing {
namespace {

// Reads the live table on every call, so the answer follows whatever order the last shuffle left.
// The second bound stops at the end of the table: asking for 10 from a table of 6 gives 6 words,
// not an out-of-range read.
std::vector<std::string> PrimeParole(std::size_t n) {
    std::vector<std::string> v;
    const auto& righe = GestoreInterfaccia::tabella.GetRowList();
    for (std::size_t i = 0; i < n && i < righe.size(); ++i)
        v.push_back(righe[i].parola);
    return v;
}

// Returns a copy of the words, not a view of the table, so a snapshot taken before a screen opens
// can still be compared after the shuffle has moved the rows.
std::vector<std::string> Ordine() {
    return PrimeParole(GestoreInterfaccia::tabella.GetRowList().size());
}

// Tests on this fixture call Tabelle() first and only then open a scene, because opening already
// generates a list from the shared tables. After that they drive the controls by object path and
// read back rows, title and button states.
class CostruttoreSchermo : public ParoleTest {
  protected:
    // Also works for a second scene inside one test: the loops over both screens call it again
    // without filling the tables anew.
    ShellHarness& ApriFiltri(const char* scena) {
        Apri(scena);
        Tocca("creaNuovaLista");
        return *h_;
    }
    Object* CambiaLista() { return Trova("colonnaLista/cambiaListaButton"); }
    // The position n counts from 1, as in "1ª sillaba". What comes back is the inner button; its
    // parent is the row that gets shown or hidden, which is why visibility checks go through
    // parent() and lock checks do not.
    Object* Sceltore(const char* controllo, int n) {
        return Trova(std::string(controllo) + "/" + std::to_string(n) + "ª sillaba/Scegli");
    }
    std::string Etichetta(Object* bottone) { return bottone->find_child("Text")->get<Text>()->text; }
    // The structure buttons of a popup that can be pressed.
    std::set<std::string> Premibili(const char* popup) {
        // A set, so expectations do not depend on how the popup lays out its buttons. It collects
        // object names, such as "CCV", rather than the labels drawn on them.
        std::set<std::string> v;
        // The buttons sit two levels down, inside groups such as Gruppo2 and GruppoTutte, hence
        // the nested loops. TUTTE has a group of its own and is therefore part of every expected
        // set.
        Object* gruppi = Trova(std::string(popup) + "/Strutture");
        for (std::size_t g = 0; g < gruppi->child_count(); ++g)
            for (std::size_t i = 0; i < gruppi->child(g)->child_count(); ++i)
                if (Premibile(gruppi->child(g)->child(i)))
                    v.insert(gruppi->child(g)->child(i)->name());
        return v;
    }
};

TEST_F(CostruttoreSchermo, IlTachistoscopioApreSuDieciParoleCheRispettanoIFiltriMostrati) {
    Tabelle();
    // Must be taken before Apri, since opening the screen is what shuffles the table.
    const auto prima = Ordine();
    Apri("Tachistoscopio");
    EXPECT_NE(Ordine(), prima) << "the shared table itself was shuffled";
    // The filters read "da 1 a 3" and every dropdown "Tutte": the opening list is the first ten words of
    // the shuffled table that pass them, so "pomodoro" and "temperamatite" never open it.
    std::vector<std::string> attese;
    // Built from the table as it stands after opening, so no particular shuffle is assumed. The
    // syllable count is stored as text and has to be converted before it is compared with 3.
    for (const Tabella::Riga& r : GestoreInterfaccia::tabella.GetRowList())
        if (std::stoi(r.numero_sillabe) <= 3 && attese.size() < 10)
            attese.push_back(r.parola);
    EXPECT_EQ(Righe_(), attese);
    // The first number is the rows shown, the second the count asked for; they part when too few
    // items match, as in "Sillabe (2/10)" further down.
    EXPECT_EQ(Titolo(), "Parole (10/10)");
    // A later generation filters the table in its current order: changing a filter and back gives the
    // same list.
    Tocca("creaNuovaLista");
    Scegli("campoClasseGrammaticale", 1); // "Nome"
    for (const std::string& p : Righe_())
        EXPECT_NE(p, "corre");
    // Comparing the exact order is only possible because later generations do not shuffle the word
    // table again.
    Scegli("campoClasseGrammaticale", 0);
    EXPECT_EQ(Righe_(), attese);
}

TEST_F(CostruttoreSchermo, LaScritturaLasciaFuoriDalPrimoElencoCiòCheNonSiPuòScrivere) {
    Tabelle();
    Apri("Dorurir");
    Tocca("creaNuovaLista");
    Tocca("MenoDa"); // da stays 1: the button is disabled at 1
    // The upper end starts at 3, so two presses bring it to 5.
    for (int i = 0; i < 2; ++i)
        Tocca("PiùA"); // range 1..5: every length the exercise allows
    const auto righe = Righe_();
    // Without this, an empty list would satisfy all the zero counts below and the test would prove
    // nothing.
    ASSERT_FALSE(righe.empty());
    for (const char* fuori : {"la", "koala", "temperamatite"})
        EXPECT_EQ(std::count(righe.begin(), righe.end(), fuori), 0) << fuori;
    // The class dropdown does not offer the classes that are always left out.
    const auto& opzioni = Trova("campoClasseGrammaticale")->get<Dropdown>()->options();
    EXPECT_EQ(std::count(opzioni.begin(), opzioni.end(), "Articolo"), 0);
}

TEST_F(CostruttoreSchermo, UnFiltroCambiatoERimessoDaLeStesseParole) {
    Tabelle();
    ApriFiltri("Tachistoscopio");
    Scegli("campoFrequenza", 1); // "Alta"
    const auto alta = Righe_();
    Scegli("campoFrequenza", 3); // "Bassa"
    // A single, different result between the two readings of "Alta" shows that the list really was
    // rebuilt and not just left in place.
    EXPECT_EQ(Righe_(), std::vector<std::string>{"carta"});
    Scegli("campoFrequenza", 1);
    EXPECT_EQ(Righe_(), alta);
    Scegli("campoFrequenza", 0);
    const auto tutte = Righe_();
    // The list is read two frames after typing, here and after every other typed field in these
    // tests.
    h_->type("campoInizialeDelleParole", "C");
    h_->frames(2);
    for (const std::string& p : Righe_())
        EXPECT_TRUE(p.starts_with("c")) << p << ": the typed initial is lower-cased";
    h_->type("campoInizialeDelleParole", "");
    h_->frames(2);
    // An emptied field stops filtering altogether, and the unshuffled table gives the rows back in
    // the same order.
    EXPECT_EQ(Righe_(), tutte);
}

TEST_F(CostruttoreSchermo, IlCambioDiContenutoPortaIlNumeroEMostraLeSueRighe) {
    Tabelle();
    ApriFiltri("Dorurir");
    // Seven differs from the default of 10, so finding it again under another content type proves
    // it was carried over.
    h_->type("numeroDiParole/Controlli/Numero", "7");
    h_->frames(2);
    EXPECT_EQ(Righe_().size(), 7u);
    Scegli("contenutoDellaLista", 2); // syllables
    EXPECT_EQ(Testo("numeroDiSillabe/Controlli/Numero"), "7");
    // This label lies in the word counter's row, which is hidden by now, as checked a few lines
    // down; the text can still be read there.
    EXPECT_EQ(Testo("numeroDiParole/Etichetta"), "Numero di Sillabe");
    EXPECT_EQ(Titolo(), "Sillabe (7/7)");
    EXPECT_EQ(Righe_().size(), 7u);
    EXPECT_TRUE(Attivo("strutturaOrtograficaSillaba"));
    EXPECT_FALSE(Attivo("rigaClasse"));
    EXPECT_FALSE(Attivo("rigaIntervallo"));
    EXPECT_FALSE(Attivo("numeroDiParole"));
    // Non-words: their own initial label.
    Scegli("contenutoDellaLista", 3);
    // Words and non-words share this one row, and only its label changes with the content type.
    EXPECT_EQ(Testo("rigaIniziale/Etichetta"), "Iniziale delle non parole");
    EXPECT_TRUE(Attivo("strutturaOrtograficaNonParole"));
    EXPECT_TRUE(Attivo("rigaIntervallo"));
    Scegli("contenutoDellaLista", 0);
    EXPECT_EQ(Testo("rigaIniziale/Etichetta"), "Iniziale delle parole");
    EXPECT_TRUE(Attivo("rigaAccento"));
    // The count has survived the whole round trip through syllables and non-words.
    EXPECT_EQ(Testo("numeroDiParole/Controlli/Numero"), "7");
}

TEST_F(CostruttoreSchermo, SillabeSenzaStrutturaMescolanoLaTabellaCondivisa) {
    Tabelle();
    ApriFiltri("Tachistoscopio");
    Scegli("contenutoDellaLista", 2);
    // Asserted because the comparison below relies on it: while the list is the table itself, the
    // first ten rows must be the table's first ten.
    ASSERT_TRUE(Gestore()->costruttore->listaSillabe.ÈCondivisa(GestoreInterfaccia::sillaba.GetRowList()));
    std::vector<std::string> dopo;
    // Read after the content switch, which reshuffles the syllable table; an order noted earlier
    // would no longer match the rows.
    for (const auto& r : GestoreInterfaccia::sillaba.GetRowList())
        dopo.push_back(r.sillaba);
    std::vector<std::string> righe = Righe_();
    // Needs at least ten syllables in the fixture's table, or the end iterator would run past the
    // vector.
    EXPECT_EQ(righe, std::vector<std::string>(dopo.begin(), dopo.begin() + 10));

    // The syllable popup offers every structure of the syllable table, whatever else is set.
    Tocca("strutturaOrtograficaSillaba/Struttura della sillaba/Scegli", 0.1);
    EXPECT_EQ(Testo("PopUpSillaba/Titolo"), "STRUTTURA DELLA SILLABA");
    EXPECT_EQ(Premibili("PopUpSillaba"), (std::set<std::string>{"CV", "CCV", "V", "CVC", "CCCV", "TUTTE"}));
    Tocca("PopUpSillaba/Strutture/Gruppo2/CCV", 0.1);
    EXPECT_FALSE(Attivo("PopUpSillaba"));
    // Two matches against a requested ten: the list comes up short and the requested number stays
    // as it was, giving "2/10" in the title.
    EXPECT_EQ(Righe_().size(), 2u);
    for (const std::string& s : Righe_())
        EXPECT_TRUE(s == "tra" || s == "sco") << s;
    EXPECT_EQ(Titolo(), "Sillabe (2/10)");
    // Once a structure is chosen the builder holds a list of its own, so it no longer stands for
    // the shared table.
    EXPECT_FALSE(Gestore()->costruttore->listaSillabe.ÈCondivisa(GestoreInterfaccia::sillaba.GetRowList()));
    Tocca("strutturaOrtograficaSillaba/Struttura della sillaba/Scegli", 0.1);
    Tocca("PopUpSillaba/Strutture/GruppoTutte/TUTTE", 0.1);
    // The popup button is named "TUTTE" while the chooser shows "Tutte"; the two spellings are not
    // interchangeable in lookups.
    EXPECT_EQ(Etichetta(Trova("strutturaOrtograficaSillaba/Struttura della sillaba/Scegli")), "Tutte");
    EXPECT_EQ(Righe_().size(), 10u);
}

TEST_F(CostruttoreSchermo, IntervalloEStruttureDellaParola) {
    Tabelle();
    ApriFiltri("Tachistoscopio");
    // Range 1..3: "a" down to 2, "da" up to 2.
    Tocca("MenoA");
    // The range goes from 1..3 to 1..2 and then 2..2. Only when both ends are equal is there a
    // fixed number of syllables to choose structures for.
    Tocca("PiùDa");
    EXPECT_EQ(Testo("valoreDa/valoreDa"), "2");
    EXPECT_EQ(Testo("valoreA/valoreA"), "2");
    // With both ends at 2, either press would put "da" above "a", so these two are locked while
    // the outward ones stay open.
    EXPECT_FALSE(Premibile(Trova("PiùDa")));
    EXPECT_FALSE(Premibile(Trova("MenoA")));
    EXPECT_TRUE(Premibile(Trova("MenoDa")));
    EXPECT_TRUE(Premibile(Trova("PiùA")));
    // Two choosers, only the first pressable; the information row is hidden.
    EXPECT_FALSE(Attivo("campoStrutturaOrtografica/Informazioni"));
    EXPECT_TRUE(Sceltore("campoStrutturaOrtografica", 1)->parent()->active_self());
    EXPECT_TRUE(Sceltore("campoStrutturaOrtografica", 2)->parent()->active_self());
    // The third row exists in the scene but stays hidden, because the words in range have only two
    // syllables.
    EXPECT_FALSE(Sceltore("campoStrutturaOrtografica", 3)->parent()->active_self());
    EXPECT_TRUE(Premibile(Sceltore("campoStrutturaOrtografica", 1)));
    // Choosers open in order: the second waits for a choice in the first, since what it offers
    // depends on that choice.
    EXPECT_FALSE(Premibile(Sceltore("campoStrutturaOrtografica", 2)));

    Tocca("campoStrutturaOrtografica/1ª sillaba/Scegli", 0.1);
    EXPECT_EQ(Testo("PopUpNSillaba/Titolo"), "1ª SILLABA");
    EXPECT_EQ(Premibili("PopUpNSillaba"), (std::set<std::string>{"CV", "CVC", "CCV", "TUTTE"}));
    Tocca("PopUpNSillaba/Strutture/Gruppo1/CVC", 0.1);
    EXPECT_EQ(Etichetta(Sceltore("campoStrutturaOrtografica", 1)), "CVC");
    EXPECT_TRUE(Premibile(Sceltore("campoStrutturaOrtografica", 2)));
    // Checks that nothing else gets in, not that every one of these words is shown.
    for (const std::string& p : Righe_())
        EXPECT_TRUE(p == "porta" || p == "carta" || p == "corre" || p == "salta" || p == "bello" ||
                    p == "città" || p == "perché")
            << p;
    // Syllable 2 offers only what follows CVC among the two-syllable words.
    Tocca("campoStrutturaOrtografica/2ª sillaba/Scegli", 0.1);
    EXPECT_EQ(Premibili("PopUpNSillaba"), (std::set<std::string>{"CV", "CCV", "TUTTE"}));
    Tocca("PopUpNSillaba/Strutture/Gruppo2/CCV", 0.1);
    // Both choices act together: CVC then CCV leaves only per-ché.
    EXPECT_EQ(Righe_(), std::vector<std::string>{"perché"});

    // Moving "da" away hides the choosers, resets them and shows the information row again.
    Tocca("MenoDa");
    EXPECT_TRUE(Attivo("campoStrutturaOrtografica/Informazioni"));
    EXPECT_FALSE(Sceltore("campoStrutturaOrtografica", 1)->parent()->active_self());
    EXPECT_EQ(Etichetta(Sceltore("campoStrutturaOrtografica", 1)), "Tutte");
    EXPECT_EQ(Etichetta(Sceltore("campoStrutturaOrtografica", 2)), "Tutte");
    // Had the hidden choices still been filtering, "perché" would be the only row left.
    EXPECT_GT(Righe_().size(), 1u);
}

TEST_F(CostruttoreSchermo, IlPopupInformativoDelleStrutture) {
    Tabelle();
    ApriFiltri("Tachistoscopio");
    Tocca("campoStrutturaOrtografica/Informazioni/buttonInfo", 0.1);
    EXPECT_EQ(Testo("PopUp/Intestazione/Titolo"), "Informazioni");
    EXPECT_EQ(
        Testo("PopUp/Messaggio"),
        "Per selezionare la struttura ortografica delle sillabe che compongono le parole seleziona un campo "
        "unico di sillabe nell’apposita sezione (es. da 3 a 3).");
    // The second message appears in the same PopUp object, so the first one is closed before going
    // on.
    Tocca("PopUp/Intestazione/Chiudi");
    Scegli("contenutoDellaLista", 3);
    Tocca("strutturaOrtograficaNonParole/Informazioni/buttonInfo", 0.1);
    EXPECT_EQ(Testo("PopUp/Messaggio"),
              "Per selezionare la struttura ortografica delle non parole seleziona un "
              "campo unico di sillabe nell’apposita sezione (es. da 3 a 3).");
}

TEST_F(CostruttoreSchermo, IlLimiteAltoDellIntervalloDipendeDalloSchermo) {
    Tabelle();
    for (const auto& [scena, massimo] : {std::pair{"Tachistoscopio", 8}, std::pair{"Dorurir", 5}}) {
        ApriFiltri(scena);
        // Ten tries are more than enough: from 3, the top of 8 takes five presses and the top of 5
        // takes two. Locked presses are skipped.
        for (int i = 0; i < 10; ++i)
            if (Premibile(Trova("PiùA")))
                Tocca("PiùA", 0.02);
        EXPECT_EQ(Testo("valoreA/valoreA"), std::to_string(massimo)) << scena;
        EXPECT_FALSE(Premibile(Trova("PiùA")));
        // Comes after "a" has reached its top, because "da" can rise no further than "a".
        for (int i = 0; i < 10; ++i)
            if (Premibile(Trova("PiùDa")))
                Tocca("PiùDa", 0.02);
        EXPECT_EQ(Testo("valoreDa/valoreDa"), std::to_string(massimo)) << scena;
        // Every chooser of the screen is shown when da = a = the top.
        EXPECT_TRUE(Sceltore("campoStrutturaOrtografica", massimo)->parent()->active_self());
    }
}

TEST_F(CostruttoreSchermo, NumeriScrittiRiportatiNeiLimiti) {
    Tabelle();
    ApriFiltri("Tachistoscopio");
    // One typed text with what it must turn into: the corrected field, whether the minus and plus
    // buttons can be pressed, and the number of rows.
    struct Caso {
        const char* scritto;
        const char* campo;
        bool meno, più;
        std::size_t righe;
    } casi[] = {{"0", "1", false, true, 1},
                {"", "1", false, true, 1},
                {"-4", "1", false, true, 1},
                {"250", "99", true, false, 22}, // the 22 words of 1 to 3 syllables, the filters shown
                {"12", "12", true, true, 12}};
    for (const Caso& c : casi) {
        h_->type("numeroDiParole/Controlli/Numero", c.scritto);
        h_->frames(2);
        EXPECT_EQ(Testo("numeroDiParole/Controlli/Numero"), c.campo) << c.scritto;
        EXPECT_EQ(Premibile(Trova("numeroDiParole/Controlli/Meno")), c.meno) << c.scritto;
        EXPECT_EQ(Premibile(Trova("numeroDiParole/Controlli/Più")), c.più) << c.scritto;
        // Rows are the smaller of the corrected count and the matching words: 250 becomes 99, yet
        // only 22 words pass the filters.
        EXPECT_EQ(Righe_().size(), c.righe) << c.scritto;
    }
    // A single row cannot be deleted; with the reserve there it can still be changed.
    h_->type("numeroDiParole/Controlli/Numero", "1");
    h_->frames(2);
    // Child 2 of a row is its delete button. It is locked by the row count alone, even though
    // other matching words remain.
    EXPECT_FALSE(Premibile(Riga_(0)->child(2)));
}

TEST_F(CostruttoreSchermo, UnSoloElementoBloccaRigaECambioLista) {
    Tabelle();
    for (const char* scena : {"Tachistoscopio", "Dorurir"}) {
        ApriFiltri(scena);
        h_->type("campoInizialeDelleParole", "bam");
        h_->frames(2);
        // With one match and ten requested there is nothing in reserve to swap in, so changing the
        // row, deleting it and changing the list are all locked.
        ASSERT_EQ(Righe_(), std::vector<std::string>{"bambino"}) << scena;
        EXPECT_EQ(Titolo(), "Parole (1/10)");
        EXPECT_FALSE(Premibile(Riga_(0)->child(1))) << scena;
        EXPECT_FALSE(Premibile(Riga_(0)->child(2))) << scena;
        EXPECT_FALSE(Premibile(CambiaLista())) << scena;
        // Two candidates: the reserve is back.
        h_->type("campoInizialeDelleParole", "ca");
        h_->frames(2);
        EXPECT_GT(Righe_().size(), 1u);
        EXPECT_TRUE(Premibile(Riga_(0)->child(2)));
    }
}

TEST_F(CostruttoreSchermo, UnaListaVuotaNonVaAvanti) {
    Tabelle();
    ApriFiltri("Tachistoscopio");
    // No word starts this way, so the list is already empty before the content type changes.
    h_->type("campoInizialeDelleParole", "zz");
    h_->frames(2);
    Scegli("contenutoDellaLista", 3);
    h_->advance(0.1);
    EXPECT_TRUE(Righe_().empty());
    EXPECT_EQ(Titolo(), "Non parole (0/10)");
    // A popup is already open after the switch to non-words. Closing it first makes sure the
    // message read next comes from pressing ButtonAvanti.
    Tocca("PopUp/Intestazione/Chiudi", 0.1);
    Tocca("ButtonAvanti", 0.1);
    EXPECT_EQ(Testo("PopUp/Messaggio"), "La lista non ha elementi al suo interno.");
    // The refusal leaves the user on the filters, where the list can still be corrected.
    EXPECT_TRUE(Attivo("ScenaFiltri"));
}

} // namespace
} // namespace nubio::testing
