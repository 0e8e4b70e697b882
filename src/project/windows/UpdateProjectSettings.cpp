// The project update window: its program settings page and the display windows of the run's files.
#include "calendar/windows/DisplayCalendar.h"
#include "climate/windows/DisplayClim.h"
#include "climate/windows/ParamRain.h"
#include "climate/windows/ParamTemp.h"
#include "core/Global.h"
#include "crop_annual/windows/CropDisplay.h"
#include "crop_tools/windows/ParamCrop.h"
#include "dialogs/ValidatedInput.h"
#include "groundwater/windows/DisplayGroundWater.h"
#include "initial_conditions/windows/DisplayIniChar.h"
#include "management/windows/DisplayFieldChar.h"
#include "management/windows/DisplayIrriChar.h"
#include "management/windows/DisplayOffChar.h"
#include "management/windows/ParamField.h"
#include "project/windows/UpdateProject.h"
#include "results/windows/DisplayObservations.h"
#include "runtime/Numbers.h"
#include "soil/windows/DisplaySoilChar.h"
#include "soil/windows/ParamRunoff.h"

#include <initializer_list>
#include <utility>
#include <vector>

namespace {

struct SettingRow {
    ui::Label& Text;
    ui::Label& Value;
    const char* En;
    const char* Fr;
};

constexpr int SettingRowHeight = 28, ButtonWidth = 110;

void PlaceRows(const std::vector<SettingRow>& rows, int width) {
    int top = 20;
    for (const SettingRow& r : rows) {
        r.Text.AutoSize = false;
        r.Text.WordWrap = true;
        r.Text.SetBounds(8, top, width - 116, 26);
        r.Value.AutoSize = false;
        r.Value.SetBounds(width - 104, top, 92, 13);
        r.Value.Alignment = ui::taRightJustify;
        r.Value.Font.Style = ui::fsBold;
        top += SettingRowHeight;
    }
}

} // namespace

// The groups in the order of the page: crop (12), field management (1), soil (5), air temperature (3),
// 10-day/monthly rainfall (4).
static std::vector<SettingRow> Rows(TUpdateProjectForm& w) {
    return {
        {w.LabelEvapDecText, w.LabelEvapDec, "Evaporation decline factor for Stage II",
         "Facteur de déclin de l'évaporation pour la phase II"},
        {w.LabelKeText, w.LabelKe, "Ke(x), soil evaporation coefficient of a fully wet, unshaded surface",
         "Ke(x), coefficient d'évaporation d'un sol humide et non ombragé"},
        {w.LabelPerCCText, w.LabelPerCC, "Green canopy threshold below which HI no longer increases (%)",
         "Seuil de couvert vert en dessous duquel HI n'augmente plus (%)"},
        {w.LabelPZminText, w.LabelPZmin, "Starting depth of the root zone expansion curve (% of Zn)",
         "Profondeur de départ de la courbe d'expansion racinaire (% de Zn)"},
        {w.LabelZrExpText, w.LabelZrExp, "Maximum root zone expansion (cm/day)",
         "Expansion maximale de la zone racinaire (cm/jour)"},
        {w.LabelKsRootText, w.LabelKsRoot,
         "Shape factor of the effect of water stress on root zone expansion",
         "Facteur de forme de l'effet du stress hydrique sur l'expansion racinaire"},
        {w.LabelTAWText, w.LabelTAW, "Soil water content in the top soil required for germination (% TAW)",
         "Humidité de la couche superficielle requise pour la germination (% TAW)"},
        {w.LabelpText, w.Labelp, "Adjustment factor of the depletion thresholds (p) by ETo",
         "Facteur d'ajustement des seuils d'épuisement (p) par ETo"},
        {w.LabelDelayText, w.LabelDelay, "Days after which deficient aeration is fully effective",
         "Jours après lesquels le manque d'aération est pleinement effectif"},
        {w.LabelExpFText, w.LabelExpF, "Exponent of the senescence factor",
         "Exposant du facteur de sénescence"},
        {w.LabelBetaText, w.LabelBeta, "Decrease of p(senescence) once early senescence is triggered (%)",
         "Diminution de p(sénescence) une fois la sénescence précoce déclenchée (%)"},
        {w.LabelTopText, w.LabelTop, "Thickness of the top soil for the depletion (cm)",
         "Épaisseur de la couche superficielle (cm)"},
        {w.LabelEvapZText, w.LabelEvapZ, "Depth of soil from which soil evaporation extracts water (cm)",
         "Profondeur du sol d'où l'évaporation extrait l'eau (cm)"},
        {w.LabelROZText, w.LabelROZ, "Depth considered for the mean soil water of the CN adjustment (m)",
         "Profondeur considérée pour l'humidité moyenne de l'ajustement du CN (m)"},
        {w.LabelCNText, w.LabelCN, "CN adjusted to the antecedent moisture class",
         "CN ajusté à la classe d'humidité antérieure"},
        {w.LabelSDiffText, w.LabelSDiff, "Salt diffusion factor (%)", "Facteur de diffusion du sel (%)"},
        {w.LabelSSolubText, w.LabelSSolub, "Salt solubility (g/liter)", "Solubilité du sel (g/litre)"},
        {w.LabelCRText, w.LabelCR, "Shape factor of the effect of the soil water gradient on capillary rise",
         "Facteur de forme de l'effet du gradient d'humidité sur la remontée capillaire"},
        {w.LabelTminText, w.LabelTmin, "Default minimum temperature (°C)",
         "Température minimale par défaut (°C)"},
        {w.LabelTmaxText, w.LabelTmax, "Default maximum temperature (°C)",
         "Température maximale par défaut (°C)"},
        {w.LabelGDDText, w.LabelGDD, "Method number for growing degree-days",
         "Numéro de la méthode des degrés-jours"},
        {w.LabelEffRainText, w.LabelEffRain, "Method for effective rainfall", "Méthode de la pluie efficace"},
        {w.LabelPercPeffText, w.LabelPercPeff, "Effective rainfall when the method is a fixed percentage (%)",
         "Pluie efficace quand la méthode est un pourcentage fixe (%)"},
        {w.LabelShowersText, w.LabelShowers, "Number of showers in a 10-day period",
         "Nombre d'averses par décade"},
        {w.LabelRootEvapText, w.LabelRootEvap, "N-th root for the reduction of soil evaporation",
         "Racine n-ième pour la réduction de l'évaporation"}};
}

void TUpdateProjectForm::LayOutProgramSettings() {
    const std::vector<SettingRow> rows = Rows(*this);
    const auto slice = [&rows](size_t from, size_t to) {
        return std::vector<SettingRow>(rows.begin() + static_cast<long>(from),
                                       rows.begin() + static_cast<long>(to));
    };
    const int half = 450;
    const auto group = [](ui::GroupBox& g, ui::Button& b, int left, int top, int width, int count) {
        g.SetBounds(left, top, width, 28 + count * SettingRowHeight + 34);
        b.SetBounds(width - ButtonWidth - 12, 24 + count * SettingRowHeight, ButtonWidth, 26);
        return top + g.Height + 6;
    };
    int left = 8, top = 6;
    top = group(GroupBoxCropPP, SettingCropButton, left, top, half, 12);
    PlaceRows(slice(0, 12), half);
    group(GroupBoxFieldPP, SettingFieldButton, left, top, half, 1);
    PlaceRows(slice(12, 13), half);
    left = 8 + half + 8;
    top = 6;
    top = group(GroupBoxSoilPP, SettingROButton, left, top, half, 5);
    PlaceRows(slice(13, 18), half);
    top = group(GroupBoxTempPP, SettingTempButton, left, top, half, 3);
    PlaceRows(slice(18, 21), half);
    group(GroupBoxRainPP, SettingRainButton, left, top, half, 4);
    PlaceRows(slice(21, 25), half);
    for (ui::Button* b :
         {&SettingCropButton, &SettingFieldButton, &SettingROButton, &SettingTempButton, &SettingRainButton})
        b->OnClick = [this](ui::Control& s) { SettingButtonClick(s); };
}

void TUpdateProjectForm::SetProgramSettingsCaptions() {
    const auto t = LangText;
    TabSheetProg.SetCaption(t("  Program settings  ", "  Paramètres du programme "));
    GroupBoxCropPP.SetCaption(t(" Crop ", " Culture "));
    GroupBoxFieldPP.SetCaption(t(" Field management ", " Gestion du champ "));
    GroupBoxSoilPP.SetCaption(t(" Soil ", " Sol "));
    GroupBoxTempPP.SetCaption(t(" Air temperature ", " Température de l'air "));
    GroupBoxRainPP.SetCaption(t(" 10-day/monthly rainfall ", " Pluie décadaire/mensuelle "));
    for (const SettingRow& r : Rows(*this))
        r.Text.SetCaption(t(r.En, r.Fr));
    SettingCropButton.SetCaption(t("Update", "Edition"));
    for (ui::Button* b : {&SettingFieldButton, &SettingROButton, &SettingTempButton, &SettingRainButton})
        b->SetCaption(SettingCropButton.Caption());
}

void TUpdateProjectForm::ShowProgramSettingsSnapshot() {
    ShowProgramSettings(Work.SavedProgramSettings);
}

void TUpdateProjectForm::ShowProgramSettings(const rep_param& p) {
    const auto integer = [](ui::Label& l, int value) { l.SetCaption(rt::FormatInt(value, 10)); };
    const auto real = [](ui::Label& l, double value, int width, int decimals) {
        l.SetCaption(rt::FormatReal(value, width, decimals));
    };
    integer(LabelEvapDec, p.EvapDeclineFactor);
    real(LabelKe, p.KeX, 13, 2);
    integer(LabelPerCC, p.CCThresholdHI);
    integer(LabelPZmin, p.RootStartDepthPercent);
    real(LabelZrExp, p.MaxRootExpansion, 13, 2);
    integer(LabelKsRoot, p.RootStressShape);
    integer(LabelTAW, p.GerminationSWC);
    real(Labelp, p.PAdjustFactorETo, 12, 1);
    integer(LabelDelay, p.AerationDays);
    real(LabelExpF, p.SenescenceExponent, 13, 2);
    integer(LabelBeta, p.PSenDecrease);
    integer(LabelTop, p.TopSoilThickness);
    integer(LabelEvapZ, p.EvapDepth);
    real(LabelROZ, p.CNDepth, 13, 2);
    LabelCN.SetCaption(p.CNAdjustedToAMC ? "yes" : "no");
    integer(LabelSDiff, p.SaltDiffusion);
    integer(LabelSSolub, p.SaltSolubility);
    integer(LabelCR, p.CRShapeFactor);
    real(LabelTmin, p.DefaultTmin, 12, 1);
    real(LabelTmax, p.DefaultTmax, 12, 1);
    integer(LabelGDD, p.GDDMethod);
    // Another method number leaves the label as it was.
    if (p.EffectiveRainMethod == 0) LabelEffRain.SetCaption("100 %");
    if (p.EffectiveRainMethod == 1) LabelEffRain.SetCaption("USDA");
    if (p.EffectiveRainMethod == 2) LabelEffRain.SetCaption("Fixed %");
    integer(LabelPercPeff, p.EffectiveRainPercent);
    integer(LabelShowers, p.ShowersPerDecade);
    integer(LabelRootEvap, p.EvapReductionParam);
}

void TUpdateProjectForm::SettingButtonClick(ui::Control& sender) {
    if (&sender == &SettingCropButton) {
        TCropSettings& s = *CropSettings;
        s.EditTab.SetText("EV");
        const std::string zmin = rt::Trim(rt::FormatReal(Crop.Zmin, 5, 2)) + " m";
        s.LabelZmin.SetCaption(zmin);
        s.LabelZmin2.SetCaption(zmin);
        s.LabelNoAdjusted.Visible = !Crop.PAdjustedToETo;
        s.LabelpSenescence.SetCaption(rt::FormatReal(Crop.PSenescenceUpper, 6, 2));
        s.LabelKctop.SetCaption(rt::FormatReal(Crop.KcTrx, 6, 2));
        DialogAccepted = false;
        s.ShowModal();
        DialogAccepted = false;
    } else if (&sender == &SettingFieldButton) {
        FieldSettings->ShowModal();
    } else if (&sender == &SettingROButton) {
        RunoffSetting->EditCN.SetText(rt::FormatInt(SoilProfile.CurveNumber, 4));
        RunoffSetting->ShowModal();
    } else if (&sender == &SettingTempButton) {
        DefTempMenu->ShowModal();
    } else if (&sender == &SettingRainButton) {
        RainSettings->ShowModal();
    }
    ShowProgramSettings(ProgramSettings);
}

void TUpdateProjectForm::FileLabelClick(ui::Control& sender) {
    if (&sender == &LabelCropFile) {
        ShowCropDisplay(); // the annual or the perennial display, as the crop is
        return;
    }
    const std::pair<ui::Control*, ui::Form*> displays[] = {
        {&LabelClimFile, DisplayClimForm},    {&LabelClalendarFile, DisplayTheCalendar},
        {&LabelIrriFile, DisplayIrriForm},    {&LabelManFile, DisplayFieldForm},
        {&LabelSoilFile, DisplaySoilForm},    {&LabelPhreatFile, DisplayGwtForm},
        {&LabelSWCiniFile, DisplayIniForm},   {&LabelOffSesonFile, DisplayOffForm},
        {&LabelObservations, DisplayObsMenu},
    };
    for (const auto& d : displays)
        if (d.first == &sender && d.second) d.second->ShowModal();
}
