/*
 * Takes pictures of windows, alone or with a message over them, and lists a grid's visible
 * columns. The picture functions return at once, leaving the window's size untouched, unless the
 * environment names a folder.
 */
#include "testsupport/SlikeProzora.h"

#include "framework/DialogSeam.h"
#include "framework/TDBGrid.h"
#include "platform/ado/TField.h"

#include <QApplication>
#include <QDialog>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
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

void SlikaSPorukom(QWidget& w, const QString& ime, QSize velicina, const std::function<void()>& radnja) {
    const QString dir = qEnvironmentVariable("WELMO_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    w.resize(velicina);
    QApplication::processEvents();
    // The seam in force, such as a test's scripted one, would answer without opening a box, so it
    // is set aside until the action is over.
    framework::DialogSeam& prije = framework::dialogSeam();
    framework::setDialogSeam(nullptr);
    bool snimljeno = false;
    QTimer t;
    t.setInterval(100);
    // The action blocks while its dialog is open, but the dialog's event loop still serves this
    // timer, which looks every 100 ms.
    QObject::connect(&t, &QTimer::timeout, [&] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d)
            return;
        // Only the first dialog is pictured, centred: a 400 wide message on a 1100 wide window
        // starts at 350.
        if (!snimljeno) {
            QPixmap slika = w.grab();
            const QPixmap poruka = d->grab();
            QPainter(&slika).drawPixmap((slika.width() - poruka.width()) / 2,
                                        (slika.height() - poruka.height()) / 2, poruka);
            slika.save(dir + "/" + ime);
            snimljeno = true;
        }
        // Closing every dialog found lets the action go on and return.
        d->reject();
    });
    t.start();
    radnja();
    t.stop();
    framework::setDialogSeam(&prije);
}

QStringList VidljiviStupci(framework::TDBGrid& grid) {
    QStringList s;
    // Hidden columns still count in ColumnCount, so each is asked.
    for (int c = 0; c < grid.ColumnCount(); ++c)
        if (!grid.isColumnHidden(c))
            s << grid.ColumnField(c)->FieldName();
    return s;
}

} // namespace testsupport
