#include "kit/widgets/text/TextLanguage.h"

#include "base/FirstUse.h"
#include "base/Utf8.h"
#include "engine/render/Font.h"

namespace kit {
namespace {

struct State {
    LineRules rules;
    TextLanguage::NamesProvider names;
    bool namesAsked = false;
};

State& Current() {
    return base::FirstUse<State, TextLanguage>();
}

}  // namespace

void TextLanguage::Set(std::string tag) {
    engine::Font::SetLanguage(tag);
    Current().rules = {std::move(tag)};
    Current().namesAsked = false;
}

void TextLanguage::SetNamesProvider(NamesProvider provider) {
    Current().names = std::move(provider);
    Current().namesAsked = false;
}

const LineRules& TextLanguage::Rules() {
    State& state = Current();
    if (!state.namesAsked && state.names) {
        // Set first: the provider reads texts, which may set the language.
        state.namesAsked = true;
        std::vector<std::u32string> names;
        for (const std::string& name : state.names()) names.push_back(base::ToUtf32(name));
        // None yet: the game's data may not be loaded.
        if (names.empty()) state.namesAsked = false;
        state.rules.keptWhole = std::move(names);
    }
    return state.rules;
}

}  // namespace kit
