#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace Tavrin {

// A front for the modal message of the logon.
class ModalMsg : public engine::Behaviour {
public:
    // The box that hideMessage hides; none until a screen names its own.
    static engine::Ref<ModalMsg>& registered();

    static void showMessage(const std::string& msg);
    static void hideMessage();
};

}  // namespace Tavrin
