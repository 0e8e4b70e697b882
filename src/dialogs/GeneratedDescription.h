#pragma once
// The description of an editor that gives one of its own (a calendar's onset criterion, a field
// management's practices): what the user typed is the user's and is never written over. Only a field still
// holding the description the program last gave takes the one the program gives now, and, where the user
// sees it happen, an empty one.
//
// Save as offers what the editor shows: the description in its field, or, where the program would replace
// that (empty or its own), the description the program gives now; an editor working without a file shows no
// description and offers the program's (none where the editor generates none).
#include "runtime/Numbers.h"

#include <string>

// Whether a description the program gives now replaces Shown in a field the user sees it replaced in:
// Shown is empty (blanks only) or still the description the program last gave (LastGenerated), blanks
// around either aside.
inline bool GeneratedDescriptionReplaces(const std::string& Shown, const std::string& LastGenerated) {
    const std::string shown = rt::Trim(Shown);
    return shown.empty() || shown == rt::Trim(LastGenerated);
}

// The description a save writes: the one shown, unless it is still the description the program last gave,
// which follows what is saved (Generated). A field the user emptied is saved empty, as it shows.
inline std::string DescriptionKept(const std::string& Shown, const std::string& LastGenerated,
                                   const std::string& Generated) {
    const std::string last = rt::Trim(LastGenerated);
    return !last.empty() && rt::Trim(Shown) == last ? Generated : Shown;
}

// The description Save as offers: with a description shown (a file in use), the one DescriptionKept would
// write; without one, Generated.
inline std::string DescriptionOffered(bool DescriptionShown, const std::string& Shown,
                                      const std::string& LastGenerated, const std::string& Generated) {
    return DescriptionShown ? DescriptionKept(Shown, LastGenerated, Generated) : Generated;
}
