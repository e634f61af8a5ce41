#pragma once

#include "engine/math.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace nubio {

class RandomGenerator;

// The number balance's rules, as pure functions: the answer, the draws, the flight into the cup, the beam's
// clips, and the parameter screen's interlocked minimum and maximum counters with the class bounds.
namespace numeri {

// The symbols, in the order of the container's children.
inline constexpr std::string_view kMaggiore = ">";
inline constexpr std::string_view kMinore = "<";
inline constexpr std::string_view kUguale = "=";
// The beam's clips: dipping to the left (positive rotation about the axis facing the viewer) and to the
// right.
inline constexpr std::string_view kClipSx = "AnimazioneBilanciaPromptSx";
inline constexpr std::string_view kClipDx = "AnimazioneBilanciaPromptDx";
// Distance at which the flight into the cup ends, and its speed (units per second).
inline constexpr float kFineVolo = 0.1f;
inline constexpr float kVelocitàVolo = 10;

// Whether "l symbol r" is a true statement.
bool Giusto(std::string_view simbolo, std::int64_t l, std::int64_t r);
// The child of the container (">", "<", "=") holding the symbol that makes "l ? r" true.
int FiglioGiusto(std::int64_t l, std::int64_t r);
// One number of a trial: uniform from `minimo` to `massimo`, both included (a single value when they are
// equal or the other way round).
std::int64_t Estrai(std::int64_t minimo, std::int64_t massimo, RandomGenerator& rng);
// One step of the flight towards the cup: 10 × dt nearer, never past it.
Vec2 PassoVolo(Vec2 posizione, Vec2 centro, double dt);
// The clip that brings a tilted beam back to level (played backwards), "" for a level beam.
std::string_view ClipRitorno(float rotazioneZ);
// The clip of the hint, dipping towards the larger number; "" when the two are equal (both dips).
std::string_view ClipSuggerimento(std::int64_t l, std::int64_t r);
// A label's number ("" or a text that is no number gives nothing).
bool LeggiNumero(const std::string& testo, std::int64_t& valore);

// ---- the parameter screen ----

// The largest maximum of a class option (0: 20, 1: 100, 2: 1000, 3: 100000, later ones 1000000).
int LimiteClasse(int indice);

// The two range counters as the screen shows them: the fields' texts and the four buttons.
struct StatoIntervallo {
    std::string minimo = "0";
    std::string massimo = "20";
    bool minimoPiù = true;
    bool minimoMeno = false;
    bool massimoPiù = false;
    bool massimoMeno = true;
    // The class's bound on the maximum.
    int numeroMassimo = 20;
    bool operator==(const StatoIntervallo&) const = default;
};

// A use of one of the two counters: a button, or the end of editing the field.
enum class Azione { MinimoPiù, MinimoMeno, MinimoCampo, MassimoPiù, MassimoMeno, MassimoCampo };

// The state after a use of a counter (an empty field first takes its lower bound: the minimum 0, the
// maximum the minimum's text).
StatoIntervallo Passo(StatoIntervallo s, Azione azione);
// The rules run after an edit, by a class change and by the restore.
StatoIntervallo RegolaMinimo(StatoIntervallo s);
StatoIntervallo RegolaMassimo(StatoIntervallo s);
// A class change: the new bound, then the maximum's rule, then the minimum's.
StatoIntervallo CambioClasse(StatoIntervallo s, int indice);

} // namespace numeri
} // namespace nubio
