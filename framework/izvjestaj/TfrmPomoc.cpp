/*
 * Opens a help window on the page that fits a given control. adresaPomoci looks in the Pomoc
 * folder for a file named after the control and its form and packs the name into an address; the
 * constructor builds a web view with back, forward and close buttons and loads that address once.
 * The path is index.html in each case, and the chosen page travels as its query.
 */
#include "framework/izvjestaj/TfrmPomoc.h"

#include "framework/izvjestaj/HtmlToPdf.h"
#include "framework/izvjestaj/ReportEnvironment.h"

#include <QDir>
#include <QHBoxLayout>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWebEngineHistory>
#include <QWebEngineView>

namespace framework::izvjestaj {
namespace {

// The form a control belongs to: the nearest window or MDI child up its parents.
const QWidget* formOf(const QWidget* control) {
    const QWidget* w = control;
    // Ends on null for a null control; a widget without a parent counts as a window, so the climb
    // ends there at the latest.
    while (w && !w->isWindow() && !qobject_cast<const QMdiSubWindow*>(w->parentWidget()))
        w = w->parentWidget();
    return w;
}

} // namespace

QUrl TfrmPomoc::adresaPomoci(const QWidget* Control) {
    const QString folder = reportEnvironment().programFolder + QStringLiteral("Pomoc/");
    const QStringList files = QDir(folder).entryList(QDir::Files);
    auto exists = [&files](const QString& name) { return files.contains(name, Qt::CaseInsensitive); };
    const QWidget* form = formOf(Control);
    const QString formName = form ? form->objectName() : QString();
    const QWidget* control = Control;
    QString candidate =
        formName + QLatin1Char('_') + (control ? control->objectName() : QString()) + QStringLiteral(".html");
    // Climbs from the control towards the form and stops at the first name that has a file, or at
    // the form's direct child. For edtBroj inside pnlGore on form Racun it tries
    // Racun_edtBroj.html, then Racun_pnlGore.html.
    while (control && !exists(candidate) && control->parentWidget() && control->parentWidget() != form &&
           control != form) {
        control = control->parentWidget();
        candidate = formName + QLatin1Char('_') + control->objectName() + QStringLiteral(".html");
    }
    QUrl url = QUrl::fromLocalFile(folder + QStringLiteral("index.html"));
    // With neither file present the address stays plain index.html.
    if (exists(candidate))
        url.setQuery(candidate);
    else if (exists(formName + QStringLiteral(".html")))
        url.setQuery(formName + QStringLiteral(".html"));
    return url;
}

TfrmPomoc::TfrmPomoc(QWidget* Owner, QWidget* Control) : TfrmInheritForm(Owner) {
    prepareWebEngine();
    setObjectName(QStringLiteral("Pomoc"));
    setWindowTitle(QStringLiteral("Pomoć"));
    setWindowFlag(Qt::Window);
    auto* layout = new QVBoxLayout(this);
    wbMain = new QWebEngineView(this);
    layout->addWidget(wbMain, 1);
    auto* buttons = new QHBoxLayout;
    auto* back = new QPushButton(QStringLiteral("<"), this);
    auto* forward = new QPushButton(QStringLiteral(">"), this);
    auto* zatvori = new QPushButton(QStringLiteral("&Zatvori"), this);
    buttons->addWidget(back);
    buttons->addWidget(forward);
    buttons->addStretch();
    buttons->addWidget(zatvori);
    layout->addLayout(buttons);
    connect(back, &QPushButton::clicked, wbMain, &QWebEngineView::back);
    connect(forward, &QPushButton::clicked, wbMain, &QWebEngineView::forward);
    connect(zatvori, &QPushButton::clicked, this, &QWidget::close);
    adresa = adresaPomoci(Control);
    wbMain->load(adresa);
}

} // namespace framework::izvjestaj
