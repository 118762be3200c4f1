#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// An object that lives on the host's side.
struct HostObject {
    std::string handle;

    friend bool operator==(const HostObject&, const HostObject&) = default;
};

// An object of ours that the host calls back, such as a listener or a runnable.
struct HostListener {
    std::string interfaceName;
    std::function<void(const std::string& method)> onCall;

    friend bool operator==(const HostListener& a, const HostListener& b) {
        return a.interfaceName == b.interfaceName;
    }
};

using HostValue = std::variant<std::monostate, bool, int, std::int64_t, std::string, std::vector<std::string>,
                               std::vector<std::uint8_t>, HostObject, HostListener>;

struct HostCall {
    enum class Kind { StaticMethod, StaticField, Method };

    Kind kind = Kind::StaticMethod;
    std::string target;  // A class name, or an object's handle.
    std::string member;
    std::vector<HostValue> arguments;

    friend bool operator==(const HostCall&, const HostCall&) = default;
};

class HostError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Calls into the application that hosts the game on a phone. A desktop has no host, so there every call
// throws HostError.
class HostBridge {
public:
    using Host = std::function<HostValue(const HostCall&)>;

    static void SetHost(Host host);
    static bool IsPresent();

    static HostValue CallStatic(std::string className, std::string method,
                                std::vector<HostValue> arguments = {});
    static HostValue GetStatic(std::string className, std::string field);
    static HostValue Call(const HostObject& object, std::string method,
                          std::vector<HostValue> arguments = {});

    static HostObject CurrentActivity() { return {"activity"}; }
};

}  // namespace engine
