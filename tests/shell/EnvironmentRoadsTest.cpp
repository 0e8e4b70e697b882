// The main window's choices, whatever their order and road, leave the state the project loader gives for
// the same files: the initial conditions with their crop state and pond, the bunds' start water, the
// off-season irrigation of its file, and the compartments dialog's new compartments.
#include "shell/EnvironmentRoads.h"
#include "core/Groundwater.h"
#include "crop_annual/windows/CreateCrop.h"
#include "crop_annual/windows/CropUnit.h"

#include <functional>

namespace {

// Each fault as a row: the steps of a road, what the user then sees, and the state of the same files.
TEST_F(EnvironmentRoads, TheStateOfTheFilesWhateverTheRoad) {
    // Steps gets the fixture because it clicks through the windows. Then takes nothing, since it
    // reads the program's shared state directly, before that state is compared with the loader's.
    struct Case {
        const char* Name;
        std::function<void(EnvironmentRoads&)> Steps;
        std::function<void()> Then; // what the user sees afterwards
    };
    const Case cases[] = {
        {"rainfed keeps the off-season irrigation",
         [](EnvironmentRoads& t) {
             // This choice needs the off-season button enabled, which holds because StartAfresh
             // starts the simulation 30 days before the crop.
             t.Choose(t.m->OffSeasonButton, "Off.OFF");
             // An irrigation file has to be in use first: with none, the dialog hides its UNDO
             // button and ChooseNone would change nothing.
             t.Choose(t.m->IrrigationButton, "Sprinkler.IRR");
             t.ChooseNone(t.m->IrrigationButton);
         },
         [] {
             // The values SetUp wrote to Off.OFF: 40 mm in the second event before the season, 30
             // mm in the first one after it, and a water quality of 1.5.
             EXPECT_EQ(IrriBeforeSeason[1].EventDepth, 40);
             EXPECT_EQ(IrriAfterSeason[0].EventDepth, 30);
             EXPECT_EQ(IrriECwBeforeSeason, 1.5);
         }},
        {"bunds after the initial conditions keep their pond",
         [](EnvironmentRoads& t) {
             t.Choose(t.m->InitialButton, "Pond.SW0");
             // Bunds of 0.25 m can hold 250 mm, so the 80 mm pond of the initial conditions fits
             // between them whole.
             t.Choose(t.m->FieldButton, "Bunds.MAN");
         },
         [] { EXPECT_EQ(Simulation.BundWaterStart, 80.0) << "the second run starts with the pond too"; }},
        {"no initial conditions, no pond",
         [](EnvironmentRoads& t) {
             t.Choose(t.m->FieldButton, "Bunds.MAN");
             t.Choose(t.m->InitialButton, "Pond.SW0");
             // The bunds stay in use here, so the pond can go only because the initial conditions
             // that brought it are dropped.
             t.ChooseNone(t.m->InitialButton);
         },
         [] {
             EXPECT_EQ(SurfaceWater, 0.0);
             EXPECT_EQ(Simulation.BundWaterStart, 0.0);
         }},
        {"bunds removed under KEEP, without initial conditions, leave no pond",
         [](EnvironmentRoads& t) {
             // KEEP is set through the dialog before any file is chosen, so all the choices that
             // follow are made under it.
             test::ShowModal(t.user, *CompartmentsMenu, [](TCompartmentsMenu& w) {
                 ASSERT_TRUE(w.KeepWC.Click());
                 ASSERT_TRUE(w.OKButton.Click());
             });
             t.Choose(t.m->InitialButton, "Pond.SW0");
             t.Choose(t.m->FieldButton, "Bunds.MAN");
             t.ChooseNone(t.m->InitialButton);
             // Without this check the zero expected at the end would prove nothing, as the pond
             // might have gone with the initial conditions instead of with the bunds.
             ASSERT_EQ(SurfaceWater, 80.0) << "the pond between the bunds is kept with the soil water";
             t.ChooseNone(t.m->FieldButton);
         },
         [] {
             EXPECT_FALSE(Simulation.ResetProfileAtStart);
             EXPECT_EQ(SurfaceWater, 0.0);
             EXPECT_EQ(Simulation.BundWaterStart, 0.0);
         }},
        {"another soil drops the initial conditions with their pond",
         [](EnvironmentRoads& t) {
             t.Choose(t.m->FieldButton, "Bunds.MAN");
             t.Choose(t.m->InitialButton, "Pond.SW0");
             t.Choose(t.m->SoilButton, "SiltyClayLoam.SOL");
         },
         [] { EXPECT_EQ(SurfaceWater, 0.0); }},
        {"a crop chosen after the initial conditions keeps their crop state",
         [](EnvironmentRoads& t) {
             // The file comes first so that the crop choice meets a crop state already set: 40 %
             // canopy, biomass 1.2 and roots of 0.5 m.
             t.Choose(t.m->InitialButton, "Pond.SW0");
             t.Choose(t.m->CropButton, "Generic.CRO");
         },
         [] {
             EXPECT_EQ(Simulation.StartCanopyCover, 40.0);
             EXPECT_EQ(Simulation.StartBiomass, 1.2);
             EXPECT_EQ(Simulation.StartRootingDepth, 0.5);
         }},
        {"new compartments keep the initial conditions",
         [](EnvironmentRoads& t) {
             t.Choose(t.m->InitialButton, "Pond.SW0");
             // 8 compartments of 0.15 m make a profile of 1.20 m. Index 7 below is the last of
             // them, and its 0.20 is the file's 20 % as a fraction.
             t.NewCompartments(8, 0.15);
         },
         [] {
             EXPECT_EQ(SWCIniFile, "Pond.SW0");
             EXPECT_NEAR(SoilCompartments[7].WaterContent, 0.20, 1e-9);
         }},
        {"the deleted initial conditions are gone after Cancel",
         [](EnvironmentRoads& t) {
             // Gone.SW0 serves here because this row deletes its file from disk. Pond.SW0 is
             // needed by other rows, and the loop writes only Gone.SW0 anew.
             t.Choose(t.m->InitialButton, "Gone.SW0");
             t.DeleteCurrentThenCancel(t.m->InitialButton, "Gone.SW0");
         },
         [] {
             EXPECT_EQ(SWCIniFile, "(None)");
             // FCAdjusted is a percentage and WaterContent a fraction, hence the division by 100.
             // Without initial conditions the profile starts at field capacity.
             EXPECT_EQ(SoilCompartments[0].WaterContent, SoilCompartments[0].FCAdjusted / 100.0);
             EXPECT_EQ(Simulation.StartBiomass, 0.0);
         }},
        {"initial conditions chosen under KEEP are the file's, over the water kept",
         [](EnvironmentRoads& t) {
             // KEEP is set directly, and the water to 0.33, which differs from the file's 20 %, so
             // the two sources can be told apart afterwards.
             Simulation.ResetProfileAtStart = false;
             for (int i = 0; i < NrCompartments; ++i)
                 SoilCompartments[i].WaterContent = 0.33;
             t.Choose(t.m->InitialButton, "Pond.SW0");
         },
         [] {
             EXPECT_EQ(SWCIniDescription, "Pond and standing crop");
             // The file's profile is held in its own percentages (20.0) for a later RESET, while
             // the compartments go on holding the kept 0.33.
             EXPECT_EQ(Simulation.InitialProfile.PointWaterContent[0], 20.0);
             EXPECT_EQ(Simulation.StartCanopyCover, 40.0);
             EXPECT_FALSE(Simulation.ResetProfileAtStart);
             EXPECT_EQ(SoilCompartments[NrCompartments - 1].WaterContent, 0.33);
         }},
        {"RESET after a run under KEEP starts from the initial conditions, without the run's last day",
         [](EnvironmentRoads& t) {
             t.Choose(t.m->InitialButton, "Pond.SW0");
             Simulation.ResetProfileAtStart = false;
             // Setting the flag by hand spares the row a whole season; what matters is that RESET
             // clears it.
             PreviousDayValid = true; // as a run under KEEP leaves it
             test::ShowModal(t.user, *CompartmentsMenu, [](TCompartmentsMenu& w) {
                 ASSERT_TRUE(w.ResetWC.Click());
                 ASSERT_TRUE(w.OKButton.Click());
             });
         },
         [] {
             EXPECT_TRUE(Simulation.ResetProfileAtStart);
             EXPECT_FALSE(PreviousDayValid) << "the evaporating layer starts from the initial conditions";
             EXPECT_EQ(SWCIniDescription, "Pond and standing crop");
         }},
        {"a new crop under a varying water table takes the table of its first day",
         [](EnvironmentRoads& t) {
             t.Choose(t.m->PhreatButton, "Shallow.GWT");
             // The name must be free before the creation dialog gets it, also when an earlier test
             // step left a Fresh.CRO behind.
             if (t.folder.Exists("DATA/Fresh.CRO")) t.folder.Remove("DATA/Fresh.CRO");
             // The scripts for the three windows are queued before OpenSelection, because its
             // click opens them one after another and returns when the last is closed.
             t.user.OnModal("SelectMenu", [](ui::Form& f) {
                 ASSERT_TRUE(static_cast<TSelectMenu&>(f).CreateButton.Click());
             });
             t.user.OnModal("CreateCropMenu", [](ui::Form& f) {
                 auto& d = static_cast<TCreateCropMenu&>(f);
                 test::TypeOver(d.EditFileName, "Fresh");
                 ASSERT_TRUE(d.CreateButton.Click());
             });
             t.user.OnModal("CropNewMenu", [](ui::Form& f) {
                 // Cancel gives up edits, not the creation: Fresh.CRO stays the crop in use, as
                 // the first check below requires.
                 ASSERT_TRUE(static_cast<TCropNewMenu&>(f).CancelButton.Click());
             });
             t.OpenSelection(t.m->CropButton);
         },
         [] {
             ASSERT_EQ(CropFile, "Fresh.CRO");
             // StartAfresh had put the start 30 days earlier. The table is looked up for the first
             // simulation day, so that day must be the new crop's first for the row to test what
             // it names.
             ASSERT_EQ(Simulation.FirstSimDay, Crop.FirstCropDay);
             int depth = 0;
             double ec = 0.0;
             GetGwtForDay(GroundWaterFileFull, Simulation.FirstSimDay, depth, ec);
             EXPECT_EQ(GroundWaterDepth, depth);
             EXPECT_EQ(GroundWaterEC, ec);
         }},
    };
    // StartAfresh makes the rows independent of each other. Steps and Then run before the
    // comparisons, which put the main window's state back, so the season is run from the state the
    // row reached. A failed ASSERT inside a lambda leaves just that lambda, and the row goes on.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        folder.Write("DATA/Gone.SW0", PondStart);
        StartAfresh();
        c.Steps(*this);
        c.Then();
        EXPECT_TRUE(AsTheLoaderGivesIt());
        EXPECT_TRUE(SameSeasonAsTheLoaders());
    }
}

// Under KEEP the water and salt kept (33 %, 4 dS/m) go over the new compartments, and KEEP stays.
TEST_F(EnvironmentRoads, NewCompartmentsUnderKeepKeepTheKeptWaterAndSalt) {
    Simulation.ResetProfileAtStart = false;
    // The same water and salt in all compartments make the expected result independent of how the
    // old layers are divided over the new ones.
    for (int i = 0; i < NrCompartments; ++i) {
        SoilCompartments[i].WaterContent = 0.33;
        SetCompartmentSalinity(SoilCompartments[i], 4.0);
    }
    test::ShowModal(user, *CompartmentsMenu, [](TCompartmentsMenu& w) {
        EXPECT_TRUE(w.KeepWC.Checked());
        w.PageControl1.SelectTab(1);
        // The list counts from 0, so entry 7 gives 8 compartments.
        w.CompartmentBox.Pick(7);
        test::TypeOver(w.EditCT, "0.15");
        ASSERT_TRUE(w.SetCommonButton.Click());
        ASSERT_TRUE(w.OKButton.Click());
    });
    EXPECT_FALSE(Simulation.ResetProfileAtStart);
    // The loop below runs to NrCompartments, so a wrong count has to stop the test here.
    ASSERT_EQ(NrCompartments, 8);
    for (int i = 0; i < NrCompartments; ++i) {
        EXPECT_NEAR(SoilCompartments[i].WaterContent, 0.33, 1e-9) << "compartment " << i + 1;
        EXPECT_NEAR(CompartmentECe(SoilCompartments[i]), 4.0, 0.01) << "compartment " << i + 1;
    }
}

// The comparison refuses a road that leaves out one step: the old crop choice dropped the crop state of
// the initial conditions still named.
TEST_F(EnvironmentRoads, TheComparisonRefusesARoadWithoutOneOfItsSteps) {
    Choose(m->InitialButton, "Pond.SW0");
    Choose(m->CropButton, "Generic.CRO");
    // The comparison must accept the full road first; otherwise the refusal at the end could have
    // another cause.
    ASSERT_TRUE(AsTheLoaderGivesIt());
    // The file still named gives 40, 1.2 and 0.5 in a fresh load. These three values take that
    // crop state out of the shared state alone, with -9 for not given, so the two sides differ.
    Simulation.StartCanopyCover = -9.0;
    Simulation.StartBiomass = 0.0;
    Simulation.StartRootingDepth = -9.0;
    EXPECT_FALSE(AsTheLoaderGivesIt());
}

} // namespace
