#include "core/GivingBack.h"

#include "core/Compartments.h"
#include "core/Fertility.h"
#include "core/Groundwater.h"
#include "runtime/InOutError.h"

void KeepOverEnvironment(const ModelState& reached, GivingBack how) {
    // The session's choices, which belong to no environment.
    Language = reached.Language;                       // the language of the windows
    SharedState.Folders = reached.Folders;             // the program's folders
    ClimDataKind = reached.ClimDataKind;               // the climate series the climate display shows
    PlotParameterNr = reached.PlotParameterNr;         // the run window's plotted parameter,
    ParameterScale = reached.ParameterScale;           // its scale
    PlotParameterMode = reached.PlotParameterMode;     // and its mode
    TranspirationScale = reached.TranspirationScale;   // the scale of the transpiration plot
    OutputFilesSelected = reached.OutputFilesSelected; // the output files chosen for saving
    if (how == GivingBack::Undo) return;

    // What the run window's showing chose, and what a season leaves for the next.
    OutputFilePrefix = reached.OutputFilePrefix;         // the name part of the saved outputs
    if (!FileInUse(EToFile)) DayETo = reached.DayETo;    // without an ETo series, the ETo typed last
    if (!FileInUse(RainFile)) DayRain = reached.DayRain; // without a rain series, the rain typed last
    Simulation.Storage = reached.Simulation.Storage;     // a perennial crop's stored assimilates
    const bool keepProfile = !reached.Simulation.ResetProfileAtStart; // KEEP rather than RESET
    if (keepProfile) {
        for (int i = 0; i < MaxCompartments; ++i) {
            rep_Compartment& c = SoilCompartments[i];
            const rep_Compartment& r = reached.SoilCompartments[i];
            c.WaterContent = r.WaterContent;   // the soil water reached
            c.SaltDissolved = r.SaltDissolved; // and its salt,
            c.SaltDeposited = r.SaltDeposited; // dissolved and deposited
        }
        Simulation.ResetProfileAtStart = false;      // the profile stays kept
        PreviousDayValid = reached.PreviousDayValid; // and it is a simulated day's, when a day was run
        if (reached.FieldManagement.BundHeight >= 0.01) {
            SurfaceWater = reached.SurfaceWater;     // the water between the bunds
            SurfaceWaterEC = reached.SurfaceWaterEC; // and its salinity
        }
    }
    if (how == GivingBack::RunAgain) return;

    // The run window closes: its next showing starts from the profile given back. The crop given back is
    // the environment's, with a forage crop's canopy growth as it was before any cutting.
    if (keepProfile) {
        for (int i = 0; i < NrCompartments; ++i) {
            Simulation.CompartmentThetaStart[i] = SoilCompartments[i].WaterContent;  // the start soil water
            Simulation.CompartmentECeStart[i] = CompartmentECe(SoilCompartments[i]); // and its salinity
        }
        if (FieldManagement.BundHeight >= 0.01) {
            Simulation.BundWaterStart = SurfaceWater;     // the start water between the bunds
            Simulation.BundWaterECStart = SurfaceWaterEC; // and its salinity
        }
        TakeProfileWaterAsStart(); // the horizons and the water balance start from the profile kept
    } else {
        for (int i = 0; i < NrCompartments; ++i) {
            SoilCompartments[i].WaterContent = Simulation.CompartmentThetaStart[i];         // the start water
            SetCompartmentSalinity(SoilCompartments[i], Simulation.CompartmentECeStart[i]); // and salinity
        }
        if (FieldManagement.BundHeight >= 0.01) {
            SurfaceWater = Simulation.BundWaterStart;     // the start water between the bunds
            SurfaceWaterEC = Simulation.BundWaterECStart; // and its salinity
        }
        // The water table of the first day, read again from its file (a single run's varying table). A
        // table that can no longer be read (the run was refused for it) leaves the values given back: the
        // closing must go on to erase the run's work files, and the refusal has named the file already.
        if (!(Simulation.IsMultipleRun && Simulation.RunCount > 1) && !ProgramSettings.GroundwaterConstant) {
            try {
                int depth = 0;
                double ec = 0.0;
                GetGwtForDay(GroundwaterFileInUse(), Simulation.FirstSimDay, depth, ec);
                GroundWaterDepth = depth;
                GroundWaterEC = ec;
            } catch (const rt::InOutError&) {
            }
        }
    }
    // No germination delay over the crop given back: the crop windows and plots count its days from its
    // own calendar, and a season counts a delay again from 0.
    Simulation.DevelopmentDelay = 0;
    // The effects of the field's soil fertility stress on the crop given back.
    FertilityStressEffects(Crop, FieldManagement.FertilityStress, Simulation.FertilityEffects);
    Crop.DaysToCCxFertility = FullCanopyDaysFertilityStress(
        CanopyClosureInDays(Crop), FieldManagement.FertilityStress, Simulation.FertilityEffects);
    SeasonTotals = rep_SeasonTotals{}; // no season's sums
}
