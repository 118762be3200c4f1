#pragma once

#include "data/records/level/LevelInfo.h"
#include "ui/battle/levels/MonsterItemGridItem.h"

namespace Tavrin {

// One town on the story's chapter menu: the chapter's title and stars, a hero still to be won there, and the
// seal of a perfect chapter.
class ChapterButton : public GridItem {
public:
    void set(ECampType camp, LevelInfo::eDiff diff, int chapterId);

    bool playable() const { return playable_; }
    int stars() const { return stars_; }
    int maxStars() const { return maxStars_; }

private:
    void ShowHeroToWin(const LevelInfo::List& sections);

    MonsterItemGridItem heroPreview_;
    bool playable_ = false;
    int stars_ = 0;
    int maxStars_ = 0;
};

// Hangs a small card of the hero under `holder`, with `preview` as its cell.
void ShowHeroPreview(MonsterItemGridItem& preview, engine::SceneObject& holder,
                     std::shared_ptr<HeroInfo> hero);

constexpr int kStarsPerSection = 3;

}  // namespace Tavrin
