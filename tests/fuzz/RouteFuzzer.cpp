#include "fuzz/Reader.h"
#include "net/route/RouteCodec.h"

namespace {

// What a handshake might announce: route codes, and binary bodies for two routes, one of them recursive.
constexpr char kDict[] = R"({"connector.entryHandler.entry":1,"onBag":2,"onTree":3})";
constexpr char kProtos[] = R"({"server":{
    "onBag":{"repeated Item items":1,"optional double at":2,"repeated sInt32 steps":3},
    "onTree":{"optional Node root":1},
    "message Item":{"required string name":1,"optional int32 count":2,"optional float x":3},
    "message Node":{"optional Node next":1,"optional uInt32 id":2}}})";

}  // namespace

// The game server's stream: packages, then the messages of the data packages.
void fuzz::Read(std::string_view bytes) {
    const Tavrin::MessageCodec codec(base::Json::Parse(kDict), base::Json::Parse(kProtos));
    Tavrin::PackageReader reader;
    while (const std::optional<Tavrin::Package> package = reader.Take(bytes)) {
        if (package->type != Tavrin::PackageType::PKG_DATA) continue;
        try {
            codec.Decode(package->body);
        } catch (const std::exception&) {
            // One bad message; the stream goes on.
        }
    }
}
