#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace kit {
class Label;
class Sprite;
}  // namespace kit

namespace Tavrin {

class HeroInfo;
class HeroInstInfo;
class Stars;

// The widgets that show a card's hero, each optional; a card and a collection cell both carry them.
struct CardFace {
    void Describe(engine::Fields& fields);
    void Show(const HeroInfo& hero, int star);

    engine::Ref<kit::Sprite> sprIcon;
    engine::Ref<kit::Sprite> sprBg;
    engine::Ref<kit::Sprite> sprJob;
    engine::Ref<kit::Label> labName;
    engine::Ref<kit::Label> labFei;
    engine::Ref<Stars> stars;
    engine::Ref<engine::SceneObject> goStarMask;
};

// The face of an owned card. Its template is "Prefab/UI/Card".
class Card : public engine::Component {
public:
    // Null hides the card.
    void set(std::shared_ptr<HeroInstInfo> hero);
    void Refresh();
    // A draft's pick: the frame without a name plate, and the cost the owned card pays, a treasure's change
    // included.
    void ShowAsPick();
    // Reaches only the widgets on the card's own object.
    void SetGray(bool gray);
    const std::shared_ptr<HeroInstInfo>& GetHeroInstInfo() const { return hii_; }

    void Describe(engine::Fields& fields) override;

private:
    CardFace face_;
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
