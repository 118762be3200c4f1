/*
 * Runs the screen in two modes, told apart by `curHeroGroup_`: null shows the list of formations,
 * anything else the cards of that formation. Clicks and drops change this state or the records,
 * and most then only ask for a refresh, which OnUpdate carries out. The cells reach the screen
 * through `self()` and look up their record by position in the lists that the last refresh built,
 * so those lists must be filled before the item counts are set.
 */
#include "ui/meta/formation/FormationPanel.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "data/records/unit/CampInfo.h"
#include "data/records/unit/HeroInfo.h"
#include "data/store/LocalizationInfo.h"
#include "engine/resources/Fields.h"
#include "kit/input/EventListener.h"
#include "kit/widgets/Grid.h"
#include "kit/widgets/Label.h"
#include "kit/widgets/Sprite.h"
#include "kit/widgets/TextInput.h"
#include "player/records/HeroGroupInstInfo.h"
#include "player/records/HeroInstInfo.h"
#include "ui/framework/MsgBoxOK.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/guide/GuidePoint.h"
#include "ui/framework/lists/UIScrollViewMgr.h"
#include "ui/meta/cards/CardScreens.h"
#include "ui/meta/cards/RowWatch.h"
#include "ui/meta/formation/CardDrag.h"
#include "ui/meta/formation/GroupCard.h"
#include "ui/meta/items/Card.h"

namespace Tavrin {

namespace {

// Finds the tab that lists a card. Cards of type "yx" are matched by camp, so the camp's text must
// equal the enum name of its tab: "wei" gives ECardType::wei. Another type, or a "yx" card of a
// camp without a tab, gives no tab, and ClassifyCards then leaves the card out of the collection.
std::optional<ECardType> TabOf(const HeroInfo& card) {
    if (card.CardType() == "gq") return ECardType::qixie;
    if (card.CardType() == "zs") return ECardType::zhanshu;
    if (card.CardType() != "yx") return std::nullopt;
    for (const ECardType tab :
         {ECardType::wei, ECardType::shu, ECardType::wu, ECardType::jin, ECardType::qun})
        if (card.camp() == base::EnumName(tab)) return tab;
    return std::nullopt;
}

// The results are sprite names, not text for the player, so they must not be translated.
const char* MaskOf(const HeroInfo& card) {
    if (card.CardType() == "gq") return "器械框遮罩";
    return card.CardType() == "zs" ? "战术遮罩" : "头像框遮罩";
}

// A dark shade that keeps the cream name readable on its camp's button; Wu's button is red.
engine::Color OutlineOf(ECampType camp) {
    switch (camp) {
        case ECampType::wei: return engine::Color::FromBytes(54, 70, 133);
        case ECampType::shu: return engine::Color::FromBytes(119, 70, 49);
        case ECampType::wu: return engine::Color::FromBytes(104, 26, 19);
        case ECampType::jin: return engine::Color::FromBytes(89, 54, 116);
        case ECampType::qun: return engine::Color::FromBytes(118, 122, 106);
        // Covers `all` and any camp without a shade of its own.
        default: return engine::Color::FromBytes(110, 88, 84);
    }
}

// A formation under such a name would vanish from this screen and become a unify deck.
bool IsReservedName(const std::string& name) {
    using enum LevelInfo::eDiff;
    return std::ranges::any_of(std::array{normal, hard, nightmare}, [&](auto diff) {
        return name == HeroGroupInstInfo::getUnifyLevelGroup(diff);
    });
}

}  // namespace

// The cells

void FormationPanel::CardTypeItem::init(engine::SceneObject* cell) {
    GridItem::init(cell);
    // The type is read at the time of the click, so this one binding stays right when Set gives
    // the cell another tab.
    kit::BindClick(cell->Find("sprCardType"), this, [this] { self()->SetCardType(cardType_, false); });
}

void FormationPanel::CardTypeItem::Set(ECardType type, bool chosen) {
    cardType_ = type;
    SetSpi(findComponent<kit::Sprite>("sprCardType"), CardTypeInfo::GetCardTypeIconByECardType(type));
    root->Find("sprChoose")->SetActive(chosen);
}

// A card of the collection, masked while the edited formation holds it.
class FormationPanel::CardItem : public UIScrollViewMgr::ExItem {
    void init(engine::SceneObject* cell) override {
        ExItem::init(cell);
        kit::BindClick(cell->Find("Card"), this,
                       [this] { ShowCardScreen(self()->listCurHeroInfos_, posIndex()); });
    }

    // Ends the watch that onReposition starts.
    void clear() override { watch_.Stop(); }

    void onReposition() override {
        const Cards& cards = *self()->listCurHeroInfos_;
        // A position past the end gives null, and Refresh then hides the cell. With 3 cards,
        // positions 0 to 2 have a hero and position 3 has none.
        heroInstInfo_ =
            posIndex() < std::ssize(cards) ? HeroInstInfo::byName(cards[posIndex()]->name()) : nullptr;
        if (posIndex() == 0) findComponent<GuidePoint>("Card")->SetPointName("Card1");
        watch_.Follow(heroInstInfo_, {this, &CardItem::Refresh});
        Refresh();
    }

    // Runs on each reposition and again from the watch, so it has to cope with a cell that has no
    // hero. It asks anew whether the card is in the edited formation, which is how the mask
    // follows an added or removed card.
    void Refresh() {
        show(heroInstInfo_ != nullptr);
        if (!heroInstInfo_) return;
        findComponent<Card>("Card")->set(heroInstInfo_);
        const auto mask = findComponent<kit::Sprite>("Choose");
        mask->Node().SetActive(self()->cardIsInGroup(heroInstInfo_->name()));
        SetSpi(mask, MaskOf(*heroInstInfo_->heroInfo()));
    }

    std::shared_ptr<HeroInstInfo> heroInstInfo_;
    RowWatch watch_;
};

// A formation, or after the last one the button that starts another.
class FormationPanel::CardGroupItem : public UIScrollViewMgr::ExItem {
    void init(engine::SceneObject* cell) override {
        ExItem::init(cell);
        // The group is null in the cell that serves as the button, and OnCardGroupClick ignores
        // null.
        kit::BindClick(cell->Find("CardGroup/BG"), this, [this] { self()->OnCardGroupClick(group_); });
        kit::BindClick(cell->Find("BtnNewCardGroup"), this, [] { self()->OnBtnNewCardGroupClick(); });
    }

    void onReposition() override {
        const auto& groups = self()->listCardGroups_;
        // With 3 formations, position 3 gets null and so turns into the button.
        group_ = posIndex() < std::ssize(groups) ? groups[posIndex()] : nullptr;
        if (posIndex() == 0) findComponent<GuidePoint>("CardGroup/BG")->SetPointName("CardsGroup1");
        root->Find("CardGroup")->SetActive(group_ != nullptr);
        root->Find("BtnNewCardGroup")->SetActive(group_ == nullptr);
        if (!group_) return;

        const auto name = findComponent<kit::Label>("CardGroup/LabName");
        name->SetText(group_->groupName());
        name->effectColor = OutlineOf(group_->campType());
        SetSpi(findComponent<kit::Sprite>("CardGroup/BG"), CampInfo::GetCampCardGroupBG(group_->campType()));
        root->Find("CardGroup/WWC")->SetActive(!group_->bComplete());
    }

    std::shared_ptr<HeroGroupInstInfo> group_;
};

// A card of the edited formation.
class FormationPanel::GroupCardItem : public UIScrollViewMgr::ExItem {
    void init(engine::SceneObject* cell) override {
        ExItem::init(cell);
        // Added here and not in onReposition, which can run again for the same cell and would add
        // another handler each time.
        cell->Find("GroupCard")->AddComponent<GroupCardDrag>();
    }

    void onReposition() override {
        // The edited formation may already have been closed when a cell is placed, and the cell
        // then stays as it is.
        if (const auto& group = self()->curHeroGroup_)
            findComponent<GroupCard>("GroupCard")->ShowCardOf(*group, posIndex());
    }
};

// The screen

ENGINE_COMPONENT(FormationPanel);

// Returns the slot that OnWake fills. It can be read before that, so callers outside this screen
// test the result first.
engine::Ref<FormationPanel> FormationPanel::self() {
    return base::FirstUse<engine::Ref<FormationPanel>>();
}

void FormationPanel::show() {
    UIManager::showPanel(PanelDef::Formation);
}

void FormationPanel::Describe(engine::Fields& fields) {
    BasePanel::Describe(fields);
    fields("gridCardTypes", gridCardTypes_);
    fields("scrollViewMgrCards", scrollViewMgrCards_);
    fields("scrollViewMgrCardGroups", scrollViewMgrCardGroups_);
    fields("scrollViewMgrGroupCards", scrollViewMgrGroupCards_);
    fields("emptyTip", emptyTip_);
    // The key differs in its first letter from the member, here and on the next line, so a rename
    // of one must not be carried over to the other.
    fields("LabelTips", labelTips_);
    fields("LabelCardOrGroupCount", labelCardOrGroupCount_);
    fields("lableCardGroupName", lableCardGroupName_);
    fields("goBtnCardGroup", goBtnCardGroup_);
    fields("goPanelDeleteOrRename", goPanelDeleteOrRename_);
    fields("btnDeleteCardGroup", btnDeleteCardGroup_);
    fields("btnRenameCardGroup", btnRenameCardGroup_);
    fields("goPanelSureDelete", goPanelSureDelete_);
    fields("btnDeleteOK", btnDeleteOK_);
    fields("btDeleteCancel", btDeleteCancel_);
    fields("goPanelRename", goPanelRename_);
    fields("inputName", inputName_);
    fields("btRenameOK", btRenameOK_);
    fields("btnGroupComplete", btnGroupComplete_);
    fields("btnBack", btnBack_);
    fields("dragCard", dragCard_);
    fields("outsides", outsides_);
}

void FormationPanel::OnWake() {
    // Comes first because the cells find the screen only through this slot.
    base::FirstUse<engine::Ref<FormationPanel>>() = this;
    gridMgrCardTypes_.init(gridCardTypes_);
    // Renaming and deleting act on the edited formation, so their panel does not open from the
    // list of formations.
    kit::BindClick(goBtnCardGroup_, this, [this] {
        if (curHeroGroup_) ShowSubPanel(goPanelDeleteOrRename_);
    });
    kit::BindClick(btnDeleteCardGroup_, this, [this] { ShowSubPanel(goPanelSureDelete_); });
    kit::BindClick(btnRenameCardGroup_, this, &FormationPanel::OnBtnRenameCardGroupClick);
    kit::BindClick(btnDeleteOK_, this, &FormationPanel::OnBtnDeleteOKClick);
    kit::BindClick(btDeleteCancel_, this, [this] { ShowSubPanel(nullptr); });
    kit::BindClick(btRenameOK_, this, &FormationPanel::OnBtnRenameOKClick);
    kit::BindClick(btnBack_, this, [] { UIManager::hideTopPanel(); });
    kit::BindClick(btnGroupComplete_, this, &FormationPanel::OnBtnGroupCompleteClick);
    for (const Object& outside : outsides_) kit::BindClick(outside, this, &FormationPanel::OnOutsideClick);
}

// Sorts the owned cards into tabs anew at each showing, so cards gained since the last one appear.
// The camp is forced because `all` may already be the current one, and the tabs would then not be
// redrawn.
void FormationPanel::onShow(const PanelArgs&) {
    ClassifyCards();
    ShowSubPanel(nullptr);
    SetCampType(ECampType::all, true);
    Edit(nullptr);
}

// Each flag is cleared before its refresh runs, so a request for the same list made during that
// refresh is kept for the next frame and not wiped out.
void FormationPanel::OnUpdate() {
    if (std::exchange(bNeedRefreshCardTypes_, false)) RefreshCardTypes();
    if (std::exchange(cardsRequest_.needed, false)) RefreshCards(cardsRequest_.reposition);
    if (std::exchange(cardGroupsRequest_.needed, false)) RefreshCardGroups(cardGroupsRequest_.reposition);
    if (std::exchange(groupCardsRequest_.needed, false)) RefreshGroupCards(groupCardsRequest_.reposition);
}

void FormationPanel::SetCampType(ECampType camp, bool forced) {
    if (camp == curCampType_ && !forced) return;
    curCampType_ = camp;
    const auto tabs = CampInfo::GetCardTypesByECampType(camp);
    // Forced, because the row of tabs belongs to the new camp even when its first tab is the one
    // already chosen. A camp without tabs falls back to `qixie`.
    SetCardType(tabs.empty() ? ECardType::qixie : tabs.front(), true);
}

void FormationPanel::SetCardType(ECardType type, bool forced) {
    if (type == curCardType_ && !forced) return;
    curCardType_ = type;
    NeedRefreshCardTypes();
    NeedRefreshCards(true);
}

// False while no formation is edited, so the collection shows no masks next to the list of
// formations.
bool FormationPanel::cardIsInGroup(const std::string& cardName) const {
    return curHeroGroup_ && std::ranges::count(curHeroGroup_->listCardNames(), cardName) > 0;
}

void FormationPanel::ClassifyCards() {
    // Without this, each showing of the screen would append every card once more.
    dicCardType2listHeroInfos_.clear();
    for (const auto& hero : HeroInstInfo::Owned()) {
        const auto card = hero->heroInfo();
        if (const auto tab = card ? TabOf(*card) : std::nullopt)
            dicCardType2listHeroInfos_[*tab].push_back(card);
    }
    // The stable sort keeps cards of equal quality in the order in which they are owned.
    for (auto& [tab, cards] : dicCardType2listHeroInfos_)
        std::ranges::stable_sort(
            cards, [](const auto& a, const auto& b) { return HeroInfo::SortByQuality(*a, *b) < 0; });
}

void FormationPanel::RefreshCardTypes() {
    const auto tabs = CampInfo::GetCardTypesByECampType(curCampType_);
    gridMgrCardTypes_.setCount(static_cast<int>(tabs.size()));
    for (int i = 0; i < std::ssize(tabs); ++i)
        gridMgrCardTypes_.Item(i).Set(tabs[i], tabs[i] == curCardType_);
}

void FormationPanel::RefreshCards(bool reposition) {
    // A tab without cards gets an empty entry from operator[], and so an empty list and the tip.
    // The list is a new object each time, so a holder of the former pointer still sees the list it
    // was given.
    listCurHeroInfos_ = std::make_shared<Cards>(dicCardType2listHeroInfos_[curCardType_]);
    scrollViewMgrCards_->setItemRealCountEx<CardItem>(static_cast<int>(listCurHeroInfos_->size()),
                                                      reposition);
    emptyTip_->SetActive(listCurHeroInfos_->empty());
    labelTips_->SetKey(curHeroGroup_ ? "UI.tip_formation2" : "UI.tip_formation1");
}

// This method and RefreshGroupCards write the same two labels, the title and the count. Each
// returns early in the other's mode, so the labels show the right one even when both run in one
// frame.
void FormationPanel::RefreshCardGroups(bool reposition) {
    btnBack_->SetActive(!curHeroGroup_);
    scrollViewMgrCardGroups_->Node().SetActive(!curHeroGroup_);
    if (curHeroGroup_) return;

    listCardGroups_ = HeroGroupInstInfo::datas().All();
    // The unify decks are stored among the formations but are neither listed nor counted towards
    // the limit here.
    std::erase_if(listCardGroups_, [](const auto& group) { return group->isUnifyLevelGroup(); });
    std::ranges::sort(listCardGroups_,
                      [](const auto& a, const auto& b) { return a->CompareTo(b.get()) < 0; });
    const int count = static_cast<int>(listCardGroups_.size());
    const int limit = HeroGroupInstInfo::cardGroupCountMax();
    // One cell more than there are formations makes room for the button, up to the limit. If the
    // limit were 9, 3 formations would give 4 cells, and 9 would give min(10, 9) = 9, so the
    // button is gone.
    scrollViewMgrCardGroups_->setItemRealCountEx<CardGroupItem>(std::min(count + 1, limit), reposition);
    lableCardGroupName_->SetText(LocalizationInfo::getText("UI.mygroup"));
    labelCardOrGroupCount_->SetText(fmt::format("{}/{}", count, limit));
}

void FormationPanel::RefreshGroupCards(bool reposition) {
    btnGroupComplete_->SetActive(bInHeroGroup());
    scrollViewMgrGroupCards_->Node().SetActive(bInHeroGroup());
    if (!curHeroGroup_) return;

    const int count = static_cast<int>(curHeroGroup_->listCardNames().size());
    scrollViewMgrGroupCards_->setItemRealCountEx<GroupCardItem>(count, reposition);
    lableCardGroupName_->SetText(curHeroGroup_->groupName());
    labelCardOrGroupCount_->SetText(fmt::format("{}/{}", count, HeroGroupInstInfo::GroupCardsCountMax));
}

// All three lists depend on the edited formation: the collection for its masks and tip, the column
// for which of its two lists it shows.
void FormationPanel::Edit(std::shared_ptr<HeroGroupInstInfo> group) {
    curHeroGroup_ = std::move(group);
    NeedRefreshCards(true);
    NeedRefreshCardGroups(true);
    NeedRefreshGroupCards(true);
}

// The button has no cell once the limit is reached, but this method is public, so the limit is
// checked here too. The count is that of the last refresh of the list.
void FormationPanel::OnBtnNewCardGroupClick() {
    if (std::ssize(listCardGroups_) >= HeroGroupInstInfo::cardGroupCountMax())
        return MsgBoxOK::show(LocalizationInfo::getText("UI.getLimit"));
    UIManager::showPanel(PanelDef::ChooseCamp);
}

void FormationPanel::CreateNewCardGroup(ECampType camp) {
    const auto group = HeroGroupInstInfo::AddNewGroup(HeroGroupInstInfo::kNewGroupName, camp);
    // The stored default is Chinese; a player of another language gets it in theirs.
    const auto named =
        LocalizationInfo::getTextWithParam("UI.formation.defaultName", {std::to_string(group->id())});
    // The localized name contains the id, which exists only once the group has been added, hence
    // the rename afterwards. It is skipped when the names are already equal.
    if (named != group->groupName()) group->Rename(named);
    // Must come before the rename panel, which opens only while a formation is edited. Edit sets
    // the formation at once, though the lists follow later.
    OnCardGroupClick(group);
    OnBtnRenameCardGroupClick();
}

void FormationPanel::OnCardGroupClick(std::shared_ptr<HeroGroupInstInfo> group) {
    if (!group) return;
    // Reads the camp before the pointer is moved away in the next line, and narrows the tabs to
    // those of that camp.
    SetCampType(group->campType(), true);
    Edit(std::move(group));
}

void FormationPanel::AddToCardGroup(const std::shared_ptr<HeroInstInfo>& hero) {
    // A refused card changes nothing, so no refresh is asked for.
    if (!curHeroGroup_ || !hero || !curHeroGroup_->AddCard(hero)) return;
    NeedRefreshCards(false);
    NeedRefreshGroupCards(false);
}

void FormationPanel::RemoveFromCardGroup(const std::shared_ptr<HeroInstInfo>& hero) {
    if (!curHeroGroup_ || !hero) return;
    curHeroGroup_->RemoveCard(hero);
    RefreshCards(false);
    RefreshGroupCards(false);
}

// Compares each panel with the wanted one, so opening one closes the other two, and null matches
// none of them.
void FormationPanel::ShowSubPanel(const Object& panel) {
    for (const Object& each : {goPanelDeleteOrRename_, goPanelSureDelete_, goPanelRename_})
        each->SetActive(each.Get() == panel.Get());
}

void FormationPanel::OnBtnRenameCardGroupClick() {
    if (!curHeroGroup_) return;
    ShowSubPanel(goPanelRename_);
    inputName_->SetValue(curHeroGroup_->groupName());
    inputName_->SetSelected(true);
}

void FormationPanel::OnBtnRenameOKClick() {
    // Refused before anything is stored, and the panel stays open for another name.
    if (IsReservedName(inputName_->Value()))
        return MsgBoxOK::show(LocalizationInfo::getText("UI.formation.reserved"));
    curHeroGroup_->Rename(inputName_->Value());
    ShowSubPanel(nullptr);
    // Both are asked for because the name stands in the list of formations and, while one is
    // edited, in the title.
    NeedRefreshCardGroups(true);
    NeedRefreshGroupCards(true);
}

void FormationPanel::OnBtnDeleteOKClick() {
    // The record is deleted while the screen still holds it. Edit then lets go of it and has the
    // list built anew without it.
    curHeroGroup_->Delete();
    ShowSubPanel(nullptr);
    Edit(nullptr);
}

void FormationPanel::OnBtnGroupCompleteClick() {
    // Opening the formation narrowed the tabs to its camp, and this brings back those of `all`.
    SetCampType(ECampType::all, true);
    Edit(nullptr);
}

// While a formation is edited, a click outside closes only the open sub-panel. From the list of
// formations it closes the screen.
void FormationPanel::OnOutsideClick() {
    if (curHeroGroup_) return ShowSubPanel(nullptr);
    UIManager::hideTopPanel();
}

}  // namespace Tavrin
