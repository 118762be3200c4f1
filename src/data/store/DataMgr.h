#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/FirstUse.h"
#include "data/store/TableView.h"

namespace Tavrin {

// The part of DataMgr that does not depend on the record class.
class DataMgrBase : public TableView {
public:
    // Closed rows of a table file are counted too, so walk All() and not 0 to Count() - 1.
    int Count() { return RecordCount(); }
    bool hasKey(int id);
    const Table::Records& getRecords();

    // Drop cached views; the records stay.
    void Remove(int id) { views_.erase(id); }
    void clear() { views_.clear(); }

protected:
    DataMgrBase(std::string_view table, bool createRec, bool createTable, Factory factory);

    std::shared_ptr<DataInfo> View(int id);

private:
    void Rebuild(Table* table) override;

    bool createRec_;
    std::unordered_map<int, std::shared_ptr<DataInfo>> views_;
};

// The views of one table by record id, each made at its first read and then kept. Over a plain DynamicTable
// they are all dropped at the first delivery of notices after a change.
template <class T>
class DataMgr final : public DataMgrBase {
public:
    using List = std::vector<std::shared_ptr<T>>;

    // `createRec`: reading an absent id creates its record. `createTable`: a missing table is created.
    explicit DataMgr(std::string_view table, bool createRec = false, bool createTable = false)
        : DataMgrBase(table, createRec, createTable, &Make<T>) {}

    // The one manager of the record class T.
    static DataMgr& Shared(std::string_view table, bool createRec = false, bool createTable = false) {
        return base::FirstUse<DataMgr>(base::Scope::Process,
                                       [&] { return DataMgr(table, createRec, createTable); });
    }

    // Never null: an id that the table does not hold gives a view without a record.
    std::shared_ptr<T> operator[](int id) { return std::static_pointer_cast<T>(View(id)); }
    // Null when the table does not hold the id.
    std::shared_ptr<T> Find(int id) { return hasKey(id) ? (*this)[id] : nullptr; }

    // These walk the table in its order. `accepts` takes a `const T&`.
    List All() {
        return Where([](const T&) { return true; });
    }
    template <class Predicate>
    List Where(Predicate accepts) {
        List found;
        for (const int id : getRecords().Keys()) {
            if (auto view = (*this)[id]; accepts(*view)) found.push_back(std::move(view));
        }
        return found;
    }
    template <class Predicate>
    std::shared_ptr<T> First(Predicate accepts) {
        for (const int id : getRecords().Keys()) {
            if (auto view = (*this)[id]; accepts(*view)) return view;
        }
        return nullptr;
    }
};

}  // namespace Tavrin
