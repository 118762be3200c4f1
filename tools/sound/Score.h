#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "Instruments.h"

namespace Tavrin::Sound {

struct Note {
    double beat = 0;
    double beats = 0;
    double hertz = 0;
    float force = 1;
};

// What one instrument plays.
struct Voice {
    const Instrument* instrument = nullptr;
    float gain = 1;
    double beats = 0;
    std::vector<Note> notes;
};

// A tone or a noise in a sound effect.
struct Layer {
    Glide glide;
    double focus = 0;  // 0 for a pure tone.
    double at = 0;
    float gain = 1;
};

// One sound, as written in a score file; docs/sound.md gives the notation.
struct Score {
    std::vector<std::string> paths;
    double tempo = 120;
    double keyHertz = 293.66;
    double loopBeats = 0;  // 0 for a sound that plays once.
    float room = 0;
    float peak = 0.5f;
    std::map<std::string, Voice> voices;
    std::vector<Layer> layers;
};

// Throws std::runtime_error, naming the file and the line of a mistake.
std::vector<Score> ReadScores(const std::filesystem::path& file);

}  // namespace Tavrin::Sound
