#pragma once

// A till on the test database for the receipt tests, played by a cashier with the till's access
// right: the administrator's entity in the VAT system, till number 3; the unit, the new-screen
// table set, two clerks and a few goods; the shipped receipts' kind, first shift, purposes and
// four VAT rates; the kitchen printer, for the tests that print its slips.

#include "IsporuceniRedoviBlagajne.h"
#include "funkcije/PrekinutiRacuni.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "pos/dijalozi/TfrmPOSPozicijeIzborNovo.h"
#include "pos/prodaja/TempTablice.h"
#include "pos/prodaja/TfrmIzborPOSSmjeneIDatuma.h"
#include "pos/prodaja/UpisStavke.h"
#include "pos/prodaja/UslugeProdaje.h"
#include "shell/ConstantValues.h"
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
// A shipped code-list row by its natural key (the set-up stops where the initial data lack it),
// braced in upper case as the till's records hold it.
inline QString sifra(ado::TADOConnection& c, const QString& tablica, const QString& uvjet) {
    return "{" + isporuceniRed(c, tablica, uvjet).toUpper() + "}";
}
// The shipped VAT header of a rate ("PDV25" ...), holding that rate.
inline QString stopaPDV(ado::TADOConnection& c, int stopa) {
    return sifra(c, "PoreziNaDodanuVrijednostZaglavlja",
                 "Oznaka = 'PDV" + QString::number(stopa) +
                     "' AND ID IN (SELECT ZaglavljeID FROM PoreziNaDodanuVrijednostStavke WHERE Stopa = " +
                     QString::number(stopa) + ")");
}

// The home currency: the shipped euro, with its shipped period from 2023.
inline QString domacaValuta(ado::TADOConnection& c) {
    return sifra(c, "Valute",
                 "TroslovnaOznaka = 'EUR' AND ID IN (SELECT ValutaID FROM ValuteTecajevi WHERE OdDatuma = "
                 "'2023-01-01')");
}

// The shipped currencies the sales price lists stand on: the kuna and the euro of the home
// currencies with their periods (the kuna through 2022, shown in euro at 7,53450 "/"; the euro from
// 2023, shown in kuna at 7,53450 "*"), and the kuna, euro and dollar of the sales currencies. The
// IDs as the database writes them as text.
struct ValuteCjenika {
    QString kn, eur;         // Valute
    QString fkn, feur, fusd; // FakturiranjeValute
};
inline ValuteCjenika isporuceneValute(ado::TADOConnection& c) {
    ValuteCjenika v;
    v.kn = isporuceniRed(c, "Valute",
                         "TroslovnaOznaka = 'HRK' AND ID IN (SELECT ValutaID FROM ValuteTecajevi WHERE "
                         "DoDatuma = '2022-12-31' AND OperatorPretvaranja = '/' AND TecajValute = 7.5345)");
    v.eur = isporuceniRed(c, "Valute",
                          "TroslovnaOznaka = 'EUR' AND ID IN (SELECT ValutaID FROM ValuteTecajevi WHERE "
                          "OdDatuma = '2023-01-01' AND OperatorPretvaranja = '*' AND TecajValute = 7.5345)");
    v.fkn = isporuceniRed(c, "FakturiranjeValute", "TroslovnaOznaka = 'HRK'");
    v.feur = isporuceniRed(c, "FakturiranjeValute", "TroslovnaOznaka = 'EUR'");
    v.fusd = isporuceniRed(c, "FakturiranjeValute", "TroslovnaOznaka = 'USD'");
    return v;
}

// The rows a new installation ships, filled into a database without them (a copy of the template
// without the initial data, as the benchmarks' databases are) once, by the first run's routine as
// the administrator's first login fills them.
inline void pocetniPodaciInstalacije() {
    static bool ucitani = false;
    if (ucitani)
        return;
    ucitani = true;
    ado::TADOConnection& vlasnik = testsupport::connOwner();
    if (vlasnik.ExecuteScalar("SELECT count(*) FROM FakturiranjeDokumenti").toInt() > 0)
        return;
    testsupport::ScriptedDialogs tiho;
    tiho.allowUnscriptedNotices(true);
    const testsupport::BezZadanihPrava zadanaPrava;
    shell::InicijalizacijaPodataka(vlasnik,
                                   qEnvironmentVariable("WELMO_SOURCE_DIR") + "/shell/constantvalues.ini");
}

struct Blagajna {
    ado::TADOConnection& c;
    QString ro, pj, dok, blagajna, smjena, djelatnik, djelatnikIvo, oporezivo, neoporezivo;
    QMap<int, QString> pdv; // rate -> VAT header
    // The till sells today: the sale screens close only a receipt of the current year.
    QDate datum = QDate::currentDate();
    pos::prodaja::NaziviTempTablica t;

    explicit Blagajna(ado::TADOConnection& conn) : c(conn) {
        pocetniPodaciInstalacije();
        // The cashier's job: the till's access right, which rings up, books and pays receipts.
        testsupport::dajPravoModula("POS blagajna", "Pristup");
        ado::TADOConnection& admin = testsupport::vlasnikVeze(c);
        admin.Execute(
            "DO $$ DECLARE t text; BEGIN FOR t IN SELECT tablename FROM pg_tables WHERE schemaname = "
            "'public' AND starts_with(tablename, '_pos_') LOOP EXECUTE format('DROP TABLE %I CASCADE', t); "
            "END LOOP; END $$");
        // An earlier test's tills and clerks cleared away (a clean-up of the test database, which
        // no window does in one step).
        admin.Execute("DELETE FROM POSBlagajnaZaglavlja");
        admin.Execute("DELETE FROM FakturiranjeDjelatnici");
        // The receipts' kind, the first shift, the purposes and the VAT rates are the shipped rows:
        // the final consumers' receipts of the cash invoices' class, the morning shift from 6.
        dok = uViticama(racuniKrajnjePotrosnje(c));
        smjena = sifra(c, "POSBlagajnaSmjene", "Oznaka = '1' AND Naziv = 'Jutarnja' AND OdSati = 6");
        oporezivo = sifra(c, "FakturiranjeNamjene",
                          "Naziv = 'Oporezivo, porez u cijeni' AND Oporezivo = 1 AND PorezUCijeni = 1");
        neoporezivo =
            sifra(c, "FakturiranjeNamjene", "Naziv = 'Neoporezivo' AND Oporezivo = 0 AND PorezUCijeni = 0");
        // The entity, its unit, till and clerks are the administrator's set-up in their registers.
        ro = uViticama(subjektIzRegistra(
            {{"Naziv", "Kavana d.o.o."}, {"USustavuPDVa", 1}, {"RobnoStanjeIZaPrethodnuGodinu", 1}}));
        pj = uViticama(jedinicaIzRegistra(ro, {{"Naziv", "Kavana"}}));
        blagajna = uViticama(spremiURegistarPOS(
            "TfrmPOSBlagajne",
            {{"Oznaka", 3}, {"PoslovnaJedinicaID", pj}, {"DefDokumentFakturiranjaID", dok}}, ro));
        djelatnik = uViticama(djelatnikIzRegistra({{"Ime", "Ana"}, {"Identifikator", "11"}}));
        djelatnikIvo = uViticama(djelatnikIzRegistra({{"Ime", "Ivo"}, {"Identifikator", "22"}}));
        if (ro == "{}" || pj == "{}" || blagajna == "{}" || djelatnik == "{}" || djelatnikIvo == "{}")
            throw std::runtime_error(("the till's set-up was refused by its registers: " +
                                      QStringList{ro, pj, blagajna, djelatnik, djelatnikIvo}.join(' '))
                                         .toStdString());
        for (int stopa : {25, 13, 5, 0})
            pdv[stopa] = stopaPDV(c, stopa);
        t = pos::prodaja::NaziviTempTablica::novi(3, pos::prodaja::VrstaEkrana::Novi);
        QStringList greske;
        if (!pos::prodaja::FormirajTempTablice(c, t, pos::prodaja::VrstaEkrana::Novi, true, greske))
            throw std::runtime_error(greske.join("\n").toStdString());
    }

    pos::prodaja::TPodaciTempZaglavljaPOSBlagajne pozicija(int p, const QString& operater = "11") const {
        return pos::prodaja::PostaviPodatkeTempZaglavlja(operater, QString::number(p), datum, 1, smjena,
                                                         blagajna, dok, pj, ro, t.Stavke, t.Zaglavlja);
    }

    pos::prodaja::UvjetiBlagajne uvjeti() const {
        pos::prodaja::UvjetiBlagajne u;
        u.RadnaOrganizacijaID = ro;
        u.PoslovnaJedinicaID = pj;
        u.roUSustavuPDV = true;
        return u;
    }

    // Goods with a price with VAT and its rate; a sales-price-list row unless told otherwise.
    pos::prodaja::RobaZaStavku roba(const QString& naziv, double cijenaSPDV, int stopa,
                                    bool izCjenika = true) {
        pos::prodaja::RobaZaStavku r;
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

    // The kitchen printer (mark 2) as the administrator sets it up in the printers' register, the
    // only one (the shipped receipt printer and an earlier test's printers removed there): its
    // slip's header, item line (number, the name in ten characters, quantity) and footer in code
    // page 1250; the goods of the code sent to it, and the till printing the kitchen's slips raw
    // and no bar slips. Its key.
    QString printerKuhinje(const QString& oznakaRobe) {
        ukloniPrintere();
        const QString printer =
            "{" +
            spremiURegistarPOS("TfrmPOSPrinteri",
                               {{"Oznaka", 2},
                                {"Naziv", "Kuhinja"},
                                {"NazivPrintera", "Kuhinja"},
                                {"KodnaStranica", "1250"},
                                {"POSNarudzbenicaKuhinjiZaglavlje", "NARUDŽBA KUHINJI"},
                                {"POSNarudzbenicaKuhinjiStavke", "#Rbr# #Roba#[10] #IzlaznaKolicina#"},
                                {"POSNarudzbenicaKuhinjiPodnozje", "UKUPNO: #ukIzlazniIznos#"}})
                .toUpper() +
            "}";
        // The goods are the fixture's own rows (`roba`), so their kitchen flags are written with them.
        c.Execute("UPDATE FakturiranjeRoba SET NarudzbaProizvodnji = 1, POSPrinterNarudzbeKuhinjiID = " +
                  g(printer) + " WHERE Oznaka = '" + oznakaRobe + "'");
        izmijeniURegistruPOS("TfrmPOSBlagajne", "Oznaka", 3,
                             {{"NeIspisujNarudzbeniceKuhinji", 0},
                              {"POSNarudzbenicuKuhinjiIspisiKaoHTML", 0},
                              {"IspisujNarudzbeniceSanku", 0}},
                             ro);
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
    // The premises mark typed into the unit's register; the times of the premises' and working
    // hours' reports are the tax administration's confirmations, which only the service's answer
    // writes (no window sets them without it).
    if (!izmijeniJedinicuURegistru(b.ro, b.pj, {{"FiskalnaOznakaPJ", "PP1"}}))
        throw std::runtime_error("the unit's premises mark was refused by its register");
    testsupport::vlasnikVeze(b.c).Execute(
        "UPDATE FakturiranjePoslovneJedinice SET FisDatumVrijemeSlanja = '2026-01-02 08:00', "
        "FisDatumVrijemePrijaveNovogRadnogVremena = '2026-01-02 08:00' WHERE ID = " +
        g(b.pj));
    pos::prodaja::UslugeProdaje& u = pos::prodaja::uslugeProdaje();
    u.SpremiSmjenuIDatum = [](int, const QDate&) {};
    u.FiskalniTestniNacin = [] { return false; };
    u.DohvatiRadnoVrijeme = [](const pos::prodaja::ZahtjevRadnogVremena&) {
        ADD_FAILURE() << "the working hours were asked of the service";
        return pos::prodaja::OdgovorRadnogVremena{};
    };
    u.PrikaziRadnoVrijeme = [](QWidget*, const QString& poruka) { ADD_FAILURE() << poruka.toStdString(); };
    u.OsvjeziRadnuOrganizaciju = [] {};
    u.PregledStanja = [](QWidget*, const QString&, const QString&, int) {};
    // A workstation without receipt printers: no slip is due.
    u.DajPrintereRadnogMjesta = [] { return pos::prodaja::PrinteriRadnogMjesta{}; };
    // The cashier confirms the till's own float for a new day.
    u.UnosPologaBlagajne = [](QWidget*, const QString&, rtl::Currency inicijalni, const QDate&) {
        return std::optional<pos::prodaja::UnosPologa>(pos::prodaja::UnosPologa{inicijalni, {}, {}});
    };
}
inline void ocistiStartZaslona() {
    pos::prodaja::UslugeProdaje& u = pos::prodaja::uslugeProdaje();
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
        auto* s = dynamic_cast<pos::prodaja::TfrmIzborPOSSmjeneIDatuma*>(&d);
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
        auto* izbor = dynamic_cast<pos::dijalozi::TfrmPOSPozicijeIzborNovo*>(&d);
        ASSERT_TRUE(izbor) << d.windowTitle().toStdString();
        ASSERT_TRUE(izbor->PanelStola(stol)) << stol.toStdString();
        izbor->KontrolaDblClick(izbor->PanelStola(stol));
    });
}

} // namespace postest
