/*
 * Fills a unit's card from a plain row, an enemy of a level, or an owned card whose gain of
 * experience is played on a bar. The three set overloads share ShowFace, and the last two also
 * ShowRank; they differ in which parts they show or hide. The click callback and the list behind
 * recycled cells are shared by all cells of the class.
 */
#include "ui/battle/levels/MonsterItemGridItem.h"

#include "base/FirstUse.h"
#include "battle/units/AvatarInstInfo.h"
#include "core/DebugManager.h"
#include "data/records/unit/HeroInfo.h"
#include "kit/input/EventListener.h"
#include "kit/widgets/Label.h"
#include "kit/widgets/ProgressBar.h"
#include "kit/widgets/Sprite.h"
#include "kit/widgets/text/TextBlock.h"
#include "player/records/HeroInstInfo.h"
#include "ui/framework/Fill.h"
#include "ui/framework/widgets/ProgressFade.h"
#include "ui/framework/widgets/Stars.h"

namespace Tavrin {
namespace {

constexpr float kListScale = 1.2f;
constexpr float kExpSeconds = 1;

// Converts before dividing, since whole numbers would give 0 for 30 of 120 instead of 0.25. Where
// nothing is needed the share is 0, which avoids a division by zero.
float Share(int exp, int needed) {
    return needed > 0 ? static_cast<float>(exp) / static_cast<float>(needed) : 0;
}

}  // namespace

// There is one callback for the whole class, so assigning it replaces the handler of whoever set
// it before.
MonsterItemGridItem::ClickCallback& MonsterItemGridItem::OnClick() {
    return base::FirstUse<ClickCallback, MonsterItemGridItem>();
}

// While this is empty, onReposition leaves the cells as they are.
std::optional<std::vector<std::shared_ptr<HeroInfo>>>& MonsterItemGridItem::datas() {
    return base::FirstUse<std::optional<std::vector<std::shared_ptr<HeroInfo>>>, MonsterItemGridItem>();
}

void MonsterItemGridItem::init(engine::SceneObject* cell) {
    ExItem::init(cell);
    // The frame sits on the cell's own object, so a click on it counts for the whole card.
    sprFrame_ = cell->GetComponent<kit::Sprite>();
    sprIcon_ = findComponent<kit::Sprite>("Icon");
    sprBoss_ = findComponent<kit::Sprite>("sprBoss");
    job_ = findComponent<kit::Sprite>("job");
    lblName_ = findComponent<kit::Label>("lblName");
    lblLevel_ = findComponent<kit::Label>("Level/LabLevel");
    stars_ = findComponent<Stars>("Stars");
    exp_ = cell->Find("exp");
    expBar_ = findComponent<kit::ProgressBar>("exp/Bar");
    expFull_ = cell->Find("exp/lblFull");
    expLevelup_ = cell->Find("exp/lblLevelup");
    Fill::Show(sprBoss_, false);
    kit::BindClick(sprFrame_, this, &MonsterItemGridItem::OnClickItem);
}

void MonsterItemGridItem::set(std::shared_ptr<AvatarInfo> info, float scale) {
    theInfo_ = std::move(info);
    // Without a row the cell keeps its former look.
    if (!theInfo_) return DebugManager::LogError("A unit's cell was given no row.", root);
    root->SetLocalScale(engine::Vec3(scale));
    ShowFace(*theInfo_, theInfo_->quality());
    Fill::Show(lblLevel_, false);
    Fill::Show(stars_, false);
    Fill::Show(exp_, false);
}

void MonsterItemGridItem::set(const AvatarInstInfo& enemy) {
    theInfo_ = AvatarInfo::GetInfo(enemy.name, eAvatarType::start);
    if (!theInfo_) return DebugManager::LogError("No hero or monster is named " + enemy.name, root);
    // The quality, like the level and stars below, is the enemy's own and may differ from that of
    // its row.
    ShowFace(*theInfo_, enemy.quality);
    ShowRank(enemy.level, enemy.star);
    Fill::Show(sprBoss_, enemy.isBoss);
    Fill::Show(exp_, false);
}

void MonsterItemGridItem::set(std::shared_ptr<HeroInstInfo> card) {
    heroInst_ = std::move(card);
    const auto row = heroInst_ ? heroInst_->heroInfo() : nullptr;
    if (!row) return;
    // A card that was never offered experience has no earlier level on record.
    const bool levelledUp = heroInst_->PrevLevel() > 0 && heroInst_->PrevLevel() < heroInst_->level();
    // A card that reached its top level through this very gain still plays the bar first.
    const bool full = heroInst_->isGetMaxLevel() && !levelledUp;
    ShowFace(*row, row->quality());
    // Starts at the earlier level; expUpdateFinish puts in the new one when the bar is full. A
    // rise from 4 to 5 reads 4 while the bar runs, then 5.
    ShowRank(levelledUp ? heroInst_->PrevLevel() : heroInst_->level(), heroInst_->star());
    Fill::Show(exp_, true);
    Fill::Show(expFull_, full);
    Fill::Show(expLevelup_, false);
    Fill::Show(expBar_, !full);
    const auto fade = !full && expBar_ ? expBar_->GetComponent<ProgressFade>() : nullptr;
    if (!fade) return;
    const int needed = heroInst_->PrevNeedExp();
    // Cells are reused, and a handler left by an earlier card would announce a new level for this
    // one.
    fade->OnFinished = nullptr;
    if (levelledUp) fade->OnFinished = {this, &MonsterItemGridItem::expUpdateFinish};
    // Both shares use the need of the earlier level. With 120 needed, going from 30 to 90 runs the
    // bar from 0.25 to 0.75. A new level runs it from 0.25 to 1, however many levels were gained.
    fade->setNewValue(Share(heroInst_->PrevExp(), needed), levelledUp ? 1 : Share(heroInst_->exp(), needed),
                      kExpSeconds, 0);
}

void MonsterItemGridItem::onReposition() {
    // A cell past the end of the list keeps what it shows. std::ssize is signed, so the index is
    // compared without a conversion to unsigned.
    if (datas() && posIndex() < std::ssize(*datas())) set((*datas())[posIndex()], kListScale);
}

void MonsterItemGridItem::ShowFace(const AvatarInfo& row, int quality) {
    Fill::SetSprite(sprFrame_, AvatarInfo::getQualityIcon(quality, row.subType()));
    Fill::SetSprite(sprIcon_, row.icon());
    Fill::SetSprite(job_, row.jobIcon());
    Fill::SetText(lblName_, row.locNameDone());
    // A cell shown too small for its name to be read whole shows the face alone.
    if (lblName_) Fill::Show(lblName_, lblName_->Readable() && lblName_->Block().Whole());
}

void MonsterItemGridItem::ShowRank(int level, int star) {
    Fill::SetText(lblLevel_, level);
    if (stars_) stars_->SetCount(star);
}

// Runs when the bar has filled, and only for a card that gained a level. It swaps the bar for the
// level-up mark and corrects the level.
void MonsterItemGridItem::expUpdateFinish() {
    Fill::Show(expLevelup_, true);
    Fill::Show(expBar_, false);
    Fill::SetText(lblLevel_, heroInst_->level());
}

void MonsterItemGridItem::OnClickItem() {
    OnClick()(theInfo_);
}

}  // namespace Tavrin
