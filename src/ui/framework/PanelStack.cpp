#include "ui/framework/PanelStack.h"

#include <algorithm>

#include "base/FirstUse.h"
#include "base/Text.h"
#include "core/AudioMgr.h"
#include "data/records/meta/PanelInfo.h"
#include "engine/time/Random.h"
#include "kit/widgets/Panel.h"
#include "ui/framework/BasePanel.h"
#include "ui/framework/UIManager.h"

namespace Tavrin {
namespace {

struct Surviving {
    std::vector<PanelStack::Entry> entries;
    int lastId = 0;
};

std::vector<PanelStack::Entry>& List() {
    return base::FirstUse<Surviving>().entries;
}

// Entries take the even depths, which leaves room for the blur under each.
int DepthOf(size_t position) {
    return 2 * static_cast<int>(position + 1);
}

void SetDepth(engine::SceneObject& object, int depth) {
    object.GetOrAddComponent<kit::Panel>()->SetDepth(depth);
}

}  // namespace

PanelDef PanelStack::Entry::Panel() const {
    return static_cast<PanelDef>(row->ID());
}

const std::vector<PanelStack::Entry>& PanelStack::Entries() {
    return List();
}

bool PanelStack::Holds(int entryId) {
    return std::ranges::count(List(), entryId, &Entry::id) > 0;
}

PanelStack::Object PanelStack::Push(const Row& row, PanelArgs args) {
    if (Top() == static_cast<PanelDef>(row->ID())) PopTop();
    const Object object = loadPanelToDic(*row);
    if (!object) return nullptr;
    if (const auto covered = List().empty() ? nullptr : PanelOf(*List().back().row)) covered->lostFocus();

    const int id = ++base::FirstUse<Surviving>().lastId;
    List().push_back({row, args, id});
    UpdateDrawOrder();
    object->SetActive(true);
    if (const auto panel = PanelOf(*row)) panel->ShowInBasePanel(object->Name(), args);
    // Some screens close themselves in onShow, or as they get the focus.
    if (const auto panel = PanelOf(*row); panel && Holds(id)) panel->focus();
    if (Holds(id)) playPanelMusic(*row);
    updateBg();
    return object;
}

void PanelStack::PopTop() {
    if (!List().empty()) Leave(List().size() - 1);
    FocusTop();
}

void PanelStack::PopTo(PanelDef target) {
    while (!List().empty() && Top() != target) Leave(List().size() - 1);
    FocusTop();
}

void PanelStack::Remove(PanelDef panel) {
    for (size_t position = List().size(); position-- > 0;) {
        if (List()[position].Panel() != panel) continue;
        Leave(position);
        return updateBg();
    }
}

// The entry is off the list before its hooks run, so that what they open lands in its place.
void PanelStack::Leave(size_t position) {
    const Row row = List()[position].row;
    List().erase(List().begin() + position);
    Show(*row, false);
    stopPanelMusic(*row);
    if (const auto panel = PanelOf(*row)) panel->lostFocus();
    if (const auto panel = PanelOf(*row)) panel->close();
}

void PanelStack::FocusTop() {
    if (!List().empty()) {
        const Row row = List().back().row;
        Show(*row, true);
        if (const auto panel = PanelOf(*row)) panel->focus();
    }
    updateBg();
}

void PanelStack::updateBg() {
    UpdateDrawOrder();
    const std::vector<Entry> entries = List();
    size_t blurred = entries.size();
    if (!entries.empty()) {
        const PanelInfo& top = *entries.back().row;
        if (top.isBlurBg()) blurred = entries.size() - 1;
        for (size_t position = entries.size() - 1; position-- > 0;) {
            const PanelInfo& row = *entries[position].row;
            if (!Loaded(row)) continue;
            // One object may stand on the stack twice.
            if (row.Path() != top.Path()) Show(row, !top.isFullScreen());
            if (!top.isFullScreen() && row.isBlurBg() && blurred == entries.size()) blurred = position;
            if (row.isFullScreen()) break;
        }
    }
    manager_.panelBlur->SetActive(blurred < entries.size());
    SetDepth(*manager_.panelBlur, DepthOf(blurred) - 1);
}

void PanelStack::UpdateDrawOrder() {
    for (size_t position = 0; position < List().size(); ++position) {
        if (const Object object = Loaded(*List()[position].row)) SetDepth(*object, DepthOf(position));
    }
}

PanelStack::Object PanelStack::Loaded(const PanelInfo& row) const {
    const auto found = dicPanels_.find(row.Path());
    return found == dicPanels_.end() ? nullptr : found->second;
}

PanelStack::Object PanelStack::loadPanelToDic(const PanelInfo& row) {
    if (const Object loaded = Loaded(row)) return loaded;
    const Object object = manager_.loadPanel(row.Path());
    return dicPanels_[row.Path()] = object;
}

engine::Ref<BasePanel> PanelStack::PanelOf(const PanelInfo& row) const {
    const Object object = Loaded(row);
    return object ? object->GetComponent<BasePanel>() : nullptr;
}

void PanelStack::Show(const PanelInfo& row, bool show) {
    if (const Object object = Loaded(row)) object->SetActive(show);
}

void PanelStack::UnloadUnused() {
    for (const auto& [path, object] : std::map(dicPanels_)) {
        if (std::ranges::any_of(List(), [&](const Entry& entry) { return entry.row->Path() == path; }))
            continue;
        dicPanels_.erase(path);
        engine::DestroyImmediate(object);
    }
}

void PanelStack::Rebuild() {
    for (const Entry& entry : std::vector(List())) {
        if (!loadPanelToDic(*entry.row)) continue;
        Show(*entry.row, true);
        if (const auto panel = PanelOf(*entry.row)) panel->ShowInBasePanel(panel->PanelName(), entry.args);
        playPanelMusic(*entry.row);
        Show(*entry.row, false);
    }
    FocusTop();
}

void PanelStack::Dismantle() {
    AudioMgr::stopMusic();
    const std::vector<Entry> entries = List();
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        const auto panel = PanelOf(*entry->row);
        if (panel && entry == entries.rbegin()) panel->lostFocus();
        if (panel) panel->close();
    }
    for (const auto& [path, object] : std::exchange(dicPanels_, {})) engine::DestroyImmediate(object);
}

void PanelStack::playPanelMusic(const PanelInfo& row) {
    const std::string music = row.Music();
    if (music.empty()) return;
    const std::vector<std::string> paths = base::Split(music, ',');
    const auto clip = engine::AudioClip::Load(paths[engine::SoundRandom::Range(0, 100) % paths.size()]);
    if (!clip) return;
    AudioMgr::playMusic(clip);
    stackPanelMusic_.push_back(clip);
}

void PanelStack::stopPanelMusic(const PanelInfo& row) {
    if (row.Music().empty()) return;
    AudioMgr::stopMusic();
    if (!stackPanelMusic_.empty()) stackPanelMusic_.pop_back();
    if (!stackPanelMusic_.empty()) AudioMgr::playMusic(stackPanelMusic_.back());
}

}  // namespace Tavrin
