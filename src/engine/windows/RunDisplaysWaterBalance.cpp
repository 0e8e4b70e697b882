// The run window's climate and water balance page: the inputs and the water balance of the day and of the
// season, and the biomass and the dry or fresh yield of the season.
#include "engine/windows/RunDisplays.h"

#include "engine/SeasonRunner.h"
#include "engine/windows/RunDisplaysCommon.h"
#include "engine/windows/RunWindow.h"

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
    {"Capillary rise", "Remontée capillaire"},
    {"Soil evaporation (maximum)", "Evaporation du sol (maximale)"},
    {"Soil evaporation", "Evaporation du sol"},
    {"Transpiration (maximum)", "Transpiration (maximale)"},
    {"Transpiration", "Transpiration"},
    {"Growing degrees (°C.day)", "Degrés de croissance (°C.jour)"},
};

} // namespace

// Creates the three controls of each balance row, so it must run before SetWaterBalanceCaptions
// and the Show methods, which dereference them without a null check. Row titles stay without
// caption until SetWaterBalanceCaptions fills them in.
void TRunDisplays::BuildWaterBalance() {
    LabelDayCol.SetBounds(300, 6, 0, 0);
    LabelDayCol.Font.Style = ui::fsBold;
    LabelSeasonCol.SetBounds(400, 6, 0, 0);
    LabelSeasonCol.Font.Style = ui::fsBold;
    // Rows are 24 pixels apart from 26 down, so index 2 lies at 74. Control names count from 1
    // while Balance counts from 0.
    for (int i = 0; i < static_cast<int>(Balance.size()); ++i) {
        BalanceRow& row = Balance[i];
        const std::string n = rt::IntToStr(i + 1);
        row.Title = std::make_unique<ui::Label>(&TabSheetParam, "LabelBalance" + n);
        row.Day = std::make_unique<ui::Edit>(&TabSheetParam, "EditBalanceDay" + n);
        row.Season = std::make_unique<ui::Edit>(&TabSheetParam, "EditBalanceSeason" + n);
        const int top = 26 + 24 * i;
        row.Title->SetBounds(16, top + 3, 0, 0);
        ReadOnly(*row.Day, 300, top, 80);
        ReadOnly(*row.Season, 400, top, 80);
    }
    // Biomass and yield of the season beside the balance.
    const int bioTop = 26;
    LabelBiomassTitle.SetBounds(540, bioTop + 3, 0, 0);
    ReadOnly(EditBiomass, 640, bioTop, 80);
    TonLabelB.SetBounds(728, bioTop + 3, 0, 0);
    YieldLabel.SetBounds(540, bioTop + 31, 0, 0);
    ComboBoxYield.SetBounds(540, bioTop + 52, 80, 21);
    ComboBoxYield.Style = ui::csDropDownList;
    ComboBoxYield.Items = {"dry", "fresh"};
    ComboBoxYield.SetItemIndex(0);
    ReadOnly(EditYield, 640, bioTop + 28, 80);
    TonLabelY.SetBounds(728, bioTop + 31, 0, 0);
    // Attached after the first selection above, so that building the page does not recalculate the
    // season totals through this handler.
    ComboBoxYield.OnChange = [this](ui::Control& s) { ComboBoxYieldChange(s); };
}

void TRunDisplays::SetWaterBalanceCaptions() {
    TabSheetParam.SetCaption(LangText(" Climate and Water balance  ", " Climat et Bilan hydrique "));
    LabelDayCol.SetCaption(LangText("day (mm)", "jour (mm)"));
    LabelSeasonCol.SetCaption(LangText("season (mm)", "saison (mm)"));
    // Titles are paired with rows by position alone: Balance may not hold more rows than
    // BalanceRowNames, and both must keep the same order.
    for (size_t i = 0; i < Balance.size(); ++i)
        Balance[i].Title->SetCaption(LangText(BalanceRowNames[i].en, BalanceRowNames[i].fr));
    LabelBiomassTitle.SetCaption(LangText("Biomass", "Biomasse"));
    YieldLabel.SetCaption(LangText("Yield", "Rendement"));
    TonLabelB.SetCaption(LangText("ton/ha", "tonne/ha"));
    TonLabelY.SetCaption(TonLabelB.Caption());
    {
        // The position is kept over the change of texts, because ShowSeasonTotals tells dry (0)
        // from fresh (1) by index and not by wording.
        const int index = ComboBoxYield.ItemIndex();
        ComboBoxYield.Items = {LangText("dry", "sec"), LangText("fresh", "frais")};
        ComboBoxYield.SetItemIndex(index);
    }
    // A dry matter content of -9 means not specified. Fresh yield cannot be derived then, so the
    // choice is put back to dry and locked.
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

// Row numbers here are zero-based positions in BalanceRowNames. Without a valid previous day the
// day column is blanked rather than left with old figures; the season column is refreshed in both
// cases.
void TRunDisplays::ShowDayWaterBalance(bool previousDayValid) {
    auto set = [&](int row, bool day, double v) {
        (day ? *Balance[row].Day : *Balance[row].Season).SetText(Real(v, day ? 4 : 8, 1));
    };
    // The climate inputs and irrigation come from remembered values and also need hasDay_, so
    // these four rows can be blank while the fluxes below are shown.
    if (previousDayValid && hasDay_) {
        set(0, true, lastETo_);
        set(1, true, lastRain_);
        set(2, true, lastIrri_);
        set(12, true, lastGDD_);
    } else {
        for (int row : {0, 1, 2, 12})
            Balance[row].Day->SetText("");
    }
    // The net requirement is given for the season only.
    Balance[3].Day->SetText("");
    if (previousDayValid) {
        set(4, true, DayInfiltration);
        set(5, true, DayRunoff);
        set(6, true, DayDrainage);
        set(7, true, DayCapillaryRise);
        set(8, true, DayEx);
        set(9, true, DayE);
        set(10, true, DayTrx);
        set(11, true, DayTr);
    } else {
        for (int row = 4; row <= 11; ++row)
            Balance[row].Day->SetText("");
    }
    // The factor 1000 brings the bund height to the unit of SurfaceWater: 50 behind a bund of 0.25
    // gives 100 * 50 / 250 = 20 percent. Below 0.01 the gauge is left untouched, which also avoids
    // dividing by zero.
    if (FieldManagement.BundHeight >= 0.01)
        WaterGauge0.SetProgress(R(100.0 * SurfaceWater / (1000.0 * FieldManagement.BundHeight)));
    ShowSeasonTotals();
}

void TRunDisplays::ShowSeasonTotals() {
    // The sums have their own order, unlike that of the rows: row 7 reads s[11] and row 8 reads
    // s[0].
    const auto& s = SeasonTotals.Sums;
    auto set = [&](int row, double v) { Balance[row].Season->SetText(Real(v, 8, 1)); };
    // ETo and growing degrees are taken from the runner instead of the sums, and show as zero
    // while there is no runner.
    const rep_RunSeasonValues* run = w_.Runner() ? &w_.Runner()->Season() : nullptr;
    set(0, run ? run->RunSumETo : 0.0);
    set(1, s[2]);
    // In mode 3 the irrigation sum s[3] is the net requirement, so it moves to row 3 and row 2
    // shows zero.
    if (IrrigationMode == 3) {
        Balance[2].Season->SetText("     0.0");
        set(3, s[3]);
    } else {
        set(2, s[3]);
        // Clears a requirement that an earlier display in mode 3 may have left.
        Balance[3].Season->SetText("");
    }
    set(4, s[4]);
    set(5, s[5]);
    set(6, s[6]);
    set(7, s[11]);
    set(8, s[0]);
    set(9, s[7]);
    set(10, s[1]);
    set(11, s[8]);
    set(12, run ? run->RunSumGDD : 0.0);
    EditBiomass.SetText(Real(s[12], 8, 3));
    // Dry yield over the dry matter fraction gives fresh yield: 6 ton/ha at 20 percent is 6 / 0.2
    // = 30. The test above zero keeps out both a zero divisor and the -9 marker.
    if (ComboBoxYield.ItemIndex() == 1 && Crop.FreshYieldDryMatter > 0)
        EditYield.SetText(Real(s[13] / (Crop.FreshYieldDryMatter / 100.0), 8, 3));
    else
        EditYield.SetText(Real(s[13], 8, 3));
}

void TRunDisplays::ComboBoxYieldChange(ui::Control&) {
    ShowSeasonTotals();
}
