/*
 * Shrinks a picture by area averaging in two passes. taps works out which source cells each output
 * cell covers and by how much; the first pass narrows the rows into a float buffer of
 * alpha-weighted colour, the second merges those rows to the new height, divides the alpha out
 * again and rounds. Keeping floats between the passes means rounding to bytes only once.
 */
#include "engine/resources/rgba_scale.h"

#include <algorithm>
#include <cmath>

namespace nubio {

namespace {
// For every output column (or row): the source cells it covers, with the share of each.
struct Tap {
    int first = 0;
    std::vector<float> weights;
};

std::vector<Tap> taps(int from, int to) {
    std::vector<Tap> out(static_cast<std::size_t>(to));
    const double step = double(from) / to;
    for (int i = 0; i < to; ++i) {
        // From 3 to 2 cells the step is 1.5: cell 0 covers 0 to 1.5 and gets weights 2/3 and 1/3,
        // cell 1 starts at source cell 1 with 1/3 and 2/3. The weights of a cell sum to about 1.
        const double a = i * step, b = (i + 1) * step;
        Tap& t = out[std::size_t(i)];
        t.first = int(std::floor(a));
        // A cell ending exactly on a border takes nothing beyond it; the min guards against b
        // rounding past the last cell.
        const int last = std::min(from - 1, int(std::ceil(b)) - 1);
        for (int s = t.first; s <= last; ++s) {
            double cover = std::min<double>(b, s + 1) - std::max<double>(a, s);
            t.weights.push_back(float(cover / step));
        }
    }
    return out;
}
} // namespace

RgbaImage scale_down_rgba(const RgbaImage& src, int width, int height) {
    if (src.empty() || width <= 0 || height <= 0 || width > src.width || height > src.height ||
        src.pixels.size() < std::size_t(src.width) * src.height * 4)
        return {};
    // Same size: an exact copy, which also keeps the colour of transparent pixels.
    if (width == src.width && height == src.height)
        return src;
    const auto cols = taps(src.width, width);
    const auto rows = taps(src.height, height);
    // Rows first: premultiplied colour and alpha of each source row reduced to the new width.
    std::vector<float> mid(std::size_t(width) * src.height * 4, 0.f);
    for (int y = 0; y < src.height; ++y) {
        const std::uint8_t* in = &src.pixels[std::size_t(y) * src.width * 4];
        float* out = &mid[std::size_t(y) * width * 4];
        for (int x = 0; x < width; ++x) {
            const Tap& t = cols[std::size_t(x)];
            float r = 0, g = 0, b = 0, a = 0;
            for (std::size_t k = 0; k < t.weights.size(); ++k) {
                const std::uint8_t* p = in + (std::size_t(t.first) + k) * 4;
                // Transparent pixels weigh nothing: averaging opaque red with transparent white in
                // equal parts gives r / a = 255 and alpha 127.5, stored as red at 128.
                const float wa = t.weights[k] * p[3];
                r += p[0] * wa;
                g += p[1] * wa;
                b += p[2] * wa;
                a += wa;
            }
            out[x * 4 + 0] = r;
            out[x * 4 + 1] = g;
            out[x * 4 + 2] = b;
            out[x * 4 + 3] = a;
        }
    }
    RgbaImage dst;
    dst.width = width;
    dst.height = height;
    dst.pixels.resize(std::size_t(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        const Tap& t = rows[std::size_t(y)];
        for (int x = 0; x < width; ++x) {
            float r = 0, g = 0, b = 0, a = 0;
            for (std::size_t k = 0; k < t.weights.size(); ++k) {
                const float* p = &mid[((std::size_t(t.first) + k) * width + x) * 4];
                r += p[0] * t.weights[k];
                g += p[1] * t.weights[k];
                b += p[2] * t.weights[k];
                a += p[3] * t.weights[k];
            }
            std::uint8_t* o = dst.at(x, y);
            // Back to straight alpha; a fully transparent pixel keeps black.
            auto channel = [a](float v) {
                return std::uint8_t(a > 0 ? std::clamp(v / a + 0.5f, 0.f, 255.f) : 0);
            };
            o[0] = channel(r);
            o[1] = channel(g);
            o[2] = channel(b);
            o[3] = std::uint8_t(std::clamp(a + 0.5f, 0.f, 255.f));
        }
    }
    return dst;
}

} // namespace nubio
