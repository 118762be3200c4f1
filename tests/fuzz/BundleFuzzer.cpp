#include "engine/resources/AssetBundle.h"
#include "fuzz/Reader.h"

// A downloaded bundle, and its first asset.
void fuzz::Read(std::string_view bytes) {
    if (const auto bundle = engine::AssetBundle::FromBytes(bytes)) bundle->MainText();
}
