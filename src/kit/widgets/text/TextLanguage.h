#pragma once

#include <string>
#include <vector>

#include "base/Delegate.h"
#include "kit/widgets/text/TextLayout.h"

namespace kit {

// The language that the game's text is set in: it chooses the font's faces and the rules by which lines
// break.
class TextLanguage {
public:
    // The names of people, in the language of the moment, which lines keep whole.
    using NamesProvider = base::Delegate<std::vector<std::string>()>;

    // A BCP 47 tag; empty for the rules that every language shares.
    static void Set(std::string tag);
    // It is asked once after each change of language, when a text is next set.
    static void SetNamesProvider(NamesProvider provider);

    static const LineRules& Rules();
};

}  // namespace kit
