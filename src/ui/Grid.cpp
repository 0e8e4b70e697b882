#include "ui/Grid.h"

#include "ui/Forms.h"
#include "ui/InputWatch.h"

#include <stdexcept>

namespace ui {

StringGrid::StringGrid(Control* parent, std::string name) : Control(parent, std::move(name)) {
    SetBounds(0, 0, 320, 120);
    Color = clWindow;
    Resize();
}

void StringGrid::Resize() {
    cells_.resize(static_cast<size_t>(rowCount_));
    for (auto& row : cells_)
        row.resize(static_cast<size_t>(colCount_));
    colWidths_.resize(static_cast<size_t>(colCount_), DefaultColWidth);
    rowHeights_.resize(static_cast<size_t>(rowCount_), DefaultRowHeight);
}

void StringGrid::SetColCount(int count) {
    colCount_ = std::max(count, 1);
    Resize();
    if (col_ >= colCount_) col_ = colCount_ - 1;
}

void StringGrid::SetRowCount(int count) {
    rowCount_ = std::max(count, 1);
    Resize();
    if (row_ >= rowCount_) row_ = rowCount_ - 1;
}

void StringGrid::CheckCell(int col, int row) const {
    if (col < 0 || col >= colCount_ || row < 0 || row >= rowCount_)
        throw std::out_of_range("cell (" + std::to_string(col) + ", " + std::to_string(row) +
                                ") outside grid " + Name);
}

std::string& StringGrid::Cells(int col, int row) {
    CheckCell(col, row);
    return cells_[static_cast<size_t>(row)][static_cast<size_t>(col)];
}

const std::string& StringGrid::Cells(int col, int row) const {
    CheckCell(col, row);
    return cells_[static_cast<size_t>(row)][static_cast<size_t>(col)];
}

int& StringGrid::ColWidths(int col) {
    CheckCell(col, 0);
    return colWidths_[static_cast<size_t>(col)];
}

int StringGrid::ColWidths(int col) const {
    CheckCell(col, 0);
    return colWidths_[static_cast<size_t>(col)];
}

int& StringGrid::RowHeights(int row) {
    CheckCell(0, row);
    return rowHeights_[static_cast<size_t>(row)];
}

int StringGrid::RowHeights(int row) const {
    CheckCell(0, row);
    return rowHeights_[static_cast<size_t>(row)];
}

bool StringGrid::MoveTo(int col, int row) {
    CheckCell(col, row);
    if (col == col_ && row == row_) return true;
    bool canSelect = true;
    if (OnSelectCell) OnSelectCell(*this, col, row, canSelect);
    if (!canSelect) return false;
    col_ = col;
    row_ = row;
    return true;
}

bool StringGrid::SetCol(int col) {
    return MoveTo(col, row_);
}
bool StringGrid::SetRow(int row) {
    return MoveTo(col_, row);
}

bool StringGrid::DrawsSelection() const {
    if (!HighlightSelection) return false;
    return HasOption(goEditing) || HasOption(goRowSelect) || OnClick || OnDblClick || OnSelectCell;
}

bool StringGrid::SelectCell(int col, int row) {
    return Act([&] {
        if (col < FixedCols || row < FixedRows || col >= colCount_ || row >= rowCount_) return false;
        if (!TakeFocusByUser()) return false;
        bool moved = MoveTo(col, row);
        Fire(OnClick, *this);
        return moved;
    });
}

bool StringGrid::EditCell(int col, int row, std::string_view text) {
    if (!HasOption(goEditing)) return false;
    // What the user saw in the cell as they went to type: leaving the cell before may write into this one
    // (a row completed from the row above), and a refusal gives back what the user typed over, not that.
    const bool inGrid = col >= 0 && col < colCount_ && row >= 0 && row < rowCount_;
    const std::string shown = inGrid ? Cells(col, row) : std::string();
    if (!SelectCell(col, row)) return false;
    // Typing again into the cell just typed keeps what it held before the first typing. When the cell left
    // moved rows (the cursor then follows a row elsewhere), the cell holds another row's text: that text.
    if (typed_.Col != col || typed_.Row != row || typed_.Typed != Cells(col, row))
        typed_ = {col, row, (col_ == col && row_ == row) ? shown : Cells(col, row), {}};
    return Act([&] {
        NoteInput({this, UserInput::Kind::Cell, std::string(text), -1, col, row});
        std::string value;
        for (char c : text) {
            // Bytes of a multi-byte character go in unfiltered: OnKeyPress sees single-byte characters.
            bool ascii = (static_cast<unsigned char>(c) & 0x80) == 0;
            if (ascii && OwnerForm()->KeyPreview && OwnerForm()->OnKeyPress)
                OwnerForm()->OnKeyPress(*OwnerForm(), c);
            if (ascii && c && OnKeyPress) OnKeyPress(*this, c);
            if (!c) continue;
            value += c;
            Cells(col, row) = value;
            if (OnSetEditText) OnSetEditText(*this, col, row, value);
        }
        if (text.empty()) {
            Cells(col, row).clear();
            if (OnSetEditText) OnSetEditText(*this, col, row, value);
        }
        if (col < colCount_ && row < rowCount_) typed_.Typed = Cells(col, row);
        return true;
    });
}

std::string StringGrid::TextBeforeTyping(int col, int row) const {
    const std::string& now = Cells(col, row);
    if (typed_.Col == col && typed_.Row == row && typed_.Typed == now) return typed_.Before;
    return now;
}

bool StringGrid::SelectedCellTyped() const {
    if (typed_.Col != col_ || typed_.Row != row_ || col_ >= colCount_ || row_ >= rowCount_) return false;
    const std::string& now = Cells(col_, row_);
    return typed_.Typed == now && typed_.Before != now;
}

void StringGrid::GiveBackTyping() {
    if (SelectedCellTyped()) Cells(col_, row_) = typed_.Before;
}

void StringGrid::KeyAction(int key) {
    switch (key) {
    case VK_LEFT:
        if (col_ > FixedCols) MoveTo(col_ - 1, row_);
        break;
    case VK_RIGHT:
        if (col_ + 1 < colCount_) MoveTo(col_ + 1, row_);
        break;
    case VK_UP:
        if (row_ > FixedRows) MoveTo(col_, row_ - 1);
        break;
    case VK_DOWN:
        if (row_ + 1 < rowCount_) MoveTo(col_, row_ + 1);
        break;
    case VK_TAB:
        // With goTabs Tab walks the cells along the row and on to the next row, through OnSelectCell as
        // any move; without it, or from the last cell, the selection stays.
        if (!HasOption(goTabs)) break;
        if (col_ + 1 < colCount_)
            MoveTo(col_ + 1, row_);
        else if (row_ + 1 < rowCount_)
            MoveTo(FixedCols, row_ + 1);
        break;
    default:
        Control::KeyAction(key);
    }
}

} // namespace ui
