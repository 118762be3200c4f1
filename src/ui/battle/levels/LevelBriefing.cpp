/*
 * Fills the panel that describes a level: labels, a thumbnail of its map, and two grids of cells.
 * OnWake ties each grid to its cell template and must have run before Show, which resizes the
 * grids and writes into their cells. Show can be called again for another level; the cell counts
 * are set afresh and both lists go back to their start.
 */
#include "ui/battle/levels/LevelBriefing.h"

#include "battle/units/AvatarInstInfo.h"
#include "data/records/item/DropTableInfo.h"
#include "data/records/item/TreasureInfo.h"
#include "data/records/level/LevelInfo.h"
#include "data/store/LocalizationInfo.h"
#include "engine/resources/Fields.h"
#include "kit/widgets/Grid.h"
#include "kit/widgets/Label.h"
#include "kit/widgets/ScrollView.h"
#include "kit/widgets/Sprite.h"
#include "ui/battle/field/CombatBackground.h"
#include "ui/framework/Fill.h"
#include "ui/meta/items/ItemRows.h"

namespace Tavrin {
namespace {

std::string VictoryCondition(LevelInfo::eFightMode mode) {
    switch (mode) {
        case LevelInfo::eFightMode::gong: return LocalizationInfo::getText("UI.LevelTarget.gongcheng");
        case LevelInfo::eFightMode::shou: return LocalizationInfo::getText("UI.LevelTarget.shoucheng");
        case LevelInfo::eFightMode::duigong: return LocalizationInfo::getText("UI.LevelTarget.duigong");
        case LevelInfo::eFightMode::tuxi: return LocalizationInfo::getText("UI.LevelTarget.tuxi");
        default: return LocalizationInfo::getText("");
    }
}

// Treasures, then exclusives, then items. Names without a row are left out.
std::vector<std::shared_ptr<ItemInfo>> PossibleDrops(const LevelInfo& level) {
    DropTableInfo::Counts items, treasures, exclusives;
    // Sorts the names of the level's drop table into the three sets, each of which is then looked
    // up in a table of its own.
    DropTableInfo::DropTableParseItems(level.normalDrop(), items, treasures, exclusives);
    std::vector<std::shared_ptr<ItemInfo>> rows;
    for (const std::string& name : treasures.Keys()) rows.push_back(TreasureInfo::datasByName()[name]);
    for (const std::string& name : exclusives.Keys()) rows.push_back(EquipmentInfo::datasByName()[name]);
    for (const std::string& name : items.Keys()) rows.push_back(FindItemRow(name));
    // Removes the gaps before the rows are counted, so ShowDrops makes no cell for a name that was
    // not found. Five names with one unknown give four cells.
    std::erase(rows, nullptr);
    return rows;
}

}  // namespace

ENGINE_COMPONENT(LevelBriefing);

// A grid that stands in no scroll view is left as it is.
void RewindList(const kit::Grid& grid) {
    if (const auto list = grid.Node().GetComponentInParent<kit::ScrollView>()) list->ResetPosition();
}

void LevelBriefing::Describe(engine::Fields& fields) {
    fields("SectionName", sectionName_);
    fields("winDesc", winDesc_);
    // The one optional field here, so sprField_ may be unset. The two labels above are required,
    // and Show dereferences them directly.
    fields.Optional("sprField", sprField_);
    fields("enemyGrid", enemyGrid_);
    fields("awardGrid", awardGrid_);
}

void LevelBriefing::OnWake() {
    enemyGridMgr_.init(enemyGrid_, MonsterItemGridItem::kNamedTemplate);
    awardGridMgr_.init(awardGrid_, CommonItemGridItem::kTemplate);
}

void LevelBriefing::Show(const LevelInfo& level) {
    sectionName_->SetText(level.locNameDone());
    winDesc_->SetText(VictoryCondition(level.fightMode()));
    Fill::SetSprite(sprField_, "thumb_" + level.mapName());
    CombatBackground::ForeseeMap(level);
    ShowEnemies(level);
    ShowDrops(level);
}

void LevelBriefing::ShowEnemies(const LevelInfo& level) {
    const LevelInfo::Enemies enemies = level.GetMonsters();
    // The count comes first, so that a cell exists for each index the loop below asks for. The
    // index advances in step with the enemies, in the order of their container.
    enemyGridMgr_.setCount(static_cast<int>(enemies.size()));
    int index = 0;
    for (const auto& [name, enemy] : enemies) enemyGridMgr_.Item(index++).set(*enemy);
    // The scroll view outlives the level shown, and an offset from a long list would carry over to
    // a short one.
    RewindList(*enemyGrid_);
}

void LevelBriefing::ShowDrops(const LevelInfo& level) {
    const auto drops = PossibleDrops(level);
    awardGridMgr_.setCount(static_cast<int>(drops.size()));
    // Count() equals drops.size() after the call above, which keeps drops[i] in range. Each cell
    // is filled first and then told its place in the list.
    for (int i = 0; i < awardGridMgr_.Count(); ++i) {
        awardGridMgr_.Item(i).set(drops[i], 0, false);
        awardGridMgr_.Item(i).OnReposition(i, i);
    }
    RewindList(*awardGrid_);
}

}  // namespace Tavrin
