// The curve-number adjustment window as the field management editor uses it: the opener's change goes
// in through LabelTransfer, a click in the soil group's column picks another, Accept hands it back.
#include "management/windows/CNadjust.h"
#include "core/Global.h"
#include "dialogs/ValidatedInput.h"
#include "management/windows/ManagementForms.h"
#include "runtime/Numbers.h"
#include "support/LayoutCheck.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"

#include <functional>
#include <optional>
#include <string>

namespace {

// Opens the window as the editor does over a top horizon of `topKsat`; gives the change accepted.
std::optional<int> AdjustCN(test::ScriptedUser& user, int change, double topKsat,
                            std::function<void(TCNadjustmentForm&)> act) {
    // Runs before *CNadjustmentForm is dereferenced as an argument below, so the window must exist
    // by then.
    CreateManagementForms();
    // The soil group comes from this conductivity, so it has to be set before the window opens. In
    // these tests 1000 gives group A, 400 gives B, 50 gives C and 5 gives D.
    SoilHorizons[0].Ksat = topKsat;
    std::optional<int> accepted;
    // The first lambda opens the window and the second acts inside it while it is up. `accepted`
    // is captured by reference and has its value only once OpenModal returns; it stays empty when
    // the window is cancelled.
    test::OpenModal(
        user, *CNadjustmentForm, [&] { accepted = OpenCNadjustment(change); }, act);
    return accepted;
}

// Each case opens the window with a change of 7, a number no case picks, so a click without effect
// would show up as 7 in the labels and in the result. The expected captions cover a rise, a
// reduction and no effect.
TEST(CNAdjustmentWindow, ClickInTheSoilGroupsColumnPicksAndAcceptHandsItBack) {
    struct Case {
        const char* What;
        double Ksat;
        int CropType;
        bool Details;
        int Row; // of the selection grid clicked
        int Picked;
        const char* UpDown; // nullptr: "not affected"
        const char* LPro;
    };
    // A row counts from the top of the selection grid, which leaves out the heading rows of the
    // table beneath. Row 2 of the details is therefore table row 3, straight row with crop
    // residue, and row 1 of the general grid is Good. Ksat 865 still falls in group A and 347
    // still in group B.
    const Case cases[] = {
        {"group B, small grain, Good", 500, 1, false, 1, 5, "increased", "  5"},
        {"group D, hay, Good", 10, 4, false, 1, -10, "reduced", "-10"},
        {"group A, row crops, Poor", 900, 0, false, 0, 25, "increased", " 25"},
        {"group C, legumes, straight row and residue", 100, 2, true, 2, 0, nullptr, nullptr},
        {"group C, row crops, contoured & terraced, Good", 100, 0, true, 9, -5, "reduced", " -5"},
        {"group A, small grain, last details row", 865, 1, true, 11, -5, "reduced", " -5"},
        {"group B at its lower Ksat limit, pasture, Good", 347, 3, false, 1, -25, "reduced", "-25"},
    };
    test::ProgramFolder folder;
    test::ScriptedUser user;
    for (const Case& c : cases) {
        const std::optional<int> kept = AdjustCN(user, 7, c.Ksat, [&](TCNadjustmentForm& f) {
            // The crop type is picked before the click because it decides the numbers in both
            // tables. Row 1 of group B gives 5 for type 1 and -25 for type 3.
            f.ComboBoxCoverType.Pick(c.CropType);
            if (c.Details) {
                // The details start closed and their grid takes no click while hidden, so they
                // have to be opened first.
                f.OpenDetailButton.Click();
                EXPECT_TRUE(f.StringGridDetailsSG.SelectCell(0, c.Row)) << c.What;
            } else {
                EXPECT_TRUE(f.StringGridGeSG.SelectCell(0, c.Row)) << c.What;
            }
            EXPECT_EQ(f.SelectedChange(), c.Picked) << c.What;
            // The window shows either the "not affected" label or the direction with its number
            // and arrow, never both. A pick of 0 belongs to the first kind.
            EXPECT_EQ(f.LabelNotAffected.Visible, c.UpDown == nullptr) << c.What;
            EXPECT_EQ(f.LabelUpDown.Visible, c.UpDown != nullptr) << c.What;
            if (c.UpDown) {
                EXPECT_EQ(f.LabelUpDown.Caption(), c.UpDown) << c.What;
                EXPECT_EQ(f.LPro.Caption(), c.LPro) << c.What;
                EXPECT_EQ(f.ImageUp.Visible, c.Picked > 0) << c.What;
                EXPECT_EQ(f.ImageDown.Visible, c.Picked < 0) << c.What;
            } else {
                EXPECT_FALSE(f.LPro.Visible) << c.What;
                EXPECT_FALSE(f.ImageUp.Visible || f.ImageDown.Visible) << c.What;
            }
            // The transfer label holds the bare number, "-5", where LPro pads it to three places,
            // " -5".
            EXPECT_EQ(f.LabelTransfer.Caption(), rt::IntToStr(c.Picked)) << c.What;
            f.AcceptButton.Click();
        });
        // Comparing with an optional keeps an accepted 0 apart from no result at all, which a
        // plain number could not do.
        EXPECT_EQ(kept, std::optional<int>(c.Picked)) << c.What;
    }
}

TEST(CNAdjustmentWindow, TheSelectionGridsLieOverTheSoilGroupsColumnAndCopyIt) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    // One conductivity for each group, falling from A to D, so that the loop index is also the
    // expected group number and column.
    const double ksat[] = {1000, 400, 50, 5};
    for (int group = 1; group <= 4; ++group) {
        AdjustCN(user, 0, ksat[group - 1], [&](TCNadjustmentForm& f) {
            EXPECT_EQ(f.SoilGroup(), group);
            EXPECT_EQ(f.LabelHydroSG2.Caption(), std::string(" '") + char('A' + group - 1) + "' ")
                << "the letter over the table is the group of its column";
            const ui::StringGrid& general = f.StringGridGeneral;
            // The left edge of a group's column is the sum of the widths before it. For group 2
            // these are columns 0 and 1, since column 0 holds the row names and the groups take
            // columns 1 to 4.
            int columnLeft = general.Left;
            for (int c = 0; c < group; ++c)
                columnLeft += general.ColWidths(c);
            EXPECT_EQ(f.StringGridGeSG.Left, columnLeft) << group;
            EXPECT_EQ(f.PanelHydroGroup.Left, columnLeft) << group;
            EXPECT_EQ(f.PanelHydroGroup.Height, general.Height);
            // The details column of the group lines up with the general one.
            const ui::StringGrid& details = f.StringGridDetails;
            // The details table has two columns of text before the groups, so one more width is
            // added: columns 0, 1 and 2 for group 2. The panel's own Left is included to compare
            // with positions on the form.
            int detailsLeft = f.PanelDetails.Left + details.Left;
            for (int c = 0; c <= group; ++c)
                detailsLeft += details.ColWidths(c);
            EXPECT_EQ(f.PanelDetails.Left + f.StringGridDetailsSG.Left, detailsLeft) << group;
            // The hints stand over the column to click in, on the controls laid over the tables.
            for (const ui::Label* hint : {&f.LabelClickGe, &f.LabelClickDet1, &f.LabelClickDet2}) {
                const ui::TRect at = test::FormRect(*hint);
                // The hint of the general table must start at or after that table's column, the
                // other two at or after the details column. All three are held to the width of the
                // details column.
                const int left = hint == &f.LabelClickGe ? columnLeft : detailsLeft;
                EXPECT_TRUE(at.Left >= left && at.Right <= left + details.ColWidths(group + 1))
                    << hint->Name << " of group " << group << " at " << at.Left << ".." << at.Right;
            }
            // Only types 0 to 2 are compared, because picking type 3 hides the details and leaves
            // the previous type's numbers in that table.
            for (int cropType = 0; cropType < 3; ++cropType) {
                f.ComboBoxCoverType.Pick(cropType);
                // The general table has two heading rows and the details table one, hence r + 2
                // here and r + 1 below.
                for (int r = 0; r < 2; ++r)
                    EXPECT_EQ(f.StringGridGeSG.Cells(0, r), general.Cells(group, r + 2));
                for (int r = 0; r < 12; ++r)
                    EXPECT_EQ(f.StringGridDetailsSG.Cells(0, r), details.Cells(group + 1, r + 1));
            }
            f.CancelButton.Click();
        });
    }
}

TEST(CNAdjustmentWindow, OpensOnSmallGrainWithTheOpenersChangeAndTheDetailsClosed) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    // Set to true so that two things can be seen: the window clears the flag while it is open, and
    // the opener's value is back once it has closed.
    DialogAccepted = true; // the editor's own dialog, accepted before the guide opens
    const std::optional<int> cancelled = AdjustCN(user, -65, 500, [](TCNadjustmentForm& f) {
        EXPECT_EQ(f.Caption(), "  CN adjustment");
        EXPECT_EQ(f.ComboBoxCoverType.ItemIndex(), 1);
        EXPECT_EQ(f.ComboBoxCoverType.Text(), " small grain");
        EXPECT_EQ(f.SelectedChange(), -65) << "small grain does not pick a value";
        EXPECT_EQ(f.LPro.Caption(), "-65");
        EXPECT_EQ(f.LabelUpDown.Caption(), "reduced");
        EXPECT_FALSE(f.PanelDetails.Visible);
        EXPECT_TRUE(f.OpenDetailButton.Enabled);
        EXPECT_FALSE(DialogAccepted);
        for (const ui::StringGrid* g :
             {&f.StringGridGeneral, &f.StringGridDetails, &f.StringGridDetailsSG, &f.StringGridGeSG})
            EXPECT_FALSE(g->HighlightSelection) << g->Name << ": no cell is shown selected";
        // The general table of small grain, group letters over its columns.
        EXPECT_EQ(f.StringGridGeneral.Cells(0, 2), "   Poor");
        EXPECT_EQ(f.StringGridGeneral.Cells(0, 3), "   Good");
        // Column 1, row 2 is group A under Poor; column 4, row 3 below is group D under Good.
        EXPECT_EQ(f.StringGridGeneral.Cells(1, 2), "        10");
        EXPECT_EQ(f.StringGridGeneral.Cells(4, 3), "         0");
        EXPECT_EQ(f.StringGridDetails.Cells(0, 3), " Straight row and crop residue cover");
        EXPECT_EQ(f.StringGridDetails.Cells(1, 4), "   Good");
        EXPECT_EQ(f.PanelB.Caption(), "B");
        // Open details, then leave them open for the next showing: it starts closed again.
        f.ComboBoxCoverType.Pick(2);
        f.OpenDetailButton.Click();
        EXPECT_EQ(f.StringGridDetails.Cells(2, 3), "         -");
        // This click picks a value that Cancel must then drop, so the result has to be empty and
        // neither the pick nor -65.
        f.StringGridGeSG.SelectCell(0, 0);
        f.CancelButton.Click();
    });
    EXPECT_FALSE(cancelled) << "Cancel after a click";
    EXPECT_TRUE(DialogAccepted) << "the guide leaves the opener's acceptance alone";
    // The second showing is in French. It must again start on small grain with the details closed,
    // although the first one was left on legumes with the details open.
    Language = 1;
    AdjustCN(user, 0, 500, [](TCNadjustmentForm& f) {
        EXPECT_EQ(f.Caption(), "  Ajustement CN");
        EXPECT_EQ(f.ComboBoxCoverType.ItemIndex(), 1);
        EXPECT_EQ(f.ComboBoxCoverType.Text(), " petit grain");
        EXPECT_FALSE(f.PanelDetails.Visible);
        EXPECT_TRUE(f.LabelNotAffected.Visible);
        EXPECT_EQ(f.LabelNotAffected.Caption(), "pas affecté par la gestion  ");
        EXPECT_EQ(f.StringGridGeneral.Cells(0, 2), " Mauvaises");
        EXPECT_EQ(f.StringGridDetails.Cells(0, 9), " Contourné & en terrasse");
        EXPECT_EQ(f.LabelCropType.Caption(), "Type de culture");
        EXPECT_EQ(f.GroupBoxSelected.Caption(), " Augmentation/Réduction de CN choisie ");
        EXPECT_EQ(f.AcceptButton.Caption(), "Accepter");
        ASSERT_TRUE(f.OpenDetailButton.Click());
        EXPECT_EQ(f.CloseDetailButton.Caption(), "fermer détails");
        EXPECT_EQ(f.LabelDetHydro2.Caption(), "hydrologiques");
        // At Ksat 500 the soil is in group B, where Good for small grain is 5, a rise. The same
        // cell for hay, picked next, is a reduction, so both French words are checked.
        EXPECT_TRUE(f.StringGridGeSG.SelectCell(0, 1));
        EXPECT_EQ(f.LabelUpDown.Caption(), "augmenté");
        f.ComboBoxCoverType.Pick(4);
        EXPECT_TRUE(f.StringGridGeSG.SelectCell(0, 1));
        EXPECT_EQ(f.LabelUpDown.Caption(), "réduit");
        f.CloseByUser();
    });
}

TEST(CNAdjustmentWindow, PastureAndHayHaveNoDetails) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    const std::optional<int> accepted = AdjustCN(user, 0, 100, [](TCNadjustmentForm& f) {
        f.ComboBoxCoverType.Pick(0);
        f.OpenDetailButton.Click();
        EXPECT_TRUE(f.PanelDetails.Visible);
        EXPECT_GT(f.PanelHydroGroup.Height, f.StringGridGeneral.Height) << "the highlight reaches down";
        f.ComboBoxCoverType.Pick(3);
        EXPECT_FALSE(f.PanelDetails.Visible);
        EXPECT_FALSE(f.OpenDetailButton.Enabled);
        // Click tells whether the button took it; a disabled button gives false.
        EXPECT_FALSE(f.OpenDetailButton.Click());
        EXPECT_EQ(f.ShapeDetails.Pen.Color, ui::clGray);
        EXPECT_EQ(f.PanelHydroGroup.Height, f.StringGridGeneral.Height);
        EXPECT_EQ(f.StringGridDetails.Cells(2, 1), "        35") << "the row-crop details stay";
        EXPECT_FALSE(f.StringGridDetailsSG.SelectCell(0, 0)) << "hidden details take no click";
        EXPECT_EQ(f.SelectedChange(), 0) << "a change of crop type picks nothing";
        EXPECT_TRUE(f.StringGridGeSG.SelectCell(0, 1));
        EXPECT_EQ(f.SelectedChange(), -10);
        // Going back to a crop with details enables the button again but keeps the -10 picked
        // under pasture, which is what Accept returns.
        f.ComboBoxCoverType.Pick(1);
        EXPECT_TRUE(f.OpenDetailButton.Enabled);
        EXPECT_EQ(f.ShapeDetails.Pen.Color, ui::clNavy);
        f.AcceptButton.Click();
    });
    EXPECT_EQ(accepted, std::optional<int>(-10));
}

// The opener hands over numbers only; the window still names a text that is none.
TEST(CNAdjustmentWindow, AChangeThatIsNoNumberIsReported) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    CreateManagementForms();
    // OpenCNadjustment takes an int and cannot pass such a text, so the test writes the transfer
    // label itself and shows the window directly. The expected message and the handler that closes
    // the window are registered before ShowModal, which does not return until the window is
    // closed.
    CNadjustmentForm->LabelTransfer.SetCaption("abc");
    user.ExpectMessage(testing::HasSubstr("abc"));
    user.OnModal("CNadjustmentForm",
                 [](ui::Form& f) { static_cast<TCNadjustmentForm&>(f).CancelButton.Click(); });
    CNadjustmentForm->ShowModal();
}

} // namespace
