#include "drive/Sight.h"

#include <algorithm>

#include "base/Numbers.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"

namespace drive {
namespace {

using engine::Rect;
using engine::SceneObject;
using engine::Vec2;

Rect WholeScreen() {
    return Rect::FromCorners({0, 0}, engine::Screen::Size());
}

void LookAtWorld(SceneObject& node, std::vector<Sighting>& seen) {
    if (!node.ActiveSelf()) return;
    if (const engine::Camera* camera = engine::Camera::ForLayer(node.Layer())) {
        const Vec2 point = camera->WorldToScreenPoint(node.Position());
        if (WholeScreen().Contains(point)) seen.push_back({&node, {point.x, point.y, 0, 0}});
    }
    for (SceneObject* child : node.ChildList()) LookAtWorld(*child, seen);
}

}  // namespace

// TODO: widgets, with their rectangles and texts.
std::vector<Sighting> Look() {
    std::vector<Sighting> seen;
    for (SceneObject* root : engine::Scene::Get().Roots()) LookAtWorld(*root, seen);
    return seen;
}

std::vector<Sighting> LookFor(std::string_view target) {
    const size_t mark = target.rfind('#');
    const std::optional<int> number =
        mark == std::string_view::npos ? std::nullopt : base::ParseInt(target.substr(mark + 1));
    const std::string_view pathEnd = number ? target.substr(0, mark) : target;

    std::vector<Sighting> matches = Look();
    std::erase_if(matches, [&](const Sighting& seen) { return !seen.node->PathEndsWith(pathEnd); });
    if (!number) return matches;
    if (*number < 1 || *number > std::ssize(matches)) return {};
    return {matches[*number - 1]};
}

std::vector<std::string> TextsOf(const SceneObject& node) {
    std::vector<std::string> texts;
    for (const Sighting& seen : Look()) {
        if (seen.text && seen.node->IsWithin(&node)) texts.push_back(*seen.text);
    }
    return texts;
}

// TODO: the widgets' hit test.
std::optional<Vec2> PressPoint(const Sighting& sighting) {
    return sighting.area.Center();
}

// TODO: the widgets' hit test.
SceneObject* ReceiverAt(Vec2 point) {
    return nullptr;
}

Vec2 FlipY(Vec2 point) {
    return {point.x, engine::Screen::Size().y - point.y};
}

}  // namespace drive
