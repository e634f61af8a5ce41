#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace nubio {

// The 21 shipped content tables: their asset names and reading one from the assets folder.
class TableAssets {
  public:
    // Asset names (file name without ".txt") in the order the main screen loads its holders.
    static constexpr std::array<std::string_view, 21> kNames = {
        "QuesitiSchedeDidattichePrimaria",
        "QuesitiSchedeDidatticheSecondaria",
        "Tabella",
        "Sillabe",
        "Frasi",
        "BraniComprensione",
        "BraniCantastorieIElementare",
        "BraniCantastorieIIElementare",
        "BraniCantastorieIIIElementare",
        "BraniCantastorieIVElementare",
        "BraniCantastorieVElementare",
        "BraniEpicaIMedia",
        "BraniEpicaIIMedia",
        "BraniEpicaIIIMedia",
        "BraniLetteraturaI",
        "BraniLetteraturaII",
        "BraniLetteraturaIII",
        "BraniReader",
        "FrasiAnalisiGrammaticaleLogica",
        "FrasiAnalisiDelPeriodo",
        "LineaDelTempo",
    };

    // The text of one table, or why it could not be read (ok() false, text empty).
    struct Text {
        std::string text;
        std::string error;
        bool ok() const { return error.empty(); }
    };

    // The folder of the shipped tables (assets/tables of the source tree).
    static std::filesystem::path DefaultFolder();

    // True when name is one of kNames.
    static bool IsKnown(std::string_view name);

    // The path of a known table inside folder.
    static std::filesystem::path PathOf(std::string_view name,
                                        const std::filesystem::path& folder = DefaultFolder());

    // Reads a table by its asset name; a name that is not one of the 21 is refused (no path is built from
    // it).
    static Text Read(std::string_view name, const std::filesystem::path& folder = DefaultFolder());
};

} // namespace nubio
