/*
 * Pins down the numbers of the attribute system, from stored values and level growth to damage,
 * healing and elements. A test makes units, writes values through the attribute component or
 * straight into its totals, then compares return values, hit points and the texts meant for
 * display. Those texts reach the fixture over the Messenger bus and gather in one list in the
 * order they come, so a check of the list covers the whole sequence of hits.
 */
#include "battle/units/AttributeChangedInfo.h"
#include "battle/units/components/ComponentEvent.h"
#include "battle/units/components/ComponentState.h"
#include "battle/units/components/MovementAgent.h"
#include "battle/units/effects/EffectCasterData.h"
#include "player/records/SystemLevelInfo.h"
#include "support/BattleFixture.h"

namespace Tavrin::test {
namespace {

using enum eAttributeChangeType;

class Attributes : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        Messenger::AddListener(Messenger::eEvent::attrchanged, this, &Attributes::OnChange);
    }

    // Other keys and resets are dropped, so the list can be compared with the hits and heals of a
    // test.
    void OnChange(const AttributeChangedInfo& change) {
        if (change.Key == "hp" && change.Type != reset) shown.emplace_back(change.Type, change.expreText);
    }

    static EffectCasterData CastBy(const AvatarPtr& caster, eDamageType type = eDamageType::normal) {
        EffectCasterData data;
        data.RecordCaster(*caster);
        data.damageType = type;
        return data;
    }

    // Writes into the totals and not into a layer, so no sum or share is applied to these numbers.
    static void Give(const AvatarPtr& unit, std::string_view json) {
        for (const auto& [key, value] : base::Json::Parse(json).Members()) {
            Attrs(unit).GetAttrTotal().SetAttr(key, value.AsFloat());
        }
    }

    using Shown = std::vector<std::pair<eAttributeChangeType, std::string>>;
    Shown shown;
};

// A missing key reads as 0. The maximum of "rage" is kept under "rageMax"; a key that is itself a
// maximum answers with its own value.
TEST(AvatarAttr, KeepsOrderAndFindsMaximaOfAnyKey) {
    const AvatarAttr attrs(base::Json::Parse(R"({"rage": 3, "hpMax": 120, "rageMax": 9})"));
    EXPECT_EQ(attrs.GetAttrKeys(), (std::vector<std::string>{"rage", "hpMax", "rageMax"}));
    EXPECT_EQ(attrs.GetAttrMax("rage"), 9);
    EXPECT_EQ(attrs.GetAttrMax(std::string("hp")), 120);
    EXPECT_EQ(attrs.GetAttrMax("hpMax"), 120);
    EXPECT_FALSE(attrs.HasMaxValue("hpMax"));
    EXPECT_EQ(attrs["hp"], 0);

    // A key read by its slot and by its name, and as it stands in the list, agree after every change.
    AvatarAttr copy = attrs;
    // The first pass appends "hp" to the list and the second overwrites it there, so back() finds
    // it both times. hpMax gains 1 a pass, from 120 to 122.
    for (const float value : {7.f, -2.5f}) {
        copy.SetAttr("hp", value);
        copy.AddAttr("hpMax", 1);
        EXPECT_EQ(copy["hp"], value);
        EXPECT_EQ(copy[std::string("hp")], value);
        EXPECT_EQ(copy.GetAttrDic().back().value, value);
    }
    EXPECT_EQ(copy.GetAttrMax("hp"), 122);
    EXPECT_EQ(attrs.GetAttrMax("hp"), 120);
}

// A float product a hair above 60 is rounded up to 61, while 1000 at the same level gives exactly
// 600. Doing the sum in double could change these results.
TEST_F(Attributes, BaseValuesRoundUpInSinglePrecision) {
    EXPECT_EQ(ComponentAttribute::calcBaseAtt(100, 50, 0), 61);
    EXPECT_EQ(ComponentAttribute::calcBaseAtt(100, 1, 0), 12);
    EXPECT_EQ(ComponentAttribute::calcBaseAtt(100, 50, 5), 100);
    EXPECT_EQ(ComponentAttribute::calcBaseAtt(1000, 50, 0), 600);
}

TEST_F(Attributes, FormulasGrowAndFreeLevelsBoostEvilUnitsButNotHomes) {
    SystemLevelInfo::self().SetCurInstLevelType(eInstanceLevelType::free);
    // At level 50 w becomes 61 and t becomes 600, as in the test above, and q is the quality, 3.
    // So atk is 61 + 3 = 64 and hpMax is 600 * 2 = 1200. The monster gets half as much again,
    // 1800.
    UnitSpec recipe{.attrs = R"({"t": 1000, "w": 100, "hpMax": "t*2", "atk": "w+q"})",
                    .inst = {.level = 50, .quality = 3}};
    EXPECT_EQ(Attrs(Hero(recipe)).GetAttr("atk"), 64);
    EXPECT_EQ(Hp(Hero(recipe)), 1200);
    EXPECT_EQ(Hp(Monster(recipe)), 1800);
    recipe.row = R"({"subType": "zhucheng"})";
    EXPECT_EQ(Hp(Building(recipe)), 1200);
}

TEST_F(Attributes, LayersSumThenMultiplyAndTheLastTypeCodeWins) {
    // For atk, buffA adds and buffP multiplies: (100 + 20) * (1 + 0.5) = 180. A type code is no
    // quantity, so 1, 3 and 2 are not summed; the last one stands. The total speed is also handed
    // to the movement agent.
    const auto unit = Hero({.attrs = R"({"atk": 100, "atkType": 1})"});
    ComponentAttribute& attrs = Attrs(unit);
    attrs.SetAttr("atkType", 3, init, eAttrType::equip);
    attrs.SetAttr("atkType", 2, init, eAttrType::buffA);
    attrs.SetAttr("atk", 20, init, eAttrType::buffA);
    attrs.SetAttr("atk", 0.5f, init, eAttrType::buffP);
    attrs.SetAttr("speed", 1, init, eAttrType::buffP);
    attrs.UpdateTotalAttr();
    EXPECT_EQ(attrs.GetAttr("atk"), 180);
    EXPECT_EQ(attrs.GetAttr("atkType"), 2);
    EXPECT_EQ(unit->Agent()->speed, 2);
}

// Zero for a maximum that does not exist yet leaves the key out, so Has still reports the gauge as
// absent.
TEST_F(Attributes, SettingAnAbsentMaximumToZeroStoresNothing) {
    ComponentAttribute& attrs = Attrs(Monster());
    attrs.SetAttr("rageMax", 0, init);
    EXPECT_FALSE(attrs.GetAttrTotal().Has("rageMax"));
    attrs.SetAttr("rageMax", 4, init);
    EXPECT_EQ(attrs.GetAttrTotal().GetAttrMax("rage"), 4);
}

TEST_F(Attributes, HitPointsAreClampedBreakAtThirtyPerCentAndVanishBelowOne) {
    const auto unit = Monster();
    std::vector<std::pair<float, float>> changes;
    unit->GetEventComponent()->AddListener<eLocalEvent::attrChanged>(
        [&](const std::string&, float now, float old, eAttributeChangeType, float) {
            changes.emplace_back(old, now);
        });
    const ComponentState& state = *unit->GetStateComponent();

    SetHp(unit, 31);
    EXPECT_EQ(state.GetAvatarState(), eAvatarState::Active);
    // 30 of 100 already counts as Broken, and going back to full does not undo it. 150 and 200 are
    // both cut to 100, yet the second still reports a change, from 100 to 100.
    SetHp(unit, 30);
    SetHp(unit, 150);
    SetHp(unit, 200);
    EXPECT_EQ(state.GetAvatarState(), eAvatarState::Broken);
    // This leaves 0.5, which is below 1 and becomes 0; the text shows the full 100 lost.
    Attrs(unit).ModifyAttr("hp", -99.5f, damage_Normal);
    EXPECT_TRUE(unit->IsDead());
    EXPECT_EQ(changes, (decltype(changes){{100, 31}, {31, 30}, {30, 100}, {100, 100}, {100, 0}}));
    EXPECT_EQ(shown, (Shown{{damage_Normal, "100"}}));
}

TEST_F(Attributes, ALevelSetsTheStartingMp) {
    ActivateLevel(R"({"mp": 40})");
    EXPECT_EQ(Attrs(Hero()).GetAttr("mp"), 40);
}

TEST_F(Attributes, GeneralDamage) {
    // The same 100 def halves a stab at defType 3 but lets 83.333 through at defType 1. There are
    // floors: 9000 def still lets 5 of 100 through, and a hit of 0 costs 1. Beside reduce2P 0.5, a
    // suck2P of 1 leaves 2.5, which is 5% of the remaining 50; without reduce2P it takes nothing.
    const struct {
        const char* target;
        eDamageType type;
        float amount;
        float expected;
    } cases[] = {
        {R"({"def": 100, "defType": 3})", eDamageType::stab, 100, 50},
        {R"({"def": 100, "defType": 1})", eDamageType::stab, 100, 83.333f},
        {R"({"defType": 4})", eDamageType::city, 100, 150},
        {R"({"defType": 4})", eDamageType::all, 100, 100},
        {R"({"def": 9000})", eDamageType::normal, 100, 5},
        {"{}", eDamageType::normal, 0, 1},
        {R"({"reduce2P": 0.5, "suck2P": 0.4})", eDamageType::stab, 100, 50},
        {R"({"reduce2P": 0.5, "suck2P": 1})", eDamageType::stab, 100, 2.5f},
        {R"({"reduce1P": 0.5, "suck2P": 1})", eDamageType::stab, 100, 100},
    };
    const auto caster = Hero();
    for (const auto& c : cases) {
        // A fresh target keeps one row's values out of the next, and 500 hit points outlast the
        // largest hit, 150.
        const auto target = Monster({.attrs = R"({"hpMax": 500})"});
        Give(target, c.target);
        Attrs(target).Damage(true, c.amount, caster.get(), CastBy(caster, c.type));
        EXPECT_NEAR(500 - Hp(target), c.expected, 0.001f) << c.target;
    }
}

TEST_F(Attributes, CriticalHitsDoubleExceptOnOneselfAndSuperTakesNothing) {
    const auto caster = Hero({.attrs = R"({"cri": 1})"});
    const auto target = Monster();
    EffectCasterData data = CastBy(caster);
    EXPECT_EQ(Attrs(target).Damage(true, 10, caster.get(), data), 20);
    // The recorded caster still brings its certain critical hit, so the text is marked critical,
    // but the amount stays 10.
    data.damageSourceType = SkillEffectInfo::eEffectDamageSource::self;
    EXPECT_EQ(Attrs(target).Damage(true, 10, nullptr, data), 10);
    target->GetStateComponent()->AddSkillState(SkillStateInfo::eState::super, nullptr);
    EXPECT_EQ(Attrs(target).Damage(true, 10, caster.get(), data), 0);
    EXPECT_EQ(shown, (Shown{{damage_Critical, "20"}, {damage_Critical, "10"}}));
}

TEST_F(Attributes, OnlyTheKillingHitCreditsTheCaster) {
    const auto caster = Hero();
    const auto target = Monster();
    int kills = 0;
    caster->GetEventComponent()->AddListener<eLocalEvent::targetDead>([&](AvatarBase*) { ++kills; });
    // 100 falls to 40 and then to 0; the third hit lands on a dead target and must not count
    // again.
    for (int hit = 0; hit < 3; ++hit) Attrs(target).Damage(true, 60, caster.get(), CastBy(caster));
    EXPECT_EQ(kills, 1);
}

TEST_F(Attributes, FormulaDamageShowsTheElementApartAndStealsLife) {
    const auto caster = Hero();
    const auto target = Monster({.attrs = R"({"hpMax": 500})"});
    // The caster starts at 50 so that the stolen 20 fit below its maximum and show in full.
    Give(caster, R"({"atkF": 120, "FE": 2500, "sbF": 10, "hp": 50})");
    Give(target, R"({"defF": 20, "rstF": 25})");
    Attrs(caster).ResetFiveElement(eFiveElement::fire, false);
    Attrs(target).ResetFiveElement(eFiveElement::metal, false);
    EXPECT_EQ(Attrs(target).DamageF(1, 60, caster.get(), CastBy(caster)), 0) << "no coefficient row yet";

    // DamageF reads its coefficients when it is called, so adding the row between two calls is
    // enough to turn 0 into 80.
    AddRow("CombatCoef", {{"level", 1}, {"cri", 100}, {"rhF", 0.25}, {"rstF", 75}, {"sbF", 30}});
    EXPECT_EQ(Attrs(target).DamageF(1, 60, caster.get(), CastBy(caster)), 80);
    EXPECT_EQ(shown, (Shown{{damage_Ke, "20"}, {damage_Normal, "80"}, {damage_Heal, "20"}}));
    EXPECT_EQ(Hp(caster), 70);
}

TEST_F(Attributes, HealsAreReducedCanBeCriticalAndFailOnTheFrail) {
    const auto target = Monster({.attrs = R"({"rhealP": 0.2, "rheal": 10})"});
    const auto lucky = Hero({.attrs = R"({"cri": 1})"});
    // The share comes off first and the flat part after it: 100 * 0.8 - 10 = 70. A critical heal
    // multiplies what is left by 1.75, giving 122.5. A heal of 0 therefore ends at -10 and costs
    // the target hit points.
    EXPECT_FLOAT_EQ(Attrs(target).Heal(100, target.get(), CastBy(target)), 70);
    EXPECT_FLOAT_EQ(Attrs(target).Heal(100, lucky.get(), CastBy(lucky)), 122.5f);
    Attrs(target).Heal(0, target.get(), CastBy(target));
    EXPECT_EQ(Hp(target), 90);
    target->GetStateComponent()->AddSkillState(SkillStateInfo::eState::frail, nullptr);
    EXPECT_EQ(Attrs(target).Heal(100, lucky.get(), CastBy(lucky)), 0);
}

TEST_F(Attributes, EachElementOvercomesOneOther) {
    // The empty name is paired with "?", which matches no element, so it must neither overcome nor
    // be overcome.
    const std::map<std::string, std::string> overcomes = {{"metal", "wood"},  {"wood", "earth"},
                                                          {"water", "fire"},  {"fire", "metal"},
                                                          {"earth", "water"}, {"", "?"}};
    for (const auto& [self, beaten] : overcomes) {
        for (const auto& [other, unused] : overcomes) {
            EXPECT_EQ(ComponentAttribute::GetRelation(self, other) == eSpiritRelation::ke, other == beaten)
                << self << other;
        }
    }
    EXPECT_EQ(ComponentAttribute::GetResistFiveElement(eFiveElement::metal), eFiveElement::fire);
}

TEST_F(Attributes, GaugesFillForHeroesOnlyAndHalvesGoToEven) {
    AddRows("Setting", R"([{"name": "a", "group": "FEValue", "key": "normal", "value": 10},
                           {"name": "b", "group": "FEValue.dead", "key": "normal", "value": 100}])");
    const auto hero = Hero();
    const auto monster = Monster();
    std::vector<float> gauge;
    // The hero gains a tenth of the damage, at least 1 for a positive hit: 2.5 gives 2, 3.5 gives
    // 4, 0.1 gives 1 and -1 gives nothing. The last 40 bring the loss to 101 of 100, so the kill
    // adds 100 to its 4 and the gauge goes from 7 to 111.
    for (const float damage : {25.0f, 35.0f, 1.0f, -1.0f, 40.0f}) {
        Attrs(monster).DamageZ(damage, hero.get());
        gauge.push_back(Attrs(hero).GetAttr("FE"));
    }
    EXPECT_EQ(gauge, (std::vector<float>{2, 6, 7, 7, 111}));

    // Being hit fills the hero's gauge too: 0.5 rounds to 0 and is raised to 1.
    Attrs(hero).DamageZ(5, monster.get());
    EXPECT_EQ(Attrs(hero).GetAttr("FE"), 112);
    EXPECT_EQ(Attrs(monster).GetAttr("FE"), 0);
}

TEST_F(Attributes, ASummonFollowsOnlyItsMastersElement) {
    const auto master = Hero();
    const auto pet = Monster();
    pet->masterAvatar = master;
    Attrs(pet).ListenTargetFiveElementChange();
    Attrs(master).ResetFiveElement(eFiveElement::water, true);
    // This change comes last, so a pet that listened to every hero would end on fire.
    Attrs(Hero()).ResetFiveElement(eFiveElement::fire, true);
    EXPECT_EQ(Attrs(pet).FiveElement(), eFiveElement::water);
}

}  // namespace
}  // namespace Tavrin::test
