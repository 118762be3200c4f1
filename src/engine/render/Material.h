#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Math.h"

namespace engine {

class Texture;

// Numbers, colours and vectors by name. Any name may be stored; those in `property` change the picture.
class PropertyBlock {
public:
    bool Has(std::string_view name) const { return Find(name) != nullptr; }

    float GetFloat(std::string_view name, float fallback = 0) const;
    Color GetColor(std::string_view name) const;  // White when absent.
    Vec4 GetVector(std::string_view name) const;

    void SetFloat(std::string_view name, float value);
    void SetColor(std::string_view name, Color value);
    void SetVector(std::string_view name, Vec4 value);

private:
    const Vec4* Find(std::string_view name) const;

    std::vector<std::pair<std::string, Vec4>> values_;
};

namespace property {
// Colours that multiply the texture.
inline constexpr std::string_view kColor = "_Color";
inline constexpr std::string_view kTintColor = "_TintColor";
inline constexpr std::string_view kPartColor = "_PartColor";
// Opacity, clamped to 0..1.
inline constexpr std::string_view kAlpha = "_alpha";
// Brightness: 1 is the texture as it is, 2 is twice as bright.
inline constexpr std::string_view kFlash = "_zifaguang";
// 1 gives a faint golden sheen.
inline constexpr std::string_view kToggled = "_isToggled";
// Left, top, right and bottom in screen pixels; all zero for no clip.
inline constexpr std::string_view kClipRange = "_ClipRange";
// Texture widths and heights a second by which the texture scrolls.
inline constexpr std::string_view kUvSpeed = "_UVSpeed";
}  // namespace property

// How a renderer's triangles are coloured. Held by shared_ptr; copying one makes an independent material.
class Material : public PropertyBlock {
public:
    static constexpr int kDefaultQueue = 3000;
    static constexpr std::string_view kColoredShader = "Unlit/Transparent Colored";
    static constexpr std::string_view kGrayShader = "Unlit/Transparent Gray";
    static constexpr std::string_view kAdditiveShader = "Unlit/Additive";

    Material() = default;
    explicit Material(std::string_view shader) : shader(shader) {}

    // A shader is only a name: one with "Gray" in it draws in greyscale, one with "Additive" adds light.
    bool IsGray() const;
    bool IsAdditive() const;

    std::string shader{kColoredShader};
    const Texture* texture = nullptr;  // None is plain white.
    Vec2 textureOffset{0, 0};
    int renderQueue = kDefaultQueue;
};

}  // namespace engine
