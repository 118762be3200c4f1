#include "data/store/Field.h"

namespace Tavrin {

int FieldMap::Add(Field field) {
    if (const int known = Find(field); known != kAbsent) return known;

    const int number = static_cast<int>(names_.size());
    slots_[SlotOf(field)] = number;
    names_.emplace_back(field.name);
    if (names_.size() * 4 > slots_.size()) {
        slots_.assign(slots_.size() * 2, kAbsent);
        for (int i = 0; i <= number; ++i) slots_[SlotOf(names_[i])] = i;
    }
    return number;
}

// The slot that holds the field, or the empty one where it belongs.
std::size_t FieldMap::SlotOf(Field field) const {
    const std::size_t mask = slots_.size() - 1;
    std::size_t slot = field.hash & mask;
    while (slots_[slot] != kAbsent && names_[slots_[slot]] != field.name) slot = (slot + 1) & mask;
    return slot;
}

}  // namespace Tavrin
