#pragma once

#include <array>
#include <memory>

#include "engine/scene/Behaviour.h"

namespace kit {
class Label;
class Sprite;
class TweenPosition;
class TweenScale;
}  // namespace kit

namespace Tavrin {

class GuideInfo;

// The tutorial's overlay. It darkens the screen round a step's target, points at it, lets the guide say the
// step's text, and turns the player's tap into the end of the step.
class GuideCover : public engine::Behaviour {
public:
    using Object = engine::Ref<engine::SceneObject>;

    // Loads it under the panels' root at the first use. Null while there is no interface.
    static engine::Ref<GuideCover> instance();
    // While this is false no step shows.
    static bool& guideIsOpen();
    // The target may be null.
    static void show(engine::SceneObject* target, std::shared_ptr<GuideInfo> step);
    static void hide();
    // Takes the step down unanswered, and lets the game go on if the step paused it. The step stays open.
    static void withdraw();
    static bool isShowing();
    // The step that shows, or null.
    static std::shared_ptr<GuideInfo> shownStep();
    static Object eventReceiver();

    void Describe(engine::Fields& fields) override;

protected:
    void OnWake() override;
    void OnUpdate() override;

private:
    // The guide at one of her places, with her text.
    struct Speaker {
        Object figure;
        engine::Ref<kit::Label> label;
    };

    void Begin(engine::SceneObject* target, std::shared_ptr<GuideInfo> step);
    void PlaceSpotlight();
    void PlaceSkipButton();
    void FitButton();
    void FitArea();
    engine::Vec3 PlaceOf(const engine::SceneObject& object) const;
    void After(float seconds, void (GuideCover::*step)());

    void AllowSpotlight() { isGuidePointVisible_ = true; }
    void ShowSpotlight();
    void ShowSpeaker();
    void delayShowFinger();
    engine::Vec3 FingerShift(float angle) const;
    void ShowFingerSprite();
    void delayShowDrag();
    void StartDragHint();

    void OnClickTarget();
    void OnClickCover();
    void End(bool skip);
    void Resume() const;

    Object goGuidePoint_;
    Object goGuideFinger_;
    engine::Ref<kit::Sprite> sprFingerSprite_;
    engine::Ref<kit::TweenScale> tsBlackCircle_;
    Object goButton_;
    Object goCover_;
    bool forceGuide_ = true;
    Object btnSkipGuide_;
    Object skipPlace_;   // Where the skip button stands on a screen that has no place of its own.
    Object skipPlaces_;  // The screens' own places, each under the screen's name.
    std::array<Speaker, 3> speakers_;  // Left, right and lower left, as "ydyPos" counts them.
    engine::Ref<kit::Sprite> sprAreaMask_;
    Object goButtonMask_;
    engine::Ref<kit::TweenPosition> tpDrag_;
    engine::Ref<kit::TweenScale> tsDragfinger_;

    Object target_;
    std::shared_ptr<GuideInfo> step_;
    bool isGuidePointVisible_ = false;
    engine::Vec2 halfSize_{0};  // Of a button target, in the overlay's units.
};

}  // namespace Tavrin
