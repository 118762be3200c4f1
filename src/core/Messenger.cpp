#include "core/Messenger.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <vector>

#include "base/FirstUse.h"
#include "base/Text.h"
#include "core/DebugManager.h"

namespace Tavrin {
namespace {

constexpr char kAddMismatch[] =
    "Attempting to add listener with inconsistent signature for event type {0}. Current listeners have type "
    "{1} and listener being added has type {2}";
constexpr char kRemoveMismatch[] =
    "Attempting to remove listener with inconsistent signature for event type {0}. Current listeners have "
    "type {1} and listener being removed has type {2}";

std::string NameOf(const std::type_info& signature) {
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(signature.name(), nullptr, nullptr, nullptr), &std::free);
    return name ? name.get() : signature.name();
}

}  // namespace

struct Messenger::Table {
    // Listeners of one signature, in the order added.
    using Chain = std::vector<std::shared_ptr<const Listener>>;

    static Table& Get() { return base::FirstUse<Table>(); }

    // A listener whose owner is gone counts as removed, so it does not bind the key either.
    Chain& LiveChain(eEvent key) {
        Chain& chain = chains[key];
        std::erase_if(chain, [](const auto& listener) { return !listener->Alive(); });
        return chain;
    }

    Chain& ChainFor(eEvent key, const Listener& listener, const char* mismatch) {
        Chain& chain = LiveChain(key);
        if (chain.empty() || chain.front()->Signature() == listener.Signature()) return chain;
        throw ListenerException(
            base::Format(mismatch, key, NameOf(chain.front()->Signature()), NameOf(listener.Signature())));
    }

    std::map<eEvent, Chain> chains;
    std::set<eEvent> permanent;
};

void Messenger::Add(eEvent key, std::shared_ptr<const Listener> listener) {
    Table::Chain& chain = Table::Get().ChainFor(key, *listener, kAddMismatch);
    chain.push_back(std::move(listener));
}

void Messenger::Remove(eEvent key, const Listener& listener) {
    Table::Chain& chain = Table::Get().ChainFor(key, listener, kRemoveMismatch);
    const auto last =
        std::find_if(chain.rbegin(), chain.rend(), [&](const auto& held) { return held->Equals(listener); });
    if (last != chain.rend()) chain.erase(std::next(last).base());
}

void Messenger::Dispatch(eEvent key, const std::type_info& signature, const void* arguments) {
    const Table::Chain snapshot = Table::Get().LiveChain(key);
    if (snapshot.empty() || snapshot.front()->Signature() != signature) return;
    for (const auto& listener : snapshot) listener->Call(arguments);
}

size_t Messenger::ListenerCount() {
    size_t count = 0;
    for (const auto& [key, chain] : Table::Get().chains) {
        count += std::ranges::count_if(chain, [](const auto& listener) { return listener->Alive(); });
    }
    return count;
}

void Messenger::Cleanup() {
    Table& table = Table::Get();
    std::erase_if(table.chains, [&](const auto& entry) { return !table.permanent.contains(entry.first); });
}

void Messenger::MarkAsPermanent(eEvent key) {
    Table::Get().permanent.insert(key);
}

void Messenger::PrintEventTable() {
    DebugManager::Log("\t\t\t=== MESSENGER PrintEventTable ===");
    for (const auto& [key, chain] : Table::Get().chains) {
        if (!chain.empty())
            DebugManager::Log(base::Format("\t\t\t{0}\t\t{1}", key, NameOf(chain.front()->Signature())));
    }
    DebugManager::Log("\n");
}

Messenger::BroadcastException Messenger::CreateBroadcastSignatureException(const std::string& key) {
    return BroadcastException("Broadcasting message \"" + key +
                              "\" but listeners have a different signature than the broadcaster.");
}

}  // namespace Tavrin
