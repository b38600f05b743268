// The payment of a till receipt as the payment dialog reads and writes the position's header:
// the payment written back and read again to the cent with the buyer's texts trimmed, the
// header's absence, the partners a sale on credit offers, and the partner who may not buy on
// document refused while another buys on the document kind of its register.
#include "pos/prodaja/NaplataPOSRacuna.h"

#include "framework/Guard.h"
#include "framework/ShellHooks.h"
#include "framework/TDBNavigator.h"
#include "masterdata/TfrmMaticniPoslovniPartneri.h"

#include "BlagajnaTestOkolina.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QUuid>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// A partner saved in the partners' register by the program user who keeps the registers, its
// name and the fields typed in; its key without braces, empty after a refusal.
QString partnerURegistru(const QString& ro, const QString& naziv, const postest::PoljaRegistraPOS& polja) {
    testsupport::ScriptedDialogs poruke;
    poruke.allowUnscriptedNotices(true);
    framework::ShellHooks& h = framework::shellHooks();
    ado::TADOConnection* prije = h.connMain;
    h.connMain = &testsupport::connMain();
    QString id;
    {
        masterdata::TfrmMaticniPoslovniPartneri f(nullptr, QStringLiteral("Prodaja"), ro);
        f.RunCreate();
        f.show();
        f.dbnCommand->Button(framework::nbInsert)->click();
        if (f.qMain->State() == ado::dsInsert) {
            framework::Guard([&] {
                f.qMain->FieldByName("Naziv1").SetValue(naziv);
                for (const auto& [polje, vrijednost] : polja)
                    f.qMain->FieldByName(polje).SetValue(vrijednost);
            });
            f.dbnPC->Button(framework::nbPost)->click();
        }
        if (f.qMain->State() == ado::dsBrowse)
            id = QUuid::fromString(f.qMain->FieldByName("ID").AsString()).toString(QUuid::WithoutBraces);
        else
            ADD_FAILURE() << naziv.toStdString() << " not saved: " << poruke.lastText().toStdString();
    }
    h.connMain = prije;
    return id;
}

rtl::Currency novac(const char* iznos) {
    return *rtl::Currency::parse(QString::fromLatin1(iznos));
}

bool sadrzi(const QList<pos::prodaja::StavkaIzbora>& stavke, const QString& id) {
    for (const pos::prodaja::StavkaIzbora& s : stavke)
        if (s.id == postest::uViticama(id))
            return true;
    return false;
}

class NaplataPOSRacunaModel : public ::testing::Test {
protected:
    ado::TADOConnection& c = testsupport::connMain();
    postest::Blagajna b{c};
    pos::prodaja::NaplataPOSRacuna naplata{c, b.t};
};

// The split the cashier typed is written back and read again to the cent (0,10 + 0,20 in cash
// and 0,30 on card of a 0,60 receipt); the buyer's texts trimmed, blank ones cleared; an empty
// document kind keeps the header's.
TEST_F(NaplataPOSRacunaModel, ThePaymentWrittenBackIsReadAgainToTheCent) {
    ASSERT_EQ(pos::prodaja::DodajTempZaglavlje(c, 3, b.pozicija(1)), "");
    const pos::prodaja::ZaglavljeNaplate prije = naplata.UcitajZaglavlje(1);
    EXPECT_EQ(prije.DokumentFakturiranjaID, b.dok);
    EXPECT_EQ(prije.PoslovnaJedinicaID, b.pj);
    EXPECT_EQ(prije.blagajna.value("id").toString().toUpper(), QString(b.blagajna).mid(1, 36))
        << "the till's row comes with the header";
    EXPECT_EQ(naplata.IDZaglavlja(1), prije.ID);

    pos::prodaja::ZaglavljeNaplate z = prije;
    z.placanja.IznosUkupnoPotrazuje = novac("0.60");
    z.placanja.Gotovina = novac("0.30");
    z.placanja.Kartice = novac("0.30");
    z.placanja.Uplata = novac("0.10") + novac("0.20");
    z.DokumentFakturiranjaID.clear();
    z.Opis1 = QStringLiteral("  Pekara Klas  ");
    z.Opis4 = QStringLiteral("   ");
    z.Napomena = QStringLiteral("Dostava do 10h");
    naplata.SpremiNaplatu(1, z);

    const pos::prodaja::ZaglavljeNaplate poslije = naplata.UcitajZaglavlje(1);
    EXPECT_EQ(poslije.placanja.Gotovina, novac("0.30"));
    EXPECT_EQ(poslije.placanja.Kartice, novac("0.30"));
    EXPECT_EQ(poslije.placanja.Uplata, novac("0.30"));
    EXPECT_EQ(poslije.placanja.IznosUkupnoPotrazuje, novac("0.60"));
    EXPECT_EQ(pos::prodaja::IzracunajZaglavlje(poslije.placanja).ZaVratiti, rtl::Currency());
    EXPECT_EQ(poslije.DokumentFakturiranjaID, prije.DokumentFakturiranjaID);
    EXPECT_EQ(poslije.Opis1, "Pekara Klas");
    EXPECT_TRUE(poslije.Opis4.isEmpty());
    EXPECT_EQ(poslije.Napomena, "Dostava do 10h");
    EXPECT_TRUE(c.ExecuteScalar("SELECT Opis4 FROM " + b.t.Zaglavlja + " WHERE Pozicija = 1").isNull());
    const std::optional<pos::prodaja::UkupnoIPopustiNaplate> u = naplata.UkupnoIPopusti(1);
    ASSERT_TRUE(u);
    EXPECT_EQ(u->ukupno, novac("0.60"));
    EXPECT_EQ(u->popust1, 0);
}

// A position without its header: no total, and the header's read is refused with the dialog's
// message.
TEST_F(NaplataPOSRacunaModel, APositionWithoutHeaderHasNothingToPay) {
    EXPECT_FALSE(naplata.UkupnoIPopusti(4));
    EXPECT_TRUE(naplata.IDZaglavlja(4).isEmpty());
    try {
        naplata.UcitajZaglavlje(4);
        ADD_FAILURE() << "a header was read";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Zaglavlje pozicije ne postoji.");
    }
}

// The partners the payment offers: a sale on credit lists only those allowed credit, the till's
// status column narrows the list, a column name that is no plain name is left out, and an
// inactive partner is never listed. A partner barred from sales on document is refused (on the
// partner's box); one with a document kind of its own buys on that kind; one without has none.
TEST_F(NaplataPOSRacunaModel, PartnersAreOfferedAndRefusedByTheirRegister) {
    const QString kredit = partnerURegistru(b.ro, "Dužnik d.o.o.", {{"ProdajaNaKredit", 1}});
    const QString zabranjen = partnerURegistru(b.ro, "Zabrana d.o.o.", {{"NeDozvoliProdajuNaDokument", 1}});
    const QString saDokumentom =
        partnerURegistru(b.ro, "Trgovina Lipa", {{"DefPOSNaDokumentDokumentID", b.dok}});
    const QString neaktivan =
        partnerURegistru(b.ro, "Stari kupac", {{"ProdajaNaKredit", 1}, {"StatusNeaktivno", 1}});
    ASSERT_FALSE(kredit.isEmpty() || zabranjen.isEmpty() || saDokumentom.isEmpty() || neaktivan.isEmpty());

    const struct {
        const char* opis;
        bool kredit, odgoda;
        const char* status;
        bool dugnik, lipa;
    } popisi[] = {
        {"every active partner", false, false, "", true, true},
        {"on credit", true, false, "", true, false},
        {"on deferral", false, true, "", false, false},
        {"by the till's status column", false, false, " ProdajaNaKredit ", true, false},
        {"a status that is no column name", false, false, "1 = 1 OR ProdajaNaKredit", true, true},
    };
    for (const auto& p : popisi) {
        SCOPED_TRACE(p.opis);
        const QList<pos::prodaja::StavkaIzbora> partneri =
            naplata.Partneri(pos::prodaja::NaplataPOSRacuna::FilterPartnera(p.kredit, p.odgoda,
                                                                            QString::fromLatin1(p.status)));
        EXPECT_EQ(sadrzi(partneri, kredit), p.dugnik);
        EXPECT_EQ(sadrzi(partneri, saDokumentom), p.lipa);
        EXPECT_FALSE(sadrzi(partneri, neaktivan));
    }

    const struct {
        const char* opis;
        QString partner;
        const char* poruka;
        std::optional<QString> dokument;
    } slucajevi[] = {
        {"barred", zabranjen, "Za tog poslovnog partnera nije dozvoljeno izdavanje robe na dokument.", {}},
        {"own kind", saDokumentom, "", b.dok},
        {"no kind", kredit, "", std::nullopt},
        {"no partner", QString(), "", std::nullopt},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        const framework::Odbijanje o = naplata.ProvjeraProdajeNaDokument(s.partner);
        EXPECT_EQ(o.poruka, QString::fromUtf8(s.poruka));
        EXPECT_EQ(o.polje, o ? QStringLiteral("PoslovniPartnerID") : QString());
        EXPECT_EQ(naplata.DokumentNaDokumentPartnera(s.partner, QString()), s.dokument);
    }
}

} // namespace
