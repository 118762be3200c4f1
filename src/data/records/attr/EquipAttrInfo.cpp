/*
 * Collects a piece's nonzero attributes, in the order of AttrTypes, on the first call and hands
 * out that list afterwards.
 */
#include "data/records/attr/EquipAttrInfo.h"

namespace Tavrin {

const std::vector<AttrPair>& EquipAttrInfo::listNo0Attr() const {
    return parsedOnce([this] {
        std::vector<AttrPair> changed;
        for (const EAttrType type : AttrTypes()) {
            if (const float value = (*this)[type]; value != 0) changed.push_back({type, value});
        }
        return changed;
    });
}

}  // namespace Tavrin
