#pragma once

#include "engine/component.h"
#include "engine/transform.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace nubio {

class Engine;

/// Where a UI object sits: its rectangle relative to its own pivot, the pivot in canvas space, and
/// the accumulated scale.
struct UiPlacement {
    Rect local;
    Vec2 pivot_world;
    Vec2 scale{1, 1};

    /// The rectangle in canvas space (reference units, y upwards).
    Rect world() const {
        return {pivot_world.x + local.x * scale.x, pivot_world.y + local.y * scale.y, local.w * scale.x,
                local.h * scale.y};
    }
};

/// A node of the scene tree. A parent owns its children; every other link between objects is
/// non-owning and stays valid until the end of the frame in which the object is destroyed.
class Object {
  public:
    Object(Engine* engine, std::string name);
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// The engine this object belongs to.
    Engine& engine() const { return *engine_; }

    /// The object's name (not unique).
    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }

    /// Own active flag.
    bool active_self() const { return active_; }
    /// Active itself and all its ancestors.
    bool active_in_hierarchy() const;
    /// Sets the own active flag; components of the objects that become active (or inactive) in the
    /// hierarchy hear of it at once (Component::on_activate / on_deactivate).
    void set_active(bool active);

    /// The parent, or null for a root.
    Object* parent() const { return parent_; }
    /// Number of children.
    std::size_t child_count() const { return children_.size(); }
    /// The child at index i, or null when out of range.
    Object* child(std::size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
    /// Index among the parent's children (0 for a root).
    int sibling_index() const;
    /// Moves the object among its siblings; out-of-range indices are clamped.
    void set_sibling_index(int index);
    void set_as_first_sibling() { set_sibling_index(0); }
    void set_as_last_sibling();
    /// Moves the object under new_parent (as last child); keep_world keeps its world placement.
    /// Refuses (and returns false) to move an object under itself or its own descendant.
    bool set_parent(Object* new_parent, bool keep_world = true);
    /// Whether other is this object or one of its ancestors.
    bool is_descendant_of(const Object* other) const;

    /// Creates a new last child.
    Object* create_child(std::string name);
    /// The first direct child with this name, active or not.
    Object* find_child(std::string_view name) const;
    /// A descendant by relative path "a/b/c" (names of children, active or not); "" is this object.
    Object* find(std::string_view path) const;
    /// The first descendant in depth-first order with this name (this object excluded).
    Object* find_descendant(std::string_view name, bool active_only = false) const;
    /// Path of names from the root, joined by '/'.
    std::string path() const;

    /// Adds a component of type T constructed from args.
    template <class T, class... A> T* add(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = c.get();
        attach(std::move(c));
        return raw;
    }
    /// Adds an already built component.
    Component* attach(std::unique_ptr<Component> component);
    /// The first component of type T (or derived), or null.
    template <class T> T* get() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()))
                return t;
        return nullptr;
    }
    /// The first T on this object or a descendant (depth-first); inactive ones only when asked.
    template <class T> T* get_in_children(bool include_inactive = false) const {
        if (!include_inactive && !active_)
            return nullptr;
        if (auto* t = get<T>())
            return t;
        for (auto& ch : children_)
            if (auto* t = ch->get_in_children<T>(include_inactive))
                return t;
        return nullptr;
    }
    /// The first T on this object or an ancestor.
    template <class T> T* get_in_parent() const {
        for (const Object* o = this; o; o = o->parent_)
            if (auto* t = o->get<T>())
                return t;
        return nullptr;
    }
    /// All components, in the order added.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    /// ComponentTrait bits of all components of this object.
    std::uint32_t traits() const { return traits_; }

    /// Local transform (UI objects use only scale and rotation z of it).
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    /// Whether the object is laid out as UI (has a RectTransform).
    bool is_ui() const { return rect_.has_value(); }
    /// The UI rectangle; makes the object a UI object when it was not.
    RectTransform& rect();
    const RectTransform& rect() const;
    /// The UI placement computed from the ancestors' rectangles.
    UiPlacement ui_placement() const;
    /// The rectangle in canvas space (reference units, y upwards).
    Rect world_rect() const { return ui_placement().world(); }
    /// Size of the own rectangle (unscaled).
    Vec2 rect_size() const {
        auto p = ui_placement();
        return {p.local.w, p.local.h};
    }
    /// Sets the own rectangle's size, keeping anchors and pivot.
    void set_rect_size(Vec2 size);

    /// World placement (world objects; a UI object reports its pivot in canvas space).
    WorldPlacement world_placement() const;
    Vec3 world_position() const { return world_placement().position; }
    /// Moves the object so that its world position becomes p.
    void set_world_position(Vec3 p);

    /// Whether destroy() was requested for this object or an ancestor.
    bool destroy_pending() const;
    /// Whether the object lives under the persistent root (kept across scene loads).
    bool persistent() const;

  private:
    friend class Engine;
    Engine* engine_;
    std::string name_;
    bool active_ = true;
    bool destroy_requested_ = false;
    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::uint32_t traits_ = 0;
    Transform transform_;
    std::optional<RectTransform> rect_;

    std::unique_ptr<Object> detach_from_parent();
    void adopt(std::unique_ptr<Object> child);
};

/// Links between a template's objects and their copies, used by Component::remap.
class CloneMap {
  public:
    /// The copy of a template object, or the object itself when it lies outside the template.
    Object* object(Object* original) const;
    /// The copy of a template component (same index on the copied object), or the original.
    template <class T> T* component(T* original) const {
        if (!original)
            return nullptr;
        return static_cast<T*>(map_component(original));
    }
    void add(Object* original, Object* copy) { objects_[original] = copy; }
    void add(Component* original, Component* copy) { components_[original] = copy; }

  private:
    Component* map_component(Component* original) const;
    std::unordered_map<Object*, Object*> objects_;
    std::unordered_map<Component*, Component*> components_;
};

} // namespace nubio
