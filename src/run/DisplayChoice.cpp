#include "run/DisplayChoice.h"

#include "results/windows/SelectDisplay.h"

void OpenDisplayChoice(DisplayPair pair) {
    if (!SelectDisplayForm) return;
    SelectDisplayForm->LabelTitle.SetCaption(pair == DisplayPair::Management ? "Management"
                                                                             : "Soil characteristics");
    SelectDisplayForm->ShowModal();
}
