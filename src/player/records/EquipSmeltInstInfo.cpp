/*
 * Rolls two random bonuses for one equipment position of a hero and keeps them in one save record.
 * The first roll goes straight into the kept fields; a later one goes into the toBe fields, where
 * SaveSmelt copies it over the kept pair or GiveUpSmelt clears it. PayAndSmelt joins the price and
 * the roll in one transaction, and no new roll is made while one is pending.
 */
#include "player/records/EquipSmeltInstInfo.h"

#include "base/Text.h"
#include "engine/Log.h"
#include "engine/time/Random.h"
#include "player/records/ItemInstInfoBase.h"

namespace Tavrin {
namespace {

// IsNeedSure tests the pending types for blankness, so this must never look like an attribute
// name.
constexpr const char* kNothingPending = " ";
constexpr int kPerCent = 100;

struct SmeltableAttribute {
    EAttrType type;
    float base;
    float most;
    // In per cent, by eEquipPos. Each position's chances add up to 100.
    std::array<int, 4> chance;
};

// In each row most is one and a half times base, the highest value that RandomAttrValue reaches,
// so the two have to change together.
constexpr SmeltableAttribute kAttributes[] = {
    {EAttrType::hpMax, 100, 150, {10, 30, 25, 15}},      {EAttrType::speed, 100, 150, {5, 5, 10, 30}},
    {EAttrType::atkSpeed, 0.1f, 0.15f, {25, 5, 10, 10}}, {EAttrType::atk, 10, 15, {30, 15, 10, 25}},
    {EAttrType::def, 10, 15, {15, 25, 30, 10}},          {EAttrType::cri, 0.02f, 0.03f, {10, 10, 5, 5}},
    {EAttrType::criB, 0.02f, 0.03f, {5, 10, 10, 5}},
};

const SmeltableAttribute* FindAttribute(EAttrType type) {
    const auto* found = std::ranges::find(kAttributes, type, &SmeltableAttribute::type);
    return found == std::end(kAttributes) ? nullptr : found;
}

// The two draws of a roll are independent, so both bonuses can be of the same type.
void DrawBonus(eEquipPos pos, std::string& typeName, float& value) {
    const EAttrType type = EquipSmeltInstInfo::RandomAttrType(pos);
    typeName = base::EnumName(type);
    value = EquipSmeltInstInfo::RandomAttrValue(type);
}

void ClearPending(EquipSmeltInst& row) {
    row.smeltType1toBe = row.smeltType2toBe = kNothingPending;
    row.smeltValue1toBe = row.smeltValue2toBe = 0;
}

}  // namespace

bool EquipSmeltInstInfo::IsNeedSure() const {
    return !base::IsBlank(smeltType1toBe()) && !base::IsBlank(smeltType2toBe());
}

void EquipSmeltInstInfo::SaveSmelt() {
    if (!IsNeedSure()) return;
    Change([](EquipSmeltInst& row) {
        // All four fields are copied before ClearPending blanks their sources.
        row.smeltType1 = row.smeltType1toBe;
        row.smeltValue1 = row.smeltValue1toBe;
        row.smeltType2 = row.smeltType2toBe;
        row.smeltValue2 = row.smeltValue2toBe;
        ClearPending(row);
    });
}

void EquipSmeltInstInfo::GiveUpSmelt() {
    Change(ClearPending);
}

EquipSmeltInstInfo::Ptr EquipSmeltInstInfo::byName(const std::string& heroName, eEquipPos pos) {
    return datas().First(
        [&](const EquipSmeltInstInfo& smelt) { return smelt.pos() == pos && smelt.name() == heroName; });
}

bool EquipSmeltInstInfo::PayAndSmelt(const std::string& heroName, eEquipPos pos) {
    // This has to come before the payment: Smelt only logs and returns when a roll is pending, and
    // the price would buy nothing.
    if (const Ptr smelt = byName(heroName, pos); smelt && smelt->IsNeedSure()) return false;
    return SaveTransaction::Run([&] {
        const bool paid = SmeltCost();
        if (paid) Smelt(heroName, pos);
        return paid;
    });
}

bool EquipSmeltInstInfo::SmeltCost() {
    // Both stocks are checked before either is touched, so a lack of the second item leaves the
    // first unspent.
    if (ItemInstInfoBase::GetItemCount(smeltNeedItem1) < smeltNeedItemCount1 ||
        ItemInstInfoBase::GetItemCount(smeltNeedItem2) < smeltNeedItemCount2) {
        return false;
    }
    SaveTransaction::Run([] {
        ItemInstInfoBase::RemoveItemCount(smeltNeedItem1, smeltNeedItemCount1);
        ItemInstInfoBase::RemoveItemCount(smeltNeedItem2, smeltNeedItemCount2);
    });
    return true;
}

void EquipSmeltInstInfo::Smelt(const std::string& heroName, eEquipPos pos) {
    const Ptr smelt = byName(heroName, pos);
    if (!smelt) return NewSmelt(heroName, pos);
    if (smelt->IsNeedSure()) return engine::Log::Info("error: Smelt:IsNeedSure  ");
    smelt->Change([&](EquipSmeltInst& row) {
        DrawBonus(pos, row.smeltType1toBe, row.smeltValue1toBe);
        DrawBonus(pos, row.smeltType2toBe, row.smeltValue2toBe);
    });
}

void EquipSmeltInstInfo::NewSmelt(const std::string& heroName, eEquipPos pos) {
    EquipSmeltInst row;
    // One hero can have a row for each position under the same name, so the row is told apart by
    // its own id.
    row.id = NextId();
    row.name = heroName;
    row.pos = static_cast<int>(pos);
    DrawBonus(pos, row.smeltType1, row.smeltValue1);
    DrawBonus(pos, row.smeltType2, row.smeltValue2);
    ClearPending(row);
    Add(row);
}

EAttrType EquipSmeltInstInfo::RandomAttrType(eEquipPos pos) {
    int roll = engine::Random::Range(0, kPerCent);
    const auto position = static_cast<size_t>(pos);
    for (const SmeltableAttribute& attribute : kAttributes) {
        // For position 0, a roll of 12 falls to 2 after hpMax and to -3 after speed, so speed is
        // drawn.
        if (position < attribute.chance.size()) roll -= attribute.chance[position];
        if (roll < 0) return attribute.type;
    }
    // A position outside the table subtracts nothing from the roll, so the loop runs out and atk
    // is the answer.
    return EAttrType::atk;
}

float EquipSmeltInstInfo::RandomAttrValue(EAttrType type) {
    const float offset = engine::Random::Value() - 0.5f;
    const SmeltableAttribute* attribute = FindAttribute(type);
    // Cubing keeps the sign of the offset but shrinks it near the middle: an offset of 0.25 gives
    // 1.0625 times the base, and 0.5 would give 1.5 times.
    return attribute ? attribute->base * (1 + 4 * offset * offset * offset) : 0;
}

float EquipSmeltInstInfo::RandomAttrValueMax(EAttrType type) {
    const SmeltableAttribute* attribute = FindAttribute(type);
    return attribute ? attribute->most : 1;
}

}  // namespace Tavrin
