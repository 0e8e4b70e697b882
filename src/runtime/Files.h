#pragma once
// Files and folders. The same file is spelled with different letter case by different parts of the
// program, so every open for reading and every existence test looks the name up without regard to case.
#include <string>
#include <vector>

namespace rt {

// The path of an existing file whose name matches `path` without regard to case (the folder part is also
// matched component by component); empty when there is none.
std::string FindFile(const std::string& path);
// The path to write `path` to: an existing file whose name differs only in case is replaced, so the
// folder never holds two spellings of one file.
std::string PathForWriting(const std::string& path);
// While one is alive, a name of `folder` not spelled as on disk is looked up in one listing of the folder
// taken when it was made (and kept up to date with the names written there through PathForWriting),
// instead of a reading of the folder for each name: for a batch of files written together, such as the
// output files of a run. A batch made within a batch of the same folder is that batch; one folder at a
// time: another folder's names are looked up as usual.
class FolderBatch {
public:
    explicit FolderBatch(const std::string& folder);
    ~FolderBatch();
    FolderBatch(const FolderBatch&) = delete;
    FolderBatch& operator=(const FolderBatch&) = delete;

private:
    FolderBatch* outer_;
    std::string folder_; // without the final "/"
    std::vector<std::string> names_;
    bool listed_ = false;
    friend struct FolderBatchAccess;
};
// True when the file can be opened for reading.
bool FileExists(const std::string& path);
bool DirectoryExists(const std::string& path);
// Raise InOutError when the file cannot be erased / renamed. Erasing a missing file is an error.
void EraseFile(const std::string& path);
void RenameFile(const std::string& from, const std::string& to);
// Erase when present; reports whether a file was erased.
bool EraseIfExists(const std::string& path);
void CopyFile(const std::string& from, const std::string& to);
void CreateDirectories(const std::string& path);

// Whole file as program text (decoded, a UTF-8 byte-order mark at its start left out), and writing program
// text as Windows-1252 with the given content.
std::string ReadWholeFile(const std::string& path);
// The same in two steps, for a reader that looks at the bytes before it takes them as text: the bytes as
// they are on disk (the same read, watched and digested alike), and the program text of such bytes.
std::string ReadRawFile(const std::string& path);
std::string TextOfFileBytes(std::string bytes);

// Files as they stand now, put back byte for byte when what follows is given up: a file that will only be
// appended to is cut back to its length, one that may be written anew gets its bytes back, and one that
// did not exist is erased.
class HeldFiles {
public:
    void HoldLength(const std::string& path);
    void HoldBytes(const std::string& path);
    // Raises InOutError naming a file that cannot be put back, after trying every other one.
    void PutBack() const;

private:
    struct Held {
        std::string path;
        bool existed = false;
        unsigned long long length = 0;
        bool whole = false; // `bytes` holds the file
        std::string bytes;
    };
    std::vector<Held> held_;
    void Hold(const std::string& path, bool whole);
};

// Folder and name helpers. Folder texts end with "/".
std::string ExtractFilePath(const std::string& path); // up to and including the last "/"
std::string ExtractFileName(const std::string& path);
std::string ExtractFileExt(const std::string& path);                        // with the dot, "" when none
std::string ChangeFileExt(const std::string& path, const std::string& ext); // ext with the dot
std::string IncludeTrailingSeparator(const std::string& folder);

// Files of a folder whose names match one of the ";"-separated masks ("*.CXT;*.TXT"), without regard
// to case, sorted by name without regard to case. Names only.
std::vector<std::string> ListFiles(const std::string& folder, const std::string& masks);
std::vector<std::string> ListDirectories(const std::string& folder);
bool MatchesMask(const std::string& name, const std::string& masks);

// The running executable's full path and its folder (ending with "/").
std::string ExecutablePath();
std::string ExecutableFolder();

} // namespace rt
