// A craftsman's daily turnover as his bookkeeper posts it: the cash voucher of 05.04.2026 takes
// the day's takings of 1.250,00 on the shipped chart's cash account described as daily turnover
// (1021 "Blagajna - dnevni promet", "BLA"), on the shipped cash document "Blagajna". Its entry opens
// by itself in the book of daily turnover ("Knjiga dnevnih prometa - Dodavanje", the book
// "Knjiga dnevnih prometa"); confirmed as proposed at 25 % (1.000,00 + 250,00) it also writes the
// item's receipt: 1.250,00 in cash with 250,00 VAT in "Knjiga primitaka i izdataka", linked with
// the row. "&BLA" on the same item reopens the row for change, and its confirmation changes
// that one receipt. On an item whose account is not described so, "&BLA" asks first.
#include "crafts/Modul.h"
#include "crafts/TfrmObrtniciKnjizenje.h"
#include "crafts/tests/Obrtnik.h"
#include "framework/FormRegistry.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "ledger/pdv/Modul.h"
#include "ledger/pdv/Okruzenje.h"
#include "ledger/pdv/TfrmKnjigaPDV.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"

#include <QComboBox>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QUuid>
#include <gtest/gtest.h>

using namespace obrtnicitest;

namespace {

class DnevniPromet : public ::testing::Test {
protected:
    testsupport::ScriptedDialogs seam;
    Obrt obrt;
    QPointer<crafts::TfrmObrtniciKnjizenje> form;
    QStringList dijalozi; // caption and book of each entry that opened

    void SetUp() override {
        testsupport::postaviNeutralneKuke();
        seam.allowUnscriptedNotices(true);
        static int n = 0;
        obrt = noviObrt("D" + QString::number(++n));
        postaviKuke(obrt.ro, [this] { return QList<QWidget*>{form.data()}; });
        ledger::pdv::registriraj(framework::FormRegistry::instance());
        ledger::pdv::okruzenje().RadnaOrganizacijaID = [this] { return obrt.ro; };
        ledger::pdv::okruzenje().KorisnikID = [] {
            return skalar(knjigovodja(), "SELECT uid FROM sysusers WHERE login = current_user").toInt();
        };
        razdobljeObrtnika("2026-04-01", "2026-04-30");
        postavkeObrtnika({{"KnjizenjeGodina", "2026"}, {"AutomatskoKnjizenjeR2Racuna", "0"}});
        otvoriRazdobljeVlasnika();
    }
    void TearDown() override {
        if (form) {
            for (ado::TADOQuery* q : {form->qStavke, form->qZaglavlja})
                if (ado::InEditModes(q->State()))
                    framework::Guard([&] { q->Cancel(); });
            delete form.data();
        }
        testsupport::postaviNeutralneKuke();
        framework::shellHooks().connMain = &testsupport::connMain();
    }
    void key(int k) {
        framework::Guard([&] {
            int down = k;
            form->FormKeyDown(down, Qt::NoModifier);
            form->FormKeyUp(k, Qt::NoModifier);
        });
    }
    void set(const char* polje, const QVariant& v) {
        framework::Guard([&] { form->qStavke->FieldByName(polje).SetValue(v); });
    }
    // The next entry is confirmed as it proposes.
    void potvrdi() {
        seam.onDialog([this](QDialog& d) {
            d.show();
            auto* k = qobject_cast<ledger::pdv::TfrmKnjigaPDV*>(&d);
            EXPECT_TRUE(k) << d.objectName().toStdString();
            dijalozi << d.windowTitle().section(QStringLiteral(" - "), 0, 1) + " / " +
                            (k ? k->cmbKnjiga->currentText() : QString());
            d.findChild<QPushButton*>("btnPotvrdi")->click();
            return d.result();
        });
    }
    QString stavka(const char* konto, const char* opis, const char* dug, const char* pot) {
        if (form->qStavke->State() != ado::dsInsert)
            key(Qt::Key_Plus);
        set("KontoID", okonto(QString::fromLatin1(konto)));
        set("Opis", QString::fromUtf8(opis));
        set("Dugovni", QString::fromLatin1(dug));
        set("Potrazni", QString::fromLatin1(pot));
        key(Qt::Key_F12);
        EXPECT_EQ(form->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
        return form->qStavke->FieldByName("ID").AsString();
    }
    QString upit(const QString& sql) { return skalar(knjigovodja(), sql); }
    QString primitak(const QString& s) {
        return upit(
            "SELECT string_agg(k.PrimitakGotovina::numeric(19,2) || ' ' || k.PrimitakPDV::numeric(19,2) || "
            "' ' || k.PrimitakZiro::numeric(19,2) || ' ' || p.Naziv, '; ') FROM ObrtniciKPI k LEFT JOIN "
            "PorezneKnjige p ON p.ID = k.KnjigaID WHERE k.StavkaID = " +
            kljuc(s));
    }
};

TEST_F(DnevniPromet, TheDaysTakingsGoIntoTheBookAndTheReceiptOnce) {
    framework::FormRegistry registar;
    crafts::registriraj(registar);
    framework::FormArgs args;
    args.Modul = QStringLiteral("Knjigovodstvo obrtnika");
    args.VrijednostFiltera = QStringLiteral("Blagajna");
    form =
        qobject_cast<crafts::TfrmObrtniciKnjizenje*>(registar.create("TfrmObrtniciKnjizenje", nullptr, args));
    ASSERT_TRUE(form);
    form->show();
    EXPECT_EQ(form->btnBLA->text(), "&BLA");
    key(Qt::Key_Plus);
    framework::Guard(
        [&] { form->qZaglavlja->FieldByName("Datum").SetValue(QDateTime(QDate(2026, 4, 5), QTime(0, 0))); });
    key(Qt::Key_F12);
    ASSERT_EQ(form->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();

    // The shipped chart names the account of the daily takings, described as the cash document is.
    EXPECT_EQ(upit("SELECT k.Naziv || ' / ' || o.Naziv || ' / ' || t.Naziv || ' / ' || "
                   "coalesce(k.KPI, 0) FROM ObrtniciKontniPlan k JOIN OpisiKonta o ON o.ID = "
                   "k.OpisKontaID JOIN TipoviKonta t ON t.ID = k.TipKontaID WHERE k.Konto = '1021'"),
              "Blagajna - dnevni promet / BLA / Dugovni / 0");
    potvrdi();
    const QString promet = stavka("1021", "Dnevni promet 05.04.", "1250", "0");
    EXPECT_EQ(seam.pendingAnswers(), 0);
    EXPECT_EQ(dijalozi.join(", ").toStdString(),
              "Knjiga dnevnih prometa - Dodavanje / Knjiga dnevnih prometa");
    EXPECT_EQ(
        upit("SELECT b.UkupanIznos::numeric(19,2) || ' ' || b.Osnovica25::numeric(19,2) || ' ' || "
             "b.Porez25::numeric(19,2) || ' ' || p.Naziv FROM ObrtniciIRA b JOIN PorezneKnjige p ON p.ID "
             "= b.KnjigaID WHERE b.StavkaID = " +
             kljuc(promet)),
        "1250.00 1000.00 250.00 Knjiga dnevnih prometa");
    EXPECT_EQ(primitak(promet).toStdString(), "1250.00 250.00 0.00 Knjiga primitaka i izdataka");
    EXPECT_EQ(
        upit("SELECT count(*) FROM ObrtniciIRAKPI v JOIN ObrtniciIRA b ON b.ID = v.IRAID JOIN ObrtniciKPI k "
             "ON k.ID = v.KPIID WHERE b.StavkaID = " +
             kljuc(promet) + " AND k.StavkaID = " + kljuc(promet)),
        "1");
    const QString kpi = upit("SELECT ID FROM ObrtniciKPI WHERE StavkaID = " + kljuc(promet));

    // Changed by hand in the meantime, the receipt is written again from the row.
    vlasnik().Execute("UPDATE ObrtniciKPI SET PrimitakGotovina = 1, PrimitakZiro = 7 WHERE ID = " +
                      kljuc(kpi));
    dijalozi.clear();
    potvrdi();
    form->btnBLA->click();
    EXPECT_EQ(dijalozi.join(", ").toStdString(), "Knjiga dnevnih prometa - Izmjena / Knjiga dnevnih prometa");
    EXPECT_EQ(primitak(promet).toStdString(), "1250.00 250.00 0.00 Knjiga primitaka i izdataka");
    EXPECT_EQ(upit("SELECT ID FROM ObrtniciKPI WHERE StavkaID = " + kljuc(promet)), kpi);
    EXPECT_EQ(upit("SELECT count(*) FROM ObrtniciIRAKPI WHERE KPIID = " + kljuc(kpi)), "1");

    // The till's own account is not described as daily turnover: "&BLA" asks first.
    dijalozi.clear();
    const QString blagajna = stavka("1020", "Polog", "500", "0");
    EXPECT_TRUE(dijalozi.isEmpty()) << dijalozi.join(", ").toStdString();
    const QString pitanje = QString::fromUtf8("Ovaj konto nije BLA. Želite otvoriti knjigu BLA?");
    seam.answer(QMessageBox::No, pitanje);
    form->btnBLA->click();
    EXPECT_EQ(seam.pendingAnswers(), 0);
    EXPECT_TRUE(dijalozi.isEmpty());
    seam.answer(QMessageBox::Yes, pitanje);
    potvrdi();
    form->btnBLA->click();
    EXPECT_EQ(seam.pendingAnswers(), 0);
    EXPECT_EQ(dijalozi.join(", ").toStdString(),
              "Knjiga dnevnih prometa - Dodavanje / Knjiga dnevnih prometa");
    EXPECT_EQ(primitak(blagajna).toStdString(), "500.00 100.00 0.00 Knjiga primitaka i izdataka");
}

// The takings, their receipt and the link between them are written together. While the database
// refuses the receipt, the confirm writes none of the three and the entry stays open with the
// proposed row; once it takes it, the same confirm writes all three (1.250,00 = 1.000,00 +
// 250,00, receipt 1.250,00 with 250,00 VAT). Without the book "Knjiga primitaka i izdataka" the
// entry is refused with its message and nothing is written.
TEST_F(DnevniPromet, TheTakingsAndTheirReceiptAreWrittenTogetherOrNotAtAll) {
    framework::FormRegistry registar;
    crafts::registriraj(registar);
    framework::FormArgs args;
    args.Modul = QStringLiteral("Knjigovodstvo obrtnika");
    args.VrijednostFiltera = QStringLiteral("Blagajna");
    form =
        qobject_cast<crafts::TfrmObrtniciKnjizenje*>(registar.create("TfrmObrtniciKnjizenje", nullptr, args));
    ASSERT_TRUE(form);
    form->show();
    key(Qt::Key_Plus);
    framework::Guard(
        [&] { form->qZaglavlja->FieldByName("Datum").SetValue(QDateTime(QDate(2026, 4, 5), QTime(0, 0))); });
    key(Qt::Key_F12);
    ASSERT_EQ(form->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
    const auto zapisano = [this](const QString& s) {
        return upit("SELECT (SELECT count(*) FROM ObrtniciIRA WHERE StavkaID = " + kljuc(s) +
                    ") || ' ' || (SELECT count(*) FROM ObrtniciKPI WHERE StavkaID = " + kljuc(s) +
                    ") || ' ' || (SELECT count(*) FROM ObrtniciIRAKPI v JOIN ObrtniciKPI k ON k.ID = v.KPIID "
                    "WHERE k.StavkaID = " +
                    kljuc(s) + ")");
    };

    const QString funkcija = "odbij_kpi_" + QUuid::createUuid().toString(QUuid::Id128);
    vlasnik().Execute("CREATE FUNCTION " + funkcija +
                      "() RETURNS trigger LANGUAGE plpgsql AS $f$ BEGIN IF EXISTS (SELECT 1 FROM "
                      "ObrtniciStavke s JOIN ObrtniciZaglavlja z ON z.ID = s.ZaglavljeID WHERE s.ID = "
                      "NEW.StavkaID AND z.RadnaOrganizacijaID = " +
                      kljuc(obrt.ro) +
                      ") THEN RAISE EXCEPTION 'Primitak odbijen'; END IF; RETURN NEW; END $f$");
    vlasnik().Execute("CREATE TRIGGER " + funkcija +
                      " BEFORE INSERT ON ObrtniciKPI FOR EACH ROW EXECUTE FUNCTION " + funkcija + "()");
    struct Ukloni {
        QString f;
        bool ziv = true;
        void operator()() {
            if (!ziv)
                return;
            ziv = false;
            vlasnik().Execute("DROP TRIGGER " + f + " ON ObrtniciKPI");
            vlasnik().Execute("DROP FUNCTION " + f + "()");
        }
        ~Ukloni() { (*this)(); }
    } ukloni{funkcija};
    QString promet, prviPut;
    bool odbijen = false, otvoren = false;
    seam.onDialog([&](QDialog& d) {
        d.show();
        promet = form->qStavke->FieldByName("ID").AsString();
        d.findChild<QPushButton*>("btnPotvrdi")->click();
        for (const auto& p : seam.shown())
            odbijen = odbijen || p.text.contains("Primitak odbijen");
        otvoren = d.result() != QDialog::Accepted;
        prviPut = zapisano(promet);
        ukloni();
        d.findChild<QPushButton*>("btnPotvrdi")->click();
        return d.result();
    });
    stavka("1021", "Dnevni promet 05.04.", "1250", "0");
    EXPECT_TRUE(odbijen);
    EXPECT_TRUE(otvoren);
    EXPECT_EQ(prviPut, "0 0 0");
    EXPECT_EQ(zapisano(promet), "1 1 1");
    EXPECT_EQ(upit("SELECT UkupanIznos::numeric(19,2) || ' ' || Osnovica25::numeric(19,2) || ' ' || "
                   "Porez25::numeric(19,2) FROM ObrtniciIRA WHERE StavkaID = " +
                   kljuc(promet)),
              "1250.00 1000.00 250.00");
    EXPECT_EQ(primitak(promet).toStdString(), "1250.00 250.00 0.00 Knjiga primitaka i izdataka");

    // Without the book of receipts and expenses.
    const QString kpi =
        skalar(vlasnik(), "SELECT ID FROM PorezneKnjige WHERE Naziv = 'Knjiga primitaka i izdataka'");
    ASSERT_FALSE(kpi.isEmpty());
    vlasnik().Execute("UPDATE PorezneKnjige SET Naziv = 'KPI privremeno' WHERE ID = " + kljuc(kpi));
    struct Vrati {
        QString id;
        ~Vrati() {
            vlasnik().Execute("UPDATE PorezneKnjige SET Naziv = 'Knjiga primitaka i izdataka' WHERE ID = " +
                              kljuc(id));
        }
    } vrati{kpi};
    QString poruka, bezKnjige;
    bool ostaje = false;
    seam.onDialog([&](QDialog& d) {
        d.show();
        promet = form->qStavke->FieldByName("ID").AsString();
        d.findChild<QPushButton*>("btnPotvrdi")->click();
        poruka = seam.lastText();
        ostaje = d.result() != QDialog::Accepted;
        bezKnjige = zapisano(promet);
        d.findChild<QPushButton*>("btnOdustani")->click();
        return d.result();
    });
    stavka("1021", "Dnevni promet 06.04.", "500", "0");
    EXPECT_EQ(poruka.toStdString(),
              "Da bi unosili gotovinske račune morate imati definiranu knjigu primitaka i "
              "izdataka.\r\nNaziv mora biti: \"Knjiga primitaka i izdataka\".");
    EXPECT_TRUE(ostaje);
    EXPECT_EQ(bezKnjige, "0 0 0");
    EXPECT_EQ(zapisano(promet), "0 0 0");
}

} // namespace
