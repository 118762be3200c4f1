#include "ui/framework/guide/GuidePoint.h"

#include "engine/resources/Fields.h"

namespace Tavrin {

ENGINE_COMPONENT(GuidePoint);

}  // namespace Tavrin
