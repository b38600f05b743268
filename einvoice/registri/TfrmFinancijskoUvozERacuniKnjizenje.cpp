/*
 * Posts the e-invoices handed over from a register into the VAT books, using default documents,
 * accounts and books the user can change first. Ura, fixed in the constructor, picks the tables,
 * settings columns and request fields for incoming or outgoing invoices; the module name picks the
 * general ledger or the craftsmen's books. Inicijaliziraj has to run before the window is shown,
 * because it loads the rows and sets the module name by which FormShow chooses the visible groups.
 * Confirming checks the settings, passes the rows one by one to razmjena::UveziERacunUKnjige and
 * closes the window only if no message was gathered.
 */
#include "einvoice/registri/TfrmFinancijskoUvozERacuniKnjizenje.h"

#include "einvoice/posrednici/Posrednici.h"
#include "einvoice/posrednici/PosrednikTipovi.h"
#include "einvoice/razmjena/UvozERacuna.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TDBGrid.h"
#include "framework/TKWLookupEdit.h"
#include "framework/Upit.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSource.h"
#include "platform/ado/TField.h"
#include "platform/rtl/SqlLiteral.h"
#include "shell/CommonRights.h"
#include "shell/ProgramskiZapisnik.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QUuid>
#include <QVBoxLayout>

namespace einvoice::registri {

namespace {

// Reads the key as a GUID and writes it out anew, so only a well-formed key can enter the IN list,
// with or without braces in the input. Anything else gives an empty text, which the caller leaves
// out.
QString KljucUvoza(const QString& id) {
    const QUuid u = QUuid::fromString(id.trimmed());
    return u.isNull() ? QString() : rtl::QuotedStr(u.toString(QUuid::WithoutBraces));
}

} // namespace

TfrmFinancijskoUvozERacuniKnjizenje::TfrmFinancijskoUvozERacuniKnjizenje(QWidget* owner, bool ura)
    : TfrmInheritForm(owner), Ura(ura) {
    setObjectName(ura ? QStringLiteral("TfrmFinancijskoUvozERacuniKnjizenje_URA")
                      : QStringLiteral("TfrmFinancijskoUvozERacuniKnjizenje_IRA"));
    SetCaption(ura ? QStringLiteral("Uvoz eRačuna - Knjiženje URA")
                   : QStringLiteral("Uvoz eRačuna - Knjiženje IRA"));
    qTempERacuni =
        AddQuery(ura ? QStringLiteral("qTempUlazniERacuni") : QStringLiteral("qTempIzlazniERacuni"));
    dsTempERacuni = AddDataSource(qTempERacuni);
    // The defaults row as the settings hold it (an empty one when there are none yet).
    qPostavkeOpceERacuni = Query(
        QStringLiteral("qPostavkeOpceERacuni"),
        QStringLiteral("SELECT p.* FROM (SELECT 1 AS Jedan) j LEFT JOIN (SELECT * FROM PostavkeOpceERacuni "
                       "LIMIT 1) p ON true"));
    // The seven lookups below are bound to this single row. The check and the posting read their
    // values from the dataset, not from the controls.
    dsPostavke = AddDataSource(qPostavkeOpceERacuni);

    auto* glavni = new QVBoxLayout(this);
    auto* gbLista =
        new QGroupBox(ura ? QStringLiteral("Ulazni eRačuni") : QStringLiteral("Izlazni eRačuni"), this);
    glavni->addWidget(gbLista, 1);
    grdERacuni = Grid(gbLista, dsTempERacuni,
                      ura ? QStringLiteral("grdUlazniERacuni") : QStringLiteral("grdIzlazniERacuni"));

    // One list of books serves both the ledger's and the craftsmen's lookup. The placeholder
    // receives one of two fixed words, so the list holds only books of the window's own kind.
    const QString knjige =
        QStringLiteral(
            "SELECT k.ID, k.Naziv, k.DokumentKnjizenjaID, k.KontoID FROM PorezneKnjige k JOIN "
            "OpisiPoreznihKnjiga o ON o.ID = k.OpisPorezneKnjigeID WHERE o.Naziv = '%1' ORDER BY k.Naziv")
            .arg(ura ? "URA" : "IRA");
    const QString dokumenti =
        QStringLiteral(
            "SELECT d.ID, d.Naziv FROM FinancijskoDokumentiKnjizenja d JOIN OpisiDokumenataKnjizenja o ON "
            "o.ID = d.OpisDokumentaKnjizenjaID WHERE o.Naziv = '%1' ORDER BY d.Naziv")
            .arg(ura ? "URA" : "IRA");
    // The whole chart of accounts, shared by the four account lookups; unlike books and documents
    // it is not narrowed to incoming or outgoing.
    const LookupSpec konta{QStringLiteral("SELECT ID, Konto, Naziv FROM KontniPlan ORDER BY Konto"),
                           QStringLiteral("Konto"), QStringLiteral("Naziv")};
    const QString naslov =
        ura ? QStringLiteral("Ulazni računi - inicijalno:") : QStringLiteral("Izlazni računi - inicijalno:");
    gbFinancijskoInicijalno = new QGroupBox(naslov, this);
    glavni->addWidget(gbFinancijskoInicijalno);
    leDokument = Lookup(gbFinancijskoInicijalno, dsPostavke, stupac("DefDokumentKnjizenjaERacunaID"),
                        "Dokument:", {dokumenti});
    leKonto = Lookup(gbFinancijskoInicijalno, dsPostavke, stupac("DefKontoERacunaID"), "Konto:", konta);
    leKnjiga = Lookup(gbFinancijskoInicijalno, dsPostavke, stupac("DefKnjigaERacunaID"), "Knjiga:", {knjige});
    gbFinancijskoKontoPretporeza = new QGroupBox(naslov, this);
    glavni->addWidget(gbFinancijskoKontoPretporeza);
    // The settings column is put together from three pieces: DefKontoPretporeza, 25ERacunaID and
    // _URA give DefKontoPretporeza25ERacunaID_URA, and for outgoing the result is
    // DefKontoPoreza25ERacunaID_IRA. btnPrikaziClick spells the same names out in full, so a
    // change here has to be made there too.
    const char* pdv = ura ? "DefKontoPretporeza" : "DefKontoPoreza";
    const QString vrsta = ura ? QStringLiteral("Konto pretporeza ") : QStringLiteral("Konto poreza ");
    // The temporary QByteArray from toLatin1 lives until the end of the whole statement, which is
    // long enough for stupac to copy its characters into a QString.
    leKonto25 = Lookup(gbFinancijskoKontoPretporeza, dsPostavke,
                       stupac((QString(pdv) + "25ERacunaID").toLatin1()), vrsta + "25%:", konta);
    leKonto13 = Lookup(gbFinancijskoKontoPretporeza, dsPostavke,
                       stupac((QString(pdv) + "13ERacunaID").toLatin1()), vrsta + "13%:", konta);
    leKonto5 = Lookup(gbFinancijskoKontoPretporeza, dsPostavke,
                      stupac((QString(pdv) + "5ERacunaID").toLatin1()), vrsta + "5%:", konta);
    // Craftsmen choose only a book. The document and the account are taken from that book's row in
    // PorezneKnjige at posting.
    gbObrtniciInicijalno = new QGroupBox(naslov, this);
    glavni->addWidget(gbObrtniciInicijalno);
    leObrtniciKnjiga =
        Lookup(gbObrtniciInicijalno, dsPostavke, stupac("DefObrtniciKnjigaERacunaID"), "Knjiga:", {knjige});

    // Stays hidden until posting starts; btnPrikaziClick shows it and hides it again, also when it
    // leaves early over an incomplete book.
    ProgressBox = new QWidget(this);
    auto* pl = new QVBoxLayout(ProgressBox);
    ProgressLabela = new QLabel(ProgressBox);
    ProgressBar1 = new QProgressBar(ProgressBox);
    ProgressBar2 = new QProgressBar(ProgressBox);
    pl->addWidget(ProgressLabela);
    pl->addWidget(ProgressBar1);
    pl->addWidget(ProgressBar2);
    ProgressBox->setVisible(false);
    glavni->addWidget(ProgressBox);

    auto* gumbi = new QHBoxLayout;
    gumbi->addStretch();
    btnPrikazi = new QPushButton(QStringLiteral("&Potvrdi"), this);
    btnPrikazi->setDefault(true);
    btnZatvori = new QPushButton(QStringLiteral("&Zatvori"), this);
    gumbi->addWidget(btnPrikazi);
    gumbi->addWidget(btnZatvori);
    glavni->addLayout(gumbi);
    framework::On(btnPrikazi, &QPushButton::clicked, this, [this] { btnPrikaziClick(); });
    framework::On(btnZatvori, &QPushButton::clicked, this, [this] { reject(); });
}

// Each default is kept in two columns, one for each kind of invoice: DefKontoERacunaID becomes
// DefKontoERacunaID_URA or DefKontoERacunaID_IRA. Callers pass the name without the ending.
QString TfrmFinancijskoUvozERacuniKnjizenje::stupac(const char* osnova) const {
    return QString::fromLatin1(osnova) + (Ura ? QStringLiteral("_URA") : QStringLiteral("_IRA"));
}

// Any other module name, including the empty one before Inicijaliziraj has run, counts as the
// general ledger.
bool TfrmFinancijskoUvozERacuniKnjizenje::obrtnici() const {
    return FModul.trimmed() == QLatin1String("Knjigovodstvo obrtnika");
}

// Loads the marked rows and remembers the module. The sort flags PoredakPo... are read here, so
// the opener has to set them before this call; setting them later changes nothing in a list
// already loaded.
void TfrmFinancijskoUvozERacuniKnjizenje::Inicijaliziraj(const QStringList& FInicERacuniID,
                                                         const QString& Modul) {
    FModul = Modul;
    QStringList kljucevi;
    // Keys that are not GUIDs are dropped without a message, so the list can be shorter than what
    // was handed over.
    for (const QString& id : FInicERacuniID)
        if (!KljucUvoza(id).isEmpty())
            kljucevi << KljucUvoza(id);
    const QString tablica =
        Ura ? QStringLiteral("FinancijskoUlazniERacuni") : QStringLiteral("FinancijskoIzlazniERacuni");
    // Rbr numbers the chosen rows from 1 by time of import, independently of the ORDER BY added
    // below, so it need not run in sequence down the grid. Only the first 10 characters of the XML
    // are fetched, which keeps whole documents out of the list.
    QString sql =
        "SELECT ID, ROW_NUMBER() OVER (ORDER BY InsertTime) AS Rbr, ISNULL(LEFT(eRacunXML, 10), '') AS "
        "eRacunXML_10, ISNULL(eRacunPosrednikElectronicId, '') AS eRacunPosrednikElectronicId, "
        "ISNULL(eRacunDravikElectronicId, '') AS eRacunDravikElectronicId, Datum, DatumIsporuke, "
        "NazivDatoteke, BrojRacuna, " +
        QString(Ura ? "MjestoTroska, " : "") + "IznosRacuna FROM " + tablica;
    // Without a usable key the statement becomes WHERE false, since IN () is not valid SQL. The
    // dataset still opens with all its columns, and ProvjeriPodatke then reports that there is
    // nothing to post.
    sql += kljucevi.isEmpty() ? QStringLiteral(" WHERE false") : " WHERE ID IN (" + kljucevi.join(",") + ")";
    // The first flag that is set wins, and with none set the import date is used. The cast to date
    // drops the time of day, so rows of one day are sorted by the columns that follow.
    const QString redom = PoredakPoDatumuUvoza      ? QStringLiteral("InsertTime::date")
                          : PoredakPoDatumuIsporuke ? QStringLiteral("DatumIsporuke::date")
                          : PoredakPoDatumuERacuna  ? QStringLiteral("Datum::date")
                                                    : QStringLiteral("InsertTime::date");
    // Ascending, the opposite of the register's own list. The posting loop walks the rows in this
    // order, so the oldest invoices go into the books first.
    sql += " ORDER BY " + redom + ", Datum, PoslovniPartnerNaziv, BrojRacuna";
    qTempERacuni->Close();
    qTempERacuni->SQL.SetText(sql);
    qTempERacuni->Open();
    Columns(qTempERacuni, {{"ID", ""},
                           {"eRacunXML_10", ""},
                           {"eRacunPosrednikElectronicId", ""},
                           {"eRacunDravikElectronicId", ""},
                           {"NazivDatoteke", ""},
                           {"Rbr", "Rbr"},
                           {"Datum", "Datum"},
                           {"DatumIsporuke", "Datum isporuke"},
                           {"BrojRacuna", "Broj računa"},
                           {"IznosRacuna", "Iznos"}});
    // MjestoTroska is selected for incoming rows only; naming it for outgoing ones would refer to
    // a field the dataset does not have.
    if (Ura)
        Columns(qTempERacuni, {{"MjestoTroska", ""}});
    qTempERacuni->FieldByName(QStringLiteral("IznosRacuna"))
        .SetDisplayFormat(QStringLiteral("###,###,###,##0.00"));
}

void TfrmFinancijskoUvozERacuniKnjizenje::FormShow() {
    TfrmInheritForm::FormShow();
    resize(1000, 700);
    // The settings row must be open before Edit and before the lookups are filled from it. When it
    // is already open it is not read again.
    if (!qPostavkeOpceERacuni->Active())
        qPostavkeOpceERacuni->Open();
    qPostavkeOpceERacuni->Edit();
    // The ledger shows two groups, the defaults and the tax accounts, while craftsmen see just the
    // one with the book.
    gbFinancijskoInicijalno->setVisible(!obrtnici());
    gbFinancijskoKontoPretporeza->setVisible(!obrtnici());
    gbObrtniciInicijalno->setVisible(obrtnici());
    PopuniLookup();
}

// Covers the lookups in hidden groups too, so it does not depend on the module.
void TfrmFinancijskoUvozERacuniKnjizenje::PopuniLookup() {
    for (framework::TKWLookupEdit* l :
         {leDokument, leKonto, leKnjiga, leKonto25, leKonto13, leKonto5, leObrtniciKnjiga})
        l->PrikaziPolje();
}

// Gathers all the problems into one text instead of stopping at the first, and returns true when
// there are none. An exception becomes part of the text, so the caller has a single way to report.
// For craftsmen only the presence of rows is checked here; their book is checked in
// btnPrikaziClick.
bool TfrmFinancijskoUvozERacuniKnjizenje::ProvjeriPodatke(QString& odgovor) {
    odgovor.clear();
    try {
        if (!qTempERacuni->Active() || qTempERacuni->IsEmpty())
            odgovor +=
                posrednici::kCRLF + (Ura ? QStringLiteral("- Nije pronađen niti jedan eRačun za uvoz. ")
                                         : QStringLiteral("- Nije pronađen niti jedan eRačun. "));
        if (!obrtnici()) {
            // The three settings the ledger cannot post without. The accounts for the tax rates
            // are not in this table, so leaving one empty does not stop the posting.
            const struct {
                const char* stupac;
                framework::TKWLookupEdit* polje;
                QString ura, ira;
            } polja[] = {
                {"DefKnjigaERacunaID", leKnjiga, QStringLiteral("- Niste upisali knjigu ulaznog računa. "),
                 QStringLiteral("- Niste upisali knjigu izlaznog računa. ")},
                {"DefKontoERacunaID", leKonto, QStringLiteral("- Niste upisali konto ulaznog računa. "),
                 QStringLiteral("- Niste upisali konto izlaznog računa. ")},
                {"DefDokumentKnjizenjaERacunaID", leDokument,
                 QStringLiteral("- Niste upisali dokument ulaznog računa. "),
                 QStringLiteral("- Niste upisali dokument izlaznog računa. ")}};
            // The last missing field keeps the focus, since each setFocus replaces the one before.
            // With the account and the document both empty, both messages appear and the cursor
            // ends in Dokument.
            for (const auto& p : polja)
                if (qPostavkeOpceERacuni->FieldByName(stupac(p.stupac)).AsString().trimmed().isEmpty()) {
                    odgovor += posrednici::kCRLF + (Ura ? p.ura : p.ira);
                    p.polje->setFocus();
                }
        }
    } catch (const std::exception& e) {
        odgovor += QStringLiteral("Greška kod provjere: ") + QString::fromUtf8(e.what());
    }
    return odgovor.trimmed().isEmpty();
}

void TfrmFinancijskoUvozERacuniKnjizenje::btnPrikaziClick() {
    // Posting writes the VAT books of the ledger: its right to add.
    if (!framework::ProvjeriPravoModula(obrtnici() ? QStringLiteral("Knjigovodstvo obrtnika")
                                                   : QStringLiteral("Financijsko knjigovodstvo"),
                                        QStringLiteral("Dodavanje"), true))
        return;
    // Holds either the texts of the failed check or the errors of single invoices. Both end in the
    // same message at the bottom, and after a failed check no row is posted.
    QString poruke;
    if (ProvjeriPodatke(poruke)) {
        ado::TADOQuery& q = *qPostavkeOpceERacuni;
        // Takes the name without its ending, as stupac does, and trims the value, so a setting of
        // blanks counts as empty.
        auto postavka = [&q, this](const char* osnova) {
            return q.FieldByName(stupac(osnova)).AsString().trimmed();
        };
        const QString ro = posrednici::radnaOrganizacijaPosrednika();
        // The entity's tax number is the same for all rows, so it is read once before the loop.
        const QString oib =
            framework::Skalar(posrednici::vezaPosrednika(),
                              QStringLiteral("SELECT PorezniBroj FROM RadneOrganizacije WHERE ID = :id"),
                              {{QStringLiteral("id"), ro}})
                .toString();
        const int n = qTempERacuni->RecordCount();
        ProgressBox->setVisible(true);
        // The upper bar shows the steps within one invoice on a scale of 10: 1 before the work, 8
        // after it, and full only when the loop has ended. The lower bar counts invoices.
        ProgressBar1->setMaximum(10);
        ProgressBar2->setMaximum(n);
        int i = 0;
        // Moves through the dataset the grid is bound to, and the fields read below always belong
        // to its current row. Code added to the loop must not move that dataset.
        for (qTempERacuni->First(); !qTempERacuni->Eof(); qTempERacuni->Next()) {
            ++i;
            const QString broj = qTempERacuni->FieldByName(QStringLiteral("BrojRacuna")).AsString();
            const QString datoteka =
                qTempERacuni->FieldByName(QStringLiteral("NazivDatoteke")).AsString().trimmed();
            ProgressLabela->setText("[" + QString::number(i) + "/" + QString::number(n) + "] " + broj + " (" +
                                    datoteka + ") ");
            ProgressBar1->setValue(1);
            ProgressBar2->setValue(i);
            // The loop runs in the window's own thread, so without this call the label and the
            // bars would not be repainted until the end.
            QApplication::processEvents();
            // A new request for each row, so no key or account is carried over from the previous
            // invoice.
            posrednici::recObradaERacunDatoteke o;
            QString tablicaKnjige;
            QStringList tablice;
            if (obrtnici()) {
                const QString knjiga = postavka("DefObrtniciKnjigaERacunaID");
                QString dok, konto;
                // Without a book the query is skipped and dok and konto stay empty; the chain
                // below tests the book first, so the message names the real cause.
                if (!knjiga.isEmpty()) {
                    ado::TADOQuery k;
                    k.SetConnection(&posrednici::vezaPosrednika());
                    k.SQL.SetText(QStringLiteral(
                        "SELECT DokumentKnjizenjaID, KontoID FROM PorezneKnjige WHERE ID = :id"));
                    k.Parameters.ParamByName(QStringLiteral("id")).SetValue(knjiga);
                    k.Open();
                    dok = k.FieldByName(QStringLiteral("DokumentKnjizenjaID")).AsString();
                    konto = k.FieldByName(QStringLiteral("KontoID")).AsString();
                }
                const QString greska =
                    knjiga.isEmpty()
                        ? QStringLiteral("U postavkama nije definirana knjiga eRačuna - obrtnici.")
                    : dok.isEmpty()   ? QStringLiteral("U poreznim knjigama nije definiran dokument.")
                    : konto.isEmpty() ? QStringLiteral("U poreznim knjigama nije definiran konto.")
                                      : QString();
                // The book comes from the settings and is the same for each row, so a gap in it
                // stops the work at the first row, before anything is posted. The window stays
                // open for another choice.
                if (!greska.isEmpty()) {
                    framework::ShowMessage(greska);
                    ProgressBox->setVisible(false);
                    return;
                }
                o.FDokumentKnjizenjaID = dok;
                o.FKontoID = konto;
                (Ura ? o.FKnjigaURA_ID : o.FKnjigaIRA_ID) = knjiga;
                tablicaKnjige = Ura ? QStringLiteral("ObrtniciURA") : QStringLiteral("ObrtniciIRA");
                // Passed to the import in the order headers, items, VAT book, the same as in the
                // ledger branch.
                tablice = {QStringLiteral("ObrtniciZaglavlja"), QStringLiteral("ObrtniciStavke"),
                           tablicaKnjige};
            } else {
                o.FDokumentKnjizenjaID = postavka("DefDokumentKnjizenjaERacunaID");
                o.FKontoID = postavka("DefKontoERacunaID");
                (Ura ? o.FKnjigaURA_ID : o.FKnjigaIRA_ID) = postavka("DefKnjigaERacunaID");
                // The cost centre mark comes from the row itself, the accounts from the settings.
                // Incoming and outgoing tax accounts go into separate fields of the request, so
                // each branch fills only its own.
                if (Ura) {
                    o.FMjestoTroska_eOznaka =
                        qTempERacuni->FieldByName(QStringLiteral("MjestoTroska")).AsString();
                    o.FKontoPretporeza25_ID = postavka("DefKontoPretporeza25ERacunaID");
                    o.FKontoPretporeza13_ID = postavka("DefKontoPretporeza13ERacunaID");
                    o.FKontoPretporeza5_ID = postavka("DefKontoPretporeza5ERacunaID");
                } else {
                    o.FKontoPoreza25_IRA_ID = postavka("DefKontoPoreza25ERacunaID");
                    o.FKontoPoreza13_IRA_ID = postavka("DefKontoPoreza13ERacunaID");
                    o.FKontoPoreza5_IRA_ID = postavka("DefKontoPoreza5ERacunaID");
                }
                tablicaKnjige = Ura ? QStringLiteral("FinancijskoURA") : QStringLiteral("FinancijskoIRA");
                tablice = {QStringLiteral("FinancijskoZaglavlja"), QStringLiteral("FinancijskoStavke"),
                           tablicaKnjige};
            }
            o.FOznakaBrojaRacuna = broj;
            o.FRadnaOrganizacijaID = ro;
            // The key goes into the field of the matching register, and the field of the other one
            // is left untouched.
            const QString id = qTempERacuni->FieldByName(QStringLiteral("ID")).AsString();
            (Ura ? o.FFinancijskoUlazniERacuniID : o.FFinancijskoIzlazniERacuniID) = id;
            // Outgoing: the file of the IRA folder when the row names one.
            QString putanja;
            // For incoming rows, and for outgoing ones without a file name, putanja stays empty
            // when it reaches the import.
            if (!Ura && !datoteka.isEmpty()) {
                QString mapa =
                    framework::Skalar(
                        posrednici::vezaPosrednika(),
                        QStringLiteral("SELECT ERacunPutanjaDoIRA FROM RadneOrganizacije WHERE ID = :id"),
                        {{QStringLiteral("id"), ro}})
                        .toString()
                        .trimmed();
                // A blank folder setting falls back to eRacun_IRA/ under the program's data
                // folder. A folder given without a closing slash of either kind gets one: D:/izlaz
                // and r1.xml make D:/izlaz/r1.xml.
                if (mapa.isEmpty())
                    mapa = shell::PutanjaPodataka() + QStringLiteral("eRacun_IRA/");
                else if (!mapa.endsWith(QLatin1Char('/')) && !mapa.endsWith(QLatin1Char('\\')))
                    mapa += QLatin1Char('/');
                putanja = mapa + datoteka;
            }
            const QString greska = razmjena::UveziERacunUKnjige(
                o, oib, broj, qTempERacuni->FieldByName(QStringLiteral("Datum")).AsDateTime(), tablice,
                tablicaKnjige, putanja, QString(), false, false, false);
            // An error is noted under the invoice's number and the loop goes on, so one bad
            // invoice does not hold up those after it.
            if (!greska.trimmed().isEmpty())
                poruke += posrednici::kCRLF + "[" + broj + "]" + posrednici::kCRLF + greska;
            ProgressBar1->setValue(8);
        }
        // The loop leaves the dataset past its last row; this puts the grid back on the first.
        qTempERacuni->First();
        ProgressBar1->setValue(ProgressBar1->maximum());
        ProgressBar2->setValue(ProgressBar2->maximum());
        ProgressBox->setVisible(false);
    }
    // Any message keeps the window open, so accept() tells the opener that the check passed and no
    // row returned an error.
    if (!poruke.trimmed().isEmpty()) {
        framework::ShowMessage(poruke.trimmed());
        return;
    }
    accept();
}

} // namespace einvoice::registri
