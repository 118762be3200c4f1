#pragma once

#include "player/model/Character.h"
#include "player/model/PlayerUpdateData.h"

namespace Tavrin {

// A character with the record that the game server holds for a player. Offline there is no record, and
// every reader gives its default.
class Player : public Character {
public:
    using UpdateData = PlayerUpdateData;
    using UpdateDataStruct = PlayerUpdateDataStruct;

    using Character::Initialize;
    virtual void Initialize(base::Json data) { SetData(std::move(data)); }
    virtual int GetAvatarId() const { return data_ ? data_["avatarId"].AsInt() : 1; }
    virtual bool IsLocalPlayer() const { return false; }

    int GetHeroLevel() const { return data_ ? data_["level"].AsInt() : 1; }
    int GetHeroExp() const { return data_["exp"].AsInt(); }
    int GetGender() const { return GetAvatarId(); }
    std::string GetNickName() const { return data_["nickName"].AsString(); }
    std::string GetHeadIcon() const { return data_["iconName"].AsString(); }
    std::string GetFrameIcon() const { return data_["frameName"].AsString(); }

    bool IsInGuild() const { return !GetGuildId().empty(); }
    std::string GetGuildId() const { return data_["guild"]["id"].AsString(); }
    base::Json GetGuildFacility() const { return data_["guild"]["facility"]; }

    std::string GetBindSpiritId() const override { return data_["bindSpiritId"].AsString(); }
    std::vector<std::string> GetSpiritIds() const { return data_["spirits"].Keys(); }
    base::OrderedMap<std::string, std::string> GetCharacterSummonerSkillIDs() const override;

    void UpdateBindSpirit(const std::string& id);
    // These three also tell the global bus.
    void UpdateNickName(const std::string& name);
    void UpdateHeadIcon(const std::string& name);
    void UpdateFrameIcon(const std::string& name);

protected:
    // A writer never makes a record where there is none.
    void SetMember(std::string_view key, base::Json value);
};

}  // namespace Tavrin
