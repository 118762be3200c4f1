#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace Tavrin {

// A badge that fits its child "Sprite" around the text of its child "Label".
class Badge : public engine::Behaviour {
protected:
    explicit Badge(int padding) : padding_(padding) {}
    void SetText(std::string text);
    void OnUpdate() override;

private:
    int padding_;
};

class NumTip : public Badge {
public:
    NumTip() : Badge(0) {}
    void setNum(int number) { SetText(std::to_string(number)); }
};

class StringTip : public Badge {
public:
    StringTip() : Badge(10) {}
    void setString(std::string text) { SetText(std::move(text)); }
};

}  // namespace Tavrin
