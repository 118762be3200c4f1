/*
 * Turns the sheets of a scene component into registered tables when it wakes, and removes them
 * when it is destroyed. For each named sheet, init converts the durations in a copy and builds an
 * XlsTable from it. The table first maps field names to columns, then makes a record per data row.
 * Records copy their cells, so a table does not need its sheet afterwards.
 */
#include "data/store/XlsData.h"

#include "core/Trace.h"
#include "core/util/CoreTools.h"
#include "data/store/Tables.h"
#include "data/store/TraceChannels.h"
#include "engine/Log.h"
#include "engine/resources/Fields.h"

namespace Tavrin {
namespace {

constexpr std::size_t kTypeRow = 1;
constexpr std::size_t kNameRow = 2;
constexpr std::size_t kFirstDataRow = 3;

// Rows may differ in length, so a cell beyond the end of its row reads as empty text.
std::string CellAt(const XlsData::Sheet& sheet, std::size_t row, std::size_t column) {
    const bool exists = row < sheet.rows.size() && column < sheet.rows[row].cols.size();
    return exists ? sheet.rows[row].cols[column] : std::string();
}

// Rewrites the durations of the "time" columns as seconds.
void ConvertDurations(XlsData::Sheet& sheet) {
    for (std::size_t row = kFirstDataRow; row < sheet.rows.size(); ++row) {
        std::vector<std::string>& cells = sheet.rows[row].cols;
        for (std::size_t column = 0; column < cells.size(); ++column) {
            // A column without a name never becomes a field, so its cells stay as they are.
            if (CellAt(sheet, kNameRow, column).empty() || CellAt(sheet, kTypeRow, column) != "time")
                continue;
            cells[column] = std::to_string(CoreTools::s2Seconds(cells[column]));
        }
    }
}

void LogMissingValue(const std::string& table, int index, Field field) {
    engine::Log::Error(
        fmt::format("XlsTable getValue error, table:{},index:{},field:{}", table, index, field.name));
}

}  // namespace

ENGINE_COMPONENT(XlsData);

void XlsData::Row::Describe(engine::Fields& fields) {
    fields("cols", cols);
}

void XlsData::Sheet::Describe(engine::Fields& fields) {
    fields("fileName", fileName);
    fields("sheetName", sheetName);
    fields("rows", rows);
}

void XlsData::Describe(engine::Fields& fields) {
    fields("sheets", sheets);
}

void XlsData::init() {
    // Each sheet is copied because ConvertDurations rewrites cells. On the component's own sheets,
    // a second init would convert values that are already seconds.
    for (Sheet sheet : sheets) {
        if (sheet.fileName.empty() || sheet.sheetName.empty()) continue;
        Trace::Log("***** import table data: " + sheet.TableName(), kSheetTraceChannel);
        if (Tables::getTable(sheet.TableName())) Trace::LogError("table already exist!", kSheetTraceChannel);
        ConvertDurations(sheet);
        Tables::addTable(std::make_shared<XlsTable>(sheet));
    }
}

void XlsData::release() {
    for (const Sheet& sheet : sheets) {
        Trace::Log("***** release table data: " + sheet.TableName(), kSheetTraceChannel);
        Tables::removeTable(sheet.TableName());
    }
}

// A data row of a sheet. Asking for a field that the sheet lacks is an error.
class XlsTable::XlsRecord : public Record {
public:
    XlsRecord(const XlsTable& table, const XlsData::Sheet& sheet, std::size_t row, int index)
        : tableName_(table.name()), index_(index) {
        // Needs columns_ to be complete. Each named column gets a cell, even where the row is too
        // short, so a null from findCell means an unknown field and not an empty cell.
        for (const auto& [field, column] : table.columns_)
            cells_.emplace(field, Cell(CellAt(sheet, row, column)));
    }

    const Cell* findCell(Field field) const override {
        if (const auto cell = cells_.find(field.name); cell != cells_.end()) return &cell->second;
        LogMissingValue(tableName_, index_, field);
        return nullptr;
    }

private:
    std::string tableName_;
    int index_;
    std::map<std::string, Cell, std::less<>> cells_;
};

XlsTable::XlsTable(const XlsData::Sheet& sheet) : Table(sheet.TableName()) {
    // Without a name row the table stays empty, with a count of 0.
    if (sheet.rows.size() <= kNameRow) return;

    int column = 0;
    for (const std::string& field : sheet.rows[kNameRow].cols) {
        // emplace keeps the first column of a repeated name; the later one is reported and cannot
        // be reached by name.
        if (!field.empty() && !columns_.emplace(field, column).second) {
            engine::Log::Error("table " + name() + " include duplicated field: " + field);
        }
        // Unnamed columns are counted too, so that numbers match the sheet: "id", "", "hp" puts
        // "hp" at 2.
        ++column;
    }
    const int startId = Tables::s2i(CellAt(sheet, kFirstDataRow, 0), 0);
    for (std::size_t row = kFirstDataRow; row < sheet.rows.size(); ++row) {
        // The key is the id in the row's own column 0, while startId plus the position is what the
        // record names in its errors. The two agree for consecutive ids such as 100, 101, 102. A
        // repeated id keeps its first row but still raises count_.
        records_.emplace(Tables::s2i(CellAt(sheet, row, 0), 0),
                         std::make_shared<XlsRecord>(*this, sheet, row, startId + count_++));
    }
}

std::shared_ptr<Record> XlsTable::get(int id, bool) {
    return HeldRecordOrError(id);
}

bool XlsTable::getValue(int index, Field field, std::string& value) const {
    if (hasKey(index)) return records_.at(index)->getValue(field, value);
    LogMissingValue(name(), index, field);
    // Clears what the caller's string held before, so a miss does not look like a value.
    value.clear();
    return false;
}

int XlsTable::getFieldInex(Field field) const {
    const auto column = columns_.find(field.name);
    return column == columns_.end() ? FieldMap::kAbsent : column->second;
}

}  // namespace Tavrin
