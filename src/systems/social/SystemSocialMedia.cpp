/*
 * Reads from a configuration table which results may be shared, then collects the data that a
 * share of a level would show. When a level starts, its rule decides whether it is followed; if
 * so, names and the player's power go into shareInfo_ before the fight, and GetDataAfterCombat
 * adds the stars of a win. Init must run first, because it registers the listeners and fills
 * levelShareDic_.
 */
#include "systems/social/SystemSocialMedia.h"

#include "battle/scene/level/SystemLevel.h"
#include "core/Messenger.h"
#include "data/records/level/LevelInfo.h"
#include "data/store/LocalizationInfo.h"
#include "engine/Log.h"
#include "player/model/SpiritBag.h"
#include "systems/Online.h"
#include "systems/growth/SystemSpirit.h"

namespace Tavrin {

using namespace online;

void SystemSocialMedia::Init() {
    Messenger::AddListener(Messenger::eEvent::levelstart, this, &SystemSocialMedia::OnLevelStart);
    Messenger::AddListener(Messenger::eEvent::levelend, this, &SystemSocialMedia::OnLevelEnd);
    Messenger::AddListener(Messenger::eEvent::moonResult, this, &SystemSocialMedia::OnMoonResult);
    BuildData();
}

void SystemSocialMedia::BuildData() {
    const Json rows = Config().GetSocialMediaData();
    if (!rows) DebugManager::LogError("SystemSocialMedia::BuildData: Table SocialMedia is missing.");
    for (const Json& row : rows.Items()) {
        // The type is lowered before the comparisons, so the table may spell it in any case.
        const std::string type = base::ToLower(row["type"].Text());
        if (type == "clearstage") {
            const ShareLevelRule rule{.firstPassShare = row["firstTime"].AsInt() > 0,
                                      .computeTotalStar = row["computeTotalStar"].AsInt() > 0};
            // try_emplace keeps the first rule for a level; a later row with the same level number
            // is ignored. For spiritget below, the last row wins.
            levelShareDic_.try_emplace(row["param"].AsInt(), rule);
        } else if (type == "spiritget") {
            spiritQuality = row["param"].AsInt();
        } else if (type == "pvp") {
            configShowPvP = true;
        } else {
            DebugManager::LogError(
                "SystemSocialMedia::BuildData: Table SocialMedia contains bad data. Please check it.");
        }
    }
}

void SystemSocialMedia::OnLevelStart(const std::shared_ptr<LevelInfo>& level) {
    if (!level || GameManager::LevelSys().IsInTown()) return;
    shareLevelId = level->id();
    // A level without a rule is not followed, though shareLevelId keeps its number. A level that
    // is shared only on its first pass and has been passed already also sets the number back to 0.
    const auto rule = levelShareDic_.find(shareLevelId);
    if (rule == levelShareDic_.end()) {
        DropLevel();
    } else if (rule->second.firstPassShare && IsPassedLevel(shareLevelId)) {
        shareLevelId = 0;
        DropLevel();
    } else {
        needShareLevelPass = true;
        // The level must be stored before GetDataBeforeCombat, which reads its name and
        // description through shareLevelData.
        shareLevelData = level;
        GetDataBeforeCombat();
    }
}

void SystemSocialMedia::OnLevelEnd(int levelId) {
    if (needShareLevelPass && levelId == shareLevelId && shareLevelId != 0) GetDataAfterCombat();
}

void SystemSocialMedia::GetDataBeforeCombat() {
    // at() throws for a level without a rule, so this may be called only after OnLevelStart has
    // found one.
    shareInfo_.showChapterResult = levelShareDic_.at(shareLevelId).computeTotalStar;
    shareInfo_.levelId = shareLevelId;
    shareInfo_.levelName = shareLevelData->locNameDone();
    shareInfo_.levelDesc = LocalizationInfo::getText(shareLevelData->desc());
    shareInfo_.totalPower = GetTotalPower();
}

void SystemSocialMedia::GetDataAfterCombat() {
    const SystemLevel& levels = GameManager::LevelSys();
    // A loss ends the following, but the texts and power gathered before the fight stay in
    // shareInfo_.
    if (!levels.ResultInfo.win) {
        DropLevel();
        return;
    }
    shareInfo_.levelStars = levels.ResultInfo.stars;
    // chapterTotalStars is written only under this flag. Otherwise it still holds an earlier
    // level's sum, so a reader has to check showChapterResult first.
    if (shareInfo_.showChapterResult) {
        shareInfo_.chapterTotalStars = levels.GetLevelStarsInChapter(static_cast<int>(shareLevelData->diff()),
                                                                     shareLevelData->chapterId());
    }
}

// Releases the shared level record. shareLevelId is left alone; a caller that wants it cleared
// does so itself.
void SystemSocialMedia::DropLevel() {
    shareLevelData.reset();
    needShareLevelPass = false;
}

bool SystemSocialMedia::IsPassedLevel(int levelId) {
    // For level 12 the path is data.levels.12, and a result other than 0 counts as passed.
    return MyField("data.levels." + std::to_string(levelId))["result"].AsInt() != 0;
}

std::string SystemSocialMedia::GetHeroIcon() {
    const std::string icon = Config().GetHeroData(Me().GetAvatarId())["icon"].AsString();
    engine::Log::Info(icon);
    return icon;
}

int SystemSocialMedia::GetTotalPower() {
    const SpiritBag* bag = SystemSpirit::GetSpiritBag();
    return bag ? bag->GetAllSpiritPower() : 0;
}

}  // namespace Tavrin
