/*
 * Shows the current soil profile in a read-only dialog: horizon table, water-retention and
 * penetrability drawings, surface properties and capillary rise. FormActivate reads the global
 * soil, crop and water table and fills everything in a set order: the horizon colours come first,
 * DrawSoilProfile then sets TotalDepth, and ShowHorizonCharacteristics scales its drawing by that.
 * The capillary-rise page works on GwtDepthForPlot, its own copy of the water table depth, so the
 * spin button moves the plot without touching GroundWaterDepth. Drawings clamp the number of
 * horizons to the rows that exist.
 */
#include "soil/windows/DisplaySoilChar.h"

#include "core/Global.h"
#include "core/SoilFile.h"
#include "runtime/Numbers.h"
#include "soil/windows/SoilUnit.h"
#include "soil/windows/SoilUnitPanels.h"

#include <algorithm>
#include <string>

TDisplaySoilForm* DisplaySoilForm = nullptr;

namespace {

// Gives the controls of one horizon their names, such as "EditL2" for "EditL" and 2.
// std::to_string returns a std::string, so the plus joins texts and does not move the pointer.
std::string Numbered(const char* name, int i) {
    return name + std::to_string(i);
}

// Penetrability drawing: the crop's Zmax lies at the bottom of the Zmax mark, ZmaxMarkHeight pixels below
// the surface line.
constexpr int ZmaxMarkHeight = 200;
constexpr int PenetrabilityLeft = 40;   // left edge of the horizon bars
constexpr int PenetrabilityRight = 190; // right edge of a bar spanning the whole drawing
constexpr int ReferenceColumn = 20;     // width of the narrow reference column
// Water-retention drawing.
constexpr int RetentionHeight = 80; // the whole profile
constexpr int RetentionTop = 20;
constexpr int RetentionLeft = 10;
constexpr int TauFrameLeft = 300; // the tau bars are centred 60 pixels right of it
// Capillary-rise page: the images span 0..5 m.
constexpr int PlotTop = 40;
// With images 400 pixels high, one metre takes 80 pixels. The water table, the evaporation zone
// and the root zone are all placed with this scale, so they can be compared by eye.
constexpr double PlotDepth = 5.0;

// The number is trimmed and then given one blank on each side, so 1.5 becomes " 1.50 m " whatever
// width FormatReal pads to.
std::string DepthText(double depth) {
    return " " + rt::Trim(rt::FormatReal(depth, 5, 2)) + " m ";
}

} // namespace

// Builds the controls of horizon i, spread over the eight containers passed in, so the rest of the
// form can handle a horizon as one object. Some controls sit inside group boxes of this same
// object. Members are constructed in the order of their declaration, not of this list, so
// GroupBoxCR must be declared before ShapeColour, and GroupBoxParam before the fields and inner
// boxes it holds.
TDisplayHorizon::TDisplayHorizon(ui::Control& table, ui::Control& hydro, ui::Control& gravel,
                                 ui::Control& penetrability, ui::Control& retention, ui::Control& restrictive,
                                 ui::Control& calibrate, ui::Control& parameters, int i)
    : LabelNr(&table, Numbered("LabelNr", i)), EditL(&table, Numbered("EditL", i)),
      EditD(&table, Numbered("EditD", i)), LabelTAW(&table, Numbered("LabelTAW", i)),
      EditWP(&hydro, Numbered("EditWP", i)), EditFC(&hydro, Numbered("EditFC", i)),
      EditSAT(&hydro, Numbered("EditSAT", i)), EditKsat(&hydro, Numbered("EditKsat", i)),
      LabelTau(&hydro, Numbered("LabelTau", i)), EditG(&gravel, Numbered("EditG", i)),
      GaugeFineSoil(&gravel, Numbered("GaugeFineSoil", i)),
      LabelPlantAvailable(&gravel, Numbered("LabelPlantAvailable", i)),
      EditZexp(&penetrability, Numbered("EditZexp", i)), GaugeZexp(&penetrability, Numbered("GaugeZexp", i)),
      ShapeWP(&retention, Numbered("ShapeWP", i)), GaugeWater(&retention, Numbered("GaugeWater", i)),
      ShapeTau(&retention, Numbered("ShapeTau", i)),
      ShapePenetrability(&restrictive, Numbered("ShapePenetrability", i)),
      GroupBoxCR(&calibrate, Numbered("GroupBoxCR", i)), ShapeColour(&GroupBoxCR, Numbered("ShapeColour", i)),
      GroupBoxParam(&parameters, Numbered("GroupBoxParam", i)), EditA(&GroupBoxParam, Numbered("EditA", i)),
      EditB(&GroupBoxParam, Numbered("EditB", i)),
      GroupBoxDefaults(&GroupBoxParam, Numbered("GroupBoxDefaults", i)),
      LabelDefA(&GroupBoxDefaults, Numbered("LabelDefA", i)),
      LabelDefB(&GroupBoxDefaults, Numbered("LabelDefB", i)),
      GroupBoxClass(&GroupBoxParam, Numbered("GroupBoxClass", i)),
      LabelClass(&GroupBoxClass, Numbered("LabelClass", i)) {
    // Table rows are 30 pixels apart: horizon 1 starts at 4 and horizon 5 at 124. Its fields end
    // at 145, just within the 148 pixels of PanelTable.
    const int row = 4 + (i - 1) * 30;
    LabelNr.SetBounds(8, row + 4, 0, 13);
    LabelNr.SetCaption(std::to_string(i));
    EditL.SetBounds(40, row, 190, 21);
    EditD.SetBounds(240, row, 70, 21);
    LabelTAW.SetBounds(320, row + 4, 0, 13);
    // The soil water, stoniness and penetrability rows share this y because they lie on different
    // tab sheets. It starts at 30 to leave room for the headings at 8.
    const int y = 30 + (i - 1) * 32;
    EditWP.SetBounds(40, y, 70, 21);
    EditFC.SetBounds(120, y, 70, 21);
    EditSAT.SetBounds(200, y, 70, 21);
    EditKsat.SetBounds(290, y, 140, 21);
    LabelTau.SetBounds(450, y + 4, 0, 13);
    EditG.SetBounds(40, y, 60, 21);
    GaugeFineSoil.SetBounds(120, y, 200, 21);
    GaugeFineSoil.ForeColor = ui::clOlive;
    LabelPlantAvailable.SetBounds(340, y + 4, 0, 13);
    EditZexp.SetBounds(40, y, 60, 21);
    GaugeZexp.SetBounds(230, y, 300, 21);
    GaugeZexp.ForeColor = ui::clLime;
    // The dialog displays values and does not edit them; the a and b fields are locked further
    // down in the same way.
    for (ui::Edit* e : {&EditL, &EditD, &EditWP, &EditFC, &EditSAT, &EditKsat, &EditG, &EditZexp})
        e->ReadOnly = true;
    // A starting colour: ShowHorizonCharacteristics replaces it with the colour of the horizon.
    ShapeWP.Brush.Color = ui::clMaroon;
    GaugeWater.ForeColor = ui::clBlue;
    // The gauge is used as a plain two-part bar in the retention drawing, so its text is switched
    // off.
    GaugeWater.ShowText = false;
    ShapeTau.Brush.Color = ui::clNavy;
    GroupBoxCR.SetBounds(8, 18 + (i - 1) * 32, 344, 30);
    ShapeColour.SetBounds(8, 12, 16, 14);
    // Boxes of 76 pixels at steps of 78 leave a gap of 2. A fifth box ends at 24 + 312 + 76 = 412,
    // above the Close button at 420.
    GroupBoxParam.SetBounds(8, 24 + (i - 1) * 78, 344, 76);
    EditA.SetBounds(8, 18, 90, 21);
    EditB.SetBounds(8, 46, 90, 21);
    EditA.ReadOnly = true;
    EditB.ReadOnly = true;
    GroupBoxDefaults.SetBounds(104, 10, 130, 62);
    LabelDefA.SetBounds(8, 18, 0, 13);
    LabelDefB.SetBounds(8, 38, 0, 13);
    GroupBoxClass.SetBounds(240, 10, 98, 62);
    LabelClass.SetBounds(8, 26, 0, 13);
}

// Sets the fixed geometry, creates the controls for each horizon and connects the handlers. Sizes
// that depend on the soil, the crop or the water table are set at activation, as are the captions.
TDisplaySoilForm::TDisplaySoilForm() : ui::Form("DisplaySoilForm") {
    BorderStyle = ui::bsDialog;
    Position = ui::poScreenCenter;
    SetBounds(0, 0, 780, 560);
    PageControlSoilProfile.SetBounds(8, 8, 764, 500);
    for (ui::TabSheet* t : {&TabSheetDescr, &TabSheetHor, &TabSheetSurf, &TabSheetCR})
        t->SetBounds(4, 24, 756, 472);
    OKButton.SetBounds(676, 518, 96, 28);
    OKButton.ModalResult = ui::mrOk;
    OKButton.Default = true;

    LabelFile.SetBounds(16, 24, 0, 13);
    FileNameEdit.SetBounds(120, 20, 200, 21);
    FileNameEdit.ReadOnly = true;
    LabelDescription.SetBounds(16, 56, 0, 13);
    ProfDescriptionEdit.SetBounds(120, 52, 600, 21);
    ProfDescriptionEdit.ReadOnly = true;

    HeadHorizon.SetBounds(8, 8, 0, 13);
    HeadDescription.SetBounds(60, 8, 0, 13);
    HeadThickness.SetBounds(250, 8, 0, 13);
    HeadTAW.SetBounds(330, 8, 0, 13);
    // The units under their headings, as the soil editor shows them.
    HeadThicknessUnit.SetBounds(262, 22, 0, 13);
    HeadTAWUnit.SetBounds(318, 22, 0, 13);
    PanelTable.SetBounds(8, 40, 380, 148);
    PanelTable.BevelOuter = ui::bvNone;
    LabelTotalDepth.SetBounds(248, 194, 0, 13);
    GroupBoxNumber.SetBounds(400, 8, 160, 60);
    LabelSoilHorizons.SetBounds(8, 24, 0, 13);
    LabelNrHorizons.SetBounds(130, 24, 0, 13);
    // The button above the list of what to plot, which takes the whole width of the group.
    GroupBoxPlot.SetBounds(570, 8, 178, 84);
    PlotSelection.SetBounds(8, 20, 80, 25);
    ComboBoxPlotSelection.SetBounds(8, 52, 162, 21);
    ComboBoxPlotSelection.Style = ui::csDropDownList;
    PageControlCharac.SetBounds(8, 214, 740, 250);
    for (ui::TabSheet* t : {&TabHydro, &TabGravel, &TabPenetrability})
        t->SetBounds(4, 24, 732, 222);
    HeadWP.SetBounds(40, 8, 0, 13);
    HeadFC.SetBounds(120, 8, 0, 13);
    HeadSAT.SetBounds(200, 8, 0, 13);
    HeadKsat.SetBounds(290, 8, 0, 13);
    HeadTau.SetBounds(450, 8, 0, 13);
    HeadGravel.SetBounds(40, 8, 0, 13);
    HeadPlantAvailable.SetBounds(340, 8, 0, 13);
    HeadZexp.SetBounds(8, 8, 0, 13);
    HeadNihil.SetBounds(230, 8, 0, 13);
    HeadOptimal.SetBounds(480, 8, 0, 13);

    // The two plot panels have the same bounds, so either drawing appears in the same place over
    // the page. FormActivate hides both.
    PanelProf.SetBounds(300, 76, 448, 380);
    LabelProfTitle.SetBounds(8, 8, 0, 13);
    PanelRetention.SetBounds(8, 30, 432, 300);
    PanelRetention.BevelOuter = ui::bvLowered;
    BitBtnClose2.SetBounds(340, 340, 96, 28);
    PanelRestrictiveLayers.SetBounds(300, 76, 448, 380);
    PanelPenetrability.SetBounds(8, 30, 200, 300);
    PanelPenetrability.BevelOuter = ui::bvLowered;
    // The mark for Zmax is 200 pixels high in a panel of 300, so the drawing reaches to about 1.5
    // times the Zmax of the crop and shows some soil below the roots.
    ShapeZmax.SetBounds(10, 0, 20, ZmaxMarkHeight);
    ShapeZmax.Brush.Color = ui::clGreen;
    ShapeZr.Brush.Color = ui::clFuchsia;
    // The tops given here are provisional; FormActivate moves the labels to half Zmax, Zmax and
    // 1.4 times Zmax.
    for (ui::Label* l : {&LabelHalfZmax, &LabelZmaxDepth, &LabelDeepZmax})
        l->SetBounds(212, 30, 0, 13);
    GroupBoxRooting.SetBounds(262, 30, 180, 130);
    LabelPotential.SetBounds(4, 20, 0, 13);
    LabelPotentialDepth.SetBounds(120, 20, 0, 13);
    LabelRestricted.SetBounds(4, 44, 0, 13);
    LabelRestrictedDepth.SetBounds(120, 44, 0, 13);
    LabelNo.SetBounds(4, 70, 0, 13);
    LabelNoRestriction.SetBounds(30, 70, 0, 13);
    LabelNoLimiting.SetBounds(4, 90, 0, 13);
    GroupBoxLegend.SetBounds(262, 170, 180, 70);
    ShapeOptimal.SetBounds(8, 20, 16, 12);
    ShapeOptimal.Brush.Color = ui::clLime;
    LabelOptimal.SetBounds(30, 20, 0, 13);
    ShapeRestricted.SetBounds(8, 44, 16, 12);
    ShapeRestricted.Brush.Color = ui::clFuchsia;
    LabelRestrictedLegend.SetBounds(30, 44, 0, 13);
    BitBtnClose3.SetBounds(340, 340, 96, 28);

    LabelSurface.SetBounds(16, 12, 0, 13);
    LabelSurface.Font.Style = ui::fsBold;
    GroupBoxEvap.SetBounds(16, 40, 500, 60);
    LabelREWCaption.SetBounds(8, 26, 0, 13);
    LabelREW.SetBounds(340, 26, 0, 13);
    GroupBoxRunoff.SetBounds(16, 120, 500, 120);
    LabelCNCaption.SetBounds(8, 26, 0, 13);
    LabelCN.SetBounds(340, 26, 0, 13);
    LabelGroupCaption.SetBounds(8, 54, 0, 13);
    LabelHSG1.SetBounds(340, 54, 0, 13);
    LabelClassification.SetBounds(8, 82, 0, 13);
    LabelHSG2.SetBounds(340, 82, 0, 13);

    PanelCRGraph.SetBounds(8, 8, 360, 456);
    LabelCRTitle.SetBounds(8, 4, 0, 13);
    LabelCRUnit.SetBounds(8, 20, 0, 13);
    // Both images have the same top and height, so the horizon bands at the left line up with the
    // depths in the graph beside them.
    ImageSL.SetBounds(8, PlotTop, 30, 400);
    ImageCR.SetBounds(40, PlotTop, 200, 400);
    ShapeGwt.Brush.Color = ui::clAqua;
    ShapeGwt.Brush.Style = ui::bsBDiagonal;
    ShapeEvap.Brush.Color = ui::clRed;
    ShapeRootZone.Brush.Color = ui::clGreen;
    // The frame lines are separate shapes, 2 pixels thick, lying just outside the top and left
    // edges of ImageCR. ShowFrameMarks switches them together.
    ShapeFrameTop.SetBounds(40, PlotTop - 2, 200, 2);
    ShapeFrameLeft.SetBounds(38, PlotTop, 2, 400);
    LabelDGWT.SetBounds(380, 16, 0, 13);
    EditDGWT.SetBounds(380, 34, 70, 21);
    EditDGWT.ReadOnly = true;
    SpinButtonGwt.SetBounds(454, 34, 16, 21);
    LabelDGWTBelow.SetBounds(380, 62, 0, 13);
    GroupBoxPlotMarks.SetBounds(380, 90, 360, 80);
    CheckBoxEvap.SetBounds(8, 20, 140, 17);
    LabelEvapDepth.SetBounds(160, 22, 0, 13);
    CheckBoxZmax.SetBounds(8, 48, 140, 17);
    LabelZmax.SetBounds(160, 50, 0, 13);
    GroupBoxCalibrate.SetBounds(380, 180, 360, 180);
    ButtonCRParam.SetBounds(380, 370, 110, 28);
    PanelParamCR.SetBounds(8, 8, 360, 456);
    LabelParamTitle.SetBounds(8, 4, 0, 13);
    ClosePanelCRButton.SetBounds(260, 420, 90, 28);

    // The row objects are owned by the form through unique_ptr. The parent containers are members
    // of the form, so they already exist when this body runs.
    for (int i = 1; i <= SoilChartHorizons; ++i)
        Horizons[i - 1] = std::make_unique<TDisplayHorizon>(PanelTable, TabHydro, TabGravel, TabPenetrability,
                                                            PanelRetention, PanelPenetrability,
                                                            GroupBoxCalibrate, PanelParamCR, i);

    OnActivate = [this](ui::Control& s) { FormActivate(s); };
    BitBtnClose2.OnClick = [this](ui::Control& s) { BitBtnClose2Click(s); };
    // Both plot panels close through the same handler, which hides the plots without asking which
    // button was pressed.
    BitBtnClose3.OnClick = [this](ui::Control& s) { BitBtnClose2Click(s); };
    PlotSelection.OnClick = [this](ui::Control& s) { PlotSelectionClick(s); };
    ComboBoxPlotSelection.OnChange = [this](ui::Control& s) { ComboBoxPlotSelectionChange(s); };
    PageControlSoilProfile.OnChange = [this](ui::Control& s) { PageControlSoilProfileChange(s); };
    PageControlCharac.OnChange = [this](ui::Control& s) { PageControlCharacChange(s); };
    CheckBoxEvap.OnClick = [this](ui::Control& s) { CheckBoxEvapClick(s); };
    CheckBoxZmax.OnClick = [this](ui::Control& s) { CheckBoxZmaxClick(s); };
    SpinButtonGwt.OnDownClick = [this](ui::Control& s) { SpinButtonGwtDownClick(s); };
    SpinButtonGwt.OnUpClick = [this](ui::Control& s) { SpinButtonGwtUpClick(s); };
    ButtonCRParam.OnClick = [this](ui::Control& s) { ButtonCRParamClick(s); };
    ClosePanelCRButton.OnClick = [this](ui::Control& s) { ClosePanelCRButtonClick(s); };
}

// Runs at each activation so that the texts follow the current Language, where 1 selects French.
// Headings that are abbreviations get a hint with the full term in the same language.
void TDisplaySoilForm::SetDisplaySoilCaptions() {
    const bool fr = Language == 1;
    SetCaption(fr ? " Affichage des caractéristiques du profil de sol"
                  : " Display of Soil profile characteristics");
    TabSheetDescr.SetCaption(" Description  ");
    TabSheetHor.SetCaption(fr ? " Caractéristiques des horizons  " : " Characteristics of soil horizons  ");
    TabSheetSurf.SetCaption(fr ? " Surface du sol  " : " Soil surface  ");
    TabSheetCR.SetCaption(fr ? " Remontée capillaire " : " Capillary rise ");
    OKButton.SetCaption("OK");
    LabelFile.SetCaption(fr ? "Fichier" : "File");
    LabelDescription.SetCaption("Description");

    HeadHorizon.SetCaption("horizon");
    HeadDescription.SetCaption("description");
    HeadThickness.SetCaption(fr ? "épaisseur" : "thickness");
    HeadThicknessUnit.SetCaption("(m)");
    HeadTAW.SetCaption(fr ? "RU" : "TAW");
    HeadTAW.Hint = fr ? "Réserve utile totale" : "Total Available Water";
    HeadTAWUnit.SetCaption("(mm/m)");
    LabelSoilHorizons.SetCaption(fr ? "horizons du sol" : "soil horizons");
    GroupBoxNumber.SetCaption(fr ? "Nombre" : "Number");
    GroupBoxPlot.SetCaption(fr ? "Graphique" : "Plot");
    PlotSelection.SetCaption(fr ? "Graphique" : "Plot");
    PageControlCharac.SetCaption(fr ? "Caractéristiques" : "Characteristics");
    TabHydro.SetCaption(fr ? "Eau sol " : "Soil water  ");
    TabGravel.SetCaption(fr ? " Nature pierreuse " : "  Stoniness ");
    TabPenetrability.SetCaption(fr ? "  Pénétrabilité " : "  Penetrability ");
    HeadWP.SetCaption(fr ? "PFP" : "PWP");
    HeadWP.Hint = fr ? "Point de flétrissement permanent" : "Permanent Wilting Point";
    HeadFC.SetCaption(fr ? "CC" : "FC");
    HeadFC.Hint = fr ? "Capacité au champ" : "Field Capacity";
    HeadSAT.SetCaption("SAT");
    HeadSAT.Hint = "Saturation";
    HeadKsat.SetCaption(fr ? "Ksat (mm/jour)" : "Ksat (mm/day)");
    HeadKsat.Hint = fr ? "Conductivité hydraulique à saturation" : "Saturated hydraulic conductivity";
    HeadTau.SetCaption("tau");
    HeadTau.Hint = fr ? "Caractéristique de drainage" : "Drainage characteristic";
    HeadGravel.SetCaption(fr ? " gravier (% masse)" : " gravel (mass %)");
    HeadPlantAvailable.SetCaption(fr ? " eau disponible (%) " : " plant available water (%) ");
    HeadZexp.SetCaption(fr ? " expansion racinaire (%)" : " root zone expansion rate (%)");
    HeadNihil.SetCaption(fr ? "nulle " : "nihil ");
    HeadOptimal.SetCaption(" optimal");

    LabelProfTitle.SetCaption(fr ? " porosité (fraction de sol fin)  " : " porosity (fine soil fraction)  ");
    BitBtnClose2.SetCaption(fr ? "Fermer" : "Close plot");
    BitBtnClose3.SetCaption(BitBtnClose2.Caption());
    GroupBoxRooting.SetCaption(fr ? " Profondeur d'enracinement " : " Rooting depth ");
    LabelPotential.SetCaption(fr ? " potentielle:........" : " potential:............");
    LabelRestricted.SetCaption(fr ? " limitée:..........." : " restricted:...........");
    LabelNo.SetCaption(fr ? "pas d'" : "no ");
    LabelNoRestriction.SetCaption(fr ? "horizon(s) restrictif(s)" : "restrictive horizon(s)");
    LabelNoLimiting.SetCaption(fr ? "limitant l'expansion racinaire" : "limiting root zone expansion");
    GroupBoxLegend.SetCaption(fr ? " Pénétrabilité " : " Penetrability ");
    LabelOptimal.SetCaption(fr ? "optimale" : "optimal");
    LabelRestrictedLegend.SetCaption(fr ? "limitée" : "restricted");

    LabelSurface.SetCaption(fr ? "Caractéristiques de la surface du sol" : "Soil surface characteristics");
    GroupBoxEvap.SetCaption(fr ? "Évaporation du sol" : "Soil evaporation");
    LabelREWCaption.SetCaption(fr ? " Eau facilement évaporable  REW" : " Readily Evaporable Water  REW");
    GroupBoxRunoff.SetCaption(fr ? "Ruissellement de surface" : "Surface runoff");
    LabelCNCaption.SetCaption(fr ? " Numéro de courbe  CN" : " Curve Number  CN");
    LabelGroupCaption.SetCaption(fr ? "pour le groupe hydrologique du sol :" : "for hydrologic soil group :");
    LabelClassification.SetCaption(fr ? "classification selon la Ksat de l'horizon supérieur"
                                      : "classification based on Ksat of top horizon");

    LabelCRTitle.SetCaption(fr ? "Remontée capillaire depuis la nappe"
                               : "Capillary rise from groundwater table");
    LabelCRUnit.SetCaption(fr ? "mm/jour" : "mm/day");
    LabelGwt.SetCaption(fr ? "  nappe   " : "  groundwater   ");
    LabelDGWT.SetCaption(fr ? "Pour une nappe à une profondeur (m)" : "For depth groundwater table (m)");
    LabelDGWTBelow.SetCaption(fr ? "sous la surface du sol"
                                 : "below soil surface.................................");
    GroupBoxPlotMarks.SetCaption(fr ? "  Graphique  " : "  Plot  ");
    CheckBoxEvap.SetCaption(fr ? "Zone d'évaporation" : "Evaporation zone");
    CheckBoxZmax.SetCaption(fr ? "Profondeur racinaire" : "Rooting depth");
    GroupBoxCalibrate.SetCaption(fr ? " calibrer  nappe   " : " calibrate  groundwater   ");
    ButtonCRParam.SetCaption(fr ? "Paramètres" : "Parameters");
    LabelParamTitle.SetCaption(fr ? "Paramètres remontée capillaire" : "Parameters capillary rise");
    ClosePanelCRButton.SetCaption(fr ? "Fermer" : "Close");
    // These captions are the same for every horizon. The boxes around them are titled with the
    // horizon name in ShowHorizonCharacteristics.
    for (auto& h : Horizons) {
        h->GroupBoxDefaults.SetCaption(fr ? " défaut " : " defaults ");
        h->GroupBoxClass.SetCaption(fr ? " classe de sol " : " soil class ");
    }
}

// Packs the global soil and the colours of this form into one value for the painting functions. It
// is built anew for each drawing, so a plot reflects the soil as it is at that moment.
SoilChartProfile TDisplaySoilForm::ChartProfile() const {
    SoilChartProfile p;
    // A count of 0 is drawn as one horizon, and a count above SoilChartHorizons is cut to it,
    // which keeps the painters within their arrays.
    p.NrSoilLayers = std::clamp(SoilProfile.HorizonCount, 1, SoilChartHorizons);
    // All slots are copied whatever the count is; NrSoilLayers tells how many of them belong to
    // the profile.
    for (int i = 0; i < SoilChartHorizons; ++i) {
        p.Thickness[i] = SoilHorizons[i].Thickness;
        p.Ksat[i] = SoilHorizons[i].Ksat;
        p.CRa[i] = SoilHorizons[i].CRa;
        p.CRb[i] = SoilHorizons[i].CRb;
    }
    p.HorizonColour = HorizonColour;
    return p;
}

// Clears what a longer profile left on screen before a shorter one is shown. It starts at 2
// because the clamped count is at least 1, so the first row stays in use. It also hides the drawn
// shapes, so it has to run before ShowHorizonCharacteristics makes those visible again.
void TDisplaySoilForm::HideHorizonRows() {
    for (int i = 2; i <= SoilChartHorizons; ++i) {
        TDisplayHorizon& h = Horizon(i);
        for (ui::Control* c :
             std::initializer_list<ui::Control*>{&h.LabelNr,    &h.EditL,         &h.EditD,
                                                 &h.LabelTAW,   &h.EditWP,        &h.EditFC,
                                                 &h.EditSAT,    &h.EditKsat,      &h.LabelTau,
                                                 &h.EditG,      &h.GaugeFineSoil, &h.LabelPlantAvailable,
                                                 &h.EditZexp,   &h.GaugeZexp,     &h.ShapeWP,
                                                 &h.GaugeWater, &h.ShapeTau,      &h.ShapePenetrability,
                                                 &h.GroupBoxCR, &h.GroupBoxParam})
            c->Visible = false;
    }
}

// Shows the rows in use and adds up the horizon thicknesses. With horizons of 0.50 and 1.00 m,
// TotalDepth is first 0.50 and ends at 1.50. The retention drawing divides by it, so this method
// must come first.
void TDisplaySoilForm::DrawSoilProfile() {
    HideHorizonRows();
    const int n = std::clamp(SoilProfile.HorizonCount, 1, SoilChartHorizons);
    double top = 0.0;
    for (int i = 1; i <= n; ++i) {
        const double bottom = top + SoilHorizons[i - 1].Thickness;
        // Overwritten in each pass, so after the loop it holds the bottom of the last horizon.
        TotalDepth = bottom;
        TDisplayHorizon& h = Horizon(i);
        h.EditD.SetText(rt::FormatReal(bottom - top, 6, 2));
        for (ui::Control* c : std::initializer_list<ui::Control*>{
                 &h.LabelNr, &h.EditL, &h.EditD, &h.LabelTAW, &h.EditWP, &h.EditFC, &h.EditSAT, &h.EditKsat,
                 &h.LabelTau, &h.EditG, &h.GaugeFineSoil, &h.LabelPlantAvailable, &h.EditZexp, &h.GaugeZexp})
            c->Visible = true;
        top = bottom;
    }
    LabelTotalDepth.SetCaption(rt::FormatReal(TotalDepth, 6, 2) + LangText(" meter", " mètre"));
    // The bands take their colours from HorizonColour, which must have been set by now.
    PaintHorizonBands(ImageSL, ChartProfile());
}

// Fills the texts of each horizon and sizes its bars in the two drawings, then derives the rooting
// depth the whole profile allows. TotalDepth must already belong to this profile.
void TDisplaySoilForm::ShowHorizonCharacteristics() {
    const int n = std::clamp(SoilProfile.HorizonCount, 1, SoilChartHorizons);
    const double zmax = Crop.Zmax;
    // Runs down the retention drawing by the rounded height of each bar, so bars touch without
    // gaps or overlap. In a profile of 2.00 m, a horizon of 0.50 m is 80 * 0.50 / 2.00 = 20 pixels
    // high.
    int retentionTop = RetentionTop;
    double top = 0.0;
    for (int i = 1; i <= n; ++i) {
        const rep_SoilHorizon& s = SoilHorizons[i - 1];
        TDisplayHorizon& h = Horizon(i);
        h.GroupBoxCR.Visible = true;
        h.GroupBoxParam.Visible = true;
        const std::string caption = " " + rt::Trim(s.HorizonName) + " ";
        h.GroupBoxCR.SetCaption(caption);
        h.GroupBoxParam.SetCaption(caption);
        h.ShapeColour.Brush.Color = HorizonColour[i - 1];
        h.LabelClass.SetCaption(SoilClassName(s.SoilClass));

        // Estimated from Ksat, so the shown value need not equal the Tau stored in the horizon.
        const double tau = EstimateTau(s.Ksat); // for the display only
        h.LabelTau.SetCaption(rt::FormatReal(tau, 7, 2));
        h.EditSAT.SetText(rt::FormatReal(s.SAT, 7, 1));
        h.EditFC.SetText(rt::FormatReal(s.FC, 7, 1));
        h.EditWP.SetText(rt::FormatReal(s.WP, 7, 1));
        h.EditKsat.SetText(rt::FormatReal(s.Ksat, 18, 1));
        h.EditZexp.SetText(rt::FormatInt(s.Penetrability, 6));
        h.EditG.SetText(rt::FormatInt(s.GravelMass, 6));
        h.GaugeZexp.SetProgress(s.Penetrability);

        // From the stored gravel volume, as the file gave it and the runs use it.
        ShowFineEarthAndTAW(s, h.GaugeFineSoil, h.LabelPlantAvailable, h.LabelTAW);

        // The estimates go into local variables and are shown as defaults beside the stored CRa
        // and CRb, so a calibrated pair can be compared with them. The stored pair is left as it
        // is.
        double a = 0.0, b = 0.0;
        EstimateCapillaryRiseParameters(s.SoilClass, s.Ksat, a, b);
        h.LabelDefA.SetCaption("a " + rt::FormatReal(a, 10, 6));
        h.LabelDefB.SetCaption("b " + rt::FormatReal(b, 10, 6));
        h.EditA.SetText(rt::FormatReal(s.CRa, 10, 6));
        h.EditB.SetText(rt::FormatReal(s.CRb, 10, 6));

        // Water-retention drawing: each horizon's row below the previous one.
        const int height =
            TotalDepth > 0.0 ? static_cast<int>(rt::Round(RetentionHeight * s.Thickness / TotalDepth)) : 0;
        // Widths are 4 pixels per vol%. With WP 15, FC 31 and SAT 46, the wilting point bar is 60
        // pixels wide and the gauge after it 4 * 31 = 124.
        const int wpWidth = static_cast<int>(rt::Round(4.0 * s.WP));
        h.ShapeWP.SetBounds(RetentionLeft, retentionTop, wpWidth, height);
        h.ShapeWP.Brush.Color = HorizonColour[i - 1];
        h.GaugeWater.SetBounds(RetentionLeft + wpWidth, retentionTop,
                               static_cast<int>(rt::Round(4.0 * (s.SAT - s.WP))), height);
        // The filled part is the share of the range from WP to SAT that lies below FC: for WP 15,
        // FC 31 and SAT 46 it is 100 * 16 / 31, rounded to 52. When SAT is not above WP there is
        // no range, and 0 avoids a division by zero.
        h.GaugeWater.SetProgress(
            s.SAT > s.WP ? static_cast<int>(rt::Round(100.0 * (s.FC - s.WP) / (s.SAT - s.WP))) : 0);
        // A tau of 1 is 100 pixels wide, and the bar is centred on x = 360. A tau of 0.76 gives a
        // width of 76 starting at 322, so differences between horizons show on both sides.
        const int tauWidth = static_cast<int>(rt::Round(100.0 * tau));
        h.ShapeTau.SetBounds(TauFrameLeft + 60 - tauWidth / 2, retentionTop, tauWidth, height);
        for (ui::Control* c : std::initializer_list<ui::Control*>{&h.ShapeWP, &h.GaugeWater, &h.ShapeTau})
            c->Visible = true;
        retentionTop += height;

        // Penetrability drawing, Zmax at the bottom of the Zmax mark.
        if (zmax > 0.0) {
            // Depths are scaled so that Zmax falls at 199 pixels. With a Zmax of 2.0 m, a horizon
            // starting at 0.4 m begins at pixel 40.
            const int barTop = static_cast<int>(rt::Round((ZmaxMarkHeight - 1) * top / zmax));
            // The extra pixel lets each bar reach at least the start of the next one, whatever the
            // rounding does. For a first horizon of 0.4 m and a Zmax of 2.0 m the height is 41,
            // while the second bar starts at 40.
            int barHeight = static_cast<int>(rt::Round((ZmaxMarkHeight - 1) * s.Thickness / zmax + 1));
            // The last horizon is drawn down to the bottom of the panel, even when the profile
            // ends higher.
            if (i == n) barHeight = std::max(0, PanelPenetrability.Height - barTop);
            // Clips bars that run past the panel. With a Zmax of 1.0 m, a horizon starting at 2.0
            // m would begin at pixel 398 of 300, so its height becomes 0.
            barHeight = std::min(barHeight, std::max(0, PanelPenetrability.Height - barTop));
            // Any value other than 100 counts as restrictive and gives a fuchsia bar 150 pixels
            // wide; 100 gives a lime column 20 pixels wide.
            const bool restrictive = s.Penetrability != 100;
            const int width = restrictive ? PenetrabilityRight - PenetrabilityLeft : ReferenceColumn;
            h.ShapePenetrability.SetBounds(PenetrabilityLeft, std::min(barTop, PanelPenetrability.Height),
                                           width, barHeight);
            h.ShapePenetrability.Brush.Color = restrictive ? ui::clFuchsia : ui::clLime;
            h.ShapePenetrability.Visible = true;
        }
        top += s.Thickness;
    }

    // The rooting depth the profile allows.
    const std::array<rep_SoilHorizon, MaxHorizons> horizons = SoilHorizons;
    // Goes in as the full Zmax and is compared with it afterwards; a difference means that the
    // profile holds the roots back.
    double zr = zmax;
    RestrictedRootingDepth(n, horizons, zr, zmax);
    LabelPotentialDepth.SetCaption(DepthText(zmax));
    LabelRestrictedDepth.SetCaption(DepthText(zr));
    // Compares in whole millimetres, so a tiny rounding difference is not reported as a
    // restriction: 1.9999 and 2.0 both give 2000.
    const bool unrestricted = rt::Round(1000.0 * zr) == rt::Round(1000.0 * zmax);
    // The labels form two sets, one with the restricted depth and one saying that no horizon
    // limits the roots; exactly one set is visible.
    LabelRestricted.Visible = !unrestricted;
    LabelRestrictedDepth.Visible = !unrestricted;
    // The mark needs both a restriction and a positive Zmax, since its height is a fraction of
    // Zmax. It stands just right of the Zmax mark and uses the same scale, so the two lengths can
    // be compared directly.
    ShapeZr.Visible = !unrestricted && zmax > 0.0;
    if (zmax > 0.0)
        ShapeZr.SetBounds(32, 0, 6,
                          std::min(PanelPenetrability.Height,
                                   static_cast<int>(rt::Round((ZmaxMarkHeight - 1) * zr / zmax + 1))));
    LabelNo.Visible = unrestricted;
    LabelNoRestriction.Visible = unrestricted;
    LabelNoLimiting.Visible = unrestricted;
}

// Moves the water table band and its label to GwtDepthForPlot and redraws the curve. It is called
// after each change of that depth, which keeps the field, the band and the graph in step.
void TDisplaySoilForm::ShowWaterTable() {
    EditDGWT.SetText(rt::FormatReal(GwtDepthForPlot, 6, 2));
    const int h = ImageCR.Height;
    // Pixels from the surface to the water table: a depth of 2.00 m gives 400 / 5 * 2 = 160.
    const int offset = static_cast<int>(rt::Round(h / PlotDepth * GwtDepthForPlot));
    // Only the part of the band within the image shows; below 5 m there is none.
    ShapeGwt.Visible = offset < h;
    // The band runs from the water table to the bottom of the image, 240 pixels for a depth of
    // 2.00 m. At 6.00 m the offset is 480, so the top is held at the image bottom and the height
    // becomes 0.
    ShapeGwt.SetBounds(ImageCR.Left, PlotTop + std::min(offset, h), ImageCR.Width, std::max(0, h - offset));
    const int labelHeight = 13;
    // Centres the label in the band. At 2.00 m the factor is 1 - 0.6 * 0.5 = 0.7, so the middle
    // lies at pixel 280, halfway between 160 and 400, and the label starts half its height above
    // that.
    const int labelTop = static_cast<int>(
        rt::Round((1.0 - (1.0 - GwtDepthForPlot / PlotDepth) * 0.5) * h - labelHeight / 2.0));
    LabelGwt.Visible = offset < h;
    // The top is capped so that the label does not run below the image when the band is thin.
    LabelGwt.SetBounds(ImageCR.Left + ImageCR.Width + 6, PlotTop + std::min(labelTop, h - labelHeight), 0,
                       labelHeight);
    LabelGwt.AdjustSize();
    // The curve gets the depth in metres, not the pixel offset, so it also follows depths below
    // the 5 m that the image spans.
    PlotCapillaryRise(ImageCR, ChartProfile(), GwtDepthForPlot);
}

// Puts the two marks in their starting state, evaporation zone off and root zone on. Check box,
// label and shape are each set here so that they agree from the start.
void TDisplaySoilForm::ShowEvaporationAndRootZoneMarks() {
    const int h = ImageCR.Height;
    // The setting is divided by 100 to get metres: 30 becomes 0.30 m, which is 24 pixels in the
    // graph.
    const double evapDepth = ProgramSettings.EvapDepth / 100.0;
    CheckBoxEvap.SetChecked(false);
    LabelEvapDepth.SetCaption("( max : " + rt::Trim(rt::FormatReal(evapDepth, 5, 2)) + "m )");
    LabelEvapDepth.Enabled = false;
    // The two bars stand side by side at the right edge of the image, each 8 pixels wide with 2
    // between them, so both stay readable when switched on together. Their heights are capped at
    // the image, which matters for depths beyond 5 m.
    ShapeEvap.SetBounds(ImageCR.Left + ImageCR.Width - 20, PlotTop, 8,
                        std::min(h, static_cast<int>(rt::Round(h * evapDepth / PlotDepth))));
    ShapeEvap.Visible = false;
    CheckBoxZmax.SetChecked(true);
    LabelZmax.SetCaption("( max : " + rt::Trim(rt::FormatReal(Crop.Zmax, 5, 2)) + "m )");
    LabelZmax.Enabled = true;
    ShapeRootZone.SetBounds(ImageCR.Left + ImageCR.Width - 10, PlotTop, 8,
                            std::min(h, static_cast<int>(rt::Round(h * Crop.Zmax / PlotDepth))));
    ShapeRootZone.Visible = true;
}

// Fills the whole dialog from the global soil, crop and water table. It goes back to the
// description page with the plots closed each time, so nothing of a soil shown earlier remains.
// The order of the calls matters, as later ones use TotalDepth, HorizonColour and GwtDepthForPlot
// set by earlier ones.
void TDisplaySoilForm::FormActivate(ui::Control&) {
    const bool fr = Language == 1;
    // The texts depend on the language, so the list is refilled here, before its first item is
    // selected further down.
    ComboBoxPlotSelection.Items = {fr ? "l'eau du sol" : "soil water",
                                   fr ? "pénétrabilité" : "penetrability"};
    FileNameEdit.SetText(ShownFileName(SoilFile));
    ProfDescriptionEdit.SetText(SoilDescription);
    PageControlSoilProfile.SetActivePage(&TabSheetDescr);
    PanelProf.Visible = false;
    PanelRestrictiveLayers.Visible = false;
    ComboBoxPlotSelection.SetItemIndex(0);
    OKButton.SetFocus();
    // Must precede DrawSoilProfile, which passes these colours on to the horizon bands.
    HorizonColour = DefaultHorizonColours;

    LabelCN.SetCaption(rt::IntToStr(SoilProfile.CurveNumber));
    // The group follows from the Ksat of the top horizon alone. It is shown twice, under the curve
    // number and beside the line that explains the classification.
    const std::string group = HydrologicGroupText(HydrologicSoilGroup(SoilHorizons[0].Ksat));
    LabelHSG1.SetCaption(group);
    LabelHSG2.SetCaption(group);

    HideHorizonRows();
    // Shows the stored count itself, while the loops clamp it to the rows the form has.
    LabelNrHorizons.SetCaption(rt::IntToStr(SoilProfile.HorizonCount));
    for (int i = 1; i <= std::clamp(SoilProfile.HorizonCount, 1, SoilChartHorizons); ++i) {
        // The descriptions are filled here; DrawSoilProfile makes these fields visible but does
        // not set their text.
        Horizon(i).EditL.SetText(SoilHorizons[i - 1].HorizonName);
        Horizon(i).EditD.SetText(rt::FormatReal(SoilHorizons[i - 1].Thickness, 6, 2));
    }
    // Sets TotalDepth and hides the rows and shapes beyond the profile, so it has to run before
    // the characteristics are drawn.
    DrawSoilProfile();
    ShowHorizonCharacteristics();

    LabelREW.SetCaption(rt::IntToStr(SoilProfile.REW) + " mm");
    // A negative GroundWaterDepth gives no depth to plot, so the graph starts with a table at 4.0
    // m. Other values are divided by 100 to get metres: 250 becomes 2.50.
    GwtDepthForPlot = GroundWaterDepth < 0 ? 4.0 : GroundWaterDepth / 100.0;
    ShowWaterTable();
    EditDGWT.SetText(rt::FormatReal(GwtDepthForPlot, 8, 2));
    PanelParamCR.Visible = false;
    ShowFrameMarks(true);
    ShowEvaporationAndRootZoneMarks();
    // Without a positive Zmax there is no depth scale to label.
    if (Crop.Zmax > 0.0) {
        const int depthAxis = ZmaxMarkHeight - 1;
        // The labels are raised by 6 pixels, about half a text line, so that their middle lies at
        // the depth they name.
        const int base = PanelPenetrability.Top - 6;
        LabelHalfZmax.SetCaption(DepthText(Crop.Zmax / 2.0));
        LabelHalfZmax.Top = base + depthAxis / 2;
        LabelZmaxDepth.SetCaption(DepthText(Crop.Zmax));
        LabelZmaxDepth.Top = base + depthAxis;
        LabelDeepZmax.SetCaption(DepthText(1.4 * Crop.Zmax));
        // At 1.4 times Zmax the label is round(278.6) = 279 pixels down the drawing, still within
        // the panel of 300.
        LabelDeepZmax.Top = base + static_cast<int>(rt::Round(1.4 * depthAxis));
    }
    SetDisplaySoilCaptions();
}

// The plot button and the selection list both end here, so changing the list has the same effect
// as pressing the button.
void TDisplaySoilForm::ShowPlotPanel() {
    ShowSelectedSoilPlot(*this);
}

// The parameter panel has the same bounds as the graph panel, so the frame lines are switched off
// while it is open and on again when it closes.
void TDisplaySoilForm::ShowFrameMarks(bool show) {
    ShapeFrameTop.Visible = show;
    ShapeFrameLeft.Visible = show;
}

void TDisplaySoilForm::BitBtnClose2Click(ui::Control&) {
    HideSoilPlots(*this);
}

void TDisplaySoilForm::PlotSelectionClick(ui::Control&) {
    ShowPlotPanel();
}

void TDisplaySoilForm::ComboBoxPlotSelectionChange(ui::Control&) {
    ShowPlotPanel();
}

void TDisplaySoilForm::PageControlSoilProfileChange(ui::Control&) {
    SoilProfilePageChanged(*this);
}

void TDisplaySoilForm::PageControlCharacChange(ui::Control&) {
    SoilCharacPageChanged(*this);
}

// Closes the parameter panel first, since it covers the graph where the mark is to appear.
void TDisplaySoilForm::CheckBoxEvapClick(ui::Control&) {
    PanelParamCR.Visible = false;
    ShowFrameMarks(true);
    LabelEvapDepth.Enabled = CheckBoxEvap.Checked();
    ShapeEvap.Visible = CheckBoxEvap.Checked();
}

// Works like the evaporation mark; the two boxes are independent, so both bars can be visible at
// once.
void TDisplaySoilForm::CheckBoxZmaxClick(ui::Control&) {
    PanelParamCR.Visible = false;
    ShowFrameMarks(true);
    LabelZmax.Enabled = CheckBoxZmax.Checked();
    ShapeRootZone.Visible = CheckBoxZmax.Checked();
}

// Raises the water table by 0.05 m towards the surface. The depth stops at 0.01 m, so a step from
// 0.05 gives 0.01 and not 0. A depth that is already 0 stays as it is.
void TDisplaySoilForm::SpinButtonGwtDownClick(ui::Control&) {
    if (GwtDepthForPlot > 0.0) {
        GwtDepthForPlot -= 0.05;
        if (GwtDepthForPlot < 0.01) GwtDepthForPlot = 0.01;
    }
    ShowWaterTable();
}

// Lowers the water table by 0.05 m, down to 10.0 m at most. That is twice the depth of the image,
// so beyond 5 m the band disappears while the curve is still redrawn. After a stop at 0.01 the
// steps go on from there: 0.06, 0.11 and so on.
void TDisplaySoilForm::SpinButtonGwtUpClick(ui::Control&) {
    if (GwtDepthForPlot < 10.0) {
        GwtDepthForPlot += 0.05;
        if (GwtDepthForPlot > 10.0) GwtDepthForPlot = 10.0;
    }
    ShowWaterTable();
}

// Opens or closes the parameter panel. The frame takes the opposite state, so the two are not
// visible together.
void TDisplaySoilForm::ButtonCRParamClick(ui::Control&) {
    PanelParamCR.Visible = !PanelParamCR.Visible;
    ShowFrameMarks(!PanelParamCR.Visible);
}

void TDisplaySoilForm::ClosePanelCRButtonClick(ui::Control&) {
    PanelParamCR.Visible = false;
    ShowFrameMarks(true);
}
