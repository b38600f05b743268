/*
 * Builds four modal dialogs used around purchase entry and the arithmetic behind their fields. Two
 * of them edit the current record straight through data-bound controls, so what is typed goes to
 * the dataset and not to the dialog; of these, the grain dialog takes a snapshot and writes it
 * back unless it is accepted. The other two work on plain text fields, which are their only store:
 * the caller runs the dialog, checks that it was accepted and then reads the result through a
 * getter. Numbers in those text fields pass through one shared parser that expects the dot for
 * grouping and the comma for decimals.
 */
#include "goods/nabava/TfrmNabavaKnjizenjeDijalozi.h"

#include "framework/TDBEdit.h"
#include "framework/TKWDateEdit.h"
#include "platform/ado/TDataSet.h"
#include "platform/ado/TDataSource.h"
#include "platform/rtl/Rounding.h"
#include "shell/CommonSql.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace goods::nabava {

namespace {

// Each dot is dropped as a thousands separator before the comma becomes the decimal point, so
// "1.234,50" gives 1234.5, while "12.5" gives 125. Empty or unreadable text gives 0, which a
// caller cannot tell from a typed zero.
long double brojIzTeksta(const QLineEdit* e) {
    QString t = e->text().trimmed();
    t.remove(QLatin1Char('.'));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double d = t.toDouble(&ok);
    return ok ? d : 0;
}

// Qt makes the push buttons of a dialog auto-default, so Enter could press whichever one is
// focused or comes first. Turning that off leaves Enter to the one button on which the caller sets
// setDefault.
QPushButton* gumb(QWidget* w, QLayout* l, const QString& natpis) {
    auto* b = new QPushButton(natpis, w);
    b->setAutoDefault(false);
    l->addWidget(b);
    return b;
}

// Column and caption of the six grain values. The position is the contract: citajZito, pisiZito
// and the dialog's constructor all address the values by index, so a reordering must be made in
// all of them. The captions do not follow the column names: the column IzlaznaKolicina is shown as
// "Ulazna količina:" and UlaznaKolicina as "Količina:".
const char* const kPoljaZita[6][2] = {{"IzlaznaKolicina", "Ulazna količina:"},
                                      {"UlazniKaloPostotak", "Ulazni kalo:"},
                                      {"UlaznaKolicina", "Količina:"},
                                      {"UlaznaVlagaZitaPosto", "Ulazna vlaga žita:"},
                                      {"PostotakPrimjeseZita", "Primjese žita %:"},
                                      {"IzlaznaKolicinaZita", "Izlazna količina žita:"}};

// The result is filled by position, so the members of KolicinaZita must be declared in the order
// of kPoljaZita.
KolicinaZita citajZito(const ado::TDataSet& d) {
    auto f = [&](int i) {
        return static_cast<long double>(d.FieldByName(QLatin1String(kPoljaZita[i][0])).AsFloat());
    };
    return {f(0), f(1), f(2), f(3), f(4), f(5)};
}

// Writes all six columns of the current record, changed or not, which lets the same function store
// a calculation and restore a snapshot.
void pisiZito(ado::TDataSet& d, const KolicinaZita& k) {
    const long double v[6] = {k.IzlaznaKolicina,      k.UlazniKaloPostotak,   k.UlaznaKolicina,
                              k.UlaznaVlagaZitaPosto, k.PostotakPrimjeseZita, k.IzlaznaKolicinaZita};
    for (int i = 0; i < 6; ++i)
        d.FieldByName(QLatin1String(kPoljaZita[i][0])).SetAsFloat(static_cast<double>(v[i]));
}

} // namespace

// The header and the items share this dialog; stavke adds the service date, so only the items'
// dataset needs the column DatumUsluge. The controls are bound to the record and there is no
// cancel button: closing undoes nothing.
TfrmNabavaKnjizenjeDodatno::TfrmNabavaKnjizenjeDodatno(QWidget* owner, ado::TDataSource* ds, bool stavke)
    : framework::TModalDialog(owner) {
    setWindowTitle(stavke ? QStringLiteral("Nabava - Knjiženje - Stavke - Dodatno")
                          : QStringLiteral("Nabava - Knjiženje - Dodatno"));
    auto* l = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    l->addLayout(f);
    if (stavke) {
        auto* d = new framework::TKWDateEdit(this);
        d->setObjectName(QStringLiteral("dtpDatumUsluge"));
        d->SetDataSet(ds->DataSet());
        d->SetFieldName(QStringLiteral("DatumUsluge"));
        f->addRow(QStringLiteral("Datum usluge:"), d);
    }
    // The column name serves as object name suffix, binding and caption at once, so renaming a
    // column here also changes the text the user sees.
    for (const char* p : {"Opis", "Napomena"}) {
        auto* e = new framework::TDBEdit(this);
        e->setObjectName(QStringLiteral("dbe") + QLatin1String(p));
        e->SetDataSource(ds);
        e->SetDataField(QLatin1String(p));
        f->addRow(QLatin1String(p) + QLatin1Char(':'), e);
    }
    connect(gumb(this, l, QStringLiteral("&Zatvori")), &QPushButton::clicked, this, [this] { accept(); });
}

// Asks for the counted quantity of a goods item whose price with VAT has changed. The label holds
// a placeholder until the goods are named through lblRoba. Declining is signalled only by the
// dialog's result, as the quantity can be read either way.
TfrmPorukaInputZapisnik::TfrmPorukaInputZapisnik(QWidget* owner) : framework::TModalDialog(owner) {
    setObjectName(QStringLiteral("frmPorukaInputZapisnik"));
    setWindowTitle(QStringLiteral("Generiranje Zapisnika o promjeni cijena"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    auto* l = new QVBoxLayout(this);
    lblRoba = new QLabel(QStringLiteral("Za robu ..."), this);
    lblRoba->setObjectName(QStringLiteral("lblRoba"));
    l->addWidget(lblRoba);
    for (const char* red :
         {"je došlo do promjene cijene s PDV-om.", "Molimo vas da potvrdite inventurnu količinu",
          "ili klikom na Odustani ne generirate Zapisnik:"})
        l->addWidget(new QLabel(QString::fromUtf8(red), this));
    edtKolicina = new QLineEdit(this);
    edtKolicina->setObjectName(QStringLiteral("edtKolicina"));
    l->addWidget(edtKolicina);
    auto* gumbi = new QHBoxLayout;
    l->addLayout(gumbi);
    QPushButton* potvrdi = gumb(this, gumbi, QStringLiteral("&Potvrdi"));
    potvrdi->setDefault(true);
    connect(potvrdi, &QPushButton::clicked, this, [this] { accept(); });
    connect(gumb(this, gumbi, QStringLiteral("&Odustani")), &QPushButton::clicked, this,
            [this] { reject(); });
    edtKolicina->setFocus();
}

long double TfrmPorukaInputZapisnik::Kolicina() const {
    return brojIzTeksta(edtKolicina);
}

// The starting discounted price is worked out here; later changes go through the two
// editingFinished handlers, each of which recalculates from the field just left. Editing the full
// price has no handler, so the other two fields stay as they are until one of them is left.
TfrmNabavaKnjizenjeUnosProdajniRabat::TfrmNabavaKnjizenjeUnosProdajniRabat(QWidget* owner, long double cijena,
                                                                           long double rabat)
    : framework::TModalDialog(owner) {
    setWindowTitle(QStringLiteral("Unos prodajnog rabata"));
    auto* l = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    l->addLayout(f);
    edtCijenaSPDVom = new QLineEdit(this);
    // Tab passes over the full price, which can still be changed after a click into it.
    edtCijenaSPDVom->setFocusPolicy(Qt::ClickFocus);
    edtRabat = new QLineEdit(this);
    edtCijenaSRabatom = new QLineEdit(this);
    f->addRow(QStringLiteral("MPC cijena sPDV-om:"), edtCijenaSPDVom);
    f->addRow(QStringLiteral("Prodajni rabat: %"), edtRabat);
    f->addRow(QStringLiteral("Cijena s rabatom:"), edtCijenaSRabatom);
    ProdajniRabat r{rtl::RoundTo(2, cijena), rtl::RoundTo(4, rabat), 0};
    // Without a positive rebate the discounted price starts at 0, not at the full price. With a
    // price of 10 and a rebate of 15 it is 10 * (1 - 15 / 100) = 8.5.
    if (r.rabatPosto > 0)
        r.cijenaSRabatom = rtl::RoundTo(4, cijena * (1 - r.rabatPosto / 100));
    prikazi(r);
    // Writing the fields with setText does not emit editingFinished, so the two handlers cannot
    // set each other off.
    connect(edtRabat, &QLineEdit::editingFinished, this, [this] {
        ProdajniRabat p = procitaj();
        p.IzRabata();
        prikazi(p);
    });
    connect(edtCijenaSRabatom, &QLineEdit::editingFinished, this, [this] {
        ProdajniRabat p = procitaj();
        p.IzCijeneSRabatom();
        prikazi(p);
    });
    auto* gumbi = new QHBoxLayout;
    l->addLayout(gumbi);
    QPushButton* potvrdi = gumb(this, gumbi, QStringLiteral("&Potvrdi"));
    potvrdi->setDefault(true);
    connect(potvrdi, &QPushButton::clicked, this, [this] { accept(); });
    connect(gumb(this, gumbi, QStringLiteral("&Odustani")), &QPushButton::clicked, this,
            [this] { reject(); });
}

ProdajniRabat TfrmNabavaKnjizenjeUnosProdajniRabat::procitaj() const {
    return {brojIzTeksta(edtCijenaSPDVom), brojIzTeksta(edtRabat), brojIzTeksta(edtCijenaSRabatom)};
}

// The next calculation reads these texts back, so it starts from the formatted figures and not
// from the more precise ones held before.
void TfrmNabavaKnjizenjeUnosProdajniRabat::prikazi(const ProdajniRabat& r) {
    edtCijenaSPDVom->setText(shell::FormatirajIznos(r.cijenaSPDVom, 2));
    edtRabat->setText(shell::FormatirajIznos(r.rabatPosto, 2));
    edtCijenaSRabatom->setText(shell::FormatirajIznos(r.cijenaSRabatom, 2));
}

// After "Potvrdi" this is the full price as it stands in the field; after F12 or Page Down it is
// the discounted one, which keyPressEvent has put there.
long double TfrmNabavaKnjizenjeUnosProdajniRabat::CijenaSPDVom() const {
    return brojIzTeksta(edtCijenaSPDVom);
}

// F12 and Page Down accept the discounted price as the price itself: with 8,50 as the discounted
// price, CijenaSPDVom then returns 8.5. The rebate is applied first because the key does not move
// the focus, so a rebate just typed has not yet been through its editingFinished handler. Other
// keys go to the base class.
void TfrmNabavaKnjizenjeUnosProdajniRabat::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F12 || e->key() == Qt::Key_PageDown) {
        ProdajniRabat p = procitaj();
        p.IzRabata();
        p.cijenaSPDVom = p.cijenaSRabatom;
        prikazi(p);
        accept();
        return;
    }
    framework::TModalDialog::keyPressEvent(e);
}

// Works directly on the current item of the dataset, which must outlive the dialog and stay on
// that record while it is open, as both the calculation and the restore write to the current row.
TfrmNabavaKnjizenjeUnosUlazneKolicineZita::TfrmNabavaKnjizenjeUnosUlazneKolicineZita(
    QWidget* owner, ado::TDataSource* stavke, const SusenjeRobe& roba, long double kaloKodPovrata,
    const QString& jedinicaMjere)
    : framework::TModalDialog(owner), d_(*stavke->DataSet()), roba_(roba) {
    setWindowTitle(QStringLiteral("SUŠENJE ŽITA - unos količine i kala"));
    // The snapshot has to come before the next line, which overwrites the stored shrinkage with
    // the one offered. If 2 was stored and 3 is offered, cancelling must bring back 2.
    staro_ = citajZito(d_);
    d_.FieldByName("UlazniKaloPostotak").SetAsFloat(static_cast<double>(kaloKodPovrata));
    auto* l = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    l->addLayout(f);
    for (int i = 0; i < 6; ++i) {
        auto* e = new framework::TDBEdit(this);
        e->setObjectName(QStringLiteral("dbe") + QLatin1String(kPoljaZita[i][0]));
        e->SetDataSource(stavke);
        e->SetDataField(QLatin1String(kPoljaZita[i][0]));
        // The last value is a result of the calculation and is only shown; leaving one of the
        // other five recalculates.
        if (i == 5)
            e->setReadOnly(true);
        else
            connect(e, &QLineEdit::editingFinished, this, [this] { IzracunajKolicinuZita(); });
        auto* red = new QWidget(this);
        auto* rl = new QHBoxLayout(red);
        rl->setContentsMargins(0, 0, 0, 0);
        rl->addWidget(e);
        rl->addWidget(new QLabel(i == 1 || i == 3 ? QStringLiteral("%") : jedinicaMjere, red));
        f->addRow(QString::fromUtf8(kPoljaZita[i][1]), red);
    }
    auto* gumbi = new QHBoxLayout;
    l->addLayout(gumbi);
    QPushButton* potvrdi = gumb(this, gumbi, QStringLiteral("&Potvrdi"));
    potvrdi->setDefault(true);
    // Calculates once more before accepting, so that an entry still being edited is in the saved
    // quantities.
    connect(potvrdi, &QPushButton::clicked, this, [this] {
        IzracunajKolicinuZita();
        accept();
    });
    connect(gumb(this, gumbi, QStringLiteral("&Odustani")), &QPushButton::clicked, this,
            [this] { reject(); });
}

void TfrmNabavaKnjizenjeUnosUlazneKolicineZita::IzracunajKolicinuZita() {
    if (zatvoren_)
        return;
    // What is typed in the edit being left is the line's before the quantities follow from it.
    for (framework::TDBEdit* e : findChildren<framework::TDBEdit*>())
        e->UpdateRecord();
    // The whole set is read, calculated and written back, so a typed value not yet in the record
    // would be overwritten by the old one. The qualified name is needed because this method hides
    // the free function of the same name.
    KolicinaZita k = citajZito(d_);
    goods::nabava::IzracunajKolicinuZita(k, roba_);
    pisiZito(d_, k);
}

// The accept, reject, Esc and window-close routes all end here, so each way out other than
// accepting restores the six values, including the shrinkage preset by the constructor.
void TfrmNabavaKnjizenjeUnosUlazneKolicineZita::done(int r) {
    if (r != QDialog::Accepted)
        pisiZito(d_, staro_);
    // Leaving an edit while closing computes nothing more.
    zatvoren_ = true;
    framework::TModalDialog::done(r);
}

} // namespace goods::nabava
