/*
 * Fills a two-grid picker from the soil texture table and passes the chosen class to the new-soil
 * dialog. The visible grid holds the names and the hidden one the numbers as text, and the same
 * row index ties them together, so they must be sized and filled alike. Each activation counts the
 * lines, sizes both grids and then reads the rows. A click, a double click and Enter all end in
 * TakeSelectedRow().
 */
#include "soil/windows/NewSoilTexturePicker.h"

#include "core/Global.h"
#include "runtime/Numbers.h"
#include "soil/SoilTextureTable.h"
#include "soil/windows/CreateSoil.h"

TSoilTypeMenu* SoilTypeMenu = nullptr;

TSoilTypeMenu::TSoilTypeMenu() : ui::Form("SoilTypeMenu") {
    BorderStyle = ui::bsDialog;
    Position = ui::poScreenCenter;
    // Wide enough for the French title beside the title bar's icon and buttons.
    SetBounds(0, 0, 400, 420);

    LabelSelect.SetBounds(16, 12, 0, 13);
    LabelSelect.Font.Color = ui::clNavy;
    LayerString.SetBounds(16, 36, 368, 368);
    LayerString.SetColCount(1);
    LayerString.FixedCols = 0;
    LayerString.FixedRows = 1;
    LayerString.ColWidths(0) = 344;
    LayerString.Options = ui::goFixedHorzLine | ui::goHorzLine | ui::goRowSelect;
    InfoString.SetBounds(16, 36, 368, 368);
    InfoString.SetColCount(4);
    InfoString.FixedCols = 0;
    InfoString.Visible = false;

    OnActivate = [this](ui::Control& s) { FormActivate(s); };
    // No close box: the window is left only by choosing a class.
    OnCloseQuery = [this](ui::Control&, bool& canClose) {
        // Refuses only a close that the user starts while there are classes to choose from; the
        // close that follows a choice goes through, and an empty table doesn't trap the user.
        if (ClosingByUser() && hasClasses_) canClose = false;
    };
    LayerString.OnClick = [this](ui::Control& s) { LayerStringClick(s); };
    LayerString.OnDblClick = [this](ui::Control& s) { LayerStringDblClick(s); };
    LayerString.OnKeyDown = [this](ui::Control& s, int& key) { LayerStringKeyDown(s, key); };
}

void TSoilTypeMenu::SetSoilTypeMenuCaptions() {
    SetCaption(LangText(" Selection soil textural class", " Sélection de la classe texturale du sol"));
    LabelSelect.SetCaption(
        LangText("Click  OR  <<ENTER>>  to select ", "Cliquer ou << ENTRÉE >> pour sélectionner"));
}

void TSoilTypeMenu::CountSoilTextureRows() {
    const int n = CountSoilTextureLines();
    LayerString.SetRowCount(n + 1);
    InfoString.SetRowCount(n + 1);
}

void TSoilTypeMenu::ReadSoilTextures() {
    const std::vector<SoilTextureRow> rows = ReadSoilTextureRows();
    // Row 0 is the heading, so rows[0] goes to grid row 1. The grid was sized by a separate count
    // of the lines, hence the second bound: writing stops at whichever ends first.
    for (size_t k = 0; k < rows.size() && static_cast<int>(k) + 1 < LayerString.RowCount(); ++k) {
        const int r = static_cast<int>(k) + 1;
        const SoilTextureRow& row = rows[k];
        LayerString.Cells(0, r) = row.Name;
        InfoString.Cells(0, r) = rt::FormatReal(row.SAT, 6, 1);
        InfoString.Cells(1, r) = rt::FormatReal(row.FC, 6, 1);
        InfoString.Cells(2, r) = rt::FormatReal(row.PWP, 6, 1);
        InfoString.Cells(3, r) = rt::FormatReal(row.Ksat, 9, 1);
    }
}

// The heading is fixed; the table is read again at every activation.
void TSoilTypeMenu::FormActivate(ui::Control&) {
    // Cleared before the table is read, so that a reading that fails with an exception leaves the
    // close box working.
    hasClasses_ = false;
    SetSoilTypeMenuCaptions();
    LayerString.Cells(0, 0) = LangText("Soil Type", "Type du sol");
    CountSoilTextureRows();
    ReadSoilTextures();
    hasClasses_ = LayerString.RowCount() > 1;
}

void TSoilTypeMenu::TakeSelectedRow() {
    const int r = LayerString.Row();
    // Row 0 is the heading and can't be chosen; without a valid row the window stays open.
    if (r < 1 || r >= LayerString.RowCount()) return;
    // Without the dialog there is nobody to receive the values, but the picker still closes with
    // mrOk.
    if (CreateSoilMenu) {
        CreateSoilMenu->EditSoilType.SetText(LayerString.Cells(0, r));
        CreateSoilMenu->EditSAT.SetText(InfoString.Cells(0, r));
        CreateSoilMenu->EditFC.SetText(InfoString.Cells(1, r));
        CreateSoilMenu->EditWP.SetText(InfoString.Cells(2, r));
        CreateSoilMenu->EditRate.SetText(InfoString.Cells(3, r));
    }
    ModalResult = ui::mrOk;
}

void TSoilTypeMenu::LayerStringClick(ui::Control&) {
    TakeSelectedRow();
}

void TSoilTypeMenu::LayerStringDblClick(ui::Control&) {
    TakeSelectedRow();
}

void TSoilTypeMenu::LayerStringKeyDown(ui::Control&, int& key) {
    if (key != ui::VK_RETURN) return;
    key = 0;
    TakeSelectedRow();
}
