/*
 * Connects the shell's print and help hooks to the report dialogs, so that the shell can open them
 * without knowing their classes.
 */
#include "framework/report/ReportHooks.h"

#include "framework/DialogSeam.h"
#include "framework/ShellHooks.h"
#include "framework/TDBGrid.h"
#include "framework/TfrmInheritAzuriranje.h"
#include "framework/report/IspisPodataka.h"
#include "framework/report/ReportEnvironment.h"
#include "framework/report/TfrmPomoc.h"
#include "platform/ado/TField.h"

namespace framework {

void installReportHooks() {
    ShellHooks& hooks = shellHooks();
    hooks.PrikaziIspis = [](QWidget* form, ado::TDataSet* dataSet) {
        if (!dataSet)
            return;
        QString prikazPolje;
        // The field of the grid's first column is handed to the dialog. A null form, another kind
        // of form or a column without a field leaves the name empty.
        if (auto* registry = dynamic_cast<TfrmInheritAzuriranje*>(form))
            if (ado::TField* field = registry->grdMain->ColumnField(0))
                prikazPolje = field->FieldName();
        TfrmIspis dialog(form, *dataSet, prikazPolje);
        dialogSeam().showModal(dialog);
    };
    hooks.OtvoriPomoc = [](QWidget*, QWidget* control) {
        // Looked up when help is requested, so a main window set after installation is still
        // found.
        ReportEnvironment& env = reportEnvironment();
        auto* help = CreateForm<TfrmPomoc>(env.mainWindow, control);
        env.openMdiForm(help);
    };
}

} // namespace framework
