#pragma once

#include <array>
#include <memory>
#include <string>

#include "data/records/level/LevelInfo.h"
#include "ui/framework/BasePanel.h"

namespace kit {
class Grid;
class Label;
class Sprite;
}  // namespace kit

namespace Tavrin {

class BattlePage;
class ChapterSections;
class DifficultyTabs;

// Replays won story sections with any formation, for stars and boxes of their own. A "battle" is a chapter
// title, which several camps may share. Two views: the map of the battles, and one battle's chapters.
class FreeLevelPanel : public BasePanel {
public:
    static constexpr std::array camps{ECampType::wei, ECampType::shu, ECampType::wu, ECampType::jin};

    static engine::Ref<FreeLevelPanel> Inst();
    static void Show(std::shared_ptr<LevelInfo> info);
    // Whether the chapter's first section is open at the current difficulty.
    static bool CanEnter(ECampType camp, int chapterId);

    void ShowBattle(const std::string& name);
    void SelectSection(int sectionId);
    void OnChooseFormation();
    void RefreshBox() { ShowSection(curChapterId_); }

    void Describe(engine::Fields& fields) override;

protected:
    void OnWake() override;
    // [level], or none.
    void onShow(const PanelArgs& args) override;

private:
    using Object = engine::Ref<engine::SceneObject>;

    // One camp of the battle view's switch.
    struct CampTab {
        engine::Ref<kit::Sprite> button;
        ECampType camp = ECampType::all;
        int chapterId = 0;  // 0 when the camp has no part in the battle.
        bool canPlay = false;
    };

    void ShowBattles();
    void ShowCampChapter(const CampTab& tab);
    void ShowSection(int chapterId);
    void ShowLevel(const std::shared_ptr<LevelInfo>& level);
    void OnClickStartLevel();
    void doEnter();
    void OnClickBack();

    Object map_;
    Object battle_;
    Object back_;
    engine::Ref<DifficultyTabs> difficulties_;
    engine::Ref<kit::Sprite> titleIcon_;
    engine::Ref<kit::Label> titleLab_;
    engine::Ref<kit::Label> labStar_;
    std::array<CampTab, camps.size()> campTabs_;
    engine::Ref<kit::Grid> campGrid_;
    engine::Ref<kit::Sprite> campTitleIcon_;
    engine::Ref<kit::Label> lblChapterTitle_;
    engine::Ref<ChapterSections> sections_;
    engine::Ref<BattlePage> page_;

    ECampType camp_ = ECampType::all;
    int curChapterId_ = 0;
    std::shared_ptr<LevelInfo> curLevelInfo_;
};

}  // namespace Tavrin
