#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Json.h"

namespace Tavrin {

// Loads the table files from the "HotUpdate" folder of the writable data folder.
class XlsxData {
public:
    // Set once the tables are loaded, or the logo screen has taken over the loading.
    static bool loaded();
    static void SetLoaded(bool loaded);

    // The table names of the list file, in its order.
    static std::vector<std::string> FilesToLoad();
    // Registers one table; logs an error when its file cannot be used.
    static void LoadFile(const std::string& name);
    // Loads every listed table at once, unless `loaded` is set.
    static void LoadData();

    // The array in the text, with a "nameHash" added to each row; absent when the text holds no array.
    static base::Json ParseData(std::string_view text);
    // The 32-bit hash of a row's name, over its UTF-16 code units.
    static int NameHash(std::string_view name);
};

}  // namespace Tavrin
