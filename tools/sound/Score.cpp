/*
 * Reads score files into Score values that are ready to be played. ReadScores cuts each line at
 * "#", splits it into words and hands them to ReadLine, where "sound" begins a new score and other
 * lines change the latest one; a first word that is no setting is tried as a voice's name. Notes
 * get their pitch in hertz while they are read, so a key line affects only the voice lines after
 * it, whereas tempo and loop may come later. Require throws mistakes without a place, and
 * ReadScores puts the place in front.
 */
#include "Score.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <span>
#include <sstream>
#include <stdexcept>

namespace Tavrin::Sound {
namespace {

using Words = std::span<const std::string>;

constexpr int kBeatsToABar = 4;
constexpr int kSemitonesOfDegree[] = {0, 2, 4, 5, 7, 9, 11};
constexpr float kSoftStroke = 0.45f;

// The complaint is built before the test, so its parts must be valid even when the condition
// holds.
void Require(bool condition, const std::string& complaint) {
    if (!condition) throw std::runtime_error(complaint);
}

double Number(const std::string& text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole word must be used up, so "12x" fails, and 0 is refused along with negative
    // numbers.
    Require(error == std::errc() && !*end && value > 0, '"' + text + "\" is not a positive number");
    return value;
}

// "D4" is the D above middle C.
double HertzOfKey(const std::string& name) {
    const size_t degree = std::string_view("CDEFGAB").find(name[0]);
    Require(degree != std::string_view::npos, '"' + name + "\" is not a key");
    constexpr double kMiddleC = 261.626;
    // "D4" gives 261.626 * 2^(0 + 2/12), about 293.66, which is also the default key.
    return kMiddleC * std::exp2(Number(name.substr(1)) - 4 + kSemitonesOfDegree[degree] / 12.0);
}

// Adds one word of notation, whose signs share a beat evenly, to the end of a voice.
void ReadBeat(const std::string& word, double keyHertz, Voice& voice) {
    const auto isOctaveMark = [](char sign) { return sign == '\'' || sign == ','; };
    // In "1-35" four signs get a quarter of a beat each: the 1 starts at once and lasts half a
    // beat, the 3 enters at 0.5 and the 5 at 0.75. Octave marks take no time.
    const double share = 1.0 / (word.size() - std::ranges::count_if(word, isOctaveMark));
    // A word moves the voice on by exactly one beat, so the count stays whole and the bar check
    // can compare exactly.
    double beat = voice.beats++;
    for (const char sign : word) {
        // These signs alter the last note, even one from an earlier word or line, so there must be
        // one.
        Require(!voice.notes.empty() || (sign != '-' && !isOctaveMark(sign)), "a voice starts with " + word);
        if (isOctaveMark(sign)) {
            voice.notes.back().hertz *= sign == ',' ? 0.5 : 2;
            continue;
        }
        if (sign >= '1' && sign <= '7') {
            voice.notes.push_back({beat, share, keyHertz * std::exp2(kSemitonesOfDegree[sign - '1'] / 12.0)});
        } else if (sign == 'x' || sign == 'o') {
            voice.notes.push_back({beat, share, keyHertz, sign == 'x' ? 1 : kSoftStroke});
        } else if (sign == '-') {
            voice.notes.back().beats += share;
        } else {
            Require(sign == '.', '"' + word + "\" is not a beat");
        }
        beat += share;
    }
}

// A line with a gain starts a voice, and one without goes on with it.
void ReadVoice(const std::string& name, Words words, Score& score) {
    Voice& voice = score.voices[name];
    // The lookup drops everything from the first digit on, so "lute" and "lute2" are two voices of
    // one instrument.
    voice.instrument = FindInstrument(name.substr(0, name.find_first_of("0123456789")));
    Require(voice.instrument, "there is no instrument or setting \"" + name + '"');
    if (words[0] != "|") {
        voice.gain = Number(words[0]);
        words = words.subspan(1);
    }
    for (const std::string& word : words) {
        if (word == "|") {
            Require(std::fmod(voice.beats, kBeatsToABar) == 0, "a bar does not have four beats");
        } else {
            ReadBeat(word, score.keyHertz, voice);
        }
    }
}

// "FROM TO SECONDS", then pairs of a name and a value.
Layer ReadLayer(Words words, double focus) {
    Require(words.size() >= 3 && words.size() % 2 == 1, "expected two pitches, a length, and named values");
    Layer layer{{Number(words[0]), Number(words[1]), Number(words[2])}, focus};
    for (size_t i = 3; i < words.size(); i += 2) {
        const double value = Number(words[i + 1]);
        if (words[i] == "at") {
            layer.at = value;
        } else if (words[i] == "gain") {
            layer.gain = value;
        } else if (words[i] == "attack") {
            layer.glide.attack = value;
        } else {
            // A focus given to a tone turns it into noise, since Perform chooses between them by
            // focus > 0.
            Require(words[i] == "focus", "there is no value \"" + words[i] + '"');
            layer.focus = value;
        }
    }
    // Follow divides by the difference of the two, so they must not be equal either.
    Require(layer.glide.attack < layer.glide.seconds, "the attack is longer than the sound");
    return layer;
}

void ReadLine(const std::string& head, Words rest, std::vector<Score>& scores) {
    Require(!rest.empty(), head + " needs a value");
    if (head == "sound") {
        scores.push_back({.paths = {rest.begin(), rest.end()}});
        return;
    }
    Require(!scores.empty(), "a score starts with \"sound\"");
    Score& score = scores.back();
    if (head == "tempo") {
        score.tempo = Number(rest[0]);
    } else if (head == "key") {
        score.keyHertz = HertzOfKey(rest[0]);
    } else if (head == "loop") {
        score.loopBeats = Number(rest[0]) * kBeatsToABar;
    } else if (head == "room") {
        score.room = Number(rest[0]);
    } else if (head == "peak") {
        score.peak = Number(rest[0]);
    } else if (head == "tone" || head == "noise") {
        score.layers.push_back(ReadLayer(rest, head == "noise" ? 1 : 0));
    } else {
        ReadVoice(head, rest, score);
    }
}

// Runs once the whole file is read, as loop and voices may come in either order. A loop of 16
// beats takes a voice of 8 but not one of 12, which would leave 4 over. With no loop, 0 divides
// evenly by the beats of a voice.
void CheckWhole(const Score& score) {
    Require(!score.voices.empty() || !score.layers.empty(), score.paths[0] + " is empty");
    for (const auto& [name, voice] : score.voices) {
        Require(std::fmod(score.loopBeats, voice.beats) == 0,
                score.paths[0] + ": the loop is not a whole number of turns of " + name);
    }
}

}  // namespace

std::vector<Score> ReadScores(const std::filesystem::path& file) {
    std::vector<Score> scores;
    std::string place = file.string();
    try {
        std::ifstream text(file);
        Require(text.is_open(), "cannot be read");
        int number = 0;
        for (std::string line; std::getline(text, line);) {
            place = file.string() + ':' + std::to_string(++number);
            std::istringstream stream(line.substr(0, line.find('#')));
            const std::vector<std::string> words(std::istream_iterator<std::string>(stream), {});
            if (!words.empty()) ReadLine(words[0], Words(words).subspan(1), scores);
        }
        place = file.string();
        std::ranges::for_each(scores, CheckWhole);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(place + ": " + error.what());
    }
    return scores;
}

}  // namespace Tavrin::Sound
