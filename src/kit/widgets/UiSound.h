#pragma once

#include <string_view>

namespace kit {

// The sounds of buttons, which have a volume of their own.
class UiSound {
public:
    static float Volume();
    static void SetVolume(float volume);

    // By resource path. An empty one is silent.
    static void Play(std::string_view path);
};

}  // namespace kit
