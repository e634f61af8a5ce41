// The challenge question files: lines at LF or CR LF, the title, the instructions' line breaks, questions
// from line 3, and every kind of line that breaks the format dropped with a line naming file and line.
#include "sheets/sfida/regole_file_sfida.h"

#include "app_test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace nubio::file_sfida {
namespace {

using S = std::vector<std::string>;

TEST(Righe, LfECrLfSenzaAltroTaglio) {
    EXPECT_EQ(Righe("a\nb\r\nc"), (S{"a", "b", "c"}));
    // Spaces around the text survive, and two line ends in a row give an empty line between them,
    // so line numbers stay true to the file.
    EXPECT_EQ(Righe(" a \r\n\r\nb\r"), (S{" a ", "", "b\r"})) << "a CR not before LF stays";
    // A final LF opens one more, empty line. Leggi counts it too, which is why a question file
    // ending in a line break reports an empty last line.
    EXPECT_EQ(Righe("a\n"), (S{"a", ""}));
    // Empty text still gives one line, never an empty list.
    EXPECT_EQ(Righe(""), (S{""}));
}

TEST(Istruzioni, LeCoppieBarraNDiventanoACapo) {
    // The C++ literal "\\n" is two characters, a backslash and an n, as typed in the question
    // file; the result holds a real line break.
    EXPECT_EQ(Istruzioni("Leggete bene.\\nPoi rispondete."), "Leggete bene.\nPoi rispondete.");
    // A backslash with no n after it is kept as it is, even as the last character.
    EXPECT_EQ(Istruzioni("Nessuna\\"), "Nessuna\\");
    EXPECT_EQ(Istruzioni("\\n\\n"), "\n\n");
}

TEST(Leggi, TitoloIstruzioniEDomandeDallaTerzaRiga) {
    // The same file is read with both line endings and must give equal results, so no CR may reach
    // the title, the instructions or a question's last field.
    for (const char* fine : {"\n", "\r\n"}) {
        const std::string f = std::string("Le stagioni") + fine + "Ascoltate.\\nScegliete." + fine +
                              "id|domanda|A|B|C|D|giusta" + fine +
                              "1|Quando nevica?|In estate|In inverno|Mai|Sempre|2" + fine +
                              "2|Quando fa caldo?|In estate|In inverno|In autunno|Mai|1|in più";
        const FileSfida s = Leggi("Stagioni", f);
        EXPECT_EQ(s.titolo, "Le stagioni");
        EXPECT_EQ(s.rigaIstruzioni, "Ascoltate.\\nScegliete.") << "as written, without the CR";
        EXPECT_EQ(s.istruzioni, "Ascoltate.\nScegliete.");
        // The third line has seven fields like a question, yet it is skipped by position and is
        // neither kept nor reported as dropped.
        ASSERT_EQ(s.domande.size(), 2u);
        EXPECT_EQ(s.domande[0],
                  (Domanda{"1", "Quando nevica?", "In estate", "In inverno", "Mai", "Sempre", "2"}));
        EXPECT_EQ(s.domande[1].corretta, "1") << "further fields ignored";
        EXPECT_TRUE(s.scartate.empty());
    }
}

TEST(Leggi, LeRigheFuoriFormatoSonoScartateConFileERiga) {
    const std::string f = "Titolo\nIstruzioni\nriga ignorata\n"
                          "1|Uno?|a|b|c|d|1\n"
                          "\n"
                          "2|Due?|a|b|c|d\n"
                          "3|Tre?|a|b|c|d|5\n"
                          "4|Quattro?|a|b|c|d|A\n"
                          "1|Ancora uno?|a|b|c|d|2\n"
                          "5|Cinque?|a|b|c|d| 3\n"
                          "6|Sei?|a|b|c|d|4";
    const FileSfida s = Leggi("Prova", f);
    ASSERT_EQ(s.domande.size(), 2u);
    EXPECT_EQ(s.domande[0].id, "1");
    EXPECT_EQ(s.domande[1].id, "6");
    ASSERT_EQ(s.scartate.size(), 6u);
    EXPECT_EQ(s.scartate[0], "Prova, line 5: empty");
    EXPECT_EQ(s.scartate[1], "Prova, line 6: 6 fields, not 7");
    EXPECT_EQ(s.scartate[2], "Prova, line 7: the right option '5' is not 1 to 4");
    // The first question with an id wins; the later one is dropped even though its fields are well
    // formed.
    EXPECT_EQ(s.scartate[4], "Prova, line 9: the id '1' is already used");
}

TEST(Leggi, UnFileCortoNonHaDomande) {
    EXPECT_TRUE(Leggi("Vuoto", "Solo il titolo").domande.empty());
    // The title is cleaned of its CR even when no instructions or questions follow.
    EXPECT_EQ(Leggi("Vuoto", "Solo il titolo\r\n").titolo, "Solo il titolo");
    EXPECT_EQ(Leggi("Vuoto", "").titolo, "");
}

TEST(LeggiDomanda, UnaRigaDellaLista) {
    EXPECT_EQ(LeggiDomanda("7|Quanto fa 2+2?|3|4|5|6|2|altro"),
              (Domanda{"7", "Quanto fa 2+2?", "3", "4", "5", "6", "2"}));
    std::string errore;
    // On failure the result is empty and the reason goes to the optional second argument, without
    // file or line, which Leggi puts in front.
    EXPECT_FALSE(LeggiDomanda("7|Quanto fa 2+2?|3|4|5|6|0", &errore));
    EXPECT_EQ(errore, "the right option '0' is not 1 to 4");
    EXPECT_FALSE(LeggiDomanda("7|a|b", &errore));
    // A second failure replaces the earlier text instead of adding to it.
    EXPECT_EQ(errore, "3 fields, not 7");
    EXPECT_FALSE(LeggiDomanda(""));
}

TEST(Riga, AndataERitornoDellaRigaDiUnaDomanda) {
    const Domanda d{"12", "Chi dipinse la Gioconda?", "Raffaello", "Leonardo", "Giotto", "Caravaggio", "2"};
    EXPECT_EQ(Riga(d), "12|Chi dipinse la Gioconda?|Raffaello|Leonardo|Giotto|Caravaggio|2");
    // Riga writes the seven fields in the order LeggiDomanda reads them, so a change to one needs
    // the same change in the other.
    EXPECT_EQ(LeggiDomanda(Riga(d)), d);
}

// A folder of question files as the app ships them, read through the resource layer.
TEST(LeggiCartella, OgniFileConIlSuoNomeInOrdineSenzaIFileVuoti) {
    testing::TempFolder cartella;
    const std::filesystem::path dir = cartella.path() / "sfide" / "Primaria" / "III" / "Arte";
    std::filesystem::create_directories(dir);
    auto scrivi = [&](const std::string& nome, const std::string& testo) {
        // Binary mode keeps CR LF and LF exactly as given; text mode on Windows would turn each LF
        // into CR LF.
        std::ofstream(dir / nome, std::ios::binary) << testo;
    };
    // Colori is written before Artisti, so the order expected below comes from the names and not
    // from the order of writing.
    scrivi("Colori.txt", "I colori\r\nGuardate.\\nRispondete.\r\nid|d|A|B|C|D|giusta\r\n1|Rosso e "
                         "blu?|Viola|Verde|Giallo|Nero|1");
    scrivi("Artisti.txt", "Gli artisti\nLeggete.\n\n1|Chi?|a|b|c|d|2\n2|Dove?|a|b|c|d|9");
    scrivi("Rotto.txt", "Nessuna domanda buona\nx\n\n1|solo|tre\n");
    scrivi("Vuoto.txt", "");
    ResourceManager risorse(cartella.path());
    const Cartella c = LeggiCartella(risorse.read_texts("sfide/Primaria/III/Arte"));
    ASSERT_EQ(c.file.size(), 2u);
    EXPECT_EQ(c.file[0].nome, "Artisti");
    EXPECT_EQ(c.file[0].file.titolo, "Gli artisti");
    EXPECT_EQ(c.file[0].file.domande.size(), 1u);
    EXPECT_EQ(c.file[1].nome, "Colori");
    EXPECT_EQ(c.file[1].file.titolo, "I colori") << "the title loses its CR";
    EXPECT_EQ(c.file[1].file.istruzioni, "Guardate.\nRispondete.");
    EXPECT_EQ(c.file[1].testo.substr(0, 10), "I colori\r\n");
    // Messages follow the file order, and within a file the line messages come before the one
    // about the file itself. An empty file gets only the latter.
    EXPECT_EQ(c.scartate, (std::vector<std::string>{
                              "Artisti, line 5: the right option '9' is not 1 to 4",
                              "Rotto, line 4: 3 fields, not 7",
                              "Rotto, line 5: empty",
                              "Rotto: no question keeps the format, the file is left out",
                              "Vuoto: no question keeps the format, the file is left out",
                          }));
    // A folder that does not exist gives an empty list, not a failure.
    EXPECT_TRUE(LeggiCartella(risorse.read_texts("sfide/Primaria/III/Storia")).file.empty());
}

} // namespace
} // namespace nubio::file_sfida
