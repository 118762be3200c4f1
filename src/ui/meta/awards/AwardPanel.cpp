/*
 * Shows what a chapter's box holds and pays it out once. Opening the panel stores the box's
 * identity from the arguments, looks up its drop table and state, and draws the button and the
 * reward cells from them. A claim marks the box and adds the rewards inside one save transaction,
 * then closes the panel, and closing redraws the boxes on the level screens that are showing.
 */
#include "ui/meta/awards/AwardPanel.h"

#include "battle/units/loot/DropTable.h"
#include "core/AudioMgr.h"
#include "data/records/item/DropTableInfo.h"
#include "data/records/item/TreasureInfo.h"
#include "data/records/level/ChapterAwardInfo.h"
#include "data/store/LocalizationInfo.h"
#include "engine/resources/Fields.h"
#include "kit/input/EventListener.h"
#include "kit/widgets/Grid.h"
#include "kit/widgets/Label.h"
#include "kit/widgets/ScrollView.h"
#include "kit/widgets/Sprite.h"
#include "player/records/TreasureInstInfo.h"
#include "player/save/SaveTransaction.h"
#include "ui/battle/levels/FreeLevelPanel.h"
#include "ui/battle/levels/StoryLevelPanel.h"
#include "ui/battle/levels/UnifyLevelPanel.h"
#include "ui/framework/ClientMessage.h"
#include "ui/framework/MsgBoxOK.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/widgets/UIGrayTool.h"

namespace Tavrin {
namespace {

constexpr float kPickOneSeconds = 2;

template <class LevelScreen>
void RedrawBoxes(PanelDef panel) {
    // The screen may not exist or may be hidden, and then there is nothing to redraw.
    if (const auto screen = UIManager::getPanel<LevelScreen>(panel); screen && screen->IsShow())
        screen->RefreshBox();
}

}  // namespace

// Counts by name, kept apart by kind because each kind is looked up in its own table and the
// treasures are added to the save by a different call.
struct AwardPanel::Rewards {
    DropTableInfo::Counts items;
    DropTableInfo::Counts treasures;
    DropTableInfo::Counts exclusives;
};

ENGINE_COMPONENT(AwardPanel);

engine::Ref<AwardPanel> AwardPanel::Inst() {
    return UIManager::getPanel<AwardPanel>(PanelDef::Award);
}

void AwardPanel::show(ECampType camp, LevelInfo::eDiff diff, int chapterId, int box, eAwardType type) {
    // The order of these arguments must match the indexes that onShow reads. The chapter's row may
    // be null, which setChapterAwardUI answers with a message.
    UIManager::showPanel(PanelDef::Award,
                         {box, diff, type, ChapterAwardInfo::getAwardInfo(base::EnumName(camp), chapterId)});
}

void AwardPanel::Describe(engine::Fields& fields) {
    BasePanel::Describe(fields);
    fields("awardGrid", awardGrid_);
    fields("GetAwardBtn", getAwardBtn_);
    fields("CloseAwardBtn", closeAwardBtn_);
    fields("labTitle", labTitle_);
    fields("star", star_);
}

void AwardPanel::OnWake() {
    kit::BindClick(closeAwardBtn_, this, &AwardPanel::OnClickCloseAward);
    kit::BindClick(getAwardBtn_, this, &AwardPanel::OnClickGetAward);
    awardGridMgr_.init(awardGrid_, CommonItemGridItem::kTemplate);
}

void AwardPanel::onShow(const PanelArgs& args) {
    awardId_ = args.Get<int>(0);
    diff_ = args.Get<LevelInfo::eDiff>(1);
    awardType_ = args.Get<eAwardType>(2);
    awardInfo_ = args.Get<std::shared_ptr<ChapterAwardInfo>>(3);
    CommonItemGridItem::ResetStaticVariable();
    // A piece picked on an earlier visit must not count as the choice for this box, since Claim
    // pays out whatever is selected.
    if (CommonItemGridItem* selected = CommonItemGridItem::selected()) selected->UnSelect();
    setChapterAwardUI();
}

void AwardPanel::onClose() {
    RedrawBoxes<StoryLevelPanel>(PanelDef::StoryLevel);
    RedrawBoxes<FreeLevelPanel>(PanelDef::FreeLevel);
    RedrawBoxes<UnifyLevelPanel>(PanelDef::UnifyLevel);
}

void AwardPanel::setChapterAwardUI() {
    // A box that turns out to hold nothing must not offer the last one's rewards.
    ShowButton(false, false);
    // ShowRewards reads canGet_, so ShowButton has to run before it, here and again below.
    ShowRewards({});
    labTitle_->SetText("");
    star_->SetActive(false);

    if (!awardInfo_) return MsgBoxOK::show(LocalizationInfo::getText("UI.error.noAwardInfo"));
    dtName_ = awardInfo_->getAwardDropTable(static_cast<int>(diff_), awardId_);
    // An empty table name leaves the panel in the blank state set above, with the button off. This
    // holds for unify boxes too, though their preview does not read the table.
    if (dtName_.empty()) return;
    ShowButton(AwardInstInfo::canGetAward(awardInfo_, awardType_, diff_, awardId_),
               AwardInstInfo::isAwardGot(awardInfo_, awardType_, diff_, awardId_));
    star_->SetActive(awardType_ != eAwardType::unify);
    labTitle_->SetText(Title());
    ShowRewards(Preview());
}

std::string AwardPanel::Title() const {
    if (awardType_ == eAwardType::unify) return LocalizationInfo::getText("UI.boxAward.unify");
    const auto sections =
        std::ssize(LevelInfo::GetSections(awardInfo_->camp(), diff_, awardInfo_->chapterId()));
    // The number shown grows with the box and the chapter's length: box 2 of a chapter with 10
    // sections gives 20.
    return LocalizationInfo::getTextWithParam("UI.star.get", {std::to_string(awardId_ * sections)});
}

// Story and free boxes list the contents of their drop table. A unify box lists the exclusives
// stored in its award record, and nothing if there is no record.
AwardPanel::Rewards AwardPanel::Preview() const {
    Rewards rewards;
    if (awardType_ != eAwardType::unify) {
        DropTableInfo::DropTableParseItems(dtName_, rewards.items, rewards.treasures, rewards.exclusives);
    } else if (const auto record = AwardInstInfo::byName(awardInfo_->name(), awardType_)) {
        const base::Json offered = record->awardToJson(diff_, awardId_)["exclusives"];
        for (const auto& [name, count] : offered.Members()) rewards.exclusives[name] = count.AsInt();
    }
    return rewards;
}

void AwardPanel::ShowRewards(const Rewards& rewards) {
    std::vector<std::pair<std::shared_ptr<ItemInfo>, int>> cells;
    const auto list = [&](const DropTableInfo::Counts& counts, auto& rows) {
        for (const auto& [name, count] : counts) {
            // A name without a row is skipped, so there can be fewer cells than names.
            if (const auto row = rows[name]) cells.emplace_back(row, count);
        }
    };
    // The order of these three calls is the order of the cells: treasures, then exclusives, then
    // plain items.
    list(rewards.treasures, TreasureInfo::datasByName());
    list(rewards.exclusives, EquipmentInfo::datasByName());
    list(rewards.items, ItemInfo::datasByName());

    // Cells can be picked only in a unify box that is ready to claim.
    const bool canPick = canGet_ && awardType_ == eAwardType::unify;
    awardGridMgr_.setCount(std::ssize(cells));
    for (int i = 0; i < std::ssize(cells); ++i)
        awardGridMgr_.Item(i).set(cells[i].first, cells[i].second, canPick);
    // Laid out after the cells are filled, and then the scroll view, if the grid has one, goes
    // back to its start.
    awardGrid_->Reposition();
    if (const auto view = awardGrid_->Node().GetComponentInParent<kit::ScrollView>()) view->ResetPosition();
}

void AwardPanel::ShowButton(bool canGet, bool alreadyGot) {
    canGet_ = canGet;
    getAwardBtn_->Node().GetComponentInChildren<kit::Label>()->SetKey(alreadyGot ? "UI.boxAward.alreadyGet"
                                                                                 : "UI.receive");
    // Grey covers both a box not yet earned and one already claimed; only the label tells them
    // apart.
    UIGrayTool::setSprite(getAwardBtn_, !canGet);
}

void AwardPanel::OnClickGetAward() {
    if (!canGet_) return;
    // Claim uses the selected piece without checking it, so a unify box is stopped here until one
    // is picked.
    if (awardType_ == eAwardType::unify && !CommonItemGridItem::selected())
        return ClientMessage::show(LocalizationInfo::getText("UI.boxAward.unify"), kPickOneSeconds, false);
    if (!SaveTransaction::Run([this] { return Claim(); }))
        return MsgBoxOK::show(LocalizationInfo::getText("UI.boxAward.alreadyGet"));
    AudioMgr::playSound("UI/reward");
    // Clears canGet_ as well, so a further click does nothing.
    ShowButton(false, true);
    UIManager::closePanel(PanelDef::Award);
}

bool AwardPanel::Claim() {
    // The box is marked before anything is granted, so when the change is refused no reward is
    // added.
    if (!AwardInstInfo::setAwardState(awardInfo_, awardType_, diff_, awardId_,
                                      AwardInstInfo::eAwardState::alreadyGet))
        return false;
    Rewards rewards;
    if (awardType_ == eAwardType::unify) {
        const auto [piece, count] = CommonItemGridItem::selected()->Item();
        rewards.exclusives[piece->name()] = count;
    } else {
        // The draw is made here, at the claim. The cells came from Preview, so what the player
        // receives need not match them one for one.
        DropTableInfo::RealDrop(dtName_, rewards.items, rewards.treasures, rewards.exclusives);
    }
    for (const auto& [name, count] : rewards.treasures) TreasureInstInfo::AddNewTreasure(name, true);
    for (const auto& [name, count] : rewards.exclusives) ItemInstInfoBase::AddItemCount(name, count, true);
    for (const auto& [name, count] : rewards.items) ItemInstInfoBase::AddItemCount(name, count, true);
    return true;
}

void AwardPanel::OnClickCloseAward() {
    UIManager::closePanel(PanelDef::Award);
}

}  // namespace Tavrin
