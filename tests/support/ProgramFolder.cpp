/*
 * Builds a throwaway directory tree on disk and points the application at it for as long as the
 * object lives. The constructor makes the folder, fills it, redirects ExeName and then runs the
 * reset hook; the destructor puts the earlier ExeName back and deletes the tree. The hook is state
 * shared by the whole test program and is run by a test listener as well as by each constructor.
 * The file methods resolve their relative names against the root, and several report a failure to
 * the running test instead of throwing.
 */
#include "support/ProgramFolder.h"

#include "runtime/Encoding.h"
#include "runtime/Files.h"
#include "ui/Application.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace test {

namespace {

// A static inside the function exists from its first use, so a hook can be registered during
// static initialisation of another source. It is empty until SetResetHook fills it.
std::function<void()>& Hook() {
    static std::function<void()> hook;
    return hook;
}

class ResetBeforeEachTest : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { RunResetHook(); }
};

std::string MakeTempFolder() {
    // mkdtemp replaces the six X's in place, so it needs a writable buffer ending in a null.
    std::string pattern = (fs::temp_directory_path() / "selvanor-XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!mkdtemp(buffer.data())) throw std::runtime_error("cannot create a temporary folder in " + pattern);
    return std::string(buffer.data()) + "/";
}

} // namespace

void SetResetHook(std::function<void()> hook) {
    static bool listening = false;
    if (!listening) {
        // The listener is appended once and then belongs to GoogleTest, which deletes it. A later
        // call only replaces the hook; a second listener would run it twice per test.
        testing::UnitTest::GetInstance()->listeners().Append(new ResetBeforeEachTest);
        listening = true;
    }
    Hook() = std::move(hook);
}

void RunResetHook() {
    if (Hook()) Hook()();
}

// The folder is made first: if that throws, ExeName has not been touched. Folders that overlap
// must end in reverse order for the right name to come back.
ProgramFolder::ProgramFolder() : root_(MakeTempFolder()), previousExeName_(ui::App().ExeName) {
    for (const char* dir : {"DATA", "SIMUL", "OUTP", "OBS", "IMPORT"})
        fs::create_directory(root_ + dir);
    fs::path shipped = fs::path(SELVANOR_RESOURCES_DIR) / "SIMUL";
    if (fs::is_directory(shipped))
        fs::copy(shipped, root_ + "SIMUL",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    ui::App().ExeName = root_ + "Selvanor";
    RunResetHook();
}

ProgramFolder::~ProgramFolder() {
    ui::App().ExeName = previousExeName_;
    std::error_code ignored;
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    fs::remove_all(root_, ignored);
}

void ProgramFolder::Write(const std::string& rel, const std::string& text) const {
    std::string crlf;
    for (size_t i = 0; i < text.size(); ++i) {
        // Only a bare line feed gains a carriage return: "a\nb" becomes "a\r\nb", while "a\r\nb"
        // stays as it is.
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) crlf += '\r';
        crlf += text[i];
    }
    fs::create_directories(fs::path(Path(rel)).parent_path());
    std::ofstream out(Path(rel), std::ios::binary | std::ios::trunc);
    out << rt::Utf8ToCp1252(crlf);
    if (!out) ADD_FAILURE() << "cannot write " << Path(rel);
}

std::string ProgramFolder::WriteLines(const std::string& rel, const std::vector<std::string>& lines) const {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    Write(rel, text);
    return Path(rel);
}

std::string ProgramFolder::Read(const std::string& rel) const {
    return rt::ReadWholeFile(Path(rel));
}

bool ProgramFolder::Exists(const std::string& rel) const {
    return rt::FileExists(Path(rel));
}

void ProgramFolder::Remove(const std::string& rel) const {
    std::string path = Path(rel);
    if (fs::is_directory(path)) {
        fs::remove_all(path);
        return;
    }
    std::string found = rt::FindFile(path);
    if (found.empty()) {
        ADD_FAILURE() << "no file " << rel << " to remove in the program folder";
        return;
    }
    fs::remove(found);
}

void ProgramFolder::CopyResource(const std::string& rel) const {
    fs::path from = fs::path(SELVANOR_RESOURCES_DIR) / rel;
    if (!fs::exists(from)) {
        ADD_FAILURE() << "no shipped " << rel;
        return;
    }
    fs::create_directories(fs::path(Path(rel)).parent_path());
    fs::copy(from, Path(rel), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

void ProgramFolder::WaitOutTheClockStep() const {
    const auto nanoseconds = [](const timespec& t) { return t.tv_sec * 1000000000LL + t.tv_nsec; };
    long long latest = 0;
    bool wholeSeconds = false;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root_)) {
        struct stat st;
        if (::stat(entry.path().c_str(), &st) != 0) continue;
        const long long modified = nanoseconds(st.st_mtim), changed = nanoseconds(st.st_ctim);
        latest = std::max({latest, modified, changed});
        // One stamp without a fraction is enough to assume a whole-second disk. With the latest
        // stamp at 100 s, the wait then lasts until the clock is past 102 s; a wrong guess only
        // costs time.
        wholeSeconds = wholeSeconds || modified % 1000000000LL == 0 || changed % 1000000000LL == 0;
    }
    // A disk that keeps whole seconds only is trusted by the reads two seconds later.
    if (wholeSeconds) latest += 2000000000LL;
    // The coarse clock is the one the disk dates a write by; a disk that stamps finer dates a write at
    // most one of its steps ahead of it.
    for (;;) {
        timespec now{};
        if (::clock_gettime(CLOCK_REALTIME_COARSE, &now) != 0 || nanoseconds(now) > latest) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

} // namespace test
