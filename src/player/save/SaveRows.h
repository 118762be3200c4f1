#pragma once

#include <optional>

#include "player/save/SQLiteData.h"

// The sixteen tables of a save. Column names are in players' files: add columns, never rename them.
namespace Tavrin {

// Marks a column that the mirror writes as quoted text.
inline constexpr bool kAsText = true;

// One day of the sign-in calendar.
struct SigninInst : SQLiteData {
    SigninInst() : SQLiteData(SQLiteTables::SigninInst) {}
    std::vector<Column> ListColumns() override {
        return {{"name", &name},
                {"day", &day, kAsText},
                {"resign", &resign, kAsText},
                {"signed", &signed_, kAsText},
                {"resetMonth", &resetMonth, kAsText}};
    }

    std::string name;
    int day = 0;
    int resign = 0;   // 1 when the day was caught up
    int signed_ = 0;  // the day of the month on which it was signed, or 0
    int resetMonth = 0;
};

// One named setting or progress value.
struct ConfigInst : SQLiteData {
    ConfigInst() : SQLiteData(SQLiteTables::ConfigInst) {}
    // Reads the open database, not its mirror.
    static std::optional<ConfigInst> GetConfig(const std::string& name);
    std::vector<Column> ListColumns() override { return {{"name", &name}, {"val", &val}}; }

    std::string name;
    std::string val;
};

// One owned card. The four positions hold the rank of the equipment worn there.
struct HeroInst : SQLiteData {
    HeroInst() : SQLiteData(SQLiteTables::HeroInst) {}
    std::vector<Column> ListColumns() override {
        return {{"name", &name}, {"star", &star}, {"level", &level}, {"Hand", &Hand},    {"Head", &Head},
                {"Body", &Body}, {"Foot", &Foot}, {"exp", &exp},     {"shared", &shared}};
    }

    std::string name;
    int star = 0;
    int level = 0;
    int Hand = 0;
    int Head = 0;
    int Body = 0;
    int Foot = 0;
    int exp = 0;
    int shared = 0;
};

// One deck.
struct HeroGroupInst : SQLiteData {
    HeroGroupInst() : SQLiteData(SQLiteTables::HeroGroupInst) {}
    std::vector<Column> ListColumns() override {
        return {{"id", &id}, {"heros", &heros}, {"camp", &camp}, {"groupName", &groupName}};
    }

    int id = 0;
    std::string heros;  // card names joined by ","
    int camp = 0;
    std::string groupName;
};

// Part of the file format, though the game keeps nothing in it.
struct ArchiveInst : SQLiteData {
    ArchiveInst() : SQLiteData(SQLiteTables::ArchiveInst) {}
    std::vector<Column> ListColumns() override {
        return {{"mode", &mode}, {"records", &records}, {"savetime", &savetime}};
    }
    std::vector<Column> ListMirrorColumns() override {
        return {{"mode", &mode}, {"savetime", &savetime}, {"records", &records}};
    }

    std::string mode;
    std::string records;
    std::string savetime;
};

// The best result of one level.
struct LevelInst : SQLiteData {
    LevelInst() : SQLiteData(SQLiteTables::LevelInst) {}
    std::vector<Column> ListColumns() override {
        return {{"name", &name},
                {"mode", &mode},
                {"star", &star},
                {"stage", &stage},
                {"nextPlayTime", &nextPlayTime}};
    }
    std::vector<Column> ListMirrorColumns() override {
        return {{"name", &name},
                {"star", &star},
                {"nextPlayTime", &nextPlayTime},
                {"mode", &mode},
                {"stage", &stage, kAsText}};
    }

    std::string name;
    std::string mode;
    int star = 0;
    int stage = 0;
    int64_t nextPlayTime = 0;  // local time, in seconds since year 1
};

// The stock of one piece of equipment.
struct EquipInst : SQLiteData {
    EquipInst() : SQLiteData(SQLiteTables::EquipInst) {}
    std::vector<Column> ListColumns() override { return {{"name", &name}, {"count", &count}}; }

    std::string name;
    int count = 0;
};

// The stock of one item or currency.
struct ItemInst : SQLiteData {
    ItemInst() : SQLiteData(SQLiteTables::ItemInst) {}
    std::vector<Column> ListColumns() override { return {{"name", &name}, {"count", &count}}; }

    std::string name;
    int count = 0;
};

// The award boxes of one chapter.
struct AwardInst : SQLiteData {
    AwardInst() : SQLiteData(SQLiteTables::AwardInst) {}
    std::vector<Column> ListColumns() override {
        return {{"name", &name}, {"type", &type}, {"datas", &datas}, {"awards", &awards}};
    }

    std::string name;
    std::string type;
    std::string datas;   // JSON: box key to state
    std::string awards;  // JSON: box key to rolled drops
};

// The two kept and the two pending bonuses of one equipment position of one hero.
struct EquipSmeltInst : SQLiteData {
    EquipSmeltInst() : SQLiteData(SQLiteTables::EquipSmeltInst) {}
    std::vector<Column> ListColumns() override {
        return {{"id", &id},
                {"name", &name},
                {"pos", &pos},
                {"smeltType1", &smeltType1},
                {"smeltValue1", &smeltValue1},
                {"smeltType2", &smeltType2},
                {"smeltValue2", &smeltValue2},
                {"smeltType1toBe", &smeltType1toBe},
                {"smeltValue1toBe", &smeltValue1toBe},
                {"smeltType2toBe", &smeltType2toBe},
                {"smeltValue2toBe", &smeltValue2toBe}};
    }

    int id = 0;
    std::string name;
    int pos = 0;
    std::string smeltType1;
    float smeltValue1 = 0;
    std::string smeltType2;
    float smeltValue2 = 0;
    std::string smeltType1toBe;
    float smeltValue1toBe = 0;
    std::string smeltType2toBe;
    float smeltValue2toBe = 0;
};

// One owned treasure.
struct TreasureInst : SQLiteData {
    TreasureInst() : SQLiteData(SQLiteTables::TreasureInst) {}
    std::vector<Column> ListColumns() override { return {{"id", &id}, {"name", &name}, {"belong", &belong}}; }

    int id = 0;
    std::string name;
    std::string belong;
};

// One lifetime counter.
struct StatisticsInst : SQLiteData {
    StatisticsInst() : SQLiteData(SQLiteTables::StatisticsInst) {}
    std::vector<Column> ListColumns() override { return {{"id", &id}, {"count", &count}}; }

    int id = 0;
    int count = 0;
};

// The status of one achievement.
struct AchievementInst : SQLiteData {
    AchievementInst() : SQLiteData(SQLiteTables::AchievementInst) {}
    std::vector<Column> ListColumns() override { return {{"id", &id}, {"status", &status}}; }

    int id = 0;
    int status = 0;
};

// The status of one tutorial step.
struct GuideInst : SQLiteData {
    GuideInst() : SQLiteData(SQLiteTables::GuideInst) {}
    std::vector<Column> ListColumns() override { return {{"id", &id}, {"status", &status}}; }

    int id = 0;
    int status = 0;
};

// One slot of the daily exclusive shop.
struct ShopItemInst : SQLiteData {
    ShopItemInst() : SQLiteData(SQLiteTables::ShopItemInst) {}
    std::vector<Column> ListColumns() override {
        return {{"id", &id}, {"itemName", &itemName}, {"bSellOut", &bSellOut}};
    }

    int id = 0;
    std::string itemName;
    bool bSellOut = false;
};

// One named point in time.
struct RefreshTimeInst : SQLiteData {
    RefreshTimeInst() : SQLiteData(SQLiteTables::RefreshTimeInst) {}
    std::vector<Column> ListColumns() override { return {{"name", &name}, {"timeTick", &timeTick}}; }

    std::string name;
    int64_t timeTick = 0;  // 100 ns ticks since year 1, or 0
};

}  // namespace Tavrin
