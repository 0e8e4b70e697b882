// The irrigation display: layout, captions, filling at each activation, panels and drawings.
#include "management/windows/DisplayIrriChar.h"

#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/TempProcessing.h"
#include "dialogs/CropTemperatures.h"
#include "dialogs/Pictures.h"
#include "management/IrrigationFile.h"
#include "management/windows/IrriDrawings.h"
#include "management/windows/IrriMethodInfo.h"
#include "runtime/Numbers.h"

#include <algorithm>

// Shows the current irrigation settings in a tabbed, read-only dialog. The constructor places the
// controls and connects the buttons once; FormActivate then refills captions, tables and drawings
// from the shared irrigation state at each activation. The irrigation mode decides what is filled
// and which tabs appear: an event table, a rule table or the allowable depletion. The crop
// temperatures have to be read first, because the crop panels drawn at the end of the activation
// use them. The event plot is drawn from the filled event table, so that table must be complete
// before the plot is opened.
TDisplayIrriForm* DisplayIrriForm = nullptr;

namespace {

// Numbered blank rows shown when the schedule holds no event, so that the table still has a body;
// the heading row comes on top, giving 21 rows.
constexpr int EmptyEventRows = 20;

// Any number outside 0 to 3 gives the sprinkler text, so a caption is available for every stored
// value.
const char* MethodText(int Method) {
    switch (Method) {
    case 0:
        return LangText("Basin irrigation", "Irrigation par submersion (bassin)");
    case 1:
        return LangText("Border irrigation", "Irrigation par planches");
    case 2:
        return LangText("Drip irrigation", "Irrigation localisée");
    case 3:
        return LangText("Furrow irrigation", "Irrigation à la raie");
    default:
        return LangText("Sprinkler irrigation", "Irrigation par aspersion");
    }
}

// Criterion 2 has no case of its own: it shares the default, percentage of RAW, with unknown
// numbers. Criterion 3 is the value for which FormActivate also offers the soil bunds button, so
// the two places must keep the same number.
const char* TimeCriterionText(int Criterion) {
    switch (Criterion) {
    case 0:
        return LangText("Fixed interval", "Intervalle fixe");
    case 1:
        return LangText("Allowable depletion (mm water)", "Epuisement autorisé (mm)");
    case 3:
        return LangText("Water layer between bunds", "Lame d'eau entre diguettes ");
    default:
        return LangText("Allowable depletion (% of RAW)", "Epuisement autorisé (% RAW)");
    }
}

// The date of a fixed Day 1 as the irrigation file writes it: day, month name and year.

void ClearRows(ui::StringGrid& g, int firstRow) {
    // Starts at column 1 because FillEventGrid rewrites the row numbers in column 0 itself.
    // Passing 1 as the first row keeps the headings in row 0.
    for (int r = firstRow; r < g.RowCount(); ++r)
        for (int c = 1; c < g.ColCount(); ++c)
            g.Cells(c, r).clear();
}

} // namespace

// Sets only what stays the same between showings: positions, fonts, fixed pictures and click
// handlers. Texts that depend on the language wait for SetDisplayIrriCaptions, and values wait for
// FormActivate.
TDisplayIrriForm::TDisplayIrriForm() : ui::Form("DisplayIrriForm") {
    BorderStyle = ui::bsDialog;
    Position = ui::poScreenCenter;
    SetBounds(0, 0, 900, 600);

    LabelIrriMode.SetBounds(12, 8, 0, 16);
    LabelIrriMode.Font.Size = 10;
    LabelIrriMode.Font.Style = ui::fsBold;
    LabelIrriMode.Font.Color = ui::clNavy;
    PageControlIrri.SetBounds(8, 32, 884, 500);
    // The five pages take the same rectangle, as only the active one is seen at a time.
    for (ui::TabSheet* tab : {&TabDescription, &TabMethod, &TabEvents, &TabParam, &TabInet})
        tab->SetBounds(4, 24, 876, 472);

    // Mode page.
    LabelFile.SetBounds(16, 20, 0, 13);
    EditIrriFile.SetBounds(110, 16, 300, 21);
    LabelDescription.SetBounds(16, 50, 0, 13);
    IrriDescriptionEdit.SetBounds(110, 46, 500, 21);
    // Both fields only show text, so they refuse typing and are left out of the Tab order.
    for (ui::Edit* e : {&EditIrriFile, &IrriDescriptionEdit}) {
        e->ReadOnly = true;
        e->TabStop = false;
    }
    ImageFile.SetBounds(640, 16, 48, 48);
    LabelModeTitle.SetBounds(16, 100, 0, 13);
    LabelModeTitle.Font.Style = ui::fsBold;
    LabelModeFixed.SetBounds(40, 126, 0, 16);
    // Copies the font as it stands at this point, so the size, style and colour of LabelIrriMode
    // must be set before this line.
    LabelModeFixed.Font = LabelIrriMode.Font;
    LabelModeExplain.SetBounds(40, 150, 0, 13);
    ImageRainfed.SetBounds(620, 180, 200, 200);
    // The two pictures occupy the same rectangle. FormActivate shows this one for mode 0 and the
    // other for mode 3, so they never appear together.
    ImageQuestion.SetBounds(620, 180, 200, 200);
    DrawKindPicture(ImageFile, "IRR");
    DrawRainfedPicture(ImageRainfed);
    DrawNetRequirementPicture(ImageQuestion);

    // Method page.
    LabelMethodTitle.SetBounds(16, 12, 0, 13);
    LabelMethodTitle.Font.Style = ui::fsBold;
    LabelMethod.SetBounds(32, 48, 0, 16);
    LabelMethod.Font.Size = 10;
    LabelMethod.Font.Color = ui::clNavy;
    WettedGroup.SetBounds(440, 36, 420, 206);
    LabelWetted.SetBounds(16, 28, 0, 13);
    LabelWettedValue.SetBounds(16, 60, 0, 13);
    LabelWettedValue.Font.Style = ui::fsBold;
    fwGauge.SetBounds(284, 40, 120, 120);
    fwGauge.Kind = ui::gkPie;
    fwGauge.ForeColor = ui::clBlue;
    fwGauge.ShowText = false; // the percentage stands beside it; over the pie it would not be read
    InfoButton.SetBounds(16, 166, 90, 25);
    InfoMethodPanel.SetBounds(16, 250, 844, 214);
    LabelInfoTitle.SetBounds(8, 6, 0, 13);
    LabelInfoTitle.Font.Style = ui::fsBold;
    LabelInfoMethod.SetBounds(110, 28, 0, 13);
    LabelInfoSurface.SetBounds(560, 20, 0, 13);
    LabelInfoHeadings.SetBounds(16, 66, 0, 13);
    LabelInfoMethods.SetBounds(110, 66, 0, 13);
    LabelInfoValues.SetBounds(560, 66, 0, 13);
    // One value per line, starting at the same height as LabelInfoMethods. The number and order of
    // these eight lines must match the list of methods beside them, or a percentage would stand
    // next to the wrong method.
    LabelInfoValues.SetCaption("100\n100\n100\n60 - 100\n40 - 60\n30 - 50\n15 - 40\n0");
    CloseInfoMethodPanelButton.SetBounds(740, 180, 90, 25);

    // Events page.
    LabelEventsTitle.SetBounds(16, 8, 0, 13);
    LabelEventsTitle.Font.Style = ui::fsBold;
    EventGrid.SetBounds(16, 50, 476, 300);
    EventGrid.SetColCount(5);
    // The first two columns, row number and date, are fixed; day, depth and water quality follow.
    // The widths add up to 450 of the 476 available, so a wider column needs a wider grid or a
    // narrower neighbour.
    EventGrid.FixedCols = 2;
    EventGrid.Color = ui::clBtnFace;
    EventGrid.ColWidths(0) = 50;
    EventGrid.ColWidths(1) = 130;
    EventGrid.ColWidths(2) = 80;
    EventGrid.ColWidths(3) = 130;
    EventGrid.ColWidths(4) = 60;
    LabelDay1Events.SetBounds(16, 400, 0, 13);
    LabelMaturityEvents.SetBounds(16, 418, 0, 13);
    GrowingPanel1.SetBounds(506, 50, 356, 60);
    LabelGrowing1.SetBounds(8, 4, 0, 13);
    CC1Button.SetBounds(8, 24, 130, 25);
    PlotButton.SetBounds(150, 24, 130, 25);
    PlotPanel.SetBounds(16, 50, 476, 300);
    LabelPlotTitle.SetBounds(8, 6, 0, 13);
    // The scale and the plot have the same top and height, so that heights on the scale can match
    // those in the plot. The scale ends at 52 and the plot starts at 56.
    ImageScale.SetBounds(8, 26, 44, 220);
    ImagePlot.SetBounds(56, 26, 410, 220);
    LabelPlotAxis.SetBounds(56, 250, 0, 13);
    ClosePlotPanel.SetBounds(376, 268, 90, 25);

    // Criteria page.
    LabelParamTitle.SetBounds(16, 8, 0, 13);
    LabelParamTitle.Font.Style = ui::fsBold;
    LabelTimeTitle.SetBounds(16, 36, 0, 13);
    LabelTimeCriterion.SetBounds(16, 56, 0, 13);
    LabelTimeCriterion.Font.Color = ui::clNavy;
    LabelDepthTitle.SetBounds(350, 36, 0, 13);
    LabelDepthCriterion.SetBounds(350, 56, 0, 13);
    LabelDepthCriterion.Font.Color = ui::clNavy;
    BundsButton.SetBounds(350, 90, 120, 25);
    ParamGrid.SetBounds(16, 180, 500, 220);
    ParamGrid.SetColCount(5);
    // Only the date column is fixed here. The five widths add up to 490 of the grid's 500.
    ParamGrid.FixedCols = 1;
    ParamGrid.Color = ui::clBtnFace;
    ParamGrid.ColWidths(0) = 130;
    ParamGrid.ColWidths(1) = 80;
    ParamGrid.ColWidths(2) = 110;
    ParamGrid.ColWidths(3) = 100;
    ParamGrid.ColWidths(4) = 70;
    LabelDay1Param.SetBounds(16, 412, 0, 13);
    LabelMaturityParam.SetBounds(16, 430, 0, 13);
    GrowingPanel2.SetBounds(604, 140, 258, 60);
    LabelGrowing2.SetBounds(8, 4, 0, 13);
    CC2Button.SetBounds(8, 24, 110, 25);
    ThresholdButton.SetBounds(130, 24, 110, 25);
    BundPanel.SetBounds(604, 210, 258, 130);
    LabelBundHeight.SetBounds(12, 12, 0, 13);
    LabelBundValue.SetBounds(12, 30, 0, 13);
    // Lies at the same spot as LabelBundHeight. FormActivate shows either the height with its
    // value or this note, never both.
    LabelBundNone.SetBounds(12, 12, 0, 13);
    BitBtnCloseBunds.SetBounds(156, 96, 90, 25);

    // Net requirement page.
    LabelInetTitle.SetBounds(16, 8, 0, 13);
    LabelInetTitle.Font.Style = ui::fsBold;
    LabelMayNotDrop.SetBounds(16, 40, 0, 13);
    LabelPercRAW.SetBounds(330, 40, 0, 13);
    LabelPercRAW.Font.Style = ui::fsBold;

    OKButton.SetBounds(760, 552, 120, 32);
    OKButton.SetCaption("OK");
    OKButton.ModalResult = ui::mrOk;
    OKButton.Default = true;
    // Enter and Esc both press OK, since a display has no changes to discard.
    OKButton.Cancel = true;

    // The handlers keep the address of this form, so the form must not be moved or destroyed while
    // its controls can still call them.
    OnActivate = [this](ui::Control& s) { FormActivate(s); };
    PageControlIrri.OnChange = [this](ui::Control& s) { PageControlIrriChange(s); };
    InfoButton.OnClick = [this](ui::Control&) { InfoMethodPanel.Visible = true; };
    CloseInfoMethodPanelButton.OnClick = [this](ui::Control&) { InfoMethodPanel.Visible = false; };
    // The same button opens and closes a crop panel, while the info, plot and bund panels are
    // closed by a button of their own.
    CC1Button.OnClick = [this](ui::Control&) { CropPanel1.Visible = !CropPanel1.Visible; };
    CC2Button.OnClick = [this](ui::Control&) { CropPanel2.Visible = !CropPanel2.Visible; };
    PlotButton.OnClick = [this](ui::Control& s) { PlotButtonClick(s); };
    ClosePlotPanel.OnClick = [this](ui::Control&) { PlotPanel.Visible = false; };
    ThresholdButton.OnClick = [this](ui::Control&) { ThresholdPanel.Visible = true; };
    BundsButton.OnClick = [this](ui::Control&) { BundPanel.Visible = true; };
    BitBtnCloseBunds.OnClick = [this](ui::Control&) { BundPanel.Visible = false; };
}

// Runs at each activation, so a language changed since the last showing takes effect without
// rebuilding the form.
void TDisplayIrriForm::SetDisplayIrriCaptions() {
    // Language 1 selects French; any other value gives English.
    const bool fr = Language == 1;
    auto t = [fr](const char* en, const char* f) { return fr ? f : en; };
    SetCaption(t("  Display of irrigation management", "  Affichage de la gestion de l'irrigation"));
    TabDescription.SetCaption(" Mode  ");
    TabMethod.SetCaption(t(" Irrigation method  ", " Méthode d'irrigation  "));
    TabEvents.SetCaption(t(" Irrigation events  ", " Applications d'irrigation  "));
    TabParam.SetCaption(t(" Time and Depth criteria  ", " Critères de temps/doses d'application  "));
    TabInet.SetCaption(t(" Net Irrigation Requirement  ", " Besoin net en eau d'irrigation  "));
    LabelFile.SetCaption(t("File", "Fichier"));
    LabelDescription.SetCaption("Description");
    LabelModeTitle.SetCaption(t(" Mode (for growing cycle) ", " Mode (pour le cycle de culture) "));
    LabelMethodTitle.SetCaption(t("Irrigation method", "Méthode d'irrigation"));
    WettedGroup.SetCaption(t(" adjustment for partial wetting ", " ajustement pour humectation partielle "));
    LabelWetted.SetCaption(
        t("Percentage of soil surface wetted", "Pourcentage de la surface du sol humectée"));
    InfoButton.SetCaption("Info ?");
    LabelInfoTitle.SetCaption(t(" indicative values ", " valeurs indicatives "));
    LabelInfoMethod.SetCaption(t("Irrigation Method", "Méthode d'irrigation"));
    LabelInfoHeadings.SetCaption(IrriMethodInfoHeadingLines());
    LabelInfoMethods.SetCaption(IrriMethodInfoMethodLines());
    LabelInfoSurface.SetCaption(t("Soil surface\nwetted\n % ", "Surface du sol\nhumectée\n % "));
    CloseInfoMethodPanelButton.SetCaption(t("Close", "Fermer"));
    LabelEventsTitle.SetCaption(t("Irrigation events", "Applications d'irrigation"));
    CC1Button.SetCaption(t("Canopy Cover", "Couvert végétal"));
    PlotButton.SetCaption(t("Plot events", "Tracer"));
    LabelGrowing1.SetCaption(t("Growing period", "Période de croissance"));
    // Copies the text set one line above. The captions of ClosePlotPanel and CC2Button are copied
    // in the same way, so each source caption must be set before its copy or the text of the
    // former language would remain.
    LabelGrowing2.SetCaption(LabelGrowing1.Caption());
    CropPanel1.SetCaptions();
    CropPanel2.SetCaptions();
    ThresholdPanel.SetCaptions();
    LabelPlotTitle.SetCaption(t("Irrigation applications (mm)", "Applications d'irrigation (mm)"));
    LabelPlotAxis.SetCaption(t("Growing period (days)", "Période de croissance (jours)"));
    ClosePlotPanel.SetCaption(CloseInfoMethodPanelButton.Caption());
    LabelParamTitle.SetCaption(t("Time and depth criteria", "Critères de temps et de dose"));
    LabelTimeTitle.SetCaption(t(" Time Criteria ", " Critères de temps "));
    LabelDepthTitle.SetCaption(t(" Depth Criteria ", " Critères de dose "));
    BundsButton.SetCaption(t("soil bunds", "diguettes"));
    CC2Button.SetCaption(CC1Button.Caption());
    ThresholdButton.SetCaption(t("Thresholds", "Seuils"));
    LabelBundHeight.SetCaption(t("bund height", "hauteur des diguettes"));
    LabelBundNone.SetCaption(t("soil bunds are not specified\nas Field surface practice\nin Field management",
                               "les diguettes ne sont pas spécifiées\ncomme pratique de surface du champ\n"
                               "dans la gestion du champ"));
    BitBtnCloseBunds.SetCaption(t("close", "fermer"));
    LabelInetTitle.SetCaption(
        t("Allowable root zone depletion", "Épuisement admissible de la zone racinaire"));
    LabelMayNotDrop.SetCaption(
        t("root zone depletion may not drop below ", "l'épuisement de la zone racinaire ne peut dépasser "));
    // The caption of this label is a number and is set in ShowNetRequirement; here only the hint
    // explaining the abbreviation follows the language.
    LabelPercRAW.Hint = t("RAW = Readily Available soil Water", "RAW = Réserve facilement utilisable (RFU)");
    Reservoir.SetCaptions();
}

// ---------------------------------------------------------------------------------------------------
// Opening
// ---------------------------------------------------------------------------------------------------

void TDisplayIrriForm::FormActivate(ui::Control&) {
    SetDisplayIrriCaptions();
    // Fills cycle_, from which ShowCropPanels draws further down. When the reading fails, the form
    // ends with a cancel result before any value is filled in.
    if (!ReadCropTemperaturesForWindow(cycle_)) {
        ModalResult = ui::mrCancel;
        return;
    }

    const bool named = FileInUse(IrrigationFile);
    // A stored mode outside the range from rainfed to generation is shown as net requirement. The
    // rest of this method tests the local mode, not the shared variable, so that texts, tabs and
    // pictures agree.
    const int mode = IrrigationMode >= IrrigationRainfed && IrrigationMode <= IrrigationGeneration
                         ? IrrigationMode
                         : IrrigationNetRequirement;
    EditIrriFile.SetText(ShownFileName(IrrigationFile));
    IrriDescriptionEdit.SetText(IrrigationDescription);
    LabelIrriMode.SetCaption(IrrigationModeText(mode));
    // The rules' grid holds nothing of rules shown before, in any language, when the schedule has none.
    if (mode != 2) ClearRuleGrid();
    // Only the table belonging to the mode is loaded from file. The event table may keep rows of
    // an earlier showing in other modes, but its tab is then hidden. Row 1, the first below the
    // headings, is selected again after each filling.
    if (mode == 1) {
        FillEventGrid();
        EventGrid.SetRow(1);
    } else if (mode == 2) {
        FillRuleGrid();
        ParamGrid.SetRow(1);
    } else if (mode == 3) {
        ShowNetRequirement();
    }
    LabelMethod.SetCaption(MethodText(IrrigationMethod));
    // The number is padded to four places and then trimmed, so 30 reads "30  %". The gauge below
    // gets the same setting, which keeps text and pie in step.
    LabelWettedValue.SetCaption(rt::Trim(rt::FormatInt(ProgramSettings.WettedSurfaceSeason, 4)) + "  %");
    fwGauge.SetProgress(ProgramSettings.WettedSurfaceSeason);

    // Method and wetted surface are shown only for modes 1 and 2, the event and rule schedules.
    // The Mode page is not switched here, so it can serve as the opening page in every mode.
    TabMethod.TabVisible = mode == 1 || mode == 2;
    TabEvents.TabVisible = mode == 1;
    TabParam.TabVisible = mode == 2;
    TabInet.TabVisible = mode == 3;
    LabelTimeCriterion.SetCaption(TimeCriterionText(IrriTimeCriterion));
    LabelDepthCriterion.SetCaption(IrriDepthCriterion == 0
                                       ? LangText("Back to Field Capacity", "à FC (Capacité au champ)")
                                       : LangText("Fixed application depth", "Dose nette fixe"));
    // Bund height matters to the display only under criterion 3, the water layer between bunds.
    BundsButton.Visible = IrriTimeCriterion == 3;
    // Heights below 0.01 m count as no bunds: 0.25 shows "0.25 meter", while 0.005 shows the note
    // that bunds are not specified.
    const bool bunds = FieldManagement.BundHeight >= 0.01;
    LabelBundValue.SetCaption(rt::Trim(rt::FormatReal(FieldManagement.BundHeight, 6, 2)) +
                              LangText(" meter", " mètre"));
    LabelBundHeight.Visible = LabelBundValue.Visible = bunds;
    LabelBundNone.Visible = !bunds;
    // Every irrigation has a description, composed when no file holds it; only the picture needs a file.
    LabelDescription.Visible = IrriDescriptionEdit.Visible = true;
    ImageFile.Visible = named;
    ImageRainfed.Visible = mode == 0;
    ImageQuestion.Visible = mode == 3;
    ShowReferenceTexts();
    LabelModeFixed.SetCaption(IrrigationModeText(mode));
    // Modes 0 and 3 get an empty explanation; a picture on the same page stands for them instead.
    LabelModeExplain.SetCaption(
        mode == 1   ? LangText("Timing and Depth of each event are specified by the user",
                               "Date et Dose de chaque irrigation sont spécifiées par l'utilisateur")
        : mode == 2 ? LangText("Timing and Depth are determined by selected criteria",
                               "Date et Dose sont déterminées par des critères sélectionnés")
                    : "");

    DrawThresholds();
    ShowCropPanels();
    // Panels left open at the last showing are closed here, so that each showing starts with the
    // tables uncovered.
    CloseAllPanels();
    // Returns to the Mode page because the page used last time may belong to a tab that the
    // present mode hides.
    PageControlIrri.SetActivePage(&TabDescription);
    OKButton.SetFocus();
}

void TDisplayIrriForm::CloseAllPanels() {
    // The element type is written out because the panels are of different classes. The list could
    // not be deduced from mixed pointer types, whereas each converts to a plain panel pointer.
    for (ui::Panel* p : std::initializer_list<ui::Panel*>{&InfoMethodPanel, &CropPanel1, &CropPanel2,
                                                          &PlotPanel, &ThresholdPanel, &BundPanel})
        p->Visible = false;
}

// Panels of the page being left are closed too, so on coming back the user finds the table and not
// an old drawing over it.
void TDisplayIrriForm::PageControlIrriChange(ui::Control&) {
    CloseAllPanels();
}

// Day counts from 1, so one is subtracted: with IrrigationDay1 at 1000, day 5 is day number 1004
// and day 1 is 1000 itself. The value -9 means that no fixed Day 1 is set; the count then starts
// at the first day of the crop.
std::string TDisplayIrriForm::EventDateText(int Day) const {
    if (IrrigationDay1 != -9) return rt::Trim(FixedDateText(IrrigationDay1 + Day - 1));
    return DayNumberToText(Crop.FirstCropDay + Day - 1);
}

// The schedule of the irrigation file, or of the work file of an irrigation without one (read as it is).
void TDisplayIrriForm::FillEventGrid() {
    SetEventGridHeadings(EventGrid);
    const auto events = LoadIrrigationEvents(IrrigationFileInUse(), 0.0);
    // Every event the run applies is shown.
    const int count = events.empty() ? EmptyEventRows : static_cast<int>(events.size());
    EventGrid.SetRowCount(count + 1);
    // Cells can still hold events of an earlier schedule, so they are emptied before the new ones
    // are written.
    ClearRows(EventGrid, 1);
    for (int r = 1; r <= count; ++r) {
        EventGrid.Cells(0, r) = rt::FormatInt(r, 6);
        // True only for an empty schedule, when count is larger than the number of events; the row
        // then keeps just its number.
        if (r > static_cast<int>(events.size())) continue;
        const rep_IrriScheduleEvent& e = events[static_cast<size_t>(r - 1)];
        // The plot receives this grid and not the loaded events, so a change to the column order
        // or number format here has to be matched in the drawing code.
        EventGrid.Cells(1, r) = EventDateText(e.Day);
        EventGrid.Cells(2, r) = rt::FormatInt(e.Day, 10);
        EventGrid.Cells(3, r) = rt::FormatInt(e.Depth, 10);
        EventGrid.Cells(4, r) = rt::FormatReal(e.ECw, 6, 1);
    }
}

// The rules shown under the shared criteria, from the file without any test of its kind; no default rule.
void TDisplayIrriForm::ClearRuleGrid() {
    // The headings depend on the chosen time and depth criteria, so they are written again even
    // when there are no rules to show.
    SetRuleGridHeadings(ParamGrid, IrriTimeCriterion, IrriDepthCriterion);
    // Written after the shared headings so that this text is the one that stays in column 4.
    ParamGrid.Cells(4, 0) = " EC (dS/m)";
    for (int r = 1; r < ParamGrid.RowCount(); ++r)
        for (int c = 0; c < ParamGrid.ColCount(); ++c)
            ParamGrid.Cells(c, r).clear();
}

// Loads the rules and writes one row for each, without adding a rule when the list is empty.
void TDisplayIrriForm::FillRuleGrid() {
    const auto rules = LoadIrrigationRules(IrrigationFileInUse(), 0.0);
    // Keeps at least ten rows with the heading: 4 rules give 10 rows and 12 rules give 13. The
    // size is set before clearing, so that added rows are emptied as well.
    ParamGrid.SetRowCount(std::max(10, static_cast<int>(rules.size()) + 1));
    ClearRuleGrid();
    for (size_t i = 0; i < rules.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        const rep_IrriGenerationRule& rule = rules[i];
        // FromDay counts from 1, so with the first crop day at 100 a rule from day 21 gets the
        // date of day number 120.
        ParamGrid.Cells(0, r) = DayNumberToText(Crop.FirstCropDay + rule.FromDay - 1);
        ParamGrid.Cells(1, r) = rt::FormatInt(rule.FromDay, 10);
        ParamGrid.Cells(2, r) = rt::FormatInt(rule.TimeValue, 10);
        ParamGrid.Cells(3, r) = rt::FormatInt(rule.DepthValue, 10);
        ParamGrid.Cells(4, r) = rt::FormatReal(rule.ECw, 6, 1);
    }
}

void TDisplayIrriForm::ShowNetRequirement() {
    // Read once and passed to both the label and the reservoir drawing, so that they show the same
    // depletion; 50 reads " 50 % RAW".
    const int depletion = ProgramSettings.NetIrriDepletion;
    LabelPercRAW.SetCaption(" " + rt::Trim(rt::FormatInt(depletion, 6)) + " % RAW");
    Reservoir.Show(depletion);
}

void TDisplayIrriForm::ShowReferenceTexts() {
    // Labels of the Criteria and Events pages are filled in one call, so both pages give the same
    // reference days. Without a fixed Day 1 an empty date is passed.
    ShowReferenceDays({LabelDay1Param, LabelMaturityParam, LabelDay1Events, LabelMaturityEvents},
                      IrrigationDay1 != -9 ? rt::Trim(FixedDateText(IrrigationDay1)) : std::string());
}

// ---------------------------------------------------------------------------------------------------
// Drawings
// ---------------------------------------------------------------------------------------------------

void TDisplayIrriForm::PlotButtonClick(ui::Control&) {
    // Drawn at each click from the present contents of the event table, and before the panel
    // appears. Crop panel 1 is then hidden because it covers the same area.
    DrawEventPlot();
    PlotPanel.Visible = true;
    CropPanel1.Visible = false;
}

void TDisplayIrriForm::DrawEventPlot() {
    DrawIrrigationEventPlot(ImagePlot, ImageScale, EventGrid, IrrigationDay1);
}

void TDisplayIrriForm::DrawThresholds() {
    // Drawn once per activation; the Thresholds button afterwards only makes the panel visible.
    ThresholdPanel.DrawMarks();
}

void TDisplayIrriForm::ShowCropPanels() {
    // Both panels show the same crop with the temperatures held in cycle_, so this may only run
    // after FormActivate has read them successfully.
    CropPanel1.ShowCrop(GrowingTemperaturesOf(Crop, cycle_));
    CropPanel2.ShowCrop(GrowingTemperaturesOf(Crop, cycle_));
}
