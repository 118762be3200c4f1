/*
 * Turns a fraction into the bar's width, the thumb's position and a percentage text.
 */
#include "ui/framework/widgets/LoadingBar.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "engine/resources/Fields.h"
#include "kit/widgets/Label.h"

namespace Tavrin {

ENGINE_COMPONENT(LoadingBar);

void LoadingBar::Describe(engine::Fields& fields) {
    fields("sprBarBg", sprBarBg_);
    fields("sprBar", sprBar_);
    fields("tThumb", tThumb_);
    fields("lblPercentage", lblPercentage_);
}

void LoadingBar::SetPercentage(float value) {
    // Values outside 0 to 1 are clamped, so the bar cannot outgrow its background.
    value = engine::Clamp01(value);
    // Whole units: 0.456 of a background 200 wide gives 91, and the text below says 45%.
    const float width = base::TruncateToInt(value * sprBarBg_->Width());
    sprBar_->SetWidth(width);
    tThumb_->SetLocalPosition({width, 0, 0});
    lblPercentage_->SetText(base::Format("{0}%", base::TruncateToInt(value * 100)));
}

}  // namespace Tavrin
