/*
 * Joins libFuzzer's entry point to the program's fuzz::Read and takes standard exceptions as
 * normal refusals.
 */
#include <cstddef>
#include <cstdint>
#include <exception>

#include "fuzz/Reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        fuzz::Read({reinterpret_cast<const char*>(data), size});
    } catch (const std::exception&) {
        // A refusal is an answer.
    }
    return 0;
}
