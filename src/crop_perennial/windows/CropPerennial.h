#pragma once
// The perennial (forage) crop editor: the annual editor's sheets and routines, with the year of
// cultivation shown, the crop's internal calendar setting the cycle, natural self-thinning and the
// transfer of assimilates. What the two editors share is one routine; what differs is held here.
#include "core/PerennialCalendar.h"
#include "crop_annual/windows/CropUnit.h"

#include <optional>
#include <string>

// How a perennial crop is compared and stored, apart from its window: the planting method, Zmin, the
// days to senescence and to maturity and flowering follow from the year of cultivation and the internal
// calendar, so they are no change; self-thinning, the transfer of assimilates, the first-year values and
// the cycle lengths are.
bool PerennialEditsDiffer(const CropWorkingCopy& w, const CropEditControls& controls,
                          const rep_CycleLengths& Lengths, const rep_Crop& crop,
                          const rep_CycleLengths& CropLengths, const std::string& description);
// The crop a perennial working copy stands for: no flowering, no determinancy, no excess of fruits; a
// regrowing crop roots from Zmax; no transfer values when the transfer is off.
rep_Crop StoredPerennialCrop(const CropWorkingCopy& w, const CropEditControls& controls);
// Planting method, Zmin and the size of a regrowing plant for the year of cultivation shown: a later year
// regrows from full rooting depth with a plant at least ten times a seedling and at most its share of
// full canopy; year 1 is planted as in the first year.
void ApplyCultivationYearToCopy(CropWorkingCopy& w, int Year);
// Writes the crop `Values`, its `Description` and its internal `Calendar` through a file beside FileName,
// so that the file is complete or left as it was.
void WritePerennialCropFile(const std::string& FileName, const rep_Crop& Values,
                            const std::string& Description, const rep_PerennialPeriod& Calendar);

class TCropPlusMenu : public TCropNewMenu {
public:
    TCropPlusMenu();

    ui::Panel PanelYear{&ToolPanel, "PanelYear"};
    ui::Label LabelYear{&PanelYear, "LabelYear"};
    ui::ComboBox ComboBoxYear{&PanelYear, "ComboBoxYear"};

    ui::TabSheet TabSelfThinning{&DevPageControl, "TabSelfThinning"};
    ui::GroupBox GroupBoxSelfThinning{&TabSelfThinning, "GroupBoxSelfThinning"};
    ui::Label LabelSelfThinningCause{&GroupBoxSelfThinning, "LabelSelfThinningCause"};
    ui::Panel PanelDecline{&GroupBoxSelfThinning, "PanelDecline"};
    ui::RadioButton RadioNoCCdecline{&PanelDecline, "RadioNoCCdecline"};
    ui::RadioButton RadioCCDecline{&PanelDecline, "RadioCCDecline"};
    ui::Panel PanelPlotChoice{&GroupBoxSelfThinning, "PanelPlotChoice"};
    ui::RadioButton RadioPlotCC{&PanelPlotChoice, "RadioPlotCC"};
    ui::RadioButton RadioPlotBrel{&PanelPlotChoice, "RadioPlotBrel"};
    // The decline set directly: years to 90 % CCx and the shape.
    ui::Panel PanelDeclinePresent{&GroupBoxSelfThinning, "PanelDeclinePresent"};
    ui::Label LabelSTh1{&PanelDeclinePresent, "LabelSTh1"};
    ui::Edit EditYearCCx{&PanelDeclinePresent, "EditYearCCx"};
    ui::SpinButton SpinYearCCx{&PanelDeclinePresent, "SpinYearCCx"};
    ui::Label LabelSTh14{&PanelDeclinePresent, "LabelSTh14"};
    ui::Label LabelSTh2{&PanelDeclinePresent, "LabelSTh2"};
    ui::Edit EditCCxRoot{&PanelDeclinePresent, "EditCCxRoot"};
    ui::SpinButton SpinCCxRoot{&PanelDeclinePresent, "SpinCCxRoot"};
    // Beside the two halves of each shape spin: what each does to the speed of the decline.
    ui::Label LabelSpeedIncrease{&PanelDeclinePresent, "LabelSpeedIncrease"};
    ui::Label LabelSpeedDecrease{&PanelDeclinePresent, "LabelSpeedDecrease"};
    ui::ComboBox ComboSpeedCC{&PanelDeclinePresent, "ComboSpeedCC"};
    ui::Button BitBtnSwitch1{&PanelDeclinePresent, "BitBtnSwitch1"};
    // The decline set through the year in which the relative biomass has fallen to a percentage.
    ui::Panel PanelDeclinePresentBrel{&GroupBoxSelfThinning, "PanelDeclinePresentBrel"};
    ui::Label LabelSTh10{&PanelDeclinePresentBrel, "LabelSTh10"};
    ui::ComboBox ComboProcentBrel{&PanelDeclinePresentBrel, "ComboProcentBrel"};
    ui::Label LabelSTh11{&PanelDeclinePresentBrel, "LabelSTh11"};
    ui::Label LabelSTh12{&PanelDeclinePresentBrel, "LabelSTh12"};
    ui::Edit EditYearBrel{&PanelDeclinePresentBrel, "EditYearBrel"};
    ui::SpinButton SpinYearBrel{&PanelDeclinePresentBrel, "SpinYearBrel"};
    ui::Label LabelSTh13{&PanelDeclinePresentBrel, "LabelSTh13"};
    ui::ComboBox ComboSpeedBrel{&PanelDeclinePresentBrel, "ComboSpeedBrel"};
    ui::SpinButton SpinCCxRootBis{&PanelDeclinePresentBrel, "SpinCCxRootBis"};
    ui::Label LabelSpeedIncreaseBis{&PanelDeclinePresentBrel, "LabelSpeedIncreaseBis"};
    ui::Label LabelSpeedDecreaseBis{&PanelDeclinePresentBrel, "LabelSpeedDecreaseBis"};
    ui::Button BitBtnSwitch2{&PanelDeclinePresentBrel, "BitBtnSwitch2"};
    ui::Label LabelNy{&GroupBoxSelfThinning, "LabelNy"};
    ui::ComboBox ComboBoxny{&GroupBoxSelfThinning, "ComboBoxny"};
    ui::Panel PanelBrel{&GroupBoxSelfThinning, "PanelBrel"};
    ui::Label LabelSTh7{&PanelBrel, "LabelSTh7"};
    ui::Image ImageBthin{&PanelBrel, "ImageBthin"};
    ui::Panel PanelCCrel{&GroupBoxSelfThinning, "PanelCCrel"};
    ui::Label LabelSTh5{&PanelCCrel, "LabelSTh5"};
    ui::Image ImageCCrel{&PanelCCrel, "ImageCCrel"};
    ui::Shape ShapeCCxhalf{&PanelCCrel, "ShapeCCxhalf"}; // the year CCx has declined to 90 %
    ui::Label LabelRef{&GroupBoxSelfThinning, "LabelRef"};
    ui::Label LabelY1{&GroupBoxSelfThinning, "LabelY1"};
    ui::Label LabelY2{&GroupBoxSelfThinning, "LabelY2"};
    ui::Label LabelY3{&GroupBoxSelfThinning, "LabelY3"};
    ui::Label LabelYears{&GroupBoxSelfThinning, "LabelYears"};

    // What each parameter set holds (cultivar specific or conservative parameters), the usual WP* of C3
    // and C4 crops, and the caution the salinity response asks for.
    ui::Label LabelEdit3{&TabSheetEditFields, "LabelEdit3"}; // which sheets hold which parameters
    ui::Label LabelSpecificParam{&GroupBoxParamSet, "LabelSpecificParam"};
    ui::Label LabelAllParam{&GroupBoxParamSet, "LabelAllParam"};
    ui::Label LabelWPC3{&CWPtabsheet, "LabelWPC3"};
    ui::Label LabelWPC4{&CWPtabsheet, "LabelWPC4"};
    ui::Label LabelSaltCaution{&TabSheetSalinity, "LabelSaltCaution"};
    // The quarter of the root zone each share of the extraction stands for, top down.
    ui::Label LabelQuarter1{&GroupBoxShares, "LabelQuarter1"};
    ui::Label LabelQuarter2{&GroupBoxShares, "LabelQuarter2"};
    ui::Label LabelQuarter3{&GroupBoxShares, "LabelQuarter3"};
    ui::Label LabelQuarter4{&GroupBoxShares, "LabelQuarter4"};
    // What WP* is normalised for, over its field; the CO2 concentration the red mark of the WP*-CO2
    // chart stands at.
    ui::Label LabelProd2{&CWPtabsheet, "LabelProd2"};
    ui::Label LabelProd13{&PanelCO2, "LabelProd13"};

    ui::TabSheet TabSheetTransfer{&CropPages, "TabSheetTransfer"};
    ui::GroupBox GroupBoxTransfer{&TabSheetTransfer, "GroupBoxTransfer"};
    ui::RadioButton RadioTransferON{&GroupBoxTransfer, "RadioTransferON"};
    ui::RadioButton RadioTransferOFF{&GroupBoxTransfer, "RadioTransferOFF"};
    ui::Panel TransferPanel{&GroupBoxTransfer, "TransferPanel"};
    ui::Label LabelAss1{&TransferPanel, "LabelAss1"}; // days of storage
    ui::Edit EditAssimPeriod{&TransferPanel, "EditAssimPeriod"};
    ui::SpinButton SpinButtonStorage{&TransferPanel, "SpinButtonStorage"};
    ui::Label LabelDaysStorage{&TransferPanel, "LabelDaysStorage"};
    ui::Label LabelAssimPeriod{&TransferPanel, "LabelAssimPeriod"};
    ui::Label LabelAss2{&TransferPanel, "LabelAss2"}; // start of storage
    ui::ComboBox ComboDayTransfer{&TransferPanel, "ComboDayTransfer"};
    ui::ComboBox ComboMonthTransfer{&TransferPanel, "ComboMonthTransfer"};
    ui::Edit EditYearTransfer{&TransferPanel, "EditYearTransfer"};
    ui::Label LabelAss3{&TransferPanel, "LabelAss3"}; // the crop cycle
    ui::Label LabelDay1{&TransferPanel, "LabelDay1"};
    ui::Label LabelDayN{&TransferPanel, "LabelDayN"};
    ui::Label LabelAss4{&TransferPanel, "LabelAss4"}; // % stored
    ui::Edit EditStoredEnd{&TransferPanel, "EditStoredEnd"};
    ui::SpinButton SpinButtonStore{&TransferPanel, "SpinButtonStore"};
    ui::Label LabelAss5{&TransferPanel, "LabelAss5"}; // % mobilised
    ui::Edit EditAssimMobilized{&TransferPanel, "EditAssimMobilized"};
    ui::SpinButton SpinButtonMobilization{&TransferPanel, "SpinButtonMobilization"};
    ui::Image ImageStorageExponential{&TransferPanel, "ImageStorageExponential"};
    ui::Image ImageAssimMobilized{&TransferPanel, "ImageAssimMobilized"};
    ui::Label LabelStorageCurve{&TransferPanel, "LabelStorageCurve"};
    ui::Label LabelMobilizationCurve{&TransferPanel, "LabelMobilizationCurve"};
    // Under each chart, where the assimilates go: from the canopy to the root system at the end of the
    // season, from the root system to the canopy of the next season. The receiving box turns green while
    // something is passed on; a crossed arrow stands in for the arrow while nothing is.
    ui::Shape ShapeCCin{&TransferPanel, "ShapeCCin"};
    ui::Label LabelCCin{&TransferPanel, "LabelCCin"};
    ui::Image ImageStorage{&TransferPanel, "ImageStorage"};
    ui::Image ImageNotOUT{&TransferPanel, "ImageNotOUT"};
    ui::Shape ShapeRootIn{&TransferPanel, "ShapeRootIn"};
    ui::Label LabelRootIn{&TransferPanel, "LabelRootIn"};
    ui::Shape ShapeRootOut{&TransferPanel, "ShapeRootOut"};
    ui::Label LabelRootOut{&TransferPanel, "LabelRootOut"};
    ui::Image ImageMobilized{&TransferPanel, "ImageMobilized"};
    ui::Image ImageNotIN{&TransferPanel, "ImageNotIN"};
    ui::Shape ShapeCCout{&TransferPanel, "ShapeCCout"};
    ui::Label LabelCCout{&TransferPanel, "LabelCCout"};
    // The amounts of a season without stress (ton/ha) and the shares of the storage period (%).
    ui::GroupBox PanelAssimilatesConsidered{&TransferPanel, "PanelAssimilatesConsidered"};
    // What the storage period produces and where it goes: stored in the roots or left in the canopy.
    ui::GroupBox GroupBoxTotAss{&PanelAssimilatesConsidered, "GroupBoxTotAss"};
    ui::Label LabelAss6{&GroupBoxTotAss, "LabelAss6"};
    ui::Edit EditAssimTot{&GroupBoxTotAss, "EditAssimTot"};
    ui::Label LabelAss7{&GroupBoxTotAss, "LabelAss7"};
    ui::Edit EditAssimStored{&GroupBoxTotAss, "EditAssimStored"};
    ui::Edit EditAssimRoot{&GroupBoxTotAss, "EditAssimRoot"};
    ui::Label LabelAss8{&GroupBoxTotAss, "LabelAss8"};
    ui::Edit EditAssimCC{&GroupBoxTotAss, "EditAssimCC"};
    ui::Label LabelAss9{&PanelAssimilatesConsidered, "LabelAss9"};
    ui::Edit EditAssimNextSeason{&PanelAssimilatesConsidered, "EditAssimNextSeason"};

    // The crop's own calendar of restart and end: its editor, its display and its rules. The calendar
    // file that starts the year of sowing stands beside it (PanelCalendarFile).
    ui::GroupBox GroupBoxGPCalendar{&TabGrowingPeriod, "GroupBoxGPCalendar"};
    ui::Button UpdateButtonGP{&GroupBoxGPCalendar, "UpdateButtonGP"};
    ui::Button DisplayButtonGP{&GroupBoxGPCalendar, "DisplayButtonGP"};
    ui::Label LabelRestartEnd{&GroupBoxGPCalendar, "LabelRestartEnd"}; // over the two rules below
    ui::Label LabelOnsetRule{&GroupBoxGPCalendar, "LabelOnsetRule"};
    ui::Label LabeEndRule{&GroupBoxGPCalendar, "LabeEndRule"};
    ui::Label LabelTypeSeason{&TabGrowingPeriod, "LabelTypeSeason"}; // how the season starts

    // The texts that follow the planting method (CropPerennialYearBar.cpp).
    ui::Label Label1From{&CanopySheet, "Label1From"}; // where the stage lengths are counted from
    ui::Label LabelCCini{&TabSheetCCo, "LabelCCini"}; // CCo of a planted crop, CCini of a regrowing one
    void ShowPlantingMethodLabels();
    void ShowCanopyStageControls();
    int ShownDaysToFullCanopy() const override;
    int ShownGDDToFullCanopy() const override;
    void BuildYearBar();
    void SetYearBarCaptions();
    // The harvest-index sheet of the development pages, where the annual editor has its yield formation
    // (CropPerennialHarvestIndex.cpp): the build-up of the harvest index to HIo, the share of the cycle it
    // takes and when HIo is reached. Its controls hide the annual editor's of the same names, which stay
    // on the yield formation sheet a forage crop does not show (NameOwnControls).
    ui::TabSheet HItabSheet{&DevPageControl, "HItabSheet"};
    ui::Label LabelDaysToHIo{&HItabSheet, "LabelDaysToHIo"};
    ui::Edit EditDaysToHIo{&HItabSheet, "EditDaysToHIo"};
    ui::Label LabelDaysToHIoUnit{&HItabSheet, "LabelDaysToHIoUnit"};
    ui::Label LabelPercCycle{&HItabSheet, "LabelPercCycle"};
    ui::Label LabelGDDaysToHIo{&HItabSheet, "LabelGDDaysToHIo"};
    ui::Edit EditGDDaysToHIo{&HItabSheet, "EditGDDaysToHIo"};
    ui::Label LabelGDDaysToHIoUnit{&HItabSheet, "LabelGDDaysToHIoUnit"};
    ui::Label LabelHIo7{&HItabSheet, "LabelHIo7"}; // the chart's title with HIo
    ui::Label LabelHI4{&HItabSheet, "LabelHI4"};   // the HI axis, top down
    ui::Label LabelHI3{&HItabSheet, "LabelHI3"};
    ui::Label LabelHI2{&HItabSheet, "LabelHI2"};
    ui::Label LabelHI1{&HItabSheet, "LabelHI1"};
    ui::Image ChartHI{&HItabSheet, "ChartHI"};
    ui::Shape ShapeHI{&HItabSheet, "ShapeHI"};
    ui::Button ButtonReached{&HItabSheet, "ButtonReached"};
    // Under the chart, on its scale: the build-up (its frame stays for a stand that has HIo at once), the
    // days at HIo after it and the line where it ends.
    ui::Shape Shape2NrDaysHI{&HItabSheet, "Shape2NrDaysHI"};
    ui::Shape ShapeNrDaysHI{&HItabSheet, "ShapeNrDaysHI"};
    ui::Shape ShapeRip{&HItabSheet, "ShapeRip"};
    ui::Shape ShapeNrDaysHILine{&HItabSheet, "ShapeNrDaysHILine"};
    ui::Label LabelHIini{&HItabSheet, "LabelHIini"};
    ui::Label LabelHIharvest{&HItabSheet, "LabelHIharvest"};
    ui::Label LabelMH1{&HItabSheet, "LabelMH1"};
    ui::Label LabelHIo6{&HItabSheet, "LabelHIo6"};
    ui::Label LabelHIWarning{&HItabSheet, "LabelHIWarning"};
    ui::Label LabelHIfinal{&HItabSheet, "LabelHIfinal"};
    ui::Panel PanelHIreached{&HItabSheet, "PanelHIreached"}; // when HIo is reached
    ui::Label LabelReached{&PanelHIreached, "LabelReached"};
    ui::Button CloseReachedButton{&PanelHIreached, "CloseReachedButton"};
    void ShowPerennialLabels();
    void DisplayHIBuildUpChart();
    void DisplayHIPercentOfCycle(int BuildUpDays, int DaysToMaturity);
    // The warning, the shortfall and the marks of HIo for the highest harvest index the build-up reaches.
    void ShowHIReached(int Reached);
    void EditDaysToHIoExit(ui::Control& sender);
    void EditGDDaysToHIoExit(ui::Control& sender);
    void BuildHarvestIndexSheet();
    void SetHarvestIndexCaptions();

    rep_CycleLengths Lengths; // the crop's own cycle lengths, as its file gives them or the user set them
    // The distance from senescence to maturity last derived for the season shown, in its mode.
    struct SenescenceShown {
        bool CalendarDays = true;
        int Days = -9, GDD = -9;
        bool operator==(const SenescenceShown&) const = default;
    };
    int YearShown() const { return yearShown_; }
    // The crop as it regrows in the later years, on which the self-thinning is counted.
    rep_Crop ThinningStand() const;
    int BiomassDeclineYear() const { return biomassYear_; }

    // The buttons that close a panel or an explanation, by name: some come with the annual editor's sheets.
    static const char* const CloseButtonNames[16];

    void FormActivate(ui::Control& sender) override;
    void SaveButtonClick(ui::Control& sender) override;
    void SaveAsButtonClick(ui::Control& sender) override;
    void FirstDayChange(ui::Control& sender) override;
    void ShowStageDates() override;
    void ComboBoxYearChange(ui::Control& sender);
    void UpdateButtonGPClick(ui::Control& sender);

protected:
    void SetCropFormLanguage() override;
    bool StoreAndWrite(const std::string& fileName) override;
    // The crop file and the presets its calendar window stored, as a save into fileName writes them.
    std::vector<EditorSave> FileSaves(const std::string& fileName) const override;
    void AfterFieldChange(const CropFieldSpec& f) override;
    bool SeedlingCoverShown(bool limited) const override;
    void HIBuildUpReached(int reached) override;
    void ShowSheetFields() override;

private:
    // The cycle lengths of the crop as the window found it, which Save compares the edits with.
    rep_CycleLengths lengthsShownWith_;
    // The crop's calendar as the window found it: the seasons the window times for other years and days
    // set its search windows, and its calendar editor its rules; a window left without storing the crop
    // gives it back, as the crop file holds it.
    rep_PerennialPeriod periodShownWith_;
    // The presets of the calendar's generated sides stored in its window since the editor opened: written
    // with the crop file by the editor's save step, dropped when it is left without saving.
    std::optional<rep_OnsetCriteria> onsetPresets_;
    std::optional<EndSeasonPresets> endPresets_;
    // Whether a calendar was stored in its window since the editor opened (PerennialPeriod holds it): a
    // change of the crop, which the editor's save writes. The search days the editor sets in
    // PerennialPeriod as it times the seasons are none.
    bool calendarStored_ = false;
    void ForgetStoredCalendar();
    void NameOwnControls();
    int yearShown_ = 1;
    int laterYear_ = 2;
    bool UpdatePerennialCalendar(int Day);
    void KeepSenescenceToMaturity();
    void NoteSenescenceShown();
    SenescenceShown senescenceShown_;
    int firstYearDay_ = -9; // the first day shown for the year of sowing, while a later year is shown
    void ApplyCultivationYear();
    void ShowCalendarRules();
    // Texts of this window that the annual editor words otherwise, the hints that spell out its
    // abbreviations, and the notes on the parameter sets, WP* and the salinity module
    // (CropPerennialTexts.cpp).
    void SetPerennialTexts();
    void SetPerennialHints();
    void BuildPerennialNotes();
    void PlaceWPRanges();
    void PlaceProductionNotes();
    // Zmin read-only for a root zone that does not deepen, and the ranges of WP* placed.
    void ShowPerennialFieldStates();
    // Maturity is the end of the growing period the calendar gives: senescence cannot pass it.
    bool MaturityFollowsSenescence() const override { return false; }
    // Transfer sheet (CropPerennialTransfer.cpp)
    void BuildTransferSheet();
    void SetTransferCaptions();
    void ActivateTransfer();
    void DisplayAssimilateTransfer();
    int ShownStorageDays() const;
    void ApplyTransferStartDate();
    void TransferOn(bool on);
    void BuildTransferFlow();
    void ShowTransferFlow(bool stored, bool mobilized);
    // Self-thinning sheet (CropPerennialThinning.cpp)
    int biomassPercent_ = 85;
    int biomassYear_ = 3;
    void BuildSelfThinningSheet();
    void SetSelfThinningCaptions();
    void ActivateSelfThinning();
    void DisplaySelfThinning();
    void ShowSelfThinningYearLabels(int item);
    void FitPlotYears(int biomassYear, int years);
    void PlotYearsOfDecline();
    void SelfThinningChanged(); // the decline was set directly
    void BiomassYearChanged(int year);
    void ChooseDecline(bool present);
    // Stress, production and soil fertility sheets of a crop without flowering (CropPerennialStress.cpp)
    void BuildStressSheets();
    void ForgetFlowering();
    void ShowForageSheetFields();
    void ShowYieldOfCycle();
    void FullCanopyDaysOnChart(const rep_Crop& c, int Dfs, int& L, int& Ls) const override;
    // Date spin buttons of the growing-period sheet (CropPerennialDates.cpp)
    void BuildDateSpins();
    void StepStageDate(ui::SpinButton& spin, int delta);
    void ShowDateSpins();
    rep_Crop CropToSave() const;
    void TakeCropOfSeason(int FirstDayBefore, int DaysToMaturity);
};

extern TCropPlusMenu* CropPlusMenu; // created by CreateCropPerennialForms(), at the latest when first opened

void CreateCropPerennialForms();

// Opens the perennial editor on the current crop with the parameter set asked for.
void OpenCropPlusEditor(bool LimitedSet);
