/*
 * Answers lookups in the tables for mail, rankings, names, activities, guilds and advertising. The
 * getters ask Table for a kind and pick rows by id, by name or by matching columns, so a table
 * that is not loaded behaves like one without the row. Some misses pass through OrError or OrWarn,
 * which log and hand the absent node on; the others are silent. Nothing is cached here, and
 * GetRandName draws with the counts that GetRandNameParam supplies.
 */
#include "base/Text.h"
#include "data/gamedata/GameDataManager.h"
#include "data/gamedata/Miss.h"
#include "engine/time/Random.h"

namespace Tavrin {
namespace {

using base::Json;
using Row = ConfigTable::Row;
using Rows = ConfigTable::Rows;

}  // namespace

Row GameDataManager::GetMailData(int id) {
    return OrError(Table(eConfigFile::Mail).First({{"id", id}}), "No mail data.");
}

Row GameDataManager::GetSignInRewardData(int id) {
    return OrError(Table(eConfigFile::SignInReward).ById(id), "No SignInData data for id : {}", id);
}

Json GameDataManager::GetAchievementGuideData() {
    return OrWarn(Table(eConfigFile::AchievementGuide).Array(), "No AchievementGuide data ");
}

Json GameDataManager::GetAchievementData() {
    return OrWarn(Table(eConfigFile::Achievement).Array(), "No Achievement data ");
}

Row GameDataManager::GetRankData(Text name) {
    return OrError(Table(eConfigFile::Rank).ByName(name), "No Rank data for name : {}", name);
}

Row GameDataManager::GetRankData(int id) {
    return OrError(Table(eConfigFile::Rank).ById(id), "No Rank data for id : {}", id);
}

// Gives every ranking whose required level is reached, not just the highest: with "reqLevel" 10,
// 20 and 30, level 20 yields the first two.
Rows GameDataManager::GetRankDataByLevel(int level) {
    return Table(eConfigFile::Rank).Where([level](const Row& row) {
        return row["reqLevel"].AsInt() <= level;
    });
}

Json GameDataManager::GetRankAward(Text rankName) {
    return Json::ArrayOf(Table(eConfigFile::RankAward).Where({{"rankName", rankName}}));
}

// Counts the filled cells of each column. GetRandName uses the counts as limits for row numbers,
// so the filled cells of a column must stand at its top without gaps: 60 male names have to fill
// the first 60 rows.
GameDataManager::NameCounts GameDataManager::GetRandNameParam() {
    NameCounts counts;
    for (const Row& row : Table(eConfigFile::RandName).All()) {
        counts.first += !row["firstName"].Text().empty();
        counts.male += !row["maleName"].Text().empty();
        counts.female += !row["femaleName"].Text().empty();
    }
    return counts;
}

// Draws the two parts from separate rows, for example "firstName" of row 12 and "maleName" of row
// 40. The counts are not checked against the table; without a table the name is empty.
std::string GameDataManager::GetRandName(bool male, NameCounts counts) {
    const Json rows = Table(eConfigFile::RandName).Array();
    if (!rows) return {};
    const Row first = rows[engine::Random::Range(0, counts.first)];
    const Row second = rows[engine::Random::Range(0, male ? counts.male : counts.female)];
    return first["firstName"].Text() + second[male ? "maleName" : "femaleName"].Text();
}

// Looks the whole text up as one banned word. A longer text that merely contains such a word needs
// GetIllegalTextPattern.
bool GameDataManager::IsIllegalText(Text text) {
    return Table(eConfigFile::IllegalText).IndexedByName(text).IsPresent();
}

std::string GameDataManager::GetIllegalTextPattern() {
    std::vector<std::string> words;
    for (const Row& row : Table(eConfigFile::IllegalText).All()) words.push_back(row["name"].AsString());
    // The words "a" and "b" give "(a|b)". Without words the result is empty, which as an
    // expression would match any text, so test for that before searching.
    return words.empty() ? "" : "(" + base::Join(words, "|") + ")";
}

Row GameDataManager::GetActiveActivityData(int id) {
    return OrError(Table(eConfigFile::Activity).ById(id), "No activity data for id : {}", id);
}

// With `onlyEnabled` false, the rows that are switched off are included as well.
Json GameDataManager::GetActiveActivityArr(bool onlyEnabled) {
    return Json::ArrayOf(onlyEnabled ? Table(eConfigFile::Activity).Where({{"enable", 1}})
                                     : Table(eConfigFile::Activity).All());
}

Json GameDataManager::GetDailyData() {
    return Table(eConfigFile::Daily).Array();
}

Row GameDataManager::GetDailyData(Text name) {
    return Table(eConfigFile::Daily).ByName(name);
}

Row GameDataManager::GetGuildIconData(Text id) {
    return Table(eConfigFile::GuildIcon).ByIdText(id);
}

int GameDataManager::GetGuildIconCount() {
    return Table(eConfigFile::GuildIcon).Array().Size();
}

Row GameDataManager::GetGuildTreasureData(Text name) {
    return OrWarn(Table(eConfigFile::GuildTreasure).ByName(name), "No guild treasure data : name {}", name);
}

Json GameDataManager::GetGuildManorArr() {
    return Table(eConfigFile::GuildManor).Array();
}

Row GameDataManager::GetGuildManorData(int id) {
    return OrWarn(Table(eConfigFile::GuildManor).ById(id), "No guild manor data : id {}", id);
}

Row GameDataManager::GetGuildFacility(Text name, int level) {
    return OrWarn(Table(eConfigFile::GuildFacility).First({{"faName", name}, {"level", level}}),
                  "No guild facility data : name {}, level:{}", name, level);
}

Row GameDataManager::GetGuildDonate(Text name, int itemId) {
    return OrWarn(Table(eConfigFile::GuildDonate).First({{"faName", name}, {"itemId", itemId}}),
                  "No guild donate data : name {}, item Id:{}", name, itemId);
}

// The table has a row for each role and a column for each operation, so `operation` must be a
// column name. Only a stored 1 grants the right; a missing role or column is logged as a warning.
bool GameDataManager::GetGuildAuth(Text operation, Text role) {
    return OrWarn(Table(eConfigFile::GuildAuth).First({{"name", role}})[operation],
                  "No guild auth data : operation {}, role name :{}", operation, role)
               .AsInt() == 1;
}

Json GameDataManager::GetSocialMediaData() {
    return Table(eConfigFile::SocialMedia).Array();
}

Json GameDataManager::GetADDataArr() {
    return OrError(Table(eConfigFile::AD).Array(), "No AD data.");
}

Row GameDataManager::GetADData(int id) {
    return OrWarn(Table(eConfigFile::AD).ById(id), "No AD data : id {}", id);
}

}  // namespace Tavrin
