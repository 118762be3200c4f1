#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tavrin {

// One line of the update-info list: a file and what happened to it since the last version.
struct FileNode {
    static constexpr char flag_Add[] = "add";
    static constexpr char flag_Modify[] = "modify";
    static constexpr char flag_keep[] = "keep";
    static constexpr char flag_Del[] = "delete";

    // Throws std::invalid_argument for a path that leaves the load root.
    FileNode(std::string fileInfoFlag, std::string relaPath, std::string compressFileMd5);

    std::string fileInfoFlag;
    // Below the load root.
    std::string relaPath;
    std::string compressFileMd5;
    // Where the file lives on the device.
    std::string writefileFullPathName;
};

// The toolbox of the asset and update layer: text trimming, files, digests, compression and update lists.
class QorvAssetBundleUtility {
public:
    enum class FileMode { Create, Append };

    // The text between two markers; an empty marker stands for that end of the text, and a missing one gives
    // an empty text. `lastIndex` takes the last occurrence of each.
    static std::string StringTrim(std::string_view txt, std::string_view start, std::string_view end,
                                  bool lastIndex = false);
    // The same from `offset` on, which grows by the length of the result.
    static std::string StringTrim(std::string_view txt, std::string_view start, std::string_view end,
                                  int& offset, bool lastIndex);

    // A missing file reads as empty.
    static std::string ReadFileTrim(const std::string& path, std::string_view start = {},
                                    std::string_view end = {});
    // Appends, or replaces the file with `reCreate`. Only a folder that cannot be made throws.
    static void WriteFileAtEnd(const std::string& path, std::string_view content, bool reCreate = false);

    static std::optional<std::string> ReadBinaryFile(const std::string& path);
    static std::optional<std::string> ReadBinaryFileOffset(const std::string& path, std::int64_t offset,
                                                           int length);
    static bool WriteBinaryFile(const std::string& path, std::string_view bytes,
                                FileMode mode = FileMode::Create);
    static void DeleteFile(const std::string& path);
    // Copies a whole tree; with `deCompress` each ".data" file becomes an ".assetbundle". Failures throw.
    static bool CopyFilesToDir(const std::string& sourceRoot, const std::string& targetRoot, bool deCompress);

    // 32 lower-case hexadecimal digits. An unreadable file throws.
    static std::string GetMD5HashFromFile(const std::string& path);
    static std::string StringToMD5Hash(std::string_view text);

    // The output lies beside the input, with the other extension, and its path is the result. A failure
    // throws and leaves the input, and any earlier output, as they were.
    static std::string CompressFileLZMATo(const std::string& inFilePath, std::string_view outExtension,
                                          bool deleteInFile, const std::string& moveToDir = {});
    static std::string DecompressFileLZMATo(const std::string& inFilePath, std::string_view outExtension,
                                            bool deleteInFile);
    static bool IsTheCompressFileExist(const std::string& inFilePath);

    // Append one line to an update-info list, and to a download list.
    static void WriteInUpdateInfoFile(const std::string& listPath, std::string_view fileInfoFlag,
                                      std::string_view relaPath, std::string_view compressMd5);
    static void WriteInUpdateInfoFile(const std::string& listPath, std::string_view urlPrefix,
                                      std::string_view relaPath, std::int64_t size,
                                      std::string_view compressMd5, std::string_view originalMd5);
    // Logs and skips a line that is too short or whose path leaves the load root.
    static std::vector<FileNode> ParseUpdateInfo(std::string_view info);
    // Lists a fresh build against the last version's list, and deletes the built files that did not change.
    static void CreateUpdateInfoFile(const std::string& rootFullPathData, const std::string& listPath,
                                     std::string_view lastVersionPosFolder);
};

}  // namespace Tavrin
