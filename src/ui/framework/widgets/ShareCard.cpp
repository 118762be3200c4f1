/*
 * Keeps the hero whose card is being shared in one slot and, when success is reported, marks the
 * owned hero as shared and pays the reward. SetInfo has to come first: without a stored hero, a
 * success does nothing.
 */
#include "ui/framework/widgets/ShareCard.h"

#include <array>

#include "base/FirstUse.h"
#include "base/Text.h"
#include "data/records/unit/HeroInfo.h"
#include "engine/Log.h"
#include "net/platform/HostServices.h"
#include "player/records/HeroInstInfo.h"
#include "player/records/ItemInstInfo.h"
#include "player/save/SaveTransaction.h"

namespace Tavrin {

namespace {

std::shared_ptr<HeroInfo>& heroInfo() {
    return base::FirstUse<std::shared_ptr<HeroInfo>, ShareCard>();
}

}  // namespace

int ShareCard::sharedGot(int quality) {
    constexpr std::array kRewards = {10, 20, 30, 50, 100};
    // Quality 1 gives 10 and quality 5 gives 100; 0, 6 and other values outside the table give 0.
    return quality >= 1 && quality <= std::ssize(kRewards) ? kRewards[quality - 1] : 0;
}

bool ShareCard::CanShare() {
    return IsAndroid();
}

void ShareCard::SetInfo(std::shared_ptr<HeroInfo> hero) {
    heroInfo() = std::move(hero);
}

void ShareCard::OnShareSuccess() {
    const std::shared_ptr<HeroInfo> hero = heroInfo();
    if (!hero) return;
    engine::Log::Info(base::Format("分享{0}成功", hero->name()));
    const auto owned = HeroInstInfo::byName(hero->name());
    if (owned && !owned->shared()) {
        // The flag and the payment go into one transaction, and the flag is what stops a second
        // payment for the same hero.
        SaveTransaction::Run([&] {
            owned->SetShared(true);
            ItemInstInfo::AddBaozi(sharedGot(hero->quality()));
        });
    }
}

}  // namespace Tavrin
