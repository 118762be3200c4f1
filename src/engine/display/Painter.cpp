/*
 * Turns a frame's runs of triangles into SDL_RenderGeometry calls. Begin sets the letterbox and
 * resets the counts, and has to come first because PaintAdded reads the letterbox. Each PaintAdded
 * takes the vertices beyond those already painted, has the atlas prepare their pictures, and
 * gathers them in a batch that is sent whenever the page changes. Finish sends the rest and lets
 * the letterbox go.
 */
#include "engine/display/Painter.h"

#include <algorithm>
#include <utility>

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

// The lookup of glFlush may give null, so Submit checks the pointer before it calls.
Painter::Painter(SDL_Renderer& renderer)
    : renderer_(renderer),
      flushDevice_(reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFlush"))),
      atlas_(renderer) {}

void Painter::Begin(const Letterbox& letterbox) {
    letterbox_ = letterbox;
    // Comes before the foreseen pictures are asked for, because it may empty the atlas and change
    // the scale they are drawn at.
    FollowWindowScale(letterbox.Scale());
    atlas_.BeginFrame();
    for (const Texture* texture : Texture::TakeForeseen())
        atlas_.Foresee({texture, texture->RasterScale(1, rasterScale_), false});
    backgroundPainted_ = false;
    paintedVertices_ = 0;
    drawCalls_ = 0;
}

void Painter::PaintAdded(const DrawList& frame) {
    if (!std::exchange(backgroundPainted_, true)) PaintBackground(frame.background, letterbox_->Area());

    // A run that was sent in part may have grown since.
    wanted_.clear();
    newParts_.clear();
    size_t runEnd = 0;
    for (const DrawList::Run& run : frame.runs) {
        const size_t runStart = std::exchange(runEnd, runEnd + run.vertexCount);
        if (runEnd <= paintedVertices_) continue;
        // With 300 vertices painted and runs of 200 and 400, the first run is skipped and the
        // second gives vertices 300 to 599.
        const size_t first = std::max(runStart, paintedVertices_);
        // The spans point into the frame's vertices, so they hold only until the frame grows; they
        // are used up within this call.
        newParts_.push_back(std::span(frame.vertices).subspan(first, runEnd - first));
        wanted_.push_back({run.texture, run.texture->RasterScale(run.drawnScale, rasterScale_), run.gray});
    }
    paintedVertices_ = runEnd;
    atlas_.Prepare(wanted_);

    for (size_t i = 0; i < newParts_.size(); ++i) {
        const Atlas::Region region = atlas_.Find(*wanted_[i].texture, wanted_[i].scale, wanted_[i].gray);
        if (!region.page) continue;
        // The old batch has to go before batchPage_ changes, as Flush draws with that page.
        if (region.page != batchPage_) Flush();
        batchPage_ = region.page;
        for (const ScreenVertex& vertex : newParts_[i])
            batch_.push_back(ToSdl(vertex, *letterbox_, region.uv));
    }
    // Leaves the batch empty, so nothing still waits on a page that the atlas may drop before the
    // next frame.
    Flush();
    Submit();
}

int Painter::Finish(const DrawList& frame) {
    PaintAdded(frame);
    letterbox_.reset();
    return drawCalls_;
}

int Painter::Paint(const DrawList& frame, const Letterbox& letterbox) {
    Begin(letterbox);
    return Finish(frame);
}

// While a window is being dragged to a new size the old pictures are stretched; they are made anew once it
// has come to rest.
void Painter::FollowWindowScale(float scale) {
    steadyFrames_ = scale == lastScale_ ? steadyFrames_ + 1 : 0;
    lastScale_ = scale;
    // The first scale is taken at once, while rasterScale_ is still 0. A later one must stay the
    // same for 8 more frames after it first appears.
    if (scale == rasterScale_ || (rasterScale_ > 0 && steadyFrames_ < kFramesToSettle)) return;
    rasterScale_ = scale;
    atlas_.Clear();
}

void Painter::PaintBackground(Color color, const Rect& area) {
    SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(&renderer_);
    // The clear has already painted the bars and a black background, so only another colour needs
    // the fill.
    if (color.WithAlpha(1) == kBlack) return;
    SDL_SetRenderDrawColor(&renderer_, ChannelByte(color.r), ChannelByte(color.g), ChannelByte(color.b),
                           SDL_ALPHA_OPAQUE);
    const SDL_FRect rect{area.x, area.y, area.width, area.height};
    SDL_RenderFillRectF(&renderer_, &rect);
}

void Painter::Flush() {
    if (batch_.empty()) return;
    // With no index list, SDL takes every three vertices in turn as one triangle.
    SDL_RenderGeometry(&renderer_, batchPage_, batch_.data(), static_cast<int>(batch_.size()), nullptr, 0);
    batch_.clear();
    ++drawCalls_;
    unsubmitted_ = true;
}

// SDL and the driver both hold commands back until a frame is read or shown; a software driver draws
// nothing meanwhile.
void Painter::Submit() {
    if (!std::exchange(unsubmitted_, false)) return;
    // SDL's own queue must reach the driver first, or the device flush would miss it.
    SDL_RenderFlush(&renderer_);
    if (flushDevice_) flushDevice_();
}

}  // namespace engine
