#pragma once

#include <string>
#include <string_view>

namespace Tavrin::Content {

// Turns the tables and config.json of `sourceFolder`, with the tables of `derivedFolder`, into the scrambled
// files and the digest list that the game loads. Files that would not change are left alone. Throws
// ContentError, for a mistake in the sources before anything is written.
void Pack(const std::string& sourceFolder, const std::string& outputFolder, std::string_view digestKey,
          const std::string& derivedFolder = {});

}  // namespace Tavrin::Content
