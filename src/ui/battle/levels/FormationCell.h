#pragma once

#include <memory>
#include <vector>

#include "data/records/unit/CardEnums.h"
#include "ui/framework/lists/UIScrollViewMgr.h"

namespace Tavrin {

class HeroGroupInstInfo;

// The base of the cells that offer a formation for battle: its name on its camp's plate, and a mark.
class FormationCell : public UIScrollViewMgr::ExItem {
public:
    using Group = std::shared_ptr<HeroGroupInstInfo>;

    // The formations that can fight for a camp, in id order.
    static std::vector<Group> ListFitting(ECampType camp);

    void init(engine::SceneObject* cell) override;
    // Null hides the cell.
    void SetGroup(Group group);
    const Group& group() const { return group_; }

protected:
    virtual void OnClick() = 0;
    void ShowMark(bool shown);

private:
    engine::Ref<kit::Label> lableCardGroupName_;
    engine::Ref<kit::Sprite> sprCardGroupBg_;
    engine::Ref<kit::Sprite> sprCur_;
    Group group_;
};

}  // namespace Tavrin
