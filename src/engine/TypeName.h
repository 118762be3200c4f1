#pragma once

#include <string>
#include <typeinfo>

namespace engine {

// A linker symbol as it is written in the source; any other text is given back as it is.
std::string Demangle(const char* symbol);
// The name of a class without its namespaces.
std::string ShortTypeName(const std::type_info& type);

}  // namespace engine
