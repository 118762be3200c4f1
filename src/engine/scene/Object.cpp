/*
 * Gives objects their ids and starts their destruction, either at once or through the scene's
 * doomed_ list, which is worked off at the end of a frame.
 */
#include "engine/scene/Object.h"

#include <atomic>

#include "engine/Log.h"
#include "engine/TypeName.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

int NextId() {
    static constinit std::atomic<int> last = 0;
    return ++last;
}

}  // namespace

void ThrowNullRef(const std::type_info& pointerType) {
    throw TracedError("use of a missing or destroyed " + ShortTypeName(pointerType));
}

Object::Object() : id_(NextId()) {}

void Destroy(Object* object, float delay) {
    if (object && !object->IsDestroyed())
        Scene::Get().doomed_.push_back({object, Time::PreciseNow() + delay});
}

void DestroyImmediate(Object* object) {
    // The flag is set before the last callbacks run, so a callback that destroys the same object
    // again returns here.
    if (!object || object->dying_) return;
    object->dying_ = true;
    object->DestroyNow();
}

}  // namespace engine
