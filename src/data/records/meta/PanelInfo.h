#pragma once

#include <string>

#include "data/store/DataIndex.h"
#include "data/store/DataMgr.h"

namespace Tavrin {

// A row of "UIPanels": a screen's template, how it opens and its music.
class PanelInfo : public DataInfo {
public:
    static DataMgr<PanelInfo>& datas() { return DataMgr<PanelInfo>::Shared("UIPanels"); }
    static DataStrIndex<PanelInfo>& panels() { return DataStrIndex<PanelInfo>::Shared("UIPanels", "Name"); }

    int ID() const { return getIntVal("Index"); }
    const std::string& Name() const { return getStrVal("Name"); }
    const std::string& Path() const { return getStrVal("Path"); }
    bool isFullScreen() const { return getBoolVal("FullScreen"); }
    bool isBlurBg() const { return getBoolVal("BlurBg") && !isFullScreen(); }
    bool useScaleAnim() const { return getBoolVal("ScaleAnim") && !isFullScreen(); }
    // The battle's music follows the fight mode, and the home screen's the time of day.
    std::string Music() const;
};

}  // namespace Tavrin
