#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/Math.h"
#include "engine/scene/Object.h"

namespace base {
class Json;
}

namespace engine {

using ComponentFactory = std::unique_ptr<Component> (*)();

template <class T>
std::unique_ptr<Component> MakeComponent() {
    return std::make_unique<T>();
}

// Whether a component whose class is `type` converts to `kind`. A cast between classes of different shared
// libraries compares their names, and costs most when it fails, so the answer is kept for each pair of
// classes; `converts` is asked of the component only the first time.
bool IsOfKind(const std::type_info& type, const std::type_info& kind, const Component& component,
              bool (*converts)(const Component&));

namespace detail {

template <class T>
bool Converts(const Component& component) {
    return dynamic_cast<const T*>(&component) != nullptr;
}

template <class T, class C>
T* CastComponent(C* component) {
    if constexpr (std::is_base_of_v<C, T>) {
        return static_cast<T*>(component);
    } else {
        return dynamic_cast<T*>(component);
    }
}

}  // namespace detail

// The component as a T, or null.
template <class T, class C>
T* ComponentAs(C* component) {
    if (!component || !IsOfKind(typeid(*component), typeid(T), *component, &detail::Converts<T>))
        return nullptr;
    return detail::CastComponent<T>(component);
}

// What stays the same when an object changes its parent.
enum class Keep { World, Local };

class SceneObject;

// Hears that an object's place in the world may have changed: it, or an object above it, was moved, turned,
// scaled or given another parent, or it was destroyed. It hears once, and again only after that place has
// been read. It listens to one object at a time.
class MoveListener {
public:
    virtual void OnMoved(SceneObject& object) = 0;

protected:
    ~MoveListener() = default;

private:
    friend class SceneObject;
    MoveListener* next_ = nullptr;  // The next that listens to the same object.
};

// A named node of the scene, with a transform, children and components. A template is a tree of them that
// stands outside the scene: it can be read and instantiated, but never wakes.
class SceneObject final : public Object {
public:
    // An empty, active object at its parent's origin and on its parent's layer.
    static Ref<SceneObject> Create(std::string name, SceneObject* parent = nullptr);
    ~SceneObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // The names from the root down, joined by "/".
    std::string Path() const;
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    void SetLayerOfTree(int layer);
    bool IsTemplate() const { return isTemplate_; }
    // Lets this object's root survive scene loads.
    void MakePersistent();

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    // Wakes, enables or disables the components below before it returns.
    void SetActive(bool active);

    // Hierarchy
    Ref<SceneObject> Parent() const { return parent_; }
    SceneObject& Root();
    void SetParent(SceneObject* parent, Keep keep = Keep::World);
    bool IsWithin(const SceneObject* ancestorOrSelf) const;
    int ChildCount() const { return static_cast<int>(children_.size()); }
    // Null when out of range.
    Ref<SceneObject> Child(int index) const;
    // A snapshot, so the loop may destroy or move them.
    std::vector<Ref<SceneObject>> Children() const { return {children_.begin(), children_.end()}; }
    // The list itself, for walks that change nothing.
    const std::vector<SceneObject*>& ChildList() const { return children_; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    // Follows a path of child names ("BG/menu/Chapter1Btn", ".." goes up). Inactive objects count.
    Ref<SceneObject> Find(std::string_view path) const;
    // The nearest descendant whose path ends so. Inactive objects count.
    Ref<SceneObject> FindBelow(std::string_view pathEnd) const;
    bool PathEndsWith(std::string_view pathEnd) const;

    // Transform, relative to the parent
    Vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 position);
    Quat LocalRotation() const { return localRotation_; }
    void SetLocalRotation(Quat rotation);
    Vec3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Quat::Euler(degrees)); }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 scale);
    void ResetLocalTransform();

    // Transform, in the world
    Vec3 Position() const { return Vec3(World().matrix[3]); }
    void SetPosition(Vec3 position);
    Quat Rotation() const { return World().rotation; }
    void SetRotation(Quat rotation);
    Vec3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vec3 degrees) { SetRotation(Quat::Euler(degrees)); }
    // The product of the scales down to here, signs included.
    Vec3 WorldScale() const { return World().scale; }
    const Mat4& WorldMatrix() const { return World().matrix; }
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    void SetForward(Vec3 forward) { SetRotation(Quat::LookRotation(forward)); }
    void LookAt(Vec3 point, Vec3 up = kUp);
    // Moves along, or turns about, the object's own axes.
    void Translate(Vec3 offset) { SetPosition(Position() + Rotation() * offset); }
    void Rotate(Vec3 degrees) { SetLocalRotation(localRotation_ * Quat::Euler(degrees)); }
    void RotateAround(Vec3 point, Vec3 axis, float degrees);
    Vec3 TransformPoint(Vec3 local) const { return engine::TransformPoint(WorldMatrix(), local); }
    Vec3 InverseTransformPoint(Vec3 world) const;
    // The listener hears of every change after this call, until it is removed.
    void AddMoveListener(MoveListener& listener);
    void RemoveMoveListener(MoveListener& listener);

    // Components. On an active object a new one wakes and is enabled before this returns.
    template <class T>
    Ref<T> AddComponent() {
        return static_cast<T*>(AddComponent(&MakeComponent<T>));
    }
    Component* AddComponent(ComponentFactory factory);

    template <class T>
    Ref<T> GetComponent() const {
        for (size_t i = 0; i < components_.size(); ++i) {
            if (auto* found = KindAt<T>(i)) return found;
        }
        return nullptr;
    }

    template <class T>
    bool HasComponent() const {
        for (size_t i = 0; i < components_.size(); ++i) {
            if (KindAt<T>(i)) return true;
        }
        return false;
    }
    template <class T>
    Ref<T> GetOrAddComponent() {
        const Ref<T> found = GetComponent<T>();
        return found ? found : AddComponent<T>();
    }

    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> found;
        CollectComponents(found);
        return found;
    }

    // These start with the object itself, then go depth first.
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        if (Ref<T> own = GetComponent<T>()) return own;
        for (const SceneObject* child : children_) {
            if (!includeInactive && !child->activeSelf_) continue;
            if (Ref<T> found = child->GetComponentInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<Ref<T>> found;
        CollectComponentsBelow(found, includeInactive);
        return found;
    }

    template <class T>
    Ref<T> GetComponentInParent() const {
        for (const SceneObject* node = this; node; node = node->parent_) {
            if (Ref<T> found = node->GetComponent<T>()) return found;
        }
        return nullptr;
    }

    // A component beside its class, so that looking for a component reads the one small list alone.
    struct ComponentSlot : std::unique_ptr<Component> {
        const std::type_info* type;
    };
    const std::vector<ComponentSlot>& ComponentList() const { return components_; }

    // Calls the method of that name on every component that lists one (Fields::Method). False when none does.
    bool Call(std::string_view method);
    bool Call(std::string_view method, const base::Json& argument);

private:
    friend class Component;
    friend class Scene;
    friend class TreeBuilder;

    struct WorldPose {
        Mat4 matrix{1};
        Quat rotation;
        Vec3 scale = kOne;
    };

    explicit SceneObject(std::string name);

    template <class T>
    void CollectComponents(std::vector<Ref<T>>& found) const {
        for (size_t i = 0; i < components_.size(); ++i) {
            if (auto* match = KindAt<T>(i)) found.emplace_back(match);
        }
    }
    // The component at `index` as a T, or null. Its class is read from beside it in the list, so that
    // looking for a component touches only those that are one.
    template <class T>
    T* KindAt(size_t index) const {
        const ComponentSlot& slot = components_[index];
        if (!IsOfKind(*slot.type, typeid(T), *slot, &detail::Converts<T>)) return nullptr;
        return detail::CastComponent<T>(slot.get());
    }

    template <class T>
    void CollectComponentsBelow(std::vector<Ref<T>>& found, bool includeInactive) const {
        CollectComponents(found);
        for (const SceneObject* child : children_) {
            if (includeInactive || child->activeSelf_) child->CollectComponentsBelow(found, includeInactive);
        }
    }

    const WorldPose& World() const {
        if (worldStale_) ComputeWorld();
        return world_;
    }

    void ComputeWorld() const;
    // Sets a part of the local transform, and marks the world stale only when the part changes.
    template <class T>
    void ChangeTransform(T& part, const T& value);
    void MarkWorldStale();
    void TellMoved();
    void Link(SceneObject* parent);
    void Unlink();
    Component& Attach(ComponentFactory factory);
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    void DestroyNow() override;

    // Kept in the order in which a frame reads them, so that each step touches few cache lines. Objects
    // start on 64-byte boundaries, with the 24 bytes of Object in front. The second line holds the place in
    // the world (translation, rotation and scale) beside its stale mark, the activity and the move listener;
    // the third what walks of the tree read; the fourth the local transform, which a set that changes
    // nothing reads alone. The names come last, as a frame seldom reads them.
    mutable WorldPose world_;
    mutable bool worldStale_ = true;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool isTemplate_ = false;
    MoveListener* moveListener_ = nullptr;

    std::vector<SceneObject*> children_;
    std::vector<ComponentSlot> components_;
    SceneObject* parent_ = nullptr;
    int layer_ = 0;
    bool persistent_ = false;

    Vec3 localPosition_ = kZero;
    Quat localRotation_;
    Vec3 localScale_ = kOne;

    std::string name_;
    std::string tag_;
};

// A deep copy of a template or of a live object, with the same name, local transform and listed fields.
// References into the copied tree point into the copy. It has woken by the time this returns. Null gives
// null.
Ref<SceneObject> Instantiate(const SceneObject* source, SceneObject* parent = nullptr);
Ref<SceneObject> Instantiate(const SceneObject* source, Vec3 position, Quat rotation,
                             SceneObject* parent = nullptr);

}  // namespace engine
