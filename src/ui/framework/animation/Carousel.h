#pragma once

#include <optional>

#include "engine/scene/Behaviour.h"

namespace kit {
class Grid;
class ScrollView;
}  // namespace kit

namespace Tavrin {

// On a grid in a sideways scroll view: the child nearest the middle is drawn larger and on top.
class Carousel : public engine::Behaviour {
public:
    void Describe(engine::Fields& fields) override;

protected:
    float ViewPosition() const;
    float CellWidth() const;
    // From the middle of the view.
    float DistanceOf(const engine::SceneObject& child) const;
    // 1 is the scale of the middle, 0 the normal one.
    void Scale(engine::SceneObject& child, float closeness) const;
    static void SetDepthBase(engine::SceneObject& child, int depthBase);

    std::optional<float> preViewPos_;

private:
    engine::Vec3 normalScale_ = engine::kOne;
    engine::Vec3 centerScale_ = engine::kOne;
};

// The effect reaches one cell to each side.
class UIScaleOnChild : public Carousel {
public:
    void Describe(engine::Fields& fields) override;

protected:
    void OnUpdate() override;

private:
    void calcScale();

    bool resetDepth_ = false;
};

// The effect reaches `pram` cells, and a change of the middle child is announced.
class UIScaleOnChild2 : public Carousel {
public:
    engine::Ref<engine::SceneObject> TopObject() const { return top_; }
    void Describe(engine::Fields& fields) override;

    base::Delegate<void()> OnTopChange;

protected:
    void OnUpdate() override;

private:
    void refresDepth();
    void calcScale();

    float pram_ = 2;
    engine::Ref<engine::SceneObject> top_;
    // The middle child last announced, or the one before a search for a new one.
    engine::Ref<engine::SceneObject> announced_;
};

}  // namespace Tavrin
