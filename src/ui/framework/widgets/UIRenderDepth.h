#pragma once

#include "kit/widgets/Widget.h"

namespace Tavrin {

// Gives the renderer on its object a depth among the widgets around it.
// TODO: hide the renderer while it is faded out or its tint is clear, and make both classes known to
// templates.
class UIRenderDepth : public kit::Widget {};

// The same for the renderer of a skeleton.
class SkeletalUIRenderDepth : public UIRenderDepth {};

}  // namespace Tavrin
