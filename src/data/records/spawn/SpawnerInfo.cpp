/*
 * Turns a spawner row into the descriptor from which a unit is made. The unit's own record is
 * looked up first, because it supplies the scale, colour and AI that the row leaves empty. The
 * result is kept with the row, so callers share one descriptor and a change made through it is
 * seen by the others.
 */
#include "data/records/spawn/SpawnerInfo.h"

#include "battle/units/AvatarInstInfo.h"
#include "core/DebugManager.h"
#include "core/util/Utility.h"
#include "data/records/attr/MonsterAttrInfo.h"
#include "data/records/unit/MonsterInfo.h"

namespace Tavrin {

const std::vector<std::shared_ptr<AvatarInstInfo>>& SpawnerInfo::avatars() const {
    return parsedOnce([this] {
        std::vector<std::shared_ptr<AvatarInstInfo>> list;
        // A failed lookup adds nothing, so the list never holds a null.
        if (auto avatar = DescribeAvatar()) list.push_back(std::move(avatar));
        return list;
    });
}

std::shared_ptr<AvatarInstInfo> SpawnerInfo::RandomAvatarInst() const {
    // The list has at most one entry, so the front is the only choice.
    return avatars().empty() ? nullptr : avatars().front();
}

// An empty cell leaves the descriptor's default, or takes the value of the unit's own row.
std::shared_ptr<AvatarInstInfo> SpawnerInfo::DescribeAvatar() const {
    auto avatar = std::make_shared<AvatarInstInfo>();
    avatar->name = getStrVal("avatarNames");
    avatar->tab = getStrVal("avatarTables");
    // Only the table name "hero" selects a hero; any other, an empty one included, means a
    // monster.
    const auto unit =
        AvatarInfo::GetInfo(avatar->name, avatar->tab == "hero" ? eAvatarType::hero : eAvatarType::monster);
    if (!unit) {
        DebugManager::LogError("no avatar info for : " + avatar->name);
        return nullptr;
    }
    const auto cellOr = [this](Field field, const std::string& fallback) {
        return getStrVal(field).empty() ? fallback : getStrVal(field);
    };

    avatar->isBoss = isBoss();
    avatar->faction = faction();
    avatar->score = score();
    avatar->star = r()->getInt("avatarStars", avatar->star);
    avatar->level = r()->getInt("avatarLevels", avatar->level);
    avatar->quality = r()->getInt("avatarQualitys", avatar->quality);
    avatar->scale = r()->getFloat("avatarScales", unit->scale());
    // The fallback colour depends on the side: the unit's player colour for faction "player", its
    // monster colour for any other.
    avatar->color = Utility::String2Color(
        cellOr("avatarColors", faction() == "player" ? unit->playerColor() : unit->monsterColor()));
    avatar->ai = cellOr("avatarAI", unit->ai());
    avatar->attInfo = MonsterAttrInfo::byName()[avatar->name];
    // Needs the quality and star set above. A hero's record fails the cast and its descriptor
    // keeps the default skills.
    if (const auto* monster = dynamic_cast<const MonsterInfo*>(unit.get())) {
        *avatar->skills = monster->getLevelledSkills(avatar->quality, avatar->star);
    }
    return avatar;
}

}  // namespace Tavrin
