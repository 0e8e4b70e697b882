// The self-thinning sheet of the perennial crop editor: the decline of CCx over the years, set directly
// (years to 90 % and shape) or through the year in which the relative biomass has fallen to a percentage,
// with the canopy decline or the relative biomass of each year charted.
#include "core/CropLimits.h"
#include "core/SelfThinning.h"
#include "crop_annual/CropCanopyClasses.h"
#include "crop_perennial/windows/CropPerennial.h"
#include "crop_tools/windows/CropPlots.h"
#include "dialogs/ValidatedInput.h"
#include "runtime/Numbers.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace {

constexpr int NrPlotItems = 25; // years plotted: 5, 9 .. 101

// Text that is not a whole number gives the fallback; the range is left to the caller to check.
int IntOrDefault(const ui::Edit& e, int fallback) {
    return rt::ParseInt(rt::Trim(e.Text())).value_or(fallback);
}

// The handler keeps a reference to the field, so the field must live as long as its handler, and
// it replaces an OnClick set before.
void SelectAllOnClick(ui::Edit& e) {
    e.OnClick = [&e](ui::Control&) { e.SelectAll(); };
}

} // namespace

// Places the controls and then attaches the handlers; no crop value is read until
// ActivateSelfThinning or a handler runs. It has to come before SetSelfThinningCaptions, which
// writes into list items created here.
void TCropPlusMenu::BuildSelfThinningSheet() {
    TabSelfThinning.SetBounds(4, 24, DevPageControl.Width - 8, DevPageControl.Height - 28);
    GroupBoxSelfThinning.SetBounds(8, 4, 950, 478);
    LabelSelfThinningCause.SetBounds(16, 20, 0, 0);
    LabelSelfThinningCause.Font.Color = ui::clNavy;
    PanelDecline.SetBounds(16, 36, 300, 30);
    PanelDecline.BevelOuter = ui::bvNone;
    RadioNoCCdecline.SetBounds(4, 4, 120, 22);
    RadioCCDecline.SetBounds(130, 4, 160, 22);
    PanelPlotChoice.SetBounds(560, 36, 380, 30);
    PanelPlotChoice.BevelOuter = ui::bvNone;
    RadioPlotCC.SetBounds(4, 4, 180, 22);
    RadioPlotBrel.SetBounds(190, 4, 180, 22);

    // Both ways of setting the decline take the same place; one is shown at a time.
    for (ui::Panel* p : {&PanelDeclinePresent, &PanelDeclinePresentBrel})
        p->SetBounds(16, 68, 728, 72);
    LabelSTh1.SetBounds(8, 11, 320, 16);
    LabelSTh1.AutoSize = false;
    EditYearCCx.SetBounds(336, 8, 60, 22);
    SpinYearCCx.SetBounds(398, 8, 18, 22);
    LabelSTh14.SetBounds(422, 11, 0, 0);
    LabelSTh2.SetBounds(8, 45, 320, 16);
    LabelSTh2.AutoSize = false;
    EditCCxRoot.SetBounds(336, 42, 60, 22);
    SpinCCxRoot.SetBounds(398, 42, 18, 22);
    ComboSpeedCC.SetBounds(476, 42, 106, 22);
    BitBtnSwitch1.SetBounds(586, 40, 138, 26);

    LabelSTh10.SetBounds(8, 11, 320, 16);
    LabelSTh10.AutoSize = false;
    ComboProcentBrel.SetBounds(336, 8, 60, 22);
    LabelSTh11.SetBounds(400, 11, 100, 16);
    LabelSTh11.AutoSize = false;
    LabelSTh12.SetBounds(500, 11, 120, 16);
    LabelSTh12.AutoSize = false;
    EditYearBrel.SetBounds(624, 8, 60, 22);
    SpinYearBrel.SetBounds(686, 8, 18, 22);
    LabelSTh13.SetBounds(8, 45, 320, 16);
    LabelSTh13.AutoSize = false;
    ComboSpeedBrel.SetBounds(336, 42, 130, 22);
    SpinCCxRootBis.SetBounds(468, 42, 18, 22);
    BitBtnSwitch2.SetBounds(586, 40, 138, 26);
    // The up half sharpens the decline (a smaller shape), the down half slows it.
    auto speedWords = [](ui::SpinButton& spin, ui::Label& up, ui::Label& down) {
        for (ui::Label* l : {&up, &down}) {
            l->Font.Size = 7;
            l->Font.Color = ui::clNavy;
        }
        up.SetBounds(spin.Left + spin.Width + 2, spin.Top - 3, 0, 0);
        down.SetBounds(spin.Left + spin.Width + 2, spin.Top + spin.Height / 2 - 1, 0, 0);
    };
    speedWords(SpinCCxRoot, LabelSpeedIncrease, LabelSpeedDecrease);
    speedWords(SpinCCxRootBis, LabelSpeedIncreaseBis, LabelSpeedDecreaseBis);

    LabelNy.SetBounds(750, 98, 110, 16);
    LabelNy.AutoSize = false;
    ComboBoxny.SetBounds(866, 94, 70, 22);
    // Item i stands for 4 * i + 5 years, so the last one, i = 24, gives 101. PlotYearsOfDecline,
    // FitPlotYears and DisplaySelfThinning count on the same relation.
    for (int i = 0; i < NrPlotItems; ++i)
        ComboBoxny.Items.push_back(i == 0 ? "    5 " : rt::FormatInt(4 * i + 5, 5));
    // Item i stands for 95 - 5 * i percent, from 95 down to 50. The OnChange handler turns the
    // index back into a percentage with the same formula, so the two must change together.
    ComboProcentBrel.Items.clear();
    for (int i = 0; i < 10; ++i)
        ComboProcentBrel.Items.push_back(rt::FormatInt(95 - 5 * i, 4));
    for (ui::ComboBox* b : {&ComboSpeedCC, &ComboSpeedBrel, &ComboBoxny, &ComboProcentBrel}) {
        b->Style = ui::csDropDownList;
    }
    // Three empty entries make room for the words that SetSelfThinningCaptions assigns by index.
    ComboSpeedCC.Items = {"", "", ""};
    ComboSpeedBrel.Items = {"", "", ""};

    // Both chart panels take the same place, and DisplaySelfThinning shows the one whose radio
    // button is checked.
    for (ui::Panel* p : {&PanelBrel, &PanelCCrel}) {
        p->SetBounds(16, 142, 920, 298);
        p->BevelOuter = ui::bvNone;
    }
    LabelSTh7.SetBounds(8, 2, 0, 0);
    LabelSTh5.SetBounds(8, 2, 0, 0);
    ImageBthin.SetBounds(8, 22, 904, 272);
    ImageCCrel.SetBounds(8, 22, 904, 272);
    ShapeCCxhalf.SetBounds(ImageCCrel.Left, ImageCCrel.Top, 3, ImageCCrel.Height);
    ShapeCCxhalf.Brush.Color = ShapeCCxhalf.Pen.Color = ui::clNavy;
    ShapeCCxhalf.Visible = false;
    // One set of year labels serves both charts. Their width stays fixed and the text centred
    // because DisplaySelfThinning puts the middle of the label at the year's position.
    for (ui::Label* l : {&LabelRef, &LabelY1, &LabelY2, &LabelY3}) {
        l->SetBounds(0, 444, 30, 16);
        l->AutoSize = false;
        l->Alignment = ui::taCenter;
    }
    LabelYears.SetBounds(860, 444, 80, 16);

    // Handlers: the decline set directly ends with the chart and the plotted years widened to it.
    RadioNoCCdecline.OnClick = [this](ui::Control&) { ChooseDecline(false); };
    RadioCCDecline.OnClick = [this](ui::Control&) { ChooseDecline(true); };
    RadioPlotCC.OnClick = [this](ui::Control&) { SelfThinningChanged(); };
    RadioPlotBrel.OnClick = [this](ui::Control&) { SelfThinningChanged(); };
    // Redraws without FitPlotYears, which would at once widen a shorter period the user has just
    // picked.
    ComboBoxny.OnChange = [this](ui::Control&) {
        ShowSelfThinningYearLabels(ComboBoxny.ItemIndex());
        DisplaySelfThinning();
    };
    // A field is read both on leaving it and on Enter, so the reader can run twice on the same
    // text and must give the same result each time.
    auto field = [](ui::Edit& e, std::function<void()> read) {
        SelectAllOnClick(e);
        e.OnExit = [read](ui::Control&) { read(); };
        e.OnKeyDown = [read](ui::Control&, int& key) {
            if (key == ui::VK_RETURN) read();
        };
    };
    field(EditYearCCx, [this] {
        if (CropFormActivating) return;
        // Unreadable text falls back to 7 years, the value ChooseDecline also gives a new decline.
        int years = IntOrDefault(EditYearCCx, 7);
        CheckIntegerRange(years, limits::SelfThinningYears.LowWhole(), limits::SelfThinningYears.HighWhole(),
                          EditYearCCx, 6);
        Work.c.SelfThinningYears = years;
        SelfThinningChanged();
    });
    SpinYearCCx.OnDownClick = [this](ui::Control&) {
        // The years stop at 2 on the way down.
        if (Work.c.SelfThinningYears > 2) --Work.c.SelfThinningYears;
        SelfThinningChanged();
    };
    SpinYearCCx.OnUpClick = [this](ui::Control&) {
        if (Work.c.SelfThinningYears != MaxSelfThinningYear) ++Work.c.SelfThinningYears;
        SelfThinningChanged();
    };
    field(EditCCxRoot, [this] {
        if (CropFormActivating) return;
        double shape = rt::ParseReal(rt::Trim(EditCCxRoot.Text())).value_or(0.4);
        // A shape outside the limits ends here: the crop keeps its former shape and nothing is
        // redrawn.
        if (!CheckRealRange(shape, 6, 2, limits::SelfThinningShape.Low, limits::SelfThinningShape.High,
                            EditCCxRoot))
            return;
        Work.c.SelfThinningShape = shape;
        SelfThinningChanged();
    });
    // Down gives a slower decline (a larger shape), up a sharper one.
    for (ui::SpinButton* spin : {&SpinCCxRoot, &SpinCCxRootBis}) {
        spin->OnDownClick = [this](ui::Control&) {
            double& s = Work.c.SelfThinningShape;
            // The last step is cut at 0.8: 0.78 would become 0.83 and is set to 0.8. A shape
            // already at or above 0.8 stays as it is.
            if (s < 0.8) {
                s += 0.05;
                if (10 * s > 8) s = 0.8;
            }
            SelfThinningChanged();
        };
        spin->OnUpClick = [this](ui::Control&) {
            double& s = Work.c.SelfThinningShape;
            // The same cut at the lower end: 0.07 would become 0.02 and is set to 0.05.
            if (s > 0.05) {
                s -= 0.05;
                if (100 * s < 5) s = 0.05;
            }
            SelfThinningChanged();
        };
    }
    // Both lists share one handler, since they show the class of the same shape;
    // DisplaySelfThinning then brings the other list into line.
    for (ui::ComboBox* b : {&ComboSpeedCC, &ComboSpeedBrel})
        b->OnChange = [this, b](ui::Control&) {
            if (CropFormActivating) return;
            // The item of the file's shape gives that shape back.
            const bool fileDecline = fileWork_ && fileWork_->c.SelfThinningYears >= 1;
            Work.c.SelfThinningShape =
                PickedClassValue(b->ItemIndex(), SelfThinningShapeOfSpeed(b->ItemIndex()),
                                 fileDecline ? std::optional(fileWork_->c.SelfThinningShape) : std::nullopt,
                                 SelfThinningSpeedClass);
            SelfThinningChanged();
        };
    // A new percentage leaves the decline as it is and looks up the year in which it is reached; a
    // new year, through BiomassYearChanged, refits the decline instead. With no item selected the
    // percentage is 95.
    ComboProcentBrel.OnChange = [this](ui::Control&) {
        biomassPercent_ = 95 - 5 * std::max(ComboProcentBrel.ItemIndex(), 0);
        SelfThinningChanged();
    };
    field(EditYearBrel, [this] {
        if (CropFormActivating) return;
        int year = IntOrDefault(EditYearBrel, 10);
        // The earliest year is 3 because year 2 is the reference of 100 %; the spin button keeps
        // the same bounds.
        CheckIntegerRange(year, 3, MaxSelfThinningYear, EditYearBrel, 6);
        BiomassYearChanged(year);
    });
    // Steps start from the year DisplaySelfThinning last calculated, not from text still being
    // typed in the field.
    SpinYearBrel.OnDownClick = [this](ui::Control&) { BiomassYearChanged(std::max(biomassYear_ - 1, 3)); };
    SpinYearBrel.OnUpClick = [this](ui::Control&) {
        BiomassYearChanged(std::min(biomassYear_ + 1, MaxSelfThinningYear));
    };
    // The two switches swap the way of setting the decline together with the chart that belongs to
    // it. The radio button is set before the redraw, which reads it to choose the chart.
    BitBtnSwitch1.OnClick = [this](ui::Control&) {
        PanelDeclinePresentBrel.Visible = true;
        PanelDeclinePresent.Visible = false;
        RadioPlotBrel.SetChecked(true);
        DisplaySelfThinning();
    };
    BitBtnSwitch2.OnClick = [this](ui::Control&) {
        PanelDeclinePresent.Visible = true;
        PanelDeclinePresentBrel.Visible = false;
        RadioPlotCC.SetChecked(true);
        DisplaySelfThinning();
    };
    // Redraws when the page comes to the front, so that changes made to the crop on other pages
    // reach the charts.
    DevPageControl.OnChange = [this](ui::Control&) {
        if (DevPageControl.ActivePage() == &TabSelfThinning) DisplaySelfThinning();
    };
}

void TCropPlusMenu::SetSelfThinningCaptions() {
    TabSelfThinning.SetCaption(LangText(" Self-thinning ", " Auto-éclaircissement "));
    GroupBoxSelfThinning.SetCaption(LangText(" Natural self-thinning ", " Auto-éclaircissement naturel "));
    LabelSelfThinningCause.SetCaption(LangText("induced by climatic factors such as killing frost",
                                               "induit par des facteurs climatiques tels que le gel"));
    LabelSpeedIncrease.SetCaption(LangText(" increase", " accélérer"));
    LabelSpeedDecrease.SetCaption(LangText(" decrease", " ralentir"));
    LabelSpeedIncreaseBis.SetCaption(LabelSpeedIncrease.Caption());
    LabelSpeedDecreaseBis.SetCaption(LabelSpeedDecrease.Caption());
    RadioNoCCdecline.SetCaption(LangText("None", "Aucun"));
    RadioCCDecline.SetCaption(LangText("Present", "Présent"));
    RadioPlotCC.SetCaption(LangText("Canopy decline", "Déclin couverture"));
    RadioPlotBrel.SetCaption(LangText("Relative Biomass", "Biomasse relative"));
    LabelSTh1.SetCaption(LangText("CCx has declined to 90 % after", "Le CCx est réduit à 90 % après"));
    LabelSTh14.SetCaption(LangText(" years", " ans"));
    LabelSTh2.SetCaption(LangText("Shape factor of the decline", "Facteur de forme du déclin"));
    LabelSTh10.SetCaption(LangText("Relative biomass has declined to", "La biomasse relative est réduite à"));
    LabelSTh11.SetCaption(LangText(" % or less ", " % ou moins "));
    LabelSTh12.SetCaption(LangText("in year", "en année"));
    LabelSTh13.SetCaption(LangText("Shape of the decline", "Forme du déclin"));
    LabelNy.SetCaption(LangText("Years plotted", "Années tracées"));
    LabelSTh7.SetCaption(
        LangText("Relative Biomass (year 2 = 100 %)", "Biomasse relative (année 2 = 100 %)"));
    LabelSTh5.SetCaption(
        LangText("relative green Canopy Cover (CCx)", "Couverture végétale verte relative (CCx)"));
    LabelYears.SetCaption(LangText("year", "année"));
    ComboSpeedCC.Items[0] = LangText(" gradual", "graduelle");
    ComboSpeedCC.Items[1] = LangText(" medium", " moyenne");
    ComboSpeedCC.Items[2] = LangText("  sharp", " pointue");
    ComboSpeedBrel.Items = ComboSpeedCC.Items;
    BitBtnSwitch1.SetCaption(LangText("alternative calibration", "calibrage alternatif"));
    BitBtnSwitch2.SetCaption(BitBtnSwitch1.Caption());
}

// The labels mark the quarter, the half and three quarters of the way from year 1 to year 4 * i +
// 5. Item 2 plots 13 years and gives years 4, 7 and 10.
void TCropPlusMenu::ShowSelfThinningYearLabels(int item) {
    const int i = std::max(item, 0);
    LabelY1.SetCaption(rt::IntToStr(i + 2));
    LabelY2.SetCaption(rt::IntToStr(2 * (i + 1) + 1));
    LabelY3.SetCaption(rt::IntToStr(3 * (i + 1) + 1));
}

// The years plotted as the editor opens on the decline: up to its years to 90 % CCx.
void TCropPlusMenu::PlotYearsOfDecline() {
    // Takes the shortest period that holds the years to 90 %: 7 years gives item 1, or 9 years
    // plotted. No decline (-9) gives item 0, and a decline beyond 101 years stays at the last
    // item.
    const int years = Work.c.SelfThinningYears;
    int item = 0;
    if (years != -9)
        while (item < NrPlotItems - 1 && years > 4 * item + 5)
            ++item;
    ComboBoxny.SetItemIndex(item);
    ShowSelfThinningYearLabels(item);
}

// Sets the controls to the crop as the editor opens. It calls DisplaySelfThinning directly,
// because SelfThinningChanged does nothing while CropFormActivating is set.
void TCropPlusMenu::ActivateSelfThinning() {
    const rep_Crop& c = Work.c;
    const bool decline = c.SelfThinningYears != -9;
    PlotYearsOfDecline();
    RadioPlotBrel.SetChecked(true);
    (decline ? RadioCCDecline : RadioNoCCdecline).SetChecked(true);
    // The percentage and its list item are set as a pair: 95 - 5 * 2 = 85.
    biomassPercent_ = 85;
    ComboProcentBrel.SetItemIndex(2);
    ComboSpeedBrel.SetItemIndex(SelfThinningSpeedClass(c.SelfThinningShape));
    // Shown for now; DisplaySelfThinning hides the panel again when the crop has no decline.
    PanelDeclinePresentBrel.Visible = true;
    PanelDeclinePresent.Visible = false;
    DisplaySelfThinning();
    // Must follow DisplaySelfThinning, which calculates biomassYear_.
    FitPlotYears(biomassYear_, c.SelfThinningYears);
}

void TCropPlusMenu::ChooseDecline(bool present) {
    if (CropFormActivating) return;
    rep_Crop& c = Work.c;
    // The years plotted start again from the decline chosen, as the editor opened on it plots them (those
    // fitted to no decline span the longest period).
    if (!present) {
        // Years and shape take -9 together as the mark of no decline.
        c.SelfThinningYears = -9;
        c.SelfThinningShape = -9.0;
        PlotYearsOfDecline();
        SelfThinningChanged();
        return;
    }
    // DisplaySelfThinning hides these panels for a crop without decline but does not bring them
    // back, so that is done here.
    PanelDeclinePresentBrel.Visible = true;
    PanelDeclinePresent.Visible = false;
    // Starting values go to a crop without decline; an existing decline keeps its years and shape.
    if (c.SelfThinningYears == -9) {
        c.SelfThinningYears = 7;
        c.SelfThinningShape = 0.5;
        RadioPlotBrel.SetChecked(true);
    }
    // Sets the period to the shortest that fits before SelfThinningChanged, since FitPlotYears can
    // widen it but not shorten it.
    PlotYearsOfDecline();
    SelfThinningChanged();
}

// The common end of a change to the decline. The redraw comes first because it renews
// biomassYear_, on which the plotted period is then fitted.
void TCropPlusMenu::SelfThinningChanged() {
    if (CropFormActivating) return;
    DisplaySelfThinning();
    FitPlotYears(biomassYear_, Work.c.SelfThinningYears);
}

// The stand the decline is counted on: the plants regrowing from year 2 on, whichever year is shown.
rep_Crop TCropPlusMenu::ThinningStand() const {
    // Works on a copy, so applying another year of cultivation leaves the crop being edited
    // untouched. A laterYear_ of 0 or 1 counts as year 2.
    CropWorkingCopy later = Work;
    ApplyCultivationYearToCopy(later, std::max(laterYear_, 2));
    return later.c;
}

// The decline that brings the relative biomass to the percentage in the year chosen.
void TCropPlusMenu::BiomassYearChanged(int year) {
    // Without a decline there is nothing to fit.
    if (CropFormActivating || Work.c.SelfThinningYears == -9) return;
    // The fit starts from the present years and shape and changes both, so they are stored back
    // together.
    int years = Work.c.SelfThinningYears;
    double shape = Work.c.SelfThinningShape;
    FitSelfThinningToBiomass(ThinningStand(), year, biomassPercent_, ComboSpeedBrel.ItemIndex(), years, shape,
                             cycle_);
    Work.c.SelfThinningYears = years;
    Work.c.SelfThinningShape = shape;
    FitPlotYears(year, years);
    // Needed even after FitPlotYears, which returns without drawing when the period is already
    // long enough. The year field then shows the year found from the fitted decline.
    DisplaySelfThinning();
}

// The plotted years only grow, so that both the year of relative biomass and the years to 90 % show.
void TCropPlusMenu::FitPlotYears(int biomassYear, int years) {
    const int m = std::max(biomassYear, years);
    // Picks a period with room beyond year m. The 0.01 keeps halves from rounding up: m = 7 gives
    // 0.49, so item 1 (9 years), while m = 8 gives 0.74, so item 2 (13 years). Up to year 4 the
    // 5-year plot is enough.
    const int k = m > 4 ? static_cast<int>(rt::Round((m - 5) / 4.0 - 0.01)) + 1 : 0;
    if (k <= ComboBoxny.ItemIndex()) return;
    // Year 101 would give item 25, one past the end, hence the cap at the last item.
    ComboBoxny.SetItemIndex(std::min(k, NrPlotItems - 1));
    ShowSelfThinningYearLabels(ComboBoxny.ItemIndex());
    DisplaySelfThinning();
}

// Redraws the sheet from the working copy without changing the crop, and renews biomassYear_ for
// the callers. It does not call FitPlotYears, which itself calls this method; doing so could loop.
void TCropPlusMenu::DisplaySelfThinning() {
    const rep_Crop& c = Work.c;
    const int Y = c.SelfThinningYears;
    const bool decline = Y >= 1;
    if (decline) {
        EditYearCCx.SetText(rt::FormatInt(Y, 6));
        EditCCxRoot.SetText(rt::FormatReal(c.SelfThinningShape, 6, 2));
        ComboSpeedBrel.SetItemIndex(SelfThinningSpeedClass(c.SelfThinningShape));
        ComboSpeedCC.SetItemIndex(ComboSpeedBrel.ItemIndex());
    } else {
        PanelDeclinePresent.Visible = false;
        PanelDeclinePresentBrel.Visible = false;
    }
    // An empty selection (-1) counts as the first item, which also keeps n at 5 or more and the
    // division by n - 1 below valid.
    const int item = std::max(ComboBoxny.ItemIndex(), 0);
    const int n = 4 * item + 5;
    const bool canopyChart = RadioPlotCC.Checked();
    PanelCCrel.Visible = canopyChart;
    PanelBrel.Visible = !canopyChart;
    ui::Image& chart = canopyChart ? ImageCCrel : ImageBthin;
    // The labels lie outside the panels, so the panel's offset is added to the chart's. PanelBrel
    // serves for both charts because the two panels have the same bounds.
    const int left = PanelBrel.Left + chart.Left;
    auto place = [left](ui::Label& l, double x) {
        l.Left = left + static_cast<int>(rt::Round(x)) - l.Width / 2;
    };
    LabelRef.SetCaption("1");
    if (canopyChart) {
        // On the canopy chart year 1 is at the left edge and year n at the right, so the labelled
        // years fall exactly on the quarters of the width.
        place(LabelRef, 0);
        place(LabelY1, chart.Width / 4.0);
        place(LabelY2, chart.Width / 2.0);
        place(LabelY3, 3 * chart.Width / 4.0);
        PlotSelfThinningCanopy(ImageCCrel, n, Y, c.SelfThinningShape);
        // The mark of 90 % CCx is hidden when its year lies beyond the plotted period.
        ShapeCCxhalf.Visible = decline && n >= Y;
        // Year Y lies (Y - 1)/(n - 1) along the axis: with Y = 7, n = 9 and a width of 904 that is
        // 678 pixels, less half the width of the mark.
        if (ShapeCCxhalf.Visible)
            ShapeCCxhalf.Left = ImageCCrel.Left - ShapeCCxhalf.Width / 2 +
                                static_cast<int>(rt::Round((Y - 1.0) / (n - 1) * ImageCCrel.Width));
    } else {
        // Bars share the width equally, so a year is labelled at the middle of its bar: with n =
        // 5, year 3 is at 5/10 of the width.
        auto centre = [&](int j) { return (2.0 * j - 1) / (2.0 * n) * chart.Width; };
        place(LabelRef, centre(1));
        place(LabelY1, centre(item + 2));
        place(LabelY2, centre(2 * item + 3));
        place(LabelY3, centre(3 * item + 4));
        // The bars are the relative biomass the model gives each year, against year 2.
        std::vector<double> ratios =
            RelativeBiomassOfYears(ThinningStand(), n, Y, c.SelfThinningShape, cycle_);
        // The model's percentages become fractions for the bars, while biomassPercent_ is passed
        // on as a percentage.
        for (double& r : ratios)
            r /= 100.0;
        PlotRelativeBiomassBars(ImageBthin, ratios, biomassPercent_);
    }
    // Calculated whichever chart is shown, because the year field, the spin button and
    // FitPlotYears all use it.
    biomassYear_ =
        FindYearOfRelativeBiomass(ThinningStand(), biomassPercent_, Y, c.SelfThinningShape, cycle_);
    EditYearBrel.SetText(rt::FormatInt(biomassYear_, 6));
}
