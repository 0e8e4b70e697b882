/*
 * Sorts canopy values into five classes numbered 0 to 4, gives the words of a class in the current
 * language and turns a decline length into a CDC. The index functions return at the first bound
 * that fits, so the order of their tests matters, and the word functions take such an index.
 * PickedClassValue runs an index function on a file's value to decide whether that value or the
 * class's own is set. No state is kept between calls.
 */
#include "crop_annual/CropCanopyClasses.h"

#include "core/Global.h"

#include <algorithm>
#include <cmath>

int CanopyCoverClassIndex(double CCoPercent) {
    if (CCoPercent < 0.13) return 0;
    if (CCoPercent < 0.31) return 1;
    if (CCoPercent < 0.51) return 2;
    if (CCoPercent < 0.71) return 3;
    return 4;
}

int MaxCanopyClassIndex(double CCxPercent) {
    if (CCxPercent < 64.99) return 0;
    if (CCxPercent < 79.99) return 1;
    if (CCxPercent < 89.99) return 2;
    if (CCxPercent <= 98.99) return 3;
    return 4;
}

// The extra 0.000001 in the bounds keeps a CGC of 0.04 or 0.08 in the lower class even when it
// carries a little floating-point noise.
int CGCClassIndex(double CGC) {
    if (CGC < 0.040001) return 0;
    if (CGC < 0.080001) return 1;
    if (CGC < 0.120001) return 2;
    if (CGC <= 0.160001) return 3;
    return 4;
}

int CDCClassIndex(int DeclineDays) {
    if (DeclineDays >= 32) return 0;
    if (DeclineDays >= 25) return 1;
    if (DeclineDays >= 18) return 2;
    if (DeclineDays >= 13) return 3;
    return 4;
}

// With a file's CCo of 0.25 %, CanopyCoverClassIndex gives 1, so picking item 1 returns 0.25 and
// not the class value 0.2; picking item 2 returns ClassValue.
double PickedClassValue(int Item, double ClassValue, std::optional<double> FileValue,
                        const std::function<int(double)>& ClassOf) {
    return FileValue && ClassOf(*FileValue) == Item ? *FileValue : ClassValue;
}

namespace {

const char* Pick(const char* const* en, const char* const* fr, int i) {
    // An index outside the list, such as -1 for no selection, takes the nearest end instead of
    // reading past the five words.
    i = std::clamp(i, 0, 4);
    return LangText(en[i], fr[i]);
}

} // namespace

const char* CCoClassText(int i) {
    static const char* const en[] = {"very small cover", "small canopy cover", "good canopy cover",
                                     "high canopy cover", "very high cover"};
    static const char* const fr[] = {"très petite couverture", "petite couverture", "bonne couverture",
                                     "couverture élevée", "couverture très élevée"};
    return Pick(en, fr, i);
}

const char* CCxClassText(int i) {
    static const char* const en[] = {"very thinly covered", "fairly covered", "well covered",
                                     "almost entirely covered", "entirely covered"};
    static const char* const fr[] = {"très finement recouvert", "assez couvert", "bien couvert",
                                     "presque entièrement", "entièrement couvert"};
    return Pick(en, fr, i);
}

const char* CGCClassText(int i) {
    static const char* const en[] = {"very slow expansion", "slow expansion", "moderate expansion",
                                     "fast expansion", "very fast expansion"};
    static const char* const fr[] = {"expansion très lente", "expansion lente", "expansion modérée",
                                     "expansion rapide", "expansion très rapide"};
    return Pick(en, fr, i);
}

const char* CDCClassText(int i) {
    static const char* const en[] = {"very slow decline", "slow decline", "moderate decline", "fast decline",
                                     "very fast decline"};
    static const char* const fr[] = {"déclin très lent", "déclin lent", "déclin modéré", "déclin rapide",
                                     "déclin très rapide"};
    return Pick(en, fr, i);
}

double CDCForDeclineDays(double CCx, int Days) {
    if (Days <= 0) return 0.3;
    // For a CCx of 0.9, 20 days give 3.045 x 0.9 / 20 = 0.137, while 9 days give 0.304 and are
    // held at 0.3.
    return std::clamp(std::log(21.0) * CCx / Days, 0.03, 0.3);
}

double CDCForDeclineStep(double CCx, int Days) {
    if (Days <= 0) return 0.3;
    // The decline rounds ln(21) x (CCx + 2.29) / (3.33 x CDC) + 0.5: half a day less gives Days exactly.
    return std::clamp(std::log(21.0) * (CCx + 2.29) / (3.33 * (Days - 0.5)), 0.03, 0.3);
}
