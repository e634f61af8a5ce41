/*
 * Holds the sentence corrector's logic as free functions without state of their own. ChiaviLista
 * and ImpostazioniDaLista are the two directions of saving a list's filters, while Record and
 * Dettagli turn a run into JSON text. A sentence is handled as words cut at single spaces, so the
 * indexes from PosizioniCambiate fit SostituisciParola. ParolaProdotta makes the word to put at
 * such an index, and the count from Mancate is the m that Punteggia scores.
 */
#include "grammar/correttore/regole_correttore.h"

#include "engine/utf8.h"
#include "shell/esercizio/liste/regole_liste.h"
#include "shell/esercizio/tastiera.h"
#include "shell/platform/unicode.h"

#include <algorithm>

namespace nubio::correttore {

namespace {

// FormaNuda and ParolaProdotta must cut at the same marks: one keeps what stands before the first
// mark, the other puts back the rest from that mark on.
constexpr std::u32string_view kSegniTaglio = U"\u2019,!?:";
constexpr std::u32string_view kVirgolette = U"\u00AB\u00BB\u201C\u201D";

// The saved list's members.
constexpr std::string_view kChiaveContenuto = "tipo_contenuto";
// ChiaviLista writes these keys and ImpostazioniDaLista reads them, so a renamed key would no
// longer be found in lists already saved.
constexpr std::string_view kChiaveTipo = "tipo_errore";
constexpr std::string_view kChiaveErrori = "num_errori";
constexpr std::string_view kChiaveDa = "lettere_da";
constexpr std::string_view kChiaveA = "lettere_a";
constexpr std::string_view kChiaveDoppia = "lettera_doppia";

std::string Minuscolo(std::string_view s) {
    return utf8_encode(lower_text(utf8_decode(s)));
}

template <std::size_t N> int Indice(const std::array<std::string_view, N>& testi, std::string_view t) {
    for (std::size_t i = 0; i < N; ++i)
        if (testi[i] == t)
            return static_cast<int>(i);
    return -1;
}

// This condition and the next decide when letters belong to the choices; ChiaviLista and
// StringaStruttura share them, so the saved list and the record agree.
bool Sostituzione(const ImpostazioniErrori& i) {
    return i.contenuto == 0 && i.tipoErrore == 1;
}
bool Doppie(const ImpostazioniErrori& i) {
    return i.contenuto == 2 && i.tipoErrore == 1;
}

} // namespace

std::string TestoTipoErrore(int contenuto, int tipoErrore) {
    const auto tipo = TipoDa(contenuto, tipoErrore);
    return tipo ? std::string(TestoTipo(*tipo)) : std::string();
}

Quaderno QuadernoDi(int opzione) {
    // More lines go with a smaller height, which keeps the ruled area close in size: 11 * 50 =
    // 550, 13 * 40 = 520 and 9 * 60 = 540.
    switch (opzione) {
    case 0:
        return {11, 50, 44};
    case 1:
        return {13, 40, 35};
    default:
        return {9, 60, 53};
    }
}

std::vector<std::pair<std::string, std::string>> ChiaviLista(const ImpostazioniErrori& i) {
    std::vector<std::pair<std::string, std::string>> c = {
        {std::string(kChiaveContenuto), Opzione(kTestiContenuto, i.contenuto)},
        {std::string(kChiaveTipo), TestoTipoErrore(i.contenuto, i.tipoErrore)},
        {std::string(kChiaveErrori), Opzione(kTestiNumeroErrori, i.numeroDiErrori)},
    };
    if (Sostituzione(i)) {
        c.emplace_back(kChiaveDa, i.lettereDa);
        c.emplace_back(kChiaveA, i.lettereA);
    } else if (Doppie(i)) {
        c.emplace_back(kChiaveDoppia, i.letteraDoppia);
    }
    return c;
}

ImpostazioniErrori ImpostazioniDaLista(const Json& lista, const ImpostazioniErrori& correnti) {
    ImpostazioniErrori i = correnti;
    const int contenuto = Indice(kTestiContenuto, liste::Membro(lista, kChiaveContenuto));
    // Content and type are replaced together or not at all, because a type index only has meaning
    // within its content's own options.
    if (contenuto >= 0) {
        const std::string tipo = liste::Membro(lista, kChiaveTipo);
        const auto opzioni = OpzioniTipo(contenuto);
        const auto trovato = std::find(opzioni.begin(), opzioni.end(), tipo);
        // A content without a known type of its own is not a choice the screen could have made.
        if (trovato != opzioni.end()) {
            i.contenuto = contenuto;
            i.tipoErrore = static_cast<int>(trovato - opzioni.begin());
        }
    }
    if (const int n = Indice(kTestiNumeroErrori, liste::Membro(lista, kChiaveErrori)); n >= 0)
        i.numeroDiErrori = n;
    // Presence is tested here rather than emptiness, so a letter field saved empty replaces the
    // current one, whereas an empty double letter below leaves the current choice.
    if (lista.is_object() && lista.contains(std::string(kChiaveDa)))
        i.lettereDa = liste::Membro(lista, kChiaveDa);
    if (lista.is_object() && lista.contains(std::string(kChiaveA)))
        i.lettereA = liste::Membro(lista, kChiaveA);
    if (const std::string d = liste::Membro(lista, kChiaveDoppia); !d.empty())
        i.letteraDoppia = d;
    return i;
}

std::optional<std::string> StringaStruttura(const ImpostazioniErrori& i) {
    if (Sostituzione(i))
        return i.lettereDa + "/" + i.lettereA;
    if (Doppie(i))
        return i.letteraDoppia;
    return std::nullopt;
}

std::string Record(const DatiRecord& d) {
    JsonObjectWriter w;
    w.text("userId", d.userId);
    if (d.crea) {
        w.text("contenuto", Opzione(kTestiContenuto, d.impostazioni.contenuto));
        w.text("tipoErrore", TestoTipoErrore(d.impostazioni.contenuto, d.impostazioni.tipoErrore));
        if (const auto s = StringaStruttura(d.impostazioni))
            w.text("stringaStruttura", *s);
    }
    w.text("compito", Opzione(kTestiCompito, d.compito));
    w.number_as_text("quantita", d.quantita);
    w.text("numErrori", Opzione(kTestiNumeroErrori, d.impostazioni.numeroDiErrori));
    w.text("grafia", Opzione(kTestiGrafia, d.grafia));
    return w.str();
}

std::string Dettagli(const std::vector<FraseCorsa>& frasi) {
    Json righe = Json::array();
    for (const FraseCorsa& f : frasi)
        for (std::size_t k = 0; k < f.target.size(); ++k) {
            const std::string& target = f.target[k];
            const std::string prodotta = k < f.prodotte.size() ? f.prodotte[k] : std::string();
            // A word tapped but not retyped counts as found, yet its produced text goes out empty,
            // so the marker does not reach parolaProdotta.
            const bool vuota = prodotta.empty() || prodotta == kIndividuata;
            JsonObjectWriter w;
            w.text("parolaTarget", target);
            w.flag_as_text("individuazioneParola", !prodotta.empty());
            w.text("parolaProdotta", vuota ? std::string() : Minuscolo(prodotta));
            w.flag_as_text("accuratezza", Minuscolo(target) == Minuscolo(prodotta));
            w.number_as_text("numTocchiErrati", f.tocchiErrati);
            w.number_as_text("onset", f.onset);
            w.number_as_text("tr", f.tr);
            righe.push_back(w.json());
        }
    return json_dump(righe);
}

std::vector<std::string> Parole(std::string_view frase) {
    std::vector<std::string> v;
    std::size_t i = 0;
    while (true) {
        // Two spaces in "a  b" give "a", "" and "b", and an empty sentence gives one empty word,
        // so Unisci restores the exact input.
        const std::size_t fine = frase.find(' ', i);
        v.emplace_back(frase.substr(i, fine == std::string_view::npos ? std::string_view::npos : fine - i));
        if (fine == std::string_view::npos)
            return v;
        i = fine + 1;
    }
}

std::string Unisci(const std::vector<std::string>& parole) {
    std::string s;
    for (std::size_t i = 0; i < parole.size(); ++i) {
        if (i)
            s += ' ';
        s += parole[i];
    }
    return s;
}

std::string FraseGiusta(std::string_view frase, bool apostrofo) {
    if (!apostrofo)
        return std::string(frase);
    std::string s(frase);
    const std::string da = "\u2019 ", a = "\u2019";
    // The search resumes after the apostrophe just written, so one space goes per apostrophe: with
    // two spaces after it, one remains.
    for (std::size_t p = s.find(da); p != std::string::npos; p = s.find(da, p + a.size()))
        s.replace(p, da.size(), a);
    return s;
}

std::string ComeMostrata(std::string_view parola, bool maiuscolo) {
    return maiuscolo ? tastiera::Maiuscola(parola) : std::string(parola);
}

std::vector<int> PosizioniCambiate(const std::vector<std::string>& mostrate,
                                   const std::vector<std::string>& giuste) {
    std::vector<int> p;
    // Shown words beyond the end of the right sentence count as changed; that test comes first so
    // giuste[i] is not read out of range.
    for (std::size_t i = 0; i < mostrate.size(); ++i)
        if (i >= giuste.size() || mostrate[i] != giuste[i])
            p.push_back(static_cast<int>(i));
    return p;
}

std::string FormaNuda(std::string_view parola) {
    const std::u32string p = utf8_decode(parola);
    const std::size_t taglio = p.find_first_of(kSegniTaglio);
    return utf8_encode(std::u32string_view(p).substr(0, taglio));
}

bool HaVirgolette(std::string_view parola) {
    return utf8_decode(parola).find_first_of(kVirgolette) != std::u32string::npos;
}

std::string ParolaProdotta(std::string_view mostrata, std::string_view digitata) {
    if (digitata == FormaNuda(mostrata))
        return std::string(mostrata);
    std::u32string p = utf8_decode(digitata);
    const std::u32string m = utf8_decode(mostrata);
    // For the shown word "L’ago" and the typed "d", the capital gives "D" and the tail from the
    // apostrophe makes it "D’ago".
    if (!m.empty() && !p.empty() && is_upper_char(m.front()))
        p.front() = upper_char(p.front());
    if (!HaVirgolette(mostrata))
        if (const std::size_t taglio = m.find_first_of(kSegniTaglio); taglio != std::u32string::npos)
            p += m.substr(taglio);
    return utf8_encode(p);
}

std::string SostituisciParola(std::string_view frase, int posizione, std::string_view parola) {
    std::vector<std::string> v = Parole(frase);
    // An index outside the sentence leaves it unchanged; the negative test comes before the cast,
    // which would turn -1 into a huge value.
    if (posizione >= 0 && static_cast<std::size_t>(posizione) < v.size())
        v[static_cast<std::size_t>(posizione)] = std::string(parola);
    return Unisci(v);
}

std::optional<std::string> AggiungiLettera(std::string_view digitata, std::string_view lettera) {
    // The length is checked before adding: 17 units still accept a letter, 18 do not.
    if (liste::LunghezzaUtf16(digitata) >= kLettereMassime)
        return std::nullopt;
    return std::string(digitata) + std::string(lettera);
}

std::string TogliLettera(std::string_view digitata) {
    // Removing a decoded character rather than a byte keeps the UTF-8 whole: "papà" becomes "pap",
    // though à takes two bytes.
    std::u32string p = utf8_decode(digitata);
    if (!p.empty())
        p.pop_back();
    return utf8_encode(p);
}

int Mancate(const std::vector<std::string>& mostrate, const std::vector<std::string>& giuste) {
    int m = 0;
    // Each true condition adds 1. Unlike in PosizioniCambiate, case is ignored, so "casa" shown
    // for "Casa" is no miss here.
    for (std::size_t j = 0; j < mostrate.size(); ++j)
        m += j >= giuste.size() || Minuscolo(mostrate[j]) != Minuscolo(giuste[j]);
    return m;
}

Punteggio Punteggia(int n, int m) {
    Punteggio p;
    p.stelle = std::max(0, n);
    // Clamping keeps arancioni from going negative: n = 3 and m = 5 give m = 3, no orange star and
    // the wrong sound.
    m = std::clamp(m, 0, p.stelle);
    p.arancioni = p.stelle - m;
    // This test must come first: with no targets both m and stelle are 0, and the sentence counts
    // as right.
    if (m == 0) {
        p.corretta = true;
        p.suono = "Audio/Corretto";
    } else if (m == p.stelle) {
        p.suono = "Audio/Errato";
    } else {
        p.suono = std::string(kSuonoStella);
        // With n = 3 and m = 1 two stars are orange and the pitch is 0.8 + 0.2 = 1.0.
        p.tono = 0.8f + 0.1f * static_cast<float>(p.arancioni);
    }
    return p;
}

} // namespace nubio::correttore
