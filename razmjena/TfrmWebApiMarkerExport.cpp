/*
 * Loads web shop orders over HTTP and imports them into the database in two steps joined by a file
 * on disk. FormShow reads postavke_ and fixes the two file paths, so it has to run before an
 * import starts. The import button first collects reasons to refuse, then UcitajNarudzbe calls
 * DohvatiNarudzbe, which sends the request and writes the answer file. When that returns true, the
 * same file is read back, parsed and imported under settings fetched again from the database. The
 * B2C/B2B choice is read from the radio button at each step and is not stored.
 */
#include "razmjena/TfrmWebApiMarkerExport.h"

#include "razmjena/WebShopNarudzbe.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/TfrmProgress.h"
#include "funkcije/FormeIUpiti.h"
#include "platform/ado/TADOConnection.h"
#include "platform/net/NetError.h"
#include "platform/rtl/SqlLiteral.h"
#include "shell/CommonRights.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace razmjena {

// Builds the widgets only; settings, file paths and field values are filled in FormShow. conn_ is
// a reference, so the connection must outlive the form.
TfrmWebApiMarkerExport::TfrmWebApiMarkerExport(QWidget* owner, ado::TADOConnection& conn,
                                               const QString& radnaOrganizacijaID, const QString& korisnik)
    : TfrmInheritForm(owner), conn_(conn), radnaOrganizacijaID_(radnaOrganizacijaID), korisnik_(korisnik) {
    setObjectName("frmWebApiMarkerExport");
    setWindowTitle(QStringLiteral("Preuzimanje podataka sa web servera"));
    auto* l = new QVBoxLayout(this);
    auto* stranice = new QTabWidget;
    auto* str = new QWidget;
    stranice->addTab(str, QStringLiteral("Dohvat narudžbi s weba"));
    l->addWidget(stranice);
    auto* ls = new QVBoxLayout(str);
    auto* gbFilter = new QGroupBox(QStringLiteral("Filter narudžbi"));
    auto* gf = new QGridLayout(gbFilter);
    rbSve = new QRadioButton(QStringLiteral("Učitaj sve narudžbe"));
    rbVeceOdBroja = new QRadioButton(QStringLiteral("Učitaj narudžbe veće od broja:"));
    rbZadnjihSati = new QRadioButton(QStringLiteral("Učitaj narudžbe pristigle zadnjih"));
    rbBroj = new QRadioButton(QStringLiteral("Učitaj narudžbu broj:"));
    rbDoDatuma = new QRadioButton(QStringLiteral("Učitaj narudžbe do datuma:"));
    edtVeceOdBroja = new QLineEdit;
    edtZadnjihSati = new QLineEdit;
    edtBroj = new QLineEdit;
    dtpUcitajOdDatuma = new QDateEdit;
    dtpUcitajOdDatuma->setDisplayFormat("dd.MM.yyyy");
    gf->addWidget(rbSve, 0, 0);
    gf->addWidget(rbVeceOdBroja, 1, 0);
    gf->addWidget(edtVeceOdBroja, 1, 1);
    gf->addWidget(rbZadnjihSati, 2, 0);
    gf->addWidget(edtZadnjihSati, 2, 1);
    gf->addWidget(new QLabel(QStringLiteral("sati")), 2, 2);
    gf->addWidget(rbBroj, 3, 0);
    gf->addWidget(edtBroj, 3, 1);
    gf->addWidget(rbDoDatuma, 4, 0);
    gf->addWidget(dtpUcitajOdDatuma, 4, 1);
    // One button has to start out checked, because DohvatiNarudzbe takes the date filter whenever
    // none of the other four is checked.
    rbDoDatuma->setChecked(true);
    ls->addWidget(gbFilter);
    auto* gbOpcije = new QGroupBox(QStringLiteral("Opcije:"));
    auto* lo = new QVBoxLayout(gbOpcije);
    cbFormirajDatotekuZahtjeva = new QCheckBox(QStringLiteral("Formiraj datoteku zahtjeva"));
    cbPrikaziURL = new QCheckBox(QStringLiteral("Prikaži URL i parametre zahtjeva"));
    cbPrikaziMemoOkvir = new QCheckBox(QStringLiteral("Prikaži kontrolni memo okvir"));
    for (auto* c : {cbFormirajDatotekuZahtjeva, cbPrikaziURL, cbPrikaziMemoOkvir})
        lo->addWidget(c);
    ls->addWidget(gbOpcije);
    // Radio buttons exclude each other within one parent. The separate group box keeps B2C/B2B
    // independent of the five filter buttons above.
    auto* gbVrsta = new QGroupBox(QStringLiteral("Vrsta komunikacije:"));
    auto* lv = new QHBoxLayout(gbVrsta);
    rbB2C = new QRadioButton(QStringLiteral("Krajnji kupci - B2C"));
    rbB2B = new QRadioButton(QStringLiteral("Poslovni kupci - B2B"));
    rbB2C->setObjectName("rbB2C");
    rbB2B->setObjectName("rbB2B");
    rbB2C->setChecked(true);
    lv->addWidget(rbB2C);
    lv->addWidget(rbB2B);
    ls->addWidget(gbVrsta);
    btnExportNarudzbe = new QPushButton(QStringLiteral("Učitaj narudžbe"));
    ls->addWidget(btnExportNarudzbe);
    memo = new QPlainTextEdit;
    memo->setReadOnly(true);
    // Starts hidden to match the unchecked cbPrikaziMemoOkvir; cbPrikaziMemoOkvirClick keeps the
    // two in step afterwards.
    memo->hide();
    ls->addWidget(memo);
    btnZatvori = new QPushButton(QStringLiteral("Zatvori"));
    l->addWidget(btnZatvori);
    framework::On(btnExportNarudzbe, &QPushButton::clicked, this, [this] { btnExportNarudzbeClick(); });
    framework::On(btnZatvori, &QPushButton::clicked, this, [this] { close(); });
    framework::On(cbPrikaziMemoOkvir, &QCheckBox::toggled, this, [this] { cbPrikaziMemoOkvirClick(); });
    // The picker's keys reach eventFilter through the base form's watch of the whole application.
}

// Changes visibility only. The text of the last import stays in the memo, so ticking the box after
// a run still shows it.
void TfrmWebApiMarkerExport::cbPrikaziMemoOkvirClick() {
    memo->setVisible(cbPrikaziMemoOkvir->isChecked());
}

void TfrmWebApiMarkerExport::dtpUcitajOdDatumaKeyPress() {
    rbDoDatuma->setChecked(true);
}

// Sees events of other objects as well, hence the comparison with the picker. The key is not
// consumed: the result comes from the base form, and the picker still gets the key after the radio
// button has been switched.
bool TfrmWebApiMarkerExport::eventFilter(QObject* o, QEvent* e) {
    if (o == dtpUcitajOdDatuma && e->type() == QEvent::KeyPress)
        dtpUcitajOdDatumaKeyPress();
    return TfrmInheritForm::eventFilter(o, e);
}

// Loads the settings, and on success the paths and starting values. When the settings row or
// either of the two codes is missing, it leaves early with both paths still empty, so nothing may
// be imported from that state.
void TfrmWebApiMarkerExport::FormShow() {
    TfrmInheritForm::FormShow();
    postavke_ = UcitajWebApiPostavke(conn_, radnaOrganizacijaID_);
    {
        const QSignalBlocker b(dtpUcitajOdDatuma);
        // Starts the limit at tomorrow: opened on 31 January, the picker shows 1 February. The
        // blocker keeps this change made in code from being signalled as a user's edit.
        dtpUcitajOdDatuma->setDate(QDate::currentDate().addDays(1));
    }
    if (!postavke_.postoji || postavke_.WebApiAccessCode.isEmpty() || postavke_.WebApiUserCode.isEmpty()) {
        framework::ShowMessage(QStringLiteral(
            "Morate definirati postavke za web API.\r\n[Program -> Matični podaci -> Postavke web API]"));
        // The close is posted to the event loop so that it runs after the show handling has
        // returned, not in the middle of it.
        QTimer::singleShot(0, this, [this] { close(); });
        return;
    }
    // The user name is part of both file names, so users sharing the folder do not overwrite each
    // other's files. A new run by the same user replaces the earlier answer.
    datotekaZahtjeva_ = QDir(MapaIzvjestajaWeba()).filePath("xmlExport_zahtjev_" + korisnik_ + ".txt");
    datotekaOdgovora_ = QDir(MapaIzvjestajaWeba()).filePath("xmlExport_narudzba_" + korisnik_ + ".xml");
    // Both number fields start from the last order number kept in the settings; with 120 stored,
    // both show 120.
    edtVeceOdBroja->setText(QString::number(postavke_.WebApiZadnjiBrojNarudzbe));
    edtBroj->setText(QString::number(postavke_.WebApiZadnjiBrojNarudzbe));
    edtZadnjihSati->setText(QStringLiteral("24"));
}

namespace {

// Gathers the unit, the document and the two item IDs an import needs. It checks nothing itself:
// btnExportNarudzbeClick passes the result to RazloziZaPrekidUvoza, while UcitajNarudzbe passes a
// fresh one to UveziNarudzbe.
PostavkeUvozaNarudzbi PostavkeUvoza(ado::TADOConnection& conn, const QString& ro, bool zaB2C) {
    PostavkeUvozaNarudzbi p;
    p.radnaOrganizacijaID = ro;
    p.zaB2C = zaB2C;
    p.poslovnaJedinicaID =
        conn.ExecuteScalar("SELECT ProdajaDefaultPoslovnaJedinicaID FROM RadneOrganizacije WHERE ID = " +
                           rtl::QuotedStr(ro))
            .toString();
    // The column name is filled in for each query, and ordering by ID makes all three read the
    // same first row of the general settings. Only the document differs between B2C and B2B; the
    // two item IDs are shared.
    const QString e = "SELECT %1 FROM PostavkeOpceERacuni ORDER BY ID LIMIT 1";
    p.dokumentID =
        conn.ExecuteScalar(e.arg(zaB2C ? "WebNarudzbaDokumentID" : "WebNarudzbaB2BDokumentID")).toString();
    p.dostavaRobaID = conn.ExecuteScalar(e.arg("WebNarudzbaDostavaRobaID")).toString();
    p.nepoznataRobaID = conn.ExecuteScalar(e.arg("WebNarudzbaRobaID")).toString();
    return p;
}

} // namespace

// Checks everything before any request is sent. The tested URL must belong to the chosen kind of
// buyer, so the B2B address is judged only when B2B is selected.
void TfrmWebApiMarkerExport::btnExportNarudzbeClick() {
    const PostavkeUvozaNarudzbi p = PostavkeUvoza(conn_, radnaOrganizacijaID_, rbB2C->isChecked());
    const QStringList razlozi = RazloziZaPrekidUvoza(
        p, funkcije::UpitUUredjivanjuNaFormi("frmPostavkeWebAPI", "qMain", false),
        rbB2C->isChecked() ? postavke_.WebApiURLExportNarudzbe : postavke_.WebApiURLExportNarudzbeB2B);
    if (!razlozi.isEmpty()) {
        framework::ShowMessage("Ne možete nastaviti iz ovih razloga:\r\n" + razlozi.join("\r\n"));
        return;
    }
    UcitajNarudzbe();
}

bool TfrmWebApiMarkerExport::DohvatiNarudzbe() {
    FilterNarudzbi f;
    // The first checked button wins, and the date filter is the fallback. All the input fields are
    // copied below whatever the choice; vrsta records which filter was chosen.
    f.vrsta = rbSve->isChecked()           ? FilterNarudzbi::Sve
              : rbVeceOdBroja->isChecked() ? FilterNarudzbi::VeceOdBroja
              : rbZadnjihSati->isChecked() ? FilterNarudzbi::ZadnjihSati
              : rbBroj->isChecked()        ? FilterNarudzbi::Broj
                                           : FilterNarudzbi::DoDatuma;
    f.tekstBroja = edtVeceOdBroja->text();
    f.tekstSati = edtZadnjihSati->text();
    f.tekstJednog = edtBroj->text();
    f.datum = dtpUcitajOdDatuma->date();
    const ZahtjevNarudzbi z = SastaviZahtjevNarudzbi(postavke_, f, rbB2C->isChecked());
    // Leaves before anything is sent or written. The answer file of an earlier run may still
    // exist, but false keeps UcitajNarudzbe from reading it.
    if (!z.salje)
        return false;
    bool ima = false;
    try {
        const QByteArray odgovor = PosaljiZahtjevNarudzbi(z);
        // Written before the emptiness test, so an empty answer is stored too. An answer of
        // nothing but line breaks trims to zero bytes and counts as empty.
        ZapisiTekstWeba(datotekaOdgovora_, QString::fromUtf8(odgovor));
        ima = !odgovor.trimmed().isEmpty();
        if (!ima)
            framework::ShowMessage(QStringLiteral("Datoteka odgovora je prazna."));
    } catch (const netio::ENetError& e) {
        framework::ShowMessage("Greška: " + e.message());
    } catch (const std::exception& e) {
        framework::ShowMessage("Greška: " + QString::fromUtf8(e.what()));
    }
    // Built after the attempt and outside the try block, so the URL and parameters can be shown or
    // saved even when sending failed. A pair of a and 1 becomes the row a=1.
    QStringList redovi;
    for (const auto& [ime, vrijednost] : z.polja)
        redovi << ime + "=" + vrijednost;
    if (cbPrikaziURL->isChecked())
        framework::ShowMessage("URL: " + z.url + "\r\n\r\nParametri:\r\n" + redovi.join("\r\n"));
    if (cbFormirajDatotekuZahtjeva->isChecked())
        ZapisiTekstWeba(datotekaZahtjeva_, z.url + "\r\n" + redovi.join("\r\n"));
    return ima;
}

// Runs one download and import, and ends with the number imported. uvezeno stays 0 unless
// UveziNarudzbe returns, so a failed download, unreadable XML or an exception all reach the
// closing message with 0.
void TfrmWebApiMarkerExport::UcitajNarudzbe() {
    memo->clear();
    int uvezeno = 0;
    auto* napredak = new framework::TfrmProgressMali(this);
    napredak->setWindowTitle(QStringLiteral("WELMO - uvoz narudžbi sa web shopa"));
    napredak->Label1->setText(QStringLiteral("Uvoz narudžbi u tijeku..."));
    napredak->Progress->hide();
    napredak->show();
    const bool ima = DohvatiNarudzbe();
    if (ima) {
        try {
            QFile f(datotekaOdgovora_);
            QByteArray xml;
            if (f.open(QIODevice::ReadOnly))
                xml = f.readAll();
            // Drops the three-byte UTF-8 byte order mark, so the parser gets the XML from its
            // first character.
            if (xml.startsWith("\xEF\xBB\xBF"))
                xml.remove(0, 3);
            QList<NarudzbaWeba> narudzbe;
            if (!ProcitajNarudzbe(xml, narudzbe)) {
                memo->setPlainText(QString::fromUtf8(xml));
                framework::WarningBox(QStringLiteral("Neispravna struktura XML datoteke!"));
            } else {
                // The import settings are read again here, after the download, instead of being
                // carried over from the button's check.
                const RezultatUvozaNarudzbi r = UveziNarudzbe(
                    conn_, PostavkeUvoza(conn_, radnaOrganizacijaID_, rbB2C->isChecked()), narudzbe);
                memo->setPlainText(r.memo.join("\r\n"));
                for (const QString& poruka : r.poruke)
                    framework::ShowMessage(poruka);
                uvezeno = r.uvezeno;
            }
            // Reached after both branches above, but skipped when either of them throws.
            shell::UpisiAktivnost(postavke_.RadnaOrganizacija, "Robno", "Web API export",
                                  "Učitavanje narudžbi", "");
        } catch (const std::exception& e) {
            framework::ShowMessage("- Greška:\r\n" + QString::fromUtf8(e.what()));
        }
    }
    // Closed before the final message so the two windows do not overlap. deleteLater leaves the
    // deletion to the event loop.
    napredak->close();
    napredak->deleteLater();
    framework::ShowMessage(uvezeno > 0
                               ? "Uvoz narudžbi je obavljen.\r\nUvezeno narudžbi: " + QString::number(uvezeno)
                               : QStringLiteral("Nije bilo narudžbi za uvoz."));
}

} // namespace razmjena
