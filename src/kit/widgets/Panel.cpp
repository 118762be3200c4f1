/*
 * Loads a panel's settings and derives its clip rectangle, which has no area without a size, so
 * callers test Clips first.
 */
#include "kit/widgets/Panel.h"

#include "engine/resources/Fields.h"
#include "kit/widgets/Pivot.h"

namespace kit {

ENGINE_COMPONENT(Panel);

void Panel::Describe(engine::Fields& fields) {
    fields("depth", depth_);
    fields("onTop", onTop_);
    fields("alpha", alpha_);
    fields("size", size_);
    fields("clipCenter", clipCenter_);
}

engine::Rect Panel::ClipRect() const {
    return RectAround(clipCenter_, Size());
}

}  // namespace kit
