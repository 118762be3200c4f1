/*
 * Builds and reads the lists that compare one asset build with the last, and supplies the file
 * work beneath them: trimming, digests, LZMA recoding and copying. CreateUpdateInfoFile drives
 * most of it: it reads the old list through ParseUpdateInfo, digests each built file and appends a
 * flagged line. Compression and decompression share Recode, which puts an output in place only
 * when it is whole. Failures are handled in two ways: some methods log and return a fallback,
 * while digests, recoding and tree copies throw.
 */
#include "assets/QorvAssetBundleUtility.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>

#include "assets/QorvPathManager.h"
#include "base/Crypto.h"
#include "base/Encoding.h"
#include "base/Files.h"
#include "base/Lzma.h"
#include "base/Text.h"
#include "base/Utf8.h"
#include "core/DebugManager.h"

namespace Tavrin {
namespace {

namespace fs = std::filesystem;

constexpr int kReadChunk = 1024;

// The end marker is sought only in what follows the start marker. For "a[b]c]d" with "[" and "]",
// the first occurrences give "b" and the last give "b]c". One marker can serve as both: "a|b|c"
// gives "b", but with lastIndex nothing follows the last "|" that could end the part, so there is
// no result.
std::optional<std::string_view> Between(std::string_view text, std::string_view start, std::string_view end,
                                        bool lastIndex) {
    const auto find = [&](std::string_view marker) {
        return lastIndex ? text.rfind(marker) : text.find(marker);
    };
    if (!start.empty()) {
        if (!base::Contains(text, start)) return std::nullopt;
        text.remove_prefix(find(start) + start.size());
    }
    if (!base::Contains(text, end)) return std::nullopt;
    return end.empty() ? text : text.substr(0, find(end));
}

// Streams a file through `code` into a temporary file, which takes the output's place only when it is whole.
template <class Code>
std::string Recode(const std::string& inPath, std::string_view outExtension, Code code) {
    const std::string outPath = QorvPathManager::GetPathWithSpecifiedExtension(inPath, outExtension);
    // With equal paths the rename would replace the input, and a caller's deleteInFile would then
    // remove the result.
    if (base::IsSamePath(inPath, outPath)) throw std::invalid_argument(inPath + " cannot be its own output");
    std::ifstream in(inPath, std::ios::binary);
    if (!in) throw std::runtime_error(inPath + " cannot be read");

    const std::string partialPath = outPath + ".partial";
    try {
        std::ofstream out(partialPath, std::ios::binary);
        code(in, out);
        // Closing flushes what is still buffered, so a write that fails this late shows in the
        // test of the stream before the rename.
        out.close();
        // This text stands when the stream failed, because the rename is then not attempted.
        std::string error = partialPath + " cannot be written";
        if (!out || !base::RenameDurably(partialPath, outPath, &error)) throw std::runtime_error(error);
    } catch (...) {
        // Unwinding has already closed the stream, so the partial file can be removed even where
        // an open file cannot. An earlier output at outPath has not been written to.
        base::RemoveFile(partialPath);
        throw;
    }
    return outPath;
}

// Gives where the file is afterwards.
std::string MoveInto(const std::string& path, const std::string& folder) {
    const std::string target = folder + "/" + base::FileName(path);
    if (base::IsSamePath(path, target)) return target;
    std::string error;
    if (base::RenameDurably(path, target, &error)) return target;
    // A rename cannot leave its file system; a copy can.
    if (base::FolderExists(folder) && base::CopyFileAtomic(path, target, &error)) {
        // The source goes only after the copy has succeeded, so one whole file exists throughout.
        base::RemoveFile(path);
        return target;
    }
    // A failed move is logged, not thrown: the file is still usable at its old path, which is what
    // the caller gets.
    DebugManager::LogError(error);
    return path;
}

// The digests by path of the files that the last version's list still holds.
std::map<std::string, std::string> PreviousDigests(const std::string& listPath,
                                                   std::string_view lastVersionFolder) {
    // The old list's path is the new one's with the version folder exchanged. A list that does not
    // exist reads as empty, so every file then counts as added.
    const std::string path = base::Replace(listPath, QorvPathManager::lastBuildVersion(), lastVersionFolder);
    std::map<std::string, std::string> digests;
    for (const FileNode& node :
         QorvAssetBundleUtility::ParseUpdateInfo(QorvAssetBundleUtility::ReadFileTrim(path))) {
        // Deleted entries are left out, so a file that comes back is flagged as added. When a path
        // is listed twice, the first digest stays.
        if (node.fileInfoFlag != FileNode::flag_Del) digests.emplace(node.relaPath, node.compressFileMd5);
    }
    return digests;
}

}  // namespace

FileNode::FileNode(std::string flag, std::string path, std::string md5)
    : fileInfoFlag(std::move(flag)), relaPath(std::move(path)), compressFileMd5(std::move(md5)) {
    // Reads the member, as the parameter has been moved from. The path comes from list text, so it
    // is confined to the bundle root before a full path is stored, and ParseUpdateInfo catches the
    // throw to skip that line.
    const auto confined = base::ConfinePath(QorvPathManager::AssetBundleLoadFullPath_RootAB(), relaPath);
    if (!confined) throw std::invalid_argument("the path leaves the bundle folder");
    writefileFullPathName = *confined;
}

std::string QorvAssetBundleUtility::StringTrim(std::string_view txt, std::string_view start,
                                               std::string_view end, bool lastIndex) {
    return std::string(Between(txt, start, end, lastIndex).value_or(""));
}

std::string QorvAssetBundleUtility::StringTrim(std::string_view txt, std::string_view start,
                                               std::string_view end, int& offset, bool lastIndex) {
    // An offset equal to the length is allowed and leaves an empty rest; beyond it substr would
    // throw. An offset out of range stays unchanged.
    if (offset < 0 || offset > std::ssize(txt)) return {};
    std::string part = StringTrim(txt.substr(offset), start, end, lastIndex);
    offset += static_cast<int>(part.size());
    return part;
}

std::string QorvAssetBundleUtility::ReadFileTrim(const std::string& path, std::string_view start,
                                                 std::string_view end) {
    return StringTrim(base::WithoutByteOrderMark(base::ReadFile(path).value_or("")), start, end);
}

void QorvAssetBundleUtility::WriteFileAtEnd(const std::string& path, std::string_view content,
                                            bool reCreate) {
    // A bare file name has no parent path of its own; made absolute, it gives the current folder.
    fs::create_directories(fs::absolute(path).parent_path());
    std::string error;
    // Appending nothing tests whether the file can be opened, which gives that failure its own
    // message.
    if (!base::AppendToFile(path, "", &error)) {
        DebugManager::Log("open file: " + path + " filed: " + error);
    } else if (!(reCreate ? base::WriteFileAtomic : base::AppendToFile)(path, content, &error)) {
        DebugManager::Log("write file: " + path + " filed: " + error);
    }
}

std::optional<std::string> QorvAssetBundleUtility::ReadBinaryFile(const std::string& path) {
    // A missing file is an ordinary answer and stays silent, while one that exists but cannot be
    // read is logged.
    if (!base::FileExists(path)) return std::nullopt;
    std::string error;
    std::optional<std::string> bytes = base::ReadFile(path, &error);
    if (!bytes) DebugManager::LogError("qorvlog " + error);
    return bytes;
}

std::optional<std::string> QorvAssetBundleUtility::ReadBinaryFileOffset(const std::string& path,
                                                                        std::int64_t offset, int length) {
    if (!base::FileExists(path)) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    file.seekg(offset);
    std::string bytes;
    // Reads at most one chunk per pass: a length of 2500 takes 1024, 1024 and 452 bytes. A short
    // read at the end of the file fails the stream and ends the loop.
    for (char chunk[kReadChunk]; file && length > 0; length -= kReadChunk) {
        bytes.append(chunk, file.read(chunk, std::min(length, kReadChunk)).gcount());
    }
    // Reaching the end counts as success, so the result can be shorter than asked, or empty for an
    // offset past the end. A failed open or a negative offset sets no end-of-file state and is
    // logged instead.
    if (file || file.eof()) return bytes;
    DebugManager::LogError(base::Format("{0} cannot be read from byte {1}", path, offset));
    return std::nullopt;
}

bool QorvAssetBundleUtility::WriteBinaryFile(const std::string& path, std::string_view bytes, FileMode mode) {
    base::CreateFolders(base::FolderOf(path));
    std::string error;
    const bool written =
        (mode == FileMode::Create ? base::WriteFileAtomic : base::AppendToFile)(path, bytes, &error);
    if (!written) DebugManager::LogError(error);
    return written;
}

void QorvAssetBundleUtility::DeleteFile(const std::string& path) {
    // Throws std::filesystem::filesystem_error when an existing file cannot be removed.
    if (base::FileExists(path)) fs::remove(path);
}

bool QorvAssetBundleUtility::CopyFilesToDir(const std::string& sourceRoot, const std::string& targetRoot,
                                            bool deCompress) {
    // With equal roots the copying is skipped but decompression still runs, which unpacks a tree
    // where it lies.
    const bool inPlace = base::IsSamePath(sourceRoot, targetRoot);
    for (const std::string& file : base::ListFiles(sourceRoot, /*recursive=*/true)) {
        const std::string target = base::JoinPath(targetRoot, file.substr(sourceRoot.size()));
        std::string error;
        if (!inPlace && !base::CopyFileAtomic(file, target, &error)) throw std::runtime_error(error);
        if (deCompress && base::FileExtension(target) == QorvPathManager::compressExtension) {
            // This deletes the compressed file at the target; the source tree keeps its own unless
            // both roots are the same.
            DecompressFileLZMATo(target, QorvPathManager::abExtension, /*deleteInFile=*/true);
        }
    }
    return true;
}

std::string QorvAssetBundleUtility::GetMD5HashFromFile(const std::string& path) {
    const std::optional<std::string> digest = base::Md5OfFile(path);
    if (!digest) throw std::runtime_error("GetMD5HashFromFile() fail,error:" + path + " cannot be read");
    return base::ToHex(*digest);
}

std::string QorvAssetBundleUtility::StringToMD5Hash(std::string_view text) {
    return base::ToHex(base::Md5(text));
}

std::string QorvAssetBundleUtility::CompressFileLZMATo(const std::string& inFilePath,
                                                       std::string_view outExtension, bool deleteInFile,
                                                       const std::string& moveToDir) {
    const std::string outPath = Recode(inFilePath, outExtension, [&](std::istream& in, std::ostream& out) {
        base::CompressLzma(in, fs::file_size(inFilePath), out);
    });
    // Reached only when Recode has put the output in place, since it throws otherwise, so the
    // input is never deleted without a result.
    if (deleteInFile) DeleteFile(inFilePath);
    // The file stays beside the input when the move fails, so callers need the returned path
    // rather than one built from moveToDir.
    return moveToDir.empty() ? outPath : MoveInto(outPath, moveToDir);
}

std::string QorvAssetBundleUtility::DecompressFileLZMATo(const std::string& inFilePath,
                                                         std::string_view outExtension, bool deleteInFile) {
    const std::string outPath = Recode(inFilePath, outExtension, base::DecompressLzma);
    if (deleteInFile) DeleteFile(inFilePath);
    return outPath;
}

bool QorvAssetBundleUtility::IsTheCompressFileExist(const std::string& inFilePath) {
    // Looks for a neighbour with the same name and the compressed extension; the given file itself
    // need not exist.
    return base::FileExists(
        QorvPathManager::GetPathWithSpecifiedExtension(inFilePath, QorvPathManager::compressExtension));
}

void QorvAssetBundleUtility::WriteInUpdateInfoFile(const std::string& listPath, std::string_view fileInfoFlag,
                                                   std::string_view relaPath, std::string_view compressMd5) {
    // ParseUpdateInfo reads these fields back by position, so their order must match there.
    WriteFileAtEnd(listPath, base::Format("{0}\t{1}\t{2}\n", fileInfoFlag, relaPath, compressMd5));
}

void QorvAssetBundleUtility::WriteInUpdateInfoFile(const std::string& listPath, std::string_view urlPrefix,
                                                   std::string_view relaPath, std::int64_t size,
                                                   std::string_view compressMd5,
                                                   std::string_view originalMd5) {
    // This layout has the size in third place, where ParseUpdateInfo expects a digest, so the two
    // kinds of list are not interchangeable.
    WriteFileAtEnd(listPath, base::Format("{0}\t{1}\t{2}\t{3}\t{4}\n", urlPrefix, relaPath, size, compressMd5,
                                          originalMd5));
}

// A damaged list can hold thousands of bad lines, and one error names the first and counts them all.
std::vector<FileNode> QorvAssetBundleUtility::ParseUpdateInfo(std::string_view info) {
    std::vector<FileNode> nodes;
    std::string firstSkipped;
    int skipped = 0;
    for (const std::string& line : base::SplitNonEmpty(info, '\n')) {
        // Caught line by line, so that one bad entry does not cost the others. Both a short line
        // and a path refused by FileNode end up here.
        try {
            const std::vector<std::string> fields = base::Split(line, '\t');
            if (fields.size() < 3) throw std::invalid_argument("it needs a flag, a path and a digest");
            nodes.emplace_back(fields[0], fields[1], fields[2]);
        } catch (const std::invalid_argument& problem) {
            if (skipped++ == 0) firstSkipped = base::Format("\"{0}\": {1}", line, problem.what());
        }
    }
    if (skipped == 1) DebugManager::LogError("Skipped the update line " + firstSkipped);
    if (skipped > 1)
        DebugManager::LogError(
            base::Format("Skipped {0} update lines, the first {1}", skipped, firstSkipped));
    return nodes;
}

void QorvAssetBundleUtility::CreateUpdateInfoFile(const std::string& rootFullPathData,
                                                  const std::string& listPath,
                                                  std::string_view lastVersionPosFolder) {
    if (!base::FolderExists(rootFullPathData)) return;
    // Must come before the delete: if the last version's folder equals the current one, both paths
    // name the same list.
    const auto previous = PreviousDigests(listPath, lastVersionPosFolder);
    // Lines are appended below, so an earlier list would otherwise stay in front of the new one.
    DeleteFile(listPath);

    std::vector<std::string> withBlanks;
    for (const std::string& file : base::ListFiles(rootFullPathData, /*recursive=*/true)) {
        // The whole path is tested, so a blank in the root folder's name excludes every file. Such
        // files get no line and are not deleted.
        if (base::Contains(file, " ")) {
            withBlanks.push_back(file);
            continue;
        }
        // Forward slashes on every platform keep the paths equal to the keys from the old list;
        // otherwise known files would be flagged as added.
        const std::string below = base::Replace(file.substr(rootFullPathData.size()), "\\", "/");
        const std::string relaPath = base::JoinPath(QorvPathManager::ToPlatform(), below);
        const std::string md5 = GetMD5HashFromFile(file);
        const auto before = previous.find(relaPath);
        // Suppose the old list holds a with digest 11 and b with 22, and the build has a with 11,
        // b with 33 and c with 44. Then a becomes keep, b modify and c add.
        const char* flag = before == previous.end() ? FileNode::flag_Add : FileNode::flag_Modify;
        if (before != previous.end() && before->second == md5) {
            // The built file goes, but its line is still written with the keep flag, so the next
            // version finds the digest to compare with.
            DeleteFile(file);
            DebugManager::Log("rebuild file without modify and deleted it automatically!  " + file);
            flag = FileNode::flag_keep;
        }
        WriteInUpdateInfoFile(listPath, flag, relaPath, md5);
    }
    // Reported after the loop, so these messages stand together behind those about unchanged
    // files.
    for (const std::string& file : withBlanks) {
        DebugManager::Log(
            "please modify assets and rebuild assetbundle again because of empty charachter of file path: " +
            file);
    }
}

}  // namespace Tavrin
