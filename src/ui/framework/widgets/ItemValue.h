#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace Tavrin {

// Shows how many of an item the player has, on the UILabelBlink of its object, and follows the stock.
class ItemValue : public engine::Behaviour {
public:
    void Refresh(bool blink);
    void Describe(engine::Fields& fields) override;

    std::string ItemName;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void notifyRefresh() { Refresh(true); }
};

}  // namespace Tavrin
