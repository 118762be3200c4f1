#pragma once

#include <string>
#include <vector>

#include "base/EnumNames.h"
#include "engine/scene/Component.h"

namespace Tavrin {

class Record;

// Shows fields of one record on the blinking label, label or sprite of its object, and follows their changes.
class WidgetValue : public engine::Component {
public:
    BASE_NESTED_ENUM(FieldType, Int, Text);

    struct Field {
        void Describe(engine::Fields& fields);

        std::string name;
        FieldType type = FieldType::Int;
    };

    void refresh(bool notify);
    void setValue(const Record& record, bool blink);
    // An empty Int field reads "0".
    std::string getFieldValue(const Record& record, size_t index) const;
    std::string getFormatValue(const Record& record) const;

    void Describe(engine::Fields& fields) override;

    std::string TableName;  // Empty when a list row supplies the record.
    int ID = 0;
    std::string Format;  // With "{0}", "{1}" and so on for the fields; empty for the first as it is.
    std::vector<Field> Fields;
    bool filled = false;  // A sprite is filled by the first field over the second, instead of being named.

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void notifyRefresh() { refresh(true); }
};

}  // namespace Tavrin
