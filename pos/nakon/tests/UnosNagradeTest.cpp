// Tips on issued receipts: the receipts that may take one, the checks and questions of the
// confirmation, the save with the sales document's tip columns moving by the change, and the
// tip's own request to the fake fiscal service (validated against the official schema).
#include "pos/nakon/UnosNagrade.h"
#include "IzdaniRacuniOkolina.h"

namespace {

using nakontest::Fake;
using postest::g;

// Each test issues its receipts through the inherited `racun`, saves tips with `pos::UnosNagrade`
// over the connection `c`, and reads the receipt and its sales document back with `nagrade`.
// Issuing sends a request to the same `fake`, so request counts include one for each receipt.
class Nagrada : public nakontest::IzdaniRacuni {
protected:
    pos::OkvirNagrade okvirNagrade() const {
        pos::OkvirNagrade o;
        o.RadnaOrganizacijaID = b.ro;
        o.PoslovnaJedinicaID = b.pj;
        o.DokumentID = b.dok;
        o.BlagajnaID = b.blagajna;
        return o;
    }
    // An issued receipt dated `dana` days ago.
    QString racunOd(int pozicija, int dana, const nakontest::Placanje& p) {
        const QString id = racun(pozicija, {{&kava, 1}, {&sok, 1}}, p);
        // The date is moved only after the receipt is issued, and only in `Datum`, counted from
        // the database's own CURRENT_DATE.
        c.Execute("UPDATE POSBlagajnaZaglavlja SET Datum = CURRENT_DATE - " + QString::number(dana) +
                  " WHERE ID = '" + id + "'");
        return id;
    }
    // The receipt's four tips, whether fiscalized, and its sales document's cash and card tips.
    std::string nagrade(const QString& racun) {
        // NULL reads as 0 and every amount gets two decimals, so a tip never entered compares as
        // "0.00".
        auto n = [](const char* s) {
            return QStringLiteral("ISNULL(%1, 0)::numeric(19, 2)").arg(QLatin1String(s));
        };
        // The text reads receipt cash/card/cheque/other, then the fiscalized flag, then document
        // cash/card. The inner join gives no row for a receipt without a sales document.
        return jedna("SELECT " + n("z.NagradaGotovina") + " || '/' || " + n("z.NagradaKartice") +
                     " || '/' || " + n("z.NagradaCek") + " || '/' || " + n("z.NagradaOstalo") +
                     " || ' ' || (z.FisNagradaDatumVrijemeIzdavanja IS NOT NULL) || ' | ' || " +
                     n("f.NagradaGotovina") + " || '/' || " + n("f.NagradaKartice") +
                     " FROM POSBlagajnaZaglavlja z JOIN FakturiranjeZaglavlja f ON f.ID = "
                     "z.GeneriranFakturiranjeZaglavljaID WHERE z.ID = '" +
                     racun + "'")
            .toString()
            .toStdString();
    }
};

TEST_F(Nagrada, ATipIsSavedWithItsSalesDocumentAndFiscalizedAndAChangeMovesTheDocumentByTheDifference) {
    const QString racun = racunOd(1, 0, {.kartice = 4.10});
    pos::UnosNagrade unos(c, *env.kwf, okvirNagrade());
    // 2,345 on a card is 2,35.
    const pos::ProvjeraNagrade p = unos.Provjeri(racun, {.kartice = 2.345});
    EXPECT_EQ(p.greske, "");
    // `Provjeri` hands back the rounded amount, while `Spremi` below gets the raw 2.345 again and
    // must round it itself.
    EXPECT_EQ(p.iznosi.kartice, 2.35);
    EXPECT_EQ(p.pitanjeNacina, "");
    // The expected progress dialog is announced before the `Spremi` that opens it. The refused
    // repeat further down announces none because it sends no request.
    dijalozi(1);
    pos::IshodNagrade i = unos.Spremi(racun, {.kartice = 2.345}, {});
    ASSERT_TRUE(i.spremljena) << i.poruka.toStdString();
    EXPECT_TRUE(i.fiskalizirana);
    Fake::Received r = fake.received().back();
    EXPECT_EQ(r.element, "NapojnicaZahtjev");
    EXPECT_TRUE(r.schemaValid) << r.schemaErrors.toStdString();
    EXPECT_TRUE(r.signatureValid);
    EXPECT_TRUE(r.body.contains("iznosNapojnice>2.35<")) << r.body.toStdString();
    EXPECT_TRUE(r.body.contains("nacinPlacanjaNapojnice>K<"));
    EXPECT_EQ(nagrade(racun), "0.00/2.35/0.00/0.00 true | 0.00/2.35");

    // The same amounts again are refused; a changed one is fiscalized again and the document
    // moves by the difference.
    EXPECT_EQ(unos.Spremi(racun, {.kartice = 2.35}, {}).poruka, "\r\n- Nagrada je već fiskalizirana.");
    dijalozi(1);
    // The amounts are new totals, not additions: document cash moves by 1 - 0 and card by 3 -
    // 2.35, giving 1.00/3.00.
    i = unos.Spremi(racun, {.gotovina = 1, .kartice = 3}, {});
    ASSERT_TRUE(i.fiskalizirana) << i.poruka.toStdString();
    EXPECT_EQ(nagrade(racun), "1.00/3.00/0.00/0.00 true | 1.00/3.00");
    // One request for the receipt, one for the first tip and one for the change.
    EXPECT_EQ(fake.received().size(), 3u);

    // A tip for a staff member of its own leaves the sales document alone.
    dijalozi(1);
    i = unos.Spremi(racun, {.kartice = 1}, b.djelatnik);
    ASSERT_TRUE(i.fiskalizirana);
    // The receipt's cash tip falls to 0 because an amount left out replaces the old one, while the
    // document keeps 1.00/3.00.
    EXPECT_EQ(nagrade(racun), "0.00/1.00/0.00/0.00 true | 1.00/3.00");
    // `mid(1, 36)` drops the character enclosing the id at each end, since the database gives the
    // bare lower-case form.
    EXPECT_EQ(racunPolje(racun, "NagradaDjelatnikID"), b.djelatnik.mid(1, 36).toLower());
}

TEST_F(Nagrada, OnlyFiscalizedReceiptsFromTheDayBeforeYesterdayTakeATip) {
    const QString danas = racunOd(1, 0, {.gotovina = 4.10});
    const QString prekjucer = racunOd(2, 2, {.gotovina = 4.10});
    const QString prije3 = racunOd(3, 3, {.gotovina = 4.10});
    const QString bezJIR = racunOd(4, 0, {.gotovina = 4.10});
    c.Execute("UPDATE POSBlagajnaZaglavlja SET FisJIR = NULL WHERE ID = '" + bezJIR + "'");
    pos::UnosNagrade unos(c, *env.kwf, okvirNagrade());
    QStringList racuni;
    for (const QString& r : unos.DohvatiRacune())
        racuni << r.mid(1, 36).toLower();
    // The order is compared too: today's receipt, then the one two days old.
    EXPECT_EQ(racuni.join(' ').toStdString(), (danas + " " + prekjucer).toStdString());
    for (const QString& r : {prije3, bezJIR}) {
        // `Spremi` checks the receipt itself instead of relying on the list, and answers as if
        // none were chosen.
        EXPECT_EQ(unos.Spremi(r, {.gotovina = 1}, {}).poruka, "\r\n- Nije označen ni jedan račun.");
        EXPECT_EQ(nagrade(r), "0.00/0.00/0.00/0.00 false | 0.00/0.00");
    }
    // These four requests come from issuing the four receipts; the refused tips added none.
    EXPECT_EQ(fake.received().size(), 4u);
}

TEST_F(Nagrada, TheChecksOfTheConfirmation) {
    const QString karticni = racunOd(1, 0, {.kartice = 4.10});
    pos::UnosNagrade unos(c, *env.kwf, okvirNagrade());
    const struct {
        const char* naziv;
        QString racun;
        pos::IznosiNagrade iznosi;
        QString greske, pitanje;
        bool potvrda;
    } slucajevi[] = {
        {"nijedan račun", {}, {.gotovina = 1}, "\r\n- Nije označen ni jedan račun.", "", false},
        {"nula", karticni, {}, "\r\n- Nije upisan ni jedan iznos nagrade.", "", false},
        {"kartica u minusu",
         karticni,
         {.kartice = -1},
         "\r\n- Iznos nagrade kartice je manji od 0.",
         "",
         false},
        {"prvi u minusu",
         karticni,
         {.kartice = -1, .cek = -2},
         "\r\n- Iznos nagrade kartice je manji od 0.",
         "",
         false},
        {"gotovina na kartičnom",
         karticni,
         {.gotovina = 1, .ostalo = 1},
         "",
         "Račun nije na gotovinu. Želite unos nagrade kao gotovina?\r\nRačun nije na ostalo. Želite unos "
         "nagrade "
         "kao ostalo?",
         false},
        {"5,00", karticni, {.kartice = 5}, "", "", false},
        {"5,01", karticni, {.kartice = 5.01}, "", "", true},
        {"pola centa iznad", karticni, {.kartice = 5.004}, "", "", false},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.naziv);
        const pos::ProvjeraNagrade p = unos.Provjeri(s.racun, s.iznosi);
        // Only the first negative amount is reported: card -1 with cheque -2 names the card alone.
        EXPECT_EQ(p.greske, s.greske);
        // Each tip method the receipt was not paid by adds its own question, joined by a line
        // break.
        EXPECT_EQ(p.pitanjeNacina, s.pitanje);
        // The limit is tested on the rounded amount: 5.004 becomes 5.00 and needs no confirmation,
        // 5.01 does.
        EXPECT_EQ(p.potvrdaIznosa, s.potvrda);
    }
    EXPECT_EQ(QString::fromUtf8(pos::kNagradaVecaOd5),
              "Iznos nagrade je veći od 5 eura. \r\nMolimo vas da potvrdite iznos nagrade.");
}

TEST_F(Nagrada, ARefusedTipStaysSavedAsNotFiscalizedAndAFailedSaveLeavesEverythingAsItWas) {
    const QString racun = racunOd(1, 0, {.gotovina = 4.10});
    pos::UnosNagrade unos(c, *env.kwf, okvirNagrade());
    // Set only after the receipt is issued, because issuing uses the same service and would fail
    // too.
    fake.setMode(Fake::Mode::ServiceError);
    dijalozi(1);
    pos::IshodNagrade i = unos.Spremi(racun, {.gotovina = 2}, {});
    EXPECT_TRUE(i.spremljena);
    EXPECT_FALSE(i.fiskalizirana);
    EXPECT_EQ(nagrade(racun), "2.00/0.00/0.00/0.00 false | 2.00/0.00");
    fake.setMode(Fake::Mode::Normal);

    // The sales document refuses the change: the receipt keeps its tip too.
    c.Execute("CREATE FUNCTION pg_temp.odbij() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN RAISE EXCEPTION "
              "'dokument zakljucan'; END $$");
    c.Execute("CREATE TRIGGER odbij BEFORE UPDATE OF NagradaGotovina ON FakturiranjeZaglavlja FOR EACH ROW "
              "EXECUTE FUNCTION pg_temp.odbij()");
    const std::size_t poslano = fake.received().size();
    // Cash going from 2 to 3 makes the save update the document's `NagradaGotovina`, which fires
    // the trigger.
    i = unos.Spremi(racun, {.gotovina = 3}, {});
    c.Execute("DROP TRIGGER odbij ON FakturiranjeZaglavlja");
    EXPECT_FALSE(i.spremljena);
    EXPECT_TRUE(i.poruka.startsWith("\r\n- Greška: ")) << i.poruka.toStdString();
    EXPECT_TRUE(i.poruka.contains("dokument zakljucan"));
    // The receipt still shows 2.00, not 3.00, so its own update is undone together with the
    // document's.
    EXPECT_EQ(nagrade(racun), "2.00/0.00/0.00/0.00 false | 2.00/0.00");
    // A failed save ends before any fiscal request is sent, which is why no progress dialog was
    // announced for it.
    EXPECT_EQ(fake.received().size(), poslano);
}

} // namespace
