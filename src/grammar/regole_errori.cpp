/*
 * Decides whether a word can carry a given kind of spelling error and produces the misspelt form.
 * The constructor decodes the settings once. Candidata then tests a word and, for digraphs,
 * trigraphs and homophones, hands back the cluster it found, which Cambia needs as voce for the
 * same word. Cambia runs the rule of the stored type, and the rules that choose at random take
 * their numbers from estrai, whose upper bound is excluded. A draw used as an index is checked
 * first, and a rule that cannot apply gives the word back unchanged.
 */
#include "grammar/regole_errori.h"

#include "engine/utf8.h"
#include "grammar/testo_frase.h"
#include "shell/platform/unicode.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <string_view>

namespace nubio {

namespace {

using testo_frase::Contiene;
using testo_frase::kApostrofo;
using testo_frase::SostituisciTutto;

// The vocabulary lists of the rules; where a rule takes the first match, the order is the order here.
constexpr std::array<std::u32string_view, 4> kUsoHContiene = {U"ci", U"ce", U"gi", U"ge"};
// Matched against the whole lower-cased word, not a part of it: an h in front gives "ha", "hanno",
// "hai" and "ho".
constexpr std::array<std::u32string_view, 4> kUsoHUguale = {U"a", U"anno", U"ai", U"o"};
// The order decides which cluster is reported: in "acqua", "qu" matches before "cqu" is tried.
constexpr std::array<std::u32string_view, 3> kGrafemiOmofoni = {U"cu", U"qu", U"cqu"};
constexpr std::u32string_view kAccenti = U"àèéìòù";
constexpr std::array<std::u32string_view, 12> kDigrammi = {U"gli", U"gn",  U"sce", U"sci", U"ch",  U"gh",
                                                           U"cia", U"cio", U"ciu", U"gia", U"gio", U"giu"};
constexpr std::array<std::u32string_view, 15> kTrigrammi = {U"glia", U"glie", U"glio", U"scia", U"scie",
                                                            U"scio", U"sciu", U"ghia", U"ghie", U"ghio",
                                                            U"ghiu", U"chia", U"chie", U"chio", U"chiu"};
// Without h, j, k, w, x and y, so a random addition or substitution neither brings them in nor
// picks them for replacement.
constexpr std::u32string_view kConsonanti = U"bcdfglmnpqrstvz";
constexpr std::u32string_view kVocali = U"aeiou";
// Consonants then vowels: the letters an addition draws from and a substitution replaces.
constexpr std::u32string_view kLettereAggiunta = U"bcdfglmnpqrstvzaeiou";
// The words whose last letter an inversion leaves in place.
constexpr std::array<std::u32string_view, 8> kParoleInversione = {U"quell", U"aprii", U"europee", U"idee",
                                                                  U"dell",  U"sull",  U"dall",    U"nell"};

// Two letters are equal when either case mapping brings them together, which also covers letters
// whose upper and lower forms do not pair one to one.
bool Uguali(char32_t a, char32_t b) {
    return a == b || lower_char(a) == lower_char(b) || upper_char(a) == upper_char(b);
}

bool HaApostrofo(std::u32string_view p) {
    return p.find(kApostrofo) != std::u32string_view::npos;
}

// True when the word is one letter repeated (ignoring case): no transposition or inversion can change it.
bool UnaSolaLettera(std::u32string_view p) {
    // An empty word gives true, and front() is not read then, because the test runs once per
    // letter.
    return std::all_of(p.begin(), p.end(), [&](char32_t c) { return Uguali(c, p.front()); });
}

// The first entry in list order wins, wherever it stands in the word: among the digraphs "chignon"
// gives "gn", although "ch" comes earlier in it. The view returned points into the constant list,
// so it outlives the word.
template <std::size_t N>
std::u32string_view PrimaVoce(std::u32string_view p, const std::array<std::u32string_view, N>& lista) {
    for (std::u32string_view v : lista) {
        if (Contiene(p, v)) {
            return v;
        }
    }
    return {};
}

bool AccantoUguali(std::u32string_view p) {
    return std::adjacent_find(p.begin(), p.end()) != p.end();
}

std::u32string Raddoppia(std::u32string_view s) {
    return std::u32string(s) + std::u32string(s);
}

// Draws until the letter differs from c; zero when the draws never give one.
char32_t AltraLettera(std::u32string_view lettere, char32_t c, const Estrazione& estrai) {
    // The number of tries is limited so that a source repeating the same letter ends in 0 instead
    // of looping forever. The lists are in small letters, so c has to be one too for the
    // comparison to exclude it.
    for (int i = 0; i < RegoleErrori::kMaxTentativi; ++i) {
        const int k = estrai(0, static_cast<int>(lettere.size()));
        if (k >= 0 && k < static_cast<int>(lettere.size()) && lettere[static_cast<std::size_t>(k)] != c) {
            return lettere[static_cast<std::size_t>(k)];
        }
    }
    return 0;
}

// A draw checked against its range, so a broken source can never reach past a word.
bool Dentro(int k, int lo, int hi) {
    return k >= lo && k < hi;
}

} // namespace

RegoleErrori::RegoleErrori(TipoErrore tipo, const ImpostazioniErrori& impostazioni) : tipo_(tipo) {
    lettereDa_ = utf8_decode(impostazioni.lettereDa);
    lettereA_ = utf8_decode(impostazioni.lettereA);
    // A pair needs both sides. With only one of them set, Sostituzione draws its letters at random
    // as if neither were given.
    coppia_ = !lettereDa_.empty() && !lettereA_.empty();
    // Left empty for "any letter": Candidata and Doppie read an empty letteraDoppia_ as the wish
    // to take whatever double the word has.
    if (impostazioni.letteraDoppia != ImpostazioniErrori::kQualsiasi) {
        letteraDoppia_ = utf8_decode(impostazioni.letteraDoppia);
    }
}

bool RegoleErrori::Candidata(const std::u32string& parola, std::u32string* voce) const {
    // Cleared before anything else, so a caller reusing one string for many words never keeps the
    // cluster of the previous word.
    if (voce != nullptr) {
        voce->clear();
    }
    // Counted in code points. The apostrophe kind and the two h kinds do not ask for it, because
    // short words such as "ha" or "ai" are among those they are meant for.
    const bool lunga = parola.size() >= 4;
    // The cluster is written even when the word is too short to be accepted, so the caller must go
    // by the returned value and not by whether voce was filled.
    const auto registra = [&](std::u32string_view v) {
        if (voce != nullptr) {
            voce->assign(v);
        }
        return lunga && !v.empty();
    };
    switch (tipo_) {
    case TipoErrore::Omissione:
    case TipoErrore::Aggiunta:
        return lunga && !HaApostrofo(parola);
    case TipoErrore::Sostituzione:
        // The word is put in capitals but lettereDa_ is compared as it stands, so the setting must
        // be in capitals to match; the same holds for letteraDoppia_ below.
        return lunga && !HaApostrofo(parola) && (!coppia_ || Contiene(upper_text(parola), lettereDa_));
    case TipoErrore::Trasposizione:
    case TipoErrore::Inversione:
        return lunga && !HaApostrofo(parola) && !UnaSolaLettera(parola);
    case TipoErrore::Digrammi:
        return registra(PrimaVoce(parola, kDigrammi));
    case TipoErrore::Trigrammi:
        return registra(PrimaVoce(parola, kTrigrammi));
    case TipoErrore::ScambioGrafemaOmofono:
        return registra(PrimaVoce(parola, kGrafemiOmofoni));
    // Runs the real change to see what is left of the word. The empty voce and source are allowed
    // here because the apostrophe branch of Cambia reads neither.
    case TipoErrore::Apostrofo:
        // A word of apostrophes only would be left empty.
        return HaApostrofo(parola) && !Cambia(parola, {}, {}).empty();
    case TipoErrore::HInEccesso: {
        // A word that already has an h anywhere is refused, even when it also holds one of the
        // clusters.
        const std::u32string minuscola = lower_text(parola);
        return !Contiene(minuscola, U"h") &&
               (!PrimaVoce(minuscola, kUsoHContiene).empty() ||
                std::find(kUsoHUguale.begin(), kUsoHUguale.end(), minuscola) != kUsoHUguale.end());
    }
    case TipoErrore::HMancanti:
        // "H" alone (or "hh") would be left empty.
        return Contiene(lower_text(parola), U"h") && !HMancanti(parola).empty();
    case TipoErrore::Accento:
        return lunga && parola.find_first_of(kAccenti) != std::u32string::npos;
    case TipoErrore::Doppie:
        if (!lunga || HaApostrofo(parola)) {
            return false;
        }
        return letteraDoppia_.empty() ? AccantoUguali(parola)
                                      : Contiene(upper_text(parola), Raddoppia(letteraDoppia_));
    }
    return false;
}

// Differs from Candidata only when a double letter is set: the first character is skipped, because
// Doppie never changes it. With "A" set, "Aaron" is a candidate but is not counted.
bool RegoleErrori::ContaPerFiltro(const std::u32string& parola) const {
    if (tipo_ != TipoErrore::Doppie || letteraDoppia_.empty()) {
        return Candidata(parola);
    }
    // The length test has to come first, since substr(1) throws on an empty text. The view reads a
    // temporary string that lives until the end of this expression.
    return parola.size() >= 4 && !HaApostrofo(parola) &&
           Contiene(std::u32string_view(upper_text(parola)).substr(1), Raddoppia(letteraDoppia_));
}

std::u32string RegoleErrori::Cambia(const std::u32string& parola, const std::u32string& voce,
                                    const Estrazione& estrai) const {
    // Later rules read the first character without a test of their own, so an empty word must stop
    // here.
    if (parola.empty()) {
        return parola;
    }
    switch (tipo_) {
    case TipoErrore::Omissione:
        return Omissione(parola, estrai);
    case TipoErrore::Sostituzione:
        return Sostituzione(parola, estrai);
    case TipoErrore::Trasposizione:
        return Trasposizione(parola, estrai);
    case TipoErrore::Aggiunta:
        return Aggiunta(parola, estrai);
    case TipoErrore::Inversione:
        return Inversione(parola, estrai);
    case TipoErrore::Digrammi:
    case TipoErrore::Trigrammi: {
        const std::size_t at = parola.find(voce);
        // An empty voce is found at position 0, so without its own test the second letter of the
        // word would be erased.
        if (voce.empty() || at == std::u32string::npos) {
            return parola;
        }
        // "sci-" trigraphs lose their i; the others (gli-, ghi-, chi-) and every digraph their second letter.
        const bool sci = tipo_ == TipoErrore::Trigrammi && voce.starts_with(U"sci");
        // Digraph "ch" in "chiave" gives "ciave". For "sciame" the trigraph "scia" drops the i and
        // gives "scame", while the digraph "sci" drops the c and gives "siame".
        std::u32string p = parola;
        p.erase(at + (sci ? 2 : 1), 1);
        return p;
    }
    case TipoErrore::ScambioGrafemaOmofono: {
        std::vector<std::u32string_view> altri;
        for (std::u32string_view g : kGrafemiOmofoni) {
            if (g != voce) {
                altri.push_back(g);
            }
        }
        // With voce "cu" the other two are "qu" and "cqu", so "cuore" becomes "quore" for a draw
        // of 0 and "cquore" for 1. A voce outside the list would leave three entries, and the size
        // test then returns the word unchanged.
        const int k = estrai(0, 2);
        if (voce.empty() || altri.size() != 2 || !Dentro(k, 0, 2)) {
            return parola;
        }
        return SostituisciTutto(parola, voce, altri[static_cast<std::size_t>(k)]);
    }
    case TipoErrore::Apostrofo: {
        std::u32string p = parola;
        std::erase(p, kApostrofo);
        return p;
    }
    case TipoErrore::HInEccesso:
        return HInEccesso(parola);
    case TipoErrore::HMancanti:
        return HMancanti(parola);
    case TipoErrore::Accento:
        // Decomposing first splits an accented letter into its base and a mark, so dropping the
        // marks turns "città" into "citta".
        return without_nonspacing_marks(nfd(parola));
    case TipoErrore::Doppie:
        return Doppie(parola);
    }
    return parola;
}

// True when no listed position holds a letter other than lettera, that is, when there is nothing
// to swap with. Positions outside the word are ignored, and an empty list gives true.
bool RegoleErrori::CheckParolaCandidata(const std::u32string& parola, char32_t lettera,
                                        const std::vector<int>& indici) {
    return std::none_of(indici.begin(), indici.end(), [&](int i) {
        return i >= 0 && static_cast<std::size_t>(i) < parola.size() &&
               !Uguali(parola[static_cast<std::size_t>(i)], lettera);
    });
}

std::u32string RegoleErrori::Omissione(std::u32string p, const Estrazione& estrai) const {
    const int n = static_cast<int>(p.size());
    const int k = estrai(0, n);
    if (!Dentro(k, 0, n) || n < 2) {
        return p;
    }
    // Read before the erase, because the capital itself may be the letter removed: "Roma" without
    // its first letter becomes "Oma". The length test above guarantees that a first letter
    // remains.
    const bool maiuscola = is_upper_char(p.front());
    p.erase(static_cast<std::size_t>(k), 1);
    if (maiuscola) {
        p.front() = upper_char(p.front());
    }
    return p;
}

std::u32string RegoleErrori::Sostituzione(std::u32string p, const Estrazione& estrai) const {
    // With a pair set nothing is drawn: small letters and capitals are replaced in two passes, so
    // B to P turns "Barbara" into "Parpara".
    if (coppia_) {
        p = SostituisciTutto(p, lower_text(lettereDa_), lower_text(lettereA_));
        return SostituisciTutto(p, upper_text(lettereDa_), upper_text(lettereA_));
    }
    // The position is drawn among the letters the rule can replace: an "h", an accented vowel, an apostrophe
    // or a full stop turned into a plain vowel would give a form no child writes ("caiave" for "chiave").
    std::vector<std::size_t> lettere;
    for (std::size_t i = 0; i < p.size(); ++i) {
        if (kLettereAggiunta.find(lower_char(p[i])) != std::u32string_view::npos) {
            lettere.push_back(i);
        }
    }
    const int n = static_cast<int>(lettere.size());
    // With no replaceable letter nothing is drawn, as the range would be empty; -1 fails the test
    // below and the word comes back as it was.
    const int k = n > 0 ? estrai(0, n) : -1;
    if (!Dentro(k, 0, n)) {
        return p;
    }
    const char32_t c = p[lettere[static_cast<std::size_t>(k)]];
    const char32_t minuscola = lower_char(c);
    const bool consonante = kConsonanti.find(minuscola) != std::u32string_view::npos;
    const char32_t nuova = AltraLettera(consonante ? kConsonanti : kVocali, minuscola, estrai);
    if (nuova == 0) {
        return p;
    }
    // The draw picks a letter, not one place: every occurrence changes, so "casa" with an a drawn
    // and o as the new letter becomes "coso". A consonant is replaced by a consonant and a vowel
    // by a vowel.
    p = SostituisciTutto(p, std::u32string(1, minuscola), std::u32string(1, nuova));
    return SostituisciTutto(p, std::u32string(1, upper_char(c)), std::u32string(1, upper_char(nuova)));
}

std::u32string RegoleErrori::Trasposizione(std::u32string p, const Estrazione& estrai) const {
    const int n = static_cast<int>(p.size());
    for (int tentativo = 0; tentativo < kMaxTentativi; ++tentativo) {
        // Built afresh on each attempt, because the search below empties it as it goes.
        std::vector<int> posizioni(static_cast<std::size_t>(n));
        std::iota(posizioni.begin(), posizioni.end(), 0);
        const int k = estrai(0, n);
        if (!Dentro(k, 0, n)) {
            continue;
        }
        const int a = k;
        // The drawn position and its neighbours go out, so the two letters swapped are never
        // adjacent; adjacent swaps belong to Inversione.
        std::erase_if(posizioni, [a](int i) { return i == a || i == a + 1 || i == a - 1; });
        const char32_t lettera = p[static_cast<std::size_t>(a)];
        if (CheckParolaCandidata(p, lettera, posizioni)) {
            continue; // no letter left that differs from the first one: start again
        }
        int b = -1;
        // Positions are drawn without being put back, so the search ends after at most one draw
        // per position. The check above made sure that one of them holds a different letter.
        while (!posizioni.empty()) {
            const int j = estrai(0, static_cast<int>(posizioni.size()));
            if (!Dentro(j, 0, static_cast<int>(posizioni.size()))) {
                break;
            }
            b = posizioni[static_cast<std::size_t>(j)];
            posizioni.erase(posizioni.begin() + j);
            if (!Uguali(p[static_cast<std::size_t>(b)], lettera)) {
                break;
            }
            // Forgets the rejected position, so that running out of positions is not taken for a
            // find.
            b = -1;
        }
        if (b < 0) {
            continue;
        }
        // Each position keeps its own case: the letters travel, the capitals stay put.
        char32_t& pa = p[static_cast<std::size_t>(a)];
        char32_t& pb = p[static_cast<std::size_t>(b)];
        // Saved because the next line overwrites it while the other position still needs it. For
        // "Roma" with positions 0 and 2 the result is "Mora": the m is raised and the R lowered.
        const char32_t vecchiaA = pa;
        pa = is_lower_char(pa) ? lower_char(pb) : upper_char(pb);
        pb = is_lower_char(pb) ? lower_char(vecchiaA) : upper_char(vecchiaA);
        return p;
    }
    return p;
}

std::u32string RegoleErrori::Aggiunta(std::u32string p, const Estrazione& estrai) const {
    const int n = static_cast<int>(p.size());
    const int k = estrai(0, n);
    const int l = estrai(0, static_cast<int>(kLettereAggiunta.size()));
    if (!Dentro(k, 0, n) || !Dentro(l, 0, static_cast<int>(kLettereAggiunta.size()))) {
        return p;
    }
    // The letter goes in before position k, at most before the last letter, so nothing is ever
    // added at the end of the word.
    p.insert(p.begin() + k, kLettereAggiunta[static_cast<std::size_t>(l)]);
    // Moves the capital to the new first letter: a b in front of "Roma" gives "bRoma", then
    // "Broma".
    if (k == 0 && is_upper_char(p[1])) {
        p[0] = upper_char(p[0]);
        p[1] = lower_char(p[1]);
    }
    return p;
}

std::u32string RegoleErrori::Inversione(std::u32string p, const Estrazione& estrai) const {
    const int n = static_cast<int>(p.size());
    if (n < 2) {
        return p;
    }
    const auto at = [&p](int i) { return p[static_cast<std::size_t>(i)]; };
    const auto accanto = [&](int i) { return estrai(0, 2) == 0 ? i - 1 : i + 1; };
    const bool fissaUltima = std::find(kParoleInversione.begin(), kParoleInversione.end(), lower_text(p)) !=
                             kParoleInversione.end();
    for (int tentativo = 0; tentativo < kMaxTentativi; ++tentativo) {
        int a = estrai(0, n);
        int b;
        if (!Dentro(a, 0, n)) {
            continue;
        }
        if (a == 0) {
            // The first letter has a neighbour on the right only.
            b = 1;
        } else if (a == n - 1) {
            if (fissaUltima) {
                // These words keep their last letter: the pair is drawn inside the word. For a word of 4
                // letters the range 1 to n - 4 would be empty; it stays at 1, as for a word of 5.
                a = estrai(1, std::max(n - 4, 1) + 1);
                if (!Dentro(a, 1, std::max(n - 4, 1) + 1)) {
                    continue;
                }
                b = accanto(a);
            } else {
                b = a - 1;
            }
        } else if (Uguali(at(a), at(a + 1))) {
            // Swapping two equal letters would change nothing, so the pair is taken on the other
            // side: in "palla" position 2 goes with 1 and gives "plala". The words of
            // kParoleInversione all end in a double, so a draw on their last but one letter also
            // turns left here and leaves the last in place.
            b = a - 1;
        } else if (Uguali(at(a), at(a - 1))) {
            b = a + 1;
        } else {
            b = accanto(a);
        }
        // The two letters can still be equal, as when a word begins with a double or has three
        // alike in a row; a new attempt is then made.
        if (!Dentro(b, 0, n) || Uguali(at(a), at(b))) {
            continue;
        }
        std::swap(p[static_cast<std::size_t>(a)], p[static_cast<std::size_t>(b)]);
        // Keeps the capital at the front: "Roma" with its first two letters swapped is "oRma",
        // then "Orma".
        if ((a == 0 || b == 0) && is_upper_char(p[1])) {
            p[0] = upper_char(p[0]);
            p[1] = lower_char(p[1]);
        }
        return p;
    }
    return p;
}

std::u32string RegoleErrori::HInEccesso(const std::u32string& p) const {
    const std::u32string minuscola = lower_text(p);
    // The clusters are tried in list order until one changes the word, and the rest are not
    // applied: "cucina" becomes "cuchina" through "ci".
    for (std::u32string_view g : kUsoHContiene) {
        if (!Contiene(minuscola, g)) {
            continue;
        }
        std::u32string gruppo(g);
        // A capitalised cluster at the start ("Ci", "Ge") is the one that gets its h ("Chi", "Ghe").
        if (p.size() >= 2 && p[0] == upper_char(g[0]) && p[1] == g[1]) {
            gruppo[0] = upper_char(g[0]);
        }
        std::u32string conH = gruppo;
        conH.insert(1, U"h");
        std::u32string cambiata = SostituisciTutto(p, gruppo, conH);
        // The cluster was found in the lower-cased word but is replaced in the word as written, so
        // a difference in capitals can leave it unchanged; the next cluster is then tried.
        if (cambiata != p) {
            return cambiata;
        }
    }
    if (std::find(kUsoHUguale.begin(), kUsoHUguale.end(), minuscola) != kUsoHUguale.end()) {
        // The word is rebuilt from its small letters, so the capital passes to the h: "Anno"
        // becomes "Hanno".
        return (is_upper_char(p.front()) ? U"H" : U"h") + minuscola;
    }
    return p;
}

std::u32string RegoleErrori::HMancanti(std::u32string p) const {
    // A capital H in front takes its capital with it, so the next letter is raised: "Hanno"
    // becomes "Anno". The word can end up empty here, which Candidata uses to refuse it.
    if (!p.empty() && p.front() == U'H') {
        std::erase(p, U'H');
        if (!p.empty()) {
            p.front() = upper_char(p.front());
        }
        return p;
    }
    std::erase(p, U'h');
    return p;
}

// Expects a word that is not empty, as Cambia guarantees, since the first character is read and
// cut off without a test.
std::u32string RegoleErrori::Doppie(const std::u32string& p) const {
    std::u32string lettera;
    if (!letteraDoppia_.empty()) {
        lettera = lower_text(letteraDoppia_);
    } else {
        const auto coppia = std::adjacent_find(p.begin(), p.end());
        if (coppia == p.end()) {
            return p;
        }
        // Only doubles of the first doubled letter are reduced: "cammello" becomes "camello" and
        // keeps its ll.
        lettera.assign(1, *coppia);
    }
    // The first character stays: only doubles after it become single.
    return p.front() + SostituisciTutto(std::u32string_view(p).substr(1), Raddoppia(lettera), lettera);
}

} // namespace nubio
