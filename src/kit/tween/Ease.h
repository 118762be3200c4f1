#pragma once

#include "base/EnumNames.h"

namespace kit {

// The standard easings. Each runs from 0 to 1, except `punch`, which swings about 0 and comes to rest there.
BASE_ENUM(Ease, linear, inQuad, outQuad, inOutQuad, inCubic, outCubic, inOutCubic, inQuart, outQuart,
          inOutQuart, inQuint, outQuint, inOutQuint, inSine, outSine, inOutSine, inExpo, outExpo, inOutExpo,
          inCirc, outCirc, inOutCirc, inBounce, outBounce, inOutBounce, inBack, outBack, inOutBack, inElastic,
          outElastic, inOutElastic, spring, punch);

// How far a motion has come after the fraction `time` of its duration, which is clamped to 0..1.
float Evaluate(Ease ease, float time);

}  // namespace kit
