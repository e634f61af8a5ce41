#pragma once

#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace nubio {

/// A stretch of a text drawn with one face.
struct FontSpan {
    std::string text;
    TTF_Font* font = nullptr;
    /// Drawn size over rasterised size: 1, except for colour emoji, whose face has a single fixed size.
    float scale = 1;
    /// Colour glyphs (emoji): drawn with their own colours, not tinted.
    bool colour = false;
    /// Rows from the top of the line box to the span's own top, so the baselines meet.
    int top = 0;
};

/// The faces text is drawn with, opened through SDL_ttf, one TTF_Font per pixel size and style, kept open:
/// DejaVu Sans, then for the characters it lacks a CJK face and the colour emoji face (Debian's
/// fonts-droid-fallback or fonts-noto-cjk, and fonts-noto-color-emoji), so any pupil's name shows.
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
    /// The text cut into stretches of one face each: DejaVu where it has the character, else the first
    /// fallback that has it, else DejaVu again (its missing-glyph box). Empty when no face opened.
    std::vector<FontSpan> spans(std::string_view utf8, float pixel_size, bool bold, bool italic);
    /// Width in pixels of a span as drawn.
    static int span_width(const FontSpan& span);
    /// Whether a fallback face for CJK characters and one for emoji were found.
    bool has_cjk() const { return !cjk_file_.empty(); }
    bool has_emoji() const { return !emoji_file_.empty(); }

  private:
    TTF_Font* open(int px, int style);
    TTF_Font* cjk(int px, int style);
    TTF_Font* emoji();

    std::map<std::uint32_t, TTF_Font*> fonts_;
    std::map<std::uint32_t, TTF_Font*> cjk_fonts_;
    TTF_Font* emoji_ = nullptr;
    bool emoji_tried_ = false;
    std::string cjk_file_;
    std::string emoji_file_;
    std::string error_;
    bool ttf_started_ = false;
    bool have_files_[4] = {false, false, false, false};
};

} // namespace nubio
