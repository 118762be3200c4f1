#pragma once

#include <string>

#include "base/Delegate.h"

namespace Tavrin {

// A question with OK and Cancel.
class MsgBoxOkCancel {
public:
    using VoidDelegate = base::Delegate<void()>;

    static void show(const std::string& msg, VoidDelegate onOkClick, VoidDelegate onCancelClick = nullptr) {
        // TODO: show the panel.
    }
};

}  // namespace Tavrin
