#pragma once

#include "grammar/estrazione.h"
#include "grammar/tipo_errore.h"

#include <string>
#include <vector>

namespace nubio {

// The rules of one error type: which words can take the error and how a word is changed. Built from the
// set-up choices of one list build; words are code points (see shell/platform/unicode.h).
class RegoleErrori {
  public:
    // The rules of tipo with the letter pair and the double-letter choice of impostazioni.
    RegoleErrori(TipoErrore tipo, const ImpostazioniErrori& impostazioni);

    // The error type.
    TipoErrore Tipo() const { return tipo_; }

    // True when the generator may put the error into parola. For the digraph, trigraph and homophone types
    // voce receives the first entry of the type's list that the word contains (empty for the other types).
    bool Candidata(const std::u32string& parola, std::u32string* voce = nullptr) const;

    // True when the eligibility test counts parola: as Candidata, except that with a letter chosen for the
    // double-letter type the doubled letter must follow the word's first character.
    bool ContaPerFiltro(const std::u32string& parola) const;

    // The changed form of a candidate (voce as Candidata gave it). The word comes back unchanged when the
    // rule finds nothing to change or runs out of attempts.
    std::u32string Cambia(const std::u32string& parola, const std::u32string& voce,
                          const Estrazione& estrai) const;

    // True when no position of indici holds a letter other than lettera (ignoring case), so a transposition
    // from that letter has no partner; an empty indici gives true.
    static bool CheckParolaCandidata(const std::u32string& parola, char32_t lettera,
                                     const std::vector<int>& indici);

    // How many times a transposition or an inversion starts again before it gives the word up.
    static constexpr int kMaxTentativi = 1000;

  private:
    std::u32string Omissione(std::u32string p, const Estrazione& estrai) const;
    std::u32string Sostituzione(std::u32string p, const Estrazione& estrai) const;
    std::u32string Trasposizione(std::u32string p, const Estrazione& estrai) const;
    std::u32string Aggiunta(std::u32string p, const Estrazione& estrai) const;
    std::u32string Inversione(std::u32string p, const Estrazione& estrai) const;
    std::u32string HInEccesso(const std::u32string& p) const;
    std::u32string HMancanti(std::u32string p) const;
    std::u32string Doppie(const std::u32string& p) const;

    TipoErrore tipo_;
    // Both letter-pair fields filled: the substitution replaces lettereDa_ with lettereA_.
    bool coppia_ = false;
    std::u32string lettereDa_;
    std::u32string lettereA_;
    // The chosen double letter, empty for "Qualsiasi".
    std::u32string letteraDoppia_;
};

} // namespace nubio
