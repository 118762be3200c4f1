#include "base/EnumNames.h"

#include <algorithm>
#include <stdexcept>

#include "base/Numbers.h"
#include "base/Text.h"

namespace base {
namespace {

std::string NameOfIdentifier(std::string_view identifier) {
    std::string name = Trim(identifier);
    if (name.ends_with('_')) name.pop_back();
    return name;
}

}  // namespace

EnumTable::EnumTable(std::string_view declaration) {
    int next = 0;
    for (const std::string& enumerator : Split(declaration, ',')) {
        if (IsBlank(enumerator)) continue;
        const std::vector<std::string> sides = Split(enumerator, '=');
        const int value = sides.size() > 1 ? Evaluate(sides[1]) : next;
        entries_.push_back({NameOfIdentifier(sides[0]), value});
        next = WrappingAdd(value, 1);
    }
}

int EnumTable::Evaluate(std::string_view expression) const {
    if (const auto terms = Split(expression, '|'); terms.size() > 1) {
        int bits = 0;
        for (const std::string& term : terms) bits |= Evaluate(term);
        return bits;
    }
    if (const auto sides = Split(expression, "<<"); sides.size() == 2)
        return Evaluate(sides[0]) << Evaluate(sides[1]);

    const std::string term = NameOfIdentifier(Replace(Trim(expression, " ()"), "'", ""));
    if (term.starts_with("0x")) return static_cast<int>(ParseHex(term.substr(2)).value());
    if (const std::optional<int> value = Parse(term, false)) return *value;
    throw std::logic_error("BASE_ENUM cannot read the value " + term);
}

const EnumTable::Entry* EnumTable::Find(int value) const {
    const auto entry =
        std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.value == value; });
    return entry == entries_.end() ? nullptr : &*entry;
}

std::string EnumTable::NameOf(int value) const {
    const Entry* entry = Find(value);
    return entry ? entry->name : std::to_string(value);
}

std::optional<int> EnumTable::Parse(std::string_view text, bool ignoreCase) const {
    const std::string name = Trim(text);
    for (const Entry& entry : entries_) {
        if (ignoreCase ? EqualsIgnoreCase(entry.name, name) : entry.name == name) return entry.value;
    }
    return ParseInt(name);
}

}  // namespace base
