// The shop grid's content on disk: the 25 shop fronts, the two highlights, the billboard and the location
// button as pictures, and the three clips the scene loads.
#include "engine/resources/resource_manager.h"
#include "subjects/orientamento/gestore_orientamento.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace nubio {
namespace {

const std::filesystem::path kRadice = NUBIO_ASSETS_ROOT;

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string, not an error, so callers must notice that themselves.
std::string Contenuto(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

TEST(ContenutiOrientamento, TwentyFiveDifferentShopFrontsAndTheOtherPictures) {
    const std::filesystem::path cartella = kRadice / "images/DisciplineScolastiche/Geografia/Orientamento";
    // Holds whole file contents, so two byte-identical pictures collapse into one entry and the
    // size falls below 25.
    std::set<std::string> diversi;
    for (int n = 0; n < 25; ++n) {
        const std::filesystem::path p = cartella / "Negozi" / (std::to_string(n) + ".png");
        // Has to stop the test before the read: on the empty content of an absent file, substr(1,
        // 3) would throw.
        ASSERT_TRUE(std::filesystem::exists(p)) << p;
        const std::string b = Contenuto(p);
        // A PNG file starts with one non-text byte, and the three letters follow at positions 1 to
        // 3.
        EXPECT_EQ(b.substr(1, 3), "PNG") << p;
        diversi.insert(b);
    }
    EXPECT_EQ(diversi.size(), 25u) << "no two shops share a picture";
    for (const char* nome :
         {"IlluminazioneCella", "IlluminazioneCorretto", "Cartellone", "ButtonLocation", "Anteprima"})
        EXPECT_TRUE(std::filesystem::exists(cartella / (std::string(nome) + ".png"))) << nome;
    EXPECT_FALSE(std::filesystem::exists(cartella / "Negozi" / "25.png")) << "exactly 25 shops";
}

TEST(ContenutiOrientamento, TheClipsAreThere) {
    for (const char* nome : {"ApparizioneButtonLocation", "LoopButtonLocation", "ApparizioneCartellone"}) {
        const std::string testo = Contenuto(kRadice / "clips/Orientamento" / (std::string(nome) + ".json"));
        // An absent clip fails here too, as its text is empty. The match is literal, with one
        // space after the colon, so reformatted JSON would fail.
        EXPECT_NE(testo.find(std::string("\"name\": \"") + nome + "\""), std::string::npos) << nome;
    }
}

} // namespace
} // namespace nubio
