// The concept-map editor's rules as pure functions.

#include "teachertools/mappe/regole_mappe.h"

#include "engine/utf8.h"
#include "shell/platform/text.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace nubio::mappe {

namespace {

// One row of a camera table: the band's upper edge, the camera's place and size and the vertical range.
struct Banda {
    // Inclusive edge: an aspect of exactly 1.4 still belongs to the first band. In `limiti`, x is
    // the lowest and y the highest camera position, the order PosizionePan needs for its clamp.
    float finoA;
    Vec3 posizione;
    float dimensione;
    Vec2 limiti;
};

constexpr float kInfinito = 1e30f;

// Landscape: the view's centre in x stays -510 and may move to 510.
const std::array<Banda, 4> kBandeOrizzontali = {{
    {1.4f, {-510, 480, -10}, 930, {-310, 480}},
    {1.7f, {-510, 640, -10}, 775, {-465, 640}},
    {1.8f, {-510, 720, -10}, 697, {-540, 720}},
    {kInfinito, {-510, 795, -10}, 624, {-610, 795}},
}};

// Upright: the lowest position of the first three rows is 194 less the starting height.
const std::array<Banda, 4> kBandeVerticali = {{
    {1.4f, {0, 998, -10}, 930, {194 - 998, 998}},
    {1.7f, {0, 1153, -10}, 775, {194 - 1153, 1153}},
    {1.8f, {0, 1230, -10}, 697, {194 - 1230, 1230}},
    {kInfinito, {0, 1300, -10}, 624, {-1130, 1300}},
}};

// The first match wins, so rows must stay in ascending order of finoA: 1.78 passes 1.4 and 1.7 and
// stops at the 1.8 row. The last row also serves a value that is not a number, for which every
// comparison fails.
const Banda& BandaDi(const std::array<Banda, 4>& bande, float aspetto) {
    for (const Banda& b : bande)
        if (aspetto <= b.finoA)
            return b;
    return bande.back();
}

// Searches again from the start after each replacement, so a run of three blanks shrinks to two
// and then to one. Each round removes one character, which ends the loop.
std::string SenzaDoppiSpazi(std::string testo) {
    std::string::size_type i;
    while ((i = testo.find("  ")) != std::string::npos)
        testo.replace(i, 2, " ");
    return testo;
}

} // namespace

AssettoCamera InitializeCamera(std::string_view orientamento, float aspetto) {
    AssettoCamera a;
    const bool orizzontale = orientamento == kOrizzontale;
    const bool verticale = orientamento == kVerticale;
    a.orizzontale = orizzontale;
    a.rotazioneFoglio = orizzontale ? 90 : 0;
    a.dimensioneContenitori = orizzontale ? Vec2{kLatoLungo, kLatoCorto} : Vec2{kLatoCorto, kLatoLungo};
    // An unknown orientation keeps the upright container size and no sheet rotation, and leaves
    // the camera fields at their defaults.
    if (!orizzontale && !verticale)
        return a;
    const Banda& b = BandaDi(orizzontale ? kBandeOrizzontali : kBandeVerticali, aspetto);
    a.posizione = b.posizione;
    a.dimensione = b.dimensione;
    a.limitiVerticali = b.limiti;
    if (orizzontale)
        a.limitiOrizzontali = Vec2{-510, 510};
    a.limiteSuperiore = orizzontale ? 1000 : 1515;
    return a;
}

// Moves the camera by the gap between the point first grabbed and the point now under the pointer,
// which keeps the grabbed point under it. With 300 grabbed, 250 now below and the camera at 100, y
// becomes 150. Each limit pair must be lowest first, as std::clamp requires. Upright views ignore
// the horizontal limits and stay at x 0.
Vec3 PosizionePan(bool orizzontale, Vec3 dragOrigin, Vec2 sotto, Vec3 camera, Vec2 limitiVerticali,
                  Vec2 limitiOrizzontali) {
    const float y = std::clamp(dragOrigin.y - sotto.y + camera.y, limitiVerticali.x, limitiVerticali.y);
    if (!orizzontale)
        return {0, y, -10};
    const float x = std::clamp(dragOrigin.x - sotto.x + camera.x, limitiOrizzontali.x, limitiOrizzontali.y);
    return {x, y, -10};
}

// A d1 greater than d0 makes the view smaller, hence closer: size 775 with 300 and 250 gives 725.
// Raising the maximum to at least the minimum keeps std::clamp valid; if the two cross, the result
// is the minimum.
float ZoomPinch(float dimensione, float d1, float d0, float minimo, float massimo) {
    return std::clamp(dimensione - (d1 - d0), minimo, std::max(minimo, massimo));
}

// The negative factor makes a positive m zoom in when zoomSpeed is positive: size 775, m 0.1 and
// speed 0.05 give 725, if the limits allow it.
float ZoomRotella(float dimensione, float m, float minimo, float massimo, float zoomSpeed) {
    return std::clamp(dimensione + m * zoomSpeed * -10000.f, minimo, std::max(minimo, massimo));
}

// Only a press and release closer together than kSogliaTocco count as a tap, so panning the sheet
// creates no node. The centre is capped at the top only; x passes unchanged.
std::optional<Vec2> CentroNuovoNodo(Vec2 pressione, Vec2 rilascio, bool suMenuOBarra, Vec2 puntoFoglio,
                                    int limiteSuperiore) {
    if (suMenuOBarra || (rilascio - pressione).length() >= kSogliaTocco)
        return std::nullopt;
    return Vec2{puntoFoglio.x, std::min(puntoFoglio.y, static_cast<float>(limiteSuperiore))};
}

// For the two known orientations this is 150 above the limiteSuperiore set by InitializeCamera:
// 1515 and 1000.
int LimiteSuperioreDrag(std::string_view orientamento) {
    return orientamento == kVerticale ? 1665 : 1150;
}

// Only the top is bounded; z is set to 0 when the cap applies and otherwise passes through.
Vec3 PosizioneTrascinata(Vec3 posizione, int limiteSuperioreDrag) {
    if (posizione.y > static_cast<float>(limiteSuperioreDrag))
        return {posizione.x, static_cast<float>(limiteSuperioreDrag), 0};
    return posizione;
}

// With y growing upward, a downward drag has a negative d.y and must enlarge the node: 400 by 300
// with d (50, -40) asks for 450 by 340. Each side is held at its own minimum.
Vec2 DimensioneRidimensionata(Vec2 iniziale, Vec2 d) {
    return {std::max(kDimensioneMinimaNodo.x, iniziale.x + d.x),
            std::max(kDimensioneMinimaNodo.y, iniziale.y - d.y)};
}

// White stands in for an index outside the palette and for an entry that does not parse, so
// callers always get a colour.
Color ColorePalette(int indice) {
    if (indice < 0 || indice >= static_cast<int>(kPalette.size()))
        return Color{1, 1, 1, 1};
    return Color::from_hex(kPalette[static_cast<std::size_t>(indice)]).value_or(Color{1, 1, 1, 1});
}

// Drops "|", ";" and line breaks because the stored text uses them to separate fields, records and
// lines. Working byte by byte is sound, since these ASCII values never occur inside a longer UTF-8
// sequence. Blanks are joined last, because removing a character can bring two together: "a | b"
// would otherwise keep both.
std::string TestoDigitato(std::string_view testo) {
    std::string s;
    s.reserve(testo.size());
    for (char c : testo)
        if (c != '|' && c != ';' && c != '\n' && c != '\r')
            s += c;
    return SenzaDoppiSpazi(std::move(s));
}

std::string Rifinito(std::string_view testo) {
    return std::string(trim_blanks(testo));
}

// Keeps "|", which separates fields only within node and link records; the topic is not part of
// one.
std::string ArgomentoDigitato(std::string_view testo) {
    std::string s;
    s.reserve(testo.size());
    for (char c : testo)
        if (c != ';')
            s += c;
    return SenzaDoppiSpazi(std::move(s));
}

std::optional<std::string_view> ControlloArgomento(std::string_view testo) {
    // Must come first, since an empty text would also fail the length test and get the wrong
    // message. Blanks alone are not empty here and are reported as too short.
    if (testo.empty())
        return kArgomentoVuoto;
    if (LunghezzaUtf16(Rifinito(testo)) < 5)
        return kArgomentoCorto;
    return std::nullopt;
}

// Counts UTF-16 units, not bytes or characters: "è" counts 1 though it takes two bytes, and an
// emoji above U+FFFF counts 2.
int LunghezzaUtf16(std::string_view utf8) {
    int n = 0;
    for (char32_t c : utf8_decode(utf8))
        n += c > 0xFFFF ? 2 : 1;
    return n;
}

// A label of 5 units is 5 * 20 + 100 = 200 wide; the height is fixed.
Vec2 DimensioneEtichetta(std::string_view testo) {
    return {static_cast<float>(LunghezzaUtf16(testo)) * 20 + 100, 100};
}

namespace {

// The text broken into lines of at most `massimo` characters.
std::vector<std::u32string> Righe(const std::u32string& testo, std::size_t massimo) {
    // `massimo` must be at least 1: with 0 the loop that cuts long words would remove nothing and
    // never end. Impagina ensures this. Only blanks separate words.
    std::vector<std::u32string> righe;
    std::u32string riga;
    std::size_t i = 0;
    while (i < testo.size()) {
        std::size_t fine = testo.find(U' ', i);
        if (fine == std::u32string::npos)
            fine = testo.size();
        std::u32string parola = testo.substr(i, fine - i);
        i = fine + 1;
        // Cuts a word longer than a line into full lines, after closing the line in progress to
        // keep the order. With a maximum of 3, "abcdefgh" gives "abc" and "def", and "gh" starts
        // the next line.
        while (parola.size() > massimo) {
            if (!riga.empty()) {
                righe.push_back(riga);
                riga.clear();
            }
            righe.push_back(parola.substr(0, massimo));
            parola.erase(0, massimo);
        }
        if (riga.empty())
            riga = parola;
        else if (riga.size() + 1 + parola.size() <= massimo)
            riga += U' ' + parola;
        else {
            righe.push_back(riga);
            riga = parola;
        }
    }
    if (!riga.empty())
        righe.push_back(riga);
    return righe;
}

} // namespace

// Tries sizes from 44 down to 24 in steps of 4 and stops at the first whose lines fit the height.
// If none fits, the layout at 24 is returned, even though it is taller than the box.
TestoImpaginato Impagina(std::string_view testo, Vec2 box) {
    const std::u32string t = utf8_decode(testo);
    TestoImpaginato esito;
    for (float dimensione = 44; dimensione >= 24; dimensione -= 4) {
        // Estimates a character as 0.56 of the font size after 50 units of margin: a box 400 wide
        // at size 44 gives 350 / 24.64, so 14 characters. The floor of 1 also covers boxes
        // narrower than the margin, where the quotient is negative.
        const auto massimo =
            static_cast<std::size_t>(std::max(1.f, std::floor((box.x - 50) / (dimensione * 0.56f))));
        const auto righe = Righe(t, massimo);
        std::string unite;
        for (const auto& r : righe)
            unite += (unite.empty() ? "" : "\n") + utf8_encode(r);
        esito = {unite, dimensione};
        // A line takes 1.25 times the font size: in a box 300 high, size 44 allows 270 / 55, so 4
        // lines.
        if (static_cast<float>(righe.size()) * dimensione * 1.25f <= box.y - 30)
            break;
    }
    return esito;
}

// Middles of the right, left, top and bottom sides in that order, each 20 inside the edge. The
// corner is the top left, so y falls towards the bottom.
std::array<Vec2, 4> Ancore(const Rettangolo& r) {
    const float x = r.angolo.x;
    const float y = r.angolo.y;
    const float w = r.dimensione.x;
    const float h = r.dimensione.y;
    return {{{x + w - 20, y - h / 2}, {x + 20, y - h / 2}, {x + w / 2, y - 20}, {x + w / 2, y - h + 20}}};
}

// Compares all 16 anchor pairs and keeps the shortest. For two 400 by 300 boxes with corners (0,
// 0) and (600, 0), the right anchor at x 380 meets the left one at x 620, 240 apart. On a tie the
// earlier pair stays, because only a strictly shorter one replaces it.
std::pair<Vec2, Vec2> PuntiLinea(const Rettangolo& primo, const Rettangolo& secondo) {
    const auto a = Ancore(primo);
    const auto b = Ancore(secondo);
    std::pair<Vec2, Vec2> migliore{a[0], b[0]};
    float distanza = (a[0] - b[0]).length();
    for (const Vec2& p : a)
        for (const Vec2& q : b) {
            const float d = (p - q).length();
            if (d < distanza) {
                distanza = d;
                migliore = {p, q};
            }
        }
    return migliore;
}

// Touching the first node again does not raise the count, so a node cannot become its own partner:
// from an empty choice, A, A, B gives Primo, Primo, Secondo. Nothing here lowers `numero`, so the
// choice must be reset before another pair is picked.
EsitoScelta Scegli(SceltaNodi& scelta, const void* nodo) {
    if (nodo != scelta.nodo1)
        ++scelta.numero;
    if (scelta.numero >= 2) {
        scelta.nodo2 = nodo;
        return EsitoScelta::Secondo;
    }
    scelta.nodo1 = nodo;
    return EsitoScelta::Primo;
}

// Transizione relies on this to separate tools from menu levels, and TestoModalità has a text for
// the same five states; a new tool must be added to both functions.
bool ModalitàStrumento(StatoMenu s) {
    switch (s) {
    case StatoMenu::CreaNodo:
    case StatoMenu::EliminaNodo:
    case StatoMenu::CreaCollegamento:
    case StatoMenu::EliminaCollegamento:
    case StatoMenu::ModificaTestoCollegamento:
        return true;
    default:
        return false;
    }
}

std::string_view TestoModalità(StatoMenu s) {
    switch (s) {
    case StatoMenu::CreaNodo:
        return "Tocca lo schermo per creare un nodo";
    case StatoMenu::EliminaNodo:
        return "Seleziona il nodo che desideri eliminare";
    case StatoMenu::CreaCollegamento:
        return "Seleziona due nodi per creare un collegamento";
    case StatoMenu::EliminaCollegamento:
        return "Seleziona due nodi per eliminare il loro collegamento";
    case StatoMenu::ModificaTestoCollegamento:
        return "Seleziona due nodi per modificare il titolo del loro nodo";
    default:
        return "";
    }
}

// Only the three link tools wait for a second node; other states get an empty text.
std::string_view TestoSecondoNodo(StatoMenu s) {
    switch (s) {
    case StatoMenu::CreaCollegamento:
        return "Seleziona un altro nodo per creare il collegamento";
    case StatoMenu::EliminaCollegamento:
        return "Seleziona un altro nodo per eliminare il loro collegamento";
    case StatoMenu::ModificaTestoCollegamento:
        return "Seleziona un altro nodo per modificare il testo del loro collegamento";
    default:
        return "";
    }
}

// A refused step keeps the state and returns a message with the number of the button pressed, 1 to
// 3; otherwise the message is empty and the number 0. With one node, the first button of
// StrumentiCollegamento stays there and returns kDueNodi and 1. The messages are views of string
// literals, so they outlive the call.
TransizioneMenu Transizione(StatoMenu da, EventoMenu evento, int nodi, int collegamenti) {
    using S = StatoMenu;
    using E = EventoMenu;
    constexpr std::string_view kNessunNodo = "Crea almeno un nodo";
    constexpr std::string_view kDueNodi = "Crea almeno un due nodi";
    constexpr std::string_view kNessunCollegamento = "Crea almeno un collegamento";
    auto vai = [](S a) { return TransizioneMenu{a, {}, 0}; };
    const TransizioneMenu resta = vai(da);
    // Tools are settled before the switch. A touch outside closes a menu level but leaves a tool
    // active.
    if (ModalitàStrumento(da)) {
        if (evento == E::Menu || evento == E::Indietro)
            return vai(S::Chiuso);
        // Deleting tools close once nothing is left to delete, and label editing closes after one
        // pair. CreaCollegamento stays active for further pairs.
        if ((da == S::EliminaNodo && evento == E::UltimoNodoEliminato) ||
            (da == S::EliminaCollegamento && evento == E::UltimoCollegamentoEliminato) ||
            (da == S::ModificaTestoCollegamento && evento == E::SecondoNodoScelto))
            return vai(S::Chiuso);
        return resta;
    }
    switch (da) {
    case S::Chiuso:
        return evento == E::Menu ? vai(S::PrimoLivello) : resta;
    case S::PrimoLivello:
        if (evento == E::Menu || evento == E::ToccoFuori)
            return vai(S::Chiuso);
        if (evento == E::PrimoPulsante)
            return vai(S::StrumentiNodo);
        if (evento == E::SecondoPulsante)
            return vai(S::StrumentiCollegamento);
        return resta;
    case S::StrumentiNodo:
        if (evento == E::Menu)
            return vai(S::PrimoLivello);
        if (evento == E::ToccoFuori)
            return vai(S::Chiuso);
        if (evento == E::PrimoPulsante)
            return vai(S::CreaNodo);
        if (evento == E::SecondoPulsante)
            return nodi >= 1 ? vai(S::EliminaNodo) : TransizioneMenu{da, kNessunNodo, 2};
        return resta;
    case S::StrumentiCollegamento:
        if (evento == E::Menu)
            return vai(S::PrimoLivello);
        if (evento == E::ToccoFuori)
            return vai(S::Chiuso);
        if (evento == E::PrimoPulsante)
            return nodi >= 2 ? vai(S::CreaCollegamento) : TransizioneMenu{da, kDueNodi, 1};
        if (evento == E::SecondoPulsante)
            return collegamenti >= 1 ? vai(S::EliminaCollegamento)
                                     : TransizioneMenu{da, kNessunCollegamento, 2};
        if (evento == E::TerzoPulsante)
            return collegamenti >= 1 ? vai(S::ModificaTestoCollegamento)
                                     : TransizioneMenu{da, kNessunCollegamento, 3};
        return resta;
    default:
        return resta;
    }
}

// The counts tested here must match those in Transizione, so that a button drawn as disabled is
// one whose press is refused. Such a button keeps its flag true, since pressing it still brings up
// the message. The third flag is false at levels where Transizione ignores TerzoPulsante.
std::array<AspettoPulsante, 3> Aspetto(StatoMenu livello, int nodi, int collegamenti) {
    const std::string cartella(kCartellaImmagini);
    const std::string aggiungi = cartella + "MenuElementi";
    const std::string elimina = cartella + "ToolElimina";
    const std::string etichetta = cartella + "ButtonEtichetta";
    auto colore = [](bool abilitato) { return abilitato ? kColoreAbilitato : kColoreDisabilitato; };
    if (livello == StatoMenu::StrumentiNodo)
        return {{{aggiungi, kColoreAbilitato, true},
                 {elimina, colore(nodi >= 1), true},
                 {etichetta, kColoreBianco, false}}};
    if (livello == StatoMenu::StrumentiCollegamento)
        return {{{aggiungi, colore(nodi >= 2), true},
                 {elimina, colore(collegamenti >= 1), true},
                 {etichetta, colore(collegamenti >= 1), true}}};
    // Used for the first level and for every state other than the two tool menus.
    return {{{cartella + "ButtonNodi", kColoreBianco, true},
             {cartella + "ButtonCollegamenti", kColoreBianco, true},
             {etichetta, kColoreBianco, false}}};
}

// Unlike ColorePalette, an index out of range gives no colour, which lets the caller tell it from
// a real choice.
std::optional<Color> ColoreCollegamenti(int opzione) {
    static const std::array<std::string_view, 4> kColori = {"246EB9", "000000", "72A98F", "EF233C"};
    if (opzione < 0 || opzione >= static_cast<int>(kColori.size()))
        return std::nullopt;
    return Color::from_hex(kColori[static_cast<std::size_t>(opzione)]);
}

} // namespace nubio::mappe
