/*
 * Moves messages along a line centred on x 0, reusing a fixed set of labels. addMessage takes the
 * first inactive label, and OnUpdate moves the active ones and frees each once it has left on the
 * left side. Both rely on labels_ holding its active labels before its inactive ones. A timer
 * offers random tips, which are added only while haveVacancy_ is true.
 */
#include "ui/framework/widgets/ScrollMessage.h"

#include <algorithm>

#include "base/FirstUse.h"
#include "data/store/LocalizationInfo.h"
#include "engine/Log.h"
#include "engine/resources/Fields.h"
#include "engine/time/Time.h"
#include "kit/widgets/Label.h"

namespace Tavrin {

namespace {

constexpr float kTipSeconds = 5;

float RightEnd(const kit::Label& label) {
    return label.Node().LocalPosition().x + label.Width();
}

void PlaceAt(kit::Label& label, float x) {
    const engine::Vec3 position = label.Node().LocalPosition();
    label.Node().SetLocalPosition({x, position.y, position.z});
}

}  // namespace

ENGINE_COMPONENT(ScrollMessage);
ENGINE_COMPONENT(ScrollTip);

engine::Ref<ScrollMessage> ScrollMessage::Current() {
    return base::FirstUse<engine::Ref<ScrollMessage>>();
}

void ScrollMessage::Describe(engine::Fields& fields) {
    fields("scrollWidth", scrollWidth_);
    fields("spacing", spacing_);
    fields("scrollSpeed", scrollSpeed_);
    fields("labels", labels_);
}

void ScrollMessage::OnWake() {
    for (const auto& label : labels_) {
        label->Node().SetActive(false);
        label->SetColor(engine::kWhite);
    }
}

void ScrollMessage::OnEnable() {
    base::FirstUse<engine::Ref<ScrollMessage>>() = this;
}

void ScrollMessage::OnUpdate() {
    const int edge = scrollWidth_ / 2;
    // Walks a copy, since the rotation below reorders labels_ during the loop.
    for (const auto& label : std::vector(labels_)) {
        if (!label->Node().ActiveSelf()) break;
        PlaceAt(*label, label->Node().LocalPosition().x - scrollSpeed_ * engine::Time::Delta());
        // Written for each active label in turn, so the newest, which is the last, decides.
        haveVacancy_ = RightEnd(*label) < edge;
        if (RightEnd(*label) >= -edge) continue;
        label->Node().SetActive(false);
        // The oldest label leaves first, so the one just hidden is at the front, and one step of
        // rotation sends it behind the free ones.
        std::rotate(labels_.begin(), labels_.begin() + 1, labels_.end());
    }
}

void ScrollMessage::addMessage(const std::string& text) {
    float start = scrollWidth_ / 2;
    for (const auto& label : labels_) {
        if (label->Node().ActiveSelf()) {
            // With a width of 1136 and a spacing of 150, a message starts at 568, or at 650 when
            // the one before it still ends at 500.
            start = std::max(start, RightEnd(*label) + spacing_);
            continue;
        }
        label->SetText(text);
        PlaceAt(*label, start);
        label->Node().SetActive(true);
        haveVacancy_ = false;
        return;
    }
}

void ScrollTip::Describe(engine::Fields& fields) {
    fields("startTip", startTip_);
    fields("count", count_);
}

void ScrollTip::OnStart() {
    if (!GetComponent<ScrollMessage>())
        return engine::Log::Error("ScrollTip needs a ScrollMessage beside it");
    randomIndex_ = RandomIndex(count_);
    // A count_ of 0 or less starts no timer, so no index is ever drawn from an empty range.
    if (count_ > 0) InvokeRepeating(&ScrollTip::randomAddTip, 0, kTipSeconds);
}

void ScrollTip::randomAddTip() {
    const auto line = GetComponent<ScrollMessage>();
    // A tip that finds the line occupied is skipped, not queued; the next tick tries again.
    if (!line->haveVacancy()) return;
    line->addMessage(LocalizationInfo::getText(startTip_ + std::to_string(randomIndex_.getRandomIndex())));
}

}  // namespace Tavrin
