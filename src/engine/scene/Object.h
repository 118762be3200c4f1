#pragma once

#include "base/Lifetime.h"
#include "engine/scene/Ref.h"

namespace engine {

// What scene objects and components share: the scene owns them, and Refs follow them. Their memory is
// freed only between frames, so `this` outlives any call in which they are destroyed.
class Object : public base::Tracked {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    // Never given twice, so it can key a map.
    int Id() const { return id_; }
    bool IsDestroyed() const { return !Life().Alive(); }

protected:
    Object();

private:
    friend void DestroyImmediate(Object* object);
    virtual void DestroyNow() = 0;

    int id_;

protected:
    // Set from the start of destruction, while the last callbacks still see a live object. Last, so that a
    // derived class may put its first flags in the three bytes behind it.
    bool dying_ = false;
};

// Destroys at the end of this frame, or of the frame in which `delay` seconds of game time have passed.
// Null and already destroyed objects are ignored.
void Destroy(Object* object, float delay = 0);
void DestroyImmediate(Object* object);

}  // namespace engine
