#include "dialogs/ValidatedInput.h"

#include "core/Global.h"
#include "runtime/Files.h"
#include "runtime/Numbers.h"
#include "runtime/TextFile.h"
#include "ui/Application.h"
#include "ui/Controls.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

int FieldWidth = 0, FieldDecimals = 0;
double MinimumReal = 0.0, MaximumReal = 0.0;
int MinimumInt = 0, MaximumInt = 0;
bool DialogAccepted = false;
bool PathDialogData = false, PathDialogObs = false;

namespace {

constexpr size_t MaxFileNameLength = 255;

bool IsReservedDeviceName(const std::string& name) {
    // The device names are reserved whatever extension follows them.
    const std::string base = rt::UpperCase(name.substr(0, name.find('.')));
    static const std::array<const char*, 4> plain = {"CON", "PRN", "AUX", "NUL"};
    for (const char* d : plain)
        if (base == d) return true;
    if (base.size() == 4 && (base.starts_with("COM") || base.starts_with("LPT")) && base[3] >= '0' &&
        base[3] <= '9')
        return true;
    return false;
}

bool HoldsIllegalCharacter(const std::string& text) {
    for (unsigned char c : text) {
        if (c < 0x20 || c == 0x7F) return true;
        if (std::string_view("<>:\"/\\|?*").find(static_cast<char>(c)) != std::string_view::npos) return true;
    }
    return false;
}

// Line break between the "ERROR:" line and the message.
constexpr const char* LineBreak = "\n";

void ShowError(const std::string& text) {
    ui::ShowMessage(std::string(LangText(SErrorEN, SErrorFR)) + LineBreak + text);
}

enum class Violation { None, TooSmall, TooLarge };

template <typename T> Violation Compare(T value, T minimum, T maximum) {
    if (value > maximum) return Violation::TooLarge;
    if (value < minimum) return Violation::TooSmall;
    return Violation::None;
}

// Replaces an out-of-range value by the violated limit and reports it; `formatLimit` writes a limit for
// the message, `formatValue` the value for the field.
template <typename T, typename LimitText, typename ValueText>
void CheckRange(T& value, T minimum, T maximum, ui::Edit& edit, LimitText formatLimit,
                ValueText formatValue) {
    const Violation violation = Compare(value, minimum, maximum);
    if (violation == Violation::None) {
        edit.SetText(formatValue(value));
        return;
    }
    std::string message;
    if (violation == Violation::TooSmall) {
        message = std::string(LangText("value is smaller than Minimum (=",
                                       "la valeur est plus petite que le minimum (=")) +
                  formatLimit(minimum) + ")";
        value = minimum;
    } else {
        message = std::string(LangText("value is larger than Maximum (=",
                                       "la valeur est plus grande que le maximum (=")) +
                  formatLimit(maximum) + ")";
        value = maximum;
    }
    ShowError(message);
    edit.SetText(formatValue(value));
    edit.SetFocus();
}

// A new file name loses tabs as well as spaces.
std::string WithoutSpacesAndTabs(std::string text) {
    std::erase_if(text, [](char c) { return c == ' ' || c == '\t'; });
    return text;
}

} // namespace

void CheckRealRange(double& Value, int Width, int Decimals, double Minimum, double Maximum, ui::Edit& Edit) {
    CheckRange(
        Value, Minimum, Maximum, Edit,
        [&](double limit) { return rt::FormatReal(limit, Width + 2, Decimals + 2); },
        [&](double value) { return rt::FormatReal(value, Width, Decimals); });
}

void CheckIntegerRange(int& Value, int Minimum, int Maximum, ui::Edit& Edit, int Width) {
    CheckRange(
        Value, Minimum, Maximum, Edit, [&](int limit) { return rt::FormatInt(limit, Width + 2); },
        [&](int value) { return rt::FormatInt(value, Width); });
}

void CheckByteRange(int& Value, int Minimum, int Maximum, ui::Edit& Edit, int Width) {
    CheckIntegerRange(Value, Minimum, Maximum, Edit, Width);
}

bool ValidNewFileName(const std::string& Folder, std::string& Name, const std::string& Extension,
                      bool AllowExisting) {
    const std::string problem = NewFileNameProblem(Folder, Name, Extension, AllowExisting);
    if (problem.empty()) return true;
    ShowError(problem);
    return false;
}

void ShowGDDRangeError() {
    ui::ShowMessage(std::string(LangText(SErrorEN, SErrorFR)) + "\r" + LangText(SGDDRangeEN, SGDDRangeFR));
}

bool FileExists(const std::string& FileName) {
    return rt::FileExists(FileName);
}

std::string NewFileNameProblem(const std::string& Folder, std::string& Name, const std::string& Extension,
                               bool AllowExisting) {
    Name = WithoutSpacesAndTabs(Name);
    if (Name.empty())
        return LangText("FileName is not yet specified", "Le nom de fichier n'est pas encore spécifié");
    const std::string extension = WithoutSpacesAndTabs(Extension);
    const std::string fileName = Name + "." + extension;
    const char* illegal = LangText("illegal filename", "nom de fichier illégal");
    if (HoldsIllegalCharacter(fileName) || fileName.find("..") != std::string::npos ||
        IsReservedDeviceName(Name) || fileName.size() > MaxFileNameLength || !rt::DirectoryExists(Folder))
        return illegal;
    if (!AllowExisting && FileExists(Folder + fileName))
        return LangText("Filename exists already", "Le nom de fichier existe déjà");
    return {};
}

double ReadFileVersion(const std::string& FileName) {
    rt::TextReader f(FileName);
    f.SkipLine();
    return f.ReadReal();
}
