#pragma once

#include <algorithm>
#include <glm/common.hpp>

#include "engine/Math.h"

namespace engine {

// Where the logical screen sits in a window: centred, and as large as fits. Window points count from the top
// left, screen points from the bottom left.
class Letterbox {
public:
    Letterbox(Vec2 windowSize, Vec2 screenSize)
        : scale_(std::min(windowSize.x / screenSize.x, windowSize.y / screenSize.y)),
          size_(screenSize * scale_),
          corner_(glm::floor(glm::max((windowSize - size_) * 0.5f, 0.0f))) {}

    float Scale() const { return scale_; }
    Rect Area() const { return {corner_.x, corner_.y, size_.x, size_.y}; }

    Vec2 ToWindow(Vec2 point) const {
        return {corner_.x + point.x * scale_, corner_.y + size_.y - point.y * scale_};
    }
    Vec2 ToScreen(Vec2 point) const {
        return Vec2(point.x - corner_.x, corner_.y + size_.y - point.y) / scale_;
    }

private:
    float scale_;
    Vec2 size_;
    Vec2 corner_;
};

}  // namespace engine
