// The concept maps' PDF page: the posted picture checked, laid on an A4 page in its orientation, kept for a
// day under a random name and served as a PDF that renders back to the picture.
#include "backend_fixture.h"
#include "shell/platform/text.h"

#include <png.h>
#include <sodium.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

namespace nubio {
namespace {

constexpr const char* kPage = "/app/MappeConcettuali/MappaConcettualePDF.php";

struct Rgb {
    int r, g, b;
};

// A test map page: four coloured quarters above a dark footer bar (the bottom twelfth).
Rgb colour_at(int x, int y, int w, int h) {
    // Integer division sets the edges: at 1240 rows the footer takes 103 and starts at row 1137,
    // and the quarters meet at row 568. The near_edge test in the rendering check repeats these
    // formulas, so the two must change together.
    if (y >= h - h / 12) {
        return {40, 40, 60};
    }
    const bool right = x >= w / 2, low = y >= (h - h / 12) / 2;
    // Green and red on top, yellow and blue below: with four different colours a mirrored or
    // turned picture cannot pass for the right one.
    return !low ? (right ? Rgb{230, 40, 40} : Rgb{40, 180, 60})
                : (right ? Rgb{40, 90, 220} : Rgb{250, 220, 60});
}

std::string page_png(int w, int h) {
    std::vector<unsigned char> pixels(static_cast<size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const Rgb c = colour_at(x, y, w, h);
            unsigned char* p = &pixels[(static_cast<size_t>(y) * w + x) * 3];
            p[0] = static_cast<unsigned char>(c.r);
            p[1] = static_cast<unsigned char>(c.g);
            p[2] = static_cast<unsigned char>(c.b);
        }
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(w);
    image.height = static_cast<png_uint_32>(h);
    image.format = PNG_FORMAT_RGB;
    png_alloc_size_t size = 0;
    // With no buffer this call only reports the room needed; the second one writes the picture and
    // sets size to the bytes really used, to which the string is then cut. The 0 for the row
    // stride means rows packed without padding, as pixels is filled.
    png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr);
    std::string out(size, '\0');
    EXPECT_TRUE(png_image_write_to_memory(&image, out.data(), &size, 0, pixels.data(), 0, nullptr));
    out.resize(size);
    return out;
}

std::string base64(std::string_view bytes) {
    // The length macro counts the closing NUL: 3 bytes need 4 characters but give 5, so the string
    // is cut back to its text afterwards.
    std::string out(sodium_base64_ENCODED_LEN(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(out.data(), out.size(), reinterpret_cast<const unsigned char*>(bytes.data()),
                      bytes.size(), sodium_base64_VARIANT_ORIGINAL);
    out.resize(std::strlen(out.c_str()));
    return out;
}

// Gives what the command printed, or nothing if it could not be started. The exit status is
// dropped, so a failing tool shows up only in the checks made on its output or files.
std::string run(const std::string& command) {
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[512];
        while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) {
            out.append(buffer, n);
        }
        pclose(pipe);
    }
    return out;
}

// A field of pdfinfo's report ("Pages:           1" gives "1").
std::string info_field(std::string info, const std::string& name) {
    // The added line break lets the first line match like the others, and the search for break,
    // name and colon finds a name only at a line's start: "Page" would not match "Pages:".
    info.insert(0, "\n");
    const auto at = info.find("\n" + name + ":");
    if (at == std::string::npos) {
        return {};
    }
    // Skips the break, the name and the colon, then the padding. For "Pages:           1" at the
    // start of the report, at is 0 and the search begins at 7, the first blank after the colon.
    const auto from = info.find_first_not_of(' ', at + name.size() + 2);
    return info.substr(from, info.find('\n', from) - from);
}

class PdfPages : public testing::BackendTest {
  protected:
    HttpResponse post(const std::vector<std::pair<std::string, std::string>>& fields) {
        return http_.send(http_form_post(backend_.base_url() + kPage, fields));
    }
    HttpResponse fetch(const std::string& url) {
        HttpRequest request;
        request.url = url;
        return http_.send(request);
    }
    std::filesystem::path pages() const { return backend_.db_path().parent_path() / "mappe_pdf"; }
    // A folder that does not exist counts as no pages, since iterating over it would throw.
    std::size_t kept() const {
        std::size_t n = 0;
        if (std::filesystem::exists(pages())) {
            for ([[maybe_unused]] const auto& f : std::filesystem::directory_iterator(pages())) {
                ++n;
            }
        }
        return n;
    }
};

TEST_F(PdfPages, APageRendersBackToThePictureInItsOrientation) {
    struct Case {
        const char* orientamento;
        int w, h;
        const char* page_size;
    };
    // Both sizes are A4 at 150 dots an inch: 841.89 points / 72 * 150 is 1753.9 and 595.276 points
    // gives 1240.2, hence 1754 and 1240.
    for (const Case& c : {Case{"Orizzontale", 1754, 1240, "841.89 x 595.276 pts (A4)"},
                          Case{"Verticale", 1240, 1754, "595.276 x 841.89 pts (A4)"}}) {
        SCOPED_TRACE(c.orientamento);
        HttpResponse answer = post({{"image", base64(page_png(c.w, c.h))}, {"orientamento", c.orientamento}});
        ASSERT_EQ(answer.status, 200) << answer.body;
        const std::string prefix = backend_.base_url() + "/app/MappeConcettuali/pdf/";
        ASSERT_EQ(answer.body.rfind(prefix, 0), 0u) << answer.body;
        // The 4 is for ".pdf".
        EXPECT_EQ(answer.body.size(), prefix.size() + 32 + 4) << "a random name of 32 hex digits";

        HttpResponse pdf = fetch(answer.body);
        ASSERT_EQ(pdf.status, 200);
        ASSERT_EQ(pdf.body.rfind("%PDF-", 0), 0u);
        // The process number keeps test runs going on at the same time out of each other's folder.
        const auto dir = std::filesystem::temp_directory_path() / ("nubio_pdf_" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
        // The unnamed stream is destroyed at the end of this statement, which writes out and
        // closes the file before pdfinfo opens it.
        std::ofstream(dir / "mappa.pdf", std::ios::binary) << pdf.body;
        const std::string info = run("pdfinfo '" + (dir / "mappa.pdf").string() + "' 2>&1");
        EXPECT_EQ(info_field(info, "Pages"), "1") << info;
        EXPECT_EQ(info_field(info, "Page size"), c.page_size) << info;
        EXPECT_EQ(info_field(info, "Title"), "Mappa concettuale") << info;

        // 150 dots an inch gives the picture's own size back.
        run("pdftoppm -r 150 -singlefile -png '" + (dir / "mappa.pdf").string() + "' '" +
            (dir / "pagina").string() + "' 2>&1");
        png_image image;
        std::memset(&image, 0, sizeof image);
        image.version = PNG_IMAGE_VERSION;
        ASSERT_TRUE(png_image_begin_read_from_file(&image, (dir / "pagina.png").c_str()));
        // Must come before the buffer is sized: PNG_IMAGE_SIZE works from the format, here three
        // bytes a pixel, and the read then converts to it.
        image.format = PNG_FORMAT_RGB;
        std::vector<unsigned char> pixels(PNG_IMAGE_SIZE(image));
        ASSERT_TRUE(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr));
        const int w = static_cast<int>(image.width), h = static_cast<int>(image.height);
        // One pixel of slack, because the page's size in points is not a whole number of pixels
        // and the renderer may round it up.
        EXPECT_NEAR(w, c.w, 1);
        EXPECT_NEAR(h, c.h, 1);
        // Every pixel away from the colour edges is the picture's (a few levels of resampling allowed).
        int wrong = 0;
        for (int y = 2; y < h - 2; y += 7) {
            for (int x = 2; x < w - 2; x += 7) {
                // Maps the rendered pixel back to the posted picture, as the two may differ by a
                // pixel: in a rendering 1241 rows high, row 1234 is row 1233 of 1240.
                const int sx = x * c.w / w, sy = y * c.h / h;
                const Rgb want = colour_at(sx, sy, c.w, c.h);
                // Leaves out three pixels on either side of each edge, where resampling mixes two
                // colours. For the landscape page these are column 877 and rows 568 and 1137.
                const bool near_edge = std::abs(sx - c.w / 2) < 4 ||
                                       std::abs(sy - (c.h - c.h / 12) / 2) < 4 ||
                                       std::abs(sy - (c.h - c.h / 12)) < 4;
                const unsigned char* p = &pixels[(static_cast<size_t>(y) * w + x) * 3];
                if (!near_edge && (std::abs(p[0] - want.r) > 6 || std::abs(p[1] - want.g) > 6 ||
                                   std::abs(p[2] - want.b) > 6)) {
                    ++wrong;
                }
            }
        }
        EXPECT_EQ(wrong, 0);
        std::filesystem::remove_all(dir);
    }
}

TEST_F(PdfPages, OnlyTheTwoPageSizesInTheirOrientationAreTaken) {
    const std::string landscape = base64(page_png(1754, 1240));
    struct Case {
        std::vector<std::pair<std::string, std::string>> fields;
        const char* why;
    };
    const std::string png = page_png(1754, 1240);
    std::string broken = png;
    // Changes one byte halfway through, in the compressed pixels. The signature and the header
    // with its size stay right, so only decoding the whole picture finds the damage.
    broken[broken.size() / 2] ^= 0x55;
    const Case cases[] = {
        {{{"orientamento", "Orizzontale"}}, "no picture"},
        {{{"image", landscape}}, "no orientation"},
        {{{"image", landscape}, {"orientamento", "Verticale"}}, "a landscape picture for a portrait page"},
        {{{"image", landscape}, {"orientamento", ""}}, "an empty orientation is a portrait page"},
        {{{"image", base64(page_png(1240, 1754))}, {"orientamento", "Orizzontale"}}, "portrait as landscape"},
        {{{"image", base64(page_png(800, 600))}, {"orientamento", "Orizzontale"}}, "another size"},
        {{{"image", base64("not a picture")}, {"orientamento", "Orizzontale"}}, "not a PNG"},
        {{{"image", base64(broken)}, {"orientamento", "Orizzontale"}}, "a damaged PNG"},
        {{{"image", png}, {"orientamento", "Orizzontale"}}, "not base64"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(post(c.fields).status, 400) << c.why;
    }
    // A refused post must leave no file behind either, whichever check turned it down.
    EXPECT_EQ(kept(), 0u);
}

TEST_F(PdfPages, APageIsKeptADayAndOnlyItsOwnNamesAreServed) {
    HttpResponse answer = post({{"image", base64(page_png(1240, 1754))}, {"orientamento", "Verticale"}});
    ASSERT_EQ(answer.status, 200) << answer.body;
    EXPECT_EQ(kept(), 1u);
    const std::string name = answer.body.substr(answer.body.rfind('/') + 1);
    const std::string served = backend_.base_url() + "/app/MappeConcettuali/pdf/";
    // In turn: an encoded slash leading out of the folder, the parent folder with its dots
    // encoded, the real name with its ending in capitals, the real name with one digit too many,
    // and a well-formed name that was never given out.
    for (const std::string& bad : {std::string("..%2Fbackend.sqlite"), std::string("%2E%2E"),
                                   name.substr(0, 32) + ".PDF", "0" + name, std::string(32, 'a') + ".pdf"}) {
        EXPECT_EQ(fetch(served + bad).status, 404) << bad;
    }
    // Moves the test's clock instead of waiting. At an age of 86399 seconds the page is served, at
    // 86400 it is not: the day's last second is the limit.
    clock_ += 24 * 3600 - 1;
    EXPECT_EQ(fetch(answer.body).status, 200) << "still within the day";
    clock_ += 1;
    EXPECT_EQ(fetch(answer.body).status, 404) << "a day old";
    // The next page made drops the old one's file.
    ASSERT_EQ(post({{"image", base64(page_png(1240, 1754))}, {"orientamento", "Verticale"}}).status, 200);
    EXPECT_EQ(kept(), 1u);
    // The count of one alone could mean that the old file stayed and the new one was not kept;
    // looking for the old name settles which it is.
    EXPECT_FALSE(std::filesystem::exists(pages() / name));
}

} // namespace
} // namespace nubio
