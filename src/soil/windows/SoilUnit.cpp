/*
 * Runs the soil profile editor. On each new showing FillWorkingCopy copies the soil in use into
 * work_ and the fields; the field checks and buttons then change that copy, re-estimate what
 * depends on the changed value and redraw through ShowHorizonCharacteristics. The curve number,
 * the REW and the description are not in work_ but stay in their controls until they are stored.
 * SoilSave is the way back: its callback stores the edits in the shared soil, divides the profile
 * into compartments and writes the file, in that order. Horizons are numbered from 1 in most
 * methods and from 0 in the arrays, with Idx between them.
 */
#include "soil/windows/SoilUnit.h"

#include "core/ClimateFile.h"
#include "core/Compartments.h"
#include "core/Fertility.h"
#include "core/FieldLimits.h"
#include "core/Global.h"
#include "core/Groundwater.h"
#include "core/Project.h"
#include "core/SoilFile.h"
#include "dialogs/ConfirmUnit.h"
#include "dialogs/ErrorTexts.h"
#include "dialogs/SaveAsDialog.h"
#include "dialogs/ValidatedInput.h"
#include "environment/Environment.h"
#include "environment/SaveEdited.h"
#include "environment/windows/ChangedFileQuestions.h"
#include "environment/windows/EditorExit.h"
#include "environment/windows/SaveAsTaken.h"
#include "runtime/Numbers.h"
#include "soil/SoilTextureTable.h"
#include "soil/windows/ParamRunoff.h"
#include "soil/windows/ProfileTexturePicker.h"
#include "soil/windows/SoilUnitPanels.h"
#include "soil/windows/TextureTableEditor.h"

#include <algorithm>

// Null until CreateSoilForms makes the window. That function makes it once and later calls leave
// it alone, so one window serves every showing, and whatever a showing leaves in its fields is
// still there when the next one starts.
TSoilNewMenu* SoilNewMenu = nullptr;

namespace {

// Turns a horizon number, counted from 1, into an array index: horizon 1 gives 0 and horizon 5
// gives 4. The range is not checked, so a number of 0 would give -1 and read before the array.
int Idx(int horizon) {
    return horizon - 1;
}

// The number in the trimmed text of a field, or `fallback` when it holds no number.
double RealOr(const ui::CustomEdit& edit, double fallback) {
    // Text that is no number is not refused here. The caller sends the fallback through the same
    // range check as a typed value, so an emptied Ksat field counts as 250.0, is stored as such
    // when the check accepts it, and is then shown by the redraw.
    auto v = rt::ParseReal(rt::Trim(edit.Text()));
    return v ? *v : fallback;
}
// The whole-number partner of RealOr. The fallback is each caller's own choice: 100 for
// penetrability, 0 for gravel, and the stored curve number for CN.
int IntOr(const ui::CustomEdit& edit, int fallback) {
    auto v = rt::ParseInt(rt::Trim(edit.Text()));
    return v ? *v : fallback;
}

// The horizon that row k of the working copy stands for, as storing the edits makes it (without its salt
// cells).
void CopyWorkingHorizon(const rep_SoilWorkingCopy& w, int k, rep_SoilHorizon& s) {
    s.HorizonName = w.HorizonName[k];
    s.Thickness = w.Thickness[k];
    s.SAT = w.SAT[k];
    s.FC = w.FC[k];
    s.WP = w.WP[k];
    s.Tau = w.Tau[k];
    s.Ksat = w.Ksat[k];
    s.Penetrability = w.Penetrability[k];
    s.GravelMass = w.GravelMass[k];
    s.SoilClass = w.SoilClass[k];
    s.CRa = w.CRa[k];
    s.CRb = w.CRb[k];
    // Must come last: it reads the gravel mass and SAT that were just copied into s. The working
    // copy has no gravel volume of its own, so a change of either value reaches the volume only
    // through this line.
    s.GravelVolume = EstimateGravelVolume(s.GravelMass, s.SAT);
}

// Trims first and then puts exactly one blank on each side, so "clay" and "  clay " both give "
// clay ". A blank name gives a caption of two blanks.
std::string BoxCaption(const std::string& name) {
    return " " + rt::Trim(name) + " ";
}

} // namespace

// Changes the string it is given, where WithoutBlanks returns the result and leaves its argument
// alone. EditsChanged uses that second form, because it compares names without altering them.
void RemoveBlanks(std::string& s) {
    s = WithoutBlanks(s);
}

// Rounds once and gives the same whole percent to the gauge and to the caption, so the two agree:
// a share of 0.854 shows as 85 in both. The horizon passed in should be complete, gravel volume
// included, as CopyWorkingHorizon makes it.
void ShowFineEarthAndTAW(const rep_SoilHorizon& horizon, ui::Gauge& fineEarth, ui::Label& share,
                         ui::Label& taw) {
    const int percent = static_cast<int>(rt::Round(100.0 * FineEarthShare(horizon)));
    fineEarth.SetProgress(percent);
    share.SetCaption(" " + std::to_string(percent) + "% ");
    taw.SetCaption(rt::FormatInt(rt::Round(TotalAvailableWater(horizon)), 6));
}

// A number outside 1 to 4 gives "undefined" and does not fail. SetSoilMenuCaptions relies on this,
// since it names the class of every row, including the rows beyond the number of horizons in use.
std::string SoilClassName(int soilClass) {
    switch (soilClass) {
    case 1:
        return LangText("sandy", "sablonneux");
    case 2:
        return LangText("loamy", "limoneux");
    case 3:
        return LangText("sandy clayey", "argilo-sableux");
    case 4:
        return LangText("silty clayey", "argileux limoneux");
    default:
        return LangText("undefined", "indéfini");
    }
}

// ---------------------------------------------------------------------------------------------------
// Layout
// ---------------------------------------------------------------------------------------------------

namespace {
// The horizon table and the rows of the characteristics pages.
constexpr int TableRowTop = 40;
// Row k starts at 40 + 26 * k: the fifth row starts at 144 and, 21 high, ends at 165, above the
// total depth at 172. A larger step or one more row would run into that label.
constexpr int TableRowStep = 26;
// The rows on the three characteristics pages start at 70 + 30 * k. The fifth starts at 190 and
// ends at 211, inside the page height of 240; a sixth would end at 241 and be cut off.
constexpr int CharacRowTop = 70;
constexpr int CharacRowStep = 30;
} // namespace

// Places the controls and connects their events. The only texts set here are the ones that are the
// same in both languages, such as row numbers, "a" and "b"; the others come from
// SetSoilMenuCaptions at each activation. No soil data is read, so the fields mean nothing until
// FillWorkingCopy has run.
TSoilNewMenu::TSoilNewMenu() : ui::Form("SoilNewMenu") {
    CloseWhenOpeningFails = true; // a file it cannot read leaves nothing to edit
    CloseBoxButton = &SaveButton; // the close box asks about unsaved edits as the exit button does
    BorderStyle = ui::bsDialog;
    Position = ui::poScreenCenter;
    SetBounds(0, 0, 900, 624);

    PageControlSoilProfile.SetBounds(0, 0, 900, 570);
    for (ui::TabSheet* t : {&TabSheetDescr, &TabSheetHor, &TabSheetSurf, &TabSheetCR})
        t->SetBounds(4, 24, 892, 542);

    // Description page.
    LabelFile.SetBounds(16, 24, 0, 13);
    // The name cannot be typed here. It is written by FillWorkingCopy and by the two exits that
    // give the soil another file name, and each takes it from SoilFile.
    FileNameEdit.SetBounds(130, 20, 300, 21);
    FileNameEdit.ReadOnly = true;
    FileNameEdit.TabStop = false;
    LabelDescription.SetBounds(16, 58, 0, 13);
    ProfDescriptionEdit.SetBounds(130, 54, 620, 21);

    // Horizons page: the table at the left.
    LabelHorizonHead.SetBounds(8, 8, 0, 13);
    LabelDescrHead.SetBounds(60, 8, 0, 13);
    LabelThicknessHead.SetBounds(250, 8, 0, 13);
    LabelThicknessUnit.SetBounds(262, 22, 0, 13);
    LabelTAWHead.SetBounds(330, 8, 0, 13);
    LabelTAWUnit.SetBounds(318, 22, 0, 13);
    for (int k = 0; k < NrHorizonRows; ++k) {
        const int top = TableRowTop + TableRowStep * k;
        LabelNr[k].SetBounds(24, top + 4, 0, 13);
        LabelNr[k].SetCaption(std::to_string(k + 1));
        EditL[k].SetBounds(50, top, 190, 21);
        // The file keeps so many characters of a name: a longer one would be shown whole and saved cut.
        EditL[k].MaxLength = MaxHorizonNameLength;
        EditD[k].SetBounds(250, top, 60, 21);
        LabelTAW[k].SetBounds(318, top + 4, 0, 13);
        // No picture of its own ships with the program: "..." says that it opens a list.
        Lib[k].SetBounds(370, top, 32, 21);
        Lib[k].SetCaption("...");
    }
    TotalDepthLabel.SetBounds(250, 172, 0, 13);
    LabelSelectFromList.SetBounds(8, 196, 0, 13);
    UpdateButton.SetBounds(8, 214, 330, 26);

    GroupBoxNumber.SetBounds(412, 4, 130, 66);
    LabelSoilHorizons.SetBounds(10, 18, 0, 13);
    LayerBox.SetBounds(10, 36, 60, 21);
    LayerBox.Style = ui::csDropDownList;
    // The position counts, not the text: item 0 stands for one horizon and item 4 for five.
    // FillWorkingCopy selects count - 1 and ChangeNumberOfHorizons adds 1 to the index, so the
    // order of the items must stay as it is.
    LayerBox.Items = {"   1", "   2", "   3", "   4", "   5"};
    GroupBoxPlot.SetBounds(552, 4, 230, 66);
    PlotSelection.SetBounds(10, 24, 90, 26);
    ComboBoxPlotSelection.SetBounds(108, 26, 112, 21);
    ComboBoxPlotSelection.Style = ui::csDropDownList;

    // Horizons page: the characteristics of each horizon.
    LabelCharacteristics.SetBounds(8, 250, 0, 13);
    PageControlCharac.SetBounds(8, 266, 430, 268);
    for (ui::TabSheet* t : {&TabHydro, &TabGravel, &TabPenetrability})
        t->SetBounds(4, 24, 422, 240);
    LabelRetention.SetBounds(40, 4, 0, 13);
    LabelFineSoil.SetBounds(40, 18, 0, 13);
    LabelHydraulic.SetBounds(250, 4, 0, 13);
    LabelConductivity.SetBounds(250, 18, 0, 13);
    LabelPWP.SetBounds(40, 36, 0, 13);
    LabelFC.SetBounds(110, 36, 0, 13);
    LabelSAT.SetBounds(180, 36, 0, 13);
    LabelVolPercent.SetBounds(110, 50, 0, 13);
    LabelKsat.SetBounds(250, 36, 0, 13);
    LabelKsatUnit.SetBounds(250, 50, 0, 13);
    LabelTauHead.SetBounds(370, 36, 0, 13);
    LabelGravel.SetBounds(40, 20, 0, 13);
    LabelGravelUnit.SetBounds(40, 36, 0, 13);
    LabelPlantAvailable.SetBounds(140, 36, 0, 13);
    LabelRootZone.SetBounds(40, 4, 0, 13);
    LabelExpansionRate.SetBounds(40, 18, 0, 13);
    LabelPercent.SetBounds(40, 36, 0, 13);
    LabelNihil.SetBounds(140, 50, 0, 13);
    LabelOptimal.SetBounds(250, 50, 0, 13);
    for (int k = 0; k < NrHorizonRows; ++k) {
        const int top = CharacRowTop + CharacRowStep * k;
        const std::string nr = std::to_string(k + 1);
        for (ui::Label* l : {&LabelNrHydro[k], &LabelNrGravel[k], &LabelNrPen[k]}) {
            l->SetBounds(16, top + 4, 0, 13);
            l->SetCaption(nr);
        }
        EditWP[k].SetBounds(40, top, 64, 21);
        EditFC[k].SetBounds(110, top, 64, 21);
        EditSAT[k].SetBounds(180, top, 64, 21);
        EditKsat[k].SetBounds(250, top, 110, 21);
        // The fields of a horizon stand in columns: their messages name them by the column's heading.
        EditWP[k].NamedBy = &LabelPWP;
        EditFC[k].NamedBy = &LabelFC;
        EditSAT[k].NamedBy = &LabelSAT;
        EditKsat[k].NamedBy = &LabelKsat;
        EditG[k].NamedBy = &LabelGravel;
        EditZexp[k].NamedBy = &LabelExpansionRate;
        EditD[k].NamedBy = &LabelThicknessHead;
        LabelTau[k].SetBounds(366, top + 4, 0, 13);
        EditG[k].SetBounds(40, top, 64, 21);
        GaugeFineSoil[k].SetBounds(140, top, 150, 21);
        GaugeFineSoil[k].ForeColor = ui::clOlive;
        LabelPAW[k].SetBounds(300, top + 4, 0, 13);
        EditZexp[k].SetBounds(40, top, 64, 21);
        GaugeZexp[k].SetBounds(140, top, 150, 21);
        GaugeZexp[k].ForeColor = ui::clLime;
    }

    // Horizons page: the two plot panels share the room at the right.
    for (ui::Panel* p : {&PanelProf, &PanelRestrictiveLayers}) {
        p->SetBounds(448, 76, 440, 460);
        p->Visible = false;
        p->Color = ui::clWhite;
    }
    LabelPorosity.SetBounds(70, 6, 0, 13);
    LabelProfPWP.SetBounds(70, 24, 0, 13);
    LabelProfFC.SetBounds(130, 24, 0, 13);
    LabelProfSAT.SetBounds(190, 24, 0, 13);
    LabelProfKsat.SetBounds(330, 6, 0, 13);
    LabelProfTAW.SetBounds(330, 24, 0, 13);
    // The scale's captions end clear of the drawing, which starts at 70, whatever the length of their words.
    for (ui::Label* l : {&LabelZeroMeter, &LabelSoilDepth1, &LabelSoilDepth2})
        l->Alignment = ui::taRightJustify;
    LabelZeroMeter.SetBounds(4, 54, 60, 13);
    LabelSoilDepth1.SetBounds(4, 84, 60, 13);
    LabelSoilDepth2.SetBounds(4, 98, 60, 13);
    for (int k = 0; k < NrHorizonRows; ++k) {
        ShapeWP[k].Brush.Color = DefaultHorizonColours[k];
        GaugeWater[k].ForeColor = ui::clBlue;
        GaugeWater[k].BackColor = ui::clWhite;
        GaugeWater[k].ShowText = false;
        ShapeTau[k].Brush.Color = DefaultHorizonColours[k];
    }
    LabelKey.SetBounds(70, 170, 0, 13);
    ShapeKeyPWP.SetBounds(70, 190, 16, 13);
    ShapeKeyPWP.Brush.Color = ui::clMaroon;
    LabelKeyPWP.SetBounds(92, 190, 0, 13);
    ShapeKeyFC.SetBounds(170, 190, 16, 13);
    ShapeKeyFC.Brush.Color = ui::clBlue;
    LabelKeyFC.SetBounds(192, 190, 0, 13);
    ShapeKeySAT.SetBounds(270, 190, 16, 13);
    ShapeKeySAT.Brush.Color = ui::clWhite;
    LabelKeySAT.SetBounds(292, 190, 0, 13);
    BitBtnClose1.SetBounds(330, 424, 100, 26);

    // The surface line is one pixel high at 39, so it ends exactly where the two root zone bars
    // begin, at 40. Moving one of them means moving the others.
    ShapeSurface.SetBounds(60, 39, 250, 1);
    ShapeZmax.SetBounds(60, 40, 14, 200);
    ShapeZmax.Brush.Color = ui::clNavy;
    ShapeZr.SetBounds(78, 40, 14, 200);
    ShapeZr.Brush.Color = ui::clFuchsia;
    GroupBoxRootingDepth.SetBounds(8, 346, 300, 84);
    LabelPotential.SetBounds(8, 16, 0, 13);
    LabelPotentialValue.SetBounds(170, 16, 0, 13);
    LabelRestricted.SetBounds(8, 32, 0, 13);
    LabelRestrictedValue.SetBounds(170, 32, 0, 13);
    LabelNo.SetBounds(8, 48, 0, 13);
    LabelNoRestrictive.SetBounds(32, 48, 0, 13);
    LabelNoLimiting.SetBounds(8, 64, 0, 13);
    GroupBoxPenLegend.SetBounds(316, 346, 116, 72);
    ShapeLegendOptimal.SetBounds(10, 20, 16, 13);
    ShapeLegendOptimal.Brush.Color = ui::clLime;
    LabelLegendOptimal.SetBounds(32, 20, 0, 13);
    ShapeLegendRestricted.SetBounds(10, 44, 16, 13);
    ShapeLegendRestricted.Brush.Color = ui::clFuchsia;
    LabelLegendRestricted.SetBounds(32, 44, 0, 13);
    BitBtnClose2.SetBounds(330, 428, 100, 26);

    // Soil surface page.
    LabelSurfaceTitle.SetBounds(16, 12, 0, 13);
    LabelSurfaceTitle.Font.Style = ui::fsBold;
    GroupBoxEvaporation.SetBounds(16, 40, 420, 150);
    LabelEvaporating.SetBounds(12, 22, 0, 13);
    LabelSurfaceLayer.SetBounds(12, 36, 0, 13);
    LabelREWName.SetBounds(12, 64, 0, 13);
    LabelREW.SetBounds(12, 78, 0, 13);
    ComboREW.SetBounds(200, 70, 60, 21);
    ComboREW.Style = ui::csDropDownList;
    // The index of an item is its REW in mm: item 7 is 7 mm. StoreSoilProfileEdits and
    // EditsChanged use the index directly as the value, so the list has to start at 0 and have no
    // gaps. The two widths give all the texts the same number of blanks in front.
    for (int rew = 0; rew <= 15; ++rew)
        ComboREW.Items.push_back(rt::FormatInt(rew, rew < 10 ? 4 : 3));
    LabelREWUnit.SetBounds(268, 74, 0, 13);
    LabelREWDefault.SetBounds(12, 112, 0, 13);
    REWLabel.SetBounds(200, 112, 0, 13);
    GroupBoxRunoff.SetBounds(450, 40, 430, 210);
    LabelCurveNumber.SetBounds(12, 22, 0, 13);
    LabelCN.SetBounds(12, 36, 0, 13);
    EditCN.SetBounds(220, 28, 60, 21);
    LabelProperManagement.SetBounds(12, 60, 0, 13);
    LabelCNDefault.SetBounds(12, 92, 0, 13);
    CNLabel.SetBounds(220, 92, 0, 13);
    LabelForGroup.SetBounds(12, 116, 0, 13);
    LabelHydrologicGroup1.SetBounds(220, 116, 0, 13);
    LabelClassification.SetBounds(12, 160, 0, 13);
    LabelHydrologicGroup2.SetBounds(340, 160, 0, 13);

    // Capillary-rise page: the plot at the left.
    PanelCRGraph.SetBounds(8, 8, 468, 524);
    LabelCRTitle.SetBounds(10, 6, 0, 13);
    LabelCRTitle.Font.Style = ui::fsBold;
    LabelCRFrom.SetBounds(10, 20, 0, 13);
    LabelSoilSurface.SetBounds(148, 44, 0, 13);
    LabelMmDay.SetBounds(380, 44, 0, 13);
    LabelGroundwater.SetBounds(2, 200, 0, 13);
    ShapeGroundwater.SetBounds(100, 60, 12, 400);
    ShapeGroundwater.Brush.Color = ui::clAqua;
    ImageSL.SetBounds(114, 60, 30, 400);
    ImageCR.SetBounds(148, 60, 280, 400);
    // Each frame lies one pixel outside its image: 113 is 114 - 1 and 32 is 30 + 2, and the same
    // holds for the wider pair. The brush is clear so that the frame does not paint over the
    // picture inside it.
    ShapeFrameSL.SetBounds(113, 59, 32, 402);
    ShapeFrameCR.SetBounds(147, 59, 282, 402);
    for (ui::Shape* s : {&ShapeFrameSL, &ShapeFrameCR})
        s->Brush.Style = ui::bsClear;
    ShapeEvapZone.SetBounds(434, 60, 8, 10);
    ShapeEvapZone.Brush.Color = ui::clRed;
    ShapeRootZone.SetBounds(448, 60, 8, 10);
    ShapeRootZone.Brush.Color = ui::clGreen;
    LabelForDepth.SetBounds(10, 472, 0, 13);
    LabelBelowSurface.SetBounds(10, 490, 0, 13);
    EditDGWT.SetBounds(330, 486, 60, 21);
    SpinButtonGwt.SetBounds(392, 486, 16, 21);
    LabelDGWTUnit.SetBounds(414, 490, 0, 13);

    // Capillary-rise page: options and calibration at the right.
    GroupBoxPlotOptions.SetBounds(484, 8, 400, 72);
    CheckBoxEvap.SetBounds(10, 20, 150, 17);
    LabelEvapMax.SetBounds(170, 22, 0, 13);
    CheckBoxZmax.SetBounds(10, 44, 150, 17);
    LabelZmaxMax.SetBounds(170, 46, 0, 13);
    // One row for each horizon, wide enough for the horizon's name over it.
    GroupBoxCalibrate.SetBounds(484, 88, 400, 320);
    LabelCalibrateGwt.SetBounds(10, 18, 0, 13);
    for (int k = 0; k < NrHorizonRows; ++k) {
        // Five boxes of 44 pixels, 46 apart, fill the room over the parameters button: the last
        // starts at 36 + 4 * 46 = 220 and ends at 264, and the button stands at 274.
        GroupBoxCR[k].SetBounds(10, 36 + 46 * k, 380, 44);
        ShapeCRColour[k].SetBounds(8, 20, 16, 16);
        ShapeCRColour[k].Brush.Color = DefaultHorizonColours[k];
        SpinButtonCR[k].SetBounds(40, 14, 20, 28);
    }
    ButtonCRParam.SetBounds(10, 274, 120, 28);
    GroupBoxCalibration.SetBounds(484, 416, 400, 64);
    DefButton.SetBounds(10, 24, 100, 28);

    // Takes the same rectangle as PanelCRGraph, so the parameters and the plot are two views of
    // one place. The panel starts hidden, and its visibility is always switched together with that
    // of the two frames.
    PanelParamCR.SetBounds(8, 8, 468, 524);
    PanelParamCR.Visible = false;
    LabelParamTitle.SetBounds(10, 6, 0, 13);
    LabelParamTitle.Font.Style = ui::fsBold;
    for (int k = 0; k < NrHorizonRows; ++k) {
        GroupBoxParam[k].SetBounds(10, 26 + 92 * k, 448, 88);
        LabelA[k].SetBounds(10, 24, 0, 13);
        LabelA[k].SetCaption("a");
        EditA[k].SetBounds(30, 20, 96, 21);
        LabelB[k].SetBounds(10, 52, 0, 13);
        LabelB[k].SetCaption("b");
        EditB[k].SetBounds(30, 48, 96, 21);
        for (ui::Edit* e : {&EditA[k], &EditB[k]}) {
            // The parameters a and b are only displayed. They change through the spin buttons, the
            // reset button and a new estimate after an edit of the horizon, so there is no check
            // here for typed values.
            e->ReadOnly = true;
            e->TabStop = false;
        }
        GroupBoxDefaults[k].SetBounds(140, 12, 160, 68);
        LabelDefA[k].SetBounds(10, 22, 0, 13);
        LabelDefB[k].SetBounds(10, 44, 0, 13);
        GroupBoxClass[k].SetBounds(310, 12, 128, 68);
        LabelClass[k].SetBounds(10, 32, 0, 13);
    }
    ClosePanelCRButton.SetBounds(368, 492, 90, 26);

    // Bottom bar.
    PanelButtons.SetBounds(0, 572, 900, 52);
    CancelButton.SetBounds(16, 10, 130, 32);
    ParamButton.SetBounds(156, 10, 160, 32);
    SaveButton.SetBounds(590, 10, 140, 32);
    SaveAsButton.SetBounds(744, 10, 140, 32);

    // Never shown to the user: these fields carry one horizon to the textural-class picker and
    // back. PutHorizonForPicker fills the five values, Lib1Click the name, and
    // TakeHorizonFromPicker reads them all after a class is chosen.
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&EditSoilLayer, &MkSAT, &MkFC, &MkWP, &Mktau, &MkRate})
        c->Visible = false;
    // The masks give the decimals that survive the trip through the picker: one for the water
    // contents and for Ksat, two for tau. PutHorizonForPicker formats with the same numbers of
    // decimals.
    MkSAT.EditMask = MkFC.EditMask = MkWP.EditMask = "99.9";
    Mktau.EditMask = "9.99";
    MkRate.EditMask = "99999.9";

    // Events.
    OnShow = [this](ui::Control&) {
        // Both flags are set before the focus moves. Moving it can leave a field that was being
        // edited in the previous showing and so run its check; with filled_ false that check
        // returns at once, and old text does not get into the working copy.
        newShowing_ = true;
        filled_ = false;
        SaveButton.SetFocus();
    };
    OnActivate = [this](ui::Control& s) { FormActivate(s); };
    SaveButton.OnClick = [this](ui::Control& s) { SaveButtonClick(s); };
    CancelButton.OnClick = [this](ui::Control& s) { CancelButtonClick(s); };
    // Escape cancels, and Cancel leaves whatever the field being typed holds.
    CancelButton.Cancel = true;
    SaveAsButton.OnClick = [this](ui::Control& s) { SaveAsButtonClick(s); };
    ParamButton.OnClick = [this](ui::Control& s) { ParamButtonClick(s); };
    UpdateButton.OnClick = [this](ui::Control& s) { UpdateButtonClick(s); };
    LayerBox.OnChange = [this](ui::Control& s) { LayerBoxChange(s); };
    PageControlSoilProfile.OnChange = [this](ui::Control& s) { PageControlSoilProfileChange(s); };
    PageControlCharac.OnChange = [this](ui::Control& s) { PageControlCharacChange(s); };
    PlotSelection.OnClick = [this](ui::Control& s) { PlotSelectionClick(s); };
    ComboBoxPlotSelection.OnChange = [this](ui::Control& s) { ComboBoxPlotSelectionChange(s); };
    BitBtnClose1.OnClick = [this](ui::Control& s) { BitBtnClose2Click(s); };
    BitBtnClose2.OnClick = [this](ui::Control& s) { BitBtnClose2Click(s); };
    ButtonCRParam.OnClick = [this](ui::Control& s) { ButtonCRParamClick(s); };
    ClosePanelCRButton.OnClick = [this](ui::Control& s) { ClosePanelCRButtonClick(s); };
    CheckBoxEvap.OnClick = [this](ui::Control& s) { CheckBoxEvapClick(s); };
    CheckBoxZmax.OnClick = [this](ui::Control& s) { CheckBoxZmaxClick(s); };
    DefButton.OnClick = [this](ui::Control& s) { DefButtonClick(s); };
    SpinButtonGwt.OnDownClick = [this](ui::Control& s) { SpinButtonGwtDownClick(s); };
    SpinButtonGwt.OnUpClick = [this](ui::Control& s) { SpinButtonGwtUpClick(s); };

    // A field is checked when it is left and when Enter is pressed in it; a click selects its text.
    auto checked = [](ui::CustomEdit& e, std::function<void(ui::Control&)> check) {
        // The same check hangs on leaving and on Enter, so it runs twice when Enter is pressed and
        // the field is then left: a check has to bear being repeated. The check is held by copy
        // because this helper's argument is gone after the call, while the field is captured by
        // reference, which works because it is a member of the window.
        e.OnExit = check;
        e.OnKeyDown = [check](ui::Control& s, int& key) {
            if (key == ui::VK_RETURN) check(s);
        };
        e.OnClick = [&e](ui::Control&) { e.SelectAll(); };
    };
    for (int k = 0; k < NrHorizonRows; ++k) {
        checked(EditL[k], [this](ui::Control& s) { HorizonNameExit(s); });
        checked(EditD[k], [this](ui::Control& s) { ReadDepthField(s); });
        for (ui::Edit* e : {&EditWP[k], &EditFC[k], &EditSAT[k]})
            checked(*e, [this](ui::Control& s) { ReadWaterContent(s); });
        checked(EditKsat[k], [this](ui::Control& s) { ReadKsatField(s); });
        checked(EditZexp[k], [this](ui::Control& s) { ReadPenetrability(s); });
        checked(EditG[k], [this](ui::Control& s) { ReadGravelMass(s); });
        Lib[k].OnClick = [this](ui::Control& s) { Lib1Click(s); };
        SpinButtonCR[k].OnDownClick = [this](ui::Control& s) { SpinButtonCR1DownClick(s); };
        SpinButtonCR[k].OnUpClick = [this](ui::Control& s) { SpinButtonCR1UpClick(s); };
    }
    checked(EditCN, [this](ui::Control& s) { ReadCurveNumber(s); });
    EditDGWT.OnExit = [this](ui::Control& s) { EditDGWTExit(s); };
    EditDGWT.OnKeyDown = [this](ui::Control& s, int& key) { EditDGWTKeyDown(s, key); };
    EditDGWT.OnClick = [this](ui::Control&) { EditDGWT.SelectAll(); };
    ProfDescriptionEdit.OnClick = [this](ui::Control&) { ProfDescriptionEdit.SelectAll(); };
}

// ---------------------------------------------------------------------------------------------------
// Captions
// ---------------------------------------------------------------------------------------------------

void TSoilNewMenu::SetSoilMenuCaptions() {
    // Runs at every activation, after the working copy has been filled, because some captions show
    // values from work_: the soil classes and the total depth. It changes texts and a few
    // positions but no soil value, so it can run again while edits are pending.
    SetCaption(LangText(" Soil profile characteristics", " Caractéristiques du profil de sol"));
    TabSheetDescr.SetCaption(" Description  ");
    TabSheetHor.SetCaption(
        LangText(" Characteristics of soil horizons  ", " Caractéristiques des horizons  "));
    TabSheetSurf.SetCaption(LangText(" Soil surface  ", " Surface du sol  "));
    TabSheetCR.SetCaption(LangText(" Capillary rise ", " Remontée capillaire "));
    CancelButton.SetCaption(LangText("Cancel", "Annuler"));
    ParamButton.SetCaption(LangText("Program settings", "Paramètres"));
    SaveButton.SetCaption(LangText("Main Menu", "Menu principal"));
    SaveAsButton.SetCaption(LangText("Save as", "Enregistrer sous"));

    LabelFile.SetCaption(LangText("File", "Fichier"));
    LabelDescription.SetCaption("Description");

    LabelHorizonHead.SetCaption("horizon");
    LabelDescrHead.SetCaption("description");
    LabelThicknessHead.SetCaption(LangText("thickness", "épaisseur"));
    LabelThicknessUnit.SetCaption("(m)");
    LabelTAWHead.SetCaption(LangText("TAW", "RU"));
    LabelTAWHead.Hint = LangText("Total Available Water", "Réserve utile totale");
    LabelTAWUnit.SetCaption("(mm/m)");
    for (ui::Button& b : Lib)
        b.Hint = LangText("Select indicative hydraulic properties from list",
                          "Sélectionner des propriétés hydrauliques indicatives dans la liste");
    LabelSelectFromList.SetCaption(
        LangText("Click button to select indicative hydraulic properties from list",
                 "Cliquer le bouton pour choisir des propriétés hydrauliques"));
    UpdateButton.SetCaption(LangText("Update list of soil hydraulic characteristics",
                                     "Mise à jour de la liste des caractéristiques"));
    GroupBoxNumber.SetCaption(LangText("Number", "Nombre"));
    LabelSoilHorizons.SetCaption(LangText("soil horizons", "horizons du sol"));
    GroupBoxPlot.SetCaption(LangText("Plot", "Graphique"));
    PlotSelection.SetCaption(LangText("Plot", "Graphique"));
    // Replacing the items can drop the selection, so the choice is saved first and put back
    // afterwards. The index is kept and not the text, because the text changes with the language.
    const int plotChoice = ComboBoxPlotSelection.ItemIndex();
    ComboBoxPlotSelection.Items = {LangText("soil water", "l'eau du sol"),
                                   LangText("penetrability", "pénétrabilité")};
    ComboBoxPlotSelection.SetItemIndex(plotChoice);

    LabelCharacteristics.SetCaption(LangText("Characteristics", "Caractéristiques"));
    TabHydro.SetCaption(LangText("Soil water  ", "Eau sol "));
    TabGravel.SetCaption(LangText("  Stoniness ", " Nature pierreuse "));
    TabPenetrability.SetCaption(LangText("  Penetrability ", "  Pénétrabilité "));
    LabelRetention.SetCaption(LangText(" retention ", " rétention "));
    LabelFineSoil.SetCaption(LangText("in fine soil fraction", "dans la terre fine"));
    LabelHydraulic.SetCaption(LangText(" hydraulic ", " conductivité "));
    LabelConductivity.SetCaption(LangText(" conductivity ", " hydraulique "));
    LabelPWP.SetCaption(LangText("PWP", "PFP"));
    LabelPWP.Hint = LangText("Permanent Wilting Point", "Point de flétrissement permanent");
    LabelFC.SetCaption(LangText("FC", "CC"));
    LabelFC.Hint = LangText("Field Capacity", "Capacité au champ");
    LabelSAT.SetCaption("SAT");
    LabelSAT.Hint = "Saturation";
    LabelVolPercent.SetCaption("(vol%)");
    LabelKsat.SetCaption("Ksat");
    LabelKsat.Hint = LangText("Saturated hydraulic conductivity", "Conductivité hydraulique à saturation");
    LabelKsatUnit.SetCaption(LangText("mm/day", "mm/jour"));
    LabelTauHead.SetCaption("tau");
    LabelTauHead.Hint = LangText("Drainage characteristic", "Caractéristique de drainage");
    LabelGravel.SetCaption(LangText(" gravel ", " gravier "));
    LabelGravelUnit.SetCaption(LangText("(mass %)", "(% masse)"));
    LabelPlantAvailable.SetCaption(
        LangText(" plant available water (%) ", " eau disponible pour la plante (%) "));
    LabelRootZone.SetCaption(LangText(" root zone ", " zone racinaire "));
    LabelExpansionRate.SetCaption(LangText("expansion rate", "taux d'expansion"));
    LabelPercent.SetCaption("(%)");
    LabelNihil.SetCaption(LangText("nihil ", "nul "));
    LabelOptimal.SetCaption(LangText(" optimal", " optimal"));

    LabelPorosity.SetCaption(LangText(" porosity (fine soil fraction)  ", " porosité (terre fine)  "));
    LabelZeroMeter.SetCaption(LangText("0 meter", "0 mètre"));
    LabelSoilDepth1.SetCaption(LangText("soil", "profondeur"));
    LabelSoilDepth2.SetCaption(LangText("depth", "du sol"));
    LabelProfPWP.SetCaption(LangText("PWP", "PFP"));
    LabelProfFC.SetCaption(LangText("FC", "CC"));
    LabelProfSAT.SetCaption("saturation");
    LabelProfKsat.SetCaption(LangText("Ksat (mm/day)", "Ksat (mm/jour)"));
    LabelProfTAW.SetCaption(LangText("TAW", "RU"));
    // The second row of headings stays below the first whatever the height of the font.
    const int secondRow = std::max(
        24, std::max(LabelPorosity.Top + LabelPorosity.Height, LabelProfKsat.Top + LabelProfKsat.Height) + 2);
    // With labels 13 high the first row ends at 6 + 13 = 19, and 19 + 2 = 21 is less than 24, so
    // the planned position stands. With labels 20 high the result is 28 and all four headings move
    // down together.
    for (ui::Label* l : {&LabelProfPWP, &LabelProfFC, &LabelProfSAT, &LabelProfTAW})
        l->Top = secondRow;
    LabelKey.SetCaption(LangText("key", "légende"));
    LabelKeyPWP.SetCaption(LangText("PWP", "PFP"));
    LabelKeyFC.SetCaption(LangText("FC", "CC"));
    LabelKeySAT.SetCaption("saturation");
    BitBtnClose1.SetCaption(LangText("Close plot", "Fermer"));
    BitBtnClose2.SetCaption(LangText("Close plot", "Fermer"));
    GroupBoxRootingDepth.SetCaption(LangText(" Rooting depth ", " Profondeur d'enracinement "));
    LabelPotential.SetCaption(LangText(" potential:............", " potentielle:..........."));
    LabelRestricted.SetCaption(LangText(" restricted:...........", " restreinte:............"));
    LabelNo.SetCaption(LangText("no ", "pas d'"));
    LabelNoRestrictive.SetCaption(LangText("restrictive horizon(s)", "horizon(s) restrictif(s)"));
    // The rest of the line follows "no " / "pas d'", whose width depends on the language.
    LabelNoRestrictive.Left = LabelNo.Left + LabelNo.Width;
    LabelNoLimiting.SetCaption(LangText("limiting root zone expansion", "limitant l'expansion des racines"));
    GroupBoxPenLegend.SetCaption(LangText(" Penetrability ", " Pénétrabilité "));
    LabelLegendOptimal.SetCaption("optimal");
    LabelLegendRestricted.SetCaption(LangText("restricted", "restreinte"));

    LabelSurfaceTitle.SetCaption(
        LangText("Soil surface characteristics", "Caractéristiques de la surface du sol"));
    GroupBoxEvaporation.SetCaption(LangText("Soil evaporation", "Évaporation du sol"));
    LabelEvaporating.SetCaption(LangText(" evaporating ", " couche de surface "));
    LabelSurfaceLayer.SetCaption(LangText(" soil surface layer", " évaporante"));
    LabelREWName.SetCaption(LangText(" Readily Evaporable Water ", " Eau facilement évaporable "));
    LabelREW.SetCaption(LangText(" REW", " EFE"));
    LabelREWUnit.SetCaption("mm");
    LabelREWDefault.SetCaption(LangText("Default value", "Valeur par défaut"));
    REWLabel.Hint =
        LangText("by considering FC and PWP of top horizon", "d'après CC et PFP de l'horizon supérieur");
    GroupBoxRunoff.SetCaption(LangText("Surface runoff", "Ruissellement de surface"));
    LabelCurveNumber.SetCaption(LangText(" Curve Number ", " Numéro de courbe "));
    LabelCN.SetCaption("CN");
    LabelProperManagement.SetCaption(
        LangText("for proper field management", "pour une bonne gestion du champ"));
    LabelCNDefault.SetCaption(LangText("Default value", "Valeur par défaut"));
    CNLabel.Hint = LangText("by considering Ksat of top horizon", "d'après Ksat de l'horizon supérieur");
    LabelForGroup.SetCaption(LangText("for hydrologic soil group :", "pour le groupe hydrologique :"));
    LabelClassification.SetCaption(LangText("classification based on Ksat of top horizon",
                                            "classification d'après Ksat de l'horizon supérieur"));

    LabelCRTitle.SetCaption(LangText("Capillary rise", "Remontée capillaire"));
    LabelCRFrom.SetCaption(LangText("from groundwater table", "depuis la nappe phréatique"));
    LabelSoilSurface.SetCaption(LangText("soil surface", "surface du sol"));
    LabelMmDay.SetCaption(LangText("mm/day", "mm/jour"));
    LabelGroundwater.SetCaption(LangText("  groundwater   ", "  nappe   "));
    LabelCalibrateGwt.SetCaption(LangText("  groundwater   ", "  nappe   "));
    LabelForDepth.SetCaption(LangText("For depth groundwater table", "Pour une profondeur de la nappe"));
    LabelBelowSurface.SetCaption(LangText("below soil surface.................................",
                                          "sous la surface du sol.............................."));
    LabelDGWTUnit.SetCaption("m");
    GroupBoxPlotOptions.SetCaption(LangText("  Plot  ", "  Graphique  "));
    CheckBoxEvap.SetCaption(LangText("Evaporation zone", "Zone d'évaporation"));
    CheckBoxZmax.SetCaption(LangText("Rooting depth", "Profondeur racinaire"));
    GroupBoxCalibrate.SetCaption(LangText(" calibrate", " calibrer"));
    // The button names the view it leads to, not the one on screen, so the text depends on whether
    // the parameters panel is open. ButtonCRParamClick and ClosePanelCRButtonClick follow the same
    // rule; change the three together.
    ButtonCRParam.SetCaption(PanelParamCR.Visible ? LangText("Plot", "Graphique")
                                                  : LangText("Parameters", "Paramètres"));
    GroupBoxCalibration.SetCaption(LangText(" Calibration ", " Calibrage "));
    DefButton.SetCaption(LangText(" Reset", " Réinitialiser"));
    LabelParamTitle.SetCaption(LangText("Parameters capillary rise", "Paramètres de la remontée capillaire"));
    for (int k = 0; k < NrHorizonRows; ++k) {
        GroupBoxDefaults[k].SetCaption(LangText(" defaults ", " par défaut "));
        GroupBoxClass[k].SetCaption(LangText(" soil class ", " classe de sol "));
        LabelClass[k].SetCaption(SoilClassName(work_.SoilClass[k]));
    }
    ClosePanelCRButton.SetCaption(LangText("Close", "Fermer"));
    // Needs the working copy of this showing: run before FillWorkingCopy, this would show the
    // depth left by the previous soil.
    TotalDepthLabel.SetCaption(rt::FormatReal(work_.TotalDepth, 6, 2) + LangText(" meter", " mètre"));
}

// ---------------------------------------------------------------------------------------------------
// Activation: the working copy is filled once per showing; a later activation (after a dialog opened
// from here has closed) keeps what the user has typed.
// ---------------------------------------------------------------------------------------------------

void TSoilNewMenu::FormActivate(ui::Control&) {
    // The flag is cleared before filling, so an activation that arrives meanwhile does not fill a
    // second time. filled_ is set only afterwards, so the field checks ignore events caused by the
    // texts that FillWorkingCopy writes. Later activations skip this block and only renew the
    // captions.
    if (newShowing_) {
        newShowing_ = false;
        FillWorkingCopy();
        filled_ = true;
    }
    SetSoilMenuCaptions();
}

// Loads the soil in use into work_ and then into the controls. The values come first because the
// drawing and the redraw take everything from work_. All rows are hidden before the redraw, so
// rows of an earlier soil with more horizons do not stay visible.
void TSoilNewMenu::FillWorkingCopy() {
    rep_SoilWorkingCopy& w = work_;
    // The list needs its items before item 0 can be selected below. SetSoilMenuCaptions fills it
    // too, but FormActivate calls that only after this method, so at the first showing the list
    // would still be empty.
    ComboBoxPlotSelection.Items = {LangText("soil water", "l'eau du sol"),
                                   LangText("penetrability", "pénétrabilité")};
    FileNameEdit.SetText(ShownFileName(SoilFile));
    ProfDescriptionEdit.SetText(SoilDescription);
    PageControlSoilProfile.SetActivePage(&TabSheetDescr);
    ComboBoxPlotSelection.SetItemIndex(0);
    PanelProf.Visible = false;
    PanelRestrictiveLayers.Visible = false;
    SaveButton.SetFocus();

    w.HorizonColour = DefaultHorizonColours;
    for (int k = 0; k < NrHorizonRows; ++k) {
        ShapeCRColour[k].Brush.Color = w.HorizonColour[k];
        ShapeWP[k].Brush.Color = w.HorizonColour[k];
        ShapeTau[k].Brush.Color = w.HorizonColour[k];
    }

    EditCN.SetText(rt::FormatInt(SoilProfile.CurveNumber, 4));
    HideHorizonRows();

    // Keeps the count within the rows that the window has. A profile that claims 0 horizons is
    // edited as one with a single horizon; EditsChanged then finds a different count and reports a
    // change even if nothing was typed.
    const int count = std::clamp(SoilProfile.HorizonCount, 1, NrHorizonRows);
    for (int k = 0; k < count; ++k)
        TakeHorizonAsRead(k);
    w.NrSoilLayers = count;
    // Records how many rows of the copy hold values. ChangeNumberOfHorizons starts from it to find
    // the rows it has to fill, so it must equal the number of horizons just loaded.
    w.ShownNrSoilLayers = count;
    LayerBox.SetItemIndex(count - 1);

    // Starts at the second row because the first is always in use and gets its texts in the loop
    // below. Blanking the others removes names and thicknesses that an earlier soil left in the
    // window.
    for (int k = 1; k < NrHorizonRows; ++k) {
        EditL[k].SetText("");
        EditD[k].SetText("");
    }
    for (int k = 0; k < count; ++k) {
        EditL[k].SetText(w.HorizonName[k]);
        EditD[k].SetText(rt::FormatReal(w.Thickness[k], 6, 2));
    }
    DrawSoilProfile(w.TotalDepth);
    ShowHorizonCharacteristics();

    // A value outside the list (a file written elsewhere) would leave no item selected and be stored as
    // -1: the nearest item is shown instead.
    ComboREW.SetItemIndex(std::clamp(SoilProfile.REW, 0, 15));

    // The groundwater depth is divided by 100 to give metres: 150 becomes 1.50. A negative depth
    // cannot be plotted, so the plot starts at 4.0 m instead. The value serves this page only and
    // is not stored with the soil.
    w.GwtDepthForPlot = GroundWaterDepth < 0 ? 4.0 : GroundWaterDepth / 100.0;
    EditDGWT.SetText(rt::FormatReal(w.GwtDepthForPlot, 8, 2));
    PlaceWaterTableMarks();
    RedrawCapillaryRise();
    // Each showing starts with the plot, whichever view was open last. The caption of the button
    // is not set here: SetSoilMenuCaptions derives it from this visibility right after the
    // filling.
    PanelParamCR.Visible = false;
    ShapeFrameSL.Visible = true;
    ShapeFrameCR.Visible = true;
    ShowEvaporationAndRootZoneMarks();

    WritePenetrabilityDepthLabels();
}

// ---------------------------------------------------------------------------------------------------
// Derived values
// ---------------------------------------------------------------------------------------------------

void TSoilNewMenu::ShowCRParameters(int horizon) {
    // Shows six decimals, the same precision with which EditsChanged compares a and b, so a change
    // that counts as an edit is one that can be seen here.
    const int k = Idx(horizon);
    EditA[k].SetText(rt::FormatReal(work_.CRa[k], 10, 6));
    EditB[k].SetText(rt::FormatReal(work_.CRb[k], 10, 6));
}

// The common last step after an edit. It rewrites the characteristics fields of every horizon in
// use from work_, so a new value must be stored there first or the old one comes back. Names and
// thicknesses are not rewritten: whoever sets those also sets EditL and EditD. Rows beyond
// NrSoilLayers are left alone.
void TSoilNewMenu::ShowHorizonCharacteristics() {
    rep_SoilWorkingCopy& w = work_;
    for (int i = 1; i <= w.NrSoilLayers; ++i) {
        const int k = Idx(i);
        if (i > 1) {
            GroupBoxCR[k].Visible = true;
            GroupBoxParam[k].Visible = true;
            StackRetentionRow(i);
        }
        GroupBoxCR[k].SetCaption(BoxCaption(w.HorizonName[k]));
        GroupBoxParam[k].SetCaption(BoxCaption(w.HorizonName[k]));
        LabelClass[k].SetCaption(rt::Trim(SoilClassName(w.SoilClass[k])));

        // Tau has no field to type in and follows Ksat: the value loaded from the soil or taken
        // from the picker is replaced here on each redraw. It must be set before the horizon is
        // copied below, which takes it along.
        w.Tau[k] = EstimateTau(w.Ksat[k]);
        LabelTau[k].SetCaption(rt::FormatReal(w.Tau[k], 7, 2));

        EditSAT[k].SetText(rt::FormatReal(w.SAT[k], 7, 1));
        EditFC[k].SetText(rt::FormatReal(w.FC[k], 7, 1));
        EditWP[k].SetText(rt::FormatReal(w.WP[k], 7, 1));
        EditKsat[k].SetText(rt::FormatReal(w.Ksat[k], 18, 1));
        EditZexp[k].SetText(rt::FormatInt(w.Penetrability[k], 6));
        EditG[k].SetText(rt::FormatInt(w.GravelMass[k], 6));
        GaugeZexp[k].SetProgress(w.Penetrability[k]);

        // A temporary horizon, because the fine earth share and the available water are computed
        // from a full rep_SoilHorizon with its gravel volume. Using SoilHorizons[k] instead would
        // show the soil in use and not the edits.
        rep_SoilHorizon horizon;
        CopyWorkingHorizon(w, k, horizon);
        ShowFineEarthAndTAW(horizon, GaugeFineSoil[k], LabelPAW[k], LabelTAW[k]);

        // The estimates go into local variables so that they can stand as defaults beside the a
        // and b in use. Writing them to work_ would undo a calibration at every redraw.
        double a = 0.0, b = 0.0;
        EstimateCapillaryRiseParameters(w.SoilClass[k], w.Ksat[k], a, b);
        LabelDefA[k].SetCaption("a " + rt::FormatReal(a, 10, 6));
        LabelDefB[k].SetCaption("b " + rt::FormatReal(b, 10, 6));
        ShowCRParameters(i);

        ShowHorizonRow(i);
    }
    ShowRestrictedRootingDepth();
    ShowSoilSurfaceEstimates();
    RedrawCapillaryRise();
}

// The defaults of the soil surface that the top horizon suggests; the values chosen are left as they are.
void TSoilNewMenu::ShowSoilSurfaceEstimates() {
    rep_SoilWorkingCopy& w = work_;
    CNLabel.SetCaption("(CN =" + rt::FormatInt(EstimateCN(w.Ksat[0]), 3) + ")");
    // The group is kept in work_ as well as shown, because ParamButtonClick hands it to the
    // settings dialog. It therefore has to be renewed whenever Ksat of the top horizon changes,
    // which each redraw does.
    w.HydrologicGroup = HydrologicSoilGroup(w.Ksat[0]);
    LabelHydrologicGroup1.SetCaption(HydrologicGroupText(w.HydrologicGroup));
    LabelHydrologicGroup2.SetCaption(HydrologicGroupText(w.HydrologicGroup));
    REWLabel.SetCaption("(" + std::to_string(EstimateREW(w.WP[0], w.FC[0])) + " mm)");
}

// The class the reader derives from the horizon's values, and the capillary rise estimated for it.
void TSoilNewMenu::EstimateAfresh(int horizon) {
    rep_SoilWorkingCopy& w = work_;
    const int k = Idx(horizon);
    w.SoilClass[k] = DetermineSoilClass(w.SAT[k], w.FC[k], w.WP[k], w.Ksat[k]);
    // Comes after the class, which is one of its inputs: in the other order a and b would belong
    // to the class that the horizon had before the edit.
    EstimateCapillaryRiseParameters(w.SoilClass[k], w.Ksat[k], w.CRa[k], w.CRb[k]);
    // The new estimate uses Ksat unscaled, so the calibration multiplier goes back to 1 with it.
    // The next step up then estimates with 1.01 times Ksat, and not with a multiplier reached for
    // the earlier values.
    w.CRKsatFactor[k] = 1.0;
    // A horizon whose values are back to those of the soil in use keeps its class and capillary rise, which
    // a calibration may have set: a value typed and typed back changes nothing.
    if (k < SoilProfile.HorizonCount) {
        const rep_SoilHorizon& s = SoilHorizons[k];
        // The four values are exactly the inputs of DetermineSoilClass, and all of them must match
        // without tolerance. If three are back and one still differs, the fresh class and estimate
        // stand.
        if (s.SAT == w.SAT[k] && s.FC == w.FC[k] && s.WP == w.WP[k] && s.Ksat == w.Ksat[k]) {
            w.SoilClass[k] = s.SoilClass;
            w.CRa[k] = s.CRa;
            w.CRb[k] = s.CRb;
        }
    }
}

// The starting values keep the order that soil water needs, WP 10 below FC 30 below SAT 50, and
// are set before EstimateAfresh, which reads them. The caller supplies the name. Only the
// thickness field is written here, because ShowHorizonCharacteristics fills the others but not
// that one.
void TSoilNewMenu::SetNewHorizonDefaults(int horizon) {
    rep_SoilWorkingCopy& w = work_;
    const int k = Idx(horizon);
    w.Thickness[k] = 0.40;
    EditD[k].SetText(rt::FormatReal(w.Thickness[k], 6, 2));
    w.SAT[k] = 50.0;
    w.FC[k] = 30.0;
    w.WP[k] = 10.0;
    w.Ksat[k] = 500.0;
    w.Penetrability[k] = 100;
    w.GravelMass[k] = 0;
    EstimateAfresh(horizon);
}

// Horizon k + 1 as the soil in use holds it.
void TSoilNewMenu::TakeHorizonAsRead(int k) {
    // Takes an index counted from 0, unlike the methods around it that take a horizon number. The
    // fields are not touched: the callers write the name and the thickness, and the redraw does
    // the rest.
    rep_SoilWorkingCopy& w = work_;
    const rep_SoilHorizon& s = SoilHorizons[k];
    w.HorizonName[k] = s.HorizonName;
    // What the file holds: the state may have deepened the last horizon to the crop's roots.
    w.Thickness[k] = HorizonThicknessInFile(k);
    w.SAT[k] = s.SAT;
    w.FC[k] = s.FC;
    w.WP[k] = s.WP;
    w.Tau[k] = s.Tau;
    w.Ksat[k] = s.Ksat;
    w.Penetrability[k] = s.Penetrability;
    w.GravelMass[k] = s.GravelMass;
    w.SoilClass[k] = s.SoilClass;
    w.CRa[k] = s.CRa;
    w.CRb[k] = s.CRb;
    // The soil keeps a and b but not the multiplier that led to them, so a loaded horizon starts
    // at 1. Its first calibration step therefore estimates from 0.99 or 1.01 times Ksat and does
    // not continue from the loaded a and b.
    w.CRKsatFactor[k] = 1.0;
}

void TSoilNewMenu::ChangeNumberOfHorizons() {
    rep_SoilWorkingCopy& w = work_;
    // With nothing selected the index is -1, which gives 0 and is raised to 1, so the profile
    // keeps at least one horizon.
    w.NrSoilLayers = std::clamp(LayerBox.ItemIndex() + 1, 1, NrHorizonRows);
    HideHorizonRows();
    if (w.NrSoilLayers != w.ShownNrSoilLayers) {
        // Runs only when the number grows: from 2 to 4 it fills rows 3 and 4 and leaves rows 1 and
        // 2 with their edits. When the number shrinks nothing is cleared, but a horizon that was
        // dropped and comes back is filled afresh, so the edits made in it before are gone.
        for (int i = w.ShownNrSoilLayers + 1; i <= w.NrSoilLayers; ++i) {
            // A horizon of the soil in use comes back as it was: fewer horizons picked and then as many
            // again leave the soil as it was.
            if (Idx(i) < SoilProfile.HorizonCount) {
                TakeHorizonAsRead(Idx(i));
                EditD[Idx(i)].SetText(rt::FormatReal(w.Thickness[Idx(i)], 6, 2));
            } else {
                SetNewHorizonDefaults(i);
                w.HorizonName[Idx(i)] = "horizon " + std::to_string(i);
            }
            EditL[Idx(i)].SetText(w.HorizonName[Idx(i)]);
        }
        w.ShownNrSoilLayers = w.NrSoilLayers;
        DrawSoilProfile(w.TotalDepth);
    }
    // Also when the same number was picked again: the rows just hidden belong to horizons in use.
    ShowHorizonCharacteristics();
}

// ---------------------------------------------------------------------------------------------------
// Field checks
// ---------------------------------------------------------------------------------------------------

int TSoilNewMenu::HorizonOfSender(const ui::Control& sender) const {
    // Finds the row by comparing addresses, so it knows only the controls listed here. A control
    // that is not listed counts as horizon 1: a new field or button for each horizon must be added
    // to this test, or its edits would land in the top horizon.
    for (int k = 0; k < NrHorizonRows; ++k)
        if (&sender == &EditL[k] || &sender == &EditD[k] || &sender == &EditWP[k] || &sender == &EditFC[k] ||
            &sender == &EditSAT[k] || &sender == &EditKsat[k] || &sender == &EditZexp[k] ||
            &sender == &EditG[k] || &sender == &Lib[k] || &sender == &SpinButtonCR[k])
            return k + 1;
    return 1;
}

void TSoilNewMenu::HorizonNameExit(ui::Control& sender) {
    // Every field check starts with this test. Until the copy has been filled for this showing,
    // the fields hold texts of an earlier soil or none, and reading them would put these into
    // work_.
    if (!filled_) return;
    const int k = Idx(HorizonOfSender(sender));
    // Cuts to the same length as the field's own limit, so the name in the copy is the one that
    // the file can keep. A name enters no estimate, so two captions are renewed and the full
    // redraw is not needed.
    work_.HorizonName[k] = FirstChars(EditL[k].Text(), MaxHorizonNameLength);
    GroupBoxCR[k].SetCaption(BoxCaption(work_.HorizonName[k]));
    GroupBoxParam[k].SetCaption(BoxCaption(work_.HorizonName[k]));
}

void TSoilNewMenu::ReadDepthField(ui::Control& sender) {
    if (!filled_) return;
    const int k = Idx(HorizonOfSender(sender));
    // The check comes before the store, so a refused thickness leaves the copy and the drawing as
    // they were. Text that is no number is tried as 0.1 m. The profile is drawn again because a
    // new thickness shifts every horizon below it.
    double v = RealOr(EditD[k], 0.1);
    if (!CheckRealRange(v, 6, 2, limits::HorizonThickness.Low, limits::HorizonThickness.High, EditD[k]))
        return;
    work_.Thickness[k] = v;
    DrawSoilProfile(work_.TotalDepth);
    ShowHorizonCharacteristics();
}

void TSoilNewMenu::ReadWaterContent(ui::Control& sender) {
    if (!filled_) return;
    rep_SoilWorkingCopy& w = work_;
    const int horizon = HorizonOfSender(sender);
    const int k = Idx(horizon);
    // One handler serves three fields, and the address of the sender tells which it is. The choice
    // steers both the limits and the place where the value is stored, so the two must be picked in
    // the same way; anything that is neither WP nor FC counts as SAT.
    const Retention which = &sender == &EditWP[k]   ? Retention::WP
                            : &sender == &EditFC[k] ? Retention::FC
                                                    : Retention::SAT;
    double* value = which == Retention::WP ? &w.WP[k] : which == Retention::FC ? &w.FC[k] : &w.SAT[k];
    // The limits hold one decimal, as the field does: a limit a rounding error away from what the field
    // shows would refuse that very value the next time the field is left.
    const FieldLimits retention = RetentionLimits(which, w.SAT[k], w.FC[k], w.WP[k]);
    const double lo = retention.Low, hi = retention.High;
    ui::Edit& edit = static_cast<ui::Edit&>(sender);
    // The limits come from the current water contents of the same horizon. Text that is no number
    // is replaced by their middle: limits of 10.0 and 50.0 give 30.0, which lies inside the range
    // whatever the limits are.
    double v = RealOr(edit, (lo + hi) / 2.0);
    if (!CheckRealRange(v, 7, 1, lo, hi, edit)) return;
    *value = v;
    EstimateAfresh(horizon);
    ShowHorizonCharacteristics();
}

void TSoilNewMenu::ReadKsatField(ui::Control& sender) {
    if (!filled_) return;
    const int horizon = HorizonOfSender(sender);
    const int k = Idx(horizon);
    double v = RealOr(EditKsat[k], 250.0);
    // Refused text leaves Ksat, and what is estimated from it, as they were.
    if (!CheckRealRange(v, 18, 1, limits::Ksat.Low, limits::Ksat.High, EditKsat[k])) return;
    work_.Ksat[k] = v;
    // Some classes depend on Ksat: the class is the one the reader derives from the saved horizon.
    EstimateAfresh(horizon);
    ShowHorizonCharacteristics();
}

void TSoilNewMenu::ReadPenetrability(ui::Control& sender) {
    if (!filled_) return;
    const int horizon = HorizonOfSender(sender);
    const int k = Idx(horizon);
    int v = IntOr(EditZexp[k], 100);
    // The top horizon has its own limits. No new estimate follows, because penetrability is not an
    // input of the soil class or the capillary rise; the redraw is enough to renew the gauge and
    // the restricted rooting depth.
    const FieldLimits& l = horizon == 1 ? limits::TopPenetrability : limits::Penetrability;
    if (!CheckIntegerRange(v, l.LowWhole(), l.HighWhole(), EditZexp[k], 6)) return;
    work_.Penetrability[k] = v;
    ShowHorizonCharacteristics();
}

void TSoilNewMenu::ReadGravelMass(ui::Control& sender) {
    if (!filled_) return;
    const int k = Idx(HorizonOfSender(sender));
    // An emptied field means no gravel. The soil class does not depend on gravel, so
    // EstimateAfresh is not called and a calibration stays; the gravel volume and the available
    // water follow during the redraw, through CopyWorkingHorizon.
    int v = IntOr(EditG[k], 0);
    if (!CheckIntegerRange(v, limits::GravelMass.LowWhole(), limits::GravelMass.HighWhole(), EditG[k], 6))
        return;
    work_.GravelMass[k] = v;
    ShowHorizonCharacteristics();
}

void TSoilNewMenu::ReadCurveNumber(ui::Control&) {
    if (!filled_) return;
    // Nothing goes into work_: the curve number lives in its field, and EditsChanged and
    // StoreSoilProfileEdits read the text there. Leaving this field therefore only checks it.
    int v = IntOr(EditCN, SoilProfile.CurveNumber);
    CheckIntegerRange(v, limits::CurveNumber.LowWhole(), limits::CurveNumber.HighWhole(), EditCN, 4);
}

void TSoilNewMenu::EditDGWTExit(ui::Control&) {
    if (!filled_) return;
    double v = RealOr(EditDGWT, 0.1);
    // The bounds are those of the two spin buttons, so typing and stepping reach the same depths.
    // A depth of 0 is excluded: the shallowest water table that can be plotted is at 0.01 m.
    if (!CheckRealRange(v, 6, 2, 0.01, 10.0, EditDGWT)) return;
    work_.GwtDepthForPlot = v;
    PlaceWaterTableMarks();
    RedrawCapillaryRise();
}

void TSoilNewMenu::EditDGWTKeyDown(ui::Control& sender, int& key) {
    if (key == ui::VK_RETURN) EditDGWTExit(sender);
}

void TSoilNewMenu::SpinButtonGwtDownClick(ui::Control&) {
    double& z = work_.GwtDepthForPlot;
    if (z > 0.0) {
        // Steps are 0.05 m with a floor of 0.01: from 0.05 the result is about 0, which becomes
        // 0.01. The next step up goes on from there to 0.06, so the depths no longer fall on
        // multiples of 0.05.
        z -= 0.05;
        if (z < 0.01) z = 0.01;
    }
    EditDGWT.SetText(rt::FormatReal(z, 6, 2));
    PlaceWaterTableMarks();
    RedrawCapillaryRise();
}

void TSoilNewMenu::SpinButtonGwtUpClick(ui::Control&) {
    double& z = work_.GwtDepthForPlot;
    if (z < 10.0) {
        // The mirror of the step down: 9.98 would become 10.03 and is held at 10.0. z refers to
        // the value in work_, so the plot redrawn below already uses the new depth.
        z += 0.05;
        if (z > 10.0) z = 10.0;
    }
    EditDGWT.SetText(rt::FormatReal(z, 6, 2));
    PlaceWaterTableMarks();
    RedrawCapillaryRise();
}

// ---------------------------------------------------------------------------------------------------
// Capillary-rise calibration
// ---------------------------------------------------------------------------------------------------

void TSoilNewMenu::SpinButtonCR1DownClick(ui::Control& sender) {
    rep_SoilWorkingCopy& w = work_;
    const int horizon = HorizonOfSender(sender);
    const int k = Idx(horizon);
    // Calibration scales the Ksat used in the estimate and leaves the horizon's own Ksat alone:
    // with 500 mm/day and a multiplier of 0.99, a and b are those for 495. The floor of 0.01 keeps
    // the scaled value above zero. The soil class does not change.
    w.CRKsatFactor[k] -= 0.01;
    if (w.CRKsatFactor[k] < 0.01) w.CRKsatFactor[k] = 0.01;
    EstimateCapillaryRiseParameters(w.SoilClass[k], w.CRKsatFactor[k] * w.Ksat[k], w.CRa[k], w.CRb[k]);
    ShowCRParameters(horizon);
    RedrawCapillaryRise();
}

void TSoilNewMenu::SpinButtonCR1UpClick(ui::Control& sender) {
    rep_SoilWorkingCopy& w = work_;
    const int horizon = HorizonOfSender(sender);
    const int k = Idx(horizon);
    w.CRKsatFactor[k] += 0.01;
    // The ceiling: at most five times Ksat enters the estimate, so 500 mm/day counts as 2500 at
    // the highest. As in the step down, only this horizon's a and b are replaced.
    if (w.CRKsatFactor[k] > 5.0) w.CRKsatFactor[k] = 5.0;
    EstimateCapillaryRiseParameters(w.SoilClass[k], w.CRKsatFactor[k] * w.Ksat[k], w.CRa[k], w.CRb[k]);
    ShowCRParameters(horizon);
    RedrawCapillaryRise();
}

// The multiplier reached is kept: a later step goes on from it.
void TSoilNewMenu::DefButtonClick(ui::Control&) {
    rep_SoilWorkingCopy& w = work_;
    // Resets a and b of every horizon in use, not only the one last calibrated. Because the
    // multiplier stays, a horizon that was at 1.05 shows its unscaled estimate now and continues
    // with 1.06 at the next step up.
    for (int i = 1; i <= w.NrSoilLayers; ++i) {
        const int k = Idx(i);
        EstimateCapillaryRiseParameters(w.SoilClass[k], w.Ksat[k], w.CRa[k], w.CRb[k]);
        ShowCRParameters(i);
    }
    RedrawCapillaryRise();
}

// ---------------------------------------------------------------------------------------------------
// Storing, the change test and the ways out
// ---------------------------------------------------------------------------------------------------

void TSoilNewMenu::StoreSoilProfileEdits() {
    // Overwrites the shared soil with the edits. Only SoilSave's callback calls it, just before
    // the file is written. The description, the curve number and the REW are read from their
    // controls, so these must already show what is to be saved.
    const rep_SoilWorkingCopy& w = work_;
    SoilDescription = ProfDescriptionEdit.Text();
    SoilProfile.CurveNumber = rt::StrToInt(rt::Trim(EditCN.Text()));
    SoilProfile.HorizonCount = w.NrSoilLayers;
    for (int k = 0; k < w.NrSoilLayers; ++k) {
        rep_SoilHorizon& s = SoilHorizons[k];
        CopyWorkingHorizon(w, k, s);
        // The salt cells follow Ksat, FC and SAT; a new or edited horizon would otherwise keep the cells of
        // the horizon it replaces (or none at all).
        SetHorizonSaltCells(s);
    }
    // The loop lowers its own upper bound. With four horizons and a third of zero thickness the
    // count becomes 2, the loop ends, and the fourth is dropped as well, since horizons must
    // follow each other without a gap. It starts at 2, so the first horizon always stays.
    for (int k = 2; k <= SoilProfile.HorizonCount; ++k) {
        const rep_SoilHorizon& s = SoilHorizons[k - 1];
        if (s.HorizonName == "(undefined)" || s.Thickness == 0.0) SoilProfile.HorizonCount = k - 1;
    }
    SoilProfile.REW = ComboREW.ItemIndex();
}

// Compares the window with the soil in use and stops at the first difference. It only reads, so it
// can be asked at any time. Tau is left out because it is derived from Ksat, which is compared.
bool TSoilNewMenu::EditsChanged() const {
    const rep_SoilWorkingCopy& w = work_;
    if (rt::Trim(SoilDescription) != rt::Trim(ProfDescriptionEdit.Text())) return true;
    // A field that holds no number counts as changed, so the user is not let out as if nothing had
    // been typed.
    auto cn = rt::ParseReal(rt::Trim(EditCN.Text()));
    if (!cn || *cn != SoilProfile.CurveNumber) return true;
    // Has to stand before the loop: with equal counts, each index below refers to a horizon that
    // exists on both sides.
    if (SoilProfile.HorizonCount != w.NrSoilLayers) return true;
    for (int k = 0; k < w.NrSoilLayers; ++k) {
        const rep_SoilHorizon& s = SoilHorizons[k];
        if (WithoutBlanks(s.HorizonName) != WithoutBlanks(w.HorizonName[k])) return true;
        // Compares with the thickness in the file, as TakeHorizonAsRead loads it. Against the
        // thickness in the shared state, a last horizon deepened to the crop's roots would look
        // like an edit that nobody made.
        if (HorizonThicknessInFile(k) != w.Thickness[k] || s.SAT != w.SAT[k] || s.FC != w.FC[k] ||
            s.WP != w.WP[k] || s.Ksat != w.Ksat[k])
            return true;
        if (s.Penetrability != w.Penetrability[k] || s.GravelMass != w.GravelMass[k] ||
            s.SoilClass != w.SoilClass[k])
            return true;
        // Compares to six decimals, as many as the fields show: 0.1234561 and 0.1234564 both give
        // 123456 and count as equal. An exact comparison could report a change that is invisible
        // on screen.
        if (rt::Round(1000000.0 * s.CRa) != rt::Round(1000000.0 * w.CRa[k])) return true;
        if (rt::Round(1000000.0 * s.CRb) != rt::Round(1000000.0 * w.CRb[k])) return true;
    }
    return ComboREW.ItemIndex() != SoilProfile.REW;
}

// Stores the copy, writes the ".SOL" file and takes it as choosing it would: every exit that keeps the
// edits leaves the soil as the loader gives it, without the initial conditions of another soil, and with
// compartments down to the crop's roots in a profile shallower than they reach.
EditorSave TSoilNewMenu::SoilSave() {
    // Only describes the save; nothing is stored until the callback runs. Inside it the order
    // matters: the edits must be in the shared soil before the profile is divided, since that call
    // is given no profile, and before SaveSoilProfile writes those same shared variables.
    return EditorSaveOf(EnvironmentKind::Soil, SoilFileFull, [this](const std::string& Path) {
        StoreSoilProfileEdits();
        DivideProfileIntoCompartments();
        SaveSoilProfile(Path, SoilDescription, SoilProfile, SoilHorizons);
    });
}

bool TSoilNewMenu::WriteSoilFile() {
    // An empty result means that the file was saved. A refusal is shown to the user here, so the
    // callers have only to stop and keep the window open when this returns false.
    const EnvironmentResult refused = SaveEditedFileAsked(SoilSave());
    if (refused) ShowRefusal(*refused);
    return !refused;
}

void TSoilNewMenu::SaveButtonClick(ui::Control&) {
    // Hands LeaveEditor what it needs to decide: whether there are edits, and how to save them.
    // The save step answers false when the user gives no name of their own or the file is refused.
    // EditsChanged is evaluated now, before anything is stored.
    EditorExitStep exit{SaveTarget::Soil, EditsChanged(), [this] {
                            // The built-in default is written anew at the next start: the edits go
                            // into a file of the user's.
                            if (IsBuiltInDefaultFile(SoilFileFull)) {
                                if (!AskOwnNameForDefault(SoilFile, "SOL", ProfDescriptionEdit.Text()))
                                    return false;
                                // Has to come before WriteSoilFile: storing the edits takes the
                                // description from this field, so an older text there would
                                // overwrite the description that goes with the new name.
                                ProfDescriptionEdit.SetText(SoilDescription);
                                FileNameEdit.SetText(ShownFileName(SoilFile));
                            }
                            return WriteSoilFile();
                        }};
    exit.Written = [this] { return std::vector<EditorSave>{SoilSave()}; };
    const bool cancelled = LeaveEditor(exit) == EditorLeaving::Stay;
    // Done before the test for staying, so the root limit is renewed on both paths. It is computed
    // from the shared horizons and not from work_, and so belongs to the soil as it is after
    // LeaveEditor has finished.
    SoilProfile.ProfileRootLimit = MaxRootDepthInProfile(SoilProfile.HorizonCount, SoilHorizons, Crop.Zmax);
    if (cancelled) return;
    Close();
}

void TSoilNewMenu::CancelButtonClick(ui::Control&) {
    // Nothing has to be undone: the pending edits are in work_ and the controls, and the next
    // showing fills both afresh from the soil in use.
    Close();
}

void TSoilNewMenu::SaveAsButtonClick(ui::Control&) {
    // Kept so that the field can be put back when the save under a new name does not go through,
    // since write has by then replaced the text with that name. The window stays open in that
    // case, with the edits in it.
    const std::string shownName = FileNameEdit.Text();
    const auto write = [this] {
        // Puts the new description and name on screen before the save, as SaveButtonClick does,
        // because storing the edits reads the description from the field.
        ProfDescriptionEdit.SetText(SoilDescription);
        FileNameEdit.SetText(ShownFileName(SoilFile));
        return WriteSoilFile();
    };
    if (!SaveAsTaken(SoilFile, "SOL", ProfDescriptionEdit.Text(), write,
                     [&] { FileNameEdit.SetText(shownName); }))
        return;
    Close();
}

// ---------------------------------------------------------------------------------------------------
// Panels and pages
// ---------------------------------------------------------------------------------------------------

void TSoilNewMenu::PageControlSoilProfileChange(ui::Control&) {
    SoilProfilePageChanged(*this);
}

void TSoilNewMenu::PageControlCharacChange(ui::Control&) {
    SoilCharacPageChanged(*this);
}

void TSoilNewMenu::PlotSelectionClick(ui::Control&) {
    ShowSelectedSoilPlot(*this);
}

void TSoilNewMenu::ComboBoxPlotSelectionChange(ui::Control& sender) {
    // Choosing another plot takes the same path as the button, so the panel on screen always
    // matches the list without a second click.
    PlotSelectionClick(sender);
}

void TSoilNewMenu::BitBtnClose2Click(ui::Control&) {
    HideSoilPlots(*this);
}

void TSoilNewMenu::ButtonCRParamClick(ui::Control&) {
    // Taken once and used for the whole switch, so the panel, the two frames and the caption
    // cannot get out of step. The frames belong to the plot and have to disappear while the
    // parameters take its place.
    const bool show = !PanelParamCR.Visible;
    ButtonCRParam.SetCaption(show ? LangText("Plot", "Graphique") : LangText("Parameters", "Paramètres"));
    PanelParamCR.Visible = show;
    ShapeFrameSL.Visible = !show;
    ShapeFrameCR.Visible = !show;
}

void TSoilNewMenu::ClosePanelCRButtonClick(ui::Control&) {
    // Goes to the plot whatever is on screen, where ButtonCRParamClick switches back and forth.
    // That is why the two check boxes can call it even when the plot is already showing.
    ButtonCRParam.SetCaption(LangText("Parameters", "Paramètres"));
    PanelParamCR.Visible = false;
    ShapeFrameSL.Visible = true;
    ShapeFrameCR.Visible = true;
}

void TSoilNewMenu::CheckBoxEvapClick(ui::Control& sender) {
    // The marks are part of the plot, so the plot is brought back first; otherwise ticking the box
    // while the parameters are open would seem to do nothing.
    ClosePanelCRButtonClick(sender);
    LabelEvapMax.Enabled = CheckBoxEvap.Checked();
    ShapeEvapZone.Visible = CheckBoxEvap.Checked();
}

void TSoilNewMenu::CheckBoxZmaxClick(ui::Control& sender) {
    ClosePanelCRButtonClick(sender);
    LabelZmaxMax.Enabled = CheckBoxZmax.Checked();
    ShapeRootZone.Visible = CheckBoxZmax.Checked();
}

void TSoilNewMenu::LayerBoxChange(ui::Control&) {
    ChangeNumberOfHorizons();
}

// ---------------------------------------------------------------------------------------------------
// The textural-class picker, the class table editor and the soil settings dialog
// ---------------------------------------------------------------------------------------------------

void TSoilNewMenu::PutHorizonForPicker(int horizon) {
    const int k = Idx(horizon);
    // The values cross as text with a fixed number of decimals, so 31.26 arrives as 31.3. The
    // working copy keeps its full value, and the rounding matters only if a class is chosen and
    // the fields are read back.
    MkSAT.SetText(rt::FormatReal(work_.SAT[k], 4, 1));
    MkFC.SetText(rt::FormatReal(work_.FC[k], 4, 1));
    MkWP.SetText(rt::FormatReal(work_.WP[k], 4, 1));
    Mktau.SetText(rt::FormatReal(work_.Tau[k], 4, 2));
    MkRate.SetText(rt::FormatReal(work_.Ksat[k], 6, 1));
}

void TSoilNewMenu::TakeHorizonFromPicker(int horizon) {
    rep_SoilWorkingCopy& w = work_;
    const int k = Idx(horizon);
    // Replaces the water contents, Ksat, tau and the name; thickness, penetrability and gravel
    // stay, since the picker has no field for them. The class and the capillary rise are now out
    // of date, so the caller must run EstimateAfresh next.
    w.SAT[k] = rt::StrToFloat(rt::Trim(MkSAT.Text()));
    w.FC[k] = rt::StrToFloat(rt::Trim(MkFC.Text()));
    w.WP[k] = rt::StrToFloat(rt::Trim(MkWP.Text()));
    w.Ksat[k] = rt::StrToFloat(rt::Trim(MkRate.Text()));
    w.Tau[k] = rt::StrToFloat(rt::Trim(Mktau.Text()));
    w.HorizonName[k] = FirstChars(EditSoilLayer.Text(), MaxHorizonNameLength);
    EditL[k].SetText(w.HorizonName[k]);
}

void TSoilNewMenu::Lib1Click(ui::Control& sender) {
    rep_SoilWorkingCopy& w = work_;
    const int horizon = HorizonOfSender(sender);
    const int k = Idx(horizon);
    // The picker gets the name as it stands in the field, which may be newer than the one in
    // work_.
    EditSoilLayer.SetText(rt::Trim(EditL[k].Text()));
    PutHorizonForPicker(horizon);
    // The picker writes the chosen class into the hidden fields. Only a chosen class is read back: reading
    // the fields after a cancel would round the horizon's values and throw away its calibration, and for
    // the top horizon the user's CN and REW.
    if (!SoilLayers || SoilLayers->ShowModal() != ui::mrOk) return;
    TakeHorizonFromPicker(horizon);
    // Must follow the values just taken and precede the redraw, which shows the class, a and b.
    // For the top horizon the surface values come next, because they too are estimated from the
    // new WP, FC and Ksat.
    EstimateAfresh(horizon);
    if (horizon == 1) {
        // The soil surface follows a new top horizon.
        const int rew = EstimateREW(w.WP[0], w.FC[0]);
        // Choosing a class for the top horizon replaces the REW and the curve number in their
        // controls. Typing new water contents or a new Ksat does not: there
        // ShowSoilSurfaceEstimates only renews the suggested defaults beside them.
        ComboREW.SetItemIndex(rew);
        REWLabel.SetCaption("(" + std::to_string(rew) + " mm)");
        const int cn = EstimateCN(w.Ksat[0]);
        EditCN.SetText(rt::FormatInt(cn, 4));
        CNLabel.SetCaption("(CN = " + std::to_string(cn) + ")");
        w.HydrologicGroup = HydrologicSoilGroup(w.Ksat[0]);
        LabelHydrologicGroup1.SetCaption(HydrologicGroupText(w.HydrologicGroup));
        LabelHydrologicGroup2.SetCaption(HydrologicGroupText(w.HydrologicGroup));
    }
    ShowHorizonCharacteristics();
}

void TSoilNewMenu::ParamButtonClick(ui::Control&) {
    // The settings dialog shows the initial abstraction of the curve number being edited.
    OpenRunoffSetting(EditCN.Text(), work_.HydrologicGroup);
}

void TSoilNewMenu::UpdateButtonClick(ui::Control&) {
    // Nothing is read back when the class table closes: the horizons being edited keep their
    // values, and a changed class reaches one of them only when it is picked again through that
    // horizon's list button.
    if (ListMenu) ListMenu->ShowModal();
}
