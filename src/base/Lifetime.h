#pragma once

#include <memory>

namespace base {

// Tells whether a Tracked object is still there. It may outlive the object.
class LifeSign {
public:
    LifeSign() = default;

    bool Alive() const { return alive_ && *alive_; }
    friend bool operator==(const LifeSign&, const LifeSign&) = default;

private:
    friend class Tracked;
    std::shared_ptr<bool> alive_;
};

// Base of whatever owns listeners or is held by checked handles. They all go quiet when the object is
// destructed, or earlier when it calls Expire.
class Tracked {
public:
    const LifeSign& Life() const { return life_; }

protected:
    Tracked() { Renew(); }
    // A copy is another object, with a life of its own.
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    ~Tracked() { Expire(); }

    void Expire() { *life_.alive_ = false; }

    // Begins a new life, for a pooled object: what listened for its last use stays quiet.
    void Renew() {
        if (life_.alive_) Expire();
        life_.alive_ = std::make_shared<bool>(true);
    }

private:
    LifeSign life_;
};

}  // namespace base
