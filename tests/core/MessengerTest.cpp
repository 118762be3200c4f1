/*
 * Registers, broadcasts and removes listeners through the static Messenger calls, then fires a
 * queue of weak callbacks. What is heard goes into the string of one Ear, so a comparison at the
 * end shows which calls ran, how often and in what order. The messenger tests use the same few
 * event keys, and what a key accepts depends on the calls made before it, so the statements inside
 * a test can't be reordered.
 */
#include <gmock/gmock.h>

#include "core/Messenger.h"
#include "core/WeakCallback.h"
#include "engine/EngineTest.h"

namespace Tavrin {
namespace {

using Event = Messenger::eEvent;

// Being Tracked is what lets a listener's owner be noticed as gone once it is destroyed.
struct Ear : base::Tracked {
    void OnNothing() { heard += "."; }
    void OnNumber(int number) { heard += std::to_string(number); }
    void OnText(const std::string& text) { heard += text; }
    // Changes the listener list from inside a broadcast: it drops itself and one OnNumber
    // registration.
    void OnNumberOnce(int) {
        Messenger::RemoveListener(Event::levelend, this, &Ear::OnNumberOnce);
        Messenger::RemoveListener(Event::levelend, this, &Ear::OnNumber);
    }

    std::string heard;
};

class MessengerTest : public engine::EngineTest {
protected:
    Ear ear;
};

TEST_F(MessengerTest, AKeyIsBoundToOneSignatureWhileItHasListeners) {
    Messenger::AddListener(Event::levelend, &ear, &Ear::OnNumber);
    EXPECT_THAT([&] { Messenger::AddListener(Event::levelend, &ear, &Ear::OnNothing); },
                testing::ThrowsMessage<Messenger::ListenerException>(
                    testing::HasSubstr("levelend. Current listeners have type void (int)")));
    EXPECT_THROW(Messenger::RemoveListener(Event::levelend, &ear, &Ear::OnText),
                 Messenger::ListenerException);
    // A broadcast with the wrong arguments is neither heard nor an error, unlike adding or
    // removing with the wrong signature.
    Messenger::Broadcast(Event::levelend);
    Messenger::Broadcast(Event::levelend, 1);

    // Taking off the last listener frees the key, so a text listener may follow a number listener.
    Messenger::RemoveListener(Event::levelend, &ear, &Ear::OnNumber);
    Messenger::AddListener(Event::levelend, &ear, &Ear::OnText);
    Messenger::Broadcast(Event::levelend, "x");
    EXPECT_EQ(ear.heard, "1x");
}

TEST_F(MessengerTest, ARemovalCountsFromTheNextBroadcastAndTakesOneRepeat) {
    for (const auto method : {&Ear::OnNumberOnce, &Ear::OnNumber, &Ear::OnNumber})
        Messenger::AddListener(Event::levelend, &ear, method);
    // All three registrations still run for 1, giving "11" although the first one removes two of
    // them. One OnNumber is left to hear 2.
    Messenger::Broadcast(Event::levelend, 1);
    Messenger::Broadcast(Event::levelend, 2);
    EXPECT_EQ(ear.heard, "112");
}

TEST_F(MessengerTest, AnEmptyCallableHoldsAKeyUntilAListenerComes) {
    Messenger::AddListener(Event::levelend, Callback<int>());
    EXPECT_THAT([&] { Messenger::RemoveListener(Event::levelend, &ear, &Ear::OnNumber); },
                testing::ThrowsMessage<Messenger::ListenerException>(
                    "Attempting to remove listener with for event type \"levelend\" but current listener is "
                    "null."));
    Messenger::Broadcast(Event::levelend, 1);
    // The empty callable was typed for int, yet a text listener is accepted, so a null entry binds
    // no signature.
    Messenger::AddListener(Event::levelend, &ear, &Ear::OnText);
    Messenger::Broadcast(Event::levelend, "x");
    Messenger::RemoveListener(Event::levelend, &ear, &Ear::OnText);
    // The key is now gone altogether, which makes the same removal that threw above a quiet no-op.
    EXPECT_NO_THROW(Messenger::RemoveListener(Event::levelend, &ear, &Ear::OnNumber));

    // A listener whose owner is gone leaves the key as a removal would.
    auto leaving = std::make_unique<Ear>();
    Messenger::AddListener(Event::waveend, leaving.get(), &Ear::OnNumber);
    leaving.reset();
    EXPECT_NO_THROW(Messenger::RemoveListener(Event::waveend, &ear, &Ear::OnText));
    EXPECT_EQ(ear.heard, "x");
}

TEST_F(MessengerTest, CleanupSparesPermanentKeys) {
    Messenger::AddListener(Event::levelend, &ear, &Ear::OnNumber);
    Messenger::AddListener(Event::waveend, &ear, &Ear::OnNumber);
    Messenger::MarkAsPermanent(Event::waveend);
    Messenger::Cleanup();
    Messenger::Broadcast(Event::levelend, 1);
    Messenger::Broadcast(Event::waveend, 2);
    EXPECT_EQ(ear.heard, "2");
}

TEST_F(MessengerTest, AReplyAnswersTheLastCallerThatStillExists) {
    WeakCallback<TWeakCallbackArgs<std::string>> waiting;
    auto leaving = std::make_unique<Ear>();
    waiting.Add(&ear, [&](const auto& reply) { ear.heard += "A" + reply.v1; });
    waiting.Add(&ear, [&](const auto& reply) { ear.heard += "B" + reply.v1; });
    waiting.Add(leaving.get(), [&](const auto& reply) { ear.heard += "C" + reply.v1; });
    waiting.Add(nullptr, [&](const auto& reply) { ear.heard += "D" + reply.v1; });
    leaving.reset();
    // One reply uses up one caller, newest first. C's owner is destroyed and D has none, so 1 goes
    // to B, 2 to A, and 3 finds nobody.
    for (const char* value : {"1", "2", "3"}) waiting.Fire({true, value});
    EXPECT_EQ(ear.heard, "B1A2");
}

}  // namespace
}  // namespace Tavrin
