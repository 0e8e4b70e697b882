#include "initial_conditions/windows/IniSoilWater.h"

#include "core/Compartments.h"
#include "core/FieldLimits.h"
#include "core/Groundwater.h"
#include "dialogs/ValidatedInput.h"
#include "initial_conditions/windows/FileValue.h"
#include "runtime/Numbers.h"
#include "ui/Controls.h"

#include <algorithm>

namespace {

// Sums of compartment thicknesses carry binary rounding: a depth on a compartment's bottom still belongs
// to that compartment.
constexpr double DepthTolerance = 1e-9;
constexpr double MaxProfileDepth = limits::InitialDepth.High; // m

int CompartmentCount() {
    return std::clamp(NrCompartments, 1, MaxCompartments);
}

int PointCount(const rep_IniSWC& p) {
    return std::clamp(p.PointCount, 1, MaxIniSWCPoints);
}

long long Cm(double depth) {
    return rt::Round(100 * depth);
}

bool WithoutFile() {
    return !FileInUse(SWCIniFile);
}

void Propose(IniSoilWaterWork& w, const char* en, const char* fr) {
    if (WithoutFile()) w.ProposedDescription = LangText(en, fr);
}

// The profile spread over `comps` (water and salt) by the shared spreaders.
void Spread(const rep_IniSWC& p, const IniSWCValues& water, CompartmentArray& comps) {
    if (p.GivenAtDepths)
        InterpolateDepthsOverCompartments(p.PointCount, p.PointDepth, water, comps, CompartmentCount(),
                                          p.PointECe);
    else
        SpreadLayersOverCompartments(p.PointCount, p.PointDepth, water, comps, CompartmentCount(),
                                     p.PointECe);
}

// The shared spreaders give each compartment the salt of its mean ECe but keep no ECe. Spreading the ECe
// values as if they were water contents, scaled far below any saturation so that the saturation limit
// never applies, gives the same means with the same geometry.
void SpreadECe(IniSoilWaterWork& w) {
    constexpr double scale = 1e-4;
    const rep_IniSWC& p = w.IniSWCWork;
    IniSWCValues scaled{};
    for (int i = 0; i < MaxIniSWCPoints; ++i)
        scaled[i] = std::max(p.PointECe[i], 0.0) * scale;
    CompartmentArray scratch = w.CompartmentsWork;
    Spread(p, scaled, scratch);
    for (int i = 0; i < CompartmentCount(); ++i)
        w.CompartmentECeWork[i] = scratch[i].WaterContent * 100 / scale;
}

void SetEveryTheta(IniSoilWaterWork& w, double (*theta)(const rep_Compartment&)) {
    for (int i = 0; i < CompartmentCount(); ++i)
        w.CompartmentsWork[i].WaterContent = theta(w.CompartmentsWork[i]);
}

// Depth of a row's point, or the middle of its layer (m).
double RowPosition(const rep_IniSWC& p, int index) {
    if (p.GivenAtDepths) return p.PointDepth[index];
    double top = 0;
    for (int i = 0; i < index; ++i)
        top += p.PointDepth[i];
    return top + p.PointDepth[index] / 2;
}

double EditValue(const ui::Edit& edit, double fallback) {
    double v = 0;
    return rt::TryStrToFloat(edit.Text(), v) ? v : fallback;
}

int RowIndex(int row) {
    return std::clamp(row, 1, MaxIniSWCPoints) - 1;
}

} // namespace

// ---- Taking the working copies ----

void TakeIniSoilWaterWork(IniSoilWaterWork& w) {
    w.IniSWCWork = Simulation.InitialProfile;
    w.ProposedDescription = SWCIniDescription;
    w.PercentTAWWork = std::clamp(IniPercentTAW, -500, 500);
    w.ProfileECe = 0.0;
    w.PickedFrom.reset();
    GroundwaterWithinCompartments(SoilCompartments, w.GroundwaterInProfile, GroundWaterDepth / 100.0);
    w.CompartmentsWork = SoilCompartments;
    FillCompartmentsWork(w);
}

void FillCompartmentsWork(IniSoilWaterWork& w) {
    if (Simulation.ResetProfileAtStart) {
        ProfileToCompartments(w);
    } else {
        for (int i = 0; i < CompartmentCount(); ++i)
            w.CompartmentECeWork[i] = CompartmentECe(w.CompartmentsWork[i]);
    }
    w.PreviousPointCount = PointCount(w.IniSWCWork);
}

// ---- Profile and compartments ----

double SaturationAtDepth(const IniSoilWaterWork& w, double depth) {
    const int n = CompartmentCount();
    double bottom = 0;
    int i = 0;
    for (; i < n - 1; ++i) {
        bottom += w.CompartmentsWork[i].Thickness;
        if (bottom + DepthTolerance >= depth) break;
    }
    return HorizonOf(w.CompartmentsWork[i]).SAT;
}

void ProfileToCompartments(IniSoilWaterWork& w) {
    Spread(w.IniSWCWork, w.IniSWCWork.PointWaterContent, w.CompartmentsWork);
    SpreadECe(w);
}

void ProfileFromCompartments(IniSoilWaterWork& w) {
    if (w.IniSWCWork.GivenAtDepths)
        CompartmentsToDepths(w);
    else
        CompartmentsToLayers(w);
}

void CompartmentsToLayers(IniSoilWaterWork& w) {
    rep_IniSWC& p = w.IniSWCWork;
    const CompartmentArray& c = w.CompartmentsWork;
    const int nc = CompartmentCount();
    const int n = PointCount(p);
    int k = 0;
    double compBottom = c[0].Thickness;
    double layerBottom = 0;
    bool more = true;
    for (int i = 0; i < n; ++i) {
        double water = 0, ece = 0, f = 0;
        const double layerTop = layerBottom;
        const double thickness = p.PointDepth[i];
        layerBottom += thickness;
        // A layer without thickness (only from a damaged file) takes the compartment it starts in.
        if (thickness > 0 && Cm(layerBottom) > Cm(compBottom)) {
            while (Cm(layerBottom) > Cm(compBottom) && more) {
                const double share = (compBottom - layerTop) / thickness - f;
                water += share * c[k].WaterContent * 100;
                ece += share * w.CompartmentECeWork[k];
                f = (compBottom - layerTop) / thickness;
                if (k < nc - 1) {
                    ++k;
                    compBottom += c[k].Thickness;
                } else {
                    more = false;
                }
            }
        }
        water += (1 - f) * c[k].WaterContent * 100;
        ece += (1 - f) * w.CompartmentECeWork[k];
        p.PointWaterContent[i] = water;
        p.PointECe[i] = ece;
    }
}

void CompartmentsToDepths(IniSoilWaterWork& w) {
    rep_IniSWC& p = w.IniSWCWork;
    const CompartmentArray& c = w.CompartmentsWork;
    const int nc = CompartmentCount();
    const int n = PointCount(p);
    auto take = [&](int i, int k) {
        p.PointWaterContent[i] = c[k].WaterContent * 100;
        p.PointECe[i] = w.CompartmentECeWork[k];
    };
    double lastMiddle = 0;
    for (int k = 0; k < nc - 1; ++k)
        lastMiddle += c[k].Thickness;
    lastMiddle += c[nc - 1].Thickness / 2;

    int i = 0;
    double middle = c[0].Thickness / 2;
    for (; i < n && p.PointDepth[i] <= middle; ++i)
        take(i, 0);
    for (int k = 1; k < nc && middle < lastMiddle; ++k) {
        const double previous = middle;
        middle = previous + c[k - 1].Thickness / 2 + c[k].Thickness / 2;
        for (; i < n && p.PointDepth[i] <= middle; ++i) {
            if (middle <= previous) {
                take(i, k);
                continue;
            }
            const double f = (p.PointDepth[i] - previous) / (middle - previous);
            p.PointWaterContent[i] =
                100 * (c[k - 1].WaterContent + (c[k].WaterContent - c[k - 1].WaterContent) * f);
            p.PointECe[i] =
                w.CompartmentECeWork[k - 1] + (w.CompartmentECeWork[k] - w.CompartmentECeWork[k - 1]) * f;
        }
    }
    for (; i < n; ++i)
        take(i, nc - 1);
}

// ---- Positions ----

void RoundProfilePositions(rep_IniSWC& p) {
    for (int i = 0; i < PointCount(p); ++i)
        p.PointDepth[i] = Cm(p.PointDepth[i]) / 100.0;
}

namespace {

// The row stands where the file puts it (a point at the file's depth, or a layer under the file's
// thicknesses): its water content is the file's to give back, which may pass the saturation of the soil
// in use now.
bool RowOfTheFile(const IniSoilWaterWork& w, int index) {
    const rep_IniSWC& p = w.IniSWCWork;
    const rep_IniSWC& held = Simulation.InitialProfile;
    if (p.GivenAtDepths != held.GivenAtDepths || index >= held.PointCount) return false;
    for (int i = p.GivenAtDepths ? index : 0; i <= index; ++i)
        if (p.PointDepth[i] != held.PointDepth[i]) return false;
    return true;
}

} // namespace

void LimitProfileDepths(IniSoilWaterWork& w) {
    rep_IniSWC& p = w.IniSWCWork;
    const int n = PointCount(p);
    if (Cm(p.PointDepth[n - 1]) > Cm(MaxProfileDepth)) {
        p.PointDepth[n - 1] = MaxProfileDepth;
        for (int i = n - 2; i >= 0; --i)
            if (Cm(p.PointDepth[i]) >= Cm(p.PointDepth[i + 1]))
                p.PointDepth[i] = (Cm(p.PointDepth[i + 1]) - 1) / 100.0;
    }
    const rep_IniSWC& held = Simulation.InitialProfile;
    for (int i = 0; i < n; ++i)
        if (!RowOfTheFile(w, i) || p.PointWaterContent[i] != held.PointWaterContent[i])
            p.PointWaterContent[i] = std::min(p.PointWaterContent[i], SaturationAtDepth(w, p.PointDepth[i]));
}

void OrderProfileDepths(IniSoilWaterWork& w) {
    rep_IniSWC& p = w.IniSWCWork;
    for (int i = 1; i < PointCount(p); ++i)
        if (Cm(p.PointDepth[i]) <= Cm(p.PointDepth[i - 1]))
            p.PointDepth[i] = (Cm(p.PointDepth[i - 1]) + 1) / 100.0;
    LimitProfileDepths(w);
}

void LayersToDepths(IniSoilWaterWork& w) {
    rep_IniSWC& p = w.IniSWCWork;
    double top = 0;
    for (int i = 0; i < PointCount(p); ++i) {
        const double thickness = p.PointDepth[i];
        p.PointDepth[i] = top + thickness / 2;
        top += thickness;
    }
    p.GivenAtDepths = true;
    RoundProfilePositions(p);
    // The middle of a 1 cm layer rounds to the surface, and the middles of thin layers onto one another:
    // a point stays a centimetre below the surface and below the point above, as a typed depth does.
    if (Cm(p.PointDepth[0]) < 1) p.PointDepth[0] = 0.01;
    OrderProfileDepths(w);
}

void DepthsToLayers(IniSoilWaterWork& w) {
    rep_IniSWC& p = w.IniSWCWork;
    const int n = PointCount(p);
    double top = 0;
    for (int i = 0; i < n; ++i) {
        const double depth = p.PointDepth[i];
        const double bottom = i < n - 1 ? (depth + p.PointDepth[i + 1]) / 2 : depth + (depth - top);
        p.PointDepth[i] = bottom - top;
        top = bottom;
    }
    p.GivenAtDepths = false;
    RoundProfilePositions(p);
}

namespace {

// A pick of the count or the mode starts from the profile as it stands, unless the picks before left it
// as it stands: then the run of picks goes on from where its first one started.
void BeforePick(IniSoilWaterWork& w) {
    if (!w.PickedFrom || !(w.IniSWCWork == w.PickedTo)) w.PickedFrom = w.IniSWCWork;
}

// A count and a mode picked back to those the run of picks started from give that profile back, bit for
// bit: the values derived on the way (points placed, layers made points) are dropped.
void AfterPick(IniSoilWaterWork& w) {
    const rep_IniSWC& from = *w.PickedFrom;
    if (w.IniSWCWork.PointCount == from.PointCount && w.IniSWCWork.GivenAtDepths == from.GivenAtDepths &&
        !(w.IniSWCWork == from)) {
        w.IniSWCWork = from;
        w.PreviousPointCount = PointCount(from);
        ProfileToCompartments(w);
    }
    w.PickedTo = w.IniSWCWork;
}

} // namespace

void SwitchProfileMode(IniSoilWaterWork& w, bool toDepths) {
    if (w.IniSWCWork.GivenAtDepths == toDepths) return;
    BeforePick(w);
    if (toDepths)
        LayersToDepths(w);
    else
        DepthsToLayers(w);
    ProfileToCompartments(w);
    AfterPick(w);
}

// ---- Presets ----

void SetCompartmentsToSaturation(IniSoilWaterWork& w) {
    SetEveryTheta(w, [](const rep_Compartment& c) { return HorizonOf(c).SAT / 100; });
    ProfileFromCompartments(w);
    w.IniSWCWork.ProfileAtFC = false;
    Propose(w, "Soil water profile at Saturation", "Profil de sol à saturation");
}

void SetCompartmentsToFieldCapacity(IniSoilWaterWork& w) {
    if (GroundWaterDepth < 1) {
        SetEveryTheta(w, [](const rep_Compartment& c) { return HorizonOf(c).FC / 100; });
    } else {
        SetEveryTheta(w, [](const rep_Compartment& c) { return c.FCAdjusted / 100; });
        rep_IniSWC& p = w.IniSWCWork;
        p.GivenAtDepths = false;
        p.PointCount = CompartmentCount();
        for (int i = 0; i < p.PointCount; ++i) {
            p.PointDepth[i] = w.CompartmentsWork[i].Thickness;
            p.PointWaterContent[i] = w.CompartmentsWork[i].FCAdjusted;
        }
        w.PreviousPointCount = p.PointCount;
    }
    ProfileFromCompartments(w);
    if (WithoutFile()) w.IniSWCWork.ProfileAtFC = true;
    Propose(w, "Soil water profile at Field Capacity", "Profil de sol à la capacité au champ");
}

void SetCompartmentsToWiltingPoint(IniSoilWaterWork& w) {
    SetEveryTheta(w, [](const rep_Compartment& c) { return HorizonOf(c).WP / 100; });
    ProfileFromCompartments(w);
    w.IniSWCWork.ProfileAtFC = false;
    Propose(w, "Soil water profile at Permanent Wilting Point",
            "Profil de sol au Point permanent de flétrissement");
}

void SetCompartmentsToPercentTAW(IniSoilWaterWork& w) {
    for (int i = 0; i < CompartmentCount(); ++i) {
        rep_Compartment& c = w.CompartmentsWork[i];
        const rep_SoilHorizon& h = HorizonOf(c);
        double theta = h.WP / 100 + (h.FC - h.WP) / 100 * w.PercentTAWWork / 100.0;
        if (theta <= 0) theta = 0.001;
        c.WaterContent = std::min(theta, h.SAT / 100);
    }
    ProfileFromCompartments(w);
    w.IniSWCWork.ProfileAtFC = false;
    if (WithoutFile()) {
        const std::string percent = rt::Trim(rt::FormatInt(w.PercentTAWWork, 3));
        w.ProposedDescription =
            LangText("Soil water profile at ", "Profil d'eau du sol à ") + percent + " % TAW";
    }
}

void SetProfileECe(IniSoilWaterWork& w, double ECe) {
    w.ProfileECe = ECe;
    for (int i = 0; i < CompartmentCount(); ++i) {
        w.CompartmentECeWork[i] = ECe;
        SetCompartmentSalinity(w.CompartmentsWork[i], ECe);
    }
    ProfileFromCompartments(w);
}

bool CompartmentsAtFieldCapacity(const IniSoilWaterWork& w) {
    for (int i = 0; i < CompartmentCount(); ++i) {
        const rep_Compartment& c = w.CompartmentsWork[i];
        if (rt::Round(10000 * c.WaterContent) != rt::Round(100 * c.FCAdjusted)) return false;
    }
    return true;
}

// ---- Number of points ----

void ExtendProfilePoints(IniSoilWaterWork& w, int n) {
    rep_IniSWC& p = w.IniSWCWork;
    n = std::clamp(n, 1, MaxIniSWCPoints);
    const int old = std::clamp(w.PreviousPointCount, 1, MaxIniSWCPoints);
    if (n <= old) return;
    if (old == 1) {
        double total = 0;
        for (int i = 0; i < CompartmentCount(); ++i)
            total += w.CompartmentsWork[i].Thickness;
        for (int i = 0; i < n; ++i)
            p.PointDepth[i] = p.GivenAtDepths ? total / (2 * n) * (2 * (i + 1) - 1) : total / n;
    } else {
        double sum = 0;
        for (int i = 0; i < old; ++i)
            sum += p.PointDepth[i];
        for (int i = old; i < n; ++i) {
            p.PointDepth[i] = p.GivenAtDepths ? p.PointDepth[old - 1] / old * (i + 1) : sum / old;
            p.PointWaterContent[i] = p.PointWaterContent[old - 1];
            p.PointECe[i] = p.PointECe[old - 1];
        }
    }
    p.PointCount = n;
    RoundProfilePositions(p);
    if (p.GivenAtDepths) LimitProfileDepths(w);
}

namespace {

// The profile given n points or layers, from the count before.
void PlacePointCount(IniSoilWaterWork& w, int n) {
    rep_IniSWC& p = w.IniSWCWork;
    n = std::clamp(n, 1, MaxIniSWCPoints);
    const int old = std::clamp(w.PreviousPointCount, 1, MaxIniSWCPoints);
    // Rows the profile in use holds come back as they were while the rows kept are still its own: fewer rows
    // picked and then as many again leave the profile as it was.
    const rep_IniSWC& held = Simulation.InitialProfile;
    bool ownRows = n > old && n <= held.PointCount && p.GivenAtDepths == held.GivenAtDepths;
    for (int i = 0; ownRows && i < old; ++i)
        ownRows = p.PointDepth[i] == held.PointDepth[i] &&
                  p.PointWaterContent[i] == held.PointWaterContent[i] && p.PointECe[i] == held.PointECe[i];
    if (ownRows) {
        for (int i = old; i < n; ++i) {
            p.PointDepth[i] = held.PointDepth[i];
            p.PointWaterContent[i] = held.PointWaterContent[i];
            p.PointECe[i] = held.PointECe[i];
        }
        p.PointCount = n;
        ProfileToCompartments(w);
        w.PreviousPointCount = n;
        return;
    }
    ExtendProfilePoints(w, n);
    p.PointCount = n;
    if (n > old && (old == 1 || p.PointDepth[old - 1] >= 9.5)) ProfileFromCompartments(w);
    ProfileToCompartments(w);
    w.PreviousPointCount = n;
}

} // namespace

void ChangePointCount(IniSoilWaterWork& w, int n) {
    BeforePick(w);
    PlacePointCount(w, n);
    AfterPick(w);
}

// ---- Fields ----

double ReadIniECe(ui::Edit& edit) {
    double v = EditValue(edit, 0.0);
    CheckRealRange(v, 6, 2, limits::InitialECe.Low, limits::InitialECe.High, edit);
    return v;
}

namespace {

// The most water a row takes: the saturation at its position, or what the profile at saturation shows in
// the row, which the preset of saturation puts in its field. A layer over horizons of two saturations
// holds their mean, and a point between the middles of two compartments the value between theirs, which
// may pass the saturation at its position: the field must not refuse the value the window gave it.
double RowSaturation(const IniSoilWaterWork& w, int index) {
    IniSoilWaterWork saturated = w;
    SetEveryTheta(saturated, [](const rep_Compartment& c) { return HorizonOf(c).SAT / 100; });
    ProfileFromCompartments(saturated);
    return std::max(SaturationAtDepth(w, RowPosition(w.IniSWCWork, index)),
                    saturated.IniSWCWork.PointWaterContent[index]);
}

} // namespace

void ReadIniWaterContent(IniSoilWaterWork& w, int row, ui::Edit& edit) {
    rep_IniSWC& p = w.IniSWCWork;
    const int i = RowIndex(row);
    double v = 0;
    if (!TakeFileValue(Simulation.InitialProfile.PointWaterContent[i], RowOfTheFile(w, i), 7, 2, edit, v)) {
        v = EditValue(edit, 0.0);
        CheckRealRange(v, 7, 2, 0.0, RowSaturation(w, i), edit);
    }
    p.PointWaterContent[i] = v;
    ProfileToCompartments(w);
    p.ProfileAtFC = CompartmentsAtFieldCapacity(w);
    Propose(w, "Specified soil water content at depth(s)", "Teneur en eau spécifiée en profondeur");
}

void ReadIniDepth(IniSoilWaterWork& w, int row, ui::Edit& edit) {
    rep_IniSWC& p = w.IniSWCWork;
    double v = EditValue(edit, 0.30);
    CheckRealRange(v, 5, 2, limits::InitialDepth.Low, limits::InitialDepth.High, edit);
    p.PointDepth[RowIndex(row)] = v;
    if (p.GivenAtDepths) OrderProfileDepths(w);
    ProfileToCompartments(w);
}

void ReadIniRowECe(IniSoilWaterWork& w, int row, ui::Edit& edit) {
    w.IniSWCWork.PointECe[RowIndex(row)] = ReadIniECe(edit);
    ProfileToCompartments(w);
}

void ReadIniProfileECe(IniSoilWaterWork& w, ui::Edit& edit) {
    SetProfileECe(w, ReadIniECe(edit));
}

void ReadPercentTAW(IniSoilWaterWork& w, ui::Edit& edit) {
    int v = 0;
    if (!rt::TryStrToInt(edit.Text(), v)) v = 50;
    CheckIntegerRange(v, -500, 500, edit, 5);
    w.PercentTAWWork = v;
    SetCompartmentsToPercentTAW(w);
}
