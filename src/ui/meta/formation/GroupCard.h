#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace kit {
class Label;
class Sprite;
}  // namespace kit

namespace Tavrin {

class Card;
class HeroGroupInstInfo;
class HeroInstInfo;
class Stars;

// The strip that shows one card of a formation. Its template is "UI/Formation/GroupCard".
class GroupCard : public engine::Component {
public:
    // Null leaves the strip as it looks.
    void set(std::shared_ptr<HeroInstInfo> hero);
    void ShowCardOf(const HeroGroupInstInfo& group, int index);
    const std::shared_ptr<HeroInstInfo>& GetHeroInstInfo() const { return hii_; }

    void Describe(engine::Fields& fields) override;

private:
    engine::Ref<kit::Sprite> sprBG_;
    engine::Ref<Card> card_;
    engine::Ref<Stars> stars_;
    engine::Ref<kit::Sprite> sprJob_;
    engine::Ref<kit::Label> labelFei_;
    engine::Ref<kit::Label> labelName_;
    std::shared_ptr<HeroInstInfo> hii_;
};

}  // namespace Tavrin
