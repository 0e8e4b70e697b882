/*
 * Drives a dialog that shows how water stress changes the harvest index, through a leaf effect
 * with coefficient a_ and a stomatal effect with coefficient b_. The constructor places the
 * controls and wires the events; the starting numbers come in as captions and edit texts, which
 * FormActivate takes once after FormShow. Input handlers change a_, b_, Dr_, ETo_ or axisTop_ and
 * then call RefreshHIAdjustment, which derives the texts, markers and three pictures from that
 * shared state. A coefficient of -9 stands for no effect. The coefficients stay readable in Edita
 * and Editb, and DialogAccepted is set when OK is clicked.
 */
#include "crop_annual/windows/HIadjust2.h"

#include "core/CropLimits.h"
#include "core/CropResponse.h"
#include "core/Global.h"
#include "dialogs/ValidatedInput.h"
#include "runtime/Numbers.h"

#include <algorithm>
#include <cmath>

THIadjustmentMenu* HIadjustmentMenu = nullptr;

namespace {

// The picture bounds and the marker arithmetic in RefreshHIAdjustment both use these four values,
// so a curve and its markers move together when one changes.
constexpr int CurveWidth = 240;
constexpr int CurveHeight = 120;
constexpr int CurveLeft = 42; // left of the Ks curves: Ks = 1
constexpr int CurveTop = 8;

// Coefficients given by each class of effect (index 0: no effect).
constexpr double ClassA[] = {-9.0, 4.0, 2.0, 1.0, 0.7};
// The position in ClassA and ClassB is also the item index of the class combo boxes. A smaller
// coefficient means a stronger effect, so the values fall from small to very strong.
constexpr double ClassB[] = {-9.0, 10.0, 5.0, 3.0, 1.0};

bool NoEffect(double coefficient) {
    return rt::Round(coefficient) == -9;
}

// Inverse of ClassA: the limits lie between the listed values, so 4.0, 2.0, 1.0 and 0.7 return
// classes 1 to 4. Without that match, a class picked in the combo box would jump to another one on
// the next refresh. A typed 2.5 falls in class 2.
int ClassOfA(double a) {
    if (NoEffect(a)) return 0;
    if (a >= 3.0) return 1;
    if (a >= 1.5) return 2;
    if (a >= 0.75) return 3;
    return 4;
}

// Inverse of ClassB in the same way: 10, 5, 3 and 1 return 1 to 4. The comparisons are strict
// here, so exactly 7.0 is class 2, while exactly 3.0 in ClassOfA is class 1.
int ClassOfB(double b) {
    if (NoEffect(b)) return 0;
    if (b > 7.0) return 1;
    if (b > 4.0) return 2;
    if (b > 1.5) return 3;
    return 4;
}

int Rnd(double x) {
    return static_cast<int>(rt::Round(x));
}

// The numbers are kept in captions and edits padded to a fixed width, so the blanks are cut before
// conversion.
double Real(const std::string& text) {
    return rt::StrToFloat(rt::Trim(text));
}

std::string Percent(double v) {
    return "= " + rt::Trim(rt::FormatReal(v, 6, 1)) + " %";
}

// Silver with a black frame; a full fill first so redrawing does not pile up on the picture.
void Frame(ui::Image& image) {
    ui::TCanvas& c = image.Canvas;
    // The curve drawings leave a pen 4 pixels wide on the canvas; a fresh pen keeps that out of
    // the frame of the next drawing.
    c.Pen = ui::TPen{};
    c.Brush.Color = ui::clSilver;
    c.Brush.Style = ui::bsSolid;
    c.FillRect(ui::Rect(0, 0, image.Width, image.Height));
    c.Rectangle(0, 0, image.Width, image.Height);
}

void SetVisible(bool visible, std::initializer_list<ui::Control*> controls) {
    for (ui::Control* c : controls)
        c->Visible = visible;
}

} // namespace

// Changes p in place, so callers pass a local copy of a threshold. The clamp keeps the result a
// fraction of TAW however far the ETo correction moves it.
void AdjustPForETo(double& p, double ETo) {
    p = std::clamp(PAdjustedForETo(p, ETo, ProgramSettings.PAdjustFactorETo), 0.0, 1.0);
}

// Sets geometry, colours and event handlers. Texts that depend on the language are left to
// SetCaptions, and positions that depend on the inputs to RefreshHIAdjustment and the Show
// methods.
THIadjustmentMenu::THIadjustmentMenu() : ui::Form("HIadjustmentMenu") {
    BorderStyle = ui::bsDialog;
    Position = ui::poScreenCenter;
    SetBounds(0, 0, 616, 480);

    // These controls are never seen: they carry the maximum HI, the stress thresholds and the
    // curve shapes as text. KsLeafAt and KsStoAt parse them on each call, so they must hold valid
    // numbers before the form is activated.
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&LabelHIMax, &Labelpupveg, &Labelploveg, &Labelpupsto,
                                             &Labelplosto, &EditKsShapeLeaf, &EditKsShapeStomata})
        c->Visible = false;
    EditKsShapeLeaf.SetBounds(0, 0, 40, 21);
    EditKsShapeStomata.SetBounds(0, 0, 40, 21);

    PageControlHI.SetBounds(8, 8, 600, 420);
    for (ui::TabSheet* t : {&TabSheetDuring, &TabSheetStom, &TabSheetCombin})
        t->SetBounds(4, 24, 592, 392);

    // Curve pages: the curve on the left with its markers, the choice of the effect on the right, the
    // worked example below.
    auto curvePage = [](ui::Label& ks, ui::Image& image, ui::Shape& ks1, ui::Shape& ksMark, ui::Shape& ind,
                        ui::Shape& dot, ui::Shape& mult, ui::Shape& multInd, ui::Label& fc, ui::Label& pwp) {
        ks.SetBounds(8, 8, 0, 0);
        ks.SetCaption("Ks");
        image.SetBounds(CurveLeft, CurveTop, CurveWidth, CurveHeight);
        // This marker stays at the Ks = 1 edge and serves as the origin from which the refresh
        // places the red indicator and the dotted line.
        ks1.SetBounds(CurveLeft, CurveTop + CurveHeight, 1, 6);
        ksMark.SetBounds(CurveLeft, CurveTop + CurveHeight, 1, 6);
        ksMark.Pen.Color = ui::clRed;
        // Half of the width of 10 is taken off so that the indicator is centred on the tick above
        // it; the refresh repeats this with the actual width.
        ind.SetBounds(CurveLeft - 5, CurveTop + CurveHeight + 6, 10, 8);
        ind.Brush.Color = ui::clRed;
        dot.SetBounds(CurveLeft, CurveTop, 1, CurveHeight);
        dot.Pen.Color = ui::clRed;
        dot.Pen.Style = ui::psDot;
        mult.SetBounds(CurveLeft + CurveWidth, CurveTop, 6, 1);
        mult.Pen.Color = ui::clRed;
        multInd.SetBounds(CurveLeft + CurveWidth + 6, CurveTop - 4, 8, 8);
        multInd.Brush.Color = ui::clRed;
        fc.SetBounds(CurveLeft, CurveTop + CurveHeight + 18, 0, 0);
        pwp.AutoSize = false;
        pwp.Alignment = ui::taRightJustify;
        pwp.SetBounds(CurveLeft + CurveWidth - 160, CurveTop + CurveHeight + 34, 160, 13);
    };
    curvePage(LabelKsLeaf, Imagefpostplus, ShapeKs1, ShapeKsL, ShapeLeafInd, ShapeLeafDot, ShapeMult1,
              ShapeMult1Ind, LabelFCVeg, LabelPWPVeg);
    curvePage(LabelHistress26, Imagefpostmin, ShapeKs1Bis, ShapeKsSto, ShapeStoInd, ShapeStoDot, ShapeMult2,
              ShapeMult2Ind, LabelFCSto, LabelPWPSto);

    auto choice = [](ui::RadioButton& no, ui::RadioButton& yes, ui::Panel& panel, ui::Edit& edit,
                     ui::SpinButton& spin, ui::ComboBox& combo) {
        no.SetBounds(306, 8, 282, 17);
        yes.SetBounds(306, 30, 282, 17);
        panel.SetBounds(310, 54, 270, 40);
        edit.SetBounds(8, 9, 50, 21);
        spin.SetBounds(60, 9, 16, 21);
        combo.Style = ui::csDropDownList;
        combo.SetBounds(88, 9, 170, 21);
    };
    choice(RadioNoa, Radioa, aPanel, Edita, SpinButtona, ComboBoxHIleaf);
    choice(RadioNob, Radiob, bPanel, Editb, SpinButtonb, ComboBoxHIStomata);

    auto example = [](ui::GroupBox& box, ui::Label& eto, ui::Edit& etoEdit, ui::SpinButton& etoSpin,
                      ui::Label& unit, ui::Edit& dr, ui::SpinButton& drSpin, ui::Label& taw, ui::Label& f,
                      ui::Label& times, ui::Label& hio, ui::Label& result, ui::Label& hi) {
        box.SetBounds(8, 190, 360, 112);
        eto.SetBounds(8, 24, 0, 0);
        etoEdit.SetBounds(160, 20, 50, 21);
        // ETo changes through the spin buttons alone, so there is no typed text to parse or check
        // for it.
        etoEdit.ReadOnly = true;
        etoSpin.SetBounds(212, 20, 16, 21);
        unit.SetBounds(234, 24, 0, 0);
        dr.SetBounds(160, 48, 50, 21);
        drSpin.SetBounds(212, 48, 16, 21);
        taw.SetBounds(234, 52, 0, 0);
        hi.SetBounds(8, 84, 0, 0);
        hi.SetCaption("HI:");
        f.SetBounds(60, 84, 0, 0);
        times.SetBounds(100, 84, 0, 0);
        times.SetCaption("x");
        hio.SetBounds(114, 84, 0, 0);
        result.SetBounds(160, 84, 0, 0);
    };
    example(GroupBoxEffectVeg, LabelETo, EditETo, SpinButtonETo, LabelUnitETo, EditDr, SpinButtonDr,
            LabelHistress12, L1, LabelTimesVeg, L2, L3, LabelHistress56);
    example(GroupBoxEffectSto, LabelEToTris, EditEToTris, SpinButton4, LabelUnitEToTris, EditDrTris,
            SpinButton3, LabelHistress50, L1St, LabelTimesSto, L2tris, L3Sto, LabelHistress57);

    PanelContributionVeg.SetBounds(376, 190, 208, 112);
    LabelTypeCrop.SetBounds(8, 8, 0, 0);
    LabelNFlDiv2.AutoSize = false;
    LabelNFlDiv2.Alignment = ui::taRightJustify;
    LabelNFlDiv2.SetBounds(8, 40, 30, 13);
    LabelOfVeg.SetBounds(44, 40, 0, 0);
    LabelNYdurQuat.SetBounds(70, 40, 0, 0);
    LabelDaysVeg.SetBounds(110, 40, 0, 0);
    PanelContributionSto.SetBounds(376, 190, 208, 112);
    LabelPeriodSto.SetBounds(8, 8, 0, 0);
    LabelNYdur.AutoSize = false;
    LabelNYdur.Alignment = ui::taRightJustify;
    LabelNYdur.SetBounds(8, 40, 30, 13);
    LabelDaysSto.SetBounds(44, 40, 0, 0);

    // The yes and no pictures get the same bounds, as do the effect and none labels. The code that
    // switches them has to show one and hide the other, or they overlap.
    auto summary = [](ui::Gauge& gauge, ui::Label& cls, ui::Label& effect, ui::Label& none, ui::Image& yes,
                      ui::Image& no) {
        gauge.SetBounds(8, 320, 200, 18);
        cls.SetBounds(216, 322, 0, 0);
        effect.SetBounds(216, 344, 0, 0);
        none.SetBounds(216, 344, 0, 0);
        yes.SetBounds(540, 316, 40, 40);
        no.SetBounds(540, 316, 40, 40);
    };
    summary(GaugeUp1, LabelUp1, LabelEffectVeg2, LabelNoVeg2, ImageUP1, ImageNoUp1);
    summary(GaugeDOWN1, LabelDown1, LabelEffectSto2, LabelNoSto2, ImageDown1, ImageNoDOWN1);
    GaugeUp1.ForeColor = ui::clTeal;
    GaugeDOWN1.ForeColor = ui::clMaroon;
    GaugeDOWN1.SetProgress(100); // closure of the stomata acts over the whole build-up

    // Combined page: the multiplier scale on the left, HI on the right.
    ImageTot.SetBounds(56, 8, 400, 180);
    // Both scales are filled from the top down: i = 0 places the sixth label at the top edge and i
    // = 5 the first one. Six steps of 30 cover the picture height of 180, and the zero at the
    // bottom has no label. Labels below the first are raised 6 pixels to centre them on their
    // level.
    const std::array<ui::Label*, 6> t = LabelsT();
    const std::array<ui::Label*, 6> hi = LabelsHI();
    for (int i = 0; i < 6; ++i) {
        const int top = ImageTot.Top + i * 30 - (i == 0 ? 0 : 6);
        t[5 - i]->SetBounds(8, top, 0, 0);
        hi[5 - i]->SetBounds(ImageTot.Left + ImageTot.Width + 6, top, 0, 0);
    }
    ShapeL1.SetBounds(ImageTot.Left - 6, ImageTot.Top, 6, 1);
    ShapeL1.Pen.Color = ui::clTeal;
    ShapeDL.SetBounds(ImageTot.Left, ImageTot.Top + ImageTot.Height, 1, 6);
    ShapeDL.Pen.Color = ui::clRed;
    ShapeDC.SetBounds(ImageTot.Left - 5, ImageTot.Top + ImageTot.Height + 6, 10, 8);
    ShapeDC.Brush.Color = ui::clRed;
    LabelHistress59.SetBounds(ImageTot.Left + ImageTot.Width + 6, ImageTot.Top + ImageTot.Height + 4, 0, 0);
    LabelHistress59.SetCaption("HI");
    ComboBoxT6.Style = ui::csDropDownList;
    // ComboBoxT6Change computes the value from the item index as 1.2 + 0.3 * index, so the list
    // must keep this start and this step.
    ComboBoxT6.Items = {" 1.20", " 1.50", " 1.80", " 2.10", " 2.40", " 2.70", " 3.00"};
    ComboBoxT6.SetBounds(520, 8, 60, 21);
    LabelFCTot.SetBounds(ImageTot.Left, 204, 0, 0);
    LabelPWPTot.AutoSize = false;
    LabelPWPTot.Alignment = ui::taRightJustify;
    LabelPWPTot.SetBounds(ImageTot.Left + ImageTot.Width - 150, 204, 150, 13);
    TawBox.SetBounds(8, 222, 240, 50);
    EditDrBis.SetBounds(8, 18, 50, 21);
    SpinButton2.SetBounds(60, 18, 16, 21);
    LabelHistress52.SetBounds(82, 22, 0, 0);
    LabelETobis.SetBounds(260, 226, 0, 0);
    EditETobis.SetBounds(260, 244, 50, 21);
    EditETobis.ReadOnly = true;
    SpinButton1.SetBounds(312, 244, 16, 21);
    LabelUnitETobis.SetBounds(334, 248, 0, 0);
    LabelHistress58.SetBounds(8, 286, 0, 0);
    LabelHistress58.SetCaption("HI:");
    L1bis.SetBounds(60, 286, 0, 0);
    LabelTimesBis.SetBounds(100, 286, 0, 0);
    LabelTimesBis.SetCaption("x");
    L2bis.SetBounds(114, 286, 0, 0);
    L3bis.SetBounds(160, 286, 0, 0);
    auto combined = [](ui::ComboBox& combo, ui::Gauge& gauge, ui::Label& effect, ui::Label& none,
                       ui::Image& yes, ui::Image& no, int top) {
        combo.Style = ui::csDropDownList;
        combo.SetBounds(8, top, 150, 21);
        gauge.SetBounds(166, top + 2, 150, 18);
        effect.SetBounds(324, top + 4, 0, 0);
        none.SetBounds(324, top + 4, 0, 0);
        yes.SetBounds(548, top - 4, 30, 30);
        no.SetBounds(548, top - 4, 30, 30);
    };
    combined(ComboBoxHIleafBis, GaugeUP2, LabelEffectVeg, LabelNoVeg, ImageUP2, ImageNoUp2, 316);
    combined(ComboBoxHIStomataBis, GaugeDown2, LabelEffectSto, LabelNoSto, ImageDown2, ImageNoDOWN2, 350);
    GaugeUP2.ForeColor = ui::clTeal;
    GaugeDown2.ForeColor = ui::clMaroon;
    GaugeDown2.SetProgress(100);

    CancelButton.SetBounds(412, 440, 90, 28);
    CancelButton.ModalResult = ui::mrCancel; // leaves DialogAccepted as the opener set it
    CancelButton.Cancel = true;
    CloseButton.SetBounds(514, 440, 90, 28);
    CloseButton.SetCaption("OK");
    CloseButton.ModalResult = ui::mrOk;

    OnShow = [this](ui::Control& s) { FormShow(s); };
    OnActivate = [this](ui::Control& s) { FormActivate(s); };
    // Leaving the field and pressing Enter run the same handler. Setting the key to 0 marks Enter
    // as handled, so it goes no further.
    auto onEnter = [](ui::Control& edit, std::function<void(ui::Control&)> handler) {
        edit.OnExit = handler;
        edit.OnKeyDown = [handler](ui::Control& s, int& key) {
            if (key != ui::VK_RETURN) return;
            key = 0;
            handler(s);
        };
    };
    onEnter(Edita, [this](ui::Control& s) { EditaExit(s); });
    onEnter(Editb, [this](ui::Control& s) { EditbExit(s); });
    // The depletion edits share EditDrExit, while the two coefficient edits already have handlers
    // of their own and are skipped in the inner test.
    for (ui::Edit* e : {&Edita, &Editb, &EditDr, &EditDrTris, &EditDrBis}) {
        e->OnClick = [this](ui::Control& s) { EditSelectAll(s); };
        if (e != &Edita && e != &Editb) onEnter(*e, [this](ui::Control& s) { EditDrExit(s); });
    }
    SpinButtona.OnDownClick = [this](ui::Control& s) { SpinButtonaDownClick(s); };
    SpinButtona.OnUpClick = [this](ui::Control& s) { SpinButtonaUpClick(s); };
    SpinButtonb.OnDownClick = [this](ui::Control& s) { SpinButtonbDownClick(s); };
    SpinButtonb.OnUpClick = [this](ui::Control& s) { SpinButtonbUpClick(s); };
    // The class can be chosen on its own page or on the combined page; the handler reads the
    // sender and copies the index to the other box.
    for (ui::ComboBox* c : {&ComboBoxHIleaf, &ComboBoxHIleafBis})
        c->OnChange = [this](ui::Control& s) { ComboBoxHIleafChange(s); };
    for (ui::ComboBox* c : {&ComboBoxHIStomata, &ComboBoxHIStomataBis})
        c->OnChange = [this](ui::Control& s) { ComboBoxHIStomataChange(s); };
    RadioNoa.OnClick = [this](ui::Control& s) { RadioNoaClick(s); };
    Radioa.OnClick = [this](ui::Control& s) { RadioaClick(s); };
    RadioNob.OnClick = [this](ui::Control& s) { RadioNobClick(s); };
    Radiob.OnClick = [this](ui::Control& s) { RadiobClick(s); };
    for (ui::SpinButton* s : {&SpinButtonETo, &SpinButton4, &SpinButton1}) {
        s->OnDownClick = [this](ui::Control& c) { EToDownClick(c); };
        s->OnUpClick = [this](ui::Control& c) { EToUpClick(c); };
    }
    for (ui::SpinButton* s : {&SpinButtonDr, &SpinButton3, &SpinButton2}) {
        s->OnDownClick = [this](ui::Control& c) { DrDownClick(c); };
        s->OnUpClick = [this](ui::Control& c) { DrUpClick(c); };
    }
    ComboBoxT6.OnChange = [this](ui::Control& s) { ComboBoxT6Change(s); };
    PageControlHI.OnChange = [this](ui::Control& s) { PageControlHIChange(s); };
    CloseButton.OnClick = [this](ui::Control& s) { CloseButtonClick(s); };
}

// Ordered from the lowest level to the highest, so loops that run from the top of the picture
// index it with 5 - i. LabelsHI must keep the same order, since both are filled in one loop.
std::array<ui::Label*, 6> THIadjustmentMenu::LabelsT() {
    return {&LabelT1, &LabelT2, &LabelT3, &LabelT4, &LabelT5, &LabelT6};
}

std::array<ui::Label*, 6> THIadjustmentMenu::LabelsHI() {
    return {&LabelHI1, &LabelHI2, &LabelHI3, &LabelHI4, &LabelHI5, &LabelHI6};
}

// Arms FormActivate, which reads the inputs and clears the flag.
void THIadjustmentMenu::FormShow(ui::Control&) {
    newShowing_ = true;
}

// Activation comes back after every message box of the range checks: the inputs are taken once per
// showing, so that what the user set stays.
void THIadjustmentMenu::FormActivate(ui::Control&) {
    // Runs before the inputs are taken because it fills the class combo boxes, in which
    // RefreshHIAdjustment then selects an item.
    SetCaptions();
    if (!newShowing_) return;
    newShowing_ = false;
    // HIo_ has to be known before ShowAxisLabels, which multiplies it by the scale levels.
    HIo_ = static_cast<int>(rt::Round(Real(LabelHIMax.Caption())));
    LabelNYdurQuat.SetCaption(LabelNYdur.Caption());
    // Must come before RefreshHIAdjustment, which uses shareVeg_ for the gauge and copies the
    // effect text to the second label.
    ShowPeriodTexts();
    axisTop_ = 1.5;
    // Item 1 is 1.50, the same value as axisTop_ above; the two are set separately and have to
    // agree.
    ComboBoxT6.SetItemIndex(1);
    ShowAxisLabels();
    KsLeaf_ = 1.0;
    KsSto_ = 1.0;
    a_ = Real(Edita.Text());
    b_ = Real(Editb.Text());
    Dr_ = 50;
    ShowDepletion();
    ETo_ = 5.0;
    ShowETo();
    RefreshHIAdjustment();
    if (!NoEffect(a_))
        Radioa.SetChecked(true);
    else
        RadioNoa.SetChecked(true);
    // Checking a radio button can run its click handler. RadiobClick replaces b_ just when it
    // means no effect, so a coefficient read from Editb survives this step.
    if (NoEffect(b_))
        RadioNob.SetChecked(true);
    else
        Radiob.SetChecked(true);
    // The panels follow the coefficients even when the radio buttons kept their state from the last
    // showing (and so ran nothing).
    ShowLeafEffect(!NoEffect(a_));
    ShowStomatalEffect(!NoEffect(b_));
    PageControlHI.SetActivePage(&TabSheetDuring);
}

void THIadjustmentMenu::SetCaptions() {
    SetCaption(LangText(" Adjustment of Harvest Index", " Ajustement de l'indice de récolte (HI)"));
    TabSheetDuring.SetCaption(
        LangText(" Water stress affecting leaf expansion  ", " Stress affectant l'expansion des feuilles  "));
    TabSheetStom.SetCaption(LangText(" Water stress affecting stomata closure  ",
                                     " Stress affectant la fermeture des stomates "));
    TabSheetCombin.SetCaption(LangText(" Combined effect  ", " Effet combiné "));
    const char* none = LangText("No effect on Harvest Index", "Aucun effet sur l'indice de récolte (HI)");
    RadioNoa.SetCaption(none);
    RadioNob.SetCaption(none);
    Radioa.SetCaption(
        LangText("Positive effect on Harvest Index", "Effet positif sur l'indice de récolte (HI)"));
    Radiob.SetCaption(
        LangText("Negative effect on Harvest Index", "Effet négatif sur l'indice de récolte (HI)"));
    for (ui::Label* l : {&LabelETo, &LabelEToTris})
        l->SetCaption(LangText("average ETo", "ETo moyenne"));
    for (ui::Label* l : {&LabelUnitETo, &LabelUnitEToTris, &LabelUnitETobis})
        l->SetCaption(LangText("mm/day", "mm/jour"));
    LabelETobis.SetCaption(LangText("Average ETo (yield formation)", "ETo moyenne (formation rendement)"));
    for (ui::Label* l : {&LabelFCVeg, &LabelFCSto, &LabelFCTot})
        l->SetCaption(LangText("Field Capacity", "Capacité au champ"));
    for (ui::Label* l : {&LabelPWPVeg, &LabelPWPSto, &LabelPWPTot})
        l->SetCaption(LangText("Permanent Wilting Point", "Point de flétrissement"));
    const char* taw = LangText("TAW = Total Available soil Water", "TAW = Réserve utile");
    for (ui::Label* l : {&LabelHistress12, &LabelHistress50, &LabelHistress52}) {
        l->SetCaption(LangText("% TAW depleted", "% TAW épuisé"));
        l->Hint = taw;
    }
    const char* adjusted = LangText("adjusted Harvest Index", "Indice de récolte ajusté");
    for (ui::Label* l : {&LabelHistress56, &LabelHistress57, &LabelHistress58, &LabelHistress59})
        l->Hint = adjusted;
    LabelKsLeaf.Hint =
        LangText("water stress coefficient for leaf expansion growth",
                 "coefficient de stress hydrique de la croissance de l'expansion des feuilles");
    LabelHistress26.Hint = LangText("water stress coefficient for stomatal closure",
                                    "coefficient de stress hydrique de la fermeture stomatique");
    LabelTypeCrop.SetCaption(LangText("Determinant/Indeterminant Crop", "Culture déterminée/indéterminée"));
    LabelOfVeg.SetCaption(LangText("of", "de"));
    for (ui::Label* l : {&LabelDaysVeg, &LabelDaysSto})
        l->SetCaption(LangText("days", "jours"));
    LabelPeriodSto.SetCaption(LangText("Yield formation", "Formation du rendement"));
    CancelButton.SetCaption(LangText("Cancel", "Annuler"));
    ComboBoxHIleaf.Items = {LangText("none", "non"), LangText("small", "faible"),
                            LangText("moderate", "modéré"), LangText("strong", "fort"),
                            LangText("very strong", "très fort")};
    // Identical lists let one index be passed between the boxes of the two pages, and let the
    // stomatal classes use the same five names.
    for (ui::ComboBox* c : {&ComboBoxHIStomata, &ComboBoxHIleafBis, &ComboBoxHIStomataBis})
        c->Items = ComboBoxHIleaf.Items;
}

// Expresses the days in LabelNFlDiv2 as a share of the build-up days in LabelNYdur and names its
// size. With 20 of 60 days the share is 33.3, which gives "moderate (33 % time)" and a gauge at
// 33. A share above 98, including one above 100, reads as total.
void THIadjustmentMenu::ShowPeriodTexts() {
    const int nYdur = static_cast<int>(rt::Round(Real(LabelNYdur.Caption())));
    const int nFl = static_cast<int>(rt::Round(Real(LabelNFlDiv2.Caption())));
    // Without a build-up period there is no share to speak of.
    const double share = nYdur > 0 ? 100.0 * nFl / nYdur : 0.0;
    shareVeg_ = Rnd(share);
    const std::string t = rt::Trim(rt::FormatReal(share, 6, 0));
    const bool fr = Language == 1;
    std::string text;
    if (share <= 29)
        text = (fr ? "faible (" : "small (") + t + (fr ? " % temps)  " : " % time)  ");
    else if (share <= 65)
        text = (fr ? "modéré (" : "moderate (") + t + (fr ? " % temps)" : " % time)");
    else if (share <= 98)
        text = (fr ? "fort (" : "strong (") + t + (fr ? " % temps) " : " % time) ");
    else
        text = "total (" + t + (fr ? " % temps)  " : " % time)  ");
    LabelEffectVeg.SetCaption(text);
    LabelEffectSto.SetCaption(LangText("total (100 % time)", "total (100 % temps)"));
}

void THIadjustmentMenu::ShowAxisLabels() {
    // Puts the teal tick at multiplier 1. With a scale top of 1.5 and a height of 180 it lies 180
    // * 0.5 / 1.5 = 60 pixels below the upper edge.
    ShapeL1.Top = Rnd(ImageTot.Height * (axisTop_ - 1) / axisTop_) + ImageTot.Top;
    const std::array<ui::Label*, 6> t = LabelsT();
    const std::array<ui::Label*, 6> hi = LabelsHI();
    for (int i = 0; i <= 5; ++i) {
        // The levels fall by a sixth of the scale top. For 1.5 they are 1.50, 1.25, 1.00, 0.75,
        // 0.50 and 0.25, and the HI labels show HIo_ times the same level, so 48 % gives 72 % at
        // the top.
        const double v = axisTop_ - i * axisTop_ / 6;
        t[5 - i]->SetCaption(" " + rt::FormatReal(v, 4, 2));
        hi[5 - i]->SetCaption(rt::FormatReal(HIo_ * v, 4, 0) + " %");
    }
}

// Copies Dr_ to the three pages and moves the red marker under the combined picture. At 50 % and a
// width of 400 the tick lies 200 pixels from the left edge, and the indicator starts half its own
// width before it.
void THIadjustmentMenu::ShowDepletion() {
    for (ui::Edit* e : {&EditDr, &EditDrTris, &EditDrBis})
        e->SetText(rt::FormatInt(Dr_, 6));
    ShapeDL.Left = Rnd(ImageTot.Width * Dr_ / 100.0) + ImageTot.Left;
    ShapeDC.Left = ShapeDL.Left - Rnd(ShapeDC.Width / 2.0);
}

void THIadjustmentMenu::ShowETo() {
    for (ui::Edit* e : {&EditETo, &EditEToTris, &EditETobis})
        e->SetText(rt::FormatReal(ETo_, 6, 1));
    // On the leaf page the ETo inputs appear just while their spin button is enabled; the other
    // two pages keep theirs.
    SetVisible(SpinButtonETo.Enabled, {&LabelETo, &EditETo, &SpinButtonETo, &LabelUnitETo});
}

// Takes the depletion d as a fraction of TAW, not as a percentage. The thresholds are read afresh
// and corrected for the current ETo_ in local copies, so the captions keep their uncorrected
// values and the correction never accumulates.
double THIadjustmentMenu::KsLeafAt(double d) const {
    double pu = Real(Labelpupveg.Caption());
    double pl = Real(Labelploveg.Caption());
    AdjustPForETo(pu, ETo_);
    AdjustPForETo(pl, ETo_);
    return StressCoefficient(d, pu, pl, Real(EditKsShapeLeaf.Text()));
}

// Same steps as KsLeafAt, with the stomatal thresholds and shape.
double THIadjustmentMenu::KsStoAt(double d) const {
    double pu = Real(Labelpupsto.Caption());
    double pl = Real(Labelplosto.Caption());
    AdjustPForETo(pu, ETo_);
    AdjustPForETo(pl, ETo_);
    return StressCoefficient(d, pu, pl, Real(EditKsShapeStomata.Text()));
}

// Derives the display from a_, b_, Dr_, ETo_, HIo_ and the period captions, without changing those
// inputs. It does not update the edit fields, so a handler that changes a value has to write it
// with WriteA, WriteB, ShowDepletion or ShowETo itself.
void THIadjustmentMenu::RefreshHIAdjustment() {
    const bool leaf = !NoEffect(a_);
    const bool sto = !NoEffect(b_);
    ComboBoxHIleaf.SetItemIndex(ClassOfA(a_));
    GaugeUp1.Visible = leaf;
    if (leaf) GaugeUp1.SetProgress(shareVeg_);
    LabelEffectVeg.Visible = leaf;
    PanelContributionVeg.Visible = leaf;
    if (!leaf) LabelNoVeg.SetCaption("none");
    // The "none" note and the effect share one place: one of them shows.
    LabelNoVeg.Visible = !leaf;

    // From here the first page's results are copied to their twins, so the originals must be
    // complete by now.
    ComboBoxHIleafBis.SetItemIndex(ComboBoxHIleaf.ItemIndex());
    LabelUp1.SetCaption(ComboBoxHIleaf.Text());
    LabelEffectVeg2.Visible = LabelEffectVeg.Visible;
    LabelEffectVeg2.SetCaption(LabelEffectVeg.Caption());
    LabelNoVeg2.SetCaption(LabelNoVeg.Caption());
    LabelNoVeg2.Visible = LabelNoVeg.Visible;
    GaugeUP2.Visible = GaugeUp1.Visible;
    GaugeUP2.SetProgress(GaugeUp1.Progress());

    ComboBoxHIStomata.SetItemIndex(ClassOfB(b_));
    GaugeDOWN1.Visible = sto;
    // The ordinary label appears when both effects are active. With the stomatal effect alone the
    // note takes its place and reads "total (100 % time)"; with no stomatal effect it reads
    // "none".
    LabelEffectSto.Visible = sto && leaf;
    PanelContributionSto.Visible = sto && leaf;
    if (!LabelEffectSto.Visible) LabelNoSto.SetCaption(sto ? "total (100 % time)" : "none");
    LabelNoSto.Visible = !LabelEffectSto.Visible;

    ComboBoxHIStomataBis.SetItemIndex(ComboBoxHIStomata.ItemIndex());
    LabelDown1.SetCaption(ComboBoxHIStomata.Text());
    LabelEffectSto2.Visible = LabelEffectSto.Visible;
    LabelEffectSto2.SetCaption(LabelEffectSto.Caption());
    LabelNoSto2.SetCaption(LabelNoSto.Caption());
    LabelNoSto2.Visible = LabelNoSto.Visible;
    GaugeDown2.Visible = GaugeDOWN1.Visible;

    DrawLeafCurve();
    DrawStomatalCurve();

    // Dr_ is a whole percentage, while the Ks functions expect a fraction.
    const double d = Dr_ / 100.0;
    KsLeaf_ = KsLeafAt(d);
    // The horizontal axis runs from Ks = 1 on the left to Ks = 0 on the right. Ks = 0.5 gives 0.5
    // * 240 + 42 = 162, the middle of the picture.
    ShapeKsL.Left = Rnd((1 - KsLeaf_) * CurveWidth + CurveLeft);
    ShapeLeafInd.Left = Rnd((1 - KsLeaf_) * CurveWidth - ShapeLeafInd.Width / 2.0) + ShapeKs1.Left;
    ShapeLeafDot.Left = Rnd((1 - KsLeaf_) * CurveWidth) + ShapeKs1.Left;
    const double fLeaf = LeafExpansionHIMultiplier(KsLeaf_, a_);
    L1.SetCaption(rt::FormatReal(fLeaf, 4, 2));
    L3.SetCaption(Percent(HIo_ * fLeaf));
    // The leaf picture covers multipliers from 1 at the bottom to 3 at the top, hence the division
    // by 2. A multiplier of 2 gives (1.5 - 1) * 120 + 8 = 68. DrawLeafCurve uses the same scale,
    // so both must change together.
    ShapeMult1.Top = Rnd((1.5 - fLeaf / 2) * CurveHeight + CurveTop);
    ShapeMult1Ind.Top = ShapeMult1.Top - ShapeMult1Ind.Height / 2;

    KsSto_ = KsStoAt(d);
    ShapeKsSto.Left = Rnd((1 - KsSto_) * CurveWidth + CurveLeft);
    ShapeStoInd.Left = Rnd((1 - KsSto_) * CurveWidth - ShapeStoInd.Width / 2.0) + ShapeKs1Bis.Left;
    ShapeStoDot.Left = Rnd((1 - KsSto_) * CurveWidth) + ShapeKs1Bis.Left;
    const double fSto = StomatalClosureHIMultiplier(KsSto_, b_);
    L1St.SetCaption(rt::FormatReal(fSto, 4, 2));
    L3Sto.SetCaption(Percent(HIo_ * fSto));
    // The stomatal picture covers multipliers from 1 at the top to 0 at the bottom: 0.75 gives
    // 0.25 * 120 + 8 = 38. DrawStomatalCurve has to keep the same scale.
    ShapeMult2.Top = Rnd((1 - fSto) * CurveHeight + CurveTop);
    ShapeMult2Ind.Top = ShapeMult2.Top - ShapeMult2Ind.Height / 2;

    const int nLeaf = static_cast<int>(rt::Round(Real(LabelNFlDiv2.Caption())));
    const int nSto = static_cast<int>(rt::Round(Real(LabelNYdur.Caption())));
    // The two multipliers are weighed with their periods in days. The coefficients are passed as
    // well, including a possible -9, so the function can tell a missing effect from a multiplier
    // of 1.
    const double combined = CombineHIAdjustments(nLeaf, nSto, a_, b_, fLeaf, fSto);
    L1bis.SetCaption(rt::Trim(rt::FormatReal(combined, 4, 2)));
    const std::string hio = rt::Trim(rt::FormatInt(HIo_, 4)) + "%";
    for (ui::Label* l : {&L2, &L2bis, &L2tris})
        l->SetCaption(hio);
    L3bis.SetCaption(Percent(HIo_ * combined));

    DrawCombined();
}

// Draws the multiplier against falling Ks: first narrow bars from the curve to the bottom, then
// the curve itself in black on top of them.
void THIadjustmentMenu::DrawLeafCurve() {
    ui::Image& image = Imagefpostplus;
    ui::TCanvas& c = image.Canvas;
    const int w = image.Width;
    const int h = image.Height;
    Frame(image);
    // Catches both -9 and values below the lowest step of 0.5; the limit is slightly under 0.5 so
    // that 0.5 itself still gives a curve. The flat line stands for multiplier 1 and is drawn at
    // 98 % of the height, because at the very bottom it would fall on the frame.
    if (a_ < 0.4999) {
        c.Pen.Color = ui::clTeal;
        c.Pen.Width = 2;
        c.MoveTo(0, Rnd(0.98 * h));
        c.LineTo(w, Rnd(0.98 * h));
        return;
    }
    // Whole hundredths of Ks, so that the last step lands on Ks = 0 exactly.
    std::vector<ui::TPoint> points;
    int prevX = 0;
    c.Pen.Color = ui::clTeal;
    c.Pen.Width = 1;
    for (int i = 0; i <= 100; ++i) {
        const double Ks = 1.0 - i / 100.0;
        const int x = Rnd((1 - Ks) * w);
        const int y = Rnd((1.5 - LeafExpansionHIMultiplier(Ks, a_) / 2) * h);
        // The brush is still silver from Frame, so the teal comes from the outlines. With a width
        // of 240 the bars are 2 or 3 pixels wide and the outlines nearly fill them.
        c.Rectangle(prevX, y, x, h);
        points.push_back({x, y});
        prevX = x;
    }
    c.Pen.Color = ui::clBlack;
    c.Pen.Width = 4;
    c.MoveTo(0, h);
    for (const ui::TPoint& p : points)
        c.LineTo(p.X, p.Y);
}

// Mirror image of the leaf drawing: multiplier 1 lies at the top and the bars hang down to the
// curve, so their length shows the loss of HI.
void THIadjustmentMenu::DrawStomatalCurve() {
    ui::Image& image = Imagefpostmin;
    ui::TCanvas& c = image.Canvas;
    const int w = image.Width;
    const int h = image.Height;
    Frame(image);
    // Takes in -9 and values below 1, the lowest step of the spin button; a coefficient of 1 still
    // draws a curve. The line at 2 % of the height keeps clear of the upper frame.
    if (b_ <= 0.9999) {
        c.Pen.Color = ui::clMaroon;
        c.Pen.Width = 2;
        c.MoveTo(0, Rnd(0.02 * h));
        c.LineTo(w, Rnd(0.02 * h));
        return;
    }
    std::vector<ui::TPoint> points;
    int prevX = 0;
    c.Pen.Color = ui::clMaroon;
    c.Pen.Width = 1;
    for (int i = 0; i <= 100; ++i) {
        const double Ks = 1.0 - i / 100.0;
        const int x = Rnd((1 - Ks) * w);
        const int y = Rnd((1 - StomatalClosureHIMultiplier(Ks, b_)) * h);
        c.Rectangle(prevX, 0, x, y);
        points.push_back({x, y});
        prevX = x;
    }
    c.Pen.Color = ui::clBlack;
    c.Pen.Width = 4;
    c.MoveTo(0, 0);
    for (const ui::TPoint& p : points)
        c.LineTo(p.X, p.Y);
}

// Plots the combined multiplier for 0 to 100 % depletion at the current ETo_. Unlike the two curve
// pictures, the horizontal axis is depletion and not Ks, so both Ks values are worked out again
// for each bar.
void THIadjustmentMenu::DrawCombined() {
    ui::Image& image = ImageTot;
    ui::TCanvas& c = image.Canvas;
    const int w = image.Width;
    const int h = image.Height;
    const double T = axisTop_;
    Frame(image);
    c.Pen.Color = ui::clTeal;
    c.Pen.Width = 1;
    // The line for multiplier 1 is drawn before the bars, which cover it wherever the combined
    // multiplier exceeds 1.
    c.MoveTo(0, Rnd(h * (T - 1) / T));
    c.LineTo(w, Rnd(h * (T - 1) / T));
    const int nLeaf = static_cast<int>(rt::Round(Real(LabelNFlDiv2.Caption())));
    const int nSto = static_cast<int>(rt::Round(Real(LabelNYdur.Caption())));
    c.Brush.Color = ui::clBlue;
    c.Pen.Color = ui::clNavy;
    int prevX = 0;
    for (int i = 0; i <= 100; ++i) {
        const double d = i / 100.0;
        const double fLeaf = LeafExpansionHIMultiplier(KsLeafAt(d), a_);
        const double fSto = StomatalClosureHIMultiplier(KsStoAt(d), b_);
        const double combined = CombineHIAdjustments(nLeaf, nSto, a_, b_, fLeaf, fSto);
        const int x = Rnd(w * d);
        // With a scale top of 1.5 and a height of 180, a multiplier of 1.2 starts the bar at 0.3 *
        // 180 / 1.5 = 36. A multiplier above the scale top gives a negative start, above the
        // picture; a higher scale in ComboBoxT6 brings it back into view.
        c.Rectangle(prevX, Rnd((T - combined) * h / T), x, h);
        prevX = x;
    }
    // The line for the current depletion comes last so that the bars do not hide it.
    c.Pen.Color = ui::clRed;
    c.MoveTo(Rnd(w * Dr_ / 100.0), 0);
    c.LineTo(Rnd(w * Dr_ / 100.0), h);
}

// Text that is not a number counts as 3.0. The range check also receives the edit, so it can refer
// to the field the value came from.
void THIadjustmentMenu::ReadA() {
    a_ = rt::ParseReal(rt::Trim(Edita.Text())).value_or(3.0);
    CheckRealRange(a_, 6, 1, limits::HIRestrictedGrowthCoeff.Low, limits::HIRestrictedGrowthCoeff.High,
                   Edita);
}

// Works like ReadA, but falls back to 2.0.
void THIadjustmentMenu::ReadB() {
    b_ = rt::ParseReal(rt::Trim(Editb.Text())).value_or(2.0);
    CheckRealRange(b_, 6, 1, limits::HIStomatalClosureCoeff.Low, limits::HIStomatalClosureCoeff.High, Editb);
}

// Writes one decimal, so reading the field back gives a rounded coefficient.
void THIadjustmentMenu::WriteA() {
    Edita.SetText(rt::FormatReal(a_, 6, 1));
}

void THIadjustmentMenu::WriteB() {
    Editb.SetText(rt::FormatReal(b_, 6, 1));
}

// Switches just the controls that belong to the choice itself; the gauge and the effect labels
// follow in RefreshHIAdjustment.
void THIadjustmentMenu::ShowLeafEffect(bool shown) {
    SetVisible(shown, {&aPanel, &GroupBoxEffectVeg, &ImageUP1, &ImageUP2});
    SetVisible(!shown, {&ImageNoUp1, &ImageNoUp2});
}

void THIadjustmentMenu::ShowStomatalEffect(bool shown) {
    SetVisible(shown, {&bPanel, &GroupBoxEffectSto, &ImageDown1, &ImageDown2});
    SetVisible(!shown, {&ImageNoDOWN1, &ImageNoDOWN2});
}

void THIadjustmentMenu::EditaExit(ui::Control&) {
    ReadA();
    RefreshHIAdjustment();
}

void THIadjustmentMenu::EditbExit(ui::Control&) {
    ReadB();
    RefreshHIAdjustment();
}

void THIadjustmentMenu::EditSelectAll(ui::Control& sender) {
    static_cast<ui::Edit&>(sender).SelectAll();
}

void THIadjustmentMenu::SpinButtonaDownClick(ui::Control&) {
    if (a_ <= 0.5) return;
    // Coarse steps of 1 above 3 and fine steps of 0.1 from there down: 4 goes to 3, then to 2.9.
    // The step from 3.5 leads to 2.5.
    a_ = a_ > 3 ? a_ - 1 : a_ - 0.1;
    if (a_ < 0.5) a_ = 0.5;
    WriteA();
    // Reading back the text just written makes a_ equal to the single decimal on screen, so
    // repeated steps of 0.1 do not build up rounding errors.
    ReadA();
    RefreshHIAdjustment();
}

void THIadjustmentMenu::SpinButtonaUpClick(ui::Control&) {
    if (a_ >= 40) return;
    // From 3 upwards the step is 1, so 2.9 goes to 3.0 and then to 4.0. A last step that would
    // pass 40 stops there.
    a_ = a_ >= 3 ? a_ + 1 : a_ + 0.1;
    if (a_ > 40) a_ = 40;
    WriteA();
    ReadA();
    RefreshHIAdjustment();
}

void THIadjustmentMenu::SpinButtonbDownClick(ui::Control&) {
    if (b_ <= 1) return;
    // The coarse step applies above 5, so 6 goes to 5 and then to 4.9.
    b_ = b_ > 5 ? b_ - 1 : b_ - 0.1;
    WriteB();
    ReadB();
    RefreshHIAdjustment();
}

void THIadjustmentMenu::SpinButtonbUpClick(ui::Control&) {
    if (b_ >= 20) return;
    // Going up, the coarse step starts above 4: 4.0 goes to 4.1 and then to 5.1. A step past 20
    // ends at 20.
    b_ = b_ > 4 ? b_ + 1 : b_ + 0.1;
    if (b_ > 20) b_ = 20;
    WriteB();
    ReadB();
    RefreshHIAdjustment();
}

void THIadjustmentMenu::ComboBoxHIleafChange(ui::Control& sender) {
    const int index = static_cast<ui::ComboBox&>(sender).ItemIndex();
    // A box without a selection reports a negative index, which must not reach the ClassA table.
    if (index < 0) return;
    ComboBoxHIleaf.SetItemIndex(index);
    ComboBoxHIleafBis.SetItemIndex(index);
    // Set before the radio button is checked: RadioaClick puts in 7.0 when it still finds no
    // effect, which would replace the chosen class.
    a_ = ClassA[index];
    if (index == 0) {
        RadioNoa.SetChecked(true);
        ShowLeafEffect(false);
    } else if (!aPanel.Visible) {
        Radioa.SetChecked(true);
        ShowLeafEffect(true);
    }
    WriteA();
    RefreshHIAdjustment();
}

// Follows the same order as the leaf version: b_ gets its class value first, so that RadiobClick
// finds a real coefficient and does not put in 5.0.
void THIadjustmentMenu::ComboBoxHIStomataChange(ui::Control& sender) {
    const int index = static_cast<ui::ComboBox&>(sender).ItemIndex();
    if (index < 0) return;
    ComboBoxHIStomata.SetItemIndex(index);
    ComboBoxHIStomataBis.SetItemIndex(index);
    b_ = ClassB[index];
    if (index == 0) {
        RadioNob.SetChecked(true);
        ShowStomatalEffect(false);
    } else if (!bPanel.Visible) {
        Radiob.SetChecked(true);
        ShowStomatalEffect(true);
    }
    WriteB();
    RefreshHIAdjustment();
}

// The -9 is written to the edit as well, because FormActivate takes the coefficient from that text
// at the next showing.
void THIadjustmentMenu::RadioNoaClick(ui::Control&) {
    ShowLeafEffect(false);
    a_ = -9.0;
    WriteA();
    RefreshHIAdjustment();
}

void THIadjustmentMenu::RadioaClick(ui::Control&) {
    ShowLeafEffect(true);
    // A coefficient already present is kept, so checking the button from code or clicking it again
    // changes nothing. Otherwise 7.0 is the start value, which ClassOfA puts in the small class.
    if (NoEffect(a_)) {
        a_ = 7.0;
        WriteA();
        RefreshHIAdjustment();
    }
}

void THIadjustmentMenu::RadioNobClick(ui::Control&) {
    ShowStomatalEffect(false);
    b_ = -9.0;
    WriteB();
    RefreshHIAdjustment();
}

void THIadjustmentMenu::RadiobClick(ui::Control&) {
    ShowStomatalEffect(true);
    // The start value 5.0 is the moderate class of ClassB; an existing coefficient is kept here
    // too.
    if (NoEffect(b_)) {
        b_ = 5.0;
        WriteB();
        RefreshHIAdjustment();
    }
}

void THIadjustmentMenu::EToDownClick(ui::Control&) {
    // Steps of 0.5 from 5.0 reach 0.5 and stop there. The margin in this test, and in the one for
    // 10 going up, avoids an exact comparison of reals.
    if (ETo_ <= 0.51) return;
    ETo_ -= 0.5;
    ShowETo();
    RefreshHIAdjustment();
}

void THIadjustmentMenu::EToUpClick(ui::Control&) {
    if (ETo_ >= 9.9) return;
    ETo_ += 0.5;
    ShowETo();
    RefreshHIAdjustment();
}

void THIadjustmentMenu::DrDownClick(ui::Control&) {
    if (Dr_ <= 0) return;
    --Dr_;
    ShowDepletion();
    RefreshHIAdjustment();
}

void THIadjustmentMenu::DrUpClick(ui::Control&) {
    // Together with the test in DrDownClick this keeps Dr_ within 0 to 100, the range EditDrExit
    // checks for typed values.
    if (Dr_ >= 100) return;
    ++Dr_;
    ShowDepletion();
    RefreshHIAdjustment();
}

// The depletion edits of the three pages show one value; the one typed in is checked, so that a message
// and the focus go to the field in front of the user.
void THIadjustmentMenu::EditDrExit(ui::Control& sender) {
    auto& edit = static_cast<ui::Edit&>(sender);
    EditDr.SetText(edit.Text());
    // Text that is not a whole number counts as 50, the same value a new showing starts with.
    Dr_ = rt::ParseInt(rt::Trim(edit.Text())).value_or(50);
    CheckIntegerRange(Dr_, 0, 100, edit, 6);
    // Writes the accepted number back to the three edits, replacing what was typed.
    ShowDepletion();
    RefreshHIAdjustment();
}

void THIadjustmentMenu::ComboBoxT6Change(ui::Control&) {
    // No selection is treated as the first item, 1.20. Index 1 gives 1.2 + 0.3 = 1.5.
    const int index = std::max(ComboBoxT6.ItemIndex(), 0);
    axisTop_ = 1.2 + 0.3 * index;
    ShowAxisLabels();
    RefreshHIAdjustment();
}

void THIadjustmentMenu::PageControlHIChange(ui::Control&) {
    const bool leaf = PageControlHI.ActivePage() == &TabSheetDuring;
    double pu = Real((leaf ? Labelpupveg : Labelpupsto).Caption());
    double pl = Real((leaf ? Labelploveg : Labelplosto).Caption());
    AdjustPForETo(pu, ETo_);
    AdjustPForETo(pl, ETo_);
    Dr_ = Rnd(100 * ((pu + pl) / 2 + pl) / 2);
    ShowDepletion();
    RefreshHIAdjustment();
}

// Only records the acceptance; the form closes through the ModalResult of the button, and the
// coefficients are left in Edita and Editb.
void THIadjustmentMenu::CloseButtonClick(ui::Control&) {
    DialogAccepted = true;
}
