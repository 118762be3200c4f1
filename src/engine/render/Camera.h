#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace engine {

class Renderer;
struct DrawList;

// An orthographic view along its object's forward axis that fills the screen. Distance only orders the
// drawing: nothing is too near or too far. Screen points are logical pixels from the bottom left.
class Camera final : public Component {
public:
    // The first running camera whose object is tagged "MainCamera".
    static Ref<Camera> Main();
    // The topmost running camera that draws the layer.
    static Ref<Camera> ForLayer(int layer);
    // The running cameras in drawing order.
    static std::vector<Camera*> All();

    // Draws what every camera sees. Once a camera has drawn a part that no later camera clears away, the
    // frame is handed to `drawn`, which may send that part on to be shown while the rest is drawn.
    static void DrawAll(DrawList& frame, const std::function<void(const DrawList&)>& drawn = {});

    // z is the distance in front of the camera, both ways.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    // Screen pixels to a unit of the world: with the camera's place, all that the two mappings read.
    float PixelsPerUnit() const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 ScreenToWorldPoint(Vec2 screen) const { return ScreenToWorldPoint(Vec3(screen, 0)); }
    // A viewport point is a screen point as a fraction of the screen.
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Mat4 WorldToScreenMatrix() const;

    bool Sees(int layer) const { return Layers::Holds(cullingMask, layer); }

    // A frozen camera keeps showing the first picture it draws after this call.
    void SetFrozen(bool frozen);

    void Describe(Fields& fields) override;

    float orthographicSize = 5;  // Half the height of the view, in world units.
    float fieldOfView = 60;      // Kept for those who animate it; a flat view ignores it.
    float depth = 0;             // A higher one draws later, on top.
    LayerMask cullingMask = kAllLayers;
    bool clears = false;  // Wipes what lower cameras drew with the background colour.
    Color backgroundColor = kBlack;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Draw(const std::vector<Ref<Renderer>>& renderers, DrawList& frame);
    void DrawLive(const std::vector<Ref<Renderer>>& renderers, DrawList& list) const;

    // How a template gives the mask: only these layers, or all but those.
    std::vector<std::string> layers_;
    std::vector<std::string> hiddenLayers_;
    bool frozen_ = false;
    std::shared_ptr<DrawList> frozenPicture_;
};

}  // namespace engine
