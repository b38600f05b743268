/*
 * Lets the user choose a period within one month and a tax book, then shows the ZP return as an
 * HTML report and, when the box is ticked, writes it as an XML file. FormShow fills the book list,
 * the default period and the XML folder, so it has to run before btnPrikaziClick, which takes its
 * input from them. That handler checks the input, fetches the entity's data and the rows, and
 * feeds both outputs from the same rows.
 */
#include "tax/TfrmZajednickiIspis_ObrazacZP_v202001.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/TKWDateEdit.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "shell/CommonFiles.h"
#include "tax/KopiranjeXmlDatoteke.h"
#include "tax/ZbirnaPrijavaZP.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>
#include <stdexcept>

namespace tax {

TfrmZajednickiIspis_ObrazacZP_v202001::TfrmZajednickiIspis_ObrazacZP_v202001(QWidget* owner,
                                                                             const QString& modul)
    : TfrmInheritForm(owner), FModul(modul) {
    setObjectName(QStringLiteral("frmZajednickiIspis_ObrazacZP_v202001"));
    // The caption is compared exactly, and the prefix chosen here later goes into the row query
    // through UpitZP. "Knjigovodstvo obrtnika" sets both prefixes to "Obrtnici", while the first
    // branch sets the table prefix alone. A caption matching none of the three assigns neither.
    if (modul == QLatin1String("Financijsko knjigovodstvo"))
        FPrefiksTablice = QStringLiteral("Financijsko");
    else if (modul == QLatin1String("Neprofitno knjigovodstvo"))
        FPrefiksTablice = FPrefiksKontnogPlana = QStringLiteral("Neprofitno");
    else if (modul == QLatin1String("Knjigovodstvo obrtnika"))
        FPrefiksTablice = FPrefiksKontnogPlana = QStringLiteral("Obrtnici");
    SetCaption(FModul + QStringLiteral(" - Obrazac ZP (v.2020.01)"));

    auto* v = new QVBoxLayout(this);
    auto* period = new QGroupBox(QStringLiteral("&Period:"));
    auto* pf = new QFormLayout(period);
    dtpOdDatuma = new framework::TKWDateEdit;
    dtpDoDatuma = new framework::TKWDateEdit;
    pf->addRow(QStringLiteral("Od datuma:"), dtpOdDatuma);
    pf->addRow(QStringLiteral("Do datuma:"), dtpDoDatuma);
    v->addWidget(period);
    auto* knjiga = new QGroupBox(QStringLiteral("&Knjiga:"));
    auto* kf = new QFormLayout(knjiga);
    leKnjigaIRA = new QComboBox;
    leKnjigaIRA->setObjectName(QStringLiteral("leKnjigaIRA"));
    kf->addRow(QStringLiteral("Naziv:"), leKnjigaIRA);
    v->addWidget(knjiga);
    auto* ep = new QGroupBox(QStringLiteral("e-Porezna"));
    auto* ev = new QVBoxLayout(ep);
    cbFormirajXmlDatoteku = new QCheckBox(QStringLiteral("Formiranje xml datoteke za e-Poreznu"));
    // Ticked to match pnlDatoteka, which starts enabled. The handler below hangs on clicked, which
    // setChecked does not emit, so code that changes the box must update the panel itself.
    cbFormirajXmlDatoteku->setChecked(true);
    ev->addWidget(cbFormirajXmlDatoteku);
    pnlDatoteka = new QWidget;
    auto* d = new QHBoxLayout(pnlDatoteka);
    edtDatotekaNaziv = new QLineEdit(QStringLiteral("ObrazacZP"));
    edtDatotekaEXT = new QLineEdit(QStringLiteral("xml"));
    edtDatotekaEXT->setMaxLength(3);
    edtDatotekaEXT->setEnabled(false);
    btnKopirajDatoteku = new QPushButton(QStringLiteral("Kopiraj datoteku"));
    btnKopirajDatoteku->setEnabled(false);
    d->addWidget(new QLabel(QStringLiteral("Naziv datoteke:")));
    d->addWidget(edtDatotekaNaziv);
    d->addWidget(new QLabel(QStringLiteral(" . ")));
    d->addWidget(edtDatotekaEXT);
    d->addWidget(btnKopirajDatoteku);
    ev->addWidget(pnlDatoteka);
    v->addWidget(ep);
    auto* dolje = new QHBoxLayout;
    btnPrikazi = new QPushButton(QStringLiteral("&Prikaži"));
    btnZatvori = new QPushButton(QStringLiteral("&Zatvori"));
    dolje->addStretch();
    dolje->addWidget(btnPrikazi);
    dolje->addWidget(btnZatvori);
    v->addLayout(dolje);
    // btnPrikaziClick catches EDatabaseError around its two fetches; anything else it throws
    // passes into Guard rather than straight into Qt's event loop.
    connect(btnPrikazi, &QPushButton::clicked, this,
            [this] { framework::Guard([this] { btnPrikaziClick(); }); });
    connect(btnZatvori, &QPushButton::clicked, this, &QWidget::close);
    connect(cbFormirajXmlDatoteku, &QCheckBox::clicked, this,
            [this] { framework::Guard([this] { cbFormirajXmlDatotekuClick(); }); });
    connect(btnKopirajDatoteku, &QPushButton::clicked, this,
            [this] { framework::Guard([this] { btnKopirajDatotekuClick(); }); });
}

void TfrmZajednickiIspis_ObrazacZP_v202001::FormShow() {
    TfrmInheritForm::FormShow();
    ado::TADOConnection& conn = *framework::izvjestaj::reportConnection();
    const MaticniPodaciPDV p = DohvatiMaticnePodatkePDV(conn, framework::izvjestaj::reportEntityId());
    edtDatotekaNaziv->setText(QStringLiteral("ObrazacZP") + (p.imaSufiks ? p.sufiksObrazaca : QString()));
    mapaXml_ = MapaEPorezne(p, framework::izvjestaj::reportEnvironment().xmlFolder());
    // Composed from the edit filled above, so without a suffix it starts as "ObrazacZP.xml".
    datotekaXml_ = edtDatotekaNaziv->text() + "." + edtDatotekaEXT->text();
    ado::TADOQuery q(nullptr, "qKnjigeIRA");
    q.SetConnection(&conn);
    // Offers the books marked KnjigaEU whose description is named IRA, sorted by name.
    q.SQL.SetText(QStringLiteral(
        "SELECT PK.ID, PK.Naziv FROM PorezneKnjige PK JOIN OpisiPoreznihKnjiga OPK ON OPK.ID = "
        "PK.OpisPorezneKnjigeID WHERE PK.KnjigaEU = 1 AND OPK.Naziv = 'IRA' ORDER BY PK.Naziv"));
    q.Open();
    // Emptied first so that showing the form again does not list the books twice. The ID travels
    // as item data, where btnPrikaziClick picks it up.
    leKnjigaIRA->clear();
    for (q.First(); !q.Eof(); q.Next())
        leKnjigaIRA->addItem(q.FieldByName("Naziv").AsString(), q.FieldByName("ID").AsString());
    const QDate danas = QDate::currentDate();
    // The default period is the whole previous month. January needs its own case because month 0
    // is no valid date: in January 2026 this gives 1 December 2025, and adding a month less a day
    // gives 31 December 2025.
    const QDate od =
        danas.month() == 1 ? QDate(danas.year() - 1, 12, 1) : QDate(danas.year(), danas.month() - 1, 1);
    dtpOdDatuma->SetDate(od);
    dtpDoDatuma->SetDate(od.addMonths(1).addDays(-1));
    dtpOdDatuma->setFocus();
}

void TfrmZajednickiIspis_ObrazacZP_v202001::cbFormirajXmlDatotekuClick() {
    pnlDatoteka->setEnabled(cbFormirajXmlDatoteku->isChecked());
}

void TfrmZajednickiIspis_ObrazacZP_v202001::btnPrikaziClick() {
    const bool xml = cbFormirajXmlDatoteku->isChecked();
    pnlDatoteka->setEnabled(xml);
    btnKopirajDatoteku->setEnabled(xml);
    // Rebuilt on each run because the user may have edited the name. fileName() drops any typed
    // folder, so "a/b/ObrazacZP" becomes "ObrazacZP" and the file stays in mapaXml_.
    datotekaXml_ = QFileInfo(edtDatotekaNaziv->text()).fileName() + "." + edtDatotekaEXT->text();
    const QDate od = dtpOdDatuma->Date().toDate();
    const QDate do_ = dtpDoDatuma->Date().toDate();
    // Both dates must fall in the same month, in order: 10 to 20 March passes, 15 March to 14
    // April does not. Validity comes first because the other tests mean nothing on an empty date.
    if (!od.isValid() || !do_.isValid() || od.year() != do_.year() || od.month() != do_.month() || do_ < od) {
        framework::ShowMessage(QStringLiteral("Period nije ispravno upisan."));
        dtpOdDatuma->setFocus();
        return;
    }
    ado::TADOConnection& conn = *framework::izvjestaj::reportConnection();
    // A false answer ends the run with no message from this method.
    if (!funkcije::RazdobljeUKunama(conn, QDateTime(od, QTime()), QDateTime(do_, QTime())))
        return;
    // The first book added becomes current by itself, so the index is negative when the list is
    // empty.
    if (leKnjigaIRA->currentIndex() < 0) {
        framework::ShowMessage(QStringLiteral("Morate izabrati poreznu knjigu."));
        leKnjigaIRA->setFocus();
        return;
    }
    btnPrikazi->setEnabled(false);
    // Enables the button again on each way out below, early returns and exceptions included; while
    // the run lasts it cannot be clicked a second time.
    const auto ukljuci = qScopeGuard([this] { btnPrikazi->setEnabled(true); });
    const QString ro = framework::izvjestaj::reportEntityId();
    MaticniPodaciPDV p;
    try {
        p = DohvatiMaticnePodatkePDV(conn, ro);
    } catch (const ado::EDatabaseError& e) {
        framework::ErrorBox(QStringLiteral("Dohvat podataka za radnu organizaciju nije uspio!\r\n\r\n") +
                            QString::fromUtf8(e.what()));
        return;
    }
    // One set of criteria serves both the fetch and the error message, so the query text shown to
    // the user belongs to the request that failed.
    const UpitZP u{FPrefiksTablice, ro, leKnjigaIRA->currentData().toString(), od, do_};
    std::vector<RedakZP> redovi;
    try {
        redovi = DohvatiRetkeZP(conn, u);
    } catch (const ado::EDatabaseError& e) {
        framework::ErrorBox(QStringLiteral("Dohvat podataka nije uspio!\r\n\r\n") +
                            QString::fromUtf8(e.what()) + QStringLiteral("\r\n\r\n") + TekstUpitaZP(u));
        return;
    }
    // Leaving here comes before RepBegin, so no report is begun without rows and no XML is written
    // for an empty period.
    if (redovi.empty()) {
        framework::ShowMessage(QStringLiteral("Ne postoje podaci za tražene uvjete."));
        return;
    }
    framework::izvjestaj::RepBegin(static_cast<int>(redovi.size()), false);
    UpisiHtmlObrascaZP(Caption(), p, do_, redovi);
    if (xml) {
        // These checks do not stop the file: it is saved first, and the faults found are added to
        // the message afterwards.
        const QString greske = ProvjeriPodatkePodnositelja(PodnositeljZP(p), true) + ProvjeriRetkeZP(redovi);
        QString greska;
        // Spremi runs as the condition, so greska is already filled when the failure branch reads
        // it.
        QString poruka =
            XmlObrascaZP(p, od, do_, redovi, MetapodaciObrascaZP()).Spremi(DatotekaXml(), &greska)
                ? QStringLiteral("XML datoteka je formirana.")
                : QStringLiteral("XML datoteka NIJE formirana.\r\n") + greska;
        if (!greske.isEmpty())
            poruka += QStringLiteral("\r\nPronađeni su neispravni podaci:\r\n\r\n") + greske;
        framework::ShowMessage(poruka + QStringLiteral("\r\nLokacija: ") + DatotekaXml());
    }
    framework::izvjestaj::RepEnd(this, false);
}

void TfrmZajednickiIspis_ObrazacZP_v202001::btnKopirajDatotekuClick() {
    tax::KopirajXmlDatoteku(this, mapaXml_, DatotekaXml());
}

} // namespace tax
