#pragma once

#include <vector>

#include "base/Json.h"
#include "systems/SystemBase.h"

namespace Tavrin {

// How many more times each promotional pop-up may show today. The counts are kept in the account file.
class SystemAD : public SystemBase {
public:
    // Refills the counts on a new server day; on the same day it only adds pop-ups that have become eligible.
    void Init();
    static bool NeedShow(const base::Json& row);
    // The ids that have shows left, ascending.
    std::vector<int> GetOrderedAD() const;
    // The pop-ups to show now. CloseAD then uses up one show of each.
    std::vector<int> OpenAD() const { return GetOrderedAD(); }
    void CloseAD();

private:
    void Save() const;

    // {"LastDate": day, "Data": {id: shows left}}
    base::Json adData_ = base::Json::Object();
};

}  // namespace Tavrin
