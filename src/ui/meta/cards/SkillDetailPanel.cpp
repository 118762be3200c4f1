/*
 * Joins the names and descriptions of a card's shown skills into one text and fits a frame around
 * it. onShow settles which records to use, and Refresh can then be called again at any time to
 * rebuild the text from them.
 */
#include "ui/meta/cards/SkillDetailPanel.h"

#include "base/Text.h"
#include "data/records/skill/SkillInfo.h"
#include "data/records/unit/HeroInfo.h"
#include "engine/resources/Fields.h"
#include "kit/widgets/Label.h"
#include "kit/widgets/Sprite.h"
#include "player/records/HeroInstInfo.h"
#include "ui/framework/UIManager.h"
#include "ui/meta/cards/CardScreens.h"

namespace Tavrin {
namespace {

// Added to the height of the text, and the whole height of the frame when there is none.
constexpr int kFrameMargins = 70;

}  // namespace

ENGINE_COMPONENT(SkillDetailPanel);

void SkillDetailPanel::show(const std::shared_ptr<HeroInstInfo>& owned,
                            const std::shared_ptr<HeroInfo>& card) {
    if (owned || card) UIManager::showPanel(PanelDef::SkillDetail, {owned, card});
}

void SkillDetailPanel::Describe(engine::Fields& fields) {
    BasePanel::Describe(fields);
    fields("sprBG", sprBG_);
    fields("labelText", labelText_);
}

void SkillDetailPanel::onShow(const PanelArgs& args) {
    hii_ = args.Get<std::shared_ptr<HeroInstInfo>>(0);
    // The owned card's own row wins; the row passed in is used only when there is no owned card.
    hi_ = hii_ ? hii_->heroInfo() : args.Get<std::shared_ptr<HeroInfo>>(1);
    Refresh();
}

// The frame hangs from its top edge, which rises by half its height.
void SkillDetailPanel::Refresh() {
    const std::string text = GetSkillDetailText();
    // The text must be set before Height() is read below, as the frame is sized from it.
    labelText_->SetText(text);
    // An empty label still measures a line; without a skill the frame holds only its margins.
    const int height = (text.empty() ? 0 : labelText_->Height()) + kFrameMargins;
    sprBG_->SetHeight(static_cast<float>(height));
    // A label 130 high gives a frame of 200, placed at y = 100.
    sprBG_->Node().SetLocalPosition(engine::Vec3(0, height / 2, 0));
}

std::string SkillDetailPanel::GetSkillDetailText() const {
    if (!hi_) return {};
    std::string text;
    for (const auto& skill : ShownSkills(*hi_))
        text += base::Format("[703C3C]{0}[-]\n[383838]{1}[-]\n", skill->locNameDone(),
                             skill->GetSkillDesc(hii_.get()));
    return text;
}

}  // namespace Tavrin
