/*
 * Runs a draft in rounds. onShow picks or creates the group for the current difficulty, and each
 * round fills the slots with random cards that the player owns and the group lacks. A click slides
 * the chosen card away, and only when the slide ends does the card join the group and the next
 * round begin. Once the group holds NeededCards() cards, Exit gives it to SystemLevelInfo and
 * closes the panel. The list of drafted cards reads the group back through self(), so
 * curHeroGroup_ must be set before that list is filled.
 */
#include "ui/meta/formation/UnifyFormationPanel.h"

#include <algorithm>

#include "data/records/unit/HeroInfo.h"
#include "engine/resources/Fields.h"
#include "engine/time/Random.h"
#include "kit/input/EventListener.h"
#include "kit/tween/PropertyTweens.h"
#include "kit/widgets/Grid.h"
#include "kit/widgets/Label.h"
#include "player/records/HeroGroupInstInfo.h"
#include "player/records/HeroInstInfo.h"
#include "player/records/LevelInstInfo.h"
#include "player/records/SystemLevelInfo.h"
#include "ui/battle/levels/UnifyLevelPanel.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/lists/UIScrollViewMgr.h"
#include "ui/meta/cards/CardScreens.h"
#include "ui/meta/formation/GroupCard.h"
#include "ui/meta/items/Card.h"

namespace Tavrin {

namespace {

// Distance of the slide for each slot from the clicked one to the end of the row, in local units.
constexpr float kSlideStep = 100;

// The deck grows by one card every second stage.
int NeededCards() {
    const auto screen = UnifyLevelPanel::Inst();
    const auto level = screen ? screen->CurLevelInstInfo() : nullptr;
    // The division drops the remainder: stages 4 and 5 both add 2 cards, stages 0 and 1 add none.
    // Without a level screen or a current level the minimum applies.
    return std::min(HeroGroupInstInfo::GroupCardsCountMin + (level ? level->stage() / 2 : 0),
                    HeroGroupInstInfo::GroupCardsCountMax);
}

// A drafted card. A click opens its details.
class DraftedCardItem : public UIScrollViewMgr::ExItem {
    void init(engine::SceneObject* cell) override {
        ExItem::init(cell);
        groupCard_ = findComponent<GroupCard>("GroupCard");
        // Bound once for the cell. The card is read at the click and not here, so the click
        // follows whatever onReposition last showed.
        kit::BindClick(groupCard_, this, [this] {
            if (const auto& card = groupCard_->GetHeroInstInfo())
                ShowCardScreen(std::make_shared<CardList::element_type>(1, card->heroInfo()), 0);
        });
    }

    void onReposition() override {
        groupCard_->ShowCardOf(*UnifyFormationPanel::self()->CurHeroGroup(), posIndex());
    }

    engine::Ref<GroupCard> groupCard_;
};

}  // namespace

ENGINE_COMPONENT(UnifyFormationPanel);

engine::Ref<UnifyFormationPanel> UnifyFormationPanel::self() {
    return base::FirstUse<engine::Ref<UnifyFormationPanel>>();
}

void UnifyFormationPanel::show() {
    UIManager::showPanel(PanelDef::UnifyFormation);
}

void UnifyFormationPanel::Describe(engine::Fields& fields) {
    BasePanel::Describe(fields);
    fields("lableCardGroupName", lableCardGroupName_);
    fields("cardGrid", cardGrid_);
    fields("slots", slots_);
    fields("emptyTip", emptyTip_);
    fields("scrollViewMgrGroupCards", scrollViewMgrGroupCards_);
}

void UnifyFormationPanel::OnWake() {
    base::FirstUse<engine::Ref<UnifyFormationPanel>>() = this;
    for (int i = 0; i < std::ssize(slots_); ++i)
        kit::BindClick(slots_[i], this, [this, i] { OnSlotClick(i); });
}

void UnifyFormationPanel::onShow(const PanelArgs&) {
    // The group's name comes from the difficulty, so a group already stored under it is taken up
    // again with its cards. If it is already large enough, the panel exits without offering a
    // round.
    const std::string name = HeroGroupInstInfo::getUnifyLevelGroup(SystemLevelInfo::self().CurDiff);
    curHeroGroup_ = HeroGroupInstInfo::byName(name);
    if (!curHeroGroup_) curHeroGroup_ = HeroGroupInstInfo::AddNewGroup(name, ECampType::all);
    RefreshCardGroupCards();
    ShowSelectCardsOrExit();
}

void UnifyFormationPanel::RefreshCardGroupCards() {
    lableCardGroupName_->SetKey("UI.diff." + base::EnumName(SystemLevelInfo::self().CurDiff));
    scrollViewMgrGroupCards_->setItemRealCount<DraftedCardItem>(
        static_cast<int>(curHeroGroup_->listCardNames().size()));
}

void UnifyFormationPanel::ShowSelectCardsOrExit() {
    // A group larger than needed, as after a switch to a lower stage, also counts as finished.
    if (std::ssize(curHeroGroup_->listCardNames()) >= NeededCards()) return Exit();
    ShowSelectCards();
}

void UnifyFormationPanel::ShowSelectCards() {
    const std::vector<std::string> drafted = curHeroGroup_->listCardNames();
    auto pool = HeroInstInfo::Owned();
    // Cards are matched by name, so one that is already in the group is not offered again.
    std::erase_if(pool, [&](const auto& card) { return std::ranges::count(drafted, card->name()) > 0; });
    emptyTip_->SetActive(pool.empty());

    sliding_ = false;
    for (const auto& slot : slots_) {
        // A position tween left running could move the slot again after the grid has laid it out
        // below.
        slot->Node().GetComponent<kit::TweenPosition>()->SetEnabled(false);
        // The pool can run out within a round: with two cards left and three slots, the last slot
        // is emptied and ignores clicks.
        if (pool.empty()) {
            slot->set(nullptr);
            continue;
        }
        const auto drawn = pool.begin() + engine::Random::Range(0, static_cast<int>(pool.size()));
        slot->set(*drawn);
        slot->ShowAsPick();
        // Taken out so that one round cannot offer a card twice. It comes after set(), because
        // erasing invalidates the iterator.
        pool.erase(drawn);
        slot->Node().GetComponent<kit::TweenScale>()->Restart();
    }
    cardGrid_->Reposition();
}

void UnifyFormationPanel::OnSlotClick(int slot) {
    const auto card = slots_[slot]->GetHeroInstInfo();
    // A second click during the slide is dropped, so a round adds one card at most.
    // ShowSelectCards clears the flag.
    if (sliding_ || !card) return;
    sliding_ = true;
    const auto slide = slots_[slot]->Node().GetComponent<kit::TweenPosition>();
    slide->from = slide->to = slots_[slot]->Node().LocalPosition();
    // With three slots, slot 0 travels 300 and slot 2 travels 100.
    slide->to.x += kSlideStep * static_cast<float>(std::ssize(slots_) - slot);
    // The name is captured by value, as this function has long returned when the slide ends.
    slide->Ends().onFinished = {this, [this, name = card->name()] { AddToCardGroup(name); }};
    slide->Restart();
}

void UnifyFormationPanel::AddToCardGroup(const std::string& cardName) {
    curHeroGroup_->AddCard(HeroInstInfo::byName(cardName));
    RefreshCardGroupCards();
    ShowSelectCardsOrExit();
}

void UnifyFormationPanel::Exit() {
    // Handed over before the level screen shows its section, so that the screen finds the new
    // group in place.
    SystemLevelInfo::self().SetCurHeroGroup(curHeroGroup_);
    UIManager::closePanel(PanelDef::UnifyFormation);
    if (const auto screen = UnifyLevelPanel::Inst()) screen->ShowSection();
}

}  // namespace Tavrin
