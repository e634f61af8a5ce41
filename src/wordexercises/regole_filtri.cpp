/*
 * Decides which filter rows a screen shows, which words and pairs may enter a list, and how the
 * list title reads. The functions keep no state between calls apart from one constant keyboard
 * table; the screen's differences arrive through VariantiParole. A word row goes through
 * PassaTestParola, which reads its numeric columns with LeggiIntero and, for the keyboard
 * exercise, asks ScrivibileSullaTastiera. Pairs are thinned out separately by SoloCoppieDettabili.
 */
#include "wordexercises/regole_filtri.h"

#include <algorithm>
#include <charconv>
#include <unordered_set>

namespace nubio {

// The range check comes before the cast, so a value such as -1 never becomes a TipoContenuto.
std::optional<TipoContenuto> TipoDaValore(int valore) {
    if (valore < 0 || valore > 3)
        return std::nullopt;
    return static_cast<TipoContenuto>(valore);
}

// The index is not checked: tipo must be one of the four enumerators, which TipoDaValore ensures
// for a raw number.
std::string_view TestoContenuto(TipoContenuto tipo) {
    return kTestiContenuto[static_cast<std::size_t>(tipo)];
}

bool RigaPresente(RigaFiltro riga, const VariantiParole& v) {
    switch (riga) {
    case RigaFiltro::Frequenza:
        return v.filtroFrequenza;
    case RigaFiltro::AccentoTonico:
        return v.filtroAccentoTonico;
    case RigaFiltro::Accento:
        return v.filtroAccento;
    // Rows without a flag of their own belong to every screen.
    default:
        return true;
    }
}

// Presence on the screen is tested first, so a missing row stays hidden even for words.
bool RigaVisibile(RigaFiltro riga, TipoContenuto tipo, const VariantiParole& v) {
    if (!RigaPresente(riga, v))
        return false;
    const bool parole = tipo == TipoContenuto::Parole;
    const bool coppie = tipo == TipoContenuto::CoppieMinime;
    const bool sillabe = tipo == TipoContenuto::Sillabe;
    const bool nonParole = tipo == TipoContenuto::NonParole;
    switch (riga) {
    case RigaFiltro::Contenuto:
        return true;
    case RigaFiltro::NumeroParole:
        return parole;
    case RigaFiltro::NumeroCoppie:
        return coppie;
    case RigaFiltro::NumeroSillabe:
        return sillabe;
    case RigaFiltro::NumeroNonParole:
        return nonParole;
    case RigaFiltro::Intervallo:
        return parole || nonParole;
    case RigaFiltro::Classe:
    case RigaFiltro::Frequenza:
    case RigaFiltro::AccentoTonico:
    case RigaFiltro::Accento:
    case RigaFiltro::StruttureParole:
        return parole;
    case RigaFiltro::StrutturaSillaba:
        return sillabe;
    case RigaFiltro::StruttureNonParole:
        return nonParole;
    case RigaFiltro::Iniziale:
        return parole || nonParole;
    case RigaFiltro::TipoCoppia:
        return coppie;
    }
    // Reached only by a value outside the enum; a new row needs its own case above or it stays
    // hidden.
    return false;
}

std::string_view EtichettaIniziale(TipoContenuto tipo) {
    return tipo == TipoContenuto::NonParole ? "Iniziale delle non parole" : "Iniziale delle parole";
}

// The whole text must be the number: "3" gives 3, while "", "3 ", "+3" and a value too large for
// int give none.
std::optional<int> LeggiIntero(std::string_view testo) {
    int valore = 0;
    const char* fine = testo.data() + testo.size();
    auto [resto, errore] = std::from_chars(testo.data(), fine, valore);
    if (testo.empty() || errore != std::errc{} || resto != fine)
        return std::nullopt;
    return valore;
}

// The pointer refers into riga and is valid only as long as that row.
const std::string* StrutturaSillaba(const Tabella::Riga& riga, int n) {
    switch (n) {
    case 1:
        return &riga.ortografia_I_sillaba;
    case 2:
        return &riga.ortografia_II_sillaba;
    case 3:
        return &riga.ortografia_III_sillaba;
    case 4:
        return &riga.ortografia_IV_sillaba;
    case 5:
        return &riga.ortografia_V_sillaba;
    case 6:
        return &riga.ortografia_VI_sillaba;
    case 7:
        return &riga.ortografia_VII_sillaba;
    case 8:
        return &riga.ortografia_VIII_sillaba;
    default:
        return nullptr;
    }
}

// The tests are joined by "and", and the first failure rejects the row.
bool PassaTestParola(const Tabella::Riga& r, const FiltriParole& f, const VariantiParole& v,
                     bool conStrutture) {
    const std::optional<int> sillabe = LeggiIntero(r.numero_sillabe);
    if (!sillabe || *sillabe < f.da || *sillabe > f.a)
        return false;
    if (v.esclusioniFisse &&
        (r.classe_grammaticale == "articolo" || r.classe_grammaticale == "congiunzione" ||
         r.classe_grammaticale == "interiezione"))
        return false;
    // This limit relies on the table's letter column; a row whose column is not a number is
    // rejected. A limit of 0 turns the test off.
    if (v.lettereMassime > 0) {
        const std::optional<int> lettere = LeggiIntero(r.numero_lettere);
        if (!lettere || *lettere > v.lettereMassime)
            return false;
    }
    if (v.soloTastiera && !ScrivibileSullaTastiera(r.parola, v.lettereMassime))
        return false;
    if (!f.classe.empty() && r.classe_grammaticale != f.classe)
        return false;
    if (v.filtroFrequenza && !f.frequenza.empty() && r.frequenza != f.frequenza)
        return false;
    if (v.filtroAccentoTonico && !f.accentoTonico.empty() && r.accento_tonico != f.accentoTonico)
        return false;
    // Any value of f.accento other than 1 and 2 lets every row through.
    if (v.filtroAccento && ((f.accento == 1 && r.accento != "sì") || (f.accento == 2 && r.accento != "no")))
        return false;
    if (!f.iniziale.empty() && !r.parola.starts_with(f.iniziale))
        return false;
    if (conStrutture) {
        for (std::size_t i = 0; i < f.strutture.size(); ++i) {
            if (f.strutture[i] == kTutte)
                continue;
            // Index 0 is syllable 1. A label past the eighth that is not "Tutte" gets null here
            // and rejects the row.
            const std::string* s = StrutturaSillaba(r, static_cast<int>(i) + 1);
            if (!s || *s != f.strutture[i])
                return false;
        }
    }
    return true;
}

namespace {

// The keyboard's letters as a test per character: the small ASCII letters by a table, the accented ones (two
// UTF-8 bytes each) by their second byte after 0xC3.
struct Tasti {
    bool ascii[128] = {};
    bool accentati[64] = {};
    Tasti() {
        for (std::string_view t : kTastiTastiera) {
            if (t.size() == 1)
                ascii[static_cast<unsigned char>(t[0])] = true;
            else if (t.size() == 2 && static_cast<unsigned char>(t[0]) == 0xC3)
                accentati[static_cast<unsigned char>(t[1]) & 0x3F] = true;
        }
    }
};

} // namespace

// Length is counted in characters, not bytes: "perù" takes five bytes but counts as 4, so it
// passes a limit of 4.
bool ScrivibileSullaTastiera(std::string_view parola, int lettere) {
    // Built once, on the first call, and only read afterwards.
    static const Tasti tasti;
    if (parola.empty())
        return false;
    int conteggio = 0;
    // The loop header counts one character per round, while the body moves i by one or two bytes.
    for (std::size_t i = 0; i < parola.size(); ++conteggio) {
        const auto c = static_cast<unsigned char>(parola[i]);
        if (c < 0x80) {
            if (!tasti.ascii[c])
                return false;
            ++i;
        } else if (c == 0xC3 && i + 1 < parola.size() &&
                   (static_cast<unsigned char>(parola[i + 1]) & 0xC0) == 0x80) {
            if (!tasti.accentati[static_cast<unsigned char>(parola[i + 1]) & 0x3F])
                return false;
            i += 2;
        } else {
            return false; // any other letter, or bytes that are not UTF-8
        }
    }
    return lettere <= 0 || conteggio <= lettere;
}

void SoloCoppieDettabili(std::vector<Tabella::Coppia>& coppie, const VariantiParole& v,
                         const std::vector<Tabella::Riga>& righe, const Forme& forme) {
    if (!v.soloTastiera)
        return;
    // The set holds views into righe, not copies, so the rows must stay unchanged while it is in
    // use.
    std::unordered_set<std::string_view> parole;
    parole.reserve(righe.size());
    for (const Tabella::Riga& r : righe)
        parole.insert(r.parola);
    // Only the first word is looked up, in the table and then in the forms; the pairs kept stay in
    // their order.
    std::erase_if(coppie, [&](const Tabella::Coppia& c) {
        return !parole.contains(c.prima) && !forme.Contiene(c.prima);
    });
}

std::string TitoloLista(TipoContenuto tipo, std::size_t candidati, int voluti) {
    const std::string n = std::to_string(voluti);
    std::string titolo(TestoContenuto(tipo));
    if (candidati == 0)
        return titolo + " (0/" + n + ")";
    // With 10 wanted, 7 candidates give "(7/10)" and 25 give "(10/10)". A negative voluti is
    // raised to 0 before the cast, which would otherwise turn it into a huge number.
    const auto mostrati = std::min<std::size_t>(candidati, static_cast<std::size_t>(std::max(voluti, 0)));
    return titolo + " (" + std::to_string(mostrati) + "/" + n + ")";
}

std::string TitoloCambioContenuto(TipoContenuto tipo, std::size_t candidati, int voluti) {
    // candidati is ignored for non-words: 10 wanted reads "Non parole (10/10)" even before any is
    // made.
    if (tipo == TipoContenuto::NonParole) {
        const std::string n = std::to_string(voluti);
        return std::string(TestoContenuto(tipo)) + " (" + n + "/" + n + ")";
    }
    return TitoloLista(tipo, candidati, voluti);
}

} // namespace nubio
