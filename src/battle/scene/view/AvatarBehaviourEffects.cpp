// How a unit's view loads effects and puts them on the unit.

#include "battle/scene/effects/Effect2dBehaviour.h"
#include "battle/scene/effects/EffectBehaviour.h"
#include "battle/scene/level/SystemLevel.h"
#include "battle/scene/view/AvatarBehaviour.h"
#include "battle/units/AvatarBase.h"
#include "core/GameManager.h"
#include "core/util/Utility.h"

namespace Tavrin {

// The effect keeps the pose that its template has, unlike the overload for animation events, which
// reads the pose from its text. The lambda can capture by reference only because the load calls
// back before this method returns.
void AvatarBehaviour::Effect(EffectCallback callback, const std::string& sPath,
                             const std::string& sBindSocket, float fScale, float liveTime) {
    // The template arrives within this call.
    Utility::LoadPrefab(sPath, [&](engine::SceneObject* object) {
        if (!object) return callback(nullptr);
        if (GameManager::LevelSys().IsInstanceLevel()) Utility::SetGameObjectLayer(object, kLayer);

        const auto effect = object->GetOrAddComponent<EffectBehaviour>();
        if (liveTime > 0) effect->LiveTime = liveTime;
        effect->SetUsefulSocket(sBindSocket);
        // The caller's scale multiplies the view's factor: 1.5 on a view with a factor of 2 gives
        // 3.
        effect->SetAvatar(this, object->Position(), object->Rotation(), fScale * avatarBaseScale_);
        callback(effect);
    });
}

void AvatarBehaviour::Effect2d(Effect2dCallback callback, const std::string& sPath, engine::Vec3 orgin,
                               const std::string& obj, const std::string& bone, engine::Vec2 offset,
                               float liveSeconds, float scale, bool noAttached) {
    // The unit's position, scale and subtype are read below, so without a unit the caller gets
    // null at once.
    if (!pAvatar_) return callback(nullptr);
    if (engine::Near(orgin, engine::kZero)) orgin = pAvatar_->position();

    Utility::LoadPrefab(sPath, [&](engine::SceneObject* object) {
        if (!object) return callback(nullptr);
        object->SetPosition({offset, 0});
        // Only an effect without an `obj` takes on the unit's size: a template scale of 1, a unit
        // scale of 1.5 and a `scale` of 2 give 3. With an `obj`, `scale` is not used.
        if (obj.empty()) object->SetLocalScale(object->LocalScale() * (pAvatar_->InstData().scale * scale));
        Utility::SetGameObjectLayer(object, kLayer);

        const auto effect = object->GetOrAddComponent<Effect2dBehaviour>();
        const bool isTactic = pAvatar_->SubType() == base::EnumName(eHeroType::zs);
        effect->Init(Node(), orgin, bone, obj, liveSeconds, isTactic, noAttached);
        callback(effect);
    });
}

}  // namespace Tavrin
