#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/Delegate.h"
#include "data/store/Table.h"

namespace Tavrin {

// The registry of all tables: the table files, the mirrors of the save and those filled at run time. Changes
// made here queue notices, which pushNotify delivers together. Main thread only.
class Tables {
public:
    enum class Opt { Add, Update, Remove };
    using VoidDelegate = base::Delegate<void()>;
    using OptDelegate = base::Delegate<void(Opt, int)>;

    // A name that is taken logs an error and keeps its table.
    static void addTable(std::shared_ptr<Table> table);
    static void removeTable(std::string_view name);
    // With `createNew`, a missing table is made as an empty DynamicTable.
    static std::shared_ptr<Table> getTable(std::string_view name, bool createNew = false);
    static int getRecordCount(std::string_view table);
    static std::shared_ptr<Record> getRecord(std::string_view table, int id, bool createNew = false);
    // Neither of these raises a notice.
    static void clearTable(std::string_view table);
    // Drops the save mirrors and the dynamic tables. The table files stay: nothing would load them again.
    static void clearAllTables();

    // These create a missing table. `recordText` has the form 'a'='1','b'='2'.
    static void addRecord(std::string_view table, const base::Json& fields);
    static void addRecord(std::string_view table, int id, const base::Json& fields);
    static void addRecord(std::string_view table, int id, const std::string& recordText);
    static void updateRecord(std::string_view table, int id, const base::Json& fields);
    static void updateRecord(std::string_view table, int id, const std::string& recordText);
    static void updateRecord(std::string_view table, int id, Field field, std::string value);
    static void removeRecord(std::string_view table, int id);

    static std::string getStringValue(std::string_view table, int id, Field field);
    static int getIntValue(std::string_view table, int id, Field field, int defaultValue);
    static bool getBoolValue(std::string_view table, int id, Field field);
    // Creates the table and the record when missing, and raises no notice.
    static void setIntValue(std::string_view table, int id, Field field, int value);

    // Text to value. The integer readers also take a decimal number and drop its fraction.
    static int s2i(std::string_view text, int defaultValue);
    static std::int64_t s2l(std::string_view text, int defaultValue);
    static float s2f(std::string_view text, float defaultValue);
    static double s2d(std::string_view text, double defaultValue);
    static bool s2bool(std::string_view text);
    static int x2i(std::string_view hex, int defaultValue);
    static std::int64_t x2l(std::string_view hex, int defaultValue);

    // Table listeners hear each (change, id) once per delivery.
    static void registNotify(std::string_view table, OptDelegate listener);
    static void unregistNotify(std::string_view table, const OptDelegate& listener);
    // Record listeners hear once per delivery that their record changed.
    static void registNotify(std::string_view table, int id, VoidDelegate listener);
    static void unregistNotify(std::string_view table, int id, const VoidDelegate& listener);
    // Table-changed listeners hear once per delivery that anything in the table changed.
    static void registClearTableNotify(std::string_view table, VoidDelegate listener);
    static void unregistClearTableNotify(std::string_view table, const VoidDelegate& listener);
    static void clearNotify();
    static void checkNotify(Opt op, std::string_view table, int id);
    // Calls table-changed, record and table listeners, in that order. Notices raised meanwhile wait for the
    // next delivery.
    static void pushNotify();
};

}  // namespace Tavrin
