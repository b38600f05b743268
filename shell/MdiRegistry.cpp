/*
 * Opens, activates and closes the module windows inside the main window's MDI area and shortens
 * their captions for the tabs. KreirajFormu builds a window and passes it to OtvoriMDIFormu, which
 * registers it with the main window under its shortened caption. Without a main window the
 * registering, activating and closing functions do nothing.
 */
#include "shell/MdiRegistry.h"

#include "framework/Cursor.h"
#include "shell/frmMain.h"

#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabBar>
#include <QTabWidget>

namespace shell {

namespace {

// Only a to z change; a letter such as š passes through as it is, unlike in TekstKarticeForme,
// which uses the locale.
QChar asciiUpper(QChar c) {
    return (c >= 'a' && c <= 'z') ? QChar(c.unicode() - 'a' + 'A') : c;
}

// The search starts at the form itself and climbs its parents; null means that it is not inside an
// MDI child.
QMdiSubWindow* subWindowOf(QWidget* forma) {
    for (QWidget* w = forma; w; w = w->parentWidget())
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w))
            return sub;
    return nullptr;
}

} // namespace

QString TekstKarticeForme(const QString& c) {
    if (!c.contains(" - "))
        return c;
    QString t(c[0]);
    int hyphen = 0;
    // Each space before the first hyphen adds the next letter, except the space right before the
    // hyphen. In "Financijsko knjigovodstvo - Knjiženje" the hyphen is at 26, so the rest is taken
    // from 28, past the space.
    for (int i = 0; i < c.size(); ++i) {
        if (c[i] == '-') {
            hyphen = i;
            break;
        }
        if (c[i] == ' ' && i + 1 < c.size() && c[i + 1] != '-')
            t += QLocale().toUpper(QString(c[i + 1]));
    }
    return t + " - " + c.mid(hyphen + 2);
}

QString InicijaliNaslova(const QString& c) {
    if (!c.contains('-'))
        return c;
    QString t(asciiUpper(c[0]));
    int i = 1;
    while (i < c.size() && c[i] != '-') {
        if (c.size() <= i + 1)
            break;
        if (c[i] == ' ' && c[i + 1] != '-')
            t += asciiUpper(c[i + 1]);
        ++i;
    }
    return t + " " + c.mid(i + 2);
}

QWidget* KreirajFormu(const FormClass& formClass) {
    framework::HourglassCursor();
    QWidget* forma = nullptr;
    try {
        forma = formClass(frmMain);
        // OtvoriMDIFormu swallows its own exceptions, so the catch below serves a failing
        // constructor function, and a window whose registration failed is still returned.
        OtvoriMDIFormu(forma);
    } catch (...) {
        delete forma;
        forma = nullptr;
    }
    framework::NormalCursor();
    return forma;
}

void OtvoriMDIFormu(QWidget* forma) {
    if (!frmMain || !forma)
        return;
    framework::HourglassCursor();
    try {
        frmMain->registrirajFormu(forma, TekstKarticeForme(forma->windowTitle()));
    } catch (...) {
    }
    framework::NormalCursor();
}

void AktivirajFormu(QWidget* forma) {
    if (!frmMain || !forma)
        return;
    try {
        QMdiSubWindow* sub = subWindowOf(forma);
        if (sub) {
            // A minimised child would stay an icon if it were only activated.
            if (sub->isMinimized())
                sub->showMaximized();
            frmMain->mdiArea->setActiveSubWindow(sub);
        }
        frmMain->lblTitle->setText(forma->windowTitle());
    } catch (...) {
    }
}

void ZatvoriOtvoreneForme(const QString& prefiks, bool naKarticuProgram) {
    if (!frmMain)
        return;
    try {
        // The list is a copy, so closing windows does not disturb the loop.
        const QList<QMdiSubWindow*> children = frmMain->mdiArea->subWindowList();
        for (QMdiSubWindow* sub : children) {
            const QString naslov = sub->widget() ? sub->widget()->windowTitle() : sub->windowTitle();
            if (prefiks.isEmpty() || naslov.left(prefiks.size()) == prefiks)
                sub->close();
        }
        if (naKarticuProgram)
            frmMain->pcRibbon->setCurrentIndex(0);
    } catch (...) {
    }
}

bool ZatvoriSveProzore() {
    if (!frmMain)
        return true;
    bool sviZatvoreni = true;
    // A refusal is only noted and the loop goes on, so the remaining windows still get their close
    // request.
    for (QMdiSubWindow* sub : frmMain->mdiArea->subWindowList())
        if (!sub->close())
            sviZatvoreni = false;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        const Qt::WindowType vrsta = w->windowType();
        // Modal windows are left to the code waiting on them; popups and tooltips fail the type
        // test.
        if (w == frmMain || !w->isVisible() || w->isModal() || (vrsta != Qt::Window && vrsta != Qt::Dialog))
            continue;
        if (!w->close())
            sviZatvoreni = false;
    }
    // A closed window is freed later by the event loop; the next user must not find its frame
    // or its tab while he signs in.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return sviZatvoreni;
}

} // namespace shell
