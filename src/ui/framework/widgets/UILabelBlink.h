#pragma once

#include <optional>
#include <string>

#include "engine/scene/Behaviour.h"

namespace kit {
class Label;
}

namespace Tavrin {

// Flashes the label on its object for two seconds when the number that it shows rises or falls.
class UILabelBlink : public engine::Behaviour {
public:
    std::string text() const;
    void setInt(int value, bool blink) { setText(value, std::to_string(value), blink); }
    // The first value never flashes.
    void setText(int value, std::string text, bool blink);

    void blink(bool increase);
    void startBlink() { blink(blinkIncrease_); }
    void endBlink();
    bool isInBlink() const { return blinkTimer_ > 0; }

    void Describe(engine::Fields& fields) override;

protected:
    void OnUpdate() override;
    void OnDisable() override;

private:
    struct Colors {
        engine::Color gradientTop, gradientBottom, color;
    };

    kit::Label& Label() const;
    void Paint(const Colors& colors);

    Colors increase_;
    Colors decrease_;
    std::optional<Colors> own_;  // Held while it flashes.
    std::optional<int> preValue_;
    bool blinkIncrease_ = true;
    float blinkTimer_ = 0;
};

}  // namespace Tavrin
