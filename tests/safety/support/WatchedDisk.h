/*
 * Wraps another file system so that a test can make a chosen change fail. Calls that only read go
 * straight through, while those that alter the disk are gathered in one private method, which asks
 * the watcher for an outcome, makes the change in whole, in part or not at all, and then throws
 * unless the outcome was Done. Without a watcher it acts like the disk it wraps.
 */
#pragma once

#include "engine/io/IFileSystem.h"

#include <functional>
#include <memory>

namespace underbunk {

/// A disk that asks before each change whether to make it.
class WatchedDisk final : public IFileSystem {
public:
    enum class Step : std::uint8_t { CreateFolders, Write, Date, Sync, Move, Remove };
    enum class Outcome : std::uint8_t {
        Done,
        Refused,
        CutShort, ///< Fails too, but after half of the bytes are written, or after all of another step.
    };

    explicit WatchedDisk(std::shared_ptr<IFileSystem> disk) : _disk(std::move(disk)) {}

    bool Exists(const std::string& path) override { return _disk->Exists(path); }
    std::string Read(const std::string& path) override { return _disk->Read(path); }
    std::vector<std::string> List(const std::string& folder) override { return _disk->List(folder); }
    std::optional<FileTime> WriteTime(const std::string& path) override { return _disk->WriteTime(path); }

    void Write(const std::string& path, std::string_view bytes) override {
        Attempt(Step::Write, path, [&](bool isWhole) { _disk->Write(path, Part(bytes, isWhole)); });
    }
    // Reported as Step::Write, just like Write, so a watcher can't tell the two apart.
    void Append(const std::string& path, std::string_view bytes) override {
        Attempt(Step::Write, path, [&](bool isWhole) { _disk->Append(path, Part(bytes, isWhole)); });
    }
    void SetWriteTime(const std::string& path, FileTime time) override {
        Attempt(Step::Date, path, [&](bool) { _disk->SetWriteTime(path, time); });
    }
    void Sync(const std::string& path) override {
        Attempt(Step::Sync, path, [&](bool) { _disk->Sync(path); });
    }
    void Move(const std::string& from, const std::string& to) override {
        // The watcher is given the destination; the source path is not reported.
        Attempt(Step::Move, to, [&](bool) { _disk->Move(from, to); });
    }
    void CreateFolders(const std::string& folder) override {
        Attempt(Step::CreateFolders, folder, [&](bool) { _disk->CreateFolders(folder); });
    }
    void Remove(const std::string& path) override {
        Attempt(Step::Remove, path, [&](bool) { _disk->Remove(path); });
    }

    static constexpr auto Failure = "The disk has failed";

    /// May be empty.
    std::function<Outcome(Step step, const std::string& path)> watcher;

private:
    // Rounds down: of 5 bytes 2 are written, and of a single byte none.
    static std::string_view Part(std::string_view bytes, bool isWhole) {
        return isWhole ? bytes : bytes.substr(0, bytes.size() / 2);
    }

    // The change comes before the throw, so a step that is CutShort leaves its traces on the disk
    // although the caller sees a FileError. For Move that means the file has already moved. An
    // error thrown by the wrapped disk passes through unchanged.
    void Attempt(Step step, const std::string& path, const std::function<void(bool isWhole)>& change) const {
        const Outcome outcome = watcher ? watcher(step, path) : Outcome::Done;
        if (outcome != Outcome::Refused) change(outcome == Outcome::Done);
        if (outcome != Outcome::Done) throw FileError(Failure);
    }

    std::shared_ptr<IFileSystem> _disk;
};

} // namespace underbunk
