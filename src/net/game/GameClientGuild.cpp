// The guild requests.
#include "net/game/GameClient.h"
#include "net/game/ReplyStep.h"
#include "net/route/RouteSocketClient.h"
#include "systems/social/SystemRank.h"

namespace Tavrin {

// The reply step names no system method, just a log label. That holds for every request in this
// file except ReqGuildFindForRank, so a caller that needs the result cannot count on a method
// registered here.
bool GameClient::ReqMyGuildInfo(const std::string& guildId) {
    return Request("misc.guildHandler.getGuildInfo", {{"guildId", guildId}},
                   OnlyLoggedAs("OnResMyGuildInfo"));
}

bool GameClient::ReqGuildUserInfoUpdate(const std::string& guildId) {
    return Request("misc.guildHandler.updateUserInfo", {{"guildId", guildId}},
                   OnlyLoggedAs("OnResUserInfoUpdate"));
}

bool GameClient::ReqGuildList() {
    return Request("misc.guildHandler.getGuildList", {}, OnlyLoggedAs("OnResGuildList"));
}

// nextField is not sent as a field of its own; it travels solely inside the text under kEchoedKey,
// next to the field that is being asked for.
bool GameClient::ReqGuildInfoField(const std::string& guildId, const std::string& field,
                                   const std::string& nextField) {
    // With field "a" and nextField "b" the echoed text is "a#b"; an empty nextField leaves "a#",
    // with the separator still there. Splitting the text at its first "#" gives back the right
    // pair as long as field itself contains none.
    return Request(
        "misc.guildHandler.getGuildInfoField",
        {{"guildId", guildId}, {"field", field}, {RouteSocketClient::kEchoedKey, field + "#" + nextField}},
        OnlyLoggedAs("OnResGuildInfoField"));
}

bool GameClient::ReqGuildCreate(const std::string& name, const std::string& icon) {
    return Request("misc.guildHandler.createGuild", {{"name", name}, {"icon", icon}},
                   OnlyLoggedAs("OnResGuildCreate"));
}

// The text comes first and the guild second, the reverse of most requests here that take a guild
// and something else. Both are strings, so a swapped call compiles.
bool GameClient::ReqGuildSetNotice(const std::string& notice, const std::string& guildId) {
    // The notice is sent twice, once as the field itself and once under kEchoedKey. Both copies
    // come from the same argument and should stay equal.
    return Request("misc.guildHandler.setNotice",
                   {{"notice", notice}, {"guildId", guildId}, {RouteSocketClient::kEchoedKey, notice}},
                   OnlyLoggedAs("OnResGuildSetNotice"));
}

bool GameClient::ReqGuildSetAnnounce(const std::string& announce, const std::string& guildId) {
    // Like the notice, the announcement is repeated under kEchoedKey; if the text is ever altered
    // before sending, alter both copies.
    return Request("misc.guildHandler.setAnnounce",
                   {{"announce", announce}, {"guildId", guildId}, {RouteSocketClient::kEchoedKey, announce}},
                   OnlyLoggedAs("OnResGuildSetAnnounce"));
}

// freeJoin is an int and goes out as the number given, not as a JSON boolean. Neither it nor
// reqLevel is checked against a range here.
bool GameClient::ReqGuildSetting(int freeJoin, int reqLevel, const std::string& guildId) {
    return Request("misc.guildHandler.setting",
                   {{"freeJoin", freeJoin}, {"reqLevel", reqLevel}, {"guildId", guildId}},
                   OnlyLoggedAs("OnResGuildSetting"));
}

bool GameClient::ReqGuildJoin(const std::string& guildId) {
    // The guild id also goes under kEchoedKey, which ReqGuildQuit does not do.
    return Request("misc.guildHandler.reqJoinGuild",
                   {{"guildId", guildId}, {RouteSocketClient::kEchoedKey, guildId}},
                   OnlyLoggedAs("OnResGuildJoin"));
}

bool GameClient::ReqGuildQuit(const std::string& guildId) {
    return Request("misc.guildHandler.quitGuild", {{"guildId", guildId}}, OnlyLoggedAs("OnResGuildQuit"));
}

// The uid field holds the other member's id, not the player's own userId_. The requests that act
// on a member or an applicant share this shape, with the target repeated under kEchoedKey, so a
// new one should follow it.
bool GameClient::ReqGuildAppointChairman(const std::string& guildId, const std::string& targetUid) {
    return Request("misc.guildHandler.appointChairman",
                   {{"guildId", guildId}, {"uid", targetUid}, {RouteSocketClient::kEchoedKey, targetUid}},
                   OnlyLoggedAs("OnResGuildAppointChairman"));
}

bool GameClient::ReqGuildAppointElder(const std::string& guildId, const std::string& targetUid) {
    return Request("misc.guildHandler.appointElder",
                   {{"guildId", guildId}, {"uid", targetUid}, {RouteSocketClient::kEchoedKey, targetUid}},
                   OnlyLoggedAs("OnResGuildAppointElder"));
}

bool GameClient::ReqGuildDisAppointElder(const std::string& guildId, const std::string& targetUid) {
    // Differs from ReqGuildAppointElder in the route and the log label alone, so the two are
    // easily confused when one is edited.
    return Request("misc.guildHandler.disAppointElder",
                   {{"guildId", guildId}, {"uid", targetUid}, {RouteSocketClient::kEchoedKey, targetUid}},
                   OnlyLoggedAs("OnResGuildDisAppointElder"));
}

bool GameClient::ReqGuildKickMember(const std::string& guildId, const std::string& targetUid) {
    // The route says dismissMember while the method and the log label say KickMember; search for
    // both words when tracing this request.
    return Request("misc.guildHandler.dismissMember",
                   {{"guildId", guildId}, {"uid", targetUid}, {RouteSocketClient::kEchoedKey, targetUid}},
                   OnlyLoggedAs("OnResGuildKickMember"));
}

bool GameClient::ReqGuildRejectJoin(const std::string& guildId, const std::string& targetUid) {
    // The target is an applicant rather than a member. The guild id goes along as well, so the
    // request does not rely on the server knowing which guild is meant.
    return Request("misc.guildHandler.rejectJoinApp",
                   {{"guildId", guildId}, {"uid", targetUid}, {RouteSocketClient::kEchoedKey, targetUid}},
                   OnlyLoggedAs("OnResGuildRejectJoin"));
}

bool GameClient::ReqGuildApproveJoin(const std::string& guildId, const std::string& targetUid) {
    return Request("misc.guildHandler.approveJoinApp",
                   {{"guildId", guildId}, {"uid", targetUid}, {RouteSocketClient::kEchoedKey, targetUid}},
                   OnlyLoggedAs("OnResGuildApproveJoin"));
}

bool GameClient::ReqGuildFind(const std::string& name) {
    return Request("misc.guildHandler.findGuild", {{"name", name}}, OnlyLoggedAs("OnResGuildFind"));
}

// Sends the same route and field as ReqGuildFind, but the reply goes on to SystemRank. Change the
// request in both places, and choose this one when the ranking has to receive the guild.
bool GameClient::ReqGuildFindForRank(const std::string& name) {
    return Request("misc.guildHandler.findGuild", {{"name", name}},
                   Always<&SystemRank::OnResGuildRankDetail>().LoggedAs("OnResGuildFindForRank"));
}

bool GameClient::ReqGuildGiveEnergy(const std::string& guildId) {
    return Request("misc.guildHandler.giveEnergy", {{"guildId", guildId}},
                   OnlyLoggedAs("OnResGuildGiveEnergy"));
}

bool GameClient::ReqGuildGetEnergy(const std::string& guildId) {
    return Request("misc.guildHandler.getEnergy", {{"guildId", guildId}},
                   OnlyLoggedAs("OnResGuildGetEnergy"));
}

bool GameClient::ReqGuildFeedStove(const std::string& guildId, int magicId, int count) {
    // magicId and count are sent as numbers here, whereas ReqComposeMagic sends its count as text.
    // Keep the form each route has.
    return Request("misc.guildHandler.feedStove",
                   {{"guildId", guildId}, {"magicId", magicId}, {"count", count}},
                   OnlyLoggedAs("OnResGuildFeedStove"));
}

// Start and End are separate requests, and nothing here makes sure that a start came before an end
// or that both name the same magicId. The caller has to keep that order.
bool GameClient::ReqGuildRefineStoveStart(const std::string& guildId, int magicId) {
    return Request("misc.guildHandler.refineStoveStart", {{"guildId", guildId}, {"magicId", magicId}},
                   OnlyLoggedAs("OnResGuildRefineStoveStart"));
}

bool GameClient::ReqGuildRefineStoveEnd(const std::string& guildId, int magicId) {
    // magicId is echoed as a number, while the other echoed values in this file are strings. Code
    // that reads the value under kEchoedKey has to expect either kind.
    return Request("misc.guildHandler.refineStoveEnd",
                   {{"guildId", guildId}, {"magicId", magicId}, {RouteSocketClient::kEchoedKey, magicId}},
                   OnlyLoggedAs("OnResGuildRefineStoveEnd"));
}

bool GameClient::ReqGuildFacility(const std::string& guildId, const std::string& facility) {
    // The argument facility is sent under the key facilityName, here and in ReqGuildDonate.
    return Request("misc.guildHandler.facility", {{"guildId", guildId}, {"facilityName", facility}},
                   OnlyLoggedAs("OnResGuildFacility"));
}

bool GameClient::ReqGuildDonate(const std::string& guildId, const std::string& facility, int itemId) {
    // The item id is turned into text, as in ReqUseItem: 1001 is sent as "1001". No count is sent
    // with it.
    return Request("misc.guildHandler.donate",
                   {{"guildId", guildId}, {"facilityName", facility}, {"itemId", std::to_string(itemId)}},
                   OnlyLoggedAs("OnResGuildDonate"));
}

bool GameClient::ReqGuildManorAreaOwner() {
    // No fields are sent, so the client names neither a guild nor an area; ReqGuildManorArea does
    // the same on its own route.
    return Request("misc.guildHandler.manorAreaOwner", {}, OnlyLoggedAs("OnResGuildManorAreaOwner"));
}

bool GameClient::ReqGuildManorArea() {
    return Request("misc.guildHandler.manorArea", {}, OnlyLoggedAs("OnResGuildManorArea"));
}

bool GameClient::ReqGuildManor(const std::string& manorId) {
    // manorId is passed on as given, and an empty one is sent too, since nothing here checks it.
    return Request("misc.guildHandler.manor", {{"manorId", manorId}}, OnlyLoggedAs("OnResGuildManor"));
}

}  // namespace Tavrin
