/*
 * Runs a piece of work inside an SQLite savepoint and keeps one shared journal of undo steps and
 * announcements beside it. Nested runs add to the same journal. A failed run takes back its own
 * part and rethrows, while announcements wait until the outermost run has committed.
 */
#include "player/save/SaveTransaction.h"

#include <utility>
#include <vector>

#include "base/FirstUse.h"
#include "engine/Log.h"
#include "player/save/DBManager.h"
#include "player/save/SQLiteConnection.h"

namespace Tavrin {
namespace {

// What the open transactions have gathered, outermost first.
struct Journal {
    int depth = 0;
    std::vector<std::function<void()>> undos;
    std::vector<std::function<void()>> announcements;
};

Journal& TheJournal() {
    return base::FirstUse<Journal>();
}

void Begin(bool outermost) {
    SQLiteConnection& connection = DBManager::Connection();
    // After a full disk SQLite drops the whole transaction by itself. What follows must not commit alone.
    if (!outermost && !connection.InTransaction()) {
        throw SQLiteException::Misuse("the transaction has already been rolled back");
    }
    connection.Execute("SAVEPOINT work;");
}

void RollBackDatabase(bool outermost) {
    // SQLite may have ended the transaction by itself, and rolling back without one is an error.
    if (!DBManager::IsOpen() || !DBManager::Connection().InTransaction()) return;
    SQLiteConnection& connection = DBManager::Connection();
    if (outermost) {
        connection.Execute("ROLLBACK;");
    } else {
        // ROLLBACK TO undoes the changes but leaves the savepoint on the stack, so it is released
        // as well.
        connection.Execute("ROLLBACK TO work;");
        connection.Execute("RELEASE work;");
    }
}

void RollBackMemory(size_t keptUndos, size_t keptAnnouncements) {
    Journal& journal = TheJournal();
    for (; journal.undos.size() > keptUndos; journal.undos.pop_back()) journal.undos.back()();
    journal.announcements.resize(keptAnnouncements);
}

}  // namespace

void SaveTransaction::RunWork(const std::function<void()>& work, Told told) {
    Journal& journal = TheJournal();
    const bool outermost = journal.depth == 0;
    // If 2 undos are here and the work adds 3, a failure runs those 3 and leaves the 2 to the
    // outer level.
    const size_t undosBefore = journal.undos.size();
    const size_t announcementsBefore = journal.announcements.size();

    Begin(outermost);
    ++journal.depth;
    try {
        work();
        // For the outermost savepoint this is the commit, so it stands inside the try: when it
        // fails, memory is taken back too.
        DBManager::Connection().Execute("RELEASE work;");
    } catch (const std::exception& failure) {
        --journal.depth;
        engine::Guard([&] { RollBackDatabase(outermost); });
        RollBackMemory(undosBefore, announcementsBefore);
        if (outermost && told == Told::here && dynamic_cast<const SQLiteException*>(&failure))
            DBManager::ReportWriteFailure(failure);
        throw;
    }
    --journal.depth;
    if (!outermost) return;

    journal.undos.clear();
    // The list is emptied first, since an announcement may run a transaction of its own, which
    // must not find these again.
    for (const auto& announce : std::exchange(journal.announcements, {})) engine::Guard(announce);
}

void SaveTransaction::OnRollback(std::function<void()> undo) {
    if (TheJournal().depth > 0) TheJournal().undos.push_back(std::move(undo));
}

void SaveTransaction::OnCommit(std::function<void()> announce) {
    if (TheJournal().depth == 0) return announce();
    TheJournal().announcements.push_back(std::move(announce));
}

}  // namespace Tavrin
