/*
 * Runs one shared modal question and turns the way it was closed into a yes, no or cancel answer.
 * AskConfirm loads the hidden question labels and the Enabled state of the Cancel button, then
 * shows the form. The first activation of each showing presets the answer to cancelled and lays
 * the window out around the text; the button handlers then change the hidden check boxes, which
 * AskConfirm reads after the form closes. The other two questions only choose their wording and go
 * through AskConfirm.
 */
#include "dialogs/ConfirmUnit.h"

#include "core/FileSteps.h"
#include "core/Global.h"
#include "runtime/Files.h"
#include "runtime/Numbers.h"

#include <algorithm>
#include <string>

// AskConfirm creates the form on first use if nothing has done so before; the one instance is then
// reused, so nothing of an earlier question may be relied on.
TConfirmForm* ConfirmForm = nullptr;

namespace {

constexpr int LineTop1 = 20;
constexpr int LineTop2 = 40;
constexpr int ButtonTop = 76;
constexpr int ButtonWidth = 90;
constexpr int ButtonHeight = 28;

int RoundInt(double x) {
    return static_cast<int>(rt::Round(x));
}

} // namespace

TConfirmForm::TConfirmForm() : ui::Form("ConfirmForm") {
    BorderStyle = ui::bsDialog;
    Position = ui::poScreenCenter;
    SetBounds(0, 0, 360, 122);

    LabelQuestion.Visible = false;
    LabelFileType.Visible = false;
    LabelQuestion.SetBounds(8, 4, 0, 13);
    LabelFileType.SetBounds(8, 4, 0, 13);
    StaticTextExtra.Visible = false;
    StaticTextExtra.AutoSize = false;
    StaticTextExtra.SetBounds(70, 4, 10, 13);
    for (ui::Label* line : {&StaticTextLine1, &StaticTextLine2}) {
        line->Alignment = ui::taCenter;
        line->Font.Style = ui::fsBold;
    }
    StaticTextLine1.SetBounds(70, LineTop1, 0, 13);
    StaticTextLine2.SetBounds(70, LineTop2, 0, 13);

    BitBtnYes.SetBounds(20, ButtonTop, ButtonWidth, ButtonHeight);
    BitBtnNo.SetBounds(240, ButtonTop, ButtonWidth, ButtonHeight);
    BitBtnCancel.SetBounds(130, ButtonTop, ButtonWidth, ButtonHeight);
    BitBtnYes.ModalResult = ui::mrYes;
    BitBtnNo.ModalResult = ui::mrNo;
    BitBtnCancel.ModalResult = ui::mrCancel;
    BitBtnCancel.Cancel = true;

    CheckBoxYes.Visible = false;
    CheckBoxCancel.Visible = false;
    CheckBoxYes.SetBounds(8, 100, 20, 17);
    CheckBoxCancel.SetBounds(30, 100, 20, 17);

    // OnShow only marks a new showing; the set-up waits for activation, which can also come again
    // while the same question is open.
    OnShow = [this](ui::Control&) { newShowing_ = true; };
    OnActivate = [this](ui::Control& s) { FormActivate(s); };
    BitBtnYes.OnClick = [this](ui::Control& s) { BitBtnYesClick(s); };
    BitBtnNo.OnClick = [this](ui::Control& s) { BitBtnNoClick(s); };
    BitBtnCancel.OnClick = [this](ui::Control& s) { BitBtnCancelClick(s); };
}

void TConfirmForm::SetCaptions() {
    SetCaption(LangText("  Confirm", "  Confirmer"));
    BitBtnYes.SetCaption(LangText("Yes", "Oui"));
    BitBtnNo.SetCaption(LangText("No", "Non"));
    BitBtnCancel.SetCaption(LangText("Cancel", "Annuler"));
}

// The text column starts at the spacer's left edge and is as wide as the longer line; the window is
// never narrower than 1.3 times the width of the buttons it shows.
void TConfirmForm::ArrangeQuestion() {
    const int left = StaticTextExtra.Left;
    StaticTextLine1.AutoSize = true;
    StaticTextLine2.AutoSize = true;
    StaticTextLine1.SetCaption(LabelQuestion.Caption());
    StaticTextLine2.SetCaption(LabelFileType.Caption());
    StaticTextLine1.Visible = !StaticTextLine1.Caption().empty();
    StaticTextLine2.Visible = !StaticTextLine2.Caption().empty();
    // A question of several lines takes their height: the second line and the buttons move down by it.
    const std::string question = StaticTextLine1.Caption();
    const int lines = 1 + static_cast<int>(std::count(question.begin(), question.end(), '\n'));
    const int below = lines > 1 ? StaticTextLine1.Height - StaticTextLine1.Height / lines : 0;
    StaticTextLine2.Top = LineTop2 + below;
    for (ui::Button* b : {&BitBtnYes, &BitBtnNo, &BitBtnCancel})
        b->Top = ButtonTop + below;
    Height = 122 + below;
    StaticTextLine1.Left = left;
    StaticTextLine2.Left = left;
    // Both lines get the wider width, so their centred texts share one axis. The widths must be
    // read while AutoSize still fits them to the captions.
    const int w = std::max(StaticTextLine1.Width, StaticTextLine2.Width);
    StaticTextLine1.Width = w;
    StaticTextLine2.Width = w;
    int W = w + left + StaticTextExtra.Width;

    // Enabled, set by AskConfirm, carries the choice; Visible is only derived from it below.
    const bool threeWay = BitBtnCancel.Enabled;
    const int buttons = BitBtnYes.Width + BitBtnNo.Width + (threeWay ? BitBtnCancel.Width : 0);
    const int needed = RoundInt(1.3 * buttons);
    if (needed > W) {
        // Two buttons of 90 need 1.3 * 180 = 234. If the text gave W = 200, the lines widen by 0.9
        // * 34, rounded to 31, and the window by the full 34, which keeps the text roughly
        // centred.
        const int extra = RoundInt(0.9 * (needed - W));
        StaticTextLine1.Width += extra;
        StaticTextLine2.Width += extra;
        W = needed;
    }
    // The widths were set by hand; a later caption change must not undo them.
    StaticTextLine1.AutoSize = false;
    StaticTextLine2.AutoSize = false;
    Width = W;
    if (threeWay) {
        BitBtnCancel.Visible = true;
        // Cancel is centred first, since the other two are placed in the space left on either side
        // of it. With W = 362 the left edges are 32 for Yes, 136 for Cancel and 240 for No, with a
        // margin of 32 at both ends.
        BitBtnCancel.Left = RoundInt(0.5 * W - 0.5 * BitBtnCancel.Width);
        const int cancelRight = BitBtnCancel.Left + BitBtnCancel.Width;
        BitBtnYes.Left = RoundInt(0.5 * BitBtnCancel.Left - 0.4 * BitBtnYes.Width);
        BitBtnNo.Left = RoundInt(0.5 * (W - cancelRight) + cancelRight - 0.6 * BitBtnNo.Width);
    } else {
        BitBtnCancel.Visible = false;
        // The factors 0.4 and 0.6 push both buttons slightly towards the middle: with W = 240, Yes
        // starts at 24 and No at 126, leaving 24 free at each side.
        BitBtnYes.Left = RoundInt(W / 4.0 - 0.4 * BitBtnYes.Width);
        BitBtnNo.Left = RoundInt(3.0 * W / 4.0 - 0.6 * BitBtnNo.Width);
    }
}

void TConfirmForm::FormActivate(ui::Control&) {
    SetCaptions();
    // Captions follow the language at every activation, but a repeated activation must not reset
    // the answer or the layout.
    if (!newShowing_) return;
    // The answer starts as "cancelled", so a close by the close box counts as cancel.
    newShowing_ = false;
    CheckBoxCancel.SetChecked(true);
    CheckBoxYes.SetChecked(false);
    ArrangeQuestion();
    BitBtnYes.SetFocus();
}

void TConfirmForm::BitBtnYesClick(ui::Control&) {
    // The cancel mark has to go as well, because AskConfirm looks at it first and would otherwise
    // report a cancel.
    CheckBoxCancel.SetChecked(false);
    CheckBoxYes.SetChecked(true);
    ModalResult = ui::mrYes;
}

void TConfirmForm::BitBtnNoClick(ui::Control&) {
    CheckBoxCancel.SetChecked(false);
    CheckBoxYes.SetChecked(false);
    ModalResult = ui::mrNo;
}

void TConfirmForm::BitBtnCancelClick(ui::Control&) {
    // The check boxes need no change: CheckBoxCancel is still ticked from the activation.
    ModalResult = ui::mrCancel;
}

ConfirmAnswer AskConfirm(const std::string& Question, const std::string& FileType, bool WithCancel) {
    if (!ConfirmForm) ConfirmForm = new TConfirmForm;
    ConfirmForm->LabelQuestion.SetCaption(Question);
    ConfirmForm->LabelFileType.SetCaption(FileType);
    ConfirmForm->BitBtnCancel.Enabled = WithCancel;
    ConfirmForm->ShowModal();
    // The check boxes decide, not the result of ShowModal, so the close box, which runs no button
    // handler, still reads as cancel.
    if (ConfirmForm->CheckBoxCancel.Checked()) return ConfirmAnswer::Cancel;
    return ConfirmForm->CheckBoxYes.Checked() ? ConfirmAnswer::Yes : ConfirmAnswer::No;
}

ConfirmAnswer AskSaveChanges(SaveTarget Target, bool WithCancel) {
    struct Line {
        SaveTarget target;
        const char* en;
        const char* fr;
    };
    // Each SaveTarget has its row here. A new one needs a row too, or the question falls through
    // to the last return and names no target.
    static const Line lines[] = {
        {SaveTarget::Soil, "to Soil File ?", "au Fichier de Profil de sol ?"},
        {SaveTarget::Crop, "to Crop File ?", "au Fichier de Culture ?"},
        {SaveTarget::InitialConditions, "to File with Initial Conditions ?",
         "au Fichier des Conditions initiales ?"},
        {SaveTarget::Irrigation, "to Irrigation File ?", "au Fichier d'Irrigation ?"},
        {SaveTarget::OffSeason, "to Off-Season File ?", "au Fichier Hors-saison ?"},
        {SaveTarget::Management, "to Management File ?", "au Fichier de Gestion du champ ?"},
        {SaveTarget::Groundwater, "to Groundwater File ?", "au Fichier d'Aquifère ?"},
        {SaveTarget::Calendar, "to Calendar File ?", "au Fichier de Calendrier ?"},
        {SaveTarget::GrowingPeriod, "to the characteristics of the growing period ?",
         "des caractéristiques de la période de croissance ?"},
        {SaveTarget::PeriodsOfRuns, "the Growing and/or Simulation period ?",
         "la Période de Croissance et/ou de Simulation ?"},
        {SaveTarget::Climate, "to Climate File ?", "au Fichier climatique ?"},
        {SaveTarget::TemperatureRecord, "to Climate Record (or Description) ?",
         "au dossier climatique (ou description) ?"},
        {SaveTarget::SeriesRecord, "to Climate Record (or Description) ?",
         "aux Données climatiques (ou à la Description) ?"},
        {SaveTarget::Observations, "to Observations File ?", "au Fichier des Données de terrain ?"},
        {SaveTarget::Project, "to Project File ?", "au Fichier de Projet ?"},
    };
    // The runs' periods take a first line ending in "to", since their second line starts with a
    // noun instead of "to".
    const std::string question =
        Target == SaveTarget::PeriodsOfRuns
            ? LangText("Save changes to", "Enregistrer les modifications apportées à")
            : LangText("Save changes", "Enregistrer les modifications");
    for (const Line& line : lines)
        if (line.target == Target) return AskConfirm(question, LangText(line.en, line.fr), WithCancel);
    return AskConfirm(question, "", WithCancel);
}

ConfirmAnswer AskWriteOverChangedFile(const std::string& FullName) {
    if (!HandEditToWriteOver(FullName)) return ConfirmAnswer::Yes;
    const std::string name = rt::ExtractFileName(FullName);
    // Cancel can come back even though no Cancel button is offered, so a caller should take only
    // Yes as leave to write.
    return AskConfirm(name + LangText(" was changed on disk", " a été modifié sur le disque"),
                      LangText("Write your changes over it ?", "Y écrire vos modifications ?"), false);
}
