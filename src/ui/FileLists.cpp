/*
 * Keeps three linked pickers in step: a pick in the drive box moves the folder list, and a change
 * of folder there moves the file list before OnChange runs. The folder list holds its folder as it
 * was given, but checks it against the root in resolved form, so links and ".." cannot hide where
 * it leads.
 */
#include "ui/FileLists.h"

#include "runtime/Files.h"

#include <filesystem>
#include <system_error>

namespace ui {

FileListBox::FileListBox(Control* parent, std::string name) : ListBox(parent, std::move(name)) {}

void FileListBox::SetDirectory(const std::string& folder) {
    directory_ = rt::IncludeTrailingSeparator(folder);
    Update();
}

void FileListBox::SetMask(const std::string& mask) {
    mask_ = mask;
    Update();
}

void FileListBox::Update() {
    // The selection is carried over by name, since a re-read can shift the positions; a name that
    // is gone leaves nothing selected.
    std::string selected = ItemIndex() >= 0 ? Items[static_cast<size_t>(ItemIndex())] : std::string();
    Items = directory_.empty() || !rt::DirectoryExists(directory_) ? std::vector<std::string>{}
                                                                   : rt::ListFiles(directory_, mask_);
    int index = -1;
    for (size_t i = 0; i < Items.size(); ++i)
        if (Items[i] == selected) index = static_cast<int>(i);
    SetItemIndex(index);
}

std::string FileListBox::FileName() const {
    return ItemIndex() < 0 ? std::string() : directory_ + Items[static_cast<size_t>(ItemIndex())];
}

DirectoryListBox::DirectoryListBox(Control* parent, std::string name) : ListBox(parent, std::move(name)) {}

namespace {
// The folder as the file system resolves it ("..", "." and links followed), ending with "/".
std::string Resolved(const std::string& folder) {
    std::error_code ec;
    std::filesystem::path p = std::filesystem::weakly_canonical(std::filesystem::path(folder), ec);
    if (ec) p = std::filesystem::path(folder).lexically_normal();
    return rt::IncludeTrailingSeparator(p.string());
}
} // namespace

bool DirectoryListBox::Inside(const std::string& path) const {
    if (root_.empty()) return true;
    // Both sides end with a separator, so root "/a/b/" accepts "/a/b/c/" but not the sibling
    // "/a/bc/".
    return Resolved(path).rfind(root_, 0) == 0;
}

std::string DirectoryListBox::FromRoot() const {
    if (root_.empty()) return directory_;
    const std::string dir = Resolved(directory_);
    return dir.rfind(root_, 0) == 0 ? dir.substr(root_.size()) : std::string();
}

void DirectoryListBox::SetRoot(const std::string& folder) {
    root_ = folder.empty() ? std::string() : Resolved(folder);
    // Setting the current folder again applies the new root to it: a folder now outside falls back
    // to the root.
    SetDirectory(directory_.empty() ? root_ : directory_);
}

void DirectoryListBox::SetDirectory(const std::string& folder) {
    std::string dir = rt::IncludeTrailingSeparator(Inside(folder) ? folder : root_);
    bool changed = dir != directory_;
    directory_ = std::move(dir);
    Update();
    // Setting the same folder still re-reads it above, but the linked list and OnChange are left
    // alone.
    if (!changed) return;
    if (FileList) FileList->SetDirectory(directory_);
    Fire(OnChange, *this);
}

void DirectoryListBox::Update() {
    Items.clear();
    // Compared in resolved form, so that a root reached through a link still counts as the root.
    if (directory_ != "/" && (root_.empty() || Resolved(directory_) != root_)) Items.emplace_back("..");
    if (rt::DirectoryExists(directory_))
        for (const std::string& d : rt::ListDirectories(directory_))
            if (Inside(directory_ + d)) Items.push_back(d);
    SetItemIndex(-1);
}

bool DirectoryListBox::OpenItem(int index) {
    if (!Pick(index)) return false;
    return Act([&] {
        Fire(OnDblClick, *this);
        const std::string& item = Items[static_cast<size_t>(index)];
        if (item == "..") {
            // The trailing separator goes first, so that the last folder is what gets cut: "/a/b/"
            // becomes "/a/b", then "/a/".
            std::string parent = directory_.substr(0, directory_.size() - 1);
            SetDirectory(parent.empty() ? "/" : rt::ExtractFilePath(parent));
        } else {
            SetDirectory(directory_ + item);
        }
        return true;
    });
}

DriveComboBox::DriveComboBox(Control* parent, std::string name) : ComboBox(parent, std::move(name)) {
    Style = csDropDownList;
    Items = {"/"};
    SetItemIndex(0);
}

void DriveComboBox::Picked(bool changed) {
    ComboBox::Picked(changed);
    // Runs even when the pick changed nothing, as with a single drive it is the way back to the
    // top.
    if (DirList) DirList->SetDirectory("/");
}

} // namespace ui
