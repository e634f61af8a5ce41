/*
 * Turns resource names into files below one assets folder and reads or lists them. A name first
 * passes check_path on its text alone, then is joined to the folder of its kind, and resolve tries
 * the possible extensions in order; check_inside compares each file found, symlinks followed, with
 * the canonical root. read_text builds on resolve, and read_texts on list and read_text, so they
 * go through the same checks. The two root paths are the only state, and set_root changes them
 * together.
 */
#include "engine/resources/resource_manager.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <span>
#include <sstream>
#include <system_error>

namespace nubio {

namespace fs = std::filesystem;

namespace {

// Array order is search order in resolve: .png wins over .bmp, and for texts the empty entry tries
// the exact name first.
constexpr std::array<std::string_view, 2> kImageExtensions = {".png", ".bmp"};
constexpr std::array<std::string_view, 4> kSoundExtensions = {".wav", ".ogg", ".mp3", ".flac"};
constexpr std::array<std::string_view, 3> kTextExtensions = {"", ".txt", ".json"};

// The slash must follow, so "Audio/x" matches but "Audio" and "Audiobook/x" do not.
bool starts_with_folder(std::string_view path, std::string_view folder) {
    return path.size() > folder.size() && path.substr(0, folder.size()) == folder && path[folder.size()] == '/';
}

std::span<const std::string_view> extensions_for(ResourceKind kind) {
    switch (kind) {
    case ResourceKind::Image:
        return kImageExtensions;
    case ResourceKind::Sound:
        return kSoundExtensions;
    case ResourceKind::Text:
        return kTextExtensions;
    case ResourceKind::Video:
        break;
    }
    return {};
}

bool has_extension_of(ResourceKind kind, const fs::path& p) {
    // Lower-cased, so "X.PNG" counts as a picture; the empty entry of the text kind is skipped, so
    // a file without extension gives false.
    std::string ext = p.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    for (auto e : extensions_for(kind))
        if (!e.empty() && e == ext)
            return true;
    return false;
}

fs::path canonical_or_self(const fs::path& p) {
    std::error_code ec;
    fs::path c = fs::weakly_canonical(p, ec);
    return ec ? p.lexically_normal() : c;
}

} // namespace

ResourceManager::ResourceManager(fs::path assets_root) { set_root(std::move(assets_root)); }

ResourceManager& ResourceManager::shared() {
    // Built on first use, so NUBIO_ASSETS_DIR is read once here; later changes to it do not move
    // this manager.
    static ResourceManager manager(default_root());
    return manager;
}

fs::path ResourceManager::default_root() {
    if (const char* env = std::getenv("NUBIO_ASSETS_DIR"); env && *env)
        return env;
#ifdef NUBIO_SOURCE_ASSETS_DIR
    return NUBIO_SOURCE_ASSETS_DIR;
#else
    return "assets";
#endif
}

void ResourceManager::set_root(fs::path assets_root) {
    root_ = std::move(assets_root);
    // check_inside compares against this resolved form, so it must be renewed whenever root_
    // changes.
    canonical_root_ = canonical_or_self(root_);
}

fs::path ResourceManager::folder(ResourceKind kind) const {
    switch (kind) {
    case ResourceKind::Image:
        return root_ / "images";
    case ResourceKind::Sound:
        return root_ / "audio";
    case ResourceKind::Video:
        return root_ / "video";
    case ResourceKind::Text:
        break;
    }
    return root_;
}

std::string ResourceManager::check_path(std::string_view resource) {
    if (resource.empty())
        return "empty resource path";
    if (resource.front() == '/')
        return "absolute resource path refused: " + std::string(resource);
    if (resource.find('\\') != std::string_view::npos || resource.find('\0') != std::string_view::npos)
        return "resource path with a backslash or NUL refused";
    // Only whole components count: "a..b" passes, while "a//b", "a/" and "a/../b" are refused.
    std::string_view rest = resource;
    while (true) {
        auto slash = rest.find('/');
        std::string_view part = rest.substr(0, slash);
        if (part.empty() || part == "." || part == "..")
            return "resource path with an empty, '.' or '..' component refused: " + std::string(resource);
        if (slash == std::string_view::npos)
            break;
        rest.remove_prefix(slash + 1);
    }
    return {};
}

fs::path ResourceManager::relative_for(ResourceKind kind, std::string_view resource) const {
    switch (kind) {
    case ResourceKind::Image:
        // Nine characters go, the eight of the folder name and its slash, so "Immagini/X/Y"
        // becomes "X/Y". check_path must have run before, since a remainder starting with a slash
        // would replace the base folder when joined.
        if (starts_with_folder(resource, "Immagini"))
            resource.remove_prefix(9);
        break;
    case ResourceKind::Sound:
        if (starts_with_folder(resource, "Audio"))
            resource.remove_prefix(6);
        break;
    case ResourceKind::Text:
    case ResourceKind::Video:
        break;
    }
    return fs::path(std::string(resource));
}

std::string ResourceManager::check_inside(const fs::path& file) const {
    std::error_code ec;
    fs::path real = fs::canonical(file, ec);
    if (ec)
        return "cannot resolve " + file.string() + ": " + ec.message();
    auto rel = real.lexically_relative(canonical_root_);
    // With root /a, /a/images/x.png gives "images/x.png" and passes, while /b/x gives "../b/x" and
    // is refused. Comparing components keeps /ab from passing as /a.
    if (rel.empty() || *rel.begin() == "..")
        return "resource leaves the assets folder: " + file.string();
    return {};
}

ResourceFile ResourceManager::resolve(ResourceKind kind, std::string_view resource) const {
    ResourceFile out;
    if (auto why = check_path(resource); !why.empty()) {
        out.error = std::move(why);
        return out;
    }
    fs::path base = folder(kind) / relative_for(kind, resource);
    std::vector<fs::path> candidates;
    if (kind == ResourceKind::Video || has_extension_of(kind, base))
        candidates.push_back(base);
    // Extensions are appended, not replaced, so "v1.2" leads to "v1.2.png". A name given with its
    // own extension was queued first.
    if (kind != ResourceKind::Video)
        for (auto ext : extensions_for(kind))
            candidates.push_back(fs::path(base.string() + std::string(ext)));
    for (auto& c : candidates) {
        std::error_code ec;
        // symlink_status first: a dangling link must be refused as leaving, not reported as missing.
        if (!fs::exists(fs::symlink_status(c, ec)))
            continue;
        // A refusal ends the search instead of trying the next extension, and leaves missing
        // false, so callers can tell it from an absent file.
        if (auto why = check_inside(c); !why.empty()) {
            out.error = std::move(why);
            return out;
        }
        if (!fs::is_regular_file(c, ec))
            continue;
        out.path = c;
        return out;
    }
    out.missing = true;
    out.error = "no such resource: " + std::string(resource);
    return out;
}

ResourceText ResourceManager::read_text(std::string_view resource) const {
    ResourceText out;
    ResourceFile file = resolve(ResourceKind::Text, resource);
    if (!file.ok()) {
        out.error = file.error;
        return out;
    }
    std::ifstream in(file.path, std::ios::binary);
    if (!in) {
        out.error = "cannot open " + file.path.string();
        return out;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    out.text = ss.str();
    return out;
}

std::vector<std::string> ResourceManager::list(ResourceKind kind, std::string_view folder_path) const {
    std::vector<std::string> names;
    // check_path would refuse the empty component after a trailing slash. A path of slashes alone
    // becomes empty and means the kind's own folder.
    while (!folder_path.empty() && folder_path.back() == '/')
        folder_path.remove_suffix(1);
    fs::path dir = folder(kind);
    if (!folder_path.empty()) {
        if (!check_path(folder_path).empty())
            return names;
        std::string_view rel = folder_path;
        // The bare folder name has no slash for relative_for to strip, so it is mapped to the
        // kind's folder here.
        if (kind == ResourceKind::Image && rel == "Immagini")
            rel = {};
        else if (kind == ResourceKind::Sound && rel == "Audio")
            rel = {};
        if (!rel.empty())
            dir = folder(kind) / relative_for(kind, rel);
    }
    std::error_code ec;
    if (!fs::is_directory(dir, ec) || !check_inside(dir).empty())
        return names;
    for (auto& entry : fs::directory_iterator(dir, ec)) {
        if (!entry.is_regular_file(ec) || !check_inside(entry.path()).empty())
            continue;
        fs::path p = entry.path();
        auto exts = extensions_for(kind);
        if (kind == ResourceKind::Video) {
            if (p.extension() != ".mp4")
                continue;
            // Video names keep .mp4, because resolve adds no extension for them.
            names.push_back(p.filename().string());
            continue;
        }
        bool known = kind == ResourceKind::Text || has_extension_of(kind, p);
        if (!known || exts.empty())
            continue;
        names.push_back(p.stem().string());
    }
    // Sorting brings equal names together for unique: a.png and a.bmp both give "a", listed once.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

std::vector<NamedText> ResourceManager::read_texts(std::string_view folder_path) const {
    std::vector<NamedText> texts;
    while (!folder_path.empty() && folder_path.back() == '/')
        folder_path.remove_suffix(1);
    const std::string prefix = folder_path.empty() ? std::string() : std::string(folder_path) + "/";
    for (std::string& name : list(ResourceKind::Text, folder_path)) {
        // The name is resolved again, so with a.txt and a.json in the folder "a" reads a.txt.
        ResourceText t = read_text(prefix + name);
        if (t.ok())
            texts.push_back({std::move(name), std::move(t.text)});
    }
    return texts;
}

} // namespace nubio
