/*
 * Lays a structure string over a sentence: the string is read three characters at a time, two for
 * a code and one digit for a word count. Dividi does the cutting for both Parole and Pezzi, so
 * they agree on what a word is. Pezzi collects words into chunks, and Disponi turns the chunks
 * into display slots, carrying over which ones are written joined.
 */
#include "grammar/analisi/struttura_analisi.h"

namespace nubio::analisi {

namespace {
// Takes several bytes in UTF-8, which is why the cuts advance by its size. A straight apostrophe
// does not match and splits nothing.
constexpr std::string_view kApostrofo = "\u2019";

bool Cifra(char c) {
    return c >= '0' && c <= '9';
}

// A word and whether it is written joined to the next (an elided word cut at its apostrophe).
struct Parola {
    std::string testo;
    bool unita = false;
};

// Cuts the elided words off the front of one space-free piece ("dell’albero": "dell’", "albero").
void Aggiungi(std::vector<Parola>& parole, std::string_view pezzo) {
    for (std::size_t p;
         (p = pezzo.find(kApostrofo)) != std::string_view::npos && p + kApostrofo.size() < pezzo.size();) {
        parole.push_back({std::string(pezzo.substr(0, p + kApostrofo.size())), true});
        pezzo.remove_prefix(p + kApostrofo.size());
    }
    parole.push_back({std::string(pezzo), false});
}

std::vector<Parola> Dividi(std::string_view frase) {
    std::vector<Parola> parole;
    for (;;) {
        const std::size_t spazio = frase.find(' ');
        // With no space left, substr takes the whole rest, so an empty sentence still gives one
        // empty word.
        Aggiungi(parole, frase.substr(0, spazio));
        if (spazio == std::string_view::npos)
            return parole;
        frase.remove_prefix(spazio + 1);
    }
}
} // namespace

std::vector<std::string> Parole(std::string_view frase) {
    std::vector<std::string> parole;
    for (Parola& p : Dividi(frase))
        parole.push_back(std::move(p.testo));
    return parole;
}

int NumeroGruppi(std::string_view struttura) {
    // Integer division drops the tail: "AB2CD1E" has 7 characters and so 2 groups.
    return static_cast<int>(struttura.size() / 3);
}

std::string_view CodiceGruppo(std::string_view struttura, int g) {
    if (g < 0 || g >= NumeroGruppi(struttura))
        return {};
    return struttura.substr(static_cast<std::size_t>(g) * 3, 2);
}

bool CifreValide(std::string_view struttura) {
    for (int g = 0; g < NumeroGruppi(struttura); ++g)
        if (!Cifra(struttura[static_cast<std::size_t>(g) * 3 + 2]))
            return false;
    return true;
}

std::vector<Pezzo> Pezzi(std::string_view frase, std::string_view struttura) {
    const std::vector<Parola> parole = Dividi(frase);
    std::vector<Pezzo> pezzi;
    std::size_t prossima = 0;
    for (int g = 0; g < NumeroGruppi(struttura); ++g) {
        const char cifra = struttura[static_cast<std::size_t>(g) * 3 + 2];
        if (!Cifra(cifra))
            break;
        const auto quante = static_cast<std::size_t>(cifra - '0');
        // With five words and "AB2CD4", the first group takes words 0 and 1; the second would need
        // 2 + 4 = 6, so reading stops with one chunk.
        if (prossima + quante > parole.size())
            break;
        Pezzo p{{}, std::string(CodiceGruppo(struttura, g))};
        for (std::size_t i = 0; i < quante; ++i) {
            if (i > 0 && !parole[prossima + i - 1].unita)
                p.testo += ' ';
            p.testo += parole[prossima + i].testo;
        }
        // The test on quante comes first because a leading empty group would otherwise index
        // before the first word.
        p.unitoAlSeguente = quante > 0 && parole[prossima + quante - 1].unita;
        prossima += quante;
        pezzi.push_back(std::move(p));
    }
    return pezzi;
}

Disposizione Disponi(const std::vector<Pezzo>& pezzi, std::string_view vuoto) {
    Disposizione d;
    for (std::size_t i = 0; i < pezzi.size(); ++i) {
        std::string t = pezzi[i].testo.empty() ? std::string(vuoto) : pezzi[i].testo;
        std::string segno;
        const bool ultimo = i + 1 == pezzi.size();
        // Only a real chunk is split, never the placeholder, and a chunk that is just a mark stays
        // whole. A last chunk "corre." gives the slots "corre" and ".".
        if (ultimo && !pezzi[i].testo.empty() && t.size() > 1 &&
            std::string_view(".!?").find(t.back()) != std::string_view::npos) {
            segno = t.substr(t.size() - 1);
            t.pop_back();
        }
        d.testi.push_back(std::move(t));
        d.unite.push_back(i > 0 && pezzi[i - 1].unitoAlSeguente);
        d.pezzo.push_back(static_cast<int>(i));
        if (!segno.empty()) {
            d.testi.push_back(std::move(segno));
            d.unite.push_back(true);
            d.pezzo.push_back(-1);
        }
    }
    return d;
}

} // namespace nubio::analisi
