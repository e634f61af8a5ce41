/*
 * Checks PNG pictures and turns one into a single-page PDF, all in memory. png_size_checked()
 * decodes with libpng just to prove the picture readable, while map_pdf() decodes with cairo,
 * which pulls the picture through read_bytes() and pushes the document into a string through
 * write_bytes(). The two functions share no state, and both answer failure with an empty optional.
 */
#include "backend/mappa_pdf.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <png.h>

#include <cstring>
#include <memory>
#include <vector>

namespace nubio::backend {

namespace {

// A4 in PDF points (1/72 inch): 210 x 297 mm.
constexpr double kA4Short = 595.275590551;
constexpr double kA4Long = 841.889763780;

struct Reader {
    std::string_view bytes;
    std::size_t at = 0;
};

cairo_status_t read_bytes(void* closure, unsigned char* data, unsigned int length) {
    auto* reader = static_cast<Reader*>(closure);
    // `at` never passes the size, so the subtraction cannot wrap. Cairo needs exactly `length`
    // bytes, so a shorter rest is an error, not a partial read.
    if (reader->bytes.size() - reader->at < length) {
        return CAIRO_STATUS_READ_ERROR;
    }
    std::memcpy(data, reader->bytes.data() + reader->at, length);
    reader->at += length;
    return CAIRO_STATUS_SUCCESS;
}

cairo_status_t write_bytes(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

} // namespace

std::optional<std::pair<int, int>> png_size_checked(std::string_view png) {
    png_image image;
    // libpng's simplified API requires the struct zeroed and its version set before the first
    // call.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) {
        png_image_free(&image);
        return std::nullopt;
    }
    const std::pair<int, int> size{static_cast<int>(image.width), static_cast<int>(image.height)};
    // A concept map's page is at most 1754 pixels a side: anything far bigger is not decoded at all.
    if (image.width == 0 || image.height == 0 || image.width > 4096 || image.height > 4096) {
        png_image_free(&image);
        return std::nullopt;
    }
    image.format = PNG_FORMAT_RGB;
    // Only the header has been read so far; the size limit above keeps this buffer to at most 4096
    // x 4096 x 3 = 50,331,648 bytes.
    std::vector<unsigned char> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        png_image_free(&image);
        return std::nullopt;
    }
    return size;
}

std::optional<std::string> map_pdf(std::string_view png, bool landscape) {
    Reader reader{png};
    Surface picture(cairo_image_surface_create_from_png_stream(read_bytes, &reader), cairo_surface_destroy);
    if (cairo_surface_status(picture.get()) != CAIRO_STATUS_SUCCESS) {
        return std::nullopt;
    }
    const int width = cairo_image_surface_get_width(picture.get());
    const int height = cairo_image_surface_get_height(picture.get());
    if (width <= 0 || height <= 0) {
        return std::nullopt;
    }
    const double page_w = landscape ? kA4Long : kA4Short;
    const double page_h = landscape ? kA4Short : kA4Long;
    // Declared before `page` so that it outlives it: cairo may still write to it while the surface
    // is destroyed on an early return.
    std::string out;
    Surface page(cairo_pdf_surface_create_for_stream(write_bytes, &out, page_w, page_h),
                 cairo_surface_destroy);
    if (cairo_surface_status(page.get()) != CAIRO_STATUS_SUCCESS) {
        return std::nullopt;
    }
    cairo_pdf_surface_set_metadata(page.get(), CAIRO_PDF_METADATA_TITLE, "Mappa concettuale");
    cairo_pdf_surface_set_metadata(page.get(), CAIRO_PDF_METADATA_CREATOR, "Nubio");
    {
        Context cr(cairo_create(page.get()), cairo_destroy);
        // Each side has its own factor, so the picture fills the page whatever its proportions:
        // 1754 x 1240 in landscape gives 841.89 / 1754 and 595.28 / 1240, both about 0.480. The
        // scale must come before the source is set, because cairo ties a source to the user space
        // in effect at that moment.
        cairo_scale(cr.get(), page_w / width, page_h / height);
        cairo_set_source_surface(cr.get(), picture.get(), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr.get()), CAIRO_FILTER_GOOD);
        cairo_paint(cr.get());
        cairo_show_page(cr.get());
        // Cairo errors stick to the context, so this one check covers the drawing calls above.
        if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS) {
            return std::nullopt;
        }
    }
    // Finishing writes the rest of the PDF, so `out` is complete only after this call and the
    // status is checked again.
    cairo_surface_finish(page.get());
    if (cairo_surface_status(page.get()) != CAIRO_STATUS_SUCCESS || out.empty()) {
        return std::nullopt;
    }
    return out;
}

} // namespace nubio::backend
