/*
 * Works out a two-team game step by step on state that the caller owns and passes in, keeping none
 * of its own. An accepted answer moves a side either into its interlude, which Prossima must end
 * before another answer counts, or to its finish. Options arrive as text "1" to "4" and become
 * positions 0 to 3 for the help and the recap marks. The remaining functions turn final counts,
 * times and sound samples into what the screens show.
 */
#include "sheets/sfida/gioco/regole_scheda_sfida.h"

#include "shell/esercizio/estrazioni.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace nubio::regole_scheda_sfida {

namespace {

// "1" to "4" as 1 to 4; 0 for anything else.
int Numero(std::string_view opzione) {
    if (opzione.size() != 1 || opzione[0] < '1' || opzione[0] > '4')
        return 0;
    return opzione[0] - '0';
}

} // namespace

void Avanza(Lato& lato, double dt) {
    if (!lato.haFinito)
        lato.timer += static_cast<float>(dt);
}

EsitoRisposta Rispondi(Lato& lato, const Lato& altro, const std::vector<file_sfida::Domanda>& domande,
                       int ntotali, std::string_view opzione, std::uint64_t fotogramma) {
    // With ntotali at 0 the last test ignores the very first press, so such a side never becomes
    // finished. Ignored presses change nothing, not even the stored frame.
    if (lato.haFinito || lato.inIntermezzo || lato.fotogrammaRisposta == fotogramma ||
        lato.nDomanda >= ntotali)
        return EsitoRisposta::Ignorata;
    lato.fotogrammaRisposta = fotogramma;
    // Stored even when the answer is wrong, so that entry i stays the answer to question i.
    lato.risposte.emplace_back(opzione);
    const auto i = static_cast<std::size_t>(lato.nDomanda);
    // An index beyond the loaded questions counts as a wrong answer instead of reading outside the
    // vector.
    if (i < domande.size() && domande[i].corretta == opzione)
        ++lato.corrette;
    ++lato.nDomanda;
    if (lato.nDomanda < ntotali) {
        lato.inIntermezzo = true;
        return EsitoRisposta::Intermezzo;
    }
    // From here nDomanda equals ntotali, which is no valid question index until the recap sets it
    // again.
    lato.haFinito = true;
    return altro.haFinito ? EsitoRisposta::Vittoria : EsitoRisposta::Finito;
}

bool Prossima(Lato& lato) {
    if (!lato.inIntermezzo || lato.haFinito)
        return false;
    lato.inIntermezzo = false;
    return true;
}

std::vector<int> OpzioniSbagliate(std::string_view corretta) {
    const int giusta = Numero(corretta);
    std::vector<int> sbagliate;
    if (giusta == 0)
        return sbagliate;
    for (int posizione = 0; posizione < 4; ++posizione)
        if (posizione + 1 != giusta)
            sbagliate.push_back(posizione);
    return sbagliate;
}

std::vector<int> OpzioniDaNascondere(std::string_view corretta, int aiuti, RandomGenerator& rng) {
    // Capping the draw at two of the three wrong positions leaves one wrong option beside the
    // right one. For "3" the candidates are 0, 1 and 3.
    return estrazioni::Pesca(OpzioniSbagliate(corretta), std::clamp(aiuti, 0, 2), rng);
}

Vincitore Vinci(int corretteRossi, int corretteAzzurri) {
    if (corretteRossi == corretteAzzurri)
        return Vincitore::Pareggio;
    return corretteRossi > corretteAzzurri ? Vincitore::Rossi : Vincitore::Azzurri;
}

std::string TitoloVittoria(Vincitore v) {
    switch (v) {
    case Vincitore::Rossi:
        return "Vince la squadra rossa!";
    case Vincitore::Azzurri:
        return "Vince la squadra azzurra!";
    case Vincitore::Pareggio:
        break;
    }
    return "Pareggio!";
}

Color ColoreVittoria(Vincitore v) {
    switch (v) {
    case Vincitore::Rossi:
        return file_sfida::kColoreRossi;
    case Vincitore::Azzurri:
        return file_sfida::kColoreAzzurri;
    case Vincitore::Pareggio:
        break;
    }
    return kColorePareggio;
}

void AssegnaPunto(Vincitore v, int& puntirosso, int& puntiazzurro) {
    if (v == Vincitore::Rossi)
        ++puntirosso;
    else if (v == Vincitore::Azzurri)
        ++puntiazzurro;
}

std::string Punteggio(int corrette, int ntotali) {
    return std::to_string(corrette) + "/" + std::to_string(ntotali);
}

std::string SecondsToMinutesSeconds(float seconds) {
    const double s = std::isfinite(seconds) && seconds > 0 ? static_cast<double>(seconds) : 0.0;
    const long long minuti = static_cast<long long>(std::floor(s / 60));
    // Flooring before the remainder keeps the seconds below 60: 59.9 gives 0' 59", not 60 seconds.
    const long long secondi = static_cast<long long>(std::floor(s)) % 60;
    char testo[48];
    std::snprintf(testo, sizeof testo, "%lld' %02lld\"", minuti, secondi);
    return testo;
}

Frecce FrecceIniziali(int ntotali) {
    return {false, ntotali > 1};
}

PassoRiepilogo NavigaRiepilogo(int indice, int ntotali, bool indietro) {
    PassoRiepilogo p;
    if (ntotali <= 0)
        return p;
    // The clamp makes a press at either end stay put: of three questions, next from 2 gives 2
    // again.
    p.indice = std::clamp(indice + (indietro ? -1 : 1), 0, ntotali - 1);
    p.frecce = {true, true};
    if (p.indice + 1 == ntotali)
        p.frecce.avanti = false;
    else if (p.indice == 0)
        p.frecce.indietro = false;
    return p;
}

std::string Posizione(int indice, int ntotali) {
    return std::to_string(indice + 1) + "/" + std::to_string(ntotali);
}

Marcatura Segna(std::string_view risposta, std::string_view corretta) {
    Marcatura m;
    const int premuta = Numero(risposta);
    if (premuta == 0)
        return m;
    m.premuta = premuta - 1;
    m.giusta = risposta == corretta;
    // Pressed "2" with "4" right gives premuta 1 and segno 3. An invalid right option leaves segno
    // at -1.
    if (!m.giusta && Numero(corretta) != 0)
        m.segno = Numero(corretta) - 1;
    return m;
}

bool RobotParla(std::span<const float> campioni) {
    if (campioni.empty())
        return false;
    double somma = 0;
    // Absolute values stop the positive and negative halves of a wave from cancelling: 0.05 and
    // -0.03 average 0.04, above the threshold.
    for (float c : campioni)
        somma += std::fabs(static_cast<double>(c));
    return somma / static_cast<double>(campioni.size()) > kSogliaRobot;
}

} // namespace nubio::regole_scheda_sfida
