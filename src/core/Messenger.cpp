/*
 * Keeps the listeners of each event key in one shared table and calls them when the key is
 * broadcast. The templates in the header wrap typed callbacks as Listener objects and pack
 * arguments into a tuple; the code here sees just a signature and an untyped pointer. Add, Remove
 * and Dispatch look a key up through Table::Find, which first prunes listeners whose owners are
 * gone. The table has no lock, so calls must not overlap between threads.
 */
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
    // The demangler allocates its result with malloc, hence std::free as the deleter. It returns
    // null on failure, and the raw name is used instead.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(signature.name(), nullptr, nullptr, nullptr), &std::free);
    return name ? name.get() : signature.name();
}

}  // namespace

struct Messenger::Table {
    // Listeners of one signature, in the order added.
    struct Chain {
        std::vector<std::shared_ptr<const Listener>> listeners;
        // The key was taken by an empty callable: it stays, bound to no signature and with nobody to call.
        bool heldEmpty = false;
    };

    static Table& Get() { return base::FirstUse<Table>(); }

    // The key's chain, or null when the key is absent. A listener whose owner is gone counts as removed, so
    // it neither binds the key nor keeps it.
    Chain* Find(eEvent key) {
        const auto found = chains.find(key);
        if (found == chains.end()) return nullptr;
        Chain& chain = found->second;
        std::erase_if(chain.listeners, [](const auto& listener) { return !listener->Alive(); });
        if (chain.listeners.empty() && !chain.heldEmpty) {
            chains.erase(found);
            return nullptr;
        }
        return &chain;
    }

    static void CheckSignature(eEvent key, const Chain& chain, const Listener& listener,
                               const char* mismatch) {
        // Comparing with the first listener is enough, because Add lets no second signature into a
        // chain.
        if (chain.listeners.empty() || chain.listeners.front()->Signature() == listener.Signature()) return;
        throw ListenerException(base::Format(mismatch, key, NameOf(chain.listeners.front()->Signature()),
                                             NameOf(listener.Signature())));
    }

    std::map<eEvent, Chain> chains;
    std::set<eEvent> permanent;
};

void Messenger::Add(eEvent key, std::shared_ptr<const Listener> listener) {
    Table& table = Table::Get();
    Table::Chain* held = table.Find(key);
    // Checked before the table is touched, so a mismatch throws and leaves the existing listeners
    // as they were.
    if (held) Table::CheckSignature(key, *held, *listener, kAddMismatch);
    Table::Chain& chain = held ? *held : table.chains[key];
    // An empty callable takes only a key that has no listener.
    if (listener->Empty()) {
        chain.heldEmpty = chain.listeners.empty();
        return;
    }
    chain.listeners.push_back(std::move(listener));
    chain.heldEmpty = false;
}

void Messenger::Remove(eEvent key, const Listener& listener) {
    Table& table = Table::Get();
    Table::Chain* chain = table.Find(key);
    if (!chain) return;
    // Find keeps a chain without listeners only when an empty callable holds the key, so that is
    // the case reported here.
    if (chain->listeners.empty()) {
        throw ListenerException(base::Format(
            "Attempting to remove listener with for event type \"{0}\" but current listener is null.", key));
    }
    Table::CheckSignature(key, *chain, listener, kRemoveMismatch);
    auto& listeners = chain->listeners;
    const auto last = std::find_if(listeners.rbegin(), listeners.rend(),
                                   [&](const auto& held) { return held->Equals(listener); });
    // A reverse iterator's base() lies one element further on, hence the std::next. With listeners
    // A, B, A, removing A erases the third and leaves A, B.
    if (last != listeners.rend()) listeners.erase(std::next(last).base());
    // Dropping the key also frees it from its signature, so the next listener may bind it to other
    // argument types.
    if (listeners.empty()) table.chains.erase(key);
}

void Messenger::Dispatch(eEvent key, const std::type_info& signature, const void* arguments) {
    const Table::Chain* chain = Table::Get().Find(key);
    if (!chain || chain->listeners.empty()) return;
    // A listener may add or remove listeners, or erase this very chain, while it runs. The copy
    // keeps the loop valid and shares ownership, so a listener removed midway still exists when
    // its turn comes.
    const auto snapshot = chain->listeners;
    // Besides skipping a mismatch silently, this test protects Listener::Call, which casts the
    // untyped pointer back to a tuple of exactly these types.
    if (snapshot.front()->Signature() != signature) return;
    for (const auto& listener : snapshot) listener->Call(arguments);
}

size_t Messenger::ListenerCount() {
    size_t count = 0;
    for (const auto& [key, chain] : Table::Get().chains) {
        // This walk does not go through Find, so dead listeners may still be in the chains and
        // have to be filtered out.
        count +=
            std::ranges::count_if(chain.listeners, [](const auto& listener) { return listener->Alive(); });
    }
    return count;
}

void Messenger::Cleanup() {
    Table& table = Table::Get();
    // The set of permanent keys itself survives, so a key stays marked even while it has no chain.
    std::erase_if(table.chains, [&](const auto& entry) { return !table.permanent.contains(entry.first); });
}

void Messenger::MarkAsPermanent(eEvent key) {
    Table::Get().permanent.insert(key);
}

void Messenger::PrintEventTable() {
    DebugManager::Log("\t\t\t=== MESSENGER PrintEventTable ===");
    for (const auto& [key, chain] : Table::Get().chains) {
        if (!chain.listeners.empty()) {
            DebugManager::Log(
                base::Format("\t\t\t{0}\t\t{1}", key, NameOf(chain.listeners.front()->Signature())));
        }
    }
    DebugManager::Log("\n");
}

Messenger::BroadcastException Messenger::CreateBroadcastSignatureException(const std::string& key) {
    return BroadcastException("Broadcasting message \"" + key +
                              "\" but listeners have a different signature than the broadcaster.");
}

}  // namespace Tavrin
