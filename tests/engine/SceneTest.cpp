/*
 * Runs small scenes frame by frame and compares the order of their callbacks with an expected
 * list. The helper behaviours append words to a trace that the fixture owns and they reach through
 * a plain pointer. A test sets up objects, moves time on with Step or Pass and reads the trace,
 * often clearing it first so that the setup does not show. Hooks let a test act from inside a
 * callback. Tests of transforms, child lists and rotations compare values directly.
 */
#include <gmock/gmock.h>

#include "engine/EngineTest.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Trace = std::vector<std::string>;

// Writes down its callbacks, and runs a test's hook in them.
class Probe : public Behaviour {
public:
    // The node is off while the component is added, so that wake and enable wait until the trace
    // is set; Note would otherwise write through a null pointer. Putting the old state back runs
    // both for an active node, while a node that was off stays silent until the caller switches it
    // on.
    static Ref<Probe> On(SceneObject& node, Trace& trace) {
        const bool active = node.ActiveSelf();
        node.SetActive(false);
        const Ref<Probe> probe = node.AddComponent<Probe>();
        probe->trace = &trace;
        node.SetActive(active);
        return probe;
    }

    void Note(const std::string& what) {
        trace->push_back(what);
        // The word is already in the trace here, so whatever the hook sets off is noted after it.
        // Calling an empty std::function would throw.
        if (hook) hook(what);
    }
    void Ring() { Note("ring"); }

    // Runs up to the first co_await inside StartRoutine itself, so "one" is noted before the next
    // frame. With a pause of 0, "two" follows in that frame between the delayed calls and the late
    // update, and "three" after the late update.
    Routine Count(float pause) {
        Note("one");
        co_await Seconds(pause);
        Note("two");
        co_await EndOfFrame();
        Note("three");
    }

    Trace* trace = nullptr;
    std::function<void(const std::string&)> hook;
    bool notesFrames = false;

private:
    void OnWake() override { Note("wake"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFixedUpdate() override { NoteFrame("fixed"); }
    void OnUpdate() override { NoteFrame("update"); }
    void OnLateUpdate() override { NoteFrame("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    void NoteFrame(const std::string& what) {
        if (notesFrames) Note(what);
    }
};

// Notes only its updates, and leaves the other steps of the frame empty.
class Updater : public Behaviour {
public:
    Trace* trace = nullptr;
    std::string name;

private:
    void OnUpdate() override { trace->push_back(name + " update"); }
};

// Notes only its late updates.
class LateUpdater : public Behaviour {
public:
    Trace* trace = nullptr;
    std::string name;

private:
    void OnLateUpdate() override { trace->push_back(name + " late"); }
};

// Updates only while it has work, and leaves the update in between; its hook runs in each update that works.
class Napper : public Behaviour {
public:
    void Give(int jobs) {
        work += jobs;
        ResumeUpdate();
    }

    Trace* trace = nullptr;
    std::string name;
    int work = 0;
    std::function<void()> hook;

private:
    void OnUpdate() override {
        // The pause comes one turn after the last job: with work at 1, an update notes itself and
        // leaves 0, and the next one pauses without a note.
        if (work == 0) return PauseUpdate();
        --work;
        trace->push_back(name + " update");
        if (hook) hook();
    }
};

class SceneTest : public EngineTest {
protected:
    template <class T>
    Ref<T> Add(const std::string& name) {
        const Ref<T> behaviour = SceneObject::Create(name)->AddComponent<T>();
        behaviour->trace = &trace;
        behaviour->name = name;
        return behaviour;
    }

    // Spends one frame, so that wake, enable and start are over and wiped. The trace is shared: a
    // second call in a test also wipes what was noted before it, and runs a frame for the objects
    // already there.
    Ref<Probe> StartedProbe() {
        const Ref<Probe> probe = Probe::On(*SceneObject::Create("probe"), trace);
        Step();
        trace.clear();
        return probe;
    }

    Trace trace;
};

TEST_F(SceneTest, AFrameRunsItsPhasesInOrder) {
    const Ref<Probe> probe = Probe::On(*SceneObject::Create("probe"), trace);
    probe->notesFrames = true;
    probe->Invoke(&Probe::Ring, 0);
    probe->StartRoutine(probe->Count(0));
    // Only asks for the end: the node still goes through its whole next frame, start and the end
    // of its routine included, before "disable" and "destroy". Wake, enable and "one" are noted
    // before that frame begins.
    Destroy(&probe->Node());
    Step();
    EXPECT_THAT(trace, ElementsAre("wake", "enable", "one", "start", "fixed", "update", "ring", "two", "late",
                                   "three", "disable", "destroy"));
    EXPECT_FALSE(probe);
}

// Each behaviour leaves the steps it has nothing to do in, and keeps its place in the others, also when it is
// switched off and on again.
TEST_F(SceneTest, BehavioursRunOnlyTheStepsTheyFillInTheOrderTheyJoined) {
    const Ref<Updater> first = Add<Updater>("a");
    Add<LateUpdater>("b");
    Add<Updater>("c");
    for (int frame = 0; frame < 3; ++frame) Step();
    trace.clear();
    Step();
    EXPECT_THAT(trace, ElementsAre("a update", "c update", "b late"));

    // Leaving and coming back puts a behind c, and d, added after that, goes behind a. The late
    // update of b stays last, since that phase follows all updates.
    first->Node().SetActive(false);
    Step();
    first->Node().SetActive(true);
    Add<Updater>("d");
    Step();
    trace.clear();
    Step();
    EXPECT_THAT(trace, ElementsAre("c update", "a update", "d update", "b late"));
}

// A paused behaviour that gets work back runs where and when it would have, had it kept updating: in the same
// frame if the walk has not passed it yet, else in the next, and always in the order the behaviours joined.
TEST_F(SceneTest, APausedBehaviourComesBackInItsOwnPlace) {
    const Ref<Napper> a = Add<Napper>("a");
    const Ref<Napper> b = Add<Napper>("b");
    const Ref<Napper> c = Add<Napper>("c");
    Add<Updater>("d");
    // The nappers have no work yet, so these frames let them pause.
    Step(3);
    trace.clear();
    Step();
    EXPECT_THAT(trace, ElementsAre("d update"));

    // Work passes forwards from a to c and backwards from c to b. The walk has yet to reach c,
    // which runs in the same frame, but has passed b, which waits for the next.
    a->hook = [&] { c->Give(1); };
    c->hook = [&] { b->Give(1); };
    a->Give(1);
    trace.clear();
    Step();
    EXPECT_THAT(trace, ElementsAre("a update", "c update", "d update"));
    trace.clear();
    Step();
    EXPECT_THAT(trace, ElementsAre("b update", "d update"));

    // b pauses at its turn, and gets work later in the same frame, before the list has let it go.
    c->Give(1);
    trace.clear();
    // In the first frame b finds no work and pauses, then c works and hands it a job. In the
    // second b does that job and c pauses.
    Step(2);
    EXPECT_THAT(trace, ElementsAre("c update", "d update", "b update", "d update"));
}

// Switched off while paused, it goes to the end of the order when switched on, as any other does.
TEST_F(SceneTest, APausedBehaviourSwitchedOffAndOnJoinsAtTheEnd) {
    const Ref<Napper> a = Add<Napper>("a");
    Add<Updater>("b");
    const Ref<Napper> doomed = Add<Napper>("doomed");
    Step(2);
    a->SetEnabled(false);
    Destroy(&doomed->Node());
    Step();
    a->SetEnabled(true);
    // Two jobs let it work in both frames below, each time behind b.
    a->Give(2);
    trace.clear();
    Step(2);
    EXPECT_THAT(trace, ElementsAre("b update", "a update", "b update", "a update"));
    EXPECT_FALSE(doomed);
}

TEST_F(SceneTest, AComponentMayDestroyItsObjectInAnyOfItsOwnCallbacks) {
    for (const std::string moment : {"wake", "enable", "start", "update", "ring", "one", "two", "disable"}) {
        trace.clear();
        const Ref<SceneObject> node = SceneObject::Create("doomed");
        // Kept off until the hook is set, so that the hook sees wake and enable too.
        node->SetActive(false);
        const Ref<Probe> probe = Probe::On(*node, trace);
        probe->notesFrames = true;
        // The raw pointer is used again after DestroyImmediate, so the object and its name have to
        // stay readable until the callback returns.
        probe->hook = [&, self = probe.Get()](const std::string& what) {
            if (what != moment) return;
            DestroyImmediate(&self->Node());
            EXPECT_EQ(self->Node().Name(), "doomed");
        };
        probe->Invoke(&Probe::Ring, 0);
        node->SetActive(true);
        if (probe) probe->StartRoutine(probe->Count(0));
        Step();
        // The round for "disable" needs this, as nothing earlier switches the object off once the
        // hook is set.
        if (node) node->SetActive(false);
        Step();
        EXPECT_FALSE(node) << moment;
        EXPECT_EQ(trace.back(), "destroy") << moment;
        EXPECT_EQ(std::ranges::count(trace, "destroy"), 1) << moment;
    }
}

TEST_F(SceneTest, ARoutineEndsWithItsOwnerButADelayedCallOutlastsDeactivation) {
    const Ref<Probe> probe = StartedProbe();
    const RoutineHandle routine = probe->StartRoutine(probe->Count(0.5f));
    probe->Invoke(&Probe::Ring, 0.5f);
    probe->Node().SetActive(false);
    // One second is longer than both waits of 0.5. The routine ended with the deactivation, so
    // there is no "two", while the call still rings on an inactive object.
    Pass(1);
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_THAT(trace, ElementsAre("one", "disable", "ring"));

    probe->Node().SetActive(true);
    probe->StartRoutine(probe->Count(0.5f));
    probe->Invoke(&Probe::Ring, 0.5f);
    // Comes before the 0.5 seconds of both the routine and the call, so neither may add anything
    // after "destroy".
    Destroy(probe, 0.2f);
    Pass(1);
    EXPECT_EQ(trace.back(), "destroy");
}

TEST_F(SceneTest, RepeatingCallsCountGameTimeUntilCancelled) {
    const Ref<Probe> probe = StartedProbe();
    probe->InvokeRepeating(&Probe::Ring, 1, 1);
    Time::SetScale(0);
    Pass(2);
    Time::SetScale(4);
    // Pass counts real time and the calls count game time. Two seconds at scale 0 brought no ring;
    // one second at scale 4 brings those due at 1, 2, 3 and 4.
    Pass(1);
    EXPECT_EQ(trace.size(), 4u);
    probe->CancelInvoke(&Probe::Ring);
    EXPECT_FALSE(probe->IsInvoking(&Probe::Ring));
    Pass(1);
    EXPECT_EQ(trace.size(), 4u);

    // Cancelling all of one behaviour's calls leaves another's.
    const Ref<Probe> other = StartedProbe();
    probe->InvokeRepeating(&Probe::Ring, 1, 1);
    other->InvokeRepeating(&Probe::Ring, 1, 1);
    other->CancelAllInvokes();
    EXPECT_TRUE(probe->IsInvoking(&Probe::Ring));
    EXPECT_FALSE(other->IsInvoking(&Probe::Ring));

    // One whose calls have all been spent and swept can still cancel those it makes later.
    other->Invoke(&Probe::Ring, 0);
    Pass(0.1f);
    other->Invoke(&Probe::Ring, 1);
    other->InvokeRepeating(&Probe::Ring, 1, 1);
    other->CancelAllInvokes();
    EXPECT_FALSE(other->IsInvoking(&Probe::Ring));
    EXPECT_TRUE(probe->IsInvoking(&Probe::Ring));
}

// A faster clock runs more frames, each as long in game time as one at scale 1, and shows only the last; a
// slower one shortens the frame.
TEST_F(SceneTest, AScaleOfTwoOrMoreRunsThatManyFramesToARealOne) {
    const Ref<Probe> probe = StartedProbe();
    std::vector<float> deltas;
    // Stores one delta for each trace entry, so the two lists share their indices and must be
    // cleared together.
    probe->hook = [&](const std::string&) { deltas.push_back(Time::Delta()); };
    probe->notesFrames = true;
    int renders = 0;
    const base::Delegate<void()> render([&] { ++renders; });
    Scene::Get().onRender += render;
    // In these cases the number of frames is the scale rounded down, but at least one, and the
    // frames share the scaled time: 2.5 gives two of 1.25 each, 0.2 gives one of 0.2, and 0 still
    // runs one, with a delta of 0.
    const struct {
        float scale;
        std::vector<float> updates;
    } cases[] = {{1, {kFrame}},
                 {4, {kFrame, kFrame, kFrame, kFrame}},
                 {2.5f, {1.25f * kFrame, 1.25f * kFrame}},
                 {0.2f, {0.2f * kFrame}},
                 {0, {0}}};
    for (const auto& [scale, updates] : cases) {
        SCOPED_TRACE(scale);
        Time::SetScale(scale);
        trace.clear();
        deltas.clear();
        renders = 0;
        const int frame = Time::FrameCount();
        const double now = Time::PreciseNow();
        const double realNow = Time::PreciseRealNow();
        Step();
        std::vector<float> updated;
        for (size_t i = 0; i < trace.size(); ++i) {
            if (trace[i] == "update") updated.push_back(deltas[i]);
        }
        EXPECT_THAT(updated, testing::Pointwise(testing::FloatEq(), updates));
        EXPECT_EQ(Time::FrameCount() - frame, static_cast<int>(updates.size()));
        EXPECT_NEAR(Time::PreciseNow() - now, kFrame * scale, 1e-6);
        EXPECT_NEAR(Time::PreciseRealNow() - realNow, kFrame, 1e-6);
        EXPECT_EQ(renders, 1);
    }
    Scene::Get().onRender -= render;
    // The probe may outlive this body, while its hook refers to the local list of deltas.
    probe->hook = nullptr;
}

TEST_F(SceneTest, DueCallsFireEarliestFirstThenInTheOrderMadeAndSpentOnesAreForgotten) {
    const Ref<Probe> probe = StartedProbe();
    const Ref<Probe> other = StartedProbe();
    const auto note = [this](std::string what) { return [this, what] { trace.push_back(what); }; };
    // The first of a frame's calls may cancel a later one of the same frame.
    probe->Invoke(
        [this, other] {
            trace.push_back("b");
            other->CancelAllInvokes();
        },
        0.5f);
    probe->Invoke(note("a"), 0.25f);
    probe->Invoke(note("c"), 0.5f);
    other->Invoke(note("cancelled"), 0.5f);
    // Made after b and c but due earlier, so it goes before them. Calls due at the same time, such
    // as b and c, run in the order they were made.
    probe->Invoke(note("d"), 0.45f);
    probe->Invoke(&Probe::Ring, 0.25f);
    probe->Invoke(note("last"), 0.9f);
    Pass(0.3f);
    EXPECT_THAT(trace, ElementsAre("a", "ring"));
    EXPECT_FALSE(probe->IsInvoking(&Probe::Ring));
    Pass(0.3f);
    // "cancelled" was due together with b but made later, so b takes it off in time.
    EXPECT_THAT(trace, ElementsAre("a", "ring", "d", "b", "c"));

    // With most of the list spent, those still waiting and those made now keep their order.
    trace.clear();
    // About 0.6 seconds have passed by now: e and f come due at 0.7, the rings at 0.8 and 1.0, and
    // "last", made at the start, at 0.9. The pass ends near 1.1, before a third ring.
    probe->InvokeRepeating(&Probe::Ring, 0.2f, 0.2f);
    other->Invoke(note("e"), 0.1f);
    other->Invoke(note("f"), 0.1f);
    EXPECT_TRUE(probe->IsInvoking(&Probe::Ring));
    Pass(0.5f);
    EXPECT_THAT(trace, ElementsAre("e", "f", "ring", "last", "ring"));
}

// Waits in real time, so it goes on at scale 0. The error is thrown after the wait and has to
// reach whoever awaits the task.
Task<int> Later(int value) {
    co_await RealSeconds(0.1f);
    if (value < 0) throw std::runtime_error("negative");
    co_return value;
}

// The sum becomes 2 and then 5. The third await throws, so the last line, which would wipe the
// sum, is not reached. The caller's int must live until then, here about 0.3 seconds.
Routine Sum(int* sum) {
    *sum += co_await Later(2);
    *sum += co_await Later(3);
    *sum += co_await Later(-1);
    *sum = 0;
}

TEST_F(SceneTest, TasksPassOnResultsAndErrorsWhileTheGameIsPaused) {
    int sum = 0;
    Time::SetScale(0);
    StartDetached(Sum(&sum));
    Pass(1);
    EXPECT_EQ(sum, 5);
    EXPECT_THAT(TakeErrors(), ElementsAre("negative"));
}

TEST_F(SceneTest, UsingADestroyedObjectIsLoggedAndTheFrameGoesOn) {
    const Ref<SceneObject> gone = SceneObject::Create("gone");
    DestroyImmediate(gone);
    const Ref<Probe> probe = StartedProbe();
    // The Ref outlives its object, and using it ends this call with a logged error. The ring is
    // due at the same time but made later, so it shows that the frame carries on.
    probe->Invoke([gone] { gone->SetActive(true); }, 0);
    probe->Invoke(&Probe::Ring, 0);
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("destroyed SceneObject")));
    EXPECT_THAT(trace, ElementsAre("ring"));
}

TEST_F(SceneTest, AChildMovedOutDuringDestructionSurvives) {
    const Ref<Probe> probe = StartedProbe();
    const Ref<SceneObject> rescued = SceneObject::Create("rescued", &probe->Node());
    const Ref<SceneObject> lost = SceneObject::Create("lost", &probe->Node());
    // Runs at both "disable" and "destroy", in the middle of the parent's own destruction; the
    // second time the child is already a root.
    probe->hook = [&](const std::string&) { rescued->SetParent(nullptr); };
    DestroyImmediate(&probe->Node());
    Step();
    EXPECT_FALSE(lost);
    EXPECT_THAT(Scene::Get().Roots(), ElementsAre(rescued.Get()));
}

TEST_F(SceneTest, ChildrenKeepTheirOrderWhicheverOfThemLeaves) {
    const Ref<SceneObject> parent = SceneObject::Create("parent");
    std::vector<Ref<SceneObject>> children;
    for (const char* name : {"a", "b", "c", "d", "e", "f"})
        children.push_back(SceneObject::Create(name, parent));
    // Reads the live list on each call, whereas children keeps the order of creation, so its
    // indices stay valid when a child leaves.
    const auto names = [&] {
        std::vector<std::string> found;
        for (const SceneObject* child : parent->ChildList()) found.push_back(child->Name());
        return found;
    };
    children[0]->SetParent(nullptr);
    children[5]->SetParent(nullptr);
    EXPECT_THAT(names(), ElementsAre("b", "c", "d", "e"));
    children[3]->SetParent(nullptr);
    DestroyImmediate(children[2]);
    EXPECT_THAT(names(), ElementsAre("b", "e"));
    children[0]->SetParent(parent);
    EXPECT_THAT(names(), ElementsAre("b", "e", "a"));
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseWithItsMirroring) {
    const Ref<SceneObject> parent = SceneObject::Create("parent");
    parent->SetLocalPosition({5, 1, 0});
    parent->SetLocalScale({-2, 2, 2});
    const Ref<SceneObject> child = SceneObject::Create("child", parent);
    // In the world this is 5 + (-2 * 1) = 3 in x and 1 in y, the {3, 1, 0} expected below.
    child->SetLocalPosition({1, 0, 0});
    child->SetLocalEulerAngles({0, 0, 30});
    // A point away from the child's origin shows a lost rotation or mirroring, which the position
    // alone would hide.
    const Vec3 tip = child->TransformPoint({1, 1, 0});

    for (SceneObject* next : {static_cast<SceneObject*>(nullptr), parent.Get()}) {
        child->SetParent(next);
        EXPECT_EQ(child->WorldScale(), Vec3(-2, 2, 2));
        EXPECT_LT(Distance(child->Position(), {3, 1, 0}), 1e-4f);
        EXPECT_LT(Distance(child->TransformPoint({1, 1, 0}), tip), 1e-4f);
    }
}

// Setting a part of the transform to what it is already changes nothing, while any real change shows in the
// world of the object and of those below it.
TEST_F(SceneTest, EveryChangeOfTheTransformShowsInTheWorld) {
    const Ref<SceneObject> parent = SceneObject::Create("parent");
    const Ref<SceneObject> child = SceneObject::Create("child", parent);
    const Ref<SceneObject> grandchild = SceneObject::Create("grandchild", child);
    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"same position", [&] { child->SetLocalPosition(child->LocalPosition()); }},
        {"same rotation", [&] { child->SetLocalRotation(child->LocalRotation()); }},
        {"same scale", [&] { child->SetLocalScale(child->LocalScale()); }},
        {"reset of the position alone", [&] { child->ResetLocalTransform(); }},
        {"reset of the rotation alone", [&] { child->ResetLocalTransform(); }},
        {"position", [&] { child->SetLocalPosition(Vec3(1, 2, 0)); }},
        {"rotation", [&] { child->SetLocalEulerAngles(Vec3(0, 0, 90)); }},
        {"scale", [&] { child->SetLocalScale(Vec3(2)); }},
        {"world position", [&] { child->SetPosition(Vec3(-3, 0, 0)); }},
        {"parent", [&] { parent->SetLocalPosition(Vec3(0, 5, 0)); }},
    };
    grandchild->SetLocalPosition({1, 0, 0});
    child->SetLocalPosition({1, 1, 1});
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        // For each reset only one part differs from its default: first the position {1, 1, 1} with
        // no rotation, then, with the position back at zero, a turn of 45 degrees.
        child->SetLocalEulerAngles(what == "reset of the rotation alone" ? Vec3(0, 0, 45) : Vec3(0));
        (void)grandchild->Position();  // Computes the world.
        change();
        const Vec3 expected = TransformPoint(
            ComposeMatrix(parent->LocalPosition(), {}, kOne) *
                ComposeMatrix(child->LocalPosition(), child->LocalRotation(), child->LocalScale()),
            grandchild->LocalPosition());
        EXPECT_LT(Distance(grandchild->Position(), expected), 1e-5f);
    }
}

TEST_F(SceneTest, EveryListenerOfAnObjectHearsOfEachMoveOnce) {
    struct Ear final : engine::MoveListener {
        void OnMoved(SceneObject&) override { ++heard; }
        int heard = 0;
    };
    const Ref<SceneObject> parent = SceneObject::Create("parent");
    const Ref<SceneObject> child = SceneObject::Create("child", parent);
    Ear first, second, third;
    for (Ear* ear : {&first, &second, &third}) child->AddMoveListener(*ear);

    parent->SetLocalPosition({1, 0, 0});
    child->SetLocalPosition({0, 1, 0});  // Still unread, so nobody hears again.
    EXPECT_EQ(std::tuple(first.heard, second.heard, third.heard), std::tuple(1, 1, 1));

    (void)child->Position();
    // The read just above makes the next move count again. The second removal finds nothing and
    // must leave the other two listeners in place.
    child->RemoveMoveListener(second);
    child->RemoveMoveListener(second);
    parent->SetLocalScale(Vec3(2));
    EXPECT_EQ(std::tuple(first.heard, second.heard, third.heard), std::tuple(2, 1, 2));

    // Its destruction is its last move.
    (void)child->Position();
    engine::DestroyImmediate(child.Get());
    EXPECT_EQ(std::tuple(first.heard, second.heard, third.heard), std::tuple(3, 1, 3));
}

TEST(Quat, FollowsTheAxisConventions) {
    EXPECT_TRUE(Near(Quat::Euler(0, 90, 0) * kForward, kRight));
    // A quaternion of zeros has no length to divide by, and is expected to leave vectors as they
    // are.
    EXPECT_TRUE(Near(Quat{0, 0, 0, 0} * kRight, kRight));
    EXPECT_TRUE(Near(Quat::LookRotation(-kRight) * kForward, -kRight));
    // The cross product of opposite vectors is zero and gives no axis, so the rotation needs one
    // from elsewhere.
    EXPECT_TRUE(Near(Quat::FromTo(kUp, -kUp) * kUp, -kUp));
    EXPECT_LT(Distance(Quat::Euler(40, 200, 310).EulerAngles(), {40, 200, 310}), 1e-3f);
}

TEST_F(SceneTest, AnEventMayLoseListenersWhileItIsRaised) {
    const Ref<Probe> first = StartedProbe();
    const Ref<Probe> second = StartedProbe();
    base::Event<> event;
    event += {first.Get(), &Probe::Ring};
    event += {second.Get(), &Probe::Ring};
    // The first listener removes itself and destroys the second before its turn, so "ring" appears
    // once and the other two notes come from that destruction. Nothing removes the second by hand,
    // yet the event ends up empty.
    first->hook = [&](const std::string&) {
        event -= {first.Get(), &Probe::Ring};
        DestroyImmediate(second);
    };
    event();
    event();
    EXPECT_THAT(trace, ElementsAre("ring", "disable", "destroy"));
    EXPECT_TRUE(event.Empty());
    first->hook = nullptr;
}

}  // namespace
}  // namespace engine
