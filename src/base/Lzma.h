#pragma once

#include <cstdint>
#include <iosfwd>

// The LZMA-alone (".lzma") layout: 5 property bytes, the plain length as 8 little-endian bytes, the stream.
// Both directions work a chunk at a time, and throw std::runtime_error when they cannot finish.
namespace base {

// `length` is the size of the input. No end marker is written.
void CompressLzma(std::istream& in, std::uint64_t length, std::ostream& out);

// Whatever the header claims, memory stays bounded, and data that ends early is an error.
void DecompressLzma(std::istream& in, std::ostream& out);

}  // namespace base
