/*
 * Fills one reusable sheet with an item's picture, texts and source, and follows the source when
 * its line is clicked. OnWake builds the picture cell and the card frame that Set later uses. Set
 * writes the common parts, then lets the exclusive or treasure branch overwrite labels, and ends
 * with the source. ShowSource leaves its result in getMode_ and liSource_, and the click handler
 * reads these two instead of the item.
 */
#include "ui/meta/detail/ItemSheet.h"

#include "core/util/CTools.h"
#include "data/records/item/TreasureInfo.h"
#include "data/records/level/LevelInfo.h"
#include "data/records/unit/HeroInfo.h"
#include "data/store/LocalizationInfo.h"
#include "engine/resources/Fields.h"
#include "kit/input/EventListener.h"
#include "kit/widgets/Label.h"
#include "player/records/SystemLevelInfo.h"
#include "player/records/TreasureInstInfo.h"
#include "ui/battle/levels/ChallengeLevelPanel.h"
#include "ui/battle/levels/StoryLevelPanel.h"
#include "ui/framework/ClientMessage.h"
#include "ui/meta/achievements/AchievementPanel.h"
#include "ui/meta/items/CommonItemGridItem.h"
#include "ui/meta/items/ItemRows.h"
#include "ui/meta/shop/ShopPanel.h"

namespace Tavrin {
namespace {

constexpr char kUnitCellTemplate[] = "Prefab/UI/MonsterItem";
constexpr char kFromShop[] = "item.hd.sc";
constexpr char kFromAchievements[] = "item.hd.cj";
constexpr char kNone[] = "-";
// The sheet is wider than a tile of the bag, and the item's name under it takes that room.
constexpr engine::Vec2 kNameSize{156, 38};

// The hero type wins over the job. With neither set the key is "UI.heroJob.all"; with only a job
// it ends in that job.
std::string BearerKey(const TreasureInfo& treasure) {
    if (!treasure.reqHeroType().empty()) return "UI.heroType." + treasure.reqHeroType();
    return "UI.heroJob." + (treasure.reqHeroJob().empty() ? "all" : treasure.reqHeroJob());
}

}  // namespace

ENGINE_COMPONENT(ItemSheet);

void ItemSheet::Describe(engine::Fields& fields) {
    fields("detailItem", detailItem_);
    fields("more", more_);
    fields("descLab", descLab_);
    fields("attrLab", attrLab_);
    fields("typeLab", typeLab_);
    fields("nameLab", nameLab_);
    fields("profLab", profLab_);
    fields("sourceLab", sourceLab_);
}

// Set dereferences cgi_ and unitCell_, which are created here, so the component has to wake before
// the first Set.
void ItemSheet::OnWake() {
    kit::BindClick(sourceLab_, this, &ItemSheet::onClickSourceBtn);
    cgi_ = std::make_shared<CommonItemGridItem>();
    const engine::Ref<engine::SceneObject> cell =
        CTools::loadPrefab(CommonItemGridItem::kTemplate, detailItem_);
    cgi_->init(cell);
    GridItem::findComponent<kit::Label>("lblName", cell)->SetSize(kNameSize);
    unitCell_ = CTools::loadPrefab(kUnitCellTemplate, detailItem_);
}

void ItemSheet::Set(const std::shared_ptr<ItemInfo>& item, bool withUnit) {
    unitCell_->SetActive(withUnit);
    cgi_->set(item, 0, false);
    descLab_->SetText(item->locDescDone());
    // Items of other kinds leave these labels alone, so they are blanked to drop the text of the
    // item shown before.
    for (const auto& label : {attrLab_, typeLab_, nameLab_}) label->SetText("");
    more_->SetActive(item->itemType() == EItemType::treasure);

    if (item->itemType() == EItemType::exclusive) ShowExclusive(*item);
    if (const auto treasure = std::dynamic_pointer_cast<TreasureInfo>(item)) ShowTreasure(*treasure);
    ShowSource(*item);
}

void ItemSheet::ShowExclusive(const ItemInfo& item) {
    typeLab_->SetKey("UI.prof");
    // Replaces the description that Set has just written.
    descLab_->SetText(BonusList(item.name(), "   "));
    const auto equipment = EquipmentInfo::datasByName()[item.name()];
    // An item without equipment data gives a null hero here, and the name stays blank.
    if (const auto hero = equipment ? HeroInfo::datasByName()[equipment->reqHero()] : nullptr)
        nameLab_->SetText(hero->locNameDone());
}

void ItemSheet::ShowTreasure(const TreasureInfo& treasure) {
    const auto owned = TreasureInstInfo::getInstInfo(treasure.name());
    typeLab_->SetKey("UI.equipto");
    nameLab_->SetText(owned && owned->IsEquiped() ? owned->belongDone() : kNone);
    attrLab_->SetText(treasure.locDescFunc());
    profLab_->SetKey(BearerKey(treasure));
}

void ItemSheet::ShowSource(const ItemInfo& item) {
    getMode_ = item.getMode();
    const LevelInfo::List levels = SourceLevels(item);
    // A non-empty mode takes precedence and leaves the level null. With an empty mode and levels
    // [A, B], A becomes the source; with no levels the line shows "-".
    liSource_ = getMode_.empty() && !levels.empty() ? levels.front() : nullptr;
    std::string source = getMode_.empty() ? kNone : LocalizationInfo::getText(getMode_);
    if (liSource_) source = LevelInfo::GetLevelNameForSource(*liSource_);
    sourceLab_->SetText(LocalizationInfo::getTextWithParam("UI.item.get", {source}));
}

void ItemSheet::onClickSourceBtn() {
    if (getMode_ == kFromShop) return ShopPanel::Show(ShopItemCategory::hotSale);
    if (getMode_ == kFromAchievements) return AchievementPanel::Show();
    // Other fixed modes end here, since ShowSource gives them no level.
    if (!liSource_) return;
    const eInstanceLevelType type = ModeOf(*liSource_);
    if (!SystemLevelInfo::CanPlay(liSource_->name(), type))
        return ClientMessage::show(LocalizationInfo::getText("UI.level.cantplay"));
    // A playable level of another type opens nothing.
    if (type == eInstanceLevelType::challenge) ChallengeLevelPanel::Show(liSource_);
    if (type == eInstanceLevelType::story) StoryLevelPanel::Show(liSource_);
}

}  // namespace Tavrin
