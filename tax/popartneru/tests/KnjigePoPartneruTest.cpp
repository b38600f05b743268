// The books by business partner as the bookkeeper prints them through the form, each against a
// table worked by hand: the general ledger's received invoices of two months grouped by
// supplier, with the carry-forward from January and the rates without turnover hidden; the
// non-profit book of an empty period; the craftsmen's issued invoices of two books with the
// consumption tax taken off the amounts and the exempt columns without turnover hidden; and the
// refusals of bad input, which write no report.
#include "KnjigePoPartneruFixture.h"
#include "tax/ura/KnjigeUlaznihRacuna_v202301.h"

#include <QTimer>

using namespace popartnerutest;
using namespace tax::popartneru;

namespace {

TEST_F(KnjigePoPartneru, PrimljeniRacuniGlavneKnjigePoDobavljacu) {
    const PodaciSuite& s = suite();
    postavke("Financijsko", {2026, 1, 1}, {2026, 12, 31}, s.ura);
    const QString alfa = partner("Alfa", "Split"), beta = partner("Beta", "Zadar");
    // January: the carry-forward of the period February to March.
    racun("Financijsko", "URA", {2026, 1, 15}, s.ura, alfa,
          {{"Osnovica25", "100"}, {"Pretporez25MSO", "25"}, {"UkupniIznos", "125"}});
    racun("Financijsko", "URA", {2026, 2, 10}, s.ura, beta,
          {{"Osnovica13", "200"}, {"Pretporez13MSO", "26"}, {"UkupniIznos", "226"}});
    racun("Financijsko", "URA", {2026, 2, 20}, s.ura, alfa,
          {{"Osnovica25", "400"}, {"Pretporez25MSO", "100"}, {"UkupniIznos", "500"}});
    racun("Financijsko", "URA", {2026, 3, 5}, s.eu, alfa,
          {{"Neoporezivo", "10"}, {"Osnovica25", "80"}, {"Pretporez25NMSO", "20"}, {"UkupniIznos", "110"}});
    // After the period.
    racun("Financijsko", "URA", {2026, 4, 1}, s.ura, beta,
          {{"Osnovica5", "1000"}, {"Pretporez5MSO", "50"}, {"UkupniIznos", "1050"}});

    auto* f = forma<TfrmFinancijskoIspisKnjigaURAPoPoslovnomPartneru>({2026, 2, 1}, {2026, 3, 31});
    EXPECT_EQ(f->windowTitle(), "Financijsko knjigovodstvo - Knjiga URA po poslovnom partneru");
    // The default book is chosen on opening; "Sve" takes every book.
    EXPECT_TRUE(f->rbKnjigaJedna->isChecked());
    f->rbKnjigaSve->click();
    f->btnPrikazi->click();
    const QString html = stranica();
    // Rates 13 and 25 % have bases in the period; cells: not taxable, 13 %, 25 %, total, input VAT,
    // then 13 % and 25 % deductible and not.
    EXPECT_TRUE(html.contains(">DOBAVLJAČ (ISPORUČITELJ DOBARA ILI USLUGA)</th>")) << html.toStdString();
    EXPECT_TRUE(html.contains("colspan=\"7\">DOBAVLJAČ") && html.contains("colspan=\"4\">PRETPOREZ"));
    EXPECT_TRUE(html.contains(">Datum<br>izdavanja</th>"));
    const QList<QStringList> alfaRedovi = iznosi(html, {"<td class=\"cell\"", ime("Alfa") + "<br>Split"});
    ASSERT_EQ(alfaRedovi.size(), 2);
    EXPECT_EQ(alfaRedovi[0],
              QStringList({"0,00", "0,00", "400,00", "500,00", "100,00", "0,00", "0,00", "100,00", "0,00"}));
    EXPECT_EQ(alfaRedovi[1],
              QStringList({"10,00", "0,00", "80,00", "110,00", "20,00", "0,00", "0,00", "0,00", "20,00"}));
    EXPECT_EQ(iznosi(html, {"class=\"sum\"", ">" + ime("Alfa") + "</td>"}),
              QList<QStringList>(
                  {{"10,00", "0,00", "480,00", "610,00", "120,00", "0,00", "0,00", "100,00", "20,00"}}));
    EXPECT_EQ(
        iznosi(html, {"class=\"sum\"", ">" + ime("Beta") + "</td>"}),
        QList<QStringList>({{"0,00", "200,00", "0,00", "226,00", "26,00", "26,00", "0,00", "0,00", "0,00"}}));
    // The total holds January's carry-forward.
    EXPECT_EQ(iznosi(html, {">Ukupno:</td>"}),
              QList<QStringList>(
                  {{"10,00", "200,00", "580,00", "961,00", "171,00", "26,00", "0,00", "125,00", "20,00"}}));
    // Alfa's rows come before Beta's.
    EXPECT_LT(html.indexOf(">" + ime("Alfa") + "</td>"), html.indexOf(">" + ime("Beta") + "</td>"));
    EXPECT_TRUE(f->btnPrikazi->isEnabled());

    // One book: the EU book's row and its carry-forward are left out; only the totals.
    f->leKnjiga->setText(tekst("SELECT Naziv FROM PorezneKnjige WHERE ID = " + lit(s.ura)));
    f->cbIspisiSamoUkupnoZaPP->click();
    f->btnPrikazi->click();
    const QString jedna = stranica();
    EXPECT_TRUE(iznosi(jedna, {"<td class=\"cell\""}).isEmpty());
    EXPECT_EQ(iznosi(jedna, {"class=\"sum\"", ">" + ime("Alfa") + "</td>"}),
              QList<QStringList>(
                  {{"0,00", "0,00", "400,00", "500,00", "100,00", "0,00", "0,00", "100,00", "0,00"}}));
    EXPECT_EQ(iznosi(jedna, {">Ukupno:</td>"}),
              QList<QStringList>(
                  {{"0,00", "200,00", "500,00", "851,00", "151,00", "26,00", "0,00", "125,00", "0,00"}}));
}

TEST_F(KnjigePoPartneru, NeprofitnaKnjigaPraznogRazdoblja) {
    const PodaciSuite& s = suite();
    postavke("Neprofitno", {2026, 1, 1}, {2026, 12, 31}, s.ura);
    const QString alfa = partner("Alfa", "Split");
    racun("Neprofitno", "URA", {2026, 1, 15}, s.ura, alfa,
          {{"Osnovica25", "100"}, {"Pretporez25MSO", "25"}, {"UkupniIznos", "125"}});
    // A row of the general ledger is another ledger's.
    racun("Financijsko", "URA", {2026, 2, 15}, s.ura, alfa, {{"Neoporezivo", "7"}, {"UkupniIznos", "7"}});

    auto* f = forma<TfrmNeprofitnoIspisKnjigaURAPoPoslovnomPartneru>({2026, 2, 1}, {2026, 2, 28});
    EXPECT_EQ(f->btnDatumDanasnji, nullptr);
    f->btnPrikazi->click();
    const QString html = stranica();
    // No turnover: no rate, the supplier's heading over five columns, the carry-forward alone.
    EXPECT_TRUE(html.contains("colspan=\"5\">DOBAVLJAČ")) << html.toStdString();
    EXPECT_FALSE(html.contains("POREZNA OSNOVICA"));
    EXPECT_FALSE(html.contains("PRETPOREZ"));
    EXPECT_TRUE(html.contains(">Nadnevak<br>izdavanja</th>"));
    EXPECT_TRUE(html.contains("<title>Neprofitno knjigovodstvo - "));
    EXPECT_TRUE(iznosi(html, {"<td class=\"cell\""}).isEmpty());
    EXPECT_TRUE(iznosi(html, {"border-bottom: solid 1px black; text-align: left"}).isEmpty());
    EXPECT_EQ(iznosi(html, {">Ukupno:</td>"}), QList<QStringList>({{"0,00", "125,00", "25,00"}}));

    // The period of the row: the subtotal is labelled with the whole partner text.
    f->dtpOdDatuma->SetDate(QDate(2026, 1, 1));
    f->btnPrikazi->click();
    EXPECT_EQ(iznosi(stranica(), {"class=\"sum\"", ">" + ime("Alfa") + "<br>Split</td>"}),
              QList<QStringList>({{"0,00", "100,00", "125,00", "25,00", "25,00", "0,00"}}));
}

TEST_F(KnjigePoPartneru, IzdaniRacuniObrtnikaSPorezomNaPotrosnju) {
    const PodaciSuite& s = suite();
    testsupport::connOwner().Execute("UPDATE RadneOrganizacije SET PorezNaPotrosnju = 1 WHERE ID = " +
                                     lit(ro));
    postavke("Obrtnici", {2026, 1, 1}, {2026, 12, 31}, {}, s.ira);
    const QString gama = partner("Gama", "Pula");
    racun("Obrtnici", "IRA", {2026, 1, 10}, s.ira, gama,
          {{"UkupanIznos", "220"}, {"Osnovica25", "160"}, {"Porez25", "40"}, {"PorezNaPotrosnju", "20"}});
    racun("Obrtnici", "IRA", {2026, 2, 3}, s.ira, gama,
          {{"UkupanIznos", "110"}, {"Osnovica25", "80"}, {"Porez25", "20"}, {"PorezNaPotrosnju", "10"}});
    racun("Obrtnici", "IRA", {2026, 2, 9}, s.bla, gama, {{"UkupanIznos", "50"}, {"OslobodjenoIzvoz", "50"}});

    auto* f = forma<TfrmObrtniciIspisKnjigaIRAPoPoslovnomPartneru>({2026, 2, 1}, {2026, 2, 28});
    // The entity pays consumption tax: both of its options are on.
    ASSERT_NE(f->cbIspisKolonaPorezNaPotrosnju, nullptr);
    EXPECT_TRUE(f->cbIspisKolonaPorezNaPotrosnju->isChecked());
    EXPECT_TRUE(f->cbPrikaziUkupnoUmanjenoZaPorezNaPotrosnju->isChecked());
    f->rbKnjigaSve->click();
    f->btnPrikazi->click();
    const QString html = stranica();
    // Cells: amount, not subject, export, 25 % base and VAT, consumption tax.
    EXPECT_TRUE(html.contains("colspan=\"1\">OSLOBOĐENO</th>")) << html.toStdString();
    EXPECT_TRUE(html.contains("colspan=\"2\">OPOREZIVO</th>"));
    EXPECT_TRUE(html.contains(">Porez<br>na<br>potrošnju</th>"));
    const QList<QStringList> redovi = iznosi(html, {"<td class=\"cell\"", ime("Gama") + "<br>Pula"});
    ASSERT_EQ(redovi.size(), 2);
    EXPECT_EQ(redovi[0], QStringList({"100,00", "0,00", "0,00", "80,00", "20,00", "10,00"}));
    EXPECT_EQ(redovi[1], QStringList({"50,00", "0,00", "50,00", "0,00", "0,00", "0,00"}));
    // The craftsmen's first cell is the voucher's number alone.
    EXPECT_TRUE(html.contains("<td class=\"cell\" style=\"text-align: right\">2</td>"));
    EXPECT_EQ(iznosi(html, {"class=\"sum\"", ime("Gama") + "<br>Pula</td>"}),
              QList<QStringList>({{"150,00", "0,00", "50,00", "80,00", "20,00", "10,00"}}));
    EXPECT_EQ(iznosi(html, {">Ukupno:</td>"}),
              QList<QStringList>({{"350,00", "0,00", "50,00", "240,00", "60,00", "30,00"}}));
    // The craftsmen's viewer prints with its own margins.
    framework::izvjestaj::TfrmIzvjestaj* p = pregled();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->FMarginTop, "0.19685");
    EXPECT_EQ(p->FMarginLeft, "0.39370");
    EXPECT_TRUE(p->FHeader.isEmpty());

    // Without the reduction and the column the amounts are whole.
    f->cbPrikaziUkupnoUmanjenoZaPorezNaPotrosnju->click();
    f->cbIspisKolonaPorezNaPotrosnju->click();
    f->btnPrikazi->click();
    const QString cijeli = stranica();
    EXPECT_FALSE(cijeli.contains("potrošnju</th>"));
    EXPECT_EQ(iznosi(cijeli, {">Ukupno:</td>"}),
              QList<QStringList>({{"380,00", "0,00", "50,00", "240,00", "60,00"}}));
}

// The non-profit issued-invoice book: no consumption tax, the options group "Ispis:", rows
// without a partner as one group at the start, the subtotal labelled with the whole partner text.
TEST_F(KnjigePoPartneru, NeprofitniIzdaniRacuniBezPartneraNaPocetku) {
    const PodaciSuite& s = suite();
    postavke("Neprofitno", {2026, 1, 1}, {2026, 12, 31}, {}, s.ira);
    const QString sigma = partner("Sigma", "Osijek");
    racun("Neprofitno", "IRA", {2026, 5, 4}, s.ira, sigma,
          {{"UkupanIznos", "125"}, {"Osnovica25", "100"}, {"Porez25", "25"}, {"PorezNaPotrosnju", "9"}});
    racun("Neprofitno", "IRA", {2026, 5, 6}, s.ira, {},
          {{"UkupanIznos", "40"}, {"NePodlijezeOporezivanju", "40"}});
    racun("Neprofitno", "IRA", {2026, 5, 7}, s.ira, {},
          {{"UkupanIznos", "60"}, {"NePodlijezeOporezivanju", "60"}});

    auto* f = forma<TfrmNeprofitnoIspisKnjigaIRAPoPoslovnomPartneru>({2026, 5, 1}, {2026, 5, 31});
    EXPECT_EQ(f->cbIspisKolonaPorezNaPotrosnju, nullptr);
    EXPECT_EQ(f->cbPrikaziUkupnoUmanjenoZaPorezNaPotrosnju, nullptr);
    f->btnPrikazi->click();
    const QString html = stranica();
    EXPECT_FALSE(html.contains("potrošnju")) << html.toStdString();
    // Cells: amount, not subject, 25 % base and VAT; the group without a partner comes first.
    const QList<QStringList> podzbrojevi = iznosi(html, {"border-bottom: solid 1px black; text-align: left"});
    ASSERT_EQ(podzbrojevi.size(), 2);
    EXPECT_EQ(podzbrojevi[0], QStringList({"100,00", "100,00", "0,00", "0,00"}));
    EXPECT_EQ(podzbrojevi[1], QStringList({"125,00", "0,00", "100,00", "25,00"}));
    EXPECT_TRUE(html.contains("text-align: left\"><br></td>"));
    EXPECT_TRUE(html.contains("text-align: left\">" + ime("Sigma") + "<br>Osijek</td>"));
    EXPECT_EQ(iznosi(html, {">Ukupno:</td>"}), QList<QStringList>({{"225,00", "100,00", "100,00", "25,00"}}));
}

TEST_F(KnjigePoPartneru, PogresanUnosNePiseIzvjestaj) {
    postavke("Financijsko", {2026, 1, 1}, {2026, 12, 31});
    const struct {
        const char* slucaj;
        std::function<void(TfrmIspisKnjigePoPoslovnomPartneru*)> postavi;
        QString poruka;
    } slucajevi[] = {
        {"no from-date", [](auto* f) { f->dtpOdDatuma->SetDate(QVariant()); },
         "Period nije ispravno upisan."},
        {"a mistyped to-date", [](auto* f) { f->dtpDoDatuma->SetText("31.02.2026."); },
         "Period nije ispravno upisan."},
        {"one book, none named",
         [](auto* f) {
             f->leKnjiga->clear();
             f->rbKnjigaJedna->click();
         },
         "Niste odabrali knjigu IRA."},
        // A typed name of no book is not taken for the book the list stands on.
        {"one book, a name of none", [](auto* f) { f->leKnjiga->setText("I-RA nepostojeća"); },
         "Niste odabrali knjigu IRA."},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.slucaj);
        auto* f = forma<TfrmFinancijskoIspisKnjigaIRAPoPoslovnomPartneru>({2026, 2, 1}, {2026, 2, 28});
        c.postavi(f);
        QFile::remove(framework::izvjestaj::reportEnvironment().reportFile(false));
        dialogs.clear();
        f->btnPrikazi->click();
        ASSERT_EQ(dialogs.shown().size(), 1);
        EXPECT_EQ(dialogs.lastText(), c.poruka);
        EXPECT_FALSE(QFile::exists(framework::izvjestaj::reportEnvironment().reportFile(false)));
        EXPECT_TRUE(f->btnPrikazi->isEnabled());
    }
    // A period over two home currencies.
    auto* f = forma<TfrmFinancijskoIspisKnjigaURAPoPoslovnomPartneru>({2022, 12, 1}, {2023, 1, 31});
    QFile::remove(framework::izvjestaj::reportEnvironment().reportFile(false));
    dialogs.clear();
    f->btnPrikazi->click();
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_TRUE(dialogs.lastText().contains("U traženom periodu datuma valuta nije ista."))
        << dialogs.lastText().toStdString();
    EXPECT_FALSE(QFile::exists(framework::izvjestaj::reportEnvironment().reportFile(false)));
}

// The received-invoice book shares the report file with the books by partner: pressed while a
// book by partner writes its rows, it is refused, and the book by partner is written whole.
TEST_F(KnjigePoPartneru, KnjigaUlaznihRacunaCekaKnjiguPoPartneru) {
    const PodaciSuite& s = suite();
    postavke("Financijsko", {2026, 1, 1}, {2026, 12, 31}, s.ura);
    const QString alfa = partner("Alfa", "Split");
    for (int d = 1; d <= 3; ++d)
        racun("Financijsko", "URA", {2026, 2, d}, s.ura, alfa,
              {{"Neoporezivo", "10"}, {"UkupniIznos", "10"}});
    auto* f = forma<TfrmFinancijskoIspisKnjigaURAPoPoslovnomPartneru>({2026, 2, 1}, {2026, 2, 28});
    auto* ura = new tax::ura::TfrmFinancijskoIspisKnjigaUlaznihRacuna_v202301(nullptr);
    prozori.emplace_back(ura);
    ura->RunCreate();
    ura->show();
    // Pressed while the rows are written.
    QTimer::singleShot(0, ura->btnPrikazi, &QPushButton::click);
    dialogs.clear();
    f->btnPrikazi->click();
    QStringList poruke;
    for (const auto& p : dialogs.shown())
        poruke << p.text;
    EXPECT_EQ(poruke.join(" | ").toStdString(),
              "Izvještaj se upravo ispisuje u drugom prozoru.\r\nPričekajte da ispis završi pa ponovite.");
    const QString html = stranica();
    EXPECT_EQ(iznosi(html, {">Ukupno:</td>"}), QList<QStringList>({{"30,00", "30,00", "0,00"}}))
        << html.toStdString();
    EXPECT_TRUE(html.trimmed().endsWith("</html>"));
    EXPECT_TRUE(ura->btnPrikazi->isEnabled());
    EXPECT_TRUE(f->btnPrikazi->isEnabled());
}

// Each ledger opens on the user's default book, also when it is not the first by name, and the
// print takes that book alone.
TEST_F(KnjigePoPartneru, ZadanaKnjigaKojaNijePrva) {
    const PodaciSuite& s = suite();
    const struct {
        const char* prefiks;
        std::function<TfrmIspisKnjigePoPoslovnomPartneru*()> otvori;
    } slucajevi[] = {
        {"Financijsko",
         [&] {
             return forma<TfrmFinancijskoIspisKnjigaURAPoPoslovnomPartneru>({2026, 3, 1}, {2026, 3, 31});
         }},
        {"Neprofitno",
         [&] {
             return forma<TfrmNeprofitnoIspisKnjigaURAPoPoslovnomPartneru>({2026, 3, 1}, {2026, 3, 31});
         }},
        {"Obrtnici",
         [&] {
             return forma<TfrmObrtniciIspisKnjigaURAPoPoslovnomPartneru>({2026, 3, 1}, {2026, 3, 31});
         }},
    };
    const QString alfa = partner("Alfa", "Split");
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.prefiks);
        postavke(c.prefiks, {2026, 1, 1}, {2026, 12, 31}, s.eu);
        racun(c.prefiks, "URA", {2026, 3, 2}, s.ura, alfa, {{"Neoporezivo", "7"}, {"UkupniIznos", "7"}});
        racun(c.prefiks, "URA", {2026, 3, 3}, s.eu, alfa, {{"Neoporezivo", "40"}, {"UkupniIznos", "40"}});
        TfrmIspisKnjigePoPoslovnomPartneru* f = c.otvori();
        EXPECT_EQ(f->leKnjiga->text(), tekst("SELECT Naziv FROM PorezneKnjige WHERE ID = " + lit(s.eu)));
        EXPECT_TRUE(f->rbKnjigaJedna->isChecked());
        f->btnPrikazi->click();
        EXPECT_EQ(iznosi(stranica(), {">Ukupno:</td>"}), QList<QStringList>({{"40,00", "40,00", "0,00"}}));
        testsupport::vlasnikVeze(db()).Execute(QStringLiteral("DELETE FROM %1Postavke WHERE UserID = %2")
                                                   .arg(QLatin1String(c.prefiks))
                                                   .arg(s.uid));
    }
}

} // namespace
