#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Json.h"
#include "player/save/SaveFault.h"

namespace Tavrin {

class DataService;
class SQLiteConnection;

// Owns the save of the signed-in account: opens it, seeds a new one and keeps its content settings current.
class DBManager {
public:
    DBManager();
    ~DBManager();

    static DBManager& GetInstance();
    // Null before the first open.
    static DataService* GetDataService();
    static bool IsOpen();
    // Throws SQLiteException while no save is open.
    static SQLiteConnection& Connection();
    static void CloseDB();
    // Tells the player that a change was not saved.
    static void ReportWriteFailure(const std::exception& failure);
    // That a change was not saved, why, and what the player can do about it.
    static std::string DescribeWriteFailure(const std::exception& failure);
    // What the player is to be told about the save that was opened, each once: that it was missing or
    // damaged and which copy took its place; that the day's copy could not be written; that it comes from a
    // newer version of the game.
    static std::vector<std::string> TakeNotices();

    // Opens the account's save in place of any other, with the content's configuration file or the one
    // given. On failure the player is told why and where the backups are, and the result is false.
    [[nodiscard]] bool InitDataService();
    [[nodiscard]] bool InitDataService(const base::Json& config);

private:
    bool OpenOrReport(const std::function<base::Json()>& readConfig);
    void Open(const base::Json& config);
    static void CheckDB(DataService& ds, const base::Json& config);
    static void UpdateDefault(const base::Json& config);
    static void UpdateConfig(const base::Json& config);

    std::unique_ptr<DataService> ds_;
    bool opening_ = false;
    // The content version of this game, and that of the open save when it is newer; empty when it is not.
    std::string gameVersion_;
    std::string newerSave_;
    // Why the day's copy could not be written at this open, until the player is told.
    std::optional<SaveFault> dailyCopyFailure_;
};

}  // namespace Tavrin
