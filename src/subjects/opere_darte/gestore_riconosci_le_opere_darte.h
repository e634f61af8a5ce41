#pragma once

#include "engine/sequence.h"
#include "shell/esercizio/gestore_prove.h"
#include "subjects/opere_darte/regole_opere_darte.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace nubio {

class Animation;
class AudioSource;
class Engine;
class Object;
class Opera;
class Sprite;
class WorldText;

// Artworks by epoch (art): three epochs own the three floors of a building; one work at a time rises on
// the platform with its title on a plaque and the child drags it onto the floor of its epoch. A wrong drop
// glides on to the right floor, so every floor ends up showing its works; the hint closes the shutter of
// one wrong floor, once per run. A trial game on the kit's frame that posts nothing: "Esercizi corretti:
// c/t" goes to "RiconosciLeOpereDarteParametri".
class GestoreRiconosciLeOpereDarte : public GestoreProve {
  public:
    // Seconds: the pause before each work and before the end.
    static constexpr double kPausa = 1.0;
    // Clips and sounds.
    static constexpr std::string_view kClipPiattaforma = "Piattaforma";
    static constexpr std::string_view kClipSerranda = "Serranda";
    static constexpr std::string_view kCartellaOpere =
        "Immagini/DisciplineScolastiche/Arte/RiconosciLeOpereDarte/Opere/";
    static constexpr std::string_view kCartella =
        "Immagini/DisciplineScolastiche/Arte/RiconosciLeOpereDarte/";
    static constexpr std::string_view kSuonoSerranda =
        "Audio/DisciplineScolastiche/Arte/RiconosciLeOpereDarte/Serranda";
    static constexpr std::string_view kSuonoPresa =
        "Audio/DisciplineScolastiche/Arte/RiconosciLeOpereDarte/Presa";
    // The piece's picture, a square in world units, and where it stands on the platform.
    static constexpr float kLatoOpera = 2.6f;
    // The floor sign's width for its label, and the label's largest size.
    static constexpr float kLarghezzaInsegna = 1.95f;
    static constexpr float kTestoInsegna = 0.32f;

    // One work of the run: its picture's name (its title) and its floor.
    using StrutturaOpere = opere_darte::Estratta;

    // ---- state, under the exercise's own names ----
    std::string epoche;
    int opere = 0;
    int pianoGiusto = 0;
    bool suggerimentoRichiesto = false;
    int pianoChiuso = -1;
    std::vector<StrutturaOpere> Opere;
    std::vector<StrutturaOpere> tutteLeOpere;
    // The three chosen epochs' lists (indices into the thirteen of the table).
    std::array<int, 3> listeScelte{};

    // ---- scene parts (the layout names them) ----
    Opera* opera = nullptr;
    Animation* piattaforma = nullptr;
    std::array<Animation*, 3> serrande{};
    std::array<WorldText*, 3> epoca{};
    Sprite* immagineOpera = nullptr;
    WorldText* insegnaOpera = nullptr;
    AudioSource* audio = nullptr;
    // The thirteen works lists, as the scene fills them (by list index of the table).
    std::array<std::vector<std::string>, 13> liste;

    GestoreRiconosciLeOpereDarte();

    // The verdict on a drop on floor `piano`: counts it, plays its sound and gives the right floor.
    int verifica(int piano);
    // Shuffles the run's works, every order alike (a new generator from the random service).
    void Shuffle();
    // A work's picture path.
    static std::string Immagine(std::string_view titolo);
    // The floor object k ("0", "1", "2").
    Object* Piano(int k) const;
    // Whether the trial sequence is under way.
    bool RunInCorso() const { return runInCorso_; }

    // Starts the trial sequence (the piece calls it after every placement).
    void AvviaRun();

    // Builds the scene: the layout and the controller.
    static void Costruisci(Engine& engine, Object& root);

  protected:
    ConfigurazioneProve Configura() override;
    Status LeggiChiavi(const ParametriLetti& parametri) override;
    void Inizia() override;
    void ApplicaSuggerimento() override;

  private:
    Task Run();
    bool runInCorso_ = false;
};

} // namespace nubio
