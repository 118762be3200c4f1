#pragma once

#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace engine {

// Reads the size of an SVG or PNG file. Gives null, after an error that says where, for a malformed one.
std::unique_ptr<Texture> OpenPictureFile(const std::string& path, const Border& border);

}  // namespace engine
