#pragma once

#include <string>

#include "engine/Math.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class MeshRenderer;
}

// Behaviours that animate the texture of the mesh renderer on their object, with no authored clip. The tiles
// of a sheet are numbered row by row from the top left.

namespace Tavrin {

// Scrolls the texture at a steady speed.
class UVFlow : public engine::Behaviour {
public:
    void Describe(engine::Fields& fields) override;

    engine::Vec2 uvSpeed{0.1f, -0.1f};

protected:
    void OnStart() override;
};

// Steps through the tiles of a sheet, skipping those that a long frame covers. Without `loop` it switches the
// renderer off at the end, until `key` is pressed.
class TextureTileAnimation : public engine::Behaviour {
public:
    void Describe(engine::Fields& fields) override;

    int XTile = 1;
    int YTile = 1;
    // Seconds a tile; at 0 or less, one tile a frame.
    float interval = 0.05f;
    bool loop = true;
    std::string key = "f";

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void Advance();

    engine::Ref<engine::MeshRenderer> renderer_;
    float m_timer_ = 0;
    int index_ = 0;
};

// Steps through the tiles of a sheet after a delay, at most one a frame. Without `Loop` it stays on the last.
class FrameMaterials : public engine::Behaviour {
public:
    void Describe(engine::Fields& fields) override;

    float StartTime = 0;
    int TileX = 1;
    int TileY = 1;
    int FPS = 12;
    // The first step goes to the tile after this one; until then the top left one shows.
    int StartFrame = 0;
    bool Loop = true;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    engine::Ref<engine::MeshRenderer> renderer_;
    float TimeFlg_ = 0;
    int index_ = 0;
};

// Scrolls the texture, and turns it about a point.
class UVAnimation : public engine::Behaviour {
public:
    void Describe(engine::Fields& fields) override;

    // Texture widths and heights a second.
    float USpeed = 0;
    float VSpeed = 0;
    // Degrees a second.
    float WSpeed = 0;
    engine::Vec2 centerUV{0.5f, 0.5f};

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void Scroll(float seconds);
    void Turn(float seconds);

    engine::Ref<engine::MeshRenderer> renderer_;
    engine::Vec2 m_offset_{0, 0};
};

}  // namespace Tavrin
