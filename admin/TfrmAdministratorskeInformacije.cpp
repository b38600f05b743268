#include "admin/TfrmAdministratorskeInformacije.h"

#include "framework/Poruke.h"
#include "framework/izvjestaj/PrinterList.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "funkcije/IntegritetBaze.h"
#include "funkcije/Korisnici.h"
#include "funkcije/Okruzenje.h"
#include "funkcije/Preuzimanje.h"
#include "funkcije/Servisi.h"
#include "funkcije/Tablice.h"
#include "funkcije/Trigeri.h"
#include "shell/CommonForms.h"
#include "shell/CommonPrint.h"
#include "shell/CommonRights.h"
#include "shell/PostavkeIni.h"
#include "shell/RawPrint.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QNetworkInterface>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStorageInfo>
#include <QSysInfo>
#include <QTabWidget>
#include <QThread>
#include <QVBoxLayout>
#include <memory>
#include <tuple>

namespace admin {

namespace {

// The command line as started, a password after "/login <user>" shown as asterisks.
QString komandnaLinija() {
    QStringList a = QCoreApplication::arguments();
    for (int i = 0; i + 2 < a.size(); ++i)
        if (a[i].compare("/login", Qt::CaseInsensitive) == 0)
            a[i + 2] = QString(a[i + 2].size(), '*');
    return a.join(' ');
}

QPlainTextEdit* popisInformacija(QWidget* w, QVBoxLayout* l, const char* naslov) {
    l->addWidget(new QLabel(QString::fromUtf8(naslov), w));
    auto* m = new QPlainTextEdit(w);
    m->setReadOnly(true);
    l->addWidget(m);
    return m;
}

// The program's switches with their descriptions, in the order of the page; a caption clicked
// goes to the clipboard as shown.
const char* const kPrekidaci[][2] = {
    {"/NeProvjeravajNadogradnju", "- ne provjeravaj nadogradnju Welmoa na nove verzije"},
    {"/login", "- bezuvjetan prikaz dijaloga za logiranje"},
    {"/login username password", "- logira navedenog korisnika"},
    {"/nobg", "- bez slike u pozadine (npr. za Remote Desktop)"},
    {"/godina=GGGG", "- mijenja postavke datuma i godine svih modula"},
    {"/POS printer oznaka=n", "- oznaka POS printera za ispis računa\n* Ako je navedena, ima prednost nad "
                              "oznakom POS printera u POS blagajni"},
    {"/POS printer narudzbe oznaka=n",
     "- oznaka POS printera za ispis narudžbi kuhinji\n* Ako nije navedena, "
     "narudžbe kuhinji se ispisuju na printer za račune."},
    {"/POS printer sanka oznaka=n", "- oznaka POS printera za ispis narudžbi šanku\n* Ako nije navedena, "
                                    "narudžbe šanku se neće ispisivati."},
    {"/A4 printer oznaka=n",
     "- oznaka A4 printera\n* Ako je navedena, dokumenti se ispisuju na printer naveden pod 'A4 printeri'"},
    {"/NeProvjeravajRobnoUpdate", "- ako je navedena, neće se provjeravati izmjene u zaglavljima i stavkama"},
    {"/POS blagajna=n",
     "- oznaka POS blagajne koja će se otvoriti izborom POS knjiženja\n  (ako nije navedena, "
     "prikazat će se dijalog za izbor POS blagajne)"},
    {"/dostava",
     "- ako je navedena, u POS blagajni na zaključku računa prikazuje se checkbox\n  kojim možemo "
     "označiti dostavu i time na sve stavke zaračunati PDV od 25%"},
    {"/GOT oznakaPJ=\"oznaka\" oznakaDOK=\"oznaka\"",
     "- oznaka poslovne jedinice koja će se inicirati ulaskom u Gotovinske račune\n  (ako nije navedena, "
     "inicira se "
     "poslovna jedinica definirana u Poslovnom subjektu)\n- oznaka dokumenta fakturiranja u Gotovinskim "
     "računima"},
    {"/SCREEN font=\"n\" dpi=\"n\"", "- visina fonta u programu 6..18, rezolucija 72-146 dpi.\n  nije bitan "
                                     "redoslijed font i dpi, oba su neobavezna."},
    {"/SCREEN width=\"nnnn\" height=\"n\" top=\"n\" left=\"n\"", "- visina, širina, top i left zaslona "},
    {"/FISKALTEST", "- fiskalizator u testnom modu"},
    {"/IskljuciPrikazIzuzetaka", "- u slučaju greške \"Float point division by zero\" kod prikaza izvješća"},
    {"/INI datoteka=\"postavkeXXX.ini\"",
     "- ako za isti WELMO želimo više INI datoteka (ako se ne navede ide postavke.ini)"},
    {"/BROWSER Zoom=n", "- automatski zum u izvještajima (simulacija Ctrl i Plus), 1-3"},
};

// The working set of this process in MiB, from the kernel's account of it.
double zauzeceMemorije() {
    QFile f("/proc/self/status");
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& red : f.readAll().split('\n'))
        if (red.startsWith("VmRSS:"))
            return red.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

QString lokalnaIPAdresa() {
    for (const QHostAddress& a : QNetworkInterface::allAddresses())
        if (a.protocol() == QAbstractSocket::IPv4Protocol && !a.isLoopback())
            return a.toString();
    return {};
}

QString PodatakIli(ado::TADOConnection& conn, const char* tablica, const char* kolona, const char* kljuc,
                   const QString& vrijednost, const char* inace) {
    const QString p =
        vrijednost.trimmed().isEmpty()
            ? QString()
            : funkcije::DohvatiPodatakKolone(conn, QString::fromLatin1(tablica), QString::fromLatin1(kolona),
                                             QString::fromLatin1(kljuc), vrijednost)
                  .trimmed();
    return p.isEmpty() ? QString::fromUtf8(inace) : p;
}

// Page 2: the printers and the till in force, each value a label named by its line.
QWidget* stranicaPOS(QWidget* roditelj, ado::TADOConnection& conn) {
    const StanjeRadnogMjesta s = stanjeRadnogMjesta() ? stanjeRadnogMjesta()() : StanjeRadnogMjesta{};
    auto* w = new QWidget(roditelj);
    auto* l = new QVBoxLayout(w);
    const auto grupa = [&](const char* naslov) {
        auto* g = new QGroupBox(QString::fromUtf8(naslov), w);
        l->addWidget(g);
        return new QFormLayout(g);
    };
    const auto red = [&](QFormLayout* f, const char* natpis, const QString& ime, const QString& tekst) {
        auto* v = new QLabel(tekst, w);
        v->setObjectName(ime);
        f->addRow(QString::fromUtf8(natpis), v);
    };
    const auto oznaka = [](int o) { return o > 0 ? QString::number(o) : QStringLiteral("[?]"); };
    const std::tuple<const char*, const char*, const StanjeRadnogMjesta::Printer&> posPrinteri[] = {
        {"POS printer za račune", "racuni", s.racuni},
        {"POS printer za narudžbe kuhinji", "kuhinja", s.kuhinja},
        {"POS printer za narudžbe šanku", "sank", s.sank},
    };
    for (const auto& [naslov, ime, p] : posPrinteri) {
        QFormLayout* f = grupa(naslov);
        red(f, "- Indeks i naziv printera:", QString::fromLatin1(ime) + "/printer",
            QString::number(p.indeks) + "  " + p.naziv);
        red(f, "- Oznaka i kodna stranica:", QString::fromLatin1(ime) + "/oznaka",
            oznaka(p.oznaka) + "  " +
                PodatakIli(conn, "POSPrinteri", "KodnaStranica", "Oznaka",
                           p.oznaka > 0 ? QString::number(p.oznaka) : QString(), "[nije definirana]"));
    }
    red(grupa("A4 printer"), "- Indeks, oznaka i naziv pr.:", "a4/printer",
        QString::number(s.a4.indeks) + "  " + oznaka(s.a4.oznaka) + "  " + s.a4.naziv);
    QFormLayout* blagajna = grupa("POS blagajna");
    red(blagajna, "- Oznaka POS blagajne:", "blagajna/oznaka",
        s.oznakaBlagajne > 0 ? QString::number(s.oznakaBlagajne) : QStringLiteral("(nije definirana)"));
    red(blagajna, "- Poslovna jedinica:", "blagajna/jedinica",
        PodatakIli(conn, "FakturiranjePoslovneJedinice", "Naziv", "ID", s.poslovnaJedinicaBlagajneID,
                   "(nije definirana)"));
    QFormLayout* gotovinski = grupa("Gotovinski računi");
    red(gotovinski, "- Poslovna jedinica:", "gotovinski/jedinica",
        PodatakIli(conn, "FakturiranjePoslovneJedinice", "Naziv", "ID", s.gotovinskaPoslovnaJedinicaID,
                   "(nije definirana)"));
    red(gotovinski, "- Dokument fakturiranja:", "gotovinski/dokument",
        PodatakIli(conn, "FakturiranjeDokumenti", "Naziv", "ID", s.gotovinskiDokumentID, "(nije definiran)"));
    QFormLayout* ostalo = grupa("Ostalo");
    red(ostalo, "- Djelatnik:", "ostalo/djelatnik",
        PodatakIli(conn, "FakturiranjeDjelatnici", "Ime", "ID", s.djelatnikID, "(nije definiran)"));
    const auto ukljucena = [](bool b) {
        return b ? QStringLiteral("uključena") : QStringLiteral("isključena");
    };
    red(ostalo, "- Dostava:", "ostalo/dostava", ukljucena(s.dostava));
    red(ostalo, "- Kontrola odlaska u minus:", "ostalo/minus", ukljucena(s.kontrolaOdlaskaUMinus));
    l->addWidget(new QLabel("Ako je indeks printera = -1 tada se ispisuje na defaultni printer postavljen u "
                            "Windowsima",
                            w));
    l->addStretch();
    return w;
}

} // namespace

std::function<StanjeRadnogMjesta()>& stanjeRadnogMjesta() {
    static std::function<StanjeRadnogMjesta()> f;
    return f;
}

std::function<QString(const QString&)>& javnaIPAdresa() {
    static std::function<QString(const QString&)> f = [](const QString& servis) {
        return servis.isEmpty() ? QString() : funkcije::DohvatiJavnuIPAdresu(servis);
    };
    return f;
}

TfrmAdministratorskeInformacije::TfrmAdministratorskeInformacije(QWidget* owner, ado::TADOConnection& conn)
    : QDialog(owner), conn_(conn) {
    setWindowTitle("Administratorske informacije");
    auto* l = new QVBoxLayout(this);
    pcMain = new QTabWidget(this);
    l->addWidget(pcMain);

    auto* parametri = new QWidget(pcMain);
    auto* pl = new QVBoxLayout(parametri);
    lblKomandnaLinija = new QLabel(komandnaLinija(), parametri);
    lblKomandnaLinija->setWordWrap(true);
    pl->addWidget(lblKomandnaLinija);
    auto* stupci = new QHBoxLayout;
    QVBoxLayout* stupac = nullptr;
    int redni = 0;
    for (const auto& [prekidac, opis] : kPrekidaci) {
        if (redni++ % 10 == 0)
            stupci->addLayout(stupac = new QVBoxLayout);
        auto* b = new QPushButton(QString::fromUtf8(prekidac), parametri);
        b->setFlat(true);
        b->setStyleSheet("text-align: left; font-weight: bold");
        connect(b, &QPushButton::clicked, this,
                [t = b->text()] { QGuiApplication::clipboard()->setText(t); });
        prekidaci << b;
        stupac->addWidget(b);
        stupac->addWidget(new QLabel(QString::fromUtf8(opis), parametri));
    }
    stupac->addStretch();
    pl->addLayout(stupci);
    pl->addWidget(new QLabel("POZOR:\n- nazivi su osjetljivi na veličinu slova\n"
                             "- ispred i iza znaka jednakosti ne koristite razmak",
                             parametri));
    pl->addWidget(new QLabel("POMOĆ: Klik na oznaku parametra istu sprema u Clipboard", parametri));
    pl->addStretch();
    pcMain->addTab(parametri, "Parametri za poziv &WELMO-a");
    pnlPOS = stranicaPOS(pcMain, conn);
    pcMain->addTab(pnlPOS, "&POS printer i blagajna");
    pcMain->addTab(stranicaPrintera(), "&Dostupni printeri");

    // The locale the program formats with: Croatian numbers and dates need Croatian settings.
    auto* regionalne = new QWidget(pcMain);
    auto* rf = new QFormLayout(regionalne);
    const QLocale jezik;
    rf->addRow("Jezik:", new QLabel(QLocale::languageToString(jezik.language()), regionalne));
    rf->addRow("Država:", new QLabel(QLocale::territoryToString(jezik.territory()), regionalne));
    rf->addRow("Kod države:", new QLabel(QLocale::territoryToCode(jezik.territory()), regionalne));
    rf->addRow("Decimalni znak:", new QLabel(jezik.decimalPoint(), regionalne));
    rf->addRow("Format datuma:", new QLabel(jezik.dateFormat(QLocale::ShortFormat), regionalne));
#ifdef Q_OS_WIN
    const QString postavljanje = QStringLiteral("- Windows 10/11: Control Panel -> Regional and Language -> "
                                                "Administrative -> Change system locale (za non Unicode): "
                                                "izabrati Croatian");
#else
    const QString postavljanje = QStringLiteral("- Postavite jezik sustava (LANG) na hr_HR.UTF-8.");
#endif
    lblRegionalnoUpozorenje = new QLabel("REGIONALNE POSTAVKE MORAJU BITI POSTAVLJENE NA HRVATSKI!\n" +
                                             postavljanje + "\n- Decimalni separator mora biti zarez.",
                                         regionalne);
    lblRegionalnoUpozorenje->setVisible(jezik.territory() != QLocale::Croatia || jezik.decimalPoint() != ",");
    rf->addRow(lblRegionalnoUpozorenje);
    pcMain->addTab(regionalne, "&Regionalne postavke");

    // The session's own connection as the server sees it.
    auto* sql = new QWidget(pcMain);
    auto* sf = new QFormLayout(sql);
    const auto v = [&](const char* izraz) { return conn.ExecuteScalar(izraz).toString(); };
    QString transport, klijent, lokalna;
    try {
        klijent = v("SELECT inet_client_addr()::text");
        transport = klijent.isEmpty() ? "Unix socket" : "TCP";
        lokalna = v("SELECT inet_server_addr()::text");
    } catch (const std::exception&) {
        transport = klijent = lokalna = "GREŠKA U DOHVATU PROTOKOLA";
    }
    sf->addRow("NET transport:", new QLabel(transport, sql));
    sf->addRow("Client NET address:", new QLabel(klijent, sql));
    sf->addRow("Local NET address:", new QLabel(lokalna, sql));
    sf->addRow("Naziv baze:", new QLabel(conn.Params().Database, sql));
    QString korisnikovRacunalo;
    try {
        QStringList linije;
        for (const auto& [naziv, izraz] :
             {std::pair{"Version  ", "SELECT current_setting('server_version')"},
              std::pair{"Edition  ", "SELECT version()"},
              std::pair{
                  "Server   ",
                  "SELECT coalesce(host(inet_server_addr()), 'localhost') || ':' || current_setting('port')"},
              std::pair{"Instance ", "SELECT current_setting('port')"},
              std::pair{"SQL host ", "SELECT coalesce(inet_server_addr()::text, 'localhost')"}})
            linije << QString::fromLatin1(naziv) + ": " + v(izraz);
        korisnikovRacunalo = QSysInfo::machineHostName();
        linije << "User host: " + korisnikovRacunalo;
        lblVerzijaServera = new QPlainTextEdit(linije.join('\n'), sql);
    } catch (const std::exception&) {
        lblVerzijaServera = new QPlainTextEdit("Greška u dohvatu podataka o SQL serveru.", sql);
    }
    lblVerzijaServera->setReadOnly(true);
    sf->addRow(new QLabel("VERZIJA SQL SERVERA:", sql));
    sf->addRow(lblVerzijaServera);
    pcMain->addTab(sql, "&SQL konekcija");

    auto* korisnik = new QWidget(pcMain);
    auto* kf = new QFormLayout(korisnik);
    kf->addRow(new QLabel("Podaci o trenutnom korisniku", korisnik));
    lblKorisnik = new QLabel(conn.ExecuteScalar("SELECT session_user").toString(), korisnik);
    kf->addRow("Name:", lblKorisnik);
    kf->addRow("Remote desktop klijent:",
               new QLabel(shell::JeUdaljenaSesija()
                              ? "[" + shell::NazivRDPKlijenta() + "]"
                              : QStringLiteral("[konekcija nije preko remote desktopa]"),
                          korisnik));
    kf->addRow("Parametri.User:", new QLabel(conn.Params().User, korisnik));
    kf->addRow("User Host Name:", new QLabel(korisnikovRacunalo, korisnik));
    kf->addRow("Naziv baze:", new QLabel(conn.Params().Database, korisnik));
    pcMain->addTab(korisnik, "&Korisnik");

    auto* ostalo = new QWidget(pcMain);
    auto* of = new QFormLayout(ostalo);
    QString neKontrolira;
    try {
        neKontrolira =
            conn.ExecuteScalar("SELECT coalesce(NeKontrolirajSistemskoVrijeme, 0) FROM PostavkeOpce LIMIT 1")
                .toString();
    } catch (const std::exception&) {
        // Without the settings the control stays on, as the program keeps it.
    }
    auto* datum = new QHBoxLayout;
    lblKontrolaDatuma = new QLabel(neKontrolira == "1" || neKontrolira == "true" ? "NE" : "DA", ostalo);
    datum->addWidget(lblKontrolaDatuma);
    auto* pomocDatuma = new QPushButton("?", ostalo);
    connect(pomocDatuma, &QPushButton::clicked, this, [] {
        framework::ShowMessage(
            "Ova informacija može biti korisna kada se pojavi poruka:\r\n\r\nSistemski datum je manji od "
            "zadnjeg datuma ažuriranja podataka!\r\nProvjerite postavke datuma na "
            "računalu.\r\n...\r\nProgram "
            "ne može nastaviti s radom zbog mogućeg problema s hardverom.\r\n\r\n* Ako pod Program -> Opće "
            "postavke -> Robno knjigovodstvo nije označena opcija Ne kontroliraj sistemski datum i vrijeme "
            "nećete moći izdavati račune ako je došlo do navedene promjene vremena!");
    });
    datum->addWidget(pomocDatuma);
    datum->addStretch();
    of->addRow("Uključena kontrola sistem. datuma:", datum);
    // The form scale of "/SCREEN dpi=" or of the screen layout: the window's font follows it.
    const int skala = shell::PostotakPrikaza;
    lblSkaliranje = new QLabel(skala > 0 ? "ScaledBy(" + QString::number(skala) + ", 100)"
                                         : QStringLiteral("Nije postavljeno skaliranje."),
                               ostalo);
    of->addRow("Skaliranje formi:", lblSkaliranje);
    if (QScreen* zaslon = QGuiApplication::primaryScreen())
        of->addRow("DPI zaslona:", new QLabel(QString::number(qRound(zaslon->logicalDotsPerInch())), ostalo));
    auto* gIp = new QGroupBox("IP adrese i memorija:", ostalo);
    auto* fIp = new QFormLayout(gIp);
    fIp->addRow("Lokalna IP adresa:", new QLabel(lokalnaIPAdresa(), gIp));
    fIp->addRow("Naziv lokalnog računala:", new QLabel(QSysInfo::machineHostName(), gIp));
    lblMemorija = new QLabel(QLocale().toString(zauzeceMemorije(), 'f', 2) + " MB", gIp);
    fIp->addRow("Zauzeće memorije (WELMO):", lblMemorija);
    lblJavnaIPAdresa = new QLabel(gIp);
    fIp->addRow("Javna IP adresa:", lblJavnaIPAdresa);
    of->addRow(gIp);
    // The service may take seconds or not answer: the window opens at once and shows the
    // address when it comes, unless it was closed meanwhile.
    {
        auto adresa = std::make_shared<QString>();
        // The settings file is read here, on the window's thread.
        const QString servis = shell::citajPostavku("UpdateIpAdreseBaze/IPInfoServis").toString().trimmed();
        QThread* nit = QThread::create([adresa, servis, dohvati = javnaIPAdresa()] {
            if (dohvati)
                *adresa = dohvati(servis);
        });
        connect(nit, &QThread::finished, lblJavnaIPAdresa, [this, adresa] {
            lblJavnaIPAdresa->setText(*adresa);
            lblJavnaIPAdresa->setProperty("dohvaceno", true);
        });
        connect(nit, &QThread::finished, nit, &QObject::deleteLater);
        nit->start();
    }
    auto* gDisk = new QGroupBox("Zauzeće diskova:", ostalo);
    auto* lDisk = new QVBoxLayout(gDisk);
    // The system's disk and the program's, once when the program is on the system's disk.
    QStringList diskovi;
    for (const QString& put : {QDir::rootPath(), QCoreApplication::applicationDirPath()}) {
        const QStorageInfo disk(put);
        if (diskovi.contains(disk.rootPath()))
            continue;
        diskovi << disk.rootPath();
        const double gb = 1073741824.0, ukupno = disk.bytesTotal() / gb,
                     zauzeto = ukupno - disk.bytesFree() / gb;
        auto* mjera = new QProgressBar(gDisk);
        mjera->setRange(0, qRound(ukupno));
        mjera->setValue(qRound(zauzeto));
        mjera->setFormat(QLocale().toString(zauzeto, 'f', 2) + " / " + QLocale().toString(ukupno, 'f', 2) +
                         " GB");
        if (zauzeto > 0.9 * ukupno)
            mjera->setStyleSheet("QProgressBar::chunk { background: red; }");
        lDisk->addWidget(new QLabel("Zauzeće diska " + disk.rootPath(), gDisk));
        lDisk->addWidget(mjera);
    }
    of->addRow(gDisk);
    pcMain->addTab(ostalo, "Ostalo");

    auto* baza = new QWidget(pcMain);
    auto* bl = new QVBoxLayout(baza);
    bl->addWidget(new QLabel("Podaci o ispravnosti baze", baza));
    bl->addWidget(
        new QLabel("POZOR: Postojanje tablica bez primarnog ključa te isključenih relacija ili trigera može "
                   "upućivati na neispravnost baze!",
                   baza));
    mBezPrimarnogKljuca = popisInformacija(baza, bl, "POPIS TABLICA BEZ PRIMARNOG KLJUČA:");
    mIskljuceneRelacije = popisInformacija(baza, bl, "POPIS TABLICA S ISKLJUČENIM RELACIJAMA:");
    mIskljuceniTrigeri = popisInformacija(baza, bl, "POPIS TABLICA S ISKLJUČENIM TRIGERIMA:");
    auto* gumbi = new QHBoxLayout;
    const std::pair<const char*, void (TfrmAdministratorskeInformacije::*)()> radnje[] = {
        {"Uključi isključene relacije", &TfrmAdministratorskeInformacije::btnUkljuciRelacijeClick},
        {"Uključi isključene trigere", &TfrmAdministratorskeInformacije::btnUkljuciTrigereClick},
        {"Provjeri okidanje trigera", &TfrmAdministratorskeInformacije::btnProvjeriOkidanjeClick},
        {"Poništi CONTEXT_INFO", &TfrmAdministratorskeInformacije::btnPonistiContextInfoClick},
        {"Izvoz logina u datoteku", &TfrmAdministratorskeInformacije::btnIzvozLoginaClick},
    };
    for (const auto& [natpis, radnja] : radnje) {
        auto* b = new QPushButton(QString::fromUtf8(natpis), baza);
        gumbi->addWidget(b);
        connect(b, &QPushButton::clicked, this, radnja);
    }
    auto* pomocIzvoza = new QPushButton("?", baza);
    connect(pomocIzvoza, &QPushButton::clicked, this, [this] {
        framework::ShowMessage("Izvozi logine baze " + conn_.Params().Database + " u datoteku:\r\n" +
                               datotekaLogina());
    });
    gumbi->addWidget(pomocIzvoza);
    auto* pomocOkidanja = new QPushButton("?", baza);
    connect(pomocOkidanja, &QPushButton::clicked, this, [] {
        framework::ShowMessage(
            "Provjera okidanja trigera za slučaj da je na razini baze ili servera došlo do "
            "problema koji onemogućuje njihovo okidanje.");
    });
    gumbi->insertWidget(3, pomocOkidanja);
    bl->addLayout(gumbi);
    pcMain->addTab(baza, "Provjera baze");

    auto* zatvori = new QPushButton("&Zatvori", this);
    connect(zatvori, &QPushButton::clicked, this, &QDialog::accept);
    l->addWidget(zatvori, 0, Qt::AlignRight);
    PopuniProvjeruBaze();
    pcMain->setCurrentIndex(0);
    if (skala > 0) {
        QFont f = font();
        f.setPointSizeF(f.pointSizeF() * skala / 100.0);
        setFont(f);
    }
}

// In the data folder's "backup": the program's folder holds only what the program ships.
QString TfrmAdministratorskeInformacije::datotekaLogina() const {
    return framework::izvjestaj::reportEnvironment().saveFolder() + "backup/_" + conn_.Params().Database +
           "-LOGINI.txt";
}

void TfrmAdministratorskeInformacije::btnIzvozLoginaClick() {
    const QString datoteka = datotekaLogina();
    const QString mapa = QFileInfo(datoteka).absolutePath();
    if (!QDir().mkpath(mapa)) {
        framework::ErrorBox("Mapa " + mapa + " ne postoji i nije je moguće formirati.");
        return;
    }
    // Made for its owner alone before anything is written into it.
    {
        QFile f(datoteka);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    if (funkcije::IzveziLogine(conn_, datoteka))
        framework::ShowMessage("Logini za " + conn_.Params().Database + " su izvezeni u datoteku:\r\n" +
                               datoteka);
    else
        framework::ErrorBox("Nije uspio izvoz logina u datoteku:\r\n" + datoteka);
}

QWidget* TfrmAdministratorskeInformacije::stranicaPrintera() {
    auto* stranica = new QWidget(pcMain);
    auto* l = new QHBoxLayout(stranica);
    auto* lijevo = new QVBoxLayout;
    lijevo->addWidget(new QLabel("DOSTUPNI PRINTERI:", stranica));
    // The program's printer list, the one every printer choice and every stored index refer to.
    lbPrinteri = new QListWidget(stranica);
    lbPrinteri->addItems(shell::NaziviPrintera());
    oznaciPrinter(framework::izvjestaj::defaultPrinterName());
    connect(lbPrinteri, &QListWidget::itemClicked, this,
            [](QListWidgetItem* p) { QGuiApplication::clipboard()->setText(p->text()); });
    lijevo->addWidget(lbPrinteri);
    lijevo->addWidget(
        new QLabel("Klikom na printer u listi, naziv tog printera spremate u Clipboard", stranica));
    l->addLayout(lijevo, 1);
    auto* gumbi = new QVBoxLayout;
    const std::pair<const char*, std::function<void()>> akcije[] = {
        {"Lociraj Windows default printer", [this] { btnLocirajPrinterClick(-1); }},
        {"Očitaj indeks printera", [this] { btnOcitajIndeksClick(); }},
        {"Lociraj POS printer za račune", [this] { btnLocirajPrinterClick(0); }},
        {"Lociraj POS printer za narudžbe", [this] { btnLocirajPrinterClick(1); }},
        {"Otvori upravljačku ploču printera", [] { funkcije::OtvoriUpravljackuPlocu("printers"); }},
        {"Pokreni Spooler servis", [this] { btnSpoolerClick(); }},
        {"Testiraj ispis QR koda na POS printeru", [this] { btnTestQRKodaClick(); }},
    };
    for (const auto& [naslov, akcija] : akcije) {
        auto* b = new QPushButton(QString::fromUtf8(naslov), stranica);
        b->setObjectName(QString::fromUtf8(naslov));
        connect(b, &QPushButton::clicked, this, akcija);
        gumbi->addWidget(b);
    }
    gumbi->addStretch();
    l->addLayout(gumbi);
    return stranica;
}

bool TfrmAdministratorskeInformacije::oznaciPrinter(const QString& naziv) {
    const QList<QListWidgetItem*> nadjeni = lbPrinteri->findItems(naziv, Qt::MatchExactly);
    if (naziv.isEmpty() || nadjeni.isEmpty())
        return false;
    lbPrinteri->setCurrentItem(nadjeni.first());
    return true;
}

void TfrmAdministratorskeInformacije::btnLocirajPrinterClick(int koji) {
    const StanjeRadnogMjesta s = stanjeRadnogMjesta() ? stanjeRadnogMjesta()() : StanjeRadnogMjesta{};
    const int indeks = koji < 0 ? -1 : koji == 0 ? s.racuni.indeks : s.kuhinja.indeks;
    const QString naziv =
        indeks < 0 ? framework::izvjestaj::defaultPrinterName() : shell::NaziviPrintera().value(indeks);
    if (!oznaciPrinter(naziv))
        framework::ErrorBox("Greška u lociranju printera.\r\n" +
                            (naziv.isEmpty()
                                 ? "Printer s indeksom " + QString::number(indeks) + " ne postoji."
                                 : "Printer " + naziv + " nije u listi."));
}

void TfrmAdministratorskeInformacije::btnOcitajIndeksClick() {
    if (!lbPrinteri->currentItem())
        return;
    const QString naziv = lbPrinteri->currentItem()->text();
    framework::ShowMessage("Naziv printera: " + naziv + "\r\nIndex printera: " +
                           QString::number(shell::DohvatiIndeksPOSPrintera(naziv, {}, false)));
}

QString TfrmAdministratorskeInformacije::NazivBezPreusmjerenja(const QString& naziv) {
    // A printer brought over from a remote session carries its session after its own name.
    for (const char* oznaka : {" (redirected", " (preusmjeren"}) {
        const int i = naziv.indexOf(QLatin1String(oznaka));
        if (i >= 0)
            return naziv.left(i);
    }
    return naziv;
}

void TfrmAdministratorskeInformacije::btnTestQRKodaClick() {
    if (!lbPrinteri->currentItem())
        return;
    const int indeks =
        shell::DohvatiIndeksPOSPrintera(NazivBezPreusmjerenja(lbPrinteri->currentItem()->text()), {}, false);
    if (indeks >= 0)
        shell::IspisiTestQRKoda(indeks);
}

void TfrmAdministratorskeInformacije::btnSpoolerClick() {
    switch (funkcije::DohvatiStatusSpoolera()) {
    case 0:
        framework::ShowMessage("Print Spooler servis ne postoji.");
        return;
    case 1:
        funkcije::PokreniSpoolerServis();
        QThread::sleep(5);
        framework::ShowMessage(funkcije::DohvatiStatusSpoolera() == 4
                                   ? "Print Spooler servis je pokrenut.\r\nMorate ponovo pokrenuti WELMO."
                                   : "Nije uspjelo pokretanje Print Spooler servisa.\r\nZatvorite WELMO i "
                                     "pokrenite servis ručno.");
        return;
    case 4:
        framework::ShowMessage("Print Spooler servis je već pokrenut.");
        return;
    default:
        framework::ShowMessage("Status Print Spooler servisa je nepoznat.");
    }
}

void TfrmAdministratorskeInformacije::PopuniProvjeruBaze() {
    QString lista;
    funkcije::DohvatiTabliceBezPrimarnogKljuca(conn_, lista);
    mBezPrimarnogKljuca->setPlainText(lista.isEmpty() ? "SVE TABLICE IMAJU PRIMARY KEY" : lista);
    lista.clear();
    funkcije::DohvatiIskljuceneRelacije(conn_, lista);
    mIskljuceneRelacije->setPlainText(lista.isEmpty() ? "SVE RELACIJE SU UKLJUČENE" : lista);
    lista.clear();
    funkcije::DohvatiIskljuceneTrigere(conn_, lista);
    mIskljuceniTrigeri->setPlainText(lista.isEmpty() ? "SVI TRIGERI SU UKLJUČENI" : lista);
}

void TfrmAdministratorskeInformacije::btnUkljuciRelacijeClick() {
    QString lista;
    funkcije::DohvatiIskljuceneRelacije(conn_, lista);
    if (!lista.isEmpty())
        funkcije::UkljuciIskljuceneRelacije(conn_);
    PopuniProvjeruBaze();
}

void TfrmAdministratorskeInformacije::btnUkljuciTrigereClick() {
    QString lista;
    funkcije::DohvatiIskljuceneTrigere(conn_, lista);
    if (!lista.isEmpty())
        funkcije::UkljuciIskljuceneTrigere(conn_);
    PopuniProvjeruBaze();
}

void TfrmAdministratorskeInformacije::btnProvjeriOkidanjeClick() {
    if (funkcije::TrigeriOkidaju(conn_))
        framework::ShowMessage("Okidanje trigera je ispravno.");
    else
        framework::ErrorBox(
            "Okidanje trigera je iz nepoznatih razloga onemogućeno.\r\nPrekinite s radom, zatvorite "
            "Welmo i ponovno pokrenite računalo.\r\nNapravite restart SQL Servera ako je na drugom "
            "računalu.");
}

void TfrmAdministratorskeInformacije::btnPonistiContextInfoClick() {
    QString prije;
    try {
        prije = conn_.ExecuteScalar("SELECT encode(context_info(), 'hex')").toString();
    } catch (const std::exception&) {
        // Counts as empty.
    }
    funkcije::PonistiContextInfo(conn_);
    framework::ShowMessage(prije.trimmed().isEmpty() ? "CONTEXT_INFO je već bio poništen."
                                                     : "CONTEXT_INFO je bio setiran pa je sada poništen.");
}

} // namespace admin
