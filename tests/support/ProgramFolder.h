#pragma once
// A fresh program folder for one test: DATA/, SIMUL/ (with the shipped settings files), OUTP/, OBS/ and
// IMPORT/ in a new temporary folder, with the application's ExeName inside it so that the program finds
// its folders there as it does beside its executable. Removed with everything in it at the end.
#include <functional>
#include <string>
#include <vector>

namespace test {

class ProgramFolder {
public:
    // Also runs the reset hook, so the test starts from the program's initial state.
    ProgramFolder();
    ~ProgramFolder();
    ProgramFolder(const ProgramFolder&) = delete;
    ProgramFolder& operator=(const ProgramFolder&) = delete;

    // The folder, ending with "/".
    const std::string& Root() const { return root_; }
    // Root() + rel ("SIMUL/Crop.PAR").
    std::string Path(const std::string& rel) const { return root_ + rel; }
    // Writes program text as the program's files are on disk: Windows-1252 with CRLF line ends.
    void Write(const std::string& rel, const std::string& text) const;
    // Writes the lines, each ended as the program ends its lines; gives the file's path.
    std::string WriteLines(const std::string& rel, const std::vector<std::string>& lines) const;
    // The file's text as the program reads it (decoded; line ends as on disk).
    std::string Read(const std::string& rel) const;
    // Whether the file exists, its name matched without regard to case.
    bool Exists(const std::string& rel) const;
    // Removes a file (matched without regard to case) or a folder; fails the test when there is none.
    void Remove(const std::string& rel) const;
    // Copies a shipped file or folder from the resources ("DATA/Demo.CLI") to the same place here.
    void CopyResource(const std::string& rel) const;
    // Waits until the clock the disk dates files by has passed the stamps of every file here: a read
    // that follows keeps the bytes it read (a file changed within the clock step of its read is not kept,
    // so a copy made just before a load would leave the load's later runs opening every file again).
    // Setting the times back would not do: the change time is the clock's, and cannot be set.
    void WaitOutTheClockStep() const;

private:
    std::string root_;
    std::string previousExeName_;
};

// The model's reset (ResetSharedState) lives above the window toolkit; its tests register it here.
// Once set, it runs before every test and in every ProgramFolder constructor.
void SetResetHook(std::function<void()> hook);
void RunResetHook();

} // namespace test
