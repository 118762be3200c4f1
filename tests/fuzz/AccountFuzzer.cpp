#include "base/Json.h"
#include "core/util/Utility.h"
#include "fuzz/Reader.h"

// The account file: a cipher of a JSON text.
void fuzz::Read(std::string_view bytes) {
    const std::string plain = Tavrin::Utility::DecryptStringFromBytes_AES(bytes, "mirovl5DATAVal8813?20745");
    base::JsonError error;
    base::Json::Parse(plain, error);
}
