#pragma once

#include "languages/gestore_gioco_lingua.h"
#include "languages/gestore_parametri_lingua.h"

#include <optional>
#include <string>

namespace nubio {

class Engine;
class Object;

// The French picture-word game and its parameter screen: the shared game and screen on the French variant.
class GestoreLectureParlerParametri : public GestoreParametriLingua {
  public:
    // The summary the game leaves before it opens this screen again.
    static inline std::optional<std::string> risultati;

    GestoreLectureParlerParametri() : GestoreParametriLingua(lingue::VarianteFrancese()) {}
    static void Costruisci(Engine& engine, Object& root);

  protected:
    std::optional<std::string>& Risultati() override { return risultati; }
};

class GestoreLectureParler : public GestoreGiocoLingua {
  public:
    GestoreLectureParler() : GestoreGiocoLingua(lingue::VarianteFrancese()) {}
    static void Costruisci(Engine& engine, Object& root);

  protected:
    std::optional<std::string>* RisultatiSchermata() override {
        return &GestoreLectureParlerParametri::risultati;
    }
};

} // namespace nubio
