#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/store/Record.h"

namespace Tavrin {

// Base of the record classes: the typed view of one record. A view keeps its record alive, so it stays
// readable after the table has dropped it; a view without a record reads as an empty row.
class DataInfo {
public:
    DataInfo();
    virtual ~DataInfo();

    // Attaches the record, then runs postInit.
    void init(std::shared_ptr<Record> record);
    virtual void postInit() {}

    const std::shared_ptr<Record>& r() const { return record_; }
    int indexInGroup() const { return indexInGroup_; }
    void setIndexInGroup(int index) { indexInGroup_ = index; }

    int id() const { return getIntVal("id"); }
    const std::string& name() const { return getStrVal("name"); }
    // Text keys, and their texts in the player's language.
    const std::string& locName() const { return getStrVal("locName"); }
    const std::string& locDesc() const { return getStrVal("locDesc"); }
    std::string locNameDone() const { return getLocalText("locName"); }
    std::string locDescDone() const { return getLocalText("locDesc"); }

    const std::string& getStrVal(Field field) const { return row_->getString(field); }
    int getIntVal(Field field) const { return row_->getInt(field); }
    float getFloatVal(Field field) const { return row_->getFloat(field); }
    std::int64_t getLongVal(Field field) const { return row_->getLong(field); }
    // True only for the integer 1.
    bool getFlagVal(Field field) const { return row_->getInt(field) == 1; }
    // True for "1" and for "true" in any case.
    bool getBoolVal(Field field) const { return row_->getBool(field); }
    std::string getTrimmedVal(Field field) const;
    // The text, in the player's language, of the key that the field holds.
    std::string getLocalText(Field field) const;

    // What `parse()` returns, worked out at the first call on this view and then kept. Each lambda in the
    // source has its own entry. Meant for compound cells of rows that never change:
    //
    //     return info.parsedOnce([&] { return base::Split(info.skills(), '#'); });
    template <class Parse>
    const auto& parsedOnce(Parse parse) const {
        using Value = decltype(parse());
        const void* value = FindParsed(&parserTag<Parse>);
        if (!value) value = KeepParsed(&parserTag<Parse>, std::make_shared<Value>(parse()));
        return *static_cast<const Value*>(value);
    }

private:
    // Only the address matters: it tells one parser from another.
    template <class Parse>
    static inline char parserTag;

    const void* FindParsed(const void* tag) const;
    const void* KeepParsed(const void* tag, std::shared_ptr<const void> value) const;

    std::shared_ptr<Record> record_;
    // The record, or an empty row in its place.
    const Record* row_;
    int indexInGroup_ = 0;
    mutable std::vector<std::pair<const void*, std::shared_ptr<const void>>> parsed_;
};

}  // namespace Tavrin
