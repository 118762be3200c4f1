/*
 * Looks up the icons and tips of a row's attack and defence types in the maps that GameBehaviour
 * holds. Nothing is kept here, so a call made after those maps are filled finds their texts.
 */
#include "data/records/attr/TypedAttrInfo.h"

#include "core/GameBehaviour.h"

namespace Tavrin {
namespace {

template <class Type>
std::string EntryOrEmpty(const std::map<Type, std::string>& texts, Type type) {
    // A plain find leaves the shared map unchanged when the type is missing.
    const auto entry = texts.find(type);
    return entry == texts.end() ? std::string() : entry->second;
}

}  // namespace

std::string TypedAttrInfo::AttackIcon() const {
    return EntryOrEmpty(GameBehaviour::AttackType2Icon(), AttackType());
}

std::string TypedAttrInfo::AttackTypeTips() const {
    return EntryOrEmpty(GameBehaviour::AttackType2Tips(), AttackType());
}

std::string TypedAttrInfo::DefenseIcon() const {
    return EntryOrEmpty(GameBehaviour::DefenseType2Icon(), DefenseType());
}

std::string TypedAttrInfo::DefenseTypeTips() const {
    return EntryOrEmpty(GameBehaviour::DefenseType2Tips(), DefenseType());
}

}  // namespace Tavrin
