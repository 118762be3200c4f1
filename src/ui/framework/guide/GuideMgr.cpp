/*
 * Keeps the list of open tutorial steps and hands one at a time to GuideCover. Classify rebuilds
 * the list from the save; from then on GuideStart adds steps and OnGuideComplete removes them.
 * Three things prompt a look for a step to show: the end of a step, an anchor that appears, and a
 * game event. All three lead to CheckShowGuide by id, which tests status, screen and trigger.
 * Event handlers store their condition before they look, since CheckGuideIsActived reads the
 * stored values.
 */
#include "ui/framework/guide/GuideMgr.h"

#include <algorithm>

#include "data/records/item/ItemEnums.h"
#include "data/records/meta/GuideInfo.h"
#include "player/account/TavrinClientManager.h"
#include "player/records/GuideInstInfo.h"
#include "ui/framework/guide/GuideCover.h"
#include "ui/framework/guide/GuidePoint.h"

namespace Tavrin {
namespace {

// What the first steps follow.
constexpr int kNoStep = 0;

// These texts are compared with a step's TriggerType and also serve as keys of
// dicTriggerType2listGuideID_, so they must match the step data letter for letter.
constexpr char kCardCanLevelUp[] = "CardCanLevelUp";
constexpr char kCardCanRankUp[] = "CardCanRankUp";
constexpr char kEquipCanRankUp[] = "EquipCanRankUp";
constexpr char kCombatStart[] = "CombatStart";

std::shared_ptr<GuideInfo> Step(int guideID) {
    return GuideInfo::datasByGuideID()[guideID];
}

// A name that no event has reported yet counts as false.
bool Holds(const std::map<std::string, bool>& conditions, const std::string& name) {
    const auto found = conditions.find(name);
    return found != conditions.end() && found->second;
}

// An id that is not listed is no error: a skip completes followers that were never opened.
void RemoveFirst(std::vector<int>& ids, int id) {
    if (const auto found = std::ranges::find(ids, id); found != ids.end()) ids.erase(found);
}

}  // namespace

void GuideMgr::Init() {
    Classify();
    RegisterEvent();
}

// Replays the completed steps to find the open ones. With steps 1, 2 and 3 in a row and 1 and 2
// completed, the call for kNoStep and the replay of 1 open nothing, because GuideStart passes over
// completed steps; the replay of 2 opens 3.
void GuideMgr::Classify() {
    listUnCompletedGuideIDs_.clear();
    dicTriggerType2listGuideID_.clear();
    // Gathered before the replay, which itself writes statuses to the records.
    const auto completed = GuideInstInfo::datas().Where(
        [](const GuideInstInfo& record) { return record.GuideStatus() == EGuideStatus::Completed; });
    OnGuideComplete(kNoStep, false);
    for (const auto& record : completed) OnGuideComplete(record->id(), false);
}

void GuideMgr::RegisterEvent() {
    GameEventMgr& events = GameEventMgr::inst();
    events.RegisterGameEvent(EGameEvent::PanelShow, {this, &GuideMgr::OnPanelShow});
    events.RegisterGameEvent(EGameEvent::CardCanLevelUp, {this, &GuideMgr::OnCardCanLevelUp});
    events.RegisterGameEvent(EGameEvent::CardCanRankUp, {this, &GuideMgr::OnCardCanRankUp});
    events.RegisterGameEvent(EGameEvent::EquipCanRankUp, {this, &GuideMgr::OnEquipCanRankUp});
    events.RegisterGameEvent(EGameEvent::CombatStart, {this, &GuideMgr::OnCombatStart});
}

// Opening and completing

void GuideMgr::OnGuideComplete(int guideID, bool bSkip) {
    // The overlay comes down first, since CheckShowGuide shows nothing while it is up.
    GuideCover::hide();
    if (guideID != kNoStep) {
        GuideInstInfo::SetGuideStatus(guideID, EGuideStatus::Completed);
        RemoveUnCompletedGuideInfo(guideID);
    }
    const GuideInfo::ByGuideId* followers = GuideInfo::dicGuideInfoGenerateOnGuideEnd().Find(guideID);
    if (!followers) return;
    for (const auto& [id, follower] : *followers) {
        // A skip runs down the chain until a step that may not be skipped. If 5 is skipped, 6 may
        // be skipped and 7 may not, then 5 and 6 are completed and 7 is opened. Without bSkip the
        // direct followers are opened and nothing more is completed.
        if (bSkip && follower->Skip()) {
            OnGuideComplete(id, true);
        } else {
            GuideStart(id);
        }
    }
}

// The followers must be open before the search, or the next step would not be found. Only the step
// that ended is reported, not those that a skip completed along with it.
void GuideMgr::OnGuideEnd(int guideID, bool bSkip) {
    OnGuideComplete(guideID, bSkip);
    CheckShowGuide();
    TavrinClientManager::instance()->SendGuideId(std::to_string(guideID));
}

void GuideMgr::GuideStart(int guideID) {
    const auto step = Step(guideID);
    if (!step || GuideInstInfo::GetGuideStatus(guideID) == EGuideStatus::Completed) return;
    // CheckShowGuide by id accepts no other status than this one.
    GuideInstInfo::SetGuideStatus(guideID, EGuideStatus::UnCompleted);
    AddNewUnCompletedGuideInfo(*step);
}

// A step without a trigger type goes into the general list alone, so an event for a trigger does
// not reach it directly.
void GuideMgr::AddNewUnCompletedGuideInfo(const GuideInfo& step) {
    listUnCompletedGuideIDs_.push_back(step.GuideID());
    if (!step.TriggerType().empty())
        dicTriggerType2listGuideID_[step.TriggerType()].push_back(step.GuideID());
}

void GuideMgr::RemoveUnCompletedGuideInfo(int guideID) {
    RemoveFirst(listUnCompletedGuideIDs_, guideID);
    // Only the id is known here, so the list of each trigger type is searched. A type keeps its
    // key when its list runs empty.
    for (auto& [type, ids] : dicTriggerType2listGuideID_) RemoveFirst(ids, guideID);
}

// Showing

bool GuideMgr::CheckGuideIsActived(const GuideInfo& step) const {
    // With no screen name stored, no step passes, not even one whose own PanelName is empty.
    if (!curPanelName_ || step.PanelName() != *curPanelName_) return false;
    const std::string type = step.TriggerType();
    if (type == kCardCanLevelUp) return bCardCanLevelUp_;
    if (type == kCardCanRankUp) return Holds(dicCardCanRankUp_, step.TriggerParam());
    if (type == kEquipCanRankUp) return Holds(dicEquipCanRankUp_, step.TriggerParam());
    if (type == kCombatStart) return bCombatStart_;
    // A step without a trigger needs only its screen; one with a type not named above does not
    // show.
    return type.empty();
}

void GuideMgr::CheckShowGuide() {
    // Goes over a copy, so the loop stays valid if the list changes while a step is being shown.
    for (const int id : std::vector(listUnCompletedGuideIDs_)) {
        if (CheckShowGuide(id)) return;
    }
}

bool GuideMgr::CheckShowGuide(int guideID) {
    // A taken overlay answers true, which ends the callers' loops early.
    if (GuideCover::isShowing()) return true;
    const auto step = Step(guideID);
    if (!step || std::ranges::count(listUnCompletedGuideIDs_, guideID) == 0) return false;
    if (GuideInstInfo::GetGuideStatus(guideID) != EGuideStatus::UnCompleted) return false;
    if (!CheckGuideIsActived(*step)) return false;
    // A step without an anchor shows, yet answers false: the next check finds the overlay taken.
    if (step->GuidePointName().empty()) GuideCover::show(nullptr, step);
    return ShowAtAnchor(step);
}

// Unlike the overload by id, this one answers false while the overlay is up, so true means that
// this call has shown the step.
bool GuideMgr::CheckShowGuide(const std::shared_ptr<GuideInfo>& step) {
    if (!step || GuideCover::isShowing()) return false;
    const auto record = GuideInstInfo::byGuideID(step->GuideID());
    return record && record->bActived() && ShowAtAnchor(step);
}

bool GuideMgr::ShowAtAnchor(const std::shared_ptr<GuideInfo>& step) {
    const auto anchor = ActiveGuidePointList.find(step->GuidePointName());
    if (anchor == ActiveGuidePointList.end() || !anchor->second) return false;
    GuideCover::show(&anchor->second->Node(), step);
    return true;
}

void GuideMgr::TriggerGuidePoint(const std::string& key, GuidePoint* anchor, bool show) {
    const GuideInfo::List* steps = GuideInfo::GetListGuideInfoByGuidePointName(key);
    // Anchors that no step uses are not recorded at all.
    if (!steps) return;
    if (!show) {
        ActiveGuidePointList.erase(key);
        return;
    }
    // Recorded before the loop, because ShowAtAnchor looks the anchor up in this map. A later
    // anchor with the same key takes the place of the earlier one.
    ActiveGuidePointList[key] = anchor;
    for (const auto& step : *steps) {
        if (CheckShowGuide(step->GuideID())) return;
    }
}

// The game's events

bool GuideMgr::CheckStepsOf(const std::string& triggerType) {
    const auto open = dicTriggerType2listGuideID_.find(triggerType);
    return open != dicTriggerType2listGuideID_.end() &&
           std::ranges::any_of(std::vector(open->second), [this](int id) { return CheckShowGuide(id); });
}

void GuideMgr::OnPanelShow(const GameEventArgs& args) {
    curPanelName_ = !args.empty() && args[0].IsText() ? std::optional(args[0].AsText()) : std::nullopt;
    // Must come between the new name and the search: it compares with the new name, and a step
    // left on the overlay would stop the search at once.
    GiveWayToScreenAbove();
    CheckShowGuide();
}

// A step shows only while its screen is on top. A screen opened over it, such as a notice, would lie under
// the overlay, which takes every tap: the step makes way unanswered and shows again once its screen is back.
void GuideMgr::GiveWayToScreenAbove() {
    const std::shared_ptr<GuideInfo> shown = GuideCover::shownStep();
    // An absent screen name differs from every text, so the step makes way then too.
    if (shown && shown->PanelName() != curPanelName_) GuideCover::withdraw();
}

void GuideMgr::OnCardCanLevelUp(const GameEventArgs& args) {
    bCardCanLevelUp_ = args.at(0).AsBool();
    CheckStepsOf(kCardCanLevelUp);
}

void GuideMgr::OnCardCanRankUp(const GameEventArgs& args) {
    dicCardCanRankUp_[args.at(0).AsText()] = args.at(1).AsBool();
    CheckStepsOf(kCardCanRankUp);
}

void GuideMgr::OnEquipCanRankUp(const GameEventArgs& args) {
    // The step's TriggerParam has to be spelled in this same form, card first and the position's
    // enum name after the underscore.
    const std::string key = args.at(0).AsText() + "_" + base::EnumName(args.at(1).As<eEquipPos>());
    dicEquipCanRankUp_[key] = args.at(2).AsBool();
    CheckStepsOf(kEquipCanRankUp);
}

// The condition lasts only if a step has taken it up.
void GuideMgr::OnCombatStart(const GameEventArgs&) {
    // The key exists once a step of this type has been opened. Its list may be empty by now;
    // CheckStepsOf then answers false and the flag falls again.
    if (!dicTriggerType2listGuideID_.contains(kCombatStart)) return;
    bCombatStart_ = true;
    if (!CheckStepsOf(kCombatStart)) bCombatStart_ = false;
}

}  // namespace Tavrin
