/*
 * Draws one owned hero and the actions on it: levelling, ranking up, equipment and treasures.
 * ShowHero switches heroes and Refresh redraws the current one; both pass through RefreshHero and
 * RefreshAttributes, which do nothing while their half of the panel is hidden. Code that brings a
 * half back therefore activates it first and refreshes it afterwards. A rank-up event starts the
 * star effects and, after a delay, the messages with the gains.
 */
#include "ui/meta/cards/CardAttrPanel.h"

#include <algorithm>
#include <array>

#include "base/Text.h"
#include "core/DebugManager.h"
#include "data/records/attr/AttrInst.h"
#include "data/records/attr/EquipAttrInfo.h"
#include "data/records/attr/HeroAttrInfo.h"
#include "data/records/skill/SkillInfo.h"
#include "data/records/unit/HeroInfo.h"
#include "data/records/unit/HeroLevelUpInfo.h"
#include "data/store/LocalizationInfo.h"
#include "engine/resources/Fields.h"
#include "engine/time/Random.h"
#include "kit/animation/SkeletonAnimation.h"
#include "kit/input/EventListener.h"
#include "kit/widgets/Grid.h"
#include "kit/widgets/Label.h"
#include "kit/widgets/ProgressBar.h"
#include "kit/widgets/Sprite.h"
#include "player/records/ConfigInstInfo.h"
#include "player/records/HeroInstInfo.h"
#include "ui/framework/Fill.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/animation/FrameAnimations.h"
#include "ui/meta/cards/CardExpUpPanel.h"
#include "ui/meta/cards/CardRankUpView.h"
#include "ui/meta/cards/SkillDetailPanel.h"
#include "ui/meta/cards/TypeIcons.h"
#include "ui/meta/equipment/EquipView.h"
#include "ui/meta/equipment/TreasurePanel.h"
#include "ui/meta/equipment/TreasureView.h"

namespace Tavrin {
namespace {

// In the order shown.
constexpr std::array kListAttrType = {EAttrType::hpMax,   EAttrType::speed, EAttrType::atkSpeed,
                                      EAttrType::atkDist, EAttrType::atk,   EAttrType::def,
                                      EAttrType::cri,     EAttrType::criB};
// In the order asked, which the tutorial hears.
constexpr std::array kRedDotSlots = {eEquipPos::Body, eEquipPos::Foot, eEquipPos::Hand, eEquipPos::Head};

constexpr float kSecondsPerEquipRank = 1;
constexpr float kGainsDelay = 1.5f;
// The fast pop messages rise 240 units in 1.1 seconds, and a line is 29 high: this parts two that follow
// each other by more than a line, however the scatter falls.
constexpr float kGainsInterval = 0.25f;
// With the scatter below, a message starts between -125 and 15 across and between 70 and 90 up
// from the model.
constexpr engine::Vec3 kGainsOffset{-55, 80, 0};
constexpr int kGainsScatterX = 70;
constexpr int kGainsScatterY = 10;

}  // namespace

ENGINE_COMPONENT(CardAttrPanel);

engine::Ref<CardAttrPanel> CardAttrPanel::self() {
    return UIManager::getPanel<CardAttrPanel>(PanelDef::CardAttr);
}

void CardAttrPanel::Describe(engine::Fields& fields) {
    OwnedCardPanel::Describe(fields);
    fields("goViewHero", goViewHero_);
    fields("sprJob", sprJob_);
    fields("goHero", goHero_);
    fields("goBtnHero", goBtnHero_);
    fields("typeIcons", typeIcons_);
    fields("labelLevel", labelLevel_);
    fields("sliExp", sliExp_);
    fields("goLevelMax", goLevelMax_);
    fields("goBtnExpUp", goBtnExpUp_);
    fields("goBtnAttr", goBtnAttr_);
    fields("goBtnRankUpAll", goBtnRankUpAll_);
    fields("sprRedPointExpUp", sprRedPointExpUp_);
    fields("sprRedPointRankUpEquipAll", sprRedPointRankUpEquipAll_);
    fields("goFxRankUp", goFxRankUp_);
    fields("arrSaStarFx", arrSaStarFx_);
    fields("goViewAttr", goViewAttr_);
    fields("gridEquip", gridEquip_);
    fields("gridSkill", gridSkill_);
    fields("gridAttr", gridAttr_);
    fields("viewCardRankUp", viewCardRankUp_);
    fields("viewEquip", viewEquip_);
    fields("viewTreasure", viewTreasure_);
}

void CardAttrPanel::OnWake() {
    OwnedCardPanel::OnWake();
    equipGridMgr_.init(gridEquip_);
    skillGridMgr_.init(gridSkill_);
    attrGridMgr_.init(gridAttr_);
    kit::BindClick(goBtnRankUpAll_, this, &CardAttrPanel::OnRankUpAllClick);
    kit::BindClick(goBtnAttr_, this, &CardAttrPanel::OnAttrClick);
    kit::BindClick(goBtnExpUp_, this, &CardAttrPanel::OnExpUpClick);
    kit::BindClick(goBtnHero_, this, &CardAttrPanel::OnCardClick);
    GameEventMgr::inst().RegisterGameEvent(EGameEvent::CardRankUp, {this, &CardAttrPanel::OnRankUp});
}

void CardAttrPanel::onShow(const PanelArgs& args) {
    // The hero and attribute halves are made active before the base class handles the arguments,
    // because refreshing skips a hidden half.
    curEquipPos_ = eEquipPos::end;
    Fill::Show(viewEquip_, false);
    goViewHero_->SetActive(true);
    ShowSideView(goViewAttr_);
    OwnedCardPanel::onShow(args);
}

void CardAttrPanel::ShowHero(const std::shared_ptr<HeroInstInfo>& hero) {
    // The gains of a star that have not popped up yet would be read as the next hero's.
    StopRankUpEffects();
    // Showing the same hero again only redraws, so a RankUpAll in progress carries on.
    if (hero == hii_) return Refresh();
    // Ranking up all equipment must not go on to spend materials on the next hero.
    StopAllRoutines();
    // The calls below read hii_, so Follow comes before them.
    Follow(hero);
    viewTreasure_->Set(hii_);
    viewCardRankUp_->Set(hii_);
    // The open slot is kept across heroes: with the hand slot showing, the next hero's hand slot
    // shows.
    viewEquip_->Set(hii_, curEquipPos_);
    RefreshHero();
    RefreshAttributes();
}

void CardAttrPanel::Refresh() {
    if (!hii_) return;
    RefreshHero();
    RefreshAttributes();
    viewCardRankUp_->Refresh();
    viewEquip_->Refresh();
    viewTreasure_->Refresh(false);
}

void CardAttrPanel::RefreshHero() {
    // Nothing is drawn behind the equipment view. SetCurEquipPos calls this again when the hero
    // returns.
    if (!hii_ || !goViewHero_->ActiveSelf()) return;
    ShowSummary();
    const auto info = hii_->heroInfo();
    sprJob_->SetSpriteName(info->jobIcon());
    // sa_ changes only when an object comes back, so OnCardClick plays on the last model that
    // CreateMesh returned.
    if (const Object model = info->CreateMesh(goHero_, hii_->star(), kModelDepth))
        sa_ = model->GetComponent<kit::SkeletonAnimation>();
    ShowTypes();
    ShowLevel();
    sprRedPointExpUp_->SetActive(hii_->HeroCanLevelUp());
    // any_of stops at the first slot that can rank up: if the body can, the other three are not
    // asked.
    sprRedPointRankUpEquipAll_->SetActive(
        std::ranges::any_of(kRedDotSlots, [this](eEquipPos pos) { return hii_->GetEquipCanRankUp(pos); }));
}

// The weapon's attribute row gives the attack type and the armour's the defence type; a piece whose row is
// missing or names no type shows no icon.
void CardAttrPanel::ShowTypes() {
    typeIcons_->Set(EquipAttrInfo::byName()[hii_->GetEquipName(eEquipPos::Hand)],
                    EquipAttrInfo::byName()[hii_->GetEquipName(eEquipPos::Body)]);
}

void CardAttrPanel::ShowLevel() {
    const int level = hii_->level();
    const bool atCap = level >= ConfigInstInfo::HeroMaxLevel();
    labelLevel_->SetText(LocalizationInfo::getTextWithParam("UI.card.level", {std::to_string(level)}));
    goLevelMax_->SetActive(atCap);
    Fill::Show(sliExp_, !atCap);
    // At the cap the bar is hidden, and the experience needed for a further level is never looked
    // up.
    if (atCap) return;
    // The casts keep the fraction: 50 of 200 fills a quarter, where integer division would give 0.
    sliExp_->SetValue(static_cast<float>(hii_->exp()) /
                      static_cast<float>(HeroLevelUpInfo::getNeedExp(level)));
}

void CardAttrPanel::RefreshAttributes() {
    if (!hii_ || !goViewAttr_->ActiveSelf()) return;
    equipGridMgr_.setCount(std::ssize(HeroInstInfo::kEquipPositions));
    // The slot's own value is its cell index, so the values in kEquipPositions must run from 0
    // without gaps. getEquipTransfrom relies on the same mapping.
    for (const eEquipPos pos : HeroInstInfo::kEquipPositions)
        equipGridMgr_.Item(static_cast<int>(pos)).Set(*hii_, pos);

    const auto skills = ShownSkills(*hii_->heroInfo());
    skillGridMgr_.setCount(std::ssize(skills));
    for (int i = 0; i < std::ssize(skills); ++i)
        skillGridMgr_.Item(i).Set(skills[i]->locNameDone(), hii_->GetSkillLevel(skills[i]->name()));

    attrGridMgr_.setCount(std::ssize(kListAttrType));
    for (int i = 0; i < std::ssize(kListAttrType); ++i)
        attrGridMgr_.Item(i).Set(kListAttrType[i], hii_->GetAttrFinalString(kListAttrType[i]));
}

// Passing `end` closes the equipment view and brings the hero back. Passing the current slot
// changes nothing.
void CardAttrPanel::SetCurEquipPos(eEquipPos pos) {
    if (pos == curEquipPos_) return;
    curEquipPos_ = pos;
    const bool heroShows = pos == eEquipPos::end;
    Fill::Show(viewEquip_, !heroShows);
    // Must precede RefreshHero, which returns at once while this object is inactive.
    goViewHero_->SetActive(heroShows);
    if (heroShows) return RefreshHero();
    viewEquip_->Set(hii_, pos);
}

CardAttrPanel::Object CardAttrPanel::getEquipTransfrom(eEquipPos pos) const {
    const int index = static_cast<int>(pos);
    // A slot with no cell yet gives null, so callers have to check the result.
    return index < equipGridMgr_.Count() ? equipGridMgr_.Item(index).root : nullptr;
}

void CardAttrPanel::ShowSideView(const engine::SceneObject* view) {
    // Compared by address, so `view` has to be one of these three; anything else would hide them
    // all.
    for (engine::SceneObject* side : {goViewAttr_.Get(), &viewCardRankUp_->Node(), &viewTreasure_->Node()})
        side->SetActive(side == view);
}

void CardAttrPanel::OnAttrClick() {
    ShowSideView(goViewAttr_);
    RefreshAttributes();
}

void CardAttrPanel::OnRankUpClick() {
    ShowSideView(&viewCardRankUp_->Node());
    viewCardRankUp_->Set(hii_);
}

void CardAttrPanel::OnScraftClick() {
    // Without the treasure it requires, the side view stays as it was.
    if (!TreasurePanel::RequireTreasure(hii_)) return;
    ShowSideView(&viewTreasure_->Node());
    viewTreasure_->Set(hii_);
}

void CardAttrPanel::OnExpUpClick() {
    CardExpUpPanel::Show(hii_);
}

void CardAttrPanel::OnSkillClick() {
    DebugManager::Log("OnSkillClick");
    SkillDetailPanel::show(hii_, nullptr);
}

void CardAttrPanel::OnCardClick() {
    // A click during the attack is ignored. The queued idle then takes over, and the model can be
    // clicked again.
    if (!sa_ || sa_->CurrentAnimation() == "attack") return;
    sa_->SetAnimation("attack", false);
    sa_->AddAnimation("idle", true);
}

// Ranks each slot up until EquipRankUp refuses, pausing a second after every success: a slot with
// three ranks to gain takes three seconds before the next one starts. hii_ is tested again after
// each pause because the panel may have changed meanwhile.
engine::Routine CardAttrPanel::RankUpAll() {
    for (const eEquipPos pos : HeroInstInfo::kEquipPositions) {
        while (hii_ && hii_->EquipRankUp(pos)) co_await engine::Seconds(kSecondsPerEquipRank);
    }
}

void CardAttrPanel::OnRankUp(const GameEventArgs& args) {
    const int star = args.at(1).AsInt();
    // Stars count from 1 and the effects from 0, so star 3 plays element 2. A star outside the
    // range plays none, but the steps below still run.
    if (star >= 1 && star <= std::ssize(arrSaStarFx_)) arrSaStarFx_[star - 1]->PlayAnimation();
    // Switching off and on again restarts an effect that is still active from the previous
    // rank-up.
    goFxRankUp_->SetActive(false);
    goFxRankUp_->SetActive(true);
    Invoke(&CardAttrPanel::popInceaseAtts, kGainsDelay);
}

// Floats what the last star added to each attribute around the model.
void CardAttrPanel::popInceaseAtts() {
    // This runs 1.5 seconds after the event, so the hero is checked afresh.
    if (!hii_) return;
    const auto now = hii_->heroAttrInst();
    // The same hero and level one star lower is the baseline: at star 3 the messages show star 3
    // minus star 2.
    const auto before = AttrInst::CreateAttrInstByAttrInfo(HeroAttrInfo::byName()[hii_->name()],
                                                           hii_->level(), hii_->star() - 1);
    if (!now || !before) return;
    // The messages are placed in the panel root's space, so the model's world position is
    // converted into it.
    const engine::Vec3 slot = UIManager::instance()->panelRoot->InverseTransformPoint(goHero_->Position());
    for (int i = 0; i < static_cast<int>(EAttrType::end); ++i) {
        const auto type = static_cast<EAttrType>(i);
        // No gain is filtered out, so an attribute that did not change gets a message too.
        const std::string gain = AttrInst::GetAttrFloat2String((*now)[type] - (*before)[type], type);
        const int x = engine::Random::Range(-kGainsScatterX, kGainsScatterX);
        const int y = engine::Random::Range(-kGainsScatterY, kGainsScatterY);
        UIManager::addPopMsg(base::Format("{0}+{1}", AttrName(type), gain), "",
                             slot + kGainsOffset + engine::Vec3(x, y, 0), true, kGainsInterval);
    }
}

void CardAttrPanel::StopRankUpEffects() {
    // The pending call would read hii_ when it fires, not when it was scheduled.
    CancelInvoke(&CardAttrPanel::popInceaseAtts);
    goFxRankUp_->SetActive(false);
    for (const auto& effect : arrSaStarFx_) effect->StopAnimation();
}

}  // namespace Tavrin
