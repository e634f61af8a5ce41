/*
 * Builds the services for one run and returns them behind a single opaque handle. The
 * configuration is read first, so a failure there leaves nothing installed; then come the
 * services, the overrides for seeded and headless runs, and the log sink. The installation lasts
 * as long as the handle, and dropping the last copy takes it down in a fixed order.
 */
#include "app/platform_setup.h"

#include "app/app.h"
#include "engine/log.h"
#include "shell/platform/config.h"
#include "shell/platform/fake_file_picker.h"
#include "shell/platform/log.h"
#include "shell/platform/media/media_services.h"
#include "shell/platform/random.h"
#include "shell/platform/services.h"

#include <optional>

namespace nubio {

namespace {

struct PlatformOwner {
    std::unique_ptr<LinuxServices> services;
    std::unique_ptr<LinuxMedia> media;
    std::unique_ptr<HeadlessMedia> recorded_media;
    std::unique_ptr<FakeFilePicker> scripted_files;
    std::unique_ptr<SeededRandomSource> seeded_random;

    // The order matters: the sink goes first because it writes through services().log, and the
    // file picker is unhooked only if it is still the one owned here. The seeded source goes last,
    // after the services that were pointed at it.
    ~PlatformOwner() {
        set_log_sink({});
        if (scripted_files && nubio::services().files == scripted_files.get())
            nubio::services().files = nullptr;
        scripted_files.reset();
        recorded_media.reset();
        media.reset();
        services.reset();
        seeded_random.reset();
    }
};

} // namespace

std::shared_ptr<void> install_platform_services(const AppOptions& options, std::string& error) {
    std::optional<std::filesystem::path> file;
    if (!options.config.empty())
        file = options.config;
    auto config = load_config(file);
    if (!config) {
        error = "configuration: " + config.error().message;
        return nullptr;
    }
    auto owner = std::make_shared<PlatformOwner>();
    owner->services = std::make_unique<LinuxServices>(config.value());
    if (options.seed) {
        // Every generator the screens ask for comes from this seed, so a run's draws repeat.
        owner->seeded_random = std::make_unique<SeededRandomSource>(*options.seed);
        services().random = owner->seeded_random.get();
    }
    if (options.headless) {
        owner->recorded_media = std::make_unique<HeadlessMedia>();
        // No chooser can be shown headless: flows pick the file named by NUBIO_FAKE_PICK_FILE.
        std::optional<std::filesystem::path> picked;
        if (auto file = process_env("NUBIO_FAKE_PICK_FILE"); file && !file->empty())
            picked = *file;
        owner->scripted_files = std::make_unique<FakeFilePicker>(picked);
        services().files = owner->scripted_files.get();
    } else {
        owner->media = std::make_unique<LinuxMedia>();
    }
    // The log is looked up for each line, so a line that arrives while there is none is dropped.
    set_log_sink([](LogLevel level, std::string_view line) {
        if (Log* log = services().log)
            log->write(std::string(log_level_name(level)) + ": " + std::string(line));
    });
    // The shared_ptr<void> still remembers PlatformOwner's deleter, so its destructor runs
    // although callers cannot see the type.
    return owner;
}

} // namespace nubio
