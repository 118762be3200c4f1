#pragma once

#include <string_view>

#include "Synthesis.h"

namespace Tavrin::Sound {

// A player in the band. Drums ignore the pitch, and whatever is struck rings for as long as it likes.
struct Instrument {
    std::string_view name;
    Samples (*play)(double hertz, double seconds);
    float pan;  // From -1, left, to 1.
};

// Null for an unknown name.
const Instrument* FindInstrument(std::string_view name);

}  // namespace Tavrin::Sound
