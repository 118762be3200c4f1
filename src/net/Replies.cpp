#include "net/Replies.h"

#include "base/Text.h"

namespace Tavrin {
namespace {

bool IsSecret(std::string_view member) {
    const std::string name = base::ToLower(member);
    return name == "key" || name == "password" || name.ends_with("token");
}

void MaskSecrets(base::Json node) {
    for (const base::Json& item : node.Items()) MaskSecrets(item);
    for (const auto& [name, value] : node.Members()) {
        if (IsSecret(name)) {
            node.Set(name, "***");
        } else {
            MaskSecrets(value);
        }
    }
}

}  // namespace

std::string TextForLog(const base::Json& reply) {
    const base::Json copy = reply.Clone();
    MaskSecrets(copy);
    return copy.ToString();
}

}  // namespace Tavrin
