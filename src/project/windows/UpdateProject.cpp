// The project update window.
#include "project/windows/UpdateProject.h"

#include "core/ClimateFile.h"
#include "core/CropTimings.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/Groundwater.h"
#include "core/InitialConditions.h"
#include "core/InitialSettings.h"
#include "core/Management.h"
#include "core/ProgramSettings.h"
#include "core/Project.h"
#include "core/SoilFile.h"
#include "dialogs/ConfirmUnit.h"
#include "dialogs/ErrorTexts.h"
#include "dialogs/SaveAsDialog.h"
#include "dialogs/SelectSimple.h"
#include "dialogs/SetPath.h"
#include "dialogs/ValidatedInput.h"
#include "environment/Environment.h"
#include "environment/ProjectRuns.h"
#include "environment/Transition.h"
#include "environment/windows/ChangedFileQuestions.h"
#include "environment/windows/SaveAsTaken.h"
#include "project/windows/UpdateCCC.h"
#include "project_files/ProjectLoading.h"
#include "project_files/ProjectWriter.h"
#include "runtime/Files.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"

#include <functional>
#include <initializer_list>

// Edits a stored project: the files and periods of its runs, its description and its program
// settings. Activation backs the project up in Work and, for a project of several runs, loads run
// 1 into the shared state, which the labels then show. A changed file goes into that shared state
// at once. Before another run is loaded, the shown one is written into the work copy, and the
// grids, calendar and ticks are then read back from the copy, so rewriting has to come before
// refilling. Leaving either stores the project over its file or restores what was backed up; a
// refused load or store puts the earlier state back.
TUpdateProjectForm* UpdateProjectForm = nullptr;

namespace {

// The left edge of the file column and the distance between two rows. The constructor derives the
// pictures, labels and period captions from them, while the buttons at the right have fixed left
// edges, so a larger FileLeft can push the labels under the buttons.
constexpr int FileLeft = 170, RowHeight = 40;

// One kind of run file with its texts in both languages. The first three members point at the
// shared state itself, so writing through them changes the run at once and a caller that may have
// to go back must save the state first. A copy of the struct still points at the same strings.
struct KindFiles {
    std::string* Name;
    std::string* Full;
    std::string* Description;
    const char* Ext;
    const char* CaptionEn;
    const char* CaptionFr;
    const char* NoneEn; // null: a file is needed
    const char* NoneFr;
    const char* SelectEn; // the caption of the kind's select button
    const char* SelectFr;
    const char* FileEn; // how a message names a file of the kind ("Soil profile file: Deep.SOL")
    const char* FileFr;
};

// The seven kinds of a run, in project order.
std::array<KindFiles, ApplyToAllKinds> RunKinds() {
    // The position in this list is the kind's number throughout the window: the select buttons,
    // the "..." buttons, Checks(), Work.ApplyToAll, kindFolders_ and the table in LoadChosenFile
    // are indexed by it. Moving one entry would make a button change another kind's file. Position
    // 4, the initial conditions, is also tested by number in ShowKeepSWCState and CheckClick, and
    // the last position stands for the field data in FolderOfKind.
    return {{
        {&IrrigationFile, &IrrigationFileFull, &IrrigationDescription, "IRR", " Select irrigation file",
         " Sélectionner Fichier d'irrigation", "Rainfed cropping", "Culture pluviale",
         "Select Irrigation file", "Sélectionner Fichier d'irrigation", "Irrigation file",
         "Fichier d'irrigation"},
        {&ManagementFile, &ManagementFileFull, &ManagementDescription, "MAN", " Select field file",
         " Sélectionner Fichier de gestion du champ", "No specific field management",
         "Aucune gestion de champ spécifique", "Select Field management file",
         "Sélectionner Fichier de gestion du champ", "Field management file", "Fichier de gestion de champ"},
        {&SoilFile, &SoilFileFull, &SoilDescription, "SOL", " Select soil profile file",
         " Sélectionner Fichier de profil", nullptr, nullptr, "Select Soil profile file",
         "Sélectionner Fichier de profil", "Soil profile file", "Fichier de profil de sol"},
        {&GroundWaterFile, &GroundWaterFileFull, &GroundWaterDescription, "GWT", " Select groundwater file",
         " Sélectionner Fichier d'aquifère", "no shallow groundwater table", "pas de nappe peu profonde",
         "Select Groundwater file", "Sélectionner Fichier d'aquifère", "Groundwater file",
         "Fichier d'aquifère"},
        {&SWCIniFile, &SWCIniFileFull, &SWCIniDescription, "SW0", " Select file with initial conditions",
         " Sélectionner Fichier des conditions initiales", "Soil water profile at Field Capacity",
         "Profil à la capacité au champ", "Select file Initial conditions",
         "Sélectionner Fichier des conditions initiales", "Initial conditions file",
         "Fichier des conditions initiales"},
        {&OffSeasonFile, &OffSeasonFileFull, &OffSeasonDescription, "OFF",
         " Select file with off-season conditions", " Sélectionner Fichier des conditions hors-saison",
         "No specific off-season conditions", "Aucune condition spécifique hors saison",
         "Select Off-Season conditions", "Sélectionner Fichier des conditions hors-saison", "Off-season file",
         "Fichier hors saison"},
        {&ObservationsFile, &ObservationsFileFull, &ObservationsDescription, "OBS", " Select field data file",
         "Sélectionner Fichier des données terrain", "No field data", "Pas de données du terrain",
         " Select field data file", "Sélectionner Fichier des données de terrain", "Field data file",
         "Fichier des données de terrain"},
    }};
}

// A growing period (lime) inside the simulation period (blue), as the period display draws them.
void DrawPeriodPicture(ui::Image& Image) {
    ui::TCanvas& c = Image.Canvas;
    c.Brush.Color = ui::clWhite;
    c.Pen.Color = ui::clNavy;
    c.Rectangle(0, 0, Image.Width, Image.Height);
    // Pen and brush get the same colour so that the bar has no outline of its own. The lime bar
    // runs from 9 to 24 and the blue one from 4 to 29, which leaves five pixels of simulation on
    // either side of growth.
    c.Brush.Color = c.Pen.Color = ui::clLime;
    c.Rectangle(9, 9, 24, 15);
    c.Brush.Color = c.Pen.Color = ui::clBlue;
    c.Rectangle(4, 18, 29, 24);
}

// The picture of each file kind of a run, in the order of the rows (climate .. field data), drawn on a
// white square framed in navy like the picture of the periods.
void DrawKindPicture(ui::Image& Image, int Row) {
    using ui::TPoint;
    // Row counts the rows of the window, 0 to 9, and not the kinds of RunKinds: irrigation is row
    // 3 here and kind 0 there. A row beyond 8 falls to the default and gets the field data
    // picture. Positions measured from w and h follow the size of the image, while the plain
    // numbers suit the 28 by 28 square set by the constructor.
    ui::TCanvas& c = Image.Canvas;
    const int w = Image.Width, h = Image.Height;
    // Leaves both pen and brush in the given colour, so code that draws lines after a fill has to
    // set the pen again.
    const auto fill = [&c](ui::TColor colour, int x1, int y1, int x2, int y2) {
        c.Brush.Color = c.Pen.Color = colour;
        c.Rectangle(x1, y1, x2, y2);
    };
    // The tip of the drop is at (x, y). The triangle reaches down to y + 5 and the ellipse starts
    // at y + 3, so the two overlap and no gap shows between them.
    const auto drop = [&c](int x, int y) {
        c.Brush.Color = c.Pen.Color = ui::clBlue;
        c.Polygon({TPoint{x, y}, TPoint{x - 3, y + 5}, TPoint{x + 3, y + 5}});
        c.Ellipse(x - 3, y + 3, x + 4, y + 9);
    };
    c.Pen.Width = 1;
    c.Brush.Color = ui::clWhite;
    c.Pen.Color = ui::clNavy;
    c.Rectangle(0, 0, w, h);
    switch (Row) {
    case 0: // climate: sun behind a cloud, rain below
        c.Brush.Color = c.Pen.Color = ui::clYellow;
        c.Ellipse(12, 3, 24, 15);
        fill(ui::clSilver, 4, 10, 20, 16);
        c.Ellipse(6, 6, 14, 14);
        c.Pen.Color = ui::clBlue;
        // The rain strokes lean to the left by two pixels: the first goes from (7, 19) to (5, 25).
        for (int x : {7, 12, 17}) {
            c.MoveTo(x, 19);
            c.LineTo(x - 2, 25);
        }
        break;
    case 1: // calendar: a sheet with a red heading and the days
        fill(ui::clRed, 4, 4, w - 4, 9);
        c.Pen.Color = ui::clNavy;
        c.Brush.Color = ui::clWhite;
        c.Rectangle(4, 8, w - 4, h - 4);
        // The bounds keep the day squares inside the sheet. With a 28 by 28 image y takes 12, 16
        // and 20 and x takes 7, 11, 15 and 19, which gives three rows of four days.
        for (int y = 12; y < h - 5; y += 4)
            for (int x = 7; x < w - 6; x += 4)
                fill(ui::clGray, x, y, x + 2, y + 2);
        break;
    case 2: // crop: a green plant on the ground
        fill(ui::clMaroon, 3, h - 7, w - 3, h - 3);
        c.Pen.Color = ui::clGreen;
        // The stem alone is drawn two pixels wide; the width goes back to 1 before the leaves,
        // whose outlines would otherwise be thick too.
        c.Pen.Width = 2;
        c.MoveTo(w / 2, h - 7);
        c.LineTo(w / 2, 6);
        c.Pen.Width = 1;
        c.Brush.Color = ui::clLime;
        c.Ellipse(w / 2 - 10, 8, w / 2, 14);
        c.Ellipse(w / 2, 12, w / 2 + 10, 18);
        c.Ellipse(w / 2 - 9, 16, w / 2, 21);
        break;
    case 3: // irrigation: drops falling on the ground
        fill(ui::clMaroon, 3, h - 7, w - 3, h - 3);
        drop(8, 4);
        drop(19, 7);
        drop(13, 13);
        break;
    case 4: // field management: ridges of a tilled field
        fill(ui::clOlive, 3, 14, w - 3, h - 3);
        c.Pen.Color = ui::clMaroon;
        // With a width of 28, x takes 6, 11, 16 and 21, so four furrows are drawn, each leaning
        // two pixels to the left on its way down.
        for (int x = 6; x < w - 4; x += 5) {
            c.MoveTo(x, 14);
            c.LineTo(x - 2, h - 4);
        }
        fill(ui::clSkyBlue, 3, 3, w - 3, 14);
        break;
    case 5: // soil profile: three horizons
        fill(ui::clMaroon, 3, 3, w - 3, 10);
        fill(ui::clOlive, 3, 10, w - 3, 18);
        fill(ui::clSilver, 3, 18, w - 3, h - 3);
        break;
    case 6: // groundwater: soil above a water table
        fill(ui::clOlive, 3, 3, w - 3, 15);
        fill(ui::clBlue, 3, 15, w - 3, h - 3);
        c.Pen.Color = ui::clWhite;
        c.MoveTo(5, 19);
        c.LineTo(w - 6, 19);
        break;
    case 7: // initial conditions: a soil profile with its water content
        fill(ui::clOlive, 3, 3, w - 3, h - 3);
        fill(ui::clBlue, 8, 6, 13, h - 6);
        fill(ui::clBlue, 13, 10, 17, h - 6);
        fill(ui::clBlue, 17, 15, 21, h - 6);
        break;
    case 8: // off-season: a bare field with mulch and a snowflake
        fill(ui::clMaroon, 3, h - 7, w - 3, h - 3);
        fill(ui::clYellow, 3, h - 10, w - 3, h - 7);
        c.Pen.Color = ui::clTeal;
        // Each pair is half a stroke, drawn from the centre (w / 2, 9) in both directions. Four
        // pairs therefore give the eight arms; the diagonal ones use 4 and not 6 so that they come
        // out about as long as the straight ones (4, 4 is nearly 5.7 pixels).
        for (const auto& [dx, dy] : {std::pair{6, 0}, std::pair{0, 6}, std::pair{4, 4}, std::pair{4, -4}}) {
            c.MoveTo(w / 2 - dx, 9 - dy);
            c.LineTo(w / 2 + dx, 9 + dy);
        }
        break;
    default: // field data: observed points on a curve
        c.Pen.Color = ui::clBlack;
        c.MoveTo(4, 4);
        c.LineTo(4, h - 4);
        c.LineTo(w - 3, h - 4);
        c.Pen.Color = ui::clGreen;
        c.MoveTo(5, h - 6);
        c.LineTo(12, h - 12);
        c.LineTo(w - 4, 6);
        c.Brush.Color = ui::clRed;
        c.Pen.Color = ui::clRed;
        for (const auto& [x, y] : {std::pair{8, h - 11}, std::pair{14, h - 12}, std::pair{19, 9}})
            c.Ellipse(x - 2, y - 2, x + 2, y + 2);
        break;
    }
}

} // namespace

namespace project_windows {
// A hook that starts empty. Calling an empty std::function throws std::bad_function_call, so a
// caller has to test it unless it has surely been assigned.
std::function<void()> ShowPeriodDisplay;
} // namespace project_windows

// Places the controls and connects their events, once. Most texts are left to
// SetUpdateProjectCaptions, which runs at activation and so follows a change of language. The
// order matters in places: the file rows are laid out first because the buttons, the irrigation
// labels and the period picture take their heights from them.
TUpdateProjectForm::TUpdateProjectForm() : ui::Form("UpdateProjectForm") {
    BorderStyle = ui::bsDialog;
    Position = ui::poScreenCenter;
    SetBounds(0, 0, 1150, 660);
    // This hidden box carries the kind of project: OpenUpdateProject writes it, ReadProjectKind
    // reads it at the next showing, and the exchange window is given its text. "PRO" is what holds
    // until something else is written.
    FileExtEdit.SetBounds(8, 620, 50, 21);
    FileExtEdit.Visible = false;
    FileExtEdit.SetText("PRO");

    PageControlProj.SetBounds(8, 8, 1134, 596);
    for (ui::TabSheet* t : {&TabSheetDescr, &TabSheetContent, &TabSheetCalendar, &TabSheetProg})
        t->SetBounds(4, 24, 1126, 568);
    LayOutProgramSettings();

    LabelFileName.SetBounds(16, 24, 0, 13);
    EditFileName.SetBounds(160, 20, 300, 21);
    EditFileName.ReadOnly = true;
    EditFileName.TabStop = false;
    LabelDescription.SetBounds(16, 60, 0, 13);
    EditDescription.SetBounds(160, 56, 720, 21);
    LabelTypeProject.SetBounds(160, 100, 0, 13);
    LabelTypeProject.Font.Style = ui::fsBold;
    LabelInfoProject.SetBounds(160, 122, 0, 13);
    LabelInfoProject.Font.Color = ui::clNavy;

    MultiplePanel.SetBounds(8, 6, 360, 34);
    LabelRun.SetBounds(8, 10, 0, 13);
    EditNri.SetBounds(110, 6, 70, 21);
    EditNri.ReadOnly = true;
    EditNri.TabStop = false;
    SpinRuni.SetBounds(182, 4, 18, 26);
    LabelRunTot.SetBounds(210, 10, 0, 13);
    LabelCom2.SetBounds(830, 16, 0, 13);
    // Title, file name and description of the ten rows from top to bottom. The images below, the
    // Row of DrawKindPicture and the two tables in ShowRunFiles keep the same order. The first
    // three rows are climate, calendar and crop; the seven kinds of RunKinds follow from row 3 on.
    const std::array<std::array<ui::Label*, 3>, 10> rows = {{
        {&TitleClim, &LabelClimFile, &LabelClimDescr},
        {&TitleCalendar, &LabelClalendarFile, &LabelCalendarDescr},
        {&TitleCrop, &LabelCropFile, &LabelCropDescr},
        {&TitleIrri, &LabelIrriFile, &LabelIrriDescr},
        {&TitleMan, &LabelManFile, &LabelManDescr},
        {&TitleSoil, &LabelSoilFile, &LabelSoilDescr},
        {&TitlePhreat, &LabelPhreatFile, &LabelPhreatDescr},
        {&TitleIni, &LabelSWCiniFile, &LabelSWCiniDescr},
        {&TitleOff, &LabelOffSesonFile, &LabelOffDescr},
        {&TitleObs, &LabelObservations, &LabelObsDescr},
    }};
    const std::array<ui::Image*, 10> images = {&ClimImage,  &CalendarImage, &CropImage,   &IrriImage,
                                               &FieldImage, &SoilImage,     &PhreatImage, &IniImage,
                                               &OffImage,   &ObsImage};
    int top = 52;
    for (size_t k = 0; k < rows.size(); ++k) {
        rows[k][0]->SetBounds(12, top + 2, 0, 13);
        images[k]->SetBounds(FileLeft - 34, top + 2, 28, 28);
        DrawKindPicture(*images[k], static_cast<int>(k));
        images[k]->ShowHint = true;
        images[k]->OnClick = [this](ui::Control& s) { KindImageClick(s); };
        rows[k][1]->AutoSize = false;
        rows[k][1]->SetBounds(FileLeft, top, 200, 17);
        rows[k][1]->Color = ui::clSilver;
        rows[k][1]->Layout = ui::tlCenter;
        rows[k][1]->Font.Style = ui::fsBold;
        rows[k][2]->AutoSize = false;
        rows[k][2]->SetBounds(FileLeft, top + 20, 590, 13);
        rows[k][2]->Font.Color = ui::clNavy;
        top += RowHeight;
        // The crop row is followed by three captions for the crop year and the two periods, which
        // need extra room. The crop row stands at 132, so top is 172 here; the captions go to 168,
        // 184 and 200, and the irrigation row starts at 220. The last row then stands at 460 and
        // the loop ends with top at 500, where the yellow panel is placed.
        if (k == 2) {
            LabelCropYeari.SetBounds(FileLeft, top - 4, 0, 13);
            GrowingPeriodlabel.SetBounds(FileLeft, top + 12, 0, 13);
            SimulationPeriodLabel.SetBounds(FileLeft, top + 28, 0, 13);
            for (ui::Label* l : {&LabelCropYeari, &GrowingPeriodlabel, &SimulationPeriodLabel})
                l->Font.Color = ui::clNavy;
            top += 48;
        }
    }
    const std::array<ui::Button*, ApplyToAllKinds> buttons = {
        &IrriButton, &FieldButton, &SoilButton, &GwButton, &IniButton, &OffButton, &ObsButton};
    const std::array<ui::Button*, ApplyToAllKinds> paths = {
        &PathButtonIrri, &PathButtonField, &PathButtonSoil, &PathButtonGw,
        &PathButtonIni,  &PathButtonOff,   &PathButtonObs};
    for (int k = 0; k < ApplyToAllKinds; ++k) {
        // Kind k stands in row k + 3, because climate, calendar and crop come first and have no
        // select button here: they are changed through the exchange window. Irrigation, kind 0,
        // thus takes the height of row 3.
        const int y = rows[static_cast<size_t>(k + 3)][1]->Top;
        paths[static_cast<size_t>(k)]->SetBounds(770, y - 5, 26, 26);
        paths[static_cast<size_t>(k)]->ShowHint = true;
        paths[static_cast<size_t>(k)]->OnClick = [this](ui::Control& s) { PathButtonClick(s); };
        buttons[static_cast<size_t>(k)]->SetBounds(800, y - 5, 300, 26);
        buttons[static_cast<size_t>(k)]->OnClick = [this](ui::Control& s) { KindButtonClick(s); };
        ui::CheckBox* check = Checks()[static_cast<size_t>(k)];
        check->SetBounds(1104, y, 20, 17);
        check->OnClick = [this](ui::Control& s) { CheckClick(s); };
    }
    // These positions are read from labels that the loop above has placed; before it they would
    // give the wrong heights.
    LabelIrriMethod.SetBounds(FileLeft + 210, LabelIrriFile.Top + 2, 0, 13);
    LabelIrriInfo.SetBounds(600, LabelIrriFile.Top + 2, 0, 13);
    LabelFw.SetBounds(714, LabelIrriFile.Top + 2, 0, 13);
    for (ui::Label* l : {&LabelIrriMethod, &LabelFw})
        l->Font.Color = ui::clNavy;
    // Soil goes into every run that shares it; the person does not switch it.
    CheckSoil.Enabled = false;
    UpdateButtonCCC.SetBounds(770, LabelCropFile.Top - 5, 120, 26);
    UpdateButtonCCC.OnClick = [this](ui::Control& s) { UpdateButtonCCCClick(s); };
    UpdateButtonSim.SetBounds(640, SimulationPeriodLabel.Top - 6, 120, 26);
    // Both update buttons share one handler, which tells them apart by the sender and passes the
    // difference on to the exchange window.
    UpdateButtonSim.OnClick = [this](ui::Control& s) { UpdateButtonCCCClick(s); };
    PeriodImage.SetBounds(FileLeft - 40, GrowingPeriodlabel.Top - 4, 32, 32);
    DrawPeriodPicture(PeriodImage);
    PeriodImage.ShowHint = true;
    PeriodImage.OnClick = [this](ui::Control& s) { PeriodImageClick(s); };
    for (const auto& row : rows) {
        row[1]->OnClick = [this](ui::Control& s) { FileLabelClick(s); };
        row[1]->ShowHint = true;
    }
    PanelKeepSWC.SetBounds(FileLeft, top + 4, 600, 26);
    PanelKeepSWC.Color = ui::clYellow;
    LabelKeepSWC.SetBounds(8, 6, 0, 13);

    PageControlCalendarYear.SetBounds(4, 4, 1118, 560);
    for (ui::TabSheet* t : {&TabSheetPeriod, &TabSheetCycle, &TabSheetSimPeriod})
        t->SetBounds(4, 24, 1110, 532);
    LabelFirstMonth.SetBounds(8, 14, 0, 13);
    ComboBoxM1.SetBounds(120, 10, 70, 21);
    ScrollPanelMY.SetBounds(200, 6, 120, 30);
    EditPeriodY1.SetBounds(6, 4, 80, 21);
    SpinY1MY.SetBounds(92, 2, 18, 26);
    LayOutRunCalendar(CalendarView());
    for (ui::StringGrid* g : {&StringGridCropCalendarY, &StringGridSimCalendarY})
        LayOutPeriodGrid(*g, 8, 8, 1094, 516);

    CancelButton.SetBounds(710, 616, 130, 32);
    SaveButton.SetBounds(856, 616, 130, 32);
    MainButton.SetBounds(1002, 616, 140, 32);
    CancelButton.ModalResult = ui::mrCancel;
    CancelButton.Cancel = true;

    // Showing the window only sets a flag, and the activation that follows does the work.
    // FormActivate clears the flag, so activations caused by a closing dialog refresh the texts
    // without starting the edit again.
    OnShow = [this](ui::Control&) { newShowing_ = true; };
    OnActivate = [this](ui::Control& s) { FormActivate(s); };
    OnCloseQuery = [this](ui::Control& s, bool& c) { FormCloseQuery(s, c); };
    OnClose = [this](ui::Control& s, ui::TCloseAction& a) { FormClose(s, a); };
    SpinRuni.OnDownClick = [this](ui::Control&) { SpinRuniClick(-1); };
    SpinRuni.OnUpClick = [this](ui::Control&) { SpinRuniClick(1); };
    MainButton.OnClick = [this](ui::Control& s) { MainButtonClick(s); };
    // Coming to the calendar tab leads to its graphical page, whichever of its pages was open
    // before.
    PageControlProj.OnChange = [this](ui::Control&) {
        if (PageControlProj.ActivePage() == &TabSheetCalendar)
            PageControlCalendarYear.SetActivePage(&TabSheetPeriod);
    };
    SaveButton.OnClick = [this](ui::Control& s) { SaveButtonClick(s); };
    CancelButton.OnClick = [this](ui::Control& s) { CancelButtonClick(s); };
    // A change of first month redraws from the periods held in runs_; the work copy is not read
    // again.
    ComboBoxM1.OnChange = [this](ui::Control&) {
        DrawRunCalendar(CalendarView(), runs_, MonthAbbreviations(Language));
    };
    // The step reports whether the year moved. When it did not, the calendar is left as drawn.
    SpinY1MY.OnDownClick = [this](ui::Control&) {
        if (StepCalendarYearBack(CalendarView()))
            DrawRunCalendar(CalendarView(), runs_, MonthAbbreviations(Language));
    };
    SpinY1MY.OnUpClick = [this](ui::Control&) {
        if (StepCalendarYearOn(CalendarView()))
            DrawRunCalendar(CalendarView(), runs_, MonthAbbreviations(Language));
    };
}

// Bundles the controls of the calendar for the drawing and stepping functions. The entries are
// matched by position, so the month labels have to stay in the order of the months, and a control
// exchanged with a neighbour of the same type would compile and draw in the wrong place.
RunCalendarView TUpdateProjectForm::CalendarView() {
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

// The boxes in the order of RunKinds, so that box k belongs to Work.ApplyToAll[k].
std::array<ui::CheckBox*, ApplyToAllKinds> TUpdateProjectForm::Checks() {
    return {&CheckIrri, &CheckField, &CheckSoil, &CheckPhreat, &CheckIni, &CheckOff, &CheckObs};
}

// Sets the texts again at every activation, in the language then in use. It has to run before
// ShowProjectHeader, which replaces the general text of LabelCom2 by one that names the number of
// runs.
void TUpdateProjectForm::SetUpdateProjectCaptions() {
    const auto t = LangText;
    SetCaption(t("  Project characteristics", "  Caractéristiques du projet"));
    CancelButton.SetCaption(t("Cancel", "Annuler"));
    MainButton.SetCaption(t("Main Menu", "Menu Principal"));
    SaveButton.SetCaption(t("Save as", "Enregistrer sous"));
    TabSheetDescr.SetCaption(" Description  ");
    TabSheetContent.SetCaption(t("  Environment, Crop and Simulation files  ",
                                 " Fichiers de l'environnement, des cultures et de la simulation "));
    TabSheetCalendar.SetCaption(t(" Calendar  ", " Calendrier  "));
    TabSheetPeriod.SetCaption(t(" Graphical display  ", " Affichage graphique  "));
    TabSheetCycle.SetCaption(t(" Crop growing cycle  ", " Cycle de croissance  "));
    TabSheetSimPeriod.SetCaption(t(" Simulation period  ", " Période de simulation  "));
    LabelFirstMonth.SetCaption(t("First month", "Premier mois"));
    LabelFileName.SetCaption(t("Project file", "Fichier de projet"));
    LabelDescription.SetCaption("Description");
    LabelRun.SetCaption(t("Run number", "Simulation"));
    TitleClim.SetCaption(t("Climate", "Climat"));
    TitleCalendar.SetCaption(t("Calendar", "Calendrier"));
    TitleCrop.SetCaption(t("Crop", "Culture"));
    TitleIrri.SetCaption("Irrigation");
    TitleMan.SetCaption(t("Field management", "Gestion du champ"));
    TitleSoil.SetCaption(t("Soil profile", "Profil de sol"));
    TitlePhreat.SetCaption(t("Groundwater", "Aquifère"));
    TitleIni.SetCaption(t("Initial conditions", "Conditions initiales"));
    TitleOff.SetCaption(t("Off-season", "Hors saison"));
    TitleObs.SetCaption(t("Field data", "Données terrain"));
    const std::array<ui::Button*, ApplyToAllKinds> buttons = {
        &IrriButton, &FieldButton, &SoilButton, &GwButton, &IniButton, &OffButton, &ObsButton};
    const auto kinds = RunKinds();
    for (size_t k = 0; k < buttons.size(); ++k)
        buttons[k]->SetCaption(t(kinds[k].SelectEn, kinds[k].SelectFr));
    // The field data button is left out of this loop because its hint differs: its files start
    // from ObsPath and not from DataPath, as FolderOfKind decides.
    for (ui::Button* b : {&PathButtonIrri, &PathButtonField, &PathButtonSoil, &PathButtonGw, &PathButtonIni,
                          &PathButtonOff}) {
        b->SetCaption("...");
        b->Hint = t("Folder of the data files", "Dossier des fichiers de données");
    }
    PathButtonObs.SetCaption("...");
    PathButtonObs.Hint = t("Folder of the field data", "Dossier des données de terrain");
    // The runs named here are those found by the last ShowKeepSWCState. They are kept in a member
    // so that the note can be put into another language without going through the project again.
    LabelKeepSWC.SetCaption(KeepingRunsNote(keepingRuns_));
    LabelCom2.SetCaption(t(" Check if apply to all runs", " Cocher si applicable à toutes les simulations"));
    UpdateButtonCCC.SetCaption(t("Update", "Edition"));
    UpdateButtonSim.SetCaption(UpdateButtonCCC.Caption());
    for (ui::Label* l :
         {&LabelClimFile, &LabelClalendarFile, &LabelCropFile, &LabelIrriFile, &LabelManFile, &LabelSoilFile,
          &LabelPhreatFile, &LabelSWCiniFile, &LabelOffSesonFile, &LabelObservations})
        l->Hint = t("Click to display the file", "Cliquer pour afficher le fichier");
    for (ui::Image* i : {&ClimImage, &CalendarImage, &CropImage, &IrriImage, &FieldImage, &SoilImage,
                         &PhreatImage, &IniImage, &OffImage, &ObsImage})
        i->Hint = LabelClimFile.Hint;
    PeriodImage.Hint =
        t("Click to display the simulation period", "Cliquer pour afficher la période de simulation");
    SetProgramSettingsCaptions();
}

// ---------------------------------------------------------------------------------------------- Activation

void TUpdateProjectForm::ReadProjectKind() {
    // Cleared for both kinds of project, since a single run has no run before it. For several runs
    // FormActivate looks for the real value once the periods have been read.
    Work.KeepSWCInUse = false;
    // Only the exact text "PRO", spaces around it aside, means a single run; any other text, "PRM"
    // among them, is handled as a project of several runs. The tick boxes are hidden for a single
    // run because there are no other runs to take a file.
    Work.SingleRunProject = rt::Trim(FileExtEdit.Text()) == "PRO";
    for (ui::CheckBox* c : Checks())
        c->Visible = !Work.SingleRunProject;
    LabelCom2.Visible = !Work.SingleRunProject;
}

// Starts the edit at a new showing and merely refreshes the texts at a later activation. In the
// new showing the backup comes before run 1 is loaded, so that leaving without saving can return
// to the state the window was opened on.
void TUpdateProjectForm::FormActivate(ui::Control&) {
    SetUpdateProjectCaptions();
    // A dialog or message of the window brings its activation back: only a new showing starts the edit.
    if (!newShowing_) {
        ShowProjectHeader();
        ShowRunFiles();
        return;
    }
    newShowing_ = false;
    // Folders chosen with the "..." buttons last for one showing. Emptied here, they are taken
    // again from the program's folders when first asked for.
    kindFolders_ = {};
    ReadProjectKind();
    Work.BackupProject();
    Work.ExtractDayNumbers();
    Work.ShownRun = 1;
    // A project of several runs is shown from run 1, whichever run was loaded before. A single run
    // is shown from the shared state as it stands. A run 1 that cannot be loaded ends the
    // activation with an exception, since there would be nothing to edit.
    if (!Work.SingleRunProject) RaiseIfRefused(LoadRunOfProject(MultipleProjectFileFull, 1));
    EditDescription.SetText(Work.SingleRunProject ? ProjectDescription : MultipleProjectDescription);
    ProgramParametersFileFull =
        GetSettingsFileName(Work.SingleRunProject ? ProjectFileFull : MultipleProjectFileFull);
    ShowProjectHeader();
    // Taken after the load, because the shared cultivation year belongs to the run just loaded.
    // ShowGrowingCycle uses it to tell a planting year from a later one.
    Work.ShownRunYearNr = Simulation.CultivationYear;
    if (!Work.SingleRunProject) {
        SetRunGridHeaders(StringGridCropCalendarY, StringGridSimCalendarY, Crop.CropKind);
        // The first month and year are set before the grids are filled, because
        // FillPeriodGridsFromCopy also draws the calendar, starting from what these boxes show.
        ComboBoxM1.SetItemIndex(0);
        EditPeriodY1.SetText(rt::FormatInt(ClimRecord.PeriodStartYear, 8));
        FillPeriodGridsFromCopy();
        Work.KeepSWCInUse = Work.FindKeepSWCRun();
        SetApplyToAllChecks();
    }
    ShowKeepSWCState();
    ShowRunFiles();
    ShowProgramSettingsSnapshot();
    PageControlProj.SetActivePage(&TabSheetDescr);
    // Switches on the question at the close box. It is set last, when there is a complete edit to
    // save or to give back; the ways out by button clear it again.
    Work.CloseCheckPending = true;
}

// Shows the name and kind of the project and, for several runs, their number and the run shown. It
// only reads the shared state and Work, so it can be called again after a refusal to bring back
// the right names.
void TUpdateProjectForm::ShowProjectHeader() {
    const bool fr = Language == 1;
    // For a single run the panel with the run number and the calendar tab are hidden, so the texts
    // further down need no values.
    if (Work.SingleRunProject) {
        EditFileName.SetText(ProjectFile);
        LabelTypeProject.SetCaption(fr ? "Simulation unique" : "Single");
        LabelInfoProject.SetCaption("");
        MultiplePanel.Visible = false;
        TabSheetCalendar.TabVisible = false;
        return;
    }
    const std::string n = rt::IntToStr(Simulation.RunCount);
    EditFileName.SetText(MultipleProjectFile);
    LabelTypeProject.SetCaption(fr ? "Simulations multiples" : "Multiple");
    // A project left with one run is said in the singular.
    const bool one = Simulation.RunCount == 1;
    LabelInfoProject.SetCaption(fr ? "Séquence de " + n + (one ? " simulation" : " simulations")
                                   : "Sequence of " + n + (one ? " simulation run" : " simulation runs"));
    LabelRunTot.SetCaption(fr ? "sur " + n : "out of " + n);
    LabelCom2.SetCaption(fr ? (one ? " Cocher si applicable à la simulation"
                                   : " Cocher si applicable à toutes les " + n + " simulations")
                            : (one ? " Check if apply to the run" : " Check if apply to all " + n + " runs"));
    MultiplePanel.Visible = true;
    EditNri.SetText(rt::FormatInt(Work.ShownRun, 8));
    TabSheetCalendar.TabVisible = true;
}

// Shows the growing period from the loaded crop and the crop year from Work.ShownRunYearNr. That
// number has to be brought up to date after a run is loaded and before this is called, or the
// dates of one run would stand beside the year of another.
void TUpdateProjectForm::ShowGrowingCycle() {
    const bool fr = Language == 1;
    const std::string a = rt::Trim(DayNumberToText(Crop.FirstCropDay)),
                      b = rt::Trim(DayNumberToText(Crop.LastCropDay));
    GrowingPeriodlabel.SetCaption(fr ? "Cycle de croissance:   De " + a + "  -  à " + b
                                     : "Growing cycle:   From " + a + "  -  to " + b);
    const int y = Work.ShownRunYearNr;
    // The year number counts for forage crops alone; any other crop is called annual whatever the
    // number. For forage, year 1 is the planting year, 2 and 3 have their own English endings, and
    // 4 gives "4th year" or "4e année".
    if (Crop.CropKind != CropKindForage) {
        LabelCropYeari.SetCaption(fr ? "Culture annuelle" : "Annual crop");
    } else if (y == 1) {
        LabelCropYeari.SetCaption(fr ? "Culture vivace: Année de Semis/Plnatation"
                                     : "Perennial crop: Seeding/Planting year");
    } else {
        const std::string nth = y == 2 ? "2nd year" : y == 3 ? "3rd year" : rt::IntToStr(y) + "th year";
        LabelCropYeari.SetCaption(fr ? "Culture vivace: Pas une année de Semis/Plantation - " +
                                           rt::IntToStr(y) + "e année"
                                     : "Perennial crop: Non-Seeding/Planting year - " + nth);
    }
}

// Brings the labels of the content page in line with the shared state. It changes nothing of the
// run, so it is called after each accepted choice and equally after a refused one has been taken
// back.
void TUpdateProjectForm::ShowRunFiles() {
    const std::pair<ui::Label*, ui::Label*> labels[] = {
        {&LabelClimFile, &LabelClimDescr},     {&LabelClalendarFile, &LabelCalendarDescr},
        {&LabelCropFile, &LabelCropDescr},     {&LabelIrriFile, &LabelIrriDescr},
        {&LabelManFile, &LabelManDescr},       {&LabelSoilFile, &LabelSoilDescr},
        {&LabelPhreatFile, &LabelPhreatDescr}, {&LabelSWCiniFile, &LabelSWCiniDescr},
        {&LabelOffSesonFile, &LabelOffDescr},  {&LabelObservations, &LabelObsDescr}};
    // The crop's description is read from its file into a local string, which leaves the shared
    // one untouched. Without a crop file, or when the file is not on disk, the description stays
    // blank.
    std::string cropDescription;
    if (FileInUse(CropFileFull) && FileExists(CropFileFull))
        ReadFileDescription(CropFileFull, cropDescription);
    const std::pair<const std::string*, const std::string*> files[] = {
        {&ClimFile, &ClimDescription},
        {&CalendarFile, &CalendarDescription},
        {&CropFile, &cropDescription},
        {&IrrigationFile, &IrrigationDescription},
        {&ManagementFile, &ManagementDescription},
        {&SoilFile, &SoilDescription},
        {&GroundWaterFile, &GroundWaterDescription},
        {&SWCIniFile, &SWCIniDescription},
        {&OffSeasonFile, &OffSeasonDescription},
        {&ObservationsFile, &ObservationsDescription}};
    // The two tables are walked side by side, so their entries must stay in the same order. An
    // entry named KeepSWCName is no file but the mark of a run that keeps the soil water of the
    // run before, and it gets a text that says so in place of a file description.
    for (size_t k = 0; k < std::size(labels); ++k) {
        labels[k].first->SetCaption(ShownFileName(*files[k].first));
        labels[k].second->SetCaption(*files[k].first == KeepSWCName ? KeptSoilWaterDescription()
                                                                    : *files[k].second);
    }
    ShowGrowingCycle();
    const bool fr = Language == 1;
    // Rainfed cropping and the net requirement have no way of applying water to show, so the
    // method and the wetted surface appear for the other modes alone.
    const bool applied = IrrigationMode != IrrigationRainfed && IrrigationMode != IrrigationNetRequirement;
    LabelIrriInfo.Visible = applied;
    LabelIrriInfo.SetCaption(fr ? "Surface humectée:" : "Wetted surface:");
    LabelIrriMethod.SetCaption("");
    LabelFw.SetCaption("");
    if (applied) {
        static const char* const methods[][2] = {
            {"- Basin Irrigation -", "- Irrigation par submersion (bassin) -"},
            {"- Border Irrigation -", "- Irrigation par planches -"},
            {"- Drip Irrigation -", "- Irrigation goutte à goutte -"},
            {"- Furrow Irrigation -", "- Irrigation à la raie -"},
            {"- Sprinkler Irrigation -", "- Irrigation par aspersion -"}};
        // Methods 0 to 3 pick their own row, and any other number falls to the last one,
        // sprinkler. Method 2 gives drip; 4 and -1 both give sprinkler, so the table is not read
        // outside its bounds.
        const int m = IrrigationMethod >= 0 && IrrigationMethod <= 3 ? IrrigationMethod : 4;
        LabelIrriMethod.SetCaption(methods[m][fr ? 1 : 0]);
        LabelFw.SetCaption(rt::IntToStr(ProgramSettings.WettedSurfaceSeason) + " %");
    }
    const std::string a = rt::Trim(DayNumberToText(Simulation.FirstSimDay)),
                      b = rt::Trim(DayNumberToText(Simulation.LastSimDay));
    SimulationPeriodLabel.SetCaption(fr ? "Période de simulation:   De " + a + "  -  à " + b
                                        : "Simulation period:   From " + a + "  -  to " + b);
}

// Sets the ticks from the runs themselves: a kind is ticked when its file is the same in all runs.
// A tick just made by the user is known only to Work.ApplyToAll until the runs are rewritten, so
// RewriteRunsApplyToAll has to come first or the tick would be lost here.
void TUpdateProjectForm::SetApplyToAllChecks() {
    // Changing a box from code can raise its click event. The flag makes CheckClick ignore it, so
    // that no refusal message appears while the boxes are merely being brought up to date.
    settingChecks_ = true;
    for (int k = 0; k < ApplyToAllKinds; ++k) {
        Work.ApplyToAll[static_cast<size_t>(k)] = Work.SameFileInAllRuns(FirstApplyToAllEntry + k);
        Checks()[static_cast<size_t>(k)]->SetChecked(Work.ApplyToAll[static_cast<size_t>(k)]);
    }
    settingChecks_ = false;
}

// Adapts the window to runs that keep the soil water of the run before. The buttons depend on the
// shown run, while the yellow note depends on all runs, so the note can be visible over a run
// whose own buttons are enabled. After another run is loaded it has to follow SetApplyToAllChecks,
// which could tick the initial conditions again.
void TUpdateProjectForm::ShowKeepSWCState() {
    const bool keeps = SWCIniFile == KeepSWCName;
    IniButton.Enabled = PathButtonIni.Enabled = IniImage.Enabled = !keeps;
    // Such a run runs on the soil of the run before: a soil of its own would not be used.
    SoilButton.Enabled = PathButtonSoil.Enabled = !keeps;
    // Only the runs that keep it are named: a note over every run would speak of runs that do not.
    keepingRuns_ = Work.RunsKeepingSoilWater();
    LabelKeepSWC.SetCaption(KeepingRunsNote(keepingRuns_));
    PanelKeepSWC.Visible = !keepingRuns_.empty();
    if (keeps) {
        // Position 4 is the initial conditions. The mark of this run is not a file to spread, so
        // both the flag and the box are cleared; otherwise the next rewrite would take the shown
        // run's entry into the other runs.
        Work.ApplyToAll[4] = false;
        settingChecks_ = true;
        CheckIni.SetChecked(false);
        settingChecks_ = false;
    }
}

// Reads the periods of all runs from the work copy into runs_ and shows them in both grids and the
// calendar. Changes of the shown run that are not yet in the copy would be missed, so callers that
// may have such changes rewrite the runs first.
void TUpdateProjectForm::FillPeriodGridsFromCopy() {
    runs_ = ReadProjectDayNumbers(Work.CopyAFileFull, Simulation.RunCount);
    // One row more than there are runs, for the headings in row 0. Three runs give four rows, and
    // row i shows runs_[i - 1]; without runs the headings alone are left.
    StringGridCropCalendarY.SetRowCount(static_cast<int>(runs_.size()) + 1);
    StringGridSimCalendarY.SetRowCount(static_cast<int>(runs_.size()) + 1);
    for (int i = 1; i <= static_cast<int>(runs_.size()); ++i) {
        const RunDayNumbers& r = runs_[static_cast<size_t>(i - 1)];
        FillDayNumberRow(StringGridCropCalendarY, StringGridSimCalendarY, i, r.YearNr, r.FirstSimDay,
                         r.LastSimDay, r.FirstCropDay, r.LastCropDay);
    }
    DrawRunCalendar(CalendarView(), runs_, MonthAbbreviations(Language));
}

// Gives the periods converted by DaysAsShown as a new list and leaves runs_ as read. This is the
// form in which the rewriting and storing calls of this window receive them.
std::vector<RunDayNumbers> TUpdateProjectForm::ShownRuns() const {
    std::vector<RunDayNumbers> runs;
    for (const RunDayNumbers& r : runs_)
        runs.push_back(DaysAsShown(r));
    return runs;
}

// ---------------------------------------------------------------------------------------------- Runs and
// files

void TUpdateProjectForm::SpinRuniClick(int Step) {
    // A step past either end is ignored: with three runs and run 3 shown, stepping up gives 4 and
    // returns before anything is written.
    const int next = Work.ShownRun + Step;
    if (Work.SingleRunProject || next < 1 || next > Simulation.RunCount) return;
    // The shown run goes into the work copy before the next one is loaded, because the load
    // replaces the shared state that holds its files. This happens even if the next run is then
    // refused, so the choices made so far are kept.
    Work.RewriteRunsApplyToAll(ShownRuns());
    // A run that cannot be loaded is not shown: the window, the Nr box and the state stay those of the run
    // shown, so that nothing of it is stored into the run that was refused.
    if (const EnvironmentResult refused = LoadRunOfProject(Work.CopyAFileFull, next)) {
        ShowRefusal(*refused,
                    LangText("Run ", "La simulation ") + rt::IntToStr(next) +
                        LangText(" cannot be shown: a file of the run cannot be read",
                                 " ne peut pas être affichée : un fichier de la simulation est illisible"));
        return;
    }
    // From here on the new run is loaded, and the order follows what each call reads: the year
    // number before ShowRunFiles, which shows it, and the ticks before ShowKeepSWCState, which may
    // clear one of them.
    Work.ShownRun = next;
    EditNri.SetText(rt::FormatInt(Work.ShownRun, 8));
    Work.ShownRunYearNr = Simulation.CultivationYear;
    FillPeriodGridsFromCopy();
    SetApplyToAllChecks();
    ShowKeepSWCState();
    ShowRunFiles();
}

// Lets the user choose another file for one kind of the shown run. The sender's place among the
// buttons gives the kind; the dialog works on a choice of its own, and the shared state is changed
// after it has been accepted.
void TUpdateProjectForm::KindButtonClick(ui::Control& sender) {
    const std::array<ui::Control*, ApplyToAllKinds> buttons = {
        &IrriButton, &FieldButton, &SoilButton, &GwButton, &IniButton, &OffButton, &ObsButton};
    size_t k = 0;
    while (k < buttons.size() && buttons[k] != &sender)
        ++k;
    if (k == buttons.size()) return;
    const KindFiles kind = RunKinds()[k];
    SimpleFileChoice choice{LangText(kind.CaptionEn, kind.CaptionFr),
                            LangText("Update Menu", "Menu Edition"),
                            kind.Ext,
                            *kind.Name,
                            *kind.Full,
                            *kind.Description};
    // Kinds with a "none" text can be left without a file, and undoing is offered while one is in
    // use. The soil profile has no such text, so a run cannot lose its soil here.
    if (kind.NoneEn) {
        choice.NoFileText = LangText(kind.NoneEn, kind.NoneFr);
        choice.UndoOffered = FileInUse(*kind.Name);
    }
    bool accepted = false;
    {
        // The list shows the folder that the kind's "..." chose; the program's folder is put back after.
        std::string& listed = kind.Ext == std::string("OBS") ? ObsPath : DataPath;
        // The dialog reads its folder from the shared path, which is therefore changed for as long
        // as it is open and put back on both ways out, by return and by exception. The program's
        // own folder is saved before FolderOfKind is asked, because that may take its first value
        // from the same path.
        const std::string programFolder = listed;
        listed = FolderOfKind(static_cast<int>(k));
        try {
            accepted = OpenSelectSimple(choice);
        } catch (...) {
            listed = programFolder;
            throw;
        }
        listed = programFolder;
    }
    if (!accepted) return;
    const TSelectSimpleMenu& s = *SelectSimpleMenu;
    const std::string full = rt::Trim(s.LabelFleFull.Caption());
    // The run's state follows the new file at once, so that what the window and the displays show is the
    // file chosen; a file that cannot be read leaves everything as it was.
    const ModelState before = SharedState;
    *kind.Name = s.SelectedName();
    *kind.Full = full;
    *kind.Description = s.LabelDescription.Caption();
    // The load works from the names set just above, so they have to be in place before it. When it
    // is refused the whole shared state goes back, which also undoes whatever part of the file had
    // already been read.
    if (const EnvironmentResult refused = LoadChosenFile(static_cast<int>(k))) {
        SharedState = before;
        // In the user's language, ending by naming the file chosen as its kind, as the selection dialog does.
        ShowRefusal(*refused, std::string(LangText(kind.FileEn, kind.FileFr)) + ": " + s.SelectedName());
        return;
    }
    // A ticked kind takes the file into every run at the next rewrite: the tick is what the user asked for.
    ShowRunFiles();
}

// The folder in which the list of a kind looks. An empty entry means that none was chosen yet, and
// it is then filled from ObsPath for the last kind and from DataPath for the others. It returns a
// reference, through which PathButtonClick stores the folder chosen.
std::string& TUpdateProjectForm::FolderOfKind(int Kind) {
    std::string& folder = kindFolders_[static_cast<size_t>(Kind)];
    if (folder.empty()) folder = Kind == ApplyToAllKinds - 1 ? ObsPath : DataPath;
    return folder;
}

// The "..." beside a run's file sets the folder of that file: the file of the same name in the chosen
// folder becomes the run's, and the kind's file list looks there from now on. The data folder of the
// program, which holds the project, stays where it is.
void TUpdateProjectForm::PathButtonClick(ui::Control& sender) {
    const std::array<ui::Control*, ApplyToAllKinds> paths = {
        &PathButtonIrri, &PathButtonField, &PathButtonSoil, &PathButtonGw,
        &PathButtonIni,  &PathButtonOff,   &PathButtonObs};
    size_t k = 0;
    while (k < paths.size() && paths[k] != &sender)
        ++k;
    if (k == paths.size()) return;
    const KindFiles kind = RunKinds()[k];
    // The mark for kept soil water is not a file on disk, so a run that carries it counts as
    // having none: a folder can be chosen for the kind, but no file is looked for in it.
    const bool inUse = FileInUse(*kind.Name) && rt::Trim(*kind.Name) != KeepSWCName;
    const std::string fileFull = rt::Trim(*kind.Full);
    // The folder is found by cutting the name off the end of the full name. "D:/Soils/Deep.SOL"
    // has 17 characters and "Deep.SOL" has 8, so the first 9 are kept: "D:/Soils/". The separator
    // stays, which is why folder + name gives a full name again.
    const std::string name = rt::Trim(*kind.Name);
    // The dialog opens on the folder of the run's file.
    std::string folder = inUse && fileFull.size() > name.size()
                             ? fileFull.substr(0, fileFull.size() - name.size())
                             : FolderOfKind(static_cast<int>(k));
    // The dialog overwrites folder, and the message about a missing file has to name the one to go
    // back to.
    const std::string was = folder;
    if (!OpenPathMenu(folder)) return; // Cancel, or the same folder
    // The folder is remembered before the file is looked for in it. Even when the file is not
    // there, the kind's button then lists the new folder, as the message below tells the user to
    // try.
    FolderOfKind(static_cast<int>(k)) = folder;
    if (!inUse) return;
    if (!rt::FileExists(folder + name)) {
        ui::ShowMessage(
            std::string(LangText("ERROR:", "ERREUR:")) + "\r" +
            (Language == 1
                 ? "\"" + name + "\" est introuvable dans le dossier \"" + folder +
                       "\" : la simulation garde \"" + fileFull +
                       "\".\rChoisissez un fichier de ce dossier avec le bouton du fichier, ou revenez "
                       "au dossier \"" +
                       was + "\" avec le bouton \"...\"."
                 : "\"" + name + "\" was looked for in the folder \"" + folder +
                       "\" and is not there: the run keeps \"" + fileFull +
                       "\".\rChoose a file of that folder with the file's button, or go back to the "
                       "folder \"" +
                       was + "\" with the \"...\" button."));
        return;
    }
    // Putting this state back undoes the change of the run's file but not the choice of folder,
    // which is held by the window and still guides the kind's file list.
    const ModelState before = SharedState;
    *kind.Full = folder + name;
    if (const EnvironmentResult refused = LoadChosenFile(static_cast<int>(k))) {
        SharedState = before;
        ShowRefusal(*refused);
        ShowRunFiles();
        return;
    }
    // As with another file chosen: a ticked kind takes it into every run.
    ShowRunFiles();
}

// Loads the file whose names have already been set in the shared state, and returns the refusal if
// it cannot be taken. The caller has to hold a copy of the state and put it back, since nothing is
// undone here.
EnvironmentResult TUpdateProjectForm::LoadChosenFile(int Kind) {
    // In the order of RunKinds, since Kind is an index from there. An entry out of place would
    // read a file as one of another kind.
    static constexpr std::array<EnvironmentKind, ApplyToAllKinds> kinds = {
        EnvironmentKind::Irrigation,  EnvironmentKind::Management,        EnvironmentKind::Soil,
        EnvironmentKind::Groundwater, EnvironmentKind::InitialConditions, EnvironmentKind::OffSeason,
        EnvironmentKind::Observations};
    return ChooseRunFile(kinds[static_cast<size_t>(Kind)], Work.SingleRunProject ? "" : Work.CopyAFileFull,
                         Work.ShownRun);
}

// Notes whether a kind goes into all runs. No run is changed here: the choice takes effect at the
// next RewriteRunsApplyToAll, which comes before another run is shown, before the exchange window
// opens and before the project is compared or saved under a new name.
void TUpdateProjectForm::CheckClick(ui::Control& sender) {
    if (settingChecks_) return;
    const auto checks = Checks();
    for (size_t k = 0; k < checks.size(); ++k) {
        if (checks[k] != &sender) continue;
        // Initial conditions cannot go into every run of a project whose runs keep the soil water of the run
        // before: those runs would lose it. Nothing changes, and the runs are named.
        if (k == 4 && checks[k]->Checked()) {
            const std::vector<int> keeping = Work.RunsKeepingSoilWater();
            if (!keeping.empty()) {
                settingChecks_ = true;
                CheckIni.SetChecked(false);
                settingChecks_ = false;
                ui::ShowMessage(InitialConditionsForAllRefusal(keeping));
                return;
            }
        }
        // Ticked, the file chosen for the shown run goes into every run; unticked, into the shown run only.
        Work.ApplyToAll[k] = checks[k]->Checked();
    }
}

// ---------------------------------------------------------------------------------------------- Leaving

bool TUpdateProjectForm::SomethingChanged() {
    bool changed = ProjectSettingsDiffer(ProgramSettings, Work.SavedProgramSettings);
    // Both sides are trimmed before they are compared, so spaces typed before or after the
    // description do not count as a change.
    const std::string typed = rt::Trim(EditDescription.Text());
    if (Work.SingleRunProject) {
        if (!changed) changed = typed != rt::Trim(ProjectDescription);
        if (!changed) Work.ProjectRunChanged(changed);
    } else {
        // Done even when the settings already differ, because the work copy has to hold the shown
        // run before it is compared. Without it a file chosen a moment ago would go unnoticed.
        Work.RewriteRunsApplyToAll(ShownRuns());
        FillPeriodGridsFromCopy();
        SetApplyToAllChecks();
        if (!changed) changed = typed != rt::Trim(Work.SavedMultipleProjectDescription);
        if (!changed) changed = Simulation.RunCount != Work.SavedNrRuns;
        if (!changed) Work.ProjectCopyChanged(changed);
    }
    return changed;
}

// Stores the project under the names in Work with the description typed in the window. It returns
// false after it has shown the reason for a refusal; the window then has to stay open, and its
// callers leave only on true.
bool TUpdateProjectForm::StoreProject() {
    // What the window keeps of the project as stored too: a refused save leaves it asking as before.
    const ProjectWork kept = Work;
    const std::string project = Work.SingleRunProject ? ProjectFileFull : MultipleProjectFileFull;
    // A project that cannot be stored or loaded back leaves the program as it was before the attempt: the
    // store and the load are one transition, the loader's own.
    const EnvironmentResult refused =
        Work.SingleRunProject ? StoreSingleRunProject(Work, EditDescription.Text())
                              : StoreMultipleRunProject(Work, ShownRuns(), EditDescription.Text());
    if (!refused) return true;
    Work = kept;
    ShowRefusal({ProjectFileOfFailure(refused->File, project), refused->Line, refused->Text},
                LangText("The project could not be saved:", "Le projet n'a pas pu être enregistré:"));
    return false;
}

// Closes the window. The caller has to have stored or restored the project first, as nothing is
// asked any more: the flag is cleared before ModalResult is set, so that the close query that
// follows lets the window go.
void TUpdateProjectForm::Leave() {
    Work.CloseCheckPending = false;
    ModalResult = ui::mrOk;
}

// Returns to the settings and the project backed up at activation. A project that can no longer be
// loaded is reported and nothing more; the callers go on closing the window.
void TUpdateProjectForm::RestoreProject() {
    ProgramSettings = Work.SavedProgramSettings;
    if (const EnvironmentResult refused = Work.RestoreProject())
        ShowRefusal(*refused,
                    LangText("The project can no longer be loaded:", "Le projet ne peut plus être chargé:"));
}

namespace {

// The question before the window writes the project over its file (that of a single run, or of several),
// asked once more when the file changed on disk since it was read.
ConfirmAnswer AskSaveProject(bool Single) {
    return AskSaveChangesOver(SaveTarget::Project, Single ? ProjectFileFull : MultipleProjectFileFull);
}

} // namespace

// Leaves for the main menu. Cancel and a failed save both return early and keep the window open
// with the edit as it stands. When a single run is unchanged nothing is reloaded, since no other
// run can have taken its place in the shared state.
void TUpdateProjectForm::MainButtonClick(ui::Control&) {
    if (SomethingChanged()) {
        const ConfirmAnswer a = AskSaveProject(Work.SingleRunProject);
        if (a == ConfirmAnswer::Cancel) return;
        if (a == ConfirmAnswer::Yes) {
            if (!StoreProject()) return;
        } else {
            RestoreProject();
        }
    } else if (!Work.SingleRunProject) {
        // The window showed other runs: the project goes back to what loading it gives.
        RestoreProject();
    }
    Leave();
}

// Stores the project under a new name. The shown run is first written into the work copy, and then
// SaveAsTaken is handed two actions: one that takes over the new names and stores, and one that
// puts the old names back.
void TUpdateProjectForm::SaveButtonClick(ui::Control&) {
    const bool single = Work.SingleRunProject;
    if (!single) {
        Work.RewriteRunsApplyToAll(ShownRuns());
        FillPeriodGridsFromCopy();
        SetApplyToAllChecks();
    }
    // The dialog names the new project in the shared state; its names become those the window stores under.
    // A project that cannot be written puts back the names of the one shown, in the window too.
    const std::string typed = EditDescription.Text();
    // Copied before the new names are taken over, so that undo returns to the names of the project
    // being edited, even after a store that failed half way.
    const ProjectWork kept = Work;
    const auto write = [this, single] {
        if (single) {
            Work.SavedProjectFile = ProjectFile;
            Work.SavedProjectFileFull = ProjectFileFull;
            // StoreProject takes the description from the edit box, so the one given in the dialog
            // has to be put there first; otherwise the text typed in this window would be stored
            // with the new project.
            EditDescription.SetText(ProjectDescription);
        } else {
            Work.SavedMultipleProjectFile = MultipleProjectFile;
            Work.SavedMultipleProjectFileFull = MultipleProjectFileFull;
            EditDescription.SetText(MultipleProjectDescription);
        }
        ProgramParametersFileFull = GetSettingsFileName(single ? ProjectFileFull : MultipleProjectFileFull);
        return StoreProject();
    };
    const auto undo = [this, &typed, &kept] {
        Work = kept;
        EditDescription.SetText(typed);
        // The refusal's message showed the window with the new name: the name of the project kept is back.
        ShowProjectHeader();
    };
    if (!SaveAsTaken(single ? ProjectFile : MultipleProjectFile, single ? "PRO" : "PRM", typed, write, undo))
        return;
    Leave();
}

// Gives everything back without a question. The button's own ModalResult then closes the window,
// and the flag cleared here keeps the close query from asking about an edit that has just been
// dropped.
void TUpdateProjectForm::CancelButtonClick(ui::Control&) {
    RestoreProject();
    Work.CloseCheckPending = false;
}

// Opens the exchange window for the crop, calendar, climate and periods and takes over what it
// accepted. The data passes through its controls, the file of day numbers and the shared state. A
// single run has its days changed directly; for several runs the result is merged into the work
// copy, after which run 1 is shown.
void TUpdateProjectForm::UpdateButtonCCCClick(ui::Control& sender) {
    // The exchange window is filled from the work copy below, so the choices made for the shown
    // run have to be in it first.
    if (!Work.SingleRunProject) {
        Work.RewriteRunsApplyToAll(ShownRuns());
        FillPeriodGridsFromCopy();
        SetApplyToAllChecks();
    }
    TUpdateCCCform& x = *UpdateCCCform;
    // Tells the exchange window which of the two buttons opened it: ticked for the simulation
    // period, not ticked for the crop.
    x.CheckBoxSim.SetChecked(&sender == &UpdateButtonSim);
    // This box works in both directions. It goes in with the present choice, the exchange window
    // sets it to its own choice when it saves several runs, and MergeExchangedRuns reads it
    // afterwards.
    x.CheckBoxKeep.SetChecked(Work.KeepSWCInUse);
    x.FileExtEdit.SetText(FileExtEdit.Text());
    // Each run's own crop, calendar and climate, so that runs that differ keep theirs.
    x.ProjectRunFiles.clear();
    // Entries of a run that are no file are passed as NoFileName, so that the exchange window does
    // not take another mark for the name of a file to open.
    if (!Work.SingleRunProject)
        for (const ProjectRunBlock& b : ReadProjectFile(Work.CopyAFileFull).Runs) {
            const auto full = [](const ProjectRunEntry& e) {
                return e.IsFile() ? e.Full() : std::string(NoFileName);
            };
            x.ProjectRunFiles.push_back(
                {b[EntryCrop].Name, full(b[EntryCrop]), full(b[EntryCalendar]), full(b[EntryClimate])});
        }
    // The exchange window starts from the periods of the project as they now stand.
    WriteDayNumbersFile(
        Work.DayNumbersFileFull,
        Work.SingleRunProject
            ? std::vector<RunDayNumbers>{{Simulation.CultivationYear, Simulation.FirstSimDay,
                                          Simulation.LastSimDay, Crop.FirstCropDay, Crop.LastCropDay}}
            : ReadProjectDayNumbers(Work.CopyAFileFull, Simulation.RunCount));
    // Taken before the window opens, as the other half of a comparison: ExchangedSince can only
    // tell which files changed against the run as it was now.
    const ProjectRunBlock shownBefore = CurrentProjectRun(1);
    // The state the exchange window opens on: what a refused exchange gives back, whatever the window
    // loaded meanwhile.
    const SharedStateSnapshot opened;
    // Cleared first so that an acceptance left by another dialog is not read as this one's. The
    // exchange window sets it when it saves, and without it nothing below is taken over.
    DialogAccepted = false;
    x.ShowModal();
    if (DialogAccepted) {
        if (Work.SingleRunProject) {
            // When the new days are refused the opening state is given back before the message, so
            // the window shown behind the message already has the old values. If even that state
            // cannot be loaded, RaiseIfRefused ends the handler with an exception.
            if (const EnvironmentResult refused = ChangeRunDaysExchanged(Work)) {
                // Nothing of the exchange is kept: a run named but not loaded is no run.
                RaiseIfRefused(GiveBack(Work.SavedProjectFileFull, opened));
                ShowRefusal(*refused);
            }
        } else {
            ExchangedFiles exchanged = ExchangedSince(shownBefore);
            // A climate, calendar or crop chosen for every run goes into every run, even when the shown run
            // named it.
            exchanged.Climate = exchanged.Climate || x.ClimateTakenByEveryRun;
            exchanged.Calendar = exchanged.Calendar || x.CalendarTakenByEveryRun;
            exchanged.Crop = exchanged.Crop || x.CropTakenByEveryRun;
            // The runs merged into the work copy and run 1 loaded from it, one transition: refused, the
            // window, its work copy and the state are those of the opening.
            const ProjectWork kept = Work;
            // Holds the content of the work copy as it was, because the merge writes to that file
            // and restoring Work alone would not undo it.
            rt::HeldFiles copy;
            copy.HoldBytes(Work.CopyAFileFull);
            const EnvironmentResult refused =
                MergeExchangedRuns(Work, x.CheckBoxKeep.Checked(), x.NrRuns, exchanged);
            if (refused) {
                // The order counts: GiveBack loads from the work copy, so Work and the bytes of
                // the file have to be back before it is called. The message comes last, over a
                // window that is consistent again.
                Work = kept;
                copy.PutBack();
                RaiseIfRefused(GiveBack(Work.CopyAFileFull, opened));
                ShowRefusal(*refused);
            } else {
                // The merge has loaded run 1, so the window has to move there too, whichever run
                // was shown before. Left on the old number, the next rewrite would put run 1's
                // files into another run.
                Work.ShownRun = 1;
                EditNri.SetText(rt::FormatInt(1, 8));
                Work.ShownRunYearNr = Simulation.CultivationYear;
            }
            // Needed after a merge and after a refusal alike: the grids and ticks follow the work
            // copy, which is either newly merged or put back.
            FillPeriodGridsFromCopy();
            SetApplyToAllChecks();
            ShowKeepSWCState();
            ShowProjectHeader();
        }
        ShowRunFiles();
    }
    // Cleared again, as the acceptance has been used and is shared with other dialogs.
    DialogAccepted = false;
}

// The close box asks, with Cancel, whatever was changed; Yes stores what the window shows, the typed
// description included.
void TUpdateProjectForm::FormCloseQuery(ui::Control&, bool& CanClose) {
    // Nothing is asked after a way out by button, which has already stored or restored the project
    // and cleared the flag.
    if (!Work.CloseCheckPending) return;
    const ConfirmAnswer a = AskSaveProject(Work.SingleRunProject);
    // The store is tried on Yes alone, and one that fails counts like Cancel: the window stays
    // open with the edit. No goes on to the restore below.
    if (a == ConfirmAnswer::Cancel || (a == ConfirmAnswer::Yes && !StoreProject())) {
        CanClose = false;
        return;
    }
    if (a == ConfirmAnswer::No) RestoreProject();
    Work.CloseCheckPending = false;
}

void TUpdateProjectForm::FormClose(ui::Control&, ui::TCloseAction&) {
    // The work copy is gone after this, so whatever is stored or restored has to be finished
    // before the window closes.
    Work.EraseWorkFiles();
}

// Opens the window for the given kind of project, or does nothing while the window does not exist.
// With NoFileName the kind follows the program's state: "PRM" when several runs are loaded and
// their project file is in use, "PRO" in any other case.
void OpenUpdateProject(const std::string& kind) {
    if (!UpdateProjectForm) return;
    if (kind != NoFileName)
        UpdateProjectForm->FileExtEdit.SetText(kind);
    else
        UpdateProjectForm->FileExtEdit.SetText(
            Simulation.IsMultipleRun && FileInUse(MultipleProjectFile) ? "PRM" : "PRO");
    UpdateProjectForm->ShowModal();
}
