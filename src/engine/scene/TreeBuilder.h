#pragma once

#include <string>

#include "engine/scene/SceneObject.h"

namespace engine {

class CopyMap;

// Puts trees together asleep, so that no component wakes before its fields and neighbours are in place.
class TreeBuilder {
public:
    static SceneObject& NewTemplateNode(std::string name, SceneObject* parent);
    static Component& Attach(SceneObject& node, ComponentFactory factory) { return node.Attach(factory); }

    static SceneObject& Copy(const SceneObject& source, SceneObject* parent);
    static void Wake(SceneObject& tree) { tree.RefreshActivity(); }

private:
    static SceneObject& CopyNodes(const SceneObject& source, SceneObject* parent, CopyMap& copies);
    static void CopyFields(const SceneObject& source, SceneObject& copy, const CopyMap& copies);
};

}  // namespace engine
