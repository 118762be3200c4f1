#pragma once

#include <glm/vec3.hpp>
#include <string>

#include "base/Delegate.h"

namespace Tavrin {

// Small settings of the device, kept in the engine's preferences. A `serverRelated` setting belongs to the
// current server and account. Writes queue a notice under the setting's plain name.
class PlayerSave {
public:
    using VoidDelegate = base::Delegate<void()>;

    static constexpr char ServerId[] = "ServerId";
    static constexpr char AccCount[] = "AccCount";
    static constexpr char AccName[] = "AccName_";

    static std::string getSaveName(const std::string& name, bool serverRelated);
    static int getInt(const std::string& name, int defaultValue, bool serverRelated);
    static void setInt(const std::string& name, int value, bool serverRelated);
    static std::string getString(const std::string& name, const std::string& defaultValue,
                                 bool serverRelated);
    static void setString(const std::string& name, const std::string& value, bool serverRelated);
    static glm::vec3 getVector3(const std::string& name, bool serverRelated);
    static void setVector3(const std::string& name, glm::vec3 value, bool serverRelated);

    // -1 until a server is chosen.
    static int getServerId();
    static void saveServerId(int id);
    // Accounts are numbered from 0 in the order in which they first play on this device.
    static int getSavedAccId(const std::string& account);

    static void registNotify(const std::string& name, VoidDelegate listener);
    static void unregistNotify(const std::string& name, const VoidDelegate& listener);
    static void clearNotify();
    static void checkNotify(const std::string& name);
    static void pushNotify();
};

}  // namespace Tavrin
