// The comprehension's rules as tables: settings values, speed and results, the new-passage checks.
#include "reading/comprensione/regole_comprensione.h"

#include <gtest/gtest.h>

#include <optional>

namespace nubio {
namespace {

namespace rc = regole_comprensione;

TEST(RegoleComprensione, SettingsValuesMapToTheirEffects) {
    EXPECT_EQ(rc::PresentazioneDi(0), rc::Presentazione::Testo);
    EXPECT_EQ(rc::PresentazioneDi(1), rc::Presentazione::SoloAscolto);
    EXPECT_EQ(rc::PresentazioneDi(2), rc::Presentazione::TestoEAscolto);
    // An unknown presentation falls back to text with listening. Sizes and colours behave
    // differently: outside their range they give no value, and the caller keeps what it had.
    EXPECT_EQ(rc::PresentazioneDi(7), rc::Presentazione::TestoEAscolto);

    struct Case {
        int valore;
        std::optional<float> dimensione;
        std::optional<Color> testo;
        std::optional<Color> sfondo;
    };
    const Color nero{0, 0, 0, 1}, bianco{1, 1, 1, 1}, grigio{0.5f, 0.5f, 0.5f, 1};
    // Sizes exist for 0 to 2, colours for 0 to 5; 6 and -1 test just outside both ends. The two
    // colour lists differ only at 0 and 1, where black and white are swapped, so that index 0 in
    // both gives black text on white.
    const Case cases[] = {
        {0, 25.f, nero, bianco},
        {1, 15.f, bianco, nero},
        {2, 35.f, grigio, grigio},
        {3, std::nullopt, Color::rgb255(239, 83, 80), Color::rgb255(239, 83, 80)},
        {4, std::nullopt, Color::rgb255(114, 169, 143), Color::rgb255(114, 169, 143)},
        {5, std::nullopt, Color::rgb255(83, 134, 228), Color::rgb255(83, 134, 228)},
        {6, std::nullopt, std::nullopt, std::nullopt},
        {-1, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rc::DimensioneFont(c.valore), c.dimensione) << c.valore;
        EXPECT_EQ(rc::ColoreTesto(c.valore), c.testo) << c.valore;
        EXPECT_EQ(rc::ColoreSfondo(c.valore), c.sfondo) << c.valore;
    }
    // Checks the channel order and the alpha: 239, 83 and 80 are EF, 53 and 50 in hexadecimal, and
    // full opacity is FF.
    EXPECT_EQ(rc::ColoreTesto(3)->to_hex(), "#EF5350FF");
}

TEST(RegoleComprensione, SpeedTruncatesAndATimeOfZeroGivesNone) {
    struct Case {
        int sillabe;
        double secondi;
        std::optional<int> velocità;
    };
    // The quotient is cut, not rounded: 299 / 100 is 2.99 and gives 2, while 10 / 20 gives 0. Zero
    // syllables in a real time are a speed of 0, which is not the same as no speed, the result for
    // a time of zero or less.
    const Case cases[] = {
        {300, 120.5, 2}, // 2.49
        {300, 100.0, 3}, {299, 100.0, 2},          {10, 20.0, 0},
        {0, 12.0, 0},    {300, 0.0, std::nullopt}, {300, -1.0, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rc::Velocità(c.sillabe, c.secondi), c.velocità) << c.sillabe << " in " << c.secondi;
    EXPECT_EQ(rc::TestoRisultati(4, 1, rc::Velocità(300, 120.5)),
              "Domande corrette: 4\nDomande errate: 1\nSillabe al secondo: 2");
    EXPECT_EQ(rc::TestoRisultati(0, 3, std::nullopt),
              "Domande corrette: 0\nDomande errate: 3\nSillabe al secondo: non misurata");
    // A passage only listened to is timed on the speech: its speed is not the child's.
    EXPECT_EQ(rc::VelocitàDellaProva(rc::Presentazione::SoloAscolto, 300, 100.0), std::nullopt);
    // Same syllables and time as in the listening-only case, so only the presentation decides
    // whether there is a speed. Text with listening counts as reading, but a time of zero still
    // gives none.
    EXPECT_EQ(rc::VelocitàDellaProva(rc::Presentazione::Testo, 300, 100.0), 3);
    EXPECT_EQ(rc::VelocitàDellaProva(rc::Presentazione::TestoEAscolto, 300, 100.0), 3);
    EXPECT_EQ(rc::VelocitàDellaProva(rc::Presentazione::TestoEAscolto, 300, 0.0), std::nullopt);
}

TEST(RegoleComprensione, TrimmingKnowsTheSpacesATeacherTypes) {
    EXPECT_EQ(rc::Rifila("  titolo \t\n"), "titolo");
    // The first literal is split because a hexadecimal escape takes in every hex digit after it,
    // and the c of "città" would become part of it. The bytes are a no-break space in front and an
    // ideographic space behind. The final à is C3 A0 and shares its last byte with the no-break
    // space, so trimming has to match whole characters.
    EXPECT_EQ(rc::Rifila("\xC2\xA0"
                         "città\xE3\x80\x80"),
              "città");
    EXPECT_EQ(rc::Rifila("perché"), "perché"); // a letter ending in a continuation byte is no space
    // E2 80 83 is an em space; together with the ordinary blanks it still counts as empty.
    EXPECT_TRUE(rc::Vuoto(" \r\n\xE2\x80\x83 "));
    EXPECT_FALSE(rc::Vuoto(" . "));
    EXPECT_TRUE(rc::Vuoto(""));
}

TEST(RegoleComprensione, QuestionFormChecks) {
    BraniComprensione::Brano::Domanda esistente;
    // The saved question that the edit cases are compared with. Fields go in the order question,
    // right answer, then the three alternatives.
    rc::ScriviDomanda({"Chi?", "Io", "Tu", "Lui", "Lei"}, esistente);

    struct Case {
        const char* what;
        rc::CampiDomanda campi;
        bool modifica;
        rc::EsitoDomanda esito;
    };
    // The same complete fields are valid for a new question but "no change" for an edit. Blank
    // fields are judged after trimming, while the comparison with the saved question is on the
    // text as typed, so one added space makes an edit count.
    const Case cases[] = {
        {"new and complete", {"Chi?", "Io", "Tu", "Lui", "Lei"}, false, rc::EsitoDomanda::Valida},
        {"empty question", {"", "Io", "Tu", "Lui", "Lei"}, false, rc::EsitoDomanda::CampoVuoto},
        {"blank right answer", {"Chi?", "   ", "Tu", "Lui", "Lei"}, false, rc::EsitoDomanda::CampoVuoto},
        {"blank last answer", {"Chi?", "Io", "Tu", "Lui", "\n"}, true, rc::EsitoDomanda::CampoVuoto},
        {"edit that changes nothing",
         {"Chi?", "Io", "Tu", "Lui", "Lei"},
         true,
         rc::EsitoDomanda::NessunCambio},
        {"edit adding a space counts", {"Chi? ", "Io", "Tu", "Lui", "Lei"}, true, rc::EsitoDomanda::Valida},
        {"edit of the right answer", {"Chi?", "Noi", "Tu", "Lui", "Lei"}, true, rc::EsitoDomanda::Valida},
    };
    // A null pointer means a new question, with nothing to compare against; otherwise the saved
    // one is passed.
    for (const auto& c : cases)
        EXPECT_EQ(rc::VerificaDomanda(c.campi, c.modifica ? &esistente : nullptr), c.esito) << c.what;

    // The right answer is written into both a and corretta, as typed; the form reads it back from corretta.
    rc::ScriviDomanda({" Dove? ", "Qui ", "Là", "Su", "Giù"}, esistente);
    EXPECT_EQ(esistente.testo, " Dove? ");
    EXPECT_EQ(esistente.a, "Qui ");
    EXPECT_EQ(esistente.corretta, "Qui ");
    EXPECT_EQ(esistente.d, "Giù");
    // Reading the fields back closes the circle: what ScriviDomanda stored must fill the form
    // again with the spaces intact.
    auto campi = rc::CampiDi(esistente);
    EXPECT_EQ(campi.corretta, "Qui ");
    EXPECT_EQ(campi.alternativa3, "Giù");
}

TEST(RegoleComprensione, SlotLabelEscapesWhatTheTeacherTyped) {
    BraniComprensione::Brano::Domanda d;
    rc::ScriviDomanda({"Quanto fa 2<3?", "<b>vero</b>", "falso & basta", "forse", "mai"}, d);
    // Only the tags added by the label itself stay active: bold for the question and colour for
    // the bullet of the right answer. In the typed text < becomes &lt; and & becomes &amp;, while
    // > stays as it is, since without an opening < it starts no tag.
    EXPECT_EQ(rc::EtichettaDomanda(d),
              "<b>Quanto fa 2&lt;3?</b>\n<color=#FF9203> •</color> &lt;b>vero&lt;/b>\n"
              " • falso &amp; basta\n • forse\n • mai");
}

} // namespace
} // namespace nubio
