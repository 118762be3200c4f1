/*
 * Shows the best endless times by camp and lets the player pick a formation and start a run.
 * Showing the panel or regaining focus leads to Refresh, which rebuilds only if needRefresh_ is
 * set. The pick is kept outside the panel as a cell number and a camp, and Select is where both
 * are written together. Starting a run depends on that camp being filled in.
 */
#include "ui/battle/levels/EndlessLevelPanel.h"

#include <optional>

#include "base/FirstUse.h"
#include "battle/scene/level/LevelComponentBase.h"
#include "data/records/level/LevelInfo.h"
#include "data/store/LocalizationInfo.h"
#include "engine/resources/Fields.h"
#include "kit/input/EventListener.h"
#include "kit/widgets/Grid.h"
#include "kit/widgets/Label.h"
#include "player/records/ConfigInstInfo.h"
#include "player/records/HeroGroupInstInfo.h"
#include "player/records/SystemLevelInfo.h"
#include "ui/battle/field/CombatBackground.h"
#include "ui/battle/levels/LevelEntry.h"
#include "ui/framework/MsgBoxOK.h"
#include "ui/framework/UIManager.h"
#include "ui/meta/formation/FormationPanel.h"

namespace Tavrin {
namespace {

constexpr int kSecondsPerMinute = 60;

// It outlasts the screen: the result of a run reads the camp.
struct Pick {
    std::optional<int> cell;  // A place in the list, whichever formation stands there.
    std::string camp;
};

Pick& Picked() {
    return base::FirstUse<Pick>(base::Scope::Account);
}

// Minutes and seconds are passed as plain numbers: 125 seconds give 2 and 5, with no leading zero
// added here.
std::string TimeText(int seconds) {
    return LocalizationInfo::getTextWithParam(
        "UI.time.format",
        {std::to_string(seconds / kSecondsPerMinute), std::to_string(seconds % kSecondsPerMinute)});
}

}  // namespace

ENGINE_COMPONENT(EndlessLevelPanel);

engine::Ref<EndlessLevelPanel> EndlessLevelPanel::Inst() {
    return base::FirstUse<engine::Ref<EndlessLevelPanel>>();
}

std::string& EndlessLevelPanel::curCamp() {
    return Picked().camp;
}

void EndlessLevelPanel::Describe(engine::Fields& fields) {
    fields("groupGrid", groupGrid_);
    fields("recordLabs", recordLabs_);
    fields("StartLevelBtn", startLevelBtn_);
    fields("GroupSetBtn", groupSetBtn_);
    fields("EndlessLevelName", endlessLevelName_);
    fields.Method("OnClickHeroGroup", this, &EndlessLevelPanel::OnClickHeroGroup);
    fields.Method("OnClickBack", this, &EndlessLevelPanel::OnClickBack);
}

void EndlessLevelPanel::OnWake() {
    base::FirstUse<engine::Ref<EndlessLevelPanel>>() = this;
    kit::BindClick(startLevelBtn_, this, &EndlessLevelPanel::OnClickStartLevel);
    kit::BindClick(groupSetBtn_, this, &EndlessLevelPanel::OnClickGroupSet);
    groupGridMgr_.init(groupGrid_, "UI/Level/GridItem/EndlessGroupItem");
}

void EndlessLevelPanel::onShow(const PanelArgs& args) {
    SystemLevelInfo::self().SetCurInstLevelType(eInstanceLevelType::endless);
    LevelComponentBase::OpenPanel(eInstanceLevelType::endless, -1, -1);
    // Showing the panel always rebuilds it, even if an earlier Refresh has cleared the flag.
    needRefresh_ = true;
    Refresh();
    auto& levels = LevelInfo::datasByName();
    // Looked up only after the name is known to exist, as it comes from the panel's template and
    // not from the level table.
    if (levels.ContainsKey(endlessLevelName_)) CombatBackground::ForeseeMap(*levels[endlessLevelName_]);
}

void EndlessLevelPanel::Refresh() {
    // Reads and clears the flag in one step, so when showing is followed by focus the lists are
    // built once. Whatever may change the formations must set it again.
    if (!std::exchange(needRefresh_, false)) return;
    ShowRecords();
    ShowGroups();
}

void EndlessLevelPanel::ShowRecords() {
    const base::Json records = ConfigInstInfo::endlessRecordsJSON();
    for (const auto& label : recordLabs_) {
        // The label's node name is the key into the records, so renaming a node in the template
        // cuts it off from its time.
        const std::string& camp = label->Node().Name();
        const bool held = records.Has(camp);
        label->SetText(held ? TimeText(records[camp].AsInt()) : "");
        // A camp without a record says so in place of an hourglass and no time.
        const engine::Ref<engine::SceneObject> row = label->Node().Parent();
        if (const auto hourglass = row->Find("Hourglass")) hourglass->SetActive(held);
        if (const auto none = row->Find("NoRecord")) none->SetActive(!held);
    }
}

// The pick stays on its cell, with the formation that the cell now shows, and goes when the cell shows none.
void EndlessLevelPanel::ShowGroups() {
    const auto groups = FormationCell::ListFitting(ECampType::all);
    groupGridMgr_.setCount(static_cast<int>(groups.size()));
    for (int i = 0; i < groupGridMgr_.Count(); ++i) groupGridMgr_.Item(i).SetGroup(groups[i]);
    // A copy, because Select resets the stored pick before it goes through the cells.
    const std::optional<int> cell = Picked().cell;
    // With three formations the cells are 0 to 2, so a remembered cell 3 gives null and clears the
    // pick.
    Select(cell && *cell < groupGridMgr_.Count() ? &groupGridMgr_.Item(*cell) : nullptr);
}

// Cells are compared by address, so the argument must be one of the grid's own cells or null.
// Clearing the pick first is what leaves it empty for null, since no cell then matches.
void EndlessLevelPanel::Select(const CardGroupItem* cell) {
    Picked() = {};
    for (int i = 0; i < groupGridMgr_.Count(); ++i) {
        CardGroupItem& item = groupGridMgr_.Item(i);
        item.ShowMark(&item == cell);
        // The group can be read without a check because ShowGroups makes exactly as many cells as
        // there are formations and fills them before it selects.
        if (&item == cell) Picked() = {i, base::EnumName(item.group()->campType())};
    }
    // With nothing picked, the current formation in SystemLevelInfo stays as it was.
    if (cell) SystemLevelInfo::self().SetCurHeroGroup(cell->group());
}

void EndlessLevelPanel::OnClickGroupSet() {
    // Set on the way out, so that the panel rebuilds when focus returns from the editor.
    needRefresh_ = true;
    FormationPanel::show();
}

void EndlessLevelPanel::OnClickStartLevel() {
    // An empty camp is the sign that no formation is picked. This is asked before the lock, so a
    // player without a pick sees that message first.
    if (curCamp().empty()) return MsgBoxOK::show(LocalizationInfo::getText("UI.endless.group"));
    if (SystemLevelInfo::IsEndlessModeLock()) return LevelEntry::Refuse("UI.unlock.nightmare");
    // A level name that the table does not know makes the click do nothing.
    if (!LevelInfo::datasByName().ContainsKey(endlessLevelName_)) return;
    LevelEntry::Enter(eInstanceLevelType::endless, endlessLevelName_, PanelDef::EndlessLevel);
}

void EndlessLevelPanel::OnClickHeroGroup() {
    // The chooser leads on to the formation editor.
    needRefresh_ = true;
    UIManager::showPanel(PanelDef::ChooseFormation, {ECampType::all});
}

void EndlessLevelPanel::OnClickBack() {
    UIManager::closePanel(PanelDef::EndlessLevel);
}

}  // namespace Tavrin
