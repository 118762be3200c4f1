/*
 * Queues change notices for tables and delivers them later in a batch. checkNotify raises each
 * change on three boards, and listeners hear of it when pushNotify takes what is pending and
 * delivers it. The functions share the one Notices object that Boards returns.
 */
#include "base/FirstUse.h"
#include "data/store/NoticeBoard.h"
#include "data/store/Tables.h"

namespace Tavrin {
namespace {

struct Notices {
    NoticeBoard<> tableChanged;
    NoticeBoard<> records;
    NoticeBoard<Tables::Opt, int> tables;
};

Notices& Boards() {
    return base::FirstUse<Notices>();
}

// Registering, removing and raising must build the key alike, or a record's listener is not found:
// table "hero" and id 7 give "hero_7".
std::string RecordKey(std::string_view table, int id) {
    return fmt::format("{}_{}", table, id);
}

}  // namespace

void Tables::registNotify(std::string_view table, OptDelegate listener) {
    Boards().tables.Listen(table, std::move(listener));
}

void Tables::unregistNotify(std::string_view table, const OptDelegate& listener) {
    Boards().tables.StopListening(table, listener);
}

void Tables::registNotify(std::string_view table, int id, VoidDelegate listener) {
    Boards().records.Listen(RecordKey(table, id), std::move(listener));
}

void Tables::unregistNotify(std::string_view table, int id, const VoidDelegate& listener) {
    Boards().records.StopListening(RecordKey(table, id), listener);
}

void Tables::registClearTableNotify(std::string_view table, VoidDelegate listener) {
    Boards().tableChanged.Listen(table, std::move(listener));
}

void Tables::unregistClearTableNotify(std::string_view table, const VoidDelegate& listener) {
    Boards().tableChanged.StopListening(table, listener);
}

void Tables::clearNotify() {
    // This drops the listeners of all three boards, not just the notices still pending.
    Boards() = {};
}

void Tables::checkNotify(Opt op, std::string_view table, int id) {
    Boards().tableChanged.Raise(table);
    Boards().tables.Raise(table, op, id);
    Boards().records.Raise(RecordKey(table, id));
}

void Tables::pushNotify() {
    // All three boards are read before the first delivery, so a change that a listener raises is
    // not part of this round.
    const auto tableChanged = Boards().tableChanged.TakePending();
    const auto records = Boards().records.TakePending();
    const auto tables = Boards().tables.TakePending();
    for (const auto& notice : tableChanged) notice.Deliver();
    for (const auto& notice : records) notice.Deliver();
    for (const auto& notice : tables) notice.Deliver();
}

}  // namespace Tavrin
