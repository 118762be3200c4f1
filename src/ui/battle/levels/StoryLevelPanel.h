#pragma once

#include <array>
#include <map>
#include <memory>

#include "data/records/level/LevelInfo.h"
#include "data/store/Tables.h"
#include "ui/battle/levels/ChapterButton.h"
#include "ui/framework/BasePanel.h"

namespace Tavrin {

class BattlePage;
class ChapterSections;
class DifficultyTabs;

// Chooses a story battle, in three views that replace each other: the map of the camps, one camp's chapters
// and one chapter's sections. It keeps its place, so a battle returns to where it was started.
class StoryLevelPanel : public BasePanel {
public:
    static engine::Ref<StoryLevelPanel> Inst();
    // Opens at that level's section, or for null at the map.
    static void Show(std::shared_ptr<LevelInfo> info);

    void SelectSection(int sectionId);
    // Takes up the camp's default formation.
    void OnChooseFormation();
    void RefreshBox() { ShowSection(curChapterId_); }
    const std::shared_ptr<LevelInfo>& curLevelInfo() const { return curLevelInfo_; }

    void Describe(engine::Fields& fields) override;

protected:
    void OnWake() override;
    // [level or null], or none after a battle.
    void onShow(const PanelArgs& args) override;

private:
    using Object = engine::Ref<engine::SceneObject>;

    // The parts of one camp on the map.
    struct CampSpot {
        ECampType camp;
        Object button;
        Object lock;
    };

    void BindClicks();
    void ShowView(const Object& view);
    void OnClickBG();

    void ShowMap();
    void UpdateMapLock();
    void itemUpdate(Tables::Opt opt, int id);

    // False, with the shop opened, when the player lacks the camp's map.
    bool ShowChapter(ECampType camp);
    void ShowChapterButtons();
    void OnClickChapter(int chapterId);
    void ShowChapterStory(const LevelInfo& level);
    void OnClickStory();
    void DoCloseStory();

    void ShowSection(int chapterId);
    void OnClickStartLevel();
    void doEnter(bool directEnter);
    void doEnterDirectlyFalse() { doEnter(false); }
    // For debugging: enters without paying off the cooldown.
    void TestEnter() { doEnter(true); }

    Object map_;
    Object chapter_;
    Object section_;
    Object back_;
    engine::Ref<kit::Sprite> spCampFlag_;
    std::array<CampSpot, 4> camps_{{{ECampType::wei}, {ECampType::shu}, {ECampType::wu}, {ECampType::jin}}};

    engine::Ref<DifficultyTabs> difficulties_;
    Object jinChapterBG_;
    Object otherChapterBG_;
    Object jinChapterMenu_;
    Object otherChapterMenu_;
    engine::Ref<kit::Label> lblCampTitle_;
    engine::Ref<kit::Label> allstarsLab_;
    Object chapterStory_;
    engine::Ref<kit::Label> lblStory_;
    engine::Ref<kit::Label> lblStoryTitle_;

    engine::Ref<kit::Sprite> spCampLogo_;
    engine::Ref<kit::Label> lblChapterTitle_;
    engine::Ref<ChapterSections> sections_;
    engine::Ref<BattlePage> page_;

    Object chapterMenu_;                           // The one in use.
    std::map<int, ChapterButton> chapterBtnDict_;  // Those that show, by chapter.
    int clickedChapter_ = 0;                       // The one whose text shows.
    ECampType lastType_ = ECampType::all;
    int curChapterId_ = 0;
    std::shared_ptr<LevelInfo> curLevelInfo_;
};

}  // namespace Tavrin
