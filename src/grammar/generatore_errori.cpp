/*
 * Turns right sentences into wrong ones by drawing candidate words and changing them with the
 * rules of the chosen error type. FiltraFrase only counts suitable words; GeneraFrase does the
 * work for one sentence, and ApplicaFiltri repeats it over a list and drops the sentences that
 * fail. The counting rule and the candidate rule are separate calls, so a sentence accepted by
 * FiltraFrase can still yield nothing. The methods are const, yet GeneraFrase draws from the
 * shared estrai_, so with seeded draws the order of calls affects the results.
 */
#include "grammar/generatore_errori.h"

#include "engine/utf8.h"
#include "grammar/regole_errori.h"
#include "grammar/testo_frase.h"
#include "shell/platform/unicode.h"

#include <algorithm>
#include <optional>
#include <set>

namespace nubio {

namespace {

// The sentence the errors go into: an elided word and the next are joined first ("Un’ aquila" is shown and
// read "Un’aquila"), for every type.
std::u32string FraseDiLavoro(std::string_view frase) {
    return testo_frase::UnisciApostrofi(utf8_decode(frase));
}

// The word index of a character position: the spaces before it.
int Posizione(std::u32string_view testo, std::size_t at) {
    return static_cast<int>(std::count(testo.begin(), testo.begin() + static_cast<std::ptrdiff_t>(at), U' '));
}

} // namespace

// The lexicon is kept as a plain pointer and not owned, so it must outlive the generator; null
// switches the real-word check off.
GeneratoreErrori::GeneratoreErrori(Estrazione estrai, const LessicoForme* lessico)
    : estrai_(std::move(estrai)), lessico_(lessico) {}

bool GeneratoreErrori::ParoleVereVolute(TipoErrore tipo) {
    return tipo == TipoErrore::HInEccesso || tipo == TipoErrore::HMancanti || tipo == TipoErrore::Accento ||
           tipo == TipoErrore::Doppie;
}

bool GeneratoreErrori::ParolaVera(TipoErrore tipo, const std::u32string& parola,
                                  const std::u32string& nuova) const {
    // Lowercase forms are compared so that a change of capitals alone is not taken for another
    // word.
    return lessico_ != nullptr && !ParoleVereVolute(tipo) && lower_text(nuova) != lower_text(parola) &&
           lessico_->Contiene(nuova);
}

bool GeneratoreErrori::FiltraFrase(std::string_view frase, const ImpostazioniErrori& impostazioni) const {
    return static_cast<int>(ParoleContate(frase, impostazioni).size()) >= impostazioni.ErroriPerFrase();
}

std::vector<std::string> GeneratoreErrori::ParoleContate(std::string_view frase,
                                                         const ImpostazioniErrori& impostazioni) const {
    std::vector<std::string> contate;
    const std::optional<TipoErrore> tipo = TipoDa(impostazioni.contenuto, impostazioni.tipoErrore);
    if (!tipo || VerificaImpostazioni(impostazioni)) {
        return contate;
    }
    const RegoleErrori regole(*tipo, impostazioni);
    for (const std::u32string& parola : testo_frase::ParoleCandidate(FraseDiLavoro(frase))) {
        if (regole.ContaPerFiltro(parola)) {
            contate.push_back(utf8_encode(parola));
        }
    }
    return contate;
}

std::optional<FraseGenerata> GeneratoreErrori::GeneraFrase(std::string_view frase,
                                                           const ImpostazioniErrori& impostazioni) const {
    const std::optional<TipoErrore> tipo = TipoDa(impostazioni.contenuto, impostazioni.tipoErrore);
    if (!tipo || VerificaImpostazioni(impostazioni)) {
        return std::nullopt;
    }
    const RegoleErrori regole(*tipo, impostazioni);
    const std::u32string giusta = FraseDiLavoro(frase);

    // What Candidata stores in voce is kept beside the word, because Cambia takes it again later.
    struct Candidata {
        std::u32string parola;
        std::u32string voce;
    };
    std::vector<Candidata> candidate;
    for (std::u32string& parola : testo_frase::ParoleCandidate(giusta)) {
        std::u32string voce;
        if (regole.Candidata(parola, &voce)) {
            candidate.push_back({std::move(parola), std::move(voce)});
        }
    }

    const int servono = impostazioni.ErroriPerFrase();
    std::u32string sbagliata = giusta;
    std::set<int> cambiate;
    int errori = 0;
    // Each round removes one candidate, so the loop ends even when no change is accepted.
    while (errori < servono && !candidate.empty()) {
        const int k = estrai_(0, static_cast<int>(candidate.size()));
        if (k < 0 || k >= static_cast<int>(candidate.size())) {
            return std::nullopt; // a draw outside its range: nothing sound can be built from it
        }
        const Candidata scelta = std::move(candidate[static_cast<std::size_t>(k)]);
        candidate.erase(candidate.begin() + k);
        std::u32string nuova = regole.Cambia(scelta.parola, scelta.voce, estrai_);
        // Counting from 1 includes the change just made: with a limit of 8, at most seven more
        // follow. If the last is still a real word, the test below drops the candidate.
        for (int t = 1; t < kTentativiParolaVera && ParolaVera(*tipo, scelta.parola, nuova); ++t) {
            nuova = regole.Cambia(scelta.parola, scelta.voce, estrai_);
        }
        if (nuova == scelta.parola || nuova.empty() || nuova.find(U' ') != std::u32string::npos ||
            ParolaVera(*tipo, scelta.parola, nuova)) {
            continue; // nothing to change here, a change that would break the word count, or a real word
        }
        std::vector<std::size_t> inizi;
        std::u32string dopo = testo_frase::SostituisciParolaIntera(sbagliata, scelta.parola, nuova, &inizi);
        if (inizi.empty()) {
            continue; // not found as a whole word (a repeated word already changed, "casa." at the end)
        }
        // Spaces are counted in the text before the replacement, so this must run before sbagliata
        // is overwritten. In "La casa", character 3 has one space before it, which makes it word
        // 1.
        for (std::size_t at : inizi) {
            cambiate.insert(Posizione(sbagliata, at));
        }
        sbagliata = std::move(dopo);
        ++errori;
    }
    // All or nothing: two errors placed out of three asked for give no sentence.
    if (errori < servono) {
        return std::nullopt;
    }

    FraseGenerata out;
    out.fraseGiusta = utf8_encode(giusta);
    out.fraseSbagliata = utf8_encode(sbagliata);
    out.errori = errori;
    // These views point into giusta and sbagliata, so neither may change while they are in use.
    const std::vector<std::u32string_view> paroleGiuste = testo_frase::Parole(giusta);
    const std::vector<std::u32string_view> paroleSbagliate = testo_frase::Parole(sbagliata);
    for (int p : cambiate) {
        const auto i = static_cast<std::size_t>(p);
        // A later error may have altered the same place again, so the words are compared once more
        // and only real differences are reported.
        if (i < paroleGiuste.size() && i < paroleSbagliate.size() && paroleGiuste[i] != paroleSbagliate[i]) {
            out.parole.push_back({p, utf8_encode(paroleGiuste[i]), utf8_encode(paroleSbagliate[i])});
        }
    }
    return out;
}

std::vector<FraseGenerata> GeneratoreErrori::ApplicaFiltri(std::vector<Frasi::Riga>& listaFiltrata,
                                                           const ImpostazioniErrori& impostazioni) const {
    std::vector<FraseGenerata> listaModificata;
    listaModificata.reserve(listaFiltrata.size());
    std::vector<Frasi::Riga> tenute;
    tenute.reserve(listaFiltrata.size());
    for (Frasi::Riga& riga : listaFiltrata) {
        std::optional<FraseGenerata> generata = GeneraFrase(riga.frase, impostazioni);
        // Both lists grow in the same branch, which keeps index i of one matched to index i of the
        // other.
        if (generata) {
            listaModificata.push_back(std::move(*generata));
            tenute.push_back(std::move(riga));
        }
    }
    listaFiltrata = std::move(tenute);
    return listaModificata;
}

} // namespace nubio
