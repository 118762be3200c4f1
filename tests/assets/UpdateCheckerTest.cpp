#include <gmock/gmock.h>

#include "assets/UpdateChecker.h"
#include "base/Files.h"
#include "core/GameBehaviour.h"
#include "engine/EngineTest.h"
#include "engine/platform/Settings.h"
#include "kit/widgets/Label.h"

namespace Tavrin::UpdateUtility {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class UpdateCheckerTest : public engine::EngineTest {
protected:
    static std::string Shipped(const std::string& file) {
        return UpdateChecker::AppContentPath() + "HotUpdate/" + file;
    }
    static std::string Writable(const std::string& file) {
        return UpdateChecker::DataPath() + "HotUpdate/" + file;
    }
    static void Write(const std::string& path, std::string_view bytes) {
        ASSERT_TRUE(base::WriteFileAtomic(path, bytes));
    }

    // Ships the tables A, B and C, all with this content.
    static void Ship(const std::string& content, std::string list = "") {
        engine::Settings::Set("packageFolder", UpdateChecker::DataPath() + "package");
        for (const std::string name : {"A", "B", "C"}) {
            Write(Shipped(name + ".tavrin"), content);
            list += name + "|" + UpdateChecker::Md5File(Shipped(name + ".tavrin")) + "\n";
        }
        Write(Shipped("files.txt"), list);
    }

    // Which part of the start-up failure notice shows, or "" when none does.
    static std::string Notice() {
        for (const char* part : {"Damaged", "NotInstalled"}) {
            const engine::SceneObject* shown = engine::Scene::Get().Find("StartupError/" + std::string(part));
            if (shown && shown->ActiveInHierarchy()) return part;
        }
        return "";
    }

    // Starts the game anew on the same data folder, and tells whether the data was loaded in that time.
    static bool Start(float seconds = 3) {
        engine::Scene::Get().Clear();
        GameBehaviour::GetInstance().StartLoad();
        Pass(seconds);
        return GameBehaviour::GetInstance().DataLoaded();
    }
};

TEST_F(UpdateCheckerTest, TheShippedTablesMatchTheirDigests) {
    EXPECT_TRUE(Start(5));
    EXPECT_TRUE(UpdateChecker::AllPass());
    EXPECT_EQ(base::ListFiles(Writable("")).size(), base::ListFiles(Shipped("")).size());
}

TEST_F(UpdateCheckerTest, ASecondStartCopiesNothingAndADamagedTableIsCopiedAgain) {
    Ship("one");
    EXPECT_TRUE(Start());
    EXPECT_TRUE(UpdateChecker::AllPass());

    Write(Writable("B.tavrin"), "onE");
    EXPECT_TRUE(Start());
    EXPECT_TRUE(UpdateChecker::AllPass());
    EXPECT_EQ(base::ReadFile(Writable("B.tavrin")), "one");
    EXPECT_EQ(base::ReadFile(Writable("A.tavrin")), "one");
}

// Copying it again would mend nothing, and a game begun from it would be saved without its rows.
TEST_F(UpdateCheckerTest, ATableDamagedInThePackageTooStopsTheStart) {
    Ship("one");
    Start();
    Write(Shipped("B.tavrin"), "onE");
    Write(Writable("B.tavrin"), "oNe");
    EXPECT_FALSE(Start());
    EXPECT_FALSE(UpdateChecker::AllPass());
    EXPECT_EQ(base::ReadFile(Writable("B.tavrin")), "oNe");
    EXPECT_THAT(TakeErrors(), ElementsAre("B.tavrin fails its digest in the package, " + Shipped("")));
    EXPECT_EQ(Notice(), "Damaged");
}

TEST_F(UpdateCheckerTest, AnInterruptedCopyIsDoneAgain) {
    Ship("one");
    Start();
    Ship("two");
    EXPECT_FALSE(Start(0));
    EXPECT_EQ(base::ReadFile(Writable("A.tavrin")), "two");
    EXPECT_EQ(base::ReadFile(Writable("B.tavrin")), "one");

    EXPECT_TRUE(Start());
    EXPECT_TRUE(UpdateChecker::AllPass());
    EXPECT_EQ(base::ReadFile(Writable("C.tavrin")), "two");
}

TEST_F(UpdateCheckerTest, AMissingFileIsCopiedAgainOrTheScreenSaysWhyNot) {
    Ship("one");
    Start();
    base::RemoveFile(Writable("B.tavrin"));
    EXPECT_TRUE(Start());
    EXPECT_TRUE(UpdateChecker::AllPass());

    // With no tables to take texts from, the notice still speaks the player's language.
    engine::Settings::Set("locale", "ko_KR");
    base::RemoveFile(Writable("B.tavrin"));
    base::RemoveFile(Shipped("B.tavrin"));
    EXPECT_FALSE(Start());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("B.tavrin")));
    EXPECT_EQ(Notice(), "Damaged");
    EXPECT_EQ(engine::Scene::Get().Find("StartupError/Damaged/Title")->GetComponent<kit::Label>()->Text(),
              "게임 데이터가 손상되었습니다");
}

// Room on the disk may mend this, unlike a damaged package.
TEST_F(UpdateCheckerTest, AFolderThatCannotBeWrittenIsToldApartFromDamage) {
    Ship("one");
    ASSERT_TRUE(base::RemoveFolder(Writable("")));
    Write(UpdateChecker::DataPath() + "HotUpdate", "a file where the folder goes");
    EXPECT_FALSE(Start());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("copy error")));
    EXPECT_EQ(Notice(), "NotInstalled");
}

// Only a name, "|" and a digest make an entry. An entry without a name is not copied; a name is any plain
// file name, dots and all.
TEST_F(UpdateCheckerTest, LinesThatAreNoEntriesArePassedOver) {
    engine::Settings::Set("packageFolder", UpdateChecker::DataPath() + "package");
    Write(Shipped("Hero..v2.tavrin"), "two");
    Ship("one", "config\nplain\na|b|c\n\n|" + std::string(32, 'a') + "\nHero..v2|" +
                    UpdateChecker::Md5File(Shipped("Hero..v2.tavrin")) + "\n");
    Write(Shipped("a.tavrin"), "one");
    Write(Shipped(".tavrin"), "one");
    EXPECT_TRUE(Start());
    EXPECT_TRUE(UpdateChecker::AllPass());
    EXPECT_THAT(TakeErrors(), ElementsAre());
    for (const char* copied : {"A.tavrin", "B.tavrin", "C.tavrin", "Hero..v2.tavrin"})
        EXPECT_TRUE(base::FileExists(Writable(copied)));
    for (const char* passedOver : {"a.tavrin", ".tavrin"})
        EXPECT_FALSE(base::FileExists(Writable(passedOver)));
}

// The entry without a name is the first of four, so the copies of A, B and C stand at 1/4, 2/4 and 3/4.
TEST_F(UpdateCheckerTest, AnEntryWithoutANameCountsTowardTheProgress) {
    Ship("one", "|" + std::string(32, 'a') + "\n");
    engine::Scene::Get().Clear();
    GameBehaviour::GetInstance().StartLoad();
    std::vector<float> progress;
    for (int frame = 0; frame < 5; ++frame) {
        progress.push_back(GameBehaviour::GetInstance().Updater()->percentage());
        Step();
    }
    EXPECT_THAT(progress, testing::IsSupersetOf({0.25f, 0.5f, 0.75f}));
}

// An entry that is not a plain name and a digest is refused with the whole list: one error counts them,
// nothing is copied, and the start stops at once instead of trying each line as a table.
TEST_F(UpdateCheckerTest, ADamagedListStopsTheStartWithOneError) {
    const std::string good = "A|" + std::string(32, 'a') + "\n";
    const std::pair<std::string, std::string> cases[] = {
        {"../escape|" + std::string(32, 'a') + "\nB|0\n",
         "2 lines are refused, the first at line 2, \"../escape|aaaa"},
        {"B|0\n", "has no digest of 32 hexadecimal digits"},
        {"B|" + std::string(32, 'A') + "\n", "has no digest"},
        {good, "names a file listed before"},
        {std::string(100, 'x') + "|\n", "\"" + std::string(60, 'x') + "…\""},
        {"\xff\xfe|\n", "\"\uFFFD\uFFFD|\""},
    };
    engine::Settings::Set("packageFolder", UpdateChecker::DataPath() + "package");
    for (const auto& [damage, reason] : cases) {
        ASSERT_TRUE(base::RemoveFolder(Writable("")));
        Write(Shipped("../escape.tavrin"), "x");
        Write(Shipped("A.tavrin"), "x");
        Write(Shipped("files.txt"), good + damage);
        EXPECT_FALSE(Start());
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(reason))) << damage;
        EXPECT_FALSE(base::FileExists(Writable("A.tavrin")));
        EXPECT_FALSE(base::FileExists(Writable("../escape.tavrin")));
        EXPECT_EQ(Notice(), "Damaged");
    }
}

}  // namespace
}  // namespace Tavrin::UpdateUtility
