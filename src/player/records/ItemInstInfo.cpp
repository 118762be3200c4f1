/*
 * Reads and changes the saved stock of one item or currency. Additions and removals both end in
 * SetCount, which writes the row and may show the gain, while HasJinMap answers from a remembered
 * flag.
 */
#include "player/records/ItemInstInfo.h"

#include "base/Numbers.h"
#include "systems/progress/GameEventMgr.h"

namespace Tavrin {
namespace {

struct JinMap {
    bool owned = false;
};

}  // namespace

int ItemInstInfo::GetItemCount(const std::string& name) {
    const Ptr stock = byName(name);
    return stock ? stock->count() : 0;
}

void ItemInstInfo::SetCount(const std::string& name, int count, bool showPop) {
    // Measured before Put, because afterwards the stock already equals count and the gain would be
    // 0.
    const int gain = base::SaturatingSub(count, GetItemCount(name));
    Put(name, [&](ItemInst& row) { row.count = count; });
    if (showPop && gain > 0) ShowGain(name, gain);
}

int ItemInstInfo::AddItemCount(const std::string& name, int delta, bool showPop) {
    const int stock = base::SaturatingAdd(GetItemCount(name), delta);
    SetCount(name, stock, showPop);
    return stock;
}

bool ItemInstInfo::AddItem(const std::string& name, int delta) {
    if (delta <= 0) return false;
    AddItemCount(name, delta, true);
    return true;
}

bool ItemInstInfo::RemoveItem(const std::string& name, int delta) {
    if (delta <= 0 || GetItemCount(name) < delta) return false;
    SaveTransaction::Run([&] {
        if (name == ItemInfo::jinbi) GameEventMgr::inst().TriggerGameEvent(EGameEvent::CostGold, {delta});
        if (name == ItemInfo::baozi) GameEventMgr::inst().TriggerGameEvent(EGameEvent::CostDiamond, {delta});
        AddItemCount(name, -delta, false);
    });
    return true;
}

bool ItemInstInfo::HasJinMap(bool check) {
    JinMap& map = base::FirstUse<JinMap>(base::Scope::Account);
    // Without check the remembered flag is returned with no lookup, so a map gained since then
    // goes unnoticed. The row's existence decides, not its count.
    if (check) map.owned = byName("jinmap") != nullptr;
    return map.owned;
}

}  // namespace Tavrin
