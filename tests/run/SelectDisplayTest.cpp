// The display choice dialog: the pair it is opened on gives its heading, choices and pictures, in both
// languages, and the choice (or a click on a picture) opens the right one, after which the dialog closes.
#include "run/SelectDisplay.h"
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "groundwater/windows/GroundwaterForms.h"
#include "management/windows/ManagementForms.h"
#include "run/DisplayChoice.h"
#include "run/EngineForms.h"
#include "soil/windows/SoilForms.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"

#include "support/LayoutCheck.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// Runs the modal display choice dialog under a scripted user and checks its texts, its pictures
// and the display that each choice opens. A test first registers a handler for the display it
// expects, then calls Choose, which registers one for the selector and opens it. The click made
// inside the selector opens the display, whose handler closes it again, and control then comes
// back to the selector. The scripted user also lists the modal forms in the order they opened, and
// the tests compare this list with the expected names.
struct DisplayChoice : testing::Test {
    test::ProgramFolder folder;
    test::ScriptedUser user;

    void SetUp() override {
        CreateSoilForms();
        CreateManagementForms();
        CreateGroundwaterForms();
        CreateEngineForms();
        LoadInitialSettings();
    }

    // Opens the selector on a pair of displays; `act` works in it.
    void Choose(DisplayPair pair, std::function<void(TSelectDisplayForm&)> act) {
        // The handler keeps its own copy of `act`. What `act` itself captures by reference must
        // live until Choose returns, which holds for the loop variables used below.
        user.OnModal("SelectDisplayForm", [act](ui::Form& f) {
            // The cast is unchecked, so the name registered here must belong to a
            // TSelectDisplayForm.
            act(static_cast<TSelectDisplayForm&>(f));
            EXPECT_FALSE(f.Showing()) << "the selector closes after its display";
            // A failed EXPECT does not stop the handler, so a selector that `act` left open is
            // closed here and the test can go on.
            if (f.Showing()) f.CloseByUser();
        });
        OpenDisplayChoice(pair);
    }
    // The display the next action is expected to open.
    void ExpectDisplay(const std::string& name) {
        // Must be called before Choose, because the display opens while `act` is still running in
        // the selector.
        user.OnModal(name, [](ui::Form& f) { f.CloseByUser(); });
    }
};

TEST_F(DisplayChoice, ThePairGivesHeadingChoicesAndPicturesInBothLanguages) {
    struct Case {
        DisplayPair pair;
        int language;
        const char *caption, *heading, *first, *second;
        bool management;
    };
    const Case cases[] = {
        {DisplayPair::Management, 0, "  Select display", "Display Management", "Irrigation management",
         "Field management", true},
        {DisplayPair::Management, 1, "  Sélectionner l'affichage",
         "Afficher les caractéristiques de la gestion", "Gestion de l'irrigation", "Gestion de champ", true},
        {DisplayPair::Soil, 0, "  Select display", "Display Soil characteristics", "Soil profile",
         "Groundwater table", false},
        {DisplayPair::Soil, 1, "  Sélectionner l'affichage", "Afficher les caractéristiques du sol",
         "Profil de sol", "Nappe phréatique", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.management ? "management" : "soil") + " language " +
                     std::to_string(c.language));
        // Set before the dialog opens, since the captions are compared as soon as it shows.
        Language = c.language;
        Choose(c.pair, [&](TSelectDisplayForm& d) {
            EXPECT_EQ(d.Caption(), c.caption);
            EXPECT_FALSE(d.LabelTitle.Visible);
            EXPECT_EQ(d.DisplayLabel.Caption(), c.heading);
            EXPECT_EQ(d.RadioSelection1.Caption(), c.first);
            EXPECT_EQ(d.RadioSelection2.Caption(), c.second);
            EXPECT_TRUE(d.RadioSelection1.Checked());
            EXPECT_EQ(d.ImageIrri.Visible, c.management);
            EXPECT_EQ(d.ImageField.Visible, c.management);
            EXPECT_EQ(d.ImageSoil.Visible, !c.management);
            EXPECT_EQ(d.ImagePhreat.Visible, !c.management);
            // All four pictures must be drawn, including the two that are hidden for this pair.
            for (const ui::Image* image : {&d.ImageIrri, &d.ImageField, &d.ImageSoil, &d.ImagePhreat})
                EXPECT_FALSE(image->Picture.Ops.empty()) << image->Name << " is a blank area";
            test::ExpectUsableLayout(d, "SelectDisplayForm");
            // Closing without a choice opens no display, so this test needs no ExpectDisplay.
            d.CloseByUser();
        });
    }
}

TEST_F(DisplayChoice, OKOpensTheCheckedChoiceAndEveryOpeningStartsOnTheFirst) {
    struct Case {
        DisplayPair pair;
        bool second;
        std::string display;
    };
    // The order matters: the second case leaves RadioSelection2 checked, so the third shows that
    // the next opening goes back to the first choice, even for another pair.
    const Case cases[] = {{DisplayPair::Soil, false, "DisplaySoilForm"},
                          {DisplayPair::Soil, true, "DisplayGwtForm"},
                          {DisplayPair::Management, false, "DisplayIrriForm"},
                          {DisplayPair::Management, true, "DisplayFieldForm"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.display);
        ExpectDisplay(c.display);
        Choose(c.pair, [&](TSelectDisplayForm& d) {
            EXPECT_TRUE(d.RadioSelection1.Checked()) << "the choice of the time before is forgotten";
            if (c.second) {
                EXPECT_TRUE(d.RadioSelection2.Click());
            }
            EXPECT_TRUE(d.OKButton.Click());
        });
        // The selector is listed before the display it opens, so the display is the last entry.
        EXPECT_EQ(user.ModalForms().back(), c.display);
    }
    // Enter presses OK.
    ExpectDisplay("DisplayIrriForm");
    // Key 13 is Enter, pressed on the radio button and not on OK. The last case above had checked
    // the second choice, so reaching DisplayIrriForm also shows that the selection was reset.
    Choose(DisplayPair::Management,
           [](TSelectDisplayForm& d) { EXPECT_TRUE(d.RadioSelection1.PressKey(13)); });
    EXPECT_EQ(user.ModalForms().back(), "DisplayIrriForm");
}

TEST_F(DisplayChoice, APictureOpensItsDisplayWhateverIsChecked) {
    // In each of the four openings the clicked picture belongs to the choice that is not checked.
    // Here the first is checked by default and ImagePhreat belongs to the second.
    ExpectDisplay("DisplayGwtForm");
    Choose(DisplayPair::Soil, [](TSelectDisplayForm& d) { EXPECT_TRUE(d.ImagePhreat.Click()); });
    ExpectDisplay("DisplaySoilForm");
    Choose(DisplayPair::Soil, [](TSelectDisplayForm& d) {
        d.RadioSelection2.Click();
        EXPECT_TRUE(d.ImageSoil.Click());
    });
    ExpectDisplay("DisplayFieldForm");
    Choose(DisplayPair::Management, [](TSelectDisplayForm& d) { EXPECT_TRUE(d.ImageField.Click()); });
    ExpectDisplay("DisplayIrriForm");
    Choose(DisplayPair::Management, [](TSelectDisplayForm& d) {
        d.RadioSelection2.Click();
        EXPECT_TRUE(d.ImageIrri.Click());
    });
    const std::vector<std::string> expected = {"SelectDisplayForm", "DisplayGwtForm",    "SelectDisplayForm",
                                               "DisplaySoilForm",   "SelectDisplayForm", "DisplayFieldForm",
                                               "SelectDisplayForm", "DisplayIrriForm"};
    // Comparing the whole list also catches an additional or repeated window: four openings give
    // exactly eight entries, selector and display in turn.
    EXPECT_EQ(user.ModalForms(), expected);
}

} // namespace
