#include "player/save/DBManager.h"

#include "assets/UpdateChecker.h"
#include "base/FirstUse.h"
#include "core/DebugManager.h"
#include "data/records/unit/HeroInfo.h"
#include "data/store/DbData.h"
#include "data/store/LocalizationInfo.h"
#include "data/store/Tables.h"
#include "data/store/XlsxData.h"
#include "engine/Log.h"
#include "player/account/TavrinClientManager.h"
#include "player/records/ConfigInstInfo.h"
#include "player/records/HeroGroupInstInfo.h"
#include "player/records/HeroInstInfo.h"
#include "player/records/TreasureInstInfo.h"
#include "player/save/DataService.h"
#include "player/save/SQLiteConnection.h"
#include "ui/framework/MsgBox.h"

namespace Tavrin {
namespace {

using Heroes = std::vector<HeroInstInfo::Ptr>;

constexpr const char* kFirstTreasureBearer = "machao";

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
        if (const auto members = item.Members(); !members.empty()) {
            ItemInstInfoBase::AddItemCount(members.front().first, members.front().second.AsInt(), false);
        }
    }
}

void GiveTreasures(const base::Json& names) {
    bool first = true;
    for (const base::Json& name : names.Items()) {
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
        byCamp[hero->heroInfo()->camp()].push_back(hero);
    }
    const Heroes& campless = byCamp[""];
    for (const auto& [camp, nameKey] : kStartingDecks) {
        Heroes deck = byCamp[base::EnumName(camp)];
        if (deck.empty()) continue;
        deck.insert(deck.end(), campless.begin(), campless.end());
        deck.resize(std::min<size_t>(deck.size(), HeroGroupInstInfo::GroupCardsCountMax));
        HeroGroupInstInfo::AddNewGroup(LocalizationInfo::getText(nameKey), camp, deck);
    }
}

void TellOpenFailure(const std::exception& failure) {
    const auto* database = dynamic_cast<const SQLiteException*>(&failure);
    const char* key = database && database->IsDamage() ? "UI.save.damaged" : "UI.save.openFailed";
    std::string folder;
    engine::Guard([&] { folder = DataService::DBFileDir(); });
    MsgBox::show(LocalizationInfo::getTextWithParam(key, {failure.what(), folder}));
}

}  // namespace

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
    if (!GetDataService()) throw SQLiteException::Misuse("no save is open");
    return GetDataService()->Conn();
}

void DBManager::CloseDB() {
    if (GetDataService()) GetDataService()->CloseDB();
}

void DBManager::ReportWriteFailure(const std::exception& failure) {
    // A failed open has a message of its own.
    if (GetInstance().opening_) return;
    MsgBox::show(LocalizationInfo::getTextWithParam("UI.save.writeFailed", {failure.what()}));
}

void DBManager::TellRestoration() {
    DataService* service = GetDataService();
    if (!service || !service->Restored()) return;
    const Restoration& restoration = *service->Restored();
    const std::string folder = DataService::DBFileDir();
    MsgBox::show(restoration.damage.empty()
                     ? LocalizationInfo::getTextWithParam("UI.save.restored", {restoration.copy, folder})
                     : LocalizationInfo::getTextWithParam(
                           "UI.save.restoredDamaged",
                           {restoration.damage, restoration.copy, restoration.keptAs, folder}));
    service->ForgetRestoration();
}

bool DBManager::InitDataService() {
    return OpenOrReport(ReadConfigFile);
}

bool DBManager::InitDataService(const base::Json& config) {
    return OpenOrReport([&] { return config; });
}

bool DBManager::OpenOrReport(const std::function<base::Json()>& readConfig) {
    if (ds_) {
        ds_->CloseDB();
        Tables::clearAllTables();
    }
    base::ResetAccountInstances();

    opening_ = true;
    try {
        Open(readConfig());
    } catch (const DamagedGameData& damage) {
        // The configuration is read before the save is opened.
        engine::Log::Exception(damage);
        MsgBox::show(LocalizationInfo::getTextWithParam("UI.data.damaged", {damage.what()}));
    } catch (const std::exception& failure) {
        CloseDB();
        engine::Log::Exception(failure);
        TellOpenFailure(failure);
    }
    opening_ = false;
    return IsOpen();
}

void DBManager::Open(const base::Json& config) {
    // The version marks a save as seeded. Without one, every start would give the defaults again.
    if (!config.IsObject()) throw std::runtime_error("read config json error");
    if (config["ver"].Text().empty()) throw std::runtime_error("no config for key : ver");

    const std::string accountKey = TavrinClientManager::instance()->GetAccountKey();
    ds_ = std::make_unique<DataService>(DataService::DBFilePath(), DataService::GenerateDBKey(accountKey));
    SaveTransaction::Run([&] { CheckDB(*ds_, config); });
    ds_->BackupDB();
    ds_->DailyBackupDB();
}

void DBManager::CheckDB(DataService& ds, const base::Json& config) {
    const std::string oldVersion = ds.GetDBVer();
    ds.CreateUpdateDB();
    if (oldVersion.empty()) {
        DbData::LoadData();
        UpdateDefault(config);
    }
    if (oldVersion != config["ver"].Text()) UpdateConfig(config);
}

void DBManager::UpdateDefault(const base::Json& config) {
    const std::vector<std::string> heroes = GiveHeroes(config["defaultHero"]);
    GiveItems(config["defaultItem"]);
    GiveTreasures(config["defaultTreasure"]);
    ItemInstInfoBase::AddItemCount("jinbi", config["defaultJinbi"].AsInt(), false);
    ItemInstInfoBase::AddItemCount("baozi", config["defaultBaozi"].AsInt(), false);
    MakeStartingDecks(heroes);
}

void DBManager::UpdateConfig(const base::Json& config) {
    using eConfig = ConfigInstInfo::eConfig;
    for (const eConfig entry : base::EnumValues<eConfig>()) {
        if (entry <= eConfig::start || entry >= eConfig::end) continue;
        const std::string name = base::EnumName(entry);
        if (const std::string text = config[name].AsString(); !text.empty()) {
            ConfigInstInfo::setConfig(entry, text);
        } else {
            DebugManager::LogError("no config for key : " + name);
        }
    }
}

}  // namespace Tavrin
