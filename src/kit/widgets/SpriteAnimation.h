#pragma once

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace kit {

// Runs the sprite on its object through the sprites whose names start with a prefix, in order of name. It
// plays while it is enabled.
class SpriteAnimation : public engine::Behaviour {
public:
    const std::string& NamePrefix() const { return namePrefix_; }
    // A new prefix starts from its first frame.
    void SetNamePrefix(std::string prefix);

    int FrameCount() const { return static_cast<int>(frames_.size()); }
    int FrameIndex() const { return frameIndex_; }
    // Wraps around the number of frames.
    void SetFrameIndex(int index);

    void Describe(engine::Fields& fields) override;

    float framesPerSecond = 30;
    bool loop = true;

protected:
    void OnWake() override { FindFrames(); }
    void OnUpdate() override;

private:
    void FindFrames();

    std::string namePrefix_;
    std::vector<std::string> frames_;
    int frameIndex_ = 0;
    float framesDue_ = 0;
};

}  // namespace kit
