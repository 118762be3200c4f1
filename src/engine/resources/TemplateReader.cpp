/*
 * Builds an object tree from expanded JSON in two passes. BuildTree makes the nodes, sets their
 * properties, attaches their components and queues the component values; ReadFields must follow,
 * as it alone fills in the component fields and the enabled state. Component names are looked up
 * in a registry that RegisterComponent fills. An unknown component, or one whose values are not an
 * object, is reported and skipped, and the rest of the tree is still built.
 */
#include "engine/resources/TemplateReader.h"

#include <fmt/core.h>

#include <cctype>
#include <map>

#include "engine/resources/Fields.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Layers.h"
#include "engine/scene/TreeBuilder.h"

namespace engine {
namespace {

using base::Json;

// Filled before main and never reset, so it is no first-use instance.
std::map<std::string, ComponentFactory, std::less<>>& KnownComponents() {
    // A local static exists from the first call on, so registration works whichever source file is
    // initialised first.
    static std::map<std::string, ComponentFactory, std::less<>> known;
    return known;
}

bool NamesComponent(const std::string& key) {
    // Without the cast, isupper would be undefined for a negative char.
    return !key.empty() && std::isupper(static_cast<unsigned char>(key[0]));
}

struct NodeProperties {
    void Describe(Fields& fields) {
        fields("position", position);
        fields("rotation", rotation);
        fields("scale", scale);
        fields("active", active);
        fields("tag", tag);
        fields("layer", layer);
    }

    Vec3 position = kZero;
    Quat rotation;
    Vec3 scale = kOne;
    bool active = true;
    std::string tag;
    std::string layer;
};

}  // namespace

// Gives false for a name that is already taken; the first factory stays.
bool RegisterComponent(std::string_view name, ComponentFactory factory) {
    return KnownComponents().emplace(name, factory).second;
}

SceneObject& TemplateReader::BuildNode(const Json& json, SceneObject* parent) {
    SceneObject& node = TreeBuilder::NewTemplateNode(json["name"] ? json["name"].Text() : "_", parent);
    Json properties = Json::Object();
    for (const auto& [key, value] : json.Members()) {
        if (NamesComponent(key)) {
            AddComponent(node, key, value);
        } else if (key != "name" && key != "children") {
            properties.Set(key, value);
        }
    }
    ReadNodeProperties(node, properties);
    for (const Json& child : json["children"].Items()) BuildNode(child, &node);
    return node;
}

void TemplateReader::ReadNodeProperties(SceneObject& node, const Json& json) {
    NodeProperties properties;
    FieldReader reader(node, Place(node), report_);
    FieldType<NodeProperties>::Read(properties, json, reader);
    node.SetLocalPosition(properties.position);
    node.SetLocalRotation(properties.rotation);
    node.SetLocalScale(properties.scale);
    node.SetActive(properties.active);
    node.SetTag(properties.tag);
    // Without a layer the node keeps the one it was created with.
    if (!properties.layer.empty()) node.SetLayer(Layers::Index(properties.layer));
}

void TemplateReader::AddComponent(SceneObject& node, const std::string& key, const Json& values) {
    // The part from '#' on is ignored in the lookup, so "Image" and "Image#2" can be two keys of
    // one node and still name the same component class.
    const auto known = KnownComponents().find(key.substr(0, key.find('#')));
    if (known == KnownComponents().end()) {
        report_.problems.push_back(fmt::format("{}: there is no component {}", Place(node), key));
    } else if (!values.IsObject()) {
        report_.problems.push_back(fmt::format("{}: {} takes an object of fields", Place(node), key));
    } else {
        unread_.push_back({&TreeBuilder::Attach(node, known->second), values});
    }
}

void TemplateReader::ReadFields() {
    for (const auto& [component, values] : unread_) {
        bool enabled = component->Enabled();
        Fields fields;
        component->Describe(fields);
        // `fields` refers to the local `enabled`, so the flag is read along with the component's
        // own fields and is applied only after them.
        fields("enabled", enabled);
        SceneObject& node = component->Node();
        FieldReader(node, Place(node) + ": " + component->ClassName(), report_).ReadFields(fields, values);
        component->SetEnabled(enabled);
    }
}

std::string TemplateReader::Place(const SceneObject& node) const {
    return file_ + ": " + node.Path();
}

}  // namespace engine
