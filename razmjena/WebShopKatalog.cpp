/*
 * Builds the catalogue as one XML text in memory and writes it to disk at the end.
 * FormirajXmlDatotekuZaDravik first adds the plain lists (brands, classifiers, attributes), then
 * nests goods, stores and attribute values, with a movement query for each combination. The SQL
 * functions only compose text; the queries are opened by one local helper that collects errors, so
 * a failed section does not stop the others. The writer does not track open elements, so each
 * opening needs its closing at the same level.
 */
#include "razmjena/WebShopKatalog.h"

#include "funkcije/StanjeZaliha.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"
#include "razmjena/WebShop.h"

#include <QDir>
#include <QFile>
#include <cmath>
#include <functional>

namespace razmjena {

namespace {

QString qk(const QString& s) {
    return rtl::QuotedStr(s);
}

// Correlated subquery that relies on the alias r of the goods table. It takes the newest rate
// already in force: with 20 from 1 January 2020 and 30 from 1 January 2099 it gives 20 today.
// Goods with no such rate get NULL.
const char* const kStopaPDV = "(SELECT ps.Stopa FROM PoreziNaDodanuVrijednostStavke ps WHERE ps.ZaglavljeID "
                              "= r.PorezNaDodanuVrijednostID "
                              "AND ps.OdDatuma <= now() ORDER BY ps.OdDatuma DESC LIMIT 1)";

// Two columns for one level of the classification, found by cutting the goods' classifier code to
// that length. With length 4 the code "010203" is looked up as "0102" and fills Oznaka4 and
// Naziv4; the code "01" is too short and gives NULL in both. The query must name the classifier
// table k.
QString klasifikacija(int duljina) {
    const QString n = QString::number(duljina);
    return "CASE WHEN length(k.Oznaka) >= " + n +
           " THEN (SELECT x.Oznaka FROM FakturiranjeKlasifikatori x WHERE x.Oznaka = left(k.Oznaka, " + n +
           ") ORDER BY x.ID LIMIT 1) END AS Oznaka" + n + ", CASE WHEN length(k.Oznaka) >= " + n +
           " THEN (SELECT x.Naziv FROM FakturiranjeKlasifikatori x WHERE x.Oznaka = left(k.Oznaka, " + n +
           ") ORDER BY x.ID LIMIT 1) END AS Naziv" + n;
}

// The XML text being built: one element per line, one blank of indent per level.
struct Pisac {
    QString t;
    void otvori(int razina, const QString& ime) { t += QString(razina, ' ') + "<" + ime + ">\r\n"; }
    void zatvori(int razina, const QString& ime) { t += QString(razina, ' ') + "</" + ime + ">\r\n"; }
    // Only the value is escaped. The element name goes in as it stands, so it must be a valid XML
    // name.
    void element(int razina, const QString& ime, const QString& vrijednost) {
        t += QString(razina, ' ') + "<" + ime + ">" + vrijednost.toHtmlEscaped() + "</" + ime + ">\r\n";
    }
};

// Two decimals with a point whatever the locale, and no thousands separator: 1234.5 becomes
// "1234.50".
QString iznosK(const ado::TField& f) {
    return QString::number(f.AsFloat(), 'f', 2);
}

} // namespace

QString DohvatiRobaSqlTextZaDravik(ado::TADOConnection& conn, const QDateTime& moment) {
    // When no domestic currency is found the query compares with NULL, which matches no price
    // list, and the price falls back to 0.
    const QString valuta = funkcije::IDDomaceValute(conn, QDateTime::currentDateTime());
    // The row number uses the same order as the whole query, so Rbr runs from 1 without gaps.
    // Goods need a classifier because of the inner join, and a row passes where the three status
    // flags are 0 or NULL. The moment is cut to whole seconds: from 10:00:05.700 it becomes
    // 10:00:05, so goods changed at 10:00:05.300 are taken once more rather than missed.
    return "SELECT row_number() OVER (ORDER BY r.Naziv, r.ID)::int AS Rbr, r.ID, r.Oznaka, r.Naziv, "
           "jm.Oznaka AS "
           "JedinicaMjere, r.BarCode, r.KataloskaOznaka, r.KlasifikatorID, r.BrandID, r.Opis1, '' AS "
           "Slika, " +
           klasifikacija(2) + ", " + klasifikacija(4) + ", " + klasifikacija(6) + ", " + kStopaPDV +
           " AS StopaPDV, isnull((SELECT cs.CijenaSPDV FROM FakturiranjeProdajniCjenikStavke cs JOIN "
           "FakturiranjeProdajniCjenikZaglavlja cz ON cz.ID = cs.ZaglavljeID JOIN "
           "FakturiranjePoslovneJedinice pj ON "
           "pj.ID = cz.PoslovnaJedinicaID WHERE pj.WebGlavnoSkladiste = 1 AND cz.Vazeci = 1 AND cz.ValutaID "
           "= " +
           (valuta.isEmpty() ? QStringLiteral("NULL") : qk(valuta)) +
           "::uuid AND cs.RobaID = r.ID ORDER BY cs.RedniBroj DESC LIMIT 1), 0) AS CijenaSPDV, r.UpdateTime "
           "FROM "
           "FakturiranjeRoba r JOIN FakturiranjeKlasifikatori k ON k.ID = r.KlasifikatorID LEFT JOIN "
           "FakturiranjeJediniceMjere jm ON jm.ID = r.JedinicaMjereID WHERE length(k.Oznaka) >= 1 AND "
           "isnull(r.StatusAktivnosti, 0) = 0 AND isnull(r.PrikazNaWebu, 0) = 0 AND "
           "isnull(k.NePrikazujNaWebu, 0) = 0 "
           "AND r.UpdateTime > " +
           qk(moment.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))) + "::timestamp ORDER BY r.Naziv, r.ID";
}

// One row for each value of each attribute tied to the classifier, not for combinations of values:
// two attributes with three and four values give seven rows. The ID is cast to uuid, so an empty
// one makes PostgreSQL refuse the query.
QString DohvatiVarijacijeSqlTextZaDravik(const QString& klasifikatorID) {
    return "SELECT k.ID AS KlasifikatorID, k.Oznaka AS KlasifikatorOznaka, k.Naziv AS KlasifikatorNaziv, "
           "a.ID AS "
           "AtributID, s.ID AS AtributStavkaID, a.Naziv AS AtributNaziv, s.Vrijednost AS "
           "AtributStavkaVrijednost "
           "FROM FakturiranjeKlasifikatoriAtributi ka JOIN FakturiranjeKlasifikatori k ON k.ID = "
           "ka.KlasifikatorID "
           "JOIN FakturiranjeAtributi a ON a.ID = ka.AtributID JOIN FakturiranjeAtributiStavke s ON "
           "s.ZaglavljeID = "
           "a.ID WHERE ka.KlasifikatorID = " +
           qk(klasifikatorID) +
           "::uuid AND isnull(k.NePrikazujNaWebu, 0) = 0 ORDER BY k.Oznaka, a.Naziv, s.Vrijednost";
}

// Gives the single movements of one attribute value in one store, with the direction flags of
// their documents and no date limit. Nothing is summed here; FormirajXmlDatotekuZaDravik adds them
// up with their sign. All four IDs must be filled, as each is cast to uuid.
QString DohvatiStavkeAtributiSqlTextZaDravik(const QString& poslovnaJedinicaID, const QString& robaID,
                                             const QString& atributID, const QString& atributStavkaID) {
    return "SELECT d.Ulazni, d.Izlazni, sa.Kolicina, sa.Opis FROM FakturiranjeStavkeAtributi sa JOIN "
           "FakturiranjeStavke st ON st.ID = sa.StavkaID JOIN FakturiranjeZaglavlja z ON z.ID = "
           "st.ZaglavljeID JOIN "
           "FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID WHERE z.PoslovnaJedinicaID = " +
           qk(poslovnaJedinicaID) + "::uuid AND st.RobaID = " + qk(robaID) +
           "::uuid AND sa.AtributID = " + qk(atributID) +
           "::uuid AND sa.AtributStavkaID = " + qk(atributStavkaID) + "::uuid";
}

QString FormirajXmlDatotekuZaDravik(ado::TADOConnection& conn, const QString& radnaOrganizacijaID,
                                    const QDateTime& datumZadnjegPosta, const QString& mapa,
                                    const QString& nazivBaze, QString* greske,
                                    const std::function<void(const QString& tekst)>& stanje) {
    // The callback is optional, and calling an empty std::function would throw.
    const auto javi = [&](const QString& tekst) {
        if (stanje)
            stanje(tekst);
    };
    const QString ime = nazivBaze + "_FTP.xml";
    const QString put = QDir(mapa).filePath(ime);
    // Removed at the start, so an earlier catalogue does not stay behind if an exception ends the
    // function before the new one is written.
    QFile::remove(put);
    // Serves as the success mark too: one collected error is enough for an empty answer at the
    // end.
    QString pogreske;
    Pisac w;
    w.otvori(0, "DravikFTP");
    ado::TADOQuery t;
    t.SetConnection(&conn);
    // Runs one section's query; a failure is collected with its SQL and the section left out.
    const auto otvori = [&](ado::TADOQuery& upit, const QString& sql, const QString& greska) {
        // The same query object is opened many times with new SQL, so the previous result is
        // closed first.
        upit.Close();
        upit.SetConnection(&conn);
        upit.SQL.SetText(sql);
        try {
            upit.Open();
            return true;
        } catch (const std::exception& e) {
            pogreske += greska + "\r\n" + QString::fromUtf8(e.what()) + "\r\n" + sql + "\r\n";
            return false;
        }
    };
    // A section of rows, each an element of simple children (column, element name).
    const auto odjeljak = [&](int razina, const QString& ime, const QString& red, const QString& sql,
                              const QString& greska, const QList<QPair<QString, QString>>& polja,
                              bool uvijek) {
        // A section without rows leaves no element at all unless uvijek is set. The shared query t
        // is in use until the section ends, so sections cannot be nested through this helper.
        if (!otvori(t, sql, greska) || (t.IsEmpty() && !uvijek))
            return;
        w.otvori(razina, ime);
        for (t.First(); !t.Eof(); t.Next()) {
            w.otvori(razina + 1, red);
            // The order of the pairs is the order of the elements in the file; the first name is
            // the column, the second the element.
            for (const auto& [stupac, element] : polja)
                w.element(razina + 2, element, t.FieldByName(stupac).AsString());
            w.zatvori(razina + 1, red);
        }
        w.zatvori(razina, ime);
    };
    w.t += "\r\n";
    javi(QStringLiteral("Upis Brandova..."));
    // The brand's ID goes out as its Oznaka. The Brand element of each goods carries the same ID,
    // which is how the two are matched.
    odjeljak(1, "Brandovi", "Brand", "SELECT ID, Naziv FROM FakturiranjeBrand ORDER BY Naziv",
             "- Otvaranje tablice FakturiranjeBrand nije uspjelo.", {{"ID", "Oznaka"}, {"Naziv", "Naziv"}},
             false);
    w.t += "\r\n";
    javi(QStringLiteral("Upis Klasifikatora..."));
    // The outer element is written even when none of the three levels has rows.
    w.otvori(1, "Klasifikatori");
    // The level follows from the length of the code: "01" is the first, "0102" the second,
    // "010203" the third. A code of another length, such as "010", is in none of them.
    for (const auto& [duljina, razina] :
         {std::pair{2, "PrvaKlasifikacija"}, std::pair{4, "DrugaKlasifikacija"},
          std::pair{6, "TrecaKlasifikacija"}})
        odjeljak(2, razina, "Klasifikator",
                 "SELECT Oznaka, Naziv FROM FakturiranjeKlasifikatori WHERE length(Oznaka) = " +
                     QString::number(duljina) + " AND isnull(NePrikazujNaWebu, 0) = 0 ORDER BY Oznaka",
                 duljina == 6 ? "Otvaranje tablice FakturiranjeKlasifikatori nije uspjelo."
                              : "- Otvaranje tablice FakturiranjeKlasifikatori nije uspjelo.",
                 {{"Oznaka", "Oznaka"}, {"Naziv", "Naziv"}}, false);
    w.zatvori(1, "Klasifikatori");
    w.t += "\r\n";
    javi(QStringLiteral("Upis Atributa robe..."));
    odjeljak(1, "AtributiRobe", "Atribut", "SELECT ID, Naziv FROM FakturiranjeAtributi ORDER BY Naziv",
             "Otvaranje tablice FakturiranjeAtributi nije uspjelo.", {{"ID", "ID"}, {"Naziv", "Naziv"}},
             false);
    w.t += "\r\n";
    javi(QStringLiteral("Upis Atributa robe stavke..."));
    odjeljak(
        1, "AtributiRobeStavke", "Atribut",
        "SELECT ZaglavljeID, ID, Vrijednost FROM FakturiranjeAtributiStavke ORDER BY ZaglavljeID, Vrijednost",
        "Otvaranje tablice FakturiranjeAtributi nije uspjelo.",
        {{"ZaglavljeID", "ZaglavljeAtributaID"}, {"ID", "StavkaAtributaID"}, {"Vrijednost", "Vrijednost"}},
        false);
    w.t += "\r\n";
    javi(QStringLiteral("Upis Klasifikatora atributa robe..."));
    // The KlasifikatorID element carries the classifier's code (k.Oznaka under that alias), not
    // its database ID, in line with the lists above, which name classifiers by code. AtributRobeID
    // is the database ID from AtributiRobe.
    odjeljak(1, "KlasifikatoriAtributiRobe", "Atribut",
             "SELECT ka.ID, k.Oznaka AS KlasifikatorID, ka.AtributID FROM FakturiranjeKlasifikatoriAtributi "
             "ka JOIN "
             "FakturiranjeKlasifikatori k ON k.ID = ka.KlasifikatorID WHERE isnull(k.NePrikazujNaWebu, 0) = "
             "0 ORDER BY "
             "k.Oznaka, ka.ID",
             "Otvaranje tablice FakturiranjeKlasifikatoriAtributi nije uspjelo.",
             {{"ID", "ID"}, {"KlasifikatorID", "KlasifikatorID"}, {"AtributID", "AtributRobeID"}}, false);
    // Four separate queries, because the loops below are nested: each must keep its row while the
    // inner ones are opened and walked.
    ado::TADOQuery roba, jedinice, varijacije, kretanja;
    // Both queries are opened before the test below, so an error in the second is reported even
    // when the first has failed.
    const bool imaRobe = otvori(roba, DohvatiRobaSqlTextZaDravik(conn, datumZadnjegPosta),
                                "Otvaranje tablice FakturiranjeRoba/PoslovneJedinice nije uspjelo.");
    // Only stores with a non-blank WebOznaka go to the shop, since that code names the store in
    // the file.
    const bool imaJedinica = otvori(
        jedinice,
        "SELECT ID, Naziv, Oznaka, WebOznaka, WebGlavnoSkladiste FROM FakturiranjePoslovneJedinice WHERE "
        "trim(isnull(WebOznaka, '')) <> '' ORDER BY Naziv",
        "Otvaranje tablice FakturiranjeRoba/PoslovneJedinice nije uspjelo.");
    if (imaRobe && imaJedinica && !roba.IsEmpty() && !jedinice.IsEmpty()) {
        w.t += "\r\n";
        w.otvori(1, "Identi");
        // Read once, so that a run across New Year's midnight takes the stock of all goods from
        // the same year.
        const int godina = QDate::currentDate().year();
        for (roba.First(); !roba.Eof(); roba.Next()) {
            // Reads the row on which roba stands at the moment of the call, so it is valid for the
            // current goods only.
            const auto s = [&](const char* stupac) { return roba.FieldByName(stupac).AsString(); };
            javi("Upis robe: " + s("Oznaka"));
            w.otvori(2, "Roba");
            for (const auto& [stupac, element] :
                 {std::pair{"Oznaka", "Oznaka"}, std::pair{"Naziv", "Naziv"},
                  std::pair{"JedinicaMjere", "JedinicaMjere"}, std::pair{"BarCode", "BarKod"},
                  std::pair{"KataloskaOznaka", "KataloskaOznaka"}, std::pair{"BrandID", "Brand"},
                  std::pair{"Opis1", "Opis"}, std::pair{"Slika", "Slika"}})
                w.element(3, element, s(stupac));
            w.otvori(3, "Klasifikator");
            // All three levels are written for each goods, even where its code is shorter. The
            // column name is put together from the word and the length, "Oznaka" with "4" giving
            // Oznaka4, and must match the aliases made by klasifikacija.
            for (const auto& [duljina, razina] :
                 {std::pair{"2", "PrvaKlasifikacija"}, std::pair{"4", "DrugaKlasifikacija"},
                  std::pair{"6", "TrecaKlasifikacija"}}) {
                w.otvori(4, razina);
                w.element(5, "Oznaka", roba.FieldByName(QStringLiteral("Oznaka") + duljina).AsString());
                w.element(5, "Naziv", roba.FieldByName(QStringLiteral("Naziv") + duljina).AsString());
                w.zatvori(4, razina);
            }
            w.zatvori(3, "Klasifikator");
            w.element(3, "StopaPDV", iznosK(roba.FieldByName("StopaPDV")));
            w.element(3, "CijenaSPDV", iznosK(roba.FieldByName("CijenaSPDV")));
            w.otvori(3, "StanjaZaliha");
            // The one open store query is rewound for every goods; without First() the second
            // goods would find it at its end and get no stores.
            for (jedinice.First(); !jedinice.Eof(); jedinice.Next()) {
                const QString pj = jedinice.FieldByName("ID").AsString();
                javi("Upis robe: " + s("Oznaka") + " (PJ: " + jedinice.FieldByName("WebOznaka").AsString() +
                     ")");
                w.otvori(4, "Trgovina");
                w.element(5, "OznakaTrgovine", jedinice.FieldByName("WebOznaka").AsString());
                w.otvori(5, "StanjeZaliha");
                const rtl::Currency stanje =
                    funkcije::DajStanjeZaliha(conn, radnaOrganizacijaID, pj, s("ID"), godina,
                                              QDateTime(datumZadnjegPosta.date(), QTime(0, 0)));
                w.element(6, "Stanje", QString::number(stanje.toDouble(), 'f', 2));
                w.otvori(6, "Varijacije");
                // Goods without a classifier have no variations. The test comes first because an
                // empty ID would make the query fail on the uuid cast and so spoil the result of
                // the whole file.
                if (!s("KlasifikatorID").isEmpty() &&
                    otvori(varijacije, DohvatiVarijacijeSqlTextZaDravik(s("KlasifikatorID")),
                           "Otvaranje tablice qVarijacije nije uspjelo.")) {
                    for (varijacije.First(); !varijacije.Eof(); varijacije.Next()) {
                        const auto v = [&](const char* stupac) {
                            return varijacije.FieldByName(stupac).AsString();
                        };
                        // A value with no movements in this store is left out, not written with 0.
                        // A failed query is skipped likewise, but its error is kept and the
                        // function then answers an empty name.
                        if (!otvori(kretanja,
                                    DohvatiStavkeAtributiSqlTextZaDravik(pj, s("ID"), v("AtributID"),
                                                                         v("AtributStavkaID")),
                                    "Otvaranje tablice qStavkeAtributi nije uspjelo.") ||
                            kretanja.IsEmpty())
                            continue;
                        long long kolicina = 0;
                        for (kretanja.First(); !kretanja.Eof(); kretanja.Next()) {
                            // Each movement loses its decimals before it is added, not the sum:
                            // 2.7 in and 1.5 out give 2 - 1 = 1.
                            const long long k =
                                std::llround(std::trunc(kretanja.FieldByName("Kolicina").AsFloat()));
                            // Incoming is tested first, so a document with both flags counts as
                            // incoming; one with neither leaves the quantity unchanged.
                            if (kretanja.FieldByName("Ulazni").AsInteger() == 1)
                                kolicina += k;
                            else if (kretanja.FieldByName("Izlazni").AsInteger() == 1)
                                kolicina -= k;
                        }
                        w.otvori(7, "Varijacija");
                        w.element(8, "AtributID", v("AtributID"));
                        w.element(8, "AtributNaziv", v("AtributNaziv"));
                        w.element(8, "AtributStavkaID", v("AtributStavkaID"));
                        w.element(8, "AtributStavkaVrijednost", v("AtributStavkaVrijednost"));
                        w.element(8, "Kolicina", QString::number(kolicina));
                        w.element(8, "Opis", QString());
                        w.zatvori(7, "Varijacija");
                    }
                }
                w.zatvori(6, "Varijacije");
                w.zatvori(5, "StanjeZaliha");
                w.zatvori(4, "Trgovina");
            }
            w.zatvori(3, "StanjaZaliha");
            w.zatvori(2, "Roba");
        }
        w.zatvori(1, "Identi");
    }
    w.t += "\r\n";
    w.zatvori(0, "DravikFTP");
    // The document is complete here even if a section was left out, because a section's element is
    // opened only after its query has succeeded.
    ZapisiTekstWeba(put, w.t);
    if (greske)
        *greske = pogreske;
    return pogreske.isEmpty() ? ime : QString();
}

} // namespace razmjena
