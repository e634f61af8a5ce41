#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nubio {

// The 13 kinds of orthographic error the sentence corrector can put into a sentence.
enum class TipoErrore {
    Omissione,
    Sostituzione,
    Trasposizione,
    Aggiunta,
    Inversione,
    Digrammi,
    Trigrammi,
    ScambioGrafemaOmofono,
    Apostrofo,
    HInEccesso,
    HMancanti,
    Accento,
    Doppie,
};

// What the set-up panel has chosen, read afresh at every list build.
struct ImpostazioniErrori {
    // The content dropdown: 0, 1 or 2.
    int contenuto = 0;
    // The error-type dropdown, counted within the content's options.
    int tipoErrore = 0;
    // The errors-per-sentence dropdown: value v means v + 1 errors in every sentence.
    int numeroDiErrori = 0;
    // The substitution's letter pair: the letters to replace and the replacing letters, as typed.
    std::string lettereDa;
    std::string lettereA;
    // The double-letter choice: one letter, or "Qualsiasi" (any doubled letter).
    std::string letteraDoppia = std::string(kQualsiasi);

    // The double-letter choice that stands for any letter.
    static constexpr std::string_view kQualsiasi = "Qualsiasi";

    // The number of errors each sentence must carry (at least 1).
    int ErroriPerFrase() const { return numeroDiErrori < 0 ? 1 : numeroDiErrori + 1; }
};

// The error type of a content and type choice, or none for a pair the dropdowns do not offer.
std::optional<TipoErrore> TipoDa(int contenuto, int tipoErrore);

// The option text of the error type ("Omissione", ..., "Doppie").
std::string_view TestoTipo(TipoErrore tipo);

// The error-type options of a content, in dropdown order; empty for an unknown content.
std::vector<std::string_view> OpzioniTipo(int contenuto);

// Why the choices cannot be used, as a toast text, or none when they can. A replacing text must be a single
// word: a space in it would add words to the wrong sentence, which then no longer lines up with the right
// one.
std::optional<std::string_view> VerificaImpostazioni(const ImpostazioniErrori& impostazioni);

} // namespace nubio
