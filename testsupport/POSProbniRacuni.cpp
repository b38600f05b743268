/*
 * Fills a database with a set of POS receipts that is the same for the same arguments, apart from
 * generated IDs, because each choice is computed from the receipt number i. Code list rows come
 * first, and their IDs are kept in the returned struct, since later inserts quote them. The server
 * then works the receipts out in two temporary tables, _pr for receipts and _ps for their lines,
 * from which headers, lines and serial numbers are inserted in that order. Everything must run
 * over one connection, as temporary tables belong to a session.
 */
#include "testsupport/POSProbniRacuni.h"

#include "platform/ado/TADOConnection.h"

namespace testsupport {

namespace {

// Takes a single INSERT without a closing semicolon, because the RETURNING clause is appended to
// its end. The braces come off so that the ID can be put between quotes in later statements and
// compared as plain text.
QString idReda(ado::TADOConnection& conn, const QString& sql) {
    return conn.ExecuteScalar(sql + QStringLiteral(" RETURNING ID")).toString().remove('{').remove('}');
}

// The row of a code list found by its key column, else added: a database with the shipped initial
// data keeps its own rows beside the set's.
QString nadjiIliDodaj(ado::TADOConnection& conn, const QString& tablica, const QString& uvjet,
                      const QString& insert) {
    // An empty answer means that no row matched, and only then does the insert run. The condition
    // must match the row the insert adds, or each fill would add another one.
    const QString id =
        conn.ExecuteScalar(QStringLiteral("SELECT ID FROM %1 WHERE %2 LIMIT 1").arg(tablica, uvjet))
            .toString()
            .remove('{')
            .remove('}');
    return id.isEmpty() ? idReda(conn, insert) : id;
}

} // namespace

// The count `broj` may be 0, which gives code lists without receipts; `poDanu` must be positive,
// as the receipt number is divided by it. Organisations, business units, employees, articles and
// partners are added anew by each fill, so a caller should take their IDs from the returned struct
// rather than look them up by name.
POSProbniRacuni NapuniPOSProbneRacune(ado::TADOConnection& conn, int broj, int poDanu, const QDate& prviDan) {
    POSProbniRacuni f;
    // The set's own rows of an earlier fill go; the shipped code lists stay.
    conn.Execute(QStringLiteral(
        "DELETE FROM POSBlagajnaStavkeSerijskiBrojevi; DELETE FROM POSBlagajnaStavke; DELETE FROM "
        "POSBlagajnaZaglavlja; "
        "DELETE FROM FakturiranjeStavke; DELETE FROM FakturiranjeZaglavlja; DELETE FROM POSBlagajnaBlagajne; "
        "DELETE FROM FakturiranjeDokumenti WHERE Naziv IN ('Gotovinski račun', 'Račun R1', 'Interna "
        "izdatnica'); DELETE FROM PoslovniPartneriKontakti"));
    const QString eur =
        nadjiIliDodaj(conn, QStringLiteral("Valute"), QStringLiteral("TroslovnaOznaka = 'EUR'"),
                      QStringLiteral("INSERT INTO Valute (Naziv, TroslovnaOznaka) VALUES ('Euro', 'EUR')"));
    // Adds a validity period for the euro only when it has none. Both '%1' markers are filled by
    // the single arg call.
    conn.Execute(QStringLiteral("INSERT INTO ValuteTecajevi (ValutaID, OdDatuma, DoDatuma) SELECT '%1', "
                                "'2023-01-01', '2099-12-31' WHERE NOT EXISTS (SELECT 1 FROM ValuteTecajevi "
                                "WHERE ValutaID = '%1')")
                     .arg(eur));
    f.ro = idReda(
        conn, QStringLiteral(
                  "INSERT INTO RadneOrganizacije (Naziv, Adresa, Mjesto, PorezniBroj, CarinskiUred) VALUES "
                  "('Trgovina Sunce d.o.o.', 'Ilica 1', 'Zagreb', '12345678903', 'Carinarnica Zagreb')"));
    // Reads f.ro when called, so the organisation has to be inserted before the first unit.
    const auto jedinica = [&](const char* naziv, const char* oznaka) {
        return idReda(
            conn,
            QStringLiteral("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka) "
                           "VALUES ('%1', '%2', '%3')")
                .arg(f.ro, QString::fromUtf8(naziv), QLatin1String(oznaka)));
    };
    f.centar = jedinica("Centar", "C");
    f.sjever = jedinica("Sjever", "S");
    const auto klasa = [&](const char* naziv) {
        const QString n = QString::fromUtf8(naziv);
        return nadjiIliDodaj(
            conn, QStringLiteral("FakturiranjeKlaseDokumenata"), QStringLiteral("Naziv = '%1'").arg(n),
            QStringLiteral("INSERT INTO FakturiranjeKlaseDokumenata (Naziv) VALUES ('%1')").arg(n));
    };
    const QString kGotovinski = klasa("Gotovinski računi"), kRacuni = klasa("Računi"),
                  kInterni = klasa("Interni dokumenti");
    // The marker %3 stands twice, so the outgoing flag and Potrazni always get the same value: 1
    // for the two kinds of invoice, 0 for the internal document.
    const auto vrsta = [&](const char* naziv, const QString& k, int izlazni) {
        return idReda(
            conn,
            QStringLiteral("INSERT INTO FakturiranjeDokumenti (Naziv, KlasaID, Izlazni, Ulazni, Dugovni, "
                           "Potrazni) VALUES ('%1', '%2', %3, 0, 0, %3)")
                .arg(QString::fromUtf8(naziv), k)
                .arg(izlazni));
    };
    f.gotovinski = vrsta("Gotovinski račun", kGotovinski, 1);
    f.racunR1 = vrsta("Račun R1", kRacuni, 1);
    f.interna = vrsta("Interna izdatnica", kInterni, 0);
    // Each arg call fills the lowest marker still left: the first takes %1 and %2, the next both
    // places of %3, the last %4. The cash document becomes the register's default, so the document
    // kinds must exist by now.
    const auto blagajna = [&](int oznaka, const QString& pj) {
        return idReda(
            conn,
            QStringLiteral("INSERT INTO POSBlagajnaBlagajne (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                           "Oznaka, Naziv, DefDokumentFakturiranjaID) VALUES ('%1', '%2', %3, 'Blagajna %3', "
                           "'%4')")
                .arg(f.ro, pj)
                .arg(oznaka)
                .arg(f.gotovinski));
    };
    f.blagajna1 = blagajna(1, f.centar);
    f.blagajna2 = blagajna(2, f.centar);
    f.blagajna3 = blagajna(3, f.sjever);
    const auto djelatnik = [&](const char* oznaka, const char* naziv) {
        return idReda(conn,
                      QStringLiteral("INSERT INTO FakturiranjeDjelatnici (Oznaka, Naziv) VALUES ('%1', '%2')")
                          .arg(QLatin1String(oznaka), QString::fromUtf8(naziv)));
    };
    f.ana = djelatnik("P1", "Ana Anić");
    f.ivo = djelatnik("P2", "Ivo Ivić");
    f.marko = djelatnik("P3", "Marko Marić");
    const auto smjena = [&](int oznaka, const char* naziv) {
        return nadjiIliDodaj(
            conn, QStringLiteral("POSBlagajnaSmjene"), QStringLiteral("Oznaka = '%1'").arg(oznaka),
            QStringLiteral("INSERT INTO POSBlagajnaSmjene (Oznaka, Naziv) VALUES ('%1', '%2')")
                .arg(oznaka)
                .arg(QLatin1String(naziv)));
    };
    f.jutarnja = smjena(1, "Jutarnja");
    f.popodnevna = smjena(2, "Popodnevna");
    // The cards with the set's commissions (a shipped card of that name takes them).
    const auto kartica = [&](const char* naziv, const char* provizija) {
        // The commission is set by a separate update, so that a card found in the database gets it
        // as well as one just added. It is put in unquoted, which is how the text NULL leaves Amex
        // with no commission.
        const QString id =
            nadjiIliDodaj(conn, QStringLiteral("FakturiranjeKartice"),
                          QStringLiteral("Naziv = '%1'").arg(QLatin1String(naziv)),
                          QStringLiteral("INSERT INTO FakturiranjeKartice (Naziv) VALUES ('%1')")
                              .arg(QLatin1String(naziv)));
        conn.Execute(QStringLiteral("UPDATE FakturiranjeKartice SET Provizija = %1 WHERE ID = '%2'")
                         .arg(QLatin1String(provizija), id));
        return id;
    };
    f.visa = kartica("Visa", "1.75");
    f.maestro = kartica("Maestro", "1.2");
    f.amex = kartica("Amex", "NULL");
    // Compared in lower case, so a shipped unit written either way is found and no second litre is
    // added.
    const QString litra = nadjiIliDodaj(
        conn, QStringLiteral("FakturiranjeJediniceMjere"), QStringLiteral("lower(Oznaka) = 'l'"),
        QStringLiteral("INSERT INTO FakturiranjeJediniceMjere (Oznaka, Naziv) VALUES ('L', 'l')"));
    // A null bar code becomes SQL NULL; only Kava has one. Only the article marked D1 gets the
    // litre as its unit. The mark is wrapped in QByteArray to compare its characters rather than
    // two pointers.
    const auto roba = [&](const char* naziv, const char* oznaka, const char* barKod) {
        return idReda(
            conn,
            QStringLiteral("INSERT INTO FakturiranjeRoba (Naziv, Oznaka, BarCode, KataloskaOznaka, "
                           "JedinicaMjereID) VALUES ('%1', '%2', %3, NULL, %4)")
                .arg(QString::fromUtf8(naziv), QLatin1String(oznaka),
                     barKod ? QStringLiteral("'%1'").arg(QLatin1String(barKod)) : QStringLiteral("NULL"),
                     QByteArray(oznaka) == "D1" ? QStringLiteral("'%1'").arg(litra)
                                                : QStringLiteral("NULL")));
    };
    f.kava = roba("Kava", "K1", "3850000000011");
    f.sok = roba("Sok", "S1", nullptr);
    f.dizel = roba("Plavi dizel", "D1", nullptr);
    f.kruh = roba("Kruh", "K2", nullptr);
    const auto partner = [&](const char* naziv, const char* oib, const char* mjesto, const char* adresa) {
        return idReda(
            conn,
            QStringLiteral("INSERT INTO PoslovniPartneri (Naziv1, PorezniBroj, Mjesto, Adresa) VALUES ('%1', "
                           "'%2', '%3', '%4')")
                .arg(QString::fromUtf8(naziv), QLatin1String(oib), QString::fromUtf8(mjesto),
                     QString::fromUtf8(adresa)));
    };
    f.alfa = partner("Alfa d.o.o.", "11111111111", "Zagreb", "Vukovarska 5");
    f.beta = partner("Beta obrt", "22222222222", "Split", "Riva 2");
    f.gama = partner("Gama j.d.o.o.", "33333333333", "Osijek", "Trg 3");
    // Belongs to Alfa, so only receipts of that partner may refer to it.
    f.jankomir = idReda(conn, QStringLiteral("INSERT INTO PoslovniPartneriKontakti (PoslovniPartnerID, "
                                             "OrganizacijskaJedinica) VALUES ('%1', 'Skladište Jankomir')")
                                  .arg(f.alfa));

    // The receipts: one row of _pr per receipt, one row of _ps per line, by the rule above.
    const QString a = [&] {
        // With 100 a day, receipt 205 falls on the third day (204 / 100 = 2) at position m = 4, in
        // Sjever on register 3, as 205 divides by 5. Receipt 17 is a "Račun R1" for Beta with 1 +
        // 17 % 3 = 3 lines: 11.5 x 1.35 = 15.53, 2 x 1.20 = 2.40, and a last line turned negative,
        // -1 x 1.80, as 17 divides by 17; t is 16.13. Receipts divisible by 25 are negative
        // throughout. Amounts are rounded per line before summing, so the total equals the sum of
        // its lines.
        QString s = QStringLiteral(
            "DROP TABLE IF EXISTS _pr; DROP TABLE IF EXISTS _ps; "
            "CREATE TEMP TABLE _pr AS SELECT i, gen_random_uuid() AS id, "
            "(DATE '%PRVI%' + ((i - 1) / %POD%))::timestamp AS dan, ((i - 1) % %POD%) AS m, "
            "CASE WHEN i % 5 = 0 THEN 'SJ'::uuid WHEN i % 2 = 1 THEN 'CE'::uuid ELSE 'CE'::uuid END AS pj, "
            "CASE WHEN i % 5 = 0 THEN 'B3'::uuid WHEN i % 2 = 1 THEN 'B1'::uuid ELSE 'B2'::uuid END AS "
            "blagajna, "
            "(ARRAY['ANA', 'IVO', 'MARKO']::uuid[])[(i - 1) % 3 + 1] AS dj, "
            "CASE WHEN i % 50 = 13 THEN 'INT'::uuid WHEN i % 10 = 7 THEN 'R1'::uuid ELSE 'GOT'::uuid END AS "
            "vrsta, "
            "CASE WHEN i % 10 = 7 THEN (ARRAY['ALFA', 'BETA', 'GAMA']::uuid[])[(i / 10) % 3 + 1] "
            "WHEN i % 4 = 0 THEN (ARRAY['ALFA', 'BETA', 'GAMA']::uuid[])[i % 3 + 1] END AS partner, "
            "1 + i % 3 AS k FROM generate_series(1, %BROJ%) i; "
            "CREATE TEMP TABLE _ps AS SELECT r.i, j, (r.i + j) % 4 AS g, "
            "(CASE WHEN (r.i + j) % 4 = 2 THEN 10 + (r.i % 7) * 0.5 ELSE 1 + (r.i * j) % 3 END) * "
            "(CASE WHEN r.i % 25 = 0 OR (r.i % 17 = 0 AND j = r.k AND r.k > 1) THEN -1 ELSE 1 END) AS q, "
            "(ARRAY[1.80, 2.50, 1.35, 1.20])[(r.i + j) % 4 + 1] AS c, (ARRAY[25, 25, 25, 5])[(r.i + j) % 4 + "
            "1] AS pdv "
            "FROM _pr r, generate_series(1, r.k) j; "
            "ALTER TABLE _ps ADD COLUMN iznos numeric(19,4); UPDATE _ps SET iznos = round(q * c, 2); "
            "ALTER TABLE _pr ADD COLUMN t numeric(19,4); UPDATE _pr r SET t = s.t FROM (SELECT i, sum(iznos) "
            "AS "
            "t FROM _ps GROUP BY i) s WHERE s.i = r.i; ANALYZE _pr; ANALYZE _ps;");
        return s;
    }();
    QString sql = a;
    // Named tokens are replaced with their quotes, so 'R1' cannot match inside another word. The
    // IDs put in hold no quotes, so a later replacement cannot hit an earlier one. The list of
    // partners occurs twice in the text and both places are filled.
    sql.replace(QStringLiteral("%PRVI%"), prviDan.toString(Qt::ISODate))
        .replace(QStringLiteral("%POD%"), QString::number(poDanu))
        .replace(QStringLiteral("%BROJ%"), QString::number(broj))
        .replace(QStringLiteral("'SJ'"), QLatin1Char('\'') + f.sjever + QLatin1Char('\''))
        .replace(QStringLiteral("'CE'"), QLatin1Char('\'') + f.centar + QLatin1Char('\''))
        .replace(QStringLiteral("'B1'"), QLatin1Char('\'') + f.blagajna1 + QLatin1Char('\''))
        .replace(QStringLiteral("'B2'"), QLatin1Char('\'') + f.blagajna2 + QLatin1Char('\''))
        .replace(QStringLiteral("'B3'"), QLatin1Char('\'') + f.blagajna3 + QLatin1Char('\''))
        .replace(QStringLiteral("'ANA', 'IVO', 'MARKO'"),
                 QStringLiteral("'%1', '%2', '%3'").arg(f.ana, f.ivo, f.marko))
        .replace(QStringLiteral("'INT'"), QLatin1Char('\'') + f.interna + QLatin1Char('\''))
        .replace(QStringLiteral("'R1'"), QLatin1Char('\'') + f.racunR1 + QLatin1Char('\''))
        .replace(QStringLiteral("'GOT'"), QLatin1Char('\'') + f.gotovinski + QLatin1Char('\''))
        .replace(QStringLiteral("'ALFA', 'BETA', 'GAMA'"),
                 QStringLiteral("'%1', '%2', '%3'").arg(f.alfa, f.beta, f.gama));
    // Has to run before the inserts below, which read both temporary tables; the drops at its
    // start clear what an interrupted fill may have left on this connection.
    conn.Execute(sql);
    // Headers: payments by i (on document for "Račun R1", else cash, card, split, other, credit,
    // deferred), tips on every ninth, the fiscal time two minutes apart from 07:00.
    conn.Execute(
        QStringLiteral(
            "INSERT INTO POSBlagajnaZaglavlja (ID, RadnaOrganizacijaID, PoslovnaJedinicaID, "
            "POSBlagajnaBlagajnaID, "
            "DokumentFakturiranjaID, FakturiraID, PosBlagajnaSmjenaID, PoslovniPartnerID, "
            "PoslovniPartnerKontaktID, KarticaID, "
            "RNProizvodID, Broj, Datum, FisDatumVrijemeIzdavanja, InsertTime, Opis1, Opis2, Opis3, Opis4, "
            "Opis6, Gotovina, "
            "Kartice, IznosNaDokument, Kredit, Odgoda, Ostalo, IznosUkupnoPotrazuje, NagradaGotovina) "
            "SELECT r.id, '%1', r.pj, r.blagajna, r.vrsta, r.dj, CASE WHEN r.m * 2 < 300 THEN '%2'::uuid "
            "ELSE '%3'::uuid END, "
            "r.partner, CASE WHEN r.partner = '%4' AND r.i % 8 = 0 THEN '%5'::uuid END, "
            "CASE WHEN r.i % 10 <> 7 AND r.i % 6 IN (1, 4) THEN (ARRAY['%6', '%7', '%8']::uuid[])[(r.i / 6) "
            "% 3 + 1] "
            "WHEN r.i % 10 <> 7 AND r.i % 6 = 2 THEN '%6'::uuid END, CASE WHEN r.i % 40 = 39 THEN '%9'::uuid "
            "END, r.i, r.dan, "
            "r.dan + interval '7 hours' + r.m * interval '2 minutes' + (r.i % 60) * interval '1 second', "
            "r.dan + interval '7 hours' + r.m * interval '2 minutes' + (r.i % 60) * interval '1 second', "
            "p.Naziv1, CASE WHEN r.i % 16 = 0 THEN 'n/r Uprava' END, p.Adresa, p.PorezniBroj, p.Mjesto, "
            "CASE WHEN r.i % 10 = 7 THEN CASE WHEN r.i % 20 = 7 THEN 5 ELSE 0 END WHEN r.i % 6 IN (0, 3) "
            "THEN r.t "
            "WHEN r.i % 6 = 2 THEN r.t - round(r.t / 2, 2) ELSE 0 END, "
            "CASE WHEN r.i % 10 <> 7 AND r.i % 6 IN (1, 4) THEN r.t WHEN r.i % 10 <> 7 AND r.i % 6 = 2 THEN "
            "round(r.t / 2, 2) "
            "ELSE 0 END, "
            "CASE WHEN r.i % 10 = 7 THEN CASE WHEN r.i % 20 = 7 THEN r.t - 5 ELSE r.t END ELSE 0 END, "
            "CASE WHEN r.i % 10 <> 7 AND r.i % 6 = 5 AND r.i % 12 <> 5 AND r.i % 24 = 11 THEN r.t ELSE 0 "
            "END, "
            "CASE WHEN r.i % 10 <> 7 AND r.i % 6 = 5 AND r.i % 12 <> 5 AND r.i % 24 <> 11 THEN r.t ELSE 0 "
            "END, "
            "CASE WHEN r.i % 10 <> 7 AND r.i % 12 = 5 THEN r.t ELSE 0 END, r.t, CASE WHEN r.i % 9 = 0 THEN 1 "
            "ELSE 0 END "
            "FROM _pr r LEFT JOIN PoslovniPartneri p ON p.ID = r.partner")
            .arg(f.ro, f.jutarnja, f.popodnevna, f.alfa, f.jankomir, f.visa, f.maestro, f.amex, f.kava));
    // The order of the articles must agree with the price and tax arrays in _ps and with the names
    // in the next insert, since all are picked by the same g. SQL arrays count from 1, hence g +
    // 1: g = 2 is Plavi dizel at 1.35 with 25 percent.
    const QString g = QStringLiteral("(ARRAY['%1', '%2', '%3', '%4']::uuid[])[s.g + 1]")
                          .arg(f.kava, f.sok, f.dizel, f.kruh);
    // Joined to _pr by receipt number to get the header's ID, which the headers were already
    // inserted with.
    conn.Execute(
        QStringLiteral(
            "INSERT INTO POSBlagajnaStavke (ID, ZaglavljeID, RedniBroj, RobaID, RobaNaziv, IzlaznaKolicina, "
            "IzlaznaCijena, IzlazniIznos, PorezNaDodanuVrijednostPosto) SELECT gen_random_uuid(), r.id, "
            "s.j, ") +
        g +
        QStringLiteral(
            ", (ARRAY['Kava', 'Sok', 'Plavi dizel', 'Kruh'])[s.g + 1], s.q, s.c, s.iznos, s.pdv FROM _ps s "
            "JOIN _pr r ON r.i = s.i"));
    // Receipt 31 has Kava on its first line, quantity 2, and so gets SN31; receipt 1 falls under
    // the same remainder but sells only Plavi dizel and Kruh, and gets none. The temporary tables
    // go last, as the insert still reads _pr.
    conn.Execute(
        QStringLiteral(
            "INSERT INTO POSBlagajnaStavkeSerijskiBrojevi (StavkaID, SerijskiBroj, Kolicina) SELECT st.ID, "
            "'SN' || r.i, st.IzlaznaKolicina FROM POSBlagajnaStavke st JOIN _pr r ON r.id = st.ZaglavljeID "
            "WHERE r.i % 30 = 1 AND st.RobaID = '%1'; DROP TABLE _ps; DROP TABLE _pr")
            .arg(f.kava));
    return f;
}

} // namespace testsupport
