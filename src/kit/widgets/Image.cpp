/*
 * Draws a texture over the widget's rectangle, looking it up by path on first use unless one was
 * set directly.
 */
#include "kit/widgets/Image.h"

#include "engine/render/Art.h"
#include "engine/render/Canvas.h"
#include "engine/resources/Fields.h"

namespace kit {

ENGINE_COMPONENT(Image);

void Image::Describe(engine::Fields& fields) {
    Widget::Describe(fields);
    fields.Asset("texture", path_, "texture");
    fields("uvRect", uvRect);
}

const engine::Texture* Image::Texture() const {
    // The optional tells "not looked up yet" from "looked up, none found", so a null result is
    // kept too and the search is not repeated.
    if (!texture_) texture_ = path_.empty() ? nullptr : engine::Art::FindTexture(path_);
    return *texture_;
}

void Image::SetTexture(const engine::Texture* texture) {
    texture_ = texture;
}

engine::Vec2 Image::ContentSize() const {
    return Texture() ? Texture()->Size() : engine::Vec2(0);
}

void Image::Draw(engine::Canvas& canvas) const {
    if (Texture()) canvas.DrawRect(Texture(), LocalRect(), Tint(), uvRect);
}

}  // namespace kit
