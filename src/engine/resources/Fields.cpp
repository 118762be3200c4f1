#include "engine/resources/Fields.h"

#include <algorithm>

namespace engine {

// The last of a name wins, so that a subclass can take over its base's.
const Fields::NamedMethod* Fields::FindMethod(std::string_view name) const {
    const auto found = std::find_if(methods_.rbegin(), methods_.rend(),
                                    [name](const NamedMethod& method) { return method.name == name; });
    return found == methods_.rend() ? nullptr : &*found;
}

void Fields::CopyFrom(const Fields& source, const CopyMap& copies) const {
    for (size_t i = 0; i < fields_.size(); ++i)
        fields_[i].copy(fields_[i].value, source.fields_[i].value, copies);
}

void Handler::operator()(const base::Json& argument) const {
    if (target) target->Call(method, argument);
}

}  // namespace engine
