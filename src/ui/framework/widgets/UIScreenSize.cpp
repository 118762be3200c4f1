/*
 * Sizes the UI to the shape of the screen when the component wakes, and keeps the figures in one
 * shared record. The static getters read that record, so before a wake they answer with the design
 * size.
 */
#include "ui/framework/widgets/UIScreenSize.h"

#include <algorithm>

#include "base/FirstUse.h"
#include "engine/Log.h"
#include "engine/render/Screen.h"
#include "engine/resources/Fields.h"
#include "kit/widgets/UiRoot.h"

namespace Tavrin {

namespace {

using engine::Screen;

constexpr int kPortraitDesignWidth = 640;
constexpr float kNarrowestLandscape = 1.5f;

struct Measures {
    int sw = Screen::kDesignWidth;
    int sh = Screen::kDesignHeight;
    int camW = sw;
    int camH = sh;
};

Measures& Measured() {
    return base::FirstUse<Measures>();
}

}  // namespace

ENGINE_COMPONENT(UIScreenSize);

int UIScreenSize::sw() {
    return Measured().sw;
}

int UIScreenSize::sh() {
    return Measured().sh;
}

int UIScreenSize::camW() {
    return Measured().camW;
}

int UIScreenSize::camH() {
    return Measured().camH;
}

void UIScreenSize::Describe(engine::Fields& fields) {
    fields("Portrait", portrait_);
}

void UIScreenSize::OnWake() {
    kit::UiRoot& root = *GetComponent<kit::UiRoot>();
    const int longer = std::max(Screen::Width(), Screen::Height());
    const int shorter = std::min(Screen::Width(), Screen::Height());
    if (portrait_) {
        engine::Log::Info("isPortrait");
        // A 1080 by 1920 screen gives 1920 * 640 / 1080 = 1137 units. A result under the root's
        // minimum is swapped for the real pixel height before the clamp.
        int height = longer * kPortraitDesignWidth / shorter;
        if (height < root.minimumHeight) height = Screen::Height();
        root.manualHeight = std::clamp(height, root.minimumHeight, root.maximumHeight);
    } else if (longer < shorter * kNarrowestLandscape) {
        // Only squarish screens come here: 1024 by 768 has a ratio of 1.33. Wider ones keep the
        // root's own height.
        root.manualHeight = std::min(Screen::Height(), root.maximumHeight);
    }
    const int width = portrait_ ? shorter : longer;
    const int height = portrait_ ? longer : shorter;
    // Multiplying first keeps the integer division exact enough: 720 * 1920 / 1080 is 1280.
    Measured() = {width, height, root.manualHeight * width / height, root.manualHeight};
}

}  // namespace Tavrin
