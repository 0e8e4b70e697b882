// Whole seasons of the example environment with values at the ends of what the editors (or a file written
// by hand) give: a curve number raised past 100, a crop coefficient that declines to nothing, a canopy that
// dies early, a dry layer of saline initial conditions, a leafy crop whose HI build-up the temperature data
// cannot time and a weed cover beyond the field. Each season is judged from the files it writes.
#include "engine/SeasonRunner.h"
#include "project_files/ProjectLoading.h"

#include "OutputBalances.h"
#include "ReferenceSeasons.h"
#include "RunEnvironment.h"
#include "core/CropFile.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/Management.h"
#include "initial_conditions/InitialConditionsFile.h"
#include "results/OutputColumns.h"
#include "results/OutputDescriptions.h"
#include "results/OutputReaders.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"
#include "support/ProgramFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using testing::HasSubstr;

// What a user reads from the files of the first run of a season.
struct SeasonFiles {
    rep_OutputLine run;                // Run.OUT
    std::vector<rep_OutputLine> crop;  // Crop.OUT, day by day
    std::vector<rep_OutputLine> wabal; // Wabal.OUT
    std::vector<rep_OutputLine> salt;  // Salt.OUT
    std::vector<std::string> faults;   // water and salt balances that do not close
    double Run(RunOut::Column c) const { return run(ColumnNr(c)); }
};

class EditorEndsInSeasons : public testing::Test {
protected:
    void SetUp() override {
        folder_.CopyResource("DATA");
        runenv::StartProgramIn(folder_.Root());
        reference::WriteTestOnlyFiles();
    }

    SeasonFiles Run(const reference::Season& season) {
        SeasonFiles files;
        LoadProjectForRunning(reference::WriteProjectOfSeason(season));
        SeasonRunner runner;
        EXPECT_TRUE(runenv::RunEveryRun(runner)) << season.name;
        const std::vector<rep_OutputLine> runs = ReadRunLines(SimulPath + "Run.OUT");
        if (!runs.empty()) files.run = runs.front();
        files.faults = balances::Faults(
            {folder_.Read("SIMUL/Wabal.OUT"), folder_.Read("SIMUL/Salt.OUT"), folder_.Read("SIMUL/Run.OUT")});
        auto daily = [&](const char* file) {
            return ReadDailyOutputRun(SimulPath + file, "  1").value_or(std::vector<rep_OutputLine>{});
        };
        files.crop = daily("Crop.OUT");
        files.wabal = daily("Wabal.OUT");
        files.salt = daily("Salt.OUT");
        runner.Close(false);
        EXPECT_FALSE(runs.empty() || files.crop.empty() || files.wabal.empty() || files.salt.empty())
            << season.name << ": a file of the run is missing";
        return files;
    }

    static reference::Season Annual(const char* name, const char* crop, int year,
                                    const char* soil = "DeepLoam.SOL") {
        return {.name = name, .crop = crop, .soil = soil, .irrigation = "", .groundwater = "", .year = year};
    }

    // A crop of the example changed as its editor allows.
    static void WriteCrop(const char* from, const std::string& name,
                          const std::function<void(rep_Crop&)>& edit) {
        ReadCropFile(DataPath + from);
        edit(Crop);
        WriteCropFile(DataPath + name);
    }

    // A field management file of no practice but the one `edit` sets.
    static void WriteManagement(const std::string& name,
                                const std::function<void(rep_FieldManagement&)>& edit) {
        SetFieldManagementToNone();
        ManagementDescription = name;
        edit(FieldManagement);
        SaveFieldManagement(DataPath + name);
    }

    struct ShortLivedCrop {
        const char* what;
        reference::Season season;
    };
    static std::vector<ShortLivedCrop> ShortLivedCrops();

    test::ProgramFolder folder_;
};

std::string DateOf(const rep_OutputLine& line) {
    return rt::FormatInt(static_cast<long long>(line(1)), 1) + "/" +
           rt::FormatInt(static_cast<long long>(line(2)), 1) + "/" +
           rt::FormatInt(static_cast<long long>(line(3)), 1);
}

void ExpectBalanced(const SeasonFiles& f) {
    EXPECT_TRUE(f.faults.empty()) << f.faults.size() << " faults, the first: " << f.faults.front();
}

// A curve number the field management raises past 100 runs as 100, the number its window shows: no day
// sheds more than its rain, none sheds less than nothing, and every raise beyond it gives the same season.
TEST_F(EditorEndsInSeasons, ACurveNumberRaisedPast100RunsAs100) {
    std::vector<SeasonFiles> seasons;
    for (const int change : {40, 65}) {
        const std::string name = "CN" + std::to_string(change) + ".MAN";
        WriteManagement(name, [&](rep_FieldManagement& m) { m.CNChange = change; });
        reference::Season s = Annual("RaisedCN", "Generic.CRO", 1993, "SiltyClayLoam.SOL");
        s.management = name.c_str();
        seasons.push_back(Run(s));
        const SeasonFiles& f = seasons.back();
        SCOPED_TRACE(name);
        ExpectBalanced(f);
        for (const rep_OutputLine& day : f.wabal) {
            const double runoff = day(ColumnNr(WabalOut::RO));
            const double water = day(ColumnNr(WabalOut::Rain)) + day(ColumnNr(WabalOut::Irri));
            ASSERT_GE(runoff, 0.0) << DateOf(day);
            ASSERT_LE(runoff, water + 0.05) << DateOf(day);
        }
        EXPECT_GT(f.Run(RunOut::Runoff), 0.0);
    }
    EXPECT_EQ(seasons[0].Run(RunOut::Runoff), seasons[1].Run(RunOut::Runoff));
    EXPECT_EQ(seasons[0].Run(RunOut::Biomass), seasons[1].Run(RunOut::Biomass));
}

// The crop coefficient declines with age to nothing and no further, whether the editor's steepest decline
// takes it there or an atmosphere of CO2 far above the reference: the crop never transpires less than
// nothing, nor more than its potential.
TEST_F(EditorEndsInSeasons, TheCropCoefficientStopsAtNothing) {
    WriteCrop("Generic.CRO", "SteepKc.CRO", [](rep_Crop& c) { c.KcAgeingDecline = 10.0; });
    const auto expectNoNegativeTranspiration = [](const SeasonFiles& f) {
        ExpectBalanced(f);
        for (const rep_OutputLine& day : f.crop) {
            const double kc = day(ColumnNr(CropOut::KcTr));
            if (!IsOutputNoValue(kc)) ASSERT_GE(kc, 0.0) << DateOf(day);
            ASSERT_GE(day(ColumnNr(CropOut::Trx)), 0.0) << DateOf(day);
            ASSERT_LE(day(ColumnNr(CropOut::Tr)), day(ColumnNr(CropOut::Trx)) + 0.05) << DateOf(day);
        }
        EXPECT_LE(f.Run(RunOut::TrTrx), 100.0);
    };
    {
        SCOPED_TRACE("a decline of 10 %/day");
        expectNoNegativeTranspiration(Run(Annual("SteepKc", "SteepKc.CRO", 1993)));
    }
    // 5 000 ppm in every year of the climate.
    runenv::WriteLines(SimulPath + "MaunaLoa.CO2",
                       {"5000 ppm", "Year CO2(ppm)", "", "  1902   5000.00", "  2099   5000.00"});
    SCOPED_TRACE("5 000 ppm of CO2");
    expectNoNegativeTranspiration(Run(Annual("HighCO2", "Generic.CRO", 1993)));
}

// Two seasons of a crop rooting 0.10 m on a profile dry enough for its shallow roots to die in their first
// weeks, run to the year's end: the canopy dies early and the root zone stays a single thin compartment.
std::vector<EditorEndsInSeasons::ShortLivedCrop> EditorEndsInSeasons::ShortLivedCrops() {
    // As the editor leaves them: the first year's depth goes no deeper than Zmax.
    WriteCrop("GenericGDD.CRO", "ShallowGDD.CRO",
              [](rep_Crop& c) { c.Zmin = c.Zmax = c.FirstYearZmin = 0.10; });
    WriteCrop("Generic.CRO", "SlowDecline.CRO", [](rep_Crop& c) {
        c.Zmin = c.Zmax = c.FirstYearZmin = 0.10;
        c.CDC = 0.03;
    });
    // A profile at one water content whose ECe holds the mark of no value, which the editor shows as no salt.
    const auto start = [](const std::string& name, double wc) {
        SWCIniDescription = name;
        rep_IniSWC& p = Simulation.InitialProfile;
        p = rep_IniSWC();
        p.GivenAtDepths = true;
        p.ProfileAtFC = false;
        p.PointCount = 2;
        p.PointDepth[0] = 0.05;
        p.PointDepth[1] = 3.00;
        p.PointWaterContent[0] = p.PointWaterContent[1] = wc;
        SaveInitialConditions(DataPath + name, -9, -9, -9);
    };
    start("Dry19.SW0", 19.0);
    start("Dry22.SW0", 22.0);
    const auto season = [](const char* name, const char* crop, int year, int month, const char* initial) {
        reference::Season s = Annual(name, crop, year);
        s.sowingMonth = month;
        s.toYearEnd = true;
        s.initialConditions = initial;
        return s;
    };
    return {
        {"degree-day crop rooting 0.10 m in a dry summer",
         season("ShallowGDD", "ShallowGDD.CRO", 1992, 5, "Dry19.SW0")},
        {"calendar crop of the slowest canopy decline",
         season("SlowDecline", "SlowDecline.CRO", 1994, 7, "Dry22.SW0")},
    };
}

// A canopy that dies early leaves no remnant too small to be written: the days with a canopy that Run.OUT
// counts are the days Crop.OUT shows one, and nothing transpires after.
TEST_F(EditorEndsInSeasons, ACropWhoseCanopyIsGoneHasNoCanopy) {
    const std::vector<ShortLivedCrop> cases = ShortLivedCrops();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const SeasonFiles f = Run(c.season);
        ExpectBalanced(f);
        int shown = 0;
        size_t death = 0;
        for (size_t i = 0; i < f.crop.size(); ++i) {
            if (f.crop[i](ColumnNr(CropOut::CC)) > 0.0) {
                ++shown;
                death = i + 1;
            }
        }
        ASSERT_LT(death, f.crop.size()) << "the canopy does not die in this season";
        // A canopy below a tenth of a percent is written 0.0 on its last day or two.
        EXPECT_LE(f.Run(RunOut::Cycle), shown + 2);
        for (size_t i = death + 2; i < f.crop.size(); ++i) {
            ASSERT_EQ(f.crop[i](ColumnNr(CropOut::CC)), 0.0) << DateOf(f.crop[i]);
            ASSERT_EQ(f.crop[i](ColumnNr(CropOut::Trx)), 0.0) << DateOf(f.crop[i]);
        }
    }
}

// Initial conditions whose ECe holds the mark of no value start without salt, as their editor shows them:
// through months of rain draining past the dead shallow roots no compartment holds less than no salt, and
// the salt written each day follows from the day's salt in, out and up.
TEST_F(EditorEndsInSeasons, TheSaltOfAShortLivedCropsProfileNeverGoesBelowNothing) {
    for (const auto& c : ShortLivedCrops()) {
        SCOPED_TRACE(c.what);
        const SeasonFiles f = Run(c.season);
        ExpectBalanced(f);
        const struct {
            SaltOut::Column column;
            const char* name;
        } columns[] = {{SaltOut::SaltIn, "SaltIn"}, {SaltOut::SaltOut, "SaltOut"},
                       {SaltOut::SaltUp, "SaltUp"}, {SaltOut::SaltTot, "SaltTot"},
                       {SaltOut::SaltZ, "SaltZ"},   {SaltOut::ECe, "ECe"},
                       {SaltOut::ECsw, "ECsw"}};
        for (const rep_OutputLine& day : f.salt) {
            for (const auto& col : columns) {
                const double value = day(ColumnNr(col.column));
                // The root zone's salt is marked as absent on the days it has no roots.
                if (col.column >= SaltOut::SaltZ && IsOutputNoValue(value)) continue;
                ASSERT_GE(value, 0.0) << DateOf(day) << ", " << col.name;
            }
        }
        EXPECT_GE(f.Run(RunOut::SaltOut), 0.0);
        EXPECT_GE(f.Run(RunOut::SaltProf), 0.0);
    }
}

// Initial conditions whose top layer is dry hold the salt of the ECe typed for it, as a layer with the least
// water does.
TEST_F(EditorEndsInSeasons, ADryLayerHoldsTheSaltOfItsECe) {
    auto write = [](const std::string& name, double topWater) {
        SWCIniDescription = name;
        rep_IniSWC& p = Simulation.InitialProfile;
        p = rep_IniSWC();
        p.GivenAtDepths = false;
        p.ProfileAtFC = false;
        p.PointCount = 2;
        p.PointDepth[0] = 0.30; // layer thicknesses (m)
        p.PointDepth[1] = 3.70;
        p.PointWaterContent[0] = topWater;
        p.PointWaterContent[1] = 30.0;
        p.PointECe[0] = 50.0;
        p.PointECe[1] = 0.0;
        SaveInitialConditions(DataPath + name, -9, -9, -9);
    };
    write("Dry.SW0", 0.0);
    write("AlmostDry.SW0", 0.01);
    std::vector<double> salt;
    for (const char* file : {"Dry.SW0", "AlmostDry.SW0"}) {
        reference::Season s = Annual("DryLayer", "Generic.CRO", 1993);
        s.initialConditions = file;
        const SeasonFiles f = Run(s);
        ExpectBalanced(f);
        salt.push_back(f.salt.front()(ColumnNr(SaltOut::SaltTot)));
    }
    EXPECT_GT(salt[1], 40.0) << "ECe 50 dS/m over 0.30 m";
    EXPECT_NEAR(salt[0], salt[1], 0.01 * salt[1]);
}

// A leafy degree-day crop whose HI build-up the temperature data cannot time is refused at the run's start,
// as a crop whose maturity they cannot time is, instead of taking its whole HIo from the first day.
TEST_F(EditorEndsInSeasons, AnHIBuildUpTheTemperaturesCannotTimeIsRefused) {
    for (const int buildUp : {1800, 2000}) {
        WriteCrop("GenericGDD.CRO", "Leafy" + std::to_string(buildUp) + ".CRO", [&](rep_Crop& c) {
            c.CropKind = CropKindLeafy;
            c.GDDHIBuildUp = buildUp;
        });
    }
    // The example's temperatures end with 1999.
    reference::Season s = Annual("Leafy", "Leafy2000.CRO", 1999);
    LoadProjectForRunning(reference::WriteProjectOfSeason(s));
    {
        SeasonRunner runner;
        try {
            runner.Activate();
            ADD_FAILURE() << "the run started with an HI build-up of " << Crop.HIBuildUpDays << " days";
        } catch (const rt::InOutError& e) {
            EXPECT_THAT(e.what(), HasSubstr("\"Leafy2000.CRO\""));
            EXPECT_THAT(e.FileName(), HasSubstr("Wageningen.Tnx"));
        }
        runner.Close(false);
    }
    s.crop = "Leafy1800.CRO";
    const SeasonFiles f = Run(s);
    ExpectBalanced(f);
    ASSERT_GT(f.crop.size(), 60u);
    // The build-up starts from nothing: the harvest index two months after sowing is still below HIo.
    ReadCropFile(DataPath + "Leafy1800.CRO");
    EXPECT_LT(f.crop[60](ColumnNr(CropOut::HI)), Crop.HIo - 1.0);
}

// A weed file holds the editor's limits: a cover beyond the whole field is refused naming the file and the
// cover, while the editor's own end (the whole field in mid-season) runs within every bound.
TEST_F(EditorEndsInSeasons, AWeedFileBeyondTheEditorsLimitsIsRefused) {
    const auto weeds = [&](const std::string& name, int cover, int change) {
        WriteManagement(name, [&](rep_FieldManagement& m) {
            m.WeedCoverClosure = cover;
            m.WeedCoverChange = change;
            m.WeedShape = -0.01;
        });
    };
    weeds("Over.MAN", 99, 100);
    weeds("Whole.MAN", 99, 1);
    reference::Season s = Annual("Weeds", "Generic.CRO", 1993);
    s.management = "Over.MAN";
    try {
        LoadProjectForRunning(reference::WriteProjectOfSeason(s));
        SeasonRunner runner;
        runner.Activate();
        runner.Close(false);
        ADD_FAILURE() << "a weed cover of 198 % in mid-season was taken";
    } catch (const rt::InOutError& e) {
        EXPECT_THAT(e.FileName(), HasSubstr("Over.MAN"));
        EXPECT_THAT(e.what(), HasSubstr("198"));
    }
    s.management = "Whole.MAN";
    const SeasonFiles f = Run(s);
    ExpectBalanced(f);
    for (const rep_OutputLine& day : f.crop) {
        ASSERT_GE(day(ColumnNr(CropOut::CC)), 0.0) << DateOf(day);
        ASSERT_LE(day(ColumnNr(CropOut::StWeed)), 100.0) << DateOf(day);
    }
}

} // namespace
