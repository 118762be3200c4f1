/*
 * Turns the name of a key, as text, into a Key. A single letter or digit stands for itself, and
 * other names are looked up in a short table.
 */
#include "engine/input/Key.h"

#include <cctype>
#include <string>
#include <utility>

#include "base/Text.h"

namespace engine {
namespace {

// Names here must be lower case, since they are compared with a lowered name.
constexpr std::pair<std::string_view, Key> kNamedKeys[] = {
    {"backspace", Key::Backspace}, {"tab", Key::Tab},     {"return", Key::Return},
    {"escape", Key::Escape},       {"space", Key::Space}, {"delete", Key::Delete},
    {"left", Key::Left},           {"right", Key::Right}, {"up", Key::Up},
    {"down", Key::Down},           {"home", Key::Home},   {"end", Key::End},
};

}  // namespace

std::optional<Key> KeyNamed(std::string_view name) {
    const std::string lower = base::ToLower(name);
    // "X" becomes Key{'x'} and "7" becomes Key{'7'}. The cast matters because isalnum is undefined
    // for negative characters. An empty or unknown name falls through to nullopt.
    if (lower.size() == 1 && std::isalnum(static_cast<unsigned char>(lower[0]))) return Key{lower[0]};
    for (const auto& [keyName, key] : kNamedKeys) {
        if (keyName == lower) return key;
    }
    return std::nullopt;
}

}  // namespace engine
