/*
 * Tests the intrusive list, the bounded queue, the delayed tasks and the bundle requests that
 * loading is built on. The containers are tested alone, while the loader tests write small bundles
 * to the data folder and advance the tasks by polling or by stepping the engine. List nodes belong
 * to the test and are only linked into lists, so pushing a node moves it rather than copying it.
 */
#include <gmock/gmock.h>

#include "base/Files.h"
#include "core/loader/ResourceRequest.h"
#include "core/util/CircularQueue.h"
#include "engine/EngineTest.h"
#include "engine/platform/Application.h"

namespace Tavrin {
namespace {

class LoaderTest : public engine::EngineTest {
protected:
    static void AddBundle(const std::string& name) {
        const std::string folder = engine::Application::DataFolder() + "/bundles/";
        ResourceManager::SetPath("file://" + folder);
        ASSERT_TRUE(
            base::WriteFileAtomic(folder + name + ".assetbundle", R"({"text": "hello", "tree": {}})"));
    }

    // Advances the tasks directly by a quarter of a second each time, without running an engine
    // frame.
    static void Poll(int times) {
        while (times-- > 0) ViAsynExecer::UpdateAll(0.25f);
    }
};

std::string Contents(ViRefList2<char>& list) {
    std::string contents;
    for (auto* node = list.GetHead(); !list.IsEnd(node); list.Next(node)) contents += node->Data;
    return contents;
}

TEST(ViRefList2, TheCursorSurvivesRemovalAndSplicingKeepsOrder) {
    ViRefNode2<char> a('a'), b('b'), c('c'), x('x'), y('y');
    ViRefList2<char> list, other;
    for (auto* node : {&a, &b, &c}) list.Push(*node);
    for (auto* node : {&x, &y}) other.Push(*node);

    list.BeginIterator();
    a.Detach();
    EXPECT_EQ(list.CurrentNode(), &b);
    // The cursor is on b and a lands before it, giving abc again. While the list was being filled,
    // the same call added at the end.
    list.Push(a);
    list.PushAfter(b, other);
    EXPECT_EQ(Contents(list), "abxyc");
    EXPECT_EQ(list.Size(), 5u);
    EXPECT_TRUE(other.IsEmpty());

    // A node is in one list at a time: c, already last, is not doubled, and pushing x elsewhere
    // takes it out of here.
    list.PushBack(c);
    other.PushBack(x);
    EXPECT_EQ(Contents(list), "abyc");
}

TEST(ViRefList2, SplicesIntoThePlacesListAndMovesTheCursorOffARepushedNode) {
    ViRefNode2<char> a('a'), b('b'), x('x'), y('y');
    ViRefList2<char> list, third, other;
    EXPECT_TRUE(list.GetHead()->IsAttach(list));
    list.PushBack(a);
    third.PushBack(b);
    for (auto* node : {&x, &y}) other.PushBack(*node);

    // Called on `list`, but b is in `third`, and the nodes go where b is. Both sizes must follow,
    // and `list` stays as it was.
    list.PushBefore(b, other);
    EXPECT_EQ(Contents(third), "xyb");
    EXPECT_EQ(third.Size(), 3u);
    EXPECT_TRUE(x.IsAttach(third));
    EXPECT_TRUE(other.IsEmpty());
    EXPECT_EQ(Contents(list), "a");

    third.BeginIterator();
    third.Next();
    third.Next();
    // The cursor has gone from x over y to b. Pushing b again takes it out from under the cursor,
    // which moves on to the end.
    third.PushBack(b);
    EXPECT_TRUE(third.IsEnd());
    EXPECT_EQ(Contents(third), "xyb");
}

TEST(CircularQueue, DropsTheOldest) {
    CircularQueue<int> queue(2);
    for (const int value : {1, 2, 3}) queue.Enqueue(value);
    EXPECT_EQ(queue.Dequeue(), 2);
    EXPECT_EQ(queue.Dequeue(), 3);
    EXPECT_THROW(queue.Dequeue(), std::out_of_range);
}

TEST_F(LoaderTest, CompletionWaitsForTheDelayAndItsFollowerForTheNextPoll) {
    ViAsynExecer first, second;
    first.DelayTime = 0.5f;
    first.Attach([&](ViAsynExecer&) { second.Attach(); });
    Poll(2);
    // Two polls make exactly 0.5 seconds and still do not complete it. The third does, and starts
    // `second`, which has to wait for the fourth.
    EXPECT_TRUE(first.IsLoading());
    Poll(1);
    EXPECT_FALSE(first.IsLoading());
    EXPECT_TRUE(second.IsLoading());
    Poll(1);
    EXPECT_FALSE(second.IsLoading());
}

TEST_F(LoaderTest, RequestsShareABundleAndAFailedOneNeverCallsBack) {
    AddBundle("ui");
    AddBundle("hud");
    ResourceRequest<std::string> text, lost, unwaited;
    ResourceRequest<engine::Ref<engine::SceneObject>> tree;
    int calls = 0;
    text.Load("ui", "text", "", 1, true, [&](ViAsynExecer&) { ++calls; });
    tree.Load("ui", "tree", "", 1, true);
    lost.Load("none", "text", "", 1, false, [&](ViAsynExecer&) { ++calls; });
    // Adds 10 where the others add 1, so the total tells who called: 11 is this one and `text`,
    // and a call from `lost` would make it 12.
    unwaited.Load("hud", "text", "", 1, [&](ViAsynExecer&) { calls += 10; });
    // `text` and `tree` are both marked necessary but share one bundle, which counts once.
    EXPECT_EQ(ResourceManager::NecessaryCount(), 1);
    Poll(20);
    EXPECT_EQ(text.Content(), "hello");
    EXPECT_TRUE(tree.IsLoaded());
    EXPECT_FALSE(lost.IsLoading());
    EXPECT_EQ(unwaited.Content(), "hello");
    EXPECT_EQ(calls, 11);
}

TEST_F(LoaderTest, UnloadingSparesBundlesInUseAndThoseReleasedLast) {
    std::string kept;
    // Weak pointers, so that the record itself keeps no bundle alive.
    std::map<std::string, std::weak_ptr<ResourceInterface>> bundles;
    ViRefNode2<ViAsynExecer*> user, lastingUser;
    for (const std::string name : {"a", "b", "c"}) {
        AddBundle(name);
        const auto bundle = ResourceManager::ReqResource(name, "", 1, user, false);
        while (!bundle->isDone()) Step();
        bundles[name] = bundle;
        // Released in the order a, b, c, which makes c the last.
        user.Detach();
        ResourceManager::Unload(name);
    }
    ResourceManager::ReqResource("a", "", 1, lastingUser, false);
    ResourceManager::UnloadNotUsed(0);
    for (const auto& [name, bundle] : bundles) kept += bundle.expired() ? "" : name;
    // a is in use again and c was released last, so only b is unloaded. The map is sorted by name,
    // which fixes the order of the letters.
    EXPECT_EQ(kept, "ac");
}

}  // namespace
}  // namespace Tavrin
