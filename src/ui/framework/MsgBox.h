#pragma once

#include <string>

#include "ui/framework/MsgBoxOK.h"

namespace Tavrin {

// TODO: the fading message panel itself.
class MsgBox {
public:
    // An OK dialog whose button only closes it.
    static void show(const std::string& msg) { MsgBoxOK::show(msg); }
};

}  // namespace Tavrin
