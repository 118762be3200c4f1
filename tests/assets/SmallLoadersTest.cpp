/*
 * Covers the smaller loaders: delayed prefabs and resources, tab-separated tables, versioned
 * bundles, the cache that files bundles by scene, and components that act after a set time. What
 * is to be loaded is registered or stored first, the load is started, and Pass or Step moves time
 * on before the result is read. Only the cache test needs no time.
 */
#include <gmock/gmock.h>

#include "assets/AsyncLoad.h"
#include "assets/CSVReader.h"
#include "assets/QorvAssetLoadManager.h"
#include "assets/bundles/ABCachBehaviour.h"
#include "assets/bundles/BundleManager.h"
#include "engine/EngineTest.h"
#include "engine/resources/Resources.h"

namespace Tavrin {
namespace {

class SmallLoadersTest : public engine::EngineTest {};

TEST_F(SmallLoadersTest, ADelayedInstanceIsDroppedWithItsParent) {
    engine::Resources::AddTemplate("Thing", base::Json::Object());
    const auto kept = engine::SceneObject::Create("kept"), gone = engine::SceneObject::Create("gone");
    int answers = 0;
    for (const auto& parent : {kept, gone})
        AsyncLoad::loadPrefab(
            "Thing", parent, [&](engine::SceneObject*) { ++answers; }, 1);
    // Both loads are still waiting here. The one whose parent goes is dropped without a callback,
    // so one answer comes and not two.
    engine::Destroy(gone);
    Pass(1.1f);
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(kept->Find("Thing"));
}

TEST_F(SmallLoadersTest, ADelayedResourceIsATemplateOrATextOrNothing) {
    engine::Resources::AddTemplate("Thing", base::Json::Object());
    engine::Resources::AddText("notes", "hello");
    AsyncRes thing, notes, missing;
    for (auto [res, path] : {std::pair{&thing, "Thing"}, {&notes, "notes"}, {&missing, "nowhere"}})
        res->loadResource(path, 0.5f, {});
    Pass(0.6f);
    ASSERT_TRUE(std::holds_alternative<engine::Ref<engine::SceneObject>>(thing.obj()));
    EXPECT_TRUE(std::get<engine::Ref<engine::SceneObject>>(thing.obj()));
    // Checking with get_if first makes a wrong type fail the comparison, where get alone would
    // throw.
    EXPECT_EQ(std::get_if<std::string>(&notes.obj()) ? std::get<std::string>(notes.obj()) : "", "hello");
    EXPECT_TRUE(std::holds_alternative<std::monostate>(missing.obj()));
}

TEST_F(SmallLoadersTest, AShortRowReadsEmptyButACellOutsideTheGridThrows) {
    engine::Resources::AddText("grid", "a\tb\r\nc\n");
    CSVReader reader("grid.txt");
    reader.LoadCSVFile(nullptr);
    Step(2);
    // Rows and columns count from 1, and the grid is two by two. Cell (2, 2) is therefore inside,
    // although its row has only c, while row 3 and column 0 are not. The carriage return is not
    // part of b.
    EXPECT_EQ(reader(1, 2), "b");
    EXPECT_EQ(reader(2, 2), "");
    EXPECT_THROW(reader(3, 1), std::out_of_range);
    EXPECT_THROW(reader(1, 0), std::out_of_range);
}

TEST_F(SmallLoadersTest, OnlyACachedVersionOfABundleOpens) {
    ASSERT_TRUE(engine::BundleCache::Store("http://host/b", 2, R"({"note": "hello"})"));
    BundleManager::loadBundle("http://host/b", 2);
    Step(3);
    EXPECT_EQ(BundleManager::getBundle().value().MainText(), "hello");
    BundleManager::loadBundle("http://host/b", 3);
    Step(3);
    EXPECT_TRUE(BundleManager::isLoadBundleEnd());
    // Version 3 was never stored, so the load ends with nothing, and version 2 does not stay
    // behind as its answer.
    EXPECT_FALSE(BundleManager::getBundle());
}

TEST_F(SmallLoadersTest, TheBundleCacheKeepsTheFirstOfANameAndMovesNothingWithoutAScene) {
    const auto bundle = [](const char* text) {
        return std::make_shared<engine::AssetBundle>(*engine::AssetBundle::FromBytes(text));
    };
    ABCachBehaviour& cache = ABCachBehaviour::instance();
    const auto first = bundle(R"({"note": "first"})");
    // Without a scene name the bundle is filed under the cache's current one, which starts as the
    // text cachSceneName.
    cache.CachAB("x", first, "");
    cache.CachAB("x", bundle(R"({"note": "second"})"), "cachSceneName");
    cache.CachAB("empty", nullptr, "");
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre("CachAB error-- key: cachSceneName   _   x already cached!",
                                     "null ab while CachAB with key: empty"));

    // With no current scene, getAB still finds the bundle but leaves it filed where it was, so
    // releasing that name lets it go.
    cache.cachSceneName = "";
    EXPECT_EQ(cache.getAB("x"), first);
    cache.ReleaseABWithSceneName("cachSceneName");
    EXPECT_FALSE(cache.getAB("x")) << "it stayed with the scene that cached it";
}

TEST_F(SmallLoadersTest, SelfActingComponentsKeepTheirTimes) {
    engine::Resources::AddTemplate("Scenes/Extra", base::Json::Parse(R"({"children": [{"name": "extra"}]})"));
    engine::Resources::AddTemplate("Timed",
                                   base::Json::Parse(R"({"children": [{"name": "released", "AutoRelease": {}},
                                       {"name": "adder", "AutoLoadScence": {"Name": "Extra", "Delay": 2}}]})"));
    const engine::Ref<engine::SceneObject> timed =
        engine::Instantiate(engine::Resources::LoadTemplate("Timed"));
    // The scene load below would otherwise take this object with it.
    timed->MakePersistent();
    std::optional<bool> loaded;
    QorvAssetLoadManager::instance().LoadScene(
        "Extra", [&](engine::RoutineHandle load) { loaded = load.IsRunning(); }, false);

    // The checks fall at 0.15, 0.25, 0.95, 1.05, 1.95 and 2.15. So the scene answers after 0.15,
    // released goes at about 1, and adder acts at 2.
    Pass(0.15f);
    EXPECT_FALSE(loaded);
    Pass(0.1f);
    EXPECT_EQ(loaded, false) << "a load at once has no handle";
    Pass(0.7f);
    EXPECT_TRUE(timed->Find("released"));
    Pass(0.1f);
    EXPECT_FALSE(timed->Find("released"));

    // The scene load has already brought an extra. Without it, one found later can only come from
    // adder.
    engine::Destroy(engine::Scene::Get().Find("extra"));
    Pass(0.9f);
    EXPECT_FALSE(engine::Scene::Get().Find("extra"));
    Pass(0.2f);
    EXPECT_TRUE(engine::Scene::Get().Find("extra")) << "added two seconds after the start";
    Pass(1);
    EXPECT_TRUE(timed->Find("adder")) << "no login screen yet";
}

}  // namespace
}  // namespace Tavrin
