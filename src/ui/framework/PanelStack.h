#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Ref.h"
#include "ui/framework/PanelArgs.h"
#include "ui/framework/PanelDef.h"

namespace Tavrin {

class BasePanel;
class PanelInfo;
class UIManager;

// UIManager's stack: the objects of the panels, their steps, their music, and what shows beneath the top one.
// Any hook of a panel may come back in, so no step holds on to a position in the list.
class PanelStack {
public:
    using Object = engine::Ref<engine::SceneObject>;
    using Row = std::shared_ptr<PanelInfo>;

    struct Entry {
        PanelDef Panel() const;

        Row row;
        PanelArgs args;
        int id = 0;
    };

    // Bottom first. The entries outlive a manager, and the next one rebuilds their objects.
    static const std::vector<Entry>& Entries();
    static PanelDef Top() { return Entries().empty() ? PanelDef::None : Entries().back().Panel(); }
    static bool Holds(int entryId);

    explicit PanelStack(UIManager& manager) : manager_(manager) {}

    // A row whose template cannot be loaded leaves the stack as it is.
    Object Push(const Row& row, PanelArgs args);
    void PopTop();
    void PopTo(PanelDef target);
    // Takes the topmost entry of the panel out, and gives nobody the focus.
    void Remove(PanelDef panel);

    Object Loaded(const PanelInfo& row) const;
    void UnloadUnused();
    void Rebuild();
    void Dismantle();
    void updateBg();

private:
    Object loadPanelToDic(const PanelInfo& row);
    engine::Ref<BasePanel> PanelOf(const PanelInfo& row) const;
    void Show(const PanelInfo& row, bool show);
    void Leave(size_t position);
    void FocusTop();
    void UpdateDrawOrder();
    void playPanelMusic(const PanelInfo& row);
    void stopPanelMusic(const PanelInfo& row);

    UIManager& manager_;
    std::map<std::string, Object> dicPanels_;
    std::vector<engine::AudioClip> stackPanelMusic_;
};

}  // namespace Tavrin
