// The annual crop editor's canopy controls: the initial canopy (class, cover, plant density estimator,
// plant size at regrowth), the growth and decline coefficients per day and per degree-day with their
// classes, the entry mode of CGC, the limited and full parameter sets, and the canopy plot.
#include "core/CropResponse.h"
#include "core/CropTimings.h"
#include "core/TempProcessing.h"
#include "crop_annual/CropCanopyClasses.h"
#include "crop_annual/windows/CropUnit.h"
#include "crop_annual/windows/IniCanopy.h"
#include "crop_tools/windows/CropPlots.h"
#include "dialogs/ValidatedInput.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

double RealOf(const ui::Edit& e, double fallback) {
    return rt::ParseReal(rt::Trim(e.Text())).value_or(fallback);
}

// Plants per hectare in digit groups of three: width 10, a blank after the 1st, 4th and 7th character.
std::string PlantsText(int plants) {
    const std::string s = rt::FormatInt(plants, 10);
    if (s.size() != 10) return s;
    return s.substr(0, 1) + " " + s.substr(1, 3) + " " + s.substr(4, 3) + " " + s.substr(7, 3);
}

int PlantsOf(const std::string& text, int fallback) {
    std::string digits;
    for (char ch : text)
        if (ch != ' ') digits += ch;
    return rt::ParseInt(digits).value_or(fallback);
}

void PlaceRow(ui::Label& label, ui::Edit& edit, ui::SpinButton* spin, ui::Label* unit, int top,
              int labelWidth) {
    label.AutoSize = false;
    label.SetBounds(8, top + 3, labelWidth, 16);
    edit.SetBounds(8 + labelWidth + 4, top, 72, 22);
    if (spin) spin->SetBounds(edit.Left + edit.Width + 2, top, 16, 22);
    if (unit) unit->SetBounds(edit.Left + edit.Width + 22, top + 3, 0, 0);
}

} // namespace

void TCropNewMenu::BuildCanopyControls() {
    // Initial canopy
    SpinButtonCCo.SetBounds(EditCCo.Left + EditCCo.Width + 2, EditCCo.Top, 16, 22);
    StartCanopySizeComboBox.SetBounds(LabelCCoUnit.Left + 30, EditCCo.Top, 220, 22);
    StartCanopySizeComboBox.Style = ui::csDropDownList;
    StartCanopySizeComboBox.Items.assign(5, "");
    LabelPlperm2.SetBounds(LabelPlantDensUnit.Left + 90, EditPlantDens.Top + 3, 0, 0);
    CCoButton.SetBounds(GroupBoxPlanting.Left + GroupBoxPlanting.Width + 24, GroupBoxPlanting.Top + 16, 200,
                        28);
    PanelTransplant.SetBounds(8, 256, 780, 64);
    PanelTransplant.BevelOuter = ui::bvNone;
    PlaceRow(LabelCoverTransplant, EditCoverTransplant, nullptr, &LabelCoverTransplantUnit, 4, 300);
    EditCoverTransplant.Width = 100;
    LabelCoverTransplantUnit.Left = EditCoverTransplant.Left + 108;
    LabelDaysToCC1.SetBounds(8, 38, 0, 0);

    // Canopy development: fields on the left, the canopy curve on the right.
    ImageCC.SetBounds(640, 16, 320, 220);
    ImageCCAxis.SetBounds(640, 238, 320, 22);
    CGCPanel.SetBounds(8, 206, 540, 62);
    CGCPanel.BevelOuter = ui::bvNone;
    PlaceRow(LabelCGC, EditCGC, &SpinButtonCGC, nullptr, 4, 256);
    LabelCGCValue.SetBounds(EditCGC.Left, 7, 0, 0);
    CGCComboBox.SetBounds(EditCGC.Left + 96, 4, 170, 22);
    CGCComboBox.Style = ui::csDropDownList;
    CGCComboBox.Items.assign(5, "");
    ButtonArrowUP.SetBounds(EditCGC.Left, 32, 130, 24);
    ButtonArrowDown.SetBounds(EditCGC.Left, 32, 130, 24);
    PanelGDDCGC.SetBounds(8, 270, 540, 30);
    PanelGDDCGC.BevelOuter = ui::bvNone;
    PlaceRow(LabelGDDCGC, EditGDDCGC, &SpinButtonGDDCGC, &LabelGDDCGCUnit, 4, 256);
    CDCPanel.SetBounds(8, 302, 620, 96);
    CDCPanel.BevelOuter = ui::bvNone;
    PlaceRow(LabelCDC, EditCDC, &SpinButtonCDC, &LabelCDCUnit, 4, 256);
    CanopyDeclineComboBox.SetBounds(EditCDC.Left + 160, 4, 170, 22);
    CanopyDeclineComboBox.Style = ui::csDropDownList;
    CanopyDeclineComboBox.Items.assign(5, "");
    PlaceRow(LabelL4, EditL4, &SpinButtonL4, &LabelL4Value, 36, 256);
    PlaceRow(LabelGDDCDC, EditGDDCDC, nullptr, &LabelGDDCDCUnit, 68, 256);
    LabelGDDCDCUnit.Left = EditGDDCDC.Left + EditGDDCDC.Width + 8;

    auto field = [this](ui::Edit& e, void (TCropNewMenu::*exit)(ui::Control&)) {
        e.OnClick = [&e](ui::Control&) { e.SelectAll(); };
        e.OnExit = [this, exit, &e](ui::Control& s) {
            if (!e.ReadOnly) (this->*exit)(s);
        };
        e.OnKeyDown = [this, exit, &e](ui::Control& s, int& key) {
            if (key == ui::VK_RETURN && !e.ReadOnly) (this->*exit)(s);
        };
    };
    field(EditCCo, &TCropNewMenu::EditCCoExit);
    field(EditCoverTransplant, &TCropNewMenu::EditCoverTransplantExit);
    field(EditGDDCGC, &TCropNewMenu::EditGDDCGCExit);
    field(EditL4, &TCropNewMenu::EditL4Exit);
    field(EditGDDCDC, &TCropNewMenu::EditGDDCDCExit);
    SpinButtonCCo.OnUpClick = [this](ui::Control&) { StepCCo(1); };
    SpinButtonCCo.OnDownClick = [this](ui::Control&) { StepCCo(-1); };
    SpinButtonGDDCGC.OnUpClick = [this](ui::Control&) { StepGDDCGC(1); };
    SpinButtonGDDCGC.OnDownClick = [this](ui::Control&) { StepGDDCGC(-1); };
    SpinButtonL4.OnUpClick = [this](ui::Control&) { StepL4(1); };
    SpinButtonL4.OnDownClick = [this](ui::Control&) { StepL4(-1); };
    StartCanopySizeComboBox.OnChange = [this](ui::Control& s) { StartCanopySizeComboBoxChange(s); };
    CGCComboBox.OnChange = [this](ui::Control& s) { CGCComboBoxChange(s); };
    CanopyDeclineComboBox.OnChange = [this](ui::Control& s) { CanopyDeclineComboBoxChange(s); };
    CCoButton.OnClick = [this](ui::Control& s) { CCoButtonClick(s); };
    ButtonArrowUP.OnClick = [this](ui::Control& s) { ButtonArrowClick(s); };
    ButtonArrowDown.OnClick = [this](ui::Control& s) { ButtonArrowClick(s); };
}

void TCropNewMenu::SetCanopyCaptions() {
    for (int i = 0; i < 5; ++i) {
        StartCanopySizeComboBox.Items[i] = CCoClassText(i);
        CGCComboBox.Items[i] = CGCClassText(i);
        CanopyDeclineComboBox.Items[i] = CDCClassText(i);
    }
    CCoButton.SetCaption(LangText("estimate CCo", "estimer CCo"));
    LabelCoverTransplant.SetCaption(
        LangText("Canopy size of a plant at regrowth", "Taille de la canopée d'une plante à la repousse"));
    LabelCoverTransplantUnit.SetCaption("cm2");
    ButtonArrowUP.SetCaption(LangText("Type CGC", "Saisir CGC"));
    ButtonArrowDown.SetCaption(LangText("Type the days", "Saisir les jours"));
    // Each button is shown in the mode it leaves: its hint says how the time to full canopy is set now.
    ButtonArrowUP.Hint =
        LangText("Time required to achieve maximum canopy is determined by specified days",
                 "Le temps pour atteindre la couverture maximale est déterminé par les jours "
                 "spécifiés");
    ButtonArrowDown.Hint = LangText("Time required to achieve maximum canopy is determined by specified CGC",
                                    "Le temps pour atteindre la couverture maximale est déterminé par le CGC "
                                    "spécifié");
    LabelGDDCGC.SetCaption(LangText("CGC per growing degree-day", "CGC par degré-jour"));
    LabelGDDCGCUnit.SetCaption(LangText("%/GDD", "%/degré-jour"));
    LabelGDDCDC.SetCaption(LangText("CDC per growing degree-day", "CDC par degré-jour"));
    LabelGDDCDCUnit.SetCaption(LangText("%/GDD", "%/degré-jour"));
}

// Which of the canopy growth inputs the user types: the days to full canopy (mode 0) or CGC (mode 1).
void TCropNewMenu::ShowCGCEntryPanels() {
    const rep_Crop& c = Work.c;
    const bool days = c.CalendarDaysMode;
    const bool typed = Work.CGCInput == 1;
    const bool reachable = c.DaysSeedlingToRegrowthCC >= 0;
    EditCGC.Visible = typed && days;
    SpinButtonCGC.Visible = typed && days;
    LabelCGCValue.Visible = !(typed && days);
    CGCComboBox.Enabled = typed && days;
    ShowDerived(EditGDDCGC, !(typed && !days));
    SpinButtonGDDCGC.Visible = typed && !days;
    ShowDerived(EditL12, typed);
    SpinButtonL12.Visible = !typed && reachable;
    ButtonArrowUP.Visible = !typed && reachable;
    ButtonArrowDown.Visible = typed && reachable;
}

// The limited set hides the sheets and fields an ordinary user leaves at their defaults.
void TCropNewMenu::ShowParameterSet() {
    const bool limited = RadioSpecificParam.Checked();
    const rep_Crop& c = Work.c;
    for (ui::TabSheet* s :
         {&TabSheetEditFields, &ETSheet, &TabSheetStress, &TabSheetStressTemp, &TabSheetSalinity})
        s->TabVisible = !limited;
    SheetBiomassAffected.SetCaption(limited ? LangText(" Fertility stress  ", "Stress de fertilité ")
                                            : LangText(" Fertility ", "Fertilité "));
    // The class of the initial cover is a choice for seedlings only: a transplant's cover follows from its
    // size, a regrowing stand's from its plants.
    StartCanopySizeComboBox.Visible = limited && c.PlantingMethod == PlantingSown;
    const bool seedlingShown = SeedlingCoverShown(limited);
    EditCoverSeedling.Visible = seedlingShown;
    LabelCoverSeedling.Visible = seedlingShown;
    LabelCoverSeedlingUnit.Visible = seedlingShown;
    const bool reachable = c.DaysSeedlingToRegrowthCC >= 0;
    CGCPanel.Visible = !limited && reachable;
    PanelGDDCGC.Visible = !limited && reachable && !c.CalendarDaysMode;
    CDCPanel.Visible = !limited;
    if (limited) Work.CGCInput = 0;
    ShowCGCEntryPanels();
    ShowCanopyClassLabels();
    ShowSheetFields();
}

// The classes of CGC and of the decline in words where the limited set hides their panels. The English
// growth texts end with a blank, the decline texts do not.
void TCropNewMenu::ShowCanopyClassLabels() {
    const rep_Crop& c = Work.c;
    const bool limited = RadioSpecificParam.Checked();
    const double cgc = Work.CCoPercent <= 0 ? -9.0 : c.CGC;
    LabelClassCGC.Visible = limited && cgc > 0 && c.DaysSeedlingToRegrowthCC >= 0;
    if (cgc > 0)
        LabelClassCGC.SetCaption(std::string(CGCClassText(CGCClassIndex(cgc))) + (Language == 1 ? "" : " "));
    const int l4 = c.CDC > 0 ? DaysCanopyDecline(Work.CCxPercent / 100.0, c.CDC) : -9;
    LabelClassCDC.Visible = limited && l4 >= 0;
    if (l4 >= 0) LabelClassCDC.SetCaption(CDCClassText(CDCClassIndex(l4)));
    // Each class on the row of the panel it stands for, under its heading, in the column of the fields.
    LabelClassCGCTitle.Visible = LabelClassCGC.Visible;
    LabelClassCDCTitle.Visible = LabelClassCDC.Visible;
    LabelClassCGCTitle.SetCaption(LabelCGC.Caption());
    LabelClassCDCTitle.SetCaption(LabelCDC.Caption());
    LabelClassCGCTitle.SetBounds(CGCPanel.Left + LabelCGC.Left, CGCPanel.Top + LabelCGC.Top, 0, 0);
    LabelClassCDCTitle.SetBounds(CDCPanel.Left + LabelCDC.Left, CDCPanel.Top + LabelCDC.Top, 0, 0);
    LabelClassCGC.SetBounds(CGCPanel.Left + EditCGC.Left, CGCPanel.Top + LabelCGC.Top, 0, 0);
    LabelClassCDC.SetBounds(CDCPanel.Left + EditCDC.Left, CDCPanel.Top + LabelCDC.Top, 0, 0);
    LabelClassCGC.Font.Style = LabelClassCDC.Font.Style = ui::fsBold;
}

void TCropNewMenu::ShowPlantsPerSquareMetre() {
    LabelPlperm2.SetCaption(rt::Trim(rt::FormatReal(Work.c.PlantsPerHa / 10000.0, 10, 1)) +
                            LangText(" plants/m2", " plantes/m2"));
}

bool TCropNewMenu::SeedlingCoverShown(bool limited) const {
    const int method = Work.c.PlantingMethod;
    return limited ? method == PlantingTransplanted : method != PlantingRegrowth;
}

void TCropNewMenu::ShowInitialCanopy() {
    DeriveInitialCanopy(Work);
    ShowInitialCanopyTexts();
    // Plants that start at full canopy leave no canopy growth to type.
    ShowParameterSet();
}

// The initial canopy as the working copy holds it now: drawn again after every change, once the change
// has timed the canopy (a regrowing stand's days to its plants' cover follow the CGC and the climate).
void TCropNewMenu::ShowInitialCanopyTexts() {
    const rep_Crop& c = Work.c;
    Work.CCoPercent = 100.0 * c.CCo;
    const bool regrowth = c.PlantingMethod == PlantingRegrowth;
    EditCCo.SetText(rt::FormatReal(regrowth ? 100.0 * c.RegrowthCCo : Work.CCoPercent, 8, 2));
    StartCanopySizeComboBox.SetItemIndex(CanopyCoverClassIndex(Work.CCoPercent));
    EditPlantDens.SetText(PlantsText(c.PlantsPerHa));
    ShowPlantsPerSquareMetre();
    PanelTransplant.Visible = regrowth;
    CCoButton.Visible = !regrowth;
    SpinButtonCCo.Visible = true; // the cover at regrowth is stepped along its curve
    EditCoverTransplant.SetText(rt::FormatReal(c.RegrowthPlantCover, 10, 2));
    std::string days;
    if (c.DaysSeedlingToRegrowthCC < 0)
        days = LangText("The plants start at full canopy", "Les plantes démarrent à la couverture maximale");
    else
        days = std::string(LangText("Days from CCo to the canopy at regrowth: ",
                                    "Jours de CCo à la couverture à la repousse : ")) +
               rt::IntToStr(c.DaysSeedlingToRegrowthCC) +
               (c.CalendarDaysMode
                    ? std::string()
                    : "  (" + rt::IntToStr(c.GDDSeedlingToRegrowthCC) + LangText(" GDD)", " degrés-jours)"));
    LabelDaysToCC1.SetCaption(days);
}

// The canopy cover of the working copy over its cycle. A degree-day crop whose temperatures are missing
// gets an empty frame rather than an error while the user edits.
void TCropNewMenu::PlotCanopy() {
    const rep_Crop c = StoredCrop(Work, ControlStates());
    int axisDays = c.DaysToMaturity;
    try {
        PlotCanopyDevelopment(ImageCC, CanopyCycleOf(c), Temperatures(c), false, rep_EffectStress{});
    } catch (const rt::InOutError&) {
        PlotTimeAxis(ImageCC, 0);
        axisDays = 0;
    }
    PlotTimeAxis(ImageCCAxis, axisDays);
    CopyCanopyCharts(axisDays);
    Simulation.CanopyPlotActive = false;
}

// Sown and transplanted crops: CCo changes the plant density, not the seedling cover.
void TCropNewMenu::ApplyCCoPercent(double ccoPercent) {
    rep_Crop& c = Work.c;
    const StageEditState before = StageState();
    c.PlantsPerHa = PlantsForInitialCover(Work, ccoPercent, fileWork_ ? &*fileWork_ : nullptr);
    if (Work.CGCInput == 1 && !TimeFullCanopyFromTypedCGC(before, FieldCaption(EditCCo))) return;
    ShowInitialCanopy();
    UpdateCropDevelopment(Work.CGCInput == 0);
}

void TCropNewMenu::StartCanopySizeComboBoxChange(ui::Control&) {
    const int i = StartCanopySizeComboBox.ItemIndex();
    // The item of the file's cover stands for that cover, and its plants (PlantsForInitialCover).
    const std::optional<double> file = fileWork_ && fileWork_->c.PlantingMethod == Work.c.PlantingMethod
                                           ? std::optional(fileWork_->CCoPercent)
                                           : std::nullopt;
    ApplyCCoPercent(
        PickedClassValue(i, i >= 0 && i < 5 ? CCoClassValue[i] : 1.5, file, CanopyCoverClassIndex));
}

void TCropNewMenu::EditCCoExit(ui::Control&) {
    rep_Crop& c = Work.c;
    if (c.PlantingMethod == PlantingRegrowth) {
        // The cover at regrowth lies between CCo and CCx; it sets the size of the plants. The ends are
        // checked as the field shows them: CCo follows the plants and the seedling cover to the ten
        // thousandth, and the field, showing it in hundredths, would refuse what it shows for it
        // (RegrowthCoverOnCurve brings a cover at a shown end to that end). Shown as the field writes
        // them (2.775 as 2.77), not rounded otherwise: an end the field shows below itself would be
        // refused on every exit.
        const auto shown = [](double percent) {
            return rt::ParseReal(rt::Trim(rt::FormatReal(percent, 8, 2))).value_or(percent);
        };
        double cover = RealOf(EditCCo, Work.CCxPercent / 2);
        if (!CheckRealRange(cover, 8, 2, shown(Work.CCoPercent), shown(Work.CCxPercent), EditCCo)) return;
        ApplyRegrowthCover(RegrowthCoverOnCurve(cover, 100.0 * c.RegrowthCCo, true));
        return;
    }
    double cco = RealOf(EditCCo, 0.015);
    if (!CheckRealRange(cco, 8, 2, 0.1, 10, EditCCo)) return;
    ApplyCCoPercent(cco);
}

void TCropNewMenu::StepCCo(int delta) {
    const rep_Crop& c = Work.c;
    if (c.PlantingMethod == PlantingRegrowth) {
        const double before = 100.0 * c.RegrowthCCo;
        const double cover = RegrowthCoverOnCurve(before + 0.1 * delta, before, false);
        if (cover >= 0) ApplyRegrowthCover(cover);
        return;
    }
    // CCo stays within 0.1 .. 10 %, the range every other path holds it to.
    const double cco = Work.CCoPercent + 0.1 * delta;
    // (CCo comes back from a whole number of plants: a hair off the step.) A step past an end is told as
    // the same value typed is told.
    if (cco < 0.1 - 5e-4 || cco > 10 + 5e-4) {
        SayStepBeyondLimit(EditCCo, cco > 10, cco > 10 ? 10 : 0.1, 8, 2);
        return;
    }
    ApplyCCoPercent(cco);
}

double TCropNewMenu::RegrowthCoverOnCurve(double Value, double Before, bool Typed) const {
    const rep_Crop& c = Work.c;
    const long long before = rt::Round(100 * Before);
    if (rt::Round(100 * Value) == before) return Before;
    const bool up = Value > Before;
    auto onCurve = [&](double v) {
        CropWorkingCopy w = Work;
        if (w.c.PlantsPerHa > 0) w.c.RegrowthPlantCover = 1e6 * v / w.c.PlantsPerHa;
        PlaceInitialCanopyOnCurve(w);
        return 100.0 * w.c.RegrowthCCo;
    };
    double v = Value;
    for (int step = 0; step < 2000; ++step) {
        if (up && rt::Round(100 * v) >= rt::Round(Work.CCxPercent * 100))
            return Typed || rt::Round(100 * v) == rt::Round(Work.CCxPercent * 100) ? Work.CCxPercent : -1;
        if (!up && rt::Round(100 * v) <= rt::Round(100 * Work.CCoPercent))
            return Typed || rt::Round(100 * v) == rt::Round(100 * Work.CCoPercent) ? Work.CCoPercent : -1;
        const double C = onCurve(v);
        if (rt::Round(100 * C) != before && (up ? C > Before : C < Before)) return C;
        v += up ? 0.1 : -0.1;
    }
    return c.PlantsPerHa > 0 ? Before : -1;
}

void TCropNewMenu::ApplyRegrowthCover(double cover) {
    rep_Crop& c = Work.c;
    // The size as the crop file writes it: the crop held is the one saving and reading it gives.
    if (c.PlantsPerHa > 0)
        c.RegrowthPlantCover = rt::StrToFloat(rt::FormatReal(1e6 * cover / c.PlantsPerHa, 1, 2));
    // The degree-days to full canopy follow the canopy curve, whatever the plants' cover; the cover moves
    // only the degree-days left to grow after it.
    TimeRegrowthAsRead();
    ShowInitialCanopy();
    UpdateCropDevelopment(false, false);
}

bool TCropNewMenu::TimeRegrowthAsRead() {
    rep_Crop& c = Work.c;
    if (c.CalendarDaysMode || c.PlantingMethod != PlantingRegrowth) return false;
    DeriveInitialCanopy(Work);
    rep_Crop read = c;
    if (!CropDaysFromGDD(Work.SowingDay, read, Work.TminDefault, Work.TmaxDefault) || read.DaysToCCx <= 0)
        return false;
    c.GDDToCCx = read.GDDToCCx;
    c.DaysToCCx = read.DaysToCCx;
    c.CGC = read.CGC;
    return true;
}

void TCropNewMenu::CCoButtonClick(ui::Control&) {
    rep_Crop& c = Work.c;
    InitialCanopyMenu->LabelCoverSeedling.SetCaption(rt::FormatReal(c.SeedlingCover, 6, 2));
    InitialCanopyMenu->LabelPlantDens.SetCaption(EditPlantDens.Text());
    InitialCanopyMenu->CheckBoxSowing.SetChecked(c.PlantingMethod == PlantingSown);
    InitialCanopyMenu->CheckBoxTransplant.SetChecked(c.PlantingMethod == PlantingTransplanted);
    DialogAccepted = false;
    InitialCanopyMenu->ShowModal();
    if (!DialogAccepted) return;
    DialogAccepted = false;
    const StageEditState before = StageState();
    c.PlantsPerHa = PlantsOf(InitialCanopyMenu->LabelPlantDens.Caption(), c.PlantsPerHa);
    if (Work.CGCInput == 1) {
        SetInitialCanopyCovers(c);
        if (!TimeFullCanopyFromTypedCGC(before, FieldCaption(EditCCo))) return;
    }
    ShowInitialCanopy();
    UpdateCropDevelopment(Work.CGCInput == 0);
}

void TCropNewMenu::EditCoverTransplantExit(ui::Control&) {
    rep_Crop& c = Work.c;
    double size = RealOf(EditCoverTransplant, 100);
    const double largest = c.PlantsPerHa > 0 ? std::trunc(Work.CCxPercent * 1e6 / c.PlantsPerHa)
                                             : std::max(c.SeedlingCover, 100.0);
    if (!CheckRealRange(size, 10, 2, c.SeedlingCover, largest, EditCoverTransplant)) return;
    if (c.PlantingMethod == PlantingRegrowth && c.PlantsPerHa > 0 &&
        rt::Round(100 * size) != rt::Round(100 * c.RegrowthPlantCover)) {
        // The size is that of a point of the canopy curve, a whole number of days from CCo: a size
        // between two points is taken to the next point in the direction of the change, else it would
        // fall back to the point it left.
        ApplyRegrowthCover(RegrowthCoverOnCurve(size * c.PlantsPerHa / 1e6, 100.0 * c.RegrowthCCo, true));
        return;
    }
    c.RegrowthPlantCover = size;
    ShowInitialCanopy();
    UpdateCropDevelopment(false, false);
}

// A class of CGC with which full canopy would come after the start of senescence is refused as a typed one
// is: the crop keeps the CGC it had, not one raised to reach full canopy then.
void TCropNewMenu::CGCComboBoxChange(ui::Control&) {
    const int i = CGCComboBox.ItemIndex();
    const StageEditState before = StageState();
    Work.c.CGC = PickedClassValue(
        i, i >= 0 && i < 5 ? CGCClassValue[i] : 0.10,
        fileWork_ && fileWork_->c.CGC > 0 ? std::optional(fileWork_->c.CGC) : std::nullopt, CGCClassIndex);
    Work.CGCTyped = true;
    if (FullCanopyAfterSenescence(false)) {
        const int slowest = SlowestCanopyGrowth(false);
        GiveBackStageState(before);
        SayFullCanopyAfterSenescence(FieldCaption(EditCGC), false, Work.c.DaysToSenescenceStart,
                                     rt::Trim(rt::FormatReal(slowest / 10.0, 7, 1)), {});
        return;
    }
    FullCanopyFromCGC();
    KeepStagesOrGiveBack(before);
}

// The degree-days to full canopy a CGC per degree-day gives the working copy, as reading its file gives them.
static int GDDToFullCanopy(const CropWorkingCopy& w, double CGCPerGDD) {
    const double ccx = w.CCxPercent / 100.0, cco = w.CCoPercent / 100.0;
    return DaysToCanopyCover(w.c.GDDToEmergence, 0.98 * ccx, cco, ccx, CGCPerGDD);
}

int TCropNewMenu::SlowestCanopyGrowth(bool DegreeDays) const {
    const rep_Crop& c = Work.c;
    const double ccx = Work.CCxPercent / 100.0, cco = Work.CCoPercent / 100.0;
    const int emergence = DegreeDays ? c.GDDToEmergence : c.DaysToEmergence;
    const int senescence = DegreeDays ? c.GDDToSenescenceStart : c.DaysToSenescenceStart;
    if (senescence <= emergence || !(cco > 0) || cco >= 0.98 * ccx) return 0;
    // In the steps of the field (thousandths of a percent per degree-day, tenths of a percent per day): from
    // the coefficient that takes the whole span, to the first step whose rounded time stays within it.
    const double steps = DegreeDays ? 1e5 : 1e3;
    auto reaches = [&](int k) {
        const int t = DaysToCanopyCover(emergence, 0.98 * ccx, cco, ccx, k / steps);
        return t >= 0 && t <= senescence;
    };
    const double exact = steps * TimeToReachCanopy(0.98 * ccx, cco, ccx, 1.0) / (senescence - emergence);
    int k = std::max(1, static_cast<int>(std::ceil(exact)));
    while (k > 1 && reaches(k - 1))
        --k;
    while (!reaches(k) && k < static_cast<int>(steps))
        ++k;
    return k;
}

bool TCropNewMenu::FullCanopyAfterSenescence(bool DegreeDays) const {
    const rep_Crop& c = Work.c;
    // CCo as the plants give it (the field shows it so once the change is taken).
    const double cco = c.PlantsPerHa / 100.0 * c.SeedlingCover / 10000.0 / 100.0,
                 ccx = Work.CCxPercent / 100.0;
    const int emergence = DegreeDays ? c.GDDToEmergence : c.DaysToEmergence;
    const int senescence = DegreeDays ? c.GDDToSenescenceStart : c.DaysToSenescenceStart;
    const int full = DaysToCanopyCover(emergence, 0.98 * ccx, cco, ccx, DegreeDays ? c.CGCPerGDD : c.CGC);
    // A canopy that cannot grow keeps its time to full canopy.
    return full > emergence && full > senescence;
}

bool TCropNewMenu::TimeFullCanopyFromTypedCGC(const StageEditState& before, const std::string& Field) {
    const bool degreeDays = !Work.c.CalendarDaysMode;
    if (FullCanopyAfterSenescence(degreeDays)) {
        // Named with the CCx and CCo of the change: the smallest CGC that would have taken it.
        Work.CCoPercent = Work.c.PlantsPerHa / 100.0 * Work.c.SeedlingCover / 10000.0;
        const int slowest = SlowestCanopyGrowth(degreeDays);
        GiveBackStageState(before);
        ShowInitialCanopy();
        EditCCx.SetText(rt::FormatReal(Work.CCxPercent, 6, 0));
        const rep_Crop& c = Work.c;
        SayFullCanopyAfterSenescence(
            Field, degreeDays, degreeDays ? c.GDDToSenescenceStart : c.DaysToSenescenceStart,
            rt::Trim(rt::FormatReal(slowest / (degreeDays ? 1000.0 : 10.0), 7, degreeDays ? 3 : 1)),
            rt::Trim(degreeDays ? rt::FormatReal(100 * c.CGCPerGDD, 7, 3)
                                : rt::FormatReal(100 * c.CGC, 7, 1)));
        return false;
    }
    Work.CCoPercent = Work.c.PlantsPerHa / 100.0 * Work.c.SeedlingCover / 10000.0;
    // A degree-day crop's file holds the CGC per degree-day, from which its reader times full canopy.
    if (degreeDays)
        FullCanopyFromGDDCGC();
    else
        FullCanopyFromCGC();
    return true;
}

bool TCropNewMenu::RefusedAsTooSlow(ui::Edit& Edit, bool DegreeDays) {
    // A field left as the program showed it takes nothing new (a file's own slow coefficient stays).
    if (Edit.Text() == Edit.ProgramText()) return false;
    const std::optional<double> typed = TypedNumber(Edit.Text());
    // Before the field's range, which would put its own limit in the place of a number below it.
    const int decimals = DegreeDays ? 3 : 1;
    const double scale = DegreeDays ? 1000 : 10;
    const int slowest = SlowestCanopyGrowth(DegreeDays);
    if (!typed || rt::Round(scale * *typed) >= slowest) return false;
    double value = *typed;
    RefuseFullCanopyAfterSenescence(value, Edit, DegreeDays,
                                    DegreeDays ? Work.c.GDDToSenescenceStart : Work.c.DaysToSenescenceStart,
                                    rt::Trim(rt::FormatReal(slowest / scale, 7, decimals)));
    return true;
}

bool TCropNewMenu::RefusedStepAsTooSlow(long long Steps, bool DegreeDays) {
    const int slowest = SlowestCanopyGrowth(DegreeDays);
    if (Steps >= slowest) return false;
    const double scale = DegreeDays ? 1000 : 10;
    SayFullCanopyAfterSenescence(FieldCaption(DegreeDays ? EditGDDCGC : EditCGC), DegreeDays,
                                 DegreeDays ? Work.c.GDDToSenescenceStart : Work.c.DaysToSenescenceStart,
                                 rt::Trim(rt::FormatReal(slowest / scale, 7, DegreeDays ? 3 : 1)), {});
    return true;
}

// A coefficient so slow that full canopy would come after the start of senescence is refused: the crop file
// keeps the coefficient typed and its reader would time such a canopy past senescence (to maturity at
// most), where no value nobody typed may stand in for it.
void TCropNewMenu::EditGDDCGCExit(ui::Control&) {
    if (RefusedAsTooSlow(EditGDDCGC, true)) return;
    double cgc = RealOf(EditGDDCGC, 2.0);
    if (!CheckRealRange(cgc, 7, 3, 0.1, 20, EditGDDCGC)) return;
    Work.c.CGCPerGDD = cgc / 100.0;
    Work.CGCPerGDDTyped = true;
    FullCanopyFromGDDCGC();
}

void TCropNewMenu::StepGDDCGC(int delta) {
    const double cgc = static_cast<double>(rt::Round(10000 * Work.c.CGCPerGDD + delta)) / 10000.0;
    // A step down stops at the slowest growth that reaches full canopy by senescence, and a step at the
    // ends of the field's range, each told as a CGC typed there is told (and in the same order).
    if (delta < 0 && RefusedStepAsTooSlow(rt::Round(1e5 * cgc), true)) return;
    if (cgc < 0.001 || cgc > 0.2) {
        SayStepBeyondLimit(EditGDDCGC, cgc > 0.2, cgc > 0.2 ? 20 : 0.1, 7, 3);
        return;
    }
    Work.c.CGCPerGDD = cgc;
    Work.CGCPerGDDTyped = true;
    FullCanopyFromGDDCGC();
}

// A typed CGC per degree-day gives the degree-days to full canopy, and through the temperatures the days;
// the degree-days are taken as given, not re-derived from the rounded days. The days are those reading the
// file gives: no limit of the editor's own (a coefficient that would take full canopy past senescence is
// refused before it comes here; one a file already holds is timed as its reader times it).
void TCropNewMenu::FullCanopyFromGDDCGC() {
    rep_Crop& c = Work.c;
    const double ccx = Work.CCxPercent / 100.0, cco = Work.CCoPercent / 100.0;
    const int gl12 = GDDToFullCanopy(Work, c.CGCPerGDD);
    // A regrowing canopy is already on its curve at the cover of its plants (the new coefficient moves
    // that point): only the degree-days it still grows after that point are turned into days.
    int reached = 0, reachedDays = 0;
    if (c.PlantingMethod == PlantingRegrowth) {
        const int g = DaysToInitialCanopy(c.PlantingMethod, c.PlantsPerHa, c.CGCPerGDD, ccx,
                                          c.RegrowthPlantCover, c.SeedlingCover);
        if (g >= 1 && c.DaysSeedlingToRegrowthCC >= 0) {
            c.GDDSeedlingToRegrowthCC = g;
            reached = g;
            reachedDays = c.DaysSeedlingToRegrowthCC;
        }
    }
    if (gl12 > c.GDDToEmergence + reached) {
        const int rest =
            DaysToAccumulateGDD(gl12 - (reached > 0 ? c.GDDToEmergence + reached : 0), Work.SowingDay,
                                c.Tbase, c.Tupper, Work.TminDefault, Work.TmaxDefault);
        const int l12 = rest < 0 ? -9 : rest + (reached > 0 ? c.DaysToEmergence + reachedDays : 0);
        if (l12 > c.DaysToEmergence) {
            c.GDDToCCx = gl12;
            c.DaysToCCx = l12;
            // The CGC per day reading the saved file gives, and the fertility sheet and the run take: the
            // one per degree-day over the degree-days and days to full canopy, not the one the whole days
            // after emergence would give.
            if (cco > 0 && c.DaysToCCx > 0) c.CGC = c.CGCPerGDD * c.GDDToCCx / c.DaysToCCx;
            alignedDays_ = StageLengthsOf(c);
        }
    }
    UpdateCropDevelopment(false, false);
    EditGDDCGC.SetText(rt::FormatReal(100 * c.CGCPerGDD, 7, 3));
}

// The CDC per day the working copy's CDC per degree-day gives over its decline, at the CCx shown.
static double CDCPerDayOf(const CropWorkingCopy& w) {
    const rep_Crop& c = w.c;
    CanopyCycle cycle = CanopyCycleOf(c);
    cycle.CCx = w.CCxPercent / 100.0;
    return CDCForDeclinePeriod(
        w.SowingDay, cycle,
        {.Tbase = c.Tbase, .Tupper = c.Tupper, .TminDefault = w.TminDefault, .TmaxDefault = w.TmaxDefault});
}

void TCropNewMenu::ApplyCDC(double cdc) {
    rep_Crop& c = Work.c;
    c.CDC = std::clamp(cdc, 0.03, 0.3);
    Work.CDCTyped = true;
    Work.TypedCDC = Work.c.CDC;
    if (!c.CalendarDaysMode) {
        DeriveCDCPerGDD(Work, gddAligned_);
        // A decline per day the cycle's few degree-days turn into more per degree-day than its field takes
        // is held at that field's limit, with the decline per day that limit gives: the field never shows a
        // value it would refuse at the save.
        const double held = std::clamp(c.CDCPerGDD, 0.003 / 100.0, 2.0 / 100.0);
        if (c.CDCPerGDD > 0 && held != c.CDCPerGDD) {
            c.CDCPerGDD = held;
            const double perDay = CDCPerDayOf(Work);
            if (perDay > 0) c.CDC = perDay;
        }
    }
    EditCDC.SetText(rt::FormatReal(100 * Work.c.CDC, 7, 1));
    UpdateCropDevelopment(false, false);
}

void TCropNewMenu::CanopyDeclineComboBoxChange(ui::Control&) {
    const int i = CanopyDeclineComboBox.ItemIndex();
    // The file's CDC where the item is the one it shows at the CCx shown.
    const double ccx = Work.CCxPercent / 100.0;
    ApplyCDC(
        PickedClassValue(i, CDCForDeclineDays(ccx, i >= 0 && i < 5 ? CDCClassDays[i] : 21),
                         fileWork_ && fileWork_->c.CDC > 0 ? std::optional(fileWork_->c.CDC) : std::nullopt,
                         [ccx](double cdc) { return CDCClassIndex(DaysCanopyDecline(ccx, cdc)); }));
}

void TCropNewMenu::EditL4Exit(ui::Control&) {
    // The length a file's CDC gives may lie beyond what the field takes typed: left as shown it changes
    // nothing, or the field would refuse its own text and hold the user in it.
    const std::optional<int> typed = rt::ParseInt(rt::Trim(EditL4.Text()));
    if (Work.c.CDC > 0 && typed == DaysCanopyDecline(Work.CCxPercent / 100.0, Work.c.CDC)) return;
    int days = typed.value_or(21);
    if (!CheckIntegerRange(days, 1, 200, EditL4, 6)) return;
    ApplyCDC(FileCDCForDecline(days).value_or(CDCForDeclineDays(Work.CCxPercent / 100.0, days)));
}

void TCropNewMenu::StepL4(int delta) {
    const int days = DaysCanopyDecline(Work.CCxPercent / 100.0, Work.c.CDC);
    if (days < 0 || (delta < 0 && days <= 3) || (delta > 0 && days >= 200)) return;
    ApplyCDC(
        FileCDCForDecline(days + delta).value_or(CDCForDeclineStep(Work.CCxPercent / 100.0, days + delta)));
}

// The length of the decline the file's CDC gives, at the file's CCx: the file's CDC, not one derived again
// from the whole days.
std::optional<double> TCropNewMenu::FileCDCForDecline(int Days) const {
    if (!fileWork_ || fileWork_->CCxPercent != Work.CCxPercent || !(fileWork_->c.CDC > 0))
        return std::nullopt;
    if (DaysCanopyDecline(Work.CCxPercent / 100.0, fileWork_->c.CDC) != Days) return std::nullopt;
    return fileWork_->c.CDC;
}

void TCropNewMenu::EditGDDCDCExit(ui::Control&) {
    rep_Crop& c = Work.c;
    double cdc = RealOf(EditGDDCDC, 0.8);
    if (!CheckRealRange(cdc, 7, 3, 0.003, 2, EditGDDCDC)) return;
    c.CDCPerGDD = cdc / 100.0;
    Work.CDCPerGDDTyped = true;
    const double perDay = CDCPerDayOf(Work);
    if (perDay >= 0.03 && perDay <= 0.3) {
        c.CDC = perDay;
        EditCDC.SetText(rt::FormatReal(100 * c.CDC, 7, 1));
        UpdateCropDevelopment(false, false);
        // The value typed stands: the CDC per day was taken from it, unless it shows the file's.
        c.CDCPerGDD = cdc / 100.0;
        KeepFileValues();
        ShowCanopy();
        return;
    }
    // Outside the range of CDC per day: the limit, and the degree-day value that goes with it.
    ApplyCDC(perDay < 0.03 ? 0.03 : 0.3);
}

void TCropNewMenu::ButtonArrowClick(ui::Control& sender) {
    Work.CGCInput = &sender == &ButtonArrowUP ? 1 : 0;
    ShowCGCEntryPanels();
    ShowStages();
}
