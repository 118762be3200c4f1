/*
 * Shows one frame with its text, pops it up and hides the object again after a delay. The close
 * runs as a routine, whose handle lets a newer text cancel the older close.
 */
#include "ui/framework/widgets/TextBubble.h"

#include "core/util/CTools.h"
#include "engine/resources/Fields.h"
#include "kit/tween/Tween.h"
#include "kit/widgets/Bounds.h"
#include "kit/widgets/Label.h"

namespace Tavrin {

ENGINE_COMPONENT(TextBubble);

engine::Ref<TextBubble> TextBubble::load(engine::SceneObject* parent) {
    return CTools::loadPrefab("UI/Common/TextBubble", parent)->GetComponent<TextBubble>();
}

void TextBubble::Describe(engine::Fields& fields) {
    fields("goFrames", goFrames_);
}

engine::Rect TextBubble::bounds() const {
    return kit::BoundsOfTree(Node(), true).value_or(engine::Rect{});
}

void TextBubble::showText(engine::Vec3 position, int align, const std::string& text, float delayCloseTime) {
    // An align outside 0 to 3 throws here, before anything has changed.
    goFrames_.at(align)->GetComponentInChildren<kit::Label>(true)->SetText(text);
    for (int side = 0; side < kSides; ++side) goFrames_[side]->SetActive(side == align);
    Node().SetLocalPosition(position);
    Node().SetActive(true);
    GetComponent<kit::Tween>()->Restart();
    // Without this, the close of an earlier text would hide the new one too soon.
    closing_.Stop();
    closing_ = StartRoutine(CloseAfter(delayCloseTime));
}

engine::Routine TextBubble::CloseAfter(float seconds) {
    co_await engine::Seconds(seconds);
    const auto pop = GetComponent<kit::Tween>();
    pop->PlayReverse();
    // Waits out the reverse play, so the bubble is hidden only once it has shrunk back.
    co_await engine::Seconds(pop->duration);
    Node().SetActive(false);
}

}  // namespace Tavrin
