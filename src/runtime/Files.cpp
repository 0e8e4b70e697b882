#include "runtime/Files.h"
#include "runtime/FilesRead.h"
#include "runtime/WrittenFiles.h"

#include "runtime/Encoding.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace rt {

namespace {

// The entry of `folder` named `name` without regard to case, any spelling, in `found` (empty when there
// is none). False when the folder cannot be read.
bool ScanFolderFor(const std::string& folder, const std::string& name, std::string& found) {
    found.clear();
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return false;
    while (const dirent* entry = ::readdir(dir)) {
        if (SameText(entry->d_name, name)) {
            found = entry->d_name;
            break;
        }
    }
    ::closedir(dir);
    return true;
}

// The entry of `folder` named `name` without regard to case: the exact spelling first, then any other.
std::string FindEntry(const std::string& folder, const std::string& name) {
    std::error_code ec;
    fs::path dir = folder.empty() ? fs::path(".") : fs::path(folder);
    if (fs::exists(dir / name, ec)) return name;
    std::string found;
    ScanFolderFor(folder, name, found);
    return found;
}

} // namespace

struct FolderBatchAccess {
    static FolderBatch* active;
    // The listing of the batch for `folder`, or nullptr.
    static const FolderBatch* For(const std::string& folder) {
        return active && active->listed_ && active->folder_ == folder ? active : nullptr;
    }
    static bool Find(const FolderBatch& batch, const std::string& name, std::string& found) {
        found.clear();
        for (const std::string& entry : batch.names_)
            if (SameText(entry, name)) {
                found = entry;
                break;
            }
        return true;
    }
    static void Written(const std::string& path) {
        if (!active || !active->listed_) return;
        const size_t slash = path.find_last_of('/');
        if (slash == std::string::npos || path.substr(0, slash) != active->folder_) return;
        const std::string name = path.substr(slash + 1);
        for (const std::string& entry : active->names_)
            if (entry == name) return;
        active->names_.push_back(name);
    }
};
FolderBatch* FolderBatchAccess::active = nullptr;

FolderBatch::FolderBatch(const std::string& folder) : outer_(FolderBatchAccess::active) {
    folder_ = folder;
    while (folder_.size() > 1 && folder_.back() == '/')
        folder_.pop_back();
    // Within a batch of the same folder this one is that batch.
    if (FolderBatchAccess::For(folder_)) return;
    if (DIR* dir = ::opendir(folder_.empty() ? "." : folder_.c_str())) {
        while (const dirent* entry = ::readdir(dir))
            names_.emplace_back(entry->d_name);
        ::closedir(dir);
        listed_ = true;
    }
    FolderBatchAccess::active = this;
}

FolderBatch::~FolderBatch() {
    if (FolderBatchAccess::active == this) FolderBatchAccess::active = outer_;
}

namespace {

// The file `path` names in another spelling of case, for a path whose exact spelling names nothing.
std::string FindOtherSpelling(const std::string& path) {
    struct stat st;
    std::error_code ec;
    fs::path p(path);
    // A folder spelled as it is on disk: only its own entries need a look.
    const size_t slash = path.find_last_of('/');
    if (slash != std::string::npos && slash + 1 < path.size()) {
        const std::string folder = slash == 0 ? std::string("/") : path.substr(0, slash);
        std::string found;
        const FolderBatch* batch = FolderBatchAccess::For(folder);
        if (batch ? FolderBatchAccess::Find(*batch, path.substr(slash + 1), found)
                  : ScanFolderFor(folder, path.substr(slash + 1), found)) {
            if (found.empty()) return {};
            const std::string file = (slash == 0 ? std::string() : folder) + "/" + found;
            return ::stat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode) ? file : std::string();
        }
    }
    // Walk the components so that a folder spelled in another case is found too.
    fs::path current = p.is_absolute() ? p.root_path() : fs::path();
    for (const auto& part : p.relative_path()) {
        std::string name = part.string();
        if (name.empty() || name == "." || name == "..") {
            current /= part;
            continue;
        }
        std::string found = FindEntry(current.empty() ? std::string() : current.string(), name);
        if (found.empty()) return {};
        current /= found;
    }
    if (!fs::is_regular_file(current, ec)) return {};
    return current.string();
}

} // namespace

std::string FindFile(const std::string& path) {
    if (path.empty()) return {};
    struct stat st;
    if (::stat(path.c_str(), &st) == 0) {
        // The exact spelling names something: a file, or a folder (then no file has this name).
        return S_ISREG(st.st_mode) ? path : std::string();
    }
    return FindOtherSpelling(path);
}

std::string PathForWriting(const std::string& path) {
    std::string existing = FindFile(path);
    std::string target = path;
    if (!existing.empty() && ExtractFilePath(existing) == ExtractFilePath(path)) {
        target = existing;
    } else if (!existing.empty()) {
        // Same folder spelled differently: keep the caller's folder, reuse the existing file's name.
        target = ExtractFilePath(path) + ExtractFileName(existing);
    }
    FolderBatchAccess::Written(target);
    return target;
}

bool FileExists(const std::string& path) {
    if (path.empty()) return false;
    struct stat st;
    if (::stat(path.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode)) return false;
        // A file of the user's own with the owner's read bit set is readable (the owner's bits decide for
        // the owner, with or without access lists), which spares a second look-up of the path on every
        // check. Any other file is asked about.
        static const uid_t user = ::getuid();
        if (st.st_uid == user && (st.st_mode & S_IRUSR)) return true;
        return ::access(path.c_str(), R_OK) == 0;
    }
    std::string found = FindOtherSpelling(path);
    return !found.empty() && ::access(found.c_str(), R_OK) == 0;
}

bool DirectoryExists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_directory(path, ec);
}

void EraseFile(const std::string& path) {
    ForgetFileRead(path);
    std::string found = FindFile(path);
    std::error_code ec;
    if (found.empty() || !fs::remove(found, ec) || ec) throw InOutError(path, 0, "cannot erase the file");
}

bool EraseIfExists(const std::string& path) {
    if (path.empty()) return false;
    ForgetFileRead(path);
    // Most names are spelled as on disk: one unlink, and a look for another spelling only when it finds
    // nothing under this one.
    if (::unlink(path.c_str()) == 0) return true;
    if (errno != ENOENT) return false;
    std::string found = FindOtherSpelling(path);
    if (found.empty()) return false;
    std::error_code ec;
    return fs::remove(found, ec) && !ec;
}

void RenameFile(const std::string& from, const std::string& to) {
    ForgetFileRead(from);
    ForgetFileRead(to);
    std::string src = FindFile(from);
    if (src.empty()) throw InOutError(from, 0, "cannot rename: the file does not exist");
    NoteFileToBeWritten(to);
    std::error_code ec;
    std::string target = PathForWriting(to);
    fs::rename(src, target, ec);
    if (ec) throw InOutError(from, 0, "cannot rename to \"" + to + "\": " + ec.message());
}

void CopyFile(const std::string& from, const std::string& to) {
    ForgetFileRead(to);
    std::string src = FindFile(from);
    if (src.empty()) throw InOutError(from, 0, "cannot copy: the file does not exist");
    NoteFileToBeWritten(to);
    std::error_code ec;
    fs::copy_file(src, PathForWriting(to), fs::copy_options::overwrite_existing, ec);
    if (ec) throw InOutError(to, 0, "cannot copy \"" + from + "\": " + ec.message());
}

void CreateDirectories(const std::string& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    if (ec) throw InOutError(path, 0, "cannot create the folder: " + ec.message());
}

namespace {

void (*FilesReadWatcher)(const std::string& Path) = nullptr;

// The digests of the reads this thread made under DigestedReads, by the path the reader named: a
// reader's caller that remembers the file it read finds the digest here, instead of reading the file
// once more, however many files the same load read after it. They are kept while a DigestedReads stands
// and dropped when the outermost one ends; the strings keep their room from load to load.
struct LastRead {
    std::string path;
    std::uint64_t digest = 0;
};
struct LastReads {
    std::vector<LastRead> reads;
    std::size_t used = 0;
    int digesting = 0; // DigestedReads alive
};
thread_local LastReads Recent;

void NoteRead(const std::string& path, std::uint64_t digest) {
    if (Recent.used == Recent.reads.size()) Recent.reads.emplace_back();
    LastRead& r = Recent.reads[Recent.used++];
    r.path.assign(path);
    r.digest = digest;
}

// Where the reads of this thread keep their bytes, and where they take bytes kept before.
thread_local KeptReads* KeepInto = nullptr;
thread_local const KeptReads* TakeFrom = nullptr;
thread_local bool (*TakeStillKnown)(const std::string&, std::uint64_t) = nullptr;

long long Nanoseconds(const timespec& t) {
    return static_cast<long long>(t.tv_sec) * 1000000000LL + static_cast<long long>(t.tv_nsec);
}

FileStamp StampOfStat(const struct stat& st) {
    return FileStamp{static_cast<long long>(st.st_size), Nanoseconds(st.st_mtim), Nanoseconds(st.st_ctim),
                     static_cast<unsigned long long>(st.st_ino)};
}

// A file last changed before the clock step the program reads it in shows another stamp after any later
// write. A time in whole seconds comes from a disk that keeps no finer one: a write within the same two
// seconds could leave it as it is.
bool StampTellsLaterWrites(const FileStamp& stamp) {
    timespec now{};
    if (::clock_gettime(CLOCK_REALTIME_COARSE, &now) != 0) return false;
    const long long step =
        stamp.ModifiedNs % 1000000000LL == 0 || stamp.ChangedNs % 1000000000LL == 0 ? 2000000000LL : 0;
    const long long limit = Nanoseconds(now) - step;
    return stamp.ModifiedNs < limit && stamp.ChangedNs < limit;
}

// The bytes kept for `path` when the disk still shows the file as it was kept; null otherwise.
const KeptRead* KeptReadOf(const std::string& path) {
    const auto kept = TakeFrom->find(path);
    if (kept == TakeFrom->end()) return nullptr;
    struct stat st;
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || StampOfStat(st) != kept->second.Stamp)
        return nullptr;
    if (TakeStillKnown && !TakeStillKnown(path, kept->second.Digest)) return nullptr;
    return &kept->second;
}

// The bytes of a file, as they are on disk.
std::string ReadFileBytes(const std::string& path) {
    if (TakeFrom)
        if (const KeptRead* kept = KeptReadOf(path)) {
            if (Recent.digesting > 0)
                NoteRead(path, kept->Digest);
            else
                ForgetFileRead(path);
            return kept->Bytes;
        }
    if (FilesReadWatcher) FilesReadWatcher(path);
    // The exact spelling opened at once when it names a file; anything else takes the search by name.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st;
    bool failed = false;
    if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
        ::close(fd);
        fd = -1;
    }
    // Only the exact spelling has a stamp a later read can find again.
    const bool keep = KeepInto && fd >= 0;
    if (fd < 0) {
        std::string found = FindFile(path);
        if (found.empty()) throw InOutError(path, 0, "file not found");
        fd = ::open(found.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) throw InOutError(path, 0, "cannot open the file for reading");
        failed = ::fstat(fd, &st) != 0;
    }
    std::string bytes;
    if (!failed) {
        // Read to the end whatever the size said (a file may grow or shrink while it is read); the byte
        // beyond the size lets the read that finds the end need no larger buffer.
        bytes.resize((st.st_size > 0 ? static_cast<size_t>(st.st_size) : 0) + 1);
        size_t have = 0;
        for (;;) {
            if (have == bytes.size()) bytes.resize(2 * bytes.size());
            const ssize_t n = ::read(fd, bytes.data() + have, bytes.size() - have);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                failed = true;
                break;
            }
            if (n == 0) break;
            have += static_cast<size_t>(n);
        }
        bytes.resize(have);
    }
    ::close(fd);
    if (failed) throw InOutError(path, 0, "read error");
    if (Recent.digesting == 0 && !keep) {
        ForgetFileRead(path);
        return bytes;
    }
    const std::uint64_t digest = DigestOfBytes(bytes);
    if (Recent.digesting > 0)
        NoteRead(path, digest);
    else
        ForgetFileRead(path);
    if (keep) {
        const FileStamp stamp = StampOfStat(st);
        if (StampTellsLaterWrites(stamp))
            (*KeepInto)[path] = KeptRead{bytes, digest, stamp};
        else
            KeepInto->erase(path);
    }
    return bytes;
}

} // namespace

std::uint64_t DigestOfBytes(std::string_view Bytes) {
    // Four lanes take eight bytes each a step; a word is mixed in by a multiplication, a rotation that
    // brings the high bits it changed down, and a second multiplication that spreads them up again, so
    // that no change of one word is undone by a fixed change of the next. Each step is one to one in the
    // word it takes: two texts that differ in one word never share a digest.
    constexpr std::uint64_t Odd = 0x9E3779B97F4A7C15ull;
    constexpr std::uint64_t Odd2 = 0xBF58476D1CE4E5B9ull;
    const auto mix = [](std::uint64_t h) { return std::rotl(h * Odd, 29) * Odd2; };
    std::uint64_t lanes[4] = {Bytes.size() * Odd, 1, 2, 3};
    const char* p = Bytes.data();
    std::size_t left = Bytes.size();
    for (; left >= 32; left -= 32, p += 32)
        for (std::size_t k = 0; k < 4; ++k) {
            std::uint64_t word;
            std::memcpy(&word, p + 8 * k, 8);
            lanes[k] = mix(lanes[k] ^ word);
        }
    for (; left >= 8; left -= 8, p += 8) {
        std::uint64_t word;
        std::memcpy(&word, p, 8);
        lanes[0] = mix(lanes[0] ^ word);
    }
    if (left > 0) {
        std::uint64_t word = 0;
        std::memcpy(&word, p, left);
        lanes[0] = mix(lanes[0] ^ word);
    }
    // Each lane is mixed before the next comes in: two lanes changed alike do not cancel.
    std::uint64_t h = lanes[0];
    for (std::size_t k = 1; k < 4; ++k)
        h = mix(h) ^ lanes[k];
    h = mix(h);
    return h ^ (h >> 32);
}

void ForgetFileRead(const std::string& path) {
    for (std::size_t k = 0; k < Recent.used; ++k)
        if (Recent.reads[k].path == path) Recent.reads[k].path.clear();
}

DigestedReads::DigestedReads() {
    ++Recent.digesting;
}

DigestedReads::~DigestedReads() {
    if (--Recent.digesting == 0) Recent.used = 0;
}

std::optional<std::uint64_t> DigestOfLastRead(const std::string& path) {
    // The latest read first: the same file may have been read more than once.
    for (std::size_t k = Recent.used; k-- > 0;) {
        const LastRead& r = Recent.reads[k];
        if (!r.path.empty() && r.path == path) return r.digest;
    }
    return std::nullopt;
}

std::optional<std::uint64_t> DigestOfFile(const std::string& path) {
    if (path.empty()) return std::nullopt;
    try {
        return DigestOfBytes(ReadFileBytes(path));
    } catch (const InOutError&) {
        return std::nullopt;
    }
}

std::optional<FileStamp> StampOfFile(const std::string& path) {
    struct stat st;
    if (path.empty() || ::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return StampOfStat(st);
}

KeepingReads::KeepingReads(KeptReads& Into) : outer_(KeepInto) {
    KeepInto = &Into;
}

KeepingReads::~KeepingReads() {
    KeepInto = outer_;
}

TakingKeptReads::TakingKeptReads(const KeptReads& From, bool (*StillKnown)(const std::string&, std::uint64_t))
    : outerFrom_(TakeFrom), outerStillKnown_(TakeStillKnown) {
    TakeFrom = &From;
    TakeStillKnown = StillKnown;
}

TakingKeptReads::~TakingKeptReads() {
    TakeFrom = outerFrom_;
    TakeStillKnown = outerStillKnown_;
}

void WatchFilesRead(void (*Watcher)(const std::string& Path)) {
    FilesReadWatcher = Watcher;
}

namespace {

// The bytes of a text file; a file saved as UTF-16 raises, saying how to save it, where a reader would
// otherwise say that its second line holds no number.
std::string ReadTextBytes(const std::string& path) {
    std::string bytes = ReadFileBytes(path);
    if (IsUtf16Text(bytes))
        throw InOutError(path, 0,
                         "the file is saved as Unicode (UTF-16), not as plain text: save it as plain text "
                         "(ANSI or UTF-8)");
    return bytes;
}

} // namespace

std::string ReadRawFile(const std::string& path) {
    return ReadTextBytes(path);
}

std::string ReadWholeFile(const std::string& path) {
    return TextOfFileBytes(ReadTextBytes(path));
}

std::string TextOfFileBytes(std::string bytes) {
    // A byte-order mark, which editors on Windows put before UTF-8 text, is no part of the first line.
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.erase(0, 3);
    // Text already in UTF-8 is kept as read, without a copy.
    if (IsValidUtf8(bytes)) return bytes;
    return DecodeFileText(bytes);
}

void HeldFiles::HoldLength(const std::string& path) {
    Hold(path, false);
}

void HeldFiles::HoldBytes(const std::string& path) {
    Hold(path, true);
}

void HeldFiles::Hold(const std::string& path, bool whole) {
    Held h;
    h.path = path;
    const std::string found = FindFile(path);
    h.existed = !found.empty();
    if (h.existed) {
        std::error_code ec;
        h.length = fs::file_size(found, ec);
        if (ec) throw InOutError(path, 0, "read error");
        h.whole = whole;
        if (whole) h.bytes = ReadFileBytes(found);
    }
    held_.push_back(std::move(h));
}

void HeldFiles::PutBack() const {
    std::optional<InOutError> failed;
    for (const Held& h : held_) {
        try {
            if (!h.existed) {
                EraseIfExists(h.path);
                if (FileExists(h.path)) throw InOutError(h.path, 0, "cannot erase the file");
            } else if (h.whole) {
                NoteFileToBeWritten(h.path);
                const std::string target = PathForWriting(h.path);
                std::FILE* f = std::fopen(target.c_str(), "wb");
                if (!f) throw InOutError(h.path, 0, "cannot create the file");
                const bool written = std::fwrite(h.bytes.data(), 1, h.bytes.size(), f) == h.bytes.size();
                if (std::fclose(f) != 0 || !written) throw InOutError(h.path, 0, "write error");
            } else {
                const std::string found = FindFile(h.path);
                if (found.empty()) throw InOutError(h.path, 0, "file not found");
                NoteFileToBeWritten(h.path);
                std::error_code ec;
                fs::resize_file(found, h.length, ec);
                if (ec) throw InOutError(h.path, 0, "write error");
            }
            NoteFileWritten(h.path);
        } catch (const InOutError& e) {
            if (!failed) failed = e;
        }
    }
    if (failed) throw *failed;
}

std::string ExtractFilePath(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string ExtractFileName(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string ExtractFileExt(const std::string& path) {
    std::string name = ExtractFileName(path);
    size_t dot = name.find_last_of('.');
    return dot == std::string::npos ? std::string() : name.substr(dot);
}

std::string ChangeFileExt(const std::string& path, const std::string& ext) {
    std::string folder = ExtractFilePath(path);
    std::string name = ExtractFileName(path);
    size_t dot = name.find_last_of('.');
    if (dot != std::string::npos) name.erase(dot);
    return folder + name + ext;
}

std::string IncludeTrailingSeparator(const std::string& folder) {
    if (folder.empty() || folder.back() == '/') return folder;
    return folder + "/";
}

namespace {

bool WildMatch(std::string_view name, std::string_view mask) {
    // Iterative '*' / '?' matching; case is ignored by the caller.
    size_t n = 0, m = 0, starM = std::string::npos, starN = 0;
    while (n < name.size()) {
        if (m < mask.size() && (mask[m] == '?' || mask[m] == name[n])) {
            ++n;
            ++m;
        } else if (m < mask.size() && mask[m] == '*') {
            starM = m++;
            starN = n;
        } else if (starM != std::string::npos) {
            m = starM + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (m < mask.size() && mask[m] == '*')
        ++m;
    return m == mask.size();
}

} // namespace

bool MatchesMask(const std::string& name, const std::string& masks) {
    std::string upperName = UpperCase(name);
    std::string all = UpperCase(masks);
    size_t start = 0;
    while (start <= all.size()) {
        size_t end = all.find(';', start);
        if (end == std::string::npos) end = all.size();
        std::string mask = Trim(std::string_view(all).substr(start, end - start));
        if (!mask.empty()) {
            // "*.*" means every file, also those without an extension.
            if (mask == "*.*" || WildMatch(upperName, mask)) return true;
        }
        start = end + 1;
    }
    return false;
}

namespace {
std::vector<std::string> ListEntries(const std::string& folder, bool directories, const std::string& masks) {
    std::vector<std::string> names;
    // The folder is read as the system gives it, without a path object built for every entry: the run
    // lists its work folder at every start.
    const std::string base = folder.empty() ? std::string(".") : folder;
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(base.c_str()), &::closedir);
    if (!dir) return names;
    std::string full;
    while (const dirent* entry = ::readdir(dir.get())) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..") continue;
        bool isDir = entry->d_type == DT_DIR;
        // A link or an entry of unknown kind is what it leads to; one that cannot be told is no folder.
        if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
            full.assign(base);
            if (full.back() != '/') full += '/';
            full.append(name);
            struct stat st;
            isDir = ::stat(full.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
        }
        if (directories != isDir) continue;
        std::string entryName(name);
        if (!directories && !MatchesMask(entryName, masks)) continue;
        names.push_back(std::move(entryName));
    }
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        std::string ua = UpperCase(a), ub = UpperCase(b);
        return ua != ub ? ua < ub : a < b;
    });
    return names;
}
} // namespace

std::vector<std::string> ListFiles(const std::string& folder, const std::string& masks) {
    return ListEntries(folder, false, masks);
}

std::vector<std::string> ListDirectories(const std::string& folder) {
    return ListEntries(folder, true, "");
}

std::string ExecutablePath() {
    std::error_code ec;
    fs::path p = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : p.string();
}

std::string ExecutableFolder() {
    return ExtractFilePath(ExecutablePath());
}

} // namespace rt
