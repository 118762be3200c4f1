#include "battle/scene/view/StarAutoActiveBehaviour.h"

#include "engine/resources/Fields.h"

namespace Tavrin {

ENGINE_COMPONENT(StarAutoActiveBehaviour);

}  // namespace Tavrin
