#include "admin/TfrmAdministratorskeInformacije.h"

#include "framework/Poruke.h"
#include "funkcije/IntegritetBaze.h"
#include "funkcije/Preuzimanje.h"
#include "funkcije/Trigeri.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QNetworkInterface>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStorageInfo>
#include <QSysInfo>
#include <QTabWidget>
#include <QVBoxLayout>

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

} // namespace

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

    // The locale the program formats with: Croatian numbers and dates need Croatian settings.
    auto* regionalne = new QWidget(pcMain);
    auto* rf = new QFormLayout(regionalne);
    const QLocale jezik;
    rf->addRow("Jezik:", new QLabel(QLocale::languageToString(jezik.language()), regionalne));
    rf->addRow("Država:", new QLabel(QLocale::territoryToString(jezik.territory()), regionalne));
    rf->addRow("Kod države:", new QLabel(QLocale::territoryToCode(jezik.territory()), regionalne));
    rf->addRow("Decimalni znak:", new QLabel(jezik.decimalPoint(), regionalne));
    rf->addRow("Format datuma:", new QLabel(jezik.dateFormat(QLocale::ShortFormat), regionalne));
    lblRegionalnoUpozorenje = new QLabel(
        "REGIONALNE POSTAVKE MORAJU BITI POSTAVLJENE NA HRVATSKI!\n- Postavite jezik sustava (LANG) na "
        "hr_HR.UTF-8.\n- Decimalni separator mora biti zarez.",
        regionalne);
    lblRegionalnoUpozorenje->setVisible(jezik.territory() != QLocale::Croatia || jezik.decimalPoint() != ",");
    rf->addRow(lblRegionalnoUpozorenje);
    pcMain->addTab(regionalne, "&Regionalne postavke");

    // The session's own connection as the server sees it.
    auto* sql = new QWidget(pcMain);
    auto* sf = new QFormLayout(sql);
    try {
        const auto v = [&](const char* izraz) { return conn.ExecuteScalar(izraz).toString(); };
        const QString klijent = v("SELECT inet_client_addr()::text");
        sf->addRow("NET transport:", new QLabel(klijent.isEmpty() ? "Unix socket" : "TCP", sql));
        sf->addRow("Client NET address:", new QLabel(klijent, sql));
        sf->addRow("Local NET address:", new QLabel(v("SELECT inet_server_addr()::text"), sql));
        sf->addRow("Naziv baze:", new QLabel(v("SELECT current_database()"), sql));
        QStringList linije;
        for (const auto& [naziv, izraz] :
             {std::pair{"Version  ", "SELECT current_setting('server_version')"},
              std::pair{"Edition  ", "SELECT version()"},
              std::pair{
                  "Server   ",
                  "SELECT coalesce(inet_server_addr()::text, current_setting('unix_socket_directories'))"},
              std::pair{"Instance ", "SELECT current_setting('port')"},
              std::pair{"SQL host ", "SELECT coalesce(inet_server_addr()::text, 'localhost')"}})
            linije << QString::fromLatin1(naziv) + ": " + v(izraz);
        linije << "User host: " + QSysInfo::machineHostName();
        auto* verzija = new QPlainTextEdit(linije.join('\n'), sql);
        verzija->setReadOnly(true);
        sf->addRow(new QLabel("VERZIJA SQL SERVERA:", sql));
        sf->addRow(verzija);
    } catch (const std::exception&) {
        // What the server would not say stays unshown.
    }
    pcMain->addTab(sql, "&SQL konekcija");

    auto* korisnik = new QWidget(pcMain);
    auto* kf = new QFormLayout(korisnik);
    kf->addRow(new QLabel("Podaci o trenutnom korisniku", korisnik));
    lblKorisnik = new QLabel(conn.ExecuteScalar("SELECT session_user").toString(), korisnik);
    kf->addRow("Name:", lblKorisnik);
    kf->addRow("Parametri.User:", new QLabel(conn.Params().User, korisnik));
    kf->addRow("Naziv baze:", new QLabel(conn.Params().Database, korisnik));
    pcMain->addTab(korisnik, "&Korisnik");

    auto* ostalo = new QWidget(pcMain);
    auto* of = new QFormLayout(ostalo);
    if (QScreen* zaslon = QGuiApplication::primaryScreen())
        of->addRow("DPI zaslona:", new QLabel(QString::number(qRound(zaslon->logicalDotsPerInch())), ostalo));
    auto* gIp = new QGroupBox("IP adrese i memorija:", ostalo);
    auto* fIp = new QFormLayout(gIp);
    fIp->addRow("Lokalna IP adresa:", new QLabel(lokalnaIPAdresa(), gIp));
    fIp->addRow("Naziv lokalnog računala:", new QLabel(QSysInfo::machineHostName(), gIp));
    lblMemorija = new QLabel(QLocale().toString(zauzeceMemorije(), 'f', 2) + " MB", gIp);
    fIp->addRow("Zauzeće memorije (WELMO):", lblMemorija);
    of->addRow(gIp);
    auto* gDisk = new QGroupBox("Zauzeće diskova:", ostalo);
    auto* lDisk = new QVBoxLayout(gDisk);
    for (const QString& put : {QDir::rootPath(), QCoreApplication::applicationDirPath()}) {
        const QStorageInfo disk(put);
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
    };
    for (const auto& [natpis, radnja] : radnje) {
        auto* b = new QPushButton(QString::fromUtf8(natpis), baza);
        gumbi->addWidget(b);
        connect(b, &QPushButton::clicked, this, radnja);
    }
    bl->addLayout(gumbi);
    pcMain->addTab(baza, "Provjera baze");

    auto* zatvori = new QPushButton("&Zatvori", this);
    connect(zatvori, &QPushButton::clicked, this, &QDialog::accept);
    l->addWidget(zatvori, 0, Qt::AlignRight);
    PopuniProvjeruBaze();
    pcMain->setCurrentIndex(0);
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
