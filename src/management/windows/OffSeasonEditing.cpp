// The off-season editor: opening, the typed fields, the event tables, storing, the change test and exits.
#include "management/windows/OffSeason.h"

#include "core/DayNumbers.h"
#include "core/FieldLimits.h"
#include "core/Global.h"
#include "core/Management.h"
#include "dialogs/ConfirmUnit.h"
#include "dialogs/ErrorTexts.h"
#include "dialogs/GeneratedDescription.h"
#include "dialogs/GridRows.h"
#include "dialogs/SaveAsDialog.h"
#include "dialogs/ValidatedInput.h"
#include "environment/Environment.h"
#include "environment/SaveEdited.h"
#include "environment/windows/ChangedFileQuestions.h"
#include "environment/windows/EditorExit.h"
#include "environment/windows/SaveAsTaken.h"
#include "management/windows/IrriUnit.h"
#include "runtime/Numbers.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr int ColDate = 1, ColDay = 2, ColDepth = 3;
constexpr std::array<double, 5> ClassValues{0.0, 0.5, 1.5, 2.5, 4.0};

bool EmptyCell(const std::string& text) {
    return WithoutBlanks(text).empty();
}

// A typed number as a whole number: 0 when it is none; kept far inside the integer range.
int WholeNumber(const std::string& text) {
    int v = 0;
    ReadTypedWhole(text, v);
    return v;
}

void ClearRow(ui::StringGrid& g, int r) {
    for (int c = ColDate; c <= ColDepth; ++c)
        g.Cells(c, r).clear();
}

// Moves the rows holding a day up over the rows without one, in their order; the rows after the last
// event are emptied. Returns the number of events.
int CompactEvents(ui::StringGrid& g) {
    int n = 0;
    for (int r = 1; r <= MaxIrriEvents; ++r) {
        if (EmptyCell(g.Cells(ColDay, r))) continue;
        ++n;
        if (r != n)
            for (int c = ColDate; c <= ColDepth; ++c)
                g.Cells(c, n) = g.Cells(c, r);
    }
    for (int r = n + 1; r <= MaxIrriEvents; ++r)
        ClearRow(g, r);
    return n;
}

// An event without a depth shows the 0 mm its file keeps. Only after the rows are put in order: the cursor
// follows its row by the cells typed.
void ShowEmptyDepthsAsZero(ui::StringGrid& g) {
    for (int r = 1; r <= MaxIrriEvents; ++r)
        if (!EmptyCell(g.Cells(ColDay, r)) && EmptyCell(g.Cells(ColDepth, r)))
            g.Cells(ColDepth, r) = rt::FormatInt(0, 10);
}

void SwapRows(ui::StringGrid& g, int a, int b) {
    for (int c = ColDate; c <= ColDepth; ++c)
        std::swap(g.Cells(c, a), g.Cells(c, b));
}

// At most five rows: one pass up and one pass down put them in order; equal days never change places.
void OrderEvents(ui::StringGrid& g, int n) {
    auto day = [&g](int r) { return WholeNumber(g.Cells(ColDay, r)); };
    for (int r = n; r >= 2; --r)
        if (day(r - 1) > day(r)) SwapRows(g, r - 1, r);
    for (int r = 1; r <= n - 1; ++r)
        if (day(r + 1) < day(r)) SwapRows(g, r, r + 1);
}

// Of two events on the same day the later row goes.
void RemoveRepeatedDays(ui::StringGrid& g, int n) {
    int r = 1;
    while (r < n) {
        if (WholeNumber(g.Cells(ColDay, r)) == WholeNumber(g.Cells(ColDay, r + 1))) {
            ClearRow(g, r + 1);
            n = CompactEvents(g);
        } else {
            ++r;
        }
    }
}

std::string LimitMessage(const std::string& Column, bool TooSmall, int Limit) {
    return std::string(LangText(SErrorEN, SErrorFR)) + "\n" +
           NamedMessage(Column,
                        std::string(TooSmall ? LangText("value is smaller than Minimum (= ",
                                                        "la valeur est plus petite que le Minimum (= ")
                                             : LangText("value is larger than Maximum (= ",
                                                        "la valeur est plus grande que le Maximum (= ")) +
                            rt::Trim(rt::FormatInt(Limit, 12)) + ")");
}

// The events of a table as the writer wants them: from the first row until the first without a day.
std::array<rep_IrriEvent, MaxIrriEvents> EventsOfGrid(const ui::StringGrid& g) {
    std::array<rep_IrriEvent, MaxIrriEvents> events{};
    for (int r = 1; r <= MaxIrriEvents; ++r) {
        if (EmptyCell(g.Cells(ColDay, r))) break;
        events[static_cast<size_t>(r - 1)] = {WholeNumber(g.Cells(ColDay, r)),
                                              WholeNumber(g.Cells(ColDepth, r))};
    }
    return events;
}

// An event of the file beyond the off-season of the day (the crop or the simulation period moved since):
// the table cannot show it and the run does not apply it, but it is the file's, and a save the user made
// for anything else keeps it as read.
bool BeyondOffSeason(const rep_IrriEvent& e, bool before) {
    return e.EventDay > 0 && e.EventDay > OffSeasonLastDay(before);
}

// The events of a table followed by those of the file beyond the off-season (later than any the table
// holds), as many as the writer takes.
std::array<rep_IrriEvent, MaxIrriEvents>
WithEventsBeyond(std::array<rep_IrriEvent, MaxIrriEvents> events,
                 const std::array<rep_IrriEvent, MaxIrriEvents>& stored, bool before) {
    std::size_t n = 0;
    while (n < events.size() && events[n].EventDay > 0)
        ++n;
    for (const rep_IrriEvent& e : stored)
        if (BeyondOffSeason(e, before) && n < events.size()) events[n++] = e;
    return events;
}

int MulchBoxItem(int Cover) {
    return static_cast<int>(std::clamp<long long>(rt::Round((Cover + 0.01) / 10.0), 0, 10));
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// Opening
// ---------------------------------------------------------------------------------------------------

void TOffSeasonForm::FormActivate(ui::Control&) {
    SetOffSeasonCaptions();
    if (!newShowing_) return; // back from a message or dialog: keep what the user has typed
    newShowing_ = false;
    filling_ = true;
    beyondClearedBefore_ = beyondClearedAfter_ = false;

    WorkEffect = FieldManagement.OffSeasonMulchEffect;
    WorkCoverBefore = FieldManagement.MulchCoverBefore;
    WorkCoverAfter = FieldManagement.MulchCoverAfter;

    ShowSharedOffSeasonState(*this);
    BeforeBox.SetItemIndex(MulchBoxItem(WorkCoverBefore));
    AfterBox.SetItemIndex(MulchBoxItem(WorkCoverAfter));
    EditEffectEvap.SetText(rt::FormatInt(WorkEffect, 6));
    ShowMulchEffect();

    const int wetted = static_cast<int>(
        std::clamp<long long>(rt::Round(ProgramSettings.WettedSurfaceOffSeason / 10.0), 0, 10));
    fwComboBox.SetItemIndex(wetted);
    GaugeWet.SetProgress(10 * wetted);

    SetECw(true, IrriECwBeforeSeason);
    SetECw(false, IrriECwAfterSeason);

    for (ui::StringGrid* g : {&BeforeGrid, &AfterGrid}) {
        g->SetCol(ColDay);
        g->SetRow(1);
    }

    BeforePresent = OffSeasonBeforeShown();
    AfterPresent = OffSeasonAfterShown();
    TabSheetBefore.TabVisible = BeforePresent;
    TabSheetAfter.TabVisible = AfterPresent;
    PageControlEvents.SetActivePage(BeforePresent || !AfterPresent ? &TabSheetBefore : &TabSheetAfter);

    PageControlOff.SetActivePage(&TabSheetDescription);
    InfoMethodPanel.Visible = false;
    filling_ = false;
    MainButton.SetFocus();
}

// ---------------------------------------------------------------------------------------------------
// Mulches
// ---------------------------------------------------------------------------------------------------

void TOffSeasonForm::ShowMulchEffect() {
    GroupTypeMulch.Visible = WorkCoverBefore > 0 || WorkCoverAfter > 0;
    LabelEffectValue.SetCaption(WithoutBlanks(EditEffectEvap.Text()) + " %");
    const int type = MulchTypeOfEffect(WorkEffect);
    ComboBoxTypeMulch.SetItemIndex(type);
    EditEffectEvap.Visible = LabelEffectPercent.Visible = type == 2;
    LabelReductionBeforeValue.SetCaption(MulchReductionText(WorkEffect, WorkCoverBefore));
    LabelReductionAfterValue.SetCaption(MulchReductionText(WorkEffect, WorkCoverAfter));
}

// The item that shows the file's value gives that value back, not the item's own: an item picked and picked
// back leaves the file as it was (a cover of 35 % shows as 40 %, an effect of 40 % as user specified).
void TOffSeasonForm::BeforeBoxChange(ui::Control&) {
    if (filling_) return;
    const int item = std::max(0, BeforeBox.ItemIndex());
    const int held = FieldManagement.MulchCoverBefore;
    WorkCoverBefore = item == MulchBoxItem(held) ? held : 10 * item;
    ShowMulchEffect();
}

void TOffSeasonForm::AfterBoxChange(ui::Control&) {
    if (filling_) return;
    const int item = std::max(0, AfterBox.ItemIndex());
    const int held = FieldManagement.MulchCoverAfter;
    WorkCoverAfter = item == MulchBoxItem(held) ? held : 10 * item;
    ShowMulchEffect();
}

void TOffSeasonForm::ComboBoxTypeMulchChange(ui::Control&) {
    if (filling_) return;
    const int type = ComboBoxTypeMulch.ItemIndex();
    const int held = FieldManagement.OffSeasonMulchEffect;
    WorkEffect = type == MulchTypeOfEffect(held) ? held : type == 0 ? 50 : type == 1 ? 100 : 75;
    EditEffectEvap.SetText(rt::FormatInt(WorkEffect, 6));
    ShowMulchEffect();
}

void TOffSeasonForm::EditEffectEvapClick(ui::Control&) {
    EditEffectEvap.SelectAll();
}

void TOffSeasonForm::EditEffectEvapExit(ui::Control&) {
    int value = WorkEffect;
    if (!rt::TryStrToInt(WithoutBlanks(EditEffectEvap.Text()), value)) value = WorkEffect;
    CheckIntegerRange(value, limits::MulchEffect.LowWhole(), limits::MulchEffect.HighWhole(), EditEffectEvap,
                      6);
    WorkEffect = value;
    ShowMulchEffect();
}

void TOffSeasonForm::EditEffectEvapKeyDown(ui::Control& sender, int& key) {
    if (key == ui::VK_RETURN) EditEffectEvapExit(sender);
}

// ---------------------------------------------------------------------------------------------------
// Water quality and wetted surface
// ---------------------------------------------------------------------------------------------------

void TOffSeasonForm::SetECw(bool Before, double Value) {
    (Before ? WorkECwBefore : WorkECwAfter) = Value;
    (Before ? EditECwPre : EditECwPost).SetText(rt::FormatReal(Value, 6, 1));
    (Before ? ComboBoxECwPre : ComboBoxECwPost).SetItemIndex(IrrigationWaterClass(Value));
}

void TOffSeasonForm::ReadECwField(bool Before) {
    ui::Edit& field = Before ? EditECwPre : EditECwPost;
    double value = 0.5;
    if (!rt::TryStrToFloat(WithoutBlanks(field.Text()), value) || !std::isfinite(value)) value = 0.5;
    CheckRealRange(value, 6, 1, limits::OffSeasonECw.Low, limits::OffSeasonECw.High, field);
    (Before ? WorkECwBefore : WorkECwAfter) = value;
    (Before ? ComboBoxECwPre : ComboBoxECwPost).SetItemIndex(IrrigationWaterClass(value));
}

void TOffSeasonForm::SpinECw(bool Before, bool Up) {
    const double ecw = Before ? WorkECwBefore : WorkECwAfter;
    const long long tenths = rt::Round(10.0 * ecw);
    if (Up) {
        if (tenths >= 150) return;
        SetECw(Before, std::min(limits::OffSeasonECw.High, ecw + 0.1));
    } else {
        if (tenths <= 0) return;
        SetECw(Before, std::max(limits::OffSeasonECw.Low, ecw - 0.1));
    }
}

// The class of the water the file holds gives that water back, not the class's own value: a class picked
// and picked back leaves the file as it was.
void TOffSeasonForm::ECwClassPicked(bool Before) {
    const int index = (Before ? ComboBoxECwPre : ComboBoxECwPost).ItemIndex();
    if (filling_ || index < 0 || index >= static_cast<int>(ClassValues.size())) return;
    const double held = Before ? IrriECwBeforeSeason : IrriECwAfterSeason;
    SetECw(Before, IrrigationWaterClass(held) == index ? held : ClassValues[static_cast<size_t>(index)]);
}

void TOffSeasonForm::ComboBoxECwPreChange(ui::Control&) {
    ECwClassPicked(true);
}

void TOffSeasonForm::ComboBoxECwPostChange(ui::Control&) {
    ECwClassPicked(false);
}

void TOffSeasonForm::EditECwPreClick(ui::Control&) {
    EditECwPre.SelectAll();
}

void TOffSeasonForm::EditECwPreExit(ui::Control&) {
    ReadECwField(true);
}

void TOffSeasonForm::EditECwPreKeyDown(ui::Control&, int& key) {
    if (key == ui::VK_RETURN) ReadECwField(true);
}

void TOffSeasonForm::EditECwPostClick(ui::Control&) {
    EditECwPost.SelectAll();
}

void TOffSeasonForm::EditECwPostExit(ui::Control&) {
    ReadECwField(false);
}

void TOffSeasonForm::EditECwPostKeyDown(ui::Control&, int& key) {
    if (key == ui::VK_RETURN) ReadECwField(false);
}

void TOffSeasonForm::SpinButtonECwPreUpClick(ui::Control& sender) {
    SpinECw(&sender == &SpinButtonECwPre, true);
}

void TOffSeasonForm::SpinButtonECwPreDownClick(ui::Control& sender) {
    SpinECw(&sender == &SpinButtonECwPre, false);
}

void TOffSeasonForm::fwComboBoxChange(ui::Control&) {
    GaugeWet.SetProgress(10 * std::max(0, fwComboBox.ItemIndex()));
}

void TOffSeasonForm::InfoButtonClick(ui::Control&) {
    InfoMethodPanel.Visible = true;
}

void TOffSeasonForm::CloseInfoMethodPanelButtonClick(ui::Control&) {
    InfoMethodPanel.Visible = false;
}

// ---------------------------------------------------------------------------------------------------
// Event tables
// ---------------------------------------------------------------------------------------------------

void TOffSeasonForm::EditOffSeasonEventGrid(ui::StringGrid& Grid) {
    const bool before = &Grid == &BeforeGrid;
    const int c = Grid.Col();
    const int r = Grid.Row();
    if (r >= 1 && r <= MaxIrriEvents && (c == ColDay || c == ColDepth) && !EmptyCell(Grid.Cells(c, r))) {
        const int minimum =
            c == ColDay ? limits::OffSeasonEventDay.LowWhole() : limits::OffSeasonDepth.LowWhole();
        const int maximum = c == ColDay ? OffSeasonLastDay(before) : limits::OffSeasonDepth.HighWhole();
        // A depth is the water given: a fraction is refused rather than rounded, as the file's reader and
        // the irrigation editor refuse it, whatever its decimal separator; a day is rounded, and the cell
        // shows the day taken.
        if (c == ColDepth && !CellHoldsWholeAmount(Grid, c, r)) return;
        if (!CellHoldsNumber(Grid, c, r, [&](bool TooLarge) {
                ui::ShowMessage(
                    LimitMessage(ColumnHeading(Grid, c), !TooLarge, TooLarge ? maximum : minimum));
            }))
            return;
        int value = WholeNumber(Grid.Cells(c, r));
        std::string message;
        if ((value < minimum || value > maximum) && CellBeyondLimitsGivenBack(Grid, c, r, [&] {
                ui::ShowMessage(LimitMessage(ColumnHeading(Grid, c), value < minimum,
                                             value < minimum ? minimum : maximum));
            }))
            return;
        if (value < minimum) {
            value = minimum;
            message = LimitMessage(ColumnHeading(Grid, c), true, minimum);
        } else if (value > maximum) {
            value = maximum;
            message = LimitMessage(ColumnHeading(Grid, c), false, maximum);
        }
        if (!message.empty()) ui::ShowMessage(message);
        if (c == ColDay && RepeatedDayGivenBack(Grid, c, r, value, DayRows::Events)) return;
        Grid.Cells(c, r) = rt::FormatInt(value, 10);
        if (c == ColDay) Grid.Cells(ColDate, r) = OffSeasonDateText(before, value);
    }
}

void TOffSeasonForm::OrderOffSeasonEvents(ui::StringGrid& Grid) {
    const int n = CompactEvents(Grid);
    if (n >= 2) {
        OrderEvents(Grid, n);
        RemoveRepeatedDays(Grid, n);
    }
}

// The rows are put in order only when the cursor leaves its row, or with Enter, which the cursor follows:
// what the user types next in a row must land in that row's event.
void TOffSeasonForm::EventGridSelectCell(ui::StringGrid& Grid, int col, int row, bool& canSelect) {
    if (filling_) return;
    EditOffSeasonEventGrid(Grid);
    ReorderWhenRowIsLeft(Grid, col, row, canSelect, [this, &Grid] { OrderOffSeasonEvents(Grid); });
    ShowEmptyDepthsAsZero(Grid);
}

void TOffSeasonForm::EventGridExit(ui::StringGrid& Grid) {
    EditOffSeasonEventGrid(Grid);
    OrderOffSeasonEvents(Grid);
    ShowEmptyDepthsAsZero(Grid);
}

void TOffSeasonForm::BeforeGridSelectCell(ui::Control&, int col, int row, bool& canSelect) {
    EventGridSelectCell(BeforeGrid, col, row, canSelect);
}

void TOffSeasonForm::BeforeGridExit(ui::Control&) {
    EventGridExit(BeforeGrid);
}

void TOffSeasonForm::BeforeGridDblClick(ui::Control&) {
    EditOffSeasonEventGrid(BeforeGrid);
}

void TOffSeasonForm::AfterGridSelectCell(ui::Control&, int col, int row, bool& canSelect) {
    EventGridSelectCell(AfterGrid, col, row, canSelect);
}

void TOffSeasonForm::AfterGridExit(ui::Control&) {
    EventGridExit(AfterGrid);
}

void TOffSeasonForm::AfterGridDblClick(ui::Control&) {
    EditOffSeasonEventGrid(AfterGrid);
}

namespace {

void GridKey(TOffSeasonForm& w, ui::StringGrid& g, int key) {
    if (key == ui::VK_DELETE) {
        if (g.Row() >= 1 && (g.Col() == ColDay || g.Col() == ColDepth)) g.Cells(g.Col(), g.Row()).clear();
    } else if (key == ui::VK_RETURN) {
        w.EditOffSeasonEventGrid(g);
        ReorderFollowingCursor(g, [&w, &g] { w.OrderOffSeasonEvents(g); });
        ShowEmptyDepthsAsZero(g);
    }
}

} // namespace

void TOffSeasonForm::BeforeGridKeyDown(ui::Control&, int& key) {
    GridKey(*this, BeforeGrid, key);
}

void TOffSeasonForm::AfterGridKeyDown(ui::Control&, int& key) {
    GridKey(*this, AfterGrid, key);
}

int TOffSeasonForm::EventsKeptBeyond(bool Before) const {
    if (Before ? beyondClearedBefore_ : beyondClearedAfter_) return 0;
    const auto& stored = Before ? IrriBeforeSeason : IrriAfterSeason;
    return static_cast<int>(std::count_if(stored.begin(), stored.end(), [Before](const rep_IrriEvent& e) {
        return BeyondOffSeason(e, Before);
    }));
}

// The events beyond the off-season are the file's though not shown: "all" would leave them there without a
// word, so the user is asked whether they go too.
void TOffSeasonForm::ClearAllEvents(ui::StringGrid& Grid, bool Before) {
    for (int r = 1; r <= MaxIrriEvents; ++r)
        ClearRow(Grid, r);
    const int beyond = EventsKeptBeyond(Before);
    if (beyond == 0) return;
    const std::string n = std::to_string(beyond);
    if (AskConfirm(
            LangText("The file also holds ", "Le fichier contient aussi ") + n +
                LangText(" irrigation event(s) beyond the off-season, not shown",
                         " application(s) d'irrigation au-delà de la période hors saison, non montrée(s)"),
            LangText("Clear them too ?", "Les effacer aussi ?"), false) == ConfirmAnswer::Yes)
        (Before ? beyondClearedBefore_ : beyondClearedAfter_) = true;
}

void TOffSeasonForm::ClearBeforeButtonClick(ui::Control&) {
    ClearAllEvents(BeforeGrid, true);
}

void TOffSeasonForm::ClearAfterButtonClick(ui::Control&) {
    ClearAllEvents(AfterGrid, false);
}

// The writer takes five events a side: rather than drop some of the file's events beyond the off-season,
// the save is refused and the user chooses which go.
bool TOffSeasonForm::RefusedForEventsBeyond() const {
    for (const bool before : {true, false}) {
        if (!(before ? BeforePresent : AfterPresent)) continue;
        const int beyond = EventsKeptBeyond(before);
        const auto events = EventsOfGrid(before ? BeforeGrid : AfterGrid);
        const auto rows = std::count_if(events.begin(), events.end(),
                                        [](const rep_IrriEvent& e) { return e.EventDay > 0; });
        if (beyond == 0 || rows + beyond <= MaxIrriEvents) continue;
        ui::ShowMessage(
            std::string(LangText(SErrorEN, SErrorFR)) + "\n" + std::to_string(beyond) +
            LangText(" irrigation event(s) of the file lie beyond the off-season ",
                     " application(s) d'irrigation du fichier se trouve(nt) au-delà de la période "
                     "hors saison ") +
            LangText(before ? "before the growing cycle" : "after the growing cycle",
                     before ? "avant le cycle de culture" : "après le cycle de culture") +
            LangText(": beside them the table holds at most ", " : à côté d'elles le tableau "
                                                               "contient au plus ") +
            std::to_string(MaxIrriEvents - beyond) +
            LangText(" event(s). Remove rows, or Clear All Events to remove them too.",
                     " application(s). Supprimez des lignes, ou effacez toutes les applications "
                     "pour les supprimer aussi."));
        return true;
    }
    return false;
}

void TOffSeasonForm::CheckCurrentCells() {
    if (BeforePresent) EventGridExit(BeforeGrid);
    if (AfterPresent) EventGridExit(AfterGrid);
}

// ---------------------------------------------------------------------------------------------------
// Storing and the change test
// ---------------------------------------------------------------------------------------------------

void TOffSeasonForm::StoreOffSeasonEdits() {
    OffSeasonDescription = DescriptionEdit.Text();
    FieldManagement.OffSeasonMulchEffect = WorkEffect;
    FieldManagement.MulchCoverBefore = WorkCoverBefore;
    FieldManagement.MulchCoverAfter = WorkCoverAfter;
    ProgramSettings.WettedSurfaceOffSeason = 10 * std::max(0, fwComboBox.ItemIndex());
    if (BeforePresent)
        IrriBeforeSeason = beyondClearedBefore_
                               ? EventsOfGrid(BeforeGrid)
                               : WithEventsBeyond(EventsOfGrid(BeforeGrid), IrriBeforeSeason, true);
    if (AfterPresent)
        IrriAfterSeason = beyondClearedAfter_
                              ? EventsOfGrid(AfterGrid)
                              : WithEventsBeyond(EventsOfGrid(AfterGrid), IrriAfterSeason, false);
    IrriECwBeforeSeason = WorkECwBefore;
    IrriECwAfterSeason = WorkECwAfter;
}

bool TOffSeasonForm::OffSeasonChanged() const {
    if (rt::Trim(OffSeasonDescription) != rt::Trim(DescriptionEdit.Text())) return true;
    if (WorkEffect != FieldManagement.OffSeasonMulchEffect ||
        WorkCoverBefore != FieldManagement.MulchCoverBefore ||
        WorkCoverAfter != FieldManagement.MulchCoverAfter)
        return true;
    if (10 * std::max(0, fwComboBox.ItemIndex()) != ProgramSettings.WettedSurfaceOffSeason) return true;
    struct Side {
        bool Before, Present;
        double Work, Stored;
        const std::array<rep_IrriEvent, MaxIrriEvents>& Events;
        const ui::StringGrid& Grid;
    };
    for (const Side& s :
         {Side{true, BeforePresent, WorkECwBefore, IrriECwBeforeSeason, IrriBeforeSeason, BeforeGrid},
          Side{false, AfterPresent, WorkECwAfter, IrriECwAfterSeason, IrriAfterSeason, AfterGrid}}) {
        if (!s.Present) continue;
        if (rt::Round(10.0 * s.Work) != rt::Round(10.0 * s.Stored)) return true;
        if ((s.Before ? beyondClearedBefore_ : beyondClearedAfter_) &&
            std::any_of(s.Events.begin(), s.Events.end(),
                        [&s](const rep_IrriEvent& e) { return BeyondOffSeason(e, s.Before); }))
            return true;
        const auto stored = std::count_if(s.Events.begin(), s.Events.end(), [&s](const rep_IrriEvent& e) {
            return e.EventDay > 0 && !BeyondOffSeason(e, s.Before);
        });
        int rows = 0;
        for (int r = 1; r <= MaxIrriEvents; ++r)
            if (!EmptyCell(s.Grid.Cells(ColDay, r))) ++rows;
        if (stored != rows) return true;
        for (int r = 1; r <= rows; ++r) {
            const rep_IrriEvent& e = s.Events[static_cast<size_t>(r - 1)];
            if (e.EventDay != WholeNumber(s.Grid.Cells(ColDay, r)) ||
                e.EventDepth != WholeNumber(s.Grid.Cells(ColDepth, r)))
                return true;
        }
    }
    return false;
}

// ---------------------------------------------------------------------------------------------------
// Exits
// ---------------------------------------------------------------------------------------------------

void TOffSeasonForm::StoreAndDescribe() {
    StoreOffSeasonEdits();
    OffSeasonDescription = DescribeOffSeason(BeforePresent, AfterPresent);
}

bool TOffSeasonForm::SaveAndTake(const std::string& FullName) {
    if (RefusedForEventsBeyond()) return false;
    const EnvironmentResult refused = SaveEditedFileAsked(OffSeasonSave(FullName));
    if (refused) ShowRefusal(*refused);
    return !refused;
}

EditorSave TOffSeasonForm::OffSeasonSave(const std::string& FullName) {
    return EditorSaveOf(EnvironmentKind::OffSeason, FullName, [this](const std::string& Path) {
        StoreOffSeasonEdits();
        SaveOffSeasonFile(Path, OffSeasonInUse());
    });
}

void TOffSeasonForm::Leave() {
    Close();
}

void TOffSeasonForm::MainButtonClick(ui::Control&) {
    // The current cells are checked on Yes only: the question comes first, and Cancel or No leave the
    // tables as the user left them.
    if (FileInUse(OffSeasonFile)) {
        EditorExitStep exit{SaveTarget::OffSeason, OffSeasonChanged(), [this] {
                                CheckCurrentCells();
                                return SaveAndTake(OffSeasonFileFull);
                            }};
        exit.Written = [this] { return std::vector<EditorSave>{OffSeasonSave(OffSeasonFileFull)}; };
        if (LeaveEditor(exit) == EditorLeaving::Stay) return;
    } else {
        // Without a file, by the same step: the close box asks whether to keep the conditions.
        const auto apply = [this] { StoreAndDescribe(); };
        EditorExitStep exit{SaveTarget::OffSeason, ApplyingChanges(apply), [this, apply] {
                                CheckCurrentCells();
                                if (RefusedForEventsBeyond()) return false;
                                return ApplyAsTransition(apply);
                            }};
        exit.WithoutFile = true;
        exit.ByCloseBox = CloseBoxPressing();
        if (LeaveEditor(exit) == EditorLeaving::Stay) return;
    }
    Leave();
}

void TOffSeasonForm::CancelButtonClick(ui::Control&) {
    Leave();
}

void TOffSeasonForm::SaveButtonClick(ui::Control&) {
    // The name first, then the check of the current cells, as on the other exits.
    const auto write = [this] {
        CheckCurrentCells();
        DescriptionEdit.SetText(OffSeasonDescription);
        return SaveAndTake(OffSeasonFileFull);
    };
    // The description offered is the one the editor shows; without a file it shows none.
    if (!SaveAsTaken(OffSeasonFile, "OFF",
                     DescriptionOffered(FileInUse(OffSeasonFile), DescriptionEdit.Text(), std::string(),
                                        std::string()),
                     write))
        return;
    Leave();
}
