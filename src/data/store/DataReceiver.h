#pragma once

#include <string>
#include <utility>
#include <vector>

#include "base/Lifetime.h"

namespace Tavrin {

// Lets the game server name the columns of a table and then push rows into it.
class DataReceiver : public base::Tracked {
public:
    // Offers c_setFields to the server.
    static void regist();
    // `columns` are joined by ",". From then on the server can call "c_updateRecord_<table>".
    static void c_setFields(const std::string& tableName, const std::string& columns);
    // Forgets every receiver; the tables stay.
    static void clear();

    explicit DataReceiver(std::string tableName) : tableName_(std::move(tableName)) {}

    void setFields(const std::string& columns);
    void registRpc(std::string methodName);
    void unregistRpc();
    // Merges values, joined by "," and in the order of the columns, into a record.
    void updateRecord(int id, const std::string& values);

private:
    std::string tableName_;
    std::string methodName_;
    std::vector<std::string> fields_;
};

}  // namespace Tavrin
