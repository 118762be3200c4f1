/*
 * Lists the objects that show on the screen and finds where a press would reach them. LookAt makes
 * the list: first the world's objects, then those of each UiRoot in draw order. Look, LookFor and
 * TextsOf are the same walk with different filters. PressPoint then tries points of a sighting's
 * area against a HitMap until one reaches the object or something that acts for it.
 */
#include "drive/Sight.h"

#include <algorithm>
#include <functional>

#include "base/Numbers.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "kit/widgets/Bounds.h"
#include "kit/widgets/DrawOrder.h"
#include "kit/widgets/Label.h"
#include "kit/widgets/ScrollView.h"
#include "kit/widgets/UiRoot.h"
#include "kit/widgets/text/Markup.h"

namespace drive {
namespace {

using engine::Rect;
using engine::SceneObject;
using engine::Vec2;
using Filter = std::function<bool(const SceneObject&)>;

// A partly covered target is probed on a grid of this many points each way.
constexpr int kProbesPerSide = 9;

void LookAtWorld(SceneObject& node, const Filter& wanted, std::vector<Sighting>& seen) {
    // An inactive object hides all below it. The walk also stops at a UiRoot, because LookAt goes
    // through those separately and would otherwise list their objects twice.
    if (!node.ActiveSelf() || node.GetComponent<kit::UiRoot>()) return;
    if (const engine::Camera* camera = wanted(node) ? engine::Camera::ForLayer(node.Layer()) : nullptr) {
        // A world object counts as a point at its position, with no text and without taking the
        // pointer. It is left out once that position is off the screen, even if part of it could
        // still be seen. Its children are visited either way.
        const Vec2 point = camera->WorldToScreenPoint(node.Position());
        const Rect screen = Rect::FromCorners({0, 0}, engine::Screen::Size());
        if (screen.Contains(point)) seen.push_back({&node, {point.x, point.y, 0, 0}});
    }
    for (SceneObject* child : node.ChildList()) LookAtWorld(*child, wanted, seen);
}

std::optional<Rect> ShownArea(const kit::UiRoot& root, const kit::Placement& placement) {
    const SceneObject& node = *placement.node;
    const Rect clip = root.ScreenClip(placement);
    const Rect rect = kit::HitRect(node);
    // Without a rectangle to hit, the object is a point, which shows if the clip holds it.
    if (rect.Empty()) {
        const Vec2 point = root.WorldToScreen(node.Position());
        return clip.Contains(point) ? std::optional(Rect{point.x, point.y, 0, 0}) : std::nullopt;
    }
    // Only the part within the clip is kept, so the area's middle is one that shows: a span from
    // 100 to 300, clipped at 200, has its middle at 150.
    const Rect area = root.WorldRectToScreen(kit::TransformRect(node.WorldMatrix(), rect)).Intersection(clip);
    return area.Empty() ? std::nullopt : std::optional(area);
}

std::optional<std::string> ShownText(const SceneObject& node) {
    const kit::Label* label = node.GetComponent<kit::Label>();
    if (!label || !label->Enabled()) return std::nullopt;
    // Markup is removed, so the text is what a player reads. A label with no words gives an empty
    // string, unlike a missing or disabled label, which gives nothing.
    return label->markup ? kit::StripMarkup(label->Text()) : label->Text();
}

std::vector<Sighting> LookAt(const Filter& wanted) {
    std::vector<Sighting> seen;
    for (SceneObject* root : engine::Scene::Get().Roots()) LookAtWorld(*root, wanted, seen);
    for (const kit::UiRoot* root : kit::UiRoot::All()) {
        for (const kit::Placement& placement : kit::DrawOrder(root->Node())) {
            SceneObject& node = *placement.node;
            if (placement.overContent || !wanted(node)) continue;
            if (const std::optional<Rect> area = ShownArea(*root, placement)) {
                seen.push_back({&node, *area, ShownText(node), kit::TakesPointer(node)});
            }
        }
    }
    return seen;
}

// The middle first.
std::vector<Vec2> ProbesOf(const Rect& area) {
    std::vector<Vec2> probes = {area.Center()};
    for (int row = 0; row < kProbesPerSide; ++row) {
        for (int column = 0; column < kProbesPerSide; ++column) {
            // The half puts each probe in the middle of its cell, off the edges: along a side of
            // 90 they lie at 5, 15 and so on to 85.
            probes.push_back(area.Min() + area.Size() * (Vec2(column, row) + 0.5f) / float{kProbesPerSide});
        }
    }
    return probes;
}

// A press on a button's caption, or on a cell of a list, counts; one on a window's decoration does not.
bool ActsFor(const SceneObject& receiver, const Sighting& target) {
    if (receiver.IsWithin(target.node)) return true;
    // An ancestor may answer only for a target that does not take the pointer itself, and only if
    // it has handlers or scrolls. A target that does take it must be reached directly or through
    // something inside it.
    return !target.takesPointer && target.node->IsWithin(&receiver) &&
           (!kit::HandlersOf(receiver).empty() || receiver.GetComponent<kit::ScrollView>());
}

}  // namespace

std::vector<Sighting> Look() {
    return LookAt([](const SceneObject&) { return true; });
}

std::vector<Sighting> LookFor(std::string_view target) {
    const size_t mark = target.rfind('#');
    // The part after the last # counts only if it is a number. "Cell#2" looks for paths ending in
    // "Cell", while "Cell#a" is taken whole as a path ending.
    const std::optional<int> number =
        mark == std::string_view::npos ? std::nullopt : base::ParseInt(target.substr(mark + 1));
    const std::string_view pathEnd = number ? target.substr(0, mark) : target;

    std::vector<Sighting> matches =
        LookAt([&](const SceneObject& node) { return node.PathEndsWith(pathEnd); });
    if (!number) return matches;
    // Numbers start at 1 and follow the order of LookAt. With three matches, both #0 and #4 give
    // an empty list, not an error.
    if (*number < 1 || *number > std::ssize(matches)) return {};
    return {matches[*number - 1]};
}

std::vector<std::string> TextsOf(const SceneObject& node) {
    std::vector<std::string> texts;
    for (const Sighting& seen : LookAt([&](const SceneObject& other) { return other.IsWithin(&node); })) {
        if (seen.text) texts.push_back(*seen.text);
    }
    return texts;
}

std::optional<Vec2> PressPoint(const Sighting& sighting, const kit::HitMap& hits) {
    // An object of the world is pressed through whatever the interface has laid over it for that.
    if (!sighting.node->GetComponentInParent<kit::UiRoot>()) return sighting.area.Center();

    // The first point that works through another object is only a fallback: the remaining probes
    // may still reach the object itself, and such a point wins.
    std::optional<Vec2> indirect;
    for (const Vec2 probe : ProbesOf(sighting.area)) {
        const SceneObject* receiver = hits.At(probe);
        if (receiver == sighting.node) return probe;
        if (!indirect && receiver && ActsFor(*receiver, sighting)) indirect = probe;
    }
    return indirect;
}

SceneObject* ReceiverAt(Vec2 point) {
    return kit::HitMap().At(point);
}

Vec2 FlipY(Vec2 point) {
    // On a screen 720 high, 100 becomes 620 and 620 becomes 100 again.
    return {point.x, engine::Screen::Size().y - point.y};
}

}  // namespace drive
