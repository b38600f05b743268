#include "testsupport/SlikeProzora.h"

#include "framework/TDBGrid.h"
#include "platform/ado/TField.h"

#include <QApplication>
#include <QWidget>

namespace testsupport {

void SlikaProzora(QWidget& w, const QString& ime, QSize velicina) {
    const QString dir = qEnvironmentVariable("WELMO_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    w.resize(velicina);
    QApplication::processEvents();
    w.grab().save(dir + "/" + ime);
}

QStringList VidljiviStupci(framework::TDBGrid& grid) {
    QStringList s;
    for (int c = 0; c < grid.ColumnCount(); ++c)
        if (!grid.isColumnHidden(c))
            s << grid.ColumnField(c)->FieldName();
    return s;
}

} // namespace testsupport
