#include "core/debug/GUIHelper.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Canvas.h"
#include "engine/render/Texture.h"

namespace Tavrin {
namespace {

using engine::Vec2;

// Turns the canvas so that the line runs along x from the origin, and gives the line's rectangle there.
engine::Rect TurnAlong(engine::Canvas& canvas, Vec2 start, Vec2 end, int thickness) {
    const Vec2 line = end - start;
    const float degrees = std::atan2(line.y, line.x) * engine::kRadToDeg;
    canvas.SetTransform(engine::ComposeMatrix({start, 0}, engine::Quat::Euler(0, 0, degrees), engine::kOne));
    thickness = std::max(1, thickness);
    return {0, static_cast<float>(-(thickness / 2)), engine::Length(line), static_cast<float>(thickness)};
}

}  // namespace

void GUIHelper::DrawLine(engine::Canvas& canvas, Vec2 start, Vec2 end, engine::Color color, int thickness) {
    const engine::Canvas::Saved saved(canvas);
    canvas.DrawRect(nullptr, TurnAlong(canvas, start, end, thickness), color);
}

void GUIHelper::DrawLine(engine::Canvas& canvas, Vec2 start, Vec2 end, const engine::Texture& texture,
                         int thickness) {
    const engine::Canvas::Saved saved(canvas);
    const engine::Rect rect = TurnAlong(canvas, start, end, thickness);
    const Vec2 repeats = rect.Size() / texture.Size();
    canvas.DrawRect(&texture, rect, engine::kWhite, {0, 0, repeats.x, repeats.y});
}

void GUIHelper::DrawLineStretched(engine::Canvas& canvas, Vec2 start, Vec2 end,
                                  const engine::Texture& texture, int thickness) {
    const engine::Canvas::Saved saved(canvas);
    canvas.DrawRect(&texture, TurnAlong(canvas, start, end, thickness));
}

}  // namespace Tavrin
