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

// Then nothing better is at hand, and the game goes on with what it has.
TEST_F(UpdateCheckerTest, ATableDamagedInThePackageTooIsKeptAndDoesNotStopTheStart) {
    Ship("one");
    Start();
    Write(Shipped("B.tavrin"), "onE");
    Write(Writable("B.tavrin"), "oNe");
    EXPECT_TRUE(Start());
    EXPECT_FALSE(UpdateChecker::AllPass());
    EXPECT_EQ(base::ReadFile(Writable("B.tavrin")), "oNe");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("B.tavrin fails its digest")));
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
    const engine::SceneObject* notice = engine::Scene::Get().Find("StartupError");
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->FindBelow("Title")->GetComponent<kit::Label>()->Text(),
              "게임 데이터를 설치하지 못했습니다");
}

TEST_F(UpdateCheckerTest, OddLinesAreIgnoredAndNamesStayInTheFolder) {
    Ship("one", "a|b|c\nplain\n\n|digest\n../escape|digest\n");
    Write(Shipped("../escape.tavrin"), "x");
    EXPECT_TRUE(Start());
    EXPECT_TRUE(UpdateChecker::AllPass());
    EXPECT_FALSE(base::FileExists(Writable("../escape.tavrin")));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("../escape")));
}

}  // namespace
}  // namespace Tavrin::UpdateUtility
