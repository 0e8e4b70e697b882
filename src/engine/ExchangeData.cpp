/*
 * Carries a stopped run's state out to a text file and brings revised values back into the run.
 * One path holds two layouts in turn, and each reader recognises its own by whether the first line
 * trims to "updated". Both readers fill a local structure and return it only once the parse is
 * complete, so a failed read cannot leave a half-applied revision. Shared state changes only when
 * that structure is applied, which has to follow a successful read.
 */
#include "engine/ExchangeData.h"

#include <algorithm>
#include <cmath>

#include "core/DayNumbers.h"
#include "core/Global.h"
#include "engine/CompartmentWater.h"
#include "runtime/Numbers.h"
#include "runtime/TextFile.h"

namespace {

// Every failure of the exchange file as the one error the run window tells apart from a broken run.
template <typename F> auto Guarded(F&& read) -> decltype(read()) {
    try {
        return read();
    } catch (const ExchangeFileError&) {
        // Must come before the InOutError handler: ExchangeFileError derives from it, so an error
        // that already names its line would otherwise be wrapped a second time.
        throw;
    } catch (const rt::InOutError& e) {
        // An error raised without a file name gets the exchange file's path, so the message can
        // still say where to look.
        throw ExchangeFileError(e.FileName().empty() ? ExchangeFilePath() : e.FileName(), e.Line(), e.What());
    }
}

std::string ProjectOfRun() {
    // The single project wins when both names are in use.
    if (FileInUse(rt::Trim(ProjectFile))) return rt::Trim(ProjectFile);
    if (FileInUse(rt::Trim(MultipleProjectFile))) return rt::Trim(MultipleProjectFile);
    return NoFileName;
}

// A value and its flag (0 or 1) from the next line.
double ReadFlaggedValue(rt::TextReader& in, bool& flag) {
    const std::vector<double> v = in.ReadReals(2);
    // Exact comparison is fine here, since 0 and 1 have exact floating-point values; a flag such
    // as 0.5 is rejected rather than rounded.
    if (v[1] != 0.0 && v[1] != 1.0) in.Fail("the flag after the value must be 0 or 1");
    flag = v[1] == 1.0;
    return v[0];
}

// Both limits are allowed. The test is a negated "inside" condition, so a NaN, which fails every
// comparison, is rejected too.
void CheckWithin(const rt::TextReader& in, double value, double low, double high, const std::string& what) {
    // The reader has moved past the line: name the line just read.
    if (!(value >= low && value <= high))
        throw ExchangeFileError(in.FileName(), in.LineNumber() - 1,
                                what + " " + rt::Trim(rt::FormatReal(value, 0, 4)) + " lies outside " +
                                    rt::Trim(rt::FormatReal(low, 0, 2)) + " .. " +
                                    rt::Trim(rt::FormatReal(high, 0, 2)));
}

} // namespace

std::string ExchangeFilePath() {
    // Plain concatenation: SimulPath must already end with its separator.
    return SimulPath + ExchangeFileName;
}

void WriteExchangeFile(const rep_DayExchange& day) {
    int d = 0, m = 0, y = 0;
    DayNumberToDate(day.DayNr, d, m, y);
    rt::TextWriter out(ExchangeFilePath(), rt::TextWriter::Mode::Replace);
    // The project name goes last because ReadRunState takes the four numbers first and then
    // everything left on the line, so a name containing blanks survives.
    out.Write(d, 5).Write(m, 4).Write(y, 6).Write(day.RunNr, 5).Write("  " + ProjectOfRun()).WriteLn();

    const bool inCycle = day.DayNr >= Crop.FirstCropDay && day.DayNr < Crop.LastCropDay;
    if (!inCycle) {
        out.Write(-9, 10).Write(-9, 10).WriteLn();
    } else {
        // The -900 marker is chosen after the scaling to percent, so it must not be multiplied by
        // 100 again.
        out.Write(100.0 * day.CanopyCover, 10, 4)
            .Write(day.NoMoreCrop ? -900.0 : 100.0 * day.PotentialCC, 10, 4)
            .WriteLn();
    }
    const double HI = inCycle && day.HarvestIndex > 0.0 ? day.HarvestIndex : 0.0;
    out.Write(day.Biomass, 10, 4).Write(day.PotentialBiomass, 10, 4).Write(HI, 10, 2).WriteLn();

    double top = 0.0;
    for (int i = 0; i < NrCompartments; ++i) {
        const rep_Compartment& c = SoilCompartments[i];
        const rep_SoilHorizon& h = HorizonOf(c);
        // Water content is stored as a fraction and scaled to vol %; the horizon limits already
        // are in vol %. The depth is the middle of the compartment: two layers of 0.10 m give 0.05
        // and 0.15.
        out.Write(100.0 * c.WaterContent, 10, 4)
            .Write(h.WP, 10, 4)
            .Write(h.FC, 10, 4)
            .Write(h.SAT, 10, 4)
            .Write(top + c.Thickness / 2.0, 7, 2)
            .WriteLn();
        top += c.Thickness;
    }
    out.Close();
}

rep_RunStateExchange ReadRunState() {
    return Guarded([] {
        rt::TextReader in(ExchangeFilePath());
        rep_RunStateExchange s;
        const std::string first = in.ReadLine();
        if (rt::Trim(first) == "updated")
            in.Fail("the file holds revised values, not the state of the last simulated day");
        // Four whole numbers, then the project name with the blanks before it.
        std::string_view rest = first;
        // The order of the pointers must match the order in which WriteExchangeFile writes the
        // numbers.
        int* fields[] = {&s.Day, &s.Month, &s.Year, &s.RunNr};
        for (int* f : fields) {
            const size_t used = rt::ScanInt(rest, *f);
            if (used == 0) {
                // Report the line being read.
                throw ExchangeFileError(in.FileName(), 1, "day, month, year and run number were expected");
            }
            rest.remove_prefix(used);
        }
        s.Project = std::string(rest);
        if (s.Month < 1 || s.Month > 12 || s.Day < 1 || s.Day > 31)
            throw ExchangeFileError(in.FileName(), 1, "the date of the day is not a date");
        const std::vector<double> cc = in.ReadReals(2);
        s.SimulatedCC = cc[0];
        s.PotentialCC = cc[1];
        const std::vector<double> b = in.ReadReals(3);
        s.SimulatedB = b[0];
        s.PotentialB = b[1];
        s.HarvestIndex = b[2];
        // The file states no compartment count, so the list ends at the first blank line or at the
        // end of the file.
        while (!in.Eof() && !rt::Trim(in.PeekLine()).empty()) {
            const std::vector<double> v = in.ReadReals(5);
            s.Compartments.push_back({v[0], v[1], v[2], v[3], v[4]});
        }
        return s;
    });
}

// Looks at the flags alone: a flagged value counts even if it equals the old one.
bool rep_UpdatedConditions::AnythingUpdated() const {
    if (CCUpdated || BUpdated) return true;
    for (bool f : CompartmentUpdated)
        if (f) return true;
    return false;
}

void WriteUpdatedConditions(const rep_UpdatedConditions& update) {
    rt::TextWriter out(ExchangeFilePath(), rt::TextWriter::Mode::Replace);
    out.WriteLn(" updated");
    out.Write(update.CC, 10, 4).Write(update.CCUpdated ? " 1" : " 0").WriteLn();
    out.Write(update.B, 10, 4).Write(update.BUpdated ? " 1" : " 0").WriteLn();
    for (size_t i = 0; i < update.WaterContent.size(); ++i) {
        // A flag list shorter than the water contents reads as "not revised" for the remainder.
        const bool revised = i < update.CompartmentUpdated.size() && update.CompartmentUpdated[i];
        out.Write(update.WaterContent[i], 10, 4).Write(revised ? " 1" : " 0").WriteLn();
    }
    out.Close();
}

rep_UpdatedConditions ReadUpdatedConditions(int NrComp) {
    return Guarded([NrComp] {
        rt::TextReader in(ExchangeFilePath());
        if (rt::Trim(in.ReadLine()) != "updated")
            throw ExchangeFileError(in.FileName(), 1, "the file holds no revised values (\" updated\")");
        rep_UpdatedConditions u;
        u.CC = ReadFlaggedValue(in, u.CCUpdated);
        // Only flagged values are range-checked, so a placeholder such as -9 with flag 0 passes.
        if (u.CCUpdated) CheckWithin(in, u.CC, 0.0, 100.0, "the canopy cover (%)");
        u.B = ReadFlaggedValue(in, u.BUpdated);
        if (u.BUpdated) CheckWithin(in, u.B, 0.0, 1000.0, "the biomass (ton/ha)");
        // NrComp decides how many lines are read and also indexes SoilCompartments, so it must not
        // exceed the run's compartments.
        for (int i = 0; i < NrComp; ++i) {
            bool flag = false;
            const double theta = ReadFlaggedValue(in, flag);
            if (flag)
                CheckWithin(in, theta, 0.0, HorizonOf(SoilCompartments[i]).SAT,
                            "the water content (vol %) of compartment " + std::to_string(i + 1));
            u.WaterContent.push_back(theta);
            u.CompartmentUpdated.push_back(flag);
        }
        return u;
    });
}

rep_ExchangeRevision ApplyUpdatedConditions(const rep_UpdatedConditions& update, bool& NoMoreCrop,
                                            const rep_CuttingCounters& cuts) {
    rep_ExchangeRevision r;
    // Surplus entries on either side are ignored. CompartmentUpdated is indexed without a check of
    // its own and must be at least as long as WaterContent.
    const size_t n = std::min(update.WaterContent.size(), static_cast<size_t>(NrCompartments));
    for (size_t i = 0; i < n; ++i) {
        if (!update.CompartmentUpdated[i]) continue;
        rep_Compartment& c = SoilCompartments[i];
        // Measured before the assignment so that the difference is signed: drying one compartment
        // offsets wetting another in WaterAdded.
        const double before = simul::CompartmentWater(c);
        c.WaterContent = update.WaterContent[i] / 100.0;
        r.WaterAdded += simul::CompartmentWater(c) - before;
        r.CompartmentsRevised += 1;
    }
    if (update.BUpdated) {
        // What was cut is harvested: the revision acts on the biomass grown since the last cutting (the
        // whole season's without cuttings), which cannot fall below nothing, and the yield of that part
        // keeps the harvest index it had. A yield that stayed as it was would leave a harvest index above
        // 100 % and a cutting of less than nothing.
        double& biomass = SeasonTotals[SeasonSum::Biomass];
        double& yield = SeasonTotals[SeasonSum::Yield];
        // With 4 ton/ha biomass and 2 yield at the last cut, and 10 and 5 now, a revision to 7
        // gives yield 2 + 3 * 3 / 6 = 3.5. A revision to 3 is raised to 4, and the yield falls
        // back to 2.
        const double revised = std::max(update.B, cuts.BiomassAtLastCut);
        const double grown = biomass - cuts.BiomassAtLastCut;
        // Without growth since the last cut there is no ratio to scale by, so the yield stays as
        // it is.
        if (grown > 0.0)
            yield = cuts.YieldAtLastCut +
                    (yield - cuts.YieldAtLastCut) * (revised - cuts.BiomassAtLastCut) / grown;
        // Assigned last, because biomass refers to the season total itself and the growth above
        // needs the old value.
        biomass = revised;
        r.BiomassRevised = true;
    }
    if (update.CCUpdated) {
        // Must be read before the cover is overwritten; it separates a canopy revised away from
        // one that was already at 0.
        const bool living = CanopyCover > 0.0;
        CanopyCover = update.CC / 100.0;
        // A dead crop does not come back; a living canopy revised away ends the crop. A canopy that has
        // not emerged yet is not a dead one.
        if (NoMoreCrop)
            CanopyCover = 0.0;
        else if (CanopyCover <= 0.0 && living)
            NoMoreCrop = true;
        // Copied after the branch above, so a dead crop passes on 0 rather than the value from the
        // file.
        CanopyCoverPrev = CanopyCover;
        Crop.CCxAdjusted = CanopyCover;
        // The maximum is only ever raised here; a downward revision leaves it alone.
        if (CanopyCover > CanopyCoverMaxReached) CanopyCoverMaxReached = CanopyCover;
        r.CanopyRevised = true;
    }
    return r;
}
