/*
 * Lists the shop entries of a category and splits a cell of goods into three parallel lists.
 */
#include "data/records/meta/ShopItemInfo.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "core/DebugManager.h"

namespace Tavrin {

std::vector<std::shared_ptr<ShopItemInfo>> ShopItemInfo::GetItemsByCategory(int category) {
    return datas().Where([category](const ShopItemInfo& entry) {
        return entry.Category() == category && !entry.Other().empty();
    });
}

void ShopItemInfo::ParseItems(std::string_view items, std::vector<std::string>& types,
                              std::vector<std::string>& names, std::vector<int>& counts) {
    for (const std::string& entry : base::SplitNonEmpty(items, '#')) {
        const std::vector<std::string> pieces = base::Split(entry, '|');
        // A wrong number of pieces is skipped without a message, unlike an unreadable count.
        if (pieces.size() != 3) continue;
        const std::optional<int> count = base::ParseInt(pieces[2]);
        if (!count) {
            DebugManager::LogError("shop goods have no count: " + entry);
            continue;
        }
        // Appended only after both checks, so that one index fits all three lists: "a|b|5#c|d"
        // adds a, b and 5 and drops the second entry.
        types.push_back(pieces[0]);
        names.push_back(pieces[1]);
        counts.push_back(*count);
    }
}

}  // namespace Tavrin
