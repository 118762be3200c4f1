#pragma once

#include <string>

namespace Tavrin {

// The toast: a short text that slides in and goes by itself.
class ClientMessage {
public:
    static void show(const std::string& text, float seconds, bool fade) {
        // TODO: load the toast and play it.
    }
};

}  // namespace Tavrin
