// The builder on small fixtures: the shared tables as the first lists, one shuffle of the shared table, then
// filtering in its current order; the structure choosers' layout, choices and pressable sets.
#include "righe_prova.h"
#include "wordexercises/costruttore_lista.h"
#include "wordexercises/regole_strutture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nubio {
namespace {

using testing::Parola;
using testing::Righe;
using testing::Sillabe_;

std::vector<std::string> Parole(const CostruttoreLista& c) {
    return c.Elementi(TipoContenuto::Parole, c.Dimensione(TipoContenuto::Parole));
}
std::vector<std::string> Tabella_(const std::vector<Tabella::Riga>& t) {
    std::vector<std::string> v;
    for (const auto& r : t)
        v.push_back(r.parola);
    return v;
}

// Draws the last index every time: the shuffle then swaps item k = n - 1 with itself, except where a test
// wants a real reorder (it counts the calls instead).
struct Estrazioni {
    int chiamate = 0;
    PickIndex pick() {
        return [this](int n) {
            ++chiamate;
            return n / 2; // moves items, deterministically
        };
    }
};

class CostruttoreTest : public ::testing::Test {
  protected:
    std::vector<Tabella::Riga> parole = Righe({{"casa", 2},
                                               {"cane", 2},
                                               {"sole", 2},
                                               {"re", 1, "nome"},
                                               {"tavolo", 3},
                                               {"corre", 2, "verbo"},
                                               {"bello", 2, "aggettivo"},
                                               {"cavallo", 3}});
    std::vector<Sillabe::Riga> sillabe =
        Sillabe_({{"ca", "CV"}, {"tra", "CCV"}, {"a", "V"}, {"con", "CVC"}, {"pa", "CV"}});
    Estrazioni estrazioni;
    CostruttoreLista c{parole, sillabe, estrazioni.pick()};
};

TEST_F(CostruttoreTest, AllInizioLeListeSonoLeTabelleStesse) {
    EXPECT_TRUE(c.lista.ÈCondivisa(parole));
    EXPECT_TRUE(c.listaSillabe.ÈCondivisa(sillabe));
    // Reordering the builder's list reorders the shared table while they are one list.
    c.lista.SpostaInFondo(0);
    EXPECT_EQ(parole.back().parola, "casa");
    c.listaSillabe.Scambia(0, 1);
    EXPECT_EQ(sillabe[0].sillaba, "tra");
}

TEST_F(CostruttoreTest, SoloLaPrimaGenerazioneMescolaLaTabellaCondivisa) {
    FiltriParole f;
    f.da = 1;
    f.a = 8;
    c.GeneraParole(f, kVariantiTachistoscopio);
    const int dopoPrima = estrazioni.chiamate;
    EXPECT_GT(dopoPrima, 0);
    const auto ordine = Tabella_(parole);
    EXPECT_EQ(Parole(c), ordine) << "the list follows the shared table's new order";
    EXPECT_FALSE(c.lista.ÈCondivisa(parole));

    c.GeneraParole(f, kVariantiTachistoscopio);
    EXPECT_EQ(estrazioni.chiamate, dopoPrima) << "later generations only filter";
    EXPECT_EQ(Tabella_(parole), ordine);
}

TEST_F(CostruttoreTest, UnFiltroCambiatoERimessoDaLaStessaLista) {
    FiltriParole f;
    f.da = 1;
    f.a = 8;
    c.GeneraParole(f, kVariantiTachistoscopio);
    const auto prima = Parole(c);
    FiltriParole verbi = f;
    verbi.classe = "verbo";
    c.GeneraParole(verbi, kVariantiTachistoscopio);
    EXPECT_EQ(Parole(c), std::vector<std::string>{"corre"});
    c.GeneraParole(f, kVariantiTachistoscopio);
    EXPECT_EQ(Parole(c), prima);
    // Reordering its own list leaves the shared table alone.
    const auto tabella = Tabella_(parole);
    c.lista.Mescola(estrazioni.pick());
    c.lista.SpostaInFondo(0);
    EXPECT_EQ(Tabella_(parole), tabella);
}

TEST_F(CostruttoreTest, LaPrimaListaRispettaIFiltriMostrati) {
    // Both screens open on a generation: the shared table is shuffled, then filtered by the filters the
    // panel shows (here 1 to 2 syllables), so no longer word reaches the opening list.
    const auto prima = Tabella_(parole);
    FiltriParole iniziali;
    iniziali.da = 1;
    iniziali.a = 2;
    c.GeneraParole(iniziali, kVariantiTachistoscopio);
    EXPECT_NE(Tabella_(parole), prima);
    EXPECT_FALSE(c.lista.ÈCondivisa(parole));
    ASSERT_GT(c.Dimensione(TipoContenuto::Parole), 0u);
    for (std::size_t i = 0; i < c.Dimensione(TipoContenuto::Parole); ++i) {
        const int sillabe = std::stoi(c.lista[i].numero_sillabe);
        EXPECT_GE(sillabe, 1) << c.lista[i].parola;
        EXPECT_LE(sillabe, 2) << c.lista[i].parola;
    }
    EXPECT_EQ(c.Dimensione(TipoContenuto::Parole), 6u) << "all but tavolo and cavallo";
}

TEST_F(CostruttoreTest, SillabeSenzaStrutturaRestanoLaTabellaCondivisa) {
    c.GeneraSillabe(std::nullopt);
    EXPECT_TRUE(c.listaSillabe.ÈCondivisa(sillabe));
    const int chiamate = estrazioni.chiamate;
    c.GeneraSillabe(std::string(kTutte));
    EXPECT_GT(estrazioni.chiamate, chiamate) << "still the shared table: shuffled again";
    EXPECT_TRUE(c.listaSillabe.ÈCondivisa(sillabe));

    c.GeneraSillabe(std::string("CV"));
    ASSERT_EQ(c.Dimensione(TipoContenuto::Sillabe), 2u);
    EXPECT_FALSE(c.listaSillabe.ÈCondivisa(sillabe));
    const int filtrate = estrazioni.chiamate;
    c.GeneraSillabe(std::nullopt);
    EXPECT_EQ(estrazioni.chiamate, filtrate) << "a filtered list is not the table: no shuffle";
    EXPECT_TRUE(c.listaSillabe.ÈCondivisa(sillabe));
}

TEST_F(CostruttoreTest, LEsercizioDiScritturaLasciaFuoriLeClassiFisse) {
    parole = Righe({{"la", 1, "articolo"},
                    {"e", 1, "congiunzione"},
                    {"oh", 1, "interiezione"},
                    {"precipitare", 4},
                    {"gatto", 2},
                    {"jeep", 1}});
    c.Inizia();
    FiltriParole f;
    f.da = 1;
    f.a = 5;
    c.GeneraParole(f, kVariantiDorurir);
    EXPECT_EQ(Parole(c), std::vector<std::string>{"gatto"});
}

TEST_F(CostruttoreTest, ElementiDiUnaCorsa) {
    c.listaCoppia = {{"pala", "palla"}, {"caro", "carro"}, {"nono", "nonno"}};
    EXPECT_EQ(c.Elementi(TipoContenuto::CoppieMinime, 2),
              (std::vector<std::string>{"pala", "palla", "caro", "carro"}));
    EXPECT_EQ(c.Testo(TipoContenuto::CoppieMinime, 1), "caro/carro");
    EXPECT_EQ(c.Testo(TipoContenuto::CoppieMinime, 3), "");
    EXPECT_EQ(c.Elementi(TipoContenuto::Parole, 2).size(), 2u);
    EXPECT_TRUE(c.Elementi(TipoContenuto::NonParole, 5).empty());
}

// ---- structure choosers ----

TEST(Sceltori, LayoutSeguendoLIntervallo) {
    Strutture s(8);
    LayoutSceltori(s, 3, 3);
    EXPECT_FALSE(s.infoVisibile);
    EXPECT_EQ(s.altezza, 120);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(s.sceltori[static_cast<std::size_t>(i)].visibile, i < 3) << i;
    EXPECT_TRUE(s.sceltori[0].premibile);
    EXPECT_FALSE(s.sceltori[1].premibile);
    EXPECT_EQ(EtichetteMostrate(s), (std::vector<std::string>{"Tutte", "Tutte", "Tutte"}));

    // Choosing in order opens the next one.
    ASSERT_TRUE(ApplicaStruttura(s, 1, "CV", 3));
    EXPECT_TRUE(s.sceltori[1].premibile);
    EXPECT_FALSE(s.sceltori[2].premibile);
    ASSERT_TRUE(ApplicaStruttura(s, 2, "CCV", 3));
    EXPECT_TRUE(s.sceltori[2].premibile);
    ASSERT_TRUE(ApplicaStruttura(s, 3, "V", 3));
    EXPECT_EQ(EtichetteMostrate(s), (std::vector<std::string>{"CV", "CCV", "V"}));

    // A new choice for syllable 1 resets the later ones; chooser 3 closes again.
    ASSERT_TRUE(ApplicaStruttura(s, 1, "VC", 3));
    EXPECT_EQ(EtichetteMostrate(s), (std::vector<std::string>{"VC", "Tutte", "Tutte"}));
    EXPECT_TRUE(s.sceltori[1].premibile);
    EXPECT_FALSE(s.sceltori[2].premibile);

    // TUTTE at position 2 keeps position 1 and closes 3 onwards.
    ASSERT_TRUE(ApplicaStruttura(s, 2, "CV", 3));
    ASSERT_TRUE(ApplicaStruttura(s, 2, "TUTTE", 3));
    EXPECT_EQ(EtichetteMostrate(s), (std::vector<std::string>{"VC", "Tutte", "Tutte"}));
    EXPECT_FALSE(s.sceltori[2].premibile);

    // Lowering "da": every chooser up to "a" back to Tutte, hidden and closed; the information button back.
    LayoutSceltori(s, 2, 3);
    EXPECT_TRUE(s.infoVisibile);
    EXPECT_EQ(s.altezza, 30);
    EXPECT_TRUE(EtichetteMostrate(s).empty());
    for (const Sceltore& c : s.sceltori)
        EXPECT_EQ(c, Sceltore{});
}

TEST(Sceltori, LeEtichetteSopravvivonoAUnLayoutConDaUgualeA) {
    Strutture s(5);
    LayoutSceltori(s, 2, 2);
    ApplicaStruttura(s, 1, "CV", 2);
    ApplicaStruttura(s, 2, "CVC", 2);
    LayoutSceltori(s, 2, 2); // a switch of content type and back
    EXPECT_EQ(EtichetteMostrate(s), (std::vector<std::string>{"CV", "CVC"}));
    EXPECT_TRUE(s.sceltori[1].premibile);
}

TEST(Sceltori, PosizioniFuoriDalControlloNonCambianoNulla) {
    Strutture s(5);
    LayoutSceltori(s, 3, 3);
    const Strutture prima = s;
    EXPECT_FALSE(ApplicaStruttura(s, 0, "CV", 3));
    EXPECT_FALSE(ApplicaStruttura(s, 6, "CV", 3));
    EXPECT_EQ(s, prima);
    EXPECT_EQ(PosizioneDaTitolo("3SILLABA", 5), 3);
    EXPECT_EQ(PosizioneDaTitolo("7SILLABA", 5), 0);
    EXPECT_EQ(PosizioneDaTitolo("SILLABA", 8), 0);
    EXPECT_EQ(PosizioneDaTitolo("", 8), 0);
}

TEST(Sceltori, StruttureOfferteDalPopupPerSillaba) {
    const auto righe = Righe({
        {.parola = "casa", .strutture = {"CV", "CV"}},
        {.parola = "carta", .strutture = {"CVC", "CV"}},
        {.parola = "cane", .strutture = {"CV", "CV"}},
        {.parola = "canto", .classe = "verbo", .strutture = {"CV", "CCV"}},
        {.parola = "pianta", .strutture = {"CVVC", "CV"}},
        {.parola = "tavolo", .sillabe = 3, .strutture = {"CV", "CV", "CV"}},
    });
    FiltriParole f;
    f.da = 2;
    f.a = 2;
    EXPECT_EQ(StrutturePossibili(righe, f, kVariantiTachistoscopio, 1, {}),
              (std::set<std::string>{"CV", "CVC", "CVVC"}));
    // Position 2 after "CV" at position 1: only the words that start so.
    EXPECT_EQ(StrutturePossibili(righe, f, kVariantiTachistoscopio, 2, {"CV"}),
              (std::set<std::string>{"CV", "CCV"}));
    // The other filters narrow the words first.
    f.classe = "verbo";
    EXPECT_EQ(StrutturePossibili(righe, f, kVariantiTachistoscopio, 2, {"CV"}),
              (std::set<std::string>{"CCV"}));
    f.classe.clear();
    f.iniziale = "x";
    EXPECT_TRUE(StrutturePossibili(righe, f, kVariantiTachistoscopio, 1, {}).empty());
    f.iniziale.clear();
    EXPECT_TRUE(StrutturePossibili(righe, f, kVariantiTachistoscopio, 9, {}).empty());

    // A popup with nothing offered leaves only TUTTE pressable.
    EXPECT_TRUE(BottonePremibile("TUTTE", {}));
    EXPECT_FALSE(BottonePremibile("CV", {}));
    EXPECT_FALSE(BottonePremibile("Tutte", {"CV"}));
    EXPECT_TRUE(BottonePremibile("CV", {"CV"}));
}

TEST(Sceltori, IlPopupDelleSillabeOffreOgniStruttura) {
    const auto s = Sillabe_({{"ca", "CV"}, {"tra", "CCV"}, {"pa", "CV"}, {"a", "V"}});
    EXPECT_EQ(StruttureSillabe(s), (std::set<std::string>{"CCV", "CV", "V"}));
}

} // namespace
} // namespace nubio
