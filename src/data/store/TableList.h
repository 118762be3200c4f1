#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Tavrin {

// The list of packed files, "files.txt": a line for each, its name without the extension, "|" and the 32
// lower-case hexadecimal digits of its digest. Blank lines are allowed. Any other line is damage, which the
// start treats as a broken installation, so no line of it is used as a name.
class TableList {
public:
    struct Entry {
        std::string name;
        std::string digest;

        // The file's name in its folder.
        std::string File() const;
    };

    static TableList Parse(std::string_view text);

    // In the list's order.
    const std::vector<Entry>& Entries() const { return entries_; }
    bool IsDamaged() const { return damagedLines_ > 0; }
    // How many lines are damaged and what is wrong with the first; empty when none is.
    std::string Damage() const;

private:
    std::vector<Entry> entries_;
    int damagedLines_ = 0;
    std::string firstDamage_;
};

}  // namespace Tavrin
