#include "data/store/Table.h"

#include <algorithm>

#include "engine/Log.h"

namespace Tavrin {

std::shared_ptr<Record> Table::get(int id, bool createNew) {
    if (createNew && !hasKey(id)) add(id, std::string());
    return records_.ValueOr(id);
}

std::shared_ptr<Record> Table::HeldRecordOrError(int id) const {
    if (!records_.contains(id)) engine::Log::Error(fmt::format("table {} has no record {}", name_, id));
    return records_.ValueOr(id);
}

Table::Records Table::getFilterRecords(Field key, std::string_view value) const {
    Records matching;
    for (const auto& [id, record] : records_) {
        if (record->getString(key) == value) matching.emplace(id, record);
    }
    return matching;
}

int Table::getNextId() const {
    return records_.empty() ? 0 : std::ranges::max(records_.Keys()) + 1;
}

}  // namespace Tavrin
