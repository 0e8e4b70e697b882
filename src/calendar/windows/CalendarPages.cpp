/*
 * Lays out and fills two pages used by the calendar windows: one with a crop cycle on a
 * twelve-month bar above a monthly climate plot, and one that describes the climate series in use.
 * The constructors place the controls and wire the buttons; SetCaptions then supplies the texts in
 * the current language, and also the items of the plot list, so it has to run before a plot can be
 * chosen. The filling methods read the global model state, such as Crop, the file names and the
 * series records, and write it to the controls, so they have to be called again when that state
 * changes. The first month chosen in ComboBoxM1 turns both the bar and the plot, while the month
 * names turn only through ShowMonthLabels. Plotting borrows the global ClimDataKind and gives it
 * back, and remembers in refusedFiles_ the files that could not be read.
 */
#include "calendar/windows/CalendarPages.h"

#include <algorithm>

#include "core/ClimateFile.h"
#include "core/ClimateTotals.h"
#include "core/CropResponse.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/RunDays.h"
#include "core/TempProcessing.h"
#include "dialogs/ClimateCharts.h"
#include "dialogs/DialogForms.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"

#include <algorithm>
#include <tuple>

namespace {

std::string Decimal1(double value) {
    return rt::FormatReal(value, 0, 1);
}

std::string MonthLabelName(const char* prefix, int i, const char* suffix) {
    return std::string(prefix) + std::to_string(i) + suffix;
}

void Show(ui::Control& c, bool visible) {
    c.Visible = visible;
}

// The plot items: data kind, per-unit flag and texts.
struct PlotChoice {
    // Goes into the global ClimDataKind while the plot is drawn. It also selects the record whose
    // years are shown: 0 takes the ETo record, 2 the temperature record and the other kinds the
    // rain record.
    int Kind;        // ClimDataKind
    bool GDD;        // growing degrees (or cold stress) rather than temperatures
    // Set only together with GDD: the cold stress row has both flags true, and both reach
    // PlotMonthlyClimate negated.
    bool ColdStress; // cold stress rather than growing degrees
    bool PerUnit;    // false: ETo per month, growing degrees per day
    const char* ItemEN;
    const char* ItemFR;
    const char* TitleEN;
    const char* TitleFR;
    const char* UnitsEN;
    const char* UnitsFR;
};

// The order is part of the logic. PlotMeanClimateForCalendar uses the item index of the list as
// the row number, and tests it directly: 0 needs rain, 1 rain or ETo, 2 and 3 ETo, 4 and above
// temperatures, with a legend for 1 and 4 only. A row inserted or moved here means changing those
// tests too.
constexpr PlotChoice PlotChoices[] = {
    {1, false, false, true, " Rainfall", " Précipitations", "Mean monthly rainfall",
     "Précipitations mensuelles moyennes", "mm/month", "mm/mois"},
    {4, false, false, true, " Rainfall and ETo", " Précipitations et ETo", "Mean monthly Rainfall and ETo",
     "Précipitations et ETo mensuelles moyennes", "mm/month", "mm/mois"},
    {0, false, false, true, " ETo (mm/day)", " ETo (mm/jour)", "Mean monthly ETo", "Moyenne mensuelle ETo",
     "mm/day", "mm/jour"},
    {0, false, false, false, " ETo (mm/month)", " ETo (mm/mois)", "Mean monthly ETo", "Moyenne mensuelle ETo",
     "mm/month", "mm/mois"},
    {2, false, false, true, " Air temperatures", " Températures de l'air", "Mean monthly air temperatures",
     "Températures mensuelles moyennes de l'air", "degree Celsius", "degré Celsius"},
    {2, true, false, true, " Monthly growing-degrees", " Degrés-jours mensuels",
     "Mean monthly Growing degree-days", "Moyenne mensuelle des degrés-jours", "degree-days/month",
     "degrés-jours/mois"},
    {2, true, false, false, " Daily growing-degrees", " Degrés-jours journaliers",
     "Mean daily Growing degree-days", "Moyenne journalière des degrés-jours", "degree-days per day",
     "degrés-jours par jour"},
    {2, true, true, true, " Cold stress", " Stress du froid", "Mean monthly cold stress",
     "Stress du froid mensuel moyen", "%", "%"},
};

// Counted from the table, so the bounds check on the chosen index and the height of the drop-down
// list follow when a row is added.
constexpr int PlotChoiceCount = static_cast<int>(sizeof(PlotChoices) / sizeof(PlotChoices[0]));

} // namespace

// A kind other than 10-daily or monthly is described as daily, including a value that is none of
// the known kinds.
std::string RecordKindText(int SeriesKind) {
    switch (SeriesKind) {
    case SeriesDecadal:
        return LangText("(10-daily data)", "(données de 10-jours)");
    case SeriesMonthly:
        return LangText("(monthly data)", "(données mensuelles)");
    default:
        return LangText("(daily data)", "(données journalières)");
    }
}

std::string DateText(int DayNr) {
    return rt::Trim(DayNumberToText(DayNr));
}

// ---------------------------------------------------------------------------------------------------
// Growing-period page
// ---------------------------------------------------------------------------------------------------
TCalendarGrowingPeriodPage::TCalendarGrowingPeriodPage(ui::Control* page)
    : LabelFirstMonth(page, "LabelFirstMonth"), ComboBoxM1(page, "ComboBoxM1"), PanelBar(page, "PanelBar"),
      ShapeDNr1(&PanelBar, "ShapeDNr1"), Shape1Cycle(&PanelBar, "Shape1Cycle"),
      Shape2Cycle(&PanelBar, "Shape2Cycle"), Shape2CycleBis(&PanelBar, "Shape2CycleBis"),
      ShapeExtraLine(&PanelBar, "ShapeExtraLine"), ShapeExtraLineBack(&PanelBar, "ShapeExtraLineBack"),
      ShapeC1(&PanelBar, "ShapeC1"), LabelOnset(&PanelBar, "LabelOnset"),
      LabelGrowingSeason(&PanelBar, "LabelGrowingSeason"), ComboBoxPlot(page, "ComboBoxPlot"),
      LabelTitelPlot(page, "LabelTitelPlot"), LabelNrYears(page, "LabelNrYears"),
      LabelIncompleteYears(page, "LabelIncompleteYears"), PanelPlot(page, "PanelPlot"),
      LabelClimUnits(&PanelPlot, "LabelClimUnits"), LabelMaxVal(&PanelPlot, "LabelMaxVal"),
      Label34Val(&PanelPlot, "Label34Val"), LabelHalfVal(&PanelPlot, "LabelHalfVal"),
      Label14Val(&PanelPlot, "Label14Val"), LabelMinVal(&PanelPlot, "LabelMinVal"),
      ImageMeanMonthly(&PanelPlot, "ImageMeanMonthly"), GroupBoxLegend(page, "GroupBoxLegend"),
      Shape1stVal(&GroupBoxLegend, "Shape1stVal"), Label1stVal(&GroupBoxLegend, "Label1stVal"),
      Shape2ndVal(&GroupBoxLegend, "Shape2ndVal"), Label2ndVal(&GroupBoxLegend, "Label2ndVal"),
      Line2ndVal(&GroupBoxLegend, "Line2ndVal"), Line3rdVal(&GroupBoxLegend, "Line3rdVal"),
      Label3rdVal(&GroupBoxLegend, "Label3rdVal"), ButtonCropGP(page, "ButtonCropGP"),
      GroupBoxCropBis(page, "GroupBoxCropBis"),
      LabelTbaseCaptionBis(&GroupBoxCropBis, "LabelTbaseCaptionBis"),
      LabelTbaseBis(&GroupBoxCropBis, "LabelTbaseBis"),
      LabelTupperCaptionBis(&GroupBoxCropBis, "LabelTupperCaptionBis"),
      LabelTupperBis(&GroupBoxCropBis, "LabelTupperBis"),
      LabelGDtranspCaptionBis(&GroupBoxCropBis, "LabelGDtranspCaptionBis"),
      LabelGDtranspBis(&GroupBoxCropBis, "LabelGDtranspBis"), CloseGP(&GroupBoxCropBis, "CloseGP") {
    // Bar: month names above a 360-pixel bar, the cycle on it, its dates below.
    LabelFirstMonth.SetBounds(16, 14, 0, 0);
    // The bar page is placed by hand in pixels: a zero width and height is given to labels, whose
    // size comes from their text.
    ComboBoxM1.SetBounds(130, 10, 70, 21);
    ComboBoxM1.Style = ui::csDropDownList;
    // The entries stand in calendar order because FirstMonth turns the item index into a month
    // number. SetCaptions does not translate them; the month names along the bar and the plot do
    // follow the language.
    ComboBoxM1.Items = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    ComboBoxM1.SetItemIndex(0);
    ComboBoxM1.DropDownCount = 12;
    PanelBar.SetBounds(8, 38, 420, 96);
    PanelBar.BevelOuter = ui::bvNone;
    for (int i = 0; i < 12; ++i) {
        // The array owns the labels, and the panel is only their parent. Captions are left out
        // here and come from ShowMonthLabels, as they depend on the first month.
        LabelMonths[i] = std::make_unique<ui::Label>(&PanelBar, i < 11 ? MonthLabelName("LabelM", i + 1, "")
                                                                       : std::string("Labelm12"));
        // The names start 4 pixels inside their month, counted from 20, the left edge of the bar.
        // The row below the plot does the same from 60, the left edge of the chart, so bar, chart
        // and names keep the same month width.
        LabelMonths[i]->SetBounds(20 + MonthWidth * i + 4, 2, 0, 0);
    }
    // DrawCycleBar reads the left edge of this shape as the origin for all that it places, so
    // moving the bar moves the cycle with it, but not the month names or the two extra lines.
    ShapeDNr1.SetBounds(20, 22, BarWidth, 16);
    ShapeDNr1.Brush.Color = ui::clWhite;
    // The cycle needs two pieces, as one that runs past the right end of the bar goes on from the
    // left end. Their width stays 0 until DrawCycleBar sets it.
    for (ui::Shape* s : {&Shape1Cycle, &Shape2Cycle}) {
        s->SetBounds(20, 24, 0, 12);
        s->Brush.Color = ui::clGreen;
        s->Pen.Color = ui::clGreen;
    }
    // An outline without filling, one pixel higher and lower than the second piece, which sets the
    // continued part of the cycle apart from its start.
    Shape2CycleBis.SetBounds(20, 23, 0, 14);
    Shape2CycleBis.Brush.Style = ui::bsClear;
    Shape2CycleBis.Pen.Color = ui::clGreen;
    // These two lines run the full width, one just below the bar (which ends at 38) and one just
    // above it (which starts at 22). They mark a cycle so long that it would pass the end of the
    // bar a second time.
    ShapeExtraLine.SetBounds(20, 40, BarWidth, 2);
    ShapeExtraLine.Brush.Color = ui::clGreen;
    ShapeExtraLine.Pen.Style = ui::psDot;
    ShapeExtraLineBack.SetBounds(20, 18, BarWidth, 2);
    ShapeExtraLineBack.Brush.Color = ui::clGreen;
    ShapeExtraLineBack.Pen.Style = ui::psDot;
    // The red onset mark is taller than the bar, from 18 to 42, so it stays visible on top of a
    // green cycle that starts at the same pixel.
    ShapeC1.SetBounds(20, 18, 3, 24);
    ShapeC1.Brush.Color = ui::clRed;
    ShapeC1.Pen.Color = ui::clRed;
    LabelOnset.SetBounds(17, 44, 0, 0);
    LabelOnset.Font.Color = ui::clRed;
    LabelGrowingSeason.SetBounds(20, 66, 0, 0);
    LabelGrowingSeason.Font.Style = ui::fsBold;
    for (ui::Shape* s : {&Shape2Cycle, &Shape2CycleBis, &ShapeExtraLine, &ShapeExtraLineBack})
        s->Visible = false;

    // Plot: the chart with its axis labels on the left and the month names below.
    ComboBoxPlot.SetBounds(460, 10, 220, 21);
    ComboBoxPlot.Style = ui::csDropDownList;
    // Makes room for every plot item, so the list opens without scrolling. The items themselves
    // are added by SetCaptions.
    ComboBoxPlot.DropDownCount = PlotChoiceCount;
    LabelTitelPlot.SetBounds(16, 142, 0, 0);
    LabelTitelPlot.Font.Style = ui::fsBold;
    LabelNrYears.SetBounds(460, 160, 0, 0);
    LabelIncompleteYears.SetBounds(460, 176, 0, 0);
    PanelPlot.SetBounds(8, 160, 440, 250);
    PanelPlot.BevelOuter = ui::bvLowered;
    LabelClimUnits.SetBounds(6, 4, 0, 0);
    ImageMeanMonthly.SetBounds(60, 22, BarWidth, 190);
    // The five axis labels stand 46 pixels apart from top to bottom, close to the quarters of the
    // 190-pixel chart, in the order in which PlotMeanClimateForCalendar fills them: maximum, three
    // steps down, minimum.
    LabelMaxVal.SetBounds(10, 20, 0, 0);
    Label34Val.SetBounds(10, 66, 0, 0);
    LabelHalfVal.SetBounds(10, 112, 0, 0);
    Label14Val.SetBounds(10, 158, 0, 0);
    LabelMinVal.SetBounds(10, 204, 0, 0);
    for (int i = 0; i < 12; ++i) {
        LabelMonthsBis[i] = std::make_unique<ui::Label>(&PanelPlot, MonthLabelName("LabelM", i + 1, "bis"));
        LabelMonthsBis[i]->SetBounds(60 + MonthWidth * i + 4, 218, 0, 0);
    }
    GroupBoxLegend.SetBounds(460, 200, 200, 90);
    // The swatches wear the colours the monthly plot draws with: blue bars (rain, or the maxima), navy
    // bars outlined blue (the minima), a wide lime line for ETo and a grey one for half of it.
    Shape1stVal.SetBounds(10, 20, 20, 12);
    Shape1stVal.Brush.Color = ui::clBlue;
    Label1stVal.SetBounds(40, 20, 0, 0);
    Shape2ndVal.SetBounds(10, 42, 20, 12);
    Shape2ndVal.Brush.Color = ui::clNavy;
    Shape2ndVal.Pen.Color = ui::clBlue;
    // Shares its row with Shape2ndVal, and both use Label2ndVal. The plot shows one of them at a
    // time: the line for ETo beside rain, the bar for Tmin beside Tmax.
    Line2ndVal.SetBounds(10, 46, 20, 4);
    Line2ndVal.Brush.Color = ui::clLime;
    Line2ndVal.Pen.Color = ui::clLime;
    Label2ndVal.SetBounds(40, 42, 0, 0);
    Line3rdVal.SetBounds(10, 69, 20, 2);
    Line3rdVal.Brush.Color = ui::clGray;
    Line3rdVal.Pen.Color = ui::clGray;
    Label3rdVal.SetBounds(40, 64, 0, 0);

    ButtonCropGP.SetBounds(460, 300, 200, 25);
    // Takes the place of the button that opens it, so exactly one of the two may be visible. The
    // two click handlers below keep this by switching both at once.
    GroupBoxCropBis.SetBounds(460, 300, 260, 110);
    GroupBoxCropBis.Visible = false;
    LabelTbaseCaptionBis.SetBounds(10, 20, 0, 0);
    LabelTbaseBis.SetBounds(180, 20, 0, 0);
    LabelTupperCaptionBis.SetBounds(10, 40, 0, 0);
    LabelTupperBis.SetBounds(180, 40, 0, 0);
    LabelGDtranspCaptionBis.SetBounds(10, 60, 0, 0);
    LabelGDtranspBis.SetBounds(180, 60, 0, 0);
    CloseGP.SetBounds(180, 80, 70, 22);

    // The handlers hold a pointer to this page, so the page object must stay at its address for as
    // long as its buttons can be clicked.
    ButtonCropGP.OnClick = [this](ui::Control&) {
        GroupBoxCropBis.Visible = true;
        ButtonCropGP.Visible = false;
    };
    CloseGP.OnClick = [this](ui::Control&) {
        GroupBoxCropBis.Visible = false;
        ButtonCropGP.Visible = true;
    };
}

void TCalendarGrowingPeriodPage::SetCaptions() {
    LabelFirstMonth.SetCaption(LangText("First month:", "Premier mois:"));
    // Rebuilding the list for another language would lose the chosen plot, so its index is kept
    // and set again. This works because the items have the same order in both languages. With
    // nothing chosen the index is negative, and stays so.
    const int chosen = ComboBoxPlot.ItemIndex();
    ComboBoxPlot.Items.clear();
    for (const PlotChoice& c : PlotChoices)
        ComboBoxPlot.Items.push_back(LangText(c.ItemEN, c.ItemFR));
    ComboBoxPlot.SetItemIndex(chosen);
    LabelOnset.SetCaption(LangText("Onset", "Début"));
    GroupBoxLegend.SetCaption(LangText(" Legend ", " Légende "));
    Label3rdVal.SetCaption("ETo/2");
    ButtonCropGP.SetCaption(LangText("Crop temperatures", "Températures de la culture"));
    GroupBoxCropBis.SetCaption(LangText(" Crop ", " Culture "));
    LabelTbaseCaptionBis.SetCaption(LangText("Base temperature (Tbase):", "Température de base (Tbase):"));
    LabelTupperCaptionBis.SetCaption(
        LangText("Upper temperature (Tupper):", "Température supérieure (Tupper):"));
    LabelGDtranspCaptionBis.SetCaption(
        LangText("Cold stress for transpiration:", "Stress du froid (transpiration):"));
    CloseGP.SetCaption(LangText("Close", "Fermer"));
}

// Month number from 1 to 12. Without a selection it falls back to January, so the date and modulo
// computations that use it get a valid month.
int TCalendarGrowingPeriodPage::FirstMonth() const {
    const int i = ComboBoxM1.ItemIndex();
    return i < 0 ? 1 : i + 1;
}

// Writes the same twelve names above the bar and below the plot, starting at the given month and
// wrapping after December. With FirstMonth 11, i = 0 gives index 10 (November) and i = 2 gives 12
// % 12 = 0 (January).
void TCalendarGrowingPeriodPage::ShowMonthLabels(int FirstMonth) {
    const std::array<std::string, 12> names = MonthAbbreviations(Language);
    for (int i = 0; i < 12; ++i) {
        const std::string& name = names[(FirstMonth - 1 + i) % 12];
        LabelMonths[i]->SetCaption(name);
        LabelMonthsBis[i]->SetCaption(name);
    }
}

// Draws a cycle of Length days on a bar that stands for 365 days from the first of the chosen
// month. The year of the onset is dropped by moving it to 1901, which has no 29 February, so days
// and pixels keep one fixed scale. A Length of 0 leaves only the onset mark.
void TCalendarGrowingPeriodPage::DrawCycleBar(int OnsetDay, int Length) {
    const int origin = ShapeDNr1.Left;
    const int r = DateToDayNumber(1, FirstMonth(), 1901);
    int onset = OnsetDay;
    MoveDayTo1901(onset);
    // An onset earlier in the year than the first month belongs to the right part of the bar. With
    // July as first month, an onset in March moves a year on, which puts it 0 to 364 days after r.
    while (onset < r)
        onset += 365;
    // The last day of the cycle, the onset day included: a length of 1 ends on the onset itself.
    const int e = onset + Length - 1;
    const int offset = static_cast<int>(rt::Round((onset - r) * double(BarWidth) / 365.0));

    Shape1Cycle.Visible = Length > 0;
    ShapeC1.Visible = true;
    Shape1Cycle.Left = origin + offset;
    ShapeC1.Left = origin + offset;
    LabelOnset.Left = ShapeC1.Left - 3;
    ShapeExtraLine.Visible = false;
    ShapeExtraLineBack.Visible = false;
    // The last day on the bar is r + 364; past it the cycle is cut in two. With a 360-pixel bar
    // from January, an onset on 1 November (304 days after r) and 120 days: the offset is 300, the
    // first piece is 60 wide, and the end lies 423 days after r, so 58 days after r on the second
    // pass.
    if (e > r + 364) {
        Shape1Cycle.Width = BarWidth - offset;
        int e2 = e - 365;
        // Still past the end after taking off one year, so the cycle covers the whole bar at least
        // once more. The extra lines say so, and the loop brings the end back within the bar. An
        // onset at r with 800 days ends at 799, then 434, then 69 days after r.
        if (e2 > r + 364) {
            ShapeExtraLine.Visible = true;
            ShapeExtraLineBack.Visible = true;
            while (e2 > r + 364)
                e2 -= 365;
        }
        Shape2Cycle.Left = origin;
        // The added pixel draws the last day too: a cycle that ends on the first day of the bar
        // would otherwise have a second piece of width 0. For an end 58 days after r, 360 pixels
        // give 57 + 1 = 58.
        Shape2Cycle.Width = static_cast<int>(rt::Round((e2 - r) * double(BarWidth) / 365.0)) + 1;
        Shape2CycleBis.Left = origin;
        Shape2CycleBis.Width = Shape2Cycle.Width;
        Shape2Cycle.Visible = true;
        Shape2CycleBis.Visible = true;
    } else {
        Shape1Cycle.Width = static_cast<int>(rt::Round(Length * double(BarWidth) / 365.0));
        Shape2Cycle.Visible = false;
        Shape2CycleBis.Visible = false;
    }
}

// Draws the plot chosen in the list, with its title, axis labels, legend and number of years.
// Without a valid choice, without its series or after a refused file, the panel and its texts are
// hidden instead. It throws when the plot cannot read its file, so callers must expect
// rt::InOutError.
void TCalendarGrowingPeriodPage::PlotMeanClimateForCalendar() {
    const int index = ComboBoxPlot.ItemIndex();
    if (index < 0 || index >= PlotChoiceCount) {
        PanelPlot.Visible = false;
        for (ui::Control* c : std::initializer_list<ui::Control*>{&GroupBoxLegend, &LabelTitelPlot,
                                                                  &LabelNrYears, &LabelIncompleteYears})
            c->Visible = false;
        return;
    }
    const PlotChoice& choice = PlotChoices[index];
    const bool rain = FileInUse(RainFile);
    const bool eto = FileInUse(EToFile);
    const bool temperature = FileInUse(TemperatureFile);
    // A series that is not in use never counts as refused, so a plot of rain and ETo can go on
    // with just one of them. The comparison is on the full file name as the error reported it.
    const auto refused = [this](bool inUse, const std::string& full) {
        return inUse && std::find(refusedFiles_.begin(), refusedFiles_.end(), full) != refusedFiles_.end();
    };
    // The monthly plot reads its series from ClimDataKind; the chart is drawn and the kind given back,
    // as a calendar shown in the middle of a run leaves the model as it was.
    struct Restore {
        int Kind;
        // The destructor runs on each way out, the early return and the rethrown error included.
        // The old kind has to be saved before the assignment that follows.
        ~Restore() { ClimDataKind = Kind; }
    } restore{ClimDataKind};
    ClimDataKind = choice.Kind;

    LabelTitelPlot.SetCaption(LangText(choice.TitleEN, choice.TitleFR));
    LabelClimUnits.SetCaption(LangText(choice.UnitsEN, choice.UnitsFR));
    // Legend: rain with ETo and half ETo, or the two temperatures.
    GroupBoxLegend.Visible = index == 1 || index == 4;
    if (index == 1) {
        Label1stVal.SetCaption(LangText("rainfall", "pluie"));
        Label2ndVal.SetCaption("ETo");
        Show(Shape1stVal, rain);
        Show(Label1stVal, rain);
        Show(Shape2ndVal, false);
        // The ETo line and its half stand or fall together with the ETo file, while the rain
        // swatch follows the rain file, so the legend names only what can be drawn.
        for (ui::Control* c :
             std::initializer_list<ui::Control*>{&Line2ndVal, &Label2ndVal, &Line3rdVal, &Label3rdVal})
            c->Visible = eto;
    } else if (index == 4) {
        Label1stVal.SetCaption("Tmax");
        Label2ndVal.SetCaption("Tmin");
        for (ui::Control* c :
             std::initializer_list<ui::Control*>{&Shape1stVal, &Label1stVal, &Shape2ndVal, &Label2ndVal})
            c->Visible = true;
        for (ui::Control* c : std::initializer_list<ui::Control*>{&Line2ndVal, &Line3rdVal, &Label3rdVal})
            c->Visible = false;
    }

    // A plot of rain and ETo reads both series, so it waits for both to be readable.
    bool available = true;
    // Rows 2 and 3 are both ETo, per day and per month, and rows 4 to 7 are all derived from
    // temperatures. Row 1 is content with either series in use, but one refused file among those
    // in use is enough to hold it back.
    if (index == 0)
        available = rain && !refused(rain, RainFileFull);
    else if (index == 1)
        available = (rain || eto) && !refused(rain, RainFileFull) && !refused(eto, EToFileFull);
    else if (index <= 3)
        available = eto && !refused(eto, EToFileFull);
    else
        available = temperature && !refused(temperature, TemperatureFileFull);
    // Depends on the climate data set as a whole and not on the chosen series, and is set before
    // the exit below: when this plot has no data the user can still choose another.
    ComboBoxPlot.Visible = FileInUse(ClimDataSetName);
    if (!available) {
        PanelPlot.Visible = false;
        for (ui::Control* c : std::initializer_list<ui::Control*>{&GroupBoxLegend, &LabelTitelPlot,
                                                                  &LabelNrYears, &LabelIncompleteYears})
            c->Visible = false;
        return;
    }
    PanelPlot.Visible = true;
    LabelTitelPlot.Visible = true;
    LabelNrYears.Visible = true;
    LabelIncompleteYears.Visible = true;

    bool lastIncomplete = false, firstIncomplete = false;
    int nrYears = 0, axisMin = 0, axisMax = 0;
    ImageMeanMonthly.Picture.Clear();
    try {
        // The two flags are passed negated: true, true asks for temperatures, true, false for
        // growing degrees and false, false for cold stress. The chart starts at the chosen first
        // month, like the bar. The incomplete-year flags, the number of years and the axis limits
        // come back through the arguments.
        PlotMonthlyClimate(ImageMeanMonthly, !choice.ColdStress, !choice.GDD, lastIncomplete, firstIncomplete,
                           nrYears, axisMin, axisMax, FirstMonth(), std::string(), Crop.TranspirationGDDMin,
                           Crop.Tupper, Crop.Tbase, false, choice.PerUnit);
    } catch (const rt::InOutError& e) {
        // The refusal goes on to the user once; the plots of that series stay empty until the next showing.
        refusedFiles_.push_back(e.FileName());
        // Removes what may have been drawn before the reading failed. The error is then passed on,
        // and later calls stop at the refused test instead of reporting it again.
        ImageMeanMonthly.Picture.Clear();
        PanelPlot.Visible = false;
        for (ui::Control* c : std::initializer_list<ui::Control*>{&GroupBoxLegend, &LabelTitelPlot,
                                                                  &LabelNrYears, &LabelIncompleteYears})
            c->Visible = false;
        throw;
    }
    // The steps are whole numbers counted down from the maximum, so rounding gathers at the lower
    // end, while the minimum is shown as it is. An axis from 0 to 11 gives q = 3 and the labels
    // 11, 8, 5, 2 and 0.
    const int q = static_cast<int>(rt::Round((axisMax - axisMin) / 4.0));
    LabelMaxVal.SetCaption(std::to_string(axisMax));
    Label34Val.SetCaption(std::to_string(axisMax - q));
    LabelHalfVal.SetCaption(std::to_string(axisMax - 2 * q));
    Label14Val.SetCaption(std::to_string(axisMax - 3 * q));
    LabelMinVal.SetCaption(std::to_string(axisMin));

    std::string years =
        std::to_string(nrYears) + (nrYears < 2 ? LangText(" year", " année") : LangText(" years", " années"));
    const rep_clim& record =
        choice.Kind == 0 ? EToRecord : (choice.Kind == 2 ? TemperatureRecord : RainRecord);
    // A record that is not linked to specific years has no period to show, so only the number of
    // years remains.
    if (!WithoutYears(record))
        years += " (" + std::to_string(record.PeriodStartYear) + " - " +
                 std::to_string(record.PeriodEndYear) + ")";
    LabelNrYears.SetCaption(years);
    std::string incomplete;
    // With a single year the first and the last are the same one, so either flag leads to the same
    // text. An empty text clears what an earlier plot left.
    if (nrYears == 1) {
        if (firstIncomplete || lastIncomplete) incomplete = LangText("incomplete year", "année incomplète");
    } else if (firstIncomplete && lastIncomplete) {
        incomplete = LangText("incomplete first and last year", "première et dernière année incomplète");
    } else if (firstIncomplete) {
        incomplete = LangText("incomplete first year", "première année incomplète");
    } else if (lastIncomplete) {
        incomplete = LangText("incomplete last year", "dernière année incomplète");
    }
    LabelIncompleteYears.SetCaption(incomplete);
}

// Shows the crop values that the growing-degree and cold stress plots are computed with. They are
// read from the global Crop, so this has to be called again after a crop change, as does the plot.
void TCalendarGrowingPeriodPage::DescribeCrop() {
    LabelTbaseBis.SetCaption(Decimal1(Crop.Tbase) + " °C");
    LabelTupperBis.SetCaption(Decimal1(Crop.Tupper) + " °C");
    LabelGDtranspBis.SetCaption(" GDD < " + Decimal1(Crop.TranspirationGDDMin));
}

// Writes the cycle length in the unit the crop is defined in, calendar days or degree-days, into
// labels that the calling window supplies. The crop type is split over two labels because the word
// order differs: "Perennial" and "crop" against "Culture" and "vivace". Any kind other than forage
// is shown as annual.
void ShowCropCycle(const rep_Crop& c, ui::Label& Length, ui::Label& Units, ui::Label& Kind1,
                   ui::Label& Kind2) {
    if (c.CalendarDaysMode) {
        Length.SetCaption(std::to_string(c.DaysToMaturity));
        Units.SetCaption(LangText("days", "jours"));
    } else {
        Length.SetCaption(std::to_string(c.GDDToMaturity));
        Units.SetCaption(LangText("degree-days", "degrés-jours"));
    }
    const bool forage = c.CropKind == CropKindForage;
    Kind1.SetCaption(forage ? LangText("Perennial", "Culture") : LangText("Annual", "Culture"));
    Kind2.SetCaption(forage ? LangText("crop", "vivace") : LangText("crop", "annuelle"));
}

// ---------------------------------------------------------------------------------------------------
// Climate page
// ---------------------------------------------------------------------------------------------------
TCalendarClimatePage::TCalendarClimatePage(ui::Control* page)
    : LabelClimFile(page, "LabelClimFile"), ClimNameEdit(page, "ClimNameEdit"),
      ClimDescriptionEdit(page, "ClimDescriptionEdit"), ClimLabel(page, "ClimLabel"),
      GroupBoxETo(page, "GroupBoxETo"), LabelEToFile(&GroupBoxETo, "LabelEToFile"),
      LabelEToDescription(&GroupBoxETo, "LabelEToDescription"), FromEToLabel(&GroupBoxETo, "FromEToLabel"),
      ToEToLabel(&GroupBoxETo, "ToEToLabel"), LabelTypeEToRecord(&GroupBoxETo, "LabelTypeEToRecord"),
      GroupBoxRain(page, "GroupBoxRain"), LabelRainFile(&GroupBoxRain, "LabelRainFile"),
      LabelRainDescription(&GroupBoxRain, "LabelRainDescription"),
      FromRainLabel(&GroupBoxRain, "FromRainLabel"), ToRainLabel(&GroupBoxRain, "ToRainLabel"),
      LabelTypeRainRecord(&GroupBoxRain, "LabelTypeRainRecord"), GroupBoxTemp(page, "GroupBoxTemp"),
      LabelTempFile(&GroupBoxTemp, "LabelTempFile"),
      LabelTempDescription(&GroupBoxTemp, "LabelTempDescription"),
      FromTempLabel(&GroupBoxTemp, "FromTempLabel"), ToTempLabel(&GroupBoxTemp, "ToTempLabel"),
      LabelTypeTemperatureRecord(&GroupBoxTemp, "LabelTypeTemperatureRecord"),
      GroupBoxDefault(page, "GroupBoxDefault"), LabelDefault1(&GroupBoxDefault, "LabelDefault1"),
      LabelDefaultTmin(&GroupBoxDefault, "LabelDefaultTmin"),
      LabelDefaultTmax(&GroupBoxDefault, "LabelDefaultTmax"),
      LabelDefaultTmean(&GroupBoxDefault, "LabelDefaultTmean"),
      LabelDefaultGD(&GroupBoxDefault, "LabelDefaultGD"),
      LabelDefaultColdstress(&GroupBoxDefault, "LabelDefaultColdstress"),
      DisplayClimButton(page, "DisplayClimButton") {
    LabelClimFile.SetBounds(16, 16, 0, 0);
    ClimNameEdit.SetBounds(150, 12, 180, 21);
    ClimNameEdit.ReadOnly = true;
    ClimDescriptionEdit.SetBounds(340, 12, 370, 21);
    ClimDescriptionEdit.ReadOnly = true;
    ClimLabel.SetBounds(120, 40, 0, 0);
    for (ui::GroupBox* box : {&GroupBoxETo, &GroupBoxRain, &GroupBoxTemp})
        box->SetBounds(8, 62, 460, 84);
    // One layout for the three series boxes. The tops of the period and kind labels are
    // provisional, as ArrangeSeriesBoxes sets them from the height of the description.
    auto place = [](ui::Label& file, ui::Label& description, ui::Label& from, ui::Label& to,
                    ui::Label& kind) {
        file.SetBounds(10, 18, 0, 0);
        file.Font.Style = ui::fsBold;
        // A series' description is its file's first line, of any length: it wraps within the box.
        description.WordWrap = true;
        description.SetBounds(10, 36, 440, 0);
        from.SetBounds(10, 58, 0, 0);
        to.SetBounds(180, 58, 0, 0);
        kind.SetBounds(330, 58, 0, 0);
    };
    place(LabelEToFile, LabelEToDescription, FromEToLabel, ToEToLabel, LabelTypeEToRecord);
    place(LabelRainFile, LabelRainDescription, FromRainLabel, ToRainLabel, LabelTypeRainRecord);
    place(LabelTempFile, LabelTempDescription, FromTempLabel, ToTempLabel, LabelTypeTemperatureRecord);
    ArrangeSeriesBoxes();
    GroupBoxDefault.SetBounds(480, 62, 230, 150);
    int y = 20;
    for (ui::Label* l : {&LabelDefault1, &LabelDefaultTmin, &LabelDefaultTmax, &LabelDefaultTmean,
                         &LabelDefaultGD, &LabelDefaultColdstress}) {
        l->SetBounds(12, y, 0, 0);
        y += 20;
    }
    DisplayClimButton.SetBounds(480, 300, 230, 28);
    // Every window that carries this page (calendar editor and display, perennial period) opens the
    // same climate display from it.
    DisplayClimButton.OnClick = [](ui::Control&) { dialogs::ShowClimateDisplay(); };
}

void TCalendarClimatePage::SetCaptions() {
    LabelClimFile.SetCaption(LangText("Climate file:", "Fichier climatique:"));
    GroupBoxETo.SetCaption(" ETo ");
    GroupBoxRain.SetCaption(LangText(" Rainfall ", " Précipitations "));
    GroupBoxTemp.SetCaption(LangText(" Air temperature ", " Température de l'air "));
    GroupBoxDefault.SetCaption(LangText(" No climate file ", " Pas de fichier climatiques "));
    DisplayClimButton.SetCaption(
        LangText("Display Climate characteristics", "Afficher caractéristiques climatiques"));
}

// Each series' period below its description, however many lines that takes, and the boxes one below the
// other.
void TCalendarClimatePage::ArrangeSeriesBoxes() {
    // The height of one text line, measured with the current driver so that the layout follows the
    // font. The ETo description's font stands for that of all three boxes.
    const int line = ui::App().CurrentDriver().TextHeight(LabelEToDescription.Font);
    int top = 62;
    for (auto [box, description, from, to, kind] :
         {std::tuple{&GroupBoxETo, &LabelEToDescription, &FromEToLabel, &ToEToLabel, &LabelTypeEToRecord},
          std::tuple{&GroupBoxRain, &LabelRainDescription, &FromRainLabel, &ToRainLabel,
                     &LabelTypeRainRecord},
          std::tuple{&GroupBoxTemp, &LabelTempDescription, &FromTempLabel, &ToTempLabel,
                     &LabelTypeTemperatureRecord}}) {
        // An empty description may have no height, so at least one line is reserved. With a line
        // of 13 and the description at 36, one line puts the period at 55, makes the box 78 high
        // and the next one start at 148; two lines give 68, 91 and 161.
        const int below = description->Top + std::max(description->Height, line) + 6;
        for (ui::Label* l : {from, to, kind})
            l->Top = below;
        box->SetBounds(box->Left, top, box->Width, below + line + 10);
        top += box->Height + 8;
    }
}

// Fills the page from the global climate state and returns whether a climate data set is in use.
// Year decides, together with that, whether the default temperatures are shown.
bool TCalendarClimatePage::DescribeClimateForCalendar(int Year) {
    // Holds references only, to the globals and to the labels of this page, so that one loop
    // serves the three series. It must not outlive this call.
    struct Series {
        const std::string& File;
        const std::string& Description;
        const rep_clim& Record;
        ui::Label& FileLabel;
        ui::Label& DescriptionLabel;
        ui::Label& From;
        ui::Label& To;
        ui::Label& Kind;
    };
    const Series series[] = {
        {EToFile, EToDescription, EToRecord, LabelEToFile, LabelEToDescription, FromEToLabel, ToEToLabel,
         LabelTypeEToRecord},
        {RainFile, RainDescription, RainRecord, LabelRainFile, LabelRainDescription, FromRainLabel,
         ToRainLabel, LabelTypeRainRecord},
        {TemperatureFile, TemperatureDescription, TemperatureRecord, LabelTempFile, LabelTempDescription,
         FromTempLabel, ToTempLabel, LabelTypeTemperatureRecord},
    };
    for (const Series& s : series) {
        // The name is set even when the series is absent; the other labels are then emptied, so
        // nothing of a file used earlier remains.
        s.FileLabel.SetCaption(ShownFileName(s.File));
        const bool present = FileInUse(s.File);
        s.DescriptionLabel.SetCaption(present ? s.Description : std::string());
        s.From.SetCaption(present ? LangText("From: ", "Du: ") + RecordDateText(s.Record.PeriodStartText)
                                  : std::string());
        s.To.SetCaption(present ? LangText("to: ", "au: ") + RecordDateText(s.Record.PeriodEndText)
                                : std::string());
        s.Kind.SetCaption(present ? RecordKindText(s.Record.SeriesKind) : std::string());
    }
    // Has to follow the loop, since the new descriptions determine how many lines each box needs.
    ArrangeSeriesBoxes();
    ClimNameEdit.SetText(ShownFileName(ClimFile));
    ClimDescriptionEdit.SetText(ClimDescription);

    const bool climate = FileInUse(ClimDataSetName);
    // The defaults are shown without a climate data set, and also with one when the calendar has
    // no specific year.
    GroupBoxDefault.Visible = !climate || WithoutYears(Year);
    if (GroupBoxDefault.Visible) {
        const double tmin = ProgramSettings.DefaultTmin;
        const double tmax = ProgramSettings.DefaultTmax;
        const double gd = DailyGrowingDegrees(ProgramSettings.GDDMethod, Crop.Tbase, Crop.Tupper, tmin, tmax);
        // Cold stress of a default day: none at the crop's degree-days for full transpiration, full at 0.
        const double coldStress =
            100.0 * (1.0 - TemperatureStressCoefficient(0.0, Crop.TranspirationGDDMin, gd));
        LabelDefault1.SetCaption(LangText("by default:", "par défaut:"));
        LabelDefaultTmin.SetCaption("-  Tmin = " + Decimal1(tmin) + " °C");
        LabelDefaultTmax.SetCaption("-  Tmax = " + Decimal1(tmax) + " °C");
        LabelDefaultTmean.SetCaption(LangText("-  Tmean = ", "-  Tmoyenne = ") +
                                     Decimal1((tmin + tmax) / 2.0) + " °C");
        LabelDefaultGD.SetCaption(LangText("-  Growing degrees = ", "-  Degrés-jour = ") + Decimal1(gd) +
                                  LangText(" °C-day", " °C-jour"));
        LabelDefaultColdstress.SetCaption(LangText("-  Cold stress = ", "-  Stress du froid = ") +
                                          Decimal1(coldStress) + " %");
    }
    if (!climate) {
        ClimLabel.SetCaption(ClimDataSetDescription);
        // Navy when the climate record holds data, red when its record count is 0.
        ClimLabel.Font.Color = ClimRecord.RecordCount > 0 ? ui::clNavy : ui::clRed;
    } else {
        ClimLabel.SetCaption(std::string());
    }
    // The climate display can be opened only when there is a data set to show.
    DisplayClimButton.Enabled = climate;
    return climate;
}
