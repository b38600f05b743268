/*
 * Edits the invoice columns of the purchase header in place and shows the sums derived from them.
 * The bound edits write to the header's record, and FuncOnCalcZaglavlja reads that record back
 * into the labels after each edit, book choice, clearing or rate entry. The day count and the due
 * date drive each other through edtDanaChange and meURValutaExit. Confirming stores the purchase
 * amount, and done() then compares the split's total with the entered one before the dialog may
 * close. The second dialog edits a foreign amount, its currency, rate and home amount on whichever
 * four columns it is given.
 */
#include "goods/nabava/TfrmNabavaKnjizenjeURA.h"

#include "framework/FormHelpers.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TDBEdit.h"
#include "framework/TKWDateEdit.h"
#include "goods/nabava/PravilaNabavnogDokumenta.h"
#include "goods/nabava/TfrmNabavaKnjizenje.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSource.h"
#include "shell/CommonSql.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace goods::nabava {

namespace {

// Names the edit after its column, so the column name alone identifies both the binding and the
// widget, as in "dbeURAmbalaza" for URAmbalaza.
framework::TDBEdit* polje(QWidget* roditelj, ado::TDataSource* ds, const QString& ime) {
    auto* e = new framework::TDBEdit(roditelj);
    e->setObjectName(QStringLiteral("dbe") + ime);
    e->SetDataSource(ds);
    e->SetDataField(ime);
    return e;
}

// A plain label with no data binding: its text changes only when FuncOnCalcZaglavlja sets it.
QLabel* izracunato(QWidget* roditelj, const QString& ime) {
    auto* l = new QLabel(roditelj);
    l->setObjectName(QStringLiteral("lbl") + ime);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(90);
    return l;
}

// Two decimals for every amount shown. done() also compares totals through this text, so a
// difference that disappears at two decimals does not count as a mismatch.
QString iznos(Currency c) {
    return shell::FormatirajIznos(c, 2);
}

} // namespace

TfrmNabavaKnjizenjeURA::TfrmNabavaKnjizenjeURA(TfrmNabavaKnjizenje& forma)
    : framework::TModalDialog(&forma), forma_(forma) {
    setObjectName(QStringLiteral("frmNabavaKnjizenjeURA"));
    setWindowTitle(QStringLiteral("Nabava - Knjiženje - URA"));
    ado::TDataSource* ds = forma.dsZaglavlja;
    qKnjige_ = Own<ado::TADOQuery>(nullptr, QStringLiteral("qKnjigeURA"));
    // The books are read over the header's own connection, and the query must be open before the
    // loop below fills the combo box.
    qKnjige_->SetConnection(forma.qZaglavlja->Connection());
    qKnjige_->SQL.SetText(PravilaNabavnogDokumenta::UpitKnjigaURA());
    qKnjige_->Open();
    auto* g = new QGridLayout(this);
    int red = 0;
    g->addWidget(new QLabel(QStringLiteral("Knjiga URA:"), this), red, 0);
    cmbKnjigaURA = new QComboBox(this);
    cmbKnjigaURA->setObjectName(QStringLiteral("cmbKnjigaURA"));
    // Index 0 is taken before the books are added. Opening falls back to it when the header's book
    // is not in the list, and clearing returns to it.
    cmbKnjigaURA->addItem(QString(), QString());
    for (qKnjige_->First(); !qKnjige_->Eof(); qKnjige_->Next())
        cmbKnjigaURA->addItem(qKnjige_->FieldByName(QStringLiteral("Naziv")).AsString(),
                              qKnjige_->FieldByName(QStringLiteral("ID")).AsString());
    g->addWidget(cmbKnjigaURA, red++, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Datum dokumenta:"), this), red, 0);
    meURDatumDokumenta = new framework::TKWDateEdit(this);
    meURDatumDokumenta->setObjectName(QStringLiteral("meURDatumDokumenta"));
    meURDatumDokumenta->SetDataSet(ds->DataSet());
    meURDatumDokumenta->SetFieldName(QStringLiteral("URDatumDokumenta"));
    g->addWidget(meURDatumDokumenta, red++, 1);
    g->addWidget(new QLabel(QStringLiteral("Valuta dana i datum:"), this), red, 0);
    edtDana = new QLineEdit(this);
    edtDana->setObjectName(QStringLiteral("edtDana"));
    g->addWidget(edtDana, red, 1);
    meURValuta = new framework::TKWDateEdit(this);
    meURValuta->setObjectName(QStringLiteral("meURValuta"));
    meURValuta->SetDataSet(ds->DataSet());
    meURValuta->SetFieldName(QStringLiteral("URValuta"));
    g->addWidget(meURValuta, red++, 2);
    g->addWidget(new QLabel(QStringLiteral("Iznos:"), this), red, 0);
    dbeURUkupniIznos = polje(this, ds, QStringLiteral("URUkupniIznos"));
    g->addWidget(dbeURUkupniIznos, red, 1);
    btnTecaj = new QPushButton(QStringLiteral("<"), this);
    btnTecaj->setObjectName(QStringLiteral("btnTecaj"));
    // Keeps Qt from making this button the dialog's default one, where Enter in an edit could open
    // the rate dialog.
    btnTecaj->setAutoDefault(false);
    g->addWidget(btnTecaj, red++, 2);
    const char* const naslovi[5] = {"Osnovica", "Pretporez može se odbiti", "Pretporez ne može se odbiti",
                                    "Pretporez ukupno", "Iznos"};
    for (int k = 0; k < 5; ++k)
        g->addWidget(new QLabel(QString::fromUtf8(naslovi[k]), this), red, k + 1);
    ++red;
    g->addWidget(new QLabel(QStringLiteral("Neoporezivo:"), this), red, 0);
    g->addWidget(polje(this, ds, QStringLiteral("URNeoporezivo")), red++, 1);
    g->addWidget(new QLabel(QStringLiteral("0%:"), this), red, 0);
    g->addWidget(polje(this, ds, QStringLiteral("UROsnovica0")), red++, 1);
    // The suffix is part of the column name and not the rate: the 25% row works on UROsnovica22,
    // the 13% row on UROsnovica10 and the 5% row on UROsnovica23. The two label pointers are
    // addresses of members, so the loop below sets the members themselves. FuncOnCalcZaglavlja
    // uses those labels, so each needs its entry here.
    struct Stopa {
        const char* natpis;
        const char* sufiks;
        QLabel** porez;
        QLabel** iznos;
    } stope[] = {{"25%:", "22", &lblURPretporez22, &lblURIznos22},
                 {"13%:", "10", &lblURPretporez10, &lblURIznos10},
                 {"5%:", "23", &lblURPretporez23, &lblURIznos23}};
    for (const Stopa& s : stope) {
        const QString x = QString::fromLatin1(s.sufiks);
        g->addWidget(new QLabel(QString::fromLatin1(s.natpis), this), red, 0);
        g->addWidget(polje(this, ds, QStringLiteral("UROsnovica") + x), red, 1);
        // MSO holds the deductible part of the tax and NMSO the part that is not, matching the
        // captions of columns 2 and 3.
        g->addWidget(polje(this, ds, QStringLiteral("URPretporez") + x + QStringLiteral("MSO")), red, 2);
        g->addWidget(polje(this, ds, QStringLiteral("URPretporez") + x + QStringLiteral("NMSO")), red, 3);
        *s.porez = izracunato(this, QStringLiteral("URPretporez") + x);
        *s.iznos = izracunato(this, QStringLiteral("URIznos") + x);
        g->addWidget(*s.porez, red, 4);
        g->addWidget(*s.iznos, red++, 5);
    }
    lblUROsnovica = izracunato(this, QStringLiteral("UROsnovica"));
    lblURPretporezMSO = izracunato(this, QStringLiteral("URPretporezMSO"));
    lblURPretporezNMSO = izracunato(this, QStringLiteral("URPretporezNMSO"));
    lblURPretporez = izracunato(this, QStringLiteral("URPretporez"));
    lblURUkupno = izracunato(this, QStringLiteral("URUkupno"));
    // The sum row follows the captions: base, deductible, non-deductible and total tax, then the
    // amount, in columns 1 to 5.
    int k = 1;
    for (QLabel* l : {lblUROsnovica, lblURPretporezMSO, lblURPretporezNMSO, lblURPretporez, lblURUkupno})
        g->addWidget(l, red, k++);
    ++red;
    g->addWidget(new QLabel(QStringLiteral("Ambalaža:"), this), red, 0);
    g->addWidget(polje(this, ds, QStringLiteral("URAmbalaza")), red++, 1);
    g->addWidget(new QLabel(QStringLiteral("Ostalo:"), this), red, 0);
    g->addWidget(polje(this, ds, QStringLiteral("UROstalo")), red++, 1);
    auto* gumbi = new QHBoxLayout;
    btnPotvrdi = new QPushButton(QStringLiteral("&Potvrdi"), this);
    btnPotvrdi->setObjectName(QStringLiteral("btnPotvrdi"));
    btnObrisi = new QPushButton(QStringLiteral("O&briši"), this);
    btnObrisi->setObjectName(QStringLiteral("btnObrisi"));
    btnObrisi->setAutoDefault(false);
    gumbi->addStretch();
    gumbi->addWidget(btnPotvrdi);
    gumbi->addWidget(btnObrisi);
    g->addLayout(gumbi, red, 0, 1, 6);

    framework::On(btnPotvrdi, &QPushButton::clicked, this, [this] { btnPotvrdiClick(); });
    framework::On(btnObrisi, &QPushButton::clicked, this, [this] { btnObrisiClick(); });
    framework::On(btnTecaj, &QPushButton::clicked, this, [this] { btnTecajClick(); });
    // textChanged also fires when the code sets the text, so setting the day count here or in
    // meURValutaExit runs edtDanaChange as well.
    framework::On(edtDana, &QLineEdit::textChanged, this, [this] { edtDanaChange(); });
    framework::On(meURValuta, &QLineEdit::editingFinished, this, [this] { meURValutaExit(); });
    // activated comes only from the user's choice. Setting the index from code therefore never
    // writes URKnjigaID.
    framework::On(cmbKnjigaURA, &QComboBox::activated, this, [this] {
        if (ado::InEditModes(forma_.qZaglavlja->State()))
            forma_.qZaglavlja->FieldByName(QStringLiteral("URKnjigaID"))
                .SetValue(cmbKnjigaURA->currentData());
        FuncOnCalcZaglavlja();
    });
    // Covers every bound edit created above, so a new one must be added before this loop if it is
    // to refresh the sums.
    for (framework::TDBEdit* e : findChildren<framework::TDBEdit*>())
        // After the edit has written its field.
        connect(e, &QLineEdit::editingFinished, this, [this] {
            // The zero timer runs the calculation from the event loop, after the handlers of
            // editingFinished have finished. Guard is applied inside it because the call no longer
            // runs within the code that scheduled it.
            QTimer::singleShot(0, this, [this] { framework::Guard([this] { FuncOnCalcZaglavlja(); }); });
        });

    // Opening: the dates filled in from the document, the due date 15 days after the invoice date.
    ado::TDataSet& z = *forma.qZaglavlja;
    // Only empty dates are filled, and only while the header is being edited. The order matters:
    // URDatum takes Datum first, and URDatumDokumenta then takes URDatum, so with both empty the
    // two end up equal to the document date.
    if (ado::InEditModes(z.State())) {
        if (z.FieldByName(QStringLiteral("URDatum")).IsNull())
            z.FieldByName(QStringLiteral("URDatum")).SetValue(z.FieldByName(QStringLiteral("Datum")).Value());
        if (z.FieldByName(QStringLiteral("URDatumDokumenta")).IsNull())
            z.FieldByName(QStringLiteral("URDatumDokumenta"))
                .SetValue(z.FieldByName(QStringLiteral("URDatum")).Value());
    }
    // findData gives -1 for a book that is not listed, which is turned into index 0.
    const int knjiga = cmbKnjigaURA->findData(z.FieldByName(QStringLiteral("URKnjigaID")).AsString());
    cmbKnjigaURA->setCurrentIndex(knjiga < 0 ? 0 : knjiga);
    // This runs edtDanaChange, so while the header is being edited the due date is written here:
    // an invoice date of 10 March gives 25 March. It has to come after the dates are filled in,
    // because an empty invoice date makes the handler return.
    edtDana->setText(QStringLiteral("15"));
    FuncOnCalcZaglavlja();
}

// Typing starts at the invoice date, although the book's combo box is created first.
void TfrmNabavaKnjizenjeURA::showEvent(QShowEvent* e) {
    framework::TModalDialog::showEvent(e);
    meURDatumDokumenta->setFocus();
}

void TfrmNabavaKnjizenjeURA::FuncOnCalcZaglavlja() {
    ado::TDataSet& z = *forma_.qZaglavlja;
    if (!z.Active())
        return;
    const UlazniRacun r = UlazniRacunIzSloga(z);
    lblURPretporez22->setText(iznos(r.URPretporez22MSO + r.URPretporez22NMSO));
    lblURPretporez10->setText(iznos(r.URPretporez10MSO + r.URPretporez10NMSO));
    lblURPretporez23->setText(iznos(r.URPretporez23MSO + r.URPretporez23NMSO));
    lblURIznos22->setText(iznos(r.UROsnovica22 + r.URPretporez22MSO + r.URPretporez22NMSO));
    lblURIznos10->setText(iznos(r.UROsnovica10 + r.URPretporez10MSO + r.URPretporez10NMSO));
    lblURIznos23->setText(iznos(r.UROsnovica23 + r.URPretporez23MSO + r.URPretporez23NMSO));
    lblUROsnovica->setText(iznos(r.UROsnovica()));
    lblURPretporezMSO->setText(iznos(r.URPretporez22MSO + r.URPretporez10MSO + r.URPretporez23MSO));
    lblURPretporezNMSO->setText(iznos(r.URPretporez22NMSO + r.URPretporez10NMSO + r.URPretporez23NMSO));
    lblURPretporez->setText(iznos(r.URPretporez()));
    // The total comes from the purchase form, the same source done() checks, so the user sees the
    // figure that is compared.
    lblURUkupno->setText(iznos(forma_.UkupnoURA()));
}

// Turns the day count into the due date. Text that is not a whole number, such as an empty or
// half-typed entry, leaves the due date alone, as does a header that is not being edited or has no
// invoice date.
void TfrmNabavaKnjizenjeURA::edtDanaChange() {
    ado::TDataSet& z = *forma_.qZaglavlja;
    bool cijeli = false;
    const int dana = edtDana->text().trimmed().toInt(&cijeli);
    if (punjenje_ || !cijeli || !ado::InEditModes(z.State()) ||
        z.FieldByName(QStringLiteral("URDatumDokumenta")).IsNull())
        return;
    forma_.PostaviBezHandlera(
        QStringLiteral("URValuta"),
        QDateTime(z.FieldByName(QStringLiteral("URDatumDokumenta")).AsDate().addDays(dana), QTime(0, 0)));
}

// The opposite direction: the day count follows from the two dates. Setting the text runs
// edtDanaChange, which writes the due date again. For a due date on or after the invoice date this
// gives the same day: 10 March to 9 April is 30 days, and 10 March plus 30 days is 9 April.
void TfrmNabavaKnjizenjeURA::meURValutaExit() {
    ado::TDataSet& z = *forma_.qZaglavlja;
    if (z.FieldByName(QStringLiteral("URDatumDokumenta")).IsNull() ||
        z.FieldByName(QStringLiteral("URValuta")).IsNull())
        return;
    const qint64 dana = std::abs(z.FieldByName(QStringLiteral("URDatumDokumenta"))
                                     .AsDate()
                                     .daysTo(z.FieldByName(QStringLiteral("URValuta")).AsDate()));
    edtDana->setText(QString::number(dana));
}

// The purchase amount is written before done() asks about a mismatch, so it is already in the
// record if the user chooses to stay. Confirming again recomputes it.
void TfrmNabavaKnjizenjeURA::btnPotvrdiClick() {
    ado::TDataSet& z = *forma_.qZaglavlja;
    if (ado::InEditModes(z.State()))
        z.FieldByName(QStringLiteral("NabavniIznos")).SetAsCurrency(UlazniRacunIzSloga(z).NabavniIznos());
    done(framework::mrOk);
}

// The result code plays no part in the check, so the question also comes up for a close without
// confirming that passes through here. Returning without the base call keeps the dialog open.
void TfrmNabavaKnjizenjeURA::done(int r) {
    // The recalculation queued by the last edit may not have run yet, so the labels are refreshed
    // before the question appears.
    FuncOnCalcZaglavlja();
    ado::TDataSet& z = *forma_.qZaglavlja;
    if (z.Active() &&
        iznos(forma_.UkupnoURA()) != iznos(z.FieldByName(QStringLiteral("URUkupniIznos")).AsCurrency()) &&
        !framework::AskedYes(QStringLiteral("Iznos računa ne odgovara.\r\nDa li želite nastaviti?")))
        return;
    framework::TModalDialog::done(r);
}

void TfrmNabavaKnjizenjeURA::btnObrisiClick() {
    ado::TDataSet& z = *forma_.qZaglavlja;
    if (!ado::InEditModes(z.State()))
        return;
    // clear() emits textChanged at once; the flag makes edtDanaChange return, so emptying the day
    // count writes no due date.
    punjenje_ = true;
    edtDana->clear();
    punjenje_ = false;
    // An invalid QVariant is written to each listed column. A new column of the split has to be
    // added here too, or it keeps its value after clearing.
    for (const char* p : {"URKnjigaID", "URDatumDokumenta", "URValuta", "URUkupniIznos", "URNeoporezivo",
                          "URAmbalaza", "UROstalo", "UROsnovica0", "UROsnovica22", "UROsnovica10",
                          "UROsnovica23", "URPretporez22MSO", "URPretporez22NMSO", "URPretporez10MSO",
                          "URPretporez10NMSO", "URPretporez23MSO", "URPretporez23NMSO"})
        forma_.PostaviBezHandlera(QLatin1String(p), QVariant());
    // The combo box is not bound to URKnjigaID, so it is reset separately from the field.
    cmbKnjigaURA->setCurrentIndex(0);
    // The log entry names the document by its kind, number and date. These are not among the
    // cleared columns, so they can still be read here.
    framework::UpisiAktivnost(
        QStringLiteral("Robno"), QStringLiteral("Nabava - Knjiženje - URA"),
        QStringLiteral("Nulirane sve vrijednosti kolona koje započinju s UR (ulazni račun)."),
        forma_.qFilter->FieldByName(QStringLiteral("Naziv")).AsString() + QStringLiteral(" broj ") +
            z.FieldByName(QStringLiteral("Broj")).AsString() + QStringLiteral(" od ") +
            z.FieldByName(QStringLiteral("Datum")).AsDate().toString(QStringLiteral("dd.MM.yyyy")));
    FuncOnCalcZaglavlja();
}

// Called without a column set, the rate dialog works on the header's invoice total. It shares this
// dialog's data source, so what it changes is in the same record and only the labels need
// refreshing.
void TfrmNabavaKnjizenjeURA::btnTecajClick() {
    TfrmNabavaKnjizenjeURATecaj d(this, forma_.dsZaglavlja);
    framework::ShowModal(d);
    FuncOnCalcZaglavlja();
}

// Goes through the button's click rather than calling the handler, so the keys take the same path
// as the mouse.
void TfrmNabavaKnjizenjeURA::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F12 || e->key() == Qt::Key_PageDown) {
        btnPotvrdi->click();
        return;
    }
    framework::TModalDialog::keyPressEvent(e);
}

// Edits the four columns named in polja and does no conversion itself: the only value it writes in
// its own code is the chosen currency.
TfrmNabavaKnjizenjeURATecaj::TfrmNabavaKnjizenjeURATecaj(QWidget* owner, ado::TDataSource* ds,
                                                         const PoljaTecaja& polja)
    : framework::TModalDialog(owner), ds_(ds) {
    setObjectName(QStringLiteral("frmNabavaKnjizenjeURATecaj"));
    setWindowTitle(QStringLiteral("Tečaj"));
    ado::TDataSet& z = *ds->DataSet();
    qValute_ = Own<ado::TADOQuery>(nullptr, QStringLiteral("qValute"));
    // The cast is unchecked, so the data source must be attached to a TADOQuery; its connection
    // also serves the currency list.
    qValute_->SetConnection(static_cast<ado::TADOQuery&>(z).Connection());
    // The sales currencies, whose day's rates the exchange-rate register keeps and the header's and
    // the line's rate is taken from.
    qValute_->SQL.SetText(PravilaNabavnogDokumenta::UpitValuta());
    qValute_->Open();
    auto* g = new QGridLayout(this);
    g->addWidget(new QLabel(QStringLiteral("Iznos:"), this), 0, 0);
    dbeIznosUStranojValuti = polje(this, ds, QLatin1String(polja.iznosUStranojValuti));
    g->addWidget(dbeIznosUStranojValuti, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Valuta:"), this), 1, 0);
    cmbValuta = new QComboBox(this);
    cmbValuta->setObjectName(QStringLiteral("cmbValuta"));
    cmbValuta->addItem(QString(), QString());
    for (qValute_->First(); !qValute_->Eof(); qValute_->Next())
        cmbValuta->addItem(qValute_->FieldByName(QStringLiteral("Oznaka")).AsString() +
                               QStringLiteral(" - ") +
                               qValute_->FieldByName(QStringLiteral("Naziv")).AsString(),
                           qValute_->FieldByName(QStringLiteral("ID")).AsString());
    // Copied into a string because the handler below captures it by value; polja is a reference
    // and may refer to a temporary that is gone once construction ends.
    const QString valuta = QLatin1String(polja.valutaID);
    const int i = cmbValuta->findData(z.FieldByName(valuta).AsString());
    cmbValuta->setCurrentIndex(i < 0 ? 0 : i);
    g->addWidget(cmbValuta, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Tečaj:"), this), 2, 0);
    dbeTecaj = polje(this, ds, QLatin1String(polja.tecaj));
    g->addWidget(dbeTecaj, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("Iznos:"), this), 3, 0);
    dbeIznos = polje(this, ds, QLatin1String(polja.iznos));
    g->addWidget(dbeIznos, 3, 1);
    btnPotvrdi = new QPushButton(QStringLiteral("&Potvrdi"), this);
    btnPotvrdi->setObjectName(QStringLiteral("btnPotvrdi"));
    g->addWidget(btnPotvrdi, 4, 1);
    framework::On(btnPotvrdi, &QPushButton::clicked, this, [this] { done(framework::mrOk); });
    framework::On(cmbValuta, &QComboBox::activated, this, [this, valuta] {
        ado::TDataSet& d = *ds_->DataSet();
        if (ado::InEditModes(d.State()))
            d.FieldByName(valuta).SetValue(cmbValuta->currentData());
    });
}

} // namespace goods::nabava
