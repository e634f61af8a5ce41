/*
 * Turns the timeline's inputs into decisions without keeping state: whatever a function needs
 * comes in as an argument, and only PremiEvento and Giudica change what they are given. Selected
 * ids are joined for the hand-over and split again, and year texts are ordered through ParseData.
 * During play a release point becomes a slot index in CasellaDiRilascio, and Giudica takes such an
 * index and updates the slot states. CasellaSuggerimento reads those states but only names a slot;
 * marking it as excluded is left to the caller.
 */
#include "subjects/linea_del_tempo/regole_linea_del_tempo.h"

#include "engine/utf8.h"
#include "shell/esercizio/estrazioni.h"
#include "shell/platform/text.h"

#include <algorithm>
#include <charconv>
#include <numeric>

namespace nubio::linea_del_tempo {

std::vector<std::string> EpocheDiClasse(int classe) {
    // Takes a prefix of kEpoche, so the table's order matters. Negative classes count as 0 and
    // classes above 2 as 2.
    const std::size_t n = classe <= 0 ? 3 : classe == 1 ? 4 : 5;
    return {kEpoche.begin(), kEpoche.begin() + static_cast<std::ptrdiff_t>(n)};
}

std::string TitoloSelezionati(std::size_t n) {
    return "Seleziona 4 eventi (" + std::to_string(n) + "/4)";
}

bool PremiEvento(std::vector<std::string>& selezionati, const std::string& id, bool marcato) {
    if (!marcato && selezionati.size() < static_cast<std::size_t>(kEventi)) {
        selezionati.push_back(id);
        return true;
    }
    if (marcato) {
        auto it = std::find(selezionati.begin(), selezionati.end(), id);
        if (it != selezionati.end())
            selezionati.erase(it);
        return false;
    }
    return false;
}

std::string UnisciEventi(const std::vector<std::string>& ids) {
    std::string s;
    // An id must not contain a comma, or DividiEventi would cut it in two.
    for (std::size_t i = 0; i < ids.size(); ++i)
        s += (i ? "," : "") + ids[i];
    return s;
}

std::vector<std::string> DividiEventi(std::string_view testo) {
    const std::vector<std::string_view> ids = split(testo, ",");
    // The pieces are views, copied here into strings that own their text.
    return {ids.begin(), ids.end()};
}

std::optional<long long> ParseData(std::string_view anno) {
    // Looked up in the whole text, because the cut at the first space below drops the era: "12.000
    // a.C." leaves "12000" and becomes -12000.
    const bool avanti = anno.find("a.C.") != std::string_view::npos;
    std::string cifre;
    for (char c : anno.substr(0, anno.find(' ')))
        if (c != '.')
            cifre += c;
    long long n = 0;
    const char* fine = cifre.data() + cifre.size();
    auto [p, ec] = std::from_chars(cifre.data(), fine, n);
    // from_chars stops at the first character it cannot read, so the end check rejects "15x"
    // instead of giving 15. A number too large for long long also gives none.
    if (cifre.empty() || ec != std::errc() || p != fine)
        return std::nullopt;
    return avanti ? -n : n;
}

std::vector<std::string> OrdinaAnni(std::vector<std::string> anni) {
    std::stable_sort(anni.begin(), anni.end(), [](const std::string& a, const std::string& b) {
        // Keys compare as numbers, not as text: "1.492", "753 a.C.", "476" become "753 a.C.",
        // "476", "1.492".
        return ParseData(a).value_or(0) < ParseData(b).value_or(0);
    });
    return anni;
}

std::string_view Tag(Stato stato) {
    switch (stato) {
    case Stato::Esclusa:
        return "Respawn";
    case Stato::Presa:
        return "Finish";
    case Stato::Libera:
        break;
    }
    return "Untagged";
}

std::optional<int> CasellaDiRilascio(const std::vector<Casella>& caselle, Vec2 punto) {
    std::optional<int> vicina;
    float minima = 0;
    for (std::size_t i = 0; i < caselle.size(); ++i) {
        const float d = (caselle[i].posizione - punto).length();
        // The first slot is taken whatever its distance; without that test no slot could beat the
        // starting minimum of 0.
        if (!vicina || d < minima) {
            vicina = static_cast<int>(i);
            minima = d;
        }
    }
    if (!vicina)
        return std::nullopt;
    const Casella& c = caselle[static_cast<std::size_t>(*vicina)];
    // Checked only on the nearest slot, so a taken one never passes the card on to a neighbour.
    // With slots at x -2.1 and 2.1, a release level with them at -1.3 is 0.8 away and lands; at 0
    // it is 2.1 away and does not.
    if (!c.mostrata || minima >= 1 || c.stato != Stato::Libera)
        return std::nullopt;
    return vicina;
}

EsitoVerifica Giudica(std::vector<Casella>& caselle, int scelta, const std::string& anno) {
    EsitoVerifica e;
    // Runs before the index check, so the hint's exclusion ends even when the drop names no valid
    // slot. One slot at most is freed per call.
    for (std::size_t i = 0; i < caselle.size(); ++i)
        if (caselle[i].stato == Stato::Esclusa) {
            caselle[i].stato = Stato::Libera;
            e.liberata = static_cast<int>(i);
            break;
        }
    if (scelta < 0 || static_cast<std::size_t>(scelta) >= caselle.size())
        return e;
    if (caselle[static_cast<std::size_t>(scelta)].anno == anno) {
        e.giusto = true;
        e.presa = scelta;
    } else {
        // With slots "476", "800", "1492", "1789", the card "1492" dropped on slot 0 gives giusto
        // false and presa 2. Skipping taken slots lets two cards of the same year end on different
        // slots.
        for (std::size_t i = 0; i < caselle.size(); ++i)
            if (caselle[i].anno == anno && caselle[i].stato != Stato::Presa) {
                e.presa = static_cast<int>(i);
                break;
            }
    }
    if (e.presa)
        caselle[static_cast<std::size_t>(*e.presa)].stato = Stato::Presa;
    return e;
}

std::optional<int> CasellaSuggerimento(const std::vector<Casella>& caselle, const std::string& anno,
                                       RandomGenerator& rng) {
    std::vector<int> tutte(caselle.size());
    std::iota(tutte.begin(), tutte.end(), 0);
    for (int i : estrazioni::Pesca(tutte, static_cast<int>(tutte.size()), rng)) {
        const Casella& c = caselle[static_cast<std::size_t>(i)];
        // Leaving out the card's own year keeps the hint from excluding a right answer.
        if (c.stato == Stato::Libera && c.anno != anno)
            return i;
    }
    return std::nullopt;
}

bool SuggerimentoOfferto(bool prompt, int quantita, bool usato) {
    return prompt && quantita >= 2 && !usato;
}

std::vector<std::string> ACapo(std::string_view testo, std::size_t larghezza) {
    std::vector<std::string> righe;
    std::u32string riga;
    std::u32string parola;
    // Moves the finished word into the line, first closing the line if the word and its space do
    // not fit. At width 10, "La caduta di Roma" gives "La caduta" (9), since adding "di" would
    // make 12, then "di Roma". Empty words are skipped, so repeated spaces collapse.
    auto chiudiParola = [&] {
        if (parola.empty())
            return;
        if (!riga.empty() && riga.size() + 1 + parola.size() > larghezza) {
            righe.push_back(utf8_encode(riga));
            riga.clear();
        }
        if (!riga.empty())
            riga += U' ';
        riga += parola;
        parola.clear();
    };
    for (char32_t c : utf8_decode(testo)) {
        if (c == U' ' || c == U'\n')
            chiudiParola();
        else
            parola += c;
    }
    // The last word has no space after it to close it. An empty text leaves no line at all.
    chiudiParola();
    if (!riga.empty())
        righe.push_back(utf8_encode(riga));
    return righe;
}

} // namespace nubio::linea_del_tempo
