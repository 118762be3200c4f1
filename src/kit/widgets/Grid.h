#pragma once

#include "engine/scene/Behaviour.h"
#include "kit/widgets/Pivot.h"

namespace kit {

BASE_ENUM(Direction, horizontal, vertical);

// Puts its active children on evenly spaced points, left to right and top to bottom. It does so when it wakes
// and when asked, at once, and never in between: whoever places the cells afterwards has the last word.
class Grid : public engine::Behaviour {
public:
    void Reposition();

    float CellWidth() const { return cellSize.x; }
    float CellHeight() const { return cellSize.y; }

    void Describe(engine::Fields& fields) override;

    engine::Vec2 cellSize{100, 100};
    Direction direction = Direction::horizontal;  // The way a line runs.
    int maxPerLine = 0;                           // 0 for a single line.
    Pivot pivot = Pivot::topLeft;                 // Which of the points lies at the grid's origin.

protected:
    void OnWake() override { Reposition(); }
};

// Keeps its active children side by side, or one under another, each taking the room of its widgets. It
// follows every change of a text or a size by itself. Across its direction the children stay where they are.
class Stack : public engine::Behaviour {
public:
    void Reposition();

    void Describe(engine::Fields& fields) override;

    Direction direction = Direction::horizontal;
    float spacing = 8;
    Pivot pivot = Pivot::center;  // Whether the row starts at, is centred on or ends at the stack's origin.

protected:
    void OnEnable() override { Reposition(); }
    void OnLateUpdate() override { Reposition(); }
};

}  // namespace kit
