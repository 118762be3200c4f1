/*
 * Keeps the spirit form that a unit is in and carries out each change of it. UseSpirit leaves the
 * old form, notes the wanted name in ClickSpirit and casts a transform skill; EnterSpirit is the
 * step that makes a spirit current and clears that note. The choice of a spirit weighs the
 * elements of the bag's slotted spirits against the nearest enemy's. Random draws come from one
 * numbered stream that a match's peers draw from alike, so adding, dropping or reordering a draw
 * changes the later results. Ticks are needed for the delayed start and for the bag's cooldowns.
 */
#include "battle/units/components/ComponentSpirit.h"

#include <algorithm>

#include "base/Numbers.h"
#include "battle/scene/level/PvPRandom.h"
#include "battle/scene/level/SystemLevel.h"
#include "battle/units/AvatarBase.h"
#include "battle/units/AvatarManager.h"
#include "battle/units/components/ComponentAttribute.h"
#include "battle/units/skills/ComponentSkill.h"
#include "core/DebugManager.h"
#include "core/GameBehaviour.h"
#include "core/GameManager.h"
#include "data/gamedata/GameDataManager.h"
#include "data/records/skill/SkillInfo.h"
#include "player/model/Character.h"
#include "player/model/Spirit.h"
#include "player/model/SpiritBag.h"

namespace Tavrin {
namespace {

constexpr int kSpiritStream = 4;
constexpr float kAnyDistance = 9999999;
// Range leaves out its upper end, as its use for an index in PickSpirit shows, so the delay drawn
// with this constant plus 1 is 1, 2 or 3.
constexpr int kLongestHiddenDelay = 3;

// The element that the unit's attribute component reports at this moment, unlike StaticElementOf,
// which reads the spirit's data row.
eFiveElement ElementOf(const AvatarBase& unit) {
    return unit.GetAttrComponent()->FiveElement();
}

eFiveElement StaticElementOf(const Spirit& spirit) {
    return ComponentAttribute::FiveElementString2Enum(spirit.StaticData()["fiveElement"].AsString());
}

// The relation has a direction, so GetSuitableSpirit asks it both ways round to tell a neutral
// spirit from one that the enemy overcomes.
bool Overcomes(eFiveElement self, eFiveElement other) {
    return ComponentAttribute::GetRelation(self, other) == eSpiritRelation::ke;
}

}  // namespace

ComponentSpirit::ComponentSpirit() : bag_(std::make_unique<SpiritBag>()) {}
// Defaulted here rather than in the header, because unique_ptr needs the complete SpiritBag to
// delete it and the header only declares that class.
ComponentSpirit::~ComponentSpirit() = default;

bool ComponentSpirit::Initialize(AvatarBase* unit) {
    ComponentBase::Initialize(unit);
    bNeedTick = true;
    // Set before the bag initializes, so that a spirit added during that call is already reported.
    bag_->onSpiritAdded = {this, &ComponentSpirit::OnSpiritAdded};
    bag_->Initialize(unit);
    checkStart_ = true;
    return true;
}

// Past the start-up, only the cooldowns of the bag's spirits count down, so a unit without spirits has
// nothing to do until one joins.
void ComponentSpirit::Update() {
    bag_->Update();
    if (checkStart_) StartUp();
    // Ticks must go on until the start-up has ended, even with an empty bag, or the bound spirit
    // would never be entered.
    if (!checkStart_ && bag_->GetSpiritDict().empty()) SetNeedTick(false);
}

void ComponentSpirit::OnSpiritAdded() {
    SetNeedTick(true);
}

// Waits until a little after the scene shows.
void ComponentSpirit::StartUp() {
    // While the scene is hidden every tick draws a new delay, so the one that counts is from the
    // last hidden tick. If that draws 2 and a tick lasts 0.5, 1.5 is left when the scene shows;
    // three ticks use it up and the fourth goes on. A scene that was never hidden leaves delTime_
    // at 0 and there is no wait.
    if (GameBehaviour::GetInstance().HideScene()) {
        delTime_ = PvPRandomList::GetInst(kSpiritStream).Range(1, kLongestHiddenDelay + 1);
    }
    if (delTime_ > 0) {
        delTime_ -= GameBehaviour::delt();
        return;
    }
    // Outside a town the start-up ends without entering anything.
    if (GameManager::LevelSys().IsInTown()) EnterBoundSpirit();
    checkStart_ = false;
}

// Goes straight to EnterSpirit, with no transform skill and no CanEnterSpirit check. An empty id
// means that nothing is bound, and a number without a data row changes nothing.
void ComponentSpirit::EnterBoundSpirit() {
    const std::string id = GetAvatar()->OwnerCharacter()->GetBindSpiritId();
    if (id.empty()) return;
    if (const auto number = base::ParseInt(id)) {
        EnterSpirit(*number);
    } else {
        DebugManager::LogError("bound spirit id is not int : " + id);
    }
}

std::string ComponentSpirit::CurrentSpiritName() const {
    return current_ ? current_->SpiritName : "";
}

std::string ComponentSpirit::CurrentReplacedSpiritName() const {
    return current_ ? current_->replacedSpiritName : "";
}

std::string ComponentSpirit::CurrentSpiritObjId() const {
    return current_ ? current_->ObjId : "";
}

int ComponentSpirit::CurrentSpiritId() const {
    return current_ ? current_->SpId : 0;
}

eFiveElement ComponentSpirit::GetCurrentSpiritFiveElement() const {
    return current_ ? StaticElementOf(*current_) : eFiveElement::none;
}

// Returns a reference, so the empty map has to be a member: a temporary made here would be gone
// before the caller could read it.
const std::shared_ptr<AvatarAttr>& ComponentSpirit::CombatAttr() const {
    return current_ ? current_->CombatAttr() : noFormAttr_;
}

bool ComponentSpirit::checkUseSpirit() const {
    return GetAvatar()->IsLocalHero() && !IsInSpirit();
}

// The pointer is borrowed from the bag and can be null, so callers test it or ask HasSpirit first.
Spirit* ComponentSpirit::GetSpiritByName(const std::string& name) const {
    return bag_->GetSpiritByName(name).get();
}

// Outside an instance level a data row is enough, and neither ownership nor cooldown is looked at.
// Inside one, the spirit must also be in the bag with its cooldown run out.
bool ComponentSpirit::CanEnterSpirit(const std::string& name) const {
    if (name.empty() || !GameDataManager::GetInstance().GetSpiritData(name)) return false;
    if (!GameManager::LevelSys().IsInstanceLevel()) return true;
    const Spirit* spirit = GetSpiritByName(name);
    return spirit && spirit->spiritCD <= 0;
}

// Also true when no spirit is slotted, since none_of holds for an empty list.
bool ComponentSpirit::AllSpiritsCanNotEnter() const {
    return std::ranges::none_of(bag_->GetEquipSpirit(),
                                [this](const auto& name) { return CanEnterSpirit(name); });
}

eSpiritRelation ComponentSpirit::SelfToEnemyRel(const AvatarBase* enemy) const {
    return enemy ? ComponentAttribute::GetRelation(ElementOf(*GetAvatar()), ElementOf(*enemy))
                 : eSpiritRelation::none;
}

eSpiritRelation ComponentSpirit::EnemyToSelfRel(const AvatarBase* enemy) const {
    return enemy ? ComponentAttribute::GetRelation(ElementOf(*enemy), ElementOf(*GetAvatar()))
                 : eSpiritRelation::none;
}

AvatarBase* ComponentSpirit::NearestEnemy() const {
    return AvatarManager::GetInstance().GetNearestEnemy(GetAvatar(), false, kAnyDistance, nullptr);
}

// Sorts the slotted spirits into two lists and picks from the better one first. If A overcomes the
// enemy, the enemy overcomes B, and C does neither, the lists are {A} and {C}, and B is dropped.
std::string ComponentSpirit::GetSuitableSpirit() const {
    const AvatarBase* enemy = NearestEnemy();
    if (!enemy) return "";

    std::vector<std::string> overcoming;
    std::vector<std::string> neutral;
    for (const std::string& name : bag_->GetEquipSpirit()) {
        // A slot can name a spirit that the bag lacks; this check has to precede the dereference
        // below.
        if (!bag_->HasSpirit(name)) continue;
        const eFiveElement element = GetSpiritByName(name)->Info.FE;
        if (Overcomes(element, ElementOf(*enemy))) {
            overcoming.push_back(name);
        } else if (!Overcomes(ElementOf(*enemy), element)) {
            neutral.push_back(name);
        }
    }
    const std::string choice = PickSpirit(overcoming);
    // The neutral list is drawn from only when the first gives nothing, so a call makes between
    // zero and two draws.
    return choice.empty() ? PickSpirit(neutral) : choice;
}

// A random one; when that will not do, the first that will.
std::string ComponentSpirit::PickSpirit(const std::vector<std::string>& names) const {
    // An empty list returns before the draw, as there is no index to pick, and so uses up nothing
    // from the stream.
    if (names.empty()) return "";
    const auto willDo = [this](const std::string& name) {
        return CanEnterSpirit(name) && name != CurrentSpiritName();
    };
    const std::string& drawn =
        names[PvPRandomList::GetInst(kSpiritStream).Range(0, static_cast<int>(names.size()))];
    // With {A, B, C}, a draw of C that is cooling down or already current falls back to A, then B.
    // This search makes no further draw, so the stream moves by one whatever the outcome.
    if (willDo(drawn)) return drawn;
    const auto first = std::ranges::find_if(names, willDo);
    return first == names.end() ? "" : *first;
}

base::OrderedMap<std::string, int> ComponentSpirit::GetActiveSpiritSkills() const {
    base::OrderedMap<std::string, int> skills;
    for (const std::string& name : bag_->GetEquipSpirit()) {
        if (!bag_->HasSpirit(name)) continue;
        const Spirit& spirit = *GetSpiritByName(name);
        // Outside a form no spirit is dormant, and the awake skills of all slotted spirits count
        // in full.
        const bool dormant = current_ && current_.get() != &spirit;
        // Steps count from 1 and the level array from 0. The cap keeps the index within the awake
        // skills however high AwakeTimes goes.
        for (int step = 1; step <= std::min(spirit.AwakeTimes(), Spirit::kAwakeSkillCount); ++step) {
            const std::string skill = spirit.GetAwakeSkillName(step);
            const auto row = SkillInfo::byName()[skill];
            // A dormant spirit gives only its shared skills; a skill without a row is kept.
            if (dormant && row && row->sharedPSkill() != 1) continue;
            // The first slot wins a duplicate: level 3 from one slot stays even if a later slot
            // has the same skill at level 5.
            skills.try_emplace(skill, spirit.Info.AwakeSkillLevel[step - 1]);
        }
    }
    return skills;
}

// The name matters only when no spirit is passed.
float ComponentSpirit::UseSpirit(Spirit* spirit, const std::string& name) {
    return UseSpirit(spirit ? spirit : GetSpiritByName(name));
}

float ComponentSpirit::UseSpirit(Spirit* spirit) {
    if (!spirit || !CanEnterSpirit(spirit->SpiritName)) return 0;
    if (!GetAvatar()->GetInventoryComponent() || !GetAvatar()->GetSkillComponent()) {
        DebugManager::LogWarning("Cannot use spirit.");
        return 0;
    }
    ComponentSkill& skills = *GetAvatar()->GetSkillComponent();
    // The running skill and the old form end before the cast, and ClickSpirit is set before it so
    // that the skill can find its target. If the cast is then refused, the unit is already out of
    // its old form.
    skills.CancelSkill();
    LeaveSpirit();
    ClickSpirit = spirit->SpiritName;
    const std::string skill = TransformSkillFor(*spirit);
    return skills.UseSkill(skill) ? skills.GetSetSkillCD(skill) : 0;
}

// Turning into a spirit that overcomes the enemy has a skill of its own.
std::string ComponentSpirit::TransformSkillFor(const Spirit& spirit) const {
    const AvatarBase* enemy = NearestEnemy();
    const bool overcomes = enemy && Overcomes(StaticElementOf(spirit), ElementOf(*enemy));
    const base::Json setting =
        GameDataManager::GetInstance().GetSettingData(overcomes ? "transformSkill2" : "transformSkill1");
    // Without a settings row the fallback is a skill name that happens to equal the first key,
    // whichever key was asked for.
    return setting ? setting["value"].AsString() : "transformSkill1";
}

void ComponentSpirit::SetToDefaultSpirit() {
    // Only for its draws, which the other peer of a match makes too.
    GetSuitableSpirit();
    // Takes the first filled slot and ignores the result of the draw above. CanEnterSpirit is not
    // consulted, and the skill component must exist.
    for (const std::string& name : bag_->GetEquipSpirit()) {
        if (name.empty()) continue;
        ClickSpirit = name;
        GetAvatar()->GetSkillComponent()->UseSkill("Transform");
        return;
    }
}

void ComponentSpirit::EnterSpirit(const std::string& name) {
    LeaveSpirit();
    const std::shared_ptr<Spirit> spirit = bag_->GetSpiritByName(name);
    // Made current before Enter runs, so that code called from there sees the new form. The local
    // pointer keeps the spirit alive even if current_ is reset meanwhile.
    current_ = spirit;
    if (!spirit) return;
    if (!spirit->Enter()) LeaveSpirit();
    // Cleared last because `name` may be a reference to ClickSpirit itself. An unknown name
    // returns earlier and leaves it set.
    ClickSpirit.clear();
}

// An id without a row leaves the present form untouched, whereas an unknown name drops it.
void ComponentSpirit::EnterSpirit(int id) {
    if (const base::Json row = GameDataManager::GetInstance().GetSpiritDataById(id))
        EnterSpirit(row["name"].AsString());
}

// The form is dropped first, so that the total that is rebuilt on leaving no longer holds its attributes.
void ComponentSpirit::LeaveSpirit() {
    // The local pointer holds the spirit through Leave, and a nested or repeated call finds
    // nothing to leave.
    if (const std::shared_ptr<Spirit> spirit = std::exchange(current_, nullptr)) spirit->Leave();
}

void ComponentSpirit::ReplaceSpirit(const std::string& name) {
    if (current_) current_->Replace(name);
}

void ComponentSpirit::ResumeSpirit() {
    if (current_) current_->Resume();
}

}  // namespace Tavrin
