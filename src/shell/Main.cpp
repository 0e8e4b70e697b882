// The main window: layout, wiring and captions.
#include "shell/Main.h"

#include "calendar/windows/CalendarForms.h"
#include "climate/windows/ClimateForms.h"
#include "core/Global.h"
#include "crop_annual/windows/CropAnnualForms.h"
#include "crop_annual/windows/CropDisplay.h"
#include "dialogs/Pictures.h"
#include "groundwater/windows/GroundwaterForms.h"
#include "initial_conditions/windows/InitialConditionsForms.h"
#include "management/windows/ManagementForms.h"
#include "project/windows/ProjectForms.h"
#include "results/windows/ResultsForms.h"
#include "run/EngineForms.h"
#include "shell/ShellForms.h"
#include "soil/windows/SoilForms.h"

#include <array>

// Stays null until CreateMainForms has run, so code that can run earlier has to test it.
TMainMenu* MainMenu = nullptr;

// Creates the windows the main window leads to before the main window itself. The creators run on
// every call, and the test at the end keeps the main window single.
void CreateMainForms() {
    CreateShellDialogs();
    CreateSoilForms();
    CreateGroundwaterForms();
    CreateInitialConditionsForms();
    CreateManagementForms();
    CreateCalendarForms();
    CreateClimateForms();
    CreateResultsForms();
    CreateProjectForms();
    CreateEngineForms();
    CreateCropAnnualForms();
    if (!MainMenu) MainMenu = new TMainMenu;
}

namespace {

// Geometry shared by the rows of a kind: dock marker, button, picture, file text and description.
constexpr int DockLeft = 4, ButtonLeft = 16, PictureLeft = 158, TextLeft = 196;
// The texts end at 196 + 290 = 486. That leaves the right of a row free for the perennial frame,
// which starts at 488, and for the pictures at 500.
constexpr int TextWidth = 290;
constexpr int KindButtonWidth = 136;

// Lays out one row from its top edge. dx is taken off every left edge, for rows inside a panel
// that is itself set in: the management panel stands at 4, so its buttons go to 16 - 4 = 12 and
// still line up with the buttons of the other rows at 16.
void PlaceRow(int top, ui::Shape& dock, ui::Button& button, ui::Image& picture, ui::Label& fileText,
              ui::Label& descrText, int dx = 0) {
    dock.SetBounds(DockLeft - dx, top, 8, 32);
    dock.Pen.Color = ui::clNavy;
    dock.Brush.Color = ui::clNavy;
    button.SetBounds(ButtonLeft - dx, top + 2, KindButtonWidth, 28);
    picture.SetBounds(PictureLeft - dx, top, 32, 32);
    // The file text takes the upper half of the row and the description starts 16 lower. AutoSize
    // goes off before the bounds are set, so that a long or empty text cannot change the fixed
    // width.
    for (ui::Label* l : {&fileText, &descrText}) {
        l->AutoSize = false;
        l->SetBounds(TextLeft - dx, l == &fileText ? top : top + 16, TextWidth, 14);
    }
    fileText.Font.Style = ui::fsBold;
}

// The close button goes with the others, beside Path: wherever the panel stands beside its kind, the
// button to close it is at hand and the side panel needs no row of its own below.
void PlaceSidePanelButtons(ui::Panel& panel, ui::Shape& dock, ui::Button& select, ui::Button& characteristics,
                           ui::Button& path) {
    // Used for both side panels, so a change here moves the environment's and the simulation's
    // buttons alike. The three rows end at 30, 62 and 92, inside the height of 94.
    panel.SetBounds(4, 0, 368, 94);
    panel.BevelOuter = ui::bvNone;
    dock.SetBounds(0, 10, 8, 32);
    dock.Pen.Color = ui::clNavy;
    dock.Brush.Color = ui::clNavy;
    select.SetBounds(48, 2, 316, 28);
    characteristics.SetBounds(48, 34, 316, 28);
    // Path fills only the left of its row, from 48 to 158. The close buttons are placed by the
    // constructor at 280 with a width of 84, which ends them at 364, flush with the two wide
    // buttons above.
    path.SetBounds(48, 66, 110, 26);
}

// The two halves of the window and the side panel beside each: they fit a laptop's screen of 1366x768
// under its title bar and desktop panel. The side panel is wide enough for the calendar's two groups side
// by side.
constexpr int HalfWidth = 600, SideLeft = 616, SideWidth = 720;
// The vertical positions follow from one another, so changing one height moves everything below
// it: the simulation half starts at 8 + 386 + 8 = 402 and the bottom line at 402 + 250 + 4 = 656.
constexpr int EnvirTop = 8, EnvirHeight = 386;
constexpr int SimulTop = EnvirTop + EnvirHeight + 8, SimulHeight = 250;
constexpr int BottomTop = SimulTop + SimulHeight + 4;

void Title(ui::Label& title) {
    title.SetBounds(8, 4, 200, 14);
    title.Font.Style = ui::fsBold;
    title.Font.Color = ui::clNavy;
}

} // namespace

// Sets up everything that does not depend on the language: positions, pictures and event handlers.
// Captions, hints and the month names are left to SetMainCaptions, so labels given a width of 0
// here have no final size yet.
TMainMenu::TMainMenu() : ui::Form("MainMenu") {
    CloseBoxButton = &ExitButton; // the close box asks as "Exit Program" does
    // Works out to 616 + 720 + 8 = 1344 wide and 656 + 28 + 4 = 688 high, which is what keeps the
    // window within the screen size named above.
    SetBounds(0, 0, SideLeft + SideWidth + 8, BottomTop + 28 + 4);
    BorderStyle = ui::bsSingle;
    Position = ui::poScreenCenter;

    // An edit that the user does not see, holding a kind code. It starts at SOL, one of the codes
    // that LabelSidePanel knows.
    FileExtEdit.Visible = false;
    FileExtEdit.SetBounds(0, 0, 40, 21);
    FileExtEdit.SetText("SOL");

    // ---- Environment and crop ----
    EnvirPanel.SetBounds(8, EnvirTop, HalfWidth, EnvirHeight);
    Title(DataBaseText);
    PlaceRow(22, DockClim, ClimateButton, ImageMClim, ClimateFileText, ClimateDescrText);
    // The warning sits directly under the climate row, which ends at 22 + 32 = 54. Its width of
    // 396 takes it to 592, and the climate and calendar texts below borrow that width, so it has
    // to be set before their loop.
    WarningLabel.AutoSize = false;
    WarningLabel.SetBounds(TextLeft, 54, 396, 14);
    WarningLabel.Font.Color = ui::clRed;
    PlaceRow(72, DockCalendar, CallendarButton, ImageCalendar, CalendarFileText, CalendarDescrText);
    // Nothing stands right of the climate and calendar rows: their texts reach the panel's edge, as the
    // program's own French descriptions need.
    for (ui::Label* l : {&ClimateFileText, &ClimateDescrText, &CalendarFileText, &CalendarDescrText})
        l->Width = WarningLabel.Width;
    PlaceRow(108, DockCrop, CropButton, ImageMCrop, CropFileText, CropDescrText);
    GrowingPeriodlabel.SetBounds(TextLeft, 140, 0, 0);
    LabelGDDay.SetBounds(TextLeft, 156, 0, 0);
    LabelGDDay.Font.Color = ui::clNavy;
    // The green outline surrounds the perennial group box with a margin of 4 on each side: 488
    // against 492, and 104 wide against 96. The clear brush keeps it from painting over what it
    // surrounds, so move or resize the two together.
    ShapePerennial.SetBounds(488, 104, 104, 72);
    ShapePerennial.Brush.Style = ui::bsClear;
    ShapePerennial.Pen.Color = ui::clGreen;
    GroupBoxPerennials.SetBounds(492, 108, 96, 64);
    EditYforage.SetBounds(8, 18, 50, 21);
    SpinYforage.SetBounds(60, 18, 17, 21);
    // In the edit's place, for a project, where the year cannot be changed here.
    LabelYforage.SetBounds(12, 22, 0, 0);
    // Holds the irrigation and field rows, each 32 high, at 4 and 44. The last argument of 4 in
    // their PlaceRow calls makes up for this panel's own left edge.
    ManagementPanel.SetBounds(4, 178, 592, 82);
    ManagementPanel.BevelOuter = ui::bvLowered;
    PlaceRow(4, DockIrri, IrrigationButton, ImageMIrri, IrriFileText, IrriDescrText, 4);
    PlaceRow(44, DockField, FieldButton, ImageMField, ManFileText, ManDescrText, 4);
    // Centred on the two rows together: it runs from 17 to 65, and its middle, 41, is half the
    // panel's height of 82.
    ImageMManag.SetBounds(500, 17, 48, 48);
    PlaceRow(266, DockSoil, SoilButton, ImageMSoil, ProfFileText, SoilDescrText);
    ImageSSoil.SetBounds(500, 266, 32, 32);
    PlaceRow(302, DockPhreat, PhreatButton, ImageSPhreat, PhreatFileText, PhreatDescrText);
    // Below the rows, where a project's panel stands: the note shows only while no project is loaded.
    LabelSoilKept.SetBounds(ButtonLeft, 340, 0, 0);
    LabelSoilKept.Font.Color = ui::clNavy;
    LabelSoilKept.Visible = false;
    // The three lines form a bracket that is open on the right: one along the top at 338, one down
    // the left side and one along the bottom at 382. The project panel and the run selector stand
    // between them at 346, both 28 high.
    BevelProj1.SetBounds(8, 338, 584, 2);
    BevelProj1.Shape = ui::bsTopLine;
    BevelProj2.SetBounds(8, 340, 2, 42);
    BevelProj2.Shape = ui::bsLeftLine;
    BevelProj3.SetBounds(8, 382, 584, 2);
    BevelProj3.Shape = ui::bsTopLine;
    DisplayProjectPanel.SetBounds(16, 346, 300, 28);
    LabelTypeProject.SetBounds(8, 7, 0, 0);
    LabelTypeProject.Font.Style = ui::fsBold;
    MultiplePanel.SetBounds(330, 346, 130, 28);
    EditRunNr.SetBounds(4, 3, 80, 21);
    // The run number cannot be typed; the spin button beside it has handlers for stepping down and
    // up.
    EditRunNr.ReadOnly = true;
    SpinButtonRun.SetBounds(88, 3, 17, 21);

    // ---- Environment side panel (beside the environment, aligned with the kind it acts on) ----
    BackPanel.SetBounds(SideLeft, EnvirTop, SideWidth, EnvirHeight);
    // Starts hidden, so that the scene picture given the same bounds further down is what shows at
    // first.
    BackPanel.Visible = false;
    ShapeBack.SetBounds(0, 0, SideWidth, EnvirHeight);
    ShapeBack.Brush.Color = ui::clSilver;
    BevelLeftDock.SetBounds(0, 0, 2, EnvirHeight);
    BevelLeftDock.Shape = ui::bsLeftLine;
    ShapeCX.SetBounds(0, 0, SideWidth, 4);
    ShapeCX2.SetBounds(0, EnvirHeight - 4, SideWidth, 4);
    PlaceSidePanelButtons(DBPanel, ShapeDock, SelectButton, CharacteristicsButton, PathButton);
    // All six pictures lie on the same spot, left of the select button, so only the one for the
    // kind in hand should be visible at a time.
    for (ui::Image* i : {&ImageClimate, &ImageCrop, &ImageIrri, &ImageField, &ImageSoil, &ImagePhreat})
        i->SetBounds(12, 10, 32, 32);
    // Fits under the button panel, which ends at 94, and above the lower strip at 382, since 164 +
    // 200 = 364. Its two group boxes stand side by side, from 4 to 360 and from 364 to 710.
    CropPanel.SetBounds(4, 164, 714, 200);
    CropPanel.Visible = false;
    GroupBoxCalendar.SetBounds(4, 2, 356, 196);
    RadioCalSpecify.SetBounds(8, 20, 16, 17);
    LabelSpecifyStart.SetBounds(26, 22, 0, 0);
    PanelSpecifyStart.SetBounds(26, 40, 180, 28);
    PanelSpecifyStart.BevelOuter = ui::bvNone;
    ComboDay.SetBounds(4, 3, 50, 21);
    ComboDay.Style = ui::csDropDownList;
    // The list runs from 1 to 31 whatever the month. Positions count from 0, so day 1 is item 0
    // and a day number is the item index plus 1.
    for (int d = 1; d <= 31; ++d)
        ComboDay.Items.push_back(std::to_string(d));
    // The month list gets its items from SetMainCaptions, because the names depend on the
    // language. Until that has run there is nothing to select.
    ComboMonth.SetBounds(58, 3, 118, 21);
    ComboMonth.Style = ui::csDropDownList;
    YearPanel.SetBounds(26, 70, 200, 28);
    YearPanel.BevelOuter = ui::bvNone;
    LabelCal1.SetBounds(4, 7, 0, 0);
    EditYear.SetBounds(130, 3, 60, 21);
    // These coordinates fall inside the area of the year panel, which covers 70 to 98, so the note
    // and the panel are alternatives and should not be visible together.
    LabelNoClimateFile.SetBounds(30, 78, 0, 0);
    RadioCalFile.SetBounds(8, 104, 160, 17);
    GroupBoxSelected.SetBounds(26, 122, 326, 44);
    CalendarFileTextBis.SetBounds(8, 14, 0, 0);
    CalendarFileTextBis.Font.Style = ui::fsBold;
    // A description can be longer than the box, so its width is fixed at 310, which ends it at 318
    // within the box's 326.
    CalendarDescrTextBis.AutoSize = false;
    CalendarDescrTextBis.SetBounds(8, 28, 310, 14);
    LabelGrowingCycleBis.SetBounds(26, 168, 0, 0);
    LabelGrowingCycle.SetBounds(8, 180, 0, 0);
    GroupBoxCalendarPerennial.SetBounds(364, 2, 346, 58);
    LabelNo1stYear.SetBounds(8, 18, 0, 0);
    LabelGPperennail.SetBounds(8, 36, 0, 0);
    CloseDBButton.SetBounds(280, 66, 84, 26);

    // ---- Simulation ----
    SimulationPanel.SetBounds(8, SimulTop, HalfWidth, SimulHeight);
    Title(SimulationText);
    PeriodButton.SetBounds(ButtonLeft, 24, KindButtonWidth, 28);
    ImagePeriod.SetBounds(PictureLeft, 22, 32, 32);
    // The three labels begin on the same spot. Where the second and third belong depends on the
    // width of the text before them, which is not known until the captions are set.
    LabelSimP.SetBounds(TextLeft, 30, 0, 0);
    FromSimLabel.SetBounds(TextLeft, 30, 0, 0);
    ToSimLabel.SetBounds(TextLeft, 30, 0, 0);
    PlaceRow(58, DockIni, InitialButton, ImageMIni, SWCIniFileText, SWCIniDescrText);
    PlaceRow(94, DockOffS, OffSeasonButton, ImageMOff, OffSeasonFileText, OffSeasonDescrText);
    // Stands within the off-season row, where the file text and description go, so it should show
    // only while those two are empty or hidden.
    LabelNoOffS.SetBounds(TextLeft, 102, 0, 0);
    LabelNoOffS.Font.Color = ui::clNavy;
    PlaceRow(130, DockProject, ProjectButton, ImageMProj, ProjectFileText, ProjectDescrText);
    PlaceRow(166, DockObs, ObservationsButton, ImageMObs, ObsFileText, ObsDescrText);
    UndoProjButton2.SetBounds(TextLeft, 206, 220, 28);
    SimulationButton.SetBounds(490, 58, 100, 40);
    SimulationButton.Font.Style = ui::fsBold;
    ImageAC.SetBounds(502, 106, 76, 60);

    // ---- Simulation side panel ----
    BackPanelSimul.SetBounds(SideLeft, SimulTop, SideWidth, SimulHeight);
    BackPanelSimul.Visible = false;
    PlaceSidePanelButtons(DBPanelBis, ShapeDockBis, SelectButtonBis, CharacteristicsButtonBis, PathButtonBis);
    for (ui::Image* i : {&ImageIni, &ImageOffS, &ImageProj, &ImageObs})
        i->SetBounds(12, 10, 32, 32);
    // The same bounds that PlaceSidePanelButtons gives the characteristics button. If the button
    // moves, this frame has to move with it.
    ShapeGray.SetBounds(48, 34, 316, 28);
    // A grey frame round the disabled characteristics button: filled, it would hide the button's caption.
    ShapeGray.Brush.Style = ui::bsClear;
    ShapeGray.Pen.Color = ui::clSilver;
    ShapeGray.Visible = false;
    // Same place in its panel as the other close button, so the two side panels look alike.
    CloseSimulButton.SetBounds(280, 66, 84, 26);

    PanelSimCropNoCover.SetBounds(8, BottomTop, HalfWidth, 30);
    LabelWarningSimPeriod.SetBounds(8, 8, 0, 0);
    LabelWarningSimPeriod.Font.Color = ui::clRed;
    // Right-aligned with the side panels: it starts at 616 + 720 - 140 = 1196 and ends where they
    // do, at 1336.
    ExitButton.SetBounds(SideLeft + SideWidth - 140, BottomTop, 140, 28);

    // The size of 25 must match the number of entries. One entry too many does not compile, but
    // one too few leaves a null image pointer at the end, which the loop below would dereference.
    // SIM and RUN occur only as picture codes; LabelSidePanel has no captions for them.
    const std::array<std::pair<ui::Image*, const char*>, 25> pictures{{
        {&ImageMClim, "CLI"},   {&ImageCalendar, "CAL"}, {&ImageMCrop, "CRO"},  {&ImageMIrri, "IRR"},
        {&ImageMField, "MAN"},  {&ImageMManag, "MAN"},   {&ImageMSoil, "SOL"},  {&ImageSSoil, "SOL"},
        {&ImageSPhreat, "GWT"}, {&ImageClimate, "CLI"},  {&ImageCrop, "CRO"},   {&ImageIrri, "IRR"},
        {&ImageField, "MAN"},   {&ImageSoil, "SOL"},     {&ImagePhreat, "GWT"}, {&ImagePeriod, "SIM"},
        {&ImageMIni, "SW0"},    {&ImageMOff, "OFF"},     {&ImageMProj, "PRO"},  {&ImageMObs, "OBS"},
        {&ImageAC, "RUN"},      {&ImageIni, "SW0"},      {&ImageOffS, "OFF"},   {&ImageProj, "PRO"},
        {&ImageObs, "OBS"},
    }};
    for (auto [image, kind] : pictures)
        DrawKindPicture(*image, kind);
    // While no side panel is open its place shows what the half of the window is about.
    ImageEnvirScene.SetBounds(BackPanel.Left, BackPanel.Top, BackPanel.Width, BackPanel.Height);
    DrawEnvironmentScene(ImageEnvirScene);
    // The bounds are copied from the panel so that picture and panel cover exactly the same area.
    // This only works after the panel has been placed above.
    ImageSimulScene.SetBounds(BackPanelSimul.Left, BackPanelSimul.Top, BackPanelSimul.Width,
                              BackPanelSimul.Height);
    DrawSimulationScene(ImageSimulScene);

    // ---- Wiring ----
    auto wire = [this](ui::Control& c, void (TMainMenu::*handler)(ui::Control&)) {
        // The stored function keeps its own copies of the window pointer and the handler, so it
        // stays valid after the constructor returns, for as long as the window lives at the same
        // address. Assigning OnClick replaces what was there, so a control wired twice keeps only
        // the last handler.
        c.OnClick = [this, handler](ui::Control& s) { (this->*handler)(s); };
    };
    // A project is loaded with its first run, so a showing opens on run 1 (not on the run shown last).
    OnShow = [this](ui::Control&) { runNr_ = 1; };
    OnActivate = [this](ui::Control& s) { FormActivate(s); };
    wire(ExitButton, &TMainMenu::ExitButtonClick);
    wire(ClimateButton, &TMainMenu::ClimateButtonClick);
    wire(CallendarButton, &TMainMenu::CallendarButtonClick);
    wire(CropButton, &TMainMenu::CropButtonClick);
    wire(IrrigationButton, &TMainMenu::IrrigationButtonClick);
    wire(FieldButton, &TMainMenu::FieldButtonClick);
    wire(SoilButton, &TMainMenu::SoilButtonClick);
    wire(PhreatButton, &TMainMenu::PhreatButtonClick);
    wire(InitialButton, &TMainMenu::InitialButtonClick);
    wire(OffSeasonButton, &TMainMenu::OffSeasonButtonClick);
    wire(ProjectButton, &TMainMenu::ProjectButtonClick);
    wire(ObservationsButton, &TMainMenu::ObservationsButtonClick);
    wire(CloseDBButton, &TMainMenu::CloseDBButtonClick);
    wire(CloseSimulButton, &TMainMenu::CloseSimulButtonClick);
    wire(PathButton, &TMainMenu::PathButtonClick);
    // Both Path buttons share one handler, as do both select buttons below, while the
    // characteristics and close buttons have one for each side panel. A change to a shared handler
    // therefore affects both halves of the window.
    wire(PathButtonBis, &TMainMenu::PathButtonClick);
    wire(PeriodButton, &TMainMenu::PeriodButtonClick);
    wire(SimulationButton, &TMainMenu::SimulationButtonClick);
    // The picture starts a run just as the button does.
    wire(ImageAC, &TMainMenu::SimulationButtonClick);
    wire(UndoProjButton2, &TMainMenu::UndoProjButton2Click);
    wire(CharacteristicsButton, &TMainMenu::CharacteristicsButtonClick);
    wire(CharacteristicsButtonBis, &TMainMenu::CharacteristicsButtonBisClick);
    wire(SelectButton, &TMainMenu::SelectButtonClick);
    wire(SelectButtonBis, &TMainMenu::SelectButtonClick);
    // A spin button reports its two halves through separate events, so it cannot go through wire,
    // which sets only OnClick.
    SpinButtonRun.OnDownClick = [this](ui::Control& s) { SpinButtonRunDownClick(s); };
    SpinButtonRun.OnUpClick = [this](ui::Control& s) { SpinButtonRunUpClick(s); };
    // The list type is written out because the pointers differ in type, images beside labels, and
    // the compiler could not deduce a common one from a bare list. The same pattern serves each
    // kind below: row picture, file name and side-panel picture lead to one display.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&ImageSSoil, &ProfFileText, &ImageSoil})
        wire(*c, &TMainMenu::DisplaySoilClick);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&ImageSPhreat, &PhreatFileText, &ImagePhreat})
        wire(*c, &TMainMenu::DisplayGroundwaterClick);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&ImageMField, &ManFileText, &ImageField})
        wire(*c, &TMainMenu::DisplayFieldClick);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&ImageMIni, &SWCIniFileText, &ImageIni})
        wire(*c, &TMainMenu::DisplayIniClick);
    wire(ImagePeriod, &TMainMenu::ImagePeriodClick);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&ImageMClim, &ClimateFileText, &ImageClimate,
                                                              &CalendarFileTextBis})
        wire(*c, &TMainMenu::DisplayClimateClick);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&ImageMProj, &ProjectFileText, &ImageProj})
        wire(*c, &TMainMenu::DisplayProjectClick);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&ImageCalendar, &CalendarFileText})
        wire(*c, &TMainMenu::DisplayCalendarClick);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&ImageMIrri, &IrriFileText, &ImageIrri})
        wire(*c, &TMainMenu::DisplayIrrigationClick);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&ImageMOff, &OffSeasonFileText, &ImageOffS})
        wire(*c, &TMainMenu::DisplayOffSeasonClick);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&ImageMObs, &ObsFileText, &ImageObs})
        wire(*c, &TMainMenu::DisplayObservationsClick);
    // The crop's pictures and file name show its characteristics (the display of its kind).
    for (ui::Control* c : std::initializer_list<ui::Control*>{&ImageMCrop, &CropFileText, &ImageCrop})
        c->OnClick = [this](ui::Control&) { ShowDisplay(ShowCropDisplay); };
    // The two pictures of the soil row behave differently: this one has its own handler, while
    // ImageSSoil opens the same display as the file name.
    wire(ImageMSoil, &TMainMenu::ImageMSoilClick);
    wire(ImageMManag, &TMainMenu::ImageMManagClick);

    ComboDay.OnChange = [this](ui::Control& s) { ComboDayChange(s); };
    ComboMonth.OnChange = [this](ui::Control& s) { ComboMonthChange(s); };
    wire(EditYear, &TMainMenu::EditYearClick);
    EditYear.OnExit = [this](ui::Control& s) { EditYearExit(s); };
    // The key is passed on by reference, so the handler can change it as well as read it.
    // Clicking, leaving the field and pressing a key are three separate paths into the year's
    // handling.
    EditYear.OnKeyDown = [this](ui::Control& s, int& k) { EditYearKeyDown(s, k); };
    wire(RadioCalFile, &TMainMenu::RadioCalFileClick);
    wire(RadioCalSpecify, &TMainMenu::RadioCalSpecifyClick);
    wire(LabelSpecifyStart, &TMainMenu::LabelSpecifyStartClick);
    wire(EditYforage, &TMainMenu::EditYforageClick);
    EditYforage.OnExit = [this](ui::Control& s) { EditYforageExit(s); };
    EditYforage.OnKeyDown = [this](ui::Control& s, int& k) { EditYforageKeyDown(s, k); };
    // The year of a perennial crop can be typed or stepped, so a rule about its range has to hold
    // in the exit and key handlers as well as in these two.
    SpinYforage.OnDownClick = [this](ui::Control& s) { SpinYforageDownClick(s); };
    SpinYforage.OnUpClick = [this](ui::Control& s) { SpinYforageUpClick(s); };
}

// Sets the texts of the window that depend only on the language, where 1 means French and any
// other value gives English. It touches no position or handler, so it can run again after a change
// of language. The copies at the end rely on the hints and captions set earlier in the same run.
void TMainMenu::SetMainCaptions() {
    const bool fr = Language == 1;
    // Returns a std::string rather than a pointer, which is what lets the hints below be joined
    // with +.
    auto t = [fr](const char* en, const char* f) { return std::string(fr ? f : en); };
    SetCaption(t(" Main menu", " Menu principal"));
    DataBaseText.SetCaption(t("Environment and Crop", "Environnement/Culture"));
    SimulationText.SetCaption(t("Simulation", "Simulation"));
    ExitButton.SetCaption(t("Exit Program", "Fin de session"));
    CloseDBButton.SetCaption(t("Close", "Fermer"));
    UndoProjButton2.SetCaption(t("UNDO project selection", "ANNULER la sélection du projet"));
    PathButton.SetCaption(t("Path", "Dossier"));
    ClimateButton.SetCaption(t("Climate", "Climat"));
    CropButton.SetCaption(t("Crop", "Culture"));
    CallendarButton.SetCaption(t("Calendar", "Calendrier"));
    IrrigationButton.SetCaption(t("Irrigation", "Irrigation"));
    FieldButton.SetCaption(t("Field", "Champ"));
    SoilButton.SetCaption(t("Soil profile", "Profil de sol"));
    PhreatButton.SetCaption(t("Groundwater", "Aquifère"));
    PeriodButton.SetCaption(t("Simulation period", "Période"));
    InitialButton.SetCaption(t("Initial conditions", "Conditions initiales"));
    OffSeasonButton.SetCaption(t("Off-season", "Hors saison"));
    ProjectButton.SetCaption(t("Project", "Projet"));
    ObservationsButton.SetCaption(t("Field data", "Données terrain"));
    SimulationButton.SetCaption(t("Run", "Simuler"));
    SimulationButton.Hint = t("switch to GDDay mode if temperature limits canopy development",
                              "Passer au mode GDD si la température limite le développement de la culture");
    LabelSimP.SetCaption(t("Simulation period:", "Période de simulation:"));
    LabelWarningSimPeriod.SetCaption(t("Simulation period does not cover crop growing period",
                                       "La période de simulation ne couvre pas la période de croissance"));
    LabelNoOffS.SetCaption(t("Simulation period linked to cropping period",
                             "Période de simulation liée au cycle de croissance"));

    // Pictures: "Click to display ..." / "Cliquer pour afficher ...".
    const std::string click = t("Click to display ", "Cliquer pour afficher ");
    // Each hint is the common opening plus its object, as in "Click to display climate
    // characteristics". The opening ends in a space, so the parts must not start with one.
    ImageMClim.Hint = click + t("climate characteristics", "les caractéristiques du climat");
    ImageCalendar.Hint = click + t("calendar characteristics", "les caractéristiques du calendrier");
    ImageMCrop.Hint = click + t("crop parameters", "les paramètres de la culture");
    ImageMIrri.Hint = click + t("irrigation management", "la gestion de l'irrigation");
    ImageMField.Hint = click + t("field management", "la gestion du champ");
    ImageMManag.Hint = click + t("management", "la gestion");
    ImageMSoil.Hint = click + t("soil characteristics", "les caractéristiques du sol");
    ImageSSoil.Hint = click + t("soil profile characteristics", "les caractéristiques du profil de sol");
    ImageSPhreat.Hint = click + t("groundwater characteristics", "les caractéristiques de l'aquifère");
    ImagePeriod.Hint = click + t("simulation period", "la période de simulation");
    ImageMIni.Hint = click + t("initial conditions", "les conditions initiales");
    ImageMOff.Hint = click + t("off-season conditions", "les conditions hors saison");
    ImageMProj.Hint = click + t("project characteristics", "les caractéristiques du projet");
    ImageMObs.Hint = click + t("field data", "les données de terrain");
    // This picture starts a run instead of opening a display, so it does without the common
    // opening.
    ImageAC.Hint = t("Click to run a simulation", "Cliquer pour lancer une simulation");

    // The growing period and the perennial year.
    GroupBoxCalendar.SetCaption(t(" Growing period ", " Période de croissance"));
    LabelSpecifyStart.SetCaption(t(" specify start .................", " spécifier le début ..........."));
    LabelCal1.SetCaption(t(" Year of simulation", " Année de simulation"));
    RadioCalFile.SetCaption(t("Calendar file", "Fichier de calendrier"));
    GroupBoxSelected.SetCaption(t(" Selected file ", " Fichier sélectionné "));
    LabelNoClimateFile.SetCaption(t("Climatic data not linked to a spedific year",
                                    "Données climatiques non liées à une année spécifique"));
    GroupBoxCalendarPerennial.SetCaption(t(" Perennial crop ", " Culture pérenne "));
    LabelNo1stYear.SetCaption(t("NOT a Sowing/Planting year", "PAS une année de Semis/Repiquage"));
    LabelGPperennail.SetCaption(
        t("Growing period: Crop/Climate specific", "Période de croissance: spécifique Culture/Climat"));
    GroupBoxPerennials.SetCaption(t(" Perennial ", " Pérenne "));
    // Replacing the items could lose the selection, so the index is read first and put back
    // afterwards. An index means the same month in both lists: with item 2 selected, March becomes
    // mars and the chosen month stays the same.
    const int month = ComboMonth.ItemIndex();
    const auto& names = fr ? MonthNamesFR : MonthNamesEN;
    ComboMonth.Items.assign(names.begin(), names.end());
    ComboMonth.SetItemIndex(month);

    // The file texts and the side-panel pictures show where a click leads.
    ClimateFileText.Hint = ImageClimate.Hint = CalendarFileTextBis.Hint = ImageMClim.Hint;
    // Copying the hint instead of repeating the text keeps a file name and its picture in step.
    // The copies must stay below the block that sets the picture hints, or they would carry the
    // text of the previous language.
    CalendarFileText.Hint = ImageCalendar.Hint;
    CropFileText.Hint = ImageCrop.Hint = ImageMCrop.Hint;
    IrriFileText.Hint = ImageIrri.Hint = ImageMIrri.Hint;
    ManFileText.Hint = ImageField.Hint = ImageMField.Hint;
    // Taken from ImageSSoil, not ImageMSoil, because the file name and the side-panel picture
    // share their click handler with the former.
    ProfFileText.Hint = ImageSoil.Hint = ImageSSoil.Hint;
    PhreatFileText.Hint = ImagePhreat.Hint = ImageSPhreat.Hint;
    SWCIniFileText.Hint = ImageIni.Hint = ImageMIni.Hint;
    OffSeasonFileText.Hint = ImageOffS.Hint = ImageMOff.Hint;
    ProjectFileText.Hint = ImageProj.Hint = ImageMProj.Hint;
    ObsFileText.Hint = ImageObs.Hint = ImageMObs.Hint;
    // The simulation side repeats the captions of the environment side, so these two lines have to
    // come after CloseDBButton and PathButton get theirs.
    CloseSimulButton.SetCaption(CloseDBButton.Caption());
    PathButtonBis.SetCaption(PathButton.Caption());
}

// Puts the captions for one kind of file on the select and characteristics buttons of the side
// panel that serves it. With "OFF", for example, the simulation panel's select button reads
// "Select Off-Season conditions file" in English. A code that is not in the table changes nothing,
// so the buttons keep their earlier captions and state.
void TMainMenu::LabelSidePanel(const std::string& Kind) {
    struct Captions {
        const char *Kind, *SelectEN, *CharEN, *SelectFR, *CharFR;
    };
    // Each row holds the code, then both English captions, then both French ones. All the fields
    // are plain strings, so a swapped pair would compile and show the wrong text. PRO and PRM have
    // separate rows with the same captions.
    static const Captions table[] = {
        {"SOL", "Select/Create Soil profile file", "Display/Update Soil profile characteristics",
         "Sélectionner/Créer Fichier de profil de sol", "Afficher/Editer Caractéristiques profil"},
        {"GWT", "Select/Create Groundwater file", "Display/Update Groundwater characteristics",
         "Sélectionner/Créer Fichier d'aquifère", "Afficher/Editer Caractéristiques aquifère"},
        {"CRO", "Select/Create Crop file", "Display/Update Crop characteristics",
         "Sélectionner/Créer Fichier de culture", "Afficher/Editer Caractéristiques culture"},
        {"CLI", "Select/Create Climate file", "Display/Update Climate characteristics",
         "Sélectionner/Créer Fichier de climat", "Afficher/Editer Caractéristiques climat"},
        {"CAL", "Select/Create Calendar file", "Display/Update Calendar characteristics",
         "Sélectionner/Créer Fichier de calendrier", "Afficher/Editer Caractéristiques calendrier"},
        {"MAN", "Select/Create Field management file", "Display/Update Field management",
         "Sélectionner/Créer Fichier de gestion de champ", "Afficher/Editer Gestion de champ"},
        {"IRR", "Select/Create Irrigation file", "Display/Update Irrigation management",
         "Sélectionner/Créer Fichier d'irrigation", "Afficher/Editer Gestion de l'irrigation"},
        {"SW0", "Select/Create Initial conditions file", "Display/Update Initial conditions",
         "Sélectionner/Créer Fichier des conditions initiales", "Afficher/Editer Conditions initiales"},
        {"OFF", "Select Off-Season conditions file", "Display/Update Off-Season conditions",
         "Sélectionner Fichier des conditions hors-saison", "Afficher/Editer Conditions hors-saison"},
        {"OBS", "Select/Create Field data file", "Display/Update Field data",
         "Sélectionner/Créer Fichier des données de terrain", "Afficher/Editer Données de terrain"},
        {"PRO", "Select/Create Project file", "Display/Update Project characteristics",
         "Sélectionner/Créer Fichier de projet", "Afficher/Editer Caractéristiques du projet"},
        {"PRM", "Select/Create Project file", "Display/Update Project characteristics",
         "Sélectionner/Créer Fichier de projet", "Afficher/Editer Caractéristiques du projet"},
    };
    // Decides which side panel is labelled. A new simulation kind has to be added here as well as
    // to the table; with only a table row, its captions would land on the environment panel's
    // buttons.
    const bool simulationKind =
        Kind == "SW0" || Kind == "OFF" || Kind == "OBS" || Kind == "PRO" || Kind == "PRM";
    for (const Captions& c : table) {
        // Kind is a std::string, so this compares the characters and not the addresses. The loop
        // runs on after a match, which does no harm because each code occurs once.
        if (Kind != c.Kind) continue;
        ui::Button& select = simulationKind ? SelectButtonBis : SelectButton;
        ui::Button& characteristics = simulationKind ? CharacteristicsButtonBis : CharacteristicsButton;
        select.SetCaption(LangText(c.SelectEN, c.SelectFR));
        characteristics.SetCaption(LangText(c.CharEN, c.CharFR));
        // Labelling also enables the button again, so a caller that wants it disabled must do that
        // after this call, not before.
        characteristics.Enabled = true;
        // The grey frame marks the disabled button of the simulation panel, so it goes when that
        // button is enabled. The environment panel's button has no such frame, and its kinds leave
        // this one as it was.
        if (simulationKind) ShapeGray.Visible = false;
    }
}
