/*
 * Lays out the active children of an object in two ways. Grid ignores their sizes and spaces their
 * origins by a fixed cell, while Stack measures each child's tree and sets them edge to edge with
 * a gap. Both first work out the whole extent and then shift everything so that the pivot falls on
 * the object's origin.
 */
#include "kit/widgets/Grid.h"

#include "engine/resources/Fields.h"
#include "kit/widgets/Bounds.h"

namespace kit {

using engine::SceneObject;
using engine::Vec2;

ENGINE_COMPONENT(Grid);
ENGINE_COMPONENT(Stack);

namespace {

std::vector<SceneObject*> ActiveChildren(const SceneObject& node) {
    std::vector<SceneObject*> children = node.ChildList();
    std::erase_if(children, [](const SceneObject* child) { return !child->ActiveSelf(); });
    return children;
}

}  // namespace

void Grid::Describe(engine::Fields& fields) {
    fields("cellSize", cellSize);
    fields("direction", direction);
    fields("maxPerLine", maxPerLine);
    fields("pivot", pivot);
}

void Grid::Reposition() {
    const std::vector<SceneObject*> cells = ActiveChildren(Node());
    const int count = static_cast<int>(cells.size());
    if (count == 0) return;

    // Capped at the count so that the pivot is taken from the points in use. The early return
    // above keeps this from being 0, by which the code below divides.
    const int perLine = maxPerLine > 0 ? std::min(maxPerLine, count) : count;
    const auto pointAt = [&](int place, int line) {
        return (direction == Direction::horizontal ? Vec2(place, -line) : Vec2(line, -place)) * cellSize;
    };
    // Five cells of 100 by 100, three to a horizontal line, reach to (200, -100).
    const Vec2 farCorner = pointAt(perLine - 1, (count - 1) / perLine);
    const Vec2 origin = PointOf(engine::Rect::FromCorners({0, 0}, farCorner), pivot);
    for (int i = 0; i < count; ++i) {
        cells[i]->SetLocalPosition({pointAt(i % perLine, i / perLine) - origin, cells[i]->LocalPosition().z});
    }
}

void Stack::Describe(engine::Fields& fields) {
    fields("direction", direction);
    fields("spacing", spacing);
    fields("pivot", pivot);
}

void Stack::Reposition() {
    const bool across = direction == Direction::horizontal;
    const int axis = across ? 0 : 1;
    const float way = across ? 1 : -1;

    // Each child with the distance of its origin from the start of the row.
    std::vector<std::pair<SceneObject*, float>> places;
    float length = 0;
    for (SceneObject* child : ActiveChildren(Node())) {
        const std::optional<engine::Rect> own = BoundsOfTree(*child);
        // A child with nothing to measure gets neither room nor spacing and stays where it is.
        if (!own) continue;
        // Only the scale is applied, so the measure does not depend on where an earlier call put
        // the child.
        const engine::Rect rect = TransformRect(engine::ComposeMatrix({}, {}, child->LocalScale()), *own);
        if (!places.empty()) length += spacing;
        // Adds the way from the child's leading edge, left or top, to its origin, which need not
        // be in its middle.
        places.emplace_back(child, length + (across ? -rect.x : rect.Max().y));
        length += rect.Size()[axis];
    }

    // Rows run downwards while fractions count upwards, hence the 1 minus. Two centred children
    // 100 and 50 wide with spacing 8 have distances 50 and 133 and length 158; a centre pivot
    // takes off 79, which puts them at -29 and 54.
    const float beforeOrigin = length * (across ? PivotFraction(pivot).x : 1 - PivotFraction(pivot).y);
    for (const auto& [child, distance] : places) {
        engine::Vec3 position = child->LocalPosition();
        position[axis] = way * (distance - beforeOrigin);
        child->SetLocalPosition(position);
    }
}

}  // namespace kit
