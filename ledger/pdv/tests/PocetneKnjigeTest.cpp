// The VAT books a new database gets from its initial data: the IRA and URA books of a Croatian
// company with their flags (EU and third countries, reverse charge, carry-over books outside
// the VAT return, and the R2 suppliers' book of unpaid cash-basis invoices, whose input VAT is
// deductible only once paid, by the paid row in the main book), the carry-over links of the main
// books and of the books of EU and third-country supplies, the reverse charge, own consumption,
// acquisitions, services and imports (into the carry-over book outside the return), of the R2
// suppliers' book (into its own carry-over book, outside the return and an R2 book too), and the
// craftsmen's receipts and expenses book, whose payments the VAT return by collected fees counts.
#include "shell/ConstantValues.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/SqlKratice.h"

#include <gtest/gtest.h>

namespace {

TEST(PocetneKnjige, TheShippedInitialDataHoldTheBooksOfACroatianCompany) {
    if (!testsupport::haveTestCluster())
        GTEST_SKIP() << "no test cluster";
    testsupport::ScriptedDialogs seam;
    seam.allowUnscriptedNotices(true);
    // A database that holds the module rights has them from the first run already.
    if (!testsupport::drziPravaModula()) {
        const testsupport::BezZadanihPrava zadanaPrava;
        ASSERT_TRUE(shell::InicijalizacijaPodataka(db(), qEnvironmentVariable("WELMO_SOURCE_DIR") +
                                                             "/shell/constantvalues.ini"));
    }
    // Kind, return, EU, reverse charge, forms (IRA, URA), R2, carry-over and carry-over by collection.
    const struct {
        const char* naziv;
        const char* ocekivano;
    } knjige[] = {
        {"Knjiga izlaznih računa", "IRA 0 0 0 1 - 0 Knjiga izlaznih računa - donos / Knjiga izlaznih računa "
                                   "- donos po naplaćenoj naknadi"},
        {"Knjiga izlaznih računa - donos", "IRA 1 0 0 0 - 0 - / -"},
        {"Knjiga izlaznih računa - donos po naplaćenoj naknadi", "IRA 0 0 0 0 - 0 - / -"},
        {"Knjiga izlaznih računa - vlastita potrošnja",
         "IRA 0 0 0 0 - 0 Knjiga izlaznih računa - donos / Knjiga izlaznih računa - donos"},
        {"Knjiga izlaznih računa - EU i treće zemlje",
         "IRA 0 1 0 1 - 0 Knjiga izlaznih računa - donos / Knjiga izlaznih računa - donos"},
        {"Knjiga izlaznih računa - tuzemni prijenos porezne obveze",
         "IRA 0 0 1 1 - 0 Knjiga izlaznih računa - donos / Knjiga izlaznih računa - donos"},
        {"Knjiga ulaznih računa", "URA 0 0 0 - 1 0 Knjiga ulaznih računa - donos / Knjiga ulaznih računa - "
                                  "donos po naplaćenoj naknadi"},
        {"Knjiga ulaznih računa - donos", "URA 1 0 0 - 0 0 - / -"},
        {"Knjiga ulaznih računa - donos po naplaćenoj naknadi", "URA 0 0 0 - 0 0 - / -"},
        {"Knjiga ulaznih računa - usluge iz trećih zemalja",
         "URA 0 1 0 - 0 0 Knjiga ulaznih računa - donos / Knjiga ulaznih računa - donos"},
        {"Knjiga ulaznih računa - stjecanje dobara i usluge iz EU",
         "URA 0 1 0 - 0 0 Knjiga ulaznih računa - donos / Knjiga ulaznih računa - donos"},
        {"Knjiga ulaznih računa - uvoz",
         "URA 0 0 0 - 0 0 Knjiga ulaznih računa - donos / Knjiga ulaznih računa - donos"},
        {"Knjiga ulaznih računa - tuzemni prijenos porezne obveze",
         "URA 0 0 1 - 0 0 Knjiga ulaznih računa - donos / Knjiga ulaznih računa - donos"},
        {"Knjiga ulaznih računa - R2 dobavljači", "URA 1 0 0 - 1 1 Knjiga ulaznih računa - R2 dobavljači - "
                                                  "donos / Knjiga ulaznih računa - R2 dobavljači - donos"},
        {"Knjiga ulaznih računa - R2 dobavljači - donos", "URA 1 0 0 - 0 1 - / -"},
        {"Knjiga dnevnih prometa", "BLA 0 0 0 - - 0 - / -"},
        {"Knjiga primitaka i izdataka", "KPI 0 0 0 - - 0 - / -"},
        {"Pomoćne evidencije", "TEM 1 0 0 - - 0 - / -"},
    };
    for (const auto& k : knjige)
        EXPECT_EQ(
            tekst(QString("SELECT o.Naziv || ' ' || COALESCE(k.NeUlaziUPDVObrazac, 0) || ' ' || "
                          "COALESCE(k.KnjigaEU, 0) || ' ' || COALESCE(k.KnjigaTPPO, 0) || ' ' || "
                          "COALESCE(k.ObrazacIRA::text, '-') || ' ' || COALESCE(k.ObrazacURA::text, '-') || "
                          "' ' || COALESCE(k.KnjigaR2, 0) || ' ' || COALESCE(d.Naziv, '-') || ' / ' || "
                          "COALESCE(n.Naziv, '-') FROM PorezneKnjige k JOIN OpisiPoreznihKnjiga o ON o.ID = "
                          "k.OpisPorezneKnjigeID LEFT JOIN PorezneKnjige d ON d.ID = k.DonosID LEFT JOIN "
                          "PorezneKnjige n ON n.ID = k.DonosPremaNaplacenojNaknadiID WHERE k.Naziv = '%1'")
                      .arg(QString::fromUtf8(k.naziv))),
            QString::fromUtf8(k.ocekivano))
            << k.naziv;
    EXPECT_EQ(tekst("SELECT string_agg(Naziv, ',' ORDER BY Naziv) FROM OpisiPoreznihKnjiga"),
              "BLA,GOT,IRA,KPI,TEM,URA");
}

} // namespace
