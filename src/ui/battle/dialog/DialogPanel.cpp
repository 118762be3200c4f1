/*
 * Plays a level's story as a series of lines between a left and a right speaker. onShow clears the
 * stage and lets setUI choose the lines; onClickNext then shows one line per click, and Exit
 * closes the panel and calls onExit. dialogId_ and lines_ carry the position from click to click,
 * so setUI has to succeed before the first line is asked for.
 */
#include "ui/battle/dialog/DialogPanel.h"

#include "base/FirstUse.h"
#include "battle/scene/level/SystemLevel.h"
#include "core/GameManager.h"
#include "core/util/Utility.h"
#include "data/records/level/LevelInfo.h"
#include "data/records/unit/AvatarInfo.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Fields.h"
#include "kit/input/EventListener.h"
#include "kit/widgets/Label.h"
#include "player/records/HeroInstInfo.h"
#include "player/records/LevelInstInfo.h"
#include "player/records/SystemLevelInfo.h"
#include "ui/battle/dialog/TypewriterEffect.h"
#include "ui/framework/UIManager.h"

namespace Tavrin {
namespace {

constexpr engine::Color kSilentShade{0.5f, 0.5f, 0.5f, 1};

engine::Ref<DialogPanel>& Live() {
    return base::FirstUse<engine::Ref<DialogPanel>>();
}

}  // namespace

ENGINE_COMPONENT(DialogPanel);

void DialogPanel::Speaker::Enter(const std::string& avatarName, int stars) {
    const auto row = AvatarInfo::GetInfo(avatarName, eAvatarType::start);
    ShowName(row ? row->locNameDone() : "");
    if (!row) return;
    // The figure is built anew for each line, even when the speaker stays the same, so its shade
    // is lost and Light has to follow Enter.
    engine::DestroyImmediate(figure);
    figure = row->CreateMesh(holder, stars, 0);
}

// The label's parent is its plate.
void DialogPanel::Speaker::ShowName(const std::string& text) {
    name->SetText(text);
    name->Node().Parent()->SetActive(!text.empty());
}

void DialogPanel::Speaker::Light(bool speaking) {
    // There is no figure until a known name has entered on this side, and then there is nothing to
    // shade.
    if (const auto renderer = figure ? figure->GetComponentInChildren<engine::Renderer>() : nullptr) {
        renderer->OwnMaterial().SetColor(engine::property::kPartColor,
                                         speaking ? engine::kWhite : kSilentShade);
    }
}

engine::Ref<DialogPanel> DialogPanel::Inst() {
    return Live();
}

Callback<>& DialogPanel::onExit() {
    return base::FirstUse<Callback<>, DialogPanel>();
}

void DialogPanel::Describe(engine::Fields& fields) {
    fields("lblHeroLeft", left_.name);
    fields("lblHeroRight", right_.name);
    fields("leftHero", left_.holder);
    fields("rightHero", right_.holder);
    fields("lblText", lblText_);
    fields("btnSkip", btnSkip_);
    fields("bg", bg_);
    fields("more", more_);
}

void DialogPanel::OnWake() {
    Live() = this;
    kit::BindClick(bg_, this, &DialogPanel::onClickNext);
    kit::BindClick(btnSkip_, this, &DialogPanel::Exit);
}

void DialogPanel::onShow(const PanelArgs& args) {
    for (Speaker* speaker : {&left_, &right_}) {
        Utility::RemoveAllChild(speaker->holder);
        // The figure was among the children just removed, so Enter must not find the old reference
        // and destroy it again.
        speaker->figure = nullptr;
    }
    // Before a battle there is no argument, and the default counts as won. A lost battle skips
    // setUI and exits at once.
    const bool lost = args.Get<int>(0, LevelComponentBase::kWon) != LevelComponentBase::kWon;
    !lost&& setUI(!GameManager::LevelSys().bIsEnding) ? onClickNext() : Exit();
}

bool DialogPanel::setUI(bool start) {
    const auto level = LevelComponentBase::CurrentLevelInfo();
    if (!level || SystemLevelInfo::self().CurInstLevelType() != eInstanceLevelType::story) return false;
    // The story is told until the level has been won with a star.
    if (LevelInstInfo::getStoryInst(level->name()) && LevelComponentBase::ActiveComponent()->PrevStar() > 0) {
        return false;
    }
    lines_ = start ? LevelStoryInfo::getStoryForStart(level->name())
                   : LevelStoryInfo::getStoryForEnd(level->name());
    dialogId_ = 1;
    return true;
}

// Lines are numbered from 1; a gap ends the dialogue.
void DialogPanel::onClickNext() {
    const auto* line = lines_.Find(dialogId_);
    if (!line) return Exit();
    more_->SetActive(dialogId_ != std::ssize(lines_));
    Show(**line);
    ++dialogId_;
}

void DialogPanel::Show(const LevelStoryInfo& line) {
    const auto owned = HeroInstInfo::byName(line.leftHero());
    // The left figure wears the stars of the player's own hero of that name, or none if it is not
    // owned. The right one always gets 0.
    left_.Enter(line.leftHero(), owned ? owned->star() : 0);
    right_.Enter(line.rightHero(), 0);
    lblText_->SetText(line.locTextDone());
    // Enter has just set both names, so the listener's is cleared afterwards.
    if (line.isLeftHeroSay()) right_.ShowName("");
    if (line.isRightHeroSay()) left_.ShowName("");
    left_.Light(line.isLeftHeroSay());
    right_.Light(line.isRightHeroSay());
}

void DialogPanel::Exit() {
    UIManager::closePanel(PanelDef::Dialog);
    // The callback is not cleared here, so it stays in place for the next exit unless it is
    // replaced.
    onExit()();
}

}  // namespace Tavrin
