#pragma once

#include <string>

namespace engine {
class Component;
class SceneObject;
}  // namespace engine

namespace kit {
class Label;
class Sprite;
}  // namespace kit

// Fills the parts of a screen. Each function skips a part that the template leaves out.
namespace Tavrin::Fill {

void Show(engine::SceneObject* part, bool shown);
void Show(const engine::Component* part, bool shown);
void SetText(kit::Label* label, const std::string& text);
void SetText(kit::Label* label, int number);
void SetSprite(kit::Sprite* sprite, const std::string& name);
// Also gives the sprite the natural size of its new picture.
void SetSpriteAndFit(kit::Sprite* sprite, const std::string& name);

}  // namespace Tavrin::Fill
