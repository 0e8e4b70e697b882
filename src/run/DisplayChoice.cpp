/*
 * Titles the shared selection dialog for the requested pair and shows it modally, or does nothing
 * without the dialog.
 */
#include "run/DisplayChoice.h"

#include "run/SelectDisplay.h"

void OpenDisplayChoice(DisplayPair pair) {
    if (!SelectDisplayForm) return;
    SelectDisplayForm->LabelTitle.SetCaption(pair == DisplayPair::Management ? "Management"
                                                                             : "Soil characteristics");
    SelectDisplayForm->ShowModal();
}
