/*
 * Flattens a tree of interface objects into a list from back to front. Walk goes down the tree
 * depth first and hands each child a copy of its parent's Placement, so opacity, clip and button
 * effects build up along a branch without reaching its siblings. Panels marked as on top are set
 * aside with their inherited opacity and placed once the ordinary tree is done.
 */
#include "kit/widgets/DrawOrder.h"

#include <algorithm>

#include "kit/widgets/Bounds.h"
#include "kit/widgets/Button.h"
#include "kit/widgets/Panel.h"
#include "kit/widgets/Widget.h"

namespace kit {

using engine::SceneObject;

namespace {

constexpr float kInvisible = 0.001f;
constexpr float kHoverBrightness = 1.12f;
constexpr float kPressedBrightness = 0.85f;
constexpr float kPressedSink = 2;

// An object with the components that decide how its tree is placed.
struct Branch {
    Branch(SceneObject& object, int parentDepth) : node(&object), depth(parentDepth) {
        for (const auto& component : object.ComponentList()) {
            // Looked for ahead of the Enabled test, because a disabled button still has to turn
            // its tree grey.
            if (!button) button = dynamic_cast<const Button*>(component.get());
            if (!component->Enabled()) continue;
            if (!widget) widget = dynamic_cast<const Widget*>(component.get());
            if (!panel) panel = dynamic_cast<const Panel*>(component.get());
        }
        if (panel) {
            // A panel's depth wins over that of a widget on the same object. An object with
            // neither takes the depth passed in, and so sorts level with its parent.
            depth = panel->Depth();
        } else if (widget) {
            depth = widget->OwnDepth().value_or(parentDepth);
        }
    }

    SceneObject* node;
    int depth;
    const Panel* panel = nullptr;
    const Widget* widget = nullptr;
    const Button* button = nullptr;
};

void ApplyPanel(const Panel& panel, Placement& placement) {
    placement.opacity *= panel.Alpha();
    if (!panel.Clips()) return;
    const engine::Rect clip = TransformRect(panel.Node().WorldMatrix(), panel.ClipRect());
    // Clips only ever narrow: a panel inside another shows no more than the overlap of the two.
    placement.worldClip = placement.worldClip ? placement.worldClip->Intersection(clip) : clip;
}

void ApplyButton(const Button& button, Placement& placement) {
    switch (button.CurrentState()) {
        case Button::State::Normal: break;
        // Brightness is assigned, not multiplied, so a button inside another replaces the outer
        // one's effect, while in its normal state it keeps what it inherited.
        case Button::State::Hover: placement.brightness = kHoverBrightness; break;
        case Button::State::Disabled: placement.gray = true; break;
        case Button::State::Pressed:
            placement.brightness = kPressedBrightness;
            placement.sink = kPressedSink * std::abs(button.Node().WorldScale().y);
            break;
    }
}

class Walk {
public:
    std::vector<Placement> Run(SceneObject& root) {
        Place(Branch(root, 0), {});
        // Placing these may turn up more of them.
        while (!onTop_.empty()) {
            // The list is emptied before placing, since Place may append to it while the batch is
            // being read.
            auto batch = std::exchange(onTop_, {});
            std::ranges::stable_sort(batch, {}, [](const Postponed& entry) { return entry.branch.depth; });
            // Of all that the ancestors did, only opacity carries over; clip, brightness, grey and
            // sink start afresh.
            for (const Postponed& entry : batch) Place(entry.branch, {.opacity = entry.opacity});
        }
        return std::move(order_);
    }

private:
    struct Postponed {
        Branch branch;
        float opacity;
    };

    void Place(const Branch& branch, Placement placement) {
        placement.node = branch.node;
        if (branch.widget) placement.opacity *= branch.widget->Alpha();
        if (branch.panel) ApplyPanel(*branch.panel, placement);
        if (branch.button) ApplyButton(*branch.button, placement);
        // Leaves out the whole branch, including panels on top further down, which are then never
        // set aside.
        if (placement.opacity < kInvisible) return;

        const int depth = branch.panel ? 0 : branch.depth;
        const std::vector<Branch> children = SortedChildren(*branch.node, depth);
        auto child = children.begin();
        // Children with a smaller depth go behind their parent, the others in front. A widget at
        // depth 5 with children at 3, 5 and 7 gives 3, the widget, 5, 7. Below a panel the
        // comparison is with 0, so only negative depths go behind it.
        for (; child != children.end() && child->depth < depth; ++child) PlaceChild(*child, placement);
        order_.push_back(placement);
        for (; child != children.end(); ++child) PlaceChild(*child, placement);

        if (branch.panel && branch.panel->Clips()) {
            placement.overContent = true;
            order_.push_back(placement);
        }
    }

    void PlaceChild(const Branch& child, const Placement& parent) {
        if (child.panel && child.panel->OnTop()) {
            onTop_.push_back({child, parent.opacity});
        } else {
            Place(child, parent);
        }
    }

    static std::vector<Branch> SortedChildren(const SceneObject& node, int depth) {
        std::vector<Branch> children;
        for (SceneObject* child : node.ChildList()) {
            if (child->ActiveSelf()) children.emplace_back(*child, depth);
        }
        if (!std::ranges::is_sorted(children, {}, &Branch::depth)) {
            // The sort must be stable: siblings of equal depth keep their order in the tree.
            std::ranges::stable_sort(children, {}, &Branch::depth);
        }
        return children;
    }

    std::vector<Placement> order_;
    std::vector<Postponed> onTop_;
};

}  // namespace

std::vector<Placement> DrawOrder(SceneObject& root) {
    return Walk().Run(root);
}

}  // namespace kit
