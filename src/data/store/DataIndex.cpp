/*
 * Keeps lookup maps from a column's value to a view of its record, one kind keyed by integer and
 * one by trimmed text. Lookups call Bind first and then read the map that Rebuild fills from the
 * table. The integer index also listens to table notices and adjusts single entries, so its
 * Rebuild and its notices both add records through Index.
 */
#include "data/store/DataIndex.h"

#include "base/Text.h"
#include "core/DebugManager.h"

namespace Tavrin {

DataIntIndexBase::DataIntIndexBase(std::string_view table, std::string_view field, std::string_view condField,
                                   int condValue, Factory factory)
    : TableView(table, true, factory), field_(field), condField_(condField), condValue_(condValue) {
    Tables::registNotify(table, base::Delegate(this, &DataIntIndexBase::updateDataIntIndex));
    Bind();
}

std::shared_ptr<DataInfo> DataIntIndexBase::View(int key) {
    Bind();
    const auto entry = entries_.find(key);
    return entry == entries_.end() ? nullptr : entry->second.view;
}

void DataIntIndexBase::Rebuild(Table* table) {
    entries_.clear();
    for (const auto& [id, record] : table->getRecords()) Index(id, record);
}

void DataIntIndexBase::updateDataIntIndex(Tables::Opt op, int id) {
    Table* table = Bind();
    if (op == Tables::Opt::Remove) {
        // The search goes by record id, since the removed record may no longer be there to give
        // its key.
        std::erase_if(entries_, [id](const auto& entry) { return entry.second.recordId == id; });
    }
    // Notices come late: an added record may be gone again by now, and a removed one back.
    if (table->hasKey(id)) Index(id, table->get(id));
}

void DataIntIndexBase::Index(int id, const std::shared_ptr<Record>& record) {
    // An empty condField_ means no condition, so no record is filtered out.
    if (!condField_.empty() && record->getInt(condField_) != condValue_) return;
    const int key = record->getInt(field_);
    // The first record with a key keeps it; later ones are passed over without a log entry.
    if (!entries_.contains(key)) entries_.emplace(key, Entry{id, NewView(record)});
}

DataStrIndexBase::DataStrIndexBase(std::string_view table, std::string_view field, Factory factory)
    : TableView(table, true, factory), field_(field) {
    Bind();
}

const DataStrIndexBase::ViewMap& DataStrIndexBase::Views() {
    Bind();
    return views_;
}

std::shared_ptr<DataInfo> DataStrIndexBase::View(std::string_view key) {
    return Views().ValueOr(key);
}

void DataStrIndexBase::Rebuild(Table* table) {
    // The keys of views_ are taken from the texts in keys_, so the two are emptied and filled
    // together.
    views_.clear();
    keys_.clear();
    for (const auto& [id, record] : table->getRecords()) {
        // Trimming makes " a " and "a" the same key, and the second of them counts as a duplicate.
        std::string key = base::Trim(record->getString(field_));
        if (views_.contains(key)) {
            // The earlier record keeps the key; this one is logged and gets no view.
            DebugManager::LogError(fmt::format("key duplicate : field:{},value:{}", field_, key));
        } else {
            views_.emplace(keys_.emplace_back(std::move(key)), NewView(record));
        }
    }
}

}  // namespace Tavrin
