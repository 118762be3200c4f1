/*
 * Loads the campaign's source tables, runs the content checker over them and compares its
 * complaints with what is expected. Each test starts from freshly read tables in the fixture,
 * spoils cells, rows or whole tables in memory, and only then asks for the problems, so an edit
 * made after that call goes unseen. The untouched tables must give no complaint, and the tests
 * that expect an exact list of problems rest on that. The settings checker is tried apart from the
 * tables, on the shipped settings and on a short text.
 */
#include <gmock/gmock.h>

#include "base/Files.h"
#include "content/Check.h"
#include "engine/EngineTest.h"
#include "engine/resources/Paths.h"

namespace Tavrin::Content {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;

// One cell of the campaign gone wrong, in the first row whose `keyColumn` reads `key`.
struct Mistake {
    const char* table;
    const char* key;
    const char* column;
    const char* value;
    // A fragment of the message is enough. The place in front of it is compared separately.
    const char* complaint;
    // Left out by entries whose row is found by its name. TavrinSpawner rows, for example, are
    // looked up by "levelName", so those entries give it as a sixth value.
    const char* keyColumn = "name";
};

// All of these are applied to the same tables before one single check. A new entry must therefore
// neither mask another's complaint nor change a key by which a later entry finds its row.
constexpr Mistake kMistakes[] = {
    {"Hero", "machao", "skills", "thrust#no_such_skill", "no row of Skill with name \"no_such_skill\""},
    {"Hero", "liubei", "icon", "nobody", "no sprite \"nobody\""},
    {"Hero", "guanyu", "prefab", "Unit/nobody", "no template \"Prefab/Unit/nobody\""},
    {"Monster", "fucheng", "prefab", "Unit/liubei", "has no clip \"weak\""},
    {"Hero", "weiyan", "locName", "Unit.nobody", "no text \"Unit.nobody\""},
    {"Hero", "xuchu", "skills", "bare_challenge", "needs a normal attack"},
    {"Hero", "zhenji", "isOpen", "true", "isOpen is \"true\""},
    {"HeroAttr", "lvbu", "atk", "w*q", "atk may use only"},
    {"HeroAttr", "caocao", "t", "level*2", "t must be a plain number"},
    {"MonsterAttr", "muniu", "hpMax", "0", "dies as it is made"},
    {"Monster", "global", "lifeTime", "0", "lifeTime must be above 0"},
    {"Faction", "other", "enemy", "player#evil#nobody", "no row of Faction"},
    {"Skill", "slash", "lifeState", "", "corpses take"},
    {"Skill", "roar", "targetDist", "c|360|300", "cover the whole field"},
    {"Skill", "oath", "id", "1", "is also at"},
    {"SkillEffect", "roar_target2", "deadEnd", "", "deadEnd is"},
    {"SkillEffect", "slash_target1", "animation", "hit", "stuns it for ever"},
    {"SkillEffect", "volley_launch", "durTime", "0.1", "whole volley"},
    {"SkillState", "coma", "fear", "0", "fear is \"0\""},
    {"Level", "shu1_1", "durTime", "0", "durTime must be above 0"},
    {"Level", "shu1_4", "MaxScore", "999", "worth MaxScore"},
    {"Level", "wu2_3", "section", "5", "\"story|wu|1|2|4\""},
    {"TavrinSpawner", "shu1_1", "monsters", "huangjin_qi", "can fill no group", "levelName"},
    {"TavrinSpawner", "shu1_2", "heros", "wei_dao", "no row of Monster with name \"dao\"", "levelName"},
    {"SpawnerWave", "shu2_2", "durTime", "30", "the level's time does", "level"},
    {"Monster", "jianta", "subType", "liangcang", "subType must be \"normal\""},
    {"EquipNeed", "sword_2", "item2", "iron_2", "named twice"},
    {"Equipment", "bow_3", "BuyGold", "49", "must be one of 50"},
    {"Achievement", "100", "Award", "zhaoyun", "nothing to award", "TaskID"},
    {"Level", "shu3_4", "money", "100", "pays less gold than shu3_3"},
    {"DropTable", "wei2_chest1_1", "items100rate", "baozi|20_20#jinbi|10_10",
     "holds less gold than the chapter"},
    {"Localization", "UI.ok", "jp", "", "UI.ok has no text in jp"},
    {"Localization", "Unit.liubei", "kr", "", "Unit.liubei has no text in kr"},
    {"Localization", "UI.cancel", "cht", "取\U000F0000消",
     "UI.cancel in cht has \U000F0000 (U+F0000), which no font draws"},
    {"Localization", "UI.diff.hard", "chs", "(困难)", "UI.diff.hard in chs has a half-width \"(\""},
    {"Localization", "UI.settings.manage", "jp", "管理…",
     "UI.settings.manage in jp sets \"…\" on the baseline"},
    {"Localization", "Unit.guanyu", "jp", "Guan Yu", "Unit.guanyu in jp is the English text"},
    {"Localization", "UI.Money.NotEnough", "chs", "金币不足", "ends with \"。\" in cht but not in chs"},
    {"Localization", "UI.error.answer.versionUnreadable", "kr", "버전 {0}을(를) 읽을 수 없음",
     "leaves the particle (를) to the reader"},
    {"Localization", "UI.card.get", "kr", "{0}가 휘하에 합류했습니다!",
     "UI.card.get in kr fixes the particle 가 to whatever {0} holds"},
    {"Localization", "UI.error.unreachableAt", "kr", "계정 서버 {0}로 연결하지 못했습니다({1}).",
     "UI.error.unreachableAt in kr fixes the particle 로 to whatever {0} holds"},
    {"Localization", "UI.save.backupLinked", "kr", "사본 \"{0}\"는 링크입니다.",
     "UI.save.backupLinked in kr fixes the particle 는 to whatever {0} holds"},
    {"Localization", "UI.ready.duigong", "en", "Field battle",
     "says \"Field battle\" where the glossary names the word \"Duel\""},
    {"Localization", "UI.card.expGain", "en", "Exp+{0}", "UI.card.expGain in en says \"Exp\""},
    {"Localization", "UI.title.challenge.gc", "en", "Siege",
     "says \"Siege\" where the glossary names the word \"Attack\""},
    {"Localization", "UI.title.challenge.sc", "chs", "守城", "UI.title.challenge.sc in chs says \"守城\""},
    {"Localization", "UI.unify.rules", "en", "Draft a deck.", "UI.unify.rules in en says \"deck\""},
    {"Localization", "UI.home.shop", "chs", "商城", "UI.home.shop in chs says \"商城\""},
    {"Localization", "UI.home.signin", "jp", "デイリー", "UI.home.signin in jp says \"デイリー\""},
    {"Localization", "UI.home.endless", "kr", "무한 모드와 무한", "UI.home.endless in kr says \"무한\""},
    {"UIPanels", "Home", "Music", "Music/nowhere", "no sound \"Music/nowhere_day\"", "Name"},
    {"UIPanels", "Shop", "Path", "UI/Panels/Nowhere", "no template \"UI/Panels/Nowhere\"", "Name"},
};

class TableRulesTest : public engine::EngineTest {
protected:
    // Checks `tables` as they stand at the moment of the call, against a configuration read anew
    // from the folder.
    std::vector<std::string> Problems() const { return CheckTables(tables, ReadConfig(folder)); }

    // Must stay above `tables`: members are initialised in the order of their declaration, and
    // `tables` is read from this path.
    const std::string folder = engine::Paths::Content() / "tables";
    SourceTables tables = ReadSourceTables(folder, TAVRIN_DERIVED_TABLES);
};

TEST_F(TableRulesTest, TheCampaignPasses) {
    EXPECT_THAT(Problems(), testing::IsEmpty());
}

TEST_F(TableRulesTest, EachMistakeIsReportedAtItsSourceRow) {
    // Filled in the order of kMistakes, so that index i below means the same mistake in both.
    std::vector<std::string> places;
    for (const Mistake& mistake : kMistakes) {
        std::vector<SourceRow>& rows = tables.at(mistake.table);
        // Only the first match is altered, which matters where several rows share a key, as the
        // waves of one level may.
        const auto row = std::ranges::find(rows, mistake.key,
                                           [&](const SourceRow& row) { return row[mistake.keyColumn]; });
        // Stops the test at an entry whose key is in no row, before the end iterator is
        // dereferenced.
        ASSERT_NE(row, rows.end()) << mistake.key;
        row->cells.Set(mistake.column, mistake.value);
        places.push_back(row->place);
    }

    const std::vector<std::string> problems = Problems();
    for (size_t i = 0; i < places.size(); ++i) {
        // Both halves must hold for one and the same message, so a right complaint at a wrong row
        // does not count. The ": " closes the place, which keeps a place ending in 1 from matching
        // one that goes on to 12.
        EXPECT_THAT(problems, Contains(AllOf(testing::StartsWith(places[i] + ": "),
                                             HasSubstr(kMistakes[i].complaint))));
    }
    // Places name the source file and not the table: the first entry alters a Hero row, and that
    // comes from cards.tsv. Another entry put first would need another file here.
    EXPECT_THAT(places.front(), testing::StartsWith("content/campaign/cards.tsv:"));
}

TEST_F(TableRulesTest, ATextMayBeEmptyInTheLanguagesThatItsRowNames) {
    const auto text = std::ranges::find(tables.at("Localization"), "UI.ok",
                                        [](const SourceRow& row) { return row["name"]; });
    for (const char* language : {"jp", "sp", "kr"}) text->cells.Set(language, "");
    // Three languages are emptied and two of them excused, with # between the names, so sp alone
    // is left to complain about.
    text->cells.Set("blank", "jp#kr");
    EXPECT_THAT(Problems(), testing::ElementsAre(text->place + ": UI.ok has no text in sp"));
}

// A chain's goals of one and of six heroes: English and Spanish word each for its number.
TEST_F(TableRulesTest, AnAchievementIsWordedForTheNumberOfItsGoal) {
    // A key that is in no row gives an empty text, so the comparison fails in the ordinary way and
    // the end iterator is not read.
    const auto text = [&](std::string_view key, const char* language) {
        const auto row = std::ranges::find(tables.at("Localization"), key,
                                           [](const SourceRow& text) { return text["name"]; });
        return row == tables.at("Localization").end() ? "" : (*row)[language];
    };
    EXPECT_EQ(text("Achievement.200.about", "en"), "Raise a hero to one star.");
    EXPECT_EQ(text("Achievement.201.about", "en"), "Raise 6 heroes to one star.");
    EXPECT_EQ(text("Achievement.200.about", "sp"), "Lleva a un héroe a una estrella.");
    EXPECT_EQ(text("Achievement.201.about", "chs"), "将6名武将升至一星。");
}

TEST_F(TableRulesTest, AMissingTableOrFixedRowIsReported) {
    tables.erase("Spirit");
    // Takes the last row, which has to be "day31" for the complaint expected below.
    tables.at("Signin").pop_back();
    // The order counts too: the absent table is reported before the absent row.
    EXPECT_THAT(Problems(), testing::ElementsAre(HasSubstr("no table Spirit"), HasSubstr("\"day31\"")));
}

TEST_F(TableRulesTest, ASettingGivenTwiceIsReported) {
    const std::string shipped = engine::Paths::Content() / "appconfig.ini";
    EXPECT_THAT(CheckSettings(base::ReadFile(shipped).value_or(""), shipped), testing::IsEmpty());

    const std::string text = "; page=comment\n[links]\npage=a\nother=b=c\n[online]\n page = d\n";
    EXPECT_THAT(CheckSettings(text, "app.ini"),
                testing::ElementsAre("app.ini:6: page is also set at line 3, which this line overrides"));
}

}  // namespace
}  // namespace Tavrin::Content
