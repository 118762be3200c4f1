#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Behaviour.h"

namespace Tavrin::UpdateUtility {

enum class StartFailure {
    // The files could not be written; room on the disk may mend it.
    NotInstalled,
    // A file of the package is missing or not what its list says; only a new installation mends it.
    Damaged,
};

// Brings the shipped table files into the writable "HotUpdate" folder and checks them against the digests of
// their list. The writable folder wins for as long as its list equals the shipped one.
class UpdateChecker : public engine::Behaviour {
public:
    // The writable folder and the folder of shipped files, each ending in "/". The setting "packageFolder"
    // moves the second.
    static std::string DataPath();
    static std::string AppContentPath();

    static bool NetAvailable();
    static bool IsWifi();

    // Whether every file matched its digest at the last check, or did once copied again from the package.
    static bool AllPass();

    // The digest of the list: HMAC-MD5 under the setting "tableDigestKey". An unreadable file throws.
    static std::string Md5File(const std::string& file);
    static std::string Md5(std::string_view source);
    static constexpr auto& HashToMd5Hex = Md5;

    // Copies one file a frame, checks them all, and then tells the app root.
    void startExtractResource();
    // From 0 to 1 or a little more.
    float percentage() const { return percentage_; }
    // Why the tables could not be brought in or loaded; empty while all is well. After a failure the screen
    // says so, and the app root is never told.
    const std::string& Failure() const { return failure_; }
    // Stops the start: logs the reason and shows it, on a notice that tells the player what may mend it.
    void Fail(StartFailure failure, const std::string& reason);

protected:
    void OnWake() override;

private:
    engine::Routine OnExtractResource();
    engine::Routine ExtractTables();
    engine::Routine CopyTables(std::string list);
    engine::Routine OnUpdateResource();
    void onFinishUpdate();

    float percentage_ = 0;
    std::string failure_;
};

}  // namespace Tavrin::UpdateUtility
