#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "player/save/SaveFault.h"

namespace Tavrin {

// How the game brought back a save that it could not use. The paths are within the account's folder.
struct Restoration {
    // The copy that the save now is: "backup", or "daily/20260103".
    std::string copy;
    // Why the save could not be used.
    SaveFault damage = SaveFault::missing;
    // Where the unusable file went: "aside/tavrin-20260103-120000"; empty when there was none.
    std::string keptAs;
    // Whether the copy took the save's place. A start that ended before then leaves the rest to the next.
    bool finished = true;
};

// The save could not be used, and its newest sound copy could not take its place. Every file is as it was.
class RestoreFailed : public std::runtime_error {
public:
    RestoreFailed(Restoration planned, const std::exception& cause);

    const Restoration& Planned() const { return planned_; }
    SaveFault Cause() const { return cause_; }

private:
    Restoration planned_;
    SaveFault cause_;
};

// The copies that the game keeps of a save, and the files beside it that it must not trust.
class SaveCopies {
public:
    SaveCopies(std::string save, std::string key);

    // Whether any copy is there, sound or not.
    bool Any() const;
    // The game writes in rollback mode only, so a write-ahead log beside the save is another program's, or
    // another save's. It is moved aside before SQLite would read it into the save.
    void KeepAsideWriteAheadLog() const;
    // A note of restores that cannot be read would be passed over at every start: it is moved aside once.
    void KeepAsideUnusableNote() const;
    // Puts the newest sound copy in the place of the save, and keeps aside whatever file and journal were
    // there. Nothing is moved when no copy is sound. A copy is read through a link as any other, which
    // changes nothing of the link's. When the copy cannot be put in place, throws RestoreFailed with every
    // file as it was. `detail` is for the log.
    std::optional<Restoration> Restore(SaveFault damage, const std::string& detail) const;
    // The restores that the player has not yet been told of, the earliest first. Each is noted before any
    // file is moved, so that a start that ends before the player hears of it leaves it to the next.
    std::vector<Restoration> Untold() const;
    void ForgetUntold() const;
    // Whether the save and its copies are all files of whole pages that the key does not open, as when the
    // key phrase is not the one they were written with. False when there is no file.
    bool KeyOpensNone() const;

    // The daily copies, whose names are dates, the latest date first.
    std::vector<std::string> DailyCopies() const;
    // The copies in the order in which the game wrote them, the last written first: each holds the count of
    // starts of the save it was taken from, which the clock cannot set back or forward. A copy that does
    // not open comes last; copies with the same count keep their order.
    std::vector<std::string> NewestFirst(const std::vector<std::string>& copies) const;
    // The file of the daily folder that may go to make room: a temporary of a copy that was cut off, or else
    // the copy written first among those that open as this account's saves. Nothing else there is the game's.
    std::optional<std::string> SpareDailyFile() const;
    // Whether the file is a daily copy that the game wrote of this save: named by its date, opening with the
    // key, and neither it nor the daily folder a link. Whatever else lies there may be the player's.
    bool IsOwnDailyCopy(const std::string& file) const;

private:
    // The backup, the copy made at the last start, then the daily copies.
    std::vector<std::string> Candidates() const;
    // The file is a link, or lies in a daily folder that is one.
    bool ThroughLink(const std::string& file) const;
    std::string DailyFolder() const;
    std::optional<int> StartsIn(const std::string& copy) const;
    // It opens with the key, every page and index is whole, and it holds a whole game.
    bool IsSound(const std::string& copy) const;
    // Makes a private copy first, so that a copy that cannot be written leaves the save where it was.
    // `earlier` are the restores still to be told before this one.
    void PutInPlace(const std::string& copy, const std::vector<Restoration>& earlier,
                    Restoration& restoration) const;
    // A free name in the folder "aside" for the file, with the time.
    std::string AsidePath(const std::string& file) const;
    // Moves a file to a path in "aside", and gives that path.
    std::string KeepAside(const std::string& file, std::string kept = {}) const;
    std::string NotePath() const;
    // None when the note is there but holds no restores; empty when there is no note.
    std::optional<std::vector<Restoration>> ReadNote() const;
    void Note(const std::vector<Restoration>& restorations) const;
    std::string WithinFolder(const std::string& path) const;

    std::string save_;
    std::string key_;
};

}  // namespace Tavrin
