#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace kit {
class Slider;
}

// Development tools that fly a camera along a path, by a slider at the edge of the screen.

namespace Tavrin {

// Markers for the objects of a path: where the camera passes, where it looks from there, and what is moved to
// show that.
class MovePoint : public engine::Component {};
class LookPoint : public engine::Component {};
class LookTarget : public engine::Component {};

// Keeps its object on a curve through the move points, aimed at the same place on one through the look
// points.
class CameraPathBehaviour : public engine::Behaviour {
public:
    void SlidePercentage(float p) { percentage = p; }

    void Describe(engine::Fields& fields) override;

    std::vector<engine::Ref<engine::SceneObject>> movePath;
    std::vector<engine::Ref<engine::SceneObject>> lookPath;
    engine::Ref<engine::SceneObject> lookTarget;
    // From 0 at the first points to 1 at the last.
    float percentage = 0;

protected:
    // Starts from where a running slide has got to.
    void SlideToPercentage(float goal);
    // Puts the template, which holds the slider, on the screen.
    engine::SceneObject& ShowControls(const char* path);

    void OnUpdate() override;
    void OnDestroy() override { engine::Destroy(controls_); }

private:
    engine::Ref<engine::SceneObject> controls_;
    engine::Ref<kit::Slider> slider_;
};

// Reads its path from the markers below an object. A faulty path is reported, and then nothing moves.
class CameraMoveBehaviour : public CameraPathBehaviour {
public:
    float GetPercentByIndex(int nIndex) const;
    void SlideTo(int nIndex) { SlideToPercentage(GetPercentByIndex(nIndex)); }

    void Describe(engine::Fields& fields) override;

    engine::Ref<engine::SceneObject> MovePathPrefab;

protected:
    void OnWake() override;
    void OnStart() override;

private:
    bool ReadPath();
};

// Is given its path directly, and has buttons for three places on it.
class CameraLevelSelectBehaviour : public CameraPathBehaviour {
public:
    void SlideTo(float position) { SlideToPercentage(position); }

    void Describe(engine::Fields& fields) override;

    float redPosition = 0.16f;
    float bluePosition = 0.53f;
    float greenPosition = 1;

protected:
    void OnStart() override;
};

}  // namespace Tavrin
