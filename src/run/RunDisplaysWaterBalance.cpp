// The run window's climate and water balance page: the inputs and the water balance of the day and of the
// season, the biomass and the dry or fresh yield of the season, and beside them the water between the bunds,
// the run's CO2 and the water table of the day.
#include "run/RunDisplays.h"

#include "core/DayNumbers.h"
#include "engine/DailyBudget.h"
#include "engine/GroundwaterOfDay.h"
#include "engine/SeasonRunner.h"
#include "run/RunDisplaysCommon.h"
#include "run/RunWindow.h"

using namespace run_displays;

namespace {

// Rows of the water balance page.
const Item BalanceRowNames[] = {
    {"Reference ET (ETo)", "ET de référence (ETo)"},
    {"Rain", "Pluie"},
    {"Irrigation", "Irrigation"},
    {"Net irrigation requirement", "Besoin net d'irrigation"},
    {"Infiltrated", "Infiltrée"},
    {"Runoff", "Ruissellement"},
    {"Drainage", "Drainage"},
    // All the water the groundwater gives the profile, as the water balance file's CR: capillary rise and
    // the filling of the compartments below a water table inside the profile.
    {"Upflow (from groundwater)", "Remontée de la nappe"},
    {"Soil evaporation (maximum)", "Evaporation du sol (maximale)"},
    {"Soil evaporation", "Evaporation du sol"},
    {"Transpiration (maximum)", "Transpiration (maximale)"},
    {"Transpiration", "Transpiration"},
    {"Growing degrees (°C.day)", "Degrés de croissance (°C.jour)"},
};

// The place of this row in BalanceRowNames. The methods below address the rows by number, so a row
// inserted or moved in the table changes the numbers they must use.
constexpr size_t NetIrrigationRow = 3;

} // namespace

// Creates the balance rows and places the controls beside them. The texts come later from
// SetWaterBalanceCaptions and the values from the Show methods.
void TRunDisplays::BuildWaterBalance() {
    // The day column is the day named above it.
    DayOUT.SetBounds(300, 4, 0, 0);
    DayOUT.Font.Style = ui::fsBold;
    DayOUT.Font.Color = ui::clNavy;
    LabelOUT.SetBounds(80, 4, 214, 14);
    LabelOUT.AutoSize = false;
    LabelOUT.Alignment = ui::taRightJustify;
    // Stays hidden until ShowDayDates finds a simulated day to name.
    LabelOUT.Visible = false;
    LabelDayCol.SetBounds(300, 22, 0, 0);
    LabelDayCol.Font.Style = ui::fsBold;
    LabelSeasonCol.SetBounds(400, 22, 0, 0);
    LabelSeasonCol.Font.Style = ui::fsBold;
    for (int i = 0; i < static_cast<int>(Balance.size()); ++i) {
        BalanceRow& row = Balance[i];
        const std::string n = rt::IntToStr(i + 1);
        row.Title = std::make_unique<ui::Label>(&TabSheetParam, "LabelBalance" + n);
        row.Day = std::make_unique<ui::Edit>(&TabSheetParam, "EditBalanceDay" + n);
        row.Season = std::make_unique<ui::Edit>(&TabSheetParam, "EditBalanceSeason" + n);
        // The top of 0 is provisional; LayBalanceRows sets it, as it depends on which rows are
        // shown.
        row.Title->SetBounds(16, 0, 0, 0);
        ReadOnly(*row.Day, 300, 0, 80);
        ReadOnly(*row.Season, 400, 0, 80);
    }
    // Has to wait until the controls of all the rows exist, because it uses each of them.
    LayBalanceRows();
    // Biomass and yield of the season beside the balance.
    YieldPanel.SetBounds(530, 24, 290, 100);
    const int bioTop = 18;
    LabelBiomassTitle.SetBounds(10, bioTop + 3, 0, 0);
    ReadOnly(EditBiomass, 110, bioTop, 80);
    TonLabelB.SetBounds(198, bioTop + 3, 0, 0);
    YieldLabel.SetBounds(10, bioTop + 31, 0, 0);
    ComboBoxYield.SetBounds(10, bioTop + 52, 80, 21);
    ComboBoxYield.Style = ui::csDropDownList;
    ComboBoxYield.Items = {"dry", "fresh"};
    // Position 1 means fresh yield in ShowSeasonTotals, so the order dry, fresh must be kept when
    // the items are translated.
    ComboBoxYield.SetItemIndex(0);
    ReadOnly(EditYield, 110, bioTop + 28, 80);
    TonLabelY.SetBounds(198, bioTop + 31, 0, 0);
    ComboBoxYield.OnChange = [this](ui::Control& s) { ComboBoxYieldChange(s); };
    // A mark in the margin left of the production, as beside the panels of the production page.
    ShapeProd.SetBounds(525, bioTop - 12, 3, 90);
    ShapeProd.Brush.Color = ui::clNavy;
    ShapeProd.Pen.Color = ui::clNavy;
    ShapeProd.Visible = false;
    // Titles from the left of the column, values at one edge; the titles leave room for the French ones.
    constexpr int titleLeft = 540, valueLeft = 870;
    LabelDayA.SetBounds(titleLeft, 132, 0, 0);
    LabelDayA.Font.Style = ui::fsBold;
    LabelDayA.Font.Color = ui::clNavy;
    // Puts a title and its value on one line, the title 3 pixels lower so that its text lines up
    // with the text in the edit.
    auto row = [&](ui::Label& title, ui::Control& value, int top) {
        title.SetBounds(titleLeft, top + 3, 0, 0);
        value.SetBounds(valueLeft, top, 80, 21);
    };
    row(LabelSurfaceTitle, MkSurface, 156);
    row(LabelECycleTitle, MkSumECycle, 180);
    row(LabelCO2Title, MkSumCO2, 204);
    // ReadOnly takes a position and width, so it is given the ones that row has just set; it must
    // therefore come after those calls.
    for (ui::Edit* e : {&MkSurface, &MkSumECycle, &MkSumCO2})
        ReadOnly(*e, e->Left, e->Top, e->Width);
    LabelCO2Unit.SetBounds(valueLeft + 86, 207, 0, 0);
    LabelGwt.SetBounds(titleLeft, 242, 0, 0);
    LabelGwtZ.SetBounds(valueLeft, 242, 0, 0);
    LabelGwtEC.SetBounds(valueLeft + 60, 242, 0, 0);
    // Shares its place with the depth of the water table; ShowGroundwater shows one or the other.
    PanelNoGWT.SetBounds(valueLeft, 242, 0, 0);
    for (ui::Label* l : {&LabelGwtZ, &LabelGwtEC, &PanelNoGWT}) {
        l->Font.Style = ui::fsBold;
        l->Font.Color = ui::clNavy;
    }
}

// The net irrigation requirement has its row only when the run computes it; the rows close up.
void TRunDisplays::LayBalanceRows() {
    // The first row starts below the column titles at 22.
    int top = 42;
    for (size_t i = 0; i < Balance.size(); ++i) {
        BalanceRow& row = Balance[i];
        // Without the net requirement, row 4 closes up to 42 + 3 * 24 = 114; with it, row 4 stands
        // at 138.
        const bool shown = i != NetIrrigationRow || IrrigationMode == IrrigationNetRequirement;
        for (ui::Control* c :
             std::initializer_list<ui::Control*>{row.Title.get(), row.Day.get(), row.Season.get()})
            c->Visible = shown;
        // Leaves before top is advanced, which is what closes the gap of the hidden row.
        if (!shown) continue;
        row.Title->SetBounds(16, top + 3, 0, 0);
        row.Day->SetBounds(300, top, 80, 21);
        row.Season->SetBounds(400, top, 80, 21);
        top += 24;
    }
}

void TRunDisplays::SetWaterBalanceCaptions() {
    // The irrigation mode may have changed since the page was built, so the rows are laid again
    // before they are named.
    LayBalanceRows();
    TabSheetParam.SetCaption(LangText(" Climate and Water balance  ", " Climat et Bilan hydrique "));
    LabelDayCol.SetCaption(LangText("day (mm)", "jour (mm)"));
    LabelSeasonCol.SetCaption(LangText("season (mm)", "saison (mm)"));
    // The table of names must have an entry for each row of Balance, in the same order.
    for (size_t i = 0; i < Balance.size(); ++i)
        Balance[i].Title->SetCaption(LangText(BalanceRowNames[i].en, BalanceRowNames[i].fr));
    LabelOUT.SetCaption(LangText("End of the day", "Fin du jour"));
    LabelBiomassTitle.SetCaption(LangText("Biomass", "Biomasse"));
    YieldLabel.SetCaption(LangText("Yield", "Rendement"));
    YieldPanel.SetCaption(FieldManagement.WeedCoverClosure >= 1 ? LangText(" Crop production ", " Culture ")
                                                                : std::string(" Production "));
    TonLabelB.SetCaption(LangText("ton/ha", "tonne/ha"));
    TonLabelY.SetCaption(TonLabelB.Caption());
    LabelSurfaceTitle.SetCaption(LangText("water between the bunds (mm)", "eau entre les diguettes (mm)"));
    LabelECycleTitle.SetCaption(
        LangText("soil evaporation in the crop cycle (mm)", "évaporation du sol pendant la culture (mm)"));
    LabelCO2Title.SetCaption(LangText("atmospheric CO2 (mean of the run)", "CO2 atmosphérique (moyenne)"));
    LabelCO2Unit.SetCaption("ppm");
    MkSumCO2.Hint = LangText("Mean atmospheric CO2 concentration during the cropping period",
                             "Concentration moyenne de CO2 atmosphérique pendant la culture");
    LabelCO2.Hint = MkSumCO2.Hint;
    LabelGwt.SetCaption(LangText("water table: depth (m), EC (dS/m)", "nappe: profondeur (m), EC (dS/m)"));
    PanelNoGWT.SetCaption("absent");
    {
        // The selection is kept by position while the items are replaced, so a change of language
        // does not change the kind of yield shown.
        const int index = ComboBoxYield.ItemIndex();
        ComboBoxYield.Items = {LangText("dry", "sec"), LangText("fresh", "frais")};
        ComboBoxYield.SetItemIndex(index);
    }
    // A dry matter content of -9 means it is not specified. Fresh yield cannot be worked out then,
    // so the choice is set back to dry and locked.
    if (Crop.FreshYieldDryMatter != -9) {
        ComboBoxYield.Enabled = true;
        YieldLabel.Hint =
            LangText("Dry matter content of fresh yield: ", "Teneur en matière sèche du rendement frais: ") +
            rt::IntToStr(Crop.FreshYieldDryMatter) + " %";
    } else {
        ComboBoxYield.SetItemIndex(0);
        ComboBoxYield.Enabled = false;
        YieldLabel.Hint = LangText("Dry Yield (dry matter content of fresh yield not specified)",
                                   "Rendement Sec (teneur en matière sèche du rendement frais non précisée)");
    }
}

// Shows the day column, then the state that goes with it: the water between the bunds, the dates,
// the CO2, the water table and the season column. Values of a day that is not valid are blanked
// rather than shown as zero.
void TRunDisplays::ShowDayWaterBalance(bool previousDayValid) {
    auto set = [&](int row, bool day, double v) {
        (day ? *Balance[row].Day : *Balance[row].Season).SetText(Real(v, day ? 4 : 8, 1));
    };
    // The climate and irrigation of the day come from values kept by this class, so they also need
    // hasDay_. The flows below depend on previousDayValid alone.
    if (previousDayValid && hasDay_) {
        set(0, true, lastETo_);
        set(1, true, lastRain_);
        set(2, true, lastIrri_);
        set(12, true, lastGDD_);
    } else {
        for (int row : {0, 1, 2, 12})
            Balance[row].Day->SetText("");
    }
    // The net requirement is given for the season alone, so its day field stays empty.
    Balance[3].Day->SetText("");
    if (previousDayValid) {
        set(4, true, DayInfiltration);
        set(5, true, DayRunoff);
        set(6, true, DayDrainage);
        set(7, true, DayWaterUp());
        set(8, true, DayEx);
        set(9, true, DayE);
        set(10, true, DayTrx);
        set(11, true, DayTr);
    } else {
        // Rows 4 to 11 are the ones filled in the branch above; the two must cover the same rows,
        // or an old value would stay.
        for (int row = 4; row <= 11; ++row)
            Balance[row].Day->SetText("");
    }
    MkSurface.SetText(Real(SurfaceWater, 5, 1));
    // The bund height is in metres and the water in mm, hence the 1000: 50 mm behind a bund of
    // 0.25 m gives 100 * 50 / 250 = 20 percent. A height under 0.01 m would make the divisor zero
    // or tiny, so the gauge is then left as it is.
    if (FieldManagement.BundHeight >= 0.01)
        WaterGauge0.SetProgress(R(100.0 * SurfaceWater / (1000.0 * FieldManagement.BundHeight)));
    const SeasonRunner* runner = w_.Runner();
    // There is no runner before a run; -9 then stands for no simulated day and fails the test for
    // a positive day number.
    const int previous = runner ? runner->LastSimulatedDay() : -9;
    DayOUT.SetCaption(previousDayValid && previous > 0 ? rt::Trim(DayNumberToText(previous)) : "");
    // Takes its end date from DayOUT, which must be set first. Without a simulated day the text
    // ends after the word for "to".
    LabelDayA.SetCaption(LangText("From: ", "De: ") + rt::Trim(DayNumberToText(Simulation.FirstSimDay)) +
                         LangText("  to ", "  à ") + DayOUT.Caption());
    // The mean of the run is known from its start.
    MkSumCO2.SetText(runner ? Real(RunCO2, 8, 2) : "");
    LabelCO2.SetCaption(runner ? "[CO2] = " + rt::Trim(Real(RunCO2, 8, 2)) + " ppm" : "");
    ShowGroundwater();
    ShowSeasonTotals();
}

// A negative depth means there is no water table. Besides the labels on this page it also switches
// the upflow row of the salinity page, which is why ShowSoilSalinity calls it too.
void TRunDisplays::ShowGroundwater() {
    const bool table = GroundWaterDepth >= 0;
    PanelNoGWT.Visible = !table;
    LabelGwtZ.Visible = table;
    LabelGwtEC.Visible = table;
    if (table) {
        LabelGwtZ.SetCaption(GroundwaterDepthText());
        LabelGwtEC.SetCaption(GroundwaterECText());
    }
    // Without a table no salt rises from it (its picture follows the salt of the day).
    for (ui::Control* c : std::initializer_list<ui::Control*>{&GroupBoxSaltCR, &EditSaltCR, &EditSumCR})
        c->Visible = table;
    // The picture is just switched off here; ShowSoilSalinity switches it on when salt does rise.
    if (!table) ImageSaltCR.Visible = false;
}

// Fills the season column, the production and the evaporation during the crop cycle from the
// running sums. It does not depend on a valid previous day, so the sums remain when the day column
// is blank.
void TRunDisplays::ShowSeasonTotals() {
    const rep_SeasonTotals& s = SeasonTotals;
    auto set = [&](int row, double v) { Balance[row].Season->SetText(Real(v, 8, 1)); };
    // The sums of ETo and growing degrees belong to the runner; without one they are shown as
    // zero.
    const rep_RunSeasonValues* run = w_.Runner() ? &w_.Runner()->Season() : nullptr;
    set(0, run ? run->RunSumETo : 0.0);
    set(1, s[SeasonSum::Rain]);
    // Both modes keep their water in the same Irrigation sum. When the net requirement is
    // computed, the sum goes to row 3 and the irrigation row shows zero; otherwise it goes to row
    // 2 and row 3 is emptied.
    if (IrrigationMode == IrrigationNetRequirement) {
        Balance[2].Season->SetText("     0.0");
        set(3, s[SeasonSum::Irrigation]);
    } else {
        set(2, s[SeasonSum::Irrigation]);
        Balance[3].Season->SetText("");
    }
    set(4, s[SeasonSum::Infiltrated]);
    set(5, s[SeasonSum::Runoff]);
    set(6, s[SeasonSum::Drainage]);
    set(7, s[SeasonSum::CapillaryRise]);
    set(8, s[SeasonSum::Ex]);
    set(9, s[SeasonSum::Evaporation]);
    set(10, s[SeasonSum::Trx]);
    set(11, s[SeasonSum::Transpiration]);
    set(12, run ? run->RunSumGDD : 0.0);
    MkSumECycle.SetText(Real(s[SeasonSum::CropEvaporation], 8, 1));
    EditBiomass.SetText(Real(s[SeasonSum::Biomass], 8, 3));
    // Fresh yield is dry yield divided by its dry matter fraction: 5 ton/ha with 20 % dry matter
    // gives 25. The test for a content above 0 rules out both -9 and a division by zero.
    if (ComboBoxYield.ItemIndex() == 1 && Crop.FreshYieldDryMatter > 0)
        EditYield.SetText(Real(s[SeasonSum::Yield] / (Crop.FreshYieldDryMatter / 100.0), 8, 3));
    else
        EditYield.SetText(Real(s[SeasonSum::Yield], 8, 3));
}

void TRunDisplays::ComboBoxYieldChange(ui::Control&) {
    // The choice between dry and fresh touches just the season's yield, so the day column need not
    // be redone.
    ShowSeasonTotals();
}

// Gives a text such as "Run 2/5", the number of the run and the count of runs.
std::string TRunDisplays::RunOfRunsText() const {
    return LangText("Run ", "Simulation ") + rt::IntToStr(runNumber_) + "/" + rt::IntToStr(runCount_);
}

// Writes the date of the last simulated day on the pages that show it. It asks the runner itself,
// so it takes no flag, and with no simulated day the labels that depend on one are hidden or left
// blank.
void TRunDisplays::ShowDayDates() {
    const SeasonRunner* runner = w_.Runner();
    const int previous = runner ? runner->LastSimulatedDay() : -9;
    const bool valid = previous > 0;
    const std::string date = valid ? rt::Trim(DayNumberToText(previous)) : "";
    LabelOUT.Visible = valid;
    ShapeProd.Visible = valid;
    // The space at the end is added also without a date, so the caption is then a single space;
    // the two labels below take over this text.
    DayOUTbis.SetCaption(date + " ");
    DayOUTtris.SetCaption(DayOUTbis.Caption());
    DayOUT4.SetCaption(valid ? LangText("on ", "le ") + DayOUTbis.Caption() : "");
    // The number of the run is of use just in a project with several runs, so a single run does
    // not show this panel.
    MultiplePanelBis.Visible = valid && runCount_ > 1;
    LabelSimRunBis.SetCaption(RunOfRunsText());
}
