#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/OrderedMap.h"
#include "data/store/Record.h"

namespace base {
class Json;
}

namespace Tavrin {

// A named set of records by id. The base takes no writes; DynamicTable does.
class Table {
public:
    // In the order added, except that a new record takes the place of the one removed last.
    using Records = base::OrderedMap<int, std::shared_ptr<Record>>;

    virtual ~Table() = default;

    const std::string& name() const { return name_; }
    virtual int Count() const = 0;

    virtual void add(int /*id*/, const base::Json& /*fields*/) {}
    virtual void update(int /*id*/, const base::Json& /*fields*/) {}
    virtual void add(int /*id*/, const std::string& /*recordText*/) {}
    virtual void update(int /*id*/, const std::string& /*recordText*/) {}
    void remove(int id) { records_.erase(id); }
    void clear() { records_.clear(); }

    // Null when absent, unless `createNew` asks the table for an empty record.
    virtual std::shared_ptr<Record> get(int id, bool createNew);
    std::shared_ptr<Record> get(int id) { return get(id, false); }
    virtual bool hasKey(int id) const { return records_.contains(id); }
    const Records& getRecords() const { return records_; }
    Records getFilterRecords(Field key, std::string_view value) const;
    // One more than the largest id; 0 for an empty table.
    int getNextId() const;

    // Whether Tables holds this table under its name. Record views look the name up again once it does not.
    bool isRegistered() const { return registered_; }

protected:
    explicit Table(std::string_view name) : name_(name) {}

    // What `get` does in a read-only table.
    std::shared_ptr<Record> HeldRecordOrError(int id) const;

    Records records_;

private:
    friend class Tables;

    std::string name_;
    bool registered_ = false;
};

}  // namespace Tavrin
