#pragma once

#include <memory>
#include <string>

#include "ui/framework/BasePanel.h"

namespace kit {
class Label;
class Sprite;
}  // namespace kit

namespace Tavrin {

class HeroInfo;
class HeroInstInfo;

// Lists a card's skills with what they do, in a frame that fits the text.
class SkillDetailPanel : public BasePanel {
public:
    // One of the two is enough. Without the owned card, the numbers that depend on it show as "*".
    static void show(const std::shared_ptr<HeroInstInfo>& owned, const std::shared_ptr<HeroInfo>& card);

    void Refresh();
    std::string GetSkillDetailText() const;

    void Describe(engine::Fields& fields) override;

protected:
    // [owned card, row]
    void onShow(const PanelArgs& args) override;

private:
    engine::Ref<kit::Sprite> sprBG_;
    engine::Ref<kit::Label> labelText_;
    std::shared_ptr<HeroInstInfo> hii_;
    std::shared_ptr<HeroInfo> hi_;
};

}  // namespace Tavrin
