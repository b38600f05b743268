/*
 * Runs the fiscalization self-test and shows it in a dialog. Pokreni loads the service settings
 * from the database into the shared TKWF object, picks the test or the unit's certificate, reads
 * it and signs a probe text once, and then turns network, certificate and date checks into a list
 * of results. The dialog fills its unit box when first shown, passes the chosen unit to Pokreni
 * and paints one list entry and one text line per result. Because the settings are written into
 * the shared object, the echo check, the settings text and other users of that object see them
 * after a run.
 */
#include "fiskalmodul/FiskalizatorTestiranje.h"

#include "fiskal/KWFKonstante.h"
#include "fiskal/TFiskalizacija.h"
#include "fiskalmodul/FiskalnePomocne.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "funkcije/Fiskalizacija.h"
#include "platform/ado/TADOQuery.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace fiskalmodul {

namespace {

// Makes a folder ready for joining with a file name: "C:/cert" becomes "C:/cert/", while a folder
// already ending in either slash stays. An empty folder stays empty, otherwise the file name would
// turn into a path from the root.
QString saKosomCrtom(const QString& mapa) {
    if (mapa.isEmpty() || mapa.endsWith('/') || mapa.endsWith('\\'))
        return mapa;
    return mapa + '/';
}

QString tekstVremena(const QDateTime& t) {
    return t.toString(QStringLiteral("dd.MM.yyyy. HH:mm:ss"));
}

// Writes one line to the activity log through the shell hooks, under the name of the current
// entity.
void aktivnost(const QString& akcija) {
    framework::shellHooks().UpisiAktivnost(framework::shellHooks().NazivRadneOrganizacije(),
                                           QStringLiteral("Administriranje"),
                                           QStringLiteral("Fiskalizator - Testiranje"), akcija, QString());
}

} // namespace

// Keeps references to the connection and the TKWF object, so both must outlive this object.
TestiranjeFiskalizatora::TestiranjeFiskalizatora(ado::TADOConnection& veza, fiskal::TKWF& kwf, QString ro)
    : veza_(veza), kwf_(kwf), ro_(std::move(ro)) {}

fiskal::TCertifikat2 TestiranjeFiskalizatora::DohvatiCertifikatPoslovneJedinice(const QString& pjID) const {
    fiskal::TCertifikat2 c;
    ado::TADOQuery q;
    q.SetConnection(&veza_);
    q.SQL.SetText(
        "SELECT PJ.FisPutanjaCertifikat, PJ.FisCertifikatFile, PJ.FisCertifikatPass, PJ.FiskalnaOznakaPJ,"
        " coalesce(PJ.FisNoviEncodeDecodePass, 0) AS FisNoviEncodeDecodePass, RO.PorezniBroj AS OIB,"
        " RO.DatumPrimjeneFiskalizacije FROM FakturiranjePoslovneJedinice PJ"
        " JOIN RadneOrganizacije RO ON RO.ID = PJ.RadnaOrganizacijaID"
        " WHERE coalesce(PJ.FisCertifikatFile, '') <> ''"
        " AND (CAST(:PJ AS uuid) IS NULL OR PJ.ID = :PJ) LIMIT 1");
    // An empty unit goes in as null, because an empty text cannot be cast to uuid; the null also
    // switches the unit condition off, so a row of another unit with a certificate file can
    // answer.
    q.Parameters.ParamByName("PJ").SetValue(pjID.trimmed().isEmpty() ? QVariant() : QVariant(pjID));
    // A failed query is shown to the user and ends in an empty certificate, so the self-test goes
    // on and reports the certificate checks as failed.
    try {
        q.Open();
    } catch (const std::exception& e) {
        framework::ShowMessage(
            QString::fromUtf8("Greška u dohvatu podataka o certifikatu za fiskalizaciju.\r\n\r\n") +
            QString::fromUtf8(e.what()));
        return c;
    }
    if (q.IsEmpty())
        return c;
    c.cert_path = saKosomCrtom(q.FieldByName("FisPutanjaCertifikat").AsString());
    c.oib = q.FieldByName("OIB").AsString().trimmed();
    c.cert_file = q.FieldByName("FisCertifikatFile").AsString();
    // The unit's own flag tells which of two ways the stored password is decoded; a null flag was
    // read as 0.
    c.cert_password =
        funkcije::LozinkaCertifikataPJ(q.FieldByName("FisCertifikatPass").AsString(),
                                       q.FieldByName("FisNoviEncodeDecodePass").AsInteger() == 1);
    return c;
}

// The query gives one row per register, so a unit with two registers is named twice. An exception
// of the query goes to the caller, which Pokreni turns into a failed result.
QString TestiranjeFiskalizatora::ProvjeriArhiviranjeRacuna() const {
    ado::TADOQuery q;
    q.SetConnection(&veza_);
    q.SQL.SetText("SELECT PJ.Naziv, PJ.RobnoPutanjaZaExportRacuna FROM POSBlagajnaBlagajne B"
                  " JOIN FakturiranjePoslovneJedinice PJ ON PJ.ID = B.PoslovnaJedinicaID"
                  " WHERE coalesce(PJ.RobnoRadiExportRacuna, 0) = 1 ORDER BY PJ.Naziv");
    q.Open();
    QString s;
    for (q.First(); !q.Eof(); q.Next()) {
        const QString mapa = q.FieldByName("RobnoPutanjaZaExportRacuna").AsString().trimmed();
        // An empty setting, a missing path and a path to a plain file count alike as a folder that
        // does not exist.
        if (mapa.isEmpty() || !QFileInfo(mapa).isDir())
            s += "Za PJ " + q.FieldByName("Naziv").AsString() +
                 QString::fromUtf8(" označeno je arhiviranje računa a navedena je nepostojeća mapa.") +
                 "\r\n";
    }
    return s;
}

// Settings come first, then the certificate, then the checks, because the later checks read what
// the earlier steps stored. The result has twelve entries, or thirteen when the archiving check
// has something to report.
std::vector<RezultatProvjereFiskalizatora> TestiranjeFiskalizatora::Pokreni(const QString& pjID,
                                                                            QString* upozorenje) {
    ado::TADOQuery p;
    p.SetConnection(&veza_);
    p.SQL.SetText(
        "SELECT FisSOAP_URL, FisSOAP_Port, FisSOAP_Action, FisSOAP_Timeout, FisSOAP_URL_Test,"
        " FisSOAP_Port_Test, FisSOAP_Action_Test, FisSOAP_Timeout_Test, FisAdresaRutera FROM PostavkeOpce"
        " LIMIT 1");
    p.Open();
    // Reads a field of the single settings row; with no row it gives a null value, which becomes 0
    // or an empty text further down.
    const auto polje = [&p](const char* ime) {
        return p.IsEmpty() ? QVariant() : p.FieldByName(QLatin1String(ime)).Value();
    };
    if (upozorenje)
        upozorenje->clear();
    if (polje("FisSOAP_URL").isNull() && upozorenje)
        *upozorenje = QString::fromUtf8(
            "P O Z O R \r\nNisu definirane postavke fiskalizacije u općim postavkama (SOAP)!");
    fiskal::TCertifikat2 cert;
    const bool test = kwf_.TESTmod();
    // Works on a copy of the current parameters, so whatever the four assignments below do not
    // touch keeps its value.
    fiskal::TSOAPParametri s = test ? kwf_.SOAPTestParametri() : kwf_.SOAPParametri();
    const char* sufiks = test ? "_Test" : "";
    // Picks the column of the active mode: in test mode "FisSOAP_Port" is read from
    // "FisSOAP_Port_Test", in production from "FisSOAP_Port".
    const auto postavka = [&](const char* ime) { return polje((QByteArray(ime) + sufiks).constData()); };
    s.Timeout = postavka("FisSOAP_Timeout").toInt();
    s.URL = postavka("FisSOAP_URL").toString();
    s.Port = postavka("FisSOAP_Port").toInt();
    s.Action = postavka("FisSOAP_Action").toString();
    if (test) {
        kwf_.setSOAPTestParametri(s);
        cert.cert_path = saKosomCrtom(kwf_.Putanje().certifikati_dir);
        cert.cert_file = kwf_.TestCertifikat.cert_file;
        cert.cert_password = kwf_.TestCertifikat.cert_password;
        cert.oib = kwf_.TestCertifikat.oib;
    } else {
        kwf_.setSOAPParametri(s);
        cert = DohvatiCertifikatPoslovneJedinice(pjID);
    }
    // Overwritten from the settings on each run, so a router address set by a caller beforehand
    // does not last.
    AdresaRoutera = polje("FisAdresaRutera").toString().trimmed();

    const QString datoteka = cert.cert_path + cert.cert_file;
    fiskal::TX509Podaci x509;
    // This start value doubles as the mark of failure: it stays when signing throws, and the
    // signature check below compares with it.
    QString potpis = QStringLiteral("test");
    // Reading and signing share one try block. If the file cannot be read, no signature is
    // attempted and x509 keeps its initial state; the exception is logged and the checks still
    // run.
    try {
        x509 = fiskal::TFiskalizacija::VratiX509CertifikatIzPCKS12(datoteka, cert.cert_password);
        potpis = fiskal::TFiskalizacija::Potpisi_string_RSASHA1(&kwf_, QStringLiteral("test"), datoteka,
                                                                cert.cert_password);
    } catch (const std::exception& e) {
        kwf_.LogAddException(e);
    }
    // A test certificate configured without a tax number lends its own, so the tax number check
    // then passes whenever the certificate was read.
    if (test && cert.oib.isEmpty())
        cert.oib = QString(x509.x509_sub_OIB);

    std::vector<RezultatProvjereFiskalizatora> out;
    // Runs one check and appends its result; an exception counts as a failure and does not stop
    // the following checks. The line is put together from its halves: "Računalo " and "može
    // pristupiti Internetu (PING)." get "ne " between them on failure. The returned pointer holds
    // only until the next push_back, which may move the elements.
    const auto provjera = [&out](const char* naziv, const std::function<bool()>& f, const char* pocetak,
                                 const char* kraj) {
        RezultatProvjereFiskalizatora r;
        r.naziv = QString::fromUtf8(naziv);
        try {
            r.prosao = f();
        } catch (const std::exception&) {
            r.prosao = false;
        }
        r.redak = QString::fromUtf8(pocetak) + (r.prosao ? QString() : QStringLiteral("ne ")) +
                  QString::fromUtf8(kraj);
        out.push_back(r);
        return &out.back();
    };
    provjera(
        "TCP/IP localhost", [] { return fiskal::TFiskalizacija::Ping(QStringLiteral("127.0.0.1"), 500); },
        "Računalo ", "može koristiti mrežne protokole.");
    provjera(
        "Mreža router", [this] { return fiskal::TFiskalizacija::Ping(AdresaRoutera, 500); }, "Računalo ",
        "može pristupiti mreži/routeru.");
    provjera(
        "Internet Google DNS", [this] { return fiskal::TFiskalizacija::Ping(AdresaInternetPing, 500); },
        "Računalo ", "može pristupiti Internetu (PING).");
    provjera(
        "Internet Google HTTP", [this] { return fiskal::TFiskalizacija::HTTPPing(AdresaInternetHTTP, 1500); },
        "Računalo ", "može pristupiti Internetu (HTTP).");
    provjera(
        "ECHO CIS-a.", [this] { return fiskal::TFiskalizacija::Echo(&kwf_); }, "Porezna uprava ",
        "vraća ECHO odgovor.");
    // Looks at the file itself, apart from opening it, so a wrong path and a wrong password show
    // up as separate failures.
    provjera(
        "Dostupnost datoteke certifikata",
        [&] { return !cert.cert_file.isEmpty() && QFileInfo(datoteka).isFile(); }, "Datoteku certifikata ",
        "mogu pronaći.");
    // Uses the outcome of the single read above; the file is not opened again.
    provjera(
        "Pristup certifikatu.", [&] { return x509.UspjesnaObrada; }, "Certifikat se ",
        "može otvoriti (lozinka?).");
    const QDateTime sada = QDateTime::currentDateTime();
    // Both limits are strict, and a certificate that could not be read fails here as well.
    RezultatProvjereFiskalizatora* v = provjera(
        "Valjanost certifikata.",
        [&] { return x509.UspjesnaObrada && sada > x509.x509_notbefore && sada < x509.x509_notafter; },
        "Certifikat ", "vrijedi (vremenski).");
    // Details are added through the pointer at once, before the next check can move the vector.
    // They are added whether the check passed or not.
    v->detalji << "- vrijedi od: " + tekstVremena(x509.x509_notbefore)
               << "- vrijedi do: " + tekstVremena(x509.x509_notafter);
    if (Korisnik.compare(QLatin1String("sa"), Qt::CaseInsensitive) == 0)
        v->detalji << "- putanja: " + datoteka;
    provjera(
        "OIB certifikata.", [&] { return x509.UspjesnaObrada && QString(x509.x509_sub_OIB) == cert.oib; },
        "OIB certifikata ", "odgovara OIB-u posl. subjekta.");
    provjera(
        "Digitalni potpis ZKI.", [&] { return potpis != QLatin1String("test"); }, "Digitalni potpis se ",
        "može generirati.");
    // The two date results are built by hand because their failure texts are whole sentences, not
    // the same line with "ne " inside.
    const QVariant datum = JednaVrijednost(
        veza_, "SELECT DatumPrimjeneFiskalizacije FROM RadneOrganizacije WHERE ID = :RO", {{"RO", ro_}});
    {
        RezultatProvjereFiskalizatora r;
        r.naziv = QString::fromUtf8("Datum primjene fiskalizacije.");
        r.prosao = datum.isValid() && !datum.isNull();
        r.redak = r.prosao
                      ? QString::fromUtf8("Za poslovni subjekt je upisan datum fiskalizacije [") +
                            datum.toDate().toString(QStringLiteral("dd.MM.yyyy.")) + "]."
                      : QString::fromUtf8("Za poslovni subjekt nije upisan datum primjene fiskalizacije.");
        out.push_back(r);
    }
    {
        RezultatProvjereFiskalizatora r;
        r.naziv = QString::fromUtf8("Fiskalizacija na današnji datum.");
        try {
            r.prosao = funkcije::FiskalizacijaPrimjenjiva(veza_, ro_);
        } catch (const std::exception&) {
            r.prosao = false;
        }
        r.redak = r.prosao ? QString::fromUtf8("Fiskalizacija je na današnji datum aktivna.")
                           : QString::fromUtf8("Fiskalizacija na današnji datum nije aktivna.");
        out.push_back(r);
    }
    // Archiving adds a result only when there is something wrong: the list of units, or the error
    // text when the query failed.
    QString arhiva;
    try {
        arhiva = ProvjeriArhiviranjeRacuna();
    } catch (const std::exception& e) {
        arhiva = QString::fromUtf8(e.what());
    }
    if (!arhiva.isEmpty())
        out.push_back({QString::fromUtf8("Arhiviranje računa."), false, arhiva.trimmed(), {}});
    return out;
}

// Describes the settings as the TKWF object holds them now. In production no unit is passed, so
// the certificate shown need not be that of the unit chosen in the dialog.
QString TestiranjeFiskalizatora::PostavkeFiskalizatora() const {
    const bool test = kwf_.TESTmod();
    QString oib, put, dat;
    if (test) {
        oib = (kwf_.TestCertifikat.oib.isEmpty() ? QStringLiteral("(iz certifikata)")
                                                 : kwf_.TestCertifikat.oib) +
              QString::fromUtf8(" (proizvođač, hardkodiran)");
        put = kwf_.Putanje().certifikati_dir;
        dat = kwf_.TestCertifikat.cert_file;
    } else {
        const fiskal::TCertifikat2 c = DohvatiCertifikatPoslovneJedinice({});
        oib = c.oib;
        put = c.cert_path;
        dat = c.cert_file;
    }
    const fiskal::TSOAPParametri& s = kwf_.TekuciSOAPParametri();
    return "Mod rada: " + fiskal::NazivModa(test) + "\r\n\r\nCert. OIB: " + oib + "\r\nCert. path: " + put +
           "\r\nCert. file: " + dat + "\r\n\r\nSOAP URL: " + s.URL +
           "\r\nSOAP Port: " + QString::number(s.Port) + "\r\nSOAP Action: " + s.Action +
           "\r\n\r\nCertifik. dir: " + kwf_.Putanje().certifikati_dir +
           "\r\nZahtjevi dir:  " + kwf_.MapaZahtjeva() + "\r\nOdgovori dir:  " + kwf_.MapaOdgovora();
}

// ---- the dialog ----

TfrmAdministriranjeFiskalizatorTestiranje::TfrmAdministriranjeFiskalizatorTestiranje(
    QWidget* owner, ado::TADOConnection& veza, fiskal::TKWF& kwf, const QString& ro, const QString& defaultPJ,
    const QString& korisnik)
    : QDialog(owner), test(veza, kwf, ro), veza_(veza), kwf_(kwf), ro_(ro), defaultPJ_(defaultPJ) {
    // The member test was built from the constructor's arguments and not from veza_ and kwf_:
    // those are declared after it and were not yet bound at that point.
    test.Korisnik = korisnik;
    setWindowTitle(QStringLiteral("Administriranje - Fiskalizator - Testiranje"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    resize(720, 560);
    auto* glavni = new QVBoxLayout(this);
    auto* osnovno = new QGroupBox(QStringLiteral("Osnovno"), this);
    auto* lo = new QHBoxLayout(osnovno);
    lo->addWidget(new QLabel(QStringLiteral("Poslovna jedinica:"), osnovno));
    lePoslovnaJedinica = new QComboBox(osnovno);
    lo->addWidget(lePoslovnaJedinica, 1);
    glavni->addWidget(osnovno);
    auto* rez = new QGroupBox(QStringLiteral("Rezultati testiranja:"), this);
    auto* lr = new QHBoxLayout(rez);
    lvTestovi = new QTreeWidget(rez);
    lvTestovi->setHeaderHidden(true);
    lvTestovi->setRootIsDecorated(false);
    lvTestovi->setMaximumWidth(260);
    meRezultat = new QTextEdit(rez);
    meRezultat->setReadOnly(true);
    lr->addWidget(lvTestovi);
    lr->addWidget(meRezultat, 1);
    glavni->addWidget(rez, 1);
    auto* dolje = new QHBoxLayout;
    labModRada = new QLabel(this);
    // A QLabel has no clicked signal, so the mouse release is caught in eventFilter.
    labModRada->installEventFilter(this);
    labModRada->setCursor(Qt::PointingHandCursor);
    dolje->addWidget(labModRada, 1);
    btnPokreniTest = new QPushButton(QStringLiteral("Pokreni test"), this);
    btnPokreniTest->setDefault(true);
    btnZatvori = new QPushButton(QStringLiteral("Zatvori"), this);
    dolje->addWidget(btnPokreniTest);
    dolje->addWidget(btnZatvori);
    glavni->addLayout(dolje);
    framework::On(btnPokreniTest, &QPushButton::clicked, this, [this] { btnPokreniTestClick(); });
    framework::On(btnZatvori, &QPushButton::clicked, this, [this] { reject(); });
    qPoslovneJedinice_ = std::make_unique<ado::TADOQuery>();
    qPoslovneJedinice_->SetConnection(&veza_);
}

// Defined here because the header only declares TADOQuery, and destroying the unique_ptr needs the
// complete type.
TfrmAdministriranjeFiskalizatorTestiranje::~TfrmAdministriranjeFiskalizatorTestiranje() = default;

// Qt sends this event at each showing. The flag is set before FormShow runs, so the loading is
// done once even if it fails.
void TfrmAdministriranjeFiskalizatorTestiranje::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!prikazan_) {
        prikazan_ = true;
        framework::Guard([this] { FormShow(); });
    }
}

// The event is passed on after the click is handled, so the label still gets its normal treatment.
bool TfrmAdministriranjeFiskalizatorTestiranje::eventFilter(QObject* o, QEvent* e) {
    if (o == labModRada && e->type() == QEvent::MouseButtonRelease)
        framework::Guard([this] { labModRadaClick(); });
    return QDialog::eventFilter(o, e);
}

// Fills the unit box in the order of the query, which lets a record number be turned into a box
// index: record 3 is index 2. A unit with a null status counts as active.
void TfrmAdministriranjeFiskalizatorTestiranje::FormShow() {
    ado::TADOQuery& q = *qPoslovneJedinice_;
    q.SQL.SetText(
        "SELECT ID, Oznaka, Naziv FROM FakturiranjePoslovneJedinice WHERE RadnaOrganizacijaID = :RO"
        " AND coalesce(StatusNijeAktivna, 0) <> 1 AND coalesce(FisCertifikatFile, '') <> '' ORDER BY Naziv");
    q.Parameters.ParamByName("RO").SetValue(ro_);
    q.Open();
    lePoslovnaJedinica->clear();
    for (q.First(); !q.Eof(); q.Next())
        lePoslovnaJedinica->addItem(q.FieldByName("Oznaka").AsString() + " - " +
                                        q.FieldByName("Naziv").AsString(),
                                    q.FieldByName("ID").AsString());
    // Without a default unit, or when it is not in the list, nothing stays selected and the test
    // runs with an empty unit.
    lePoslovnaJedinica->setCurrentIndex(-1);
    if (!defaultPJ_.trimmed().isEmpty() && q.Locate("ID", defaultPJ_, ado::loCaseInsensitive))
        lePoslovnaJedinica->setCurrentIndex(q.RecNo() - 1);
    const bool t = kwf_.TESTmod();
    // The production mode is named only once its settings are entered.
    const QString mod = OpisModaFiskalizacije(veza_, t);
    // In production mode a description other than the plain mode name means that the settings are
    // not entered; the title then leaves the mode out and the label tells where to enter them.
    const bool bezPostavki = !t && mod != fiskal::NazivModa(false);
    setWindowTitle(bezPostavki ? QStringLiteral("Administriranje - Fiskalizator - Testiranje")
                               : QStringLiteral("Administriranje - Fiskalizator - Testiranje za ") + mod +
                                     QStringLiteral(" fiskalizacije"));
    labModRada->setText(bezPostavki ? QString::fromUtf8("Postavke fiskalizacije za produkciju nisu upisane "
                                                        "(Program -> Postavke -> Fiskalizacija)")
                                    : QStringLiteral("Trenutno koristite ") + mod);
    QPalette p = labModRada->palette();
    p.setColor(QPalette::WindowText, t || bezPostavki ? QColor(Qt::red) : QColor(Qt::darkGreen));
    labModRada->setPalette(p);
    meRezultat->clear();
    aktivnost(QStringLiteral("Pristup"));
}

void TfrmAdministriranjeFiskalizatorTestiranje::btnPokreniTestClick() {
    // The activity is logged from the destructor, so the entry is written also when the test
    // throws.
    struct Zapis {
        ~Zapis() { aktivnost(QStringLiteral("Testiranje obavljeno")); }
    } zapis;
    QString upozorenje;
    meRezultat->clear();
    lvTestovi->clear();
    const std::vector<RezultatProvjereFiskalizatora> r = test.Pokreni(
        lePoslovnaJedinica->currentIndex() >= 0 ? lePoslovnaJedinica->currentData().toString() : QString(),
        &upozorenje);
    if (!upozorenje.isEmpty())
        framework::ShowMessage(upozorenje);
    for (const RezultatProvjereFiskalizatora& p : r) {
        auto* i = new QTreeWidgetItem(lvTestovi, {p.naziv});
        i->setIcon(0, style()->standardIcon(p.prosao ? QStyle::SP_DialogApplyButton
                                                     : QStyle::SP_DialogCancelButton));
        // The colour holds for text appended afterwards, so it is set again before the result line
        // and before its details.
        meRezultat->setTextColor(p.prosao ? QColor(Qt::blue) : QColor(Qt::red));
        meRezultat->append(p.redak);
        meRezultat->setTextColor(Qt::gray);
        for (const QString& d : p.detalji)
            meRezultat->append(d);
    }
}

void TfrmAdministriranjeFiskalizatorTestiranje::labModRadaClick() {
    framework::ShowMessage(test.PostavkeFiskalizatora());
}

} // namespace fiskalmodul
