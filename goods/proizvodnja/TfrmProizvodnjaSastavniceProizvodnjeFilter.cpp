/*
 * Narrows a caller's list of bills of materials to the products matching the typed criteria. The
 * dialog gathers its fields into a FilterProizvoda value, which then decides row by row whether a
 * bill stays visible. The filter is set on the caller's own dataset, so it outlasts the dialog,
 * while a newly built dialog starts with blank fields whatever filter is in force.
 */
#include "goods/proizvodnja/TfrmProizvodnjaSastavniceProizvodnjeFilter.h"

#include "framework/Guard.h"
#include "platform/ado/TADOQuery.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace goods::proizvodnja {

bool FilterProizvoda::prazan() const {
    return oznaka.isEmpty() && naziv.isEmpty() && naziv2.isEmpty() && naziv3.isEmpty() &&
           kataloskaOznaka.isEmpty() && klasifikatorID.isEmpty();
}

// All criteria must hold together; one left empty passes every row that has a product name.
bool FilterProizvoda::Prihvaca(const ado::TDataSet& d) const {
    // Plain substring test ignoring letter case: "OG" accepts "Noga", while "%" matches only a
    // name with a real percent sign.
    const auto sadrzi = [&](const char* stupac, const QString& tekst) {
        return tekst.isEmpty() ||
               d.FieldByName(QLatin1String(stupac)).AsString().contains(tekst, Qt::CaseInsensitive);
    };
    // A row without a product name is dropped even when only the code or the classifier was given.
    if (d.FieldByName("FilterProizvodNaziv").AsString().isEmpty())
        return false;
    if (!klasifikatorID.isEmpty() &&
        QString::compare(d.FieldByName("FilterProizvodKlasifikatorID").AsString(), klasifikatorID,
                         Qt::CaseInsensitive) != 0)
        return false;
    return sadrzi("FilterProizvodOznaka", oznaka) && sadrzi("FilterProizvodNaziv", naziv) &&
           sadrzi("FilterProizvodNaziv2", naziv2) && sadrzi("FilterProizvodNaziv3", naziv3) &&
           sadrzi("FilterProizvodKataloskaOznaka", kataloskaOznaka);
}

TfrmProizvodnjaSastavniceProizvodnjeFilter::TfrmProizvodnjaSastavniceProizvodnjeFilter(
    QWidget* owner, ado::TADOConnection& conn, ado::TDataSet& popis)
    : framework::TModalDialog(owner), popis_(popis) {
    setObjectName(QStringLiteral("frmProizvodnjaSastavniceProizvodnjeFilter"));
    setWindowTitle(QStringLiteral("Proizvodi - Filtriranje"));
    auto* f = new QFormLayout(this);
    const auto polje = [&](const char* ime, const char* natpis) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(ime));
        f->addRow(QString::fromUtf8(natpis), e);
        return e;
    };
    edtOznaka = polje("edtOznaka", "Oznaka:");
    edtNaziv = polje("edtNaziv", "Naziv:");
    edtNaziv2 = polje("edtNaziv2", "Naziv 2:");
    edtNaziv3 = polje("edtNaziv3", "Naziv 3:");
    edtKataloskaOznaka = polje("edtKataloskaOznaka", "Kataloška oznaka:");
    cmbKlasifikator = new QComboBox(this);
    cmbKlasifikator->setObjectName(QStringLiteral("cmbKlasifikator"));
    // The blank first entry carries an empty ID, which the filter reads as no classifier
    // criterion.
    cmbKlasifikator->addItem(QString(), QString());
    ado::TADOQuery* k = Own<ado::TADOQuery>(nullptr, QStringLiteral("qKlasifikatori"));
    k->SetConnection(&conn);
    k->SQL.SetText(QStringLiteral("SELECT ID, Naziv FROM FakturiranjeKlasifikatori ORDER BY Naziv"));
    k->Open();
    for (k->First(); !k->Eof(); k->Next())
        cmbKlasifikator->addItem(k->FieldByName("Naziv").AsString(), k->FieldByName("ID").AsString());
    f->addRow(QStringLiteral("Klasifikator:"), cmbKlasifikator);
    auto* gumbi = new QHBoxLayout;
    auto* filtriraj = new QPushButton(QStringLiteral("&Filtriraj"), this);
    auto* odustani = new QPushButton(QStringLiteral("&Odustani"), this);
    gumbi->addStretch();
    gumbi->addWidget(filtriraj);
    gumbi->addWidget(odustani);
    f->addRow(gumbi);
    framework::On(filtriraj, &QPushButton::clicked, this, [this] { btnFiltrirajClick(); });
    framework::On(odustani, &QPushButton::clicked, this, [this] { reject(); });
    edtOznaka->setFocus();
}

void TfrmProizvodnjaSastavniceProizvodnjeFilter::btnFiltrirajClick() {
    // Trimming makes a field holding only spaces count as empty, so it cannot switch filtering on.
    filter.oznaka = edtOznaka->text().trimmed();
    filter.naziv = edtNaziv->text().trimmed();
    filter.naziv2 = edtNaziv2->text().trimmed();
    filter.naziv3 = edtNaziv3->text().trimmed();
    filter.kataloskaOznaka = edtKataloskaOznaka->text().trimmed();
    filter.klasifikatorID = cmbKlasifikator->currentData().toString();
    // The callback owns a copy because the dataset may call it after this dialog is gone;
    // capturing the member through this would dangle.
    const FilterProizvoda f = filter;
    // Filtering is off while the callback is swapped, and comes back on only if some criterion is
    // filled. With all fields empty this is how the user gets the full list back.
    popis_.SetFiltered(false);
    popis_.OnFilterRecord = [f](ado::TDataSet& d, bool& prihvati) { prihvati = f.Prihvaca(d); };
    popis_.SetFiltered(!f.prazan());
    accept();
}

} // namespace goods::proizvodnja
