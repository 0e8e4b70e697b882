// The error box of a failed read speaks the user's language, naming the file and the line.
#include "core/Global.h"
#include "dialogs/DialogForms.h"
#include "runtime/InOutError.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"
#include "ui/Application.h"

#include <stdexcept>

TEST(ErrorTexts, FileErrorsFollowTheLanguage) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    CreateDialogs();
    struct Case {
        int Language;
        std::function<void()> Fail;
        const char* Shown;
    } cases[] = {
        {1, [] { throw rt::InOutError("/d/Rain.PLU", 11, "the record does not start with a number"); },
         "\"/d/Rain.PLU\", ligne 11: l'enregistrement ne commence pas par un nombre"},
        {1, [] { throw rt::InOutError("/d/", 0, "file not found"); }, "\"/d/\": fichier introuvable"},
        {1, [] { throw rt::InOutError("/d/T.Tnx", 0, "no record for day 38107"); },
         "\"/d/T.Tnx\": aucun enregistrement pour le jour 38107"},
        {1, [] { throw rt::ConvertError("abc"); }, "'abc' n'est pas un nombre valide"},
        // A phrase with values within it keeps them in their order.
        {1,
         [] {
             throw rt::InOutError("/d/E.ETo", 0,
                                  "the series covers 1 Mai 2014 to 9 Juin 2014, not the simulation period 2 "
                                  "Mai 2014 to 30 Juin 2014");
         },
         "\"/d/E.ETo\": la série couvre du 1 Mai 2014 au 9 Juin 2014, et non la période de simulation du 2 "
         "Mai "
         "2014 au 30 Juin 2014"},
        {1, [] { throw rt::InOutError("/d/E.ETo", 0, "the series covers 1 Mai 2014 to 9 Juin 2014"); },
         "\"/d/E.ETo\": the series covers 1 Mai 2014 to 9 Juin 2014"},
        {0, [] { throw rt::InOutError("/d/", 0, "file not found"); }, "\"/d/\": file not found"},
    };
    for (const Case& c : cases) {
        Language = c.Language;
        user.ExpectMessage(testing::StrEq(c.Shown));
        EXPECT_FALSE(ui::App().Guard(c.Fail));
        EXPECT_EQ(user.Messages().back().Title, c.Language == 1 ? "Erreur" : "Error");
    }
}

// Every kind of box has its title in the user's language; a plain box carries the program's name.
TEST(ErrorTexts, MessageBoxTitlesFollowTheLanguage) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    CreateDialogs();
    user.AllowMessages();
    struct Case {
        ui::TMsgDlgType Type;
        const char* English;
        const char* French;
    } cases[] = {{ui::mtWarning, "Warning", "Avertissement"},
                 {ui::mtError, "Error", "Erreur"},
                 {ui::mtInformation, "Information", "Information"},
                 {ui::mtConfirmation, "Confirm", "Confirmation"}};
    for (int language : {0, 1}) {
        Language = language;
        for (const Case& c : cases) {
            ui::MessageDlg("text", c.Type, ui::mbOK);
            EXPECT_EQ(user.Messages().back().Title, language == 1 ? c.French : c.English);
        }
        ui::ShowMessage("text");
        EXPECT_EQ(user.Messages().back().Title, ui::App().Title);
    }
}
