/*
 * Links elements of the screens to the tutorial by keys made of screen and point name. A
 * GuidePoint reports to GuideMgr whenever it is enabled or disabled, while a GuidePointDragTo
 * enters itself in a shared map where it is looked up by key. For cells made at run time,
 * GuidePointGrid puts a GuidePointGhost on each cell, and the ghost puts a GuidePoint on the
 * button inside. Each of these two waits kSetUpDelay before it acts.
 */
#include "ui/framework/guide/GuidePoint.h"

#include "base/Text.h"
#include "core/DebugManager.h"
#include "engine/resources/Fields.h"
#include "kit/widgets/Button.h"
#include "ui/framework/BasePanel.h"
#include "ui/framework/guide/GuideMgr.h"
#include "ui/framework/lists/GridItem.h"

namespace Tavrin {
namespace {

// Lets the screen fill its lists first.
constexpr float kSetUpDelay = 0.01f;

std::string ScreenOf(const engine::Component& anchor) {
    const auto panel = anchor.Node().GetComponentInParent<BasePanel>();
    return panel ? panel->ClassName() : "";
}

// Both parts are needed: "ShopPanel" and "Buy" give "ShopPanel_Buy", while a missing part gives an
// empty key, which callers treat as no anchor.
std::string KeyOf(const std::string& panelName, const std::string& pointName) {
    return panelName.empty() || pointName.empty() ? "" : panelName + "_" + pointName;
}

auto& DropTargets() {
    return base::FirstUse<std::map<std::string, engine::Ref<GuidePointDragTo>>>();
}

}  // namespace

ENGINE_COMPONENT(GuidePoint);

void GuidePoint::Describe(engine::Fields& fields) {
    fields("PointName", PointName);
    fields("bDynamicName", bDynamicName);
}

void GuidePoint::OnWake() {
    panelName_ = ScreenOf(*this);
    // Stray spaces in the scene data would otherwise become part of the key.
    PointName = std::string(base::Trim(PointName));
    if (!bDynamicName && !Key().empty()) LogPlace();
}

void GuidePoint::SetPointName(const std::string& name) {
    // Still empty if this runs before OnWake, or if there was no screen above the object at that
    // time.
    if (panelName_.empty()) panelName_ = ScreenOf(*this);
    if (!bDynamicName || panelName_.empty() || name.empty() || !Node().ActiveInHierarchy()) return;
    // The old key must be withdrawn before the name changes, because Key() is built from
    // PointName; afterwards the old entry could no longer be reached.
    Announce(false);
    PointName = name;
    Announce(true);
    LogPlace();
}

std::string GuidePoint::Key() const {
    return KeyOf(panelName_, PointName);
}

// An anchor must not bring the driver into being, for the save may not be loaded yet.
void GuidePoint::Announce(bool show) {
    GuideMgr* driver = base::ExistingInstance<GuideMgr>();
    if (driver && !Key().empty()) driver->TriggerGuidePoint(Key(), this, show);
}

void GuidePoint::LogPlace() const {
    DebugManager::Log("Guide:" + Key() + ", at:" + Node().Name());
}

ENGINE_COMPONENT(GuidePointDragTo);

engine::Ref<GuidePointDragTo> GuidePointDragTo::GetGuidePointDragToByName(const std::string& key) {
    const auto found = DropTargets().find(key);
    return found == DropTargets().end() ? nullptr : found->second;
}

void GuidePointDragTo::Describe(engine::Fields& fields) {
    fields("PointName", pointName_);
    fields("GuidePointName", guidePointName_);
}

void GuidePointDragTo::OnWake() {
    // A full key given in the data wins over one built from the screen and the point name.
    if (guidePointName_.empty())
        guidePointName_ = KeyOf(ScreenOf(*this), std::string(base::Trim(pointName_)));
    // The key may have been built only just now, so the target is entered here as well. Entering
    // it twice just writes the same entry again.
    OnEnable();
}

void GuidePointDragTo::OnEnable() {
    if (!guidePointName_.empty()) DropTargets()[guidePointName_] = this;
}

ENGINE_COMPONENT(GuidePointGhost);

void GuidePointGhost::Describe(engine::Fields& fields) {
    fields("PointName", PointName);
}

void GuidePointGhost::OnWake() {
    Invoke(&GuidePointGhost::Check, kSetUpDelay);
}

void GuidePointGhost::Check() {
    // Asked for up front so that the ghost goes on every path below. The code after it still uses
    // this object, so the removal must not be immediate.
    engine::Destroy(this);
    // An object that is itself a button gets no anchor from a ghost.
    if (GetComponent<kit::Button>()) return;
    const auto button = Node().GetComponentInChildren<kit::Button>();
    if (!button) return DebugManager::LogWarning("No button found : " + Node().Name());
    button->Node().AddComponent<GuidePoint>()->PointName = PointName;
}

ENGINE_COMPONENT(GuidePointGrid);

void GuidePointGrid::Describe(engine::Fields& fields) {
    fields("PrefixPointName", prefixPointName_);
    fields("maxCount", maxCount_);
}

void GuidePointGrid::OnWake() {
    Invoke(&GuidePointGrid::PlaceGhosts, kSetUpDelay);
}

// With the prefix "Card" and a count of 2, the cells Item0000 and Item0001 get ghosts named
// "CardItem0000" and "CardItem0001". A cell that is not there is passed over.
void GuidePointGrid::PlaceGhosts() {
    for (int i = 0; i < maxCount_; ++i) {
        if (const auto cell = Node().Find(GridItem::CellName(i)))
            cell->AddComponent<GuidePointGhost>()->PointName = prefixPointName_ + cell->Name();
    }
    engine::Destroy(this);
}

}  // namespace Tavrin
