#include "fuzz/Reader.h"
#include "net/rpc/RemoteCall.h"

// A remote call of the binary protocol, and its values as a handler reads them.
void fuzz::Read(std::string_view bytes) {
    using Tavrin::Net::Packet::WorldPack;
    if (bytes.size() > UINT16_MAX) return;
    WorldPack pack(Tavrin::Net::Packet::Opcodes::SMSG_RPC, static_cast<std::uint16_t>(bytes.size()));
    pack.append(bytes);
    const Tavrin::RemoteCall call = Tavrin::RemoteCall::Read(pack);
    for (size_t index = 0; index < call.values.size(); ++index) {
        try {
            call.ValueAs<std::int64_t>(index);
        } catch (const std::exception&) {
            call.ValueAs<std::string>(index);
        }
    }
}
