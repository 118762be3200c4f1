/*
 * Applies the server's pushes to another player's unit in the scene. Update checks the unit once
 * and hands the push to one method for each member present, so those methods use the unit without
 * checking it again. Spirits, wing level and equipment are also kept in the record, while position
 * and rotation go straight to the unit.
 */
#include "player/model/PlayerRemote.h"

#include "battle/scene/view/AvatarBehaviour.h"
#include "battle/units/AvatarBase.h"
#include "battle/units/components/ComponentInventory.h"
#include "battle/units/components/ComponentSpirit.h"
#include "battle/units/components/MovementAgent.h"
#include "engine/time/Time.h"
#include "player/model/EquipmentBag.h"
#include "player/model/SpiritBag.h"

namespace Tavrin {
namespace {

constexpr float kArrivalDistance = 20;
// Times the seconds since the game started, so after the first ten a turn is immediate.
constexpr float kTurnRate = 0.1f;

}  // namespace

void PlayerRemote::Update(const base::Json& push) {
    // Without a valid unit the whole push is dropped, including the parts meant for the record.
    if (!AvatarBase::IsValid(GetAvatar())) return;
    if (push["level"]) UpdateLevel(push);
    if (push["bindSpiritId"]) UpdateSpirit(push);
    if (push["wingLevel"]) UpdateWingLevel(push);
    if (push["equipments"]) UpdateEquipments(push);
    if (push["position"]) UpdatePosition(push);
    if (push["rotation"]) UpdateRotation(push);
}

void PlayerRemote::UpdateLevel(const base::Json& push) {
    SetLevel(push["level"].AsInt());
}

void PlayerRemote::UpdateSpirit(const base::Json& push) {
    // A "spirits" list is taken only together with "bindSpiritId", since Update calls this method
    // for that member alone. Both are written before the bag and the component act, so code that
    // reads the record meanwhile finds the pushed values.
    if (push["spirits"]) SetMember("spirits", push["spirits"]);
    SetMember("bindSpiritId", push["bindSpiritId"]);
    ComponentSpirit* spirits = GetAvatar()->GetSpiritComponent();
    if (!spirits) return;
    spirits->GetSpiritBag()->CreateSpiritFromData();
    // An id of 0 means that no spirit is bound, so the unit leaves its present one.
    if (const int id = push["bindSpiritId"].AsInt(); id != 0) {
        spirits->EnterSpirit(id);
    } else {
        spirits->LeaveSpirit();
    }
}

void PlayerRemote::UpdateWingLevel(const base::Json& push) {
    SetMember("wingLevel", push["wingLevel"]);
}

void PlayerRemote::UpdateEquipments(const base::Json& push) {
    // The pushed node replaces all the equipment in the record, but only the wing changes the
    // model. A wing id of 0 takes it off, the same value that PlayerLocal writes when a wing is
    // removed.
    SetMember("equipments", push["equipments"]);
    const auto model = GetAvatar()->Behaviour()->GetActiveAvatarObject();
    if (push["equipments"]["wing"]["id"].AsInt() != 0) {
        GetAvatar()->GetInventoryComponent()->EquipBag()->PutOnWing(model, "");
    } else {
        EquipmentBag::PutOffWing(model);
    }
}

void PlayerRemote::UpdatePosition(const base::Json& push) {
    const base::Json to = push["position"];
    GetAvatar()->Agent()->MoveTo({to["x"].AsFloat(), to["y"].AsFloat(), to["z"].AsFloat()}, kArrivalDistance);
}

void PlayerRemote::UpdateRotation(const base::Json& push) {
    const base::Json to = push["rotation"];
    const engine::Quat wanted{to["x"].AsFloat(), to["y"].AsFloat(), to["z"].AsFloat(), to["w"].AsFloat()};
    engine::SceneObject& body = *GetAvatar()->Owner();
    // Clamping keeps the step from passing the wanted rotation: at 3 seconds the factor is 0.3,
    // and from 10 seconds on it is 1.
    body.SetRotation(
        engine::Quat::Slerp(body.Rotation(), wanted, engine::Clamp01(kTurnRate * engine::Time::Now())));
}

}  // namespace Tavrin
