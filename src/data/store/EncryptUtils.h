#pragma once

#include <string>
#include <string_view>

namespace Tavrin {

// The scrambler of the table files, and small text conversions. It deters a casual look and is no cipher.
class EncryptUtils {
public:
    // Scrambling is its own inverse.
    static std::string EncryptByte(std::string text);
    static std::string DecryptBytes(std::string bytes);

    // Base64, decimal integer and decimal number. The readers throw std::invalid_argument on other text.
    static std::string EncryptString(std::string_view text);
    static std::string DecryptString(std::string_view text);
    static std::string EncryptInt(int value);
    static int DecryptInt(std::string_view text);
    static std::string EncryptFloat(float value);
    static float DecryptFloat(std::string_view text);
};

}  // namespace Tavrin
