// The till's sales price list window: a new list made from the one shown, a kuna list copied
// into a euro list converted at 7,53450, and a new list in the wrong currency for its date refused.
#include "pos/postavke/TfrmPOSProdajniCjenik.h"
#include "framework/ShellHooks.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>

using namespace pos;

namespace {

QString redakProdajnogCjenika(ado::TADOConnection& c, const QString& sql) {
    return c.ExecuteScalar(sql + " RETURNING ID::text").toString();
}

// One entity whose sales unit has a kuna list of 2022 with two items; kuna until the end of
// 2022 (display in euro at 7,53450, operator "/"), euro from 2023.
struct Kafic {
    ado::TADOConnection& c = testsupport::connMain();
    QString ro, pj, kn, eur, fkn, feur, stari;
    Kafic() {
        c.Execute(
            "DELETE FROM FakturiranjeProdajniCjenikStavke; DELETE FROM FakturiranjeProdajniCjenikZaglavlja;"
            "DELETE FROM ValuteTecajevi");
        ro = redakProdajnogCjenika(c, "INSERT INTO RadneOrganizacije (Naziv) VALUES ('Kafić Luka d.o.o.')");
        pj = redakProdajnogCjenika(c, "INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, "
                                      "Prodaja) VALUES ('" +
                                          ro + "', 'Kafić Luka', 1)");
        c.Execute("UPDATE RadneOrganizacije SET ProdajaDefaultPoslovnaJedinicaID = '" + pj +
                  "' WHERE ID = '" + ro + "'");
        kn = redakProdajnogCjenika(c, "INSERT INTO Valute (Naziv, TroslovnaOznaka) VALUES ('Kuna', 'HRK')");
        eur = redakProdajnogCjenika(c, "INSERT INTO Valute (Naziv, TroslovnaOznaka) VALUES ('Euro', 'EUR')");
        c.Execute("INSERT INTO ValuteTecajevi (Naziv, ValutaID, OdDatuma, DoDatuma, TecajValute, "
                  "OperatorPretvaranja) VALUES ('Kuna', '" +
                  kn + "', '2001-01-01', '2022-12-31', 7.5345, '/'), ('Euro', '" + eur +
                  "', '2023-01-01', '2099-12-31', 7.5345, '*')");
        fkn = redakProdajnogCjenika(
            c, "INSERT INTO FakturiranjeValute (Naziv, TroslovnaOznaka) VALUES ('Kuna', 'HRK')");
        feur = redakProdajnogCjenika(
            c, "INSERT INTO FakturiranjeValute (Naziv, TroslovnaOznaka) VALUES ('Euro', 'EUR')");
        stari = redakProdajnogCjenika(
            c, "INSERT INTO FakturiranjeProdajniCjenikZaglavlja (RadnaOrganizacijaID, "
               "PoslovnaJedinicaID, Naziv, Oznaka, Datum, ValutaID, Vazeci) VALUES ('" +
                   ro + "', '" + pj + "', 'Cjenik 2022', 'C22', '2022-06-01', '" + kn + "', 1)");
        const QString kava = redakProdajnogCjenika(c, "INSERT INTO FakturiranjeRoba (Naziv) VALUES ('Kava')");
        const QString sok = redakProdajnogCjenika(c, "INSERT INTO FakturiranjeRoba (Naziv) VALUES ('Sok')");
        const QString stavka =
            "INSERT INTO FakturiranjeProdajniCjenikStavke (ZaglavljeID, RedniBroj, RobaID, "
            "ValutaID, Cijena, CijenaSPDV, NabavnaCijena, RUC, CijenaSPDVParty) VALUES ('" +
            stari + "', ";
        c.Execute(stavka + "1, '" + kava + "', '" + fkn + "', 60.28, 75.35, 1.00, 59.28, 60)");
        c.Execute(stavka + "1, '" + sok + "', NULL, 12, 15, 0, 0, NULL)");
    }
};

} // namespace

TEST(TfrmPOSProdajniCjenik, NewListCopiesTheListShownAndConvertsKunaIntoEuro) {
    testsupport::postaviNeutralneKuke();
    auto& h = framework::shellHooks();
    h.connMain = &testsupport::connMain();
    QStringList aktivnosti;
    h.UpisiAktivnost = [&](const QString&, const QString& modul, const QString& forma, const QString& akcija,
                           const QString&) { aktivnosti << modul + "/" + forma + "/" + akcija; };
    testsupport::ScriptedDialogs seam;
    Kafic k;
    TfrmPOSProdajniCjenik f(nullptr, k.ro, true);
    f.RunCreate();
    f.show();
    EXPECT_EQ(f.Caption(), "POS Prodajni cjenik");
    EXPECT_EQ(f.cbPJ->currentData().toString(), k.pj);
    // No euro list is in force yet: the kuna list is chosen by hand.
    const int i = f.cbCjenik->findData(k.stari);
    ASSERT_GE(i, 0);
    f.cbCjenik->setCurrentIndex(i);
    emit f.cbCjenik->activated(i);
    ASSERT_TRUE(f.qStavke->Active());
    EXPECT_EQ(f.qStavke->RecordCount(), 2);

    // A list of 1 January 2023 in kuna is refused, the panel stays open.
    f.btnNoviCjenik->click();
    EXPECT_FALSE(f.btnNoviCjenik->isEnabled());
    f.edtNoviDatum->setDate(QDate(2023, 1, 1));
    f.InicNoviCjenik();
    EXPECT_EQ(f.edtNoviNaziv->text(), "Prodajni cjenik 01.01.2023.");
    EXPECT_EQ(f.cbNovaValuta->currentData().toString(), k.eur);
    f.cbNovaValuta->setCurrentIndex(f.cbNovaValuta->findData(k.kn));
    seam.answer(QMessageBox::Ok, "- Cjenik od 1.1.2023. godine mora biti u Eurima. ");
    f.btnPotvrdi->click();
    EXPECT_FALSE(f.pnlNoviCjenik->isHidden());

    f.cbNovaValuta->setCurrentIndex(f.cbNovaValuta->findData(k.eur));
    seam.answer(QMessageBox::Yes, "Želite li inicijalizirati novi prodajni cjenik?");
    f.btnPotvrdi->click();
    EXPECT_TRUE(f.pnlNoviCjenik->isHidden());
    EXPECT_TRUE(f.btnNoviCjenik->isEnabled());
    EXPECT_EQ(seam.pendingAnswers(), 0);

    const QString novi = f.cbCjenik->currentData().toString();
    ASSERT_FALSE(novi.isEmpty());
    EXPECT_NE(novi, k.stari);
    EXPECT_EQ(
        k.c.ExecuteScalar("SELECT Naziv || '|' || Oznaka || '|' || Vazeci || '|' || ValutaID::text || '|' "
                          "|| to_char(Datum, 'YYYY-MM-DD') FROM FakturiranjeProdajniCjenikZaglavlja WHERE "
                          "ID = '" +
                          novi + "'")
            .toString(),
        "Prodajni cjenik 01.01.2023.|PC 01.01.2023.|0|" + k.eur + "|2023-01-01");
    // By hand: 75,35 / 7,5345 = 10,00066 -> 10,00; 1,00 / 7,5345 = 0,13272 -> 0,1327;
    // 60,28 / 7,5345 = 8,00053 -> 8,0005; 59,28 / 7,5345 = 7,86781 -> 7,8678;
    // 15 / 7,5345 = 1,99084 -> 1,99; 12 / 7,5345 = 1,59267 -> 1,5927. The promotional price stays behind.
    EXPECT_EQ(
        k.c.ExecuteScalar("SELECT string_agg(r.Naziv || ' ' || s.CijenaSPDV::numeric(19, 2) || ' ' || "
                          "s.Cijena::numeric(19, 4) || ' ' || s.NabavnaCijena::numeric(19, 4) || ' ' || "
                          "s.RUC::numeric(19, 4) || ' ' || coalesce(s.CijenaSPDVParty::text, '-') || ' ' || "
                          "(s.ValutaID = '" +
                          k.feur +
                          "'), '; ' ORDER BY r.Naziv) FROM FakturiranjeProdajniCjenikStavke s JOIN "
                          "FakturiranjeRoba r ON r.ID = s.RobaID WHERE s.ZaglavljeID = '" +
                          novi + "'")
            .toString(),
        "Kava 10.00 8.0005 0.1327 7.8678 - true; Sok 1.99 1.5927 0.0000 0.0000 - true");
    EXPECT_EQ(f.qStavke->RecordCount(), 2);
    testsupport::postaviNeutralneKuke();
}

// The reset needs the promotional or extra choice; it zeroes the ticked prices that are set,
// leaves the empty ones alone and logs the items it changed.
TEST(TfrmPOSProdajniCjenik, ResetZeroesTheTickedPricesThatAreSet) {
    testsupport::postaviNeutralneKuke();
    auto& h = framework::shellHooks();
    h.connMain = &testsupport::connMain();
    QStringList zapisi;
    h.UpisiAktivnost = [&](const QString&, const QString&, const QString&, const QString& akcija,
                           const QString& podatak) {
        if (akcija == "Poništavanje cijena")
            zapisi << podatak;
    };
    testsupport::ScriptedDialogs seam;
    Kafic k;
    TfrmPOSProdajniCjenik f(nullptr, k.ro, true);
    f.RunCreate();
    f.show();
    const int i = f.cbCjenik->findData(k.stari);
    f.cbCjenik->setCurrentIndex(i);
    emit f.cbCjenik->activated(i);

    for (QCheckBox* chk : f.chkPonisti)
        chk->setChecked(false);
    f.chkPonisti[4]->setChecked(true); // "Poništi cijene 5: "
    seam.answer(QMessageBox::Ok, "Odaberite koje cijene želite poništiti (akcijske/extra). ");
    f.btnPonistiCijene->click();
    EXPECT_TRUE(zapisi.isEmpty());

    f.chkPonisti[4]->setChecked(false);
    f.chkPonisti[0]->setChecked(true);
    seam.answer(QMessageBox::Yes, "Želite li poništiti sve: \r\n- akcijske cijene ");
    f.btnPonistiCijene->click();
    EXPECT_EQ(seam.pendingAnswers(), 0);
    EXPECT_EQ(k.c.ExecuteScalar("SELECT string_agg(r.Naziv || ' ' || coalesce(s.CijenaSPDVParty::text, '-'), "
                                "'; ' ORDER BY r.Naziv) FROM FakturiranjeProdajniCjenikStavke s JOIN "
                                "FakturiranjeRoba r ON r.ID = s.RobaID")
                  .toString(),
              "Kava 0.0000; Sok -");
    EXPECT_EQ(zapisi, QStringList{"Za robu:\r\nKava (CijenaPDVParty), \r\n"});
    testsupport::postaviNeutralneKuke();
}
