/*
 * Changes the player's save through the game's own record classes, checks its stored rows, and
 * fills a disk. Each command takes its arguments from Words in the order in which a script writes
 * them. Those that change the save then let the game run for kNoticeSeconds; DoSaved and DoFill
 * pass no game time. A command fails by throwing std::runtime_error, and what it changed before
 * that stays changed.
 */
#include "drive/SaveCommands.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "base/Numbers.h"
#include "base/Text.h"
#include "data/records/level/LevelEnums.h"
#include "data/records/unit/HeroInfo.h"
#include "drive/Script.h"
#include "drive/VirtualGame.h"
#include "player/records/HeroInstInfo.h"
#include "player/records/ItemInstInfoBase.h"
#include "player/records/LevelInstInfo.h"
#include "player/save/SQLiteData.h"
#include "ui/meta/items/ItemRows.h"

namespace drive {
namespace {

using namespace Tavrin;

constexpr int kAllStars = 3;
// Long enough for the screens to hear of a change.
constexpr float kNoticeSeconds = 0.1f;

// A fraction is rounded rather than refused: 2.6 counts as 3.
int WholeNumber(Words& words) {
    return base::RoundToInt(words.Number());
}

std::string ItemName(const std::string& name) {
    if (!FindItemRow(name)) throw std::runtime_error("there is no item " + name);
    return name;
}

// Splits at the first '=', so the value may hold more of them: "name=a=b" compares the column
// "name" with "a=b". Only the stored value is trimmed.
bool Holds(const base::Json& row, const std::string& condition) {
    const size_t equals = condition.find('=');
    if (equals == std::string::npos) throw std::runtime_error("expected COLUMN=VALUE");
    return base::Trim(row[condition.substr(0, equals)].AsString()) == condition.substr(equals + 1);
}

// Large writes fill the disk quickly, and single bytes take the last of its room.
constexpr size_t kLargestFill = 1 << 20;
constexpr off_t kKilobyte = 1024;

}  // namespace

void DoGive(VirtualGame& game, Words& words) {
    const std::string name = words.Word();
    if (!HeroInfo::IsHero(name)) {
        // Without an amount, one item is added. After a hero's name no amount is read, and a hero
        // that the player already has is left alone without an error.
        ItemInstInfoBase::AddItemCount(ItemName(name), words.AtEnd() ? 1 : WholeNumber(words), false);
    } else if (!HeroInstInfo::HasHero(name)) {
        HeroInstInfo::AddNew(name, true);
    }
    game.Wait(kNoticeSeconds);
}

void DoRecruit(VirtualGame& game, Words& words) {
    if (!HeroInstInfo::AddNew(words.Word(), false)) throw std::runtime_error("that card cannot be gained");
    game.Wait(kNoticeSeconds);
}

void DoStock(VirtualGame& game, Words& words) {
    const std::string name = ItemName(words.Word());
    // Works by the difference, so the amount given is the stock afterwards: with 5 held and 3
    // asked for, lacking is -2 and 2 are removed. At 0 the save is not touched.
    const int lacking = WholeNumber(words) - ItemInstInfoBase::GetItemCount(name);
    if (lacking > 0) ItemInstInfoBase::AddItemCount(name, lacking, false);
    if (lacking < 0) ItemInstInfoBase::RemoveItemCount(name, -lacking);
    game.Wait(kNoticeSeconds);
}

void DoCard(VirtualGame& game, Words& words) {
    const auto card = HeroInstInfo::byName(words.Word());
    if (!card) throw std::runtime_error("the player has no such card");
    const std::string what = words.Word();
    const int value = WholeNumber(words);
    if (what == "level") {
        card->SetLevel(value);
    } else if (what == "star") {
        // Whatever is neither "level" nor "star" must be the name of an eEquipPos.
        card->SetStar(value);
    } else if (const auto pos = base::ParseEnum<eEquipPos>(what)) {
        card->SetEquip(*pos, value);
    } else {
        throw std::runtime_error("a card has no " + what);
    }
    game.Wait(kNoticeSeconds);
}

void DoWin(VirtualGame& game, Words& words) {
    const auto level = LevelInfo::datasByName()[words.Word()];
    if (!level) throw std::runtime_error("there is no such level");
    // A level whose type does not parse is recorded as a story level.
    const auto type = base::ParseEnum<eInstanceLevelType>(level->levelType());
    LevelInstInfo::SetLevelStar(level, words.AtEnd() ? kAllStars : WholeNumber(words),
                                type.value_or(eInstanceLevelType::story));
    game.Wait(kNoticeSeconds);
}

void DoSaved(VirtualGame&, Words& words) {
    const std::string table = words.Word();
    std::vector<std::string> conditions;
    while (!words.AtEnd()) conditions.push_back(words.Word());
    std::string seen;
    for (const auto& stored : SQLiteData::GetRows(table)) {
        const base::Json row = stored->ToJson();
        // One row that meets every condition is enough. Without conditions any row will do, so the
        // command then fails only on an empty table. Rows passed over are kept for the message.
        if (std::ranges::all_of(conditions, [&](const std::string& one) { return Holds(row, one); })) return;
        seen += "\n" + row.ToString();
    }
    throw std::runtime_error("no such row among:" + seen);
}

void DoFill(VirtualGame&, Words& words) {
    const std::string path = words.Path();
    // Given in kilobytes: 64 leaves 65536 bytes. The file first takes all the room there is and
    // then gives this much back.
    const off_t room = words.AtEnd() ? 0 : WholeNumber(words) * kKilobyte;
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (file < 0) throw std::runtime_error(path + ": " + std::strerror(errno));
    const std::vector<char> zeros(kLargestFill);
    int error = 0;
    // Each size is written until it no longer fits whole, then halved, from 1 MiB down to a single
    // byte.
    for (size_t size = kLargestFill; size > 0; size /= 2) {
        while (write(file, zeros.data(), size) == static_cast<ssize_t>(size)) {
        }
        // A short write sets no errno, but the last size is one byte, which cannot be written in
        // part. The error left after the loop is therefore the one that stopped that byte.
        error = errno;
    }
    const off_t filled = lseek(file, 0, SEEK_END);
    // A file shorter than the room asked for is cut to nothing, not to a negative length.
    const bool freed = ftruncate(file, std::max<off_t>(0, filled - room)) == 0;
    close(file);
    // A full disk is the wanted outcome here; any other error means that writing stopped for
    // another reason.
    if (error != ENOSPC) throw std::runtime_error(path + " did not fill its disk: " + std::strerror(error));
    if (!freed) throw std::runtime_error(path + " could not leave room: " + std::strerror(errno));
}

}  // namespace drive
