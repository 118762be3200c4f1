/*
 * Keeps two stores for the local player: the server's record in `data_` and the client file in
 * `dataClient_`. A reply's change list is decoded, written into the record path by path, and then
 * passed to the item bag, the global bus and the energy system. The readers look values up in the
 * record on each call and cache nothing. Load must run before the client file can be saved,
 * because it sets the path.
 */
#include "player/model/PlayerLocal.h"

#include "base/Files.h"
#include "base/JsonBinary.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "core/DebugManager.h"
#include "core/GameManager.h"
#include "core/LocalTimeBehaviour.h"
#include "core/Messenger.h"
#include "core/util/Utility.h"
#include "data/records/skill/SkillInfo.h"
#include "engine/platform/Application.h"
#include "player/account/UserDataManager.h"
#include "player/model/Equipment.h"
#include "systems/economy/SystemEnergy.h"
#include "systems/growth/SystemItemBag.h"

namespace Tavrin {
namespace {

using base::Json;

// The result of a level won with every star.
constexpr int kBestResult = 3;

// The day of the last sign-in, if that lies in the present month of any year.
std::optional<int> SigninDayOfThisMonth(const Json& signin, const base::DateTime& today) {
    const std::optional<std::uint64_t> time = base::ParseUInt64(signin["prevTime"].Text());
    const auto latest = static_cast<std::uint64_t>(base::DateTime::MaxValue().ToUnixMilliseconds());
    // Text that is no unsigned number, or a time beyond what DateTime can hold, counts as no
    // sign-in and is not converted.
    if (!time || *time > latest) return std::nullopt;
    const base::DateTime last = Utility::FromUnixTime(*time);
    // With a last sign-in on 5 March, 9 March gives 5 and 2 April gives nothing.
    return last.Month() == today.Month() ? std::optional(last.Day()) : std::nullopt;
}

void WritePiece(Json entry, int itemId, int enhancement) {
    // The entry is a handle to a node in the record, so setting members here changes the record
    // itself. An absent entry is skipped.
    if (entry) entry.Set("id", itemId).Set("enhanced", enhancement);
}

}  // namespace

// The server's record

void PlayerLocal::OnLogin(const std::string& serverText, bool verify) {
    // Load announces localDataFinished before the server's text is taken, so its listeners cannot
    // count on the new record yet.
    Load();
    if (verify && !serverText.empty()) DataVerify(serverText);
}

void PlayerLocal::DataVerify(const std::string& serverText) {
    Initialize(Json::Parse(serverText));
}

std::shared_ptr<Player::UpdateData> PlayerLocal::UserDataUpdate(const Json& reply) {
    // The list comes as JSON text, or as the node itself.
    const Json member = reply["update"];
    const Json list = member.IsString() ? Json::Parse(member.Text()) : member;
    if (!list) return nullptr;

    auto changes = std::make_shared<UpdateData>();
    changes->Parse(list);
    // A list without changes is logged and goes no further: neither the game systems nor the bus
    // hear of it.
    if (changes->Datas.empty()) {
        DebugManager::LogWarning("PlayerLocal::UserDataUpdate: Result is " + reply.ToString() + ".");
        return nullptr;
    }
    // The record is brought up to date first, so the systems and listeners called below read the
    // new values from it.
    SyncFromServer(*changes);
    GameManager::ItemBagSys().UpdateItem(*changes);
    Messenger::Broadcast(Messenger::eEvent::userDataUpdate, *changes);
    GameManager::EnergySys().UpdateEnergy();
    return changes;
}

void PlayerLocal::UpdateUserTotemData(const Json& reply) {
    UserDataUpdate(reply);
    Messenger::Broadcast(Messenger::eEvent::updateTotemUI, "0");
}

void PlayerLocal::SyncFromServer(const UpdateData& changes) {
    for (const UpdateDataStruct& change : changes.Datas) UpdateJson(change);
}

// Missing objects on the path are made, whatever the kind of change.
void PlayerLocal::UpdateJson(const UpdateDataStruct& change) {
    const std::vector<std::string> keys = change.GetKeyArray();
    // An empty path names no member, and one longer than kMaxDepth would nest deeper than the
    // limit.
    if (keys.empty() || keys.size() > static_cast<size_t>(Json::kMaxDepth)) return;
    Json node = data_;
    for (size_t index = 0; index < keys.size(); ++index) {
        // A plain value in the middle of the path ends the change, as does a missing record at the
        // first step. Parents made before that point stay.
        if (!node.IsObject()) return;
        if (!node[keys[index]]) node.Set(keys[index], Json::Object());
        // The walk stops at the parent of the last key. For "levels.101.times" it ends on the node
        // of "101", and "times" is then set or removed there.
        if (index + 1 < keys.size()) node = node[keys[index]];
    }
    if (change.eUpdateType == eDataUpdateType::delete_) {
        node.Remove(keys.back());
    } else if (change.eUpdateType != eDataUpdateType::invalid) {
        const Json parsed = Json::Parse(change.Value);
        // The value travels as text: "5" is stored as a number and "{...}" as an object, while
        // text that does not parse is kept as a string.
        node.Set(keys.back(), parsed ? parsed : Json(change.Value));
    }
}

bool PlayerLocal::GetFieldData(const std::string& path, Json& node) const {
    // The output is overwritten even when the walk fails, so a caller must go by the result.
    node = data_;
    for (const std::string& key : base::Split(path, '.')) node = node[key];
    return node.IsPresent();
}

int PlayerLocal::AreaID() const {
    if (!data_) return 0;
    const int id = data_["areaId"].AsInt();
    // 0 is kept for a player without a record; an area stored as 0 reads as 1.
    return id == 0 ? 1 : id;
}

bool PlayerLocal::CanSweep(int levelId) const {
    return LevelEntry(levelId)["result"].AsInt() == kBestResult;
}

int PlayerLocal::GetChapterPlayedTimes(int chapter) const {
    return data_["chapterPassTimes"][std::to_string(chapter)].AsInt();
}

void PlayerLocal::ResetAllLevels() {
    // Each level is a handle into the record, so the zeros land there. "result" is left alone, and
    // CanSweep answers as before.
    for (auto [id, level] : data_["levels"].Members()) level.Set("times", 0).Set("reset", 0);
}

int PlayerLocal::GetItemCountFromData(int itemId) const {
    return data_["items"][std::to_string(itemId)]["count"].AsInt();
}

std::string PlayerLocal::GetSummonName() const {
    for (const auto& [idText, state] : GetCharacterSummonerSkillIDs()) {
        const std::optional<int> id = base::ParseInt(idText);
        // The first skill in use with a numeric id and a row in the skill table wins; entries that
        // fail a test are passed over.
        if (state != "1" || !id) continue;
        if (const auto skill = SkillInfo::byId()[*id]) return skill->name();
    }
    return {};
}

int PlayerLocal::GetSigninTimes() const {
    const Json signin = data_["signin"];
    if (!signin) return 0;
    const base::DateTime today = LocalTimeBehaviour::GetInstance().GetServerTime();
    // Only the presence of a day matters here: a count from another month reads as 0.
    return SigninDayOfThisMonth(signin, today) ? signin["times"].AsInt() : 0;
}

int PlayerLocal::GetTodaySignState() const {
    const Json signin = data_["signin"];
    if (!signin) return 0;
    const base::DateTime today = LocalTimeBehaviour::GetInstance().GetServerTime();
    // An empty optional equals no day, so a sign-in from another month gives 0 just as one from
    // yesterday does.
    return SigninDayOfThisMonth(signin, today) == today.Day() ? signin["state"].AsInt() : 0;
}

Json PlayerLocal::GetSpirit(const std::string& objId) const {
    return objId.empty() ? Json() : data_["spirits"][objId];
}

Json PlayerLocal::GetSpiritBySpiritId(const std::string& id) const {
    for (const auto& [objId, spirit] : data_["spirits"].Members()) {
        // `objId` is the key in the record, while `id` is a member of the spirit, hence the scan;
        // the first match wins. The test for an empty id keeps it from matching an entry without
        // one.
        if (!id.empty() && spirit["id"].Text() == id) return spirit;
    }
    return {};
}

void PlayerLocal::UpdateHeroEquipments(const Equipment& equipment) {
    // EnsureObject below makes missing entries, so this check keeps it from being used where there
    // is no record.
    if (!data_.IsObject()) return;
    WritePiece(data_.EnsureObject("equipments").EnsureObject(equipment.ItemSubType), equipment.ItemId(),
               equipment.EnhancedTimes);
}

void PlayerLocal::AddEquipToHeroEquipments(const std::string&, int itemId, int enhanceLevel) {
    // Unlike UpdateHeroEquipments, this makes no entry: with no "wing" in the record nothing is
    // written.
    WritePiece(GetEquipmentData(Item::eItemSubType::wing), itemId, enhanceLevel);
}

// The client file

void PlayerLocal::Load() {
    const std::string fileName = UserDataManager::ThePlayerAccount().LoginName + "_client.json";
    // Both stores are reset first. If the name is refused, the path stays empty and SaveClient
    // writes nothing, while the setters still work in memory.
    dataFileClient_.clear();
    dataClient_ = Json::Object();
    // A login name with a path separator could otherwise point outside the data folder.
    if (base::IsSinglePathElement(fileName)) {
        dataFileClient_ = base::JoinPath(engine::Application::DataFolder(), fileName);
        // A file that is not a whole object is started again.
        try {
            // A missing file is read as empty content. Whatever goes wrong, `dataClient_` remains
            // the empty object made above, and the next save replaces the file.
            const Json stored = base::JsonFromBinary(base::ReadFile(dataFileClient_).value_or(""));
            if (stored.IsObject()) dataClient_ = stored;
        } catch (const std::runtime_error& failure) {
            DebugManager::LogError("cannot read " + dataFileClient_ + ": " + failure.what());
        }
    } else {
        DebugManager::LogError("PlayerLocal::Load: the login name cannot name a file.");
    }
    // Sent on failure too, so whoever waits for the client data is not left waiting.
    Messenger::Broadcast(Messenger::eEvent::localDataFinished);
}

void PlayerLocal::SaveClient() const {
    if (!dataClient_ || dataFileClient_.empty()) return;
    std::string error;
    // A failed write is only logged; the data stays in memory and goes out with the next save.
    if (!base::WriteFileAtomic(dataFileClient_, base::JsonToBinary(dataClient_), &error)) {
        DebugManager::LogError("PlayerLocal::SaveClient: " + error);
    }
}

void PlayerLocal::SetClientFELevelData(const std::vector<eFiveElement>& elements, const std::string& time) {
    Json list = Json::Array();
    // Elements are stored as their enum numbers, so renumbering eFiveElement would change the
    // meaning of files already saved.
    for (const eFiveElement element : elements) list.Add(static_cast<int>(element));
    dataClient_.EnsureObject("FELevelData").Set("FEList", list).Set("LastTime", time);
    SaveClient();
}

void PlayerLocal::SetTowerOppData(Json node) {
    dataClient_.Set("TowerOppData", std::move(node));
    SaveClient();
}

}  // namespace Tavrin
