#include "data/store/DynamicTable.h"

#include "base/Json.h"
#include "base/Text.h"
#include "core/Trace.h"
#include "data/store/TraceChannels.h"

namespace Tavrin {

std::vector<std::pair<std::string, std::string>> DynamicRecord::strToRecordStringArr(
    std::string_view recordText) {
    constexpr std::size_t kShortestText = 3;
    if (recordText.size() < kShortestText) return {};
    if (recordText.ends_with(',')) recordText.remove_suffix(1);
    const std::string_view unquoted = recordText.substr(1, recordText.size() - 2);

    std::vector<std::pair<std::string, std::string>> pairs;
    for (const std::string& part : base::Split(unquoted, "','")) {
        const std::vector<std::string> pieces = base::Split(part, "'='");
        if (pieces.size() >= 2) pairs.emplace_back(pieces[0], pieces[1]);
    }
    return pairs;
}

void DynamicRecord::addValue(Field field, std::string value) {
    const std::size_t number = fields_->Add(field);
    if (number >= cells_.size()) cells_.resize(number + 1);
    if (!cells_[number]) cells_[number] = std::make_unique<Cell>();
    *cells_[number] = Cell(std::move(value));
}

void DynamicRecord::update(const base::Json& fields) {
    for (const auto& [name, value] : fields.Members()) {
        addValue(name, value.IsArray() || value.IsObject() ? value.ToString() : value.AsString());
    }
}

void DynamicRecord::update(const std::string& recordText) {
    for (auto& [name, value] : strToRecordStringArr(recordText)) addValue(name, std::move(value));
}

void DynamicRecord::print() const {
    std::string line;
    for (const std::string& name : fields_->Names()) line += fmt::format("{}={}, ", name, getString(name));
    Trace::Log(line, kTableTraceChannel);
}

const Cell* DynamicRecord::findCell(Field field) const {
    // Reading a name numbers it too.
    const std::size_t number = fields_->Add(field);
    return number < cells_.size() ? cells_[number].get() : nullptr;
}

std::vector<std::pair<std::string, std::string>> DynamicRecord::getFields() const {
    std::vector<std::pair<std::string, std::string>> held;
    for (std::size_t number = 0; number < cells_.size(); ++number) {
        if (cells_[number]) held.emplace_back(fields_->Names()[number], cells_[number]->text);
    }
    return held;
}

void DynamicRecord::setInt(Field field, int value) {
    addValue(field, std::to_string(value));
}

void DynamicRecord::setBool(Field field, bool value) {
    addValue(field, base::ToString(value));
}

template <class Change>
void DynamicTable::Replace(int id, const Change& change) {
    const auto record = std::make_shared<DynamicRecord>(fields_);
    change(*record);
    record->setInt("id", id);
    records_.insert_or_assign(id, record);
}

template <class Change>
void DynamicTable::Merge(int id, const Change& change) {
    if (const auto record = records_.ValueOr(id)) {
        change(static_cast<DynamicRecord&>(*record));
    } else {
        Replace(id, change);
    }
}

void DynamicTable::add(int id, const base::Json& fields) {
    Replace(id, [&](DynamicRecord& record) { record.update(fields); });
}

void DynamicTable::add(int id, const std::string& recordText) {
    Replace(id, [&](DynamicRecord& record) { record.update(recordText); });
}

void DynamicTable::add(int id, Field field, std::string value) {
    Replace(id, [&](DynamicRecord& record) { record.addValue(field, std::move(value)); });
}

void DynamicTable::update(int id, const base::Json& fields) {
    Merge(id, [&](DynamicRecord& record) { record.update(fields); });
}

void DynamicTable::update(int id, const std::string& recordText) {
    Merge(id, [&](DynamicRecord& record) { record.update(recordText); });
}

void DynamicTable::update(int id, Field field, std::string value) {
    Merge(id, [&](DynamicRecord& record) { record.addValue(field, std::move(value)); });
}

}  // namespace Tavrin
