// The start-up sequence of the main window: switches, the login loop (login, settings,
// business entity), the workstation defaults, the ribbon tabs, the activity log and the
// caption. Steps that need a service this build does not have are left out and listed in
// preskoceniKoraci().
#include "fiskal/TKWF.h"
#include "framework/FormRegistry.h"
#include "framework/Poruke.h"
#include "framework/TfrmProgress.h"
#include "platform/ado/EAbort.h"
#include "platform/ado/EDatabaseError.h"
#include "shell/CommandLine.h"
#include "shell/CommonPrint.h"
#include "shell/CommonRights.h"
#include "shell/CommonText.h"
#include "shell/ConstantValues.h"
#include "shell/PostavkeIni.h"
#include "shell/ProgramskiZapisnik.h"
#include "shell/TouchKeyboard.h"
#include "shell/UslugeMreze.h"
#include "shell/UslugePoslovnogSubjekta.h"
#include "shell/VidljivostKartica.h"
#include "shell/dmMain.h"
#include "shell/frmMain.h"
#include "shell/frmPrijava.h"
#include "shell/frmRadnaOrganizacija.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenuBar>
#include <QPointer>
#include <QProcess>
#include <QScopeGuard>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>

namespace shell {

namespace {

const QStringList kPreskoceniKoraci = {
    "administratorske informacije (prekidač \"?\")",
    "provjera nove verzije programa",
    "pisači (A4, POS, kuhinja, šank) i POS blagajna radne stanice",
    "web API web trgovine",
    "ključevi posrednika e-računa",
};

// A start-up step that a module registers as a routine by name (the shared functions' checks);
// false when it asked for the program to end (a silent abort).
int opcaPostavka(const char* polje) {
    ado::TADOQuery& q = dmMain->qPostavkeOpce;
    if (!q.Active() || q.IsEmpty())
        return 0;
    ado::TField* f = q.FindField(polje);
    return f && !f->IsNull() ? f->AsInteger() : 0;
}

bool korakPokretanja(framework::IRibbonHost& host, const char* naziv, const QString& argument = {}) {
    try {
        framework::FormRegistry::instance().run(QString::fromLatin1(naziv),
                                                {host, QString::fromLatin1(naziv), {}, argument});
        return true;
    } catch (const ado::EAbort&) {
        return false;
    }
}

void kursorSlijeda(bool zauzet) {
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    if (zauzet)
        QApplication::setOverrideCursor(Qt::WaitCursor);
}

// A count from the database; 0 when the statement fails (a column this database lacks).
int brojRedova(const QString& sql) {
    try {
        return dmMain->connMain.ExecuteScalar(sql).toInt();
    } catch (const ado::EDatabaseError&) {
        return 0;
    }
}

// A notice to the product web service ("welmoobavjesti").
void obavijestWebServisu(const QString& tekst) {
    uslugeMreze().PozoviWebApi("welmoobavjesti", "POST", {{"Obavjest", tekst}});
}

// The server and database of an installation reached through its public address, from the
// product web service; false when the installation is not set up so.
bool javnaKonekcija(QString& server, QString& baza) {
    if (!GlobalniDatabaseIpAdresa->ConnectIpAdresa)
        return false;
    const auto odgovor = uslugeMreze().PozoviWebApi(
        "getkwwelmokwpublicconnection", "POST",
        {{"Email", GlobalniDatabaseIpAdresa->LoginNameIpAdresa}, {"UcitajIzIniPostavki", "True"}});
    if (odgovor && odgovor->contains("ipadresa"))
        server = odgovor->value("ipadresa").toString() + ',' +
                 QString::number(GlobalniDatabaseIpAdresa->LoginPortIpAdresa);
    if (odgovor && odgovor->contains("databasename"))
        baza = odgovor->value("databasename").toString();
    server = server.trimmed();
    baza = baza.trimmed();
    return true;
}

} // namespace

const QStringList& TfrmMain::preskoceniKoraci() const {
    return kPreskoceniKoraci;
}

void TfrmMain::PostaviDimenzijeProzora() {
    const ScreenSwitch s = commandLine().screen();
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect desk = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    if (!s.present) {
        // The screen layout of the settings file.
        fiskal::recPostavkeRezolucije r;
        if (FiskalniObjekt)
            FiskalniObjekt->UcitajPostavkeIniRezolucije(r);
        bool ok = false;
        const int dpi = r.DPI.toInt(&ok);
        if (ok && dpi > 0)
            PostotakPrikaza = dpi;
        bool okW = false;
        bool okH = false;
        const int w = r.sirinaZaslona.toInt(&okW);
        const int h = r.visinaZaslona.toInt(&okH);
        const bool velicina = okW && okH && w > 0 && h > 0;
        if (velicina)
            resize(w, h);
        bool okT = false;
        bool okL = false;
        const int top = r.pozicijaZaslonaOdVrha.toInt(&okT);
        const int left = r.pozicijaZaslonaOdLijevo.toInt(&okL);
        if (okT && okL)
            move(left, top);
        else if (velicina)
            move(desk.center() - rect().center());
        else
            // No layout of its own: the whole free area of the screen, which is also what a
            // display without a window manager (that does not maximize) shows.
            setGeometry(desk);
        return;
    }
    PostotakPrikaza = s.dpi;
    int w = width();
    int h = height();
    if (s.width >= 500 && s.width <= 3024)
        w = s.width;
    if (s.height >= 300 && s.height <= 1800)
        h = s.height;
    resize(w, h);
    if (s.hasTop && s.hasLeft)
        move(s.left, s.top);
    else
        move(desk.center() - QPoint(w / 2, h / 2));
}

void TfrmMain::PostaviVelicinuSlova() {
    const ScreenSwitch s = commandLine().screen();
    if (!s.present)
        return;
    if (s.font >= 6 && s.font <= 18) {
        VelicinaSlova = s.font;
        QFont f = font();
        f.setPointSize(VelicinaSlova);
        setFont(f);
    }
}

bool TfrmMain::slijedPrijave() {
    const CommandLine& cl = commandLine();
    bool pitaj = cl.hasWholeSwitch("login");
    for (const QString& upozorenje : upozorenjaDozvolaPostavki(putanjaPostavki()))
        framework::WarningBox(upozorenje);
    for (;;) {
        QString korisnik;
        QString lozinka;
        QString greska;
        bool imaKorisnika = false;
        loginKeyboard = false;
        loginKeyboardZoom = 1.0;

        QString server;
        QString baza;
        if (!javnaKonekcija(server, baza)) {
            server = citajPostavku("Database/SQLServer").toString();
            baza = citajPostavku("Database/Name").toString();
        }
        if (!pitaj) {
            try {
                dmMain->Login(server, baza, citajPostavku("User/Name").toString(),
                              citajLozinku("User/Password"));
            } catch (const std::exception& e) {
                pitaj = true;
                const auto* lf = dynamic_cast<const ELoginFailed*>(&e);
                greska = lf ? lf->message() : ado::messageOf(e);
                korisnik = citajPostavku("User/Name").toString();
                lozinka = citajLozinku("User/Password");
                imaKorisnika = !korisnik.isEmpty();
                loginKeyboard = citajPostavkuBool("General/Keyboard", false);
                loginKeyboardZoom = citajPostavku("General/KeyboardZoom", 1.0).toDouble();
            }
        }
        QString clKorisnik;
        QString clLozinka;
        if (pitaj && cl.loginCredentials(clKorisnik, clLozinka)) {
            try {
                dmMain->Login(server, baza, clKorisnik, clLozinka);
                pitaj = false;
            } catch (const std::exception& e) {
                const auto* lf = dynamic_cast<const ELoginFailed*>(&e);
                greska = lf ? lf->message() : ado::messageOf(e);
                korisnik = clKorisnik;
                lozinka = clLozinka;
                imaKorisnika = true;
            }
        }
        if (pitaj) {
            if (loginKeyboard)
                keybQWERTZ->show();
            TfrmPrijava dlg(this);
            dlg.greskaKodPrijave = greska;
            if (imaKorisnika) {
                dlg.edtKorisnickoIme->setText(korisnik);
                if (!lozinka.isEmpty())
                    dlg.edtLozinka->setText(lozinka);
                dlg.fokusNaLozinku = true;
            }
            if (framework::ShowModal(dlg) != QDialog::Accepted || !dmMain->connMain.Connected()) {
                ZavrsiProgram();
                return false;
            }
            WebServisAktivan = dlg.PrijavaFlagWelmoWebService;
            radnoMjesto_.InitWelmoWebServiceFlag = WebServisAktivan;
        }
        // An installation that has not set up the product web service (no "welmoapi" row with a
        // root address) does not use it this run, and is not told that it does not answer.
        if (WebServisAktivan && brojRedova("SELECT count(*) FROM PostavkeAPI WHERE Naziv = 'welmoapi' AND "
                                           "trim(coalesce(ApiRootURL, '')) <> ''") == 0)
            WebServisAktivan = false;
        if (WebServisAktivan) {
            WebServisAktivan = false;
            const auto odgovor = uslugeMreze().PozoviWebApi("check_connection", "GET", {});
            if (odgovor && odgovor->value("connected").toVariant().toString().trimmed() == "F_OK")
                WebServisAktivan = true;
            else
                framework::ShowMessage(QString::fromUtf8(
                    "Web servis trenutno nije aktivan ili je onemogućena konekcija sa servisom. "));
        }

        // A database without rights rows is new: its initial data (code lists, modules, the
        // administrator's rights and settings) is filled before the settings are read and the
        // entity register can open, so that the first entity's form already offers the code
        // lists and the run goes on to the main window. When the filling failed (its message
        // has been shown) the program goes on rather than claim it done.
        if (dmMain->connMain.ExecuteScalar("SELECT count(*) FROM Prava").toInt() == 0) {
            kursorSlijeda(true);
            const bool popunjeno = InicijalizacijaPodataka(dmMain->connMain);
            kursorSlijeda(false);
            if (popunjeno)
                ZapisiDogadaj(QStringLiteral("POKRETANJE"),
                              QStringLiteral("Nova baza je popunjena početnim podacima"));
            // The program's modules are in the database now: the owner's grants take the writes
            // of each module's tables from every program user and give them to the module's
            // rights (the set-up that ran before found no module to give them to).
            if (popunjeno &&
                dmMain->connMain
                        .ExecuteScalar("SELECT pg_get_userbyid(datdba) = current_user FROM pg_database "
                                       "WHERE datname = current_database()")
                        .toString() == QLatin1String("t")) {
                try {
                    dmMain->connMain.Execute("SELECT UrediPravaKorisnika()");
                } catch (const ado::EDatabaseError& e) {
                    ZapisiDogadaj(QStringLiteral("POKRETANJE"),
                                  QStringLiteral("Prava modula nisu postavljena: ") + e.message());
                }
            }
        }

        postaviPanel(0, "Korisnik: " + GlobalniParametri->User);
        kursorSlijeda(true);
        // The circular progress while the settings and tables are read; it closes (and
        // frees itself) whichever way this step ends.
        QPointer<framework::TfrmProgressKruzni> napredak = new framework::TfrmProgressKruzni(nullptr);
        napredak->setWindowTitle(QStringLiteral("POKRETANJE KW-ERP WELMO-a"));
        napredak->labPoruka->setText(QStringLiteral("Inicijalizacija postavki..."));
        napredak->setMinimumWidth(360); // the whole caption in the title bar
        if (QScreen* zaslon = QGuiApplication::primaryScreen())
            napredak->move(zaslon->availableGeometry().center() - napredak->rect().center());
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        const auto zatvoriNapredak = qScopeGuard([&napredak] {
            if (napredak)
                napredak->close();
        });
        NormalizirajFormatDatuma();
        UcitajListuModula();
        if (WebServisAktivan) {
            if (brojRedova(
                    "SELECT count(*) FROM pg_indexes WHERE lower(tablename) = 'posblagajnazaglavlja' AND "
                    "lower(indexname) = 'ix_posblagajnazaglavlja_ro_pj_bla_dok_god_broj'") == 0)
                obavijestWebServisu("Nije dodan constrain "
                                    "POSBlagajnaZaglavlja.IX_POSBlagajnaZaglavlja_RO_PJ_BLA_Dok_God_Broj.");
            uslugeMreze().ProvjeriNaziveRobeUStavkama();
            napredak->labPoruka->setText(QStringLiteral("WELMO web servis..."));
        }
        napredak->labPoruka->setText(QStringLiteral("Inicijalizacija tablica..."));
        napredak->Indikator->setPosition(2);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (!UcitajPostavke()) {
            kursorSlijeda(false);
            ZavrsiProgram();
            return false;
        }
        if (!cl.hasWholeSwitch("nobg"))
            UcitajPozadinu();
        kursorSlijeda(false);
        if (napredak) // the settings are read: the entity choice comes next, in front
            napredak->close();

        QString def;
        if (dmMain->qPostavke.Active() && !dmMain->qPostavke.IsEmpty())
            def = dmMain->qPostavke.FieldByName("DefaultRadnaOrganizacijaID").AsString();
        // The default entity opens at once unless its access password is refused; the entity
        // choice follows then.
        if (!def.isEmpty() && dmMain->qRadneOrganizacije.Locate("ID", def) &&
            uslugePoslovnogSubjekta().ProvjeriLozinkuPoslovnogSubjekta(def)) {
            postaviPanel(1, "Poslovni subjekt: " + dmMain->subjektText("Naziv"));
            if (JeUdaljenaSesija()) {
                const QString klijent = NazivRDPKlijenta();
                if (!dmMain->qRemoteDesktopKlijenti.Locate("Naziv", klijent)) {
                    framework::ShowMessage("Remote Desktop klijent [" + klijent +
                                           "] nije registriran za rad u Welmou.");
                    if (dmMain->korisnikBaze() != "dbo") {
                        ZavrsiProgram();
                        return false;
                    }
                }
            }
            return true;
        }
        TfrmRadnaOrganizacija izbor(this);
        const int r = framework::ShowModal(izbor);
        if (ProgramSeZavrsava())
            return false;
        if (r == QDialog::Accepted)
            return true;
        pitaj = true;
    }
}

void TfrmMain::ucitajSirineQRKoda() {
    QRKodSirinaA4 = std::max(0, opcaPostavka("QRKodSirinaA4"));
    QRKodSirinaPOS = std::max(0, opcaPostavka("QRKodSirinaPOS"));
}

void TfrmMain::PrinterSpremljen(bool a4, int oznaka, const QString& nazivPrintera) {
    if (oznaka <= 0)
        return;
    if (a4) {
        if (oznaka != radnoMjesto_.OznakaA4Printera)
            return;
        radnoMjesto_.NazivA4Printera = nazivPrintera;
        radnoMjesto_.IndexA4Printera = DohvatiIndeksPOSPrintera(nazivPrintera, QStringLiteral("A4"), false);
        return;
    }
    if (oznaka != radnoMjesto_.OznakaPosPrintera)
        return;
    radnoMjesto_.NazivPosPrintera = nazivPrintera;
    IzborPOSPrintera izbor;
    radnoMjesto_.IndexPosPrintera = DohvatiIndeksPOSPrintera(nazivPrintera, QStringLiteral("POS"), true,
                                                             &izbor, dmMain ? &dmMain->connMain : nullptr);
    if (!izbor.naziv.isEmpty()) {
        radnoMjesto_.NazivPosPrintera = izbor.naziv;
        if (izbor.oznaka > 0)
            radnoMjesto_.OznakaPosPrintera = izbor.oznaka;
    }
}

void TfrmMain::OsvjeziOpcePostavke() {
    if (dmMain && dmMain->qPostavkeOpce.Active())
        dmMain->qPostavkeOpce.Requery();
    ucitajSirineQRKoda();
    korakPokretanja(*this, "UcitajFiskalnePostavke");
    // The program's version against the database's and the maker's (the update module's check).
    if (!commandLine().contains("/NeProvjeravajNadogradnju"))
        framework::FormRegistry::instance().run(
            QStringLiteral("ProvjeraNoveVerzijePrograma"),
            {*this, QStringLiteral("ProvjeraNoveVerzijePrograma"), {}, {}});
}

void TfrmMain::UcitajWebApiParametre() {
    WebApi_ini_Aktivan = FiskalniObjekt && FiskalniObjekt->UcitajPostavkeIniWebAPI();
    uslugePoslovnogSubjekta().UcitajWebApiParametre(WebApi_ini_Aktivan, *timerWebApiImportNaWeb,
                                                    *timerWebApiExportSaWeba, WebApiAutoImportRobeUkljucen,
                                                    WebApiAutoExportNarudzbeUkljucen);
}

void TfrmMain::UcitajPozadinu() {
    if (!dmMain->qPostavke.Active() || dmMain->qPostavke.IsEmpty())
        return;
    const QString slika = dmMain->qPostavke.FieldByName("SlikaUPozadini").AsString();
    if (slika.isEmpty())
        return;
    // The user's copy in the data folder; one an earlier version copied beside the program is
    // still shown.
    QPixmap pozadina(PutanjaPodataka() + "pozadine/" + slika);
    if (pozadina.isNull())
        pozadina.load(PutanjaPrograma() + "pozadine/" + slika);
    if (!pozadina.isNull())
        mdiArea->setBackground(pozadina);
}

void TfrmMain::FormShow() {
    // Until a user has signed in the ribbon shows the Program page alone; the page in front when
    // the window was made comes back once his own pages show.
    const int stranicaPrijave = pcRibbon->currentIndex();
    SakrijKarticeModula();
    WebServisAktivan = true;
    radnoMjesto_.InitWelmoWebServiceFlag = true;
    const CommandLine& cl = commandLine();
    VelicinaSlova = 8;
    PostaviVelicinuSlova();
    QFont ribbonFont = pcRibbon->font();
    ribbonFont.setPointSize(VelicinaSlova + 1);
    pcRibbon->setFont(ribbonFont);
    for (QMenuBar* bar : pcRibbon->findChildren<QMenuBar*>())
        bar->setFont(ribbonFont);

    DUCPath = citajPostavku("DUCUpdate/Lokacija").toString();
    if (!DUCPath.isEmpty() && QFileInfo::exists(DUCPath))
        QProcess::startDetached("xdg-open", {DUCPath});

    if (!korakPokretanja(*this, "ProvjeraOkruzenjaPriPokretanju")) {
        ZavrsiProgram();
        return;
    }

    if (!slijedPrijave())
        return;
    if (!korakPokretanja(*this, "ProvjereNakonPrijave")) {
        ZavrsiProgram();
        return;
    }
    korakPokretanja(*this, "UcitajFiskalnePostavke");

    // Status reports to the product web service.
    if (WebServisAktivan)
        for (const char* operacija : {"checkwelmoposlovnisubjektidatabases", "checkwelmoposlovnejedinice",
                                      "checkwelmoposlovnisubjektisoftware"})
            uslugeMreze().PozoviWebApi(QString::fromLatin1(operacija), "POST", {});

    const QString timerIntervalKey = "UpdateIpAdreseBaze/IntervalOsvjezavanjaUSekundama";
    const int interval = citajPostavku(timerIntervalKey, 1000).toInt();
    if (interval > 0) {
        timerApiWelmoWebConnection->setInterval(interval * 1000);
        timerApiWelmoWebConnection->start();
    }

    // Notices to the product web service: the version check is off, accompanying documents
    // are fiscalized.
    if (WebServisAktivan) {
        if (cl.contains("/NeProvjeravajNadogradnju"))
            obavijestWebServisu(QString::fromUtf8("Isključena je provjera novih verzija softvera"));
        if (brojRedova(
                "SELECT count(*) FROM FakturiranjeDokumenti WHERE FiskalizirajKaoPrateciDokument = 1") > 0)
            obavijestWebServisu(QString::fromUtf8("Uključena je fiskalizacija pratečih dokumenata."));
    }

    // The KPD tables (from the product web service when it answered) and the entity's KPD
    // sector, by the fiscal module.
    framework::FormRegistry::instance().run(QStringLiteral("KPDTabliceSubjekta"),
                                            {*this,
                                             QStringLiteral("KPDTabliceSubjekta"),
                                             {},
                                             WebServisAktivan ? QStringLiteral("web") : QString()});

    // Posting year of every module for this run.
    const QString godinaTekst = cl.godina();
    if (!godinaTekst.isEmpty()) {
        try {
            bool ok = false;
            const int y = godinaTekst.toInt(&ok);
            if (!ok)
                throw std::runtime_error("godina");
            const QDateTime prvi(QDate(y, 1, 1), QTime(0, 0));
            const QDateTime zadnji(QDate(y, 12, 31), QTime(0, 0));
            // A module whose settings the user may not write (its rights are held by the
            // database) keeps its year; the others still move.
            auto upisi = [](TdmPostavkeModula* dm, const QList<QPair<QString, QVariant>>& vrijednosti) {
                ado::TADOQuery& q = dm->qPostavke;
                if (!q.Active() || q.IsEmpty())
                    return;
                try {
                    q.Edit();
                    for (const auto& [polje, v] : vrijednosti)
                        q.FieldByName(polje).SetValue(v);
                    q.Post();
                } catch (const ado::EDatabaseError&) {
                    q.Cancel();
                }
            };
            upisi(dmFinancijsko, {{"KnjizenjeGodina", y},
                                  {"KnjizenjeOdDatuma", prvi},
                                  {"KnjizenjeDoDatuma", zadnji},
                                  {"PrikazOdDatuma", prvi},
                                  {"PrikazDoDatuma", zadnji}});
            for (TdmPostavkeModula* dm : {dmNeprofitno, dmObrtnici})
                upisi(dm,
                      {{"KnjizenjeGodina", y}, {"KnjizenjeOdDatuma", prvi}, {"KnjizenjeDoDatuma", zadnji}});
            for (TdmPostavkeModula* dm : {dmNabava, dmProizvodnja, dmFakturiranje, dmSkladisno})
                upisi(dm, {{"KnjizenjeOdDatuma", prvi}, {"KnjizenjeDoDatuma", zadnji}});
            upisi(dmBlagajna, {{"Godina", y}});
        } catch (const std::exception&) {
        }
    }

    // Workstation defaults.
    radnoMjesto_.DefaultPOSDatum = QDate::currentDate();
    radnoMjesto_.DefaultPOSSmjena = 0;
    radnoMjesto_.DefaultPOSBlagajna = 0;
    radnoMjesto_.DefaultPOSBlagajnaID.clear();
    radnoMjesto_.DefaultPOSPoslovnaJedinicaID.clear();
    radnoMjesto_.DefaultGOTPoslovnaJedinicaID.clear();
    radnoMjesto_.DefaultGOTDokumentFakturiranjaID.clear();
    radnoMjesto_.DefaultFakturiraDjelatnikID.clear();
    radnoMjesto_.DefaultPOSBlagajna_UkljuciTouchScreen = false;
    radnoMjesto_.UvijekIdentificirajDjelatnika = false;
    radnoMjesto_.DefaultPOSBlagajna_KeybNumPad_zoom = 1.0;
    radnoMjesto_.DefaultDostava = cl.hasWholeSwitch("dostava");
    radnoMjesto_.KontrolaOdlaskaUMinus = !dmMain->subjektBool("RobnoNeProvjeravajOdlazakRobeUMinus");
    {
        bool ok = false;
        const int zoom = cl.textSwitch("/BROWSER Zoom=", 5).toInt(&ok);
        radnoMjesto_.DefaultBrowserZoom = ok && zoom > 0 ? zoom : 0;
    }
    actTouchScreen->setChecked(radnoMjesto_.DefaultPOSBlagajna_UkljuciTouchScreen);
    PodesiTouchScreen();

    QString oznakaPJ;
    QString oznakaDOK;
    if (cl.gotPresets(oznakaPJ, oznakaDOK)) {
        auto idPoOznaci = [](const QString& tablica, const QString& oznaka) -> QString {
            if (oznaka.isEmpty())
                return {};
            ado::TADOQuery q(nullptr, "qOznaka");
            q.SetConnection(&dmMain->connMain);
            q.SQL.SetText("SELECT ID FROM " + tablica + " WHERE Oznaka = :Oznaka");
            q.Parameters.ParamByName("Oznaka").SetValue(oznaka);
            try {
                q.Open();
                return q.IsEmpty() ? QString() : q.FieldByName("ID").AsString();
            } catch (const ado::EDatabaseError&) {
                return {};
            }
        };
        radnoMjesto_.DefaultGOTPoslovnaJedinicaID = idPoOznaci("FakturiranjePoslovneJedinice", oznakaPJ);
        radnoMjesto_.DefaultGOTDokumentFakturiranjaID = idPoOznaci("FakturiranjeDokumenti", oznakaDOK);
    }
    IskljuciPrikazIzuzetaka = cl.contains("/IskljuciPrikazIzuzetaka");
    NeProvjeravajRobnoUpdate = cl.contains("/NeProvjeravajRobnoUpdate");
    radnoMjesto_.PostojePrekinutiPOSRacuni = true;
    radnoMjesto_.PostojePrekinutiPOSNalozi = true;

    kursorSlijeda(false);
    PostaviVidljivostKartica();
    // That page, or the first of the user's pages after it when his modules leave it hidden.
    for (int i = stranicaPrijave; i > 0 && i < pcRibbon->count(); ++i)
        if (pcRibbon->isTabVisible(i)) {
            pcRibbon->setCurrentIndex(i);
            break;
        }

    {
        // The web API switch and timers are read under the start-up progress of their own, which
        // goes whichever way this step ends.
        QPointer<framework::TfrmProgressKruzni> napredak = new framework::TfrmProgressKruzni(nullptr);
        napredak->setWindowTitle(QStringLiteral("POKRETANJE KW-ERP WELMO-a"));
        napredak->labPoruka->setText(QStringLiteral("Inicijalizacija Web API..."));
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        const auto zatvori = qScopeGuard([&napredak] {
            if (napredak)
                napredak->close();
        });
        UcitajWebApiParametre();
    }

    ucitajSirineQRKoda();

    UpisiAktivnost(dmMain->subjektText("Naziv"), "WELMO", QString(), "PRIJAVA", QString());

    PostaviCaption();
    // Small icons when the general settings ask for them, else large; a second login (after
    // "Odjavi se") finds the ribbon as the first one left it and changes it only when needed.
    PostaviVelicinuIkona(opcaPostavka("InitPrikazMalihIkona") != 0);
    TipkovnicaPrikazana = false;
    kursorSlijeda(false);
    // "web": the product web service is in use this run, so the checks may report to it. The
    // e-invoice keys first, then the notices.
    korakPokretanja(*this, "ProvjeraKljucevaERacuna", WebServisAktivan ? QStringLiteral("web") : QString());
    korakPokretanja(*this, "ObavijestiPriPokretanju", WebServisAktivan ? QStringLiteral("web") : QString());
    prijavljen_ = true;
    if (isActiveWindow())
        FormActivate();
    pcRibbonChange();
    // The weather widget, the REST API server and the two Socket.IO connections.
    uslugeMreze().PokreniNaKrajuStarta();
    emit prijavaZavrsena();
}

} // namespace shell
