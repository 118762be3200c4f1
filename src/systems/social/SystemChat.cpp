/*
 * Keeps a bounded message list per chat channel and decides whether an outgoing message may go to
 * the server. SendMsg checks the mute, then the channel's own rule, and OnSendMsg later fires the
 * stored callback with the result. Pushed messages and the local copy of a private one both end in
 * AddNewMsgToList, which stores and then broadcasts.
 */
#include "systems/social/SystemChat.h"

#include <algorithm>

#include "core/Messenger.h"
#include "core/util/Utility.h"
#include "data/store/LocalizationInfo.h"
#include "engine/platform/Preferences.h"
#include "engine/time/Clock.h"
#include "net/login/SystemLogin.h"
#include "systems/Online.h"

namespace Tavrin {
namespace {

using namespace online;
using Channel = SystemChat::eChannelDef;

constexpr char kLastSendTimeKey[] = "lastSendChatTime";
constexpr size_t kMaxPeers = 6;
// In the order of the channels.
constexpr std::array<const char*, 4> kWireNames = {"DB6486", "B0B7BA", "1A5DB9", "3EDCBD"};

[[noreturn]] void RefuseChannel(const std::string& name) {
    DebugManager::LogError("SystemChat: Unknown channel " + name);
    throw ProtocolError("Bad scope.");
}

// `none` lies just past the table, so it is refused here before it can index an array.
size_t IndexOf(Channel channel) {
    const auto index = static_cast<size_t>(channel);
    if (index >= kWireNames.size()) RefuseChannel(base::EnumName(channel));
    return index;
}

// The position in kWireNames is the enum value: the third entry, index 2, gives `system`.
Channel ChannelOf(const std::string& wireName) {
    const auto known = std::ranges::find(kWireNames, wireName);
    if (known == kWireNames.end()) RefuseChannel(wireName);
    return static_cast<Channel>(known - kWireNames.begin());
}

std::string Word(const std::string& name) {
    return LocalizationInfo::getText("UI.UIPanel_Chat." + name);
}

}  // namespace

SystemChat::ChatMsg::ChatMsg(Channel channel, std::string name, std::uint64_t time, int level,
                             std::string message, std::string senderId)
    : playerName(std::move(name)),
      sentTime(Utility::FromUnixTime(time).ToString("HH:mm:ss")),
      playerLevel(level),
      message(std::move(message)),
      channel(channel),
      senderId(std::move(senderId)) {}

// A damaged preference counts as none.
SystemChat::SystemChat() {
    // A number that DateTime does not give back unchanged is rejected as well as text that is no
    // number.
    const auto ticks = base::ParseInt64(engine::Preferences::GetString(kLastSendTimeKey));
    if (ticks && DateTime(*ticks).Ticks() == *ticks) {
        lastSendTime_ = DateTime(*ticks);
    } else {
        // A day is far more than SEND_INTERVAL, so a world message is due at once.
        SetLastSendTime(engine::Clock::Now().AddDays(-1));
    }
}

void SystemChat::Init() {
    if (const Json mute = MyField("gm.mute")) {
        muteTime_ = AsTime(mute);
    } else {
        DebugManager::LogWarning("SystemChat::Init: failed to get mute.");
    }
}

// The reference is to the live list; the next message on that channel can invalidate iterators
// into it.
const std::vector<SystemChat::ChatMsg>& SystemChat::GetChannelMsg(Channel channel) const {
    return channelChatDict_[IndexOf(channel)];
}

// The pattern is built on the first call and kept, so words configured later are not picked up.
std::string SystemChat::FilterString(const std::string& text) {
    // No words, or an empty word, would otherwise match between all characters.
    if (!filterRegex_) filterRegex_.emplace("(*NOTEMPTY)" + Config().GetIllegalTextPattern());
    return filterRegex_->Replace(text, "*");
}

// For `priv` this guarantees the peer that SendMsg then dereferences. `system` falls to the
// default: players cannot send on it.
bool SystemChat::MaySendOn(Channel channel, const PeerInfo* peer) {
    switch (channel) {
        case Channel::priv: return peer && !peer->uid.empty();
        case Channel::guild: return Me().IsInGuild();
        case Channel::world: return Me().GetHeroLevel() >= WORLD_CH_MIN_LEVEL;
        default:
            DebugManager::LogWarning("SystemChat::SendMsg: Unknown channel " + base::EnumName(channel));
            return false;
    }
}

void SystemChat::SendMsg(Asker owner, Answer callback, Channel channel, const std::string& message,
                         const PeerInfo* peer) {
    // A mute blocks all channels. The callback is dropped, so the caller learns of it through
    // MuteNotice.
    if (muteTime_ > engine::Clock::Now()) {
        muteNotice_ = base::Format(Word("Mute"), muteTime_);
        return;
    }
    if (!MaySendOn(channel, peer)) return;
    const std::string peerId = channel == Channel::priv ? peer->uid : std::string();
    // The copy is listed before the server answers, and stays if the send fails. Likewise the
    // world interval starts with the attempt, not with the reply.
    if (channel == Channel::priv) CreatePrivLocalMsg(*peer, message);
    if (channel == Channel::world) SetLastSendTime(engine::Clock::Now());
    onChatMsgSentEvent_.Add(owner, std::move(callback));
    Server().SendChatMsg(kWireNames[IndexOf(channel)], message, Me().GetHeroLevel(), peerId);
}

void SystemChat::SetLastSendTime(DateTime time) {
    lastSendTime_ = time;
    engine::Preferences::SetString(kLastSendTimeKey, std::to_string(time.Ticks()));
}

// With 30 seconds gone this gives 90, with 120 it gives 0, and from 121 on -1. A clock set back
// makes `elapsed` negative and the wait longer than the interval; the saturating subtraction keeps
// that from overflowing.
int SystemChat::GetLeftSeconds() const {
    const int elapsed = base::TruncateToInt((engine::Clock::Now() - lastSendTime_).TotalSeconds());
    return elapsed > SEND_INTERVAL ? -1 : base::SaturatingSub(SEND_INTERVAL, elapsed);
}

// A known peer keeps its old place and nickname. A seventh one pushes out the first.
void SystemChat::AddToPeerList(PeerInfo peer) {
    if (IsInPeerList(peer.uid)) return;
    if (peerList_.size() >= kMaxPeers) peerList_.erase(peerList_.begin());
    peerList_.push_back(std::move(peer));
}

bool SystemChat::IsInPeerList(const std::string& uid) const {
    return std::ranges::find(peerList_, uid, &PeerInfo::uid) != peerList_.end();
}

void SystemChat::OnSendMsg(const Json& reply) {
    onChatMsgSentEvent_.Fire({CodeOf(reply) == kCodeOk});
}

void SystemChat::OnReceivedChatMsg(const Json& push) {
    // An unknown channel throws here, before the unread flag or a list has changed.
    const Channel channel = ChannelOf(push["c"].AsString());
    const std::string sender = push["n"].AsString();
    std::string line = push["m"].AsString();
    if (channel == Channel::priv) {
        line = base::Format("[4AD3ED]{0}[-]{1}{2}: {3}", sender, Word("ToMe"), Word("Say"), line);
        unreadPrivMsg = true;
    }
    const int level = base::TruncateToInt(push["l"].AsDouble());
    AddNewMsgToList({channel, sender, AsUInt64(push["t"]), level, line, push["u"].AsString()});
}

void SystemChat::OnMute(const Json& push) {
    // A time that has already passed lifts the mute, since SendMsg compares it with now.
    muteTime_ = AsTime(push["time"]);
}

// The server does not echo private messages.
void SystemChat::CreatePrivLocalMsg(const PeerInfo& peer, const std::string& text) {
    const std::string line =
        base::Format("{0}[4AD3ED]{1}[-]{2}: {3}", Word("MeTo"), peer.nickName, Word("Say"), text);
    AddNewMsgToList({Channel::priv, Me().GetNickName(), ServerMilliseconds(), Me().GetHeroLevel(), line,
                     GameManager::LoginSys().UserId()});
}

void SystemChat::AddNewMsgToList(const ChatMsg& message) {
    std::vector<ChatMsg>& messages = channelChatDict_[IndexOf(message.channel)];
    // The 31st message drops the oldest. Storing comes before the broadcast, so a listener that
    // calls GetChannelMsg already finds the new one.
    if (messages.size() >= MAX_CHAT_MSG) messages.erase(messages.begin());
    messages.push_back(message);
    Messenger::Broadcast(Messenger::eEvent::newChatMsg, message);
}

}  // namespace Tavrin
