#include "grammar/analisi/struttura_analisi.h"

namespace nubio::analisi {

namespace {
bool Cifra(char c) {
    return c >= '0' && c <= '9';
}
} // namespace

std::vector<std::string> Parole(std::string_view frase) {
    std::vector<std::string> parole;
    for (;;) {
        const std::size_t spazio = frase.find(' ');
        parole.emplace_back(frase.substr(0, spazio));
        if (spazio == std::string_view::npos)
            return parole;
        frase.remove_prefix(spazio + 1);
    }
}

int NumeroGruppi(std::string_view struttura) {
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
    const std::vector<std::string> parole = Parole(frase);
    std::vector<Pezzo> pezzi;
    std::size_t prossima = 0;
    for (int g = 0; g < NumeroGruppi(struttura); ++g) {
        const char cifra = struttura[static_cast<std::size_t>(g) * 3 + 2];
        if (!Cifra(cifra))
            break;
        const auto quante = static_cast<std::size_t>(cifra - '0');
        if (prossima + quante > parole.size())
            break;
        Pezzo p{{}, std::string(CodiceGruppo(struttura, g))};
        for (std::size_t i = 0; i < quante; ++i) {
            if (i > 0)
                p.testo += ' ';
            p.testo += parole[prossima + i];
        }
        prossima += quante;
        pezzi.push_back(std::move(p));
    }
    return pezzi;
}

} // namespace nubio::analisi
