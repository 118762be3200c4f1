#pragma once

#include "engine/render/Mesh.h"
#include "kit/widgets/Image.h"

namespace Tavrin {

// A widget that draws any mesh with its texture and colour.
class UIMesh : public kit::Image {
public:
    // Gives it the size of its texture, rounded up to even numbers.
    void MakePixelPerfect();
    void Draw(engine::Canvas& canvas) const override;
    void Describe(engine::Fields& fields) override;

    engine::Mesh mesh;
};

}  // namespace Tavrin
