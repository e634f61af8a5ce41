// Every generator of the word exercises on the shipped tables, as a teacher would run them: each syllable
// range and count on both screens' limits. A non-word is never a word of the table nor an Italian form,
// carries a written accent only as its last letter, ends in a vowel and joins its syllables as Italian
// spelling does; every count is reached (where the syllables truly cannot give it, the screen says so: see
// the non-word screen tests); every minimal pair differs in exactly one place and comes once.
#include "shell/content/forme.h"
#include "shell/content/sillabe.h"
#include "shell/content/tabella.h"
#include "shell/content/table_assets.h"
#include "shell/platform/random.h"
#include "wordexercises/costruttore_lista.h"
#include "wordexercises/generatore_non_parole.h"
#include "wordexercises/regole_filtri.h"
#include "wordexercises/regole_non_parole.h"
#include "wordexercises/varianti.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace nubio {
namespace {

struct Spedite {
    Tabella parole;
    Sillabe sillabe;
    std::shared_ptr<const Forme> forme;
    std::unordered_set<std::string> testi;
    Spedite() {
        parole.Load(TableAssets::Read("Tabella", NUBIO_TABLES_DIR).text);
        sillabe.Load(TableAssets::Read("Sillabe", NUBIO_TABLES_DIR).text);
        forme = Forme::DaFile(std::filesystem::path(NUBIO_TABLES_DIR) / "Forme.txt");
        for (const Tabella::Riga& r : parole.GetRowList())
            testi.insert(r.parola);
    }
};

const Spedite& Tabelle() {
    static const Spedite s;
    return s;
}

PickIndex Estrazioni(RandomGenerator& g) {
    return [&g](int n) { return static_cast<int>(g.uniform_int(0, n - 1)); };
}

// The text without its last letter (an accented vowel is two bytes).
std::string_view TranneUltima(std::string_view t) {
    if (t.empty())
        return t;
    return t.substr(0, static_cast<unsigned char>(t.back()) >= 0x80 ? t.size() - 2 : t.size() - 1);
}

TEST(ContenutoListe, LeTabelleSpediteCiSono) {
    const Spedite& t = Tabelle();
    EXPECT_GT(t.parole.NumRows(), 8000);
    EXPECT_GT(t.sillabe.GetRowList().size(), 1000u);
    EXPECT_TRUE(t.forme->Errore().empty()) << t.forme->Errore();
    EXPECT_GT(t.forme->Numero(), 100000u);
    // The inflected forms a base-form table lacks, and every word of the table.
    for (const char* f : {"mise", "nervi", "scavi", "volsi", "turpi", "che", "il", "la", "con", "dio"})
        EXPECT_TRUE(t.forme->Contiene(f)) << f;
    for (const std::string& p : t.testi)
        EXPECT_TRUE(t.forme->Contiene(p)) << p;
}

TEST(ContenutoListe, NonParoleDiOgniIntervalloEConteggioSuEntrambiISchermi) {
    const Spedite& t = Tabelle();
    RandomGenerator g(36);
    for (const VariantiParole* v : {&kVariantiTachistoscopio, &kVariantiDorurir}) {
        const int limite = v->soloTastiera ? v->lettereMassime : 0;
        for (int da = 1; da <= v->sillabeMassime; ++da)
            for (int a = da; a <= v->sillabeMassime; ++a) {
                GeneratoreNonParole gen(t.sillabe.GetRowList(), t.testi,
                                        {.minimo = da, .massimo = a, .lettereMassime = limite}, t.forme);
                ASSERT_TRUE(gen.Fattibile()) << v->scena << " " << da << ".." << a;
                for (int n : {1, 20, 99}) {
                    const std::vector<std::string> fatte = gen.Molte(n, Estrazioni(g));
                    const std::string caso = std::string(v->scena) + " " + std::to_string(da) + ".." +
                                             std::to_string(a) + " x" + std::to_string(n);
                    EXPECT_EQ(fatte.size(), static_cast<std::size_t>(n)) << caso;
                    EXPECT_EQ(std::set<std::string>(fatte.begin(), fatte.end()).size(), fatte.size()) << caso;
                    for (const std::string& p : fatte) {
                        EXPECT_FALSE(t.testi.contains(p)) << caso << ": " << p << " is a word of the table";
                        EXPECT_FALSE(t.forme->Contiene(p)) << caso << ": " << p << " is an Italian form";
                        EXPECT_FALSE(nonparole::HaAccento(TranneUltima(p))) << caso << ": " << p;
                        EXPECT_TRUE(nonparole::PuòChiudere(p)) << caso << ": " << p << " ends in a consonant";
                        if (limite > 0)
                            EXPECT_TRUE(ScrivibileSullaTastiera(p, limite)) << caso << ": " << p;
                    }
                }
            }
    }
}

TEST(ContenutoListe, LaScritturaFaVentiNonParoleDiCinqueSillabe) {
    // The case that used to come out empty: five syllables within the train's ten letters.
    const Spedite& t = Tabelle();
    RandomGenerator g(5);
    GeneratoreNonParole gen(t.sillabe.GetRowList(), t.testi,
                            {.minimo = 5, .massimo = 5, .lettereMassime = 10}, t.forme);
    for (int prova = 0; prova < 20; ++prova) {
        const auto pezzi = gen.Costruisci(Estrazioni(g));
        ASSERT_TRUE(pezzi);
        ASSERT_EQ(pezzi->size(), 5u);
        std::string testo;
        for (std::size_t k = 0; k < pezzi->size(); ++k) {
            if (k > 0)
                EXPECT_TRUE(nonparole::UnioneAmmessa(testo, (*pezzi)[k].sillaba))
                    << testo << "-" << (*pezzi)[k].sillaba;
            testo += (*pezzi)[k].sillaba;
        }
        EXPECT_LE(nonparole::Lettere(testo), 10) << testo;
    }
}

// Whether `parola` is `singola` with one of its letters doubled, in one place.
bool UnaDoppiaInUnPosto(const std::string& singola, const std::string& parola) {
    if (parola.size() != singola.size() + 1)
        return false;
    for (std::size_t i = 1; i < parola.size(); ++i)
        if (parola[i] == parola[i - 1] && parola.substr(0, i) + parola.substr(i + 1) == singola)
            return true;
    return false;
}

TEST(ContenutoListe, CoppieDoppieInUnSoloPostoUnaVolta) {
    const Spedite& t = Tabelle();
    std::vector<Tabella::Coppia> tutte;
    for (const auto& gruppo : Tabella::GruppiCoppieMinimeDoppie(t.parole.GetRowList()))
        tutte.insert(tutte.end(), gruppo.begin(), gruppo.end());
    ASSERT_GT(tutte.size(), 1000u);
    std::set<std::pair<std::string, std::string>> viste;
    for (const Tabella::Coppia& c : tutte) {
        EXPECT_TRUE(UnaDoppiaInUnPosto(c.prima, c.seconda)) << c.prima << "/" << c.seconda;
        EXPECT_TRUE(viste.insert({c.prima, c.seconda}).second) << c.prima << "/" << c.seconda << " twice";
        EXPECT_TRUE(t.testi.contains(c.seconda)) << c.seconda;
    }
    // The writing exercise dictates both words: what it keeps is two real words, and enough of them.
    std::vector<Tabella::Coppia> dettabili = tutte;
    SoloCoppieDettabili(dettabili, kVariantiDorurir, t.parole.GetRowList(), *t.forme);
    EXPECT_GT(dettabili.size(), 100u);
    for (const Tabella::Coppia& c : dettabili)
        EXPECT_TRUE(t.testi.contains(c.prima) || t.forme->Contiene(c.prima)) << c.prima;
    std::vector<Tabella::Coppia> mostrate = tutte;
    SoloCoppieDettabili(mostrate, kVariantiTachistoscopio, t.parole.GetRowList(), *t.forme);
    EXPECT_EQ(mostrate.size(), tutte.size()) << "the tachistoscope shows both spellings";
}

TEST(ContenutoListe, CoppieDiFonemiInUnSoloPostoUnaVolta) {
    const Spedite& t = Tabelle();
    std::unordered_map<std::string, std::string> fonologia;
    for (const Tabella::Riga& r : t.parole.GetRowList())
        fonologia.emplace(r.parola, r.fonologia);
    // The pairs the information popup suggests, and the soft sounds.
    const char* coppie[][2] = {{"p", "b"}, {"t", "d"}, {"f", "v"}, {"c", "g"}, {"s", "t"}, {"f", "p"},
                               {"v", "b"}, {"p", "t"}, {"b", "d"}, {"m", "n"}, {"f", "s"}, {"s", "v"},
                               {"p", "c"}, {"b", "g"}, {"t", "z"}, {"d", "z"}, {"r", "l"}, {"t", "c"},
                               {"d", "g"}, {"d", "l"}, {"b", "m"}, {"d", "n"}, {"f", "t"}, {"l", "n"},
                               {"s", "z"}, {"s", "g"}, {"s", "b"}, {"C", "G"}};
    std::size_t totale = 0;
    for (const auto& [c1, c2] : coppie) {
        const auto fatte = Tabella::CoppieMinimeFonemi(t.parole.GetRowList(), c1, c2);
        totale += fatte.size();
        std::set<std::pair<std::string, std::string>> viste;
        for (const Tabella::Coppia& c : fatte) {
            const std::string caso = std::string(c1) + "/" + c2 + ": " + c.prima + "/" + c.seconda;
            EXPECT_TRUE(viste.insert({c.prima, c.seconda}).second) << caso << " twice";
            ASSERT_TRUE(fonologia.contains(c.prima) && fonologia.contains(c.seconda)) << caso;
            const std::string& f = fonologia.at(c.prima);
            const std::string& g = fonologia.at(c.seconda);
            ASSERT_EQ(f.size(), g.size()) << caso;
            int diverse = 0;
            for (std::size_t i = 0; i < f.size(); ++i)
                if (f[i] != g[i]) {
                    ++diverse;
                    EXPECT_EQ(f[i], c1[0]) << caso;
                    EXPECT_EQ(g[i], c2[0]) << caso;
                }
            EXPECT_EQ(diverse, 1) << caso;
        }
    }
    EXPECT_GT(totale, 200u);
}

TEST(ContenutoListe, ParoleDiOgniIntervalloSuEntrambiISchermi) {
    const Spedite& t = Tabelle();
    std::vector<Tabella::Riga> righe = t.parole.GetRowList();
    std::vector<Sillabe::Riga> sillabe = t.sillabe.GetRowList();
    RandomGenerator g(8);
    for (const VariantiParole* v : {&kVariantiTachistoscopio, &kVariantiDorurir})
        for (int da = 1; da <= v->sillabeMassime; ++da)
            for (int a = da; a <= v->sillabeMassime; ++a) {
                CostruttoreLista c(righe, sillabe, Estrazioni(g));
                FiltriParole f;
                f.da = da;
                f.a = a;
                c.GeneraParole(f, *v);
                const std::string caso =
                    std::string(v->scena) + " " + std::to_string(da) + ".." + std::to_string(a);
                // At least a full default list of ten for every range a teacher can set.
                EXPECT_GE(c.Dimensione(TipoContenuto::Parole), 10u) << caso;
                for (std::size_t i = 0; i < c.Dimensione(TipoContenuto::Parole); ++i) {
                    const Tabella::Riga& r = c.lista[i];
                    const int n = std::stoi(r.numero_sillabe);
                    EXPECT_TRUE(n >= da && n <= a) << caso << ": " << r.parola;
                    if (v->soloTastiera)
                        EXPECT_TRUE(ScrivibileSullaTastiera(r.parola, v->lettereMassime))
                            << caso << ": " << r.parola;
                }
            }
}

} // namespace
} // namespace nubio
