/*
 * Pre-loads a level's templates in two stages: first the models of its monsters and heroes, then
 * the effect folders named after them. Start() collects the paths into two maps and asks for each
 * model; the last one to arrive leads to the particle table, and that to the effect folders. Two
 * counters drive this: pendingAvatars_ opens the second stage, and pendingLoads_ reaches zero when
 * all is in, which is what Finished() reports. Each counter holds one extra until its requests are
 * out, because a loader may answer at once.
 */
#include "battle/units/CachePreload.h"

#include "assets/QorvAssetLoadManager.h"
#include "base/Numbers.h"
#include "battle/scene/level/LevelComponentBase.h"
#include "battle/units/CacheManager.h"
#include "core/DebugManager.h"
#include "core/GameManager.h"
#include "core/util/Utility.h"
#include "data/gamedata/GameDataManager.h"
#include "data/records/level/LevelInfo.h"
#include "data/records/skill/SkillInfo.h"
#include "data/records/unit/UnitEnums.h"
#include "engine/scene/SceneObject.h"
#include "player/model/PlayerLocal.h"

namespace Tavrin {
namespace {

constexpr const char* kSummonerEffectFolder = "Particle/ZhaoHuanShi_SkillEffect/";
// The last folder to arrive names its part in the closing log line.
constexpr const char* kSummonerPart = "_zhs";
constexpr const char* kUnitPart = "";
// A boss's effects are partly in a folder that its variants share.
constexpr std::string_view kBossPrefixes[] = {"BS_", "Boss_"};

// The loader hands out the templates themselves, and the pool takes charge of what it is given.
void RegisterCopyOf(engine::SceneObject* source) {
    CacheManager::GetInstance().CachOrDestroy(engine::Instantiate(source));
}

}  // namespace

void CachePreload::Start() {
    pendingLoads_ = 1;
    // Has to come first: CachAvatarAsync() takes its count from the sizes of the two maps.
    LoadAvatarPrefabNamesAndPath();
    CachAvatarAsync();
}

// Fills monsters_ from the level's spawners, and in a world boss level from the remote avatar as
// well; heroes_ gets the local player's hero and, where there is one, the remote player's.
void CachePreload::LoadAvatarPrefabNamesAndPath() {
    GameDataManager& config = GameDataManager::GetInstance();
    const LevelComponentBase* level = LevelComponentBase::ActiveComponent();

    std::vector<std::string> names;
    if (level && level->info) names = config.GetSpawnerAvatarNames(level->info->name());
    if (LevelComponentBase::CurInstType() == eInstanceLevelType::worldBoss)
        names.push_back(level->GetRemoteAvatarName());
    for (const std::string& name : names) {
        const int id = config.GetAvatarID(name, eAvatarType::monster);
        SetAvatarPrefabName(config.GetAvatarData(id, eAvatarType::monster), monsters_);
    }

    SetAvatarPrefabName(config.GetHeroData(GameManager::LocalPlayer().Data()["avatarId"].AsInt()), heroes_);
    if (level && level->GetRemoteAvatarData()) {
        SetAvatarPrefabName(config.GetHeroData(level->GetRemoteAvatarData()["avatarId"].AsInt()), heroes_);
        SetSpiritPrefabName(level->GetRemoteAvatarData());
    }
}

void CachePreload::SetAvatarPrefabName(const base::Json& row, PathMap& paths) {
    if (!row) return;
    const std::string path = Utility::sPrefabsPath + row["prefab"].AsString();
    // The last path segment is kept because it also names the unit's effect folder: a prefab
    // "Monster/BS_Wolf" gives "BS_Wolf". A path that is already listed is not added again, so ten
    // spawners of one monster cost one load.
    paths.try_emplace(path, path.substr(path.rfind('/') + 1));
}

// Spirit models are not pre-loaded, but unknown spirits and bad data are best reported before the level
// starts.
void CachePreload::SetSpiritPrefabName(const base::Json& remotePlayer) {
    for (const auto& [key, spirit] : remotePlayer["spirits"].Members()) {
        if (const std::optional<int> id = base::ParseInt(key)) {
            GameDataManager::GetInstance().GetSpiritDataById(*id);
            continue;
        }
        DebugManager::LogError("player data : spirits data is incorrect, key: " + key + ",value:[" + key +
                               ", " + spirit.ToString() + "], name is :" + remotePlayer["name"].AsString());
    }
}

void CachePreload::CachAvatarAsync() {
    // One more than there are loads, so that the part also ends when there are none.
    pendingAvatars_ = static_cast<int>(monsters_.size() + heroes_.size()) + 1;
    // A path found in both maps arrives twice, and the cache destroys the second copy because its
    // name is taken.
    const auto arrived = [this](engine::SceneObject* source) {
        RegisterCopyOf(source);
        OnAvatarLoaded();
    };
    for (const PathMap* paths : {&monsters_, &heroes_}) {
        for (const auto& [path, name] : *paths)
            QorvAssetLoadManager::instance().LoadPrefabObject(path, {this, arrived});
    }
    // Made after the loop, so that models arriving at once cannot end the part while others are
    // still to be asked for.
    OnAvatarLoaded();
}

void CachePreload::OnAvatarLoaded() {
    if (--pendingAvatars_ > 0) return;
    DebugManager::Log("CachAvatarAsync end");
    QorvAssetLoadManager::instance().LoadParticleOrSoundTable(
        {this, &CachePreload::OnPatricleAndSoundTableLoaded});
}

void CachePreload::OnPatricleAndSoundTableLoaded() {
    DebugManager::Log("OnPatricleAndSoundTableLoaded end");
    CachEffectAsync();
    DebugManager::Log("soundCount: " + std::to_string(heroes_.size()));
}

void CachePreload::CachEffectAsync() {
    // Goes only into the log: three monsters, two heroes and the common folder make 6, and the
    // summoner's folders together add one. The wait depends on pendingLoads_, which counts each
    // folder.
    std::size_t effectCount = monsters_.size() + heroes_.size() + 1;
    DebugManager::Log("cachAvatarEffectCount: " + std::to_string(effectCount));
    const std::vector<std::string> summonerFolders = SummonerEffectFolders();
    if (!summonerFolders.empty())
        DebugManager::Log("cachAvatarEffectCount+1= " + std::to_string(++effectCount));
    for (const std::string& folder : summonerFolders) CachEffectAssist(folder, kSummonerPart);
    for (const PathMap* paths : {&monsters_, &heroes_}) {
        for (const auto& [path, name] : *paths) CachEffectAssist(name, kUnitPart);
    }
    CachEffectAssist("Common", kUnitPart);
    // A folder can answer at once, so the count of the avatar part is given up only now.
    OnEffectFolderLoaded(kUnitPart);
}

// Follows the skill under the player's summon name from its four effect cells to the effect rows,
// and from each row's particle to a folder. Without such a skill there are no folders. A folder
// named twice is listed twice, and the cache refuses the second set of copies.
std::vector<std::string> CachePreload::SummonerEffectFolders() {
    std::vector<std::string> folders;
    const auto skill = SkillInfo::byName()[GameManager::LocalPlayer().GetSummonName()];
    if (!skill) return folders;
    for (const std::string& cell : {skill->fireEffectNamesCaster(), skill->fireEffectNamesTarget(),
                                    skill->hitEffectNamesCaster(), skill->hitEffectNamesTarget()}) {
        std::vector<std::string> effects;
        Utility::String2Infos_3(cell, effects);
        for (const std::string& effect : effects) {
            Utility::Map<std::string> particle;
            Utility::String2Infos_8(
                GameDataManager::GetInstance().GetSkillEffectData(effect)["particle"].Text(), particle);
            if (const std::string* name = particle.Find("name"))
                folders.push_back(kSummonerEffectFolder + *name);
        }
    }
    return folders;
}

void CachePreload::CachEffectAssist(const std::string& name, const char* part) {
    LoadEffectFolder(name, part);
    // "BS_Wolf" and "Boss_Wolf" both add the folder "Common_Wolf"; a name that is nothing but the
    // prefix adds none. Summoner folders begin with "Particle/", so no prefix fits them.
    for (const std::string_view prefix : kBossPrefixes) {
        if (name.starts_with(prefix) && name != prefix)
            LoadEffectFolder("Common_" + name.substr(prefix.size()), part);
    }
}

void CachePreload::LoadEffectFolder(const std::string& folder, const char* part) {
    // Counted before the request, since an immediate answer would otherwise bring the count to
    // zero too early.
    ++pendingLoads_;
    const auto arrived = [this, part](const QorvAssetLoadManager::PrefabMap& templates) {
        for (const auto& [name, source] : templates) RegisterCopyOf(source);
        OnEffectFolderLoaded(part);
    };
    QorvAssetLoadManager::instance().LoadParticleOrSoundDirectoryPrefabs(
        Utility::sParticlePrefabsPath + folder, false, {this, arrived});
}

void CachePreload::OnEffectFolderLoaded(const char* part) {
    if (--pendingLoads_ == 0) DebugManager::Log(std::string("CachEffectAsync") + part + " end");
}

}  // namespace Tavrin
