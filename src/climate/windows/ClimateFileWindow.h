#pragma once
// The climate file window: the user composes the current climate from a rain, an ETo, an air temperature
// and a CO2 file, looks at each on its own page, and on leaving stores the composition in the current
// climate file (".CLI"), in a new one, or throws it away.
//
// The pages (description, rain, ETo, temperature, CO2) are shared with the read-only climate display
// (climate/windows/DisplayClim.h): both windows derive from TClimatePagesForm, which holds the page controls
// and fills them from the shared state.
//
// Opened through OpenClimateFileWindow, which shows it modally with SelectRainButton, SelectEToButton,
// SelectTempButton and SelectCO2Button visible. The shared climate changes as soon as a component is chosen;
// Cancel gives back the state the window was shown with, with a series its editor saved meanwhile taken
// from the disk as the loader takes it.
#include "climate/windows/ClimMonthly.h"
#include "core/Global.h"
#include "environment/ClimateEnvironment.h"
#include "ui/Ui.h"

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// ---------------------------------------------------------------------------------------------------
// Components of the climate, shared by the climate windows
// ---------------------------------------------------------------------------------------------------

// What a component without file is described as; the climate windows word it differently.
struct ClimNoFileTexts {
    const char* RainEN;
    const char* RainFR;
    const char* EToEN;
    const char* EToFR;
    const char* TempEN; // followed by Tmin, " and Tmax = " (French " et Tmax = "), Tmax and " °C"
    const char* TempFR;
    const char* ClimateEN;
    const char* ClimateFR;
};
extern const ClimNoFileTexts ClimContentsNoFileTexts;

// "Default temperature data: Tmin = 10.0 and Tmax = 25.0 °C" with the default temperatures of the
// program settings, in the language given (French when French is true).
std::string DefaultTemperatureText(const ClimNoFileTexts& Texts, bool French);

// Makes Name ("(None)" for none; for "CO2" "MaunaLoa.CO2" is the default file) the current file of the
// component Kind ("PLU", "ETo", "TMP" or "CO2"): its full path, description and, for a series, its
// record. A series without file keeps the data kind of its record. After a series the climate period,
// the crop, the simulation period and the onset window are fitted to the new climate. Any other kind
// does nothing. A series file that cannot be read raises rt::InOutError naming it.
void LoadClimateComponent(const std::string& Kind, const std::string& Name, const ClimNoFileTexts& Texts);

// No temperature, ETo and rain file (daily records of no length, any date), the default CO2 file, the
// climate period combined again with the simulation period linked to the crop. The climate file itself
// is left as it is.
void EmptyClimateComponents(const ClimNoFileTexts& Texts);

// ---------------------------------------------------------------------------------------------------
// The climate pages
// ---------------------------------------------------------------------------------------------------
class TClimatePagesForm : public ui::Form {
public:
    explicit TClimatePagesForm(std::string name);

    ui::PageControl PageControlClim{this, "PageControlClim"};
    ui::TabSheet TabDescription{&PageControlClim, "TabDescription"};
    ui::TabSheet TabRain{&PageControlClim, "TabRain"};
    ui::TabSheet TabETo{&PageControlClim, "TabETo"};
    ui::TabSheet TabTemp{&PageControlClim, "TabTemp"};
    ui::TabSheet TabCO2{&PageControlClim, "TabCO2"};

    // ---- description page ----
    ui::GroupBox GroupBoxDescription{&TabDescription, "GroupBoxDescription"};
    ui::Label LabelFile{&GroupBoxDescription, "LabelFile"};
    ui::Edit FileEdit{&GroupBoxDescription, "FileEdit"};
    ui::Edit DescriptionEdit{&GroupBoxDescription, "DescriptionEdit"};
    ui::Label LabelRainD{&TabDescription, "LabelRainD"};
    ui::Label RainfFileText{&TabDescription, "RainfFileText"};
    ui::Label RainNameText{&TabDescription, "RainNameText"};
    ui::Label LabelEToD{&TabDescription, "LabelEToD"};
    ui::Label EToFileText{&TabDescription, "EToFileText"};
    ui::Label EToNameText{&TabDescription, "EToNameText"};
    ui::Label LabelTempD{&TabDescription, "LabelTempD"};
    ui::Label TempFileText{&TabDescription, "TempFileText"};
    ui::Label TempNameText{&TabDescription, "TempNameText"};
    ui::Label LabelCO2D{&TabDescription, "LabelCO2D"};
    ui::Label CO2FileText{&TabDescription, "CO2FileText"};
    ui::Label CO2NameText{&TabDescription, "CO2NameText"};
    ui::Panel RangePanel{&TabDescription, "RangePanel"};
    ui::Label RangeLabel{&RangePanel, "RangeLabel"};
    ui::Label FromToClimLabel{&RangePanel, "FromToClimLabel"};
    ui::Label WarningLabel{&TabDescription, "WarningLabel"};

    // ---- rain page ----
    ui::Label TitleRain{&TabRain, "TitleRain"};
    ui::Edit RainFileEditb{&TabRain, "RainFileEditb"};
    ui::Edit RainNameb{&TabRain, "RainNameb"};
    ui::Label LabelNoDataR{&TabRain, "LabelNoDataR"};
    ui::Image ImageRain{&TabRain, "ImageRain"};
    ui::Shape ShapeR1{&TabRain, "ShapeR1"};
    ui::Shape ShapeR2{&TabRain, "ShapeR2"};
    ui::Label LabelFromRain{&TabRain, "LabelFromRain"};
    ui::Label LabelToRain{&TabRain, "LabelToRain"};
    ui::Image ImageRScale{&TabRain, "ImageRScale"};
    ui::Label LabelScaleR{&TabRain, "LabelScaleR"};
    ui::Label LabelTypeR{&TabRain, "LabelTypeR"};
    ui::CheckBox CheckDailyR{&TabRain, "CheckDailyR"};
    ui::GroupBox GroupBoxRainScale{&TabRain, "GroupBoxRainScale"};
    ui::Edit EditScaleRainMax{&GroupBoxRainScale, "EditScaleRainMax"};
    ui::SpinButton SpinButtonScaleMax{&GroupBoxRainScale, "SpinButtonScaleMax"};
    ui::GroupBox GroupBoxPlotR{&TabRain, "GroupBoxPlotR"};
    ui::Button ButtonRainMM{&GroupBoxPlotR, "ButtonRainMM"};
    ui::Button ButtonRainY{&GroupBoxPlotR, "ButtonRainY"};

    // ---- ETo page ----
    ui::Label TitleETo{&TabETo, "TitleETo"};
    ui::Edit EToFileEditb{&TabETo, "EToFileEditb"};
    ui::Edit EToNameb{&TabETo, "EToNameb"};
    ui::Label LabelNoDataE{&TabETo, "LabelNoDataE"};
    ui::Image ImageETo{&TabETo, "ImageETo"};
    ui::Shape ShapeE1{&TabETo, "ShapeE1"};
    ui::Shape ShapeE2{&TabETo, "ShapeE2"};
    ui::Label LabelFromETo{&TabETo, "LabelFromETo"};
    ui::Label LabelToETo{&TabETo, "LabelToETo"};
    ui::Image ImageEScale{&TabETo, "ImageEScale"};
    ui::Label LabelScaleE{&TabETo, "LabelScaleE"};
    ui::Label LabelTypeE{&TabETo, "LabelTypeE"};
    ui::CheckBox CheckDailyE{&TabETo, "CheckDailyE"};
    ui::GroupBox GroupBoxPlotE{&TabETo, "GroupBoxPlotE"};
    ui::Button ButtonEToMM{&GroupBoxPlotE, "ButtonEToMM"};
    ui::Button ButtonEToY{&GroupBoxPlotE, "ButtonEToY"};

    // ---- temperature page ----
    ui::Label TitleTemp{&TabTemp, "TitleTemp"};
    ui::Edit TempFileEditb{&TabTemp, "TempFileEditb"};
    ui::Edit TempNameb{&TabTemp, "TempNameb"};
    ui::Label LabelNoDataT{&TabTemp, "LabelNoDataT"};
    ui::Image ImageTemp{&TabTemp, "ImageTemp"};
    ui::Shape ShapeT1{&TabTemp, "ShapeT1"};
    ui::Shape ShapeT2{&TabTemp, "ShapeT2"};
    ui::Label LabelFromTemp{&TabTemp, "LabelFromTemp"};
    ui::Label LabelToTemp{&TabTemp, "LabelToTemp"};
    ui::Image ImageTScale{&TabTemp, "ImageTScale"};
    ui::Label LabelScaleT{&TabTemp, "LabelScaleT"};
    ui::Label LabelTypeT{&TabTemp, "LabelTypeT"};
    ui::CheckBox CheckDailyT{&TabTemp, "CheckDailyT"};
    ui::Panel LegendPanel{&TabTemp, "LegendPanel"};
    ui::Shape ShapeTmax{&LegendPanel, "ShapeTmax"};
    ui::Label LabelTmax{&LegendPanel, "LabelTmax"};
    ui::Shape ShapeTmin{&LegendPanel, "ShapeTmin"};
    ui::Label LabelTmin{&LegendPanel, "LabelTmin"};
    ui::GroupBox GroupBoxPlotT{&TabTemp, "GroupBoxPlotT"};
    ui::Button ButtonTmpMM{&GroupBoxPlotT, "ButtonTmpMM"};
    ui::Button ButtonTmpY{&GroupBoxPlotT, "ButtonTmpY"};

    // ---- CO2 page ----
    ui::Label TitleCO2{&TabCO2, "TitleCO2"};
    ui::Edit CO2FileEditb{&TabCO2, "CO2FileEditb"};
    ui::Edit CO2Nameb{&TabCO2, "CO2Nameb"};
    ui::Image ImageCO2{&TabCO2, "ImageCO2"};
    ui::Image ImageCScale{&TabCO2, "ImageCScale"};
    ui::Label LabelReference{&TabCO2, "LabelReference"};
    ui::Label LabelCO2Reference{&TabCO2, "LabelCO2Reference"};
    ui::GroupBox GroupBoxCO2Range{&TabCO2, "GroupBoxCO2Range"};
    ui::Label LabelFromCO2{&GroupBoxCO2Range, "LabelFromCO2"};
    ui::Edit EditFromCO2{&GroupBoxCO2Range, "EditFromCO2"};
    ui::SpinButton SpinButtonFromCO2{&GroupBoxCO2Range, "SpinButtonFromCO2"};
    ui::Label LabelToCO2{&GroupBoxCO2Range, "LabelToCO2"};
    ui::Edit EditToCO2{&GroupBoxCO2Range, "EditToCO2"};
    ui::SpinButton SpinButtonToCO2{&GroupBoxCO2Range, "SpinButtonToCO2"};
    ui::Label LabelYearCO2{&GroupBoxCO2Range, "LabelYearCO2"};

    // ---- the mean monthly and yearly panel, laid over the pages ----
    TClimMonthlyPanel GroupBoxRainEToTmpPlot{*this, PageControlClim};

    // Fills every page from the shared state. A series file that cannot be read leaves its page empty
    // and its error is raised once every page is filled.
    void DisplayClimateCharacteristics();
    // As DisplayClimateCharacteristics, for a window that opens: the refusals of every series file that
    // cannot be read, joined into one text in the order of the pages ("" when every file is read), for the
    // window to give once.
    std::string DisplayClimateRefusingSeries();
    // Fills what a change of the one component Kind ("PLU", "ETo", "TMP" or "CO2") can alter: the
    // description page, the period, the CO2 page and the page of that series. The other series pages keep
    // what they show, a chart emptied by an earlier refusal included, so that the only file refused here is
    // that component's own.
    void DisplayClimateCharacteristicsOf(const std::string& Kind);
    // A series file that cannot be read (any more) is refused: the page of the series drawn from it is
    // emptied, with the no-data text in its place, so that no chart goes on showing what the file gave
    // before. The controls of its chart go with it, and its mean monthly and yearly buttons are disabled
    // until the page is drawn again from a file that can be read.
    void EmptyChartsOfFile(const std::string& FullName);
    // Whether the series Kind ("PLU", "ETo" or "TMP") has a file and it was not refused.
    bool SeriesShown(const std::string& Kind) const;
    bool AnySeriesRefused() const;
    // -9 (automatic axis) in EditScaleRainMax.
    void ResetRainAxisMaximum();
    // A year typed in a CO2 edit, clamped to [Minimum, Maximum] with the range message and written back;
    // text that is not a whole number gives the middle of the limits.
    void ReadCO2YearEdit(ui::Edit& Edit, int Minimum, int Maximum, int& Year);

    void SpinButtonFromCO2DownClick(ui::Control& sender);
    void SpinButtonFromCO2UpClick(ui::Control& sender);
    void SpinButtonToCO2DownClick(ui::Control& sender);
    void SpinButtonToCO2UpClick(ui::Control& sender);
    // Each toggle redraws its plot with or without the daily line, the rain plot from the automatic axis.
    void CheckDailyRClick(ui::Control& sender);
    void CheckDailyEClick(ui::Control& sender);
    void CheckDailyTClick(ui::Control& sender);
    // The rain axis maximum one mm lower (not below 0) or higher, taken as it is.
    void SpinButtonScaleMaxDownClick(ui::Control& sender);
    void SpinButtonScaleMaxUpClick(ui::Control& sender);

protected:
    // Runs `read`, which reads the series file FullName (to draw its chart, or to open its editor); when
    // the file cannot be read, its chart is emptied before the error goes on to the user.
    void EmptyChartsOnFailure(const std::string& FullName, const std::function<void()>& read);
    // Runs `read`, which reads one or more series files; the one named by the error that stops it is
    // refused (EmptyChartsOfFile) before the error goes on to the user.
    void EmptyChartsOfRefusedFile(const std::function<void()>& read);
    // A change in what may be stored (a series refused, or readable again); nothing here.
    virtual void ShowWhetherStorable() {}
    // The rain plot with the axis maximum given (-9: automatic) and the daily line as CheckDailyR says;
    // the axis used goes into EditScaleRainMax.
    void RedrawRain(double AxisMaximum);
    // The CO2 plot for the years shown in the edits.
    void RedrawCO2();
    // The file names and descriptions, the CO2 reference and year range, the common period and its
    // warning.
    void ShowClimateDescription();
    // The page of the series Kind ("PLU", "ETo" or "TMP"): its period, data kind and chart. A file that
    // cannot be read leaves the chart empty and raises its error.
    void FillSeriesPage(const std::string& Kind);
    // The plot buttons (ShowPlotButtons), the panel hidden, and the CO2 plot.
    void ShowPlotButtonsAndCO2();
    // The mean monthly and yearly buttons, and the export, of the series shown (SeriesShown); and what may
    // be stored (ShowWhetherStorable).
    void ShowPlotButtons();
    // The panel opened over the page of Series, on its yearly totals or its mean monthly view.
    void OpenSeriesPanel(ClimSeries Series, bool Yearly);
    void CloseSeriesPanel();
    // The controls of the page of the series Kind ("PLU", "ETo" or "TMP"), its file and how its chart is
    // drawn.
    struct SeriesPage {
        const std::string& File;
        const std::string& Full;
        const rep_clim& Record;
        ui::Image& Image;
        ui::Shape& Shape1;
        ui::Shape& Shape2;
        ui::Label& From;
        ui::Label& To;
        ui::Image& Scale;
        ui::Label& ScaleLabel;
        ui::Label& Type;
        ui::CheckBox& Daily;
        ui::Label& NoData;
        std::function<void()> Plot;
    };
    SeriesPage PageOf(const std::string& Kind);
    // Captions of the pages in the current language.
    void SetClimatePagesCaptions();
    // The first and last year of the CO2 page, around the climate data for the default CO2 file.
    void ShowCO2YearRange();
    // The years shown in the CO2 edits (the conversion error of the run time when not whole numbers).
    void ReadCO2Years(int& FirstYear, int& LastYear) const;

private:
    // The series whose file was refused, by ClimSeries: its page stays empty until drawn again.
    bool refused_[3] = {false, false, false};
    // Every series page filled; the error of each file that cannot be read goes into `refusals`.
    void FillEveryPage(std::vector<std::exception_ptr>& refusals);
};

// ---------------------------------------------------------------------------------------------------
// The climate file window
// ---------------------------------------------------------------------------------------------------
class TDisplayClimMenu : public TClimatePagesForm {
public:
    TDisplayClimMenu();

    ui::Button SelectRainButton{&TabRain, "SelectRainButton"};
    ui::Button DisplayRainButton{&TabRain, "DisplayRainButton"};
    ui::Button SelectEToButton{&TabETo, "SelectEToButton"};
    ui::Button DisplayEToButton{&TabETo, "DisplayEToButton"};
    ui::Button SelectTempButton{&TabTemp, "SelectTempButton"};
    ui::Button DisplayTempButton{&TabTemp, "DisplayTempButton"};
    ui::Button SelectCO2Button{&TabCO2, "SelectCO2Button"};

    ui::Button SettingsButton{this, "SettingsButton"};
    ui::Button TempSettingsButton{this, "TempSettingsButton"};
    ui::Button CancelButton{this, "CancelButton"};
    ui::Button MainMenuButton{this, "MainMenuButton"};
    ui::Button SaveAsButton{this, "SaveAsButton"};
    // Hidden: the component of the page shown ("PLU", "ETo", "TMP" or "CO2").
    ui::Edit FileExtEdit{this, "FileExtEdit"};

    // The climate file at activation, and whether closing by the close box must still store the climate.
    std::string SavedClimFile;
    bool SaveOnClose = false;
    // What the step of a climate change told on the window's last exit that changed the climate in force
    // (a climate stored, set to none, or given back with new temperature settings or series read again),
    // for the window that opened this one to show; none when it was left with the climate it was shown.
    std::optional<GrowingPeriodFit> ClimateFit;

    void FormActivate(ui::Control& sender);
    void FormClose(ui::Control& sender, ui::TCloseAction& action);
    void PageControlClimChange(ui::Control& sender);
    void SelectButtonClick(ui::Control& sender);
    void CharacteristicsButtonClick(ui::Control& sender);
    void SettingsButtonClick(ui::Control& sender);
    void TempSettingsButtonClick(ui::Control& sender);
    void MainMenuButtonClick(ui::Control& sender);
    void SaveAsButtonClick(ui::Control& sender);
    void CancelButtonClick(ui::Control& sender);
    void EditFromCO2Exit(ui::Control& sender);
    void EditToCO2Exit(ui::Control& sender);
    void EditFromCO2KeyDown(ui::Control& sender, int& key);
    void EditToCO2KeyDown(ui::Control& sender, int& key);

    void SetClimateToNone();
    void UpdateClimateComponent();
    // The pages and the buttons of the components that have a file: of every component, or of the one
    // component Kind (as TClimatePagesForm::DisplayClimateCharacteristicsOf). The buttons are shown as the
    // components are, also when a series file is refused.
    void DisplayClimateCharacteristics();
    void DisplayClimateCharacteristicsOf(const std::string& Kind);
    // With the combined climate empty (no overlap), or a series refused, nothing can be stored: Main Menu,
    // Save As and the description are disabled (ShowWhetherStorable). The daily boxes are unchecked.
    void ApplyClimateWarning();
    void ShowRainButtons();
    void ShowEToDisplayButton();
    void ShowTempDisplayButton();

protected:
    void ShowWhetherStorable() override;

private:
    bool newShowing_ = false;
    int kindAtShow_ = 0; // ClimDataKind when the window was shown
    // The whole state the window was shown with, which Cancel gives back; and the program settings then,
    // which the settings dialogs opened from here store in their files as they close.
    std::optional<SharedStateSnapshot> shownWith_;
    rep_param settingsShownWith_;
    // The climate the window was shown with, and the one the last step of a climate change left (the
    // one shown until a step is taken).
    std::optional<ClimateInForce> climateShownWith_, climateTaken_;
    // The step of a climate change (FitGrowingPeriodToChangedClimate) taken on the climate in force, when
    // it differs from the one the last step left, before anything is written and before the window is
    // left: the growing period and the year of simulation fitted as the loader fits them. Refused, the
    // refusal is shown and the state is as before the step (false).
    bool FitComposedClimate();
    // The composition without climate file dropped as the window is left: no climate, through the step of
    // a climate change. Refused, the refusal is shown and the composition is in force again (false).
    bool DropComposedClimate();
    void SetDisplayClimMenuCaptions();
    // Runs `fill` (pages filled from the shared state), then shows the display and settings buttons as the
    // components are, whether or not `fill` raised a refusal.
    void ShowComponentButtonsAfter(const std::function<void()>& fill);
    // Whether storing would write the climate file other than it stands on disk (its description or a
    // series named in it); a file that cannot be read counts as changed.
    bool ClimateFileChanged() const;
    // Main Menu and the close box with a climate file: stores what is shown after asking, as the other
    // editors ask; false when the user chose to stay in the window.
    bool StoreClimateFileAsked();
    // The climate file with the four names shown on the description page.
    // False, the refusal shown and the file and state as they were, when the reader refuses what was written.
    bool WriteShownClimateFile();
    bool ComposedClimateIsEmpty() const;
};

extern TDisplayClimMenu* DisplayClimMenu; // created by CreateClimateForms()

// Shows the window modally with the choice of every component offered.
void OpenClimateFileWindow();
