#pragma once

#include "engine/math.h"
#include "engine/resources/rgba_image.h"
#include "engine/result.h"

#include <string>
#include <string_view>
#include <vector>

namespace nubio {

class ResourceManager;

// The rules of pixel art, free of any scene: the palette, the model grey, how a 16 x 16 picture becomes the
// cells of a grid, when two colours are the same, the verdict, and which model names may be read.
namespace pixel_art {

// Cells per side of every grid; cell (r, c) is at index r * kLato + c.
inline constexpr int kLato = 16;
inline constexpr int kCelle = kLato * kLato;
// The verdicts the chooser shows.
inline constexpr std::string_view kCorretto = "Esercizio svolto in modo corretto";
inline constexpr std::string_view kErrato = "Esercizio svolto in modo errato";
// Two colours are the same below this sum of squared channel differences (0.00001 squared in single
// precision).
inline constexpr float kTolleranza = 9.9999994e-11f;
// The models' folder in the media folder.
inline constexpr std::string_view kCartella = "PixelArt/";

using Celle = std::vector<Color>;

// The palette's colours, in the buttons' order (white first: the drawing grid starts white). The models
// are drawn in exactly these 8-bit colours.
const std::vector<Color>& Palette();
// The model grid's colour before its picture arrives: a grey no palette colour has, so an unread model is
// never matched by painting.
Color GrigioModello();

// Whether the sum of the squares of the four channels' differences (alpha included) is below kTolleranza.
bool ColoriUguali(const Color& a, const Color& b);
// Whether every cell of the two grids holds the same colour (grids of another size never match).
bool TutteUguali(const Celle& esempio, const Celle& quadro);
// The verdict's text.
std::string Esito(bool corretto);

// A model name as the dropdown gives it: not empty, no path separator, no "..", no NUL.
bool NomeValido(std::string_view nome);
// "PixelArt/" + name + ".png".
std::string PercorsoModello(std::string_view nome);

// The cells of a 16 x 16 picture: cell (r, c) takes the pixel at x = c, y = 15 - r counted from the
// bottom row, that is row r of the picture from the top, with all four channels. Another size is refused.
Result<Celle> CelleDaImmagine(const RgbaImage& immagine);
// Reads and decodes the model of that name from the media folder of `risorse`: a refused name, a missing,
// unreadable or wrongly sized file gives the reason. The two halves apart: the file's path, looked up on the
// main loop (the resource folders are the main loop's), and the read of that path, which touches only the
// disk and its own values and so may run on a worker.
Result<Celle> LeggiModello(const ResourceManager& risorse, std::string_view nome);
Result<std::string> PercorsoFile(const ResourceManager& risorse, std::string_view nome);
Result<Celle> LeggiFile(const Result<std::string>& percorso, std::string_view nome);

} // namespace pixel_art
} // namespace nubio
