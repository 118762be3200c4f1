/*
 * Leads scene tests from a unit down to what is drawn: its behaviour, the active avatar object,
 * the skeleton below that, and the material of the renderer beside the skeleton. Objects that need
 * no unit are built from JSON templates.
 */
#pragma once

#include "battle/scene/view/AvatarBehaviour.h"
#include "battle/units/components/MovementAgent.h"
#include "battle/units/skills/SkillFixture.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "kit/animation/SkeletonAnimation.h"

namespace Tavrin::test {

// A battlefield with short ways to the things that a unit shows.
class ViewFixture : public SkillFixture {
protected:
    using Object = engine::Ref<engine::SceneObject>;

    static void AddTemplate(const std::string& path, std::string_view json) {
        engine::Resources::AddTemplate(path, base::Json::Parse(json));
    }

    // Calls share the path "Made", so the template is registered and instantiated in one go.
    static Object Make(std::string_view json) {
        AddTemplate("Made", json);
        return engine::Instantiate(engine::Resources::LoadTemplate("Made"));
    }

    static AvatarBehaviour& View(const AvatarPtr& unit) { return *unit->Behaviour(); }
    static Object Model(const AvatarPtr& unit) { return View(unit).GetActiveAvatarObject(); }
    // The unit must have a behaviour and an active model with a skeleton in it.
    static kit::SkeletonAnimation& Skeleton(const AvatarPtr& unit) {
        return *Model(unit)->GetComponentInChildren<kit::SkeletonAnimation>();
    }
    static engine::Material& Look(const AvatarPtr& unit) {
        return Skeleton(unit).GetComponent<engine::MeshRenderer>()->OwnMaterial();
    }

    // Rounding is allowed for: the distance must stay below 0.01.
    static void ExpectAt(engine::Vec3 actual, engine::Vec3 expected) {
        EXPECT_LT(engine::Distance(actual, expected), 0.01f)
            << actual.x << ", " << actual.y << ", " << actual.z;
    }
};

}  // namespace Tavrin::test
