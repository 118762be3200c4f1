#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace Tavrin {

// An element of a screen that the tutorial can point at, under the key "<screen class>_<point name>".
class GuidePoint : public engine::Behaviour {
public:
    // Only for an anchor with a dynamic name, on an active object of a screen.
    void SetPointName(const std::string& name);

    void Describe(engine::Fields& fields) override;

    std::string PointName;
    bool bDynamicName = false;

protected:
    void OnWake() override;
    void OnEnable() override { Announce(true); }
    void OnDisable() override { Announce(false); }

private:
    // Empty outside a screen, and without a name.
    std::string Key() const;
    void Announce(bool show);
    void LogPlace() const;

    std::string panelName_;
};

// Where the drag hint ends that starts at the anchor of the same key.
class GuidePointDragTo : public engine::Component {
public:
    static engine::Ref<GuidePointDragTo> GetGuidePointDragToByName(const std::string& key);

    void Describe(engine::Fields& fields) override;

protected:
    void OnWake() override;
    void OnEnable() override;

private:
    std::string pointName_;
    std::string guidePointName_;
};

// Puts an anchor on the first button below its object, once that has been filled, and goes. The anchor counts
// from the next time that the button appears.
class GuidePointGhost : public engine::Behaviour {
public:
    void Describe(engine::Fields& fields) override;

    std::string PointName;

protected:
    void OnWake() override;

private:
    void Check();
};

// Puts a ghost on each of the first cells of a grid, named by a prefix and the cell's name, and goes.
class GuidePointGrid : public engine::Behaviour {
public:
    void Describe(engine::Fields& fields) override;

protected:
    void OnWake() override;

private:
    void PlaceGhosts();

    std::string prefixPointName_;
    int maxCount_ = 1;
};

}  // namespace Tavrin
