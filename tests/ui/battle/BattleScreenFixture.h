/*
 * Sets up the battle's panels, camera and interface root over a small level, and lets tests enter
 * a fight, find nodes by the end of their path and work the pointer. Cards are brought before
 * Fight, which ends with the hand dealt. On, OnSlot and OnLane then turn nodes, slots and lanes
 * into the screen points that Click and Drag take.
 */
#pragma once

#include "battle/scene/LevelFixture.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "kit/widgets/Label.h"
#include "kit/widgets/Sprite.h"
#include "kit/widgets/UiRoot.h"
#include "player/records/HeroGroupInstInfo.h"
#include "player/records/HeroInstInfo.h"
#include "player/records/SystemLevelInfo.h"
#include "ui/battle/combat/CombatPanel.h"
#include "ui/battle/hand/BattleHand.h"
#include "ui/battle/hand/HeroGridItem.h"
#include "ui/framework/UIManager.h"

namespace Tavrin::test {

// The real battle screens over a small level, worked by the pointer. Points are in screen pixels.
class BattleScreenFixture : public LevelFixture {
protected:
    using Action = engine::PointerEvent::Action;
    using Object = engine::Ref<engine::SceneObject>;

    static constexpr float kBannerSeconds = 5.1f;

    void SetUp() override {
        LevelFixture::SetUp();
        for (const PanelDef panel :
             {PanelDef::Combat, PanelDef::CombatBG, PanelDef::CombatResult, PanelDef::Dialog}) {
            // These files are named after the enumerator with Panel added, such as CombatBGPanel.
            // The two below bear the bare name, so they are added apart.
            AddPanel(panel, base::EnumName(panel) + "Panel");
        }
        AddPanel(PanelDef::CombatReady, "CombatReady");
        AddPanel(PanelDef::MsgBoxOK, "MsgBoxOK");
        AddRows("Item", R"([{"name": "jinbi"}, {"name": "baozi"}])");
        engine::Resources::AddTemplate("Camera",
                                       base::Json::Parse(R"({"tag": "MainCamera", "position": [0, -0.6, -10],
            "Camera": {"orthographicSize": 7.2, "hiddenLayers": ["UI"]}})"));
        engine::Instantiate(engine::Resources::LoadTemplate("Camera"));
        ui =
            engine::Instantiate(engine::Resources::LoadTemplate("parts/UIRoot"))->GetComponent<kit::UiRoot>();
        Step();
    }

    static void AddPanel(PanelDef panel, const std::string& file) {
        AddRow("UIPanels", {{"Index", static_cast<int>(panel)},
                            {"Name", base::EnumName(panel)},
                            {"Path", "UI/Panels/" + file},
                            {"FullScreen", int(panel == PanelDef::CombatBG)}});
    }

    // Makes a formation of `count` owned cards, "card0" and on, with the same row.
    static void Bring(int count, const std::string& row = R"({"fei": 3})") {
        auto& levels = SystemLevelInfo::self();
        if (!levels.CurHeroGroup())
            levels.SetCurHeroGroup(HeroGroupInstInfo::AddNewGroup("deck", ECampType::all));
        while (count-- > 0) {
            // The number goes on from the deck's size, so a second call adds to the same deck
            // without a name clash: after Bring(3) the next card is card3.
            const std::string name = "card" + std::to_string(levels.CurHeroGroup()->listCardNames().size());
            BattleFixture::AddUnitRows(eAvatarType::hero, {.name = name, .row = row});
            HeroInstInfo::AddNew(name, true);
            levels.CurHeroGroup()->AddCard(HeroInstInfo::byName(name));
        }
    }

    // Enters the level as a level screen does.
    static void Enter(const std::string& name, eInstanceLevelType type = eInstanceLevelType::story) {
        SystemLevelInfo::self().SetCurInstLevelType(type);
        Level().Init();
        LevelComponentBase::OpenPanel(type);
        Level().EnterOfflineLevel(type, name);
    }

    // Adds a level and enters it, up to the dealt hand with full energy.
    static void Fight(Cells level = {}, eInstanceLevelType type = eInstanceLevelType::story) {
        AddLevel("level", level);
        Enter("level", type);
        Pass(kBannerSeconds + 0.5f);
        SetEnergy(10);
    }

    static void SetEnergy(float energy) {
        // updateFei takes a difference and not a total: to get from 3 to 10 it is given 7.
        Battle().updateFei(energy - Battle().fei());
        Step(2);
    }

    static HeroGridItem* Card(int slot) { return CombatPanel::Inst()->Hand().HeroGridList()[slot]; }
    // An empty slot has a null card and gives an empty name.
    static std::string CardName(int slot) { return Card(slot) ? Card(slot)->Hero()->heroName() : ""; }

    // Null when nothing matches. A node that is found may still be hidden, so Shows asks for its
    // activity as well; Text and On need a node that exists.
    Object Node(std::string_view pathEnd) const { return ui->Node().FindBelow(pathEnd); }
    bool Shows(std::string_view pathEnd) const { return Node(pathEnd) && Node(pathEnd)->ActiveInHierarchy(); }
    std::string Text(std::string_view pathEnd) const {
        return Node(pathEnd)->GetComponent<kit::Label>()->Text();
    }

    engine::Vec2 On(std::string_view pathEnd) const { return ui->WorldToScreen(Node(pathEnd)->Position()); }
    // Slots count from 0 here and from 1 in the nodes' names: slot 0 is Slot1.
    engine::Vec2 OnSlot(int slot) const { return On("Slot" + std::to_string(slot + 1)); }
    // x is in the battle's world and the height is that of the lane's centre. The battle camera
    // maps them to the screen, while On goes through the interface's root.
    static engine::Vec2 OnLane(int lane, float x) {
        return engine::Camera::Main()->WorldToScreenPoint({x, Level().getWayCenter(lane).y, 0});
    }

    static void Point(Action action, engine::Vec2 point) {
        engine::Input::Post(engine::PointerEvent{action, point});
        // The frame after each event lets the game handle a press before its release comes. A
        // click thus lasts two frames and a drag three.
        Step();
    }
    static void Click(engine::Vec2 point) {
        Point(Action::Press, point);
        Point(Action::Release, point);
    }
    static void Drag(engine::Vec2 from, engine::Vec2 to) {
        Point(Action::Press, from);
        Point(Action::Move, to);
        Point(Action::Release, to);
    }

    engine::Ref<kit::UiRoot> ui;
};

}  // namespace Tavrin::test
