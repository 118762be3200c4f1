/*
 * Exercises the cached views that records are read through: by id, by text or integer key, in
 * groups, and as localized texts. Rows are written through Tables, and the tests then check when a
 * view notices. Clearing the tables takes effect at the next read, while a changed row may stay
 * hidden behind its old view until Tables::pushNotify delivers the change.
 */
#include "data/DataTest.h"
#include "data/store/DataGroup.h"
#include "data/store/DataIndex.h"
#include "data/store/DbTable.h"
#include "engine/platform/Settings.h"

namespace Tavrin {
namespace {

using base::Json;
using RecordViewsTest = DataTest;

// Rows without an id are numbered by position from 0. To mirror a second set under the same name,
// clear the tables first, as addTable keeps a table that is already there.
void Mirror(const char* rows) {
    Tables::addTable(std::make_shared<DbTable>("Inst", Json::Parse(rows).Items()));
}

TEST_F(RecordViewsTest, SaveViewsFollowTheNextAccount) {
    Mirror(R"([{"name": "first"}])");
    DataMgr<DataInfo> datas("Inst");
    const auto old = datas[0];
    // The second read must return the same object, not an equal one.
    EXPECT_EQ(datas[0], old);

    Tables::clearAllTables();
    EXPECT_EQ(datas.Count(), 0);
    Mirror(R"([{"name": "second"}])");
    EXPECT_EQ(datas[0]->name(), "second");
    // A view handed out earlier keeps its row after the table is gone.
    EXPECT_EQ(old->name(), "first");
}

TEST_F(RecordViewsTest, AnAbsentIdReadsAsAnEmptyRowUntilItIsAdded) {
    Mirror("[]");
    DataMgr<DataInfo> datas("Inst");
    EXPECT_EQ(datas[0]->name(), "");
    Tables::addRecord("Inst", Json::Object({{"name", "late"}}));
    EXPECT_EQ(datas[0]->name(), "late");

    DataMgr<DataInfo> unbound("Missing");
    EXPECT_THAT(unbound.All(), IsEmpty());
    EXPECT_THAT(TakeErrors(), ElementsAre("DataMgr Create Table failed Missing"));
}

TEST_F(RecordViewsTest, ViewsOfADynamicTableAreDroppedAtTheNextDelivery) {
    DataMgr<DataInfo> datas("State", true, true);
    EXPECT_EQ(datas[3]->id(), 3);
    Tables::addRecord("State", 3, Json::Object({{"name", "replaced"}}));
    // The empty view made by the read above is still cached, so the new row stays unseen until the
    // delivery.
    EXPECT_EQ(datas[3]->name(), "");
    Tables::pushNotify();
    EXPECT_EQ(datas[3]->name(), "replaced");
}

TEST_F(RecordViewsTest, TextIndexTrimsKeysAndKeepsTheFirst) {
    AddRows("T", R"([{"name": " fire ", "n": 1}, {"name": "fire", "n": 2}])");
    DataStrIndex<DataInfo> index("T", "name");
    // Both names trim to fire, so the second row is reported and the first keeps the key.
    EXPECT_THAT(TakeErrors(), ElementsAre("key duplicate : field:name,value:fire"));
    EXPECT_EQ(index["fire"]->getIntVal("n"), 1);
    // Only the stored keys are trimmed, not the key asked for.
    EXPECT_EQ(index[" fire "], nullptr);
    EXPECT_EQ(index.Count(), 2);
}

TEST_F(RecordViewsTest, IntegerIndexFollowsChanges) {
    Mirror(R"([{"key": 1, "on": 1, "name": "a"}, {"key": 1, "on": 1, "name": "b"}, {"key": 2, "on": 0}])");
    DataIntIndex<DataInfo> index("Inst", "key", "on", 1);
    EXPECT_EQ(index[1]->name(), "a");
    EXPECT_FALSE(index.ContainsKey(2));

    // Row 2 gains its key by being switched on. Removing row 0 takes key 1 away although row 1
    // carries it too, and record 9 is gone again before the delivery, so it leaves no key.
    Tables::updateRecord("Inst", 2, "on", "1");
    Tables::removeRecord("Inst", 0);
    Tables::addRecord("Inst", 9, Json::Object({{"key", 9}, {"on", 1}}));
    Tables::removeRecord("Inst", 9);
    Tables::pushNotify();
    EXPECT_TRUE(index.ContainsKey(2));
    EXPECT_FALSE(index.ContainsKey(1));
    EXPECT_FALSE(index.ContainsKey(9));
}

TEST_F(RecordViewsTest, GroupsSkipClosedRows) {
    AddRows("T", R"([{"name": "a", "g": 1}, {"name": "closed", "g": 1, "isOpen": 0},
                     {"name": "b", "g": 2}, {"name": "c", "g": 1}])");
    DataMgr<DataInfo> datas("T");
    DataGroup<DataInfo> byNumber(datas, "g");
    EXPECT_THAT(Names(byNumber[1]), ElementsAre("a", "c"));
    // The position counts open rows only: c is the fourth row of the table but has index 1 in its
    // group.
    EXPECT_EQ(byNumber[1][1]->indexInGroup(), 1);
    DataGroupStr<DataInfo> byText(datas, "g");
    EXPECT_EQ(byText.Count(), 2);
    EXPECT_FALSE(byText.isContainKey(""));
}

TEST_F(RecordViewsTest, EachParserRunsOnceForAView) {
    const DataInfo view;
    int runs = 0;
    const auto first = [&] { return ++runs; };
    const auto second = [&] { return ++runs * 10; };
    for (int i = 0; i < 2; ++i) {
        // A parser that ran again in the second round would give 3 here and 40 below.
        EXPECT_EQ(view.parsedOnce(first), 1);
        EXPECT_EQ(view.parsedOnce(second), 20);
    }
}

TEST_F(RecordViewsTest, TextsComeInTheLanguageSettledAtTheFirstRead) {
    AddRows("Localization", R"([{"name": "hi", "en": "Hi {0} {{!}}", "chs": "你好{0}"}])");
    EXPECT_EQ(LocalizationInfo::getTextWithParam(" hi ", {"Ma"}), "Hi Ma {!}");
    // A missing text gives back the trimmed key with its placeholder unfilled.
    EXPECT_EQ(LocalizationInfo::getTextWithParam(" no{0} ", {"Ma"}), "empty:no{0}");

    for (const auto& [locale, text] :
         {std::pair("de_DE", "Hi {0} {{!}}"), {"ja_JP", ""}, {"zh_CN", "你好{0}"}}) {
        // Setting none makes the next read settle the language from the locale again. German falls
        // back to English, whereas Japanese is a language of its own and stays empty.
        LocalizationInfo::SetLanguage(eLocalLanguage::none);
        engine::Settings::Set("locale", locale);
        EXPECT_EQ(LocalizationInfo::getText("hi"), text);
    }
    // Without that reset, a new locale changes nothing.
    engine::Settings::Set("locale", "en_GB");
    EXPECT_EQ(LocalizationInfo::getText("hi"), "你好{0}");
}

}  // namespace
}  // namespace Tavrin
