#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace kit {
class Button;
class Label;
class Sprite;
}  // namespace kit

namespace Tavrin {

// The base of the code that fills one cell of a list. It holds the cell's object and finds its parts by path.
class GridItem : public base::Tracked {
public:
    // "Item0000", "Item0001" and so on: the names by which a grid's cells are found.
    static std::string CellName(int index);

    virtual ~GridItem() = default;
    virtual void init(engine::SceneObject* cell) { root = cell; }
    // The cell is being dropped.
    virtual void clear() {}

    void show(bool show) { root->SetActive(show); }
    bool isShow() const { return root->ActiveSelf(); }

    template <class T>
    engine::Ref<T> findComponent(std::string_view path) const {
        return findComponent<T>(path, root);
    }

    template <class T>
    static engine::Ref<T> findComponent(std::string_view path, const engine::SceneObject* parent) {
        const engine::Ref<engine::SceneObject> child = parent ? parent->Find(path) : nullptr;
        return child ? child->GetComponent<T>() : nullptr;
    }

    // These ignore a missing widget.
    static void SetLable(kit::Label* label, const std::string& text);
    static void SetLable(kit::Label* label, int number) { SetLable(label, std::to_string(number)); }
    static void SetSpi(kit::Sprite* sprite, const std::string& name);
    static void EnableButton(kit::Button* button, bool enable);

    engine::Ref<engine::SceneObject> root;
};

}  // namespace Tavrin
