#pragma once

#include "engine/math.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nubio {

class RandomGenerator;

// The rules of Riordina as pure functions: the levels, the rooms and their object ids, the id lists of a
// trial, the entry rule at a door, the judgement of a drop on a sign, the dragged object's scale, and the
// places of the signs, the object slots and the hint glows.
namespace riordina {

// The three rooms, in the order of the signs (bathroom, kitchen, bedroom).
enum class Stanza { Bagno = 0, Cucina = 1, Letto = 2 };
inline constexpr std::array<Stanza, 3> kStanze = {Stanza::Bagno, Stanza::Cucina, Stanza::Letto};
// Where the child is: in the hall or in one of the rooms.
enum class Luogo { Ingresso, Bagno, Cucina, Letto };
Luogo LuogoDi(Stanza stanza);

// Objects per room at each level: misplaced (`step`) and belonging (`distrattore`).
struct Livello {
    int step;
    int distrattore;
};
inline constexpr std::array<Livello, 4> kLivelli = {{{5, 3}, {5, 4}, {6, 6}, {8, 10}}};
// Slots laid out by the scene: eight for misplaced objects, ten for belonging ones.
inline constexpr int kPostiFuoriPosto = 8;
inline constexpr int kPostiAppartenenti = 10;
// A level 0..3 (others are held to the nearest) and its numbers; "stimoli" is their sum.
Livello DiLivello(int livello);
int Stimoli(int livello);

// The ids of each room's objects.
struct Intervallo {
    int primo;
    int ultimo;
};
Intervallo IdDi(Stanza stanza);
// The room an id belongs to; none outside the three ranges.
std::optional<Stanza> StanzaDi(int id);
// The two other rooms of a room, in their fixed order (bathroom: kitchen, bedroom; kitchen: bathroom,
// bedroom; bedroom: bathroom, kitchen).
std::array<Stanza, 2> AltreStanze(Stanza stanza);
// An id of the room, drawn uniformly from its range.
int IdCasuale(Stanza stanza, RandomGenerator& rng);

// The misplaced objects shown in a room: 8 entries, the first `step` drawn, the rest -1. Entry 0 is an id of
// the first other room, entry 1 of the second, so each room holds objects of both; every further entry picks
// one of the two rooms with equal chance and draws until its id differs from every earlier entry.
std::vector<int> ListaFuoriPosto(Stanza stanza, int step, RandomGenerator& rng);
// The objects that belong in a room: 10 entries, the first `distrattore` distinct ids of the room itself.
std::vector<int> ListaAppartenenti(Stanza stanza, int distrattore, RandomGenerator& rng);

// What a trial knows of a room at a door tap.
struct StatoStanza {
    // Misplaced objects not yet placed.
    int rimasti = 0;
    // Its sign (or door) was tapped in this trial, and how often.
    bool toccata = false;
    int tocchi = 0;
};
// Whether the child may enter room `x` (its tap already counted): it still holds misplaced objects, it was
// tapped at most once, and each other room is either tapped and clear or neither.
bool IngressoConsentito(const std::array<StatoStanza, 3>& stanze, Stanza x);
// The room a tapped object leads to, by its name; none for any other name.
std::optional<Stanza> StanzaDelCartello(std::string_view nome);

// A drop on a sign is right when the object is a misplaced one (named "Target") and its id belongs to the
// sign's room: at most 23 on the bathroom sign, 50 to 70 on the kitchen sign, at least 100 on the bedroom
// sign.
bool DepositoGiusto(std::string_view nome, int id, Stanza cartello);
// The id of an object picture: the number its path ends with; -1 when it ends with none.
int IdDaImmagine(std::string_view percorso);
// The picture of an object.
std::string ImmagineOggetto(int id);

// A dragged object's scale (both axes): its distance from the middle over 5, at least 0.75 (the per-frame
// rule then caps it at 1), so objects grow toward the signs at the sides.
float ScalaTrascinata(float x);
// The per-frame rule on an object's scale: above 1 it becomes 1, below 0.7 it becomes 0.7 (from its
// horizontal scale); none when it is within.
std::optional<float> ScalaCorretta(float scalaX);
// Bounds of an object's height, held every frame.
inline constexpr float kAltezzaMassima = 4.3f;

// A sign's place (world x, y) in the hall or a room; a room's own sign is parked off screen (y = -20) and
// hidden there, as is the bedroom sign in the hall (the central door leads to the bedroom).
Vec2 PosizioneCartello(Luogo luogo, Stanza cartello);
bool CartelloNascosto(Luogo luogo, Stanza cartello);
// Slot k of a room with n objects, in its container's own coordinates (k from 0 to 17).
Vec2 Posto(Stanza stanza, int k, int n);
// Where a misplaced object's hint glow sits on its slot: (0, -0.4) for the pictures drawn low in their
// frame, (0, 0) for the rest.
Vec2 PosizioneBagliore(int id);

// The hall's colliders of the bathroom and kitchen doors, and of the kitchen and bedroom signs in the
// bathroom and the kitchen (offset, size).
struct Area {
    Vec2 offset;
    Vec2 size;
};
inline const Area kAreaPortaIngresso{{0.1f, -0.3f}, {2, 7}};
inline const Area kAreaCartelloStanza{{-0.3f, 0.3f}, {1.5f, 8}};

// Where a right object flies before it leaves: the sign itself when it comes from the left half, else half
// a unit left of it; and where it leaves to (x = -10 from the left half, 10 from the right), at its height.
Vec2 MetaVersoCartello(Vec2 oggetto, Vec2 cartello);
Vec2 Uscita(Vec2 oggetto);

} // namespace riordina
} // namespace nubio
