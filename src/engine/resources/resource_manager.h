#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace nubio {

/// The kinds of app resources, each kept in its own folder of assets/.
enum class ResourceKind { Image, Sound, Text, Video };

/// Where a resource path leads: the file, or why there is none.
struct ResourceFile {
    std::filesystem::path path;
    std::string error;
    /// The path was acceptable but no file of that name exists (a picture then gets a placeholder).
    bool missing = false;
    bool ok() const { return error.empty(); }
};

/// The text of a text resource, or why it could not be read.
struct ResourceText {
    std::string text;
    std::string error;
    bool ok() const { return error.empty(); }
};

/// A text resource with its name (the file name without extension).
struct NamedText {
    std::string name;
    std::string text;
    bool operator==(const NamedText&) const = default;
};

/// Resolves resource paths as the screens name them to files below one assets folder:
///   "Immagini/X/Y"  -> images/X/Y.png (or .bmp; a name with its own extension is taken as it is)
///   "Audio/X/Y"     -> audio/X/Y.wav, .ogg, .mp3 or .flac (other sound paths: audio/<path>)
///   "Name.mp4"      -> video/Name.mp4 (the media folder)
///   text "a/b"      -> a/b, a/b.txt or a/b.json
/// A path is refused when it is absolute, holds a backslash, NUL, an empty, "." or ".." component, or when
/// the file it names (after following symlinks) lies outside the assets folder.
class ResourceManager {
  public:
    /// A manager rooted at the given assets folder.
    explicit ResourceManager(std::filesystem::path assets_root);

    /// The process-wide manager, rooted at default_root().
    static ResourceManager& shared();
    /// $NUBIO_ASSETS_DIR when set and not empty, else the source tree's assets/ folder.
    static std::filesystem::path default_root();

    /// The assets folder.
    const std::filesystem::path& root() const { return root_; }
    /// Points the manager at another assets folder (tests).
    void set_root(std::filesystem::path assets_root);
    /// The folder of the given kind (images/, audio/, video/, or the root for text).
    std::filesystem::path folder(ResourceKind kind) const;

    /// Checks a resource path without touching the disk; the reason when refused, else empty.
    static std::string check_path(std::string_view resource);
    /// The file a resource path names.
    ResourceFile resolve(ResourceKind kind, std::string_view resource) const;
    /// Reads a text resource whole.
    ResourceText read_text(std::string_view resource) const;
    /// Names (without extension, sorted) of the resources of a kind directly inside a folder such as
    /// "Immagini/Mano/"; empty when the folder is refused or absent.
    std::vector<std::string> list(ResourceKind kind, std::string_view folder) const;
    /// Every text resource directly inside a folder such as "sfide/Primaria/III/Arte", read whole, with its
    /// name, sorted by name (the names `list` gives; a file that cannot be read is left out); empty when the
    /// folder is refused or absent.
    std::vector<NamedText> read_texts(std::string_view folder) const;

  private:
    std::filesystem::path relative_for(ResourceKind kind, std::string_view resource) const;
    std::string check_inside(const std::filesystem::path& file) const;

    std::filesystem::path root_;
    std::filesystem::path canonical_root_;
};

} // namespace nubio
