#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The fields of a post, in the order added. It is sent URL-encoded, or as multipart once it holds a file.
class WebForm {
public:
    struct Field {
        std::string name;
        std::string value;
        std::string fileName;
        std::string contentType;  // Empty unless the field is a file.

        bool IsFile() const { return !contentType.empty(); }
    };

    void AddField(std::string name, std::string value);
    void AddField(std::string name, int value);
    void AddFile(std::string name, std::string bytes, std::string fileName,
                 std::string contentType = "application/octet-stream");

    const std::vector<Field>& Fields() const { return fields_; }
    std::optional<std::string> Find(std::string_view name) const;
    bool HasFile() const;

    // "name=value&name=value".
    std::string UrlEncoded() const;

private:
    std::vector<Field> fields_;
};

}  // namespace engine
