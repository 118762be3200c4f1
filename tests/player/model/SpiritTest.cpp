/*
 * Checks a hero's spirits from their configuration to their use in battle. The fixture loads a
 * small set of config files, gives a hero a record with two spirits and has the bag build them.
 * The tests then compare computed values with the numbers in those rows, or enter and leave forms
 * while frames pass. Since a form's model arrives some frames after the request, tests step on
 * before they look at it.
 */
#include <gmock/gmock.h>

#include "battle/units/components/ComponentEvent.h"
#include "battle/units/components/ComponentInventory.h"
#include "battle/units/components/ComponentSpirit.h"
#include "battle/units/skills/ComponentSkill.h"
#include "core/util/Utility.h"
#include "data/gamedata/GameDataManager.h"
#include "engine/resources/Resources.h"
#include "player/model/Character.h"
#include "player/model/ItemBag.h"
#include "player/model/Spirit.h"
#include "player/model/SpiritBag.h"
#include "support/BattleFixture.h"

namespace Tavrin::test {
namespace {

using base::Json;
using testing::ElementsAre;
using testing::IsEmpty;

// Keys are the names of GameDataManager's config files, and a file without an entry here is loaded
// as an empty list. The magics form a small tree: 10 takes two of 11 and one of 12, and 11 takes
// three of 12.
const std::map<std::string, std::string> kConfig = {
    {"Spirit", R"([{"id": 1, "name": "fox", "fiveElement": "fire", "mpCost": 2, "prefab": "Test/unit",
                    "cooldown": 3, "normalSkill": "bite", "skills": "dash,howl", "awakeMat1": "gem|2"},
                   {"id": 2, "name": "carp", "fiveElement": "water", "mpCost": 2, "attackType": "f"}])"},
    {"SpiritAttr", R"([{"id": 1, "level": 1, "exp": 100, "levelVal": 10, "disiplineVal": 40, "starVal": 4},
                       {"id": 2, "level": 2, "exp": 200, "levelVal": 100}])"},
    {"Setting",
     R"([{"id": 1, "name": "spirit.disipline.max", "value": 8}, {"id": 2, "name": "awakeTimes", "value": 1},
                    {"id": 3, "name": "awakeStar1", "value": 1}])"},
    {"SpiritMagic", R"([{"id": 10, "name": "a", "atk": 7, "magic1": "11|2", "magic2": "12|1"},
                        {"id": 11, "name": "b", "magic1": "12|3"}, {"id": 12, "name": "c"}])"},
    {"SpiritMagicSuit", R"([{"id": 1, "spiritId": "1", "quality": 1, "qualityLevel": 0, "magic1Id": 10},
                            {"id": 2, "spiritId": "2", "quality": 1, "qualityLevel": 0}])"},
    {"SpiritFormula", R"([{"id": 1, "spirit1Name": "fox", "spirit2Name": "carp", "def": 5, "power": 9}])"}};

// Fox is s1, at level 1 with 30 experience and magic 10 in slot 0. Carp is s2, at level 2. Two of
// magic 12 lie loose in the bag.
constexpr const char* kRecord = R"({"magics": {"12": {"count": 2}}, "spirits": {
    "s1": {"id": 1, "level": 1, "exp": 30, "star": 1, "discipline": 2, "quality": 1, "magics": {"0": 10}},
    "s2": {"id": 2, "level": 2, "quality": 1}}})";

// A hero with two spirits, as the online game would give them.
class Spirits : public BattleFixture {
protected:
    // The order matters: every config file needs its text before LoadAll, and the hero needs the
    // rows before it is created. The spirits exist only after OnDataUpdate has read the record, so
    // fox is fetched last.
    void SetUp() override {
        BattleFixture::SetUp();
        for (const auto kind : base::EnumValues<GameDataManager::eConfigFile>()) {
            const std::string name = base::EnumName(kind);
            engine::Resources::AddText("ConfigFiles/" + name,
                                       kConfig.contains(name) ? kConfig.at(name) : "[]");
        }
        GameDataManager::GetInstance().LoadAll();
        Step(3);
        // These two rows are the factors in fox's battle points: 2 for its mpCost of 2, and 0.5
        // for its one star.
        AddRows("Setting", R"([{"name": "a", "group": "spirit.cost", "key": "2", "value": 2},
                               {"name": "b", "group": "spirit.star", "key": "1", "value": 0.5}])");
        AddRows("Skill", R"([{"name": "dash", "groupid": 1}, {"name": "howl", "groupid": 2},
                             {"name": "own", "type": 1}])");

        hero = Hero({.skills = {"own"}});
        hero->OwnerCharacter()->SetData(Json::Parse(kRecord));
        Bag().OnDataUpdate(true, true);
        fox = Bag().GetSpiritByName("fox");
    }

    SpiritBag& Bag() const { return *hero->GetSpiritComponent()->GetSpiritBag(); }

    AvatarPtr hero;
    std::shared_ptr<Spirit> fox;
};

TEST_F(Spirits, AreBuiltFromTheRecordAndUnlockFormulasTogether) {
    // Level gives 10, discipline 2 of at most 8 gives 40 * 2 / 8 = 10, and the star gives 0.5 * 4
    // = 2. The cost factor doubles the sum of 22 to 44.
    EXPECT_EQ(fox->BattlePoint, 2 * (10 + 40 * 2 / 8 + 0.5 * 4));
    // The attack comes from magic 10 in fox's slot, as the level rows have none.
    EXPECT_EQ(fox->CombatAttr()->GetAttr("atk"), 7);
    EXPECT_THAT(fox->ActiveSkillNames(), ElementsAre("bite", "dash"));
    EXPECT_EQ(Bag().GetSortedSpiritList().front()->SpiritName, "carp");
    EXPECT_EQ(Bag().Formula.GetPower(), 2 * 9);
    // A formula that the first record already fulfils is in force but is not reported as new.
    EXPECT_THAT(Bag().Formula.NewFormula, IsEmpty());

    // Carp has the higher level, yet fox is chosen, since fire is the element that overcomes
    // metal. With fox in a slot the answer is null, although carp is still free.
    EXPECT_EQ(Bag().GetUnEquipStrongestSpirit(eFiveElement::metal, false, false), fox);
    Bag().EquipSpiritSlot("fox", 0);
    EXPECT_EQ(Bag().GetUnEquipStrongestSpirit(eFiveElement::metal, false, false), nullptr);
}

TEST_F(Spirits, ExperienceRollsOverUpToTheHerosLimit) {
    // Passing level 1 takes 100 less the 30 already held, and passing level 2 takes 200 more: 70 +
    // 200 = 270.
    EXPECT_EQ(fox->GetLevelUpNeedExp(2), 270);
    // 30 + 120 makes 150. Level 1 uses up 100, which leaves 50 of the 200 for level 2, a quarter.
    // The second argument caps the level, so 9999 ends at level 2 with a full bar.
    const Spirit::NewExp some = fox->GetNewExp(120, 2);
    EXPECT_EQ(std::tuple(some.level, some.exp, some.expPct, some.full), std::tuple(2, 50, 0.25f, false));
    const Spirit::NewExp plenty = fox->GetNewExp(9999, 2);
    EXPECT_EQ(std::tuple(plenty.level, plenty.expPct, plenty.full), std::tuple(2, 1.0f, true));
}

TEST_F(Spirits, AwakeningNeedsItsMaterialsAndHasALimit) {
    // The item's row has to exist before the bag is given two gems, the amount that awakeMat1 asks
    // for.
    AddRow("Item", {{"name", "gem"}});
    EXPECT_FALSE(fox->CanAwake());
    hero->GetInventoryComponent()->ItemBag()->AddItem("gem", 2);
    EXPECT_TRUE(fox->CanAwake());
    // One awakening is all that the awakeTimes setting allows, so the answer is no even with the
    // gems still in the bag.
    fox->SetAwakeTimes(1);
    EXPECT_FALSE(fox->CanAwake());
}

TEST_F(Spirits, AFormBringsItsAttributesAndElementAndThenCoolsDownInItsSlot) {
    ComponentSpirit& forms = *hero->GetSpiritComponent();
    const ComponentSkill& skills = *hero->GetSkillComponent();
    std::vector<bool> transforms;
    hero->GetEventComponent()->AddListener<eLocalEvent::transform>(
        {this, [&](bool entered, Spirit*) { transforms.push_back(entered); }});
    forms.EnterSpirit("fox");
    EXPECT_THAT(transforms, IsEmpty()) << "the form is told once its model has come";
    Step(3);
    EXPECT_THAT(transforms, ElementsAre(true));
    EXPECT_EQ(Attrs(hero).GetAttr("atk"), 7);
    EXPECT_EQ(Attrs(hero).FiveElement(), eFiveElement::fire);
    EXPECT_FALSE(skills.IsSkillLearned("own"));
    // Leaving takes effect within the call: the event, the attributes and the hero's own skill are
    // checked without a frame in between.
    forms.LeaveSpirit();
    EXPECT_THAT(transforms, ElementsAre(true, false));
    EXPECT_EQ(Attrs(hero).GetAttr("atk"), 0);
    EXPECT_TRUE(skills.IsSkillLearned("own"));

    forms.EnterSpirit("fox");
    Pass(1);
    // A second has passed and the cooldown is still the full 3, because fox is in no slot. Once it
    // is equipped, four seconds are enough to bring it to 0.
    EXPECT_EQ(fox->spiritCD, 3);
    Bag().EquipSpiritSlot("fox", 1);
    Pass(4);
    EXPECT_EQ(fox->spiritCD, 0);
}

TEST_F(Spirits, ATransformEffectHoldsTheSelectedFormAndFiresItsTrigger) {
    AddRow("SkillEffect", {{"name", "shift"}, {"transform", "true"}, {"durTime", 1}});
    AddRows("Skill", R"([{"name": "Transform", "type": 1, "targetDist": "x", "maxTargets": 1,
                          "factionAssist": "self", "fireEffectNamesCaster": "shift"},
                         {"name": "roar", "type": 2, "triggerType": "enterSpirit"}])");
    // The hero was created in SetUp, before this skill had a row, so the skill is added to its
    // instance data here.
    hero->InstData().skills->emplace_back("roar", 1);
    ComponentSpirit& forms = *hero->GetSpiritComponent();
    // The effect's row names no spirit; the form it brings is the one selected here.
    forms.ClickSpirit = "fox";

    ASSERT_TRUE(hero->GetSkillComponent()->UseSkill("Transform"));
    Pass(0.5f);
    EXPECT_EQ(forms.CurrentSpiritName(), "fox");
    EXPECT_EQ(hero->GetSkillComponent()->GetSelectedSkillName(), "roar");
    // Together with the half second before, this outlasts the effect's durTime of 1, and the form
    // ends with it.
    Pass(1);
    EXPECT_FALSE(forms.IsInSpirit());
}

TEST_F(Spirits, AReplacingEffectSwapsTheFormsModelUntilItEnds) {
    AddRow("SkillEffect", {{"name", "disguise"}, {"replaceAvatar", "wolf"}, {"durTime", 1}});
    AddRows("Skill", R"([{"name": "mask", "type": 1, "flag": 1, "targetDist": "x", "maxTargets": 1,
                          "factionAssist": "self", "fireEffectNamesCaster": "disguise", "afterTime": 0.2}])");
    // The wolf's model is loaded by its path, so a template has to be registered there. An empty
    // one will do, as only the name is checked.
    engine::Resources::AddTemplate(Utility::GetAvatarPrefabPath("Avatar/wolf"), Json::Object());
    ComponentSpirit& forms = *hero->GetSpiritComponent();
    ComponentSkill& skills = *hero->GetSkillComponent();

    ASSERT_TRUE(skills.UseSkill("mask"));
    Pass(0.5f);
    EXPECT_EQ(forms.CurrentReplacedSpiritName(), "") << "only a form can be replaced";
    // Lets the first effect run out, so that it cannot be mistaken for the second one below.
    Pass(1);

    forms.EnterSpirit("fox");
    Step(3);
    ASSERT_TRUE(skills.UseSkill("mask"));
    Pass(0.5f);
    EXPECT_EQ(forms.CurrentReplacedSpiritName(), "wolf");
    Pass(1);
    // Only the replacement ends with the effect; the hero is still in the fox form.
    EXPECT_EQ(forms.CurrentReplacedSpiritName(), "");
    EXPECT_EQ(forms.CurrentSpiritName(), "fox");
}

TEST_F(Spirits, ComposingCountsWhatIsMissingDownTheTree) {
    MagicCounts needs;
    std::vector<int> lacking;
    // None of 11 is held, so both are needed. They take 2 * 3 = 6 of 12, and the two in the bag
    // leave 4 missing.
    Bag().GetNeedMagicComposeMatDeep(needs, lacking, 10, 1);
    EXPECT_EQ(needs.ValueOr(11), 2);
    // Four are missing for the two of 11; the one needed directly is held, and counts as well.
    EXPECT_EQ(needs.ValueOr(12), 4 + 1);
    EXPECT_THAT(lacking, ElementsAre(11, 12));

    // Of the direct needs, 11 is not held, while 12 is, with two against one. The check passes
    // with a list that names 11 alone, and fails both without it and with 12 added.
    const MagicCounts& recipe = SpiritMagic::GetFormula(10).ReqMagicsDict;
    EXPECT_FALSE(Bag().CanComposeMagic({}, recipe));
    EXPECT_TRUE(Bag().CanComposeMagic({11}, recipe));
    EXPECT_FALSE(Bag().CanComposeMagic({11, 12}, recipe));
    // A count of 0 removes the entry instead of keeping it at zero. Magic 10 sits in fox's slot
    // and is not listed either.
    Bag().SetMagic(12, 0);
    EXPECT_THAT(Bag().GetMagicList(), IsEmpty());
}

}  // namespace
}  // namespace Tavrin::test
