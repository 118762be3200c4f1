#pragma once

#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "base/Lifetime.h"

namespace drive {

// Collects the errors that the game logs, each with the line of the script that was running, and the lines
// logged since the last look at them.
class ErrorWatch : public base::Tracked {
public:
    // Once for each run of the game, since a run takes its log's listeners with it.
    void Listen();
    void SetPlace(std::string place);

    // Excuses every error that holds the text, whenever it was or will be logged.
    void Allow(std::string text);
    std::vector<std::string> Unexpected() const;
    // Every line logged since the last call, at most the latest kKeptLines.
    std::vector<std::string> TakeLines();

private:
    struct Error {
        std::string place;
        std::string message;
    };

    static constexpr size_t kKeptLines = 2000;

    mutable std::mutex mutex_;  // Worker threads log too.
    std::string place_;
    std::vector<Error> errors_;
    std::vector<std::string> allowed_;
    std::deque<std::string> lines_;
};

}  // namespace drive
