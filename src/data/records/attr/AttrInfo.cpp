#include "data/records/attr/AttrInfo.h"

#include <vector>

#include "data/records/attr/Expression.h"

namespace Tavrin {
namespace {

// The prepared formula of each column that the enumeration names; `end` has an empty one.
template <class Type>
const std::string& PreparedFormula(const AttrInfo& info, Type type) {
    const auto& formulas = info.parsedOnce([&info] {
        std::vector<std::string> prepared;
        for (const Type column : base::EnumValues<Type>()) {
            prepared.push_back(Expression::Prepare(info.getStrVal(base::EnumName(column))));
        }
        return prepared;
    });
    return formulas.at(static_cast<std::size_t>(type));
}

}  // namespace

const std::string& AttrInfo::getAttrBasicFunc(EAttrBasicType type) const {
    return PreparedFormula(*this, type);
}

const std::string& AttrInfo::getAttrFunc(EAttrType type) const {
    return PreparedFormula(*this, type);
}

}  // namespace Tavrin
