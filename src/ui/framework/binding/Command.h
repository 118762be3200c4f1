#pragma once

#include <string>
#include <vector>

#include "base/EnumNames.h"

namespace Tavrin {

// The small language by which a template wires a button to an action.
class Command {
public:
    BASE_NESTED_ENUM(Type, LogonGame,   // address, port
                     ShowPanel,         // panel name
                     SetFieldInt,       // table, record id, field, value
                     SetSaveInt,        // preference key, value
                     callServerMethod,  // method name, arguments...
                     openURL);          // address

    static void exec(Type command, const std::vector<std::string>& parameters);
};

}  // namespace Tavrin
