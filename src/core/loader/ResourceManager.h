#pragma once

#include <memory>
#include <string>

#include "core/util/ViRefList2.h"

namespace Tavrin {

class ResourceInterface;
class ViAsynExecer;

// Shares bundles between ResourceRequests, and keeps those that nobody uses until it is told to let go.
class ResourceManager {
public:
    // The address of the folder of bundle files, ending in "/".
    static const std::string& Path();
    static void SetPath(std::string path);

    // Takes the version of all bundles from the clock, so that each start fetches them anew.
    static void Start();
    static int ReloadVersion();

    // The bundle is in use for as long as `user` stays attached. A loading screen waits for necessary ones.
    static std::shared_ptr<ResourceInterface> ReqResource(const std::string& name, const std::string& append,
                                                          int version, ViRefNode2<ViAsynExecer*>& user,
                                                          bool necessary);
    static void Unload(const std::string& name);
    // Drops the unused bundles that arrived whole and are not necessary. The second form spares the
    // `reserveSize` (at least one) released last.
    static void UnloadNotUsed();
    static void UnloadNotUsed(int reserveSize);

    // What a loading screen counts: the necessary bundles, and further items of its own.
    static int NecessaryAppendCount();
    static void SetNecessaryAppendCount(int count);
    static int NecessaryCount();
    static float NecessaryTotal() { return static_cast<float>(NecessaryCount()); }
    static float NecessaryCompleted();
    // Forgets the further items and the bundles that have arrived.
    static void ClearNecessary();
};

}  // namespace Tavrin
