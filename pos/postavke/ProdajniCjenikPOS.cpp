/*
 * Works out what follows from a price on a sales price list, and creates, copies and deletes the
 * lists. For a single item, CijenaBezPDVRobe reads the return fee and the VAT rate and hands them
 * to CijenaSPDV_onchange, which does the arithmetic. For a new list, ProvjeriNoviCjenik reports
 * what is missing, and NovoZaglavljeProdajnogCjenika inserts the header and returns the ID that
 * KlonirajUNoviPOSProdajniCjenik can take as its target. The functions share no state: they work
 * on the connection they are given and write their values into the SQL text instead of binding
 * parameters.
 */
#include "pos/postavke/ProdajniCjenikPOS.h"

#include "funkcije/Upiti.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "platform/rtl/SqlLiteral.h"
#include "shell/CommonSql.h"

#include <QStringList>

namespace pos::postavke {

// The fee is taken off before the division, so no VAT is taken out of it. The margin is measured
// from the price already rounded, so the two results agree. With 12.57, a fee of 0.07, VAT 25 and
// a purchase price of 7.50: 12.50 / 1.25 = 10.0000, RUC = 2.5000.
CijenaBezPDV CijenaSPDV_onchange(long double cijenaSPDV, long double povratnaNaknada, long double porez,
                                 long double nabavnaCijena) {
    CijenaBezPDV c;
    c.Cijena = shell::ZaokruziNa(4, (cijenaSPDV - povratnaNaknada) / (1 + porez / 100));
    c.RUC = nabavnaCijena != 0 ? shell::ZaokruziNa(4, c.Cijena - nabavnaCijena) : 0;
    return c;
}

CijenaBezPDV CijenaBezPDVRobe(ado::TADOConnection& conn, const QString& robaID, const QDate& datum,
                              long double cijenaSPDV, long double nabavnaCijena) {
    const QString dan = rtl::QuotedStr(datum.toString(Qt::ISODate));
    // The mark of the domestic currency at midnight of datum alone picks the fee column: "HRK" in
    // any letter case takes AmbalazaIznosPovratneNaknade, anything else the EUR column.
    const bool kuna = funkcije::OznakaDomaceValute(conn, QDateTime(datum, QTime(0, 0)))
                          .trimmed()
                          .compare(QLatin1String("HRK"), Qt::CaseInsensitive) == 0;
    ado::TADOQuery q;
    q.SetConnection(&conn);
    // With rates starting on 1 March and 1 July, a list dated 15 June gets the March rate and one
    // dated 1 July the July rate.
    q.SQL.SetText(QStringLiteral("SELECT coalesce(r.%1, 0) AS Naknada, coalesce((SELECT s.Stopa FROM "
                                 "PoreziNaDodanuVrijednostStavke s WHERE s.ZaglavljeID = "
                                 "r.PorezNaDodanuVrijednostID AND s.OdDatuma <= %2 ORDER BY s.OdDatuma DESC "
                                 "LIMIT 1), 0) AS Porez FROM FakturiranjeRoba r WHERE r.ID = %3")
                      .arg(kuna ? QStringLiteral("AmbalazaIznosPovratneNaknade")
                                : QStringLiteral("AmbalazaIznosPovratneNaknadeEUR"),
                           dan, funkcije::GuidLiteral(robaID)));
    q.Open();
    // An unknown robaID gives no row; fee and rate are then 0 and the price without VAT equals the
    // price with it, rounded.
    const long double naknada = q.IsEmpty() ? 0 : q.FieldByName("Naknada").AsFloat();
    const long double porez = q.IsEmpty() ? 0 : q.FieldByName("Porez").AsFloat();
    return CijenaSPDV_onchange(cijenaSPDV, naknada, porez, nabavnaCijena);
}

double CijenaUValutiIskaza(ado::TADOConnection& conn, double cijenaSPDV, const QDate& datum) {
    return static_cast<double>(shell::ZaokruziNa(
        2, funkcije::PretvoriIznosUValutuIskaza(conn, true, cijenaSPDV, QDateTime(datum, QTime(0, 0)))));
}

// EXISTS keeps an item on one row however many price-list rows it has, where a join would repeat
// it.
QString UpitRobeProdajnihCjenika(const QDate& datum) {
    return QStringLiteral(
               "SELECT r.ID, r.Naziv, r.Oznaka, r.KataloskaOznaka, r.BarCode, "
               "r.AmbalazaIznosPovratneNaknade, "
               "r.AmbalazaIznosPovratneNaknadeEUR, r.KlasifikatorID, coalesce((SELECT s.Stopa FROM "
               "PoreziNaDodanuVrijednostStavke s WHERE s.ZaglavljeID = r.PorezNaDodanuVrijednostID AND "
               "s.OdDatuma <= %1 ORDER BY s.OdDatuma DESC LIMIT 1), 0) AS Porez FROM FakturiranjeRoba r "
               "WHERE EXISTS (SELECT 1 FROM FakturiranjeProdajniCjenikStavke c WHERE c.RobaID = r.ID) "
               "ORDER BY r.Naziv")
        .arg(rtl::QuotedStr(datum.toString(Qt::ISODate)));
}

QString ProvjeriNoviCjenik(const QDate& datum, const QString& naziv, const QString& oznaka,
                           const QString& jedinicaID, const QString& valuta) {
    QStringList r;
    if (!datum.isValid())
        r << QStringLiteral("- Nedostaje datum. ");
    if (naziv.trimmed().isEmpty())
        r << QStringLiteral("- Nedostaje naziv. ");
    if (oznaka.trimmed().isEmpty())
        r << QStringLiteral("- Nedostaje oznaka. ");
    if (jedinicaID.trimmed().isEmpty())
        r << QStringLiteral("- Nedostaje poslovna jedinica. ");
    if (valuta.trimmed().isEmpty())
        r << QStringLiteral("- Nedostaje valuta. ");
    else if (datum.isValid()) {
        // The first day counts as euro: "HRK" on 1 January 2023 is refused, and so is "EUR" on 31
        // December 2022. Marks other than these two pass on either side.
        const bool euro = datum >= QDate(2023, 1, 1);
        if (euro && valuta.trimmed().compare(QLatin1String("HRK"), Qt::CaseInsensitive) == 0)
            r << QStringLiteral("- Cjenik od 1.1.2023. godine mora biti u Eurima. ");
        if (!euro && valuta.trimmed().compare(QLatin1String("EUR"), Qt::CaseInsensitive) == 0)
            r << QStringLiteral("- Cjenik do 31.12.2022. godine mora biti u Kunama. ");
    }
    return r.join(QStringLiteral("\r\n"));
}

QString NazivNovogCjenika(const QDate& datum) {
    return QStringLiteral("Prodajni cjenik ") + datum.toString(QStringLiteral("dd.MM.yyyy."));
}

QString OznakaNovogCjenika(const QDate& datum) {
    return QStringLiteral("PC ") + datum.toString(QStringLiteral("dd.MM.yyyy."));
}

// A null Vazeci counts as inactive. Of several matches the oldest by Datum is answered, and ID
// breaks a tie, so repeated calls give the same list.
QString ProvjeriNeaktivniPOSProdajniCjenik(ado::TADOConnection& conn, const QString& radnaOrganizacijaID,
                                           const QString& valutaID, const QString& jedinicaID) {
    return conn
        .ExecuteScalar(
            "SELECT ID::text FROM FakturiranjeProdajniCjenikZaglavlja WHERE RadnaOrganizacijaID = " +
            funkcije::GuidLiteral(radnaOrganizacijaID) +
            " AND ValutaID = " + funkcije::GuidLiteral(valutaID) +
            " AND coalesce(Vazeci, 0) = 0 AND PoslovnaJedinicaID = " + funkcije::GuidLiteral(jedinicaID) +
            " ORDER BY Datum, ID LIMIT 1")
        .toString();
}

void ObrisiPostojeciNeaktivniPOSProdajniCjenik(ado::TADOConnection& conn, const QString& id) {
    const QString kljuc = funkcije::GuidLiteral(id);
    // BeginTrans stands outside the try, so a failure to start is not followed by the rollback of
    // a transaction that never began.
    conn.BeginTrans();
    try {
        conn.Execute("DELETE FROM FakturiranjeProdajniCjenikZaglavlja WHERE ID = " + kljuc);
        conn.Execute("DELETE FROM FakturiranjeProdajniCjenikStavke WHERE ZaglavljeID = " + kljuc);
        conn.CommitTrans();
    } catch (...) {
        conn.RollbackTrans();
        throw;
    }
}

QString NovoZaglavljeProdajnogCjenika(ado::TADOConnection& conn, const NoviCjenik& c) {
    // The ID is made here so that it can be returned without reading the row back. The 0 written
    // into Vazeci is what lets ProvjeriNeaktivniPOSProdajniCjenik find this list.
    const QString id = funkcije::NoviGUID();
    conn.Execute(
        "INSERT INTO FakturiranjeProdajniCjenikZaglavlja (ID, RadnaOrganizacijaID, Oznaka, Naziv, "
        "PoslovnaJedinicaID, Datum, ValutaID, Vazeci) VALUES (" +
        funkcije::GuidLiteral(id) + ", " + funkcije::GuidLiteral(c.RadnaOrganizacijaID) + ", " +
        funkcije::TekstIliNull(c.Oznaka.trimmed()) + ", " + funkcije::TekstIliNull(c.Naziv.trimmed()) + ", " +
        funkcije::GuidLiteral(c.PoslovnaJedinicaID) + ", " + rtl::QuotedStr(c.Datum.toString(Qt::ISODate)) +
        ", " + funkcije::GuidLiteral(c.ValutaID) + ", 0)");
    return id;
}

int KlonirajUNoviPOSProdajniCjenik(ado::TADOConnection& conn, const QString& izvorID, const QString& noviID,
                                   const QString& valutaNovog) {
    const QString izvor = funkcije::GuidLiteral(izvorID);
    const QString valutaIzvora =
        conn.ExecuteScalar("SELECT v.TroslovnaOznaka FROM FakturiranjeProdajniCjenikZaglavlja z "
                           "JOIN Valute v ON v.ID = z.ValutaID WHERE z.ID = " +
                           izvor)
            .toString()
            .trimmed();
    const bool pretvori = valutaIzvora.compare(QLatin1String("HRK"), Qt::CaseInsensitive) == 0 &&
                          valutaNovog.trimmed().compare(QLatin1String("EUR"), Qt::CaseInsensitive) == 0;
    QString eurID;
    // FALSE sends each CASE below to its ELSE branch, so without a conversion the same statement
    // copies currencies and amounts unchanged.
    QString uvjetKune = QStringLiteral("FALSE");
    double tecaj = 0;
    QString oper;
    if (pretvori) {
        const QDateTime dan(QDate(2022, 12, 31), QTime(0, 0));
        tecaj = funkcije::TecajValuteIskaza(conn, true, dan);
        oper = funkcije::OperatorPretvaranjaIskaza(conn, true, dan).trimmed();
        eurID = funkcije::DohvatiIDValute(conn, QStringLiteral("EUR"));
        // fv is the LEFT JOIN alias of the INSERT below. A row without a currency has a null mark
        // there, which coalesce turns into '' so that it counts as kuna.
        uvjetKune = QStringLiteral("coalesce(trim(fv.TroslovnaOznaka), '') IN ('', 'HRK')");
    }
    // A column of a kuna row converted and rounded; other rows keep theirs.
    const auto pretvoreno = [&](const QString& stupac, int decimala) {
        // QString::number writes a decimal point whatever the locale. With a rate of 7.5345 and
        // "/", a Cijena of 75.345 becomes 10.0000 and a CijenaSPDV of 100 becomes 13.27.
        QString izraz = QStringLiteral("0");
        if (tecaj != 0 && oper == QLatin1String("/"))
            izraz = "s." + stupac + " / " + QString::number(tecaj, 'g', 15);
        else if (tecaj != 0 && oper == QLatin1String("*"))
            izraz = "s." + stupac + " * " + QString::number(tecaj, 'g', 15);
        return "CASE WHEN " + uvjetKune + " THEN round((" + izraz + ")::numeric, " +
               QString::number(decimala) + ") ELSE s." + stupac + " END";
    };
    const QString valuta = eurID.isEmpty() ? QStringLiteral("NULL") : funkcije::GuidLiteral(eurID);
    // An item with rows 1, 2 and 3 in the source gives one row, copied from row 3 and numbered 1.
    // RUC is converted by itself, not recomputed from the converted prices.
    return conn.Execute(
        "INSERT INTO FakturiranjeProdajniCjenikStavke (ID, ZaglavljeID, RedniBroj, RobaID, ValutaID, Cijena, "
        "CijenaSPDV, NabavnaCijena, RUC, Akcija, BestBuy, PosebnaPonuda, InsertTime, UpdateTime) "
        "SELECT gen_random_uuid(), " +
        funkcije::GuidLiteral(noviID) + ", 1, s.RobaID, CASE WHEN " + uvjetKune + " THEN " + valuta +
        " ELSE s.ValutaID END, " + pretvoreno("Cijena", 4) + ", " + pretvoreno("CijenaSPDV", 2) + ", " +
        pretvoreno("NabavnaCijena", 4) + ", " + pretvoreno("RUC", 4) +
        ", s.Akcija, s.BestBuy, s.PosebnaPonuda, now(), now() FROM FakturiranjeProdajniCjenikStavke s "
        "LEFT JOIN FakturiranjeValute fv ON fv.ID = s.ValutaID WHERE s.ZaglavljeID = " +
        izvor +
        " AND s.RedniBroj = (SELECT max(s2.RedniBroj) FROM FakturiranjeProdajniCjenikStavke s2 "
        "WHERE s2.ZaglavljeID = s.ZaglavljeID AND s2.RobaID = s.RobaID)");
}

} // namespace pos::postavke
