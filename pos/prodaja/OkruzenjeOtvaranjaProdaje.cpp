/*
 * Carries out the steps of opening a sale: checks in the database, the choice of till, the clerk's
 * sign-in, the care of interrupted receipt tables and the opening of the screen itself. The
 * methods work on the session s_, the connection conn_ and the window host host_, and many pass
 * straight on to shared functions. Sign-in has one implementation,
 * PrijavaDjelatnikaIdentifikatorom, used both by the class and by the hook that
 * PostaviIdentifikacijuNaPozicijama installs for other dialogs. The classic screen is reached
 * through the object klasicniZaslonProdaje() returns, the new one directly as
 * TfrmPOSKnjizenjeNovo.
 */
#include "pos/prodaja/OkruzenjeOtvaranjaProdaje.h"

#include "funkcije/TfrmIzborPOSDjelatnika.h"
#include "pos/dijalozi/UslugeDijaloga.h"
#include "pos/prodaja/SqlVrijednosti.h"
#include "pos/prodaja/TfrmIzborPOSBlagajne.h"
#include "pos/prodaja/TfrmPOSKnjizenjeNovo.h"

#include "framework/FormRegistry.h"
#include "framework/Poruke.h"
#include "framework/RibbonHost.h"
#include "framework/ShellHooks.h"
#include "framework/TfrmPorukaInputBroj.h"
#include "framework/Tipkovnice.h"
#include "framework/Upit.h"
#include "funkcije/Djelatnici.h"
#include "funkcije/Fiskalizacija.h"
#include "funkcije/PostavkeSubjektaNaDan.h"
#include "funkcije/PrekinutiRacuni.h"
#include "funkcije/Roba.h"
#include "funkcije/Tablice.h"
#include "funkcije/TekstBrojDatoteke.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "shell/CommonPrint.h"
#include "shell/PostavkeIni.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <stdexcept>

namespace pos::prodaja {

namespace {

// The keys of the settings file's "SCREEN" section the sale screen reads.
QMap<QString, QString> postavkeEkrana() {
    QMap<QString, QString> out;
    for (const char* k :
         {"PodrskaZaTouchScreen", "NePrikazujDodatniPanel", "IzbornikKlasifikatoraNaDesnojStrani",
          "PrikazFavoriteBar", "SakriDugmadRobePoIzboruRobe", "SirinaKoloneNazivaRobe",
          "ZaslonPozicijeAutoPrikazSekundi", "RobaVisina", "RobaSirina", "RobaBrojDugmadiURedu", "RobaRazmak",
          "KlasifikatorVisina", "KlasifikatorSirina", "KlasifikatorBrojDugmadiURedu", "KlasifikatorRazmak",
          "FavoriteBarVisina", "FavoriteBarSirina", "FavoriteBarBrojDugmadiURedu", "FavoriteBarRazmak"}) {
        const QString v = shell::citajPostavku("SCREEN/" + QString::fromLatin1(k)).toString();
        // A setting that is missing or empty gets no entry, so the screen can tell it from one
        // that was given a value.
        if (!v.isEmpty())
            out.insert(QString::fromLatin1(k), v);
    }
    return out;
}

} // namespace

bool OkruzenjeOtvaranjaProdaje::FiskalizacijaPrimjenjiva() {
    return funkcije::FiskalizacijaPrimjenjiva(conn_, s_.RadnaOrganizacijaID);
}

QDate OkruzenjeOtvaranjaProdaje::DajDatumPrimjeneFiskalizacije() {
    // Only the first ten characters, the year-month-day part, are parsed, so a time after them
    // does no harm. Text that is not an ISO date gives an invalid QDate, which the caller has to
    // expect.
    return QDate::fromString(funkcije::DajDatumPrimjeneFiskalizacije(conn_, s_.RadnaOrganizacijaID).left(10),
                             Qt::ISODate);
}

int OkruzenjeOtvaranjaProdaje::BrojDuplihIdentifikatoraDjelatnika() {
    return funkcije::BrojDuplihIdentifikatoraDjelatnika(conn_, false);
}

bool OkruzenjeOtvaranjaProdaje::POSNovaFormaZaUnosPoPozicijama() {
    // MAX returns one row even when the table is empty, and ISNULL turns its NULL into 0. With
    // several rows, one that has the option set is enough.
    return conn_.ExecuteScalar("SELECT ISNULL(MAX(POSNovaFormaZaUnosPoPozicijama), 0) FROM PostavkeOpce")
               .toInt() != 0;
}

bool OkruzenjeOtvaranjaProdaje::USustavuPDVaNijeOdreden() {
    // The answer is turned round: true means the VAT status is not determined. It is asked for the
    // present moment, not for the session's sale date.
    return !funkcije::USustavuPDVaOdredenNaDan(conn_, s_.RadnaOrganizacijaID, QDateTime::currentDateTime());
}

bool OkruzenjeOtvaranjaProdaje::OpasneKemikalije() {
    return conn_
               .ExecuteScalar("SELECT ISNULL(OpasneKemikalije, 0) FROM RadneOrganizacije WHERE ID = " +
                              KljucIliNull(s_.RadnaOrganizacijaID))
               .toInt() == 1;
}

bool OkruzenjeOtvaranjaProdaje::PostojeNeprijavljeneFitoProdaje() {
    return funkcije::PostojeNeprijavljeneFitoProdaje(conn_);
}

void OkruzenjeOtvaranjaProdaje::prikaziFitosanitarnuPrijavuProdaje() {
    // The later report of the plant-protection sales, the window the FIS menu opens.
    framework::FormArgs args;
    args.Modul = QStringLiteral("POS blagajna");
    QWidget* w = framework::FormRegistry::instance().create(
        QStringLiteral("TfrmPOSFitosanitarniSustavPrijavaProdaje"), host_.ownerWidget(), args);
    if (!w)
        throw std::runtime_error("Forma za naknadnu prijavu prodaje nije dostupna.");
    // The registry hands back a plain QWidget. A dialog is run modally and deleted here once it
    // closes; any other window is passed to the host and must not be deleted here.
    if (auto* d = qobject_cast<QDialog*>(w)) {
        framework::ShowModal(*d);
        delete d;
        return;
    }
    host_.OtvoriMDIFormu(w);
}

shell::vrpca::IzborBlagajne OkruzenjeOtvaranjaProdaje::izaberiBlagajnu(int trenutna) {
    // Stays at its default values when the dialog reports a problem or the user cancels, so the
    // caller recognises "no choice" by them.
    shell::vrpca::IzborBlagajne izbor;
    TfrmIzborPOSBlagajne dijalog(
        host_.ownerWidget(), conn_, s_.RadnaOrganizacijaID, trenutna,
        shell::citajPostavku(QStringLiteral("SCREEN/VelicinaVirtualneTipkovnice")).toString());
    // The dialog can already hold a message after construction. It is then shown in place of the
    // dialog, which is never opened.
    if (!dijalog.poruka.isEmpty()) {
        framework::WarningBox(dijalog.poruka);
        return izbor;
    }
    if (framework::ShowModal(dijalog) != QDialog::Accepted)
        return izbor;
    izbor.blagajna = dijalog.DefaultPOSBlagajna;
    izbor.blagajnaID = dijalog.DefaultPOSBlagajnaID;
    izbor.oznakaPrintera = dijalog.OznakaPosPrintera;
    izbor.uvijekIdentificiraj = dijalog.UvijekIdentificirajDjelatnika;
    izbor.touchScreen = dijalog.UkljuciTouchScreen;
    izbor.zoomTipkovnice = dijalog.KeybNumPad_zoom;
    return izbor;
}

shell::vrpca::PrinterBlagajne OkruzenjeOtvaranjaProdaje::printerBlagajne(int oznaka) {
    // The till's receipt printer by its number in the printer register, and where that
    // printer stands in the workstation's printer list (-1: not installed here).
    shell::vrpca::PrinterBlagajne p;
    // Printer numbers start at 1; for 0 or less the default answer is returned without a query.
    if (oznaka <= 0)
        return p;
    p.naziv =
        conn_.ExecuteScalar("SELECT NazivPrintera FROM POSPrinteri WHERE Oznaka = " + QString::number(oznaka))
            .toString()
            .trimmed();
    // The index is looked up only for a name that was found. A number missing from the register
    // therefore leaves the name empty and the index at its default.
    if (!p.naziv.isEmpty())
        p.index = shell::DohvatiIndeksPOSPrintera(p.naziv, QStringLiteral("POS"), false);
    return p;
}

bool OkruzenjeOtvaranjaProdaje::FiskProstorZatvoren(const QString& blagajnaID) {
    return funkcije::FiskProstorZatvoren(conn_, blagajnaID);
}

bool OkruzenjeOtvaranjaProdaje::ProvjeriPravoModula(const QString& modul, const QString& operacija,
                                                    bool prikaziPoruku) {
    return host_.ProvjeriPravoModula(modul, operacija, prikaziPoruku);
}

bool OkruzenjeOtvaranjaProdaje::magnetniIdentifikatorBlagajne(const QString& blagajnaID) {
    return MagnetniIdentifikatorBlagajne(conn_, blagajnaID);
}

// Tells whether this till starts sign-in with the card reader switched on. The method of the same
// purpose in the class only forwards here, so the rule has one place.
bool MagnetniIdentifikatorBlagajne(ado::TADOConnection& conn, const QString& blagajnaID) {
    const QString id = QString(blagajnaID).remove('{').remove('}').trimmed();
    // An empty text cannot be cast to uuid and would make the query fail, so a missing till is
    // answered before it.
    if (id.isEmpty())
        return false;
    // The aggregate gives a row even for an unknown till, which then reads as 0. The cast gives
    // MAX and ISNULL an integer to work on.
    return framework::Skalar(
               conn,
               QStringLiteral("SELECT ISNULL(MAX(InicijalnoUkljuciMagnetniIdentifikatorDjelatnika::int), 0) "
                              "FROM POSBlagajnaBlagajne WHERE ID = CAST(:id AS uuid)"),
               {{QStringLiteral("id"), id}})
               .toInt() == 1;
}

shell::vrpca::PrijavaDjelatnika OkruzenjeOtvaranjaProdaje::prijaviDjelatnika(bool magnetniIdentifikator) {
    return PrijavaDjelatnikaIdentifikatorom(host_.ownerWidget(), conn_, s_.RadnaOrganizacijaID,
                                            magnetniIdentifikator);
}

// The result is 1 for a signed-in clerk and 2 for a cancelled dialog. A result left at its default
// asks the caller to try again, after the user has been told the reason.
shell::vrpca::PrijavaDjelatnika PrijavaDjelatnikaIdentifikatorom(QWidget* owner, ado::TADOConnection& conn,
                                                                 const QString& radnaOrganizacijaID,
                                                                 bool magnetni) {
    // The identifier is typed (never shown) or the card swiped; where only signed-in clerks issue
    // receipts the dialog signs in and out on the spot.
    shell::vrpca::PrijavaDjelatnika p;
    funkcije::TfrmIzborPOSDjelatnika dijalog(owner, conn, radnaOrganizacijaID);
    // Has to be set before the dialog is shown, as ShowModal returns only after the user has
    // finished with it.
    dijalog.InicijalnoUkljuciMagnetniIdentifikator = magnetni;
    const int rezultat = framework::ShowModal(dijalog);
    if (rezultat == funkcije::TfrmIzborPOSDjelatnika::mrAbort)
        return p; // told why; asked again
    // Closing with OK but without a clerk counts as a cancel, so a result of 1 always comes with
    // an identifier.
    if (rezultat != framework::mrOk || dijalog.DefaultFakturiraDjelatnikID.isEmpty()) {
        p.rezultat = 2;
        return p;
    }
    // The clerks' register is shared by the entities: a clerk written there has no entity, one
    // tied to an entity signs in only at its tills.
    const QString id = QString(dijalog.DefaultFakturiraDjelatnikID).remove('{').remove('}').trimmed();
    // Checks the chosen clerk against the entity. With no entity the parameter is NULL and the
    // comparison is never true, so only clerks without an entity pass. An empty string in its
    // place would fail in the cast to uuid.
    const bool svoj =
        framework::Skalar(
            conn,
            QStringLiteral("SELECT COUNT(*) FROM FakturiranjeDjelatnici WHERE ID = CAST(:id AS uuid) "
                           "AND (RadnaOrganizacijaID IS NULL OR RadnaOrganizacijaID = CAST(:ro AS "
                           "uuid))"),
            {{QStringLiteral("id"), id},
             {QStringLiteral("ro"),
              radnaOrganizacijaID.isEmpty()
                  ? QVariant()
                  : QVariant(QString(radnaOrganizacijaID).remove('{').remove('}').trimmed())}})
            .toInt() > 0;
    if (!svoj) {
        framework::WarningBox(QStringLiteral("Djelatnik s tim identifikatorom ne postoji."));
        return p; // asked again
    }
    p.rezultat = 1;
    // Rebuilt from the stripped form, so callers get one pair of braces and upper case however the
    // dialog wrote it.
    p.djelatnikID = "{" + id.toUpper() + "}";
    return p;
}

// Installs the sign-in used by dialogs that know nothing of this class; it has to run before one
// of them asks for a clerk.
void PostaviIdentifikacijuNaPozicijama() {
    dijalozi::uslugeDijaloga().IdentificirajDjelatnika = [](QWidget* owner, bool magnetni,
                                                            const QString& radnaOrganizacijaID) {
        // The connection is looked up at each call and not captured, so the hook may be installed
        // before the main connection exists. Calling it without one is a programming error and
        // throws.
        ado::TADOConnection* conn = framework::shellHooks().connMain;
        if (!conn)
            throw std::logic_error("IdentificirajDjelatnika: no main connection");
        const shell::vrpca::PrijavaDjelatnika p =
            PrijavaDjelatnikaIdentifikatorom(owner, *conn, radnaOrganizacijaID, magnetni);
        dijalozi::IdentifikacijaDjelatnika r;
        // A failed identification (told why) is asked again.
        r.rezultat = p.rezultat == 1   ? framework::mrOk
                     : p.rezultat == 2 ? framework::mrCancel
                                       : funkcije::TfrmIzborPOSDjelatnika::mrAbort;
        r.djelatnikID = p.djelatnikID;
        return r;
    };
}

KlasicniZaslonProdaje& klasicniZaslonProdaje() {
    // One object for the whole program, created at the first call. It is returned by reference, so
    // what one caller sets in it is what zaslonRadiNaTablici and otvoriZaslon use.
    static KlasicniZaslonProdaje z;
    return z;
}

QStringList OkruzenjeOtvaranjaProdaje::PopisPrekinutihPOSRacuna(const QString& prefiks) {
    return funkcije::PopisPrekinutihPOSRacuna(conn_, prefiks);
}

// Looks through the open windows for one of the given kind that works on this header table. For a
// kind other than Novi or Klasicni no name is collected and the answer is false.
bool OkruzenjeOtvaranjaProdaje::zaslonRadiNaTablici(shell::vrpca::ZaslonProdaje zaslon,
                                                    const QString& tablica) {
    // An open screen's tables are its own: neither resumed by a second screen nor dropped as empty.
    for (QWidget* w : framework::OtvoreneForme()) {
        QString zaglavlja;
        if (auto* n = qobject_cast<TfrmPOSKnjizenjeNovo*>(w);
            n && zaslon == shell::vrpca::ZaslonProdaje::Novi)
            zaglavlja = n->tablice().Zaglavlja;
        else if (zaslon == shell::vrpca::ZaslonProdaje::Klasicni)
            zaglavlja = klasicniZaslonProdaje().TablicaZaglavlja(w);
        // An empty name means the window is not a screen of this kind; without that test it would
        // match an empty `tablica`. Case is ignored, as SQL does for unquoted names.
        if (!zaglavlja.isEmpty() && zaglavlja.compare(tablica, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool OkruzenjeOtvaranjaProdaje::TablicaPostoji(const QString& tablica) {
    return funkcije::TablicaPostoji(conn_, tablica);
}

int OkruzenjeOtvaranjaProdaje::BrojZapisaUTablici(const QString& tablica) {
    return funkcije::BrojZapisaUTablici(conn_, tablica, {}, {});
}

int OkruzenjeOtvaranjaProdaje::BrojAktivnihPozicija(const QString& tablica) {
    return funkcije::BrojAktivnihPozicija(conn_, tablica, {});
}

void OkruzenjeOtvaranjaProdaje::ObrisiTablicu(const QString& tablica) {
    funkcije::ObrisiTablicu(conn_, tablica);
}

QString OkruzenjeOtvaranjaProdaje::NoviGUIDBezCrtica() {
    return funkcije::NoviGUIDBezCrtica();
}

// Counts only the new screen; an open classic screen does not make this true.
bool OkruzenjeOtvaranjaProdaje::noviZaslonOtvoren() {
    for (QWidget* w : framework::OtvoreneForme())
        if (qobject_cast<TfrmPOSKnjizenjeNovo*>(w))
            return true;
    return false;
}

void OkruzenjeOtvaranjaProdaje::sakrijNumerickuTipkovnicu() {
    framework::tipkovnice().SakrijNumerickuTipkovnicu();
}

// Brings forward a screen that is already open and creates none. Without an open new screen it
// does nothing, so noviZaslonOtvoren() is the question to ask first.
void OkruzenjeOtvaranjaProdaje::prikaziNoviZaslon() {
    for (QWidget* w : framework::OtvoreneForme())
        if (qobject_cast<TfrmPOSKnjizenjeNovo*>(w)) {
            w->raise();
            w->activateWindow();
        }
}

void OkruzenjeOtvaranjaProdaje::otvoriZaslon(shell::vrpca::ZaslonProdaje zaslon, bool noviRacun,
                                             const QString& tablica, bool unosPozicije, int inicPozicija) {
    // Work orders have no screen to open here, so the user is told before settings are read or a
    // window is built.
    if (zaslon == shell::vrpca::ZaslonProdaje::RadniNalozi) {
        framework::WarningBox(QString::fromUtf8(kZaslonNijeDostupan));
        return;
    }
    // Gathers the session, the till's options and the workstation's settings into one structure,
    // so both screens start from the same values. A new start option has to be added here to reach
    // them.
    PokretanjeProdaje p;
    p.DefaultPOSBlagajna = s_.kontekst.DefaultPOSBlagajna;
    p.RadnaOrganizacijaID = s_.RadnaOrganizacijaID;
    p.DefaultFakturiraDjelatnikID = s_.kontekst.DefaultFakturiraDjelatnikID;
    p.DefaultPOSDatum = s_.DefaultPOSDatum;
    // Either source is enough: the till can switch the touch screen on, but it cannot switch off
    // what the session has already turned on.
    p.TouchScreen = s_.TouchScreen || s_.kontekst.DefaultPOSBlagajna_UkljuciTouchScreen;
    p.ekran = postavkeEkrana();
    p.posHttpServerAktivan = shell::citajPostavkuBool(QStringLiteral("POSHttpServer/Active"), false);
    p.korisnik = s_.korisnik;
    p.UvijekIdentificirajDjelatnika = s_.kontekst.UvijekIdentificirajDjelatnika;
    p.DefaultDostava = s_.DefaultDostava;
    if (zaslon == shell::vrpca::ZaslonProdaje::Klasicni) {
        // The classic screen is built by the registered opener and only hosted here. Its arguments
        // follow the same order as the new screen's constructor below.
        host_.OtvoriMDIFormu(klasicniZaslonProdaje().Otvori(host_.ownerWidget(), conn_, p, inicPozicija,
                                                            unosPozicije, tablica, noviRacun));
        return;
    }
    auto* zaslonProdaje = new TfrmPOSKnjizenjeNovo(host_.ownerWidget(), conn_, p, inicPozicija, unosPozicije,
                                                   tablica, noviRacun);
    // The creation step runs after the constructor and before hosting, so if it throws, a
    // half-prepared window is never handed to the host.
    zaslonProdaje->RunCreate();
    host_.OtvoriMDIFormu(zaslonProdaje);
}

} // namespace pos::prodaja
