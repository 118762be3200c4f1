#pragma once

// The names of the packed tables, below the package's folder and below the writable data folder.
namespace Tavrin::TableFiles {

inline constexpr char kFolder[] = "HotUpdate/";
// One line for each file: its name without the extension, "|" and its digest.
inline constexpr char kList[] = "files.txt";
inline constexpr char kExtension[] = ".tavrin";
// Listed like a table, but it holds the first-start configuration.
inline constexpr char kConfig[] = "config";

}  // namespace Tavrin::TableFiles
