// The accommodation price list's rules as its form calls them: a period against the unit's other
// lists (both ends count), the required values, one price per room and service, the price with
// VAT, and the copy of a list; the form's headers grid and its items' classifier filter.
#include "reception/tests/Recepcija.h"

#include "framework/ShellHooks.h"
#include "framework/TDBGrid.h"
#include "framework/TDBNavigator.h"
#include "framework/TKWLookupEdit.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "reception/Cjenik.h"
#include "reception/OdabirOznakeINaziva.h"
#include "reception/TfrmFakturiranjeCjenik.h"
#include "sales/TfrmFakturiranjePostavke.h"
#include "testsupport/ScriptedDialogs.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace reception;

namespace {

// A key as the database writes it, whatever form a data set gives it in.
QString kljuc(QString id) {
    return id.remove(QLatin1Char('{')).remove(QLatin1Char('}')).toLower();
}

class Cjenik : public ::testing::Test {
protected:
    Hotel h;
    QString ljeto;
    void SetUp() override {
        static int n = 0;
        // The currencies are those a new installation ships.
        pocetniPodaciInstalacije();
        h.napravi(QStringLiteral("C%1").arg(++n), QStringLiteral("recepcioner_cjenik"));
        ljeto = h.noviRecepcije(
            "INSERT INTO FakturiranjeCjenikZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
            "Oznaka, Naziv, "
            "DatumOd, DatumDo) VALUES (" +
            lit(h.ro) + ", " + lit(h.jedinica) + ", 'L', 'Ljeto', '2026-07-01', '2026-08-31')");
    }
    ZaglavljeCjenika zaglavlje(QDate od, QDate do_) const {
        return {{}, h.ro, h.jedinica, QStringLiteral("J"), QStringLiteral("Jesen"), od, do_};
    }
};

} // namespace

TEST_F(Cjenik, APeriodMeetingAnotherListOfTheUnitIsRefused) {
    const QString preklapa =
        QStringLiteral("Ne možete nastaviti iz ovih razloga:\r\n- Upisano razdoblje prelazi u "
                       "postojeće razdoblje cjenika. ");
    struct Slucaj {
        QDate od, do_;
        bool odbijeno;
    };
    const Slucaj slucajevi[] = {
        {QDate(2026, 9, 1), QDate(2026, 9, 30), false},  // the next day on
        {QDate(2026, 8, 31), QDate(2026, 9, 30), true},  // starts on the last day
        {QDate(2026, 6, 1), QDate(2026, 7, 1), true},    // ends on the first day
        {QDate(2026, 7, 10), QDate(2026, 7, 20), true},  // inside
        {QDate(2026, 6, 1), QDate(2026, 9, 30), true},   // around
        {QDate(2026, 6, 30), QDate(2026, 6, 30), false}, // one day before
    };
    for (const Slucaj& s : slucajevi)
        EXPECT_EQ(ProvjeriZaglavljeCjenika(*h.recepcioner, zaglavlje(s.od, s.do_)),
                  s.odbijeno ? preklapa : QString())
            << s.od.toString(Qt::ISODate).toStdString();
    // The list itself being changed does not meet itself; another unit's lists never meet.
    ZaglavljeCjenika isti = zaglavlje(QDate(2026, 7, 1), QDate(2026, 9, 15));
    isti.ID = ljeto;
    EXPECT_TRUE(ProvjeriZaglavljeCjenika(*h.recepcioner, isti).isEmpty());
    ZaglavljeCjenika druga = zaglavlje(QDate(2026, 7, 1), QDate(2026, 7, 31));
    druga.PoslovnaJedinicaID =
        novi("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka) "
             "VALUES (" +
             lit(h.ro) + ", 'Depandansa', 'DP" + h.ro.left(4) + "')");
    EXPECT_TRUE(ProvjeriZaglavljeCjenika(*h.recepcioner, druga).isEmpty());
}

TEST_F(Cjenik, MissingValuesAreListedInOrder) {
    EXPECT_EQ(ProvjeriZaglavljeCjenika(*h.recepcioner, {}),
              QStringLiteral(
                  "Ne možete nastaviti iz ovih razloga:\r\n- Niste upisali do datuma.\r\n- Niste upisali od "
                  "datuma.\r\n- Niste upisali poslovnu jedinicu. \r\n- Niste upisali oznaku. \r\n- Niste "
                  "upisali naziv. \r\n"));
    EXPECT_EQ(
        ProvjeriZaglavljeCjenika(*h.recepcioner, zaglavlje(QDate(2026, 10, 5), QDate(2026, 10, 1))),
        QStringLiteral(
            "Ne možete nastaviti iz ovih razloga:\r\n- Upisani \"datum od\" je veći od \"datuma do\". "));
}

TEST_F(Cjenik, OnePricePerRoomAndServiceAndTheCopyOfAList) {
    const QString stavka =
        h.noviRecepcije("INSERT INTO FakturiranjeCjenikStavke (ZaglavljeID, RedniBroj, PoslovniPartnerID, "
                        "RobaID, Cijena, CijenaSPDV) VALUES (" +
                        lit(ljeto) + ", 1, " + lit(h.soba101) + ", " + lit(h.nocenje) + ", 106.1947, 120)");
    EXPECT_EQ(ProvjeriStavkuCjenika(*h.recepcioner, {}, ljeto, h.soba101, h.nocenje),
              QStringLiteral("Roba/usluga već postoji za unesenu sobu/apartman. "));
    EXPECT_TRUE(ProvjeriStavkuCjenika(*h.recepcioner, stavka, ljeto, h.soba101, h.nocenje).isEmpty());
    EXPECT_TRUE(ProvjeriStavkuCjenika(*h.recepcioner, {}, ljeto, h.soba102, h.nocenje).isEmpty());
    EXPECT_EQ(ProvjeriStavkuCjenika(*h.recepcioner, {}, ljeto, {}, {}),
              QStringLiteral("Unesite sobu/apartman. "));
    EXPECT_EQ(ProvjeriStavkuCjenika(*h.recepcioner, {}, ljeto, h.soba101, {}),
              QStringLiteral("Unesite robu/uslugu. "));
    // 106,1947 at 13 % VAT is 120,00 with it; 120,00 with it is 106,1947 without.
    EXPECT_DOUBLE_EQ(CijenaSPDV(106.1947, 13, 0), 120.00);
    EXPECT_NEAR(CijenaBezPDV(120, 13, 0), 106.1947, 5e-5);
    EXPECT_DOUBLE_EQ(CijenaSPDV(10, 25, 0.07), 12.57);
    const QString jesen =
        h.noviRecepcije("INSERT INTO FakturiranjeCjenikZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                        "Oznaka, Naziv, DatumOd, DatumDo) VALUES (" +
                        lit(h.ro) + ", " + lit(h.jedinica) + ", 'J', 'Jesen', '2026-09-01', '2026-10-31')");
    EXPECT_EQ(KopirajCjenik(*h.recepcioner, ljeto, jesen), 1);
    EXPECT_EQ(tekst("SELECT RedniBroj || ' ' || CijenaSPDV::numeric(8,2) FROM FakturiranjeCjenikStavke WHERE "
                    "ZaglavljeID = " +
                    lit(jesen)),
              "1 120.00");
}

// An item's two prices follow each other in the form by the service's VAT rate and its
// packaging fee on the list's first day: 13 % for the night, 25 % and 0,10 for the minibar water.
TEST_F(Cjenik, TheItemsPricesFollowEachOtherInTheForm) {
    // The shipped VAT rates, by their mark.
    const auto pdv = [&](const char* stopa) {
        return tekst(QStringLiteral("SELECT CAST(ID AS text) FROM PoreziNaDodanuVrijednostZaglavlja WHERE "
                                    "Oznaka = 'PDV%1'")
                         .arg(QLatin1String(stopa)));
    };
    // The night at the register's 13 %; the water at 25 % with its packaging fee.
    ASSERT_EQ(
        tekst("SELECT PorezNaDodanuVrijednostID::text FROM FakturiranjeRoba WHERE ID = " + lit(h.nocenje)),
        pdv("13"));
    const QString voda = robaIzRegistra(
        h.ro, "Voda " + h.ro.left(6), "V" + h.ro.left(6), false, "PDV25",
        [](ado::TDataSet& r) { r.FieldByName("AmbalazaIznosPovratneNaknadeEUR").SetValue(0.10); });
    framework::shellHooks().connMain = h.recepcioner;
    TfrmFakturiranjeCjenik f(nullptr, QStringLiteral("Recepcija"), *h.recepcioner, h.ro);
    f.RunCreate();
    f.show();
    ASSERT_TRUE(f.qMain->Locate(QStringLiteral("ID"), ljeto));
    struct Slucaj {
        QString roba;
        const char* stupac;
        double unos;
        const char* drugi;
        double ocekivano;
    };
    const Slucaj slucajevi[] = {{h.nocenje, "Cijena", 106.1947, "CijenaSPDV", 120.00},
                                {h.nocenje, "CijenaSPDV", 10.00, "Cijena", 8.849557},
                                {voda, "Cijena", 8.00, "CijenaSPDV", 10.10},
                                {voda, "CijenaSPDV", 10.10, "Cijena", 8.00}};
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.stupac);
        f.qStavke->Append();
        f.qStavke->FieldByName(QStringLiteral("RobaID")).SetAsString(s.roba);
        f.qStavke->FieldByName(QString::fromLatin1(s.stupac)).SetValue(s.unos);
        EXPECT_NEAR(f.qStavke->FieldByName(QString::fromLatin1(s.drugi)).AsFloat(), s.ocekivano, 5e-5);
        f.qStavke->Cancel();
    }
}

// The headers grid names each list's unit by its name and its code, and lists the lists by the
// unit's name, then by their first and last day. Three lists: "Jesen" of the unit "Aneks" in
// September, and "Predsezona" (May, June) and "Ljeto" (July, August) of the hotel's reception.
TEST_F(Cjenik, TheHeadersGridShowsTheUnitsNameAndCodeInTheUnitsOrder) {
    const QString aneks =
        novi("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka) "
             "VALUES (" +
             lit(h.ro) + ", 'Aneks', 'AN" + h.ro.left(4) + "')");
    framework::shellHooks().connMain = h.recepcioner;
    TfrmFakturiranjeCjenik f(nullptr, QStringLiteral("Recepcija"), *h.recepcioner, h.ro);
    f.RunCreate();
    f.show();
    const auto upisi = [&f](const QString& jedinica, const char* oznaka, const char* naziv, QDate od,
                            QDate do_) {
        f.dbnCommand->Button(framework::nbInsert)->click();
        f.qMain->FieldByName(QStringLiteral("Naziv")).SetValue(QString::fromUtf8(naziv));
        f.qMain->FieldByName(QStringLiteral("Oznaka")).SetValue(QString::fromLatin1(oznaka));
        f.qMain->FieldByName(QStringLiteral("PoslovnaJedinicaID")).SetValue(jedinica);
        f.qMain->FieldByName(QStringLiteral("DatumOd")).SetValue(QDateTime(od, QTime(0, 0)));
        f.qMain->FieldByName(QStringLiteral("DatumDo")).SetValue(QDateTime(do_, QTime(0, 0)));
        f.dbnPC->Button(framework::nbPost)->click();
    };
    upisi(aneks, "J", "Jesen", QDate(2026, 9, 1), QDate(2026, 9, 30));
    upisi(h.jedinica, "P", "Predsezona", QDate(2026, 5, 1), QDate(2026, 6, 30));
    f.qMain->Requery();

    QStringList naslovi;
    QList<int> stupci;
    for (int c = 0; c < f.grdMain->ColumnCount(); ++c)
        if (!f.grdMain->isColumnHidden(c)) {
            naslovi << f.grdMain->ColumnTitle(c);
            stupci << c;
        }
    EXPECT_EQ(naslovi, (QStringList{"Naziv", "Oznaka", "Poslovna jedinica - naziv",
                                    "Poslovna jedinica - oznaka", "Od datuma", "Do datuma"}));
    const QString kodRecepcije =
        tekst("SELECT Oznaka FROM FakturiranjePoslovneJedinice WHERE ID = " + lit(h.jedinica));
    const QString nazivRecepcije =
        tekst("SELECT Naziv FROM FakturiranjePoslovneJedinice WHERE ID = " + lit(h.jedinica));
    const QList<QStringList> ocekivano = {
        {"Jesen", "J", "Aneks", "AN" + h.ro.left(4), "01.09.2026", "30.09.2026"},
        {"Predsezona", "P", nazivRecepcije, kodRecepcije, "01.05.2026", "30.06.2026"},
        {"Ljeto", "L", nazivRecepcije, kodRecepcije, "01.07.2026", "31.08.2026"}};
    ASSERT_EQ(f.grdMain->model()->rowCount(), ocekivano.size());
    for (int r = 0; r < ocekivano.size(); ++r) {
        QStringList red;
        for (int c : stupci)
            red << f.grdMain->model()->index(r, c).data().toString();
        EXPECT_EQ(red, ocekivano[r]) << r;
    }
}

// The items page's classifier filter: the night and the minibar water of two lists; the code of
// the drinks' classifier keeps only the water, of either list, "Prikaži sve" brings both back and
// empties the edits; changing the page drops the filter and leaves the edits; an empty code
// filters nothing.
TEST_F(Cjenik, TheClassifierFilterKeepsTheItemsOfItsServices) {
    const QString n = h.ro.left(6);
    const QString pica =
        novi("INSERT INTO FakturiranjeKlasifikatori (Oznaka, Naziv) VALUES ('P" + n + "', 'Pića " + n + "')");
    novi("INSERT INTO FakturiranjeKlasifikatori (Oznaka, Naziv) VALUES ('S" + n + "', 'Smještaj " + n + "')");
    db().Execute(
        "UPDATE FakturiranjeRoba SET KlasifikatorID = (SELECT ID FROM FakturiranjeKlasifikatori WHERE "
        "Oznaka = 'S" +
        n + "') WHERE ID = " + lit(h.nocenje));
    const QString voda =
        robaIzRegistra(h.ro, "Voda " + n, "V" + n, false, "PDV25",
                       [&pica](ado::TDataSet& r) { r.FieldByName("KlasifikatorID").SetValue(pica); });
    framework::shellHooks().connMain = h.recepcioner;
    TfrmFakturiranjeCjenik f(nullptr, QStringLiteral("Recepcija"), *h.recepcioner, h.ro);
    f.RunCreate();
    f.show();
    // The second list is entered on the form.
    f.dbnCommand->Button(framework::nbInsert)->click();
    f.qMain->FieldByName(QStringLiteral("Naziv")).SetValue(QStringLiteral("Jesen"));
    f.qMain->FieldByName(QStringLiteral("Oznaka")).SetValue(QStringLiteral("J"));
    f.qMain->FieldByName(QStringLiteral("PoslovnaJedinicaID")).SetValue(h.jedinica);
    f.qMain->FieldByName(QStringLiteral("DatumOd")).SetValue(QDateTime(QDate(2026, 9, 1), QTime(0, 0)));
    f.qMain->FieldByName(QStringLiteral("DatumDo")).SetValue(QDateTime(QDate(2026, 10, 31), QTime(0, 0)));
    f.dbnPC->Button(framework::nbPost)->click();
    const QString jesen = tekst("SELECT CAST(ID AS text) FROM FakturiranjeCjenikZaglavlja WHERE "
                                "RadnaOrganizacijaID = " +
                                lit(h.ro) + " AND Naziv = 'Jesen'");
    ASSERT_FALSE(jesen.isEmpty());
    f.qMain->Requery();
    for (const QString& lista : {jesen, ljeto}) {
        ASSERT_TRUE(f.qMain->Locate(QStringLiteral("ID"), lista));
        for (const QString& roba : {h.nocenje, voda}) {
            f.qStavke->Append();
            f.qStavke->FieldByName(QStringLiteral("PoslovniPartnerID")).SetValue(h.soba101);
            f.qStavke->FieldByName(QStringLiteral("RobaID")).SetValue(roba);
            f.qStavke->Post();
        }
    }
    const auto robe = [&f] {
        QStringList r;
        for (f.qStavke->First(); !f.qStavke->Eof(); f.qStavke->Next())
            r << kljuc(f.qStavke->FieldByName(QStringLiteral("RobaID")).AsString());
        r.sort();
        return r;
    };
    QStringList obje{kljuc(h.nocenje), kljuc(voda)};
    obje.sort();
    f.pcUnos->setCurrentWidget(f.findChild<QWidget*>(QStringLiteral("tsStavke")));
    ASSERT_EQ(robe(), obje);

    QTest::keyClicks(f.klasifikatorFilter->oznaka, "P" + n);
    EXPECT_EQ(f.klasifikatorFilter->naziv->text(), "Pića " + n);
    f.btnFiltriraj->click();
    EXPECT_EQ(robe(), QStringList{kljuc(voda)});
    // Another list chosen beside the items keeps to the classifier too.
    ASSERT_TRUE(f.qMain->Locate(QStringLiteral("ID"), jesen));
    EXPECT_EQ(robe(), QStringList{kljuc(voda)});
    EXPECT_EQ(kljuc(f.qStavke->FieldByName(QStringLiteral("ZaglavljeID")).AsString()), kljuc(jesen));
    f.btnPrikaziSve->click();
    EXPECT_EQ(robe(), obje);
    EXPECT_TRUE(f.klasifikatorFilter->oznaka->text().isEmpty());
    EXPECT_TRUE(f.klasifikatorFilter->naziv->text().isEmpty());

    QTest::keyClicks(f.klasifikatorFilter->oznaka, "S" + n);
    f.btnFiltriraj->click();
    EXPECT_EQ(robe(), QStringList{kljuc(h.nocenje)});
    f.pcUnos->setCurrentIndex(0);
    EXPECT_EQ(robe(), obje);
    EXPECT_EQ(f.klasifikatorFilter->oznaka->text(), "S" + n);

    f.klasifikatorFilter->oznaka->clear();
    f.btnFiltriraj->click();
    EXPECT_EQ(robe(), obje);
}

// A new item takes the list's next line number, both prices 0 and the currency the receptionist's
// sales settings name: the list's first two items are 1 and 2 in euros.
TEST_F(Cjenik, ANewItemTakesTheNextNumberZeroPricesAndTheUsersCurrency) {
    const QString valuta =
        tekst("SELECT CAST(ID AS text) FROM FakturiranjeValute WHERE TroslovnaOznaka = 'EUR'");
    // The receptionist picks the currency on his sales settings' page "Pretpostavljeno"; he bills
    // the guests, so the users screen gives him the sales module.
    for (const char* pravo : {"Dodavanje", "Izmjena"})
        testsupport::dajPravoModulaKorisniku(h.recepcioner->Params().User, QStringLiteral("Prodaja"),
                                             QString::fromLatin1(pravo));
    const auto pretpostavljenaValuta = [&](const QString& id) {
        QList<framework::PoljePostavke> polje;
        for (const framework::StranicaPostavki& s : sales::StranicePostavkiProdaje(*h.recepcioner))
            for (const framework::GrupaPostavki& g : s.grupe)
                for (const framework::PoljePostavke& p : g.polja)
                    if (QByteArray(p.stupac) == "DefValutaID")
                        polje << p;
        ASSERT_EQ(polje.size(), 1);
        framework::SpremiPostavke(*h.recepcioner, QStringLiteral("FakturiranjePostavke"),
                                  sales::RedakPostavkiProdaje(*h.recepcioner), polje, {id});
    };
    pretpostavljenaValuta(valuta);
    const auto vrati = qScopeGuard([&] { pretpostavljenaValuta({}); });
    framework::shellHooks().connMain = h.recepcioner;
    TfrmFakturiranjeCjenik f(nullptr, QStringLiteral("Recepcija"), *h.recepcioner, h.ro);
    f.RunCreate();
    f.show();
    ASSERT_TRUE(f.qMain->Locate(QStringLiteral("ID"), ljeto));
    for (const QString& soba : {h.soba101, h.soba102}) {
        f.qStavke->Append();
        EXPECT_DOUBLE_EQ(f.qStavke->FieldByName(QStringLiteral("Cijena")).AsFloat(), 0);
        EXPECT_DOUBLE_EQ(f.qStavke->FieldByName(QStringLiteral("CijenaSPDV")).AsFloat(), 0);
        EXPECT_EQ(kljuc(f.qStavke->FieldByName(QStringLiteral("ValutaID")).AsString()), kljuc(valuta));
        f.qStavke->FieldByName(QStringLiteral("PoslovniPartnerID")).SetValue(soba);
        f.qStavke->FieldByName(QStringLiteral("RobaID")).SetValue(h.nocenje);
        f.qStavke->Post();
    }
    // The grid lists them by room, each with its service's name and code, price and currency.
    f.pcUnos->setCurrentWidget(f.findChild<QWidget*>(QStringLiteral("tsStavke")));
    auto* grid = f.findChild<framework::TDBGrid*>(QStringLiteral("grdStavke"));
    ASSERT_NE(grid, nullptr);
    QStringList naslovi;
    for (int c = 0; c < grid->ColumnCount(); ++c)
        naslovi << grid->ColumnTitle(c);
    EXPECT_EQ(naslovi, (QStringList{"Soba/Apartman", "Usluga/Roba", "Oznaka", "Jedinica mjere", "Cijena",
                                    "Cijena s PDV-om", "Valuta", "Rabat %"}));
    for (int r = 0; r < 2; ++r) {
        QStringList red;
        for (int c : {0, 1, 2, 4, 5, 6})
            red << grid->model()->index(r, c).data().toString();
        EXPECT_EQ(red, (QStringList{h.naziv(r == 0 ? h.soba101 : h.soba102),
                                    tekst("SELECT Naziv FROM FakturiranjeRoba WHERE ID = " + lit(h.nocenje)),
                                    tekst("SELECT Oznaka FROM FakturiranjeRoba WHERE ID = " + lit(h.nocenje)),
                                    "0,0000", "0,00", QStringLiteral("€")}))
            << r;
    }
    EXPECT_EQ(tekst("SELECT string_agg(RedniBroj || ' ' || CAST(ValutaID AS text), ',' ORDER BY RedniBroj) "
                    "FROM FakturiranjeCjenikStavke WHERE ZaglavljeID = " +
                    lit(ljeto)),
              "1 " + kljuc(valuta) + ",2 " + kljuc(valuta));
}

// An item's service is found by its code, bar code or catalogue code typed into its own box; every
// other box then shows that service's own column.
TEST_F(Cjenik, TheServiceIsFoundByAnyOfItsColumns) {
    const QString n = h.ro.left(6);
    const QString pica =
        novi("INSERT INTO FakturiranjeKlasifikatori (Oznaka, Naziv) VALUES ('P" + n + "', 'Pića " + n + "')");
    const QString voda = robaIzRegistra(h.ro, "Voda " + n, "V" + n, false, "PDV25", [&](ado::TDataSet& r) {
        r.FieldByName("BarCode").SetValue("3850" + n);
        r.FieldByName("KataloskaOznaka").SetValue("KV" + n);
        r.FieldByName("KlasifikatorID").SetValue(pica);
    });
    framework::shellHooks().connMain = h.recepcioner;
    TfrmFakturiranjeCjenik f(nullptr, QStringLiteral("Recepcija"), *h.recepcioner, h.ro);
    f.RunCreate();
    f.show();
    ASSERT_TRUE(f.qMain->Locate(QStringLiteral("ID"), ljeto));
    f.pcUnos->setCurrentWidget(f.findChild<QWidget*>(QStringLiteral("tsStavke")));
    const auto edit = [&f](const char* ime) {
        return f.findChild<framework::TKWLookupEdit*>(QLatin1String(ime));
    };
    for (const char* ime : {"leRobaOznaka", "leRobaBarKod", "leRobaKataloskaOznaka", "leRobaKlasifikator",
                            "leRobaNaziv", "leRobaNaziv2", "leRobaNaziv3"})
        ASSERT_NE(edit(ime), nullptr) << ime;
    const struct {
        const char* ime;
        QString upis;
    } slucajevi[] = {
        {"leRobaOznaka", "V" + n}, {"leRobaBarKod", "3850" + n}, {"leRobaKataloskaOznaka", "KV" + n}};
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.ime);
        f.qStavke->Append();
        edit(s.ime)->setFocus();
        QTest::keyClicks(edit(s.ime), s.upis);
        EXPECT_EQ(kljuc(f.qStavke->FieldByName(QStringLiteral("RobaID")).AsString()), kljuc(voda));
        EXPECT_EQ(edit("leRobaNaziv")->text(), "Voda " + n);
        EXPECT_EQ(edit("leRobaKlasifikator")->text(), "Pića " + n);
        EXPECT_EQ(edit("leRobaOznaka")->text(), "V" + n);
        f.qStavke->Cancel();
    }
}

// A service entered while the price list is open (juice, code "SK…") is found by its code once the
// items page is shown, and the grid names it after the item is saved.
TEST_F(Cjenik, AServiceEnteredWhileTheListIsOpenIsFoundOnTheItemsPage) {
    const QString n = h.ro.left(6);
    framework::shellHooks().connMain = h.recepcioner;
    TfrmFakturiranjeCjenik f(nullptr, QStringLiteral("Recepcija"), *h.recepcioner, h.ro);
    f.RunCreate();
    f.show();
    ASSERT_TRUE(f.qMain->Locate(QStringLiteral("ID"), ljeto));
    const QString sok = robaIzRegistra(h.ro, "Sok " + n, "SK" + n, false, "PDV25");
    f.pcUnos->setCurrentWidget(f.findChild<QWidget*>(QStringLiteral("tsStavke")));
    auto* oznaka = f.findChild<framework::TKWLookupEdit*>(QStringLiteral("leRobaOznaka"));
    ASSERT_NE(oznaka, nullptr);
    f.qStavke->Append();
    oznaka->setFocus();
    QTest::keyClicks(oznaka, "SK" + n);
    ASSERT_EQ(kljuc(f.qStavke->FieldByName(QStringLiteral("RobaID")).AsString()), kljuc(sok));
    f.qStavke->FieldByName(QStringLiteral("PoslovniPartnerID")).SetValue(h.soba101);
    f.qStavke->Post();
    auto* grid = f.findChild<framework::TDBGrid*>(QStringLiteral("grdStavke"));
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->model()->rowCount(), 1);
    EXPECT_EQ(grid->model()->index(0, 1).data().toString(), "Sok " + n);
    EXPECT_EQ(grid->model()->index(0, 2).data().toString(), "SK" + n);
}

// A list's unit is one of the current entity's units: the code of another hotel's unit finds
// nothing, the entity's own unit is found by its code.
TEST_F(Cjenik, TheHeadersUnitIsOneOfTheEntitysUnits) {
    // No "c" in the other unit's code: a typed "c" would begin the code of the entity's own unit.
    const QString n = h.ro.left(6).replace(QLatin1Char('c'), QLatin1Char('x'));
    const QString drugiHotel = novi("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Hotel Lav " + n + "')");
    novi("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka) VALUES (" +
         lit(drugiHotel) + ", 'Vila " + n + "', 'VL" + n + "')");
    const QString kodRecepcije =
        tekst("SELECT Oznaka FROM FakturiranjePoslovneJedinice WHERE ID = " + lit(h.jedinica));
    framework::shellHooks().connMain = h.recepcioner;
    TfrmFakturiranjeCjenik f(nullptr, QStringLiteral("Recepcija"), *h.recepcioner, h.ro);
    f.RunCreate();
    f.show();
    auto* jedinica = f.findChild<framework::TKWLookupEdit*>(QStringLiteral("edtPoslovnaJedinicaID"));
    ASSERT_NE(jedinica, nullptr);
    const struct {
        QString upis;
        QString ocekivano;
    } slucajevi[] = {{"VL" + n, QString()}, {kodRecepcije, kljuc(h.jedinica)}};
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.upis.toStdString());
        f.dbnCommand->Button(framework::nbInsert)->click();
        jedinica->setFocus();
        QTest::keyClicks(jedinica, s.upis);
        EXPECT_EQ(kljuc(f.qMain->FieldByName(QStringLiteral("PoslovnaJedinicaID")).AsString()), s.ocekivano);
        f.dbnPC->Button(framework::nbCancel)->click();
    }
}

// "Kopiraj u novi cjenik" through the form. A copy cancelled with the new list leaves nothing
// pending: the next list entered on its own ("Zima") gets no items. The copy ("Jesen") gets the
// source's items with their line numbers, both prices and the currency, but not the discount:
// 1 Soba 101 80,0000 / 90,40 EUR, 2 Soba 102 70,0000 / 79,10 EUR (the night's 13 % VAT:
// 80 x 1,13 = 90,40, 70 x 1,13 = 79,10), no discount on either.
TEST_F(Cjenik, TheCopyOfAListTakesNumbersPricesAndCurrencyButNotTheDiscount) {
    const QString euro =
        tekst("SELECT CAST(ID AS text) FROM FakturiranjeValute WHERE TroslovnaOznaka = 'EUR'");
    framework::shellHooks().connMain = h.recepcioner;
    TfrmFakturiranjeCjenik f(nullptr, QStringLiteral("Recepcija"), *h.recepcioner, h.ro);
    f.RunCreate();
    f.show();
    ASSERT_TRUE(f.qMain->Locate(QStringLiteral("ID"), ljeto));
    const struct {
        QString soba;
        double cijena, rabat;
    } izvor[] = {{h.soba101, 80, 10}, {h.soba102, 70, 5}};
    for (const auto& s : izvor) {
        f.qStavke->Append();
        f.qStavke->FieldByName(QStringLiteral("PoslovniPartnerID")).SetValue(s.soba);
        f.qStavke->FieldByName(QStringLiteral("RobaID")).SetValue(h.nocenje);
        f.qStavke->FieldByName(QStringLiteral("Cijena")).SetValue(s.cijena);
        f.qStavke->FieldByName(QStringLiteral("ValutaID")).SetValue(euro);
        f.qStavke->FieldByName(QStringLiteral("Rabat")).SetValue(s.rabat);
        f.qStavke->Post();
    }
    const auto zaglavlje = [&f](const char* naziv, const char* oznaka, QDate od, QDate do_) {
        f.qMain->FieldByName(QStringLiteral("Naziv")).SetValue(QString::fromLatin1(naziv));
        f.qMain->FieldByName(QStringLiteral("Oznaka")).SetValue(QString::fromLatin1(oznaka));
        f.qMain->FieldByName(QStringLiteral("DatumOd")).SetValue(QDateTime(od, QTime(0, 0)));
        f.qMain->FieldByName(QStringLiteral("DatumDo")).SetValue(QDateTime(do_, QTime(0, 0)));
    };
    const auto stavke = [this](const char* naziv) {
        return tekst(
            "SELECT COALESCE(string_agg(s.RedniBroj || ' ' || p.Naziv1 || ' ' || "
            "s.Cijena::numeric(19,4) || ' ' || s.CijenaSPDV::numeric(19,2) || ' ' || v.Oznaka || ' ' || "
            "COALESCE(CAST(s.Rabat::numeric(9, 2) AS text), '-'), ', ' ORDER BY s.RedniBroj), '') FROM "
            "FakturiranjeCjenikStavke s JOIN FakturiranjeCjenikZaglavlja z ON z.ID = s.ZaglavljeID "
            "JOIN PoslovniPartneri p ON p.ID = s.PoslovniPartnerID JOIN FakturiranjeValute v ON v.ID "
            "= s.ValutaID WHERE z.RadnaOrganizacijaID = " +
            lit(h.ro) + " AND z.Naziv = '" + naziv + "'");
    };

    f.btnZaglavljaKloniranje->click();
    zaglavlje("Odustalo", "O", QDate(2026, 9, 1), QDate(2026, 9, 30));
    f.qMain->FieldByName(QStringLiteral("PoslovnaJedinicaID")).SetValue(h.jedinica);
    f.dbnPC->Button(framework::nbCancel)->click();
    f.dbnCommand->Button(framework::nbInsert)->click();
    zaglavlje("Zima", "Z", QDate(2026, 12, 1), QDate(2026, 12, 31));
    f.qMain->FieldByName(QStringLiteral("PoslovnaJedinicaID")).SetValue(h.jedinica);
    f.dbnPC->Button(framework::nbPost)->click();
    EXPECT_EQ(tekst("SELECT count(*) FROM FakturiranjeCjenikZaglavlja WHERE RadnaOrganizacijaID = " +
                    lit(h.ro) + " AND Naziv = 'Zima'"),
              "1");
    EXPECT_EQ(stavke("Zima").toStdString(), "");

    ASSERT_TRUE(f.qMain->Locate(QStringLiteral("ID"), ljeto));
    f.btnZaglavljaKloniranje->click();
    zaglavlje("Jesen", "J", QDate(2026, 9, 1), QDate(2026, 10, 31));
    f.qMain->FieldByName(QStringLiteral("PoslovnaJedinicaID")).SetValue(h.jedinica);
    f.dbnPC->Button(framework::nbPost)->click();
    EXPECT_EQ(stavke("Jesen").toStdString(), ("1 " + h.naziv(h.soba101) + " 80.0000 90.40 € -, 2 " +
                                              h.naziv(h.soba102) + " 70.0000 79.10 € -")
                                                 .toStdString());
    EXPECT_EQ(stavke("Ljeto").toStdString(), ("1 " + h.naziv(h.soba101) + " 80.0000 90.40 € 10.00, 2 " +
                                              h.naziv(h.soba102) + " 70.0000 79.10 € 5.00")
                                                 .toStdString());
}

// The copy's new list and its prices are saved together: when the database refuses the prices
// ("Kopija odbijena", as a failing write would), the new list is not kept either and the user is
// told; the source keeps its item.
TEST_F(Cjenik, ACopyWhosePricesCannotBeWrittenLeavesNoNewList) {
    testsupport::connOwner().Execute(
        "CREATE OR REPLACE FUNCTION test_odbij_kopiju_cjenika() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
        "IF EXISTS (SELECT 1 FROM FakturiranjeCjenikZaglavlja WHERE ID = NEW.ZaglavljeID AND Naziv = "
        "'Neuspjela kopija') THEN RAISE EXCEPTION 'Kopija odbijena'; END IF; RETURN NEW; END $$");
    testsupport::connOwner().Execute(
        "CREATE TRIGGER test_odbij_kopiju_cjenika BEFORE INSERT ON FakturiranjeCjenikStavke FOR EACH ROW "
        "EXECUTE FUNCTION test_odbij_kopiju_cjenika()");
    const auto makni = qScopeGuard([] {
        testsupport::connOwner().Execute(
            "DROP TRIGGER test_odbij_kopiju_cjenika ON FakturiranjeCjenikStavke");
        testsupport::connOwner().Execute("DROP FUNCTION test_odbij_kopiju_cjenika()");
    });
    framework::shellHooks().connMain = h.recepcioner;
    TfrmFakturiranjeCjenik f(nullptr, QStringLiteral("Recepcija"), *h.recepcioner, h.ro);
    f.RunCreate();
    f.show();
    ASSERT_TRUE(f.qMain->Locate(QStringLiteral("ID"), ljeto));
    f.qStavke->Append();
    f.qStavke->FieldByName(QStringLiteral("PoslovniPartnerID")).SetValue(h.soba101);
    f.qStavke->FieldByName(QStringLiteral("RobaID")).SetValue(h.nocenje);
    f.qStavke->FieldByName(QStringLiteral("Cijena")).SetValue(80.0);
    f.qStavke->Post();
    testsupport::ScriptedDialogs dijalozi;
    dijalozi.allowUnscriptedNotices(true);
    f.btnZaglavljaKloniranje->click();
    f.qMain->FieldByName(QStringLiteral("Naziv")).SetValue(QStringLiteral("Neuspjela kopija"));
    f.qMain->FieldByName(QStringLiteral("Oznaka")).SetValue(QStringLiteral("N"));
    f.qMain->FieldByName(QStringLiteral("DatumOd")).SetValue(QDateTime(QDate(2026, 9, 1), QTime(0, 0)));
    f.qMain->FieldByName(QStringLiteral("DatumDo")).SetValue(QDateTime(QDate(2026, 9, 30), QTime(0, 0)));
    f.qMain->FieldByName(QStringLiteral("PoslovnaJedinicaID")).SetValue(h.jedinica);
    f.dbnPC->Button(framework::nbPost)->click();
    EXPECT_TRUE(dijalozi.lastText().startsWith(
        QStringLiteral("Kopiranje cjenika nije uspjelo, novi cjenik nije spremljen.\r\n\r\n")))
        << dijalozi.lastText().toStdString();
    EXPECT_TRUE(dijalozi.lastText().contains(QStringLiteral("Kopija odbijena")));
    EXPECT_FALSE(h.recepcioner->InTransaction());
    EXPECT_EQ(tekst("SELECT count(*) FROM FakturiranjeCjenikZaglavlja WHERE RadnaOrganizacijaID = " +
                    lit(h.ro) + " AND Naziv = 'Neuspjela kopija'"),
              "0");
    EXPECT_EQ(tekst("SELECT count(*) FROM FakturiranjeCjenikStavke WHERE ZaglavljeID = " + lit(ljeto)), "1");
}

// A new list is entered on the headers' page even when the items page was showing, with its own
// key; given up, it leaves no row.
TEST_F(Cjenik, ANewListIsEnteredOnTheHeadersPage) {
    framework::shellHooks().connMain = h.recepcioner;
    TfrmFakturiranjeCjenik f(nullptr, QStringLiteral("Recepcija"), *h.recepcioner, h.ro);
    f.RunCreate();
    f.show();
    ASSERT_TRUE(f.qMain->Locate(QStringLiteral("ID"), ljeto));
    f.pcUnos->setCurrentWidget(f.findChild<QWidget*>(QStringLiteral("tsStavke")));
    f.dbnCommand->Button(framework::nbInsert)->click();
    EXPECT_EQ(f.qMain->State(), ado::dsInsert);
    EXPECT_EQ(f.pcUnos->currentWidget(), f.tsOpcenito);
    EXPECT_FALSE(f.qMain->FieldByName(QStringLiteral("ID")).AsString().isEmpty());
    f.dbnPC->Button(framework::nbCancel)->click();
    EXPECT_EQ(
        tekst("SELECT count(*) FROM FakturiranjeCjenikZaglavlja WHERE RadnaOrganizacijaID = " + lit(h.ro)),
        "1");
}

// Beside an item, read only: its service's unit of measure and its price in the latest of the
// unit's earlier lists that names it. The night (13 % VAT, "noć") costs in "Predsezona" (May,
// June) 80,0000 / 90,40 in room 101 (line 1) and 70,0000 / 79,10 in room 102 (line 2), in the
// older "Proljeće" (March, April) 60,0000 / 67,80 in room 102; the day rest (13 % VAT, "kom") is
// only in "Proljeće", at 15,0000 / 16,95 (15 x 1,13). In "Ljeto": room 102's night shows 70,0000 /
// 79,10, apartment 201's night (no price of its own) line 1's 80,0000 / 90,40, the day rest
// 15,0000 / 16,95; a service in no earlier list (the water) its unit ("kom") and no price.
TEST_F(Cjenik, AnItemShowsItsUnitOfMeasureAndThePriceOfTheUnitsPreviousList) {
    const QString n = h.ro.left(6);
    const QString noc = novi("INSERT INTO FakturiranjeJediniceMjere (Oznaka, Naziv) VALUES ('n" + n.left(3) +
                             "', 'noć " + n + "')");
    // The night (at the shipped 13 % from the register) counted in nights.
    db().Execute("UPDATE FakturiranjeRoba SET JedinicaMjereID = " + lit(noc) +
                 " WHERE ID = " + lit(h.nocenje));
    const QString voda = robaIzRegistra(h.ro, "Voda " + n, "V" + n, false, "PDV25");
    framework::shellHooks().connMain = h.recepcioner;
    TfrmFakturiranjeCjenik f(nullptr, QStringLiteral("Recepcija"), *h.recepcioner, h.ro);
    f.RunCreate();
    f.show();
    const auto lista = [&](const char* naziv, QDate od, QDate do_) {
        f.dbnCommand->Button(framework::nbInsert)->click();
        f.qMain->FieldByName(QStringLiteral("Naziv")).SetValue(QString::fromUtf8(naziv));
        f.qMain->FieldByName(QStringLiteral("Oznaka")).SetValue(QString::fromUtf8(naziv).left(3));
        f.qMain->FieldByName(QStringLiteral("PoslovnaJedinicaID")).SetValue(h.jedinica);
        f.qMain->FieldByName(QStringLiteral("DatumOd")).SetValue(QDateTime(od, QTime(0, 0)));
        f.qMain->FieldByName(QStringLiteral("DatumDo")).SetValue(QDateTime(do_, QTime(0, 0)));
        f.dbnPC->Button(framework::nbPost)->click();
        return tekst("SELECT CAST(ID AS text) FROM FakturiranjeCjenikZaglavlja WHERE RadnaOrganizacijaID = " +
                     lit(h.ro) + " AND Naziv = '" + QString::fromUtf8(naziv) + "'");
    };
    const auto stavka = [&f](const QString& soba, const QString& roba, double cijena) {
        f.qStavke->Append();
        f.qStavke->FieldByName(QStringLiteral("PoslovniPartnerID")).SetValue(soba);
        f.qStavke->FieldByName(QStringLiteral("RobaID")).SetValue(roba);
        f.qStavke->FieldByName(QStringLiteral("Cijena")).SetValue(cijena);
        f.qStavke->Post();
    };
    const QString proljece = lista("Proljeće", QDate(2026, 3, 1), QDate(2026, 4, 30));
    const QString predsezona = lista("Predsezona", QDate(2026, 5, 1), QDate(2026, 6, 30));
    ASSERT_FALSE(proljece.isEmpty());
    ASSERT_FALSE(predsezona.isEmpty());
    f.qMain->Requery();
    ASSERT_TRUE(f.qMain->Locate(QStringLiteral("ID"), proljece));
    stavka(h.soba102, h.nocenje, 60);
    stavka(h.soba102, h.dnevniOdmor, 15);
    ASSERT_TRUE(f.qMain->Locate(QStringLiteral("ID"), predsezona));
    stavka(h.soba101, h.nocenje, 80);
    stavka(h.soba102, h.nocenje, 70);
    EXPECT_EQ(tekst("SELECT string_agg(CAST(CijenaSPDV::numeric(9, 2) AS text), ' ' ORDER BY RedniBroj) FROM "
                    "FakturiranjeCjenikStavke WHERE ZaglavljeID = " +
                    lit(predsezona)),
              "90.40 79.10");

    ASSERT_TRUE(f.qMain->Locate(QStringLiteral("ID"), ljeto));
    f.pcUnos->setCurrentWidget(f.findChild<QWidget*>(QStringLiteral("tsStavke")));
    const auto prikaz = [&f] {
        return QStringList{f.edtJedinicaMjere->text(), f.edtStaraCijena->text(),
                           f.edtStaraCijenaSPDV->text()};
    };
    const struct {
        QString soba, roba;
        QStringList ocekivano;
    } slucajevi[] = {{h.soba102, h.nocenje, {"noć " + n, "70,0000", "79,10"}},
                     {h.soba201, h.nocenje, {"noć " + n, "80,0000", "90,40"}},
                     {h.soba101, h.dnevniOdmor, {"kom", "15,0000", "16,95"}},
                     {h.soba102, voda, {"kom", "", ""}}};
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(h.naziv(s.soba).toStdString());
        f.qStavke->Append();
        f.qStavke->FieldByName(QStringLiteral("PoslovniPartnerID")).SetValue(s.soba);
        f.qStavke->FieldByName(QStringLiteral("RobaID")).SetValue(s.roba);
        EXPECT_EQ(prikaz().join(" | ").toStdString(), s.ocekivano.join(" | ").toStdString());
        f.qStavke->Post();
    }
    // Back on a saved item the same values show.
    ASSERT_TRUE(f.qStavke->Locate(QStringLiteral("PoslovniPartnerID"), h.soba102));
    EXPECT_EQ(prikaz().join(" | ").toStdString(), ("noć " + n + " | 70,0000 | 79,10").toStdString());
}

// A refused item says why and puts the focus where the user mends it: no service on the service's
// name, no room (or both missing) and a room and service already in the list on the room.
TEST_F(Cjenik, ARefusedItemPutsTheFocusWhereItIsMended) {
    framework::shellHooks().connMain = h.recepcioner;
    TfrmFakturiranjeCjenik f(nullptr, QStringLiteral("Recepcija"), *h.recepcioner, h.ro);
    f.RunCreate();
    f.show();
    ASSERT_TRUE(f.qMain->Locate(QStringLiteral("ID"), ljeto));
    f.pcUnos->setCurrentWidget(f.findChild<QWidget*>(QStringLiteral("tsStavke")));
    framework::TDBNavigator* navigator = nullptr;
    for (auto* n : f.findChildren<framework::TDBNavigator*>())
        if (n->DataSource() == f.dsStavke)
            navigator = n;
    ASSERT_NE(navigator, nullptr);
    // The items are entered while the list is being changed.
    f.dbnCommand->Button(framework::nbEdit)->click();
    ASSERT_TRUE(navigator->Button(framework::nbInsert)->isEnabled());
    f.qStavke->Append();
    f.qStavke->FieldByName(QStringLiteral("PoslovniPartnerID")).SetValue(h.soba101);
    f.qStavke->FieldByName(QStringLiteral("RobaID")).SetValue(h.nocenje);
    f.qStavke->Post();
    const struct {
        QString soba, roba;
        const char* poruka;
        const char* fokus;
    } slucajevi[] = {
        {h.soba102, {}, "Unesite robu/uslugu. ", "leRobaNaziv"},
        {{}, h.nocenje, "Unesite sobu/apartman. ", "edtPoslovniPartnerID"},
        {{}, {}, "Unesite sobu/apartman. ", "edtPoslovniPartnerID"},
        {h.soba101, h.nocenje, "Roba/usluga već postoji za unesenu sobu/apartman. ", "edtPoslovniPartnerID"}};
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.poruka);
        testsupport::ScriptedDialogs dijalozi;
        dijalozi.answer(QMessageBox::Ok, QString::fromUtf8(s.poruka));
        navigator->Button(framework::nbInsert)->click();
        if (!s.soba.isEmpty())
            f.qStavke->FieldByName(QStringLiteral("PoslovniPartnerID")).SetValue(s.soba);
        if (!s.roba.isEmpty())
            f.qStavke->FieldByName(QStringLiteral("RobaID")).SetValue(s.roba);
        navigator->Button(framework::nbPost)->click();
        EXPECT_EQ(dijalozi.lastText().toStdString(), s.poruka);
        EXPECT_EQ(f.qStavke->State(), ado::dsInsert);
        ASSERT_NE(f.focusWidget(), nullptr);
        EXPECT_EQ(f.focusWidget()->objectName().toStdString(), s.fokus);
        navigator->Button(framework::nbCancel)->click();
    }
    EXPECT_EQ(tekst("SELECT count(*) FROM FakturiranjeCjenikStavke WHERE ZaglavljeID = " + lit(ljeto)), "1");
}

// The receptionist saves a new list and goes straight to "Stavke": its buttons are on, and the item
// he adds there is saved with the list; so they are for another saved list he moves to and after a
// new list he cancels; only an entity without a list keeps them off.
TEST_F(Cjenik, TheItemsButtonsAreOnOnceTheListIsSaved) {
    framework::shellHooks().connMain = h.recepcioner;
    testsupport::ScriptedDialogs poruke;
    poruke.allowUnscriptedNotices(true);
    TfrmFakturiranjeCjenik f(nullptr, QStringLiteral("Recepcija"), *h.recepcioner, h.ro);
    f.RunCreate();
    f.show();
    QApplication::processEvents();
    framework::TDBNavigator* navigator = nullptr;
    for (auto* n : f.findChildren<framework::TDBNavigator*>())
        if (n->DataSource() == f.dsStavke)
            navigator = n;
    ASSERT_NE(navigator, nullptr);
    const auto ukljucen = [&] {
        return navigator->isEnabled() && navigator->Button(framework::nbInsert)->isEnabled();
    };
    EXPECT_TRUE(ukljucen()) << "the saved list \"Ljeto\" is current on opening";

    f.dbnCommand->Button(framework::nbInsert)->click();
    f.qMain->FieldByName(QStringLiteral("Naziv")).SetValue(QStringLiteral("Jesen"));
    f.qMain->FieldByName(QStringLiteral("Oznaka")).SetValue(QStringLiteral("J"));
    f.qMain->FieldByName(QStringLiteral("PoslovnaJedinicaID")).SetValue(h.jedinica);
    f.qMain->FieldByName(QStringLiteral("DatumOd")).SetValue(QDateTime(QDate(2026, 9, 1), QTime(0, 0)));
    f.qMain->FieldByName(QStringLiteral("DatumDo")).SetValue(QDateTime(QDate(2026, 10, 31), QTime(0, 0)));
    f.dbnPC->Button(framework::nbPost)->click();
    ASSERT_EQ(f.qMain->State(), ado::dsBrowse) << poruke.lastText().toStdString();
    const QString jesen = kljuc(f.qMain->FieldByName(QStringLiteral("ID")).AsString());
    f.pcUnos->setCurrentWidget(f.findChild<QWidget*>(QStringLiteral("tsStavke")));
    QApplication::processEvents();
    ASSERT_TRUE(ukljucen()) << "greyed right after the list was saved";
    navigator->Button(framework::nbInsert)->click();
    ASSERT_EQ(f.qStavke->State(), ado::dsInsert) << poruke.lastText().toStdString();
    f.qStavke->FieldByName(QStringLiteral("PoslovniPartnerID")).SetValue(h.soba101);
    f.qStavke->FieldByName(QStringLiteral("RobaID")).SetValue(h.nocenje);
    navigator->Button(framework::nbPost)->click();
    ASSERT_EQ(f.qStavke->State(), ado::dsBrowse) << poruke.lastText().toStdString();
    EXPECT_EQ(tekst("SELECT count(*) FROM FakturiranjeCjenikStavke WHERE ZaglavljeID = " + lit(jesen) +
                    " AND RobaID = " + lit(h.nocenje) + " AND PoslovniPartnerID = " + lit(h.soba101)),
              "1");

    ASSERT_TRUE(f.qMain->Locate(QStringLiteral("ID"), ljeto));
    EXPECT_TRUE(ukljucen()) << "greyed on another saved list";
    f.dbnCommand->Button(framework::nbInsert)->click();
    poruke.answer(QMessageBox::No, QString::fromUtf8("Želite spremiti promjene?"));
    f.dbnPC->Button(framework::nbCancel)->click();
    ASSERT_EQ(f.qMain->State(), ado::dsBrowse);
    EXPECT_TRUE(ukljucen()) << "greyed after a new list was cancelled";

    // An entity without a list: nothing to add items to.
    const QString prazna = novi("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Bez cjenika')");
    TfrmFakturiranjeCjenik g(nullptr, QStringLiteral("Recepcija"), *h.recepcioner, prazna);
    g.RunCreate();
    g.show();
    QApplication::processEvents();
    for (auto* n : g.findChildren<framework::TDBNavigator*>())
        if (n->DataSource() == g.dsStavke)
            EXPECT_FALSE(n->isEnabled());
}

// The receptionist saves a new list and adds its first item at once, without "Izmijeni": "Dodaj"
// puts the focus into the item's first field (not the header's search box), the chosen night
// shows the unit's previous price, and a price typed into "Cijena:" is saved with the item. A
// saved item's price clicked from the search box takes the typing too.
// By hand: the previous list (May-June) has room 101's night at 80,0000 / 80 x 1,13 = 90,40;
// typed 95 -> 95 x 1,13 = 107,35; then 70 -> 70 x 1,13 = 79,10.
TEST_F(Cjenik, AnItemAddedRightAfterTheListIsSavedTakesTheTyping) {
    framework::shellHooks().connMain = h.recepcioner;
    testsupport::ScriptedDialogs poruke;
    poruke.allowUnscriptedNotices(true);
    TfrmFakturiranjeCjenik f(nullptr, QStringLiteral("Recepcija"), *h.recepcioner, h.ro);
    f.RunCreate();
    f.show();
    QApplication::setActiveWindow(&f);
    QApplication::processEvents();
    framework::TDBNavigator* navigator = nullptr;
    for (auto* n : f.findChildren<framework::TDBNavigator*>())
        if (n->DataSource() == f.dsStavke)
            navigator = n;
    ASSERT_NE(navigator, nullptr);
    const auto lista = [&](const char* naziv, QDate od, QDate do_) {
        f.dbnCommand->Button(framework::nbInsert)->click();
        f.qMain->FieldByName(QStringLiteral("Naziv")).SetValue(QString::fromUtf8(naziv));
        f.qMain->FieldByName(QStringLiteral("Oznaka")).SetValue(QString::fromUtf8(naziv).left(3));
        f.qMain->FieldByName(QStringLiteral("PoslovnaJedinicaID")).SetValue(h.jedinica);
        f.qMain->FieldByName(QStringLiteral("DatumOd")).SetValue(QDateTime(od, QTime(0, 0)));
        f.qMain->FieldByName(QStringLiteral("DatumDo")).SetValue(QDateTime(do_, QTime(0, 0)));
        f.dbnPC->Button(framework::nbPost)->click();
        f.pcUnos->setCurrentWidget(f.findChild<QWidget*>(QStringLiteral("tsStavke")));
        QApplication::processEvents();
        return kljuc(f.qMain->FieldByName(QStringLiteral("ID")).AsString());
    };
    auto* cijena = f.findChild<QLineEdit*>(QStringLiteral("edtCijena"));
    ASSERT_NE(cijena, nullptr);
    const auto utipkaj = [&](const char* tekst) {
        QWidget* fokus = QApplication::focusWidget();
        ASSERT_EQ(fokus, cijena) << (fokus ? fokus->objectName().toStdString() : "no focus");
        cijena->selectAll();
        // Typed where the focus is, key by key, as the receptionist types.
        for (const QChar c : QString::fromUtf8(tekst))
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        navigator->Button(framework::nbPost)->click();
        ASSERT_EQ(f.qStavke->State(), ado::dsBrowse) << poruke.lastText().toStdString();
    };
    const auto spremljeno = [&](const QString& zaglavlje) {
        return tekst("SELECT string_agg(CAST(Cijena::numeric(9, 4) AS text) || ' ' || "
                     "CAST(CijenaSPDV::numeric(9, 2) AS text), '; ') FROM FakturiranjeCjenikStavke WHERE "
                     "ZaglavljeID = " +
                     lit(zaglavlje) + " AND PoslovniPartnerID = " + lit(h.soba101) +
                     " AND RobaID = " + lit(h.nocenje));
    };

    const QString predsezona = lista("Predsezona", QDate(2026, 5, 1), QDate(2026, 6, 30));
    ASSERT_EQ(f.qMain->State(), ado::dsBrowse) << poruke.lastText().toStdString();
    navigator->Button(framework::nbInsert)->click();
    f.qStavke->FieldByName(QStringLiteral("PoslovniPartnerID")).SetValue(h.soba101);
    f.qStavke->FieldByName(QStringLiteral("RobaID")).SetValue(h.nocenje);
    f.qStavke->FieldByName(QStringLiteral("Cijena")).SetValue(80);
    navigator->Button(framework::nbPost)->click();
    ASSERT_EQ(spremljeno(predsezona), "80.0000 90.40");

    const QString jesen = lista("Jesen", QDate(2026, 9, 1), QDate(2026, 10, 31));
    ASSERT_EQ(f.qMain->State(), ado::dsBrowse) << poruke.lastText().toStdString();
    navigator->Button(framework::nbInsert)->click();
    ASSERT_EQ(f.qStavke->State(), ado::dsInsert) << poruke.lastText().toStdString();
    QApplication::processEvents();
    QWidget* fokus = QApplication::focusWidget();
    ASSERT_NE(fokus, nullptr);
    EXPECT_EQ(fokus->objectName().toStdString(), "edtPoslovniPartnerID");
    f.qStavke->FieldByName(QStringLiteral("PoslovniPartnerID")).SetValue(h.soba101);
    f.qStavke->FieldByName(QStringLiteral("RobaID")).SetValue(h.nocenje);
    EXPECT_EQ(f.edtStaraCijena->text().toStdString(), "80,0000");
    EXPECT_EQ(f.edtStaraCijenaSPDV->text().toStdString(), "90,40");
    cijena->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    utipkaj("95");
    EXPECT_EQ(spremljeno(jesen), "95.0000 107.35");

    // The saved item browsed: the price clicked from the header's search box is typed into.
    f.edtTrazi->setFocus();
    QApplication::processEvents();
    cijena->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    utipkaj("70");
    EXPECT_EQ(spremljeno(jesen), "70.0000 79.10");
}
