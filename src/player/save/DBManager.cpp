/*
 * Opens the player's save, brings it up to the game's content version and words save failures for
 * the player. Both forms of InitDataService go through OpenOrReport, which closes the previous
 * save, reads the configuration and calls Open; there CheckDB runs in one transaction before
 * copies are made. A save without a version is new and gets the starting heroes, items, treasures
 * and decks. What does not stop the start, such as a restored copy or a failed daily copy, waits
 * until TakeNotices collects it.
 */
#include "player/save/DBManager.h"

#include <fmt/core.h>

#include "assets/UpdateChecker.h"
#include "base/FirstUse.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "core/DebugManager.h"
#include "data/records/unit/HeroInfo.h"
#include "data/store/DbData.h"
#include "data/store/LocalizationInfo.h"
#include "data/store/Tables.h"
#include "data/store/XlsxData.h"
#include "engine/Log.h"
#include "engine/platform/Preferences.h"
#include "player/account/TavrinClientManager.h"
#include "player/records/ConfigInstInfo.h"
#include "player/records/HeroGroupInstInfo.h"
#include "player/records/HeroInstInfo.h"
#include "player/records/TreasureInstInfo.h"
#include "player/save/DataService.h"
#include "player/save/SQLiteConnection.h"
#include "player/save/SaveCopies.h"
#include "player/save/SaveFault.h"
#include "ui/framework/MsgBox.h"
#include "ui/framework/MsgBoxOK.h"

namespace Tavrin {
namespace {

using Heroes = std::vector<HeroInstInfo::Ptr>;

constexpr const char* kFirstTreasureBearer = "machao";
constexpr const char* kNewerSaveTold = "newerSaveTold";

struct StartingDeck {
    ECampType camp;
    const char* nameKey;
};
constexpr StartingDeck kStartingDecks[] = {{ECampType::wei, "UI.CardGroup.Wei.Default"},
                                           {ECampType::shu, "UI.CardGroup.Shu.Default"},
                                           {ECampType::wu, "UI.CardGroup.Wu.Default"}};

// A fault of the game's own files rather than of the save, and told as such.
struct DamagedGameData : std::runtime_error {
    using std::runtime_error::runtime_error;
};

base::Json ReadConfigFile() {
    std::string failure;
    const base::Json config = XlsxData::ReadConfig(failure);
    // Thrown as its own type so that OpenOrReport can tell the player about the game's files
    // instead of the save.
    if (!config) throw DamagedGameData(failure + " (in " + UpdateUtility::UpdateChecker::DataPath() + ")");
    return config;
}

// A name listed twice is given, and put in its camp's deck, once: a deck holds a card at most once.
std::vector<std::string> GiveHeroes(const base::Json& names) {
    std::vector<std::string> given;
    for (const base::Json& name : names.Items()) {
        if (HeroInfo::IsHero(name.Text()) && HeroInstInfo::AddNew(name.Text(), true))
            given.push_back(name.Text());
    }
    return given;
}

void GiveItems(const base::Json& items) {
    for (const base::Json& item : items.Items()) {
        // Only the first member of each entry counts: {"a": 3, "b": 5} gives three of a and
        // nothing of b. An entry without members is passed over.
        if (const auto members = item.Members(); !members.empty()) {
            ItemInstInfoBase::AddItemCount(members.front().first, members.front().second.AsInt(), false);
        }
    }
}

void GiveTreasures(const base::Json& names) {
    bool first = true;
    for (const base::Json& name : names.Items()) {
        // The exchange runs only after a treasure was added, so the bearer gets the first one that
        // succeeds. If the first name listed is unknown, the second treasure goes to him.
        if (TreasureInstInfo::AddNewTreasure(name.Text(), true) && std::exchange(first, false)) {
            TreasureInstInfo::getInstInfo(name.Text())->SetBelong(kFirstTreasureBearer);
        }
    }
}

// A camp that has cards of its own gets a deck of them, filled up with the cards that have no camp.
void MakeStartingDecks(const std::vector<std::string>& heroNames) {
    std::map<std::string, Heroes> byCamp;
    for (const std::string& name : heroNames) {
        const HeroInstInfo::Ptr hero = HeroInstInfo::byName(name);
        // Uses the record unchecked, so each name must belong to a hero the player has.
        byCamp[hero->heroInfo()->camp()].push_back(hero);
    }
    // The index makes an empty list when every hero has a camp. The reference stays valid while
    // the loop below adds further camps, because inserting into a std::map does not move its
    // elements.
    const Heroes& campless = byCamp[""];
    for (const auto& [camp, nameKey] : kStartingDecks) {
        Heroes deck = byCamp[base::EnumName(camp)];
        if (deck.empty()) continue;
        deck.insert(deck.end(), campless.begin(), campless.end());
        // Cuts from the end, so campless cards give way before the camp's own. The minimum matters
        // as well: resizing to the limit alone would pad a short deck with null heroes.
        deck.resize(std::min<size_t>(deck.size(), HeroGroupInstInfo::GroupCardsCountMax));
        HeroGroupInstInfo::AddNewGroup(LocalizationInfo::getText(nameKey), camp, deck);
    }
}

std::string TellRestoration(const Restoration& restored) {
    // With no file before and nothing set aside, there is no damage to explain and no kept file to
    // name.
    if (restored.damage == SaveFault::missing && restored.keptAs.empty())
        return LocalizationInfo::getTextWithParam("UI.save.restored", {restored.copy});
    return LocalizationInfo::getTextWithParam("UI.save.restoredDamaged",
                                              {TellFault(restored.damage), restored.copy, restored.keptAs});
}

// The copies are named within the save's folder.
std::string TellLinkedCopy(const std::string& linked) {
    const std::string name = base::FileName(linked);
    if (linked == DataService::DBTempFilePath()) {
        return LocalizationInfo::getTextWithParam("UI.save.tempLinked",
                                                  {name, base::FileName(DataService::BackupFilePath())});
    }
    return LocalizationInfo::getTextWithParam("UI.save.backupLinked", {name});
}

std::string TellOpenFailure(const std::exception& failure) {
    // The two failures with texts of their own are tested first; the rest is told as damage or as
    // a plain failure to open.
    if (dynamic_cast<const WrongSaveKey*>(&failure)) return LocalizationInfo::getText("UI.save.wrongKey");
    if (const auto* restore = dynamic_cast<const RestoreFailed*>(&failure)) {
        return LocalizationInfo::getTextWithParam(
            "UI.save.restoreFailed",
            {TellFault(restore->Planned().damage), restore->Planned().copy, TellFault(restore->Cause())});
    }
    const auto* database = dynamic_cast<const SQLiteException*>(&failure);
    const char* key = database && database->IsDamage() ? "UI.save.damaged" : "UI.save.openFailed";
    return LocalizationInfo::getTextWithParam(key, {TellCause(failure)});
}

// A restore that this start made, or an earlier one, is told before what went wrong after it.
void ReportOpenFailure(const std::exception& failure) {
    std::vector<std::string> messages;
    engine::Guard([&] {
        // Reads the copies by path and not through the DataService, since the open may have failed
        // before there was one.
        const SaveCopies copies(DataService::DBFilePath(), {});
        const std::vector<Restoration> restored = copies.Untold();
        for (const Restoration& restoration : restored) messages.push_back(TellRestoration(restoration));
        if (!restored.empty()) copies.ForgetUntold();
    });
    messages.push_back(TellOpenFailure(failure));
    MsgBoxOK::showInTurn(std::move(messages));
}

// Content versions are whole numbers; one that is not cannot be called newer.
bool IsNewerVersion(const std::string& version, const std::string& than) {
    const std::optional<int> number = base::ParseInt(version);
    const std::optional<int> other = base::ParseInt(than);
    // Compared as numbers, so "10" is newer than "9", which a comparison of text would deny. A new
    // save's empty version is no number and so never newer.
    return number && other && *number > *other;
}

// The notice of a newer save is given once for each account and version.
std::string NewerSaveMark(const std::string& version) {
    return TavrinClientManager::instance()->GetAccountKey() + " " + version;
}

}  // namespace

// Defined where DataService is a complete type, which its unique_ptr needs in order to delete it.
DBManager::DBManager() = default;
DBManager::~DBManager() = default;

DBManager& DBManager::GetInstance() {
    return base::FirstUse<DBManager>();
}

DataService* DBManager::GetDataService() {
    return GetInstance().ds_.get();
}

bool DBManager::IsOpen() {
    return GetDataService() && GetDataService()->IsOpen();
}

SQLiteConnection& DBManager::Connection() {
    // The result is a reference, so there is no null to return when no save was ever opened.
    if (!GetDataService()) throw SQLiteException::Misuse("no save is open");
    return GetDataService()->Conn();
}

void DBManager::CloseDB() {
    // The DataService object stays after closing, which is why IsOpen asks it as well as checking
    // the pointer.
    if (GetDataService()) GetDataService()->CloseDB();
}

void DBManager::ReportWriteFailure(const std::exception& failure) {
    // A failed open has a message of its own.
    if (GetInstance().opening_) return;
    MsgBox::show(DescribeWriteFailure(failure));
}

std::string DBManager::DescribeWriteFailure(const std::exception& failure) {
    const auto* database = dynamic_cast<const SQLiteException*>(&failure);
    const char* key = "UI.save.writeFailed";
    // A broken constraint is a matter of the data and not of the disk, so it is sorted out before
    // the disk's causes are looked at.
    if (database && database->IsConstraint()) {
        // This version's own rows keep its own rules; a newer version's tables may have more.
        if (!GetInstance().newerSave_.empty()) key = "UI.save.writeFailedNewerSave";
    } else {
        // A database failure carries its disk cause; for any other exception the cause is sought
        // in its message text.
        switch (database ? database->DiskFailure() : base::FailureIn(failure.what())) {
            case base::FileFailure::noSpace: key = "UI.save.writeFailedNoSpace"; break;
            case base::FileFailure::noPermission: key = "UI.save.writeFailedNoPermission"; break;
            case base::FileFailure::inTheWay:
            case base::FileFailure::other: break;
        }
    }
    return LocalizationInfo::getTextWithParam(key, {TellCause(failure)});
}

// Hands over what has gathered since the last call and clears it, so a caller must show all it
// receives.
std::vector<std::string> DBManager::TakeNotices() {
    std::vector<std::string> notices;
    DataService* service = GetDataService();
    if (!service) return notices;
    const std::vector<Restoration> restored = service->Restored();
    for (const Restoration& restoration : restored) notices.push_back(TellRestoration(restoration));
    if (!restored.empty()) service->ForgetRestoration();
    if (const std::string& linked = service->LinkedCopy(); !linked.empty()) {
        notices.push_back(TellLinkedCopy(linked));
        // Told once for each open.
        service->ForgetLinkedCopy();
    }
    // Bound by reference, so that the reset below clears the manager's own field and not a copy.
    if (std::optional<SaveFault>& failure = GetInstance().dailyCopyFailure_) {
        notices.push_back(
            LocalizationInfo::getTextWithParam("UI.save.dailyCopyFailed", {TellFault(*failure)}));
        failure.reset();
    }
    const std::string& newer = GetInstance().newerSave_;
    // The mark joins account and version, so another account or a still newer save is told again.
    if (!newer.empty() && engine::Preferences::GetString(kNewerSaveTold) != NewerSaveMark(newer)) {
        notices.push_back(
            LocalizationInfo::getTextWithParam("UI.save.newerVersion", {newer, GetInstance().gameVersion_}));
        engine::Preferences::SetString(kNewerSaveTold, NewerSaveMark(newer));
    }
    return notices;
}

bool DBManager::InitDataService() {
    return OpenOrReport(ReadConfigFile);
}

bool DBManager::InitDataService(const base::Json& config) {
    return OpenOrReport([&] { return config; });
}

bool DBManager::OpenOrReport(const std::function<base::Json()>& readConfig) {
    if (ds_) {
        // The old save is closed and its tables emptied before anything of the next one is read.
        ds_->CloseDB();
        Tables::clearAllTables();
    }
    // Drops what is held for the account in memory, such as the sign-in calendar's day and the
    // choices in SystemLevelInfo, so that none of it reaches the next account.
    base::ResetAccountInstances();

    // Keeps ReportWriteFailure quiet while the save is opened. Both handlers below run on to the
    // line that clears it; returning early from one would silence later write failures too.
    opening_ = true;
    try {
        Open(readConfig());
    } catch (const DamagedGameData& damage) {
        // The configuration is read before the save is opened.
        engine::Log::Exception(damage);
        // Needs no CloseDB: a previous save was closed above, and the new one has not been
        // touched.
        MsgBox::show(LocalizationInfo::getTextWithParam("UI.data.damaged", {damage.what()}));
    } catch (const std::exception& failure) {
        // Closed before the report, so that a save that failed halfway does not count as open in
        // the result.
        CloseDB();
        engine::Log::Exception(failure);
        ReportOpenFailure(failure);
    }
    opening_ = false;
    return IsOpen();
}

void DBManager::Open(const base::Json& config) {
    // The version marks a save as seeded. Without one, every start would give the defaults again.
    if (!config.IsObject()) throw std::runtime_error("read config json error");
    if (config["ver"].Text().empty()) throw std::runtime_error("no config for key : ver");

    const std::string accountKey = TavrinClientManager::instance()->GetAccountKey();
    // The new DataService is built before the assignment destroys the old one, so the old one must
    // already be closed, as OpenOrReport sees to.
    ds_ = std::make_unique<DataService>(DataService::DBFilePath(), DataService::GenerateDBKey(accountKey));
    // Table changes, starting gifts and settings share one transaction, so a failure partway does
    // not leave a half-filled save.
    SaveTransaction::Run([&] { CheckDB(*ds_, config); });
    // Comes after CheckDB, so a save whose update failed is not copied. Unlike the daily copy
    // below, a failure here ends the open.
    ds_->BackupDB();
    // The save and its other copies are sound without the day's copy, so the game goes on without it.
    dailyCopyFailure_.reset();
    try {
        ds_->DailyBackupDB();
    } catch (const std::runtime_error& failure) {
        engine::Log::Warning(
            fmt::format("The day's copy of the save could not be written: {}", failure.what()));
        dailyCopyFailure_ = FaultOf(failure);
    }
}

void DBManager::CheckDB(DataService& ds, const base::Json& config) {
    // Read before anything is written, because the old version decides both whether gifts are due
    // and whether the settings are replaced.
    const std::string oldVersion = ds.GetDBVer();
    const std::string version = config["ver"].Text();
    ds.CreateUpdateDB();
    if (oldVersion.empty()) {
        DbData::LoadData();
        UpdateDefault(config);
    }
    // A newer game's settings stay as they are: this one does not turn the save back to its own.
    DBManager& manager = GetInstance();
    manager.gameVersion_ = version;
    // With game version 11, a save at 12 is remembered as newer and keeps its settings, one at 10
    // gets the new settings, and one at 11 needs nothing. A new save has an empty version and so
    // gets the settings as well as the gifts.
    manager.newerSave_ = IsNewerVersion(oldVersion, version) ? oldVersion : "";
    if (manager.newerSave_.empty() && oldVersion != version) UpdateConfig(config);
}

void DBManager::UpdateDefault(const base::Json& config) {
    const std::vector<std::string> heroes = GiveHeroes(config["defaultHero"]);
    GiveItems(config["defaultItem"]);
    GiveTreasures(config["defaultTreasure"]);
    ItemInstInfoBase::AddItemCount("jinbi", config["defaultJinbi"].AsInt(), false);
    ItemInstInfoBase::AddItemCount("baozi", config["defaultBaozi"].AsInt(), false);
    // Comes after GiveHeroes, since the decks are built from the hero records it adds.
    MakeStartingDecks(heroes);
}

void DBManager::UpdateConfig(const base::Json& config) {
    using eConfig = ConfigInstInfo::eConfig;
    for (const eConfig entry : base::EnumValues<eConfig>()) {
        // The values start and end only mark the bounds, so a setting has to be declared between
        // them to be stored.
        if (entry <= eConfig::start || entry >= eConfig::end) continue;
        const std::string name = base::EnumName(entry);
        if (const std::string text = config[name].AsString(); !text.empty()) {
            ConfigInstInfo::setConfig(entry, text);
        } else {
            // A missing setting is logged and keeps its stored value; the others are still
            // written.
            DebugManager::LogError("no config for key : " + name);
        }
    }
}

}  // namespace Tavrin
