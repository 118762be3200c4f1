#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "kit/input/PointerHandler.h"

namespace Tavrin {

// A close button: it closes the top panel, or all above the panel that `closeTo` names.
class ClosePanel : public engine::Component, public kit::PointerHandler {
public:
    void OnClick() override;
    void Describe(engine::Fields& fields) override;

    std::string closeTo;
};

}  // namespace Tavrin
