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
        {0, [] { throw rt::InOutError("/d/", 0, "file not found"); }, "\"/d/\": file not found"},
    };
    for (const Case& c : cases) {
        Language = c.Language;
        user.ExpectMessage(testing::StrEq(c.Shown));
        EXPECT_FALSE(ui::App().Guard(c.Fail));
    }
}
