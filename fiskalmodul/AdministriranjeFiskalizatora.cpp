/*
 * Two dialogs work on one fiscal engine object that they receive by reference and don't own, so
 * whatever they set on it stays in force after they close. The first switches that engine between
 * production and test mode. The second collects receipt data, offers premises and device marks
 * read from the database, and on request loads a certificate into the engine before having the
 * code computed. The mode set in the first decides which certificate file and password the second
 * uses. Both write their openings and their actions to the activity log.
 */
#include "fiskalmodul/AdministriranjeFiskalizatora.h"

#include "fiskal/TFiskalizacija.h"
#include "fiskal/TKWF.h"
#include "fiskalmodul/FiskalnePomocne.h"
#include "framework/Guard.h"
#include "framework/ShellHooks.h"
#include "platform/ado/TADOQuery.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace fiskalmodul {

// The radio button matching the engine's current mode is ticked before the handlers are attached.
// The handlers also listen to clicked, which setChecked doesn't emit, so merely opening the dialog
// neither changes the mode nor logs a change. The two buttons exclude each other because they
// share the group box as parent.
TfrmAdministriranjeFiskalizatorModRada::TfrmAdministriranjeFiskalizatorModRada(QWidget* owner,
                                                                               fiskal::TKWF& kwf)
    : QDialog(owner), kwf_(kwf) {
    setWindowTitle(QStringLiteral("Administriranje - Postavke moda rada fiskalizatora"));
    auto* l = new QVBoxLayout(this);
    auto* g = new QGroupBox(QStringLiteral("Mod rada fiskalizatora:"), this);
    auto* gl = new QVBoxLayout(g);
    rbFiskalizatorModProdukcijski = new QRadioButton(QStringLiteral("Produkcijski"), g);
    rbFiskalizatorModTestni = new QRadioButton(QStringLiteral("Testni"), g);
    gl->addWidget(rbFiskalizatorModProdukcijski);
    gl->addWidget(rbFiskalizatorModTestni);
    l->addWidget(g);
    auto* zatvori = new QPushButton(QStringLiteral("&Zatvori"), this);
    l->addWidget(zatvori);
    (kwf.TESTmod() ? rbFiskalizatorModTestni : rbFiskalizatorModProdukcijski)->setChecked(true);
    framework::shellHooks().UpisiAktivnost(framework::shellHooks().NazivRadneOrganizacije(),
                                           "Administriranje", "Postavke moda rada fiskalizatora", "Pristup",
                                           QString());
    framework::On(rbFiskalizatorModProdukcijski, &QRadioButton::clicked, this, [this] { postavi(false); });
    framework::On(rbFiskalizatorModTestni, &QRadioButton::clicked, this, [this] { postavi(true); });
    framework::On(zatvori, &QPushButton::clicked, this, [this] { accept(); });
}

// Runs on every click, even on the button already ticked, so repeating a choice sets the same mode
// again and adds another log entry.
void TfrmAdministriranjeFiskalizatorModRada::postavi(bool test) {
    // For the running program only; nothing is stored.
    kwf_.setTESTmod(test);
    framework::shellHooks().UpisiAktivnost(framework::shellHooks().NazivRadneOrganizacije(),
                                           "Administriranje", "Postavka moda rada fiskalizatora",
                                           test ? "Postavljen mod: Testni" : "Postavljen mod: Produkcijski",
                                           QString());
}

// Builds the form, fills the two mark lists from the database and connects the buttons last. The
// connection and the engine are kept as references, so both must outlive the dialog.
TfrmFiskalizatorIzracunZKI::TfrmFiskalizatorIzracunZKI(QWidget* owner, const QString& modul,
                                                       ado::TADOConnection& veza, fiskal::TKWF& kwf,
                                                       const QString& ro, const QString& oib)
    : QDialog(owner), FModul(modul), veza_(veza), kwf_(kwf), ro_(ro) {
    setWindowTitle(QStringLiteral("Fiskalizator - Izračun ZKI"));
    auto* l = new QVBoxLayout(this);
    auto* g =
        new QGroupBox(QString::fromUtf8("Podaci za izračun zaštitnog koda izdavatelja računa (ZKI):"), this);
    auto* f = new QFormLayout(g);
    edtROOIB = new QLineEdit(oib, g);
    dtpDatumIzdavanja = new QDateEdit(QDate::currentDate(), g);
    dtpVrijemeIzdavanja = new QTimeEdit(QTime::currentTime(), g);
    // Seconds are shown because the time goes into the calculation as entered; a receipt issued at
    // 14:05:09 must be entered to the second to reproduce its code.
    dtpVrijemeIzdavanja->setDisplayFormat("HH:mm:ss");
    auto* dv = new QHBoxLayout;
    dv->addWidget(dtpDatumIzdavanja);
    dv->addWidget(dtpVrijemeIzdavanja);
    edtOznakaProstora = new QLineEdit(g);
    edtOznakaBlagajne = new QLineEdit(g);
    // The combo boxes only offer known marks. The calculation reads the line edits beside them, so
    // a mark can also be typed by hand.
    leOznakaProstora = new QComboBox(g);
    leOznakaBlagajne = new QComboBox(g);
    auto* uzmiProstor = new QPushButton("<", g);
    auto* uzmiBlagajnu = new QPushButton("<", g);
    auto* rp = new QHBoxLayout;
    rp->addWidget(edtOznakaProstora);
    rp->addWidget(uzmiProstor);
    rp->addWidget(leOznakaProstora);
    auto* rb = new QHBoxLayout;
    rb->addWidget(edtOznakaBlagajne);
    rb->addWidget(uzmiBlagajnu);
    rb->addWidget(leOznakaBlagajne);
    edtBrojRacuna = new QLineEdit(g);
    // The decimal comma matches the Croatian locale that later parses this field.
    edtIznosUkupno = new QLineEdit("0,0", g);
    cbZKIBezDigitalnogPotpisa = new QCheckBox(g);
    edtZKI = new QLineEdit(g);
    edtZKI->setReadOnly(true);
    f->addRow(QStringLiteral("OIB poslovnog subjekta:"), edtROOIB);
    f->addRow(QStringLiteral("Datum i vrijeme izdavanja"), dv);
    f->addRow(QStringLiteral("Oznaka poslovnog prostora:"), rp);
    f->addRow(QString::fromUtf8("Oznaka naplatnog uređaja: "), rb);
    f->addRow(QString::fromUtf8("Oznaka računa: "), edtBrojRacuna);
    f->addRow(QString::fromUtf8("Ukupan iznos računa:"), edtIznosUkupno);
    f->addRow(QStringLiteral("Izračun bez digitalnog potpisa:"), cbZKIBezDigitalnogPotpisa);
    f->addRow(QString::fromUtf8("Zaštitni kod izdavatelja (ZKI):"), edtZKI);
    l->addWidget(g);
    auto* dolje = new QHBoxLayout;
    auto* izracunaj = new QPushButton(QString::fromUtf8("Izračunaj ZKI"), this);
    auto* zatvori = new QPushButton(QStringLiteral("&Zatvori"), this);
    dolje->addWidget(izracunaj);
    dolje->addWidget(zatvori);
    l->addLayout(dolje);

    // The entity's premises marks (with their certificates) and the module's device marks;
    // a single one of each is filled in at once.
    ado::TADOQuery q;
    q.SetConnection(&veza_);
    // The ID travels as item data behind each visible mark; the calculation needs it to find the
    // certificate of the premises. Premises without a mark are left out.
    q.SQL.SetText(
        "SELECT ID, FiskalnaOznakaPJ FROM FakturiranjePoslovneJedinice WHERE RadnaOrganizacijaID = :RO"
        " AND FiskalnaOznakaPJ IS NOT NULL ORDER BY FiskalnaOznakaPJ");
    q.Parameters.ParamByName("RO").SetValue(ro_);
    q.Open();
    for (q.First(); !q.Eof(); q.Next())
        leOznakaProstora->addItem(q.FieldByName("FiskalnaOznakaPJ").AsString(),
                                  q.FieldByName("ID").AsString());
    if (leOznakaProstora->count() == 1)
        edtOznakaProstora->setText(leOznakaProstora->itemText(0));
    ado::TADOQuery b;
    b.SetConnection(&veza_);
    // The table depends on the calling module: exactly "POS blagajna" reads POSBlagajnaBlagajne,
    // any other name reads FakturiranjeDokumenti. A table name can't be a bound parameter, so it
    // is chosen from two fixed words and modul itself never enters the SQL.
    b.SQL.SetText(QString("SELECT ID, FiskalnaOznakaBlagajne FROM ") +
                  (modul == QLatin1String("POS blagajna") ? "POSBlagajnaBlagajne" : "FakturiranjeDokumenti") +
                  " WHERE FiskalnaOznakaBlagajne IS NOT NULL ORDER BY FiskalnaOznakaBlagajne");
    b.Open();
    for (b.First(); !b.Eof(); b.Next())
        leOznakaBlagajne->addItem(b.FieldByName("FiskalnaOznakaBlagajne").AsString());
    if (leOznakaBlagajne->count() == 1)
        edtOznakaBlagajne->setText(leOznakaBlagajne->itemText(0));
    framework::shellHooks().UpisiAktivnost(framework::shellHooks().NazivRadneOrganizacije(), "Fiskalizator",
                                           QString::fromUtf8("Izračun ZKI"), "Pristup", QString());

    // The "<" buttons copy the selected mark into the line edit. With an empty list the current
    // text is empty, and the check keeps a typed mark from being wiped.
    framework::On(uzmiProstor, &QPushButton::clicked, this, [this] {
        if (!leOznakaProstora->currentText().isEmpty())
            edtOznakaProstora->setText(leOznakaProstora->currentText());
    });
    framework::On(uzmiBlagajnu, &QPushButton::clicked, this, [this] {
        if (!leOznakaBlagajne->currentText().isEmpty())
            edtOznakaBlagajne->setText(leOznakaBlagajne->currentText());
    });
    framework::On(izracunaj, &QPushButton::clicked, this,
                  [this] { btnGenerirajZastitniKodIzdavateljaClick(); });
    framework::On(zatvori, &QPushButton::clicked, this, [this] { accept(); });
}

// Gathers the form into a receipt, puts the certificate into the engine, then asks for the code
// and shows it. Text fields are trimmed, so stray spaces around a mark or number don't change the
// result.
void TfrmFiskalizatorIzracunZKI::btnGenerirajZastitniKodIzdavateljaClick() {
    fiskal::TRacun r;
    r.DatVrijeme = QDateTime(dtpDatumIzdavanja->date(), dtpVrijemeIzdavanja->time());
    r.Oib = edtROOIB->text().trimmed();
    // The order matters in this brace list: receipt number, premises mark, device mark.
    r.BrRac = {edtBrojRacuna->text().trimmed(), edtOznakaProstora->text().trimmed(),
               edtOznakaBlagajne->text().trimmed()};
    bool ok = false;
    // Parsed with a decimal comma whatever the system locale: "1.234,50" gives 1234.5, while "abc"
    // clears ok.
    const double iznos = QLocale(QLocale::Croatian).toDouble(edtIznosUkupno->text().trimmed(), &ok);
    r.IznosUkupno = ok ? iznos : 0; // an unreadable amount counts as 0
    // The certificate of the premises whose mark was chosen (the test one in test mode).
    const int i = std::max(0, leOznakaProstora->findText(edtOznakaProstora->text().trimmed()));
    fiskal::TCertifikat2 c;
    c.oib = r.Oib;
    if (leOznakaProstora->count() > 0) {
        const PodaciCertifikataJedinice p =
            CitajCertifikatJedinice(veza_, leOznakaProstora->itemData(i).toString());
        c.cert_path = p.mapa;
        // File and password switch together, since a password belongs to its own file.
        c.cert_file = kwf_.TESTmod() ? kwf_.TestCertifikat.cert_file : p.datoteka;
        c.cert_password = kwf_.TESTmod() ? kwf_.TestCertifikat.cert_password : p.lozinka;
    }
    // Must come before GetZastitniKodRacuna, which is handed the same engine. With no premises in
    // the list, only the OIB has been filled in here.
    kwf_.PostaviParametreCertifikata(c);
    const fiskal::TGenZastitniKodResult z =
        fiskal::TFiskalizacija::GetZastitniKodRacuna(kwf_, r, cbZKIBezDigitalnogPotpisa->isChecked());
    // The box is set from the result, so it shows how the code was really computed, which may
    // differ from what was ticked. The next calculation starts from this state.
    cbZKIBezDigitalnogPotpisa->setChecked(z.IzracunBezPotpisa);
    edtZKI->setText(z.ZastitniKod.str());
    framework::shellHooks().UpisiAktivnost(framework::shellHooks().NazivRadneOrganizacije(), "Fiskalizator",
                                           QString::fromUtf8("Izračun ZKI"),
                                           QString::fromUtf8("Izračunat ZKI"), "ZKI: " + z.ZastitniKod.str());
}

} // namespace fiskalmodul
