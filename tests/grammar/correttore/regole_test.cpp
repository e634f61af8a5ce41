// The sentence corrector's rules as tables: typed corrections, marks of a laid-out sentence, scoring with its
// stars and sound, the record and detail bodies, the summary, the notebook sizes, and what a saved list keeps
// of the filters and gives back.
#include "grammar/correttore/regole_correttore.h"

#include "shell/esercizio/risultati.h"

#include <gtest/gtest.h>

namespace nubio::testing {
namespace {

using namespace correttore;

// Contenuto, tipo and errori are dropdown positions counted from zero, so errori 0 stands for one
// error and 2 for three. Leaving out doppia means any doubled letter.
ImpostazioniErrori Imp(int contenuto, int tipo, int errori, std::string da = "", std::string a = "",
                       std::string doppia = std::string(ImpostazioniErrori::kQualsiasi)) {
    ImpostazioniErrori i;
    i.contenuto = contenuto;
    i.tipoErrore = tipo;
    i.numeroDiErrori = errori;
    i.lettereDa = std::move(da);
    i.lettereA = std::move(a);
    i.letteraDoppia = std::move(doppia);
    return i;
}

TEST(RegoleCorrettore, TypedCorrections) {
    struct Caso {
        const char* mostrata;
        const char* digitata;
        // The shown word without its closing marks, which is what the keyboard edits.
        const char* nuda;
        // The typed word with the shown word's marks and capital put back: for "Csa," typed
        // "casa", the C makes it "Casa" and the comma makes it "Casa,".
        const char* prodotta;
    };
    for (const Caso& c : {
             Caso{"csa", "casa", "csa", "casa"},       // no marks: nothing appended
             Caso{"csa,", "casa", "csa", "casa,"},     // a trailing comma comes back
             Caso{"Csa,", "casa", "Csa", "Casa,"},     // and the capital with it
             Caso{"bell!", "bello", "bell", "bello!"}, // an exclamation mark typed without
             Caso{"csa,", "csa", "csa", "csa,"},       // the bare form typed: the word as shown
             Caso{"l’albro", "la", "l", "la’albro"},   // an inner apostrophe keeps what follows it
             Caso{"Nell’", "nel", "Nell", "Nel’"},     // a final apostrophe, as the table writes it
             Caso{"«csa»", "casa", "«csa»", "casa"},   // a quoted word takes no mark back
             Caso{"ÈRA", "era", "ÈRA", "Era"},         // the first letter follows the shown one
             Caso{"CSA:", "CASA", "CSA", "CASA:"},     // capitals typed in capital lettering
         }) {
        SCOPED_TRACE(c.mostrata);
        EXPECT_EQ(FormaNuda(c.mostrata), c.nuda);
        // For "l’albro" the bare form stops at the apostrophe, so typing "la" replaces only the
        // "l" and "’albro" is added again, giving "la’albro".
        EXPECT_EQ(ParolaProdotta(c.mostrata, c.digitata), c.prodotta);
    }
}

TEST(RegoleCorrettore, TheTypedWordHoldsEighteenUnits) {
    // Seventeen letters leave room for exactly one more. Adding "à" makes 18 letters but 19 bytes
    // in UTF-8, so a limit counted in bytes would fail here.
    const std::string diciassette(17, 'a');
    ASSERT_TRUE(AggiungiLettera(diciassette, "à"));
    EXPECT_EQ(*AggiungiLettera(diciassette, "à"), diciassette + "à") << "an accented letter is one unit";
    EXPECT_FALSE(AggiungiLettera(diciassette + "à", "b")) << "the 19th is ignored";
    // The accented letter goes as a whole; removing a single byte would leave broken UTF-8 behind.
    // On an empty word nothing happens.
    EXPECT_EQ(TogliLettera("casà"), "cas");
    EXPECT_EQ(TogliLettera(""), "");
    EXPECT_EQ(SostituisciParola("La csa è bella", 1, "Casa,"), "La Casa, è bella");
    // Two spaces in a row enclose an empty word, so the words are "Due", "" and "spazi", and
    // position 1 is the empty one. Dropping it when splitting would shift the positions of all
    // later words.
    EXPECT_EQ(SostituisciParola("Due  spazi", 1, "x"), "Due x spazi") << "empty words keep their place";
}

TEST(RegoleCorrettore, ChangedWordsAreExactDifferencesAndMissedOnesIgnoreCase) {
    const auto giuste = Parole("La Casa è bella");
    // Position 1 differs only by its capital and position 3 by a missing l. The comparison is
    // exact here, unlike the one for missed words below.
    EXPECT_EQ(PosizioniCambiate(Parole("La casa è bela"), giuste), (std::vector<int>{1, 3}))
        << "a difference of case alone is a change";
    // "CASA" matches "Casa" once case is ignored, while "BELA" still lacks an l, which leaves one
    // missed word.
    EXPECT_EQ(Mancate(Parole("LA CASA È BELA"), giuste), 1) << "the capital lettering is not a mistake";
    EXPECT_EQ(Mancate(Parole("La casa è bella"), giuste), 0);
    // The flag joins what follows an apostrophe to it by dropping the space; with false the
    // sentence stays as it was.
    EXPECT_EQ(FraseGiusta("Nell’ astuccio c’ è", true), "Nell’astuccio c’è");
    EXPECT_EQ(FraseGiusta("Nell’ astuccio", false), "Nell’ astuccio");
    EXPECT_EQ(ComeMostrata("perché", true), "PERCHÉ");
}

TEST(RegoleCorrettore, StarsAndSoundFollowTheCorrectedErrors) {
    // Here n is the number of targets, which is also the number of stars, and m the number missed,
    // so n - m stars turn orange.
    struct Caso {
        int n, m;
        int arancioni;
        bool corretta;
        std::string_view suono;
        float tono;
    };
    for (const Caso& c : {
             Caso{3, 2, 1, false, kSuonoStella, 0.9f}, // one corrected of three: orange, white, white
             Caso{3, 1, 2, false, kSuonoStella, 1.0f},
             Caso{3, 3, 0, false, "Audio/Errato", 1.0f},  // nothing corrected
             Caso{3, 0, 3, true, "Audio/Corretto", 1.0f}, // all corrected
             Caso{1, 0, 1, true, "Audio/Corretto", 1.0f},
             Caso{2, 5, 0, false, "Audio/Errato", 1.0f}, // more missed than targets counts as none corrected
         }) {
        SCOPED_TRACE(std::to_string(c.n) + "/" + std::to_string(c.m));
        const Punteggio p = Punteggia(c.n, c.m);
        EXPECT_EQ(p.stelle, c.n);
        // The last row would give 2 - 5 = -3 orange stars; the count is held at zero, and the
        // sound is that of a sentence with nothing corrected.
        EXPECT_EQ(p.arancioni, c.arancioni);
        EXPECT_EQ(p.corretta, c.corretta);
        EXPECT_EQ(p.suono, c.suono);
        // The pitch rises with the corrected words when only some are right: with three targets,
        // one corrected gives 0.9 and two give 1.0.
        EXPECT_FLOAT_EQ(p.tono, c.tono);
    }
}

TEST(RegoleCorrettore, TheRecordCarriesTheFiltersOnlyForABuiltList) {
    DatiRecord d;
    d.userId = "17";
    // Position 1 for the errors becomes "2" in the body, and the two letters are joined with a
    // slash as "B/D".
    d.impostazioni = Imp(0, 1, 1, "B", "D");
    d.compito = 0;
    d.quantita = 4;
    d.grafia = 1;
    EXPECT_EQ(Record(d), R"({"userId":"17","contenuto":"Errori fonologici","tipoErrore":"Sostituzione",)"
                         R"("stringaStruttura":"B/D","compito":"Correggi le parole","quantita":"4",)"
                         R"("numErrori":"2","grafia":"Stampato maiuscolo"})");
    // The slash is written even with no letters around it, so the field is present for a
    // substitution whatever was typed.
    d.impostazioni = Imp(0, 1, 0, "", "");
    EXPECT_NE(Record(d).find(R"("stringaStruttura":"/")"), std::string::npos) << "both letter fields empty";
    d.impostazioni = Imp(2, 1, 0, "", "", "T");
    EXPECT_NE(Record(d).find(R"("tipoErrore":"Doppie","stringaStruttura":"T")"), std::string::npos);
    // This type has no letters to choose, so stringaStruttura is left out altogether instead of
    // being sent empty.
    d.impostazioni = Imp(1, 2, 0);
    d.compito = 1;
    EXPECT_EQ(Record(d),
              R"({"userId":"17","contenuto":"Errori non fonologici","tipoErrore":"H in eccesso",)"
              R"("compito":"Trova le parole","quantita":"4","numErrori":"1","grafia":"Stampato maiuscolo"})");
    // The settings still hold the content and the type, yet neither is written: this flag decides,
    // not the values. The number of errors stays, since it describes the run.
    d.crea = false;
    EXPECT_EQ(Record(d), R"({"userId":"17","compito":"Trova le parole","quantita":"4","numErrori":"1",)"
                         R"("grafia":"Stampato maiuscolo"})");
}

TEST(RegoleCorrettore, DetailsOneObjectPerSentenceAndTarget) {
    std::vector<FraseCorsa> frasi(2);
    // The values are the targets, what was produced for each, the wrong taps, the onset and the
    // reaction time. "casa," counts as right for "Casa," because case is ignored. The kIndividuata
    // mark stands for a word found but never typed: it posts as found, with an empty product and
    // not accurate.
    frasi[0] = {{"Casa,", "bella"}, {"casa,", std::string(kIndividuata)}, 2, 1000, 4000};
    // An empty product without the mark means the word was never found. "MARE" comes from capital
    // lettering and is posted in lower case as "mare".
    frasi[1] = {{"gioca", "mare"}, {"", "MARE"}, 0, 800, 800};
    EXPECT_EQ(
        Dettagli(frasi),
        R"([{"parolaTarget":"Casa,","individuazioneParola":"True","parolaProdotta":"casa,","accuratezza":"True",)"
        R"("numTocchiErrati":"2","onset":"1000","tr":"4000"},)"
        R"({"parolaTarget":"bella","individuazioneParola":"True","parolaProdotta":"","accuratezza":"False",)"
        R"("numTocchiErrati":"2","onset":"1000","tr":"4000"},)"
        R"({"parolaTarget":"gioca","individuazioneParola":"False","parolaProdotta":"","accuratezza":"False",)"
        R"("numTocchiErrati":"0","onset":"800","tr":"800"},)"
        R"({"parolaTarget":"mare","individuazioneParola":"True","parolaProdotta":"mare","accuratezza":"True",)"
        R"("numTocchiErrati":"0","onset":"800","tr":"800"}])");
}

TEST(RegoleCorrettore, TheSummaryCountsSentencesWithIntegerMeans) {
    const std::vector<int> onset = {1000, 1000, 1500, 2000, 2001};
    // The onsets add up to 7501, and 7501 / 5 = 1500.2 gives 1500. The reaction times add up to
    // 10004, and 10004 / 5 = 2000.8 gives 2000, which shows that the mean is cut and not rounded.
    const std::vector<int> tr = {2000, 2000, 2000, 2000, 2004};
    EXPECT_EQ(risultati::Testo({3, 5, &onset, &tr, risultati::kFrasi, {}}),
              "Frasi corrette: 3/5\nOnset medio: 1500ms\nTempo di reazione medio: 2000ms");
}

TEST(RegoleCorrettore, NotebookSizes) {
    struct Caso {
        int opzione, righe;
        float altezza, testo;
    };
    // Option 7 does not exist in the dropdown's range used here and gets the same sizes as option
    // 2, so an unknown option still yields a usable notebook.
    for (const Caso& c : {Caso{0, 11, 50, 44}, Caso{1, 13, 40, 35}, Caso{2, 9, 60, 53}, Caso{7, 9, 60, 53}}) {
        const Quaderno q = QuadernoDi(c.opzione);
        EXPECT_EQ(q.righe, c.righe) << c.opzione;
        EXPECT_FLOAT_EQ(q.altezzaRiga, c.altezza);
        EXPECT_FLOAT_EQ(q.dimensioneTesto, c.testo);
    }
}

TEST(RegoleCorrettore, ASavedListGivesBackItsFiltersAndTheScreenFillsTheRest) {
    struct Caso {
        ImpostazioniErrori salvate;
        // The keys in the order they are written. They are compared as a vector, so a changed
        // order fails as well as a changed value, and a filter that does not apply must have no
        // key.
        std::vector<std::pair<std::string, std::string>> chiavi;
    };
    for (const Caso& c : {
             Caso{Imp(0, 1, 2, "B", "D"),
                  {{"tipo_contenuto", "Errori fonologici"},
                   {"tipo_errore", "Sostituzione"},
                   {"num_errori", "3"},
                   {"lettere_da", "B"},
                   {"lettere_a", "D"}}},
             Caso{Imp(2, 1, 0, "", "", "T"),
                  {{"tipo_contenuto", "Errori fonetici"},
                   {"tipo_errore", "Doppie"},
                   {"num_errori", "1"},
                   {"lettera_doppia", "T"}}},
             Caso{Imp(1, 1, 0),
                  {{"tipo_contenuto", "Errori non fonologici"},
                   {"tipo_errore", "Apostrofo"},
                   {"num_errori", "1"}}},
         }) {
        const auto chiavi = ChiaviLista(c.salvate);
        EXPECT_EQ(chiavi, c.chiavi);
        Json lista = Json::object();
        for (const auto& [k, v] : chiavi)
            lista[k] = v;
        // The fallback is all zeros, so any other value read back must come from the list. The
        // saved "3" has to return as position 2, undoing the added one.
        const ImpostazioniErrori letta = ImpostazioniDaLista(lista, Imp(0, 0, 0));
        EXPECT_EQ(letta.contenuto, c.salvate.contenuto);
        EXPECT_EQ(letta.tipoErrore, c.salvate.tipoErrore);
        EXPECT_EQ(letta.numeroDiErrori, c.salvate.numeroDiErrori);
        EXPECT_EQ(StringaStruttura(letta), StringaStruttura(c.salvate));
    }
    // A word list, or one whose type another content does not have, keeps the screen's own choices.
    const ImpostazioniErrori correnti = Imp(2, 0, 1);
    // This list has no tipo_contenuto, tipo_errore or num_errori, so all three values must come
    // from the screen's current settings.
    Json parole = Json::parse(R"({"nome":"Animali","contenuto":"Parole","elenco":"cane gatto"})");
    const ImpostazioniErrori p = ImpostazioniDaLista(parole, correnti);
    EXPECT_EQ(std::tie(p.contenuto, p.tipoErrore, p.numeroDiErrori),
              std::tie(correnti.contenuto, correnti.tipoErrore, correnti.numeroDiErrori));
    // "Omissione" belongs to the phonological errors, not to "Errori fonetici". The pair does not
    // fit, so the type falls back to the current 0, and the content stays at 2.
    Json strana = Json::parse(R"({"tipo_contenuto":"Errori fonetici","tipo_errore":"Omissione"})");
    EXPECT_EQ(ImpostazioniDaLista(strana, correnti).tipoErrore, 0);
    EXPECT_EQ(ImpostazioniDaLista(strana, correnti).contenuto, 2);
}

} // namespace
} // namespace nubio::testing
