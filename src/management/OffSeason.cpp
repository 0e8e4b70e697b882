// The off-season editor: layout, wiring, captions, and the routines shared with the off-season display.
#include "management/OffSeason.h"

#include "core/DayNumbers.h"
#include "core/Global.h"
#include "runtime/Numbers.h"

// Null until CreateManagementForms makes the window. The window is never destroyed after that, so
// the pointer then stays valid until the program ends.
TOffSeasonForm* OffSeasonForm = nullptr;

namespace {

// Replaces the texts of a list and puts the chosen index back, so that setting the captions anew
// keeps the user's choice. The index is read before the texts are replaced. Since only the index
// carries the choice, the lists of both languages need the same entries in the same order.
void Items(ui::ComboBox& box, std::vector<std::string> items) {
    const int index = box.ItemIndex();
    box.Items = std::move(items);
    box.SetItemIndex(index);
}

// Places the controls of one side of the irrigation page. The constructor calls it once for the
// period before the crop and once for the period after it, which keeps the two tabs alike. Many
// neighbouring parameters have the same type, so the compiler does not notice two labels or two
// edits passed in the wrong order: follow the order of the existing calls.
void LayOutSide(ui::StringGrid& grid, ui::Button& clear, ui::GroupBox& group, ui::Label& ec, ui::Edit& ecw,
                ui::SpinButton& spin, ui::Label& dsm, ui::Label& cls, ui::ComboBox& classes, ui::Label& from,
                ui::Edit& fromDay, ui::Shape& cycle, ui::Label& to, ui::Edit& toDay, ui::Label& day1,
                ui::Label& dayN) {
    grid.SetBounds(8, 8, 466, 150);
    grid.SetColCount(4);
    // One header row and five event rows. FillOffSeasonEventGrid writes rows 1 to MaxIrriEvents,
    // so the row count has to follow that constant if it grows.
    grid.SetRowCount(6);
    // The event number and the date are fixed columns. The date follows from the day number, so
    // only the day (column 2) and the depth (column 3) are open to typing.
    grid.FixedCols = 2;
    grid.FixedRows = 1;
    grid.Options |= ui::goEditing;
    grid.ColWidths(0) = 60;
    grid.ColWidths(1) = 130;
    grid.ColWidths(2) = 100;
    grid.ColWidths(3) = 160;
    clear.SetBounds(8, 166, 210, 25);
    group.SetBounds(8, 200, 290, 104);
    ec.SetBounds(12, 24, 0, 13);
    ecw.SetBounds(12, 44, 56, 21);
    spin.SetBounds(70, 44, 17, 21);
    dsm.SetBounds(92, 48, 0, 13);
    cls.SetBounds(164, 24, 0, 13);
    classes.SetBounds(164, 44, 116, 21);
    classes.Style = ui::csDropDownList;
    from.SetBounds(312, 210, 0, 13);
    fromDay.SetBounds(346, 206, 128, 21);
    fromDay.ReadOnly = true;
    cycle.SetBounds(312, 234, 162, 24);
    cycle.Brush.Color = ui::clGreen;
    to.SetBounds(312, 270, 0, 13);
    toDay.SetBounds(346, 266, 128, 21);
    toDay.ReadOnly = true;
    day1.SetBounds(8, 316, 0, 13);
    dayN.SetBounds(8, 336, 0, 13);
}

} // namespace

// Builds the window in two passes, first the bounds and fixed properties of the controls, then
// their handlers. Apart from the table of indicative values it sets no captions: these depend on
// the language and come from SetOffSeasonCaptions. The handlers capture this, so the window must
// stay at its address as long as its controls can raise events.
TOffSeasonForm::TOffSeasonForm() : ui::Form("OffSeasonForm") {
    BorderStyle = ui::bsDialog;
    Position = ui::poScreenCenter;
    SetBounds(0, 0, 760, 540);

    PageControlOff.SetBounds(8, 8, 744, 470);
    for (ui::TabSheet* tab : {&TabSheetDescription, &TabSheetMulches, &TabSheetIrrigation})
        tab->SetBounds(4, 24, 736, 442);

    // Description page.
    LabelFile.SetBounds(16, 24, 0, 13);
    EditFile.SetBounds(120, 20, 300, 21);
    EditFile.ReadOnly = true;
    EditFile.TabStop = false;
    ImageOpenFile.SetBounds(440, 12, 40, 40);
    LabelDescription.SetBounds(16, 68, 0, 13);
    DescriptionEdit.SetBounds(120, 64, 580, 21);

    // Mulches page: before | growing cycle | after, and the type of mulches below.
    GroupBefore.SetBounds(16, 16, 250, 150);
    GroupAfter.SetBounds(470, 16, 250, 150);
    // Holds references, not copies, so that the loop below works on the window's own controls and
    // gives the before and after groups the same inner layout.
    struct CoverGroup {
        ui::Label& Cover;
        ui::ComboBox& Box;
        ui::Label &Percent, &Reduction, &Value;
    };
    for (const CoverGroup& g : {CoverGroup{LabelCoverBefore, BeforeBox, LabelCoverBeforePercent,
                                           LabelReductionBefore, LabelReductionBeforeValue},
                                CoverGroup{LabelCoverAfter, AfterBox, LabelCoverAfterPercent,
                                           LabelReductionAfter, LabelReductionAfterValue}}) {
        g.Cover.SetBounds(12, 24, 0, 13);
        g.Box.SetBounds(12, 44, 64, 21);
        g.Box.Style = ui::csDropDownList;
        g.Box.DropDownCount = 11;
        // Entry i stands for a cover of 10 x i %, so index 3 is 30 % and index 10 is 100 %. The
        // eleven entries match DropDownCount, which lets the list open in full.
        for (int i = 0; i <= 10; ++i)
            g.Box.Items.push_back(std::to_string(10 * i));
        g.Percent.SetBounds(82, 48, 0, 13);
        g.Reduction.SetBounds(12, 84, 226, 30);
        // The English and French captions are both long. With AutoSize off the label keeps its 226
        // pixels and wraps the text inside them.
        g.Reduction.AutoSize = false;
        g.Reduction.WordWrap = true;
        g.Value.SetBounds(12, 120, 0, 13);
    }
    LabelCropFirstDay.SetBounds(284, 40, 0, 13);
    ShapeGrowingCycle.SetBounds(284, 62, 170, 50);
    ShapeGrowingCycle.Brush.Color = ui::clGreen;
    LabelGrowingCycle.SetBounds(300, 80, 0, 13);
    LabelGrowingCycle.Font.Color = ui::clWhite;
    LabelCropLastDay.SetBounds(284, 120, 0, 13);
    GroupTypeMulch.SetBounds(16, 190, 704, 110);
    ComboBoxTypeMulch.SetBounds(12, 28, 280, 21);
    ComboBoxTypeMulch.Style = ui::csDropDownList;
    EditEffectEvap.SetBounds(310, 28, 56, 21);
    LabelEffectPercent.SetBounds(370, 32, 0, 13);
    LabelEvapReduction.SetBounds(12, 72, 0, 13);
    LabelEffectValue.SetBounds(320, 72, 0, 13);
    LabelEffectValue.Font.Style = ui::fsBold;

    // Irrigation page.
    PageControlEvents.SetBounds(8, 8, 490, 420);
    for (ui::TabSheet* tab : {&TabSheetBefore, &TabSheetAfter})
        tab->SetBounds(4, 24, 482, 392);
    LayOutSide(BeforeGrid, ClearBeforeButton, GroupECwPre, LabelECwPre, EditECwPre, SpinButtonECwPre,
               LabelDsmPre, LabelClassPre, ComboBoxECwPre, LabelFromBefore, EditFromBefore, ShapeCycleBefore,
               LabelToBefore, EditToBefore, LabelDay1Before, LabelDayNBefore);
    LayOutSide(AfterGrid, ClearAfterButton, GroupECwPost, LabelECwPost, EditECwPost, SpinButtonECwPost,
               LabelDsmPost, LabelClassPost, ComboBoxECwPost, LabelFromAfter, EditFromAfter, ShapeCycleAfter,
               LabelToAfter, EditToAfter, LabelDay1After, LabelDayNAfter);
    GroupWetted.SetBounds(506, 32, 222, 220);
    LabelWetted.SetBounds(8, 20, 206, 30);
    LabelWetted.AutoSize = false;
    LabelWetted.WordWrap = true;
    fwComboBox.SetBounds(8, 60, 60, 21);
    fwComboBox.Style = ui::csDropDownList;
    fwComboBox.DropDownCount = 11;
    // The same steps as the cover lists: the wetted surface in % is 10 x the index.
    for (int i = 0; i <= 10; ++i)
        fwComboBox.Items.push_back(std::to_string(10 * i));
    LabelWettedPercent.SetBounds(72, 64, 0, 13);
    GaugeWet.SetBounds(110, 60, 100, 100);
    GaugeWet.Kind = ui::gkPie;
    GaugeWet.ForeColor = ui::clBlue;
    InfoButton.SetBounds(8, 180, 90, 25);
    InfoMethodPanel.SetBounds(8, 8, 720, 260);
    LabelInfoTitle.SetBounds(8, 6, 0, 13);
    LabelInfoTitle.Font.Style = ui::fsBold;
    LabelInfoMethod.SetBounds(110, 30, 0, 13);
    LabelInfoHeading.SetBounds(420, 30, 0, 13);
    LabelInfoKinds.SetBounds(16, 56, 0, 13);
    LabelInfoMethods.SetBounds(110, 56, 0, 13);
    LabelInfoValues.SetBounds(420, 56, 0, 13);
    CloseInfoMethodPanelButton.SetBounds(620, 224, 90, 25);
    // The table of indicative values is the same in both languages.
    LabelInfoKinds.SetCaption("Sprinkler :\nSurface :\n\n\n\n\nDrip :\n");
    LabelInfoMethods.SetCaption("- Sprinkler irrigation \n- Basin irrigation \n- Border irrigation \n"
                                "- Furrow irrigation (every furrow), narrow bed \n"
                                "- Furrow irrigation (every furrow), wide bed \n"
                                "- Furrow irrigation (alternated furrows) \n"
                                "- Trickle/Drip - Micro irrigation \n- Subsurface ");
    LabelInfoValues.SetCaption("100\n100\n100\n60 - 100\n40 - 60\n30 - 50\n30 - 40\n0");

    // Button bar.
    CancelButton.SetBounds(330, 494, 130, 32);
    MainButton.SetBounds(470, 494, 130, 32);
    SaveButton.SetBounds(610, 494, 140, 32);
    CancelButton.Cancel = true;

    // Wiring.
    OnShow = [this](ui::Control&) { newShowing_ = true; };
    // OnShow only raises newShowing_ and fills no control. The flag is a member, so it lasts
    // beyond the event and the other handlers can read it.
    OnActivate = [this](ui::Control& s) { FormActivate(s); };
    OnClose = [this](ui::Control& s, ui::TCloseAction& a) { FormClose(s, a); };
    MainButton.OnClick = [this](ui::Control& s) { MainButtonClick(s); };
    CancelButton.OnClick = [this](ui::Control& s) { CancelButtonClick(s); };
    SaveButton.OnClick = [this](ui::Control& s) { SaveButtonClick(s); };
    BeforeBox.OnChange = [this](ui::Control& s) { BeforeBoxChange(s); };
    AfterBox.OnChange = [this](ui::Control& s) { AfterBoxChange(s); };
    ComboBoxTypeMulch.OnChange = [this](ui::Control& s) { ComboBoxTypeMulchChange(s); };
    EditEffectEvap.OnClick = [this](ui::Control& s) { EditEffectEvapClick(s); };
    EditEffectEvap.OnExit = [this](ui::Control& s) { EditEffectEvapExit(s); };
    // The key is passed on by reference, so a change the handler makes to it reaches the control
    // that raised the event. A lambda taking the key by value would lose that change. The same
    // holds for the other OnKeyDown handlers here.
    EditEffectEvap.OnKeyDown = [this](ui::Control& s, int& k) { EditEffectEvapKeyDown(s, k); };
    ComboBoxECwPre.OnChange = [this](ui::Control& s) { ComboBoxECwPreChange(s); };
    ComboBoxECwPost.OnChange = [this](ui::Control& s) { ComboBoxECwPostChange(s); };
    EditECwPre.OnClick = [this](ui::Control& s) { EditECwPreClick(s); };
    EditECwPre.OnExit = [this](ui::Control& s) { EditECwPreExit(s); };
    EditECwPre.OnKeyDown = [this](ui::Control& s, int& k) { EditECwPreKeyDown(s, k); };
    EditECwPost.OnClick = [this](ui::Control& s) { EditECwPostClick(s); };
    EditECwPost.OnExit = [this](ui::Control& s) { EditECwPostExit(s); };
    EditECwPost.OnKeyDown = [this](ui::Control& s, int& k) { EditECwPostKeyDown(s, k); };
    // The spin buttons of both sides run the SpinButtonECwPre handlers, whatever the name
    // suggests. The lambdas pass on the button clicked, and this sender is the only argument that
    // tells the two sides apart.
    for (ui::SpinButton* spin : {&SpinButtonECwPre, &SpinButtonECwPost}) {
        spin->OnUpClick = [this](ui::Control& s) { SpinButtonECwPreUpClick(s); };
        spin->OnDownClick = [this](ui::Control& s) { SpinButtonECwPreDownClick(s); };
    }
    fwComboBox.OnChange = [this](ui::Control& s) { fwComboBoxChange(s); };
    InfoButton.OnClick = [this](ui::Control& s) { InfoButtonClick(s); };
    CloseInfoMethodPanelButton.OnClick = [this](ui::Control& s) { CloseInfoMethodPanelButtonClick(s); };
    // ok is handed on by reference, so the handler's answer on whether the cell may be selected
    // gets back to the grid.
    BeforeGrid.OnSelectCell = [this](ui::Control& s, int c, int r, bool& ok) {
        BeforeGridSelectCell(s, c, r, ok);
    };
    BeforeGrid.OnExit = [this](ui::Control& s) { BeforeGridExit(s); };
    BeforeGrid.OnDblClick = [this](ui::Control& s) { BeforeGridDblClick(s); };
    BeforeGrid.OnKeyDown = [this](ui::Control& s, int& k) { BeforeGridKeyDown(s, k); };
    AfterGrid.OnSelectCell = [this](ui::Control& s, int c, int r, bool& ok) {
        AfterGridSelectCell(s, c, r, ok);
    };
    AfterGrid.OnExit = [this](ui::Control& s) { AfterGridExit(s); };
    AfterGrid.OnDblClick = [this](ui::Control& s) { AfterGridDblClick(s); };
    AfterGrid.OnKeyDown = [this](ui::Control& s, int& k) { AfterGridKeyDown(s, k); };
    ClearBeforeButton.OnClick = [this](ui::Control& s) { ClearBeforeButtonClick(s); };
    ClearAfterButton.OnClick = [this](ui::Control& s) { ClearAfterButtonClick(s); };
}

// Sets the fixed texts in the language in use and can be run again at any time. It leaves alone
// what depends on data: the reduction values, the dates of the crop, the Day No. labels and the
// headers of the event grids, which FillOffSeasonEventGrid writes.
void TOffSeasonForm::SetOffSeasonCaptions() {
    const bool fr = Language == 1;
    // Language 1 gives French, any other value English.
    auto t = [fr](const char* en, const char* f) { return fr ? f : en; };

    SetCaption(t(" Off-season conditions", " Conditions hors saison"));
    TabSheetDescription.SetCaption(" Description  ");
    TabSheetMulches.SetCaption(t("  Mulches off-season  ", "  Paillis hors saison  "));
    TabSheetIrrigation.SetCaption(
        t(" Irrigation events off-season  ", " Applications d'irrigation hors saison  "));

    LabelFile.SetCaption(t("File", "Fichier"));
    LabelDescription.SetCaption("Description");

    GroupBefore.SetCaption(t(" Before growing cycle ", " Avant le cycle de culture "));
    GroupAfter.SetCaption(t(" After growing cycle ", " Après le cycle de culture "));
    LabelCoverBefore.SetCaption(t("Soil Cover (mulch)", "Couverture du sol (paillis)"));
    // Copied from the label of the before side, so that one has to be set first. The same order
    // matters for the reduction labels and the two clear buttons.
    LabelCoverAfter.SetCaption(LabelCoverBefore.Caption());
    LabelCoverBeforePercent.SetCaption("%");
    LabelCoverAfterPercent.SetCaption("%");
    LabelReductionBefore.SetCaption(
        t("Total Reduction in Soil evaporation", "Réduction totale de l'évaporation du sol"));
    LabelReductionAfter.SetCaption(LabelReductionBefore.Caption());
    LabelGrowingCycle.SetCaption(t("growing cycle", "cycle de culture"));
    GroupTypeMulch.SetCaption(t(" Type of surface mulches ", " Type de paillis "));
    // The order is that of the numbers MulchTypeOfEffect returns: 0 organic, 1 synthetic, 2 user
    // specified. MulchTypeText holds the same texts without the leading blank; change them
    // together.
    Items(ComboBoxTypeMulch, {t(" organic plant materials", " matières végétales organiques"),
                              t(" synthetic (plastic) mulches", " paillis synthétiques (plastique)"),
                              t(" user specified mulches", " paillis spécifiés par l'utilisateur")});
    LabelEffectPercent.SetCaption("%");
    LabelEvapReduction.SetCaption(
        t(" reduction of evaporation losses ", " réduction des pertes par évaporation "));

    TabSheetBefore.SetCaption(t(" Before cropping period  ", " Avant la période de culture  "));
    TabSheetAfter.SetCaption(t(" After cropping period  ", " Après la période de culture  "));
    ClearBeforeButton.SetCaption(t("Clear All Events", "Effacer toutes les applications"));
    ClearAfterButton.SetCaption(ClearBeforeButton.Caption());
    // Index 0 to 4 runs from the best water to the worst, in the same order as in WaterClassText.
    const std::vector<std::string> classes =
        fr ? std::vector<std::string>{"excellente", "bonne", "modérée", "mauvaise", "très mauvaise"}
           : std::vector<std::string>{"excellent", "good", "moderate", "poor", "very poor"};
    for (ui::GroupBox* g : {&GroupECwPre, &GroupECwPost})
        g->SetCaption(t(" Irrigation water quality ", " Qualité de l'eau d'irrigation "));
    for (ui::Label* l : {&LabelECwPre, &LabelECwPost})
        l->SetCaption(t("Electrical conductivity", "Conductivité électrique"));
    for (ui::Label* l : {&LabelDsmPre, &LabelDsmPost})
        l->SetCaption("dS/m");
    for (ui::Label* l : {&LabelClassPre, &LabelClassPost})
        l->SetCaption(t(" Class ", " Classe "));
    Items(ComboBoxECwPre, classes);
    Items(ComboBoxECwPost, classes);
    for (ui::Label* l : {&LabelFromBefore, &LabelFromAfter})
        l->SetCaption(t("From", "Du"));
    for (ui::Label* l : {&LabelToBefore, &LabelToAfter})
        l->SetCaption(t("To", "Au"));

    GroupWetted.SetCaption(t(" Irrigation ", " Irrigation "));
    LabelWetted.SetCaption(
        t("Percentage of soil surface wetted ", "Pourcentage de la surface du sol humectée "));
    LabelWettedPercent.SetCaption("%");
    InfoButton.SetCaption("Info ?");
    LabelInfoTitle.SetCaption(t(" indicative values ", " valeurs indicatives "));
    LabelInfoMethod.SetCaption(t("irrigation method", "méthode d'irrigation"));
    LabelInfoHeading.SetCaption(
        t("percentage of soil surface wetted\nsoil surface wetted [ % ]",
          "pourcentage de la surface du sol humectée\nsurface du sol humectée [ % ]"));
    CloseInfoMethodPanelButton.SetCaption(t("Close", "Fermer"));

    CancelButton.SetCaption(t("Cancel", "Annuler"));
    MainButton.SetCaption(t("Main Menu", "Menu Principal"));
    // The caption depends on whether the conditions already have a file. It is chosen only when
    // this method runs, so after a change of OffSeasonFile the method must run again for the
    // button to follow.
    SaveButton.SetCaption(OffSeasonFile == NoFileName ? t("Save on disk", "Enregistrer sur disque")
                                                      : t("Save as", "Enregistrer sous"));
}

// ---------------------------------------------------------------------------------------------------
// Shared with the off-season display
// ---------------------------------------------------------------------------------------------------

bool OffSeasonBeforeShown() {
    // A simulation that starts on the first day of the crop has no period before it. One that
    // starts a day earlier has a period of one day.
    return Simulation.FirstSimDay < Crop.FirstCropDay;
}

// As for the period before the crop, the comparison is strict: a simulation that ends on the last
// day of the crop has no period after it.
bool OffSeasonAfterShown() {
    return Simulation.LastSimDay > Crop.LastCropDay;
}

// The length of the period, which is also the number of its last day because days count from 1.
// With a simulation from day 91 and a crop from day 121 the result is 30, for days 91 to 120.
// Without such a period the result is zero or negative, so ask OffSeasonBeforeShown or
// OffSeasonAfterShown first.
int OffSeasonLastDay(bool Before) {
    return Before ? Crop.FirstCropDay - Simulation.FirstSimDay : Simulation.LastSimDay - Crop.LastCropDay;
}

// Day 1 before the crop is the first simulation day itself, hence the - 1. Day 1 after the crop is
// the day following the last crop day, so nothing is taken off: with a last crop day of 250 it is
// day 251. Day is not checked against the length of the period.
std::string OffSeasonDateText(bool Before, int Day) {
    return DayNumberToText(Before ? Simulation.FirstSimDay + Day - 1 : Crop.LastCropDay + Day);
}

std::string OffSeasonDay1Text(bool Before) {
    return LangText(" Day No. 1 = ", " Jour Nr. 1 = ") + rt::Trim(OffSeasonDateText(Before, 1)) + " ";
}

// Makes sense only for a period that exists. With a length of 0 the text would show the day just
// before the period.
std::string OffSeasonDayNText(bool Before) {
    const int n = OffSeasonLastDay(Before);
    return LangText(" Day No. ", " Jour Nr. ") + std::to_string(n) + " = " +
           rt::Trim(OffSeasonDateText(Before, n)) + " ";
}

// Writes the headers and one row for each possible event of the chosen side. The event lists
// themselves are not changed: an event outside the period keeps its place in the list and only its
// row is left blank.
void FillOffSeasonEventGrid(ui::StringGrid& Grid, bool Before) {
    Grid.Cells(0, 0) = LangText("Event", "Application");
    Grid.Cells(1, 0) = "Date";
    Grid.Cells(2, 0) = LangText("  Day No.", " Jour Nr.");
    Grid.Cells(3, 0) = LangText("Application depth (mm)", "Dose d'irrigation (mm)");
    const auto& events = Before ? IrriBeforeSeason : IrriAfterSeason;
    for (int i = 1; i <= MaxIrriEvents; ++i) {
        // Row 0 holds the headers, so row i shows the event at index i - 1.
        const rep_IrriEvent& e = events[static_cast<size_t>(i - 1)];
        Grid.Cells(0, i) = rt::FormatInt(i, 6);
        // An event is shown when its day is at least 1 and not beyond OffSeasonLastDay. With a
        // simulation from day 91 and a crop from day 121, event day 30 falls on day 120 and is
        // shown, while 31 falls on the first crop day and is not.
        const bool inside =
            e.EventDay > 0 && (Before ? Simulation.FirstSimDay + e.EventDay - 1 < Crop.FirstCropDay
                                      : Crop.LastCropDay + e.EventDay <= Simulation.LastSimDay);
        // The cells of an event not shown are written as empty texts, not skipped; otherwise the
        // values of an earlier filling would stay in the grid.
        Grid.Cells(1, i) = inside ? OffSeasonDateText(Before, e.EventDay) : "";
        Grid.Cells(2, i) = inside ? rt::FormatInt(e.EventDay, 10) : "";
        Grid.Cells(3, i) = inside ? rt::FormatInt(e.EventDepth, 10) : "";
    }
}

// Only exactly 50 and 100 count as the two standard types; an effect of 51 is already user
// specified. The result serves as the index in ComboBoxTypeMulch and as the argument of
// MulchTypeText. ManagementMulchType makes the same choice for the field management editor.
int MulchTypeOfEffect(int Effect) {
    if (Effect == 50) return 0;
    if (Effect == 100) return 1;
    return 2;
}

// Type 2 and any number without a case of its own get the user specified text.
std::string MulchTypeText(int Type) {
    switch (Type) {
    case 0:
        return LangText("organic plant materials", "matières végétales organiques");
    case 1:
        return LangText("synthetic (plastic) mulches", "paillis synthétiques (plastique)");
    default:
        return LangText("user specified mulches", "paillis spécifiés par l'utilisateur");
    }
}

// The total reduction is the effect of the mulch weighted by the soil it covers: an effect of 50 %
// on a cover of 80 % gives 40 %. Dividing by 100.0 keeps the fraction; with whole numbers 50 / 100
// would be 0.
std::string MulchReductionText(int Effect, int Cover) {
    return rt::FormatInt(rt::Round(Effect / 100.0 * Cover), 6) + " %";
}

// A class outside 0 to 4 is brought to the nearest end, so -1 reads as excellent and 7 as very
// poor, and the arrays are not read beyond their bounds.
std::string WaterClassText(int Class) {
    static const char* const en[] = {"excellent", "good", "moderate", "poor", "very poor"};
    static const char* const fr[] = {"excellente", "bonne", "modérée", "mauvaise", "très mauvaise"};
    const int c = Class < 0 ? 0 : Class > 4 ? 4 : Class;
    return LangText(en[c], fr[c]);
}

// Proposes a description from the shared state: a part on mulches, then one on irrigation, joined
// by "/". Mulch before and irrigation after give "Mulches before season/Irrigation event(s) after
// season". The two parameters limit the irrigation part only; mulches are named whether or not the
// simulation covers that side.
std::string DescribeOffSeason(bool BeforePresent, bool AfterPresent) {
    std::string description;
    auto append = [&description](const char* piece) {
        if (!description.empty()) description += "/";
        description += piece;
    };
    const bool mulchBefore = FieldManagement.MulchCoverBefore > 0.001;
    const bool mulchAfter = FieldManagement.MulchCoverAfter > 0.001;
    if (mulchBefore && mulchAfter)
        append(LangText("Mulches before and after season", "Paillis hors saison"));
    else if (mulchBefore)
        append(LangText("Mulches before season", "Paillis avant la saison"));
    else if (mulchAfter)
        append(LangText("Mulches after season", "Paillis après la saison"));
    // Only the first event of each list is looked at: a side counts as irrigated when that entry
    // has a depth above 0 and the caller says the period is present.
    const bool irriBefore = BeforePresent && IrriBeforeSeason[0].EventDepth > 0;
    const bool irriAfter = AfterPresent && IrriAfterSeason[0].EventDepth > 0;
    if (irriBefore && irriAfter)
        append(LangText("Irrigation event(s) before and after season",
                        "Application(s) d'irrigation hors saison"));
    else if (irriBefore)
        append(LangText("Irrigation event(s) before season", "Application(s) d'irrigation avant la saison"));
    else if (irriAfter)
        append(LangText("Irrigation event(s) after season", "Application(s) d'irrigation après la saison"));
    // Reached with an empty text when neither mulches nor irrigation apply, so the caller always
    // gets a description.
    if (description.empty())
        description =
            LangText("No specific off-season conditions", "Pas de conditions spécifiques hors saison");
    return description;
}
