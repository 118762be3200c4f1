/*
 * Turns fields of a record into text or a fill amount for the widget found on the same object. A
 * component with a table name fetches its record when enabled and again on each notification,
 * while one without waits for a list row to call setValue.
 */
#include "ui/framework/binding/WidgetValue.h"

#include <fmt/core.h>

#include "base/Text.h"
#include "data/store/Record.h"
#include "data/store/Tables.h"
#include "engine/resources/Fields.h"
#include "kit/widgets/Label.h"
#include "kit/widgets/Sprite.h"
#include "ui/framework/widgets/UILabelBlink.h"

namespace Tavrin {

ENGINE_COMPONENT(WidgetValue);

void WidgetValue::Field::Describe(engine::Fields& fields) {
    fields("name", name);
    fields("type", type);
}

void WidgetValue::Describe(engine::Fields& fields) {
    fields("TableName", TableName);
    fields("ID", ID);
    fields("Format", Format);
    fields("Fields", Fields);
    fields("filled", filled);
}

void WidgetValue::OnEnable() {
    if (base::IsBlank(TableName)) return;
    // Asks for no blink, since coming into view is not a change of the value. notifyRefresh asks
    // for one.
    refresh(false);
    Tables::registNotify(TableName, ID, {this, &WidgetValue::notifyRefresh});
}

void WidgetValue::OnDisable() {
    // Has to name the same table, id and handler as the registration, so TableName and ID must not
    // change while the component is enabled.
    Tables::unregistNotify(TableName, ID, {this, &WidgetValue::notifyRefresh});
}

void WidgetValue::refresh(bool notify) {
    if (const auto record = Tables::getRecord(TableName, ID, true)) setValue(*record, notify);
}

std::string WidgetValue::getFieldValue(const Record& record, size_t index) const {
    if (index >= Fields.size()) return "";
    const std::string& text = record.getString(Fields[index].name);
    return text.empty() && Fields[index].type == FieldType::Int ? "0" : text;
}

std::string WidgetValue::getFormatValue(const Record& record) const {
    if (base::IsBlank(Format)) return getFieldValue(record, 0);
    std::string text = Format;
    // With Format "{0}/{1}" and the values 3 and 10, the passes give "3/{1}" and then "3/10".
    for (size_t i = 0; i < Fields.size(); ++i)
        text = base::Replace(text, fmt::format("{{{}}}", i), getFieldValue(record, i));
    return text;
}

void WidgetValue::setValue(const Record& record, bool blink) {
    const int first = Tables::s2i(getFieldValue(record, 0), 0);
    const auto sprite = GetComponent<kit::Sprite>();
    // Looked for before the plain label, so it takes the text on an object that has both.
    if (const auto blinking = GetComponent<UILabelBlink>()) {
        blinking->setText(first, getFormatValue(record), blink);
    } else if (const auto label = GetComponent<kit::Label>()) {
        label->SetText(getFormatValue(record));
    } else if (sprite && filled) {
        // A first field of 30 over a second of 120 fills a quarter.
        sprite->SetFillAmount(engine::InverseLerp(0, Tables::s2i(getFieldValue(record, 1), 1), first));
    } else if (sprite) {
        sprite->SetSpriteName(getFormatValue(record));
    }
}

}  // namespace Tavrin
