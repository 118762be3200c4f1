#pragma once

#include <string>
#include <vector>

#include "base/DateTime.h"

namespace drive {

// One command of a script.
struct Line {
    std::string place;   // "file:number", and those of the includes that led to it
    std::string folder;  // Of its file, which the paths it names start from.
    std::string text;
};

// The commands of a script, with its includes written out and its blank lines and # comments left out. The
// path "-" is standard input. Throws std::runtime_error.
std::vector<Line> ReadScript(const std::string& path);

// Reads "2026-01-03T12:00". Throws std::runtime_error.
base::DateTime ParseTime(const std::string& text);

// Takes a line apart from the left. Each step throws std::runtime_error when it does not find what it needs.
class Words {
public:
    explicit Words(const Line& line) : rest_(line.text), folder_(line.folder) {}

    bool AtEnd() const { return rest_.empty(); }
    void ExpectEnd() const;

    // Up to the next blank, or what stands between double quotes.
    std::string Word();
    float Number();
    // A word that names a file, from the folder of the script.
    std::string Path();
    // All that is left, without any double quotes around it.
    std::string Rest();

private:
    std::string rest_;
    std::string folder_;
};

}  // namespace drive
