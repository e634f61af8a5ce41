// The page model of the eight question types: marking (colours, markers, solution lines), counting and the
// answer keys, as one table of pages; the page names and the links; every row of both shipped tables.
#include "sheets/scheda/regole_quesito.h"
#include "shell/content/quesiti.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace nubio::regole_quesito {
namespace {

using C = Colore;
// One letter per colour keeps a page's expected colours readable as a row: {R, N, N, N} is a red
// first option and three left uncoloured.
constexpr C N = C::Nessuno;
constexpr C V = C::Verde;
constexpr C R = C::Rosso;

// A true/false page: the slots' keys ("" for a slot left empty) and, per slot, 'V', 'F' or ' ' for the
// toggle the child switched on.
Pagina VF(std::vector<std::string> chiavi, std::string risposte) {
    Pagina p;
    p.tipo = Tipologia::VF;
    // The loop runs over all the slots, not over the keys given, so the vectors come out equally
    // long however few statements a page has.
    for (std::size_t i = 0; i < kSlotVF; ++i) {
        const bool pieno = i < chiavi.size() && !chiavi[i].empty();
        // The name of a filled slot is its key. With three keys, i = 3 finds none and the slot
        // gets the name "Slot4" and stays hidden.
        p.nomiVF.push_back(pieno ? chiavi[i] : "Slot" + std::to_string(i + 1));
        p.mostrati.push_back(pieno);
        // A string shorter than the slots, or a space in it, leaves both toggles off, which stands
        // for an unanswered statement. In "VF " the third slot gets false here and false in
        // spunteF.
        p.spunte.push_back(i < risposte.size() && risposte[i] == 'V');
        p.spunteF.push_back(i < risposte.size() && risposte[i] == 'F');
    }
    return p;
}

// A choice page with `mostrate` options shown and the options ticked (numbers from 1).
Pagina Scelta(Tipologia tipo, std::string chiave, int mostrate, std::vector<int> spuntate) {
    Pagina p;
    p.tipo = tipo;
    p.chiave = std::move(chiave);
    // The vectors take the full size of the page type, not `mostrate`, because the hidden options
    // keep their place in the colours that Segna returns.
    const int opzioni = tipo == Tipologia::RMTT ? kOpzioniMultiple : kOpzioniScelta;
    p.mostrati.assign(static_cast<std::size_t>(opzioni), false);
    p.spunte.assign(static_cast<std::size_t>(opzioni), false);
    for (int i = 0; i < mostrate; ++i)
        p.mostrati[static_cast<std::size_t>(i)] = true;
    // The numbers start from 1 as in the keys, so 2 ticks index 1. They must lie between 1 and
    // `opzioni`, since the index is not checked.
    for (int s : spuntate)
        p.spunte[static_cast<std::size_t>(s - 1)] = true;
    return p;
}

// A matching page: `sinistre` holds the names of the left items from top to bottom. The name is
// the answer: "2,6" means item 2 is linked to right item 6, and a name that is no such pair, like
// "d", means unlinked. The vectors for shown and ticked options stay empty.
Pagina Collegamenti(Tipologia tipo, std::string chiave, std::vector<std::string> sinistre) {
    Pagina p;
    p.tipo = tipo;
    p.chiave = std::move(chiave);
    p.sinistre = std::move(sinistre);
    return p;
}

// One page with everything Segna and Conta must say about it. The defaulted fields differ when
// left out: an empty `marcatori` is not compared at all, while an empty `soluzioni` asserts that
// no solution line is drawn.
struct Caso {
    std::string nome;
    Pagina pagina;
    bool giusta;
    // What the page adds to the sheet's result. A true/false page gives one for each right
    // statement, even when the page as a whole is wrong; the other types give 1 or 0.
    int conta;
    // How many table rows the page covers: the filled slots on a true/false page, 1 on the others.
    int righe;
    std::vector<C> colori;
    std::vector<bool> marcatori = {};
    std::vector<Soluzione> soluzioni = {};
    // True when the key cannot be judged on this page, which must give an error text and still
    // leave the colours usable.
    bool errore = false;
};

// The table's cases run as "Pagine/Marcare", so the plain TEST further down can share the name
// without clashing with this fixture.
class Marcare : public ::testing::TestWithParam<Caso> {};

// Segna and Conta are called separately on the same page, so a change to one that the other does
// not follow shows up here.
TEST_P(Marcare, ColoriContoESoluzioni) {
    const Caso& c = GetParam();
    const Marcatura m = Segna(c.pagina);
    EXPECT_EQ(m.giusta, c.giusta);
    EXPECT_EQ(Conta(c.pagina), c.conta);
    EXPECT_EQ(m.righe, c.righe);
    EXPECT_EQ(m.colori, c.colori);
    // Rows without markers skip this check; comparing them would fail, as an empty list differs
    // from four or eight false values.
    if (!c.marcatori.empty())
        EXPECT_EQ(m.marcatori, c.marcatori);
    EXPECT_EQ(m.soluzioni, c.soluzioni);
    EXPECT_EQ(!m.errore.empty(), c.errore) << m.errore;
}

// Pairs of left and right item, split by semicolons. The right column goes on counting after the
// four left items, so 5 is its position 0 and 6 its position 1.
const std::string kChiave42 = "1,5;2,6;3,5;4,6";

// Markers point at right options left unticked: with key "1;3" and only 1 ticked, option 3 gets
// one. An option ticked in excess turns red and gets none. Solutions are pairs of positions from
// 0: a missing "4,6" gives {3, 1}, since item 4 is position 3 and right item 6 is position 6 - 5 =
// 1. The case names become test names, so they must be unique and hold letters and digits alone.
INSTANTIATE_TEST_SUITE_P(
    Pagine, Marcare,
    ::testing::Values(
        // Three statements: slots 4 to 6 stay out of the marking and the count.
        Caso{"VfTreRigheUnaSenzaRisposta", VF({"V", "F", "V"}, "VF "), false, 2, 3, {V, V, R, N, N, N}},
        // One wrong and one unanswered: the page is wrong, the two right statements still count.
        Caso{"VfUnaSbagliataUnaVuota", VF({"V", "F", "F", "V"}, "VVF "), false, 2, 4, {V, R, V, R, N, N}},
        Caso{"VfSeiGiuste", VF({"V", "F", "V", "F", "V", "F"}, "VFVFVF"), true, 6, 6, {V, V, V, V, V, V}},
        // Two options, the key names option 2.
        Caso{"SmttDueOpzioniGiusta",
             Scelta(Tipologia::SMTT, "2", 2, {2}),
             true,
             1,
             1,
             {N, V, N, N},
             {false, false, false, false}},
        Caso{"SmttSbagliataMostraLaGiusta",
             Scelta(Tipologia::SMTT, "2", 4, {1}),
             false,
             0,
             1,
             {R, N, N, N},
             {false, true, false, false}},
        Caso{"SmttNienteSpuntato",
             Scelta(Tipologia::SMTT, "3", 4, {}),
             false,
             0,
             1,
             {N, N, N, N},
             {false, false, true, false}},
        Caso{"SmitGiusta", Scelta(Tipologia::SMIT, "4", 4, {4}), true, 1, 1, {N, N, N, V}},
        Caso{"SmtiSbagliata",
             Scelta(Tipologia::SMTI, "1", 4, {3}),
             false,
             0,
             1,
             {N, N, R, N},
             {true, false, false, false}},
        // A key outside the options shown, or no number: never right, the page still marks.
        Caso{"SmttChiaveFuoriDalleOpzioni",
             Scelta(Tipologia::SMTT, "3", 2, {1}),
             false,
             0,
             1,
             {R, N, N, N},
             {false, false, false, false},
             {},
             true},
        Caso{"SmttChiaveNonNumero",
             Scelta(Tipologia::SMTT, "B", 4, {2}),
             false,
             0,
             1,
             {N, R, N, N},
             {false, false, false, false},
             {},
             true},
        // Four options shown (ris5 empty), key 1 and 3.
        Caso{"RmttGiusta", Scelta(Tipologia::RMTT, "1;3", 4, {1, 3}), true, 1, 1, {V, N, V, N, N, N, N, N}},
        Caso{"RmttManca",
             Scelta(Tipologia::RMTT, "1;3", 4, {1}),
             false,
             0,
             1,
             {V, N, N, N, N, N, N, N},
             {false, false, true, false, false, false, false, false}},
        Caso{"RmttUnaDiTroppo",
             Scelta(Tipologia::RMTT, "1;3", 4, {1, 3, 4}),
             false,
             0,
             1,
             {V, N, V, R, N, N, N, N},
             {false, false, false, false, false, false, false, false}},
        Caso{"RmttNienteSpuntato",
             Scelta(Tipologia::RMTT, "2", 8, {}),
             false,
             0,
             1,
             {N, N, N, N, N, N, N, N},
             {false, true, false, false, false, false, false, false}},
        Caso{"RmttOttoOpzioni",
             Scelta(Tipologia::RMTT, "2;5;8", 8, {2, 5, 8}),
             true,
             1,
             1,
             {N, V, N, N, V, N, N, V}},
        // Left items 1 and 3 go to 5, 2 and 4 to 6.
        Caso{"Ctt42Giusta",
             Collegamenti(Tipologia::CTT42, kChiave42, {"1,5", "2,6", "3,5", "4,6"}),
             true,
             1,
             1,
             {V, V, V, V}},
        // Item 4 left unlinked: no red line for it, a dashed line from it to right item 6 (position 1).
        Caso{"Ctt42QuartoNonCollegato",
             Collegamenti(Tipologia::CTT42, kChiave42, {"1,5", "2,6", "3,5", "d"}),
             false,
             0,
             1,
             {V, V, V, N},
             {},
             {{3, 1}}},
        Caso{"Ctt42SecondoSbagliato",
             Collegamenti(Tipologia::CTT42, kChiave42, {"1,5", "2,5", "3,5", "4,6"}),
             false,
             0,
             1,
             {V, R, V, V},
             {},
             {{1, 1}}},
        Caso{"Ctt44TuttiSbagliati",
             Collegamenti(Tipologia::CTT44, "1,8;2,7;3,6;4,5", {"1,5", "2,6", "3,7", "4,8"}),
             false,
             0,
             1,
             {R, R, R, R},
             {},
             {{0, 3}, {1, 2}, {2, 1}, {3, 0}}},
        Caso{"Cti42Giusta",
             Collegamenti(Tipologia::CTI42, "1,6;2,5;3,6;4,5", {"1,6", "2,5", "3,6", "4,5"}),
             true,
             1,
             1,
             {V, V, V, V}},
        // A link outside the right column draws no solution line and marks the key as faulty.
        Caso{"Ctt42ChiaveFuoriColonna",
             Collegamenti(Tipologia::CTT42, "1,5;2,7;3,5;4,6", {"a", "b", "c", "d"}),
             false,
             0,
             1,
             {N, N, N, N},
             {},
             {{0, 0}, {2, 0}, {3, 1}},
             true}),
    [](const ::testing::TestParamInfo<Caso>& i) { return i.param.nome; });

TEST(Marcare, UnaPaginaDiTipoSconosciutoNonÈMaiGiustaENonConta) {
    Pagina p = Scelta(Tipologia::SMTT, "1", 4, {1});
    // The ticked option matches the key, so this flag alone makes the page wrong and its count 0.
    p.valida = false;
    EXPECT_FALSE(Segna(p).giusta);
    EXPECT_FALSE(Segna(p).errore.empty());
    EXPECT_EQ(Conta(p), 0);
}

// The match is exact, "(Clone)" included: a bare "VF", a trailing "x" and an unknown name all fall
// back to SMTT.
TEST(Nomi, IlTipoDellaPaginaDalSuoNome) {
    const std::pair<std::string, Tipologia> casi[] = {{"SMTT(Clone)", Tipologia::SMTT},
                                                      {"VF(Clone)", Tipologia::VF},
                                                      {"SMTI(Clone)", Tipologia::SMTI},
                                                      {"SMIT(Clone)", Tipologia::SMIT},
                                                      {"RMTT(Clone)", Tipologia::RMTT},
                                                      {"CTT44(Clone)", Tipologia::CTT44},
                                                      {"CTT42(Clone)", Tipologia::CTT42},
                                                      {"CTI42(Clone)", Tipologia::CTI42},
                                                      {"XY(Clone)", Tipologia::SMTT},
                                                      {"VF", Tipologia::SMTT},
                                                      {"", Tipologia::SMTT},
                                                      {"VF(Clone)x", Tipologia::SMTT}};
    for (const auto& [nome, tipo] : casi)
        EXPECT_EQ(DaNomePagina(nome), tipo) << nome;
    // The round trip relies on the eight types having the values 0 to 7 without gaps.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(DaNome(Nome(static_cast<Tipologia>(i))), static_cast<Tipologia>(i));
    // Unlike DaNomePagina, DaNome has no fallback: a name in the wrong case gives an empty result.
    EXPECT_FALSE(DaNome("smtt"));
    EXPECT_TRUE(ÈCollegamento("CTI42"));
    EXPECT_FALSE(ÈCollegamento("SMTT"));
    EXPECT_TRUE(ÈSceltaSingola("SMIT"));
    EXPECT_FALSE(ÈSceltaSingola("RMTT"));
}

// NomeCollegamento takes the left position from 0 but the right item by its number as text, so (1,
// "5") gives "2,5".
TEST(Collegare, IlNomeDelToggleSinistroECiòCheContaDopoUnNuovoCollegamento) {
    EXPECT_EQ(NomeCollegamento(1, "5"), "2,5");
    // Linking item 2 again, to 6, replaces its name: one link per left item.
    Pagina p = Collegamenti(Tipologia::CTT42, kChiave42, {"1,5", NomeCollegamento(1, "5"), "3,5", "4,6"});
    // Three of the four links are right, yet the page counts 0: matching is scored all or nothing.
    EXPECT_EQ(Conta(p), 0);
    p.sinistre[1] = NomeCollegamento(1, "6");
    EXPECT_EQ(p.sinistre[1], "2,6");
    EXPECT_EQ(Conta(p), 1);
}

TEST(Chiavi, DivisioneEControlloPerTipo) {
    // An empty key gives no parts rather than one empty part, while a trailing semicolon below
    // does leave an empty part behind.
    EXPECT_EQ(Dividi(""), std::vector<std::string>{});
    EXPECT_EQ(Dividi("1;3"), (std::vector<std::string>{"1", "3"}));
    EXPECT_EQ(Dividi("1;"), (std::vector<std::string>{"1", ""}));
    // `opzioni` is the number of options shown for a choice and the size of the right column for
    // matching. A true/false key does not depend on it, hence the 0.
    struct K {
        Tipologia tipo;
        std::string chiave;
        int opzioni;
        bool buona;
    };
    // The bad keys each break one rule: "3" exceeds two options, " 1" is not trimmed, "1;;2" has
    // an empty part, "1,5;2,6;3,5" leaves out item 4, "1,5;1,6;3,5;4,6" links item 1 twice and
    // item 2 not at all, and "4,7" points past right item 6.
    const K casi[] = {{Tipologia::VF, "V", 0, true},
                      {Tipologia::VF, "v", 0, false},
                      {Tipologia::SMTT, "2", 2, true},
                      {Tipologia::SMTT, "3", 2, false},
                      {Tipologia::SMTI, "0", 4, false},
                      {Tipologia::SMIT, " 1", 4, false},
                      {Tipologia::RMTT, "1;8", 8, true},
                      {Tipologia::RMTT, "1;5", 4, false},
                      {Tipologia::RMTT, "1;;2", 8, false},
                      {Tipologia::CTT44, "1,8;2,7;3,6;4,5", 4, true},
                      {Tipologia::CTT42, "1,5;2,6;3,5", 2, false},
                      {Tipologia::CTT42, "1,5;1,6;3,5;4,6", 2, false},
                      {Tipologia::CTI42, "1,5;2,6;3,5;4,7", 2, false},
                      {Tipologia::CTT42, "1-5;2,6;3,5;4,6", 2, false}};
    for (const K& k : casi)
        EXPECT_EQ(ErroreChiave(k.tipo, k.chiave, k.opzioni).empty(), k.buona)
            << Nome(k.tipo) << " " << k.chiave;
}

// Loads a shipped table through the same parser as the app. The rows are returned by value because
// the table object ends with this function. If the file does not open, Load gets an empty text.
std::vector<Quesiti::Riga> TabellaSpedita(const std::string& nome) {
    std::ifstream f(std::string(NUBIO_ASSETS_ROOT) + "/tables/" + nome + ".txt", std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    Quesiti t(nome);
    t.Load(s.str());
    return t.GetRowList();
}

// Every shipped row has one of the eight types and a key that the page it fills can judge, so no sheet a
// child meets has a page that cannot be right.
TEST(TabelleSpedite, OgniRigaHaUnTipoEUnaChiaveCheLaPaginaSaGiudicare) {
    for (const char* nome : {"QuesitiSchedeDidattichePrimaria", "QuesitiSchedeDidatticheSecondaria"}) {
        const std::vector<Quesiti::Riga> righe = TabellaSpedita(nome);
        // Without this, a table that loaded no rows would pass, as the loop below would check
        // nothing.
        ASSERT_GT(righe.size(), 100u) << nome;
        for (const Quesiti::Riga& r : righe) {
            const std::optional<Tipologia> tipo = DaNome(r.tipo);
            // ASSERT leaves the test before the empty optional is dereferenced, so one unknown
            // type ends the run; a bad key below is reported and the loop goes on.
            ASSERT_TRUE(tipo) << nome << " " << r.id_quesito << ": " << r.tipo;
            int opzioni = 0;
            switch (*tipo) {
            case Tipologia::RMTT:
                // The row does not store its option count; it is told from the first answer of the
                // upper half. An empty ris5 means four options, otherwise eight.
                opzioni = r.ris5.empty() ? 4 : 8;
                break;
            case Tipologia::CTT44:
            case Tipologia::CTT42:
            case Tipologia::CTI42:
                opzioni = Destre(*tipo);
                break;
            default:
                // Single choices and true/false rows land here. An empty ris3 means two options,
                // so a key of "3" in such a row fails.
                opzioni = r.ris3.empty() ? 2 : 4;
            }
            EXPECT_EQ(ErroreChiave(*tipo, r.corretta, opzioni), "") << nome << " " << r.id_quesito;
        }
    }
}

} // namespace
} // namespace nubio::regole_quesito
