/*
 * Fills a component's fields from the JSON of a template and gathers problems and asset names in a
 * report. ReadFields leads: it calls each field's read function, which comes back to a Read
 * overload here, or to ReadFields itself for a nested struct. The overloads throw on bad input,
 * and ReadFields catches that per field, so one bad value does not stop the rest. References are
 * resolved from node_, the node that the reader was made for.
 */
#include "engine/resources/FieldReader.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/TypeName.h"
#include "engine/resources/Fields.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

using base::Json;

// Methods are known only through Describe, so each component is asked to describe itself into a
// fresh list.
bool ListsMethod(const SceneObject& node, std::string_view method) {
    return std::ranges::any_of(node.ComponentList(), [method](const auto& component) {
        Fields fields;
        component->Describe(fields);
        return fields.FindMethod(method) != nullptr;
    });
}

float FloatAt(const Json& list, int index) {
    return static_cast<float>(FieldReader::Number(list[index]));
}

}  // namespace

// Null is never in the map, so a null reference stays null in the copy.
Object* CopyMap::CopyOf(Object* source) const {
    const auto found = copies_.find(source);
    return found == copies_.end() ? source : found->second;
}

// A value that is no object throws before any field is read. For a nested struct the outer
// ReadFields catches this and reports it under the struct's field name.
void FieldReader::ReadFields(const Fields& fields, const Json& values) {
    if (!values.IsObject()) Reject(values, "an object of fields");
    // An unknown name is reported, but the known fields are still read.
    for (const std::string& name : values.Keys()) {
        const auto known = std::ranges::find(fields.List(), name, &Fields::Field::name);
        if (known == fields.List().end()) ReportProblem(name, "there is no such field");
    }
    for (const Fields::Field& field : fields.List()) {
        const Json value = values[field.name];
        try {
            // A written value comes first, then for a reference a node below with the field's own
            // name. Failing both, a required field is a problem, and any other keeps its initial
            // value.
            if (value.IsPresent()) {
                field.read(field.value, value, *this);
                if (!field.assetKind.empty()) NoteAsset(field.assetKind, value);
                // An empty path reads as a null reference without throwing, so a required one has
                // to be caught here.
                if (field.required && value.Text().empty()) ReportProblem(field.name, "must be set");
            } else if (field.isReference && node_.FindBelow(field.name)) {
                // The field's name is read as though the template had written it as the path.
                field.read(field.value, field.name, *this);
            } else if (field.required) {
                ReportProblem(field.name, "is not set, and no node below has that name");
            } else if (field.assetName) {
                // A default that names an asset is checked like a written one.
                NoteAsset(field.assetKind, field.assetName(field.value));
            }
        } catch (const std::exception& error) {
            // An optional reference need not mean the node that happens to share its name.
            if (value.IsPresent() || field.required) ReportProblem(field.name, error.what());
        }
    }
}

// Numbers are refused, so 0 and 1 do not pass for false and true.
void FieldReader::Read(bool& value, const Json& json) {
    if (!json.IsBool()) Reject(json, "true or false");
    value = json.AsBool();
}

void FieldReader::Read(std::string& value, const Json& json) {
    // A number is accepted as well, so a label may be written as 5 without quotes.
    if (!json.IsString() && !json.IsNumber()) Reject(json, "a text");
    value = json.AsString();
}

void FieldReader::Read(Vec2& value, const Json& json) {
    // One number serves for both axes: 3 gives (3, 3). List is called only for its check of the
    // length.
    if (!json.IsNumber()) List(json, 2);
    value = json.IsNumber() ? Vec2(json.AsFloat()) : Vec2(FloatAt(json, 0), FloatAt(json, 1));
}

// Two numbers leave z as it was: 0 for a position, 1 for a scale.
void FieldReader::Read(Vec3& value, const Json& json) {
    if (json.IsNumber()) {
        value = Vec3(json.AsFloat());
        return;
    }
    if (!json.IsArray() || json.Size() < 2 || json.Size() > 3) Reject(json, "two or three numbers");
    // Only the axes given are written: [5, 7] read over (1, 1, 1) leaves (5, 7, 1).
    for (int axis = 0; axis < json.Size(); ++axis) value[axis] = FloatAt(json, axis);
}

void FieldReader::Read(Vec4& value, const Json& json) {
    List(json, 4);
    value = {FloatAt(json, 0), FloatAt(json, 1), FloatAt(json, 2), FloatAt(json, 3)};
}

void FieldReader::Read(Color& value, const Json& json) {
    const std::optional<Color> color = Color::FromHex(json.Text());
    if (!color) Reject(json, "a colour such as \"#c8a050\"");
    value = *color;
}

void FieldReader::Read(Rect& value, const Json& json) {
    Vec4 numbers{};
    Read(numbers, json);
    value = {numbers.x, numbers.y, numbers.z, numbers.w};
}

void FieldReader::Read(Quat& value, const Json& json) {
    // A lone number is a turn about z in degrees, so 30 means (0, 0, 30); a list gives the angles
    // about x, y and z.
    Vec3 degrees{0, 0, json.AsFloat()};
    if (!json.IsNumber()) Read(degrees, json);
    value = Quat::Euler(degrees);
}

void FieldReader::Read(Json& value, const Json& json) {
    value = json;
}

// Takes "path:method" or a bare method name. From the named node, or from node_ without a path, it
// climbs through the parents to the first node with a component that lists the method. A button
// can so name a method of the panel around it.
void FieldReader::Read(Handler& value, const Json& json) {
    if (!json.IsString()) Reject(json, "the name of a method");
    const std::string& text = json.Text();
    // Cleared first, so an empty text switches off a default handler.
    value = {};
    if (text.empty()) return;

    // The last colon divides, so a path may itself contain colons.
    const size_t colon = text.rfind(':');
    // Without a colon, npos + 1 wraps round to 0 and the whole text is the method.
    value.method = text.substr(colon + 1);
    Ref<SceneObject> target =
        colon == std::string::npos ? &node_ : &FindNode(std::string_view(text).substr(0, colon));
    while (target && !ListsMethod(*target, value.method)) target = target->Parent();
    if (!target) throw std::runtime_error("no component lists the method " + value.method);
    value.target = target;
}

SceneObject* FieldReader::FindNode(const Json& json) {
    if (!json.IsString()) Reject(json, "the path of a node");
    return json.Text().empty() ? nullptr : &FindNode(std::string_view(json.Text()));
}

// A path after "@" names a template, one that starts with "." is followed from node_, and any
// other is searched for nearby. A template is noted as an asset only once it has been found.
SceneObject& FieldReader::FindNode(std::string_view path) {
    SceneObject* found = path.starts_with('@')   ? Resources::LoadTemplate(path.substr(1)).Get()
                         : path.starts_with('.') ? node_.Find(path).Get()
                                                 : FindNearby(path);
    if (!found) throw std::runtime_error(fmt::format("\"{}\" names nothing", path));
    if (path.starts_with('@')) NoteAsset("template", path.substr(1));
    return *found;
}

// Searches outward, so the nearest match wins. At each level the nodes below come before the scope
// itself, and a sibling is found once the search reaches the parent.
SceneObject* FieldReader::FindNearby(std::string_view pathEnd) const {
    for (SceneObject* scope = &node_; scope; scope = scope->Parent()) {
        if (SceneObject* below = scope->FindBelow(pathEnd)) return below;
        if (scope->PathEndsWith(pathEnd)) return scope;
    }
    return nullptr;
}

// Walks lists and objects down to their texts, and records each one that is not empty with the
// place that uses it. A list of three names so makes three entries.
void FieldReader::NoteAsset(std::string_view kind, const Json& nameOrNames) {
    for (const Json& item : nameOrNames.Items()) NoteAsset(kind, item);
    for (const auto& [key, item] : nameOrNames.Members()) NoteAsset(kind, item);
    if (!nameOrNames.Text().empty())
        report_.assets.push_back({std::string(kind), nameOrNames.Text(), place_});
}

double FieldReader::Number(const Json& json) {
    if (!json.IsNumber()) Reject(json, "a number");
    return json.AsDouble();
}

// A wrong length is rejected with the length expected, as in "[1] is not a list of 2".
std::vector<Json> FieldReader::List(const Json& json, size_t size) {
    if (!json.IsArray()) Reject(json, "a list");
    if (size != 0 && static_cast<size_t>(json.Size()) != size)
        Reject(json, fmt::format("a list of {}", size));
    return json.Items();
}

void FieldReader::Reject(const Json& json, std::string_view expected) {
    throw std::runtime_error(fmt::format("{} is not {}", json.ToString(), expected));
}

void FieldReader::RejectNode(const SceneObject& node, const std::type_info& lacking) {
    throw std::runtime_error(fmt::format("{} has no {}", node.Path(), ShortTypeName(lacking)));
}

// A nested struct uses the same reader, so its problems carry the component's place and the inner
// field's name.
void FieldReader::ReportProblem(std::string_view field, std::string_view problem) {
    report_.problems.push_back(fmt::format("{}: {}: {}", place_, field, problem));
}

}  // namespace engine
