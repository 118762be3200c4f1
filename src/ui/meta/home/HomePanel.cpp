/*
 * Drives the home screen from two tables: kDoors ties each button to the function that it runs,
 * and kRedPoints ties each marker to the test that decides whether it shows. OnWake publishes the
 * panel for Inst() and binds the buttons once. onShow then resets what may have changed since the
 * last visit, such as the time scale and the day or night art. RefreshRedPoint runs every test
 * again and shows or hides its marker.
 */
#include "ui/meta/home/HomePanel.h"

#include "base/FirstUse.h"
#include "battle/scene/level/SystemLevel.h"
#include "core/GameManager.h"
#include "core/util/Utility.h"
#include "data/store/LocalizationInfo.h"
#include "engine/resources/Fields.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "kit/input/EventListener.h"
#include "player/account/TavrinClientManager.h"
#include "player/records/AchievementInstInfo.h"
#include "player/records/ConfigInstInfo.h"
#include "player/records/HeroGroupInstInfo.h"
#include "player/records/HeroInstInfo.h"
#include "player/records/ItemInstInfo.h"
#include "player/records/SigninInstInfo.h"
#include "player/records/SystemLevelInfo.h"
#include "ui/battle/levels/LevelEntry.h"
#include "ui/battle/levels/StoryLevelPanel.h"
#include "ui/framework/Fill.h"
#include "ui/framework/UIManager.h"
#include "ui/meta/achievements/AchievementPanel.h"
#include "ui/meta/cards/CardsPanel.h"
#include "ui/meta/login/LogoPanel.h"
#include "ui/meta/shop/ShopPanel.h"

namespace Tavrin {
namespace {

constexpr int kFirstDayHour = 7;
constexpr int kFirstNightHour = 20;
constexpr float kLogoLingerSeconds = 3;
// Raises the bottom bar by 30 on the phones that Utility::IsPhoneX() reports.
constexpr engine::Vec3 kBarAboveNotch{0, 30, 0};
constexpr char kTestLevel[] = "shu1_1_test";

// Carries the panel as a template argument, so that Open<...> fits the table's function type,
// which takes no arguments.
template <PanelDef Panel>
void Open() {
    UIManager::showPanel(Panel);
}

void OnClickChallengeLevel() {
    // A locked mode answers with its reason and opens nothing. The endless mode below works the
    // same way.
    if (SystemLevelInfo::IsChallengeModeLock()) return LevelEntry::Refuse("UI.unlock.normal");
    Open<PanelDef::ChallengeLevel>();
}

void OnClickEndlessLevel() {
    if (SystemLevelInfo::IsEndlessModeLock()) return LevelEntry::Refuse("UI.unlock.nightmare");
    Open<PanelDef::EndlessLevel>();
}

void OnClickSignin() {
    // The panel opens only if the check returns true. onShow runs the same check with false and
    // ignores the result.
    if (SigninInstInfo::check2Reset(true)) Open<PanelDef::Signin>();
}

void OnClickAddCurrency() {
    ShopPanel::Show(ShopItemCategory::resource);
}

void OnClickTest() {
    LevelComponentBase::OpenPanel(eInstanceLevelType::story, -1, -1);
    // The hero group is set before the level is entered, since this path skips the formation
    // screen.
    SystemLevelInfo::self().SetCurHeroGroup(HeroGroupInstInfo::GetDefaultHeroGroup(ECampType::all));
    LevelEntry::Enter(eInstanceLevelType::story, kTestLevel, PanelDef::Home);
}

// A button of the template, and what a click on it does.
struct Door {
    // Must equal the name of a node below the panel, as BindDoors looks it up by this text.
    const char* button;
    void (*open)();
};

// Functions and lambdas without captures both convert to the plain pointer in Door. A new button
// takes one more row, unless its action needs the panel itself.
constexpr Door kDoors[] = {
    {"goBtnStoryLevel", [] { StoryLevelPanel::Show(nullptr); }},
    {"goBtnChallengeLevel", OnClickChallengeLevel},
    {"goBtnEndlessLevel", OnClickEndlessLevel},
    {"goBtnUnifyLevel", Open<PanelDef::UnifyLevel>},
    {"goBtnFreeLevel", Open<PanelDef::FreeLevel>},
    {"goBtnCards", [] { CardsPanel::Show(); }},
    {"goBtnFormation", Open<PanelDef::Formation>},
    {"goBtnPackage", Open<PanelDef::Package>},
    {"goBtnHeroShop", Open<PanelDef::HeroShop>},
    {"goBtnShop", Open<PanelDef::Shop>},
    {"goBtnGuide", Open<PanelDef::Guide>},
    {"goBtnAchievement", [] { AchievementPanel::Show(); }},
    {"SigninBtn", OnClickSignin},
    {"AddJinbiBtn", OnClickAddCurrency},
    {"AddBaoZiBtn", OnClickAddCurrency},
    {"UploadSaveBtn", [] { TavrinClientManager::instance()->UploadDBFileImpl(); }},
    {"DownloadSaveBtn", [] { TavrinClientManager::instance()->DownloadLastDBFile(); }},
    {"goBtnTestLevel", OnClickTest},
};

// A red point of the template, and whether it shows.
struct RedPoint {
    const char* node;
    bool (*isDue)();
};

// One instance for each mode gives the table a function without parameters.
template <eInstanceLevelType Mode>
bool HasWaitingBox() {
    return GameManager::LevelSys().HasRedPointAtHome(Mode);
}

// The package and guide markers have tests that always give false, so a refresh keeps them hidden.
constexpr RedPoint kRedPoints[] = {
    {"go_rp_levelStory", HasWaitingBox<eInstanceLevelType::story>},
    {"go_rp_levelUnify", HasWaitingBox<eInstanceLevelType::unify>},
    {"go_rp_levelFree", HasWaitingBox<eInstanceLevelType::free>},
    {"go_rp_heroShop", ConfigInstInfo::HasNewHeros},
    {"go_rp_cards", HeroInstInfo::bHaveCanRankUpHero},
    {"go_rp_package", [] { return false; }},
    {"go_rp_guide", [] { return false; }},
    {"go_rp_achievement", AchievementInstInfo::IsHaveCompletedTask},
    {"go_rp_signin", SigninInstInfo::canSigninToday},
};

}  // namespace

ENGINE_COMPONENT(HomePanel);

engine::Ref<HomePanel> HomePanel::Inst() {
    return base::FirstUse<engine::Ref<HomePanel>>();
}

void HomePanel::Describe(engine::Fields& fields) {
    fields("dayTexture", dayTexture_);
    fields("nightTexture", nightTexture_);
    fields("bottomBar", bottomBar_);
    // Optional fields may be absent from the template, so goGM_ and goMail_ are only reached
    // through Fill::Show.
    fields.Optional("goGM", goGM_);
    fields.Optional("goMail", goMail_);
}

void HomePanel::OnWake() {
    base::FirstUse<engine::Ref<HomePanel>>() = this;
    ConfigInstInfo::fixedNewShopHeroBug();
    ItemInstInfo::HasJinMap(true);
    BindDoors();
    // These buttons are bound like the others and then hidden, so their actions exist but the
    // player does not see them.
    for (const char* debugButton : {"goBtnGM", "goBtnTestLevel", "goBtnMail"})
        Fill::Show(Node().FindBelow(debugButton), false);
    Fill::Show(goMail_, false);
}

void HomePanel::BindDoors() {
    for (const Door& door : kDoors) kit::BindClick(Node().FindBelow(door.button), this, door.open);
    // These two need `this` to reach their objects, which a row of kDoors cannot carry.
    kit::BindClick(Node().FindBelow("goBtnGM"), this, [this] { Fill::Show(goGM_, true); });
    kit::BindClick(Node().FindBelow("goBtnMail"), this, [this] { Fill::Show(goMail_, true); });
}

void HomePanel::onShow(const PanelArgs& args) {
    SigninInstInfo::check2Reset(false);
    // Returns the game to normal speed, whatever scale was in force before.
    engine::Time::SetScale(1);
    Fill::Show(goGM_, false);
    // The hour is read when the panel is shown, so art chosen at 19:50 stays past 20:00 until the
    // next showing.
    ShowArtForHour(engine::Clock::Now().Hour());
    if (Utility::IsPhoneX()) bottomBar_->SetLocalPosition(kBarAboveNotch);
    // The logo stays 3 seconds after home is shown, then closes.
    Invoke(&HomePanel::CloseLogo, kLogoLingerSeconds);
}

// Shows the day art from 07:00 to 19:59 and the night art otherwise.
void HomePanel::ShowArtForHour(int hour) {
    const bool day = hour >= kFirstDayHour && hour < kFirstNightHour;
    dayTexture_->SetActive(day);
    nightTexture_->SetActive(!day);
}

void HomePanel::RefreshRedPoint() {
    for (const RedPoint& point : kRedPoints) Fill::Show(Node().FindBelow(point.node), point.isDue());
}

void HomePanel::CloseLogo() {
    // On later visits the logo may already be gone, and then nothing happens.
    if (const auto logo = LogoPanel::Inst()) logo->KillSelf();
}

}  // namespace Tavrin
