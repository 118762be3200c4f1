/*
 * Shares three cards in turn, each by SetInfo followed by OnShareSuccess, and checks the baozi
 * paid in total.
 */
#include <gtest/gtest.h>

#include "data/records/unit/HeroInfo.h"
#include "player/records/HeroInstInfo.h"
#include "player/records/ItemInstInfo.h"
#include "support/SaveFixture.h"
#include "ui/framework/widgets/ShareCard.h"

namespace Tavrin::test {
namespace {

class ShareTest : public SaveFixture {};

TEST_F(ShareTest, OnlyTheFirstShareOfAnOwnedCardPaysItsQualitysReward) {
    AddRows("Item", R"([{"name": "baozi"}])");
    AddRows("Hero", R"([{"name": "archer", "quality": 3}, {"name": "ram", "quality": 5}])");
    HeroInstInfo::AddNew("archer", true);
    // The ram is not owned and pays nothing; the archer's first share pays 30 and marks his record
    // shared, so his second adds nothing.
    for (const char* card : {"ram", "archer", "archer"}) {
        ShareCard::SetInfo(HeroInfo::datasByName()[card]);
        ShareCard::OnShareSuccess();
    }
    EXPECT_EQ(ItemInstInfo::GetItemCount("baozi"), 30);
    EXPECT_TRUE(HeroInstInfo::byName("archer")->shared());
}

}  // namespace
}  // namespace Tavrin::test
