#pragma once
// The typed fields of the crop editors' sheets beyond the canopy: each field's value in the working copy,
// its limits (some follow other values), format, the value that text which is not a number becomes, its
// spin step and the class box that goes with it, and the rules that keep related values in line after a
// change. Window-less: an editor lays the fields out and calls ApplyCropField; the perennial editor uses
// the same table with its own choice of sheets.
#include "core/FieldLimits.h"
#include "crop_annual/CropWorkingCopy.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

enum class CropSheet { Flowering, Roots, ET, WaterStress, Temperature, Salinity, Production, Fertility };

// A row of the table, written with designated initialisers; a member left out keeps its default.
struct CropFieldSpec {
    const char* Name = ""; // of the edit control
    const char* En = "";
    const char* Fr = "";
    const char* UnitEn = "";
    const char* UnitFr = "";
    CropSheet Sheet = CropSheet::Flowering;
    int Width = 6;
    int Decimals = -1; // -1: an integer field
    // NotANumber: what text that is not a number stands for; empty: such text is refused with a message
    // and the value stays.
    std::function<double(const CropWorkingCopy&)> Min{}, Max{}, NotANumber{};
    double Spin = 0; // step; 0: no spin button
    // Where the spin buttons may take the value when that differs from what may be typed (empty: the
    // typed limits).
    std::function<double(const CropWorkingCopy&)> SpinMin{}, SpinMax{};
    // A typed or stepped value the crop cannot take as it is, brought silently to the nearest it can
    // before the range check (empty: none).
    std::function<double(const CropWorkingCopy&, double)> Correct{};
    // How the value is written when not as a plain number of Width and Decimals.
    std::function<std::string(double)> Text{};
    std::function<double(const CropWorkingCopy&)> Get{};
    std::function<void(CropWorkingCopy&, double)> Set{};
    // Optional values (-9 = not considered): the value a field gets when the user switches it on; 0: the
    // field is always considered.
    double OnValue = 0;
    // Fields of fruit and grain (and root/tuber) crops only.
    bool FruitsOnly = false;
    // Class box: item texts (English / French) and the value each item sets; the item of a value.
    std::vector<const char*> ClassEn{}, ClassFr{};
    std::vector<double> ClassValue{};
    std::function<int(double)> ClassOf{};
    // The entry of the table of limits the field shares with the crop file's reader: the limits typed and
    // stepped unless Min, Max, SpinMin or SpinMax narrow them for the crop at hand (null: none).
    const FieldLimits* Held = nullptr;
};

// Every field, in the order of its sheet.
const std::vector<CropFieldSpec>& CropFields();
const CropFieldSpec* FindCropField(const std::string& Name);

// Whether a field applies to the crop (flowering fields only for crops with fruits; optional fields hide
// their edit while -9).
bool CropFieldApplies(const CropFieldSpec& f, const CropWorkingCopy& w);
bool CropFieldConsidered(const CropFieldSpec& f, const CropWorkingCopy& w);

// Stores a checked value and keeps related values in line (depletion thresholds apart and in order, ECe
// thresholds apart, flowering inside the cycle, the harvest index build-up after flowering, the rooting
// depths and the time to maximum rooting within the program's maximum deepening rate).
void ApplyCropField(const CropFieldSpec& f, CropWorkingCopy& w, double Value);
// A spin step of the field: false when it would leave the field's range (the value stays).
bool StepCropField(const CropFieldSpec& f, CropWorkingCopy& w, int Direction);
// The text a value is shown with.
std::string CropFieldText(const CropFieldSpec& f, double Value);

// The rules ApplyCropField runs, for the callers that change the values themselves.
void KeepDepletionThresholdsInOrder(rep_Crop& c, const char* Changed);
void KeepFloweringWithinCycle(rep_Crop& c);
void LimitRootDeepeningRate(rep_Crop& c);
// The harvest index build-up as a share (%) of the time from flowering to maturity, and the build-up that
// keeps a share after the flowering or the maturity moved (fruit and root crops only; at least the
// shortest build-up, at most until maturity).
int HIBuildUpPercent(const rep_Crop& c);
// A leafy crop's build-up of the harvest index as a share (%) of its cycle.
int HIBuildUpShareOfCycle(const rep_Crop& c);
void AdjustHIBuildUpToStages(rep_Crop& c, int Percent);
// The root water extraction a new crop with a root zone of Zmax takes (top and bottom quarter, and the
// ends).
void DefaultRootExtraction(rep_Crop& c);
