#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Tavrin {

// A column's name together with its hash. Pass any text where a Field is asked for: a literal is hashed by
// the compiler, which makes the usual read one probe of the table's FieldMap.
struct Field {
    template <std::size_t N>
    consteval Field(const char (&literal)[N]) : name(literal, N - 1), hash(Hash(name)) {}

    template <class Text>
    requires(std::convertible_to<const Text&, std::string_view> &&
             !std::is_array_v<Text>) constexpr Field(const Text& text)
        : name(text), hash(Hash(name)) {}

    std::string_view name;
    std::uint32_t hash;

private:
    // FNV-1a.
    static constexpr std::uint32_t Hash(std::string_view text) {
        std::uint32_t hash = 2166136261u;
        for (const char byte : text) hash = (hash ^ static_cast<unsigned char>(byte)) * 16777619u;
        return hash;
    }
};

// The field names of one table, numbered from 0 in the order first met.
class FieldMap {
public:
    static constexpr int kAbsent = -1;

    int Find(Field field) const { return slots_[SlotOf(field)]; }
    // The field's number; a new name takes the next one.
    int Add(Field field);
    const std::vector<std::string>& Names() const { return names_; }

private:
    static constexpr std::size_t kFirstSlotCount = 16;

    std::size_t SlotOf(Field field) const;

    std::vector<std::string> names_;
    // Open addressing over field numbers; the size is a power of two and most slots stay empty.
    std::vector<int> slots_ = std::vector<int>(kFirstSlotCount, kAbsent);
};

}  // namespace Tavrin
