#pragma once

#include <string_view>

#include "base/Json.h"

namespace Tavrin {

// Makes sure that every table of the save has its mirror.
class DbData {
public:
    // Registers the mirrors that are missing, once per process.
    static void LoadData();
    static base::Json ParseData(std::string_view text);
};

}  // namespace Tavrin
