/*
 * Creates the shared configuration service, starts the loading of its tables and finds a table for
 * the getters. LoadAll starts one LoadData routine per kind; each hands its file to the asset
 * loader, whose callback OnFileLoaded parses the text and stores the rows under the kind's name.
 * The count of pending loads ties this together: it goes up before a request and down after its
 * answer, and at zero OnLoadFinish builds the derived data and broadcasts.
 */
#include "data/gamedata/GameDataManager.h"

#include "assets/QorvAssetLoadManager.h"
#include "assets/QorvPathManager.h"
#include "base/FirstUse.h"
#include "core/DebugManager.h"
#include "core/Messenger.h"
#include "core/util/Utility.h"
#include "data/store/XlsxData.h"
#include "player/account/UserDataManager.h"

namespace Tavrin {

GameDataManager& GameDataManager::GetInstance() {
    if (auto* existing = base::ExistingInstance<GameDataManager>()) return *existing;
    auto& service = base::FirstUse<GameDataManager>();
    service.Initialize();
    return service;
}

void GameDataManager::Release() {
    base::ResetInstance<GameDataManager>();
}

void GameDataManager::Initialize() {
    for (const eConfigFile kind : base::EnumValues<eConfigFile>()) {
        // Only the kinds between the two marks, UIPanels to SpawnerWave, are registered here;
        // LoadData turns the others away until LoadAll has registered them.
        if (kind > eConfigFile::Start && kind < eConfigFile::End) fileTable_[kind] = base::EnumName(kind);
    }
    UserDataManager::GetInstance().LoadAllData();
}

void GameDataManager::LoadAll() {
    if (totalTableCount_ > 0) return;
    for (const eConfigFile kind : base::EnumValues<eConfigFile>()) {
        if (kind == eConfigFile::Start || kind == eConfigFile::End) continue;
        fileTable_[kind] = base::EnumName(kind);
        engine::StartRoutine(*this, LoadData(kind));
    }
    // Each started routine has counted itself by now, so this is the number of loads begun,
    // provided that none has finished inside the loop. A total above zero makes later calls return
    // at once.
    totalTableCount_ = loadingTableCount_;
}

engine::Routine GameDataManager::LoadData(eConfigFile fileType) {
    const auto file = fileTable_.find(fileType);
    if (file == fileTable_.end()) {
        DebugManager::LogError("config file is not registered : " + base::EnumName(fileType));
        co_return;
    }
    ++loadingTableCount_;
    const std::string assetPath = Utility::sConfigFilesAssetPath() + file->second + ".asset";
    const QorvAssetLoadManager::TextCallback onLoaded(
        this, [this, fileType](const std::optional<std::string>& text) { OnFileLoaded(fileType, text); });
    QorvAssetLoadManager::instance().LoadAssets(QorvPathManager::AssetPathToResourcePath(assetPath),
                                                onLoaded);
    co_await engine::NextFrame();
}

void GameDataManager::OnFileLoaded(eConfigFile fileType, const std::optional<std::string>& text) {
    if (const Json table = text ? ParseData(*text) : Json()) {
        AddToConfigTable(fileTable_[fileType], table);
    } else {
        DebugManager::LogError("error : load config file failed : " + base::EnumName(fileType));
    }
    // A failed file counts down too, or the finish would never come; its table then stays absent.
    --loadingTableCount_;
    OnLoadFinish();
}

base::Json GameDataManager::ParseData(Text text) {
    return XlsxData::ParseData(text);
}

void GameDataManager::AddToConfigTable(const std::string& key, Json table) {
    if (!configTable_.try_emplace(key, key, std::move(table)).second) {
        DebugManager::LogError("config table is already loaded : " + key);
    }
}

void GameDataManager::OnLoadFinish() {
    if (loadingTableCount_ != 0) return;
    for (const eInstanceLevelType type : base::EnumValues<eInstanceLevelType>()) {
        if (type >= eInstanceLevelType::story && type <= eInstanceLevelType::friend_)
            GetChapterAndLevel(type);
    }
    BuildFormulaCaches();
    // Set before the broadcast, so that a listener that asks LoadFinish() already gets true.
    loadFinish_ = true;
    Messenger::Broadcast(Messenger::eEvent::dataloadfinish);
}

const ConfigTable& GameDataManager::Table(eConfigFile kind) const {
    const auto found = configTable_.find(base::EnumName(kind));
    // A kind without a table gives the shared empty one, so getters can chain a lookup without a
    // null check.
    return found == configTable_.end() ? absentTable_ : found->second;
}

base::Json GameDataManager::LoadedArray(eConfigFile kind, Text error) const {
    if (!Table(kind).IsLoaded()) DebugManager::LogError(error);
    return Table(kind).Array();
}

}  // namespace Tavrin
