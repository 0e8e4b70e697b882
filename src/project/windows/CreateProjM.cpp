// The project composer: layout, activation, pages and the choice of files.
#include "project/windows/CreateProjM.h"

#include "climate/windows/GraphClim.h"
#include "core/ClimateFile.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "dialogs/SelectSimple.h"
#include "dialogs/SetPath.h"
#include "dialogs/ValidatedInput.h"
#include "environment/windows/ChangedFileQuestions.h"
#include "project_files/ProjectWriter.h"
#include "project_files/RunPeriods.h"
#include "runtime/Numbers.h"

#include <algorithm>
#include <initializer_list>

// Builds and drives the modal window in which a person composes a new project from files, dates
// and a number of runs. OpenCreateProjMMenu passes the kind of project in as hidden text; the
// first activation then snapshots the shared state, copies the environment's files into the
// window's own choices and works out the run calendar. Climate is the exception: it is chosen
// straight into the shared state, so cancelling or closing has to put the snapshot back.
// Navigation goes through ShowPage and file choices through SelectButtonClick, where a choice that
// moves dates passes UpdateRunCalendar before ShowProjectFiles shows the names again.
TCreateProjMMenu* CreateProjMMenu = nullptr;

namespace {

// The nested pages are sized from these four numbers, each level losing a fixed margin. From 780 x
// 540 the main tab sheets get 772 x 512, the page controls inside them 764 x 504 and their sheets
// 756 x 476. The run grids, 736 x 450 at (8, 18), just fit in that, so a smaller page needs the
// fixed positions below checked as well.
constexpr int PageLeft = 190, PageTop = 96, PageWidth = 780, PageHeight = 540;
constexpr int TextLeft = 210; // file names and descriptions on the file pages

// Draws with the image's present width and height, so the bounds must be set before this is
// called; otherwise the coloured square gets the size the image had earlier.
void DrawIcon(ui::Image& Image, const char* Code, ui::TColor Color) {
    ui::TCanvas& c = Image.Canvas;
    c.Brush.Color = Color;
    c.Pen.Color = ui::clNavy;
    c.Rectangle(0, 0, Image.Width, Image.Height);
    c.Font.Color = ui::clNavy;
    c.TextOut(3, 8, Code);
}

// Lays out one file choice: title, name box with its buttons, and description below. The row takes
// 67 pixels from Top: with Top = 20 the name box starts at 44 and the description ends at 87,
// which leaves room for the label the climate and crop pages put at 96. AutoSize is switched off
// before the bounds are set so that the name box keeps its width for a short or empty name.
void PlaceFileRow(ui::Label& Title, ui::Label& File, ui::Label& Description, ui::Button& Select,
                  ui::Button* Path, int Top) {
    Title.SetBounds(12, Top, 0, 13);
    File.AutoSize = false;
    File.SetBounds(12, Top + 24, 220, 17);
    File.Color = ui::clSilver;
    File.Font.Style = ui::fsBold;
    Select.SetBounds(TextLeft + 30, Top + 19, 150, 26);
    // Path may be null for a row without a folder button; the other controls are references and
    // must exist.
    if (Path) Path->SetBounds(TextLeft + 190, Top + 19, 150, 26);
    Description.AutoSize = false;
    Description.SetBounds(12, Top + 50, 730, 17);
    Description.Font.Color = ui::clNavy;
}

} // namespace

// Runs once per window and settles what does not depend on language, project kind or chosen files.
// Captions come from SetComposerCaptions, and visibility that depends on the project from
// SetFormForProjectType, both on activation. A new control therefore usually needs a place here
// and a caption there.
TCreateProjMMenu::TCreateProjMMenu() : ui::Form("CreateProjMMenu") {
    BorderStyle = ui::bsDialog;
    Position = ui::poScreenCenter;
    SetBounds(0, 0, 990, 700);

    // ---- Left column ----
    struct Row {
        ui::Image& Image;
        ui::Button& Button;
        ui::Shape& Shape;
        const char* Code;
        ui::TColor Color;
    };
    // The order of these rows is the order on screen, from top to bottom. ShowPage finds its page
    // by the address of the image or button and not by position, so rows can be moved here without
    // touching its table, but a new row needs an entry there too.
    const Row rows[] = {
        {ImageClim, ClimButton, ShapeClim, "CLI", ui::clAqua},
        {ImageCalendarFile, CalendarFileButton, ShapeCalendarFile, "CAL", ui::clYellow},
        {ImageCrop, CropButton, ShapeCrop, "CRO", ui::clLime},
        {ImageIrri, IrriButton, ShapeIrri, "IRR", ui::clAqua},
        {ImageField, FieldButton, ShapeField, "MAN", ui::clYellow},
        {ImageSoil, SoilButton, ShapeSoil, "SOL", ui::clOlive},
        {ImagePhreat, PhreatButton, ShapePhreat, "GWT", ui::clTeal},
        {ImageSimul, SimulationButton, ShapeSimul, "SIM", ui::clSilver},
        {ImageIni, IniButton, ShapeIni, "SW0", ui::clSilver},
        {ImageOff, OffButton, ShapeOff, "OFF", ui::clSilver},
        {ImageFieldData, ObsButton, ShapeObs, "OBS", ui::clWhite},
        {ImageCalendar, CalendarButton, ShapeCal, "RUN", ui::clLime},
    };
    int top = 60;
    for (const Row& r : rows) {
        // The bounds come before DrawIcon because the drawing fills the image's current size.
        r.Image.SetBounds(8, top, 32, 32);
        DrawIcon(r.Image, r.Code, r.Color);
        r.Button.SetBounds(44, top + 3, 118, 26);
        // The connector sits 15 pixels below the top of its row, at half the height of the 32
        // pixel icon. ShowPage later reads this Top to lead the line from the title to the right
        // row.
        r.Shape.SetBounds(164, top + 15, 12, 2);
        r.Shape.Pen.Color = ui::clNavy;
        r.Image.OnClick = [this](ui::Control& s) { ShowPage(s); };
        r.Button.OnClick = [this](ui::Control& s) { ShowPage(s); };
        // Rows are 48 apart, with 8 pixels more after the fifth one to set the two groups apart.
        // The fifth row is at 60 + 4 x 48 = 252, so the sixth starts at 308 instead of 300, and
        // the last of the twelve at 596.
        top += top == 60 + 4 * 48 ? 56 : 48;
    }
    // 75 is the first row's top of 60 plus the 15 pixel connector offset, so the line starts out
    // level with the climate row. ShapeTop stays there as the fixed end, while ShowSectionTitle
    // moves the other two parts; the bottom part spans the 14 pixels from 176 to the pages at 190.
    ShapeTop.SetBounds(176, 75, 2, 2);
    ShapeVert.SetBounds(176, 75, 2, 2);
    ShapeBot.SetBounds(176, 75, PageLeft - 176, 2);
    for (ui::Shape* s : {&ShapeTop, &ShapeVert, &ShapeBot})
        s->Pen.Color = s->Brush.Color = ui::clNavy;

    // ---- Project kind and title ----
    GroupBoxType.SetBounds(8, 4, 620, 50);
    LabelPro1.SetBounds(10, 4, 0, 13);
    LabelPro1.Font.Style = ui::fsBold;
    LabelCropType.SetBounds(10, 24, 0, 13);
    LabelCropType.Font.Color = ui::clNavy;
    LabelNrRuns.SetBounds(300, 24, 0, 13);
    LabelDots.SetBounds(420, 24, 0, 13);
    EditNrRuns.SetBounds(440, 20, 80, 21);
    SpinNrRuns.SetBounds(522, 18, 18, 26);
    EditProjectType.SetBounds(560, 20, 40, 21);
    // Never shown: the box carries the project kind into the window. OpenCreateProjMMenu writes
    // "PRO" or "PRM1" into it and GetProjectType reads it back on the next new showing.
    EditProjectType.Visible = false;
    PanelNoClimate.SetBounds(640, 14, 330, 30);
    PanelNoClimate.Color = ui::clFuchsia;
    PanelNoClimate.Font.Color = ui::clWhite;
    PanelNoClimate.Font.Style = ui::fsBold;
    // Shares its place with PanelNoClimate. SetFormForProjectType empties this label whenever it
    // shows the panel, so the two do not cover each other.
    LabelRunsFound.SetBounds(640, 22, 0, 13);
    LabelRunsFound.Font.Color = ui::clRed;
    HidePanel.SetBounds(PageLeft, PageTop - 32, PageWidth, 26);
    HidePanel.Color = ui::clNavy;
    HidePanel.Font.Color = ui::clWhite;
    HidePanel.Font.Style = ui::fsBold;

    PageControlFileManagement.SetBounds(PageLeft, PageTop, PageWidth, PageHeight);
    for (ui::TabSheet* t : {&TabSheetClim, &TabSheetCalendarFile, &TabSheetCrop, &TabSheetManagement,
                            &TabSheetSoil, &TabSheetSimulation, &TabSheetObs, &TabSheetCalendar}) {
        t->SetBounds(4, 24, PageWidth - 8, PageHeight - 28);
    }
    for (ui::PageControl* p : {&PageControlClim, &PageControlCrop, &PageControlManagement, &PageControlSoil,
                               &PageControlSimulation, &PageControlObs, &PageControlCalendar})
        p->SetBounds(4, 4, PageWidth - 16, PageHeight - 36);
    for (ui::TabSheet* t :
         {&TabSheetClimSelection, &TabSheetRain, &TabSheetETo, &TabSheetTemp, &TabSheetCO2,
          &TabSheetCropSelection, &TabSheetIrrigation, &TabSheetField, &TabSheetSoilSelection,
          &TabSheetPhreatSelection, &TabSheetRun, &TabSheetIni, &TabSheetOffSeason, &TabSheetFileObs,
          &TabSheetPeriod, &TabSheetCycle, &TabSheetSimPeriod})
        t->SetBounds(4, 24, PageWidth - 24, PageHeight - 64);

    // ---- Climate ----
    PlaceFileRow(LabelClimFile, ClimateFileText, ClimateDescrText, SelectClimButton, &PathButtonClim, 20);
    LabelClimPeriod.SetBounds(12, 96, 0, 13);
    LabelClim1.SetBounds(TextLeft, 96, 0, 13);
    LabelClimDash.SetBounds(TextLeft + 150, 96, 0, 13);
    LabelClimDash.SetCaption("-");
    LabelClimN.SetBounds(TextLeft + 170, 96, 0, 13);
    ClimatePanel.SetBounds(8, 124, PageWidth - 44, 206);
    const std::initializer_list<std::array<ui::Label*, 3>> series = {
        {&LabelRainF, &RainfFileText, &RainNameText},
        {&LabelEToF, &EToFileText, &EToNameText},
        {&LabelTempF, &TempFileText, &TempNameText},
        {&LabelCO2F, &CO2FileText, &CO2NameText}};
    top = 22;
    // Each entry holds the title, file name and description label of one series, in that order.
    // Steps of 46 put the fourth series at 160, and its description ends at 160 + 20 + 13 = 193,
    // inside the panel's 206 pixels.
    for (const auto& s : series) {
        s[0]->SetBounds(10, top, 0, 13);
        s[1]->AutoSize = false;
        s[1]->SetBounds(110, top - 2, 200, 17);
        s[1]->Color = ui::clSilver;
        s[2]->AutoSize = false;
        s[2]->SetBounds(110, top + 20, 610, 13);
        s[2]->Font.Color = ui::clNavy;
        top += 46;
    }
    // The members are references, so the loop moves the window's own labels and images even though
    // it sees each Plot as const. The four plot pages share one layout, which keeps the charts in
    // the same place when the person goes from tab to tab.
    struct Plot {
        ui::Label& File;
        ui::Label& Name;
        ui::Image& Image;
        ui::Label& None;
        ui::Label& From;
        ui::Label& To;
        ui::Label& Type;
    };
    for (const Plot& p :
         {Plot{RainfFileText2, RainNameText2, ImageRain, LabelNoRain, LabelFromRain, LabelToRain, LabelTypeR},
          Plot{EToFileText2, EToNameText2, ImageETo, LabelNoETo, LabelFromETo, LabelToETo, LabelTypeE},
          Plot{TempFileText2, TempNameText2, ImageTemp, LabelNoTemp, LabelFromTemp, LabelToTemp, LabelTypeT},
          Plot{CO2FileText2, CO2NameText2, ImageCO2, LabelNoCO2, LabelFromCO2, LabelToCO2, LabelTypeCO2}}) {
        p.File.SetBounds(12, 10, 0, 13);
        p.File.Font.Style = ui::fsBold;
        p.Name.SetBounds(220, 10, 0, 13);
        p.Name.Font.Color = ui::clNavy;
        p.None.SetBounds(300, 200, 0, 13);
        p.Image.SetBounds(12, 34, 720, 360);
        p.From.SetBounds(12, 440, 0, 13);
        p.To.SetBounds(640, 440, 0, 13);
        p.Type.SetBounds(300, 440, 0, 13);
    }
    ImageCScale.SetBounds(12, 400, 720, 30);
    // These two years are fixed and are the same as the range PlotComposerClimate passes to
    // PlotCO2Data. Change them together, or the axis labels no longer match the curve.
    LabelFromCO2.SetCaption("1902");
    LabelToCO2.SetCaption("2099");

    // ---- Calendar file ----
    PlaceFileRow(LabelCalFile, CalendarFileText, CalendarFileDescrText, SelectCalendarFileButton,
                 &PathButtonCal, 30);

    // ---- Crop ----
    PlaceFileRow(LabelCropFile, CropFileTextA, CropDescrTextA, SelectCropButton, &PathButtonCrop, 20);
    LabelDGDDA.SetBounds(12, 96, 0, 13);
    LengthCycleA.SetBounds(420, 96, 0, 13);
    LengthCycleA.Font.Style = ui::fsBold;
    GroupBoxCropD1.SetBounds(8, 120, 740, 136);
    LabelVar1.SetBounds(10, 24, 0, 13);
    ComboCropDay.SetBounds(12, 26, 50, 21);
    ComboCropMonth.SetBounds(66, 26, 110, 21);
    PanelYear1.SetBounds(180, 22, 100, 30);
    EditCropYear.SetBounds(4, 4, 70, 21);
    SpinButtonCropYear.SetBounds(76, 2, 18, 26);
    PanelCalendarFile.SetBounds(290, 20, 440, 34);
    PanelCalendarFile.Color = ui::clYellow;
    LabelCalendarFileSelected.SetBounds(8, 10, 0, 13);
    PanelPerennial.SetBounds(290, 58, 440, 26);
    LabelPerennial.SetBounds(8, 6, 0, 13);
    ButtonCropGP.SetBounds(12, 62, 200, 26);
    PanelCropGP.SetBounds(12, 88, 520, 44);
    StaticTextCropDay1.SetBounds(8, 6, 0, 13);
    StaticTextCropDayN.SetBounds(8, 24, 0, 13);
    CloseButtonCropGP.SetBounds(440, 8, 70, 26);
    CloseButtonCropGP.SetCaption("X");
    GroupBoxPerennialDisplay.SetBounds(8, 262, 740, 110);
    LabelPD1.SetBounds(10, 24, 0, 13);
    StaticLabelStartYear.SetBounds(260, 24, 0, 13);
    LabelPD2.SetBounds(300, 24, 0, 13);
    LabelPD3.SetBounds(10, 50, 0, 13);
    StaticLabelLenghtLifeTime.SetBounds(260, 50, 0, 13);
    LabelRestartLifeCycleBis.SetBounds(300, 50, 0, 13);
    LabelPD4.SetBounds(10, 76, 0, 13);
    BitBtnModifyPerennials.SetBounds(580, 70, 150, 28);
    GroupBoxPerennial.SetBounds(8, 376, 740, 98);
    LabelYearNr.SetBounds(10, 26, 0, 13);
    EditYearPerennial.SetBounds(260, 22, 60, 21);
    // The year changes through the spin button and not by typing, which is why this box has no
    // exit or key handler, unlike the lifetime below it.
    EditYearPerennial.ReadOnly = true;
    SpinButtonYearPerennial.SetBounds(322, 20, 18, 26);
    LabelYearPlanting.SetBounds(350, 26, 0, 13);
    LabelLifetime.SetBounds(10, 56, 0, 13);
    EditYearLifeTime.SetBounds(260, 52, 60, 21);
    LabelRestartLifeCycle.SetBounds(330, 56, 0, 13);
    RadioButtonStopCycle.SetBounds(10, 78, 220, 17);
    RadioButtonRestartCycle.SetBounds(240, 78, 220, 17);
    ButtonAssign.SetBounds(520, 64, 100, 28);
    ButtonCancelPer.SetBounds(630, 64, 100, 28);

    // ---- Management, soil, simulation files, field data ----
    PlaceFileRow(LabelIrriFile1, IrriFileText, IrriDescrText, SelectIrriButton, &PathButtonIrri, 30);
    PlaceFileRow(LabelFieldfile1, FieldFileText, FieldDescrText, SelectFieldButton, &PathButtonField, 30);
    PlaceFileRow(LabelSoilFile, SoilFileText, SoilDescrText, SelectSoilButton, &PathButtonSoil, 30);
    PlaceFileRow(LabelPhreatFile, PhreatFileText, PhreatDescrText, SelectPhreatButton, &PathButtonPhreat, 30);
    PlaceFileRow(LabelOffFile, OffFileText, OffDescrText, SelectOffButton, &PathButtonOff, 30);
    PlaceFileRow(LabelObsFile, ObsFileText, ObsDescrText, SelectFieldDataButton, &PathButtonFieldData, 30);
    LabelTest.Visible = false;

    // ---- Simulation period ----
    GroupBoxSim1.SetBounds(8, 8, 740, 170);
    LabelSim1From.SetBounds(10, 24, 0, 13);
    RadioSim1Cycle.SetBounds(20, 44, 300, 17);
    RadioSim1Date.SetBounds(20, 68, 160, 17);
    ComboSim1Day.SetBounds(190, 66, 50, 21);
    ComboSim1Month.SetBounds(244, 66, 110, 21);
    EditSim1Year.SetBounds(358, 66, 60, 21);
    GroupBoxSP1To.SetBounds(10, 96, 720, 66);
    RadioSim1Maturity.SetBounds(10, 20, 300, 17);
    RadioSim1endDate.SetBounds(10, 42, 160, 17);
    ComboSim1endDay.SetBounds(180, 40, 50, 21);
    ComboSim1endMonth.SetBounds(234, 40, 110, 21);
    EditSim1endYear.SetBounds(348, 40, 60, 21);
    // Deliberately the same bounds as GroupBoxSP1To: GetProjectType shows one of the two. A single
    // run may end on a date of its own, while for successive years this box only states the end of
    // the growing period.
    GroupBoxSP1ToMultiple.SetBounds(10, 96, 720, 66);
    LabelSP1ToMultiple.SetBounds(10, 24, 0, 13);
    LabelSim1Replaced.SetBounds(10, 44, 0, 13);
    LabelSim1Replaced.Font.Color = ui::clMaroon;
    GroupBoxSimNext.SetBounds(8, 186, 740, 120);
    RadioSimiCycle.SetBounds(20, 24, 400, 17);
    RadioSimiLink.SetBounds(20, 48, 400, 17);
    RadioSimiDate.SetBounds(20, 72, 200, 17);
    ComboSimiDay.SetBounds(230, 70, 50, 21);
    ComboSimiMonth.SetBounds(284, 70, 110, 21);
    EditYearUndef.SetBounds(400, 70, 50, 21);
    EditYearUndef.SetText("1901");
    EditYearUndef.Visible = false;
    LabelVar2.SetBounds(20, 98, 0, 13);
    PanelSimButton.SetBounds(8, 316, 200, 28);
    PanelSim1.SetBounds(8, 350, 360, 110);
    PanelSimNext.SetBounds(380, 350, 368, 110);
    LabelSketch1.SetBounds(8, 6, 0, 13);
    LabelSketchi.SetBounds(8, 6, 0, 13);
    ShapeCrop1.SetBounds(100, 40, 160, 10);
    ShapeCropi.SetBounds(100, 40, 160, 10);
    ShapeSim1.SetBounds(100, 56, 160, 10);
    ShapeSimi.SetBounds(100, 56, 160, 10);
    for (ui::Shape* s : {&ShapeCrop1, &ShapeCropi})
        s->Brush.Color = s->Pen.Color = ui::clLime;
    for (ui::Shape* s : {&ShapeSim1, &ShapeSimi})
        s->Brush.Color = s->Pen.Color = ui::clBlue;
    for (ui::Shape* s : {&ShapeLink1, &ShapeLinki, &ShapeLinkiP1}) {
        s->SetBounds(0, 52, 8, 18);
        s->Brush.Color = s->Pen.Color = ui::clRed;
    }
    PanelSimLinked.SetBounds(8, 78, 340, 24);
    CloseButtonSimPanel.SetBounds(220, 316, 100, 28);
    PanelSim1.Visible = PanelSimNext.Visible = false;
    // Each day box lists 1 to 31 whatever the month, so the item index is the day minus 1: day 15
    // is item 14. ShowDate and ShowOnsetControls rely on that offset.
    for (ui::ComboBox* box : {&ComboCropDay, &ComboSim1Day, &ComboSim1endDay, &ComboSimiDay}) {
        box->Style = ui::csDropDownList;
        for (int d = 1; d <= 31; ++d)
            box->Items.push_back(rt::IntToStr(d));
    }
    // The month names depend on the language, so these boxes stay empty here and are filled by
    // SetComposerCaptions, which has to run before a month can be selected.
    for (ui::ComboBox* box : {&ComboCropMonth, &ComboSim1Month, &ComboSim1endMonth, &ComboSimiMonth})
        box->Style = ui::csDropDownList;

    // ---- Initial conditions ----
    GroupBoxIniRun.SetBounds(8, 8, 740, 90);
    IniFileText.AutoSize = false;
    IniFileText.SetBounds(12, 26, 220, 17);
    IniFileText.Color = ui::clSilver;
    IniFileText.Font.Style = ui::fsBold;
    IniDescrText.AutoSize = false;
    IniDescrText.SetBounds(12, 54, 700, 17);
    IniDescrText.Font.Color = ui::clNavy;
    SelectIniButton.SetBounds(250, 20, 150, 26);
    PathButtonIni.SetBounds(410, 20, 150, 26);
    LabelIniFirst.SetBounds(12, 110, 0, 13);
    BevelIni1st.SetBounds(8, 130, 740, 2);
    GroupBoxIniNext.SetBounds(8, 140, 740, 80);
    RadioIniFile.SetBounds(20, 24, 500, 17);
    RadioIniLink.SetBounds(20, 48, 500, 17);

    // ---- Run calendar ----
    LabelFirstMonth.SetBounds(8, 14, 0, 13);
    ComboBoxM1.SetBounds(120, 10, 70, 21);
    ScrollPanelMY.SetBounds(200, 6, 120, 30);
    EditPeriodY1.SetBounds(6, 4, 80, 21);
    SpinY1MY.SetBounds(92, 2, 18, 26);
    LegendPanel.SetBounds(380, 6, 360, 30);
    ShapeLegendCrop.SetBounds(8, 11, 24, 8);
    ShapeLegendCrop.Brush.Color = ui::clLime;
    LabelLegendCrop.SetBounds(38, 9, 0, 13);
    ShapeLegendSim.SetBounds(180, 11, 24, 8);
    ShapeLegendSim.Brush.Color = ui::clBlue;
    LabelLegendSim.SetBounds(210, 9, 0, 13);
    LayOutRunCalendar(CalendarView());
    // Over column 10 of the grids below (it starts at 8 + 8 x 66 + 30 + 16 = 582), not right of them.
    LabelYearGPP.SetBounds(586, 2, 0, 13);
    LabelYearSPP.SetBounds(586, 2, 0, 13);
    for (ui::StringGrid* g : {&StringGridCropCalendarY, &StringGridSimCalendarY}) {
        g->SetBounds(8, 18, PageWidth - 44, PageHeight - 90);
        g->SetColCount(11);
        g->SetRowCount(2);
        g->FixedRows = 1;
        g->FixedCols = 1;
        // The grids display the calculated periods; with editing off, a person cannot type a date
        // that the run calendar would know nothing about.
        g->Options &= ~static_cast<unsigned>(ui::goEditing);
        g->DefaultColWidth = 66;
        g->ColWidths(4) = 30;
        g->ColWidths(8) = 16;
    }

    CancelButton.SetBounds(PageLeft + PageWidth - 300, 648, 140, 32);
    CreateButton.SetBounds(PageLeft + PageWidth - 150, 648, 150, 32);
    // Cancel closes the window through its modal result, with CancelButtonClick restoring the
    // environment on the way. CreateButton gets no modal result here, so pressing it does not by
    // itself close the window.
    CancelButton.Cancel = true;
    CancelButton.ModalResult = ui::mrCancel;

    // ---- Events ----
    OnShow = [this](ui::Control&) { newShowing_ = true; };
    // Activation also comes back after each message or dialog, while OnShow marks a new showing.
    // FormActivate needs both to tell a fresh start from a return.
    OnActivate = [this](ui::Control& s) { FormActivate(s); };
    OnClose = [this](ui::Control& s, ui::TCloseAction& a) { FormClose(s, a); };
    CancelButton.OnClick = [this](ui::Control& s) { CancelButtonClick(s); };
    CreateButton.OnClick = [this](ui::Control& s) { CreateButtonClick(s); };
    // One handler serves the ten buttons and tells them apart by address in ChoiceOfButton. A
    // button added here but not to the map there would be taken for the climate button.
    for (ui::Button* b : {&SelectClimButton, &SelectCalendarFileButton, &SelectCropButton, &SelectIrriButton,
                          &SelectFieldButton, &SelectSoilButton, &SelectPhreatButton, &SelectIniButton,
                          &SelectOffButton, &SelectFieldDataButton})
        b->OnClick = [this](ui::Control& s) { SelectButtonClick(s); };
    for (ui::Button* b : {&PathButtonClim, &PathButtonCal, &PathButtonCrop, &PathButtonIrri, &PathButtonField,
                          &PathButtonSoil, &PathButtonPhreat, &PathButtonIni, &PathButtonOff})
        b->OnClick = [this](ui::Control& s) { PathButtonClick(s); };
    PathButtonFieldData.OnClick = [this](ui::Control& s) { PathButtonFieldDataClick(s); };
    for (ui::PageControl* p : {&PageControlManagement, &PageControlSoil, &PageControlSimulation})
        p->OnChange = [this](ui::Control& s) { PageControlSubChange(s); };
    // A tab of the pages leads where its button leads.
    PageControlFileManagement.OnChange = [this](ui::Control&) {
        // The main tabs carry no title or connector logic of their own; they borrow that of a
        // button. A page with several buttons goes to its first one: the management tab opens
        // irrigation, the soil tab the profile and the simulation tab the period.
        const ui::TabSheet* page = PageControlFileManagement.ActivePage();
        const std::pair<const ui::TabSheet*, ui::Control*> buttons[] = {
            {&TabSheetClim, &ClimButton}, {&TabSheetCalendarFile, &CalendarFileButton},
            {&TabSheetCrop, &CropButton}, {&TabSheetManagement, &IrriButton},
            {&TabSheetSoil, &SoilButton}, {&TabSheetSimulation, &SimulationButton},
            {&TabSheetObs, &ObsButton},   {&TabSheetCalendar, &CalendarButton}};
        for (const auto& b : buttons)
            if (b.first == page) ShowPage(*b.second);
    };
    ComboCropDay.OnChange = [this](ui::Control& s) { ComboCropChange(s); };
    ComboCropMonth.OnChange = [this](ui::Control& s) { ComboCropChange(s); };
    EditCropYear.OnClick = [this](ui::Control&) { EditCropYear.SelectAll(); };
    EditCropYear.OnExit = [this](ui::Control& s) { EditCropYearExit(s); };
    // Enter (key 13) applies the year without leaving the box. The same handler runs again when
    // the focus moves on, so it has to accept the same text twice; the number of runs and the
    // lifetime work the same way.
    EditCropYear.OnKeyDown = [this](ui::Control& s, int& k) {
        if (k == 13) EditCropYearExit(s);
    };
    SpinButtonCropYear.OnDownClick = [this](ui::Control&) { SpinButtonCropYearClick(-1); };
    SpinButtonCropYear.OnUpClick = [this](ui::Control&) { SpinButtonCropYearClick(1); };
    SpinNrRuns.OnDownClick = [this](ui::Control&) { SpinNrRunsClick(-1); };
    SpinNrRuns.OnUpClick = [this](ui::Control&) { SpinNrRunsClick(1); };
    EditNrRuns.OnClick = [this](ui::Control&) { EditNrRuns.SelectAll(); };
    EditNrRuns.OnExit = [this](ui::Control& s) { EditNrRunsExit(s); };
    EditNrRuns.OnKeyDown = [this](ui::Control& s, int& k) {
        if (k == 13) EditNrRunsExit(s);
    };
    RadioSim1Cycle.OnClick = [this](ui::Control& s) { RadioSim1Click(s); };
    RadioSim1Date.OnClick = [this](ui::Control& s) { RadioSim1Click(s); };
    ComboSim1Day.OnChange = [this](ui::Control& s) { ComboSim1Change(s); };
    ComboSim1Month.OnChange = [this](ui::Control& s) { ComboSim1Change(s); };
    EditSim1Year.OnClick = [this](ui::Control&) { EditSim1Year.SelectAll(); };
    // The date handler runs only when ReadYearEdit accepts the typed year, so a text it refuses
    // does not reach the simulation period.
    EditSim1Year.OnExit = [this](ui::Control& s) {
        if (ReadYearEdit(EditSim1Year)) ComboSim1Change(s);
    };
    RadioSim1Maturity.OnClick = [this](ui::Control& s) { RadioSim1EndClick(s); };
    RadioSim1endDate.OnClick = [this](ui::Control& s) { RadioSim1EndClick(s); };
    ComboSim1endDay.OnChange = [this](ui::Control& s) { ComboSim1endChange(s); };
    ComboSim1endMonth.OnChange = [this](ui::Control& s) { ComboSim1endChange(s); };
    EditSim1endYear.OnClick = [this](ui::Control&) { EditSim1endYear.SelectAll(); };
    EditSim1endYear.OnExit = [this](ui::Control& s) {
        if (ReadYearEdit(EditSim1endYear)) ComboSim1endChange(s);
    };
    for (ui::RadioButton* r : {&RadioSimiCycle, &RadioSimiLink, &RadioSimiDate})
        r->OnClick = [this](ui::Control& s) { RadioSimiClick(s); };
    ComboSimiDay.OnChange = [this](ui::Control& s) { ComboSimiChange(s); };
    ComboSimiMonth.OnChange = [this](ui::Control& s) { ComboSimiChange(s); };
    RadioIniLink.OnClick = [this](ui::Control& s) { RadioIniLinkClick(s); };
    // The sketch of the next runs follows the visibility of their group box, so it appears only
    // where next runs can be set: with successive years and a climate file. A single run shows the
    // first sketch alone.
    PanelSimButton.OnClick = [this](ui::Control&) {
        PanelSim1.Visible = true;
        PanelSimNext.Visible = GroupBoxSimNext.Visible;
        CloseButtonSimPanel.Visible = true;
    };
    CloseButtonSimPanel.OnClick = [this](ui::Control&) {
        PanelSim1.Visible = PanelSimNext.Visible = false;
        CloseButtonSimPanel.Visible = false;
    };
    ButtonCropGP.OnClick = [this](ui::Control&) { PanelCropGP.Visible = true; };
    CloseButtonCropGP.OnClick = [this](ui::Control&) { PanelCropGP.Visible = false; };
    BitBtnModifyPerennials.OnClick = [this](ui::Control&) { GroupBoxPerennial.Visible = true; };
    ButtonCancelPer.OnClick = [this](ui::Control&) { GroupBoxPerennial.Visible = false; };
    SpinButtonYearPerennial.OnDownClick = [this](ui::Control&) { SpinButtonYearPerennialClick(-1); };
    SpinButtonYearPerennial.OnUpClick = [this](ui::Control&) { SpinButtonYearPerennialClick(1); };
    EditYearLifeTime.OnExit = [this](ui::Control& s) { EditYearLifeTimeExit(s); };
    EditYearLifeTime.OnKeyDown = [this](ui::Control& s, int& k) {
        if (k == 13) EditYearLifeTimeExit(s);
    };
    ButtonAssign.OnClick = [this](ui::Control& s) { ButtonAssignClick(s); };
    ComboBoxM1.OnChange = [this](ui::Control& s) { ComboBoxM1Change(s); };
    // The calendar is drawn again only if the step reports that it was made; a refused step leaves
    // the picture alone.
    SpinY1MY.OnDownClick = [this](ui::Control&) {
        if (StepCalendarYearBack(CalendarView())) DrawCalendar();
    };
    SpinY1MY.OnUpClick = [this](ui::Control&) {
        if (StepCalendarYearOn(CalendarView())) DrawCalendar();
    };
}

// Hands the run calendar functions the window's controls in one bundle, built afresh for each
// call. The entries go by position, so they must follow the order of RunCalendarView's fields, and
// the arrays must run from the first month or strip to the last. The two grids have the same type:
// swapping them would still compile and would show each set of periods under the other's heading.
RunCalendarView TCreateProjMMenu::CalendarView() {
    return {ComboBoxM1,
            ScrollPanelMY,
            EditPeriodY1,
            {&LabelM1, &LabelM2, &LabelM3, &LabelM4, &LabelM5, &LabelM6, &LabelM7, &LabelM8, &LabelM9,
             &LabelM10, &LabelM11, &Labelm12},
            {&LabelMY1, &LabelMY2, &LabelMY3, &LabelMY4, &LabelMY5},
            ShapeThMY1,
            ShapeThMY2,
            {&ShapeMYC1, &ShapeMYC2, &ShapeMYC3, &ShapeMYC4, &ShapeMYC5},
            {&ShapeMYS1, &ShapeMYS2, &ShapeMYS3, &ShapeMYS4, &ShapeMYS5},
            StringGridCropCalendarY,
            StringGridSimCalendarY};
}

// ---------------------------------------------------------------------------------------------- Captions

void TCreateProjMMenu::SetComposerCaptions() {
    // Called on each activation, so a change of language shows the next time the window comes
    // forward. Texts that depend on the project kind or the crop are left to
    // SetFormForProjectType, DescribeCropCycle and DescribePerennialCycle, which is why these run
    // after it.
    const auto t = LangText;
    LabelPro1.SetCaption(t("Environment and Crop", "Environnement/culture"));
    CreateButton.SetCaption(t("Create", "Créer"));
    CancelButton.SetCaption(t("Cancel", "Annuler"));
    PanelNoClimate.SetCaption(t("missing climate file", "fichier de climat manquant"));
    ClimButton.SetCaption(t("Climate", "Climat"));
    CalendarFileButton.SetCaption(t("Calendar", "Calendrier"));
    CropButton.SetCaption(t("Crop", "Culture"));
    IrriButton.SetCaption(t("Irrigation", "Irrigation"));
    FieldButton.SetCaption(t("Field", "Champ"));
    SoilButton.SetCaption(t("Soil profile", "Profil de sol"));
    PhreatButton.SetCaption(t("Groundwater", "Aquifère"));
    SimulationButton.SetCaption(t("Sim. period", "Période sim."));
    IniButton.SetCaption(t("Initial cond.", "Cond. initiales"));
    OffButton.SetCaption(t("Off-season", "Hors saison"));
    ObsButton.SetCaption(t("Field data", "Données terrain"));
    CalendarButton.SetCaption(t("Run calendar", "Calendrier"));
    for (ui::Button* b : {&SelectClimButton, &SelectCalendarFileButton, &SelectCropButton, &SelectIrriButton,
                          &SelectFieldButton, &SelectSoilButton, &SelectPhreatButton, &SelectIniButton,
                          &SelectOffButton, &SelectFieldDataButton})
        b->SetCaption(t("Select file", "Sélectionner"));
    for (ui::Button* b :
         {&PathButtonClim, &PathButtonCal, &PathButtonCrop, &PathButtonIrri, &PathButtonField,
          &PathButtonSoil, &PathButtonPhreat, &PathButtonIni, &PathButtonOff, &PathButtonFieldData})
        b->SetCaption(t("Folder", "Dossier"));

    TabSheetClim.SetCaption(t("Climate", "Climat"));
    TabSheetCalendarFile.SetCaption(t("Calendar", "Calendrier"));
    TabSheetCrop.SetCaption(t("Crop", "Culture"));
    TabSheetManagement.SetCaption(t("Management", "Gestion"));
    TabSheetSoil.SetCaption(t("Soil", "Sol"));
    TabSheetSimulation.SetCaption("Simulation");
    TabSheetObs.SetCaption(t("Field data", "Données terrain"));
    TabSheetCalendar.SetCaption(t("Run calendar", "Calendrier des exécutions"));
    TabSheetClimSelection.SetCaption(t("Climate file", "Fichier climatique"));
    TabSheetRain.SetCaption(t("Rain", "Pluie"));
    TabSheetETo.SetCaption("ETo");
    TabSheetTemp.SetCaption(t("Temperature", "Température"));
    TabSheetCO2.SetCaption("CO2");
    LabelClimFile.SetCaption(t("Climate file", "Fichier climatique"));
    LabelClimPeriod.SetCaption(t("Climatic data from", "Données climatiques du"));
    ClimatePanel.SetCaption(t(" Climate data files ", " Fichiers des données climatiques "));
    LabelRainF.SetCaption(t("Rain", "Pluie"));
    LabelEToF.SetCaption("ETo");
    LabelTempF.SetCaption(t("Temperature", "Température"));
    LabelCO2F.SetCaption("CO2");
    for (ui::Label* l : {&LabelNoRain, &LabelNoETo, &LabelNoTemp, &LabelNoCO2})
        l->SetCaption(t("(no data to plot)", "(pas de données à tracer)"));
    LabelCalFile.SetCaption(t("Calendar file", "Fichier de calendrier"));
    LabelCropFile.SetCaption(t("Crop file", "Fichier de culture"));
    TabSheetCropSelection.SetCaption(t("Crop", "Culture"));
    TabSheetIrrigation.SetCaption(t("Irrigation", "Irrigation"));
    TabSheetField.SetCaption(t("Field management", "Gestion du champ"));
    TabSheetSoilSelection.SetCaption(t("Soil profile", "Profil de sol"));
    TabSheetPhreatSelection.SetCaption(t("Groundwater table", "Aquifère"));
    LabelSoilFile.SetCaption(t("Soil profile file", "Fichier de profil"));
    LabelPhreatFile.SetCaption(t("Groundwater file", "Fichier d'aquifère"));
    TabSheetRun.SetCaption(t("Period", "Période"));
    TabSheetIni.SetCaption(t("Initial conditions", "Conditions initiales"));
    TabSheetOffSeason.SetCaption(t("Off-season", "Hors saison"));
    LabelOffFile.SetCaption(t("Off-season file", "Fichier hors saison"));
    TabSheetFileObs.SetCaption(t("Field data", "Données terrain"));
    LabelObsFile.SetCaption(t("Field data file", "Fichier données terrain"));
    LabelIniFirst.SetCaption(
        t("Initial conditions of the first run", "Conditions initiales de la première exécution"));
    GroupBoxIniNext.SetCaption(t(" Next runs ", " Simulations suivantes "));
    RadioIniFile.SetCaption(t("RESET to specified Initial conditions of first run",
                              "RÉINITIALISER aux conditions initiales de la première exécution"));
    RadioIniLink.SetCaption(t("KEEP final conditions of previous run",
                              "GARDER les conditions finales de l'exécution précédente"));
    GroupBoxSim1.SetCaption(
        t(" Simulation period of the first run ", " Période de simulation de la première exécution "));
    LabelSim1From.SetCaption(t("Start of the simulation:", "Début de la simulation:"));
    RadioSim1Cycle.SetCaption(
        t("at the start of the growing period", "au début de la période de croissance"));
    RadioSim1Date.SetCaption(t("on a fixed date", "à une date fixe"));
    GroupBoxSP1To.SetCaption(t(" End of the simulation ", " Fin de la simulation "));
    GroupBoxSP1ToMultiple.SetCaption(t(" End of the simulation ", " Fin de la simulation "));
    RadioSim1Maturity.SetCaption(
        t("at the end of the growing period", "à la fin de la période de croissance"));
    LabelSP1ToMultiple.SetCaption(
        t("at the end of the growing period", "à la fin de la période de croissance"));
    RadioSim1endDate.SetCaption(t("on a fixed date", "à une date fixe"));
    RadioSimiCycle.SetCaption(
        t("Start at the start of their growing period", "Commencer au début de leur période de croissance"));
    RadioSimiLink.SetCaption(
        t("Link simulation runs ....................", "Lier les simulations ...................."));
    RadioSimiDate.SetCaption(t("Start on a fixed date", "Commencer à une date fixe"));
    PanelSimButton.SetCaption(t("Graphical display", "Affichage graphique"));
    CloseButtonSimPanel.SetCaption(t("Close", "Fermer"));
    LabelSketch1.SetCaption(t("First run", "Première exécution"));
    LabelSketchi.SetCaption(t("Next runs", "Simulations suivantes"));
    PanelSimLinked.SetCaption(
        t(": linked to end of previous run", ": lié à la fin de la simulation précédente"));
    ButtonCropGP.SetCaption(t("Growing period of run 1", "Période de croissance (1)"));
    LabelPD1.SetCaption(
        t("Year of the lifetime of the first run:", "Année du cycle de vie de la 1re exécution:"));
    LabelPD3.SetCaption(t("Lifetime of the stand (years):", "Cycle de vie (années):"));
    BitBtnModifyPerennials.SetCaption(t("Modify", "Modifier"));
    GroupBoxPerennialDisplay.SetCaption(t(" Perennial crop ", " Culture pérenne "));
    GroupBoxPerennial.SetCaption(t(" Perennial crop ", " Culture pérenne "));
    LabelYearNr.SetCaption(t("Year of the first run:", "Année de la première exécution:"));
    LabelLifetime.SetCaption(t("Lifetime (years):", "Cycle de vie (années):"));
    RadioButtonStopCycle.SetCaption(t("Stop at end of Lifetime", "Arrêter à la fin du cycle de vie"));
    RadioButtonRestartCycle.SetCaption(t("Restart Lifetime cyle", "Redémarrer le cycle de vie"));
    ButtonAssign.SetCaption("OK");
    ButtonCancelPer.SetCaption(t("Cancel", "Annuler"));
    LabelPerennial.SetCaption(
        t("Restart of growth as in the internal calendar", "Redémarrage comme dans le calendrier interne"));
    TabSheetPeriod.SetCaption(t("Graphical display", "Affichage graphique"));
    TabSheetCycle.SetCaption(t("Growing periods", "Périodes de croissance"));
    TabSheetSimPeriod.SetCaption(t("Simulation periods", "Périodes de simulation"));
    LabelFirstMonth.SetCaption(t("First month", "Premier mois"));
    LabelLegendCrop.SetCaption(t("crop growing cycle", "cycle de croissance"));
    LabelLegendSim.SetCaption(t("simulation period", "période de simulation"));
    const auto& months = Language == 1 ? MonthNamesFR : MonthNamesEN;
    // Replacing the items would lose the selected month, so its index is kept and set again. The
    // index means the same month in both languages: item 4 is May and also mai. A box with no
    // selection stays without one.
    for (ui::ComboBox* box : {&ComboCropMonth, &ComboSim1Month, &ComboSim1endMonth, &ComboSimiMonth}) {
        const int index = box->ItemIndex();
        box->Items.assign(months.begin(), months.end());
        box->SetItemIndex(index);
    }
}

// ---------------------------------------------------------------------------------------------- Activation

void TCreateProjMMenu::GetProjectType() {
    // The kind arrives as text: "PRO" is a single run and "PRM1" successive years. A text that is
    // neither leaves ProjectType as it was and shows the box for several runs. This has to come
    // before SetFormForProjectType, which builds on ProjectType.
    const std::string kind = rt::Trim(EditProjectType.Text());
    const bool single = kind == "PRO";
    GroupBoxSP1To.Visible = single;
    GroupBoxSP1ToMultiple.Visible = !single;
    if (single)
        ProjectType = ProjectTypeSingleRun;
    else if (kind == "PRM1")
        ProjectType = ProjectTypeSuccessiveYears;
}

// Two paths lead through here. A return from a message or dialog refreshes captions, file names
// and the drawing and leaves the choices alone. A new showing sets everything up again, in an
// order that matters: kind, files, form, default controls, names, then the number of runs and the
// calendar that uses them.
void TCreateProjMMenu::FormActivate(ui::Control&) {
    SetComposerCaptions();
    // Every message and dialog of the window brings its activation back; only a new showing starts from
    // the current environment, so what the person composed stays.
    if (!newShowing_) {
        SetFormForProjectType();
        ShowProjectFiles();
        DrawCalendar();
        return;
    }
    newShowing_ = false;
    // The snapshot is taken before the steps below can change anything. RestoreCurrentProject
    // copies it back whole, so a line placed above this one that alters the shared state would
    // make its change survive a cancel.
    entryState_ = SharedState;
    // True while the code and not the person fills the controls; it goes back to false once the
    // calendar and the first page are ready. An early return added between the two would leave it
    // set.
    SettingControls = true;
    GetProjectType();
    CopyCurrentFiles();
    SetFormForProjectType();
    ResetRunCalendarControls();
    ShowProjectFiles();
    PlotComposerClimate();
    SetRunGridHeaders(StringGridCropCalendarY, StringGridSimCalendarY, CropHeader.CropKind, &LabelYearGPP,
                      &LabelYearSPP);
    // Has to follow ResetRunCalendarControls, which puts NrRuns back to 1, and come before
    // UpdateRunCalendar, which works out the periods. A single run keeps the 1.
    if (ProjectType == ProjectTypeSuccessiveYears) NrRuns = RunsToFill();
    // The simulation period of the environment belongs to its crop and year: the new project's first run
    // follows its own crop until the person sets other dates here.
    UpdateRunCalendar(FileInUse(CalendarChoice.Name), true);
    ShowPage(ClimButton);
    SettingControls = false;
    // From here on, closing the window puts the entry state back unless the flag is cleared first.
    ReloadOnClose = true;
}

// Fills the window's own choices from the shared environment, so that later choices other than
// climate do not touch that environment. Climate is left out because it has no choice of its own
// here and stays in the shared state. The crop header is read from the file again, since its kind,
// cycle length and description steer the crop page and the grid headings.
void TCreateProjMMenu::CopyCurrentFiles() {
    CalendarChoice = {CalendarFile, CalendarFileFull, CalendarDescription};
    CropChoice = {CropFile, CropFileFull, ""};
    ReadCropFileHeader(CropFileFull, CropHeader);
    CropChoice.Description = CropHeader.Description;
    // -9 stands for "not set yet", here and for the lifetime. DescribeCropCycle replaces it with
    // the defaults for the kind of crop, so a value set by the person is kept on later refreshes
    // and only a new crop or a new showing starts over.
    YearNrFirstRun = -9;
    Lifetime = -9;
    IrrigationChoice = {IrrigationFile, IrrigationFileFull, IrrigationDescription};
    ManagementChoice = {ManagementFile, ManagementFileFull, ManagementDescription};
    SoilChoice = {SoilFile, SoilFileFull, SoilDescription};
    GroundWaterChoice = {GroundWaterFile, GroundWaterFileFull, GroundWaterDescription};
    SWCIniChoice = {SWCIniFile, SWCIniFileFull, SWCIniDescription};
    OffSeasonChoice = {OffSeasonFile, OffSeasonFileFull, OffSeasonDescription};
    ObservationsChoice = {ObservationsFile, ObservationsFileFull, ObservationsDescription};
}

// Adapts texts and visibility to two questions: one run or successive years, and climate file or
// none. It runs on each activation and after a climate choice, so it must give the same result
// when repeated and must not reset what the person composed.
void TCreateProjMMenu::SetFormForProjectType() {
    const auto t = LangText;
    const bool climate = FileInUse(ClimFile);
    const bool multiple = ProjectType == ProjectTypeSuccessiveYears;
    PanelNoClimate.Visible = !climate;
    if (!(multiple && climate)) LabelRunsFound.SetCaption("");
    for (ui::Control* c : std::initializer_list<ui::Control*>{&EditNrRuns, &SpinNrRuns, &LabelDots})
        c->Visible = multiple;
    // Next runs exist only for successive years with a climate file. With successive years but no
    // climate the number of runs can still be seen, yet the start and initial conditions of the
    // next runs are hidden.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&GroupBoxSimNext, &GroupBoxIniNext,
                                                              &BevelIni1st, &LabelIniFirst})
        c->Visible = multiple && climate;
    if (!(multiple && climate)) PanelSimNext.Visible = false;
    GroupBoxIniRun.SetCaption(multiple ? t(" First run ", " Première exécution ") : "");
    GroupBoxSimNext.SetCaption(
        t(" Next runs (successive years) ", " Simulations suivantes (années successives) "));
    GroupBoxIniNext.SetCaption(GroupBoxSimNext.Caption());
    LabelVar2.SetCaption(
        t(" Start at the end of previous simulation run", " Commencer à la fin de la simulation précédente"));
    if (multiple) {
        SetCaption(t("  Create project (multiple runs) - successive years",
                     "  Créer un projet (simulations multiples) - années successives"));
        LabelCropType.SetCaption(t("Successive years of cultivation", "Années successives de cultivation"));
        LabelNrRuns.SetCaption(t("Number of years", "Nombre d'années"));
        LabelDots.SetCaption(":");
        GroupBoxCropD1.SetCaption(t("  Onset of growing period ", "  Début de la période de croissance "));
        LabelIrriFile1.SetCaption(t("Common irrigation file", "Fichier commun d'irrigation"));
        LabelFieldfile1.SetCaption(t("Common field management file", "Fichier commun de gestion du champ"));
    } else {
        SetCaption(t("  Create project (single run)", "  Créer un projet (simulation unique)"));
        LabelCropType.SetCaption(t("Single simulation run", "Simulation unique"));
        LabelNrRuns.SetCaption("");
        GroupBoxCropD1.SetCaption(
            t("  Onset of the growing period ", "  Début de la période de croissance "));
        LabelIrriFile1.SetCaption(t("Irrigation file  ", "Fichier d'irrigation  "));
        LabelFieldfile1.SetCaption(t("Field management file  ", "Fichier de gestion du champ  "));
        // One run, unless the climate holds none of the crop's growing period (the grids are empty).
        NrRuns = std::min(NrRuns, 1);
    }
    LabelVar1.SetCaption("");
    EditNrRuns.SetText(rt::FormatInt(NrRuns, 8));
    PanelCropGP.Visible = false;
}

// Puts the period controls at their defaults for a new showing: one run, onset on the day of the
// current crop, and a simulation that follows the growing period. The visibility loop comes after
// ShowOnsetControls on purpose, because that method may show the year box of the simulation start.
void TCreateProjMMenu::ResetRunCalendarControls() {
    NrRuns = 1;
    EditNrRuns.SetText(rt::FormatInt(NrRuns, 8));
    int d = 0, m = 0, y = 0;
    DayNumberToDate(Crop.FirstCropDay, d, m, y);
    // ShowOnsetControls takes the day and month from these two boxes, so they must be filled
    // before it is called.
    ComboCropDay.SetItemIndex(d - 1);
    ComboCropMonth.SetItemIndex(m - 1);
    ShowOnsetControls();
    RadioSim1Cycle.SetChecked(true);
    RadioSim1Maturity.SetChecked(true);
    RadioSimiCycle.SetChecked(true);
    RadioIniFile.SetChecked(true);
    LabelSim1Replaced.SetCaption("");
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &ComboSim1Day, &ComboSim1Month, &EditSim1Year, &ComboSim1endDay, &ComboSim1endMonth,
             &EditSim1endYear, &ComboSimiDay, &ComboSimiMonth, &PanelSim1, &PanelSimNext,
             &CloseButtonSimPanel})
        c->Visible = false;
    PlaceSketches();
    // Off-season conditions start out closed. ShowPage also refuses the page while the button is
    // disabled, and calls ApplyOffSeasonRule when another simulation page is opened.
    OffButton.Enabled = false;
    ImageOff.Enabled = false;
    ComboBoxM1.SetItemIndex(0);
}

// Gives the number of runs to start from: 120 for a climate file with years, and 1 when there is
// no climate file or its data carry no years. The file test comes first, so ClimateWithoutYears is
// asked only when there is a climate file.
int TCreateProjMMenu::RunsToFill() const {
    return FileInUse(ClimFile) && !RunPeriods::ClimateWithoutYears() ? 120 : 1;
}

// Without a climate file the year is 1901 whatever the year box says, so text left from an earlier
// climate has no effect.
int TCreateProjMMenu::OnsetYear() const {
    if (!FileInUse(ClimFile)) return 1901;
    return RunPeriods::YearTyped(EditCropYear.Text());
}

// Splits a day number over two lists and a text box. For 1 March 1985 the day list gets index 0,
// the month list index 2 and the box the year 1985. The month list must already hold its names.
void TCreateProjMMenu::ShowDate(ui::ComboBox& Day, ui::ComboBox& Month, ui::Edit& Year, int DayNr) {
    int d = 0, m = 0, y = 0;
    DayNumberToDate(DayNr, d, m, y);
    Day.SetItemIndex(d - 1);
    Month.SetItemIndex(m - 1);
    Year.SetText(rt::FormatInt(y, 6));
}

// Derives the first crop day from the day and month boxes and then shows the matching year. It
// also sets FirstSimDay to that same day, so calling it discards a simulation start set on another
// date; a caller that wants to keep one must save it first, as the climate branch of
// SelectButtonClick does.
void TCreateProjMMenu::ShowOnsetControls() {
    const bool specificYear = RunPeriods::DatedRecord();
    PanelYear1.Visible = specificYear;
    // Both lists need a selection: the index plus 1 is the day or month, and an index of -1 would
    // give 0, which is no date.
    const int day = ComboCropDay.ItemIndex() + 1, month = ComboCropMonth.ItemIndex() + 1;
    // The year shown is the one the onset window is placed in.
    const std::string calendar =
        FileInUse(CalendarChoice.Name) ? CalendarChoice.Full : std::string(NoFileName);
    // On a new showing this runs before DescribeCropCycle has replaced the -9, so a value below 1
    // is taken as year 1. A later year of a perennial is passed on as it is.
    const int year =
        RunPeriods::FirstOnsetWindowYear(day, month, calendar, YearNrFirstRun < 1 ? 1 : YearNrFirstRun);
    FirstCropDay = DateToDayNumber(day, month, year);
    EditCropYear.SetText(rt::FormatInt(year, 6));
    FirstSimDay = FirstCropDay;
    ShowDate(ComboSim1Day, ComboSim1Month, EditSim1Year, FirstSimDay);
    // The year box needs both: data with real years and a start on a fixed date. When the start
    // follows the growing period, the year would be shown but have no use.
    EditSim1Year.Visible = specificYear && RadioSim1Date.Checked();
    EditPeriodY1.SetText(rt::FormatInt(year, 6));
}

// Sets the title and bends the connector from it to the row at Top. For the soil row, with its
// connector at 308 + 15 = 323, the vertical part starts at 75 and is 323 - 75 + 2 = 250 high; the
// 2 covers the thickness of the bottom line. For the climate row Top is 75 as well and the height
// shrinks to 2.
void TCreateProjMMenu::ShowSectionTitle(const std::string& Text, int Top) {
    HidePanel.SetCaption(Text);
    ShapeBot.Top = Top;
    const int from = std::min(ShapeTop.Top, Top);
    ShapeVert.Top = from;
    ShapeVert.Height = std::max(ShapeTop.Top, Top) - from + 2;
}

// Opens the page that belongs to an icon or button. It looks the sender up in the table, switches
// the main page, then the inner page, then moves title and connector. A sender that is not in the
// table changes nothing.
void TCreateProjMMenu::ShowPage(ui::Control& sender) {
    struct PageOf {
        ui::Control* Image;
        ui::Control* Button;
        ui::TabSheet* Page;
        ui::TabSheet* Sub;
        const char* En;
        const char* Fr;
        ui::Shape* Shape;
    };
    // Sub is null for the calendar file, whose page has no inner tabs. The Shape supplies the
    // height at which the connector must end, so a row moved in the constructor needs no change
    // here.
    const PageOf pages[] = {
        {&ImageClim, &ClimButton, &TabSheetClim, &TabSheetClimSelection, "Climate", "Climat", &ShapeClim},
        {&ImageCrop, &CropButton, &TabSheetCrop, &TabSheetCropSelection, "Crop", "Culture", &ShapeCrop},
        {&ImageIrri, &IrriButton, &TabSheetManagement, &TabSheetIrrigation, "Irrigation management",
         "Gestion d'irrigation", &ShapeIrri},
        {&ImageField, &FieldButton, &TabSheetManagement, &TabSheetField, "Field management",
         "Gestion du champ", &ShapeField},
        {&ImageSoil, &SoilButton, &TabSheetSoil, &TabSheetSoilSelection, "Soil profile", "Profil de sol",
         &ShapeSoil},
        {&ImagePhreat, &PhreatButton, &TabSheetSoil, &TabSheetPhreatSelection, "Groundwater table",
         "Aquifère", &ShapePhreat},
        {&ImageSimul, &SimulationButton, &TabSheetSimulation, &TabSheetRun, "Simulation: Period",
         "Simulation: Période", &ShapeSimul},
        {&ImageIni, &IniButton, &TabSheetSimulation, &TabSheetIni, "Simulation: Initial conditions",
         "Simulation: Conditions initiales", &ShapeIni},
        {&ImageOff, &OffButton, &TabSheetSimulation, &TabSheetOffSeason, "Simulation: Off-season",
         "Simulation: Hors saison", &ShapeOff},
        {&ImageCalendarFile, &CalendarFileButton, &TabSheetCalendarFile, nullptr, "Calendar", "Calendrier",
         &ShapeCalendarFile},
        {&ImageFieldData, &ObsButton, &TabSheetObs, &TabSheetFileObs, "Field data", "Données terrain",
         &ShapeObs},
        {&ImageCalendar, &CalendarButton, &TabSheetCalendar, &TabSheetPeriod, "Run calendar",
         "Calendrier des exécutions", &ShapeCal},
    };
    for (const PageOf& p : pages) {
        if (&sender != p.Image && &sender != p.Button) continue;
        // A closed off-season page leaves the present page, title and connector as they are.
        if (p.Button == &OffButton && !OffButton.Enabled) return;
        // Runs before the page is shown, so the off-season button and page match the simulation
        // period set so far.
        if (p.Page == &TabSheetSimulation) ApplyOffSeasonRule();
        PageControlFileManagement.SetActivePage(p.Page);
        if (p.Sub) {
            ui::PageControl& sub = p.Sub->Owner();
            // The calendar and the climate pages show all their tabs; the file pages only their own.
            const bool allTabs = &sub == &PageControlCalendar || &sub == &PageControlClim;
            // The children of a page control need not be tab sheets, hence the cast and its test.
            // On a file page the sibling tab is hidden: opening irrigation leaves only its own
            // tab, although field management sits in the same page control.
            for (ui::Control* c : sub.Controls())
                if (auto* t = dynamic_cast<ui::TabSheet*>(c)) t->TabVisible = allTabs || t == p.Sub;
            // Comes after the loop, so that the tab to be opened has been made visible before it
            // becomes the active one.
            sub.SetActivePage(p.Sub);
        }
        ShowSectionTitle(LangText(p.En, p.Fr), p.Shape->Top);
        // The box for changing a perennial's years closes on each page change, so it is not found
        // open on a later return to the crop page.
        GroupBoxPerennial.Visible = false;
        return;
    }
}

// Keeps title and connector in step when an inner tab changes without one of the left buttons. The
// cast is valid because the constructor connects this handler to page controls only; connecting
// another kind of control would break it. Page and tab visibility are left as they are.
void TCreateProjMMenu::PageControlSubChange(ui::Control& sender) {
    const ui::TabSheet* page = static_cast<ui::PageControl&>(sender).ActivePage();
    if (page == &TabSheetIrrigation)
        ShowSectionTitle(LangText("Irrigation management", "Gestion d'irrigation"), ShapeIrri.Top);
    else if (page == &TabSheetField)
        ShowSectionTitle(LangText("Field management", "Gestion du champ"), ShapeField.Top);
    else if (page == &TabSheetSoilSelection)
        ShowSectionTitle(LangText("Soil profile", "Profil de sol"), ShapeSoil.Top);
    else if (page == &TabSheetPhreatSelection)
        ShowSectionTitle(LangText("Groundwater table", "Aquifère"), ShapePhreat.Top);
    else if (page == &TabSheetRun)
        ShowSectionTitle(LangText("Simulation: Period", "Simulation: Période"), ShapeSimul.Top);
    else if (page == &TabSheetIni)
        ShowSectionTitle(LangText("Simulation: Initial conditions", "Simulation: Conditions initiales"),
                         ShapeIni.Top);
    else if (page == &TabSheetOffSeason)
        ShowSectionTitle(LangText("Simulation: Off-season conditions", "Simulation: Conditions Hors saison"),
                         ShapeOff.Top);
}

// ---------------------------------------------------------------------------------------------- Files shown

void TCreateProjMMenu::ShowProjectFiles() {
    // Climate names come from the shared state and the other names from the window's own choices,
    // the same split as in CopyCurrentFiles. The whole display is rewritten each time, so callers
    // need not know which file changed.
    ClimateFileText.SetCaption(ShownFileName(ClimFile));
    ClimateDescrText.SetCaption(ClimDescription);
    LabelClim1.SetCaption(RecordDateText(ClimRecord.PeriodStartText));
    LabelClimN.SetCaption(RecordDateText(ClimRecord.PeriodEndText));
    const std::initializer_list<std::array<const std::string*, 2>> series = {
        {&RainFile, &RainDescription},
        {&EToFile, &EToDescription},
        {&TemperatureFile, &TemperatureDescription},
        {&CO2File, &CO2Description}};
    const std::array<std::array<ui::Label*, 4>, 4> labels = {{
        {&RainfFileText, &RainNameText, &RainfFileText2, &RainNameText2},
        {&EToFileText, &EToNameText, &EToFileText2, &EToNameText2},
        {&TempFileText, &TempNameText, &TempFileText2, &TempNameText2},
        {&CO2FileText, &CO2NameText, &CO2FileText2, &CO2NameText2},
    }};
    // k walks the labels in step with the series, so both tables must keep the same order: rain,
    // ETo, temperature, CO2. Each series is shown twice, on the climate page (0 and 1) and above
    // its own chart (2 and 3).
    size_t k = 0;
    for (const auto& s : series) {
        labels[k][0]->SetCaption(ShownFileName(*s[0]));
        labels[k][2]->SetCaption(ShownFileName(*s[0]));
        labels[k][1]->SetCaption(*s[1]);
        labels[k][3]->SetCaption(*s[1]);
        ++k;
    }
    CalendarFileText.SetCaption(ShownFileName(CalendarChoice.Name));
    CalendarFileDescrText.SetCaption(CalendarChoice.Description);
    CropFileTextA.SetCaption(ShownFileName(CropChoice.Name));
    CropDescrTextA.SetCaption(CropChoice.Description);
    // Does more than display: it also gives YearNrFirstRun and Lifetime their defaults if they are
    // still -9. The calendar is therefore updated after this step on a new showing.
    DescribeCropCycle();
    IrriFileText.SetCaption(ShownFileName(IrrigationChoice.Name));
    IrriDescrText.SetCaption(IrrigationChoice.Description);
    FieldFileText.SetCaption(ShownFileName(ManagementChoice.Name));
    FieldDescrText.SetCaption(ManagementChoice.Description);
    SoilFileText.SetCaption(ShownFileName(SoilChoice.Name));
    SoilDescrText.SetCaption(SoilChoice.Description);
    PhreatFileText.SetCaption(ShownFileName(GroundWaterChoice.Name));
    PhreatDescrText.SetCaption(GroundWaterChoice.Description);
    IniFileText.SetCaption(ShownFileName(SWCIniChoice.Name));
    IniDescrText.SetCaption(SWCIniChoice.Description);
    OffFileText.SetCaption(ShownFileName(OffSeasonChoice.Name));
    OffDescrText.SetCaption(OffSeasonChoice.Description);
    ObsFileText.SetCaption(ShownFileName(ObservationsChoice.Name));
    ObsDescrText.SetCaption(ObservationsChoice.Description);
    LabelTest.SetCaption(ObservationsChoice.Full);
}

// Describes the cycle by kind of crop. For a forage crop the length is generated and the perennial
// boxes open; for other crops the length comes from the file header, in days or in growing degree
// days.
void TCreateProjMMenu::DescribeCropCycle() {
    const auto t = LangText;
    if (YearNrFirstRun == -9) YearNrFirstRun = 1;
    if (CropHeader.CropKind == CropKindForage) {
        LengthCycleA.SetCaption("");
        LabelDGDDA.SetCaption(
            t("Length of growing period is generated", "Durée de la période de croissance est générée"));
        PanelPerennial.Visible = true;
        // Five years without restart is just the starting point for a forage crop. A lifetime of 8
        // set by the person is not -9 and so survives the next refresh.
        if (Lifetime == -9) {
            Lifetime = 5;
            RestartLifetime = false;
        }
    } else {
        LengthCycleA.SetCaption(rt::IntToStr(CropHeader.CycleLength));
        LabelDGDDA.SetCaption(CropHeader.CycleInGDD
                                  ? t("Given length of growing period (GDD) :",
                                      "Durée donnée de la période de croissance (GDD) :")
                                  : t("Given length of growing period (days):",
                                      "Durée donnée de la période de croissance (jours) :"));
        PanelPerennial.Visible = false;
        // Other crops live one year, so this is set each time and not only when the value is -9.
        // It also clears what a forage crop chosen before may have left behind.
        Lifetime = 1;
        RestartLifetime = false;
    }
    GroupBoxPerennialDisplay.Visible = PanelPerennial.Visible;
    DescribePerennialCycle();
}

// Writes the year, lifetime and restart choice both to the boxes for changing them and to the
// summary labels, so the two agree after each change.
void TCreateProjMMenu::DescribePerennialCycle() {
    const auto t = LangText;
    EditYearPerennial.SetText(rt::FormatInt(YearNrFirstRun, 6));
    StaticLabelStartYear.SetCaption(rt::IntToStr(YearNrFirstRun));
    LabelYearPlanting.SetCaption(
        YearNrFirstRun == 1 ? t(" Seeding/Planting year", " Année de Semis/Repiquage")
                            : t(" Not a Seeding/Planting year", " Pas une année de Semis/Repiquage"));
    LabelPD2.SetCaption(LabelYearPlanting.Caption());
    // The panel is hidden in just one case: year 1 without a calendar file, where the person sets
    // the onset. In year 1 with a calendar file that file decides, and from year 2 on the internal
    // calendar does, with or without a file.
    PanelCalendarFile.Visible = !(!FileInUse(CalendarChoice.Name) && YearNrFirstRun == 1);
    LabelCalendarFileSelected.SetCaption(
        YearNrFirstRun == 1
            ? t("As specified in calendar file ", "Comme spécifié dans le fichier de calendrier ")
            : t("As specified in internal calendar ", "Comme spécifié dans le calendrier interne "));
    // A fixed or generated onset of the calendar file stands in for the onset controls.
    ComboCropDay.Visible = ComboCropMonth.Visible = !PanelCalendarFile.Visible;
    EditYearLifeTime.SetText(rt::FormatInt(Lifetime, 6));
    StaticLabelLenghtLifeTime.SetCaption(rt::IntToStr(Lifetime));
    LabelRestartLifeCycle.SetCaption(Language == 1 ? "(après " + rt::IntToStr(Lifetime) + " ans)"
                                                   : "(after year " + rt::IntToStr(Lifetime) + ")");
    if (!RestartLifetime) {
        RadioButtonStopCycle.SetChecked(true);
        LabelRestartLifeCycleBis.SetCaption("");
        LabelPD4.SetCaption(t(" Stop at end of Lifetime", " Arrêter à la fin du cycle de vie"));
    } else {
        RadioButtonRestartCycle.SetChecked(true);
        LabelRestartLifeCycleBis.SetCaption(" " + LabelRestartLifeCycle.Caption());
        LabelPD4.SetCaption(t(" Restart Lifetime cycle", " Redémarrer le cycle de vie"));
    }
}

// ---------------------------------------------------------------------------------------------- Climate

void TCreateProjMMenu::LoadClimateForProject() {
    // The charts are drawn from whatever climate the shared state holds at that moment, so loading
    // has to come first.
    RunPeriods::LoadProjectClimate();
    PlotComposerClimate();
}

// Draws temperature, ETo and rain in one loop and CO2 apart, because CO2 is yearly and has a fixed
// range of years. It reads the shared climate only, so it can be repeated at any time after a
// load.
void TCreateProjMMenu::PlotComposerClimate() {
    const auto kindText = [](const rep_clim& r) {
        return r.SeriesKind == 0   ? LangText("daily data", "données journalières")
               : r.SeriesKind == 1 ? LangText("10-daily data", "données de 10 jours")
                                   : LangText("monthly data", "données mensuelles");
    };
    struct Plot {
        const std::string& Name;
        const std::string& Full;
        const rep_clim& Record;
        ui::Image& Image;
        ui::Label& None;
        ui::Label& From;
        ui::Label& To;
        ui::Label& Type;
        int Kind; // 0 temperature, 1 ETo, 2 rain
    };
    for (const Plot& p : {Plot{TemperatureFile, TemperatureFileFull, TemperatureRecord, ImageTemp,
                               LabelNoTemp, LabelFromTemp, LabelToTemp, LabelTypeT, 0},
                          Plot{EToFile, EToFileFull, EToRecord, ImageETo, LabelNoETo, LabelFromETo,
                               LabelToETo, LabelTypeE, 1},
                          Plot{RainFile, RainFileFull, RainRecord, ImageRain, LabelNoRain, LabelFromRain,
                               LabelToRain, LabelTypeR, 2}}) {
        const bool none = !FileInUse(p.Name);
        p.Image.Visible = !none;
        p.None.Visible = none;
        // The texts are emptied as well, since the labels stay visible and would go on showing the
        // dates of the former climate. Nothing is drawn for a series without a file.
        if (none) {
            p.From.SetCaption("");
            p.To.SetCaption("");
            p.Type.SetCaption("");
            continue;
        }
        // Set again for each series, so the scale of one chart does not carry over to the next.
        double axis = AutomaticClimAxis;
        // Both plot functions return the distance from the left edge of the image to the start of
        // the data, which is used below to place the first date. Kind 2 makes the shared function
        // draw rain, and kind 1 ETo.
        const int left = p.Kind == 0 ? PlotTemperatureData(p.Full, p.Image, false)
                                     : PlotRainEToData(p.Full, p.Image, p.Kind == 2, false, axis);
        // The first date under the start of the data, right of the chart's scale.
        p.From.Left = p.Image.Left + left;
        p.From.SetCaption(RecordDateText(p.Record.PeriodStartText));
        p.To.SetCaption(RecordDateText(p.Record.PeriodEndText));
        p.Type.SetCaption(kindText(p.Record));
    }
    const bool noCO2 = !FileInUse(CO2File);
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&ImageCO2, &ImageCScale, &LabelFromCO2, &LabelToCO2})
        c->Visible = !noCO2;
    LabelNoCO2.Visible = noCO2;
    if (noCO2) {
        LabelTypeCO2.SetCaption("");
    } else {
        // Only the position and type are set here; the two years were written in the constructor
        // and must match the range in this call.
        LabelFromCO2.Left = ImageCO2.Left + PlotCO2Data(1902, 2099, CO2FileFull, ImageCO2, ImageCScale);
        LabelTypeCO2.SetCaption(LangText("yearly data", "données annuelles"));
    }
}

// ---------------------------------------------------------------------------------------------- Choosing

ComposerFile* TCreateProjMMenu::ChoiceOfButton(const ui::Control& Button, std::string& Kind) {
    // Maps each select button to its file kind and to the member that stores the choice. The
    // returned pointer leads into the window itself, so writing through it changes the choice.
    // Climate has no such member: it is the fall-through result, kind "CLI" with a null pointer.
    const std::pair<const ui::Control*, std::pair<const char*, ComposerFile*>> map[] = {
        {&SelectCalendarFileButton, {"CAL", &CalendarChoice}},
        {&SelectCropButton, {"CRO", &CropChoice}},
        {&SelectIrriButton, {"IRR", &IrrigationChoice}},
        {&SelectFieldButton, {"MAN", &ManagementChoice}},
        {&SelectSoilButton, {"SOL", &SoilChoice}},
        {&SelectPhreatButton, {"GWT", &GroundWaterChoice}},
        {&SelectIniButton, {"SW0", &SWCIniChoice}},
        {&SelectOffButton, {"OFF", &OffSeasonChoice}},
        {&SelectFieldDataButton, {"OBS", &ObservationsChoice}},
    };
    for (const auto& m : map)
        if (m.first == &Button) {
            Kind = m.second.first;
            return m.second.second;
        }
    Kind = "CLI";
    return nullptr;
}

// Handles the ten select buttons alike up to the dialog and then branches by kind. Climate goes
// into the shared state, a crop brings its header and cycle along, and the other kinds are simply
// stored. Leaving the dialog without accepting changes nothing.
void TCreateProjMMenu::SelectButtonClick(ui::Control& sender) {
    struct KindText {
        const char* Kind;
        const char* CaptionEn;
        const char* CaptionFr;
        const char* NoneEn;
        const char* NoneFr;
    };
    // A null NoneEn means the kind cannot do without a file, as with crop and soil profile; the
    // dialog then offers no way to clear the choice. Each kind that ChoiceOfButton can return
    // needs an entry here, because the one found is used below without a test.
    static const KindText texts[] = {
        {"CLI", " Select climate file", " Sélectionner Fichier de climat",
         "Data is specified during simulation run", "Données spécifiées lors de la simulation"},
        {"CRO", " Select crop file", " Sélectionner Fichier de culture", nullptr, nullptr},
        {"IRR", " Select irrigation file", " Sélectionner Fichier d'irrigation", "Rainfed cropping",
         "Culture pluviale"},
        {"MAN", " Select field management file", " Sélectionner Fichier de gestion de champ",
         "No specific field management", "Pas de gestion du champ spécifique"},
        {"SOL", " Select soil profile file", " Sélectionner Fichier de profil", nullptr, nullptr},
        {"GWT", " Select groundwater file", " Sélectionner Fichier d'aquifère",
         "No shallow groundwater table", "Pas de nappe peu profonde"},
        {"SW0", " Select file with initial conditions", " Sélectionner Fichier des conditions initiales",
         "Soil water profile at Field Capacity", "Profil à la capacité au champ"},
        {"OFF", " Select file with off-season conditions", " Sélectionner Fichier des conditions hors saison",
         "No specific off-season conditions", "Pas de conditions spécifiques hors saison"},
        {"CAL", " Select calendar file", "Sélectionner Fichier de calendrier",
         "No calendar for the Seeding/Planting year", "Pas de calendrier pour l'année de Semis/Plantation"},
        {"OBS", " Select field data file", "Sélectionner Fichier des données terrain", "No field data",
         "Pas de données du terrain"},
    };
    std::string kind;
    ComposerFile* choice = ChoiceOfButton(sender, kind);
    // Stands in for the missing climate member, so that the dialog can be filled the same way for
    // each kind. It is a local copy that serves the offer only; an accepted climate is written to
    // the shared names further down.
    ComposerFile climate{ClimFile, ClimFileFull, ClimDescription};
    ComposerFile& current = choice ? *choice : climate;
    const KindText* text = nullptr;
    for (const KindText& k : texts)
        if (kind == k.Kind) text = &k;

    SimpleFileChoice offer{LangText(text->CaptionEn, text->CaptionFr),
                           LangText("Accept", "Accepter"),
                           kind,
                           current.Name,
                           current.Full,
                           current.Description};
    if (text->NoneEn) {
        offer.NoFileText = LangText(text->NoneEn, text->NoneFr);
        // Going back to "no file" makes sense only when a file is in use now.
        offer.UndoOffered = FileInUse(current.Name);
    }
    if (!OpenSelectSimple(offer)) return;
    const TSelectSimpleMenu& s = *SelectSimpleMenu;
    ComposerFile chosen{s.SelectedName(), s.LabelFleFull.Caption(), s.LabelDescription.Caption()};
    if (kind == "CLI" || kind == "CRO" || kind == "IRR") {
        chosen.Name = rt::Trim(chosen.Name);
        chosen.Full = rt::Trim(chosen.Full);
    }
    if (kind == "CRO" || kind == "IRR") chosen.Description = rt::Trim(chosen.Description);

    // Read before the choice is stored. That is right for climate and crop, which do not touch the
    // calendar file, but the calendar branch has to ask again after storing its new choice.
    const bool calendarChosen = FileInUse(CalendarChoice.Name);
    if (kind == "CLI") {
        ClimFile = chosen.Name;
        ClimFileFull = chosen.Full;
        ClimDescription = chosen.Description;
        // The names must be in the shared state before this, since loading and plotting work from
        // there. RestoreCurrentProject undoes the change if the window is cancelled.
        LoadClimateForProject();
        if (ProjectType == ProjectTypeSuccessiveYears) NrRuns = RunsToFill();
        // Dates set in the years of the former climate mean nothing in the new one: run 1 follows its
        // crop again, and keeps a start or end set on a date where the new climate holds it.
        const int setFirst = RadioSim1Date.Checked() ? FirstSimDay : 0;
        // 0 means that no date was set. Both days must be read before the lines below: these
        // switch the radio buttons back to the growing period, and ShowOnsetControls overwrites
        // FirstSimDay.
        const int setLast = RadioSim1endDate.Checked() ? LastSimDay : 0;
        // The former value is put back at the end instead of a plain false, so that a caller
        // already filling controls is not cut short.
        const bool keep = SettingControls;
        SettingControls = true;
        RadioSim1Cycle.SetChecked(true);
        RadioSim1Maturity.SetChecked(true);
        if (!FileInUse(ClimFile)) RadioSimiCycle.SetChecked(true);
        SetFormForProjectType();
        ShowOnsetControls();
        UpdateRunCalendar(calendarChosen, true);
        // The first update gives run 1 the period of its crop. Only if one of the person's dates
        // could be kept is the calendar worked out again, now with false so that this date is not
        // replaced by the crop's.
        if (KeepUsersSimulationPeriod(setFirst, setLast)) UpdateRunCalendar(calendarChosen, false);
        SettingControls = keep;
    } else if (kind == "CRO") {
        ReadCropFileHeader(chosen.Full, CropHeader);
        CropChoice = chosen;
        CropChoice.Description = CropHeader.Description;
        // Years belong to the former crop. After a forage crop in year 3 of 8, another forage crop
        // starts at year 1 of 5, because DescribeCropCycle finds -9 and fills in the defaults.
        YearNrFirstRun = -9;
        Lifetime = -9;
        DescribeCropCycle();
        GroupBoxPerennial.Visible = false;
        // The grid headings depend on the kind of crop, so they are set again once the new header
        // has been read.
        SetRunGridHeaders(StringGridCropCalendarY, StringGridSimCalendarY, CropHeader.CropKind, &LabelYearGPP,
                          &LabelYearSPP);
        UpdateRunCalendar(calendarChosen, true);
    } else {
        *choice = chosen;
        // Of the kinds handled here only the calendar moves the growing periods; irrigation, soil
        // and the others leave the dates alone. The file is tested again because calendarChosen
        // still tells about the former choice.
        if (kind == "CAL") UpdateRunCalendar(FileInUse(CalendarChoice.Name), true);
    }
    // Common end of the branches: the labels are refreshed after the choice and its effects are in
    // place.
    ShowProjectFiles();
}

// The sender does not matter: the nine buttons connected here lead to the same data folder. Field
// data has a folder of its own and therefore its own handler below.
void TCreateProjMMenu::PathButtonClick(ui::Control&) {
    OpenPathMenu(ProgramFolderKind::Data);
}

void TCreateProjMMenu::PathButtonFieldDataClick(ui::Control&) {
    OpenPathMenu(ProgramFolderKind::Observations);
}

// ---------------------------------------------------------------------------------------------- Leaving

// The environment as the window found it: the climate chosen here (which went into the shared state at
// once) and everything else the person had set in the main window, project or not, come back as they were.
void TCreateProjMMenu::RestoreCurrentProject() {
    SharedState = entryState_;
}

// The flag is cleared so that FormClose, which runs as the window closes, does not restore a
// second time.
void TCreateProjMMenu::CancelButtonClick(ui::Control&) {
    ReloadOnClose = false;
    RestoreCurrentProject();
}

// Covers closing by other ways than Cancel, such as the window's close box. With the flag already
// cleared the shared state is left as it stands, so code that wants to keep its result must clear
// ReloadOnClose before closing.
void TCreateProjMMenu::FormClose(ui::Control&, ui::TCloseAction&) {
    if (!ReloadOnClose) return;
    ReloadOnClose = false;
    RestoreCurrentProject();
}

// Opens the composer after two checks, either of which can keep it closed. The window object must
// already exist, as CreateProjMMenu starts out null and is used here without a test.
void OpenCreateProjMMenu(int ProjectType) {
    // The composer shows the files as the disk holds them, as Run and the editors do: a file changed by hand
    // since it was read is read again first (one that no longer reads is named, and the composer stays
    // closed), so that the settings below are compared with the files the project will name.
    if (!TakeFilesChangedOnDisk()) return;
    // The composer shows the environment as the project it will write; a setting without a file would be
    // shown and not written, so it is named instead and the composer stays closed.
    const std::vector<SettingWithoutFile> unsaved = SettingsWithoutFile();
    // The message lists the settings found, and returning here leaves the window and the shared
    // state untouched.
    if (!unsaved.empty()) {
        ui::ShowMessage(SettingsWithoutFileMessage(unsaved));
        return;
    }
    // Has to be set before ShowModal, because the activation that follows reads the kind from this
    // box. Any type other than successive years opens the window for a single run.
    CreateProjMMenu->EditProjectType.SetText(ProjectType == ProjectTypeSuccessiveYears ? "PRM1" : "PRO");
    CreateProjMMenu->ShowModal();
}
