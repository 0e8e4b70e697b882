// The annual crop editor's sheets beyond the canopy: yield formation, roots, evapotranspiration, water and
// temperature stress, salinity, production and soil fertility. Their fields come from the window-less
// field table (CropSheetFields.h); after every change every field is shown again, so a value that one sheet
// derives from another is current on every sheet.
#include "core/CropFile.h"
#include "core/CropResponse.h"
#include "core/DayNumbers.h"
#include "core/RunDays.h"
#include "core/TempProcessing.h"
#include "core/TrialSeasonBiomass.h"
#include "crop_annual/CropDisplayTexts.h"
#include "crop_annual/CropProduction.h"
#include "crop_annual/CropRootExtraction.h"
#include "crop_annual/windows/CropUnit.h"

#include "core/RootExpansion.h"
#include "crop_annual/windows/HIadjust2.h"
#include "crop_tools/windows/CalibrationSF.h"
#include "crop_tools/windows/CropPlots.h"
#include "crop_tools/windows/ParamCrop.h"
#include "dialogs/DateControls.h"
#include "dialogs/ValidatedInput.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"
#include "runtime/TextFile.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace {

// " + v" or " - v" of a term of a polynomial.
std::string Term(double v, int decimals) {
    return (v < 0 ? " - " : " + ") + rt::Trim(rt::FormatReal(std::fabs(v), 12, decimals));
}

constexpr int LabelLeft = 16, LabelWidth = 380, EditLeft = 404, UnitLeft = 500, ClassLeft = 590;

} // namespace

TCropNewMenu::FieldRow* TCropNewMenu::Row(const std::string& editName) {
    for (FieldRow& r : rows_)
        if (r.Spec->Name == editName) return &r;
    return nullptr;
}

void TCropNewMenu::BuildSheetFields() {
    auto sheetOf = [this](const CropFieldSpec& f) -> ui::Control& {
        switch (f.Sheet) {
        case CropSheet::Flowering:
            return TabSheetFlower;
        case CropSheet::Roots:
            return TabSheetRoot;
        case CropSheet::ET:
            return ETSheet;
        case CropSheet::WaterStress:
            return TabSheetStress;
        case CropSheet::Temperature:
            return TabSheetStressTemp;
        case CropSheet::Salinity: {
            // The tolerance on its page; each calibrated response above the chart it shapes.
            const std::string n = f.Name;
            if (n == "EditDistortion") return TabSheetSaltCC;
            if (n == "EditResponseECsw") return TabSheetSaltSto;
            return TabSheetKs;
        }
        case CropSheet::Production: {
            // Each on the page of what it is about; the adjustments of WP* and the composition of the
            // fresh yield in the boxes that hold them.
            const std::string n = f.Name;
            if (n == "EditWPgram") return CWPtabsheet;
            if (n == "EditWPyPr") return GroupBoxWPy;
            if (n == "EditWPadapted") return AdaptedBox;
            if (n == "EditDryMatter" || n == "EditWater") return GroupBoxDCM;
            return HItabSheet;
        }
        case CropSheet::Fertility:
            break;
        }
        return SheetBiomassAffected;
    };
    std::map<const ui::Control*, int> next;
    rows_.reserve(CropFields().size());
    for (const CropFieldSpec& f : CropFields()) {
        ui::Control& sheet = TemperatureFieldParent(f.Name, sheetOf(f));
        // The fertility fields stand under the switch of the crop's response, the salinity responses
        // under their page's title.
        const bool box = &sheet == &GroupBoxWPy || &sheet == &AdaptedBox || &sheet == &GroupBoxDCM;
        const int first = &sheet == &SheetBiomassAffected                           ? 76
                          : &sheet == &TabSheetSaltCC || &sheet == &TabSheetSaltSto ? 36
                          : box                                                     ? 22
                                                                                    : 16;
        int& top = next.try_emplace(&sheet, first).first->second;
        // A leafy crop's build-up stands where that of a crop with fruits would: one of them applies.
        if (std::string_view(f.Name) == "EditDaysToHIo") top -= 32;
        FieldRow r;
        r.Spec = &f;
        const std::string n = f.Name;
        // The perennial editor built on this window has a build-up field of its own by these names.
        const std::string suffix = n == "EditDaysToHIo" && Name != "CropNewMenu" ? "Annual" : "";
        // The build-up after flowering lies in the panel the full set shows it in.
        ui::Control* holder = &sheet;
        int dx = 0, dy = 0;
        if (n == "EditYDuration") {
            PanelBuildingHI.SetBounds(LabelLeft - 8, top - 4, UnitLeft + 90 - LabelLeft, 30);
            holder = &PanelBuildingHI;
            dx = -PanelBuildingHI.Left;
            dy = -PanelBuildingHI.Top;
        } else if (n == "EditDelaySenescence") {
            // In its group box, whose title takes the room of a little more than a row.
            top += 14;
            GroupBoxRecovery.SetBounds(LabelLeft - 8, top - 18, UnitLeft + 60 - LabelLeft, 46);
            holder = &GroupBoxRecovery;
            dx = -GroupBoxRecovery.Left;
            dy = -GroupBoxRecovery.Top;
        }
        auto own = [this](auto* c) {
            owned_.emplace_back(c);
            return c;
        };
        // Salinity is switched on and off for both thresholds at once, above its pages, the dry matter of
        // the fresh yield by its own pair of choices, and the temperature sheet's values by pairs of radio
        // buttons.
        if (f.OnValue != 0 && f.Sheet != CropSheet::Salinity && f.Sheet != CropSheet::Temperature &&
            n != "EditDryMatter") {
            r.On = own(new ui::CheckBox(holder, "On" + n.substr(4)));
            r.On->SetBounds(LabelLeft + dx, top + 1 + dy, LabelWidth, 20);
        } else {
            // A field's caption takes the name of its field unless a control of the sheets already has
            // it (the depth scale's LabelZ1 .. LabelZ4 beside EditZ1 and EditZ3).
            std::string label = "Label" + n.substr(4) + suffix;
            if (FindControl(label)) label += "Field";
            r.Label = own(new ui::Label(holder, label));
            r.Label->AutoSize = false;
            r.Label->SetBounds(LabelLeft + dx, top + 3 + dy, LabelWidth, 16);
        }
        r.Edit = own(new ui::Edit(holder, n + suffix));
        r.Edit->SetBounds(EditLeft + dx, top + dy, 72, 22);
        if (f.Spin > 0) {
            r.Spin = own(new ui::SpinButton(holder, "Spin" + n.substr(4) + suffix));
            r.Spin->SetBounds(EditLeft + 74 + dx, top + dy, 16, 22);
        }
        r.Unit = own(new ui::Label(holder, "Unit" + n.substr(4) + suffix));
        r.Unit->SetBounds(UnitLeft + dx, top + 3 + dy, 0, 0);
        if (!f.ClassValue.empty()) {
            r.Class =
                own(new ui::ComboBox(holder, n == "EditExcess" ? "ComboBoxExcess" : "Class" + n.substr(4)));
            r.Class->SetBounds(ClassLeft + dx, top + dy, 330, 22);
            r.Class->Style = ui::csDropDownList;
            r.Class->Items.assign(f.ClassValue.size(), "");
        }
        if (box) {
            // A box is narrower than a page: the row closes up.
            r.Label->SetBounds(12, top + 3, 290, 16);
            r.Edit->Left = 306;
            if (r.Spin) r.Spin->Left = 380;
            r.Unit->Left = 402;
        }
        top += box ? 30 : 32;
        rows_.push_back(r);
    }
    // Handlers after the rows stand: the rows do not move any more.
    for (FieldRow& r : rows_) {
        FieldRow* p = &r;
        ui::Edit& e = *r.Edit;
        e.OnClick = [&e](ui::Control&) { e.SelectAll(); };
        e.OnExit = [this, p](ui::Control&) {
            if (!p->Edit->ReadOnly) ApplyFieldExit(*p->Edit, [&] { FieldExit(*p); });
        };
        e.OnKeyDown = [this, p](ui::Control&, int& key) {
            if (key == ui::VK_RETURN && !p->Edit->ReadOnly) ApplyFieldExit(*p->Edit, [&] { FieldExit(*p); });
        };
        if (r.Spin) {
            r.Spin->OnUpClick = [this, p](ui::Control&) { FieldStep(*p, 1); };
            r.Spin->OnDownClick = [this, p](ui::Control&) { FieldStep(*p, -1); };
        }
        if (r.Class) r.Class->OnChange = [this, p](ui::Control&) { FieldClassChange(*p); };
        if (r.On) r.On->OnClick = [this, p](ui::Control&) { FieldOnClick(*p); };
    }
    // Only the spin buttons change the Sum(ETo) of a dormant period.
    ShowDerived(*Row("EditDelaySenescence")->Edit, true);

    const int flowerTop = next[&TabSheetFlower];
    PanelDeterminancy.SetBounds(LabelLeft - 8, flowerTop, 600, 30);
    CheckBoxDeterminancy.SetBounds(8, 4, 20, 22);
    LabelDeterminancy.SetBounds(30, 7, 0, 0);
    if (FieldRow* r = Row("EditDaysToHIo")) {
        LabelPercCycle.SetBounds(UnitLeft + 40, r->Edit->Top + 3, 0, 0);
        LabelHIreached.SetBounds(ClassLeft + 110, r->Edit->Top + 3, 0, 0);
    }
    LabelBUpHIday.SetBounds(LabelLeft, flowerTop + 40, 0, 0);
    const int rootTop = next[&TabSheetRoot];
    LabelZrate.SetBounds(LabelLeft, rootTop + 4, 0, 0);
    ImageRoot.SetBounds(LabelLeft, rootTop + 32, 600, 200);
    const int stressTop = next[&TabSheetStress];
    AdjustmentpBox.SetBounds(LabelLeft, stressTop + 4, 480, 84);
    RadioNoCor.SetBounds(12, 24, 450, 22);
    RadioZEMCor.SetBounds(12, 52, 450, 22);
    for (auto [name, panel, label] : {std::tuple{"EditpLeafdefUL", &PanelEToC1, &LabelEToC1},
                                      {"Editpdef", &PanelEToC2, &LabelEToC2},
                                      {"EditpSenescence", &PanelEToC3, &LabelEToC3}}) {
        const FieldRow* r = Row(name);
        if (!r || !r->Class) continue;
        panel->SetBounds(r->Class->Left + r->Class->Width + 6, r->Edit->Top, 56, 22);
        panel->BevelOuter = ui::bvNone;
        panel->Color = ui::clWhite;
        label->SetBounds(4, 3, 0, 0);
        label->Font.Color = ui::clNavy;
    }
    // Room at the left of the curves for their Ks scale.
    int stressLeft = 572;
    for (auto [image, label] : {std::pair{&ImageStressLeaf, &LabelStressLeaf},
                                {&ImageStress, &LabelStress},
                                {&ImageStressSen, &LabelStressSen},
                                {&ImageStressPol, &LabelStressPol}}) {
        label->SetBounds(stressLeft, stressTop + 4, 0, 0);
        image->SetBounds(stressLeft, stressTop + 24, 97, 64);
        stressLeft += 103;
    }
    const int etTop = next[&ETSheet];
    LabelKcChart.SetBounds(LabelLeft, etTop + 4, 0, 0);
    ImageKc.SetBounds(LabelLeft, etTop + 28, 600, 180);
    for (auto [note, chart] : {std::pair{&LabelKcNote, &ImageKc}, {&LabelRootNote, &ImageRoot}}) {
        note->AutoSize = false;
        note->WordWrap = true;
        note->SetBounds(chart->Left, chart->Top + chart->Height + 8, chart->Width, 36);
        note->Visible = false;
    }
    BuildRootExtractionShares(etTop + 20);
    CalibrationSFButton.SetBounds(LabelLeft, next[&SheetBiomassAffected] + 8, 380, 28);
    CalibrationSFButton.OnClick = [this](ui::Control& s) { CalibrationSFButtonClick(s); };
    LabelRelation.SetBounds(LabelLeft, next[&SheetBiomassAffected] + 48, 0, 0);
    ImageRelationship.SetBounds(LabelLeft, next[&SheetBiomassAffected] + 72, 300, 180);
    LabelRelationNote.SetBounds(LabelLeft + 316, next[&SheetBiomassAffected] + 72, 0, 0);
    BuildProductionPages(next[&HItabSheet]);
    SettingsButton.SetBounds(422, 8, 170, 32);

    BuildCalendarSheet();
    CheckBoxDeterminancy.OnClick = [this](ui::Control&) {
        if (CropFormActivating) return;
        Work.c.FloweringDeterminancy = CheckBoxDeterminancy.Checked();
        // A longer flowering: its degree-days follow.
        UpdateCropDevelopment(false, true);
    };
    for (ui::RadioButton* r : {&RadioNoCor, &RadioZEMCor})
        r->OnClick = [this](ui::Control&) {
            if (CropFormActivating) return;
            Work.c.PAdjustedToETo = RadioZEMCor.Checked();
            ShowEToAdjustment();
            PlotSheets();
        };
    HIadjustButton2.OnClick = [this](ui::Control& s) { HIadjustButton2Click(s); };
    SettingsButton.OnClick = [this](ui::Control& s) { SettingsButtonClick(s); };
}

void TCropNewMenu::SetSheetCaptions() {
    for (FieldRow& r : rows_) {
        const CropFieldSpec& f = *r.Spec;
        (r.On ? static_cast<ui::Control&>(*r.On) : *r.Label).SetCaption(LangText(f.En, f.Fr));
        r.Unit->SetCaption(LangText(f.UnitEn, f.UnitFr));
        if (r.Class)
            for (size_t i = 0; i < r.Class->Items.size(); ++i)
                r.Class->Items[i] = LangText(f.ClassEn[i], f.ClassFr[i]);
    }
    LabelFirstDay.SetCaption(
        LangText("First day of the growing cycle", "Premier jour du cycle de croissance"));
    for (int i = 0; i < 12; ++i)
        ComboMonth.Items[i] = (Language == 1 ? MonthNamesFR : MonthNamesEN)[i];
    CheckBoxDeterminancy.SetCaption("");
    AdjustmentpBox.SetCaption(
        LangText(" Soil water depletion factors (p) ", " Facteurs d'épuisement de l'eau (p) "));
    RadioNoCor.SetCaption(LangText("not adjusted by ETo", "non ajustés selon ETo"));
    RadioZEMCor.SetCaption(LangText("adjusted by ETo", "ajustés selon ETo"));
    for (ui::Label* l : {&LabelEToC1, &LabelEToC2, &LabelEToC3}) {
        l->SetCaption("+/- ETo");
        l->Hint = LangText("The threshold moves with the evaporative demand (ETo) of the day",
                           "Le seuil varie selon la demande évaporative (ETo) du jour");
    }
    SettingsButton.SetCaption(LangText("Program settings", "Paramètres du programme"));
    LabelKcChart.SetCaption(
        LangText("Crop transpiration (green) and soil evaporation (blue) coefficients over the cycle",
                 "Coefficients de transpiration (vert) et d'évaporation (bleu) au cours du cycle"));
    LabelWPCO2.SetCaption(LangText("Water productivity up to", "Productivité de l'eau jusqu'à"));
    LabelCO2warning.SetCaption(
        LangText("WARNING: for [CO2] above 550 ppm", "ATTENTION: pour la [CO2] au-dessus de 550 ppm"));
    ShowCO2Axis();
    LabelStressLeaf.SetCaption(LangText("Expansion", "Expansion"));
    LabelStress.SetCaption(LangText("Stomata", "Stomates"));
    LabelStressSen.SetCaption(LangText("Senescence", "Sénescence"));
    LabelStressPol.SetCaption(LangText("Pollination", "Pollinisation"));
    // The word of every calibration in the editor; the hint says what this one calibrates.
    CalibrationSFButton.SetCaption(LangText("Calibrate", "Calibrage"));
    CalibrationSFButton.Hint = LangText("Calibrate the response to soil fertility stress",
                                        "Calibrer la réponse au stress de fertilité");
    LabelRelation.SetCaption(
        LangText("Soil fertility stress (vertical, %) and relative biomass (horizontal, %)",
                 "Stress de fertilité (vertical, %) et biomasse relative (horizontal, %)"));
    SetProductionCaptions();
    GroupBoxProduction.SetCaption(
        LangText(" Production without water stress ", " Production sans stress hydrique "));
    GroupBoxRecovery.SetCaption(LangText(" Dormant period ", " Période de dormance "));
    SetRootExtractionCaptions();
}

// Every field from the working copy: a value one sheet changes is current on the others.
void TCropNewMenu::ShowSheetFields() {
    // The limited set leaves the build-up of the harvest index, the minimum rooting depth, the shape of
    // root expansion and the excess of fruits at their values.
    // A leafy crop's build-up is its time to harvestable size: the limited set keeps it.
    const bool limited = RadioSpecificParam.Checked();
    const bool leafy = Work.c.CropKind == CropKindLeafy;
    for (FieldRow& r : rows_) {
        const CropFieldSpec& f = *r.Spec;
        const std::string name = f.Name;
        const bool buildUp = name == "EditYDuration" || name == "EditGDDaysToHIo";
        const bool applies =
            CropFieldApplies(f, Work) && !(limited && ((buildUp && !leafy) || name == "EditZ1" ||
                                                       name == "EditZrN" || name == "EditExcess"));
        const bool considered = CropFieldConsidered(f, Work);
        for (ui::Control* c :
             std::initializer_list<ui::Control*>{r.Label, r.On, r.Edit, r.Spin, r.Unit, r.Class})
            if (c) c->Visible = applies;
        if (!applies) continue;
        if (r.On) r.On->SetChecked(considered);
        for (ui::Control* c : std::initializer_list<ui::Control*>{r.Edit, r.Spin, r.Unit, r.Class})
            if (c) c->Visible = considered;
        if (!considered) continue;
        const double v = f.Get(Work);
        r.Edit->SetText(CropFieldText(f, v));
        if (r.Class) r.Class->SetItemIndex(f.ClassOf(v));
    }
    ShowTemperatureSwitches();
    ShowFloweringExtras();
    ShowDeterminancy();
    ShowLeafyHIBuildUp();
    ShowProductionValues();
    const rep_Crop& c = Work.c;
    LabelBUpHIday.SetCaption(
        c.HIBuildUpDays > 0
            ? std::string(LangText("Daily increase of the harvest index: ",
                                   "Augmentation journalière de l'indice de récolte : ")) +
                  rt::Trim(rt::FormatReal(static_cast<double>(c.HIo) / c.HIBuildUpDays, 8, 2)) +
                  LangText(" %/day", " %/jour")
            : std::string(LangText("no build-up of the harvest index",
                                   "pas de construction de l'indice de récolte")));
    ShowRootExtractionShares();
    const int start = static_cast<int>(rt::Round(c.DaysToEmergence / 2.0));
    const double depth = c.Zmax - ProgramSettings.RootStartDepthPercent * c.Zmin / 100.0;
    LabelZrate.SetCaption(
        c.DaysToMaxRootDepth > start
            ? std::string(
                  LangText("Average root zone expansion: ", "Expansion moyenne de la zone racinaire : ")) +
                  rt::Trim(rt::FormatReal(depth * 100 / (c.DaysToMaxRootDepth - start), 8, 1)) +
                  LangText(" cm/day", " cm/jour")
            : std::string(LangText("Average root zone expansion: not defined",
                                   "Expansion moyenne de la zone racinaire : non définie")));
    LabelHIx.SetCaption(
        c.HIAllowableIncrease >= 0
            ? std::string(LangText("Highest harvest index: ", "Indice de récolte le plus élevé : ")) +
                  rt::IntToStr(static_cast<int>(
                      rt::Round(HarvestIndexOfYield((c.HIAllowableIncrease / 100.0 + 1) * c.HIo)))) +
                  " %"
            : std::string());
    auto coefficient = [](double v) {
        return v > -8.99 ? rt::Trim(rt::FormatReal(v, 6, 1)) : std::string(LangText("none", "aucun"));
    };
    LabelHIadjust.SetCaption("a = " + coefficient(c.HIRestrictedGrowthCoeff) +
                             "   b = " + coefficient(c.HIStomatalClosureCoeff));
    HIadjustButton2.Visible = LabelHIadjust.Visible =
        c.CropKind == CropKindFruitGrain || c.CropKind == CropKindRootTuber;
    HISheet.TabVisible = HIadjustButton2.Visible && !limited;
    ShowShapeChoices();
    ShowFertilitySwitch();
    ShowSalinitySwitch();
    ShowStageDates();
    PlotSheets();
    ShowRootZoneDeepening();
    ShowRootExtraction();
}

void TCropNewMenu::PlotSheets() {
    const rep_Crop c = StoredCrop(Work, ControlStates());
    // The plot walks the profile's rooting limit; the soil keeps its own.
    const float limit = SoilProfile.ProfileRootLimit;
    // Charts over the cycle need its temperatures; when the file cannot be read the frame stays and the
    // note says why.
    auto unread = [](ui::Image& chart, ui::Label& note, const rt::InOutError& e) {
        crop_plots::SilverBackground(chart, chart.Width, chart.Height);
        note.SetCaption(std::string(LangText("The temperatures of the cycle cannot be read: ",
                                             "Les températures du cycle ne peuvent pas être lues : ")) +
                        e.what());
        note.Visible = true;
    };
    LabelRootNote.Visible = LabelKcNote.Visible = false;
    try {
        PlotRootZone(ImageRoot, RootExpansionOf(c), Temperatures(c));
    } catch (const rt::InOutError& e) {
        unread(ImageRoot, LabelRootNote, e);
    }
    SoilProfile.ProfileRootLimit = limit;
    try {
        PlotCropCoefficients(ImageKc, CanopyCycleOf(c), CropTranspirationOf(c), Temperatures(c),
                             PlotMulches{FieldManagement.MulchCoverSeason, FieldManagement.MulchEffect},
                             PlotFertility{});
    } catch (const rt::InOutError& e) {
        unread(ImageKc, LabelKcNote, e);
    }
    ShowWaterProductivity();
    const int adjusted = c.PAdjustedToETo ? 1 : 0;
    const auto stressCurves = [&](int kind, ui::Image& image, double shape) {
        DrawChart(image,
                  {static_cast<double>(adjusted), ProgramSettings.PAdjustFactorETo, c.PStomataUpper,
                   c.PExpansionUpper, c.PExpansionLower, shape, c.PSenescenceUpper, c.PPollinationUpper},
                  [&] {
                      PlotStressCurves(adjusted, kind, image, c.PStomataUpper, c.PExpansionUpper,
                                       c.PExpansionLower, shape, c.PSenescenceUpper, c.PPollinationUpper);
                  });
    };
    stressCurves(1, ImageStressLeaf, c.ExpansionStressShape);
    stressCurves(2, ImageStress, c.StomataStressShape);
    stressCurves(3, ImageStressSen, c.SenescenceStressShape);
    // Crops without fruits have no pollination to fail.
    const bool pollination = c.PPollinationUpper > 0 && c.CropKind == CropKindFruitGrain;
    ImageStressPol.Visible = LabelStressPol.Visible = pollination;
    // The depletion axis's words centred under the curves shown.
    LabelWAT104.Width = (pollination ? ImageStressPol : ImageStressSen).Left +
                        (pollination ? ImageStressPol : ImageStressSen).Width - LabelWAT104.Left;
    if (pollination) stressCurves(4, ImageStressPol, 0);
    PlotStressCharts();
}

void TCropNewMenu::DrawChart(ui::Image& image, std::vector<double> key, const std::function<void()>& draw) {
    key.push_back(image.Width);
    key.push_back(image.Height);
    ChartInputs& last = chartsDrawnFrom_[&image];
    const std::vector<ui::DrawOp>& ops = image.Picture.Ops;
    // A picture cleared or drawn over by anything else since is drawn again.
    if (last.Key == key && last.Ops == ops.data() && last.Count == ops.size() && !ops.empty() &&
        image.Picture.FileName.empty())
        return;
    draw();
    last = {std::move(key), ops.data(), ops.size()};
}

void TCropNewMenu::AfterFieldChange(const CropFieldSpec& f) {
    const std::string name = f.Name;
    // New salinity thresholds: the preview goes back to a quarter of the way between them.
    if (name == "EditECemin" || name == "EditECemax") previewECe_ = -9.9;
    if ((name == "EditStop" || name == "EditSbottom") && CheckBoxProcent.Checked())
        KeepRootExtractionRatio(Work.c, name == "EditStop", keptExtractionRatio_);
    if ((name == "EditStop" || name == "EditSbottom") && CheckRootExtraction(Work.c))
        CheckBoxProcent.SetChecked(false);
    // Temperatures left as they were move nothing: a crop the editor opened on is never refused for them,
    // which would hold the user in the field.
    const bool newTemperatures =
        Work.c.Tbase != temperaturesBefore_[0] || Work.c.Tupper != temperaturesBefore_[1];
    if ((name == "EditTbase" || name == "EditTx") && !Work.c.CalendarDaysMode && newTemperatures) {
        // A degree-day crop keeps its degree-days: its days follow the new temperatures.
        rep_Crop converted = Work.c;
        bool ok = false;
        ConvertCropStagesGDDToDays(Work.SowingDay, converted, ok, Work.TminDefault, Work.TmaxDefault);
        if (!ok || !StagesKeptInFields(converted, Work.SowingDay)) {
            Work.c.Tbase = temperaturesBefore_[0];
            Work.c.Tupper = temperaturesBefore_[1];
            ShowGDDRangeError();
        } else {
            Work.c = converted;
            alignedDays_ = StageLengthsOf(Work.c);
            KeepDegreeDaysAsAligned();
        }
        UpdateCropDevelopment(false, false);
    }
    // An onset found by a temperature criterion is looked for again with the crop's new temperatures.
    if ((name == "EditTbase" || name == "EditTx") && onsetByTemperature_) ApplyCropStartDay(Work.SowingDay);
    // The degree-days of a default day follow the crop's temperatures as they now stand.
    if (name == "EditTbase" || name == "EditTx") DefaultDayGDDText();
    if (name == "EditGDDaysToHIo") {
        // The degree-days the temperature data do not hold were not taken: say why.
        const rep_Crop& c = Work.c;
        const int typed = rt::ParseInt(rt::Trim(Row(name)->Edit->Text())).value_or(0);
        const bool fruits = c.CropKind == CropKindFruitGrain || c.CropKind == CropKindRootTuber;
        const int from = Work.SowingDay + (fruits ? c.DaysToFloweringStart : 0);
        if (typed >= 1 &&
            DaysToAccumulateGDD(typed, from, c.Tbase, c.Tupper, Work.TminDefault, Work.TmaxDefault) < 0)
            ShowGDDRangeError();
    }
    // Times of the cycle: the derived stages and their degree-days follow. New rooting depths can move
    // the time to maximum rooting (the deepening rate is limited), whose degree-days follow as well.
    if (name == "EditTZmax" || name == "EditZrate" || name == "EditFlowering" ||
        name == "EditFlowerDuration" || name == "EditYDuration" || name == "EditDaysToHIo" ||
        name == "EditGDDaysToHIo" || name == "EditExcess" || name == "EditZ1" || name == "EditZ3" ||
        name == "EditZrN")
        UpdateCropDevelopment(false, true);
    if (name == "EditSFStress" || name.rfind("EditFert", 0) == 0) ShowParameterSet();
    // What a field of WP is about is shown beside it: WP over the cycle, or WP against CO2.
    if (name == "EditWPyPr") {
        RadioTrB.SetChecked(true);
        PanelLegend.Visible = false;
    }
    if (name == "EditWPadapted") RadioWPCO2.SetChecked(true);
    ShowSheetFields();
    // What the sheet in front derives from the whole crop is drawn again at once.
    if (CropPages.ActivePage() == &ProductionSheet) ShowProductionSummary();
    if (CropPages.ActivePage() == &SheetBiomassAffected) ShowFertilityRelation();
}

void TCropNewMenu::FieldExit(FieldRow& row) {
    const CropFieldSpec& f = *row.Spec;
    temperaturesBefore_ = {Work.c.Tbase, Work.c.Tupper};
    if (!CropFieldConsidered(f, Work)) return;
    // A field left as the program showed it takes nothing: a value derived beyond the field's range is
    // told at the save, and never holds the user in the field (Cancel leaves whatever it shows).
    if (row.Edit->Text() == row.Edit->ProgramText()) return;
    const StageEditState before = StageState();
    const int dialogsBefore = ui::App().DialogCount();
    {
        // Text that is not a number is refused by the field's name, and the value stays; a number too
        // long for any field meets the range check below, which keeps the value too.
        const std::string text = rt::WithoutBlanks(row.Edit->Text());
        if (!rt::ParseReal(text) && !rt::NumberBeyond(text)) {
            RefuseTypedNumber(LangText(f.En, f.Fr), text);
            row.Edit->SetText(CropFieldText(f, f.Get(Work)));
            row.Edit->SetFocus();
            return;
        }
    }
    const double fallback = f.NotANumber ? f.NotANumber(Work) : f.Get(Work);
    if (f.Decimals < 0) {
        std::string digits;
        // A temperature limit is shown with its sign.
        for (char ch : row.Edit->Text())
            if (ch != ' ' && !(ch == '+' && digits.empty())) digits += ch;
        int v = rt::ParseInt(digits).value_or(static_cast<int>(rt::Round(fallback)));
        // A real is rounded; a number too large for a whole number meets the range check.
        if (!rt::ParseInt(digits)) rt::ReadTypedWhole(digits, v);
        if (!CheckIntegerRange(v, static_cast<int>(std::ceil(f.Min(Work) - 1e-9)),
                               static_cast<int>(std::floor(f.Max(Work) + 1e-9)), *row.Edit, f.Width))
            return;
        ApplyCropField(f, Work, v);
    } else {
        double v = rt::ParseReal(rt::WithoutBlanks(row.Edit->Text())).value_or(fallback);
        if (f.Correct) v = f.Correct(Work, v);
        if (!CheckRealRange(v, f.Width, f.Decimals, f.Min(Work), f.Max(Work), *row.Edit)) return;
        ApplyCropField(f, Work, v);
        // The mean rate of deepening is derived from the days to maximum rooting: typed as the file's days
        // show it, those days come back, not days derived again from the rounded rate.
        if (std::string(f.Name) == "EditZrate" && fileWork_) {
            CropWorkingCopy file = Work;
            file.c.DaysToMaxRootDepth = fileWork_->c.DaysToMaxRootDepth;
            if (CropFieldText(f, f.Get(file)) == CropFieldText(f, v))
                Work.c.DaysToMaxRootDepth = file.c.DaysToMaxRootDepth;
        }
    }
    AfterFieldChange(f);
    GiveBackIfNotTaken(row, before, dialogsBefore);
}

void TCropNewMenu::GiveBackIfNotTaken(const FieldRow& row, const StageEditState& before, int dialogsBefore) {
    const CropFieldSpec& f = *row.Spec;
    if (!CropFieldConsidered(f, Work)) return;
    const double value = f.Get(Work);
    const double low = f.Decimals < 0 ? std::ceil(f.Min(Work) - 1e-9) : f.Min(Work);
    const double high = f.Decimals < 0 ? std::floor(f.Max(Work) + 1e-9) : f.Max(Work);
    if (value >= low - 1e-9 && value <= high + 1e-9) return;
    const std::string typed = rt::Trim(CropFieldText(f, value));
    GiveBackStageState(before);
    if (ui::App().DialogCount() != dialogsBefore) return;
    ui::ShowMessage(
        std::string(LangText(SErrorEN, SErrorFR)) + "\r" +
        NamedMessage(LangText(f.En, f.Fr),
                     LangText("the value is not taken: the crop timed again would hold ",
                              "la valeur n'est pas retenue : la culture recalculée aurait ") +
                         typed +
                         LangText(", which the field does not take", ", que le champ n'accepte pas")));
}

void TCropNewMenu::FieldStep(FieldRow& row, int direction) {
    if (!StepCropField(*row.Spec, Work, direction)) return;
    AfterFieldChange(*row.Spec);
}

void TCropNewMenu::FieldClassChange(FieldRow& row) {
    const CropFieldSpec& f = *row.Spec;
    const int i = row.Class->ItemIndex();
    if (i < 0 || i >= static_cast<int>(f.ClassValue.size())) return;
    // The item the file's value shows gives the file's value back, and its partners with it.
    const bool fileItem =
        fileWork_ && CropFieldConsidered(f, *fileWork_) && f.ClassOf(f.Get(*fileWork_)) == i;
    ApplyCropField(f, Work, fileItem ? f.Get(*fileWork_) : f.ClassValue[i]);
    rep_Crop& c = Work.c;
    const std::string name = f.Name;
    // The classes of the thresholds and tolerances set their partners too.
    if (name == "EditpLeafdefUL")
        c.PExpansionLower = fileItem ? fileWork_->c.PExpansionLower : c.PExpansionUpper + 0.35;
    if (name == "EditECemin") {
        static const int upper[] = {6, 8, 12, 18, 25, 37};
        c.ECeUpper = fileItem ? fileWork_->c.ECeUpper : upper[i];
    }
    AfterFieldChange(f);
}

void TCropNewMenu::FieldOnClick(FieldRow& row) {
    if (CropFormActivating) return;
    const CropFieldSpec& f = *row.Spec;
    const bool on = row.On->Checked();
    if (on == CropFieldConsidered(f, Work)) return;
    // Switched back on, the file's value where it has one.
    const bool fileValue = on && fileWork_ && CropFieldConsidered(f, *fileWork_);
    f.Set(Work, !on ? -9 : fileValue ? f.Get(*fileWork_) : f.OnValue);
    AfterFieldChange(f);
}

void TCropNewMenu::HIadjustButton2Click(ui::Control&) {
    const rep_Crop& c = Work.c;
    THIadjustmentMenu& d = *HIadjustmentMenu;
    d.LabelHIMax.SetCaption(rt::IntToStr(c.HIo));
    d.Labelpupsto.SetCaption(rt::FormatReal(c.PStomataUpper, 6, 2));
    d.Labelplosto.SetCaption(rt::FormatReal(1.0, 6, 2));
    d.Labelpupveg.SetCaption(rt::FormatReal(c.PExpansionUpper, 6, 2));
    d.Labelploveg.SetCaption(rt::FormatReal(c.PExpansionLower, 6, 2));
    d.EditKsShapeLeaf.SetText(rt::FormatReal(c.ExpansionStressShape, 6, 1));
    d.EditKsShapeStomata.SetText(rt::FormatReal(c.StomataStressShape, 6, 1));
    d.LabelNYdur.SetCaption(rt::FormatInt(c.HIBuildUpDays, 4));
    if (c.FloweringDeterminancy) {
        d.LabelNFlDiv2.SetCaption(rt::FormatInt(static_cast<int>(rt::Round(c.FloweringDays / 2.0)), 4));
        d.LabelTypeCrop.SetCaption(LangText(" Determinant crop ", " Culture déterminante "));
    } else {
        const int vegetative = c.DaysToSenescenceStart - c.DaysToFloweringStart;
        d.LabelNFlDiv2.SetCaption(vegetative > 0 ? rt::FormatInt(vegetative, 4) : std::string("0"));
        d.LabelTypeCrop.SetCaption(LangText(" Indeterminant crop ", " Culture non-déterminante "));
    }
    d.Edita.SetText(rt::FormatReal(c.HIRestrictedGrowthCoeff, 6, 1));
    d.Editb.SetText(rt::FormatReal(c.HIStomatalClosureCoeff, 6, 1));
    d.SpinButtonETo.Enabled = RadioZEMCor.Checked();
    DialogAccepted = false;
    d.ShowModal();
    if (!DialogAccepted) return;
    DialogAccepted = false;
    // The dialog keeps its coefficients in their range; a text it left unreadable keeps the old value.
    Work.c.HIRestrictedGrowthCoeff =
        rt::ParseReal(rt::Trim(d.Edita.Text())).value_or(c.HIRestrictedGrowthCoeff);
    Work.c.HIStomatalClosureCoeff =
        rt::ParseReal(rt::Trim(d.Editb.Text())).value_or(c.HIStomatalClosureCoeff);
    ShowSheetFields();
}

void TCropNewMenu::SettingsButtonClick(ui::Control&) {
    std::string tab = "EV";
    const ui::TabSheet* page = CropPages.ActivePage();
    if (page == &DevelopmentSheet) {
        const ui::TabSheet* sub = DevPageControl.ActivePage();
        if (sub == &CanopySheet) tab = "GE";
        if (sub == &TabSheetRoot) tab = "RO";
        if (sub == &TabSheetFlower) tab = "HI";
    } else if (page == &TabSheetStress) {
        tab = "ST";
    } else if (page == &HISheet) {
        // Water stress acting on the harvest index: the settings of the harvest index.
        tab = "HI";
    } else if (page == &ProductionSheet) {
        tab = "SE";
    } else if (page == &ETSheet) {
        tab = "TP";
    }
    if (!OpenCropSettingsDialog(tab, Work.c.Zmin, Work.c.PSenescenceUpper, Work.c.KcTrx,
                                RadioZEMCor.Checked()))
        return;
    // The program's settings changed: what the crop derives from them follows, the degree-days of a
    // shorter time to maximum rooting too.
    LimitRootDeepeningRate(Work.c);
    UpdateCropDevelopment(false, true);
    ShowSheetFields();
}

// What the working copy produces without water stress in its cropping period.
// The response to CO2 up to 550 ppm, or up to 800 ppm where it is less certain, hence the warning.
void TCropNewMenu::ShowCO2Axis() {
    const bool high = ComboBoxCO2max.ItemIndex() > 0;
    const int upper = high ? 800 : 550;
    static const int ticks[2][4] = {{350, 400, 450, 500}, {400, 500, 600, 700}};
    int i = 0;
    for (ui::Label* l : {&Labelppm1, &Labelppm2, &Labelppm3, &Labelppm4}) {
        const int ppm = ticks[high ? 1 : 0][i++];
        l->SetCaption(std::to_string(ppm));
        l->Left = ChartWPCO2.Left + crop_display::AxisPixel(ppm - 300, upper - 300, ChartWPCO2.Width) -
                  l->Width / 2;
    }
    PanelWarningCO2.Visible = high && RadioWPCO2.Checked();
    ShapeRefCO2.Left =
        ChartWPCO2.Left + static_cast<int>(rt::Round(ChartWPCO2.Width * 69.41 / (upper - 300)));
    DrawChart(ChartWPCO2,
              {static_cast<double>(upper), Work.c.WPStar, static_cast<double>(Work.c.CO2SinkStrength)},
              [&] { PlotWPAdaptation(ChartWPCO2, 300, upper, Work.c.WPStar, Work.c.CO2SinkStrength); });
}

void TCropNewMenu::ShowProductionSummary() {
    const rep_Crop c = StoredCrop(Work, ControlStates());
    auto number = [](double v, int d) { return rt::Trim(rt::FormatReal(v, 8, d)); };
    CropProductionSummary s;
    try {
        s = SummarizeProduction(c, Work.TminDefault, Work.TmaxDefault, cycle_);
    } catch (const rt::InOutError&) {
        LabelWPadj.SetCaption(LangText("The temperatures of the cycle are not available.",
                                       "Les températures du cycle ne sont pas disponibles."));
        for (ui::Label* l : {&LabelSumTr, &LabelBpot, &LabelHItris, &LabelYdry, &LabelYfresh,
                             &LabelLengthGCycle, &LabelWPdrop, &LabelColdCycle, &LabelWPref, &LabelFileCli})
            l->SetCaption("");
        ImageColdCycle.Visible = false;
        ShapeWPdrop.Visible = ShapeRedCH.Visible = LabelCHStress.Visible = false;
        for (ui::Shape* flower : {&ShapeCH1, &ShapeCH2, &ShapeCH3})
            flower->Visible = false;
        for (ui::Label* l : {&LabelDetClim, &LabelDetCC, &LabelDetTr, &LabelDetB, &LabelDetY})
            l->SetCaption("");
        return;
    }
    int d, m, year;
    DayNumberToDate(c.FirstCropDay, d, m, year);
    LabelWPadj.SetCaption(
        std::string(LangText("Biomass water productivity: ", "Productivité de l'eau de la biomasse : ")) +
        number(s.WPAdjusted, 1) + " g/m2 " +
        (!WithoutYears(year) ? std::string(LangText("(adjusted to the CO2 of ", "(ajustée au CO2 de ")) +
                                   rt::IntToStr(year) + ")"
                             : std::string(LangText("(not adjusted to CO2)", "(pas ajustée au CO2)"))));
    LabelWPref.SetCaption(std::string(LangText("WP*(reference) = ", "WP*(de référence) = ")) +
                          number(c.WPStar, 1) + LangText(" g/m2 at year 2000", " g/m2 à l'an 2000"));
    LabelFileCli.SetCaption(std::string(LangText("Climate: ", "Climat : ")) + ClimFile);
    const std::string tonnes = LangText(" ton/ha", " tonne/ha");
    ImageCopyCC.Canvas.CopyRect({0, 0, ImageCopyCC.Width, ImageCopyCC.Height}, ImageCC.Canvas,
                                {0, 0, ImageCC.Width, ImageCC.Height});
    LabelSumTr.SetCaption(LangText("Sum(Tr/ETo) = ", "Somme(Tr/ETo) = ") + number(s.SumKcTr, 2));
    LabelBpot.SetCaption(std::string(LangText("Potential biomass: ", "Biomasse potentielle : ")) +
                         number(s.Biomass, 1) + tonnes);
    // Whether pollination suffered cold or heat is said under the flowchart (LabelCHStress).
    LabelHItris.SetCaption(std::string(LangText("Harvest index: ", "Indice de récolte : ")) +
                           number(s.HI, 1) + " %");
    LabelYdry.SetCaption(std::string(LangText("Dry yield: ", "Rendement sec : ")) + number(s.DryYield, 1) +
                         tonnes);
    LabelYfresh.SetCaption(std::string(LangText("Fresh yield: ", "Rendement frais : ")) +
                           (s.FreshYield >= 0
                                ? number(s.FreshYield, 1) + tonnes
                                : std::string(LangText("... (dry matter content not specified)",
                                                       "... (teneur en matière sèche non précisée)"))));
    if (s.FreshYield >= 0)
        LabelYfresh.SetCaption(LabelYfresh.Caption() +
                               LangText(" (dry matter content ", " (teneur en matière sèche ") +
                               rt::IntToStr(c.FreshYieldDryMatter) + " %)");
    ShowCycleOfProduction(c);
    ShowProductionDetails(c, s);
}

// The cycle the production is made in, how much WP drops in yield formation, and whether cold keeps the
// crop from transpiring fully on some of its days.
void TCropNewMenu::ShowCycleOfProduction(const rep_Crop& c) {
    const int first = c.FirstCropDay, last = c.FirstCropDay + c.DaysToMaturity - 1;
    LabelLengthGCycle.SetCaption(std::string(LangText("Crop cycle: ", "Cycle de la culture : ")) +
                                 rt::IntToStr(c.DaysToMaturity) + LangText(" days, from ", " jours, du ") +
                                 rt::Trim(DayNumberToText(first)) + LangText(" to ", " au ") +
                                 rt::Trim(DayNumberToText(last)));
    LabelWPdrop.Visible = c.WPYieldFormation < 100;
    // The cold stress follows the lines above it.
    LabelColdCycle.Top = LabelWPdrop.Top + (LabelWPdrop.Visible ? 20 : 0);
    ImageColdCycle.SetBounds(ImageColdCycle.Left, LabelColdCycle.Top + 22, ImageColdCycle.Width,
                             GroupBoxProduction.Height - LabelColdCycle.Top - 32);
    LabelWPdrop.SetCaption(std::string(LangText("During yield formation, WP drops ",
                                                "Pendant formation du rendement, WP diminue ")) +
                           rt::IntToStr(100 - c.WPYieldFormation) + " %");
    bool free = true;
    const bool considered = rt::Round(c.TranspirationGDDMin) != -9;
    if (considered) {
        const std::string t = rt::Trim(TemperatureFile);
        try {
            PlotDailyColdStress(
                ImageColdCycle,
                {.FirstDay = first, .LastDay = last, .NoTemperatureFile = t.empty() || !FileInUse(t)},
                Temperatures(c), c.TranspirationGDDMin, free);
        } catch (const rt::InOutError&) {
            free = true;
        }
    }
    ImageColdCycle.Visible = !free;
    LabelColdCycle.SetCaption(!considered ? LangText("Cold stress on transpiration: not considered",
                                                     "Stress de froid sur la transpiration : non considéré")
                              : free
                                  ? LangText("No cold stress on transpiration in the cycle",
                                             "Pas de stress de froid sur la transpiration dans le cycle")
                                  : LangText("Cold stress on transpiration in the cycle (0 to 1):",
                                             "Stress de froid sur la transpiration dans le cycle (0 à 1) :"));
}

// The calibrated level and shape factors; a cancelled calibration gives back what was written.
void TCropNewMenu::Calibrate() {
    const rep_FertilityCalibration cal =
        OpenCalibrateSFMenu(StoredCrop(Work, ControlStates()), Work.TminDefault, Work.TmaxDefault,
                            CheckBoxDeterminancy.Checked());
    rep_Crop& c = Work.c;
    c.FertilityCalibrationStress = cal.CalibrationStress;
    c.FertilityShapeCGC = cal.ShapeCGC;
    c.FertilityShapeCCx = cal.ShapeCCx;
    c.FertilityShapeWP = cal.ShapeWP;
    c.FertilityShapeDecline = cal.ShapeCDecline;
    c.FertilityResponseOn = cal.Calibrated;
}

void TCropNewMenu::CalibrationSFButtonClick(ui::Control&) {
    Calibrate();
    ShowSheetFields();
    ShowFertilityRelation();
}

// The relation between soil fertility stress and relative biomass that trial seasons give the crop. Without
// a relation (a crop that makes no biomass, or no response) the frame stands with a note.
void TCropNewMenu::ShowFertilityRelation() {
    const rep_Crop c = StoredCrop(Work, ControlStates());
    double b0 = -9, b1 = -9, b2 = -9;
    std::array<double, 7> relative{};
    try {
        MatchFertilityStressToBiomass(TrialCropOf(c, 369.41, cycle_),
                                      FertilityShapes{c.FertilityShapeCGC, c.FertilityShapeCCx,
                                                      c.FertilityShapeWP, c.FertilityShapeDecline},
                                      b0, b1, b2, relative);
    } catch (const rt::InOutError&) {
        b0 = -9;
    }
    ui::TCanvas& k = ImageRelationship.Canvas;
    const int W = ImageRelationship.Width, H = ImageRelationship.Height;
    k.Pen = ui::TPen{};
    k.Brush.Color = ui::clSilver;
    k.Rectangle(0, 0, W, H);
    const bool fitted = b0 > -8.99 || b1 > -8.99 || b2 > -8.99;
    LabelRelationNote.SetCaption(
        fitted ? "S = " + rt::Trim(rt::FormatReal(b0, 10, 3)) + Term(b1, 4) + " B" + Term(b2, 6) + " B2"
               : std::string(LangText("No relation: the crop shows no response to soil fertility stress.",
                                      "Pas de relation : la culture ne répond pas au stress de fertilité.")));
    if (!fitted) return;
    k.Pen.Width = 2;
    k.Pen.Color = ui::clNavy;
    bool first = true;
    for (int b = 99; b >= 10; --b) {
        const double stress = b0 + b1 * b + b2 * b * b;
        const int x = static_cast<int>(rt::Round(W * b / 100.0));
        const int y = static_cast<int>(rt::Round((1 - std::clamp(stress, 0.0, 100.0) / 100.0) * H));
        if (first)
            k.MoveTo(x, y);
        else
            k.LineTo(x, y);
        first = false;
    }
    k.Pen = ui::TPen{};
    k.Brush.Color = ui::clRed;
    for (int i = 0; i < 7; ++i) {
        const int x = static_cast<int>(rt::Round(W * relative[i] / 100.0));
        const int y = static_cast<int>(rt::Round((1 - 10.0 * (i + 1) / 100.0) * H));
        k.Ellipse(x - W / 100 - 1, y - H / 50 - 1, x + W / 100 + 1, y + H / 50 + 1);
    }
}

// The thresholds of expansion, stomata and senescence follow ETo only where the user adjusts them.
void TCropNewMenu::ShowEToAdjustment() {
    for (ui::Panel* p : {&PanelEToC1, &PanelEToC2, &PanelEToC3})
        p->Visible = RadioZEMCor.Checked();
}
