/*
 * Drives the frame and owns what lives in it. RunFrame fixes the order: fixed steps, input,
 * updates, delayed calls, routines, late updates, rendering, end-of-frame routines, then
 * destruction. Destroying is split in two: objects are first taken out of the scene into dead_,
 * and FreeTheDead releases their memory once the step lists and ended routines have let go of
 * them. Each step has its own list of behaviours in join order, which CallRunning walks while
 * callbacks may pause, resume, add or destroy entries.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "base/FirstUse.h"
#include "engine/Log.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "engine/routines/Scheduler.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/DelayedCalls.h"
#include "engine/scene/TreeBuilder.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

Routine LoadNextFrame(std::string name, SceneLoad mode) {
    co_await NextFrame();
    Scene::Get().Load(name, mode);
}

// Visits active objects, parents first, until the visitor answers true.
template <class Visit>
bool VisitActive(const std::vector<SceneObject*>& nodes, const Visit& visit) {
    return std::ranges::any_of(nodes, [&](SceneObject* node) {
        return node->ActiveSelf() && (visit(*node) || VisitActive(node->ChildList(), visit));
    });
}

}  // namespace

Scene& Scene::Get() {
    return base::FirstUse<Scene>();
}

Scene::Scene() : routines_(std::make_unique<Scheduler>()), delayedCalls_(std::make_unique<DelayedCalls>()) {}

Scene::~Scene() = default;

void Scene::Step(float realSeconds) {
    const int frames = Time::FramesPerRealFrame();
    // With 3 frames per real frame, each one runs its updates but only the third calls onRender.
    for (int frame = 1; frame <= frames; ++frame) RunFrame(realSeconds, frames, frame == frames);
}

void Scene::RunFrame(float realSeconds, int shares, bool shown) {
    Time::BeginFrame(realSeconds, shares);
    StartNewBehaviours();
    while (Time::NextFixedStep()) {
        CallRunning(kFixedStep);
        Guard(onFixedStep);
        routines_->Resume(Scheduler::Phase::FixedStep);
    }
    Input::BeginFrame();
    Guard(onInput);
    StartNewBehaviours();
    CallRunning(kUpdateStep);
    delayedCalls_->FireDue();
    routines_->Resume(Scheduler::Phase::Update);
    StartNewBehaviours();
    CallRunning(kLateStep);
    if (shown) Guard(onRender);
    routines_->Resume(Scheduler::Phase::EndOfFrame);
    DestroyDoomed();
    FreeTheDead();
}

void Scene::StartNewBehaviours() {
    while (!unstarted_.empty()) {
        // The list is taken out first, as OnStart may activate more behaviours; the outer loop
        // then starts those too.
        for (const Ref<Behaviour>& behaviour : std::exchange(unstarted_, {})) {
            // A behaviour switched off and on before its start is listed twice, so started_ is
            // tested; one that is off now is listed again when it rejoins.
            if (!behaviour || !behaviour->IsActiveAndEnabled() || behaviour->started_) continue;
            behaviour->started_ = true;
            Guard([&] { behaviour->OnStart(); });
        }
    }
}

void Scene::CallRunning(int step) {
    static_assert(kSteps <= Behaviour::kStepBits);
    static constexpr std::array<void (Behaviour::*)(), kSteps> kCallbacks = {
        &Behaviour::OnFixedUpdate, &Behaviour::OnUpdate, &Behaviour::OnLateUpdate};
    const auto callback = kCallbacks[step];
    std::vector<Behaviour*>& loop = stepLoops_[step];
    // By index, since the list grows during the walk. Those that join it now wait for the next frame.
    walkingStep_ = step;
    for (walkIndex_ = 0, walkEnd_ = loop.size(); walkIndex_ < walkEnd_; ++walkIndex_) {
        Behaviour* behaviour = loop[walkIndex_];
        // One disabled during the frame stays listed until FreeTheDead, so it is tested here.
        if (behaviour->started_ && behaviour->IsActiveAndEnabled()) Guard([&] { (behaviour->*callback)(); });
    }
    walkingStep_ = kSteps;
    const unsigned bit = 1u << step;
    if ((stepsToTrim_ & bit) == 0) return;
    stepsToTrim_ &= ~bit;
    // One that paused and resumed before this point has its bit cleared again and keeps its place.
    std::erase_if(loop, [bit](Behaviour* behaviour) {
        const bool leaves = ((behaviour->idleSteps_ | behaviour->pausedSteps_) & bit) != 0;
        if (leaves) behaviour->listedSteps_ &= ~bit;
        return leaves;
    });
}

// In the place that it would have kept had it stayed: if the walk has passed it, its turn is over.
void Scene::Rejoin(Behaviour& behaviour, int step) {
    std::vector<Behaviour*>& loop = stepLoops_[step];
    const auto joinOrder = [](const Behaviour* listed) -> uint64_t { return listed->joinOrder_; };
    const auto place = std::ranges::upper_bound(loop, joinOrder(&behaviour), {}, joinOrder);
    const size_t index = place - loop.begin();
    loop.insert(place, &behaviour);
    if (step != walkingStep_) return;
    // With join orders 3, 5, 9 and the walk at 5, a returning 4 lands at index 1 and pushes 5 to
    // 2: the walk's index follows, so 5 is not called twice. A returning 7 lands at 2 and still
    // gets its turn, as walkEnd_ grows from 3 to 4.
    if (index <= walkIndex_) ++walkIndex_;
    if (index <= walkEnd_) ++walkEnd_;
}

void Scene::CallAwake(const std::function<void(Behaviour&)>& call) {
    for (const Ref<Behaviour>& behaviour : FindComponents<Behaviour>()) {
        if (behaviour) Guard([&] { call(*behaviour); });
    }
}

void Scene::DestroyDoomed() {
    // What these destructions doom in turn goes in the same frame.
    for (size_t i = 0; i < doomed_.size(); ++i) {
        if (Time::HasReached(doomed_[i].due)) DestroyImmediate(doomed_[i].object);
    }
    std::erase_if(doomed_, [](const Doomed& doomed) { return !doomed.object; });
}

void Scene::FreeTheDead() {
    // A destructor may destroy further objects.
    do {
        for (int step = 0; step < kSteps; ++step) {
            // Only those that leave are written to, so that the others' memory stays clean.
            std::erase_if(stepLoops_[step], [step](Behaviour* behaviour) {
                // One switched off and on again within the frame passes as active and keeps its
                // place.
                if (behaviour->IsActiveAndEnabled()) return false;
                behaviour->inFrameLoop_ = false;
                behaviour->listedSteps_ &= ~(1u << step);
                return true;
            });
        }
        // Locals of a routine may refer to dead objects, so ended routines go before the memory
        // does.
        routines_->Sweep();
        // The member is empty before the old list is destroyed, so what destructors bury lands in
        // a fresh list for another round.
        std::exchange(dead_, {});
    } while (!dead_.empty());
}

SceneObject& Scene::NewObject(std::string name) {
    std::unique_ptr<SceneObject> object(new SceneObject(std::move(name)));
    const int id = object->Id();
    return *(objects_[id] = std::move(object));
}

void Scene::Bury(SceneObject& object) {
    // The object must still be in objects_, since mapped() needs a node that holds one.
    dead_.push_back(std::move(objects_.extract(object.Id()).mapped()));
    ++hierarchyVersion_;
}

bool Scene::Load(std::string_view name, SceneLoad mode) {
    const Ref<SceneObject> source = Resources::LoadTemplate("Scenes/" + std::string(name));
    // Checked before anything is destroyed, so an unknown name leaves the present scene standing.
    if (!source) {
        Log::Error("there is no scene named " + std::string(name));
        return false;
    }
    if (mode == SceneLoad::Replace) {
        // A copy is walked, as destruction changes roots_; a root that another's callbacks
        // destroyed is still readable until FreeTheDead.
        for (SceneObject* root : std::vector(roots_)) {
            if (!root->persistent_) DestroyImmediate(root);
        }
        loadedName_ = name;
    }
    // Copied as one tree, so that its roots can refer to each other.
    SceneObject& holder = TreeBuilder::Copy(*source, nullptr);
    for (const Ref<SceneObject>& root : holder.Children()) {
        if (root && root->parent_ == &holder) root->SetParent(nullptr, Keep::Local);
    }
    DestroyImmediate(&holder);
    return true;
}

RoutineHandle Scene::LoadAsync(std::string name, SceneLoad mode) {
    // Detached, so the load does not end with an object that the replaced scene takes away.
    return StartDetached(LoadNextFrame(std::move(name), mode));
}

Ref<SceneObject> Scene::Find(std::string_view pathEnd) const {
    Ref<SceneObject> found;
    VisitActive(roots_, [&](SceneObject& node) {
        if (node.PathEndsWith(pathEnd)) found = &node;
        return found != nullptr;
    });
    return found;
}

std::vector<Ref<SceneObject>> Scene::FindWithTag(std::string_view tag) const {
    std::vector<Ref<SceneObject>> found;
    VisitActive(roots_, [&](SceneObject& node) {
        if (node.Tag() == tag) found.emplace_back(&node);
        return false;
    });
    return found;
}

void Scene::NotifyPause(bool paused) {
    CallAwake([paused](Behaviour& behaviour) { behaviour.OnAppPause(paused); });
}

void Scene::NotifyFocus(bool focused) {
    CallAwake([focused](Behaviour& behaviour) { behaviour.OnAppFocus(focused); });
}

void Scene::NotifyQuit() {
    CallAwake([](Behaviour& behaviour) { behaviour.OnAppQuit(); });
}

void Scene::Clear() {
    // Last callbacks may make new objects and start new routines.
    do {
        routines_->StopAll();
        while (!roots_.empty()) DestroyImmediate(roots_.back());
        routines_->StopAll();
        FreeTheDead();
    } while (!roots_.empty());
    // Replaced after the loop, so that calls scheduled by last callbacks go as well.
    delayedCalls_ = std::make_unique<DelayedCalls>();
    doomed_.clear();
    unstarted_.clear();
}

void ResetEverything() {
    // Cleared while the other instances still exist, since last callbacks may use them.
    if (Scene* scene = base::ExistingInstance<Scene>()) scene->Clear();
    base::ResetAllInstances();
}

}  // namespace engine
