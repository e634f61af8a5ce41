/*
 * Checks that settings and secrets saved through one store object are read back by another on the
 * same path, which stands in for a restart. Plain settings go through the file store, which is
 * also tried with a failed rename and with deferred writes. Secrets go through a credential store,
 * and the routing store sits on top of both and picks one by key. The tests that touch files each
 * make their own temporary folder, so nothing carries over between them.
 */
#include "shell/platform/credential_stores.h"
#include "shell/platform/file_settings.h"
#include "shell/platform/log.h"
#include "shell/platform/memory_settings.h"
#include "shell/platform/secret_routing_settings.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <sys/stat.h>

namespace nubio {
namespace {

using testing::TempDir;

// Reads the raw bytes without going through the settings class, so a test can look for text that
// must not be on disk.
std::string read_text(const std::filesystem::path& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

unsigned mode_of(const std::filesystem::path& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    // Keeps the permission bits and drops the file type that st_mode also carries: a regular file
    // with 0100600 compares equal to 0600.
    return st.st_mode & 0777;
}

TEST(FileSettings, ValuesSurviveARestartWithTheirKind) {
    TempDir dir;
    // The folder nubio does not exist yet, so the store has to create it for its first write; its
    // mode is checked below.
    const auto file = dir / "nubio/settings.json";
    {
        // The inner scope ends this store before the next one opens, so the second can get the
        // values from the file alone.
        FileSettings settings(file);
        ASSERT_TRUE(settings.set_text("nomeUtente", "Maria \"Mary\" Rossi"));
        ASSERT_TRUE(settings.set_int("Loading", 1));
        ASSERT_TRUE(settings.set_text("listaStudenti", "[{\"Id\":\"1\"}]"));
        ASSERT_TRUE(settings.remove("listaStudenti"));
        // Removing a key that was never set counts as success.
        ASSERT_TRUE(settings.remove("never-set"));
    }
    FileSettings again(file);
    EXPECT_EQ(again.get_text("nomeUtente"), "Maria \"Mary\" Rossi");
    EXPECT_EQ(again.get_int("Loading"), 1);
    EXPECT_EQ(again.get_text("Loading"), std::nullopt) << "an integer is not a text";
    EXPECT_EQ(again.get_int("nomeUtente"), std::nullopt);
    EXPECT_EQ(again.get_text("listaStudenti"), std::nullopt);
    EXPECT_EQ(again.int_or("istruzioni", 0), 0);
    EXPECT_EQ(mode_of(file), 0600u);
    EXPECT_EQ(mode_of(file.parent_path()), 0700u);
    ASSERT_TRUE(again.remove_all());
    // A further store on the same path shows that the clearing reached the disk and not just the
    // memory of the one that did it.
    EXPECT_EQ(FileSettings(file).get_text("nomeUtente"), std::nullopt);
}

TEST(FileSettings, CrashBetweenWriteAndRenameKeepsTheLastGoodFile) {
    TempDir dir;
    const auto file = dir / "settings.json";
    FileSettings settings(file);
    ASSERT_TRUE(settings.set_text("idUtente", "7"));
    // The hook runs once the temporary file is written and before it is renamed over the real one.
    // Returning false gives the save up there, so settings.json still holds 7 and the .tmp file
    // stays behind.
    settings.set_before_rename([] { return false; }); // the process "dies" here
    EXPECT_FALSE(settings.set_text("idUtente", "8"));
    EXPECT_EQ(settings.get_text("idUtente"), "7") << "a failed write does not change the values in memory";
    EXPECT_TRUE(std::filesystem::exists(file.string() + ".tmp"));

    FileSettings after_restart(file);
    EXPECT_EQ(after_restart.get_text("idUtente"), "7");
    // The leftover .tmp file does not get in the way: this save goes through and none is left
    // afterwards.
    ASSERT_TRUE(after_restart.set_text("idUtente", "9"));
    EXPECT_EQ(FileSettings(file).get_text("idUtente"), "9");
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));
}

TEST(FileSettings, DeferredWritesNeverWaitForTheDiskAndTheNewestValuesReachIt) {
    testing::TempDir dir;
    const auto file = dir / "config/settings.json";
    // Declared ahead of the store because its hook refers to them and can still run while the
    // store is being destroyed.
    std::mutex gate;
    std::condition_variable opened;
    bool open = false;
    std::atomic<int> waiting{0};
    {
        FileSettings settings(file, nullptr, SettingsWrite::Deferred);
        // A disk that does not finish its first write until the test says so.
        settings.set_before_rename([&] {
            ++waiting;
            std::unique_lock lock(gate);
            // The condition is checked before sleeping, so once the gate is open later writes pass
            // straight through.
            opened.wait(lock, [&] { return open; });
            return true;
        });
        const std::string big(1 << 20, 'x');
        ASSERT_TRUE(settings.set_text("listaStudenti", big).ok());
        // Every change returns while the first write still waits for the disk, and is read back at once.
        for (int i = 0; i < 20; ++i) {
            ASSERT_TRUE(settings.set_int("Loading", i).ok());
        }
        ASSERT_TRUE(settings.set_text("nomeUtente", "Maria").ok());
        EXPECT_EQ(settings.get_int("Loading"), 19);
        EXPECT_EQ(settings.get_text("nomeUtente"), "Maria");
        // Zero if the first write has not reached the hook yet, one if it is held there; two would
        // mean that writes overlap.
        EXPECT_LE(waiting.load(), 1);
        {
            // The flag changes under the mutex, otherwise the hook could see it false, miss the
            // notification and sleep for ever.
            std::lock_guard lock(gate);
            open = true;
        }
        opened.notify_all();
        // Has to come after the gate opens, since flush waits for a write that the hook is
        // holding.
        settings.flush();
        // The 22 changes so far (one text, twenty integers, one text) take at most two writes: the
        // one held at the gate and one for what came after it.
        EXPECT_LE(settings.writes(), 2) << "the changes made during a write are written together";
        EXPECT_EQ(FileSettings(file).get_int("Loading"), 19) << "the newest values are on disk";
        // No flush follows this change, so the checks after the scope depend on destruction not
        // losing it.
        ASSERT_TRUE(settings.remove("nomeUtente").ok());
    } // the destructor writes what is left
    FileSettings after_restart(file);
    EXPECT_EQ(after_restart.get_text("nomeUtente"), std::nullopt);
    EXPECT_EQ(after_restart.get_text("listaStudenti")->size(), 1u << 20);
    struct stat st {};
    ::stat(file.c_str(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(FileSettings, CorruptOrMissingFileReadsAsEmptyWithOneLogLine) {
    TempDir dir;
    const auto file = dir / "settings.json";
    MemoryLog log;
    {
        FileSettings missing(file, &log);
        EXPECT_EQ(missing.get_text("token"), std::nullopt);
    }
    // A missing file reads as empty without a log line; the single line is for a damaged one.
    EXPECT_TRUE(log.lines().empty());
    for (const char* damaged : {"{\"idUtente\": \"7\"", "[1,2]", "\x00\x01garbage"}) {
        // The unnamed stream closes at the end of the statement, so the text is on disk before the
        // store opens the file.
        std::ofstream(file) << damaged;
        MemoryLog seen;
        FileSettings settings(file, &seen);
        EXPECT_EQ(settings.get_text("idUtente"), std::nullopt);
        EXPECT_EQ(seen.lines().size(), 1u) << damaged;
        ASSERT_TRUE(settings.set_text("idUtente", "8"));
        EXPECT_EQ(FileSettings(file).get_text("idUtente"), "8");
    }
}

TEST(FileCredentialStore, KeepsSecretsInAPrivateFile) {
    TempDir dir;
    const auto file = dir / "credentials.json";
    FileCredentialStore store(file);
    // A secret that is not there is a successful read holding no value, not an error.
    EXPECT_EQ(store.read(kPasswordKey).value(), std::nullopt);
    ASSERT_TRUE(store.save(kPasswordKey, "pa\"ss\\word"));
    ASSERT_TRUE(store.save(kTokenKey, "abcuser1"));
    EXPECT_EQ(mode_of(file), 0600u);
    EXPECT_EQ(FileCredentialStore(file).read(kPasswordKey).value(), "pa\"ss\\word");
    ASSERT_TRUE(store.remove(kPasswordKey));
    EXPECT_EQ(store.read(kPasswordKey).value(), std::nullopt);
    EXPECT_EQ(store.read(kTokenKey).value(), "abcuser1");
    ASSERT_TRUE(store.remove_all());
    EXPECT_EQ(store.read(kTokenKey).value(), std::nullopt);
}

TEST(CredentialStore, EverySavedSecretIsMaskedInTheLog) {
    MemoryCredentialStore store;
    MemoryLog log;
    // The store tells the log what to mask; the test never registers the password with the log
    // itself.
    store.attach_log(&log);
    ASSERT_TRUE(store.save(kPasswordKey, "Segreta!42"));
    log.write("login con password Segreta!42 fallito");
    EXPECT_EQ(log.lines().back(), "login con password *** fallito");
}

TEST(CredentialStore, FileIsChosenWhenForcedOrWithoutASessionBus) {
    TempDir dir;
    ::setenv("NUBIO_CREDENTIALS", "file", 1);
    auto store = make_credential_store(dir / "c.json");
    ::unsetenv("NUBIO_CREDENTIALS");
    EXPECT_EQ(store->where(), "file");
    const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    // Copied because the pointer from getenv may no longer be valid once the variable is unset.
    const std::string saved = bus ? bus : "";
    ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    EXPECT_FALSE(SecretServiceCredentialStore::available(std::chrono::milliseconds(200)));
    if (bus) {
        ::setenv("DBUS_SESSION_BUS_ADDRESS", saved.c_str(), 1);
    }
}

TEST(SecretRoutingSettings, TokenLivesInTheCredentialStoreAndClearingEmptiesBoth) {
    TempDir dir;
    const auto file = dir / "settings.json";
    FileSettings plain(file);
    FileCredentialStore secrets(dir / "credentials.json");
    SecretRoutingSettings settings(plain, secrets);

    const std::string token = std::string(64, 'a') + "user12";
    ASSERT_TRUE(settings.set_text("token", token));
    ASSERT_TRUE(settings.set_text("idUtente", "12"));
    ASSERT_TRUE(secrets.save(kPasswordKey, "Segreta!42"));
    EXPECT_EQ(settings.get_text("token"), token);
    EXPECT_EQ(read_text(file).find(token), std::string::npos) << "the token is not in the plain file";
    EXPECT_EQ(secrets.read(kTokenKey).value(), token);
    EXPECT_FALSE(settings.set_int("token", 1));

    // The password was saved straight into the credential store, not through these settings, and
    // clearing has to reach it all the same.
    ASSERT_TRUE(settings.remove_all());
    EXPECT_EQ(settings.get_text("token"), std::nullopt);
    EXPECT_EQ(settings.get_text("idUtente"), std::nullopt);
    EXPECT_EQ(secrets.read(kPasswordKey).value(), std::nullopt) << "the remembered password goes too";
}

TEST(SecretRoutingSettings, ATokenLeftInThePlainStoreMovesToTheCredentialStore) {
    MemorySettings plain;
    MemoryCredentialStore secrets;
    // Put in before the routing store is built, because the move happens in its constructor: the
    // plain store is already empty before the first read.
    plain.set_text("token", "oldtokenuser3");
    SecretRoutingSettings settings(plain, secrets);
    EXPECT_EQ(plain.get_text("token"), std::nullopt);
    EXPECT_EQ(settings.get_text("token"), "oldtokenuser3");
    ASSERT_TRUE(settings.remove("token"));
    EXPECT_EQ(secrets.size(), 0u);
}

} // namespace
} // namespace nubio
