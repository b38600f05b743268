#include "shell/CommonForms.h"

#include "framework/FormHelpers.h"
#include "framework/TDBGrid.h"
#include "framework/TKWDateEdit.h"
#include "shell/CommonText.h"

#include <QTabWidget>

namespace shell {

int PostotakPrikaza = 0;

namespace {

// Brings the tab page that holds the widget to the front when its name begins with "ts".
void formsShowPage(QWidget* edit) {
    QWidget* page = edit->parentWidget();
    if (!page || !page->objectName().startsWith(QStringLiteral("ts")))
        return;
    for (QWidget* w = page->parentWidget(); w; w = w->parentWidget())
        if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
            if (tabs->indexOf(page) >= 0)
                tabs->setCurrentWidget(page);
            return;
        }
}

void formsFocusHome(framework::TKWDateEdit* edit) {
    edit->setFocus();
    framework::PosaljiTipku(Qt::Key_Home);
}

} // namespace

bool ProvjeriDatumKontrole(framework::TKWDateEdit* edit) {
    if (edit->DateValid())
        return true;
    formsShowPage(edit);
    formsFocusHome(edit);
    return false;
}

bool ProvjeriRazdobljeDatuma(framework::TKWDateEdit* od, framework::TKWDateEdit* doDatuma) {
    bool ok = true;
    for (framework::TKWDateEdit* e : {od, doDatuma})
        if (!e->DateValid()) {
            formsFocusHome(e);
            ok = false;
        }
    return ok;
}

QVariant DatumIliNull(framework::TKWDateEdit* edit) {
    // the edit's own empty text is the same mask unless the format changed after it was built
    if (edit->Text() == PrazanDatumTekst || edit->Text() == edit->PrazniTxtDate())
        return QVariant();
    return edit->Date();
}

bool PrikazLogPolja = false;

void PostaviStupceKorisnika(framework::TDBGrid* grid, bool prikazLogPolja) {
    prikazLogPolja = prikazLogPolja || PrikazLogPolja;
    const int n = grid->ColumnCount();
    for (int c = std::max(0, n - 4); c < n; ++c) {
        grid->setColumnHidden(c, !prikazLogPolja);
        grid->SetColumnWidth(c, 100);
    }
    grid->FitSingleColumn();
}

} // namespace shell
