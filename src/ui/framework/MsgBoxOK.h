#pragma once

#include <string>

#include "base/Delegate.h"

namespace Tavrin {

// A message with one OK button.
class MsgBoxOK {
public:
    using VoidDelegate = base::Delegate<void()>;

    static void show(const std::string& msg, VoidDelegate onOkClick = nullptr) {
        // TODO: show the panel.
    }
};

}  // namespace Tavrin
