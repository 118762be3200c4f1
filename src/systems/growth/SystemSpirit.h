#pragma once

#include <array>
#include <map>
#include <string>
#include <utility>

#include "systems/Requests.h"
#include "systems/SystemBase.h"

namespace Tavrin {

class ItemBag;
class Spirit;
class SpiritBag;

// Summoning spirits and making them grow. Without a spirit bag the requests still leave and their replies
// still change the player's record; only the steps on the spirit itself are left out.
class SystemSpirit : public SystemBase {
public:
    // Reads SpiritLevelNeedExp and SpiritSummonDict. A piece that two spirits name is an error, and ends it.
    void LoadData();

    // A quality and the level inside it as one number from 1 to 13, and back.
    static int QualityToNum(int quality, int level);
    static std::pair<int, int> NumToQuality(int number);

    static SpiritBag* GetSpiritBag();
    static ItemBag* GetItemBag();
    static int GetMaxSpiritLevel(int heroLevel);
    // Throws for a magic id that is no number.
    static bool CanEquipMagic(const Spirit* spirit, const std::string& magicId);
    // Whether some spirit can be summoned or improved.
    bool NeedNotify() const;
    // A level's experience comes with its change list, so there is nothing to catch up on.
    void OnSpiritExpUpdate() {}

    // These two take a spirit's table id.
    void ReqSummonSpirit(const std::string& spiritId);
    void ReqBindSpirit(const std::string& spiritId, Asker owner, Answer callback);
    // The counts are those of the four experience items.
    void ReqUseSpiritExpItem(std::shared_ptr<Spirit> spirit, int count1, int count2, int count3, int count4);
    void ReqAutoComposeMagic(const std::string& magicId, int count);
    void ReqComposeMagic(const std::string& magicId, int count);
    void ReqDisciplineSpirit(const std::string& objId, Asker owner, Answer callback);
    void ReqEvolutionSpirit(const std::string& objId, Asker owner, Answer callback);
    void ReqAwakeSpirit(const std::string& objId, int awakeTimes, Asker owner, Answer callback);
    void ReqAddAwakeSkillLevel(const std::string& objId, int awakeTimes, int level);
    void ReqPromoteSpirit(const std::string& objId, Asker owner, Answer callback);
    // These two give whether the request was sent.
    bool ReqAutoEquipMagic(const std::string& objId, const std::string& magicId, int slot);
    bool ReqEquipMagic(const std::string& objId, const std::string& magicId, int slot, Asker owner,
                       Answer callback);

    void OnSummonSpirit(const base::Json& reply);
    void OnBindSpirit(const base::Json& reply);
    void OnUseSpiritExpItem(const base::Json& reply);
    void OnReqAutoComposeMagic(const base::Json& reply) { OnReqComposeMagic(reply); }
    void OnReqComposeMagic(const base::Json& reply);
    void OnDisciplineSpirit(const base::Json& reply);
    void OnEvolutionSpirit(const base::Json& reply);
    void OnAwakeSpirit(const base::Json& reply);
    void OnAddAwakeSkillLevel(const base::Json& reply);
    void OnReqPromoteSpirit(const base::Json& reply);
    void OnReqAutoEquipMagic(const base::Json& reply);
    void OnReqEquipMagic(const base::Json& reply);

    // The names of the spirits in the player's slots; "" is an empty one.
    std::array<std::string, 3> SpiritSlot;
    // What the operation under way works on.
    std::shared_ptr<Spirit> CurSpirit;
    // Of the last summons.
    std::string CurSpiritId;
    std::string CurSpiritName;
    std::map<int, int> SpiritLevelNeedExp;
    // By the id of a piece: its spirit's id, and how many summon it.
    std::map<int, std::pair<int, int>> SpiritSummonDict;

private:
    void Select(const std::string& objId);
    void Snapshot();
    void ApplyAndRefresh(const base::Json& reply);
    void AnnounceChange() const;
    void FinishGrowth(WeakCallback<>& waiting, const base::Json& reply);

    WeakCallback<> onAwakeSpiritEvent_;
    WeakCallback<> onDisciplineSpiritEvent_;
    WeakCallback<> onEvolutionSpiritEvent_;
    WeakCallback<> onEquipSpiritMagicEvent_;
    WeakCallback<> onPromoteSpiritEvent_;
    WeakCallback<> onBindSpiritEvent_;
};

}  // namespace Tavrin
