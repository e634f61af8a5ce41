#pragma once

#include "languages/gestore_gioco_lingua.h"
#include "languages/gestore_parametri_lingua.h"

#include <optional>
#include <string>

namespace nubio {

class Engine;
class Object;

// The Spanish picture-word game and its parameter screen: the shared game and screen on the Spanish variant.
class GestoreLecturaHablarParametri : public GestoreParametriLingua {
  public:
    // The summary the game leaves before it opens this screen again.
    static inline std::optional<std::string> risultati;

    GestoreLecturaHablarParametri() : GestoreParametriLingua(lingue::VarianteSpagnolo()) {}
    static void Costruisci(Engine& engine, Object& root);

  protected:
    std::optional<std::string>& Risultati() override { return risultati; }
};

class GestoreLecturaHablar : public GestoreGiocoLingua {
  public:
    GestoreLecturaHablar() : GestoreGiocoLingua(lingue::VarianteSpagnolo()) {}
    static void Costruisci(Engine& engine, Object& root);

  protected:
    std::optional<std::string>* RisultatiSchermata() override {
        return &GestoreLecturaHablarParametri::risultati;
    }
};

} // namespace nubio
