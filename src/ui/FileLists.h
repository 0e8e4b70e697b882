#pragma once
// Choosing files and folders. There are no drive letters: the drive box offers the file-system root.
#include "ui/Controls.h"

#include <string>

namespace ui {

// The files of Directory whose names match Mask: several patterns separated by ";" ("*.CXT;*.TXT"),
// matched without regard to case, sorted by name without regard to case. Setting Directory or Mask
// re-reads the folder; Update() re-reads it after files were added or removed.
class FileListBox : public ListBox {
public:
    FileListBox(Control* parent, std::string name);
    ControlType Type() const override { return ControlType::FileListBox; }
    const std::string& Directory() const { return directory_; } // ends with "/"
    void SetDirectory(const std::string& folder);
    const std::string& Mask() const { return mask_; }
    void SetMask(const std::string& mask);
    void Update();
    // Directory + the selected name; empty when nothing is selected.
    std::string FileName() const;

private:
    std::string directory_;
    std::string mask_ = "*.*";
};

// The sub-folders of Directory ("..": the parent folder first, except at the root). A double click opens
// the selected folder; a change of folder runs OnChange and sets the linked FileList's Directory.
// With a Root set the list stays inside that folder: no ".." at the Root, no sub-folder that leads out
// of it (a link elsewhere), and a folder outside it is taken as the Root.
class DirectoryListBox : public ListBox {
public:
    DirectoryListBox(Control* parent, std::string name);
    ControlType Type() const override { return ControlType::DirectoryListBox; }
    FileListBox* FileList = nullptr;
    const std::string& Directory() const { return directory_; } // ends with "/"
    void SetDirectory(const std::string& folder);
    const std::string& Root() const { return root_; } // empty: the whole file system
    void SetRoot(const std::string& folder);
    // Whether a file or folder lies inside the Root once links are followed (always without a Root).
    bool Inside(const std::string& path) const;
    // Directory as seen from the Root ("" at the Root, "1992/" below it); Directory itself without a Root.
    std::string FromRoot() const;
    void Update();
    // User: opens item `index` (as a double click on it).
    bool OpenItem(int index);

private:
    std::string directory_;
    std::string root_;
};

// Offers the root "/" as its only drive; the linked DirList moves to it when picked.
class DriveComboBox : public ComboBox {
public:
    DriveComboBox(Control* parent, std::string name);
    ControlType Type() const override { return ControlType::DriveComboBox; }
    DirectoryListBox* DirList = nullptr;
    std::string Drive() const { return "/"; }

protected:
    void Picked(bool changed) override;
};

} // namespace ui
