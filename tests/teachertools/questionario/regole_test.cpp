// The questionnaire's rules as tables: the scoring examples, the preference sentence, the results text,
// the load answer's reading, the save body, the create's id, the prompt, and the shipped content table.
#include "teachertools/questionario/regole_questionario.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

namespace nubio::questionario {
namespace {

// Checks the questionnaire's rules as plain functions, with no screen or network. Answers are
// option indexes 0 to 3, with statement n at index n - 1, and an option scores its index plus one.
// Shares are whole hundredths of a percent in eight slots: area A in 0 to 3, area B in 4 and 5,
// area C in 6 and 7, so 2500 means 25,00%. The same shares are worked out from answers, put into
// words, written to the save body and read back from a load answer.
std::vector<int> Tutte(int r) {
    return std::vector<int>(kDomande, r);
}

TEST(QuestionarioPunteggi, TheThreeWorkedExamples) {
    struct Case {
        const char* what;
        std::vector<int> risposte;
        Percentuali quote;
        Totali totali;
    };
    // Statement 5 goes from 1 point to 2, so area A totals 21 and its first style has 6 of them:
    // 6/21 gives 2857, the other three 5/21 give 2381.
    std::vector<int> quinta = Tutte(0);
    quinta[4] = 1;
    std::vector<int> misto = Tutte(0);
    // The lists name statements from 1, hence the n - 1. Area A ends with 14, 5, 9 and 5 points of
    // 33. Each share is rounded by itself, so 4242 + 1515 + 2727 + 1515 makes 9999 and is not
    // topped up to 10000.
    for (int n : {5, 8, 15})
        misto[n - 1] = 3;
    for (int n : {10, 14, 11, 19})
        misto[n - 1] = 2;
    misto[6 - 1] = 1;
    // All first and all fourth options give equal shares, because a share is relative to its
    // area's total: 5 of 20 is the same as 20 of 80. Only the totals tell them apart.
    const Case cases[] = {
        {"all first options", Tutte(0), {2500, 2500, 2500, 2500, 5000, 5000, 5000, 5000}, {20, 10, 10}},
        {"all fourth options", Tutte(3), {2500, 2500, 2500, 2500, 5000, 5000, 5000, 5000}, {80, 40, 40}},
        {"statement 5 second", quinta, {2857, 2381, 2381, 2381, 5000, 5000, 5000, 5000}, {21, 10, 10}},
        {"mixed", misto, {4242, 1515, 2727, 1515, 5455, 4545, 3571, 6429}, {33, 11, 14}},
    };
    for (const Case& c : cases) {
        Totali totali{};
        EXPECT_EQ(CalcolaPercentuali(c.risposte, &totali), c.quote) << c.what;
        EXPECT_EQ(totali, c.totali) << c.what;
    }
}

TEST(QuestionarioPunteggi, EveryStatementFeedsExactlyOneStyle) {
    std::set<int> viste;
    // insert() reports false for a number already seen, so a statement listed under two styles is
    // named in the failure; the size check then asks for 40 different numbers.
    for (const auto& domande : DomandePerStile)
        for (int n : domande)
            EXPECT_TRUE(viste.insert(n).second) << n;
    EXPECT_EQ(viste.size(), 40u);
    // One answer short is incomplete, and so is a full list holding a value just outside 0 to 3 on
    // either side.
    EXPECT_FALSE(RisposteComplete(std::vector<int>(39, 0)));
    std::vector<int> fuori = Tutte(0);
    fuori[12] = 4;
    EXPECT_FALSE(RisposteComplete(fuori));
    fuori[12] = -1;
    EXPECT_FALSE(RisposteComplete(fuori));
    EXPECT_TRUE(RisposteComplete(Tutte(2)));
}

TEST(QuestionarioTesti, PreferencesAndTheResultsText) {
    const Percentuali pari = {2500, 2500, 2500, 2500, 5000, 5000, 5000, 5000};
    // The two numbers are the first slot and how many slots to compare. Every slot that shares the
    // highest value is named, in slot order, and the tie note is added only when there is more
    // than one.
    EXPECT_EQ(DescriviPreferenze(pari, 0, 4),
              "visivo verbale, visivo non verbale, uditivo, cinestetico (pari merito)");
    EXPECT_EQ(DescriviPreferenze(pari, 4, 2), "analitico, globale (pari merito)");
    const Percentuali misto = {4242, 1515, 2727, 1515, 5455, 4545, 3571, 6429};
    EXPECT_EQ(DescriviPreferenze(misto, 0, 4), "visivo verbale");
    // Slots 6 and 7 hold 3571 and 6429, so a single name comes back without the tie note.
    EXPECT_EQ(DescriviPreferenze(misto, 6, 2), "di gruppo");

    EXPECT_EQ(Percento(2500), "25,00");
    // The decimals are padded to two digits: 5 hundredths must not read as "0,5".
    EXPECT_EQ(Percento(5), "0,05");
    EXPECT_EQ(Percento(10000), "100,00");
    EXPECT_EQ(TestoPercentuali(misto),
              "<i>Area A:</i>\nVisivo verbale: 42,42%\nVisivo non verbale: 15,15%\n"
              "Uditivo: 27,27%\nCinestetico: 15,15%\n\n<i>Area B:</i>\nAnalitico: 54,55%\n"
              "Globale: 45,45%\n\n<i>Area C:</i>\nIndividuale: 35,71%\nDi gruppo: 64,29%");
}

TEST(QuestionarioRecord, ALoadAnswerIsReadOrRefused) {
    // The value goes in as raw JSON, so each case decides whether it is a quoted string or a bare
    // number.
    auto record = [](const std::string& uditivo) {
        return R"([{"id":"9","user_id":"3","stile_visivo_verbale":"2500","stile_visivo_non_verbale":"2500",)"
               R"("stile_uditivo":)" +
               uditivo +
               R"(,"stile_cinestetico":"2500","stile_analitico":"5000","stile_globale":"5000",)"
               R"("stile_individuale":"5000","stile_di_gruppo":"5000"}])";
    };
    struct Case {
        std::string corpo;
        bool leggibile;
        std::optional<int> uditivo;
    };
    // A share may be a number or a numeric string, with spaces or an exponent (" 25e2 " is 2500),
    // but it must be whole and no more than 10000. An empty list is readable and means no record,
    // whereas a record with an empty id or without its shares is refused.
    const Case cases[] = {
        {"[]", true, std::nullopt},
        {record("\"2500\""), true, 2500},
        {record("\"2500.0\""), true, 2500},
        {record("\" 25e2 \""), true, 2500},
        {record("2500"), true, 2500},
        {record("\"2500.5\""), false, std::nullopt},
        {record("\"-1\""), false, std::nullopt},
        {record("\"10001\""), false, std::nullopt},
        {record("\"2.500\""), false, std::nullopt}, // a decimal point: 2.5, not whole
        {record("\"2,5\""), false, std::nullopt},
        {record("true"), false, std::nullopt},
        {R"([{"id":"","stile_uditivo":"1"}])", false, std::nullopt},
        {R"([{"id":"9"}])", false, std::nullopt},
        {"{}", false, std::nullopt},
        {"not json", false, std::nullopt},
        {"", false, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto letto = LeggiQuestionario(c.corpo);
        EXPECT_EQ(letto.has_value(), c.leggibile) << c.corpo;
        // The "[]" case is readable but has no share to compare, so it stops here.
        if (letto && c.uditivo) {
            ASSERT_TRUE(letto->percentuali) << c.corpo;
            // Slot 2 is uditivo, the one field the cases vary.
            EXPECT_EQ((*letto->percentuali)[2], *c.uditivo) << c.corpo;
            EXPECT_EQ(letto->id, "9");
        }
    }
    // Cuts the closing bracket and appends a second record that could not be read by itself; the
    // answer must still be accepted.
    const std::string due =
        record("\"2500\"").substr(0, record("\"2500\"").size() - 1) + R"(,{"id":"10","stile_uditivo":"x"}])";
    ASSERT_TRUE(LeggiQuestionario(due).has_value()) << "the first record only";
    EXPECT_EQ(LeggiQuestionario(due)->id, "9");
}

TEST(QuestionarioRecord, TheSaveBodyTheCreatedIdAndThePrompt) {
    const Percentuali q = {2857, 2381, 2381, 2381, 5000, 5000, 5000, 5000};
    // Shares and area totals are written as JSON strings, the shares in slot order.
    EXPECT_EQ(
        CorpoQuestionario("3", q, {21, 10, 10}),
        R"({"user_id":"3","stile_visivo_verbale":"2857","stile_visivo_non_verbale":"2381",)"
        R"("stile_uditivo":"2381","stile_cinestetico":"2381","stile_analitico":"5000","stile_globale":"5000",)"
        R"("stile_individuale":"5000","stile_di_gruppo":"5000","area_a":"21","area_b":"10","area_c":"10"})");
    EXPECT_EQ(LeggiIdCreazione(R"({"id":"12"})"), "12");
    EXPECT_EQ(LeggiIdCreazione(R"({"id":12})"), "12");
    // An empty id counts as no id, just like a body that is not an object.
    for (const char* corpo : {"", "{}", R"({"id":""})", "[]", "x"})
        EXPECT_EQ(LeggiIdCreazione(corpo), std::nullopt) << corpo;

    const Percentuali pari = {2500, 2500, 2500, 2500, 5000, 5000, 5000, 5000};
    // The topic loses its outer spaces and line break, and each area's ties are spelled out as
    // DescriviPreferenze gives them.
    EXPECT_EQ(
        Prompt("Scienze", "  Il ciclo dell'acqua \n", "Facile", pari),
        "Scrivi un testo didattico in italiano di Scienze sull'argomento «Il ciclo dell'acqua», con "
        "difficoltà Facile. Considera queste preferenze del questionario: area A, visivo verbale, visivo "
        "non verbale, uditivo, cinestetico (pari merito); area B, analitico, globale (pari merito); area C, "
        "individuale, di gruppo (pari merito). Tratta le parità come preferenze equivalenti. Introduci "
        "brevemente l'argomento, spiega i punti principali con esempi pertinenti e suggerisci una "
        "strategia di studio.");
    EXPECT_EQ(Rifilato("  1234 \t"), "1234");
}

TEST(QuestionarioContenuto, TheShippedTableGivesFortyStatementsAndFourAnswers) {
    std::ifstream f(std::string(NUBIO_ASSETS_DIR) + "/testi/QuestionarioStileApprendimento.txt");
    std::stringstream testo;
    testo << f.rdbuf();
    Contenuto c;
    // An empty result means the table was accepted; otherwise it carries a value, as the last
    // check expects.
    EXPECT_EQ(LeggiContenuto(testo.str(), c), std::nullopt);
    EXPECT_EQ(c.domande.size(), 40u);
    // The order matters, because an answer is kept as its option's index and scored from it: "Per
    // niente" is 1 point and "Molto" is 4.
    EXPECT_EQ(c.risposte, (std::vector<std::string>{"Per niente", "Poco", "Abbastanza", "Molto"}));
    EXPECT_FALSE(c.materie.empty());
    EXPECT_EQ(c.difficolta.size(), 3u);
    for (const std::string& d : c.domande)
        EXPECT_TRUE(!d.empty() && d.back() == '.') << d;
    // A single statement is not a full questionnaire, so the table is refused.
    EXPECT_NE(LeggiContenuto("tipo|numero|testo\ndomanda|1|Una sola.\n", c), std::nullopt);
}

} // namespace
} // namespace nubio::questionario
