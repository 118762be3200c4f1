/*
 * Small behaviours for buttons, each working alone on its own object or on those named in its
 * fields. The label style is read afresh from the toggle each time, while the rotation keeps its
 * own state and flips it with each tap. The others act on a tap without remembering it.
 */
#include "ui/framework/widgets/SmallButtons.h"

#include "core/util/CoreTools.h"
#include "data/records/level/LevelInfo.h"
#include "data/store/LocalizationInfo.h"
#include "engine/Log.h"
#include "engine/resources/Fields.h"
#include "kit/tween/PropertyTweens.h"
#include "kit/widgets/Label.h"
#include "kit/widgets/Toggle.h"
#include "ui/framework/MsgBox.h"

namespace Tavrin {

namespace {

struct Font {
    std::uint32_t top, bottom, effectColor;
    kit::TextEffect effect;
    engine::Vec2 effectDistance;
};

constexpr Font ActiveFont{0xFFFDBEFF, 0xF9DC07FF, 0xAC692FFF, kit::TextEffect::outline, {1, 1}};
constexpr Font DeactiveFont{0x935B38FF, 0x935B38FF, 0xEDB381FF, kit::TextEffect::shadow, {0, 1}};

}  // namespace

ENGINE_COMPONENT(ButtonFS);
ENGINE_COMPONENT(ButtonSwitch);
ENGINE_COMPONENT(HideObject);
ENGINE_COMPONENT(LevelLock);
ENGINE_COMPONENT(UIButtonRotation2);

void ButtonFS::Describe(engine::Fields& fields) {
    fields.Method("Toggle", this, &ButtonFS::Toggle);
}

void ButtonFS::Toggle() {
    const auto toggle = GetComponent<kit::Toggle>();
    const auto name = Node().Find("Label(Name)");
    const auto shown = name ? name->GetComponent<kit::Label>() : nullptr;
    // Both are checked before the first change, so a missing part leaves the label as it was.
    if (!toggle || !shown) return engine::Log::Error("ButtonFS needs a toggle and a \"Label(Name)\" label");
    // Both styles set the same five properties, so nothing of the former style stays behind.
    const Font& font = toggle->Value() ? ActiveFont : DeactiveFont;
    kit::Label& label = *shown;
    label.gradientTop = CoreTools::x2Color(font.top);
    label.gradientBottom = CoreTools::x2Color(font.bottom);
    label.effect = font.effect;
    label.effectColor = CoreTools::x2Color(font.effectColor);
    label.effectDistance = font.effectDistance;
}

void ButtonSwitch::Describe(engine::Fields& fields) {
    fields.Optional("goShow", goShow_);
    fields.Optional("goHide", goHide_);
}

void ButtonSwitch::OnClick() {
    // Hiding comes first, so an object named in both fields ends up shown.
    if (goHide_) goHide_->SetActive(false);
    if (goShow_) goShow_->SetActive(true);
}

void HideObject::Describe(engine::Fields& fields) {
    fields("HideParent", hideParent_);
}

// With hideParent_ set, the object must have a parent, since the result of Parent() is
// dereferenced.
void HideObject::OnClick() {
    (hideParent_ ? *Node().Parent() : Node()).SetActive(false);
}

void LevelLock::Describe(engine::Fields& fields) {
    fields("lockLevel", lockLevel_);
}

void LevelLock::showLevelLockMsg(const LevelInfo& level) {
    MsgBox::show(LocalizationInfo::getTextWithParam(
        "UI.level.lockmsg", {std::to_string(level.chapterId()), std::to_string(level.sectionId())}));
}

void LevelLock::OnClick() {
    // A lockLevel_ of 0 or less, such as the default -1, gives no level, and the tap then shows
    // nothing.
    if (const auto level = lockLevel_ > 0 ? LevelInfo::datas()[lockLevel_] : nullptr)
        showLevelLockMsg(*level);
}

void UIButtonRotation2::Describe(engine::Fields& fields) {
    fields.Optional("tweenTarget", tweenTarget_);
    fields("pressed", pressed_);
    fields("duration", duration_);
}

void UIButtonRotation2::TakeRest() {
    // Taken once only: a later reading could catch the target in mid-turn and shift its rest
    // angle.
    if (!rest_) rest_ = Target().LocalRotation();
}

void UIButtonRotation2::OnStart() {
    TakeRest();
}

void UIButtonRotation2::OnClick() {
    TakeRest();
    // currentPressed_ tells where the next tap goes and starts as true, so the first tap turns the
    // target and the second brings it back. The goal is built from the rest angle, not the present
    // one, so quick taps do not add up.
    const engine::Quat goal = currentPressed_ ? *rest_ * engine::Quat::Euler(pressed_) : *rest_;
    kit::TweenRotation::Begin(Target(), duration_, goal)->curve = kit::Ease::inOutSine;
    currentPressed_ = !currentPressed_;
}

void UIButtonRotation2::OnDisable() {
    const auto tween = Target().GetComponent<kit::TweenRotation>();
    // Without a rest angle or a tween there is no turn to undo.
    if (!rest_ || !tween) return;
    // Switched off before the rotation is set, so the tween cannot go on and overwrite the rest
    // angle.
    tween->SetEnabled(false);
    Target().SetLocalRotation(*rest_);
}

}  // namespace Tavrin
