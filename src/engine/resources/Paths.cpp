/*
 * Hands out two folder paths that are fixed at build time.
 */
#include "engine/resources/Paths.h"

namespace engine {

std::filesystem::path Paths::Content() {
    return TAVRIN_CONTENT_DIR;
}

std::filesystem::path Paths::StreamingAssets() {
    return TAVRIN_BUILT_CONTENT_DIR;
}

}  // namespace engine
