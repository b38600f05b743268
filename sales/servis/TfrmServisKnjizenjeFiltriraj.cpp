/*
 * Lets the user narrow the list of work orders by dates, number, partner, status and other
 * criteria. The dialog fills its pick lists over the connection of the owner's qZaglavlja, and the
 * filter button reads the fields through Kriteriji, has UvjetFiltera build a condition and sets it
 * as the filter on that same query. Bad input raises EAbort after a message, before the query is
 * touched, so the old filter stays and the dialog remains open.
 */
#include "sales/servis/TfrmServisKnjizenjeFiltriraj.h"

#include "framework/EAbort.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace sales::servis {

namespace {

// The two heights between which the "Dodatno" button switches; the dialog opens at the smaller
// one.
constexpr int kVisina = 395;
constexpr int kVisinaDodatno = 545;

// A pick list of a code list: an empty first item, then the rows shown by their text.
QComboBox* popis(QWidget* roditelj, ado::TADOConnection& conn, const QString& sql) {
    // The ID travels as the item's data, so a choice is read with currentData. The empty first
    // item gives an empty ID, which stands for no choice. The query must name its columns ID and
    // Tekst.
    auto* c = new QComboBox(roditelj);
    c->addItem(QString(), QString());
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(sql);
    q.Open();
    for (q.First(); !q.Eof(); q.Next())
        c->addItem(q.FieldByName("Tekst").AsString(), q.FieldByName("ID").AsString());
    return c;
}

// An empty field gives an invalid QDate, meaning no criterion, and is not an error. A date that
// does not exist, such as 31.2.2024, shows the message, puts the cursor in the field and ends the
// whole filtering.
QDate datum(QLineEdit* e) {
    const QString t = e->text().trimmed();
    if (t.isEmpty())
        return {};
    const QDate d = QDate::fromString(t, QStringLiteral("d.M.yyyy"));
    if (!d.isValid()) {
        framework::ShowMessage(QStringLiteral("Neispravan datum."));
        e->setFocus();
        throw framework::EAbort();
    }
    return d;
}

} // namespace

TfrmServisKnjizenjeFiltriraj::TfrmServisKnjizenjeFiltriraj(framework::TfrmInheritZaglavljaStavke* owner)
    : QDialog(owner), owner_(owner) {
    setObjectName(QStringLiteral("frmServisKnjizenjeFiltriraj"));
    setWindowTitle(QStringLiteral("Filtriranje radnih naloga"));
    // The owner must already have qZaglavlja with a connection, since the pick lists are read
    // while the dialog is being built.
    auto& conn = *owner->qZaglavlja->Connection();
    auto* glavni = new QVBoxLayout(this);
    auto* obrazac = new QFormLayout;
    glavni->addLayout(obrazac);
    auto tekst = [this](const char* ime) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(ime));
        return e;
    };
    meOdDatuma = tekst("meOdDatuma");
    meDoDatuma = tekst("meDoDatuma");
    edtBroj = tekst("edtBroj");
    edtNaTemelju = tekst("edtNaTemelju");
    meDatumZavrsetka = tekst("meDatumZavrsetka");
    edtPrioritet = tekst("edtPrioritet");
    mePredvidenoDo = tekst("mePredvidenoDo");
    edtOpis = tekst("edtOpis");
    edtNapomena = tekst("edtNapomena");
    lePredmet = popis(this, conn, "SELECT ID, Naziv AS Tekst FROM ServisPredmetiRadnihNaloga ORDER BY Naziv");
    lePoslovniPartner = popis(this, conn, "SELECT ID, Naziv1 AS Tekst FROM PoslovniPartneri ORDER BY Naziv1");
    leStatus = popis(this, conn,
                     "SELECT ID, Oznaka || ' - ' || Naziv AS Tekst FROM StatusiKnjizenja ORDER BY Naziv");
    // Like the other lists, this one is read once, so rows added later appear only in a newly
    // created dialog.
    leOtvorio = popis(this, conn, "SELECT ID, Ime AS Tekst FROM FakturiranjeDjelatnici ORDER BY Ime");
    chkOtvoreniNalozi = new QCheckBox(this);
    btnDanas = new QPushButton(QStringLiteral("D"), this);
    btnTekucaGodina = new QPushButton(QStringLiteral("T"), this);
    auto* datumi = new QHBoxLayout;
    datumi->addWidget(meOdDatuma);
    datumi->addWidget(meDoDatuma);
    datumi->addWidget(btnDanas);
    datumi->addWidget(btnTekucaGodina);
    obrazac->addRow(QStringLiteral("Od datuma: / Do datuma:"), datumi);
    obrazac->addRow(QStringLiteral("Broj naloga:"), edtBroj);
    obrazac->addRow(QStringLiteral("Predmet naloga:"), lePredmet);
    obrazac->addRow(QStringLiteral("Poslovni partner:"), lePoslovniPartner);
    obrazac->addRow(QStringLiteral("Status naloga:"), leStatus);
    obrazac->addRow(QStringLiteral("Nalog otvorio:"), leOtvorio);
    obrazac->addRow(QStringLiteral("Na temelju:"), edtNaTemelju);
    obrazac->addRow(QStringLiteral("Datum završetka:"), meDatumZavrsetka);
    obrazac->addRow(QStringLiteral("Prioritet:"), edtPrioritet);
    obrazac->addRow(QStringLiteral("Otvoreni nalozi:"), chkOtvoreniNalozi);
    obrazac->addRow(QStringLiteral("Predviđeno do:"), mePredvidenoDo);
    obrazac->addRow(QStringLiteral("Opis:"), edtOpis);
    obrazac->addRow(QStringLiteral("Napomena:"), edtNapomena);
    auto* gumbi = new QHBoxLayout;
    btnDodatno = new QPushButton(QStringLiteral("Dodatno"), this);
    btnFiltriraj = new QPushButton(QStringLiteral("&Filtriraj"), this);
    btnZatvori = new QPushButton(QStringLiteral("&Zatvori"), this);
    // Pressing Enter in a text field therefore starts the filtering.
    btnFiltriraj->setDefault(true);
    gumbi->addWidget(btnDodatno);
    gumbi->addStretch();
    gumbi->addWidget(btnFiltriraj);
    gumbi->addWidget(btnZatvori);
    glavni->addLayout(gumbi);
    resize(520, kVisina);

    // Typing the first date copies it into the second.
    connect(meOdDatuma, &QLineEdit::textEdited, this, [this](const QString& t) { meDoDatuma->setText(t); });
    // The textEdited signal reports only typing, not setText, so the date buttons have to fill
    // both fields themselves.
    connect(btnDanas, &QPushButton::clicked, this, [this] {
        const QString d = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
        meOdDatuma->setText(d);
        meDoDatuma->setText(d);
    });
    // In 2024 this gives 01.01.2024 and 31.12.2024, both in a form that datum can read back.
    connect(btnTekucaGodina, &QPushButton::clicked, this, [this] {
        const int g = QDate::currentDate().year();
        meOdDatuma->setText(QStringLiteral("01.01.%1").arg(g));
        meDoDatuma->setText(QStringLiteral("31.12.%1").arg(g));
    });
    connect(btnDodatno, &QPushButton::clicked, this, [this] { btnDodatnoClick(); });
    // The handler may throw EAbort, and an exception must not escape from a slot into Qt's event
    // loop, so it runs inside Guard.
    connect(btnFiltriraj, &QPushButton::clicked, this,
            [this] { framework::Guard([this] { btnFiltrirajClick(); }); });
    // Closing this way leaves the filter of the list as it was.
    connect(btnZatvori, &QPushButton::clicked, this, &QDialog::reject);
}

// The choice goes by the present height, so a dialog the user has resized by hand to 600 first
// goes to 545 and only the next click brings it to 395.
void TfrmServisKnjizenjeFiltriraj::btnDodatnoClick() {
    resize(width(), height() == kVisinaDodatno ? kVisina : kVisinaDodatno);
}

// Dates are read in this order, so with several bad ones only the first is reported. The number
// and priority are passed on as typed text, to be interpreted when the condition is built.
KriterijiFiltera TfrmServisKnjizenjeFiltriraj::Kriteriji() {
    KriterijiFiltera k;
    k.odDatuma = datum(meOdDatuma);
    k.doDatuma = datum(meDoDatuma);
    k.brojNaloga = edtBroj->text();
    k.predmetID = lePredmet->currentData().toString();
    k.partnerID = lePoslovniPartner->currentData().toString();
    k.statusID = leStatus->currentData().toString();
    k.otvorioID = leOtvorio->currentData().toString();
    k.naTemelju = edtNaTemelju->text();
    k.datumZavrsetka = datum(meDatumZavrsetka);
    k.prioritet = edtPrioritet->text();
    k.otvoreniNalozi = chkOtvoreniNalozi->isChecked();
    k.predvidenoDo = datum(mePredvidenoDo);
    k.opis = edtOpis->text();
    k.napomena = edtNapomena->text();
    return k;
}

void TfrmServisKnjizenjeFiltriraj::btnFiltrirajClick() {
    QString uvjet;
    try {
        // The condition is complete before the query is changed; text that cannot be used as a
        // number arrives here as invalid_argument and is shown to the user.
        uvjet = UvjetFiltera(Kriteriji());
    } catch (const std::invalid_argument& e) {
        framework::ShowMessage(QStringLiteral("Neispravan broj: ") + QString::fromUtf8(e.what()));
        throw framework::EAbort();
    }
    ado::TADOQuery& q = *owner_->qZaglavlja;
    // With no criteria at all, filtering is switched off and the list shows all its rows again.
    if (uvjet.isEmpty()) {
        q.SetFiltered(false);
    } else {
        q.SetFilter(uvjet);
        q.SetFiltered(true);
    }
    // Reached only when the filter has been set without an exception, so the dialog closes only on
    // success.
    accept();
}

} // namespace sales::servis
