#include "data/store/EncryptUtils.h"

#include <stdexcept>

#include "base/Encoding.h"
#include "base/Numbers.h"

namespace Tavrin {
namespace {

// Each byte b becomes this minus b. Changing it makes every table file already on a device unreadable.
constexpr unsigned char kScrambleBase = 0xA7;

template <class T>
T ValueOrThrow(std::optional<T> value, std::string_view expected, std::string_view text) {
    if (!value) throw std::invalid_argument(fmt::format("not {}: {}", expected, text));
    return std::move(*value);
}

}  // namespace

std::string EncryptUtils::EncryptByte(std::string text) {
    for (char& byte : text) byte = static_cast<char>(kScrambleBase - static_cast<unsigned char>(byte));
    return text;
}

std::string EncryptUtils::DecryptBytes(std::string bytes) {
    return EncryptByte(std::move(bytes));
}

std::string EncryptUtils::EncryptString(std::string_view text) {
    return base::ToBase64(text);
}

std::string EncryptUtils::DecryptString(std::string_view text) {
    return ValueOrThrow(base::FromBase64(text), "Base64", text);
}

std::string EncryptUtils::EncryptInt(int value) {
    return std::to_string(value);
}

int EncryptUtils::DecryptInt(std::string_view text) {
    return ValueOrThrow(base::ParseInt(text), "an integer", text);
}

std::string EncryptUtils::EncryptFloat(float value) {
    return base::FloatToString(value);
}

float EncryptUtils::DecryptFloat(std::string_view text) {
    return ValueOrThrow(base::ParseFloat(text), "a number", text);
}

}  // namespace Tavrin
