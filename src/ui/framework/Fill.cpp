#include "ui/framework/Fill.h"

#include "kit/widgets/Label.h"
#include "kit/widgets/Sprite.h"

namespace Tavrin::Fill {

void Show(engine::SceneObject* part, bool shown) {
    if (part) part->SetActive(shown);
}

void Show(const engine::Component* part, bool shown) {
    if (part) part->Node().SetActive(shown);
}

void SetText(kit::Label* label, const std::string& text) {
    if (label) label->SetText(text);
}

void SetText(kit::Label* label, int number) {
    SetText(label, std::to_string(number));
}

void SetSprite(kit::Sprite* sprite, const std::string& name) {
    if (sprite) sprite->SetSpriteName(name);
}

void SetSpriteAndFit(kit::Sprite* sprite, const std::string& name) {
    if (!sprite) return;
    sprite->SetSpriteName(name);
    sprite->MakePixelPerfect();
}

}  // namespace Tavrin::Fill
