/*
 * Checks the kit's easings, curves, splines, tweens and motions against values worked out by hand.
 * The first three are plain functions of a position in the range. The tweens and motions act on
 * one node made by the fixture: a test starts one, lets engine time run with Pass, then reads the
 * node's local position or rotation. A shared counter tells how often the finish callbacks ran.
 */
#include "base/Json.h"
#include "engine/EngineTest.h"
#include "engine/time/Time.h"
#include "kit/tween/Motion.h"
#include "kit/tween/PropertyTweens.h"
#include "kit/tween/Spline.h"

namespace kit {
namespace {

using engine::Vec3;

class TweenTest : public engine::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        node = engine::SceneObject::Create("Node");
    }

    // From x = 0 to x = 100 in a second.
    engine::Ref<TweenPosition> AddSlide() {
        const auto tween = node->AddComponent<TweenPosition>();
        tween->to = {100, 0, 0};
        // Counts rather than sets a flag, so that a second finish would show as 2.
        tween->Ends().onFinished = [this] { ++finishes; };
        return tween;
    }

    float X() const { return node->LocalPosition().x; }

    engine::Ref<engine::SceneObject> node;
    int finishes = 0;
};

TEST(Ease, EveryEasingIsContinuousAndMatchesItsKnownValues) {
    for (const Ease ease : base::EnumValues<Ease>()) {
        for (int step = 0; step < 1000; ++step) {
            // Neighbours are a thousandth apart, so a gap where two pieces of an easing meet would
            // exceed 0.05.
            ASSERT_NEAR(Evaluate(ease, step / 1000.f), Evaluate(ease, (step + 1) / 1000.f), 0.05f)
                << base::EnumName(ease) << " at " << step;
        }
    }
    // By hand: 4 * 0.25^3 = 0.0625, and for outExpo 1 - 2^-5 = 0.96875.
    EXPECT_FLOAT_EQ(Evaluate(Ease::inOutCubic, 0.25f), 0.0625f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::outExpo, 0.5f), 0.96875f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::outBounce, 0.5f), 0.765625f);
    EXPECT_GT(Evaluate(Ease::outBack, 0.7f), 1);
}

TEST(Curve, FollowsItsKeysAndRejectsUnknownNames) {
    // A key is time, value, slope in, slope out. The slopes facing each other are both 1, which
    // makes a straight line.
    const Curve straight = Curve::FromJson(base::Json::Parse("[[0, 0, 0, 1], [1, 1, 1, 0]]"));
    EXPECT_FLOAT_EQ(straight.Evaluate(0.3f), 0.3f);
    EXPECT_EQ(straight.Evaluate(2), 1);
    EXPECT_FLOAT_EQ(Curve::FromJson(base::Json::Parse("[[0, 0], [0.5, 4], [1, 0]]")).Evaluate(0.75f), 2);
    EXPECT_ANY_THROW(Curve::FromJson("outBak"));
}

TEST(Spline, SharesTheRangeEquallyAndClosesLoops) {
    const std::vector<Vec3> open = {{0, 0, 0}, {1, 0, 0}, {10, 5, 0}};
    EXPECT_EQ(PointOnPath(open, 0.5f), open[1]);
    EXPECT_EQ(PointOnPath(open, 7), open[2]);
    const std::vector<Vec3> loop = {{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -1, 0}, {1, 0, 0}};
    // An eighth is the middle of the first of four sections. Its outer neighbours wrap round the
    // loop: x = (0 + 9 * 1 + 9 * 0 + 1) / 16 = 0.625.
    EXPECT_EQ(PointOnPath(loop, 0.125f), Vec3(0.625f, 0.625f, 0));
}

TEST_F(TweenTest, WaitsPlaysFinishesOnceAndReverses) {
    const auto tween = AddSlide();
    tween->delay = 0.5f;
    Pass(1);
    EXPECT_NEAR(X(), 50, 0.01f);
    Pass(2);
    EXPECT_EQ(X(), 100);
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(tween->Enabled());

    tween->PlayReverse();
    // The delay counts again: 0.5 s of waiting leaves 0.25 s of travel back from 100.
    Pass(0.75f);
    EXPECT_NEAR(X(), 75, 0.01f);
    tween->Restart();
    EXPECT_EQ(X(), 0);
}

TEST_F(TweenTest, BouncesWhileTheGameIsPausedAndReplaysWhenShown) {
    const auto tween = AddSlide();
    tween->loop = Tween::Loop::pingPong;
    tween->replay = true;
    engine::Time::SetScale(0);
    Pass(1.25f);
    EXPECT_NEAR(X(), 75, 0.01f);

    node->SetActive(false);
    node->SetActive(true);
    // Replay starts over from 0; going on from the earlier 1.25 s would give 50.
    Pass(0.25f);
    EXPECT_NEAR(X(), 25, 0.01f);
}

TEST_F(TweenTest, AMotionEndsWithItsCallbackOnlyWhenCompleted) {
    const auto jump = [&] {
        return Motion::JumpBy(*node, {10, 0, 0}, 3, 1, 1).OnComplete([&] { ++finishes; });
    };
    Motion completed = jump();
    Pass(0.5f);
    EXPECT_NEAR(node->LocalPosition().y, 3, 0.01f);
    completed.Complete();
    // The second call must not run the callback again; the count at the end is still 1.
    completed.Complete();
    EXPECT_LT(engine::Distance(node->LocalPosition(), Vec3(10, 0, 0)), 0.001f);

    Motion killed = jump();
    Pass(0.5f);
    killed.Kill();
    Pass(1);
    // The second jump began at x = 10 and was killed halfway, so the node stays at 15.
    EXPECT_NEAR(X(), 15, 0.01f);

    const Motion orphan = jump();
    engine::DestroyImmediate(node);
    Pass(2);
    EXPECT_FALSE(orphan.IsActive());
    EXPECT_EQ(finishes, 1);
}

TEST_F(TweenTest, AShakeEndsAtTheRotationItBeganWith) {
    const engine::Quat rest = engine::Quat::Euler(0, 90, 0);
    node->SetLocalRotation(rest);
    Motion::ShakeRotation(*node, 1, {30, 30, 0}, 2, 90);
    Pass(0.5f);
    EXPECT_GT(engine::Quat::Angle(node->LocalRotation(), rest), 10);
    Pass(1);
    EXPECT_LT(engine::Quat::Angle(node->LocalRotation(), rest), 0.1f);
}

}  // namespace
}  // namespace kit
