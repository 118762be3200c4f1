#pragma once

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace engine {
class Texture;
}

namespace kit {
class Sprite;
}

namespace Tavrin {

// Runs a sprite through the frames `strAniBaseName` + four digits, and hides its object at the end unless it
// loops.
class SeqAnimation : public engine::Behaviour {
public:
    void PlayAnimation();
    void StopAnimation() { Node().SetActive(false); }
    void Describe(engine::Fields& fields) override;

protected:
    void OnWake() override;
    void OnEnable() override { time_ = 0; }
    void OnUpdate() override;

private:
    engine::Ref<kit::Sprite> sprAni_;  // Its own object's when unset.
    std::string baseName_;
    int startID_ = 0;
    int length_ = 1;
    int framesPerSecond_ = 30;
    bool loop_ = false;
    bool auto_ = false;
    bool trueTime_ = false;
    float time_ = 0;
};

// Plays the named animations of the SpriteAnimation on its object, each from a random frame.
class UIFrameAnim : public engine::Component {
public:
    void Play(const std::string& animName);
    // Also true after Stop.
    bool IsPlaying(const std::string& animName) const;
    void Stop();
    // The frames are drawn facing left.
    void setDir(bool left);
    int getCurFrameIndex() const;
};

// Runs the texture widget of its object, which shows "<name>_00000", on through
// SkillsAnim/<name>/<name>_00001 and up.
class UITextureAnim : public engine::Behaviour {
protected:
    void OnWake() override;
    void OnUpdate() override;

private:
    static constexpr float kInterval = 1.0f / 30;

    std::vector<const engine::Texture*> textures_;
    size_t index_ = 0;
    float timer_ = kInterval;
};

// Scrolls the texture of the widget on its object.
class UITextureUVAnim : public engine::Behaviour {
public:
    void Describe(engine::Fields& fields) override;

protected:
    void OnUpdate() override;

private:
    engine::Vec2 speed_{0, 0};
};

}  // namespace Tavrin
