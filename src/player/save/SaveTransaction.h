#pragma once

#include <functional>
#include <type_traits>

namespace Tavrin {

// Makes several changes of the save one: after a crash or an error either all of them are there or none.
//
//     SaveTransaction::Run([&] {
//         if (ItemInstInfoBase::RemoveItemCount("baozi", price)) HeroInstInfo::AddNew(hero, false);
//     });
//
// Transactions nest, because game events fire inside writers and their listeners write again.
class SaveTransaction {
public:
    // Gives what `work` returns. When it throws, the database and the mirrors go back to what they were
    // and the error passes on; the player is told when the database itself failed.
    template <class Work>
    static auto Run(Work work) {
        if constexpr (std::is_void_v<decltype(work())>) {
            RunWork(std::ref(work), Told::here);
        } else {
            decltype(work()) result{};
            RunWork([&] { result = work(); }, Told::here);
            return result;
        }
    }
    // The same, for a caller that tells the player of a failure on a screen of its own.
    static void RunToldByCaller(const std::function<void()>& work) { RunWork(work, Told::byCaller); }

    // Inside a transaction: how to take back a change made in memory, should it fail. Newest runs first.
    static void OnRollback(std::function<void()> undo);
    // Shows a gain only once it is safely on disk: at once outside a transaction, never if it fails.
    static void OnCommit(std::function<void()> announce);

private:
    enum class Told { here, byCaller };

    static void RunWork(const std::function<void()>& work, Told told);
};

}  // namespace Tavrin
