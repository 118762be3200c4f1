#pragma once

#include <functional>
#include <future>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/Math.h"
#include "engine/display/SdlHandles.h"
#include "engine/display/ShelfPacker.h"
#include "engine/render/Texture.h"

namespace engine {

// Keeps rasterised textures on the graphics device. Small ones, glyphs among them, share a page so that they
// draw in one call; each backdrop has a page of its own, which goes when it has not been shown for a while.
class Atlas {
public:
    struct Region {
        SDL_Texture* page = nullptr;  // None when the texture could not be rasterised.
        Rect uv;                      // With y down the page.
    };

    // A picture as a frame wants it drawn.
    struct Key {
        const Texture* texture;
        float scale;
        bool gray;

        friend bool operator==(const Key&, const Key&) = default;
    };

    explicit Atlas(SDL_Renderer& renderer);

    // Rasterises those of a frame's pictures that are new, side by side on several threads, so that a screen
    // full of new art opens without a long first frame. Pictures that must be drawn on this thread are left
    // to Find.
    void Prepare(std::span<const Key> wanted);
    // Starts rasterising a picture on another thread because it is expected soon; Prepare and Find take the
    // result up, waiting for it if it is not ready yet. One that is not wanted for a while is dropped.
    void Foresee(const Key& key);
    // Rasterises at the first request. The region is good until the next BeginFrame.
    Region Find(const Texture& texture, float scale, bool gray);

    void BeginFrame();
    void Clear();

private:
    struct KeyHash {
        size_t operator()(const Key& key) const { return std::hash<const Texture*>()(key.texture); }
    };

    struct Entry {
        Region region;
        SdlTexture ownPage;
        int lastFrame = 0;
    };

    struct Foreseen {
        std::future<Bitmap> bitmap;
        int frame = 0;
    };

    struct SharedPage {
        SdlTexture texture;
        ShelfPacker packer;
    };

    static Bitmap Draw(const Key& key);
    // The foreseen picture when there is one, else one drawn now.
    Bitmap Rasterised(const Key& key);
    void Keep(const Key& key, const Bitmap& bitmap);
    Entry Upload(const Bitmap& bitmap);
    Region Share(const Bitmap& bitmap);
    SdlTexture NewPage(int width, int height) const;

    SDL_Renderer& renderer_;
    int pageSide_;
    int frame_ = 0;
    std::vector<SharedPage> pages_;
    std::unordered_map<Key, Entry, KeyHash> entries_;
    std::unordered_map<Key, Foreseen, KeyHash> foreseen_;
};

}  // namespace engine
