#include "ui/framework/BlackMask.h"

#include "base/FirstUse.h"
#include "engine/resources/Fields.h"
#include "kit/widgets/Widget.h"

namespace Tavrin {
namespace {

constexpr float kMaskAlpha = 0.5f;

std::vector<engine::Ref<kit::Widget>>& Masks() {
    return base::FirstUse<std::vector<engine::Ref<kit::Widget>>, BlackMask>();
}

void DrawLatest(bool draw) {
    if (!Masks().empty() && Masks().back()) Masks().back()->SetEnabled(draw);
}

}  // namespace

ENGINE_COMPONENT(BlackMask);

void BlackMask::OnWake() {
    GetComponent<kit::Widget>()->SetAlpha(kMaskAlpha);
}

void BlackMask::OnEnable() {
    DrawLatest(false);
    Masks().push_back(GetComponent<kit::Widget>());
    DrawLatest(true);
}

// Takes the latest off, whichever that is.
void BlackMask::OnDisable() {
    if (!Masks().empty()) Masks().pop_back();
    DrawLatest(true);
}

}  // namespace Tavrin
