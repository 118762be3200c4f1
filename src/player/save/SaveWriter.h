#pragma once

namespace Tavrin {

class DataInfo;
class DataMgrBase;
class SQLiteData;

// The only way a row of the save changes: in the database first, then in its mirror, inside a transaction
// that takes the mirror back too when it fails. `views` drops the view of a record that goes.
class SaveWriter {
public:
    // Fills `row` from the database. Throws for a record that was removed or is of another save.
    static void Load(const DataInfo& record, SQLiteData& row);

    // The record id is the row's "id", or the next free one in a table that is keyed by name.
    static void Add(const SQLiteData& row, DataMgrBase& views);
    static void Update(int id, const SQLiteData& before, const SQLiteData& after);
    static void Remove(int id, const SQLiteData& row, DataMgrBase& views);
};

}  // namespace Tavrin
