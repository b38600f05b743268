// The received-invoice books of the non-profit ledger and of the craftsmen's books as the
// bookkeeper prints them through their forms, against tables worked by hand: the paid book of a
// quarter with its carry-forward of linked invoices and a payment's share taken from what its link
// matched (also one payment of two invoices, and one the ledger's matching closed against a whole
// invoice and part of another); the unpaid book; the craftsmen's paid book of a month with the
// payments through the book of receipts and expenses (also of an invoice booked earlier in the
// year), a settlement through the "TEM" book and the carry-forward of what the year paid before the
// month; the craftsmen's unpaid book with the rest of an invoice settled in part; on cash-basis VAT the
// non-profit book of a month with an invoice of an earlier month paid in it.
#include "KnjigaURAFixture.h"

#include "crafts/RegistriObrtnika.h"
#include "framework/izvjestaj/TfrmIzvjestaj.h"
#include "platform/ado/TADOQuery.h"

using namespace uratest;

namespace {

// The amounts of the page's lines that hold the text, line by line.
QList<QStringList> iznosi(const QString& html, const QString& tekst) {
    static const QRegularExpression celija(">(-?[0-9.]+,[0-9]{2})</td>");
    QList<QStringList> r;
    for (const QString& redak : html.split("\r\n"))
        if (redak.contains(tekst)) {
            QStringList c;
            for (auto m = celija.globalMatch(redak); m.hasNext();)
                c << m.next().captured(1);
            r << c;
        }
    return r;
}

QStringList jedan(const QString& html, const QString& tekst) {
    const QList<QStringList> r = iznosi(html, tekst);
    return r.size() == 1 ? r.front() : QStringList{QString::number(r.size()) + " redaka"};
}

class KnjigaURAVarijante : public KnjigaURA {};

TEST_F(KnjigaURAVarijante, NeprofitnaKnjigaPlacenihINeplacenih) {
    knjigovodstvo = "Neprofitno";
    const PodaciSuite& s = suite();
    const QString p = partner("Dobavljač", s.hr, "69435151530");
    // March: before the quarter, paid in March.
    const QString a = racun({2026, 3, 10}, s.uraHR, p, "A-1",
                            {{"Osnovica25", "100"}, {"Pretporez25MSO", "25"}, {"UkupniIznos", "125"}});
    placanje({2026, 3, 20}, a, "125");
    // The quarter: one paid through an item whose debit is 50,00, one not paid.
    const QString b = racun({2026, 4, 10}, s.uraHR, p, "B-1",
                            {{"Osnovica25", "100"}, {"Pretporez25MSO", "25"}, {"UkupniIznos", "125"}});
    placanje({2026, 5, 2}, b, "50");
    racun({2026, 5, 5}, s.uraHR, p, "C-1",
          {{"Neoporezivo", "30"}, {"Osnovica0", "50"}, {"UkupniIznos", "80"}});

    auto* f = forma<tax::ura::TfrmNeprofitnoIspisKnjigaUlaznihRacuna_v202301>({2026, 4, 1}, {2026, 6, 30});
    EXPECT_EQ(f->windowTitle(), "Neprofitno knjigovodstvo - Knjiga ulaznih računa (v.2023.01)");
    EXPECT_EQ(f->edtIspisPortretBrojStavki->text(), "30");
    EXPECT_TRUE(f->rbSvi->isChecked());
    f->rbPlaceni->click();
    f->btnPrikazi->click();
    const QString html = stranica();
    // Cells: not taxable, 0 %, 25 %, total, input VAT, 25 % deductible and not.
    EXPECT_TRUE(html.contains(">DOBAVLJAČ (ispor. dobra/usluge)</th>")) << html.toStdString();
    EXPECT_EQ(jedan(html, ">DONOS</td>"),
              QStringList({"0,00", "0,00", "100,00", "125,00", "25,00", "25,00", "0,00"}));
    EXPECT_EQ(jedan(html, ">DONOS PLAĆENI</td>"),
              QStringList({"0,00", "0,00", "100,00", "125,00", "25,00", "25,00", "0,00"}));
    EXPECT_EQ(jedan(html, ">PLAĆENO:</td>"),
              QStringList({"0,00", "0,00", "40,00", "50,00", "10,00", "10,00", "0,00"}));
    EXPECT_EQ(jedan(html, ">U periodu:</td>"),
              QStringList({"30,00", "50,00", "100,00", "205,00", "25,00", "25,00", "0,00"}));
    EXPECT_EQ(jedan(html, ">Plaćeno u periodu:</td>"),
              QStringList({"0,00", "0,00", "40,00", "50,00", "10,00", "10,00", "0,00"}));
    EXPECT_EQ(jedan(html, ">Ukupno:</td>"),
              QStringList({"30,00", "50,00", "200,00", "330,00", "50,00", "50,00", "0,00"}));
    EXPECT_EQ(jedan(html, ">Ukupno plaćeno:</td>"),
              QStringList({"0,00", "0,00", "140,00", "175,00", "35,00", "35,00", "0,00"}));

    // Unpaid: the invoice with a link is left out, whatever its amount.
    f->rbNeplaceni->click();
    f->btnPrikazi->click();
    const QString neplaceni = stranica();
    EXPECT_FALSE(neplaceni.contains(">B-1<br>"));
    EXPECT_TRUE(neplaceni.contains(">C-1<br>URA ")) << neplaceni.toStdString();
    EXPECT_TRUE(iznosi(neplaceni, ">PLAĆENO:</td>").isEmpty());
    EXPECT_EQ(jedan(neplaceni, ">U periodu:</td>"),
              QStringList({"30,00", "50,00", "0,00", "80,00", "0,00", "0,00", "0,00"}));
    EXPECT_EQ(jedan(neplaceni, ">Ukupno:</td>"),
              QStringList({"30,00", "50,00", "100,00", "205,00", "25,00", "25,00", "0,00"}));
}

TEST_F(KnjigaURAVarijante, KnjigaObrtnikaPlacenihSDonosomPlacenih) {
    knjigovodstvo = "Obrtnici";
    const PodaciSuite& s = suite();
    const QString p = partner("Dobavljač", s.hr, "69435151530");
    const Iznosi sto{{"Osnovica25", "80"}, {"Pretporez25MSO", "20"}, {"UkupniIznos", "100"}};
    // January, half paid in February and 30,00 in March.
    const QString x = racun({2026, 1, 10}, s.uraHR, p, "X-1", sto);
    placanje({2026, 2, 5}, x, "50", 1, s.kpi);
    placanje({2026, 3, 10}, x, "30", 1, s.kpi);
    // March: 40,00 through the receipts-and-expenses book, 10,00 not recognised.
    const QString y = racun({2026, 3, 5}, s.uraHR, p, "Y-1", sto);
    placanje({2026, 3, 20}, y, "40", 1, s.kpi);
    placanje({2026, 3, 25}, y, "10", 1, s.tem);
    racun({2026, 3, 15}, s.uraHR, p, "Z-1", {{"Neoporezivo", "50"}, {"UkupniIznos", "50"}});
    // February, never paid: only in the carry-forward.
    racun({2026, 2, 1}, s.uraHR, p, "W-1",
          {{"Osnovica25", "8"}, {"Pretporez25MSO", "2"}, {"UkupniIznos", "10"}});

    auto* f = forma<tax::ura::TfrmObrtniciIspisKnjigaUlaznihRacuna_v202301>({2026, 3, 1}, {2026, 3, 31});
    EXPECT_EQ(f->edtIspisPortretBrojStavki->text(), "48");
    // An entity not on cash-basis VAT: the form turns its "Plaćeni" into "Svi".
    EXPECT_TRUE(f->rbSvi->isChecked());
    f->rbPlaceni->click();
    f->btnPrikazi->click();
    const QString html = stranica();
    // Cells: not taxable, 25 %, total, input VAT, 25 % deductible and not.
    EXPECT_TRUE(html.contains(">Rbr</th>")) << html.toStdString();
    EXPECT_EQ(jedan(html, ">DONOS</td>"), QStringList({"0,00", "88,00", "110,00", "22,00", "22,00", "0,00"}));
    EXPECT_EQ(jedan(html, ">DONOS PLAĆENI</td>"),
              QStringList({"0,00", "40,00", "50,00", "10,00", "10,00", "0,00"}));
    EXPECT_EQ(jedan(html, ">DONOS NEPRIZNATO</td>"),
              QStringList({"0,00", "0,00", "0,00", "0,00", "0,00", "0,00"}));
    QList<QStringList> placeno = iznosi(html, ">PLAĆENO:</td>");
    std::sort(placeno.begin(), placeno.end());
    EXPECT_EQ(placeno, QList<QStringList>({{"0,00", "24,00", "30,00", "6,00", "6,00", "0,00"},
                                           {"0,00", "32,00", "40,00", "8,00", "8,00", "0,00"}}));
    EXPECT_EQ(jedan(html, ">NEPRIZNATO:</td>"),
              QStringList({"0,00", "8,00", "10,00", "2,00", "2,00", "0,00"}));
    EXPECT_FALSE(html.contains("W-1"));
    EXPECT_TRUE(html.contains("X-1"));
    EXPECT_EQ(jedan(html, ">U periodu:</td>"),
              QStringList({"50,00", "80,00", "150,00", "20,00", "20,00", "0,00"}));
    EXPECT_EQ(jedan(html, ">Plaćeno u periodu:</td>"),
              QStringList({"0,00", "56,00", "70,00", "14,00", "14,00", "0,00"}));
    EXPECT_EQ(jedan(html, ">Nepriznato u periodu:</td>"),
              QStringList({"0,00", "8,00", "10,00", "2,00", "2,00", "0,00"}));
    EXPECT_EQ(jedan(html, ">Ukupno:</td>"),
              QStringList({"50,00", "168,00", "260,00", "42,00", "42,00", "0,00"}));
    EXPECT_EQ(jedan(html, ">Ukupno plaćeno:</td>"),
              QStringList({"0,00", "96,00", "120,00", "24,00", "24,00", "0,00"}));
    EXPECT_EQ(jedan(html, ">Ukupno nepriznato:</td>"),
              QStringList({"0,00", "8,00", "10,00", "2,00", "2,00", "0,00"}));
    framework::izvjestaj::TfrmIzvjestaj* pregled = nullptr;
    for (const auto& w : prozori)
        if (auto* v = dynamic_cast<framework::izvjestaj::TfrmIzvjestaj*>(w.get()))
            pregled = v;
    ASSERT_NE(pregled, nullptr);
    EXPECT_EQ(pregled->FMarginTop, "0.19685");
    EXPECT_EQ(pregled->FMarginRight, "0.39370");
    // The file's invoices on the invoice basis: the book's rows of the month with input VAT (the
    // January invoice and the one not taxable give none).
    const auto& racuni = tax::ura::TfrmIspisKnjigaUlaznihRacuna_v202301::XmlRacuni.racuni;
    ASSERT_EQ(racuni.size(), 1u);
    EXPECT_EQ(racuni.front().R2_BrojRacuna, "Y-1");

    // Unpaid: the rest of the invoice settled in part is its "RAZLIKA:", and only that enters the sums.
    f->rbNeplaceni->click();
    f->btnPrikazi->click();
    const QString neplaceni = stranica();
    EXPECT_EQ(jedan(neplaceni, ">RAZLIKA:</td>"),
              QStringList({"0,00", "40,00", "50,00", "10,00", "10,00", "0,00"}))
        << neplaceni.toStdString();
    EXPECT_EQ(jedan(neplaceni, ">PLAĆENO:</td>"),
              QStringList({"0,00", "32,00", "40,00", "8,00", "8,00", "0,00"}));
    EXPECT_EQ(jedan(neplaceni, ">U periodu:</td>"),
              QStringList({"50,00", "40,00", "100,00", "10,00", "10,00", "0,00"}));
    EXPECT_EQ(jedan(neplaceni, ">Ukupno:</td>"),
              QStringList({"50,00", "128,00", "210,00", "32,00", "32,00", "0,00"}));
    EXPECT_FALSE(neplaceni.contains("DONOS PLAĆENI"));
}

// The craftsmen's paid book of March carries forward an invoice of February settled through the
// "TEM" book in February, whole, and adds it to the unrecognised total; one of March settled so in
// March is the period's. By hand: DONOS NEPRIZNATO 80,00 + 20,00 = 100,00; Ukupno nepriznato:
// 80,00 + 40,00 = 120,00 base, 20,00 + 10,00 = 30,00 input VAT, 100,00 + 50,00 = 150,00 total.
TEST_F(KnjigaURAVarijante, KnjigaObrtnikaPlacenihSDonosomNepriznatog) {
    knjigovodstvo = "Obrtnici";
    const PodaciSuite& s = suite();
    const QString p = partner("Dobavljač", s.hr, "69435151530");
    // The invoice's item is the supplier's credit; the bookkeeper closes a payment entered in the
    // "TEM" book against it from the payment's side, through the ledger's matching.
    const auto racunZaZatvaranje = [&](const QDate& datum, const QString& broj, const Iznosi& iznosi) {
        const QString r = racun(datum, s.uraHR, p, broj, iznosi);
        db().Execute("UPDATE ObrtniciStavke SET Potrazni = " + iznosi.value("UkupniIznos") +
                     ", PotrazniOtvoren = " + iznosi.value("UkupniIznos") + " WHERE ID = " + lit(r));
        return r;
    };
    const auto zatvori = [&](const QDate& datum, const QString& r, const QString& iznos) {
        const QString z =
            novi("INSERT INTO ObrtniciZaglavlja (RadnaOrganizacijaID, DokumentKnjizenjaID, Datum, "
                 "Godina, Broj) VALUES (" +
                 lit(ro) + ", " + lit(s.dokumenti["Obrtnici"]) + ", '" + datum.toString(Qt::ISODate) +
                 "', 2026, " + QString::number(++broj) + ")");
        const QString u =
            novi("INSERT INTO ObrtniciStavke (ZaglavljeID, RedniBroj, Dugovni, DugovniOtvoren) VALUES (" +
                 lit(z) + ", 1, " + iznos + ", " + iznos + ")");
        db().Execute("INSERT INTO ObrtniciKPI (StavkaID, KnjigaID) VALUES (" + lit(u) + ", " + lit(s.tem) +
                     ")");
        ado::TADOQuery q;
        q.SetConnection(&korisnik);
        q.SQL.SetText("SELECT sp_Obrtnici_Zatvori_Stavku(CAST(:S1 AS uuid), CAST(:S2 AS uuid), 0, CAST(:P AS "
                      "numeric))");
        q.Parameters.ParamByName("S1").SetValue(u);
        q.Parameters.ParamByName("S2").SetValue(r);
        q.Parameters.ParamByName("P").SetValue(iznos);
        q.Open();
    };
    const QString t = racunZaZatvaranje(
        {2026, 2, 10}, "T-1", {{"Osnovica25", "80"}, {"Pretporez25MSO", "20"}, {"UkupniIznos", "100"}});
    zatvori({2026, 2, 20}, t, "100");
    const QString y = racunZaZatvaranje(
        {2026, 3, 5}, "Y-1", {{"Osnovica25", "40"}, {"Pretporez25MSO", "10"}, {"UkupniIznos", "50"}});
    zatvori({2026, 3, 15}, y, "50");
    racun({2026, 3, 15}, s.uraHR, p, "Z-1", {{"Neoporezivo", "50"}, {"UkupniIznos", "50"}});

    auto* f = forma<tax::ura::TfrmObrtniciIspisKnjigaUlaznihRacuna_v202301>({2026, 3, 1}, {2026, 3, 31});
    f->rbPlaceni->click();
    f->btnPrikazi->click();
    const QString html = stranica();
    // Cells: not taxable, 25 %, total, input VAT, 25 % deductible and not.
    const QStringList veljaca{"0,00", "80,00", "100,00", "20,00", "20,00", "0,00"};
    EXPECT_EQ(jedan(html, ">DONOS</td>"), veljaca) << html.toStdString();
    EXPECT_EQ(jedan(html, ">DONOS PLAĆENI</td>"),
              QStringList({"0,00", "0,00", "0,00", "0,00", "0,00", "0,00"}));
    EXPECT_EQ(jedan(html, ">DONOS NEPRIZNATO</td>"), veljaca);
    EXPECT_EQ(jedan(html, ">Nepriznato u periodu:</td>"),
              QStringList({"0,00", "40,00", "50,00", "10,00", "10,00", "0,00"}));
    EXPECT_EQ(jedan(html, ">Ukupno nepriznato:</td>"),
              QStringList({"0,00", "120,00", "150,00", "30,00", "30,00", "0,00"}));
    EXPECT_FALSE(html.contains("T-1"));

    // Every invoice: no unrecognised carry-forward.
    f->rbSvi->click();
    f->btnPrikazi->click();
    EXPECT_FALSE(stranica().contains("DONOS NEPRIZNATO"));
}

} // namespace

namespace {

// The forced page breaks of both books: five rows of 10,00 not taxable, few rows per page and
// no turnover-only columns (so the limits are not cut). The non-profit book counts one line per
// invoice and ends its first page at its third; the craftsmen's counts two and ends the page
// when the count reaches the limit, after the second.
TEST_F(KnjigaURAVarijante, PrijenosNaKrajuStranice) {
    const PodaciSuite& s = suite();
    const struct {
        const char* knjigovodstvo;
        const char* stavki;
        QStringList prijenos; // the carry-over of the first page
    } slucajevi[] = {
        {"Neprofitno", "3", {"30,00", "30,00", "0,00"}},
        {"Obrtnici", "4", {"20,00", "20,00", "0,00"}},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.knjigovodstvo);
        knjigovodstvo = c.knjigovodstvo;
        ro = novi(
            "INSERT INTO RadneOrganizacije (Naziv, ObracunPremaNaplacenimNaknadama) VALUES ('Stranice', 0)");
        const QString p = partner("Dobavljač", s.hr, "69435151530");
        for (int d = 1; d <= 5; ++d)
            racun({2026, 4, d}, s.uraHR, p, "S-" + QString::number(d),
                  {{"Neoporezivo", "10"}, {"UkupniIznos", "10"}});
        tax::ura::TfrmIspisKnjigaUlaznihRacuna_v202301* f =
            knjigovodstvo == "Neprofitno"
                ? static_cast<tax::ura::TfrmIspisKnjigaUlaznihRacuna_v202301*>(
                      forma<tax::ura::TfrmNeprofitnoIspisKnjigaUlaznihRacuna_v202301>({2026, 4, 1},
                                                                                      {2026, 4, 30}))
                : forma<tax::ura::TfrmObrtniciIspisKnjigaUlaznihRacuna_v202301>({2026, 4, 1}, {2026, 4, 30});
        f->rbSvi->click();
        if (f->cbIspisKolonaPoreza->isChecked())
            f->cbIspisKolonaPoreza->click();
        f->edtIspisPortretBrojStavki->setText(QString::fromLatin1(c.stavki));
        ASSERT_TRUE(f->cbZaPrijenos->isChecked());
        f->btnPrikazi->click();
        const QString html = stranica();
        EXPECT_EQ(html.count("page-break-after: always"), 1) << html.toStdString();
        // Cells with every column shown: not taxable, six bases, total, input VAT, ten input VAT.
        const QStringList prijenos = jedan(html, ">Za prijenos:</td>");
        ASSERT_EQ(prijenos.size(), 19) << prijenos.join(' ').toStdString();
        EXPECT_EQ((QStringList{prijenos[0], prijenos[7], prijenos[8]}), c.prijenos);
        EXPECT_EQ(jedan(html, ">Ukupno:</td>").value(7), "50,00");
    }
}

} // namespace

namespace {

// A craftsman on cash-basis VAT: the file's invoices are what the month paid through the book of
// receipts and expenses, each the rounded shares of its invoice; a settlement through "TEM" alone
// gives none.
TEST_F(KnjigaURAVarijante, ObrtnikPremaNaplacenimNaknadama) {
    knjigovodstvo = "Obrtnici";
    const PodaciSuite& s = suite();
    db().Execute("UPDATE RadneOrganizacije SET ObracunPremaNaplacenimNaknadama = 1 WHERE ID = " + lit(ro));
    const QString p = partner("Dobavljač", s.hr, "69435151530");
    const QString x = racun({2026, 1, 10}, s.uraHR, p, "X-1",
                            {{"Osnovica25", "80"}, {"Pretporez25MSO", "20"}, {"UkupniIznos", "100"}});
    placanje({2026, 3, 10}, x, "30", 1, s.kpi);
    const QString t = racun({2026, 3, 6}, s.uraHR, p, "T-1",
                            {{"Osnovica25", "8"}, {"Pretporez25MSO", "2"}, {"UkupniIznos", "10"}});
    placanje({2026, 3, 12}, t, "10", 1, s.tem);

    auto* f = forma<tax::ura::TfrmObrtniciIspisKnjigaUlaznihRacuna_v202301>({2026, 3, 1}, {2026, 3, 31});
    EXPECT_TRUE(f->rbPlaceni->isChecked());
    f->btnPrikazi->click();
    const auto& racuni = tax::ura::TfrmIspisKnjigaUlaznihRacuna_v202301::XmlRacuni.racuni;
    ASSERT_EQ(racuni.size(), 1u) << stranica().toStdString();
    EXPECT_EQ(racuni.front().R2_BrojRacuna, "X-1");
    EXPECT_EQ(tax::ura::IznosKnjige(racuni.front().R10_Osnovica25), "24,00");
    EXPECT_EQ(tax::ura::IznosKnjige(racuni.front().R11_IznosRacunaSPDVom), "30,00");
}

} // namespace

namespace {

// A paying item entered twice in books described "KPI" (a second book, and a repeated entry) is
// still one payment: one "PLAĆENO:" line, its share once in the paid sums and in the unpaid rest.
TEST_F(KnjigaURAVarijante, PlacanjeUpisanoViseputaUKPIJednoJePlacanje) {
    knjigovodstvo = "Obrtnici";
    const PodaciSuite& s = suite();
    const QString p = partner("Dobavljač", s.hr, "69435151530");
    const QString y = racun({2026, 3, 5}, s.uraHR, p, "Y-1",
                            {{"Osnovica25", "80"}, {"Pretporez25MSO", "20"}, {"UkupniIznos", "100"}});
    placanje({2026, 3, 20}, y, "40", 1, s.kpi);
    const QString platitelj = tekst("SELECT Stavka2ID FROM ObrtniciVeze WHERE Stavka1ID = " + lit(y));
    // A second book of receipts and expenses, added in the craftsmen's register of those books.
    QString drugaKPI;
    {
        ado::TADOConnection* prije = framework::shellHooks().connMain;
        framework::shellHooks().connMain = &db();
        testsupport::ScriptedDialogs poruke;
        poruke.allowUnscriptedNotices(true);
        {
            crafts::TfrmObrtniciKnjige r(nullptr, QStringLiteral("Obrtnici"),
                                         crafts::OpisKnjigaObrtnika("KPI"), QStringLiteral("KPI"));
            r.RunCreate();
            r.show();
            framework::Guard([&] {
                r.qMain->Append();
                r.qMain->FieldByName("Naziv").SetAsString("KPI druga");
                poruke.answer(QMessageBox::Yes, QString::fromUtf8("Želite spremiti promjene?"));
                r.qMain->Post();
            });
        }
        framework::shellHooks().connMain = prije;
        drugaKPI = tekst("SELECT k.ID FROM PorezneKnjige k JOIN OpisiPoreznihKnjiga o ON o.ID = "
                         "k.OpisPorezneKnjigeID WHERE k.Naziv = 'KPI druga' AND o.Naziv = 'KPI'");
        ASSERT_FALSE(drugaKPI.isEmpty()) << poruke.lastText().toStdString();
    }
    for (const QString& knjiga : {s.kpi, drugaKPI})
        db().Execute("INSERT INTO ObrtniciKPI (StavkaID, KnjigaID) VALUES (" + lit(platitelj) + ", " +
                     lit(knjiga) + ")");

    auto* f = forma<tax::ura::TfrmObrtniciIspisKnjigaUlaznihRacuna_v202301>({2026, 3, 1}, {2026, 3, 31});
    f->rbPlaceni->click();
    f->btnPrikazi->click();
    const QString html = stranica();
    // Cells: not taxable, 25 %, total, input VAT, 25 % deductible and not.
    EXPECT_EQ(iznosi(html, ">PLAĆENO:</td>"),
              QList<QStringList>({{"0,00", "32,00", "40,00", "8,00", "8,00", "0,00"}}))
        << html.toStdString();
    EXPECT_EQ(jedan(html, ">Plaćeno u periodu:</td>"),
              QStringList({"0,00", "32,00", "40,00", "8,00", "8,00", "0,00"}));

    f->rbNeplaceni->click();
    f->btnPrikazi->click();
    const QString neplaceni = stranica();
    EXPECT_EQ(jedan(neplaceni, ">RAZLIKA:</td>"),
              QStringList({"0,00", "48,00", "60,00", "12,00", "12,00", "0,00"}))
        << neplaceni.toStdString();
}

} // namespace

namespace {

// A craftsman on cash-basis VAT deducts the input VAT of an invoice of last year when he pays it:
// the January book lists December's invoice with its payment, and January's file holds the paid
// share; the invoice's full amounts stay out of the year's sums.
TEST_F(KnjigaURAVarijante, ObrtnikPlacaRacunProsleGodine) {
    knjigovodstvo = "Obrtnici";
    const PodaciSuite& s = suite();
    db().Execute("UPDATE RadneOrganizacije SET ObracunPremaNaplacenimNaknadama = 1 WHERE ID = " + lit(ro));
    const QString p = partner("Dobavljač", s.hr, "69435151530");
    const QString x = racun({2025, 12, 10}, s.uraHR, p, "X-2025",
                            {{"Osnovica25", "80"}, {"Pretporez25MSO", "20"}, {"UkupniIznos", "100"}});
    placanje({2026, 1, 15}, x, "50", 1, s.kpi);

    auto* f = forma<tax::ura::TfrmObrtniciIspisKnjigaUlaznihRacuna_v202301>({2026, 1, 1}, {2026, 1, 31});
    ASSERT_TRUE(f->rbPlaceni->isChecked());
    f->btnPrikazi->click();
    const QString html = stranica();
    // Cells: not taxable, 25 %, total, input VAT, 25 % deductible and not.
    EXPECT_EQ(jedan(html, ">PLAĆENO:</td>"),
              QStringList({"0,00", "40,00", "50,00", "10,00", "10,00", "0,00"}))
        << html.toStdString();
    EXPECT_EQ(jedan(html, ">Plaćeno u periodu:</td>"),
              QStringList({"0,00", "40,00", "50,00", "10,00", "10,00", "0,00"}));
    EXPECT_EQ(jedan(html, ">Ukupno:</td>"), QStringList({"0,00", "0,00", "0,00", "0,00", "0,00", "0,00"}));
    const auto& racuni = tax::ura::TfrmIspisKnjigaUlaznihRacuna_v202301::XmlRacuni.racuni;
    ASSERT_EQ(racuni.size(), 1u);
    EXPECT_EQ(racuni.front().R2_BrojRacuna, "X-2025");
    EXPECT_EQ(tax::ura::IznosKnjige(racuni.front().R10_Osnovica25), "40,00");
    EXPECT_EQ(tax::ura::IznosKnjige(racuni.front().R11_IznosRacunaSPDVom), "50,00");

    // February: what January paid of it is the year's paid carry-forward (cells: not taxable,
    // total, input VAT; February has no rate with turnover).
    f->dtpOdDatuma->SetDate(QDate(2026, 2, 1));
    f->dtpDoDatuma->SetDate(QDate(2026, 2, 28));
    f->btnPrikazi->click();
    const QString veljaca = stranica();
    EXPECT_EQ(jedan(veljaca, ">DONOS PLAĆENI</td>"), QStringList({"0,00", "50,00", "10,00"}))
        << veljaca.toStdString();
    EXPECT_EQ(jedan(veljaca, ">Ukupno plaćeno:</td>"), QStringList({"0,00", "50,00", "10,00"}));
}

} // namespace

namespace {

// One bank payment of 250,00 settles two invoices of 125,00 (base 100,00 at 25 %, input VAT
// 25,00), one link of 125,00 each: the non-profit paid book shows each invoice paid once, what
// its own link matched, and the quarter paid 250,00 in all, not twice the payment.
// On cash-basis VAT the non-profit ledger deducts an invoice of an earlier month when it pays it:
// March's file holds January's invoice at the share paid in March beside March's own paid invoice.
TEST_F(KnjigaURAVarijante, NeprofitnoPremaNaplacenimNaknadamaPlacaRanijiRacun) {
    knjigovodstvo = "Neprofitno";
    const PodaciSuite& s = suite();
    db().Execute("UPDATE RadneOrganizacije SET ObracunPremaNaplacenimNaknadama = 1 WHERE ID = " + lit(ro));
    const QString p = partner("Dobavljač", s.hr, "69435151530");
    const QString x = racun({2026, 1, 10}, s.uraHR, p, "X-1",
                            {{"Osnovica25", "80"}, {"Pretporez25MSO", "20"}, {"UkupniIznos", "100"}});
    placanje({2026, 3, 10}, x, "30");
    const QString t = racun({2026, 3, 6}, s.uraHR, p, "T-1",
                            {{"Osnovica25", "8"}, {"Pretporez25MSO", "2"}, {"UkupniIznos", "10"}});
    placanje({2026, 3, 12}, t, "10");
    // An invoice of January paid in January is not March's.
    const QString y = racun({2026, 1, 12}, s.uraHR, p, "Y-1",
                            {{"Osnovica25", "40"}, {"Pretporez25MSO", "10"}, {"UkupniIznos", "50"}});
    placanje({2026, 1, 20}, y, "50");

    auto* f = forma<tax::ura::TfrmNeprofitnoIspisKnjigaUlaznihRacuna_v202301>({2026, 3, 1}, {2026, 3, 31});
    f->rbPlaceni->click();
    f->btnPrikazi->click();
    // By hand: X-1 paid 30 of 100, 24,00 of its base; T-1 paid whole, 8,00 of base.
    QStringList racuni;
    for (const auto& r : tax::ura::TfrmIspisKnjigaUlaznihRacuna_v202301::XmlRacuni.racuni)
        racuni << r.R2_BrojRacuna + " " + tax::ura::IznosKnjige(r.R10_Osnovica25) + " " +
                      tax::ura::IznosKnjige(r.R11_IznosRacunaSPDVom);
    racuni.sort();
    EXPECT_EQ(racuni.join("; ").toStdString(), "T-1 8,00 10,00; X-1 24,00 30,00") << stranica().toStdString();
    // The book's paid line of March holds the same two shares (cells: not taxable, 25 %, total, input VAT,
    // 25 % deductible and not): 32,00 of base, 40,00, VAT 8,00.
    EXPECT_EQ(jedan(stranica(), ">Plaćeno u periodu:</td>").join(" ").toStdString(),
              "0,00 32,00 40,00 8,00 8,00 0,00");
    // January's two invoices are carried forward (120,00 of base, 150,00, VAT 30,00); March itself
    // posted only T-1, so the period holds 8,00, 10,00 and 2,00 and the year 128,00, 160,00 and 32,00:
    // the earlier invoice paid in March is not counted again.
    EXPECT_EQ(jedan(stranica(), ">DONOS</td>").join(" ").toStdString(),
              "0,00 120,00 150,00 30,00 30,00 0,00");
    EXPECT_EQ(jedan(stranica(), ">U periodu:</td>").join(" ").toStdString(),
              "0,00 8,00 10,00 2,00 2,00 0,00");
    EXPECT_EQ(jedan(stranica(), ">Ukupno:</td>").join(" ").toStdString(),
              "0,00 128,00 160,00 32,00 32,00 0,00");
}

TEST_F(KnjigaURAVarijante, NeprofitnoJednoPlacanjeZaDvaRacuna) {
    knjigovodstvo = "Neprofitno";
    const PodaciSuite& s = suite();
    const QString p = partner("Dobavljač", s.hr, "69435151530");
    const Iznosi racunIznosi{{"Osnovica25", "100"}, {"Pretporez25MSO", "25"}, {"UkupniIznos", "125"}};
    const QString a = racun({2026, 4, 10}, s.uraHR, p, "A-1", racunIznosi);
    const QString b = racun({2026, 4, 12}, s.uraHR, p, "B-1", racunIznosi);
    const QString z =
        novi("INSERT INTO NeprofitnoZaglavlja (RadnaOrganizacijaID, DokumentKnjizenjaID, Datum, "
             "Godina, Broj) VALUES (" +
             lit(ro) + ", " + lit(s.dokumenti["Neprofitno"]) + ", '2026-05-02', 2026, " +
             QString::number(++broj) + ")");
    const QString izvod = novi("INSERT INTO NeprofitnoStavke (ZaglavljeID, RedniBroj, Dugovni) VALUES (" +
                               lit(z) + ", 1, 250)");
    for (const QString& racunStavka : {a, b})
        db().Execute("INSERT INTO NeprofitnoVeze (Stavka1ID, Stavka2ID, Iznos1, Iznos2, Iks) VALUES (" +
                     lit(racunStavka) + ", " + lit(izvod) + ", 125, 0, 1)");

    auto* f = forma<tax::ura::TfrmNeprofitnoIspisKnjigaUlaznihRacuna_v202301>({2026, 4, 1}, {2026, 6, 30});
    f->rbPlaceni->click();
    f->btnPrikazi->click();
    const QString html = stranica();
    // Cells: not taxable, 25 %, total, input VAT, 25 % deductible and not.
    const QStringList cijeli{"0,00", "100,00", "125,00", "25,00", "25,00", "0,00"};
    EXPECT_EQ(iznosi(html, ">PLAĆENO:</td>"), QList<QStringList>({cijeli, cijeli})) << html.toStdString();
    EXPECT_EQ(jedan(html, ">Plaćeno u periodu:</td>"),
              QStringList({"0,00", "200,00", "250,00", "50,00", "50,00", "0,00"}));
    EXPECT_EQ(jedan(html, ">Ukupno plaćeno:</td>"),
              QStringList({"0,00", "200,00", "250,00", "50,00", "50,00", "0,00"}));

    // On cash-basis VAT the file's invoices are those parts: each invoice once, in full.
    db().Execute("UPDATE RadneOrganizacije SET ObracunPremaNaplacenimNaknadama = 1 WHERE ID = " + lit(ro));
    f->rbPlaceni->click();
    f->btnPrikazi->click();
    const auto& racuni = tax::ura::TfrmIspisKnjigaUlaznihRacuna_v202301::XmlRacuni.racuni;
    ASSERT_EQ(racuni.size(), 2u) << stranica().toStdString();
    for (const auto& r : racuni) {
        SCOPED_TRACE(r.R2_BrojRacuna.toStdString());
        EXPECT_EQ(tax::ura::IznosKnjige(r.R10_Osnovica25), "100,00");
        EXPECT_EQ(tax::ura::IznosKnjige(r.R11_IznosRacunaSPDVom), "125,00");
    }
}

} // namespace

namespace {

// An invoice of 125,00 and its cancellation of -125,00 closed against each other (both on the
// credit side of the supplier) pay nothing: their "PLAĆENO:" lines and the quarter's paid sums
// stay 0,00.
TEST_F(KnjigaURAVarijante, NeprofitnoStornoRacunaNijePlacanje) {
    knjigovodstvo = "Neprofitno";
    const PodaciSuite& s = suite();
    const QString p = partner("Dobavljač", s.hr, "69435151530");
    const QString d = racun({2026, 4, 10}, s.uraHR, p, "D-1",
                            {{"Osnovica25", "100"}, {"Pretporez25MSO", "25"}, {"UkupniIznos", "125"}});
    const QString storno =
        racun({2026, 4, 20}, s.uraHR, p, "D-1S",
              {{"Osnovica25", "-100"}, {"Pretporez25MSO", "-25"}, {"UkupniIznos", "-125"}});
    db().Execute("UPDATE NeprofitnoStavke SET Potrazni = 125 WHERE ID = " + lit(d));
    db().Execute("UPDATE NeprofitnoStavke SET Potrazni = -125 WHERE ID = " + lit(storno));
    db().Execute("INSERT INTO NeprofitnoVeze (Stavka1ID, Stavka2ID, Iznos1, Iznos2, Iks) VALUES (" + lit(d) +
                 ", " + lit(storno) + ", 0, -125, 0)");

    auto* f = forma<tax::ura::TfrmNeprofitnoIspisKnjigaUlaznihRacuna_v202301>({2026, 4, 1}, {2026, 6, 30});
    f->rbPlaceni->click();
    f->btnPrikazi->click();
    const QString html = stranica();
    // Cells: not taxable, total, input VAT (the 25 % columns add up to nothing and are not shown).
    const QStringList nula{"0,00", "0,00", "0,00"};
    EXPECT_EQ(iznosi(html, ">PLAĆENO:</td>"), QList<QStringList>({nula, nula})) << html.toStdString();
    EXPECT_EQ(jedan(html, ">Plaćeno u periodu:</td>"), nula);
}

} // namespace

namespace {

// A bank payment of 200,00 closed by the ledger's matching against two invoices of 125,00 (base
// 100,00 at 25 %, input VAT 25,00), the payment being the item closed: all of the first invoice
// and 75,00 of the second. Each invoice shows its own part, the second 75,00 / 125,00 = 0,6 of
// its amounts (60,00, 15,00, 75,00), and the quarter paid the 200,00 of the payment.
TEST_F(KnjigaURAVarijante, NeprofitnoZatvaranjeUplateDijelomRacuna) {
    knjigovodstvo = "Neprofitno";
    const PodaciSuite& s = suite();
    const QString p = partner("Dobavljač", s.hr, "69435151530");
    const Iznosi racunIznosi{{"Osnovica25", "100"}, {"Pretporez25MSO", "25"}, {"UkupniIznos", "125"}};
    const QString a = racun({2026, 4, 10}, s.uraHR, p, "E-1", racunIznosi);
    const QString b = racun({2026, 4, 12}, s.uraHR, p, "F-1", racunIznosi);
    for (const QString& racunStavka : {a, b})
        db().Execute("UPDATE NeprofitnoStavke SET Potrazni = 125, PotrazniOtvoren = 125 WHERE ID = " +
                     lit(racunStavka));
    const QString z =
        novi("INSERT INTO NeprofitnoZaglavlja (RadnaOrganizacijaID, DokumentKnjizenjaID, Datum, "
             "Godina, Broj) VALUES (" +
             lit(ro) + ", " + lit(s.dokumenti["Neprofitno"]) + ", '2026-05-02', 2026, " +
             QString::number(++broj) + ")");
    const QString izvod =
        novi("INSERT INTO NeprofitnoStavke (ZaglavljeID, RedniBroj, PoslovniPartnerID, Dugovni, "
             "DugovniOtvoren) VALUES (" +
             lit(z) + ", 1, " + lit(p) + ", 200, 200)");
    // The payment is item 1; what it closes lies on each invoice's credit side.
    EXPECT_EQ(tekst("SELECT sp_Neprofitno_Zatvori_Stavku(" + lit(izvod) + ", " + lit(a) + ", 0, 125)"), "1");
    EXPECT_EQ(tekst("SELECT sp_Neprofitno_Zatvori_Stavku(" + lit(izvod) + ", " + lit(b) + ", 0, 75)"), "1");

    auto* f = forma<tax::ura::TfrmNeprofitnoIspisKnjigaUlaznihRacuna_v202301>({2026, 4, 1}, {2026, 6, 30});
    f->rbPlaceni->click();
    f->btnPrikazi->click();
    const QString html = stranica();
    // Cells: not taxable, 25 %, total, input VAT, 25 % deductible and not.
    EXPECT_EQ(iznosi(html, ">PLAĆENO:</td>"),
              QList<QStringList>({{"0,00", "100,00", "125,00", "25,00", "25,00", "0,00"},
                                  {"0,00", "60,00", "75,00", "15,00", "15,00", "0,00"}}))
        << html.toStdString();
    EXPECT_EQ(jedan(html, ">Plaćeno u periodu:</td>"),
              QStringList({"0,00", "160,00", "200,00", "40,00", "40,00", "0,00"}));
}

} // namespace
