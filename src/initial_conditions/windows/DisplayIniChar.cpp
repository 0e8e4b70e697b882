/*
 * Shows the initial conditions in a read-only window with pages for the description, the soil
 * water and salinity, the water between bunds and the crop. The constructor fixes the layout once;
 * each activation then fills the pages again from the global state. The water table is determined
 * before the soil page that draws it, and the crop state is taken before the charts, the table and
 * the conflict checks that read it. The outcome of those checks decides which crop chart is
 * selected.
 */
#include "initial_conditions/windows/DisplayIniChar.h"

#include "core/DayNumbers.h"
#include "core/Groundwater.h"
#include "core/Project.h"
#include "core/TempProcessing.h"
#include "engine/GroundwaterOfDay.h"
#include "runtime/Files.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"

// The pointer stays null until the window is created, and OpenDisplayIniForm does nothing with the
// window until then.
TDisplayIniForm* DisplayIniForm = nullptr;

namespace {

// With this value in SWCIniFile there is no file to open: the soil water page, the picture of the
// open file and the description's label are hidden.
constexpr const char* KeepSWC = "KeepSWC";

// The width only pads the number, and the padding is trimmed off again so that text and unit can
// be joined to it directly.
std::string Trimmed(double value, int width, int decimals) {
    return rt::Trim(rt::FormatReal(value, width, decimals));
}

// The display's own conflict texts of a specified canopy cover or rooting depth.
struct ConflictTexts {
    const char* NoCropEN;
    const char* NoCropFR;
    const char* AboveEN;
    const char* AboveFR;
    // The two texts for a value that is too low end in an open bracket. DisplayConflict adds the
    // limit, the unit and the closing bracket, as in "(0.30 m).".
    const char* BelowEN;
    const char* BelowFR;
    const char* Unit;
    // These texts are added only when there is a crop, because the texts without a crop already
    // name the default that is used.
    const char* UsedEN;
    const char* UsedFR;
};

const ConflictTexts CanopyTexts{
    "No crop (out of growing cycle). Spcecified value for CC is not considered. Default (CC = 0.00 %) is "
    "used.",
    "Pas de culture (dehors cycle de croissance): PAS CONSIDEREE. CC par défaut = 0.00% es utilisée.",
    "Specified value > than CC that can be reached without water stress.",
    "Valeur spécifiée > que CC pouvant être atteinte sans stress.",
    "Specified value < than CC at germination/planting (",
    "Valeur spécifiée < que CC lors de la germination/plantation (",
    " %",
    " Specified CC not considered. Default CC is used: ...........",
    " PAS CONSIDEREE. CC par défaut est utilisée: ........"};

const ConflictTexts RootTexts{
    "No crop (out of growing cycle). Spcecified value for Z is not considered. Default (Z = 0.00 m) is used.",
    "Pas de culture (dehors cycle de croissance): PAS CONSIDEREE. Z par défaut = 0.00 m est utilisée.",
    "Specified value > than Z that can be reached without water stress.",
    "Valeur spécifiée > que Z pouvant être atteinte sans stress.",
    "Specified value < than minimum effective rooting depth (",
    "Valeur spécifiée < que profondeur minimale d'enracinement (",
    " m",
    " Specified Z not considered. Default Z is used: ...........",
    " PAS CONSIDEREE. Z par défaut est utilisé: ....."};

// A specified value against its limits (compared in hundredths); the too-low message replaces the other.
IniCropConflict DisplayConflict(double value, double minimum, double maximum, double defaultValue,
                                bool noCrop, const ConflictTexts& t) {
    IniCropConflict r;
    // Comparing in hundredths ignores differences that two decimals cannot show. With a maximum of
    // 45.00, a value of 45.004 gives 4500 against 4500 and passes, while 45.01 gives 4501 and is
    // reported.
    if (rt::Round(100 * maximum) < rt::Round(100 * value)) {
        r.Shown = true;
        r.Message = noCrop ? LangText(t.NoCropEN, t.NoCropFR) : LangText(t.AboveEN, t.AboveFR);
    }
    if (rt::Round(100 * minimum) > rt::Round(100 * value)) {
        r.Shown = true;
        r.Message = LangText(t.BelowEN, t.BelowFR) + Trimmed(minimum, 6, 2) + t.Unit + ").";
    }
    // Without a crop the default label stays empty, since the message itself already gives the
    // default of zero.
    if (r.Shown && !noCrop) {
        r.Message += LangText(t.UsedEN, t.UsedFR);
        r.DefaultLabel = " " + Trimmed(defaultValue, 6, 2) + t.Unit;
    }
    return r;
}

// The water table of the first day of the simulation period. In the middle of a run the model holds the
// table of the day the run has reached, which a varying table has moved since.
IniWaterTable FirstDayWaterTable() {
    IniWaterTable t = WaterTableOfModel();
    const std::string file = GroundwaterFileInUse();
    // A constant table does not depend on the day, so the values of the model are kept. They also
    // remain when the file does not exist.
    if (!ProgramSettings.GroundwaterConstant && rt::FileExists(file)) {
        try {
            const GroundwaterOfFile g = GroundwaterOfFileOnDay(file, Simulation.FirstSimDay);
            t.DepthCm = g.DepthCm;
            t.EC = g.EC;
        } catch (const rt::InOutError&) {
            // A file spoilt since the run read it: the table the model holds is the one left to show.
        }
    }
    // Whether the table lies within the profile depends on the depth, so this follows the possible
    // replacement above. The depth goes in as metres: 150 cm becomes 1.5.
    GroundwaterWithinCompartments(SoilCompartments, t.InProfile, t.DepthCm / 100.0);
    return t;
}

// The value in force is shown in bold. Each label takes the size of its caption in its new font: sized in
// the regular font, a caption would be cut in bold.
void Highlight(ui::Label& inForce, ui::Label& other) {
    // Both styles are set each time. The window is reused, and a label that was bold at an earlier
    // opening would otherwise stay bold.
    inForce.Font.Style = ui::fsBold;
    other.Font.Style = 0;
    inForce.AdjustSize();
    other.AdjustSize();
}

} // namespace

// Only positions, fonts and handlers are set here. Texts that depend on the language or the data
// follow in FormActivate, so they are renewed at each opening.
TDisplayIniForm::TDisplayIniForm() : ui::Form("DisplayIniForm") {
    BorderStyle = ui::bsSingle;
    Position = ui::poScreenCenter;
    SetBounds(0, 0, 757, 596);

    // The labels placed with a width of 0 get their real width from their caption, which
    // FormActivate relies on to put the date behind this one.
    LabelIniCond.SetBounds(16, 12, 0, 13);
    LabelIniCond.Font.Style = ui::fsBold;
    LabelDate.SetBounds(200, 12, 0, 13);
    LabelDate.Font.Style = ui::fsBold;
    IniPageControl.SetBounds(8, 36, 741, 500);
    for (ui::TabSheet* t : {&TabDescription, &TabSoilWater, &TabBund, &TabCrop})
        t->SetBounds(4, 24, 733, 472);
    OKButton.SetBounds(330, 550, 96, 32);
    // As both the default and the cancel button, OK closes the window on Enter as well as on
    // Escape.
    OKButton.ModalResult = ui::mrOk;
    OKButton.Default = true;
    OKButton.Cancel = true;
    OKButton.SetCaption("OK");

    // Description page
    LabelFile.SetBounds(16, 24, 0, 13);
    EditFile.SetBounds(120, 20, 300, 21);
    EditFile.ReadOnly = true;
    LabelDescription.SetBounds(16, 56, 0, 13);
    EditDescription.SetBounds(120, 52, 600, 21);
    EditDescription.ReadOnly = true;
    ImageOpenFile.SetBounds(440, 14, 32, 32);

    // Soil water page: the table at the left, one of the two charts at the right.
    GroupSpecified.SetBounds(8, 4, 300, 58);
    LabelSpecified.SetBounds(8, 18, 0, 13);
    LabelCount.SetBounds(8, 36, 0, 13);
    LabelCount.Font.Style = ui::fsBold;
    LabelConsidered.SetBounds(30, 36, 0, 13);
    // These headings must wrap within columns of about 50 pixels. With automatic sizing they could
    // grow across their neighbours.
    for (ui::Label* l : {&LabelPosition, &LabelFromTo, &LabelSWC, &LabelSalinity}) {
        l->AutoSize = false;
        l->WordWrap = true;
        l->Font.Size = 7;
    }
    LabelPosition.SetBounds(16, 70, 52, 26);
    LabelFromTo.SetBounds(72, 70, 52, 26);
    LabelSWC.SetBounds(128, 70, 52, 26);
    LabelSalinity.SetBounds(184, 70, 50, 26);
    LabelPositionUnit.SetBounds(16, 98, 0, 13);
    LabelFromToUnit.SetBounds(72, 98, 0, 13);
    LabelSWCUnit.SetBounds(128, 98, 0, 13);
    LabelSalinityUnit.SetBounds(184, 98, 0, 13);
    PanelProfile.SetBounds(8, 114, 236, 289);
    PanelProfile.BevelOuter = ui::bvLowered;
    // All rows the profile can need are created once, and ShowProfileTable receives them at each
    // opening. The row number passed on starts at 1, the index at 0.
    for (int i = 0; i < MaxIniSWCPoints; ++i) {
        Rows[i] = std::make_unique<TIniProfileRow>(&PanelProfile, i + 1);
        for (ui::Edit* e : {&Rows[i]->EditDepth, &Rows[i]->EditSW, &Rows[i]->EditEC}) {
            e->ReadOnly = true;
            e->TabStop = false;
        }
    }
    GroupChart.SetBounds(316, 4, 409, 40);
    RadioWater.SetBounds(8, 16, 190, 17);
    RadioSalt.SetBounds(204, 16, 200, 17);
    // The two chart panels occupy the same place, so just one of them may be visible at a time.
    // RadioWaterClick and RadioSaltClick see to that.
    for (ui::Panel* p : {&PanelWater, &PanelSalt}) {
        p->SetBounds(316, 48, 409, 330);
        p->BevelOuter = ui::bvNone;
    }
    LabelWaterChart.SetBounds(8, 2, 0, 13);
    // The scale has the same left edge and width as the chart below it, so that its divisions
    // stand above the right points. The salinity pair is laid out likewise, and a change to one
    // must be made to the other.
    ImageSWScale.SetBounds(8, 18, 249, 25);
    ImageSW.SetBounds(8, 44, 249, 249);
    LabelGwtInProfile1.SetBounds(8, 298, 0, 13);
    LabelSaltChart.SetBounds(8, 2, 0, 13);
    ImageECScale.SetBounds(8, 18, 249, 25);
    ImageEC.SetBounds(8, 44, 249, 249);
    LabelGwtInProfile2.SetBounds(8, 298, 0, 13);
    LabelGwtInProfile1.Font.Color = LabelGwtInProfile2.Font.Color = ui::clNavy;
    PanelSaltSolubility.SetBounds(264, 18, 137, 64);
    PanelSaltSolubility.Color = ui::clYellow;
    LabelSaltSolubility.AutoSize = false;
    LabelSaltSolubility.WordWrap = true;
    LabelSaltSolubility.SetBounds(6, 4, 125, 28);
    LabelSaltSolubilityECe.SetBounds(6, 40, 0, 13);
    PanelGwtDepth.SetBounds(316, 382, 409, 40);
    PanelGwtEC.SetBounds(316, 426, 409, 40);
    LabelGwtDepth.SetBounds(8, 4, 0, 13);
    LabelGwtDepthValue.SetBounds(8, 20, 0, 13);
    LabelGwtEC.SetBounds(8, 4, 0, 13);
    LabelGwtECValue.SetBounds(8, 20, 0, 13);
    LabelGwtDepthValue.Font.Style = LabelGwtECValue.Font.Style = ui::fsBold;

    // Water between soil bunds page
    LabelBundHeight.SetBounds(16, 16, 0, 13);
    LabelBundHeight.Font.Style = ui::fsBold;
    LabelWaterDepth.SetBounds(16, 48, 0, 13);
    LabelWaterDepthValue.SetBounds(160, 48, 0, 13);
    LabelWaterQuality.SetBounds(16, 80, 0, 13);
    LabelWaterQualityValue.SetBounds(160, 80, 0, 13);
    GaugeBund.SetBounds(330, 16, 40, 160);
    GaugeBund.Kind = ui::gkVerticalBar;
    GaugeBund.ForeColor = ui::clAqua;

    // Crop page: the charts of the shared view above, the table of the three values below, its columns
    // wide enough for the French heading of the defaults and a default in bold.
    PanelIniCrop.SetBounds(8, 324, 717, 142);
    LabelDefaultColumn.SetBounds(250, 6, 0, 13);
    LabelSpecifiedColumn.SetBounds(520, 6, 0, 13);
    LabelDefaultColumn.Font.Style = LabelSpecifiedColumn.Font.Style = ui::fsBold;
    LabelCCRow.SetBounds(8, 30, 0, 13);
    LabelWeedCover.SetBounds(8, 46, 0, 13);
    LabelWeedCover.Font.Size = 7;
    LabelCCDefault.SetBounds(250, 30, 0, 13);
    LabelCCSpecified.SetBounds(520, 30, 0, 13);
    LabelMarkCC.SetBounds(660, 30, 0, 13);
    LabelBRow.SetBounds(8, 68, 0, 13);
    LabelBeforeStart.SetBounds(8, 84, 0, 13);
    LabelBeforeStart.Font.Size = 7;
    LabelBDefault.SetBounds(250, 68, 0, 13);
    LabelBSpecified.SetBounds(520, 68, 0, 13);
    LabelZRow.SetBounds(8, 104, 0, 13);
    LabelZDefault.SetBounds(250, 104, 0, 13);
    LabelZSpecified.SetBounds(520, 104, 0, 13);
    LabelMarkZ.SetBounds(660, 104, 0, 13);
    LabelMarkCC.Font.Color = LabelMarkZ.Font.Color = ui::clRed;
    LabelMarkCC.Font.Style = LabelMarkZ.Font.Style = ui::fsBold;
    // A transparent label would not paint its background, and the red that marks a conflict would
    // not be seen.
    for (ui::Label* l : {&LabelCCDefault, &LabelCCSpecified, &LabelBDefault, &LabelBSpecified, &LabelZDefault,
                         &LabelZSpecified})
        l->Transparent = false;

    OnActivate = [this](ui::Control& s) { FormActivate(s); };
    RadioWater.OnClick = [this](ui::Control& s) { RadioWaterClick(s); };
    RadioSalt.OnClick = [this](ui::Control& s) { RadioSaltClick(s); };
    IniPageControl.OnChange = [this](ui::Control& s) { IniPageControlChange(s); };
    // The radio buttons belong to the shared chart view, but their clicks are handled by this
    // window, which tells the view which chart to show.
    Charts.RadioPlotCC.OnClick = [this](ui::Control& s) { RadioPlotCCClick(s); };
    Charts.RadioPlotZr.OnClick = [this](ui::Control& s) { RadioPlotZrClick(s); };
}

void TDisplayIniForm::SetDisplayIniCaptions() {
    SetCaption(LangText("  Display of initial conditions", "  Affichage des conditions initiales"));
    LabelIniCond.SetCaption(LangText("Initial conditions for: ", "Conditions initiales pour: "));
    TabDescription.SetCaption(" Description  ");
    TabSoilWater.SetCaption(
        LangText(" Initial soil water and salinity content  ", " Teneur en eau et salinité du sol "));
    TabBund.SetCaption(LangText("Water between soil bunds", " Eau entre les diguettes "));
    TabCrop.SetCaption(
        LangText(" Initial crop development and production  ", " Développement et production initial  "));
    LabelFile.SetCaption(LangText("File", "Fichier"));
    LabelDescription.SetCaption("Description");

    GroupSpecified.SetCaption(
        LangText(" Soil water and salinity content ", " Teneur en eau et salinité du sol "));
    LabelPositionUnit.SetCaption("m");
    LabelFromToUnit.SetCaption("m");
    LabelSWC.SetCaption(LangText("Soil water content", "Teneur en eau"));
    LabelSWCUnit.SetCaption("vol %");
    LabelSalinity.SetCaption(LangText("Soil salinity", "Salinité du sol"));
    LabelSalinityUnit.SetCaption("dS/m");
    GroupChart.SetCaption(LangText(" Plot ", " Graphique "));
    RadioWater.SetCaption(LangText("Soil water profile", "Profil d'eau du sol"));
    RadioSalt.SetCaption(LangText("Soil salinity profile", "Profil de salinité du sol"));
    LabelWaterChart.SetCaption(LangText("soil water content", "teneur en eau"));
    LabelSaltChart.SetCaption(
        LangText("ECe (saturated soil-paste extract)", "ECe (extrait saturé de pâte du sol)"));
    LabelSaltChart.Hint = LangText("electrical conductivity of the saturated soil-paste extract",
                                   "conductivité électrique de l'extrait de pâte du sol saturé");
    LabelSaltSolubility.SetCaption(LangText("Salt solubility exceeded", "Solubilité du sel dépassée"));
    LabelGwtInProfile1.SetCaption(
        LangText("groundwater table is in soil profile", "Nappe phréatique est dans le profil"));
    // This copies the caption just set, so the label of the water panel must get its text first.
    LabelGwtInProfile2.SetCaption(LabelGwtInProfile1.Caption());
    LabelGwtDepth.SetCaption(LangText("Depth groundwater table", "Profondeur de la nappe"));
    LabelGwtEC.SetCaption(LangText("Salinity groundwater table", "Salinité Nappe phréatique"));

    LabelWaterDepth.SetCaption(LangText("Water depth", "Profondeur d'eau "));
    LabelWaterQuality.SetCaption(LangText("Water quality", "Qualité d'eau "));

    Charts.SetCaptions();
    LabelDefaultColumn.SetCaption(
        LangText("Default (no water stress)", "Par défaut (pas de stress hydrique)"));
    LabelSpecifiedColumn.SetCaption(LangText("Specified", "Spécifié"));
    LabelCCRow.SetCaption(LangText(" Initial Canopy Cover (CC)", " Couverture initiale (CC)"));
    LabelZRow.SetCaption(LangText(" Initial rooting depth (Z)", " Profondeur d'enracinement initiale (Z)"));
    // This text is provisional: ShowCropTable replaces it with the note that suits the biomass and
    // the crop.
    LabelBeforeStart.SetCaption(
        LangText("before start simulation period", "avant le début de la période de simulation"));
    // The numbers in the marks match Conflict1 for the canopy cover and Conflict2 for the rooting
    // depth. The checks show a mark together with its conflict.
    LabelMarkCC.SetCaption(" * 1");
    LabelMarkZ.SetCaption(" * 2");
}

void TDisplayIniForm::FormActivate(ui::Control&) {
    // The captions come first because the position of the date below depends on the width of a
    // translated caption, and ShowCropTable overwrites one of them.
    SetDisplayIniCaptions();

    // Description page
    EditFile.SetText(ShownFileName(SWCIniFile));
    // There are three cases. Without a file the whole description is hidden, with KeepSWC the text
    // alone is shown, and with a file its label and picture are shown as well.
    const bool none = !FileInUse(SWCIniFile), keep = SWCIniFile == KeepSWC;
    LabelDescription.Visible = !none && !keep;
    ImageOpenFile.Visible = !none && !keep;
    EditDescription.Visible = !none;
    EditDescription.SetText(SWCIniDescription);

    const std::string date = rt::Trim(DayNumberToText(Simulation.FirstSimDay));
    LabelDate.SetCaption(date);
    // The date follows directly behind the caption: at left 16 and with a caption 130 wide, it
    // starts at 146.
    LabelDate.Left = LabelIniCond.Left + LabelIniCond.Width;

    // The table is kept in a member because ShowSoilWaterPage uses it for the profile table and
    // for both charts. It must be renewed before that call.
    waterTable_ = FirstDayWaterTable();
    ShowGroundwaterInProfile({PanelGwtDepth, LabelGwtDepthValue, PanelGwtEC, LabelGwtECValue,
                              LabelGwtInProfile1, LabelGwtInProfile2},
                             waterTable_);
    // A hidden soil water page is not filled either, so its controls may still hold the values of
    // an earlier opening.
    TabSoilWater.TabVisible = !keep;
    if (!keep) ShowSoilWaterPage();
    ShowBundPage();

    // The message does not stop the display: the crop page is still drawn afterwards.
    if (FileInUse(TemperatureFile) && !rt::FileExists(TemperatureFileFull))
        ui::ShowMessage(MissingTemperatureFileText());
    // This call takes a new crop_, and the calls below all work on it. Moved further down, it
    // would leave them with the crop of the previous opening.
    DrawInitialCanopyAndRoots();
    DescribeCropStageAtStart(crop_);
    DefaultRootingDepthAtStart(crop_);
    Charts.ShowStage(crop_);
    ShowCropTable();
    CheckInitialCanopyCover();
    CheckInitialRootingDepth();

    PanelProfile.Visible = true;
    PanelIniCrop.Enabled = true;
    RadioWater.SetChecked(true);
    // The handler is called directly, so the right panel is visible whether or not setting the
    // button raises a click.
    RadioWaterClick(RadioWater);
    IniPageControl.SetActivePage(&TabDescription);
    // The panel is read after both checks have run. The rooting depth chart is selected if its
    // conflict is shown, even when the canopy cover has one too; otherwise the canopy chart is.
    const bool roots = Charts.Conflict2.PanelConflict.Visible;
    (roots ? Charts.RadioPlotZr : Charts.RadioPlotCC).SetChecked(true);
    Charts.ShowCanopyChart(!roots);
    OKButton.SetFocus();
}

void TDisplayIniForm::ShowSoilWaterPage() {
    // The profile spread over a copy of the compartments: opened in the middle of a run, the display
    // must leave the compartments of the day as they are.
    IniSoilWaterWork w;
    TakeIniSoilWaterWork(w);
    const rep_IniSWC& p = w.IniSWCWork;
    // A profile at depths is named as such. Otherwise, a project without a file of initial
    // conditions means field capacity, and what remains is a profile per layer.
    if (p.GivenAtDepths) {
        LabelSpecified.SetCaption(
            LangText("specified at particular depths", "spécifiées à des profondeurs particulières"));
    } else if (!FileInUse(SWCIniFile) && (FileInUse(ProjectFile) || FileInUse(MultipleProjectFile))) {
        LabelSpecified.SetCaption("soil water profile at Field Capacity");
    } else {
        LabelSpecified.SetCaption(
            LangText("specified for specific layers", "spécifiées pour des horizons spécifiques"));
    }
    // The number is kept within 1 and the number of rows the table has, even if the profile has no
    // points.
    LabelCount.SetCaption(rt::Trim(rt::FormatInt(std::clamp(p.PointCount, 1, MaxIniSWCPoints), 2)));
    // The text is placed 6 pixels behind the count, whose width differs between one and two
    // digits.
    LabelConsidered.Left = LabelCount.Left + LabelCount.Width + 6;
    ShowProfileTable(Rows, PanelProfile, {LabelConsidered, LabelPosition, LabelFromTo, LabelFromToUnit}, p,
                     waterTable_);
    DrawSoilWaterProfile(ImageSW, p, w.CompartmentsWork, waterTable_);
    LabelSaltSolubilityECe.SetCaption(SaltSolubilityText());
    // The scale and the chart must use the same maximum, so it is determined once, before either
    // is drawn.
    eceAxisMax_ = ECeAxisMaximum(w.CompartmentECeWork, waterTable_);
    DrawSalinityScale(ImageECScale, eceAxisMax_);
    // The call draws the chart and also returns whether the warning about salt solubility is to be
    // shown. It must therefore run even if the panel were not needed.
    PanelSaltSolubility.Visible =
        DrawSalinityProfile(ImageEC, p, w.CompartmentsWork, w.CompartmentECeWork, eceAxisMax_, waterTable_);
    DrawSoilWaterScale(ImageSWScale);
}

void TDisplayIniForm::ShowBundPage() {
    const double bund = FieldManagement.BundHeight;
    // A bund of 1 cm or less counts as none. Leaving here also keeps the division by the bund
    // height below from meeting zero.
    TabBund.TabVisible = bund > 0.01;
    if (!TabBund.TabVisible) return;
    LabelBundHeight.SetCaption(LangText("Bund height ", "Hauteur des diguettes ") +
                               rt::FormatReal(bund, 5, 2) + " m");
    LabelWaterDepthValue.SetCaption(" " + Trimmed(SurfaceWater, 6, 0) + " mm");
    // The water is in mm and the bund in m, hence the factor 1000. For 50 mm behind a bund of 0.25
    // m the gauge stands at 100 * 50 / 250 = 20 percent.
    GaugeBund.SetProgress(static_cast<int>(rt::Round(100 * SurfaceWater / (1000 * bund))));
    LabelWaterQualityValue.SetCaption(" " + Trimmed(SurfaceWaterEC, 7, 2) + " dS/m");
}

void TDisplayIniForm::DrawInitialCanopyAndRoots() {
    // The state is taken into crop_ before drawing, so the charts and the table beside them show
    // the same values.
    TakeIniCropStateWork(crop_);
    Charts.Show(crop_, CycleTemperaturesOfCrop(Crop));
}

void TDisplayIniForm::ShowCropTable() {
    const std::string weeds = WeedCoverText();
    LabelWeedCover.SetCaption(weeds);
    // An empty text means there is nothing to say about weeds, and the label is then hidden
    // instead of leaving a gap.
    LabelWeedCover.Visible = !weeds.empty();
    LabelBRow.SetCaption(BiomassRowCaption());
    const std::string notSpecified = LangText(" (not specified) ", " (non précisé) ");

    LabelCCDefault.SetCaption(CCiniDefaultCaption(crop_));
    const double CCini = Simulation.StartCanopyCover;
    const bool ccSpecified = IsSpecifiedCCini(CCini);
    LabelCCSpecified.SetCaption(ccSpecified ? rt::FormatReal(CCini, 7, 2) + " %" : notSpecified);
    ccSpecified ? Highlight(LabelCCSpecified, LabelCCDefault) : Highlight(LabelCCDefault, LabelCCSpecified);
    // Without a specified value the marker is put at the default, so the chart has a marked point
    // in both cases.
    Charts.PlaceCCiniMarker(ccSpecified ? CCini : crop_.CCiniDefault);

    // A biomass without a crop at the start is left out by the run: the default is the value in force.
    LabelBDefault.SetCaption(BiniDefaultCaption(crop_));
    const double Bini = Simulation.StartBiomass;
    const bool bSpecified = IsSpecifiedBini(Bini);
    const IniCropConflict bConflict = CheckBini(crop_);
    LabelBSpecified.SetCaption(bSpecified ? rt::FormatReal(Bini, 7, 3) + " ton/ha" : notSpecified);
    // A conflict shows in three places: the red background, its message as the hint and the red
    // note under the row. Each is also set back when there is none, since the labels keep their
    // colours between openings.
    LabelBSpecified.Color = bConflict.Shown ? ui::clRed : ui::clBtnFace;
    LabelBSpecified.Hint = bConflict.Message;
    LabelBeforeStart.SetCaption(BiniRowNote(crop_));
    LabelBeforeStart.Font.Color = bConflict.Shown ? ui::clRed : ui::clWindowText;
    bSpecified && !bConflict.Shown ? Highlight(LabelBSpecified, LabelBDefault)
                                   : Highlight(LabelBDefault, LabelBSpecified);

    LabelZDefault.SetCaption(ZriniDefaultCaption(crop_));
    const double Zrini = Simulation.StartRootingDepth;
    const bool zSpecified = IsSpecifiedZrini(Zrini);
    LabelZSpecified.SetCaption(zSpecified ? rt::FormatReal(Zrini, 7, 2) + " m" : notSpecified);
    zSpecified ? Highlight(LabelZSpecified, LabelZDefault) : Highlight(LabelZDefault, LabelZSpecified);
    // The marker is placed against the maximum of the root axis, which is taken from the same
    // crop_ that was given to the chart.
    Charts.PlaceZriniMarker(zSpecified ? Zrini : crop_.ZriniDefault, crop_.RootAxisMax);
}

void TDisplayIniForm::CheckInitialCanopyCover() {
    // A new conflict starts as not shown. When no cover is specified it is passed on unchanged,
    // which clears the panel, mark and colour left from an earlier opening.
    IniCropConflict c;
    if (IsSpecifiedCCini(Simulation.StartCanopyCover))
        c = DisplayConflict(Simulation.StartCanopyCover, crop_.CCiniMin, crop_.CCiniMax, crop_.CCiniDefault,
                            crop_.NoCropAtStart, CanopyTexts);
    ShowConflict(Charts.Conflict1, Charts.ShapeCCini, c);
    LabelMarkCC.Visible = c.Shown;
    LabelCCSpecified.Color = c.Shown ? ui::clRed : ui::clBtnFace;
}

void TDisplayIniForm::CheckInitialRootingDepth() {
    IniCropConflict c;
    if (IsSpecifiedZrini(Simulation.StartRootingDepth))
        c = DisplayConflict(Simulation.StartRootingDepth, crop_.ZriniMin, crop_.ZriniMax, crop_.ZriniDefault,
                            crop_.NoCropAtStart, RootTexts);
    ShowConflict(Charts.Conflict2, Charts.ShapeZrini, c);
    LabelMarkZ.Visible = c.Shown;
    LabelZSpecified.Color = c.Shown ? ui::clRed : ui::clBtnFace;
}

void TDisplayIniForm::RadioWaterClick(ui::Control&) {
    // Both panels are set in each handler, so the result does not depend on which of them was
    // visible before.
    PanelWater.Visible = true;
    PanelSalt.Visible = false;
}

void TDisplayIniForm::RadioSaltClick(ui::Control&) {
    PanelWater.Visible = false;
    PanelSalt.Visible = true;
}

void TDisplayIniForm::IniPageControlChange(ui::Control&) {
    // Entering the crop page selects the canopy chart. Button and chart are set together so that
    // they cannot disagree.
    if (IniPageControl.ActivePage() == &TabCrop) {
        Charts.RadioPlotCC.SetChecked(true);
        Charts.ShowCanopyChart(true);
    }
    // Focus returns to OK after every change of page, so Enter still closes the window.
    OKButton.SetFocus();
}

void TDisplayIniForm::RadioPlotCCClick(ui::Control&) {
    Charts.ShowCanopyChart(true);
}

void TDisplayIniForm::RadioPlotZrClick(ui::Control&) {
    // False stands for the other chart of the pair, that of the rooting depth.
    Charts.ShowCanopyChart(false);
}

// Opened from the main window without a project, the compartments are fitted first, because the
// display reads them for the water table and the profile. In all other cases they are left alone.
// ShowModal then holds the caller until the window is closed.
void OpenDisplayIniForm(IniDisplayOpening opening) {
    if (opening == IniDisplayOpening::MainWindow && !FileInUse(ProjectFile) &&
        !FileInUse(MultipleProjectFile))
        FitCompartmentsForRun();
    if (DisplayIniForm) DisplayIniForm->ShowModal();
}
