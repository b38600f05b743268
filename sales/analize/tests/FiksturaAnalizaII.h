#pragma once

// The April 2026 fixture of the analyses by customers and goods, by goods and customers and of
// card sales, laid over the March fixture of FiksturaAnaliza (whose documents lie outside April),
// worked by hand. Purposes: "Maloprodaja" (taxable, VAT in the price), "Neoporezivo" (not
// taxable). A document's discounts are its header's (as the save keeps them): every line of a
// document takes the header's factor D.
//
//  Računi #1  5.4. Kupac d.o.o., card Amex 50.00 (an invoice, so no card sale)
//     L1 Sok   4 pcs  100.00  25 %  Maloprodaja                           D 1      purchase 5.00
//     L2 Kruh 10 pcs   21.00   5 %  Maloprodaja                           D 1      purchase 0.80
//  Računi #2  6.4. Alfa d.o.o. (an internal unit), header discount 10 % (the header factor 0.90)
//     L3 Sok   2 pcs   50.00  25 %  Maloprodaja                           D 0.90   purchase 5.00
//     L4 Dostava 1     30.00   0 %  Neoporezivo  (no classifier)          D 0.90
//     L5 Kruh  5 pcs   10.00   0 %  Neoporezivo                           D 0.90   purchase 0.80
//  Računi #3  7.4. Kupac d.o.o., the storno of one Sok of #1
//     L6 Sok  -1 pc   -25.00  25 %  Maloprodaja                           D 1      purchase 5.00
//  Računi krajnja potrošnja (cash invoices):
//   #11 8.4. no customer, card Amex 40.00, due 20.4.   L7 Sok 1 pc 25.00 25 %  purchase 5.00
//   #12 9.4. no customer, card Amex 33.33, due 9.5.    L8 Kruh 1 pc 2.10 5 %   purchase 0.80
//   #13 9.4. no customer, card Visa 0.00, due 9.4.     (no lines)
//  Primka 20.4. of Centar: Sok at 6.00 (after every sale of April).
//  Till receipts of Centar, 10.4., Kupac d.o.o., lines as stored (after discounts):
//   #1 Sok 2 pcs 45.00 25 %; #2 Kruh 3 pcs 6.30 5 %.
//  Cards: Amex commission 2.5 %, Visa none.

#include "FiksturaAnaliza.h"

#include <QRegularExpression>
#include <QStringList>

class FiksturaAnalizaII : public FiksturaAnaliza {
protected:
    QString mp, neop, alfa, amex, blagajna;
    QString a1, a2, a3, g11, g12, g13, pos1, pos2;

    QString zaglavlje(const QString& tablica, const QString& vrsta, int broj, const char* datum,
                      const QString& stupci, const QString& vrijednosti) {
        return id("INSERT INTO " + tablica +
                  " (RadnaOrganizacijaID, PoslovnaJedinicaID, DokumentFakturiranjaID, Broj, Datum" +
                  (stupci.isEmpty() ? QString() : ", " + stupci) + ") VALUES (" + q(ro) + ", " + q(centar) +
                  ", " + q(vrsta) + ", " + QString::number(broj) + ", " + q(datum) +
                  (vrijednosti.isEmpty() ? QString() : ", " + vrijednosti) + ")");
    }
    void linija(const QString& tablica, const QString& z, const QString& roba, const QString& namjena,
                double kolicina, double iznos, double stopa, double nabavna) {
        const bool pos = tablica.startsWith("POS");
        vlasnik().Execute(
            "INSERT INTO " + tablica + " (ZaglavljeID, RobaID, NamjenaID, IzlaznaKolicina, IzlazniIznos, " +
            "IzlaznaCijena, PorezNaDodanuVrijednostPosto, IzlaznaNabavnaCijena, IzlaznaNabavnaCijenaIznos" +
            (pos ? QString(", RedniBroj") : QString()) + ") VALUES (" + q(z) + ", " + q(roba) + ", " +
            q(namjena) + ", " + QString::number(kolicina) + ", " + QString::number(iznos) + ", " +
            QString::number(iznos / kolicina) + ", " + QString::number(stopa) + ", " +
            QString::number(pos ? 0 : nabavna) + ", " + QString::number(pos ? 0 : nabavna * kolicina) +
            (pos ? QString(", 1") : QString()) + ")");
    }

    // The main table of the report page (the one at full width), a row a line, cells joined by
    // " | ", markup inside a cell dropped.
    static QString glavnaTablica(const QString& html) {
        const QString t = html.mid(html.indexOf(QRegularExpression("<table[^>]*width: 100%")));
        QStringList redovi;
        auto tr = QRegularExpression("<tr>(.*?)</tr>", QRegularExpression::DotMatchesEverythingOption)
                      .globalMatch(t);
        while (tr.hasNext()) {
            QStringList celije;
            auto td = QRegularExpression("<t[hd][^>]*>(.*?)</t[hd]>",
                                         QRegularExpression::DotMatchesEverythingOption)
                          .globalMatch(tr.next().captured(1));
            while (td.hasNext())
                celije << td.next()
                              .captured(1)
                              .replace("<br>", " ")
                              .replace("&nbsp;", " ")
                              .remove(QRegularExpression("<[^>]*>"))
                              .simplified();
            redovi << celije.join(" | ");
        }
        return redovi.join("\n");
    }

    // The test user works as a sales clerk: access to the sales and till modules, and the sales
    // clerk's rights to write his documents.
    void pravaProdaje() {
        const QString uid =
            conn.ExecuteScalar("SELECT uid FROM sysusers WHERE login = current_user").toString();
        vlasnik().Execute("DELETE FROM PravaModuli WHERE UserID = " + uid);
        for (const char* modul : {"Prodaja", "POS blagajna"}) {
            const QString naziv = q(QString::fromUtf8(modul));
            vlasnik().Execute("INSERT INTO Moduli (Naziv, KratkiNaziv) SELECT " + naziv + ", " + naziv +
                              " WHERE NOT EXISTS (SELECT 1 FROM Moduli WHERE Naziv = " + naziv + ")");
            const QString pise = QString::fromUtf8(modul) == QStringLiteral("Prodaja") ? "1" : "0";
            vlasnik().Execute(
                "INSERT INTO PravaModuli (UserID, ModulID, Pristup, Pregled, Dodavanje, Izmjena, "
                "Brisanje) SELECT " +
                uid + ", ID, 1, 1, " + pise + ", " + pise + ", " + pise +
                " FROM Moduli WHERE Naziv = " + naziv);
        }
    }

    // Till receipts and price lists hold document kinds and goods that the March fixture clears.
    void obrisiSvoje() {
        vlasnik().Execute(
            "DELETE FROM POSBlagajnaStavke; DELETE FROM POSBlagajnaZaglavlja; UPDATE "
            "FakturiranjePoslovneJedinice SET RobnoPlanskiCjenikID = NULL; DELETE FROM "
            "FakturiranjeUgovorniCjenikStavke; DELETE FROM FakturiranjeUgovorniCjenikZaglavlja");
    }
    void TearDown() override { obrisiSvoje(); }

    void SetUp() override {
        obrisiSvoje();
        FiksturaAnaliza::SetUp();
        pravaProdaje();
        mp = id(
            "INSERT INTO FakturiranjeNamjene (Naziv, Oporezivo, PorezUCijeni) VALUES ('Maloprodaja', 1, 1)");
        neop = id(
            "INSERT INTO FakturiranjeNamjene (Naziv, Oporezivo, PorezUCijeni) VALUES ('Neoporezivo', 0, 0)");
        alfa =
            id("INSERT INTO PoslovniPartneri (Naziv1, Mjesto, Adresa, InternaOrganizacijskaJedinica) VALUES "
               "('Alfa d.o.o.', 'Split', 'Riva 2', 1)");
        // Cards are not the entity's: the one of earlier runs goes, so that each name is one card (the
        // installation's cards stay).
        vlasnik().Execute("DELETE FROM FakturiranjeKartice WHERE Naziv = 'Amex'");
        amex = id("INSERT INTO FakturiranjeKartice (Naziv, Provizija) VALUES ('Amex', 2.5)");
        const QString z = "FakturiranjeZaglavlja", s = "FakturiranjeStavke";
        a1 = zaglavlje(z, racuni, 1, "2026-04-05", "PoslovniPartnerID, KarticaID, Kartice",
                       q(kupac) + ", " + q(amex) + ", 50");
        linija(s, a1, sok, mp, 4, 100, 25, 5);
        linija(s, a1, kruh, mp, 10, 21, 5, 0.8);
        a2 = zaglavlje(z, racuni, 2, "2026-04-06", "PoslovniPartnerID, Popust1", q(alfa) + ", 10");
        linija(s, a2, sok, mp, 2, 50, 25, 5);
        linija(s, a2, dostava, neop, 1, 30, 0, 0);
        linija(s, a2, kruh, neop, 5, 10, 0, 0.8);
        a3 = zaglavlje(z, racuni, 3, "2026-04-07", "PoslovniPartnerID", q(kupac));
        linija(s, a3, sok, mp, -1, -25, 25, 5);
        g11 =
            zaglavlje(z, rkp, 11, "2026-04-08", "KarticaID, Kartice, Valuta", q(amex) + ", 40, '2026-04-20'");
        linija(s, g11, sok, mp, 1, 25, 25, 5);
        g12 = zaglavlje(z, rkp, 12, "2026-04-09", "KarticaID, Kartice, Valuta",
                        q(amex) + ", 33.33, '2026-05-09'");
        linija(s, g12, kruh, mp, 1, 2.1, 5, 0.8);
        g13 =
            zaglavlje(z, rkp, 13, "2026-04-09", "KarticaID, Kartice, Valuta", q(visa) + ", 0, '2026-04-09'");
        const QString p = zaglavlje(z, primka, 2, "2026-04-20", {}, {});
        ulaz(p, sok, 10, 6, 25);
        blagajna = id("INSERT INTO POSBlagajnaBlagajne (Naziv) VALUES ('Blagajna 1')");
        const QString pz = "POSBlagajnaZaglavlja", ps = "POSBlagajnaStavke";
        pos1 = zaglavlje(pz, rkp, 1, "2026-04-10", "POSBlagajnaBlagajnaID, PoslovniPartnerID",
                         q(blagajna) + ", " + q(kupac));
        linija(ps, pos1, sok, mp, 2, 45, 25, 5);
        pos2 = zaglavlje(pz, rkp, 2, "2026-04-10", "POSBlagajnaBlagajnaID, PoslovniPartnerID",
                         q(blagajna) + ", " + q(kupac));
        linija(ps, pos2, kruh, mp, 3, 6.3, 5, 0.8);
    }
};
