#pragma once
// What the program read of each file, so that a later change on disk is told from it without reading
// the file a second time: each read takes a digest of the bytes it read.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

// A digest of bytes: other bytes give another digest, but for a chance of one in 2^64.
std::uint64_t DigestOfBytes(std::string_view Bytes);

// While one is alive in a thread, each read the thread makes takes the digest of its bytes: around the
// reads of files the program then remembers (a choice, a project's run). Other reads take none, so a run
// reading its series again pays nothing for it. The digests stand until the outermost one ends, however
// many reads come after them: a load that remembers its first file last still has that file's digest.
class DigestedReads {
public:
    DigestedReads();
    ~DigestedReads();
    DigestedReads(const DigestedReads&) = delete;
    DigestedReads& operator=(const DigestedReads&) = delete;
};

// The digest of the bytes the latest read of `path` (spelled as the reader named it) read, while that
// read was made under the DigestedReads still standing in the thread and no read without a digest nor a
// write of the file came after it; nullopt otherwise.
std::optional<std::uint64_t> DigestOfLastRead(const std::string& path);

// The file `path` is written, renamed or erased: no digest of an earlier read of it stands.
void ForgetFileRead(const std::string& path);

// The digest of the bytes `path` holds now (a read); nullopt when it cannot be read.
std::optional<std::uint64_t> DigestOfFile(const std::string& path);

// What the disk tells of a file without reading it: its size, the times of its last change and its
// node. A file written or replaced since shows another stamp, but for a write of the same size within the
// clock's step; equal stamps are no proof of equal bytes, which only a digest gives.
struct FileStamp {
    long long Size = 0;
    long long ModifiedNs = 0;
    long long ChangedNs = 0;
    unsigned long long Node = 0;
    bool operator==(const FileStamp&) const = default;
};

// The stamp of the file `path` names as spelled (no search by name); nullopt when the disk cannot tell it.
std::optional<FileStamp> StampOfFile(const std::string& path);

// The bytes a read of a file found, their digest, and the stamp the disk showed of the file as it was
// opened.
struct KeptRead {
    std::string Bytes;
    std::uint64_t Digest = 0;
    FileStamp Stamp;
};
// By the path as the reader named it.
using KeptReads = std::map<std::string, KeptRead>;

// While one is alive in a thread, each read of a file named by its exact spelling keeps its bytes in
// `Into` (the latest read of a path stands), so that a later read can take them without opening the
// file again. A file changed within the clock step before its read is not kept: a write in the same step
// could leave its stamp as it was.
class KeepingReads {
public:
    explicit KeepingReads(KeptReads& Into);
    ~KeepingReads();
    KeepingReads(const KeepingReads&) = delete;
    KeepingReads& operator=(const KeepingReads&) = delete;

private:
    KeptReads* outer_;
};

// While one is alive in a thread, a read of a file kept in `From` takes the kept bytes instead of opening
// the file, as long as the disk shows the file with the stamp it had when it was kept and `StillKnown`
// (when given) accepts the path with the digest of those bytes; any other read opens the file.
class TakingKeptReads {
public:
    explicit TakingKeptReads(const KeptReads& From,
                             bool (*StillKnown)(const std::string& Path, std::uint64_t Digest) = nullptr);
    ~TakingKeptReads();
    TakingKeptReads(const TakingKeptReads&) = delete;
    TakingKeptReads& operator=(const TakingKeptReads&) = delete;

private:
    const KeptReads* outerFrom_;
    bool (*outerStillKnown_)(const std::string&, std::uint64_t);
};

// Called with the path of each file opened for reading, as the reader named it. One watcher; null for
// none.
void WatchFilesRead(void (*Watcher)(const std::string& Path));

} // namespace rt
