/*
 * Sends spirit and magic requests to the server and applies the replies. A request that makes a
 * spirit grow or equips it puts that spirit in CurSpirit, and callers that want an answer leave a
 * callback. The handlers for those replies merge them into the player's record, refresh CurSpirit
 * through the bag, and run callbacks, sounds and broadcasts. Where old values are to be compared,
 * Snapshot has to come before the merge. LoadData fills the summoning table that NeedNotify reads.
 */
#include "systems/growth/SystemSpirit.h"

#include <algorithm>

#include "core/AudioMgr.h"
#include "core/Messenger.h"
#include "player/model/Inventory.h"
#include "player/model/ItemBag.h"
#include "player/model/Spirit.h"
#include "player/model/SpiritBag.h"
#include "systems/Online.h"

namespace Tavrin {
namespace {

using namespace online;
using eEvent = Messenger::eEvent;

constexpr char kLevelUpSound[] = "Sound/BGM/Lvup";
// The number of level 0 in each quality, from 1 on. The highest quality has no other levels.
constexpr std::array kFirstNumbers = {1, 2, 4, 8, 13};
constexpr int kTopQuality = kFirstNumbers.size();

bool CanImprove(const std::shared_ptr<Spirit>& spirit) {
    return spirit->CanPromote() || spirit->CanEquipAny() || spirit->CanAwake() ||
           (spirit->CanEvolution() && spirit->EnoughEvolutionItem());
}

}  // namespace

void SystemSpirit::LoadData() {
    SpiritLevelNeedExp = Config().GetSpiritLevelNeedExp();
    // Cleared so that a second load does not take its own earlier rows for duplicates.
    SpiritSummonDict.clear();
    for (const Json& row : Config().GetSpiritArray().Items()) {
        const int piece = row["needPieceId"].AsInt();
        // try_emplace keeps the first spirit for a piece and reports false for a second one; the
        // rows after that are not read.
        if (SpiritSummonDict.try_emplace(piece, row["id"].AsInt(), row["needPieceNumber"].AsInt()).second)
            continue;
        DebugManager::LogError(
            base::Format("SystemSpirit::LoadData: Two spirits need the piece {0}.", piece));
        return;
    }
}

// Quality 3, level 2 gives 4 + 2 = 6, and an unknown quality gives 1. The level is not checked and
// must lie inside its quality, for instance 0 to 3 in quality 3: a 4 there would give 8, the
// number of quality 4, level 0.
int SystemSpirit::QualityToNum(int quality, int level) {
    if (quality < 1 || quality > kTopQuality) return kFirstNumbers.front();
    return kFirstNumbers[quality - 1] + (quality == kTopQuality ? 0 : level);
}

std::pair<int, int> SystemSpirit::NumToQuality(int number) {
    // Clamping keeps the quality at 1 or more, and so the index below at 0 or more. For 6 the
    // first larger entry is 8 at index 3, so the quality is 3 and the level 6 - 4 = 2.
    number = std::clamp(number, kFirstNumbers.front(), kFirstNumbers.back());
    const int quality =
        static_cast<int>(std::ranges::upper_bound(kFirstNumbers, number) - kFirstNumbers.begin());
    return {quality, number - kFirstNumbers[quality - 1]};
}

SpiritBag* SystemSpirit::GetSpiritBag() {
    return Inventory::spiritBag();
}

ItemBag* SystemSpirit::GetItemBag() {
    return Inventory::itemBag();
}

int SystemSpirit::GetMaxSpiritLevel(int heroLevel) {
    const Json row = Config().GetHeroAttrData(heroLevel);
    // Without a row for that level, the hero's own level is the limit.
    return row ? row["maxSpiritLevel"].AsInt() : heroLevel;
}

bool SystemSpirit::CanEquipMagic(const Spirit* spirit, const std::string& magicId) {
    // Comes ahead of the parsing, so with no spirit a bad id does not throw.
    if (!spirit) return false;
    const int id = RequireInt(magicId);
    const auto magic = GetSpiritBag() ? GetSpiritBag()->GetMagic(id) : nullptr;
    return magic && spirit->Info.Level >= magic->ItemReqLevel &&
           (!magic->NeedAwake() || spirit->AwakeTimes() > 0);
}

bool SystemSpirit::NeedNotify() const {
    const SpiritBag* spirits = GetSpiritBag();
    const ItemBag* items = GetItemBag();
    if (!spirits || !items) return false;
    for (const auto& [piece, recipe] : SpiritSummonDict) {
        const auto [spiritId, needed] = recipe;
        // Enough pieces count only for a spirit not yet owned; the bag is asked with the table id
        // as text.
        if (items->GetItemCounter(piece) >= needed && !spirits->GetSpiritById(std::to_string(spiritId)))
            return true;
    }
    return std::ranges::any_of(spirits->GetSortedSpiritList(), CanImprove);
}

void SystemSpirit::Select(const std::string& objId) {
    // With no bag this clears the earlier choice, so a reply is not applied to a spirit chosen
    // before.
    CurSpirit = GetSpiritBag() ? GetSpiritBag()->GetSpirit(objId) : nullptr;
}

void SystemSpirit::ReqSummonSpirit(const std::string& spiritId) {
    // Kept for OnSummonSpirit, which looks the new spirit up by this id once the reply has been
    // merged.
    CurSpiritId = spiritId;
    Server().ReqSummonSpirit(spiritId);
}

void SystemSpirit::ReqBindSpirit(const std::string& spiritId, Asker owner, Answer callback) {
    onBindSpiritEvent_.Add(owner, std::move(callback));
    Server().ReqBindSpirit(spiritId);
}

void SystemSpirit::ReqUseSpiritExpItem(std::shared_ptr<Spirit> spirit, int count1, int count2, int count3,
                                       int count4) {
    CurSpirit = std::move(spirit);
    if (CurSpirit) Server().ReqUseSpiritExpItem(CurSpirit->ObjId, count1, count2, count3, count4);
}

void SystemSpirit::ReqAutoComposeMagic(const std::string& magicId, int count) {
    Server().ReqAutoComposeMagic(magicId, count);
}

void SystemSpirit::ReqComposeMagic(const std::string& magicId, int count) {
    Server().ReqComposeMagic(magicId, count);
}

void SystemSpirit::ReqDisciplineSpirit(const std::string& objId, Asker owner, Answer callback) {
    Select(objId);
    onDisciplineSpiritEvent_.Add(owner, std::move(callback));
    Server().ReqDisciplineSpirit(objId);
}

void SystemSpirit::ReqEvolutionSpirit(const std::string& objId, Asker owner, Answer callback) {
    Select(objId);
    onEvolutionSpiritEvent_.Add(owner, std::move(callback));
    Server().ReqEvolutionSpirit(objId);
}

void SystemSpirit::ReqAwakeSpirit(const std::string& objId, int awakeTimes, Asker owner, Answer callback) {
    Select(objId);
    onAwakeSpiritEvent_.Add(owner, std::move(callback));
    Server().ReqAwakeSpirit(objId, awakeTimes);
}

void SystemSpirit::ReqAddAwakeSkillLevel(const std::string& objId, int awakeTimes, int level) {
    Select(objId);
    Server().ReqAddAwakeSkillLevel(objId, awakeTimes, level);
}

void SystemSpirit::ReqPromoteSpirit(const std::string& objId, Asker owner, Answer callback) {
    Select(objId);
    onPromoteSpiritEvent_.Add(owner, std::move(callback));
    Server().ReqPromoteSpirit(objId);
}

bool SystemSpirit::ReqAutoEquipMagic(const std::string& objId, const std::string& magicId, int slot) {
    Select(objId);
    return Server().ReqAutoEquipMagic(objId, magicId, slot);
}

bool SystemSpirit::ReqEquipMagic(const std::string& objId, const std::string& magicId, int slot, Asker owner,
                                 Answer callback) {
    Select(objId);
    onEquipSpiritMagicEvent_.Add(owner, std::move(callback));
    return Server().ReqEquipMagic(objId, magicId, slot);
}

// Keeps the values from before a change, for the screens to compare.
void SystemSpirit::Snapshot() {
    if (CurSpirit) CurSpirit->SetSpiritPrevInfo();
}

void SystemSpirit::ApplyAndRefresh(const Json& reply) {
    // The record is merged before the spirit is refreshed; the other way round, the refresh would
    // come ahead of the new data.
    Me().UserDataUpdate(reply);
    if (CurSpirit && GetSpiritBag()) GetSpiritBag()->UpdateSpirit(*CurSpirit);
}

void SystemSpirit::AnnounceChange() const {
    if (CurSpirit) Messenger::Broadcast(eEvent::Spiritchanged, CurSpirit->SpiritName);
}

// The shared end of discipline, evolution, awakening and promotion; `waiting` is the event of that
// one operation. Its callback runs after the refresh and before the broadcast.
void SystemSpirit::FinishGrowth(WeakCallback<>& waiting, const Json& reply) {
    ApplyAndRefresh(reply);
    waiting.Fire({true});
    AudioMgr::playSound(kLevelUpSound);
    AnnounceChange();
}

void SystemSpirit::OnSummonSpirit(const Json& reply) {
    Me().UserDataUpdate(reply);
    // Looked up only after the merge, so that a spirit just added can be found. If there is none,
    // CurSpiritName keeps its old value and nothing is broadcast.
    const auto summoned = GetSpiritBag() ? GetSpiritBag()->GetSpiritById(CurSpiritId) : nullptr;
    if (!summoned) return;
    CurSpiritName = summoned->SpiritName;
    Messenger::Broadcast(eEvent::Spiritchanged, CurSpiritName);
}

void SystemSpirit::OnBindSpirit(const Json& reply) {
    // Only the spirit's id is taken from this reply; it is not merged like the others.
    Me().UpdateBindSpirit(reply["spiritId"].AsString());
    onBindSpiritEvent_.Fire({true});
}

void SystemSpirit::OnUseSpiritExpItem(const Json& reply) {
    Snapshot();
    ApplyAndRefresh(reply);
    AudioMgr::playSound("Sound/UI/Use_Exp");
    if (CurSpirit) Messenger::Broadcast(eEvent::SpiritUseItem);
    AnnounceChange();
    // Released last, since both broadcasts above depend on it.
    CurSpirit.reset();
}

void SystemSpirit::OnReqComposeMagic(const Json& reply) {
    AudioMgr::playSound("Sound/UI/Intensify");
    Me().UserDataUpdate(reply);
}

void SystemSpirit::OnDisciplineSpirit(const Json& reply) {
    FinishGrowth(onDisciplineSpiritEvent_, reply);
}

void SystemSpirit::OnEvolutionSpirit(const Json& reply) {
    FinishGrowth(onEvolutionSpiritEvent_, reply);
}

void SystemSpirit::OnAwakeSpirit(const Json& reply) {
    // Has to precede FinishGrowth, whose refresh would otherwise come before the old values are
    // kept.
    Snapshot();
    FinishGrowth(onAwakeSpiritEvent_, reply);
}

void SystemSpirit::OnAddAwakeSkillLevel(const Json& reply) {
    Snapshot();
    ApplyAndRefresh(reply);
    if (CurSpirit) Messenger::Broadcast(eEvent::SpiritAwakeSkillChanged, CurSpirit->SpiritName);
    AnnounceChange();
    AudioMgr::playSound(kLevelUpSound);
}

void SystemSpirit::OnReqPromoteSpirit(const Json& reply) {
    FinishGrowth(onPromoteSpiritEvent_, reply);
}

void SystemSpirit::OnReqAutoEquipMagic(const Json& reply) {
    Snapshot();
    ApplyAndRefresh(reply);
    AudioMgr::playSound("Sound/UI/Loaded");
    AnnounceChange();
}

void SystemSpirit::OnReqEquipMagic(const Json& reply) {
    // The shared steps run first, so the callback comes after the refresh and the broadcast.
    OnReqAutoEquipMagic(reply);
    onEquipSpiritMagicEvent_.Fire({true});
}

}  // namespace Tavrin
