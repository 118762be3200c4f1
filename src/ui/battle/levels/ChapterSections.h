#pragma once

#include <memory>
#include <vector>

#include "player/records/AwardInstInfo.h"
#include "ui/battle/levels/LevelSectionGridItem.h"

namespace Tavrin {

// One chapter at the current difficulty: the list of its sections over its row of star boxes. Its template is
// "parts/ChapterSections".
class ChapterSections : public engine::Component {
public:
    // Selects the first section, or the remembered one, or after a win the one that follows it. The cell
    // tells the screen.
    void Show(AwardInstInfo::eAwardType awardType, ECampType camp, int chapterId,
              std::shared_ptr<LevelInfo> remembered);

    void Describe(engine::Fields& fields) override;

protected:
    void OnWake() override;

private:
    int SectionToSelect(const LevelInfo::List& sections, const LevelInfo* remembered) const;
    // Also lets the boxes that are earned be taken.
    void SetAwardBoxState(int sectionCount);
    void OnClickOpenAward(int box);

    engine::Ref<kit::Grid> sectionGrid_;
    std::vector<engine::Ref<kit::Sprite>> starBoxList_;
    std::vector<engine::Ref<kit::Label>> starLabList_;
    engine::Ref<kit::Label> starsLab_;
    GridMgr<LevelSectionGridItem> sectionGridMgr_;
    AwardInstInfo::eAwardType awardType_{};
    ECampType camp_ = ECampType::all;
    int chapterId_ = 0;
};

// A box shakes while it waits to be opened.
void ShakeBox(const kit::Sprite& box, bool shaking);

}  // namespace Tavrin
