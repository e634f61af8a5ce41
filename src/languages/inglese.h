#pragma once

#include "languages/gestore_gioco_lingua.h"
#include "languages/gestore_parametri_lingua.h"

#include <optional>
#include <string>

namespace nubio {

class Engine;
class Object;

// The English picture-word game and its parameter screen: the shared game and screen on the English variant.
class GestoreReadingSpeakingParametri : public GestoreParametriLingua {
  public:
    // The summary the game leaves before it opens this screen again.
    static inline std::optional<std::string> risultati;

    GestoreReadingSpeakingParametri() : GestoreParametriLingua(lingue::VarianteInglese()) {}
    static void Costruisci(Engine& engine, Object& root);

  protected:
    std::optional<std::string>& Risultati() override { return risultati; }
};

class GestoreReadingSpeaking : public GestoreGiocoLingua {
  public:
    GestoreReadingSpeaking() : GestoreGiocoLingua(lingue::VarianteInglese()) {}
    static void Costruisci(Engine& engine, Object& root);

  protected:
    std::optional<std::string>* RisultatiSchermata() override {
        return &GestoreReadingSpeakingParametri::risultati;
    }
};

} // namespace nubio
