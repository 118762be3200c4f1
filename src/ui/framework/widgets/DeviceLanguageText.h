#pragma once

#include <map>
#include <string>

#include "engine/scene/Component.h"

namespace Tavrin {

// Gives the label on its object its text in the player's language, from texts written beside it by
// language; the label's own text is the English one. It is for what shows before the tables, and so their
// texts, could be loaded.
class DeviceLanguageText : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

protected:
    void OnWake() override;

private:
    std::map<std::string, std::string> texts_;
};

}  // namespace Tavrin
