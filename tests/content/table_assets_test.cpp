/*
 * Checks the fixed list of table names and the reading of a table's text from a given directory.
 * Read takes a bare name from the list, adds ".txt" and returns the file's bytes unchanged, or an
 * error with an empty text. The file tests build their own folder under the test temp directory
 * and remove it at the end.
 */
#include "shell/content/table_assets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace nubio {
namespace {

namespace fs = std::filesystem;

TEST(TableAssets, NamesTheTwentyOneTablesOnceEach) {
    const std::set<std::string_view> names(TableAssets::kNames.begin(), TableAssets::kNames.end());
    EXPECT_EQ(names.size(), 21u);
    EXPECT_EQ(TableAssets::kNames[2], "Tabella");
    EXPECT_EQ(TableAssets::kNames[3], "Sillabe");
    EXPECT_EQ(TableAssets::kNames[20], "LineaDelTempo");
}

TEST(TableAssets, ReadsAKnownTableByteForByte) {
    const fs::path dir = fs::path(::testing::TempDir()) / "nubio_table_assets";
    fs::create_directories(dir);
    const std::string bytes = "\xEF\xBB\xBFprima|riga\r\n\"con\nritorno\"\r\n";
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // Read opens the file. Binary mode keeps the line ends as written.
    std::ofstream(dir / "Frasi.txt", std::ios::binary) << bytes;
    const TableAssets::Text t = TableAssets::Read("Frasi", dir);
    ASSERT_TRUE(t.ok()) << t.error;
    EXPECT_EQ(t.text, bytes);
    fs::remove_all(dir);
}

TEST(TableAssets, RefusesNamesOutsideTheListAndReportsMissingFiles) {
    const fs::path dir = fs::path(::testing::TempDir()) / "nubio_table_assets_missing";
    fs::create_directories(dir);
    for (const char* bad : {"../Frasi", "Frasi.txt", "/etc/passwd", "", "frasi"}) {
        const TableAssets::Text t = TableAssets::Read(bad, dir);
        EXPECT_FALSE(t.ok()) << bad;
        EXPECT_TRUE(t.text.empty());
    }
    const TableAssets::Text missing = TableAssets::Read("Tabella", dir);
    EXPECT_FALSE(missing.ok());
    EXPECT_NE(missing.error.find("Tabella.txt"), std::string::npos);
    fs::remove_all(dir);
}

} // namespace
} // namespace nubio
