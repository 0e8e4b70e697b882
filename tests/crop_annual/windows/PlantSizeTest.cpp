// The seedling size dialog as the crop editors use it: the size proposed for the new planting method from
// the size for the old one, the range a typed or stepped size is held in, and the result left in EditSize.
#include "crop_annual/windows/PlantSize.h"
#include "core/Global.h"
#include "crop_annual/windows/CropAnnualForms.h"
#include "support/FieldInput.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"

#include "support/LayoutCheck.h"

#include <functional>
#include <string>

using testing::HasSubstr;

namespace {

struct SeedlingSizeFixture : testing::Test {
    test::ProgramFolder folder;
    test::ScriptedUser user;

    void SetUp() override { CreateCropAnnualForms(); }
    // Opens the window as a crop editor does when the planting method changes; returns the result text.
    std::string OpenForNewMethod(bool toTransplanting, const std::string& given,
                                 std::function<void(TFormSize&)> work) {
        FormSize->LabelSize.SetCaption(given);
        FormSize->CheckBoxStoTr.SetChecked(toTransplanting);
        user.OnModal("FormSize", [work](ui::Form& f) {
            auto& w = static_cast<TFormSize&>(f);
            work(w);
            if (w.Showing()) {
                EXPECT_TRUE(w.CloseButton.Click());
            }
        });
        FormSize->ShowModal();
        return FormSize->EditSize.Text();
    }
};

TEST_F(SeedlingSizeFixture, ProposesASizeForTheNewMethod) {
    struct Case {
        bool ToTransplanting;
        const char* Given;
        const char* Proposed;
    };
    const Case cases[] = {
        {false, " 12.00", "  5.00"}, // a large transplant: a standard seedling
        {false, "  7.00", "  4.00"}, // half of it, 3.5 rounded
        {false, "  5.00", "  2.00"}, // 2.5 rounded to the even 2
        {false, "  3.00", "  1.00"}, // half is below 2
        {false, "  0.50", "  1.00"}, // above the given size: kept as proposed
        {true, " 10.00", " 15.00"},  {true, " 10.40", " 15.00"},
        {true, " 12.00", " 17.00"},  {true, " 16.00", " 20.00"}, // 21 is more than a transplant is proposed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Given);
        EXPECT_EQ(OpenForNewMethod(c.ToTransplanting, c.Given, [](TFormSize&) {}), c.Proposed);
    }
}

TEST_F(SeedlingSizeFixture, TypedSizesStayWithinTheRangeOfTheNewMethod) {
    struct Case {
        bool ToTransplanting;
        const char* Given;
        const char* Typed;
        const char* Result;
        const char* Message; // empty: none
    };
    const Case cases[] = {
        {false, " 12.00", "3.25", "  3.25", ""},
        {false, " 12.00", "12.5", " 12.00", "value is larger than Maximum (= 12.0000)"},
        {false, " 12.00", "0.05", "  0.10", "value is smaller than Minimum (=  0.1000)"},
        // Text that is not a number is refused: the proposal stays.
        {false, " 12.00", "small", nullptr, "\"small\" is not a number"},
        {true, " 10.00", "9", " 10.00", "value is smaller than Minimum (= 10.0000)"},
        {true, " 10.00", "55", " 50.00", "value is larger than Maximum (= 50.0000)"},
        {true, " 10.00", "big", nullptr, "\"big\" is not a number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Typed);
        const bool reported = *c.Message != 0;
        if (reported) user.ExpectMessage(HasSubstr(c.Message));
        std::string proposed;
        const std::string result = OpenForNewMethod(c.ToTransplanting, c.Given, [&](TFormSize& w) {
            proposed = w.EditSize.Text();
            test::TypeOver(w.EditSize, c.Typed);
            EXPECT_EQ(w.EditSize.Leave(), !reported);
            // After the message the window is active again: the proposal is not made again.
            EXPECT_EQ(w.EditSize.Text(), c.Result ? c.Result : proposed);
        });
        EXPECT_EQ(result, c.Result ? c.Result : proposed);
    }
}

TEST_F(SeedlingSizeFixture, EnterChecksTheSizeAndOkTakesItWithoutLeaving) {
    user.ExpectMessage(HasSubstr("value is larger than Maximum"));
    const std::string result = OpenForNewMethod(true, " 12.00", [](TFormSize& w) {
        test::TypeOver(w.EditSize, "60");
        ASSERT_TRUE(w.EditSize.PressKey(ui::VK_RETURN));
        EXPECT_TRUE(w.Showing());
        EXPECT_EQ(w.EditSize.Text(), " 50.00");
        test::TypeOver(w.EditSize, "33.333");
        EXPECT_TRUE(w.CloseButton.Click());
        EXPECT_FALSE(w.Showing());
    });
    EXPECT_EQ(result, " 33.33");
}

TEST_F(SeedlingSizeFixture, StepsByOneTenthWithinTheRange) {
    // From sowing to transplanting with 10 cm2: 15 proposed, range 10 to 50.
    OpenForNewMethod(true, " 10.00", [](TFormSize& w) {
        ASSERT_TRUE(w.SpinButtonSize.ClickUp());
        EXPECT_EQ(w.EditSize.Text(), " 15.10");
        ASSERT_TRUE(w.SpinButtonSize.ClickDown());
        ASSERT_TRUE(w.SpinButtonSize.ClickDown());
        EXPECT_EQ(w.EditSize.Text(), " 14.90");
        test::TypeOver(w.EditSize, "49.95");
        ASSERT_TRUE(w.EditSize.Leave());
        ASSERT_TRUE(w.SpinButtonSize.ClickUp()); // 50.05 lowered to the maximum
        EXPECT_EQ(w.EditSize.Text(), " 50.00");
        ASSERT_TRUE(w.SpinButtonSize.ClickUp()); // at the maximum: nothing
        EXPECT_EQ(w.EditSize.Text(), " 50.00");
    });
    // From transplanting to sowing with 12 cm2: range 0.1 to 12.
    OpenForNewMethod(false, " 12.00", [](TFormSize& w) {
        test::TypeOver(w.EditSize, "0.15");
        ASSERT_TRUE(w.EditSize.Leave());
        ASSERT_TRUE(w.SpinButtonSize.ClickDown()); // 0.05 raised to the minimum
        EXPECT_EQ(w.EditSize.Text(), "  0.10");
        ASSERT_TRUE(w.SpinButtonSize.ClickDown());
        EXPECT_EQ(w.EditSize.Text(), "  0.10");
    });
}

TEST_F(SeedlingSizeFixture, AProposalAboveTheRangeIsLimitedOnlyWhenStepped) {
    // A transplant of 0.5 cm2 becomes a seedling of 1 cm2 proposed, above the range 0.1 to 0.5.
    EXPECT_EQ(OpenForNewMethod(false, "  0.50", [](TFormSize&) {}), "  1.00");
    user.ExpectMessage(HasSubstr("value is larger than Maximum (=  0.5000)"));
    const std::string result = OpenForNewMethod(false, "  0.50", [](TFormSize& w) {
        ASSERT_TRUE(w.SpinButtonSize.ClickUp());
        EXPECT_EQ(w.EditSize.Text(), "  1.00");
        ASSERT_TRUE(w.SpinButtonSize.ClickDown());
        EXPECT_EQ(w.EditSize.Text(), "  0.50");
    });
    EXPECT_EQ(result, "  0.50");
}

TEST_F(SeedlingSizeFixture, CaptionsInBothLanguages) {
    struct Texts {
        const char* Window;
        const char* In;
        const char* Out;
        const char* Group;
        const char* Seedling;
        const char* Transplanted;
    };
    const Texts english{"   Canopy size (transplanted) seedling",
                        "Given canopy size of",
                        "Canopy size of",
                        " Confirm or adjust ",
                        "seedling ",
                        "transplanted seedling "};
    const Texts french{" Taille initiale du semis/plante repiquée",
                       "Taille spécifiée:",
                       "Taille:",
                       " Confirmer ou ajuster ",
                       "du semis ",
                       "de la plante repiquée "};
    for (int language : {0, 1}) {
        Language = language;
        const Texts& t = language == 1 ? french : english;
        for (bool toTransplanting : {false, true}) {
            SCOPED_TRACE(std::string(t.Window) + (toTransplanting ? " to transplanting" : " to sowing"));
            OpenForNewMethod(toTransplanting, " 12.00", [&](TFormSize& w) {
                EXPECT_EQ(w.Caption(), t.Window);
                EXPECT_EQ(w.LabelIN.Caption(), t.In);
                EXPECT_EQ(w.LabelOUT.Caption(), t.Out);
                EXPECT_EQ(w.GroupBoxDo.Caption(), t.Group);
                EXPECT_EQ(w.LabelWhat.Caption(), toTransplanting ? t.Seedling : t.Transplanted);
                EXPECT_EQ(w.LabelWhat2.Caption(), toTransplanting ? t.Transplanted : t.Seedling);
                EXPECT_EQ(w.CloseButton.Caption(), "OK");
                EXPECT_GT(w.LabelWhat.Left, w.LabelIN.Left + w.LabelIN.Width);
                test::ExpectUsableLayout(w, w.Caption());
            });
        }
    }
}

TEST_F(SeedlingSizeFixture, TheCloseBoxLeavesTheSizeShown) {
    const std::string result = OpenForNewMethod(true, "  4.00", [](TFormSize& w) {
        ASSERT_TRUE(w.SpinButtonSize.ClickUp());
        ASSERT_TRUE(w.CloseByUser());
    });
    EXPECT_EQ(result, " 15.10");
}

} // namespace
