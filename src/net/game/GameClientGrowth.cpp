// The requests that make the player stronger.
#include "net/game/GameClient.h"
#include "net/game/ReplyStep.h"
#include "systems/growth/SystemItemBag.h"
#include "systems/growth/SystemRune.h"
#include "systems/growth/SystemSkill.h"
#include "systems/growth/SystemSpirit.h"
#include "systems/growth/SystemTotem.h"
#include "systems/profile/SystemSync.h"

namespace Tavrin {

using base::Json;

// Summoner skills, spirits and totems

bool GameClient::ReqOprSkill(int skillId, int oprCode) {
    return Request("area.skillHandler.operation",
                   {{"uid", userId_}, {"skillId", skillId}, {"oprCode", oprCode}},
                   Always<&SystemSkill::OnOprSkillResult>().LoggedAs("OnOprSkill", ": "));
}

// The braced fields form a std::initializer_list whose storage ends with this return statement, so
// Request has to build its message before it returns. The spirit goes out as objId here, but the
// key differs between routes, so copy it from a request on the same route.
bool GameClient::ReqDisciplineSpirit(const std::string& spiritId) {
    return Request("area.spiritHandler.discipline", {{"objId", spiritId}},
                   OnSuccess<&SystemSpirit::OnDisciplineSpirit>());
}

bool GameClient::ReqEvolutionSpirit(const std::string& spiritId) {
    return Request("area.spiritHandler.evolution", {{"objId", spiritId}},
                   OnSuccess<&SystemSpirit::OnEvolutionSpirit>());
}

bool GameClient::ReqAwakeSpirit(const std::string& spiritId, int awakeTimes) {
    return Request("area.spiritHandler.awake", {{"objId", spiritId}, {"awakeTimes", awakeTimes}},
                   OnSuccess<&SystemSpirit::OnAwakeSpirit>());
}

// awakeTimes and level are both plain ints, so a call that swaps them still compiles. A call with
// awakeTimes 2 and level 5 sends exactly those numbers; no range is checked here.
bool GameClient::ReqAddAwakeSkillLevel(const std::string& spiritId, int awakeTimes, int level) {
    return Request("area.spiritHandler.addAwakeSkillLevel",
                   {{"objId", spiritId}, {"awakeTimes", awakeTimes}, {"level", level}},
                   OnSuccess<&SystemSpirit::OnAddAwakeSkillLevel>());
}

bool GameClient::ReqSummonSpirit(const std::string& spiritId) {
    // This route takes the id under spId, not the objId of the requests around it.
    return Request("area.spiritHandler.summonSpirit", {{"spId", spiritId}},
                   OnSuccess<&SystemSpirit::OnSummonSpirit>());
}

// Both strings go out as given, and nothing here checks that ids and powers belong together. They
// are matched by key, so their order in the request does not follow the order of the arguments.
// The reply goes to SystemSync although the route is a spirit one.
bool GameClient::ReqSyncUserData(const std::string& ids, const std::string& powers) {
    return Request("area.spiritHandler.power", {{"powers", powers}, {"ids", ids}},
                   OnSuccess<&SystemSync::OnResSyncUserData>());
}

// Sends the same route and fields as ReqEquipMagic; the two differ just in the SystemSpirit method
// that takes the reply. A change to the request must be made in both, and a caller picks between
// them by the handling it wants.
bool GameClient::ReqAutoEquipMagic(const std::string& spiritId, const std::string& magicId, int slotId) {
    // The slot travels as text: slotId 2 is sent as "2", not as a number.
    return Request("area.spiritHandler.equipMagic",
                   {{"objId", spiritId}, {"magicId", magicId}, {"slotId", std::to_string(slotId)}},
                   OnSuccess<&SystemSpirit::OnReqAutoEquipMagic>());
}

bool GameClient::ReqEquipMagic(const std::string& spiritId, const std::string& magicId, int slotId) {
    return Request("area.spiritHandler.equipMagic",
                   {{"objId", spiritId}, {"magicId", magicId}, {"slotId", std::to_string(slotId)}},
                   OnSuccess<&SystemSpirit::OnReqEquipMagic>());
}

bool GameClient::ReqUseSpiritExpItem(const std::string& spiritId, int itemCount1, int itemCount2,
                                     int itemCount3, int itemCount4) {
    // All four counts are sent, zeros included: counts 3, 0, 0, 1 give itemCount1 to itemCount4
    // with those values. The position of an argument alone decides which item it counts.
    return Request("area.spiritHandler.useSpiritExpItem",
                   {{"objId", spiritId},
                    {"itemCount1", itemCount1},
                    {"itemCount2", itemCount2},
                    {"itemCount3", itemCount3},
                    {"itemCount4", itemCount4}},
                   OnSuccess<&SystemSpirit::OnUseSpiritExpItem>());
}

bool GameClient::ReqBindSpirit(const std::string& spiritId) {
    // The key here is spiritId, unlike the objId of ReqPromoteSpirit.
    return Request("area.spiritHandler.bindSpirit", {{"spiritId", spiritId}},
                   OnSuccess<&SystemSpirit::OnBindSpirit>());
}

// The twin of ReqComposeMagic: same route, same fields, another reply method. Keep the two
// requests alike.
bool GameClient::ReqAutoComposeMagic(const std::string& magicId, int count) {
    // count goes as text here, so 10 becomes "10", while ReqUseItem sends its count as a number.
    return Request("area.spiritHandler.composeMagic",
                   {{"magicId", magicId}, {"count", std::to_string(count)}},
                   OnSuccess<&SystemSpirit::OnReqAutoComposeMagic>());
}

bool GameClient::ReqComposeMagic(const std::string& magicId, int count) {
    return Request("area.spiritHandler.composeMagic",
                   {{"magicId", magicId}, {"count", std::to_string(count)}},
                   OnSuccess<&SystemSpirit::OnReqComposeMagic>());
}

bool GameClient::ReqPromoteSpirit(const std::string& spiritId) {
    return Request("area.spiritHandler.promote", {{"objId", spiritId}},
                   OnSuccess<&SystemSpirit::OnReqPromoteSpirit>());
}

bool GameClient::ReqSetTotemSpirit(const std::string& totemId, const std::string& slotId,
                                   const std::string& spiritId) {
    // slotId is already a string and passes through unconverted, unlike the int slot of
    // ReqEquipMagic. All three arguments are strings, so the compiler cannot catch a wrong order.
    return Request("area.totemHandler.setTotemSpirit",
                   {{"totemId", totemId}, {"slotId", slotId}, {"spiritId", spiritId}},
                   Always<&SystemTotem::OnReqSetTotemSpirit>());
}

bool GameClient::ReqGetTotemReward(const std::string& totemId) {
    // Both totem requests use the Always step where the spirit requests use OnSuccess; keep that
    // difference when copying one from the other.
    return Request("area.totemHandler.getTotemReward", {{"totemId", totemId}},
                   Always<&SystemTotem::OnReqGetTotemReward>());
}

// Runes and items

bool GameClient::ReqUnequipRune(int fiveElement, int index) {
    // No rune id is sent, since fiveElement and index name the place to empty. The reply goes to
    // the same method, under the same log label, as that of ReqEquipRune, so the log label does
    // not tell the two apart.
    return Request("area.runeHandler.unequipRune", {{"fiveElement", fiveElement}, {"index", index}},
                   Always<&SystemRune::OnReqEquipRune>().LoggedAs("OnReqEquipRune"));
}

bool GameClient::ReqEquipRune(int fiveElement, int index, int runeId) {
    return Request("area.runeHandler.equipRune",
                   {{"fiveElement", fiveElement}, {"index", index}, {"runeId", runeId}},
                   Always<&SystemRune::OnReqEquipRune>().LoggedAs("OnReqEquipRune"));
}

bool GameClient::ReqCombineRuneLots(int star, int count) {
    return Request("area.runeHandler.combineRuneLots", {{"star", star}, {"count", count}},
                   Always<&SystemRune::OnReqCombineRuneLots>().LoggedAs("OnReqCombineRuneLots"));
}

// The number of runes varies, so the request is built in a loop and passed to Send instead of
// being listed for Request. An empty vector still sends a request, with no fields in it.
bool GameClient::ReqCombineRune(const std::vector<int>& runeId) {
    Json request = Json::Object();
    // The size before the insertion numbers the key, so the ids 7, 7, 9 become rune0, rune1 and
    // rune2, and the repeated 7 is kept. A field set before this loop would shift the numbering.
    for (const int id : runeId) request.Set(fmt::format("rune{}", request.Size()), id);
    return Send("area.runeHandler.combineRune", request,
                Always<&SystemRune::OnReqCombineRune>().LoggedAs("OnReqCombineRune"));
}

bool GameClient::ReqStrengthenWing() {
    // The request has no fields, so the wing to strengthen is not named by the client.
    return Request("area.itemHandler.strengthenWing", {},
                   OnSuccess<&SystemItemBag::OnUpdateWingStrengthen>().LoggedAs("OnUpdateWingStrengthen"));
}

bool GameClient::ReqEquipWing(int wingId) {
    return Request("area.itemHandler.equipWing", {{"wingId", wingId}},
                   OnSuccess<&SystemItemBag::OnUpdateEquipWing>().LoggedAs("OnUpdateEquipWing"));
}

bool GameClient::ReqUnEquipWing() {
    return Request("area.itemHandler.unEquipWing", {},
                   OnSuccess<&SystemItemBag::OnUpdateUnEquipWing>().LoggedAs("OnUpdateUnEquipWing"));
}

// Built by hand and passed to Send because one field is optional, which the fixed list taken by
// Request cannot express.
bool GameClient::ReqUpdateEquipment(const std::string& slot, bool oneClick) {
    Json request = Json::Object({{"slot", slot}});
    // The key is present, with the value 1, just when oneClick is true; otherwise it is left out
    // rather than sent as 0.
    if (oneClick) request.Set("oneClick", 1);
    return Send("area.itemHandler.updateEquipment", request,
                OnSuccess<&SystemItemBag::OnEquipUpdate>().LoggedAs("OnUpdateEquipment"));
}

// True here means just that the client is not disconnected. Nothing is queued and no reply method
// runs, so a caller must not wait for an answer.
bool GameClient::ReqUpdateItem(int /*itemId*/) {
    return !IsDisconnected();  // The server has no route for it.
}

bool GameClient::ReqUseItem(int itemId, int useCount) {
    // The two numbers travel differently: itemId 1001 with useCount 5 is sent as itemId "1001" and
    // count 5.
    return Request("area.itemHandler.useItem", {{"itemId", std::to_string(itemId)}, {"count", useCount}},
                   OnSuccess<&SystemItemBag::OnUseItem>().LoggedAs("OnResUseItem"));
}

}  // namespace Tavrin
