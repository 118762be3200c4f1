/*
 * Builds copies of scene trees in two passes and wakes them afterwards. The first pass creates the
 * nodes and components and records each original with its twin in a CopyMap; the second carries
 * the component fields over with that map complete. Both walk the source in the same order, and
 * Instantiate calls Wake as its last step.
 */
#include "engine/scene/TreeBuilder.h"

#include "engine/resources/Fields.h"
#include "engine/scene/Scene.h"

namespace engine {

SceneObject& TreeBuilder::NewTemplateNode(std::string name, SceneObject* parent) {
    SceneObject& node = Scene::Get().NewObject(std::move(name));
    node.isTemplate_ = true;
    if (parent) node.layer_ = parent->layer_;
    node.Link(parent);
    return node;
}

SceneObject& TreeBuilder::Copy(const SceneObject& source, SceneObject* parent) {
    CopyMap copies;
    SceneObject& copy = CopyNodes(source, nullptr, copies);
    // Runs only once the whole tree exists, as a field on the first node may refer to a node that
    // is copied last.
    CopyFields(source, copy, copies);
    // Linked last, since the parent may lie inside the source.
    copy.Link(parent && !parent->IsDestroyed() ? parent : nullptr);
    return copy;
}

// Attaches components and links children in the source's order. CopyFields relies on that order.
SceneObject& TreeBuilder::CopyNodes(const SceneObject& source, SceneObject* parent, CopyMap& copies) {
    SceneObject& copy = Scene::Get().NewObject(source.name_);
    copy.tag_ = source.tag_;
    copy.layer_ = source.layer_;
    copy.activeSelf_ = source.activeSelf_;
    copy.localPosition_ = source.localPosition_;
    copy.localRotation_ = source.localRotation_;
    copy.localScale_ = source.localScale_;
    if (parent) copy.Link(parent);
    copies.Add(source, copy);

    for (const auto& component : source.components_) {
        Component& twin = copy.Attach(component->factory_);
        twin.enabled_ = component->enabled_;
        copies.Add(*component, twin);
    }
    for (const SceneObject* child : source.children_) CopyNodes(*child, &copy, copies);
    return copy;
}

void TreeBuilder::CopyFields(const SceneObject& source, SceneObject& copy, const CopyMap& copies) {
    // Twins are paired by index, so component 2 of the source fills component 2 of the copy. An
    // Attach that added more than one component would shift the pairs.
    for (size_t i = 0; i < source.components_.size(); ++i) {
        Fields from, to;
        source.components_[i]->Describe(from);
        copy.components_[i]->Describe(to);
        to.CopyFrom(from, copies);
    }
    for (size_t i = 0; i < source.children_.size(); ++i) {
        CopyFields(*source.children_[i], *copy.children_[i], copies);
    }
}

Ref<SceneObject> Instantiate(const SceneObject* source, SceneObject* parent) {
    if (!source) return nullptr;
    SceneObject& copy = TreeBuilder::Copy(*source, parent);
    TreeBuilder::Wake(copy);
    return &copy;
}

Ref<SceneObject> Instantiate(const SceneObject* source, Vec3 position, Quat rotation, SceneObject* parent) {
    if (!source) return nullptr;
    SceneObject& copy = TreeBuilder::Copy(*source, parent);
    // Placed after Copy, which gave the node the source's own position, and before Wake, so that
    // components wake with the node already in place.
    copy.SetPosition(position);
    copy.SetRotation(rotation);
    TreeBuilder::Wake(copy);
    return &copy;
}

}  // namespace engine
