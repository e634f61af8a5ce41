#include "engine/render/sdl/sdl_backend.h"

#include "engine/log.h"
#include "engine/render/sdl/damage.h"
#include "engine/render/sdl/window_present.h"
#include "engine/resources/runtime_images.h"
#include "engine/viewport.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace nubio {

namespace {
// Off-screen surfaces larger than this are refused (a bogus screen size must not allocate gigabytes).
constexpr int kMaxOffscreenSide = 8192;

// Whether the renderer draws on the processor: SDL's own software renderer, or OpenGL through a software
// rasteriser (the renderer string of the context SDL just made current).
bool draws_on_processor(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0)
        return false;
    if (info.flags & SDL_RENDERER_SOFTWARE)
        return true;
    if (std::strncmp(info.name, "opengl", 6) != 0 || !SDL_GL_GetCurrentContext())
        return false;
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int kGlRenderer = 0x1F01;
    auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = get_string ? get_string(kGlRenderer) : nullptr;
    return name && is_software_rasteriser(reinterpret_cast<const char*>(name));
}

// The whole pixels a damaged rectangle touches.
SDL_Rect damage_pixels(const Rect& damage) {
    const int x0 = int(std::floor(damage.x)), y0 = int(std::floor(damage.y));
    const int x1 = int(std::ceil(damage.x + damage.w)), y1 = int(std::ceil(damage.y + damage.h));
    return {x0, y0, x1 - x0, y1 - y0};
}
} // namespace

SdlBackend::SdlBackend(const SdlBackendOptions& options, ResourceManager& resources)
    : options_(options), resources_(resources), measurer_(fonts_) {}

Result<std::unique_ptr<SdlBackend>> SdlBackend::open(const SdlBackendOptions& options,
                                                     ResourceManager& resources) {
    using R = Result<std::unique_ptr<SdlBackend>>;
    if (options.width <= 0 || options.height <= 0 || options.width > kMaxOffscreenSide ||
        options.height > kMaxOffscreenSide)
        return R::fail("window size out of range");
    std::unique_ptr<SdlBackend> b(new SdlBackend(options, resources));
    if (!b->fonts_.error().empty())
        log_warning("text drawn without DejaVu Sans: " + b->fonts_.error());
    if (!options.headless)
        if (Status st = b->open_window(); !st)
            return R::fail(st.error());
    return R::ok(std::move(b));
}

Status SdlBackend::open_window() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        return Status::failure(std::string("SDL video: ") + SDL_GetError());
    video_started_ = true;
    // Touch screens send finger events; without these hints SDL would also turn them into mouse clicks.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    int width = options_.width, height = options_.height;
    SDL_Rect usable{0, 0, 0, 0};
    const bool fit = options_.fit_to_desktop && SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 &&
                     usable.h > 0;
    if (fit) {
        Vec2 size = opening_window_size({float(usable.w), float(usable.h)}, options_.remembered_size);
        width = int(size.x);
        height = int(size.y);
    }
    // The window is made for OpenGL from the start (a renderer asking for it later would make SDL destroy and
    // remake the window) and shown only once its renderer exists, so the first frame follows at once.
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                               height, flags | SDL_WINDOW_OPENGL);
    if (!window_)
        window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   width, height, flags);
    if (!window_)
        return Status::failure(std::string("SDL window: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(window_, int(kMinimumWindowWidth), int(kMinimumWindowHeight));
    WindowPresent present = options_.present;
    if (present == WindowPresent::Automatic)
        present = window_present_from(std::getenv("NUBIO_PRESENT"));
    if (present != WindowPresent::Surface)
        window_renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (window_renderer_ && present == WindowPresent::Automatic && draws_on_processor(window_renderer_)) {
        // OpenGL drawn by the processor copies the whole window at every present: the window's own
        // surface costs only the rectangles that changed.
        SDL_DestroyRenderer(window_renderer_);
        window_renderer_ = nullptr;
    }
    if (!window_renderer_) {
        // The window's surface is sent to the display as it is (X's shared memory), not through an OpenGL
        // texture SDL would otherwise put under it.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        window_renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        surface_present_ = window_renderer_ && present != WindowPresent::Gl;
        if (!window_renderer_) {
            // A display with no surface of its own for windows (Wayland): OpenGL after all.
            log_warning(std::string("no window surface (") + SDL_GetError() +
                        "): frames shown through OpenGL");
            window_renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
        }
    }
    if (!window_renderer_)
        return Status::failure(std::string("SDL renderer: ") + SDL_GetError());
    SDL_ShowWindow(window_);
    if (fit)
        place_in(usable);
    window_painter_ = std::make_unique<SdlPainter>(window_renderer_, fonts_, resources_);
    // Text events flow only while a field is being edited (the engine switches them on).
    SDL_StopTextInput();
    last_frame_ticks_ = SDL_GetPerformanceCounter();
    return Status::success();
}

void SdlBackend::place_in(const SDL_Rect& usable) {
    // The frame the window manager adds is known only once the window is shown: the window shrinks if the
    // frame would push it past the usable area, and is centred there frame included.
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) != 0)
        top = left = bottom = right = 0;
    Vec2 room{float(usable.w - left - right), float(usable.h - top - bottom)};
    Vec2 size = opening_window_size(room, options_.remembered_size);
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    if (int(size.x) != w || int(size.y) != h)
        SDL_SetWindowSize(window_, int(size.x), int(size.y));
    SDL_SetWindowPosition(window_, usable.x + left + (int(room.x) - int(size.x)) / 2,
                          usable.y + top + (int(room.y) - int(size.y)) / 2);
}

std::optional<Vec2> SdlBackend::window_size() const {
    if (!window_)
        return std::nullopt;
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    if (w <= 0 || h <= 0)
        return std::nullopt;
    return Vec2{float(w), float(h)};
}

SdlBackend::~SdlBackend() {
    window_painter_.reset();
    offscreen_painter_.reset();
    if (kept_)
        SDL_DestroyTexture(kept_);
    if (offscreen_renderer_)
        SDL_DestroyRenderer(offscreen_renderer_);
    if (offscreen_)
        SDL_FreeSurface(offscreen_);
    if (window_renderer_)
        SDL_DestroyRenderer(window_renderer_);
    if (window_)
        SDL_DestroyWindow(window_);
    if (video_started_)
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

Vec2 SdlBackend::screen_size() const {
    if (window_renderer_) {
        int w = 0, h = 0;
        if (SDL_GetRendererOutputSize(window_renderer_, &w, &h) == 0 && w > 0 && h > 0)
            return {float(w), float(h)};
    }
    return {float(options_.width), float(options_.height)};
}

void SdlBackend::present(const DrawList& list) {
    if (!window_painter_)
        return;
    // A frame that would look exactly like the one on the screen is not drawn: a screen where nothing moves
    // costs the loop's logic only, not a repaint and a swap sixty times a second.
    const std::uint64_t generation = RuntimeImages::shared().generation();
    if (!must_repaint_ && presented_ && generation == presented_generation_ && list == *presented_)
        return;
    if (surface_present_) {
        present_surface(list, generation);
        return;
    }
    // The frame is painted into a texture that keeps it, so that the next one paints only the rectangle that
    // changed (a video's frame, a sliding card) and copies the whole to the window.
    SDL_Texture* kept = kept_frame();
    const Vec2 size = screen_size();
    std::optional<Rect> damage;
    if (kept && !must_repaint_ && presented_)
        damage = damaged_area(*presented_, list, generation != presented_generation_, measurer_);
    Rect painted{0, 0, size.x, size.y};
    if (kept) {
        SDL_SetRenderTarget(window_renderer_, kept);
        if (damage) {
            const SDL_Rect area = damage_pixels(*damage);
            window_painter_->paint_part(list, area);
            painted = {float(area.x), float(area.y), float(area.w), float(area.h)};
        } else {
            window_painter_->paint(list);
        }
        SDL_SetRenderTarget(window_renderer_, nullptr);
        SDL_RenderSetClipRect(window_renderer_, nullptr);
        SDL_RenderCopy(window_renderer_, kept, nullptr, nullptr);
    } else {
        window_painter_->paint(list);
    }
    SDL_RenderPresent(window_renderer_);
    note_presented(list, generation, painted);
}

void SdlBackend::present_surface(const DrawList& list, std::uint64_t generation) {
    // The window's surface is itself the kept frame: the next frame paints only the rectangle that changed
    // and sends only that rectangle to the display.
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(window_renderer_, &w, &h) != 0 || w <= 0 || h <= 0)
        return;
    if (w != kept_w_ || h != kept_h_) {
        // A new surface (the window was resized) holds nothing yet.
        kept_w_ = w;
        kept_h_ = h;
        must_repaint_ = true;
    }
    std::optional<Rect> damage;
    if (!must_repaint_ && presented_)
        damage = damaged_area(*presented_, list, generation != presented_generation_, measurer_);
    SDL_Rect area{0, 0, w, h};
    if (damage) {
        // Only the part inside the surface is painted and sent.
        const SDL_Rect touched = damage_pixels(*damage);
        const int x0 = std::max(0, touched.x), y0 = std::max(0, touched.y);
        const int x1 = std::min(w, touched.x + touched.w), y1 = std::min(h, touched.y + touched.h);
        area = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
        window_painter_->paint_part(list, area);
    } else {
        window_painter_->paint(list);
    }
    SDL_RenderSetClipRect(window_renderer_, nullptr);
    SDL_RenderFlush(window_renderer_);
    if (area.w > 0 && area.h > 0)
        SDL_UpdateWindowSurfaceRects(window_, &area, 1);
    note_presented(list, generation, {float(area.x), float(area.y), float(area.w), float(area.h)});
}

void SdlBackend::note_presented(const DrawList& list, std::uint64_t generation, Rect painted) {
    last_painted_ = painted;
    ++frames_presented_;
    presented_ = list;
    presented_generation_ = generation;
    must_repaint_ = false;
}

SDL_Texture* SdlBackend::kept_frame() {
    int w = 0, h = 0;
    if (kept_failed_ || SDL_GetRendererOutputSize(window_renderer_, &w, &h) != 0 || w <= 0 || h <= 0)
        return nullptr;
    if (kept_ && w == kept_w_ && h == kept_h_)
        return kept_;
    if (kept_)
        SDL_DestroyTexture(kept_);
    kept_ = SDL_CreateTexture(window_renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!kept_) {
        // Without render targets every frame is painted whole, as before.
        kept_failed_ = true;
        log_warning(std::string("frames painted whole: no render target (") + SDL_GetError() + ")");
        return nullptr;
    }
    SDL_SetTextureBlendMode(kept_, SDL_BLENDMODE_NONE);
    kept_w_ = w;
    kept_h_ = h;
    must_repaint_ = true;
    return kept_;
}

Result<RgbaImage> SdlBackend::read_kept_frame() {
    using R = Result<RgbaImage>;
    if (surface_present_) {
        // The window's surface keeps the frame.
        RgbaImage img;
        img.width = kept_w_;
        img.height = kept_h_;
        img.pixels.resize(std::size_t(kept_w_) * kept_h_ * 4);
        if (kept_w_ <= 0 || SDL_RenderReadPixels(window_renderer_, nullptr, SDL_PIXELFORMAT_RGBA32,
                                                 img.pixels.data(), kept_w_ * 4) != 0)
            return R::fail(std::string("reading the window's surface: ") + SDL_GetError());
        return R::ok(std::move(img));
    }
    if (!kept_)
        return R::fail("no kept frame");
    RgbaImage img;
    img.width = kept_w_;
    img.height = kept_h_;
    img.pixels.resize(std::size_t(kept_w_) * kept_h_ * 4);
    SDL_SetRenderTarget(window_renderer_, kept_);
    const int rc = SDL_RenderReadPixels(window_renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, img.pixels.data(),
                                        kept_w_ * 4);
    SDL_SetRenderTarget(window_renderer_, nullptr);
    if (rc != 0)
        return R::fail(std::string("reading the kept frame: ") + SDL_GetError());
    return R::ok(std::move(img));
}

bool SdlBackend::ensure_offscreen(int width, int height) {
    if (offscreen_ && offscreen_->w == width && offscreen_->h == height)
        return true;
    offscreen_painter_.reset();
    if (offscreen_renderer_)
        SDL_DestroyRenderer(offscreen_renderer_);
    if (offscreen_)
        SDL_FreeSurface(offscreen_);
    offscreen_renderer_ = nullptr;
    offscreen_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!offscreen_)
        return false;
    offscreen_renderer_ = SDL_CreateSoftwareRenderer(offscreen_);
    if (!offscreen_renderer_) {
        SDL_FreeSurface(offscreen_);
        offscreen_ = nullptr;
        return false;
    }
    offscreen_painter_ = std::make_unique<SdlPainter>(offscreen_renderer_, fonts_, resources_);
    return true;
}

Status SdlBackend::paint_offscreen(const DrawList& list) {
    Vec2 size = list.screen_size.x > 0 && list.screen_size.y > 0 ? list.screen_size : screen_size();
    int w = int(size.x + 0.5f), h = int(size.y + 0.5f);
    if (w <= 0 || h <= 0 || w > kMaxOffscreenSide || h > kMaxOffscreenSide)
        return Status::failure("screen size out of range for an off-screen frame");
    if (!ensure_offscreen(w, h))
        return Status::failure(std::string("software renderer: ") + SDL_GetError());
    offscreen_painter_->paint(list);
    SDL_RenderFlush(offscreen_renderer_);
    return Status::success();
}

Result<RgbaImage> SdlBackend::render_offscreen(const DrawList& list) {
    using R = Result<RgbaImage>;
    if (Status st = paint_offscreen(list); !st)
        return R::fail(st.error());
    const int w = offscreen_->w, h = offscreen_->h;
    RgbaImage img;
    img.width = w;
    img.height = h;
    img.pixels.resize(std::size_t(w) * h * 4);
    // The frame is what a screen would show: opaque everywhere. The surface is ARGB8888 (made so above, the
    // format SDL's blitters are fastest on): one pass turns its packed pixels into RGBA bytes, several times
    // faster than SDL's general converter.
    if (SDL_LockSurface(offscreen_) != 0)
        return R::fail(std::string("pixel read-back: ") + SDL_GetError());
    for (int y = 0; y < h; ++y) {
        const auto* in = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(offscreen_->pixels) + std::size_t(y) * offscreen_->pitch);
        std::uint8_t* out = img.pixels.data() + std::size_t(y) * w * 4;
        if constexpr (std::endian::native == std::endian::little) {
            // 0xAARRGGBB becomes the word 0xFFBBGGRR, whose bytes are R, G, B, 255.
            for (int x = 0; x < w; ++x) {
                const std::uint32_t rgba = std::rotr(__builtin_bswap32(in[x]), 8) | 0xFF000000u;
                std::memcpy(out + std::size_t(x) * 4, &rgba, 4);
            }
        } else {
            for (int x = 0; x < w; ++x) {
                const std::uint32_t p = in[x];
                out[x * 4 + 0] = std::uint8_t(p >> 16);
                out[x * 4 + 1] = std::uint8_t(p >> 8);
                out[x * 4 + 2] = std::uint8_t(p);
                out[x * 4 + 3] = 255;
            }
        }
    }
    SDL_UnlockSurface(offscreen_);
    return R::ok(std::move(img));
}

Result<RgbaImage> SdlBackend::render_in_window(const DrawList& list) {
    using R = Result<RgbaImage>;
    if (!window_painter_)
        return R::fail("no window");
    window_painter_->paint(list);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(window_renderer_, &w, &h);
    RgbaImage img;
    img.width = w;
    img.height = h;
    img.pixels.resize(std::size_t(w) * h * 4);
    if (SDL_RenderReadPixels(window_renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, img.pixels.data(), w * 4) !=
        0)
        return R::fail(std::string("reading the window: ") + SDL_GetError());
    // What is read back is not what the screen shows now: the next present must draw again.
    must_repaint_ = true;
    return R::ok(std::move(img));
}

Status SdlBackend::screenshot(const DrawList& list, const std::string& png_path) {
    auto img = render_offscreen(list);
    if (!img)
        return Status::failure(img.error());
    if (std::string err = save_png(png_path, *img); !err.empty())
        return Status::failure(err);
    return Status::success();
}

void SdlBackend::poll_events(std::vector<InputEvent>& out) {
    if (!window_)
        return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // The desktop may have drawn over the window or resized it: the next frame is painted whatever it
        // holds.
        if (e.type == SDL_WINDOWEVENT || e.type == SDL_RENDER_TARGETS_RESET ||
            e.type == SDL_RENDER_DEVICE_RESET)
            must_repaint_ = true;
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window_, &ww, &wh);
        input_.translate(e, {float(ww), float(wh)}, screen_size(), out);
    }
}

double SdlBackend::pace_frame(int frames_per_second) {
    const double target = 1.0 / (frames_per_second > 0 ? frames_per_second : 60);
    // Headless runs never sleep: their time is the engine's fake clock.
    if (!window_)
        return target;
    const double freq = double(SDL_GetPerformanceFrequency());
    std::uint64_t now = SDL_GetPerformanceCounter();
    double elapsed = double(now - last_frame_ticks_) / freq;
    if (elapsed < target) {
        // One sleep to the frame's end: spinning for the last millisecond would cost more than an idle
        // screen. The loop advances the clock by the time that really passed, so sequences keep their timing.
        std::this_thread::sleep_for(std::chrono::duration<double>(target - elapsed));
        now = SDL_GetPerformanceCounter();
        elapsed = double(now - last_frame_ticks_) / freq;
    }
    last_frame_ticks_ = now;
    return elapsed;
}

double SdlBackend::wait_frame(int frames_per_second, double idle_seconds) {
    const double target = 1.0 / (frames_per_second > 0 ? frames_per_second : 60);
    if (!window_ || !(idle_seconds > target))
        return pace_frame(frames_per_second);
    const double freq = double(SDL_GetPerformanceFrequency());
    const double elapsed = double(SDL_GetPerformanceCounter() - last_frame_ticks_) / freq;
    if (idle_seconds > elapsed) {
        // Woken by the first event; the event stays in the queue for the frame to read. Rounded up so that
        // the timed step is due when the frame runs.
        const int ms = int(std::ceil((idle_seconds - elapsed) * 1000));
        SDL_WaitEventTimeout(nullptr, ms);
    }
    const std::uint64_t now = SDL_GetPerformanceCounter();
    const double waited = double(now - last_frame_ticks_) / freq;
    last_frame_ticks_ = now;
    return waited;
}

void SdlBackend::set_text_input(bool on) {
    if (!window_)
        return;
    if (on)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

} // namespace nubio
