#pragma once

#include <string>
#include <string_view>

namespace Tavrin {

// An item's name with a count.
struct items {
    // From {"itemName": ..., "count": ...}.
    static items CreateFromJSON(std::string_view json);

    friend bool operator==(const items&, const items&) = default;

    std::string itemName;
    int count = 0;
};

}  // namespace Tavrin
