/*
 * Edits how a simulation starts (keep or reset soil water and salts) and how the soil profile is
 * divided into at most twelve compartments. The first activation after a showing copies the
 * program's values into the form, and edits change that copy alone. After a change of thickness or
 * number, ShowCompartments finds the horizon of each compartment, refits the division when a
 * middle falls below the profile, and rewrites the rows. OK hands the copy and the keep or reset
 * choice to ChangeCompartments, which can refuse them.
 */
#include "soil/windows/SoilComp.h"

#include "core/Global.h"
#include "core/SettingsLimits.h"
#include "core/SoilFile.h"
#include "dialogs/ErrorTexts.h"
#include "dialogs/ValidatedInput.h"
#include "environment/Environment.h"
#include "runtime/Numbers.h"

#include <algorithm>

TCompartmentsMenu* CompartmentsMenu = nullptr;

namespace {

constexpr int RowHeight = 22;

double ProfileDepth() {
    double depth = 0.0;
    // The clamp counts at least the first horizon, even when HorizonCount is 0, and never reads
    // beyond MaxHorizons.
    for (int h = 0; h < std::clamp(SoilProfile.HorizonCount, 1, MaxHorizons); ++h)
        depth += SoilHorizons[h].Thickness;
    return depth;
}

} // namespace

TCompartmentRow::TCompartmentRow(ui::Control& parent, int i)
    : Nr(&parent, "Nr" + std::to_string(i)), EditNr(&parent, "EditNr" + std::to_string(i)),
      SL(&parent, "SL" + std::to_string(i)), SD(&parent, "SD" + std::to_string(i)) {
    // Rows count from 1: row 1 starts at 4 and row 12 at 4 + 11 * 22 = 246, so its 21-pixel field
    // ends at 267, inside the panel height of 270.
    const int y = 4 + (i - 1) * RowHeight;
    Nr.SetBounds(8, y + 4, 0, 13);
    Nr.SetCaption(rt::FormatInt(i, 3));
    EditNr.SetBounds(40, y, 90, 21);
    SL.SetBounds(170, y + 4, 0, 13);
    SD.SetBounds(250, y + 4, 0, 13);
}

TCompartmentsMenu::TCompartmentsMenu() : ui::Form("CompartmentsMenu") {
    BorderStyle = ui::bsDialog;
    Position = ui::poScreenCenter;
    SetBounds(0, 0, 560, 480);
    PageControl1.SetBounds(8, 8, 544, 420);
    TabSheetStart.SetBounds(4, 24, 536, 392);
    TabSheetCompartments.SetBounds(4, 24, 536, 392);
    OKButton.SetBounds(352, 440, 96, 28);
    OKButton.ModalResult = ui::mrOk;
    CancelButton.SetBounds(456, 440, 96, 28);
    CancelButton.ModalResult = ui::mrCancel;
    CancelButton.Cancel = true;

    PageControlStart.SetBounds(8, 8, 520, 376);
    TabSheetNewSimulation.SetBounds(4, 24, 512, 348);
    LabelWhen.SetBounds(12, 10, 0, 13);
    GroupBoxInitial.SetBounds(12, 30, 488, 76);
    KeepWC.SetBounds(12, 20, 196, 17);
    LabelKeep.SetBounds(210, 22, 0, 13);
    ResetWC.SetBounds(12, 46, 196, 17);
    LabelReset.SetBounds(210, 48, 0, 13);
    GroupBoxIniCond.SetBounds(12, 114, 488, 70);
    LabelIniCond1.SetBounds(12, 18, 0, 13);
    LabelIniCond2.SetBounds(12, 36, 0, 13);
    LabelIniCond3.SetBounds(200, 36, 0, 13);
    LabelIniCond3.Font.Style = ui::fsBold;
    ImageCycles.SetBounds(12, 192, 488, 110);
    ButtonDefStart.SetBounds(404, 310, 96, 28);
    LabelKeepFrom.SetBounds(12, 310, 0, 26);

    GroupBoxProfile.SetBounds(8, 8, 180, 48);
    ProfileLabel.SetBounds(12, 22, 0, 13);
    LabelNumberOf.SetBounds(200, 8, 0, 13);
    LabelCompartments.SetBounds(200, 22, 0, 13);
    CompartmentBox.SetBounds(330, 14, 60, 21);
    CompartmentBox.Style = ui::csDropDownList;
    CompartmentBox.Items = {"   1", "   2", "   3", "   4", "   5", "   6",
                            "   7", "   8", "   9", " 10",  " 11",  " 12"};
    SetCommonButton.SetBounds(8, 60, 140, 25);
    EditCT.SetBounds(156, 62, 80, 21);
    LabelMeterCT.SetBounds(242, 66, 0, 13);
    HeadThickness.SetBounds(48, 88, 0, 13);
    HeadMeter.SetBounds(48, 102, 0, 13);
    HeadHorizon.SetBounds(160, 102, 0, 13);
    HeadDepth.SetBounds(258, 102, 0, 13);
    PanelRows.SetBounds(8, 118, 520, 12 * RowHeight + 6);
    PanelRows.BevelOuter = ui::bvNone;
    for (int i = 1; i <= 12; ++i) {
        Rows[i - 1] = std::make_unique<TCompartmentRow>(PanelRows, i);
        ui::Edit& e = Row(i).EditNr;
        e.OnClick = [this](ui::Control& s) { EditNrClick(s); };
        e.OnExit = [this](ui::Control& s) { EditNrExit(s); };
        e.OnKeyDown = [this](ui::Control& s, int& key) { EditNrKeyDown(s, key); };
    }

    OnShow = [this](ui::Control&) { newShowing_ = true; };
    OnActivate = [this](ui::Control& s) { FormActivate(s); };
    OKButton.OnClick = [this](ui::Control& s) { OKButtonClick(s); };
    CancelButton.OnClick = [this](ui::Control& s) { CancelButtonClick(s); };
    EditCT.OnClick = [this](ui::Control&) { EditCT.SelectAll(); };
    EditCT.OnExit = [this](ui::Control& s) { EditCTExit(s); };
    EditCT.OnKeyDown = [this](ui::Control& s, int& key) { EditCTKeyDown(s, key); };
    SetCommonButton.OnClick = [this](ui::Control& s) { SetCommonButtonClick(s); };
    CompartmentBox.OnChange = [this](ui::Control& s) { CompartmentBoxChange(s); };
    KeepWC.OnClick = [this](ui::Control& s) { KeepWCClick(s); };
    ResetWC.OnClick = [this](ui::Control& s) { ResetWCClick(s); };
    ButtonDefStart.OnClick = [this](ui::Control& s) { ButtonDefStartClick(s); };
}

int TCompartmentsMenu::RowOf(const ui::Control& sender) const {
    // Compares addresses, since the handlers get only a Control reference. The result counts from
    // 1; a sender that is no row's edit gives row 1.
    for (int i = 1; i <= 12; ++i)
        if (&sender == &Rows[i - 1]->EditNr) return i;
    return 1;
}

void TCompartmentsMenu::SetCompartmentsCaptions() {
    const bool fr = Language == 1;
    SetCaption(fr ? " Paramètres du programme: paramètres d'exécution de simulation"
                  : " Program settings: Simulation run parameters");
    TabSheetStart.SetCaption(fr ? " Conditions initiales au début d'une simulation  "
                                : " Initial conditions at start of a simulation  ");
    TabSheetNewSimulation.SetCaption(fr ? " Nouvelle simulation  " : " New simulation  ");
    TabSheetCompartments.SetCaption(fr ? " Compartiments de sol  " : " Soil compartments  ");
    OKButton.SetCaption("OK");
    CancelButton.SetCaption(fr ? "Annuler" : "Cancel");
    LabelWhen.SetCaption(fr ? "Au début d'une nouvelle simulation " : "When starting a new Simulation ");
    GroupBoxInitial.SetCaption(fr ? " Teneur initiale en eau et en sels du sol "
                                  : " Initial soil water and salinity content ");
    KeepWC.SetCaption(fr ? "GARDER ......................" : "KEEP .....................");
    LabelKeep.SetCaption(fr ? " valeurs de la simulation précédente"
                            : " values from previous simulation run");
    // A run made before KEEP was chosen left nothing to keep: the runs after the choice do.
    LabelKeepFrom.SetCaption(fr ? "GARDER s'applique dès la prochaine simulation :\n"
                                  "une simulation déjà faite n'est pas gardée."
                                : "KEEP applies from the next run on:\n"
                                  "a run already made is not kept.");
    ResetWC.SetCaption(fr ? "RÉINITIALISER ..........." : "RESET ....................");
    LabelReset.SetCaption(fr ? " aux conditions initiales spécifiées" : " to specified Initial conditions");
    GroupBoxIniCond.SetCaption(fr ? " conditions initiales " : " initial conditions ");
    LabelIniCond1.SetCaption(fr ? "- Teneur en eau et en sels du sol" : "- Soil water and salinity content");
    LabelIniCond2.SetCaption(fr ? "comme spécifiée dans le menu:" : "as specified in menu:");
    LabelIniCond3.SetCaption(fr ? " Conditions initiales " : " Initial conditions ");
    ButtonDefStart.SetCaption(fr ? "Défaut" : "Default");
    GroupBoxProfile.SetCaption(fr ? "Profil de sol" : "Soil Profile");
    LabelNumberOf.SetCaption(fr ? "Nombre de " : "Number of ");
    LabelCompartments.SetCaption(fr ? "compartiments de sol" : "soil compartments");
    SetCommonButton.SetCaption(fr ? "fixer l'épaisseur à" : "set Thickness at");
    LabelMeterCT.SetCaption(fr ? "[mètre]" : "[meter]");
    HeadThickness.SetCaption(fr ? "Épaisseur" : "Thickness");
    HeadMeter.SetCaption(fr ? "[mètre]" : "[meter]");
    HeadHorizon.SetCaption(fr ? "Horizon du sol" : "Soil horizon");
    HeadDepth.SetCaption(fr ? "Profondeur du sol" : "Soil depth");
}

// The working copy is filled once per showing: the activation that follows a closed message box keeps
// what the user has done.
void TCompartmentsMenu::FormActivate(ui::Control&) {
    SetCompartmentsCaptions();
    if (!newShowing_) return;
    // Cleared before the filling, because ShowCompartments may open a message box: the activation
    // after it would otherwise find the flag set and fill the form a second time.
    newShowing_ = false;
    FillCompartmentsMenu();
    PageControl1.SetActivePage(&TabSheetStart);
    PageControlStart.SetActivePage(&TabSheetNewSimulation);
}

void TCompartmentsMenu::FillCompartmentsMenu() {
    ProfileLabel.SetCaption(rt::FormatReal(ProfileDepth(), 10, 2) + " m");
    CompartmentCount = std::clamp(NrCompartments, 1, MaxCompartments);
    // FilledCount is how many leading entries of Thickness CompartmentBoxChange must keep; entries
    // above it get the default thickness when the number is raised.
    FilledCount = CompartmentCount;
    CompartmentBox.SetItemIndex(CompartmentCount - 1);
    for (int i = 1; i <= CompartmentCount; ++i)
        Thickness[i - 1] = SoilCompartments[i - 1].Thickness;
    for (int i = 1; i <= 12; ++i)
        Row(i).EditNr.SetText(rt::FormatReal(SoilCompartments[i - 1].Thickness, 10, 2));
    EditCT.SetText(rt::FormatReal(ProgramSettings.DefaultCompartmentThickness, 10, 2));
    ShowCompartments();
    const bool reset = Simulation.ResetProfileAtStart;
    if (reset)
        ResetWC.SetChecked(true);
    else
        KeepWC.SetChecked(true);
    // Drawn explicitly, so the picture matches the choice whether or not SetChecked raises
    // OnClick.
    DrawCycles(reset);
}

// Brings Thickness, Horizon and CompartmentCount into line with the profile and shows them. It can
// lower the number but not raise it, and it may end with a message box, so callers set their own
// state first.
void TCompartmentsMenu::ShowCompartments() {
    const int horizons = std::clamp(SoilProfile.HorizonCount, 1, MaxHorizons);
    // Walk down the profile: the middle of each compartment must lie within a horizon.
    int h = 1;
    int c = 1;
    // d is the bottom of horizon h and z the top of compartment c, both measured from the surface.
    double d = SoilHorizons[0].Thickness;
    double z = 0.0;
    bool walking = true;
    // Each pass moves on either c or h, so the loop ends: with all compartments placed, or with
    // the horizons used up. A middle exactly on a boundary belongs to the upper horizon.
    while (walking) {
        z += Thickness[c - 1] / 2.0;
        if (z <= d) {
            Horizon[c - 1] = h;
            z += Thickness[c - 1] / 2.0;
            ++c;
            if (c > CompartmentCount) walking = false;
        } else {
            // Takes the half back, so that the same compartment is tried again from its top
            // against the next horizon.
            z -= Thickness[c - 1] / 2.0;
            ++h;
            if (h > horizons)
                walking = false;
            else
                d += SoilHorizons[h - 1].Thickness;
        }
    }
    // True when the horizons ran out first: the middle of compartment c lies below the profile. If
    // every middle lies within a horizon, the thicknesses and the number stay as entered.
    const bool fitted = c <= CompartmentCount;
    if (fitted) {
        const double depth = ProfileDepth();
        CompartmentCount = c - 1;
        // Not even the first middle fitted, so one compartment takes the whole depth. With a
        // profile of 0.10 m and a first compartment of 0.30 m, the middle at 0.15 is too deep and
        // the thickness becomes 0.10.
        if (CompartmentCount == 0) {
            CompartmentCount = 1;
            Thickness[0] = depth;
        } else if (z + 0.001 >= depth) {
            // The last kept compartment gives up what reaches below the profile. For 1.10 m and
            // four of 0.40 m, the middles 0.20, 0.60 and 1.00 fit and 1.40 does not; z is 1.20, so
            // the third shrinks to 0.30. The 0.001 tolerance keeps a rounding remainder from
            // becoming a compartment of its own.
            Thickness[CompartmentCount - 1] -= z - depth;
        } else {
            // The kept compartments end above the bottom, so one more fills the rest. For 1.00 m
            // and four of 0.30 m, the fourth middle, 1.05, is too deep; z is 0.90 and the fourth
            // becomes 0.10.
            ++CompartmentCount;
            if (CompartmentCount > 12) {
                CompartmentCount = 12;
                Thickness[11] += depth - z;
            } else {
                Thickness[CompartmentCount - 1] = depth - z;
            }
        }
        // The compartments that were cut or added lie in the horizon of their middle.
        double top = 0.0;
        for (int i = 1; i <= CompartmentCount; ++i) {
            const double middle = top + Thickness[i - 1] / 2.0;
            double bottom = 0.0;
            int k = 1;
            for (; k <= horizons; ++k) {
                bottom += SoilHorizons[k - 1].Thickness;
                if (middle <= bottom) break;
            }
            // When rounding puts a middle just past the last bottom, k has run to horizons + 1;
            // the minimum brings it back to the deepest horizon.
            Horizon[i - 1] = std::min(k, horizons);
            top += Thickness[i - 1];
        }
    }
    CompartmentBox.SetItemIndex(CompartmentCount - 1);

    double top = 0.0;
    for (int i = 1; i <= 12; ++i) {
        TCompartmentRow& row = Row(i);
        const bool shown = i == 1 || i <= CompartmentCount;
        for (ui::Control* control :
             std::initializer_list<ui::Control*>{&row.Nr, &row.EditNr, &row.SL, &row.SD})
            control->Visible = shown;
        if (!shown) continue;
        const double bottom = top + Thickness[i - 1];
        // The field shows two decimals while Thickness keeps the full value, until EditNrExit
        // reads the field back: 0.333 shows as 0.33, and leaving the field stores 0.33.
        row.EditNr.SetText(rt::FormatReal(Thickness[i - 1], 10, 2));
        row.SL.SetCaption(rt::FormatInt(Horizon[i - 1], 3));
        row.SD.SetCaption(rt::FormatReal(top, 4, 2) + " - " + rt::FormatReal(bottom, 4, 2) + " m");
        top = bottom;
    }
    if (fitted) {
        ui::ShowMessage(std::string(Language == 1 ? "Profondeur du profil de sol" : "Depth of soil profile") +
                        "\n" + rt::FormatReal(ProfileDepth(), 10, 2) + (Language == 1 ? " mètre" : " meter"));
    }
}

void TCompartmentsMenu::CheckCompartmentThickness(ui::Edit& edit, double& thickness) {
    // Empty or unreadable text counts as the default thickness from ProgramSettings, and the range
    // check then runs on that value too.
    thickness = rt::ParseReal(rt::Trim(edit.Text())).value_or(ProgramSettings.DefaultCompartmentThickness);
    CheckRealRange(thickness, 10, 2, limits::CompartmentThickness.Low, limits::CompartmentThickness.High,
                   edit);
}

void TCompartmentsMenu::EditNrClick(ui::Control& sender) {
    Row(RowOf(sender)).EditNr.SelectAll();
}

void TCompartmentsMenu::EditNrExit(ui::Control& sender) {
    const int i = RowOf(sender);
    CheckCompartmentThickness(Row(i).EditNr, Thickness[i - 1]);
    // All rows are worked out again, since one thickness moves the tops and horizons of the
    // compartments beneath it and may change their number.
    ShowCompartments();
}

void TCompartmentsMenu::EditNrKeyDown(ui::Control& sender, int& key) {
    if (key != ui::VK_RETURN) return;
    key = 0;
    EditNrExit(sender);
}

void TCompartmentsMenu::EditCTExit(ui::Control&) {
    double value = 0.0;
    // The value read is dropped: this call serves to check the field, and SetCommonButtonClick
    // reads its text afresh.
    CheckCompartmentThickness(EditCT, value);
}

void TCompartmentsMenu::EditCTKeyDown(ui::Control& sender, int& key) {
    if (key != ui::VK_RETURN) return;
    key = 0;
    EditCTExit(sender);
}

void TCompartmentsMenu::SetCommonButtonClick(ui::Control&) {
    const double common = rt::StrToFloat(rt::Trim(EditCT.Text()));
    Thickness.fill(common);
    ShowCompartments();
}

void TCompartmentsMenu::CompartmentBoxChange(ui::Control&) {
    CompartmentCount = CompartmentBox.ItemIndex() + 1;
    // Only entries above FilledCount get the default, so existing thicknesses survive a higher
    // number. Going from 5 to 7 sets entries 6 and 7; going from 5 to 3 sets none but lowers
    // FilledCount, so a return to 5 sets entries 4 and 5 to the default.
    for (int i = FilledCount + 1; i <= CompartmentCount; ++i)
        Thickness[i - 1] = ProgramSettings.DefaultCompartmentThickness;
    FilledCount = CompartmentCount;
    ShowCompartments();
}

void TCompartmentsMenu::KeepWCClick(ui::Control&) {
    DrawCycles(false);
}

void TCompartmentsMenu::ResetWCClick(ui::Control&) {
    DrawCycles(true);
}

void TCompartmentsMenu::ButtonDefStartClick(ui::Control&) {
    ResetWC.SetChecked(true);
    DrawCycles(true);
}

// Three growing cycles in a row; between them the links that carry the soil water over (KEEP), or the
// same links crossed out with the arrows that bring every cycle back to the initial conditions (RESET).
void TCompartmentsMenu::DrawCycles(bool reset) {
    ui::TCanvas& c = ImageCycles.Canvas;
    const int w = ImageCycles.Width;
    const int h = ImageCycles.Height;
    c.Pen = ui::TPen{};
    c.Brush.Style = ui::bsSolid;
    c.Brush.Color = ui::clBtnFace;
    // Clears the whole picture first, or the red arrows and crosses of RESET would stay visible
    // after a change to KEEP.
    c.FillRect(ui::Rect(0, 0, w, h));
    const int cycleWidth = 110;
    // The width left over is shared by four gaps, two between the bars and one at each side: (488
    // - 330) / 4 gives 39 in whole pixels, so the bars start at 39, 188 and 337.
    const int gap = (w - 3 * cycleWidth) / 4;
    const int top = 40;
    for (int k = 0; k < 3; ++k) {
        const int left = gap + k * (cycleWidth + gap);
        c.Brush.Color = ui::clLime;
        c.Pen.Color = ui::clBlack;
        c.Rectangle(left, top, left + cycleWidth, top + 30);
        // Markers of the cycle's start and end.
        c.Brush.Color = reset ? ui::clGray : ui::clGreen;
        c.Rectangle(left, top + 34, left + 12, top + 46);
        c.Brush.Color = reset ? ui::clAqua : ui::clYellow;
        c.Rectangle(left + cycleWidth - 12, top + 34, left + cycleWidth, top + 46);
        if (reset) {
            c.Pen.Color = ui::clRed;
            c.MoveTo(left + 6, 4);
            c.LineTo(left + 6, top); // back to the initial conditions
            c.LineTo(left + 2, top - 6);
            c.MoveTo(left + 6, top);
            c.LineTo(left + 10, top - 6);
        }
        if (k < 2) {
            const int linkLeft = left + cycleWidth;
            const int linkRight = linkLeft + gap;
            c.Pen.Color = ui::clNavy;
            c.MoveTo(linkLeft, top + 40);
            c.LineTo(linkRight, top + 40);
            c.Brush.Color = ui::clWhite;
            c.Font.Color = ui::clNavy;
            c.TextOut(linkLeft + 4, top + 50, LangText("keep", "garder"));
            if (reset) {
                // Both diagonals run between top + 32 and top + 48, so they cross on the link line
                // at top + 40.
                c.Pen.Color = ui::clRed;
                c.MoveTo(linkLeft + 2, top + 32);
                c.LineTo(linkRight - 2, top + 48);
                c.MoveTo(linkLeft + 2, top + 48);
                c.LineTo(linkRight - 2, top + 32);
            }
        }
    }
}

void TCompartmentsMenu::OKButtonClick(ui::Control&) {
    CompartmentValues thickness{};
    std::copy(Thickness.begin(), Thickness.begin() + std::min<size_t>(Thickness.size(), thickness.size()),
              thickness.begin());
    if (const EnvironmentResult refused =
            ChangeCompartments(CompartmentCount, thickness, ResetWC.Checked())) {
        ShowRefusal(*refused);
        // The OK button's ModalResult of mrOk would close the window; mrNone keeps it open with
        // the entries intact after a refusal.
        ModalResult = ui::mrNone;
    }
}

// Nothing to undo: edits stay in the form's working copy, which the next showing fills anew.
void TCompartmentsMenu::CancelButtonClick(ui::Control&) {}
