#include "engine/render/sdl/ttf_fonts.h"

#include "engine/log.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace nubio {

namespace {

// Style index: bit 0 bold, bit 1 italic.
const char* const kFaceFiles[4] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf",
                                   "DejaVuSans-BoldOblique.ttf"};

// Sizes past this are drawn at this size: a runaway animation must not make SDL_ttf rasterise huge glyphs.
constexpr int kMaxPixelSize = 512;
// Fonts kept open before the least recently added sizes are closed.
constexpr std::size_t kMaxOpenFonts = 96;

} // namespace

TtfFonts::TtfFonts() {
    if (TTF_Init() != 0) {
        error_ = std::string("SDL_ttf: ") + TTF_GetError();
        return;
    }
    ttf_started_ = true;
    for (int i = 0; i < 4; ++i)
        have_files_[i] = std::filesystem::exists(std::string(kFontDir) + kFaceFiles[i]);
    if (!have_files_[0])
        error_ = std::string("font not found: ") + kFontDir + kFaceFiles[0];
}

TtfFonts::~TtfFonts() {
    for (auto& [key, f] : fonts_)
        if (f)
            TTF_CloseFont(f);
    if (ttf_started_)
        TTF_Quit();
}

int TtfFonts::pixel_size(float size) {
    if (!(size > 0))
        return 1;
    return std::clamp(int(std::lround(size)), 1, kMaxPixelSize);
}

TTF_Font* TtfFonts::open(int px, int style) {
    if (!ttf_started_)
        return nullptr;
    int file = have_files_[style] ? style : 0;
    if (!have_files_[file])
        return nullptr;
    TTF_Font* f = TTF_OpenFont((std::string(kFontDir) + kFaceFiles[file]).c_str(), px);
    if (!f) {
        log_warning(std::string("cannot open font: ") + TTF_GetError());
        return nullptr;
    }
    // A face missing on this system is imitated by SDL_ttf's synthetic styles.
    int synthetic = 0;
    if ((style & 1) && !(file & 1))
        synthetic |= TTF_STYLE_BOLD;
    if ((style & 2) && !(file & 2))
        synthetic |= TTF_STYLE_ITALIC;
    TTF_SetFontStyle(f, synthetic);
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    return f;
}

TTF_Font* TtfFonts::font(float pixel_size_f, bool bold, bool italic) {
    int px = pixel_size(pixel_size_f);
    int style = (bold ? 1 : 0) | (italic ? 2 : 0);
    std::uint32_t key = std::uint32_t(px) << 2 | std::uint32_t(style);
    if (auto it = fonts_.find(key); it != fonts_.end())
        return it->second;
    if (fonts_.size() >= kMaxOpenFonts) {
        for (auto& [k, f] : fonts_)
            if (f)
                TTF_CloseFont(f);
        fonts_.clear();
    }
    TTF_Font* f = open(px, style);
    fonts_[key] = f;
    return f;
}

} // namespace nubio
