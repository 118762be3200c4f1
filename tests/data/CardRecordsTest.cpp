/*
 * Loads small JSON tables into the card records and checks what the records derive from them:
 * lookups, models, sort orders, sprite names, prices and targeting rules. Each test adds its rows
 * first and then asks the record classes, which find them through their static tables. Columns
 * missing from a row are part of the tests, as they show the defaults.
 */
#include "data/DataTest.h"
#include "data/records/item/TreasureInfo.h"
#include "data/records/skill/SkillEffectInfo.h"
#include "data/records/skill/SkillInfo.h"
#include "data/records/skill/SkillStateInfo.h"
#include "data/records/unit/CampInfo.h"
#include "data/records/unit/HeroInfo.h"
#include "data/records/unit/HeroRankUpInfo.h"
#include "data/records/unit/MonsterInfo.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneObject.h"
#include "kit/widgets/Widget.h"

namespace Tavrin {
namespace {

using CardRecordsTest = DataTest;

TEST_F(CardRecordsTest, UnitsAreFoundByKind) {
    AddRows("Hero", R"([{"name": "both", "fei": 1}])");
    AddRows("Monster",
            R"([{"name": "both", "fei": 2}, {"name": "wall", "skills1": "a#b", "skills2": "#a#"}])");
    EXPECT_EQ(AvatarInfo::GetInfo("both", eAvatarType::start)->fei(), 1);
    EXPECT_EQ(AvatarInfo::GetInfo("both", eAvatarType::building)->fei(), 2);
    // wall has no Hero row, so a lookup that looks among heroes first falls back to the monsters.
    EXPECT_NE(AvatarInfo::GetInfo("wall", eAvatarType::start), nullptr);
    EXPECT_EQ(AvatarInfo::GetInfo("both", eAvatarType::npc), nullptr);
    // The two skill columns are joined in order: empty pieces between the # signs vanish, but the
    // repeated a stays.
    EXPECT_THAT(MonsterInfo::datasByName()["wall"]->getSkills(5), ElementsAre("a", "b", "a"));
}

TEST_F(CardRecordsTest, AModelTakesThePlaceOfTheSlotsChildren) {
    engine::Resources::AddTemplate("Prefab/tower",
                                   base::Json::Parse(R"({"MeshRenderer": {"sortingOrder": 7}})"));
    AddRows("Hero", R"([{"name": "jinglan", "prefab": "tower"}])");
    const auto slot = engine::SceneObject::Create("slot");
    // The handle turns false once its object is destroyed, which is how the replacement is
    // observed after the Step.
    const auto earlier = engine::SceneObject::Create("earlier", slot);
    const auto model = HeroInfo::datasByName()["jinglan"]->CreateMesh(slot, 0, 12);
    Step();

    EXPECT_FALSE(earlier);
    EXPECT_EQ(model->Parent(), slot);
    EXPECT_EQ(model->LocalScale().x, 0.8f);
    // The template asks for 7, and the created model must not keep it. The 12 passed to CreateMesh
    // ends up as the widget's depth.
    EXPECT_EQ(model->GetComponent<engine::MeshRenderer>()->sortingOrder, 0);
    EXPECT_EQ(model->GetComponent<kit::Widget>()->Depth(), 12);
}

TEST_F(CardRecordsTest, TheFourOrdersOfCards) {
    AddRows("Hero", R"([
        {"name": "cheap", "subType": "yx", "camp": "shu", "quality": 4, "fei": 2, "job": "qi"},
        {"name": "dear", "subType": "yx", "camp": "shu", "quality": 4, "fei": 5, "job": "qi"},
        {"name": "gold", "subType": "yx", "camp": "wu", "quality": 5, "fei": 4, "job": "gong"},
        {"name": "ram", "subType": "gq", "camp": "qun", "quality": 3, "fei": 3, "job": "qixie"}])");
    // The comparers return a negative, zero or positive number, which is turned into the less-than
    // that sort expects. std::ranges::sort is not stable, so the expected orders rely on the
    // comparers leaving no ties among these cards.
    const auto sorted = [](auto compare) {
        auto cards = HeroInfo::datas().All();
        std::ranges::sort(cards, [&](const auto& a, const auto& b) { return compare(*a, *b) < 0; });
        return Names(cards);
    };
    // Higher quality comes first, and the cheaper card leads when quality is equal. SortByJob
    // below puts the dearer one first within a job.
    EXPECT_THAT(sorted(HeroInfo::SortByQuality), ElementsAre("gold", "cheap", "dear", "ram"));
    EXPECT_THAT(sorted(HeroInfo::SortByCamp), ElementsAre("ram", "cheap", "dear", "gold"));
    EXPECT_THAT(sorted(HeroInfo::SortByCost), ElementsAre("cheap", "ram", "gold", "dear"));
    EXPECT_THAT(sorted(HeroInfo::SortByJob), ElementsAre("dear", "cheap", "gold", "ram"));
}

TEST_F(CardRecordsTest, SpriteNamesAreComposedFromKindAndQuality) {
    AddRows("Hero", R"([{"name": "ram", "subType": "gq", "quality": 4}, {"name": "odd", "quality": 1}])");
    const auto ram = HeroInfo::datasByName()["ram"];
    const auto odd = HeroInfo::datasByName()["odd"];
    EXPECT_EQ(ram->CardBgName_big(), "器械品质框(大)-紫");
    EXPECT_EQ(ram->GroupCardBgName(), "器械品质框-紫-小");
    // Without a subType there is no frame name, and the result is an empty string. qualityBg_r
    // further down gets by with the quality alone.
    EXPECT_EQ(odd->CardBgName(), "");
    EXPECT_EQ(odd->qualityBg_Name(), "");
    EXPECT_EQ(odd->qualityBg_r(), "品质背景-白-r");
    EXPECT_EQ(AvatarInfo::getQualityIcon(0, "zs"), "战术");
    // An item name without a row falls back to the white frame.
    EXPECT_EQ(ItemInfo::GetIconBgByName("unknown"), "白框-小");
    EXPECT_EQ(ItemInfo::qualityHero2Text(eQuality::purple), "UI.Hero.Purple");
    // Siege and tactic cards come along with the camp's own type, while a value that is no known
    // camp gives an empty list.
    EXPECT_THAT(CampInfo::GetCardTypesByECampType(ECampType::wu),
                ElementsAre(ECardType::wu, ECardType::qixie, ECardType::zhanshu));
    EXPECT_THAT(CampInfo::GetCardTypesByECampType(static_cast<ECampType>(3)), IsEmpty());
}

TEST_F(CardRecordsTest, TheLastRankUpRowWins) {
    // Both rows share subType, quality and star, so they compete for one key and the later one
    // replaces the earlier.
    AddRows("HeroRankUp", R"([{"subType": "zs", "quality": 3, "star": 2, "item1": "old"},
                              {"subType": "zs", "quality": 3, "star": 2, "item1": "new", "count1": 4}])");
    EXPECT_THAT(HeroRankUpInfo::GetHeroRankUpInfo("zs", 3, 2)->listItems(),
                ElementsAre(items{"new", 4}, items{}));
    EXPECT_EQ(HeroRankUpInfo::GetHeroRankUpInfo("zs", 3, 3), nullptr);
}

TEST_F(CardRecordsTest, PricesPreferThePremiumCurrencyAndGoByStaticType) {
    AddRow("Hero", {{"name", "machao"}, {"quality", 5}});
    AddRow("Item", {{"name", "wine"}, {"BuyBaozi", 50}, {"BuyGold", 1000}, {"SellGold", 3}});
    AddRows("Equipment",
            R"([{"name": "cap", "type": "equip", "quality": 4, "subType": " helmet ", "BuyGold": 7},
                             {"name": "spear", "type": "exclusive", "quality": 2, "reqHero": "machao"},
                             {"name": "orphan", "type": "exclusive", "reqHero": "nobody"}])");
    // The generic parameter keeps the static type of its argument, and that type decides which
    // price methods are called.
    const auto prices = [](const auto& item) {
        return fmt::format("{} {}/{} {}", item.buyPrice(), item.BuyType(), item.sellPrice(), item.SellType());
    };
    const auto cap = EquipmentInfo::datasByName()["cap"];
    // The row has both prices, and 50 baozi is preferred to 1000 jinbi.
    EXPECT_EQ(prices(*ItemInfo::datasByName()["wine"]), "50 baozi/3 jinbi");
    EXPECT_EQ(prices(*cap), "100 jinbi/8 jinbi");
    // The same cap as above, seen as a plain item, gives the 7 from its BuyGold column instead of
    // 100. Making these methods virtual would change this result.
    EXPECT_EQ(prices(static_cast<const ItemInfo&>(*cap)), "7 jinbi/0 ");
    EXPECT_EQ(prices(*EquipmentInfo::datasByName()["spear"]), "0 /5 baozi");
    // Its reqHero has no row; it has no price either way and is missing from both lists below.
    EXPECT_EQ(prices(*EquipmentInfo::datasByName()["orphan"]), "0 /0 ");
    // The blanks around helmet in the row are trimmed before the position is looked up.
    EXPECT_EQ(cap->pos(), eEquipPos::Head);
    EXPECT_THAT(Names(EquipmentInfo::listExclusives()), ElementsAre("spear"));
    EXPECT_THAT(Names(EquipmentInfo::listExclusivesGold()), ElementsAre("spear"));
}

TEST_F(CardRecordsTest, TreasuresFitByKindAndJob) {
    AddRows("Treasure",
            R"([{"name": "fan", "reqHeroType": "zs", "reqHero": "x", "extraFunction": "feiCost|2.5"},
                            {"name": "seal", "extraFunction": "feiCost"}])");
    // Held by its base type, so the treasure rule has to be reached from there. The hero's kind
    // decides: anyone of kind zs may wear the fan, while x, named in reqHero, may not as yx.
    const std::shared_ptr<EquipmentInfo> fan = TreasureInfo::datasByName()["fan"];
    EXPECT_TRUE(fan->CanEquip("anyone", "bu", "zs"));
    EXPECT_FALSE(fan->CanEquip("x", "bu", "yx"));
    EXPECT_THAT(TreasureInfo::getList()[0]->ExtraFunction(), Pair("feiCost", 2.5f));
    // A function without a value yields an empty name and 0, not the name with a default.
    EXPECT_THAT(TreasureInfo::getList()[1]->ExtraFunction(), Pair("", 0));
}

TEST_F(CardRecordsTest, TargetRulesExcludeByRow) {
    // picky turns down wolf for its class, rider for its job and sexless because a missing sex
    // counts as none. Having no hitAir, it can't target kite either.
    AddRows("Skill",
            R"([{"name": "picky", "excludeClass": "beast", "excludeJob": "#qi#", "excludeSex": "none"},
                         {"name": "arrow", "hitAir": 1, "lifeState": "more|0.5"}])");
    AddRows("Monster", R"([{"name": "man", "sex": "male", "unbeatable": 2}, {"name": "sexless"},
                           {"name": "wolf", "sex": "male", "class": "beast"},
                           {"name": "rider", "sex": "male", "job": "qi"}, {"name": "kite", "sex": "male", "air": 1},
                           {"name": "line", "sex": "male", "subType": "xian"}])");
    const auto allowedBy = [](const char* skill) {
        return Names(MonsterInfo::datas().Where([&](const MonsterInfo& unit) {
            return !SkillInfo::IsTargetExclude(&unit, SkillInfo::byName()[skill].get(), nullptr);
        }));
    };
    EXPECT_THAT(allowedBy("picky"), ElementsAre("man"));
    // hitAir lets kite in, but line is still excluded because of its subType.
    EXPECT_THAT(allowedBy("arrow"), ElementsAre("man", "sexless", "wolf", "rider", "kite"));
    // A skill name without a row excludes nobody, not even kite and line.
    EXPECT_EQ(allowedBy("no rule").size(), 6u);
    EXPECT_THAT(SkillInfo::byName()["arrow"]->LifeState(), testing::FieldsAre(false, 0.5f));
}

TEST_F(CardRecordsTest, StateRelationsIgnoreBitZero) {
    using State = SkillStateInfo::eState;
    using Relation = SkillStateInfo::eStateRelation;
    // A 2 marks two states that can't overlap. The cells coma to super and super to fear hold it
    // too, yet the checks below expect them to have no effect, since super is the state left out.
    AddRows("SkillState", R"([{"name": "coma", "sleep": 2, "super": 2}, {"name": "super", "fear": 2},
                              {"name": "st31", "dot": 2}])");
    EXPECT_EQ(SkillStateInfo::GetRelation(State::coma, State::dot), Relation::coexist);
    EXPECT_EQ(SkillStateInfo::GetRelation(State::coma, State::super), Relation::none);
    // dot has no row of its own, which gives none rather than coexist.
    EXPECT_EQ(SkillStateInfo::GetRelation(State::dot, State::coma), Relation::none);
    // Sets every bit, including the highest, so that row st31 is consulted and answers for dot.
    const auto all = static_cast<State>(~0);
    EXPECT_TRUE(SkillStateInfo::HasCannotOverlapState(all, State::sleep));
    EXPECT_TRUE(SkillStateInfo::HasCannotOverlapState(all, State::dot));
    EXPECT_FALSE(SkillStateInfo::HasCannotOverlapState(all, State::fear));
}

TEST_F(CardRecordsTest, EffectCellsHaveDefaultsAndSkipMalformedEntries) {
    // damageSource holds an unknown word and the damage type is absent, and both fall back to a
    // default.
    AddRow("SkillEffect",
           {{"name", "oil"},
            {"damageSource", "none"},
            {"addEffectToNormalAttack", "caster:burn,slow#self:x#target#target:stun#target:stun,burn"}});
    const auto effect = SkillEffectInfo::datasByName()["oil"];
    EXPECT_EQ(effect->DamageTypeEnum(), eDamageType::normal);
    EXPECT_EQ(effect->damageSource(), SkillEffectInfo::eEffectDamageSource::immed);
    // The stale entry shows that the lists are cleared before they are filled.
    std::vector<std::string> toCaster = {"stale"}, toTarget;
    effect->GetAddEffectToNormalAttack(toCaster, toTarget);
    EXPECT_THAT(toCaster, ElementsAre("burn", "slow"));
    // Entries for the same side are merged and the second stun is dropped. self is no known side
    // and the bare target has no list, so both are passed over.
    EXPECT_THAT(toTarget, ElementsAre("stun", "burn"));
}

}  // namespace
}  // namespace Tavrin
