/*
 * Builds the e-Porezna group box and keeps the folder and file name that Datoteka() joins into one
 * path. Both parts are empty until Pripremi fills them, so a form calls it when it is shown.
 * Pocetak takes the name from the edits again, while the folder stays as Pripremi left it.
 * DohvatiPodatkeObveznika works apart from the panel and turns a database error into a message and
 * a false result.
 */
#include "tax/izjave2013/PanelEPorezne.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "platform/ado/EDatabaseError.h"
#include "tax/KopiranjeXmlDatoteke.h"
#include "tax/MaticniPodaciPDV.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tax::izjave2013 {

PanelEPorezne::PanelEPorezne(const QString& zadaniNaziv) : QGroupBox(QStringLiteral("e-Porezna")) {
    setObjectName(QStringLiteral("gbEPorezna"));
    auto* v = new QVBoxLayout(this);
    cbFormirajXmlDatoteku = new QCheckBox(QStringLiteral("Formiranje xml datoteke za e-Poreznu"));
    cbFormirajXmlDatoteku->setChecked(true);
    v->addWidget(cbFormirajXmlDatoteku);
    pnlDatoteka = new QWidget;
    auto* d = new QHBoxLayout(pnlDatoteka);
    edtDatotekaNaziv = new QLineEdit(zadaniNaziv);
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
    v->addWidget(pnlDatoteka);
    // clicked comes from the user's click and not from setChecked, so code that ticks the box has
    // to enable pnlDatoteka itself.
    connect(cbFormirajXmlDatoteku, &QCheckBox::clicked, this,
            [this] { pnlDatoteka->setEnabled(cbFormirajXmlDatoteku->isChecked()); });
    // The path is read at click time, so the copy follows the latest Pripremi or Pocetak.
    connect(btnKopirajDatoteku, &QPushButton::clicked, this,
            [this] { framework::Guard([this] { KopirajXmlDatoteku(window(), mapa_, Datoteka()); }); });
}

void PanelEPorezne::Pripremi(const MaticniPodaciPDV& p, const QString& osnova, const QString& bezSufiksa) {
    // With osnova ObrazacZP and the suffix _A the file becomes ObrazacZP_A.xml; without a suffix
    // osnova is ignored. The edit is set first because naziv_ is built from its text.
    edtDatotekaNaziv->setText(p.imaSufiks ? osnova + p.sufiksObrazaca : bezSufiksa);
    mapa_ = MapaEPorezne(p, framework::izvjestaj::reportEnvironment().xmlFolder());
    naziv_ = edtDatotekaNaziv->text() + "." + edtDatotekaEXT->text();
}

// If the user types arhiva/ObrazacZP, fileName() keeps ObrazacZP and the run writes mapa_ followed
// by ObrazacZP.xml.
bool PanelEPorezne::Pocetak() {
    const bool xml = cbFormirajXmlDatoteku->isChecked();
    pnlDatoteka->setEnabled(xml);
    btnKopirajDatoteku->setEnabled(xml);
    // Only a name: a typed folder does not take the file out of the e-filing folder.
    naziv_ = QFileInfo(edtDatotekaNaziv->text()).fileName() + "." + edtDatotekaEXT->text();
    return xml;
}

void PanelEPorezne::OmoguciKopiranje() const {
    pnlDatoteka->setEnabled(true);
    btnKopirajDatoteku->setEnabled(true);
}

bool DohvatiPodatkeObveznika(ado::TADOConnection& conn, const QString& radnaOrganizacijaID,
                             MaticniPodaciPDV& p) {
    try {
        // p is assigned only when the fetch succeeds; errors other than EDatabaseError pass on to
        // the caller.
        p = DohvatiMaticnePodatkePDV(conn, radnaOrganizacijaID);
        return true;
    } catch (const ado::EDatabaseError& e) {
        framework::ErrorBox(QStringLiteral("Dohvat podataka za radnu organizaciju nije uspio!\r\n\r\n") +
                            QString::fromUtf8(e.what()));
        return false;
    }
}

} // namespace tax::izjave2013
