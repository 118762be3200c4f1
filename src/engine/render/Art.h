#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

// The pictures under content/art, SVG or PNG, and under art/ in any root added before the first look-up.
//
// A sprite is a picture found by its file's stem, whatever folder it is in. Any sprites.json among them
// gives nine-slice borders and further names:
//
//     {"frame": {"border": [left, top, right, bottom]}, "frame_old": {"alias": "frame"}}
//
// A sprite may have a form for one language, a picture or an alias named after it with a dot and the language
// ("crest_victory.cht"), for art that carries writing. While that language is set it stands for the sprite.
class Art {
public:
    // These give null for a picture that is not there, and null after one error for a malformed one.
    static const Texture* FindSprite(std::string_view name);
    // By its path below content/art, with or without the extension.
    static const Texture* FindTexture(std::string_view path);

    // In order of name, without aliases.
    static std::vector<std::string> SpritesStartingWith(std::string_view prefix);

    static void SetLanguage(std::string_view language);
    // Grows at each change of language, so that a sprite found before it can be looked up again.
    static int LanguageChanges();
};

}  // namespace engine
