/*
 * Exercises prefab, folder and table loading of QorvAssetLoadManager through its callbacks.
 * Templates and texts are registered with Resources first, then a load is requested, and the test
 * steps frames or passes time before it looks at what the callback stored. The folder lookups
 * depend on an order: the table is built or registered, LoadTable reads it, and KeysOf asks it.
 */
#include <gmock/gmock.h>

#include "assets/MerrowBuilder.h"
#include "assets/QorvAssetLoadManager.h"
#include "assets/QorvPathManager.h"
#include "base/Files.h"
#include "battle/units/effects/SummonObjectParameters.h"
#include "engine/EngineTest.h"
#include "engine/resources/Resources.h"
#include "kit/animation/SkeletonAnimation.h"

namespace Tavrin {
namespace {

using engine::Resources;
using engine::SceneObject;
using testing::ElementsAre;
using testing::IsEmpty;

class AssetLoaderTest : public engine::EngineTest {
protected:
    static QorvAssetLoadManager& Loader() { return QorvAssetLoadManager::instance(); }

    // The callback must not run inside the call, so the flag is checked on both sides of one Step.
    // It is expected for a table that cannot be parsed too.
    static void LoadTable() {
        bool loaded = false;
        Loader().LoadParticleOrSoundTable([&] { loaded = true; });
        EXPECT_FALSE(loaded);
        Step();
        EXPECT_TRUE(loaded);
    }

    // The starting value tells a callback that never ran from an answer without keys. The callback
    // writes to a local, so it has to come within the one Step.
    static std::vector<std::string> KeysOf(const std::string& folder, bool sound = false) {
        std::vector<std::string> keys = {"no answer"};
        Loader().LoadParticleOrSoundDirectoryPrefabs(folder, sound,
                                                     [&](const auto& prefabs) { keys = prefabs.Keys(); });
        Step();
        return keys;
    }
};

TEST_F(AssetLoaderTest, ADelayedLoadOutlivesTheScene) {
    Resources::AddTemplate("Spark", base::Json::Object());
    Resources::AddTemplate("Scenes/Next", base::Json::Object());
    SceneObject* loaded = nullptr;
    Loader().LoadPrefabObject(
        "Spark", [&](SceneObject* prefab) { loaded = prefab; }, 0.5f);
    engine::Scene::Get().Load("Next");
    Pass(0.4f);
    EXPECT_FALSE(loaded);
    Pass(0.2f);
    EXPECT_TRUE(loaded && loaded->IsTemplate());
}

TEST_F(AssetLoaderTest, SummonsFollowTheSkeletonsEventUntilItGoes) {
    Resources::AddTemplate("Arrow", base::Json::Object());
    kit::SkeletonData::Add("archer", R"({"bones": [{"name": "root"}], "clips": {"attack": {
        "poses": [{"time": 0}, {"time": 1}], "events": [{"time": 0.5, "name": "fire"}]}}})");
    Resources::AddTemplate(
        "Archer",
        base::Json::Parse(
            R"({"MeshRenderer": {}, "SkeletonAnimation": {"skeleton": "archer", "animation": "attack"}})"));
    const auto archer = engine::Instantiate(Resources::LoadTemplate("Archer"));

    int arrows = 0;
    Loader().WaitForSkeletonEventAndLoadPrefabObject(
        archer->GetComponent<kit::SkeletonAnimation>(), "fire", "Arrow",
        [&](SceneObject* arrow, AvatarBase*, const SummonObjectParameters&) { arrows += arrow != nullptr; },
        nullptr, {.count = 3, .gapTime = 0.2f});
    // The checks fall at 0.2, 0.4, 0.6 and 0.8. The event at 0.5 brings the first arrow and the
    // gap of 0.2 the second at 0.7. The third would be due at 0.9, but the archer is switched off
    // before that.
    for (const int expected : {0, 0, 1, 2}) {
        Pass(0.2f);
        EXPECT_EQ(arrows, expected);
    }
    archer->SetActive(false);
    Pass(1);
    EXPECT_EQ(arrows, 2);
}

TEST_F(AssetLoaderTest, TheBuiltTableLoadsFoldersAndSubFolders) {
    const std::string project = QorvPathManager::persistentDataPath();
    QorvPathManager::SetDataPath(project);
    Resources::AddRoot(project);
    for (const std::string name :
         {"Particle/A/x.json", "Particle/A/sub/y.json", "Particle/B/notes.txt", "Sound/C/deep/s.json"}) {
        ASSERT_TRUE(base::WriteFileAtomic(project + "/templates/Prefab/" + name, "{}"));
    }
    MerrowBuilder::CreateParticleFilesTable();
    // B gets no line, as its one file is not a template.
    EXPECT_EQ(Resources::LoadText("ConfigFiles/particleDirectoryTable"), "A:x sub/y\nC:deep/s");

    LoadTable();
    // Asked for A itself, the entry that lies in a sub folder is left out. C has only such an
    // entry, so it answers with nothing further down.
    EXPECT_THAT(KeysOf("Prefab/Particle/A"), ElementsAre("Prefab/Particle/A/x"));
    EXPECT_THAT(KeysOf("Prefab/Particle/A/sub"),
                ElementsAre("Prefab/Particle/A/sub/x", "Prefab/Particle/A/sub/sub/y"));
    EXPECT_THAT(KeysOf("Prefab/Effect/A"), IsEmpty());
    EXPECT_THAT(KeysOf("Prefab/Sound/C", true), IsEmpty()) << "every entry is skipped";
}

TEST_F(AssetLoaderTest, ABadTableDoesNotStayLoading) {
    Resources::AddText("ConfigFiles/particleDirectoryTable", "no colon");
    LoadTable();
    // This callback comes only if the first failure ended the loading state. Both attempts tell an
    // error, hence two.
    LoadTable();
    EXPECT_EQ(TakeErrors().size(), 2u);
}

}  // namespace
}  // namespace Tavrin
