/*
 * Shows the cuttings of one run in a modal grid. OpenHarvestMenu writes the run number and the
 * count into two hidden edits, and activation parses them into the form's state, so they must be
 * set before the form is shown. View and scroll clicks then lead to FillHarvestGrid, which takes
 * the run from that state and the value column from the checked radio button. No cuttings are kept
 * between fills: the file is read again each time, so a click can raise rt::InOutError just as
 * opening can.
 */
#include "run/DisplayHarvestMenu.h"

#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/RunDays.h"
#include "results/OutputReaders.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"

THarvestMenu* HarvestMenu = nullptr;

namespace {

// Data rows only; the grid has one more for its headers, and row 0 is never cleared by the fill.
constexpr int DataRows = 11;
constexpr int ColumnCount = 5;

// The trimmed text of a hidden input; a text that is not an integer raises rt::ConvertError.
int IntegerOf(const ui::Edit& edit) {
    return rt::StrToInt(rt::Trim(edit.Text()));
}

} // namespace

THarvestMenu::THarvestMenu() : ui::Form("HarvestMenu") {
    BorderStyle = ui::bsDialog;
    Position = ui::poScreenCenter;
    SetBounds(0, 0, 712, 470);

    EditNrRun.Visible = false;
    EditNrRun.SetBounds(400, 396, 60, 21);
    EditNrEvents.Visible = false;
    EditNrEvents.SetBounds(470, 396, 60, 21);

    InfoLabel.SetBounds(16, 12, 0, 13);
    InfoLabel.Font.Style = ui::fsBold;
    InfoLabel.Font.Color = ui::clNavy;

    PanelView.SetBounds(16, 36, 680, 34);
    PanelView.BevelOuter = ui::bvLowered;
    RadioBdry.SetBounds(12, 7, 200, 20);
    RadioYdry.SetBounds(232, 7, 200, 20);
    RadioYfresh.SetBounds(452, 7, 200, 20);

    StringGridCuts.SetColCount(ColumnCount);
    StringGridCuts.SetRowCount(DataRows + 1);
    StringGridCuts.FixedCols = 0;
    StringGridCuts.FixedRows = 1;
    StringGridCuts.DefaultRowHeight = 22;
    const int widths[ColumnCount] = {56, 150, 100, 150, 200};
    for (int c = 0; c < ColumnCount; ++c)
        StringGridCuts.ColWidths(c) = widths[c];
    for (int r = 0; r <= DataRows; ++r)
        StringGridCuts.RowHeights(r) = 22;
    // Twelve rows give 12 * 23 + 4 = 280 pixels, so the grid ends at 360, just above the scroll
    // panel at 372. More data rows would need the controls below moved.
    StringGridCuts.SetBounds(16, 80, 680, (DataRows + 1) * 23 + 4);

    PanelScroll.SetBounds(16, 372, 360, 60);
    PanelScroll.BevelOuter = ui::bvLowered;
    LabelHE1.SetBounds(8, 24, 0, 13);
    LabelHE2.SetBounds(128, 24, 0, 13);
    SpinButtonScroll.SetBounds(196, 6, 22, 48);
    LabelHE3.SetBounds(226, 10, 0, 13);
    LabelHE4.SetBounds(226, 37, 0, 13);

    CloseButton.SetBounds(600, 398, 96, 30);
    CloseButton.Cancel = true;

    OnActivate = [this](ui::Control& s) { FormActivate(s); };
    RadioBdry.OnClick = [this](ui::Control& s) { RadioBdryClick(s); };
    RadioYdry.OnClick = [this](ui::Control& s) { RadioYdryClick(s); };
    RadioYfresh.OnClick = [this](ui::Control& s) { RadioYfreshClick(s); };
    SpinButtonScroll.OnDownClick = [this](ui::Control& s) { SpinButtonScrollDownClick(s); };
    SpinButtonScroll.OnUpClick = [this](ui::Control& s) { SpinButtonScrollUpClick(s); };
    CloseButton.OnClick = [this](ui::Control& s) { CloseButtonClick(s); };
}

// Each activation starts again at cutting 1 with dry biomass, whatever was chosen before. The
// radio button is set before the headers and the grid are filled because both read it.
void THarvestMenu::FormActivate(ui::Control&) {
    SetHarvestCaptions();
    HarvestRunNr = IntegerOf(EditNrRun);
    HarvestCount = IntegerOf(EditNrEvents);
    HarvestFirstShown = 1;
    PanelScroll.Visible = HarvestCount >= DataRows;
    // A click raised by this check returns early from ShowView; otherwise the grid would be
    // filled, and the file read, twice.
    activating_ = true;
    RadioBdry.SetChecked(true);
    activating_ = false;
    InfoLabel.SetCaption(LangText("Dry biomass at the ", "Biomasse sèche aux ") + rt::IntToStr(HarvestCount) +
                         LangText(" harvest events", " récoltes"));
    SetHarvestGridHeaders();
    FillHarvestGrid(HarvestFirstShown, HarvestCount);
}

void THarvestMenu::SetHarvestCaptions() {
    SetCaption(LangText("  Harvest events", "  Récoltes"));
    LabelHE1.SetCaption(LangText(" Harvest number", " Numéro de récolte"));
    LabelHE2.SetCaption(LangText(" Scroll", " Défiler"));
    LabelHE3.SetCaption(LangText("up", "vers le haut"));
    LabelHE4.SetCaption(LangText("down", "vers le bas"));
    RadioBdry.SetCaption(LangText("Dry biomass", "Biomasse sèche"));
    RadioYdry.SetCaption(LangText("Dry yield", "Rendement sec"));
    RadioYfresh.SetCaption(LangText("Fresh Yield", "Rendement frais"));
    CloseButton.SetCaption(LangText("Close", "Fermer"));
}

void THarvestMenu::SetHarvestGridHeaders() {
    StringGridCuts.Cells(0, 0) = LangText("  Nr", "  No");
    StringGridCuts.Cells(1, 0) = "  Date";
    StringGridCuts.Cells(2, 0) = "      DAP";
    StringGridCuts.Cells(3, 0) = LangText("   Interval (days)", " Intervalle (jours)");
    if (RadioYfresh.Checked())
        StringGridCuts.Cells(4, 0) = LangText("   Fresh yield (ton/ha)", " Rendement frais (tonne/ha)");
    else if (RadioYdry.Checked())
        StringGridCuts.Cells(4, 0) = LangText("   Dry yield (ton/ha)", " Rendement sec (tonne/ha)");
    else
        StringGridCuts.Cells(4, 0) = LangText("  Dry biomass (ton/ha)", " Biomasse sèche (tonne/ha)");
}

void THarvestMenu::FillHarvestGrid(int First, int Last) {
    // Emptied before the file is read, so that a file that fails to read leaves no rows of an earlier
    // showing.
    for (int r = 1; r <= DataRows; ++r)
        for (int c = 0; c < ColumnCount; ++c)
            StringGridCuts.Cells(c, r).clear();
    // With no cuttings the call is 1 .. 0, which ends here with an empty grid and without needing
    // the file.
    if (First > Last) return;

    const std::string path = SimulPath + "Harvest.OUT";
    const auto run = ReadHarvestRun(path, HarvestRunNr);
    if (!run)
        throw rt::InOutError(path, 0, "the block of run " + rt::IntToStr(HarvestRunNr) + " was expected");

    // Stops at the last cutting or the last row, whichever comes first: 3 .. 20 shows cuttings 3
    // to 13.
    for (int k = First, r = 1; k <= Last && r <= DataRows; ++k, ++r) {
        if (k < 1 || k > static_cast<int>(run->Cuttings.size()))
            throw rt::InOutError(path, run->FirstLineNr + k - 1,
                                 "the harvest event " + rt::IntToStr(k) + " of run " +
                                     rt::IntToStr(HarvestRunNr) + " was expected");
        const rep_HarvestCutting& e = run->Cuttings[static_cast<size_t>(k - 1)];
        // A period not linked to a year is written with the year 9999.
        int year = YearOfWrittenYear(e.Year);
        StringGridCuts.Cells(0, r) = rt::FormatInt(e.Nr, 4);
        StringGridCuts.Cells(1, r) = DayNumberToText(DateToDayNumber(e.Day, e.Month, year));
        StringGridCuts.Cells(2, r) = rt::FormatInt(e.DAP, 10);
        StringGridCuts.Cells(3, r) = rt::FormatInt(e.Interval, 16);
        std::string value;
        // Same order of tests as in SetHarvestGridHeaders, so that the values match the heading.
        // Fresh yield can be absent from a cutting, which then shows a text instead of a number.
        if (RadioYfresh.Checked())
            value = e.FreshGiven ? rt::FormatReal(e.FreshYield, 16, 3) : " (not specified)";
        else if (RadioYdry.Checked())
            value = rt::FormatReal(e.DryYield, 16, 3);
        else
            value = rt::FormatReal(e.Biomass, 16, 3);
        StringGridCuts.Cells(4, r) = value;
    }
}

// Keeps HarvestFirstShown, so a change of view stays on the same cuttings.
void THarvestMenu::ShowView(const char* en, const char* fr) {
    if (activating_) return;
    InfoLabel.SetCaption(LangText(en, fr) + rt::IntToStr(HarvestCount) +
                         LangText(" harvest events", " récoltes"));
    SetHarvestGridHeaders();
    FillHarvestGrid(HarvestFirstShown, HarvestCount);
}

void THarvestMenu::RadioBdryClick(ui::Control&) {
    ShowView("Dry biomass at the ", "Biomasse sèche aux ");
}

void THarvestMenu::RadioYdryClick(ui::Control&) {
    ShowView("Dry yield at the ", "Rendement sec aux ");
}

void THarvestMenu::RadioYfreshClick(ui::Control&) {
    ShowView("Fresh yield at the ", "Rendement frais aux ");
}

void THarvestMenu::SpinButtonScrollDownClick(ui::Control&) {
    if (HarvestFirstShown <= 1) return;
    --HarvestFirstShown;
    FillHarvestGrid(HarvestFirstShown, HarvestCount);
}

// Moves on to later cuttings, until the last one is in the tenth row: with 12 cuttings it stops at
// 3, showing 3 to 12.
void THarvestMenu::SpinButtonScrollUpClick(ui::Control&) {
    if (HarvestFirstShown + 9 >= HarvestCount) return;
    ++HarvestFirstShown;
    FillHarvestGrid(HarvestFirstShown, HarvestCount);
}

void THarvestMenu::CloseButtonClick(ui::Control&) {
    Close();
}

void OpenHarvestMenu(int runNr, int nrCuttings) {
    if (!HarvestMenu) return;
    // Padded to 8 characters; IntegerOf trims the blanks before converting.
    HarvestMenu->EditNrEvents.SetText(rt::FormatInt(nrCuttings, 8));
    HarvestMenu->EditNrRun.SetText(rt::FormatInt(runNr, 8));
    HarvestMenu->ShowModal();
}
