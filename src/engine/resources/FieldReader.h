#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/Math.h"

namespace base {
class Json;
}

namespace engine {

class Fields;
class Object;
class SceneObject;
struct Handler;
struct TemplateReport;

// Pairs each object of a tree that is being copied with its copy.
class CopyMap {
public:
    void Add(const Object& source, Object& copy) { copies_[&source] = &copy; }
    // An object outside the tree stands for itself.
    Object* CopyOf(Object* source) const;

private:
    std::unordered_map<const Object*, Object*> copies_;
};

// Reads the field values of one component of a template. Reading a bad value throws, and ReadFields turns
// that into a problem that names the place.
class FieldReader {
public:
    FieldReader(SceneObject& node, std::string place, TemplateReport& report)
        : node_(node), place_(std::move(place)), report_(report) {}

    void ReadFields(const Fields& fields, const base::Json& values);

    void Read(bool& value, const base::Json& json);
    void Read(std::string& value, const base::Json& json);
    void Read(Vec2& value, const base::Json& json);
    void Read(Vec3& value, const base::Json& json);
    void Read(Vec4& value, const base::Json& json);
    void Read(Color& value, const base::Json& json);
    void Read(Rect& value, const base::Json& json);
    void Read(Quat& value, const base::Json& json);
    void Read(base::Json& value, const base::Json& json);
    void Read(Handler& value, const base::Json& json);

    // The node that a reference names; null for an empty one.
    SceneObject* FindNode(const base::Json& json);
    void NoteAsset(std::string_view kind, const base::Json& nameOrNames);

    static double Number(const base::Json& json);
    // A size of 0 takes a list of any length.
    static std::vector<base::Json> List(const base::Json& json, size_t size = 0);
    [[noreturn]] static void Reject(const base::Json& json, std::string_view expected);
    [[noreturn]] static void RejectNode(const SceneObject& node, const std::type_info& lacking);

private:
    SceneObject& FindNode(std::string_view path);
    SceneObject* FindNearby(std::string_view pathEnd) const;
    void ReportProblem(std::string_view field, std::string_view problem);

    SceneObject& node_;
    std::string place_;
    TemplateReport& report_;
};

}  // namespace engine
