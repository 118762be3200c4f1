/*
 * Looks up named values in a list of name and vector pairs. The setters all go through SetVector
 * and the getters through Find, so nothing records which kind a value was stored as: a colour read
 * with GetFloat gives its red.
 */
#include "engine/render/Material.h"

#include "base/Text.h"

namespace engine {

float PropertyBlock::GetFloat(std::string_view name, float fallback) const {
    const Vec4* value = Find(name);
    return value ? value->x : fallback;
}

Color PropertyBlock::GetColor(std::string_view name) const {
    const Vec4* value = Find(name);
    return value ? Color{value->r, value->g, value->b, value->a} : kWhite;
}

Vec4 PropertyBlock::GetVector(std::string_view name) const {
    const Vec4* value = Find(name);
    return value ? *value : Vec4(0);
}

void PropertyBlock::SetFloat(std::string_view name, float value) {
    SetVector(name, {value, 0, 0, 0});
}

void PropertyBlock::SetColor(std::string_view name, Color value) {
    SetVector(name, {value.r, value.g, value.b, value.a});
}

void PropertyBlock::SetVector(std::string_view name, Vec4 value) {
    for (auto& [heldName, held] : values_) {
        // A name that is already held is overwritten in place, so each name has at most one entry.
        if (heldName != name) continue;
        held = value;
        return;
    }
    values_.emplace_back(name, value);
}

// The pointer leads into values_, so storing a new name may leave it dangling.
const Vec4* PropertyBlock::Find(std::string_view name) const {
    for (const auto& [heldName, held] : values_) {
        if (heldName == name) return &held;
    }
    return nullptr;
}

bool Material::IsGray() const {
    return base::Contains(shader, "Gray");
}

bool Material::IsAdditive() const {
    return base::Contains(shader, "Additive");
}

}  // namespace engine
