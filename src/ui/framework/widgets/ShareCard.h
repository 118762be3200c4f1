#pragma once

#include <memory>

namespace Tavrin {

class HeroInfo;

// The reward for sharing a hero card for the first time.
class ShareCard {
public:
    // The premium currency for a card of that quality.
    static int sharedGot(int quality);
    // Whether this host can share at all; elsewhere the reward is not offered.
    static bool CanShare();
    // The card that is about to be shared.
    static void SetInfo(std::shared_ptr<HeroInfo> hero);
    static void OnShareSuccess();
};

}  // namespace Tavrin
