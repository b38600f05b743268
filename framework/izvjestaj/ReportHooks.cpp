/*
 * Fills two slots of the shared ShellHooks object with lambdas: one builds the print dialog for a
 * data set and shows it modally through the dialog seam, the other creates the help window on the
 * main window and passes it to openMdiForm.
 */
#include "framework/izvjestaj/ReportHooks.h"

#include "framework/DialogSeam.h"
#include "framework/ShellHooks.h"
#include "framework/TDBGrid.h"
#include "framework/TfrmInheritAzuriranje.h"
#include "framework/izvjestaj/IspisPodataka.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/TfrmPomoc.h"
#include "platform/ado/TField.h"

namespace framework::izvjestaj {

void installReportHooks() {
    ShellHooks& hooks = shellHooks();
    hooks.PrikaziIspis = [](QWidget* form, ado::TDataSet* dataSet) {
        if (!dataSet)
            return;
        QString prikazPolje;
        // A form that is not a registry, or a first grid column without a field, leaves the name
        // empty.
        if (auto* registry = dynamic_cast<TfrmInheritAzuriranje*>(form))
            if (ado::TField* field = registry->grdMain->ColumnField(0))
                prikazPolje = field->FieldName();
        TfrmIspis dialog(form, *dataSet, prikazPolje);
        dialogSeam().showModal(dialog);
    };
    hooks.OtvoriPomoc = [](QWidget*, QWidget* control) {
        ReportEnvironment& env = reportEnvironment();
        auto* help = CreateForm<TfrmPomoc>(env.mainWindow, control);
        env.openMdiForm(help);
    };
}

} // namespace framework::izvjestaj
