#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/FirstUse.h"
#include "engine/scene/Ref.h"
#include "systems/progress/GameEventMgr.h"

namespace Tavrin {

class GuideInfo;
class GuidePoint;

// Drives the tutorial. The steps are the rows of "Guide"; each opens when the one before it is completed, and
// shows once its screen has the focus, its trigger holds and its anchor is there.
class GuideMgr : public base::Tracked {
public:
    // The first use reads the save, which must be loaded by then.
    static GuideMgr& inst() { return base::FirstUse<GuideMgr>(base::Scope::Account); }

    GuideMgr() { Init(); }
    // Reads the open steps from the save, and listens to the game's events.
    void Init();

    bool HasUnCompletedGuide() const { return !listUnCompletedGuideIDs_.empty(); }
    // An anchor has appeared or gone.
    void TriggerGuidePoint(const std::string& key, GuidePoint* anchor, bool show);

    // These show a step whose moment has come. True means that there is no need to look further.
    void CheckShowGuide();
    bool CheckShowGuide(int guideID);
    // Goes by the save record's own flag rather than by the screen and the trigger.
    bool CheckShowGuide(const std::shared_ptr<GuideInfo>& step);

    // Completes a step and opens its followers. A skip completes those that may be skipped as well.
    void OnGuideComplete(int guideID, bool bSkip);
    // The same, then looks for the next step and reports this one to the account server.
    void OnGuideEnd(int guideID, bool bSkip);

    // The anchors on the screen that some step uses, by key.
    std::map<std::string, engine::Ref<GuidePoint>> ActiveGuidePointList;

private:
    void Classify();
    void RegisterEvent();
    void GuideStart(int guideID);
    void AddNewUnCompletedGuideInfo(const GuideInfo& step);
    void RemoveUnCompletedGuideInfo(int guideID);
    bool CheckGuideIsActived(const GuideInfo& step) const;
    bool ShowAtAnchor(const std::shared_ptr<GuideInfo>& step);
    bool CheckStepsOf(const std::string& triggerType);
    void GiveWayToScreenAbove();

    void OnPanelShow(const GameEventArgs& args);
    void OnCardCanLevelUp(const GameEventArgs& args);
    void OnCardCanRankUp(const GameEventArgs& args);
    void OnEquipCanRankUp(const GameEventArgs& args);
    void OnCombatStart(const GameEventArgs& args);

    // Both in the order of opening.
    std::vector<int> listUnCompletedGuideIDs_;
    std::map<std::string, std::vector<int>> dicTriggerType2listGuideID_;

    // None after a screen whose name was no text, which matches no step.
    std::optional<std::string> curPanelName_ = "";
    bool bCardCanLevelUp_ = false;
    bool bCombatStart_ = false;
    std::map<std::string, bool> dicCardCanRankUp_;
    std::map<std::string, bool> dicEquipCanRankUp_;  // By "<card>_<position>".
};

}  // namespace Tavrin
