/*
 * Lays definitions over a target node one after another until only plain nodes are left. For each
 * node the include comes first, then the styles, its own fields, its children and last its `set`
 * changes, so a later step can override an earlier one. Arguments travel down through includes and
 * styles until a definition declares them. The code counts on a copied Json object still referring
 * to the same data, so writing to a child changes the tree that holds it. Problems are collected
 * and the work goes on; only nesting past the limit gives up the whole result.
 */
#include "engine/resources/TemplateExpander.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "base/Text.h"

namespace engine {
namespace {

using base::Json;

// Deep enough for any real screen, and the end of a file that includes itself.
constexpr int kMaxDepth = 64;
// Limits a number only: a `repeat` of 5000 gives 1000 copies, but a list gives one for each item.
constexpr int kMaxRepeats = 1000;
constexpr std::array kDirectives = {"include", "style", "with", "params", "set", "children", "note"};

// Objects merge member by member, and anything else, lists included, replaces what was there:
// {"y": 3} over {"x": 1, "y": 2} gives {"x": 1, "y": 3}. An absent value removes the key.
void Merge(Json& target, std::string_view key, const Json& value) {
    if (value.IsAbsent()) {
        target.Remove(key);
    } else if (value.IsObject()) {
        Json merged = target.EnsureObject(key);
        for (const auto& [name, member] : value.Members()) Merge(merged, name, member);
    } else {
        target.Set(key, value);
    }
}

// Parameters that are not among `values` stay as written, for an inner repeat to fill.
Json Substitute(const Json& json, const Json& values) {
    if (json.IsObject()) {
        Json filled = Json::Object();
        for (const auto& [key, member] : json.Members()) filled.Set(key, Substitute(member, values));
        return filled;
    }
    if (json.IsArray()) {
        Json filled = Json::Array();
        for (const Json& item : json.Items()) filled.Add(Substitute(item, values));
        return filled;
    }
    if (!json.IsString() || !base::Contains(json.Text(), "$")) return json;
    std::string text = json.Text();
    for (const auto& [name, value] : values.Members()) {
        // A string that is nothing but "$name" becomes the value itself and keeps its type, so a
        // list stays a list. "${name}" within longer text is replaced by the value's text.
        if (json.Text() == "$" + name) return value;
        text = base::Replace(text, "${" + name + "}", value.Text());
    }
    return text;
}

// From position [10, 0, 0] with step [5, 0, 0] the third copy, with `times` 2, lands at [20, 0,
// 0].
Json Shifted(const Json& position, const Json& step, int times) {
    Json shifted = Json::Array();
    for (int axis = 0; axis < 3; ++axis)
        shifted.Add(position[axis].AsDouble() + step[axis].AsDouble() * times);
    return shifted;
}

// The node itself, or its copies when it has `repeat`.
std::vector<Json> Repetitions(const Json& node) {
    const Json repeat = node["repeat"];
    if (repeat.IsAbsent()) return {node};

    std::vector<Json> copies;
    // Zero, a negative number or an empty list gives no copies, so the node disappears.
    const int count = repeat.IsArray() ? repeat.Size() : std::min(repeat.AsInt(), kMaxRepeats);
    for (int index = 0; index < count; ++index) {
        Json values = Json::Object({{"index", index}, {"number", index + 1}});
        for (const auto& [name, value] : repeat[index].Members()) values.Set(name, value);
        // This fills the nested nodes too, so "$index" inside an inner repeat already gets the
        // outer number here.
        Json copy = Substitute(node, values);
        if (copy.Has("step")) copy.Set("position", Shifted(copy["position"], copy["step"], index));
        copy.Remove("repeat");
        copy.Remove("step");
        copies.push_back(copy);
    }
    return copies;
}

struct Descendant {
    Json node;
    Json siblings;
    int index = 0;
    std::string path;
};

// The nearest one, like SceneObject::FindBelow.
std::optional<Descendant> FindBelow(const Json& root, const std::string& pathEnd) {
    std::vector<Descendant> queue = {{root}};
    for (size_t next = 0; next < queue.size(); ++next) {
        // A copy, because push_back may move the queue's elements.
        const Descendant above = queue[next];
        // The leading slash makes whole names match: "Button" finds "/Panel/Button" but not
        // "/Panel/BigButton". The root has an empty path and is never found.
        if (above.path.ends_with("/" + pathEnd)) return above;
        const Json children = above.node["children"];
        for (int i = 0; i < children.Size(); ++i) {
            queue.push_back({children[i], children, i, above.path + "/" + children[i]["name"].Text()});
        }
    }
    return std::nullopt;
}

}  // namespace

Json TemplateExpander::Expand(const Json& definition, const std::string& rootName) {
    Json root = Json::Object();
    Arguments none = Json::Object();
    path_ = {rootName};
    try {
        ApplyDefinition(root, definition, none);
    } catch (const std::length_error& error) {
        problems_.push_back(fmt::format("{}: {}", file_, error.what()));
        return {};
    }
    // Set last, so the given name wins over a `name` in the definition.
    return root.Set("name", rootName);
}

// Takes the arguments that the definition declares, and leaves the others for what it builds on.
void TemplateExpander::ApplyDefinition(Json& target, const Json& definition, Arguments& arguments) {
    // With `params` {"w": 100} and arguments {"w": 250, "h": 20}, "$w" becomes 250 and only `h`
    // travels on. What this definition builds on gets `w` only if its own `with` passes it.
    Json values = Json::Object();
    for (const auto& [name, fallback] : definition["params"].Members()) {
        values.Set(name, arguments.Has(name) ? arguments[name] : fallback);
        arguments.Remove(name);
    }
    Apply(target, values.Size() > 0 ? Substitute(definition, values) : definition, arguments);
}

// Children and `set` changes start with no arguments; they get values only by substitution or from
// their own `with`.
void TemplateExpander::ApplyWhole(Json& target, const Json& node) {
    Arguments none = Json::Object();
    Apply(target, node, none);
}

void TemplateExpander::Apply(Json& target, const Json& node, Arguments& arguments) {
    if (!node.IsObject()) return Report(node.ToString() + " is not a node");
    if (++depth_ > kMaxDepth) throw std::length_error("it nests too deeply; does it include itself?");

    ApplyBases(target, node, arguments);
    for (const auto& [key, value] : node.Members()) {
        if (std::ranges::find(kDirectives, key) == kDirectives.end()) Merge(target, key, value);
    }
    if (node["children"]) ApplyChildren(target, node["children"]);
    for (const auto& [pathEnd, change] : node["set"].Members()) ApplySet(target, pathEnd, change);
    --depth_;
}

void TemplateExpander::ApplyBases(Json& target, const Json& node, Arguments& arguments) {
    const Json with = node["with"];
    for (const auto& [name, value] : with.Members()) {
        // What came from outside wins: `with` only fills in arguments that are not given yet.
        if (!arguments.Has(name)) arguments.Set(name, value);
    }

    if (const Json include = node["include"]) {
        const Json definition = library_.include(include.Text());
        definition ? ApplyDefinition(target, definition, arguments)
                   : Report("cannot include " + include.Text());
    }
    const Json styles = node["style"].IsString() ? Json::Array({node["style"]}) : node["style"];
    for (const Json& style : styles.Items()) {
        const Json definition = library_.style(style.Text());
        definition ? ApplyDefinition(target, definition, arguments)
                   : Report("there is no style " + style.Text());
    }

    // Names still here were taken by neither the include nor a style. Removing them keeps them
    // from definitions that the caller applies next.
    for (const std::string& name : with.Keys()) {
        if (arguments.Remove(name)) Report("nothing takes the parameter " + name);
    }
}

void TemplateExpander::ApplyChildren(Json& target, const Json& children) {
    if (!children.IsArray()) return Report("children must be a list");
    Json merged = target.EnsureArray("children");
    // Only inherited children merge by name; one list may name two nodes alike.
    const std::vector<Json> inherited = merged.Items();
    for (const Json& written : children.Items()) {
        for (const Json& node : Repetitions(written)) {
            const std::string name = node["name"].AsString();
            const auto same = std::ranges::find_if(
                inherited, [&](const Json& child) { return !name.empty() && child["name"].Text() == name; });
            // A child with an inherited name changes that one in place. Any other is appended
            // first and then filled through `child`, which refers to the node in the list.
            Json child = same == inherited.end() ? Json::Object() : *same;
            if (same == inherited.end()) merged.Add(child);
            path_.push_back(name);
            ApplyWhole(child, node);
            path_.pop_back();
        }
    }
}

void TemplateExpander::ApplySet(Json& target, const std::string& pathEnd, const Json& change) {
    std::optional<Descendant> found = FindBelow(target, pathEnd);
    if (!found) return Report("set: there is no node " + pathEnd);
    if (change.IsAbsent()) {
        found->siblings.RemoveAt(found->index);
    } else {
        ApplyWhole(found->node, change);
    }
}

void TemplateExpander::Report(const std::string& problem) {
    problems_.push_back(fmt::format("{}: {}: {}", file_, base::Join(path_, "/"), problem));
}

}  // namespace engine
