#pragma once

#include <string>
#include <vector>

#include "core/util/RandomIndex.h"
#include "engine/scene/Behaviour.h"

namespace kit {
class Label;
}

namespace Tavrin {

// A news line whose messages run from right to left on a ring of labels, each with its pivot at its left.
class ScrollMessage : public engine::Behaviour {
public:
    // The one enabled last.
    static engine::Ref<ScrollMessage> Current();

    // Dropped when every label is in use.
    void addMessage(const std::string& text);
    // Whether the last message has come wholly into view.
    bool haveVacancy() const { return haveVacancy_; }
    void Describe(engine::Fields& fields) override;

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnUpdate() override;

private:
    int scrollWidth_ = 1136;
    int spacing_ = 150;
    float scrollSpeed_ = 50;
    std::vector<engine::Ref<kit::Label>> labels_;  // Oldest message first, then the free labels.
    bool haveVacancy_ = true;
};

// Feeds the ScrollMessage of its object with the texts `startTip` + number, in random order.
class ScrollTip : public engine::Behaviour {
public:
    void Describe(engine::Fields& fields) override;

protected:
    void OnStart() override;

private:
    void randomAddTip();

    std::string startTip_;
    int count_ = 0;
    RandomIndex randomIndex_{0};
};

}  // namespace Tavrin
