/*
 * Checks how the configuration is put together from defaults, a file of "key = value" lines and
 * environment variables, and how the config, state and data folders are found. Tests hand in their
 * environment as a lookup made by env_of, so one test's variables can't reach another. Loads
 * without a file name point NUBIO_CONFIG_DIR at a temporary folder, which keeps a developer's own
 * settings out of the result. A load yields either a config or an error, so ok() has to be checked
 * before value() is read.
 */
#include "shell/platform/config.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

namespace nubio {
namespace {

// The lambda captures the map by value, so the lookup outlives the argument it was built from. A
// name that isn't in the map gives nullopt, which is distinct from a variable set to an empty
// string.
EnvLookup env_of(std::map<std::string, std::string> values) {
    return [values](const char* name) -> std::optional<std::string> {
        auto it = values.find(name);
        return it == values.end() ? std::nullopt : std::optional<std::string>(it->second);
    };
}

TEST(Config, DefaultsPointAtTheLocalBackEnd) {
    testing::TempDir dir;
    auto config = load_config(std::nullopt, env_of({{"NUBIO_CONFIG_DIR", dir.path().string()}}));
    ASSERT_TRUE(config.ok()) << config.error().message;
    EXPECT_EQ(config.value().backend_url, "http://127.0.0.1:8765");
    // The default back end has no trailing slash; the probe address derived from it gains one.
    EXPECT_EQ(config.value().probe_url, "http://127.0.0.1:8765/");
    EXPECT_FALSE(config.value().ios_access());
}

TEST(Config, FileThenEnvironmentOverride) {
    testing::TempDir dir;
    const auto file = dir / "app.conf";
    std::ofstream(file) << "# local test\n"
                           "backend_url = https://10.0.0.2:9000/\n"
                           "edu_host=https://edu.example\n"
                           "access_variant = ios\n"
                           "\n"
                           "contact_mail = info@example.it\n";
    // edu_host is set in both places, and the environment's value must win. Keys the environment
    // doesn't name keep the file's values.
    auto config = load_config(file, env_of({{"NUBIO_EDU_HOST", "https://other.example"}}));
    ASSERT_TRUE(config.ok()) << config.error().message;
    EXPECT_EQ(config.value().backend_url, "https://10.0.0.2:9000/");
    EXPECT_EQ(config.value().probe_url, "https://10.0.0.2:9000/") << "the probe follows the back end's root";
    EXPECT_EQ(config.value().edu_host, "https://other.example");
    EXPECT_EQ(config.value().contact_mail, "info@example.it");
    EXPECT_TRUE(config.value().ios_access());

    // A probe address given explicitly isn't derived from the back end: it stays at probe.example
    // although the same lookup moves the back end to port 5555.
    auto probe = load_config(file, env_of({{"NUBIO_PROBE_URL", "http://probe.example/"},
                                           {"NUBIO_BACKEND_URL", "http://127.0.0.1:5555"}}));
    ASSERT_TRUE(probe.ok());
    EXPECT_EQ(probe.value().probe_url, "http://probe.example/");
    EXPECT_EQ(probe.value().backend_url, "http://127.0.0.1:5555");
}

TEST(Config, TheQrPageFollowsTheBackEndAndTheVideoMarkersCanBeSet) {
    testing::TempDir dir;
    const std::string none = dir.path().string();
    auto local = load_config(
        std::nullopt, env_of({{"NUBIO_CONFIG_DIR", none}, {"NUBIO_BACKEND_URL", "http://127.0.0.1:5555/"}}));
    ASSERT_TRUE(local.ok()) << local.error().message;
    EXPECT_EQ(local.value().qr_service_url, "http://127.0.0.1:5555") << "printing asks the back end in use";
    EXPECT_EQ(local.value().edu_host, "http://127.0.0.1:5555") << "so does the AI page";
    EXPECT_EQ(local.value().video_watch_marker, "youtube.com/watch?");
    EXPECT_EQ(local.value().video_short_marker, "youtu.be/");

    auto set = load_config(std::nullopt, env_of({{"NUBIO_CONFIG_DIR", none},
                                                 {"NUBIO_QR_SERVICE_URL", "https://qr.example"},
                                                 {"NUBIO_BACKEND_URL", "http://127.0.0.1:5555"},
                                                 {"NUBIO_VIDEO_WATCH_MARKER", "video.example/watch?"}}));
    ASSERT_TRUE(set.ok()) << set.error().message;
    EXPECT_EQ(set.value().qr_service_url, "https://qr.example");
    EXPECT_EQ(set.value().video_watch_marker, "video.example/watch?");

    // A space inside a marker makes the whole load fail; the default isn't quietly used instead.
    EXPECT_FALSE(
        load_config(std::nullopt, env_of({{"NUBIO_CONFIG_DIR", none}, {"NUBIO_VIDEO_SHORT_MARKER", "a b/"}}))
            .ok());
}

TEST(Config, BadInputIsAnErrorValue) {
    testing::TempDir dir;
    struct Case {
        const char* text;
        // A fragment the error message must contain, so that the user learns which key or line is
        // at fault.
        const char* mentions;
    };
    const Case cases[] = {{"access_variant = windows\n", "access_variant"},
                          {"backend = http://x\n", "unknown key"},
                          {"just words\n", "line 1"},
                          {"backend_url = http://backend.example/\n", "https"}};
    for (const auto& c : cases) {
        auto parsed = parse_config_text(c.text);
        ASSERT_FALSE(parsed.ok()) << c.text;
        EXPECT_NE(parsed.error().message.find(c.mentions), std::string::npos) << parsed.error().message;
    }
    // A file asked for by name must exist, unlike the nullopt loads above, which succeed on
    // defaults.
    EXPECT_FALSE(load_config(dir / "missing.conf", env_of({})).ok());
    // Values from the environment are checked as well: an unknown variant is refused here just as
    // it is in a file.
    EXPECT_FALSE(load_config(std::nullopt, env_of({{"NUBIO_CONFIG_DIR", dir.path().string()},
                                                   {"NUBIO_ACCESS_VARIANT", "blackberry"}}))
                     .ok());
    EXPECT_FALSE(load_config(std::nullopt, env_of({{"NUBIO_CONFIG_DIR", dir.path().string()},
                                                   {"NUBIO_BACKEND_URL", "http://10.0.0.2:8765"}}))
                     .ok())
        << "a plain-http back end elsewhere on the network would carry passwords in the clear";
}

TEST(Config, FoldersFollowXdgThenHome) {
    EXPECT_EQ(config_dir(env_of({{"XDG_CONFIG_HOME", "/x/cfg"}, {"HOME", "/home/u"}})), "/x/cfg/nubio");
    EXPECT_EQ(config_dir(env_of({{"HOME", "/home/u"}})), "/home/u/.config/nubio");
    EXPECT_EQ(state_dir(env_of({{"XDG_STATE_HOME", "/x/state"}})), "/x/state/nubio");
    EXPECT_EQ(state_dir(env_of({{"HOME", "/home/u"}})), "/home/u/.local/state/nubio");
    // The program's own variable beats XDG_CONFIG_HOME and is used exactly as given, without
    // "nubio" appended.
    EXPECT_EQ(config_dir(env_of({{"NUBIO_CONFIG_DIR", "/t/c"}, {"XDG_CONFIG_HOME", "/x"}})), "/t/c");
    EXPECT_EQ(data_dir(env_of({{"XDG_DATA_HOME", "/x/data"}, {"HOME", "/home/u"}})), "/x/data/nubio");
    EXPECT_EQ(data_dir(env_of({{"HOME", "/home/u"}})), "/home/u/.local/share/nubio");
    EXPECT_EQ(data_dir(env_of({{"NUBIO_DATA_DIR", "/t/d"}, {"XDG_DATA_HOME", "/x"}})), "/t/d");
}

} // namespace
} // namespace nubio
