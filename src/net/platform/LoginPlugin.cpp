#include "net/platform/LoginPlugin.h"

#include "base/Text.h"

namespace Tavrin {

// Only known names are looked for, so a malformed text cannot pass a value off as one.
std::string LoginResultForLog(const std::string& recordText) {
    std::vector<std::string> names;
    for (const char* name : {"plat", "openID", "acToken", "payToken", "refreshToken"}) {
        if (base::Contains(recordText, fmt::format("'{}'=", name)))
            names.push_back(fmt::format("'{}'=***", name));
    }
    return base::Join(names, ",");
}

}  // namespace Tavrin
