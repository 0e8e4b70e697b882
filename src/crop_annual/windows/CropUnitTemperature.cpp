// The annual crop editor's temperature sheet: the thresholds of development over the growing degrees of
// each day, the cold stress on transpiration (its Ks curve and the days of the period it stresses) and
// pollination's cold and heat stress; the temperature file and default day of the mode sheet; and the
// window's fixed texts that many sheets share.
#include "core/Global.h"
#include "crop_annual/CropDisplayTexts.h"
#include "crop_annual/windows/CropUnit.h"
#include "runtime/Numbers.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace {

// What stands in for a chart switched off: its text in the chart's place, greyed.
void Cover(ui::Panel& p, const ui::Control& over) {
    p.BevelOuter = ui::bvLowered;
    p.Font.Color = ui::clGray;
    p.SetBounds(over.Left, over.Top, over.Width, over.Height);
}
void Cover(ui::Label& l, const ui::Control& over) {
    l.AutoSize = false;
    l.Alignment = ui::taCenter;
    l.Font.Color = ui::clGray;
    l.SetBounds(over.Left, over.Top + over.Height / 2 - 9, over.Width, 18);
}

// Every button under c that closes a pop-up, however deep.
void CloseButtons(ui::Control& c, std::vector<ui::Button*>& out) {
    for (ui::Control* k : c.Controls()) {
        if (auto* b = dynamic_cast<ui::Button*>(k); b && b->Name.find("Close") != std::string::npos)
            out.push_back(b);
        CloseButtons(*k, out);
    }
}

} // namespace

ui::Control& TCropNewMenu::TemperatureFieldParent(const std::string& name, ui::Control& sheet) {
    if (name == "EditTbase" || name == "EditTx") return GroupBoxTThres;
    if (name == "EditGDtranspLow") return TabSheetKsCurveTransp;
    if (name == "EditTcold") return GroupBoxTcold;
    if (name == "EditTheat") return GroupBoxTheat;
    return sheet;
}

void TCropNewMenu::BuildTemperatureSheet() {
    auto row = [this](const char* name, int labelLeft, int labelTop, int labelWidth, int editLeft,
                      int editTop) {
        FieldRow* r = Row(name);
        r->Label->WordWrap = false;
        r->Label->SetBounds(labelLeft, labelTop + 3, labelWidth, 16);
        r->Edit->SetBounds(editLeft, editTop, 64, 22);
        int left = editLeft + 66;
        if (r->Spin) {
            r->Spin->SetBounds(left, editTop, 16, 22);
            left += 18;
        }
        r->Unit->SetBounds(left + 4, editTop + 3, 0, 0);
        return r;
    };
    // Thresholds of development
    GroupBoxTThres.SetBounds(8, 6, 484, 92);
    row("EditTbase", 12, 24, 320, 340, 24);
    row("EditTx", 12, 58, 320, 340, 58);
    // The growing degrees of each day over the period chosen.
    GroupBoxGDD.SetBounds(8, 104, 484, 232);
    GroupBoxTrange.SetBounds(12, 18, 460, 46);
    RadioRangeFile1.SetBounds(12, 18, 210, 20);
    RadioRangeCycle1.SetBounds(236, 18, 210, 20);
    LabelGDDTop.SetBounds(12, 72, 0, 0);
    ChartGDD.SetBounds(60, 94, 412, 108);
    LabelTemp1.SetBounds(60, 208, 0, 0);
    LabelTempN.AutoSize = false;
    LabelTempN.Alignment = ui::taRightJustify;
    LabelTempN.SetBounds(240, 208, 232, 18);
    {
        int i = 0;
        for (ui::Label* label : {&L44, &L34, &L24, &L14, &L00}) {
            label->AutoSize = false;
            label->Alignment = ui::taRightJustify;
            label->SetBounds(6, ChartGDD.Top + static_cast<int>(rt::Round(ChartGDD.Height * i++ / 4.0)) - 7,
                             52, 14);
        }
    }
    TMinGSlabel2.SetBounds(230, LabelGDDTop.Top, 0, 0);
    TmaxGSlabel2.SetBounds(315, LabelGDDTop.Top, 0, 0);
    GDDLabel2.SetBounds(405, LabelGDDTop.Top, 0, 0);

    // Cold stress on transpiration: the Ks curve of the degrees of a day, and the days it stresses.
    GroupBoxTstress.SetBounds(500, 6, 484, 330);
    RadioGDlowOFF.SetBounds(12, 22, 210, 20);
    RadioGDlowON.SetBounds(236, 22, 210, 20);
    PageControlTempTransp.SetBounds(8, 48, 468, 274);
    for (int i = 0; i < PageControlTempTransp.PageCount(); ++i)
        PageControlTempTransp.Pages(i).SetBounds(4, 24, PageControlTempTransp.Width - 8,
                                                 PageControlTempTransp.Height - 28);
    row("EditGDtranspLow", 8, 8, 270, 282, 8);
    LabelfGDD.AutoSize = false;
    LabelfGDD.WordWrap = false;
    LabelfGDD.SetBounds(8, 40, 440, 18);
    ChartfGDD.SetBounds(80, 62, 280, 130);
    ShapeGDDup.SetBounds(ChartfGDD.Left, ChartfGDD.Top, 2, ChartfGDD.Height);
    ShapeRed.SetBounds(ChartfGDD.Left, ChartfGDD.Top + ChartfGDD.Height + 2, 0, 6);
    ShapeGDDup2.SetBounds(ChartfGDD.Left - 4, ChartfGDD.Top + ChartfGDD.Height + 10, 8, 8);
    ShapeGDDup2.ShapeType = ui::stCircle;
    for (ui::Shape* s : {&ShapeGDDup, &ShapeRed, &ShapeGDDup2})
        s->Brush.Color = s->Pen.Color = ui::clRed;
    LabelTplus.SetBounds(ChartfGDD.Left + ChartfGDD.Width + 6, ChartfGDD.Top + ChartfGDD.Height - 8, 0, 0);
    // The Ks scale of the curve: no stress at its top, full stress at its foot.
    for (auto [label, top] :
         {std::pair{&LabelT9, ChartfGDD.Top}, {&LabelT10, ChartfGDD.Top + ChartfGDD.Height - 14}}) {
        label->AutoSize = false;
        label->Alignment = ui::taRightJustify;
        label->Font.Size = 7;
        label->SetBounds(2, top, ChartfGDD.Left - 6, 14);
    }
    Cover(PanelT1, ChartfGDD);
    RadioRangeFile2.SetBounds(8, 8, 200, 20);
    RadioRangeCycle2.SetBounds(220, 8, 228, 20);
    LabelColdNote.SetBounds(8, 36, 0, 0);
    ChartColdStress.SetBounds(8, 56, 440, 118);
    LabelTemp1bis.SetBounds(8, 180, 0, 0);
    LabelTempNbis.AutoSize = false;
    LabelTempNbis.Alignment = ui::taRightJustify;
    LabelTempNbis.SetBounds(240, 180, 208, 18);
    PanelNoColdTranpStress.BevelOuter = ui::bvNone;
    PanelNoColdTranpStress.Color = ui::clWhite;
    PanelNoColdTranpStress.Font.Color = ui::clGreen;
    PanelNoColdTranpStress.SetBounds(8, 204, 440, 18);
    Cover(PanelT2, ChartColdStress);
    for (ui::Shape* bar : {&ShapeCycle1, &ShapeCycle2}) {
        bar->Brush.Color = ui::clGreen;
        bar->Pen.Color = ui::clGreen;
        bar->Visible = false;
    }
    // Checked before their handlers are set: nothing is drawn while the window is being built.
    RadioRangeCycle1.SetChecked(true);
    RadioRangeCycle2.SetChecked(true);
    for (ui::RadioButton* r : {&RadioRangeCycle1, &RadioRangeFile1})
        r->OnClick = [this](ui::Control&) { ShowDegreeDayRange(); };
    for (ui::RadioButton* r : {&RadioRangeCycle2, &RadioRangeFile2})
        r->OnClick = [this](ui::Control&) { ShowColdStressRange(); };
    // Opening on the Ks curve, the page of the value it switches on.
    PageControlTempTransp.SetActivePage(&TabSheetKsCurveTransp);
    RadioGDlowOFF.OnClick = [this](ui::Control&) { SwitchTemperatureField("EditGDtranspLow", false); };
    RadioGDlowON.OnClick = [this](ui::Control&) { SwitchTemperatureField("EditGDtranspLow", true); };

    // Pollination: cold and heat side by side, the excess of fruits beside them.
    GroupBoxPollination.SetBounds(8, 342, 976, 214);
    GroupBoxPollination.BevelOuter = ui::bvNone;
    GroupBoxPollination.Color = ui::clWhite; // as the sheet
    int left = 0;
    for (auto [box, off, on, name, title, chart, fail, value, cover] :
         {std::tuple{&GroupBoxTcold, &RadioTcoldOFF, &RadioTcoldON, "EditTcold", &LabelKsCold, &ImageKsCold,
                     &LabelFailCold, &LabelTnn, &LabelT28},
          {&GroupBoxTheat, &RadioTheatOFF, &RadioTheatON, "EditTheat", &LabelKsHeat, &ImageKsHeat,
           &LabelFailHeat, &LabelTxx, &LabelT28bis}}) {
        box->SetBounds(left, 0, 300, 212);
        left += 308;
        off->SetBounds(12, 20, 134, 20);
        on->SetBounds(150, 20, 140, 20);
        row(name, 8, 44, 288, 12, 66);
        fail->SetBounds(134, 69, 0, 0);
        value->AutoSize = true;
        value->WordWrap = false;
        value->Font.Style = ui::fsBold;
        value->SetBounds(200, 69, 0, 0);
        title->SetBounds(12, 96, 0, 0);
        chart->SetBounds(12, 114, 276, 88);
        Cover(*cover, *chart);
        const std::string field = name;
        off->OnClick = [this, field](ui::Control&) { SwitchTemperatureField(field.c_str(), false); };
        on->OnClick = [this, field](ui::Control&) { SwitchTemperatureField(field.c_str(), true); };
    }
    LabelExcessBis.SetBounds(620, 4, 0, 0);
    ComboBoxExcessBis.SetBounds(620, 22, 180, 22);
    ComboBoxExcessBis.Style = ui::csDropDownList;
    ComboBoxExcessBis.Items.assign(5, "");
    LabelfExcessBis.SetBounds(808, 26, 0, 0);
    ComboBoxExcessBis.OnChange = [this](ui::Control&) {
        FieldRow* r = Row("EditExcess");
        if (!r || !r->Class || ComboBoxExcessBis.ItemIndex() < 0) return;
        r->Class->SetItemIndex(ComboBoxExcessBis.ItemIndex());
        FieldClassChange(*r);
    };
    FruitButtonBis.SetBounds(620, 52, 160, 26);
    // Its explanation opens under it, in the column beside the pollination boxes.
    PanelExcessBis.SetBounds(GroupBoxPollination.Left + 620, GroupBoxPollination.Top + 82, 356, 132);
    GroupBoxExcessBis.SetBounds(0, 0, PanelExcessBis.Width, PanelExcessBis.Height);
    LabelExcessInfoBis.SetBounds(10, 18, GroupBoxExcessBis.Width - 20, 80);
    ClosePotFruitBis.SetBounds(GroupBoxExcessBis.Width - 100, GroupBoxExcessBis.Height - 30, 90, 24);
    TSPageControlOpened();

    // The water stress curves' Ks scale at their left, the depletion under them.
    const int curvesLeft = ImageStressLeaf.Left;
    for (auto [label, top] : {std::pair{&LabelWat15, ImageStressLeaf.Top},
                              {&LabelWat20, ImageStressLeaf.Top + ImageStressLeaf.Height - 14}}) {
        label->AutoSize = false;
        label->Alignment = ui::taRightJustify;
        label->Font.Size = 7;
        label->SetBounds(curvesLeft - 74, top, 72, 14);
    }
    LabelWAT104.AutoSize = false;
    LabelWAT104.Alignment = ui::taCenter;
    LabelWAT104.Font.Size = 7;
    LabelWAT104.SetBounds(curvesLeft, ImageStressLeaf.Top + ImageStressLeaf.Height + 2, 3 * 103 + 97, 14);
    // "not considered" where the salinity thresholds' class and the fertility effects stand.
    if (FieldRow* r = Row("EditECemin"); r && r->Class) {
        LabelSalt16.AutoSize = false;
        LabelSalt16.SetBounds(r->Class->Left, r->Class->Top + 3, r->Class->Width, 16);
    }
    LabelSalt16.Font.Color = LabelSF58.Font.Color = ui::clGray;
    LabelSF58.AutoSize = false;
    LabelSF58.Alignment = ui::taCenter;
    LabelSF58.SetBounds(GroupBoxSF.Left, GroupBoxSF.Top + 24, GroupBoxSF.Width, 18);
}

// The transpiration box opens on its Ks curve whenever the sheet is shown again.
void TCropNewMenu::TSPageControlOpened() {
    PageControlTempTransp.SetActivePage(&TabSheetKsCurveTransp);
}

// A value of the temperature sheet switched on takes the value the crop usually has, off it is -9.
void TCropNewMenu::SwitchTemperatureField(const char* name, bool on) {
    if (CropFormActivating) return;
    FieldRow* r = Row(name);
    if (!r || on == CropFieldConsidered(*r->Spec, Work)) return;
    r->Spec->Set(Work, on ? r->Spec->OnValue : -9);
    AfterFieldChange(*r->Spec);
}

// The switches follow the values; what a value switched off leaves is said in the place of its chart.
void TCropNewMenu::ShowTemperatureSwitches() {
    const bool flowers = Work.c.CropKind == CropKindFruitGrain;
    for (auto [name, off, on, cover, chart] :
         {std::tuple<const char*, ui::RadioButton*, ui::RadioButton*, ui::Control*, ui::Control*>{
              "EditGDtranspLow", &RadioGDlowOFF, &RadioGDlowON, &PanelT1, &ChartfGDD},
          {"EditTcold", &RadioTcoldOFF, &RadioTcoldON, &LabelT28, &ImageKsCold},
          {"EditTheat", &RadioTheatOFF, &RadioTheatON, &LabelT28bis, &ImageKsHeat}}) {
        FieldRow* r = Row(name);
        if (!r) continue;
        const bool applies = r->Label->Visible;
        const bool considered = CropFieldConsidered(*r->Spec, Work);
        off->Visible = on->Visible = applies;
        (considered ? on : off)->SetChecked(true);
        cover->Visible = applies && !considered;
        chart->Visible = !cover->Visible;
    }
    PanelT2.Visible = PanelT1.Visible;
    ChartColdStress.Visible = !PanelT2.Visible;
    LabelFailCold.Visible = flowers && Row("EditTcold")->Edit->Visible;
    LabelFailHeat.Visible = flowers && Row("EditTheat")->Edit->Visible;
    LabelTnn.Visible = LabelFailCold.Visible;
    LabelTxx.Visible = LabelFailHeat.Visible;
    LabelTnn.Left = LabelFailCold.Left + LabelFailCold.Width;
    LabelTxx.Left = LabelFailHeat.Left + LabelFailHeat.Width;
    // Only a crop that flowers has pollination to lose.
    GroupBoxPollination.Visible = flowers;
    LabelSalt16.Visible = !crop_display::SalinityStressConsideredFor(Work.c.ECeLower, Work.c.ECeUpper);
    LabelSF58.Visible = !crop_display::FertilityResponseConsidered(Work.c);
    ShowModeSheetThresholds();
    // The excess of fruits as its field on the water stress sheet shows it.
    FieldRow* excess = Row("EditExcess");
    const bool shown = excess && excess->Class && excess->Class->Visible;
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&LabelExcessBis, &ComboBoxExcessBis, &LabelfExcessBis})
        c->Visible = shown;
    if (shown) {
        ComboBoxExcessBis.SetItemIndex(excess->Class->ItemIndex());
        LabelfExcessBis.SetCaption(" = " + rt::IntToStr(Work.c.PotentialFruitExcess) + " %");
    }
}

void TCropNewMenu::SetTemperatureSheetCaptions() {
    GroupBoxTThres.SetCaption(LangText(" Threshold temperatures for crop development ",
                                       " Températures seuils pour le développement "));
    GroupBoxGDD.SetCaption(LangText(" Growing degrees of each day ", " Degrés-jours de chaque jour "));
    GroupBoxTrange.SetCaption(LangText(" Plot time range ", " Gamme de temps "));
    RadioRangeFile1.SetCaption(LangText("Temperature file", "Gamme Fichier"));
    RadioRangeCycle1.SetCaption(LangText("Growing period", "Période croissance"));
    RadioRangeFile2.SetCaption(RadioRangeFile1.Caption());
    RadioRangeCycle2.SetCaption(RadioRangeCycle1.Caption());
    GroupBoxTstress.SetCaption(LangText(" Crop transpiration ", " Transpiration de la culture "));
    RadioGDlowOFF.SetCaption(LangText("Not considered", "Pas considéré"));
    RadioGDlowON.SetCaption(LangText("Considered", "Considéré"));
    TabSheetKsCurveTransp.SetCaption(LangText(" Ks curve  ", " Courbe de Ks  "));
    TabSheetColdStressTransp.SetCaption(LangText(" Cold stress affecting crop transpiration  ",
                                                 " Stress du froid affectant la transpiration  "));
    LabelfGDD.SetCaption(LangText("Ks for transpiration against the growing degrees of a day (0 to 20)",
                                  "Ks de la transpiration selon les degrés-jours d'un jour (0 à 20)"));
    LabelTplus.SetCaption(LangText("20.0 °C-day", "20.0 °C-jour"));
    PanelT1.SetCaption(LangText("adjustment not considered", "ajustement non considéré"));
    PanelNoColdTranpStress.SetCaption(LangText(" no stress encountered in growing cycle ",
                                               " pas de stress rencontré dans le cycle de croissance "));
    LabelKsCold.SetCaption(LangText("Ks for pollination against Tmin", "Ks de la pollinisation selon Tmin"));
    LabelKsHeat.SetCaption(LangText("Ks for pollination against Tmax", "Ks de la pollinisation selon Tmax"));
    for (ui::Label* l : {&LabelFailCold, &LabelFailHeat})
        l->SetCaption(LangText("fails at ", "échoue à "));
    LabelExcessBis.SetCaption(LangText("Excess of potential fruits", "Excès de fruits potentiels"));
    if (FieldRow* r = Row("EditExcess"); r && r->Class) ComboBoxExcessBis.Items = r->Class->Items;
    // The mode sheet's temperature file and default day.
    GroupBoxTF1.SetCaption(LangText(" Temperature file ", " Fichier de Température "));
    GroupBoxTnRange.SetCaption(LangText(" Minimum air temperature range ", " Gamme Température minimale "));
    GroupBoxTxRange.SetCaption(LangText(" Maximum air temperature range ", " Gamme Température maximale "));
    LabelTbaseName.SetCaption(LangText("Tbase (crop):", "Tbase (culture) :"));
    LabelTxName.SetCaption(LangText("Tupper (crop):", "Tupper (culture) :"));
}

// The mode sheet: the mode, the temperature file with its period, the default day's temperatures beside
// the crop's thresholds and its growing degrees, and the variation of the degree-days between years.
void TCropNewMenu::BuildModeSheet() {
    LabelModeDevelopment.SetBounds(16, 118, 0, 0);
    GroupBoxTF1.SetBounds(8, 146, 520, 86);
    LabelTempFile1.SetBounds(12, 22, 0, 0);
    LabelFromTempFile1.SetBounds(36, 42, 0, 0);
    LabelToTempFile1.SetBounds(36, 62, 0, 0);
    LabelDefaultDay.SetBounds(16, 242, 0, 0);
    GroupBoxTnRange.SetBounds(8, 262, 256, 76);
    GroupBoxTxRange.SetBounds(272, 262, 256, 76);
    for (auto [tdefault, name, value] :
         {std::tuple{&TMinGSlabel1, &LabelTbaseName, &LabelTbase}, {&TmaxGSlabel1, &LabelTxName, &LabelTx}}) {
        tdefault->SetBounds(12, 24, 0, 0);
        name->SetBounds(16, 48, 0, 0);
        value->SetBounds(150, 48, 0, 0);
    }
    GDDLabel1.SetBounds(544, 292, 0, 0);
    GDDLabel1.Font.Style = ui::fsBold;
}

// The crop's thresholds beside the default day's temperatures.
void TCropNewMenu::ShowModeSheetThresholds() {
    // The growing degrees of the default day after the words that introduce it.
    GDDLabel1.Left = LabelDefaultDay.Left + LabelDefaultDay.Width + 8;
    GDDLabel1.Top = LabelDefaultDay.Top;
    LabelTbase.SetCaption(rt::Trim(rt::FormatReal(Work.c.Tbase, 5, 1)) + " °C");
    LabelTx.SetCaption(rt::Trim(rt::FormatReal(Work.c.Tupper, 5, 1)) + " °C");
}

// The fixed texts of the window that stand on several sheets or that every editor of a crop shares: the
// title, the tool bar, the choices of mode and planting, the units, the switches and their copies and the
// captions of the buttons that close a pop-up.
void TCropNewMenu::SetWindowTexts() {
    SetCaption(LangText(" Crop characteristics", " Charactéristiques de la culture"));
    SaveButton.SetCaption(LangText("Main Menu", "Menu principal"));
    SettingsButton.SetCaption(LangText("Program settings", "Paramètres"));
    RadioCalendarDays.SetCaption(LangText("Calendar days", "Jours calendaires"));
    RadioGDDays.SetCaption(LangText("Growing degree-days (GDDay)", "Degrés-jours de croissance (GDD)"));
    GroupBoxPlanting.SetCaption(LangText(" Type of planting method ", " Type de plantation "));
    LabelPlantDensUnit.SetCaption(LangText("  plants/ha ", "  plantes/ha "));
    LabelCoverSeedlingUnit.SetCaption(LangText("  cm2/plant ", "  cm2/plante "));
    for (auto [field, en, fr] : {std::tuple{"EditZrate", " cm/day ", " cm/jour "},
                                 {"EditStop", "  m3/m3.day ", "  m3/m3.jour "},
                                 {"EditSbottom", "  m3/m3.day ", "  m3/m3.jour "},
                                 {"EditWPyPr", "   % of WP* ", "   % de WP* "},
                                 {"EditZ1", "meter", "mètre"},
                                 {"EditZ3", "meter", "mètre"}})
        if (FieldRow* r = Row(field)) r->Unit->SetCaption(LangText(en, fr));
    if (FieldRow* r = Row("EditWPyPr")) {
        r->Label->SetCaption(LangText("WP during yield formation", "WP pendant la formation du rendement"));
        LabelWPy.Left = r->Unit->Left + r->Unit->Width + 4; // after its longer unit
    }
    HIadjustButton2.SetCaption(LangText("view details HI adjustment", "voir détails d'ajustement HI"));
    BitBtnDetails.SetCaption(LangText("flowchart", "organigramme"));
    RadioNoCor.SetCaption(LangText("None", "Aucun"));
    RadioZEMCor.SetCaption(LangText("Adjust Ks for ETo", "Ajuster Ks pour ETo"));
    for (ui::RadioButton* r : {&RadioLinLeaf, &RadioLinStom, &RadioLinSen})
        r->SetCaption(LangText("Linear", "Linéaire"));
    CheckBoxProcent.SetCaption(LangText("Keep extraction ", "Garder le modèle "));
    LabelWAT104.SetCaption(LangText("% TAW depleted", "% TAW épuisé"));
    LabelWat15.SetCaption(LangText("no stress ", "pas de stress "));
    LabelWat20.SetCaption(LangText("full stress ", "stress total "));
    LabelT9.SetCaption(LabelWat15.Caption());
    LabelT10.SetCaption(LabelWat20.Caption());
    SetTemperatureSheetCaptions();
    SetSymbolHints();
    // Copies: the switches, "not considered" where a switched-off chart stood, and "close".
    for (ui::RadioButton* r : {&RadioTcoldOFF, &RadioTheatOFF})
        r->SetCaption(RadioGDlowOFF.Caption());
    for (ui::RadioButton* r : {&RadioTcoldON, &RadioTheatON})
        r->SetCaption(RadioGDlowON.Caption());
    for (ui::Control* l :
         std::initializer_list<ui::Control*>{&PanelT2, &LabelT28, &LabelT28bis, &LabelSalt16, &LabelSF58})
        l->SetCaption(PanelT1.Caption());
    for (ui::GroupBox* g : {&GroupBoxTcold, &GroupBoxTheat})
        g->SetCaption(LangText(" Pollination ", " Pollinisation "));
    BitBtnCloseCV.SetCaption(LangText("close", "fermer"));
    std::vector<ui::Button*> closers;
    CloseButtons(*this, closers);
    closers.push_back(&BitBtnAdjPaternOFF);
    for (ui::Button* b : closers)
        // These two name what they close.
        if (b != &BitBtnDetailsClose && b->Name != "CloseCCxButton") b->SetCaption(BitBtnCloseCV.Caption());
}

// Where a label shows a term by its abbreviation or a coefficient by its symbol, its hint spells it out.
void TCropNewMenu::SetSymbolHints() {
    const std::string cc = LangText("Green Canopy Cover", "couverture végétale verte");
    const std::string tr =
        LangText("Crop transpiration coefficient", "Coefficient de transpiration de la culture (KcTr)");
    const std::pair<ui::Control*, std::string> hints[] = {
        {&LabelCCo, cc},
        {&LabelCCx, cc},
        {&LabelCGC, LangText("Canopy Growth Coefficient", "Coefficient de croissance de la canopée")},
        {&LabelCDC, LangText("Canopy Decline Coefficient", "Coefficient de déclin de la canopée")},
        {&LabelGDDCGC, LangText("Canopy Growth Coefficient per Growing Degree Day",
                                "Coefficient de croissance de la canopée par degré-jour")},
        {&LabelGDDCDC, LangText("Canopy Decline Coefficient per Growing Degree Day",
                                "Coefficient de déclin de la canopée par degré-jour")},
        {Row("EditZ3")->Label, LangText("Effective rooting depth", "profondeur de l'enracinement effective")},
        {Row("EditKcTop")->Label, tr},
        {Row("EditKcDecline")->Label, tr},
        {Row("EditWPgram")->Label, LangText("Crop Water Productivity normalized for ETo and CO2",
                                            "Productivité de l'eau normalisée pour ETo et CO2")},
        {Row("EditHI")->Label, LangText("Harvest Index", "Indice de récolte")},
        {&LabelWAT104, LangText("TAW = Total Available Water", "TAW = L'eau totale utilisable")},
        {&LabelfGDD, LangText(" GD = Growing Degrees ", " GD = Degrés-jours de croissance ")},
        {&ChartfGDD, LangText("cold stress coefficient for crop transpiration",
                              "coefficient de stress du froid pour la transpiration des cultures")},
    };
    for (const auto& [control, hint] : hints)
        control->Hint = hint;
}
