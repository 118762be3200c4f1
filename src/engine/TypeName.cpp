/*
 * Turns the compiler's mangled names into readable ones with the C++ ABI's demangler, and cuts the
 * namespaces off a type's name.
 */
#include "engine/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string Demangle(const char* symbol) {
    const std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr),
                                                       std::free);
    return plain ? plain.get() : symbol;
}

std::string ShortTypeName(const std::type_info& type) {
    const std::string name = Demangle(type.name());
    // With no colon in the name, rfind gives npos, and npos + 1 wraps to 0, so the whole name is
    // kept.
    return name.substr(name.rfind(':') + 1);
}

}  // namespace engine
