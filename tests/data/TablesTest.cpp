/*
 * Covers the table store and what feeds it: typed reads of text cells, added and merged rows,
 * change notices, read-only file tables, mirrors of saved rows, server pushes, sheets and saved
 * settings. A write to Tables can be read at once, but its notice waits for Tables::pushNotify.
 * ListenTo registers listeners for changes, for one record and for the table, which all append to
 * one list; Deliver pushes the waiting notices and empties that list, so a test compares one
 * delivery at a time. PlayerSave queues the notices of its settings in the same way, behind a
 * pushNotify of its own.
 */
#include "core/Trace.h"
#include "data/DataTest.h"
#include "data/store/DataReceiver.h"
#include "data/store/DbTable.h"
#include "data/store/PlayerSave.h"
#include "data/store/ServerSave.h"
#include "data/store/Tables.h"
#include "data/store/XlsData.h"
#include "data/store/XlsxTable.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/SceneObject.h"
#include "net/login/NetMgr.h"

namespace Tavrin {
namespace {

using base::Json;
using namespace std::string_literals;

class TablesTest : public DataTest {
protected:
    void ListenTo(const std::string& table, int id) {
        Tables::registNotify(table,
                             {this, [this](Tables::Opt op, int changed) {
                                  heard.push_back(fmt::format("op{} {}", static_cast<int>(op), changed));
                              }});
        // This listener is a member function, not a lambda, so that a test can name it again to
        // unregister it.
        Tables::registNotify(table, id, {this, &TablesTest::OnRecord});
        Tables::registClearTableNotify(table, {this, [this] { heard.push_back("table"); }});
    }

    std::vector<std::string> Deliver() {
        Tables::pushNotify();
        return std::exchange(heard, {});
    }

    std::vector<std::string> heard;

public:
    // It is public because each test is a derived class, and C++ would not let one form
    // &TablesTest::OnRecord from a protected member.
    void OnRecord() { heard.push_back("record"); }
};

TEST_F(TablesTest, CellsReadAsNumbersOrGiveTheDefault) {
    // Fractions are cut towards zero and commas are skipped, while text that is no number gives
    // the default, 7. The last value is 2^24 + 1, which a float cannot hold, so it shows that
    // whole numbers are not read by way of a float.
    const struct {
        const char* text;
        int whole;
        float decimal;
    } cases[] = {{"12", 12, 12},
                 {" 3", 3, 3},
                 {"-1.9", -1, -1.9f},
                 {"1e3", 1000, 1000},
                 {"1,250.5", 1250, 1250.5f},
                 {"abc", 7, 7},
                 {"", 7, 7},
                 {"16777217", 16777217, 16777216}};
    for (const auto& [text, whole, decimal] : cases) {
        Tables::updateRecord("T", 0, "cell", text);
        const auto record = Tables::getRecord("T", 0);
        EXPECT_EQ(record->getInt("cell", 7), whole) << text;
        EXPECT_EQ(record->getLong("cell", 7), whole) << text;
        EXPECT_EQ(record->getFloat("cell", 7), decimal) << text;
    }
    EXPECT_TRUE(Tables::s2bool("TRUE"));
    EXPECT_FALSE(Tables::s2bool("2"));
}

TEST_F(TablesTest, HexadecimalCellsHaveNoPrefixOrSign) {
    // Eight digits fill the 32 bits, so FFFFFFFF is -1 as an int and 4294967295 as the wider type.
    // Ten digits fit only the wider type, and the narrow read gives the default.
    const struct {
        const char* text;
        int whole;
        std::int64_t wide;
    } cases[] = {{" fF ", 255, 255},
                 {"FFFFFFFF", -1, 0xffffffff},
                 {"1fFFffFFff", 7, 0x1fffffffff},
                 {"+1", 7, 7},
                 {"-1", 7, 7},
                 {"0x1f", 7, 7},
                 {"", 7, 7}};
    for (const auto& [text, whole, wide] : cases) {
        EXPECT_EQ(Tables::x2i(text, 7), whole) << text;
        EXPECT_EQ(Tables::x2l(text, 7), wide) << text;
        // One error is expected for each text that the narrow read refuses, even where the wide
        // read falls back to 7 as well.
        EXPECT_EQ(TakeErrors().size(), whole == 7 ? 1u : 0u) << text;
    }
}

TEST_F(TablesTest, UnreadableNumbersAreTraced) {
    Trace::addMask(2);
    Trace::setUseText(true);
    Tables::updateRecord("T", 0, "'empty'='','half'='2.5'"s);
    // An empty cell gives the default without a trace; only a cell with text that is no whole
    // number is worth one.
    Tables::getIntValue("T", 0, "empty", 0);
    EXPECT_EQ(Trace::text(), "");
    Tables::getIntValue("T", 0, "half", 0);
    EXPECT_EQ(Trace::text(), "[ffff00]TryParse Int32 error: 2.5[-]\n");
}

TEST_F(TablesTest, AddReplacesAndUpdateMerges) {
    // A value may contain an equals sign of its own. The part without a value and the trailing
    // comma add nothing.
    Tables::addRecord("T", 5, "'a'='1','b'='x=y','broken',"s);
    // The merge keeps b, stores the empty text as a real value of a, and keeps the list as JSON
    // text.
    Tables::updateRecord("T", 5, Json::Object({{"a", ""}, {"list", Json::Array({1, 2})}}));
    EXPECT_THAT(Tables::getRecord("T", 5)->getFields(),
                ElementsAre(Pair("a", ""), Pair("b", "x=y"), Pair("id", "5"), Pair("list", "[1,2]")));

    // Adding over an existing record drops a and list, which the new row lacks. The id is filled
    // in from the record number.
    Tables::addRecord("T", 5, Json::Object({{"b", 2}}));
    EXPECT_THAT(Tables::getRecord("T", 5)->getFields(), ElementsAre(Pair("b", "2"), Pair("id", "5")));

    // Without a number, the row goes after the highest one in use, here to 6.
    Tables::addRecord("T", Json::Object({{"b", 3}}));
    EXPECT_EQ(Tables::getIntValue("T", 6, "b", 0), 3);
}

TEST_F(TablesTest, ATableTakesAnyNumberOfFields) {
    for (int i = 0; i < 300; ++i) Tables::setIntValue("T", 0, fmt::format("f{}", i), i);
    // The reading waits until all the fields are written, so that a late column that took the
    // place of an early one would show.
    for (int i = 0; i < 300; ++i) ASSERT_EQ(Tables::getIntValue("T", 0, fmt::format("f{}", i), -1), i);
}

TEST_F(TablesTest, NoticesFoldAndComeInOrder) {
    ListenTo("T", 1);
    Tables::addRecord("T", 1, Json::Object());
    Tables::updateRecord("T", 1, "a", "1");
    Tables::updateRecord("T", 1, "a", "2");
    Tables::removeRecord("T", 2);
    EXPECT_THAT(heard, IsEmpty());
    // The table and record listeners are called once each, before the changes, which follow in the
    // order of writing. The two updates fold into one, and removing a record that was never there
    // is still announced.
    EXPECT_THAT(Deliver(), ElementsAre("table", "record", "op0 1", "op1 1", "op2 2"));

    Tables::setIntValue("T", 1, "a", 3);
    // Clearing the table drops the notices that were waiting, that of the write just before
    // included.
    Tables::clearTable("T");
    EXPECT_THAT(Deliver(), IsEmpty());
}

TEST_F(TablesTest, ListenersMayLeaveWriteAndThrow) {
    ListenTo("T", 1);
    Tables::updateRecord("T", 1, "a", "1");
    // The write is already queued, but a listener that leaves before the delivery is not called.
    Tables::unregistNotify("T", 1, {this, &TablesTest::OnRecord});
    EXPECT_THAT(Deliver(), ElementsAre("table", "op1 1"));

    // A write made during a delivery is announced in the next one, so listeners cannot keep a
    // delivery going forever. The exception is caught and reported, and does not reach the caller
    // of pushNotify.
    Tables::registClearTableNotify("Other", [] {
        Tables::updateRecord("T", 1, "a", "2");
        throw std::runtime_error("broken listener");
    });
    Tables::updateRecord("Other", 0, "a", "1");
    EXPECT_THAT(Deliver(), IsEmpty());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken listener")));
    EXPECT_THAT(Deliver(), ElementsAre("table", "op1 1"));
}

TEST_F(TablesTest, FileTablesAreReadOnlyAndSurviveASecondSignIn) {
    // A missing isOpen or the number 2 leaves a row open; 0 and the text 1.0 close it.
    AddRows("Hero", R"([{"a": 1}, {"isOpen": 0}, {"isOpen": "1.0"}, {"isOpen": 2, "b": true}])");
    Tables::addTable(std::make_shared<DbTable>("HeroInst", std::vector<Json>{}));
    // The write is refused with an error that names the table, and cell a stays 1.
    Tables::setIntValue("Hero", 0, "a", 9);
    Tables::clearAllTables();

    EXPECT_EQ(Tables::getTable("HeroInst"), nullptr);
    const auto table = Tables::getTable("Hero");
    // Count includes the closed rows, which getRecords and get leave out.
    EXPECT_EQ(table->Count(), 4);
    EXPECT_THAT(table->getRecords().Keys(), ElementsAre(0, 3));
    EXPECT_EQ(table->get(0)->getInt("a"), 1);
    std::string value;
    // Row 0 has no b of its own, but the column exists because of row 3, so the read succeeds. No
    // row has c.
    EXPECT_TRUE(table->get(0)->getValue("b", value));
    EXPECT_FALSE(table->get(0)->getValue("c", value));

    EXPECT_EQ(table->get(1), nullptr);
    Tables::addTable(std::make_shared<DynamicTable>("Hero"));
    EXPECT_EQ(Tables::getTable("Hero"), table);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Hero"), "addTable(), table already exist: Hero"));
}

TEST_F(TablesTest, MirrorsKeyRowsByIdOrPosition) {
    // The first row with an id wins, yet the column that only the dropped duplicate has still
    // joins the columns shared by all rows.
    DbTable byId("A", Json::Parse(R"([{"id": 7, "n": 1}, {"id": 7, "n": 2, "late": 3}, {"id": 9}])").Items());
    EXPECT_THAT(byId.getRecords().Keys(), ElementsAre(7, 9));
    EXPECT_EQ(byId.get(7)->getInt("n"), 1);
    EXPECT_THAT(byId.get(9)->getIndexFields()->Names(), ElementsAre("id", "n", "late"));

    // Rows without an id take their position, which can then be read as their id.
    DbTable byPosition("B", Json::Parse(R"([{"name": "a"}, {"name": "b"}])").Items());
    EXPECT_EQ(byPosition.get(1)->getInt("id"), 1);
    EXPECT_EQ(byPosition.getNextId(), 2);
}

TEST_F(TablesTest, PushedRowsFillTheColumnsThatHaveValues) {
    DataReceiver receiver("Pushed");
    receiver.setFields("a,b,c");
    // Two values for three columns: c is left out of the record, not stored as empty.
    receiver.updateRecord(4, "1,2");
    EXPECT_THAT(Tables::getRecord("Pushed", 4)->getFields(),
                ElementsAre(Pair("a", "1"), Pair("b", "2"), Pair("id", "4")));
}

TEST_F(TablesTest, ServerTextsArriveAsKeyAndValue) {
    const auto store = engine::SceneObject::Create("store")->AddComponent<ServerSave>();
    store->c_addStoreData("gold:12:extra");
    // A text without a colon stores nothing, so the read below gives its default.
    store->c_addStoreData("nothing");
    store->c_addStoreData("gold:13");
    EXPECT_EQ(ServerSave::getInt("gold", 0), 13);
    EXPECT_EQ(ServerSave::getString("nothing", "none"), "none");
    EXPECT_EQ(ServerSave::getInt("name", 7), 7);
    ServerSave::putToMemory("name", "Cao");
    // The value is there now, but it is no number, so the default still comes back.
    EXPECT_EQ(ServerSave::getInt("name", 7), 7);
    EXPECT_EQ(ServerSave::getString("name", ""), "Cao");
}

TEST_F(TablesTest, SheetsAreTablesWhileTheirComponentLives) {
    const auto node = engine::SceneObject::Create("sheets");
    // The node is kept inactive until the sheets are filled in, so that they are in place when the
    // component starts.
    node->SetActive(false);
    node->AddComponent<XlsData>()->sheets = {
        {"book", "one", {{}, {{"int", "time"}}, {{"id", "wait"}}, {{"10", "1m5s"}}, {{"11", "2s"}}}}};
    node->SetActive(true);
    EXPECT_EQ(Tables::getRecordCount("book_one"), 2);
    EXPECT_EQ(Tables::getIntValue("book_one", 10, "wait", 0), 65);
    EXPECT_EQ(Tables::getStringValue("book_one", 11, "nope"), "");
    EXPECT_THAT(TakeErrors(), ElementsAre("XlsTable getValue error, table:book_one,index:11,field:nope"));

    engine::DestroyImmediate(node);
    EXPECT_EQ(Tables::getTable("book_one"), nullptr);
}

TEST_F(TablesTest, ScopedSettingsCarryServerAndAccountNumber) {
    engine::Preferences::DeleteAll();
    // This account takes number 0, so the current one becomes number 1 in the keys below. The
    // server reads as -1 until one is saved.
    EXPECT_EQ(PlayerSave::getSavedAccId("earlier"), 0);
    EXPECT_EQ(PlayerSave::getSaveName("Volume", true), "-1_1_Volume");
    EXPECT_EQ(engine::Preferences::GetString("AccName_1"), NetMgr::s_getAcc());

    PlayerSave::registNotify("Volume", {this, &TablesTest::OnRecord});
    PlayerSave::saveServerId(12);
    PlayerSave::setInt("Volume", 3, true);
    // This write goes to the plain name, so the scoped key still holds 3. The two writes share a
    // name and a listener and give one notice.
    PlayerSave::setInt("Volume", 4, false);
    PlayerSave::pushNotify();
    EXPECT_EQ(engine::Preferences::GetInt("12_1_Volume"), 3);
    EXPECT_THAT(heard, ElementsAre("record"));
}

// A damaged count numbers nobody below 0: the first account is number 0, and keeps it.
TEST_F(TablesTest, ANegativeAccountCountStillNumbersTheFirstAccountZero) {
    engine::Preferences::DeleteAll();
    engine::Preferences::SetInt("AccCount", -1);
    EXPECT_EQ(PlayerSave::getSavedAccId("ann"), 0);
    EXPECT_EQ(PlayerSave::getSavedAccId("ann"), 0);
    // The count goes from -1 straight to 1, and asking for the same account again does not raise
    // it.
    EXPECT_EQ(engine::Preferences::GetInt("AccCount"), 1);
}

// Writes fold into one notice for the same listeners, not for the same name, so that a listener that came
// after the last one left still hears of the write made while it listened.
TEST_F(TablesTest, ASettingsNewListenerHearsOfTheWriteMadeWhileItListened) {
    PlayerSave::registNotify("Volume", {this, &TablesTest::OnRecord});
    PlayerSave::setInt("Volume", 3, false);
    PlayerSave::unregistNotify("Volume", {this, &TablesTest::OnRecord});
    PlayerSave::registNotify("Volume", {this, [this] { heard.push_back("again"); }});
    // Folded into the first write's notice, whose only listener has left, this one would be heard
    // by nobody.
    PlayerSave::setInt("Volume", 4, false);
    PlayerSave::pushNotify();
    EXPECT_THAT(heard, ElementsAre("again"));
}

}  // namespace
}  // namespace Tavrin
