// The text-file reader behind every file chooser, the fake, and the desktop chooser's two roads: the
// portal (a fake portal on a private bus) and the zenity dialog (a stand-in script).
#include "shell/platform/desktop_file_picker.h"
#include "shell/platform/fake_file_picker.h"
#include "shell/platform/file_picker.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>

namespace nubio {
namespace {

using namespace std::string_literals;
using testing::TempDir;

// Binary mode keeps line breaks and NUL bytes as given. The stream closes on return, so the bytes
// are in place before the reader opens the file.
void write_bytes(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary);
    out << bytes;
}

TEST(TextFile, DecodesUtf8AndEveryByteOrderMark) {
    struct Case {
        const char* what;
        std::string bytes;
        std::string text;
    };
    // The s suffix keeps the NUL bytes, at which a plain literal would be cut. Some literals are
    // split after a hex escape because a following letter such as "c" would be read as another hex
    // digit. In the surrogate case the units are D83D and DC31: 0x10000 + (0x3D << 10) + 0x31 =
    // 0x1F431, the four UTF-8 bytes expected.
    const Case cases[] = {
        {"plain UTF-8", "Città è \xF0\x9F\x90\xB1", "Città è \xF0\x9F\x90\xB1"},
        {"UTF-8 with its mark",
         "\xEF\xBB\xBF"
         "ciao",
         "ciao"},
        {"UTF-16 LE with an accent and a surrogate pair",
         "\xFF\xFE"
         "C\0i\0t\0\xE0\0 \0=\xD8\x31\xDC"s,
         "Cità \xF0\x9F\x90\xB1"},
        {"UTF-16 BE", "\xFE\xFF\0p\0e\0r\0\xF2"s, "però"},
        {"UTF-32 LE (its mark begins like UTF-16 LE's)",
         "\xFF\xFE\0\0"
         "a\0\0\0\xE8\0\0\0"s,
         "aè"},
        {"UTF-32 BE", "\0\0\xFE\xFF\0\0\0z"s, "z"},
        {"Windows and old Mac line breaks", "uno\r\ndue\rtre\n", "uno\ndue\ntre\n"},
        {"an empty file", "", ""},
    };
    for (const auto& c : cases) {
        auto decoded = decode_text_file(c.bytes);
        ASSERT_TRUE(decoded.ok()) << c.what << ": " << decoded.error().message;
        EXPECT_EQ(decoded.value(), c.text) << c.what;
    }
}

TEST(TextFile, RefusesWhatIsNotText) {
    // Each entry breaks one rule. E8 opens a three-byte UTF-8 sequence that never continues; D83D
    // is followed by "a" instead of a low surrogate; DC00 has no high surrogate before it; and
    // 0x110000 is one past the last code point, 0x10FFFF.
    const std::pair<const char*, std::string> cases[] = {
        {"Latin-1 without a mark", "caff\xE8"},
        {"UTF-16 cut in the middle of a unit", "\xFF\xFE"
                                               "a\0b"s},
        {"UTF-16 with a lone high surrogate", "\xFF\xFE=\xD8"
                                              "a\0"s},
        {"UTF-16 with a stray low surrogate", "\xFE\xFF\xDC\x00"s},
        {"UTF-32 beyond the last character", "\0\0\xFE\xFF\0\x11\0\0"s},
        {"a NUL byte in UTF-8", "testo\0binario"s},
        {"a PNG header", "\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR"s},
    };
    for (const auto& [what, bytes] : cases)
        EXPECT_FALSE(decode_text_file(bytes).ok()) << what;
}

TEST(TextFile, ReadsUpToTheLimitAndRefusesAnythingLarger) {
    TempDir dir;
    // The limit is inclusive and counts bytes in the file: exactly kMaxTextFileBytes is read, one
    // more is refused.
    write_bytes(dir / "limite.txt", std::string(kMaxTextFileBytes, 'a'));
    write_bytes(dir / "troppo.txt", std::string(kMaxTextFileBytes + 1, 'a'));
    write_bytes(dir / "latin1.txt", "perch\xE9");

    PickedText at_limit = read_text_file(dir / "limite.txt");
    EXPECT_EQ(at_limit.status, PickStatus::Picked);
    EXPECT_EQ(at_limit.text.size(), kMaxTextFileBytes);

    PickedText over = read_text_file(dir / "troppo.txt");
    EXPECT_EQ(over.status, PickStatus::TooLarge);
    // A refused file yields no partial text, but its path is kept so that a caller can still name
    // it.
    EXPECT_TRUE(over.text.empty());
    EXPECT_EQ(over.path, dir / "troppo.txt");

    EXPECT_EQ(read_text_file(dir / "latin1.txt").status, PickStatus::NotText);
    EXPECT_EQ(read_text_file(dir / "assente.txt").status, PickStatus::Unreadable);
    // A folder is reported like a missing file, not as an empty text.
    EXPECT_EQ(read_text_file(dir.path()).status, PickStatus::Unreadable);
}

TEST(FakeFilePicker, AnswersQueuedThenStandingThenCancelled) {
    TempDir dir;
    // "ok" in UTF-16 LE: the fake must decode the file as the real reader does, not hand back its
    // raw bytes.
    write_bytes(dir / "brano.txt", "\xFF\xFE"
                                   "o\0k\0"s);
    write_bytes(dir / "grande.txt", std::string(kMaxTextFileBytes + 1, 'x'));
    FakeFilePicker picker;
    picker.queue_file(dir / "brano.txt");
    picker.queue_file(dir / "grande.txt");
    picker.queue_cancel();

    PickedText first = picker.pick_text_file("Scegli").get();
    EXPECT_EQ(first.status, PickStatus::Picked);
    EXPECT_EQ(first.text, "ok");
    EXPECT_EQ(picker.pick_text_file("Scegli").get().status, PickStatus::TooLarge);
    EXPECT_EQ(picker.pick_text_file("Scegli").get().status, PickStatus::Cancelled);
    // The queue is used up and no standing file is set, so the fake answers as if the person had
    // cancelled.
    EXPECT_EQ(picker.pick_text_file("Scegli").get().status, PickStatus::Cancelled);

    picker.set_standing_file(dir / "brano.txt");
    // The standing file isn't used up by a pick, so asking twice gives the same text twice.
    EXPECT_EQ(picker.pick_text_file("Ancora").get().text, "ok");
    EXPECT_EQ(picker.pick_text_file("Ancora").get().text, "ok");
    // Four picks before the standing file and two after it; cancelled and refused ones are
    // recorded too.
    EXPECT_EQ(picker.requests().size(), 6u);
    EXPECT_EQ(picker.requests().back(), "Ancora");
}

// A stand-in for zenity: records its arguments one per line, prints `answer` and exits with `code`.
std::string fake_dialog(const TempDir& dir, const std::string& answer, int code) {
    // The answer is pasted between single quotes in the script, so it mustn't contain one itself.
    const auto script = dir / "finto-zenity";
    std::ofstream out(script);
    out << "#!/bin/sh\n"
        << "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" << (dir / "argomenti").string() << "'\n"
        << "printf '%s\\n' '" << answer << "'\n"
        << "exit " << code << "\n";
    // Closed by hand because the script may be run as soon as this function returns: its text must
    // be flushed, and Linux won't execute a file open for writing.
    out.close();
    ::chmod(script.c_str(), 0755);
    return script.string();
}

std::string read_all(const std::filesystem::path& p) {
    // A file that can't be opened gives an empty string, so a dialog that never ran shows up as a
    // mismatch in the arguments.
    std::ifstream in(p);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(DesktopFilePicker, WithoutAPortalTheDialogChoosesAndItsArgumentsReachItUntouched) {
    TempDir dir;
    write_bytes(dir / "scelto.txt", "C'era una volta");
    DesktopFilePicker::Options o;
    // No socket exists at this address, so the portal attempt fails at the connection and the
    // desktop's real session bus is left alone.
    o.bus_address = "unix:path=" + (dir / "nessun-bus").string();
    o.zenity = fake_dialog(dir, (dir / "scelto.txt").string(), 0);
    // If a shell ever evaluated the title, the $(touch ...) part would create the file "preso".
    // The quotes and spaces also show that the title arrives as a single argument.
    const std::string title = "Brano $(touch " + (dir / "preso").string() + ") \"n.1\"";

    PickedText picked = DesktopFilePicker(o).pick_text_file(title).get();
    EXPECT_EQ(picked.status, PickStatus::Picked);
    EXPECT_EQ(picked.text, "C'era una volta");
    EXPECT_EQ(read_all(dir / "argomenti"),
              "--file-selection\n--title=" + title + "\n--file-filter=File di testo | *.txt *.TXT *.text\n");
    EXPECT_FALSE(std::filesystem::exists(dir / "preso")) << "the title went through a shell";
}

TEST(DesktopFilePicker, DialogCancelAndMissingDialog) {
    TempDir dir;
    DesktopFilePicker::Options o;
    o.use_portal = false;
    // Exit code 1 means cancelled, even though the script still prints an empty line.
    o.zenity = fake_dialog(dir, "", 1);
    EXPECT_EQ(DesktopFilePicker::pick_now(o, "t").status, PickStatus::Cancelled);

    o.zenity = (dir / "non-esiste").string();
    PickedText none = DesktopFilePicker::pick_now(o, "t");
    EXPECT_EQ(none.status, PickStatus::Unavailable);
    // A missing dialog program must come with an explanation, since there is no chosen file to
    // report on.
    EXPECT_FALSE(none.detail.empty());
}

TEST(DesktopFilePicker, AChosenFileStillMeetsTheSizeRule) {
    TempDir dir;
    write_bytes(dir / "grande.txt", std::string(kMaxTextFileBytes + 10, 'x'));
    DesktopFilePicker::Options o;
    o.use_portal = false;
    // The dialog succeeds here, so the refusal can only come from reading the file it named.
    o.zenity = fake_dialog(dir, (dir / "grande.txt").string(), 0);
    EXPECT_EQ(DesktopFilePicker::pick_now(o, "t").status, PickStatus::TooLarge);
}

} // namespace
} // namespace nubio
