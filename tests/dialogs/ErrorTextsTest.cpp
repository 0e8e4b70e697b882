// The error box of a failed read speaks the user's language, naming the file and the line.
#include "dialogs/ErrorTexts.h"
#include "RaisedMessages.h"
#include "climate_import/ImportScan.h"
#include "core/AllFieldLimits.h"
#include "core/FieldLimits.h"
#include "core/Global.h"
#include "dialogs/DialogForms.h"
#include "runtime/InOutError.h"
#include "runtime/TextFile.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"
#include "ui/Application.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

TEST(ErrorTexts, FileErrorsFollowTheLanguage) {
    // Locals are destroyed in reverse order, so the folder outlives the scripted user declared
    // after it.
    test::ProgramFolder folder;
    test::ScriptedUser user;
    CreateDialogs();
    struct Case {
        // 1 is French and 0 is English; the few English cases show that the same messages pass
        // unchanged when no translation is asked for.
        int Language;
        // Raises the error, either with a text written out here or through the reader or check
        // that words it itself. The second kind also fails when that wording changes and its
        // French is not changed with it.
        std::function<void()> Fail;
        // The whole text of the box, compared character for character, so quotes, blanks and the
        // punctuation between the parts count too.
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
             // Four dates sit inside one phrase and must come out in the same places, with their
             // month names as they were given. A later case raises only the opening of this
             // phrase, "the series covers 1 Mai 2014 to 9 Juin 2014", and expects it in English:
             // the opening alone is not taken for the longer message.
             throw rt::InOutError("/d/E.ETo", 0,
                                  "the series covers 1 Mai 2014 to 9 Juin 2014, not the simulation period 2 "
                                  "Mai 2014 to 30 Juin 2014: choose a simulation period within the series, "
                                  "or a longer series");
         },
         "\"/d/E.ETo\": la série couvre du 1 Mai 2014 au 9 Juin 2014, et non la période de simulation du 2 "
         "Mai 2014 au 30 Juin 2014: choisissez une période de simulation comprise dans la série, ou une "
         "série plus longue"},
        {1,
         [] {
             // Two quoted names and a date are carried over as they are, so "1 September 1999"
             // keeps its English month inside the French sentence. The name W.Tnx appears twice,
             // once as the file of the error and once as a value in the phrase.
             throw rt::InOutError("/d/W.Tnx", 0,
                                  "the temperature data \"W.Tnx\" do not hold the degree-days of the crop "
                                  "\"G.CRO\" from 1 September 1999: choose temperature data that cover the "
                                  "crop's cycle");
         },
         "\"/d/W.Tnx\": les données de température \"W.Tnx\" ne contiennent pas les degrés-jours de la "
         "culture "
         "\"G.CRO\" à partir du 1 September 1999: choisissez des données de température qui couvrent le "
         "cycle "
         "de la culture"},
        {1, [] { throw rt::InOutError("/d/E.ETo", 0, "the series covers 1 Mai 2014 to 9 Juin 2014"); },
         "\"/d/E.ETo\": the series covers 1 Mai 2014 to 9 Juin 2014"},
        {0, [] { throw rt::InOutError("/d/", 0, "file not found"); }, "\"/d/\": file not found"},
        // A second number or a date after a value.
        {1,
         [] {
             rt::TextReader r;
             r.OpenText("/d/P.CRO", " 185 000  : plants\n 14/04  : day\n");
             r.SkipLine();
             r.ReadInt();
         },
         "\"/d/P.CRO\", ligne 2: \"14/04\" est une date là où un nombre est attendu: écrivez le nombre de la "
         "ligne sans date (un jour par son numéro de jour)"},
        {1,
         [] {
             // Here the same first line is read instead of skipped. ReadInt must not take 185 and
             // leave 000 behind: it refuses the pair, and the advice joins the two parts into
             // 185000.
             rt::TextReader r;
             r.OpenText("/d/P.CRO", " 185 000  : plants\n");
             r.ReadInt();
         },
         "\"/d/P.CRO\", ligne 1: \"185 000\" forme deux nombres là où un seul est attendu: écrivez 185000 "
         "sans "
         "espace"},
        // A date written with a month's name, a fraction where a whole number belongs, a number in quotes.
        {1,
         [] {
             // This date is spread over three words, and the first of them is a valid whole
             // number. The message has to quote "1 mai 1992" in full, which shows that the reader
             // looked past the 1 before it judged the field.
             rt::TextReader r;
             r.OpenText("/d/P.PRM", "  1 mai 1992  : day\n");
             r.ReadInt();
         },
         "\"/d/P.PRM\", ligne 1: \"1 mai 1992\" est une date là où un nombre est attendu: écrivez le nombre "
         "de "
         "la ligne sans date (un jour par son numéro de jour)"},
        {1,
         [] {
             // A fraction is refused by ReadInt and not cut down to 50, and the message quotes it
             // as typed.
             rt::TextReader r;
             r.OpenText("/d/G.PAR", "  50.5  : depletion\n");
             r.ReadInt();
         },
         "\"/d/G.PAR\", ligne 1: \"50.5\" n'est pas un nombre entier: écrivez le nombre entier de la ligne"},
        {1,
         [] {
             // The quotes are part of the file's content here. They appear once in the message,
             // not doubled by the quotes that messages put around a refused text.
             rt::TextReader r;
             r.OpenText("/d/P.CRO", "\"0.80\"\n");
             r.ReadReal();
         },
         "\"/d/P.CRO\", ligne 1: \"0.80\" est écrit entre guillemets, comme un tableur enregistre du texte: "
         "supprimez les guillemets"},
        // What is glued to a number, and what a weather file to import holds where a record belongs.
        {1,
         [] {
             // The text starts like a number, so reading only as far as the digits go would give
             // 1. The comma in the remark after the colon is there to show that it does not turn
             // the complaint into one about a decimal comma.
             rt::TextReader r;
             r.OpenText("/d/P.CRO", "  1.#QNAN  : KcTr,x\n");
             r.ReadReal();
         },
         "\"/d/P.CRO\", ligne 1: \"1.#QNAN\" est la marque d'un tableur pour une valeur qu'il n'a pas pu "
         "calculer: écrivez la valeur"},
        {1,
         [] {
             rt::TextReader r;
             // The bytes C2 B7 are the middle dot in UTF-8. The literal is split after them
             // because a hex escape takes in every hex digit that follows: written in one piece,
             // the digits 622512 would become part of the escape.
             r.OpenText("/d/S.SOL", "  1\xC2\xB7"
                                    "622512\n");
             r.ReadReal();
         },
         "\"/d/S.SOL\", ligne 1: \"1\xC2\xB7"
         "622512\" est écrit avec \"\xC2\xB7\" dans le nombre: écrivez un point décimal, et aucun séparateur "
         "de milliers"},
        {1,
         [] {
             // A slash also stands in a date such as 14/04; with letters behind it the text is
             // reported as a number glued to what follows.
             rt::TextReader r;
             r.OpenText("/d/P.PAR", "  5/ha\n");
             r.ReadReal();
         },
         "\"/d/P.PAR\", ligne 1: \"5/ha\" est un nombre collé à ce qui le suit: écrivez le nombre seul, et "
         "un espace après lui"},
        {1, [] { throw rt::InOutError("/d/W.TXT", 2, RefusedImportLine("1992 2 NA")); },
         "\"/d/W.TXT\", ligne 2: \"NA\" marque une valeur manquante: écrivez -999 là où une valeur manque"},
        {1, [] { throw rt::InOutError("/d/W.TXT", 1, RefusedImportLine("Year Rain")); },
         "\"/d/W.TXT\", ligne 1: \"Year Rain\" est un en-tête là où un enregistrement est attendu: "
         "supprimez la ligne, car le fichier ne contient que ses enregistrements"},
        {1, [] { throw rt::InOutError("/d/W.TXT", 2, RefusedImportLine("1992 2 trace")); },
         "\"/d/W.TXT\", ligne 2: \"trace\" n'est pas un nombre: écrivez la valeur, ou -999 là où elle "
         "manque"},
        {1, [] { throw rt::InOutError("/d/I.IRR", 3, rt::RefusedNumberText("1.#INF", 1e9, "the depth")); },
         "\"/d/I.IRR\", ligne 3: la profondeur \"1.#INF\" est la marque d'un tableur pour une valeur qu'il "
         "n'a pas "
         "pu calculer: écrivez la valeur"},
        {1, [] { rt::HoldPiecesEnd("    60    25    0.5    75", 3, "/d/S.IRR", 10); },
         "\"/d/S.IRR\", ligne 10: \"60    25    0.5    75\" contient plus que les 3 nombres de sa ligne: "
         "gardez les 3 nombres de la ligne, et commencez par un mot le commentaire qui les suit"},
        // A message that a reader passes on, and the name of a field within a message.
        {1, [] { throw rt::InOutError("/d/C.IRR", 12, "the first day of a cutting rule was expected"); },
         "\"/d/C.IRR\", ligne 12: le premier jour d'une règle de coupe était attendu"},
        {1,
         [] {
             // The value is far above 2147483647, the largest 32-bit integer, so it is passed as a
             // real number and must be refused before any narrowing. The message then prints all
             // eleven digits and not a wrapped value.
             rt::WholeInRange(99999999999.0, -1000, 1000, "/d/C.IRR", 12, "the first day of a cutting rule");
         },
         "\"/d/C.IRR\", ligne 12: le premier jour d'une règle de coupe 99999999999 est hors de -1000..1000"},
        {1, [] { rt::WholeInRange(12345, 1, 9999, "/d/R.PLU", 3, "the first year of the records"); },
         "\"/d/R.PLU\", ligne 3: la première année des enregistrements 12345 est hors de 1..9999"},
        {1,
         [] {
             // Three parts are translated side by side: the row prefix, the name of the field and
             // the fault. The row number 2 is kept, and 9e99 is shown as typed, with no limits
             // named after it.
             throw rt::InOutError("/d/I.IRR", 0,
                                  "event row 2: " + rt::RefusedNumberText("9e99", INT32_MAX, "the depth"));
         },
         "\"/d/I.IRR\": ligne 2 des irrigations: la profondeur 9e99 est hors de la plage de son champ"},
        {1,
         [] { throw rt::InOutError("/d/M.CRO", 30, "unexpected end of file, expected days to flowering"); },
         "\"/d/M.CRO\", ligne 30: fin de fichier inattendue, attendu: jours jusqu'à la floraison"},
        {1,
         [] {
             // The text has three parts parted by colons: a field, a fault and an advice. Each
             // must find its French although the colon also separates the file and line from the
             // message.
             throw rt::InOutError("/d/M.CRO", 30, "sink strength: a number was expected: correct the line");
         },
         "\"/d/M.CRO\", ligne 30: force de puits: un nombre était attendu: corrigez la ligne"},
        // A number written with a decimal comma, and what to write instead.
        {1, [] { throw rt::InOutError("/d/R.PLU", 12, rt::RefusedNumberText("2,7") + ": correct the line"); },
         "\"/d/R.PLU\", ligne 12: \"2,7\" est écrit avec une virgule: écrivez un point décimal, et aucun "
         "séparateur de milliers: corrigez la ligne"},
        // A file saved as UTF-16, a table saved as CSV, a whole number with a point between thousands, a
        // crop with no day in its simulation.
        {1,
         [] {
             throw rt::InOutError(
                 "/d/S.SOL", 0,
                 "the file is saved as Unicode (UTF-16), not as plain text: save it as plain "
                 "text (ANSI or UTF-8)");
         },
         "\"/d/S.SOL\": le fichier est enregistré en Unicode (UTF-16), et non en texte brut: enregistrez-le "
         "en "
         "texte brut (ANSI ou UTF-8)"},
        {1, [] { throw rt::InOutError("/d/T.Tnx", 9, rt::RefusedNumberText("3.6,8.1")); },
         "\"/d/T.Tnx\", ligne 9: \"3.6,8.1\" contient des valeurs séparées par des virgules, comme un "
         "tableau "
         "enregistré en CSV: séparez les valeurs par des espaces, et écrivez un point décimal"},
        // A row saved with semicolons, a number glued to its unit, a date written year first: said so on
        // the lines that carry them, as on a field of a grid.
        {1, [] { rt::HoldRecordEnd("  45;25;0,5", 4, 3, "/d/S.IRR", 10); },
         "\"/d/S.IRR\", ligne 10: \"45;25;0,5\" contient des valeurs séparées par des points-virgules, comme "
         "un "
         "tableau enregistré en CSV: séparez les valeurs par des espaces, et écrivez un point décimal"},
        {1,
         [] {
             // The same semicolon fault as in the case before, now behind a row prefix and a field
             // name. Only the "45;25" of one cell is quoted here, where the line of the file was
             // quoted with all its values.
             throw rt::InOutError("/d/I.IRR", 0,
                                  "event row 2: " + rt::RefusedNumberText("45;25", INT32_MAX, "the depth"));
         },
         "\"/d/I.IRR\": ligne 2 des irrigations: la profondeur \"45;25\" contient des valeurs séparées par "
         "des "
         "points-virgules, comme un tableau enregistré en CSV: séparez les valeurs par des espaces, et "
         "écrivez "
         "un point décimal"},
        // A field left empty in a station file to import, and a whole depth written with a decimal comma.
        {1,
         [] {
             // The phrase holds the numbers 2, 1 and 3, all different, so a translation that put
             // them in another order would not match.
             throw rt::InOutError("/d/S.TXT", 2,
                                  "the line holds 2 values where line 1 holds 3: a field between two tabs is "
                                  "empty: write its value, or -999 where it is missing");
         },
         "\"/d/S.TXT\", ligne 2: la ligne contient 2 valeurs là où la ligne 1 en contient 3: un champ entre "
         "deux "
         "tabulations est vide: écrivez sa valeur, ou -999 là où elle manque"},
        {1, [] { HoldWholePiece("30,5", limits::IrrigationDepth, "/d/S.IRR", 10); },
         "\"/d/S.IRR\", ligne 10: la lame d'irrigation (mm) \"30,5\" n'est pas un nombre entier"},
        {1,
         [] {
             // Letters straight after the digits are reported as a unit, with other advice than
             // "5/ha" gets: the number is to be written without its unit, not with a blank after
             // it.
             rt::TextReader r;
             r.OpenText("/d/C.MAN", "  105days\n");
             r.ReadDayNumber();
         },
         "\"/d/C.MAN\", ligne 1: \"105days\" est un nombre collé à une unité: écrivez le nombre sans son "
         "unité"},
        {1,
         [] {
             // The year comes first, and the month has a letter outside ASCII, given as its UTF-8
             // bytes. This literal needs no split, since the j after the escape is not a hex
             // digit. The date is quoted up to and including its last point.
             rt::TextReader r;
             r.OpenText("/d/S.IRR", "  1992. m\xC3\xA1jus 1.\n");
             r.ReadDayNumber();
         },
         "\"/d/S.IRR\", ligne 1: \"1992. m\xC3\xA1jus 1.\" est une date là où un nombre est attendu: écrivez "
         "le "
         "nombre de la ligne sans date (un jour par son numéro de jour)"},
        {1,
         [] {
             // One point before three digits can be read in two ways, so the message offers both,
             // 185000 and 185, and leaves the choice to the user. The next case, "1.000.000", has
             // two points and therefore only one reading, so its message gives 1000000 outright.
             throw rt::InOutError("/d/P.CRO", 45,
                                  "sink strength: " + rt::WholeNumberExpected("  185.000  : plants", "-"));
         },
         "\"/d/P.CRO\", ligne 45: force de puits: \"185.000\" peut valoir 185000, avec un point entre les "
         "milliers, ou 185: écrivez le nombre entier sans point"},
        {1, [] { throw rt::InOutError("/d/P.PRM", 6, rt::WholeNumberExpected(" 1.000.000", "-")); },
         "\"/d/P.PRM\", ligne 6: \"1.000.000\" est écrit avec des points entre les milliers: écrivez 1000000 "
         "sans point"},
        {1,
         [] {
             // Five numbers go through one phrase: the run, the two days of the cropping period
             // and the two of the simulation period. The cropping period ends at day 124, long
             // before day 33604, so the periods have no day in common, as the message says.
             throw rt::InOutError("/d/P.PRM", 53,
                                  "run 2 has no day of its cropping period (days 1 to 124) within its "
                                  "simulation period (days 33604 to 33968): correct the cropping period or "
                                  "the simulation period");
         },
         "\"/d/P.PRM\", ligne 53: la simulation 2 n'a aucun jour de sa période de culture (jours 1 à 124) "
         "dans "
         "sa période de simulation (jours 33604 à 33968): corrigez la période de culture ou la période de "
         "simulation"},
        // A table's lines out of the order or the place the file gives them.
        {1, [] { throw rt::InOutError("/d/S.IRR", 13, "the days must ascend: day 10 follows day 50"); },
         "\"/d/S.IRR\", ligne 13: les jours doivent se suivre en ordre croissant: le jour 10 suit le jour "
         "50"},
        {1,
         [] {
             throw rt::InOutError(
                 "/d/S.OFF", 16,
                 "the event says \"before season\", but the counts give 2 events before and 1 "
                 "after the season (lines 6 and 8): correct the counts");
         },
         "\"/d/S.OFF\", ligne 16: l'irrigation indique \"before season\", mais les nombres donnent 2 "
         "irrigations avant et 1 après la saison (lignes 6 et 8): corrigez les nombres"},
        {1,
         [] {
             // The name of the field contains brackets and a percent sign of its own, and the
             // value 35 follows it directly. The name has to be found whole, or the value would be
             // taken from the wrong place.
             throw rt::InOutError("/d/S.IRR", 4,
                                  "the soil surface wetted by irrigation (%) 35 is not a multiple of 10");
         },
         "\"/d/S.IRR\", ligne 4: la surface du sol humectée par l'irrigation (%) 35 n'est pas un multiple de "
         "10"},
        {0, [] { rt::WholeInRange(12345, 1, 9999, "/d/R.PLU", 3, "the first year of the records"); },
         "\"/d/R.PLU\", line 3: the first year of the records 12345 lies outside 1..9999"},
        // A number cut by a blank and a separator, and an empty field of a row, in the rule's own words.
        {1, [] { rt::HoldRowFields("  1950    356 ,54", "/d/C.CO2", 5); },
         "\"/d/C.CO2\", ligne 5: \"356 ,54\" est un nombre coupé par un espace et \",\": écrivez-le sans "
         "l'espace, avec un point décimal et sans séparateur de milliers"},
        {1, [] { rt::HoldRowFields("  60\t\t25\t0.5", "/d/S.IRR", 10); },
         "\"/d/S.IRR\", ligne 10: le champ après \"60\" est vide, entre deux tabulations: écrivez sa valeur, "
         "ou retirez une des tabulations"},
    };
    for (const Case& c : cases) {
        // Language is shared by the whole program and is read when the error is shown, so it has
        // to be set before Guard runs.
        Language = c.Language;
        // The box opens and is answered while Guard is still running, so the expected text must be
        // in place beforehand.
        user.ExpectMessage(testing::StrEq(c.Shown));
        // Guard catches what Fail throws, shows it and returns false, so the loop goes on with the
        // next case.
        EXPECT_FALSE(ui::App().Guard(c.Fail));
        // The title is looked at after the call, on the last message recorded, which is the one
        // this case has just caused.
        EXPECT_EQ(user.Messages().back().Title, c.Language == 1 ? "Erreur" : "Error");
    }
}

// Every kind of box has its title in the user's language; a plain box carries the program's name.
TEST(ErrorTexts, MessageBoxTitlesFollowTheLanguage) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    CreateDialogs();
    // Only the titles matter here, so the boxes are let through without an expected text for each.
    user.AllowMessages();
    struct Case {
        ui::TMsgDlgType Type;
        const char* English;
        const char* French;
    } cases[] = {{ui::mtWarning, "Warning", "Avertissement"},
                 {ui::mtError, "Error", "Erreur"},
                 {ui::mtInformation, "Information", "Information"},
                 {ui::mtConfirmation, "Confirm", "Confirmation"}};
    // Both languages are tried for each type. "Information" is spelled the same in both, so that
    // row alone could not tell them apart.
    for (int language : {0, 1}) {
        Language = language;
        for (const Case& c : cases) {
            ui::MessageDlg("text", c.Type, ui::mbOK);
            EXPECT_EQ(user.Messages().back().Title, language == 1 ? c.French : c.English);
        }
        // ShowMessage takes no type, so there is no word to translate, and the title is the same
        // in both languages.
        ui::ShowMessage("text");
        EXPECT_EQ(user.Messages().back().Title, ui::App().Title);
    }
}

namespace {

// The messages of the file errors raised in `sources` that a French session reads in English, each with
// the run of words left untranslated.
std::vector<std::string> UntranslatedErrors(const std::vector<test::SourceFile>& sources) {
    // One entry for each run found untranslated, as file, line, run and the full text shown, so
    // one message can give several entries.
    std::vector<std::string> faults;
    // Language is shared, so the caller's value is put back at the end; otherwise a later check
    // would run in French.
    const int before = Language;
    Language = 1;
    // The raises are found by reading the source text, not by running it. Values known only at run
    // time are filled in with 7, so that "the day " + day + " holds no record" becomes "the day 7
    // holds no record".
    for (const test::RaisedMessage& m : test::RaisedMessages(sources)) {
        const std::string shown = LanguageErrorText(rt::InOutError("f", 0, m.Text()));
        // A run is a stretch of fixed English text between two values. Finding it unchanged in the
        // translated text means that this part had no French, even if the rest of the message was
        // translated.
        for (const std::string& run : m.EnglishRuns())
            if (shown.find(run) != std::string::npos)
                faults.push_back(m.File + ":" + std::to_string(m.Line) + ": \"" + run + "\" in \"" + shown +
                                 "\"");
    }
    Language = before;
    return faults;
}

} // namespace

// Each message of a file error that the program raises reads in French in a French session: the check
// reads every raise in the sources, follows a message through the functions that carry it, and refuses a
// message left in English.
TEST(ErrorTexts, EveryFileErrorTheProgramRaisesHasItsFrenchText) {
    // Small violations first: a new message without its French text.
    EXPECT_THAT(
        UntranslatedErrors({{"New.cpp", "throw rt::InOutError(name, 3, \"the moon is not a cheese\");"}}),
        testing::ElementsAre(testing::HasSubstr("New.cpp:1: \"the moon is not a cheese\"")));
    // The value splits this message into two runs, "the day " and " holds no record", and either
    // may be reported. Contains therefore asks for the second one and allows for others beside it.
    // The doubled quote before f is the closing of the report's own quote and that of the file
    // name.
    EXPECT_THAT(
        UntranslatedErrors({{"New.cpp", "f.Fail(std::string(\"the day \") + day + \" holds no record\");"}}),
        testing::Contains(testing::HasSubstr("\" holds no record\" in \"\"f\": the day 7 holds no record")));
    // The opposite case: a text that has its French must give no entry, or the check would refuse
    // everything.
    EXPECT_THAT(UntranslatedErrors({{"Old.cpp", "throw rt::InOutError(name, 0, \"file not found\");"}}),
                testing::IsEmpty());
    // A message carried by a function that raises it.
    const test::SourceFile entryError{"Cuts.cpp",
                                      "[[noreturn]] void EntryError(int lineNr, const std::string& what) {\n"
                                      "    throw rt::InOutError(List.FileName(), lineNr, what);\n"
                                      "}\n"};
    EXPECT_THAT(UntranslatedErrors({entryError,
                                    {"New.cpp", "void Read() {\n"
                                                "    EntryError(7, rt::NumberExpected(rest, \"the "
                                                "moon was expected\"));\n"
                                                "}\n"}}),
                testing::ElementsAre(testing::HasSubstr("New.cpp:2: \"the moon was expected\"")));
    // A field name that a range check of another file puts into its message, through a member that passes
    // it on; and a lambda that makes its message of the field it is given.
    const test::SourceFile range{
        "Range.cpp",
        "int WholeInRange(double value, int low, int high, const std::string& file, int line,\n"
        "                 const std::string& field) {\n"
        "    if (!(value >= low && value <= high))\n"
        "        throw InOutError(file, line, field + \" \" + FloatToStr(value) + \" lies outside \" +\n"
        "                                         std::to_string(low) + \"..\" + std::to_string(high));\n"
        "    return value;\n"
        "}\n"
        "int TextReader::InRange(int value, int low, int high, const std::string& field) const {\n"
        "    return rt::WholeInRange(value, low, high, path_, LineNumber() - 1, field);\n"
        "}\n"};
    // The field travels in two steps: it is the fourth argument of InRange, which hands it to
    // WholeInRange as the sixth, where it enters the message. The frame "est hors de" is
    // translated and the name is not, so the name alone is reported. Value and limits all appear
    // as 7, whatever the call passes.
    EXPECT_THAT(
        UntranslatedErrors({range,
                            {"New.cpp", "const int y = f.InRange(f.ReadInt(), 1, 9, \"the colour "
                                        "of the moon\");"}}),
        testing::ElementsAre(testing::HasSubstr("New.cpp:1: \"the colour of the moon\" in \"\"f\": the "
                                                "colour of the moon 7 est hors de 7..7\"")));
    EXPECT_THAT(UntranslatedErrors(
                    {{"New.cpp", "const auto held = [&](double value, const char* what) {\n"
                                 "    throw rt::InOutError(f, i, std::string(\"the \") + what + \" \" + "
                                 "rt::FloatToStr(value) + \" lies outside the range of its field\");\n"
                                 "};\n"
                                 "held(day, \"moon\");\n"}}),
                testing::ElementsAre(testing::HasSubstr("New.cpp:4: \"the moon \" in")));
    // A function that makes the text of a message from the field it is given.
    EXPECT_THAT(
        UntranslatedErrors({{"New.cpp", "std::string Missing(const char* field) {\n"
                                        "    return std::string(field) + \" is missing from the moon\";\n"
                                        "}\n"
                                        "void Read() { f.Fail(Missing(\"the year\")); }\n"}}),
        testing::Contains(testing::HasSubstr("New.cpp:4: \" is missing from the moon\" in")));
    // The same carriers with texts that have their French.
    EXPECT_THAT(
        UntranslatedErrors({entryError,
                            range,
                            {"Old.cpp", "EntryError(3, \"a number was expected: correct the line\");\n"
                                        "y = f.InRange(f.ReadInt(), 1, 9, \"the year\");"}}),
        testing::IsEmpty());

    namespace fs = std::filesystem;
    // All the files are gathered first and checked together, because a message written in one file
    // may be raised by a function of another, as Cuts.cpp and Range.cpp show above. Checked one by
    // one, such a message would lose its way to the throw.
    std::vector<test::SourceFile> sources;
    for (const auto& entry : fs::recursive_directory_iterator(SELVANOR_SOURCE_DIR)) {
        const std::string ext = entry.path().extension().string();
        if (ext != ".cpp" && ext != ".h") continue;
        // Binary mode gives the bytes as they are stored, without any change to the line ends.
        std::ifstream in(entry.path(), std::ios::binary);
        // The path is kept relative to the source folder, so that a reported fault begins with a
        // short file name that can be looked up.
        sources.push_back(
            {fs::relative(entry.path(), SELVANOR_SOURCE_DIR).string(),
             std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>())});
    }
    // Without this, a wrong or empty folder would yield no sources and therefore no faults, and
    // the test would pass without having checked anything.
    EXPECT_GT(sources.size(), 100u) << "the sources were not found";
    // Each fault is a failure of its own, so one run lists all the messages that still need their
    // French.
    for (const std::string& fault : UntranslatedErrors(sources))
        ADD_FAILURE() << "a French session reads " << fault;
}

// A file refused for a value beyond a field's limits names the field, the value and the limits in French
// too, also within a horizon of a soil.
TEST(ErrorTexts, EveryRefusalBeyondTheLimitsOfAFieldIsShownInFrench) {
    // Kept so that the French set for this loop does not stay on for the tests that follow.
    const int language = Language;
    Language = 1;
    for (const FieldLimits* l : AllFieldLimits()) {
        SCOPED_TRACE(l->English);
        // A field whose upper limit is infinite has no range to print, so its message says that -5
        // is below the lower limit; a field with two limits says that -5 lies outside them.
        const std::string french =
            std::string(l->French) + " -5 " + (std::isinf(l->High) ? "est inférieur à " : "est hors de ");
        // Only the start is compared: the name, the value and the wording. The limits printed
        // after it are left out, so this check does not depend on how each of them is formatted.
        EXPECT_THAT(LanguageErrorText(rt::InOutError("f", 3, BeyondLimitsText(-5, *l))),
                    testing::StartsWith("\"f\", ligne 3: " + french));
        // "horizon 2: " reads the same in both languages, so it must come through unchanged while
        // the field behind it is still recognised.
        EXPECT_THAT(LanguageErrorText(rt::InOutError("f", 9, "horizon 2: " + BeyondLimitsText(-5, *l))),
                    testing::StartsWith("\"f\", ligne 9: horizon 2: " + french));
    }
    Language = language;
}
