#pragma once

#include <string>

#include "engine/scene/Ref.h"

namespace Tavrin {

class LevelBehaviour;
class PlayerLocal;
class SpawnerMgrTavrinBehaviour;
class SystemAD;
class SystemActivity;
class SystemChat;
class SystemDaily;
class SystemDivine;
class SystemEnergy;
class SystemFriend;
class SystemGuild;
class SystemItemBag;
class SystemLevel;
class SystemLock;
class SystemLogin;
class SystemMail;
class SystemNews;
class SystemOldData;
class SystemOnline;
class SystemPVE;
class SystemPush;
class SystemPvP;
class SystemRank;
class SystemRune;
class SystemSetUp;
class SystemSignIn;
class SystemSkill;
class SystemSocialMedia;
class SystemSpirit;
class SystemStatistics;
class SystemStore;
class SystemSync;
class SystemTotem;
class SystemUIPopup;
class SystemVip;
class SystemWorldBoss;

// The root of the game's state: the local player and one of each game system, all made together at the first
// use of any and kept until the process ends. It also runs the battle's tick and the game-wide pause.
class GameManager {
public:
    static GameManager& GetInstance();

    static PlayerLocal& LocalPlayer();
    static SystemLogin& LoginSys();
    static SystemItemBag& ItemBagSys();
    static SystemLevel& LevelSys();
    static SystemOnline& OnlineSys();
    static SystemSkill& SkillSys();
    static SystemSpirit& SpiritSys();
    static SystemEnergy& EnergySys();
    static SystemMail& MailSys();
    static SystemVip& VipSys();
    static SystemStore& StoreSys();
    static SystemNews& NewsSys();
    static SystemSignIn& SignInSys();
    static SystemActivity& ActivitySys();
    static SystemDivine& DivineSys();
    static SystemChat& ChatSys();
    static SystemRank& RankSys();
    static SystemGuild& GuildSys();
    static SystemDaily& DailySys();
    static SystemUIPopup& popupUISys();
    static SystemPvP& pvpSys();
    static SystemOldData& OldDataSys();
    static SystemTotem& TotemSys();
    static SystemStatistics& StatisticsSys();
    static SystemSocialMedia& SocialMediaSys();
    static SystemWorldBoss& BossSys();
    static SystemPVE& PVESys();
    static SystemRune& RuneSys();
    static SystemSetUp& SetUpSys();
    static SystemLock& LockSys();
    static SystemPush& PushSys();
    static SystemFriend& FriendSys();
    static SystemSync& SyncSys();
    static SystemAD& ADSys();

    // Once a frame, from the app root.
    void Update();
    void OnAppQuit();

    // Sets up the player and the systems from the game server's account reply.
    void OnLogin(const std::string& sData);
    // Resets the systems that hold the state of an online account; the others and the player keep theirs.
    void Reset();
    void LogOut();

    bool Pause() const { return pause_; }
    // Stops game time, or lets it run again at the battle's speed.
    void SetPause(bool pause);

    // The running level's own behaviours set these.
    engine::Ref<SpawnerMgrTavrinBehaviour> SpawnerMgr;
    engine::Ref<LevelBehaviour> LevelB;

private:
    void Initialize();

    bool initialized_ = false;
    bool pause_ = false;
};

}  // namespace Tavrin
