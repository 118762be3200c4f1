/*
 * Pins how attribute and description formulas become numbers and texts: first the Expression steps
 * alone, then the records that build on them. Expression works on plain text, putting powers and
 * variables in as numbers and then evaluating the result. The later tests add table rows and read
 * them back through the attribute, equipment, hero and skill records, so they also fix rounding
 * and display.
 */
#include <cmath>

#include "data/DataTest.h"
#include "data/records/attr/AttrInst.h"
#include "data/records/attr/EquipAttrInfo.h"
#include "data/records/attr/Expression.h"
#include "data/records/attr/HeroAttrInfo.h"
#include "data/records/skill/SkillInfo.h"
#include "data/records/unit/HeroInfo.h"

namespace Tavrin {
namespace {

using FormulasTest = DataTest;

// The remainder takes the sign of its left side, so -5%2 is -1. A comparison gives 1 when it
// holds, an empty text gives 0, and division by zero gives infinity instead of an error.
TEST_F(FormulasTest, EvaluatesArithmetic) {
    const std::pair<const char*, float> cases[] = {{"9/2", 4.5f}, {"10-3", 7},           {"3 - -2", 5},
                                                   {"-5%2", -1},  {"2+3*(4-.5)", 12.5f}, {"", 0},
                                                   {"3>2", 1},    {"floor(7/2)", 3},     {"1/0", INFINITY}};
    for (const auto& [text, value] : cases) EXPECT_EQ(Expression::Evaluate(text), value) << text;
    // NaN equals nothing, itself included, so it cannot stand in the table above.
    EXPECT_TRUE(std::isnan(Expression::Evaluate("abc")));

    // A power whose base is in brackets is not worked out: the result is 0 and the error quotes
    // the part that was left over.
    EXPECT_EQ(Expression::Evaluate("(1+1)^2"), 0);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("^2")));
}

TEST_F(FormulasTest, ReplacesPowersAndVariables) {
    EXPECT_EQ(Expression::ReplacePowers("2^3+12^3+2^4"), "8+1728+16");
    EXPECT_EQ(Expression::ReplacePowers("1.5^2*4^.5"), "2.25*2");
    // A variable is split at its last underscore, so caster_hp_max asks for "caster_hp" and "max",
    // which gives 1 here.
    const auto valueOf = [](std::string_view first, std::string_view second) {
        return first == "caster" && second == "atk" ? 200.5f : first == "caster_hp" ? 1.0f : 0.0f;
    };
    EXPECT_EQ(Expression::ReplaceVariables("caster_atk*2+caster_hp_max", valueOf), "200.5*2+1");
}

TEST_F(FormulasTest, LargeAndSmallValuesStayEvaluable) {
    for (const float value : {2.5e9f, -1.25e-6f}) {
        EXPECT_FLOAT_EQ(Expression::Evaluate(Expression::NumberText(value)), value);
    }
}

// At face value t*10 is 1000, but 110 is expected at level 1 and 600 at level 50, so level also
// counts outside the row's own formula. At level 10 with 2 stars w is 22 and w*10/2 is 110, of
// which 33 is expected.
TEST_F(FormulasTest, AttributesGrowWithLevelAndStars) {
    AddRow("HeroAttr",
           {{"name", "a"}, {"t", 100}, {"w", "level*2+star"}, {"hpMax", "t*10"}, {"atk", "w*10/2"}});
    const auto attributes = AttrInst::CreateAttrInstByAttrInfo(HeroAttrInfo::byName()["a"], 1, 0);
    EXPECT_EQ(attributes->GetAttrString(EAttrType::hpMax), "110");
    attributes->Update(50, 0);
    EXPECT_EQ(attributes->GetAttrString(EAttrType::hpMax), "600");
    attributes->Update(10, 2);
    EXPECT_NEAR((*attributes)[EAttrType::atk], 33, 1e-4);
    EXPECT_EQ(attributes->GetAttrString(EAttrType::cri), "0%");
    EXPECT_EQ(AttrInst::CreateAttrInstByAttrInfo(nullptr, 1, 0), nullptr);
}

// 1.005 has no exact float; the nearest one lies just below it, so two decimals give 1.00, shown
// as "1".
TEST_F(FormulasTest, DisplayRoundsHalvesToEven) {
    const std::pair<AttrPair, const char*> cases[] = {{{EAttrType::hpMax, 2.5f}, "2"},
                                                      {{EAttrType::def, 3.5f}, "4"},
                                                      {{EAttrType::atkSpeed, 1.005f}, "1"},
                                                      {{EAttrType::atkSpeed, 0.125f}, "0.12"},
                                                      {{EAttrType::cri, 0.125f}, "12.5%"}};
    for (const auto& [pair, text] : cases) EXPECT_EQ(AttrInst::GetAttrFloat2String(pair), text);
}

// The order is not that of the row, where cri comes before atk.
TEST_F(FormulasTest, EquipmentListsOnlyTheAttributesItChanges) {
    AddRow("EquipAttr", {{"name", "sword"}, {"cri", 0.5}, {"def", 0}, {"atk", 10}, {"end", 1}});
    EXPECT_THAT(
        EquipAttrInfo::byName()["sword"]->listNo0Attr(),
        ElementsAre(testing::FieldsAre(EAttrType::atk, 10), testing::FieldsAre(EAttrType::cri, 0.5f)));
}

TEST_F(FormulasTest, DescriptionsWorkOutTheirPlaceholders) {
    const std::pair<std::string, const char*> cases[] = {{"{star*1.4}, then {star*1.4}", "4, then 4"},
                                                         {"{star*10,1}", "30"},
                                                         {"{star/8,1}", "0.38"},
                                                         {"{star/8,1 }", "0.4"},
                                                         {"{star*100,}", "300"},
                                                         {"} {star} {star", "} 3 {star"}};
    // Each text serves as its own key, as the row's name and as its description, so every case
    // gets a hero of its own.
    for (const auto& [text, filled] : cases) {
        AddText(text, text);
        AddRow("Hero", {{"name", text}, {"subType", "zs"}, {"locDesc", text}});
        EXPECT_EQ(HeroInfo::GetZSDesc(*HeroInfo::datasByName()[text], 3), filled);
    }
    // With no one to work the numbers out for, each placeholder becomes a star.
    AddRow("Skill", {{"name", "slash"}, {"describe", cases[0].first}});
    EXPECT_EQ(SkillInfo::byName()["slash"]->GetSkillDesc(nullptr), "*, then *");
}

}  // namespace
}  // namespace Tavrin
