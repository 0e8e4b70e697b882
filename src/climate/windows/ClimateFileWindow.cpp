#include "climate/windows/ClimateFileWindow.h"

#include "climate/windows/ExportClim.h"
#include "climate/windows/GraphClim.h"
#include "climate/windows/ParamRain.h"
#include "climate/windows/ParamTemp.h"
#include "climate/windows/SeriesEditor.h"
#include "climate/windows/TempClimate.h"
#include "core/ClimateFile.h"
#include "core/CropResponse.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/TempProcessing.h"
#include "dialogs/ConfirmUnit.h"
#include "dialogs/ErrorTexts.h"
#include "dialogs/SaveAsDialog.h"
#include "dialogs/SelectSimple.h"
#include "dialogs/ValidatedInput.h"
#include "environment/ChangedOnDisk.h"
#include "environment/ClimateEnvironment.h"
#include "environment/SaveEdited.h"
#include "environment/Transition.h"
#include "environment/windows/ChangedFileQuestions.h"
#include "environment/windows/EditorExit.h"
#include "environment/windows/SaveAsTaken.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <vector>

TDisplayClimMenu* DisplayClimMenu = nullptr;

namespace {

const char* const DefaultCO2File = "MaunaLoa.CO2";
constexpr int FirstCO2Year = 1902;
constexpr int LastCO2Year = 2099;

struct Component {
    std::string* File;
    std::string* Full;
    std::string* Description;
    rep_clim* Record; // nullptr for CO2
};

bool ComponentOfKind(const std::string& Kind, Component& c) {
    if (Kind == "PLU")
        c = {&RainFile, &RainFileFull, &RainDescription, &RainRecord};
    else if (Kind == "ETo")
        c = {&EToFile, &EToFileFull, &EToDescription, &EToRecord};
    else if (Kind == "TMP")
        c = {&TemperatureFile, &TemperatureFileFull, &TemperatureDescription, &TemperatureRecord};
    else if (Kind == "CO2")
        c = {&CO2File, &CO2FileFull, &CO2Description, nullptr};
    else
        return false;
    return true;
}

std::string NoSeriesText(const std::string& Kind, const ClimNoFileTexts& Texts) {
    if (Kind == "PLU") return LangText(Texts.RainEN, Texts.RainFR);
    if (Kind == "ETo") return LangText(Texts.EToEN, Texts.EToFR);
    return DefaultTemperatureText(Texts, Language == 1);
}

std::string DataKindText(int Kind) {
    switch (Kind) {
    case SeriesDaily:
        return LangText("daily data", "données journalières");
    case SeriesDecadal:
        return LangText("10-daily data", "données de 10 jours");
    default:
        return LangText("monthly data", "données mensuelles");
    }
}

std::string TemperatureFigure(double Value) {
    return rt::Trim(rt::FormatReal(Value, 8, 1));
}

// The series kinds of the pages ("PLU", "ETo", "TMP") as ClimSeries numbers them.
int SeriesIndex(const std::string& Kind) {
    return static_cast<int>(Kind == "ETo"   ? ClimSeries::ETo
                            : Kind == "PLU" ? ClimSeries::Rain
                                            : ClimSeries::Temperature);
}

const std::string& SeriesFileOf(const std::string& Kind) {
    return Kind == "ETo" ? EToFile : Kind == "PLU" ? RainFile : TemperatureFile;
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// Components
// ---------------------------------------------------------------------------------------------------

const ClimNoFileTexts ClimContentsNoFileTexts{
    "Specify Rain data when Running Selvanor",
    "Préciser les précipitations lors de l'exécution de Selvanor",
    "Specify ETo data when Running Selvanor",
    "Spécifier ETo lors de l'exécution de Selvanor",
    "Default temperature data: Tmin = ",
    "Données de température par défaut: Tmin = ",
    "Specify climatic data when Running Selvanor",
    "Spécifier les données climatiques lors de l'exécution de Selvanor",
};

std::string DefaultTemperatureText(const ClimNoFileTexts& Texts, bool French) {
    return std::string(French ? Texts.TempFR : Texts.TempEN) +
           TemperatureFigure(ProgramSettings.DefaultTmin) + (French ? " et Tmax = " : " and Tmax = ") +
           TemperatureFigure(ProgramSettings.DefaultTmax) + " °C";
}

void LoadClimateComponent(const std::string& Kind, const std::string& Name, const ClimNoFileTexts& Texts) {
    const std::optional<ClimateSeriesKind> kind = ClimateSeriesKindOf(Kind);
    if (!kind) return;
    // The one choice of a series, the selection dialog's too; its refusal is the callers' as it always was.
    if (const EnvironmentResult refused = ChooseClimateSeries(
            *kind, Name, *kind == ClimateSeriesKind::CO2 ? "" : NoSeriesText(Kind, Texts)))
        throw rt::InOutError(refused->File, refused->Line, refused->Text);
}

void EmptyClimateComponents(const ClimNoFileTexts& Texts) {
    // An empty composition links the simulation period to the crop.
    Simulation.PeriodFollowsCrop = true;
    for (rep_clim* record : {&TemperatureRecord, &EToRecord, &RainRecord})
        record->SeriesKind = SeriesDaily;
    for (const char* kind : {"TMP", "ETo", "PLU"})
        LoadClimateComponent(kind, NoFileName, Texts);
    LoadClimateComponent("CO2", DefaultCO2File, Texts);
}

// ---------------------------------------------------------------------------------------------------
// The climate pages
// ---------------------------------------------------------------------------------------------------

TClimatePagesForm::TClimatePagesForm(std::string name) : ui::Form(std::move(name)) {
    SetBounds(0, 0, 760, 572);
    BorderStyle = ui::bsDialog;
    Position = ui::poScreenCenter;

    PageControlClim.SetBounds(8, 8, 744, 480);
    for (ui::TabSheet* tab : {&TabDescription, &TabRain, &TabETo, &TabTemp, &TabCO2})
        tab->SetBounds(4, 24, 736, 452);

    // Description page: the climate file, then one row per component, then the common period.
    GroupBoxDescription.SetBounds(8, 8, 720, 84);
    LabelFile.SetBounds(12, 24, 60, 13);
    FileEdit.SetBounds(80, 20, 280, 24);
    FileEdit.ReadOnly = true;
    DescriptionEdit.SetBounds(12, 52, 696, 24);
    struct Row {
        ui::Label* Heading;
        ui::Label* File;
        ui::Label* Name;
    };
    const Row rows[] = {{&LabelRainD, &RainfFileText, &RainNameText},
                        {&LabelEToD, &EToFileText, &EToNameText},
                        {&LabelTempD, &TempFileText, &TempNameText},
                        {&LabelCO2D, &CO2FileText, &CO2NameText}};
    int y = 104;
    for (const Row& r : rows) {
        r.Heading->SetBounds(12, y, 120, 13);
        r.Heading->AutoSize = false;
        r.Heading->Font.Style = ui::fsBold;
        r.File->AutoSize = false;
        r.File->SetBounds(140, y, 580, 13);
        r.Name->AutoSize = false;
        r.Name->SetBounds(140, y + 20, 580, 13);
        y += 52;
    }
    RangePanel.SetBounds(8, 316, 720, 40);
    // Room for the French caption, the longer of the two.
    RangeLabel.SetBounds(12, 14, 206, 13);
    RangeLabel.AutoSize = false;
    FromToClimLabel.SetBounds(224, 14, 486, 13);
    FromToClimLabel.AutoSize = false;
    WarningLabel.SetBounds(12, 368, 712, 60);
    WarningLabel.AutoSize = false;
    WarningLabel.WordWrap = true;
    WarningLabel.Font.Color = ui::clRed;

    // Series pages: title, file and description, the plot with its time strip and dates on the left,
    // the settings of the plot on the right, the buttons of the component at the bottom.
    struct SeriesPage {
        ui::Label* Title;
        ui::Edit* File;
        ui::Edit* Name;
        ui::Label* NoData;
        ui::Image* Image;
        ui::Shape* Shape1;
        ui::Shape* Shape2;
        ui::Label* From;
        ui::Label* To;
        ui::Image* Scale;
        ui::Label* ScaleLabel;
        ui::Label* Type;
        ui::CheckBox* Daily;
        ui::GroupBox* PlotGroup;
        ui::Button* Monthly;
        ui::Button* Yearly;
    };
    const SeriesPage pages[] = {
        {&TitleRain, &RainFileEditb, &RainNameb, &LabelNoDataR, &ImageRain, &ShapeR1, &ShapeR2,
         &LabelFromRain, &LabelToRain, &ImageRScale, &LabelScaleR, &LabelTypeR, &CheckDailyR, &GroupBoxPlotR,
         &ButtonRainMM, &ButtonRainY},
        {&TitleETo, &EToFileEditb, &EToNameb, &LabelNoDataE, &ImageETo, &ShapeE1, &ShapeE2, &LabelFromETo,
         &LabelToETo, &ImageEScale, &LabelScaleE, &LabelTypeE, &CheckDailyE, &GroupBoxPlotE, &ButtonEToMM,
         &ButtonEToY},
        {&TitleTemp, &TempFileEditb, &TempNameb, &LabelNoDataT, &ImageTemp, &ShapeT1, &ShapeT2,
         &LabelFromTemp, &LabelToTemp, &ImageTScale, &LabelScaleT, &LabelTypeT, &CheckDailyT, &GroupBoxPlotT,
         &ButtonTmpMM, &ButtonTmpY},
    };
    for (const SeriesPage& p : pages) {
        p.Title->SetBounds(12, 8, 400, 16);
        p.Title->Font.Size = 10;
        p.Title->Font.Style = ui::fsBold;
        p.Title->Font.Color = ui::clNavy;
        p.File->SetBounds(12, 32, 200, 24);
        p.File->ReadOnly = true;
        p.Name->SetBounds(220, 32, 504, 24);
        p.Name->ReadOnly = true;
        p.NoData->SetBounds(200, 180, 160, 13);
        p.Image->SetBounds(12, 68, 520, 240);
        p.Shape1->SetBounds(12, 336, 1, 6); // ticks at both ends of the time strip
        p.Shape2->SetBounds(531, 336, 1, 6);
        p.Scale->SetBounds(12, 312, 520, 24);
        p.ScaleLabel->SetBounds(544, 316, 60, 13);
        p.From->AutoSize = false;
        p.From->SetBounds(12, 344, 200, 13);
        p.To->AutoSize = false;
        p.To->Alignment = ui::taRightJustify;
        p.To->SetBounds(332, 344, 200, 13);
        p.Type->SetBounds(12, 368, 200, 13);
        p.Daily->SetBounds(232, 364, 240, 22);
        p.PlotGroup->SetBounds(544, 150, 180, 100);
        p.Monthly->SetBounds(10, 22, 160, 30);
        p.Yearly->SetBounds(10, 58, 160, 30);
    }
    GroupBoxRainScale.SetBounds(544, 68, 180, 60);
    EditScaleRainMax.SetBounds(12, 24, 80, 24);
    SpinButtonScaleMax.SetBounds(96, 24, 20, 24);
    LegendPanel.SetBounds(544, 68, 180, 56);
    ShapeTmax.SetBounds(10, 10, 16, 12);
    ShapeTmax.Brush.Color = ui::clBlue;
    LabelTmax.SetBounds(34, 10, 40, 13);
    ShapeTmin.SetBounds(10, 32, 16, 12);
    ShapeTmin.Brush.Color = ui::clNavy;
    LabelTmin.SetBounds(34, 32, 40, 13);

    // CO2 page.
    TitleCO2.SetBounds(12, 8, 400, 16);
    TitleCO2.Font.Size = 10;
    TitleCO2.Font.Style = ui::fsBold;
    TitleCO2.Font.Color = ui::clNavy;
    CO2FileEditb.SetBounds(12, 32, 200, 24);
    CO2FileEditb.ReadOnly = true;
    CO2Nameb.SetBounds(220, 32, 504, 24);
    CO2Nameb.ReadOnly = true;
    ImageCO2.SetBounds(12, 68, 520, 260);
    ImageCScale.SetBounds(12, 332, 520, 24);
    LabelReference.SetBounds(544, 72, 80, 13);
    LabelCO2Reference.SetBounds(630, 72, 90, 13);
    LabelCO2Reference.Font.Color = ui::clBlue;
    GroupBoxCO2Range.SetBounds(544, 100, 180, 124);
    LabelFromCO2.SetBounds(8, 28, 60, 13);
    EditFromCO2.SetBounds(76, 24, 64, 24);
    SpinButtonFromCO2.SetBounds(144, 24, 20, 24);
    LabelToCO2.SetBounds(8, 62, 60, 13);
    EditToCO2.SetBounds(76, 58, 64, 24);
    SpinButtonToCO2.SetBounds(144, 58, 20, 24);
    LabelYearCO2.SetBounds(76, 94, 60, 13);

    SpinButtonFromCO2.OnDownClick = [this](ui::Control& s) { SpinButtonFromCO2DownClick(s); };
    SpinButtonFromCO2.OnUpClick = [this](ui::Control& s) { SpinButtonFromCO2UpClick(s); };
    SpinButtonToCO2.OnDownClick = [this](ui::Control& s) { SpinButtonToCO2DownClick(s); };
    SpinButtonToCO2.OnUpClick = [this](ui::Control& s) { SpinButtonToCO2UpClick(s); };
    CheckDailyR.OnClick = [this](ui::Control& s) { CheckDailyRClick(s); };
    CheckDailyE.OnClick = [this](ui::Control& s) { CheckDailyEClick(s); };
    CheckDailyT.OnClick = [this](ui::Control& s) { CheckDailyTClick(s); };
    SpinButtonScaleMax.OnDownClick = [this](ui::Control& s) { SpinButtonScaleMaxDownClick(s); };
    SpinButtonScaleMax.OnUpClick = [this](ui::Control& s) { SpinButtonScaleMaxUpClick(s); };

    // The panel is handed the series of the page; a series it cannot read is refused here, on the pages.
    const struct {
        ui::Button& Monthly;
        ui::Button& Yearly;
        ClimSeries Series;
    } plots[] = {{ButtonRainMM, ButtonRainY, ClimSeries::Rain},
                 {ButtonEToMM, ButtonEToY, ClimSeries::ETo},
                 {ButtonTmpMM, ButtonTmpY, ClimSeries::Temperature}};
    for (const auto& p : plots) {
        const ClimSeries series = p.Series;
        p.Monthly.OnClick = [this, series](ui::Control&) { OpenSeriesPanel(series, false); };
        p.Yearly.OnClick = [this, series](ui::Control&) { OpenSeriesPanel(series, true); };
    }
    GroupBoxRainEToTmpPlot.ButtonSwitchData.OnClick = [this](ui::Control&) {
        EmptyChartsOfRefusedFile([this] { GroupBoxRainEToTmpPlot.SwitchData(); });
    };
    GroupBoxRainEToTmpPlot.ButtonCloseRainETo.OnClick = [this](ui::Control&) { CloseSeriesPanel(); };
}

void TClimatePagesForm::SetClimatePagesCaptions() {
    GroupBoxDescription.SetCaption("Description");
    LabelFile.SetCaption(LangText("File:", "Fichier:"));
    RangeLabel.SetCaption(LangText(" Range climatic data:", " Gamme de données climatiques:"));
    TabDescription.SetCaption("Description");
    TabRain.SetCaption(LangText(" Rainfall  ", " Précipitations  "));
    TabETo.SetCaption(" ETo  ");
    TabTemp.SetCaption(LangText(" Temperature  ", " Température  "));
    TabCO2.SetCaption(" CO2  ");
    LabelRainD.SetCaption(LangText("Rainfall", "Précipitations"));
    LabelEToD.SetCaption("ETo");
    LabelTempD.SetCaption(LangText("Temperature", "Température"));
    LabelCO2D.SetCaption("CO2");
    TitleRain.SetCaption(LangText("Rainfall", "Précipitations"));
    TitleETo.SetCaption(
        LangText("Reference evapotranspiration (ETo)", "Evapotranspiration de référence (ETo)"));
    TitleTemp.SetCaption(LangText("Air temperatures", "Température de l'air"));
    TitleCO2.SetCaption(LangText("Atmospheric CO2 concentration", "Concentration atmosphérique de CO2"));
    for (ui::Label* l : {&LabelNoDataR, &LabelNoDataE, &LabelNoDataT})
        l->SetCaption(LangText("(no data to plot)", "(rien à afficher)"));
    for (ui::CheckBox* c : {&CheckDailyR, &CheckDailyE, &CheckDailyT})
        c->SetCaption(LangText("Plot daily data", "Tracer données journalières"));
    for (ui::GroupBox* g : {&GroupBoxPlotR, &GroupBoxPlotE, &GroupBoxPlotT})
        g->SetCaption(LangText(" Plot ", " Graphique "));
    for (ui::Button* b : {&ButtonRainMM, &ButtonEToMM, &ButtonTmpMM})
        b->SetCaption(LangText("Mean monthly", "Moyenne mensuelle"));
    for (ui::Button* b : {&ButtonRainY, &ButtonEToY, &ButtonTmpY})
        b->SetCaption(LangText("Yearly totals", "Total annuel"));
    LabelTmax.SetCaption("Tmax");
    LabelTmin.SetCaption("Tmin");
    LabelReference.SetCaption(LangText("Reference :", "Référence :"));
    GroupBoxCO2Range.SetCaption(LangText("  Range displayed   ", "  Gamme affichée   "));
    GroupBoxRainScale.SetCaption(LangText(" Rain axis (mm) ", " Axe des pluies (mm) "));
    LabelFromCO2.SetCaption(LangText(" From   ", "  de      "));
    LabelToCO2.SetCaption(LangText("    To", "    à"));
    LabelYearCO2.SetCaption(LangText("year", "année"));
}

namespace {

// The time strip of a series plot under its data area (PlotLeft: the data area's left edge in the plot),
// with the tick at the start of the period and the first date under its left end.
void LineUpTimeStrip(const rep_clim& Record, const ui::Image& Plot, int PlotLeft, ui::Image& Strip,
                     ui::Label& Unit, ui::Shape& StartTick, ui::Label& From) {
    DrawClimTimeScale(Record, Strip, Unit, PlotLeft);
    StartTick.Left = Plot.Left + PlotLeft;
    From.Left = Plot.Left + PlotLeft;
}

} // namespace

void TClimatePagesForm::ResetRainAxisMaximum() {
    EditScaleRainMax.SetText(rt::FormatInt(-9, 6));
}

void TClimatePagesForm::ShowCO2YearRange() {
    int first = FirstCO2Year;
    int last = LastCO2Year;
    if (rt::SameText(CO2File, DefaultCO2File)) {
        // Whole five-year steps around the climate data, and never less than 2000 .. 2015. The years come
        // from the day numbers, which every combination of the series keeps up to date.
        int day = 0, month = 0, startYear = 0, endYear = 0;
        DayNumberToDate(ClimRecord.PeriodStartDayNumber, day, month, startYear);
        DayNumberToDate(ClimRecord.PeriodEndDayNumber, day, month, endYear);
        if (startYear > FirstCO2Year) {
            first = startYear - 1;
            while (first % 5 != 0 && first != FirstCO2Year)
                --first;
            first = std::min(first, 2000);
        } else {
            first = 1990;
        }
        if (endYear > FirstCO2Year) {
            last = endYear + 1;
            while (last % 5 != 0 && last != LastCO2Year)
                ++last;
            last = std::max(last, 2015);
        } else {
            last = 2020;
        }
    }
    EditFromCO2.SetText(rt::FormatInt(first, 6));
    EditToCO2.SetText(rt::FormatInt(last, 6));
}

void TClimatePagesForm::FillEveryPage(std::vector<std::exception_ptr>& refusals) {
    ShowClimateDescription();
    // Every page is drawn, also after one whose file cannot be read: none keeps a chart of another climate.
    for (const char* kind : {"PLU", "ETo", "TMP"}) {
        try {
            FillSeriesPage(kind);
        } catch (...) {
            refusals.push_back(std::current_exception());
        }
    }
    ShowPlotButtonsAndCO2();
}

void TClimatePagesForm::DisplayClimateCharacteristics() {
    std::vector<std::exception_ptr> refusals;
    FillEveryPage(refusals);
    if (!refusals.empty()) std::rethrow_exception(refusals.front());
}

std::string TClimatePagesForm::DisplayClimateRefusingSeries() {
    std::vector<std::exception_ptr> refusals;
    FillEveryPage(refusals);
    std::string text;
    for (const std::exception_ptr& refusal : refusals) {
        try {
            std::rethrow_exception(refusal);
        } catch (const std::exception& e) {
            text += (text.empty() ? "" : "\n\n") + ui::App().ExceptionText(e);
        }
    }
    return text;
}

void TClimatePagesForm::DisplayClimateCharacteristicsOf(const std::string& Kind) {
    ShowClimateDescription();
    std::exception_ptr refused;
    try {
        if (Kind != "CO2") FillSeriesPage(Kind);
    } catch (...) {
        refused = std::current_exception();
    }
    ShowPlotButtonsAndCO2();
    if (refused) std::rethrow_exception(refused);
}

void TClimatePagesForm::ShowClimateDescription() {
    RainfFileText.SetCaption(ShownFileName(RainFile));
    RainFileEditb.SetText(ShownFileName(RainFile));
    RainNameText.SetCaption(RainDescription);
    RainNameb.SetText(RainDescription);
    EToFileText.SetCaption(ShownFileName(EToFile));
    EToFileEditb.SetText(ShownFileName(EToFile));
    EToNameText.SetCaption(EToDescription);
    EToNameb.SetText(EToDescription);
    TempFileText.SetCaption(ShownFileName(TemperatureFile));
    TempFileEditb.SetText(ShownFileName(TemperatureFile));
    TempNameText.SetCaption(TemperatureDescription);
    TempNameb.SetText(TemperatureDescription);
    CO2FileText.SetCaption(ShownFileName(CO2File));
    CO2FileEditb.SetText(ShownFileName(CO2File));
    CO2NameText.SetCaption(CO2Description);
    CO2Nameb.SetText(CO2Description);

    LabelCO2Reference.SetCaption(rt::Trim(rt::FormatReal(ReferenceCO2, 0, 2)) + " ppm");
    ShowCO2YearRange();

    WarningLabel.SetCaption(ClimRecord.RecordCount >= 1 ? std::string() : ClimDataSetDescription);
    RangePanel.Visible = FileInUse(ClimDataSetName);
    FromToClimLabel.SetCaption(rt::Trim(RecordDateText(ClimRecord.PeriodStartText)) + " - " +
                               rt::Trim(RecordDateText(ClimRecord.PeriodEndText)));
}

TClimatePagesForm::SeriesPage TClimatePagesForm::PageOf(const std::string& kind) {
    if (kind == "PLU")
        return {RainFile,
                RainFileFull,
                RainRecord,
                ImageRain,
                ShapeR1,
                ShapeR2,
                LabelFromRain,
                LabelToRain,
                ImageRScale,
                LabelScaleR,
                LabelTypeR,
                CheckDailyR,
                LabelNoDataR,
                [this] {
                    double axis = rt::StrToInt(rt::Trim(EditScaleRainMax.Text()));
                    const int left = PlotRainEToData(RainFileFull, ImageRain, true, false, axis);
                    EditScaleRainMax.SetText(rt::FormatInt(rt::Round(axis), 6));
                    LineUpTimeStrip(RainRecord, ImageRain, left, ImageRScale, LabelScaleR, ShapeR1,
                                    LabelFromRain);
                }};
    if (kind == "ETo")
        return {EToFile,
                EToFileFull,
                EToRecord,
                ImageETo,
                ShapeE1,
                ShapeE2,
                LabelFromETo,
                LabelToETo,
                ImageEScale,
                LabelScaleE,
                LabelTypeE,
                CheckDailyE,
                LabelNoDataE,
                [this] {
                    double axis = AutomaticClimAxis;
                    const int left = PlotRainEToData(EToFileFull, ImageETo, false, false, axis);
                    LineUpTimeStrip(EToRecord, ImageETo, left, ImageEScale, LabelScaleE, ShapeE1,
                                    LabelFromETo);
                }};
    return {TemperatureFile,
            TemperatureFileFull,
            TemperatureRecord,
            ImageTemp,
            ShapeT1,
            ShapeT2,
            LabelFromTemp,
            LabelToTemp,
            ImageTScale,
            LabelScaleT,
            LabelTypeT,
            CheckDailyT,
            LabelNoDataT,
            [this] {
                const int left = PlotTemperatureData(TemperatureFileFull, ImageTemp, false);
                LineUpTimeStrip(TemperatureRecord, ImageTemp, left, ImageTScale, LabelScaleT, ShapeT1,
                                LabelFromTemp);
            }};
}

void TClimatePagesForm::FillSeriesPage(const std::string& Kind) {
    const SeriesPage p = PageOf(Kind);
    const bool hasFile = FileInUse(p.File);
    // Drawn again from its file: a refusal stands only as long as the file cannot be read.
    refused_[SeriesIndex(Kind)] = false;
    for (ui::Control* c : std::initializer_list<ui::Control*>{&p.Image, &p.Shape1, &p.Shape2, &p.Scale,
                                                              &p.ScaleLabel, &p.Type, &p.Daily})
        c->Visible = hasFile;
    // The no-data text lies under the plot: it shows exactly when the plot does not.
    p.NoData.Visible = !hasFile;
    // The window is kept between showings: a page without a file must not keep the drawing of the
    // climate shown before.
    if (!hasFile) {
        p.Image.Picture.Clear();
        p.Scale.Picture.Clear();
    }
    // A record keeps the month names of the language it was read in.
    p.From.SetCaption(hasFile ? RecordDateText(p.Record.PeriodStartText) : std::string());
    p.To.SetCaption(hasFile ? RecordDateText(p.Record.PeriodEndText) : std::string());
    p.Type.SetCaption(DataKindText(p.Record.SeriesKind));
    if (hasFile && p.Record.SeriesKind == SeriesDaily) p.Daily.Visible = false;
    // The page is drawn without the daily line: the rain axis box belongs to that line (CheckDailyRClick), so
    // that it is not left behind, unchecked and out of use, after the rain series editor.
    if (Kind == "PLU") {
        CheckDailyR.SetChecked(false);
        GroupBoxRainScale.Visible = false;
    }
    if (Kind == "TMP") LegendPanel.Visible = hasFile;
    if (hasFile) EmptyChartsOnFailure(p.Full, p.Plot);
}

void TClimatePagesForm::ShowPlotButtonsAndCO2() {
    ShowPlotButtons();
    GroupBoxRainEToTmpPlot.Visible = false;
    RedrawCO2();
}

// A refused series offers no plot to open: it would only give its refusal again.
void TClimatePagesForm::ShowPlotButtons() {
    ButtonRainMM.Enabled = SeriesShown("PLU");
    ButtonEToMM.Enabled = SeriesShown("ETo");
    ButtonTmpMM.Enabled = SeriesShown("TMP");
    ButtonRainY.Enabled = ButtonRainMM.Enabled;
    ButtonEToY.Enabled = ButtonEToMM.Enabled;
    ButtonTmpY.Enabled = ButtonTmpMM.Enabled;
    OfferClimateExport(SeriesShown("PLU"), SeriesShown("ETo"), SeriesShown("TMP"));
    ShowWhetherStorable();
}

bool TClimatePagesForm::SeriesShown(const std::string& Kind) const {
    return FileInUse(SeriesFileOf(Kind)) && !refused_[SeriesIndex(Kind)];
}

bool TClimatePagesForm::AnySeriesRefused() const {
    return refused_[0] || refused_[1] || refused_[2];
}

void TClimatePagesForm::OpenSeriesPanel(ClimSeries Series, bool Yearly) {
    // The legend of the temperature page would show through the panel.
    if (Series == ClimSeries::Temperature) LegendPanel.Visible = false;
    EmptyChartsOfRefusedFile([&] {
        if (Yearly)
            GroupBoxRainEToTmpPlot.ShowYearlyTotals(Series);
        else
            GroupBoxRainEToTmpPlot.ShowMeanMonthly(Series, SeriesShown("ETo"));
    });
}

void TClimatePagesForm::CloseSeriesPanel() {
    GroupBoxRainEToTmpPlot.Close();
    LegendPanel.Visible = SeriesShown("TMP");
}

void TClimatePagesForm::EmptyChartsOfRefusedFile(const std::function<void()>& read) {
    try {
        read();
    } catch (const rt::InOutError& e) {
        EmptyChartsOfFile(e.FileName());
        throw;
    }
}

void TClimatePagesForm::EmptyChartsOnFailure(const std::string& FullName, const std::function<void()>& read) {
    try {
        read();
    } catch (...) {
        EmptyChartsOfFile(FullName);
        throw;
    }
}

void TClimatePagesForm::EmptyChartsOfFile(const std::string& FullName) {
    // As a page without a file shows (FillSeriesPage), which shows the chart again once the file can be
    // read. Nothing that draws from the file is left to give its refusal again.
    for (const char* kind : {"PLU", "ETo", "TMP"}) {
        const SeriesPage p = PageOf(kind);
        if (!FileInUse(p.File) || !rt::SameText(p.Full, FullName)) continue;
        refused_[SeriesIndex(kind)] = true;
        p.Image.Picture.Clear();
        p.Scale.Picture.Clear();
        p.Daily.SetChecked(false);
        for (ui::Control* c : std::initializer_list<ui::Control*>{&p.Image, &p.Scale, &p.Shape1, &p.Shape2,
                                                                  &p.ScaleLabel, &p.Type, &p.Daily})
            c->Visible = false;
        p.From.SetCaption("");
        p.To.SetCaption("");
        p.NoData.Visible = true;
        if (std::string(kind) == "PLU") GroupBoxRainScale.Visible = false;
        if (std::string(kind) == "TMP") LegendPanel.Visible = false;
    }
    ShowPlotButtons();
}

void TClimatePagesForm::RedrawRain(double AxisMaximum) {
    // Another axis may write wider values, and the data area then starts further right.
    if (SeriesShown("PLU")) {
        EmptyChartsOnFailure(RainFileFull, [&] {
            const int left =
                PlotRainEToData(RainFileFull, ImageRain, true, CheckDailyR.Checked(), AxisMaximum);
            LineUpTimeStrip(RainRecord, ImageRain, left, ImageRScale, LabelScaleR, ShapeR1, LabelFromRain);
        });
    }
    EditScaleRainMax.SetText(rt::FormatInt(rt::Round(AxisMaximum), 6));
}

void TClimatePagesForm::RedrawCO2() {
    int first = 0, last = 0;
    ReadCO2Years(first, last);
    PlotCO2Data(first, last, CO2FileFull, ImageCO2, ImageCScale);
}

// A box can be unchecked by code while its page has no file (the series was just given up) or its file
// was refused: there is then nothing to redraw.
void TClimatePagesForm::CheckDailyRClick(ui::Control&) {
    ResetRainAxisMaximum();
    RedrawRain(AutomaticClimAxis);
    GroupBoxRainScale.Visible = CheckDailyR.Checked();
}

void TClimatePagesForm::CheckDailyEClick(ui::Control&) {
    if (!SeriesShown("ETo")) return;
    EmptyChartsOnFailure(EToFileFull, [this] {
        double axis = AutomaticClimAxis;
        const int left = PlotRainEToData(EToFileFull, ImageETo, false, CheckDailyE.Checked(), axis);
        LineUpTimeStrip(EToRecord, ImageETo, left, ImageEScale, LabelScaleE, ShapeE1, LabelFromETo);
    });
}

void TClimatePagesForm::CheckDailyTClick(ui::Control&) {
    if (!SeriesShown("TMP")) return;
    EmptyChartsOnFailure(TemperatureFileFull, [this] {
        const int left = PlotTemperatureData(TemperatureFileFull, ImageTemp, CheckDailyT.Checked());
        LineUpTimeStrip(TemperatureRecord, ImageTemp, left, ImageTScale, LabelScaleT, ShapeT1, LabelFromTemp);
    });
}

void TClimatePagesForm::SpinButtonScaleMaxDownClick(ui::Control&) {
    int axis = rt::StrToInt(rt::Trim(EditScaleRainMax.Text()));
    if (axis >= 1) --axis;
    RedrawRain(axis);
}

void TClimatePagesForm::SpinButtonScaleMaxUpClick(ui::Control&) {
    RedrawRain(rt::StrToInt(rt::Trim(EditScaleRainMax.Text())) + 1);
}

void TClimatePagesForm::ReadCO2YearEdit(ui::Edit& Edit, int Minimum, int Maximum, int& Year) {
    std::optional<int> typed = rt::ParseInt(rt::Trim(Edit.Text()));
    Year = typed ? *typed : static_cast<int>(rt::Round((Minimum + Maximum) / 2.0));
    FieldWidth = 6;
    CheckIntegerRange(Year, Minimum, Maximum, Edit, 6);
}

void TClimatePagesForm::ReadCO2Years(int& FirstYear, int& LastYear) const {
    FirstYear = rt::StrToInt(rt::Trim(EditFromCO2.Text()));
    LastYear = rt::StrToInt(rt::Trim(EditToCO2.Text()));
}

void TClimatePagesForm::SpinButtonFromCO2DownClick(ui::Control&) {
    int first = 0, last = 0;
    ReadCO2Years(first, last);
    if (first <= FirstCO2Year) return;
    EditFromCO2.SetText(rt::FormatInt(first - 1, 6));
    RedrawCO2();
}

void TClimatePagesForm::SpinButtonFromCO2UpClick(ui::Control&) {
    int first = 0, last = 0;
    ReadCO2Years(first, last);
    if (first >= last) return;
    EditFromCO2.SetText(rt::FormatInt(first + 1, 6));
    RedrawCO2();
}

void TClimatePagesForm::SpinButtonToCO2DownClick(ui::Control&) {
    int first = 0, last = 0;
    ReadCO2Years(first, last);
    if (last <= first) return;
    EditToCO2.SetText(rt::FormatInt(last - 1, 6));
    RedrawCO2();
}

void TClimatePagesForm::SpinButtonToCO2UpClick(ui::Control&) {
    int first = 0, last = 0;
    ReadCO2Years(first, last);
    if (last >= LastCO2Year) return;
    EditToCO2.SetText(rt::FormatInt(last + 1, 6));
    RedrawCO2();
}

// ---------------------------------------------------------------------------------------------------
// The climate file window
// ---------------------------------------------------------------------------------------------------

TDisplayClimMenu::TDisplayClimMenu() : TClimatePagesForm("DisplayClimMenu") {
    for (ui::Button* b : {&SelectRainButton, &SelectEToButton, &SelectTempButton, &SelectCO2Button})
        b->SetBounds(12, 404, 300, 32);
    for (ui::Button* b : {&DisplayRainButton, &DisplayEToButton, &DisplayTempButton})
        b->SetBounds(324, 404, 300, 32);
    SettingsButton.SetBounds(8, 500, 180, 32);
    TempSettingsButton.SetBounds(8, 500, 180, 32);
    CancelButton.SetBounds(404, 500, 110, 32);
    CancelButton.ModalResult = ui::mrCancel;
    CancelButton.Cancel = true;
    MainMenuButton.SetBounds(522, 500, 110, 32);
    SaveAsButton.SetBounds(640, 500, 112, 32);
    FileExtEdit.Visible = false;
    FileExtEdit.SetBounds(200, 500, 40, 24);
    GroupBoxRainScale.Visible = false;

    OnShow = [this](ui::Control&) {
        newShowing_ = true;
        kindAtShow_ = ClimDataKind;
    };
    // The pages choose the series the plots and the series windows opened from here read (ClimDataKind);
    // the kind of the program is given back when the window closes, as a window opened in the middle of a
    // run only to look leaves the model as it was.
    OnHide = [this](ui::Control&) { ClimDataKind = kindAtShow_; };
    OnActivate = [this](ui::Control& s) { FormActivate(s); };
    OnClose = [this](ui::Control& s, ui::TCloseAction& a) { FormClose(s, a); };
    PageControlClim.OnChange = [this](ui::Control& s) { PageControlClimChange(s); };
    for (ui::Button* b : {&SelectRainButton, &SelectEToButton, &SelectTempButton, &SelectCO2Button})
        b->OnClick = [this](ui::Control& s) { SelectButtonClick(s); };
    for (ui::Button* b : {&DisplayRainButton, &DisplayEToButton, &DisplayTempButton})
        b->OnClick = [this](ui::Control& s) { CharacteristicsButtonClick(s); };
    SettingsButton.OnClick = [this](ui::Control& s) { SettingsButtonClick(s); };
    TempSettingsButton.OnClick = [this](ui::Control& s) { TempSettingsButtonClick(s); };
    MainMenuButton.OnClick = [this](ui::Control& s) { MainMenuButtonClick(s); };
    SaveAsButton.OnClick = [this](ui::Control& s) { SaveAsButtonClick(s); };
    CancelButton.OnClick = [this](ui::Control& s) { CancelButtonClick(s); };
    EditFromCO2.OnClick = [](ui::Control& s) { static_cast<ui::Edit&>(s).SelectAll(); };
    EditToCO2.OnClick = [](ui::Control& s) { static_cast<ui::Edit&>(s).SelectAll(); };
    EditFromCO2.OnExit = [this](ui::Control& s) { EditFromCO2Exit(s); };
    EditToCO2.OnExit = [this](ui::Control& s) { EditToCO2Exit(s); };
    EditFromCO2.OnKeyDown = [this](ui::Control& s, int& k) { EditFromCO2KeyDown(s, k); };
    EditToCO2.OnKeyDown = [this](ui::Control& s, int& k) { EditToCO2KeyDown(s, k); };
}

void TDisplayClimMenu::SetDisplayClimMenuCaptions() {
    SetCaption(LangText(" Climatic data", " Données climatiques"));
    SetClimatePagesCaptions();
    SelectRainButton.SetCaption(LangText("Select another Rain file", "Sélectionner un autre fichier Pluie"));
    SelectEToButton.SetCaption(LangText("Select another ETo file", "Sélectionner un autre fichier ETo"));
    SelectTempButton.SetCaption(
        LangText("Select another Temperature file", "Sélectionner un autre fichier Température"));
    SelectCO2Button.SetCaption(LangText("Select another CO2 file", "Sélectionner un autre fichier CO2"));
    DisplayRainButton.SetCaption(LangText("Display/Update Rain data", "Afficher/Editer les données Pluie"));
    DisplayEToButton.SetCaption(LangText("Display/Update ETo data", "Afficher/Editer les données ETo"));
    DisplayTempButton.SetCaption(
        LangText("Display/Update Temperature data", "Afficher/Editer les données Température"));
    CancelButton.SetCaption(LangText("Cancel", "Annuler"));
    SettingsButton.SetCaption(LangText("Program settings", "Paramètres programme"));
    TempSettingsButton.SetCaption(LangText("Program settings", "Paramètres programme"));
    MainMenuButton.SetCaption(LangText("Main Menu", "Menu Principal"));
    SaveAsButton.SetCaption(LangText("Save As", "Enregistrer sous"));
}

// The composition is read from the shared state once per showing; when the window becomes active again
// after one of its dialogs, what the user typed and the page shown are kept.
void TDisplayClimMenu::FormActivate(ui::Control&) {
    SetDisplayClimMenuCaptions();
    if (!newShowing_) return;
    newShowing_ = false;
    ClimateFit.reset();
    // Known before anything is read, so that a failed read can give the window up without touching the
    // climate or the file on disk.
    SavedClimFile = ClimFile;
    SaveOnClose = false;
    FileEdit.SetText(ShownFileName(ClimFile));
    DescriptionEdit.SetText(ClimDescription);
    shownWith_.emplace();
    settingsShownWith_ = ProgramSettings;
    climateShownWith_ = ClimateInForce::Now();
    climateTaken_ = climateShownWith_;
    // A series file that cannot be read (any more) leaves its page empty and is refused once; the window
    // opens, where another file of that series can be chosen. Anything else gives the window up.
    std::string refusals;
    try {
        ResetRainAxisMaximum();
        ShowComponentButtonsAfter([this, &refusals] { refusals = DisplayClimateRefusingSeries(); });
        ApplyClimateWarning();
        GroupBoxRainEToTmpPlot.DisplayCropTemperatureThresholds(SavedClimFile);
    } catch (const std::exception& e) {
        RaiseIfRefused(GiveBack(ClimFileFull, *shownWith_));
        ui::MessageDlg(ui::App().ExceptionText(e), ui::mtError, ui::mbOK);
        ModalResult = ui::mrCancel;
        return;
    }
    SettingsButton.Visible = false;
    TempSettingsButton.Visible = false;
    PageControlClim.SetActivePage(&TabDescription);
    SaveOnClose = true;
    // The close box asks about a changed climate file as Main Menu does.
    CloseBoxButton = FileInUse(ClimFile) ? &MainMenuButton : nullptr;
    if (!refusals.empty()) ui::MessageDlg(refusals, ui::mtError, ui::mbOK);
}

void TDisplayClimMenu::DisplayClimateCharacteristics() {
    ShowComponentButtonsAfter([this] { TClimatePagesForm::DisplayClimateCharacteristics(); });
}

void TDisplayClimMenu::DisplayClimateCharacteristicsOf(const std::string& Kind) {
    ShowComponentButtonsAfter([this, &Kind] { TClimatePagesForm::DisplayClimateCharacteristicsOf(Kind); });
}

void TDisplayClimMenu::ShowComponentButtonsAfter(const std::function<void()>& fill) {
    const auto showButtons = [this] {
        ShowRainButtons();
        ShowEToDisplayButton();
        ShowTempDisplayButton();
    };
    try {
        fill();
    } catch (...) {
        showButtons();
        throw;
    }
    showButtons();
}

void TDisplayClimMenu::ShowRainButtons() {
    DisplayRainButton.Visible = FileInUse(RainFile);
    SettingsButton.Visible = FileInUse(RainFile) && RainRecord.SeriesKind != SeriesDaily;
}

void TDisplayClimMenu::ShowEToDisplayButton() {
    DisplayEToButton.Visible = FileInUse(EToFile);
}

void TDisplayClimMenu::ShowTempDisplayButton() {
    DisplayTempButton.Visible = FileInUse(TemperatureFile);
}

void TDisplayClimMenu::ApplyClimateWarning() {
    ShowWhetherStorable();
    for (ui::CheckBox* c : {&CheckDailyR, &CheckDailyE, &CheckDailyT})
        c->SetChecked(false);
    GroupBoxRainScale.Visible = false;
}

// A climate with a series refused is not handed on as if it could be read: it is mended here (another
// file, or none, for the refused series) or given up with Cancel.
void TDisplayClimMenu::ShowWhetherStorable() {
    const bool storable = WarningLabel.Caption().empty() && !AnySeriesRefused();
    MainMenuButton.Enabled = storable;
    DescriptionEdit.Enabled = storable;
    SaveAsButton.Enabled = storable;
}

void TDisplayClimMenu::PageControlClimChange(ui::Control&) {
    GroupBoxRainEToTmpPlot.PageChanged();
    SettingsButton.Visible = false;
    TempSettingsButton.Visible = false;
    ui::TabSheet* page = PageControlClim.ActivePage();
    if (page == &TabRain) {
        FileExtEdit.SetText("PLU");
        ClimDataKind = 1;
        SettingsButton.Visible = FileInUse(RainFile) && RainRecord.SeriesKind != SeriesDaily;
    } else if (page == &TabETo) {
        FileExtEdit.SetText("ETo");
        ClimDataKind = 0;
    } else if (page == &TabTemp) {
        FileExtEdit.SetText("TMP");
        ClimDataKind = 2;
        TempSettingsButton.Visible = true;
        LegendPanel.Visible = SeriesShown("TMP");
    } else if (page == &TabCO2) {
        FileExtEdit.SetText("CO2");
        ClimDataKind = 3;
    }
}

void TDisplayClimMenu::SelectButtonClick(ui::Control&) {
    const std::string kind = FileExtEdit.Text();
    Component c{};
    if (!ComponentOfKind(kind, c)) return;
    SimpleFileChoice choice{std::string(), LangText("Climate file", "Fichier climatique"),
                            kind,          *c.File,
                            *c.Full,       *c.Description};
    if (kind == "PLU")
        choice.Caption = LangText("   Select rain file", "   Sélectionner Fichier Pluie");
    else if (kind == "ETo")
        choice.Caption = LangText("   Select ETo file", "   Sélectionner Fichier ETo");
    else if (kind == "TMP")
        choice.Caption = LangText("   Select temperature file", "   Sélectionner Fichier Température");
    else
        choice.Caption = LangText("   Select CO2 file", "   Sélectionner Fichier CO2");
    // The default CO2 record is what "none" gives back.
    choice.UndoOffered = kind == "CO2" ? !rt::SameText(*c.File, DefaultCO2File) : FileInUse(*c.File);
    if (kind == "PLU" || kind == "ETo")
        choice.NoFileText = LangText("Data is specified during simulation run",
                                     "Données spécifiées à l'exécution de Selvanor");
    else if (kind == "TMP")
        choice.NoFileText = "Tmin = " + TemperatureFigure(ProgramSettings.DefaultTmin) +
                            LangText(" and Tmax = ", " et Tmax = ") +
                            TemperatureFigure(ProgramSettings.DefaultTmax) + " °C";
    else
        choice.NoFileText = LangText("CO2 concentration from 1902", "Concentration de CO2 à partir de 1902");

    // A cancelled choice changes nothing, so nothing is drawn again: a refused series is not read again.
    if (!OpenSelectSimple(choice)) return;
    // A file refused here leaves the series, and its page, as they were.
    LoadClimateComponent(kind, SelectSimpleMenu->SelectedName(), ClimContentsNoFileTexts);
    if (kind == "PLU") ResetRainAxisMaximum();
    DisplayClimateCharacteristicsOf(kind);
    ApplyClimateWarning();
}

void TDisplayClimMenu::UpdateClimateComponent() {
    const std::string kind = FileExtEdit.Text();
    Component c{};
    if (!ComponentOfKind(kind, c)) return;
    LoadClimateComponent(kind, *c.File, ClimContentsNoFileTexts);
}

void TDisplayClimMenu::SetClimateToNone() {
    EmptyClimateComponents(ClimContentsNoFileTexts);
    ClimFile = NoFileName;
    ClimFileFull = NoFileName;
    ClimDescription = LangText(ClimContentsNoFileTexts.ClimateEN, ClimContentsNoFileTexts.ClimateFR);
}

// Each button opens the editor of its own series, whatever series the page's charts read last. A file the
// editor cannot read is refused once, its chart emptied first, and the pages are not drawn again from it.
// An editor changes its own series only: what that can alter is drawn again, and another series' file
// refused earlier is not read, so its refusal, already given, does not come back with every editor.
void TDisplayClimMenu::CharacteristicsButtonClick(ui::Control& sender) {
    std::string kind;
    if (&sender == &DisplayRainButton && FileInUse(RainFile)) {
        EmptyChartsOnFailure(RainFileFull, [] { OpenClimateSeriesEditor(1); });
        ResetRainAxisMaximum();
        kind = "PLU";
    } else if (&sender == &DisplayEToButton && FileInUse(EToFile)) {
        EmptyChartsOnFailure(EToFileFull, [] { OpenClimateSeriesEditor(0); });
        kind = "ETo";
    } else if (&sender == &DisplayTempButton && FileInUse(TemperatureFile)) {
        EmptyChartsOnFailure(TemperatureFileFull, [] { OpenTemperatureSeriesEditor(); });
        kind = "TMP";
    } else {
        return;
    }
    DisplayClimateCharacteristicsOf(kind);
}

void TDisplayClimMenu::SettingsButtonClick(ui::Control&) {
    RainSettings->ShowModal();
}

void TDisplayClimMenu::TempSettingsButtonClick(ui::Control&) {
    DefTempMenu->ShowModal();
    if (!FileInUse(TemperatureFile)) {
        TemperatureDescription = DefaultTemperatureText(ClimContentsNoFileTexts, Language == 1);
        TempNameb.SetText(TemperatureDescription);
    }
}

bool TDisplayClimMenu::ComposedClimateIsEmpty() const {
    return !FileInUse(TemperatureFile) && !FileInUse(RainFile) && !FileInUse(EToFile) &&
           rt::SameText(CO2File, DefaultCO2File);
}

bool TDisplayClimMenu::FitComposedClimate() {
    if (!climateTaken_ || ClimateInForce::Now() == *climateTaken_) return true;
    GrowingPeriodFit fit = FitGrowingPeriodToChangedClimate(*climateTaken_);
    if (const EnvironmentResult& refused = RefusalOfFit(fit)) {
        ShowRefusal(*refused);
        return false;
    }
    ClimateFit = std::move(fit);
    // Taken, this climate is the one a later exit is measured from: a second store has nothing to fit.
    climateTaken_ = ClimateInForce::Now();
    return true;
}

bool TDisplayClimMenu::DropComposedClimate() {
    const SharedStateSnapshot composed;
    SetClimateToNone();
    if (FitComposedClimate()) return true;
    RaiseIfRefused(GiveBack(ClimFileFull, composed));
    return false;
}

bool TDisplayClimMenu::WriteShownClimateFile() {
    // Through the editors' one save step, read back as the climate's reader reads it, once the climate the
    // file names passed the step of a climate change (nothing is written when it refuses).
    if (!FitComposedClimate()) return false;
    EditorSave save;
    save.FullName = ClimFileFull;
    save.Write = [](const std::string& Path) {
        SaveClimateFile(Path, ClimDescription, TemperatureFile, EToFile, RainFile, CO2File);
    };
    save.ReadBack = [](const std::string& Path) {
        std::string description, temperature, eto, rain, co2;
        LoadClimateFile(Path, description, temperature, eto, rain, co2);
    };
    if (const EnvironmentResult refused = SaveEditedFileAsked(save)) {
        ShowRefusal(*refused);
        return false;
    }
    return true;
}

bool TDisplayClimMenu::ClimateFileChanged() const {
    std::string description, temperature, eto, rain, co2;
    try {
        LoadClimateFile(ClimFileFull, description, temperature, eto, rain, co2);
    } catch (const std::exception&) {
        return true;
    }
    auto differ = [](const std::string& a, const std::string& b) { return rt::Trim(a) != rt::Trim(b); };
    return differ(description, DescriptionEdit.Text()) || differ(temperature, TemperatureFile) ||
           differ(eto, EToFile) || differ(rain, RainFile) || differ(co2, CO2File);
}

// No gives back the climate the window was shown with, the file untouched, as Cancel does.
bool TDisplayClimMenu::StoreClimateFileAsked() {
    EditorExitStep exit{SaveTarget::Climate, ClimateFileChanged(),
                        [this] {
                            const std::string descriptionBefore = ClimDescription;
                            ClimDescription = DescriptionEdit.Text();
                            if (WriteShownClimateFile()) return true;
                            // Refused: the description goes back, unless the state took a hand
                            // edit kept on disk meanwhile, whose description stands.
                            if (ClimDescription == DescriptionEdit.Text())
                                ClimDescription = descriptionBefore;
                            return false;
                        },
                        [this] { CancelButtonClick(CancelButton); }};
    exit.Written = [this] {
        EditorSave save;
        save.FullName = ClimFileFull;
        save.Write = [description = DescriptionEdit.Text()](const std::string& Path) {
            SaveClimateFile(Path, description, TemperatureFile, EToFile, RainFile, CO2File);
        };
        return std::vector<EditorSave>{save};
    };
    return LeaveEditor(exit) == EditorLeaving::Leave;
}

void TDisplayClimMenu::MainMenuButtonClick(ui::Control&) {
    if (FileInUse(ClimFile)) {
        if (!StoreClimateFileAsked()) return;
    } else if (!ComposedClimateIsEmpty()) {
        // A composition the crop cannot start in is refused before a name is asked for it.
        if (!FitComposedClimate()) return;
        // A file that cannot be written raises through SaveAsTaken, the climate put back and the window open.
        if (SaveAsTaken(SavedClimFile, "CLI", "", [this] { return WriteShownClimateFile(); }))
            SelectSimpleMenu->FileListBox1.Update();
        else if (!DropComposedClimate())
            return;
    }
    // A climate file left as it stands on disk may still name series read again since the window showed
    // them (one chosen again after a hand edit, one its editor saved): the climate in force changed all the
    // same, and is taken through the same step, or the window stays.
    if (!FitComposedClimate()) return;
    SaveOnClose = false;
    ModalResult = ui::mrOk;
}

void TDisplayClimMenu::SaveAsButtonClick(ui::Control&) {
    const std::string typed = DescriptionEdit.Text();
    const auto write = [this] {
        DescriptionEdit.SetText(ClimDescription);
        return WriteShownClimateFile();
    };
    if (!SaveAsTaken(SavedClimFile, "CLI", typed, write, [this, typed] { DescriptionEdit.SetText(typed); }))
        return;
    SaveOnClose = false;
    ModalResult = ui::mrOk;
    SelectSimpleMenu->FileListBox1.Update();
}

// The state the window was shown with is given back, not the climate file chosen again, which would fit
// the crop and the simulation period to the climate as to a new one (a period set apart from the crop would
// end at the crop's maturity). That state holds what was read of each file when the window was shown (the
// digests of their bytes), so a series its editor saved meanwhile is, against it, a file changed on disk:
// it is taken by the one road of such files (ReadAgainIfChanged), as the loader takes the files now on disk
// with the days the user set. The other files in use are the main window's to read again, as after every
// editor.
void TDisplayClimMenu::CancelButtonClick(ui::Control&) {
    SaveOnClose = false;
    ClimateFit.reset();
    if (!shownWith_) return;
    climateTaken_ = climateShownWith_;
    const rep_param settings = ProgramSettings;
    RaiseIfRefused(GiveBackKeepingSettings(ClimFileFull, *shownWith_, settings));
    const bool newTemperatureSettings = settings.DefaultTmin != settingsShownWith_.DefaultTmin ||
                                        settings.DefaultTmax != settingsShownWith_.DefaultTmax ||
                                        settings.GDDMethod != settingsShownWith_.GDDMethod;
    if (!FileInUse(TemperatureFile) && newTemperatureSettings)
        TemperatureDescription = DefaultTemperatureText(ClimContentsNoFileTexts, Language == 1);
    // The settings stored by their window stay in force, with the crop timed by them as they timed it. The
    // climate given back times it as the settings window's OK did.
    if (newTemperatureSettings)
        if (const EnvironmentResult refused = TakeClimateChange()) ShowRefusal(*refused);
    // In the loader's order. A series that cannot be read whole stays as the window was shown with it,
    // without a word here: it was refused where the window met it, and the road that opened the window
    // reads the files in use again as it closes, naming it.
    for (const char* kind : {"TMP", "ETo", "PLU"})
        static_cast<void>(ReadAgainIfChanged(kind));
    // The climate given back differs from the one shown by what was kept (the settings) or read again:
    // it goes through the step of a climate change too. Cancel leaves whatever that step says: refused, it
    // is undone and said, and the climate stays as given back.
    static_cast<void>(FitComposedClimate());
    climateTaken_ = ClimateInForce::Now();
}

void TDisplayClimMenu::FormClose(ui::Control& sender, ui::TCloseAction&) {
    if (!SaveOnClose) return;
    // What cannot be stored by Main Menu is not stored by the close box either: it cancels.
    if (AnySeriesRefused()) {
        CancelButtonClick(sender);
        return;
    }
    if (FileInUse(ClimFile)) {
        const std::string descriptionBefore = ClimDescription;
        ClimDescription = DescriptionEdit.Text();
        // A file the step refuses is not stored by the close box, which asks nothing: it cancels.
        if (!WriteShownClimateFile()) {
            ClimDescription = descriptionBefore;
            CancelButtonClick(sender);
            return;
        }
    } else if (!ComposedClimateIsEmpty() ? !DropComposedClimate() : !FitComposedClimate()) {
        // A composition without climate file is dropped without question. The empty one has nothing to
        // drop: making it empty again would link the simulation period to the crop. What the step of a
        // climate change refuses there is not left by the close box, which asks nothing: it cancels.
        CancelButtonClick(sender);
        return;
    }
    SaveOnClose = false;
}

void TDisplayClimMenu::EditFromCO2Exit(ui::Control&) {
    const int last = rt::StrToInt(rt::Trim(EditToCO2.Text()));
    int first = 0;
    ReadCO2YearEdit(EditFromCO2, FirstCO2Year, last, first);
    PlotCO2Data(first, last, CO2FileFull, ImageCO2, ImageCScale);
}

void TDisplayClimMenu::EditToCO2Exit(ui::Control&) {
    const int first = rt::StrToInt(rt::Trim(EditFromCO2.Text()));
    int last = 0;
    ReadCO2YearEdit(EditToCO2, first, LastCO2Year, last);
    PlotCO2Data(first, last, CO2FileFull, ImageCO2, ImageCScale);
}

void TDisplayClimMenu::EditFromCO2KeyDown(ui::Control& sender, int& key) {
    if (key == 13) EditFromCO2Exit(sender);
}

void TDisplayClimMenu::EditToCO2KeyDown(ui::Control& sender, int& key) {
    if (key == 13) EditToCO2Exit(sender);
}

void OpenClimateFileWindow() {
    if (!DisplayClimMenu) return;
    for (ui::Button* b : {&DisplayClimMenu->SelectRainButton, &DisplayClimMenu->SelectEToButton,
                          &DisplayClimMenu->SelectTempButton, &DisplayClimMenu->SelectCO2Button})
        b->Visible = true;
    DisplayClimMenu->ShowModal();
}
