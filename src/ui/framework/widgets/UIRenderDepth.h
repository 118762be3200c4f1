#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "kit/widgets/Widget.h"

namespace Tavrin {

// Gives the renderer on its object a depth among the widgets around it, and rests it while it is faded out.
class UIRenderDepth : public kit::Widget {
protected:
    void OnUpdate() override;
};

// The same for the renderer of a skeleton, which gets a material of its own to be faded by.
class SkeletalUIRenderDepth : public UIRenderDepth {
protected:
    void OnEnable() override;
};

// Fixes the render queue of its object's renderer.
class UIRenderQueue : public engine::Behaviour {
public:
    void Describe(engine::Fields& fields) override;

protected:
    void OnStart() override;

private:
    int renderQueue_ = engine::Material::kDefaultQueue;
};

// Holds the shared materials at and below its object at an offset from the usual render queue.
class SetRenderQueue : public engine::Behaviour {
public:
    void Describe(engine::Fields& fields) override;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    // For a material without a shader.
    void WarnMissing() const;

    int offset_ = 0;
    std::vector<std::weak_ptr<engine::Material>> materials_;
};

}  // namespace Tavrin
