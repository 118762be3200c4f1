#pragma once

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "ui/battle/levels/UnifyStageButton.h"
#include "ui/framework/BasePanel.h"

namespace Tavrin {

class LevelBriefing;
class LevelInstInfo;

// The unify mode: one run of drawn levels for each difficulty, played in order with a drafted deck. Three
// views: the difficulties, one run's stages and boxes, and one stage.
class UnifyLevelPanel : public BasePanel {
public:
    static engine::Ref<UnifyLevelPanel> Inst();
    static void Show(std::shared_ptr<LevelInfo> info);

    // Shows the chosen stage, once its deck is drafted.
    void ShowSection();
    // The run's record of the chosen stage, or null.
    std::shared_ptr<LevelInstInfo> CurLevelInstInfo() const;
    void RefreshBox() { ShowLevels(); }

    void Describe(engine::Fields& fields) override;

protected:
    void OnWake() override;
    // [level], or none.
    void onShow(const PanelArgs& args) override;

private:
    using Object = engine::Ref<engine::SceneObject>;

    // The parts of one difficulty.
    struct Difficulty {
        LevelInfo::eDiff diff;
        Object button;
        Object lock;
        Object open;
        engine::Ref<kit::Label> progress;
        Object redPoint;
        Object menu;
    };

    void ShowView(const Object& view);
    void OnClickBG();

    void ShowMap();
    void UpdateMapLock();
    void OnClickDifficulty(const Difficulty& difficulty);

    void ShowLevels();
    void ShowReset();
    void ShowStages(const engine::SceneObject& menu);
    void ShowBoxes();
    void OnClickOpenAward(int box);
    void OnClickReset();
    void OnClickLevelInfo(std::shared_ptr<LevelInfo> level);

    void RefreshCardGroupCards();
    void OnClickHeroGroup();
    void OnClickStartLevel();

    Object map_;
    Object levels_;
    Object section_;
    Object back_;
    std::array<Difficulty, 3> difficulties_{
        {{LevelInfo::eDiff::normal}, {LevelInfo::eDiff::hard}, {LevelInfo::eDiff::nightmare}}};
    engine::Ref<kit::Sprite> reset_;
    engine::Ref<kit::Label> resetTimeLab_;
    std::vector<engine::Ref<kit::Sprite>> starBoxList_;
    engine::Ref<kit::ProgressBar> boxProgress_;
    engine::Ref<kit::Label> boxProgressLab_;
    engine::Ref<LevelBriefing> briefing_;
    engine::Ref<UIScrollViewMgr> scrollViewMgrGroupCards_;
    Object startLevelBtn_;

    std::map<int, UnifyStageButton> stageButtons_;  // Those that show, by stage.
    int curChapterId_ = 0;
    std::shared_ptr<LevelInfo> curLevelInfo_;
};

}  // namespace Tavrin
