#pragma once

#include <map>
#include <memory>
#include <string>

#include "systems/SystemBase.h"

namespace Tavrin {

class LevelInfo;

// Follows the results that could be shared on social media, and gathers what a share would show.
class SystemSocialMedia : public SystemBase {
public:
    struct ShareLevelRule {
        // Only while the level has never been passed.
        bool firstPassShare = false;
        bool computeTotalStar = false;
    };

    struct ShareLevelInfo {
        bool showChapterResult = false;
        int levelId = 0;
        std::string levelName;
        std::string levelDesc;
        int totalPower = 0;
        int levelStars = 0;
        int chapterTotalStars = 0;
    };

    void Init();
    const ShareLevelInfo& ShareInfo() const { return shareInfo_; }

    void OnLevelStart(const std::shared_ptr<LevelInfo>& level);
    void OnLevelEnd(int levelId);
    void OnMoonResult(int result) { needSharePvP = result > 0; }

    // The game has no share screens, so it offers none.
    static bool NeedShowSharePassLevel() { return false; }
    static bool NeedShowSharePvP() { return false; }
    static bool NeedShowGetSpirit(int /*quality*/) { return false; }

    static bool IsPassedLevel(int levelId);
    static std::string GetHeroIcon();
    // Of all the player's spirits; 0 without a bag.
    static int GetTotalPower();

    bool needSharePvP = true;
    bool needShareLevelPass = false;
    // The level that is being followed.
    int shareLevelId = 0;
    std::shared_ptr<LevelInfo> shareLevelData;
    int spiritQuality = 0;
    bool configShowPvP = false;

private:
    void BuildData();
    void GetDataBeforeCombat();
    void GetDataAfterCombat();
    void DropLevel();

    ShareLevelInfo shareInfo_;
    std::map<int, ShareLevelRule> levelShareDic_;
};

}  // namespace Tavrin
