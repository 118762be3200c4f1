/*
 * Stores each log message under one mutex in up to two places: errors, which stay for the life of
 * the watch and are filtered only when reported, and recent lines, which are handed over once and
 * then dropped.
 */
#include "drive/ErrorWatch.h"

#include <algorithm>

#include "base/Text.h"
#include "engine/Log.h"

namespace drive {

void ErrorWatch::Listen() {
    engine::Log::Listen({this, [this](const engine::LogEntry& entry) {
                             const std::lock_guard lock(mutex_);
                             // The place is read when the message arrives, so a worker's late
                             // error names the line running then, not the one that started the
                             // work.
                             if (entry.IsError()) errors_.push_back({place_, entry.message});
                             lines_.push_back(entry.message);
                             // One entry comes in per call, so dropping one is enough: the 2001st
                             // pushes out the first.
                             if (lines_.size() > kKeptLines) lines_.pop_front();
                         }});
}

void ErrorWatch::SetPlace(std::string place) {
    const std::lock_guard lock(mutex_);
    place_ = std::move(place);
}

void ErrorWatch::Allow(std::string text) {
    allowed_.push_back(std::move(text));
}

std::vector<std::string> ErrorWatch::TakeLines() {
    const std::lock_guard lock(mutex_);
    std::vector<std::string> lines(lines_.begin(), lines_.end());
    lines_.clear();
    return lines;
}

std::vector<std::string> ErrorWatch::Unexpected() const {
    const std::lock_guard lock(mutex_);
    std::vector<std::string> reports;
    for (const Error& error : errors_) {
        const auto excuses = [&](const std::string& text) { return base::Contains(error.message, text); };
        if (std::ranges::any_of(allowed_, excuses)) continue;
        std::string report = error.place + ": the game logged: " + error.message;
        // The same message three times at one place gives one report, at two places two, in order
        // of first logging.
        if (std::ranges::find(reports, report) == reports.end()) reports.push_back(std::move(report));
    }
    return reports;
}

}  // namespace drive
