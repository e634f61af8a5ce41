#pragma once

#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>

namespace nubio {

/// The DejaVu Sans faces opened through SDL_ttf, one TTF_Font per pixel size and style, kept open.
class TtfFonts {
  public:
    /// Where Debian's fonts-dejavu-core puts the faces.
    static constexpr const char* kFontDir = "/usr/share/fonts/truetype/dejavu/";

    TtfFonts();
    ~TtfFonts();
    TtfFonts(const TtfFonts&) = delete;
    TtfFonts& operator=(const TtfFonts&) = delete;

    /// Empty when the regular face opened, else why not.
    const std::string& error() const { return error_; }
    /// The face for a size (pixels, rounded, at least 1) and style; null only when no face could be opened.
    TTF_Font* font(float pixel_size, bool bold, bool italic);
    /// The integer pixel size a float size is drawn at.
    static int pixel_size(float size);

  private:
    TTF_Font* open(int px, int style);

    std::map<std::uint32_t, TTF_Font*> fonts_;
    std::string error_;
    bool ttf_started_ = false;
    bool have_files_[4] = {false, false, false, false};
};

} // namespace nubio
