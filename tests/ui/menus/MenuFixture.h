/*
 * Gives menu tests a live UI root, with helpers that find nodes by the end of their path, read
 * them and tap them. SetUp writes the panel and item rows first and creates the root afterwards.
 * The node helpers search below that root, so a derived SetUp has to call this one before it uses
 * them.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "kit/widgets/Label.h"
#include "kit/widgets/Sprite.h"
#include "kit/widgets/UiRoot.h"
#include "support/SaveFixture.h"
#include "ui/framework/UIManager.h"

namespace Tavrin::test {

// The real menus over an empty save, worked by the pointer. The screens that they lead to are blank.
class MenuFixture : public SaveFixture {
protected:
    using Object = engine::Ref<engine::SceneObject>;
    using enum PanelDef;

    void SetUp() override {
        SaveFixture::SetUp();
        for (const PanelDef panel : {Login, Home, StoryLevel, EndlessLevel})
            AddPanel(panel, "UI/Panels/" + base::EnumName(panel) + "Panel", true);
        AddPanel(ChooseFormation, "UI/Panels/ChooseFormationPanel");
        AddPanel(PanelDef::MsgBoxOK, "UI/Panels/MsgBoxOK");
        AddPanel(MsgBoxOKCancel, "UI/Panels/MsgBoxOkCancel");
        // An empty template under the panel's own name is enough for the panel to open and be
        // listed. A derived fixture can put a real one in its place under the same name.
        for (const PanelDef panel : {Shop, Formation, Detail, BuyItem}) {
            engine::Resources::AddTemplate(base::EnumName(panel), base::Json::Object());
            AddPanel(panel, base::EnumName(panel));
        }
        AddRows("Item", R"([{"name": "jinbi"}, {"name": "baozi"}])");
        ui = engine::Instantiate(engine::Resources::LoadTemplate("parts/UIRoot"));
        Step();
    }

    // The row ties the enum's number to a template path. The path need not resemble the panel's
    // name.
    static void AddPanel(PanelDef panel, const std::string& path, bool fullScreen = false) {
        AddRow("UIPanels", {{"Index", static_cast<int>(panel)},
                            {"Name", base::EnumName(panel)},
                            {"Path", path},
                            {"FullScreen", static_cast<int>(fullScreen)}});
    }

    Object Load(std::string_view path) const {
        return engine::Instantiate(engine::Resources::LoadTemplate(path), ui);
    }

    // Gives null where nothing matches. Shows allows for that, but Text, SpriteOf and Click use
    // the result unchecked, so a node that may be missing is asked for with Shows first. A longer
    // path end, such as "MsgBoxOK/btnOK", tells apart nodes of the same name.
    Object Node(std::string_view pathEnd) const { return ui->FindBelow(pathEnd); }
    bool Shows(std::string_view pathEnd) const { return Node(pathEnd) && Node(pathEnd)->ActiveInHierarchy(); }
    std::string Text(std::string_view pathEnd) const {
        return Node(pathEnd)->GetComponent<kit::Label>()->Text();
    }
    std::string SpriteOf(std::string_view pathEnd) const {
        return Node(pathEnd)->GetComponent<kit::Sprite>()->SpriteName();
    }

    void Click(std::string_view pathEnd) const {
        using Action = engine::PointerEvent::Action;
        // Lets pending changes reach the layout, so that the position read next is the current
        // one.
        Step();
        const auto point = ui->GetComponent<kit::UiRoot>()->WorldToScreen(Node(pathEnd)->Position());
        // Press and release come in separate frames, as from a real pointer, and the last Step
        // lets the click take effect before the caller looks.
        for (const Action action : {Action::Press, Action::Release}) {
            engine::Input::Post(engine::PointerEvent{action, point});
            Step();
        }
    }

    Object ui;
};

}  // namespace Tavrin::test
