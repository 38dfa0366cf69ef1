/*
 * Keeps the whole file tree in one sorted map from full path to content and write time. Reads are
 * answered from memory, and changes go through Store or Remove, which tell the page as well.
 * Restore and Unpack fill the map without telling the page.
 */
#include "platform/web/WebFileSystem.h"

#include "platform/web/PageCalls.h"

#include <zstd.h>

#include <set>

namespace underbunk {
namespace {

constexpr FileTime NanosecondsPerMillisecond = 1'000'000;

// The header of a file in a tar archive.
constexpr std::size_t TarBlockSize = 512;
constexpr std::size_t TarNameLength = 100;
constexpr std::size_t TarSizeOffset = 124;
constexpr std::size_t TarSizeLength = 12;

FileTime Now() { return static_cast<FileTime>(PageMillisecondsSince1970()) * NanosecondsPerMillisecond; }

std::string Decompress(std::string_view packed) {
    const unsigned long long size = ZSTD_getFrameContentSize(packed.data(), packed.size());
    // The error value and the unknown-size value are the two highest numbers, so this one test
    // catches both. The archive must therefore state its unpacked size.
    if (size >= ZSTD_CONTENTSIZE_ERROR) throw FileError("The game's content did not arrive");
    std::string bytes(static_cast<std::size_t>(size), '\0');
    if (ZSTD_decompress(bytes.data(), bytes.size(), packed.data(), packed.size()) != size) {
        throw FileError("The game's content arrived damaged");
    }
    return bytes;
}

} // namespace

void WebFileSystem::Restore(const std::string& path, std::string_view bytes, FileTime writeTime) {
    _files[path] = {std::string(bytes), writeTime};
}

void WebFileSystem::Unpack(std::string_view archive) {
    const std::string tar = Decompress(archive);
    // A tar archive ends in zeroed blocks, so a header that starts with a zero byte stops the
    // loop.
    for (std::string_view rest = tar; rest.size() >= TarBlockSize && rest.front() != '\0';) {
        // A name that fills its whole field has no terminating zero, hence the cap.
        const std::string name(rest.substr(0, std::min(rest.find('\0'), TarNameLength)));
        // The size is octal text: 1750 means 1000 bytes.
        const std::size_t size = std::stoul(std::string(rest.substr(TarSizeOffset, TarSizeLength)), nullptr, 8);
        // Folder entries end in a slash and are skipped, since folders exist only through their
        // files.
        if (!name.ends_with('/')) Restore("/" + name, rest.substr(TarBlockSize, size), 0);
        // Content is padded to whole blocks: 1000 bytes take 2 blocks, so with its header the
        // entry spans 1536 bytes.
        rest = rest.substr(TarBlockSize + (size + TarBlockSize - 1) / TarBlockSize * TarBlockSize);
    }
}

bool WebFileSystem::Exists(const std::string& path) { return _files.contains(path) || !PathsUnder(path).empty(); }

std::vector<std::string> WebFileSystem::List(const std::string& folder) {
    std::set<std::string> names;
    for (const std::string& path : PathsUnder(folder)) {
        const std::size_t start = folder.size() + 1;
        // Keeps only the first step below the folder. For "/a", the path "/a/b/c" gives "b" and
        // "/a/d" gives "d"; the set sorts the names and merges duplicates.
        names.insert(path.substr(start, path.find('/', start) - start));
    }
    return {names.begin(), names.end()};
}

std::optional<FileTime> WebFileSystem::WriteTime(const std::string& path) {
    return _files.contains(path) ? std::optional(Existing(path).writeTime) : std::nullopt;
}

void WebFileSystem::Write(const std::string& path, std::string_view bytes) { Store(path, {std::string(bytes), Now()}); }

void WebFileSystem::Append(const std::string& path, std::string_view bytes) {
    // Indexing the map makes an empty entry for a missing file, so appending can create one.
    Store(path, {std::move(_files[path].bytes.append(bytes)), Now()});
}

void WebFileSystem::SetWriteTime(const std::string& path, FileTime time) {
    Store(path, {std::move(Existing(path).bytes), time});
}

void WebFileSystem::Move(const std::string& from, const std::string& to) {
    // Throws before anything has changed if the source has no entry, which is also the case for a
    // folder. The content is taken out first because Remove erases the entry.
    File file = std::move(Existing(from));
    Remove(from);
    Store(to, std::move(file));
}

void WebFileSystem::Remove(const std::string& path) {
    // PathsUnder returns copies, so erasing from the map does not disturb this loop.
    for (const std::string& inner : PathsUnder(path)) Remove(inner);
    if (_files.erase(path) > 0) PageEraseFile(path.c_str());
}

WebFileSystem::File& WebFileSystem::Existing(const std::string& path) {
    const auto found = _files.find(path);
    if (found == _files.end()) throw FileError("Cannot open " + path + ": No such file or directory");
    return found->second;
}

std::vector<std::string> WebFileSystem::PathsUnder(const std::string& folder) const {
    const std::string prefix = folder + "/";
    std::vector<std::string> paths;
    // Sorting puts all paths with the same prefix side by side. The slash in the prefix keeps
    // "/ab" out of folder "/a".
    for (auto file = _files.lower_bound(prefix); file != _files.end() && file->first.starts_with(prefix); ++file) {
        paths.push_back(file->first);
    }
    return paths;
}

void WebFileSystem::Store(const std::string& path, File file) {
    // The time travels as text: a JavaScript number would lose its nanoseconds.
    PageStoreFile(path.c_str(), file.bytes.data(), file.bytes.size(), std::to_string(file.writeTime).c_str());
    // Moved only after the page call, which was given pointers into this content.
    _files[path] = std::move(file);
}

} // namespace underbunk
