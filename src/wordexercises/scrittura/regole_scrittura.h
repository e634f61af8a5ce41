#pragma once

// The writing exercise's run without a screen: the train and its slots, the focus, the keyboard rows, the
// produced word and its check, the model word, the items the train can hold and the results text.
#include <string>
#include <string_view>
#include <vector>

namespace nubio::scrittura {

// Slots of the train: an item of L letters takes the last L, 10 - L to 9.
inline constexpr int kSlot = 10;

// Letters of an item, as the train counts them (one per character; every Italian letter is one).
int Lunghezza(std::string_view elemento);
// Whether an item can be laid on the train: one to ten letters.
bool StaSulTreno(std::string_view elemento);
// The train's local x for an item of L letters: (L - 10) x 0.5 - 20, so that the shown slots and the engine
// stand at the same place whatever the length.
float PosizioneTreno(int lettere);
// The item's first slot (10 - L), and whether a slot is shown for an item of L letters.
int PrimoSlot(int lettere);
bool SlotMostrato(int slot, int lettere);

// The focus after a letter: one slot right, up to slot 9.
int FocusDopoLettera(int focus);
// The focus after "<" (one left, not before the item's first slot) or ">" (one right, up to slot 9); any
// other key leaves it.
int FocusSpostato(int focus, std::string_view tasto, int lettere);

// The letters of the keyboard's three rows in small letters: "a".."l", "m".."v", then "z" and the six
// accented vowels.
std::vector<std::string_view> LettereRiga(int riga);

// The produced word: the slots' texts joined in order (hidden and empty slots add nothing).
std::string ParolaProdotta(const std::vector<std::string>& slot);
// Right when the produced word in small letters equals the item as held (the item is never case-changed,
// so an item with a capital can never be right).
bool Giusta(std::string_view prodotta, std::string_view elemento);

// The model word of the copy task (capitals in capital lettering) and its size by the size dropdown: first
// option 50, second 35, third 70.
std::string TestoModello(std::string_view elemento, bool maiuscole);
float DimensioneModello(int scelta);

// The items the train can hold, in order, and how many were left out.
struct ElementiTreno {
    std::vector<std::string> elementi;
    int esclusi = 0;
};
ElementiTreno SoloSulTreno(const std::vector<std::string>& elementi);

// The line the results add when items of a saved list did not fit on the train ("" for none).
std::string NotaEsclusi(int esclusi);

} // namespace nubio::scrittura
