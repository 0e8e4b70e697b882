/*
 * Gives error messages, message box titles and button captions in French when Language is 1,
 * through three functions that InstallLanguageErrorText() sets on ui::Application.
 * LanguageErrorText() puts the file and line in front where the exception has them, and hands the
 * reason to French(). French() tries the phrase tables in a fixed order, takes the first fit, and
 * calls itself for the values inside a phrase, so that a reason nested in another message is
 * translated too. A message that fits no table keeps its wording. The order of the tables, and of
 * the entries in some of them, decides the result.
 */
#include "dialogs/ErrorTexts.h"

#include "core/AllFieldLimits.h"
#include "core/EnvironmentRefusal.h"
#include "core/FieldLimits.h"
#include "core/Global.h"
#include "runtime/InOutError.h"
#include "ui/Application.h"

#include <iterator>
#include <utility>
#include <vector>

namespace {

// One message, or one part of a message, in both languages. In the tables read through ValuesOf(),
// the French needs exactly as many "{}" as the English, because WithValuesIn() looks for one mark
// in the French for each value found. The members are bare pointers, so the texts must outlive the
// table, as string literals do.
struct Phrase {
    // The key of the lookup, compared character by character with its case, blanks and
    // punctuation. A message reworded where it is raised but not here no longer fits its entry,
    // and can then reach the user in English.
    const char* English;
    // The replacement. Where it is joined to other text it must keep the blank or colon at its
    // edge, because nothing is inserted between the parts: " n'est pas un nombre" needs its first
    // blank, or the value before it would run into the word.
    const char* French;
};

// Whole phrases first, then the beginnings and ends of phrases that carry a value.
const Phrase WholePhrases[] = {
    {"file not found", "fichier introuvable"},
    {"file not found: put the series in the folder of the climate file, or choose another climate file",
     "fichier introuvable: placez la série dans le dossier du fichier climatique, ou choisissez un autre "
     "fichier climatique"},
    {"cannot open the file for reading", "impossible d'ouvrir le fichier en lecture"},
    {"the file is saved as Unicode (UTF-16), not as plain text: save it as plain text (ANSI or UTF-8)",
     "le fichier est enregistré en Unicode (UTF-16), et non en texte brut: enregistrez-le en texte brut "
     "(ANSI ou UTF-8)"},
    {"cannot open the file for appending", "impossible d'ouvrir le fichier pour y ajouter"},
    {"read error", "erreur de lecture"},
    {"write error", "erreur d'écriture"},
    {"cannot replace the file", "impossible de remplacer le fichier"},
    {"cannot erase the file", "impossible de supprimer le fichier"},
    {"file not open", "fichier non ouvert"},
    {"file not open for writing", "fichier non ouvert en écriture"},
    {"the record does not start with a number", "l'enregistrement ne commence pas par un nombre"},
    {"unexpected end of file in the header", "fin de fichier inattendue dans l'en-tête"},
    {"the file ends before the last record", "le fichier se termine avant le dernier enregistrement"},
    {"the series holds no records", "la série ne contient aucun enregistrement"},
    {"the series holds no record", "la série ne contient aucun enregistrement"},
    {"the series is neither daily, 10-daily nor monthly",
     "la série n'est ni journalière, ni décadaire, ni mensuelle"},
    {"the file holds no CO2 concentration", "le fichier ne contient aucune concentration de CO2"},
    {"the groundwater table holds no observation", "la nappe phréatique ne contient aucune observation"},
    {"the climate file of the run cannot be found",
     "impossible de trouver le fichier climatique de la simulation"},
    {"the temperature series cannot be found", "impossible de trouver la série de températures"},
    {"the line is blank, but records follow it: remove the line, or write on it the record of its day or "
     "period",
     "la ligne est vide, mais des enregistrements la suivent: supprimez la ligne, ou écrivez-y "
     "l'enregistrement de son jour ou de sa période"},
    {"the records of the series end here", "les enregistrements de la série s'arrêtent ici"},
    {"cannot create the file", "impossible de créer le fichier"},
    {"cannot rename: the file does not exist", "impossible de renommer: le fichier n'existe pas"},
    {"cannot copy: the file does not exist", "impossible de copier: le fichier n'existe pas"},
    {"picture file not found", "fichier image introuvable"},
    {"cannot write the picture", "impossible d'écrire l'image"},
    {"a number was expected: correct the line", "un nombre était attendu: corrigez la ligne"},
    {"a whole number was expected: correct the line", "un nombre entier était attendu: corrigez la ligne"},
    {"a minimum and a maximum temperature were expected",
     "une température minimale et une température maximale étaient attendues"},
    {"a year and its CO2 concentration were expected",
     "une année et sa concentration en CO2 étaient attendues"},
    {"a year and its value were expected", "une année et sa valeur étaient attendues"},
    {"the years do not ascend", "les années ne se suivent pas en ordre croissant"},
    {"the first day of the records must lie between 1 and 31",
     "le premier jour des enregistrements doit être compris entre 1 et 31"},
    {"the first month of the records must lie between 1 and 12",
     "le premier mois des enregistrements doit être compris entre 1 et 12"},
    {"the first month of the series is not 1..12",
     "le premier mois de la série n'est pas compris entre 1 et 12"},
    {"the file to append the monthly means to does not exist",
     "le fichier auquel ajouter les moyennes mensuelles n'existe pas"},
    {"the climate of the run was not written: its series file is missing",
     "le climat de la simulation n'a pas été écrit: son fichier de série manque"},
    {"no columns of the file are known", "aucune colonne du fichier n'est connue"},
    {"a fixed onset needs its onset day", "un début fixe demande son jour de début"},
    {"the onset day must lie between 1 and 366", "le jour de début doit être compris entre 1 et 366"},
    {"the month of the first observation must lie between 1 and 12",
     "le mois de la première observation doit être compris entre 1 et 12"},
    {"an observation needs its day, depth and salinity",
     "une observation demande son jour, sa profondeur et sa salinité"},
    {"an observation needs its day, depth (m) and ECw (dS/m)",
     "une observation demande son jour, sa profondeur (m) et son ECw (dS/m)"},
    {"a variable groundwater table needs at least one observation",
     "une nappe phréatique variable demande au moins une observation"},
    {"thickness must be above 0 m", "l'épaisseur doit dépasser 0 m"},
    {"a soil textural class line needs SAT, FC, PWP and Ksat",
     "une ligne de classe texturale demande SAT, CC, PFP et Ksat"},
    {"a soil textural class row holds fewer than four numbers",
     "une ligne de classe texturale contient moins de quatre nombres"},
    {"the day and depth of an irrigation event were expected",
     "le jour et la lame d'une irrigation étaient attendus"},
    {"an irrigation event needs its day and its depth (mm)",
     "une irrigation demande son jour et sa lame (mm)"},
    {"a generation rule needs its first day, time value and depth value as whole numbers",
     "une règle de génération demande son premier jour, sa valeur de temps et sa valeur de lame en nombres "
     "entiers"},
    {"a generation rule needs its from day, time value and depth value as whole numbers",
     "une règle de génération demande son jour de départ, sa valeur de temps et sa valeur de lame en nombres "
     "entiers"},
    {"the file holds no generation rule: type a rule here, its first day 1 and its time and depth values, or "
     "choose another mode of irrigation",
     "le fichier ne contient aucune règle de génération : tapez ici une règle, son premier jour 1 et ses "
     "valeurs de temps et de lame, ou choisissez un autre mode d'irrigation"},
    {"a harvest day (a whole number) was expected", "un jour de récolte (un nombre entier) était attendu"},
    {"a cutting rule needs its first day (a whole number) and its value",
     "une règle de coupe demande son premier jour (un nombre entier) et sa valeur"},
    {"the flag after the value must be 0 or 1", "l'indicateur après la valeur doit être 0 ou 1"},
    {"the file holds revised values, not the state of the last simulated day",
     "le fichier contient des valeurs révisées, et non l'état du dernier jour simulé"},
    {"the first day of the observations is not a day", "le premier jour des observations n'est pas un jour"},
    {"the first month of the observations is not a month",
     "le premier mois des observations n'est pas un mois"},
    {"the first day is not a day", "le premier jour n'est pas un jour"},
    {"the first month is not a month", "le premier mois n'est pas un mois"},
    {"an observation line needs a day number", "une ligne d'observation demande un numéro de jour"},
    {"the day number is out of range", "le numéro du jour est hors limites"},
    {"a daily line needs day, month, year, DAP and stage",
     "une ligne journalière demande le jour, le mois, l'année, DAP et le stade"},
    {"a harvest event was expected (number, date, DAP, interval, biomass and yield)",
     "une récolte était attendue (numéro, date, DAP, intervalle, biomasse et rendement)"},
    {"the project holds no run", "le projet ne contient aucune simulation"},
    {"the project holds no run to take the files of added runs from",
     "le projet ne contient aucune simulation dont prendre les fichiers des simulations ajoutées"},
    {"the run was not prepared", "la simulation n'a pas été préparée"},
    {"the first day of a cutting rule was expected", "le premier jour d'une règle de coupe était attendu"},
    {"the interval in days of a cutting rule was expected",
     "l'intervalle en jours d'une règle de coupe était attendu"},
    {"the value of a cutting rule was expected", "la valeur d'une règle de coupe était attendue"},
    {"the day of a cutting was expected", "le jour d'une coupe était attendu"},
    {"thickness expected", "épaisseur attendue"},
    {"SAT expected", "SAT attendu"},
    {"FC expected", "CC attendue"},
    {"WP expected", "PFP attendu"},
    {"Ksat expected", "Ksat attendu"},
    {"CRa expected", "CRa attendu"},
    {"CRb expected", "CRb attendu"},
    {"penetrability expected", "pénétrabilité attendue"},
    {"gravel mass expected", "masse de graviers attendue"},
    // What a reader expected when the file ended.
    {"a line", "une ligne"},
    {"a number", "un nombre"},
    {"a whole number", "un nombre entier"},
    {"a day number", "un numéro de jour"},
    {"numbers", "des nombres"},
    {"whole numbers", "des nombres entiers"},
};
// The names of the fields of the files, as a message names the field it refuses: alone ("unexpected end
// of file, expected base temperature"), or leading a phrase of AfterField ("the year 1e99 lies outside
// 1..9999").
const Phrase Fields[] = {
    {"the number", "le nombre"},
    {"the day", "le jour"},
    {"the year", "l'année"},
    {"the depth", "la profondeur"},
    {"the value", "la valeur"},
    {"the ECw", "l'ECw"},
    {"the day number", "le numéro du jour"},
    {"the rain", "la pluie"},
    {"the minimum temperature", "la température minimale"},
    {"the maximum temperature", "la température maximale"},
    {"the ETo", "l'ETo"},
    {"the first day", "le premier jour"},
    {"the first year", "la première année"},
    {"the harvest day", "le jour de récolte"},
    {"the from day", "le jour de départ"},
    {"the time value", "la valeur de temps"},
    {"the depth value", "la valeur de lame"},
    {"the first day of the window", "le premier jour de la fenêtre"},
    {"the length of the window", "la durée de la fenêtre"},
    {"the number of days of the window", "le nombre de jours de la fenêtre"},
    {"the value of the criterion", "la valeur du critère"},
    {"the first day of the list of cuttings", "le premier jour de la liste des coupes"},
    {"the first year of the records", "la première année des enregistrements"},
    {"the depth (cm)", "la profondeur (cm)"},
    {"the depth (mm)", "la lame (mm)"},
    {"the day of the first observation", "le jour de la première observation"},
    {"the year of the first observation", "l'année de la première observation"},
    {"the day of the event", "le jour de l'irrigation"},
    {"the depth of the event", "la lame de l'irrigation"},
    {"the first day of a cutting rule", "le premier jour d'une règle de coupe"},
    {"the day of a cutting", "le jour d'une coupe"},
    {"the day of an observation", "le jour d'une observation"},
    {"the first year of the observations", "la première année des observations"},
    {"the sowing rate", "la densité de semis"},
    {"the 1000 seed mass", "la masse de 1000 graines"},
    {"the germination rate", "le taux de germination"},
    {"the row spacing", "l'écartement des rangs"},
    {"the plant spacing", "l'écartement des plants"},
    // The lines of a crop file.
    {"version", "version"},
    {"protection", "protection"},
    {"crop kind", "type de culture"},
    {"planting method", "mode de plantation"},
    {"mode of the crop cycle", "mode du cycle cultural"},
    {"adjustment of p to ETo", "ajustement de p à l'ETo"},
    {"base temperature", "température de base"},
    {"upper temperature", "température supérieure"},
    {"degree-days of the crop cycle", "degrés-jours du cycle cultural"},
    {"p-exp upper threshold", "seuil supérieur de p-exp"},
    {"p-exp lower threshold", "seuil inférieur de p-exp"},
    {"shape of the expansion stress", "forme du stress d'expansion"},
    {"p-sto upper threshold", "seuil supérieur de p-sto"},
    {"shape of the stomatal stress", "forme du stress stomatique"},
    {"p-sen upper threshold", "seuil supérieur de p-sen"},
    {"shape of the senescence stress", "forme du stress de sénescence"},
    {"p-pol upper threshold", "seuil supérieur de p-pol"},
    {"anaerobiotic point", "point d'anaérobiose"},
    {"soil fertility stress of the calibration", "stress de fertilité du sol du calibrage"},
    {"fertility response shape of canopy expansion",
     "forme de la réponse de l'expansion du couvert à la fertilité"},
    {"fertility response shape of maximum canopy cover",
     "forme de la réponse de la couverture maximale à la fertilité"},
    {"fertility response shape of water productivity",
     "forme de la réponse de la productivité de l'eau à la fertilité"},
    {"fertility response shape of canopy decline", "forme de la réponse du déclin du couvert à la fertilité"},
    {"lower ECe threshold", "seuil inférieur de l'ECe"},
    {"upper ECe threshold", "seuil supérieur de l'ECe"},
    {"canopy distortion by salinity", "déformation du couvert par la salinité"},
    {"stomatal response to ECsw", "réponse stomatique à l'ECsw"},
    {"decline of the crop coefficient", "déclin du coefficient cultural"},
    {"minimum rooting depth", "profondeur d'enracinement minimale"},
    {"maximum rooting depth", "profondeur d'enracinement maximale"},
    {"shape of root zone expansion", "forme de l'expansion de la zone racinaire"},
    {"root extraction in the top quarter", "extraction racinaire dans le quart supérieur"},
    {"root extraction in the bottom quarter", "extraction racinaire dans le quart inférieur"},
    {"canopy effect on late-season evaporation", "effet du couvert sur l'évaporation en fin de saison"},
    {"seedling cover", "couverture d'une plantule"},
    {"plants per hectare", "plants par hectare"},
    {"days to emergence", "jours jusqu'à la levée"},
    {"days to maximum rooting depth", "jours jusqu'à la profondeur d'enracinement maximale"},
    {"days to senescence", "jours jusqu'à la sénescence"},
    {"days to maturity", "jours jusqu'à la maturité"},
    {"days to flowering", "jours jusqu'à la floraison"},
    {"length of flowering", "durée de la floraison"},
    {"determinancy", "caractère déterminé"},
    {"excess of potential fruits", "excès de fruits potentiels"},
    {"days of HI build-up", "jours de formation de l'indice de récolte"},
    {"WP in yield formation", "WP pendant la formation du rendement"},
    {"HI increase before flowering", "augmentation de l'indice de récolte avant la floraison"},
    {"HI coefficient of restricted growth",
     "coefficient de l'indice de récolte pour une croissance végétative limitée"},
    {"HI coefficient of stomatal closure",
     "coefficient de l'indice de récolte pour la fermeture des stomates"},
    {"allowable HI increase", "augmentation admissible de l'indice de récolte"},
    {"degree-days to emergence", "degrés-jours jusqu'à la levée"},
    {"degree-days to maximum rooting depth", "degrés-jours jusqu'à la profondeur d'enracinement maximale"},
    {"degree-days to senescence", "degrés-jours jusqu'à la sénescence"},
    {"degree-days to maturity", "degrés-jours jusqu'à la maturité"},
    {"degree-days to flowering", "degrés-jours jusqu'à la floraison"},
    {"degree-days of flowering", "degrés-jours de la floraison"},
    {"CGC per degree-day", "CGC par degré-jour"},
    {"CDC per degree-day", "CDC par degré-jour"},
    {"degree-days of HI build-up", "degrés-jours de formation de l'indice de récolte"},
    {"dry matter of the fresh yield", "matière sèche du rendement frais"},
    {"minimum rooting depth in the first year", "profondeur d'enracinement minimale la première année"},
    {"planting in the first year", "plantation la première année"},
    {"transfer of assimilates", "transfert d'assimilats"},
    {"days of assimilate storage", "jours de stockage des assimilats"},
    {"assimilates moved to the canopy", "assimilats transférés vers le couvert"},
    {"assimilates transferred to the roots", "assimilats transférés vers les racines"},
    {"cold limit of pollination", "limite de froid de la pollinisation"},
    {"heat limit of pollination", "limite de chaleur de la pollinisation"},
    {"minimum growing degrees for full transpiration",
     "degrés de croissance minimaux pour une transpiration complète"},
    {"sink strength", "force de puits"},
    {"shape of self-thinning", "forme de l'auto-éclaircissement"},
    {"years of self-thinning", "années d'auto-éclaircissement"},
    {"plant cover at regrowth", "couverture végétale à la reprise"},
    {"Sum(ETo) of the dormant period", "Somme(ETo) de la période de dormance"},
    {"restart of growth criterion", "critère de redémarrage de la croissance"},
    {"first day of growth", "premier jour de croissance"},
    {"first month of growth", "premier mois de croissance"},
    {"length of the restart window", "durée de la fenêtre de redémarrage"},
    {"threshold of the restart criterion", "seuil du critère de redémarrage"},
    {"successive days of the restart criterion", "jours successifs du critère de redémarrage"},
    {"occurrences of the restart criterion", "occurrences du critère de redémarrage"},
    {"end of growth criterion", "critère de fin de croissance"},
    {"last day of growth", "dernier jour de croissance"},
    {"last month of growth", "dernier mois de croissance"},
    {"years to add", "années à ajouter"},
    {"length of the end window", "durée de la fenêtre de fin"},
    {"threshold of the end criterion", "seuil du critère de fin"},
    {"successive days of the end criterion", "jours successifs du critère de fin"},
    {"occurrences of the end criterion", "occurrences du critère de fin"},
    {"a line no longer used", "une ligne qui n'est plus utilisée"},
    {"the empty line before the internal calendar", "la ligne vide avant le calendrier interne"},
    {"the heading of the internal calendar", "l'en-tête du calendrier interne"},
    {"the ruler of the internal calendar", "la ligne de séparation du calendrier interne"},
};
// What follows the name of a field in a message that refuses it, each value marked "{}".
const Phrase AfterField[] = {
    {" {} lies outside {}..{}", " {} est hors de {}..{}"},
    {" {} lies below {}", " {} est inférieur à {}"},
    {" {} lies outside the range of its field", " {} est hors de la plage de son champ"},
    {" {} has more decimals than the {} its window shows",
     " {} a plus de décimales que les {} que montre sa fenêtre"},
    {" \"{}\" is not a whole number", " \"{}\" n'est pas un nombre entier"},
    {" {} is not a multiple of {}", " {} n'est pas un multiple de {}"},
    {" \"{}\" is not a number", " \"{}\" n'est pas un nombre"},
    {" \"{}\" is written with a comma: write a decimal point, and no thousands separator",
     " \"{}\" est écrit avec une virgule: écrivez un point décimal, et aucun séparateur de milliers"},
    {" \"{}\" is a date where a number belongs: write the line's number without a date (a day as its day "
     "number)",
     " \"{}\" est une date là où un nombre est attendu: écrivez le nombre de la ligne sans date (un jour par "
     "son numéro de jour)"},
    {" {} is written in quotes, as a spreadsheet saves text: remove the quotes",
     " {} est écrit entre guillemets, comme un tableur enregistre du texte: supprimez les guillemets"},
    {" \"{}\" holds values separated by commas, as a table saved as CSV: separate the values with blanks, "
     "and write a decimal point",
     " \"{}\" contient des valeurs séparées par des virgules, comme un tableau enregistré en CSV: séparez "
     "les valeurs par des espaces, et écrivez un point décimal"},
    {" \"{}\" holds values separated by semicolons, as a table saved as CSV: separate the values with "
     "blanks, "
     "and write a decimal point",
     " \"{}\" contient des valeurs séparées par des points-virgules, comme un tableau enregistré en CSV: "
     "séparez les valeurs par des espaces, et écrivez un point décimal"},
    {" \"{}\" is a number glued to a unit: write the number without its unit",
     " \"{}\" est un nombre collé à une unité: écrivez le nombre sans son unité"},
    {" \"{}\" is a spreadsheet's mark of a value it could not work out: write the value",
     " \"{}\" est la marque d'un tableur pour une valeur qu'il n'a pas pu calculer: écrivez la valeur"},
    {" \"{}\" is written with \"{}\" in the number: write a decimal point, and no thousands separator",
     " \"{}\" est écrit avec \"{}\" dans le nombre: écrivez un point décimal, et aucun séparateur de "
     "milliers"},
    {" must be larger than 0", " doit dépasser 0"},
    {" is empty: type a whole number", " est vide: saisissez un nombre entier"},
    {" is empty: type a number", " est vide: saisissez un nombre"},
    {" is missing from the line", " manque sur la ligne"},
    {": a number was expected: correct the line", ": un nombre était attendu: corrigez la ligne"},
    {": a whole number was expected: correct the line",
     ": un nombre entier était attendu: corrigez la ligne"},
};
// Compared with the start of a message only; the rest is copied unchanged. "no record for day 12"
// becomes "aucun enregistrement pour le jour 12", so the blank that closes the phrase must stand
// in both languages. No entry is the start of another, so their order is free.
const Phrase Beginnings[] = {
    {"no record for day ", "aucun enregistrement pour le jour "},
    {"cannot rename", "impossible de renommer"},
    {"cannot copy", "impossible de copier"},
    {"cannot create the folder", "impossible de créer le dossier"},
};
// Compared with the end of a message only; what comes before is copied unchanged, so "x7 is not a
// number" becomes "x7 n'est pas un nombre". No entry is the end of another (" is not a whole
// number" does not end in " is not a number"), so at most one fits and their order is free.
const Phrase Endings[] = {
    {" is written with a comma: write a decimal point, and no thousands separator",
     " est écrit avec une virgule: écrivez un point décimal, et aucun séparateur de milliers"},
    {" is not a whole number", " n'est pas un nombre entier"},
    {" is not a number", " n'est pas un nombre"},
    {" is not a valid number", " n'est pas un nombre valide"},
    {" lies outside the range of its field", " est hors de la plage de son champ"},
};
// Phrases with values within them, each value marked "{}"; the French takes the values in the same order,
// each itself in French where it is a phrase of its own (the reason after "horizon 2: ").
const Phrase WithValues[] = {
    // A refusal carried inside another one: first, so that the phrases below translate only the inner one.
    {"run {} cannot run: \"{}\", line {}: {}",
     "la simulation {} ne peut pas s'exécuter: \"{}\", ligne {}: {}"},
    {"run {} cannot run: \"{}\": {}", "la simulation {} ne peut pas s'exécuter: \"{}\": {}"},
    {"the number {} lies outside the range of its field", "le nombre {} est hors de la plage de son champ"},
    {"the line holds {} values where line 1 holds {}: a field between two tabs is empty: write its value, or "
     "{} "
     "where it is missing",
     "la ligne contient {} valeurs là où la ligne 1 en contient {}: un champ entre deux tabulations est "
     "vide: "
     "écrivez sa valeur, ou {} là où elle manque"},
    {"the line holds {} values where the other lines hold {}: write the missing value, or {} where it is "
     "missing",
     "la ligne contient {} valeurs là où les autres lignes en contiennent {}: écrivez la valeur manquante, "
     "ou {} là où elle manque"},
    {"the line holds {} values where the other lines hold {}: remove the value too many, or give every line "
     "the same values",
     "la ligne contient {} valeurs là où les autres lignes en contiennent {}: supprimez la valeur en trop, "
     "ou donnez à chaque ligne les mêmes valeurs"},
    // A file written beside the user's that cannot take its place; the system's reason follows.
    {"cannot rename to \"{}\": {}", "impossible de renommer en \"{}\": {}"},
    {"the heading \"{}\" stands where a file name or its folder belongs: remove the repeated line, or "
     "restore "
     "the missing one",
     "l'en-tête \"{}\" se trouve là où doit figurer un nom de fichier ou son dossier: supprimez la ligne "
     "répétée, ou rétablissez celle qui manque"},
    {"\"{}\" is written with a comma: write a decimal point, and no thousands separator",
     "\"{}\" est écrit avec une virgule: écrivez un point décimal, et aucun séparateur de milliers"},
    {"the series holds no record for {}: choose a period within the series, or a longer series",
     "la série ne contient aucun enregistrement pour le {}: choisissez une période comprise dans la "
     "série, ou une série plus longue"},
    {"the series ends on {}, before the simulation period does: choose a simulation period within the "
     "series, or a longer series",
     "la série se termine le {}, avant la fin de la période de simulation: choisissez une période de "
     "simulation comprise dans la série, ou une série plus longue"},
    {"the series holds no record for {}: choose a simulation period within its days and months, or a longer "
     "series",
     "la série ne contient aucun enregistrement pour le {}: choisissez une période de simulation comprise "
     "dans "
     "ses jours et ses mois, ou une série plus longue"},
    {"the series holds fewer records than its header counts",
     "la série contient moins d'enregistrements que son en-tête n'en compte"},
    {"record {} has no {} temperature", "l'enregistrement {} n'a pas de température {}"},
    {"the first day of the records must lie between 1 and {}",
     "le premier jour des enregistrements doit être compris entre 1 et {}"},
    {"unexpected end of file, expected the crop description",
     "fin de fichier inattendue, la description de la culture était attendue"},
    {"unexpected end of file, expected {}", "fin de fichier inattendue, attendu: {}"},
    {"{}: a number was expected: correct the line", "{}: un nombre était attendu: corrigez la ligne"},
    {"{}: a whole number was expected: correct the line",
     "{}: un nombre entier était attendu: corrigez la ligne"},
    {"{} numbers were expected on the line", "{} nombres étaient attendus sur la ligne"},
    {"{} numbers were expected, found {}", "{} nombres étaient attendus, trouvé {}"},
    {"{} whole numbers were expected, found {}", "{} nombres entiers étaient attendus, trouvé {}"},
    {"the line does not hold {} numbers", "la ligne ne contient pas {} nombres"},
    {"the number {} has no whole-number value", "le nombre {} n'a pas de valeur entière"},
    {"{} must be larger than 0", "{} doit dépasser 0"},
    {"crop kind: {} is outside 1..4", "type de culture: {} n'est pas compris entre 1 et 4"},
    {"adjustment of p to ETo: {} is neither 0 nor 1", "ajustement de p à l'ETo: {} n'est ni 0 ni 1"},
    {"criterion number {} cannot be written in a calendar file",
     "le critère numéro {} ne peut pas être écrit dans un fichier calendrier"},
    {"number of soil horizons must be 1 to 5, not {}",
     "le nombre d'horizons du sol doit être de 1 à 5, et non {}"},
    {"horizon {}: {}", "horizon {}: {}"},
    {"the number of soil depths or layers must lie between 1 and {}, found {}",
     "le nombre de profondeurs ou de couches du sol doit être compris entre 1 et {}, trouvé {}"},
    {"the soil water profile must have 1 to {} depths or layers, not {}",
     "le profil d'humidité du sol doit avoir de 1 à {} profondeurs ou couches, et non {}"},
    {"the number of off-season irrigation events must lie between 0 and {}, found {}",
     "le nombre d'irrigations hors saison doit être compris entre 0 et {}, trouvé {}"},
    {"the first day of observations is not a date (day {}, month {})",
     "le premier jour des observations n'est pas une date (jour {}, mois {})"},
    {"the last day of the simulation period {} lies before the first day of the simulation period {}",
     "le dernier jour de la période de simulation {} est avant le premier jour de la période de simulation "
     "{}"},
    {"the last day of the cropping period {} lies before the first day of the cropping period {}",
     "le dernier jour de la période de culture {} est avant le premier jour de la période de culture {}"},
    {"{} is missing from the line", "{} manque sur la ligne"},
    {"the minimum temperature {} lies above the maximum temperature {}: write the minimum first, then the "
     "maximum",
     "la température minimale {} est au-dessus de la température maximale {}: écrivez d'abord la minimale, "
     "puis la maximale"},
    {"the criterion number {} is none of 1 to 4, 11 to 15 and 19",
     "le critère numéro {} n'est aucun de 1 à 4, 11 à 15 et 19"},
    {"the days of the observations do not ascend: day {} follows day {}",
     "les jours des observations ne se suivent pas en ordre croissant: le jour {} suit le jour {}"},
    {"the days of the events do not ascend: day {} follows day {}",
     "les jours des irrigations ne se suivent pas en ordre croissant: le jour {} suit le jour {}"},
    {"the days must ascend: day {} follows day {}",
     "les jours doivent se suivre en ordre croissant: le jour {} suit le jour {}"},
    {"the years must ascend: year {} follows year {}: put the lines in the order of their years, one line a "
     "year",
     "les années doivent se suivre en ordre croissant: l'année {} suit l'année {}: mettez les lignes dans "
     "l'ordre de leurs années, une ligne par année"},
    {"a record stands where the heading of the table belongs: the records start on line {}, below the "
     "heading and its ruler: restore the heading",
     "un enregistrement se trouve à la place de l'en-tête du tableau: les enregistrements commencent à la "
     "ligne {}, sous l'en-tête et sa règle: rétablissez l'en-tête"},
    {"the event says \"{}\", but the counts give {} events before and {} after the season (lines {} and {}): "
     "correct the counts",
     "l'irrigation indique \"{}\", mais les nombres donnent {} irrigations avant et {} après la saison "
     "(lignes {} et {}): corrigez les nombres"},
    {"the event lies beyond the counts: the counts give {} events before and {} after the season (lines {} "
     "and {}): correct the counts, or remove the line",
     "l'irrigation dépasse les nombres: les nombres donnent {} irrigations avant et {} après la saison "
     "(lignes {} et {}): corrigez les nombres, ou supprimez la ligne"},
    {"the file ends on line {}: a line above is repeated, or this one is too many: remove it",
     "le fichier se termine à la ligne {}: une ligne au-dessus est répétée, ou celle-ci est de trop: "
     "supprimez-la"},
    {"the file ends in the heading of its table: the records start on line {}, below the heading and its "
     "ruler: restore the heading",
     "le fichier se termine dans l'en-tête de son tableau: les enregistrements commencent à la ligne {}, "
     "sous l'en-tête et sa règle: rétablissez l'en-tête"},
    {"the depths must deepen: {} m follows {} m",
     "les profondeurs doivent aller en croissant: {} m suit {} m"},
    {"the soil water profile holds more than the {} depths or layers that line {} counts: correct the number "
     "on line {}",
     "le profil d'humidité du sol contient plus que les {} profondeurs ou couches que compte la ligne {}: "
     "corrigez le nombre à la ligne {}"},
    {"the profile holds more than the {} horizons that line {} counts: correct the number of horizons on "
     "line {}",
     "le profil contient plus que les {} horizons que compte la ligne {}: corrigez le nombre d'horizons à la "
     "ligne {}"},
    {"observation row {}: {}", "ligne d'observation {}: {}"},
    {"harvest row {}: {}", "ligne {} des récoltes: {}"},
    {"cutting rule row {}: {}", "ligne {} des règles de coupe: {}"},
    {"event row {}: {}", "ligne {} des irrigations: {}"},
    {"rule row {}: {}", "ligne {} des règles de génération: {}"},
    {"row {}, column {}: {}", "ligne {}, colonne {}: {}"},
    {"row {}: {}", "ligne {}: {}"},
    {"the day number \"{}\" is not a whole number", "le numéro du jour \"{}\" n'est pas un nombre entier"},
    {"an observation needs {} numbers", "une observation demande {} nombres"},
    {"a day of evaluation data needs {} numbers", "un jour de données d'évaluation demande {} nombres"},
    {"the common name of the output files \"{}\" may not hold a folder separator or \"..\"",
     "le nom commun des fichiers de résultats \"{}\" ne peut contenir ni séparateur de dossier ni \"..\""},
    {"\"{}\" is not a plain file name; a project names its files without a folder",
     "\"{}\" n'est pas un simple nom de fichier; un projet nomme ses fichiers sans dossier"},
    {"run number {} is below 1", "le numéro de simulation {} est inférieur à 1"},
    {"run {} is not a run of the project", "la simulation {} n'est pas une simulation du projet"},
    {"run {} has no day of its cropping period (days {} to {}) within its simulation period (days {} to {}): "
     "correct the cropping period or the simulation period",
     "la simulation {} n'a aucun jour de sa période de culture (jours {} à {}) dans sa période de simulation "
     "(jours {} à {}): corrigez la période de culture ou la période de simulation"},
    {"run {} has a cropping period (days {} to {}) longer than the 366 days a forage crop's season lasts in "
     "one "
     "run: correct the cropping period",
     "la simulation {} a une période de culture (jours {} à {}) plus longue que les 366 jours que dure la "
     "saison "
     "d'une culture fourragère en une simulation: corrigez la période de culture"},
    {"run {} has a crop that reaches maturity on day {} of its cropping period (days {} to {}), before its "
     "simulation period (days {} to {}): correct the cropping period or the simulation period",
     "la simulation {} a une culture qui arrive à maturité le jour {} de sa période de culture (jours {} à "
     "{}), "
     "avant sa période de simulation (jours {} à {}): corrigez la période de culture ou la période de "
     "simulation"},
    {"the project holds no run {}", "le projet ne contient pas de simulation {}"},
    {"run {} lacks this line and the ones after: it holds {} of the {} lines of a run (lines {} to {}): "
     "complete the run or remove its lines",
     "il manque à la simulation {} cette ligne et les suivantes: elle a {} des {} lignes d'une simulation "
     "(lignes {} à {}): complétez la simulation ou supprimez ses lignes"},
    {"the project holds {} runs, not {}", "le projet contient {} simulations, et non {}"},
    {"a single-run project holds one run, on lines {} to {}: remove this line and the ones after it, or keep "
     "the runs in a multiple-run project (.PRM)",
     "un projet à une simulation contient une seule simulation, aux lignes {} à {}: supprimez cette ligne et "
     "les suivantes, ou gardez les simulations dans un projet à plusieurs simulations (.PRM)"},
    {"a project needs at least 1 run, not {}", "un projet demande au moins 1 simulation, et non {}"},
    {"the run calendar holds {} runs, not {}",
     "le calendrier des simulations contient {} simulations, et non {}"},
    {"the period grids hold {} runs, the project {}",
     "les grilles des périodes contiennent {} simulations, le projet {}"},
    {"file entry {} does not exist", "l'entrée de fichier {} n'existe pas"},
    {"the block of run {} was expected", "le bloc de la simulation {} était attendu"},
    {"the block of run {} was not found", "le bloc de la simulation {} est introuvable"},
    {"the harvest event {} of run {} was expected", "la récolte {} de la simulation {} était attendue"},
    {"the series covers {} to {}, not the simulation period {} to {}: choose a simulation period within "
     "the series, or a longer series",
     "la série couvre du {} au {}, et non la période de simulation du {} au {}: choisissez une période de "
     "simulation comprise dans la série, ou une série plus longue"},
    {"full canopy would come after the start of senescence ({} GDD): the smallest CGC per degree-day that "
     "reaches it by then is {} %/GDD",
     "la canopée complète viendrait après le début de la sénescence ({} degrés-jours): le plus petit CGC par "
     "degré-jour qui l'atteint d'ici là est {} %/degré-jour"},
    {"full canopy would come after the start of senescence (day {}): the smallest CGC that reaches it by "
     "then is {} %/day",
     "la canopée complète viendrait après le début de la sénescence (jour {}): le plus petit CGC qui "
     "l'atteint d'ici là est {} %/jour"},
    {"with the CGC per degree-day of {} %/GDD, full canopy would come after the start of senescence ({} "
     "GDD): the change is not taken; the smallest CGC per degree-day that reaches it by then is {} %/GDD",
     "avec le CGC par degré-jour de {} %/degré-jour, la canopée complète viendrait après le début de la "
     "sénescence ({} degrés-jours): le changement n'est pas pris; le plus petit CGC par degré-jour qui "
     "l'atteint d'ici là est {} %/degré-jour"},
    {"with the CGC of {} %/day, full canopy would come after the start of senescence (day {}): the change "
     "is not taken; the smallest CGC that reaches it by then is {} %/day",
     "avec le CGC de {} %/jour, la canopée complète viendrait après le début de la sénescence (jour {}): le "
     "changement n'est pas pris; le plus petit CGC qui l'atteint d'ici là est {} %/jour"},
    {"the stages would reach day {}, beyond the {} days their fields take: type a larger CGC, or shorter "
     "stages",
     "les stades atteindraient le jour {}, au-delà des {} jours que prennent leurs champs: saisissez un "
     "CGC plus grand, ou des stades plus courts"},
    {"the temperature data \"{}\" do not hold the degree-days of the crop \"{}\" from {}: choose temperature "
     "data that cover the crop's cycle",
     "les données de température \"{}\" ne contiennent pas les degrés-jours de la culture \"{}\" à partir du "
     "{}: choisissez des données de température qui couvrent le cycle de la culture"}, // A field led by a
                                                                                       // phrase of its own
                                                                                       // ("horizon 2: ...")
                                                                                       // is that phrase's, so
                                                                                       // these come last.
    {"{} {} lies outside {}..{}", "{} {} est hors de {}..{}"},
    {"{} {} lies below {}", "{} {} est inférieur à {}"},
    {"{} {} has more decimals than the {} its window shows",
     "{} {} a plus de décimales que les {} que montre sa fenêtre"},
    {"{}: \"{}\" is written with a comma: write a decimal point, and no thousands separator",
     "{}: \"{}\" est écrit avec une virgule: écrivez un point décimal, et aucun séparateur de milliers"},
    // What follows a value on its line.
    {"\"{}\" is a date where a number belongs: write the line's number without a date (a day as its day "
     "number)",
     "\"{}\" est une date là où un nombre est attendu: écrivez le nombre de la ligne sans date (un jour par "
     "son numéro de jour)"},
    {"\"{}\" holds values separated by commas, as a table saved as CSV: separate the values with blanks, and "
     "write a decimal point",
     "\"{}\" contient des valeurs séparées par des virgules, comme un tableau enregistré en CSV: séparez les "
     "valeurs par des espaces, et écrivez un point décimal"},
    {"\"{}\" holds values separated by semicolons, as a table saved as CSV: separate the values with blanks, "
     "and write a decimal point",
     "\"{}\" contient des valeurs séparées par des points-virgules, comme un tableau enregistré en CSV: "
     "séparez les valeurs par des espaces, et écrivez un point décimal"},
    {"\"{}\" is a number glued to a unit: write the number without its unit",
     "\"{}\" est un nombre collé à une unité: écrivez le nombre sans son unité"},
    {"\"{}\" is a number glued to what follows it: write the number alone, and a blank after it",
     "\"{}\" est un nombre collé à ce qui le suit: écrivez le nombre seul, et un espace après lui"},
    {"\"{}\" is a spreadsheet's mark of a value it could not work out: write the value",
     "\"{}\" est la marque d'un tableur pour une valeur qu'il n'a pas pu calculer: écrivez la valeur"},
    {"\"{}\" is written with \"{}\" in the number: write a decimal point, and no thousands separator",
     "\"{}\" est écrit avec \"{}\" dans le nombre: écrivez un point décimal, et aucun séparateur de "
     "milliers"},
    // A line of a weather file to import.
    {"\"{}\" marks a missing value: write {} where a value is missing",
     "\"{}\" marque une valeur manquante: écrivez {} là où une valeur manque"},
    {"\"{}\" is a heading where a record belongs: remove the line, as the file holds its records only",
     "\"{}\" est un en-tête là où un enregistrement est attendu: supprimez la ligne, car le fichier ne "
     "contient que ses enregistrements"},
    {"\"{}\" is not a number: write the value, or {} where it is missing",
     "\"{}\" n'est pas un nombre: écrivez la valeur, ou {} là où elle manque"},
    {"\"{}\" may be {}, with a point between thousands, or {}: write the whole number without a point",
     "\"{}\" peut valoir {}, avec un point entre les milliers, ou {}: écrivez le nombre entier sans point"},
    {"\"{}\" is written with points between thousands: write {} without a point",
     "\"{}\" est écrit avec des points entre les milliers: écrivez {} sans point"},
    {"\"{}\" is one number cut by a blank and \"{}\": write it without the blank, with a decimal point and "
     "no "
     "thousands separator",
     "\"{}\" est un nombre coupé par un espace et \"{}\": écrivez-le sans l'espace, avec un point décimal et "
     "sans séparateur de milliers"},
    {"the field after \"{}\" is empty, between two tabs: write its value, or take out one of the tabs",
     "le champ après \"{}\" est vide, entre deux tabulations: écrivez sa valeur, ou retirez une des "
     "tabulations"},
    {"\"{}\" is two numbers where one belongs: write {} without a blank",
     "\"{}\" forme deux nombres là où un seul est attendu: écrivez {} sans espace"},
    {"\"{}\" is two numbers where one belongs: write {} without a separator",
     "\"{}\" forme deux nombres là où un seul est attendu: écrivez {} sans séparateur"},
    {"\"{}\" is two numbers where one belongs: keep the line's one number, and start a comment after it "
     "with a word",
     "\"{}\" forme deux nombres là où un seul est attendu: gardez le seul nombre de la ligne, et commencez "
     "par un mot le commentaire qui le suit"},
    {"\"{}\" holds more than the {} numbers of its line: keep the line's {} numbers, and start a comment "
     "after them with a word",
     "\"{}\" contient plus que les {} nombres de sa ligne: gardez les {} nombres de la ligne, et commencez "
     "par un mot le commentaire qui les suit"},
    {"\"{}\" holds a comma among its numbers: write a decimal point, no thousands separator, and blanks "
     "between the numbers",
     "\"{}\" contient une virgule parmi ses nombres: écrivez un point décimal, aucun séparateur de "
     "milliers, et des espaces entre les nombres"},
    {"\"{}\" holds a semicolon among its numbers: write the numbers with blanks between them",
     "\"{}\" contient un point-virgule parmi ses nombres: écrivez les nombres avec des espaces entre eux"},
    {"\"{}\" holds more than the numbers of its record: a record of a series is its numbers and nothing "
     "else: remove what follows them",
     "\"{}\" contient plus que les nombres de son enregistrement: un enregistrement d'une série ne contient "
     "que ses nombres: supprimez ce qui les suit"},
    {"\"{}\" is not a whole number: write the line's whole number",
     "\"{}\" n'est pas un nombre entier: écrivez le nombre entier de la ligne"},
    {"{} is written in quotes, as a spreadsheet saves text: remove the quotes",
     "{} est écrit entre guillemets, comme un tableur enregistre du texte: supprimez les guillemets"},
};

// What to do, after a message that says what is wrong: the message in French, then the hint. Tried after
// the whole phrases, some of which end with the same hint.
const Phrase Hints[] = {
    {"{}: correct the line", "{}: corrigez la ligne"},
};

// Tells whether the text begins with the given start. It does not look at what comes next, so "the
// days" starts with "the day"; a caller that needs the end of a word must check that itself.
bool StartsWith(const std::string& text, const std::string& start) {
    // compare() cuts the count down to the length of the text, so a text shorter than the start
    // compares as different: "the" against "the day" gives false, with no length test needed.
    return text.compare(0, start.size(), start) == 0;
}

// True for an empty end as well, and ValuesOf() relies on that: when a pattern closes with "{}",
// the text after its last mark is empty, and the last value then runs to the end of the message.
bool EndsWith(const std::string& text, const std::string& end) {
    // The length test must come first. Sizes are unsigned, so with a text of 3 characters and an
    // end of 5 the difference would wrap round to a huge position, and compare() throws
    // std::out_of_range for a position beyond the text.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The values of `what` where `pattern` has "{}"; false when `what` is not that phrase.
bool ValuesOf(const std::string& what, const std::string& pattern, std::vector<std::string>& values) {
    // Drops what an earlier try left, as callers use one vector for a whole table. After false the
    // vector may still hold the values found before the mismatch, so it may be read only after
    // true.
    values.clear();
    // p walks through the pattern and w through the message. w moves only past text that has
    // matched, or to a position found in the message, so it never exceeds what.size() and the
    // compare() and substr() calls below stay within range.
    size_t p = 0, w = 0;
    // Each pass takes one piece of fixed text and the value after it. With "row {}: {}" and "row
    // 3: a number", the first pass matches "row " and takes "3"; the second matches ": " and takes
    // "a number"; the third finds no mark, matches the empty rest and returns true.
    for (;;) {
        const size_t mark = pattern.find("{}", p);
        // The fixed text from p up to the next mark, or up to the end of the pattern when no mark
        // is left. It is empty when the pattern opens with "{}", and then matches without moving
        // w.
        const std::string piece = pattern.substr(p, mark == std::string::npos ? std::string::npos : mark - p);
        // On the first pass this ties the pattern to the start of the message. On later passes it
        // meets the text at which the previous value was ended. There is no going back to try a
        // longer value, so one mismatch settles the answer.
        if (what.compare(w, piece.size(), piece) != 0) return false;
        w += piece.size();
        // With no mark left, the message must end here too. Without this test a pattern with no
        // marks, such as " is missing from the line", would also accept a message that goes on
        // after those words.
        if (mark == std::string::npos) return w == what.size();
        // Steps over the two characters of "{}".
        p = mark + 2;
        const size_t nextMark = pattern.find("{}", p);
        // Looks ahead to the fixed text behind this mark, because that text is the only sign of
        // where the value ends. Two marks side by side would leave it empty, and the first of them
        // would then take an empty value.
        const std::string next =
            pattern.substr(p, nextMark == std::string::npos ? std::string::npos : nextMark - p);
        // A value with another mark after it ends at the first occurrence of the text between
        // them: in "{} {} lies below {}" the first value stops at the first blank. The last value
        // runs up to the closing text at the very end of the message, so it may itself hold
        // blanks, colons or even that closing text. npos means that no end was found.
        size_t end = std::string::npos;
        // In the second branch, the comparison with w keeps the closing text from overlapping what
        // has already been matched. Without it the end could lie before w, and the length end - w
        // would wrap round to a huge number.
        if (nextMark != std::string::npos)
            end = what.find(next, w);
        else if (EndsWith(what, next) && what.size() - next.size() >= w)
            end = what.size() - next.size();
        if (end == std::string::npos) return false;
        // The value may be empty, when the fixed texts on both sides of the mark touch in the
        // message. French() gives an empty text back as it is.
        values.push_back(what.substr(w, end - w));
        // Stops at the end of the value and not behind the fixed text that follows, since the next
        // pass matches that text itself.
        w = end;
    }
}

// Declared before its body because it and WithValuesIn() call each other: a value can be a
// complete message of its own. The recursion ends because each pattern with marks also has fixed
// text, which makes a value shorter than the message it was cut from.
std::string French(const std::string& what);

// Fills the marks of a French pattern from left to right, passing each value through French() on
// the way. "ligne {}: {}" with the values "3" and "a number" gives "ligne 3: un nombre": the "3"
// fits no table and stays, while "a number" has an entry.
std::string WithValuesIn(const std::string& pattern, const std::vector<std::string>& values) {
    std::string text;
    size_t p = 0;
    for (const std::string& v : values) {
        // Counts on one mark for each value. If the French had fewer, find() would return npos,
        // mark + 2 would wrap round to 1, and the next piece would be taken from near the start of
        // the pattern. Marks beyond the number of values would stay in the text as "{}".
        const size_t mark = pattern.find("{}", p);
        text += pattern.substr(p, mark - p) + French(v);
        p = mark + 2;
    }
    // Adds what follows the last mark. For a phrase without marks, such as "the series holds fewer
    // records than its header counts", this is the whole French text. p may equal the length of
    // the pattern, for which substr() returns an empty string.
    return text + pattern.substr(p);
}

// The message led by the name of a field, in French; empty when no field leads it. The longest name
// that fits is the field's ("the day number 9", not "the day" and "number 9").
// The names of the fields above, and of every field of the table of limits.
const std::vector<Phrase>& FieldNames() {
    // Built on the first call and kept until the program ends; C++ runs this initialisation once
    // even when several threads arrive together. The vector does not change afterwards, so
    // FieldLedFrench() can hold pointers to its entries while it searches.
    static const std::vector<Phrase> names = [] {
        // The names listed in this source go in first. If the table of limits has the same English
        // name, both searches meet this entry first and use its French.
        std::vector<Phrase> all(std::begin(Fields), std::end(Fields));
        // Lets a field that has limits be translated without a second entry in the list above.
        // Only the pointers to its two names are copied, so those texts must last as long as this
        // vector.
        for (const FieldLimits* l : AllFieldLimits())
            all.push_back({l->English, l->French});
        return all;
    }();
    return names;
}

// Needs both halves to be known: a name alone, or a name followed by wording that is not listed,
// gives an empty string and French() goes on to its other tables. "the year 1e99 lies outside
// 1..9999" is cut into "the year" and " 1e99 lies outside 1..9999", and becomes "l'année 1e99 est
// hors de 1..9999".
std::string FieldLedFrench(const std::string& what) {
    // The best fit so far. This pointer and the next are set together, so testing one of them is
    // enough to know whether there is a fit.
    const Phrase* field = nullptr;
    const Phrase* after = nullptr;
    // The first vector is working space that each try overwrites, even one that fails. The second
    // keeps the values that belong to the best fit, and must be separate because the search goes
    // on after a fit.
    std::vector<std::string> values, found;
    // Goes through all the names instead of stopping at the first fit, as a longer one may come
    // later. "the day number 9 lies outside 1..366" first fits "the day" with the value "number
    // 9"; then "the day number" fits with the value "9" and replaces it.
    for (const Phrase& f : FieldNames()) {
        // Once a name has fitted, those that are not longer are passed over, so the first of two
        // equal names wins. Length counts only between names that fit together with a phrase: a
        // longer name that merely starts the message does not push out a shorter one that explains
        // all of it.
        if (!StartsWith(what, f.English) ||
            (field && std::string(field->English).size() >= std::string(f.English).size()))
            continue;
        // The phrase must account for the whole rest of the message. Each phrase begins with a
        // blank or a colon, so a name can end only where a word ends: "the days must ascend" is
        // not read as "the day" followed by "s must ascend".
        for (const Phrase& a : AfterField)
            if (ValuesOf(what.substr(std::string(f.English).size()), a.English, values)) {
                field = &f;
                after = &a;
                found = values;
                // Leaves the list of phrases only; the loop over the names continues, looking for
                // a longer one. The first phrase that fits a name is the one used for it.
                break;
            }
    }
    // Name and phrase are joined directly, because the phrase brings its own blank or colon. The
    // values go through French() here, once, after the best fit is settled. An empty string tells
    // French() that no field leads the message.
    return field ? field->French + WithValuesIn(after->French, found) : std::string();
}

// Translates a message or a part of one, and returns text that fits nothing as it came, so that
// callers can pass numbers, file names and dates through it as well. The steps run from the narrow
// to the loose and each returns at its first fit, so moving a step can change the wording of
// messages that fit more than one table.
std::string French(const std::string& what) {
    std::vector<std::string> values;
    // Must come before the patterns with values, which could cut a name in two. In "base
    // temperature -3 lies below 0", the pattern "{} {} lies below {}" would take "base" and
    // "temperature -3" as its first two values and leave the name in English.
    if (std::string led = FieldLedFrench(what); !led.empty()) return led;
    // A name standing alone, mostly as a value cut out of a longer message. "unexpected end of
    // file, expected seedling cover" fits a pattern below, and its value "seedling cover" then
    // arrives here by the recursive call and becomes "couverture d'une plantule".
    for (const Phrase& p : FieldNames())
        if (what == p.English) return p.French;
    // The first pattern that fits wins, so a special wording must stand above a general one:
    // "unexpected end of file, expected the crop description" comes before "unexpected end of
    // file, expected {}", which would accept it too. Values are translated in turn, so "horizon 2:
    // thickness expected" becomes "horizon 2: épaisseur attendue".
    for (const Phrase& p : WithValues)
        if (ValuesOf(what, p.English, values)) return WithValuesIn(p.French, values);
    // An exact comparison, reached only when no pattern above has taken the message. "the first
    // day of the records must lie between 1 and 31" stands in both tables and is taken by the
    // pattern, with the same French. A new whole phrase that also fits a pattern would get the
    // pattern's French instead of its own.
    for (const Phrase& p : WholePhrases)
        if (what == p.English) return p.French;
    // Takes off the closing hint and sends the message before it through French(): "SAT expected:
    // correct the line" becomes "SAT attendu: corrigez la ligne". If the message before the hint
    // is unknown, the hint alone is in French.
    for (const Phrase& p : Hints)
        if (ValuesOf(what, p.English, values)) return WithValuesIn(p.French, values);
    // Has to come after the whole phrases and the patterns. "cannot rename" also starts "cannot
    // rename: the file does not exist", and taken here first that message would keep its second
    // half in English.
    for (const Phrase& p : Beginnings)
        if (StartsWith(what, p.English)) return p.French + what.substr(std::string(p.English).size());
    // A comma message with its value in quotes has been taken by a pattern already. What arrives
    // here is, for instance, a bare value, as in "12,5 is written with a comma: write a decimal
    // point, and no thousands separator", where the "12,5" is copied.
    for (const Phrase& p : Endings)
        if (EndsWith(what, p.English))
            return what.substr(0, what.size() - std::string(p.English).size()) + p.French;
    // A reason led by the name of the value it refuses ("CCx: ..."), as a crop file gives it, when no
    // phrase above takes the message whole.
    if (const size_t colon = what.find(": "); colon != std::string::npos) {
        // Cuts at the first ": " and skips both characters. A reason that holds further colons is
        // cut again one level down, when it passes through French() itself.
        const std::string name = what.substr(0, colon), reason = what.substr(colon + 2);
        // This split has to be the last resort, as many phrases above hold a colon of their own.
        // Cut in two, "cannot copy: the file does not exist" would keep its second half in
        // English, since no table has that half alone.
        const std::string frenchName = French(name), frenchReason = French(reason);
        // One translated side is enough, and the other then keeps its wording: "abc: file not
        // open" becomes "abc: fichier non ouvert".
        if (frenchName != name || frenchReason != reason) return frenchName + ": " + frenchReason;
    }
    // Reached by text that no table knows and by an empty text. For a file error the user then
    // sees a French file and line in front of the original reason, so nothing of the message is
    // lost.
    return what;
}

} // namespace

// Gives the French text for an exception, or an empty string when Language is not 1. With Language
// 1 the result is never empty, so an empty string can only mean that this function offers no text.
std::string LanguageErrorText(const std::exception& e) {
    // Language is read at each call and not when the function is installed, so a change of
    // language takes effect with the next message.
    if (Language != 1) return {};
    // The pointer form of dynamic_cast gives null for other exception types instead of throwing,
    // and they go on to the general branch below. A file error is handled apart because it keeps
    // file, line and reason as separate values, and only the reason belongs in the phrase tables.
    if (auto* io = dynamic_cast<const rt::InOutError*>(&e)) {
        std::string text = io->FileName().empty() ? std::string("fichier") : "\"" + io->FileName() + "\"";
        // A line number of 0 or below is left out, and the message then names the file alone, as
        // in: "a.SOL": erreur de lecture.
        if (io->Line() > 0) text += ", ligne " + std::to_string(io->Line());
        // Uses What() of the file error, which differs only by its capital from the what() of
        // std::exception used below. Mixing them up still compiles, so keep the capital here.
        return text + ": " + French(io->What());
    }
    const std::string what = French(e.what());
    // An exception whose what() is empty comes back empty from French(), and would look like the
    // answer for another language. It gets a text of its own instead.
    return what.empty() ? std::string("Erreur inconnue") : what;
}

// Chooses the French title of a message box by its type. The result is empty for another language,
// for a request marked Plain, and for a type that has no title here.
std::string LanguageMessageTitle(const ui::MessageBoxRequest& box) {
    if (Language != 1 || box.Plain) return {};
    switch (box.Type) {
    case ui::mtWarning:
        return "Avertissement";
    case ui::mtError:
        return "Erreur";
    // This title and the next are spelled the same in English and French, but are still returned,
    // because an empty string would say that no title is given.
    case ui::mtInformation:
        return "Information";
    case ui::mtConfirmation:
        return "Confirmation";
    // A custom box gets no French title: it leaves the switch and reaches the empty return below.
    // A value that no case lists ends there too, as the switch has no default.
    case ui::mtCustom:
        break;
    }
    return {};
}

// Gives the French caption of one button. The flag is compared for equality and not tested as a
// bit mask, so the caller must ask for each button separately.
std::string LanguageButtonCaption(unsigned button) {
    if (Language != 1) return {};
    // Created on the first French request and kept for later calls. In a caption "&" marks the
    // letter after it as the access key, as is usual on Windows: "A&bandonner" uses the b. "OK",
    // "Annuler" and "Aide" have no such mark.
    static const std::pair<unsigned, const char*> captions[] = {
        {ui::mbYes, "&Oui"},
        {ui::mbNo, "&Non"},
        {ui::mbOK, "OK"},
        {ui::mbCancel, "Annuler"},
        {ui::mbAbort, "A&bandonner"},
        {ui::mbRetry, "&Réessayer"},
        {ui::mbIgnore, "&Ignorer"},
        {ui::mbAll, "&Tous"},
        {ui::mbNoToAll, "Non à t&ous"},
        {ui::mbYesToAll, "Oui à &tous"},
        {ui::mbHelp, "Aide"},
    };
    for (const auto& [flag, caption] : captions)
        if (flag == button) return caption;
    // A flag without an entry gives the same empty answer as another language does, so a button
    // added to the interface needs a line in the table to get a French caption.
    return {};
}

// Shows a refusal in an error box, below the lead when there is one. The lead is shown exactly as
// given, since only the text built from the refusal passes through ExceptionText(); the caller
// therefore has to supply it in the language of the user.
void ShowRefusal(const EnvironmentRefusal& Refused, const std::string& Lead) {
    // The user answered what it is about already.
    if (Refused.Answered) return;
    // Nothing is thrown here: the error object is a temporary that carries file, line and reason
    // to the formatter. In this form a refusal has the type for which LanguageErrorText() writes
    // the file and line and translates the reason alone.
    const std::string text =
        ui::Application::ExceptionText(rt::InOutError(Refused.File, Refused.Line, Refused.Text));
    // The line break is added only together with a lead, or the box would open with a blank line.
    // There is a single OK button, so there is no choice to read back and the result of the call
    // is not used.
    ui::MessageDlg(Lead.empty() ? text : Lead + "\n" + text, ui::mtError, ui::mbOK);
}

// Sets the three hooks together, so that the text, title and buttons of a box follow the same
// language. Whatever the hooks held before is replaced. A second call stores the same functions
// again, which is why CreateDialogs() can call this without a test each time it runs.
void InstallLanguageErrorText() {
    // The three functions check Language themselves and return an empty string unless it is 1, so
    // they can stay installed whatever the language is, and nothing has to be removed when it
    // changes.
    ui::Application::ErrorText = LanguageErrorText;
    ui::Application::MessageTitle = LanguageMessageTitle;
    ui::Application::ButtonCaption = LanguageButtonCaption;
}
