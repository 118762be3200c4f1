#pragma once

#include <atomic>

#include "engine/scene/Component.h"

namespace engine {

struct Ray {
    Vec3 origin{};
    Vec3 direction = kForward;
};

// A volume in the world: an upright box, rounded by a radius. A sphere is a rounded box of no size.
struct Volume {
    Vec3 center{};
    Vec3 halfSize{};
    float radius = 0;

    bool Overlaps(const Volume& other) const;
};

// Gives its object a shape for queries and contacts. Nothing is ever pushed or stopped by one.
class Collider : public Component {
public:
    // A turned box counts as the upright box around it.
    virtual Volume WorldVolume() const = 0;

    // Whether the ray meets this collider within the distance. A disabled one is never met.
    bool Raycast(const Ray& ray, float maxDistance) const;

    void Describe(Fields& fields) override;

    Vec3 center = kZero;
    bool isTrigger = false;

private:
    void OnEnable() final;
    void OnDisable() final;

    // The direction has unit length.
    virtual bool Meets(const Ray& ray, float maxDistance) const = 0;
};

class BoxCollider final : public Collider {
public:
    Volume WorldVolume() const override;
    void Describe(Fields& fields) override;

    Vec3 size = kOne;

private:
    bool Meets(const Ray& ray, float maxDistance) const override;
};

class SphereCollider final : public Collider {
public:
    Volume WorldVolume() const override;
    void Describe(Fields& fields) override;

    float radius = 0.5f;

private:
    bool Meets(const Ray& ray, float maxDistance) const override;
};

// A component that also derives from this hears, in the fixed step, when a collider of its object begins to
// touch one of another object.
class ContactListener {
public:
    virtual void OnContact(Collider& other) = 0;

    // How many listeners there are, of every kind; while there are none, no step looks for contacts.
    static int Count() { return count_.load(std::memory_order_relaxed); }

protected:
    ContactListener() { count_.fetch_add(1, std::memory_order_relaxed); }
    ContactListener(const ContactListener&) : ContactListener() {}
    ContactListener& operator=(const ContactListener&) = default;
    ~ContactListener() { count_.fetch_sub(1, std::memory_order_relaxed); }

private:
    // Objects may be built on worker threads.
    inline static std::atomic<int> count_ = 0;
};

}  // namespace engine
