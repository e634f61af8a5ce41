#pragma once

// The concept-map editor without a screen: the camera set-up per orientation and window shape, the view's
// pan and zoom, the tap that places a node, the node's size and drag limit, the texts of nodes, labels and
// the topic, where a link's line meets its two nodes, the pick of two nodes, and the element menu's levels,
// modes, hint texts and button looks.
#include "engine/math.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace nubio::mappe {

// ---- texts of the screen ----
inline constexpr std::string_view kOrizzontale = "Orizzontale";
inline constexpr std::string_view kVerticale = "Verticale";
inline constexpr std::string_view kCartellaImmagini = "Immagini/Tools/Mappe concettuali/";
inline constexpr std::string_view kCartellaAnteprime = "Immagini/Tools/Mappe concettuali/Anteprima/";
inline constexpr std::string_view kArgomentoVuoto = "Inserisci l'argomento della mappa concettuale";
inline constexpr std::string_view kArgomentoCorto =
    "Per proseguire, inserisci almeno 5 caratteri che descrivano l'argomento";

// ---- the sheet and the camera ----

// The sheet in its own units: 2480 x 3508 upright, 3508 x 2480 turned, centred on the origin.
inline constexpr float kLatoCorto = 2480;
inline constexpr float kLatoLungo = 3508;
// Farthest zoom and the wheel's factor.
inline constexpr float kMaxSize = 2200;
inline constexpr float kZoomSpeed = 0.1f;
// A press that moves this many screen pixels or more is a drag, not a tap.
inline constexpr float kSogliaTocco = 50;

// What the camera set-up gives for one orientation and one window shape. Fields left empty keep what the
// screen had.
struct AssettoCamera {
    bool orizzontale = false;
    // The sheet picture's turn about the view axis (90 on a landscape sheet).
    float rotazioneFoglio = 0;
    // The size of the node and link containers.
    Vec2 dimensioneContenitori;
    std::optional<Vec3> posizione;
    std::optional<float> dimensione;
    // limitCameraMove (lowest, highest) and limitCameraMoveOrizzontale.
    std::optional<Vec2> limitiVerticali;
    std::optional<Vec2> limitiOrizzontali;
    std::optional<int> limiteSuperiore;
};

// The camera set-up for `orientamento` ("Orizzontale" or "Verticale") and the window's width / height.
// Each band of shapes is closed on its upper edge (up to 1.4, to 1.7, to 1.8, wider) and the first serves
// every narrower window, portrait ones included, so any window gets a tuned view. Another orientation text
// sets nothing but the sheet's upright look.
AssettoCamera InitializeCamera(std::string_view orientamento, float aspetto);

// Where the camera goes while one finger drags the view: the sheet point where the drag began stays under
// the finger (`sotto` is the sheet point under it now) until a limit holds it. On an upright sheet x is 0.
Vec3 PosizionePan(bool orizzontale, Vec3 dragOrigin, Vec2 sotto, Vec3 camera, Vec2 limitiVerticali,
                  Vec2 limitiOrizzontali);

// The size after a pinch: spreading the fingers from d0 to d1 pixels shrinks it by d1 - d0, held within
// [minimo, massimo].
float ZoomPinch(float dimensione, float d1, float d0, float minimo, float massimo = kMaxSize);
// The size after a wheel movement m (one wheel step is 0.1): size - m x zoomSpeed x 10000, held within
// [minimo, massimo].
float ZoomRotella(float dimensione, float m, float minimo, float massimo = kMaxSize,
                  float zoomSpeed = kZoomSpeed);
// The wheel movement of one reported wheel step.
inline constexpr float kMovimentoPerScatto = 0.1f;

// The sheet point where a tap in the add-node mode centres a new node: none when the release lies on the
// menu button or the top bar, or is kSogliaTocco pixels or more from the press; y is held at
// `limiteSuperiore`.
std::optional<Vec2> CentroNuovoNodo(Vec2 pressione, Vec2 rilascio, bool suMenuOBarra, Vec2 puntoFoglio,
                                    int limiteSuperiore);

// ---- nodes ----

inline const Vec2 kDimensioneNodo{400, 300};
inline const Vec2 kDimensioneMinimaNodo{400, 200};

// The top-left corner of a node of this size centred on a point.
inline Vec2 AngoloDaCentro(Vec2 centro, Vec2 dimensione) {
    return {centro.x - dimensione.x / 2, centro.y + dimensione.y / 2};
}

// Highest y of a dragged node's top-left corner: 1665 on an upright sheet, 1150 on any other.
int LimiteSuperioreDrag(std::string_view orientamento);
// A dragged node's top-left corner and depth: above the limit it is held there at depth 0.
Vec3 PosizioneTrascinata(Vec3 posizione, int limiteSuperioreDrag);
// The size a resize drag gives: the drag d (in the node's own coordinates, y upwards) grows the width to
// the right and the height downwards, held at 400 x 200 at least.
Vec2 DimensioneRidimensionata(Vec2 iniziale, Vec2 d);

// The five body colours of the palette, in button order.
inline constexpr std::array<std::string_view, 5> kPalette = {"FFFFFF", "FFE3C2", "D6E9FF", "DDF2E3",
                                                             "FFF4B8"};
Color ColorePalette(int indice);

// A node text or a link label as typed: every "  " becomes " " until none is left, and "|", ";" and line
// breaks are dropped (the stored map cannot carry them).
std::string TestoDigitato(std::string_view testo);
// White space trimmed at both ends (blanks, tabs, line breaks).
std::string Rifinito(std::string_view testo);
// The topic as typed: double blanks become one, ";" is dropped.
std::string ArgomentoDigitato(std::string_view testo);
// The toast a topic gets on "Avanti", or none when it is accepted (at least 5 characters once trimmed).
std::optional<std::string_view> ControlloArgomento(std::string_view testo);
// Length in 16-bit text units (a character beyond the basic plane counts twice).
int LunghezzaUtf16(std::string_view utf8);
// A label plate's size for its text: (length x 20 + 100, 100).
Vec2 DimensioneEtichetta(std::string_view testo);

// A node's text laid out in its box: the lines (broken at blanks, a word longer than a line broken where it
// must) and the font size, the largest of 44, 40, ... 24 at which the lines fit the box's height (24 when
// none does). Glyphs are taken as 0.56 of the size wide on average.
struct TestoImpaginato {
    std::string righe;
    float dimensione = 44;
};
TestoImpaginato Impagina(std::string_view testo, Vec2 box);

// ---- links ----

// A node's rectangle: top-left corner (x, y), depth z, size (w, h).
struct Rettangolo {
    Vec3 angolo;
    Vec2 dimensione;
};
// The four anchors 20 units inside the edges' mid-points: right, left, top, bottom.
std::array<Vec2, 4> Ancore(const Rettangolo& r);
// The two ends of a link's line: the closest pair of anchors, the first node's tried in anchor order and
// for each the second's; a later pair wins only when strictly shorter.
std::pair<Vec2, Vec2> PuntiLinea(const Rettangolo& primo, const Rettangolo& secondo);

// The pick of two nodes in a link mode. Nodes are told apart by identity only.
struct SceltaNodi {
    const void* nodo1 = nullptr;
    const void* nodo2 = nullptr;
    int numero = 0;
};
enum class EsitoScelta { Primo, Secondo };
// One tap on a node: a tap on the first node again does not count, so a pair is always two nodes.
EsitoScelta Scegli(SceltaNodi& scelta, const void* nodo);

// ---- the element menu ----

enum class StatoMenu {
    Chiuso,
    PrimoLivello,
    StrumentiNodo,
    StrumentiCollegamento,
    CreaNodo,
    EliminaNodo,
    CreaCollegamento,
    EliminaCollegamento,
    ModificaTestoCollegamento,
};
enum class EventoMenu {
    Menu,
    PrimoPulsante,
    SecondoPulsante,
    TerzoPulsante,
    ToccoFuori,
    Indietro,
    UltimoNodoEliminato,
    UltimoCollegamentoEliminato,
    SecondoNodoScelto,
};

// Whether a state is one of the five tool modes.
bool ModalitàStrumento(StatoMenu s);
// The hint bar's text of a tool mode ("" elsewhere).
std::string_view TestoModalità(StatoMenu s);
// The hint bar's text once the first node of a pair is picked, by link mode.
std::string_view TestoSecondoNodo(StatoMenu s);

// What one event does to the menu, with `nodi` nodes and `collegamenti` links on the sheet.
struct TransizioneMenu {
    StatoMenu stato;
    // The error bubble's text and the tool button it stands by (1 to 3), when a precondition fails.
    std::string_view errore;
    int pulsanteErrore = 0;
};
TransizioneMenu Transizione(StatoMenu da, EventoMenu evento, int nodi, int collegamenti);

// The three tool buttons' look on a menu level.
struct AspettoPulsante {
    std::string immagine;
    Color colore;
    bool visibile = true;
};
inline const Color kColoreAbilitato = Color::rgb255(18, 53, 91);
inline const Color kColoreDisabilitato = Color::rgb255(80, 80, 80, 150);
inline const Color kColoreBianco{1, 1, 1, 1};
std::array<AspettoPulsante, 3> Aspetto(StatoMenu livello, int nodi, int collegamenti);

// ---- the style panel ----

// The link colour of the style panel's option, none past the fourth.
std::optional<Color> ColoreCollegamenti(int opzione);

} // namespace nubio::mappe
