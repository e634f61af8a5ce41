/*
 * Checks which addresses the desktop may be asked to open, how a mail link is built, and how the
 * outcome of a real opener process comes back. The address rules are tried on a recording double,
 * so nothing is launched there. The fixture's tests launch small shell scripts written to a
 * temporary directory, and the arguments file a script leaves behind is the evidence that it ran
 * and of what it received. Both the direct open and the watched one, which answers through a
 * future, must turn a refused address or a failing opener into a failed outcome.
 */
#include "shell/platform/media/recording_browser.h"
#include "shell/platform/media/xdg_browser.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <future>
#include <sstream>
#include <sys/stat.h>

namespace nubio {
namespace {

TEST(BrowserAddresses, OnlyWebAndMailAddressesAreOpened) {
    struct Case {
        const char* url;
        bool ok;
    };
    // The scheme is matched whatever its case, something must follow it, and a space or line break
    // anywhere refuses the whole address.
    const Case cases[] = {
        {"https://www.example.org/Nubio/DPA.pdf", true},
        {"http://127.0.0.1:8080/", true},
        {"HTTPS://EXAMPLE.ORG", true},
        {"mailto:info@example.org?subject=Messaggio%20da%20Nubio", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"--help", false},
        {"-e https://x.org", false},
        {"https://", false},
        {"mailto:", false},
        {"https://x.org/a b", false},
        {"https://x.org/\nrm -rf ~", false},
        {"/usr/bin/xterm", false},
        {"", false},
    };
    RecordingBrowser browser;
    for (const Case& c : cases) {
        EXPECT_EQ(is_openable_url(c.url), c.ok) << c.url;
        EXPECT_EQ(bool(browser.open(c.url)), c.ok) << c.url;
    }
    // The four are the https, http, upper-case HTTPS and mailto rows; a new accepted row must
    // raise this number.
    EXPECT_EQ(browser.opened().size(), 4u) << "refused addresses are not recorded";
}

TEST(BrowserAddresses, MailLinkEncodesTheSubject) {
    EXPECT_EQ(mail_link("info@example.org", "Messaggio da Nubio"),
              "mailto:info@example.org?subject=Messaggio%20da%20Nubio");
    // Encoding works on UTF-8 bytes, so "à" becomes the two escapes %C3%A0. In the recipient, +
    // and @ stay as they are.
    EXPECT_EQ(mail_link("a+b@example.org", "Città & più?"),
              "mailto:a+b@example.org?subject=Citt%C3%A0%20%26%20pi%C3%B9%3F");
    // An encoded ? and = keep "cc" inside the recipient instead of starting a header field, and an
    // empty subject adds no "?subject=" at all.
    EXPECT_EQ(mail_link("x@y.it?cc=z@w.it", ""), "mailto:x@y.it%3Fcc%3Dz@w.it") << "no header injection";
    EXPECT_TRUE(is_openable_url(mail_link("info@example.org", "Messaggio da Nubio")));
}

// An opener that writes each argument it receives on its own line: shows that the address arrives whole,
// as one argument, with nothing interpreted by a shell.
class XdgBrowserTest : public ::testing::Test {
  protected:
    // The script creates the record only when it gets an argument, and appends to it, so a missing
    // file means no address arrived and an address split in two would show as two lines.
    void SetUp() override {
        record = tmp.path() / "args.txt";
        auto script = tmp.write("opener.sh", "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '" +
                                                 record.string() + "'; done\nexit 0\n");
        chmod(script.c_str(), 0755);
        opener = script.string();
    }
    // A record that was never created reads as an empty string.
    std::string recorded() const {
        std::ifstream in(record);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    test::TempDir tmp;
    std::filesystem::path record;
    std::string opener;
};

TEST_F(XdgBrowserTest, PassesTheAddressAsOneUninterpretedArgument) {
    XdgBrowser browser({opener, true});
    // There is no literal space, since that alone would get the address refused; ${IFS} would turn
    // into one only if a shell expanded it.
    const std::string tricky = "https://example.org/?q=$(touch${IFS}pwned)&x=`id`;echo|cat'\"";
    ASSERT_TRUE(browser.open(tricky));
    // Read straight after open, with no wait, so the opener must have finished by the time open
    // returns.
    EXPECT_EQ(recorded(), tricky + "\n");
    EXPECT_FALSE(std::filesystem::exists("pwned"));
    EXPECT_FALSE(std::filesystem::exists(tmp.path() / "pwned"));
}

TEST_F(XdgBrowserTest, RefusedAddressStartsNothingAndFailuresAreReported) {
    XdgBrowser browser({opener, true});
    EXPECT_FALSE(browser.open("file:///etc/shadow"));
    EXPECT_FALSE(std::filesystem::exists(record)) << "the opener never ran";

    XdgBrowser absent({(tmp.path() / "no-such-opener").string(), true});
    EXPECT_FALSE(absent.open("https://example.org"));

    auto failing = tmp.write("fail.sh", "#!/bin/sh\nexit 3\n");
    chmod(failing.c_str(), 0755);
    XdgBrowser broken({failing.string(), true});
    EXPECT_FALSE(broken.open("https://example.org"));
}

// The screens learn from open_watched whether the desktop opened the address: xdg-open exits 3 when it has
// no program for it, and the screen then shows the address. The opener is not waited for on the caller.
TEST_F(XdgBrowserTest, WatchedOpenReportsTheOpenersExitLater) {
    struct Case {
        const char* script;
        const char* url;
        bool opened;
    };
    const Case cases[] = {
        {"#!/bin/sh\nexit 0\n", "https://example.org", true},
        {"#!/bin/sh\necho 'xdg-open: no method available' >&2\nexit 3\n", "https://example.org", false},
        {"#!/bin/sh\nexit 0\n", "file:///etc/passwd", false},
    };
    // Numbers the scripts so that each case runs its own file.
    int n = 0;
    for (const Case& c : cases) {
        auto script = tmp.write("watched" + std::to_string(n++) + ".sh", c.script);
        chmod(script.c_str(), 0755);
        XdgBrowser browser({script.string(), false});
        std::future<Outcome> done = browser.open_watched(c.url);
        // The wait is bounded and asserted before get(), which would otherwise block for good on a
        // future that is never fulfilled. The refused address must give a ready future too.
        ASSERT_EQ(done.wait_for(std::chrono::seconds(10)), std::future_status::ready) << c.script;
        EXPECT_EQ(static_cast<bool>(done.get()), c.opened) << c.script << " " << c.url;
    }
    XdgBrowser absent({(tmp.path() / "no-such-opener").string(), false});
    EXPECT_FALSE(absent.open_watched("https://example.org").get());
}

} // namespace
} // namespace nubio
