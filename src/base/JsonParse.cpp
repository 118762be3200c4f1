#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "base/Json.h"
#include "base/Text.h"

namespace base {
namespace {

// Builds nodes from the parser's events. The member names are the ones the parser calls.
class NodeBuilder {
public:
    bool null() { return Put(Json()); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(std::int64_t value) { return Put(value); }
    bool number_unsigned(std::uint64_t value) { return Put(value); }
    bool number_float(double, std::string text) {
        // The parser hands the text over with the locale's decimal mark.
        std::replace(text.begin(), text.end(), ',', '.');
        return Put(Json::Number(std::move(text)));
    }
    bool string(std::string& text) { return Put(std::move(text)); }
    bool binary(nlohmann::json::binary_t&) { return false; }
    bool start_object(std::size_t) { return Open(Json::Object()); }
    bool key(std::string& name) {
        key_ = std::move(name);
        return true;
    }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) { return Open(Json::Array()); }
    bool end_array() { return Close(); }
    // The message never quotes the text, which may hold what is not to be shown or logged.
    bool parse_error(std::size_t bytesRead, const std::string& lastRead, const std::exception& error) {
        errorOffset = bytesRead > 0 ? bytesRead - 1 : 0;
        if (dynamic_cast<const nlohmann::json::out_of_range*>(&error)) {
            kind = JsonError::Kind::numberTooLarge;
            message = "a number is too large";
            return false;
        }
        // The parser's own prefix repeats the position.
        std::string_view what = error.what();
        const std::size_t prefixEnd = what.find(": ");
        if (prefixEnd != std::string_view::npos) what.remove_prefix(prefixEnd + 2);
        message = Replace(what, "; last read: '" + lastRead + "'", "");
        return false;
    }

    Json root;
    JsonError::Kind kind = JsonError::Kind::syntax;
    std::string message;
    std::size_t errorOffset = 0;
    // The parser gives no position when the builder stops it.
    bool tooDeep = false;

private:
    bool Put(Json value) {
        if (open_.empty()) {
            root = std::move(value);
        } else if (open_.back().IsArray()) {
            open_.back().Add(std::move(value));
        } else {
            open_.back().Set(key_, std::move(value));
        }
        return true;
    }
    bool Open(Json container) {
        if (open_.size() >= Json::kMaxDepth) {
            kind = JsonError::Kind::tooDeep;
            message = "nested too deeply";
            tooDeep = true;
            return false;
        }
        Put(container);
        open_.push_back(std::move(container));
        return true;
    }
    bool Close() {
        open_.pop_back();
        return true;
    }

    std::vector<Json> open_;
    std::string key_;
};

// Where the first container opens that is deeper than the limit. The parser got that far without a fault,
// so only strings and comments need to be stepped over.
std::size_t FirstTooDeep(std::string_view text) {
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        switch (text[i]) {
            case '"':
                for (++i; i < text.size() && text[i] != '"'; ++i) i += text[i] == '\\';
                break;
            case '/':
                if (text.substr(i, 2) == "//") i = std::min(text.find('\n', i), text.size());
                if (text.substr(i, 2) == "/*") i = std::min(text.find("*/", i + 2), text.size()) + 1;
                break;
            case '[':
            case '{':
                if (++depth > Json::kMaxDepth) return i;
                break;
            case ']':
            case '}': --depth; break;
            default: break;
        }
    }
    return 0;
}

JsonError ErrorAt(std::string_view text, std::size_t offset, JsonError::Kind kind, std::string message) {
    const std::string_view before = text.substr(0, offset);
    const std::size_t lineStart = before.rfind('\n') + 1;
    return {std::move(message), static_cast<int>(std::count(before.begin(), before.end(), '\n')) + 1,
            static_cast<int>(before.size() - lineStart) + 1, kind};
}

}  // namespace

std::string JsonError::ToString() const {
    return fmt::format("line {}, column {}: {}", line, column, message);
}

Json Json::Parse(std::string_view text) {
    JsonError ignored;
    return Parse(text, ignored).value_or(Json());
}

std::optional<Json> Json::Parse(std::string_view text, JsonError& error) {
    NodeBuilder builder;
    if (nlohmann::json::sax_parse(text.data(), text.data() + text.size(), &builder,
                                  nlohmann::json::input_format_t::json, /*strict=*/true,
                                  /*ignore_comments=*/true)) {
        return std::optional<Json>(std::in_place, builder.root);
    }
    error = ErrorAt(text, builder.tooDeep ? FirstTooDeep(text) : builder.errorOffset, builder.kind,
                    builder.message);
    return std::nullopt;
}

}  // namespace base
