/*
 * Pins down the small helpers: cell parsers, number and date conversion, geometry, dice rolls,
 * encryption, stream reading, prefab spawning and Lua table reading. Most checks are a literal
 * input beside its exact result, so they double as a description of the formats. Helpers that
 * recover from bad input log an error, which the tests collect with TakeErrors, while others
 * throw. The tests for rolls, templates and the clock depend on shared state, so the order of
 * calls within them matters.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "base/Encoding.h"
#include "base/Files.h"
#include "battle/scene/level/PvPRandom.h"
#include "core/debug/StackTest.h"
#include "core/util/BitMask.h"
#include "core/util/CTools.h"
#include "core/util/CoreTools.h"
#include "core/util/RandomIndex.h"
#include "core/util/ScriptsAnalysisTool.h"
#include "core/util/Utility.h"
#include "engine/EngineTest.h"
#include "engine/platform/Application.h"
#include "engine/resources/Resources.h"
#include "engine/time/Clock.h"

namespace Tavrin {
namespace {

using base::DateTime;
using engine::SceneObject;
using engine::Vec3;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::Pair;
using UtilityTest = engine::EngineTest;

// The container type is deduced from the parser's own output parameter, so one helper serves
// lists, maps and vectors of pairs.
template <class Container>
Container Parsed(void (*parser)(std::string_view, Container&), std::string_view cell) {
    Container out;
    parser(cell, out);
    return out;
}

TEST_F(UtilityTest, CellParsersSkipWhatTheirPatternsMiss) {
    EXPECT_THAT(Parsed(Utility::String2Infos_0, "1|2|3|-4"), ElementsAre(Pair(1, 2), Pair(3, -4)));
    // The second 攻 is dropped and the first value kept, and hp|x is skipped since x is no number.
    // String2Infos_1_2 below keeps repeated keys.
    EXPECT_THAT(Parsed(Utility::String2Infos_1, "攻|10;def|-5,攻|7 hp|x"),
                ElementsAre(Pair("攻", 10), Pair("def", -5)));
    EXPECT_THAT(Parsed(Utility::String2Infos_1_2, "a|1,a|2"), ElementsAre(Pair("a", 1), Pair("a", 2)));
    EXPECT_THAT(Parsed(Utility::String2Infos_2, "hp|5-5"), ElementsAre(Pair("hp", 5)));
    // This parser drops the second a, while String2Infos_6 on the same cell keeps it.
    EXPECT_THAT(Parsed(Utility::String2Infos_3, "a,b a;c"), ElementsAre("a", "b", "c"));
    EXPECT_THAT(Parsed(Utility::String2Infos_6, "a,b a;c"), ElementsAre("a", "b", "a", "c"));
    // Only decimal digits count as word characters among the numerals.
    EXPECT_THAT(Parsed(Utility::String2Infos_6, "x²y ½ Ⅷ 火_7"), ElementsAre("x", "y", "火_7"));
    EXPECT_THAT(Parsed(Utility::String2Infos_8, "a/b|c/d.e"), ElementsAre(Pair("a/b", "c/d.e")));
    // The split is at the last underscore, so a_b_c and a_b_d share the key a_b and the first
    // wins. e_f has too few parts to match.
    EXPECT_THAT(Parsed(Utility::Express2Info1, "a_b_c a_b_d e_f"), ElementsAre(Pair("a_b", "c")));
    EXPECT_THAT(Parsed(Utility::Express2Info2, "atk|a|b"), ElementsAre(Pair("atk", "a|b")));

    Utility::Map<Utility::IntPair> ranges;
    Utility::Map<int> rates;
    // One cell fills two maps under the same key: 10_20 is the range and 5000 the rate.
    Utility::String2Infos_5("gold|10_20-5000", ranges, &rates);
    EXPECT_THAT(ranges, ElementsAre(Pair("gold", Pair(10, 20))));
    EXPECT_THAT(rates, ElementsAre(Pair("gold", 5000)));
}

TEST_F(UtilityTest, BadNumbersAreLoggedButRepeatedKeysThrow) {
    EXPECT_THAT(Parsed(Utility::String2Infos_9, "a|1.2.3,dist|12.5"), ElementsAre(Pair("dist", 12.5f)));
    EXPECT_EQ(Utility::String2Color32("1#2#300", 0), engine::kWhite);
    EXPECT_EQ(CoreTools::s2Seconds("H"), 0);
    EXPECT_EQ(Utility::ConvertToInt("abc"), 0);
    // One error for each call above: 1.2.3 fits the pattern but is no number, 300 does not fit a
    // colour byte, and H and abc hold no digits.
    EXPECT_EQ(TakeErrors().size(), 4u);

    Utility::Map<std::string> powers;
    EXPECT_THROW(Utility::Express2SpecificInfo("2^3+2^4", "^", "[0-9]+", "[0-9]+", powers),
                 Utility::DuplicateKey);
    // The pair read before the repeated key stays in the caller's map, so a throw does not leave
    // the output untouched.
    EXPECT_THAT(powers, ElementsAre(Pair("2", "3")));
}

TEST_F(UtilityTest, ReadsConditionsRangesAndNumbers) {
    EXPECT_THAT(*Utility::ExpressParse("hp>=30"), ElementsAre("hp", ">=", "30"));
    // There is no => operator, so the equals sign stays with the left operand. In the next line
    // nothing stands before the operator and there is no result.
    EXPECT_THAT(*Utility::ExpressParse("a=>b"), ElementsAre("a=", ">", "b"));
    EXPECT_FALSE(Utility::ExpressParse(">=5"));
    // The number is 5 throughout: a round bracket excludes the bound, a square one includes it, a
    // range without brackets holds nothing, and an empty one holds everything.
    for (const auto& [range, holds] :
         {std::pair{"[1,5)", false}, {"(1, 5]", true}, {"1,5", false}, {"", true}}) {
        EXPECT_EQ(Utility::isNumberInRange(5, range), holds) << range;
    }
    // 16777217 is 2 to the 24th plus 1, which a float can't hold, so the conversion must not pass
    // through one. Fractions are cut towards zero, and blanks and thousands commas are ignored.
    for (const auto& [text, number] :
         {std::pair{"16777217", 16777217}, {"-3.7", -3}, {" 1,200 ", 1200}, {"", 0}}) {
        EXPECT_EQ(Utility::ConvertToInt(text), number);
    }
    // Unlike the colour parts, the alpha argument wraps to a byte: 300 - 256 = 44.
    EXPECT_EQ(Utility::String2Color32("1#2#3", 300), engine::Color::FromBytes(1, 2, 3, 44));
}

TEST_F(UtilityTest, TheSmallToolsKeepTheirRules) {
    BitMask mask;
    mask.set(63);
    // The copy has its own bits, so clearing 63 in the mask leaves it set here. Bit 63 is the top
    // bit of the second 32-bit word, which reads as the smallest int.
    const BitMask copy = mask;
    mask.clear(63);
    EXPECT_EQ(copy.getInt(1), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(copy.getInt(0), 0);
    EXPECT_FALSE(mask.check(63));
    EXPECT_THROW(mask.set(64), std::out_of_range);

    RandomIndex pair(2);
    RandomIndex three(3);
    // An index may not repeat the one before, and 0 counts as the one before the first draw. With
    // two choices that forces 1, 0, 1, 0.
    for (int i = 0, last = 0; i < 40; ++i) {
        EXPECT_EQ(pair.getRandomIndex(), 1 - i % 2);
        const int next = three.getRandomIndex();
        EXPECT_NE(next, last);
        last = next;
    }
    // With one choice there is nothing to alternate with, so 0 is returned.
    EXPECT_EQ(RandomIndex(1).getRandomIndex(), 0);

    std::string mark;
    for (const auto& [text, senior, junior] : {std::tuple{"a/b*c", "*", "null"},
                                               {"a*b/c-d", "/", "-"},
                                               {"a+b", "null", "+"},
                                               {"a-b+c", "null", "+"}}) {
        // The s suffix makes this a comparison of text; two plain char pointers would be compared
        // by address. In these rows the mark found is the rightmost of its rank, and a miss
        // overwrites mark with "null".
        EXPECT_EQ(ScriptsAnalysisTool::GetSeniorCalculateMark(text, mark), senior != "null"s) << text;
        EXPECT_EQ(mark, senior) << text;
        EXPECT_EQ(ScriptsAnalysisTool::GetJuniorCalculateMark(text, mark), junior != "null"s) << text;
        EXPECT_EQ(mark, junior) << text;
    }
    EXPECT_TRUE(ScriptsAnalysisTool::IsString("a9"));
    EXPECT_FALSE(ScriptsAnalysisTool::IsString("9a"));

    StackTest stack("cast");
    stack.add("fire");
    stack.remove("fire");
    stack.add("ice");
    stack.add("ice");
    // A removal of something not on the stack is logged, as is the second add of ice. The balanced
    // add and remove of fire logs nothing.
    stack.remove("wind");
    EXPECT_THAT(TakeErrors(), ElementsAre("Stack(cast) error, add key: ice, count: 2",
                                          "Stack(cast) error, remove not have key"));
}

TEST_F(UtilityTest, ShapesTouchAtTheirEdges) {
    EXPECT_EQ(Utility::Distance({1, 5, 9}, {3, -2, 0}), 851);
    EXPECT_TRUE(Utility::IsCircleCrossToCircle({0, 0}, 1, {2, 0}, 1));

    const auto inSector = [](engine::Vec2 centre) {
        return Utility::IsSectorCrossToCircle({0, 0}, {0, 1}, 10, 90, centre, 0.5f);
    };
    EXPECT_TRUE(inSector({0, 0}));
    // The centre lies about 58 degrees off the forward direction, outside the 45 on each side, but
    // only 0.21 from the left edge, which is less than the radius.
    EXPECT_TRUE(inSector({-0.8f, 0.5f}));
    EXPECT_FALSE(inSector({5.2f, 5})) << "the edges are only as long as the forward vector";
    // The sector reaches 10 and the circle 0.5, so a centre at 11 is out of reach.
    EXPECT_FALSE(inSector({0, 11}));
    EXPECT_FALSE(Utility::IsSectorCrossToCircle({0, 0}, {0, 1}, 10, 90, {3, 3}, 0.1f))
        << "exactly on the edge's direction is not inside the opening";

    // Border points are not treated alike: the corner at 0,0 is inside, the one at 2,0 is not.
    EXPECT_TRUE(Utility::PointInRectangle({0, 2}, {0, 0}, {2, 0}, {2, 2}, engine::Vec2(0, 0)));
    EXPECT_FALSE(Utility::PointInRectangle({0, 2}, {0, 0}, {2, 0}, {2, 2}, engine::Vec2(2, 0)));
    // The centre is 1 away from the right side at x = 2, so a radius of 1 touches and 0.9 does
    // not.
    EXPECT_TRUE(Utility::IsRectangleCrossToCircle({0, 2}, {0, 0}, {2, 0}, {2, 2}, {3, 1}, 1));
    EXPECT_FALSE(Utility::IsRectangleCrossToCircle({0, 2}, {0, 0}, {2, 0}, {2, 2}, {3, 1}, 0.9f));
    // Forward turned by 90 degrees points along x, and 2 steps from x = 1 end at 3. Near absorbs
    // the rounding of the rotation.
    EXPECT_TRUE(
        engine::Near(Utility::CaculateAvatarAroundPos({1, 0, 0}, {}, engine::kForward, 90, 2), {3, 0, 0}));
}

TEST_F(UtilityTest, RollsDrawExactlyWhatAPeerDraws) {
    // A copy of the shared generator in its present state. It stays in step only if the helpers
    // draw as often, and in the same order, as the calls on it below.
    PvPRandom peer = PvPRandomList::GetInst(0);
    // Certain and impossible rolls must not draw, or the peer would be out of step in the loop
    // below.
    EXPECT_TRUE(Utility::RollFloat(1) && Utility::RollInt(10000));
    EXPECT_FALSE(Utility::RollFloat(0) || Utility::RollInt(-1));
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Utility::RollFloat(0.5f), peer.Range(0, 100) < 50);

    // The length is drawn before the width. It needs its own statement because C++ leaves the
    // order in which constructor arguments are evaluated open.
    const float along = peer.Range(-0.5f, 0.5f) * 8;
    const Vec3 expected(peer.Range(-0.5f, 0.5f) * 4, 0, along);
    EXPECT_TRUE(
        engine::Near(Utility::GetRandomPosInRectangle({}, engine::kForward, 8, 4, {99, 0, 0}), expected));
    // One more draw from each shows that no extra number was taken along the way.
    EXPECT_EQ(PvPRandomList::GetInst(0).Range(0, 1 << 30), peer.Range(0, 1 << 30));
}

TEST_F(UtilityTest, ConvertsDatesAndDurations) {
    engine::Clock::Set(DateTime(2026, 1, 3), base::TimeSpan::FromHours(8));
    EXPECT_EQ(Utility::GetTimeStr(0), "1970-01-01T08:00:00");
    EXPECT_EQ(Utility::ToUnixTime(Utility::FromUnixTime(1'700'000'000'123)), 1'700'000'000'123u);
    // Midnight on the local clock is 8 hours before the Unix epoch, and the unsigned result can't
    // express a negative time.
    EXPECT_THROW(Utility::ToUnixTime(DateTime(1970, 1, 1)), std::out_of_range);
    // Calendar dates are compared, so two minutes across midnight make a whole day.
    EXPECT_EQ(Utility::GetDiffDays(DateTime(2024, 3, 1, 23, 59), DateTime(2024, 3, 2, 0, 1)), 1);
    // 3725.9 seconds are 1 hour, 2 minutes and 5.9 seconds; the hour and the fraction are left
    // out.
    EXPECT_EQ(Utility::FormatSeconds(3725.9f), "02:05");
    EXPECT_EQ(Utility::TimeSpan2String(base::TimeSpan(100, 3, 4)), "100:03:04");
    EXPECT_EQ(CoreTools::s2Seconds("1d2H3m4s"), 93784);
    EXPECT_EQ(CoreTools::s2Seconds("1m30"), 30);
    // 90061 seconds are 1 day, 1 hour, 1 minute and 1 second, and the text stops after the hours.
    EXPECT_EQ(CoreTools::seconds2s(90061), "1d1H");
    // Weeks run from Monday to Sunday, with Sunday numbered 0. January 4 is a Sunday and still
    // belongs to the week of December 29.
    EXPECT_EQ(CoreTools::GetThisWeekDay(DateTime(2026, 1, 4), 1), DateTime(2025, 12, 29));
    EXPECT_EQ(CoreTools::GetThisWeekDay(DateTime(2025, 12, 31), 0), DateTime(2026, 1, 4));
    // The lowest byte is alpha, which the encoded text leaves out.
    EXPECT_EQ(CoreTools::EncodeColor(CoreTools::x2Color(0xFF800180)), "FF8001");
}

TEST_F(UtilityTest, TheAccountFileKeepsItsFormat) {
    const std::string path = engine::Application::DataFolder() + "/account.json";
    Utility::EncryptAndWriteJSONToFile(path, R"({"a":1})");
    // The exact bytes are pinned because a changed key, mode or padding would still pass the round
    // trip below while making files already written unreadable.
    EXPECT_EQ(base::ToHex(*base::ReadFile(path)), "665e59445b78f1507795e6e7c2a63494");
    EXPECT_EQ(Utility::ReadEncryptedJSONFromFile(path), R"({"a":1})");
    EXPECT_THROW(Utility::EncryptStringToBytes_AES("", std::string(23, 'k')), std::invalid_argument);
    // The key's length counts characters; its UTF-8 bytes are the cipher's key.
    std::string eightAccents;
    for (int index = 0; index < 8; ++index) eightAccents += "é";
    // Eight accents are 16 bytes, a valid AES key size, but count as 8 characters and are refused.
    // Sixteen pass and give a 32-byte key.
    EXPECT_THROW(Utility::EncryptStringToBytes_AES("", eightAccents), std::invalid_argument);
    const std::string sixteenAccents = eightAccents + eightAccents;
    EXPECT_EQ(Utility::DecryptStringFromBytes_AES(Utility::EncryptStringToBytes_AES("é", sixteenAccents),
                                                  sixteenAccents),
              "é");
    // A byte-order mark chooses the encoding of the plain text.
    const std::string key(16, 'k');
    // The UTF-32 mark FF FE 00 00 begins with the UTF-16 mark FF FE, so the longer one must be
    // tried first. The s suffix keeps the zero bytes inside the literals.
    for (const auto& [plain, text] :
         std::vector<std::pair<std::string, std::string>>{{"\xFF\xFE\0\0\xE9\0\0\0"s, "é"},
                                                          {"\0\0\xFE\xFF\0\x01\xF6\x00"s, "😀"},
                                                          {"\xFF\xFE\xE9\0"s, "é"},
                                                          {"\xEF\xBB\xBFok"s, "ok"}}) {
        EXPECT_EQ(Utility::DecryptStringFromBytes_AES(Utility::EncryptStringToBytes_AES(plain, key), key),
                  text);
    }

    // Three bytes are not a whole AES block, so decryption fails. The same file then serves for
    // the MD5 of "abc".
    ASSERT_TRUE(base::WriteFileAtomic(path, "abc"));
    EXPECT_THROW(Utility::ReadEncryptedJSONFromFile(path), std::runtime_error);
    EXPECT_EQ(Utility::GetFileMD5(path), "900150983CD24FB0D6963F7D28E17F72");
    EXPECT_EQ(Utility::GetStringMD5("abc"), Utility::GetFileMD5(path));
    EXPECT_EQ(Utility::GetFileMD5(path + ".none"), "");
}

TEST_F(UtilityTest, AStreamIsReadAHundredBytesAtATime) {
    const std::string bytes(250, 'x');
    std::istringstream stream(bytes);
    // Reads begin at 0, 100, 200 and 250, and the last still wants 100 bytes of room, so 350 is
    // the smallest buffer that works.
    std::vector<char> room(350);
    EXPECT_EQ(Utility::ReadAllBytesFromStream(stream, room), 250);
    EXPECT_EQ(std::string(room.data(), 250), bytes);

    // The read that finds the end also asks for a hundred bytes.
    std::istringstream again(bytes);
    std::vector<char> tight(349);
    EXPECT_THROW(Utility::ReadAllBytesFromStream(again, tight), std::invalid_argument);
}

TEST_F(UtilityTest, SpawnsAtOnceFromATemplateAndLaterFromAPath) {
    engine::Resources::AddTemplate("Spark", base::Json::Parse(R"({"position": [1, 2, 3]})"));
    std::vector<Vec3> places;
    const auto note = [&](SceneObject* object) { places.push_back(object ? object->Position() : Vec3(-1)); };

    // A position this close to zero counts as not given, and the object keeps the template's own
    // 1, 2, 3.
    Utility::SpawnAsync(note, "Spark", nullptr, {0, 0, 1e-6f}, {});
    // A missing path still calls back, with null, so the caller is not left waiting.
    Utility::SpawnAsync(note, "Missing", nullptr, {}, {});
    Utility::SpawnAsync(note, "Spark", engine::Resources::LoadTemplate("Spark"), {5, 0, 0}, {});
    Utility::LoadPrefab("Spark", note, {7, 0, 0});
    EXPECT_THAT(places, ElementsAre(Vec3(5, 0, 0), Vec3(0)));
    // The two requests by path are answered here, in the order they were made.
    Step();
    EXPECT_THAT(places, ElementsAre(Vec3(5, 0, 0), Vec3(0), Vec3(1, 2, 3), Vec3(-1)));
}

TEST_F(UtilityTest, TheTemplateCacheRemembersMisses) {
    EXPECT_FALSE(CTools::loadPrefab("Late", nullptr, Vec3(), {}));
    engine::Resources::AddTemplate("Late", base::Json::Object());
    // The first miss was cached, so the template added since is not seen until the cache is
    // cleared.
    EXPECT_FALSE(CTools::loadPrefab("Late", nullptr, Vec3(), {}));
    CTools::ClearLoadedObj();
    EXPECT_TRUE(CTools::loadPrefab("Late", nullptr, Vec3(), {}));
}

TEST_F(UtilityTest, SearchesDepthFirst) {
    const auto root = SceneObject::Create("root");
    // Deeper than the second hand, but found first because its branch was created earlier. A
    // breadth-first search would return the other one.
    const auto deep = SceneObject::Create("hand", SceneObject::Create("arm", root));
    SceneObject::Create("hand", root);
    EXPECT_EQ(Utility::SearchSubObject(root, "hand").Get(), deep.Get());
    Utility::RemoveAllChild(root);
    EXPECT_FALSE(Utility::SearchSubObject(root, "hand"));
}

TEST_F(UtilityTest, ReadsLuaTables) {
    // Outer braces, key brackets and quotes are stripped. The repeated a is logged and keeps its
    // first value, and c, having no value, is skipped without an error.
    EXPECT_THAT(CTools::strToDic(R"({["a"]="1",b=2,a=3,c})"), ElementsAre(Pair("a", "1"), Pair("b", "2")));
    EXPECT_THAT(TakeErrors(), ElementsAre("strToDic error: dumplicated key for serverLuaTablea=3"));
    EXPECT_THAT(CTools::strToDicDic("a={x=1,[y]='2'},[b]={z=3}"),
                ElementsAre(Pair("a", ElementsAre(Pair("x", "1"), Pair("y", "2"))),
                            Pair("b", ElementsAre(Pair("z", "3")))));
    // Here an entry without an equals sign is not skipped but becomes an empty pair.
    EXPECT_THAT(*CTools::strToStrArr("[a]=1,x"), ElementsAre(Pair("a", "1"), Pair("", "")));
}

}  // namespace
}  // namespace Tavrin
