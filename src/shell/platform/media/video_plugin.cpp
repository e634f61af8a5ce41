/*
 * Finds a decoder module on disk, loads it with dlopen and hands out the decoders its entry point
 * creates. CreateDecoder(), loaded() and status() all go through the same once flag, so whichever
 * is called first, on any thread, runs Open() and the others wait for its result. That result,
 * success or failure, is kept for the life of the object and never tried again.
 */
#include "shell/platform/media/video_plugin.h"

#include "shell/platform/media/media_log.h"

#include <cstdlib>
#include <system_error>

#include <dlfcn.h>

namespace nubio {

VideoPlugin::VideoPlugin(std::vector<std::filesystem::path> candidates)
    : candidates_(std::move(candidates)) {}

VideoPlugin& VideoPlugin::shared() {
    // Never destroyed: decoders may outlive static destruction, and the module stays open to the end.
    static VideoPlugin* plugin = new VideoPlugin(DefaultCandidates());
    return *plugin;
}

std::vector<std::filesystem::path> VideoPlugin::DefaultCandidates() {
    // A variable that is set but empty counts as not set.
    if (const char* path = std::getenv("NUBIO_VIDEO_PLUGIN"); path && *path)
        return {path};
    std::vector<std::filesystem::path> out;
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec)
        out.push_back(exe.parent_path() / kFileName);
#ifdef NUBIO_VIDEO_PLUGIN_BUILD_PATH
    out.emplace_back(NUBIO_VIDEO_PLUGIN_BUILD_PATH);
#endif
    return out;
}

void VideoPlugin::Open() {
    std::string tried;
    // The first file that exists decides the outcome: if it cannot be opened or lacks the entry
    // point, the loop ends without trying later candidates.
    for (const std::filesystem::path& path : candidates_) {
        std::error_code ec;
        if (!std::filesystem::exists(path, ec)) {
            tried += (tried.empty() ? "" : ", ") + path.string();
            continue;
        }
        // Bound now, so a module whose FFmpeg libraries are missing fails here rather than at a first frame.
        void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            // dlerror() may return null and forgets its message once read, so it is called once
            // and kept.
            const char* why = dlerror();
            status_ = path.string() + " cannot be opened: " + (why ? why : "unknown error");
            break;
        }
        auto create = reinterpret_cast<CreateVideoDecoderFn>(dlsym(handle, kVideoDecoderEntry));
        if (!create) {
            status_ = path.string() + " has no " + kVideoDecoderEntry;
            break;
        }
        // Set only on full success, so a null create_ is how the other methods recognise a failed
        // load.
        create_ = create;
        status_ = path.string();
        return;
    }
    // Still empty only when no candidate existed; the other failures have already written their
    // own reason.
    if (status_.empty())
        status_ =
            tried.empty() ? std::string("no place to look for it") : "not found (looked at " + tried + ")";
    media_log("video: FFmpeg plugin " + status_ + "; videos are not shown");
}

std::unique_ptr<VideoDecoder> VideoPlugin::CreateDecoder() {
    std::call_once(once_, [this] { Open(); });
    if (!create_)
        return nullptr;
    // The module checks the version passed here and answers null on a mismatch, so even a loaded
    // plugin may give no decoder.
    std::unique_ptr<VideoDecoder> decoder(create_(kVideoDecoderVersion));
    if (!decoder)
        media_log_once("video:plugin-version",
                       "video: the FFmpeg plugin was built for another version; videos are not shown");
    return decoder;
}

bool VideoPlugin::loaded() {
    std::call_once(once_, [this] { Open(); });
    return create_ != nullptr;
}

std::string VideoPlugin::status() {
    std::call_once(once_, [this] { Open(); });
    return status_;
}

} // namespace nubio
