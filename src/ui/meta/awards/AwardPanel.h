#pragma once

#include <memory>
#include <string>

#include "data/records/unit/CardEnums.h"
#include "player/records/AwardInstInfo.h"
#include "ui/framework/BasePanel.h"
#include "ui/framework/lists/GridMgr.h"
#include "ui/meta/items/CommonItemGridItem.h"

namespace Tavrin {

class ChapterAwardInfo;

// One star box of a chapter: what it holds, and the button that claims it. A story or free box gives a draw
// of its drop table; a unify box gives the one piece that the player picks.
class AwardPanel : public BasePanel {
public:
    using eAwardType = AwardInstInfo::eAwardType;

    static engine::Ref<AwardPanel> Inst();
    // Boxes count from 1.
    static void show(ECampType camp, LevelInfo::eDiff diff, int chapterId, int box, eAwardType type);

    void Describe(engine::Fields& fields) override;

protected:
    void OnWake() override;
    // [box, difficulty, award type, the chapter's row]
    void onShow(const PanelArgs& args) override;
    void onClose() override;

private:
    struct Rewards;

    void setChapterAwardUI();
    std::string Title() const;
    Rewards Preview() const;
    void ShowRewards(const Rewards& rewards);
    void ShowButton(bool canGet, bool alreadyGot);
    void OnClickGetAward();
    // False when the box is no longer waiting to be claimed.
    bool Claim();
    void OnClickCloseAward();

    engine::Ref<kit::Grid> awardGrid_;
    engine::Ref<kit::Sprite> getAwardBtn_;
    engine::Ref<engine::SceneObject> closeAwardBtn_;
    engine::Ref<kit::Label> labTitle_;
    engine::Ref<engine::SceneObject> star_;

    GridMgr<CommonItemGridItem> awardGridMgr_;
    std::shared_ptr<ChapterAwardInfo> awardInfo_;
    eAwardType awardType_ = eAwardType::story;
    LevelInfo::eDiff diff_ = LevelInfo::eDiff::normal;
    int awardId_ = 0;
    std::string dtName_;
    bool canGet_ = false;
};

}  // namespace Tavrin
