#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace nubio::territori {

// The three kinds of territory, by class: "I" the Italian regions, "II" the European nations, "III" (and any
// other text) the continents. Each list is also the names of its map's territories and of its popup panel's
// items, in this order; no name of a list lies inside another name of the same list.
const std::vector<std::string>& Italia();
const std::vector<std::string>& NazioniEuropee();
const std::vector<std::string>& Continenti();
// The list of a class ("I", "II", anything else).
const std::vector<std::string>& ListaDellaClasse(std::string_view classe);
// The class of a hand-over index: "0" "I", "1" "II", "2" "III".
inline constexpr const char* kClassi[3] = {"I", "II", "III"};
// How many wrong territories one hint puts out of play: 5, 10, else 2.
int DisabilitatiDalSuggerimento(std::string_view classe);
// The title of a class index on the screen's field and the popup's header.
std::string TitoloClasse(int indice);
// The word that stands for every territory of the class.
inline constexpr std::string_view kTutte = "Tutte";

// The territories a hand-over's "territori" asks: split at every ",", each piece as it is (its blanks are
// dropped only when it is drawn); a first piece "Tutte" gives a copy of the class's whole list.
std::vector<std::string> TerritoriDaChiedere(std::string_view testo, std::string_view classe);
// A piece without the blanks around it.
std::string SenzaSpazi(std::string_view pezzo);
// The hint's draw: from the class's list without the asked territory, `quanti` distinct names, each index
// taken from `estrai(n)` (uniform in 0..n-1) among the n candidates left.
template <class Estrai>
std::vector<std::string> EstraiDisabilitati(const std::vector<std::string>& lista, std::string_view chiesto,
                                            int quanti, Estrai&& estrai) {
    std::vector<std::string> candidati;
    for (const std::string& n : lista)
        if (n != chiesto)
            candidati.push_back(n);
    std::vector<std::string> presi;
    for (int k = 0; k < quanti && !candidati.empty(); ++k) {
        const std::size_t i = static_cast<std::size_t>(estrai(candidati.size()));
        presi.push_back(candidati[i < candidati.size() ? i : candidati.size() - 1]);
        candidati.erase(candidati.begin() +
                        static_cast<std::ptrdiff_t>(i < candidati.size() ? i : candidati.size() - 1));
    }
    return presi;
}

// ---- the territory field ----
// What the territory field shows of a label: the label itself while it has at most `massimo` characters
// (two lines of the field), else its first names and how many more ("Albania, Armenia e altri 36").
std::string EtichettaBreve(const std::string& etichetta, std::size_t massimo = 40);

// ---- the pin's tip ----
// Which territory the tip records: it keeps the territories it touches in the order their touches began,
// records the latest still touched, and an end removes only its own territory (crossing a border starts the
// new touch before the old one ends, and the record follows).
class RegistroPunta {
  public:
    void Inizio(const std::string& nome);
    void Fine(const std::string& nome);
    void Svuota() { toccati_.clear(); }
    // The territory recorded now ("" when none).
    std::string Attuale() const { return toccati_.empty() ? std::string() : toccati_.back(); }
    const std::vector<std::string>& Toccati() const { return toccati_; }

  private:
    std::vector<std::string> toccati_;
};

} // namespace nubio::territori
