/*
 * Collects form fields in the order they are added and encodes them as one line of text. Files
 * share the list with plain values.
 */
#include "engine/web/WebForm.h"

#include <algorithm>

#include "base/Encoding.h"

namespace engine {

void WebForm::AddField(std::string name, std::string value) {
    fields_.push_back({std::move(name), std::move(value)});
}

void WebForm::AddField(std::string name, int value) {
    AddField(std::move(name), std::to_string(value));
}

void WebForm::AddFile(std::string name, std::string bytes, std::string fileName, std::string contentType) {
    fields_.push_back({std::move(name), std::move(bytes), std::move(fileName), std::move(contentType)});
}

// Gives a copy of the first match. Names may repeat, as adding a field never replaces an earlier
// one.
std::optional<std::string> WebForm::Find(std::string_view name) const {
    const auto found = std::ranges::find(fields_, name, &Field::name);
    return found == fields_.end() ? std::nullopt : std::optional(found->value);
}

bool WebForm::HasFile() const {
    return std::ranges::any_of(fields_, &Field::IsFile);
}

// Fields a of 1 and b of 2 give a=1&b=2. A file's name and type are left out, so callers check
// HasFile first.
std::string WebForm::UrlEncoded() const {
    std::string text;
    for (const Field& field : fields_) {
        if (!text.empty()) text += '&';
        text += base::UrlEncode(field.name) + '=' + base::UrlEncode(field.value);
    }
    return text;
}

}  // namespace engine
