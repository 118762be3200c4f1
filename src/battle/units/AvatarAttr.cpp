/*
 * Stores attributes in a list that keeps insertion order, and mirrors the value of a key with a
 * slot in a fixed array. SetAttr is the one place that writes, and it must update both copies,
 * because GetAttr reads the array and GetAttrDic exposes the list.
 */
#include "battle/units/AvatarAttr.h"

#include <algorithm>

#include "base/Json.h"

namespace Tavrin {

AvatarAttr::AvatarAttr(const base::Json& data) {
    for (const auto& [key, value] : data.Members()) SetAttr(key, value.AsFloat());
}

AvatarAttr::AvatarAttr(const base::OrderedMap<std::string, float>& values) {
    for (const auto& [key, value] : values) SetAttr(key, value);
}

float AvatarAttr::GetAttr(AttrKey key) const {
    // An absent key's slot holds 0.
    if (key.Slot() != AttrKey::kNoSlot) return slots_[key.Slot()].value;
    const Entry* entry = Find(key);
    return entry ? entry->value : 0;
}

float AvatarAttr::GetAttrMax(AttrKey key) const {
    if (key.IsMaximum()) return GetAttr(key);
    if (key == "hp") return GetAttr("hpMax");
    const Entry* entry = FindMax(key);
    return entry ? entry->value : 0;
}

void AvatarAttr::SetAttr(AttrKey key, float value) {
    if (const Entry* entry = Find(key)) {
        // Find returns a pointer to const, so its index is used to reach the writable entry.
        entries_[entry - entries_.data()].value = value;
    } else {
        entries_.push_back({std::string(key.Name()), value});
        // Count is taken after the push, so the first entry gets place 1 and Find reads
        // entries_[0].
        if (key.Slot() != AttrKey::kNoSlot) slots_[key.Slot()].place = Count();
    }
    if (key.Slot() != AttrKey::kNoSlot) slots_[key.Slot()].value = value;
}

std::vector<std::string> AvatarAttr::GetAttrKeys() const {
    std::vector<std::string> keys;
    for (const Entry& entry : entries_) keys.push_back(entry.key);
    return keys;
}

const AvatarAttr::Entry* AvatarAttr::Find(AttrKey key) const {
    if (key.Slot() != AttrKey::kNoSlot) {
        const int place = slots_[key.Slot()].place;
        return place > 0 ? &entries_[place - 1] : nullptr;
    }
    const auto found = std::ranges::find(entries_, key.Name(), &Entry::key);
    return found == entries_.end() ? nullptr : &*found;
}

const AvatarAttr::Entry* AvatarAttr::FindMax(AttrKey key) const {
    if (key == "hp") return Find("hpMax");
    // "mp" is looked up as "mpMax". The temporary string lives until Find returns, which is as
    // long as the key needs its text.
    return Find(std::string(key.Name()) + "Max");
}

}  // namespace Tavrin
