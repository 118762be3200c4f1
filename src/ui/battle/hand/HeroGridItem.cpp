/*
 * Takes one card of the hand from the touch that selects it to the unit or tactic that it puts on
 * a lane. A tap or the start of a drag makes it the one selected card, kept in state that the
 * cards share, and selecting another card first deselects the old one. A point on the battlefield
 * then comes in through OnCombatPanelClicked: DragEnd checks it, takes the energy, spawns the
 * avatar and moves the lineup's records on. The card must be given its cell by init before set can
 * fill its face, and updateUI needs calling again whenever the energy changes.
 */
#include "ui/battle/hand/HeroGridItem.h"

#include <utility>

#include "base/FirstUse.h"
#include "base/Text.h"
#include "battle/scene/level/SystemLevel.h"
#include "battle/scene/view/AvatarBehaviour.h"
#include "battle/scene/view/StarAutoActiveBehaviour.h"
#include "battle/units/AvatarManager.h"
#include "battle/units/CombatHeroInfo.h"
#include "battle/units/CombatInstInfo.h"
#include "core/CoroutionBehaviour.h"
#include "core/DebugManager.h"
#include "core/GameManager.h"
#include "core/util/CTools.h"
#include "core/util/Utility.h"
#include "data/records/attr/HeroAttrInfo.h"
#include "data/records/level/LevelInfo.h"
#include "data/records/unit/HeroInfo.h"
#include "engine/render/MeshRenderer.h"
#include "engine/time/Random.h"
#include "kit/input/EventListener.h"
#include "kit/widgets/Grid.h"
#include "kit/widgets/Label.h"
#include "kit/widgets/Sprite.h"
#include "player/records/HeroInstInfo.h"
#include "systems/progress/GameEventMgr.h"
#include "ui/battle/combat/CombatPanel.h"
#include "ui/battle/field/CombatBackground.h"
#include "ui/battle/field/FieldView.h"
#include "ui/battle/hand/BattleHand.h"
#include "ui/framework/guide/GuidePoint.h"

namespace Tavrin {
namespace {

using State = CombatHeroInfo::State;

constexpr float kCardPitch = 120;
constexpr float kSelectedLift = 10;
constexpr float kCanUseEventDelay = 1;
constexpr int kMiddleLane = 2;
constexpr int kHalves = 2;

// What all cards share.
struct Shared {
    HeroGridItem* clickedItem = nullptr;
    // Set by whichever card is the first to become affordable, so that the others do not send the
    // event again.
    bool eventSend = false;
};

Shared& Cards() {
    return base::FirstUse<Shared>();
}

std::string MaskSprite(const std::string& subType) {
    switch (base::ParseEnum<eHeroType>(subType).value_or(eHeroType::none)) {
        case eHeroType::yx: return "头像框遮罩";
        case eHeroType::gq: return "器械框遮罩";
        case eHeroType::zs: return "战术遮罩";
        default: return "";
    }
}

// A type that cannot be parsed counts as area, so such a tactic lands where it is dropped.
eZSType PlacementOf(const HeroInfo& tactic) {
    return base::ParseEnum<eZSType>(tactic.zsType()).value_or(eZSType::area);
}

void ShowLaneGuides(bool show) {
    if (const auto background = CombatBackground::Inst()) background->ShowWay(show);
}

void WarnLane(int lane) {
    if (const auto background = CombatBackground::Inst()) background->SetWarningTip(lane);
}

// Tells the tutorial of the first card that can be played.
engine::Routine SendCardCanUseEvent(engine::Ref<GuidePoint> anchor, std::string cardName) {
    co_await engine::Seconds(kCanUseEventDelay);
    // The card may be gone after the wait, so its anchor is tested first. The name is held by
    // value for the same reason, and the event goes out with or without the anchor.
    if (anchor) anchor->SetPointName("HeroCanUse");
    GameEventMgr::inst().TriggerGameEvent(EGameEvent::CombatStart, {cardName});
}

AvatarInstInfo DescribeUnit(const HeroInfo& row, const HeroInstInfo& owned, int lane, bool tactic) {
    AvatarInstInfo unit;
    unit.wayId = lane;
    unit.star = owned.star();
    unit.level = owned.level();
    for (const std::string& skill : row.skillNames()) {
        if (!skill.empty()) unit.skills->emplace_back(skill, owned.GetSkillLevel(skill));
    }
    unit.faction = base::EnumName(FactionInfo::eFaction::player);
    unit.attInfo = HeroAttrInfo::byName()[row.name()];
    unit.scale = row.scale();
    unit.color = Utility::String2Color(row.playerColor());
    unit.tab = "hero";
    unit.quality = row.quality();
    unit.ai = row.ai();
    unit.score = LevelComponentBase::CurrentLevelInfo()->playerScore();
    // Tactics go out without equipment; only units carry what the player has put on the hero.
    if (!tactic) *unit.equipments = owned.GetEquipNames();
    return unit;
}

}  // namespace

HeroGridItem* HeroGridItem::ClickedItem() {
    return Cards().clickedItem;
}

void HeroGridItem::ResetClickedItem() {
    if (HeroGridItem* card = ClickedItem()) card->OnUnClick(true);
}

HeroGridItem::~HeroGridItem() {
    // Asks only for an instance that already exists, so destroying a card does not create the
    // shared state anew. The pointer must be cleared here, or ClickedItem would return a dead
    // card.
    Shared* cards = base::ExistingInstance<Shared>();
    if (cards && cards->clickedItem == this) cards->clickedItem = nullptr;
}

void HeroGridItem::init(engine::SceneObject* cell) {
    ExItem::init(cell);
    icon_ = findComponent<kit::Sprite>("Icon");
    mask_ = findComponent<kit::Sprite>("IconMask");
    quality_ = cell->GetComponent<kit::Sprite>();
    job_ = findComponent<kit::Sprite>("job");
    labFei_ = findComponent<kit::Label>("Fei/LabFei");
    enableEffect_ = cell->Find("enable");
    starGridMgr_.init(findComponent<kit::Grid>("Stars/Grid"));

    kit::BindClick(root, this, &HeroGridItem::OnClick);
    kit::EventListener::Get(cell).onDrag = {this, &HeroGridItem::OnDrag};
    kit::EventListener::Get(cell).onPress = {this, &HeroGridItem::OnPress};
}

// A hero without a table row is treated like no hero: all three pointers become null together, so
// the other methods can test any one of them. The hero is moved from last because the lines before
// still read it.
void HeroGridItem::set(std::shared_ptr<CombatHeroInfo> hero, int index) {
    if (index != kKeepIndex) idx_ = index;
    row_ = hero ? hero->info() : nullptr;
    heroInstInfo_ = row_ ? HeroInstInfo::byName(hero->heroName()) : nullptr;
    heroInfo_ = row_ ? std::move(hero) : nullptr;
    ShowFace();
    updateUI();
}

void HeroGridItem::ShowFace() {
    SetSpi(icon_, row_ ? row_->icon() : "");
    SetSpi(job_, row_ ? row_->jobIcon() : "");
    // The hand shows no names, so its cards take the frames that have no name plate.
    SetSpi(quality_, row_ ? row_->NamelessCardBgName() : "");
    SetSpi(mask_, row_ ? MaskSprite(row_->subType()) : "");
    SetLable(labFei_, row_ ? std::to_string(Cost()) : "");
    starGridMgr_.setCount(heroInstInfo_ ? heroInstInfo_->star() : 0);
}

void HeroGridItem::updateUI() {
    if (!IsInHand()) return;
    const bool affordable = CheckFeiEnough(false);
    // The exchange runs only for an affordable card, so one that is still too dear does not use up
    // the single event.
    if (affordable && !std::exchange(Cards().eventSend, true)) {
        CoroutionBehaviour::coroutionBeh().StartRoutine(
            SendCardCanUseEvent(root->GetComponent<GuidePoint>(), row_->name()));
    }
    if (enableEffect_) enableEffect_->SetActive(affordable);
    // The mask covers the share of the cost that is still missing: with a cost of 4 and 3 energy
    // it fills 1 - 3/4 = 0.25. An affordable card skips the division.
    mask_->SetFillAmount(affordable ? 0 : 1 - CombatInstInfo::self()->fei() / static_cast<float>(Cost()));
    // A way1 tactic marks the whole lane under the pointer while it is dragged. Off the playable
    // lanes GetWayId gives kNoLane, which goes to the same call.
    if (draging_ && IsTactic() && PlacementOf(*row_) == eZSType::way1) {
        WarnLane(GetWayId(FieldView::PointerPoint()));
    }
}

void HeroGridItem::SetNext(bool next) {
    next_ = next;
    mask_->Node().SetActive(!next);
    if (enableEffect_) enableEffect_->SetActive(!next);
}

bool HeroGridItem::IsTactic() const {
    return row_ && row_->subType() == base::EnumName(eHeroType::zs);
}

bool HeroGridItem::IsInHand() const {
    return heroInfo_ && heroInfo_->state() == State::show;
}

// The player's own record decides the cost when there is one, otherwise the table row does. The
// card must be filled, since an empty one has neither.
int HeroGridItem::Cost() const {
    return heroInstInfo_ ? heroInstInfo_->fei() : row_->fei();
}

bool HeroGridItem::CheckFeiEnough(bool showTip) const {
    if (!row_) return false;
    const bool enough = CombatInstInfo::self()->fei() >= static_cast<float>(Cost());
    if (!enough && showTip) CombatPanel::Inst()->ShowFeiNotEnough(*this);
    return enough;
}

void HeroGridItem::Lift(float height) {
    // Slot 3 sits at x = 3 * 120 = 360. The position is set outright, not added to, so lifting
    // twice does no harm.
    root->SetLocalPosition({kCardPitch * static_cast<float>(idx_), height, 0});
}

// Has to release the old card before storing the new one, because OnUnClick empties the shared
// pointer and hides the lane guides. OnDrag sets draging_ beforehand, since it decides whether the
// card stays visible.
void HeroGridItem::SetClickItem() {
    if (ClickedItem() == this) return;
    ResetClickedItem();
    // The model under the finger stands in for a dragged card.
    show(!draging_);
    Cards().clickedItem = this;
    if (!IsTactic()) ShowLaneGuides(true);
    Lift(kSelectedLift);
}

void HeroGridItem::OnUnClick(bool cancel) {
    Cards().clickedItem = nullptr;
    const bool dragEnds = std::exchange(draging_, false);
    if (const auto panel = CombatPanel::Inst()) {
        panel->SetShowPrefab(nullptr);
        // The mark that followed the model goes with it, wherever the drag ended.
        if (dragEnds) panel->HideRedWarn();
    }
    ShowLaneGuides(false);
    WarnLane(kNoLane);
    // The shared state and the panel are put in order even when the card's own object is already
    // gone.
    if (!root) return;
    show(cancel);
    Lift(0);
}

void HeroGridItem::OnClick() {
    if (!GameManager::LevelSys().bIsEnding && CheckFeiEnough(true)) SetClickItem();
}

void HeroGridItem::OnDrag(engine::SceneObject*, engine::Vec2) {
    if (next_ || draging_ || !IsInHand() || GameManager::LevelSys().bIsEnding) return;
    if (!CheckFeiEnough(true)) return;
    // Also releases this card if a tap had selected it; otherwise SetClickItem would return at
    // once and leave it visible. It must come before draging_ is set and the model is shown,
    // because OnUnClick resets both.
    ResetClickedItem();
    draging_ = true;
    SetClickItem();
    CombatPanel::Inst()->SetShowPrefab(MakeDragModel());
}

// A drop on the battlefield has ended the drag by now; one that still runs was let go over something else.
void HeroGridItem::OnPress(engine::SceneObject*, bool pressed) {
    if (!pressed && draging_) OnUnClick(true);
}

engine::Ref<engine::SceneObject> HeroGridItem::MakeDragModel() const {
    const auto model = CTools::loadPrefab(Utility::sPrefabsPath + row_->path());
    if (!model) return nullptr;
    // Multiplies the prefab's own scale instead of replacing it.
    model->SetLocalScale(model->LocalScale() * row_->scale());
    if (const auto mesh = model->GetComponent<engine::MeshRenderer>(); mesh && !IsTactic()) {
        AvatarBehaviour::ClearClipRange(mesh);
    }
    if (row_->subType() == base::EnumName(eHeroType::yx) &&
        row_->quality() > static_cast<int>(eQuality::blue)) {
        if (const auto stars = model->GetComponent<StarAutoActiveBehaviour>()) {
            stars->SetStars(heroInstInfo_ ? heroInstInfo_->star() : 0);
        } else {
            DebugManager::LogWarning(
                base::Format("Prefab:{0} 没有组件StarAutoActiveBehaviour", row_->path()));
        }
    }
    return model;
}

int HeroGridItem::GetWayId(engine::Vec3 point) const {
    const SystemLevel& level = GameManager::LevelSys();
    const int lane = level.GetWayId(point);
    if (!level.isWayEnabled(lane)) return kNoLane;
    // Only units are held back by this limit. If the lane's dividing point lies at x = 10, a unit
    // may be dropped at 10 but not at 10.5, while a tactic may be dropped at both.
    if (!IsTactic() && level.getWayByPart(lane, kHalves).x < point.x) return kNoLane;
    return lane;
}

bool HeroGridItem::OnCombatPanelClicked(engine::Vec3 point) {
    const bool played = DragEnd(point);
    if (played || draging_) OnUnClick(!played);
    return played;
}

// Every refusal comes before the energy is taken, so a failed drop costs nothing and leaves the
// lineup as it was.
bool HeroGridItem::DragEnd(engine::Vec3 point) {
    WarnLane(kNoLane);
    const SystemLevel& level = GameManager::LevelSys();
    if (!level.IsInstanceLevel() || level.bIsEnding || !CheckFeiEnough(true) || !IsInHand()) return false;
    const auto owned = HeroInstInfo::byName(heroInfo_->heroName());
    if (!owned) {
        DebugManager::LogError("hero not in db : " + heroInfo_->heroName());
        return false;
    }
    const int lane = GetWayId(point);
    if (lane == kNoLane) return false;

    CombatInstInfo::self()->updateFei(static_cast<float>(-Cost()));
    AvatarManager::GetInstance().SpawnAvatar(nullptr, SpawnPoint(lane, point), row_,
                                             DescribeUnit(*row_, *owned, lane, IsTactic()));
    // This card's record leaves the hand first, then the next card moves up, and the gaps are
    // closed last, when the lineup has settled.
    heroInfo_->setState(State::combat);
    DrawNextCard();
    CombatPanel::Inst()->Hand().ReorderHeroGrid();
    return true;
}

// A way1 tactic uses the drop only to choose the lane and starts at that lane's start. A way3
// tactic appears at the centre of kMiddleLane whatever lane it was dropped on. Units and the other
// tactics take the lane's point nearest to the drop.
engine::Vec3 HeroGridItem::SpawnPoint(int lane, engine::Vec3 point) const {
    const SystemLevel& level = GameManager::LevelSys();
    switch (IsTactic() ? PlacementOf(*row_) : eZSType::area) {
        case eZSType::way1: return level.getWayStartPoint(lane, false, false);
        case eZSType::way3: return level.getWayCenter(kMiddleLane);
        default: return level.getNearestPoint(lane, point);
    }
}

void HeroGridItem::DrawNextCard() {
    // The waiting card must move up before a new one is drawn, or two records would be in nextShow
    // at once. With an empty deck no new card is drawn and the hand shrinks.
    if (const auto next = CombatHeroInfo::GetNextShow()) next->setState(State::show);
    const CombatHeroInfo::List deck = CombatHeroInfo::GetHide();
    if (!deck.empty())
        deck[engine::Random::Range(0, static_cast<int>(deck.size()))]->setState(State::nextShow);
}

}  // namespace Tavrin
