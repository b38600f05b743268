/*
 * Builds and owns the data layer that the main window works on: one connection and a set of named
 * queries, which the constructor wires but does not open. Detail queries follow the current user
 * or business entity through data sources. Login writes the outcome to the program log, while
 * prijava does the connecting and then fills the global parameters. The small field readers give
 * an empty or false answer when their dataset is closed or has no rows. The global pointer is set
 * first and cleared last, since the module settings objects reach the connection through it.
 */
#include "shell/dmMain.h"

#include "fiskal/TKWF.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "platform/ado/EDatabaseError.h"
#include "shell/CommandLine.h"
#include "shell/CommonRights.h"
#include "shell/KWFunctions.h"
#include "shell/PostavkeIni.h"
#include "shell/ProgramskiZapisnik.h"
#include "shell/SettingsPassword.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLabel>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace shell {

// Set by the TdmMain constructor and null again after its destructor, so code that can run outside
// that span has to test it, as PostaviVidljivostKartica does.
TdmMain* dmMain = nullptr;
// Created by the first TdmMain and kept when that object goes, so a later TdmMain finds it here
// and does not build another.
fiskal::TKWF* FiskalniObjekt = nullptr;
// This and the module settings pointers below start as null and are deleted and set back to null
// by ~TdmMain. Readers must allow for null, as ProcitajPostavkeModula and razdobljeModula do.
TdmPostavkeModula* dmFinancijsko = nullptr;
TdmPostavkeModula* dmNeprofitno = nullptr;
TdmPostavkeModula* dmObrtnici = nullptr;
TdmPostavkeModula* dmBlagajna = nullptr;
TdmPostavkeModula* dmPOSBlagajna = nullptr;
TdmPostavkeModula* dmFakturiranje = nullptr;
TdmPostavkeModula* dmProizvodnja = nullptr;
TdmPostavkeModula* dmNabava = nullptr;
TdmPostavkeModula* dmSkladisno = nullptr;
TdmPostavkeModula* dmKamate = nullptr;
TdmPostavkeModula* dmPlace = nullptr;

namespace {

// The entity row as every subsystem reads it: trimmed names and texts, flags with null as
// 0, the legal form's name, the natural person's surname and first name, the address in
// one line and in parts, the payroll contact and the bookkeeping service.
const char* const kRadneOrganizacijeSql = R"SQL(SELECT RO.ID,
  trim(RO.Naziv::text) AS Naziv, trim(RO.Naziv1::text) AS Naziv1, trim(RO.Naziv2::text) AS Naziv2,
  coalesce(trim(RO.PorezniBroj::text), '') AS PorezniBroj, trim(RO.PorezniBroj::text) AS OIB,
  trim(RO.GLN_broj::text) AS GLN, RO.GLN_broj, trim(RO.VatNumber::text) AS VatNumber,
  coalesce(RO.PravnaOsoba, 0) AS PravnaOsoba, coalesce(RO.Neaktivan, 0) AS Neaktivan,
  coalesce(RO.PrikaziModulFinancijsko, 0) AS PrikaziModulFinancijsko,
  coalesce(RO.PrikaziModulNeprofitno, 0) AS PrikaziModulNeprofitno,
  coalesce(RO.PrikaziModulObrtnici, 0) AS PrikaziModulObrtnici,
  coalesce(RO.NaloziZaPlacanjeInicijaliziratiDatume, 0) AS NaloziZaPlacanjeInicijaliziratiDatume,
  coalesce(RO.PrimkeInicijalizacijaProdajneCijene, 0) AS PrimkeInicijalizacijaProdajneCijene,
  coalesce(RO.RobnoNeRadiAutomatskuNivelaciju, 0) AS RobnoNeRadiAutomatskuNivelaciju,
  coalesce(RO.RobnoNeObradjujNabavnuCijenuAutomatski, 0) AS RobnoNeObradjujNabavnuCijenuAutomatski,
  coalesce(RO.ProdajaOmoguciPdvNulaKodIzdavanjaRacuna, 0) AS ProdajaOmoguciPdvNulaKodIzdavanjaRacuna,
  coalesce(RO.ObracunPremaNaplacenimNaknadama, 0) AS ObracunPremaNaplacenimNaknadama,
  coalesce(RO.Logo::text, '') AS Logo,
  ORO.Naziv AS OblikRadneOrganizacije,
  CASE WHEN position(' ' in trim(RO.Naziv::text)) > 0
       THEN trim(left(trim(RO.Naziv::text), length(trim(RO.Naziv::text)) - position(' ' in reverse(trim(RO.Naziv::text)))))
       ELSE '' END AS FizickaOsobaPrezime,
  trim(replace(replace(CASE WHEN position(' ' in trim(RO.Naziv::text)) > 0
       THEN right(trim(RO.Naziv::text), position(' ' in reverse(trim(RO.Naziv::text))) - 1)
       ELSE trim(RO.Naziv::text) END, 'dr.', ''), 'dr ', '')) AS FizickaOsobaIme,
  trim(RO.Adresa::text) || coalesce(' ' || nullif(trim(RO.Adresa_KucniBroj::text), ''), '')
    || coalesce(trim(RO.Adresa_DodatakKucnomBroju::text), '') AS Adresa,
  trim(RO.Adresa::text) AS AdresaUlica, trim(RO.Adresa_KucniBroj::text) AS AdresaBroj,
  trim(RO.Adresa_DodatakKucnomBroju::text) AS AdresaDodatakBroju,
  trim(coalesce(RO.ImeKontaktOsobePlace::text, '') || ' ' || coalesce(RO.PrezimeKontaktOsobePlace::text, '')) AS KontaktOsobaZaPlace,
  trim(RO.MaticniBrojKnjigovodstvenogServisa::text) AS KnjigovodstveniServisOIB,
  trim(RO.NazivKnjigovodstvenogServisa::text) AS KnjigovodstveniServisNaziv,
  trim(RO.ImeOsobeKnjigovodstvenogServisa::text) AS KnjigovodstveniServisImeFizickeOsobe,
  trim(RO.PrezimeOsobeKnjigovodstvenogServisa::text) AS KnjigovodstveniServisPrezmeFizickeOsobe,
  trim(RO.MjestoKnjigovodstvenogServisa::text) AS KnjigovodstveniServisMjesto,
  CASE WHEN position(' ' in trim(RO.AdresaKnjigovodstvenogServisa::text)) > 0
       THEN trim(left(trim(RO.AdresaKnjigovodstvenogServisa::text), length(trim(RO.AdresaKnjigovodstvenogServisa::text))
            - position(' ' in reverse(trim(RO.AdresaKnjigovodstvenogServisa::text)))))
       ELSE trim(RO.AdresaKnjigovodstvenogServisa::text) END AS KnjigovodstveniServisAdresaUlica,
  CASE WHEN position(' ' in trim(RO.AdresaKnjigovodstvenogServisa::text)) > 0
       THEN right(trim(RO.AdresaKnjigovodstvenogServisa::text), position(' ' in reverse(trim(RO.AdresaKnjigovodstvenogServisa::text))) - 1)
       ELSE '' END AS KnjigovodstveniServisAdresaBroj,
  trim(RO.Mjesto::text) AS Mjesto, trim(RO.EMail::text) AS EMail,
  RO.USustavuPDVa, RO.EmailKontaktOsobe, RO.ImeKontaktOsobe, RO.PrezimeKontaktOsobe, RO.TelefonKontaktOsobe,
  RO.Ikona, RO.MaticniBroj, RO.MBS, RO.DodatniMaticniBroj, RO.PlaceVrstaObveznikaID, RO.DrugiDohociVrstaObveznikaID,
  RO.VrstaObracunaID, RO.PostotakMinulogRada, RO.FunkcijaOdgovorneOsobe, RO.ImeOdgovorneOsobe, RO.Telefon,
  RO.Telefax, RO.OznakaUstanove, RO.BrojRacunaHZZO, RO.InternaSifraUBanciRBA, RO.PlaceBodoviSuBruto,
  RO.PlaceBodoviSuZaIsplatu, RO.ProdajaVozila, RO.OpasneKemikalije, RO.PrimkeInicijalizacijaPoZadnjojCijeni,
  RO.PrimkeInicijalizacijaRUCaPremaRabatu, RO.ProdajaKorekcijaNaRabatu, RO.PlaceKoristenjePredloska,
  RO.ProizvodnjaNeDozvolitiIzmjenuProdajneCijene, RO.FakturiranjePotpisLijevo, RO.FakturiranjePotpisDesno,
  RO.NabavaTekstUpitaDobavljacu, RO.NabavaDefPutanjaIzvozUDBF, RO.NabavaDefPutanjaIzvozUDBFInicijalno,
  RO.NabavaDefPutanjaUskladjenostiDbfMdfTabica, RO.NabavaDefPutanjaUvozIzDBFa,
  RO.NabavaDefPutanjaUvozIzDBFaMaticniPodaci, RO.NabavaDefaultPoslovnaJedinicaID,
  RO.ProdajaDefaultPoslovnaJedinicaID, RO.ProizvodnjaDefaultPoslovnaJedinicaID,
  RO.SkladisnoDefaultPoslovnaJedinicaID, RO.RobnoStanjeIZaPrethodnuGodinu, RO.ProizvodnjaDokumentUlazaID,
  RO.RobnoKontrolaUgovornogCjenika, RO.OpcinaID, RO.RobnoInicijalniRabatPostoKodZaduzenja,
  RO.ServisDefaultPoslovnaJedinicaID, RO.UpozoriNaUnosPozicije, RO.NabavaEtiketePoPrijemuPredlozak,
  RO.NabavaEtiketePoIzboruPredlozak, RO.NabavaDeklaracijePoPrijemuPredlozak,
  RO.NabavaDeklaracijePoIzboruPredlozak, RO.ImeKontaktOsobePlace, RO.PrezimeKontaktOsobePlace,
  RO.EmailKontaktOsobePlace, RO.PorezNaPotrosnju, RO.RobnoInicijalnaValutaID,
  RO.RobnoPrefiksOznakeKodOtvaranjaNoveRobe, RO.RobnoPrefiksOznakeKodOtvaranjaRepromaterijala,
  RO.EPoreznaSufiksNazivaObrazaca, RO.EPoreznaPutanjaDoObrazaca, RO.ImeKontaktOsobeKnjigovodstvo,
  RO.PrezimeKontaktOsobeKnjigovodstvo, RO.EmailKontaktOsobeKnjigovodstvo, RO.TelefonKontaktOsobeKnjigovodstvo,
  RO.NazivDjelatnosti, RO.SifraDjelatnosti, RO.PodrucjeDjelatnosti, RO.RobnoDefIspisEtiketaPojedinacno,
  RO.RobnoDefIspisDeklaracijaPojedinacno, RO.RobnoOmoguciPreracunZbogKorekcije, RO.PlacaIdentifikatorIsplateID,
  RO.DatumPrimjeneFiskalizacije, RO.PodnositeljIzvjescaID, RO.KnjigovodstvoVodiServis, RO.Faksimil_SlikaPecata,
  RO.RobnoOtvoreneStavkeZaPPProvjeri, RO.RobnoOtvoreneStavkeZaPPKontoID, RO.RobnoNeProvjeravajOdlazakRobeUMinus,
  RO.ProdajaRokPlacanjaDana, RO.InitBrojRadnihSatiUTjednu, RO.SusenjeZita, RO.ObracunPDVaUnosObavezan,
  RO.DrugiDohodakIdentifikatorIsplateID, RO.InicijalnoUkljuciMagnetniIdentifikatorDjelatnika,
  RO.RobnoUnosLOTBroja, RO.CarinskiUred, RO.OnemoguciProdajuIspodNabavneCijene, RO.parametarKorisnik_eRacun,
  RO.parametarAPI_eRacunID, RO.ERacunPutanjaDoURA, RO.ERacunPutanjaDoIRA,
  RO.LogoDnoPOS, RO.LogoDnoRacun, RO.POSUnosiStavkeAtributi, RO.LogoWidth, RO.LogoHeight,
  RO.IdentifikacijaZaPristupPoslovnomSubjektu, RO.FiskalizacijaF2,
  RO.AdminSocketAktivan
FROM RadneOrganizacije RO
LEFT JOIN ObliciRadnihOrganizacija ORO ON ORO.ID = RO.OblikRadneOrganizacijeID
ORDER BY RO.Naziv)SQL";

// Prepares a query without opening it, so a mistake in the SQL shows only when the query is first
// opened. The connection and the master data source are kept by address and must outlive the
// query's use.
void postaviUpitDm(ado::TADOQuery& q, ado::TADOConnection& conn, const QString& name, const QString& sql,
                   ado::TDataSource* master = nullptr) {
    q.SetName(name);
    q.SetConnection(&conn);
    q.SQL.SetText(sql);
    // The parameter names in the detail SQL match columns of the master query: :uid is a column of
    // sysusers and :ID the ID of the entity row. Renaming either column breaks the link.
    if (master)
        q.SetDataSource(master);
}

} // namespace

// Needs a live TdmMain, because the connection and the user data source are taken from dmMain
// without a test. The table name is placed in the SQL as it stands, since a table name cannot be a
// parameter; the table must have a UserID column.
TdmPostavkeModula::TdmPostavkeModula(const QString& ime, const QString& tablica)
    : Ime(ime), Tablica(tablica), qPostavke(this, "qPostavke") {
    qPostavke.SetConnection(&dmMain->connMain);
    qPostavke.SQL.SetText("SELECT * FROM " + tablica + " WHERE UserID = :uid");
    qPostavke.SetDataSource(&dmMain->dsUsers);
}

// Rereads the open module settings that come from the given table, compared without regard to
// case. A module that is not created or not open is passed over, and an empty name does nothing.
void ProcitajPostavkeModula(const QString& tablica) {
    if (tablica.isEmpty())
        return;
    // The dsBrowse test leaves out a query whose row is being edited or inserted, so rereading
    // cannot disturb that edit. The loop goes on after a match, so modules that share a table are
    // all refreshed.
    for (TdmPostavkeModula* dm : {dmFinancijsko, dmNeprofitno, dmObrtnici, dmBlagajna, dmPOSBlagajna,
                                  dmFakturiranje, dmProizvodnja, dmNabava, dmSkladisno, dmKamate, dmPlace})
        if (dm && dm->Tablica.compare(tablica, Qt::CaseInsensitive) == 0 && dm->qPostavke.Active() &&
            dm->qPostavke.State() == ado::dsBrowse)
            dm->qPostavke.Requery();
}

TdmMain::TdmMain()
    : dsUsers(&qUsers), dsPostavke(&qPostavke), dsPrava(&qPrava), dsRadneOrganizacije(&qRadneOrganizacije),
      dsPostavkeOpce(&qPostavkeOpce), dsPostavkeOpceERP(&qPostavkeOpceERP),
      dsPostavkeOpceERacuni(&qPostavkeOpceERacuni) {
    // Comes before everything else so that code reached from this constructor already finds the
    // object. Its queries have no SQL yet at that point.
    dmMain = this;
    // The handler captures nothing, so it does not depend on the life of this object.
    connMain.OnProgramLog = [](const QString& tekst) { ZapisiDogadaj(QStringLiteral("BAZA"), tekst); };
    PostavkeIniDatoteka = commandLine().iniFileName();
    UcitajKljucSifriranja(putanjaPostavki());
    // The fiscal object reads the same settings file, named relative to the program folder.
    if (!FiskalniObjekt) {
        const QString program = QCoreApplication::applicationFilePath();
        // For a program in /opt/app and settings in /opt/app/conf/postavke.ini this gives
        // conf/postavke.ini. Without a settings path the name stays empty instead of becoming a
        // path relative to nothing.
        const QString ini = putanjaPostavki().isEmpty()
                                ? QString()
                                : QDir(QFileInfo(program).absolutePath()).relativeFilePath(putanjaPostavki());
        // The list begins with the program's own path, as argv does, and the command-line
        // arguments follow.
        FiskalniObjekt = new fiskal::TKWF(QStringList{program} + commandLine().arguments(), program, ini);
        // The fiscal object is given the shell's own pair of functions for hiding and revealing a
        // password, so both treat the passwords of the shared settings file alike.
        FiskalniObjekt->SakrijLozinku = sakrijLozinkuZaPostavke;
        FiskalniObjekt->OtkrijLozinku = otkrijLozinkuIzPostavki;
    }
    // The program log goes to the installation's data folder; every error shown to the
    // user is recorded there (a database error with the server's own words), a lost database
    // under its own tag.
    PokreniZapisnik(putanjaPostavki());
    framework::SetExceptionObserver([](const std::exception& e) {
        // The cast gives null for an exception that is not a database error, so db is tested
        // before each use. Such an exception is logged with its what() text, read as UTF-8.
        const auto* db = dynamic_cast<const ado::EDatabaseError*>(&e);
        if (db && db->category() == ado::ErrorCategory::Connection)
            ZapisiDogadaj(QStringLiteral("BAZA"), QStringLiteral("Izgubljena veza s bazom podataka: ") +
                                                      db->message() + QStringLiteral(" | Poslužitelj: ") +
                                                      db->serverText());
        else
            ZapisiDogadaj(QStringLiteral("GREŠKA"),
                          db ? db->message() + (db->serverText().isEmpty()
                                                    ? QString()
                                                    : QStringLiteral(" | Poslužitelj: ") + db->serverText())
                             : QString::fromUtf8(e.what()));
    });

    // This query has no filter: its current row decides whose settings and rights are read.
    // qPostavke, qPrava, qPravaModuli and the settings of each TdmPostavkeModula all take :uid
    // from it.
    postaviUpitDm(qUsers, connMain, "qUsers", "SELECT * FROM sysusers");
    postaviUpitDm(qPostavke, connMain, "qPostavke", "SELECT * FROM Postavke WHERE UserID = :uid", &dsUsers);
    postaviUpitDm(qPrava, connMain, "qPrava", "SELECT * FROM Prava WHERE UserID = :uid", &dsUsers);
    postaviUpitDm(
        qPravaModuli, connMain, "qPravaModuli",
        "SELECT PravaModuli.*, Moduli.Naziv AS Modul FROM PravaModuli LEFT JOIN Moduli ON Moduli.ID = "
        "PravaModuli.ModulID WHERE PravaModuli.UserID = :uid",
        &dsUsers);
    // The SQL splits a natural person's name at its last space: "A B C" gives the surname "A B"
    // and the first name "C", while a single word gives an empty surname and goes whole into the
    // first name. PorezniBroj and OIB are the same column, but only the first turns null into an
    // empty string. The one-line address is null when the street is null, because || with a null
    // operand gives null, whatever the house number is.
    postaviUpitDm(qRadneOrganizacije, connMain, "qRadneOrganizacije", kRadneOrganizacijeSql);
    // This query, the remote desktop clients and the web API settings hang on the current entity
    // row, so they describe the entity on which qRadneOrganizacije stands.
    postaviUpitDm(qPoslovneJedinice, connMain, "qPoslovneJedinice",
                  "SELECT ID, Naziv, Oznaka FROM FakturiranjePoslovneJedinice WHERE RadnaOrganizacijaID = "
                  ":ID ORDER BY Oznaka",
                  &dsRadneOrganizacije);
    postaviUpitDm(qRemoteDesktopKlijenti, connMain, "qRemoteDesktopKlijenti",
                  "SELECT * FROM RemoteDesktopKlijenti WHERE RadnaOrganizacijaID = :ID",
                  &dsRadneOrganizacije);
    // Every column but the stored FTP password, which only the transfers that need it read.
    postaviUpitDm(
        qPostavkeWebAPI, connMain, "qPostavkeWebAPI",
        "SELECT ID, Naziv, RadnaOrganizacijaID, WebApiAccessCode, WebApiUserCode, WebApiURLImport, "
        "WebApiURLImportFile, WebApiURLExportRoba, WebApiURLExportVarijacije, WebApiURLExportNarudzbe, "
        "WebApiURLImportB2B, WebApiURLImportFileB2B, WebApiURLExportRobaB2B, WebApiURLExportVarijacijeB2B, "
        "WebApiURLExportNarudzbeB2B, WebApiAutoExportNarudzbe, WebApiAutoExportNarudzbeIntervalSec, "
        "WebApiZadnjiPostNaWeb, WebApiZadnjiBrojNarudzbe, WebApiImportMaksimalnoStavki, "
        "WebApiAutoImportRobe, "
        "WebApiAutoImportRobeIntervalSec, ftpUpload_URL, ftpUpload_User, ftpUpload_Port, ftpUpload_Passive, "
        "ftpUpload_Autologin, webApiVrstaMarker, webApiVrstaNivago, webApiVrstaDravik, PrijenosPrekoFTP, "
        "WebApiAutoImportRobeUkljucen, WebApiAutoExportNarudzbeUkljucen FROM WebAPI WHERE "
        "RadnaOrganizacijaID = :ID",
        &dsRadneOrganizacije);
    // Every column the user may read: the stored credentials are for some users only.
    postaviUpitDm(qPostavkeOpce, connMain, "qPostavkeOpce",
                  "SELECT * FROM RetciZaKorisnika(NULL::PostavkeOpce)");
    postaviUpitDm(qPostavkeOpceERP, connMain, "qPostavkeOpceERP", "SELECT * FROM PostavkeOpceERP");
    postaviUpitDm(qPostavkeOpceERacuni, connMain, "qPostavkeOpceERacuni",
                  "SELECT * FROM PostavkeOpceERacuni");
    postaviUpitDm(qFakturiranjeRoba, connMain, "qFakturiranjeRoba",
                  "SELECT ID, Naziv FROM FakturiranjeRoba ORDER BY Naziv");

    // The placeholder takes the name of the book kind, so arg("URA") leaves only books described
    // as 'URA'. The inner join also drops a book that has no description row.
    const QString knjige =
        "SELECT PorezneKnjige.ID, PorezneKnjige.Naziv FROM PorezneKnjige INNER JOIN "
        "OpisiPoreznihKnjiga ON OpisiPoreznihKnjiga.ID = PorezneKnjige.OpisPorezneKnjigeID "
        "WHERE OpisiPoreznihKnjiga.Naziv = '%1' ORDER BY PorezneKnjige.Naziv";
    postaviUpitDm(qKnjigeURA, connMain, "qKnjigeURA", knjige.arg("URA"));
    postaviUpitDm(qKnjigeIRA, connMain, "qKnjigeIRA", knjige.arg("IRA"));
    postaviUpitDm(qKnjigeGOT, connMain, "qKnjigeGOT", knjige.arg("GOT"));
    postaviUpitDm(qKnjigeBLA, connMain, "qKnjigeBLA", knjige.arg("BLA"));
    postaviUpitDm(qPorezneKnjige, connMain, "qPorezneKnjige", knjige.arg("IRA"));
    const QString dok = "SELECT D.ID, D.Naziv FROM %1 D ORDER BY D.Naziv";
    // The first placeholder takes the document table and the second a condition on the
    // description's name. With "O.Naziv IN ('BLA', 'IRA')" the list holds the documents of both
    // kinds, still sorted by their own names.
    const QString dokOpis = "SELECT D.ID, D.Naziv FROM %1 D INNER JOIN OpisiDokumenataKnjizenja O ON O.ID = "
                            "D.OpisDokumentaKnjizenjaID WHERE %2 ORDER BY D.Naziv";
    postaviUpitDm(qDokumentiKnjizenja, connMain, "qDokumentiKnjizenja",
                  dok.arg("FinancijskoDokumentiKnjizenja"));
    postaviUpitDm(qDokumentiKnjizenjaIRA, connMain, "qDokumentiKnjizenjaIRA",
                  dokOpis.arg("FinancijskoDokumentiKnjizenja", "O.Naziv = 'IRA'"));
    postaviUpitDm(qDokumentiKnjizenjaURA, connMain, "qDokumentiKnjizenjaURA",
                  dokOpis.arg("FinancijskoDokumentiKnjizenja", "O.Naziv = 'URA'"));
    postaviUpitDm(qDokumentiKnjizenjaBLAIRA, connMain, "qDokumentiKnjizenjaBLAIRA",
                  dokOpis.arg("FinancijskoDokumentiKnjizenja", "O.Naziv IN ('BLA', 'IRA')"));
    postaviUpitDm(qObrtniciDokumentiKnjizenja, connMain, "qObrtniciDokumentiKnjizenja",
                  dok.arg("ObrtniciDokumentiKnjizenja"));
    postaviUpitDm(qObrtniciDokumentiKnjizenjaIRA, connMain, "qObrtniciDokumentiKnjizenjaIRA",
                  dokOpis.arg("ObrtniciDokumentiKnjizenja", "O.Naziv = 'IRA'"));
    postaviUpitDm(qNeprofitnoDokumentiKnjizenja, connMain, "qNeprofitnoDokumentiKnjizenja",
                  dok.arg("NeprofitnoDokumentiKnjizenja"));
    postaviUpitDm(qNeprofitnoDokumentiKnjizenjaIRA, connMain, "qNeprofitnoDokumentiKnjizenjaIRA",
                  dokOpis.arg("NeprofitnoDokumentiKnjizenja", "O.Naziv IN ('IRA', 'BLA')"));
    postaviUpitDm(qNeprofitnoDokumentiKnjizenjaBLAIRA, connMain, "qNeprofitnoDokumentiKnjizenjaBLAIRA",
                  dokOpis.arg("NeprofitnoDokumentiKnjizenja", "O.Naziv IN ('BLA', 'IRA')"));
    // Both placeholders are filled by one arg() call, which does not search the inserted text
    // again, so the percent sign in LIKE '4%' stays as it is. With two empty-condition and
    // filtered uses, the space before WHERE has to come with the condition: "KontniPlan" and "
    // WHERE Konto LIKE '4%'" join into a valid FROM clause.
    const QString konta = "SELECT ID, Konto, Naziv FROM %1%2 ORDER BY Konto";
    postaviUpitDm(qKonta, connMain, "qKonta", konta.arg("KontniPlan", ""));
    postaviUpitDm(qKonta25, connMain, "qKonta25", konta.arg("KontniPlan", ""));
    postaviUpitDm(qKonta13, connMain, "qKonta13", konta.arg("KontniPlan", ""));
    postaviUpitDm(qKonta5, connMain, "qKonta5", konta.arg("KontniPlan", ""));
    postaviUpitDm(qKonta4, connMain, "qKonta4", konta.arg("KontniPlan", " WHERE Konto LIKE '4%'"));
    postaviUpitDm(qKonta7, connMain, "qKonta7", konta.arg("KontniPlan", " WHERE Konto LIKE '7%'"));
    postaviUpitDm(qObrtniciKontniPlan, connMain, "qObrtniciKontniPlan", konta.arg("ObrtniciKontniPlan", ""));
    postaviUpitDm(qNeprofitnoKontniPlan, connMain, "qNeprofitnoKontniPlan",
                  konta.arg("NeprofitnoKontniPlan", ""));
    postaviUpitDm(qStrane, connMain, "qStrane", "SELECT * FROM Strane ORDER BY Naziv");
    postaviUpitDm(qMjernePostaje, connMain, "qMjernePostaje", "SELECT * FROM MjernePostaje ORDER BY Naziv");
    postaviUpitDm(qValute, connMain, "qValute", "SELECT * FROM FakturiranjeValute ORDER BY Naziv");
    postaviUpitDm(qPlacaVrsteObveznika, connMain, "qPlacaVrsteObveznika",
                  "SELECT ID, Sifra, Naziv FROM PlacaVrsteObveznika ORDER BY Sifra");
    postaviUpitDm(qPlacaVrsteObracuna, connMain, "qPlacaVrsteObracuna",
                  "SELECT ID, Sifra, Naziv FROM PlacaVrsteObracuna ORDER BY Sifra");
    postaviUpitDm(qPlacaPodnositeljiIzvjesca, connMain, "qPlacaPodnositeljiIzvjesca",
                  "SELECT ID, Oznaka, Opis FROM PlacaPodnositeljiIzvjesca ORDER BY Oznaka");
    postaviUpitDm(qPristupiInformacijama, connMain, "qPristupiInformacijama",
                  "SELECT ID, Naziv, Razina FROM UredskoPristupiInformacijama ORDER BY Naziv");
    postaviUpitDm(qDokumentiFakturiranja, connMain, "qDokumentiFakturiranja",
                  "SELECT ID, Naziv, Ulazni, Izlazni FROM FakturiranjeDokumenti ORDER BY Naziv");
    // A null flag counts as 0, so a document is listed only when the permission is expressly set.
    postaviUpitDm(qDokumentiFakturiranjaTransakcijski, connMain, "qDokumentiFakturiranjaTransakcijski",
                  "SELECT ID, Naziv, Ulazni, Izlazni FROM FakturiranjeDokumenti WHERE "
                  "coalesce(OmogucenaProdajaNaTransakcijski, 0) = 1 ORDER BY Naziv");
    postaviUpitDm(qFakturiranjeDjelatnici, connMain, "qFakturiranjeDjelatnici",
                  "SELECT ID, Ime FROM FakturiranjeDjelatnici ORDER BY Ime");
    postaviUpitDm(
        qFinancijskoPeriodiOtplate, connMain, "qFinancijskoPeriodiOtplate",
        "SELECT ID, Naziv, BrojMjeseciPerioda FROM FinancijskoPeriodiOtplate ORDER BY BrojMjeseciPerioda");
    postaviUpitDm(qPoslovniPartneri, connMain, "qPoslovniPartneri",
                  "SELECT ID, Naziv1, Naziv2 FROM PoslovniPartneri ORDER BY Naziv1");
    // Runs the same SQL as qFakturiranjeRoba and qPredujam, but as a dataset of its own, so moving
    // in one list leaves the current row of the others alone.
    postaviUpitDm(qBoravisnaPristojba, connMain, "qBoravisnaPristojba",
                  "SELECT ID, Naziv FROM FakturiranjeRoba ORDER BY Naziv");
    postaviUpitDm(qPredujam, connMain, "qPredujam", "SELECT ID, Naziv FROM FakturiranjeRoba ORDER BY Naziv");
}

TdmMain::~TdmMain() {
    // Only the object that dmMain still points to removes the observer; if a newer TdmMain has
    // taken over, the observer installed by that one stays.
    if (dmMain == this)
        framework::SetExceptionObserver({});
    // The list holds the addresses of the global pointers, so each can be cleared as well as
    // deleted. This comes before the members are destroyed, because the module queries use
    // connMain and dsUsers.
    for (TdmPostavkeModula** dm :
         {&dmFinancijsko, &dmNeprofitno, &dmObrtnici, &dmBlagajna, &dmPOSBlagajna, &dmFakturiranje,
          &dmProizvodnja, &dmNabava, &dmSkladisno, &dmKamate, &dmPlace}) {
        // Deleting a null pointer does nothing, so modules that were not created need no test.
        delete *dm;
        *dm = nullptr;
    }
    // The datasets are closed here, while the connection and the data sources between them still
    // exist.
    for (ado::TADOQuery* q : upiti())
        q->Close();
    if (dmMain == this)
        dmMain = nullptr;
}

// Lists the queries wired in the constructor, masters ahead of their details. A query added there
// has to be added here too, or the destructor will not close it.
QList<ado::TADOQuery*> TdmMain::upiti() {
    return {&qUsers,
            &qPostavke,
            &qPrava,
            &qPravaModuli,
            &qRadneOrganizacije,
            &qPoslovneJedinice,
            &qRemoteDesktopKlijenti,
            &qPostavkeWebAPI,
            &qPostavkeOpce,
            &qPostavkeOpceERP,
            &qPostavkeOpceERacuni,
            &qFakturiranjeRoba,
            &qKnjigeURA,
            &qKnjigeIRA,
            &qKnjigeGOT,
            &qKnjigeBLA,
            &qPorezneKnjige,
            &qDokumentiKnjizenja,
            &qDokumentiKnjizenjaIRA,
            &qDokumentiKnjizenjaURA,
            &qDokumentiKnjizenjaBLAIRA,
            &qObrtniciDokumentiKnjizenja,
            &qObrtniciDokumentiKnjizenjaIRA,
            &qNeprofitnoDokumentiKnjizenja,
            &qNeprofitnoDokumentiKnjizenjaIRA,
            &qNeprofitnoDokumentiKnjizenjaBLAIRA,
            &qKonta,
            &qKonta25,
            &qKonta13,
            &qKonta5,
            &qKonta4,
            &qKonta7,
            &qObrtniciKontniPlan,
            &qNeprofitnoKontniPlan,
            &qStrane,
            &qMjernePostaje,
            &qValute,
            &qPlacaVrsteObveznika,
            &qPlacaVrsteObracuna,
            &qPlacaPodnositeljiIzvjesca,
            &qPristupiInformacijama,
            &qDokumentiFakturiranja,
            &qDokumentiFakturiranjaTransakcijski,
            &qFakturiranjeDjelatnici,
            &qFinancijskoPeriodiOtplate,
            &qPoslovniPartneri,
            &qBoravisnaPristojba,
            &qPredujam};
}

// Splits an optional port off the server name: "srv,5433" and "srv:5433" both give the server
// "srv" and the port 5433. A name without a port leaves the default of ConnectionParams in place.
ado::ConnectionParams parametriPosluzitelja(const QString& server) {
    ado::ConnectionParams p;
    const QString s = server.trimmed();
    p.Server = s;
    {
        // A name that starts with a slash is the directory of a Unix socket, whose path may itself
        // contain a colon, so there only a comma introduces the port. Otherwise the last comma or
        // colon counts.
        const int sep = s.startsWith('/') ? s.lastIndexOf(',') : s.lastIndexOf(QRegularExpression("[,:]"));
        // Above zero rather than at least zero, so that a separator in first place never leaves an
        // empty server name.
        if (sep > 0) {
            bool ok = false;
            const int port = s.mid(sep + 1).toInt(&ok);
            // If the text after the separator is not a number, nothing is cut off: "srv:abc" stays
            // whole as the server name.
            if (ok) {
                p.Server = s.left(sep).trimmed();
                p.Port = port;
            }
        }
    }
    return p;
}

// Wraps prijava so that both outcomes reach the program log. The password is left out of both
// entries.
bool TdmMain::Login(const QString& Server, const QString& DB, const QString& User, const QString& Pass) {
    try {
        prijava(Server, DB, User, Pass);
    } catch (const ELoginFailed& e) {
        // The start-up's automatic try without a configured user is no one's failed login.
        if (!User.trimmed().isEmpty())
            ZapisiDogadaj(
                QStringLiteral("PRIJAVA"),
                QStringLiteral("Neuspjela prijava korisnika \"%1\" (poslužitelj "
                               "\"%2\", baza \"%3\"): %4")
                    .arg(User, Server, DB,
                         e.message() + (e.rijeciPosluzitelja().isEmpty()
                                            ? QString()
                                            : QStringLiteral(" | Poslužitelj: ") + e.rijeciPosluzitelja())));
        // Rethrows the same exception object, so the caller still gets its flag and the server's
        // words.
        throw;
    }
    ZapisiDogadaj(
        QStringLiteral("PRIJAVA"),
        QStringLiteral("Prijavljen korisnik \"%1\" (poslužitelj \"%2\", baza \"%3\")").arg(User, Server, DB));
    // A failed login leaves this method as an ELoginFailed exception, so a caller has to catch
    // that and cannot rely on the result alone.
    return connMain.Connected();
}

// Opens the connection for one user, turning each database error from the opening into an
// ELoginFailed with a text meant for the user. The names of the server and the database are
// checked first, so a missing one leaves an existing connection untouched.
void TdmMain::prijava(const QString& Server, const QString& DB, const QString& User, const QString& Pass) {
    if (Server.trimmed().isEmpty()) {
        const QString t = "Nije definiran naziv SQL servera.\r\nProvjerite postavke.ini ili komandnu liniju.";
        framework::ShowMessage(t);
        throw ELoginFailed(t);
    }
    if (DB.trimmed().isEmpty())
        throw ELoginFailed("Nije definiran naziv baze.\r\nProvjerite postavke.ini ili komandnu liniju.");
    // From here on the earlier session is gone, even if the new login then fails.
    if (connMain.Connected())
        connMain.Close();
    ado::ConnectionParams p = parametriPosluzitelja(Server);
    // The database name is trimmed like the server's, but the user name and password go on exactly
    // as typed, since spaces can be part of them.
    p.Database = DB.trimmed();
    p.User = User;
    p.Password = Pass;

    // A small window while the server is reached.
    QDialog progress(nullptr, Qt::Dialog | Qt::FramelessWindowHint);
    progress.setWindowTitle("PRIJAVA U WELMO");
    // The dialog owns the layout and the labels and itself lives on the stack, so all of them are
    // freed on each way out, exceptions included.
    auto* layout = new QVBoxLayout(&progress);
    layout->addWidget(new QLabel("PRIJAVA U WELMO"));
    layout->addWidget(new QLabel("Provjera dostupnosti baze podataka ..."));
    // With Qt's offscreen platform there is no one to see the window. Otherwise the events are
    // processed once so that it is painted before the opening of the connection holds up the event
    // loop.
    if (QApplication::platformName() != "offscreen") {
        progress.show();
        QApplication::processEvents();
    }
    try {
        connMain.Open(p);
    } catch (const ado::EDatabaseError& e) {
        progress.close();
        // The message can have several lines; for a refusal with state 28000 only the first is
        // passed on, so "A\nB" becomes "A".
        const QString m = e.message();
        // A login whose password is right but which may not sign in (28000) is told so.
        if (e.category() == ado::ErrorCategory::LoginFailed && e.sqlState() == QLatin1String("28000"))
            throw ELoginFailed(m.section('\n', 0, 0));
        // The other refused logins share one general text for the user, while the server's own
        // words travel separately in the exception.
        if (e.category() == ado::ErrorCategory::LoginFailed)
            throw ELoginFailed(QString::fromUtf8("Pogrešno korisničko ime ili lozinka."), false,
                               e.serverText());
        // The flag is true only for an error of the Connection category, which lets the caller
        // tell an unreachable server from other failures.
        throw ELoginFailed(m, e.category() == ado::ErrorCategory::Connection, e.serverText());
    }
    progress.close();
    // SQL Server's ARITHABORT makes an arithmetic error end the statement; PostgreSQL
    // always does, so the database needs no option here.
    GlobalniParametri->SQLServer = Server;
    // These values are stored only after the connection has opened, so a failed login leaves those
    // of the last successful one. They are kept as given: the server text still includes its port.
    GlobalniParametri->Database = DB;
    GlobalniParametri->User = User;
    GlobalniParametri->Pass = Pass;
}

// Takes a column name or alias of the entity query, such as "OblikRadneOrganizacije", which comes
// from the joined table. A closed query, no rows and an unknown column all give an empty string,
// so a misspelt name goes unnoticed.
QString TdmMain::subjektText(const QString& polje) const {
    if (!qRadneOrganizacije.Active() || qRadneOrganizacije.IsEmpty())
        return {};
    ado::TField* f = qRadneOrganizacije.FindField(polje);
    return f ? f->AsString() : QString();
}

// Answers false for a null flag as well as for a closed query, no rows or an unknown column, so an
// option counts as on only when the entity row says so.
bool TdmMain::subjektBool(const QString& polje) const {
    if (!qRadneOrganizacije.Active() || qRadneOrganizacije.IsEmpty())
        return false;
    ado::TField* f = qRadneOrganizacije.FindField(polje);
    return f && !f->IsNull() && f->AsBoolean();
}

// The name comes from the current row of qUsers and not from the login parameters, so it depends
// on that query being open and standing on the right user.
QString TdmMain::korisnikBaze() const {
    if (!qUsers.Active() || qUsers.IsEmpty())
        return {};
    return qUsers.FieldByName("name").AsString();
}

// Gives a field as text without raising when the dataset is closed, the column is missing or the
// value is null; in each case the result is empty.
QString TekstPolja(ado::TDataSet& q, const QString& kolona) {
    if (!q.Active() || q.IsEmpty())
        return {};
    ado::TField* f = q.FindField(kolona);
    if (!f || f->IsNull())
        return {};
    // Booleans are spelled out here so that the text is "True" or "False" whatever the field's own
    // conversion would give.
    if (f->DataType() == ado::ftBoolean)
        return f->AsBoolean() ? QStringLiteral("True") : QStringLiteral("False");
    return f->AsString();
}

// The right is a column of the user's row in Prava. It is refused unless that row exists and the
// column is there, not null and true, so a missing row or a wrong column name denies.
bool TdmMain::posebnoPravo(const QString& stupac) const {
    if (!qPrava.Active() || qPrava.IsEmpty())
        return false;
    ado::TField* f = qPrava.FindField(stupac);
    return f && !f->IsNull() && f->AsBoolean();
}

// The comparison is exact, including case, and an unknown user gives an empty name and so false.
bool TdmMain::jeVlasnikBaze() const {
    return korisnikBaze() == "dbo";
}

// Finds the posting period and year kept in the settings of the module behind a ribbon tab. A tab
// that is not in the table, a module that is not created and settings that are closed or empty all
// give the default Razdoblje.
TdmMain::Razdoblje TdmMain::razdobljeModula(const QString& list) const {
    // The table is built once but holds the addresses of the global pointers, not their values, so
    // it also sees modules created or deleted later. The dereference must therefore be tested for
    // null at each call.
    static const QHash<QString, TdmPostavkeModula**> moduli = {
        {"tsFinancijsko", &dmFinancijsko},   {"tsObrtnici", &dmObrtnici}, {"tsNeprofitno", &dmNeprofitno},
        {"tsSkladisno", &dmSkladisno},       {"tsNabava", &dmNabava},     {"tsProizvodnja", &dmProizvodnja},
        {"tsFakturiranje", &dmFakturiranje}, {"tsKamate", &dmKamate},     {"tsGlavnaBlagajna", &dmBlagajna}};
    Razdoblje r;
    auto it = moduli.find(list);
    if (it == moduli.end() || !*it.value())
        return r;
    ado::TADOQuery& q = (*it.value())->qPostavke;
    if (!q.Active() || q.IsEmpty())
        return r;
    // A settings table need not have all three columns; a missing one leaves its text empty.
    auto text = [&q](const char* polje) {
        ado::TField* f = q.FindField(polje);
        return f ? f->AsString() : QString();
    };
    r.od = text("KnjizenjeOdDatuma");
    r.doDatuma = text("KnjizenjeDoDatuma");
    r.godina = text("Godina");
    return r;
}

// Drops the work table in two steps: first the one in the session's own temporary schema, then
// whichever one the search path finds under that name.
void TdmMain::obrisiPrivremeneTablice() {
    try {
        connMain.Execute("DROP TABLE IF EXISTS pg_temp.xTempTablica");
    } catch (const ado::EDatabaseError&) {
    }
    // The second drop has its own try block, so it runs even if the first one failed. IF EXISTS
    // keeps an absent table from being an error at all.
    try {
        connMain.Execute("DROP TABLE IF EXISTS xTempTablica");
    } catch (const ado::EDatabaseError&) {
    }
}

} // namespace shell
