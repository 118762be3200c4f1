#include "core/loader/ResourceManager.h"

#include <algorithm>
#include <map>

#include "base/FirstUse.h"
#include "core/loader/ResourceInterface.h"
#include "engine/time/Clock.h"

namespace Tavrin {
namespace {

constexpr float kAsGoodAsArrived = 0.99f;
constexpr std::int64_t kFirstVersionMinute = 1059404480;

// One cached bundle and the requests that use it.
struct ResourceWithCount {
    std::string name;
    std::shared_ptr<ResourceInterface> resource;
    bool necessary = false;
    ViRefList2<ViAsynExecer*> requests;
    ViRefNode2<ResourceWithCount*> unusedNode{this};
};

struct BundleCache {
    std::string path;
    int reloadVersion = 0;
    int necessaryAppendCount = 0;
    // The last released comes first.
    ViRefList2<ResourceWithCount*> unused;
    std::map<std::string, ResourceWithCount> entries;
};

BundleCache& Cache() {
    return base::FirstUse<BundleCache>();
}

void UnloadUnusedBeyond(int spared) {
    auto& unused = Cache().unused;
    for (auto* node = unused.GetHead(); !unused.IsEnd(node);) {
        ResourceWithCount& entry = *node->Data;
        unused.Next(node);
        if (spared-- > 0 || entry.necessary || !entry.resource->Unloadable()) continue;
        entry.resource->End();
        Cache().entries.erase(Cache().entries.find(entry.name));
    }
}

}  // namespace

const std::string& ResourceManager::Path() {
    return Cache().path;
}
void ResourceManager::SetPath(std::string path) {
    Cache().path = std::move(path);
}

void ResourceManager::Start() {
    const base::DateTime now = engine::Clock::UtcNow();
    const std::int64_t hours = (now.Year() * 366 + now.DayOfYear()) * 24 + now.Hour();
    Cache().reloadVersion = static_cast<int>(hours * 60 + now.Minute() - kFirstVersionMinute);
}

int ResourceManager::ReloadVersion() {
    return Cache().reloadVersion;
}

std::shared_ptr<ResourceInterface> ResourceManager::ReqResource(const std::string& name,
                                                                const std::string& append, int version,
                                                                ViRefNode2<ViAsynExecer*>& user,
                                                                bool necessary) {
    ResourceWithCount& entry = Cache().entries[name];
    if (!entry.resource) {
        entry.name = name;
        entry.resource = std::make_shared<ResourceInterface>(name, append, version);
    }
    entry.requests.Push(user);
    entry.unusedNode.Detach();
    entry.necessary |= necessary;
    return entry.resource;
}

void ResourceManager::Unload(const std::string& name) {
    // A request may outlive the cache when the game shuts down.
    auto* cache = base::ExistingInstance<BundleCache>();
    if (!cache) return;
    const auto found = cache->entries.find(name);
    if (found != cache->entries.end() && found->second.requests.IsEmpty())
        cache->unused.PushFront(found->second.unusedNode);
}

void ResourceManager::UnloadNotUsed() {
    UnloadUnusedBeyond(0);
}
void ResourceManager::UnloadNotUsed(int reserveSize) {
    UnloadUnusedBeyond(std::max(1, reserveSize));
}

int ResourceManager::NecessaryAppendCount() {
    return Cache().necessaryAppendCount;
}
void ResourceManager::SetNecessaryAppendCount(int count) {
    Cache().necessaryAppendCount = std::max(0, count);
}

int ResourceManager::NecessaryCount() {
    int count = NecessaryAppendCount();
    for (const auto& [name, entry] : Cache().entries) count += entry.necessary;
    return count;
}

float ResourceManager::NecessaryCompleted() {
    float completed = 0;
    for (const auto& [name, entry] : Cache().entries)
        completed += entry.necessary ? entry.resource->Progress() : 0;
    return completed;
}

void ResourceManager::ClearNecessary() {
    SetNecessaryAppendCount(0);
    for (auto& [name, entry] : Cache().entries) {
        if (entry.resource->Progress() >= kAsGoodAsArrived) entry.necessary = false;
    }
}

}  // namespace Tavrin
