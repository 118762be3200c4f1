#pragma once

#include <algorithm>
#include <memory>
#include <string>

#include "data/store/DataMgr.h"
#include "player/save/SaveRows.h"
#include "player/save/SaveTransaction.h"
#include "player/save/SaveWriter.h"

namespace Tavrin {

// What the record class Info has over its table of Rows: the views, the finders and the three writes.
// Record classes keep no copy of saved values, so nothing can fall out of step with the mirror.
template <class Info, class Row>
class SaveRecord {
public:
    using Ptr = std::shared_ptr<Info>;

    static std::string tableName() { return Row().TableName(); }
    // Empty until a save is opened.
    static DataMgr<Info>& datas() {
        return base::FirstUse<DataMgr<Info>, SaveRecord>(
            base::Scope::Process, [] { return DataMgr<Info>(tableName(), false, true); });
    }

    // This record's row, as the database has it.
    Row Inst() const {
        Row row;
        SaveWriter::Load(Self(), row);
        return row;
    }

protected:
    static Ptr Find(int id) { return datas().Find(id); }

    static Ptr FindByName(const std::string& name) {
        for (const auto& [id, record] : datas().getRecords()) {
            if (record->getString("name") == name) return datas()[id];
        }
        return nullptr;
    }

    // One above the highest id, and never below 1.
    static int NextId() {
        int highest = 0;
        for (const auto& entry : datas().getRecords()) highest = std::max(highest, entry.first);
        return highest + 1;
    }

    static void Add(const Row& row) { SaveWriter::Add(row, datas()); }

    // Saves the row as `edit(Row&)` leaves it.
    template <class Edit>
    void Change(Edit edit) {
        SaveTransaction::Run([&] {
            const Row before = Inst();
            Row after = before;
            edit(after);
            SaveWriter::Update(Self().id(), before, after);
        });
    }

    // Changes the record of that name or id, or adds it.
    template <class Edit>
    static void Put(const std::string& name, Edit edit) {
        ChangeOrAdd(FindByName(name), &Row::name, name, edit);
    }
    template <class Edit>
    static void Put(int id, Edit edit) {
        ChangeOrAdd(Find(id), &Row::id, id, edit);
    }

    // Whoever still holds the view can read it, but no longer write it.
    void Remove() { SaveWriter::Remove(Self().id(), Inst(), datas()); }

private:
    template <class Key, class Edit>
    static void ChangeOrAdd(const Ptr& record, Key Row::*keyColumn, const Key& key, Edit edit) {
        if (record) return record->Change(edit);
        Row row;
        row.*keyColumn = key;
        edit(row);
        Add(row);
    }

    const Info& Self() const { return static_cast<const Info&>(*this); }
};

}  // namespace Tavrin
