// The transfer sheet of the perennial crop editor: the days at the end of the season during which part of
// the assimilates is stored in the root system (also set by the date storage starts), the share stored
// and the share mobilised next season, with the amounts a season without stress gives.
#include "core/AssimilateTransfer.h"
#include "core/CropLimits.h"
#include "core/DayNumbers.h"
#include "core/RunDays.h"
#include "core/TempProcessing.h"
#include "crop_perennial/windows/CropPerennial.h"
#include "crop_tools/windows/CropPlots.h"
#include "dialogs/DateControls.h"
#include "dialogs/ValidatedInput.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"

#include <algorithm>
#include <functional>

// Lays out the controls for storing and mobilising assimilates, connects them to the crop being
// edited in Work, and shows what the settings give. Handlers write to Work.c.AssimilateTransfer
// and then call DisplayAssimilateTransfer, which fills the fields again from Work, so the controls
// hold no state of their own. The crop's own storage days can exceed the season, so display,
// typing, spins and date all go through ShownStorageDays, which limits them to the cycle. Field,
// radio and date handlers do nothing while CropFormActivating is set. The sheet must be built
// before its captions are set or it is activated, since both rely on the list items made here.
void TCropPlusMenu::BuildTransferSheet() {
    TabSheetTransfer.SetBounds(4, 24, CropPages.Width - 8, CropPages.Height - 28);
    GroupBoxTransfer.SetBounds(8, 8, 960, 500);
    RadioTransferON.SetBounds(16, 28, 300, 22);
    RadioTransferOFF.SetBounds(330, 28, 300, 22);
    TransferPanel.SetBounds(8, 60, 944, 432);
    TransferPanel.BevelOuter = ui::bvNone;
    // AutoSize is switched off so that a label keeps the width of its column whatever the length
    // of the caption in either language.
    auto label = [](ui::Label& l, int left, int top, int width) {
        l.SetBounds(left, top, width, 16);
        l.AutoSize = false;
    };
    label(LabelAss1, 8, 11, 400);
    EditAssimPeriod.SetBounds(416, 8, 60, 22);
    SpinButtonStorage.SetBounds(478, 8, 18, 22);
    label(LabelDaysStorage, 504, 11, 90);
    label(LabelAssimPeriod, 600, 11, 200);
    label(LabelAss2, 8, 51, 400);
    ComboDayTransfer.SetBounds(416, 48, 56, 22);
    ComboMonthTransfer.SetBounds(476, 48, 120, 22);
    EditYearTransfer.SetBounds(600, 48, 60, 22);
    label(LabelAss3, 8, 91, 400);
    label(LabelDay1, 416, 91, 200);
    label(LabelDayN, 620, 91, 200);
    label(LabelAss4, 8, 131, 400);
    EditStoredEnd.SetBounds(416, 128, 60, 22);
    SpinButtonStore.SetBounds(478, 128, 18, 22);
    label(LabelAss5, 8, 171, 400);
    EditAssimMobilized.SetBounds(416, 168, 60, 22);
    SpinButtonMobilization.SetBounds(478, 168, 18, 22);
    for (ui::ComboBox* b : {&ComboDayTransfer, &ComboMonthTransfer})
        b->Style = ui::csDropDownList;
    DayItems(ComboDayTransfer);
    // Twelve empty items reserve the places: SetTransferCaptions assigns the month names by index,
    // which does not enlarge the list, and the display selects item m - 1.
    ComboMonthTransfer.Items.assign(12, "");

    label(LabelStorageCurve, 8, 214, 280);
    ImageStorageExponential.SetBounds(8, 254, 280, 120);
    label(LabelMobilizationCurve, 300, 214, 280);
    ImageAssimMobilized.SetBounds(300, 254, 280, 120);
    LabelStorageCurve.WordWrap = LabelMobilizationCurve.WordWrap = true;
    // Overrides the 16 pixels given by the label helper, so that a wrapped caption has room for a
    // second line above the plots.
    LabelStorageCurve.Height = LabelMobilizationCurve.Height = 34;

    PanelAssimilatesConsidered.SetBounds(596, 204, 340, 200);
    GroupBoxTotAss.SetBounds(6, 20, 328, 122);
    int top = 24;
    // The rows start at 24, 56 and 88, the tops of the edits below; the 3 pixels added bring the
    // label text level with the text in the edit.
    for (ui::Label* l : {&LabelAss6, &LabelAss7, &LabelAss8}) {
        label(*l, 6, top + 3, 182);
        top += 32;
    }
    EditAssimTot.SetBounds(190, 24, 64, 22);
    EditAssimStored.SetBounds(190, 56, 64, 22);
    EditAssimRoot.SetBounds(258, 56, 64, 22); // the stored share of what was produced, %
    EditAssimCC.SetBounds(190, 88, 64, 22);
    label(LabelAss9, 12, 163, 182);
    EditAssimNextSeason.SetBounds(196, 160, 64, 22);
    for (ui::Edit* e : {&EditAssimTot, &EditAssimStored, &EditAssimCC, &EditAssimNextSeason, &EditAssimRoot})
        ShowDerived(*e, true);

    // Has to follow the bounds of the two curve images, because the flow boxes are placed from
    // their Left, Top and Height.
    BuildTransferFlow();

    RadioTransferON.OnClick = [this](ui::Control&) { TransferOn(true); };
    RadioTransferOFF.OnClick = [this](ui::Control&) { TransferOn(false); };
    // Gives an edit its common behaviour: a click selects the text, and leaving the field or
    // pressing Enter runs read. The edit is captured by reference and so must outlive its
    // handlers; read is copied into them.
    auto field = [this](ui::Edit& e, std::function<void()> read) {
        e.OnClick = [&e](ui::Control&) { e.SelectAll(); };
        auto guarded = [this, read] {
            if (!CropFormActivating) read();
        };
        e.OnExit = [guarded](ui::Control&) { guarded(); };
        e.OnKeyDown = [guarded](ui::Control&, int& key) {
            // Enter reads the field without leaving it, so the later exit reads it a second time.
            // That is harmless, as the same text gives the same value again.
            if (key == ui::VK_RETURN) guarded();
        };
    };
    // The handlers keep this reference after the method has returned. It stays valid as long as
    // Work itself stays in place: assigning another crop to Work.c changes the values behind it,
    // not the address.
    rep_AssimilateTransfer& t = Work.c.AssimilateTransfer;
    auto readInt = [](ui::Edit& e, int fallback, int max) {
        // Text that is not a whole number becomes the fallback, not the value in force before; an
        // emptied storage period, for instance, is read as 40 days.
        int v = rt::ParseInt(rt::Trim(e.Text())).value_or(fallback);
        CheckIntegerRange(v, 0, max, e, 6);
        return v;
    };
    // The storage days shown are the season's share of the crop's own: a field left as shown keeps them.
    field(EditAssimPeriod, [this, &t, readInt] {
        const int typed = readInt(EditAssimPeriod, 40, Work.c.DaysToMaturity);
        // With 60 days of its own in a season of 50, the crop shows 50. Leaving the field
        // untouched reads 50, equal to what is shown, and the 60 survive; typing 45 replaces them
        // with 45.
        if (typed != ShownStorageDays()) t.StorageDays = typed;
        DisplayAssimilateTransfer();
    });
    field(EditStoredEnd, [this, &t, readInt] {
        // The percentages do not depend on the length of the season, so unlike the storage days
        // they are stored without comparing them with what is shown.
        t.StoredPercent = readInt(EditStoredEnd, 80, limits::AssimilatePercent.HighWhole());
        DisplayAssimilateTransfer();
    });
    field(EditAssimMobilized, [this, &t, readInt] {
        t.MobilizedPercent = readInt(EditAssimMobilized, 80, limits::AssimilatePercent.HighWhole());
        DisplayAssimilateTransfer();
    });
    // The spins stop at their limits; the storage period never exceeds the cycle.
    auto spin = [this](ui::SpinButton& s, std::function<int&()> value, std::function<int()> max) {
        // value returns a reference into the crop's transfer settings, so the decrement changes
        // the crop directly. At 0 the click only refreshes the sheet.
        s.OnDownClick = [this, value](ui::Control&) {
            if (value() > 0) --value();
            DisplayAssimilateTransfer();
        };
        // max is a function so that the limit is asked for at the click, not fixed when the sheet
        // is built.
        s.OnUpClick = [this, value, max](ui::Control&) {
            if (value() < max()) ++value();
            DisplayAssimilateTransfer();
        };
    };
    // A step moves the storage period shown, within the season.
    SpinButtonStorage.OnDownClick = [this, &t](ui::Control&) {
        // Steps start from the days shown, not from the crop's own. With 60 own days in a season
        // of 50, one step down stores 49; starting from 60 would store 59 and the field would
        // still show 50.
        if (ShownStorageDays() > 0) t.StorageDays = ShownStorageDays() - 1;
        DisplayAssimilateTransfer();
    };
    SpinButtonStorage.OnUpClick = [this, &t](ui::Control&) {
        // At the full cycle a step up changes nothing, so a crop with more days of its own than
        // the season holds keeps them.
        if (ShownStorageDays() < Work.c.DaysToMaturity) t.StorageDays = ShownStorageDays() + 1;
        DisplayAssimilateTransfer();
    };
    spin(
        SpinButtonStore, [&t]() -> int& { return t.StoredPercent; }, [] { return 100; });
    spin(
        SpinButtonMobilization, [&t]() -> int& { return t.MobilizedPercent; }, [] { return 100; });
    ComboDayTransfer.OnChange = [this](ui::Control&) { ApplyTransferStartDate(); };
    ComboMonthTransfer.OnChange = [this](ui::Control&) { ApplyTransferStartDate(); };
    // The year is typed, so it is applied on exit or Enter rather than at each keystroke; the day
    // and month lists apply at once.
    field(EditYearTransfer, [this] { ApplyTransferStartDate(); });
}

void TCropPlusMenu::SetTransferCaptions() {
    TabSheetTransfer.SetCaption(LangText(" Transfer assimilates", " Transfert biomasse"));
    GroupBoxTransfer.SetCaption(LangText(" Transfer of assimilates ", " Transfert de biomasse "));
    RadioTransferON.SetCaption(LangText("Considered", "Considéré"));
    RadioTransferOFF.SetCaption(LangText("Not considered", "Pas considéré"));
    LabelAss1.SetCaption(LangText("Days at the end of the season during which assimilates are stored",
                                  "Jours de stockage en fin de saison"));
    LabelAss2.SetCaption(LangText("Start of the storage period", "Début de la période de stockage"));
    LabelAss3.SetCaption(LangText("Crop cycle", "Cycle de la culture"));
    LabelAss4.SetCaption(LangText("Assimilates stored in the root system at the end (%)",
                                  "Biomasse stockée dans le système racinaire à la fin (%)"));
    LabelAss5.SetCaption(LangText("Stored assimilates mobilised in the next season (%)",
                                  "Biomasse stockée mobilisée la saison suivante (%)"));
    LabelStorageCurve.SetCaption(LangText("Share of the assimilates stored, over the storage period",
                                          "Part de la biomasse stockée, sur la période de stockage"));
    LabelMobilizationCurve.SetCaption(LangText("Mobilisation at the start of the next season",
                                               "Mobilisation au début de la saison suivante"));
    PanelAssimilatesConsidered.SetCaption(
        LangText(" Storage period, without stress ", " Période de stockage, sans stress "));
    GroupBoxTotAss.SetCaption(LangText(" Total assimilates ", " Biomasse totale "));
    LabelAss6.SetCaption(LangText("Produced (ton/ha)", "Produite (tonne/ha)"));
    LabelAss7.SetCaption(LangText("Stored in the roots (ton/ha, %)", "Stockée (tonne/ha, %)"));
    LabelAss8.SetCaption(LangText("Left in the canopy (%)", "Restée dans la canopée (%)"));
    LabelAss9.SetCaption(LangText("Next season (ton/ha)", "Saison suivante (tonne/ha)"));
    LabelCCin.SetCaption(LangText("canopy", "couverture"));
    LabelRootIn.SetCaption(LangText("root system", "système racinaire"));
    // The boxes of the second flow copy the captions of the first, so these two lines must stay
    // below the ones that set LabelRootIn and LabelCCin.
    LabelRootOut.SetCaption(LabelRootIn.Caption());
    LabelCCout.SetCaption(LabelCCin.Caption());
    for (int i = 0; i < 12; ++i)
        ComboMonthTransfer.Items[i] = (Language == 1 ? MonthNamesFR : MonthNamesEN)[i];
}

// Brings the sheet in line with the crop in Work. The radio is checked with the value already in
// force, so even if that reached TransferOn, no usual values would be filled in.
void TCropPlusMenu::ActivateTransfer() {
    const bool on = Work.c.AssimilateTransfer.Considered;
    (on ? RadioTransferON : RadioTransferOFF).SetChecked(true);
    TransferPanel.Visible = on;
    DisplayAssimilateTransfer();
}

// Turning the transfer on for a crop without values gives it usual ones; turning it off keeps them.
void TCropPlusMenu::TransferOn(bool on) {
    if (CropFormActivating) return;
    rep_AssimilateTransfer& t = Work.c.AssimilateTransfer;
    // Only the change from off to on fills in values. A second click on the radio already chosen
    // leaves a percentage the user has set to 0 as it is.
    if (on && !t.Considered) {
        // Dividing by 5.0 keeps the fraction for the rounding: a cycle of 364 days gives 72.8 and
        // so 73 storage days, where whole-number division would give 72.
        if (t.StorageDays < 1) t.StorageDays = static_cast<int>(rt::Round(Work.c.DaysToMaturity / 5.0));
        if (t.StoredPercent < 1) t.StoredPercent = 80;
        if (t.MobilizedPercent < 1) t.MobilizedPercent = 60;
    }
    t.Considered = on;
    TransferPanel.Visible = on;
    DisplayAssimilateTransfer();
}

// Turns the date chosen for the start of storage into a number of storage days. Only the days are
// kept in the crop; the date shown is worked out from them again at each display, which also
// corrects the controls when the date cannot be used.
void TCropPlusMenu::ApplyTransferStartDate() {
    if (CropFormActivating) return;
    int start = Work.SowingDay;
    try {
        DateControlsToDayNumber(ComboDayTransfer, ComboMonthTransfer, EditYearTransfer, start);
    } catch (const rt::ConvertError&) {
        // Not a year: the date shown again is the one in force.
        DisplayAssimilateTransfer();
        return;
    }
    const int days = StorageDaysFromStart(Work.SowingDay, Work.c.DaysToMaturity, start);
    // Same rule as for the typed period: a date that gives the days already shown leaves the
    // crop's own, possibly longer, period alone.
    if (days != ShownStorageDays()) Work.c.AssimilateTransfer.StorageDays = days;
    DisplayAssimilateTransfer();
}

// The crop stores assimilates over its own days, of which a shorter season holds only its own length.
int TCropPlusMenu::ShownStorageDays() const {
    // The inner max keeps the upper bound from falling below 0, since std::clamp is undefined when
    // its bounds are reversed. A cycle length of -9 thus gives 0 days.
    return std::clamp(Work.c.AssimilateTransfer.StorageDays, 0, std::max(Work.c.DaysToMaturity, 0));
}

// Refreshes the whole sheet from Work without changing it: first the settings and dates, then the
// amounts calculated for this season, then the plots and the flow. The handlers call it last, so
// that what was rejected or adjusted is shown as it now stands.
void TCropPlusMenu::DisplayAssimilateTransfer() {
    const rep_AssimilateTransfer& own = Work.c.AssimilateTransfer;
    const int L = Work.c.DaysToMaturity;
    // The season's storage period: the crop keeps its own days for the seasons that hold them.
    rep_AssimilateTransfer t = own;
    // Only the local copy is shortened to the season; own still refers to the crop, whose days
    // must not be lost by merely showing them.
    t.StorageDays = ShownStorageDays();
    const int P = t.StorageDays;
    EditAssimPeriod.SetText(rt::FormatInt(P, 6));
    EditStoredEnd.SetText(rt::FormatInt(t.StoredPercent, 6));
    EditAssimMobilized.SetText(rt::FormatInt(t.MobilizedPercent, 6));
    LabelDaysStorage.SetCaption(" " + rt::IntToStr(P) + LangText(" days ", " jours "));
    // The test on L avoids a division by zero for a crop without a cycle length. With 73 days in a
    // cycle of 365 the label reads 20 %.
    LabelAssimPeriod.SetCaption(" " + rt::Trim(rt::FormatReal(L > 0 ? 100.0 * P / L : 0.0, 6, 0)) +
                                LangText(" % of crop cycle", " % du cycle"));
    // The first day counts as day 1 of the cycle, hence the - 1: a cycle of 365 days ends 364 days
    // after it starts.
    const int first = Work.SowingDay, last = first + L - 1;
    LabelDay1.SetCaption(rt::Trim(DayNumberToText(first)));
    LabelDayN.SetCaption(rt::Trim(DayNumberToText(last)));
    int d, m, y;
    DayNumberToDate(StorageStartDay(first, L, P), d, m, y);
    // List items count from 0, days and months from 1.
    ComboDayTransfer.SetItemIndex(d - 1);
    ComboMonthTransfer.SetItemIndex(m - 1);
    EditYearTransfer.SetText(rt::FormatInt(y, 6));
    EditYearTransfer.Visible = !WithoutYears(y); // a cycle not linked to a year has no year to show

    rep_Crop crop = StoredPerennialCrop(Work, ControlStates());
    // The amounts are calculated on a local crop that starts on the season's first day and stores
    // over the shortened period, so they agree with the days and dates shown above.
    crop.FirstCropDay = first;
    crop.AssimilateTransfer = t;
    TransferBiomass B;
    try {
        B = TransferBiomassOf(crop, HeldTemperaturesOfDays(first, first + crop.DaysToMaturity - 1));
    } catch (const rt::InOutError&) {
        // A degree-day crop without its temperatures: nothing produced to show.
    }
    // Dividing by 100 turns g/m2 into ton/ha: 1200 is shown as 12.0. The mobilised amount is
    // written without that division.
    EditAssimTot.SetText(rt::FormatReal(B.Produced / 100, 6, 1));
    EditAssimStored.SetText(rt::FormatReal(B.Stored / 100, 6, 1));
    EditAssimNextSeason.SetText(rt::FormatReal(B.Mobilized, 6, 1));
    // Guards the two divisions by B.Produced below; without production both shares stay blank.
    // With 300 stored out of 1200 they read 25 and 75.
    const bool produced = B.Produced > 0;
    EditAssimRoot.SetText(produced ? rt::FormatReal(100 * B.Stored / B.Produced, 6, 0) : "");
    EditAssimCC.SetText(produced ? rt::FormatReal(100 * (B.Produced - B.Stored) / B.Produced, 6, 0) : "");
    ImageStorageExponential.Visible = produced;
    ImageAssimMobilized.Visible = B.Mobilized > 0;
    ShowTransferFlow(B.Stored > 0, B.Mobilized > 0);
    PlotAssimilateStorage(ImageStorageExponential, t.StoredPercent);
    PlotAssimilateMobilisation(ImageAssimMobilized, t.StoredPercent, t.MobilizedPercent);
}

// Places and draws the two flows under the curves, canopy to root system and root system to
// canopy. All the arrows are drawn once here; afterwards ShowTransferFlow only changes visibility
// and colours.
void TCropPlusMenu::BuildTransferFlow() {
    const int top = ImageStorageExponential.Top + ImageStorageExponential.Height + 12;
    const int boxWidth = 112, arrowWidth = 40, height = 28;
    // top is worked out at run time and has to be captured; height is a compile-time constant,
    // which the lambda can use without capturing it.
    auto box = [top](ui::Shape& shape, ui::Label& label, int left, int width) {
        shape.SetBounds(left, top, width, height);
        label.SetBounds(left + 1, top + 6, width - 2, height - 12);
        label.AutoSize = false;
        // Lets the colour of the shape behind show through the text, which is how a box appears
        // filled.
        label.Transparent = true;
        label.Alignment = ui::taCenter;
    };
    auto arrow = [top](ui::Image& image, int left, int width) { image.SetBounds(left, top + 2, width, 24); };
    const int left1 = ImageStorageExponential.Left, left2 = ImageAssimMobilized.Left;
    box(ShapeCCin, LabelCCin, left1, boxWidth);
    arrow(ImageStorage, left1 + boxWidth + 8, arrowWidth);
    // Lies exactly over the arrow before it; ShowTransferFlow shows one of the two and hides the
    // other.
    arrow(ImageNotOUT, left1 + boxWidth + 8, arrowWidth);
    // Box, gap, arrow, gap and box take 112 + 8 + 40 + 8 + 112 = 280 pixels, the width of the
    // curve above, so changing one of these sizes breaks the alignment.
    box(ShapeRootIn, LabelRootIn, left1 + boxWidth + arrowWidth + 16, boxWidth);
    box(ShapeRootOut, LabelRootOut, left2, boxWidth);
    arrow(ImageMobilized, left2 + boxWidth + 8, arrowWidth);
    arrow(ImageNotIN, left2 + boxWidth + 8, arrowWidth);
    box(ShapeCCout, LabelCCout, left2 + boxWidth + arrowWidth + 16, boxWidth);
    // The giving side is always there: the canopy of this season, the root system at its end.
    for (ui::Shape* s : {&ShapeCCin, &ShapeRootOut})
        s->Brush.Color = ui::clBtnFace;
    for (ui::Label* l : {&LabelCCin, &LabelRootOut})
        l->Font.Color = ui::clNavy;
    crop_plots::DrawFlowArrow(ImageStorage, ui::clGreen);
    crop_plots::DrawFlowArrow(ImageMobilized, ui::clGreen);
    crop_plots::DrawBlockedFlowArrow(ImageNotOUT);
    crop_plots::DrawBlockedFlowArrow(ImageNotIN);
}

// Sets the state of both flows. In each, exactly one of the open and blocked arrows is visible,
// and the receiving box turns green with white text when something arrives or goes back to the
// plain colours when nothing does.
void TCropPlusMenu::ShowTransferFlow(bool stored, bool mobilized) {
    auto receiving = [](ui::Shape& shape, ui::Label& label, bool on) {
        shape.Brush.Color = on ? ui::clGreen : ui::clBtnFace;
        label.Font.Color = on ? ui::clWhite : ui::clNavy;
    };
    ImageStorage.Visible = stored;
    ImageNotOUT.Visible = !stored;
    receiving(ShapeRootIn, LabelRootIn, stored);
    ImageMobilized.Visible = mobilized;
    ImageNotIN.Visible = !mobilized;
    receiving(ShapeCCout, LabelCCout, mobilized);
}
