// The content of lines and colours on disk: a picture for each of the ten kinds, all different, the card,
// square and padlock pictures, and the eight clips, none of which switches a press area (the exercise does
// that itself once the cards are in view).
#include "engine/animation_clip.h"
#include "subjects/esprimersi/gestore_esprimersi_e_comunicare.h"
#include "subjects/esprimersi/regole_esprimersi.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace nubio {
namespace {

const std::filesystem::path kRadice = NUBIO_ASSETS_ROOT;
const std::filesystem::path kCartella = kRadice / "images/DisciplineScolastiche/Arte/EsprimersiEComunicare";

std::string Contenuto(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

TEST(ContenutiEsprimersi, TenDifferentKindsAndTheSceneParts) {
    std::set<std::string> diversi;
    for (const auto& coppia : esprimersi::TipoLinee())
        for (std::string_view t : coppia) {
            // The picture's path is the kind's text under the folder the exercise loads from.
            const std::string risorsa = esprimersi::ImmagineTipo(t);
            ASSERT_EQ(risorsa.rfind("Immagini/DisciplineScolastiche/Arte/EsprimersiEComunicare/", 0), 0u);
            const std::filesystem::path p = kCartella / "Linea" / (std::string(t) + ".png");
            ASSERT_TRUE(std::filesystem::exists(p)) << p;
            const std::string b = Contenuto(p);
            EXPECT_EQ(b.substr(1, 3), "PNG") << p;
            diversi.insert(b);
        }
    EXPECT_EQ(diversi.size(), 10u) << "no two kinds share a picture";
    for (const char* nome : {"Bottone", "Quadrato", "Catenaccio", "Arco", "Barra", "Anteprima"})
        EXPECT_TRUE(std::filesystem::exists(kCartella / (std::string(nome) + ".png"))) << nome;
}

TEST(ContenutiEsprimersi, TheEightClipsReadAndNoneSwitchesAPressArea) {
    using G = GestoreEsprimersiEComunicare;
    for (std::string_view nome :
         {G::kClipApparizioneButton, G::kClipLoopButton, G::kClipClickButton, G::kClipApparizioneQuadrato,
          G::kClipClickQuadrato, G::kClipPrompt, G::kClipCorretta, G::kClipErrata}) {
        SCOPED_TRACE(std::string(nome));
        auto clip = load_clip_asset("EsprimersiEComunicare/" + std::string(nome));
        ASSERT_TRUE(clip) << clip.error();
        EXPECT_EQ(clip.value()->name, nome);
        EXPECT_GT(clip.value()->length, 0);
        for (const Track& t : clip.value()->tracks)
            EXPECT_NE(t.property, TrackProperty::ColliderEnabled);
    }
}

} // namespace
} // namespace nubio
