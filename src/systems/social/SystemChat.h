#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "base/EnumNames.h"
#include "base/Regex.h"
#include "systems/Requests.h"
#include "systems/SystemBase.h"

namespace Tavrin {

// The recent messages of the four chat channels, and the rules for sending. Muting and the interval between
// world messages go by the device's clock. All of it outlasts a log-out.
class SystemChat : public SystemBase {
public:
    BASE_NESTED_ENUM(eChannelDef, world, guild, system, priv, none);

    // `newChatMsg` carries one.
    struct ChatMsg {
        // `time` is in milliseconds since 1970-01-01 UTC.
        ChatMsg(eChannelDef channel, std::string name, std::uint64_t time, int level, std::string message,
                std::string senderId);

        std::string playerName;
        // Local, as "HH:mm:ss".
        std::string sentTime;
        int playerLevel = 0;
        std::string message;
        eChannelDef channel;
        std::string senderId;
    };

    struct PeerInfo {
        std::string uid;
        std::string nickName;
    };

    // Per channel.
    static constexpr int MAX_CHAT_MSG = 30;
    // Seconds between two world messages.
    static constexpr int SEND_INTERVAL = 120;
    static constexpr int WORLD_CH_MIN_LEVEL = 10;

    SystemChat();
    void Init();

    // Oldest first. Throws for `none`.
    const std::vector<ChatMsg>& GetChannelMsg(eChannelDef channel) const;
    bool NeedNotify() const { return unreadPrivMsg; }
    // Puts one "*" in place of each banned word.
    std::string FilterString(const std::string& text);

    // Sends the message as it is, without looking at the interval. A refused one is not answered.
    void SendMsg(Asker owner, Answer callback, eChannelDef channel, const std::string& message,
                 const PeerInfo* peer = nullptr);
    // Until the next world message is due; -1 once that time has passed.
    int GetLeftSeconds() const;
    // After a message was refused for a mute: the text that tells the player until when.
    const std::string& MuteNotice() const { return muteNotice_; }

    // The latest few partners of private chats, oldest first.
    const std::vector<PeerInfo>& PeerList() const { return peerList_; }
    void AddToPeerList(PeerInfo peer);
    bool IsInPeerList(const std::string& uid) const;

    void OnSendMsg(const base::Json& reply);
    void OnReceivedChatMsg(const base::Json& push);
    void OnMute(const base::Json& push);

    std::optional<PeerInfo> LastChatPeer;
    bool unreadPrivMsg = false;

private:
    static bool MaySendOn(eChannelDef channel, const PeerInfo* peer);
    void SetLastSendTime(base::DateTime time);
    void CreatePrivLocalMsg(const PeerInfo& peer, const std::string& text);
    void AddNewMsgToList(const ChatMsg& message);

    std::array<std::vector<ChatMsg>, static_cast<size_t>(eChannelDef::none)> channelChatDict_;
    std::optional<base::Regex> filterRegex_;
    base::DateTime lastSendTime_;
    WeakCallback<> onChatMsgSentEvent_;
    std::vector<PeerInfo> peerList_;
    base::DateTime muteTime_;
    std::string muteNotice_;
};

}  // namespace Tavrin
