#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace kit {
class Grid;
class ScrollView;
}  // namespace kit

// Two aids for plain scroll views.
namespace Tavrin {

// Shows markers while more content lies before or after the view.
class UIScrollViewHeadOrTail : public engine::Behaviour {
public:
    bool isOnHead() const;
    bool isOnTail() const;
    void Describe(engine::Fields& fields) override;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    engine::Ref<engine::SceneObject> goRelatedHead_;
    engine::Ref<engine::SceneObject> goRelatedTail_;
    engine::Ref<kit::ScrollView> scrollView_;
    std::optional<engine::Vec2> prePos_;
};

// On a grid: hides the children that are far from the view. The two at the ends stay, to keep the extent.
class UIScrollViewFilter : public engine::Behaviour {
public:
    void OnGridUpdated();
    // Filters for the present scroll position.
    void Filter();
    void setUseUpdate(bool update) { autoUpdate_ = update; }
    void Describe(engine::Fields& fields) override;

protected:
    void OnWake() override;
    void OnUpdate() override;

private:
    void FilterWithin(float cells);
    float Along(engine::Vec2 vector) const;

    engine::Ref<kit::ScrollView> scrollView_;
    engine::Ref<kit::Grid> grid_;
    std::vector<engine::Ref<engine::SceneObject>> showCache_;  // Without the two at the ends.
    bool autoUpdate_ = true;
    float preViewPos_ = 0;
};

}  // namespace Tavrin
