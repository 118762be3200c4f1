#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

// Small behaviours that show, fill or remove the object of a template. Their times are in game seconds.

namespace Tavrin {

// Hides its object when it wakes, and shows it after a delay.
class DelayActive : public engine::Behaviour {
public:
    void Describe(engine::Fields& fields) override;

    float delay = 0;

protected:
    void OnWake() override;

private:
    void delayActive() { Node().SetActive(true); }
};

// Each time its object is shown, holds the widget back for a delay and then replays its alpha and scale
// tweens.
class DelayTweenAnimat : public engine::Behaviour {
public:
    // Plays both tweens backwards.
    void OnDisabel();

    void Describe(engine::Fields& fields) override;

    float delay = 0;

protected:
    void OnEnable() override;

private:
    void delayActive();
};

// Starts the animator on its object, and destroys the object after a time.
class FxFadeOut : public engine::Behaviour {
public:
    void startFadeOut();
    void release() { engine::DestroyImmediate(&Node()); }

    void Describe(engine::Fields& fields) override;

    float fadeOutTime = 1;

protected:
    void OnStart() override { startFadeOut(); }
};

// Fills its object with an instance of another template.
class LoadPrefab : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    std::string path;
    // Puts the instance at this object's origin with scale 1, or only at its origin.
    bool resetTransform = true;
    bool resetPosition = false;

protected:
    void OnWake() override;
};

}  // namespace Tavrin
