/*
 * Builds a material from JSON by splitting its members. Those that begin with an underscore go
 * straight into the property block, and the rest are gathered in a second object that is read
 * through a field list.
 */
#include "engine/render/MaterialField.h"

#include "engine/render/Art.h"

namespace engine {
namespace {

void ReadProperty(Material& material, const std::string& name, const base::Json& json, FieldReader& reader) {
    // The JSON type picks the kind: "#ffcc66" is read as a colour, an array as a vector, and
    // whatever is left as a number.
    if (json.IsString()) {
        Color color;
        reader.Read(color, json);
        material.SetColor(name, color);
    } else if (json.IsArray()) {
        Vec4 vector{};
        reader.Read(vector, json);
        material.SetVector(name, vector);
    } else {
        material.SetFloat(name, static_cast<float>(FieldReader::Number(json)));
    }
}

}  // namespace

void FieldType<std::shared_ptr<Material>>::Read(std::shared_ptr<Material>& material, const base::Json& json,
                                                FieldReader& reader) {
    if (!json.IsObject()) FieldReader::Reject(json, "a material");
    material = std::make_shared<Material>();
    base::Json settings = base::Json::Object();
    for (const auto& [name, value] : json.Members()) {
        if (name.starts_with('_')) {
            ReadProperty(*material, name, value, reader);
        } else {
            settings.Set(name, value);
        }
    }

    std::string sprite;
    Fields fields;
    fields("shader", material->shader);
    fields.Asset("sprite", sprite, "sprite");
    fields("textureOffset", material->textureOffset);
    fields("renderQueue", material->renderQueue);
    reader.ReadFields(fields, settings);
    // The sprite's name is only filled in by ReadFields, so the lookup has to come after it.
    material->texture = Art::FindSprite(sprite);
}

void FieldType<std::shared_ptr<Material>>::Copy(std::shared_ptr<Material>& material,
                                                const std::shared_ptr<Material>& source, const CopyMap&) {
    // Each copy gets a material of its own, but both point to the same texture.
    material = source ? std::make_shared<Material>(*source) : nullptr;
}

}  // namespace engine
