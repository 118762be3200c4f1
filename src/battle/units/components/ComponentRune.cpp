/*
 * Loads a character's runes and the slots they are worn in, and sums what the worn ones give.
 * UpdateRuneSlot fills the slots from the character's data and has CountActiveAttr rebuild
 * attributes, suits and power from nothing. ReloadRuneDic fills the separate store of owned runes
 * and leaves those sums alone.
 */
#include "battle/units/components/ComponentRune.h"

#include "base/Numbers.h"
#include "battle/units/AvatarBase.h"
#include "core/DebugManager.h"
#include "data/gamedata/GameDataManager.h"
#include "player/model/Character.h"
#include "player/model/Rune.h"

namespace Tavrin {
namespace {

constexpr int kSuitAttrCount = 3;
constexpr const char* kBadSlotKey = "UpdateRuneSlot error, key is not int : ";
constexpr const char* kBadRuneKey = "ReloadRuneDic error, key is not int : ";
// Runes are summed in this order.
constexpr eFiveElement kSlotOrder[] = {eFiveElement::earth, eFiveElement::fire, eFiveElement::metal,
                                       eFiveElement::water, eFiveElement::wood};

std::optional<int> NumberKey(const char* complaint, const std::string& key) {
    const std::optional<int> number = base::ParseInt(key);
    // A key that is not a number is logged and its entry skipped; the rest still loads.
    if (!number) DebugManager::LogError(complaint + key);
    return number;
}

}  // namespace

int ComponentRune::CompareRuneById(const Rune& a, const Rune& b) {
    // Puts the higher id first: ids 5 and 9 give 1 - 0 = 1. Comparing instead of subtracting the
    // ids cannot overflow.
    return (a.GetId() < b.GetId()) - (a.GetId() > b.GetId());
}

bool ComponentRune::Initialize(AvatarBase* unit) {
    ComponentBase::Initialize(unit);
    InitRuneSlot();
    UpdateRuneSlot();
    ReloadRuneDic();
    return true;
}

int ComponentRune::GetRuneById(int id) const {
    // Despite the name the result is a count, and an id that is not in the store gives 0.
    const std::shared_ptr<Rune> rune = runes_.ValueOr(id);
    return rune ? rune->GetCount() : 0;
}

int ComponentRune::GetRuneSlot(eFiveElement element, int index) const {
    const Slots* slots = GetFEEquipRuneSlot(element);
    return slots ? slots->ValueOr(index) : 0;
}

base::Json ComponentRune::CharacterData() const {
    return GetAvatar()->OwnerCharacter()->Data();
}

void ComponentRune::InitRuneSlot() {
    for (const eFiveElement element : kSlotOrder) slots_[element] = {};
}

void ComponentRune::UpdateRuneSlot() {
    const base::Json data = CharacterData();
    // Without data the slots and sums stay as they were. With data the slots are emptied first, so
    // that a rune taken off does not linger.
    if (!data) return;
    InitRuneSlot();
    for (const auto& [elementKey, sockets] : data["runeEquips"].Members()) {
        const std::optional<int> element = NumberKey(kBadSlotKey, elementKey);
        // Find adds nothing, so an element outside kSlotOrder is passed over.
        Slots* slots = element ? slots_.Find(static_cast<eFiveElement>(*element)) : nullptr;
        if (!slots) continue;
        for (const auto& [indexKey, runeId] : sockets.Members()) {
            if (const auto index = NumberKey(kBadSlotKey, indexKey)) (*slots)[*index] = runeId.AsInt();
        }
    }
    CountActiveAttr();
}

void ComponentRune::ReloadRuneDic() {
    runes_ = {};
    for (const auto& [key, stack] : CharacterData()["runes"].Members()) {
        if (const auto id = NumberKey(kBadRuneKey, key)) AddRune(*id, stack["count"].AsInt());
    }
}

void ComponentRune::AddRune(int id, int count) {
    const auto rune = std::make_shared<Rune>();
    rune->SetRune(id, count);
    runes_[id] = rune;
}

void ComponentRune::CountActiveAttr() {
    activeAttrs_ = {};
    activeSuits_.clear();
    totalPower_ = 0;
    for (const auto& [element, slots] : slots_) {
        // The stars of a suit add up only under one element.
        base::OrderedMap<int, int> suitStars;
        for (const auto& [index, runeId] : slots) {
            const base::Json row =
                runeId > 0 ? GameDataManager::GetInstance().GetRuneDataById(runeId) : nullptr;
            if (!row) continue;
            AddActiveAttr(row["attrType"].AsString(), row["attrValue"].AsFloat());
            suitStars[row["suit"].AsInt()] += row["star"].AsInt();
            totalPower_ += row["power"].AsInt();
        }
        for (const auto& [suitId, stars] : suitStars) CountSuit(suitId, stars);
    }
    // Makes a new object each time, so a holder of the earlier pointer keeps the earlier values.
    runeAttr_ = std::make_shared<AvatarAttr>(activeAttrs_);
}

void ComponentRune::CountSuit(int suitId, int stars) {
    const base::Json row = GameDataManager::GetInstance().GetRuneSuitDataById(suitId);
    SuitInfo suit{.SuitName = row["locName"].AsString()};
    for (int step = 1; step <= kSuitAttrCount; ++step) {
        const auto cell = [&](const char* column) { return row[column + std::to_string(step)]; };
        const std::string key = cell("attrType").AsString();
        if (key.empty()) continue;
        ++suit.TotalAttrNum;
        // Goes on to the next step instead of stopping, so the steps need not be in rising order.
        // With 7 stars and steps that ask for 3, 6 and 9, the suit ends with 2 active attributes
        // out of 3.
        if (stars < cell("activeStar").AsInt()) continue;
        ++suit.ActiveAttrNum;
        AddActiveAttr(key, cell("attrValue").AsFloat());
        totalPower_ += cell("pow").AsInt();
    }
    // A suit active under two elements is listed twice, once for each.
    if (suit.ActiveAttrNum > 0) activeSuits_.push_back(std::move(suit));
}

}  // namespace Tavrin
