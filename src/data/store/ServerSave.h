#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace Tavrin {

// Texts that the game server keeps by key. A write goes to the server only; the local copy changes when the
// server pushes the entry back.
class ServerSave : public engine::Behaviour {
public:
    static int getInt(const std::string& key, int defaultValue);
    static std::string getString(const std::string& key, const std::string& defaultValue);
    static void setInt(const std::string& key, int value);
    static void setString(const std::string& key, const std::string& value);
    static void putToMemory(const std::string& key, std::string value);

    // Takes "key:value"; a text without ":" is ignored.
    void c_addStoreData(const std::string& entry);

protected:
    void OnStart() override;
    void OnDestroy() override;
};

}  // namespace Tavrin
