/*
 * Checks the bounds of a packet's buffer: a write passes RequireRoom and a read passes Take before
 * bytes are copied.
 */
#include "net/rpc/WorldPack.h"

#include "net/Replies.h"

namespace Tavrin::Net::Packet {

ByteBuffer::ByteBuffer(std::string_view data, size_t startIndex)
    : ByteBuffer(static_cast<std::uint16_t>(data.size() - startIndex)) {
    append(data.substr(startIndex));
}

void ByteBuffer::RequireRoom(size_t count) const {
    // Each write adds to the size, even after wpos went back: with size 10 and wpos 0, 4 more
    // bytes need a capacity of 14.
    if (std::max(wpos_, size_) + count > storage_.size()) throw ProtocolError("The packet is full.");
}

void ByteBuffer::append(std::string_view bytes) {
    RequireRoom(bytes.size());
    storage_.replace(wpos_, bytes.size(), bytes);
    wpos_ += bytes.size();
    size_ += bytes.size();
}

void ByteBuffer::W(std::string_view text) {
    // Checked as a whole, so a text that does not fit leaves no count behind.
    RequireRoom(sizeof(std::uint16_t) + text.size());
    W(static_cast<std::uint16_t>(text.size()));
    append(text);
}

std::string_view ByteBuffer::Take(size_t count) {
    if (rpos_ + count > size_) throw ProtocolError("The packet ends too early.");
    return contents().substr(std::exchange(rpos_, rpos_ + count), count);
}

std::string ByteBuffer::ReadText() {
    return std::string(Take(R<std::uint16_t>()));
}

}  // namespace Tavrin::Net::Packet
