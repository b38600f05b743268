#pragma once

// A till on the test database for the receipt tests, played by a cashier with the till's access
// right: the administrator's entity in the VAT system, till number 3 and its shift; the unit, a
// sales document kind, the new-screen table set, two clerks and a few goods; the shipped purposes
// and the four shipped VAT rates; the kitchen printer, for the tests that print its slips.

#include "funkcije/PrekinutiRacuni.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "pos/dijalozi/TfrmPOSPozicijeIzborNovo.h"
#include "pos/sale/TempTablice.h"
#include "pos/sale/TfrmIzborPOSSmjeneIDatuma.h"
#include "pos/sale/UpisStavke.h"
#include "pos/sale/UslugeProdaje.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QFrame>
#include <QMap>

namespace postest {

inline QString id(ado::TADOConnection& c, const QString& sql) {
    return "{" + c.ExecuteScalar(sql + " RETURNING ID").toString().toUpper() + "}";
}
inline QString g(const QString& id) {
    return "'" + id.mid(1, 36) + "'";
}
// A shipped code-list row by its natural key (made by `umetni` where the database has none, as a
// copy of the template without the initial data).
inline QString sifra(ado::TADOConnection& c, const QString& tablica, const QString& uvjet,
                     const QString& umetni) {
    const QString postoji =
        c.ExecuteScalar("SELECT ID FROM " + tablica + " WHERE " + uvjet + " ORDER BY ID LIMIT 1").toString();
    return postoji.isEmpty() ? id(testsupport::vlasnikVeze(c), umetni) : "{" + postoji.toUpper() + "}";
}
// The shipped VAT header of a rate ("PDV25" ...), with its rate in force today.
inline QString stopaPDV(ado::TADOConnection& c, int stopa) {
    const QString oznaka = "PDV" + QString::number(stopa);
    const QString zaglavlje =
        sifra(c, "PoreziNaDodanuVrijednostZaglavlja", "Oznaka = '" + oznaka + "'",
              "INSERT INTO PoreziNaDodanuVrijednostZaglavlja (Oznaka, Naziv) VALUES ('" + oznaka +
                  "', 'PDV " + QString::number(stopa) + " %')");
    if (c.ExecuteScalar("SELECT count(*) FROM PoreziNaDodanuVrijednostStavke WHERE ZaglavljeID = " +
                        g(zaglavlje))
            .toInt() == 0)
        testsupport::vlasnikVeze(c).Execute(
            "INSERT INTO PoreziNaDodanuVrijednostStavke (ZaglavljeID, OdDatuma, Stopa) VALUES (" +
            g(zaglavlje) + ", '2013-01-01', " + QString::number(stopa) + ")");
    return zaglavlje;
}

// The home currency: the shipped euro and its rate from 2023 (made where the database has no
// initial data).
inline QString domacaValuta(ado::TADOConnection& c) {
    const QString euro =
        sifra(c, "Valute", "TroslovnaOznaka = 'EUR'",
              "INSERT INTO Valute (Naziv, Oznaka, TroslovnaOznaka) VALUES ('Euro', '€', 'EUR')");
    if (c.ExecuteScalar("SELECT count(*) FROM ValuteTecajevi WHERE ValutaID = " + g(euro)).toInt() == 0)
        testsupport::vlasnikVeze(c).Execute(
            "INSERT INTO ValuteTecajevi (ValutaID, OdDatuma, DoDatuma) VALUES (" + g(euro) +
            ", '2023-01-01', '2099-12-31')");
    return euro;
}

// The shipped currencies the sales price lists stand on: the kuna and the euro of the home
// currencies with their periods (the kuna through 2022, shown in euro at 7,53450 "/"; the euro from
// 2023, shown in kuna at 7,53450 "*"), and the kuna, euro and dollar of the sales currencies (made as
// shipped where the database has no initial data). The IDs as the database writes them as text.
struct ValuteCjenika {
    QString kn, eur;         // Valute
    QString fkn, feur, fusd; // FakturiranjeValute
};
inline ValuteCjenika isporuceneValute(ado::TADOConnection& c) {
    ValuteCjenika v;
    v.kn = sifra(c, "Valute", "TroslovnaOznaka = 'HRK'",
                 "INSERT INTO Valute (Naziv, Oznaka, TroslovnaOznaka) VALUES ('Kuna', 'kn', 'HRK')");
    v.eur = sifra(c, "Valute", "TroslovnaOznaka = 'EUR'",
                  "INSERT INTO Valute (Naziv, Oznaka, TroslovnaOznaka) VALUES ('Euro', '€', 'EUR')");
    const auto razdoblje = [&](const QString& valuta, const QString& redak) {
        if (c.ExecuteScalar("SELECT count(*) FROM ValuteTecajevi WHERE ValutaID = " + g(valuta)).toInt() == 0)
            testsupport::vlasnikVeze(c).Execute(
                "INSERT INTO ValuteTecajevi (ValutaID, Naziv, OdDatuma, DoDatuma, "
                "IskazivanjeCijenaUDrugojValuti, ValutaIskazaID, IskazOdDatuma, IskazDoDatuma, "
                "OperatorPretvaranja, TecajValute) VALUES (" +
                g(valuta) + ", " + redak + ")");
    };
    razdoblje(v.kn, "'Kuna', '1994-05-30', '2022-12-31', 1, " + g(v.eur) +
                        ", '2022-09-05', '2022-12-31', '/', 7.5345");
    razdoblje(v.eur, "'Euro', '2023-01-01', '2099-12-31', 1, " + g(v.kn) +
                         ", '2023-01-01', '2023-12-31', '*', 7.5345");
    const auto fakturiranja = [&](const char* oznaka, const QString& naziv, const QString& kratica) {
        return sifra(c, "FakturiranjeValute", QString("TroslovnaOznaka = '%1'").arg(oznaka),
                     "INSERT INTO FakturiranjeValute (Naziv, TroslovnaOznaka, Oznaka) VALUES ('" + naziv +
                         "', '" + oznaka + "', '" + kratica + "')");
    };
    v.fkn = fakturiranja("HRK", "Kuna", "kn");
    v.feur = fakturiranja("EUR", "Euro", "€");
    v.fusd = fakturiranja("USD", "Američki dolar", "$");
    for (QString* id : {&v.kn, &v.eur, &v.fkn, &v.feur, &v.fusd})
        *id = id->mid(1, 36).toLower();
    return v;
}

struct Blagajna {
    ado::TADOConnection& c;
    QString ro, pj, dok, blagajna, smjena, djelatnik, oporezivo, neoporezivo;
    QMap<int, QString> pdv; // rate -> VAT header
    // The till sells today: the sale screens close only a receipt of the current year.
    QDate datum = QDate::currentDate();
    pos::NaziviTempTablica t;

    explicit Blagajna(ado::TADOConnection& conn) : c(conn) {
        // The cashier's job: the till's access right, which rings up, books and pays receipts.
        testsupport::dajPravoModula("POS blagajna", "Pristup");
        ado::TADOConnection& admin = testsupport::vlasnikVeze(c);
        admin.Execute(
            "DO $$ DECLARE t text; BEGIN FOR t IN SELECT tablename FROM pg_tables WHERE schemaname = "
            "'public' AND starts_with(tablename, '_pos_') LOOP EXECUTE format('DROP TABLE %I CASCADE', t); "
            "END LOOP; END $$");
        admin.Execute("DELETE FROM POSBlagajnaZaglavlja");
        admin.Execute("DELETE FROM FakturiranjeDjelatnici");
        // The entity, its unit, till, shift, clerks and goods are the set-up of the administrator
        // and of the sales office.
        ro = id(admin,
                "INSERT INTO RadneOrganizacije (Naziv, USustavuPDVa, RobnoStanjeIZaPrethodnuGodinu) VALUES "
                "('Kavana d.o.o.', 1, 1)");
        pj = id(admin, "INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv) VALUES (" +
                           g(ro) + ", 'Kavana')");
        dok = id(admin, "INSERT INTO FakturiranjeDokumenti (Naziv) VALUES ('Račun krajnja potrošnja')");
        blagajna = id(admin, "INSERT INTO POSBlagajnaBlagajne (RadnaOrganizacijaID, Oznaka) VALUES (" +
                                 g(ro) + ", 3)");
        smjena = "{6F0D1B52-3C2B-4C59-9C5D-1A0B2C3D4E5F}";
        admin.Execute("DELETE FROM POSBlagajnaSmjene WHERE ID = " + g(smjena));
        admin.Execute("INSERT INTO POSBlagajnaSmjene (ID, Oznaka, Naziv, OdSati) VALUES (" + g(smjena) +
                      ", '1', 'Prva smjena', 0)");
        djelatnik = id(
            admin, "INSERT INTO FakturiranjeDjelatnici (RadnaOrganizacijaID, Ime, Identifikator) VALUES (" +
                       g(ro) + ", 'Ana', '11')");
        id(admin, "INSERT INTO FakturiranjeDjelatnici (RadnaOrganizacijaID, Ime, Identifikator) VALUES (" +
                      g(ro) + ", 'Ivo', '22')");
        // The purposes and the VAT rates are the shipped rows.
        oporezivo =
            sifra(c, "FakturiranjeNamjene", "Naziv = 'Oporezivo, porez u cijeni'",
                  "INSERT INTO FakturiranjeNamjene (Naziv, Oporezivo, PorezUCijeni) VALUES ('Oporezivo, "
                  "porez u cijeni', 1, 1)");
        neoporezivo = sifra(c, "FakturiranjeNamjene", "Naziv = 'Neoporezivo'",
                            "INSERT INTO FakturiranjeNamjene (Naziv, Oporezivo, PorezUCijeni) VALUES "
                            "('Neoporezivo', 0, 0)");
        for (int stopa : {25, 13, 5, 0})
            pdv[stopa] = stopaPDV(c, stopa);
        t = pos::NaziviTempTablica::novi(3, pos::VrstaEkrana::Novi);
        QStringList greske;
        if (!pos::FormirajTempTablice(c, t, pos::VrstaEkrana::Novi, true, greske))
            throw std::runtime_error(greske.join("\n").toStdString());
    }

    pos::TPodaciTempZaglavljaPOSBlagajne pozicija(int p, const QString& operater = "11") const {
        return pos::PostaviPodatkeTempZaglavlja(operater, QString::number(p), datum, 1, smjena, blagajna, dok,
                                                pj, ro, t.Stavke, t.Zaglavlja);
    }

    pos::UvjetiBlagajne uvjeti() const {
        pos::UvjetiBlagajne u;
        u.RadnaOrganizacijaID = ro;
        u.PoslovnaJedinicaID = pj;
        u.roUSustavuPDV = true;
        return u;
    }

    // Goods with a price with VAT and its rate; a sales-price-list row unless told otherwise.
    pos::RobaZaStavku roba(const QString& naziv, double cijenaSPDV, int stopa, bool izCjenika = true) {
        pos::RobaZaStavku r;
        r.ID = id(testsupport::vlasnikVeze(c),
                  "INSERT INTO FakturiranjeRoba (Naziv) VALUES (" + QString("'%1'").arg(naziv) + ")");
        r.Naziv = naziv;
        r.xCijenaSPDVom = cijenaSPDV;
        r.CijenaSPDVom = cijenaSPDV;
        r.Cijena = cijenaSPDV / (1 + stopa / 100.0);
        if (izCjenika)
            r.CijenaIzProdajnogCjenika = r.Cijena;
        r.RabatIzProdajnogCjenika = izCjenika ? 1 : 0;
        r.PorezNaDodanuVrijednostID = pdv[stopa];
        r.Porez = stopa;
        r.Stanje = 100;
        r.JedinicaMjere = "kom";
        return r;
    }

    // The kitchen printer (mark 2) as the administrator sets it up, the only one: its slip's
    // header, item line (number, the name in ten characters, quantity) and footer in code page
    // 1250; the goods of the code sent to it, and the till printing the kitchen's slips raw and
    // no bar slips. Its key.
    QString printerKuhinje(const QString& oznakaRobe) {
        ado::TADOConnection& admin = testsupport::vlasnikVeze(c);
        admin.Execute("DELETE FROM POSPrinteri");
        const QString printer =
            id(admin, "INSERT INTO POSPrinteri (Oznaka, Naziv, NazivPrintera, KodnaStranica, "
                      "POSNarudzbenicaKuhinjiZaglavlje, POSNarudzbenicaKuhinjiStavke, "
                      "POSNarudzbenicaKuhinjiPodnozje) VALUES (2, 'Kuhinja', 'Kuhinja', '1250', "
                      "'NARUDŽBA KUHINJI', '#Rbr# #Roba#[10] #IzlaznaKolicina#', "
                      "'UKUPNO: #ukIzlazniIznos#')");
        c.Execute("UPDATE FakturiranjeRoba SET NarudzbaProizvodnji = 1, POSPrinterNarudzbeKuhinjiID = " +
                  g(printer) + " WHERE Oznaka = '" + oznakaRobe + "'");
        admin.Execute("UPDATE POSBlagajnaBlagajne SET NeIspisujNarudzbeniceKuhinji = 0, "
                      "POSNarudzbenicuKuhinjiIspisiKaoHTML = 0, IspisujNarudzbeniceSanku = 0 WHERE ID = " +
                      g(blagajna));
        return printer;
    }

    // Every item of the position as "line: amount" in line order.
    QStringList stavke(int p) {
        QStringList out;
        ado::TADOQuery q;
        q.SetConnection(&c);
        q.SQL.SetText("SELECT RedniBroj, IzlazniIznos FROM " + t.Stavke +
                      " WHERE Pozicija = " + QString::number(p) + " ORDER BY RedniBroj");
        q.Open();
        for (; !q.Eof(); q.Next())
            out << QString::number(q.FieldByName("RedniBroj").AsInteger()) + ": " +
                       QString::number(q.FieldByName("IzlazniIznos").AsFloat(), 'f', 2);
        return out;
    }
};

// The start of the sale screen in a registered unit: its premises and working hours recorded
// (the service is never asked), nothing corrected in the entity, stock shown by hand.
inline void postaviStartZaslona(const Blagajna& b) {
    b.c.Execute(
        "UPDATE FakturiranjePoslovneJedinice SET FiskalnaOznakaPJ = 'PP1', FisDatumVrijemeSlanja = "
        "'2026-01-02 08:00', FisDatumVrijemePrijaveNovogRadnogVremena = '2026-01-02 08:00' WHERE ID = " +
        g(b.pj));
    pos::UslugeProdaje& u = pos::uslugeProdaje();
    u.SpremiSmjenuIDatum = [](int, const QDate&) {};
    u.FiskalniTestniNacin = [] { return false; };
    u.DohvatiRadnoVrijeme = [](const pos::ZahtjevRadnogVremena&) {
        ADD_FAILURE() << "the working hours were asked of the service";
        return pos::OdgovorRadnogVremena{};
    };
    u.PrikaziRadnoVrijeme = [](QWidget*, const QString& poruka) { ADD_FAILURE() << poruka.toStdString(); };
    u.OsvjeziRadnuOrganizaciju = [] {};
    u.PregledStanja = [](QWidget*, const QString&, const QString&, int) {};
    // A workstation without receipt printers: no slip is due.
    u.DajPrintereRadnogMjesta = [] { return pos::PrinteriRadnogMjesta{}; };
    // The cashier confirms the till's own float for a new day.
    u.UnosPologaBlagajne = [](QWidget*, const QString&, rtl::Currency inicijalni, const QDate&) {
        return std::optional<pos::UnosPologa>(pos::UnosPologa{inicijalni, {}, {}});
    };
}
inline void ocistiStartZaslona() {
    pos::UslugeProdaje& u = pos::uslugeProdaje();
    u.SpremiSmjenuIDatum = nullptr;
    u.FiskalniTestniNacin = nullptr;
    u.DohvatiRadnoVrijeme = nullptr;
    u.PrikaziRadnoVrijeme = nullptr;
    u.OsvjeziRadnuOrganizaciju = nullptr;
    u.PregledStanja = nullptr;
    u.DajPrintereRadnogMjesta = nullptr;
    u.UnosPologaBlagajne = nullptr;
}

// The cashier confirms the sale screen's shift dialog with the fixture's shift, working today.
inline void potvrdiSmjenu(testsupport::ScriptedDialogs& dijalozi, const Blagajna& b) {
    dijalozi.onDialog([&b](QDialog& d) {
        auto* s = dynamic_cast<pos::TfrmIzborPOSSmjeneIDatuma*>(&d);
        EXPECT_TRUE(s) << d.windowTitle().toStdString();
        if (!s)
            return int(QDialog::Rejected);
        EXPECT_EQ(s->POSDatum, QDate::currentDate());
        s->POSSmjenaID = b.smjena;
        s->POSSmjenaOZNAKA = 1;
        return int(QDialog::Accepted);
    });
}

// The cashier touches the table of that name on the floor plan the sale screen opens next.
inline void izaberiStol(testsupport::ScriptedDialogs& dijalozi, const QString& stol) {
    dijalozi.onShownDialog([stol](QDialog& d) {
        auto* izbor = dynamic_cast<pos::TfrmPOSPozicijeIzborNovo*>(&d);
        ASSERT_TRUE(izbor) << d.windowTitle().toStdString();
        ASSERT_TRUE(izbor->PanelStola(stol)) << stol.toStdString();
        izbor->KontrolaDblClick(izbor->PanelStola(stol));
    });
}

} // namespace postest
