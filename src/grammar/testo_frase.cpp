/*
 * Cuts sentences into words and replaces text in them, working on code points throughout. Two
 * cutters split at single spaces: one drops some punctuation and returns owned strings, the other
 * returns views into the caller's sentence, which must outlive them. Two replacers scan the source
 * left to right and build a separate result, one of them accepting a match only between word
 * boundaries.
 */
#include "grammar/testo_frase.h"

#include "shell/platform/unicode.h"

namespace nubio::testo_frase {

namespace {

// A word boundary sits at i when exactly one of the characters either side of it is a word character.
bool Confine(std::u32string_view testo, std::size_t i) {
    // The index tests guard both reads, so i may be 0 or testo.size().
    const bool prima = i > 0 && is_word_char(testo[i - 1]);
    const bool dopo = i < testo.size() && is_word_char(testo[i]);
    return prima != dopo;
}

} // namespace

std::vector<std::u32string> ParoleCandidate(std::u32string_view frase) {
    // Starting with one empty word keeps back() valid, and makes an empty sentence give one empty
    // word.
    std::vector<std::u32string> parole(1);
    for (char32_t c : frase) {
        if (c == U',' || c == U'!' || c == U'?' || c == U':') {
            continue;
        }
        if (c == U' ') {
            parole.emplace_back();
        } else {
            parole.back() += c;
        }
    }
    return parole;
}

std::vector<std::u32string_view> Parole(std::u32string_view frase) {
    std::vector<std::u32string_view> parole;
    std::size_t inizio = 0;
    for (std::size_t at; (at = frase.find(U' ', inizio)) != std::u32string_view::npos; inizio = at + 1) {
        parole.push_back(frase.substr(inizio, at - inizio));
    }
    parole.push_back(frase.substr(inizio));
    return parole;
}

std::u32string UnisciApostrofi(std::u32string_view frase) {
    return SostituisciTutto(frase, U"\u2019 ", U"\u2019");
}

std::u32string SostituisciParolaIntera(std::u32string_view testo, std::u32string_view parola,
                                       std::u32string_view nuova, std::vector<std::size_t>* inizi) {
    if (parola.empty()) {
        return std::u32string(testo);
    }
    std::u32string out;
    out.reserve(testo.size() + nuova.size());
    std::size_t copiato = 0;
    std::size_t da = 0;
    for (std::size_t at; (at = testo.find(parola, da)) != std::u32string_view::npos;) {
        // For "la" in "alla la", the match at 2 has letters on both sides of its start and is
        // refused; the match at 5 passes at 5 and 7.
        if (Confine(testo, at) && Confine(testo, at + parola.size())) {
            out.append(testo.substr(copiato, at - copiato));
            out.append(nuova);
            if (inizi != nullptr) {
                inizi->push_back(at);
            }
            copiato = da = at + parola.size();
        } else {
            // Only the search moves on; copiato stays, so the refused text is copied along with
            // the next stretch.
            da = at + 1;
        }
    }
    out.append(testo.substr(copiato));
    return out;
}

std::u32string SostituisciTutto(std::u32string_view testo, std::u32string_view da, std::u32string_view a) {
    if (da.empty()) {
        return std::u32string(testo);
    }
    std::u32string out;
    out.reserve(testo.size());
    std::size_t copiato = 0;
    // The search runs on testo and never on out, so replacement text that contains da is not
    // replaced again.
    for (std::size_t at; (at = testo.find(da, copiato)) != std::u32string_view::npos;
         copiato = at + da.size()) {
        out.append(testo.substr(copiato, at - copiato));
        out.append(a);
    }
    out.append(testo.substr(copiato));
    return out;
}

} // namespace nubio::testo_frase
