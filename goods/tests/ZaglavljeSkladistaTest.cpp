// The stock form's header as a stock clerk: the dates that follow the posting date and the
// accompanying document's date or warn, the maker's service told of two years at saving, the
// partners a kind narrows its list to, and the warning that a supplier's number is booked.
#include "SkladisniDokumentFixture.h"

#include "framework/TDBEdit.h"
#include "framework/TKWDateEdit.h"
#include "shell/UslugeMreze.h"
#include "testsupport/SlikeProzora.h"

#include <QJsonObject>

namespace {

// Expected when the posting date falls in last year. The literal is UTF-8, so it goes through
// fromUtf8 before it is scripted as the answered message.
const char* const kPazite =
    "Pazite da pravilno unesete datum ulaznog računa, jer se on u ovom slučaju ne inicijalizira "
    "automatski!\r\nAko je datum računa iz tekuće godine onda trebate prebaciti datume knjiženja u "
    "postavkama na tekuću godinu:\r\nProgram - Program - Moje postavke i podignite godinu i datume "
    "knjiženja\r\nKnjiženje ulaznih računa iz tekuće godine sa datumom iz prošle godine nije korektno!";
// Expected when the document's date falls in another year than the posting date.
const char* const kRazlicit =
    "Datum ulaznog računa je različit od datuma knjiženja!\r\nAko je datum računa iz tekuće godine onda "
    "trebate prebaciti datume knjiženja u postavkama na tekuću godinu:\r\nProgram - Program - Moje "
    "postavke i podignite godinu i datume knjiženja\r\nKnjiženje ulaznih računa iz tekuće godine sa "
    "datumom iz prošle godine nije korektno!";

// Puts a recording stub in place of the web service, so a test can compare the exact calls that a
// save made.
class ZaglavljeSkladista : public SkladisniDokumentFixture {
protected:
    // Taken from the clock, so "this year" and "last year" in the cases stay true whenever the
    // tests run.
    const int godina = QDate::currentDate().year();
    // One entry per service call: operation, method and the Obavjest parameter joined by spaces. A
    // call without that parameter leaves an empty tail.
    QStringList obavijesti;
    void SetUp() override {
        SkladisniDokumentFixture::SetUp();
        shell::uslugeMreze().PozoviWebApi =
            [this](const QString& operacija, const QString& metoda,
                   const QMap<QString, QString>& p) -> std::optional<QJsonObject> {
            obavijesti << operacija + " " + metoda + " " + p.value("Obavjest");
            // An empty object is still a present value, unlike nullopt, so the caller gets an
            // answer.
            return QJsonObject();
        };
    }
    // Back to the headers after a header's save opened a new line.
    void naZaglavlja() {
        // The new line is dropped first, so the button does not leave the items with a
        // half-entered row.
        if (ado::InEditModes(forma->qStavke->State()))
            forma->qStavke->Cancel();
        forma->btnZaglavljaClick();
    }
    QDate dan(int g, int m, int d) const { return QDate(g, m, d); }
    // Writes midnight of the day into the field. Tests that need the checks made on leaving an
    // edit emit its exited signal themselves.
    void datum(const char* polje, const QDate& d) { postavi(z(polje), QDateTime(d, QTime(0, 0))); }
    // Walks the list from its first row and leaves the cursor at the end. The names keep the
    // dataset's order.
    QStringList partneri() {
        QStringList l;
        for (forma->qPoslovniPartneri->First(); !forma->qPoslovniPartneri->Eof();
             forma->qPoslovniPartneri->Next())
            l << forma->qPoslovniPartneri->FieldByName("Naziv1").AsString();
        return l;
    }
};

TEST_F(ZaglavljeSkladista, TheDeliveryDateFollowsTheDatesOfOneYearAndAnotherYearIsWarnedAbout) {
    otvori("Primke", "Primke");
    tipka(Qt::Key_Plus);
    ASSERT_EQ(forma->qZaglavlja->State(), ado::dsInsert) << seam.lastText().toStdString();
    // The rows are one sequence on a single unsaved header, so their order matters: row one sets
    // the delivery to 4 March, which row two must leave alone; row three moves it to 2 March,
    // which row four must leave alone.
    const struct {
        const char* polje;
        // An invalid dokument means that the row does not touch the document's date.
        QDate datum, dokument;
        const char* poruka;
        QDate doprema;
    } slucajevi[] = {
        // The posting date of this year is the delivery's.
        {"Datum", dan(godina, 3, 4), {}, nullptr, dan(godina, 3, 4)},
        // Of the last year it warns and leaves the delivery date.
        {"Datum", dan(godina - 1, 12, 30), {}, kPazite, dan(godina, 3, 4)},
        // The document's date of the posting year is the delivery's.
        {"UlazniDokumentDatum", dan(godina, 3, 4), dan(godina, 3, 2), nullptr, dan(godina, 3, 2)},
        // Of another year it warns.
        {"UlazniDokumentDatum", dan(godina, 3, 4), dan(godina - 1, 12, 28), kRazlicit, dan(godina, 3, 2)},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(std::string(c.polje) + " " + c.datum.toString().toStdString());
        seam.clear();
        datum("Datum", c.datum);
        if (c.dokument.isValid())
            datum("UlazniDokumentDatum", c.dokument);
        // Scripted before the signal, because the message comes up while the signal is being
        // handled.
        if (c.poruka)
            seam.answer(QMessageBox::Ok, QString::fromUtf8(c.poruka));
        // Compared as text, since comparing two char pointers would compare addresses. Only the
        // edit under test is left, though both dates may have been written.
        framework::TKWDateEdit* edit = QByteArray(c.polje) == "Datum" ? forma->meDatum : forma->meUDDatum;
        emit edit->exited();
        // Nothing left pending means that the scripted warning really appeared.
        EXPECT_EQ(seam.pendingAnswers(), 0);
        EXPECT_EQ(z("DatumDopreme").AsDate(), c.doprema);
    }
}

// Saves two receipts posted on 15 January, one with a document of the same year and one of the
// year before, and expects one notice. With 2025 as the current year it ends in
// "15.01.2025-Dobavljač d.d.-R-77/2024-2", where the last 2 is the second receipt's own number.
TEST_F(ZaglavljeSkladista, ASaveWithTheDocumentDateOfAnotherYearTellsTheMakersService) {
    otvori("Primke", "Primke");
    for (const QDate& dokument : {dan(godina, 1, 10), dan(godina - 1, 12, 29)}) {
        naZaglavlja();
        tipka(Qt::Key_Plus);
        postavi(z("PoslovniPartnerID"), partner);
        datum("Datum", dan(godina, 1, 15));
        datum("UlazniDokumentDatum", dokument);
        // The year in the number keeps the two receipts' supplier numbers different.
        postavi(z("UlazniDokumentBroj"), "R-77/" + QString::number(dokument.year()));
        tipka(Qt::Key_F12);
        ASSERT_EQ(forma->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
    }
    // Only the second, the posting date, partner, document number and the document's number.
    EXPECT_EQ(
        obavijesti,
        QStringList{QString::fromUtf8("welmoobavjesti POST [SkladisnoKnjizenje] Godine datuma knjiženja i "
                                      "dokumenta su različite: 15.01.%1-Dobavljač d.d.-R-77/%2-2")
                        .arg(godina)
                        .arg(godina - 1)});
    // The service failing does not stop the save.
    shell::uslugeMreze().PozoviWebApi = [](const QString&, const QString&,
                                           const QMap<QString, QString>&) -> std::optional<QJsonObject> {
        // Thrown from inside the call that the save makes; the header must still reach browse
        // state and be stored.
        throw std::runtime_error("nema veze");
    };
    naZaglavlja();
    tipka(Qt::Key_Plus);
    postavi(z("PoslovniPartnerID"), partner);
    datum("Datum", dan(godina, 1, 15));
    datum("UlazniDokumentDatum", dan(godina - 1, 12, 29));
    tipka(Qt::Key_F12);
    EXPECT_EQ(forma->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
    // Two headers from the loop and this one.
    EXPECT_EQ(tekst("SELECT count(*) FROM FakturiranjeZaglavlja"), "3");
}

// Starts with a kind bound to suppliers, where the customer must be missing from the list, then
// takes the restriction away in two ways and expects the full list.
TEST_F(ZaglavljeSkladista, TheKindsPartnerFlagNarrowsThePartnersOfferedToTheHeader) {
    db().Execute("UPDATE PoslovniPartneri SET Dobavljac = 1 WHERE ID = " + lit(partner));
    noviPartner("Kupac j.d.o.o.", [](ado::TDataSet& p) { p.FieldByName("Kupac").SetValue(1); });
    // The receipts offer the suppliers: the status chosen in the kinds' window.
    postaviVrstuUProzoru(primke, [](masterdata::TfrmSkladisnoDokumenti& f) {
        // Chosen by the item's data, which holds the flag's column name, so the test does not
        // depend on the label or its position.
        f.cmbStatus->setCurrentIndex(f.cmbStatus->findData(QStringLiteral("Dobavljac")));
    });
    seam.allowUnscriptedNotices(true);
    otvori("Primke", "Primke");
    tipka(Qt::Key_Plus);
    ASSERT_EQ(forma->qZaglavlja->State(), ado::dsInsert) << seam.lastText().toStdString();
    EXPECT_EQ(partneri(), QStringList{QString::fromUtf8("Dobavljač d.d.")});
    postavi(z("PoslovniPartnerID"), partner);
    tipka(Qt::Key_F12);
    ASSERT_EQ(forma->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
    // A kind naming no flag (the window's empty status), or a name that is no partner flag (a row
    // the window cannot write, left by an older program), offers every partner.
    naZaglavlja();
    // The empty string stands for the window's first status and is set through the window;
    // "Naziv1" is a real column but no flag, and is written straight to the table.
    for (const char* stupac : {"", "Naziv1"}) {
        if (*stupac)
            testsupport::vlasnikVeze(db()).Execute(QString("UPDATE FakturiranjeDokumenti SET "
                                                           "InitStatusPoslovnogPartnera = '%1' WHERE ID = ")
                                                       .arg(stupac) +
                                                   lit(primke));
        else
            postaviVrstuUProzoru(
                primke, [](masterdata::TfrmSkladisnoDokumenti& f) { f.cmbStatus->setCurrentIndex(0); });
        // The kind was changed behind the open form, so its row is read again and the cursor put
        // back on it before the header is opened.
        forma->qFilter->Requery();
        ASSERT_TRUE(forma->qFilter->Locate("ID", primke));
        tipka(Qt::Key_Asterisk, Qt::KeypadModifier);
        ASSERT_EQ(forma->qZaglavlja->State(), ado::dsEdit) << seam.lastText().toStdString();
        // Both sides are in name order and joined by semicolons, so a missing, extra or misplaced
        // partner fails the comparison.
        EXPECT_EQ(partneri().join(";"),
                  tekst("SELECT string_agg(Naziv1, ';' ORDER BY Naziv1) FROM PoslovniPartneri"))
            << stupac;
        EXPECT_TRUE(partneri().contains("Kupac j.d.o.o.")) << stupac;
        // Leaves edit state, so the next pass can change the kind and open the header afresh.
        forma->qZaglavlja->Cancel();
    }
}

// Books R-77 once, then enters a second receipt of the same partner. R-78 must pass in silence,
// R-77 must name document 1, and the save must go through all the same.
TEST_F(ZaglavljeSkladista, ASuppliersNumberBookedAlreadyIsWarnedAboutAndStillSaved) {
    seam.allowUnscriptedNotices(true);
    otvori("Primke", "Primke");
    tipka(Qt::Key_Plus);
    postavi(z("PoslovniPartnerID"), partner);
    postavi(z("UlazniDokumentBroj"), "R-77");
    tipka(Qt::Key_F12);
    ASSERT_EQ(forma->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
    naZaglavlja();
    tipka(Qt::Key_Plus);
    postavi(z("PoslovniPartnerID"), partner);
    const struct {
        const char* broj;
        const char* poruka;
    } slucajevi[] = {{"R-78", nullptr},
                     {"R-77", "Za taj ulazni račun postoji ulazni dokument pod brojem: 1"}};
    for (const auto& c : slucajevi) {
        seam.clear();
        // setText does not emit editingFinished, so the signal that starts the check is sent by
        // hand below.
        forma->dbeUDBroj->setText(c.broj);
        if (c.poruka)
            seam.answer(QMessageBox::Ok, QString::fromUtf8(c.poruka));
        emit forma->dbeUDBroj->editingFinished();
        EXPECT_EQ(seam.pendingAnswers(), 0) << c.broj;
        // Unscripted notices are allowed in this test, so silence has to be checked explicitly
        // through the last text.
        if (!c.poruka) {
            EXPECT_TRUE(seam.lastText().isEmpty()) << seam.lastText().toStdString();
        }
    }
    // The edit still holds R-77 from the last case, so sending the signal again brings the warning
    // up for the picture.
    testsupport::SlikaSPorukom(*forma, "skladisno-zaglavlje-vec-knjizen-ulazni-racun.png", QSize(1100, 700),
                               [&] { emit forma->dbeUDBroj->editingFinished(); });
    postavi(z("UlazniDokumentBroj"), "R-77");
    tipka(Qt::Key_F12);
    EXPECT_EQ(forma->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
    // The warning does not block: both receipts are stored with the same number.
    EXPECT_EQ(tekst("SELECT count(*) FROM FakturiranjeZaglavlja WHERE UlazniDokumentBroj = 'R-77'"), "2");
}

} // namespace
