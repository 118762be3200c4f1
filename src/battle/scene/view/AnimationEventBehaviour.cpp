/*
 * Binds the event names of animator clips to methods and hands the events to the unit's view.
 * Describe makes the bindings; plain events go straight through Pass, while the others check or
 * convert their arguments, or also drive the camera and the scene. The flag for camera animations
 * is shared by all units, whereas each model counts its own blackouts.
 */
#include "battle/scene/view/AnimationEventBehaviour.h"

#include "assets/QorvPathManager.h"
#include "base/FirstUse.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "battle/scene/camera/CameraBehaviour.h"
#include "battle/scene/view/AvatarBehaviour.h"
#include "battle/units/AvatarBase.h"
#include "core/DebugManager.h"
#include "core/GameBehaviour.h"
#include "engine/resources/Fields.h"

namespace Tavrin {
namespace {

// Three numbers that go to the view as they are, then red, green and blue on a scale of 255.
constexpr size_t kBlurParts = 6;
constexpr float kFullChannel = 255;
constexpr float kSpeedLineSeconds = 1.2f;

bool& CamAnimPlaying() {
    return base::FirstUse<bool, AnimationEventBehaviour>();
}

// Clips may name their assets by either resource folder.
std::string InMainResources(const std::string& text) {
    const std::string folder = QorvPathManager::mainResources;
    if (folder == "Resources") return base::Replace(text, "QorvResources", folder);
    // The slash keeps the longer name whole: "a/Resources/b" becomes "a/QorvResources/b", while
    // "a/QorvResources/b" does not contain "/Resources" and stays. Without the slash it would turn
    // into "a/QorvQorvResources/b".
    return folder == "QorvResources" ? base::Replace(text, "/Resources", "/" + folder) : text;
}

}  // namespace

ENGINE_COMPONENT(AnimationEventBehaviour);

bool AnimationEventBehaviour::IsCamAnimPlaying() {
    return CamAnimPlaying();
}

// The handler is a template argument, so each use is a method of its own that Describe can
// register under a name.
template <auto Handler, class... Args>
void AnimationEventBehaviour::Pass(Args... args) {
    if (AvatarBehaviour* view = OwnerBehaviour) (view->*Handler)(args...);
}

void AnimationEventBehaviour::Describe(engine::Fields& fields) {
    using Self = AnimationEventBehaviour;
    // Clips find a handler by this text, so a method can be renamed freely but its text cannot.
    fields.Method("Hit", this, &Self::Pass<&AvatarBehaviour::Hit>);
    fields.Method("End", this, &Self::End);
    fields.Method("Speed", this, &Self::Pass<&AvatarBehaviour::Speed, float>);
    fields.Method("Effect", this, &Self::Effect);
    fields.Method("SoundClip", this, &Self::SoundClip);
    fields.Method("Shake", this, &Self::Shake);
    fields.Method("Blur", this, &Self::Blur);
    fields.Method("Shadow", this, &Self::Pass<&AvatarBehaviour::Shadow>);
    fields.Method("Dissolve", this, &Self::Pass<&AvatarBehaviour::Dissolve, float>);
    fields.Method("StartAnimEnd", this, &Self::Pass<&AvatarBehaviour::StartAnimEnd>);
    fields.Method("StartAnimDialogue", this, &Self::Pass<&AvatarBehaviour::StartAnimDialogue>);
    fields.Method("CamAnimStart", this, &Self::CamAnimStart);
    fields.Method("CamAnimEnd", this, &Self::CamAnimEnd);
    fields.Method("CurScene", this, &Self::CurScene);
    fields.Method("ResumeScene", this, &Self::ResumeScene);
    fields.Method("SuDuLine", this, &Self::SuDuLine);
    fields.Method("DisableSuDuLine", this, &Self::DisableSuDuLine);
    for (const char* name : {"TimeScale", "StartDark", "Flicker", "Dialogue", "ShowStory"}) {
        fields.Method(name, this, &Self::Ignore);
    }
}

void AnimationEventBehaviour::End() {
    if (!OwnerBehaviour) return;
    // A Speed event may have changed the rate. It is put back before End, so that a rate set there
    // would hold.
    OwnerBehaviour->Speed(1);
    OwnerBehaviour->End();
}

void AnimationEventBehaviour::Effect(const std::string& text) {
    if (OwnerBehaviour) OwnerBehaviour->Effect(InMainResources(text));
}

void AnimationEventBehaviour::SoundClip(const std::string& text) {
    if (OwnerBehaviour) OwnerBehaviour->SoundClip(InMainResources(text));
}

void AnimationEventBehaviour::Shake(const std::string& text) {
    if (OwnerBehaviour) OwnerBehaviour->Shake(InMainResources(text));
}

void AnimationEventBehaviour::Blur(const std::string& text) {
    const std::vector<std::string> parts = base::Split(text, '|');
    if (!OwnerBehaviour || parts.size() != kBlurParts) return;
    std::vector<float> numbers;
    for (const std::string& part : parts) {
        const std::optional<float> number = base::ParseFloat(part);
        // One bad number drops the whole event, so the view never gets part of it. A wrong count
        // of parts is dropped above without a message.
        if (!number) return DebugManager::LogError("Animation : Blur event : not a number: " + text);
        numbers.push_back(*number);
    }
    const engine::Color tint{numbers[3] / kFullChannel, numbers[4] / kFullChannel, numbers[5] / kFullChannel,
                             1};
    OwnerBehaviour->Blur(numbers[0], numbers[1], numbers[2], tint);
}

void AnimationEventBehaviour::CamAnimStart() {
    // While the flag is set, a further start is ignored, whichever unit it comes from. Without a
    // view the flag is not touched.
    if (OwnerBehaviour && !std::exchange(CamAnimPlaying(), true)) OwnerBehaviour->CamAnimStart();
}

void AnimationEventBehaviour::CamAnimEnd() {
    // Cleared even without a view, or a model that lost its view would leave the flag set for
    // every unit.
    CamAnimPlaying() = false;
    if (OwnerBehaviour) OwnerBehaviour->CamAnimEnd();
}

void AnimationEventBehaviour::CurScene(float time) {
    if (!OwnerBehaviour || time <= 0) return;
    ShowScene(false);
    // Blackouts may overlap. One of 3 seconds that begins 1 second into one of 2 raises the count
    // to 2; the end of the first lowers it to 1 and shows nothing, and the second shows the scene
    // at 4 seconds.
    ++curSceneCounter_;
    Invoke(&AnimationEventBehaviour::ResumeScene, time);
}

void AnimationEventBehaviour::ResumeScene() {
    if (OwnerBehaviour && curSceneCounter_-- == 1) ShowScene(true);
}

// Only a hero may black out the battlefield.
void AnimationEventBehaviour::ShowScene(bool show) const {
    // Both callers have already tested OwnerBehaviour.
    const AvatarBase* unit = OwnerBehaviour->Avatar();
    if (!unit || !unit->IsHero()) return;
    if (CameraBehaviour* camera = CameraBehaviour::instance()) camera->SetCameraBG(show);
    GameBehaviour::GetInstance().ShowScene(show);
}

void AnimationEventBehaviour::SuDuLine() {
    CameraBehaviour* camera = CameraBehaviour::instance();
    if (!OwnerBehaviour || !camera || OwnerBehaviour->AvatarType() == eAvatarType::heroremote) return;
    camera->ShowSuDuLine(true);
    // The camera keeps the time, so that the lines also go when the unit dies first.
    camera->Invoke([camera] { camera->ShowSuDuLine(false); }, kSpeedLineSeconds);
}

void AnimationEventBehaviour::DisableSuDuLine() {
    // Needs no view, so the lines can be cleared after the model has lost it.
    if (CameraBehaviour* camera = CameraBehaviour::instance()) camera->ShowSuDuLine(false);
}

}  // namespace Tavrin
