#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {
class SceneObject;
}
namespace kit {
class Sprite;
}

namespace Tavrin {

class HeroInfo;
class SkillInfo;

// The cards that a card screen's arrows step through. Its owner may refill it while the screen holds it.
using CardList = std::shared_ptr<const std::vector<std::shared_ptr<HeroInfo>>>;

// The draw depth of a model on a screen.
inline constexpr int kModelDepth = 100;

// Opens the screen that manages an owned card of that kind: a hero, a siege machine or a tactic.
void ShowCardScreen(const CardList& cards, int index);

// Shows a hero or a siege machine as a model in `slot`, and a tactic as its large picture.
void ShowCardFigure(const HeroInfo& card, int star, engine::SceneObject* slot, kit::Sprite* picture);

// What sharing the card for the first time is worth.
std::string ShareRewardText(const HeroInfo& card);

// The skills that the player is told about, in the card's order.
std::vector<std::shared_ptr<SkillInfo>> ShownSkills(const HeroInfo& card);

}  // namespace Tavrin
