/*
 * Compresses and expands LZMA-alone data from stream to stream. Both directions share Pump, which
 * drives a raw liblzma coder through two fixed buffers; the functions around it only handle the
 * header and turn it into coder options. Failures leave through Require, and output written before
 * one stays written.
 */
#include "base/Lzma.h"

#include <lzma.h>

#include <algorithm>
#include <bit>
#include <istream>
#include <memory>
#include <ostream>
#include <stdexcept>

namespace base {
namespace {

static_assert(std::endian::native == std::endian::little);

constexpr std::uint32_t kDictionarySize = 4 << 20;
constexpr std::uint32_t kLargestDictionary = 64 << 20;
constexpr std::size_t kChunkSize = 32 * 1024;

// Written and read as raw memory. Without packing, padding would make it 16 bytes instead of 13.
struct [[gnu::packed]] Header {
    // (pb * 5 + lp) * 9 + lc
    std::uint8_t literalAndPositionBits = 0;
    std::uint32_t dictionarySize = 0;
    std::uint64_t length = 0;
};

void Require(bool holds, const char* problem) {
    if (!holds) throw std::runtime_error(problem);
}

// Runs the whole input through a coder, and gives the number of bytes that it took.
std::uint64_t Pump(decltype(lzma_raw_encoder)* start, lzma_options_lzma options, std::istream& in,
                   std::ostream& out) {
    const lzma_filter filters[] = {{LZMA_FILTER_LZMA1EXT, &options}, {LZMA_VLI_UNKNOWN, nullptr}};
    lzma_stream stream = LZMA_STREAM_INIT;
    // Frees the coder's memory on each way out, including a throw from Require.
    const std::unique_ptr<lzma_stream, decltype(&lzma_end)> release(&stream, &lzma_end);
    Require(start(&stream, filters) == LZMA_OK, "The LZMA properties are not valid");

    char input[kChunkSize];
    char output[kChunkSize];
    for (lzma_ret result = LZMA_OK; result != LZMA_STREAM_END;) {
        // Refills only once the coder has used up its input, as one chunk may need several rounds
        // to empty into the output.
        if (stream.avail_in == 0 && !in.eof()) {
            in.read(input, kChunkSize);
            // A short last read sets the fail bit along with the end bit, so failure alone is no
            // error.
            Require(in || in.eof(), "The LZMA input cannot be read");
            stream.next_in = reinterpret_cast<const std::uint8_t*>(input);
            stream.avail_in = in.gcount();
        }
        stream.next_out = reinterpret_cast<std::uint8_t*>(output);
        stream.avail_out = kChunkSize;
        result = lzma_code(&stream, in.eof() ? LZMA_FINISH : LZMA_RUN);
        Require(result == LZMA_OK || result == LZMA_STREAM_END, "The LZMA data is damaged or cut off");
        out.write(output, static_cast<std::streamsize>(kChunkSize - stream.avail_out));
        Require(out.good(), "The LZMA output cannot be written");
    }
    return stream.total_in;
}

}  // namespace

void CompressLzma(std::istream& in, std::uint64_t length, std::ostream& out) {
    lzma_options_lzma options{};
    lzma_lzma_preset(&options, LZMA_PRESET_DEFAULT);
    options.dict_size = kDictionarySize;
    const Header header{static_cast<std::uint8_t>((options.pb * 5 + options.lp) * 9 + options.lc),
                        kDictionarySize, length};
    out.write(reinterpret_cast<const char*>(&header), sizeof header);
    // The header has already promised this length to the decoder, so a different count has to
    // fail.
    Require(Pump(lzma_raw_encoder, options, in, out) == length, "The LZMA input changed its length");
}

void DecompressLzma(std::istream& in, std::ostream& out) {
    Header header;
    Require(in.read(reinterpret_cast<char*>(&header), sizeof header).good(), "The LZMA header is cut off");

    lzma_options_lzma options{};
    // Undoes the packing: 93 gives lc = 93 % 9 = 3, lp = 10 % 5 = 0 and pb = 10 / 5 = 2.
    options.lc = header.literalAndPositionBits % 9;
    options.lp = header.literalAndPositionBits / 9 % 5;
    options.pb = header.literalAndPositionBits / 9 / 5;
    // The dictionary size decides how much the decoder allocates, hence the cap. The braces make a
    // copy, since clamp takes references and a packed field cannot be bound to one.
    options.dict_size =
        std::clamp(std::uint32_t{header.dictionarySize}, LZMA_DICT_SIZE_MIN, kLargestDictionary);
    // Accepts an end marker even where the length is known.
    options.ext_flags = LZMA_LZMA1EXT_ALLOW_EOPM;
    lzma_set_ext_size(options, header.length);
    Pump(lzma_raw_decoder, options, in, out);
}

}  // namespace base
