/*
 * Numbers layer names by their position in one growing list, so a name keeps its index once given,
 * and Default is 0.
 */
#include "engine/scene/Layers.h"

#include <algorithm>
#include <vector>

#include "base/FirstUse.h"
#include "engine/Log.h"

namespace engine {
namespace {

constexpr size_t kLayerCount = 32;

std::vector<std::string>& Names() {
    return base::FirstUse<std::vector<std::string>, Layers>(
        base::Scope::Process, [] { return std::vector<std::string>{"Default"}; });
}

}  // namespace

int Layers::Index(std::string_view name) {
    std::vector<std::string>& names = Names();
    const size_t index = std::find(names.begin(), names.end(), name) - names.begin();
    // An unknown name yields the list's size: with only Default listed it becomes 1, and once 32
    // names are taken it falls back to Default.
    if (index == kLayerCount) {
        Log::Error("no room for the layer " + std::string(name));
        return kDefault;
    }
    if (index == names.size()) names.emplace_back(name);
    return static_cast<int>(index);
}

std::string Layers::Name(int index) {
    return index >= 0 && index < std::ssize(Names()) ? Names()[index] : "";
}

}  // namespace engine
