#include "ui/framework/BasePanel.h"

#include "engine/Log.h"
#include "engine/resources/Fields.h"
#include "systems/progress/GameEventMgr.h"

// Every hook is guarded, so that a fault in one screen cannot leave the stack half changed.
namespace Tavrin {

ENGINE_COMPONENT(BasePanel);

void BasePanel::ShowInBasePanel(std::string name, const PanelArgs& args) {
    if (std::exchange(first_, false)) engine::Guard([this] { onFirst(); });
    panelName_ = std::move(name);
    engine::Guard([&] { onShow(args); });
}

void BasePanel::focus() {
    engine::Guard([this] { onFocus(); });
    engine::Guard([this] { GameEventMgr::inst().TriggerGameEvent(EGameEvent::PanelShow, {panelName_}); });
}

void BasePanel::lostFocus() {
    engine::Guard([this] { onLostFocus(); });
}

void BasePanel::close() {
    engine::Guard([this] { onClose(); });
}

}  // namespace Tavrin
