#pragma once

#include <string>
#include <vector>

#include "base/Json.h"
#include "engine/scene/Ref.h"

namespace engine {

struct TemplateReport;

// Turns expanded template JSON into a tree of objects outside the scene. Fields are read in a second step,
// when every node and component that they can refer to exists.
class TemplateReader {
public:
    TemplateReader(std::string file, TemplateReport& report) : file_(std::move(file)), report_(report) {}

    SceneObject& BuildTree(const base::Json& root) { return BuildNode(root, nullptr); }
    void ReadFields();

private:
    struct Unread {
        Ref<Component> component;
        base::Json values;
    };

    SceneObject& BuildNode(const base::Json& json, SceneObject* parent);
    void ReadNodeProperties(SceneObject& node, const base::Json& properties);
    void AddComponent(SceneObject& node, const std::string& key, const base::Json& values);
    std::string Place(const SceneObject& node) const;

    std::string file_;
    TemplateReport& report_;
    std::vector<Unread> unread_;
};

}  // namespace engine
