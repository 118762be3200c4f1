/*
 * Finds the newest sound copy of a save and puts it in the save's place, keeping what was there.
 * Copies are ranked by the start count stored in each, and the first to pass a full check is
 * written beside the save before anything moves. A note on disk records the restore before the
 * move and is marked finished after it, so a later start can complete or report one that was cut
 * off. The object holds only the save's path and key, so each call reads the disk afresh.
 */
#include "player/save/SaveCopies.h"

#include <fmt/core.h>

#include <algorithm>
#include <bitset>
#include <functional>
#include <ranges>
#include <stdexcept>

#include "base/Files.h"
#include "base/Json.h"
#include "engine/Log.h"
#include "engine/time/Clock.h"
#include "player/save/DataService.h"
#include "player/save/SQLiteConnection.h"
#include "player/save/SaveFiles.h"

namespace Tavrin {
namespace {

constexpr const char* kWriteAheadEndings[] = {"-wal", "-shm"};
constexpr size_t kDateNameLength = 8;
// Of a copy that is being written.
constexpr std::string_view kTemporaryEnding = ".tmp";

// "yyyyMMdd"
bool IsDateName(const std::string& name) {
    return name.size() == kDateNameLength &&
           std::ranges::all_of(name, [](char c) { return c >= '0' && c <= '9'; });
}

// An encrypted save is whole pages of at least 512 bytes, and its first kilobyte reads as random bytes, in
// which nearly every byte value shows. A file of zeros, of text or of one repeated byte does not.
constexpr size_t kSmallestPage = 512;
constexpr size_t kSample = 1024;
// A kilobyte of random bytes shows about 251 of the 256 values on average, so 200 leaves a wide
// margin, while text stays far below it.
constexpr size_t kLeastDistinctBytes = 200;
constexpr size_t kByteValues = 256;

bool LooksEncrypted(const std::string& file) {
    const std::optional<std::string> bytes = base::ReadFile(file);
    // 1024 bytes is the least that passes; 1500 is long enough but no multiple of 512. A file that
    // cannot be read counts as not encrypted.
    if (!bytes || bytes->size() < kSample || bytes->size() % kSmallestPage != 0) return false;
    std::bitset<kByteValues> seen;
    for (const unsigned char byte : std::string_view(*bytes).substr(0, kSample)) seen.set(byte);
    return seen.count() >= kLeastDistinctBytes;
}

bool RefusesKey(const std::string& file, const std::string& key) {
    try {
        // Opening alone need not touch the file's content; asking for the user version makes
        // SQLite read the first page, where a wrong key shows.
        SQLiteConnection(file, key, SQLiteConnection::Access::ReadOnly).UserVersion();
        return false;
    } catch (const SQLiteException& failure) {
        // Other failures, such as a lack of permission, say nothing about the key and do not count
        // as a refusal.
        return failure.IsUnreadable();
    }
}

// "yyyyMMdd.tmp", which a copy that was cut off leaves.
bool IsLeftoverTemporary(const std::string& file) {
    return base::FileExtension(file) == kTemporaryEnding && IsDateName(base::FileStem(file));
}

}  // namespace

SaveCopies::SaveCopies(std::string save, std::string key) : save_(std::move(save)), key_(std::move(key)) {}

std::vector<std::string> SaveCopies::Candidates() const {
    const std::string folder = base::FolderOf(save_);
    // The order decides ties: NewestFirst keeps it among equal start counts, so the backup is
    // tried before a daily copy of the same start.
    std::vector<std::string> candidates = {base::JoinPath(folder, "backup"), save_ + ".tmp"};
    const std::vector<std::string> daily = DailyCopies();
    candidates.insert(candidates.end(), daily.begin(), daily.end());
    return candidates;
}

bool SaveCopies::ThroughLink(const std::string& file) const {
    return base::IsLink(file) || (base::FolderOf(file) == DailyFolder() && base::IsLink(DailyFolder()));
}

std::string SaveCopies::DailyFolder() const {
    return base::JoinPath(base::FolderOf(save_), "daily");
}

std::vector<std::string> SaveCopies::DailyCopies() const {
    std::vector<std::string> copies = base::ListFiles(DailyFolder());
    // A write that was cut off leaves its temporary beside the copies.
    std::erase_if(copies, [](const std::string& copy) { return !IsDateName(base::FileName(copy)); });
    // Names of the form yyyyMMdd sort as their dates do, so this puts the latest first as long as
    // ListFiles gives names in rising order.
    std::ranges::reverse(copies);
    return copies;
}

std::optional<std::string> SaveCopies::SpareDailyFile() const {
    // A link there may lead to anyone's file: it never goes.
    std::vector<std::string> files = base::ListFiles(DailyFolder());
    std::erase_if(files, base::IsLink);
    // A leftover is no finished copy and is no candidate for a restore, so it goes before any copy
    // that is.
    if (const auto leftover = std::ranges::find_if(files, IsLeftoverTemporary); leftover != files.end())
        return *leftover;

    std::vector<std::string> copies = DailyCopies();
    std::erase_if(copies, [&](const std::string& copy) { return !IsOwnDailyCopy(copy); });
    if (copies.empty()) return std::nullopt;
    // Each copy left has a start count, as IsOwnDailyCopy requires one. With counts 12, 15 and 9
    // the order is 15, 12, 9, and the copy with 9 is given.
    return NewestFirst(copies).back();
}

bool SaveCopies::IsOwnDailyCopy(const std::string& file) const {
    // The checks of path and name come first, so that a file of another kind is not opened as a
    // database.
    return base::FolderOf(file) == DailyFolder() && !ThroughLink(file) && IsDateName(base::FileName(file)) &&
           StartsIn(file).has_value();
}

std::vector<std::string> SaveCopies::NewestFirst(const std::vector<std::string>& copies) const {
    std::vector<std::pair<std::string, std::optional<int>>> counted;
    for (const std::string& copy : copies) counted.emplace_back(copy, StartsIn(copy));
    // An empty optional compares less than any number, so copies that do not open end up last.
    // Counts 7, none, 9, 7 become 9, 7, 7, none, and the two sevens stay as they came.
    std::ranges::stable_sort(counted, std::greater{}, [](const auto& entry) { return entry.second; });
    std::vector<std::string> ordered;
    for (auto& [copy, starts] : counted) ordered.push_back(std::move(copy));
    return ordered;
}

std::optional<int> SaveCopies::StartsIn(const std::string& copy) const {
    if (!base::FileExists(copy)) return std::nullopt;
    try {
        return SQLiteConnection(copy, key_, SQLiteConnection::Access::ReadOnly).UserVersion();
    } catch (const SQLiteException&) {
        return std::nullopt;
    }
}

bool SaveCopies::Any() const {
    return std::ranges::any_of(Candidates(), base::FileExists);
}

bool SaveCopies::IsSound(const std::string& copy) const {
    if (!base::FileExists(copy)) return false;
    try {
        SQLiteConnection connection(copy, key_, SQLiteConnection::Access::ReadOnly);
        // Whole pages are not enough: an empty database has no integrity problems either, yet
        // holds no game. The version and the parts are therefore checked too.
        return connection.IntegrityProblems().empty() && !DataService::VersionIn(connection).empty() &&
               DataService::MissingPart(connection).empty();
    } catch (const SQLiteException& failure) {
        engine::Log::Warning(fmt::format("The copy {} is not sound: {}", copy, failure.what()));
        return false;
    }
}

void SaveCopies::KeepAsideWriteAheadLog() const {
    for (const char* ending : kWriteAheadEndings) {
        const std::string log = save_ + ending;
        if (!base::FileExists(log)) continue;
        // The move happens inside the arguments of the message: dropping the log call would leave
        // the file in place. If the move fails, the exception reaches the caller.
        engine::Log::Warning(
            fmt::format("Moved {}, which the game never writes, to {}", log, KeepAside(log)));
    }
}

// The base class is built first, so the message reads the copy's name before `planned` is moved
// from.
RestoreFailed::RestoreFailed(Restoration planned, const std::exception& cause)
    : std::runtime_error(fmt::format("the copy \"{}\" could not be put in the save's place: {}", planned.copy,
                                     cause.what())),
      planned_(std::move(planned)),
      cause_(FaultOf(cause)) {}

std::optional<Restoration> SaveCopies::Restore(SaveFault damage, const std::string& detail) const {
    const std::vector<std::string> candidates = NewestFirst(Candidates());
    // The search stops at the first sound copy, so the older ones are spared the reading of every
    // page.
    const auto sound =
        std::ranges::find_if(candidates, [&](const std::string& copy) { return IsSound(copy); });
    if (sound == candidates.end()) return std::nullopt;

    Restoration restoration{.copy = WithinFolder(*sound), .damage = damage};
    // A restore that a start began and did not finish is finished by this one. That start may have moved the
    // damaged save aside already, which left it missing.
    std::vector<Restoration> earlier = Untold();
    // PutInPlace appends its restore at the end, so only the last entry can be one that was cut
    // off. If the save is now missing, its recorded damage and aside path are carried over, and
    // the player hears of damaged pages, say, instead of a missing file. The old entry is dropped
    // either way, so that one restore is not told twice.
    if (!earlier.empty() && !earlier.back().finished) {
        if (damage == SaveFault::missing) {
            restoration.damage = earlier.back().damage;
            restoration.keptAs = earlier.back().keptAs;
        }
        earlier.pop_back();
    }
    try {
        PutInPlace(*sound, earlier, restoration);
    } catch (const std::exception& failure) {
        engine::Log::Warning(
            fmt::format("Could not restore {} from {} ({}): {}", save_, *sound, detail, failure.what()));
        // PutInPlace may have filled in `keptAs` before it failed, so the planned restore can name
        // a file that was moved back.
        throw RestoreFailed(restoration, failure);
    }
    engine::Log::Warning(fmt::format("Restored {} from {} ({})", save_, *sound, detail));
    return restoration;
}

void SaveCopies::PutInPlace(const std::string& copy, const std::vector<Restoration>& earlier,
                            Restoration& restoration) const {
    const ScratchDatabase restored(save_ + ".restoring");
    // This comes before the note and the moves: if the copying fails, the save, its journal and
    // the note are still untouched.
    SaveFiles::Copy(copy, restored.Path());
    // Read again because `earlier` may lack an unfinished entry that Restore dropped. A rollback
    // has to write that entry back too.
    const std::vector<Restoration> noted = Untold();
    const bool saveThere = base::FileExists(save_);
    // The name is picked before the move because the note must already hold it. With no save
    // there, `keptAs` stays as Restore set it.
    const std::string kept = saveThere ? AsidePath(save_) : "";
    if (saveThere) restoration.keptAs = WithinFolder(kept);
    std::vector<Restoration> untold = earlier;
    untold.push_back(restoration);
    untold.back().finished = false;
    // If the note cannot be written, this throws while every file is still in its place.
    Note(untold);
    // The files moved aside, as (from, to), to be put back should the copy not take their place.
    std::vector<std::pair<std::string, std::string>> moved;
    try {
        // The pair is added only once the move has succeeded, so the rollback does not touch a
        // file that never left.
        if (saveThere) moved.emplace_back(save_, KeepAside(save_, kept));
        // SQLite would play a journal left beside the save into the copy.
        if (const std::string journal = SaveFiles::JournalOf(save_); base::FileExists(journal)) {
            moved.emplace_back(journal, KeepAside(journal));
        }
        restored.MoveTo(save_);
    } catch (const std::exception&) {
        for (const auto& [from, to] : moved | std::views::reverse) (void)base::RenameDurably(to, from);
        engine::Guard([&] { Note(noted); });
        throw;
    }
    // Should this fail, the next start still tells the restore, which it finds in place.
    untold.back().finished = true;
    engine::Guard([&] { Note(untold); });
}

bool SaveCopies::KeyOpensNone() const {
    std::vector<std::string> files = Candidates();
    files.push_back(save_);
    std::erase_if(files, [](const std::string& file) { return !base::FileExists(file); });
    // One file that opens, or that does not look encrypted, makes the answer false. Looks are
    // tested first because a file of zeros is refused as well, which points to damage and not to
    // another key.
    return !files.empty() && std::ranges::all_of(files, [&](const std::string& file) {
        return LooksEncrypted(file) && RefusesKey(file, key_);
    });
}

std::string SaveCopies::AsidePath(const std::string& file) const {
    const std::string aside = base::JoinPath(base::FolderOf(save_), "aside");
    SaveFiles::RequireNoLink(aside);
    const std::string stem =
        base::JoinPath(aside, base::FileName(file) + engine::Clock::Now().ToString("-yyyyMMdd-HHmmss"));
    std::string kept = stem;
    // The time is exact only to the second. When "tavrin-20260103-120000" is taken,
    // "tavrin-20260103-120000-2" is tried, then "-3".
    for (int again = 2; base::FileExists(kept); ++again) kept = fmt::format("{}-{}", stem, again);
    return kept;
}

std::string SaveCopies::KeepAside(const std::string& file, std::string kept) const {
    // PutInPlace passes the path that its note already names; other callers leave it empty and get
    // a fresh one.
    if (kept.empty()) kept = AsidePath(file);
    base::CreateFolders(base::FolderOf(kept));
    // A failed move throws, so no caller goes on as if the file were gone. Failing to make it
    // private only warns, as the move is done by then.
    if (std::string error; !base::RenameDurably(file, kept, &error)) throw std::runtime_error(error);
    // It may be a save of an older game, which was readable by all.
    if (std::string error; !base::MakePrivate(kept, &error)) engine::Log::Warning(error);
    return kept;
}

std::string SaveCopies::NotePath() const {
    return base::JoinPath(base::FolderOf(save_), "restored");
}

// The note is written whole or not at all; a start that cannot write it restores nothing.
void SaveCopies::Note(const std::vector<Restoration>& restorations) const {
    // No restores means no note: ReadNote takes an empty array for an unusable one.
    if (restorations.empty()) {
        if (!base::RemoveFile(NotePath())) throw std::runtime_error("cannot remove " + NotePath());
        return;
    }
    base::Json note = base::Json::Array();
    for (const Restoration& restoration : restorations) {
        note.Add(base::Json::Object({{"copy", restoration.copy},
                                     {"damage", base::EnumName(restoration.damage)},
                                     {"keptAs", restoration.keptAs},
                                     {"finished", restoration.finished}}));
    }
    if (std::string error; !base::WritePrivateFileAtomic(NotePath(), note.ToString(), &error))
        throw std::runtime_error(error);
}

// An earlier version of the game noted one restore as an object of its own, before its files were moved.
std::optional<std::vector<Restoration>> SaveCopies::ReadNote() const {
    const std::optional<std::string> text = base::ReadFile(NotePath());
    if (!text) return std::vector<Restoration>();
    const base::Json note = base::Json::Parse(*text);
    std::vector<Restoration> restorations;
    for (const base::Json& entry : note.IsObject() ? std::vector{note} : note.Items()) {
        const std::optional<SaveFault> damage = base::ParseEnum<SaveFault>(entry["damage"].Text());
        // One bad entry makes the whole note unusable, so that a list with gaps is not taken for
        // complete.
        if (!entry.IsObject() || entry["copy"].Text().empty() || !damage) return std::nullopt;
        restorations.push_back({.copy = entry["copy"].Text(),
                                .damage = *damage,
                                .keptAs = entry["keptAs"].Text(),
                                .finished = entry["finished"].AsBool()});
    }
    if (restorations.empty()) return std::nullopt;
    return restorations;
}

std::vector<Restoration> SaveCopies::Untold() const {
    if (base::IsLink(NotePath())) {
        engine::Log::Warning(NotePath() + " is a link, which the game does not follow");
        return {};
    }
    if (std::optional<std::vector<Restoration>> restorations = ReadNote()) return std::move(*restorations);
    engine::Log::Warning(NotePath() + " is no note of a restore");
    return {};
}

void SaveCopies::KeepAsideUnusableNote() const {
    // ReadNote gives an empty list, not none, when there is no note, so a missing note also ends
    // here.
    if (base::IsLink(NotePath()) || ReadNote()) return;
    engine::Guard([&] {
        engine::Log::Warning(
            fmt::format("Moved {}, which is no note of a restore, to {}", NotePath(), KeepAside(NotePath())));
    });
}

void SaveCopies::ForgetUntold() const {
    if (!base::RemoveFile(NotePath())) engine::Log::Warning("Cannot remove " + NotePath());
}

std::string SaveCopies::WithinFolder(const std::string& path) const {
    // The path must lie under the save's folder. With "/s/42" as the folder, six characters are
    // cut, and "/s/42/daily/20260103" becomes "daily/20260103".
    return path.substr(base::FolderOf(save_).size() + 1);
}

}  // namespace Tavrin
