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

    // The table names of the list file, in its order. Damaged lines are left out, with one error for all.
    static std::vector<std::string> FilesToLoad();
    // Registers one table, and tells why its file cannot be used: empty when it loaded.
    static std::string LoadFile(const std::string& name);
    // The first-start configuration: an object with a version. Absent when the file cannot be used, and then
    // `failure` says why.
    static base::Json ReadConfig(std::string& failure);
    // Loads every listed table at once, unless `loaded` is set.
    static void LoadData();

    // The array in the text, with a "nameHash" added to each row; absent when the text holds no array, and
    // then `failure` says why.
    static base::Json ParseData(std::string_view text);
    static base::Json ParseData(std::string_view text, std::string& failure);
    // The 32-bit hash of a row's name, over its UTF-16 code units.
    static int NameHash(std::string_view name);
};

}  // namespace Tavrin
