#pragma once

#include <memory>

#include "engine/render/Material.h"
#include "engine/resources/Fields.h"

namespace engine {

// A material in a template. A member whose name begins with "_" is a property: a number, a colour or a list
// of four numbers.
//
//     {"shader": "Unlit/Additive", "sprite": "spark", "renderQueue": 3001, "_Color": "#ffcc66"}
template <>
struct FieldType<std::shared_ptr<Material>> {
    static void Read(std::shared_ptr<Material>& material, const base::Json& json, FieldReader& reader);
    static void Copy(std::shared_ptr<Material>& material, const std::shared_ptr<Material>& source,
                     const CopyMap&);
};

}  // namespace engine
