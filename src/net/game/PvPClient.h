#pragma once

#include <memory>
#include <string>

#include "base/Json.h"
#include "engine/Math.h"

namespace Tavrin {

class RouteSocketClient;

// The connection to the room of a PvP match: this player's commands go out, and the room's seed, start and
// steps reach SystemPvP inside Fire. For the main thread alone; a handler may destroy it inside Fire.
class PvPClient {
public:
    // Throws std::invalid_argument for an unusable address.
    PvPClient(std::string ip, int port);

    // Blocks while it connects. A failure reaches SystemPvP as a loss.
    void Connect(const std::string& userId, const std::string& rid, const std::string& key);
    // SystemPvP hears nothing of this.
    void Disconnect();
    void Fire();
    // The join has been answered, whatever the code.
    bool connected() const;

    // Before the match has started these only log a warning.
    void NotifyOpenCurHeroAutoAICommand(int openFlag);
    void NotifyJoyTransformCommand(engine::Vec3 position, engine::Quat rotation);
    void NotifyJoyStickCommand(engine::Vec2 vector);
    void NotifySkillCommand(const std::string& skillName, bool bNextSkill);
    void NotifyAnimHitEvent();
    void NotifyAnimEndEvent();
    void NotifySpiritCommand(const std::string& spiritName);
    void NotifySyncCheck(int step, const std::string& str);

private:
    struct Inbox;

    bool SendCommand(const char* operation, const char* letter,
                     std::initializer_list<base::Json::Member> fields = {});

    std::string serverHost_;
    int serverPort_;
    std::string uid_;
    std::shared_ptr<RouteSocketClient> routeSocketClient_;
    std::shared_ptr<Inbox> inbox_;
};

}  // namespace Tavrin
