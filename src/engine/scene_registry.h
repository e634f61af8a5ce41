#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace nubio {

class Engine;
class Object;

/// Builds a scene: creates its layout under root and attaches its controller.
using SceneBuilder = std::function<void(Engine& engine, Object& root)>;

/// Scenes by name.
class SceneRegistry {
  public:
    /// Registers (or replaces) a scene.
    void add(std::string name, SceneBuilder builder) { scenes_[std::move(name)] = std::move(builder); }
    /// Forgets a scene (tests use it to stand for a screen that does not exist).
    void remove(std::string_view name) { scenes_.erase(std::string(name)); }
    /// Whether a scene of this name is registered.
    bool contains(std::string_view name) const { return scenes_.find(std::string(name)) != scenes_.end(); }
    /// The builder of a scene, or null.
    const SceneBuilder* find(std::string_view name) const {
        auto it = scenes_.find(std::string(name));
        return it == scenes_.end() ? nullptr : &it->second;
    }
    /// Every registered name, sorted.
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (auto& [n, b] : scenes_)
            out.push_back(n);
        return out;
    }

  private:
    std::map<std::string, SceneBuilder> scenes_;
};

} // namespace nubio
