#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace Tavrin {

// Adds a scene after a delay, and destroys its own object once the login screen has been loaded.
class AutoLoadScence : public engine::Behaviour {
public:
    void Describe(engine::Fields& fields) override;

protected:
    void OnStart() override { Invoke(&AutoLoadScence::load, delay_); }

private:
    void load() { StartRoutine(loadAsync()); }
    engine::Routine loadAsync();

    std::string name_;
    float delay_ = 0;
};

// Destroys its object after a delay.
class AutoRelease : public engine::Behaviour {
public:
    void Describe(engine::Fields& fields) override;

    float delayTime = 1;

protected:
    void OnStart() override { engine::Destroy(&Node(), delayTime); }
};

// Where an automatic download would run. There is nothing to fetch, so it only reports its beginning and end.
class AutoDownload : public engine::Behaviour {
public:
    static void loadAutoDownload();
    // Of the bundles that ship with the app.
    static std::string getBundleURL();

protected:
    void OnWake() override { Node().MakePersistent(); }
    void OnStart() override { StartRoutine(autoDownload()); }

private:
    static engine::Routine autoDownload();
};

}  // namespace Tavrin
