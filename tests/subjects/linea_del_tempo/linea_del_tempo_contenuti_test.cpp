// The timeline's content on disk: every event of the shipped table has its picture and a year the game can
// order, and the table's epochs are the epochs the screen offers.
#include "shell/content/eventi_la_linea_del_tempo.h"
#include "shell/content/table_assets.h"
#include "subjects/linea_del_tempo/regole_linea_del_tempo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace nubio {
namespace {

TEST(ContenutiLineaDelTempo, EveryEventHasItsPictureAnOrderedYearAndAKnownEpoch) {
    auto t = TableAssets::Read("LineaDelTempo");
    ASSERT_TRUE(t.ok()) << t.error;
    EventiLaLineaDelTempo tabella;
    tabella.Load(t.text);
    ASSERT_EQ(tabella.GetRowList().size(), 81u);
    const std::filesystem::path cartella =
        std::filesystem::path(NUBIO_ASSETS_ROOT) / "images/DisciplineScolastiche/Storia/LaLineaDelTempo";
    for (const auto& e : tabella.GetRowList()) {
        SCOPED_TRACE(e.id);
        EXPECT_TRUE(std::filesystem::exists(cartella / "Immagini" / (e.id + ".png")));
        EXPECT_TRUE(linea_del_tempo::ParseData(e.anno)) << e.anno;
        EXPECT_NE(std::find(linea_del_tempo::kEpoche.begin(), linea_del_tempo::kEpoche.end(), e.epoca),
                  linea_del_tempo::kEpoche.end())
            << e.epoca;
    }
    for (const char* nome : {"Carta", "Dorso", "Mazzo", "Casella", "SegnoErrore", "SegnoSuggerimento", "Data",
                             "Linea", "Sfondo"})
        EXPECT_TRUE(std::filesystem::exists(cartella / (std::string(nome) + ".png"))) << nome;
}

} // namespace
} // namespace nubio
