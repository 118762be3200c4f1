#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace kit {
class Label;
class Sprite;
}  // namespace kit

namespace Tavrin {

class HeroInstInfo;
class Stars;

// The face of an owned card. Its template is "Prefab/UI/Card".
class Card : public engine::Component {
public:
    // Null hides the card.
    void set(std::shared_ptr<HeroInstInfo> hero);
    void Refresh();
    // Reaches only the widgets on the card's own object.
    void SetGray(bool gray);
    const std::shared_ptr<HeroInstInfo>& GetHeroInstInfo() const { return hii_; }

    void Describe(engine::Fields& fields) override;

private:
    engine::Ref<kit::Sprite> sprIcon_;
    engine::Ref<kit::Sprite> sprBg_;
    engine::Ref<kit::Sprite> sprJob_;
    engine::Ref<kit::Label> labName_;
    engine::Ref<kit::Label> labFei_;
    engine::Ref<Stars> stars_;
    engine::Ref<engine::SceneObject> goStarMask_;
    std::shared_ptr<HeroInstInfo> hii_;
};

// Shows a hero or a siege machine as its moving model, and a tactic as a card face. Its template is
// "Prefab/UI/CardInst".
class CardInst : public engine::Component {
public:
    // Null hides it.
    void Set(std::shared_ptr<HeroInstInfo> hero);
    void Refresh();

    void Describe(engine::Fields& fields) override;

private:
    void ShowModel(float scale, int star);

    engine::Ref<engine::SceneObject> tsCard_;
    engine::Ref<Card> cardZS_;
    std::shared_ptr<HeroInstInfo> hii_;
};

}  // namespace Tavrin
