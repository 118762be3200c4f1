#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace Tavrin {

// A level designer's tool for recording four-cornered areas: move the object about, press "r" at each corner
// and "a" to close the area.
class GeneratePolygon : public engine::Behaviour {
public:
    static constexpr int kCorners = 4;
    enum class ColorEnum { yellow, white, magenta, grey, green, gray, cyan, black, blue, end };

    struct PolyGon {
        // {"a":{"x":"1", "y":"0", "z":"2"}, "b":...}
        std::string ToString() const;
        static std::string GetPointJson(engine::Vec3 point);

        std::array<engine::Vec3, kCorners> pointArr{};
    };

    // Closes the area, when it has all its corners and none at the origin.
    void Add();
    void NextColor();
    // Forgets the corners of the open area; Pop also removes the last closed one.
    void Reset();
    void Pop();
    // Writes polygon.json into the content folder.
    void Save() const;

protected:
    void OnUpdate() override;

private:
    void RecordCorner();
    void DestroyLastMarkers(int count);

    PolyGon polygon_;
    int cornerCount_ = 0;
    std::vector<PolyGon> polygonList_;
    std::vector<engine::Ref<engine::SceneObject>> cubeList_;
    ColorEnum currColor_ = ColorEnum::yellow;
};

}  // namespace Tavrin
