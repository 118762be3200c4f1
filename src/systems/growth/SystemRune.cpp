/*
 * Passes rune requests straight on to the server and merges successful replies into the player's
 * record.
 */
#include "systems/growth/SystemRune.h"

#include "systems/Online.h"

namespace Tavrin {

using namespace online;

void SystemRune::ReqEquipRune(int element, int index, int runeId) {
    Server().ReqEquipRune(element, index, runeId);
}

void SystemRune::ReqUnequipRune(int element, int index) {
    Server().ReqUnequipRune(element, index);
}

void SystemRune::ReqCombineRune(const std::vector<int>& runeIds) {
    Server().ReqCombineRune(runeIds);
}

void SystemRune::ReqCombineRuneLots(int star, int count) {
    Server().ReqCombineRuneLots(star, count);
}

void SystemRune::OnReqEquipRune(const Json& reply) {
    if (CodeOf(reply) != kCodeOk) return;
    Me().UserDataUpdate(reply);
    // Equipping and unequipping raise this flag; combining runes only updates the record. It stays
    // up until CheckNeedRecountPower lowers it.
    NeedRecountPower = true;
}

void SystemRune::OnReqCombineRune(const Json& reply) {
    if (CodeOf(reply) == kCodeOk) Me().UserDataUpdate(reply);
}

}  // namespace Tavrin
