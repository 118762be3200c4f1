#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace engine {
class Camera;
}

namespace kit {

struct Placement;

// The top of a tree of widgets. It scales itself so that its camera sees `ActiveHeight` units from bottom to
// top, with the origin in the middle, and draws the tree: widgets, and any models and particles among
// them.
class UiRoot : public engine::Renderer {
public:
    // The roots at work, in drawing order.
    static std::vector<engine::Ref<UiRoot>> All();
    // The root at or above an object. For an object under none, the first at work.
    static engine::Ref<UiRoot> Of(const engine::SceneObject& node);

    // The template's, or else the topmost camera that sees the root's layer.
    engine::Ref<engine::Camera> Camera() const;
    int ActiveHeight() const;
    // What the camera sees, in the root's units.
    engine::Vec2 ViewSize() const;

    // With no camera, a unit of the world is a pixel of the screen.
    engine::Vec3 ScreenToWorld(engine::Vec2 screenPoint) const;
    engine::Vec2 WorldToScreen(engine::Vec3 worldPoint) const;
    engine::Rect WorldRectToScreen(const engine::Rect& worldRect) const;
    // The part of the screen in which an object of this tree can show.
    engine::Rect ScreenClip(const Placement& placement) const;

    bool DrawsDescendants() const override { return true; }
    void Describe(engine::Fields& fields) override;

    int manualHeight = 720;
    // Limits for whoever chooses the height.
    int minimumHeight = 320;
    int maximumHeight = 1536;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override { FitToCamera(); }
    void Draw(engine::Canvas& canvas) override;

private:
    void FitToCamera();

    engine::Ref<engine::Camera> camera_;
};

}  // namespace kit
