#pragma once

#include "engine/resources/rgba_image.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace nubio {

/// Pictures that code makes while the app runs (video frames, QR codes, rendered maps), drawn by name like
/// any resource picture. Their names start with "runtime:" so they never clash with files under assets/.
class RuntimeImages {
  public:
    /// One stored picture and its version (raised at every put, so a renderer knows to upload again).
    struct Entry {
        std::shared_ptr<const RgbaImage> image;
        std::uint64_t version = 0;
    };

    /// The process-wide registry the render backend reads.
    static RuntimeImages& shared();
    /// Whether a sprite name refers to this registry.
    static bool is_runtime_name(std::string_view name) { return name.starts_with("runtime:"); }

    /// Stores (or replaces) a picture.
    void put(const std::string& name, RgbaImage image);
    /// Forgets a picture.
    void remove(const std::string& name);
    /// Raised by every put and every removal: a frame drawn at another generation may show other pictures.
    std::uint64_t generation() const;
    /// The picture of a name, if any.
    std::optional<Entry> get(const std::string& name) const;

  private:
    mutable std::mutex mutex_;
    std::map<std::string, Entry, std::less<>> entries_;
    std::uint64_t next_version_ = 0;
};

} // namespace nubio
