/*
 * Reads an item name and its count from the text of a JSON object.
 */
#include "data/records/item/Items.h"

#include "base/Json.h"

namespace Tavrin {

items items::CreateFromJSON(std::string_view json) {
    const base::Json object = base::Json::Parse(json);
    return {object["itemName"].AsString(), object["count"].AsInt()};
}

}  // namespace Tavrin
