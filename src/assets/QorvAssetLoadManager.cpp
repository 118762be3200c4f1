/*
 * Turns resource paths into texts, templates and instances, through routines that wait before they
 * read. Plain loads pass through Later, which starts a one-off call on the shared
 * CoroutionBehaviour, while event-driven ones run on the skeleton; whatever makes instances ends
 * in Summon. Two folder maps, filled from one config text, say which templates belong to a
 * particle or sound folder. LoadParticleOrSoundTable therefore has to finish before
 * LoadParticleOrSoundDirectoryPrefabs can find anything.
 */
#include "assets/QorvAssetLoadManager.h"

#include "assets/MerrowBuilder.h"
#include "assets/QorvAssetBundleUtility.h"
#include "base/Files.h"
#include "base/FirstUse.h"
#include "base/Text.h"
#include "battle/units/effects/SummonObjectParameters.h"
#include "core/CoroutionBehaviour.h"
#include "core/DebugManager.h"
#include "engine/resources/Resources.h"
#include "kit/animation/SkeletonAnimation.h"

namespace Tavrin {
namespace {

using engine::Resources;
using engine::Routine;
using engine::SceneObject;
using ObjectRef = engine::Ref<SceneObject>;
using PrefabMap = QorvAssetLoadManager::PrefabMap;
using SummonCallback = QorvAssetLoadManager::SummonCallback;

// Zero and negative delays become a wait of one frame, not no wait at all. The default `delayTime`
// of 0 relies on this to keep callbacks out of the caller's frame.
engine::Wait Delay(float seconds) {
    return seconds > 0 ? engine::Seconds(seconds) : engine::NextFrame();
}

// Both parameters are values because the routine resumes after the caller's statement has ended,
// when a reference would dangle.
Routine CallAfter(float seconds, Callback<> call) {
    co_await Delay(seconds);
    call();
}

// Nothing here cancels the call, so whatever `call` captures must still be usable when the wait
// ends.
void Later(float seconds, Callback<> call) {
    CoroutionBehaviour::coroutionBeh().StartRoutine(CallAfter(seconds, std::move(call)));
}

std::string WithoutExtension(const std::string& path) {
    return QorvAssetBundleUtility::StringTrim(path, "", ".", /*lastIndex=*/true);
}

void Summon(const SceneObject* prefab, const SummonCallback& callback, AvatarBase* avatar,
            const SummonObjectParameters& skill) {
    // With nobody left to take it, an instance would stay in the scene for good.
    if (!callback) return;
    if (!prefab) DebugManager::LogWarning("Game object is null!");
    callback(engine::Instantiate(prefab), avatar, skill);
}

// Every argument is held by value, as the wait can span many frames; the shared pointer keeps the
// avatar alive until the routine ends. `prefab` is a function so that the template is fetched when
// an instance is due, not when the wait begins.
Routine SummonAtEvent(engine::Ref<kit::SkeletonAnimation> skeleton, std::string eventName,
                      std::function<ObjectRef()> prefab, SummonCallback callback, AvatarPtr avatar,
                      SummonObjectParameters skill) {
    co_await skeleton->WaitForEvent(eventName);
    // One firing of the event serves the whole loop. With a count of 3 and a gap of 0.5, instances
    // come 0, 0.5 and 1 second after it, and the routine ends after one more gap. A gap of 0 makes
    // all of them in the same frame; a count of 0 makes none.
    for (int i = 0; i < skill.count; ++i) {
        Summon(prefab(), callback, avatar.get(), skill);
        if (skill.gapTime > 0) co_await engine::Seconds(skill.gapTime);
    }
}

void StartSummoning(kit::SkeletonAnimation* skeleton, const std::string& eventName,
                    std::function<ObjectRef()> prefab, SummonCallback callback, AvatarBase* avatar,
                    const SummonObjectParameters& skill) {
    // Without a skeleton the callback never runs, so this log line is the only sign of the lost
    // request.
    if (!skeleton) {
        DebugManager::LogError("There is no skeleton to fire the event " + eventName);
        return;
    }
    // Running on the skeleton rather than on CoroutionBehaviour is what ties the routine to the
    // life of the skeleton's object.
    skeleton->StartRoutine(
        SummonAtEvent(skeleton, eventName, std::move(prefab), std::move(callback), Hold(avatar), skill));
}

// Reads a line such as "fire:a big/b|ice:c" into fire -> "a big/b" and ice -> "c". An empty line
// adds nothing.
void ReadFolders(std::string_view line, base::OrderedMap<std::string, std::string>& folders) {
    for (const std::string& entry : base::SplitNonEmpty(line, '|')) {
        const std::size_t colon = entry.find(':');
        if (colon == std::string::npos) {
            // A bad entry is skipped on its own; the entries after it are still read.
            DebugManager::LogError("particleDirectoryTable has an entry without templates: " + entry);
        } else {
            folders.emplace(entry.substr(0, colon), entry.substr(colon + 1));
        }
    }
}

}  // namespace

QorvAssetLoadManager& QorvAssetLoadManager::instance() {
    return base::FirstUse<QorvAssetLoadManager>();
}

void QorvAssetLoadManager::LoadAssets(const std::string& resPathWithExtension, TextCallback callback) {
    // The lambda copies the path and the callback, since the caller's references may be gone a
    // frame later.
    Later(0, [=] { callback(Resources::LoadText(WithoutExtension(resPathWithExtension))); });
}

void QorvAssetLoadManager::LoadAssets(const std::string& resPathWithExtension,
                                      Callback<SceneObject*> callback) {
    LoadPrefabObject(WithoutExtension(resPathWithExtension), std::move(callback));
}

void QorvAssetLoadManager::LoadPrefabObject(const std::string& prefabResPath, Callback<SceneObject*> callback,
                                            float delayTime) {
    Later(delayTime, [=] { callback(Resources::LoadTemplate(prefabResPath)); });
}

void QorvAssetLoadManager::LoadPrefabObject(const std::string& prefabResPath,
                                            Callback<SceneObject*, const SummonObjectParameters&> callback,
                                            const SummonObjectParameters& parameters, float delayTime) {
    // The lambda keeps its own copy of `parameters` and hands it back beside the template, so the
    // caller's object need not outlive the wait.
    LoadPrefabObject(
        prefabResPath, [=](SceneObject* prefab) { callback(prefab, parameters); }, delayTime);
}

Routine QorvAssetLoadManager::LoadPrefabObjectAsync(SummonCallback callback, std::string prefabResPath,
                                                    AvatarPtr avatar, SummonObjectParameters skill,
                                                    float delayTime) {
    co_await Delay(delayTime);
    // The template is looked up after the delay, and `avatar` is a shared pointer so that the raw
    // one passed on here is still valid.
    Summon(Resources::LoadTemplate(prefabResPath), callback, avatar.get(), skill);
}

Routine QorvAssetLoadManager::LoadGameVersion(Callback<const std::string&> callback) {
    co_await engine::NextFrame();
    // A missing text arrives as an empty string, so the callback cannot tell it from a text that
    // is empty.
    callback(Resources::LoadText("gameVersion").value_or(""));
}

void QorvAssetLoadManager::WaitForSkeletonEventAndLoadPrefabObject(
    kit::SkeletonAnimation* skeletonAnimation, const std::string& eventName, const std::string& prefabResPath,
    SummonCallback callback, AvatarBase* avatar, const SummonObjectParameters& skill) {
    // Runs once per instance, so the path is looked up again for each round of the summoning loop.
    const auto prefab = [=] { return Resources::LoadTemplate(prefabResPath); };
    StartSummoning(skeletonAnimation, eventName, prefab, std::move(callback), avatar, skill);
}

void QorvAssetLoadManager::WaitForSkeletonEventAndLoadPrefabObject(
    kit::SkeletonAnimation* skeletonAnimation, const std::string& eventName, SceneObject* prefab,
    SummonCallback callback, AvatarBase* avatar, const SummonObjectParameters& skill) {
    StartSummoning(
        skeletonAnimation, eventName, [held = ObjectRef(prefab)] { return held; }, std::move(callback),
        avatar, skill);
}

void QorvAssetLoadManager::LoadParticleOrSoundTable(Callback<> loadCB) {
    // One filled map is enough to count as loaded. A caller that comes while the load is under way
    // is called back before the maps are filled. If the table turned out empty, both maps stay
    // empty and the next call loads it again.
    if (!particleDict_.empty() || !soundDict_.empty() || loadingParticleAndSoundTable_) {
        loadCB();
        return;
    }
    loadingParticleAndSoundTable_ = true;
    LoadAssets("ConfigFiles/particleDirectoryTable.asset",
               [this, loadCB](const std::optional<std::string>& table) {
                   // The maps are filled and the flag is cleared before `loadCB` runs, so the
                   // callback can ask for a folder's templates straight away.
                   ReadDirectoryTable(table.value_or(""));
                   loadingParticleAndSoundTable_ = false;
                   loadCB();
               });
}

void QorvAssetLoadManager::ReadDirectoryTable(const std::string& text) {
    std::vector<std::string> lines = base::SplitLines(text);
    // Line one lists particles and line two sounds. Resizing pads a short or missing table with
    // empty lines, without which the indexing below would run past the end; further lines are
    // dropped.
    lines.resize(2);
    ReadFolders(lines[0], particleDict_);
    ReadFolders(lines[1], soundDict_);
}

// A sub-folder's request also takes the templates that lie directly in its top folder.
void QorvAssetLoadManager::LoadParticleOrSoundDirectoryPrefabs(const std::string& resDirectory,
                                                               bool forSoundPrefab,
                                                               Callback<const PrefabMap&> dictCB) {
    const std::string root =
        std::string(forSoundPrefab ? MerrowBuilder::res_soundPath : MerrowBuilder::res_particlePath) + "/";
    // With R/ as the root, a request for "R/fire/big" gives the folder "fire" and the top
    // "R/fire/". The table is keyed by that first folder alone, so sub-folders are sorted out
    // below.
    const std::string folder = base::Split(base::Replace(resDirectory, root, ""), '/').front();
    const std::string top = root + folder + "/";

    std::vector<std::string> entries =
        base::SplitNonEmpty((forSoundPrefab ? soundDict_ : particleDict_).ValueOr(folder), ' ');
    // For "R/fire/big" and the entries "a big/b small/c", a stays because it has no slash, big/b
    // stays because its folder matches, and small/c goes. The comparison is exact, so a request
    // with a trailing slash matches no sub-folder.
    std::erase_if(entries, [&](const std::string& entry) {
        return base::Contains(entry, "/") && top + base::FolderOf(entry) != resDirectory;
    });
    // This answer comes inside the caller's own call, while a filled map comes a frame later;
    // callers must cope with both orders.
    if (entries.empty()) {
        dictCB({});
        return;
    }
    Later(0, [=] {
        PrefabMap prefabs;
        // The key is the request plus the whole entry, but the load path starts at the top folder.
        // For the request "R/fire/big", entry a is stored under "R/fire/big/a" and loaded from
        // "R/fire/a".
        for (const std::string& entry : entries)
            prefabs.emplace(resDirectory + "/" + entry, Resources::LoadTemplate(top + entry));
        dictCB(prefabs);
    });
}

}  // namespace Tavrin
