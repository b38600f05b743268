// The sales document generator of the document forms asks the buyer status of the current
// document through the fiscal module's hooks before it opens: no kind opens nothing, a kind and
// the private-buyer flag go into the generator's dialog.
#include "fiskal/StatusKupcaUsluge.h"
#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/ShellHooks.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "masterdata/tests/IsporuceniRedovi.h"
#include "platform/ado/TADOQuery.h"
#include "sales/pregled/Modul.h"
#include "sales/pregled/TfrmFakturiranjeGeneriranjeDokumentaProdaje.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/SqlKratice.h"
#include "testsupport/TestDatabase.h"

#include <QDialog>
#include <QPointer>
#include <QUuid>
#include <gtest/gtest.h>

namespace {

// A document form standing on the offers of one kind.
class TfrmPonude : public framework::TfrmInheritZaglavljaStavke {
public:
    // The kind's ID is pasted into both the filter and the header query, so the form sees the
    // offers of that kind alone. The status comes by LEFT JOIN because an offer may have no
    // StatusKnjizenjaID, as the one in the test below is inserted without; an inner join would
    // drop it and leave the form with no current document.
    explicit TfrmPonude(const QString& vrsta) : TfrmInheritZaglavljaStavke(nullptr, "Prodaja", "Ponude") {
        TablicaRobnihZaglavlja = "FakturiranjeZaglavlja";
        TablicaRobnihStavki = "FakturiranjeStavke";
        qFilter->SQL.SetText("SELECT ID, Naziv FROM FakturiranjeDokumenti WHERE ID = '" + vrsta + "'");
        qZaglavlja->SQL.SetText(
            "SELECT z.ID, z.DokumentFakturiranjaID, z.Broj, z.StatusKnjizenjaID, s.Oznaka AS "
            "StatusKnjizenja, "
            "z.RezerviraoKorisnik, z.UpdateTime FROM FakturiranjeZaglavlja z LEFT JOIN StatusiKnjizenja s ON "
            "s.ID = z.StatusKnjizenjaID WHERE z.DokumentFakturiranjaID = '" +
            vrsta + "' ORDER BY z.Broj");
        qStavke->SQL.SetText("SELECT ID, ZaglavljeID, RedniBroj, UpdateTime FROM FakturiranjeStavke WHERE "
                             "ZaglavljeID = :ID ORDER BY RedniBroj");
    }
};

} // namespace

TEST(StatusKupcaGeneratora, TheSalesGeneratorOpensOnlyWithTheKindTheBuyerStatusGives) {
    testsupport::ScriptedDialogs seam;
    testsupport::postaviNeutralneKuke();
    framework::shellHooks().connMain = &db();
    const QString ro =
        salestest::redAdministratora("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Generator d.o.o.')");
    // The shipped offers.
    const QString vrsta = salestest::vrstaDokumenta(QStringLiteral("Ponude"));
    const QString partner = novi("INSERT INTO PoslovniPartneri (Naziv1) VALUES ('Ivo Ivić')");
    const QString ponuda =
        novi("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, DokumentFakturiranjaID, "
             "Broj, Datum, PoslovniPartnerID) VALUES ('" +
             ro + "', '" + vrsta + "', 7, '2026-03-05', '" + partner + "')");
    framework::FormRegistry registar;
    sales::pregled::registriraj(registar);
    // The QPointer does not own the form, it only turns null if the form is destroyed; the test
    // deletes it by hand at the end.
    QPointer<TfrmPonude> forma = framework::CreateForm<TfrmPonude>(vrsta);
    ASSERT_TRUE(forma);
    forma->show();
    ASSERT_TRUE(forma->qZaglavlja->Active());
    ASSERT_FALSE(forma->qZaglavlja->IsEmpty());

    fiskal::StatusKupcaUsluge& u = fiskal::statusKupcaUsluge();
    // The services are shared by the whole process. The copy is put back at the end, since the
    // hooks set below hold references to locals of this test.
    const fiskal::StatusKupcaUsluge prije = u;
    QStringList pitano;
    fiskal::OdabirKupca odgovor;
    u.DohvatiDokumentZaStatusKupca = [] { return QStringLiteral("Gotovinski račun"); };
    // Writes down each question as flag, proposed kind and document ID. QUuid brings the ID to one
    // spelling, so braces or letter case cannot spoil the comparison. The answer is read by
    // reference, so one hook serves all the cases.
    u.OdaberiStatusKupca = [&](bool samoTransakcijski, const QString& predlozeno, const QString& dokument) {
        pitano << QString::number(samoTransakcijski) + " " + predlozeno + " " +
                      QUuid::fromString(dokument).toString(QUuid::WithoutBraces);
        return odgovor;
    };
    // One row is the hook's answer and whether the generator has to open on it; an empty kind
    // stands for a cancelled choice.
    struct Slucaj {
        const char* naziv;
        fiskal::OdabirKupca odgovor;
        bool otvoren;
    } slucajevi[] = {
        {"cancelled", {"", false}, false},
        {"cash, private buyer", {QString::fromUtf8("Gotovinski račun"), true}, true},
        {"transaction account", {"Transakcijski", false}, true},
    };
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.naziv);
        odgovor = s.odgovor;
        pitano.clear();
        bool otvoren = false;
        QString nacin;
        // Starts as the opposite of the expected flag, so a match proves that the value was read
        // from the dialog. For the private buyer it starts false and must end true.
        bool gradanin = !s.odgovor.gradanin;
        if (s.otvoren)
            seam.onDialog([&](QDialog& d) {
                // Another kind of dialog gives null here, which leaves otvoren false and fails the
                // check below instead of crashing.
                auto* g = dynamic_cast<sales::pregled::TfrmFakturiranjeGeneriranjeDokumentaProdaje*>(&d);
                otvoren = g != nullptr;
                if (g) {
                    nacin = g->FNacinPlacanja;
                    gradanin = g->FPoslovniPartner_KupacGradanin;
                }
                return int(QDialog::Rejected);
            });
        // False in all three cases, because an opened generator is rejected by the handler; only
        // otvoren tells a refused opening from a closed dialog.
        EXPECT_FALSE(registar.runDocumentDialog("GeneriranjeDokumentaProdaje", *forma, 0));
        // The whole list is compared, so the status must be asked exactly once per run, also when
        // nothing opens.
        EXPECT_EQ(pitano, QStringList{"0 Gotovinski račun " +
                                      QUuid::fromString(ponuda).toString(QUuid::WithoutBraces)});
        EXPECT_EQ(otvoren, s.otvoren);
        // Without a dialog, gradanin still has its opposite starting value and could not match.
        if (s.otvoren) {
            EXPECT_EQ(nacin, s.odgovor.vrsta);
            EXPECT_EQ(gradanin, s.odgovor.gradanin);
        }
    }
    u = prije;
    // The form goes while the registry and the connection in the hooks still stand; the neutral
    // hooks follow after it.
    delete forma.data();
    testsupport::postaviNeutralneKuke();
}
