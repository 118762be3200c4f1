/*
 * Sorts the level table into the lists that the screens ask for, in two separate stores. The
 * catalogue holds whole modes by difficulty or fight mode; the chapter map holds story levels by
 * camp, difficulty and chapter. Section queries read the chapter map, the chapter count is built
 * on them, and the free mode is derived from that count and the chapter titles. Lists are returned
 * by reference into these stores, so callers see shared data.
 */
#include <algorithm>
#include <map>
#include <tuple>

#include "data/records/level/LevelInfo.h"
#include "data/store/LocalizationInfo.h"

namespace Tavrin {
namespace {

using eDiff = LevelInfo::eDiff;
using List = LevelInfo::List;

// The levels of each mode, sorted once into the lists that the screens ask for on every refresh.
struct Catalogue {
    Catalogue() {
        for (const auto& level : LevelInfo::datas().All()) {
            if (level->levelType() == "story") {
                story[level->diff()].push_back(level);
            } else if (level->levelType() == "unify") {
                unify[level->diff()].push_back(level);
            } else if (level->levelType() == "challenge" &&
                       level->fightMode() != LevelInfo::eFightMode::invalid) {
                challenges[level->fightMode()].push_back(level);
            }
        }
        // Challenge rows with the same section stay in table order. Story and unify lists are not
        // sorted and keep the order of the table throughout.
        for (auto& [mode, levels] : challenges) std::ranges::stable_sort(levels, {}, &LevelInfo::sectionId);
    }

    // A list that is asked for and not there is added empty.
    std::map<eDiff, List> story;
    std::map<eDiff, List> unify;
    std::map<LevelInfo::eFightMode, List> challenges;
};

// The constructor reads the level table at the first request, so the table has to be loaded by
// then.
Catalogue& Levels() {
    return base::FirstUse<Catalogue>();
}

// The story levels by camp, difficulty and chapter. While there are none, every request looks again.
using Chapters = std::map<std::tuple<std::string, eDiff, int>, List>;
// Gives the stored chapter map an identity of its own, apart from the map's type.
struct ChaptersTag {};

const Chapters& StoryChapters() {
    Chapters& chapters = base::FirstUse<Chapters, ChaptersTag>();
    if (!chapters.empty()) return chapters;
    for (const auto& level : LevelInfo::datas().All()) {
        if (level->levelType() == "story")
            chapters[{level->camp(), level->diff(), level->chapterId()}].push_back(level);
    }
    return chapters;
}

// The count of chapters serves as the last chapter number, so chapters have to run from 1 without
// a gap: a count of 3 reads chapters 1, 2 and 3. Camps whose chapters have the same title share
// one entry, in the order wei, shu, wu.
LevelInfo::FreeLevels ListFreeChapters(eDiff diff) {
    LevelInfo::FreeLevels byTitle;
    for (const ECampType camp : {ECampType::wei, ECampType::shu, ECampType::wu}) {
        const std::string campName = base::EnumName(camp);
        const int chapterCount = LevelInfo::GetChapterCount(camp, diff);
        for (int chapter = 1; chapter <= chapterCount; ++chapter) {
            // A chapter has as many sections as at normal difficulty.
            const auto sections =
                static_cast<int>(LevelInfo::GetSections(campName, eDiff::normal, chapter).size());
            byTitle[LevelInfo::ChapterTitle(campName, chapter)].push_back({camp, chapter, sections});
        }
    }
    return byTitle;
}

}  // namespace

const List& LevelInfo::GetSections(std::string_view camp, eDiff diff, int chapter) {
    // Static, because the caller gets a reference to it.
    static const List kNone;
    const Chapters& chapters = StoryChapters();
    // Looks up without adding a key: an empty entry would make the map look filled and end the
    // retries of StoryChapters.
    const auto found = chapters.find({std::string(camp), diff, chapter});
    return found != chapters.end() ? found->second : kNone;
}

std::shared_ptr<LevelInfo> LevelInfo::GetFirstSection(ECampType camp, eDiff diff, int chapter) {
    std::shared_ptr<LevelInfo> first;
    for (const auto& level : GetSections(base::EnumName(camp), diff, chapter)) {
        // The loop runs to the end, so of several rows with section 1 the last one holds.
        if (level->sectionId() == 1) first = level;
    }
    return first;
}

std::shared_ptr<LevelInfo> LevelInfo::GetLastSection(ECampType camp, int chapter, eDiff diff) {
    const List& levels = GetSections(base::EnumName(camp), diff, chapter);
    const auto last = std::ranges::max_element(levels, {}, &LevelInfo::sectionId);
    // Sections 1, 2 and 5 give 5, while a chapter with section 1 alone gives null. The test
    // against the end must come first, as an empty chapter has no element to read.
    return last != levels.end() && (*last)->sectionId() > 1 ? *last : nullptr;
}

std::shared_ptr<LevelInfo> LevelInfo::GetSectionLevelInfo(ECampType camp, int chapter, int section,
                                                          eDiff diff) {
    const List& levels = GetSections(base::EnumName(camp), diff, chapter);
    const auto found = std::ranges::find(levels, section, &LevelInfo::sectionId);
    return found != levels.end() ? *found : nullptr;
}

// Tries each number up to maxStoryChapters and does not stop at a gap: chapters 1, 2 and 4 count
// as 3.
int LevelInfo::GetChapterCount(ECampType camp, eDiff diff) {
    int count = 0;
    for (int chapter = 1; chapter <= maxStoryChapters; ++chapter) {
        if (GetLastSection(camp, chapter, diff)) ++count;
    }
    return count;
}

std::string LevelInfo::ChapterTitle(std::string_view camp, int chapter) {
    return LocalizationInfo::getText(fmt::format("StoryChapter.{}.{}", camp, chapter));
}

const List& LevelInfo::GetStoryLevels(eDiff diff) {
    return Levels().story[diff];
}

const List& LevelInfo::GetUnifyLevels(eDiff diff) {
    return Levels().unify[diff];
}

const LevelInfo::FreeLevels& LevelInfo::GetFreeLevels(eDiff diff) {
    auto& byDifficulty = base::FirstUse<std::map<eDiff, FreeLevels>>();
    // Tested first because the argument of emplace is built even when the key is there, which
    // would list the chapters again at each call.
    if (!byDifficulty.contains(diff)) byDifficulty.emplace(diff, ListFreeChapters(diff));
    return byDifficulty.at(diff);
}

int LevelInfo::GetFreeChapterId(eDiff diff, const std::string& title, ECampType camp) {
    // An unknown title has no chapters to go through and ends at 0, which no chapter uses since
    // they are numbered from 1.
    for (const FreeLevelInfo& chapter : GetFreeLevels(diff).ValueOr(title)) {
        if (chapter.camp == camp) return chapter.chapterId;
    }
    return 0;
}

const List& LevelInfo::GetChallengeLevels(eFightMode mode) {
    return Levels().challenges[mode];
}

}  // namespace Tavrin
