/*
 * Declares the window in which the user tunes the coefficients a and b and watches their effect on
 * the harvest index. The opener writes its inputs into control texts before showing the window and
 * reads the results back from Edita and Editb, so those texts are the interface and must keep
 * their formats. One page treats leaf expansion, one stomatal closure and one the two together.
 * All three work on the same private state: one a, one b, one depletion and one ETo, however many
 * edits and spin buttons show them. Drawing and text output are split into small private methods
 * that take their values from that state.
 */
#pragma once
// The harvest-index adjustment window: how water stress in yield formation raises (restricted leaf
// expansion, coefficient a) or lowers (stomatal closure, coefficient b) the reference harvest index HIo,
// at a chosen root-zone depletion and average ETo; the user sets a and b here.
//
// Hand-over with the opener (the annual crop editor), all texts:
//   HIadjustmentMenu->LabelHIMax.SetCaption(<HIo in %, integer>);
//   HIadjustmentMenu->Labelpupveg / Labelploveg / Labelpupsto / Labelplosto .SetCaption(<p, 6 wide, 2 dec>);
//   HIadjustmentMenu->EditKsShapeLeaf / EditKsShapeStomata .SetText(<shape, 6 wide, 1 decimal>);
//   HIadjustmentMenu->LabelNYdur.SetCaption(<days of HI build-up, 4 wide>);
//   HIadjustmentMenu->LabelNFlDiv2.SetCaption(<days of vegetative growth within it>);
//   HIadjustmentMenu->Edita / Editb .SetText(<a, b, 6 wide, 1 decimal; -9.0 = no effect>);
//   HIadjustmentMenu->SpinButtonETo.Enabled = <the crop's thresholds p are adjusted for ETo>;
//   DialogAccepted = false;
//   HIadjustmentMenu->ShowModal();
//   if (DialogAccepted) a, b = <the texts of Edita and Editb>;
//
// The multipliers and their combination are the run's own (core/CropResponse), which the crop plots draw
// as well.
#include "ui/Ui.h"

#include <array>

// p := p + 0.04 F (5 - ETo) log10(10 - 9p), F the program's adjustment factor, kept within 0..1.
void AdjustPForETo(double& p, double ETo);

// The controls are members held by value, so they live exactly as long as the form. C++ constructs
// members in the order of declaration and destroys them in reverse. A parent must therefore stay
// declared above the controls that receive its address, or they would be handed a parent that does
// not exist yet.
class THIadjustmentMenu : public ui::Form {
public:
    THIadjustmentMenu();

    // Hand-over from the opener (hidden).
    ui::Label LabelHIMax{this, "LabelHIMax"};
    // The thresholds arrive as text with two decimals, so finer digits are gone before this window
    // sees them: 0.254 comes in as 0.25. The pairs are an upper and a lower threshold for each of
    // the two effects.
    ui::Label Labelpupveg{this, "Labelpupveg"};
    ui::Label Labelploveg{this, "Labelploveg"};
    ui::Label Labelpupsto{this, "Labelpupsto"};
    ui::Label Labelplosto{this, "Labelplosto"};
    // The curve shapes come in with one decimal. They are edits rather than labels, so the opener
    // has to use SetText here and SetCaption for the thresholds.
    ui::Edit EditKsShapeLeaf{this, "EditKsShapeLeaf"};
    ui::Edit EditKsShapeStomata{this, "EditKsShapeStomata"};

    // The three tab sheets below take the address of this control in their initializers, so it has
    // to stay above them.
    ui::PageControl PageControlHI{this, "PageControlHI"};

    // ---- Leaf expansion ----
    ui::TabSheet TabSheetDuring{&PageControlHI, "TabSheetDuring"};
    ui::Label LabelKsLeaf{&TabSheetDuring, "LabelKsLeaf"};
    ui::Image Imagefpostplus{&TabSheetDuring, "Imagefpostplus"};
    ui::Shape ShapeKs1{&TabSheetDuring, "ShapeKs1"};
    ui::Shape ShapeKsL{&TabSheetDuring, "ShapeKsL"};
    ui::Shape ShapeLeafInd{&TabSheetDuring, "ShapeLeafInd"};
    ui::Shape ShapeLeafDot{&TabSheetDuring, "ShapeLeafDot"};
    ui::Shape ShapeMult1{&TabSheetDuring, "ShapeMult1"};
    ui::Shape ShapeMult1Ind{&TabSheetDuring, "ShapeMult1Ind"};
    ui::Label LabelFCVeg{&TabSheetDuring, "LabelFCVeg"};
    ui::Label LabelPWPVeg{&TabSheetDuring, "LabelPWPVeg"};
    ui::RadioButton RadioNoa{&TabSheetDuring, "RadioNoa"};
    ui::RadioButton Radioa{&TabSheetDuring, "Radioa"};
    ui::Panel aPanel{&TabSheetDuring, "aPanel"};
    // This text is what the opener takes as the new a. A change of a_ that does not reach this
    // edit before the window closes is lost to the caller.
    ui::Edit Edita{&aPanel, "Edita"};
    ui::SpinButton SpinButtona{&aPanel, "SpinButtona"};
    ui::ComboBox ComboBoxHIleaf{&aPanel, "ComboBoxHIleaf"};
    ui::GroupBox GroupBoxEffectVeg{&TabSheetDuring, "GroupBoxEffectVeg"};
    ui::Label LabelETo{&GroupBoxEffectVeg, "LabelETo"};
    ui::Edit EditETo{&GroupBoxEffectVeg, "EditETo"};
    // Enabled is an input here as well as a display state: the opener sets it to say whether the
    // crop's thresholds respond to ETo. Code that switches it for another reason would overwrite
    // that answer. The ETo spin buttons of the other two pages are not part of the hand-over.
    ui::SpinButton SpinButtonETo{&GroupBoxEffectVeg, "SpinButtonETo"};
    ui::Label LabelUnitETo{&GroupBoxEffectVeg, "LabelUnitETo"};
    // Each page has a depletion edit of its own, but the class keeps one Dr_. A new value entered
    // on one page has to be copied to the other two edits, or the pages would contradict each
    // other.
    ui::Edit EditDr{&GroupBoxEffectVeg, "EditDr"};
    ui::SpinButton SpinButtonDr{&GroupBoxEffectVeg, "SpinButtonDr"};
    ui::Label LabelHistress12{&GroupBoxEffectVeg, "LabelHistress12"};
    ui::Label L1{&GroupBoxEffectVeg, "L1"};
    ui::Label LabelTimesVeg{&GroupBoxEffectVeg, "LabelTimesVeg"};
    ui::Label L2{&GroupBoxEffectVeg, "L2"};
    ui::Label L3{&GroupBoxEffectVeg, "L3"};
    ui::Label LabelHistress56{&GroupBoxEffectVeg, "LabelHistress56"};
    ui::Panel PanelContributionVeg{&TabSheetDuring, "PanelContributionVeg"};
    ui::Label LabelTypeCrop{&PanelContributionVeg, "LabelTypeCrop"};
    // Unlike the hidden labels at the top, this one sits on a page and is an input too: the opener
    // fills in the number of days. The text has to stay a bare number, with the words around it
    // kept in neighbouring labels.
    ui::Label LabelNFlDiv2{&PanelContributionVeg, "LabelNFlDiv2"};
    ui::Label LabelOfVeg{&PanelContributionVeg, "LabelOfVeg"};
    ui::Label LabelNYdurQuat{&PanelContributionVeg, "LabelNYdurQuat"};
    ui::Label LabelDaysVeg{&PanelContributionVeg, "LabelDaysVeg"};
    ui::Gauge GaugeUp1{&TabSheetDuring, "GaugeUp1"};
    ui::Label LabelUp1{&TabSheetDuring, "LabelUp1"};
    ui::Label LabelEffectVeg2{&TabSheetDuring, "LabelEffectVeg2"};
    ui::Label LabelNoVeg2{&TabSheetDuring, "LabelNoVeg2"};
    ui::Image ImageUP1{&TabSheetDuring, "ImageUP1"};
    ui::Image ImageNoUp1{&TabSheetDuring, "ImageNoUp1"};

    // ---- Stomatal closure ----
    ui::TabSheet TabSheetStom{&PageControlHI, "TabSheetStom"};
    ui::Label LabelHistress26{&TabSheetStom, "LabelHistress26"};
    ui::Image Imagefpostmin{&TabSheetStom, "Imagefpostmin"};
    ui::Shape ShapeKs1Bis{&TabSheetStom, "ShapeKs1Bis"};
    ui::Shape ShapeKsSto{&TabSheetStom, "ShapeKsSto"};
    ui::Shape ShapeStoInd{&TabSheetStom, "ShapeStoInd"};
    ui::Shape ShapeStoDot{&TabSheetStom, "ShapeStoDot"};
    ui::Shape ShapeMult2{&TabSheetStom, "ShapeMult2"};
    ui::Shape ShapeMult2Ind{&TabSheetStom, "ShapeMult2Ind"};
    ui::Label LabelFCSto{&TabSheetStom, "LabelFCSto"};
    ui::Label LabelPWPSto{&TabSheetStom, "LabelPWPSto"};
    ui::RadioButton RadioNob{&TabSheetStom, "RadioNob"};
    ui::RadioButton Radiob{&TabSheetStom, "Radiob"};
    ui::Panel bPanel{&TabSheetStom, "bPanel"};
    // The counterpart of Edita for closure: its text is what the opener reads back as b.
    ui::Edit Editb{&bPanel, "Editb"};
    ui::SpinButton SpinButtonb{&bPanel, "SpinButtonb"};
    ui::ComboBox ComboBoxHIStomata{&bPanel, "ComboBoxHIStomata"};
    ui::GroupBox GroupBoxEffectSto{&TabSheetStom, "GroupBoxEffectSto"};
    ui::Label LabelEToTris{&GroupBoxEffectSto, "LabelEToTris"};
    ui::Edit EditEToTris{&GroupBoxEffectSto, "EditEToTris"};
    ui::SpinButton SpinButton4{&GroupBoxEffectSto, "SpinButton4"};
    ui::Label LabelUnitEToTris{&GroupBoxEffectSto, "LabelUnitEToTris"};
    ui::Edit EditDrTris{&GroupBoxEffectSto, "EditDrTris"};
    ui::SpinButton SpinButton3{&GroupBoxEffectSto, "SpinButton3"};
    ui::Label LabelHistress50{&GroupBoxEffectSto, "LabelHistress50"};
    ui::Label L1St{&GroupBoxEffectSto, "L1St"};
    ui::Label LabelTimesSto{&GroupBoxEffectSto, "LabelTimesSto"};
    ui::Label L2tris{&GroupBoxEffectSto, "L2tris"};
    ui::Label L3Sto{&GroupBoxEffectSto, "L3Sto"};
    ui::Label LabelHistress57{&GroupBoxEffectSto, "LabelHistress57"};
    ui::Panel PanelContributionSto{&TabSheetStom, "PanelContributionSto"};
    ui::Label LabelPeriodSto{&PanelContributionSto, "LabelPeriodSto"};
    // The total length of the build-up, written by the opener. It is the whole of which
    // LabelNFlDiv2 on the first page is a part.
    ui::Label LabelNYdur{&PanelContributionSto, "LabelNYdur"};
    ui::Label LabelDaysSto{&PanelContributionSto, "LabelDaysSto"};
    ui::Gauge GaugeDOWN1{&TabSheetStom, "GaugeDOWN1"};
    ui::Label LabelDown1{&TabSheetStom, "LabelDown1"};
    ui::Label LabelEffectSto2{&TabSheetStom, "LabelEffectSto2"};
    ui::Label LabelNoSto2{&TabSheetStom, "LabelNoSto2"};
    ui::Image ImageDown1{&TabSheetStom, "ImageDown1"};
    ui::Image ImageNoDOWN1{&TabSheetStom, "ImageNoDOWN1"};

    // ---- Combined effect ----
    ui::TabSheet TabSheetCombin{&PageControlHI, "TabSheetCombin"};
    ui::Label LabelT6{&TabSheetCombin, "LabelT6"};
    ui::Label LabelT5{&TabSheetCombin, "LabelT5"};
    ui::Label LabelT4{&TabSheetCombin, "LabelT4"};
    ui::Label LabelT3{&TabSheetCombin, "LabelT3"};
    ui::Label LabelT2{&TabSheetCombin, "LabelT2"};
    ui::Label LabelT1{&TabSheetCombin, "LabelT1"};
    ui::Image ImageTot{&TabSheetCombin, "ImageTot"};
    ui::Shape ShapeL1{&TabSheetCombin, "ShapeL1"};
    ui::Shape ShapeDL{&TabSheetCombin, "ShapeDL"};
    ui::Shape ShapeDC{&TabSheetCombin, "ShapeDC"};
    ui::Label LabelHistress59{&TabSheetCombin, "LabelHistress59"};
    ui::Label LabelHI6{&TabSheetCombin, "LabelHI6"};
    ui::Label LabelHI5{&TabSheetCombin, "LabelHI5"};
    ui::Label LabelHI4{&TabSheetCombin, "LabelHI4"};
    ui::Label LabelHI3{&TabSheetCombin, "LabelHI3"};
    ui::Label LabelHI2{&TabSheetCombin, "LabelHI2"};
    ui::Label LabelHI1{&TabSheetCombin, "LabelHI1"};
    ui::ComboBox ComboBoxT6{&TabSheetCombin, "ComboBoxT6"};
    ui::Label LabelFCTot{&TabSheetCombin, "LabelFCTot"};
    ui::Label LabelPWPTot{&TabSheetCombin, "LabelPWPTot"};
    ui::GroupBox TawBox{&TabSheetCombin, "TawBox"};
    ui::Edit EditDrBis{&TawBox, "EditDrBis"};
    ui::SpinButton SpinButton2{&TawBox, "SpinButton2"};
    ui::Label LabelHistress52{&TawBox, "LabelHistress52"};
    ui::Label LabelETobis{&TabSheetCombin, "LabelETobis"};
    ui::Edit EditETobis{&TabSheetCombin, "EditETobis"};
    ui::SpinButton SpinButton1{&TabSheetCombin, "SpinButton1"};
    ui::Label LabelUnitETobis{&TabSheetCombin, "LabelUnitETobis"};
    ui::Label L1bis{&TabSheetCombin, "L1bis"};
    ui::Label LabelTimesBis{&TabSheetCombin, "LabelTimesBis"};
    ui::Label L2bis{&TabSheetCombin, "L2bis"};
    ui::Label L3bis{&TabSheetCombin, "L3bis"};
    ui::Label LabelHistress58{&TabSheetCombin, "LabelHistress58"};
    ui::ComboBox ComboBoxHIleafBis{&TabSheetCombin, "ComboBoxHIleafBis"};
    ui::Gauge GaugeUP2{&TabSheetCombin, "GaugeUP2"};
    ui::Label LabelEffectVeg{&TabSheetCombin, "LabelEffectVeg"};
    ui::Label LabelNoVeg{&TabSheetCombin, "LabelNoVeg"};
    ui::Image ImageUP2{&TabSheetCombin, "ImageUP2"};
    ui::Image ImageNoUp2{&TabSheetCombin, "ImageNoUp2"};
    ui::ComboBox ComboBoxHIStomataBis{&TabSheetCombin, "ComboBoxHIStomataBis"};
    ui::Gauge GaugeDown2{&TabSheetCombin, "GaugeDown2"};
    ui::Label LabelEffectSto{&TabSheetCombin, "LabelEffectSto"};
    ui::Label LabelNoSto{&TabSheetCombin, "LabelNoSto"};
    ui::Image ImageDown2{&TabSheetCombin, "ImageDown2"};
    ui::Image ImageNoDOWN2{&TabSheetCombin, "ImageNoDOWN2"};

    // The opener clears DialogAccepted before the window is shown, so a way out that leaves the
    // flag alone discards the user's a and b.
    ui::Button CancelButton{this, "CancelButton"};
    ui::Button CloseButton{this, "CloseButton"};

    void FormShow(ui::Control& sender);
    void FormActivate(ui::Control& sender);
    // It takes no sender, unlike the event handlers around it, so code can call it without an
    // event having happened.
    void RefreshHIAdjustment();

    void EditaExit(ui::Control& sender);
    void EditbExit(ui::Control& sender);
    void EditSelectAll(ui::Control& sender);
    void SpinButtonaDownClick(ui::Control& sender);
    void SpinButtonaUpClick(ui::Control& sender);
    void SpinButtonbDownClick(ui::Control& sender);
    void SpinButtonbUpClick(ui::Control& sender);
    void ComboBoxHIleafChange(ui::Control& sender);
    void ComboBoxHIStomataChange(ui::Control& sender);
    void RadioNoaClick(ui::Control& sender);
    void RadioaClick(ui::Control& sender);
    void RadioNobClick(ui::Control& sender);
    void RadiobClick(ui::Control& sender);
    // The steps for ETo and depletion are declared once, not once per page, in line with the
    // single ETo_ and Dr_ behind the three pages.
    void EToDownClick(ui::Control& sender);
    void EToUpClick(ui::Control& sender);
    void DrDownClick(ui::Control& sender);
    void DrUpClick(ui::Control& sender);
    void EditDrExit(ui::Control& sender);
    void ComboBoxT6Change(ui::Control& sender);
    void PageControlHIChange(ui::Control& sender);
    void CloseButtonClick(ui::Control& sender);

private:
    // The -9.0 is the "no effect" marker of the hand-over and not a coefficient. It must be tested
    // for before a enters a formula.
    double a_ = -9.0;
    // Kept apart from a_, so one effect can be off (-9.0) while the other is active.
    double b_ = -9.0;
    int HIo_ = 0;
    // A whole percentage, while the thresholds p are fractions within 0..1. The starting 50
    // therefore corresponds to 0.5 on the scale of p.
    int Dr_ = 50;          // % of TAW
    // At 5 mm/day the term (5 - ETo) of the threshold adjustment is zero, so the thresholds start
    // out just as they were handed over. A lower ETo raises p and a higher one lowers it.
    double ETo_ = 5.0;     // mm/day
    // The top has to lie above 1, because the leaf effect can lift the harvest index over its
    // reference.
    double axisTop_ = 1.5; // of the combined plot
    // A Ks of 1 means no stress, so both effects start neutral.
    double KsLeaf_ = 1.0;
    double KsSto_ = 1.0;
    // For example, 20 days of vegetative growth in a build-up of 80 days make 25.
    int shareVeg_ = 0; // % of the HI build-up with vegetative growth
    bool newShowing_ = false;

    void SetCaptions();
    void ShowPeriodTexts();
    void ShowAxisLabels();
    void ShowDepletion();
    void ShowETo();
    // The four read and write methods neither take nor return a value. The coefficients pass
    // through members, so a read has to come before any step that relies on the new value.
    void ReadA();
    void ReadB();
    void WriteA();
    void WriteB();
    void ShowLeafEffect(bool shown);
    void ShowStomatalEffect(bool shown);
    // Ks of each effect at relative depletion d with the thresholds adjusted for the current ETo.
    double KsLeafAt(double d) const;
    // Both Ks methods are const and take the depletion as an argument, so a curve can be sampled
    // at many depletions without disturbing the current state.
    double KsStoAt(double d) const;
    void DrawLeafCurve();
    void DrawStomatalCurve();
    void DrawCombined();
    // The arrays hold pointers to the member labels, so a loop can treat the six alike. They own
    // nothing and are valid only while the form exists.
    std::array<ui::Label*, 6> LabelsT();
    std::array<ui::Label*, 6> LabelsHI();
};

// Only a pointer is declared here, so an opener may use it only after the forms have been created.
extern THIadjustmentMenu* HIadjustmentMenu; // created by CreateCropAnnualForms()
