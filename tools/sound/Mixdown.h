#pragma once

#include <array>
#include <filesystem>

#include "Score.h"

namespace Tavrin::Sound {

using Stereo = std::array<Samples, 2>;

// Plays a score. What rings on past the end of a loop is heard at its start, so that it has no seam.
Stereo Perform(const Score& score);

// As 16-bit samples. Throws std::runtime_error when the file cannot be written.
void WriteWave(const Stereo& sound, const std::filesystem::path& file);

}  // namespace Tavrin::Sound
