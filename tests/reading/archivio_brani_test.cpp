// The teacher's own passages survive a restart in their table format, and a failed write is reported.
#include "reading/archivio_brani.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace nubio {
namespace {

// Gives each test a fresh folder and points the archive at a subfolder of it.
// ArchivioBrani::cartella is static and shared by the whole program, so it is cleared afterwards;
// otherwise later code would go on using a folder that is gone.
class ArchivioBraniTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "nubio-brani-XXXXXX").string();
        dir_ = ::mkdtemp(pattern.data());
        // The subfolder is named but not created: the archive has to make it on the first save,
        // and one test puts a plain file in its place.
        ArchivioBrani::cartella = dir_ / "brani";
    }
    void TearDown() override {
        ArchivioBrani::cartella.clear();
        std::filesystem::remove_all(dir_);
    }
    std::filesystem::path dir_;
};

// Spreads over the fields what a table format could trip on: a bar, line breaks, quotes and blanks
// at both ends. A passage that comes back equal has had all of them kept.
BraniComprensione::Brano BranoConDomande(const std::string& titolo, int n) {
    BraniComprensione::Brano b;
    b.titolo = titolo;
    b.testo = "Prima riga | con una sbarra\nseconda riga \"citata\"";
    for (int i = 0; i < n; ++i) {
        BraniComprensione::Brano::Domanda d;
        d.testo = " Domanda " + std::to_string(i) + "? ";
        // The right answer repeats the text of choice a, so it is one of the four choices.
        d.a = d.corretta = "giusta " + std::to_string(i);
        d.b = "\"b\"";
        d.c = "c\nsu due righe";
        d.d = "d";
        b.listaDomande.push_back(d);
    }
    return b;
}

TEST_F(ArchivioBraniTest, NothingSavedYetIsAnEmptyList) {
    auto comprensione = ArchivioBrani::CaricaComprensione();
    // A file that does not exist loads as a successful empty list, so a first start is not taken
    // for a failure.
    ASSERT_TRUE(comprensione.ok());
    EXPECT_TRUE(comprensione.value().empty());
    auto reader = ArchivioBrani::CaricaReader();
    ASSERT_TRUE(reader.ok());
    EXPECT_TRUE(reader.value().empty());
}

TEST_F(ArchivioBraniTest, ComprehensionPassagesComeBackAsTypedAfterARestart) {
    std::vector<BraniComprensione::Brano> salvati = {BranoConDomande("Il mio brano", 5),
                                                     BranoConDomande("  Un altro  ", 15)};
    ASSERT_TRUE(ArchivioBrani::SalvaComprensione(salvati).ok());
    EXPECT_EQ(ArchivioBrani::FileComprensione(), dir_ / "brani" / "BraniComprensione.txt");
    struct stat st {};
    ASSERT_EQ(::stat(ArchivioBrani::FileComprensione().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    auto letti = ArchivioBrani::CaricaComprensione();
    ASSERT_TRUE(letti.ok());
    // Has to stop the test on a mismatch, because the loop below indexes the loaded list by the
    // length of the saved one.
    ASSERT_EQ(letti.value().size(), 2u);
    for (std::size_t i = 0; i < salvati.size(); ++i) {
        const auto& a = salvati[i];
        const auto& b = letti.value()[i];
        EXPECT_EQ(b.titolo, a.titolo);
        EXPECT_EQ(b.testo, a.testo);
        ASSERT_EQ(b.listaDomande.size(), a.listaDomande.size());
        for (std::size_t q = 0; q < a.listaDomande.size(); ++q) {
            const auto& x = a.listaDomande[q];
            const auto& y = b.listaDomande[q];
            // Compared as one list of six texts, so a failure shows the whole question.
            EXPECT_EQ(std::vector<std::string>({y.testo, y.a, y.b, y.c, y.d, y.corretta}),
                      std::vector<std::string>({x.testo, x.a, x.b, x.c, x.d, x.corretta}));
        }
    }

    // Deleting one passage is saving the list without it.
    salvati.erase(salvati.begin());
    // A save replaces the stored list and does not add to it: after two passages and then one, a
    // single passage loads.
    ASSERT_TRUE(ArchivioBrani::SalvaComprensione(salvati).ok());
    auto dopo = ArchivioBrani::CaricaComprensione();
    ASSERT_TRUE(dopo.ok());
    ASSERT_EQ(dopo.value().size(), 1u);
    EXPECT_EQ(dopo.value()[0].titolo, "  Un altro  ");
}

TEST_F(ArchivioBraniTest, ReaderPassagesHaveTheirOwnFile) {
    ASSERT_TRUE(ArchivioBrani::SalvaReader({{"Titolo", "Testo\ncon un a capo", ""}}).ok());
    // Saved second so that it would overwrite the reader's passage if both kinds shared a file.
    ASSERT_TRUE(ArchivioBrani::SalvaComprensione({BranoConDomande("Altro", 5)}).ok());
    auto letti = ArchivioBrani::CaricaReader();
    ASSERT_TRUE(letti.ok());
    ASSERT_EQ(letti.value().size(), 1u);
    EXPECT_EQ(letti.value()[0].testo, "Testo\ncon un a capo");
    EXPECT_EQ(ArchivioBrani::CaricaComprensione().value().size(), 1u);
}

TEST_F(ArchivioBraniTest, AFolderThatCannotBeWrittenOrReadIsAnError) {
    // A plain file where the folder should be: nothing can be saved under it.
    { std::ofstream(dir_ / "brani") << "non una cartella"; }
    EXPECT_FALSE(ArchivioBrani::SalvaComprensione({BranoConDomande("x", 5)}).ok());
    // A folder where the file should be: it cannot be read.
    std::filesystem::remove(dir_ / "brani");
    // This also creates the folder brani, which is why the plain file of that name had to go
    // first. A path that exists but cannot be read is an error, unlike a missing one, which loads
    // as empty.
    std::filesystem::create_directories(ArchivioBrani::FileComprensione());
    EXPECT_FALSE(ArchivioBrani::CaricaComprensione().ok());
}

} // namespace
} // namespace nubio
