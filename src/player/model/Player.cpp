/*
 * Writes single members of the player's record and announces the ones that other systems display.
 * SetMember comes before the broadcast, so a listener that reads the record finds the new value.
 */
#include "player/model/Player.h"

#include "core/Messenger.h"

namespace Tavrin {

base::OrderedMap<std::string, std::string> Player::GetCharacterSummonerSkillIDs() const {
    base::OrderedMap<std::string, std::string> states;
    // Maps each skill id to its state as text; PlayerLocal::GetSummonName looks for the state "1".
    for (const auto& [id, state] : data_["skills"].Members()) states.emplace(id, state.AsString());
    return states;
}

void Player::UpdateBindSpirit(const std::string& id) {
    SetMember("bindSpiritId", id);
}

void Player::UpdateNickName(const std::string& name) {
    SetMember("nickName", name);
    Messenger::Broadcast(Messenger::eEvent::changeNickName, name);
}

void Player::UpdateHeadIcon(const std::string& name) {
    SetMember("iconName", name);
    Messenger::Broadcast(Messenger::eEvent::changeHeadIcon, name);
}

void Player::UpdateFrameIcon(const std::string& name) {
    SetMember("frameName", name);
    Messenger::Broadcast(Messenger::eEvent::changeFrameIcon, name);
}

void Player::SetMember(std::string_view key, base::Json value) {
    // Without a record the write is dropped, yet the callers' broadcasts still go out.
    if (data_) data_.Set(key, std::move(value));
}

}  // namespace Tavrin
