#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Behaviour.h"

namespace Tavrin::UpdateUtility {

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

    // Whether every file matched its digest at the last check. A mismatch does not stop the game.
    static bool AllPass();

    // The digest of the list: HMAC-MD5 under the setting "tableDigestKey". An unreadable file throws.
    static std::string Md5File(const std::string& file);
    static std::string Md5(std::string_view source);
    static constexpr auto& HashToMd5Hex = Md5;

    // Copies one file a frame, checks them all, and then tells the app root.
    void startExtractResource();
    // From 0 to 1 or a little more.
    float percentage() const { return percentage_; }
    // Why the tables could not be brought in; empty while all is well. After a failure the screen says so,
    // and the app root is never told.
    const std::string& Failure() const { return failure_; }

protected:
    void OnWake() override;

private:
    engine::Routine OnExtractResource();
    engine::Routine ExtractTables();
    engine::Routine CopyTables(std::string list);
    engine::Routine OnUpdateResource();
    void onFinishUpdate();
    void Fail(const std::string& message);

    float percentage_ = 0;
    std::string failure_;
};

}  // namespace Tavrin::UpdateUtility
