#include "data/store/Record.h"

#include "base/Numbers.h"
#include "data/store/Tables.h"

namespace Tavrin {

Cell::Cell(std::string value)
    : text(std::move(value)), whole(base::ParseInt(text)), decimal(base::ParseFloat(text)) {}

bool Record::getValue(Field field, std::string& value) const {
    const Cell* cell = findCell(field);
    value = cell ? cell->text : std::string();
    return cell != nullptr;
}

const std::string& Record::getString(Field field) const {
    static const std::string kEmpty;
    const Cell* cell = findCell(field);
    return cell ? cell->text : kEmpty;
}

int Record::getInt(Field field, int defaultValue) const {
    const Cell* cell = findCell(field);
    if (!cell || cell->text.empty()) return defaultValue;
    return cell->whole ? *cell->whole : Tables::s2i(cell->text, defaultValue);
}

std::int64_t Record::getLong(Field field, int defaultValue) const {
    const Cell* cell = findCell(field);
    return cell ? Tables::s2l(cell->text, defaultValue) : defaultValue;
}

float Record::getFloat(Field field, float defaultValue) const {
    const Cell* cell = findCell(field);
    if (!cell) return defaultValue;
    return cell->decimal ? *cell->decimal : Tables::s2f(cell->text, defaultValue);
}

double Record::getDouble(Field field, double defaultValue) const {
    const Cell* cell = findCell(field);
    return cell ? Tables::s2d(cell->text, defaultValue) : defaultValue;
}

bool Record::getBool(Field field) const {
    return Tables::s2bool(getString(field));
}

}  // namespace Tavrin
