#pragma once

#include <fmt/core.h>

#include "base/Json.h"
#include "core/DebugManager.h"

namespace Tavrin {

// These hand a looked-up row on, and log the message when there is none.

template <class... Args>
base::Json OrWarn(base::Json row, fmt::format_string<const Args&...> message, const Args&... args) {
    if (!row) DebugManager::LogWarning(fmt::format(message, args...));
    return row;
}

template <class... Args>
base::Json OrError(base::Json row, fmt::format_string<const Args&...> message, const Args&... args) {
    if (!row) DebugManager::LogError(fmt::format(message, args...));
    return row;
}

}  // namespace Tavrin
