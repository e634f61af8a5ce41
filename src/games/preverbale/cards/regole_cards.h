#pragma once

#include <vector>

namespace nubio {

class RandomGenerator;

// The rules of "Cards" as pure functions: the cards per level, where each card of a row lies, the child's
// hand (the one card with the model's count, in another suit, among distractors of other counts), its
// shuffle and the order the hint puts it in.
namespace cards {

// Figure counts run from 1 to 5, suits from 0 to 2; a card has five figure slots.
inline constexpr int kMinimoFigure = 1;
inline constexpr int kMassimoFigure = 5;
inline constexpr int kSemi = 3;
inline constexpr int kSlot = 5;
// The opponent's row and the child's hand.
inline constexpr float kYAvversario = 3.3f;
inline constexpr float kYMano = -3.3f;

// One card: its figure count and its suit.
struct carta {
    int numero = 1;
    int seme = 0;
    bool operator==(const carta&) const = default;
};

// Cards in the hand (and in the opponent's row) at a level 0..3: 2, 3, 4 or 5 (a level out of range is
// taken as the nearest one).
int NumeroCarte(int livello);

// The x of the n cards of a row, left to right: card k at 2k - (n - 1).
std::vector<float> PosizioniX(int n);

// Shuffles the cards: each position from the first to the last swaps with a position drawn uniformly from
// itself to the end.
std::vector<carta> mischiaCarte(std::vector<carta> carte, RandomGenerator& rng);

// The hand for a model of count `c` and suit `s`.
struct Mano {
    // The suit of the card that matches the model (never the model's).
    int semeTarget = 0;
    // The n cards, shuffled.
    std::vector<carta> carte;
};

// Builds the hand of n cards: the match (c, d), d drawn among the two suits other than s, and n - 1
// distractors whose counts are drawn from the counts not used yet and other than c (no count repeats) and
// whose suits are drawn from all three; then shuffled.
Mano CreaMano(int c, int s, int n, RandomGenerator& rng);

// The hint's order: for each card of the hand (its count, in hand order), the hand position it moves to so
// that the counts stand in ascending order from left to right.
std::vector<int> OrdineCrescente(const std::vector<int>& conteggi);

} // namespace cards
} // namespace nubio
