#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/Delegate.h"
#include "engine/routines/Routine.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class Behaviour;
class DelayedCalls;
class Scheduler;

enum class SceneLoad { Replace, Add };

// Owns every scene object and runs the frame.
class Scene {
public:
    static Scene& Get();
    Scene();
    ~Scene();

    // One real frame, `realSeconds` after the last: the frames of game time that it holds at the time scale
    // (Time::FramesPerRealFrame), each with fixed steps, input, update, delayed calls, routines, late update,
    // end-of-frame routines and destruction, and a render in the last.
    void Step(float realSeconds);

    // Where the other parts of the engine and the kit join the frame.
    base::Event<> onFixedStep;  // After the behaviours' fixed update.
    base::Event<> onInput;
    base::Event<> onRender;

    // Instantiates the children of the template "Scenes/<name>" as roots. Replace first destroys every root
    // that is not persistent. False, with an error, when there is no such scene.
    bool Load(std::string_view name, SceneLoad mode = SceneLoad::Replace);
    // The same in the next frame.
    RoutineHandle LoadAsync(std::string name, SceneLoad mode = SceneLoad::Replace);
    const std::string& LoadedName() const { return loadedName_; }

    const std::vector<SceneObject*>& Roots() const { return roots_; }
    // The first active object whose path ends so.
    Ref<SceneObject> Find(std::string_view pathEnd) const;
    std::vector<Ref<SceneObject>> FindWithTag(std::string_view tag) const;

    // Components of active objects.
    template <class T>
    std::vector<Ref<T>> FindComponents() const {
        std::vector<Ref<T>> found;
        for (const SceneObject* root : roots_) {
            if (root->ActiveSelf()) root->CollectComponentsBelow(found, false);
        }
        return found;
    }

    // Changes whenever an object is made, moved in the tree, destroyed, activated or deactivated.
    uint64_t HierarchyVersion() const { return hierarchyVersion_; }

    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);
    void NotifyQuit();

    // Destroys every object and ends every routine and delayed call.
    void Clear();

    Scheduler& Routines() { return *routines_; }

private:
    friend class Behaviour;
    friend class Component;
    friend class SceneObject;
    friend class TreeBuilder;
    friend void Destroy(Object* object, float delay);

    struct Doomed {
        Ref<Object> object;
        double due;
    };

    SceneObject& NewObject(std::string name);
    void Bury(SceneObject& object);
    void StartNewBehaviours();
    void CallRunning(int step);
    void Rejoin(Behaviour& behaviour, int step);
    void CallAwake(const std::function<void(Behaviour&)>& call);
    void DestroyDoomed();
    void FreeTheDead();

    std::unordered_map<int, std::unique_ptr<SceneObject>> objects_;
    std::vector<SceneObject*> roots_;
    // The steps of the frame that behaviours take part in.
    enum { kFixedStep, kUpdateStep, kLateStep, kSteps };

    void RunFrame(float realSeconds, int shares, bool shown);
    // For each step, the running behaviours that have something to do in it, in the order they joined. Most
    // do nothing in most steps, and in a crowded battle walking past them would cost more than the work.
    std::array<std::vector<Behaviour*>, kSteps> stepLoops_;
    unsigned stepsToTrim_ = 0;  // A bit for each step that some behaviour has just been found to leave.
    uint64_t joinCount_ = 0;
    // Where the walk through a step's list is, so that a behaviour that comes back to it takes its turn.
    int walkingStep_ = kSteps;
    size_t walkIndex_ = 0;
    size_t walkEnd_ = 0;
    std::vector<Ref<Behaviour>> unstarted_;
    std::vector<Doomed> doomed_;
    std::vector<std::unique_ptr<Object>> dead_;
    std::unique_ptr<Scheduler> routines_;
    std::unique_ptr<DelayedCalls> delayedCalls_;
    std::string loadedName_;
    uint64_t hierarchyVersion_ = 0;
};

// Empties the scene and then drops every single instance: for the end of the program and between tests.
void ResetEverything();

}  // namespace engine
