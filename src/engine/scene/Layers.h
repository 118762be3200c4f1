#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

using LayerMask = uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

// Names for the 32 layers that cameras and queries select by. A name gets its number at first use.
class Layers {
public:
    static constexpr int kDefault = 0;

    static int Index(std::string_view name);
    static std::string Name(int index);
    static LayerMask Mask(std::string_view name) { return LayerMask{1} << Index(name); }
    static bool Holds(LayerMask mask, int index) { return (mask >> index) & 1; }
};

}  // namespace engine
