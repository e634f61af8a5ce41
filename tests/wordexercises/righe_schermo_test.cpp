// Editing the item list on both screens: the count steppers' tap and hold, typed counts, change and delete
// (quick second taps included), the change-list button, on words, pairs, syllables and non-words; the
// non-word pool growing and shrinking with its hidden entries; pairs the writing exercise cannot lay out.
#include "parole_fixture.h"

#include "engine/input.h"

namespace nubio::testing {
namespace {

// n words of two syllables, none of them filtered by anything.
std::vector<Parola> ParoleSemplici(int n) {
    std::vector<Parola> v;
    for (int i = 0; i < n; ++i)
        v.push_back(
            {.parola = "parola" + std::string(1, static_cast<char>('a' + i)), .strutture = {"CV", "CV"}});
    return v;
}

class RigheSchermo : public ParoleTest {
  protected:
    // Opens a screen on its filter panel with a fresh generation of the current content type.
    void ApriFiltri(const char* scena, const std::vector<Parola>& parole) {
        Tabelle(parole);
        Apri(scena);
        Tocca("creaNuovaLista");
        Genera();
    }
    void Genera() {
        Gestore()->start_sequence(Gestore()->GeneraLista(), "GeneraLista");
        FineLavoro();
    }
    // Presses a button, keeps it pressed for `secondi` of fake time, releases it.
    void Tieni(const std::string& percorso, double secondi) {
        auto p = h_->driver().screen_position(percorso);
        ASSERT_TRUE(p) << p.error();
        h_->engine().input().push(InputEvent::pointer_event(InputEvent::Type::PointerMove, *p));
        h_->engine().input().push(InputEvent::pointer_event(InputEvent::Type::PointerDown, *p));
        h_->frames(1);
        h_->advance(secondi);
        h_->engine().input().push(InputEvent::pointer_event(InputEvent::Type::PointerUp, *p));
        h_->frames(2);
    }
    std::string Campo(const char* riga) { return Testo(std::string(riga) + "/Controlli/Numero"); }
    Object* Più(const char* riga) { return Trova(std::string(riga) + "/Controlli/Più"); }
    Object* Meno(const char* riga) { return Trova(std::string(riga) + "/Controlli/Meno"); }
    Object* CambiaLista() { return Trova("colonnaLista/cambiaListaButton"); }
    std::string Elemento(TipoContenuto tipo, std::size_t i) { return Gestore()->costruttore->Testo(tipo, i); }
    std::vector<std::string> Primi(TipoContenuto tipo, std::size_t n) {
        std::vector<std::string> v;
        for (std::size_t i = 0; i < n; ++i)
            v.push_back(Elemento(tipo, i));
        return v;
    }
    void Scrivi(const char* riga, const std::string& testo) {
        h_->type(std::string(riga) + "/Controlli/Numero", testo);
        h_->frames(2);
        FineLavoro();
    }
};

// Tap and hold of the word count stepper: a tap steps on release, each half second held steps 10, a bound
// stops the hold and disables the button.
TEST_F(RigheSchermo, TraccePassiDelContatore) {
    struct Caso {
        const char* nome;
        const char* da;
        const char* bottone;
        double tenuto;
        const char* risultato;
        bool piùAttivo, menoAttivo;
    } casi[] = {
        {"tap", "10", "Più", 0.1, "11", true, true},
        {"tap to the top", "98", "Più", 0.1, "99", false, true},
        {"held 0.4 s is still a tap", "10", "Più", 0.4, "11", true, true},
        {"held 1.2 s: two hold steps, no tap", "10", "Più", 1.2, "30", true, true},
        {"held from 95: one step to the bound", "95", "Più", 2.0, "99", false, true},
        {"tap down", "10", "Meno", 0.1, "9", true, true},
        {"held from 11 down to 1", "11", "Meno", 2.0, "1", true, false},
    };
    ApriFiltri("Tachistoscopio", ParoleSemplici(24));
    for (const Caso& c : casi) {
        Scrivi("numeroDiParole", c.da);
        Tieni(std::string("numeroDiParole/Controlli/") + c.bottone, c.tenuto);
        EXPECT_EQ(Campo("numeroDiParole"), c.risultato) << c.nome;
        EXPECT_EQ(Premibile(Più("numeroDiParole")), c.piùAttivo) << c.nome;
        EXPECT_EQ(Premibile(Meno("numeroDiParole")), c.menoAttivo) << c.nome;
        const std::size_t righe = std::min<std::size_t>(std::stoul(c.risultato), 24);
        EXPECT_EQ(Righe_(), Primi(TipoContenuto::Parole, righe)) << c.nome << ": each row shows its own item";
    }
    // One row left: its delete button is off.
    EXPECT_FALSE(Premibile(Riga_(0)->child(2)));
    // A held "Più" from 5 on the long list adds the rows of items 5 to 14.
    Scrivi("numeroDiParole", "5");
    Tieni("numeroDiParole/Controlli/Più", 0.6);
    EXPECT_EQ(Righe_(), Primi(TipoContenuto::Parole, 15));
}

TEST_F(RigheSchermo, CambiareEdEliminareUnaParola) {
    ApriFiltri("Tachistoscopio", ParoleSemplici(20));
    Scrivi("numeroDiParole", "5");
    const auto prima = Primi(TipoContenuto::Parole, 20);
    // Deleting row 2: the rows after it move up, no reserve item comes in, the deleted one ends the reserve.
    Tocca("contenitoreParole/2/Elimina");
    EXPECT_EQ(Righe_(), (std::vector<std::string>{prima[0], prima[1], prima[3], prima[4]}));
    EXPECT_EQ(Campo("numeroDiParole"), "4");
    EXPECT_EQ(Elemento(TipoContenuto::Parole, 19), prima[2]);
    Tieni("numeroDiParole/Controlli/Più", 0.1);
    EXPECT_EQ(Righe_().back(), prima[5]);

    // A change takes an item of the reserve and leaves the replaced one there.
    const std::string vecchia = Righe_()[1];
    Tocca("contenitoreParole/1/Cambia");
    const std::string nuova = Righe_()[1];
    EXPECT_NE(nuova, vecchia);
    const auto dopo = Primi(TipoContenuto::Parole, 20);
    EXPECT_NE(std::find(dopo.begin() + 5, dopo.end(), vecchia), dopo.end())
        << "the old item joined the reserve";
    EXPECT_EQ(Righe_().size(), 5u);

    // Two quick taps on delete: the second, made while the first waits, is ignored.
    h_->tap("contenitoreParole/0/Elimina");
    h_->tap("contenitoreParole/1/Elimina");
    h_->advance(0.2);
    EXPECT_EQ(Righe_().size(), 4u);
    EXPECT_EQ(Campo("numeroDiParole"), "4");
}

TEST_F(RigheSchermo, PochiCandidatiTantiVoluti) {
    ApriFiltri("Tachistoscopio", ParoleSemplici(12));
    Scrivi("numeroDiParole", "20");
    EXPECT_EQ(Righe_().size(), 12u);
    EXPECT_EQ(Titolo(), "Parole (12/20)");
    EXPECT_FALSE(Premibile(Riga_(0)->child(1))) << "no reserve: nothing to change to";
    EXPECT_FALSE(Premibile(CambiaLista()));
    const std::string cancellata = Righe_()[3];
    // A change with no reserve does nothing.
    Gestore()->start_sequence(Gestore()->CambiaElemento(3));
    h_->advance(0.1);
    EXPECT_EQ(Righe_()[3], cancellata);
    Tocca("contenitoreParole/3/Elimina");
    EXPECT_EQ(Campo("numeroDiParole"), "11");
    EXPECT_EQ(Righe_().size(), 11u);
    EXPECT_TRUE(Premibile(Più("numeroDiParole")));
    EXPECT_TRUE(Premibile(CambiaLista()));
    Tieni("numeroDiParole/Controlli/Più", 0.1);
    EXPECT_EQ(Righe_().back(), cancellata) << "raising the count shows the deleted item again";
    // Down to two rows, then one: the last row cannot be deleted.
    Scrivi("numeroDiParole", "2");
    Tocca("contenitoreParole/0/Elimina");
    EXPECT_EQ(Righe_().size(), 1u);
    EXPECT_EQ(Campo("numeroDiParole"), "1");
    EXPECT_FALSE(Premibile(Riga_(0)->child(2)));
    EXPECT_FALSE(Premibile(Meno("numeroDiParole")));
}

TEST_F(RigheSchermo, CambiaListaRimescola) {
    ApriFiltri("Tachistoscopio", ParoleSemplici(20));
    Scrivi("numeroDiParole", "5");
    const auto prima = Righe_();
    Tocca("colonnaLista/cambiaListaButton");
    EXPECT_EQ(Righe_(), Primi(TipoContenuto::Parole, 5));
    EXPECT_NE(Righe_(), prima);
    EXPECT_EQ(Campo("numeroDiParole"), "5");
    // Two candidates and a count of 1: the shuffle keeps a list of two in its order.
    ApriFiltri("Tachistoscopio", ParoleSemplici(2));
    Scrivi("numeroDiParole", "1");
    const std::string sola = Righe_().at(0);
    Tocca("colonnaLista/cambiaListaButton");
    EXPECT_EQ(Righe_(), std::vector<std::string>{sola});
}

TEST_F(RigheSchermo, SillabeECoppieConGliStessiBottoni) {
    Tabelle(ParoleSemplici(3), SillabeDiProva());
    Apri("Dorurir");
    Tocca("creaNuovaLista");
    Scegli("contenutoDellaLista", 2);
    Scrivi("numeroDiSillabe", "4");
    const auto prima = Primi(TipoContenuto::Sillabe, 12);
    Tocca("contenitoreParole/0/Elimina");
    EXPECT_EQ(Righe_(), (std::vector<std::string>{prima[1], prima[2], prima[3]}));
    Tieni("numeroDiSillabe/Controlli/Più", 0.1);
    EXPECT_EQ(Righe_().size(), 4u);
    Tocca("contenitoreParole/2/Cambia");
    EXPECT_EQ(Righe_().size(), 4u);

    // Pairs: the same change, delete and count steps.
    Gestore()->costruttore->listaDoppie = {
        {"pala", "palla"}, {"caro", "carro"}, {"nono", "nonno"}, {"sete", "sette"}, {"pena", "penna"}};
    Scegli("contenutoDellaLista", 1);
    Scrivi("numeroDiCoppieMinime", "3");
    EXPECT_EQ(Righe_(), (std::vector<std::string>{"pala/palla", "caro/carro", "nono/nonno"}));
    Tocca("contenitoreParole/1/Elimina");
    EXPECT_EQ(Righe_(), (std::vector<std::string>{"pala/palla", "nono/nonno"}));
    Tieni("numeroDiCoppieMinime/Controlli/Più", 0.1);
    EXPECT_EQ(Righe_().back(), "sete/sette");
    Tocca("contenitoreParole/0/Cambia");
    EXPECT_EQ(Righe_().size(), 3u);
    EXPECT_NE(Righe_()[0], "pala/palla");
}

TEST_F(RigheSchermo, LaScritturaLasciaFuoriLeCoppieTroppoLungheOIntastabili) {
    Tabelle({{.parola = "palla", .senzaDoppia = "pala"},
             {.parola = "arrotolatissimo", .senzaDoppia = "arotolatissimo"},
             {.parola = "jazz", .senzaDoppia = "jaz"},
             {.parola = "nonno", .senzaDoppia = "nono"}});
    Apri("Dorurir");
    Tocca("creaNuovaLista");
    Scegli("contenutoDellaLista", 1);
    EXPECT_EQ(Righe_(), (std::vector<std::string>{"pala/palla", "nono/nonno"}));
    Apri("Tachistoscopio");
    Tocca("creaNuovaLista");
    Scegli("contenutoDellaLista", 1);
    EXPECT_EQ(Righe_().size(), 4u) << "the tachistoscope shows every pair";
}

// ---- non-words ----

class NonParoleSchermo : public RigheSchermo {
  protected:
    void ApriNonParole(const char* scena = "Tachistoscopio") {
        Tabelle(ParoleSemplici(3), SillabeDiProva());
        Apri(scena);
        Tocca("creaNuovaLista");
        Scegli("contenutoDellaLista", 3);
    }
    const std::vector<std::string>& Pool() { return Gestore()->costruttore->listaNonParole; }
};

TEST_F(NonParoleSchermo, CrescereERestringereTieneLeVociNascoste) {
    ApriNonParole();
    ASSERT_EQ(Righe_().size(), 10u);
    EXPECT_EQ(Titolo(), "Non parole (10/10)");
    const std::string decima = Righe_()[9];
    Tieni("numeroDiNonParole/Controlli/Meno", 0.1);
    EXPECT_EQ(Righe_().size(), 9u);
    EXPECT_EQ(Pool().size(), 10u) << "shrinking keeps the entry";
    // Down to 9, then one hold step up to 19: the hidden tenth entry first, then nine new ones.
    Tieni("numeroDiNonParole/Controlli/Più", 0.6);
    EXPECT_EQ(Campo("numeroDiNonParole"), "19");
    ASSERT_EQ(Righe_().size(), 19u);
    EXPECT_EQ(Righe_()[9], decima);
    EXPECT_EQ(Pool().size(), 20u) << "the tenth new non-word stays in the pool unseen";
    for (std::size_t i = 0; i < 19; ++i)
        EXPECT_EQ(Righe_()[i], Pool()[i]);
    // Down to 18 and up again: the same 19th.
    const std::string diciannovesima = Righe_()[18];
    Tieni("numeroDiNonParole/Controlli/Meno", 0.1);
    Tieni("numeroDiNonParole/Controlli/Più", 0.1);
    EXPECT_EQ(Righe_()[18], diciannovesima);
}

TEST_F(NonParoleSchermo, LimitiDelContatore) {
    ApriNonParole();
    Scrivi("numeroDiNonParole", "0");
    EXPECT_EQ(Campo("numeroDiNonParole"), "1");
    EXPECT_EQ(Righe_().size(), 1u);
    EXPECT_FALSE(Premibile(Meno("numeroDiNonParole")));
    EXPECT_FALSE(Premibile(Riga_(0)->child(2)));
    Scrivi("numeroDiNonParole", "150");
    EXPECT_EQ(Campo("numeroDiNonParole"), "99");
    EXPECT_EQ(Righe_().size(), 99u);
    EXPECT_FALSE(Premibile(Più("numeroDiNonParole")));
    Scrivi("numeroDiNonParole", "95");
    Tieni("numeroDiNonParole/Controlli/Più", 2.0);
    EXPECT_EQ(Campo("numeroDiNonParole"), "99");
    EXPECT_EQ(Righe_().size(), 99u);
    EXPECT_FALSE(Premibile(Più("numeroDiNonParole")));
    Scrivi("numeroDiNonParole", "11");
    Tieni("numeroDiNonParole/Controlli/Meno", 2.0);
    EXPECT_EQ(Campo("numeroDiNonParole"), "1");
    EXPECT_EQ(Righe_().size(), 1u);
    EXPECT_FALSE(Premibile(Riga_(0)->child(2)));
}

TEST_F(NonParoleSchermo, CambiareEdEliminareUnaNonParola) {
    ApriNonParole();
    const auto prima = Righe_();
    Tocca("contenitoreParole/3/Elimina");
    EXPECT_EQ(Righe_().size(), 9u);
    EXPECT_EQ(Pool().size(), 9u) << "a deleted non-word leaves the pool";
    EXPECT_EQ(Righe_()[3], prima[4]);
    // The rows act on their place at the tap: the row now fourth changes, and only it.
    const auto adesso = Righe_();
    Tocca("contenitoreParole/3/Cambia");
    for (std::size_t i = 0; i < 9; ++i)
        if (i != 3)
            EXPECT_EQ(Righe_()[i], adesso[i]);
    EXPECT_EQ(Righe_()[3], Pool()[3]);
    // The change-list button makes the whole list anew.
    Tocca("colonnaLista/cambiaListaButton");
    EXPECT_EQ(Righe_().size(), 9u);
    EXPECT_EQ(Righe_(), std::vector<std::string>(Pool().begin(), Pool().begin() + 9));
}

TEST_F(NonParoleSchermo, UnaStrutturaCheNessunaSillabaHaLoDice) {
    ApriNonParole();
    h_->type("campoInizialeDelleParole", "zz");
    h_->frames(2);
    FineLavoro();
    h_->advance(0.1);
    EXPECT_TRUE(Righe_().empty());
    EXPECT_EQ(Titolo(), "Non parole (0/10)");
    EXPECT_TRUE(Attivo("PopUp"));
    EXPECT_NE(Testo("PopUp/Messaggio").find("nessuna non parola"), std::string::npos);
    // Growing an infeasible list makes nothing and removes nothing from the pool.
    Tocca("PopUp/Intestazione/Chiudi");
    Tieni("numeroDiNonParole/Controlli/Più", 0.1);
    EXPECT_TRUE(Righe_().empty());
}

TEST_F(NonParoleSchermo, LaScritturaNeFaSoloDaScrivereSulTreno) {
    ApriNonParole("Dorurir");
    Scrivi("numeroDiNonParole", "99");
    ASSERT_FALSE(Righe_().empty());
    for (const std::string& t : Righe_())
        EXPECT_TRUE(ScrivibileSullaTastiera(t, 10)) << t;
}

} // namespace
} // namespace nubio::testing
