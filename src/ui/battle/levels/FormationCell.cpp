/*
 * The common part of the cells that show a formation: it finds the widgets, draws the name and the
 * camp's background, and forwards clicks to the derived cell. Call init before SetGroup, which
 * writes to the widgets found there.
 */
#include "ui/battle/levels/FormationCell.h"

#include <algorithm>

#include "data/records/unit/CampInfo.h"
#include "kit/input/EventListener.h"
#include "kit/widgets/Label.h"
#include "kit/widgets/Sprite.h"
#include "player/records/HeroGroupInstInfo.h"
#include "ui/framework/Fill.h"

namespace Tavrin {

std::vector<FormationCell::Group> FormationCell::ListFitting(ECampType camp) {
    auto groups = HeroGroupInstInfo::datas().Where([&](const auto& group) { return group.IsFit(camp); });
    // Ordering by id gives each formation a steady place, which matters to a screen that remembers
    // a cell by its number.
    std::ranges::sort(groups, {}, [](const Group& group) { return group->id(); });
    return groups;
}

void FormationCell::init(engine::SceneObject* cell) {
    ExItem::init(cell);
    lableCardGroupName_ = findComponent<kit::Label>("LabName");
    sprCardGroupBg_ = findComponent<kit::Sprite>("BG");
    sprCur_ = findComponent<kit::Sprite>("sprCur");
    ShowMark(false);
    // OnClick is virtual, so the click reaches the derived cell's version.
    kit::BindClick(sprCardGroupBg_, this, &FormationCell::OnClick);
}

void FormationCell::SetGroup(Group group) {
    group_ = std::move(group);
    // Null hides the cell, and the old texts can stay since they are out of sight.
    show(group_ != nullptr);
    if (!group_) return;
    lableCardGroupName_->SetText(group_->groupName());
    sprCardGroupBg_->SetSpriteName(CampInfo::GetCampCardGroupBG(group_->campType()));
}

void FormationCell::ShowMark(bool shown) {
    Fill::Show(sprCur_, shown);
}

}  // namespace Tavrin
