/*
 * Gathers the answers for a new project in one window object and turns them into the periods of
 * its runs. The controls show the answers, while plain fields beside them hold file choices, day
 * numbers and the run count, so a change has to reach both. From there the path leads to the
 * growing and simulation periods, which feed the grids, the calendar page and the written project.
 * The climate takes another route, through the shared state, so cancelling involves more than
 * dropping the window's own fields. The window object has to exist before it can be opened.
 */
#pragma once
// The project composer: a new single-run (".PRO") or successive-years (".PRM") project put together from
// the current environment. The person chooses the files of every kind, the onset of the growing period,
// the simulation period of the first run and how the next runs start, and sees the runs in the period
// grids and the schematic calendar; Create writes the project and loads its run 1.
//
// OpenCreateProjMMenu writes the kind into the hidden EditProjectType ("PRO" or "PRM1") and shows the
// window modally. After it closes the shared state holds run 1 of the new project (Create) or the current
// project reloaded (Cancel, close box). A climate file chosen here goes into the shared state at once,
// because the periods need it.
#include "project/windows/ScheduleCalendar.h"
#include "project_files/RunPeriods.h"
#include "ui/Ui.h"

#include <array>
#include <string>

// A file choice of the window: name, full name and description.
struct ComposerFile {
    // An unmade choice carries the constant NoFileName in Name and Full alike. Test against that
    // constant, and set both members together, or the window would show one file and use another.
    std::string Name = NoFileName;
    std::string Full = NoFileName;
    // Starts empty, unlike the two names, so it cannot tell whether a file was chosen: a chosen
    // file may also have an empty description.
    std::string Description;
};

// Members are constructed in the order they are declared and destroyed in reverse. A control gets
// the address of its parent in its initialiser, so the parent must be declared above it; moved
// below, the child would be handed an object that is not built yet. The same addresses are the
// reason the window must stay where it was constructed.
class TCreateProjMMenu : public ui::Form {
public:
    // When the body runs, the controls and fields below have been built with their initial values.
    // The global CreateProjMMenu cannot yet point to this object, so code called from here has to
    // use the members directly.
    TCreateProjMMenu();

    // ---- Left column: one button per page ----
    ui::Image ImageClim{this, "ImageClim"}, ImageCalendarFile{this, "ImageCalendarFile"},
        ImageCrop{this, "ImageCrop"}, ImageIrri{this, "ImageIrri"}, ImageField{this, "ImageField"},
        ImageSoil{this, "ImageSoil"}, ImagePhreat{this, "ImagePhreat"}, ImageSimul{this, "ImageSimul"},
        ImageIni{this, "ImageIni"}, ImageOff{this, "ImageOff"}, ImageFieldData{this, "ImageFieldData"},
        ImageCalendar{this, "ImageCalendar"};
    ui::Button ClimButton{this, "ClimButton"}, CalendarFileButton{this, "CalendarFileButton"},
        CropButton{this, "CropButton"}, IrriButton{this, "IrriButton"}, FieldButton{this, "FieldButton"},
        SoilButton{this, "SoilButton"}, PhreatButton{this, "PhreatButton"},
        SimulationButton{this, "SimulationButton"}, IniButton{this, "IniButton"},
        OffButton{this, "OffButton"}, ObsButton{this, "ObsButton"}, CalendarButton{this, "CalendarButton"};
    // Third part of a left-column entry, after its image and button. The names do not follow one
    // pattern: ObsButton belongs with ImageFieldData and ShapeObs, and CalendarButton with
    // ImageCalendar and ShapeCal. The parts therefore have to be matched explicitly, not by
    // building one name from another.
    ui::Shape ShapeClim{this, "ShapeClim"}, ShapeCalendarFile{this, "ShapeCalendarFile"},
        ShapeCrop{this, "ShapeCrop"}, ShapeIrri{this, "ShapeIrri"}, ShapeField{this, "ShapeField"},
        ShapeSoil{this, "ShapeSoil"}, ShapePhreat{this, "ShapePhreat"}, ShapeSimul{this, "ShapeSimul"},
        ShapeIni{this, "ShapeIni"}, ShapeOff{this, "ShapeOff"}, ShapeObs{this, "ShapeObs"},
        ShapeCal{this, "ShapeCal"};
    ui::Shape ShapeTop{this, "ShapeTop"}, ShapeVert{this, "ShapeVert"}, ShapeBot{this, "ShapeBot"};

    // ---- Project kind ----
    ui::GroupBox GroupBoxType{this, "GroupBoxType"};
    ui::Label LabelPro1{&GroupBoxType, "LabelPro1"};
    ui::Label LabelCropType{&GroupBoxType, "LabelCropType"};
    ui::Label LabelNrRuns{&GroupBoxType, "LabelNrRuns"};
    ui::Label LabelDots{&GroupBoxType, "LabelDots"};
    // Holds text, whereas NrRuns holds the number. What is typed counts only once it has been
    // read, which is the task of EditNrRunsExit when the focus leaves; SpinNrRunsClick is the
    // other way in.
    ui::Edit EditNrRuns{&GroupBoxType, "EditNrRuns"};
    ui::SpinButton SpinNrRuns{&GroupBoxType, "SpinNrRuns"};
    // Must be filled before the window is shown, because the kind comes in through this text. Note
    // that the text for successive years is "PRM1", not the file extension, so a comparison with
    // "PRM" would fail.
    ui::Edit EditProjectType{&GroupBoxType, "EditProjectType"}; // hidden: "PRO" or "PRM1"
    ui::Panel PanelNoClimate{this, "PanelNoClimate"};
    // Says why a project of successive years holds fewer years than asked: the climate data end.
    ui::Label LabelRunsFound{this, "LabelRunsFound"};
    ui::Panel HidePanel{this, "HidePanel"};

    // Twelve buttons in the left column lead to eight sheets here. Irrigation and field share
    // TabSheetManagement, soil and groundwater share TabSheetSoil, and the period, initial
    // conditions and off-season share TabSheetSimulation: 2 + 2 + 3 buttons for three sheets, and
    // five buttons with a sheet each. For the shared ones, choosing the sheet is not enough; the
    // inner page control must be set too.
    ui::PageControl PageControlFileManagement{this, "PageControlFileManagement"};

    // ---- Climate ----
    ui::TabSheet TabSheetClim{&PageControlFileManagement, "TabSheetClim"};
    // The first page selects the file and the other four show one series each. Those pages repeat
    // the file names in labels of their own, since a control is seen only on the sheet that is its
    // parent.
    ui::PageControl PageControlClim{&TabSheetClim, "PageControlClim"};
    ui::TabSheet TabSheetClimSelection{&PageControlClim, "TabSheetClimSelection"};
    ui::TabSheet TabSheetRain{&PageControlClim, "TabSheetRain"};
    ui::TabSheet TabSheetETo{&PageControlClim, "TabSheetETo"};
    ui::TabSheet TabSheetTemp{&PageControlClim, "TabSheetTemp"};
    ui::TabSheet TabSheetCO2{&PageControlClim, "TabSheetCO2"};
    ui::Label LabelClimFile{&TabSheetClimSelection, "LabelClimFile"};
    ui::Label ClimateFileText{&TabSheetClimSelection, "ClimateFileText"};
    ui::Label ClimateDescrText{&TabSheetClimSelection, "ClimateDescrText"};
    ui::Label LabelClimPeriod{&TabSheetClimSelection, "LabelClimPeriod"};
    ui::Label LabelClim1{&TabSheetClimSelection, "LabelClim1"};
    ui::Label LabelClimDash{&TabSheetClimSelection, "LabelClimDash"};
    ui::Label LabelClimN{&TabSheetClimSelection, "LabelClimN"};
    ui::Button SelectClimButton{&TabSheetClimSelection, "SelectClimButton"};
    ui::Button PathButtonClim{&TabSheetClimSelection, "PathButtonClim"};
    ui::GroupBox ClimatePanel{&TabSheetClimSelection, "ClimatePanel"};
    ui::Label LabelRainF{&ClimatePanel, "LabelRainF"}, RainfFileText{&ClimatePanel, "RainfFileText"},
        RainNameText{&ClimatePanel, "RainNameText"};
    ui::Label LabelEToF{&ClimatePanel, "LabelEToF"}, EToFileText{&ClimatePanel, "EToFileText"},
        EToNameText{&ClimatePanel, "EToNameText"};
    ui::Label LabelTempF{&ClimatePanel, "LabelTempF"}, TempFileText{&ClimatePanel, "TempFileText"},
        TempNameText{&ClimatePanel, "TempNameText"};
    ui::Label LabelCO2F{&ClimatePanel, "LabelCO2F"}, CO2FileText{&ClimatePanel, "CO2FileText"},
        CO2NameText{&ClimatePanel, "CO2NameText"};
    // The series of each plot page.
    ui::Label RainfFileText2{&TabSheetRain, "RainfFileText2"}, RainNameText2{&TabSheetRain, "RainNameText2"};
    ui::Image ImageRain{&TabSheetRain, "ImageRain"};
    ui::Label LabelNoRain{&TabSheetRain, "LabelNoRain"};
    ui::Label LabelFromRain{&TabSheetRain, "LabelFromRain"}, LabelToRain{&TabSheetRain, "LabelToRain"},
        LabelTypeR{&TabSheetRain, "LabelTypeR"};
    // Twin of EToFileText and EToNameText on the selection page. Both pairs must be rewritten when
    // the climate changes, or the plot would stand under the name of the previous file.
    ui::Label EToFileText2{&TabSheetETo, "EToFileText2"}, EToNameText2{&TabSheetETo, "EToNameText2"};
    ui::Image ImageETo{&TabSheetETo, "ImageETo"};
    ui::Label LabelNoETo{&TabSheetETo, "LabelNoETo"};
    ui::Label LabelFromETo{&TabSheetETo, "LabelFromETo"}, LabelToETo{&TabSheetETo, "LabelToETo"},
        LabelTypeE{&TabSheetETo, "LabelTypeE"};
    ui::Label TempFileText2{&TabSheetTemp, "TempFileText2"}, TempNameText2{&TabSheetTemp, "TempNameText2"};
    ui::Image ImageTemp{&TabSheetTemp, "ImageTemp"};
    ui::Label LabelNoTemp{&TabSheetTemp, "LabelNoTemp"};
    ui::Label LabelFromTemp{&TabSheetTemp, "LabelFromTemp"}, LabelToTemp{&TabSheetTemp, "LabelToTemp"},
        LabelTypeT{&TabSheetTemp, "LabelTypeT"};
    ui::Label CO2FileText2{&TabSheetCO2, "CO2FileText2"}, CO2NameText2{&TabSheetCO2, "CO2NameText2"};
    ui::Image ImageCO2{&TabSheetCO2, "ImageCO2"};
    ui::Image ImageCScale{&TabSheetCO2, "ImageCScale"};
    ui::Label LabelNoCO2{&TabSheetCO2, "LabelNoCO2"};
    ui::Label LabelFromCO2{&TabSheetCO2, "LabelFromCO2"}, LabelToCO2{&TabSheetCO2, "LabelToCO2"},
        LabelTypeCO2{&TabSheetCO2, "LabelTypeCO2"};

    // ---- Calendar file ----
    ui::TabSheet TabSheetCalendarFile{&PageControlFileManagement, "TabSheetCalendarFile"};
    ui::Label LabelCalFile{&TabSheetCalendarFile, "LabelCalFile"};
    ui::Label CalendarFileText{&TabSheetCalendarFile, "CalendarFileText"};
    ui::Label CalendarFileDescrText{&TabSheetCalendarFile, "CalendarFileDescrText"};
    ui::Button SelectCalendarFileButton{&TabSheetCalendarFile, "SelectCalendarFileButton"};
    ui::Button PathButtonCal{&TabSheetCalendarFile, "PathButtonCal"};

    // ---- Crop ----
    ui::TabSheet TabSheetCrop{&PageControlFileManagement, "TabSheetCrop"};
    ui::PageControl PageControlCrop{&TabSheetCrop, "PageControlCrop"};
    ui::TabSheet TabSheetCropSelection{&PageControlCrop, "TabSheetCropSelection"};
    ui::Label LabelCropFile{&TabSheetCropSelection, "LabelCropFile"};
    ui::Label CropFileTextA{&TabSheetCropSelection, "CropFileTextA"};
    ui::Label CropDescrTextA{&TabSheetCropSelection, "CropDescrTextA"};
    ui::Label LabelDGDDA{&TabSheetCropSelection, "LabelDGDDA"};
    ui::Label LengthCycleA{&TabSheetCropSelection, "LengthCycleA"};
    ui::Button SelectCropButton{&TabSheetCropSelection, "SelectCropButton"};
    ui::Button PathButtonCrop{&TabSheetCropSelection, "PathButtonCrop"};
    ui::GroupBox GroupBoxCropD1{&TabSheetCropSelection, "GroupBoxCropD1"};
    ui::Label LabelVar1{&GroupBoxCropD1, "LabelVar1"};
    // The onset is spread over day, month and year controls, while FirstCropDay keeps it as one
    // day number. ShowDate takes such a trio in one call, which keeps the three from showing parts
    // of different dates.
    ui::ComboBox ComboCropDay{&GroupBoxCropD1, "ComboCropDay"};
    ui::ComboBox ComboCropMonth{&GroupBoxCropD1, "ComboCropMonth"};
    // Parent of both the year field and its spin button, so showing or hiding the panel treats the
    // two as one and leaves day and month alone.
    ui::Panel PanelYear1{&GroupBoxCropD1, "PanelYear1"};
    ui::Edit EditCropYear{&PanelYear1, "EditCropYear"};
    ui::SpinButton SpinButtonCropYear{&PanelYear1, "SpinButtonCropYear"};
    ui::Panel PanelCalendarFile{&GroupBoxCropD1, "PanelCalendarFile"};
    ui::Label LabelCalendarFileSelected{&PanelCalendarFile, "LabelCalendarFileSelected"};
    ui::Panel PanelPerennial{&GroupBoxCropD1, "PanelPerennial"};
    ui::Label LabelPerennial{&PanelPerennial, "LabelPerennial"};
    ui::Button ButtonCropGP{&GroupBoxCropD1, "ButtonCropGP"};
    // Its close button is a child of the panel and disappears with it. ButtonCropGP lies outside,
    // in the group box, and so stays reachable when the panel is hidden.
    ui::Panel PanelCropGP{&GroupBoxCropD1, "PanelCropGP"};
    ui::Label StaticTextCropDay1{&PanelCropGP, "StaticTextCropDay1"};
    ui::Label StaticTextCropDayN{&PanelCropGP, "StaticTextCropDayN"};
    ui::Button CloseButtonCropGP{&PanelCropGP, "CloseButtonCropGP"};
    // Shows the perennial settings as labels only; the fields to change them are in
    // GroupBoxPerennial on the same sheet. New values have to be written to both boxes, as neither
    // reads the other.
    ui::GroupBox GroupBoxPerennialDisplay{&TabSheetCropSelection, "GroupBoxPerennialDisplay"};
    ui::Label LabelPD1{&GroupBoxPerennialDisplay, "LabelPD1"};
    ui::Label StaticLabelStartYear{&GroupBoxPerennialDisplay, "StaticLabelStartYear"};
    ui::Label LabelPD2{&GroupBoxPerennialDisplay, "LabelPD2"};
    ui::Label LabelPD3{&GroupBoxPerennialDisplay, "LabelPD3"};
    ui::Label StaticLabelLenghtLifeTime{&GroupBoxPerennialDisplay, "StaticLabelLenghtLifeTime"};
    ui::Label LabelRestartLifeCycleBis{&GroupBoxPerennialDisplay, "LabelRestartLifeCycleBis"};
    ui::Label LabelPD4{&GroupBoxPerennialDisplay, "LabelPD4"};
    ui::Button BitBtnModifyPerennials{&GroupBoxPerennialDisplay, "BitBtnModifyPerennials"};
    ui::GroupBox GroupBoxPerennial{&TabSheetCropSelection, "GroupBoxPerennial"};
    ui::Label LabelYearNr{&GroupBoxPerennial, "LabelYearNr"};
    ui::Edit EditYearPerennial{&GroupBoxPerennial, "EditYearPerennial"};
    ui::SpinButton SpinButtonYearPerennial{&GroupBoxPerennial, "SpinButtonYearPerennial"};
    ui::Label LabelYearPlanting{&GroupBoxPerennial, "LabelYearPlanting"};
    ui::Label LabelLifetime{&GroupBoxPerennial, "LabelLifetime"};
    // Has no spin button, unlike the year number above, so typing is the way to change it and
    // EditYearLifeTimeExit is where the text is dealt with.
    ui::Edit EditYearLifeTime{&GroupBoxPerennial, "EditYearLifeTime"};
    ui::Label LabelRestartLifeCycle{&GroupBoxPerennial, "LabelRestartLifeCycle"};
    ui::RadioButton RadioButtonStopCycle{&GroupBoxPerennial, "RadioButtonStopCycle"};
    ui::RadioButton RadioButtonRestartCycle{&GroupBoxPerennial, "RadioButtonRestartCycle"};
    ui::Button ButtonAssign{&GroupBoxPerennial, "ButtonAssign"};
    ui::Button ButtonCancelPer{&GroupBoxPerennial, "ButtonCancelPer"};

    // ---- Irrigation and field management ----
    ui::TabSheet TabSheetManagement{&PageControlFileManagement, "TabSheetManagement"};
    ui::PageControl PageControlManagement{&TabSheetManagement, "PageControlManagement"};
    ui::TabSheet TabSheetIrrigation{&PageControlManagement, "TabSheetIrrigation"};
    ui::TabSheet TabSheetField{&PageControlManagement, "TabSheetField"};
    ui::Label LabelIrriFile1{&TabSheetIrrigation, "LabelIrriFile1"};
    ui::Label IrriFileText{&TabSheetIrrigation, "IrriFileText"};
    ui::Label IrriDescrText{&TabSheetIrrigation, "IrriDescrText"};
    ui::Button SelectIrriButton{&TabSheetIrrigation, "SelectIrriButton"};
    ui::Button PathButtonIrri{&TabSheetIrrigation, "PathButtonIrri"};
    ui::Label LabelFieldfile1{&TabSheetField, "LabelFieldfile1"};
    ui::Label FieldFileText{&TabSheetField, "FieldFileText"};
    ui::Label FieldDescrText{&TabSheetField, "FieldDescrText"};
    ui::Button SelectFieldButton{&TabSheetField, "SelectFieldButton"};
    ui::Button PathButtonField{&TabSheetField, "PathButtonField"};

    // ---- Soil and groundwater ----
    ui::TabSheet TabSheetSoil{&PageControlFileManagement, "TabSheetSoil"};
    ui::PageControl PageControlSoil{&TabSheetSoil, "PageControlSoil"};
    ui::TabSheet TabSheetSoilSelection{&PageControlSoil, "TabSheetSoilSelection"};
    ui::TabSheet TabSheetPhreatSelection{&PageControlSoil, "TabSheetPhreatSelection"};
    ui::Label LabelSoilFile{&TabSheetSoilSelection, "LabelSoilFile"};
    ui::Label SoilFileText{&TabSheetSoilSelection, "SoilFileText"};
    ui::Label SoilDescrText{&TabSheetSoilSelection, "SoilDescrText"};
    ui::Button SelectSoilButton{&TabSheetSoilSelection, "SelectSoilButton"};
    ui::Button PathButtonSoil{&TabSheetSoilSelection, "PathButtonSoil"};
    ui::Label LabelPhreatFile{&TabSheetPhreatSelection, "LabelPhreatFile"};
    ui::Label PhreatFileText{&TabSheetPhreatSelection, "PhreatFileText"};
    ui::Label PhreatDescrText{&TabSheetPhreatSelection, "PhreatDescrText"};
    ui::Button SelectPhreatButton{&TabSheetPhreatSelection, "SelectPhreatButton"};
    ui::Button PathButtonPhreat{&TabSheetPhreatSelection, "PathButtonPhreat"};

    // ---- Simulation: period, initial conditions, off-season ----
    ui::TabSheet TabSheetSimulation{&PageControlFileManagement, "TabSheetSimulation"};
    ui::PageControl PageControlSimulation{&TabSheetSimulation, "PageControlSimulation"};
    ui::TabSheet TabSheetRun{&PageControlSimulation, "TabSheetRun"};
    ui::TabSheet TabSheetIni{&PageControlSimulation, "TabSheetIni"};
    ui::TabSheet TabSheetOffSeason{&PageControlSimulation, "TabSheetOffSeason"};
    ui::GroupBox GroupBoxSim1{&TabSheetRun, "GroupBoxSim1"};
    ui::Label LabelSim1From{&GroupBoxSim1, "LabelSim1From"};
    // First of the two ways to start run 1. The choice for its end sits in a nested box with
    // another parent, so the start and the end are two separate pairs of radio buttons and can be
    // combined freely.
    ui::RadioButton RadioSim1Cycle{&GroupBoxSim1, "RadioSim1Cycle"};
    ui::RadioButton RadioSim1Date{&GroupBoxSim1, "RadioSim1Date"};
    ui::ComboBox ComboSim1Day{&GroupBoxSim1, "ComboSim1Day"};
    ui::ComboBox ComboSim1Month{&GroupBoxSim1, "ComboSim1Month"};
    ui::Edit EditSim1Year{&GroupBoxSim1, "EditSim1Year"};
    // Lets the end of run 1 be chosen freely, which suits a single run. A project of successive
    // years has GroupBoxSP1ToMultiple in its place, with text and no input, because it cannot keep
    // every end the user may have set.
    ui::GroupBox GroupBoxSP1To{&GroupBoxSim1, "GroupBoxSP1To"};
    ui::RadioButton RadioSim1Maturity{&GroupBoxSP1To, "RadioSim1Maturity"};
    ui::RadioButton RadioSim1endDate{&GroupBoxSP1To, "RadioSim1endDate"};
    ui::ComboBox ComboSim1endDay{&GroupBoxSP1To, "ComboSim1endDay"};
    ui::ComboBox ComboSim1endMonth{&GroupBoxSP1To, "ComboSim1endMonth"};
    ui::Edit EditSim1endYear{&GroupBoxSP1To, "EditSim1endYear"};
    ui::GroupBox GroupBoxSP1ToMultiple{&GroupBoxSim1, "GroupBoxSP1ToMultiple"};
    ui::Label LabelSP1ToMultiple{&GroupBoxSP1ToMultiple, "LabelSP1ToMultiple"};
    // Says which end of run 1 the user had set and why a project of successive years cannot keep it.
    ui::Label LabelSim1Replaced{&GroupBoxSP1ToMultiple, "LabelSim1Replaced"};
    ui::GroupBox GroupBoxSimNext{&TabSheetRun, "GroupBoxSimNext"};
    ui::RadioButton RadioSimiCycle{&GroupBoxSimNext, "RadioSimiCycle"};
    ui::RadioButton RadioSimiLink{&GroupBoxSimNext, "RadioSimiLink"};
    ui::RadioButton RadioSimiDate{&GroupBoxSimNext, "RadioSimiDate"};
    // Day and month only: later runs start on the same date in their own years, so no year can be
    // asked for. The hidden year field below completes the trio of controls that a date needs.
    ui::ComboBox ComboSimiDay{&GroupBoxSimNext, "ComboSimiDay"};
    ui::ComboBox ComboSimiMonth{&GroupBoxSimNext, "ComboSimiMonth"};
    ui::Edit EditYearUndef{&GroupBoxSimNext, "EditYearUndef"}; // hidden: "1901"
    ui::Label LabelVar2{&GroupBoxSimNext, "LabelVar2"};
    ui::Button PanelSimButton{&TabSheetRun, "PanelSimButton"};
    ui::Panel PanelSim1{&TabSheetRun, "PanelSim1"};
    ui::Label LabelSketch1{&PanelSim1, "LabelSketch1"};
    ui::Shape ShapeCrop1{&PanelSim1, "ShapeCrop1"}, ShapeSim1{&PanelSim1, "ShapeSim1"},
        ShapeLink1{&PanelSim1, "ShapeLink1"};
    ui::Panel PanelSimNext{&TabSheetRun, "PanelSimNext"};
    ui::Label LabelSketchi{&PanelSimNext, "LabelSketchi"};
    ui::Shape ShapeCropi{&PanelSimNext, "ShapeCropi"}, ShapeSimi{&PanelSimNext, "ShapeSimi"},
        ShapeLinki{&PanelSimNext, "ShapeLinki"}, ShapeLinkiP1{&PanelSimNext, "ShapeLinkiP1"};
    ui::Panel PanelSimLinked{&PanelSimNext, "PanelSimLinked"};
    // A child of the sheet, not of PanelSim1 or PanelSimNext. Hiding those two panels leaves this
    // button in view, so it must be shown and hidden together with them.
    ui::Button CloseButtonSimPanel{&TabSheetRun, "CloseButtonSimPanel"};
    ui::GroupBox GroupBoxIniRun{&TabSheetIni, "GroupBoxIniRun"};
    ui::Label IniFileText{&GroupBoxIniRun, "IniFileText"};
    ui::Label IniDescrText{&GroupBoxIniRun, "IniDescrText"};
    ui::Button SelectIniButton{&GroupBoxIniRun, "SelectIniButton"};
    ui::Button PathButtonIni{&GroupBoxIniRun, "PathButtonIni"};
    ui::Bevel BevelIni1st{&TabSheetIni, "BevelIni1st"};
    ui::Label LabelIniFirst{&TabSheetIni, "LabelIniFirst"};
    ui::GroupBox GroupBoxIniNext{&TabSheetIni, "GroupBoxIniNext"};
    // The window has a single choice of initial conditions, SWCIniChoice, made in the box for run
    // 1. A file for the next runs can therefore only be that same file; the other option links a
    // run to the one before it.
    ui::RadioButton RadioIniFile{&GroupBoxIniNext, "RadioIniFile"};
    ui::RadioButton RadioIniLink{&GroupBoxIniNext, "RadioIniLink"};
    ui::Label LabelOffFile{&TabSheetOffSeason, "LabelOffFile"};
    ui::Label OffFileText{&TabSheetOffSeason, "OffFileText"};
    ui::Label OffDescrText{&TabSheetOffSeason, "OffDescrText"};
    ui::Button SelectOffButton{&TabSheetOffSeason, "SelectOffButton"};
    ui::Button PathButtonOff{&TabSheetOffSeason, "PathButtonOff"};

    // ---- Field data ----
    ui::TabSheet TabSheetObs{&PageControlFileManagement, "TabSheetObs"};
    ui::PageControl PageControlObs{&TabSheetObs, "PageControlObs"};
    ui::TabSheet TabSheetFileObs{&PageControlObs, "TabSheetFileObs"};
    ui::Label LabelObsFile{&TabSheetFileObs, "LabelObsFile"};
    ui::Label ObsFileText{&TabSheetFileObs, "ObsFileText"};
    ui::Label ObsDescrText{&TabSheetFileObs, "ObsDescrText"};
    ui::Label LabelTest{&TabSheetFileObs, "LabelTest"}; // hidden: full name
    ui::Button SelectFieldDataButton{&TabSheetFileObs, "SelectFieldDataButton"};
    ui::Button PathButtonFieldData{&TabSheetFileObs, "PathButtonFieldData"};

    // ---- Run calendar ----
    ui::TabSheet TabSheetCalendar{&PageControlFileManagement, "TabSheetCalendar"};
    ui::PageControl PageControlCalendar{&TabSheetCalendar, "PageControlCalendar"};
    ui::TabSheet TabSheetPeriod{&PageControlCalendar, "TabSheetPeriod"};
    ui::TabSheet TabSheetCycle{&PageControlCalendar, "TabSheetCycle"};
    ui::TabSheet TabSheetSimPeriod{&PageControlCalendar, "TabSheetSimPeriod"};
    ui::Label LabelFirstMonth{&TabSheetPeriod, "LabelFirstMonth"};
    ui::ComboBox ComboBoxM1{&TabSheetPeriod, "ComboBoxM1"};
    ui::Panel ScrollPanelMY{&TabSheetPeriod, "ScrollPanelMY"};
    // First year of the visible part of the calendar. The page has five rows, so a project with
    // more years than that is seen by moving this year, not by adding rows.
    ui::Edit EditPeriodY1{&ScrollPanelMY, "EditPeriodY1"};
    ui::SpinButton SpinY1MY{&ScrollPanelMY, "SpinY1MY"};
    ui::Panel LegendPanel{&TabSheetPeriod, "LegendPanel"};
    ui::Shape ShapeLegendCrop{&LegendPanel, "ShapeLegendCrop"};
    ui::Label LabelLegendCrop{&LegendPanel, "LabelLegendCrop"};
    ui::Shape ShapeLegendSim{&LegendPanel, "ShapeLegendSim"};
    ui::Label LabelLegendSim{&LegendPanel, "LabelLegendSim"};
    // Twelve headings, one for each month column. The last one is spelt Labelm12, with a small m,
    // as a member and in its name string alike; keep both forms equal when looking it up.
    ui::Label LabelM1{&TabSheetPeriod, "LabelM1"}, LabelM2{&TabSheetPeriod, "LabelM2"},
        LabelM3{&TabSheetPeriod, "LabelM3"}, LabelM4{&TabSheetPeriod, "LabelM4"},
        LabelM5{&TabSheetPeriod, "LabelM5"}, LabelM6{&TabSheetPeriod, "LabelM6"},
        LabelM7{&TabSheetPeriod, "LabelM7"}, LabelM8{&TabSheetPeriod, "LabelM8"},
        LabelM9{&TabSheetPeriod, "LabelM9"}, LabelM10{&TabSheetPeriod, "LabelM10"},
        LabelM11{&TabSheetPeriod, "LabelM11"}, Labelm12{&TabSheetPeriod, "Labelm12"};
    ui::Label LabelMY1{&TabSheetPeriod, "LabelMY1"}, LabelMY2{&TabSheetPeriod, "LabelMY2"},
        LabelMY3{&TabSheetPeriod, "LabelMY3"}, LabelMY4{&TabSheetPeriod, "LabelMY4"},
        LabelMY5{&TabSheetPeriod, "LabelMY5"};
    ui::Shape ShapeThMY1{&TabSheetPeriod, "ShapeThMY1"};
    ui::Shape ShapeThMY2{&TabSheetPeriod, "ShapeThMY2"};
    // Row n of these bars belongs with row n of ShapeMYS and with the label LabelMYn. They are
    // built from a letter and a row number, not from a name as the other controls are, so a wrong
    // number would compile and put the bar in another year's row.
    RunBarRow ShapeMYC1{&TabSheetPeriod, 'C', 1}, ShapeMYC2{&TabSheetPeriod, 'C', 2},
        ShapeMYC3{&TabSheetPeriod, 'C', 3}, ShapeMYC4{&TabSheetPeriod, 'C', 4},
        ShapeMYC5{&TabSheetPeriod, 'C', 5};
    RunBarRow ShapeMYS1{&TabSheetPeriod, 'S', 1}, ShapeMYS2{&TabSheetPeriod, 'S', 2},
        ShapeMYS3{&TabSheetPeriod, 'S', 3}, ShapeMYS4{&TabSheetPeriod, 'S', 4},
        ShapeMYS5{&TabSheetPeriod, 'S', 5};
    ui::Label LabelYearGPP{&TabSheetCycle, "LabelYearGPP"};
    ui::StringGrid StringGridCropCalendarY{&TabSheetCycle, "StringGridCropCalendarY"};
    ui::Label LabelYearSPP{&TabSheetSimPeriod, "LabelYearSPP"};
    ui::StringGrid StringGridSimCalendarY{&TabSheetSimPeriod, "StringGridSimCalendarY"};

    ui::Button CancelButton{this, "CancelButton"};
    ui::Button CreateButton{this, "CreateButton"};

    // ---- Window state ----
    int ProjectType = ProjectTypeSingleRun;
    // Starts at one, the only valid count for a single run. For successive years RunsToFill gives
    // the first value: a dated climate of 30 years gives 30, one of 150 years is held to 120, and
    // a climate without years gives 1.
    int NrRuns = 1;
    // Day numbers, not days of a month. A simulation period needs FirstSimDay no later than
    // LastSimDay, and a changed crop onset may require the two to move along with FirstCropDay.
    int FirstCropDay = 1, FirstSimDay = 1, LastSimDay = 1;
    // Must belong to the file in CropChoice: renew it whenever another crop is chosen, or the
    // cycle would be described from the old crop.
    CropFileHeader CropHeader;
    // Both begin at -9, which is no usable count of years, so do not calculate with them before
    // real values have been assigned.
    int YearNrFirstRun = -9, Lifetime = -9;
    bool RestartLifetime = false;
    bool SettingControls = false;
    bool ReloadOnClose = false;
    // The window's file choices; the climate is the shared one.
    ComposerFile CalendarChoice, CropChoice, IrrigationChoice, ManagementChoice, SoilChoice,
        GroundWaterChoice, SWCIniChoice, OffSeasonChoice, ObservationsChoice;

    // ---- Routines ----
    void GetProjectType();
    void SetFormForProjectType();
    // Starts the choices from the current environment. It has to run before the files are shown
    // and before periods are worked out, since both depend on the choices.
    void CopyCurrentFiles();
    void ResetRunCalendarControls();
    void SetComposerCaptions();
    void ShowSectionTitle(const std::string& Text, int Top);
    void RestoreCurrentProject();
    void ShowProjectFiles();
    void DescribeCropCycle();
    void DescribePerennialCycle();
    // The climate goes to the shared state, so calling this has an effect outside the window. The
    // periods depend on it and need working out again afterwards.
    void LoadClimateForProject();
    void PlotComposerClimate();
    void ShowOnsetControls();
    // The two arguments are plain bools side by side, so exchanging them compiles without a
    // warning. Check the order at each call.
    void UpdateRunCalendar(bool FromCalendar, bool Recompute);
    void DrawCalendar();
    // The composed project with the periods the window holds and shows.
    ComposedProject ComposedFromPeriods() const;
    // Depends on the simulation periods, because an off-season exists only where a run is
    // simulated outside the growing period. A changed period can therefore change its outcome.
    void ApplyOffSeasonRule();
    void PlaceSketches();

    // ---- Event handlers ----
    void FormActivate(ui::Control& sender);
    // Reached by the Create button, the Cancel button and the close box alike, so it must tell
    // from the window's state whether the project was created or the current one has to come back.
    void FormClose(ui::Control& sender, ui::TCloseAction& action);
    void CancelButtonClick(ui::Control& sender);
    void CreateButtonClick(ui::Control& sender);
    // Shared by the select buttons of the different kinds of file, so the sender has to tell which
    // one was pressed. ChoiceOfButton does the matching from button to choice.
    void SelectButtonClick(ui::Control& sender);
    void PathButtonClick(ui::Control& sender);
    void PathButtonFieldDataClick(ui::Control& sender);
    void ShowPage(ui::Control& sender);
    void PageControlSubChange(ui::Control& sender);
    void ComboCropChange(ui::Control& sender);
    void EditCropYearExit(ui::Control& sender);
    // Receives a step and no sender, so it cannot know which spin button was used. That is why the
    // crop year, the number of runs and the perennial year each have a handler of their own.
    void SpinButtonCropYearClick(int Step);
    void SpinNrRunsClick(int Step);
    void EditNrRunsExit(ui::Control& sender);
    // Takes a simulation start and end the user set here apart from the crop (0: none) into run 1 when the
    // climate changes, where the project can hold them; true when something was taken.
    bool KeepUsersSimulationPeriod(int First, int Last);
    // Simulation dates set apart from the crop follow a crop moved by Years.
    void MoveSimulationDatesWithCrop(int Years);
    // Runs a project of successive years starts with: the years of a dated climate (at most 120); one
    // on a climate without years or without a climate, for the user to say how many.
    int RunsToFill() const;
    // The start and the end of run 1 each have a handler for the radio buttons and another for the
    // date boxes. Setting a control from code may raise the same events, so keep a programmed
    // update from being taken for the user's choice.
    void RadioSim1Click(ui::Control& sender);
    void ComboSim1Change(ui::Control& sender);
    void RadioSim1EndClick(ui::Control& sender);
    void ComboSim1endChange(ui::Control& sender);
    void RadioSimiClick(ui::Control& sender);
    void ComboSimiChange(ui::Control& sender);
    void RadioIniLinkClick(ui::Control& sender);
    void SpinButtonYearPerennialClick(int Step);
    void EditYearLifeTimeExit(ui::Control& sender);
    void ButtonAssignClick(ui::Control& sender);
    void ComboBoxM1Change(ui::Control& sender);

private:
    // FormActivate gets nothing but its sender and cannot see from that whether the window has
    // just been opened. This flag carries the difference, so that choices already made are not
    // started over.
    bool newShowing_ = false;
    // A state object of the window's own, apart from the shared one. That separation matters
    // because choosing a climate alters the shared state while the window is still open.
    ModelState entryState_;
    RunCalendarView CalendarView();
    // The periods of every run, which the grids and the calendar page are drawn from and the project is
    // written with (a period of 1901 worked out across the end of the year ends before its first day).
    std::vector<RunPeriod> growing_, sim_;
    // The growing period of run 1, its end after its first day (none without a run).
    RunPeriod Run1GrowingPeriod() const;
    // Gives its answer in two parts: the choice as a pointer and the kind through Kind. The
    // pointer refers to a member of this window, so the caller must not delete it. The climate has
    // no ComposerFile here and needs separate treatment. A new kind of file needs its buttons
    // matched here as well.
    ComposerFile* ChoiceOfButton(const ui::Control& Button, std::string& Kind);
    int OnsetYear() const;
    // Whether the year typed in Edit is to be taken: a refused year leaves the field and the dates as they
    // were.
    bool ReadYearEdit(ui::Edit& Edit);
    // Takes the three controls by reference and one day number, so the same routine serves the
    // onset and both ends of the first simulation period. For the onset the call would pass
    // ComboCropDay, ComboCropMonth, EditCropYear and FirstCropDay.
    void ShowDate(ui::ComboBox& Day, ui::ComboBox& Month, ui::Edit& Year, int DayNr);
};

// One object serves every showing. CreateProjectForms() must have run before OpenCreateProjMMenu
// is called, as the pointer leads to no window until then.
extern TCreateProjMMenu* CreateProjMMenu; // created by CreateProjectForms()

// Shows the composer for a project of ProjectTypeSingleRun or ProjectTypeSuccessiveYears.
void OpenCreateProjMMenu(int ProjectType);
