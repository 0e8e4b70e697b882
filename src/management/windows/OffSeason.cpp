// The off-season editor: layout, wiring, captions, and the routines shared with the off-season display.
#include "management/windows/OffSeason.h"

#include "core/DayNumbers.h"
#include "core/Global.h"
#include "management/windows/DisplayOffChar.h"
#include "management/windows/IrriMethodInfo.h"
#include "runtime/Numbers.h"

// Builds and captions the off-season editor window and supplies the date, text, grid and layout
// routines it shares with the off-season display. The constructor places the controls and wires
// their events to the form's handlers, while captions come from a separate pass that can be
// repeated for another language. What is shown comes from globals such as Simulation, Crop,
// FieldManagement and the two irrigation event arrays, which the code here reads but does not
// change. Day numbers count from 1 within each off-season period and are turned into calendar days
// by the helpers. The shared templates reach controls by member name, so both forms must keep
// those names.
TOffSeasonForm* OffSeasonForm = nullptr;

namespace {

// Replaces the list and then sets the index read beforehand, so a caption pass keeps the user's
// choice. The position is kept, not the text, so the English and French lists must have the same
// order.
void Items(ui::ComboBox& box, std::vector<std::string> items) {
    const int index = box.ItemIndex();
    box.Items = std::move(items);
    box.SetItemIndex(index);
}

// Adds the editing controls for one side of the season to those placed by LayOutOffSeasonSide.
// Everything that only the editor has belongs here, because the shared routine also serves a
// window without these controls.
void LayOutSide(ui::StringGrid& grid, ui::Button& clear, ui::GroupBox& group, ui::Label& ec, ui::Edit& ecw,
                ui::SpinButton& spin, ui::Label& dsm, ui::Label& cls, ui::ComboBox& classes, ui::Label& from,
                ui::Edit& fromDay, ui::Shape& cycle, ui::Label& to, ui::Edit& toDay, ui::Label& day1,
                ui::Label& dayN) {
    LayOutOffSeasonSide(grid, group, ec, cls, from, fromDay, cycle, to, toDay, day1, dayN);
    // The flag is added with |= so that the grid's other options stay as they are. The shared
    // layout leaves editing alone, which is why it is switched on here.
    grid.Options |= ui::goEditing;
    clear.SetBounds(8, 166, 210, 25);
    ecw.SetBounds(12, 44, 56, 21);
    spin.SetBounds(70, 44, 17, 21);
    dsm.SetBounds(92, 48, 0, 13);
    classes.SetBounds(164, 44, 116, 21);
    classes.Style = ui::csDropDownList;
}

} // namespace

// Sets up geometry, fixed lists and events only. Apart from one column of figures, the captions
// are left to SetOffSeasonCaptions, and file names, dates and events to ShowSharedOffSeasonState,
// so the window is not ready to show after construction alone.
TOffSeasonForm::TOffSeasonForm() : ui::Form("OffSeasonForm") {
    CloseWhenOpeningFails = true; // a file it cannot read leaves nothing to edit
    CloseBoxButton = &MainButton; // the close box asks about unsaved edits as the exit button does
    BorderStyle = ui::bsDialog;
    Position = ui::poScreenCenter;
    SetBounds(0, 0, 760, 540);

    LayOutSharedOffSeasonControls(*this);

    // Description page.
    EditFile.ReadOnly = true;
    EditFile.TabStop = false;

    // Mulches page: before | growing cycle | after, and the type of mulches below.
    struct CoverGroup {
        ui::ComboBox& Box;
        ui::Label& Percent;
    };
    // CoverGroup holds references, so the temporary list still configures the form's own controls
    // and both sides get identical settings.
    for (const CoverGroup& g :
         {CoverGroup{BeforeBox, LabelCoverBeforePercent}, CoverGroup{AfterBox, LabelCoverAfterPercent}}) {
        g.Box.SetBounds(12, 44, 64, 21);
        g.Box.Style = ui::csDropDownList;
        g.Box.DropDownCount = 11;
        // Eleven entries, 0 to 100 in steps of 10, so the item index times 10 is the percentage:
        // index 3 reads "30". The drop-down count of 11 lets the whole list show at once. Code
        // that turns an index into a cover relies on this step.
        for (int i = 0; i <= 10; ++i)
            g.Box.Items.push_back(std::to_string(10 * i));
        g.Percent.SetBounds(82, 48, 0, 13);
    }
    ComboBoxTypeMulch.SetBounds(12, 28, 280, 21);
    ComboBoxTypeMulch.Style = ui::csDropDownList;
    EditEffectEvap.SetBounds(310, 28, 56, 21);
    LabelEffectPercent.SetBounds(370, 32, 0, 13);

    // Irrigation page.
    LayOutSide(BeforeGrid, ClearBeforeButton, GroupECwPre, LabelECwPre, EditECwPre, SpinButtonECwPre,
               LabelDsmPre, LabelClassPre, ComboBoxECwPre, LabelFromBefore, EditFromBefore, ShapeCycleBefore,
               LabelToBefore, EditToBefore, LabelDay1Before, LabelDayNBefore);
    LayOutSide(AfterGrid, ClearAfterButton, GroupECwPost, LabelECwPost, EditECwPost, SpinButtonECwPost,
               LabelDsmPost, LabelClassPost, ComboBoxECwPost, LabelFromAfter, EditFromAfter, ShapeCycleAfter,
               LabelToAfter, EditToAfter, LabelDay1After, LabelDayNAfter);
    fwComboBox.SetBounds(8, 60, 60, 21);
    fwComboBox.Style = ui::csDropDownList;
    fwComboBox.DropDownCount = 11;
    // Same scheme as the cover boxes: index 0 is 0 % and index 10 is 100 %.
    for (int i = 0; i <= 10; ++i)
        fwComboBox.Items.push_back(std::to_string(10 * i));
    LabelWettedPercent.SetBounds(72, 64, 0, 13);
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
    // These figures need no translation, so they are set once here. Each line is read against the
    // line at the same height in LabelInfoMethods, whose text comes from
    // IrriMethodInfoMethodLines; both labels start at top 56, so a change in the order there needs
    // the same change here.
    LabelInfoValues.SetCaption("100\n100\n100\n60 - 100\n40 - 60\n30 - 50\n30 - 40\n0");

    // Button bar.
    CancelButton.SetBounds(330, 494, 130, 32);
    MainButton.SetBounds(470, 494, 130, 32);
    SaveButton.SetBounds(610, 494, 140, 32);
    CancelButton.Cancel = true;

    // Wiring.
    OnShow = [this](ui::Control&) { newShowing_ = true; };
    OnActivate = [this](ui::Control& s) { FormActivate(s); };
    MainButton.OnClick = [this](ui::Control& s) { MainButtonClick(s); };
    CancelButton.OnClick = [this](ui::Control& s) { CancelButtonClick(s); };
    SaveButton.OnClick = [this](ui::Control& s) { SaveButtonClick(s); };
    BeforeBox.OnChange = [this](ui::Control& s) { BeforeBoxChange(s); };
    AfterBox.OnChange = [this](ui::Control& s) { AfterBoxChange(s); };
    ComboBoxTypeMulch.OnChange = [this](ui::Control& s) { ComboBoxTypeMulchChange(s); };
    EditEffectEvap.OnClick = [this](ui::Control& s) { EditEffectEvapClick(s); };
    EditEffectEvap.OnExit = [this](ui::Control& s) { EditEffectEvapExit(s); };
    // The key goes through by reference, so a change the handler makes to it reaches the caller.
    // The same holds for the other key handlers below.
    EditEffectEvap.OnKeyDown = [this](ui::Control& s, int& k) { EditEffectEvapKeyDown(s, k); };
    ComboBoxECwPre.OnChange = [this](ui::Control& s) { ComboBoxECwPreChange(s); };
    ComboBoxECwPost.OnChange = [this](ui::Control& s) { ComboBoxECwPostChange(s); };
    EditECwPre.OnClick = [this](ui::Control& s) { EditECwPreClick(s); };
    EditECwPre.OnExit = [this](ui::Control& s) { EditECwPreExit(s); };
    EditECwPre.OnKeyDown = [this](ui::Control& s, int& k) { EditECwPreKeyDown(s, k); };
    EditECwPost.OnClick = [this](ui::Control& s) { EditECwPostClick(s); };
    EditECwPost.OnExit = [this](ui::Control& s) { EditECwPostExit(s); };
    EditECwPost.OnKeyDown = [this](ui::Control& s, int& k) { EditECwPostKeyDown(s, k); };
    // Both spin buttons call the same pair of handlers, in spite of the Pre in their names. The
    // sender passed as s is the only argument that tells the two sides apart. The lambdas capture
    // just the form, since the loop pointer is gone once the loop ends.
    for (ui::SpinButton* spin : {&SpinButtonECwPre, &SpinButtonECwPost}) {
        spin->OnUpClick = [this](ui::Control& s) { SpinButtonECwPreUpClick(s); };
        spin->OnDownClick = [this](ui::Control& s) { SpinButtonECwPreDownClick(s); };
    }
    fwComboBox.OnChange = [this](ui::Control& s) { fwComboBoxChange(s); };
    InfoButton.OnClick = [this](ui::Control& s) { InfoButtonClick(s); };
    CloseInfoMethodPanelButton.OnClick = [this](ui::Control& s) { CloseInfoMethodPanelButtonClick(s); };
    // The ok flag is passed by reference, so the handler's decision about the cell gets back to
    // the grid.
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

// Sets the shared captions first and then those of the editor alone. It may be called repeatedly:
// labels are overwritten, and lists go through Items, which keeps the selection.
void TOffSeasonForm::SetOffSeasonCaptions() {
    const bool fr = Language == 1;
    // Returns one of the two pointers without copying. That works because every argument is a
    // string literal, which lives as long as the program.
    auto t = [fr](const char* en, const char* f) { return fr ? f : en; };

    SetCaption(t(" Off-season conditions", " Conditions hors saison"));
    SetSharedOffSeasonCaptions(*this);
    // The order must match the numbers from MulchTypeOfEffect and MulchTypeText: 0 organic, 1
    // synthetic, 2 user specified.
    Items(ComboBoxTypeMulch, {t(" organic plant materials", " matières végétales organiques"),
                              t(" synthetic (plastic) mulches", " paillis synthétiques (plastique)"),
                              t(" user specified mulches", " paillis spécifiés par l'utilisateur")});
    LabelEffectPercent.SetCaption("%");
    ClearBeforeButton.SetCaption(t("Clear All Events", "Effacer toutes les applications"));
    // Copies the caption set just above, so the two lines must stay in this order.
    ClearAfterButton.SetCaption(ClearBeforeButton.Caption());
    // Listed from best to worst in the order WaterClassText uses, so a list index and a class
    // number from 0 to 4 mean the same thing.
    const std::vector<std::string> classes =
        fr ? std::vector<std::string>{"excellente", "bonne", "modérée", "mauvaise", "très mauvaise"}
           : std::vector<std::string>{"excellent", "good", "moderate", "poor", "very poor"};
    Items(ComboBoxECwPre, classes);
    Items(ComboBoxECwPost, classes);

    InfoButton.SetCaption("Info ?");
    LabelInfoTitle.SetCaption(t(" indicative values ", " valeurs indicatives "));
    LabelInfoMethod.SetCaption(t("irrigation method", "méthode d'irrigation"));
    LabelInfoKinds.SetCaption(IrriMethodInfoHeadingLines());
    LabelInfoMethods.SetCaption(IrriMethodInfoMethodLines());
    LabelInfoHeading.SetCaption(
        t("percentage of soil surface wetted\nsoil surface wetted [ % ]",
          "pourcentage de la surface du sol humectée\nsurface du sol humectée [ % ]"));
    CloseInfoMethodPanelButton.SetCaption(t("Close", "Fermer"));

    CancelButton.SetCaption(t("Cancel", "Annuler"));
    MainButton.SetCaption(t("Main Menu", "Menu Principal"));
    // The choice is made when this runs. With no off-season file in use the button offers a first
    // save, otherwise a save under another name, so the caption follows a change of OffSeasonFile
    // only after another call.
    SaveButton.SetCaption(!FileInUse(OffSeasonFile) ? t("Save on disk", "Enregistrer sur disque")
                                                    : t("Save as", "Enregistrer sous"));
}

// ---------------------------------------------------------------------------------------------------
// Shared with the off-season display
// ---------------------------------------------------------------------------------------------------

bool OffSeasonBeforeShown() {
    // The comparison is strict: a simulation that starts on the first crop day has no period
    // before the season.
    return Simulation.FirstSimDay < Crop.FirstCropDay;
}

bool OffSeasonAfterShown() {
    // Strict here too: a simulation that ends on the last crop day leaves no period after it.
    return Simulation.LastSimDay > Crop.LastCropDay;
}

int OffSeasonLastDay(bool Before) {
    // The number of the last day equals the length of the period. With a simulation from day 100
    // to 215 and a crop from day 121 to 200, the period before has 21 days (100 to 120) and the
    // one after has 15 (201 to 215). The result is zero or less when that side has no period.
    return Before ? Crop.FirstCropDay - Simulation.FirstSimDay : Simulation.LastSimDay - Crop.LastCropDay;
}

std::string OffSeasonDateText(bool Before, int Day) {
    // Day 1 before the season is the first simulation day itself, hence the - 1; day 1 after the
    // season is the day following the last crop day, so nothing is taken off. With a simulation
    // start of 100 and a last crop day of 200, day 1 is 100 or 201.
    return DayNumberToText(Before ? Simulation.FirstSimDay + Day - 1 : Crop.LastCropDay + Day);
}

std::string OffSeasonDay1Text(bool Before) {
    return LangText(" Day No. 1 = ", " Jour Nr. 1 = ") + rt::Trim(OffSeasonDateText(Before, 1)) + " ";
}

std::string OffSeasonDayNText(bool Before) {
    // The last day number is also turned into its date: for a period of 21 days that starts on day
    // 100, the label names No. 21 and the date of day 120.
    const int n = OffSeasonLastDay(Before);
    return LangText(" Day No. ", " Jour Nr. ") + std::to_string(n) + " = " +
           rt::Trim(OffSeasonDateText(Before, n)) + " ";
}

// Rewrites headings and rows from the event array of one side. Row 0 holds the headings and row i
// shows entry i - 1, so the grid needs MaxIrriEvents + 1 rows; LayOutOffSeasonSide sets the row
// count.
void FillOffSeasonEventGrid(ui::StringGrid& Grid, bool Before) {
    Grid.Cells(0, 0) = LangText("Event", "Application");
    Grid.Cells(1, 0) = "Date";
    Grid.Cells(2, 0) = LangText("  Day No.", " Jour Nr.");
    Grid.Cells(3, 0) = LangText("Application depth (mm)", "Dose d'irrigation (mm)");
    const auto& events = Before ? IrriBeforeSeason : IrriAfterSeason;
    for (int i = 1; i <= MaxIrriEvents; ++i) {
        const rep_IrriEvent& e = events[static_cast<size_t>(i - 1)];
        Grid.Cells(0, i) = rt::FormatInt(i, 6);
        // An event is shown only if its day is at least 1 and lies within the period. With a
        // simulation from 100 and a crop from 121, day 21 falls on 120 and is shown, while day 22
        // falls on 121 and is not. After the season the last simulation day still counts, hence <=
        // there.
        const bool inside =
            e.EventDay > 0 && (Before ? Simulation.FirstSimDay + e.EventDay - 1 < Crop.FirstCropDay
                                      : Crop.LastCropDay + e.EventDay <= Simulation.LastSimDay);
        // Empty text is written on purpose, to wipe what an earlier fill left in the row. An event
        // outside the period is blanked in the grid only; its entry in the array stays.
        Grid.Cells(1, i) = inside ? OffSeasonDateText(Before, e.EventDay) : "";
        Grid.Cells(2, i) = inside ? rt::FormatInt(e.EventDay, 10) : "";
        Grid.Cells(3, i) = inside ? rt::FormatInt(e.EventDepth, 10) : "";
    }
}

int MulchTypeOfEffect(int Effect) {
    // The type is worked out from the effect percentage alone, and only exact values match. A user
    // who enters 50 therefore gets the organic type back, and 49 gives user specified.
    if (Effect == 50) return 0;
    if (Effect == 100) return 1;
    return 2;
}

std::string MulchTypeText(int Type) {
    switch (Type) {
    case 0:
        return LangText("organic plant materials", "matières végétales organiques");
    case 1:
        return LangText("synthetic (plastic) mulches", "paillis synthétiques (plastique)");
    // Type 2 and any number outside 0 to 2 end here.
    default:
        return LangText("user specified mulches", "paillis spécifiés par l'utilisateur");
    }
}

std::string MulchReductionText(int Effect, int Cover) {
    // The effect applies only to the covered share of the soil: an effect of 50 with a cover of 80
    // gives 0.5 * 80 = 40 %. Dividing by 100.0 matters, because integer division would turn 50 /
    // 100 into 0.
    return rt::FormatInt(rt::Round(Effect / 100.0 * Cover), 6) + " %";
}

std::string WaterClassText(int Class) {
    static const char* const en[] = {"excellent", "good", "moderate", "poor", "very poor"};
    static const char* const fr[] = {"excellente", "bonne", "modérée", "mauvaise", "très mauvaise"};
    // Limits the index to the five entries of both tables: -1 is read as 0 and 7 as 4.
    const int c = Class < 0 ? 0 : Class > 4 ? 4 : Class;
    return LangText(en[c], fr[c]);
}

// Builds a one-line description from a mulch part and an irrigation part, in that order. Cover
// before the season only, with irrigation after it only, gives "Mulches before season/Irrigation
// event(s) after season". The two flags affect the irrigation part alone; mulches are judged by
// their cover.
std::string DescribeOffSeason(bool BeforePresent, bool AfterPresent) {
    std::string description;
    // The slash is added only when there is text already, so a single part stands without a
    // separator.
    auto append = [&description](const char* piece) {
        if (!description.empty()) description += "/";
        description += piece;
    };
    // A cover of 0.001 or less counts as no mulch.
    const bool mulchBefore = FieldManagement.MulchCoverBefore > 0.001;
    const bool mulchAfter = FieldManagement.MulchCoverAfter > 0.001;
    if (mulchBefore && mulchAfter)
        append(LangText("Mulches before and after season", "Paillis hors saison"));
    else if (mulchBefore)
        append(LangText("Mulches before season", "Paillis avant la saison"));
    else if (mulchAfter)
        append(LangText("Mulches after season", "Paillis après la saison"));
    // Only the first entry is examined, so a side counts as irrigated only if its first event has
    // a depth. The flag comes first so that events still stored for a period that is not present
    // are left out.
    const bool irriBefore = BeforePresent && IrriBeforeSeason[0].EventDepth > 0;
    const bool irriAfter = AfterPresent && IrriAfterSeason[0].EventDepth > 0;
    if (irriBefore && irriAfter)
        append(LangText("Irrigation event(s) before and after season",
                        "Application(s) d'irrigation hors saison"));
    else if (irriBefore)
        append(LangText("Irrigation event(s) before season", "Application(s) d'irrigation avant la saison"));
    else if (irriAfter)
        append(LangText("Irrigation event(s) after season", "Application(s) d'irrigation après la saison"));
    // Reached with empty text when neither part applied, so the result is never empty.
    if (description.empty())
        description =
            LangText("No specific off-season conditions", "Pas de conditions spécifiques hors saison");
    return description;
}

// ---------------------------------------------------------------------------------------------------
// Controls the editor and the display hold under the same names
// ---------------------------------------------------------------------------------------------------

void LayOutOffSeasonSide(ui::StringGrid& Grid, ui::GroupBox& Group, ui::Label& EC, ui::Label& Class,
                         ui::Label& From, ui::Edit& FromDay, ui::Shape& Cycle, ui::Label& To, ui::Edit& ToDay,
                         ui::Label& Day1, ui::Label& DayN) {
    // Places what both windows show for one side. The four columns set below add up to 450 of the
    // grid's 466 pixels, so widening one means widening the grid or narrowing another.
    Grid.SetBounds(8, 8, 466, 150);
    Grid.SetColCount(4);
    // One heading row and five event rows.
    Grid.SetRowCount(6);
    // Event number and date are fixed columns because FillOffSeasonEventGrid derives them; once
    // editing is on, only day number and depth can be typed.
    Grid.FixedCols = 2;
    Grid.FixedRows = 1;
    Grid.ColWidths(0) = 74;
    Grid.ColWidths(1) = 124;
    Grid.ColWidths(2) = 100;
    Grid.ColWidths(3) = 152;
    Group.SetBounds(8, 200, 290, 104);
    EC.SetBounds(12, 24, 0, 13);
    Class.SetBounds(164, 24, 0, 13);
    From.SetBounds(312, 210, 0, 13);
    FromDay.SetBounds(346, 206, 128, 21);
    FromDay.ReadOnly = true;
    Cycle.SetBounds(312, 234, 162, 24);
    Cycle.Brush.Color = ui::clGreen;
    To.SetBounds(312, 270, 0, 13);
    ToDay.SetBounds(346, 266, 128, 21);
    ToDay.ReadOnly = true;
    Day1.SetBounds(8, 316, 0, 13);
    DayN.SetBounds(8, 336, 0, 13);
}

// Works on either form without a common base class: member names are resolved when the template is
// instantiated, so a control renamed in one form stops the build. Controls that differ between the
// windows, such as the cover boxes, are left to each form.
template <class Form> void LayOutSharedOffSeasonControls(Form& F) {
    F.PageControlOff.SetBounds(8, 8, 744, 470);
    for (ui::TabSheet* tab : {&F.TabSheetDescription, &F.TabSheetMulches, &F.TabSheetIrrigation})
        tab->SetBounds(4, 24, 736, 442);

    // Description page.
    F.LabelFile.SetBounds(16, 24, 0, 13);
    F.EditFile.SetBounds(120, 20, 300, 21);
    F.ImageOpenFile.SetBounds(440, 12, 40, 40);
    F.LabelDescription.SetBounds(16, 68, 0, 13);
    F.DescriptionEdit.SetBounds(120, 64, 580, 21);

    // Mulches page: before | growing cycle | after, and the type of mulches below.
    F.GroupBefore.SetBounds(16, 16, 250, 150);
    F.GroupAfter.SetBounds(470, 16, 250, 150);
    for (ui::Label* cover : {&F.LabelCoverBefore, &F.LabelCoverAfter})
        cover->SetBounds(12, 24, 0, 13);
    for (ui::Label* reduction : {&F.LabelReductionBefore, &F.LabelReductionAfter}) {
        reduction->SetBounds(12, 84, 226, 30);
        // With automatic sizing off, the bounds above hold and the long caption wraps within 226
        // pixels instead of running on in one line.
        reduction->AutoSize = false;
        reduction->WordWrap = true;
    }
    for (ui::Label* value : {&F.LabelReductionBeforeValue, &F.LabelReductionAfterValue})
        value->SetBounds(12, 120, 0, 13);
    F.LabelCropFirstDay.SetBounds(284, 40, 0, 13);
    // Stands in the gap between the two groups: the left one ends at 16 + 250 = 266 and the right
    // one starts at 470, while this shape covers 284 to 454.
    F.ShapeGrowingCycle.SetBounds(284, 62, 170, 50);
    F.ShapeGrowingCycle.Brush.Color = ui::clGreen;
    F.LabelGrowingCycle.SetBounds(300, 80, 0, 13);
    F.LabelGrowingCycle.Font.Color = ui::clWhite;
    F.LabelCropLastDay.SetBounds(284, 120, 0, 13);
    F.GroupTypeMulch.SetBounds(16, 190, 704, 110);
    F.LabelEvapReduction.SetBounds(12, 72, 0, 13);
    F.LabelEffectValue.SetBounds(320, 72, 0, 13);
    F.LabelEffectValue.Font.Style = ui::fsBold;

    // Irrigation page.
    F.PageControlEvents.SetBounds(8, 8, 490, 420);
    for (ui::TabSheet* tab : {&F.TabSheetBefore, &F.TabSheetAfter})
        tab->SetBounds(4, 24, 482, 392);
    F.GroupWetted.SetBounds(506, 32, 222, 220);
    F.LabelWetted.SetBounds(8, 20, 206, 30);
    F.LabelWetted.AutoSize = false;
    F.LabelWetted.WordWrap = true;
    F.GaugeWet.SetBounds(110, 60, 100, 100);
    F.GaugeWet.Kind = ui::gkPie;
    F.GaugeWet.ForeColor = ui::clBlue;
    F.GaugeWet.ShowText = false; // the percentage stands beside it; over the pie it would not be read
}

// Sets the texts the two windows have in common. It assigns captions only, so it can run again
// after a language change without disturbing the data shown.
template <class Form> void SetSharedOffSeasonCaptions(Form& F) {
    F.TabSheetDescription.SetCaption(" Description  ");
    F.TabSheetMulches.SetCaption(LangText("  Mulches off-season  ", "  Paillis hors saison  "));
    F.TabSheetIrrigation.SetCaption(
        LangText(" Irrigation events off-season  ", " Applications d'irrigation hors saison  "));
    F.LabelFile.SetCaption(LangText("File", "Fichier"));
    F.LabelDescription.SetCaption("Description");

    F.GroupBefore.SetCaption(LangText(" Before growing cycle ", " Avant le cycle de culture "));
    F.GroupAfter.SetCaption(LangText(" After growing cycle ", " Après le cycle de culture "));
    F.LabelCoverBefore.SetCaption(LangText("Soil Cover (mulch)", "Couverture du sol (paillis)"));
    F.LabelCoverAfter.SetCaption(F.LabelCoverBefore.Caption());
    // Captioned here although each form places this label itself, since its position depends on
    // the control beside it.
    F.LabelCoverBeforePercent.SetCaption("%");
    F.LabelCoverAfterPercent.SetCaption("%");
    F.LabelReductionBefore.SetCaption(
        LangText("Total Reduction in Soil evaporation", "Réduction totale de l'évaporation du sol"));
    F.LabelReductionAfter.SetCaption(F.LabelReductionBefore.Caption());
    F.LabelGrowingCycle.SetCaption(LangText("growing cycle", "cycle de culture"));
    F.GroupTypeMulch.SetCaption(LangText(" Type of surface mulches ", " Type de paillis "));
    F.LabelEvapReduction.SetCaption(
        LangText(" reduction of evaporation losses ", " réduction des pertes par évaporation "));

    F.TabSheetBefore.SetCaption(LangText(" Before cropping period  ", " Avant la période de culture  "));
    F.TabSheetAfter.SetCaption(LangText(" After cropping period  ", " Après la période de culture  "));
    for (ui::GroupBox* g : {&F.GroupECwPre, &F.GroupECwPost})
        g->SetCaption(LangText(" Irrigation water quality ", " Qualité de l'eau d'irrigation "));
    for (ui::Label* l : {&F.LabelECwPre, &F.LabelECwPost})
        l->SetCaption(LangText("Electrical conductivity", "Conductivité électrique"));
    for (ui::Label* l : {&F.LabelDsmPre, &F.LabelDsmPost})
        l->SetCaption("dS/m");
    for (ui::Label* l : {&F.LabelClassPre, &F.LabelClassPost})
        l->SetCaption(LangText(" Class ", " Classe "));
    for (ui::Label* l : {&F.LabelFromBefore, &F.LabelFromAfter})
        l->SetCaption(LangText("From", "Du"));
    for (ui::Label* l : {&F.LabelToBefore, &F.LabelToAfter})
        l->SetCaption(LangText("To", "Au"));

    F.GroupWetted.SetCaption(LangText(" Irrigation ", " Irrigation "));
    F.LabelWetted.SetCaption(
        LangText("Percentage of soil surface wetted ", "Pourcentage de la surface du sol humectée "));
    F.LabelWettedPercent.SetCaption("%");
}

// Copies the current globals into the controls of either form and writes nothing back. It has to
// be called again after the file, the simulation period, the crop dates or the events change.
template <class Form> void ShowSharedOffSeasonState(Form& F) {
    const bool named = FileInUse(OffSeasonFile);
    F.EditFile.SetText(ShownFileName(OffSeasonFile));
    F.DescriptionEdit.SetText(OffSeasonDescription);
    // Without a file in use there is no description to show, so the label, the field and the image
    // are hidden together. The text above is set in either case.
    F.LabelDescription.Visible = F.DescriptionEdit.Visible = F.ImageOpenFile.Visible = named;

    const std::string cropFirst = rt::Trim(DayNumberToText(Crop.FirstCropDay));
    const std::string cropLast = rt::Trim(DayNumberToText(Crop.LastCropDay));
    F.LabelCropFirstDay.SetCaption(cropFirst);
    F.LabelCropLastDay.SetCaption(cropLast);
    // Both irrigation pages show the first and last day of the growing cycle here, not the limits
    // of the off-season period. Those limits go into the day 1 and last day labels below.
    for (ui::Edit* e : {&F.EditFromBefore, &F.EditFromAfter})
        e->SetText(cropFirst);
    for (ui::Edit* e : {&F.EditToBefore, &F.EditToAfter})
        e->SetText(cropLast);
    F.LabelDay1Before.SetCaption(OffSeasonDay1Text(true));
    F.LabelDayNBefore.SetCaption(OffSeasonDayNText(true));
    F.LabelDay1After.SetCaption(OffSeasonDay1Text(false));
    F.LabelDayNAfter.SetCaption(OffSeasonDayNText(false));

    FillOffSeasonEventGrid(F.BeforeGrid, true);
    FillOffSeasonEventGrid(F.AfterGrid, false);
}

// The template bodies are in this source file, so other files can link only to the versions
// instantiated here. Another form type would need its own three lines, placed after the
// definitions and with its full class declaration included.
template void LayOutSharedOffSeasonControls(TOffSeasonForm&);
template void LayOutSharedOffSeasonControls(TDisplayOffForm&);
template void SetSharedOffSeasonCaptions(TOffSeasonForm&);
template void SetSharedOffSeasonCaptions(TDisplayOffForm&);
template void ShowSharedOffSeasonState(TOffSeasonForm&);
template void ShowSharedOffSeasonState(TDisplayOffForm&);
