#pragma once

#include <map>
#include <string>

#include "base/FirstUse.h"
#include "engine/scene/Ref.h"

namespace Tavrin {

class GuidePoint;

// Drives the tutorial.
// TODO: everything but the list of anchors.
class GuideMgr {
public:
    static GuideMgr& inst() { return base::FirstUse<GuideMgr>(base::Scope::Account); }

    // The anchors on the screen that some step uses, by key.
    std::map<std::string, engine::Ref<GuidePoint>> ActiveGuidePointList;
};

}  // namespace Tavrin
