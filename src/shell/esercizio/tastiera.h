#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "engine/transform.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nubio {

class Object;

// One key of an on-screen keyboard, as data.
struct DefinizioneTasto {
    // The label in small letters; a special key's only label.
    std::string minuscola;
    // The label in capitals ("": the small label upper-cased). Not used by special keys.
    std::string maiuscola;
    // The key object's name ("": the small label, so "a" is found as "a" in either case).
    std::string nome;
    // A special key (delete, confirm, "<", ">") keeps its label in both cases and calls the special action.
    bool speciale = false;
    // Width in key units (1 = a letter key); the keys of a row share the row's gaps.
    float larghezza = 1;
    // A picture drawn on the key over its label ("Immagini/..."; "" none).
    std::string immagine;
    // The key's own colours (none: the keyboard's).
    std::optional<Color> colore;
    std::optional<Color> coloreTesto;
};

// A whole keyboard: rows of keys from the top, each row centred, and the looks of its keys.
struct DefinizioneTastiera {
    std::vector<std::vector<DefinizioneTasto>> righe;
    // Size of a key unit and the gaps between keys and between rows (reference units).
    Vec2 tasto{120, 120};
    Vec2 spazio{14, 16};
    // Label size and colours of the keys.
    float dimensioneTesto = 56;
    Color coloreTasto{1, 1, 1, 1};
    Color coloreTestoTasto = Color::rgb255(18, 53, 91);
    // The keyboard's own card behind the keys (alpha 0: none) and its corner radius.
    Color sfondo{1, 1, 1, 0};
    float raggio = 36;
};

// The labels a key carries, on every key object the builder makes, so a keyboard changes case without its
// definition at hand.
class TastoTastiera : public CopyableComponent<TastoTastiera> {
  public:
    std::string minuscola;
    std::string maiuscola;
    bool speciale = false;

    // The label shown in small letters (false) or in capitals (true).
    const std::string& Etichetta(bool maiuscole) const {
        return maiuscole && !speciale ? maiuscola : minuscola;
    }
};

// The on-screen keyboard builder of the writing exercise, the sentence corrector and hangman: rows and keys
// as data, one button per key, small letters or capitals, an action for the letter keys and one for the
// special keys.
//
// What it makes: the keyboard object (named as asked, with the card of `sfondo`) whose FIRST child "Righe"
// holds one object per row ("Riga0", "Riga1", ...), each holding its keys in the definition's order. A key
// is a rounded button (child "Text" its label, child "Icona" its picture when it has one) named by `nome`,
// carrying a TastoTastiera. Screens add their own controls (typing strip, cancel, confirm) as further
// children of the keyboard, after "Righe".
namespace tastiera {

// A row of letter keys from a text of labels separated by spaces ("a b c à"), small letters first; each
// capital is the small label upper-cased.
std::vector<DefinizioneTasto> Lettere(std::string_view lettere);

// A label upper-cased letter by letter ("à" -> "À").
std::string Maiuscola(std::string_view testo);

// Builds the keyboard under `parent` at `rect`, its letter keys in small letters.
Object* Costruisci(Object& parent, std::string nome, const RectTransform& rect, const DefinizioneTastiera& d);

// The row holder (the first child), a row, a key of a row by index, the first key of a name, every key row
// by row. Null (or empty) when absent.
Object* Righe(Object* tastiera);
Object* Riga(Object* tastiera, int riga);
Object* TastoIn(Object* tastiera, int riga, int indice);
Object* Tasto(Object* tastiera, std::string_view nome);
std::vector<Object*> Tasti(Object* tastiera);

// Writes every letter key's label in capitals (true) or small letters (false); special keys keep theirs.
void ImpostaMaiuscole(Object* tastiera, bool maiuscole);

// The label a key shows now ("" for a missing key).
std::string Etichetta(Object* tasto);

// Binds a tap on every letter key to `lettera` and on every special key to `speciale` (either may be empty),
// each called with the key pressed. Call once per keyboard.
void Collega(Object* tastiera, std::function<void(Object* tasto)> lettera,
             std::function<void(Object* tasto)> speciale = {});

} // namespace tastiera
} // namespace nubio
