#pragma once

#include <string>

#include "kit/widgets/Fill.h"
#include "kit/widgets/Widget.h"

namespace engine {
class Texture;
}

namespace kit {

// A picture, by its sprite name. One with a slice border keeps its corners when it is stretched.
class Sprite : public Widget {
public:
    // An empty name draws nothing, and so does an unknown one, after a warning.
    const std::string& SpriteName() const { return spriteName_; }
    void SetSpriteName(std::string name);
    const engine::Texture* Picture() const;

    // How much of the picture shows, from 0 to 1.
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);

    void Draw(engine::Canvas& canvas) const override;
    void Describe(engine::Fields& fields) override;

    Fill fill = Fill::right;
    bool flipX = false;
    bool flipY = false;
    bool keepAspect = false;  // Fits the picture inside the rectangle rather than stretching it.
    bool tiled = false;
    bool additive = false;

protected:
    engine::Vec2 ContentSize() const override;

private:
    engine::Rect PictureRect(const engine::Texture& picture) const;
    void DrawRadial(engine::Canvas& canvas, const engine::Texture& picture, const engine::Rect& rect) const;
    void DrawWhole(engine::Canvas& canvas, const engine::Texture& picture, const engine::Rect& rect) const;

    std::string spriteName_;
    float fillAmount_ = 1;
    mutable std::optional<const engine::Texture*> picture_;  // Looked up at first use.
    mutable int pictureLanguageChanges_ = 0;                 // Looked up again in a new language.
};

}  // namespace kit
