#include "pos/naplata/KnjizenjeRacuna.h"

#include "framework/Upit.h"
#include "funkcije/Cijene.h"
#include "funkcije/DopusteniPut.h"
#include "funkcije/SqlPomocne.h"
#include "funkcije/ZaglavljeDana.h"
#include "funkcije/ZapisniciCijena.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "pos/prodaja/SqlVrijednosti.h"

#include <QUuid>
#include <stdexcept>

namespace pos::naplata {

namespace {

using funkcije::BrojLiteral;
using funkcije::DatumVrijemeLiteral;

QString noviKljucLinije() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// The line columns written from a receipt item, in the order of the INSERT.
const char* const kStupciLinijeProdaje[] = {
    "NamjenaID",
    "RobaID",
    "RobaNaziv",
    "IzlaznaKolicina",
    "IzlaznaCijena",
    "IzlazniIznos",
    "IzlazniRabatPosto",
    "IzlazniRabatCijena",
    "IzlazniRabatIznos",
    "IzlaznaNabavnaCijena",
    "IzlaznaNabavnaCijenaIznos",
    "PorezNaDodanuVrijednostID",
    "PorezNaDodanuVrijednostPosto",
    "PorezNaPotrosnjuID",
    "PorezNaPotrosnjuPosto",
    "PovratnaNaknadaCijena",
    "PovratnaNaknadaIznos",
    "IzlaznaCijenaCjenik",
    "IzlaznaOsnovnaCijena",
    "IzlaznaCijenaCjenikSPDVom",
    "IzlaznaOsnovnaCijenaSPDVom",
};

// A key as a statement's value (none for a text that is no key).
QVariant kljucVrijednost(const QString& id) {
    const QUuid u = QUuid::fromString(id.trimmed());
    return u.isNull() ? QVariant() : QVariant(u.toString(QUuid::WithoutBraces));
}

// Runs a data change with ":name" values, as Execute runs its text (inside the transaction a
// failed statement is undone alone): the same text for every item and receipt, which the
// connection keeps prepared, instead of one with the values written in that is planned anew.
void izvrsi(ado::TADOConnection& conn, const QString& sql,
            std::initializer_list<framework::Vrijednost> vrijednosti) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(sql);
    for (const framework::Vrijednost& v : vrijednosti)
        q.Parameters.ParamByName(v.first).SetValue(v.second);
    q.ExecSQL();
}

// Columns added up when an item joins a line; the rest are overwritten by the item's.
bool stupacSeZbraja(const QString& stupac) {
    return stupac == QLatin1String("IzlaznaKolicina") || stupac == QLatin1String("IzlazniIznos") ||
           stupac == QLatin1String("IzlazniRabatIznos") ||
           stupac == QLatin1String("IzlaznaNabavnaCijenaIznos") ||
           stupac == QLatin1String("PovratnaNaknadaIznos");
}

} // namespace

KnjizenjeRacuna::KnjizenjeRacuna(ado::TADOConnection& conn) : conn_(conn) {}

QString KnjizenjeRacuna::KnjiziZaglavlje(const RacunZaKnjizenje& r) {
    funkcije::StupciZaglavlja stupci{{"StatusKnjizenjaID", prodaja::KljucIliNull(r.StatusKnjizenjaID)},
                                     {"MjestoTroskaID", prodaja::KljucIliNull(r.MjestoTroskaID)}};
    QString id;
    if (r.zaseban) {
        stupci << qMakePair(QStringLiteral("OznakaPratecegDokumenta"),
                            prodaja::TekstIliNull(r.OznakaPratecegDokumenta))
               << qMakePair(QStringLiteral("PoslovniPartnerID"), prodaja::KljucIliNull(r.PoslovniPartnerID))
               << qMakePair(QStringLiteral("PoslovniPartnerKontaktID"),
                            prodaja::KljucIliNull(r.PoslovniPartnerKontaktID))
               << qMakePair(QStringLiteral("PoslovniPartner"),
                            "(SELECT Naziv1 FROM PoslovniPartneri WHERE ID = " +
                                prodaja::KljucIliNull(r.PoslovniPartnerID) + ")");
        if (r.klasaRacuni) {
            // Due date: the entity's days of payment, 15 when it has none.
            const QString ro = prodaja::KljucIliNull(r.RadnaOrganizacijaID);
            stupci << qMakePair(QStringLiteral("NacinPlacanjaID"), prodaja::KljucIliNull(r.NacinPlacanjaID))
                   << qMakePair(QStringLiteral("FakturiraID"), prodaja::KljucIliNull(r.FakturiraID))
                   << qMakePair(QStringLiteral("FisDatumVrijemeIzdavanja"),
                                r.FisDatumVrijemeIzdavanja.isValid()
                                    ? DatumVrijemeLiteral(r.FisDatumVrijemeIzdavanja)
                                    : QStringLiteral("NULL"))
                   << qMakePair(
                          QStringLiteral("Valuta"),
                          DatumVrijemeLiteral(r.Datum) +
                              " + make_interval(days => coalesce((SELECT CASE WHEN "
                              "to_jsonb(o)->>'prodajarokplacanjadana' ~ '^\\s*-?\\d+\\s*$' THEN "
                              "(to_jsonb(o)->>'prodajarokplacanjadana')::int END FROM RadneOrganizacije o "
                              "WHERE o.ID = " +
                              ro + "), 15))");
        }
        stupci << qMakePair(QStringLiteral("eRacunVrstaDokumentaID"),
                            "(SELECT eRacunVrstaDokumentaID FROM FakturiranjeDokumenti WHERE ID = " +
                                prodaja::KljucIliNull(r.DokumentID) + ")")
               << qMakePair(QStringLiteral("PoslovniProcesID"),
                            "(SELECT PoslovniProcesID FROM FakturiranjeDokumenti WHERE ID = " +
                                prodaja::KljucIliNull(r.DokumentID) + ")");
        id = funkcije::DodajNumeriranoZaglavlje(conn_, r.RadnaOrganizacijaID, r.PoslovnaJedinicaID,
                                                r.DokumentID, r.Datum, stupci);
    } else {
        // The day's document the booking may still write: one posted during the day (or moved out
        // of its closed status once) keeps what it was posted with, and the receipt goes whole into
        // a new document of the day.
        id = funkcije::DajIliDodajZaglavljeDana(
            conn_, r.RadnaOrganizacijaID, r.PoslovnaJedinicaID, r.DokumentID, r.Datum, stupci,
            funkcije::NazivPuta(funkcije::DopusteniPut::KnjizenjeRacunaBlagajne));
    }
    if (id.isEmpty())
        throw std::runtime_error("Nije uspio dohvat broja dokumenta prodaje.");
    // The receipt's payments grow the document's, a closed document's payments this booking's path
    // only lets past; deferral is booked as credit.
    funkcije::OtvoriDopusteniPut(conn_, funkcije::DopusteniPut::KnjizenjeRacunaBlagajne, {id});
    izvrsi(
        conn_,
        "UPDATE FakturiranjeZaglavlja SET Gotovina = ISNULL(Gotovina, 0) + CAST(:gotovina AS numeric), "
        "Cekovi = ISNULL(Cekovi, 0) + CAST(:cekovi AS numeric), Kartice = ISNULL(Kartice, 0) + "
        "CAST(:kartice AS numeric), Kredit = ISNULL(Kredit, 0) + CAST(:kredit AS numeric) + CAST(:odgoda AS "
        "numeric), Ostalo = ISNULL(Ostalo, 0) + CAST(:ostalo AS numeric), Uplata = ISNULL(Uplata, 0) + "
        "CAST(:uplata AS numeric) WHERE ID = CAST(:id AS uuid)",
        {{"gotovina", BrojLiteral(r.Gotovina)},
         {"cekovi", BrojLiteral(r.Cekovi)},
         {"kartice", BrojLiteral(r.Kartice)},
         {"kredit", BrojLiteral(r.Kredit)},
         {"odgoda", BrojLiteral(r.Odgoda)},
         {"ostalo", BrojLiteral(r.Ostalo)},
         {"uplata", BrojLiteral(r.Uplata)},
         {"id", kljucVrijednost(id)}});
    return id;
}

void KnjizenjeRacuna::KnjiziStavke(const RacunZaKnjizenje& r, const QString& fakturiranjeZaglavljeID,
                                   QString& upozorenja) {
    const QVariant dok = kljucVrijednost(fakturiranjeZaglavljeID);
    const QVariant racun = kljucVrijednost(r.POSZaglavljeID);
    // The sales document is closed as the receipt is, and its lines are this booking's own:
    // the database's hold on a closed document's lines lets this transaction's writes to this
    // document past.
    funkcije::OtvoriDopusteniPut(conn_, funkcije::DopusteniPut::KnjizenjeRacunaBlagajne,
                                 {fakturiranjeZaglavljeID});
    QStringList stupci;
    for (const char* s : kStupciLinijeProdaje)
        stupci << QString::fromLatin1(s);
    QStringList zbrajanje;
    for (const QString& s : stupci)
        zbrajanje << (stupacSeZbraja(s) ? s + " = ISNULL(l." + s + ", 0) + i." + s : s + " = i." + s);

    // A line number for every new line; the document is this transaction's (its own, or the
    // day's under the day's lock), so the highest number stays ours until the commit.
    int redniBroj = framework::Skalar(conn_,
                                      "SELECT ISNULL(MAX(RedniBroj), 0) FROM FakturiranjeStavke WHERE "
                                      "ZaglavljeID = CAST(:dok AS uuid)",
                                      {{"dok", dok}})
                        .toInt();
    const bool zapisnik = funkcije::DajPoCijeniSaPDVom(conn_, r.PoslovnaJedinicaID);
    const bool atributi =
        framework::Skalar(conn_,
                          "SELECT CASE WHEN EXISTS (SELECT 1 FROM POSBlagajnaStavkeAtributi a "
                          "JOIN POSBlagajnaStavke s ON s.ID = a.StavkaID WHERE s.ZaglavljeID = "
                          "CAST(:racun AS uuid)) THEN 1 ELSE 0 END",
                          {{"racun", racun}})
            .toInt() == 1;

    ado::TADOQuery q;
    q.SetConnection(&conn_);
    q.SQL.SetText("SELECT ID, RobaID, PorezNaDodanuVrijednostPosto, IzlaznaKolicina, IzlaznaCijena, "
                  "IzlazniRabatPosto, IzlaznaOsnovnaCijenaSPDVom FROM POSBlagajnaStavke WHERE ZaglavljeID = "
                  "CAST(:racun AS uuid) ORDER BY RedniBroj");
    q.Parameters.ParamByName("racun").SetValue(racun);
    q.Open();
    // The statements of every item, each the same text for every item and receipt.
    const QString izStavke = QStringLiteral(" FROM POSBlagajnaStavke i WHERE i.ID = CAST(:stavka AS uuid)");
    const QString veza = QStringLiteral(" UPDATE POSBlagajnaStavke SET GeneriranFakturiranjeStavkeID = "
                                        "CAST(:linija AS uuid) WHERE ID = CAST(:stavka AS uuid)");
    const QString novaLinijaSql =
        "WITH l AS (INSERT INTO FakturiranjeStavke (ID, ZaglavljeID, RedniBroj, " + stupci.join(", ") +
        ") SELECT CAST(:linija AS uuid), CAST(:dok AS uuid), CAST(:rb AS integer), i." + stupci.join(", i.") +
        izStavke + " RETURNING ID)" + veza + " AND EXISTS (SELECT 1 FROM l)";
    const QString linijaSql = "WITH l AS (UPDATE FakturiranjeStavke l SET " + zbrajanje.join(", ") +
                              " FROM POSBlagajnaStavke i WHERE i.ID = CAST(:stavka AS uuid) AND l.ID = "
                              "CAST(:linija AS uuid) RETURNING l.ID)" +
                              veza + " AND EXISTS (SELECT 1 FROM l)";
    for (; !q.Eof(); q.Next()) {
        const QVariant stavka = kljucVrijednost(q.FieldByName("ID").AsString());
        QString linija;
        bool novaLinija = true;
        if (!r.zaseban) {
            // An item of quantity 0 is matched at price 0; a line with a rebate takes nothing more.
            const double cijena = q.FieldByName("IzlaznaKolicina").AsFloat() != 0
                                      ? q.FieldByName("IzlaznaCijena").AsFloat()
                                      : 0;
            linija = framework::Skalar(
                         conn_,
                         "SELECT ID::text FROM FakturiranjeStavke WHERE ZaglavljeID = CAST(:dok AS uuid) AND "
                         "RobaID = CAST(:roba AS uuid) AND PorezNaDodanuVrijednostPosto = CAST(:pdv AS "
                         "numeric) AND IzlaznaCijena = CAST(:cijena AS numeric) AND IzlazniRabatPosto = 0 "
                         "ORDER BY RobaID, IzlaznaCijena, IzlazniRabatPosto, RedniBroj LIMIT 1",
                         {{"dok", dok},
                          {"roba", kljucVrijednost(q.FieldByName("RobaID").AsString())},
                          {"pdv", BrojLiteral(q.FieldByName("PorezNaDodanuVrijednostPosto").AsFloat())},
                          {"cijena", BrojLiteral(cijena)}})
                         .toString();
            novaLinija = linija.isEmpty();
        }
        if (novaLinija)
            linija = noviKljucLinije();
        // The line written and the item linked to it in one statement. A line that cannot be
        // written leaves the receipt marked and the item linked to the line it was to be, the
        // booking going on (a failed statement is undone alone; the transaction goes on).
        try {
            if (novaLinija) {
                izvrsi(conn_, novaLinijaSql,
                       {{"linija", linija}, {"dok", dok}, {"rb", redniBroj + 1}, {"stavka", stavka}});
                ++redniBroj;
            } else {
                izvrsi(conn_, linijaSql, {{"linija", linija}, {"stavka", stavka}});
            }
        } catch (const std::exception&) {
            izvrsi(conn_, "UPDATE POSBlagajnaZaglavlja SET PotvrdiZapis = 0 WHERE ID = CAST(:racun AS uuid)",
                   {{"racun", racun}});
            izvrsi(conn_, veza, {{"linija", linija}, {"stavka", stavka}});
            upozorenja += QString::fromUtf8(novaLinija ? kProblemInsert : kProblemUpdate) + "\r\n";
        }
        if (atributi)
            izvrsi(conn_,
                   "INSERT INTO FakturiranjeStavkeAtributi (StavkaID, AtributID, AtributStavkaID, Kolicina, "
                   "Opis) SELECT CAST(:linija AS uuid), AtributID, AtributStavkaID, Kolicina, Opis FROM "
                   "POSBlagajnaStavkeAtributi WHERE StavkaID = CAST(:stavka AS uuid)",
                   {{"linija", linija}, {"stavka", stavka}});
        // The approved discount of a unit that keeps its prices with VAT.
        const double rabat = q.FieldByName("IzlazniRabatPosto").AsFloat();
        const bool popust = zapisnik ? q.FieldByName("IzlaznaOsnovnaCijenaSPDVom").AsFloat() !=
                                           q.FieldByName("IzlaznaCijena").AsFloat()
                                     : rabat != 0;
        if (popust)
            funkcije::GenerirajZapisnikOOdobrenomPopustu(conn_, linija);
    }
}

} // namespace pos::naplata
