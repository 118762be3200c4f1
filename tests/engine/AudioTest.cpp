/*
 * Checks sounds from both ends: what a source asks the mixer to play, and what the mixer does with
 * its voices once it is open. Each test writes its wav files before loading clips, which are named
 * by their path below the audio folder, without the extension. The tests that need voices open a
 * silent device first.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/ContentTest.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"

namespace engine {
namespace {

using namespace std::string_literals;

// A minute of 8-bit mono silence at 1024 samples a second.
std::string LongWav() {
    // The sizes are little-endian: 0xf000 samples at 1024 a second last 60 seconds, and the RIFF
    // size 0xf024 adds the 36 header bytes that follow it. The s suffix keeps the text from ending
    // at its first zero byte.
    return "RIFF\x24\xf0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\0\4\0\0\0\4\0\0\1\0\x08\0data\0\xf0\0\0"s +
           std::string(0xf000, '\x80');
}

class AudioTest : public ContentTest {
protected:
    static void OpenSilentDevice() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_TRUE(Mixer::Get().Open());
    }
};

TEST_F(AudioTest, MusicKeepsItsStateWithNoDevice) {
    WriteContent("audio/Music/home.wav", LongWav());
    std::vector<std::pair<std::string, float>> played;
    Mixer::Get().onPlay +=
        [&](const AudioClip& clip, float volume) { played.emplace_back(clip.Path(), volume); };
    const Ref<AudioSource> source =
        Spawn(R"({"AudioSource": {"clip": "Music/home", "loop": true, "playOnEnable": true, "volume": 0.5}})")
            ->GetComponent<AudioSource>();
    Step();
    source->PlayOneShot(AudioClip::Load("no/such/sound"));

    EXPECT_THAT(played, testing::ElementsAre(testing::Pair("Music/home", 0.5f)));
    EXPECT_TRUE(source->IsPlaying());
    source->Node().SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, ACrowdOfOneSoundLeavesRoomForOthers) {
    WriteContent("audio/hit.wav", LongWav());
    WriteContent("audio/horn.wav", LongWav());
    OpenSilentDevice();
    Mixer& mixer = Mixer::Get();
    for (int i = 0; i < 100; ++i) mixer.Play(AudioClip::Load("hit"));

    const Mixer::Voice horn = mixer.Play(AudioClip::Load("horn"));
    EXPECT_TRUE(mixer.IsPlaying(horn));
    mixer.Stop(horn);
    const Mixer::Voice next = mixer.Play(AudioClip::Load("horn"));
    // The old handle must not reach the newer voice, even if that took over the stopped one's
    // place.
    mixer.Stop(horn);
    EXPECT_TRUE(mixer.IsPlaying(next));
}

TEST_F(AudioTest, AMalformedSoundIsReportedOnce) {
    WriteContent("audio/torn.wav", "RIFF and no more");
    OpenSilentDevice();
    AudioSource::PlayDetached(AudioClip::Load("torn"));
    AudioSource::PlayDetached(AudioClip::Load("torn"));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("torn.wav")));
}

}  // namespace
}  // namespace engine
