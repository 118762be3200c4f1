#pragma once

#include <optional>
#include <string>

#include "core/Callback.h"
#include "engine/scene/Behaviour.h"

namespace Tavrin {

using DelVoid = Callback<>;

// Reveals a text on its object's label, one character at a time, in real time.
class TypewriterEffect : public engine::Behaviour {
public:
    void SetText(std::string text);

    void Describe(engine::Fields& fields) override;

    int charsPerSecond = 40;
    DelVoid onFinished;

protected:
    void OnUpdate() override;

private:
    void OnFinished();

    std::optional<std::string> text_;
    size_t offset_ = 0;  // The bytes that show.
    double nextChar_ = 0;
};

}  // namespace Tavrin
