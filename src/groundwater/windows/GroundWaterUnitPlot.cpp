// The groundwater chart of the " Plot  " page and the picture of the groundwater kind, shared by the
// editor and the display.
#include "groundwater/windows/GroundWaterUnit.h"

#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/RunDays.h"
#include "dialogs/ValidatedInput.h"
#include "runtime/Numbers.h"

#include <algorithm>
#include <cmath>

namespace {

// Draws depth and salinity of a groundwater table as filled areas over a 365-day window that
// starts in a chosen month, and shows or hides the parts of a small picture of the groundwater
// kind. Each redraw fetches its input through the Values callback, sets the captions, places the
// growing period, turns the table into points and paints the depth image, then the salinity image.
// The month list and the year field are the state that shifts the window, and their handlers end
// in a full redraw. Prepare has to come before ShowYear, because it resets the year field and
// hides its panel.
constexpr int W = TGwtPlot::AxisWidth;
// The lowest year accepted is 1902 because 1901 stands for a table that is not linked to a year.
constexpr int MinYear = 1902;
constexpr int MaxYear = 2099;
// Stands in for text in the year field that does not parse, so that the spin buttons and the chart
// still have a year to work from.
constexpr int TextNotNumberYear = 2000;

int Rnd(double x) {
    return static_cast<int>(rt::Round(x));
}

// The lower limit wins if the limits cross, so a width clamped from 0 does not become negative.
int Clamp(int v, int lo, int hi) {
    return std::max(lo, std::min(v, hi));
}

// A point of the table: its x position on the axis and its two values.
struct GwtPoint {
    // May lie left of 0 or right of W; a segment that is partly outside still has to enter the
    // window at the right slope.
    int X = 0;
    double Depth = 0.0;
    double ECw = 0.0;
};

// The area below a line through the points in the brush in force: four-corner polygons from the bottom
// of the image, each between two positions. A table not linked to a year runs one window width to the
// right of the window and is folded back; its last observation joins the first one of the next year.
void DrawArea(ui::TCanvas& c, int H, std::vector<GwtPoint> pts, int FirstX, bool Linked,
              const std::function<int(const GwtPoint&)>& Y) {
    // Y grows downwards, so each polygon fills from the line down to the bottom edge H. DrawArea
    // needs at least one point, and pts is a copy, so its shifts do not reach the caller's points.
    auto polygon = [&](int xa, int ya, int xb, int yb) { c.Polygon({{xa, H}, {xa, ya}, {xb, yb}, {xb, H}}); };
    // A single value holds for the whole year, whatever its X.
    if (pts.size() == 1) {
        polygon(0, Y(pts[0]), W, Y(pts[0]));
        return;
    }
    // A table linked to a year does not repeat: its first value is extended back to the left edge
    // and its last value on to the right edge.
    if (Linked) {
        if (pts.front().X > 0) polygon(0, Y(pts.front()), pts.front().X, Y(pts.front()));
        for (size_t i = 1; i < pts.size(); ++i)
            polygon(pts[i - 1].X, Y(pts[i - 1]), pts[i].X, Y(pts[i]));
        if (pts.back().X < W) polygon(pts.back().X, Y(pts.back()), W, Y(pts.back()));
        return;
    }
    // Moves point i and all later ones one window width, that is one year, to the left.
    auto shiftFrom = [&](size_t i) {
        for (size_t j = i; j < pts.size(); ++j)
            pts[j].X -= W;
    };
    // With January first, days 91 and 274 arrive at X 539 and 755. The first is already beyond
    // 432, so the whole table moves to 107 and 323.
    if (pts.front().X > W) shiftFrom(0);
    for (size_t i = 1; i < pts.size(); ++i) {
        polygon(pts[i - 1].X, Y(pts[i - 1]), pts[i].X, Y(pts[i]));
        // This segment crosses the right edge. It is drawn a second time one width to the left, so
        // the part cut off on the right appears at the left edge. The later points move too and
        // stay within the window, so this happens at most once.
        if (pts[i].X > W) {
            pts[i - 1].X -= W;
            shiftFrom(i);
            polygon(pts[i - 1].X, Y(pts[i - 1]), pts[i].X, Y(pts[i]));
        }
    }
    // Closes the year from the last observation to the first one of the next year. FirstX is the
    // position before any shift. In the example above xc stays 539, so the area runs from 323 to
    // 539 and, drawn again one width to the left, from -109 to 107.
    int xc = FirstX;
    if (xc < pts.back().X) xc += W;
    polygon(pts.back().X, Y(pts.back()), xc, Y(pts.front()));
    if (xc > W) polygon(pts.back().X - W, Y(pts.back()), xc - W, Y(pts.front()));
}

// Leaves the brush silver and the pen thin, solid and black. The caller sets its own brush colour
// after this call, or the area would not stand out from the background.
void ClearImage(ui::Image& image, int H) {
    image.Picture.Clear(); // every call draws the chart anew
    ui::TCanvas& c = image.Canvas;
    c.Brush.Color = ui::clSilver;
    c.Brush.Style = ui::bsSolid;
    c.Pen.Color = ui::clBlack;
    c.Pen.Width = 1;
    c.Pen.Style = ui::psSolid;
    c.Rectangle(0, 0, W, H);
}

void GuideLine(ui::TCanvas& c, int y, bool dotted) {
    c.Pen.Color = ui::clBlack;
    c.Pen.Style = dotted ? ui::psDot : ui::psSolid;
    c.MoveTo(0, y);
    c.LineTo(W, y);
    // Back to solid, since polygons and frames drawn later on this canvas use the same pen.
    c.Pen.Style = ui::psSolid;
}

// Axis labels have no decimals, which loses nothing because both axis maxima divide into whole
// numbers.
std::string Trimmed(double v) {
    return rt::Trim(rt::FormatReal(v, 0, 0));
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// Kind picture
// ---------------------------------------------------------------------------------------------------

TGwtKindPicture::TGwtKindPicture(ui::Control* parent)
    : PanelPicture(parent, "PanelPicture"), ImageNoGwt(&PanelPicture, "ImageNoGwt"),
      ImageUpFlow(&PanelPicture, "ImageUpFlow"), LabelGroundwater(&PanelPicture, "LabelGroundwater"),
      LineConnect1(&PanelPicture, "LineConnect1"), LineConnect2(&PanelPicture, "LineConnect2"),
      GaugeGwt(&PanelPicture, "GaugeGwt") {
    // The panel is declared before its children in the class, so it is constructed before they
    // take its address as their parent. The two images share one place, and ShowKind makes one of
    // them visible.
    PanelPicture.BevelOuter = ui::bvLowered;
    PanelPicture.SetBounds(0, 0, 160, 150);
    ImageNoGwt.SetBounds(8, 8, 100, 100);
    ImageUpFlow.SetBounds(8, 8, 100, 100);
    LabelGroundwater.SetBounds(16, 118, 0, 13);
    LineConnect1.Shape = ui::bsLeftLine;
    LineConnect1.SetBounds(30, 108, 2, 10);
    LineConnect2.Shape = ui::bsLeftLine;
    LineConnect2.SetBounds(86, 108, 2, 10);
    GaugeGwt.Kind = ui::gkVerticalBar;
    GaugeGwt.ForeColor = ui::clBlue;
    GaugeGwt.ShowText = false;
    GaugeGwt.SetBounds(124, 8, 20, 100);

    // Soil above nothing but soil, and soil fed from a water table below it.
    ui::TCanvas& a = ImageNoGwt.Canvas;
    a.Brush.Color = ui::RGB(153, 102, 51);
    a.Rectangle(0, 0, 100, 100);
    ui::TCanvas& b = ImageUpFlow.Canvas;
    b.Brush.Color = ui::RGB(153, 102, 51);
    b.Rectangle(0, 0, 100, 100);
    // The water is painted over the lower 30 rows of the soil, so it must follow the brown
    // rectangle. The aqua pen is set only after both rectangles, which would otherwise get an aqua
    // frame.
    b.Brush.Color = ui::clBlue;
    b.Rectangle(0, 70, 100, 100);
    b.Pen.Color = ui::clAqua;
    b.Pen.Width = 2;
    for (int x : {25, 50, 75}) {
        b.MoveTo(x, 68);
        b.LineTo(x, 20);
        b.Polyline({{x - 6, 28}, {x, 20}, {x + 6, 28}});
    }
}

void TGwtKindPicture::SetCaptions() {
    LabelGroundwater.SetCaption(LangText(" groundwater ", " aquifère "));
}

// Any kind other than absent shows the rising water. Only absent and constant set the gauge, so a
// variable table keeps the level of the kind shown before it.
void TGwtKindPicture::ShowKind(int Kind) {
    if (Kind == GwtNoTable) {
        GaugeGwt.SetProgress(0);
        ImageNoGwt.Visible = true;
        ImageUpFlow.Visible = false;
        LabelGroundwater.Visible = false;
        LineConnect1.Visible = false;
        LineConnect2.Visible = false;
        return;
    }
    if (Kind == GwtConstant) GaugeGwt.SetProgress(45);
    ImageNoGwt.Visible = false;
    ImageUpFlow.Visible = true;
    LabelGroundwater.Visible = true;
    LineConnect1.Visible = true;
    LineConnect2.Visible = true;
}

// ---------------------------------------------------------------------------------------------------
// Chart
// ---------------------------------------------------------------------------------------------------

TGwtPlot::TGwtPlot(ui::Control* parent)
    : PanelPlot(parent, "PanelPlot"), LabelNoGwt(&PanelPlot, "LabelNoGwt"),
      LabelPlotTitle(&PanelPlot, "LabelPlotTitle"), ComboBoxM1(&PanelPlot, "ComboBoxM1"),
      PanelYear(&PanelPlot, "PanelYear"), EditYear(&PanelYear, "EditYear"),
      SpinButtonYear(&PanelYear, "SpinButtonYear"), PanelTime(&PanelPlot, "PanelTime"),
      LabelGrowingPeriod(&PanelPlot, "LabelGrowingPeriod"), ShapeBar1(&PanelPlot, "ShapeBar1"),
      ShapeBar2(&PanelPlot, "ShapeBar2"), ShapeDotted(&PanelPlot, "ShapeDotted"),
      ShapeStart(&PanelPlot, "ShapeStart"), ShapeEnd(&PanelPlot, "ShapeEnd"),
      LabelDay1(&PanelPlot, "LabelDay1"), LabelPlanting(&PanelPlot, "LabelPlanting"),
      LabelMaturity(&PanelPlot, "LabelMaturity"), PanelDepth(&PanelPlot, "PanelDepth"),
      LabelDepthGwt(&PanelDepth, "LabelDepthGwt"), LabelDepthTitle(&PanelDepth, "LabelDepthTitle"),
      ImageGwtDepth(&PanelDepth, "ImageGwtDepth"), ShapeRoot1(&PanelDepth, "ShapeRoot1"),
      ShapeRoot2(&PanelDepth, "ShapeRoot2"), PanelSalinity(&PanelPlot, "PanelSalinity"),
      LabelSalinityGwt(&PanelSalinity, "LabelSalinityGwt"),
      LabelSalinityTitle(&PanelSalinity, "LabelSalinityTitle"), LabelEC(&PanelSalinity, "LabelEC"),
      ImageGwtEC(&PanelSalinity, "ImageGwtEC"), LabelEC0(&PanelSalinity, "LabelEC0"),
      LabelECHalf(&PanelSalinity, "LabelECHalf"), LabelECTop(&PanelSalinity, "LabelECTop"),
      PanelExcellent(&PanelSalinity, "PanelExcellent"), LabelNone(&PanelExcellent, "LabelNone"),
      LabelNoSalt(&PanelExcellent, "LabelNoSalt") {
    // Fixed layout only; the growing period, root zones and axis captions get their real positions
    // and texts at each draw. Panels are declared before the controls placed on them, because
    // these take the panel's address while the members are constructed.
    PanelPlot.BevelOuter = ui::bvNone;
    PanelPlot.SetBounds(0, 0, 740, 400);

    LabelPlotTitle.SetBounds(16, 12, 0, 13);
    LabelPlotTitle.Font.Style = ui::fsBold;
    ComboBoxM1.Style = ui::csDropDownList;
    ComboBoxM1.Items = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    ComboBoxM1.SetBounds(AxisLeft, 8, 70, 21);
    PanelYear.BevelOuter = ui::bvNone;
    PanelYear.SetBounds(AxisLeft + 80, 4, 92, 29);
    EditYear.SetBounds(4, 4, 60, 21);
    SpinButtonYear.SetBounds(66, 4, 17, 21);

    PanelTime.Color = ui::clGray;
    PanelTime.BevelOuter = ui::bvNone;
    PanelTime.SetBounds(AxisLeft, 40, W, 20);
    for (int i = 0; i < 12; ++i) {
        auto label = std::make_unique<ui::Label>(&PanelTime, "LabelMonth" + std::to_string(i + 1));
        label->AutoSize = false;
        label->Alignment = ui::taCenter;
        label->Font.Color = ui::clWhite;
        // Twelve cells of 36 pixels fill the axis width of 432. Days are placed by 365ths instead,
        // so a month's first day can lie a pixel or so off its cell: 1 February falls at 37, not
        // 36.
        label->SetBounds(3 + 36 * i, 3, 30, 13);
        LabelMonths.push_back(std::move(label));
    }

    // Wrapped within the room left of the axis, so that a period starting on the axis's first day does
    // not run over the words.
    LabelGrowingPeriod.SetBounds(8, 66, AxisLeft - 12, 30);
    LabelGrowingPeriod.AutoSize = false;
    LabelGrowingPeriod.WordWrap = true;
    for (ui::Shape* bar : {&ShapeBar1, &ShapeBar2}) {
        bar->Brush.Color = ui::clLime;
        bar->SetBounds(AxisLeft, 72, 0, 9);
    }
    ShapeBar2.Visible = false;
    ShapeDotted.Visible = false;
    ShapeRoot2.Visible = false;
    ShapeDotted.Pen.Style = ui::psDot;
    ShapeDotted.SetBounds(AxisLeft, 84, W, 1);
    for (ui::Shape* mark : {&ShapeStart, &ShapeEnd}) {
        mark->Brush.Color = ui::clBlack;
        mark->SetBounds(AxisLeft, 66, 2, 18);
    }
    LabelDay1.SetBounds(AxisLeft, 86, 0, 13);
    LabelPlanting.SetBounds(AxisLeft, 100, 0, 13);
    LabelMaturity.SetBounds(AxisLeft + W - 60, 86, 0, 13);

    PanelDepth.BevelOuter = ui::bvNone;
    PanelDepth.SetBounds(0, 118, 740, 146);
    LabelDepthGwt.SetBounds(8, 50, 0, 13);
    LabelDepthTitle.SetBounds(8, 66, 0, 13);
    // With 129 rows the guide lines at 32, 64, 96 and 128 stand at the quarters of the axis, the
    // last on the bottom row.
    ImageGwtDepth.SetBounds(AxisLeft, 8, W, 129);
    for (ui::Shape* root : {&ShapeRoot1, &ShapeRoot2}) {
        root->Brush.Color = ui::clOlive;
        root->Brush.Style = ui::bsFDiagonal;
        root->Pen.Color = ui::clOlive;
        root->SetBounds(AxisLeft, 8, 0, 0);
    }
    for (int k = 0; k < 4; ++k) {
        LabelDepthGuides[k] = std::make_unique<ui::Label>(&PanelDepth, "LabelDepth" + std::to_string(k + 1));
        // Six pixels above its guide line, which centres a label 13 high on that line. This
        // spacing must change together with the image height and the guide rows used when drawing.
        LabelDepthGuides[k]->SetBounds(AxisLeft + W + 6, 8 + 32 * (k + 1) - 6, 0, 13);
    }

    PanelSalinity.BevelOuter = ui::bvNone;
    PanelSalinity.SetBounds(0, 268, 740, 84);
    LabelSalinityGwt.SetBounds(8, 8, 0, 13);
    LabelSalinityTitle.SetBounds(8, 24, 0, 13);
    LabelEC.SetBounds(8, 48, 0, 13);
    ImageGwtEC.SetBounds(AxisLeft, 8, W, 68);
    LabelECTop.SetBounds(AxisLeft + W + 6, 2, 0, 13);
    LabelECHalf.SetBounds(AxisLeft + W + 6, 36, 0, 13);
    LabelEC0.SetBounds(AxisLeft + W + 6, 68, 0, 13);
    PanelExcellent.BevelOuter = ui::bvLowered;
    // The same bounds as the salinity image, so that the panel covers it exactly.
    PanelExcellent.SetBounds(AxisLeft, 8, W, 68);
    PanelExcellent.Visible = false; // until a chart without salt covers the image with it
    LabelNone.SetBounds(180, 14, 0, 13);
    LabelNone.Font.Style = ui::fsBold;
    LabelNoSalt.SetBounds(160, 36, 0, 13);

    LabelNoGwt.SetBounds(AxisLeft + 150, 200, 0, 13);
    LabelNoGwt.Font.Style = ui::fsBold;
    LabelNoGwt.Visible = false;

    // The handlers capture this, so the chart object must stay at its address for as long as its
    // controls can raise events.
    ComboBoxM1.OnChange = [this](ui::Control& s) { ComboBoxM1Change(s); };
    EditYear.OnClick = [this](ui::Control& s) { EditYearClick(s); };
    EditYear.OnExit = [this](ui::Control& s) { EditYearExit(s); };
    EditYear.OnKeyDown = [this](ui::Control& s, int& k) { EditYearKeyDown(s, k); };
    SpinButtonYear.OnUpClick = [this](ui::Control& s) { SpinButtonYearUpClick(s); };
    SpinButtonYear.OnDownClick = [this](ui::Control& s) { SpinButtonYearDownClick(s); };
}

void TGwtPlot::SetCaptions() {
    LabelPlotTitle.SetCaption(LangText("Plot", "Graphique"));
    LabelGrowingPeriod.SetCaption(LangText("growing period", "Période de croissance"));
    LabelDay1.SetCaption(LangText("day 1", "jour 1"));
    LabelMaturity.SetCaption(LangText("maturity", "maturité"));
    LabelDepthGwt.SetCaption(LangText("Groundwater", "Profondeur"));
    LabelDepthTitle.SetCaption(LangText("Depth", "aquifère"));
    LabelSalinityGwt.SetCaption(LangText("Groundwater", "Salinité"));
    LabelSalinityTitle.SetCaption(LangText("Salinity", "aquifère"));
    LabelEC.SetCaption("EC  (dS/m)");
    LabelEC.Hint =
        LangText("Electrical conductivity of the groundwater", "Conductivité électrique de l'aquifère");
    LabelNone.SetCaption(LangText("none", "aucune"));
    LabelNoSalt.SetCaption("EC = 0.0 dS/m");
    LabelNoGwt.SetCaption(LangText("no groundwater table", "pas de nappe phréatique"));
    const std::array<std::string, 12> months = MonthAbbreviations(Language);
    // The month labels are rotated to start at the chosen month; with July chosen (index 6) the
    // first label is July and the seventh is January. No selection counts as January.
    const int first = std::max(ComboBoxM1.ItemIndex(), 0);
    for (int i = 0; i < 12; ++i)
        LabelMonths[i]->SetCaption(months[(first + i) % 12]);
}

void TGwtPlot::Prepare() {
    ComboBoxM1.SetItemIndex(0);
    switch (Crop.PlantingMethod) {
    case PlantingSown:
        LabelPlanting.SetCaption(LangText("after sowing", "après semis"));
        break;
    case PlantingTransplanted:
        LabelPlanting.SetCaption(LangText("after transplanting", "après repiquage"));
        break;
    // Every planting method other than sowing and transplanting is treated as regrowth.
    default:
        LabelPlanting.SetCaption(LangText("of regrowth", "de repousse"));
    }
    // ChartYear reads this text even while the panel is hidden, so it also sets the year from
    // which an undated table is placed.
    EditYear.SetText("  1901");
    PanelYear.Visible = false;
}

// For a table without years only the panel is hidden; the text of the year field stays as it was.
void TGwtPlot::ShowYear(int Year) {
    PanelYear.Visible = !WithoutYears(Year);
    if (!WithoutYears(Year)) EditYear.SetText(rt::FormatInt(Year, 6));
}

// Parses the field without applying the year limits; those belong to CheckYearField and the spin
// handlers.
int TGwtPlot::ChartYear() const {
    int year = 1901;
    if (!rt::TryStrToInt(rt::Trim(EditYear.Text()), year)) year = TextNotNumberYear;
    return year;
}

void TGwtPlot::CheckYearField() {
    int year = ChartYear();
    CheckIntegerRange(year, MinYear, MaxYear, EditYear, 6);
}

void TGwtPlot::ComboBoxM1Change(ui::Control&) {
    DrawGroundWaterPlot();
}

void TGwtPlot::EditYearClick(ui::Control&) {
    EditYear.SelectAll();
}

void TGwtPlot::EditYearExit(ui::Control&) {
    CheckYearField();
    DrawGroundWaterPlot();
}

void TGwtPlot::EditYearKeyDown(ui::Control&, int& key) {
    if (key != ui::VK_RETURN) return;
    CheckYearField();
    DrawGroundWaterPlot();
}

void TGwtPlot::SpinButtonYearUpClick(ui::Control&) {
    // Starts from whatever is in the field: text that is not a number counts as 2000, so one step
    // up gives 2001, and at 2099 the year stays.
    EditYear.SetText(rt::FormatInt(Clamp(ChartYear() + 1, MinYear, MaxYear), 6));
    DrawGroundWaterPlot();
}

void TGwtPlot::SpinButtonYearDownClick(ui::Control&) {
    EditYear.SetText(rt::FormatInt(Clamp(ChartYear() - 1, MinYear, MaxYear), 6));
    DrawGroundWaterPlot();
}

// The next multiple of 4 strictly above the greatest depth: 3.2 m gives 4 and 4 m gives 8. The
// deepest point therefore stays clear of the bottom edge, and the four guide labels are whole
// metres.
double TGwtPlot::DepthAxisMaximum(double GreatestDepth) {
    return 4.0 * (std::floor(std::max(GreatestDepth, 0.0) / 4.0) + 1.0);
}

// The next multiple of 2 strictly above the greatest value: 3.5 gives 4 and 2 gives 4. The result
// is at least 2, so dividing by it when scaling is possible, and the half-way label is a whole
// number.
double TGwtPlot::SalinityAxisMaximum(double GreatestECw) {
    return 2.0 * (std::floor(std::max(GreatestECw, 0.0) / 2.0) + 1.0);
}

// Places the bars, marks and labels of the crop cycle, and the horizontal extent of the root
// zones, in the window that starts at day MS. The heights of the root zones follow in
// DrawGroundWaterPlot.
void TGwtPlot::DrawGrowingPeriod(int MS) {
    int day = 0, month = 0, year = 0;
    DayNumberToDate(Crop.FirstCropDay, day, month, year);
    // Only day and month of the crop's start count. They are moved to 1901, the year in which MS
    // is also expressed, and on to the next year when they fall before the window.
    int S = DateToDayNumber(day, month, 1901);
    if (S < MS) S += 365;
    // E is the day after the last crop day, so E - S is the length of the cycle.
    int E = (Crop.LastCropDay - Crop.FirstCropDay + 1) + S;
    if (E < S) E += 365;
    const int start = Clamp(Rnd(W * (S - MS) / 365.0), 0, W);
    ShapeBar2.Visible = false;
    ShapeDotted.Visible = false;
    ShapeRoot2.Visible = false;
    ShapeStart.Left = AxisLeft + start;
    ShapeBar1.Left = AxisLeft + start;
    ShapeRoot1.Left = AxisLeft + start;
    int endMark = 0;
    // The cycle fits in the window. A start on 22 March (S 81) and 125 days with January first
    // give start 95, width 148 and the end mark at 242.
    if (E <= MS + 365) {
        ShapeBar1.Width = Clamp(Rnd(W * (E - S) / 365.0), 0, W - start);
        endMark = start + ShapeBar1.Width - 1;
    } else {
        // The cycle runs past the right edge and goes on from the left. The same crop with July
        // first (MS 182) has S 446 and E 571: the first bar covers 312 to the edge, the second 28
        // pixels from the left.
        ShapeBar1.Width = W - start;
        ShapeBar2.Visible = true;
        ShapeDotted.Visible = true;
        ShapeRoot2.Visible = true;
        // A cycle longer than the window shows its last part within the window.
        ShapeBar2.Width = Clamp(Rnd(W * (E - 365 - MS) / 365.0), 0, W);
        ShapeBar2.Left = AxisLeft;
        endMark = ShapeBar2.Width - 1;
    }
    ShapeEnd.Left = AxisLeft + std::max(endMark, 0);
    ShapeRoot1.Width = ShapeBar1.Width;
    ShapeRoot2.Left = AxisLeft;
    ShapeRoot2.Width = ShapeBar2.Width;
    // Uses the label's present width, so the captions must be set before the labels are centred.
    auto centre = [](ui::Label& l, int x) { l.Left = AxisLeft + x - Rnd(l.Width / 2.0); };
    centre(LabelDay1, start);
    centre(LabelPlanting, start);
    centre(LabelMaturity, std::max(endMark, 0));
}

void TGwtPlot::DrawGroundWaterPlot() {
    // Without a callback the defaults describe a constant table with negative depth and salinity.
    // Both panels are then hidden and the text for no groundwater table appears.
    const GwtPlotValues v = Values ? Values() : GwtPlotValues{};
    SetCaptions(); // the month labels follow the month list
    const int MS = DateToDayNumber(1, std::max(ComboBoxM1.ItemIndex(), 0) + 1, 1901);
    DrawGrowingPeriod(MS);

    // The points of the table.
    std::vector<GwtPoint> pts;
    int n = 0;
    // Position of the first 1 January after the window's start: the right edge (432) with January
    // first, 218 with July first.
    const int X0 = Rnd((366.0 - MS) / 365.0 * W);
    int YS = DateToDayNumber(1, 1, ChartYear() < 1 ? 1901 : ChartYear());
    // A first day beyond day 365 lies after 1901, so the table belongs to real years and is drawn
    // without folding.
    const bool linked = !v.Constant && v.FirstDayNr > 365;
    // Puts the chart year's own days in the window. With July first, 1 July of an ordinary year is
    // 184 days before the shifted YS, giving -218 + 218 = 0. An undated table keeps YS and runs up
    // to one width past the right edge, which DrawArea folds back.
    if (linked) YS += 365;
    auto x = [&](int day) { return Rnd((v.FirstDayNr + day - 1 - YS) / 365.0 * W) + X0; };
    double firstDepth = -9.0;
    if (v.Constant) {
        n = 1;
        // The depth comes in centimetres and is drawn in metres. X does not matter, as a single
        // point is drawn over the full width.
        pts.push_back({0, v.DepthCm / 100.0, v.ECw});
        firstDepth = v.DepthCm / 100.0;
    } else if (v.Grid) {
        // The chart only reads the table: an observation still missing its depth or salinity is not drawn
        // but stays for the user to complete, and a row being typed out of order is drawn in its place.
        struct Observation {
            int Day;
            double Depth, ECw;
        };
        std::vector<Observation> obs;
        // Row 0 holds the headings.
        for (int r = 1; r < v.Grid->RowCount(); ++r) {
            if (rt::Trim(v.Grid->Cells(GwtColDay, r)).empty() || !ObservationComplete(*v.Grid, r)) continue;
            double day = 0.0, depth = 0.0, ecw = 0.0;
            rt::TryStrToFloat(rt::Trim(v.Grid->Cells(GwtColDay, r)), day);
            rt::TryStrToFloat(rt::Trim(v.Grid->Cells(GwtColDepth, r)), depth);
            rt::TryStrToFloat(rt::Trim(v.Grid->Cells(GwtColECw, r)), ecw);
            obs.push_back({static_cast<int>(rt::Round(day)), depth, ecw});
        }
        // DrawArea expects its points from left to right. The sort works on the copies, so the
        // grid keeps its order, and rows of the same day stay in the order of the grid.
        std::stable_sort(obs.begin(), obs.end(),
                         [](const Observation& a, const Observation& b) { return a.Day < b.Day; });
        for (const Observation& o : obs)
            pts.push_back({x(o.Day), o.Depth, o.ECw});
        n = static_cast<int>(pts.size());
        if (n > 0) firstDepth = pts.front().Depth;
    }
    // Kept before DrawArea shifts its copy, since closing the year needs the unshifted position.
    const int firstX = pts.empty() ? 0 : pts.front().X;

    // Depth
    const bool depthShown = n > 0 && firstDepth >= 0.0;
    PanelDepth.Visible = depthShown;
    if (depthShown) {
        double greatest = 0.0;
        for (const GwtPoint& p : pts)
            greatest = std::max(greatest, p.Depth);
        const double D = DepthAxisMaximum(greatest);
        for (int k = 0; k < 4; ++k)
            LabelDepthGuides[k]->SetCaption(Trimmed(D * (k + 1) / 4.0) + " m ");
        const int H = ImageGwtDepth.Height;
        int rootHeight = 0;
        std::string hint;
        // Compared in whole millimetres, so that a rounding difference between two equal depths
        // does not count as a restriction by the soil.
        if (rt::Round(1000.0 * Crop.Zmax) > rt::Round(1000.0 * SoilProfile.ProfileRootLimit)) {
            rootHeight = Rnd(H * SoilProfile.ProfileRootLimit / D);
            hint = LangText("root development restricted by soil layer(s)",
                            "développement racinaire restreint par couche(s) de sol");
        } else {
            rootHeight = Rnd(H * Crop.Zmax / D);
            hint = LangText("maximum rooting depth", "profondeur maximale d'enracinement");
        }
        for (ui::Shape* root : {&ShapeRoot1, &ShapeRoot2}) {
            root->Top = ImageGwtDepth.Top;
            // Roots can reach deeper than the axis, which is scaled to the water table only; the
            // zone then stops at the bottom of the image.
            root->Height = Clamp(rootHeight, 0, H);
            root->Hint = hint;
        }
        ui::TCanvas& c = ImageGwtDepth.Canvas;
        ClearImage(ImageGwtDepth, H);
        c.Brush.Color = ui::clBlue;
        // The surface is the top row, so the blue area is the ground below the table. On a 4 m
        // axis a depth of 1.5 m gives row 48 of 129.
        DrawArea(c, H, pts, firstX, linked, [&](const GwtPoint& p) { return Rnd(H * p.Depth / D); });
        // Drawn after the area, which would otherwise cover the lines.
        for (int y : {32, 64, 96})
            GuideLine(c, y, true);
        GuideLine(c, 128, false);
    }

    // Salinity
    const bool salinityDrawn = n > 0 && !(v.Constant && v.ECw <= 0.0);
    bool salt = false;
    for (const GwtPoint& p : pts)
        salt = salt || p.ECw > 0.00001;
    if (!salinityDrawn) {
        PanelExcellent.Visible = true;
        LabelEC.Visible = false;
        // The text for no salt makes sense only beside a water table, so without one this panel is
        // hidden as well.
        PanelSalinity.Visible = depthShown;
    } else {
        PanelSalinity.Visible = true;
        LabelEC.Visible = true;
        PanelExcellent.Visible = false;
        double greatest = 0.0;
        for (const GwtPoint& p : pts)
            greatest = std::max(greatest, p.ECw);
        const double C = SalinityAxisMaximum(greatest);
        LabelEC0.SetCaption(" 0 ");
        LabelECHalf.SetCaption(Trimmed(C / 2.0) + " ");
        LabelECTop.SetCaption(Trimmed(C) + " ");
        const int H = ImageGwtEC.Height;
        ui::TCanvas& c = ImageGwtEC.Canvas;
        ClearImage(ImageGwtEC, H);
        c.Brush.Color = ui::clGray;
        // Zero salinity is the bottom and C the top, so the grey area grows with the salt.
        DrawArea(c, H, pts, firstX, linked, [&](const GwtPoint& p) { return Rnd((C - p.ECw) * H / C); });
        GuideLine(c, 0, false);
        GuideLine(c, H / 2, true);
        GuideLine(c, H - 1, false);
        if (!salt) {
            PanelExcellent.Visible = true;
            LabelEC.Visible = false;
        }
    }
    // The "none" panel covers the image; the guide labels of a salinity-free table go with it.
    ImageGwtEC.Visible = !PanelExcellent.Visible;
    for (ui::Label* l : {&LabelEC0, &LabelECHalf, &LabelECTop})
        l->Visible = !PanelExcellent.Visible;
    // Must come last, because it reads the visibility that both parts above have set.
    LabelNoGwt.Visible = !PanelDepth.Visible && !PanelSalinity.Visible;
}
