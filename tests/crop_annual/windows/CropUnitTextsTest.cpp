// The annual crop editor's fixed texts in English and French, and its temperature and mode sheets as a
// user works in them: the switches of the cold and heat stresses, what stands in for a chart switched off,
// the second excess-of-fruits box and the crop's thresholds beside the default day.
#include "core/CropTimings.h"
#include "core/Global.h"
#include "crop_annual/windows/CropAnnualForms.h"
#include "crop_annual/windows/CropUnit.h"
#include "dialogs/DialogForms.h"
#include "runtime/Numbers.h"
#include "support/CropEditing.h"
#include "support/CurrentCrop.h"
#include "support/FieldInput.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"
#include "support/ShownTexts.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

// Drives the annual crop editor through a scripted user and compares what its controls show, and
// what its working crop holds, with fixed expectations. SetUp builds the forms and a default crop;
// each test then changes the global Crop and sometimes Language, and opens the editor with
// EditWithTimingsDerived, handing it a callback that gets the open form. Changes to Crop must come
// before that call, because the timings are derived from it first, while inside the callback the
// values under edit are read from m.Work.c. The form, Crop and Language are globals shared by
// successive showings, so a test that opens the editor twice also meets whatever the first showing
// left behind.
class CropEditorTexts : public testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so the folder and the scripted user
    // below are not shared between tests, unlike the globals that SetUp has to set again.
    test::ProgramFolder folder;
    test::ScriptedUser user;

    // The order matters: the forms must exist before a test dereferences CropNewMenu, and the
    // default crop must be written before its file is copied and chosen as the current crop.
    void SetUp() override {
        CreateDialogs();
        CreateCropAnnualForms();
        ProgramSettings.DefaultTmin = 5.0;
        ProgramSettings.DefaultTmax = 25.0;
        ProgramSettings.GroundwaterConstant = true;
        WriteDefaultCrop();
        // The tests edit a copy under DATA and not the default file itself. The read needs
        // SIMUL/DEFAULT.CRO to be there, hence its place after WriteDefaultCrop.
        folder.Write("DATA/Crop.CRO", folder.Read("SIMUL/DEFAULT.CRO"));
        test::UseCropFile("Crop.CRO");
        // Set after the crop file is chosen, so that the kind holds whatever the file says. The
        // pollination and excess-of-fruits controls are hidden for a leafy crop, so the tests on
        // them rely on this kind.
        Crop.CropKind = CropKindFruitGrain;
    }
    // Language outlives the fixture, and two tests here end with it at 1. Without the reset, the
    // tests after them would compare English expectations with French texts.
    void TearDown() override { Language = 0; }
    // The crop's timings derived from what the test set in it, then the editor opened on it.
    void EditWithTimingsDerived(const std::function<void(TCropNewMenu&)>& work, bool limited = false) {
        // Must run before the editor opens, so that it starts from timings that agree with the
        // fields the test has just set.
        DeriveCropTimings();
        test::EditCrop(user, *CropNewMenu, work, limited);
    }
    // Finds a control by name, with the form itself as a special case because the table of texts
    // also checks the window's own caption. An unknown name throws with that name in the message,
    // so callers can use the reference without a null check.
    static ui::Control& Find(TCropNewMenu& m, const std::string& name) {
        ui::Control* c = name == m.Name ? &m : m.FindControl(name);
        if (!c) throw std::runtime_error("no control " + name);
        return *c;
    }
    // Puts each item in brackets so that one string comparison shows the number of items, their
    // order and their blanks: "small" and " medium" give "[small][ medium]". An empty list gives
    // an empty string.
    static std::string Joined(const std::vector<std::string>& items) {
        std::string s;
        for (const std::string& i : items)
            s += "[" + i + "]";
        return s;
    }
};

// What a page draws as it comes to the front is drawn anew at every showing: the editor shown in English
// with every page drawn, then in French, holds none of the English drawing behind its pages (a label that
// reads its English text until its page is drawn in French).
TEST_F(CropEditorTexts, WhatAPageDrewAtOneShowingStaysOutOfTheNext) {
    using Labels = std::map<std::string, std::string>;
    // Walks the control tree recursively and stores the caption of each label under its name. The
    // type is spelled out as std::function because a lambda declared with auto could not call
    // itself by name. If two labels had the same name, the one visited later would win.
    const std::function<void(ui::Control&, Labels&)> collect = [&](ui::Control& c, Labels& out) {
        // Trimmed, so that a difference in padding alone does not count as a different text.
        if (c.Type() == ui::ControlType::Label) out[c.Name] = rt::Trim(c.Caption());
        for (ui::Control* child : c.Controls())
            collect(*child, out);
    };
    // Three snapshots are needed: English with its pages drawn, French as the editor opens, and
    // French once its pages are drawn. Only the three together tell a leftover from a text that is
    // the same in both languages.
    Labels english, french, frenchDrawn;
    EditWithTimingsDerived([&](TCropNewMenu& m) {
        test::ShownTextsOf(m); // every page brought to the front
        collect(m, english);
    });
    Language = 1;
    // Opens the same form object again, not a new one, which is what lets English drawing survive
    // into this showing.
    EditWithTimingsDerived([&](TCropNewMenu& m) {
        // Has to be taken before the pages are brought to the front, since drawing them replaces
        // the very leftovers the test looks for.
        collect(m, french);
        test::ShownTextsOf(m);
        collect(m, frenchDrawn);
    });
    // Makes sure that drawing in French really changes a label. If it did not, the loop below
    // would find no difference between the French snapshots' drawn text and the English one, and
    // would pass without testing anything.
    ASSERT_NE(english.at("LabelBpot"), frenchDrawn.at("LabelBpot")) << "the production page drawn in French";
    // A label fails when its English text is still there at the French opening and changes once
    // its page is drawn. A unit that reads "cm" in all three snapshots passes, because the last
    // condition is false. ADD_FAILURE does not stop the loop, so one run lists each label at
    // fault.
    for (const auto& [name, text] : english)
        if (!text.empty() && french.at(name) == text && frenchDrawn.at(name) != text)
            ADD_FAILURE() << name << " reads \"" << text << "\" until its page is drawn in French";
}

// Every text of the window's table of captions, units and lists, in both languages, with the blanks the
// window writes them with; and every button that closes a pop-up says "close".
TEST_F(CropEditorTexts, TheFixedTextsInBothLanguages) {
    // Chooses what is compared: Caption takes the control's caption as it stands, Items takes the
    // entries of a combo box as Joined writes them.
    enum Kind { Caption, Items };
    // One row of the table. The control is given by name and looked up through Find, so a misspelt
    // name shows up when the test runs and not when it is compiled.
    struct Text {
        const char* Control;
        Kind What;
        const char* En;
        const char* Fr;
    };
    // Texts are compared exactly, so leading and trailing blanks are part of the expectation, and
    // they can differ between the languages: " Mode " in English but "Mode " in French. Rows of
    // kind Items use the bracketed form, and a literal split over two lines is joined by the
    // compiler without a blank.
    const std::vector<Text> texts = {
        {"CropNewMenu", Caption, " Crop characteristics", " Charactéristiques de la culture"},
        {"SheetDescript", Caption, " Description ", "Description "},
        {"TabSheetPureDescript", Caption, " File description  ", " Description du fichier  "},
        {"TabSheetEditFields", Caption, " Type of edit fields (cells)  ",
         " Type de champs d'édition (cellules)  "},
        {"SheetMode", Caption, " Mode ", "Mode "},
        {"DevelopmentSheet", Caption, " Development ", "Développement "},
        {"TabSheetCCo", Caption, "Initial canopy cover ", " Couverture initiale "},
        {"CanopySheet", Caption, " Canopy development  ", " Développement canopée "},
        {"TabSheetRoot", Caption, " Root deepening ", " Enfoncement racinaire "},
        {"ETSheet", Caption, " ET ", "ET "},
        {"ProductionSheet", Caption, " Production ", "Production "},
        {"TabSheetStress", Caption, " Water ", "Eau "},
        {"TabSheetStressTemp", Caption, " Temperature ", "Température "},
        {"TabSheetSalinity", Caption, " Salinity ", "Salinité "},
        {"TabGrowingPeriod", Caption, " Calendar ", "Calendrier "},
        // Lists: the classes the values fall in
        {"StartCanopySizeComboBox", Items,
         "[very small cover][small canopy cover][good canopy cover][high canopy cover][very high cover]",
         "[très petite couverture][petite couverture][bonne couverture][couverture élevée][couverture très "
         "élevée]"},
        {"CGCComboBox", Items,
         "[very slow expansion][slow expansion][moderate expansion][fast expansion][very fast expansion]",
         "[expansion très lente][expansion lente][expansion modérée][expansion rapide][expansion très "
         "rapide]"},
        {"MaximumCanopyComboBox", Items,
         "[very thinly covered][fairly covered][well covered][almost entirely covered][entirely covered]",
         "[très finement recouvert][assez couvert][bien couvert][presque entièrement][entièrement couvert]"},
        {"CanopyDeclineComboBox", Items,
         "[very slow decline][slow decline][moderate decline][fast decline][very fast decline]",
         "[déclin très lent][déclin lent][déclin modéré][déclin rapide][déclin très rapide]"},
        {"ClassZ3", Items,
         "[shallow rooted crops][shallow - medium rooted][medium rooted crops][medium - deep rooted][deep "
         "rooted crops][very deep rooted crops]",
         "[enracinement peu profond][enracinement peu profond/moyen][enracinement moyen][enracinement "
         "moyen/profond][enracinement profond][enracinement très profond]"},
        {"ClassAnaero", Items,
         "[not stressed when water logged][very tolerant to water logging][moderately tolerant to water "
         "logging][sensitive to water logging][very sensitive to water logging]",
         "[pas stressé lorsque le sol est saturé][très tolérant au sol saturé][modérément tolérant au sol "
         "saturé][sensible au sol saturé][très sensible au sol saturé]"},
        {"ClassHIadd", Items, "[none][small][moderate][strong][very strong]",
         "[aucun][petit][modéré][fort][très fort]"},
        {"ClassDistortion", Items, "[none][moderate][intermediate][strong][very strong]",
         "[non][modéré][intermédiaire][fort][très fort]"},
        {"ClassResponseECsw", Items, "[none][poor][moderate][strong][very strong]",
         "[non][faible][modéré][fort][très fort]"},
        {"ComboBoxSoilFertility", Items,
         "[No stress][Mild stress][Moderate stress][Severe stress][As calibrated]",
         "[Pas de stress][Stress léger][Stress modéré][Stress sévère][Comme calibré]"},
        {"SaveButton", Caption, "Main Menu", "Menu principal"},
        {"SettingsButton", Caption, "Program settings", "Paramètres"},
        {"RadioCalendarDays", Caption, "Calendar days", "Jours calendaires"},
        {"RadioGDDays", Caption, "Growing degree-days (GDDay)", "Degrés-jours de croissance (GDD)"},
        {"GroupBoxPlanting", Caption, " Type of planting method ", " Type de plantation "},
        {"LabelPlantDensUnit", Caption, "  plants/ha ", "  plantes/ha "},
        {"LabelCoverSeedlingUnit", Caption, "  cm2/plant ", "  cm2/plante "},
        {"UnitZrate", Caption, " cm/day ", " cm/jour "},
        {"UnitZ1", Caption, "meter", "mètre"},
        {"UnitZ3", Caption, "meter", "mètre"},
        {"UnitStop", Caption, "  m3/m3.day ", "  m3/m3.jour "},
        {"UnitSbottom", Caption, "  m3/m3.day ", "  m3/m3.jour "},
        {"UnitWPyPr", Caption, "   % of WP* ", "   % de WP* "},
        {"RadioNoCor", Caption, "None", "Aucun"},
        {"RadioZEMCor", Caption, "Adjust Ks for ETo", "Ajuster Ks pour ETo"},
        {"RadioLinLeaf", Caption, "Linear", "Linéaire"},
        {"RadioLinStom", Caption, "Linear", "Linéaire"},
        {"RadioLinSen", Caption, "Linear", "Linéaire"},
        // Every switch of a response reads as the first one does.
        {"RadioSFON", Caption, "Considered", "Considéré"},
        {"RadioSFOff", Caption, "Not considered", "Pas considéré"},
        {"RadioSaltON", Caption, "Considered", "Considéré"},
        {"RadioSaltOff", Caption, "Not considered", "Pas considéré"},
        {"CheckBoxProcent", Caption, "Keep extraction ", "Garder le modèle "},
        {"LabelWAT104", Caption, "% TAW depleted", "% TAW épuisé"},
        {"LabelWat15", Caption, "no stress ", "pas de stress "},
        {"LabelWat20", Caption, "full stress ", "stress total "},
        {"LabelT9", Caption, "no stress ", "pas de stress "},
        {"LabelT10", Caption, "full stress ", "stress total "},
        {"PanelT1", Caption, "adjustment not considered", "ajustement non considéré"},
        {"PanelT2", Caption, "adjustment not considered", "ajustement non considéré"},
        {"LabelT28", Caption, "adjustment not considered", "ajustement non considéré"},
        {"LabelT28bis", Caption, "adjustment not considered", "ajustement non considéré"},
        {"LabelSalt16", Caption, "adjustment not considered", "ajustement non considéré"},
        {"LabelSF58", Caption, "adjustment not considered", "ajustement non considéré"},
        {"BitBtnCloseCV", Caption, "close", "fermer"},
        {"ButtonPlotCVgdd", Caption, "GDDays variation in years", "Variation de GDD en années"},
        // Temperature and mode sheets
        {"GroupBoxTThres", Caption, " Threshold temperatures for crop development ",
         " Températures seuils pour le développement "},
        {"GroupBoxTrange", Caption, " Plot time range ", " Gamme de temps "},
        {"RadioRangeFile1", Caption, "Temperature file", "Gamme Fichier"},
        {"RadioRangeCycle1", Caption, "Growing period", "Période croissance"},
        {"RadioRangeFile2", Caption, "Temperature file", "Gamme Fichier"},
        {"RadioRangeCycle2", Caption, "Growing period", "Période croissance"},
        {"GroupBoxTF1", Caption, " Temperature file ", " Fichier de Température "},
        {"GroupBoxTstress", Caption, " Crop transpiration ", " Transpiration de la culture "},
        {"TabSheetKsCurveTransp", Caption, " Ks curve  ", " Courbe de Ks  "},
        {"TabSheetColdStressTransp", Caption, " Cold stress affecting crop transpiration  ",
         " Stress du froid affectant la transpiration  "},
        {"LabelTplus", Caption, "20.0 °C-day", "20.0 °C-jour"},
        {"PanelNoColdTranpStress", Caption, " no stress encountered in growing cycle ",
         " pas de stress rencontré dans le cycle de croissance "},
        {"GroupBoxTnRange", Caption, " Minimum air temperature range ", " Gamme Température minimale "},
        {"GroupBoxTxRange", Caption, " Maximum air temperature range ", " Gamme Température maximale "},
        {"GroupBoxTcold", Caption, " Pollination ", " Pollinisation "},
        {"GroupBoxTheat", Caption, " Pollination ", " Pollinisation "},
        {"LabelFailCold", Caption, "fails at ", "échoue à "},
        {"LabelModeDevelopment", Caption, "Selected Mode for development: Calendar days",
         "Mode sélectionné pour le développement: Jours calendaires"},
    };
    // Middle parts of radio button names, completed below: "GDlow" becomes RadioGDlowOFF and
    // RadioGDlowON.
    const char* pairs[] = {"GDlow", "Tcold", "Theat"};
    // Both passes use the same form, English first, so the French pass also fails if a fixed text
    // is set only once and not at each showing.
    for (int lang : {0, 1}) {
        SCOPED_TRACE(lang == 1 ? "French" : "English");
        Language = lang;
        EditWithTimingsDerived([&](TCropNewMenu& m) {
            for (const Text& t : texts) {
                SCOPED_TRACE(t.Control);
                ui::Control& c = Find(m, t.Control);
                const std::string want = lang == 1 ? t.Fr : t.En;
                if (t.What == Caption) {
                    EXPECT_EQ(c.Caption(), want);
                } else {
                    // Checks the type before the static_cast on the next line, which would be
                    // undefined for a control that is not a combo box. ASSERT leaves only the
                    // callback here, not the whole test.
                    ASSERT_NE(dynamic_cast<ui::ComboBox*>(&c), nullptr);
                    EXPECT_EQ(Joined(static_cast<ui::ComboBox&>(c).Items), want);
                }
            }
            // The stress classes of the thresholds are one list.
            for (const char* combo : {"Classpdef", "ClasspSenescence", "ClasspPollination"})
                EXPECT_EQ(dynamic_cast<ui::ComboBox&>(Find(m, combo)).Items,
                          dynamic_cast<ui::ComboBox&>(Find(m, "ClasspLeafdefUL")).Items)
                    << combo;
            // The captions of the three switches are built from their name parts, so a further
            // switch named the same way needs only its part in the array.
            for (const char* p : pairs) {
                EXPECT_EQ(Find(m, std::string("Radio") + p + "OFF").Caption(),
                          lang ? "Pas considéré" : "Not considered");
                EXPECT_EQ(Find(m, std::string("Radio") + p + "ON").Caption(),
                          lang ? "Considéré" : "Considered");
            }
            // The hints that spell out a symbol.
            EXPECT_EQ(m.LabelCCo.Hint, lang ? "couverture végétale verte" : "Green Canopy Cover");
            EXPECT_EQ(m.LabelCGC.Hint,
                      lang ? "Coefficient de croissance de la canopée" : "Canopy Growth Coefficient");
            EXPECT_EQ(m.LabelCDC.Hint,
                      lang ? "Coefficient de déclin de la canopée" : "Canopy Decline Coefficient");
            EXPECT_EQ(m.CalibrationSFButton.Caption(), lang ? "Calibrage" : "Calibrate");
            // The canopy input buttons say how the time to full canopy is set while they are shown.
            EXPECT_THAT(m.ButtonArrowUP.Hint,
                        testing::HasSubstr(lang ? "par les jours spécifiés" : "by specified days"));
            EXPECT_THAT(m.ButtonArrowDown.Hint,
                        testing::HasSubstr(lang ? "par le CGC spécifié" : "by specified CGC"));
            // The second excess-of-fruits box lists what the first does.
            EXPECT_EQ(Joined(m.ComboBoxExcessBis.Items),
                      lang ? "[très petit][petit][moyen][grand][très grand]"
                           : "[very small][  small][ medium][  large][very large]");
            // The check above fixes the words; this one ties the box to its twin, so that changing
            // the list of one box alone fails in either language.
            EXPECT_EQ(m.ComboBoxExcessBis.Items, m.Row("EditExcess")->Class->Items);
            // Every button that closes a pop-up, except the two that name what they close.
            std::vector<ui::Control*> todo{&m};
            int closers = 0;
            // Visits the whole control tree with an explicit stack, starting from the form. The
            // order of the visit does not matter, since each button is judged by itself.
            while (!todo.empty()) {
                ui::Control* c = todo.back();
                // The entry is removed before the children are added; afterwards, pop_back would
                // take off a child and leave it unchecked.
                todo.pop_back();
                todo.insert(todo.end(), c->Controls().begin(), c->Controls().end());
                // Buttons are recognised by "Close" in their name, with that capital, so a closing
                // button named otherwise is passed over and needs a check of its own.
                if (!dynamic_cast<ui::Button*>(c) || c->Name.find("Close") == std::string::npos) continue;
                if (c->Name == "BitBtnDetailsClose" || c->Name == "CloseCCxButton") continue;
                ++closers;
                EXPECT_EQ(c->Caption(), lang ? "fermer" : "close") << c->Name;
            }
            // Checked apart because its name has no "Close" in it and the walk skips it.
            EXPECT_EQ(m.BitBtnAdjPaternOFF.Caption(), lang ? "fermer" : "close");
            // Guards the walk itself: if renamed buttons no longer matched, the loop would check
            // nothing and still pass.
            EXPECT_GT(closers, 5);
            ASSERT_TRUE(m.CancelButton.Click());
        });
    }
}

// Each value of the temperature sheet that may be left out is switched by its pair of radio buttons: off
// it is -9 and its chart gives way to "adjustment not considered", on it takes the crop's usual value.
TEST_F(CropEditorTexts, TheTemperatureSwitchesSetTheirValues) {
    // Holds pointers to members and not references, because the form is only at hand inside the
    // callback, where m.*c.Off picks the button. Value is a function so that crop fields of
    // different numeric types can all be read as double.
    struct Case {
        const char* Field;
        ui::RadioButton TCropNewMenu::*Off;
        ui::RadioButton TCropNewMenu::*On;
        ui::Image TCropNewMenu::*Chart;
        std::function<double(const rep_Crop&)> Value;
        double OnValue;
    };
    const std::vector<Case> cases = {
        {"EditGDtranspLow", &TCropNewMenu::RadioGDlowOFF, &TCropNewMenu::RadioGDlowON,
         &TCropNewMenu::ChartfGDD, [](const rep_Crop& c) { return c.TranspirationGDDMin; }, 11.1},
        {"EditTcold", &TCropNewMenu::RadioTcoldOFF, &TCropNewMenu::RadioTcoldON, &TCropNewMenu::ImageKsCold,
         [](const rep_Crop& c) { return c.PollinationColdLimit; }, 8},
        {"EditTheat", &TCropNewMenu::RadioTheatOFF, &TCropNewMenu::RadioTheatON, &TCropNewMenu::ImageKsHeat,
         [](const rep_Crop& c) { return c.PollinationHeatLimit; }, 40},
    };
    // The starting values differ on purpose from the usual ones in the table: 12.5 against 11.1, 6
    // against 8 and 33 against 40. Only so can the test tell a usual value from an old one brought
    // back.
    Crop.TranspirationGDDMin = 12.5;
    Crop.PollinationColdLimit = 6;
    Crop.PollinationHeatLimit = 33;
    EditWithTimingsDerived([&](TCropNewMenu& m) {
        // Runs parallel to cases by index: the panel goes with the growing degrees, the two labels
        // with cold and heat. A new case needs its cover at the same position.
        const std::vector<ui::Control*> covers = {&m.PanelT1, &m.LabelT28, &m.LabelT28bis};
        for (size_t i = 0; i < cases.size(); ++i) {
            const Case& c = cases[i];
            SCOPED_TRACE(c.Field);
            ui::Edit& e = *m.Row(c.Field)->Edit;
            test::ShowSheetsOf(m.*c.Off);
            // The parentheses are needed because a call binds tighter than .*; the plain m.*c.Off
            // above works because c.Off is taken first.
            EXPECT_TRUE((m.*c.On).Checked());
            EXPECT_FALSE(covers[i]->Visible);
            ASSERT_TRUE((m.*c.Off).Click());
            EXPECT_EQ(c.Value(m.Work.c), -9);
            EXPECT_FALSE(e.Visible);
            EXPECT_TRUE(covers[i]->Visible);
            EXPECT_FALSE((m.*c.Chart).Visible);
            ASSERT_TRUE((m.*c.On).Click());
            // Traced for the first case: the crop opens with 12.5, switching off stores -9, and
            // switching on gives 11.1, so the 12.5 is not remembered.
            EXPECT_DOUBLE_EQ(c.Value(m.Work.c), c.OnValue) << "the usual value, not the one switched off";
            EXPECT_TRUE(e.Visible);
            EXPECT_FALSE(covers[i]->Visible);
            EXPECT_TRUE((m.*c.Chart).Visible);
        }
        // The cold stress page follows the switch of the Ks curve.
        ASSERT_TRUE(m.RadioGDlowOFF.Click());
        EXPECT_TRUE(m.PanelT2.Visible);
        EXPECT_FALSE(m.ChartColdStress.Visible);
        ASSERT_TRUE(m.CancelButton.Click());
    });
}

// The temperature of complete failure after "fails at ": with its plus sign when not negative.
TEST_F(CropEditorTexts, PollinationFailsFiveDegreesBeyondItsThreshold) {
    // Cold and Heat are the thresholds set in the crop; Tnn and Txx are the expected captions of
    // complete failure below the cold one and above the heat one.
    struct Case {
        int Cold, Heat;
        const char* Tnn;
        const char* Txx;
    };
    // Failure lies 5 degrees further out: 5 - 5 gives "+0" and 35 + 5 gives "+40"; 2 - 5 gives
    // "-3" and 38 + 5 gives "+43". The first case is there for zero, which also takes the plus
    // sign.
    for (const Case& c : {Case{5, 35, "+0 °C", "+40 °C"}, Case{2, 38, "-3 °C", "+43 °C"}}) {
        Crop.PollinationColdLimit = c.Cold;
        Crop.PollinationHeatLimit = c.Heat;
        EditWithTimingsDerived([&](TCropNewMenu& m) {
            test::ShowSheetsOf(m.LabelTnn);
            EXPECT_EQ(m.LabelTnn.Caption(), c.Tnn);
            EXPECT_EQ(m.LabelTxx.Caption(), c.Txx);
            EXPECT_TRUE(m.LabelFailCold.Visible);
            // Compares the left edge of the value with the right edge of the words before it, so
            // the value has to move if the width of those words changes.
            EXPECT_EQ(m.LabelTnn.Left, m.LabelFailCold.Left + m.LabelFailCold.Width)
                << "right after its words";
            ASSERT_TRUE(m.CancelButton.Click());
        });
    }
}

// The excess of potential fruits chosen on the temperature sheet is the one of the water stress sheet,
// and the other way round.
TEST_F(CropEditorTexts, TheTwoExcessOfFruitsBoxesGoInStep) {
    // 50 % belongs to the class at index 1, which the second box must show on opening, before
    // anything is picked.
    Crop.PotentialFruitExcess = 50;
    EditWithTimingsDerived([&](TCropNewMenu& m) {
        ui::ComboBox& first = *m.Row("EditExcess")->Class;
        test::ShowSheetsOf(m.ComboBoxExcessBis);
        EXPECT_EQ(m.ComboBoxExcessBis.ItemIndex(), 1);
        // One pick must reach three places: the working crop, the first box and the percentage
        // label. Index 3 stands for 200 %, and index 0, picked further down, for 20 %.
        ASSERT_TRUE(m.ComboBoxExcessBis.Pick(3));
        EXPECT_EQ(m.Work.c.PotentialFruitExcess, 200);
        EXPECT_EQ(first.ItemIndex(), 3);
        EXPECT_EQ(m.LabelfExcessBis.Caption(), " = 200 %");
        // The first box is on another sheet, which has to come to the front before the user can
        // pick from it.
        test::ShowSheetsOf(first);
        ASSERT_TRUE(first.Pick(0));
        EXPECT_EQ(m.Work.c.PotentialFruitExcess, 20);
        EXPECT_EQ(m.ComboBoxExcessBis.ItemIndex(), 0);
        EXPECT_EQ(m.LabelfExcessBis.Caption(), " = 20 %");
        ASSERT_TRUE(m.CancelButton.Click());
    });
    Crop.CropKind = CropKindLeafy; // no flowers: no pollination, no fruits
    // -9 marks a value that does not apply, here the excess of a crop without fruits, so the crop
    // is consistent with its new kind before the editor opens.
    Crop.PotentialFruitExcess = -9;
    EditWithTimingsDerived([&](TCropNewMenu& m) {
        EXPECT_FALSE(m.GroupBoxPollination.Visible);
        EXPECT_FALSE(m.ComboBoxExcessBis.Visible);
        EXPECT_FALSE(m.LabelfExcessBis.Visible);
        ASSERT_TRUE(m.CancelButton.Click());
    });
}

// The mode sheet shows the crop's thresholds beside the default day and names the mode: a new Tbase typed
// on the temperature sheet and a new mode are shown there at once.
TEST_F(CropEditorTexts, TheModeSheetShowsTheThresholdsTyped) {
    // Set before the editor opens, so the first two checks show that the mode sheet takes the
    // crop's thresholds on opening, with one decimal, before a sheet is visited or a field typed
    // in.
    Crop.Tbase = 8;
    Crop.Tupper = 30;
    EditWithTimingsDerived([&](TCropNewMenu& m) {
        EXPECT_EQ(m.LabelTbase.Caption(), "8.0 °C");
        EXPECT_EQ(m.LabelTx.Caption(), "30.0 °C");
        ui::Edit& tbase = *m.Row("EditTbase")->Edit;
        test::ShowSheetsOf(tbase);
        EXPECT_EQ(tbase.Parent(), &m.GroupBoxTThres);
        // TypeInto returns true when the field accepts the text. 10 stays below the Tupper of 30
        // set above, and the label on the other sheet is read straight afterwards, without going
        // back to that sheet.
        ASSERT_TRUE(test::TypeInto(tbase, "10"));
        EXPECT_EQ(m.LabelTbase.Caption(), "10.0 °C");
        // The mode chosen is named under the choice at once.
        test::ShowSheetsOf(m.RadioGDDays);
        // The default crop opens in calendar days, as the table of fixed texts expects of this
        // same label, so the new caption can only come from this click.
        ASSERT_TRUE(m.RadioGDDays.Click());
        EXPECT_EQ(m.LabelModeDevelopment.Caption(), "Selected Mode for development: Growing degree-days");
        ASSERT_TRUE(m.CancelButton.Click());
    });
}

} // namespace
