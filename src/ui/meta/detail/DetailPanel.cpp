#include "ui/meta/detail/DetailPanel.h"

#include "base/Text.h"
#include "core/util/CTools.h"
#include "data/records/attr/AttrInst.h"
#include "data/records/attr/EquipAttrInfo.h"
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
#include "ui/framework/UIManager.h"
#include "ui/meta/achievements/AchievementPanel.h"
#include "ui/meta/cards/CardCells.h"
#include "ui/meta/items/CommonItemGridItem.h"
#include "ui/meta/shop/ShopPanel.h"

namespace Tavrin {
namespace {

constexpr char kUnitCellTemplate[] = "Prefab/UI/MonsterItem";
constexpr char kFromShop[] = "item.hd.sc";
constexpr char kFromAchievements[] = "item.hd.cj";
constexpr char kNone[] = "-";

std::string BonusList(const std::string& equipmentName) {
    const auto attributes = EquipAttrInfo::byName()[equipmentName];
    if (!attributes) return {};
    std::string text;
    for (const AttrPair& bonus : attributes->listNo0Attr())
        text += base::Format("   {0}   +{1}\n", AttrName(bonus.type), AttrInst::GetAttrFloat2String(bonus));
    return text;
}

std::string BearerKey(const TreasureInfo& treasure) {
    if (!treasure.reqHeroType().empty()) return "UI.heroType." + treasure.reqHeroType();
    return "UI.heroJob." + (treasure.reqHeroJob().empty() ? "all" : treasure.reqHeroJob());
}

std::shared_ptr<LevelInfo> FirstSourceLevel(const ItemInfo& item) {
    LevelInfo::List levels;
    if (item.itemType() == EItemType::exclusive) levels = LevelInfo::GetExclusiveSources(item.name());
    if (item.itemType() == EItemType::treasure) levels = LevelInfo::GetTreasureSources(item.name());
    return levels.empty() ? nullptr : levels.front();
}

}  // namespace

ENGINE_COMPONENT(DetailPanel);

void DetailPanel::show(const std::shared_ptr<ItemInfo>& item, const std::shared_ptr<AvatarInfo>& unit) {
    UIManager::showPanel(PanelDef::Detail, {item, unit});
}

void DetailPanel::Describe(engine::Fields& fields) {
    BasePanel::Describe(fields);
    fields("detailItem", detailItem_);
    fields("more", more_);
    fields("descLab", descLab_);
    fields("attrLab", attrLab_);
    fields("typeLab", typeLab_);
    fields("nameLab", nameLab_);
    fields("profLab", profLab_);
    fields("sourceLab", sourceLab_);
}

void DetailPanel::OnWake() {
    kit::BindClick(sourceLab_, this, &DetailPanel::onClickSourceBtn);
    cgi_ = std::make_shared<CommonItemGridItem>();
    cgi_->init(CTools::loadPrefab(CommonItemGridItem::kTemplate, detailItem_));
    unitCell_ = CTools::loadPrefab(kUnitCellTemplate, detailItem_);
}

void DetailPanel::onShow(const PanelArgs& args) {
    if (args.Size() != 2) return UIManager::hideTopPanel();
    const auto item = args.Get<std::shared_ptr<ItemInfo>>(0);
    if (!item) return;
    unitCell_->SetActive(args.Get<std::shared_ptr<AvatarInfo>>(1) != nullptr);
    cgi_->set(item, 0, false);
    descLab_->SetText(item->locDescDone());
    for (const auto& label : {attrLab_, typeLab_, nameLab_}) label->SetText("");
    more_->SetActive(item->itemType() == EItemType::treasure);

    if (item->itemType() == EItemType::exclusive) ShowExclusive(*item);
    if (const auto treasure = std::dynamic_pointer_cast<TreasureInfo>(item)) ShowTreasure(*treasure);
    ShowSource(*item);
}

void DetailPanel::ShowExclusive(const ItemInfo& item) {
    typeLab_->SetKey("UI.prof");
    descLab_->SetText(BonusList(item.name()));
    const auto equipment = EquipmentInfo::datasByName()[item.name()];
    if (const auto hero = equipment ? HeroInfo::datasByName()[equipment->reqHero()] : nullptr)
        nameLab_->SetText(hero->locNameDone());
}

void DetailPanel::ShowTreasure(const TreasureInfo& treasure) {
    const auto owned = TreasureInstInfo::getInstInfo(treasure.name());
    typeLab_->SetKey("UI.equipto");
    nameLab_->SetText(owned && owned->IsEquiped() ? owned->belongDone() : kNone);
    attrLab_->SetText(treasure.locDescFunc());
    profLab_->SetKey(BearerKey(treasure));
}

void DetailPanel::ShowSource(const ItemInfo& item) {
    getMode_ = item.getMode();
    liSource_ = getMode_.empty() ? FirstSourceLevel(item) : nullptr;
    std::string source = getMode_.empty() ? kNone : LocalizationInfo::getText(getMode_);
    if (liSource_) source = LevelInfo::GetLevelNameForSource(*liSource_);
    sourceLab_->SetText(LocalizationInfo::getTextWithParam("UI.item.get", {source}));
}

void DetailPanel::onClickSourceBtn() {
    if (getMode_ == kFromShop) return ShopPanel::Show(ShopItemCategory::hotSale);
    if (getMode_ == kFromAchievements) return AchievementPanel::Show();
    if (!liSource_) return;
    const auto type =
        base::ParseEnum<eInstanceLevelType>(liSource_->levelType()).value_or(eInstanceLevelType::invalid);
    if (!SystemLevelInfo::CanPlay(liSource_->name(), type))
        return ClientMessage::show(LocalizationInfo::getText("UI.level.cantplay"));
    if (type == eInstanceLevelType::challenge) ChallengeLevelPanel::Show(liSource_);
    if (type == eInstanceLevelType::story) StoryLevelPanel::Show(liSource_);
}

}  // namespace Tavrin
