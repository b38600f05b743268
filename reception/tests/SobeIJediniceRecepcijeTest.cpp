// What a new office's receptionist keeps himself, in the windows his menu opens with the module
// "Recepcija": his rooms in the partner register (the flag "Smještajna jedinica:" on "Statusi")
// and the reception's data of his business unit; a new unit and the unit's other data stay the
// sales clerks', and his refusal says so in words.
#include "reception/tests/Recepcija.h"

#include "framework/TDBCheckBox.h"
#include "framework/TDBGrid.h"
#include "framework/TDBNavigator.h"
#include "framework/TKWLookupEdit.h"
#include "masterdata/TfrmMaticniPoslovniPartneri.h"
#include "masterdata/TfrmPoslovneJedinice.h"
#include "platform/ado/TADOQuery.h"
#include "reception/Prijave.h"
#include "reception/Racuni.h"
#include "reception/Rezervacije.h"
#include "testsupport/ScriptedDialogs.h"

#include <QApplication>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTest>

#include <functional>
#include <gtest/gtest.h>

using namespace reception;

namespace {

struct SobeIJedinice : ::testing::Test {
    void SetUp() override {
        static int n = 0;
        h.napravi(QStringLiteral("SJ%1").arg(++n), QStringLiteral("recepcioner_sobe_jedinice"));
        prije = kuke.connMain;
        kuke.connMain = h.recepcioner;
    }
    void TearDown() override { kuke.connMain = prije; }

    Hotel h;
    framework::ShellHooks& kuke = framework::shellHooks();
    ado::TADOConnection* prije = nullptr;
};

} // namespace

// The receptionist adds room "Soba 301" in "Poslovni partneri / smještajne jedinice" and ticks
// "Smještajna jedinica:" on the page "Statusi": the room is saved as an accommodation unit.
TEST_F(SobeIJedinice, TheReceptionistMakesARoomInThePartnerRegister) {
    testsupport::ScriptedDialogs poruke;
    poruke.allowUnscriptedNotices(true);
    masterdata::TfrmMaticniPoslovniPartneri f(nullptr, QStringLiteral("Recepcija"), h.ro);
    f.RunCreate();
    f.show();
    auto* zastavica = f.findChild<framework::TDBCheckBox*>(QStringLiteral("chkSmjestajnaJedinica"));
    ASSERT_TRUE(zastavica);
    auto* stranice = f.findChild<QTabWidget*>();
    ASSERT_TRUE(stranice);
    bool naStatusima = false;
    for (int i = 0; i < stranice->count(); ++i)
        if (stranice->tabText(i) == QStringLiteral("Statusi"))
            naStatusima = stranice->widget(i)->isAncestorOf(zastavica);
    EXPECT_TRUE(naStatusima) << "the flag is not on the page \"Statusi\"";
    QString natpis;
    if (auto* red = qobject_cast<QFormLayout*>(zastavica->parentWidget()->layout()))
        if (auto* l = qobject_cast<QLabel*>(red->labelForField(zastavica)))
            natpis = l->text();
    EXPECT_EQ(natpis, QString::fromUtf8("Smještajna jedinica:"));

    const QString naziv = "Soba 301-" + h.jedinica.left(8);
    f.dbnCommand->Button(framework::nbInsert)->click();
    ASSERT_EQ(f.qMain->State(), ado::dsInsert) << poruke.lastText().toStdString();
    f.qMain->FieldByName(QStringLiteral("Naziv1")).SetValue(naziv);
    zastavica->click();
    f.dbnPC->Button(framework::nbPost)->click();
    ASSERT_EQ(f.qMain->State(), ado::dsBrowse) << poruke.lastText().toStdString();
    EXPECT_EQ(
        tekst("SELECT CAST(SmjestajnaJedinica AS int) FROM PoslovniPartneri WHERE Naziv1 = " + lit(naziv)),
        QStringLiteral("1"));
}

// In "Recepcija - Poslovne jedinice" the receptionist types his unit's tourist tax and eVisitor
// service and saves them; a change of the unit's name, a new unit and a delete are refused with a
// message that names who keeps them and the fields he may change, never a table; the unit keeps
// its name and no unit is added.
TEST_F(SobeIJedinice, TheReceptionistKeepsTheReceptionDataOfHisUnitOnly) {
    testsupport::ScriptedDialogs poruke;
    poruke.allowUnscriptedNotices(true);
    masterdata::TfrmPoslovneJedinice f(nullptr, QStringLiteral("Recepcija"), h.ro);
    f.RunCreate();
    f.show();
    ASSERT_TRUE(f.qMain->Locate(QStringLiteral("ID"), h.jedinica));
    f.dbnCommand->Button(framework::nbEdit)->click();
    ASSERT_EQ(f.qMain->State(), ado::dsEdit) << poruke.lastText().toStdString();
    f.qMain->FieldByName(QStringLiteral("IznosBoravisnePristojbe")).SetValue(1.33);
    f.qMain->FieldByName(QStringLiteral("NazivEVisitorUsluge")).SetValue(QStringLiteral("Sobe"));
    f.dbnPC->Button(framework::nbPost)->click();
    ASSERT_EQ(f.qMain->State(), ado::dsBrowse) << poruke.lastText().toStdString();
    EXPECT_EQ(tekst("SELECT IznosBoravisnePristojbe::float8::text || ' ' || NazivEVisitorUsluge FROM "
                    "FakturiranjePoslovneJedinice WHERE ID = " +
                    lit(h.jedinica)),
              QStringLiteral("1.33 Sobe"));

    const auto odbijeno = [&](const char* radnja) {
        const QString t = poruke.lastText();
        EXPECT_FALSE(t.contains(QStringLiteral("FakturiranjePoslovneJedinice"), Qt::CaseInsensitive))
            << radnja << ": " << t.toStdString();
        EXPECT_TRUE(t.contains(QStringLiteral("\"Prodaja\""))) << radnja << ": " << t.toStdString();
        EXPECT_TRUE(t.contains(QStringLiteral("\"Korisnici\""))) << radnja << ": " << t.toStdString();
        return t;
    };
    const QString staroIme =
        tekst("SELECT Naziv FROM FakturiranjePoslovneJedinice WHERE ID = " + lit(h.jedinica));
    f.dbnCommand->Button(framework::nbEdit)->click();
    f.qMain->FieldByName(QStringLiteral("Naziv")).SetValue(QStringLiteral("Drugo ime"));
    f.dbnPC->Button(framework::nbPost)->click();
    const QString izmjena = odbijeno("change");
    EXPECT_TRUE(izmjena.contains(QString::fromUtf8("Iznos boravišne pristojbe"))) << izmjena.toStdString();
    EXPECT_TRUE(izmjena.contains(QStringLiteral("Naziv eVisitor usluge"))) << izmjena.toStdString();
    EXPECT_FALSE(izmjena.contains(QStringLiteral("Oznaka posl. prostora"))) << izmjena.toStdString();
    EXPECT_NE(f.qMain->State(), ado::dsBrowse);
    f.dbnPC->Button(framework::nbCancel)->click();
    EXPECT_EQ(tekst("SELECT Naziv FROM FakturiranjePoslovneJedinice WHERE ID = " + lit(h.jedinica)),
              staroIme);

    const QString jedinica =
        tekst("SELECT count(*) FROM FakturiranjePoslovneJedinice WHERE RadnaOrganizacijaID = " + lit(h.ro));
    f.dbnCommand->Button(framework::nbInsert)->click();
    EXPECT_EQ(f.qMain->State(), ado::dsBrowse);
    EXPECT_TRUE(odbijeno("insert").contains(QStringLiteral("dodati"))) << poruke.lastText().toStdString();

    poruke.answer(QMessageBox::Yes);
    ASSERT_TRUE(f.qMain->Locate(QStringLiteral("ID"), h.jedinica));
    f.dbnCommand->Button(framework::nbDelete)->click();
    EXPECT_TRUE(odbijeno("delete").contains(QStringLiteral("obrisati"))) << poruke.lastText().toStdString();
    EXPECT_EQ(
        tekst("SELECT count(*) FROM FakturiranjePoslovneJedinice WHERE RadnaOrganizacijaID = " + lit(h.ro)),
        jedinica);
}

// On the page "Ostalo" the receptionist chooses his unit's accommodation services by typing their codes:
// the one a new reservation proposes and the one the stays imported from Rentl are given; both are
// saved, and the lists offer services alone (the unit's goods item is not among them).
TEST_F(SobeIJedinice, TheReceptionistChoosesTheUnitsReservationAndRentlServicesInTheUnitsWindow) {
    testsupport::ScriptedDialogs poruke;
    poruke.allowUnscriptedNotices(true);
    const QString k = h.jedinica.left(6);
    const QString roba = robaIzRegistra(h.ro, QStringLiteral("Kava ") + k, "K" + k, false, "PDV25");
    const QString soba =
        robaIzRegistra(h.ro, QString::fromUtf8("Noćenje u sobi ") + k, "NS" + k, true, "PDV13");
    const QString rentl =
        robaIzRegistra(h.ro, QString::fromUtf8("Noćenje preko Rentla ") + k, "NR" + k, true, "PDV13");
    masterdata::TfrmPoslovneJedinice f(nullptr, QStringLiteral("Recepcija"), h.ro);
    f.RunCreate();
    f.show();
    ASSERT_TRUE(f.qMain->Locate(QStringLiteral("ID"), h.jedinica));
    f.dbnCommand->Button(framework::nbEdit)->click();
    ASSERT_EQ(f.qMain->State(), ado::dsEdit) << poruke.lastText().toStdString();
    const struct {
        const char* stupac;
        QString usluga;
    } izbori[] = {{"RezervacijeUslugaID", soba}, {"RentlioVrstaUslugeID", rentl}};
    for (const auto& i : izbori) {
        auto* e = f.findChild<framework::TKWLookupEdit*>(QStringLiteral("edt") + QLatin1String(i.stupac));
        ASSERT_TRUE(e && e->LookupDataSet) << i.stupac;
        if (!e->LookupDataSet->Active())
            e->LookupDataSet->Open();
        QStringList ponudjeno;
        for (e->LookupDataSet->First(); !e->LookupDataSet->Eof(); e->LookupDataSet->Next())
            ponudjeno
                << e->LookupDataSet->FieldByName(QStringLiteral("ID")).AsString().remove('{').remove('}');
        EXPECT_TRUE(ponudjeno.contains(i.usluga, Qt::CaseInsensitive)) << i.stupac;
        EXPECT_FALSE(ponudjeno.contains(roba, Qt::CaseInsensitive)) << i.stupac;
        e->setFocus();
        QTest::keyClicks(e, tekst("SELECT Oznaka FROM FakturiranjeRoba WHERE ID = " + lit(i.usluga)));
        QTest::keyClick(e, Qt::Key_Tab);
    }
    f.dbnPC->Button(framework::nbPost)->click();
    ASSERT_EQ(f.qMain->State(), ado::dsBrowse) << poruke.lastText().toStdString();
    for (const auto& i : izbori)
        EXPECT_EQ(tekst("SELECT CAST(" + QString::fromLatin1(i.stupac) +
                        " AS text) FROM FakturiranjePoslovneJedinice WHERE ID = " + lit(h.jedinica)),
                  i.usluga)
            << i.stupac;
}

// Held by the database itself: the receptionist's connection writes the unit's tourist tax, but
// neither its fiscal premises mark nor its name.
TEST_F(SobeIJedinice, TheDatabaseGivesTheReceptionistOnlyTheReceptionColumnsOfAUnit) {
    ado::TADOConnection& r = *h.recepcioner;
    r.Execute("UPDATE FakturiranjePoslovneJedinice SET IznosBoravisnePristojbe = 2.5 WHERE ID = " +
              lit(h.jedinica));
    EXPECT_EQ(
        tekst("SELECT IznosBoravisnePristojbe::float8::text FROM FakturiranjePoslovneJedinice WHERE ID = " +
              lit(h.jedinica)),
        QStringLiteral("2.5"));
    for (const char* sql : {"UPDATE FakturiranjePoslovneJedinice SET FiskalnaOznakaPJ = 'X1' WHERE ID = ",
                            "UPDATE FakturiranjePoslovneJedinice SET Naziv = 'X' WHERE ID = "}) {
        try {
            r.Execute(QString::fromLatin1(sql) + lit(h.jedinica));
            ADD_FAILURE() << sql << " was written";
        } catch (const ado::EDatabaseError& e) {
            EXPECT_EQ(e.sqlState(), QStringLiteral("42501")) << sql;
        }
    }
}

// The receptionist, given the shared registers' right "MaticniPodaci" that his menu's "Artikli:
// robe/usluge" asks, saves his accommodation service in the goods register opened for "Recepcija".
TEST_F(SobeIJedinice, TheReceptionistSavesHisServiceInTheGoodsRegister) {
    pocetniPodaciInstalacije();
    testsupport::dajOpcePravoKorisniku(QStringLiteral("recepcioner_sobe_jedinice"),
                                       QStringLiteral("MaticniPodaci"));
    const QString oznaka = "NS" + h.jedinica.left(6);
    const QString id = robaIzRegistra(h.ro, QString::fromUtf8("Noćenje sa doručkom ") + oznaka, oznaka, true,
                                      "PDV13", {}, h.recepcioner, QStringLiteral("Recepcija"));
    ASSERT_FALSE(id.isEmpty());
    EXPECT_EQ(tekst("SELECT CAST(Usluga AS int) FROM FakturiranjeRoba WHERE ID = " + lit(id)),
              QStringLiteral("1"));
}

// A new office whose administrator has not yet chosen the tourist tax's goods item in the general
// settings: the bill of a checked-out guest is refused naming where the item is chosen, and no
// bill is written (never a bill without the guest's tourist tax); once the unit's tax is typed 0
// nothing is due, and the bill is made without the item.
TEST_F(SobeIJedinice, ABillWithTheTouristTaxIsRefusedWhileNoGoodsItemIsChosenForIt) {
    pocetniPodaciInstalacije();
    ado::TADOConnection& r = *h.recepcioner;
    ASSERT_EQ(tekst("SELECT count(*) FROM PostavkeOpce WHERE BoravisnaPristojbaID IS NOT NULL"), "0");
    r.Execute("UPDATE FakturiranjePoslovneJedinice SET IznosBoravisnePristojbe = 1.60 WHERE ID = " +
              lit(h.jedinica));
    PodaciRezervacije p;
    p.PoslovnaJedinicaID = h.jedinica;
    p.PoslovniPartnerID = h.soba101;
    p.VrstaUslugeID = h.nocenje;
    p.DatumRezervacije = QDate(2026, 5, 2);
    p.Rezervacija = "BP-" + h.jedinica.left(6);
    p.OrganizacijskaJedinica = QStringLiteral("Horvat Ana");
    p.ImeIPrezime = QStringLiteral("Ana Horvat");
    p.Ime = QStringLiteral("Ana");
    p.Prezime = QStringLiteral("Horvat");
    p.SmjestajOdDatuma = QDate(2026, 8, 3);
    p.SmjestajDoDatuma = QDate(2026, 8, 5);
    p.BrojOsoba = 1;
    p.PostotakZaCjenuSmjestaja = *rtl::Currency::parse(QStringLiteral("100"));
    p.JedinicnaCijena = *rtl::Currency::parse(QStringLiteral("100"));
    p.Cijena = *rtl::Currency::parse(QStringLiteral("200"));
    p.PopustPosto = *rtl::Currency::parse(QStringLiteral("0"));
    p.IznosPredujma = *rtl::Currency::parse(QStringLiteral("0"));
    const QString rez = SpremiRezervaciju(r, p);
    ASSERT_FALSE(rez.isEmpty());
    const QString hrvatska = tekst("SELECT CAST(ID AS text) FROM Drzave WHERE Naziv = 'Hrvatska' LIMIT 1");
    RedPrijave g = *UcitajPrijavu(r, rez);
    PripremiPrijavu(r, g, QDateTime(QDate(2026, 8, 3), QTime(14, 0)));
    g[QStringLiteral("Spol")] = QStringLiteral("Z");
    g[QStringLiteral("DatumRodjenja")] = QDate(1990, 1, 1);
    for (const char* s : {"DrzavaRodjenjaID", "DrzavljanstvoID", "DrzavaPrebivalistaID"})
        g[QString::fromLatin1(s)] = hrvatska;
    g[QStringLiteral("MjestoPrebivalista")] = QStringLiteral("Zagreb");
    g[QStringLiteral("VrstaOsobnogDokumentaID")] = tekst(
        "SELECT CAST(ID AS text) FROM VrsteOsobnihDokumenata WHERE Naziv = 'Osobna iskaznica (domaća)'");
    g[QStringLiteral("BrojOsobnogDokumenta")] = QStringLiteral("117000999");
    g[QStringLiteral("KategorijaBoravisnePristojbeID")] =
        KategorijaPoDobi(r, QDate(1990, 1, 1), QDate(2026, 8, 3));
    const QString gost = SpremiPrijavu(r, g);
    RedPrijave o = *UcitajPrijavu(r, gost);
    PripremiOdjavu(o);
    o[QStringLiteral("BoravakDoDatuma")] = QDateTime(QDate(2026, 8, 5), QTime(10, 0));
    o[QStringLiteral("Odjavljen")] = 1;
    SpremiOdjavu(r, o);

    ZahtjevRacuna z;
    z.smjestaji = {rez};
    z.odjave = {gost};
    z.radnaOrganizacijaID = h.ro;
    z.poslovnaJedinicaID = h.jedinica;
    z.dokumentID = tekst("SELECT CAST(ID AS text) FROM FakturiranjeDokumenti WHERE Naziv = 'Računi'");
    z.sobaID = h.soba101;
    z.gostID = rez;
    z.nacinPlacanjaID = tekst("SELECT CAST(ID AS text) FROM FakturiranjeNaciniPlacanja WHERE Oznaka = 'T'");
    z.datum = z.valuta = QDate(2026, 8, 5);
    z.korisnik = r.ExecuteScalar("SELECT CAST(session_user AS text)").toString();
    try {
        NapraviRacun(r, z);
        ADD_FAILURE() << "billed without the tourist tax's goods item";
    } catch (const ERacunRecepcije& e) {
        EXPECT_TRUE(e.poruka().contains(QString::fromUtf8("Program -> Opće postavke -> Ostalo")))
            << e.poruka().toStdString();
        EXPECT_TRUE(e.poruka().contains(QStringLiteral("administrator"))) << e.poruka().toStdString();
    }
    EXPECT_EQ(
        tekst("SELECT count(*) FROM FakturiranjeZaglavlja WHERE PoslovnaJedinicaID = " + lit(h.jedinica)),
        "0");

    // The unit's tax typed 0: no tax is due, so the stay is billed without the item, on its one
    // line of the nights: 2 x 100,00 = 200,00.
    r.Execute("UPDATE FakturiranjePoslovneJedinice SET IznosBoravisnePristojbe = 0 WHERE ID = " +
              lit(h.jedinica));
    NapravljeniRacunRecepcije b;
    try {
        b = NapraviRacun(r, z);
    } catch (const ERacunRecepcije& e) {
        FAIL() << e.poruka().toStdString();
    }
    EXPECT_EQ(
        tekst("SELECT string_agg(CAST(RobaID AS text) || ' ' || IzlaznaKolicina || ' ' || IzlazniIznos, "
              "'; ' ORDER BY RedniBroj) FROM FakturiranjeStavke WHERE ZaglavljeID = " +
              lit(b.id))
            .toStdString(),
        (h.nocenje + " 2.0000 200.0000").toStdString());
    EXPECT_NEAR(b.iznos, 200.00, 1e-9);
}

// The receptionist types the VAT rate of his new service into "PDV:" of the goods register, after
// the classifier "Usluge" put its default (the shipped 25 %) there: the rate typed is the one saved,
// by its name or its mark, left with Tab or Enter; a rate the list does not hold is refused in
// words, the box showing the rate it keeps.
TEST_F(SobeIJedinice, TheVatRateTypedInTheGoodsRegisterIsTheOneSaved) {
    pocetniPodaciInstalacije();
    testsupport::dajOpcePravoKorisniku(QStringLiteral("recepcioner_sobe_jedinice"),
                                       QStringLiteral("MaticniPodaci"));
    const auto sifra = [](const QString& tablica, const QString& uvjet) {
        return tekst("SELECT ID FROM " + tablica + " WHERE " + uvjet + " LIMIT 1");
    };
    const QString jm = sifra("FakturiranjeJediniceMjere", "Oznaka = 'KOM'");
    const QString usluge = sifra("FakturiranjeKlasifikatori", "Naziv = 'Usluge'");
    ASSERT_FALSE(jm.isEmpty());
    ASSERT_FALSE(usluge.isEmpty());
    using Upis = std::function<void(QLineEdit&)>;
    struct Slucaj {
        const char* opis;
        Upis upis;
        const char* stopa; // the mark of the rate saved; nullptr: refused
    };
    const auto tipke = [](const char* tekst, Qt::Key kraj, bool preko) {
        return [=](QLineEdit& e) {
            if (preko)
                e.selectAll();
            else
                e.end(false);
            QTest::keyClicks(&e, QString::fromUtf8(tekst));
            QTest::keyClick(&e, kraj);
        };
    };
    const Slucaj slucajevi[] = {
        {"the name typed after the default's text, then Tab", tipke("PDV 13", Qt::Key_Tab, false), "PDV13"},
        {"the name typed over the default, then Enter", tipke("pdv 5", Qt::Key_Return, true), "PDV5"},
        {"the mark typed over the default, then Tab", tipke("PDV13", Qt::Key_Tab, true), "PDV13"},
        {"the mark pasted, then Enter",
         [](QLineEdit& e) {
             e.selectAll();
             e.insert(QStringLiteral("PDV0"));
             QTest::keyClick(&e, Qt::Key_Return);
         },
         "PDV0"},
        {"a rate the list does not hold, then Tab", tipke("PDV 7", Qt::Key_Tab, true), nullptr},
    };
    int n = 0;
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        const QString oznaka = QStringLiteral("PS%1").arg(++n) + h.jedinica.left(5);
        testsupport::ScriptedDialogs poruke;
        masterdata::TfrmFakturiranjeRobaUsluge f(nullptr, QStringLiteral("Recepcija"), h.ro);
        f.RunCreate();
        f.Pitaj = [](const QString&) { return true; };
        f.show();
        f.activateWindow();
        QApplication::processEvents();
        f.dbnCommand->Button(framework::nbInsert)->click();
        ASSERT_EQ(f.qMain->State(), ado::dsInsert);
        f.qMain->FieldByName("Naziv").SetValue(QString::fromUtf8("Transfer s aerodroma ") + oznaka);
        f.qMain->FieldByName("Oznaka").SetValue(oznaka);
        f.qMain->FieldByName("KlasifikatorID").SetValue(usluge);
        f.qMain->FieldByName("JedinicaMjereID").SetValue(jm);
        f.qMain->FieldByName("Usluga").SetValue(1);
        auto* pdv = f.findChild<QLineEdit*>(QStringLiteral("edtPorezNaDodanuVrijednostID"));
        ASSERT_NE(pdv, nullptr);
        ASSERT_EQ(pdv->text(), QStringLiteral("PDV 25%"));
        pdv->setFocus();
        QApplication::processEvents();
        if (!c.stopa) {
            c.upis(*pdv);
            QApplication::processEvents();
            ASSERT_FALSE(poruke.shown().isEmpty());
            // "7" matches no rate after "PDV ", which begins all four: the box keeps "PDV 7" as typed,
            // and none of the four is taken in its place.
            EXPECT_EQ(poruke.lastText(), QString::fromUtf8("\"PDV 7\" nije na popisu \"PDV\": "
                                                           "odaberite stavku s popisa (F8)."));
            // The row keeps no rate, the box shows none, and the receptionist stays in it.
            EXPECT_TRUE(f.qMain->FieldByName("PorezNaDodanuVrijednostID").IsNull());
            EXPECT_EQ(pdv->text(), QString());
            EXPECT_TRUE(pdv->hasFocus());
            poruke.answer(QMessageBox::No, QString::fromUtf8("Želite spremiti promjene?"));
            f.qMain->Cancel();
            continue;
        }
        c.upis(*pdv);
        QApplication::processEvents();
        f.dbnPC->Button(framework::nbPost)->click();
        ASSERT_EQ(f.qMain->State(), ado::dsBrowse) << poruke.lastText().toStdString();
        EXPECT_EQ(tekst("SELECT z.Oznaka FROM FakturiranjeRoba r JOIN PoreziNaDodanuVrijednostZaglavlja z ON "
                        "z.ID = r.PorezNaDodanuVrijednostID WHERE r.Oznaka = " +
                        lit(oznaka)),
                  QString::fromLatin1(c.stopa));
    }
}

// The partner register's list shows each partner by "Naziv 1" alone, not every column of the table.
TEST_F(SobeIJedinice, ThePartnerRegistersListShowsTheNameAlone) {
    testsupport::ScriptedDialogs poruke;
    poruke.allowUnscriptedNotices(true);
    masterdata::TfrmMaticniPoslovniPartneri f(nullptr, QStringLiteral("Recepcija"), h.ro);
    f.RunCreate();
    f.show();
    QApplication::processEvents();
    QStringList vidljivi;
    for (int c = 0; c < f.grdMain->ColumnCount(); ++c)
        if (!f.grdMain->isColumnHidden(c))
            vidljivi << f.grdMain->ColumnTitle(c);
    EXPECT_EQ(vidljivi, QStringList{QStringLiteral("Naziv 1")});
}

namespace {

// The goods register opened by the receptionist who keeps his services, on a new service row.
struct NovaUsluga {
    testsupport::ScriptedDialogs poruke;
    masterdata::TfrmFakturiranjeRobaUsluge f;
    explicit NovaUsluga(const QString& ro) : f(nullptr, QStringLiteral("Recepcija"), ro) {
        poruke.allowUnscriptedNotices(true);
        f.RunCreate();
        f.Pitaj = [](const QString&) { return false; };
        f.show();
        f.activateWindow();
        QApplication::processEvents();
        f.dbnCommand->Button(framework::nbInsert)->click();
    }
    // Types a text over a box of the window and leaves it with Tab.
    void upisi(const char* polje, const QString& tekst) {
        auto* e = f.findChild<QLineEdit*>(QString::fromLatin1(polje));
        ASSERT_NE(e, nullptr) << polje;
        e->setFocus();
        QApplication::processEvents();
        e->selectAll();
        QTest::keyClicks(e, tekst);
        QTest::keyClick(e, Qt::Key_Tab);
        QApplication::processEvents();
    }
    double cijena(const char* stupac) { return f.qMain->FieldByName(QString::fromLatin1(stupac)).AsFloat(); }
    void spremi() {
        f.dbnPC->Button(framework::nbPost)->click();
        QApplication::processEvents();
    }
};

} // namespace

// The receptionist types the night's price at 13 % and then chooses the classifier "Usluge",
// whose shipped default VAT (25 %) replaces the rate: the prices follow the new rate, the price
// without VAT kept as typed; so they do after a rate typed into "PDV:". Worked by hand, the kuna
// prices at the fixed rate of 7,53450 kuna to the euro:
//   80,00 EUR at 13 %: 80 x 1,13 = 90,40; kuna 80 x 7,5345 = 602,7600 and 90,40 x 7,5345 = 681,12
//   at 25 %: 80 x 1,25 = 100,00; kuna 602,7600 and 100 x 7,5345 = 753,45
//   at 5 %:  80 x 1,05 = 84,00; kuna 602,7600 and 84 x 7,5345 = 632,898 = 632,90
//   113,00 EUR with VAT at 13 %: 113 / 1,13 = 100,0000; at 25 % it is 125,00, kuna 125 x 7,5345 = 941,81
TEST_F(SobeIJedinice, ThePricesFollowTheVatAClassifierOrTheVatBoxPuts) {
    pocetniPodaciInstalacije();
    testsupport::dajOpcePravoKorisniku(QStringLiteral("recepcioner_sobe_jedinice"),
                                       QStringLiteral("MaticniPodaci"));
    const QString jm = tekst("SELECT ID FROM FakturiranjeJediniceMjere WHERE Oznaka = 'KOM' LIMIT 1");
    struct Korak {
        const char* polje; // the box typed into
        const char* tekst;
        double bez, s, kune, kuneSPDV; // the prices in euro and in kuna after it
    };
    struct Slucaj {
        const char* opis;
        std::vector<Korak> koraci;
        const char* stopa; // the mark of the rate saved
    };
    const Slucaj slucajevi[] = {
        {"the price at 13 %, then the classifier",
         {{"edtPorezNaDodanuVrijednostID", "PDV13", 0, 0, 0, 0},
          {"edtCijenaEuro", "80,00", 80, 90.40, 602.76, 681.12},
          {"edtKlasifikatorID", "Usluge", 80, 100.00, 602.76, 753.45}},
         "PDV25"},
        {"the classifier, the price, then 5 % typed into the VAT box",
         {{"edtKlasifikatorID", "Usluge", 0, 0, 0, 0},
          {"edtCijenaEuro", "80,00", 80, 100.00, 602.76, 753.45},
          {"edtPorezNaDodanuVrijednostID", "PDV5", 80, 84.00, 602.76, 632.90}},
         "PDV5"},
        {"the price with VAT at 13 %, then the classifier",
         {{"edtPorezNaDodanuVrijednostID", "PDV13", 0, 0, 0, 0},
          {"edtCijenaSPDVEuro", "113,00", 100, 113.00, 753.45, 851.40},
          {"edtKlasifikatorID", "Usluge", 100, 125.00, 753.45, 941.81}},
         "PDV25"},
    };
    int n = 0;
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        const QString oznaka = QStringLiteral("PC%1").arg(++n) + h.jedinica.left(5);
        NovaUsluga u(h.ro);
        ASSERT_EQ(u.f.qMain->State(), ado::dsInsert) << u.poruke.lastText().toStdString();
        u.f.qMain->FieldByName("Naziv").SetValue(QString::fromUtf8("Noćenje ") + oznaka);
        u.f.qMain->FieldByName("Oznaka").SetValue(oznaka);
        u.f.qMain->FieldByName("JedinicaMjereID").SetValue(jm);
        for (const Korak& k : c.koraci) {
            SCOPED_TRACE(k.polje);
            u.upisi(k.polje, QString::fromUtf8(k.tekst));
            if (k.bez == 0)
                continue;
            EXPECT_NEAR(u.cijena("CijenaEuro"), k.bez, 1e-9);
            EXPECT_NEAR(u.cijena("CijenaSPDVEuro"), k.s, 1e-9);
            EXPECT_NEAR(u.cijena("Cijena"), k.kune, 1e-9);
            EXPECT_NEAR(u.cijena("CijenaSPDV"), k.kuneSPDV, 1e-9);
        }
        u.spremi();
        ASSERT_EQ(u.f.qMain->State(), ado::dsBrowse) << u.poruke.lastText().toStdString();
        const Korak& zadnji = c.koraci.back();
        EXPECT_EQ(tekst("SELECT z.Oznaka || ' ' || r.CijenaEuro::numeric(19,2) || ' ' || "
                        "r.CijenaSPDVEuro::numeric(19,2) FROM FakturiranjeRoba r JOIN "
                        "PoreziNaDodanuVrijednostZaglavlja z ON z.ID = r.PorezNaDodanuVrijednostID WHERE "
                        "r.Oznaka = " +
                        lit(oznaka)),
                  QString::fromLatin1(c.stopa) + " " + QString::number(zadnji.bez, 'f', 2) + " " +
                      QString::number(zadnji.s, 'f', 2));
    }
}

// A night saved by the earlier program with its price worked at 13 % beside 25 % (80,00 and 90,40)
// keeps its prices through an edit that changes neither a price, a deposit nor the VAT (a second
// name). An edit that changes the deposit (0,50) checks them: the save names the price with VAT the
// rate gives (80 x 1,25 + 0,50 = 100,50) and keeps the row in edit; once that price is typed
// ((100,50 - 0,50) / 1,25 = 80,0000) the save goes through.
TEST_F(SobeIJedinice, PricesThatDisagreeWithTheVatAreNotSaved) {
    pocetniPodaciInstalacije();
    testsupport::dajOpcePravoKorisniku(QStringLiteral("recepcioner_sobe_jedinice"),
                                       QStringLiteral("MaticniPodaci"));
    const QString oznaka = "PN" + h.jedinica.left(6);
    testsupport::connOwner().Execute(
        "INSERT INTO FakturiranjeRoba (Naziv, Oznaka, JedinicaMjereID, KlasifikatorID, "
        "PorezNaDodanuVrijednostID, Usluga, StatusAktivnosti, CijenaEuro, CijenaSPDVEuro) SELECT 'Noćenje " +
        oznaka + "', " + lit(oznaka) +
        ", (SELECT ID FROM FakturiranjeJediniceMjere WHERE Oznaka = 'KOM' LIMIT 1), (SELECT ID FROM "
        "FakturiranjeKlasifikatori WHERE Naziv = 'Usluge' LIMIT 1), (SELECT ID FROM "
        "PoreziNaDodanuVrijednostZaglavlja WHERE Oznaka = 'PDV25'), 1, 0, 80, 90.40");
    testsupport::ScriptedDialogs poruke;
    poruke.allowUnscriptedNotices(true);
    masterdata::TfrmFakturiranjeRobaUsluge f(nullptr, QStringLiteral("Recepcija"), h.ro);
    f.RunCreate();
    f.Pitaj = [](const QString&) { return false; };
    f.show();
    QApplication::processEvents();
    ASSERT_TRUE(f.qMain->Locate(QStringLiteral("Oznaka"), oznaka));
    f.dbnCommand->Button(framework::nbEdit)->click();
    ASSERT_EQ(f.qMain->State(), ado::dsEdit) << poruke.lastText().toStdString();
    f.qMain->FieldByName("Naziv2").SetValue(QStringLiteral("Sobe s pogledom"));
    f.dbnPC->Button(framework::nbPost)->click();
    ASSERT_EQ(f.qMain->State(), ado::dsBrowse) << poruke.lastText().toStdString();
    EXPECT_EQ(
        tekst("SELECT Naziv2 || ' ' || CijenaSPDVEuro::numeric(19,2) FROM FakturiranjeRoba WHERE Oznaka = " +
              lit(oznaka)),
        QStringLiteral("Sobe s pogledom 90.40"));
    f.dbnCommand->Button(framework::nbEdit)->click();
    ASSERT_EQ(f.qMain->State(), ado::dsEdit) << poruke.lastText().toStdString();
    f.qMain->FieldByName("AmbalazaIznosPovratneNaknadeEUR").SetValue(0.5);
    f.dbnPC->Button(framework::nbPost)->click();
    EXPECT_EQ(f.qMain->State(), ado::dsEdit);
    EXPECT_EQ(
        poruke.lastText(),
        QString::fromUtf8("Cijena s PDV-om (EUR) 90,40 ne odgovara cijeni bez PDV-a 80,0000 uz PDV 25 %: s "
                          "tim PDV-om iznosi 100,50.\r\nUpišite cijenu ponovo ili odaberite drugi PDV."));
    EXPECT_EQ(
        tekst("SELECT CijenaSPDVEuro::numeric(19,2) FROM FakturiranjeRoba WHERE Oznaka = " + lit(oznaka)),
        QStringLiteral("90.40"));
    auto* s = f.findChild<QLineEdit*>(QStringLiteral("edtCijenaSPDVEuro"));
    ASSERT_NE(s, nullptr);
    s->setFocus();
    s->selectAll();
    QTest::keyClicks(s, QStringLiteral("100,50"));
    QTest::keyClick(s, Qt::Key_Tab);
    QApplication::processEvents();
    f.dbnPC->Button(framework::nbPost)->click();
    ASSERT_EQ(f.qMain->State(), ado::dsBrowse) << poruke.lastText().toStdString();
    EXPECT_EQ(tekst("SELECT CijenaEuro::numeric(19,2) || ' ' || CijenaSPDVEuro::numeric(19,2) FROM "
                    "FakturiranjeRoba WHERE Oznaka = " +
                    lit(oznaka)),
              QStringLiteral("80.00 100.50"));
}

// A new service saved with its required fields missing names all of them in one message, in the
// order of the page; the receptionist fills one and the next save names those still missing.
TEST_F(SobeIJedinice, TheMissingRequiredFieldsAreNamedInOneMessage) {
    pocetniPodaciInstalacije();
    testsupport::dajOpcePravoKorisniku(QStringLiteral("recepcioner_sobe_jedinice"),
                                       QStringLiteral("MaticniPodaci"));
    const QString jm = tekst("SELECT ID FROM FakturiranjeJediniceMjere WHERE Oznaka = 'KOM' LIMIT 1");
    const QString usluge = tekst("SELECT ID FROM FakturiranjeKlasifikatori WHERE Naziv = 'Usluge' LIMIT 1");
    NovaUsluga u(h.ro);
    ASSERT_EQ(u.f.qMain->State(), ado::dsInsert) << u.poruke.lastText().toStdString();
    const QString oznaka = "PO" + h.jedinica.left(6);
    u.f.qMain->FieldByName("Oznaka").SetValue(oznaka);
    struct Slucaj {
        std::function<void()> upis;
        const char* poruka; // nullptr: saved
    };
    const Slucaj slucajevi[] = {
        {[] {},
         "Niste upisali naziv.\r\nNiste izabrali jedinicu mjere.\r\nNiste izabrali klasifikator.\r\nNiste "
         "izabrali PDV."},
        {[&] { u.f.qMain->FieldByName("Naziv").SetValue(QStringLiteral("Transfer ") + oznaka); },
         "Niste izabrali jedinicu mjere.\r\nNiste izabrali klasifikator.\r\nNiste izabrali PDV."},
        // The classifier brings its default VAT.
        {[&] { u.f.qMain->FieldByName("KlasifikatorID").SetValue(usluge); },
         "Niste izabrali jedinicu mjere."},
        {[&] { u.f.qMain->FieldByName("JedinicaMjereID").SetValue(jm); }, nullptr},
    };
    for (const Slucaj& c : slucajevi) {
        c.upis();
        const int prije = u.poruke.shown().size();
        u.spremi();
        if (!c.poruka) {
            EXPECT_EQ(u.f.qMain->State(), ado::dsBrowse) << u.poruke.lastText().toStdString();
            break;
        }
        EXPECT_EQ(u.f.qMain->State(), ado::dsInsert);
        ASSERT_EQ(u.poruke.shown().size(), prije + 1);
        EXPECT_EQ(u.poruke.lastText(), QString::fromUtf8(c.poruka));
    }
    EXPECT_EQ(tekst("SELECT count(*) FROM FakturiranjeRoba WHERE Oznaka = " + lit(oznaka)), "1");
}
