// The soil fertility page of the field management editor: the stress typed or found from a class of
// relative biomass, its effects on the crop and the inner pages that show them (canopy, water
// productivity, biomass, the crop's relation between stress and biomass, its parameters).
#include "core/Fertility.h"
#include "core/Global.h"
#include "core/TempProcessing.h"
#include "crop_tools/windows/CropPlots.h"
#include "management/windows/FieldDrawings.h"
#include "management/windows/FieldPanels.h"
#include "management/windows/ManagementUnit.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"

#include <algorithm>

// ---------------------------------------------------------------------------------------------------
// Layout and wiring
// ---------------------------------------------------------------------------------------------------

void TManagementMenu::BuildFertilityPage() {
    LabelSoilFertilityTitle.SetBounds(12, 8, 300, 20);
    LabelBiomassClass.SetBounds(12, 38, 136, 20);
    ComboBoxSoilFertility.SetBounds(150, 34, 150, 24);
    ComboBoxSoilFertility.Style = ui::csDropDownList;
    // Six empty places, because SetFertilityCaptions writes its class names by index 0 to 5 and
    // would otherwise write past the end of the list.
    ComboBoxSoilFertility.Items = {"", "", "", "", "", ""};
    SpinSoilFertility.SetBounds(302, 34, 18, 24);
    EditBpot.SetBounds(324, 34, 46, 24);
    // The biomass is a result of the stress level, so it is changed through the spin button, the
    // class list or a typed stress, and not typed here.
    EditBpot.ReadOnly = true;
    EditBpot.Color = ui::clSilver;
    LabelBpotUnit.SetBounds(374, 38, 108, 20);
    LabelCorrespondingStress.SetBounds(12, 70, 240, 20);
    EditSoilFertility.SetBounds(256, 66, 60, 24);
    LabelSoilFertility.SetBounds(322, 70, 30, 20);
    OpenSFButton.SetBounds(500, 34, 110, 28);
    // The three notices lie over the rows of the class and of the stress. ShowFertility shows
    // either the notices or those fields, so the shared places do not clash.
    LabelNotConsidered.SetBounds(12, 38, 700, 20);
    LabelNoCalibration.SetBounds(12, 70, 700, 20);
    LabelSeeCrop.SetBounds(12, 94, 700, 20);
    // Opens in place of its button, above the inner pages.
    DisplayEffectsPanel.SetBounds(486, 2, 262, 96);
    DisplayEffectsPanel.Visible = false;
    GroupEffects.SetBounds(2, 0, 198, 94);
    {
        // The names and values run in parallel, so a value must stand at the same index as its
        // name. The rows are 18 pixels apart, with tops at 16, 34, 52 and 70.
        ui::Label* name[] = {&LabelCGC, &LabelCCx, &LabelDecline, &LabelWP};
        ui::Label* value[] = {&LabelCGCValue, &LabelCCxValue, &LabelDeclineValue, &LabelWPValue};
        for (int i = 0; i < 4; ++i) {
            name[i]->SetBounds(6, 16 + 18 * i, 140, 18);
            value[i]->SetBounds(148, 16 + 18 * i, 46, 18);
        }
    }
    CloseSFButton.SetBounds(204, 64, 54, 26);
    SFPages.SetBounds(8, 100, 740, 370);
    for (ui::TabSheet* tab :
         {&TabSheetInfo, &TabSheetSFCC, &TabSheetWP, &TabSheetB, &TabSheetRelation, &TabSheetParam})
        tab->SetBounds(4, 24, 732, 342);
    LabelInfo1.SetBounds(16, 24, 700, 20);
    LabelInfo2.SetBounds(16, 48, 700, 20);
    LabelInfo3.SetBounds(16, 84, 700, 20);
    ChartCCSF.SetBounds(8, 8, 470, 280);
    ChartCCSFStages.SetBounds(8, 290, 470, 22);
    LayOutFullCanopyColumn(CanopyColumn(), ChartCCSF, 496, 16, 110);
    ImageWPSF.SetBounds(8, 8, 470, 300);
    LabelWPTitle.SetBounds(496, 24, 226, 20);
    LWP2.SetBounds(496, 48, 226, 20);
    LabelWPAdjTitle.SetBounds(496, 96, 226, 20);
    LWPOut2.SetBounds(496, 120, 226, 20);
    LabelGaugeTitle.SetBounds(24, 8, 120, 20);
    GaugeB.SetBounds(40, 36, 60, 270);
    GaugeB.Kind = ui::gkVerticalBar;
    GaugeB.ForeColor = ui::clGreen;
    GaugeB.BackColor = ui::clSilver;
    EffectPanel.SetBounds(140, 36, 560, 120);
    LabelStressLevelTitle.SetBounds(10, 10, 300, 20);
    LabelStressLevel.SetBounds(320, 10, 60, 20);
    LabelBredTitle.SetBounds(10, 40, 300, 20);
    LabelBred1.SetBounds(320, 40, 60, 20);
    LabelDropTitle.SetBounds(10, 76, 300, 20);
    LabelDropB.SetBounds(320, 76, 60, 20);
    ImageRelationship.SetBounds(60, 16, 420, 270);
    // Only the size counts here: ShowFertilityCharts places the circle on the relation and
    // subtracts half its width and height to centre it on the point.
    ShapeBstress.SetBounds(0, 0, 12, 12);
    ShapeBstress.ShapeType = ui::stCircle;
    ShapeBstress.Brush.Color = ui::clYellow;
    LabelRelationX.SetBounds(60, 292, 420, 20);
    LabelRelationX.Alignment = ui::taCenter;
    LabelRelationY.SetBounds(496, 16, 226, 40);
    // PlotFertilityBiomassRelation still writes the coefficients of the relation into these
    // labels, although they are hidden.
    for (ui::Label* l : {&Labelb0, &Labelb1, &Labelb2})
        l->Visible = false;
    LabelFertClass4.SetBounds(16, 10, 700, 20);
    LabelParamNoStress.SetBounds(180, 40, 170, 20);
    LabelParamStress.SetBounds(360, 40, 360, 20);
    {
        ui::Label* title[] = {&LabelPCGC, &LabelPDecline, &LabelPCCx, &LabelPWP};
        ui::Label* plain[] = {&LCGC, &LKcAg, &LCCx, &LWP};
        ui::Label* adjusted[] = {&LCGCout, &LKcAgOut, &LCCxOut, &LWPOut};
        // The step from the first row to the second is 58 pixels instead of 36, which leaves room
        // for LabelGDDCD at 96, a second line above the adjusted decline.
        const int top[] = {72, 130, 166, 202};
        for (int i = 0; i < 4; ++i) {
            title[i]->SetBounds(16, top[i], 160, 20);
            plain[i]->SetBounds(180, top[i], 170, 20);
            adjusted[i]->SetBounds(360, top[i], 360, 20);
        }
        LabelGDDCD.SetBounds(360, 96, 360, 20);
    }
}

// The buttons of the biomass spin are wired by hand, since they step the biomass shown and not the
// stress in the edit field. The field itself is wired without a spin button and refreshes the page
// through ShowFertility.
void TManagementMenu::WireFertilityPage() {
    OpenSFButton.OnClick = [this](ui::Control&) { OpenSFButtonClick(); };
    CloseSFButton.OnClick = [this](ui::Control&) { CloseSFButtonClick(); };
    WireField(EditSoilFertility, nullptr, &TManagementMenu::ShowFertility);
    ComboBoxSoilFertility.OnChange = [this](ui::Control&) { ComboBoxSoilFertilityChange(); };
    SpinSoilFertility.OnUpClick = [this](ui::Control&) { StepRelativeBiomass(+1); };
    // The down button lowers the biomass, which means a higher stress.
    SpinSoilFertility.OnDownClick = [this](ui::Control&) { StepRelativeBiomass(-1); };
}

// Must run after BuildFertilityPage, which makes the places in the class list that are filled
// here.
void TManagementMenu::SetFertilityCaptions() {
    LabelSoilFertilityTitle.SetCaption(LangText("Soil fertility", "Fertilité du sol"));
    LabelBiomassClass.SetCaption(LangText("Biomass production", "Production de biomasse"));
    LabelBpotUnit.SetCaption(LangText(" relative biomass ", " biomasse relative "));
    LabelCorrespondingStress.SetCaption(
        LangText(" Corresponding soil fertiltiy stress :", " Stress de fertilité correspondant :"));
    LabelSoilFertility.SetCaption("%");
    LabelNotConsidered.SetCaption(
        LangText("Adjustment of biomass production to soil fertility stress not considered",
                 "Ajustement de la production de biomasse au stress de fertilité non considéré"));
    LabelNoCalibration.SetCaption(LangText("No local calibration available", "Pas de calibration locale"));
    LabelSeeCrop.SetCaption(LangText("(see Crop characteristics)", "(voir Caractéristiques de la culture)"));
    OpenSFButton.SetCaption(LangText("effect", "effet"));
    CloseSFButton.SetCaption(LangText("close", "fermer"));
    GroupEffects.SetCaption(LangText(" Effect of soil fertility ", " Effet de la fertilité du sol "));
    LabelCGC.SetCaption(LangText("CGC reduction ", "Réduction CGC "));
    LabelCCx.SetCaption(LangText("CCx reduction ", "Réduction CCx "));
    LabelDecline.SetCaption(LangText("Decline Canopy Cover ", "Déclin du couvert "));
    LabelWP.SetCaption(LangText("WP* reduction ", "Réduction WP* "));
    // The position in the list is the class number: ComboBoxSoilFertilityChange passes it to
    // FertilityClassTarget, and ShowFertilityCharts selects the entry with the result of
    // FertilityClassIndex.
    for (int i = 0; i < 6; ++i)
        ComboBoxSoilFertility.Items[i] = FertilityClassName(i);
    TabSheetInfo.SetCaption("Info");
    TabSheetSFCC.SetCaption(LangText("Canopy ", "Couverture "));
    TabSheetWP.SetCaption(LangText("Water Productivity ", "Productivité de l'eau "));
    TabSheetB.SetCaption(LangText("Biomass ", "Biomasse "));
    TabSheetRelation.SetCaption(LangText("Biomass - Stress ", "Biomasse - Stress "));
    TabSheetParam.SetCaption(LangText("Parameters ", "Paramètres "));
    LabelInfo1.SetCaption(LangText("The soil fertility module is designed using fundamental concepts,",
                                   "Le module de fertilité du sol repose sur des concepts fondamentaux,"));
    LabelInfo2.SetCaption(LangText("although at present it is based on a qualitative assessment.",
                                   "bien qu'il se base à présent sur une appréciation qualitative."));
    LabelInfo3.SetCaption(
        LangText("The procedures to calibrate the crop's response are described in the manual.",
                 "Les procédures de calibration de la réponse de la culture sont décrites "
                 "dans le manuel."));
    SetFullCanopyColumnCaptions(CanopyColumn());
    LabelWPTitle.SetCaption(LangText("WP* without stress", "WP* sans stress"));
    LabelWPAdjTitle.SetCaption(LangText("WP* with soil fertility stress", "WP* avec stress de fertilité"));
    LabelGaugeTitle.SetCaption(LangText(" Brelative ", " Biomasse rel. "));
    LabelStressLevelTitle.SetCaption(LangText("Soil fertility stress", "Stress de fertilité du sol"));
    LabelBredTitle.SetCaption(LangText("Relative biomass production", "Production relative de biomasse"));
    LabelDropTitle.SetCaption(LangText("Drop of biomass production", "Baisse de la production de biomasse"));
    LabelRelationX.SetCaption(LangText("Soil fertility stress (%)", "Stress de fertilité du sol (%)"));
    LabelRelationY.SetCaption(
        LangText("Relative biomass (%)\n(100 at the top)", "Biomasse relative (%)\n(100 en haut)"));
    LabelParamNoStress.SetCaption(LangText("no stress", "sans stress"));
    LabelParamStress.SetCaption(LangText("with soil fertility stress", "avec stress de fertilité"));
    LabelPCGC.SetCaption(LangText("Canopy growth (CGC)", "Croissance (CGC)"));
    LabelPDecline.SetCaption(LangText("Decline of CCx", "Déclin du CCx"));
    LabelPCCx.SetCaption(LangText("Maximum cover (CCx)", "Couverture max. (CCx)"));
    LabelPWP.SetCaption(LangText("Water productivity", "Productivité de l'eau"));
}

// ---------------------------------------------------------------------------------------------------
// Handlers
// ---------------------------------------------------------------------------------------------------

// The effects open with the crop's parameters under them; closing goes back to the canopy.
void TManagementMenu::OpenSFButtonClick() {
    DisplayEffectsPanel.Visible = true;
    OpenSFButton.Visible = false;
    TabSheetParam.TabVisible = true;
}

// The button comes back for a crop that responds to fertility; for another crop it stays hidden,
// as ShowFertility leaves it.
void TManagementMenu::CloseSFButtonClick() {
    DisplayEffectsPanel.Visible = false;
    OpenSFButton.Visible = Crop.FertilityResponseOn;
    TabSheetParam.TabVisible = false;
    // The page that was open may be the parameters tab hidden just above, so another page is made
    // active.
    SFPages.SetActivePage(&TabSheetSFCC);
}

// Steps the relative biomass by one percent and searches for the stress level that gives it. The
// stress is what is kept in Work; the biomass shown is worked out again from it by ShowFertility.
void TManagementMenu::StepRelativeBiomass(int Delta) {
    int shown = 0;
    // Without a biomass to step from, as when ShowFertilityCharts has emptied the field after an
    // error, the stress itself is stepped. The sign turns round: a step up takes a stress of 40 to
    // 39, held between 0 and MaxFertilityStress.
    if (!Crop.FertilityResponseOn || !rt::TryStrToInt(rt::Trim(EditBpot.Text()), shown)) {
        Work.FertilityStress = std::clamp(Work.FertilityStress - Delta, 0, MaxFertilityStress);
        ShowFertility();
        return;
    }
    // Stepping stays between 20 and 100 percent. At 100 a step up does nothing, while a step down
    // still searches for 99.
    if ((Delta > 0 && shown >= 100) || (Delta < 0 && shown <= 20)) return;
    try {
        // With 80 shown, a step up searches for 81. The search gets the fitted relation and a
        // function that works out the biomass of the crop for a trial stress over the same cycle_
        // as the page shows.
        Work.FertilityStress =
            FertilityStressForBiomass(relation_, shown + Delta, Delta < 0, [this](int stress) {
                return RelativeBiomassUnderFertilityStress(Crop, stress, cycle_);
            });
    } catch (const rt::InOutError& e) {
        // The search failed before the assignment took place, so the stress level is still the one
        // in force before the step.
        ui::ShowMessage(e.what());
    }
    ShowFertility();
}

// Turns a picked biomass class into a stress level by way of the target biomass of the class.
// PickedClassValue makes the final choice from the present level, the level found for the target
// and a function that tells the class of a level.
void TManagementMenu::ComboBoxSoilFertilityChange() {
    const int item = ComboBoxSoilFertility.ItemIndex();
    // A list without a selection gives -1, which has no target biomass.
    if (item < 0) return;
    const int target = FertilityClassTarget(item);
    const auto biomass = [this](int stress) {
        return RelativeBiomassUnderFertilityStress(Crop, stress, cycle_);
    };
    // Must come before the level changes, as it is given the level still in force.
    HoldWeedChangeWith(ComboBoxSoilFertility, Work.FertilityStress);
    try {
        const int ofClass = FertilityStressForBiomass(relation_, target, true, biomass);
        // The class of a level is the one its relative biomass shows; a level whose biomass cannot be
        // found is of no class.
        Work.FertilityStress = static_cast<int>(
            PickedClassValue(ComboBoxSoilFertility, Work.FertilityStress, ofClass, [&biomass](double stress) {
                try {
                    return FertilityClassIndex(biomass(static_cast<int>(stress)));
                } catch (const rt::InOutError&) {
                    // No class has the number -1, so a level that fails here matches none, and the
                    // failure does not end the whole pick.
                    return -1;
                }
            }));
        // Skipped when the search throws: the stress level has then not changed.
        GiveBackWeedChangeWith(ComboBoxSoilFertility, Work.FertilityStress);
    } catch (const rt::InOutError& e) {
        ui::ShowMessage(e.what());
    }
    ShowFertility();
    // Done last, after a failed search too, so that what is noted is the weed change as it stands
    // once the pages have been refreshed.
    weedChangeHeldWith_[&ComboBoxSoilFertility].Picked = Work.WeedChange;
}

// ---------------------------------------------------------------------------------------------------
// Showing
// ---------------------------------------------------------------------------------------------------

void TManagementMenu::FindFertilityRelation() {
    // Cleared first, so that a crop that does not respond, or a calculation that fails, does not
    // keep the relation of the crop handled before.
    relation_ = FertilityRelation{};
    if (!Crop.FertilityResponseOn) return;
    try {
        relation_ = FertilityRelationOf(Crop, cycle_);
    } catch (const rt::InOutError& e) {
        ui::ShowMessage(e.what());
    }
    // Also reached after an error; the cleared relation is then what is drawn.
    PlotFertilityBiomassRelation();
}

void TManagementMenu::ShowFertility() {
    // Refreshes the page from Work.FertilityStress. The order matters: the effects are worked out
    // from the level first, then the parameters are shown from the effects, and the charts come
    // last and only for a crop that responds.
    const bool responds = Crop.FertilityResponseOn;
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &SpinSoilFertility, &LabelSoilFertility, &EditSoilFertility, &LabelCorrespondingStress, &SFPages,
             &LabelBiomassClass, &ComboBoxSoilFertility, &EditBpot, &LabelBpotUnit})
        c->Visible = responds;
    LabelNotConsidered.Visible = LabelNoCalibration.Visible = LabelSeeCrop.Visible = !responds;
    if (!responds) {
        // The level of the stored management is put back, so a level set on this page for a crop
        // that responds is not carried over to one that does not.
        Work.FertilityStress = FieldManagement.FertilityStress;
        DisplayEffectsPanel.Visible = false;
    }
    // Read after the panel may have been closed above. The button and the panel exclude each
    // other, as the panel opens in its place.
    OpenSFButton.Visible = responds && !DisplayEffectsPanel.Visible;
    EditSoilFertility.SetText(rt::FormatInt(Work.FertilityStress, 6));
    // Fills Work.Effects, which WorkFertilityCanopy copies; showing the parameters before this
    // call would give the effects of the previous level.
    FertilityStressEffects(Crop, Work.FertilityStress, Work.Effects);
    LabelCGCValue.SetCaption(rt::Trim(rt::FormatInt(Work.Effects.CGCReduction, 6)) + " %");
    LabelCCxValue.SetCaption(rt::Trim(rt::FormatInt(Work.Effects.CCxReduction, 6)) + " %");
    LabelWPValue.SetCaption(rt::Trim(rt::FormatInt(Work.Effects.WPReduction, 6)) + " %");
    // The decline is shown with two decimals and no percent sign, unlike the three whole-number
    // reductions above.
    LabelDeclineValue.SetCaption(rt::Trim(rt::FormatReal(Work.Effects.CCDecline, 5, 2)));
    LabelFertClass4.SetCaption(
        Work.FertilityStress < 1
            ? std::string(LangText("no soil fertiltiy stress <", "aucun stress de fertilité <"))
            : rt::Trim(rt::FormatInt(Work.FertilityStress, 4)) +
                  LangText(" % soil fertiltiy stress <", " % stress de fertilité <"));
    ShowFertilityParameters();
    if (responds) {
        ShowFertilityCharts();
    } else {
        // A crop that does not respond has its full biomass at any level, so nothing is
        // calculated.
        EditBpot.SetText(" 100");
        GaugeB.SetProgress(100);
        // The mulch page names no biomass for a crop that does not respond, nor that of a crop shown before.
        LabelBred3.SetCaption(std::string());
    }
}

// The one place that lists the controls of this column. Layout, captions and showing take them
// from here, and they are matched by position, so their order must follow the members of
// FullCanopyColumn.
FullCanopyColumn TManagementMenu::CanopyColumn() {
    return {ShapeL12SF, LabelNoStressHead, LabelStressHead, LabelL12Title, LabelL12,
            LabelL12SF, LabelCCxTitle,     LCCx2,           LCCxA2};
}

// Formats the parameters once and spreads the texts over the parameters, canopy and water
// productivity pages, so that the pages agree with each other.
void TManagementMenu::ShowFertilityParameters() {
    const rep_Crop& c = Crop;
    const PlotFertility f = WorkFertilityCanopy();
    const FertilityParameterTexts p = FertilityParameters(c, f, 7, 1, 4);
    LCGC.SetCaption(p.CGC);
    LKcAg.SetCaption(p.Decline);
    LCCx.SetCaption(p.CCx);
    LCGCout.SetCaption(p.CGCAdj);
    LabelGDDCD.SetCaption(p.DeclineGDD);
    LKcAgOut.SetCaption(p.DeclineAdj);
    LCCxOut.SetCaption(p.CCxAdj);
    CCxWandCC.SetCaption(p.CCxAdjValue);
    LWP.SetCaption(p.WP);
    LWP2.SetCaption(p.WP);
    LWPOut2.SetCaption(p.WPAdjRange);
    LWPOut.SetCaption(p.WPAdj);
    ShowFullCanopyColumn(CanopyColumn(), ChartCCSF, c, f, p.CCx, p.CCxAdjValue);
}

// Has the same name as the free function it calls. The leading :: is needed, since the plain name
// would find this member, which takes no arguments.
void TManagementMenu::PlotFertilityBiomassRelation() {
    ::PlotFertilityBiomassRelation(ImageRelationship, relation_);
    // With -9 in all three coefficients there are no numbers to show, and the labels keep the text
    // they had.
    if (relation_.b0 == -9.0 && relation_.b1 == -9.0 && relation_.b2 == -9.0) return;
    Labelb0.SetCaption(rt::FormatReal(relation_.b0, 10, 6));
    Labelb1.SetCaption(rt::FormatReal(relation_.b1, 10, 6));
    Labelb2.SetCaption(rt::FormatReal(relation_.b2, 10, 6));
}

// The canopy of the crop under the stress level being edited: its effects, adjusted so that full canopy
// is reached in time, and the day (and degree-days) of full canopy under it.
PlotFertility TManagementMenu::WorkFertilityCanopy() const {
    const rep_Crop& c = Crop;
    PlotFertility f;
    f.Level = Work.FertilityStress;
    f.Effects = Work.Effects;
    // The call works on the copy of the effects in f, so Work.Effects keeps the values found for
    // the level.
    f.L12SF = FullCanopyDaysFertilityStress(CanopyClosureInDays(c), f.Level, f.Effects);
    // A crop described in degree-days also needs the day of full canopy in that unit, summed from
    // the first day of the crop with the default temperatures of the program.
    if (!c.CalendarDaysMode) {
        f.GDDL12SF = SumGDDOverDays(f.L12SF, c.FirstCropDay, c.Tbase, c.Tupper, ProgramSettings.DefaultTmin,
                                    ProgramSettings.DefaultTmax);
        // Ratio is the number of days per degree-day between full canopy and the start of
        // senescence. With 110 and 50 days against 1700 and 700 degree-days it is 60 / 1000 =
        // 0.06. A failed sum (-9) or a span that is not positive leaves Ratio at its initial value
        // and avoids a division by zero; the cast prevents a whole-number division.
        if (f.GDDL12SF != -9 && c.GDDToSenescenceStart > f.GDDL12SF)
            f.Ratio = static_cast<double>(c.DaysToSenescenceStart - f.L12SF) /
                      (c.GDDToSenescenceStart - f.GDDL12SF);
    }
    return f;
}

void TManagementMenu::ShowFertilityCharts() {
    const rep_Crop& c = Crop;
    try {
        // If this throws, the rest of the block is skipped and the biomass field is emptied, which
        // StepRelativeBiomass then takes as having no biomass to step from.
        const int r = RelativeBiomassUnderFertilityStress(c, Work.FertilityStress, cycle_);
        const std::string p = rt::Trim(rt::FormatInt(r, 4)) + " %";
        EditBpot.SetText(rt::FormatInt(r, 4));
        GaugeB.SetProgress(r);
        LabelStressLevel.SetCaption(rt::IntToStr(Work.FertilityStress) + " %");
        LabelBred1.SetCaption(p);
        LabelBred3.SetCaption(BiomassProductionText(r));
        LabelDropB.SetCaption(rt::Trim(rt::FormatInt(100 - r, 4)) + " %");
        // The list follows the biomass, so a typed or stepped stress also moves the class shown.
        ComboBoxSoilFertility.SetItemIndex(FertilityClassIndex(r));
        // The level in force marked on the relation, once it takes a visible share of the biomass.
        ShapeBstress.Visible = r <= 95;
        // The width of the image stands for a stress of 0 to 100. With the layout of
        // BuildFertilityPage a stress of 50 gives 60 + 210 - 6 = 264.
        ShapeBstress.Left =
            ImageRelationship.Left +
            static_cast<int>(rt::Round(Work.FertilityStress / 100.0 * ImageRelationship.Width)) -
            ShapeBstress.Width / 2;
        // The height is counted down from 100 percent at the top: a biomass of 60 lies at 0.4 of
        // 270, so 16 + 108 - 6 = 118.
        ShapeBstress.Top = ImageRelationship.Top +
                           static_cast<int>(rt::Round((1.0 - r / 100.0) * ImageRelationship.Height)) -
                           ShapeBstress.Height / 2;
        const PlotFertility f = WorkFertilityCanopy();
        PlotStressedCanopyCover(ChartCCSF, CanopyCycleOf(c), Temperatures(c), f);
        PlotTimeAxis(ChartCCSFStages, c.DaysToMaturity);
        PlotFertilityWPResponse(ImageWPSF, c.WPYieldFormation, c.DaysToFloweringStart, c.WPStar,
                                c.DaysToMaturity, f.Effects.WPReduction);
    } catch (const rt::InOutError&) {
        EditBpot.SetText("");
    }
    // While the form is being filled, the mulch and weed pages are not refreshed from here.
    if (!filling_) {
        ShowMulches();
        ShowWeeds();
    }
}
