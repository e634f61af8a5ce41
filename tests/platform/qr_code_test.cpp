// The QR pictures the QR-code screen shows: read back by a real decoder, at the size asked, and refused for
// what cannot be encoded.
#include "shell/platform/qr_code.h"

#include "temp_dir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace nubio {
namespace {

// The text zbarimg reads from the picture (written as a grey PGM file).
std::string decode(const QrBitmap& bitmap, const std::filesystem::path& file) {
    // Binary mode keeps the pixel bytes as they are. P5 is the binary grey format, with one byte
    // per pixel after the header.
    std::ofstream out(file, std::ios::binary);
    out << "P5\n" << bitmap.width << " " << bitmap.height << "\n255\n";
    // One channel of the four is enough as the grey value, since the pixels are pure black or
    // white.
    for (size_t i = 0; i < bitmap.rgba.size(); i += 4) {
        out.put(static_cast<char>(bitmap.rgba[i]));
    }
    // Closing flushes the file, so zbarimg sees the complete picture.
    out.close();
    std::string text;
    // -Sbinary makes zbarimg print the stored bytes without converting the character set, so
    // accented text can be compared directly. If the tool cannot run, the result is empty and the
    // comparison fails.
    if (FILE* pipe =
            popen(("zbarimg --quiet --raw -Sbinary '" + file.string() + "' 2>/dev/null").c_str(), "r")) {
        char buffer[512];
        while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) {
            text.append(buffer, n);
        }
        pclose(pipe);
    }
    // zbarimg ends its output with a newline that is not part of the code.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) {
        text.pop_back();
    }
    return text;
}

TEST(QrCode, APictureDecodesBackToItsText) {
    testing::TempDir dir;
    // The texts range from one character to 600, so both small and dense codes have to fit into
    // the same 256 pixels and remain readable.
    for (const std::string& text :
         {std::string("a"), std::string("https://www.youtube.com/watch?v=dQw4w9WgXcQ"),
          std::string("https://youtu.be/abc?t=1&x=è ü"), std::string(600, 'z')}) {
        auto bitmap = encode_qr(text, 256, 256);
        ASSERT_TRUE(bitmap.ok()) << bitmap.error().message;
        EXPECT_EQ(bitmap.value().width, 256);
        EXPECT_EQ(bitmap.value().height, 256);
        ASSERT_EQ(bitmap.value().rgba.size(), 256u * 256u * 4u);
        EXPECT_EQ(decode(bitmap.value(), dir / "qr.pgm"), text) << text.substr(0, 40);
    }
}

TEST(QrCode, EveryPixelIsOpaqueBlackOrWhiteWithAWhiteBorder) {
    auto bitmap = encode_qr("ciao", 256, 256);
    ASSERT_TRUE(bitmap.ok());
    const auto& px = bitmap.value().rgba;
    size_t black = 0;
    for (size_t i = 0; i < px.size(); i += 4) {
        EXPECT_EQ(px[i + 3], 255);
        EXPECT_TRUE(px[i] == 0 || px[i] == 255);
        EXPECT_EQ(px[i], px[i + 1]);
        black += px[i] == 0;
    }
    // At least a quarter of the area, more than 16384 pixels, must be dark.
    EXPECT_GT(black, 256u * 256u / 4) << "a code, not a blank square";
    for (int x = 0; x < 256; ++x) {
        EXPECT_EQ(px[x * 4], 255) << "the quiet zone along the top";
    }
}

TEST(QrCode, WhatCannotBeEncodedIsAnError) {
    EXPECT_FALSE(encode_qr("", 256, 256).ok());
    // Even the largest QR code holds fewer than 3000 bytes of this kind.
    EXPECT_FALSE(encode_qr(std::string(8000, 'x'), 256, 256).ok()) << "too long for any QR code";
    EXPECT_FALSE(encode_qr("a", 0, 256).ok());
}

} // namespace
} // namespace nubio
