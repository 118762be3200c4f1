/*
 * Puts the device's traits into one line of text, read afresh at each call, with blanks replaced
 * in the device's own texts but not in the download source.
 */
#include "net/login/ClientDescription.h"

#include "base/Text.h"
#include "engine/platform/Device.h"
#include "engine/render/Screen.h"
#include "net/login/NetMgr.h"

namespace Tavrin::ClientDescription {

using engine::Device;

// Only the space is replaced: "My Phone 2" becomes "My_Phone_2".
std::string WithoutBlanks(const std::string& text) {
    return base::Replace(text, " ", "_");
}

std::string ScreenSize() {
    return fmt::format("{}x{}", engine::Screen::Width(), engine::Screen::Height());
}

std::string Line() {
    return fmt::format("udid:{},model:{},radio:{},system:{},download_from:{}",
                       WithoutBlanks(Device::UniqueId()), WithoutBlanks(Device::Model()), ScreenSize(),
                       WithoutBlanks(Device::OperatingSystem()), NetMgr::downloadFrom());
}

}  // namespace Tavrin::ClientDescription
