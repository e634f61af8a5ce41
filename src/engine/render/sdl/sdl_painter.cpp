#include "engine/render/sdl/sdl_painter.h"

#include "engine/log.h"
#include "engine/resources/rgba_image.h"
#include "engine/resources/runtime_images.h"
#include "engine/viewport.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <mutex>
#include <set>
#include <vector>

namespace nubio {

namespace {

// Radius of the anti-aliased quarter circles that round flat corners.
constexpr int kCornerRadius = 64;
// Text textures not drawn for this many frames are dropped once the cache grows past kTextCacheSoftLimit.
constexpr std::uint64_t kTextIdleFrames = 120;
constexpr std::size_t kTextCacheSoftLimit = 1500;
// Name of the particles' round dot among the copies made to drawn sizes (no resource path looks like it).
const std::string kDiscKey = "\x01disc";

SDL_Color to_sdl(const Color& c) {
    auto ch = [](float v) { return Uint8(std::clamp(int(std::lround(v * 255.f)), 0, 255)); };
    return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

SDL_FPoint rotate_about(SDL_FPoint p, SDL_FPoint c, float cos_a, float sin_a) {
    float dx = p.x - c.x, dy = p.y - c.y;
    // y grows downwards, so this turns clockwise on screen for a positive angle.
    return {c.x + dx * cos_a - dy * sin_a, c.y + dx * sin_a + dy * cos_a};
}

// Integer edges of a float rectangle, rounded the same way for every primitive so pieces meet without seams.
SDL_Rect snap(const Rect& r) {
    int x0 = int(std::lround(r.x)), y0 = int(std::lround(r.y));
    int x1 = int(std::lround(r.x + r.w)), y1 = int(std::lround(r.y + r.h));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// The rectangle a sprite covers before its rotation (a negative size, a mirrored sprite, covers the same).
Rect upright_rect(const DrawSprite& d) {
    const Vec2 size{std::fabs(d.size.x), std::fabs(d.size.y)};
    return {d.center.x - size.x / 2, d.center.y - size.y / 2, size.x, size.y};
}

void tint(SDL_Texture* t, SDL_Color c) {
    SDL_SetTextureColorMod(t, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t, c.a);
}

std::string last_component(const std::string& path) {
    std::string p = path;
    while (!p.empty() && p.back() == '/')
        p.pop_back();
    auto slash = p.rfind('/');
    return slash == std::string::npos ? p : p.substr(slash + 1);
}

} // namespace

void log_missing_picture_once(const std::string& sprite, const std::string& why) {
    static std::mutex mutex;
    static std::set<std::string> logged;
    std::lock_guard lock(mutex);
    if (logged.insert(sprite).second)
        log_warning("picture '" + sprite + "' drawn as a placeholder: " + why);
}

SdlPainter::SdlPainter(SDL_Renderer* renderer, TtfFonts& fonts, ResourceManager& resources)
    : renderer_(renderer), fonts_(fonts), resources_(resources) {
    // A graphics card scales pictures for free; SDL's software renderer does it pixel by pixel on every
    // frame, so it gets copies made to the drawn size.
    SDL_RendererInfo info{};
    if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE))
        scaled_ = std::make_unique<ScaledPictures>([this](const RgbaImage& img) {
            return upload(img.pixels.data(), img.width, img.height, nullptr, true);
        });
}

SdlPainter::~SdlPainter() {
    if (layer_ && layer_->texture)
        SDL_DestroyTexture(layer_->texture);
    scaled_.reset();
    for (auto& [k, p] : pictures_)
        if (p.texture)
            SDL_DestroyTexture(p.texture);
    for (auto& [k, t] : texts_)
        for (SDL_Texture* tex : {t.texture, t.colour})
            if (tex)
                SDL_DestroyTexture(tex);
    if (corner_)
        SDL_DestroyTexture(corner_);
    for (auto& [k, r] : rounded_)
        if (r.texture)
            SDL_DestroyTexture(r.texture);
    for (auto& [r, t] : corners_)
        if (t)
            SDL_DestroyTexture(t);
    if (white_)
        SDL_DestroyTexture(white_);
}

SDL_Texture* SdlPainter::upload(const void* rgba, int width, int height, SDL_Texture* reuse, bool linear) {
    if (reuse) {
        int w = 0, h = 0;
        SDL_QueryTexture(reuse, nullptr, nullptr, &w, &h);
        if (w == width && h == height && SDL_UpdateTexture(reuse, nullptr, rgba, width * 4) == 0)
            return reuse;
        SDL_DestroyTexture(reuse);
    }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<void*>(rgba), width, height, 32, width * 4,
                                                        SDL_PIXELFORMAT_RGBA32);
    if (!s)
        return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
    SDL_FreeSurface(s);
    if (t) {
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    }
    return t;
}

SdlPainter::Picture& SdlPainter::picture(const std::string& sprite) {
    Picture& p = pictures_[sprite];
    if (RuntimeImages::is_runtime_name(sprite)) {
        auto entry = RuntimeImages::shared().get(sprite);
        if (!entry || !entry->image || entry->image->empty()) {
            p.missing = true;
            return p;
        }
        if (p.texture && p.version == entry->version)
            return p;
        const RgbaImage& img = *entry->image;
        p.texture = upload(img.pixels.data(), img.width, img.height, p.texture, true);
        p.width = img.width;
        p.height = img.height;
        p.version = entry->version;
        p.missing = p.texture == nullptr;
        return p;
    }
    if (p.texture || p.missing)
        return p;
    ResourceFile file = resources_.resolve(ResourceKind::Image, sprite);
    if (!file.ok()) {
        p.missing = true;
        log_missing_picture_once(sprite, file.error);
        return p;
    }
    if (file.path.extension() == ".bmp") {
        if (SDL_Surface* s = SDL_LoadBMP(file.path.c_str())) {
            p.texture = SDL_CreateTextureFromSurface(renderer_, s);
            p.width = s->w;
            p.height = s->h;
            SDL_FreeSurface(s);
            if (p.texture)
                SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
        }
    } else {
        LoadedImage img = load_png(file.path);
        if (img.ok()) {
            p.texture = upload(img.image.pixels.data(), img.image.width, img.image.height, nullptr, true);
            p.width = img.image.width;
            p.height = img.image.height;
            if (scaled_ && p.texture)
                p.source = std::make_shared<const RgbaImage>(std::move(img.image));
        } else {
            log_missing_picture_once(sprite, img.error);
        }
    }
    p.missing = p.texture == nullptr;
    return p;
}

namespace {

SDL_Surface* render_span(const FontSpan& span) {
    SDL_Surface* s = TTF_RenderUTF8_Blended(span.font, span.text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s || span.scale == 1)
        return s;
    // Colour emoji come at their face's one size: scaled smoothly to the line they sit in.
    int w = std::max(1, int(std::lround(s->w * span.scale))),
        h = std::max(1, int(std::lround(s->h * span.scale)));
    SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, s->format->format);
    if (scaled && SDL_SoftStretchLinear(s, nullptr, scaled, nullptr) != 0) {
        SDL_FreeSurface(scaled);
        scaled = nullptr;
    }
    SDL_FreeSurface(s);
    return scaled;
}

} // namespace

SDL_Texture* SdlPainter::texture_of(SDL_Surface* s) {
    if (!s)
        return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
    if (t)
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

const SdlPainter::TextTexture* SdlPainter::text_texture(const std::string& text, float size, bool bold,
                                                        bool italic) {
    int px = TtfFonts::pixel_size(size);
    std::string key = text;
    key += '\x1f';
    key += std::to_string(px * 4 + (bold ? 1 : 0) + (italic ? 2 : 0));
    auto it = texts_.find(key);
    if (it != texts_.end()) {
        it->second.used = frame_;
        return it->second.texture || it->second.colour ? &it->second : nullptr;
    }
    TextTexture entry;
    entry.used = frame_;
    std::vector<FontSpan> spans = fonts_.spans(text, size, bold, italic);
    if (spans.size() == 1 && !spans[0].colour) {
        if (SDL_Surface* s = render_span(spans[0])) {
            entry.texture = texture_of(s);
            entry.width = s->w;
            entry.height = s->h;
            SDL_FreeSurface(s);
        }
    } else if (!spans.empty()) {
        // Spans of several faces side by side, each where layout measured it: plain glyphs on one surface
        // (tinted when drawn), colour emoji on another (drawn in their own colours).
        int width = 0, height = TTF_FontHeight(spans[0].font);
        std::vector<SDL_Surface*> rendered;
        for (const FontSpan& sp : spans) {
            SDL_Surface* r = render_span(sp);
            rendered.push_back(r);
            if (r)
                height = std::max(height, sp.top + r->h);
            width += TtfFonts::span_width(sp);
        }
        SDL_Surface* layers[2] = {nullptr, nullptr};
        int x = 0;
        for (std::size_t i = 0; i < spans.size(); ++i) {
            SDL_Surface* r = rendered[i];
            if (r && width > 0 && height > 0) {
                SDL_Surface*& layer = layers[spans[i].colour ? 1 : 0];
                if (!layer) {
                    layer = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
                    if (layer)
                        SDL_FillRect(layer, nullptr, 0);
                }
                if (layer) {
                    SDL_SetSurfaceBlendMode(r, SDL_BLENDMODE_NONE);
                    SDL_Rect dst{x, spans[i].top, r->w, r->h};
                    SDL_BlitSurface(r, nullptr, layer, &dst);
                }
            }
            if (r)
                SDL_FreeSurface(r);
            x += TtfFonts::span_width(spans[i]);
        }
        entry.texture = texture_of(layers[0]);
        entry.colour = texture_of(layers[1]);
        entry.width = width;
        entry.height = height;
        for (SDL_Surface* l : layers)
            if (l)
                SDL_FreeSurface(l);
    }
    auto& stored = texts_[key] = entry;
    return stored.texture || stored.colour ? &stored : nullptr;
}

void SdlPainter::blit_text(const TextTexture& t, int x, int y, SDL_Color c) {
    SDL_Rect dst{x, y, t.width, t.height};
    if (t.texture) {
        tint(t.texture, c);
        SDL_RenderCopy(renderer_, t.texture, nullptr, &dst);
    }
    if (t.colour) {
        tint(t.colour, SDL_Color{255, 255, 255, c.a});
        SDL_RenderCopy(renderer_, t.colour, nullptr, &dst);
    }
}

SDL_Texture* SdlPainter::corner_texture() {
    if (corner_)
        return corner_;
    // A white disc whose alpha is the pixel's coverage (4 x 4 samples): smooth rounded corners on any
    // renderer.
    const int d = kCornerRadius * 2;
    std::vector<std::uint8_t> px(std::size_t(d) * d * 4, 255);
    const float r = float(kCornerRadius);
    for (int y = 0; y < d; ++y)
        for (int x = 0; x < d; ++x) {
            int inside = 0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx) {
                    float fx = x + (sx + 0.5f) / 4 - r, fy = y + (sy + 0.5f) / 4 - r;
                    inside += fx * fx + fy * fy <= r * r;
                }
            px[(std::size_t(y) * d + x) * 4 + 3] = std::uint8_t(inside * 255 / 16);
        }
    corner_ = upload(px.data(), d, d, nullptr, true);
    if (scaled_ && corner_)
        corner_source_ = std::make_shared<const RgbaImage>(RgbaImage{d, d, std::move(px)});
    return corner_;
}

SDL_Texture* SdlPainter::corner_at(int radius) {
    if (radius == kCornerRadius || radius <= 0 || !corner_source_)
        return nullptr;
    if (auto it = corners_.find(radius); it != corners_.end())
        return it->second;
    if (corners_.size() >= kMaxCornerSizes)
        return nullptr;
    // The software renderer scales a quarter of the disc smoothly into a scratch picture and blends that,
    // on every corner of every frame; each quarter scaled once the same way gives the same pixels.
    const RgbaImage& disc = *corner_source_;
    SDL_Surface* rgba =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(disc.pixels.data()), disc.width,
                                           disc.height, 32, disc.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, 2 * radius, 2 * radius, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Surface* quarter = SDL_CreateRGBSurfaceWithFormat(0, radius, radius, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Texture* t = nullptr;
    bool ok = rgba && out && quarter;
    const int k = kCornerRadius;
    for (int i = 0; ok && i < 4; ++i) {
        SDL_Rect from{(i % 2) * k, (i / 2) * k, k, k};
        SDL_Rect to{(i % 2) * radius, (i / 2) * radius, radius, radius};
        ok = SDL_SoftStretchLinear(rgba, &from, quarter, nullptr) == 0 &&
             SDL_SetSurfaceBlendMode(quarter, SDL_BLENDMODE_NONE) == 0 &&
             SDL_BlitSurface(quarter, nullptr, out, &to) == 0;
    }
    if (ok) {
        t = SDL_CreateTextureFromSurface(renderer_, out);
        if (t)
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    }
    for (SDL_Surface* f : {rgba, out, quarter})
        if (f)
            SDL_FreeSurface(f);
    corners_[radius] = t;
    return t;
}

SDL_Texture* SdlPainter::white_texture() {
    if (!white_) {
        const std::uint8_t px[4] = {255, 255, 255, 255};
        white_ = upload(px, 1, 1, nullptr, false);
    }
    return white_;
}

bool SdlPainter::set_clip(const std::optional<Rect>& clip) {
    if (!clip) {
        reset_clip();
        return true;
    }
    SDL_Rect r = snap(clip->intersect({0, 0, screen_.x, screen_.y}));
    if (damage_ && !SDL_IntersectRect(&r, &*damage_, &r))
        return false;
    if (r.w <= 0 || r.h <= 0)
        return false;
    SDL_RenderSetClipRect(renderer_, &r);
    return true;
}

void SdlPainter::reset_clip() {
    SDL_RenderSetClipRect(renderer_, damage_ ? &*damage_ : nullptr);
}

void SdlPainter::paint(const DrawList& list) {
    paint_part(list, std::nullopt);
}

void SdlPainter::paint_part(const DrawList& list, const std::optional<SDL_Rect>& damage) {
    damage_ = damage;
    ++frame_;
    if (scaled_)
        scaled_->begin_frame(frame_);
    int out_w = 0, out_h = 0;
    SDL_GetRendererOutputSize(renderer_, &out_w, &out_h);
    screen_ = {float(out_w), float(out_h)};
    const Rect scene =
        list.viewport.w > 0 && list.viewport.h > 0 ? list.viewport : Rect{0, 0, screen_.x, screen_.y};
    ui_scale_ = std::max(1e-6f, scene.w / kReferenceWidth);
    reset_clip();
    const bool layer = layer_candidate(list);
    if (!layer && layer_ && !damage_) {
        // A screen that does not start with such a picture gives the kept frame's memory back.
        if (layer_->texture)
            SDL_DestroyTexture(layer_->texture);
        layer_.reset();
    }
    const std::size_t first = layer && restore_layer(list) ? 1 : 0;
    if (first == 0) {
        SDL_Color bg = to_sdl(list.clear_color);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
        const SDL_Rect whole = damage_.value_or(SDL_Rect{0, 0, out_w, out_h});
        // The software renderer writes every pixel it clears: those an opaque backdrop drawn soon after
        // overwrites are left to it. A kept layer is read back after its picture, so it is cleared whole.
        cover_count_ = 0;
        if (scaled_ && !layer)
            collect_covers(list, 0, whole);
        // A clear ignores the clip: a partial paint fills its damage instead.
        if (cover_count_ > 0)
            fill_uncovered(whole);
        else if (damage_)
            SDL_RenderFillRect(renderer_, &*damage_);
        else
            SDL_RenderClear(renderer_);
        cover_count_ = 0;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    for (std::size_t i = first; i < list.commands.size(); ++i) {
        const DrawCommand& cmd = list.commands[i];
        if (i == 0 && layer) {
            drew_from_copy_ = false;
            draw_sprite(std::get<DrawSprite>(cmd));
            if (drew_from_copy_)
                keep_layer(list);
            continue;
        }
        find_cover(list, i);
        std::visit(
            [this](const auto& c) {
                using T = std::decay_t<decltype(c)>;
                if constexpr (std::is_same_v<T, DrawImage>)
                    draw_image(c);
                else if constexpr (std::is_same_v<T, DrawText>)
                    draw_text(c);
                else if constexpr (std::is_same_v<T, DrawSprite>)
                    draw_sprite(c);
                else if constexpr (std::is_same_v<T, DrawLine>)
                    draw_line(c);
                else
                    draw_particles(c);
            },
            cmd);
    }
    cover_count_ = 0;
    reset_clip();
    letterbox(scene, to_sdl(list.letterbox_color));
    if (texts_.size() > kTextCacheSoftLimit) {
        for (auto it = texts_.begin(); it != texts_.end();) {
            if (frame_ - it->second.used > kTextIdleFrames) {
                for (SDL_Texture* t : {it->second.texture, it->second.colour})
                    if (t)
                        SDL_DestroyTexture(t);
                it = texts_.erase(it);
            } else {
                ++it;
            }
        }
    }
    if (rounded_.size() > kRoundedSoftLimit) {
        for (auto it = rounded_.begin(); it != rounded_.end();) {
            if (it->second.used != frame_) {
                SDL_DestroyTexture(it->second.texture);
                it = rounded_.erase(it);
            } else {
                ++it;
            }
        }
    }
    damage_.reset();
    SDL_RenderSetClipRect(renderer_, nullptr);
}

bool SdlPainter::layer_candidate(const DrawList& list) const {
    if (!scaled_ || damage_ || list.commands.empty())
        return false;
    const auto* d = std::get_if<DrawSprite>(&list.commands.front());
    return d && d->rotation != 0 && !d->sprite.empty() && d->color.a > 0 &&
           std::fabs(d->size.x * d->size.y) >= kLayerMinPixels;
}

bool SdlPainter::restore_layer(const DrawList& list) {
    const auto& d = std::get<DrawSprite>(list.commands.front());
    if (!layer_ || !layer_->texture || !(layer_->sprite == d) || !(layer_->clear == list.clear_color) ||
        !(layer_->screen == screen_))
        return false;
    Picture& p = picture(d.sprite);
    if (p.missing || !p.texture || !p.source || p.version != layer_->version)
        return false;
    // The draw would take the picture's copy of its drawn size: asking for it keeps it as drawing does.
    const SDL_Rect s = snap(upright_rect(d));
    if (!scaled_->get(d.sprite, p.version, *p.source, s.w, s.h))
        return false;
    SDL_RenderCopy(renderer_, layer_->texture, nullptr, nullptr);
    return true;
}

void SdlPainter::keep_layer(const DrawList& list) {
    const auto& d = std::get<DrawSprite>(list.commands.front());
    const int w = int(screen_.x), h = int(screen_.y);
    std::vector<std::uint32_t> pixels(std::size_t(w) * h);
    if (w <= 0 || h <= 0 ||
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4) != 0)
        return;
    if (layer_ && layer_->texture) {
        int tw = 0, th = 0;
        SDL_QueryTexture(layer_->texture, nullptr, nullptr, &tw, &th);
        if (tw != w || th != h) {
            SDL_DestroyTexture(layer_->texture);
            layer_->texture = nullptr;
        }
    }
    SDL_Texture* t = layer_ ? layer_->texture : nullptr;
    if (!t) {
        t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
        if (!t) {
            layer_.reset();
            return;
        }
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
    }
    if (SDL_UpdateTexture(t, nullptr, pixels.data(), w * 4) != 0) {
        SDL_DestroyTexture(t);
        layer_.reset();
        return;
    }
    layer_ = Layer{d, list.clear_color, screen_, picture(d.sprite).version, t};
}

void SdlPainter::letterbox(const Rect& scene, SDL_Color c) {
    // Drawn last, so nothing of the scene (a world sprite past the edge, say) shows on the bars.
    c.a = 255;
    SDL_Rect v = snap(scene);
    const int w = int(screen_.x), h = int(screen_.y);
    const SDL_Rect bars[4] = {{0, 0, w, v.y},
                              {0, v.y + v.h, w, h - (v.y + v.h)},
                              {0, v.y, v.x, v.h},
                              {v.x + v.w, v.y, w - (v.x + v.w), v.h}};
    for (const SDL_Rect& b : bars)
        if (b.w > 0 && b.h > 0)
            fill_snapped(b, c);
}

void SdlPainter::fill_snapped(const SDL_Rect& r, SDL_Color c) {
    // An opaque fill needs no blending: the software renderer then writes pixels instead of mixing them,
    // which is most of the cost of a full-screen frame.
    SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    if (cover_count_ == 0) {
        SDL_RenderFillRect(renderer_, &r);
        return;
    }
    // A blended fill (a card's shadow) mixes only the pixels that an opaque fill drawn soon after does not
    // overwrite anyway: blending is the software renderer's slowest fill; an opaque one (a backdrop under
    // its stripes) writes each pixel once.
    fill_uncovered(r);
}

void SdlPainter::fill_uncovered(const SDL_Rect& r) {
    std::array<SDL_Rect, kMaxPieces> parts{};
    std::array<SDL_Rect, kMaxPieces> next{};
    std::size_t n = 0;
    parts[n++] = r;
    for (std::size_t k = 0; k < cover_count_; ++k) {
        std::size_t m = 0;
        bool fits = true;
        for (std::size_t j = 0; j < n && fits; ++j) {
            SDL_Rect cut[4], in;
            std::size_t got = 1;
            cut[0] = parts[j];
            // SDL fills a row's middle in wide stores and its ends pixel by pixel: a cover is cut out only
            // where it takes whole rows, or so wide a run that the two new row ends cost less.
            if (SDL_IntersectRect(&parts[j], &cover_[k], &in) && (in.w == parts[j].w || in.w >= kMinCutWidth))
                got = subtract_rect(parts[j], cover_[k], cut, 4);
            fits = m + got <= next.size();
            for (std::size_t q = 0; fits && q < got; ++q)
                next[m++] = cut[q];
        }
        // Too many pieces: this cover is left out, its pixels painted here and again by it.
        if (!fits)
            continue;
        std::copy_n(next.begin(), m, parts.begin());
        n = m;
    }
    for (std::size_t j = 0; j < n; ++j)
        SDL_RenderFillRect(renderer_, &parts[j]);
}

std::size_t subtract_rect(const SDL_Rect& a, const SDL_Rect& b, SDL_Rect* out, std::size_t room) {
    SDL_Rect in;
    if (!SDL_IntersectRect(&a, &b, &in)) {
        if (room < 1)
            return 0;
        out[0] = a;
        return 1;
    }
    if (room < 4) {
        // Not enough room to split: the whole rectangle is kept (drawn as before).
        if (room < 1)
            return 0;
        out[0] = a;
        return 1;
    }
    std::size_t n = 0;
    const int a_bottom = a.y + a.h, in_bottom = in.y + in.h;
    if (in.y > a.y)
        out[n++] = {a.x, a.y, a.w, in.y - a.y};
    if (a_bottom > in_bottom)
        out[n++] = {a.x, in_bottom, a.w, a_bottom - in_bottom};
    if (in.x > a.x)
        out[n++] = {a.x, in.y, in.x - a.x, in.h};
    if (a.x + a.w > in.x + in.w)
        out[n++] = {in.x + in.w, in.y, a.x + a.w - (in.x + in.w), in.h};
    return n;
}

std::optional<SDL_Rect> SdlPainter::drawn_clip(const std::optional<Rect>& clip) const {
    SDL_Rect r = clip ? snap(clip->intersect({0, 0, screen_.x, screen_.y}))
                      : SDL_Rect{0, 0, int(screen_.x), int(screen_.y)};
    if (damage_ && !SDL_IntersectRect(&r, &*damage_, &r))
        return std::nullopt;
    if (r.w <= 0 || r.h <= 0)
        return std::nullopt;
    return r;
}

void SdlPainter::find_cover(const DrawList& list, std::size_t index) {
    cover_count_ = 0;
    // A flat fill: an upright rectangle of one colour, blended, or opaque on the software renderer (which
    // writes every pixel of it).
    const DrawCommand& cmd = list.commands[index];
    SDL_Rect bounds{};
    if (const auto* d = std::get_if<DrawImage>(&cmd)) {
        if (!d->sprite.empty() || d->rotation != 0 || (to_sdl(d->color).a == 255 && !scaled_))
            return;
        bounds = snap(d->rect);
    } else if (const auto* d = std::get_if<DrawSprite>(&cmd)) {
        if (!d->sprite.empty() || d->rotation != 0 || to_sdl(d->color).a != 255 || !scaled_)
            return;
        bounds = snap(upright_rect(*d));
    } else {
        return;
    }
    if (bounds.w > 0 && bounds.h > 0)
        collect_covers(list, index + 1, bounds);
}

void SdlPainter::collect_covers(const DrawList& list, std::size_t from, const SDL_Rect& bounds) {
    cover_count_ = 0;
    // The next few commands: each flat opaque rectangle covers what it fills, whatever lies between (an
    // opaque fill writes its pixels without reading them).
    const std::size_t end = std::min(list.commands.size(), from + kCoverLookAhead);
    auto keep = [&](const SDL_Rect& c, const SDL_Rect& clip) {
        SDL_Rect kept, inside;
        if (cover_count_ < cover_.size() && SDL_IntersectRect(&c, &clip, &kept) &&
            SDL_IntersectRect(&kept, &bounds, &inside))
            cover_[cover_count_++] = inside;
    };
    for (std::size_t i = from; i < end && cover_count_ < cover_.size(); ++i) {
        if (const auto* s = std::get_if<DrawSprite>(&list.commands[i])) {
            // A flat world rectangle: drawn under the damage only.
            if (!s->sprite.empty() || s->rotation != 0 || s->size.x == 0 || s->size.y == 0 ||
                to_sdl(s->color).a != 255)
                continue;
            std::optional<SDL_Rect> clip = drawn_clip(std::nullopt);
            if (!clip)
                continue;
            keep(snap(upright_rect(*s)), *clip);
            continue;
        }
        const auto* d = std::get_if<DrawImage>(&list.commands[i]);
        if (!d || !d->sprite.empty() || d->rotation != 0 || d->rect.w <= 0 || d->rect.h <= 0 ||
            to_sdl(d->color).a != 255 || (d->style != ImageStyle::Simple && d->style != ImageStyle::Rounded))
            continue;
        std::optional<SDL_Rect> clip = drawn_clip(d->clip);
        if (!clip)
            continue;
        SDL_Rect s = snap(d->rect);
        // What rounded() fills opaquely: the rectangle less its four corner squares.
        int rad = 0;
        if (d->style == ImageStyle::Rounded && d->corner_radius > 0)
            rad = std::max(0, std::min({int(std::lround(d->corner_radius)), s.w / 2, s.h / 2}));
        if (rad == 0) {
            keep(s, *clip);
            continue;
        }
        keep({s.x + rad, s.y, s.w - 2 * rad, s.h}, *clip);
        keep({s.x, s.y + rad, s.w, s.h - 2 * rad}, *clip);
    }
}

void SdlPainter::fill_rect(const Rect& r, SDL_Color c, float rotation) {
    if (rotation == 0) {
        SDL_Rect s = snap(r);
        fill_snapped(s, c);
        return;
    }
    textured_rect(white_texture(), r, c, rotation, false, false);
}

void SdlPainter::textured_rect(SDL_Texture* t, const Rect& r, SDL_Color c, float rotation, bool flip_x,
                               bool flip_y) {
    if (!t)
        return;
    tint(t, c);
    int flip = (flip_x ? SDL_FLIP_HORIZONTAL : 0) | (flip_y ? SDL_FLIP_VERTICAL : 0);
    if (rotation == 0 && flip == 0) {
        SDL_Rect s = snap(r);
        SDL_RenderCopy(renderer_, t, nullptr, &s);
        return;
    }
    SDL_FRect dst{r.x, r.y, r.w, r.h};
    SDL_RenderCopyExF(renderer_, t, nullptr, &dst, rotation, nullptr, SDL_RendererFlip(flip));
}

void SdlPainter::picture_rect(Picture& p, const std::string& sprite, const Rect& r, SDL_Color c,
                              float rotation, bool flip_x, bool flip_y) {
    // Turning and mirroring a small copy is as much cheaper as it has fewer pixels than the file.
    if (scaled_ && p.source) {
        SDL_Rect s = snap(r);
        if (SDL_Texture* t = scaled_->get(sprite, p.version, *p.source, s.w, s.h)) {
            textured_rect(t, r, c, rotation, flip_x, flip_y);
            drew_from_copy_ = true;
            return;
        }
    }
    textured_rect(p.texture, r, c, rotation, flip_x, flip_y);
}

void SdlPainter::sliced(const Picture& p, const Rect& r, SDL_Color c) {
    // Corners keep a third of the picture's shorter side (scaled with the UI); edges and centre stretch.
    int src_b = std::max(1, std::min(p.width, p.height) / 3);
    SDL_Rect d = snap(r);
    int dst_b = std::min({int(std::lround(src_b * ui_scale_)), d.w / 2, d.h / 2});
    if (dst_b <= 0) {
        textured_rect(p.texture, r, c, 0, false, false);
        return;
    }
    tint(p.texture, c);
    const int sx[4] = {0, src_b, p.width - src_b, p.width};
    const int sy[4] = {0, src_b, p.height - src_b, p.height};
    const int dx[4] = {d.x, d.x + dst_b, d.x + d.w - dst_b, d.x + d.w};
    const int dy[4] = {d.y, d.y + dst_b, d.y + d.h - dst_b, d.y + d.h};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            SDL_Rect s{sx[i], sy[j], sx[i + 1] - sx[i], sy[j + 1] - sy[j]};
            SDL_Rect o{dx[i], dy[j], dx[i + 1] - dx[i], dy[j + 1] - dy[j]};
            if (s.w > 0 && s.h > 0 && o.w > 0 && o.h > 0)
                SDL_RenderCopy(renderer_, p.texture, &s, &o);
        }
}

void SdlPainter::rounded(const Rect& r, float radius, SDL_Color c) {
    SDL_Rect d = snap(r);
    int rad = std::min({int(std::lround(radius)), d.w / 2, d.h / 2});
    if (rad <= 0) {
        fill_rect(r, c, 0);
        return;
    }
    SDL_Texture* corner = corner_texture();
    SDL_Rect middle{d.x + rad, d.y, d.w - 2 * rad, d.h};
    SDL_Rect left{d.x, d.y + rad, rad, d.h - 2 * rad};
    SDL_Rect right{d.x + d.w - rad, d.y + rad, rad, d.h - 2 * rad};
    for (const SDL_Rect* s : {&middle, &left, &right})
        if (s->w > 0 && s->h > 0)
            fill_snapped(*s, c);
    if (!corner)
        return;
    int k = kCornerRadius;
    if (SDL_Texture* small = scaled_ ? corner_at(rad) : nullptr) {
        corner = small;
        k = rad;
    }
    tint(corner, c);
    const SDL_Rect src[4] = {{0, 0, k, k}, {k, 0, k, k}, {0, k, k, k}, {k, k, k, k}};
    const SDL_Rect dst[4] = {{d.x, d.y, rad, rad},
                             {d.x + d.w - rad, d.y, rad, rad},
                             {d.x, d.y + d.h - rad, rad, rad},
                             {d.x + d.w - rad, d.y + d.h - rad, rad, rad}};
    for (int i = 0; i < 4; ++i)
        SDL_RenderCopy(renderer_, corner, &src[i], &dst[i]);
}

void SdlPainter::rounded_polygon(const Rect& r, float radius, SDL_Color c, float rotation, SDL_Texture* t,
                                 SDL_FPoint shift) {
    float rad = std::clamp(radius, 0.f, std::min(r.w, r.h) / 2);
    const int steps = rad > 0 ? std::clamp(int(rad / 2), 3, 16) : 0;
    std::vector<SDL_FPoint> outline;
    const float cx[4] = {r.x + r.w - rad, r.x + rad, r.x + rad, r.x + r.w - rad};
    const float cy[4] = {r.y + rad, r.y + rad, r.y + r.h - rad, r.y + r.h - rad};
    const float pi = 3.14159265f;
    for (int corner = 0; corner < 4; ++corner) {
        // Corners go round counter-clockwise in screen terms: top-right, top-left, bottom-left, bottom-right.
        float start = -pi / 2 * float(corner);
        for (int s = 0; s <= steps; ++s) {
            float a = start - (pi / 2) * (steps ? float(s) / steps : 0);
            outline.push_back({cx[corner] + rad * std::cos(a), cy[corner] + rad * std::sin(a)});
        }
    }
    SDL_FPoint centre{r.x + r.w / 2, r.y + r.h / 2};
    float a = rotation * pi / 180.f, ca = std::cos(a), sa = std::sin(a);
    std::vector<SDL_Vertex> v;
    v.reserve(outline.size() + 1);
    auto vertex = [&](SDL_FPoint p) {
        // Texture coordinates a rounding error puts outside 0..1 make SDL's software renderer drop the
        // whole picture, so they are held inside.
        SDL_FPoint uv{r.w > 0 ? std::clamp((p.x - r.x) / r.w, 0.f, 1.f) : 0,
                      r.h > 0 ? std::clamp((p.y - r.y) / r.h, 0.f, 1.f) : 0};
        SDL_FPoint at = rotate_about(p, centre, ca, sa);
        return SDL_Vertex{{at.x - shift.x, at.y - shift.y}, c, uv};
    };
    v.push_back(vertex(centre));
    for (auto& p : outline)
        v.push_back(vertex(p));
    std::vector<int> idx;
    for (int i = 1; i < int(v.size()); ++i) {
        idx.push_back(0);
        idx.push_back(i);
        idx.push_back(i + 1 < int(v.size()) ? i + 1 : 1);
    }
    if (t)
        SDL_SetTextureColorMod(t, 255, 255, 255), SDL_SetTextureAlphaMod(t, 255);
    SDL_RenderGeometry(renderer_, t, v.data(), int(v.size()), idx.data(), int(idx.size()));
}

void SdlPainter::rounded_picture(Picture& p, const std::string& sprite, const Rect& r, float radius,
                                 SDL_Color c, const std::optional<Rect>& clip) {
    // The software renderer fills each triangle of the outline through a scratch picture of its bounds:
    // a round photo costs as much as many of itself. The outline is filled once, unblended, into a kept
    // copy, and the copy is blended: the same pixels. A copy stands for one place (the outline's vertices
    // round differently elsewhere), so a moving picture is filled anew each frame as before.
    const float ox = std::floor(r.x), oy = std::floor(r.y);
    // The outline is worked out where the picture stands and moved by whole pixels, so every vertex is
    // the same fraction of a pixel as when filled in place.
    const Rect local{r.x - ox, r.y - oy, r.w, r.h};
    const int w = int(std::ceil(local.x + local.w)) + 1, h = int(std::ceil(local.y + local.h)) + 1;
    if (w > kMaxRoundedSide || h > kMaxRoundedSide) {
        rounded_polygon(r, radius, c, 0, p.texture);
        return;
    }
    auto bits = [](float f) {
        std::uint32_t u = 0;
        std::memcpy(&u, &f, sizeof u);
        return std::to_string(u);
    };
    std::string key = sprite;
    for (const std::string& part : {std::to_string(p.version), bits(r.x), bits(r.y), bits(r.w), bits(r.h),
                                    bits(radius), std::to_string(c.r << 24 | c.g << 16 | c.b << 8 | c.a)})
        key += '\x1f' + part;
    RoundedCopy& copy = rounded_[key];
    copy.used = frame_;
    if (!copy.texture) {
        copy.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!copy.texture || SDL_SetRenderTarget(renderer_, copy.texture) != 0) {
            if (copy.texture)
                SDL_DestroyTexture(copy.texture);
            rounded_.erase(key);
            rounded_polygon(r, radius, c, 0, p.texture);
            return;
        }
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_RenderClear(renderer_);
        SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_NONE);
        rounded_polygon(r, radius, c, 0, p.texture, {ox, oy});
        SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_SetTextureBlendMode(copy.texture, SDL_BLENDMODE_BLEND);
        set_clip(clip);
    }
    const SDL_Rect dst{int(ox), int(oy), w, h};
    SDL_RenderCopy(renderer_, copy.texture, nullptr, &dst);
}

void SdlPainter::placeholder(const Rect& r, const std::string& sprite, const Color& tint_color,
                             float rotation) {
    // A tile in the picture's tint (softened towards grey so white tints still read as "no picture yet"),
    // a darker frame and the picture's name, so a screen is readable before its art exists.
    Color fill{lerp(0.80f, tint_color.r, 0.45f), lerp(0.84f, tint_color.g, 0.45f),
               lerp(0.90f, tint_color.b, 0.45f), tint_color.a};
    Color frame{0.07f, 0.21f, 0.36f, 0.55f * tint_color.a};
    float radius = std::min(r.w, r.h) * 0.12f;
    if (rotation != 0) {
        rounded_polygon(r, radius, to_sdl(fill), rotation, nullptr);
        return;
    }
    rounded(r, radius, to_sdl(frame));
    float inset = std::max(1.f, std::min(r.w, r.h) * 0.03f);
    rounded({r.x + inset, r.y + inset, r.w - 2 * inset, r.h - 2 * inset}, std::max(0.f, radius - inset),
            to_sdl(fill));
    std::string label = last_component(sprite);
    if (label.empty() || r.w < 12 || r.h < 8)
        return;
    float size = std::min(r.h * 0.28f, 40.f * ui_scale_ + 8);
    const TextTexture* t = nullptr;
    for (; size >= 8; size *= 0.85f) {
        t = text_texture(label, size, true, false);
        if (!t || t->width <= r.w * 0.9f)
            break;
    }
    if (!t)
        return;

    SDL_Rect old;
    SDL_bool had_clip = SDL_RenderIsClipEnabled(renderer_);
    SDL_RenderGetClipRect(renderer_, &old);
    SDL_Rect box = snap(r);
    SDL_Rect clip = box;
    if (had_clip && !SDL_IntersectRect(&old, &box, &clip))
        return;
    SDL_RenderSetClipRect(renderer_, &clip);
    blit_text(*t, int(std::lround(r.x + (r.w - t->width) / 2)), int(std::lround(r.y + (r.h - t->height) / 2)),
              to_sdl(Color{0.07f, 0.21f, 0.36f, tint_color.a}));
    SDL_RenderSetClipRect(renderer_, had_clip ? &old : nullptr);
}

void SdlPainter::draw_image(const DrawImage& d) {
    if (d.rect.w <= 0 || d.rect.h <= 0 || d.color.a <= 0)
        return;
    if (!set_clip(d.clip))
        return;
    SDL_Color c = to_sdl(d.color);
    if (d.sprite.empty()) {
        if (d.style == ImageStyle::Rounded && d.corner_radius > 0)
            d.rotation == 0 ? rounded(d.rect, d.corner_radius, c)
                            : rounded_polygon(d.rect, d.corner_radius, c, d.rotation, nullptr);
        else
            fill_rect(d.rect, c, d.rotation);
        return;
    }
    Picture& p = picture(d.sprite);
    if (p.missing || !p.texture) {
        // A runtime picture without content (a video before its first frame) shows nothing.
        if (!RuntimeImages::is_runtime_name(d.sprite))
            placeholder(d.rect, d.sprite, d.color, d.rotation);
        return;
    }
    switch (d.style) {
    case ImageStyle::Sliced:
        if (d.rotation == 0) {
            sliced(p, d.rect, c);
            return;
        }
        break;
    case ImageStyle::Rounded:
        if (d.corner_radius > 0) {
            if (d.rotation == 0 && scaled_)
                rounded_picture(p, d.sprite, d.rect, d.corner_radius, c, d.clip);
            else
                rounded_polygon(d.rect, d.corner_radius, c, d.rotation, p.texture);
            return;
        }
        break;
    case ImageStyle::Simple:
        break;
    }
    picture_rect(p, d.sprite, d.rect, c, d.rotation, false, false);
}

void SdlPainter::draw_text(const DrawText& d) {
    if (d.text.empty() || d.color.a <= 0 || d.font_size <= 0)
        return;
    if (!set_clip(d.clip))
        return;
    const TextTexture* t = text_texture(d.text, d.font_size, d.bold, d.italic);
    if (!t)
        return;
    // Glyphs are rasterised at the whole pixel size layout measured and copied pixel for pixel: a resampled
    // copy would drop or double columns and break letters up.
    blit_text(*t, int(std::lround(d.position.x)), int(std::lround(d.position.y)), to_sdl(d.color));
}

void SdlPainter::draw_sprite(const DrawSprite& d) {
    if (d.size.x == 0 || d.size.y == 0 || d.color.a <= 0)
        return;
    reset_clip();
    // A negative size mirrors the sprite (a world scale of -1).
    bool fx = d.flip_x != (d.size.x < 0), fy = d.flip_y != (d.size.y < 0);
    const Rect r = upright_rect(d);
    SDL_Color c = to_sdl(d.color);
    if (d.sprite.empty()) {
        fill_rect(r, c, d.rotation);
        return;
    }
    Picture& p = picture(d.sprite);
    if (p.missing || !p.texture) {
        if (!RuntimeImages::is_runtime_name(d.sprite))
            placeholder(r, d.sprite, d.color, d.rotation);
        return;
    }
    picture_rect(p, d.sprite, r, c, d.rotation, fx, fy);
}

void SdlPainter::draw_line(const DrawLine& d) {
    const auto& pts = d.points;
    if (pts.size() < 2)
        return;
    reset_clip();
    const int n = int(pts.size());
    std::vector<float> along(n, 0);
    for (int i = 1; i < n; ++i)
        along[i] = along[i - 1] + (pts[i] - pts[i - 1]).length();
    const float total = along.back();
    if (total <= 0)
        return;
    // Per-point unit offsets: the mitre of the two neighbouring segments, limited so sharp turns stay
    // bounded.
    std::vector<Vec2> normal(n);
    auto seg_normal = [&](int i) {
        Vec2 dv = pts[i + 1] - pts[i];
        float len = dv.length();
        return len > 0 ? Vec2{-dv.y / len, dv.x / len} : Vec2{0, 0};
    };
    for (int i = 0; i < n; ++i) {
        Vec2 a = i > 0 ? seg_normal(i - 1) : seg_normal(0);
        Vec2 b = i < n - 1 ? seg_normal(i) : seg_normal(n - 2);
        Vec2 m = a + b;
        float len = m.length();
        if (len < 1e-4f) {
            normal[i] = b;
            continue;
        }
        m = m / len;
        float cosine = m.x * b.x + m.y * b.y;
        normal[i] = m / std::max(cosine, 0.5f);
    }
    SDL_Texture* tex = nullptr;
    float tile = 0;
    if (!d.texture.empty()) {
        Picture& p = picture(d.texture);
        if (p.texture && !p.missing && p.height > 0) {
            tex = p.texture;
            SDL_SetTextureColorMod(tex, 255, 255, 255);
            SDL_SetTextureAlphaMod(tex, 255);
            float w = std::max(d.start_width, d.end_width);
            tile = std::max(1.f, w * float(p.width) / float(p.height));
        }
    }
    std::vector<SDL_Vertex> v;
    std::vector<int> idx;
    auto point_at = [&](int i, float t, float& out_along) {
        Vec2 p = pts[i] + (pts[i + 1] - pts[i]) * t;
        Vec2 nrm = normal[i] + (normal[i + 1] - normal[i]) * t;
        out_along = along[i] + (along[i + 1] - along[i]) * t;
        return std::pair{p, nrm};
    };
    // Gradient position of a point: by distance, or as the list gives it per point (a trail fades by age).
    const bool given = d.gradient.size() == pts.size();
    auto fraction = [&](int i, float t, float dist) {
        return given ? std::clamp(lerp(d.gradient[i], d.gradient[i + 1], t), 0.f, 1.f) : dist / total;
    };
    auto emit = [&](Vec2 p, Vec2 nrm, float f, float u) {
        float half = lerp(d.start_width, d.end_width, f) / 2;
        Color col{lerp(d.start_color.r, d.end_color.r, f), lerp(d.start_color.g, d.end_color.g, f),
                  lerp(d.start_color.b, d.end_color.b, f), lerp(d.start_color.a, d.end_color.a, f)};
        SDL_Color c = to_sdl(col);
        int base = int(v.size());
        v.push_back({{p.x + nrm.x * half, p.y + nrm.y * half}, c, {u, 0}});
        v.push_back({{p.x - nrm.x * half, p.y - nrm.y * half}, c, {u, 1}});
        return base;
    };
    auto quad = [&](int a, int b) { idx.insert(idx.end(), {a, a + 1, b, b, a + 1, b + 1}); };
    for (int i = 0; i + 1 < n; ++i) {
        if (along[i + 1] <= along[i])
            continue;
        // Textured lines are cut where a tile ends, so every piece maps u into 0..1 (no wrap-around needed).
        std::vector<float> cuts{0.f};
        if (tex) {
            float first = std::floor(along[i] / tile) + 1;
            for (float k = first; k * tile < along[i + 1]; k += 1)
                cuts.push_back((k * tile - along[i]) / (along[i + 1] - along[i]));
        }
        cuts.push_back(1.f);
        for (std::size_t c = 0; c + 1 < cuts.size(); ++c) {
            float a0, a1;
            auto [p0, n0] = point_at(i, cuts[c], a0);
            auto [p1, n1] = point_at(i, cuts[c + 1], a1);
            float u0 = 0, u1 = 1;
            if (tex) {
                float cell = std::floor((a0 + a1) / 2 / tile);
                u0 = std::clamp(a0 / tile - cell, 0.f, 1.f);
                u1 = std::clamp(a1 / tile - cell, 0.f, 1.f);
            }
            int s = emit(p0, n0, fraction(i, cuts[c], a0), u0);
            int e = emit(p1, n1, fraction(i, cuts[c + 1], a1), u1);
            quad(s, e);
        }
    }
    if (!idx.empty())
        SDL_RenderGeometry(renderer_, tex, v.data(), int(v.size()), idx.data(), int(idx.size()));
}

void SdlPainter::draw_particles(const DrawParticles& d) {
    if (d.quads.empty())
        return;
    reset_clip();
    SDL_Texture* tex = nullptr;
    if (!d.sprite.empty()) {
        Picture& p = picture(d.sprite);
        if (p.texture && !p.missing)
            tex = p.texture;
    }
    // A missing picture falls back to the dot: a labelled tile per particle would bury the scene.
    if (!tex)
        tex = corner_texture();
    if (!tex)
        return;
    if (scaled_) {
        // The software renderer fills textured triangles pixel by pixel at a high cost: each particle is
        // copied instead from a picture of its own size (a few sizes cover an emitter's life).
        const bool own = !d.sprite.empty() && tex != corner_;
        const Picture* p = own ? &picture(d.sprite) : nullptr;
        const RgbaImage* source = own ? p->source.get() : corner_source_.get();
        const std::string& key = own ? d.sprite : kDiscKey;
        for (const auto& q : d.quads) {
            if (!(q.size > 0) || !(q.color.a > 0))
                continue;
            const int s = std::max(1, int(std::lround(q.size)));
            SDL_Texture* t = source ? scaled_->get(key, own ? p->version : 0, *source, s, s) : nullptr;
            if (!t)
                t = tex;
            tint(t, to_sdl(q.color));
            const SDL_Rect r{int(std::lround(q.center.x - s / 2.f)), int(std::lround(q.center.y - s / 2.f)),
                             s, s};
            SDL_RenderCopy(renderer_, t, nullptr, &r);
        }
        return;
    }
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    // One geometry call for the whole emitter: hundreds of particles cost one batch, not one copy each.
    std::vector<SDL_Vertex> v;
    std::vector<int> idx;
    v.reserve(d.quads.size() * 4);
    idx.reserve(d.quads.size() * 6);
    for (const auto& q : d.quads) {
        if (!(q.size > 0) || !(q.color.a > 0))
            continue;
        SDL_Color c = to_sdl(q.color);
        float h = q.size / 2;
        int base = int(v.size());
        v.push_back({{q.center.x - h, q.center.y - h}, c, {0, 0}});
        v.push_back({{q.center.x + h, q.center.y - h}, c, {1, 0}});
        v.push_back({{q.center.x + h, q.center.y + h}, c, {1, 1}});
        v.push_back({{q.center.x - h, q.center.y + h}, c, {0, 1}});
        idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    if (!idx.empty())
        SDL_RenderGeometry(renderer_, tex, v.data(), int(v.size()), idx.data(), int(idx.size()));
}

} // namespace nubio
