#pragma once

#include "grammar/estrazione.h"
#include "grammar/lessico_forme.h"
#include "grammar/tipo_errore.h"
#include "shell/content/frasi.h"
#include "shell/content/table_shuffle.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace nubio {

// One word that an error changed. Positions count the words of the sentence cut at single spaces, the way
// the run lays a sentence out and compares it.
struct ParolaCambiata {
    // The word's index in the sentence, from 0.
    int posizione = 0;
    // The word of the right sentence there.
    std::string giusta;
    // The word of the wrong sentence there.
    std::string sbagliata;
};

// One sentence with its errors: the pair the run shows and scores.
struct FraseGenerata {
    // The right sentence as the run lays it out and compares it, every "’ " joined to "’" (an elided word
    // and the next are one word on the notebook, "Un’aquila", whatever the type); it has as many words as
    // fraseSbagliata.
    std::string fraseGiusta;
    // The sentence with its errors.
    std::string fraseSbagliata;
    // The changed words, by ascending position. A word that stands twice in the sentence changes at both
    // places with one error, so there can be more changed words than errors.
    std::vector<ParolaCambiata> parole;
    // The errors placed: always the number asked for.
    int errori = 0;
};

// The sentence error generator of the sentence corrector: which sentences can carry the chosen errors and
// the wrong version of each. Every choice is passed in with each call; randomness comes from the injected
// draws only.
class GeneratoreErrori {
  public:
    // Draws from estrai (a new generator of the app's random service, or fixed draws in tests). With a
    // lexicon, a change that leaves a real word in another form ("pomeriggio" to "pomeriggi") is no error
    // a child can find: the word is changed again (a few times) or another candidate drawn, except for the
    // types whose errors are real words on purpose (H in excess and missing H, accents, double letters:
    // "hanno"/"anno", "papà"/"papa", "sette"/"sete").
    explicit GeneratoreErrori(Estrazione estrai, const LessicoForme* lessico = nullptr);

    // How many times one candidate is changed again while its change is a real word.
    static constexpr int kTentativiParolaVera = 8;
    // Whether the errors of a type may be real words.
    static bool ParoleVereVolute(TipoErrore tipo);

    // True when frase has at least as many words that can take the chosen error as the errors asked for.
    // False for a content and type pair the dropdowns do not offer and for choices VerificaImpostazioni
    // refuses.
    bool FiltraFrase(std::string_view frase, const ImpostazioniErrori& impostazioni) const;

    // The words of frase that FiltraFrase counts, in sentence order (a repeated word as often as it stands).
    std::vector<std::string> ParoleContate(std::string_view frase,
                                           const ImpostazioniErrori& impostazioni) const;

    // The wrong version of every sentence of listaFiltrata, at the same index. Each error picks one of the
    // sentence's remaining candidate words and changes every whole-word occurrence of it; a pick that changes
    // nothing (the word is not found as a whole word, or its rule finds nothing to change) does not count and
    // another candidate is drawn. A sentence that runs out of candidates before it has all its errors is
    // removed from listaFiltrata, so both lists stay aligned.
    std::vector<FraseGenerata> ApplicaFiltri(std::vector<Frasi::Riga>& listaFiltrata,
                                             const ImpostazioniErrori& impostazioni) const;

    // One sentence's wrong version, or none when it cannot carry all its errors (see ApplicaFiltri).
    std::optional<FraseGenerata> GeneraFrase(std::string_view frase,
                                             const ImpostazioniErrori& impostazioni) const;

    // Shuffles the run's list and the right sentences with the same swaps, so entry i of both still belong
    // together: for n from the run list's length down to 3, entries k (drawn from 0 to n - 1) and n - 1 trade
    // places. The two entries left in front never trade places with each other.
    template <class A, class B>
    void ApplicaMischia(std::vector<A>& listaDaMostrare, std::vector<B>& listaFiltrata) const {
        const int n = static_cast<int>(std::min(listaDaMostrare.size(), listaFiltrata.size()));
        ShuffleSwaps(
            n, 3, [this](int m) { return estrai_(0, m); },
            [&](std::size_t a, std::size_t b) {
                std::swap(listaDaMostrare[a], listaDaMostrare[b]);
                std::swap(listaFiltrata[a], listaFiltrata[b]);
            });
    }

  private:
    // True when nuova, the change of parola, is another word of the lexicon and the type does not want one.
    bool ParolaVera(TipoErrore tipo, const std::u32string& parola, const std::u32string& nuova) const;

    Estrazione estrai_;
    const LessicoForme* lessico_ = nullptr;
};

} // namespace nubio
