/*
 * Fills a sheet for one card. Show sends the card through the panel manager to onShow, which calls
 * Set; Set can also be called directly. Set keeps the card and the player's own record of it,
 * fills the common labels, then turns on the one part that suits the card's kind. The radar is
 * drawn last, by a delayed call that works from the fields Set left behind.
 */
#include "ui/meta/cards/HeroDetailPanel.h"

#include <array>

#include "data/records/attr/HeroAttrInfo.h"
#include "data/records/skill/SkillInfo.h"
#include "data/records/unit/HeroInfo.h"
#include "engine/resources/Fields.h"
#include "kit/input/EventListener.h"
#include "kit/widgets/Label.h"
#include "kit/widgets/Sprite.h"
#include "player/records/HeroInstInfo.h"
#include "ui/framework/Fill.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/lists/GridItem.h"
#include "ui/framework/widgets/ShareCard.h"
#include "ui/meta/cards/CardScreens.h"
#include "ui/meta/cards/NewCardPanel.h"
#include "ui/meta/cards/RadarBehaviour.h"
#include "ui/meta/cards/SkillDetailPanel.h"

namespace Tavrin {
namespace {

constexpr float kRadarDelay = 0.1f;
constexpr float kRadarScale = 11;

// A basic value's column, and the mark that shows when it is at the top of the scale.
struct Axis {
    const char* column;
    const char* mark;
};
// This order is also the order of tPoint_: FindRadar adds one mark for each axis, and SetRadar
// matches the two by index.
constexpr std::array<Axis, 4> kAxes = {
    {{"z", "Attr/zhip"}, {"w", "Attr/wup"}, {"m", "Attr/meip"}, {"t", "Attr/tongp"}}};

}  // namespace

ENGINE_COMPONENT(HeroDetailPanel);

engine::Ref<HeroDetailPanel> HeroDetailPanel::Inst() {
    return UIManager::getPanel<HeroDetailPanel>(PanelDef::HeroDetail);
}

void HeroDetailPanel::Show(const std::shared_ptr<HeroInfo>& card) {
    if (card) UIManager::showPanel(PanelDef::HeroDetail, {card});
}

void HeroDetailPanel::Describe(engine::Fields& fields) {
    BasePanel::Describe(fields);
    fields("BG", bg_);
    fields("goHero", goHero_);
    fields("lblName", lblName_);
    fields("lblFei", lblFei_);
    fields("lblShareValue", lblShareValue_);
    fields("sprJob", sprJob_);
    fields("sprIcon", sprIcon_);
    fields("sprFrame", sprFrame_);
    fields("skillArea", skillArea_);
    fields("lblSkill", lblSkill_);
    fields("ForYX", forYX_);
    fields("ForQX", forQX_);
    fields("ForZS", forZS_);
    fields.Method("OnShareButton", this, &HeroDetailPanel::OnShareButton);
    fields.Method("OnClickBG", this, &HeroDetailPanel::OnButtonBack);
}

void HeroDetailPanel::OnWake() {
    kit::BindClick(bg_, this, &HeroDetailPanel::OnButtonBack);
    kit::BindClick(skillArea_, this, &HeroDetailPanel::OnButtonSkill);
}

void HeroDetailPanel::onShow(const PanelArgs& args) {
    Set(args.Get<std::shared_ptr<HeroInfo>>(0));
}

void HeroDetailPanel::Set(const std::shared_ptr<HeroInfo>& card) {
    // Without a card nothing changes, so an onShow with no argument keeps the old contents until
    // Set is called with one.
    if (!card) return;
    hi_ = card;
    // Null for a card the player does not own; the figure is then shown with 0 stars.
    hii_ = HeroInstInfo::byName(card->name());
    ShareCard::SetInfo(card);
    ShowCardFigure(*card, hii_ ? hii_->star() : 0, goHero_, sprIcon_);
    lblName_->SetText(card->locNameDone());
    Fill::SetText(lblFei_, card->fei());
    lblShareValue_->SetText(ShareRewardText(*card));
    const bool canShare = ShareCard::CanShare();
    Fill::Show(lblShareValue_->Node().Parent(), canShare);
    Fill::Show(Node().FindBelow("shareBtn"), canShare);
    sprFrame_->SetSpriteName(card->qualityBg_Name());

    const Object part = ShowPartOfKind();
    sprJob_->SetSpriteName(part == forYX_ ? card->jobIcon() : "");
    if (part == forYX_) ShowSkills();
    // Cleared before the early return below, so that a delayed SetRadar can't find the radar and
    // marks of the previous card.
    radar_ = nullptr;
    tPoint_.clear();
    if (!part) return;
    Fill::SetText(GridItem::findComponent<kit::Label>("LabelInfoValue", part),
                  part == forZS_ ? HeroInfo::GetZSDesc(*card, 0) : card->locDescDone());
    // The zs part has no radar to look up: radar_ stays null and SetRadar returns at once.
    if (part != forZS_) FindRadar(*part);
    // The call carries no arguments and reads the fields when it runs, so one still waiting from
    // an earlier Set works on the newer card.
    Invoke(&HeroDetailPanel::SetRadar, kRadarDelay);
}

HeroDetailPanel::Object HeroDetailPanel::ShowPartOfKind() {
    const std::string& kind = hi_->CardType();
    // Kind "gq", for example, gives forQX_, and the loop then leaves forQX_ active and the other
    // two inactive.
    const Object shown = kind == "yx" ? forYX_ : kind == "gq" ? forQX_ : kind == "zs" ? forZS_ : nullptr;
    for (const Object& part : {forYX_, forQX_, forZS_}) part->SetActive(part == shown);
    return shown;
}

void HeroDetailPanel::ShowSkills() {
    const auto skills = ShownSkills(*hi_);
    for (size_t line = 0; line < lblSkill_.size(); ++line) {
        // With two skills and three labels, the line at index 2 is hidden. Skills beyond the last
        // label are not shown.
        lblSkill_[line]->Node().Parent()->SetActive(line < skills.size());
        if (line < skills.size()) lblSkill_[line]->SetText(skills[line]->locNameDone());
    }
}

void HeroDetailPanel::FindRadar(const engine::SceneObject& part) {
    radar_ = GridItem::findComponent<RadarBehaviour>("Attr/attr", &part);
    // Marks start hidden, and stay so if SetRadar finds no attribute row.
    for (const Axis& axis : kAxes) Fill::Show(tPoint_.emplace_back(part.Find(axis.mark)), false);
}

void HeroDetailPanel::SetRadar() {
    if (!radar_) return;
    const auto attributes = HeroAttrInfo::byName()[hi_->name()];
    radar_->Node().SetLocalScale(engine::Vec3(kRadarScale));
    radar_->set(attributes);
    if (!attributes) return;
    // A mark needs exactly the top value: 100 shows it and 99 does not.
    for (size_t i = 0; i < kAxes.size(); ++i)
        Fill::Show(tPoint_[i], attributes->getIntVal(kAxes[i].column) == RadarBehaviour::kTopValue);
}

void HeroDetailPanel::OnButtonBack() {
    UIManager::closePanel(PanelDef::HeroDetail);
}

void HeroDetailPanel::OnButtonSkill() {
    // For a card that is not owned the first argument is null, and the skill panel falls back to
    // the second.
    SkillDetailPanel::show(hii_, hi_);
}

void HeroDetailPanel::OnShareButton() {
    // NewCardPanel::show ignores null, so this does nothing for a card that is not owned.
    NewCardPanel::show(hii_);
}

}  // namespace Tavrin
