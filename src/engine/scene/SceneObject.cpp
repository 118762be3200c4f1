#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <unordered_map>
#include <utility>

#include "base/Text.h"
#include "engine/Log.h"
#include "engine/resources/Fields.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// A zero divisor has squashed the value away, so there is nothing to recover.
Vec3 Unscale(Vec3 value, Vec3 scale) {
    for (int axis = 0; axis < 3; ++axis) value[axis] = scale[axis] == 0 ? 0 : value[axis] / scale[axis];
    return value;
}

// A rotation as it looks below a parent that mirrors some axes. It is its own inverse.
Quat Mirrored(Quat rotation, Vec3 scale) {
    const auto sign = [](float value) { return value < 0 ? -1.0f : 1.0f; };
    const float x = sign(scale.x), y = sign(scale.y), z = sign(scale.z);
    return {rotation.x * y * z, rotation.y * x * z, rotation.z * x * y, rotation.w};
}

struct ClassPairHash {
    size_t operator()(const std::pair<const std::type_info*, const std::type_info*>& pair) const {
        const std::hash<const void*> hash;
        return hash(pair.first) * 31 + hash(pair.second);
    }
};

// An object is listed once among its siblings. The likeliest to leave are the oldest, such as a pooled
// number under a bar, and the newest, such as an effect among the scene's roots, so the search goes in from
// both ends: a crowded list is not read through for either.
void EraseSibling(std::vector<SceneObject*>& siblings, const SceneObject* object) {
    for (size_t front = 0, back = siblings.size(); front < back; ++front) {
        if (siblings[front] == object) {
            siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(front));
            return;
        }
        if (siblings[--back] == object) {
            siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(back));
            return;
        }
    }
}

}  // namespace

bool IsOfKind(const std::type_info& type, const std::type_info& kind, const Component& component,
              bool (*converts)(const Component&)) {
    if (&type == &kind) return true;
    // One table a thread, so that loads on workers need no lock. A class whose type record two libraries
    // repeat is simply kept twice.
    thread_local std::unordered_map<std::pair<const std::type_info*, const std::type_info*>, bool,
                                    ClassPairHash>
        known;
    const auto [entry, added] = known.try_emplace({&type, &kind}, false);
    if (added) entry->second = converts(component);
    return entry->second;
}

Ref<SceneObject> SceneObject::Create(std::string name, SceneObject* parent) {
    SceneObject& object = Scene::Get().NewObject(std::move(name));
    if (parent && parent->IsDestroyed()) parent = nullptr;
    if (parent) object.layer_ = parent->layer_;
    object.Link(parent);
    object.RefreshActivity();
    return &object;
}

SceneObject::SceneObject(std::string name) : name_(std::move(name)) {}

// The components go first, while the rest of the object is still whole for their destructors.
SceneObject::~SceneObject() {
    components_.clear();
}

std::string SceneObject::Path() const {
    return parent_ ? parent_->Path() + "/" + name_ : name_;
}

void SceneObject::SetLayerOfTree(int layer) {
    layer_ = layer;
    for (SceneObject* child : children_) child->SetLayerOfTree(layer);
}

void SceneObject::MakePersistent() {
    Root().persistent_ = true;
}

void SceneObject::SetActive(bool active) {
    activeSelf_ = active;
    RefreshActivity();
}

void SceneObject::RefreshActivity() {
    std::vector<Component*> affected;
    SpreadActivity(affected);
    // A callback may switch objects again, so each step goes by the state of its moment.
    for (Component* component : affected) component->WakeIfDue();
    for (Component* component : affected) {
        if (!component->node_->activeInHierarchy_) component->OnNodeDeactivated();
        component->RefreshRunning();
    }
}

void SceneObject::SpreadActivity(std::vector<Component*>& affected) {
    const bool active =
        activeSelf_ && !isTemplate_ && !IsDestroyed() && (!parent_ || parent_->activeInHierarchy_);
    if (active == activeInHierarchy_) return;
    activeInHierarchy_ = active;
    ++Scene::Get().hierarchyVersion_;
    for (const auto& component : components_) affected.push_back(component.get());
    for (SceneObject* child : children_) child->SpreadActivity(affected);
}

SceneObject& SceneObject::Root() {
    return parent_ ? parent_->Root() : *this;
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
    if (parent && parent->IsDestroyed()) parent = nullptr;
    if (parent == parent_ || dying_) return;
    if (isTemplate_ || (parent && (parent->isTemplate_ || parent->IsWithin(this)))) {
        Log::Error(Path() + " cannot be moved under " + (parent ? parent->Path() : "the scene"));
        return;
    }
    const WorldPose pose = World();
    Unlink();
    Link(parent);
    if (keep == Keep::World) {
        SetLocalScale(parent ? Unscale(pose.scale, parent->WorldScale()) : pose.scale);
        SetRotation(pose.rotation);
        SetPosition(pose.matrix[3]);
    }
    RefreshActivity();
}

void SceneObject::Link(SceneObject* parent) {
    Scene& scene = Scene::Get();
    parent_ = parent;
    if (parent) {
        isTemplate_ = parent->isTemplate_;
        parent->children_.push_back(this);
    } else if (!isTemplate_) {
        scene.roots_.push_back(this);
    }
    ++scene.hierarchyVersion_;
    MarkWorldStale();
}

void SceneObject::Unlink() {
    EraseSibling(parent_ ? parent_->children_ : Scene::Get().roots_, this);
    parent_ = nullptr;
}

bool SceneObject::IsWithin(const SceneObject* ancestorOrSelf) const {
    return this == ancestorOrSelf || (parent_ && parent_->IsWithin(ancestorOrSelf));
}

Ref<SceneObject> SceneObject::Child(int index) const {
    return index >= 0 && index < ChildCount() ? children_[index] : nullptr;
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = parent_ ? parent_->children_ : Scene::Get().roots_;
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = parent_ ? parent_->children_ : Scene::Get().roots_;
    if (std::erase(siblings, this) == 0) return;
    siblings.insert(siblings.begin() + std::clamp<int>(index, 0, siblings.size()), this);
    ++Scene::Get().hierarchyVersion_;
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const {
    auto* node = const_cast<SceneObject*>(this);
    for (const std::string& name : base::SplitNonEmpty(path, '/')) {
        if (name == "..") {
            node = node->parent_;
        } else if (name != ".") {
            const auto child = std::ranges::find(node->children_, name, &SceneObject::name_);
            node = child == node->children_.end() ? nullptr : *child;
        }
        if (!node) break;
    }
    return node;
}

Ref<SceneObject> SceneObject::FindBelow(std::string_view pathEnd) const {
    std::vector<SceneObject*> queue = children_;
    for (size_t next = 0; next < queue.size(); ++next) {
        SceneObject* node = queue[next];
        if (node->PathEndsWith(pathEnd)) return node;
        queue.insert(queue.end(), node->children_.begin(), node->children_.end());
    }
    return nullptr;
}

bool SceneObject::PathEndsWith(std::string_view pathEnd) const {
    if (!pathEnd.ends_with(name_)) return false;
    pathEnd.remove_suffix(name_.size());
    if (pathEnd.empty()) return true;
    return pathEnd.ends_with('/') && parent_ && parent_->PathEndsWith(pathEnd.substr(0, pathEnd.size() - 1));
}

void SceneObject::SetLocalPosition(Vec3 position) {
    ChangeTransform(localPosition_, position);
}

void SceneObject::SetLocalRotation(Quat rotation) {
    ChangeTransform(localRotation_, rotation.Normalized());
}

void SceneObject::SetLocalScale(Vec3 scale) {
    ChangeTransform(localScale_, scale);
}

void SceneObject::ResetLocalTransform() {
    ChangeTransform(localPosition_, kZero);
    ChangeTransform(localRotation_, Quat{});
    ChangeTransform(localScale_, kOne);
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
    if (parent_)
        rotation = Mirrored(parent_->Rotation().Inverse() * rotation.Normalized(), parent_->WorldScale());
    SetLocalRotation(rotation);
}

void SceneObject::LookAt(Vec3 point, Vec3 up) {
    if (!Near(point, Position())) SetRotation(Quat::LookRotation(point - Position(), up));
}

void SceneObject::RotateAround(Vec3 point, Vec3 axis, float degrees) {
    const Quat turn = Quat::AngleAxis(degrees, axis);
    SetPosition(point + turn * (Position() - point));
    SetRotation(turn * Rotation());
}

Vec3 SceneObject::InverseTransformPoint(Vec3 world) const {
    const Vec3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    return Unscale(localRotation_.Inverse() * (inParent - localPosition_), localScale_);
}

void SceneObject::ComputeWorld() const {
    world_ = {ComposeMatrix(localPosition_, localRotation_, localScale_), localRotation_, localScale_};
    if (parent_) {
        const WorldPose& above = parent_->World();
        world_ = {above.matrix * world_.matrix, above.rotation * Mirrored(localRotation_, above.scale),
                  above.scale * localScale_};
    }
    worldStale_ = false;
}

void SceneObject::TellMoved() {
    for (MoveListener* listener = moveListener_; listener;) {
        MoveListener* const next = listener->next_;  // A listener may leave as it hears.
        listener->OnMoved(*this);
        listener = next;
    }
}

void SceneObject::AddMoveListener(MoveListener& listener) {
    listener.next_ = std::exchange(moveListener_, &listener);
    World();  // A stale place would not tell of the next change.
}

void SceneObject::RemoveMoveListener(MoveListener& listener) {
    for (MoveListener** link = &moveListener_; *link; link = &(*link)->next_) {
        if (*link != &listener) continue;
        *link = std::exchange(listener.next_, nullptr);
        return;
    }
}

// Most objects are set to where they already are, frame after frame, and the walk through the tree below
// them would cost more than the rest. The same bits give the same world, zero's sign and NaN included.
template <class T>
void SceneObject::ChangeTransform(T& part, const T& value) {
    if (std::memcmp(&part, &value, sizeof(T)) == 0) return;
    part = value;
    MarkWorldStale();
}

// Everything below a stale object is stale already.
void SceneObject::MarkWorldStale() {
    if (std::exchange(worldStale_, true)) return;
    TellMoved();
    for (SceneObject* child : children_) child->MarkWorldStale();
}

Component* SceneObject::AddComponent(ComponentFactory factory) {
    if (IsDestroyed()) ThrowNullRef(typeid(SceneObject));
    Component& component = Attach(factory);
    component.WakeIfDue();
    component.RefreshRunning();
    return &component;
}

Component& SceneObject::Attach(ComponentFactory factory) {
    std::unique_ptr<Component> made = factory();
    Component& component = *made;
    components_.push_back({{std::move(made)}, &typeid(component)});
    component.node_ = this;
    component.factory_ = factory;
    ++Scene::Get().hierarchyVersion_;
    return component;
}

bool SceneObject::Call(std::string_view method) {
    return Call(method, {});
}

bool SceneObject::Call(std::string_view method, const base::Json& argument) {
    bool received = false;
    for (const Ref<Component>& component : GetComponents<Component>()) {
        if (!component) continue;
        Fields fields;
        component->Describe(fields);
        if (const Fields::NamedMethod* named = fields.FindMethod(method)) {
            received = true;
            Guard([&] { named->call(argument); });
        }
    }
    return received;
}

// The object's own components go first, so they may still rescue children by moving them elsewhere.
void SceneObject::DestroyNow() {
    for (size_t i = 0; i < components_.size();) {
        Component& component = *components_[i];
        if (component.dying_) {
            ++i;
        } else {
            component.RunLastCallbacks();
            i = 0;  // The callbacks may have changed the list.
        }
    }
    while (!children_.empty()) {
        SceneObject* child = children_.front();
        child->dying_ ? child->Unlink() : DestroyImmediate(child);
    }
    while (!components_.empty()) {
        Component* component = components_.back().get();
        component->dying_ ? component->Bury() : DestroyImmediate(component);
    }
    activeInHierarchy_ = false;
    Unlink();
    Expire();
    // Its place is gone, which its listeners hear last; they may go before its memory does.
    TellMoved();
    moveListener_ = nullptr;
    Scene::Get().Bury(*this);
}

}  // namespace engine
