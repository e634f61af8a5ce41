#pragma once

#include "engine/math.h"
#include "engine/transform.h"

#include <functional>
#include <string>
#include <vector>

namespace nubio {

class Engine;
class Object;

// How a sentence area looks: its rows of word slots, the slots' text and their gaps.
struct AspettoRighe {
    // Rows of the area and slots per row.
    int righe = 9;
    int posti = 18;
    // Height of a row and size of the words' text (reference units); ImpostaDimensioni changes both later.
    float altezzaRiga = 60;
    float dimensioneTesto = 44;
    // Gap between two words of a row, and the margin inside a slot on each side of its word.
    float spazio = 14;
    float margine = 10;
    // Corner radius of a slot's background.
    float raggio = 12;
};

// The sentence area of the exercises that lay a sentence out word by word on ruled rows (the sentence
// corrector, the linguistic analysis): rows of word slots, each slot a button exactly as wide as its word,
// filled left to right. A word whose slot, laid out, stands past the wrap limit of its row moves to the first
// slot of the next row; a row also ends after its last slot.
//
// What Costruisci makes: the area (an opacity group, so a screen can hide a sentence while it is built and
// switch its taps off) whose children are the rows "Riga0", "Riga1", ... from the top, each holding its slots
// "Posto0", "Posto1", ... A slot is an image with a button; its first child "Text" is the word. Slots start
// hidden; a hidden slot takes no room in its row.
namespace righe_parole {

// The wrap limit of the sentence screens: a slot whose anchored position in its row (its centre) passes it
// moves to the next row.
inline constexpr float kLimiteACapo = 1016;

// The colours of a slot: the normal word (transparent background, dark blue text) and the highlighted one
// (orange background, white text).
inline const Color kSfondoNormale{1.0f / 255, 1.0f / 255, 1.0f / 255, 0};
inline const Color kTestoNormale = Color::rgb255(0x12, 0x35, 0x5B);
inline const Color kSfondoEvidenziato = Color::rgb255(0xFF, 0x92, 0x03);
inline const Color kTestoEvidenziato{1, 1, 1, 1};

// Builds the area under `parent` at `rect`; the rows stack from its top.
Object* Costruisci(Object& parent, std::string nome, const RectTransform& rect, const AspettoRighe& a);

// A row, a slot of a row (null when absent), the number of rows and of slots per row.
Object* Riga(Object* area, int riga);
Object* Posto(Object* area, int riga, int posto);
int NumeroRighe(const Object* area);
int PostiPerRiga(const Object* area);

// Binds a tap on every slot of the area to `tocco`, called with the slot tapped. Call once per area.
void Collega(Object* area, std::function<void(Object* posto)> tocco);

// Gives every row this height and every slot's word this text size.
void ImpostaDimensioni(Object* area, float altezzaRiga, float dimensioneTesto);

// Where the next word goes.
struct Cursore {
    int riga = 0;
    int posto = 0;
};

// Where a row ends: by default when a slot's centre passes kLimiteACapo; with `bordoDestro` when its right
// edge passes `limite` (a screen whose rows are as wide as its card gives their width).
struct FineRiga {
    float limite = kLimiteACapo;
    bool bordoDestro = false;
};

// Places one word at the cursor: shows the slot with the word in the normal colours, lays the slot and its
// row out at once and, when the slot passes the row's end, hides it and places the word in the first slot of
// the next row (the moved word is not measured again, so a word wider than a row stays where it landed).
// Then moves the cursor on: the next slot, or after a row's last slot the first of the next row. With
// `unita` the word is written joined to the one before it in its row ("l’" and "erba", a word and its full
// stop): no blank between them (the two slots touch, with a hair of margin each); a word that starts a row is
// never joined. Gives the slot that holds the word; null (nothing shown) when the rows have run out.
Object* Posa(Engine& engine, Object* area, Cursore& cursore, const std::string& parola, FineRiga fine = {},
             bool unita = false);

// Hides every slot of the area and lays the words out from the first slot of the first row, one Posa each
// (word i joined to the one before it when `unite[i]` holds). Gives the slot of each word, in order (null for
// the words the rows could not hold).
std::vector<Object*> Disponi(Engine& engine, Object* area, const std::vector<std::string>& parole,
                             FineRiga fine = {}, const std::vector<bool>& unite = {});

// The slots in use, row by row, each row up to its first hidden slot (the slot a wrap left empty ends its
// row).
std::vector<Object*> PostiMostrati(Object* area);

// Hides every slot.
void Svuota(Object* area);

// The word of a slot, and writing it.
std::string Parola(Object* posto);
void ScriviParola(Object* posto, const std::string& parola);

// A slot's colours: any pair, the normal pair, the highlighted pair; whether its text has the normal colour.
void Colora(Object* posto, Color sfondo, Color testo);
void ColoriNormali(Object* posto);
void Evidenzia(Object* posto);
bool TestoNormale(Object* posto);

// Shows the sentence (opaque, taking taps) or keeps it out of sight while it is built (transparent, no taps).
void Attiva(Object* area, bool attiva);

} // namespace righe_parole
} // namespace nubio
