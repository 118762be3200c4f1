#include "data/store/TableList.h"

#include <set>

#include "base/Files.h"
#include "base/Text.h"
#include "base/Utf8.h"
#include "data/store/TableFiles.h"

namespace Tavrin {
namespace {

constexpr std::size_t kDigestDigits = 32;
// A damaged line may be the whole file; enough of it to recognise is quoted.
constexpr int kQuotedCharacters = 60;

bool IsDigest(std::string_view text) {
    return text.size() == kDigestDigits &&
           text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

// As valid UTF-8, since it is shown and logged.
std::string Quoted(std::string_view line) {
    const std::string start = base::ToUtf8(base::ToUtf32(base::Utf8Substring(line, 0, kQuotedCharacters)));
    return "\"" + start + (base::Utf8Length(line) > kQuotedCharacters ? "…" : "") + "\"";
}

}  // namespace

std::string TableList::Entry::File() const {
    return name + TableFiles::kExtension;
}

TableList TableList::Parse(std::string_view text) {
    TableList list;
    std::set<std::string, std::less<>> names;
    int lineNumber = 0;
    const auto refuse = [&](std::string_view line, std::string_view why) {
        if (list.damagedLines_++ == 0)
            list.firstDamage_ = base::Format("line {0}, {1}, {2}", lineNumber, Quoted(line), why);
    };
    for (const std::string& line : base::SplitLines(base::WithoutByteOrderMark(text))) {
        ++lineNumber;
        const std::vector<std::string> parts = base::Split(line, '|');
        if (parts.size() != 2) continue;
        const int position = list.counted_++;
        if (parts[0].empty()) continue;
        if (!base::IsSinglePathElement(parts[0])) {
            refuse(line, "names no file of the folder");
        } else if (!IsDigest(parts[1])) {
            refuse(line, "has no digest of 32 hexadecimal digits");
        } else if (!names.insert(parts[0]).second) {
            refuse(line, "names a file listed before");
        } else {
            list.entries_.push_back({parts[0], parts[1], position});
        }
    }
    return list;
}

std::string TableList::Damage() const {
    if (damagedLines_ == 0) return {};
    if (damagedLines_ == 1) return base::Format("{0} is damaged at {1}", TableFiles::kList, firstDamage_);
    return base::Format("{0} is damaged: {1} lines are refused, the first at {2}", TableFiles::kList,
                        damagedLines_, firstDamage_);
}

}  // namespace Tavrin
