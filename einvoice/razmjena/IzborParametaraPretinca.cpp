/*
 * Lets the user choose where a download of received or sent e-invoices starts and with which
 * options. The constructor only builds the widgets and connects their signals. FormShow then fills
 * them from the database on each show, and btnIzaberiClick copies the checked input into the
 * public result fields and closes with mrOk. Those fields are meant to be read after mrOk, since
 * cancelling leaves them as they were. The ulazni_ flag picks the captions, the object name and
 * the register table, and the rest of the logic is shared.
 */
#include "einvoice/razmjena/IzborParametaraPretinca.h"

#include "framework/Poruke.h"
#include "framework/TKWDateEdit.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace einvoice::razmjena {

// The connection is held by reference, so it must outlive the dialog. No query runs here; FormShow
// does the reading.
TfrmIzborParametaraERacunPretinac::TfrmIzborParametaraERacunPretinac(bool ulazni, ado::TADOConnection& veza,
                                                                     const QString& radnaOrganizacijaID,
                                                                     QWidget* owner)
    : TModalDialog(owner), ulazni_(ulazni), veza_(veza), radnaOrganizacijaID_(radnaOrganizacijaID) {
    setObjectName(ulazni ? QStringLiteral("TfrmIzborParametaraERacunUlazniPretinac")
                         : QStringLiteral("TfrmIzborParametaraERacunIzlazniPretinac"));
    setWindowTitle(ulazni ? QStringLiteral("Izbor parametara ulaznog pretinca")
                          : QStringLiteral("Izbor parametara izlaznog pretinca"));
    auto* glavni = new QVBoxLayout(this);

    GroupBox1 = new QGroupBox(QStringLiteral("Datum:"), this);
    auto* datumi = new QGridLayout(GroupBox1);
    rbZadaniDatumi = new QRadioButton(ulazni ? QStringLiteral("&Nastavi od zadnjeg datuma uvoza: ")
                                             : QStringLiteral("&Nastavi od zadnjeg datuma izvoza: "),
                                      GroupBox1);
    meOdDatumaZadnjegUvoza = new framework::TKWDateEdit(GroupBox1);
    // Display only: FormShow fills this field from the register, and btnIzaberiClick reads it when
    // the "continue" option is chosen.
    meOdDatumaZadnjegUvoza->setEnabled(false);
    rbOdDatuma = new QRadioButton(ulazni ? QStringLiteral("&Unesi od kojeg datuma radi uvoz:")
                                         : QStringLiteral("&Unesi od kojeg datuma radi izvoza:"),
                                  GroupBox1);
    meOdDatuma = new framework::TKWDateEdit(GroupBox1);
    datumi->addWidget(rbZadaniDatumi, 0, 0);
    datumi->addWidget(meOdDatumaZadnjegUvoza, 0, 1);
    datumi->addWidget(rbOdDatuma, 1, 0);
    datumi->addWidget(meOdDatuma, 1, 1);
    glavni->addWidget(GroupBox1);

    GroupBox2 = new QGroupBox(QStringLiteral("Poslovna jedinica (FTP):"), this);
    auto* jedinica = new QHBoxLayout(GroupBox2);
    Label38 = new QLabel(QStringLiteral("<u>e-Račun oznaka:</u>"), GroupBox2);
    Label38->setStyleSheet(QStringLiteral("color: maroon;"));
    Label38->setCursor(Qt::PointingHandCursor);
    // QLabel has no clicked signal, so the mouse release is picked up in eventFilter.
    Label38->installEventFilter(this);
    edtERacunOznaka = new QLineEdit(GroupBox2);
    btnInitEracunOznaka = new QPushButton(QStringLiteral("<"), GroupBox2);
    btnInitEracunOznaka->setFixedWidth(24);
    jedinica->addWidget(Label38);
    jedinica->addWidget(edtERacunOznaka);
    jedinica->addWidget(btnInitEracunOznaka);
    glavni->addWidget(GroupBox2);

    cbProvjeriDodatnoIzuzetak = new QCheckBox(QStringLiteral("Provjeri dodatno izuzetak"), this);
    cbPrikazKorakaDohvataJSON = new QCheckBox(QStringLiteral("Prikazuj korake dohvata"), this);
    glavni->addWidget(cbProvjeriDodatnoIzuzetak);
    glavni->addWidget(cbPrikazKorakaDohvataJSON);

    auto* gumbi = new QHBoxLayout;
    gumbi->addStretch();
    btnIzaberi = new QPushButton(QStringLiteral("&Izaberi"), this);
    btnIzaberi->setDefault(true);
    btnZatvori = new QPushButton(QStringLiteral("&Odustani"), this);
    gumbi->addWidget(btnIzaberi);
    gumbi->addWidget(btnZatvori);
    glavni->addLayout(gumbi);

    // textEdited fires for the user's typing only, so a date set by code would not switch the
    // option.
    connect(meOdDatuma, &QLineEdit::textEdited, this, [this] { meOdDatumaChange(); });
    connect(rbOdDatuma, &QRadioButton::clicked, this, [this] { rbOdDatumaClick(); });
    connect(btnInitEracunOznaka, &QPushButton::clicked, this, [this] { btnInitEracunOznakaClick(); });
    // textChanged also fires when code sets the text, so loading the mark in FormShow and the "<"
    // button both recompute the check box.
    connect(edtERacunOznaka, &QLineEdit::textChanged, this, [this] { edtERacunOznakaChange(); });
    connect(btnIzaberi, &QPushButton::clicked, this, [this] { btnIzaberiClick(); });
    connect(btnZatvori, &QPushButton::clicked, this, [this] { btnZatvoriClick(); });
    // With the filter, a click into the date field selects the manual option before anything is
    // typed.
    meOdDatuma->installEventFilter(this);
}

// Runs at every show, so reopening the same object reads the last date and the mark again.
void TfrmIzborParametaraERacunPretinac::showEvent(QShowEvent* e) {
    TModalDialog::showEvent(e);
    FormShow();
}

// The event is passed on to the base in every case, so the click keeps its normal effect in the
// field.
bool TfrmIzborParametaraERacunPretinac::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::MouseButtonRelease) {
        if (o == Label38)
            Label38Click();
        else if (o == meOdDatuma)
            meOdDatumaClick();
    }
    return TModalDialog::eventFilter(o, e);
}

void TfrmIzborParametaraERacunPretinac::FormShow() {
    cbPrikazKorakaDohvataJSON->setChecked(false);
    // Needed before the mark is loaded: if there is no business unit, or its mark equals the
    // present text, textChanged does not fire and the check box would not be set.
    PromjeniProvjeriDodatnoIzuzetak();
    ado::TADOQuery q(nullptr, QStringLiteral("qZadnjiUvoz"));
    q.SetConnection(&veza_);
    // Only the table name is put into the text, from two fixed literals; the entity's ID goes in
    // as a parameter.
    q.SQL.SetText(QStringLiteral("SELECT max(InsertTime) AS Zadnji FROM %1 WHERE RadnaOrganizacijaID = :ro")
                      .arg(ulazni_ ? QLatin1String("FinancijskoUlazniERacuni")
                                   : QLatin1String("FinancijskoIzlazniERacuni")));
    q.Parameters.ParamByName(QStringLiteral("ro")).SetValue(radnaOrganizacijaID_);
    q.Open();
    // max() returns one row even when nothing matches, so an empty register shows as NULL and not
    // as an empty result. There is then no date to continue from, and only manual entry remains.
    if (q.FieldByName(QStringLiteral("Zadnji")).IsNull()) {
        rbOdDatuma->setChecked(true);
        rbZadaniDatumi->setEnabled(false);
        meOdDatuma->setFocus();
    } else {
        rbZadaniDatumi->setChecked(true);
        // The time of day is dropped: a last row of 5 March 14:20 gives 5 March, so that whole day
        // is asked for again.
        meOdDatumaZadnjegUvoza->SetDate(q.FieldByName(QStringLiteral("Zadnji")).AsDateTime().date());
    }
    ado::TADOQuery j(nullptr, QStringLiteral("qERacunOznaka"));
    j.SetConnection(&veza_);
    j.SQL.SetText(QStringLiteral(
        "SELECT ERacunOznaka FROM FakturiranjePoslovneJedinice WHERE RadnaOrganizacijaID = :ro "
        "ORDER BY Oznaka, ID LIMIT 1"));
    j.Parameters.ParamByName(QStringLiteral("ro")).SetValue(radnaOrganizacijaID_);
    j.Open();
    if (!j.IsEmpty())
        edtERacunOznaka->setText(j.FieldByName(QStringLiteral("ERacunOznaka")).AsString());
}

void TfrmIzborParametaraERacunPretinac::Label38Click() {
    framework::ShowMessage(
        QStringLiteral("e-Račun oznaka.\r\n\r\nKoristi se pri učitavanju e-računa s FTP-a da bi "
                       "omogućili\r\nučitavanje samo pojedinih poslovnih jedinica za slučaj\r\nkada "
                       "jedan poslovni subjekt vodi podatke na više računala\r\npa su na svakom "
                       "računalu samo pojedine poslovne jedinice."));
}

void TfrmIzborParametaraERacunPretinac::meOdDatumaChange() {
    // setChecked does not emit clicked, so rbOdDatumaClick does not run from here.
    rbOdDatuma->setChecked(true);
}

void TfrmIzborParametaraERacunPretinac::meOdDatumaClick() {
    rbOdDatuma->setChecked(true);
}

void TfrmIzborParametaraERacunPretinac::edtERacunOznakaChange() {
    PromjeniProvjeriDodatnoIzuzetak();
}

void TfrmIzborParametaraERacunPretinac::rbOdDatumaClick() {
    meOdDatuma->setFocus();
}

// Works as a switch: an empty field becomes "001", any other content is cleared. Both results tick
// the additional check through edtERacunOznakaChange.
void TfrmIzborParametaraERacunPretinac::btnInitEracunOznakaClick() {
    edtERacunOznaka->setText(edtERacunOznaka->text().isEmpty() ? QStringLiteral("001") : QString());
}

// An empty mark or "001" ticks the box and, for example, "002" clears it. It overwrites a choice
// the user made by hand whenever the mark changes.
void TfrmIzborParametaraERacunPretinac::PromjeniProvjeriDodatnoIzuzetak() {
    const QString oznaka = edtERacunOznaka->text().trimmed();
    cbProvjeriDodatnoIzuzetak->setChecked(oznaka.isEmpty() || oznaka == QLatin1String("001"));
}

void TfrmIzborParametaraERacunPretinac::btnIzaberiClick() {
    framework::TKWDateEdit* polje = rbZadaniDatumi->isChecked() ? meOdDatumaZadnjegUvoza : meOdDatuma;
    const QVariant datum = polje->Date();
    // A bad date in either field leads to manual entry, because the last-date field cannot be
    // edited. The dialog stays open and the result fields keep their old values.
    if (datum.isNull() || !polje->DateValid() || !datum.toDate().isValid()) {
        framework::ShowMessage(QStringLiteral("Datum je neispravan."));
        rbOdDatuma->setChecked(true);
        meOdDatuma->setFocus();
        return;
    }
    FPrikaziJson = cbPrikazKorakaDohvataJSON->isChecked();
    // The download starts at midnight local time of the chosen day.
    FOdDatuma = QDateTime(datum.toDate(), QTime(0, 0));
    FOutERacunOznaka = edtERacunOznaka->text().trimmed();
    FProvjeriDodatnoIzuzetak = cbProvjeriDodatnoIzuzetak->isChecked();
    done(framework::mrOk);
}

void TfrmIzborParametaraERacunPretinac::btnZatvoriClick() {
    done(framework::mrCancel);
}

} // namespace einvoice::razmjena
