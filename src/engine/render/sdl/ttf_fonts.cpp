/*
 * Picks, opens and keeps the fonts text is drawn with, and cuts a text into stretches that one
 * face can draw. The constructor starts SDL_ttf and looks for the files; a face opens on first
 * request and then stays in a map keyed by pixel size and style. spans() takes the main face from
 * font(), tries cjk() and emoji() for what it lacks, and span_width() measures the stretches. The
 * fonts stay owned here, and a full map closes all of its fonts, so a pointer or span holds only
 * until other sizes are asked for.
 */
#include "engine/render/sdl/ttf_fonts.h"

#include "engine/log.h"
#include "engine/utf8.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace nubio {

namespace {

// Style index: bit 0 bold, bit 1 italic.
const char* const kFaceFiles[4] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf",
                                   "DejaVuSans-BoldOblique.ttf"};
// Fallback faces, first found wins: Debian's packages for Chinese, Japanese and Korean, and for emoji.
const char* const kCjkFiles[] = {"/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf",
                                 "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
                                 "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
                                 "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc"};
const char* const kEmojiFiles[] = {"/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"};

// Sizes past this are drawn at this size: a runaway animation must not make SDL_ttf rasterise huge glyphs.
constexpr int kMaxPixelSize = 512;
// Fonts kept open before the least recently added sizes are closed.
constexpr std::size_t kMaxOpenFonts = 96;

// Gives an empty path when none of the files exists, which cjk() and emoji() take to mean there is
// no such fallback.
std::string first_existing(const char* const* files, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i)
        if (std::filesystem::exists(files[i]))
            return files[i];
    return {};
}

// Emoji presentation selectors and joiners belong to the emoji they follow.
bool joins_previous(char32_t c) {
    // Besides the selectors and the joiner, this covers the skin tones (1F3FB to 1F3FF) and the
    // tag characters of flag sequences. Looked up alone they could land in another face and split
    // the emoji.
    return c == 0xFE0F || c == 0xFE0E || c == 0x200D || (c >= 0x1F3FB && c <= 0x1F3FF) ||
           (c >= 0xE0020 && c <= 0xE007F);
}

} // namespace

TtfFonts::TtfFonts() {
    if (TTF_Init() != 0) {
        error_ = std::string("SDL_ttf: ") + TTF_GetError();
        return;
    }
    ttf_started_ = true;
    // Existence is only noted here, so open() can choose a substitute without touching the disk
    // for each size.
    for (int i = 0; i < 4; ++i)
        have_files_[i] = std::filesystem::exists(std::string(kFontDir) + kFaceFiles[i]);
    if (!have_files_[0])
        error_ = std::string("font not found: ") + kFontDir + kFaceFiles[0];
    cjk_file_ = first_existing(kCjkFiles, std::size(kCjkFiles));
    emoji_file_ = first_existing(kEmojiFiles, std::size(kEmojiFiles));
}

TtfFonts::~TtfFonts() {
    for (auto* m : {&fonts_, &cjk_fonts_})
        for (auto& [key, f] : *m)
            if (f)
                TTF_CloseFont(f);
    // Every font must be closed before TTF_Quit, which runs only when TTF_Init succeeded.
    if (emoji_)
        TTF_CloseFont(emoji_);
    if (ttf_started_)
        TTF_Quit();
}

int TtfFonts::pixel_size(float size) {
    // Written as a negation so that NaN also ends up at 1, along with zero and negative sizes.
    if (!(size > 0))
        return 1;
    // 13.5 gives 14, 0.3 rounds to 0 and is raised to 1, and 900 is held at 512.
    return std::clamp(int(std::lround(size)), 1, kMaxPixelSize);
}

TTF_Font* TtfFonts::open(int px, int style) {
    if (!ttf_started_)
        return nullptr;
    // A missing style falls back to the regular file; without that one too there is nothing to
    // open.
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
    // Only the bits the chosen file lacks are imitated: bold italic (3) drawn from the regular
    // file (0) gets both, while a real bold file gets none and is not thickened twice.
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
    // The style fills the two low bits and the size the rest, so 16 pixels in bold italic is 16 *
    // 4 + 3 = 67 and no two pairs share a key.
    std::uint32_t key = std::uint32_t(px) << 2 | std::uint32_t(style);
    if (auto it = fonts_.find(key); it != fonts_.end())
        return it->second;
    // A full map is emptied whole, so every pointer handed out from it earlier is dead after this.
    if (fonts_.size() >= kMaxOpenFonts) {
        for (auto& [k, f] : fonts_)
            if (f)
                TTF_CloseFont(f);
        fonts_.clear();
    }
    TTF_Font* f = open(px, style);
    // A failed open is stored as null too, so it is neither retried nor logged again on each call.
    fonts_[key] = f;
    return f;
}

TTF_Font* TtfFonts::cjk(int px, int style) {
    if (!ttf_started_ || cjk_file_.empty())
        return nullptr;
    // Same key as in font(), but in a map of its own: opening a CJK face cannot close the primary
    // face that spans() is holding.
    std::uint32_t key = std::uint32_t(px) << 2 | std::uint32_t(style);
    if (auto it = cjk_fonts_.find(key); it != cjk_fonts_.end())
        return it->second;
    if (cjk_fonts_.size() >= kMaxOpenFonts) {
        for (auto& [k, f] : cjk_fonts_)
            if (f)
                TTF_CloseFont(f);
        cjk_fonts_.clear();
    }
    TTF_Font* f = TTF_OpenFont(cjk_file_.c_str(), px);
    if (f) {
        TTF_SetFontStyle(f, ((style & 1) ? TTF_STYLE_BOLD : 0) | ((style & 2) ? TTF_STYLE_ITALIC : 0));
        TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    } else {
        log_warning(std::string("cannot open font: ") + TTF_GetError());
    }
    cjk_fonts_[key] = f;
    return f;
}

TTF_Font* TtfFonts::emoji() {
    if (emoji_tried_ || !ttf_started_ || emoji_file_.empty())
        return emoji_;
    // Set before opening, so a face that fails to open is tried and logged once.
    emoji_tried_ = true;
    // The colour emoji face holds bitmaps of one fixed size: SDL_ttf picks it by index, and spans scale it.
    emoji_ = TTF_OpenFont(emoji_file_.c_str(), 0);
    if (!emoji_)
        log_warning(std::string("cannot open font: ") + TTF_GetError());
    return emoji_;
}

std::vector<FontSpan> TtfFonts::spans(std::string_view utf8, float pixel_size_f, bool bold, bool italic) {
    std::vector<FontSpan> out;
    TTF_Font* primary = font(pixel_size_f, bold, italic);
    // An empty result for a text that is not empty tells the caller that no face opened.
    if (!primary || utf8.empty())
        return out;
    const int px = pixel_size(pixel_size_f);
    const int style = (bold ? 1 : 0) | (italic ? 2 : 0);
    // Plain Latin text (nearly everything) needs no look-up.
    if (std::all_of(utf8.begin(), utf8.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        out.push_back({std::string(utf8), primary, 1, false, 0});
        return out;
    }
    enum Face { kPrimary, kCjk, kEmoji };
    // A colour emoji prefers the emoji face; other characters try primary, CJK, then emoji. When
    // none has the character, primary draws its missing-glyph box.
    auto face_of = [&](char32_t c, bool emoji_style) {
        // DejaVu draws some emoji in outline; a child recognises the colour ones.
        if (emoji_style)
            if (TTF_Font* f = emoji(); f && TTF_GlyphIsProvided32(f, c))
                return kEmoji;
        if (TTF_GlyphIsProvided32(primary, c))
            return kPrimary;
        if (TTF_Font* f = cjk(px, style); f && TTF_GlyphIsProvided32(f, c))
            return kCjk;
        if (TTF_Font* f = emoji(); f && TTF_GlyphIsProvided32(f, c))
            return kEmoji;
        return kPrimary;
    };
    Face current = kPrimary;
    std::size_t start = 0;
    auto flush = [&](std::size_t end) {
        // Nothing is pending when the very first character already needs a fallback face.
        if (end <= start)
            return;
        FontSpan s;
        s.text = std::string(utf8.substr(start, end - start));
        if (current == kCjk) {
            s.font = cjk(px, style);
        } else if (current == kEmoji) {
            s.font = emoji();
            s.colour = true;
            // The emoji fill the primary face's line box, their baseline on its baseline.
            const int line = TTF_FontHeight(primary);
            // With a primary line of 20 and an emoji face 100 high the scale is 0.2; ascents of 16
            // and 75 then give a top of 16 - 15 = 1.
            s.scale = float(line) / float(std::max(1, TTF_FontHeight(s.font)));
            s.top = std::max(0, TTF_FontAscent(primary) - int(std::lround(TTF_FontAscent(s.font) * s.scale)));
        } else {
            s.font = primary;
        }
        // A CJK face with a taller ascent than the primary one would need a negative top; it is
        // held at 0.
        if (current == kCjk)
            s.top = std::max(0, TTF_FontAscent(primary) - TTF_FontAscent(s.font));
        out.push_back(std::move(s));
    };
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t at = i;
        const char32_t c = utf8_next(utf8, i);
        // Undecodable bytes and joining characters change no face, so they stay in the stretch
        // already running.
        if (c == char32_t(-1) || joins_previous(c))
            continue;
        // The look-ahead moves a copy, so the selector is still met by the loop itself. It makes a
        // character outside the emoji block, such as U+2764, try the colour face first.
        std::size_t after = i;
        const bool selector = after < utf8.size() && utf8_next(utf8, after) == 0xFE0F;
        Face f = face_of(c, (c >= 0x1F000 && c <= 0x1FAFF) || selector);
        // For "A", a four-byte emoji and "B", the changes at bytes 1 and 5 emit the first two
        // stretches, and the flush after the loop emits "B".
        if (f != current) {
            flush(at);
            start = at;
            current = f;
        }
    }
    flush(utf8.size());
    return out;
}

int TtfFonts::span_width(const FontSpan& span) {
    int w = 0, h = 0;
    if (!span.font || TTF_SizeUTF8(span.font, span.text.c_str(), &w, &h) != 0)
        return 0;
    // Scaling applies to the whole stretch, not glyph by glyph, so rounding happens once; a
    // stretch that cannot be measured counts as 0 wide.
    return span.scale == 1 ? w : int(std::lround(w * span.scale));
}

} // namespace nubio
