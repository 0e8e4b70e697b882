#pragma once
// The string grid: a table of text cells with fixed (heading) rows and columns.
#include "ui/Controls.h"

#include <string>
#include <vector>

namespace ui {

enum TGridOption : unsigned {
    goFixedVertLine = 1u << 0,
    goFixedHorzLine = 1u << 1,
    goVertLine = 1u << 2,
    goHorzLine = 1u << 3,
    goRangeSelect = 1u << 4,
    goDrawFocusSelected = 1u << 5,
    goRowSizing = 1u << 6,
    goColSizing = 1u << 7,
    goRowMoving = 1u << 8,
    goColMoving = 1u << 9,
    goEditing = 1u << 10, // the user may type into the cells that are not fixed
    goTabs = 1u << 11,
    goRowSelect = 1u << 12,
    goAlwaysShowEditor = 1u << 13,
    goThumbTracking = 1u << 14,
};

// Col and Row name the selected cell. Changing it, by code or by the user, first runs OnSelectCell while
// Col and Row still name the cell being left; the handler may refuse the new cell. Setting Cells from
// code runs nothing; a user's edit runs OnSetEditText after each character typed.
class StringGrid : public Control {
public:
    StringGrid(Control* parent, std::string name);
    ControlType Type() const override { return ControlType::StringGrid; }

    unsigned Options = goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect;
    int FixedCols = 1;
    int FixedRows = 1;
    int DefaultColWidth = 64;
    int DefaultRowHeight = 24;
    TColor FixedColor = clBtnFace;
    // Whether the selected cell (its row with goRowSelect) is drawn highlighted. A list whose selected cell
    // does not stand for what is chosen hides it; the cell stays selected for the keys and a click.
    bool HighlightSelection = true;
    // Whether a selection is drawn at all: a grid to read only, whose cells take no typing and answer no
    // click, has nothing a highlighted cell could stand for, so none is drawn whatever HighlightSelection.
    bool DrawsSelection() const;

    int ColCount() const { return colCount_; }
    int RowCount() const { return rowCount_; }
    // Cells, widths and heights of the remaining columns and rows are kept; new ones are empty.
    void SetColCount(int count);
    void SetRowCount(int count);

    // Raises std::out_of_range outside the grid.
    std::string& Cells(int col, int row);
    const std::string& Cells(int col, int row) const;
    int& ColWidths(int col);
    int ColWidths(int col) const;
    int& RowHeights(int row);
    int RowHeights(int row) const;

    int Col() const { return col_; }
    int Row() const { return row_; }
    // From code: OnSelectCell first (see above); false when it refused.
    bool SetCol(int col);
    bool SetRow(int row);
    bool HasOption(TGridOption option) const { return (Options & option) != 0; }

    std::function<void(Control& sender, int col, int row, bool& canSelect)> OnSelectCell;
    std::function<void(Control& sender, int col, int row, const std::string& value)> OnSetEditText;

    // User: clicks cell (col, row), which must not be fixed: OnSelectCell, then OnClick.
    bool SelectCell(int col, int row);
    // User: selects the cell and types `text` over its content; only with goEditing. Each character
    // passes OnKeyPress, then the cell changes and OnSetEditText runs.
    bool EditCell(int col, int row, std::string_view text);
    // What the cell held before the user typed over it, while it still holds what was typed (its text
    // otherwise): a cell whose typed text is refused shows it again.
    std::string TextBeforeTyping(int col, int row) const;
    // Whether the selected cell holds what the user typed over it, and that differs from what it held.
    bool SelectedCellTyped() const;
    // The selected cell, typed over, shows again what it held before the typing: a window left without
    // its edits takes nothing of it (see Form::GiveBackFieldBeingTyped).
    void GiveBackTyping();

protected:
    bool TakesFocus() const override { return true; }
    void KeyAction(int key) override; // arrow keys, and Tab with goTabs, move the selection

private:
    int colCount_ = 5;
    int rowCount_ = 5;
    int col_ = 1;
    int row_ = 1;
    std::vector<std::vector<std::string>> cells_; // [row][col]
    std::vector<int> colWidths_;
    std::vector<int> rowHeights_;
    struct TypedCell {
        int Col = -1, Row = -1;
        std::string Before, Typed;
    };
    TypedCell typed_; // the cell the user last typed into
    void Resize();
    bool MoveTo(int col, int row); // runs OnSelectCell
    void CheckCell(int col, int row) const;
};

} // namespace ui
