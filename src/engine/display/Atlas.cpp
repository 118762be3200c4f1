/*
 * Rasterises textures into premultiplied pixels and keeps them in SDL textures, found again by
 * texture, scale and gray. Draw may run on worker threads, for Prepare and Foresee, whereas the
 * entries, the pages and the uploads are touched only by the calling thread. Keep stores each
 * result: small pictures are packed onto a shared page, large ones get their own. BeginFrame
 * advances the frame count against which Find's stamps are compared, and drops what has been idle
 * too long.
 */
#include "engine/display/Atlas.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <future>
#include <thread>
#include <unordered_set>

#include "engine/Log.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr int kLargestPageSide = 4096;
// A picture shares a page only if this many of it would fit on one.
constexpr int kFewestToAPage = 48;
// About twenty seconds.
constexpr int kIdleFrames = 720;

int PageSide(SDL_Renderer& renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(&renderer, &info);
    return std::min({kLargestPageSide, info.max_texture_width, info.max_texture_height});
}

// Premultiplied pixels filter without dark fringes, and let one blend mode both cover and add light.
void Premultiply(Bitmap& bitmap, bool gray) {
    std::uint8_t* const end = bitmap.bytes.data() + bitmap.bytes.size();
    for (std::uint8_t* pixel = bitmap.bytes.data(); pixel != end; pixel += Bitmap::kChannels) {
        // Gray is worked out before the colours are multiplied by alpha, and written over all
        // three of them.
        if (gray) std::memset(pixel, static_cast<int>(Luminance(pixel[0], pixel[1], pixel[2])), 3);
        const int alpha = pixel[3];
        if (alpha == 255) continue;
        // Adding 127 rounds to the nearest: 100 at alpha 129 is 12900 / 255 = 50.6 and gives 51,
        // where plain division would give 50.
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * alpha + 127) / 255;
    }
}

// Repeats the outermost pixels all round, so that filtering at an edge never picks up a neighbour.
Bitmap WithRim(const Bitmap& bitmap) {
    Bitmap rimmed(bitmap.width + 2, bitmap.height + 2);
    for (int y = 0; y < rimmed.height; ++y) {
        // A picture 10 rows high fills 12 rows, read from source rows 0, 0, 1 and so on up to 9,
        // 9.
        const int sourceY = std::clamp(y - 1, 0, bitmap.height - 1);
        std::memcpy(rimmed.At(0, y), bitmap.At(0, sourceY), Bitmap::kChannels);
        std::memcpy(rimmed.At(1, y), bitmap.At(0, sourceY), bitmap.Pitch());
        std::memcpy(rimmed.At(rimmed.width - 1, y), bitmap.At(bitmap.width - 1, sourceY), Bitmap::kChannels);
    }
    return rimmed;
}

}  // namespace

Atlas::Atlas(SDL_Renderer& renderer) : renderer_(renderer), pageSide_(PageSide(renderer)) {}

void Atlas::Prepare(std::span<const Key> wanted) {
    std::vector<Key> missing;
    std::unordered_set<Key, KeyHash> seen;
    for (const Key& key : wanted) {
        // Skips what is already kept or being drawn ahead, and repeats within the list, so that no
        // picture is drawn twice.
        if (key.texture->RasterisesAnywhere() && !entries_.contains(key) && !foreseen_.contains(key) &&
            seen.insert(key).second)
            missing.push_back(key);
    }
    // A single picture gains nothing from more threads; Find draws it when it is asked for.
    if (missing.size() < 2) return;

    std::vector<Bitmap> bitmaps(missing.size());
    std::atomic<size_t> next = 0;
    const auto drawSome = [&] {
        // Each thread claims the next index until none is left, so no two of them write to the
        // same bitmap.
        for (size_t i; (i = next++) < missing.size();) Guard([&] { bitmaps[i] = Draw(missing[i]); });
    };
    const size_t helpers = std::min<size_t>(std::thread::hardware_concurrency(), missing.size()) - 1;
    {
        // Leaving this block joins the workers, so the bitmaps are finished before they are
        // uploaded below.
        std::vector<std::jthread> workers;
        for (size_t i = 0; i < helpers; ++i) workers.emplace_back(drawSome);
        drawSome();
    }
    for (size_t i = 0; i < missing.size(); ++i) Keep(missing[i], bitmaps[i]);
}

void Atlas::Foresee(const Key& key) {
    if (!key.texture->RasterisesAnywhere() || entries_.contains(key) || foreseen_.contains(key)) return;
    // The task outlives this call and so copies the key, but the texture the key points to must
    // live until the drawing ends.
    std::future<Bitmap> drawing = std::async(std::launch::async, [key] {
        Bitmap bitmap;
        Guard([&] { bitmap = Draw(key); });
        return bitmap;
    });
    foreseen_.emplace(key, Foreseen{std::move(drawing), frame_});
}

Atlas::Region Atlas::Find(const Texture& texture, float scale, bool gray) {
    const Key key{&texture, scale, gray};
    // The draw happens here if neither Prepare nor an earlier frame has kept the picture. The
    // stamp below is what keeps it from counting as idle.
    if (!entries_.contains(key)) Keep(key, Rasterised(key));
    Entry& entry = entries_.at(key);
    entry.lastFrame = frame_;
    return entry.region;
}

Bitmap Atlas::Draw(const Key& key) {
    Bitmap bitmap = key.texture->Rasterise(key.scale);
    Premultiply(bitmap, key.gray);
    return bitmap;
}

Bitmap Atlas::Rasterised(const Key& key) {
    const auto foreseen = foreseen_.find(key);
    if (foreseen == foreseen_.end()) return Draw(key);
    // Waits for the drawing if need be. A future gives its result only once, so it is erased
    // straight after.
    Bitmap bitmap = foreseen->second.bitmap.get();
    foreseen_.erase(foreseen);
    return bitmap;
}

// A picture that could not be drawn is remembered too, with no page, so that it is not tried every frame.
void Atlas::Keep(const Key& key, const Bitmap& bitmap) {
    Entry& entry = entries_[key];
    if (!bitmap.Empty()) entry = Upload(bitmap);
    entry.lastFrame = frame_;
}

void Atlas::BeginFrame() {
    // The sweep runs once in 720 frames. A picture last shown in frame 100 is only 620 frames old
    // at 720 and stays; it goes at 1440.
    if (++frame_ % kIdleFrames != 0) return;
    const auto idle = [this](const Entry& entry) { return frame_ - entry.lastFrame > kIdleFrames; };
    // Only pictures with their own page can go singly, as erasing one from a shared page would
    // free no room.
    std::erase_if(entries_, [&](const auto& held) { return held.second.ownPage && idle(held.second); });
    // Dropping a future made by std::async waits for its task if that is still running.
    std::erase_if(foreseen_, [&](const auto& held) { return frame_ - held.second.frame > kIdleFrames; });

    // Shelves never give room back. Once they have spilled onto further pages and most of what they hold is
    // out of use, it is cheaper to start again than to keep switching pages.
    const size_t idleCount =
        std::ranges::count_if(entries_, [&](const auto& held) { return idle(held.second); });
    // With two pages and 100 entries, 51 idle ones empty the atlas and 50 do not.
    if (pages_.size() > 1 && 2 * idleCount > entries_.size()) Clear();
}

// Regions handed out earlier point to pages destroyed here, so they have to be looked up again.
void Atlas::Clear() {
    entries_.clear();
    foreseen_.clear();
    pages_.clear();
}

Atlas::Entry Atlas::Upload(const Bitmap& bitmap) {
    // On a page of side 4096 the limit is 16777216 / 48 = 349525 pixels: 500 by 500 is shared, 600
    // by 600 is not. A strip 3000 long gets its own page however thin it is, being over half the
    // side.
    const bool small = bitmap.width * bitmap.height <= pageSide_ * pageSide_ / kFewestToAPage &&
                       std::max(bitmap.width, bitmap.height) <= pageSide_ / 2;
    if (small) return {.region = Share(bitmap)};
    Entry entry{.ownPage = NewPage(bitmap.width, bitmap.height)};
    entry.region = {entry.ownPage.get(), {0, 0, 1, 1}};
    SDL_UpdateTexture(entry.region.page, nullptr, bitmap.bytes.data(), bitmap.Pitch());
    return entry;
}

Atlas::Region Atlas::Share(const Bitmap& bitmap) {
    const Bitmap rimmed = WithRim(bitmap);
    std::optional<ShelfPacker::Place> place;
    // Only the newest page is tried; gaps left on earlier ones stay unused until Clear.
    if (!pages_.empty()) place = pages_.back().packer.Add(rimmed.width, rimmed.height);
    if (!place) {
        pages_.push_back({NewPage(pageSide_, pageSide_), ShelfPacker(pageSide_)});
        place = pages_.back().packer.Add(rimmed.width, rimmed.height).value();
    }
    SDL_Texture* page = pages_.back().texture.get();
    const SDL_Rect area{place->x, place->y, rimmed.width, rimmed.height};
    SDL_UpdateTexture(page, &area, rimmed.bytes.data(), rimmed.Pitch());

    const auto ofPage = [this](int pixels) {
        return static_cast<float>(pixels) / static_cast<float>(pageSide_);
    };
    // The region leaves out the rim: a picture 100 wide whose rimmed copy is placed at x 200 of
    // 4096 starts at 201 / 4096 and is 100 / 4096 wide.
    return {page, {ofPage(area.x + 1), ofPage(area.y + 1), ofPage(bitmap.width), ofPage(bitmap.height)}};
}

SdlTexture Atlas::NewPage(int width, int height) const {
    SdlTexture page(Require(
        SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height),
        "a texture"));
    // The source is added whole, since its colours already hold their alpha, and what lies beneath
    // is scaled by 1 - alpha. Colour with zero alpha therefore only adds light.
    const SDL_BlendMode premultiplied = SDL_ComposeCustomBlendMode(
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
        SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    SDL_SetTextureBlendMode(page.get(), premultiplied);
    SDL_SetTextureScaleMode(page.get(), SDL_ScaleModeLinear);
    return page;
}

}  // namespace engine
