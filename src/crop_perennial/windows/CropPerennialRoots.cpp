/*
 * Writes the depth marks beside the root image and, when the soil profile stops roots short of
 * Zmax, the extraction that remains possible. The working copy gives Zmax and the extraction of
 * the top and bottom quarters, and the soil horizons give the depth within reach. Marks are
 * refreshed first; the notes about the limit are filled in after the early return, so without a
 * limit they are merely hidden.
 */
#include "core/CropFile.h"
#include "core/Global.h"
#include "core/SoilFile.h"
#include "crop_annual/CropRootExtraction.h"
#include "crop_perennial/windows/CropPerennial.h"
#include "crop_tools/CropPlotValues.h"
#include "runtime/Numbers.h"

#include <algorithm>
#include <string>

namespace {

std::string Metres(double z) {
    return rt::Trim(rt::FormatReal(z, 5, 2)) + " m";
}

} // namespace

void TCropPlusMenu::ShowRootLimits() {
    const rep_Crop& c = Work.c;
    // The chart reaches down to Zmax rounded up to a multiple of 20 cm: a quarter of that a mark.
    const double scale = RootZoneScale(c.Zmax);
    ui::Label* marks[] = {&LabelDepth1, &LabelDepth2, &LabelDepth3, &LabelDepth4};
    // Mark i stands at (i + 1)/4 of the image height, so a scale of 2 m reads 0.50, 1.00, 1.50 and
    // 2.00 m; the 7 pixels raise the text to centre it on its depth.
    for (int i = 0; i < 4; ++i) {
        marks[i]->SetBounds(ImageRoot.Left + ImageRoot.Width + 6,
                            ImageRoot.Top + ImageRoot.Height * (i + 1) / 4 - 7, 0, 0);
        marks[i]->SetCaption(Metres(scale * (i + 1) / 4));
        marks[i]->Visible = ImageRoot.Visible;
    }

    // Starting at Zmax means a profile without horizons leaves the roots unlimited.
    double reach = c.Zmax;
    if (SoilProfile.HorizonCount > 0)
        RestrictedRootingDepth(SoilProfile.HorizonCount, SoilHorizons, reach, c.Zmax);
    // Depths are compared in whole millimetres, so 2.9996 m against 3 m is no limit.
    const bool limited = reach > 0 && rt::Round(1000 * c.Zmax) > rt::Round(1000 * reach);
    LabelZrLimited.Visible = limited;
    LabelSxAdj.Visible = LabelSxTopQAdj.Visible = LabelSxBotQAdj.Visible = limited;
    if (!limited) return;
    LabelZrLimited.SetBounds(ImageRoot.Left,
                             ImageRoot.Top + ImageRoot.Height + (LabelRootNote.Visible ? 48 : 8), 0, 0);
    LabelZrLimited.SetCaption(
        std::string(LangText("The soil profile limits the root zone to ", "Le profil du sol limite la zone "
                                                                          "racinaire à ")) +
        Metres(reach));
    double top = 0, bottom = 0, factor = 1, topQuarter = 0, bottomQuarter = 0;
    RootExtractionTopBottom(top, bottom, c.ExtractionTopQuarter, c.ExtractionBottomQuarter);
    LimitedRootExtraction(top, bottom, c.Zmax, reach, factor, topQuarter, bottomQuarter);
    const int left = GroupBoxShares.Left + 12;
    const int y = GroupBoxShares.Top + GroupBoxShares.Height + 8;
    LabelSxAdj.SetBounds(left - 12, y, 0, 0);
    LabelSxTopQAdj.SetBounds(left, y + 22, 0, 0);
    LabelSxBotQAdj.SetBounds(left, y + 44, 0, 0);
    LabelSxAdj.SetCaption(std::string(LangText("Extraction in the ", "Extraction dans les ")) +
                          Metres(reach) + LangText(" the soil allows:", " que permet le sol :"));
    const char* unit = LangText(" m3/m3.day", " m3/m3.jour");
    LabelSxTopQAdj.SetCaption(std::string(LangText("top quarter ", "quart supérieur ")) +
                              rt::Trim(rt::FormatReal(topQuarter, 8, 4)) + unit);
    LabelSxBotQAdj.SetCaption(std::string(LangText("bottom quarter ", "quart inférieur ")) +
                              rt::Trim(rt::FormatReal(bottomQuarter, 8, 4)) + unit);
}
