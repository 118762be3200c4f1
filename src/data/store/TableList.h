#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Tavrin {

// The list of packed files, "files.txt": a line for each, its name without the extension, "|" and the 32
// lower-case hexadecimal digits of its digest. Only a line of two parts around one "|" is an entry; any other
// line, "config" alone among them, is passed over. An entry without a name counts toward the progress of the
// copy, and is neither copied nor checked. An entry that names no plain file, has no such digest or repeats a
// name is damage, which the start treats as a broken installation, so no line of it is used as a name.
class TableList {
public:
    struct Entry {
        std::string name;
        std::string digest;
        // Its place among the entries, those without a name included.
        int position = 0;

        // The file's name in its folder.
        std::string File() const;
    };

    static TableList Parse(std::string_view text);

    // The entries with a name, in the list's order.
    const std::vector<Entry>& Entries() const { return entries_; }
    // How many entries there are, those without a name included.
    int Counted() const { return counted_; }
    bool IsDamaged() const { return damagedLines_ > 0; }
    // How many lines are damaged and what is wrong with the first; empty when none is.
    std::string Damage() const;

private:
    std::vector<Entry> entries_;
    int counted_ = 0;
    int damagedLines_ = 0;
    std::string firstDamage_;
};

}  // namespace Tavrin
