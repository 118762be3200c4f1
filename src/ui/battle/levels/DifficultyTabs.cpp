/*
 * Switches the current difficulty and marks the tab that stands for it. A click only stores the
 * choice and calls onChosen; the marks change when the owner calls Refresh.
 */
#include "ui/battle/levels/DifficultyTabs.h"

#include <algorithm>

#include "engine/resources/Fields.h"
#include "kit/input/EventListener.h"
#include "player/records/ConfigInstInfo.h"
#include "player/records/SystemLevelInfo.h"

namespace Tavrin {

ENGINE_COMPONENT(DifficultyTabs);

void DifficultyTabs::Describe(engine::Fields& fields) {
    // Bound by position, so these names must keep the order in which the header fills tabs_.
    auto& [normal, hard, nightmare] = tabs_;
    fields("NormalBtn", normal.button);
    fields("HardBtn", hard.button);
    fields("NightmareBtn", nightmare.button);
    fields("normalSelected", normal.selected);
    fields("hardSelected", hard.selected);
    fields("nightmareSelected", nightmare.selected);
    fields("bgPT", normal.backdrop);
    fields("bgKN", hard.backdrop);
    fields("bgEM", nightmare.backdrop);
    fields("rpNormal", normal.redPoint);
    fields("rpHard", hard.redPoint);
    fields("rpNightmare", nightmare.redPoint);
}

void DifficultyTabs::OnWake() {
    for (const Tab& tab : tabs_) {
        kit::BindClick(tab.button, this, [this, diff = tab.diff] {
            // Set before the call, so that whoever listens already reads the new difficulty.
            SystemLevelInfo::self().CurDiff = diff;
            onChosen();
        });
    }
    // Relies on nightmare being the last tab. This is decided once, on waking, and Refresh does
    // not look at it again.
    tabs_.back().button->SetActive(ConfigInstInfo::nightmareOpen());
}

void DifficultyTabs::Refresh(AwardInstInfo::eAwardType awardType, const std::vector<std::string>& camps) {
    for (const Tab& tab : tabs_) {
        const bool current = tab.diff == SystemLevelInfo::self().CurDiff;
        tab.selected->SetActive(current);
        tab.backdrop->SetActive(current);
        // Independent of the current difficulty, so a tab that is not selected can still point to
        // a waiting box.
        tab.redPoint->SetActive(std::ranges::any_of(camps, [&](const std::string& camp) {
            return ConfigInstInfo::HasAwards(awardType, tab.diff, camp);
        }));
    }
}

}  // namespace Tavrin
