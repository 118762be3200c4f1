/*
 * Draws health as two fills, one that jumps to the new value and one that can slide after it, and
 * shows skill names for a short time. Bind finds the parts once, and init, setMax and onSkillUse
 * call it, so any of them may come first. setCur records the old and new values and starts timer_,
 * from which OnUpdate derives the trailing fill.
 */
#include "ui/framework/widgets/HpBar.h"

#include "base/Numbers.h"
#include "data/records/skill/SkillInfo.h"
#include "data/store/LocalizationInfo.h"
#include "engine/resources/Fields.h"
#include "engine/time/Time.h"
#include "kit/tween/PropertyTweens.h"
#include "kit/widgets/Label.h"
#include "kit/widgets/Sprite.h"

namespace Tavrin {

namespace {

constexpr int kDefaultMax = 100;
constexpr float kHoldSeconds = 0.2f;
constexpr float kSlideSeconds = 0.5f;
constexpr float kSkillNameSeconds = 1.5f;

}  // namespace

ENGINE_COMPONENT(HpBar);

void HpBar::Describe(engine::Fields& fields) {
    fields.Optional("labelCount", labelCount_);
    fields("labelName", labelName_);
    fields("nameObj", nameObj_);
}

void HpBar::Bind() {
    // sprBar_ doubles as the mark that the parts are bound.
    if (sprBar_) return;
    if (labelCount_) labelCount_->SetText("");
    HideSkillName();
    posTween_ = nameObj_->GetComponentInChildren<kit::TweenPosition>(true);
    alphaTween_ = nameObj_->GetComponentInChildren<kit::TweenAlpha>(true);
    hpRoot_ = Node().Find("hp");
    sprBar_ = hpRoot_->Find("Sprite (Bar)")->GetComponent<kit::Sprite>();
    sprBarA_ = hpRoot_->Find("Sprite (BarA)")->GetComponent<kit::Sprite>();
}

void HpBar::init(int max) {
    Bind();
    cur_ = pre_ = max_;
    setMax(max);
    hpRoot_->SetActive(false);
}

void HpBar::setMax(int max) {
    Bind();
    max_ = max;
    // A new maximum changes the fraction of both fills, and clearing the timer ends a running
    // slide.
    Show(*sprBar_, cur_);
    Show(*sprBarA_, cur_);
    timer_ = 0;
}

void HpBar::setCur(int cur, bool anim) {
    if (!sprBar_) init(kDefaultMax);
    // Nothing here hides the bar again at full health; init does.
    if (cur != max_) hpRoot_->SetActive(true);
    pre_ = std::exchange(cur_, cur);
    Show(*sprBar_, cur);
    if (anim) {
        // The timer counts down through the hold first, then the slide.
        timer_ = kHoldSeconds + kSlideSeconds;
        ResumeUpdate();
    } else {
        Show(*sprBarA_, cur);
    }
}

void HpBar::Show(kit::Sprite& bar, int value) const {
    // A maximum of 0 shows a full bar and avoids the division.
    bar.SetFillAmount(max_ == 0 ? 1 : static_cast<float>(value) / max_);
}

// Only a slide has something to do, so between slides the bar leaves the update.
void HpBar::OnUpdate() {
    if (timer_ <= 0) return PauseUpdate();
    // The min makes the hold: from 80 to 30, the formula gives 100 at 0.7 seconds left, so 80
    // stays until 0.5. At 0.25 left it shows 30 + 25 = 55.
    Show(*sprBarA_, std::min(pre_, cur_ + base::TruncateToInt(timer_ * (pre_ - cur_) / kSlideSeconds)));
    timer_ -= engine::Time::Delta();
}

void HpBar::OnEventAttrChanged(const std::string& key, float value, float, eAttributeChangeType, float) {
    if (key == "hp") setCur(base::TruncateToInt(value), false);
}

void HpBar::onSkillUse(const std::string& skill) {
    const auto info = SkillInfo::byName()[skill];
    if (!info || info->type() == eSkillType::active || !info->showName()) return;
    Bind();
    nameObj_->SetActive(true);
    labelName_->SetText(LocalizationInfo::getText(info->locName()));
    for (const auto& tween : {posTween_, alphaTween_}) {
        // The template may lack either tween.
        if (tween) tween->Restart();
    }
    // Otherwise the timer of the previous skill would hide this name early.
    CancelInvoke(&HpBar::HideSkillName);
    Invoke(&HpBar::HideSkillName, kSkillNameSeconds);
}

void HpBar::HideSkillName() {
    nameObj_->SetActive(false);
    labelName_->SetText("");
}

}  // namespace Tavrin
