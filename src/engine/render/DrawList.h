#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/Math.h"

namespace engine {

class Texture;

constexpr std::uint8_t ChannelByte(float channel) {
    return channel > 0 ? static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f) : 0;
}

// A corner of a triangle that is ready for the screen.
struct ScreenVertex {
    Vec2 position;                      // Logical pixels from the bottom left.
    Vec2 uv;                            // Within 0..1.
    std::array<std::uint8_t, 4> color;  // Premultiplied; with no alpha it adds light.
};

// One frame as triangles in drawing order. Making it needs no window.
struct DrawList {
    // Consecutive vertices, three to a triangle, that show one texture.
    struct Run {
        const Texture* texture = nullptr;
        bool gray = false;
        float drawnScale = 1;  // Logical screen pixels to each of the texture's own.
        size_t vertexCount = 0;
    };

    void Append(const DrawList& other) {
        runs.insert(runs.end(), other.runs.begin(), other.runs.end());
        vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    }

    void Clear(Color color = kBlack) {
        background = color;
        runs.clear();
        vertices.clear();
    }

    Color background = kBlack;
    std::vector<Run> runs;
    std::vector<ScreenVertex> vertices;
};

}  // namespace engine
