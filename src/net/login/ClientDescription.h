#pragma once

#include <string>

// What the binary login tells the servers about this device.
namespace Tavrin::ClientDescription {

std::string WithoutBlanks(const std::string& text);
// "1280x720"
std::string ScreenSize();
// "udid:...,model:...,radio:...,system:...,download_from:...", as of now.
std::string Line();

}  // namespace Tavrin::ClientDescription
