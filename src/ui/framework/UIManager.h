#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Delegate.h"
#include "engine/scene/Behaviour.h"
#include "ui/framework/PanelArgs.h"
#include "ui/framework/PanelDef.h"

namespace kit {
class UiRoot;
}

namespace Tavrin {

class PanelInfo;
class PanelStack;

// The way to every screen: it keeps the stack of open panels, the input cover, the busy spinner and the queue
// of pop messages. What needs the manager's object does nothing, and gives null, while there is none.
class UIManager : public engine::Behaviour {
public:
    using Object = engine::Ref<engine::SceneObject>;
    using HideCallback = base::Delegate<void()>;

    UIManager();
    ~UIManager() override;

    static engine::Ref<UIManager> instance();
    static engine::Ref<kit::UiRoot> uiRoot();

    // A panel that is on top already is replaced. During an animated hide the request waits, and gives null.
    static Object showPanel(PanelDef panel, PanelArgs args = {});
    static Object showPanel(std::string_view name, PanelArgs args = {});
    // Closes the topmost entry of that panel, wherever it is on the stack.
    static void closePanel(PanelDef panel);
    // The callback runs once the panel has left the stack, which takes a moment when its row asks for
    // animation.
    static void hideTopPanel(HideCallback callback = nullptr);
    static void HideTopPanelTimes(int times, const HideCallback& callback = nullptr);
    // Closes all that lies above the panel, at once; everything, when it is not on the stack.
    static void closeToPanel(PanelDef panel);
    // After a battle: opens the level screen of the current mode.
    static void back2Home();

    // The loaded object of a panel, open or not.
    static Object getPanel(PanelDef panel);
    template <class T>
    static engine::Ref<T> getPanel(PanelDef panel) {
        const Object object = getPanel(panel);
        return object ? object->GetComponent<T>() : nullptr;
    }
    static PanelDef getTopPanel();
    // Bottom first.
    static std::vector<PanelDef> OpenPanels();

    static void enableCover(bool enable);
    // The cover, and after a moment the spinner on it.
    static void enableChrysanthemumCover(bool enable);
    static bool isInCover();

    // `ename` names the item whose icon goes with the text; the next message waits `interval` seconds. Each
    // shows in turn, whatever screens come and go meanwhile, and its template moves and removes it.
    static void addPopMsg(const std::string& msg, const std::string& ename, engine::Vec3 pos, bool speed,
                          float interval);
    static void testPosMsg();

    static void showUI(bool show);
    // Destroys the kept panel objects that no stack entry uses.
    static void unloadUnusedPanels();
    static std::string getFilename(std::string_view path);
    static void Quit();
    static void onQuitGameOK();

    // Loads a template under the panel root, without stacking it.
    Object loadPanel(const std::string& path);

    void Describe(engine::Fields& fields) override;

    Object panelRoot;
    Object panelBlur;
    Object panelCover;
    Object panelChrysanthemumCover;
    Object panelPopMsg;

protected:
    void OnWake() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnAppPause(bool paused) override;
    void OnDestroy() override;

private:
    struct ShowRequest {
        std::shared_ptr<PanelInfo> row;
        PanelArgs args;
    };

    Object RequestShow(ShowRequest request);
    void BeginHide(HideCallback callback);
    engine::Routine delayHideCurPanel(float seconds);
    void CompleteHide();
    bool InHidePanelAnim() const { return !onHideCurPanel_.empty(); }
    engine::Routine showChrysanthemum();
    void ShowDuePopMsg();
    void TellDamagedScreen(const std::string& path);

    std::unique_ptr<PanelStack> stack_;
    // One callback for each hide that was asked for while the animation runs, the first for the entry below.
    std::vector<HideCallback> onHideCurPanel_;
    int hidingEntry_ = 0;
    std::vector<ShowRequest> showCache_;
    engine::RoutineHandle spinnerDelay_;
    float timerPopMsg_ = 0;
    bool tellingDamage_ = false;
};

}  // namespace Tavrin
