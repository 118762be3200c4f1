/*
 * Stores a run with its start time, then derives the bar and the text from the elapsed time on
 * each update until the run is over, when the start time is emptied and updates do nothing.
 */
#include "ui/framework/widgets/ProgressFade.h"

#include <fmt/core.h>

#include "base/Numbers.h"
#include "engine/resources/Fields.h"
#include "engine/time/Time.h"
#include "kit/widgets/Label.h"
#include "kit/widgets/ProgressBar.h"
#include "ui/framework/lists/GridItem.h"

namespace Tavrin {

ENGINE_COMPONENT(ProgressFade);

void ProgressFade::setNewValue(float from, float to, float time, int value) {
    from_ = from;
    to_ = to;
    playTime_ = time;
    showValue_ = value;
    startTime_ = engine::Time::RealNow();
}

void ProgressFade::OnUpdate() {
    if (!startTime_) return;
    const float elapsed = engine::Time::RealNow() - *startTime_;
    if (elapsed > playTime_) {
        // Emptied before OnFinished, so a handler may start the next run with setNewValue and its
        // start time survives.
        startTime_.reset();
        Show(to_, std::to_string(showValue_));
        return OnFinished();
    }
    // With playTime_ 2 and elapsed 0.5, done is 0.25: a run from 0.2 to 0.6 shows 0.3, and a value
    // of 50 reads "12/50".
    const float done = engine::InverseLerp(0, playTime_, elapsed);
    Show(std::abs(engine::Lerp(from_, to_, done)),
         fmt::format("{}/{}", base::FloorToInt(done * showValue_), showValue_));
}

void ProgressFade::Show(float fraction, const std::string& text) {
    GetComponent<kit::ProgressBar>()->SetValue(fraction);
    GridItem::SetLable(GridItem::findComponent<kit::Label>("ExpLabel", &Node()), text);
}

}  // namespace Tavrin
