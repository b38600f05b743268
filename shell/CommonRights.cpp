/*
 * Loads the signed-in user's settings and rights into the shared queries of dmMain, answers right
 * checks from them and writes the activity and e-mail logs. UcitajPostavke has to run first: it
 * places qUsers on the user, then opens the queries that depend on that row, among them
 * qPravaModuli, which ProvjeriPravoModula reads. The functions that use dmMain test it for null,
 * so before it exists rights are refused and nothing is logged. The remaining functions open the
 * update window, describe the remote session and take apart list item texts.
 */
#include "shell/CommonRights.h"
#include "shell/ProgramskiZapisnik.h"

#include "framework/DialogSeam.h"
#include "framework/FormRegistry.h"
#include "framework/Poruke.h"
#include "shell/CommonSql.h"
#include "shell/PostavkeIni.h"
#include "shell/dmMain.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace shell {

// Both pointers start as null. UcitajPostavke allows for a missing GlobalniParametri and then
// works with an empty login name.
TParametri* GlobalniParametri = nullptr;
TDatabaseIpAdresaParametri* GlobalniDatabaseIpAdresa = nullptr;

namespace {

const QString k390Praznina = QString(390, ' ');

} // namespace

TParametri::TParametri() {
    // A setting that cannot be read must not stop the start of the program: values read before the
    // failure stay, the rest stay empty. User and Pass are not read here and are left for the
    // login to fill.
    try {
        SQLServer = citajPostavku("Database/SQLServer").toString();
        Database = citajPostavku("Database/Name").toString();
    } catch (...) {
    }
}

TDatabaseIpAdresaParametri::TDatabaseIpAdresaParametri() {
    // On a failure the fields not yet reached keep their defaults from the class: no connection by
    // address, an empty name and port 0.
    try {
        ConnectIpAdresa = citajPostavkuBool("DatabaseIpAdresa/ConnectIpAdresa", false);
        LoginNameIpAdresa = citajPostavku("DatabaseIpAdresa/LoginNameIpAdresa").toString();
        LoginPortIpAdresa = citajPostavku("DatabaseIpAdresa/LoginPortIpAdresa", 0).toInt();
    } catch (...) {
    }
}

// Refuses unless a right is found: a closed query, an unknown module, a missing column and a NULL
// flag all give false. The first row with the module's name decides. The search moves the current
// record of qPravaModuli and does not put it back, so callers must not rely on its position.
bool ProvjeriPravoModula(const QString& modul, const QString& pravo, bool prikaziPoruku) {
    if (modul.isEmpty())
        return true;
    bool rezultat = false;
    if (dmMain && dmMain->qPravaModuli.Active()) {
        ado::TADOQuery& q = dmMain->qPravaModuli;
        // Keeps bound controls from following the cursor during the search. Each DisableControls
        // needs its EnableControls, which is why the catch block below calls it too before passing
        // the exception on.
        q.DisableControls();
        try {
            // The module name must match exactly, letter case included.
            for (q.First(); !q.Eof(); q.Next())
                if (q.FieldByName("Modul").AsString() == modul) {
                    // `pravo` is used as a column name. FindField gives a pointer that is tested
                    // here, so a right without a column counts as refused.
                    ado::TField* f = q.FindField(pravo);
                    rezultat = f && !f->IsNull() && f->AsBoolean();
                    break;
                }
        } catch (...) {
            q.EnableControls();
            throw;
        }
        q.EnableControls();
    }
    if (!rezultat && prikaziPoruku)
        framework::ShowMessage(QString::fromUtf8("Niste ovlašteni."));
    return rezultat;
}

void UpisiAktivnost(const QString& RadnaOrganizacija, const QString& Modul, const QString& Forma,
                    const QString& Akcija, const QString& Podatak) {
    // Entries for the form "Izvještaj" are left out of both logs.
    if (Forma == QString::fromUtf8("Izvještaj") || !dmMain)
        return;
    const QString modul = Modul.isEmpty() ? QString("Program") : Modul;
    // The form "Naslov" is stored as empty. The cut to 50 comes before the removal, so "Ispis - "
    // counts towards the 50 characters: "Ispis - Računi" is logged as "Računi", and with the
    // module "Blagajna" the program log shows "Blagajna / Računi".
    QString forma = Forma == "Naslov" ? QString() : Forma;
    forma = forma.left(50).trimmed();
    forma.remove("Ispis - ", Qt::CaseInsensitive);
    // What the user did goes into the program log as well; merely opening a window does not, and
    // the sign-in and sign-out have entries of their own.
    const bool uZapisnik = Akcija != QStringLiteral("Pristup") && Akcija != QStringLiteral("Pregled") &&
                           modul != QStringLiteral("WELMO");
    const QString mjesto = forma.isEmpty() ? modul : modul + " / " + forma;
    if (uZapisnik) {
        ZapisiDogadaj(QStringLiteral("AKTIVNOST"),
                      mjesto + ": " + Akcija + (Podatak.isEmpty() ? QString() : " - " + Podatak));
    }
    // The statement is complete before the transaction is looked at, so the delayed call below can
    // hold its own copy and needs none of the arguments, which are gone by then.
    const QString upis = QString("SELECT UpisiAktivnost(%1, %2, %3, %4, %5)")
                             .arg(QuotedStr(RadnaOrganizacija), QuotedStr(modul), QuotedStr(forma),
                                  QuotedStr(Akcija), QuotedStr(Podatak));
    // The usage log keeps what was done whatever becomes of the transaction open meanwhile: the
    // row waits for its end and is written then, after the save or the cancel of the entry (a
    // cancelled "Dodaj" is logged too). Another window's entry holds it without a word to the
    // user; the program log says so of what it records. Inside that entry's transaction the
    // row would be lost with its cancel, and the server refuses it there.
    ado::TADOConnection& veza = dmMain->connMain;
    if (veza.InTransaction()) {
        if (uZapisnik && veza.HeldByAnother())
            ZapisiDogadaj(QStringLiteral("AKTIVNOST"),
                          mjesto + ": " + Akcija +
                              QString::fromUtf8(" - u dnevnik aktivnosti upisuje se kad se spremi ili "
                                                "odustane od unosa u drugom prozoru"));
        // The flag for how the transaction ended is ignored, since the row is written either way.
        // dmMain is tested again because it may have been taken down before this runs.
        veza.AfterTransaction([upis](bool) {
            if (dmMain)
                dmMain->connMain.Execute(upis);
        });
        return;
    }
    // A failed log row must not disturb the work being logged, so the error is dropped without a
    // message.
    try {
        dmMain->connMain.Execute(upis);
    } catch (const std::exception&) {
    }
}

void EvidentirajSlanjeEmaila(const QString& EmailPrimatelja, const QString& Poruka,
                             const QString& LokacijaINazivPrivitka) {
    if (!dmMain)
        return;
    // The log is appended to through the owner's routine only: the sender and the moment are the server's.
    try {
        // With no current business entity the first argument is a bare NULL; otherwise it is the
        // quoted ID with a cast to uuid, because the quoted text alone would leave the type to the
        // server.
        const QString subjekt = dmMain->subjektText("ID");
        dmMain->connMain.Execute(
            QString("SELECT UpisiSlanjeMaila(%1, %2, %3, %4)")
                .arg(subjekt.isEmpty() ? QStringLiteral("NULL") : QuotedStr(subjekt) + "::uuid",
                     QuotedStr(EmailPrimatelja), QuotedStr(Poruka), QuotedStr(LokacijaINazivPrivitka)));
    } catch (const std::exception& e) {
        framework::ShowMessage(QString::fromUtf8("Greška u evidentiranju slanja emaila: \r\n") +
                               ado::messageOf(e));
    }
}

namespace {

// The database user of the login: the owner of the database (and the login "sa") is "dbo".
QString korisnikZaLogin(const QString& login) {
    // The login "sa" is settled without asking the server. For others the query compares the owner
    // of the current database with the current user; if it fails, the login name itself is used.
    if (login == "sa")
        return "dbo";
    try {
        const QVariant vlasnik =
            dmMain->connMain.ExecuteScalar("SELECT CASE WHEN pg_get_userbyid(datdba) = current_user THEN 1 "
                                           "ELSE 0 END FROM pg_database WHERE "
                                           "datname = current_database()");
        if (vlasnik.toInt() == 1)
            return "dbo";
    } catch (const std::exception&) {
    }
    return login;
}

} // namespace

// The result is false only when one of the queries opened through `otvori` fails. A user who is
// not found is reported, but loading goes on with empty details. The function can be called again:
// queries are closed and reopened and the module objects are kept.
bool UcitajPostavke() {
    if (!dmMain)
        return false;
    TdmMain& dm = *dmMain;
    const QString ime = korisnikZaLogin(GlobalniParametri ? GlobalniParametri->User : QString());

    QVariant uid;
    try {
        // A failed lookup is treated like an unknown user: uid stays null and the search in qUsers
        // is skipped.
        uid = dm.connMain.ExecuteScalar("SELECT uid FROM sysusers WHERE name = " + QuotedStr(ime));
    } catch (const std::exception& e) {
        framework::ShowMessage("[Common.UcitajPostavke] sysusers: \r\n" + ado::messageOf(e));
        uid = QVariant();
    }
    bool pronadjen = false;
    try {
        // An earlier load may have left the filter "uid = NULL" on qUsers, which would hide every
        // row from the Locate below.
        dm.qUsers.SetFiltered(false);
        dm.qUsers.SetFilter(QString());
        dm.qUsers.Close();
        dm.qUsers.Open();
    } catch (const std::exception& e) {
        framework::ShowMessage("[Common.UcitajPostavke] qUsers.Open: \r\n" + ado::messageOf(e));
    }
    if (!uid.isNull() && dm.qUsers.Active())
        pronadjen = dm.qUsers.Locate("uid", uid);
    const QString uidTekst = uid.isNull() ? QString(" ") : uid.toString();
    if (!pronadjen) {
        framework::ShowMessage("Korisnik [" + uidTekst + "] " + ime +
                               " se ne nalazi u popisu korisnika u tablici SysUsers.");
        // Bound to no user: the detail queries get no uid and return no rows.
        if (dm.qUsers.Active()) {
            // A comparison with NULL is true for no row, so this filter empties the set while
            // leaving it open.
            dm.qUsers.SetFilter("uid = NULL");
            dm.qUsers.SetFiltered(true);
        }
    }

    QString greske;
    // Collects the failure instead of throwing, so that the remaining queries are still tried and
    // one message can list all that failed.
    auto otvori = [&greske](ado::TADOQuery& q, const QString& naziv) {
        try {
            q.Close();
            q.Open();
        } catch (const std::exception& e) {
            greske += "- [Common.UcitajPostavke] " + naziv + ".Open: \r\n  " + ado::messageOf(e) + "\r\n";
        }
    };
    // An empty result is worth a message only when there are business entities to have settings
    // for; in a database with none it is expected. qRadneOrganizacije must therefore be opened
    // before the first use of this test.
    auto prazanUzSubjekte = [&dm](ado::TADOQuery& q) {
        return q.Active() && q.IsEmpty() && dm.qRadneOrganizacije.Active() &&
               !dm.qRadneOrganizacije.IsEmpty();
    };
    const QString korisnik = "Korisnik [" + uidTekst + "] " + ime;
    otvori(dm.qRadneOrganizacije, "qRadneOrganizacije");
    otvori(dm.qPoslovneJedinice, "qPoslovneJedinice");
    otvori(dm.qPostavkeOpce, "qPostavkeOpce");
    otvori(dm.qPostavkeOpceERacuni, "qPostavkeOpceERacuni");
    otvori(dm.qPostavkeOpceERP, "qPostavkeOpceERP");
    otvori(dm.qPostavke, "qPostavke");
    if (prazanUzSubjekte(dm.qPostavke))
        framework::ShowMessage(korisnik + " se ne nalazi u popisu korisnika u tablici Postavke.");
    otvori(dm.qPrava, "qPrava");
    if (prazanUzSubjekte(dm.qPrava))
        framework::ShowMessage(korisnik + " se ne nalazi u popisu korisnika u tablici Prava.");
    otvori(dm.qPravaModuli, "qPravaModuli");
    if (prazanUzSubjekte(dm.qPravaModuli))
        framework::ShowMessage(korisnik +
                               " nema dodijeljena prava niti nad jednim modulom u tablici PravaModuli.");
    otvori(dm.qRemoteDesktopKlijenti, "qRemoteDesktopKlijenti");
    otvori(dm.qPostavkeWebAPI, "qPostavkeWebAPI");
    otvori(dm.qFakturiranjeRoba, "qFakturiranjeRoba");

    // dmFinancijsko stands for the whole group: the objects are created together once and later
    // calls only reopen their queries.
    if (!dmFinancijsko) {
        dmFinancijsko = new TdmPostavkeModula("dmFinancijsko", "FinancijskoPostavke");
        dmNeprofitno = new TdmPostavkeModula("dmNeprofitno", "NeprofitnoPostavke");
        dmObrtnici = new TdmPostavkeModula("dmObrtnici", "ObrtniciPostavke");
        dmBlagajna = new TdmPostavkeModula("dmBlagajna", "BlagajnaPostavke");
        dmPOSBlagajna = new TdmPostavkeModula("dmPOSBlagajna", "POSBlagajnaPostavke");
        dmFakturiranje = new TdmPostavkeModula("dmFakturiranje", "FakturiranjePostavke");
        dmProizvodnja = new TdmPostavkeModula("dmProizvodnja", "ProizvodnjaPostavke");
        dmNabava = new TdmPostavkeModula("dmNabava", "NabavaPostavke");
        dmSkladisno = new TdmPostavkeModula("dmSkladisno", "SkladisnoPostavke");
        dmKamate = new TdmPostavkeModula("dmKamate", "KamatePostavke");
        dmPlace = new TdmPostavkeModula("dmPlace", "PlacaPostavke");
    }
    otvori(dmFinancijsko->qPostavke, "dmFinancijsko.qPostavke");
    otvori(dmFakturiranje->qPostavke, "dmFakturiranje.qPostavke");
    otvori(dmNeprofitno->qPostavke, "dmNeprofitno.qPostavke");
    otvori(dmSkladisno->qPostavke, "dmSkadisno.qPostavke");
    otvori(dmProizvodnja->qPostavke, "dmProizvodnja.qPostavke");
    otvori(dmNabava->qPostavke, "dmNabava.qPostavke");
    otvori(dmBlagajna->qPostavke, "dmBlagajna.qPostavke");
    otvori(dmPOSBlagajna->qPostavke, "dmPOSBlagajna.qPostavke");
    otvori(dmObrtnici->qPostavke, "dmObrtnici.qPostavke");
    otvori(dmPlace->qPostavke, "dmPlace.qPostavke");
    otvori(dmKamate->qPostavke, "dmKamate.qPostavke");

    if (greske.isEmpty())
        return true;
    framework::MessageRequest r;
    r.kind = framework::MessageKind::Error;
    r.text = QString::fromUtf8("Ne možete pokrenuti program iz ovih razloga:\r\n\r\n") + greske + "\r\n" +
             QString::fromUtf8("Moguće da baza nije nadograđena.");
    r.buttons = {};
    r.customButtons = {"Nadogradi", "Zatvori"};
    // Custom buttons are answered by position counted from kCustomButtonBase, so the order in
    // customButtons matters. The function returns false even after the update window was shown;
    // the settings have to be loaded again by a new call.
    if (framework::dialogSeam().message(r) == framework::kCustomButtonBase) // "Nadogradi"
        OtvoriNadogradnjuPrograma();
    return false;
}

void OtvoriNadogradnjuPrograma() {
    // The program-update window belongs to the maintenance module, which registers it.
    QWidget* w = framework::FormRegistry::instance().create(QStringLiteral("TfrmPreuzimanjeNoveVerzije"),
                                                            QApplication::activeWindow(), {});
    if (!w) {
        framework::WarningBox(QString::fromUtf8("Nadogradnja programa nije dostupna u ovoj instalaciji.\r\n"
                                                "Nadogradite program i bazu alatom za nadogradnju."));
        return;
    }
    auto* dlg = qobject_cast<QDialog*>(w);
    // ShowModal needs a dialog, so a plain widget is put into a new one. The dialog takes the
    // widget's parent and title before the widget is moved into it; after setParent, parentWidget
    // would be the dialog itself. Being the parent, the dialog also deletes the widget at the end.
    if (!dlg) {
        dlg = new QDialog(w->parentWidget());
        dlg->setWindowTitle(w->windowTitle());
        auto* layout = new QVBoxLayout(dlg);
        layout->setContentsMargins(0, 0, 0, 0);
        w->setParent(dlg);
        layout->addWidget(w);
    }
    framework::ShowModal(*dlg);
    dlg->deleteLater();
}

// A variable that is set but empty counts as no remote session.
bool JeUdaljenaSesija() {
    return !qEnvironmentVariableIsEmpty("XRDP_SESSION");
}

QString NazivRDPKlijenta() {
    if (!JeUdaljenaSesija())
        return {};
    const QString ime = qEnvironmentVariable("CLIENTNAME");
    // A client name of one character or none is taken as unknown. Outside a remote session the
    // result is empty instead, so the two cases can be told apart.
    return ime.size() > 1 ? ime : QString("<Unknown>");
}

QString PutanjaPrograma() {
    return QCoreApplication::applicationDirPath() + '/';
}

// The cut is at the first run of 390 blanks, so "Ana" + blanks + GUID gives "Ana", and blanks at
// the end of the visible text are lost with the separator. A text without the run gives an empty
// string, not the text itself.
QString TekstDoPraznina(const QString& tekst) {
    const int at = tekst.indexOf(k390Praznina);
    return at < 0 ? QString() : tekst.left(at);
}

// A GUID has 36 characters and its braces two more. A shorter text comes back whole, with no check
// that it is a GUID.
QString IDSKrajaTeksta(const QString& tekst) {
    return tekst.right(38);
}

} // namespace shell
