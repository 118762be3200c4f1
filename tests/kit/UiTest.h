#pragma once

#include "base/Json.h"
#include "engine/EngineTest.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "kit/widgets/Bounds.h"
#include "kit/widgets/UiRoot.h"

namespace kit {

// A fresh engine with a UiRoot, and a pointer that goes through the real input and hit test. Points are in
// the root's units.
class UiTest : public engine::EngineTest {
protected:
    using Action = engine::PointerEvent::Action;

    void SetUp() override {
        EngineTest::SetUp();
        root = engine::SceneObject::Create("UI")->AddComponent<UiRoot>();
    }

    // Instantiates a template, given as JSON, under the root.
    engine::Ref<engine::SceneObject> Show(std::string_view json) {
        engine::Resources::AddTemplate("Screen", base::Json::Parse(json));
        const auto screen = engine::Instantiate(engine::Resources::LoadTemplate("Screen"), &root->Node());
        Step();
        return screen;
    }

    engine::Ref<engine::SceneObject> Node(std::string_view pathEnd) const {
        return root->Node().FindBelow(pathEnd);
    }

    template <class T>
    engine::Ref<T> Get(std::string_view pathEnd) const {
        return Node(pathEnd)->GetComponent<T>();
    }

    engine::Vec2 CenterOf(std::string_view pathEnd) const {
        return Node(pathEnd)->TransformPoint({HitRect(*Node(pathEnd)).Center(), 0});
    }

    // Posts an event and runs the frame that sees it.
    static void Send(engine::InputEvent event) {
        engine::Input::Post(std::move(event));
        Step();
    }

    void Point(Action action, engine::Vec2 point) const {
        Send(engine::PointerEvent{action, root->WorldToScreen({point, 0})});
    }

    void Click(engine::Vec2 point) const {
        Point(Action::Press, point);
        Point(Action::Release, point);
    }

    void Click(std::string_view pathEnd) const { Click(CenterOf(pathEnd)); }

    void Drag(engine::Vec2 from, engine::Vec2 to, int frames = 5) const {
        Point(Action::Press, from);
        for (int frame = 1; frame <= frames; ++frame) {
            Point(Action::Move, engine::Lerp(from, to, static_cast<float>(frame) / frames));
        }
        Point(Action::Release, to);
    }

    engine::Ref<UiRoot> root;
};

}  // namespace kit
