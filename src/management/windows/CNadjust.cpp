/*
 * Runs a modal guide in which the user picks a percentage change of CN from fixed tables. The
 * caller's number goes in through a hidden label as text; showing the form parses it, finds the
 * soil group from the top horizon's Ksat, and fills the tables for the chosen crop type.
 * One-column grids laid over that group's column take the clicks, and each click writes the picked
 * value back to the hidden label. The shared flag DialogAccepted tells the opener whether to read
 * that label when the window closes.
 */
#include "management/windows/CNadjust.h"

#include "core/Global.h"
#include "core/SoilFile.h"
#include "dialogs/ValidatedInput.h"
#include "management/windows/FieldDrawings.h"
#include "runtime/Numbers.h"

#include <array>
#include <utility>

// Must point to a created form before OpenCNadjustment is called, because that function
// dereferences it without a test.
TCNadjustmentForm* CNadjustmentForm = nullptr;

namespace {

int RoundInt(double x) {
    return static_cast<int>(rt::Round(x));
}

// A treatment that does not apply to the crop type.
constexpr int NotApplicable = 9999;
// Short alias that keeps the rows of the details table readable.
constexpr int NA = NotApplicable;

using GroupValues = std::array<int, 4>; // soil groups A, B, C, D

// Increase (+) or reduction (-) of CN in % for proper management: per crop type, Poor then Good.
constexpr std::array<std::array<GroupValues, 2>, 5> GeneralTable{{
    {{{25, 15, 10, 10}, {15, 5, 5, 5}}},
    {{{10, 5, 5, 5}, {0, 5, 5, 0}}},
    {{{10, 5, 5, 5}, {-15, -5, -5, 0}}},
    {{{20, 15, 15, 10}, {-50, -25, -10, -5}}},
    {{{0, 0, 0, 0}, {-65, -30, -15, -10}}},
}};

// Per treatment (rows 1..12 of the details table: Poor, Good for each of six treatments), for the row
// crops, small grain and legumes.
constexpr std::array<std::array<GroupValues, 12>, 3> DetailsTable{{
    {{{35, 20, 15, 15},
      {20, 15, 10, 10},
      {30, 20, 15, 15},
      {10, 5, 5, 5},
      {25, 15, 10, 10},
      {15, 5, 5, 5},
      {25, 15, 5, 5},
      {10, 5, 5, 5},
      {15, 5, 0, 0},
      {5, 0, -5, -5},
      {15, 5, 0, -5},
      {0, -5, -5, -5}}},
    {{{15, 10, 10, 10},
      {10, 5, 5, 5},
      {10, 5, 5, 5},
      {0, 0, 0, 0},
      {10, 5, 5, 5},
      {0, 5, 5, 0},
      {5, 5, 5, 0},
      {0, 0, 0, 0},
      {0, 0, 0, 0},
      {-5, -5, -5, -5},
      {0, 0, -5, -5},
      {-5, -5, -5, -5}}},
    {{{15, 10, 10, 10},
      {-5, 0, 5, 5},
      {NA, NA, NA, NA},
      {NA, NA, NA, NA},
      {10, 5, 5, 5},
      {-15, -5, -5, 0},
      {NA, NA, NA, NA},
      {NA, NA, NA, NA},
      {10, 5, 0, 0},
      {-20, -10, -5, -5},
      {NA, NA, NA, NA},
      {NA, NA, NA, NA}}},
}};

// Both forms are padded to a width of 10, so PickCell has to strip the blanks before it reads a
// cell back. A lone "-" marks a treatment that does not apply and must stay distinct from a
// negative number such as "-5".
std::string ValueCell(int value) {
    return value == NotApplicable ? rt::PadLeft("-", 10) : rt::FormatInt(value, 10);
}

// Geometry shared by the tables and the grids laid over them.
constexpr int ValueColWidth = 80;
// The left edge of the general table, whose first column holds the condition names. The value
// columns therefore start at 420 + 80 = 500, and the details table and selection grids are aligned
// to that position.
constexpr int GeneralLeft = 420;
constexpr int GeneralTop = 92;
constexpr int GeneralRowHeight = 24;
constexpr int DetailsTreatmentWidth = 300;
constexpr int DetailsGridTop = 44;
constexpr int DetailsHeadingHeight = 28;
constexpr int DetailsRowHeight = 20;

} // namespace

// Sets the fixed geometry and wires the events. Texts are left to SetCaptions, since they depend
// on the language, and the selection grids are positioned in PlaceSelectionGrids, since they
// depend on the soil group.
TCNadjustmentForm::TCNadjustmentForm() : ui::Form("CNadjustmentForm") {
    BorderStyle = ui::bsDialog;
    Position = ui::poScreenCenter;
    SetBounds(0, 0, 840, 690);

    // Invisible on purpose: it carries the change as text, from the caller to the form and back
    // again.
    LabelTransfer.Visible = false;
    LabelTransfer.SetBounds(760, 4, 0, 0);
    LabelCropType.SetBounds(16, 16, 0, 0);
    ComboBoxCoverType.Style = ui::csDropDownList;
    ComboBoxCoverType.SetBounds(120, 12, 400, 21);
    LabelConditions.SetBounds(16, 48, 0, 0);
    LabelConditions.Font.Style = ui::fsBold;
    LabelGroup.SetBounds(600, 16, 0, 0);
    LabelHydroSG2.SetBounds(650, 16, 0, 0);
    LabelHydroSG2.Font.Style = ui::fsBold;

    // Over the four group columns, on two lines when the language needs them.
    LabelHSG.AutoSize = false;
    LabelHSG.WordWrap = true;
    LabelHSG.SetBounds(GeneralLeft + ValueColWidth + 4, 42, 4 * ValueColWidth - 4, 28);
    LabelHydro1.SetBounds(GeneralLeft + 4, 44, 0, 0);
    LabelHydro2.SetBounds(GeneralLeft + 4, 58, 0, 0);
    const std::array<ui::Panel*, 4> letters{&PanelA, &PanelB, &PanelC, &PanelD};
    const char* names[] = {"A", "B", "C", "D"};
    for (int g = 0; g < 4; ++g) {
        // The + 1 skips the column of condition names: A stands at 420 + 80 = 500 and D at 420 +
        // 320 = 740.
        letters[g]->SetBounds(GeneralLeft + (g + 1) * ValueColWidth, 72, ValueColWidth, 18);
        letters[g]->SetCaption(names[g]);
    }
    LabelIncrease.SetBounds(16, 100, 0, 0);
    LabelPercent.SetBounds(200, 100, 0, 0);
    // Level with the first value row, below the two heading rows: 92 + 48 + 6 = 146.
    LabelGeneral.SetBounds(16, GeneralTop + 2 * GeneralRowHeight + 6, 0, 0);

    StringGridGeneral.SetColCount(5);
    StringGridGeneral.SetRowCount(4);
    StringGridGeneral.FixedRows = 2;
    StringGridGeneral.FixedCols = 1;
    StringGridGeneral.DefaultColWidth = ValueColWidth;
    for (int c = 0; c < 5; ++c)
        StringGridGeneral.ColWidths(c) = ValueColWidth;
    for (int r = 0; r < 4; ++r)
        StringGridGeneral.RowHeights(r) = GeneralRowHeight;
    StringGridGeneral.SetBounds(GeneralLeft, GeneralTop, 5 * ValueColWidth, 4 * GeneralRowHeight);
    StringGridGeneral.TabStop = false;

    ShapeDetails.Brush.Style = ui::bsClear;
    ShapeDetails.Pen.Color = ui::clNavy;
    ShapeDetails.SetBounds(8, 200, 310, 40);
    LabelDetailsFor.SetBounds(16, 214, 0, 0);
    OpenDetailButton.SetBounds(200, 207, 100, 26);

    PanelHydroGroup.BevelOuter = ui::bvNone;
    PanelHydroGroup.Color = ui::clYellow;
    // Over the two heading rows of the column, wrapped to its width.
    LabelClickGe.AutoSize = false;
    LabelClickGe.WordWrap = true;
    LabelClickGe.Alignment = ui::taCenter;
    LabelClickGe.SetBounds(2, 2, ValueColWidth - 4, 2 * GeneralRowHeight - 4);

    PanelDetails.SetBounds(8, 248, 824, 360);
    // Chosen so that the value columns of both tables line up on the form. It gives 420 + 80 - 8 -
    // 300 - 80 = 112 within the panel; adding the treatment and condition columns and the panel's
    // own left of 8 gives 112 + 300 + 80 + 8 = 500, where column A of the general table starts.
    // PanelDetails must have its bounds before this is computed.
    const int detailsGridLeft =
        GeneralLeft + ValueColWidth - PanelDetails.Left - DetailsTreatmentWidth - ValueColWidth;
    const std::array<ui::Panel*, 4> detailLetters{&PanelDA, &PanelDB, &PanelDC, &PanelDD};
    for (int g = 0; g < 4; ++g) {
        detailLetters[g]->SetBounds(detailsGridLeft + DetailsTreatmentWidth + (g + 1) * ValueColWidth, 22,
                                    ValueColWidth, 18);
        detailLetters[g]->SetCaption(names[g]);
    }
    LabelDetHSG.SetBounds(detailsGridLeft + DetailsTreatmentWidth + ValueColWidth, 4, 0, 0);
    LabelDetHydro1.SetBounds(detailsGridLeft + DetailsTreatmentWidth + 2, 8, 0, 0);
    LabelDetHydro2.SetBounds(detailsGridLeft + DetailsTreatmentWidth + 2, 22, 0, 0);
    StringGridDetails.SetColCount(6);
    // One heading row plus two rows, Poor and Good, for each of the six treatments.
    StringGridDetails.SetRowCount(13);
    StringGridDetails.FixedRows = 1;
    StringGridDetails.FixedCols = 2;
    StringGridDetails.ColWidths(0) = DetailsTreatmentWidth;
    for (int c = 1; c < 6; ++c)
        StringGridDetails.ColWidths(c) = ValueColWidth;
    StringGridDetails.RowHeights(0) = DetailsHeadingHeight;
    for (int r = 1; r < 13; ++r)
        StringGridDetails.RowHeights(r) = DetailsRowHeight;
    StringGridDetails.SetBounds(detailsGridLeft, DetailsGridTop, DetailsTreatmentWidth + 5 * ValueColWidth,
                                DetailsHeadingHeight + 12 * DetailsRowHeight);
    StringGridDetails.TabStop = false;
    // Has no heading row, so its row r lies over row r + 1 of StringGridDetails.
    StringGridDetailsSG.SetColCount(1);
    StringGridDetailsSG.SetRowCount(12);
    StringGridDetailsSG.FixedCols = 0;
    StringGridDetailsSG.FixedRows = 0;
    StringGridDetailsSG.ColWidths(0) = ValueColWidth;
    for (int r = 0; r < 12; ++r)
        StringGridDetailsSG.RowHeights(r) = DetailsRowHeight;
    StringGridDetailsSG.Color = ui::clInfoBk;
    PanelClickDet.BevelOuter = ui::bvNone;
    // Two lines of 13 fill the 26 pixels that PlaceSelectionGrids gives the panel inside the
    // heading cell.
    for (auto [hint, top] : {std::pair{&LabelClickDet1, 0}, std::pair{&LabelClickDet2, 13}}) {
        hint->AutoSize = false;
        hint->Alignment = ui::taCenter;
        hint->SetBounds(0, top, ValueColWidth - 2, 13);
    }
    CloseDetailButton.SetBounds(700, 320, 110, 28);

    StringGridGeSG.SetColCount(1);
    StringGridGeSG.SetRowCount(2);
    StringGridGeSG.FixedCols = 0;
    StringGridGeSG.FixedRows = 0;
    StringGridGeSG.ColWidths(0) = ValueColWidth;
    for (int r = 0; r < 2; ++r)
        StringGridGeSG.RowHeights(r) = GeneralRowHeight;
    StringGridGeSG.Color = ui::clInfoBk;

    // Tables to read from: no cell of theirs stands for a choice, so none is drawn selected.
    for (ui::StringGrid* g : {&StringGridGeneral, &StringGridDetails, &StringGridDetailsSG, &StringGridGeSG})
        g->HighlightSelection = false;

    GroupBoxSelected.SetBounds(8, 616, 560, 60);
    LabelBy.SetBounds(12, 28, 0, 0);
    LPro.SetBounds(100, 28, 0, 0);
    LPro.Font.Style = ui::fsBold;
    LabelPct.SetBounds(130, 28, 0, 0);
    LabelUpDown.SetBounds(170, 28, 0, 0);
    LabelUpDown.Font.Style = ui::fsBold;
    // Both arrows take the same place; ShowSelectedChange makes at most one of them visible.
    ImageUp.SetBounds(280, 18, 24, 32);
    ImageDown.SetBounds(280, 18, 24, 32);
    DrawRunoffArrow(ImageUp, true, ui::clRed, true);
    DrawRunoffArrow(ImageDown, false, ui::clGreen, true);
    // Shares its place with LabelBy, which is hidden whenever this label is shown.
    LabelNotAffected.SetBounds(12, 28, 0, 0);

    CancelButton.SetBounds(600, 640, 100, 30);
    CancelButton.Cancel = true;
    AcceptButton.SetBounds(712, 640, 100, 30);
    AcceptButton.Default = true;

    // Marks a fresh showing. FormActivate clears the mark, so a later activation of the same
    // showing does not discard the user's choice.
    OnShow = [this](ui::Control&) { newShowing_ = true; };
    OnActivate = [this](ui::Control& s) { FormActivate(s); };
    ComboBoxCoverType.OnChange = [this](ui::Control& s) { ComboBoxCoverTypeChange(s); };
    OpenDetailButton.OnClick = [this](ui::Control& s) { OpenDetailButtonClick(s); };
    CloseDetailButton.OnClick = [this](ui::Control& s) { CloseDetailButtonClick(s); };
    StringGridGeSG.OnClick = [this](ui::Control& s) { StringGridGeSGClick(s); };
    StringGridGeSG.OnDblClick = [this](ui::Control& s) { StringGridGeSGClick(s); };
    StringGridDetailsSG.OnClick = [this](ui::Control& s) { StringGridDetailsSGClick(s); };
    StringGridDetailsSG.OnDblClick = [this](ui::Control& s) { StringGridDetailsSGClick(s); };
    CancelButton.OnClick = [this](ui::Control& s) { CancelButtonClick(s); };
    AcceptButton.OnClick = [this](ui::Control& s) { AcceptButtonClick(s); };
}

// Runs at each activation, so the texts follow the current language. The details labels copy
// captions from the general ones, which must therefore be set first.
void TCNadjustmentForm::SetCaptions() {
    SetCaption(LangText("  CN adjustment", "  Ajustement CN"));
    LabelCropType.SetCaption(LangText("Crop type", "Type de culture"));
    ComboBoxCoverType.Items = {
        LangText(" row crops", " cultures en rangs"),
        LangText(" small grain", " petit grain"),
        LangText(" close-seeded or broadcast legumes", " légumineuses semée dense ou à la volée"),
        LangText(" pasture, grassland for grazing", " pâturages, prairies pour le pâturage"),
        LangText(" grassland mowed for hay (protected from grazing)",
                 " prairie fauchée pour le foin (protégée du pâturage)"),
    };
    LabelConditions.SetCaption(LangText("conditions that affect infiltration and runoff ",
                                        "conditions qui affectent l'infiltration et le ruissellement "));
    LabelGroup.SetCaption(LangText("group:", "groupe:"));
    LabelHSG.SetCaption(LangText("hydrologic soil group (based on Ksat of top horizon)",
                                 "groupe hydrologique du sol (selon Ksat de l'horizon supérieur)"));
    LabelDetHSG.SetCaption(LabelHSG.Caption());
    LabelHydro1.SetCaption(LangText("hydrologic", "conditions"));
    LabelHydro2.SetCaption(LangText("condition", "hydrologiques"));
    LabelDetHydro1.SetCaption(LabelHydro1.Caption());
    LabelDetHydro2.SetCaption(LabelHydro2.Caption());
    LabelIncrease.SetCaption(LangText("Increase/Reduction of CN ", "Augmentation/Réduction de CN "));
    LabelPercent.SetCaption(" [%] ");
    LabelGeneral.SetCaption(
        LangText("general (for proper management) ", "général (pour une bonne gestion) "));
    LabelDetailsFor.SetCaption(LangText("details for treatment ", "détails par traitement "));
    OpenDetailButton.SetCaption(LangText("details", "détails"));
    CloseDetailButton.SetCaption(LangText("close details", "fermer détails"));
    LabelClickGe.SetCaption(LangText("click in cell to select", "cliquer dans la cellule pour choisir"));
    LabelClickDet1.SetCaption(LangText("click in cell", "cliquer dans"));
    LabelClickDet2.SetCaption(LangText("to select", "la cellule"));
    GroupBoxSelected.SetCaption(
        LangText(" Selected Increase/Reduction of CN ", " Augmentation/Réduction de CN choisie "));
    LabelBy.SetCaption(LangText(" by ..........", " de .........."));
    LabelPct.SetCaption(" % ");
    LabelNotAffected.SetCaption(LangText("not affected by management  ", "pas affecté par la gestion  "));
    CancelButton.SetCaption(LangText("Cancel", "Annuler"));
    AcceptButton.SetCaption(LangText("Accept", "Accepter"));
}

// Shrinks the highlight to the general table when the details are closed.
void TCNadjustmentForm::GiveHighlightGeneralHeight() {
    PanelHydroGroup.Height = StringGridGeneral.Height;
}

// Needs soilGroup_ to be set, counted from 1 for group A. The general grid has five equal columns,
// so a fifth of its width is one column: group B (2) gives 420 + 0.2 * 2 * 400 = 580, the left
// edge of column B.
void TCNadjustmentForm::PlaceSelectionGrids() {
    PanelHydroGroup.SetBounds(StringGridGeneral.Left + RoundInt(0.2 * soilGroup_ * StringGridGeneral.Width),
                              StringGridGeneral.Top, ValueColWidth, StringGridGeneral.Height);
    // Starts below the two heading rows, so that its two rows cover the Poor and Good cells.
    StringGridGeSG.SetBounds(PanelHydroGroup.Left, StringGridGeneral.Top + 2 * GeneralRowHeight,
                             ValueColWidth, 2 * GeneralRowHeight);
    // PanelHydroGroup is placed in form coordinates and this grid in those of PanelDetails, hence
    // the subtraction. For group B, 580 - 8 = 572, which equals 112 + 300 + 2 * 80 in the details
    // grid.
    StringGridDetailsSG.SetBounds(PanelHydroGroup.Left - PanelDetails.Left,
                                  DetailsGridTop + DetailsHeadingHeight, ValueColWidth,
                                  12 * DetailsRowHeight);
    // Inside the heading cell's lines.
    PanelClickDet.SetBounds(StringGridDetailsSG.Left + 1, DetailsGridTop + 1, ValueColWidth - 2,
                            DetailsHeadingHeight - 2);
}

// Refreshes the captions each time, but sets up the choice once per showing. The soil group must
// be known before the selection grids are placed and before the tables are filled, since both
// steps use it as a column index.
void TCNadjustmentForm::FormActivate(ui::Control&) {
    SetCaptions();
    if (!newShowing_) return;
    newShowing_ = false;
    PanelDetails.Visible = false;
    GiveHighlightGeneralHeight();
    // The change the caller handed over; one that is not a number is reported once the window is whole.
    const std::string transfer = rt::Trim(LabelTransfer.Caption());
    // Text that is not a number counts as no change for now, so the rest of the setup can finish
    // before the error is raised at the end.
    const bool handedOver = rt::TryStrToInt(transfer, cnChange_);
    if (!handedOver) cnChange_ = 0;
    ShowSelectedChange();
    soilGroup_ = HydrologicSoilGroup(SoilHorizons[0].Ksat);
    PlaceSelectionGrids();

    StringGridGeneral.Cells(0, 2) = LangText("   Poor", " Mauvaises");
    StringGridGeneral.Cells(0, 3) = LangText("   Good", " Bonnes");
    const char* treatments[6][2] = {
        {" Straight row", " Rangée droite"},
        {" Straight row and crop residue cover", " Rangée droite et couverture de résidus de récolte"},
        {" Contoured", " Le long des lignes de niveau (contourné)"},
        {" Contoured and crop residue cover", " Contourné et couverture de résidus de récolte"},
        {" Contoured & terraced", " Contourné & en terrasse"},
        {" Contoured & terraced and crop residue cover", " Contourné & en terrasse et couverture de résidus"},
    };
    // Treatment t takes rows 2t + 1 (Poor) and 2t + 2 (Good), for example rows 5 and 6 for t = 2.
    // Its name stands on the first of them and the second is left blank.
    for (int t = 0; t < 6; ++t) {
        StringGridDetails.Cells(0, 2 * t + 1) = LangText(treatments[t][0], treatments[t][1]);
        StringGridDetails.Cells(0, 2 * t + 2).clear();
        StringGridDetails.Cells(1, 2 * t + 1) = StringGridGeneral.Cells(0, 2);
        StringGridDetails.Cells(1, 2 * t + 2) = StringGridGeneral.Cells(0, 3);
    }

    ComboBoxCoverType.SetItemIndex(1);
    // Called directly, so the tables are filled whether or not setting the index raises OnChange.
    FillCNadjustmentTable(1);
    DialogAccepted = false;
    AcceptButton.SetFocus();
    if (!handedOver) rt::StrToInt(transfer); // raises the conversion error that names the text
}

// The details of the pasture and hay types do not exist: their table keeps the last values written.
void TCNadjustmentForm::FillCNadjustmentTable(int cropType) {
    // An index outside the five crop types, such as -1 for an empty selection, leaves the tables
    // as they are.
    if (cropType < 0 || cropType > 4) return;
    for (int cond = 0; cond < 2; ++cond)
        for (int g = 0; g < 4; ++g)
            StringGridGeneral.Cells(g + 1, cond + 2) = ValueCell(GeneralTable[cropType][cond][g]);
    // DetailsTable has entries for the first three crop types, so this test also guards the index
    // into it.
    const bool details = cropType <= 2;
    if (details) {
        for (int r = 0; r < 12; ++r)
            for (int g = 0; g < 4; ++g)
                StringGridDetails.Cells(g + 2, r + 1) = ValueCell(DetailsTable[cropType][r][g]);
    } else {
        // Closes the panel, so that values of an earlier crop type are not shown or clicked under
        // this one.
        PanelDetails.Visible = false;
        GiveHighlightGeneralHeight();
    }
    OpenDetailButton.Enabled = details;
    LabelDetailsFor.Enabled = details;
    ShapeDetails.Pen.Color = details ? ui::clNavy : ui::clGray;

    // Copies the soil group's column out of the table just written, so it must come after the
    // fill. With small grain and group A (1), the cells become 10 and 0.
    for (int cond = 0; cond < 2; ++cond)
        StringGridGeSG.Cells(0, cond) = StringGridGeneral.Cells(soilGroup_, cond + 2);
    // One column further than in the general table, because treatment and condition take columns 0
    // and 1: group A is column 2.
    if (details)
        for (int r = 0; r < 12; ++r)
            StringGridDetailsSG.Cells(0, r) = StringGridDetails.Cells(soilGroup_ + 1, r + 1);
}

// Changes the tables but not the selected value, which stands until a cell is clicked.
void TCNadjustmentForm::ComboBoxCoverTypeChange(ui::Control&) {
    FillCNadjustmentTable(ComboBoxCoverType.ItemIndex());
}

// Hides everything that depends on the sign first, then shows what fits cnChange_, so nothing
// remains from the previous value.
void TCNadjustmentForm::ShowSelectedChange() {
    ImageUp.Visible = false;
    ImageDown.Visible = false;
    LabelUpDown.Visible = false;
    LabelNotAffected.Visible = false;
    const bool affected = cnChange_ != 0;
    // "by ... %" stands only beside a change; with none it would show the previous value.
    LabelBy.Visible = affected;
    LPro.Visible = affected;
    LabelPct.Visible = affected;
    if (affected) {
        const bool up = cnChange_ > 0;
        LabelUpDown.SetCaption(up ? LangText("increased", "augmenté") : LangText("reduced", "réduit"));
        LabelUpDown.Visible = true;
        (up ? ImageUp : ImageDown).Visible = true;
        // The sign is kept: a change of -15 reads "-15" beside "reduced".
        LPro.SetCaption(rt::FormatInt(cnChange_, 3));
    } else {
        LabelNotAffected.Visible = true;
    }
}

// Takes the current cell as the new change and stores it in LabelTransfer at once, before the user
// accepts. Cancelling still works, because OpenCNadjustment ignores the label unless
// DialogAccepted is set.
void TCNadjustmentForm::PickCell(const ui::StringGrid& grid) {
    std::string text;
    for (char c : grid.Cells(grid.Col(), grid.Row()))
        if (c != ' ') text += c;
    // A lone "-" means the treatment does not apply and gives no change; "-15" is not equal to it
    // and is parsed as a number.
    cnChange_ = text == "-" ? 0 : rt::StrToInt(text);
    LabelTransfer.SetCaption(rt::IntToStr(cnChange_));
    ShowSelectedChange();
}

void TCNadjustmentForm::StringGridGeSGClick(ui::Control&) {
    PickCell(StringGridGeSG);
}

void TCNadjustmentForm::StringGridDetailsSGClick(ui::Control&) {
    PickCell(StringGridDetailsSG);
}

void TCNadjustmentForm::OpenDetailButtonClick(ui::Control&) {
    PanelDetails.Visible = true;
    // Stretches the highlight down to the bottom of the details panel, so it marks the same column
    // through both tables: 248 + 360 - 92 = 516.
    PanelHydroGroup.Height = PanelDetails.Top + PanelDetails.Height - PanelHydroGroup.Top;
}

void TCNadjustmentForm::CloseDetailButtonClick(ui::Control&) {
    PanelDetails.Visible = false;
    GiveHighlightGeneralHeight();
}

void TCNadjustmentForm::CancelButtonClick(ui::Control&) {
    DialogAccepted = false;
    Close();
}

void TCNadjustmentForm::AcceptButtonClick(ui::Control&) {
    DialogAccepted = true;
    Close();
}

// Returns the accepted change, or no value when the guide was not accepted. An accepted 0 is a
// real result, so callers must test for a value and not for zero.
std::optional<int> OpenCNadjustment(int change) {
    TCNadjustmentForm& guide = *CNadjustmentForm;
    guide.LabelTransfer.SetCaption(rt::FormatInt(change, 3));
    guide.LabelHydroSG2.SetCaption(HydrologicGroupText(HydrologicSoilGroup(SoilHorizons[0].Ksat)));
    // The guide is opened from within other dialogs, whose own acceptance it must not overwrite.
    const bool accepted = DialogAccepted;
    // Cleared before showing, so closing the window without either button counts as a cancel.
    DialogAccepted = false;
    guide.ShowModal();
    std::optional<int> picked;
    int value = 0;
    // Trimmed because the starting value is padded to three characters: 5 is handed over as "  5"
    // and stays so if no cell is clicked.
    if (DialogAccepted && rt::TryStrToInt(rt::Trim(guide.LabelTransfer.Caption()), value)) picked = value;
    DialogAccepted = accepted;
    return picked;
}
