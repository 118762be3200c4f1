#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "base/Delegate.h"
#include "engine/Log.h"

namespace Tavrin {

// Listeners by topic, and the notices that wait for them. Equal notices fold into the first.
template <class... Args>
class NoticeBoard {
public:
    using Listeners = base::Event<Args...>;

    // It refers to the topic's list, so it reaches whoever listens at the time of delivery.
    struct Notice {
        // A listener that throws is logged and does not cost the other notices their turn.
        void Deliver() const {
            engine::Guard([this] { std::apply(*listeners, arguments); });
        }

        std::shared_ptr<Listeners> listeners;
        std::tuple<Args...> arguments;
    };

    void Listen(std::string_view topic, typename Listeners::Listener listener) {
        std::shared_ptr<Listeners>& listeners = topics_[std::string(topic)];
        if (!listeners) listeners = std::make_shared<Listeners>();
        *listeners += std::move(listener);
    }

    void StopListening(std::string_view topic, const typename Listeners::Listener& listener) {
        const auto found = topics_.find(topic);
        if (found == topics_.end()) return;
        *found->second -= listener;
        if (found->second->Empty()) topics_.erase(found);
    }

    // Queues nothing for a topic that nobody listens to.
    void Raise(std::string_view topic, Args... arguments) {
        const auto found = topics_.find(topic);
        if (found == topics_.end() || !raised_.emplace(found->second.get(), arguments...).second) return;
        pending_.push_back({found->second, {arguments...}});
    }

    std::vector<Notice> TakePending() {
        raised_.clear();
        return std::exchange(pending_, {});
    }

private:
    std::map<std::string, std::shared_ptr<Listeners>, std::less<>> topics_;
    std::vector<Notice> pending_;
    std::set<std::tuple<const Listeners*, Args...>> raised_;
};

}  // namespace Tavrin
