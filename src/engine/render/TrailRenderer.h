#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

// A ribbon along the way its object has come, which narrows and fades with age.
class TrailRenderer : public Renderer {
public:
    void Clear() { points_.clear(); }

    void Describe(Fields& fields) override;

    bool emitting = true;
    float time = 0.3f;  // Seconds that a point lasts.
    float startWidth = 0.2f;
    float endWidth = 0;
    Color startColor = kWhite;
    Color endColor = kWhite.WithAlpha(0);

protected:
    void OnDisable() override { Clear(); }
    void OnLateUpdate() override;
    void Draw(Canvas& canvas) override;

private:
    struct Point {
        Vec3 position;
        float age = 0;
    };

    // Oldest first, in the world. A deque would take a block of 512 bytes and a map before the first point,
    // and its points would wander through that block as they come and go.
    std::vector<Point> points_;
};

}  // namespace engine
