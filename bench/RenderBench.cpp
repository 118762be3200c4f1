/*
 * Draws one made-up load, a screen-sized quad under 600 small turned ones, along two paths.
 * BattleSizedLoad lays the quads out in screen units; one benchmark flattens them into a single
 * triangle list for SDL, and the other gives each quad a node and a mesh and has a window draw the
 * scene. Both wait inside the timed loop for the drawing to finish, and both clear away their
 * setup at the end.
 */
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "engine/display/SdlHandles.h"
#include "engine/display/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"

namespace {

using engine::Screen;
using engine::Vec2;

constexpr int kQuadCount = 600;
constexpr int kQuadSide = 48;
constexpr Vec2 kScreenSize{Screen::kDesignWidth, Screen::kDesignHeight};

struct Quad {
    Vec2 center;
    Vec2 size;
    float degrees = 0;
};

// About what a crowded battle covers: a backdrop, then small turned pieces all over it.
std::vector<Quad> BattleSizedLoad() {
    constexpr int kColumns = 30;
    // The division is between integers and gives 20 rows. A count that 30 does not divide would
    // put its last quads beyond the screen's edge.
    const Vec2 cell = kScreenSize / Vec2(kColumns, kQuadCount / kColumns);
    std::vector<Quad> quads = {{kScreenSize * 0.5f, kScreenSize}};
    for (int i = 0; i < kQuadCount; ++i) {
        // Adding a half puts the quad in the middle of its cell: number 31 is in column 1 of row
        // 1, so its centre is at 1.5 cells each way, and it is turned by 31 degrees.
        quads.push_back(
            {(Vec2(i % kColumns, i / kColumns) + 0.5f) * cell, Vec2(kQuadSide), static_cast<float>(i)});
    }
    return quads;
}

// SDL_RenderGeometry takes finished positions, so scale, turn and place are worked out here, ahead
// of the timing. Corners that two triangles share are written out twice, because the draw call
// passes no index list.
std::vector<SDL_Vertex> ToTriangles(const std::vector<Quad>& quads) {
    const engine::Mesh unit = engine::Mesh::Quad();
    std::vector<SDL_Vertex> vertices;
    for (const Quad& quad : quads) {
        const engine::Mat4 placed =
            engine::ComposeMatrix({quad.center, 0}, engine::Quat::Euler(0, 0, quad.degrees), {quad.size, 1});
        for (const int corner : unit.triangles) {
            const engine::Vec3 point = engine::TransformPoint(placed, unit.vertices[corner]);
            vertices.push_back(
                {{point.x, point.y}, {255, 255, 255, 255}, {unit.uv[corner].x, unit.uv[corner].y}});
        }
    }
    return vertices;
}

engine::SdlTexture TranslucentTexture(SDL_Renderer& renderer) {
    engine::SdlTexture texture(
        SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kQuadSide, kQuadSide));
    // On a little-endian machine the top byte is alpha, 0xC0 or about three quarters, so each
    // pixel has to be blended with what lies under it.
    const std::vector<std::uint32_t> pixels(kQuadSide * kQuadSide, 0xC0'80'60'40);
    // The last argument is the length of a row in bytes, not pixels: 48 * 4 = 192.
    SDL_UpdateTexture(texture.get(), nullptr, pixels.data(), kQuadSide * sizeof(std::uint32_t));
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

// What this machine needs for that load through bare SDL: the least that any frame of a battle could cost.
void RenderFloor(benchmark::State& state) {
    // The block that follows ends before SDL_VideoQuit, so the texture, the renderer and the
    // window are released, in that order, while the video system still runs.
    SDL_VideoInit("offscreen");
    {
        const engine::SdlWindow window(engine::Require(
            SDL_CreateWindow("", 0, 0, Screen::kDesignWidth, Screen::kDesignHeight, SDL_WINDOW_OPENGL),
            "a window"));
        const engine::SdlRenderer renderer(
            engine::Require(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED), "a renderer"));
        const engine::SdlTexture texture = TranslucentTexture(*renderer);
        const std::vector<SDL_Vertex> vertices = ToTriangles(BattleSizedLoad());
        for (auto _ : state) {
            SDL_RenderClear(renderer.get());
            SDL_RenderGeometry(renderer.get(), texture.get(), vertices.data(),
                               static_cast<int>(vertices.size()), nullptr, 0);
            engine::AwaitDrawing(*renderer);
        }
    }
    SDL_VideoQuit();
}
BENCHMARK(RenderFloor)->UseRealTime()->Unit(benchmark::kMillisecond);

// The same load as scene objects, so the difference from the floor is the engine's own cost.
void RenderScene(benchmark::State& state) {
    const engine::Ref<engine::SceneObject> eye = engine::SceneObject::Create("Camera");
    eye->SetPosition({kScreenSize * 0.5f, 0});
    // Half the screen's height, seen from the screen's centre, makes one world unit one pixel, so
    // the quads keep the coordinates of the bare SDL path.
    eye->AddComponent<engine::Camera>()->orthographicSize = kScreenSize.y / 2;
    for (const Quad& quad : BattleSizedLoad()) {
        const engine::Ref<engine::SceneObject> node = engine::SceneObject::Create("Quad");
        node->SetPosition({quad.center, 0});
        node->SetEulerAngles({0, 0, quad.degrees});
        node->AddComponent<engine::MeshRenderer>()->mesh = engine::Mesh::Quad(quad.size);
    }
    {
        // The window lives in a block of its own, so it is gone before ResetEverything clears the
        // engine.
        engine::Window window = engine::Window::Offscreen(Screen::kDesignWidth, Screen::kDesignHeight);
        int drawCalls = 0;
        for (auto _ : state) {
            drawCalls = window.DrawScene();
            window.AwaitDrawing();
        }
        state.counters["drawCalls"] = drawCalls;
    }
    engine::ResetEverything();
}
BENCHMARK(RenderScene)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
