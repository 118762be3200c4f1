#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "base/FirstUse.h"
#include "data/store/TableView.h"
#include "data/store/Tables.h"

// Views of one table by a key column. The first record of a key wins, and a miss gives null.
namespace Tavrin {

// The part of DataIntIndex that does not depend on the record class.
class DataIntIndexBase : public TableView {
public:
    // The table's count, not the number of keys.
    int Count() { return RecordCount(); }
    bool ContainsKey(int key) { return View(key) != nullptr; }

protected:
    DataIntIndexBase(std::string_view table, std::string_view field, std::string_view condField,
                     int condValue, Factory factory);

    std::shared_ptr<DataInfo> View(int key);

private:
    struct Entry {
        int recordId = 0;
        std::shared_ptr<DataInfo> view;
    };

    void Rebuild(Table* table) override;
    void updateDataIntIndex(Tables::Opt op, int id);
    void Index(int id, const std::shared_ptr<Record>& record);

    std::string field_;
    std::string condField_;
    int condValue_;
    std::unordered_map<int, Entry> entries_;
};

// By an integer column; kept current through the table's notices. With a `condField`, only records that hold
// `condValue` there are indexed.
template <class T>
class DataIntIndex final : public DataIntIndexBase {
public:
    DataIntIndex(std::string_view table, std::string_view field, std::string_view condField = {},
                 int condValue = 0)
        : DataIntIndexBase(table, field, condField, condValue, &Make<T>) {}

    // The one integer index of the record class T.
    static DataIntIndex& Shared(std::string_view table, std::string_view field) {
        return base::FirstUse<DataIntIndex>(base::Scope::Process, [&] { return DataIntIndex(table, field); });
    }

    std::shared_ptr<T> operator[](int key) { return std::static_pointer_cast<T>(View(key)); }
};

// The part of DataStrIndex that does not depend on the record class.
class DataStrIndexBase : public TableView {
public:
    // The table's count, not the number of keys.
    int Count() { return RecordCount(); }
    bool ContainsKey(std::string_view key) { return Views().contains(key); }

protected:
    using ViewMap = base::OrderedMap<std::string_view, std::shared_ptr<DataInfo>>;

    DataStrIndexBase(std::string_view table, std::string_view field, Factory factory);

    const ViewMap& Views();
    std::shared_ptr<DataInfo> View(std::string_view key);

private:
    void Rebuild(Table* table) override;

    std::string field_;
    // Owns the texts that the keys of views_ point into.
    std::deque<std::string> keys_;
    ViewMap views_;
};

// By a text column, trimmed; built once. A lookup key is taken as it is.
template <class T>
class DataStrIndex final : public DataStrIndexBase {
public:
    DataStrIndex(std::string_view table, std::string_view field) : DataStrIndexBase(table, field, &Make<T>) {}

    // The one text index of the record class T.
    static DataStrIndex& Shared(std::string_view table, std::string_view field = "name") {
        return base::FirstUse<DataStrIndex>(base::Scope::Process, [&] { return DataStrIndex(table, field); });
    }

    std::shared_ptr<T> operator[](std::string_view key) { return std::static_pointer_cast<T>(View(key)); }

    // A copy of the whole index, in the table's order.
    base::OrderedMap<std::string, std::shared_ptr<T>> Dic() {
        base::OrderedMap<std::string, std::shared_ptr<T>> all;
        for (const auto& [key, view] : Views())
            all.emplace(std::string(key), std::static_pointer_cast<T>(view));
        return all;
    }
};

}  // namespace Tavrin
