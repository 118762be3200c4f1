#pragma once

#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/Math.h"
#include "engine/display/SdlHandles.h"
#include "engine/display/ShelfPacker.h"

namespace engine {

class Texture;
struct Bitmap;

// Keeps rasterised textures on the graphics device. Small ones, glyphs among them, share a page so that they
// draw in one call; each backdrop has a page of its own, which goes when it has not been shown for a while.
class Atlas {
public:
    struct Region {
        SDL_Texture* page = nullptr;  // None when the texture could not be rasterised.
        Rect uv;                      // With y down the page.
    };

    explicit Atlas(SDL_Renderer& renderer);

    // Rasterises at the first request. The region is good until the next BeginFrame.
    Region Find(const Texture& texture, float scale, bool gray);

    void BeginFrame();
    void Clear();

private:
    struct Key {
        const Texture* texture;
        float scale;
        bool gray;

        friend bool operator==(const Key&, const Key&) = default;
    };

    struct KeyHash {
        size_t operator()(const Key& key) const { return std::hash<const Texture*>()(key.texture); }
    };

    struct Entry {
        Region region;
        SdlTexture ownPage;
        int lastFrame = 0;
    };

    struct SharedPage {
        SdlTexture texture;
        ShelfPacker packer;
    };

    Entry Upload(const Bitmap& bitmap);
    Region Share(const Bitmap& bitmap);
    SdlTexture NewPage(int width, int height) const;

    SDL_Renderer& renderer_;
    int pageSide_;
    int frame_ = 0;
    std::vector<SharedPage> pages_;
    std::unordered_map<Key, Entry, KeyHash> entries_;
};

}  // namespace engine
