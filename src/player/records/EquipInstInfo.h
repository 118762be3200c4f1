#pragma once

#include "player/records/ItemInstInfoBase.h"

namespace Tavrin {

class EquipmentInfo;

// The stock of one piece of equipment. A stock that runs out keeps its row.
class EquipInstInfo : public ItemInstInfoBase, public SaveRecord<EquipInstInfo, EquipInst> {
public:
    std::shared_ptr<EquipmentInfo> equipmentInfo() const;

    static Ptr byName(const std::string& name) { return FindByName(name); }
    static int GetEquipCount(const std::string& name);
    static void SetCount(const std::string& name, int count, bool showPop = true);
};

}  // namespace Tavrin
