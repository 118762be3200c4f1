/*
 * Routes requests to show, hide and find screens to the one registered manager, whose PanelStack
 * does the stacking. While a hide is animated, further hides gather in onHideCurPanel_ and new
 * shows in showCache_. CompleteHide then pops an entry and runs a callback for each hide, and
 * replays the shows last. Pop messages take a separate path: they wait in a shared queue, from
 * which OnUpdate takes one whenever the timer has run out.
 */
#include "ui/framework/UIManager.h"

#include <deque>

#include "base/FirstUse.h"
#include "base/Text.h"
#include "core/DebugManager.h"
#include "core/util/CTools.h"
#include "data/records/meta/PanelInfo.h"
#include "data/store/LocalizationInfo.h"
#include "engine/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/resources/Fields.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "kit/tween/PropertyTweens.h"
#include "kit/widgets/UiRoot.h"
#include "player/records/SystemLevelInfo.h"
#include "ui/framework/MsgBox.h"
#include "ui/framework/PanelStack.h"
#include "ui/framework/PopMsg.h"

namespace Tavrin {
namespace {

constexpr float kScaleSeconds = 0.2f;
constexpr float kSpinnerDelay = 0.2f;

struct PopMsgInfo {
    std::string ename;
    std::string msg;
    engine::Vec3 pos;
    bool speed;
    float interval;
};

// Kept outside the manager object, so that messages can be queued while there is no manager and
// outlive the one that was there.
struct Shared {
    engine::Ref<UIManager> manager;
    std::deque<PopMsgInfo> queuePosMsg;
};

Shared& State() {
    return base::FirstUse<Shared>();
}

// A tween that the panel already has is returned with its own settings; the curve, start scale and
// duration below apply only to one added here.
kit::TweenScale& ScaleTweenOf(engine::SceneObject& panel) {
    if (const auto own = panel.GetComponent<kit::TweenScale>()) return *own;
    kit::TweenScale& tween = *panel.AddComponent<kit::TweenScale>();
    const kit::Curve curveScale({{0, 0, 0, 1}, {1, 1, 1, 0}});
    tween.curve = curveScale;
    tween.from = engine::kZero;
    tween.duration = kScaleSeconds;
    // Placed at its end, so that PlayReverse has the whole way to run back even if the panel was
    // never shown with Restart.
    tween.SetProgress(1);
    return tween;
}

}  // namespace

ENGINE_COMPONENT(UIManager);

UIManager::UIManager() : stack_(std::make_unique<PanelStack>(*this)) {}

UIManager::~UIManager() = default;

void UIManager::Describe(engine::Fields& fields) {
    fields("panelRoot", panelRoot);
    fields("panelBlur", panelBlur);
    fields("panelCover", panelCover);
    fields("panelChrysanthemumCover", panelChrysanthemumCover);
    fields("panelPopMsg", panelPopMsg);
}

void UIManager::OnWake() {
    State().manager = this;
}

void UIManager::OnStart() {
    // Entries that a former manager left have no objects yet.
    const auto& entries = PanelStack::Entries();
    // The bottom entry stands for the whole stack in this test.
    if (!entries.empty() && !stack_->Loaded(*entries.front().row)) stack_->Rebuild();
}

void UIManager::OnUpdate() {
    // The panel stays on top until its shrinking ends. Without the last check a second key press
    // would queue another hide, which would then pop the entry below the dialog.
    if (engine::Input::KeyWentDown(engine::Key::Escape) && getTopPanel() == PanelDef::MsgBoxOKCancel &&
        !InHidePanelAnim()) {
        hideTopPanel();
    }
    ShowDuePopMsg();
}

void UIManager::OnAppPause(bool paused) {
    if (!paused) stack_->updateBg();
}

void UIManager::OnDestroy() {
    // Cleared first, so that the panels' last steps cannot open others.
    if (State().manager == this) State().manager = nullptr;
    stack_->Dismantle();
}

engine::Ref<UIManager> UIManager::instance() {
    return State().manager;
}

engine::Ref<kit::UiRoot> UIManager::uiRoot() {
    return instance() ? instance()->GetComponent<kit::UiRoot>() : nullptr;
}

UIManager::Object UIManager::showPanel(PanelDef panel, PanelArgs args) {
    return showPanel(base::EnumName(panel), std::move(args));
}

UIManager::Object UIManager::showPanel(std::string_view name, PanelArgs args) {
    const auto row = instance() ? PanelInfo::panels()[name] : nullptr;
    return row ? instance()->RequestShow({row, std::move(args)}) : nullptr;
}

UIManager::Object UIManager::RequestShow(ShowRequest request) {
    if (InHidePanelAnim()) {
        showCache_.push_back(std::move(request));
        return nullptr;
    }
    const Object object = stack_->Push(request.row, std::move(request.args));
    // Asked again after Push: if a hide began in the meantime, Restart would turn a shrinking
    // panel back to growing.
    if (object && request.row->useScaleAnim() && !InHidePanelAnim()) ScaleTweenOf(*object).Restart();
    return object;
}

void UIManager::closePanel(PanelDef panel) {
    const auto manager = instance();
    if (!manager) return;
    // A panel below the top goes straight to the stack's Remove, while the top one takes the
    // hiding path with its possible animation. Closing the top during a running hide is ignored,
    // since queuing it would also pop the panel below.
    if (panel != getTopPanel()) {
        manager->stack_->Remove(panel);
    } else if (panel != PanelDef::None && !manager->InHidePanelAnim()) {
        hideTopPanel();
    }
}

void UIManager::hideTopPanel(HideCallback callback) {
    if (instance()) instance()->BeginHide(std::move(callback));
}

// Each hide gets the callback, so with times = 3 it runs three times. Zero or a negative number
// does nothing.
void UIManager::HideTopPanelTimes(int times, const HideCallback& callback) {
    while (times-- > 0) hideTopPanel(callback);
}

void UIManager::BeginHide(HideCallback callback) {
    onHideCurPanel_.push_back(std::move(callback));
    // A hide is already running, and its CompleteHide will serve this callback too.
    if (onHideCurPanel_.size() > 1) return;

    const auto& entries = PanelStack::Entries();
    // The id is remembered because the top may change during the animation; CompleteHide uses it
    // to tell whether this very entry is still on the stack.
    hidingEntry_ = entries.empty() ? 0 : entries.back().id;
    const bool animated = !entries.empty() && entries.back().row->useScaleAnim();
    const Object object = animated ? stack_->Loaded(*entries.back().row) : nullptr;
    // With no animation or no loaded object the hide finishes within this call, so the callback
    // runs before hideTopPanel returns.
    if (!object) return CompleteHide();

    enableCover(true);
    kit::TweenScale& tween = ScaleTweenOf(*object);
    tween.PlayReverse();
    engine::StartRoutine(*this, delayHideCurPanel(tween.duration));
}

// In real time, so that a dialog can close while the game is paused.
engine::Routine UIManager::delayHideCurPanel(float seconds) {
    // Fetched before the wait, because another panel may be on top afterwards.
    const Object object = getPanel(getTopPanel());
    co_await engine::RealSeconds(seconds);
    if (object) {
        // Its next appearance may be an uncovering, which does not animate.
        ScaleTweenOf(*object).SetEnabled(false);
        ScaleTweenOf(*object).SetProgress(1);
    }
    CompleteHide();
}

void UIManager::CompleteHide() {
    // Both lists are emptied before anything runs. InHidePanelAnim is false from here on, so a
    // callback that shows or hides a panel starts afresh instead of changing the list being
    // walked.
    const std::vector<HideCallback> callbacks = std::exchange(onHideCurPanel_, {});
    std::vector<ShowRequest> waiting = std::exchange(showCache_, {});
    enableCover(false);
    // Something else may have closed the entry while it shrank.
    bool pop = PanelStack::Holds(hidingEntry_);
    for (const HideCallback& callback : callbacks) {
        // The exchange yields the stored flag for the first callback and true for each later one.
        // With three hides and the first entry already gone, PopTop runs twice, yet all three
        // callbacks run.
        if (std::exchange(pop, true)) stack_->PopTop();
        engine::Guard(callback);
    }
    // Replayed after the pops, so that the earlier hides cannot take away a newly shown panel. If
    // a callback has started another animated hide, RequestShow puts these requests back into
    // showCache_.
    for (ShowRequest& request : waiting) RequestShow(std::move(request));
}

void UIManager::closeToPanel(PanelDef panel) {
    if (instance()) instance()->stack_->PopTo(panel);
}

void UIManager::back2Home() {
    switch (SystemLevelInfo::self().CurInstLevelType()) {
        case eInstanceLevelType::story: showPanel(PanelDef::StoryLevel); break;
        case eInstanceLevelType::unify: showPanel(PanelDef::UnifyLevel); break;
        case eInstanceLevelType::free: showPanel(PanelDef::FreeLevel); break;
        case eInstanceLevelType::challenge: showPanel(PanelDef::ChallengeLevel); break;
        case eInstanceLevelType::endless:
            // Requested before the level screen, so that Home is not the one shown last.
            showPanel(PanelDef::Home);
            showPanel(PanelDef::EndlessLevel);
            break;
        default: break;
    }
}

UIManager::Object UIManager::getPanel(PanelDef panel) {
    const auto row = instance() ? PanelInfo::panels()[base::EnumName(panel)] : nullptr;
    return row ? instance()->stack_->Loaded(*row) : nullptr;
}

PanelDef UIManager::getTopPanel() {
    return PanelStack::Top();
}

std::vector<PanelDef> UIManager::OpenPanels() {
    std::vector<PanelDef> panels;
    for (const PanelStack::Entry& entry : PanelStack::Entries()) panels.push_back(entry.Panel());
    return panels;
}

UIManager::Object UIManager::loadPanel(const std::string& path) {
    // An object already under the root is reused as it is, found by the last part of the path:
    // "UI/Common/PopMsg" looks for "PopMsg".
    if (const Object placed = path.empty() ? nullptr : panelRoot->Find(getFilename(path))) return placed;
    const Object object = engine::Instantiate(engine::Resources::LoadTemplate(path), panelRoot);
    if (!object) {
        DebugManager::LogError("cannot load panel:" + path);
        TellDamagedScreen(path);
        return nullptr;
    }
    object->SetLocalScale(engine::kOne);
    object->SetLocalRotation({});
    return object;
}

// A screen of the game's own that cannot be built means a damaged installation. The message box is a screen
// too, and one that cannot be built is not told of.
void UIManager::TellDamagedScreen(const std::string& path) {
    // If building the message box fails as well, the nested call finds the flag set and returns,
    // which ends the recursion.
    if (std::exchange(tellingDamage_, true)) return;
    const std::vector<std::string> problems = engine::Resources::InspectTemplate(path).problems;
    MsgBox::show(LocalizationInfo::getTextWithParam("UI.data.damaged", {base::Join(problems, "; ")}));
    tellingDamage_ = false;
}

void UIManager::enableCover(bool enable) {
    if (instance()) instance()->panelCover->SetActive(enable);
}

void UIManager::enableChrysanthemumCover(bool enable) {
    const auto manager = instance();
    if (!manager) return;
    // Stopped on every call: enabling again restarts the 0.2 second wait, and disabling within it
    // means that the spinner never appears.
    manager->spinnerDelay_.Stop();
    if (enable) {
        manager->spinnerDelay_ = engine::StartRoutine(*manager, manager->showChrysanthemum());
    } else {
        manager->panelChrysanthemumCover->SetActive(false);
    }
    enableCover(enable);
}

engine::Routine UIManager::showChrysanthemum() {
    co_await engine::RealSeconds(kSpinnerDelay);
    panelChrysanthemumCover->SetActive(true);
}

bool UIManager::isInCover() {
    return instance() && instance()->panelCover->ActiveSelf();
}

void UIManager::addPopMsg(const std::string& msg, const std::string& ename, engine::Vec3 pos, bool speed,
                          float interval) {
    // The braces follow the field order of PopMsgInfo, with ename before msg, unlike the
    // parameters. Both are strings, so the compiler would not notice a swap.
    State().queuePosMsg.push_back({ename, msg, pos, speed, interval});
}

void UIManager::testPosMsg() {
    // At 0.5 seconds apart, the last of these comes at least 49.5 seconds after the first.
    for (int i = 0; i < 100; ++i)
        addPopMsg("[ffff00]Test Pop Message[-]", "h_jinbi", engine::kZero, false, 0.5f);
}

// The timer runs only while messages wait.
void UIManager::ShowDuePopMsg() {
    auto& queue = State().queuePosMsg;
    if (queue.empty()) return;
    timerPopMsg_ -= engine::Time::Delta();
    // The timer starts at 0, so the first message is due at the next update. One update shows at
    // most one message, however far below zero the timer has fallen.
    if (timerPopMsg_ > 0) return;

    // Copied, because pop_front destroys the element.
    const PopMsgInfo info = queue.front();
    queue.pop_front();
    // Set before loading, so that a message whose template fails still uses up its turn and its
    // interval.
    timerPopMsg_ = info.interval;
    const Object object =
        CTools::loadPrefab(info.speed ? "UI/Common/PopMsgSpeed" : "UI/Common/PopMsg", panelPopMsg);
    const auto line = object ? object->GetComponent<PopMsg>() : nullptr;
    if (!line) {
        DebugManager::LogError("cannot show the pop message: " + info.msg);
        if (object) engine::Destroy(object.Get());
        return;
    }
    line->set(info.msg, info.ename);
    object->SetLocalPosition(info.pos);
}

void UIManager::showUI(bool show) {
    if (instance()) instance()->Node().SetActive(show);
}

void UIManager::unloadUnusedPanels() {
    if (instance()) instance()->stack_->UnloadUnused();
}

std::string UIManager::getFilename(std::string_view path) {
    // Without a slash rfind gives npos, and adding 1 wraps it to 0, so the whole path is returned.
    // A path that ends in a slash gives an empty name.
    return std::string(path.substr(path.rfind('/') + 1));
}

void UIManager::Quit() {
    engine::Application::Quit();
}

void UIManager::onQuitGameOK() {
    engine::Log::Info("quit game");
    Quit();
}

}  // namespace Tavrin
