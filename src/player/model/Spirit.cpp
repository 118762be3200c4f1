/*
 * Builds a spirit's attributes, skills and battle points from its record and static row, and
 * answers what the player may do with it. SetSpiritData runs the whole build: the record is read
 * first, the awakening, magic and star tables follow, and attributes and skill names come last
 * because they use the level and quality read before. The queries further down combine these
 * stored results with the config, the owner's bags and the unit. Only GetNewExp among them moves
 * the spirit's level and experience.
 */
#include "player/model/Spirit.h"

#include <algorithm>

#include "base/FirstUse.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "battle/units/AvatarBase.h"
#include "battle/units/components/ComponentAttribute.h"
#include "battle/units/components/ComponentInventory.h"
#include "battle/units/components/ComponentRune.h"
#include "battle/units/components/ComponentSpirit.h"
#include "core/DebugManager.h"
#include "core/GameManager.h"
#include "core/Messenger.h"
#include "core/util/Utility.h"
#include "data/gamedata/GameDataManager.h"
#include "data/records/meta/SettingInfo.h"
#include "data/records/skill/SkillInfo.h"
#include "player/model/EquipmentBag.h"
#include "player/model/ItemBag.h"
#include "player/model/PlayerLocal.h"
#include "player/model/SpiritBag.h"
#include "systems/growth/SystemSpirit.h"

namespace Tavrin {
namespace {

using base::Json;

constexpr int kTopQuality = 5;
// Each quality up to this one opens one more group of skills.
constexpr int kSkillGroupCount = 3;
constexpr std::string_view kSpiritAttrs[] = {"spMax", "atkW",  "atkF", "defW", "defF",
                                             "hit",   "dodge", "rstW", "rstF"};

GameDataManager& Config() {
    return GameDataManager::GetInstance();
}

int IntSetting(const std::string& name) {
    return base::ParseInt(Config().GetSettingValue(name)).value_or(0);
}

std::string Numbered(const char* name, int number) {
    return name + std::to_string(number);
}

int NeedExpOf(const Json& levelRow) {
    return base::TruncateToInt(levelRow["exp"].AsFloat());
}

// The summed magics of all the quality steps below one, by "spirit-quality-level"; shared by all spirits.
using ComposedAttrDict = std::map<std::string, AvatarAttr>;

ComposedAttrDict& ComposedAttrs() {
    return base::FirstUse<ComposedAttrDict, Spirit>();
}

// The dashes keep ids apart: spirit 1 at quality 11 and spirit 11 at quality 1, both at level 2,
// give 1-11-2 and 11-1-2 instead of the same 1112.
std::string StepKey(int spId, int quality, int qualityLevel) {
    return base::Format("{0}-{1}-{2}", spId, quality, qualityLevel);
}

template <class Ids>
AvatarAttr SumOfMagics(const Ids& ids) {
    AvatarAttr sum;
    for (const int id : ids) ComponentAttribute::AddCombatAttr(SpiritMagic::GetCombatAttr(id).get(), &sum);
    return sum;
}

template <class Ids>
float PowerOfMagics(const Ids& ids) {
    float power = 0;
    for (const int id : ids) {
        if (const auto attributes = SpiritMagic::GetCombatAttr(id)) power += attributes->GetAttr("power");
    }
    return power;
}

std::vector<int> MagicIds(const Json& magics) {
    std::vector<int> ids;
    for (const auto& [slot, id] : magics.Members()) ids.push_back(id.AsInt());
    return ids;
}

std::shared_ptr<AvatarAttr> CopyOfCombatAttr(const std::shared_ptr<AvatarAttr>& source) {
    if (!source) return nullptr;
    auto copy = std::make_shared<AvatarAttr>();
    ComponentAttribute::AddCombatAttr(source.get(), copy.get());
    return copy;
}

}  // namespace

Spirit::SpiritInfo Spirit::SpiritInfo::Snapshot() const {
    SpiritInfo copy = *this;
    copy.AwakeSkillLevel = {};
    copy.FE = eFiveElement::none;
    return copy;
}

std::string Spirit::SpiritInfo::ToString() const {
    return base::Format("Level:{0}, Quality:{1}, QualityLevel:{2}, Star:{3}, Discipline:{4}, awake:{5}",
                        Level, Quality, QualityLevel, Star, Discipline, AwakeTimes);
}

// Building from the records

void Spirit::SetSpiritData(SpiritBag* bag, Json staticRow, const Json& record, std::string objId) {
    // The row and the key arrive by value, so a caller may pass this spirit's own StaticData and
    // ObjId, as SpiritBag does on an update.
    OwnerBag = bag;
    staticData_ = std::move(staticRow);
    ObjId = std::move(objId);
    // The name must be set before ReadRecord, because an awakened spirit is announced by name from
    // there.
    SpiritName = staticData_["name"].AsString();
    MagicAttack = staticData_["attackType"].Text() == "f";
    Info.MaxStar = staticData_["starMax"].AsInt();
    Info.MaxQuality = staticData_["qualityMax"].AsInt();
    Info.FE = ComponentAttribute::FiveElementString2Enum(staticData_["fiveElement"].Text());
    ReadRecord(record);
    ReadAwakenings();
    ReadRequiredMagics();
    ReadStarSteps();
    ComputeAttributes(record);
    SetActiveSkillNames();
}

void Spirit::ReadRecord(const Json& record) {
    SpId = record["id"].AsInt();
    Info.Exp = record["exp"].AsInt();
    Info.Discipline = record["discipline"].AsInt();
    Info.Quality = record["quality"].AsInt();
    Info.QualityLevel = record["qualityLevel"].AsInt();
    Info.Level = record["level"].AsInt();
    Info.Star = record["star"].AsInt();
    for (int index = 0; index < kAwakeSkillCount; ++index) {
        const Json level = record["awakeSkill"][std::to_string(index + 1)];
        if (level) Info.AwakeSkillLevel[index] = level.AsInt();
    }
    // With a count above 0 this broadcasts on every read, not just when the count has changed. The
    // broadcast goes out before the attributes and skill names are rebuilt.
    SetAwakeTimes(record["awake"].AsInt());
    EquippedMagicData.clear();
    for (const auto& [slotText, id] : record["magics"].Members()) {
        if (const std::optional<int> slot = base::ParseInt(slotText)) EquippedMagicData[*slot] = id.AsInt();
    }
}

// Index 0 holds the materials of the first awakening, so AwakeMat[n] is what a spirit awakened n
// times needs next. Each awakening gets an entry even when its text is empty, which keeps the
// indexes in step with AwakeTimes.
void Spirit::ReadAwakenings() {
    AwakeTimesLimit = std::max(0, IntSetting("awakeTimes"));
    AwakeMat.clear();
    for (int awakening = 1; awakening <= AwakeTimesLimit; ++awakening) {
        Utility::String2Infos_1(staticData_[Numbered("awakeMat", awakening)].Text(), AwakeMat.emplace_back());
    }
}

// Slots count from 0 while the columns count from 1: slot 0 reads magic1Id. Without a row for this
// quality step the map stays empty, and CanEquipAny then answers false.
void Spirit::ReadRequiredMagics() {
    RequireMagicData.clear();
    const Json suit = Config().GetSpiritMagicSuitData(std::to_string(SpId), Info.Quality, Info.QualityLevel);
    for (int slot = 0; suit && slot < SpiritMagic::MagicCount; ++slot) {
        RequireMagicData[slot] = suit[Numbered("magic", slot + 1) + "Id"].AsInt();
    }
}

void Spirit::ReadStarSteps() {
    StarLimit.clear();
    StarUpItemCost.clear();
    int star = 0;
    // Stars count from 1, so limits of 10,20,30 become 10 for star 1, 20 for star 2 and 30 for
    // star 3. An unreadable limit still takes its place as 0, which keeps the later stars in
    // position.
    for (const std::string& limit : base::Split(staticData_["starLimit"].Text(), ',')) {
        StarLimit[++star] = base::ParseInt(limit).value_or(0);
    }
    const std::vector<std::string> items = base::Split(staticData_["starUpItem"].Text(), '#');
    const std::vector<std::string> counts = base::Split(staticData_["starUpItemNum"].Text(), ',');
    // Items and counts pair up by position, so with unequal lengths no cost is stored at all and
    // EnoughEvolutionItem answers false. Items a#b with counts 5,10 cost five a at star 1 and ten
    // b at star 2.
    if (items.size() != counts.size()) return;
    for (int index = 0; index < std::ssize(items); ++index) {
        if (const auto count = base::ParseInt(counts[index]))
            StarUpItemCost[index + 1] = {items[index], *count};
    }
}

void Spirit::ComputeAttributes(const Json& record) {
    const int mpCost = staticData_["mpCost"].AsInt();
    // This power leaves the awakening skills out: they raise the power figure below but not the
    // single attributes.
    const float power = CalcBasePower(Info.Level, Info.Star, Info.Discipline, mpCost);
    baseAttr_ = std::make_shared<AvatarAttr>();
    for (const std::string_view name : kSpiritAttrs) {
        baseAttr_->SetAttr(name, power * SettingInfo::GetGroupValue("spirit.attr.part", name) *
                                     SettingInfo::GetGroupValue("spirit.attr.value", name));
    }
    baseAttr_->SetAttr("power",
                       CalcBasePower(Info.Level, Info.Star, Info.Discipline, mpCost, Info.AwakeSkillLevel));

    // The sum for a quality step is worked out once and shared by later spirits on the same step.
    // The entry must stay unchanged, so it is added into baseAttr_ and not the other way round.
    const auto [step, isNew] = ComposedAttrs().try_emplace(StepKey(SpId, Info.Quality, Info.QualityLevel));
    if (isNew) {
        step->second = SumOfMagics(
            Config().GetSpiritMagicSuitAllData(std::to_string(SpId), Info.Quality, Info.QualityLevel));
    }
    ComponentAttribute::AddCombatAttr(&step->second, baseAttr_.get());

    magicAttr_ = std::make_shared<AvatarAttr>(SumOfMagics(MagicIds(record["magics"])));
    // The equipped magics are not part of baseAttr_, so their power is added here. Fractions are
    // cut off after the sum: 10.6 and 5.6 give 16, not 15.
    BattlePoint = base::TruncateToInt(CalcMagicPower(record["magics"]) + baseAttr_->GetAttr("power"));

    // Emptied in place: a unit in this form has this very map as its spirit layer.
    if (!combatAttr_) combatAttr_ = std::make_shared<AvatarAttr>();
    *combatAttr_ = {};
    ComponentAttribute::AddCombatAttr(baseAttr_.get(), combatAttr_.get());
    ComponentAttribute::AddCombatAttr(magicAttr_.get(), combatAttr_.get());
    // Spirit points are no combat attribute, so a form brings none.
    combatAttr_->SetAttr("spMax", 0);
}

void Spirit::SetActiveSkillNames() {
    activeSkillNames_.clear();
    Utility::String2Infos_3(staticData_["normalSkill"].Text(), activeSkillNames_);
    // Quality 2 opens groups 1 and 2, qualities 3 to 5 open all three, and a quality above the top
    // one opens none, which leaves just the normal skills.
    const int openGroups = Info.Quality > kTopQuality ? 0 : std::min(Info.Quality, kSkillGroupCount);
    std::vector<std::string> skills;
    Utility::String2Infos_3(staticData_["skills"].Text(), skills);
    for (const std::string& name : skills) {
        const auto row = SkillInfo::byName()[name];
        if (row && row->groupid() >= 1 && row->groupid() <= openGroups) activeSkillNames_.push_back(name);
    }
}

// A rebuild through SetSpiritData does not touch the previous values, so they stay as they were at
// the last call here and can be compared with the new ones.
void Spirit::SetSpiritPrevInfo() {
    InfoPrev = Info.Snapshot();
    baseAttrPrev_ = CopyOfCombatAttr(baseAttr_);
    magicAttrPrev_ = CopyOfCombatAttr(magicAttr_);
}

void Spirit::SetAwakeTimes(int times) {
    Info.AwakeTimes = times;
    if (times > 0) Messenger::Broadcast(Messenger::eEvent::spiritAwake, SpiritName);
}

std::string Spirit::GetAwakeSkillName(int awakening) const {
    return staticData_[Numbered("awakeSkill", awakening)].AsString();
}

const std::string& Spirit::ActiveSpiritName() const {
    return replacedSpiritName.empty() ? SpiritName : replacedSpiritName;
}

// Power

float Spirit::GetBaseAttribute(const std::string& name) const {
    return baseAttr_ ? baseAttr_->GetAttr(name) : 0;
}

float Spirit::GetMagicAttribute(const std::string& name) const {
    return magicAttr_ ? magicAttr_->GetAttr(name) : 0;
}

int Spirit::GetBattlePoint(bool onlySelf) const {
    const AvatarBase* unit = GetAvatar();
    if (onlySelf || !unit) return BattlePoint;
    const ComponentRune* runes = unit->GetRuneComponent();
    return BattlePoint + (runes ? runes->GetPower() : 0) +
           unit->GetInventoryComponent()->EquipBag()->GetEquipPower() +
           unit->GetAttrComponent()->GetBasePower() + (OwnerBag ? OwnerBag->Formula.GetPower() : 0);
}

float Spirit::CalcBasePower(int level, int star, int discipline, int mpCost,
                            const AwakeSkillLevels& awakeSkillLevels) {
    const Json row = Config().GetSpiritAttributeByLevel(level);
    if (!row) {
        DebugManager::LogWarning("Cannot find spirit attribute for level : " + std::to_string(level));
        return 0;
    }
    // A maximum of 0, which an unreadable setting also gives, would divide by zero, so discipline
    // then adds nothing.
    const auto maxDiscipline = static_cast<float>(IntSetting("spirit.disipline.max"));
    const float fromDiscipline =
        maxDiscipline == 0 ? 0
                           : row["disiplineVal"].AsFloat() * static_cast<float>(discipline) / maxDiscipline;
    const float fromStar =
        SettingInfo::GetGroupValue("spirit.star", std::to_string(star)) * row["starVal"].AsFloat();
    // The cost factor scales the level, discipline and star shares together, while awakening
    // skills come on top unscaled. With a factor of 1.5, a levelVal of 100, a disiplineVal of 40
    // at discipline 5 of 10 and a star share of 30, this gives 1.5 * (100 + 20 + 30) = 225.
    float power = SettingInfo::GetGroupValue("spirit.cost", std::to_string(mpCost)) *
                  (row["levelVal"].AsFloat() + fromDiscipline + fromStar);
    for (int index = 0; index < kAwakeSkillCount; ++index) {
        if (awakeSkillLevels[index] == 0) continue;
        const auto skill = SkillInfo::GetAwakeSkillLevelData(index + 1, awakeSkillLevels[index]);
        if (skill) power += static_cast<float>(skill->power());
    }
    return power;
}

float Spirit::CalcMagicPower(const Json& magics) {
    return PowerOfMagics(MagicIds(magics));
}

// Uses the shared sum when a spirit has already been on this step. Otherwise it adds up the power
// alone and stores nothing.
float Spirit::CalcSuitPower(int spId, int quality, int qualityLevel) {
    const auto known = ComposedAttrs().find(StepKey(spId, quality, qualityLevel));
    if (known != ComposedAttrs().end()) return known->second.GetAttr("power");
    return PowerOfMagics(Config().GetSpiritMagicSuitAllData(std::to_string(spId), quality, qualityLevel));
}

// Level and experience

int Spirit::GetLevelAttribute(const std::string& name) const {
    const Json row = Config().GetSpiritAttributeByLevel(Info.Level);
    return row ? base::TruncateToInt(row[name].AsFloat()) : -1;
}

// Counts the levels from the current one up to and including toLevel, less the experience already
// gained. At level 3 with 40 experience, toLevel 4 and needs of 100 and 150 give 250 - 40 = 210.
int Spirit::GetLevelUpNeedExp(int toLevel) const {
    int needed = -Info.Exp;
    for (int level = Info.Level; level <= toLevel; ++level) {
        needed = base::SaturatingAdd(needed, NeedExpOf(Config().GetSpiritAttributeByLevel(level)));
    }
    return needed;
}

float Spirit::GetLevelExpPercent() const {
    return static_cast<float>(Info.Exp) / static_cast<float>(GetThisLevelNeedExp());
}

Spirit::NewExp Spirit::GetNewExp(int addExp, int heroLevel) {
    const int maxLevel = GameManager::SpiritSys().GetMaxSpiritLevel(heroLevel);
    if (addExp == 0)
        return {.level = Info.Level, .full = GetThisLevelNeedExp() == Info.Exp && Info.Level >= maxLevel};
    // The hero's level may allow less than the spirit already has; the spirit then keeps its level
    // and takes no experience.
    if (maxLevel < Info.Level) return {.expPct = 1, .level = Info.Level, .full = true};

    // Spends the amount level by level. With 30 of 100 gained at level 5 and a higher level
    // allowed, adding 100 uses 70 to reach level 6 and leaves 30 there; if level 6 needs 120,
    // expPct is 0.25.
    while (addExp > 0) {
        const Json row = Config().GetSpiritAttributeByLevel(Info.Level);
        if (!row) {
            Info.Exp = 0;
            break;
        }
        const int need = NeedExpOf(row) - Info.Exp;
        if (addExp < need) {
            Info.Exp += addExp;
            return {Info.Exp, static_cast<float>(Info.Exp) / row["exp"].AsFloat(), Info.Level};
        }
        if (Info.Level == maxLevel) {
            Info.Exp = need;
            return {.exp = need, .expPct = 1, .level = Info.Level, .full = true};
        }
        ++Info.Level;
        Info.Exp = 0;
        addExp -= need;
    }
    return {.level = Info.Level};
}

// What the player may do with it

const ItemBag* Spirit::OwnerItems() const {
    return GetAvatar() ? GetAvatar()->GetInventoryComponent()->ItemBag() : nullptr;
}

int Spirit::GetDisciplineLimit() const {
    const auto limit = StarLimit.find(Info.Star);
    return limit == StarLimit.end() ? 0 : limit->second;
}

bool Spirit::EnoughEvolutionItem() const {
    const auto cost = StarUpItemCost.find(Info.Star);
    if (cost == StarUpItemCost.end() || !OwnerItems()) return false;
    return OwnerItems()->GetItemCounter(cost->second.first) >= cost->second.second;
}

bool Spirit::CanPromote() const {
    return EquippedMagicData.size() == SpiritMagic::MagicCount && Info.Quality != kTopQuality;
}

bool Spirit::CanEquipAny() const {
    for (const auto& [slot, magicId] : RequireMagicData) {
        if (IsMagicEquip(slot) || !OwnerBag || !OwnerBag->HasMagic(magicId, 1)) continue;
        if (GameManager::SpiritSys().CanEquipMagic(this, std::to_string(magicId))) return true;
    }
    return false;
}

bool Spirit::CanAddAwakeSkill() const {
    // Each awakening opens one skill, up to kAwakeSkillCount. The row of the skill's present level
    // says which spirit level is needed to raise it.
    for (int index = 0; index < std::min(Info.AwakeTimes, kAwakeSkillCount); ++index) {
        const auto skill = SkillInfo::GetAwakeSkillLevelData(index + 1, Info.AwakeSkillLevel[index]);
        if (skill && CanLevelUpAwakeSkill(skill->spiritLevel(), *this)) return true;
    }
    return false;
}

bool Spirit::CanUseExpItem() const {
    return ItemBag::HasExpItem() &&
           Info.Level < GameManager::SpiritSys().GetMaxSpiritLevel(GameManager::LocalPlayer().GetHeroLevel());
}

bool Spirit::CanAwake() const {
    const ItemBag* items = OwnerItems();
    // The range check must come before AwakeMat is indexed: the list has AwakeTimesLimit entries,
    // so the count has to stay below the limit.
    if (Info.AwakeTimes < 0 || Info.AwakeTimes >= AwakeTimesLimit || !items) return false;
    for (const auto& [name, count] : AwakeMat[Info.AwakeTimes]) {
        if (items->GetItemCounter(name) < count) return false;
    }
    const int next = Info.AwakeTimes + 1;
    // Pairs compare the quality first, and the quality level just for equal qualities. With 3 and
    // 2 needed, 4 and 0 passes while 3 and 1 fails.
    const std::pair neededQuality(IntSetting(Numbered("awakeQuality", next)),
                                  IntSetting(Numbered("awakeQualityLevel", next)));
    return Info.Star >= IntSetting(Numbered("awakeStar", next)) &&
           std::pair(Info.Quality, Info.QualityLevel) >= neededQuality &&
           items->GetGameMoney() >= staticData_[Numbered("awakeMoney", next)].AsInt();
}

}  // namespace Tavrin
