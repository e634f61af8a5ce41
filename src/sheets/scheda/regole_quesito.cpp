/*
 * Judges a page from plain data, without touching a widget. Segna() picks the marking routine for
 * the page's type, which checks the key through ErroreChiave(), compares it with the answers and
 * fills a Marcatura with colours, markers and missed links for the page to draw. Conta() is a
 * separate, shorter pass that gives only the number of right answers. Keys are text: options count
 * from 1 and are split by semicolons, links read "left,right" with right items numbered from 5,
 * while the lists and the solutions count from 0.
 */
#include "sheets/scheda/regole_quesito.h"

#include "shell/platform/text.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace nubio::regole_quesito {

namespace {

// The order must match the values of Tipologia: Nome() uses the value as an index and DaNome()
// turns the index back into a value.
constexpr std::array<std::string_view, 8> kNomi = {"SMTT", "VF",    "SMTI",  "SMIT",
                                                   "RMTT", "CTT44", "CTT42", "CTI42"};

// The whole text as a decimal number, or none.
std::optional<int> Numero(std::string_view testo) {
    int n = 0;
    const char* fine = testo.data() + testo.size();
    auto [p, ec] = std::from_chars(testo.data(), fine, n);
    // The number must fill the whole text: "12" gives 12, while "3x", an empty text and a value
    // too big for an int give none. A minus sign is accepted, so callers check the range
    // themselves.
    if (testo.empty() || ec != std::errc{} || p != fine)
        return std::nullopt;
    return n;
}

// An index past the end reads as false, so a page with short lists is judged as if the rest were
// not ticked or not shown.
bool Acceso(const std::vector<bool>& v, std::size_t i) {
    return i < v.size() && v[i];
}

// A link "<left>,<right>" split into its two numbers, or none.
std::optional<std::pair<int, int>> Collegamento(std::string_view voce) {
    // The split is at the first comma, so "1,5,6" leaves "5,6" as the second part, which is not a
    // number, and the link is refused.
    const std::size_t virgola = voce.find(',');
    if (virgola == std::string_view::npos)
        return std::nullopt;
    const std::optional<int> a = Numero(voce.substr(0, virgola));
    const std::optional<int> b = Numero(voce.substr(virgola + 1));
    if (!a || !b)
        return std::nullopt;
    return std::pair{*a, *b};
}

// Gives the position of the last option shown, not how many are shown: with options 1, 2 and 4
// visible the result is 4.
int OpzioniDi(const Pagina& p, int massimo) {
    int n = 0;
    for (int i = 0; i < massimo; ++i)
        if (Acceso(p.mostrati, static_cast<std::size_t>(i)))
            n = i + 1;
    return n;
}

Marcatura SegnaVF(const Pagina& p) {
    Marcatura m;
    // Each shown statement is a row of its own, so the count starts from zero and grows in the
    // loop.
    m.righe = 0;
    m.colori.assign(kSlotVF, Colore::Nessuno);
    m.giusta = true;
    for (std::size_t i = 0; i < kSlotVF; ++i) {
        if (!Acceso(p.mostrati, i))
            continue;
        ++m.righe;
        const std::string& nome = i < p.nomiVF.size() ? p.nomiVF[i] : std::string();
        // A statement left unticked, or whose key is neither V nor F, is wrong, and one wrong
        // statement makes the whole page wrong.
        const bool giusto = (nome == "V" && Acceso(p.spunte, i)) || (nome == "F" && Acceso(p.spunteF, i));
        if (nome != "V" && nome != "F")
            m.errore = "statement " + std::to_string(i + 1) + " has the key '" + nome + "'";
        m.colori[i] = giusto ? Colore::Verde : Colore::Rosso;
        if (!giusto)
            m.giusta = false;
    }
    return m;
}

Marcatura SegnaScelta(const Pagina& p) {
    Marcatura m;
    m.colori.assign(kOpzioniScelta, Colore::Nessuno);
    m.marcatori.assign(kOpzioniScelta, false);
    m.errore = ErroreChiave(p.tipo, p.chiave, OpzioniDi(p, kOpzioniScelta));
    const std::optional<int> r = Numero(p.chiave);
    const bool chiaveBuona = m.errore.empty() && r;
    // The key counts from 1, so "3" means index 2. The 0 is only a filler: `giusta` is not used
    // unless the key is good.
    const std::size_t giusta = chiaveBuona ? static_cast<std::size_t>(*r - 1) : 0;
    if (chiaveBuona && Acceso(p.spunte, giusta)) {
        m.giusta = true;
        m.colori[giusta] = Colore::Verde;
    } else if (chiaveBuona) {
        m.marcatori[giusta] = true;
    }
    // On a wrong page the ticks turn red, and the marker set above shows the right option. With a
    // faulty key there is no marker, only the red ticks.
    if (!m.giusta)
        for (std::size_t i = 0; i < kOpzioniScelta; ++i)
            if (Acceso(p.spunte, i))
                m.colori[i] = Colore::Rosso;
    return m;
}

Marcatura SegnaMultipla(const Pagina& p) {
    Marcatura m;
    m.colori.assign(kOpzioniMultiple, Colore::Nessuno);
    m.marcatori.assign(kOpzioniMultiple, false);
    m.nascoste.assign(kOpzioniMultiple, false);
    m.errore = ErroreChiave(p.tipo, p.chiave, OpzioniDi(p, kOpzioniMultiple));
    const std::vector<std::string> chiave = Dividi(p.chiave);
    m.giusta = m.errore.empty();
    // With the key "1;4" and ticks on 1 and 2, option 1 turns green, option 2 red, and option 4
    // gets a marker. The page is right only when the ticks and the key agree on all the options.
    for (std::size_t i = 0; i < kOpzioniMultiple; ++i) {
        const bool inChiave = std::find(chiave.begin(), chiave.end(), std::to_string(i + 1)) != chiave.end();
        const bool spuntata = Acceso(p.spunte, i);
        if (spuntata) {
            m.colori[i] = inChiave ? Colore::Verde : Colore::Rosso;
            m.nascoste[i] = true;
            if (!inChiave)
                m.giusta = false;
        } else if (inChiave) {
            m.marcatori[i] = true;
            m.giusta = false;
        }
    }
    return m;
}

Marcatura SegnaCollegamenti(const Pagina& p) {
    Marcatura m;
    m.colori.assign(kSinistre, Colore::Nessuno);
    m.errore = ErroreChiave(p.tipo, p.chiave, Destre(p.tipo));
    // Links found among the answers are taken out of this copy, so what is left at the end is what
    // the child missed. With the key "1,5;2,6;3,7;4,8" and the answers "1,5", "2,7" and "3,7",
    // items 1 and 3 turn green, item 2 red, and the solutions are 2,6 and 4,8.
    std::vector<std::string> resto = Dividi(p.chiave);
    m.giusta = m.errore.empty();
    for (std::size_t i = 0; i < kSinistre; ++i) {
        const std::string nome = i < p.sinistre.size() ? p.sinistre[i] : std::string();
        auto trovato = std::find(resto.begin(), resto.end(), nome);
        if (trovato != resto.end()) {
            m.colori[i] = Colore::Verde;
            resto.erase(trovato);
            continue;
        }
        m.giusta = false;
        // A name shorter than two characters is taken as an item never linked: it makes the page
        // wrong but has no line to colour.
        if (nome.size() >= 2)
            m.colori[i] = Colore::Rosso;
    }
    const int destre = Destre(p.tipo);
    for (const std::string& voce : resto) {
        const std::optional<std::pair<int, int>> c = Collegamento(voce);
        // A link outside the columns has no line to draw (the key's fault is already in `errore`).
        if (c && c->first >= 1 && c->first <= kSinistre && c->second >= 5 && c->second < 5 + destre)
            m.soluzioni.push_back({c->first - 1, c->second - 5});
    }
    return m;
}

} // namespace

std::string_view Nome(Tipologia tipo) {
    return kNomi[static_cast<std::size_t>(tipo)];
}

std::optional<Tipologia> DaNome(std::string_view nome) {
    for (std::size_t i = 0; i < kNomi.size(); ++i)
        if (kNomi[i] == nome)
            return static_cast<Tipologia>(i);
    return std::nullopt;
}

Tipologia DaNomePagina(std::string_view nomePagina) {
    constexpr std::size_t kSuffisso = 7; // "(Clone)"
    if (nomePagina.size() < kSuffisso)
        return Tipologia::SMTT;
    // The last seven characters are dropped without being looked at: "VF(Clone)" leaves "VF". An
    // unknown name falls back to SMTT.
    return DaNome(nomePagina.substr(0, nomePagina.size() - kSuffisso)).value_or(Tipologia::SMTT);
}

bool ÈCollegamento(std::string_view tipo) {
    return tipo.find("CT") != std::string_view::npos;
}

bool ÈSceltaSingola(std::string_view tipo) {
    return tipo.find("SM") != std::string_view::npos;
}

// Two is the answer for all other types, so the result has a meaning only for the matching ones.
int Destre(Tipologia tipo) {
    return tipo == Tipologia::CTT44 ? 4 : 2;
}

std::vector<std::string> Dividi(std::string_view testo) {
    if (testo.empty())
        return {};
    const std::vector<std::string_view> parti = split(testo, ";");
    // The pieces are views into `testo`; copying them into strings lets the result outlive it.
    return {parti.begin(), parti.end()};
}

// Position 1 and the name "7" give "2,7". Marking compares this as text with the key's links, so
// the form must stay the same as theirs.
std::string NomeCollegamento(int sinistra, std::string_view nomeDestra) {
    return std::to_string(sinistra + 1) + "," + std::string(nomeDestra);
}

// An empty result means a good key. For the choice types `opzioniMostrate` is the last option
// shown; for the matching ones it is the size of the right column.
std::string ErroreChiave(Tipologia tipo, std::string_view chiave, int opzioniMostrate) {
    const std::string citata = "'" + std::string(chiave) + "'";
    switch (tipo) {
    case Tipologia::VF:
        return chiave == "V" || chiave == "F" ? "" : "the true/false key " + citata + " is neither V nor F";
    case Tipologia::SMTT:
    case Tipologia::SMTI:
    case Tipologia::SMIT: {
        const std::optional<int> r = Numero(chiave);
        if (!r || *r < 1 || *r > opzioniMostrate)
            return "the key " + citata + " names none of the " + std::to_string(opzioniMostrate) +
                   " options shown";
        return "";
    }
    case Tipologia::RMTT: {
        for (const std::string& voce : Dividi(chiave)) {
            const std::optional<int> r = Numero(voce);
            if (!r || *r < 1 || *r > opzioniMostrate)
                return "the key " + citata + " names an option outside the " +
                       std::to_string(opzioniMostrate) + " shown";
        }
        return "";
    }
    case Tipologia::CTT44:
    case Tipologia::CTT42:
    case Tipologia::CTI42: {
        std::vector<bool> viste(kSinistre, false);
        const std::vector<std::string> voci = Dividi(chiave);
        for (const std::string& voce : voci) {
            const std::optional<std::pair<int, int>> c = Collegamento(voce);
            // The left number is checked before it is used as an index into `viste`, so the order
            // of these tests matters. With two right items only 5 and 6 are accepted on the right.
            if (!c || c->first < 1 || c->first > kSinistre || c->second < 5 ||
                c->second >= 5 + opzioniMostrate || viste[static_cast<std::size_t>(c->first - 1)])
                return "the key " + citata + " holds the link '" + voce + "' outside its columns or twice";
            viste[static_cast<std::size_t>(c->first - 1)] = true;
        }
        // Repeated left items were refused above, so exactly four links mean that each left item
        // has one.
        if (voci.size() != kSinistre)
            return "the key " + citata + " does not link each of the four left items";
        return "";
    }
    }
    return "";
}

Marcatura Segna(const Pagina& pagina) {
    Marcatura m;
    switch (pagina.tipo) {
    case Tipologia::VF:
        m = SegnaVF(pagina);
        break;
    case Tipologia::SMTT:
    case Tipologia::SMIT:
    case Tipologia::SMTI:
        m = SegnaScelta(pagina);
        break;
    case Tipologia::RMTT:
        m = SegnaMultipla(pagina);
        break;
    case Tipologia::CTT44:
    case Tipologia::CTT42:
    case Tipologia::CTI42:
        m = SegnaCollegamenti(pagina);
        break;
    }
    // A faulty key makes the page wrong whatever the routine decided.
    if (!m.errore.empty())
        m.giusta = false;
    if (!pagina.valida) {
        m.giusta = false;
        // A fault already found in the key is kept, as it says more than the unknown type.
        if (m.errore.empty())
            m.errore = "the row's type is none of the eight";
    }
    return m;
}

int Conta(const Pagina& pagina) {
    if (!pagina.valida)
        return 0;
    switch (pagina.tipo) {
    case Tipologia::VF: {
        int n = 0;
        for (std::size_t i = 0; i < pagina.nomiVF.size() && i < kSlotVF; ++i)
            if ((pagina.nomiVF[i] == "V" && Acceso(pagina.spunte, i)) ||
                (pagina.nomiVF[i] == "F" && Acceso(pagina.spunteF, i)))
                ++n;
        return n;
    }
    case Tipologia::SMTT:
    case Tipologia::SMIT:
    case Tipologia::SMTI: {
        const std::optional<int> r = Numero(pagina.chiave);
        return r && *r >= 1 && *r <= kOpzioniScelta && Acceso(pagina.spunte, static_cast<std::size_t>(*r - 1))
                   ? 1
                   : 0;
    }
    case Tipologia::RMTT: {
        const std::vector<std::string> chiave = Dividi(pagina.chiave);
        for (std::size_t i = 0; i < kOpzioniMultiple; ++i) {
            const bool inChiave =
                std::find(chiave.begin(), chiave.end(), std::to_string(i + 1)) != chiave.end();
            // There is no partial credit: one tick too many or one missing gives 0.
            if (inChiave != Acceso(pagina.spunte, i))
                return 0;
        }
        return 1;
    }
    case Tipologia::CTT44:
    case Tipologia::CTT42:
    case Tipologia::CTI42: {
        const std::vector<std::string> chiave = Dividi(pagina.chiave);
        for (std::size_t i = 0; i < kSinistre; ++i) {
            const std::string nome = i < pagina.sinistre.size() ? pagina.sinistre[i] : std::string();
            // Nothing is removed from the key here, unlike in marking. Link names begin with the
            // number of their own left item, so two items cannot match the same link.
            if (std::find(chiave.begin(), chiave.end(), nome) == chiave.end())
                return 0;
        }
        return 1;
    }
    }
    return 0;
}

} // namespace nubio::regole_quesito
