// Synthesises the game's music and sound effects from score files.

#include <iostream>
#include <span>

#include "Mixdown.h"

int main(int argc, char** argv) {
    using namespace Tavrin::Sound;
    if (argc < 3) {
        std::cerr << "usage: tavrin-sound FOLDER SCORE...\n";
        return 2;
    }
    try {
        const std::filesystem::path folder = argv[1];
        for (const char* file : std::span(argv + 2, argv + argc)) {
            // A file is read whole before its first sound is written, so a mistake in its notation
            // leaves no output from it, though sounds from earlier score files stay.
            for (const Score& score : ReadScores(file)) {
                const Stereo sound = Perform(score);
                // The ending is appended, so a dot within a path survives.
                for (const std::string& path : score.paths) WriteWave(sound, folder / (path + ".wav"));
            }
        }
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
