/*
 * Feeds one fuzzer input to one of sixteen cell parsers and throws the result away, since what
 * counts is that the parser returns or throws. Sharing one program lets the fuzzer move between
 * grammars by changing a single byte.
 */
#include "base/DateTime.h"
#include "core/util/Utility.h"
#include "fuzz/Reader.h"

// The small grammars of table cells. The first byte picks one; the rest is the cell.
void fuzz::Read(std::string_view bytes) {
    using Tavrin::Utility;
    // Without a first byte front() would be undefined, and substr(1) would throw.
    if (bytes.empty()) return;
    // Unsigned, so that the remainder cannot be negative: byte 0xFF gives 255 % 16 = 15, where a
    // signed -1 would match no case.
    const unsigned char pick = bytes.front();
    const std::string_view cell = bytes.substr(1);
    // The cases cover the remainders 0 to 15, so a further case needs a larger divisor too.
    switch (pick % 16) {
        case 0: {
            base::OrderedMap<int, int> out;
            Utility::String2Infos_0(cell, out);
            break;
        }
        case 1: {
            Utility::Map<int> out;
            Utility::String2Infos_1(cell, out);
            break;
        }
        case 2: {
            Utility::Map<int> out;
            Utility::String2Infos_2(cell, out);
            break;
        }
        case 3: {
            Utility::Map<std::vector<std::string>> out;
            Utility::String2Infos_4_list(cell, out);
            break;
        }
        case 4: {
            std::vector<std::string> out;
            Utility::String2Infos_5(cell, out);
            break;
        }
        case 5: {
            Utility::Map<Utility::IntPair> ranges;
            Utility::Map<int> rates;
            Utility::String2Infos_5(cell, ranges, &rates);
            break;
        }
        case 6: {
            Utility::Map<Utility::IntPair> out;
            Utility::String2Infos_5_3(cell, out);
            break;
        }
        case 7: {
            Utility::Pairs<Utility::IntPair> out;
            Utility::String2Infos_5_4(cell, out);
            break;
        }
        case 8: {
            Utility::Map<float> out;
            Utility::String2Infos_9(cell, out);
            break;
        }
        case 9: {
            Utility::Map<std::string> out;
            Utility::Express2Info1(cell, out);
            break;
        }
        case 10: {
            Utility::Map<std::string> out;
            Utility::Express2Info2(cell, out);
            break;
        }
        case 11: Utility::ExpressParse(cell); break;
        // The pick doubles as the number: 12, 28, 44 and so on up to 252.
        case 12: Utility::isNumberInRange(pick, cell); break;
        case 13: Utility::String2Color(cell); break;
        case 14: base::DateTime::Parse(cell); break;
        case 15: base::TimeSpan::Parse(cell); break;
    }
}
