/*
 * Shows the soil textural classes in a grid and lets the user change, delete or add them through a
 * panel below it. Data runs from the table file into grid cells as formatted text, from the
 * selected row into the panel, back into the grid on DoButton, and to the file only on SaveButton.
 * The grid is thus the working copy, and Mode decides what the panel shows and what DoButton does
 * with it. The free functions prepare, count, fill and select in that order, and work on whichever
 * grid they are given.
 */
#include "soil/windows/TextureTableEditor.h"

#include "core/Global.h"
#include "core/SettingsFiles.h"
#include "core/SoilFile.h"
#include "dialogs/ValidatedInput.h"
#include "runtime/Numbers.h"
#include "soil/SoilTextureTable.h"
#include "soil/SoilTextures.h"
#include "soil/windows/SoilUnit.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

TListMenu* ListMenu = nullptr;

namespace {

// Class k of the table stands in grid row k + HeaderRows, so the first class is in row 2.
constexpr int HeaderRows = 2;
constexpr int Columns = 7;

void ShowError(const char* en, const char* fr) {
    ui::ShowMessage(std::string(LangText(SErrorEN, SErrorFR)) + "\n" + LangText(en, fr));
}

// A difference in vol% times 10 gives mm of water per metre of soil: FC 30 and PWP 10 give (30 -
// 10) * 10 = 200, shown as "  200".
std::string TAWText(double fc, double pwp) {
    return rt::FormatInt(rt::Round((fc - pwp) * 10.0), 5);
}

std::string TauText(double ksat) {
    return rt::FormatReal(EstimateTau(ksat), 6, 2);
}

} // namespace

void PrepareSoilTextureGrid(ui::StringGrid& grid) {
    grid.SetColCount(Columns);
    grid.FixedCols = 0;
    grid.FixedRows = HeaderRows;
    grid.ColWidths(0) = 164;
    // The name column and six of these take 164 + 6 * 66 = 560 of the 608 pixels TListMenu gives
    // its list.
    for (int c = 1; c < Columns; ++c)
        grid.ColWidths(c) = 66; // room for " [mm/jour]"
    grid.Options =
        ui::goFixedVertLine | ui::goFixedHorzLine | ui::goVertLine | ui::goHorzLine | ui::goRowSelect;
}

// Must run before FillSoilTextureGrid, which writes only into rows the grid already has. Twelve
// classes give 14 rows; an empty table leaves just the two headings.
void CountSoilTextureRows(ui::StringGrid& grid) {
    grid.SetRowCount(CountSoilTextureLines() + HeaderRows);
}

void FillSoilTextureGrid(ui::StringGrid& grid) {
    const std::vector<SoilTextureRow> rows = ReadSoilTextureRows();
    // The second condition stops at the grid's last row, so classes beyond the counted rows are
    // left out rather than written outside the grid.
    for (size_t k = 0; k < rows.size() && static_cast<int>(k) + HeaderRows < grid.RowCount(); ++k) {
        const int r = static_cast<int>(k) + HeaderRows;
        const SoilTextureRow& row = rows[k];
        grid.Cells(0, r) = row.Name;
        grid.Cells(1, r) = rt::FormatReal(row.SAT, 6, 1);
        grid.Cells(2, r) = rt::FormatReal(row.FC, 6, 1);
        grid.Cells(3, r) = rt::FormatReal(row.PWP, 6, 1);
        // TAW and tau are not read from the table but worked out here from FC, PWP and Ksat.
        grid.Cells(4, r) = TAWText(row.FC, row.PWP);
        grid.Cells(5, r) = rt::FormatReal(row.Ksat, 9, 1);
        grid.Cells(6, r) = TauText(row.Ksat);
    }
}

void SelectSoilTextureByName(ui::StringGrid& grid) {
    if (grid.RowCount() <= HeaderRows) return;
    // Without a soil profile editor the key comes from an empty name, and unless a row has that
    // same key the first class is chosen.
    const std::string key = SoilTextureKey(SoilNewMenu ? SoilNewMenu->EditSoilLayer.Text() : std::string());
    int selected = HeaderRows;
    for (int r = HeaderRows; r < grid.RowCount(); ++r)
        if (SoilTextureKey(grid.Cells(0, r)) == key) {
            selected = r;
            break;
        }
    grid.SetRow(selected);
}

void SelectSoilTextureOfHorizon(ui::StringGrid& grid) {
    if (grid.RowCount() <= HeaderRows || !SoilNewMenu) return;
    // A matching name wins outright, even if the horizon's numbers lie nearer to another class;
    // the numbers are compared only when no name fits.
    const std::string key = SoilTextureKey(SoilNewMenu->EditSoilLayer.Text());
    for (int r = HeaderRows; r < grid.RowCount(); ++r)
        if (SoilTextureKey(grid.Cells(0, r)) == key) {
            grid.SetRow(r);
            return;
        }
    const auto number = [](const std::string& text) { return rt::ParseReal(rt::Trim(text)); };
    const std::optional<double> sat = number(SoilNewMenu->MkSAT.Text()),
                                fc = number(SoilNewMenu->MkFC.Text()), wp = number(SoilNewMenu->MkWP.Text()),
                                ksat = number(SoilNewMenu->MkRate.Text());
    int nearest = HeaderRows;
    // All four values of the horizon must be readable; if one is not, the distance cannot be
    // formed and the first class stays selected.
    if (sat && fc && wp && ksat) {
        // Water contents count in vol%; a conductivity spans decades, so it counts by its logarithm, a
        // tenfold difference weighing as 10 vol%.
        const auto logK = [](double k) { return std::log10(std::max(k, 0.01)); };
        // The floor of 0.01 keeps a Ksat of 0 from giving minus infinity; it counts as log10(0.01)
        // = -2.
        double best = std::numeric_limits<double>::max();
        for (int r = HeaderRows; r < grid.RowCount(); ++r) {
            const std::optional<double> s = number(grid.Cells(1, r)), f = number(grid.Cells(2, r)),
                                        w = number(grid.Cells(3, r)), k = number(grid.Cells(5, r));
            // A row with an unreadable number is passed over, so it can never be chosen as the
            // nearest.
            if (!s || !f || !w || !k) continue;
            // For example, a row that differs by 5, 9 and 5 vol% and has Ksat 500 against the
            // horizon's 50 lies at 5 + 9 + 5 + 10 * 1 = 29.
            const double distance = std::fabs(*s - *sat) + std::fabs(*f - *fc) + std::fabs(*w - *wp) +
                                    10.0 * std::fabs(logK(*k) - logK(*ksat));
            // The strict comparison keeps the upper row when two lie equally near.
            if (distance < best) {
                best = distance;
                nearest = r;
            }
        }
    }
    grid.SetRow(nearest);
}

TListMenu::TListMenu() : ui::Form("ListMenu") {
    BorderStyle = ui::bsDialog;
    Position = ui::poScreenCenter;
    SetBounds(0, 0, 640, 520);
    LabelTitle.SetBounds(16, 10, 0, 13);
    LabelTitle.Font.Style = ui::fsBold;
    SoilList.SetBounds(16, 30, 608, 290);
    PrepareSoilTextureGrid(SoilList);
    PanelButtons.SetBounds(16, 326, 608, 40);
    UpdateButton.SetBounds(8, 6, 100, 28);
    DeleteButton.SetBounds(116, 6, 100, 28);
    DeleteButton.Font.Color = ui::clRed;
    AddButton.SetBounds(224, 6, 100, 28);
    AddButton.Font.Color = ui::clGreen;

    SelectedPanel.SetBounds(16, 372, 608, 100);
    LabelSoilLayer.SetBounds(8, 8, 0, 13);
    EditSoilLayer.SetBounds(8, 24, 170, 21);
    LabelSAT.SetBounds(186, 8, 0, 13);
    EditSAT.SetBounds(186, 24, 60, 21);
    LabelFC.SetBounds(254, 8, 0, 13);
    EditFC.SetBounds(254, 24, 60, 21);
    LabelWP.SetBounds(322, 8, 0, 13);
    EditWP.SetBounds(322, 24, 60, 21);
    LabelTAWCaption.SetBounds(390, 8, 0, 13);
    LabelTAW.SetBounds(390, 28, 0, 13);
    LabelRate.SetBounds(440, 8, 0, 13);
    EditRate.SetBounds(440, 24, 80, 21);
    LabeltauCaption.SetBounds(530, 8, 0, 13);
    Labeltau.SetBounds(530, 28, 0, 13);
    LabelUnits.SetBounds(8, 54, 0, 13);
    CancelButton.SetBounds(400, 64, 96, 28);
    DoButton.SetBounds(504, 64, 96, 28);
    ExitButton.SetBounds(384, 480, 96, 28);
    ExitButton.ModalResult = ui::mrCancel;
    ExitButton.Cancel = true;
    SaveButton.SetBounds(488, 480, 136, 28);
    SaveButton.ModalResult = ui::mrOk;

    // Only notes that a new showing has begun; FormActivate does the loading and clears the flag.
    OnShow = [this](ui::Control&) { newShowing_ = true; };
    OnActivate = [this](ui::Control& s) { FormActivate(s); };
    UpdateButton.OnClick = [this](ui::Control& s) { UpdateButtonClick(s); };
    DeleteButton.OnClick = [this](ui::Control& s) { DeleteButtonClick(s); };
    AddButton.OnClick = [this](ui::Control& s) { AddButtonClick(s); };
    CancelButton.OnClick = [this](ui::Control& s) { CancelButtonClick(s); };
    DoButton.OnClick = [this](ui::Control& s) { DoButtonClick(s); };
    ExitButton.OnClick = [this](ui::Control& s) { ExitButtonClick(s); };
    SaveButton.OnClick = [this](ui::Control& s) { SaveButtonClick(s); };
    SoilList.OnClick = [this](ui::Control& s) { SoilListMove(s); };
    SoilList.OnDblClick = [this](ui::Control& s) { SoilListMove(s); };
    // A row moved by the keyboard fills the panel as a click does.
    SoilList.OnSelectCell = [this](ui::Control&, int, int row, bool&) {
        // The row comes from the event, because SoilList.Row() need not have moved yet when the
        // event is raised. Without the flag, a selection made by code would overwrite what the
        // user has typed in the panel.
        if (!selectingByCode_) FillPanel(row);
    };
    // Each handler copies the pointer e, which stays valid after the loop because it points to a
    // member of the form.
    for (ui::Edit* e : {&EditSoilLayer, &EditSAT, &EditFC, &EditWP, &EditRate})
        e->OnClick = [e](ui::Control&) { e->SelectAll(); };
    EditSAT.OnExit = [this](ui::Control& s) { EditSATExit(s); };
    EditFC.OnExit = [this](ui::Control& s) { EditFCExit(s); };
    EditWP.OnExit = [this](ui::Control& s) { EditWPExit(s); };
    EditRate.OnExit = [this](ui::Control& s) { EditRateExit(s); };
    // Makes Enter run the same check as leaving the box. Setting key to 0 marks it as handled, so
    // that it does nothing else in the dialog. The check is captured by copy because the handler
    // outlives this constructor.
    auto enter = [](std::function<void(ui::Control&)> check) {
        return [check](ui::Control& s, int& key) {
            if (key != ui::VK_RETURN) return;
            key = 0;
            check(s);
        };
    };
    EditSAT.OnKeyDown = enter([this](ui::Control& s) { EditSATExit(s); });
    EditFC.OnKeyDown = enter([this](ui::Control& s) { EditFCExit(s); });
    EditWP.OnKeyDown = enter([this](ui::Control& s) { EditWPExit(s); });
    EditRate.OnKeyDown = enter([this](ui::Control& s) { EditRateExit(s); });
}

// Runs at each activation, so a changed Language shows the next time the window comes to the
// front. The caption of DoButton is not set here, as it depends on the mode and is set by the
// button that opens the panel.
void TListMenu::SetListCaptions() {
    const bool fr = Language == 1;
    SetCaption(fr ? " Mise au point des caractéristiques hydrauliques du sol"
                  : " Edit of soil hydraulic characteristics");
    LabelTitle.SetCaption(fr ? "Valeurs indicatives des caractéristiques hydrauliques du sol"
                             : "Indicative values for soil hydraulic characteristics");
    UpdateButton.SetCaption(fr ? "Edition" : "Update");
    DeleteButton.SetCaption(fr ? "Supprimer" : "Delete");
    AddButton.SetCaption(fr ? "Nouveau" : "New");
    ExitButton.SetCaption(fr ? "Annuler" : "Cancel");
    SaveButton.SetCaption(fr ? "Enregistrer et Sortie" : "Save and Exit");
    CancelButton.SetCaption(fr ? "Annuler" : "Cancel");
    LabelSoilLayer.SetCaption(fr ? "Classe texturale du sol" : "Soil textural class");
    LabelSAT.SetCaption("SAT");
    LabelFC.SetCaption(fr ? "CC" : "FC");
    LabelWP.SetCaption(fr ? "PFP" : "PWP");
    LabelTAWCaption.SetCaption(fr ? "RU" : "TAW");
    LabelRate.SetCaption("Ksat");
    LabeltauCaption.SetCaption("tau");
    LabelUnits.SetCaption(fr ? "SAT, CC, PFP : vol%   RU : mm/m   Ksat : mm/jour"
                             : "SAT, FC, PWP: vol%   TAW: mm/m   Ksat: mm/day");
    // Headings take two grid rows, name above unit, in the column order used by
    // FillSoilTextureGrid and panelTexts; a column moved in one place must move in all.
    const char* row0[Columns] = {fr ? "Classe texturale du sol" : "Soil textural class",
                                 "  SAT",
                                 fr ? "  CC" : "  FC",
                                 fr ? "  PFP" : "  PWP",
                                 fr ? "  RU" : "  TAW",
                                 "  Ksat",
                                 "  tau"};
    const char* row1[Columns] = {
        "", "   vol%", "   vol%", "   vol%", "  mm/m", fr ? "  mm/jour" : "  mm/day", "    - "};
    if (SoilList.RowCount() >= HeaderRows)
        for (int c = 0; c < Columns; ++c) {
            SoilList.Cells(c, 0) = row0[c];
            SoilList.Cells(c, 1) = row1[c];
        }
}

// The table is read once per showing; changes live in the grid until Save and Exit.
void TListMenu::FormActivate(ui::Control&) {
    // A form is activated again when a message box over it closes, as after the errors shown by
    // DoButtonClick. Reading the table again then would throw away the changes held in the grid.
    if (newShowing_) {
        newShowing_ = false;
        SelectedPanel.Visible = false;
        CountSoilTextureRows(SoilList);
        FillSoilTextureGrid(SoilList);
        selectingByCode_ = true;
        SelectSoilTextureByName(SoilList);
        selectingByCode_ = false;
        // The window may have been closed in the middle of a New or Delete, so the mode is reset
        // before FillPanel, which depends on it.
        Mode = EditMode::Update;
        FillPanel();
    }
    SetListCaptions();
}

void TListMenu::FillPanel() {
    FillPanel(SoilList.Row());
}

// Mode must be set before this is called. Delete shows the class with its boxes disabled, Update
// shows it for editing, and New ignores the row and puts in starting values.
void TListMenu::FillPanel(int r) {
    const bool enabled = Mode != EditMode::Delete;
    for (ui::Edit* e : {&EditSoilLayer, &EditSAT, &EditFC, &EditWP, &EditRate})
        e->Enabled = enabled;
    if (Mode == EditMode::New) {
        EditSoilLayer.SetText("");
        EditSAT.SetText("  50.0");
        EditFC.SetText("  30.0");
        EditWP.SetText("  10.0");
        // Agrees with the starting values above, (30 - 10) * 10 = 200; the label is written
        // directly because no exit check has run yet.
        LabelTAW.SetCaption("  200");
        Labeltau.SetCaption("  0.50");
        EditRate.SetText("    150.0");
        return;
    }
    // Heading rows and rows outside the grid leave the panel texts as they are.
    if (r < HeaderRows || r >= SoilList.RowCount()) return;
    EditSoilLayer.SetText(SoilList.Cells(0, r));
    EditSAT.SetText(SoilList.Cells(1, r));
    EditFC.SetText(SoilList.Cells(2, r));
    EditWP.SetText(SoilList.Cells(3, r));
    LabelTAW.SetCaption(SoilList.Cells(4, r));
    EditRate.SetText(SoilList.Cells(5, r));
    Labeltau.SetCaption(SoilList.Cells(6, r));
}

void TListMenu::SoilListMove(ui::Control&) {
    FillPanel();
}

void TListMenu::UpdateButtonClick(ui::Control&) {
    Mode = EditMode::Update;
    // The panel is shown before the focus is set, since a box in a hidden panel cannot take it.
    SelectedPanel.Visible = true;
    FillPanel();
    EditSAT.SetFocus();
    DoButton.SetCaption(LangText("Update", "Edition"));
    DoButton.Font.Color = ui::clNavy;
}

void TListMenu::DeleteButtonClick(ui::Control&) {
    Mode = EditMode::Delete;
    SelectedPanel.Visible = true;
    FillPanel();
    DoButton.SetCaption(LangText("Delete", "Supprimer"));
    DoButton.Font.Color = ui::clRed;
    // The boxes are disabled in this mode, so the focus goes to the button that confirms.
    DoButton.SetFocus();
}

void TListMenu::AddButtonClick(ui::Control&) {
    Mode = EditMode::New;
    SelectedPanel.Visible = true;
    FillPanel();
    EditSoilLayer.SetFocus();
    DoButton.SetCaption("OK");
    DoButton.Font.Color = ui::clGreen;
}

// Nothing needs undoing, because the grid changes only in DoButtonClick, and the panel is filled
// afresh whenever one of the three buttons opens it.
void TListMenu::CancelButtonClick(ui::Control&) {
    Mode = EditMode::Update;
    SelectedPanel.Visible = false;
}

void TListMenu::ShowTAW() {
    const double fc = rt::ParseReal(rt::Trim(EditFC.Text())).value_or(30.0);
    const double pwp = rt::ParseReal(rt::Trim(EditWP.Text())).value_or(30.0);
    LabelTAW.SetCaption(TAWText(fc, pwp));
}

void TListMenu::EditSATExit(ui::Control&) {
    double v = rt::ParseReal(rt::Trim(EditSAT.Text())).value_or(30.0);
    CheckRealRange(v, 6, 1, 0.1, 60.0, EditSAT);
}

// Text that is not a number counts as 30.0 before the range check. ShowTAW reads the boxes
// themselves, so it has to come after the check.
void TListMenu::EditFCExit(ui::Control&) {
    double v = rt::ParseReal(rt::Trim(EditFC.Text())).value_or(30.0);
    CheckRealRange(v, 6, 1, 0.1, 60.0, EditFC);
    ShowTAW();
}

void TListMenu::EditWPExit(ui::Control&) {
    double v = rt::ParseReal(rt::Trim(EditWP.Text())).value_or(30.0);
    CheckRealRange(v, 6, 1, 0.1, 60.0, EditWP);
    ShowTAW();
}

// Zero is within the range here, unlike the water contents, which start at 0.1. Tau depends on
// Ksat alone, so this is the only exit check that renews it.
void TListMenu::EditRateExit(ui::Control&) {
    double v = rt::ParseReal(rt::Trim(EditRate.Text())).value_or(100.0);
    CheckRealRange(v, 9, 1, 0.0, 50000.0, EditRate);
    Labeltau.SetCaption(TauText(v));
}

// Both comparisons are strict: 50, 30, 10 passes, while FC 30 with PWP 30 is refused with a
// message.
bool TListMenu::OrderHolds() {
    const double sat = rt::StrToFloat(rt::Trim(EditSAT.Text()));
    const double fc = rt::StrToFloat(rt::Trim(EditFC.Text()));
    const double pwp = rt::StrToFloat(rt::Trim(EditWP.Text()));
    if (sat > fc && fc > pwp) return true;
    ShowError("VERIFY IF : Saturation > Field Capacity > Wilting Point",
              "VÉRIFIER SI: Saturation > Capacité au champ > Point de flétrissement");
    return false;
}

// Carries out the current mode on the grid only. Each case clears valid when it cannot finish,
// which keeps the panel open in the same mode so that the user can correct the entry.
void TListMenu::DoButtonClick(ui::Control&) {
    bool valid = true;
    // The order is that of the grid columns, so texts[c] belongs in column c. TAW and tau are
    // taken from their labels as last shown.
    auto panelTexts = [this] {
        return std::vector<std::string>{EditSoilLayer.Text(), EditSAT.Text(),     EditFC.Text(),
                                        EditWP.Text(),        LabelTAW.Caption(), EditRate.Text(),
                                        Labeltau.Caption()};
    };
    switch (Mode) {
    case EditMode::Update: {
        valid = OrderHolds();
        const int r = SoilList.Row();
        if (valid && r >= HeaderRows && r < SoilList.RowCount()) {
            const auto texts = panelTexts();
            for (int c = 0; c < Columns; ++c)
                SoilList.Cells(c, r) = texts[c];
        }
        break;
    }
    case EditMode::Delete: {
        const int rows = SoilList.RowCount();
        const int r = SoilList.Row();
        if (rows > HeaderRows && r >= HeaderRows) {
            // Moves each later class up one row, then drops the last row. With 14 rows and row 5
            // deleted, rows 6 to 13 move to 5 to 12 and 13 rows remain.
            for (int k = r; k < rows - 1; ++k)
                for (int c = 0; c < Columns; ++c)
                    SoilList.Cells(c, k) = SoilList.Cells(c, k + 1);
            SoilList.SetRowCount(rows - 1);
            // Deleting the last class can leave the selection past the end; it then moves to the
            // new last class, unless only the headings remain.
            if (SoilList.Row() >= SoilList.RowCount() && SoilList.RowCount() > HeaderRows) {
                selectingByCode_ = true;
                SoilList.SetRow(SoilList.RowCount() - 1);
                selectingByCode_ = false;
            }
        } else {
            valid = false;
        }
        break;
    }
    case EditMode::New: {
        // A name of blanks only names nothing.
        if (rt::Trim(EditSoilLayer.Text()).empty()) {
            ShowError("Name soil layer is not yet specified",
                      "Le nom de la couche de sol n'est pas encore spécifié");
            valid = false;
            EditSoilLayer.SetFocus();
            break;
        }
        // Names are compared by key, so two that differ only in their blanks count as the same
        // class.
        const std::string key = SoilTextureKey(EditSoilLayer.Text());
        for (int r = HeaderRows; r < SoilList.RowCount(); ++r)
            if (SoilTextureKey(SoilList.Cells(0, r)) == key) {
                // The flag matters most here: in New mode FillPanel would put the starting values
                // over the numbers just typed. Only the name is cleared, and the existing class is
                // shown selected.
                selectingByCode_ = true;
                SoilList.SetRow(r);
                selectingByCode_ = false;
                ShowError("Name soil layer exists already", "Le nom de la couche de sol existe déjà");
                valid = false;
                EditSoilLayer.SetText("");
                EditSoilLayer.SetFocus();
                break;
            }
        // The break above leaves only the loop, so this test is what keeps a duplicate from being
        // added.
        if (!valid) break;
        valid = OrderHolds();
        if (valid) {
            // The texts are taken before the grid grows and its selection moves. The old row count
            // is also the index of the added row: with 14 rows the new class goes into row 14.
            const auto texts = panelTexts();
            const int r = SoilList.RowCount();
            SoilList.SetRowCount(r + 1);
            for (int c = 0; c < Columns; ++c)
                SoilList.Cells(c, r) = texts[c];
            selectingByCode_ = true;
            SoilList.SetRow(r);
            selectingByCode_ = false;
        }
        break;
    }
    }
    if (valid) {
        SelectedPanel.Visible = false;
        // Back in Update mode, a move through the list fills the panel from the selected row again
        // instead of with the values for a new class.
        Mode = EditMode::Update;
    }
}

// Needs no code: the button's ModalResult closes the window, and the next showing reads the table
// again over any changes left in the grid.
void TListMenu::ExitButtonClick(ui::Control&) {}

void TListMenu::SaveButtonClick(ui::Control&) {
    WriteSoilTextures();
}

// Writes what the grid holds, so entries in the panel not yet confirmed with DoButton are not
// saved. TAW and tau are left out, as FillSoilTextureGrid derives them anew.
void TListMenu::WriteSoilTextures() {
    std::vector<std::string> lines{SoilTexturesHeader1, SoilTexturesHeader2};
    for (int r = HeaderRows; r < SoilList.RowCount(); ++r) {
        // Cells hold text padded to a fixed width, so the blanks are removed before conversion.
        auto number = [&](int c) { return rt::StrToFloat(WithoutBlanks(SoilList.Cells(c, r))); };
        lines.push_back(SoilTextureLine(number(1), number(2), number(3), number(5), "  ",
                                        FirstChars(SoilList.Cells(0, r), MaxHorizonNameLength)));
    }
    // The file is replaced only after all lines are built, so a conversion that throws leaves the
    // old table in place.
    ReplaceFileWithLines(SoilTextureTablePath(), lines);
}
