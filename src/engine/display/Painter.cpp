#include "engine/display/Painter.h"

#include <span>

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr int kFramesToSettle = 8;

SDL_Vertex ToSdl(const ScreenVertex& vertex, const Letterbox& letterbox, const Rect& region) {
    const Vec2 position = letterbox.ToWindow(vertex.position);
    const auto& [r, g, b, a] = vertex.color;
    return {{position.x, position.y},
            {r, g, b, a},
            {region.x + vertex.uv.x * region.width, region.y + (1 - vertex.uv.y) * region.height}};
}

}  // namespace

int Painter::Paint(const DrawList& frame, const Letterbox& letterbox) {
    FollowWindowScale(letterbox.Scale());
    atlas_.BeginFrame();
    for (const Texture* texture : Texture::TakeForeseen())
        atlas_.Foresee({texture, texture->RasterScale(1, rasterScale_), false});
    PaintBackground(frame.background, letterbox.Area());

    wanted_.clear();
    for (const DrawList::Run& run : frame.runs) {
        wanted_.push_back({run.texture, run.texture->RasterScale(run.drawnScale, rasterScale_), run.gray});
    }
    atlas_.Prepare(wanted_);

    drawCalls_ = 0;
    std::span<const ScreenVertex> rest = frame.vertices;
    for (size_t i = 0; i < frame.runs.size(); ++i) {
        const std::span<const ScreenVertex> vertices = rest.first(frame.runs[i].vertexCount);
        rest = rest.subspan(frame.runs[i].vertexCount);
        const Atlas::Region region = atlas_.Find(*wanted_[i].texture, wanted_[i].scale, wanted_[i].gray);
        if (!region.page) continue;
        if (region.page != batchPage_) Flush();
        batchPage_ = region.page;
        for (const ScreenVertex& vertex : vertices) batch_.push_back(ToSdl(vertex, letterbox, region.uv));
    }
    Flush();
    return drawCalls_;
}

// While a window is being dragged to a new size the old pictures are stretched; they are made anew once it
// has come to rest.
void Painter::FollowWindowScale(float scale) {
    steadyFrames_ = scale == lastScale_ ? steadyFrames_ + 1 : 0;
    lastScale_ = scale;
    if (scale == rasterScale_ || (rasterScale_ > 0 && steadyFrames_ < kFramesToSettle)) return;
    rasterScale_ = scale;
    atlas_.Clear();
}

void Painter::PaintBackground(Color color, const Rect& area) {
    SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(&renderer_);
    if (color.WithAlpha(1) == kBlack) return;
    SDL_SetRenderDrawColor(&renderer_, ChannelByte(color.r), ChannelByte(color.g), ChannelByte(color.b),
                           SDL_ALPHA_OPAQUE);
    const SDL_FRect rect{area.x, area.y, area.width, area.height};
    SDL_RenderFillRectF(&renderer_, &rect);
}

void Painter::Flush() {
    if (batch_.empty()) return;
    SDL_RenderGeometry(&renderer_, batchPage_, batch_.data(), static_cast<int>(batch_.size()), nullptr, 0);
    batch_.clear();
    ++drawCalls_;
}

}  // namespace engine
