#pragma once
// The soil and the crop the initial-condition windows are tried with: a loam of 0.40 m over a clay of
// 0.80 m in six compartments of 0.20 m; a sown crop of 120 days from day 100 (emergence 10, full canopy
// 50, senescence 90, CCo 5 %, CCx 80 %, roots 0.30 .. 1.00 m); the simulation starts 30 days after
// sowing. The conditions have no file (field capacity). The windows are not created here.
#include "core/Compartments.h"
#include "core/Global.h"
#include "core/InitialConditions.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"

#include <gtest/gtest.h>

namespace test {

class IniCondFixture : public testing::Test {
protected:
    void SetUp() override {
        ProgramSettings.SaltSolubility = 100;
        ProgramSettings.SaltDiffusion = 20;
        ProgramSettings.DefaultTmin = 15;
        ProgramSettings.DefaultTmax = 25;
        Horizon(0, 0.40, 45, 30, 10, 300);
        Horizon(1, 0.80, 50, 40, 20, 50);
        SoilProfile.HorizonCount = 2;
        SoilProfile.ProfileRootLimit = 1.2f;
        NrCompartments = 6;
        for (int i = 0; i < 6; ++i) {
            rep_Compartment& c = SoilCompartments[i];
            c = rep_Compartment{};
            c.Thickness = 0.20;
            c.HorizonNr = i < 2 ? 1 : 2;
            c.FCAdjusted = SoilHorizons[c.HorizonNr - 1].FC;
        }
        rep_Crop& c = Crop;
        c.PlantingMethod = PlantingSown;
        c.CalendarDaysMode = true;
        c.FirstCropDay = 100;
        c.LastCropDay = 219;
        c.DaysToEmergence = 10;
        c.DaysToCCx = 50;
        c.DaysToSenescenceStart = 90;
        c.DaysToMaturity = 120;
        c.DaysToMaxRootDepth = 60;
        c.DaysToFloweringStart = 60;
        c.FloweringDays = 10;
        c.CCo = 0.05;
        c.CCx = 0.80;
        c.CGC = 0.12;
        c.CDC = 0.05;
        c.SeedlingCover = 5;
        c.PlantsPerHa = 1000000;
        c.Zmin = 0.30;
        c.Zmax = 1.00;
        c.RootExpansionShape = 10;
        c.Tbase = 10;
        c.Tupper = 30;
        Simulation.FirstSimDay = 130;
        Simulation.LastSimDay = 219;
        GroundWaterDepth = -9;
        GroundWaterEC = -9.0;
        SetInitialConditionsToNone();
    }

    static void Horizon(int h, double thickness, double SAT, double FC, double WP, double Ksat) {
        rep_SoilHorizon& hz = SoilHorizons[h];
        hz = rep_SoilHorizon{};
        hz.Thickness = thickness;
        hz.SAT = SAT;
        hz.FC = FC;
        hz.WP = WP;
        hz.Ksat = Ksat;
        hz.Penetrability = 100;
        hz.GravelMass = 0;
        hz.GravelVolume = 0;
        SetHorizonSaltCells(hz);
    }

    test::ProgramFolder folder;
    test::ScriptedUser user;
};

} // namespace test
