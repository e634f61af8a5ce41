/*
 * Keeps named pictures behind one mutex; a single counter numbers every put and effective removal,
 * so a changed generation tells that the set may differ.
 */
#include "engine/resources/runtime_images.h"

namespace nubio {

RuntimeImages& RuntimeImages::shared() {
    static RuntimeImages images;
    return images;
}

void RuntimeImages::put(const std::string& name, RgbaImage image) {
    // Readers hold their own shared pointer, so replacing a picture leaves theirs intact.
    auto shared_image = std::make_shared<const RgbaImage>(std::move(image));
    std::lock_guard lock(mutex_);
    auto& e = entries_[name];
    e.image = std::move(shared_image);
    // The counter is shared by all names, so a name removed and put again does not repeat an
    // earlier version.
    e.version = ++next_version_;
}

void RuntimeImages::remove(const std::string& name) {
    std::lock_guard lock(mutex_);
    if (entries_.erase(name))
        ++next_version_;
}

std::uint64_t RuntimeImages::generation() const {
    std::lock_guard lock(mutex_);
    return next_version_;
}

std::optional<RuntimeImages::Entry> RuntimeImages::get(const std::string& name) const {
    std::lock_guard lock(mutex_);
    auto it = entries_.find(name);
    if (it == entries_.end())
        return std::nullopt;
    return it->second;
}

} // namespace nubio
