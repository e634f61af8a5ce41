#pragma once

#include "engine/result.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace nubio {

class Engine;
class Object;

// One member of the hand-over: a key and its text value, written in the order given.
using ChiaveParametro = std::pair<std::string, std::string>;

// The keys read from a hand-over, with clear errors for a missing or mistyped key.
class ParametriLetti {
  public:
    ParametriLetti() = default;
    // Reads the JSON object of a hand-over text; an error when it is no JSON object.
    static Result<ParametriLetti> DaTesto(std::string_view testo);

    // A key's value as text ("" stays ""); an error naming the key when it is missing or not a string.
    Result<std::string> Testo(std::string_view chiave) const;
    // A key's value as a whole number within [minimo, massimo]; an error naming the key and the value when
    // it is missing, not a whole number or out of range.
    Result<int> Intero(std::string_view chiave, int minimo, int massimo) const;
    // Whether the key is there.
    bool Contiene(std::string_view chiave) const;
    // Every key with its value, in the order written.
    const std::vector<ChiaveParametro>& Chiavi() const { return chiavi_; }

  private:
    std::vector<ChiaveParametro> chiavi_;
    // Keys whose JSON value is no string (kept as their JSON text in chiavi_).
    std::vector<std::string> nonTesto_;
};

// The parameter hand-over "JsonParametri(Clone)": a text object kept alive across scene loads that a
// parameter screen writes just before it opens an exercise, the exercise reads and leaves, and the
// parameter screen reads again and destroys when it opens next. Its text is one JSON object of string
// values, the keys in the order the screen writes them.
class JsonParametri {
  public:
    // Name of the object made in the parameter screen's scene.
    static constexpr std::string_view kNome = "JsonParametri";
    // Name of its copy that survives the scene load: the only object anyone looks up.
    static constexpr std::string_view kNomeCopia = "JsonParametri(Clone)";

    // The JSON text of the keys, in order, every value a JSON string.
    static std::string Testo(const std::vector<ChiaveParametro>& chiavi);

    // Makes the hand-over: a stale copy (left by a road that never returned to its screen, or by a second
    // tap on start) is destroyed first, then "JsonParametri" is made in the open scene and its copy
    // "JsonParametri(Clone)" is kept alive. Gives the copy.
    static Object* Crea(Engine& engine, const std::vector<ChiaveParametro>& chiavi);
    // The live copy, or null (a copy waiting for its deferred destruction does not count).
    static Object* Trova(Engine& engine);
    // The copy's keys; an error when there is no copy or its text is no JSON object.
    static Result<ParametriLetti> Leggi(Engine& engine);
    // Destroys every live copy (at the end of the frame).
    static void Distruggi(Engine& engine);
};

} // namespace nubio
