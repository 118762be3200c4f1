#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/EnumNames.h"
#include "base/Json.h"
#include "engine/resources/FieldReader.h"
#include "engine/resources/Handler.h"
#include "engine/scene/Component.h"

// Makes a component available to templates under its class name. Goes in its .cpp, inside its namespace.
#define ENGINE_COMPONENT(Class)                          \
    [[maybe_unused]] static const bool k##Class##Known = \
        ::engine::RegisterComponent(#Class, &::engine::MakeComponent<Class>)

namespace engine {

bool RegisterComponent(std::string_view name, ComponentFactory factory);

// The one list of what a template can set on a component, and of what a copy of it carries:
//
//     void HomePanel::Describe(engine::Fields& fields) {
//         BasePanel::Describe(fields);
//         fields("dayTexture", dayTexture);      // a Ref must be set, or have a node of its name below
//         fields.Optional("redDot", redDot);
//         fields("fadeTime", fadeTime);          // any other field keeps its initial value when unset
//         fields.Asset("icon", icon, "sprite");  // a name for the content checker to look up
//         fields.Method("OnShareButton", this, &HomePanel::OnShareButton);
//     }
//
// A field is a number, bool, string, named enum, Vec2/3/4, Color, Rect, Quat, Json, Ref or Handler; a vector,
// array, optional or map by string of fields; a struct with a Describe of its own; or a copyable type with
// `static T FromJson(const base::Json&)`, which throws on bad input.
class Fields {
public:
    struct Field {
        std::string_view name;
        void* value;
        void (*read)(void* value, const base::Json& json, FieldReader& reader);
        void (*copy)(void* value, const void* source, const CopyMap& copies);
        bool isReference = false;
        bool required = false;
        std::string_view assetKind;
        // The name that an asset field holds, for one that is not written in the template.
        std::string (*assetName)(const void* value) = nullptr;
    };

    struct NamedMethod {
        std::string_view name;
        std::function<void(const base::Json&)> call;
    };

    template <class T>
    void operator()(std::string_view name, T& value) {
        Field& field = Add(name, value);
        field.required = field.isReference;
    }

    template <class T>
    void Optional(std::string_view name, T& value) {
        Add(name, value);
    }

    // The field holds one name or a list of them.
    template <class T>
    void Asset(std::string_view name, T& value, std::string_view kind) {
        Field& field = Add(name, value);
        field.assetKind = kind;
        if constexpr (std::is_same_v<T, std::string>)
            field.assetName = [](const void* held) { return *static_cast<const std::string*>(held); };
    }

    // The method takes nothing, or one text, float, int or Json.
    template <class Owner, class Class, class Result, class... Argument>
    void Method(std::string_view name, Owner* owner, Result (Class::*method)(Argument...)) {
        methods_.push_back({name, [owner, method]([[maybe_unused]] const base::Json& argument) {
                                (owner->*method)(MethodArgument<std::remove_cvref_t<Argument>>(argument)...);
                            }});
    }

    const std::vector<Field>& List() const { return fields_; }
    const NamedMethod* FindMethod(std::string_view name) const;
    // Both lists must come from objects of one class.
    void CopyFrom(const Fields& source, const CopyMap& copies) const;

private:
    template <class T>
    Field& Add(std::string_view name, T& value);

    template <class T>
    static T MethodArgument(const base::Json& json) {
        if constexpr (std::is_same_v<T, base::Json>) {
            return json;
        } else if constexpr (std::is_floating_point_v<T>) {
            return json.AsFloat();
        } else if constexpr (std::is_integral_v<T>) {
            return json.AsInt();
        } else {
            // The text is handed on as a string, so a method must not take a string_view.
            static_assert(std::is_same_v<T, std::string>);
            return T(json.AsString());
        }
    }

    std::vector<Field> fields_;
    std::vector<NamedMethod> methods_;
};

// How a type is read from a template and copied. Specialise it for a type that the cases below miss.
template <class T>
struct FieldType {
    static constexpr bool kHasFields = requires(T value, Fields fields) { value.Describe(fields); };

    static void Read(T& value, const base::Json& json, FieldReader& reader) {
        if constexpr (kHasFields) {
            Fields fields;
            value.Describe(fields);
            reader.ReadFields(fields, json);
        } else if constexpr (requires { T::FromJson(json); }) {
            value = T::FromJson(json);
        } else if constexpr (std::is_enum_v<T>) {
            const std::optional<T> named = base::ParseEnum<T>(json.AsString());
            if (!named) FieldReader::Reject(json, "one of the enumeration's names");
            value = *named;
        } else if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
            value = static_cast<T>(FieldReader::Number(json));
        } else {
            reader.Read(value, json);
        }
    }

    static void Copy(T& value, const T& source, const CopyMap& copies) {
        if constexpr (kHasFields) {
            Fields to, from;
            value.Describe(to);
            const_cast<T&>(source).Describe(from);
            to.CopyFrom(from, copies);
        } else if constexpr (std::is_same_v<T, Handler>) {
            value = {static_cast<SceneObject*>(copies.CopyOf(source.target)), source.method};
        } else {
            value = source;
        }
    }
};

template <class T>
struct FieldType<Ref<T>> {
    static constexpr bool kIsReference = true;

    static void Read(Ref<T>& value, const base::Json& json, FieldReader& reader) {
        SceneObject* node = reader.FindNode(json);
        if constexpr (std::is_same_v<T, SceneObject>) {
            value = node;
        } else {
            value = node ? node->GetComponent<T>() : nullptr;
            if (node && !value) FieldReader::RejectNode(*node, typeid(T));
        }
    }

    static void Copy(Ref<T>& value, const Ref<T>& source, const CopyMap& copies) {
        value = static_cast<T*>(copies.CopyOf(source.Get()));
    }
};

template <class T>
struct FieldType<std::vector<T>> {
    static void Read(std::vector<T>& values, const base::Json& json, FieldReader& reader) {
        values.clear();
        for (const base::Json& item : FieldReader::List(json)) {
            FieldType<T>::Read(values.emplace_back(), item, reader);
        }
    }

    static void Copy(std::vector<T>& values, const std::vector<T>& source, const CopyMap& copies) {
        values.clear();
        for (const T& item : source) FieldType<T>::Copy(values.emplace_back(), item, copies);
    }
};

template <class T, size_t Size>
struct FieldType<std::array<T, Size>> {
    static void Read(std::array<T, Size>& values, const base::Json& json, FieldReader& reader) {
        const std::vector<base::Json> items = FieldReader::List(json, Size);
        for (size_t i = 0; i < Size; ++i) FieldType<T>::Read(values[i], items[i], reader);
    }

    static void Copy(std::array<T, Size>& values, const std::array<T, Size>& source, const CopyMap& copies) {
        for (size_t i = 0; i < Size; ++i) FieldType<T>::Copy(values[i], source[i], copies);
    }
};

template <class T>
struct FieldType<std::optional<T>> {
    static void Read(std::optional<T>& value, const base::Json& json, FieldReader& reader) {
        FieldType<T>::Read(value.emplace(), json, reader);
    }

    static void Copy(std::optional<T>& value, const std::optional<T>& source, const CopyMap& copies) {
        value.reset();
        if (source) FieldType<T>::Copy(value.emplace(), *source, copies);
    }
};

template <class T, class Less>
struct FieldType<std::map<std::string, T, Less>> {
    using Map = std::map<std::string, T, Less>;

    static void Read(Map& values, const base::Json& json, FieldReader& reader) {
        for (const auto& [key, item] : json.Members()) FieldType<T>::Read(values[key], item, reader);
    }

    static void Copy(Map& values, const Map& source, const CopyMap& copies) {
        values.clear();
        for (const auto& [key, item] : source) FieldType<T>::Copy(values[key], item, copies);
    }
};

template <class T>
Fields::Field& Fields::Add(std::string_view name, T& value) {
    return fields_.emplace_back(Field{
        .name = name,
        .value = &value,
        .read = [](void* to, const base::Json& json,
                   FieldReader& reader) {
        FieldType<T>::Read(*static_cast<T*>(to), json, reader); },
        .copy =
            [](void* to, const void* from, const CopyMap& copies) {
        FieldType<T>::Copy(*static_cast<T*>(to), *static_cast<const T*>(from), copies);
            },
        .isReference = requires { FieldType<T>::kIsReference;
}
,
}  // namespace engine
);
}

}  // namespace engine
