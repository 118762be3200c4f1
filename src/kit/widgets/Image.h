#pragma once

#include <string>

#include "kit/widgets/Widget.h"

namespace engine {
class Texture;
}

namespace kit {

// The texture widget: any texture, or a part of one, stretched over the rectangle.
class Image : public Widget {
public:
    // Null draws nothing.
    const engine::Texture* Texture() const;
    void SetTexture(const engine::Texture* texture);

    void Draw(engine::Canvas& canvas) const override;
    void Describe(engine::Fields& fields) override;

    engine::Rect uvRect{0, 0, 1, 1};  // Repeats beyond 0..1.

protected:
    engine::Vec2 ContentSize() const override;

private:
    std::string path_;  // Below content/art.
    mutable std::optional<const engine::Texture*> texture_;
};

}  // namespace kit
