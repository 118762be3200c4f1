/*
 * Sets up the canvas for a renderer and settles which values it draws with. DrawOn saves the
 * canvas, applies the object's transform, look and clip, then hands over to the subclass's Draw. A
 * look property comes from the renderer's own block when that block has it, and otherwise from the
 * material, which may be shared until OwnMaterial copies it.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/MaterialField.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

constexpr Color kSheenTint{1, 0.97f, 0.85f, 1};
constexpr float kSheenBrightness = 1.12f;

}  // namespace

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    // Tested before the move below empties the pointer. A plain material made here counts as this
    // renderer's own.
    ownsMaterial_ = !material;
    material_ = material ? std::move(material) : std::make_shared<Material>();
}

Material& Renderer::OwnMaterial() {
    // The other holders keep the old material, so changes to the copy do not reach them.
    if (!ownsMaterial_) material_ = std::make_shared<Material>(*material_);
    ownsMaterial_ = true;
    return *material_;
}

bool Renderer::IsVisible() const {
    constexpr Rect kViewport{0, 0, 1, 1};
    return IsActiveAndEnabled() && std::ranges::any_of(Camera::All(), [&](const Camera* camera) {
               return camera->Sees(Node().Layer()) &&
                      kViewport.Contains(camera->WorldToViewportPoint(Node().Position()));
           });
}

void Renderer::DrawOn(Canvas& canvas) {
    const Canvas::Saved saved(canvas);
    canvas.SetTransform(Node().WorldMatrix());
    canvas.SetLook(CurrentLook());
    // Two opposite corners on the screen, (x, y) and (z, w). All zeros stand for no clip.
    const Vec4 clip = HolderOf(property::kClipRange).GetVector(property::kClipRange);
    if (clip != Vec4(0)) canvas.ClipToScreenRect(Rect::FromCorners({clip.x, clip.y}, {clip.z, clip.w}));
    Guard([&] { Draw(canvas); });
}

void Renderer::Describe(Fields& fields) {
    fields("sortingOrder", sortingOrder);
    fields("material", material_);
}

const PropertyBlock& Renderer::HolderOf(std::string_view property) const {
    return properties.Has(property) ? properties : *material_;
}

Look Renderer::CurrentLook() const {
    const auto color = [this](std::string_view name) { return HolderOf(name).GetColor(name); };
    const auto number = [this](std::string_view name, float fallback) {
        return HolderOf(name).GetFloat(name, fallback);
    };
    const Vec2 uvSpeed = HolderOf(property::kUvSpeed).GetVector(property::kUvSpeed);

    // The three colours multiply, part by part: 0.5, 0.5 and 1 give 0.25. Gray, additive and the
    // texture offset come from the material alone.
    Look look{.tint = color(property::kColor) * color(property::kTintColor) * color(property::kPartColor),
              .brightness = number(property::kFlash, 1),
              .gray = material_->IsGray(),
              .additive = material_->IsAdditive(),
              .uvOffset = material_->textureOffset + uvSpeed * Time::Now()};
    look.tint.a *= Clamp01(number(property::kAlpha, 1));
    if (number(property::kToggled, 0) != 0) {
        look.tint = look.tint * kSheenTint;
        look.brightness *= kSheenBrightness;
    }
    return look;
}

}  // namespace engine
