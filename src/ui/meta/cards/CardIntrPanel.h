#pragma once

#include <memory>

#include "ui/framework/BasePanel.h"

namespace kit {
class Label;
class Sprite;
}  // namespace kit

namespace Tavrin {

class HeroInfo;

// Tells a card's life story.
class CardIntrPanel : public BasePanel {
public:
    void Refresh();
    void Describe(engine::Fields& fields) override;

protected:
    // [row]
    void onShow(const PanelArgs& args) override;

private:
    engine::Ref<kit::Sprite> sprCardBG_;
    engine::Ref<kit::Label> labelLiftStory_;
    std::shared_ptr<HeroInfo> info_;
};

}  // namespace Tavrin
