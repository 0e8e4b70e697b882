#pragma once
// The class combo boxes of the crop editors' canopy fields: the value each item sets, the item a typed or
// stepped value selects, and the class words in both languages. Window-less, shared by the annual and
// the perennial crop editor.
#include <array>
#include <functional>
#include <optional>

// Initial canopy cover (CCo, %).
inline constexpr std::array<double, 5> CCoClassValue{0.1, 0.2, 0.4, 0.7, 1.5};
int CanopyCoverClassIndex(double CCoPercent);
// Maximum canopy cover (CCx, %); 85 % when no item is chosen.
inline constexpr std::array<double, 5> CCxClassValue{40, 70, 90, 95, 99};
int MaxCanopyClassIndex(double CCxPercent);
// Canopy growth coefficient (fraction per day); 0.10 when no item is chosen.
inline constexpr std::array<double, 5> CGCClassValue{0.03, 0.06, 0.10, 0.15, 0.18};
int CGCClassIndex(double CGC);
// Length of the canopy decline (days); 21 when no item is chosen.
inline constexpr std::array<int, 5> CDCClassDays{35, 28, 21, 14, 10};
int CDCClassIndex(int DeclineDays);

// Class words of item i in the current language.
const char* CCoClassText(int i);
const char* CCxClassText(int i);
const char* CGCClassText(int i);
const char* CDCClassText(int i);

// CDC (fraction per day) for a decline of Days typed or chosen as a class: ln(21) x CCx / Days (CCx as a
// fraction), held in 0.03 .. 0.3. This is not the inverse of DaysCanopyDecline, which shows the decline
// of that CDC a little longer (20 days of a 90 % canopy show as 22). Days of 0 or less give the upper
// limit.
double CDCForDeclineDays(double CCx, int Days);
// CDC for a step of the decline length: on the canopy curve itself, so that DaysCanopyDecline gives Days
// back and a step moves the shown length by one day. Same limits.
double CDCForDeclineStep(double CCx, int Days);

// The value an item of a class list sets: the file's value where the item is the one that value shows, so
// that an item picked away and back gives the crop its own value again, as the field typed back does, not
// the class's; else the class's own (ClassValue). No file's value (FileValue empty) gives the class's.
double PickedClassValue(int Item, double ClassValue, std::optional<double> FileValue,
                        const std::function<int(double)>& ClassOf);
