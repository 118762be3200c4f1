/*
 * Changes a row in the database and then in its mirror table, and registers an undo for the mirror
 * alone, since the savepoint takes back the database. Inside a wider transaction these undos stay
 * registered until the outermost one ends.
 */
#include "player/save/SaveWriter.h"

#include "data/store/DataMgr.h"
#include "data/store/Tables.h"
#include "player/save/DBManager.h"
#include "player/save/SQLiteConnection.h"
#include "player/save/SQLiteData.h"
#include "player/save/SaveTransaction.h"

namespace Tavrin {
namespace {

void MirrorRemoval(const std::string& table, int id, DataMgrBase& views) {
    Tables::removeRecord(table, id);
    views.Remove(id);
}

}  // namespace

void SaveWriter::Load(const DataInfo& record, SQLiteData& row) {
    // The first column serves as the key, and is the only field taken from the record.
    const SQLiteData::Column key = row.Columns().front();
    if (int* const* number = std::get_if<int*>(&key.field)) {
        **number = record.getIntVal(key.name);
    } else {
        *std::get<std::string*>(key.field) = record.getStrVal(key.name);
    }
    // The id may belong to another record by now, so the mirror must still hold this very one.
    const bool mirrored = record.r() && Tables::getRecord(row.TableName(), record.id()) == record.r();
    if (!mirrored || !DBManager::Connection().Find(row)) {
        throw std::runtime_error("the record is no longer in the save: " + row.ToString());
    }
}

void SaveWriter::Add(const SQLiteData& row, DataMgrBase& views) {
    SaveTransaction::Run([&] {
        DBManager::Connection().Insert(row);
        const std::string table = row.TableName();
        const base::Json fields = row.ToJson();
        // A ShopItemInst keeps its own "id"; an ItemInst has no such column and gets the next free
        // one.
        const int id = fields.Has("id") ? fields["id"].AsInt() : Tables::getTable(table, true)->getNextId();
        Tables::addRecord(table, id, fields);
        // `views` is held by reference, so it must outlive the outermost transaction.
        SaveTransaction::OnRollback([table, id, &views] { MirrorRemoval(table, id, views); });
    });
}

void SaveWriter::Update(int id, const SQLiteData& before, const SQLiteData& after) {
    SaveTransaction::Run([&] {
        DBManager::Connection().Update(after);
        const std::string table = after.TableName();
        Tables::updateRecord(table, id, after.ToJson());
        // The old fields are copied out now, as `before` may be gone when the undo runs.
        SaveTransaction::OnRollback(
            [table, id, old = before.ToJson()] { Tables::updateRecord(table, id, old); });
    });
}

void SaveWriter::Remove(int id, const SQLiteData& row, DataMgrBase& views) {
    SaveTransaction::Run([&] {
        DBManager::Connection().Delete(row);
        const std::string table = row.TableName();
        MirrorRemoval(table, id, views);
        // For a row added and then removed in one transaction, this puts it back before the undo
        // of the add removes it.
        SaveTransaction::OnRollback([table, id, old = row.ToJson()] { Tables::addRecord(table, id, old); });
    });
}

}  // namespace Tavrin
