/*
 * Shows the card collection by kind, with owned cards above those still missing. A change of tab,
 * of order or in the hero table leads to RefreshCards, which filters and sorts the cards, splits
 * them into two groups, fills a pooled grid for each and then places the second below the first. A
 * click on a card opens its management screen or its detail view. The list of owned cards is
 * shared with the management screen, so it is refilled in place and not replaced.
 */
#include "ui/meta/cards/CardsPanel.h"

#include <algorithm>
#include <array>

#include "core/DebugManager.h"
#include "data/records/unit/CampInfo.h"
#include "data/records/unit/HeroInfo.h"
#include "data/store/LocalizationInfo.h"
#include "engine/resources/Fields.h"
#include "kit/input/EventListener.h"
#include "kit/widgets/Grid.h"
#include "kit/widgets/Label.h"
#include "kit/widgets/ScrollView.h"
#include "kit/widgets/Sprite.h"
#include "player/records/HeroInstInfo.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/guide/GuidePoint.h"
#include "ui/meta/cards/CardScreens.h"
#include "ui/meta/cards/CardsSortPanel.h"
#include "ui/meta/cards/HeroDetailPanel.h"

namespace Tavrin {
namespace {

constexpr char kCellTemplate[] = "UI/Card/GridItem/CardsItem";
// Tabs are made by casting 0 up to this value, so the enumerators before end must run from 0
// without gaps.
constexpr int kTabCount = static_cast<int>(ECardSubType::end);
constexpr float kGroupGap = 30;

// One way to sort: the text key shown on the sort label, and a comparison that is negative when
// its first card goes first.
struct Order {
    const char* nameKey;
    int (*compare)(const HeroInfo&, const HeroInfo&);
};

// By ECardOrderType.
constexpr std::array<Order, 4> kOrders = {{{"UI.camp", HeroInfo::SortByCamp},
                                           {"UI.job", HeroInfo::SortByJob},
                                           {"UI.quality", HeroInfo::SortByQuality},
                                           {"UI.cost", HeroInfo::SortByCost}}};

const Order& OrderOf(CardsPanel::ECardOrderType order) {
    // The enum value is the index, so the table must follow the enum's order. A value past the
    // table makes at() throw.
    return kOrders.at(static_cast<size_t>(order));
}

// The handbook lies hidden under this screen, so the stack is asked and not its object.
bool OpenedFromHandbook() {
    return std::ranges::count(UIManager::OpenPanels(), PanelDef::Guide) > 0;
}

}  // namespace

ENGINE_COMPONENT(CardsPanel);

engine::Ref<CardsPanel> CardsPanel::self() {
    return UIManager::getPanel<CardsPanel>(PanelDef::Cards);
}

void CardsPanel::Show() {
    UIManager::showPanel(PanelDef::Cards);
}

void CardsPanel::Describe(engine::Fields& fields) {
    BasePanel::Describe(fields);
    fields("gridCardSubTypes", gridCardSubTypes_);
    fields("goBtnSort", goBtnSort_);
    fields("labelOrder", labelOrder_);
    fields("labelCardHave", labelCardHave_);
    fields("ScrollViewCards", scrollViewCards_);
    fields("goCardsHave", have_.node);
    fields("gridCardsHave", have_.grid);
    fields("goCardsNoHave", noHave_.node);
    fields("gridCardsNoHave", noHave_.grid);
}

void CardsPanel::OnWake() {
    gridMgrCardSubTypes_.init(gridCardSubTypes_);
    gridMgrCardSubTypes_.setCount(kTabCount);
    kit::BindClick(goBtnSort_, this, &CardsPanel::OnSortClick);
    // Any change to the hero table redraws the screen, since a new hero moves a card from the
    // lower group to the upper and a new star alters its cell.
    Tables::registNotify(HeroInstInfo::tableName(), {this, &CardsPanel::Refresh});
}

void CardsPanel::SetCurCardSubType(ECardSubType tab) {
    // Choosing the current tab again does nothing, which spares the rebuild and keeps the scroll
    // position.
    if (tab == curCardSubType_) return;
    curCardSubType_ = tab;
    RefreshCardTypeTab();
    RefreshCards();
}

void CardsPanel::SetCardOrderType(ECardOrderType order) {
    if (order == cardOrderType_) return;
    cardOrderType_ = order;
    RefreshCards();
}

void CardsPanel::Refresh(Tables::Opt, int) {
    RefreshCardTypeTab();
    RefreshCards();
}

void CardsPanel::RefreshCardTypeTab() {
    for (int i = 0; i < kTabCount; ++i) {
        const auto tab = static_cast<ECardSubType>(i);
        gridMgrCardSubTypes_.Item(i).Refresh(tab, tab == curCardSubType_);
    }
}

void CardsPanel::RefreshCards() {
    // The split comes first because both groups, the count and the placing below all read its
    // lists.
    ClassifyCards();
    ShowGroup(have_);
    if (const size_t owned = have_.cards->size(); owned > 0) {
        // Item(0) is valid only now: ShowGroup creates the pool, and only for a group that has
        // cards. The name lets a guide point at the first owned card.
        if (const auto anchor = have_.cells->Item(0)->gp) anchor->SetPointName("Card1");
        // The label shows owned and total for this kind: 9 owned and 21 missing gives 9 and 30.
        labelCardHave_->SetText(LocalizationInfo::getTextWithParam(
            "UI.cards_have", {std::to_string(owned), std::to_string(owned + noHave_.cards->size())}));
    }
    ShowGroup(noHave_);
    PlaceCardsNotOwned();

    labelOrder_->SetKey(OrderOf(cardOrderType_).nameKey);
    // The order label's parent shows on the "yx" tab only, though the chosen order sorts the cards
    // of every tab.
    labelOrder_->Node().Parent()->SetActive(curCardSubType_ == ECardSubType::yx);
    // Scrolling is reset last, after both groups have their new contents and places.
    scrollViewCards_->ResetPosition();
}

void CardsPanel::ClassifyCards() {
    // The enumerator's own name is compared with the table's subType, so renaming an enumerator
    // would empty its tab.
    const std::string kind = base::EnumName(curCardSubType_);
    Cards cards = HeroInfo::datas().Where([&](const HeroInfo& card) { return card.subType() == kind; });
    const auto compare = OrderOf(cardOrderType_).compare;
    // A stable sort keeps cards that compare as equal in the order they were fetched, so they
    // don't swap places between refreshes.
    std::ranges::stable_sort(cards, [&](const auto& a, const auto& b) { return compare(*a, *b) < 0; });

    // Clearing keeps the same vector, so a card screen that was given this list sees the new
    // contents. A new vector would leave it with the old ones.
    have_.cards->clear();
    noHave_.cards->clear();
    for (const auto& card : cards)
        (HeroInstInfo::HasHero(card->name()) ? have_ : noHave_).cards->push_back(card);
}

void CardsPanel::ShowGroup(Group& group) {
    const Cards& cards = *group.cards;
    // An empty group is hidden and left alone, and its pool isn't created until it first has a
    // card.
    group.node->SetActive(!cards.empty());
    if (cards.empty()) return;
    if (!group.cells)
        group.cells = ItemPoolMgr<CardsItem>::CreateItemPool(kCellTemplate, &group.grid->Node());
    group.cells->SetCount(std::ssize(cards));
    for (int i = 0; i < std::ssize(cards); ++i) {
        const auto cell = group.cells->Item(i);
        // The pool hands its spare cells back in any order, and the grid lays them out in the tree's.
        cell->Node().SetSiblingIndex(i);
        cell->Set(cards[i], {this, &CardsPanel::OnCardClick});
    }
    // The grid lays out its cells only once all of them have their sibling index.
    group.grid->Reposition();
}

void CardsPanel::PlaceCardsNotOwned() {
    const int perLine = have_.grid->maxPerLine;
    // Zero would be a division by zero below, so the lower group then stays where it was.
    if (perLine == 0) return DebugManager::Log("error: gridCardsHave.maxPerLine == 0");
    // Rounds up so that a partly filled line counts: 9 cards at 4 per line give (9 + 3) / 4 = 3
    // lines, and 8 cards give 2.
    const int lines = (static_cast<int>(have_.cards->size()) + perLine - 1) / perLine;
    // With 3 lines of height 100 the lower group starts at -30 - 300 = -330. With no owned cards
    // it moves up to 0, without a gap.
    const float y = lines > 0 ? -kGroupGap - have_.grid->CellHeight() * static_cast<float>(lines) : 0;
    noHave_.node->SetLocalPosition({0, y, 0});
}

void CardsPanel::OnSortClick() {
    CardsSortPanel::Show(cardOrderType_);
}

void CardsPanel::OnCardClick(const std::shared_ptr<HeroInfo>& card) {
    if (!card) return DebugManager::Log("hi == null");
    // The search compares pointers, which works because the cells were given the same shared
    // objects that the list holds.
    const auto owned = std::ranges::find(*have_.cards, card);
    // Missing cards have nothing to manage and get the detail view; so does every card when the
    // handbook is among the open panels.
    if (owned == have_.cards->end() || OpenedFromHandbook()) return HeroDetailPanel::Show(card);
    // The position in the owned list goes along with the list itself, so the screen can step to
    // the neighbouring cards.
    ShowCardScreen(have_.cards, static_cast<int>(owned - have_.cards->begin()));
}

void CardsPanel::CardSubTypeItem::init(engine::SceneObject* cell) {
    GridItem::init(cell);
    labelTypeName_ = findComponent<kit::Label>("LabelTypeName");
    sprBg_ = findComponent<kit::Sprite>("BG");
    // The tab is read at the time of the click, so the cell reports whichever one Refresh gave it
    // last.
    kit::BindClick(sprBg_, this, [this] {
        if (const auto screen = self()) screen->SetCurCardSubType(cardSubType_);
    });
}

void CardsPanel::CardSubTypeItem::Refresh(ECardSubType tab, bool current) {
    const engine::Color currentOutline = engine::Color::FromBytes(186, 97, 37);
    const engine::Color otherOutline = engine::Color::FromBytes(113, 20, 20);
    cardSubType_ = tab;
    // Sprite and outline colour both depend on current, so every tab must be refreshed when the
    // choice changes, the one just left included.
    sprBg_->SetSpriteName(current ? "dl1" : "dl2");
    labelTypeName_->SetText(CardSubTypeInfo::GetCardSubTypeName(tab));
    labelTypeName_->SetColor(engine::kWhite);
    labelTypeName_->effect = kit::TextEffect::outline;
    labelTypeName_->effectColor = current ? currentOutline : otherOutline;
}

}  // namespace Tavrin
