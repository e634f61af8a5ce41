/*
 * Turns a 16 x 16 image into a row-major grid of colours and compares two such grids cell by cell.
 * A model name passes the name check, then path lookup, decoding and the size check, and the first
 * step that fails ends the chain with its reason as text. The palette is the one object kept
 * between calls: the rest works on its arguments alone.
 */
#include "subjects/pixel_art/regole_pixel_art.h"

#include "engine/resources/resource_manager.h"

namespace nubio::pixel_art {

const std::vector<Color>& Palette() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const std::vector<Color> palette = {
        Color::rgb255(255, 255, 255), // bianco
        Color::rgb255(0, 0, 0),       // nero
        Color::rgb255(229, 57, 53),   // rosso
        Color::rgb255(251, 140, 0),   // arancione
        Color::rgb255(253, 216, 53),  // giallo
        Color::rgb255(67, 160, 71),   // verde
        Color::rgb255(129, 212, 250), // azzurro
        Color::rgb255(30, 136, 229),  // blu
        Color::rgb255(121, 85, 72),   // marrone
        Color::rgb255(244, 143, 177), // rosa
    };
    return palette;
}

Color GrigioModello() {
    return Color::rgb255(158, 158, 158);
}

bool ColoriUguali(const Color& a, const Color& b) {
    const float dr = a.r - b.r;
    const float dg = a.g - b.g;
    const float db = a.b - b.b;
    const float da = a.a - b.a;
    // With channels scaled to 0..1, one 8-bit step is about 0.0039 and its square about 0.000015,
    // far above the tolerance, so neighbouring 8-bit shades still count as different.
    return dr * dr + dg * dg + db * db + da * da < kTolleranza;
}

bool TutteUguali(const Celle& esempio, const Celle& quadro) {
    // Runs before the loop so that quadro[i] stays in range. Two empty grids do not match either,
    // since 256 cells are required.
    if (esempio.size() != static_cast<size_t>(kCelle) || quadro.size() != esempio.size())
        return false;
    for (size_t i = 0; i < esempio.size(); ++i)
        if (!ColoriUguali(esempio[i], quadro[i]))
            return false;
    return true;
}

std::string Esito(bool corretto) {
    return std::string(corretto ? kCorretto : kErrato);
}

bool NomeValido(std::string_view nome) {
    // Two dots in a row are refused anywhere in the name, so "a..b" fails as well as "..".
    if (nome.empty() || nome.find("..") != std::string_view::npos)
        return false;
    for (char ch : nome)
        if (ch == '/' || ch == '\\' || ch == '\0')
            return false;
    return true;
}

std::string PercorsoModello(std::string_view nome) {
    return std::string(kCartella) + std::string(nome) + ".png";
}

Result<Celle> CelleDaImmagine(const RgbaImage& immagine) {
    // The buffer must hold 16 * 16 * 4 = 1024 bytes. Checking it here keeps the four reads per
    // pixel below within bounds.
    if (immagine.width != kLato || immagine.height != kLato ||
        immagine.pixels.size() != static_cast<size_t>(kCelle) * 4)
        return Result<Celle>::fail("the model is " + std::to_string(immagine.width) + " x " +
                                   std::to_string(immagine.height) + " pixels, not 16 x 16");
    Celle celle(static_cast<size_t>(kCelle));
    for (int r = 0; r < kLato; ++r)
        for (int c = 0; c < kLato; ++c) {
            // Pixel (c, 15 - r) counted from the bottom is row r counted from the top.
            const std::uint8_t* p = immagine.at(c, r);
            // Row 2, column 3 lands at index 2 * 16 + 3 = 35.
            celle[static_cast<size_t>(r * kLato + c)] = Color::rgb255(p[0], p[1], p[2], p[3]);
        }
    return Result<Celle>::ok(std::move(celle));
}

Result<std::string> PercorsoFile(const ResourceManager& risorse, std::string_view nome) {
    if (!NomeValido(nome))
        return Result<std::string>::fail("refused model name '" + std::string(nome) + "'");
    const ResourceFile file = risorse.resolve(ResourceKind::Video, PercorsoModello(nome));
    if (!file.ok())
        return Result<std::string>::fail(PercorsoModello(nome) + ": " + file.error);
    return Result<std::string>::ok(file.path.string());
}

Result<Celle> LeggiFile(const Result<std::string>& percorso, std::string_view nome) {
    // A failed lookup passes through with its own reason, and the disk is not touched. The name
    // serves only to label the later errors.
    if (!percorso)
        return Result<Celle>::fail(percorso.error());
    const LoadedImage letta = load_png(percorso.value());
    if (!letta.ok())
        return Result<Celle>::fail(PercorsoModello(nome) + ": " + letta.error);
    Result<Celle> celle = CelleDaImmagine(letta.image);
    if (!celle)
        return Result<Celle>::fail(PercorsoModello(nome) + ": " + celle.error());
    return celle;
}

Result<Celle> LeggiModello(const ResourceManager& risorse, std::string_view nome) {
    return LeggiFile(PercorsoFile(risorse, nome), nome);
}

} // namespace nubio::pixel_art
