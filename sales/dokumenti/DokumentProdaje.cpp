/*
 * Holds the queries, defaults and checks behind sales document headers and their items. The Sql
 * functions only build text, and whoever runs it binds the named parameters such as :ro or :ID.
 * The other database methods work through the shared connection conn_ and return plain values or
 * small structures. Checks return an Odbijanje: an empty one means go on, a filled one carries the
 * message and, where one applies, the name of the field concerned. Whether an invoice is closed is
 * decided in PravilaZaglavljaProdaje, so deleting a header and changing an item follow one rule.
 */
#include "sales/dokumenti/DokumentProdaje.h"

#include "framework/Upit.h"
#include "funkcije/Cijene.h"
#include "funkcije/PreduvjetiIzdavanja.h"
#include "funkcije/ValutaZaDatum.h"
#include "masterdata/PravaKorisnika.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"
#include "sales/dokumenti/CijenaRobeZaStavku.h"
#include "sales/dokumenti/ProvjereNovogZaglavlja.h"

#include <QUuid>

namespace sales::dokumenti {

// The condition on k.Naziv also drops kinds without a class, although the join is a left one.
// Klasa is returned because later checks compare it with "Računi". Marks that are NULL read as 0,
// so a condition such as Izlazni = 0 also finds kinds where the mark was never set.
QString DokumentProdaje::SqlVrsta() {
    return QStringLiteral(
        "SELECT d.ID, d.Naziv, k.Naziv AS Klasa, ISNULL(d.Izlazni, 0) AS Izlazni, d.PoslovnaJedinicaID, "
        "d.NeInitDatumValute, d.InicijalniObracunPDVaID, ISNULL(d.CijenaSRabatom, 0) AS CijenaSRabatom, "
        "ISNULL(d.NeProvjeravajProdajuIspodNabavneCijene, 0) AS NeProvjeravajProdajuIspodNabavneCijene, "
        "ISNULL(d.UnoseSeKomadi, 0) AS UnoseSeKomadi, ISNULL(d.PorezNijeUCijeni, 0) AS PorezNijeUCijeni, "
        "ISNULL(d.PorezJeUCijeni, 0) AS PorezJeUCijeni, ISNULL(d.Neoporezivo, 0) AS Neoporezivo, "
        "ISNULL(d.NarudzbeniceProizvodnje, 0) AS NarudzbeniceProizvodnje, "
        // The marks the tabs open the form by (delivery notes, returns, issue notes, transfers).
        "ISNULL(d.IzdatnicaOtpremnica, 0) AS IzdatnicaOtpremnica, "
        "ISNULL(d.PovratnicaOdKupaca, 0) AS PovratnicaOdKupaca, ISNULL(d.Izdatnica, 0) AS Izdatnica, "
        "ISNULL(d.InternaPrijenosnica, 0) AS InternaPrijenosnica "
        "FROM FakturiranjeDokumenti d "
        "LEFT JOIN FakturiranjeKlaseDokumenata k ON k.ID = d.KlasaID "
        "WHERE k.Naziv IN ('Prodaja', 'Računi') AND ISNULL(d.OmogucenaProdajaNaTransakcijski, 0) = 0 "
        "ORDER BY d.Naziv");
}

// Narrows a list of kinds by a further condition. The list becomes a subquery, so the condition
// must use its output names, such as Klasa or Izlazni, and not the inner aliases d and k. The
// condition enters as SQL text and not as a bound value, and the list must return a Naziv column
// for the outer ordering.
QString DokumentProdaje::SqlVrstaUzUvjet(const QString& sql, const QString& uvjet) {
    if (uvjet.isEmpty())
        return sql;
    // The inner ordering is cut off because the outer query sorts again. The last occurrence is
    // taken so that an ORDER BY deeper in the text stays. If there is none, the position is -1 and
    // left(-1) returns the whole text, which still works.
    const int poredak = sql.lastIndexOf(QStringLiteral(" ORDER BY"));
    return QStringLiteral("SELECT * FROM (%1) f WHERE %2 ORDER BY Naziv").arg(sql.left(poredak), uvjet);
}

// The module decides which mark a unit must carry, Proizvodnja or Prodaja. The mark is compared
// without ISNULL, so a unit where it is NULL is left out, the same as one with 0.
QString DokumentProdaje::SqlPoslovnihJedinica(bool proizvodnja) {
    return QStringLiteral(
               "SELECT ID, Oznaka, Naziv, ISNULL(PoCijeniSaPDVom, 0) AS PoCijeniSaPDVom, DefFakturiraID, "
               "ISNULL(OsnovnaCijenaNaDvijeDecimale, 0) AS OsnovnaCijenaNaDvijeDecimale, "
               "ISNULL(PorezNaPotrosnju, 0) AS PorezNaPotrosnju, ISNULL(PovratnaNaknada, 0) AS "
               "PovratnaNaknada "
               "FROM FakturiranjePoslovneJedinice WHERE RadnaOrganizacijaID = :ro AND %1 = 1 ORDER BY Naziv")
        .arg(proizvodnja ? QStringLiteral("Proizvodnja") : QStringLiteral("Prodaja"));
}

QString DokumentProdaje::SqlNamjena() {
    return QStringLiteral("SELECT ID, Naziv, ISNULL(Oporezivo, 0) AS Oporezivo, "
                          "ISNULL(PorezUCijeni, 0) AS PorezUCijeni FROM FakturiranjeNamjene ORDER BY Naziv");
}

// A NULL :pj lists the headers of all units of the organisation; the CAST gives that NULL a type
// the server can work with. Both ends of the date range belong to it. Sorting by year before Broj
// keeps the numbers of different years apart: number 900 of one year comes before number 1 of the
// next.
QString DokumentProdaje::SqlZaglavlja() {
    return QStringLiteral(
        "SELECT z.ID, z.RadnaOrganizacijaID, z.PoslovnaJedinicaID, z.DokumentFakturiranjaID, "
        "z.StatusKnjizenjaID, "
        "s.Oznaka AS StatusKnjizenja, z.RezerviraoKorisnik, z.Datum, z.Broj, z.Godina, z.PoslovniPartnerID, "
        "z.PoslovniPartner, z.FakturiraID, z.NacinPlacanjaID, z.NaTemelju, z.Valuta, z.Napomena, z.Popust1, "
        "z.PoslovniPartnerKontaktID, z.PoNaloguID, z.DatumDopreme, z.Opis, z.MjestoTroskaID, "
        "z.FrekvencijaFakturiranjaID, z.PoslovniProcesID, z.eRacunVrstaDokumentaID, z.PeriodDostaveID, "
        "z.DostavnoVrijeme, z.VrstaPoslaID, "
        "z.Popust2, z.Provizija, z.FakturiranjeObracunPDVaID, z.IznosUkupnoPotrazuje, z.DatumIzdavanja, "
        "z.FiskalniBroj, z.Zakljucen, z.FisDatumVrijemeIzdavanja, z.URUkupniIznosValutaID, "
        "z.URUkupniIznosUStranojValuti, z.URUkupniIznosTecaj, z.URUkupniIznos, z.InsertUser, z.InsertTime, "
        "z.UpdateUser, "
        "z.UpdateTime FROM FakturiranjeZaglavlja z LEFT JOIN StatusiKnjizenja s ON s.ID = "
        "z.StatusKnjizenjaID "
        "WHERE z.RadnaOrganizacijaID = :ro AND z.DokumentFakturiranjaID = :dok "
        "AND (CAST(:pj AS uuid) IS NULL OR z.PoslovnaJedinicaID = :pj) AND z.Datum BETWEEN :od AND :do "
        "ORDER BY year(z.Datum), z.Broj");
}

// Roba is the present name in the goods register, while RobaNaziv is the name stored on the item,
// so the two can differ after a rename. The left join keeps an item whose goods row cannot be
// found; its Roba is then NULL.
QString DokumentProdaje::SqlStavaka() {
    return QStringLiteral(
        "SELECT s.ID, s.ZaglavljeID, s.RedniBroj, s.RobaID, r.Naziv AS Roba, s.RobaNaziv, s.NamjenaID, "
        "s.IzlaznaKolicina, s.IzlaznaCijena, s.IzlazniRabatPosto, s.IzlazniRabatCijena, s.IzlazniRabatIznos, "
        "s.PorezNaDodanuVrijednostID, s.PorezNaDodanuVrijednostPosto, s.PorezNaPotrosnjuPosto, "
        "s.PovratnaNaknadaCijena, s.PovratnaNaknadaIznos, s.IzlazniIznos, s.StanjeNabavno, "
        "s.IzlazniRabat1Posto, "
        "s.IzlazniRabat2Posto, s.UlaznaKolicina, s.UlazniKaloPostotak, s.UlaznaVlagaZitaPosto, "
        "s.PostotakPrimjeseZita, "
        "s.IzlaznaKolicinaZita, s.UlaznaCijenaValutaID, s.UlaznaCijenaUStranojValuti, s.UlaznaCijenaTecaj, "
        "s.PorezNaPotrosnjuID, s.IzlaznaCijenaCjenik, s.IzlaznaOsnovnaCijena, s.IzlaznaCijenaCjenikSPDVom, "
        "s.IzlaznaOsnovnaCijenaSPDVom, s.IzlaznaNabavnaCijena, s.IzlaznaNabavnaCijenaIznos, s.UpdateTime, "
        "s.LOTBroj, s.IzlazKomada, s.Opis FROM FakturiranjeStavke s LEFT JOIN FakturiranjeRoba r ON r.ID = "
        "s.RobaID "
        "WHERE s.ZaglavljeID = :ID ORDER BY s.RedniBroj");
}

QString DokumentProdaje::SqlPartnera() {
    return QStringLiteral("SELECT ID, Naziv1 FROM PoslovniPartneri ORDER BY Naziv1");
}

// A clerk whose NijeAktivan is NULL counts as active.
QString DokumentProdaje::SqlDjelatnika() {
    return QStringLiteral(
        "SELECT ID, Ime FROM FakturiranjeDjelatnici WHERE ISNULL(NijeAktivan, 0) = 0 ORDER BY Ime");
}

QString DokumentProdaje::SqlNacinaPlacanja() {
    return QStringLiteral("SELECT ID, Naziv FROM FakturiranjeNaciniPlacanja ORDER BY Naziv");
}

QString DokumentProdaje::SqlKontakataPartnera() {
    return QStringLiteral("SELECT ID, OrganizacijskaJedinica, ImeIPrezime FROM PoslovniPartneriKontakti "
                          "WHERE PoslovniPartnerID = :partner ORDER BY OrganizacijskaJedinica");
}

QString DokumentProdaje::SqlMjestaTroskaPartnera() {
    return QStringLiteral(
        "SELECT ID, Oznaka, Naziv FROM MjestaTroska WHERE KupacID = :partner ORDER BY Naziv");
}

QString DokumentProdaje::SqlPoslovnihProcesa() {
    return QStringLiteral("SELECT ID, Oznaka, Naziv FROM FakturiranjePoslovniProcesi ORDER BY Oznaka");
}

QString DokumentProdaje::SqlVrstaERacuna() {
    return QStringLiteral("SELECT ID, Oznaka, Opis FROM eRacunVrsteDokumenata ORDER BY Oznaka");
}

QString DokumentProdaje::SqlVrstaPosla() {
    return QStringLiteral("SELECT ID, Naziv FROM FakturiranjeVrstePoslaZaglavlja ORDER BY Naziv");
}

// ISNULL is needed around the status: NULL <> 1 is not true in SQL, so units without a status
// would otherwise vanish from the active list. The CAST lets :ro be bound as text.
QString DokumentProdaje::SqlJedinicaSubjekta(bool samoAktivne) {
    return samoAktivne ? QStringLiteral(
                             "SELECT ID, Naziv FROM FakturiranjePoslovneJedinice WHERE RadnaOrganizacijaID = "
                             "CAST(:ro AS uuid) AND ISNULL(StatusNijeAktivna, 0) <> 1 ORDER BY Naziv")
                       : QStringLiteral(
                             "SELECT ID, Naziv FROM FakturiranjePoslovneJedinice WHERE RadnaOrganizacijaID = "
                             "CAST(:ro AS uuid) ORDER BY Naziv");
}

QString DokumentProdaje::SqlValuta() {
    return QStringLiteral("SELECT ID, Oznaka, Naziv FROM FakturiranjeValute ORDER BY Naziv");
}

// Gives the same five columns for any header table, so a reader needs no special case. Valuta and
// DatumDopreme are taken from FakturiranjeZaglavlja alone; for another table they come as NULL
// cast to timestamp, which keeps the column types equal. A table name cannot be a bound parameter,
// so it is put into the text through Identifikator.
QString DokumentProdaje::SqlOpisaNapomene(const QString& zaglavljeTablica) {
    if (zaglavljeTablica.compare(QLatin1String("FakturiranjeZaglavlja"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("SELECT ID, Opis, Napomena, Valuta, DatumDopreme FROM FakturiranjeZaglavlja "
                              "WHERE ID = :id");
    return QStringLiteral("SELECT ID, Opis, Napomena, CAST(NULL AS timestamp) AS Valuta, "
                          "CAST(NULL AS timestamp) AS DatumDopreme FROM %1 WHERE ID = :id")
        .arg(framework::Identifikator(zaglavljeTablica));
}

// An empty key is bound as NULL, which equals no row, so the result is an empty class. Bound as
// empty text it could not be compared with a uuid key.
QString DokumentProdaje::KlasaVrste(const QString& dokumentID) const {
    return framework::Skalar(
               conn_,
               "SELECT k.Naziv FROM FakturiranjeDokumenti d JOIN FakturiranjeKlaseDokumenata k ON "
               "k.ID = d.KlasaID WHERE d.ID = :id",
               {{"id", dokumentID.isEmpty() ? QVariant() : QVariant(dokumentID)}})
        .toString();
}

// Reads what the kind prescribes for documents generated from it: the unit, the kind and the next
// kind, and which descriptions are not to be carried over. An empty key or a kind that is not
// found gives the structure with its initial values, so the two cases look the same to the caller.
ZadanoGeneriranja DokumentProdaje::ZadanoGeneriranjaVrste(const QString& dokumentID) const {
    ZadanoGeneriranja z;
    if (dokumentID.isEmpty())
        return z;
    ado::TADOQuery q(nullptr, QStringLiteral("qZadanoGeneriranja"));
    q.SetConnection(&conn_);
    q.SQL.SetText(
        QStringLiteral("SELECT CAST(GeneriranjeDokumentaProdajeDefPoslovnaJedinicaID AS text) AS PJ, "
                       "CAST(GeneriranjeDokumentaProdajeDefDokumentID AS text) AS Dok, "
                       "CAST(GeneriranjeNovogDokumentaDefDokumentID AS text) AS Sljedeci, "
                       "ISNULL(NeInicijalizirajOpis, 0) AS "
                       "NeOpis, ISNULL(NeInicijalizirajNapomenu, 0) AS NeNapomena, ISNULL(NeInitOpisStavke, "
                       "0) AS NeOpisStavke "
                       "FROM FakturiranjeDokumenti WHERE ID = :id"));
    q.Parameters.ParamByName("id").SetValue(dokumentID);
    q.Open();
    if (q.IsEmpty())
        return z;
    z.poslovnaJedinicaID = q.FieldByName("PJ").AsString();
    z.dokumentID = q.FieldByName("Dok").AsString();
    z.sljedecaVrstaID = q.FieldByName("Sljedeci").AsString();
    z.neOpis = q.FieldByName("NeOpis").AsInteger() == 1;
    z.neNapomena = q.FieldByName("NeNapomena").AsInteger() == 1;
    z.neOpisStavke = q.FieldByName("NeOpisStavke").AsInteger() == 1;
    return z;
}

// Returns the user's posting period, or two invalid dates when it is not complete. Callers must
// test the dates before they use them.
std::pair<QDate, QDate> DokumentProdaje::PeriodKnjizenja() const {
    const int uid = framework::UidKorisnika(conn_);
    // Each of the two queries asks that the other date be filled. A row with a start but no end
    // therefore gives nothing here and a NULL below, and the half-filled period is treated as
    // none.
    const QVariant od =
        framework::Skalar(conn_,
                          "SELECT p.KnjizenjeOdDatuma FROM FakturiranjePostavke p WHERE p.UserID = :uid "
                          "AND p.KnjizenjeDoDatuma IS NOT NULL",
                          {{"uid", uid}});
    const QVariant doD =
        framework::Skalar(conn_,
                          "SELECT p.KnjizenjeDoDatuma FROM FakturiranjePostavke p WHERE p.UserID = :uid "
                          "AND p.KnjizenjeOdDatuma IS NOT NULL",
                          {{"uid", uid}});
    if (od.isNull() || doD.isNull())
        return {};
    return {od.toDate(), doD.toDate()};
}

// The setting may hold either a name or a key. Text that is not a GUID parses to a null QUuid and
// is returned as it stands; a GUID is looked up among the kinds and gives their present name.
QString DokumentProdaje::NazivZadaneVrste(const QString& zadanaPostavka) const {
    // "Tablica.Kolona" of the user's settings row names the preferred kind.
    const QStringList dijelovi = zadanaPostavka.split('.');
    // Without exactly one dot there is no table and column to read, so no kind is preferred.
    if (dijelovi.size() != 2)
        return {};
    // The table and column come from the setting and cannot be bound as parameters, hence
    // Identifikator around both; the user's key is bound as usual.
    const QString zadano =
        framework::Skalar(
            conn_,
            QStringLiteral("SELECT p.%1 FROM %2 p WHERE p.UserID = :uid LIMIT 1")
                .arg(framework::Identifikator(dijelovi[1]), framework::Identifikator(dijelovi[0])),
            {{"uid", framework::UidKorisnika(conn_)}})
            .toString();
    // A key names the kind by its row; a kind deleted since leaves the given name.
    return QUuid(zadano).isNull()
               ? zadano
               : framework::Skalar(conn_,
                                   QStringLiteral("SELECT Naziv FROM FakturiranjeDokumenti WHERE ID = :id"),
                                   {{"id", QUuid(zadano).toString(QUuid::WithoutBraces)}})
                     .toString();
}

// Gathers the values a new header starts with. obracuniVrste is the text of a query and not a key:
// it is placed inside another query, so it must be a complete SELECT that returns an ID column.
ZadanoNovogZaglavlja DokumentProdaje::ZadanoNovog(const QString& dokumentID, const QString& klasa,
                                                  const QString& obracuniVrste) const {
    ZadanoNovogZaglavlja z;
    const int uid = framework::UidKorisnika(conn_);
    // The user's default payment method and clerk, when they still exist.
    const QString postavke = QStringLiteral("SELECT %1 FROM FakturiranjePostavke p WHERE p.UserID = :uid "
                                            "AND EXISTS (SELECT 1 FROM %2 t WHERE t.ID = p.%1) LIMIT 1");
    // The template is filled with a column and the table its key points to. The first name goes in
    // twice, in the list and in the EXISTS test, so a default pointing to a deleted row gives no
    // value instead of a dead key.
    z.nacinPlacanjaID = framework::Skalar(
        conn_, postavke.arg("DefNacinPlacanjaID", "FakturiranjeNaciniPlacanja"), {{"uid", uid}});
    z.fakturiraID =
        framework::Skalar(conn_, postavke.arg("DefFakturiraID", "FakturiranjeDjelatnici"), {{"uid", uid}});
    // An invoice takes the e-invoice business process and document kind of its kind.
    if (klasa == QStringLiteral("Računi")) {
        ado::TADOQuery vrsta;
        vrsta.SetConnection(&conn_);
        // The left joins keep the row of the kind when its process or e-invoice kind is not set or
        // no longer exists; that value is then NULL while the other one is still taken.
        vrsta.SQL.SetText(
            "SELECT p.ID AS Proces, e.ID AS Vrsta FROM FakturiranjeDokumenti d "
            "LEFT JOIN FakturiranjePoslovniProcesi p ON p.ID = d.PoslovniProcesID "
            "LEFT JOIN eRacunVrsteDokumenata e ON e.ID = d.eRacunVrstaDokumentaID WHERE d.ID = :id");
        vrsta.Parameters.ParamByName("id").SetValue(documents::GuidParametar(dokumentID), ado::ftGuid);
        vrsta.Open();
        if (!vrsta.IsEmpty()) {
            z.poslovniProcesID = vrsta.FieldByName("Proces").Value();
            z.eRacunVrstaDokumentaID = vrsta.FieldByName("Vrsta").Value();
        }
    }
    // The user's default VAT calculation is taken only when the given query offers it too. If the
    // default is A and the kind allows B and C, no row matches and the field starts without a
    // value.
    z.obracunPDVaID = framework::Skalar(
        conn_,
        QStringLiteral(
            "SELECT p.InicijalniObracunPDVaID FROM FakturiranjePostavke p WHERE p.UserID = :uid AND "
            "p.InicijalniObracunPDVaID IN (SELECT o.ID "
            "FROM (%1) o) LIMIT 1")
            .arg(obracuniVrste),
        {{"uid", uid}});
    return z;
}

// Reads the partner and contact tied to a unit. The keys are returned even when the rows they
// point to are gone, so the caller must look at partnerPostoji and kontaktPostoji before using
// them. When the unit itself is not found, postoji stays as initialised and nothing else is
// filled.
PartnerJedinice DokumentProdaje::PartnerPoslovneJedinice(const QString& poslovnaJedinicaID) const {
    PartnerJedinice p;
    ado::TADOQuery u;
    u.SetConnection(&conn_);
    u.SQL.SetText(
        "SELECT j.PoslovniPartnerID, j.PoslovniPartnerKontaktID, ISNULL(j.PoslovniPartnerStrogoOgranici, 0) "
        "AS Strogo, (SELECT COUNT(*) FROM PoslovniPartneri p WHERE p.ID = j.PoslovniPartnerID) AS "
        "PartnerPostoji, (SELECT COUNT(*) FROM PoslovniPartneriKontakti k WHERE k.ID = "
        "j.PoslovniPartnerKontaktID) AS KontaktPostoji FROM FakturiranjePoslovneJedinice j WHERE j.ID = :id");
    u.Parameters.ParamByName("id").SetValue(documents::GuidParametar(poslovnaJedinicaID), ado::ftGuid);
    u.Open();
    if (u.IsEmpty())
        return p;
    p.postoji = true;
    p.poslovniPartnerID = u.FieldByName("PoslovniPartnerID").Value();
    p.kontaktID = u.FieldByName("PoslovniPartnerKontaktID").Value();
    p.partnerPostoji = u.FieldByName("PartnerPostoji").AsInteger() != 0;
    p.kontaktPostoji = u.FieldByName("KontaktPostoji").AsInteger() != 0;
    p.strogo = u.FieldByName("Strogo").AsInteger() == 1;
    return p;
}

QVariant DokumentProdaje::NazivPartnera(const QString& poslovniPartnerID) const {
    return framework::Skalar(conn_, "SELECT Naziv1 FROM PoslovniPartneri WHERE ID = :p",
                             {{"p", poslovniPartnerID}});
}

QString DokumentProdaje::TekstObracunaPDVa(const QString& obracunPDVaID) const {
    return framework::Skalar(conn_,
                             "SELECT TekstKodIspisaDokumenta FROM FakturiranjeObracuniPDVa WHERE ID = :id",
                             {{"id", documents::GuidParametar(obracunPDVaID)}})
        .toString();
}

// Several frequencies may share a name; ordering by Oznaka makes the choice among them repeatable.
// NazivFrekvencije goes the other way, from key to name.
QVariant DokumentProdaje::FrekvencijaPoNazivu(const QString& naziv) const {
    return framework::Skalar(conn_,
                             "SELECT ID FROM FakturiranjeFrekvencijeFakturiranja WHERE Naziv = :naziv "
                             "ORDER BY Oznaka LIMIT 1",
                             {{"naziv", naziv}});
}

QString DokumentProdaje::NazivFrekvencije(const QString& frekvencijaID) const {
    return framework::Skalar(conn_, "SELECT Naziv FROM FakturiranjeFrekvencijeFakturiranja WHERE ID = :id",
                             {{"id", documents::GuidParametar(frekvencijaID)}})
        .toString();
}

// Runs the general header rules first and the delivery time check after them, so the user gets one
// refusal at a time. The header is taken by value because one of its marks is filled in here,
// without changing the caller's copy.
documents::Odbijanje DokumentProdaje::ProvjeriSpremanjeZaglavlja(documents::ZaglavljeZaProvjeru z,
                                                                 const QString& periodDostaveID,
                                                                 const QTime& dostavnoVrijeme) const {
    // The rules read this mark, so it must be set before ProvjeriSpremanje is called; whatever the
    // caller put there is overwritten. A header without a partner skips the query and gets false.
    z.partnerBezProdajeNaDokument =
        !z.poslovniPartnerID.isEmpty() &&
        framework::Skalar(conn_,
                          "SELECT ISNULL(NeDozvoliProdajuNaDokument, 0) FROM PoslovniPartneri WHERE ID = :p",
                          {{"p", z.poslovniPartnerID}})
                .toInt() == 1;
    if (documents::Odbijanje o = documents::PravilaZaglavljaProdaje(conn_).ProvjeriSpremanje(z))
        return o;
    // The delivery time within its delivery period's control times.
    if (periodDostaveID.isEmpty())
        return {};
    ado::TADOQuery p;
    p.SetConnection(&conn_);
    p.SQL.SetText(
        "SELECT KontrolnoVrijemeOd, KontrolnoVrijemeDo FROM ProizvodnjaPeriodiDostave WHERE ID = :id");
    p.Parameters.ParamByName("id").SetValue(documents::GuidParametar(periodDostaveID), ado::ftGuid);
    p.Open();
    // A NULL control time becomes an invalid QTime and not 00:00, so that a limit which is not set
    // stays distinct from midnight.
    const auto vrijeme = [](const ado::TField& f) { return f.IsNull() ? QTime() : f.AsDateTime().time(); };
    // A delivery period that is not found in the table does not stop the save. The refusal carries
    // no field name.
    if (!p.IsEmpty() &&
        !DostavnoVrijemeUPeriodu(vrijeme(p.FieldByName("KontrolnoVrijemeOd")),
                                 vrijeme(p.FieldByName("KontrolnoVrijemeDo")), dostavnoVrijeme))
        return {QStringLiteral("Dostavno vrijeme nije unutar kontrolnog perioda."), {}};
    return {};
}

// Has three outcomes: both members untouched when there is nothing to set, postavljen when the new
// price list was put into force, and a filled odbijanje when that failed. The caller has to tell
// the first from the second, since neither is a refusal.
NoviCjenikZaglavlja DokumentProdaje::PostaviNoviCjenik(const QString& radnaOrganizacijaID,
                                                       const QString& poslovnaJedinicaID,
                                                       const QDate& datum) const {
    NoviCjenikZaglavlja n;
    const QDateTime dan(datum, QTime(0, 0));
    // The empty unit is tested first, so the price-list query is not run without a unit. The date
    // counts from midnight.
    if (poslovnaJedinicaID.isEmpty() ||
        !funkcije::PostojiNoviProdajniCjenik(conn_, radnaOrganizacijaID, poslovnaJedinicaID, dan))
        return n;
    // The home currency is asked for the document's day and not for today, because it can differ
    // between dates.
    if (!funkcije::PostaviVazeciProdajniCjenik(conn_, radnaOrganizacijaID, poslovnaJedinicaID,
                                               funkcije::IDDomaceValute(conn_, dan)))
        n.odbijanje = {
            QStringLiteral("Nije uspjelo definiranje važećeg cjenika.\r\nProvjerite prodajni cjenik i "
                           "pokušajte ponovo."),
            QStringLiteral("Datum")};
    else
        n.postavljen = true;
    return n;
}

// Guards entries dated outside the current year once that year has an opening balance. With today
// in 2024 and a new document dated 31 December 2023, an opening balance in 2024 refuses it. A
// document dated in 2024, a changed one or one without a valid date passes without a query.
documents::Odbijanje DokumentProdaje::ProvjeriPocetnoStanje(bool novo, const QDate& datum,
                                                            const QString& radnaOrganizacijaID,
                                                            const QString& poslovnaJedinicaID,
                                                            const QDate& danas) const {
    const int godina = danas.year();
    if (!novo || !datum.isValid() || datum.year() == godina)
        return {};
    bool pocetno = false;
    try {
        // The year asked about is the one of danas and not the document's year; the message below
        // shows the same year.
        pocetno = documents::PravilaZaglavljaProdaje(conn_).PostojiPocetnoStanje(radnaOrganizacijaID,
                                                                                 poslovnaJedinicaID, godina);
    } catch (const ado::EDatabaseError&) {
        // The check is a help: a database error lets the save go on.
    }
    if (!pocetno)
        return {};
    return {QStringLiteral("Postoji dokument početnog stanja u ") + QString::number(godina) +
                QStringLiteral("\r\nNije dozvoljena izmjena/dodavanje"),
            QStringLiteral("Datum")};
}

// Clears the way for deleting a header; the header row itself is left to the caller.
documents::Odbijanje DokumentProdaje::PripremiBrisanjeZaglavlja(const QString& zaglavljeID,
                                                                const QString& klasa,
                                                                const QVariant& fiskalniBroj,
                                                                bool zakljucen) const {
    // This has to come before the DELETE, or a closed document that stays would lose its
    // additional rows.
    if (documents::PravilaZaglavljaProdaje::ZakljucenRacun(klasa, fiskalniBroj, zakljucen))
        return {QStringLiteral("Ne možete obrisati dokument jer je u međuvremenu zaključen."), {}};
    // A database error is not caught here and reaches the caller as an exception, so the deletion
    // of the header must not go on after it.
    framework::Izvrsi(conn_, "DELETE FROM FakturiranjeZaglavljaDodatno WHERE ZaglavljeID = :id",
                      {{"id", zaglavljeID}});
    return {};
}

// The checks go from the widest to the narrowest: whether a unit exists at all, whether one is
// chosen, whether a kind is chosen. The order matters, because asking a user to choose from an
// empty list would be no help.
documents::Odbijanje DokumentProdaje::ProvjeriNovoZaglavlje(int brojJedinica,
                                                            const QString& poslovnaJedinicaID, bool imaVrstu,
                                                            bool proizvodnja) const {
    // An entity without a unit of this module (a new one) has nothing to choose: its units are the
    // administrator's, so a user who cannot open their page is told who sets them.
    if (brojJedinica < 1) {
        // The sentence needs the mark's name in the instrumental case, while the field label
        // further down needs it in the nominative, so the two are chosen separately.
        const QString oznaka = proizvodnja ? QStringLiteral("proizvodnjom") : QStringLiteral("prodajom");
        return {
            masterdata::ImaPravo(conn_, QStringLiteral("VazniMaticniIFiskalniPodaci"))
                ? QStringLiteral("Poslovni subjekt nema poslovnu jedinicu s označenom %1: upišite je u "
                                 "Prodaja > Matični podaci > Poslovne jedinice, polje \"%2\".")
                      .arg(oznaka, proizvodnja ? QStringLiteral("Proizvodnja") : QStringLiteral("Prodaja"))
                : funkcije::PreduvjetiIzdavanja::PorukaKorisniku(
                      QStringLiteral("Dokument se ne može dodati jer poslovni subjekt nema:"),
                      {{QStringLiteral("poslovnu jedinicu s označenom ") + oznaka, QString()}}),
            QStringLiteral("PoslovnaJedinicaID")};
    }
    // From here on units do exist, so an empty key means that none has been chosen yet.
    if (poslovnaJedinicaID.isEmpty())
        return {QStringLiteral("Prvo izaberite poslovnu jedinicu."), QStringLiteral("PoslovnaJedinicaID")};
    if (!imaVrstu)
        return {QStringLiteral("Prvo izaberite dokument."), QStringLiteral("DokumentFakturiranjaID")};
    return {};
}

// Posting is open to the class "Računi" alone. The comparison is exact, so the class must be
// passed as SqlVrsta or KlasaVrste returns it.
documents::Odbijanje DokumentProdaje::ProvjeriKnjizenje(const QString& klasa) {
    if (klasa != QStringLiteral("Računi"))
        return {QStringLiteral("Klasa nisu računi."), {}};
    return {};
}

// Names the posting routine by the form of the organisation. The non-profit form is tested first,
// so a non-profit that is a legal person still gets its own routine. Any other legal person gets
// an empty text, which the caller must handle and not run as a routine name.
QString DokumentProdaje::RutinaKnjizenja(const QString& oblikRadneOrganizacije, bool pravnaOsoba) {
    if (oblikRadneOrganizacije == QStringLiteral("Neprofitna organizacija"))
        return QStringLiteral("KnjiziIzlazneRacuneUNeprofitno");
    return pravnaOsoba ? QString() : QStringLiteral("KnjiziIzlazneRacuneUObrtnicko");
}

// brisanje changes just the wording; the rule is the same for deleting and for updating an item.
documents::Odbijanje DokumentProdaje::ProvjeriIzmjenuStavke(const QString& klasa,
                                                            const QVariant& fiskalniBroj, bool zakljucen,
                                                            bool brisanje) {
    if (!documents::PravilaZaglavljaProdaje::ZakljucenRacun(klasa, fiskalniBroj, zakljucen))
        return {};
    return {brisanje ? QStringLiteral("Ne možete obrisati stavku jer je dokument u međuvremenu zaključen.")
                     : QStringLiteral("Ne možete ažurirati stavku jer je dokument u međuvremenu zaključen."),
            {}};
}

QVariant DokumentProdaje::NazivRobe(const QString& robaID) const {
    return framework::Skalar(conn_, "SELECT Naziv FROM FakturiranjeRoba WHERE ID = :id", {{"id", robaID}});
}

// Another item refers to this one through IzlazniDokumentID, so the count looks for items holding
// this key and not for the item itself.
bool DokumentProdaje::ImaZapisnikOPopustu(const QString& stavkaID) const {
    return framework::Skalar(conn_, "SELECT count(*) FROM FakturiranjeStavke WHERE IzlazniDokumentID = :id",
                             {{"id", documents::GuidParametar(stavkaID)}})
               .toInt() > 0;
}

// Finds the purchase price to hold against an item's selling price. The goods' conditions are read
// with the same header parameters as the selling price, so both start from the same price lists
// and the same day.
NabavnaCijenaStavke DokumentProdaje::NabavnaCijena(const QString& radnaOrganizacijaID,
                                                   const QString& poslovnaJedinicaID,
                                                   const QString& poslovniPartnerID, const QDate& datum,
                                                   const QString& robaID) const {
    NabavnaCijenaStavke n;
    const ParametriRobe par =
        ParametriRobeZaglavlja(conn_, radnaOrganizacijaID, poslovnaJedinicaID, poslovniPartnerID, datum);
    const UvjetiRobe u = UcitajUvjeteRobe(conn_, par, robaID);
    // Goods that are not found return before any price is set. Callers must test pronadjena, since
    // a price of zero alone does not tell this case from a service.
    if (!u.pronadjena)
        return n;
    n.pronadjena = true;
    n.usluga = u.usluga;
    n.nabavnaIzProdajnogCjenika = rtl::Currency::fromDouble(u.nabavnaCijenaIzProdajnogCjenika);
    // The planned price list is read from the header's own unit and not from the units in par,
    // which may have been replaced by the main web store's or redirected.
    const QString planski =
        framework::Skalar(conn_,
                          "SELECT RobnoPlanskiCjenikID FROM FakturiranjePoslovneJedinice WHERE ID = :pj",
                          {{"pj", documents::GuidParametar(poslovnaJedinicaID)}})
            .toString();
    // The purchase price of the sales list is the starting point. With 80 there and 65 in the
    // planned list, a product of a unit with a planned list gets 65, a service otherwise gets 0,
    // and other goods keep 80. nabavnaIzProdajnogCjenika still holds 80 in each case, so both
    // figures can be compared.
    n.nabavna = n.nabavnaIzProdajnogCjenika;
    if (!planski.isEmpty() && u.proizvod)
        n.nabavna = rtl::Currency::fromDouble(
            funkcije::DajCijenuIzCjenika(conn_, radnaOrganizacijaID, QStringLiteral("Ugovorni"), planski,
                                         robaID, poslovnaJedinicaID, par.valutaID, {}, 1)
                .Cijena);
    else if (u.usluga)
        n.nabavna = {};
    return n;
}

// Returns the key of the tax and not of its rate row. When several taxes have had a zero rate, the
// one with the latest OdDatuma is taken.
QVariant DokumentProdaje::NultaStopaPDVa() const {
    return framework::Skalar(conn_, "SELECT ZaglavljeID FROM PoreziNaDodanuVrijednostStavke "
                                    "WHERE Stopa = 0 ORDER BY OdDatuma DESC LIMIT 1");
}

QVariant DokumentProdaje::NamjenaObracunaPDVa(const QString& obracunPDVaID) const {
    return framework::Skalar(conn_, "SELECT NamjenaID FROM FakturiranjeObracuniPDVa WHERE ID = :id",
                             {{"id", documents::GuidParametar(obracunPDVaID)}});
}

// The inner join yields no row for a calculation without a purpose, which then counts as not
// taxable, the same as a purpose whose Oporezivo is NULL.
bool DokumentProdaje::OporezivaNamjenaObracuna(const QString& obracunPDVaID) const {
    return framework::Skalar(
               conn_,
               "SELECT ISNULL(n.Oporezivo, 0) FROM FakturiranjeObracuniPDVa o JOIN FakturiranjeNamjene n ON "
               "n.ID = "
               "o.NamjenaID WHERE o.ID = :id",
               {{"id", documents::GuidParametar(obracunPDVaID)}})
               .toInt() == 1;
}

// Reads what the customer owes past due within the user's general ledger period, and returns that
// period with the amount so that both can be shown together.
DugKupca DokumentProdaje::DospjeliDug(const QString& radnaOrganizacijaID, const QString& poslovniPartnerID,
                                      const QDate& danas) const {
    DugKupca d;
    // The user's period of the general ledger.
    ado::TADOQuery q(nullptr, QStringLiteral("qFinancijskoPostavke"));
    q.SetConnection(&conn_);
    q.SQL.SetText(QStringLiteral("SELECT p.KnjizenjeOdDatuma, p.KnjizenjeDoDatuma FROM FinancijskoPostavke p "
                                 "WHERE p.UserID = :uid LIMIT 1"));
    q.Parameters.ParamByName("uid").SetValue(framework::UidKorisnika(conn_));
    q.Open();
    // Without both dates there is no period to add up, and the result goes back unfilled. The
    // caller should look at the dates to tell this from a customer who owes nothing.
    if (q.IsEmpty() || q.FieldByName("KnjizenjeOdDatuma").IsNull() ||
        q.FieldByName("KnjizenjeDoDatuma").IsNull())
        return d;
    d.od = q.FieldByName("KnjizenjeOdDatuma").AsDate();
    d.doDatuma = q.FieldByName("KnjizenjeDoDatuma").AsDate();
    d.saldo = documents::PravilaZaglavljaProdaje(conn_).DospjeliDugKupca(
        radnaOrganizacijaID, poslovniPartnerID, d.od, d.doDatuma, danas);
    return d;
}

// Deletes the attributes of an item and turns a database error into a refusal, so the caller
// handles it like any other check. Exceptions of other types still pass through.
documents::Odbijanje DokumentProdaje::ObrisiAtributeStavke(const QString& stavkaID) const {
    try {
        framework::Izvrsi(conn_, "DELETE FROM FakturiranjeStavkeAtributi WHERE StavkaID = :id",
                          {{"id", documents::GuidParametar(stavkaID)}});
    } catch (const ado::EDatabaseError& e) {
        // The command is written out with the quoted key for the reader of the message; the one
        // that ran used a bound parameter.
        return {QStringLiteral("Neuspjelo izvršenje komande:\r\n") +
                    QStringLiteral("DELETE FROM FakturiranjeStavkeAtributi WHERE StavkaID = ") +
                    rtl::QuotedStr(stavkaID) + QStringLiteral("\r\n\r\n") + e.message(),
                {}};
    }
    return {};
}

// Goods that are not found give nullopt, while goods without drying data give zeros, so the caller
// can tell a missing item from one that loses nothing in drying.
std::optional<std::pair<ZitoRobe, double>> DokumentProdaje::SusenjeZitaRobe(const QString& robaID) const {
    // The drying percentages belong to the goods register; a database without them reads 0.
    ado::TADOQuery roba(nullptr, QStringLiteral("qRobaZito"));
    roba.SetConnection(&conn_);
    // Turning the row into jsonb lets a column be asked for that the table may not have: ->> then
    // gives NULL and ISNULL makes it '0', where naming the column directly would fail. The keys
    // are in lower case because the server stores unquoted column names that way. ->> returns
    // text, hence the CAST to a number.
    roba.SQL.SetText(
        QStringLiteral("SELECT CAST(ISNULL(j ->> 'postotakosusenogzita', '0') AS double precision) AS PO, "
                       "CAST(ISNULL(j ->> 'ulaznikalosusenjazitaposto', '0') AS double precision) AS KU, "
                       "CAST(ISNULL(j ->> 'izlaznikalosusenjazitaposto', '0') AS double precision) AS KI, "
                       "CAST(ISNULL(j ->> 'kalokodpovrata', '0') AS double precision) AS Kalo "
                       "FROM (SELECT to_jsonb(r) AS j FROM FakturiranjeRoba r WHERE r.ID = :id) x"));
    roba.Parameters.ParamByName("id").SetValue(documents::GuidParametar(robaID), ado::ftGuid);
    roba.Open();
    if (roba.IsEmpty())
        return std::nullopt;
    // ZitoRobe is filled by position, so the order PO, KU, KI must follow the order of its
    // members. Kalo travels beside it as the second part of the pair.
    return std::pair{ZitoRobe{roba.FieldByName("PO").AsFloat(), roba.FieldByName("KU").AsFloat(),
                              roba.FieldByName("KI").AsFloat()},
                     roba.FieldByName("Kalo").AsFloat()};
}

// Reads one column of the user's settings row. The column name becomes part of the text through
// Identifikator, so it must be a real column of Postavke; the result is a QVariant because the
// columns may be of different types.
QVariant DokumentProdaje::PostavkaKorisnika(const QString& kolona) const {
    return framework::Skalar(conn_,
                             QStringLiteral("SELECT p.%1 FROM Postavke p WHERE p.UserID = :uid LIMIT 1")
                                 .arg(framework::Identifikator(kolona)),
                             {{"uid", framework::UidKorisnika(conn_)}});
}

} // namespace sales::dokumenti
