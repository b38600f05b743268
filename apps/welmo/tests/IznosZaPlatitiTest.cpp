// The amount to pay of one sales document is the same on the printed page, in its HUB-3 payment
// code and in its e-invoice, and its total the same in its fiscal request and its stored header,
// on a table of documents worked out in decimal arithmetic outside the program
// (data/iznos_za_platiti.py): document discounts on every kind of row (rates, exempt, margin
// scheme, consumption tax), mixed rates, both pricing modes, advances and credit notes.
#include "documents/PravilaZaglavljaProdaje.h"
#include "einvoice/zapis/IznosiERacuna.h"
#include "einvoice/zapis/IzvorERacuna.h"
#include "funkcije/FiskalniRacun.h"
#include "sales/ispis/FakturiranjeIspisKnjizenje.h"
#include "sales/ispis/tests/PrimjerRacuna.h"

#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTextStream>
#include <gtest/gtest.h>

namespace {

struct Linija {
    // S taxable, E untaxed, O goods exempt from VAT, M margin scheme, A travel agents, P taxable with
    // consumption tax
    QString vrsta;
    QString stopa, potrosnja, kolicina, cijena;
    QString naknada = QStringLiteral("0"); // return fee per unit
};

struct Dokument {
    QString broj, nacin, popust1, popust2, provizija, predujam, ukupno, zaPlatiti;
    QList<Linija> linije;
};

QList<Dokument> ucitaj() {
    QFile f(qEnvironmentVariable("WELMO_SOURCE_DIR") + "/apps/welmo/tests/data/iznos_za_platiti.txt");
    QList<Dokument> d;
    if (!f.open(QIODevice::ReadOnly))
        return d;
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QStringList p = in.readLine().split(' ', Qt::SkipEmptyParts);
        if (p.isEmpty())
            continue;
        if (p[0] == "D" && p.size() == 7)
            d.append({p[1], p[2], p[3], p[4], p[5], p[6], {}, {}, {}});
        else if (p[0] == "L" && (p.size() == 6 || p.size() == 7) && !d.isEmpty())
            d.last().linije.append({p[1], p[2], p[3], p[4], p[5], p.value(6, QStringLiteral("0"))});
        else if (p[0] == "T" && p.size() == 3 && !d.isEmpty()) {
            d.last().ukupno = p[1];
            d.last().zaPlatiti = p[2];
        }
    }
    return d;
}

// "1.234,56" as the page prints it, from "1234.56".
QString kaoNaStranici(const QString& iznos) {
    const bool minus = iznos.startsWith('-');
    const QString goli = minus ? iznos.mid(1) : iznos;
    QString cijeli = goli.section('.', 0, 0);
    const QString decimale = goli.section('.', 1, 1).leftJustified(2, '0');
    for (int i = static_cast<int>(cijeli.size()) - 3; i > 0; i -= 3)
        cijeli.insert(i, '.');
    return (minus ? "-" : "") + cijeli + "," + decimale;
}

QByteArray dekodiraj(const QString& datoteka) {
    QProcess p;
    p.start("ZXingReader", {"-bytes", "-format", "PDF417", datoteka});
    if (!p.waitForFinished(30000))
        return "<ZXingReader did not finish>";
    return p.readAllStandardOutput();
}

class IznosZaPlatiti : public sales::ispis::test::PrimjerRacuna {};

TEST_F(IznosZaPlatiti, ThePageItsPaymentCodeAndTheEInvoiceAskForTheSameAmount) {
    const QList<Dokument> dokumenti = ucitaj();
    ASSERT_GE(dokumenti.size(), 30);
    const QString izuzeto =
        id("INSERT INTO FakturiranjeNamjene (Naziv, Oporezivo, PorezUCijeni) VALUES ('Izuzeto', 0, 0)");
    const QString maloprodaja =
        id("INSERT INTO FakturiranjeNamjene (Naziv, Oporezivo, PorezUCijeni) VALUES ('Maloprodaja', 1, 1)");
    const QString rabljeno = id("INSERT INTO FakturiranjeRoba (Naziv, Oznaka, JedinicaMjereID,"
                                " FiskalizacijaPosebanPostupakOporezivanjaMarze) VALUES ('Rabljeni auto', "
                                "'R-1', '" +
                                jm + "', 1)");
    const QString putovanje =
        id("INSERT INTO FakturiranjeRoba (Naziv, Oznaka, JedinicaMjereID,"
           " FiskalizacijaPosebanPostupakPutnickeAgencije) VALUES ('Aranžman', 'A-1', '" +
           jm + "', 1)");
    const QString oslobodeno = id("INSERT INTO FakturiranjeRoba (Naziv, Oznaka, JedinicaMjereID,"
                                  " FiskalizacijaOslobodenoPlacanjaPDVa) VALUES ('Tečaj', 'O-1', '" +
                                  jm + "', 1)");
    const QMap<QString, QString> robaVrste{{"M", rabljeno}, {"A", putovanje}, {"O", oslobodeno}};
    for (const Dokument& d : dokumenti) {
        SCOPED_TRACE("document " + d.broj.toStdString());
        testsupport::vlasnikVeze(conn).Execute(
            "DELETE FROM FakturiranjeStavke; DELETE FROM FakturiranjeZaglavljaReference;"
            " DELETE FROM FakturiranjeZaglavljaDodatno");
        conn.Execute("UPDATE FakturiranjeZaglavlja SET Popust1 = " + d.popust1 + ", Popust2 = " + d.popust2 +
                     ", Provizija = " + d.provizija + " WHERE ID = '" + zaglavlje + "'");
        int rbr = 0;
        for (const Linija& l : d.linije) {
            // The stored amount holds the line's taxes and its return fee: a x (1 + VAT + consumption
            // tax) + the fee without VAT in the price, the gross line amount (the fee in it) with it.
            const double a = std::round(l.kolicina.toDouble() * l.cijena.toDouble() * 100) / 100;
            const double naknada = std::round(l.kolicina.toDouble() * l.naknada.toDouble() * 100) / 100;
            const bool oporezivo = l.vrsta == "S" || l.vrsta == "P";
            const double iznos =
                d.nacin == "B" || !oporezivo
                    ? a
                    : a + std::round(a * (l.stopa.toDouble() + l.potrosnja.toDouble())) / 100 + naknada;
            const QString namjenaLinije = !oporezivo ? izuzeto : d.nacin == "B" ? maloprodaja : namjena;
            conn.Execute(
                QStringLiteral(
                    "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, RobaNaziv, NamjenaID,"
                    " IzlaznaKolicina, IzlaznaCijena, PorezNaDodanuVrijednostPosto, PorezNaPotrosnjuPosto,"
                    " IzlazniRabatPosto, IzlazniIznos, PovratnaNaknadaCijena, PovratnaNaknadaIznos) VALUES"
                    " ('%1', %2, '%3', 'Stavka', '%4', %5, %6, %7, %8, 0, %9, %10, %11)")
                    .arg(zaglavlje)
                    .arg(++rbr)
                    .arg(robaVrste.value(l.vrsta, stolica), namjenaLinije, l.kolicina, l.cijena, l.stopa,
                         l.potrosnja)
                    .arg(iznos, 0, 'f', 2)
                    .arg(l.naknada)
                    .arg(naknada, 0, 'f', 2));
        }
        if (d.predujam.toDouble() != 0)
            conn.Execute(
                "INSERT INTO FakturiranjeZaglavljaReference (RacunID, IdentifikatorPrethodnogDokumenta,"
                " DatumPrethodnogDokumenta, OpisPrethodnogDokumenta, IznosPrethodnogDokumenta) VALUES ('" +
                zaglavlje + "', '3-POS1-1', '2026-02-20', 'Račun za predujam', " + d.predujam + ")");

        // The header's stored total, refreshed as a save refreshes it, and the fiscal request's
        // amount and tax rows (its recapitulation) of the same document.
        documents::PravilaZaglavljaProdaje(conn).OsvjeziZaglavlje(zaglavlje, ro);
        EXPECT_EQ(conn.ExecuteScalar("SELECT round(IznosUkupnoPotrazuje, 2)::text FROM FakturiranjeZaglavlja"
                                     " WHERE ID = '" +
                                     zaglavlje + "'")
                      .toString()
                      .toStdString(),
                  d.ukupno.toStdString());
        funkcije::recRekapitulacijaRacuna rek;
        funkcije::IzracunajRekapitulacijuRacuna(conn, "Fakturiranje", zaglavlje, rek);
        EXPECT_EQ(QString::number(funkcije::UkupnoRekapitulacije(rek), 'f', 2).toStdString(),
                  d.ukupno.toStdString());

        // The printed page.
        const QString html = sales::ispis::FormirajDokumentFakturiranja(conn, parametri());
        const QRegularExpressionMatch m =
            QRegularExpression("Ukupno za platiti:</td><td[^>]*>[^<]*</td><td[^>]*>([^<]*)</td>").match(html);
        ASSERT_TRUE(m.hasMatch());
        EXPECT_EQ(m.captured(1).toStdString(), kaoNaStranici(d.zaPlatiti).toStdString());
        if (d.predujam.toDouble() != 0) {
            EXPECT_TRUE(html.contains(QString::fromUtf8("Plaćeno unaprijed:")));
        }

        // Its payment code, decoded.
        const QRegularExpressionMatch slika =
            QRegularExpression("src=\"([^\"]*/PDF417code[^\"]*)\"").match(html);
        if (d.zaPlatiti.toDouble() > 0) {
            ASSERT_TRUE(slika.hasMatch());
            const qint64 centi = std::llround(d.zaPlatiti.toDouble() * 100);
            EXPECT_TRUE(dekodiraj(slika.captured(1))
                            .startsWith("HRVHUB30\nEUR\n" +
                                        QByteArray::number(centi).rightJustified(15, '0') + "\n"));
        } else {
            EXPECT_FALSE(slika.hasMatch());
        }

        // The e-invoice of the same document.
        const einvoice::zapis::IzvorERacuna izvor = einvoice::zapis::UcitajERacun(conn, zaglavlje);
        ASSERT_TRUE(izvor.greska.isEmpty()) << izvor.greska.toStdString();
        const einvoice::zapis::IznosiERacuna iz = einvoice::zapis::IznosiERacuna::Izracunaj(izvor.racun);
        EXPECT_EQ(QString::number(iz.sPDV, 'f', 2).toStdString(), d.ukupno.toStdString());
        EXPECT_EQ(QString::number(iz.zaPlatiti, 'f', 2).toStdString(), d.zaPlatiti.toStdString());
    }
}

} // namespace
