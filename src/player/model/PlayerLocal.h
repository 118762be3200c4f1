#pragma once

#include "battle/units/BattleEnums.h"
#include "player/model/Player.h"

namespace Tavrin {

// The player at this device: the progress of the online game, kept in step by the server's change lists,
// and a small file of extras that only the client knows.
class PlayerLocal : public Player {
public:
    bool IsLocalPlayer() const override { return true; }

    // Loads the client file and, with `verify`, takes the server's text as the record.
    void OnLogin(const std::string& serverText, bool verify);
    void DataVerify(const std::string& serverText);
    // Applies the "update" of a reply and tells the game systems. Null when it holds no change.
    std::shared_ptr<UpdateData> UserDataUpdate(const base::Json& reply);
    void OnUserDataUpdate(const base::Json& reply) { UserDataUpdate(reply); }
    void UpdateUserTotemData(const base::Json& reply);
    void SyncFromServer(const UpdateData& changes);

    base::Json GetLocalHeroData() const { return data_; }
    // Walks a dotted path; false when a step is missing.
    bool GetFieldData(const std::string& path, base::Json& node) const;

    int AreaID() const;
    void SetAreaID(int id) { SetMember("areaId", std::to_string(id)); }
    int LevelID() const { return data_ ? data_["levelId"].AsInt() : -1; }
    void SetLevelID(int id) { SetMember("levelId", std::to_string(id)); }

    int GetLevelPlayedTimes(int levelId) const { return LevelEntry(levelId)["times"].AsInt(); }
    int GetLevelResetTimes(int levelId) const { return LevelEntry(levelId)["reset"].AsInt(); }
    bool CanSweep(int levelId) const;
    int GetChapterPlayedTimes(int chapter) const;
    int GetBossFightTimes() const { return data_["boss"]["times"].AsInt(); }
    void ResetAllLevels();

    base::Json GetAchievementData(bool done) const { return data_[done ? "achieveDone" : "achieve"]; }
    int GetAchievementParam(const std::string& id) const { return data_["achieve"][id].AsInt(); }
    base::Json GetMoonLevelData() const { return data_["moon"]; }
    base::Json GetTotemData() const { return data_["totem"]; }
    base::Json GetEnergyInfo() const { return data_["energy"].AsObject(); }
    int GetGuideStep() const { return data_["guideStep"].AsInt(); }
    std::string GetLockBtnList() const { return data_["lockBtnList"].AsString(); }
    int GetItemCountFromData(int itemId) const;
    // The summoner skill in use, or "".
    std::string GetSummonName() const;

    // Sign-ins of this month, and today's state. Neither looks at the year.
    int GetSigninTimes() const;
    int GetTodaySignState() const;

    base::Json GetSpirit(const std::string& objId) const;
    int GetSpiritPower(const std::string& objId) const { return GetSpirit(objId)["power"].AsInt(); }
    base::Json GetSpiritBySpiritId(const std::string& id) const;

    int GetWingLevel() const { return data_["wingLevel"].AsInt(); }
    base::Json GetEquipmentData(const std::string& slot) const { return data_["equipments"][slot]; }
    void UpdateHeroEquipments(const Equipment& equipment) override;
    // Only wings are put on and taken off, so both write the wing's entry whatever the slot.
    void AddEquipToHeroEquipments(const std::string& slot, int itemId, int enhanceLevel);
    void DelEquipFromHeroEquipments(const std::string& slot) { AddEquipToHeroEquipments(slot, 0, 0); }

    // The client file of the remembered account.
    void Load();
    void SaveClient() const;
    const base::Json& DataClient() const { return dataClient_; }
    void SetClientFELevelData(const std::vector<eFiveElement>& elements, const std::string& time);
    base::Json GetTowerOppData() const { return dataClient_["TowerOppData"]; }
    void SetTowerOppData(base::Json node);

private:
    void UpdateJson(const UpdateDataStruct& change);
    base::Json LevelEntry(int levelId) const { return data_["levels"][std::to_string(levelId)]; }

    std::string dataFileClient_;
    base::Json dataClient_;
};

}  // namespace Tavrin
