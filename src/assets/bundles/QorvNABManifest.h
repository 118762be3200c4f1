#pragma once

#include <string>
#include <vector>

#include "engine/routines/Routine.h"

namespace Tavrin {

// "manifest.info": for each node, the nodes that must be loaded before it.
class QorvNABManifest {
public:
    static void CreateNodeManifest(const std::vector<std::string>& nodeKeys);
    // The one on the device, or else the one shipped.
    static engine::Routine ReReadManifest();
    // Null when the asset's node needs no other.
    static const std::vector<std::string>* GetDependNodeKeyFromManifest(const std::string& assetPath);
};

}  // namespace Tavrin
