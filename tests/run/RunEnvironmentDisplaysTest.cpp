// The pictures of the run window's Environment page open their displays in the middle of a run; a season
// in which the user looks at every one of them ends with the same files as one in which nobody looks.
#include "RunDisplaysFixture.h"
#include "RunWindowFixture.h"
#include "core/Global.h"
#include "initial_conditions/windows/DisplayIniChar.h"
#include "run/RunWindow.h"
#include "run/SelectDisplay.h"
#include "shell/Main.h"
#include "support/FieldInput.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The files the run kept in OUTP, without the line that dates them; the folder is emptied for the next
// season.
std::map<std::string, std::string> TakeOutputs(test::ProgramFolder& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder.Path("OUTP"))) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::string line, text;
        while (std::getline(in, line))
            if (line.find("Output created on") == std::string::npos) text += line + "\n";
        files[entry.path().filename().string()] = text;
    }
    for (const auto& [name, text] : files)
        fs::remove(folder.Path("OUTP/" + name));
    return files;
}

// Clicks every picture of the Environment page, and each of the two displays behind the soil and the
// management pictures, closing each display by its close box.
void LookAtEveryPicture(test::ScriptedUser& user, TRunMenu& r) {
    auto closes = [&user](const std::string& form) {
        user.OnModal(form, [](ui::Form& f) { EXPECT_TRUE(f.CloseByUser()); });
    };
    struct Picture {
        ui::Image* image;
        std::string display;
    };
    const std::vector<Picture> direct = {{&r.ImageClim, "DisplayClimForm"},
                                         {&r.ImageCrop, "DisplayCropForm"},
                                         {&r.ImageCalendar, "DisplayTheCalendar"},
                                         {&r.ImageIni, "DisplayIniForm"},
                                         {&r.ImageOff, "DisplayOffForm"}};
    for (const Picture& p : direct) {
        SCOPED_TRACE(p.display);
        closes(p.display);
        ASSERT_TRUE(p.image->Click());
    }
    struct Chosen {
        ui::Image* image;
        ui::Image TSelectDisplayForm::*choice;
        std::string display;
    };
    const std::vector<Chosen> chosen = {
        {&r.ImageSoil, &TSelectDisplayForm::ImageSoil, "DisplaySoilForm"},
        {&r.ImageSoil, &TSelectDisplayForm::ImagePhreat, "DisplayGwtForm"},
        {&r.ImageManagement, &TSelectDisplayForm::ImageIrri, "DisplayIrriForm"},
        {&r.ImageManagement, &TSelectDisplayForm::ImageField, "DisplayFieldForm"}};
    for (const Chosen& c : chosen) {
        SCOPED_TRACE(c.display);
        closes(c.display);
        user.OnModal("SelectDisplayForm", [c](ui::Form& f) {
            ASSERT_TRUE((static_cast<TSelectDisplayForm&>(f).*c.choice).Click());
            EXPECT_FALSE(f.Showing());
        });
        ASSERT_TRUE(c.image->Click());
    }
}

// Run 1 of the example project in the run window, 40 days, then 90, then to its end, looking at every
// picture after each of the first two steps when `look`; the outputs are kept.
std::map<std::string, std::string> SeasonOfRunOne(test::ProgramFolder& folder, test::ScriptedUser& user,
                                                  bool look) {
    test::RunInWindow(
        user,
        [&](TRunMenu& r) {
            for (const int days : {40, 90}) {
                ASSERT_TRUE(test::TypeInto(r.EditStep, std::to_string(days)));
                ASSERT_TRUE(r.ContinueButton.Click());
                if (look) LookAtEveryPicture(user, r);
            }
            ASSERT_TRUE(test::TypeInto(r.EditStep, "400"));
            ASSERT_TRUE(r.ContinueButton.Click());
            EXPECT_EQ(r.ContinueButton.Caption(), "NEXT RUN");
        },
        true);
    return TakeOutputs(folder);
}

TEST(RunWindowEnvironment, LookingAtEveryPictureDuringARunLeavesItsFilesAsTheyWere) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    test::PrepareRunWindow(folder);
    user.Show(*MainMenu);
    test::SelectExampleProject(user);
    const auto unseen = SeasonOfRunOne(folder, user, false);
    const auto seen = SeasonOfRunOne(folder, user, true);
    ASSERT_FALSE(unseen.empty());
    ASSERT_EQ(seen.size(), unseen.size());
    for (const auto& [name, text] : unseen) {
        SCOPED_TRACE(name);
        ASSERT_EQ(seen.count(name), 1u);
        EXPECT_TRUE(seen.at(name) == text) << "the outputs differ";
    }
    MainMenu->Close();
}

// Opened in the middle of a run, the initial conditions show the water table of the first day of the
// period, the day their heading names, and not the table of the day the run has reached.
TEST(RunWindowEnvironment, TheInitialConditionsShowTheWaterTableOfTheFirstDay) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    test::PrepareRunWindow(folder);
    user.Show(*MainMenu);
    test::SelectExampleProject(user);
    test::RunInWindow(user, [&](TRunMenu& r) {
        ASSERT_TRUE(test::TypeInto(r.EditStep, "149"));
        ASSERT_TRUE(r.ContinueButton.Click());
        // Shallow.GWT: 1.20 m and 1.5 dS/m on 1 January, 1.00 m and 1.5 dS/m on 1 April, then deeper.
        ASSERT_NE(GroundWaterDepth, 120) << "the table has not moved: the test shows nothing";
        bool shown = false;
        user.OnModal("DisplayIniForm", [&shown](ui::Form& f) {
            auto& d = static_cast<TDisplayIniForm&>(f);
            shown = true;
            EXPECT_EQ(d.LabelDate.Caption(), "1 January 1992");
            EXPECT_EQ(d.LabelGwtDepthValue.Caption(), "1.20 m below soil surface");
            EXPECT_EQ(d.LabelGwtECValue.Caption(), "1.50 dS/m");
            EXPECT_TRUE(d.OKButton.Click());
        });
        ASSERT_TRUE(r.ImageIni.Click());
        EXPECT_TRUE(shown);
    });
    MainMenu->Close();
}

// The colours a picture is drawn in: its frame's pen and its text's.
struct PictureInk {
    std::optional<ui::TColor> Frame;
    std::optional<ui::TColor> Text;
};
PictureInk InkOf(const ui::Image& image) {
    PictureInk ink;
    for (const ui::DrawOp& op : image.Picture.Ops) {
        if (op.Kind == ui::DrawKind::Rectangle) ink.Frame = op.Pen.Color;
        if (op.Kind == ui::DrawKind::TextOut) ink.Text = op.Font.Color;
    }
    return ink;
}

// The off-season picture plays a part only when the simulation reaches outside the cropping period: when it
// does not, the picture is drawn grey, as the main window greys the frame of the off-season row, and opens
// nothing; drawn as the others are, it would look as if it did. A late germination moves the cycle past the
// first simulated day, and the picture comes back.
TEST(RunWindowEnvironment, TheOffSeasonPictureIsDrawnDisabledWhenThePeriodLiesWithinTheCycle) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    test::PrepareRunWindow(folder);
    user.Show(*MainMenu);
    const int sowing = run_displays_test::LoadLateGermination();
    test::RunInWindow(user, [&](TRunMenu& r) {
        ASSERT_EQ(Simulation.FirstSimDay, Crop.FirstCropDay);
        ASSERT_EQ(Simulation.LastSimDay, Crop.LastCropDay);
        EXPECT_FALSE(r.ImageOff.Enabled);
        EXPECT_FALSE(r.ImageOff.ShowHint);
        EXPECT_EQ(InkOf(r.ImageOff).Frame, ui::clGray);
        EXPECT_EQ(InkOf(r.ImageOff).Text, ui::clGray);
        EXPECT_NE(InkOf(r.ImageClim).Text, ui::clGray);
        EXPECT_FALSE(r.ImageOff.Click()) << "a disabled picture takes no click";

        ASSERT_TRUE(test::TypeInto(r.EditStep, "20"));
        ASSERT_TRUE(r.ContinueButton.Click());
        ASSERT_GT(Crop.FirstCropDay, sowing) << "germination was not late";
        EXPECT_TRUE(r.ImageOff.Enabled);
        EXPECT_TRUE(r.ImageOff.ShowHint);
        EXPECT_EQ(InkOf(r.ImageOff).Frame, InkOf(r.ImageClim).Frame);
        EXPECT_EQ(InkOf(r.ImageOff).Text, InkOf(r.ImageClim).Text);
        user.OnModal("DisplayOffForm", [](ui::Form& f) { EXPECT_TRUE(f.CloseByUser()); });
        EXPECT_TRUE(r.ImageOff.Click());
    });
    MainMenu->Close();
}

} // namespace
