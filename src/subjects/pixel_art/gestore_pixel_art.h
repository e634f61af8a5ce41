#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "subjects/pixel_art/caricamento_modello.h"
#include "subjects/pixel_art/regole_pixel_art.h"

#include <string>
#include <string_view>
#include <vector>

namespace nubio {

class Animation;
class AttesaLavoro;
class Engine;
class EventSystem;
class Object;

// The pixel-art exercise "PixelArt": the model `Esempio` beside the drawing grid `Quadro`, both 16 rows of
// 16 sprite cells whose tint is the cell's colour; a palette of buttons picks the brush colour
// (`ScegliColore`), a press or a drag paints cells (`Pixel`), and the finish button compares the two grids
// (`verificaCorrettezza`) and takes the verdict back to the chooser. The model named by `immagine` is read
// when the scene starts; until it has arrived the finish button does nothing, and a model that cannot be
// read goes back to the chooser with no verdict.
class GestorePixelArt : public Controller {
  public:
    static constexpr std::string_view kClipPennello = "Pennello";
    // Each palette button's own clip, played when it is picked.
    static constexpr std::string_view kClipBottone = "Scelto";
    static constexpr std::string_view kScenaParametri = "PixelArtParametri";

    // The model last picked on the chooser (process-wide).
    static std::string immagine;

    // Scene parts.
    EventSystem* eventi = nullptr;
    Object* puntaPennello = nullptr;
    Animation* Pennello = nullptr;
    Object* Esempio = nullptr;
    Object* Quadro = nullptr;
    Object* fineButton = nullptr;
    std::vector<Object*> tavolozza;
    AttesaLavoro* attesa = nullptr;

    // The brush colour.
    Color coloreScelto{1, 1, 1, 1};

    void start() override;

    // A palette button was pressed (the UI's current selection).
    void ScegliColore();
    // The finish button: the verdict into the chooser's `risultati`, then the chooser.
    void verificaCorrettezza();
    // Paints a cell of the drawing grid with the brush colour.
    void Dipingi(Object* cella);
    // Whether the model has arrived on `Esempio`.
    bool ModelloPronto() const { return modello_.Pronto(); }
    // Whether the model is still being read (tests wait on the worker, then on this).
    bool ModelloInCorso() const { return modello_.InCorso(); }

    // The cell (r, c) of a grid (row r is child r, cell c child c of its row), or null.
    static Object* Cella(Object* griglia, int r, int c);
    // The colours of a grid of sprites, by index r * 16 + c.
    static pixel_art::Celle ColoriDi(Object* griglia);

    // Builds the scene under root, controller included.
    static void Costruisci(Engine& engine, Object& root);

  private:
    CaricamentoModello modello_;
};

} // namespace nubio
