/*
 * Builds the HTML of a sales document from database rows and sends it, or a plain receipt text, to
 * the report writer. One context object carries the queries, the derived flags and the growing
 * text h; its section methods append to h in a fixed order, once per copy. The company query, the
 * option row and the header must be read before any section runs, since the flags, names and
 * currency come from them. A process-wide environment supplies the current company, and a
 * process-wide record keeps the e-mail defaults of the last document built here. Page start and
 * page end are separate functions, so that a caller can wrap the text in a full page.
 */
#include "sales/ispis/FakturiranjeIspisKnjizenje.h"

#include "documents/PravilaZaglavljaProdaje.h"
#include "framework/Poruke.h"
#include "framework/TfrmPorukaDaNeGrid.h"
#include "framework/Upit.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "funkcije/Dokumenti.h"
#include "funkcije/PomocniTekstovi.h"
#include "funkcije/PostavkeSubjektaNaDan.h"
#include "funkcije/ProvjereRobnihDokumenata.h"
#include "funkcije/Upiti.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/rtl/Rounding.h"
#include "sales/dokumenti/TekstRacuna.h"
#include "sales/ispis/KontekstIspisa.h"
#include "shell/CommonSql.h"

#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <stdexcept>

namespace sales::ispis {

namespace {

const QString kCRLF = QStringLiteral("\r\n");

// The one stored record of e-mail defaults, created at first use and kept until the program ends.
// Code in this namespace writes it through this reference; the rest of the program gets the const
// view from emailZadano. Each new print overwrites it, so a caller that needs the values later has
// to copy them.
EMailZadano& emailStanje() {
    static EMailZadano e;
    return e;
}

// The header row with its joins: company, partner with post offices and countries, contact,
// business unit, employees, payment and delivery methods, cost centre, work-order subject,
// card, document kind and the partner's sales conditions valid on the date.
const char* kSqlZaglavlje = R"(SELECT z.ID, z.Datum, z.Broj, z.Godina, z.NaTemelju, z.Valuta,
 z.NacinPlacanja AS OpisPlacanja, np.Naziv AS NacinPlacanja, z.SerijskiBroj, z.DatumDopreme,
 to_char(z.DostavnoVrijeme, 'HH24:MI') AS DostavnoVrijeme, z.DostavnicaBroj, z.PredmetUGaranciji,
 z.Opis AS ZOpis, z.Napomena AS ZNapomena, z.Provizija, z.Popust1, z.Popust2, z.Faksimil_Ispisi, z.Zakljucen,
 z.OznakaPratecegDokumenta, z.PoslovniPartnerID, z.DokumentFakturiranjaID, z.PoslovnaJedinicaID, z.KarticaID,
 z.Gotovina, z.Cekovi, z.Kartice, z.Kredit, z.Ostalo,
 to_char(z.FisDatumVrijemeIzdavanja, 'DD.MM.YYYY') AS DatumIzdavanja,
 to_char(z.FisDatumVrijemeIzdavanja, 'HH24:MI:SS') AS VrijemeIzdavanja,
 z.DatumIzdavanja::date AS DatumRacuni, to_char(z.DatumIzdavanja, 'DD.MM.YYYY') AS DatumIzdavanjaRacuni,
 to_char(z.DatumIzdavanja, 'HH24:MI:SS') AS VrijemeIzdavanjaRacuni, z.FiskalniBroj AS BrojRacuni,
 z.FisZastitniKodIzdavatelja AS FisZKI, coalesce(z.FisZastitniKodJeBezPotpisa, 0) AS FisZKIBezPotpisa,
 coalesce(z.FisJIR, 'Račun nije fiskaliziran.') AS FisJIR,
 d.FiskalnaOznakaBlagajne AS FisOznakaBlagajne, pj.FiskalnaOznakaPJ AS FisOznakaProstora,
 fk.Oznaka AS OznakaOperatera, fk.Naziv AS FakturiraoDokument, fd.Faksimil_SlikaPotpisa,
 ro.Faksimil_SlikaPecata,
 ro.Naziv AS RONaziv, ro.Naziv1 AS RONaziv1, ro.Naziv2 AS RONaziv2,
 trim(concat_ws(' ', ro.Adresa, ro.Adresa_KucniBroj) || coalesce(ro.Adresa_DodatakKucnomBroju, '')) AS ROAdresa,
 trim(concat_ws(' ', rp.Broj, rp.Naziv)) AS ROPosta, ro.Telefon AS ROTelefon, ro.Telefax AS ROTelefax,
 ro.EMail AS ROEMail, ro.Logo AS ROLogo, ro.PorezniBroj AS ROOIB, ro.VATNumber AS ROVAT, ro.EORIBroj AS ROEORI,
 ro.GLN_broj AS ROGLN_broj, ro.DatumOsnutka AS RODatumOsnutka, ro.TemeljniKapital AS ROTemeljniKapital,
 ro.TemeljniKapitalEUR AS ROTemeljniKapitalEUR, ro.TemeljniKapitalNacinUplate AS RONacinUplateTemeljnogKapitala,
 ro.ClanoviUprave AS ROClanoviUprave, rn.Broj AS RORacun, rn.Swift AS RORacunSwift,
 ro.ProdajaPrikazKupcaNaRacunuLijevo, ro.RacuniPozivNaBrojPrefiks, ro.RacuniPozivNaBrojSufiks,
 ro.PredracuniPozivNaBrojPrefiks, ro.PredracuniPozivNaBrojSufiks, ro.PonudePozivNaBrojPrefiks,
 ro.PonudePozivNaBrojSufiks, ro.RadniNaloziPozivNaBrojPrefiks, ro.RadniNaloziPozivNaBrojSufiks,
 ro.NaloziZaFakturiranjePozivNaBrojPrefiks, ro.NaloziZaFakturiranjePozivNaBrojSufiks,
 pp.Naziv1 AS PPNaziv1, pp.Naziv2 AS PPNaziv2, pp.Adresa AS PPAdresa, pp.Mjesto AS PPMjesto, pp.MIBPG AS PPMIBPG,
 pp.PorezniBroj AS PPOIB, pp.GLN_broj AS PPGLN_broj, pp.EMail AS PPEmail,
 trim(concat_ws(' ', pps.Broj, pps.Naziv)) AS PPPostaBrojNaziv, pps.Naziv AS PPPostaNaziv,
 ppd.OznakaVAT AS PPKodDrzave, ppd.Naziv AS PPNazivDrzave,
 trim(concat_ws(' ', pp.PoslovniPartnerOznakaDokumenta, pp.PoslovniPartnerNazivDokumenta)) AS PPDokument,
 pp.KontaktOsoba AS PPKontaktOsoba, pp.Telefon AS PPKontaktTelefon, pp.DostavaAdresa AS PPDostavaAdresa,
 pp.DostavaMjesto AS PPDostavaMjesto, dps.Broj AS PPDostavaPostaBroj,
 trim(concat_ws(' ', dpd.OznakaVAT, dpd.Naziv)) AS PPDostavaDrzava,
 kk.OrganizacijskaJedinica AS PPPoslovnaJedinica, NULL::text AS PPMjestoPrebivalista,
 NULL::text AS PPAdresaPrebivalista, kk.Odjel AS PPKontaktAdresa, kk.Funkcija AS PPKontaktMjesto,
 kk.GLN_broj AS PPKontaktGLN_broj,
 pj.Oznaka AS PoslovnaJedinicaOznaka, pj.Naziv AS PoslovnaJedinicaNaziv, pj.Mjesto AS PoslovnaJedinicaMjesto,
 pj.UlicaIBroj AS PoslovnaJedinicaUlicaIBroj, pj.Telefon AS PoslovnaJedinicaTelefon,
 pj.OsnovnaCijenaNaDvijeDecimale, pj.PoCijeniSaPDVom, pj.PorezNaPotrosnju AS PoslovnaJedinicaPNP,
 mt.Naziv AS MjestoTroska, nd.Naziv AS NacinDostave, spn.Naziv AS PredmetNalogaNaziv,
 kt.IspisiKeksPayQRCode, kt.KeksPayTekst, kt.KeksPaySlika,
 d.IspisPDF417koda, d.IspisQRkoda, d.BrojRedovaRazmakaIspodAdreseNaRacunu,
 u.BrojNarudzbenice, u.BrojUgovora, u.TekstNaRacunu
FROM FakturiranjeZaglavlja z
 LEFT JOIN RadneOrganizacije ro ON ro.ID = z.RadnaOrganizacijaID
 LEFT JOIN Poste rp ON rp.ID = ro.PostaID
 LEFT JOIN Racuni rn ON rn.ID = (SELECT r.ID FROM Racuni r WHERE r.RadnaOrganizacijaID = z.RadnaOrganizacijaID
   AND r.Glavni = 1 AND r.PoslovniPartnerID IS NULL ORDER BY r.Broj LIMIT 1)
 LEFT JOIN PoslovniPartneri pp ON pp.ID = z.PoslovniPartnerID
 LEFT JOIN Poste pps ON pps.ID = pp.PostaID
 LEFT JOIN Drzave ppd ON ppd.ID = pp.DrzavaID
 LEFT JOIN Poste dps ON dps.ID = pp.DostavaPostaID
 LEFT JOIN Drzave dpd ON dpd.ID = pp.DostavaDrzavaID
 LEFT JOIN PoslovniPartneriKontakti kk ON kk.ID = z.PoslovniPartnerKontaktID
 LEFT JOIN FakturiranjePoslovneJedinice pj ON pj.ID = z.PoslovnaJedinicaID
 LEFT JOIN FakturiranjeDjelatnici fk ON fk.ID = z.FakturiraID
 LEFT JOIN FakturiranjeDjelatnici fd ON fd.ID = z.Faksimil_DjelatnikID
 LEFT JOIN FakturiranjeNaciniPlacanja np ON np.ID = z.NacinPlacanjaID
 LEFT JOIN FakturiranjeNaciniDopreme nd ON nd.ID = z.NacinDopremeID
 LEFT JOIN MjestaTroska mt ON mt.ID = z.MjestoTroskaID
 LEFT JOIN ServisPredmetiRadnihNaloga spn ON spn.ID = COALESCE(z.PredmetRadnogNalogaID, z.ServisPredmetRadnogNalogaID)
 LEFT JOIN FakturiranjeKartice kt ON kt.ID = z.KarticaID
 LEFT JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID
 LEFT JOIN LATERAL (SELECT x.BrojNarudzbenice, x.BrojUgovora, x.TekstNaRacunu FROM PoslovniPartneriUvjetiProdaje x
   WHERE x.PoslovniPartnerID = z.PoslovniPartnerID AND x.OdDatuma <= z.Datum
   AND (x.DoDatuma >= z.Datum OR x.DoDatuma IS NULL) ORDER BY x.OdDatuma DESC LIMIT 1) u ON true
WHERE z.ID = :ID)";

// Options are found by the document kind's name, not by its id; where two kinds share a name, the
// one with the lower ID wins. The class name comes by a left join, so a kind without a class still
// gives its options.
const char* kSqlOpcije =
    R"(SELECT d.*, d.TekstZaglavlja AS IspisTekstZaglavlja, d.TekstPodnozja AS IspisTekstPodnozja,
 k.Naziv AS NazivKlase
FROM FakturiranjeDokumenti d LEFT JOIN FakturiranjeKlaseDokumenata k ON k.ID = d.KlasaID
WHERE d.Naziv = :Naziv ORDER BY d.ID LIMIT 1)";

// Equal lines merge into one row unless each line keeps its own row (its id, texts and date).
QString sqlStavke(bool grupiraj, const QString& poredak) {
    // Both forms yield the same four column names, so code that reads the rows can ask for
    // StavkaID, SOpis, SNapomena and DatumUsluge in either mode. In a merged row they are NULL,
    // because several lines may differ in them.
    const QString poLiniji =
        grupiraj ? QStringLiteral("NULL::text AS StavkaID, NULL::text AS SOpis, NULL::text AS SNapomena,"
                                  " NULL::timestamp AS DatumUsluge")
                 : QStringLiteral("s.ID AS StavkaID, s.Opis AS SOpis, s.Napomena AS SNapomena,"
                                  " s.DatumUsluge");
    // Adding s.ID to the grouping makes each group a single line; the sums, averages and maxima
    // then just return that line's own values, and one statement serves both modes.
    const QString grupa = grupiraj ? QString() : QStringLiteral(", s.ID, s.Opis, s.Napomena, s.DatumUsluge");
    // The sort keys that follow the option's text. Every column named here must also stand in
    // GROUP BY, or the server refuses the query. The digit 1 is a placeholder for the line number
    // and is replaced at the end of the statement, so a sort column with a 1 in its name cannot be
    // used here.
    QString red;
    // The stored option is compared as whole text, so these strings have to match the saved values
    // letter by letter. An unknown or unset order falls to the last branch, by line number alone.
    if (poredak == QStringLiteral("Oznaka klasifikatora, naziv robe, redni broj"))
        red = "kl.Oznaka, s.RobaNaziv, 1";
    else if (poredak == QStringLiteral("Naziv robe, redni broj"))
        red = "s.RobaNaziv, 1";
    else if (poredak == QStringLiteral("Oznaka robe, redni broj"))
        red = "r.Oznaka, 1";
    else if (poredak == QStringLiteral("Kataloška oznaka robe, redni broj"))
        red = "r.KataloskaOznaka, 1";
    else
        red = "1";
    return "SELECT max(s.RedniBroj) AS RedniBroj,"
           " round(avg(coalesce(s.PorezNaDodanuVrijednostPosto, 0)), 2) AS Stopa,"
           " avg(coalesce(s.PorezNaPotrosnjuPosto, 0)) AS PorezNaPotrosnjuPosto,"
           " sum(coalesce(s.IzlaznaKolicina, 0)) AS IzlaznaKolicina, avg(coalesce(s.IzlaznaCijena, 0)) AS "
           "IzlaznaCijena,"
           " round(avg(coalesce(s.IzlazniRabatPosto, 0))::numeric, 2) AS IzlazniRabatPosto,"
           " round(avg(coalesce(s.IzlazniRabat1Posto, 0))::numeric, 2) AS IzlazniRabat1Posto,"
           " round(avg(coalesce(s.IzlazniRabat2Posto, 0))::numeric, 2) AS IzlazniRabat2Posto,"
           " sum(coalesce(s.IzlazniRabatIznos, 0)) AS IzlazniRabatIznos,"
           " sum(coalesce(s.IzlaznaNabavnaCijenaIznos, 0)) AS IzlaznaNabavnaCijenaIznos,"
           " sum(coalesce(s.IzlazniIznos, 0)) AS IzlazniIznos,"
           " avg(coalesce(s.PovratnaNaknadaCijena, 0)) AS PovratnaNaknadaCijena,"
           " sum(coalesce(s.PovratnaNaknadaIznos, 0)) AS PovratnaNaknadaIznos,"
           " max(coalesce(n.Oporezivo, 0)) AS Oporezivo, max(coalesce(n.PorezUCijeni, 0)) AS PorezUCijeni,"
           " max(coalesce(r.PosebanPorez, 0)) AS PosebanPorez, max(coalesce(r.Predujam, 0)) AS Predujam,"
           " max(coalesce(r.TuristickaPristojba, 0)) AS TuristickaPristojba,"
           " max(coalesce(r.FiskalizacijaPosebanPostupakOporezivanjaMarze, 0)) AS Marza,"
           " max(coalesce(r.FiskalizacijaPosebanPostupakPutnickeAgencije, 0)) AS PutnickeAgencije,"
           " max(coalesce(r.FiskalizacijaPosebanPostupakUmjetnickaDjela, 0)) AS UmjetnickaDjela,"
           " max(coalesce(r.FiskalizacijaPosebanPostupakKolekcionarskiPredmeti, 0)) AS "
           "KolekcionarskiPredmeti,"
           " coalesce(r.PosebnaNaknadaZaOkolis, 0) AS PosebnaNaknadaZaOkolis,"
           " coalesce(r.PosebanPorezNaMotornaVozila, 0) AS PosebanPorezNaMotornaVozila,"
           " coalesce(r.Usluga, 0) AS Usluga, coalesce(r.Masa, 0) AS Masa,"
           " sum(coalesce(s.IzlazKomada, 0)) AS IzlazKomada, s.LOTBroj, r.Opis1 AS ROpis1, r.Opis2 AS ROpis2,"
           " s.RobaNaziv, r.Naziv2 AS RobaNaziv2, r.Naziv3 AS RobaNaziv3, s.RobaID, r.Oznaka, r.BarCode,"
           " r.KataloskaOznaka, r.Slika AS ArtiklSlika,"
           " avg(coalesce(s.UlaznaKolicina, 0)) AS UlaznaKolicina,"
           " avg(coalesce(s.UlazniKaloPostotak, 0)) AS UlazniKaloPostotak,"
           " avg(coalesce(s.UlaznaVlagaZitaPosto, 0)) AS UlaznaVlagaZitaPosto,"
           " avg(coalesce(s.PostotakPrimjeseZita, 0)) AS PostotakPrimjeseZita,"
           " avg(coalesce(s.IzlaznaKolicinaZita, 0)) AS IzlaznaKolicinaZita,"
           " coalesce(r.PostotakOsusenogZita, 0) AS PostotakOsusenogZita,"
           " coalesce(r.UlazniKaloSusenjaZitaPosto, 0) AS UlazniKaloSusenjaZitaPosto,"
           " jm.Oznaka AS JedinicaMjere, mjm.Oznaka AS MedjuodnosJedinicaMjere, kpd.Naziv AS KPDNaziv,"
           " kpd.Oznaka AS KPDOznaka, kl.Oznaka AS KlasifikatorOznaka, " +
           poLiniji +
           " FROM FakturiranjeStavke s LEFT JOIN FakturiranjeNamjene n ON n.ID = s.NamjenaID"
           " LEFT JOIN FakturiranjeRoba r ON r.ID = s.RobaID LEFT JOIN KPD kpd ON kpd.ID = r.KpdID"
           " LEFT JOIN FakturiranjeJediniceMjere jm ON jm.ID = r.JedinicaMjereID"
           " LEFT JOIN FakturiranjeJediniceMjere mjm ON mjm.ID = r.MedjuodnosJedinicaMjereID"
           " LEFT JOIN FakturiranjeKlasifikatori kl ON kl.ID = r.KlasifikatorID"
           " WHERE s.ZaglavljeID = :ID"
           " GROUP BY r.PosebnaNaknadaZaOkolis, r.PosebanPorezNaMotornaVozila, r.Usluga, r.Masa, s.LOTBroj, "
           "r.Opis1,"
           " r.Opis2, s.RobaNaziv, r.Naziv2, r.Naziv3, s.RobaID, r.Oznaka, r.BarCode, r.KataloskaOznaka, "
           "r.Slika,"
           " r.PostotakOsusenogZita, r.UlazniKaloSusenjaZitaPosto, jm.Oznaka, mjm.Oznaka, kpd.Naziv, "
           "kpd.Oznaka,"
           " kl.Oznaka, s.IzlaznaCijena, s.PorezNaDodanuVrijednostPosto, s.IzlazniRabatPosto, "
           "s.IzlazniRabat1Posto,"
           " s.IzlazniRabat2Posto, n.Oporezivo, n.PorezUCijeni" +
           grupa + " ORDER BY " + red.replace(QLatin1String("1"), QLatin1String("max(s.RedniBroj)"));
}

// Rows come from the document's job steps, and the header's job kind is repeated on each of them.
// A document with no steps gives no rows even when its header names a kind; steps without a kind
// come with an empty name and picture.
const char* kSqlVrstePosla =
    R"(SELECT v.Naziv AS NazivZaglavlja, v.PutanjaDoSlike AS SlikaVrstaPosla, s.RedniBroj,
 s.Naziv AS NazivVrstePoslaStavke, s.Opis AS OpisVrstePoslaStavke
FROM FakturiranjeZaglavljaVrstePosla s JOIN FakturiranjeZaglavlja z ON z.ID = s.ZaglavljeID
 LEFT JOIN FakturiranjeVrstePoslaZaglavlja v ON v.ID = z.VrstaPoslaID
WHERE s.ZaglavljeID = :ID ORDER BY s.RedniBroj)";

// Opens a query, or shows the print's message for it and answers false.
bool otvori(ado::TADOQuery& q, const QString& poruka) {
    // Only database errors become a message; any other exception goes on to the caller. The caller
    // decides what false means: without options or header the print ends, while without items or
    // job steps it goes on with that query closed.
    try {
        q.Open();
        return true;
    } catch (const ado::EDatabaseError& e) {
        framework::ShowMessage(poruka + kCRLF + kCRLF + e.message());
        return false;
    }
}

// The header joins nineteen lookups, each by its key, in the order written: left to search
// every order of them, the server spent several times the query's own time planning it. The
// setting holds for the one query and is reset after it, whatever its end.
class SpajanjaRedomKakoSuNapisana {
public:
    // With a limit of 1 PostgreSQL keeps explicit joins in their written order, so the order of
    // the joins in the header statement becomes the order of execution. A join added there belongs
    // after the tables its condition uses and where it keeps the row count small.
    explicit SpajanjaRedomKakoSuNapisana(ado::TADOConnection& conn) : conn(conn) {
        conn.Execute(QStringLiteral("SET join_collapse_limit = 1"));
    }
    // The error is caught here because an exception leaving a destructor would end the program.
    // RESET returns to the session's default value, not to a value set by hand before this object
    // was made.
    ~SpajanjaRedomKakoSuNapisana() {
        try {
            conn.Execute(QStringLiteral("RESET join_collapse_limit"));
        } catch (const ado::EDatabaseError&) {
            // a failed transaction undoes the setting itself
        }
    }
    // A copy would reset the setting when it is destroyed, while the first object still counts on
    // it.
    SpajanjaRedomKakoSuNapisana(const SpajanjaRedomKakoSuNapisana&) = delete;
    SpajanjaRedomKakoSuNapisana& operator=(const SpajanjaRedomKakoSuNapisana&) = delete;

private:
    ado::TADOConnection& conn;
};

// Only informs: the result of the dialog is not read and the print continues after it closes. The
// count is asked first, so that the list is fetched and the window built only for a document that
// has such goods.
void upozoriNaRobuUMinusu(ado::TADOConnection& conn, const QString& id) {
    if (!funkcije::BrojRobeUMinusu(conn, id))
        return;
    funkcije::arrFaktRobaKojaOdlaziUMinus roba;
    funkcije::DohvatiRobuUMinusu(conn, id, roba);
    framework::TfrmPorukaDaNeGrid dlg;
    dlg.setWindowTitle(QStringLiteral("ODLAZAK ROBE U MINUS"));
    dlg.labPoruka->setText(QStringLiteral("U ovom dokumentu postoji roba koja odlazi u minus."));
    dlg.labPoruka->setStyleSheet(QStringLiteral("color: blue"));
    dlg.nazivSlike = QStringLiteral("imgUsklicnik");
    dlg.kojiGrid = QStringLiteral("FaktRobaKojaOdlaziUMinus");
    for (const auto& r : roba)
        dlg.arrZaGridFaktRobaKojaOdlaziUMinus.append(
            framework::recFaktRobaKojaOdlaziUMinus{r.NazivRobe, r.OznakaRobe, r.Stanje.toDouble()});
    // The dialog class is made for a yes or no question; here both answers are hidden and the
    // close button alone is left.
    dlg.btnDa->setVisible(false);
    dlg.btnNe->setVisible(false);
    dlg.btnZatvori->setVisible(true);
    framework::ShowModal(dlg);
}

} // namespace

// One environment for the whole program, handed out by a writable reference so that the program
// can fill it at start. RadnaOrganizacijaID has to be set before a document is built, otherwise
// the build throws std::logic_error.
OkruzenjeIspisa& okruzenjeIspisa() {
    static OkruzenjeIspisa o;
    return o;
}

const EMailZadano& emailZadano() {
    return emailStanje();
}

// The parameters are kept as the context's own copy, which lets a print adjust them without
// touching the caller's. All five queries get the connection here; a query added to the class must
// be added to this list too, before anything opens it.
KontekstIspisa::KontekstIspisa(ado::TADOConnection& c, const ParametriIspisa& par)
    : conn(c), env(okruzenjeIspisa()), p(par) {
    for (ado::TADOQuery* q : {&qOpcije, &qZaglavlje, &qStavke, &qVrstePosla, &qRadnaOrganizacija})
        q->SetConnection(&conn);
}

// Reads a switch of the document kind. Both "1" and "true" in any letter case count as on, so the
// column may be a number or a logical value; other text is off. With the options not open or
// without a row, every switch is off.
bool KontekstIspisa::opcija(const char* ime) const {
    if (!qOpcije.Active() || qOpcije.IsEmpty())
        return false;
    return qOpcije.FieldByName(ime).AsString() == QLatin1String("1") ||
           qOpcije.FieldByName(ime).AsString().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

QString KontekstIspisa::opcijaTekst(const char* ime) const {
    if (!qOpcije.Active() || qOpcije.IsEmpty())
        return {};
    return qOpcije.FieldByName(ime).AsString();
}

// Reads the header without testing that it is open or has a row, unlike opcija. Valid only after
// the header query has returned a row, which the build checks before its first use; the same holds
// for F, B, D and datum.
QString KontekstIspisa::S(const char* ime) const {
    return qZaglavlje.FieldByName(ime).AsString();
}

// Widened so that later sums and conversions run in long double. The value itself still has only
// the precision of a double.
long double KontekstIspisa::F(const char* ime) const {
    return static_cast<long double>(qZaglavlje.FieldByName(ime).AsFloat());
}

bool KontekstIspisa::B(const char* ime) const {
    const QString v = qZaglavlje.FieldByName(ime).AsString();
    return v == QLatin1String("1") || v.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

// A NULL column gives an invalid QDate, so callers test isValid before they compare or pass it on.
QDate KontekstIspisa::D(const char* ime) const {
    const ado::TField& f = qZaglavlje.FieldByName(ime);
    return f.IsNull() ? QDate() : f.AsDate();
}

// Gives the date with a closing dot, 5 March 2025 as "05.03.2025.", and an empty text for a
// missing date.
QString KontekstIspisa::datum(const char* ime) const {
    const QDate d = D(ime);
    return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy.")) : QString();
}

// Reads the current company of the environment, whereas the header's RO columns describe the
// company written on the document. Only the columns listed in that query's SELECT can be asked for
// here.
QString KontekstIspisa::ROStupac(const char* ime) const {
    if (!qRadnaOrganizacija.Active() || qRadnaOrganizacija.IsEmpty())
        return {};
    return qRadnaOrganizacija.FieldByName(ime).AsString();
}

// Turns a domestic amount into the document's currency. With EUR as the domestic currency the rate
// counts foreign units per euro: 100 at rate 1.10 gives 110. With another domestic currency it
// counts domestic units per foreign one: 150 at rate 7.5 gives 20. A rate of 0 means no conversion
// and also avoids dividing by zero. Needs domacaValuta to be set first.
long double KontekstIspisa::conv(long double x) const {
    const long double t = p.Tecaj;
    if (t == 0)
        return x;
    return domacaValuta == QLatin1String("EUR") ? x * t : x / t;
}

// The inverse of conv, with the two operations swapped: 110 at rate 1.10 returns 100 when the
// domestic currency is EUR. The two must change together, or amounts converted there and back no
// longer agree.
long double KontekstIspisa::deconv(long double x) const {
    const long double t = p.Tecaj;
    if (t == 0)
        return x;
    return domacaValuta == QLatin1String("EUR") ? x / t : x * t;
}

QString Html(const QString& tekst) {
    return framework::izvjestaj::HtmlTekst(tekst);
}

QString HtmlRedovi(const QString& tekst) {
    // The text goes through HtmlTekst first and the break tags are added afterwards, so the tags
    // reach the page as tags.
    QString t = framework::izvjestaj::HtmlTekst(tekst);
    // The pair has to go before the single characters; otherwise one Windows line end would become
    // two breaks.
    t.replace(QLatin1String("\r\n"), QLatin1String("<br>"));
    t.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    t.replace(QLatin1Char('\r'), QLatin1String("<br>"));
    return t;
}

// The number of decimals comes first here, while Iznos takes the value first. Both arguments
// convert implicitly, so a swapped call still compiles and gives a wrong amount.
long double Zaokruzi(int n, long double x) {
    return shell::ZaokruziNa(n, x);
}

// Rounds before formatting, so that the printed digits follow the same rounding rule as the
// calculated amounts.
QString Iznos(long double x, int decimala) {
    return shell::FormatirajIznos(Zaokruzi(decimala, x), decimala);
}

QString Postotak(long double x) {
    // Rounding comes before the test for a whole number: 24.999 becomes 25.00 and prints without
    // decimals, while 12.5 stays a fraction and prints with two.
    const long double r = Zaokruzi(2, x);
    const bool cijeli = r == static_cast<long double>(static_cast<long long>(r));
    return Iznos(r, cijeli ? 0 : 2) + QStringLiteral(" %");
}

// A rate without trailing zeros and with a decimal comma: 25 goes from "25.00" to "25", 12.5 from
// "12.50" to "12,5". The loop runs only while a point is left, which protects the zeros of a whole
// number: 100 stays "100" and does not shrink to "1".
QString Stopa(long double x) {
    QString t = QString::number(static_cast<double>(Zaokruzi(2, x)), 'f', 2);
    while (t.contains(QLatin1Char('.')) && (t.endsWith(QLatin1Char('0')) || t.endsWith(QLatin1Char('.'))))
        t.chop(1);
    return t.replace(QLatin1Char('.'), QLatin1Char(','));
}

// A folder of that name does not count, only a file or a link that leads to one.
bool DatotekaPostoji(const QString& putanja) {
    const QFileInfo fi(putanja);
    return fi.exists() && fi.isFile();
}

// Returns the HTML of all copies in one text, without the page's opening and closing parts. An
// empty result means nothing to print: no copies asked, a document not found, a failed options or
// header query, or a print kind other than HTML.
QString FormirajDokumentFakturiranja(ado::TADOConnection& conn, const ParametriIspisa& par) {
    EMailZadano& mail = emailStanje();
    // Cleared before any early return, so a print that ends early does not leave the previous
    // document's recipient behind.
    mail = {};
    if (par.BrojPrimjeraka < 1)
        return {};
    KontekstIspisa k(conn, par);
    const OkruzenjeIspisa& env = k.env;
    if (!env.RadnaOrganizacijaID)
        throw std::logic_error("OkruzenjeIspisa::RadnaOrganizacijaID is not set");
    k.ro = env.RadnaOrganizacijaID();
    // Purchase amounts need the amount sections, so they win over the quantities-only choice when
    // both are asked. The change is made in k.p alone; code further down has to read
    // k.p.SamoKolicine, not par.SamoKolicine.
    if (k.p.SNabavnimIznosima)
        k.p.SamoKolicine = false;

    // The current company: logo size, responsible person, footer image, signature captions.
    k.qRadnaOrganizacija.SQL.SetText(
        "SELECT LogoWidth, LogoHeight, ImeOdgovorneOsobe, LogoDnoRacun, FakturiranjePotpisLijevo,"
        " FakturiranjePotpisDesno FROM RadneOrganizacije WHERE ID = " +
        funkcije::GuidLiteral(k.ro));
    // Opened directly, so a database error here goes up to the caller as an exception; the later
    // queries go through otvori and show a message instead.
    k.qRadnaOrganizacija.Open();
    // The logo size is taken only when both measures are positive; 120 by 0 counts as unset, and
    // logoW and logoH keep their initial values.
    if (!k.qRadnaOrganizacija.IsEmpty() && k.qRadnaOrganizacija.FieldByName("LogoWidth").AsInteger() > 0 &&
        k.qRadnaOrganizacija.FieldByName("LogoHeight").AsInteger() > 0) {
        k.logoW = k.qRadnaOrganizacija.FieldByName("LogoWidth").AsString();
        k.logoH = k.qRadnaOrganizacija.FieldByName("LogoHeight").AsString();
    }

    // Needs both the caller's wish and the program's setting. It stands before the document
    // queries, so the warning appears first.
    if (par.ProvjeriRobuUMinusu && env.KontrolaOdlaskaUMinus)
        upozoriNaRobuUMinusu(conn, par.DokumentID);

    k.qOpcije.SQL.SetText(kSqlOpcije);
    k.qOpcije.Parameters.ParamByName("Naziv").SetValue(par.NazivDokumenta);
    // A kind name that matches no row is not a failure: the query opens empty, and opcija and
    // opcijaTekst then answer off and empty text.
    if (!otvori(k.qOpcije, QStringLiteral("Neuspio dohvat dokumenata u FakturiranjeIspisKnjizenje.")))
        return {};
    k.K = par.NazivDokumenta;
    k.C = k.opcijaTekst("NazivKlase");
    k.EN = par.NaEngleskom || k.opcija("IspisNaEngleskom");
    // Must be set before the footer picture below, which is left out on the till printer.
    k.POS = env.IspisNaPosKaoHTML && k.opcija("IspisiHtmlNaPosPrinter");
    k.slikaPodnozja =
        k.opcija("IspisiSlikuPodnozjaRacuna") && !k.POS ? k.ROStupac("LogoDnoRacun") : QString();
    k.kontakt = k.opcija("IspisKontaktPodataka");
    k.T = k.opcija("OmogucenaProdajaNaTransakcijski");

    k.qZaglavlje.SQL.SetText(kSqlZaglavlje);
    k.qZaglavlje.Parameters.ParamByName("ID").SetValue(par.DokumentID);
    // The inner block ends the join setting as soon as the header has been read, so the queries
    // after it are planned in the usual way; the result is therefore declared outside the block.
    bool zaglavljeOtvoreno = false;
    {
        const SpajanjaRedomKakoSuNapisana redom(conn);
        zaglavljeOtvoreno =
            otvori(k.qZaglavlje, QStringLiteral("Neuspio dohvat zaglavlja u FakturiranjeIspisKnjizenje."));
    }
    if (!zaglavljeOtvoreno)
        return {};
    // An unknown document id ends the print quietly. Past this point the header has a row, and S,
    // F, B and D may be used.
    if (k.qZaglavlje.IsEmpty())
        return {};
    // Two dates steer the print. The document date decides the VAT status and the domestic
    // currency; the date of issue decides D26, F2 and FP. They can differ, so one must not stand
    // in for the other.
    const QDateTime datum(k.D("Datum"), QTime(0, 0));
    const QDate datumRacuni = k.D("DatumRacuni");
    const QDateTime datumRacuniDT(datumRacuni, QTime(0, 0));
    // The boundary day is included: 31 December 2025 gives false, 1 January 2026 gives true. A
    // document with no date of issue gives false.
    k.D26 = datumRacuni.isValid() && datumRacuni >= QDate(2026, 1, 1);
    // The order of the conditions matters: the date's validity is tested before the database is
    // asked, so the function never gets an invalid date.
    k.F2 = k.opcija("FiskalizacijaF2") && datumRacuni.isValid() &&
           funkcije::FiskalizacijaF2NaDan(conn, k.ro, datumRacuniDT);
    // Both fiscal marks, of the premises and of the till, must hold more than blanks; if either is
    // missing, the company's status on that date is not asked for.
    k.FP = !k.S("FisOznakaProstora").trimmed().isEmpty() && !k.S("FisOznakaBlagajne").trimmed().isEmpty() &&
           datumRacuni.isValid() && funkcije::FiskalizacijaPrimijenjenaNaDan(conn, k.ro, datumRacuniDT);
    k.naLijevo = k.B("ProdajaPrikazKupcaNaRacunuLijevo");
    // The first name line is preferred, and the general name is used only when that line is empty.
    k.nazivTvrtke = k.S("RONaziv1").isEmpty() ? k.S("RONaziv") : k.S("RONaziv1");
    k.uPDV = funkcije::USustavuPDVaNaDan(conn, k.ro, datum);
    // conv and deconv compare this text with "EUR" to choose between multiplying and dividing, so
    // it has to be set before any section prints an amount.
    k.domacaValuta = funkcije::OznakaDomaceValute(conn, datum);
    // A missing responsible person gives a message, but the document is still printed.
    if (k.ROStupac("ImeOdgovorneOsobe").isEmpty())
        framework::ShowMessage(QStringLiteral("Na računu nedostaje ime i prezime odgovorne osobe poslovnog "
                                              "subjekta: postavlja ga administrator programa."));

    // Filled before the test of the print kind, so a call for another kind still leaves these
    // defaults even though it returns no text.
    mail.Email = k.S("PPEmail");
    mail.PartnerNaziv = k.S("PPNaziv1");
    // Kinds are named in the plural, and the e-mail speaks of one document: "Računi" becomes
    // "Račun", "Ponude" becomes "Ponuda". A kind outside these three keeps its name as it is.
    mail.DokumentNaziv = par.NazivDokumenta == QStringLiteral("Računi-otpremnice")
                             ? QStringLiteral("Račun-otpremnica")
                         : par.NazivDokumenta == QStringLiteral("Računi") ? QStringLiteral("Račun")
                         : par.NazivDokumenta == QStringLiteral("Ponude") ? QStringLiteral("Ponuda")
                                                                          : par.NazivDokumenta;
    mail.DokumentBroj = k.S("Broj");
    mail.DokumentDatum = k.datum("Datum");

    if (par.VrstaIspisa != QLatin1String("HTML"))
        return {}; // the receipt text of the till printer is not part of this print

    // Only the value 1 merges equal lines; any other number prints each line by itself.
    k.qStavke.SQL.SetText(sqlStavke(par.GrupirajStavke == 1, k.opcijaTekst("IspisPoredakStavaka")));
    k.qStavke.Parameters.ParamByName("ID").SetValue(par.DokumentID);
    const bool imaStavaka =
        funkcije::BrojStavakaDokumenta(conn, par.DokumentID, QStringLiteral("Fakturiranje")) >= 1;
    bool stavkeOtvorene =
        otvori(k.qStavke, QStringLiteral("Neuspio dohvat stavki u FakturiranjeIspisKnjizenje."));
    // A document without lines is treated like a failed query: the query is closed, so from here
    // on an active qStavke means that there are items to print.
    if (!imaStavaka)
        stavkeOtvorene = false;
    if (!stavkeOtvorene)
        k.qStavke.Close();

    k.qVrstePosla.SQL.SetText(kSqlVrstePosla);
    k.qVrstePosla.Parameters.ParamByName("ID").SetValue(par.DokumentID);
    if (!otvori(k.qVrstePosla, QStringLiteral("Neuspio dohvat zaglavlja u FakturiranjeZaglavljaVrstePosla.")))
        k.qVrstePosla.Close();

    // Room for a usual document up front, so that the many appends do not keep moving the text.
    k.h.reserve(64 * 1024);
    for (int primjerak = 1; primjerak <= par.BrojPrimjeraka; ++primjerak) {
        // The number for picture ids differs in every copy, since all copies share one page: a
        // start of 10 gives 11 for the first copy and 12 for the second.
        k.n = par.PocetniIDSlike + primjerak;
        // The page header, the sums and the VAT recapitulation start anew for each copy; otherwise
        // the second copy would show doubled totals. k.h is not cleared, because it collects all
        // copies.
        k.zaglavljeStranice.clear();
        k.s = {};
        OcistiRekapitulacijuPDV(k.rek);
        k.ZaglavljeTvrtke();
        k.NaslovDokumenta();
        k.BlokoviKupcaIPodataka();
        k.VrstePoslaISlobodniTekstovi();
        k.TablicaStavaka();
        // A quantities-only print leaves out the discounts and the VAT recapitulation, yet still
        // gets its footer.
        if (!k.p.SamoKolicine)
            k.PopustiIRekapitulacija();
        k.Podnozje();
        // The break stands between copies only, so no blank page follows the last one. The items
        // return to the first row because the next copy walks the same open query again.
        if (primjerak < par.BrojPrimjeraka) {
            k.h += QStringLiteral("<div style=\"page-break-after: always\"></div>\r\n");
            if (k.qStavke.Active())
                k.qStavke.First();
        }
    }
    return k.h;
}

// The entry point for reports: it works on the report's own connection and writes to its output,
// returning nothing. A missing connection is a programming error and throws; a document that is
// not found writes nothing.
void IspisiDokumentFakturiranja(const QString& DokumentID, const QString& NazivDokumenta, int BrojPrimjeraka,
                                bool NaEngleskom, bool ProvjeriRobuUMinusu, bool SNabavnimIznosima,
                                bool SamoKolicine, double Tecaj, const QString& OznakaValute, bool CijeneSPDV,
                                const QString& VrstaIspisa, int GrupirajStavke, int PocetniIDSlike) {
    ado::TADOConnection* conn = framework::izvjestaj::reportConnection();
    if (!conn)
        throw std::logic_error("IspisiDokumentFakturiranja: the report has no connection");
    // The receipt text is handled wholly here and never reaches the HTML build.
    if (VrstaIspisa == QLatin1String("TXT")) {
        // The receipt text of the receipt printer: header, items and footer per copy.
        if (framework::Skalar(*conn, QStringLiteral("SELECT 1 FROM FakturiranjeZaglavlja WHERE ID = :id"),
                              {{QStringLiteral("id"), documents::GuidParametar(DokumentID)}})
                .isNull())
            return;
        // Built whole first: a template that cannot be read writes nothing.
        const QString tekst =
            funkcije::FormirajTekstRacuna(*conn, funkcije::OkruzenjeTekstaRacunaPrograma(), DokumentID,
                                          sales::dokumenti::OpcijeTekstaProdaje(SamoKolicine));
        // The text does not depend on the copy, so it is built once and written as many times as
        // asked; with fewer than one copy nothing is written.
        for (int primjerak = 1; primjerak <= BrojPrimjeraka; ++primjerak)
            framework::izvjestaj::RepWrite(tekst, false);
        return;
    }
    // The values fill the parameter structure by position. Several neighbours have the same type,
    // so a changed order of its members would still compile and silently swap, for example, two of
    // the switches.
    const QString html = FormirajDokumentFakturiranja(
        *conn,
        {DokumentID, NazivDokumenta, BrojPrimjeraka, NaEngleskom, ProvjeriRobuUMinusu, SNabavnimIznosima,
         SamoKolicine, Tecaj, OznakaValute, CijeneSPDV, VrstaIspisa, GrupirajStavke, PocetniIDSlike});
    if (!html.isEmpty())
        framework::izvjestaj::RepWrite(html, false);
}

// Gives everything up to and including the opening body tag; the document text follows, and
// KrajStraniceDokumenta closes what is opened here. The servis switch changes only the page title.
QString PocetakStraniceDokumenta(ado::TADOConnection& conn, bool servis) {
    QString w, h;
    const OkruzenjeIspisa& env = okruzenjeIspisa();
    // Without a company source the sizes stay empty and the page is still made, whereas building a
    // document throws in that case.
    if (env.RadnaOrganizacijaID) {
        const QVariant v =
            conn.ExecuteScalar("SELECT coalesce(LogoWidth, 0)::text || '|' || coalesce(LogoHeight, 0)::text"
                               " FROM RadneOrganizacije WHERE ID = " +
                               funkcije::GuidLiteral(env.RadnaOrganizacijaID()));
        // Both sizes travel as one value, since ExecuteScalar returns a single one: "120|60" is
        // cut at the bar into width 120 and height 60. A size that is NULL in the database comes
        // as 0.
        w = v.toString().section(QLatin1Char('|'), 0, 0);
        h = v.toString().section(QLatin1Char('|'), 1, 1);
    }
    // The page declares windows-1250, so whoever saves it has to write it in that encoding or the
    // Croatian letters come out wrong. The body's onload calls resizeAllLogo, which the script
    // from FormirajSkriptuZaLogotip has to provide.
    return QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
                          "\"http://www.w3.org/TR/html4/loose.dtd\">\r\n<html>\r\n<head>\r\n"
                          "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\">\r\n"
                          "<link rel=\"stylesheet\" href=\"print.css\" type=\"text/css\">\r\n") +
           (servis ? QStringLiteral("<title>Servis</title>\r\n")
                   : QStringLiteral("<title>Prodaja</title>\r\n")) +
           QStringLiteral("<style type=\"text/css\">\r\nth { padding: 0.5mm; background: #E4E4E4; }\r\n"
                          "td { padding: 0.5mm; }\r\ntd.sum { padding: 0.5mm; }\r\n"
                          "tr { page-break-inside: avoid; }\r\n</style>\r\n"
                          "<script type=\"text/javascript\">\r\n") +
           funkcije::FormirajSkriptuZaLogotip(w, h) +
           QStringLiteral("</script>\r\n</head>\r\n<body onload=\"resizeAllLogo()\">\r\n");
}

QString KrajStraniceDokumenta() {
    return QStringLiteral("</body>\r\n</html>\r\n");
}

} // namespace sales::ispis
