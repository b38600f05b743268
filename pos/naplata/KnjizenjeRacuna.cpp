#include "pos/naplata/KnjizenjeRacuna.h"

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
using funkcije::KljucLiteral;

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
    conn_.Execute(
        "UPDATE FakturiranjeZaglavlja SET Gotovina = ISNULL(Gotovina, 0) + " + BrojLiteral(r.Gotovina) +
        ", Cekovi = ISNULL(Cekovi, 0) + " + BrojLiteral(r.Cekovi) + ", Kartice = ISNULL(Kartice, 0) + " +
        BrojLiteral(r.Kartice) + ", Kredit = ISNULL(Kredit, 0) + " + BrojLiteral(r.Kredit) + " + " +
        BrojLiteral(r.Odgoda) + ", Ostalo = ISNULL(Ostalo, 0) + " + BrojLiteral(r.Ostalo) +
        ", Uplata = ISNULL(Uplata, 0) + " + BrojLiteral(r.Uplata) + " WHERE ID = " + KljucLiteral(id));
    return id;
}

void KnjizenjeRacuna::KnjiziStavke(const RacunZaKnjizenje& r, const QString& fakturiranjeZaglavljeID,
                                   QString& upozorenja) {
    const QString dok = KljucLiteral(fakturiranjeZaglavljeID);
    const QString racun = KljucLiteral(r.POSZaglavljeID);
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
    int redniBroj =
        conn_
            .ExecuteScalar("SELECT ISNULL(MAX(RedniBroj), 0) FROM FakturiranjeStavke WHERE ZaglavljeID = " +
                           dok)
            .toInt();
    const bool zapisnik = funkcije::DajPoCijeniSaPDVom(conn_, r.PoslovnaJedinicaID);
    const bool atributi =
        conn_
            .ExecuteScalar("SELECT EXISTS (SELECT 1 FROM POSBlagajnaStavkeAtributi a JOIN "
                           "POSBlagajnaStavke s ON s.ID = a.StavkaID WHERE s.ZaglavljeID = " +
                           racun + ")")
            .toString() == QLatin1String("t"); // a boolean comes back as "t" or "f"

    ado::TADOQuery q;
    q.SetConnection(&conn_);
    q.SQL.SetText(
        "SELECT ID, RobaID, PorezNaDodanuVrijednostPosto, IzlaznaKolicina, IzlaznaCijena, "
        "IzlazniRabatPosto, IzlaznaOsnovnaCijenaSPDVom FROM POSBlagajnaStavke WHERE ZaglavljeID = " +
        racun + " ORDER BY RedniBroj");
    q.Open();
    for (; !q.Eof(); q.Next()) {
        const QString stavka = KljucLiteral(q.FieldByName("ID").AsString());
        const QString izStavke = " FROM POSBlagajnaStavke i WHERE i.ID = " + stavka;
        QString linija;
        bool novaLinija = true;
        if (!r.zaseban) {
            // An item of quantity 0 is matched at price 0; a line with a rebate takes nothing more.
            const double cijena = q.FieldByName("IzlaznaKolicina").AsFloat() != 0
                                      ? q.FieldByName("IzlaznaCijena").AsFloat()
                                      : 0;
            linija = conn_
                         .ExecuteScalar(
                             "SELECT ID::text FROM FakturiranjeStavke WHERE ZaglavljeID = " + dok +
                             " AND RobaID = " + prodaja::KljucIliNull(q.FieldByName("RobaID").AsString()) +
                             " AND PorezNaDodanuVrijednostPosto = " +
                             BrojLiteral(q.FieldByName("PorezNaDodanuVrijednostPosto").AsFloat()) +
                             " AND IzlaznaCijena = " + BrojLiteral(cijena) +
                             " AND IzlazniRabatPosto = 0 ORDER BY RobaID, IzlaznaCijena, "
                             "IzlazniRabatPosto, RedniBroj LIMIT 1")
                         .toString();
            novaLinija = linija.isEmpty();
        }
        if (novaLinija)
            linija = noviKljucLinije();
        // The line written and the item linked to it in one statement. A line that cannot be
        // written leaves the receipt marked and the item linked to the line it was to be, the
        // booking going on (a failed statement is undone alone; the transaction goes on).
        const QString veza =
            " UPDATE POSBlagajnaStavke SET GeneriranFakturiranjeStavkeID = " + KljucLiteral(linija) +
            " WHERE ID = " + stavka;
        try {
            if (novaLinija) {
                conn_.Execute("WITH l AS (INSERT INTO FakturiranjeStavke (ID, ZaglavljeID, RedniBroj, " +
                              stupci.join(", ") + ") SELECT " + KljucLiteral(linija) + ", " + dok + ", " +
                              QString::number(redniBroj + 1) + ", i." + stupci.join(", i.") + izStavke +
                              " RETURNING ID)" + veza + " AND EXISTS (SELECT 1 FROM l)");
                ++redniBroj;
            } else {
                conn_.Execute("WITH l AS (UPDATE FakturiranjeStavke l SET " + zbrajanje.join(", ") +
                              " FROM POSBlagajnaStavke i WHERE i.ID = " + stavka +
                              " AND l.ID = " + KljucLiteral(linija) + " RETURNING l.ID)" + veza +
                              " AND EXISTS (SELECT 1 FROM l)");
            }
        } catch (const std::exception&) {
            conn_.Execute("UPDATE POSBlagajnaZaglavlja SET PotvrdiZapis = 0 WHERE ID = " + racun);
            conn_.Execute(veza);
            upozorenja += QString::fromUtf8(novaLinija ? kProblemInsert : kProblemUpdate) + "\r\n";
        }
        if (atributi)
            conn_.Execute("INSERT INTO FakturiranjeStavkeAtributi (StavkaID, AtributID, AtributStavkaID, "
                          "Kolicina, Opis) "
                          "SELECT " +
                          KljucLiteral(linija) +
                          ", AtributID, AtributStavkaID, Kolicina, Opis FROM POSBlagajnaStavkeAtributi WHERE "
                          "StavkaID = " +
                          stavka);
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
