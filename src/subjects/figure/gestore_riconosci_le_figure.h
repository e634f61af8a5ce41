#pragma once

#include "engine/sequence.h"
#include "shell/esercizio/gestore_prove.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace nubio {

class AudioSource;
class Cassino;
class Engine;
class Object;
class WorldText;

// The figures exercise (geometry): a board of plane or solid figures; the child drags strikers, each
// labelled with a figure's name, onto the figures of that kind to strike them out. The figures asked for
// (one to three kinds) fill most of the board, the rest are distractors of other kinds of the class. A
// trial is right once every figure asked for is struck, wrong at the first strike on another kind; the
// hint tints every figure with its kind's colour. Built on the kit's trial frame (no times, nothing
// posted: the summary goes to "RiconosciLeFigureParametri" without dimming).
class GestoreRiconosciLeFigure : public GestoreProve {
  public:
    // Seconds: before a board, before the end.
    static constexpr double kPausaProva = 0.3;
    static constexpr double kPausaFine = 1.0;
    // The slots' clip and the pictures' folder.
    static constexpr std::string_view kClipFigura = "Figura";
    static constexpr std::string_view kCartella = "Immagini/DisciplineScolastiche/Geometria/Figure/";

    // ---- state, under the exercise's own names (the frame holds the counts) ----
    int Ndistrattori = 3;
    int eliminati = 0;
    int item = 0;
    std::string classe;
    int indiceClasse = 0;
    std::vector<std::string> figureScelte;
    std::vector<std::string> possibiliDistrattori;

    // ---- scene parts (the layout names them) ----
    // The boards by level; a board's children are its slots (each a Sprite with the clip "Figura").
    std::array<Object*, 3> livelli{};
    // The strikers and their labels.
    std::array<Cassino*, 3> cassini{};
    std::array<WorldText*, 3> etichette{};
    AudioSource* audio = nullptr;

    // The picture of a figure name ("Cerchio" gives ".../cerchio").
    static std::string Immagine(std::string_view nome);
    // A slot's picture name in lower case ("" when it has none).
    static std::string NomeImmagine(const Object* casella);
    // The slots of the level's board.
    std::vector<Object*> CaselleTabellone() const;
    Object* Tabellone() const;

    // What the strikers ask and tell: whether they may strike now (no strike under way, a trial open and
    // not yet decided), the start and end of a strike, and a strike's outcome (1 a figure of the
    // striker's kind, 0 another).
    bool CassiniBloccati() const;
    void InizioColpo();
    void FineColpo();
    void verifica(int esito);
    // Whether the trial under way is decided (its board is going).
    bool Decisa() const { return decisa_; }

    // Builds the scene: the layout and the controller.
    static void Costruisci(Engine& engine, Object& root);

  protected:
    ConfigurazioneProve Configura() override;
    Status LeggiChiavi(const ParametriLetti& parametri) override;
    void Inizia() override;
    void ApplicaSuggerimento() override;
    void FineRun() override;

  private:
    Task Run();
    void Decidi(bool giusto);
    int colpi_ = 0;
    bool decisa_ = true;
};

} // namespace nubio
