#pragma once

#include <string>

#include "engine/scene/SceneObject.h"

namespace engine {

class Fields;

// A part of a scene object. For one that acts every frame or runs routines, derive from Behaviour.
class Component : public Object {
public:
    SceneObject& Node() const { return *node_; }
    // The name of the most derived class, without its namespace.
    std::string ClassName() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // True from OnEnable to OnDisable.
    bool IsActiveAndEnabled() const { return running_; }

    template <class T>
    Ref<T> GetComponent() const {
        return node_->GetComponent<T>();
    }

    // Lists the fields that templates set and copies carry, and the methods that content calls by name.
    // An override calls its base's first. See engine/resources/Fields.h.
    virtual void Describe(Fields& fields) {}

protected:
    // Once, when the object is first active, with the template's fields already set. Within one tree, all
    // components wake, parents first, before any is enabled.
    virtual void OnWake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    // Only for a component that has woken. It and its neighbours are still alive during the call.
    virtual void OnDestroy() {}

private:
    friend class SceneObject;
    friend class TreeBuilder;

    // Lets Behaviour join and leave the frame loop and end its routines, whatever its subclasses override.
    virtual void JoinFrameLoop() {}
    virtual void LeaveFrameLoop() {}
    virtual void OnNodeDeactivated() {}

    void WakeIfDue();
    void RefreshRunning();
    void RunLastCallbacks();
    void DestroyNow() override;
    void Bury();

    // The flags fill the end of Object's last word, so that a behaviour's own flags follow in the same line.
    bool enabled_ = true;
    bool awake_ = false;
    bool running_ = false;
    SceneObject* node_ = nullptr;
    ComponentFactory factory_ = nullptr;
};

}  // namespace engine
