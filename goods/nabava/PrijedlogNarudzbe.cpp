/*
 * Proposes a purchase order from a unit's valid price list and turns it into a saved order. The
 * rows live in a working table in schema public, whose name NazivTablice makes from a tax number
 * and a user id, so the methods share state through that table and not through members. Formiraj
 * must run first: it recreates the table and fills it with stock, sales and prices. The rows are
 * then read with SqlRedova and given quantities by UpisiKolicinu, and GenerirajNarudzbenicu copies
 * those above 0 into an order and drops the table. The remaining Sql methods return the texts of
 * the selection lists, which the caller runs with its own parameters.
 */
#include "goods/nabava/PrijedlogNarudzbe.h"

#include "fiskal/FiskalnoBrojenje.h"
#include "framework/Upit.h"
#include "funkcije/RadneTablice.h"
#include "goods/nabava/UvozDatoteka.h"
#include "platform/ado/EDatabaseError.h"

#include <QVariantMap>

namespace goods::nabava {

QString PrijedlogNarudzbe::SqlJedinica() {
    return QStringLiteral("SELECT ID, CAST(Oznaka AS text) AS Oznaka, CAST(Naziv AS text) AS Naziv FROM "
                          "FakturiranjePoslovneJedinice WHERE "
                          "RadnaOrganizacijaID = :ro ORDER BY Naziv");
}

// Oznaka is sorted as the text it is cast to, since ORDER BY takes the output column of that name:
// "10" comes before "9".
QString PrijedlogNarudzbe::SqlKlasifikatora() {
    return QStringLiteral("SELECT ID, CAST(Oznaka AS text) AS Oznaka, CAST(Naziv AS text) AS Naziv FROM "
                          "FakturiranjeKlasifikatori ORDER BY Oznaka");
}

// No condition narrows the partners to suppliers. For a partner that no goods carry as
// DobavljacID, Formiraj leaves the table empty.
QString PrijedlogNarudzbe::SqlDobavljaca() {
    return QStringLiteral("SELECT ID, Naziv1 AS Naziv FROM PoslovniPartneri ORDER BY Naziv1");
}

// Services and goods with a status other than 0 are left out. A null in either column counts as 0,
// so goods that never had them set stay in the list.
QString PrijedlogNarudzbe::SqlRobe() {
    return QStringLiteral("SELECT ID, Oznaka, Naziv FROM FakturiranjeRoba WHERE COALESCE(Usluga, 0) "
                          "<> 1 AND COALESCE(StatusAktivnosti, 0) = 0 ORDER BY Naziv");
}

// Narrower than SqlJedinica: a unit whose Nabava is null or 0 does not appear.
QString PrijedlogNarudzbe::SqlJedinicaNabave() {
    return QStringLiteral("SELECT ID, CAST(Oznaka AS text) AS Oznaka, CAST(Naziv AS text) AS "
                          "Naziv FROM FakturiranjePoslovneJedinice WHERE RadnaOrganizacijaID "
                          "= CAST(:ro AS uuid) AND COALESCE(Nabava, 0) = 1 ORDER BY Naziv");
}

// The left join keeps a kind without a class in the list, with Klasa null.
QString PrijedlogNarudzbe::SqlVrsta() {
    return QStringLiteral("SELECT d.ID, CAST(d.Oznaka AS text) AS Oznaka, CAST(d.Naziv AS text) AS "
                          "Naziv, k.Naziv AS Klasa FROM FakturiranjeDokumenti d LEFT JOIN "
                          "FakturiranjeKlaseDokumenata k ON k.ID = d.KlasaID ORDER BY d.Naziv");
}

QString PrijedlogNarudzbe::SqlPartnera() {
    return QStringLiteral("SELECT ID, Naziv1, Naziv2, PorezniBroj, MaticniBroj, Mjesto, Adresa, Telefon, "
                          "KontaktOsoba FROM PoslovniPartneri ORDER BY Naziv1");
}

// Columns and conditions go into the statement as they stand, so each must be a finished piece of
// SQL, and a condition containing OR needs its own parentheses. The conditions "Stanje < 5" and
// "Ukupno > 0" give "WHERE Stanje < 5 AND Ukupno > 0"; an empty list gives no WHERE at all.
QString PrijedlogNarudzbe::SqlRedova(const QString& naziv, const QStringList& stupci,
                                     const QStringList& uvjeti) {
    // The three texts are put in by one arg call, which replaces the markers in a single pass.
    // Chained calls would take a "%1" inside a column or condition for a marker.
    return QStringLiteral("SELECT %1 FROM public.%2 %3 ORDER BY RobaNaziv")
        .arg(stupci.join(QStringLiteral(", ")), framework::Identifikator(naziv.toLower()),
             uvjeti.isEmpty() ? QString() : QStringLiteral("WHERE ") + uvjeti.join(QStringLiteral(" AND ")));
}

// The user's posting date from the settings, or today when there is no settings row or its date is
// empty.
QDate PrijedlogNarudzbe::DatumStanja() const {
    // With several settings rows the earliest date wins. PostgreSQL sorts nulls last in ascending
    // order, so a row without a date is taken only when no row has one.
    const QDate d =
        framework::Skalar(conn_,
                          QStringLiteral("SELECT p.KnjizenjeDoDatuma FROM FakturiranjePostavke p WHERE "
                                         "p.UserID = :k ORDER BY p.KnjizenjeDoDatuma LIMIT 1"),
                          {{QStringLiteral("k"), framework::UidKorisnika(conn_)}})
            .toDate();
    return d.isValid() ? d : QDate::currentDate();
}

// Changes one row, found by the table's own ID and not by the goods. An empty or zero quantity
// takes the row out of the order, because both PostojiKolicinaZaNarudzbu and GenerirajNarudzbenicu
// ask for more than 0.
void PrijedlogNarudzbe::UpisiKolicinu(const QString& naziv, const QVariant& redID,
                                      const QVariant& kolicina) const {
    framework::Izvrsi(
        conn_,
        QStringLiteral("UPDATE public.%1 SET KolicinaZaNarudzbu = :k WHERE ID = CAST(:id AS uuid)")
            .arg(framework::Identifikator(naziv.toLower())),
        {{QStringLiteral("k"), kolicina}, {QStringLiteral("id"), redID}});
}

// The same tax number and user give the same name again, so a second proposal of that user
// replaces the first.
QString PrijedlogNarudzbe::NazivTablice(const QString& porezniBroj, int uid) {
    QString oib;
    // Dropping all but ASCII letters and digits leaves nothing that would need quoting, and no
    // percent sign that the second arg below could take for a marker.
    for (QChar c : porezniBroj)
        if (c.isLetterOrNumber() && c.unicode() < 128)
            oib += c;
    // "HR 123-456" and user 7 give "_TempNarudzbenicaHR123456_7". The cut to 20 characters keeps
    // the whole name under PostgreSQL's limit of 63 bytes, beyond which names are silently
    // shortened.
    return QStringLiteral("_TempNarudzbenica%1_%2").arg(oib.left(20)).arg(uid);
}

// to_regclass returns null for an unknown name where a direct query would raise an error, which
// inside a transaction would abort it. The name is lowered here as in the statements that use the
// table.
bool PrijedlogNarudzbe::Postoji(const QString& naziv) {
    return framework::Skalar(
               conn_, QStringLiteral("SELECT to_regclass('public.' || quote_ident(lower(:n))) IS NOT NULL"),
               {{QStringLiteral("n"), naziv}})
        .toBool();
}

// Recreates the table and fills it with one row for each active goods item of the unit's valid
// price list, for one supplier or, with an empty DobavljacID, for all. Quantities entered earlier
// are lost with the old table. The year of datum selects the stock rows, while the sales periods
// count from the server's now(). Without a valid list the table stays empty and no error is
// raised.
void PrijedlogNarudzbe::Formiraj(const QString& naziv, const QString& RadnaOrganizacijaID,
                                 const QString& PoslovnaJedinicaID, const QString& DobavljacID,
                                 const QDate& datum) {
    // Drop, creation and fill belong to one transaction. PostgreSQL's DDL is transactional too, so
    // a rollback brings the previous table back.
    framework::UTransakciji(conn_, [&] {
        try {
            if (Postoji(naziv))
                funkcije::ObrisiRadnuTablicu(conn_, naziv);
            funkcije::KreirajRadnuTablicu(conn_, QStringLiteral("PrijedlogNarudzbe"), naziv);
        } catch (const std::exception& e) {
            // Database errors are rethrown as GreskaPrijedlogaNarudzbe, with the failed step in
            // front of the server's message, so callers have one type to catch.
            throw GreskaPrijedlogaNarudzbe{QStringLiteral("Neuspjelo formiranje tablice ") + naziv +
                                           QStringLiteral(".\n") + ado::messageOf(e)};
        }
        // Sales: output kinds that count in the sales analysis, of the list's unit, by period.
        const QString prodaja =
            QStringLiteral("COALESCE((SELECT sum(COALESCE(s.IzlaznaKolicina, 0)) FROM FakturiranjeStavke s "
                           "JOIN FakturiranjeZaglavlja "
                           "z ON z.ID = s.ZaglavljeID JOIN FakturiranjeDokumenti d ON d.ID = "
                           "z.DokumentFakturiranjaID WHERE s.RobaID = "
                           "c.RobaID AND z.RadnaOrganizacijaID = h.RadnaOrganizacijaID AND "
                           "z.PoslovnaJedinicaID = h.PoslovnaJedinicaID "
                           "AND d.Izlazni = 1 AND COALESCE(d.ProdajaNeUlaziUAnalizuProdaje, 0) = 0 AND "
                           "z.Datum BETWEEN %1 AND %2), 0)");
        // Used twice below: with the unit's condition in place of %1 for Stanje, and with nothing
        // there for Ukupno, the stock of the whole entity. For 2024 it sums the 2024 rows, and
        // those of 2023 as well when the entity's RobnoStanjeIZaPrethodnuGodinu is 1. The aliases
        // c, h and o come from the outer query.
        const QString stanje = QStringLiteral(
            "COALESCE((SELECT sum(t.Stanje) FROM FakturiranjeStanje t WHERE t.RobaID = c.RobaID AND "
            "t.RadnaOrganizacijaID = h.RadnaOrganizacijaID %1 AND (t.Godina = :godina OR (t.Godina = :godina "
            "- 1 AND "
            "COALESCE(o.RobnoStanjeIZaPrethodnuGodinu, 0) = 1))), 0)");
        // DISTINCT ON keeps the goods' row with the highest RedniBroj, so goods listed twice
        // appear once. RUC is the price without VAT less the purchase price: 125 at a rate of 25
        // with a cost of 80 gives 125 / 1.25 - 80 = 20. Last year's sales end one second before 1
        // January because BETWEEN includes both ends. PrimkaID points to a document line, through
        // which the receipt's kind, number and date are found; left joins keep goods without one.
        const QString sql =
            QStringLiteral(
                "INSERT INTO public.#TABLICA# (PoslovnaJedinicaID, ZaglavljeID, RedniBroj, RobaID, Stanje, "
                "Ukupno, "
                "NabavnaCijena, RUC, RUCPostotak, Cijena, CijenaSPDV, Akcija, BestBuy, PosebnaPonuda, "
                "PrimkaID, Dokument, "
                "Broj, Datum, RobaNaziv, RobaOznaka, RobaBarKod, KlasifikatorID, ProdajaZadnjih7Dana, "
                "ProdajaZadnjih30Dana, ProdajaZadnjih90Dana, ProdajaTekucaGodina, ProdajaProslaGodina, "
                "JedinicaMjere, "
                "RobaKataloskaOznaka, RobaMinimalnaKolicina, RobaOptimalnaKolicina, RobaKolicinaZaNarudzbu, "
                "DobavljacID, "
                "NazivDobavljaca) SELECT h.PoslovnaJedinicaID, h.ID, c.RedniBroj, c.RobaID, ") +
            stanje.arg(QStringLiteral("AND t.PoslovnaJedinicaID = h.PoslovnaJedinicaID")) +
            QStringLiteral(", ") + stanje.arg(QString()) +
            QStringLiteral(", c.NabavnaCijena, c.CijenaSPDV / (1 + COALESCE((SELECT p.Stopa FROM "
                           "PoreziNaDodanuVrijednostStavke p "
                           "WHERE p.ZaglavljeID = r.PorezNaDodanuVrijednostID ORDER BY p.OdDatuma DESC LIMIT "
                           "1), 0) / 100) - "
                           "c.NabavnaCijena, 0, c.Cijena, c.CijenaSPDV, c.Akcija, c.BestBuy, "
                           "c.PosebnaPonuda, c.PrimkaID, pd.Oznaka, "
                           "pz.Broj, pz.Datum, left(r.Naziv, 50), left(r.Oznaka, 50), left(r.BarCode, 50), "
                           "r.KlasifikatorID, ") +
            prodaja.arg(QStringLiteral("now() - interval '8 days'"), QStringLiteral("now()")) +
            QStringLiteral(", ") +
            prodaja.arg(QStringLiteral("now() - interval '31 days'"), QStringLiteral("now()")) +
            QStringLiteral(", ") +
            prodaja.arg(QStringLiteral("now() - interval '91 days'"), QStringLiteral("now()")) +
            QStringLiteral(", ") +
            prodaja.arg(QStringLiteral("date_trunc('year', now())"), QStringLiteral("now()")) +
            QStringLiteral(", ") +
            prodaja.arg(QStringLiteral("date_trunc('year', now()) - interval '1 year'"),
                        QStringLiteral("date_trunc('year', now()) - interval '1 second'")) +
            QStringLiteral(
                ", left(j.Oznaka, 50), left(r.KataloskaOznaka, 50), COALESCE(r.PlanskaMinimalnaKolicina, 0), "
                "COALESCE(r.PlanskaOptimalnaKolicina, 0), COALESCE(r.PlanskaKolicinaZaNarudzbu, 0), "
                "r.DobavljacID, "
                "left(d.Naziv1, 50) FROM (SELECT * FROM FakturiranjeProdajniCjenikZaglavlja WHERE "
                "RadnaOrganizacijaID = "
                "CAST(:ro AS uuid) AND PoslovnaJedinicaID = CAST(:pj AS uuid) AND Vazeci = 1 ORDER BY Datum, "
                "ID LIMIT 1) h "
                "JOIN RadneOrganizacije o ON o.ID = h.RadnaOrganizacijaID JOIN LATERAL (SELECT DISTINCT ON "
                "(s.RobaID) s.* "
                "FROM FakturiranjeProdajniCjenikStavke s WHERE s.ZaglavljeID = h.ID ORDER BY s.RobaID, "
                "s.RedniBroj DESC) "
                "c ON true JOIN FakturiranjeRoba r ON r.ID = c.RobaID AND COALESCE(r.StatusAktivnosti, 0) = "
                "0 LEFT JOIN "
                "FakturiranjeJediniceMjere j ON j.ID = r.JedinicaMjereID LEFT JOIN PoslovniPartneri d ON "
                "d.ID = "
                "r.DobavljacID LEFT JOIN FakturiranjeStavke ps ON ps.ID = c.PrimkaID LEFT JOIN "
                "FakturiranjeZaglavlja pz "
                "ON pz.ID = ps.ZaglavljeID LEFT JOIN FakturiranjeDokumenti pd ON pd.ID = "
                "pz.DokumentFakturiranjaID WHERE "
                "(CAST(:dob AS uuid) IS NULL OR r.DobavljacID = CAST(:dob AS uuid))");
        // The price list's items read into the table.
        try {
            // An empty supplier is bound as null, which switches the supplier condition off; an
            // empty text could not be cast to uuid.
            IzvrsiSParametrima(
                conn_,
                QString(sql).replace(QLatin1String("#TABLICA#"), framework::Identifikator(naziv.toLower())),
                {{QStringLiteral("ro"), RadnaOrganizacijaID},
                 {QStringLiteral("pj"), PoslovnaJedinicaID},
                 {QStringLiteral("dob"), DobavljacID.isEmpty() ? QVariant() : QVariant(DobavljacID)},
                 {QStringLiteral("godina"), datum.year()}});
            // The percentage needs the RUC just inserted, hence a second statement: 20 on a cost
            // of 80 gives 25. A null or zero cost gives 0 instead of a division by zero.
            framework::Izvrsi(
                conn_, QStringLiteral("UPDATE public.%1 SET RUCPostotak = CASE WHEN COALESCE(NabavnaCijena, "
                                      "0) = 0 THEN 0 ELSE RUC / NabavnaCijena * 100 END")
                           .arg(naziv.toLower()));
        } catch (const std::exception& e) {
            throw GreskaPrijedlogaNarudzbe{QStringLiteral("Neuspjelo otvaranje qStavke.\n") +
                                           ado::messageOf(e)};
        }
    });
}

// The existence test comes first, since selecting from a missing table would raise an error. False
// therefore means either no table or no quantity above 0.
bool PrijedlogNarudzbe::PostojiKolicinaZaNarudzbu(const QString& naziv) {
    return Postoji(naziv) &&
           framework::Skalar(
               conn_, QStringLiteral("SELECT EXISTS (SELECT 1 FROM public.%1 WHERE KolicinaZaNarudzbu > 0)")
                          .arg(framework::Identifikator(naziv.toLower())))
               .toBool();
}

// Numbers run separately for each kind, entity, unit and calendar year: after 41 comes 42, and the
// first document of a year gets 1. An empty unit becomes null, and IS NOT DISTINCT FROM matches it
// with headers that have no unit, which "=" would never do. It takes no lock, so a caller about to
// save must hold one.
int PrijedlogNarudzbe::SljedeciBroj(const QString& RadnaOrganizacijaID, const QString& PoslovnaJedinicaID,
                                    const QString& DokumentID, const QDate& datum) {
    return framework::Skalar(
               conn_,
               QStringLiteral(
                   "SELECT COALESCE(max(Broj), 0) + 1 FROM FakturiranjeZaglavlja WHERE "
                   "DokumentFakturiranjaID = "
                   "CAST(:d AS uuid) AND RadnaOrganizacijaID = CAST(:ro AS uuid) AND PoslovnaJedinicaID IS "
                   "NOT "
                   "DISTINCT FROM CAST(NULLIF(:pj, '') AS uuid) AND EXTRACT(YEAR FROM Datum) = :g"),
               {{QStringLiteral("d"), DokumentID},
                {QStringLiteral("ro"), RadnaOrganizacijaID},
                {QStringLiteral("pj"), PoslovnaJedinicaID},
                {QStringLiteral("g"), datum.year()}})
        .toInt();
}

// Returns the new header's ID and gives its number and line count through broj and stavki. The
// table must exist and should hold a quantity above 0, which PostojiKolicinaZaNarudzbu tells
// beforehand; otherwise a header without lines is written. broj is overwritten before the inserts,
// so it has changed even when a later step throws.
QString PrijedlogNarudzbe::GenerirajNarudzbenicu(const QString& naziv, const QString& RadnaOrganizacijaID,
                                                 const QString& PoslovnaJedinicaID, const QString& DokumentID,
                                                 const QString& PoslovniPartnerID, const QDate& datum,
                                                 int& broj, int& stavki) {
    const QString tablica = framework::Identifikator(naziv.toLower());
    QString id;
    framework::UTransakciji(conn_, [&] {
        // The lock has to come before the highest number is read: two sessions that both read 41
        // would both save 42.
        framework::Zakljucaj(conn_, QStringLiteral("Narudzbenica#") + DokumentID + PoslovnaJedinicaID);
        // A number typed by hand that is not the next free one gives way to it.
        broj = SljedeciBroj(RadnaOrganizacijaID, PoslovnaJedinicaID, DokumentID, datum);
        // The order is numbered in its counter like every document saved open: from the
        // changeover on the counter's next number and the time of saving.
        fiskal::TFiskalnoZaglavlje fz;
        // fz is passed by pointer, and the insert below reads DatumIzdavanja and FiskalniBroj from
        // it, so this call must come before the insert.
        fz.PoslovnaJedinicaID = PoslovnaJedinicaID;
        fz.DokumentFakturiranjaID = DokumentID;
        fz.Datum = datum;
        fz.Broj = broj;
        fiskal::ZakljuciDokumentFiskalnimBrojem(conn_, RadnaOrganizacijaID, &fz, false);
        // The one-row subquery with a left join yields exactly one header even when the partner is
        // empty or unknown; its ID and name are then null. Selecting from the partners directly
        // would insert nothing. An invalid issue time is stored as null.
        id = framework::Skalar(
                 conn_,
                 QStringLiteral(
                     "INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                     "DokumentFakturiranjaID, PoslovniPartnerID, PoslovniPartner, Datum, Broj, "
                     "DatumIzdavanja, "
                     "FiskalniBroj, Zakljucen) SELECT CAST(:ro AS uuid), CAST(NULLIF(:pj, '') AS uuid), "
                     "CAST(:d AS uuid), p.ID, p.Naziv1, CAST(:datum AS date), :broj, CAST(:izdano AS "
                     "timestamp), CAST(:fisk AS integer), 0 FROM (SELECT 1) x LEFT JOIN PoslovniPartneri p "
                     "ON p.ID = CAST(NULLIF(:p, '') "
                     "AS "
                     "uuid) RETURNING ID"),
                 {{QStringLiteral("ro"), RadnaOrganizacijaID},
                  {QStringLiteral("pj"), PoslovnaJedinicaID},
                  {QStringLiteral("d"), DokumentID},
                  {QStringLiteral("p"), PoslovniPartnerID},
                  {QStringLiteral("datum"), datum.toString(Qt::ISODate)},
                  {QStringLiteral("broj"), broj},
                  {QStringLiteral("izdano"),
                   fz.DatumIzdavanja.isValid()
                       ? QVariant(fz.DatumIzdavanja.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))
                       : QVariant()},
                  {QStringLiteral("fisk"), fz.FiskalniBroj}})
                 .toString();
        // Lines are numbered from 1 by goods name, with the row's ID deciding between equal names.
        // The name written is the full one from the goods, as the working table holds only its
        // first 50 characters. The number of inserted rows becomes stavki.
        stavki = framework::Izvrsi(
            conn_,
            QStringLiteral(
                "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, RobaNaziv, UlaznaKolicina) "
                "SELECT CAST(:z AS uuid), row_number() OVER (ORDER BY t.RobaNaziv, t.ID), t.RobaID, r.Naziv, "
                "t.KolicinaZaNarudzbu FROM public.%1 t JOIN FakturiranjeRoba r ON r.ID = t.RobaID WHERE "
                "t.KolicinaZaNarudzbu > 0")
                .arg(tablica),
            {{QStringLiteral("z"), id}});
        // Dropped inside the same transaction, so the entered quantities disappear only together
        // with the saved order. Another order needs Formiraj again.
        funkcije::ObrisiRadnuTablicu(conn_, naziv);
    });
    return id;
}

} // namespace goods::nabava
