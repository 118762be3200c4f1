#pragma once

#include <memory>

#include "engine/render/Material.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class Canvas;
struct Look;

// Base of whatever draws. A camera draws the running renderers of its layers by sorting order, then by their
// materials' render queue, then from far to near.
class Renderer : public Behaviour {
public:
    // The material in use, never null. Each renderer, and each copy of one, starts with a material that is
    // its alone; others share it only through SetSharedMaterial.
    const std::shared_ptr<Material>& SharedMaterial() const { return material_; }
    // Null gives a plain material again.
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // Takes a private copy first if the material came from SetSharedMaterial. That copy is then also what
    // SharedMaterial gives.
    Material& OwnMaterial();

    // Whether it is running, with its origin in view of a camera.
    bool IsVisible() const;

    // True for one that calls DrawOn for the renderers below its object, at places of its choosing: cameras
    // then leave those out. This is how a model gets between two widgets.
    virtual bool DrawsDescendants() const { return false; }

    // Draws with its own transform and material, within the canvas's clip and opacity.
    void DrawOn(Canvas& canvas);

    void Describe(Fields& fields) override;

    int sortingOrder = 0;
    // Properties of this renderer alone, which win over its material's.
    PropertyBlock properties;

protected:
    // The canvas comes set to this object's space and to the material's look.
    virtual void Draw(Canvas& canvas) = 0;

private:
    const PropertyBlock& HolderOf(std::string_view property) const;
    Look CurrentLook() const;

    std::shared_ptr<Material> material_ = std::make_shared<Material>();
    bool ownsMaterial_ = true;
};

}  // namespace engine
