/*
 * Draws a named picture, whole or filled in part, and looks it up only when it is needed. Picture
 * keeps the result until the name or the language changes. Draw then picks the way: a fan of
 * triangles for a partial radial fill, otherwise a plain, sliced or tiled rectangle, clipped when
 * the fill is partial.
 */
#include "kit/widgets/Sprite.h"

#include "engine/Log.h"
#include "engine/render/Art.h"
#include "engine/render/Canvas.h"
#include "engine/resources/Fields.h"

namespace kit {

using engine::Rect;
using engine::Vec2;

ENGINE_COMPONENT(Sprite);

void Sprite::Describe(engine::Fields& fields) {
    Widget::Describe(fields);
    fields.Asset("sprite", spriteName_, "sprite");
    fields("fill", fill);
    fields("fillAmount", fillAmount_);
    fields("flipX", flipX);
    fields("flipY", flipY);
    fields("keepAspect", keepAspect);
    fields("tiled", tiled);
    fields("additive", additive);
}

void Sprite::SetSpriteName(std::string name) {
    if (name == spriteName_) return;
    spriteName_ = std::move(name);
    picture_.reset();
}

const engine::Texture* Sprite::Picture() const {
    if (spriteName_.empty()) return nullptr;
    // An empty picture_ means not looked up yet, while one that holds null means looked up and not
    // found. A missing sprite is therefore warned about once per lookup, not at every draw.
    if (!picture_ || pictureLanguageChanges_ != engine::Art::LanguageChanges()) {
        picture_ = engine::Art::FindSprite(spriteName_);
        pictureLanguageChanges_ = engine::Art::LanguageChanges();
        if (!*picture_) engine::Log::Warning("no sprite \"" + spriteName_ + "\" for " + Node().Path());
    }
    return *picture_;
}

void Sprite::SetFillAmount(float amount) {
    // A bar of 0 / 0 is empty.
    fillAmount_ = amount > 0 ? std::min(amount, 1.f) : 0;
}

Vec2 Sprite::ContentSize() const {
    const engine::Texture* picture = Picture();
    return picture ? picture->Size() : Vec2(0);
}

void Sprite::Draw(engine::Canvas& canvas) const {
    const engine::Texture* picture = Picture();
    if (!picture || fillAmount_ <= 0 || LocalRect().Empty()) return;

    engine::Look look = canvas.CurrentLook();
    look.additive = additive;
    canvas.SetLook(look);

    const Rect rect = PictureRect(*picture);
    if (fillAmount_ < 1 && IsRadial(fill)) return DrawRadial(canvas, *picture, rect);
    // Clipping leaves the picture at its full size, so a bar at half shows half of the picture,
    // not a squeezed one.
    if (fillAmount_ < 1) canvas.ClipTo(FilledPart(rect, fill, fillAmount_));
    DrawWhole(canvas, *picture, rect);
}

Rect Sprite::PictureRect(const engine::Texture& picture) const {
    if (!keepAspect) return LocalRect();
    const Vec2 ratio = Size() / picture.Size();
    // The smaller ratio fits both sides: a 200 by 100 picture in a 100 by 100 rectangle has ratios
    // 0.5 and 1, and is drawn 100 by 50.
    return RectAround({0, 0}, picture.Size() * std::min(ratio.x, ratio.y), Pivot());
}

void Sprite::DrawRadial(engine::Canvas& canvas, const engine::Texture& picture, const Rect& rect) const {
    const auto vertexAt = [&](Vec2 unit) {
        // Only the texture coordinates flip, so the filled sector stays where it is.
        const Vec2 uv(flipX ? 1 - unit.x : unit.x, flipY ? 1 - unit.y : unit.y);
        return engine::Vertex{{rect.Min() + rect.Size() * unit, 0}, uv, Tint()};
    };
    std::vector<engine::Vertex> vertices{vertexAt({0.5f, 0.5f})};
    for (const Vec2 point : RadialRim(fill, fillAmount_)) vertices.push_back(vertexAt(point));

    std::vector<int> triangles;
    // Vertex 0 is the centre and the rim follows in order. Four rim points give the triangles 0 1
    // 2, 0 2 3 and 0 3 4.
    for (int i = 2; i < std::ssize(vertices); ++i) triangles.insert(triangles.end(), {0, i - 1, i});
    canvas.DrawTriangles(&picture, vertices, triangles);
}

void Sprite::DrawWhole(engine::Canvas& canvas, const engine::Texture& picture, const Rect& rect) const {
    if (flipX || flipY) {
        // Mirrors about the rectangle's middle, which takes the slice border along.
        const Vec2 sign(flipX ? -1 : 1, flipY ? -1 : 1);
        // A flipped x becomes twice the centre minus x: in a rectangle from 10 to 30, 10 goes to
        // 30.
        canvas.ApplyTransform(engine::ComposeMatrix({rect.Center() * (1.f - sign), 0}, {}, {sign, 1}));
    }
    if (tiled) {
        // Tiling takes precedence over a slice border. A 300 by 100 rectangle with a 100 by 100
        // picture gets coordinates up to (3, 1), three copies across.
        canvas.DrawRect(&picture, rect, Tint(), Rect::FromCorners({0, 0}, rect.Size() / picture.Size()));
    } else if (picture.SliceBorder().Any()) {
        canvas.DrawSliced(&picture, rect, Tint());
    } else {
        canvas.DrawRect(&picture, rect, Tint());
    }
}

}  // namespace kit
