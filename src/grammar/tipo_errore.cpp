/*
 * Maps the two dropdown choices, content and type within that content, to an error type and its
 * option text, and checks the typed replacement letters. One constant table serves every lookup by
 * linear scan, so the options shown and the type they resolve to cannot drift apart.
 */
#include "grammar/tipo_errore.h"

#include "engine/utf8.h"
#include "shell/platform/unicode.h"

#include <algorithm>
#include <array>

namespace nubio {

namespace {

struct Voce {
    int contenuto;
    int tipo;
    TipoErrore errore;
    std::string_view testo;
};

// Rows of one content must stay in ascending tipo order without gaps: OpzioniTipo lists them in
// table order, and TipoDa expects the position in that list.
constexpr std::array<Voce, 13> kTipi = {{
    {0, 0, TipoErrore::Omissione, "Omissione"},
    {0, 1, TipoErrore::Sostituzione, "Sostituzione"},
    {0, 2, TipoErrore::Trasposizione, "Trasposizione"},
    {0, 3, TipoErrore::Aggiunta, "Aggiunta"},
    {0, 4, TipoErrore::Inversione, "Inversione"},
    {0, 5, TipoErrore::Digrammi, "Digrammi"},
    {0, 6, TipoErrore::Trigrammi, "Trigrammi"},
    {1, 0, TipoErrore::ScambioGrafemaOmofono, "Scambio grafema omofono"},
    {1, 1, TipoErrore::Apostrofo, "Apostrofo"},
    {1, 2, TipoErrore::HInEccesso, "H in eccesso"},
    {1, 3, TipoErrore::HMancanti, "H mancanti"},
    {2, 0, TipoErrore::Accento, "Accento"},
    {2, 1, TipoErrore::Doppie, "Doppie"},
}};

constexpr std::string_view kUnaSolaParola =
    "Le lettere che sostituiscono devono formare una sola parola, senza spazi.";

} // namespace

// The pair (1, 2) gives HInEccesso, while (2, 2) matches no row and gives none.
std::optional<TipoErrore> TipoDa(int contenuto, int tipoErrore) {
    for (const Voce& v : kTipi) {
        if (v.contenuto == contenuto && v.tipo == tipoErrore) {
            return v.errore;
        }
    }
    return std::nullopt;
}

std::string_view TestoTipo(TipoErrore tipo) {
    for (const Voce& v : kTipi) {
        if (v.errore == tipo) {
            return v.testo;
        }
    }
    return {};
}

std::vector<std::string_view> OpzioniTipo(int contenuto) {
    std::vector<std::string_view> opzioni;
    for (const Voce& v : kTipi) {
        if (v.contenuto == contenuto) {
            opzioni.push_back(v.testo);
        }
    }
    return opzioni;
}

std::optional<std::string_view> VerificaImpostazioni(const ImpostazioniErrori& impostazioni) {
    // Decoding first lets the space test see whole characters instead of UTF-8 bytes. An empty
    // text has no space and passes.
    const std::u32string a = utf8_decode(impostazioni.lettereA);
    if (std::any_of(a.begin(), a.end(), is_space_char)) {
        return kUnaSolaParola;
    }
    return std::nullopt;
}

} // namespace nubio
