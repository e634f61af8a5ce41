#include "engine/render/sdl/sdl_backend.h"

#include "engine/log.h"

#include <algorithm>

namespace nubio {

namespace {
// Off-screen surfaces larger than this are refused (a bogus screen size must not allocate gigabytes).
constexpr int kMaxOffscreenSide = 8192;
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
    window_ =
        SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         options_.width, options_.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_)
        return Status::failure(std::string("SDL window: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(window_, 480, 270);
    window_renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (!window_renderer_)
        window_renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!window_renderer_)
        return Status::failure(std::string("SDL renderer: ") + SDL_GetError());
    window_painter_ = std::make_unique<SdlPainter>(window_renderer_, fonts_, resources_);
    // Text events flow only while a field is being edited (the engine switches them on).
    SDL_StopTextInput();
    last_frame_ticks_ = SDL_GetPerformanceCounter();
    return Status::success();
}

SdlBackend::~SdlBackend() {
    window_painter_.reset();
    offscreen_painter_.reset();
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
    window_painter_->paint(list);
    SDL_RenderPresent(window_renderer_);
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

Result<RgbaImage> SdlBackend::render_offscreen(const DrawList& list) {
    using R = Result<RgbaImage>;
    Vec2 size = list.screen_size.x > 0 && list.screen_size.y > 0 ? list.screen_size : screen_size();
    int w = int(size.x + 0.5f), h = int(size.y + 0.5f);
    if (w <= 0 || h <= 0 || w > kMaxOffscreenSide || h > kMaxOffscreenSide)
        return R::fail("screen size out of range for an off-screen frame");
    if (!ensure_offscreen(w, h))
        return R::fail(std::string("software renderer: ") + SDL_GetError());
    offscreen_painter_->paint(list);
    SDL_RenderFlush(offscreen_renderer_);
    RgbaImage img;
    img.width = w;
    img.height = h;
    img.pixels.resize(std::size_t(w) * h * 4);
    if (SDL_ConvertPixels(w, h, offscreen_->format->format, offscreen_->pixels, offscreen_->pitch,
                          SDL_PIXELFORMAT_RGBA32, img.pixels.data(), w * 4) != 0)
        return R::fail(std::string("pixel conversion: ") + SDL_GetError());
    // The frame is what a screen would show: opaque everywhere.
    for (std::size_t i = 3; i < img.pixels.size(); i += 4)
        img.pixels[i] = 255;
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
        auto ms = Uint32((target - elapsed) * 1000.0);
        if (ms > 0)
            SDL_Delay(ms);
        while (double(SDL_GetPerformanceCounter() - last_frame_ticks_) / freq < target)
            SDL_Delay(0);
        now = SDL_GetPerformanceCounter();
        elapsed = double(now - last_frame_ticks_) / freq;
    }
    last_frame_ticks_ = now;
    return elapsed;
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
