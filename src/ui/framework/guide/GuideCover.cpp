/*
 * Plays one guide step at a time on a cover over the screen: a spotlight on the target, then a
 * speaker and a finger or drag hint. Begin stores the step and clears the stage, after which
 * timers and OnUpdate bring the hints in one by one. A tap on the target, the cover or the skip
 * button reports the step to GuideMgr. The static functions share one cover, loaded on first need,
 * and a step that paused the game has to be left through Resume.
 */
#include "ui/framework/guide/GuideCover.h"

#include <algorithm>

#include "base/FirstUse.h"
#include "core/GameManager.h"
#include "core/TimerMgr.h"
#include "data/records/meta/GuideInfo.h"
#include "engine/resources/Fields.h"
#include "kit/input/EventListener.h"
#include "kit/input/HitTest.h"
#include "kit/tween/PropertyTweens.h"
#include "kit/widgets/Label.h"
#include "kit/widgets/Sprite.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/guide/GuideMgr.h"
#include "ui/framework/guide/GuidePoint.h"

namespace Tavrin {
namespace {

constexpr char kButtonPoint[] = "Button";
constexpr char kAreaPoint[] = "Area";
constexpr char kDragPoint[] = "Drag";

// Each after the one before, in seconds of real time.
constexpr float kSpotlightDelay = 0.2f;
constexpr float kHintDelay = 0.2f;
constexpr float kFingerSpriteDelay = 0.5f;
constexpr float kDragDelay = 1;

constexpr engine::Vec3 kOutOfSight{0, 1000, 0};
constexpr float kButtonHoleSize = 100;
constexpr float kFingerHeightPerScale = 94;
constexpr int kMinFingerHeight = 134;
constexpr int kMaxFingerHeight = 200;
// The template's fingertip rests about this far up the finger's own axis from the finger's place. Turned for
// a target low on the right or high on the left, the arm lies nearly level and rises from the tip towards the
// side of the place that the tip rests on.
constexpr float kFingerTipRest = 38;
// How far a fingertip at a wide button's corner reaches into it.
constexpr float kFingerTipInside = 4;
// The area mask is drawn magnified, with a fixed rim round its hole.
constexpr int kAreaMaskScale = 5;
constexpr int kAreaMaskRim = 502;

constexpr int kLeftSpeaker = 1;
constexpr int kRightSpeaker = 2;

struct Shared {
    engine::Ref<GuideCover> cover;
    bool guideIsOpen = true;
};

Shared& State() {
    return base::FirstUse<Shared>();
}

engine::Vec2 SizeOf(const engine::SceneObject& target) {
    // A target that is not a widget counts as having no size, so a button hole round it keeps
    // scale 1.
    const auto widget = target.GetComponent<kit::Widget>();
    return widget ? widget->Size() : engine::Vec2(0, 0);
}

constexpr float kLowRightAngle = 45;
constexpr float kHighLeftAngle = 225;

// The finger comes from the side of the screen's middle.
float FingerAngle(engine::Vec3 place) {
    // Places are relative to the cover's own origin: (200, -100) is low on the right and gives 45
    // degrees, (-200, 100) is high on the left and gives 225.
    if (place.x > 0) return place.y > 0 ? 135 : kLowRightAngle;
    return place.y > 0 ? kHighLeftAngle : 315;
}

}  // namespace

ENGINE_COMPONENT(GuideCover);

engine::Ref<GuideCover> GuideCover::instance() {
    // While there is no UIManager, or the panel does not load, the result is null and the next
    // call tries again.
    if (!State().cover && UIManager::instance()) {
        const Object object = UIManager::instance()->loadPanel("UI/Guide/GuideCover");
        if (object) State().cover = object->GetComponent<GuideCover>();
    }
    return State().cover;
}

bool& GuideCover::guideIsOpen() {
    // Handed out by reference, so callers turn guides on and off by assigning to the result. show
    // reads it, but a step already on screen is not affected.
    return State().guideIsOpen;
}

void GuideCover::show(engine::SceneObject* target, std::shared_ptr<GuideInfo> step) {
    if (guideIsOpen() && step && instance()) instance()->Begin(target, std::move(step));
}

void GuideCover::hide() {
    // Leaves a pause of the game in force, which is why withdraw calls Resume first.
    if (State().cover) State().cover->Node().SetActive(false);
}

void GuideCover::withdraw() {
    if (!isShowing()) return;
    State().cover->Resume();
    hide();
}

bool GuideCover::isShowing() {
    return State().cover && State().cover->Node().ActiveSelf();
}

std::shared_ptr<GuideInfo> GuideCover::shownStep() {
    return isShowing() ? State().cover->step_ : nullptr;
}

GuideCover::Object GuideCover::eventReceiver() {
    return State().cover ? State().cover->target_ : nullptr;
}

void GuideCover::Describe(engine::Fields& fields) {
    fields("goGuidePoint", goGuidePoint_);
    fields("goGuideFinger", goGuideFinger_);
    fields("sprFingerSprite", sprFingerSprite_);
    fields("tsBlackCircle", tsBlackCircle_);
    fields("goButton", goButton_);
    fields("goCover", goCover_);
    fields("forceGuide", forceGuide_);
    fields("btnSkipGuide", btnSkipGuide_);
    fields("skipPlace", skipPlace_);
    fields("skipPlaces", skipPlaces_);
    auto& [left, right, lowerLeft] = speakers_;
    fields("goLeftGirl", left.figure);
    fields("goRightGirl", right.figure);
    fields("goLeftButtomGirl", lowerLeft.figure);
    fields("lblLeft", left.label);
    fields("lblRight", right.label);
    fields("lblLeftBottom", lowerLeft.label);
    fields("sprAreaMask", sprAreaMask_);
    fields("goButtonMask", goButtonMask_);
    fields("tpDrag", tpDrag_);
    fields("tsDragfinger", tsDragfinger_);
}

void GuideCover::OnWake() {
    kit::BindClick(goButton_, this, &GuideCover::OnClickTarget);
    kit::BindClick(goCover_, this, &GuideCover::OnClickCover);
    kit::BindClick(btnSkipGuide_, this, [this] { End(true); });
    goButton_->SetActive(forceGuide_);
    goCover_->SetActive(forceGuide_);
    tpDrag_->Ends().onFinished = {this, [this] { tpDrag_->Node().SetActive(false); }};
}

// Setting the stage

void GuideCover::Begin(engine::SceneObject* target, std::shared_ptr<GuideInfo> step) {
    target_ = target;
    step_ = std::move(step);
    if (step_->Pause()) GameManager::GetInstance().SetPause(true);
    Node().SetActive(true);
    for (const Speaker& speaker : speakers_) speaker.figure->SetActive(false);
    goGuidePoint_->SetActive(false);
    // OnUpdate shows the spotlight only while this is set, so clearing it keeps the last step's
    // permission from lighting the new one early.
    isGuidePointVisible_ = false;
    goGuideFinger_->SetActive(false);
    tpDrag_->Node().SetActive(false);
    PlaceSpotlight();
    PlaceSkipButton();
    After(kSpotlightDelay, &GuideCover::AllowSpotlight);
}

void GuideCover::PlaceSpotlight() {
    // Without a target the type is blank, and the spotlight is put out of sight, as it is for a
    // drag step.
    const std::string type = target_ ? step_->GuidePointType() : "";
    const bool lit = type == kButtonPoint || type == kAreaPoint;
    sprAreaMask_->Node().SetActive(type == kAreaPoint);
    goButtonMask_->SetActive(type != kAreaPoint);
    goButtonMask_->SetLocalScale(engine::kOne);
    goButton_->SetLocalScale(engine::kOne);
    goGuidePoint_->SetLocalPosition(lit ? PlaceOf(*target_) : kOutOfSight);
    halfSize_ = engine::Vec2(0);
    if (type == kButtonPoint) FitButton();
    if (type == kAreaPoint) FitArea();
}

void GuideCover::FitButton() {
    const engine::Vec2 size = SizeOf(*target_);
    // The target's scale as seen from the cover, because the sizes set below are in the cover's
    // units.
    const float magnified = target_->WorldScale().x / Node().WorldScale().x;
    // A 200 by 80 button at equal scales gives 2, a finger height of 188 and a half size of (100,
    // 40). A 60 by 60 one stays at 1, and its finger is raised from 94 to 134.
    const float scale = std::max(std::max(size.x, size.y) / kButtonHoleSize * magnified, 1.f);
    goButtonMask_->SetLocalScale(engine::Vec3(scale));
    goButton_->SetLocalScale(engine::Vec3(scale));
    const int fingerHeight = static_cast<int>(scale * kFingerHeightPerScale);
    sprFingerSprite_->SetHeight(std::clamp(fingerHeight, kMinFingerHeight, kMaxFingerHeight));
    halfSize_ = size * magnified / 2.f;
}

void GuideCover::FitArea() {
    const glm::ivec2 size(SizeOf(*target_));
    // Whole-number division: an area of 300 by 200 gives a mask of 562 by 542.
    sprAreaMask_->SetSize(engine::Vec2(size / kAreaMaskScale + kAreaMaskRim));
}

void GuideCover::PlaceSkipButton() {
    const std::string screen = step_->PanelName();
    // A screen can have its own place for the skip button, found under the panel's name; otherwise
    // the common place serves. Keeping the local transform makes the button take up the position
    // of its new parent.
    const Object own = screen.empty() ? nullptr : skipPlaces_->Find(screen);
    btnSkipGuide_->SetParent(own ? own.Get() : skipPlace_.Get(), engine::Keep::Local);
    btnSkipGuide_->SetActive(step_->Skip());
}

engine::Vec3 GuideCover::PlaceOf(const engine::SceneObject& object) const {
    return Node().InverseTransformPoint(object.Position());
}

void GuideCover::After(float seconds, void (GuideCover::*step)()) {
    // Real time matters here: a step may have paused the game, and its hints must still appear.
    TimerMgr::Inst().addTimer({this, step}, seconds, true);
}

// The hints

void GuideCover::OnUpdate() {
    // Checked on each update, so the spotlight waits for as long as UIManager reports a cover.
    // Once the point is active, the second test keeps the sequence from starting again.
    if (isGuidePointVisible_ && !goGuidePoint_->ActiveSelf() && !UIManager::isInCover()) ShowSpotlight();
}

void GuideCover::ShowSpotlight() {
    // The target's screen may have been laid out, or have grown to its size, since the step began.
    PlaceSpotlight();
    goGuidePoint_->SetActive(true);
    tsBlackCircle_->Restart();
    // The speaker comes in when the circle's tween has run its length, and the finger or drag hint
    // 0.2 s later. A step without text has no speaker.
    if (!step_->GuideText().empty()) After(tsBlackCircle_->duration, &GuideCover::ShowSpeaker);
    goGuideFinger_->SetActive(false);
    const bool drag = step_->GuidePointType() == kDragPoint;
    After(tsBlackCircle_->duration + kHintDelay,
          drag ? &GuideCover::delayShowDrag : &GuideCover::delayShowFinger);
}

// Unless the step says where, she stands opposite the target.
void GuideCover::ShowSpeaker() {
    int place = step_->ydyPos();
    // Places count from 1 in the order of speakers_: left, right, lower left. With a ydyPos of 0
    // and a target at x = -200 the right one speaks; without a target, the left one.
    if (place < kLeftSpeaker || place > std::ssize(speakers_))
        place = target_ && PlaceOf(*target_).x < 0 ? kRightSpeaker : kLeftSpeaker;
    for (int i = 0; i < std::ssize(speakers_); ++i) {
        speakers_[i].label->SetText(step_->GuideText());
        speakers_[i].figure->SetActive(i + 1 == place);
    }
}

void GuideCover::delayShowFinger() {
    // The target is a reference checked anew here, since it may have gone during the delay.
    if (!target_) return;
    const float angle = FingerAngle(goGuidePoint_->LocalPosition());
    goGuideFinger_->SetLocalEulerAngles({0, 0, angle});
    goGuideFinger_->SetLocalPosition(FingerShift(angle));
    goGuideFinger_->SetActive(true);
    // The finger's object appears first and its sprite half a second later, through
    // ShowFingerSprite.
    sprFingerSprite_->Node().SetActive(false);
    After(kFingerSpriteDelay, &GuideCover::ShowFingerSprite);
}

// A level finger would lie along a wide button's label and over the row beside it, so it taps the button's
// near end at the corner away from the arm's rise: the arm then runs along the button's edge.
engine::Vec3 GuideCover::FingerShift(float angle) const {
    // Exact comparison of floats works because FingerAngle returns these very constants.
    const bool level = angle == kLowRightAngle || angle == kHighLeftAngle;
    // Up to 100 units wide, a button is tapped at its middle, without a shift.
    if (!level || halfSize_.x <= kButtonHoleSize / 2) return engine::kZero;
    const engine::Vec3 tip = engine::Quat::Euler(0, 0, angle) * engine::Vec3(0, kFingerTipRest, 0);
    // For half size (100, 40) at 45 degrees, the tip rests at about (-27, 27) and the corner is
    // (96, 36). The signs turn the corner into (-96, -36), the lower left, and subtracting the tip
    // gives a shift of about (-69, -63).
    const engine::Vec2 corner = halfSize_ - engine::Vec2(kFingerTipInside);
    return engine::Vec3(std::copysign(corner.x, tip.x), -std::copysign(corner.y, tip.y), 0) - tip;
}

void GuideCover::ShowFingerSprite() {
    sprFingerSprite_->Node().SetActive(true);
}

void GuideCover::delayShowDrag() {
    // The step's point name leads to the end of the drag. The hint needs both ends and is left out
    // if either is missing.
    const auto goal = GuidePointDragTo::GetGuidePointDragToByName(step_->GuidePointName());
    if (!target_ || !goal) return;
    // Held still at the start of the path while the finger's own tween plays; StartDragHint sets
    // it moving a second later.
    tpDrag_->SetEnabled(false);
    tpDrag_->from = PlaceOf(*target_);
    tpDrag_->to = PlaceOf(goal->Node());
    tpDrag_->Node().SetLocalPosition(tpDrag_->from);
    tpDrag_->Node().SetActive(true);
    tsDragfinger_->Restart();
    After(kDragDelay, &GuideCover::StartDragHint);
}

void GuideCover::StartDragHint() {
    tpDrag_->Restart();
}

// The player's answer

void GuideCover::OnClickTarget() {
    // A copy, so that the tap still reaches this step's target if reporting the step complete
    // begins another and replaces target_.
    const Object target = target_;
    // Has to come before the report, while step_ is still the step that may have paused the game.
    Resume();
    GuideMgr::inst().OnGuideComplete(step_->GuideID(), false);
    if (target) {
        // The cover took the tap, so it is passed on by hand to each handler of the target.
        for (kit::PointerHandler* handler : kit::HandlersOf(*target)) handler->OnClick();
    }
    // Asked only after the handlers have run, so the choice of the next guide can take account of
    // what the tap did.
    GuideMgr::inst().CheckShowGuide();
}

void GuideCover::OnClickCover() {
    // Force never closes the last way out: the target of a drag hint cannot be tapped.
    const std::string type = step_->GuidePointType();
    // A forced drag step without a skip button has no other way out, so a tap on the cover ends
    // it. A forced button step with a living target ignores that tap.
    const bool hasOtherWayOut = step_->Skip() || type == kButtonPoint || type == kAreaPoint;
    if (!(step_->bForce() && target_ && hasOtherWayOut)) End(false);
}

void GuideCover::End(bool skip) {
    Resume();
    GuideMgr::inst().OnGuideEnd(step_->GuideID(), skip);
}

void GuideCover::Resume() const {
    // Lifts the pause only for a step that asked for it, so other steps leave the game's pause
    // state alone.
    if (step_->Pause()) GameManager::GetInstance().SetPause(false);
}

}  // namespace Tavrin
