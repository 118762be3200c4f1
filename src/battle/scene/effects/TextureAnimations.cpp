/*
 * Animates textures by two means: moving the offset of the renderer's own material and rewriting
 * the UVs of its mesh. The two sheet players shrink the UVs to one tile at start and afterwards
 * only move the offset. They and UVAnimation keep the renderer found at start, and their updates
 * do nothing without one. UVFlow has no update: it hands its speed to the material once.
 */
#include "battle/scene/effects/TextureAnimations.h"

#include "core/DebugManager.h"
#include "engine/input/Input.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Fields.h"
#include "engine/time/Time.h"

namespace Tavrin {
namespace {

// Narrows the object's mesh to one tile of its sheet. Null, with an error, when that cannot be done.
engine::Ref<engine::MeshRenderer> CutToTile(engine::SceneObject& object, int columns, int rows) {
    const auto renderer = object.GetComponent<engine::MeshRenderer>();
    if (!renderer || columns <= 0 || rows <= 0) {
        DebugManager::LogError("a tile animation needs a mesh renderer and at least one tile.", &object);
        return nullptr;
    }
    // This rewrites the mesh itself, so it must run once for a mesh: a second pass would cut a
    // tile out of the tile. On a sheet of 4 by 2, the corner (1, 1) becomes (0.25, 0.5).
    for (engine::Vec2& uv : renderer->mesh.uv) uv /= engine::Vec2(columns, rows);
    return renderer;
}

void ShowTile(engine::Renderer& renderer, int index, int columns, int rows) {
    // Tiles count from the top but V grows upwards, hence the flipped row. On 4 columns and 2
    // rows, index 5 is tile (1, 0), at offset (0.25, 0).
    const engine::Vec2 tile(index % columns, rows - 1 - index / columns);
    renderer.OwnMaterial().textureOffset = tile / engine::Vec2(columns, rows);
}

// Takes off one whole texture at most: 1.25 becomes 0.25, 2.5 becomes 1.5, and 1 itself stays.
float WrapOnce(float offset) {
    if (offset > 1) return offset - 1;
    return offset < -1 ? offset + 1 : offset;
}

}  // namespace

ENGINE_COMPONENT(UVFlow);
ENGINE_COMPONENT(TextureTileAnimation);
ENGINE_COMPONENT(FrameMaterials);
ENGINE_COMPONENT(UVAnimation);

void UVFlow::Describe(engine::Fields& fields) {
    fields("uvSpeed", uvSpeed);
}

void UVFlow::OnStart() {
    if (const auto renderer = GetComponent<engine::Renderer>()) {
        renderer->OwnMaterial().SetVector(engine::property::kUvSpeed, {uvSpeed, 0, 0});
    }
}

void TextureTileAnimation::Describe(engine::Fields& fields) {
    fields("XTile", XTile);
    fields("YTile", YTile);
    fields("interval", interval);
    fields("loop", loop);
    fields("key", key);
}

void TextureTileAnimation::OnEnable() {
    m_timer_ = interval;
    index_ = 0;
}

void TextureTileAnimation::OnStart() {
    renderer_ = CutToTile(Node(), XTile, YTile);
}

void TextureTileAnimation::OnUpdate() {
    if (!renderer_) return;
    if (!renderer_->Enabled()) {
        // A key name that is not known counts as no key. The timer stands still while the renderer
        // is off.
        if (!engine::Input::KeyWentDown(engine::KeyNamed(key).value_or(engine::Key::None))) return;
        index_ = 0;
        return renderer_->SetEnabled(true);
    }

    if (interval > 0) {
        m_timer_ -= engine::Time::Delta();
        if (m_timer_ >= 0) return;
        // Time left over is carried on. With an interval of 0.05, a timer at 0.05 and a frame of
        // 0.12, the timer goes to -0.07, -0.02 and 0.03, which makes two steps.
        for (; m_timer_ < 0; m_timer_ += interval) Advance();
    } else {
        Advance();
    }
    ShowTile(*renderer_, index_, XTile, YTile);
}

void TextureTileAnimation::Advance() {
    if (index_ < XTile * YTile - 1) {
        ++index_;
    } else if (loop) {
        index_ = 0;
    } else {
        renderer_->SetEnabled(false);
    }
}

void FrameMaterials::Describe(engine::Fields& fields) {
    fields("StartTime", StartTime);
    fields("TileX", TileX);
    fields("TileY", TileY);
    fields("FPS", FPS);
    fields("StartFrame", StartFrame);
    fields("Loop", Loop);
}

void FrameMaterials::OnStart() {
    index_ = StartFrame;
    // A mark in the future makes the elapsed time negative, so the test in OnUpdate also serves as
    // the delay. The first step comes one frame's length after StartTime.
    TimeFlg_ = engine::Time::Now() + StartTime;
    renderer_ = CutToTile(Node(), TileX, TileY);
    if (renderer_) ShowTile(*renderer_, 0, TileX, TileY);
}

void FrameMaterials::OnUpdate() {
    if (!renderer_ || (engine::Time::Now() - TimeFlg_) * FPS <= 1) return;
    TimeFlg_ = engine::Time::Now();
    const int last = TileX * TileY - 1;
    // This also catches a StartFrame past the end: with 8 tiles and StartFrame 20, the first step
    // goes to 0 with Loop, and to 7 without.
    if (++index_ > last) index_ = Loop ? 0 : last;
    ShowTile(*renderer_, index_, TileX, TileY);
}

void UVAnimation::Describe(engine::Fields& fields) {
    fields("USpeed", USpeed);
    fields("VSpeed", VSpeed);
    fields("WSpeed", WSpeed);
    fields("centerUV", centerUV);
}

void UVAnimation::OnStart() {
    renderer_ = GetComponent<engine::MeshRenderer>();
    // The centre is given for the whole sheet and scaled to the tile: (0.5, 0.5) on 4 by 2 tiles
    // becomes (0.125, 0.25).
    if (const auto sheet = GetComponent<TextureTileAnimation>())
        centerUV /= engine::Vec2(sheet->XTile, sheet->YTile);
}

void UVAnimation::OnUpdate() {
    if (!renderer_) return;
    if (USpeed != 0 || VSpeed != 0) Scroll(engine::Time::Delta());
    if (WSpeed != 0) Turn(engine::Time::Delta());
}

void UVAnimation::Scroll(float seconds) {
    m_offset_ = {WrapOnce(m_offset_.x + USpeed * seconds), WrapOnce(m_offset_.y + VSpeed * seconds)};
    renderer_->OwnMaterial().textureOffset = m_offset_;
}

void UVAnimation::Turn(float seconds) {
    // Each frame turns the UVs that the last one left, so the angle adds up in the mesh and is
    // stored nowhere else.
    const engine::Quat turn = engine::Quat::AngleAxis(WSpeed * seconds, engine::kForward);
    for (engine::Vec2& uv : renderer_->mesh.uv)
        uv = centerUV + engine::Vec2(turn * engine::Vec3(uv - centerUV, 0));
}

}  // namespace Tavrin
