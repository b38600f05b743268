/*
 * Builds a modal, read-only list of storage positions and supplies the SELECT that fills it. The
 * two halves meet in the caller: it runs the statement with its parameters, passes the opened
 * query to the constructor and then puts the item's name and quantity into the top panel through
 * PostaviStavku. The grid reads the query through the window's own data source, with editing
 * switched off.
 */
#include "documents/TfrmNabavaPregledPozicija.h"

#include "framework/TDBGrid.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSource.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace documents {

// A position row reaches its date and number by way of item, header and document kind; a kind
// whose Ulazni is null counts as not incoming and drops out. The outer join keeps rows whose
// position does not resolve, with a null Oznaka. Within one date the higher number comes first.
QString SqlPregledaPozicija() {
    return QStringLiteral(
        "SELECT z.Datum, d.Naziv, z.Broj, sp.Kolicina, p.Oznaka "
        "FROM FakturiranjeStavkePozicije sp "
        "JOIN FakturiranjeStavke s ON s.ID = sp.StavkaID "
        "JOIN FakturiranjeZaglavlja z ON z.ID = s.ZaglavljeID "
        "JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID "
        "LEFT JOIN FakturiranjePozicije p ON p.ID = sp.PozicijaID "
        "WHERE s.RobaID = :roba AND z.RadnaOrganizacijaID = :ro AND ISNULL(d.Ulazni, 0) = 1 "
        "ORDER BY z.Datum DESC, z.Broj DESC, p.Oznaka");
}

// The query stays the caller's and must outlive the window. It should be open already: the
// captions are set on its fields, and a closed query gets none.
TfrmNabavaPregledPozicija::TfrmNabavaPregledPozicija(ado::TADOQuery& pozicije, QWidget* owner)
    : framework::TModalDialog(owner), dsPregledPozicija_(Own<ado::TDataSource>()) {
    setObjectName(QStringLiteral("frmNabavaPregledPozicija"));
    setWindowTitle(QStringLiteral("Pregled pozicija na ulaznim dokumentima"));
    auto* l = new QVBoxLayout(this);
    auto* gore = new QFormLayout;
    edtRoba = new QLineEdit(this);
    edtKolicina = new QLineEdit(this);
    for (QLineEdit* e : {edtRoba, edtKolicina})
        e->setReadOnly(true);
    gore->addRow(QStringLiteral("Roba:"), edtRoba);
    gore->addRow(QStringLiteral("Količina:"), edtKolicina);
    l->addLayout(gore);
    dsPregledPozicija_->SetDataSet(&pozicije);
    grdMain = new framework::TDBGrid(this);
    grdMain->setObjectName(QStringLiteral("grdMain"));
    grdMain->SetDataSource(dsPregledPozicija_);
    grdMain->SetEditing(false);
    l->addWidget(grdMain);
    auto* dno = new QHBoxLayout;
    btnZatvori = new QPushButton(QStringLiteral("&Zatvori"), this);
    btnZatvori->setDefault(true);
    dno->addStretch();
    dno->addWidget(btnZatvori);
    l->addLayout(dno);
    resize(560, 380);
    // Escape and Enter close it as "&Zatvori" does.
    connect(btnZatvori, &QPushButton::clicked, this, &QDialog::reject);
    // Captions of the five columns.
    if (pozicije.Active())
        for (const auto& [polje, naslov] :
             std::initializer_list<std::pair<const char*, const char*>>{{"Datum", "Datum"},
                                                                        {"Naziv", "Dokument"},
                                                                        {"Broj", "Broj"},
                                                                        {"Kolicina", "Količina"},
                                                                        {"Oznaka", "Pozicija"}})
            if (ado::TField* f = pozicije.FindField(QLatin1String(polje)))
                f->SetDisplayLabel(QString::fromUtf8(naslov));
}

void TfrmNabavaPregledPozicija::PostaviStavku(const QString& roba, const QString& kolicina) {
    edtRoba->setText(roba);
    edtKolicina->setText(kolicina);
}

} // namespace documents
