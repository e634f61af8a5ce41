// The challenge set-up's rules on seeded generators: each team's list and pool through a new draw, a
// restore, a shrink, a growth and a swap; the count's bounds and steps; the card text.
#include "sheets/sfida/impostazione/regole_impostazione_sfida.h"
#include "shell/platform/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace nubio::regole_impostazione_sfida {
namespace {

using S = std::vector<std::string>;

// n question lines "1|Domanda 1?|a|b|c|d|1" ... with ids 1..n.
S Domande(int n) {
    S v;
    for (int i = 1; i <= n; ++i)
        v.push_back(std::to_string(i) + "|Domanda " + std::to_string(i) + "?|a|b|c|d|" +
                    std::to_string(1 + i % 4));
    return v;
}

std::set<std::string> Ids(const S& righe) {
    std::set<std::string> ids;
    for (const std::string& r : righe)
        ids.insert(Id(r));
    return ids;
}

// Every line of the file is either in the list or in the pool, exactly once, and the list has no repeat.
void ControllaPartizione(const Squadra& s, const S& domande) {
    EXPECT_EQ(Ids(s.lista).size(), s.lista.size()) << "a question twice in one team";
    S tutte = s.lista;
    tutte.insert(tutte.end(), s.pool.begin(), s.pool.end());
    std::sort(tutte.begin(), tutte.end());
    S attese = domande;
    std::sort(attese.begin(), attese.end());
    EXPECT_EQ(tutte, attese);
}

TEST(Estrai, NessunaRipetizioneNellaSquadraEIlRestoNelPool) {
    const S domande = Domande(30);
    for (std::uint64_t seme = 1; seme <= 200; ++seme) {
        RandomGenerator rng(seme);
        const Squadra s = Estrai(domande, 15, rng);
        ASSERT_EQ(s.lista.size(), 15u);
        ASSERT_EQ(s.pool.size(), 15u);
        ControllaPartizione(s, domande);
    }
}

TEST(Estrai, LeDueSquadreEstraggonoOgnunaDaTuttoIlFile) {
    // With one generator, red first and then blue from a fresh copy: a question may be in both lists, and
    // the two lists are not the same draw.
    const S domande = Domande(30);
    int condivise = 0, uguali = 0;
    for (std::uint64_t seme = 1; seme <= 100; ++seme) {
        RandomGenerator rng(seme);
        const Squadra rossa = Estrai(domande, 10, rng);
        const Squadra azzurra = Estrai(domande, 10, rng);
        ControllaPartizione(rossa, domande);
        ControllaPartizione(azzurra, domande);
        const std::set<std::string> r = Ids(rossa.lista), a = Ids(azzurra.lista);
        S comuni;
        std::set_intersection(r.begin(), r.end(), a.begin(), a.end(), std::back_inserter(comuni));
        condivise += comuni.empty() ? 0 : 1;
        uguali += rossa.lista == azzurra.lista ? 1 : 0;
    }
    EXPECT_GT(condivise, 50);
    EXPECT_EQ(uguali, 0);
    // The same seed draws the same lists again.
    RandomGenerator a(7), b(7);
    EXPECT_EQ(Estrai(domande, 12, a), Estrai(domande, 12, b));
}

TEST(Estrai, UnFilePiùCortoDelConteggioDàTuttoIlFileEUnPoolVuoto) {
    const S domande = Domande(8);
    RandomGenerator rng(3);
    const Squadra s = Estrai(domande, 15, rng);
    EXPECT_EQ(s.lista.size(), 8u);
    EXPECT_TRUE(s.pool.empty());
    ControllaPartizione(s, domande);
    Squadra copia = s;
    EXPECT_FALSE(Scambia(copia, Id(s.lista[3]), rng)) << "nothing to swap with";
    EXPECT_EQ(copia, s);
    RandomGenerator vuoto(4);
    EXPECT_EQ(Estrai({}, 5, vuoto), Squadra{});
}

TEST(Adatta, AbbassareRendeLeUltimeAlPoolAlzarePescaInCoda) {
    const S domande = Domande(30);
    RandomGenerator rng(11);
    Squadra s = Estrai(domande, 20, rng);
    const Squadra prima = s;

    Adatta(s, 17, rng);
    EXPECT_EQ(s.lista, S(prima.lista.begin(), prima.lista.begin() + 17));
    // Last first: line 19, then 18, then 17 join the pool's end.
    ASSERT_EQ(s.pool.size(), 13u);
    EXPECT_EQ(S(s.pool.end() - 3, s.pool.end()), (S{prima.lista[19], prima.lista[18], prima.lista[17]}));
    ControllaPartizione(s, domande);

    Adatta(s, 25, rng);
    ASSERT_EQ(s.lista.size(), 25u);
    EXPECT_EQ(S(s.lista.begin(), s.lista.begin() + 17), S(prima.lista.begin(), prima.lista.begin() + 17));
    ControllaPartizione(s, domande);

    // Past the file: the whole file and no more.
    Adatta(s, 50, rng);
    EXPECT_EQ(s.lista.size(), 30u);
    EXPECT_TRUE(s.pool.empty());
    ControllaPartizione(s, domande);
    Adatta(s, 30, rng);
    EXPECT_EQ(s.lista.size(), 30u);
}

TEST(Scambia, SoloLaCartaPremutaAlSuoPostoELaVecchiaInFondoAlPool) {
    const S domande = Domande(30);
    RandomGenerator rng(5);
    Squadra s = Estrai(domande, 10, rng);
    for (int volta = 0; volta < 50; ++volta) {
        const Squadra prima = s;
        const std::size_t posto = static_cast<std::size_t>(volta % 10);
        const std::string vecchia = s.lista[posto];
        ASSERT_TRUE(Scambia(s, Id(vecchia), rng));
        for (std::size_t i = 0; i < 10; ++i)
            if (i != posto)
                EXPECT_EQ(s.lista[i], prima.lista[i]);
        EXPECT_NE(s.lista[posto], vecchia);
        EXPECT_EQ(std::count(prima.pool.begin(), prima.pool.end(), s.lista[posto]), 1)
            << "drawn from the pool";
        EXPECT_EQ(s.pool.back(), vecchia);
        ControllaPartizione(s, domande);
    }
    const Squadra prima = s;
    EXPECT_FALSE(Scambia(s, "999", rng));
    EXPECT_EQ(s, prima);
}

TEST(Scambia, LaDomandaSostituitaPuòTornare) {
    // A file of 11 and a list of 10: the pool holds one line, so each swap brings back the one replaced.
    const S domande = Domande(11);
    RandomGenerator rng(9);
    Squadra s = Estrai(domande, 10, rng);
    const std::string fuori = s.pool.at(0);
    const std::string primaCarta = s.lista[0];
    ASSERT_TRUE(Scambia(s, Id(primaCarta), rng));
    EXPECT_EQ(s.lista[0], fuori);
    ASSERT_TRUE(Scambia(s, Id(fuori), rng));
    EXPECT_EQ(s.lista[0], primaCarta);
}

TEST(Ripristina, LaListaComeTornaDalGiocoEIlPoolPerId) {
    const S domande = Domande(12);
    const S giocata = {domande[7], domande[2], domande[10]};
    const Squadra s = Ripristina(domande, giocata);
    EXPECT_EQ(s.lista, giocata);
    EXPECT_EQ(s.pool, (S{domande[0], domande[1], domande[3], domande[4], domande[5], domande[6], domande[8],
                         domande[9], domande[11]}));
    // By id: a list line written with other fields still keeps its question out of the pool.
    const Squadra perId = Ripristina(domande, {"3|altro testo|a|b|c|d|1"});
    EXPECT_EQ(perId.pool.size(), 11u);
    EXPECT_EQ(Ids(perId.pool).count("3"), 0u);
}

TEST(Limiti, DaMinSquadraMaggioreDomandeAMin50Domande) {
    struct Caso {
        int squadra, domande, minimo, massimo;
    };
    const Caso casi[] = {
        {5, 30, 5, 30}, {15, 51, 15, 50}, {15, 10, 10, 10}, {3, 3, 3, 3},
        {0, 30, 1, 30}, {60, 80, 50, 50}, {4, 0, 0, 0},
    };
    for (const Caso& c : casi) {
        const contatore::Limiti l = Limiti(c.squadra, c.domande);
        EXPECT_EQ(l.minimo, c.minimo) << c.squadra << " / " << c.domande;
        EXPECT_EQ(l.massimo, c.massimo) << c.squadra << " / " << c.domande;
    }
}

TEST(Conteggio, PassiEValoriScrittiSuiLimitiDelFile) {
    using Src = contatore::Sorgente;
    struct Caso {
        contatore::Limiti limiti;
        Src sorgente;
        const char* campo;
        int passo;
        const char* testo;
        std::optional<bool> più, meno;
        bool limite;
    };
    const contatore::Limiti l = Limiti(5, 60); // 5..50
    const Caso casi[] = {
        {l, Src::Più, "45", 10, "50", false, true, true}, // a hold step from 45 reaches 50: "Più" off
        {l, Src::Più, "44", 1, "45", std::nullopt, true, false},
        {l, Src::Meno, "6", 1, "5", true, false, true}, // a tap at minimum + 1 gives the minimum
        {l, Src::Meno, "20", 10, "10", true, std::nullopt, false},
        {l, Src::Campo, "70", 0, "50", false, true, false},
        {l, Src::Campo, "0", 0, "5", true, false, false},
        {l, Src::Campo, "3", 0, "5", true, false, false},
        {l, Src::Campo, "", 0, "5", true, false, false},
        {l, Src::Campo, "12", 0, "12", true, true, false},
        {Limiti(5, 20), Src::Più, "15", 10, "20", false, true, true}, // the file's 20 questions are the top
    };
    for (const Caso& c : casi) {
        const contatore::Esito e = contatore::Passo(c.limiti, c.sorgente, c.campo, c.passo);
        SCOPED_TRACE(std::string("field '") + c.campo + "' step " + std::to_string(c.passo));
        EXPECT_EQ(e.testo, c.testo);
        if (c.più)
            EXPECT_EQ(e.più, c.più);
        if (c.meno)
            EXPECT_EQ(e.meno, c.meno);
        EXPECT_EQ(e.limite, c.limite);
    }
}

TEST(TestoCarta, DomandaInGrassettoEQuattroOpzioni) {
    EXPECT_EQ(TestoCarta("7|Quanto fa 3 + 4?|6|7|8|9|2"),
              "<b>Quanto fa 3 + 4?</b>\n<b>A)</b> 6\n<b>B)</b> 7\n<b>C)</b> 8\n<b>D)</b> 9");
    // The file's own texts are never tags.
    EXPECT_EQ(TestoCarta("8|Vero che 3 < 5?|Sì|No|<b>Forse</b>|Mai|1"),
              "<b>Vero che 3 &lt; 5?</b>\n<b>A)</b> Sì\n<b>B)</b> No\n<b>C)</b> &lt;b>Forse&lt;/b>\n"
              "<b>D)</b> Mai");
}

} // namespace
} // namespace nubio::regole_impostazione_sfida
