/*
 * Looks up the rows behind the player guide, shortcut buttons, scene settings, icon frames and
 * object paths. The getters keep no state of their own and go to the table on each call. Some log
 * a miss and others return an absent row silently.
 */
#include "data/gamedata/GameDataManager.h"
#include "data/gamedata/Miss.h"

namespace Tavrin {
namespace {

using base::Json;
using Row = ConfigTable::Row;

}  // namespace

Row GameDataManager::GetPlayerGroupData(int id) {
    return Table(eConfigFile::PlayerGuideGroup).ById(id);
}

Row GameDataManager::GetPlayerStepData(int id) {
    return OrError(Table(eConfigFile::PlayerGuideStep).ById(id), "No PlayerGuideStep data for id : {}", id);
}

Row GameDataManager::GetGuideSceneData() {
    const Json rows = Table(eConfigFile::PlayerGuideSceneSetting).Array();
    if (!rows || rows.Size() == 1) return rows[0];
    // With two or more rows none is chosen: the error is logged and the caller gets an absent row,
    // not the first one.
    return OrError({}, "Guide Scene Data More Than 1");
}

Row GameDataManager::GetSceneSettingData(int id) {
    return Table(eConfigFile::SceneSettings).ById(id);
}

Json GameDataManager::GetShortCutButtons() {
    return LoadedArray(eConfigFile::ShortCutButtons, "No Short Cut data");
}

Row GameDataManager::GetShortCutButtonsData(int id) {
    return OrError(Table(eConfigFile::ShortCutButtons).ById(id), "No Short Cut data for id : {}", id);
}

Row GameDataManager::GetShortCutButtonsData(Text levelType, Text chapter) {
    const ConfigTable& buttons = Table(eConfigFile::ShortCutButtons);
    // An empty chapter leaves that column out of the search, so the first row of the type is
    // taken. Passed as a cell, it would match just the rows whose chapter is empty.
    const Row row = chapter.empty() ? buttons.First({{"type", levelType}})
                                    : buttons.First({{"type", levelType}, {"chapter", chapter}});
    return OrError(row, "No Short Cut data for leve type : {}, chapter : {}", levelType, chapter);
}

Json GameDataManager::GetFrameArray() {
    return Table(eConfigFile::HeadIconFrame).Array();
}

Row GameDataManager::GetObjectPathData(Text buttonId) {
    // The id is a text here, so the rows are scanned; the table's index by id takes integers.
    return Table(eConfigFile::ObjectPath).First({{"id", buttonId}});
}

}  // namespace Tavrin
