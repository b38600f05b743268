/*
 * Shows the vouchers prepared from the marked F1 receipts and posts them to the ledger when the
 * user confirms. The constructor builds the grids and queries, then Pripremi has Knjizenje create
 * and fill its temporary copies and opens the queries on them, headers before items and items
 * before URA rows. Confirming posts through the same Knjizenje object. The queries and Knjizenje
 * use one connection, since the temporary tables exist only in its session.
 */
#include "einvoice/eizvjestavanje/F1RacuniKnjizenje.h"

#include "einvoice/eizvjestavanje/F1Racuni.h"
#include "einvoice/posrednici/Posrednici.h"
#include "framework/Guard.h"
#include "framework/ModalResult.h"
#include "framework/Poruke.h"
#include "framework/TDBGrid.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSource.h"
#include "platform/rtl/SqlLiteral.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace einvoice::eizvjestavanje {

TfrmF1RacuniKnjizenje::TfrmF1RacuniKnjizenje(QWidget* owner, const recMainOznaceniRacuni& racuni,
                                             const QString& kategorija, const QString& modul)
    : TfrmInheritForm(owner), FRacuni(racuni),
      Knjizenje(std::make_unique<KnjizenjeF1Racuna>(posrednici::vezaPosrednika(),
                                                    posrednici::radnaOrganizacijaPosrednika())) {
    Q_UNUSED(kategorija);
    Q_UNUSED(modul);
    setObjectName(QStringLiteral("TfrmF1RacuniKnjizenje"));
    SetCaption(QStringLiteral("Uvoz F1 računa - Knjiženje"));
    auto* glavni = new QVBoxLayout(this);
    pcMain = new QTabWidget(this);
    glavni->addWidget(pcMain, 1);
    // Gives the new page a layout at once, because mreza adds its grid through that layout and
    // would otherwise call a null pointer.
    auto stranica = [this](const QString& naslov) {
        auto* w = new QWidget(pcMain);
        new QVBoxLayout(w);
        pcMain->addTab(w, naslov);
        return w;
    };
    // Binds a query to a read-only grid, so the prepared vouchers can be looked at but not changed
    // here. The data source made for the grid is used again in Pripremi, where the header and item
    // grids drive the queries below them.
    auto mreza = [this](QWidget* stranica, ado::TADOQuery* q, const QList<framework::TColumn>& stupci) {
        auto* g = new framework::TDBGrid(stranica);
        g->SetEditing(false);
        g->SetDataSource(AddDataSource(q));
        g->SetColumns(stupci);
        stranica->layout()->addWidget(g);
        return g;
    };
    qF1Racuni = AddQuery(QStringLiteral("qF1Racuni"));
    qF1Racuni->SetConnection(&posrednici::vezaPosrednika());
    qF1RacuniZaglavlja = AddQuery(QStringLiteral("qF1RacuniZaglavlja"));
    qF1RacuniZaglavlja->SetConnection(&posrednici::vezaPosrednika());
    qF1RacuniStavke = AddQuery(QStringLiteral("qF1RacuniStavke"));
    qF1RacuniStavke->SetConnection(&posrednici::vezaPosrednika());
    qF1RacuniURA = AddQuery(QStringLiteral("qF1RacuniURA"));
    qF1RacuniURA->SetConnection(&posrednici::vezaPosrednika());
    // Kept in a variable because two grids share this page, receipts above and headers below; the
    // item and URA grids get a page each.
    QWidget* osnovno = stranica(QStringLiteral("&Osnovno"));
    grdF1Racuni = mreza(osnovno, qF1Racuni,
                        {{QStringLiteral("BrojRacuna"), QStringLiteral("Broj računa")},
                         {QStringLiteral("OznakaPoslovnogProstora"), QStringLiteral("Oznaka PP")},
                         {QStringLiteral("OznakaNaplatnogUredaja"), QStringLiteral("Oznaka NU")},
                         {QStringLiteral("DatumIzdavanjaRacuna"), QStringLiteral("Datum izdavanja")}});
    grdF1RacuniZaglavlja = mreza(osnovno, qF1RacuniZaglavlja,
                                 {{QStringLiteral("Broj"), QStringLiteral("Broj")},
                                  {QStringLiteral("Datum"), QStringLiteral("Datum")},
                                  {QStringLiteral("DokumentKnjizenja"), QStringLiteral("Dokument")}});
    grdF1RacuniStavke = mreza(stranica(QStringLiteral("Stavke")), qF1RacuniStavke,
                              {{QStringLiteral("RedniBroj"), QStringLiteral("Broj")},
                               {QStringLiteral("Opis"), QStringLiteral("Opis")},
                               {QStringLiteral("Konto"), QStringLiteral("Konto")},
                               {QStringLiteral("Dugovni"), QStringLiteral("Dugovni")},
                               {QStringLiteral("Potrazni"), QStringLiteral("Potražni")},
                               {QStringLiteral("PotrazniOtvoren"), QStringLiteral("Potražni otvoren")}});
    grdF1RacuniURA = mreza(stranica(QStringLiteral("URA")), qF1RacuniURA,
                           {{QStringLiteral("BrojUlaznogRacuna"), QStringLiteral("Broj računa")},
                            {QStringLiteral("DatumValute"), QStringLiteral("Datumu dospijeća")},
                            {QStringLiteral("DatumDokumenta"), QStringLiteral("Datum izdavanja")},
                            {QStringLiteral("DatumIsporuke"), QStringLiteral("Datum isporuke")},
                            {QStringLiteral("Neoporezivo"), QStringLiteral("Neoporezivo")},
                            {QStringLiteral("Osnovica25"), QStringLiteral("Osnovica 25")},
                            {QStringLiteral("Pretporez25MSO"), QStringLiteral("Pretporez 25")},
                            {QStringLiteral("Osnovica13"), QStringLiteral("Osnovica 13")},
                            {QStringLiteral("Pretporez13MSO"), QStringLiteral("Pretporez 13")},
                            {QStringLiteral("Osnovica5"), QStringLiteral("Osnovica 5")},
                            {QStringLiteral("Pretporez5MSO"), QStringLiteral("Pretporez 5")},
                            {QStringLiteral("UkupniIznos"), QStringLiteral("Ukupni iznos")}});
    auto* dno = new QHBoxLayout;
    dno->addStretch();
    btnPrikazi = new QPushButton(QStringLiteral("&Potvrdi"), this);
    btnPrikazi->setObjectName(QStringLiteral("btnPrikazi"));
    btnZatvori = new QPushButton(QStringLiteral("&Zatvori"), this);
    btnZatvori->setObjectName(QStringLiteral("btnZatvori"));
    dno->addWidget(btnPrikazi);
    dno->addWidget(btnZatvori);
    glavni->addLayout(dno);
    framework::On(btnPrikazi, &QPushButton::clicked, this, [this] { btnPrikaziClick(); });
    // Leaves without calling Proknjizi, so nothing prepared here is posted.
    framework::On(btnZatvori, &QPushButton::clicked, this, [this] { done(framework::mrCancel); });
    resize(1000, 600);
    // Must stay last: Pripremi uses the queries, the data sources of the grids and the page
    // control created above.
    framework::Guard([this] { Pripremi(); });
}

// The queries read tables named by Knjizenje. This body runs before the members are destroyed, so
// they are closed while Knjizenje still exists. Details are closed before the query they depend
// on.
TfrmF1RacuniKnjizenje::~TfrmF1RacuniKnjizenje() {
    for (ado::TADOQuery* q : {qF1RacuniURA, qF1RacuniStavke, qF1RacuniZaglavlja, qF1Racuni})
        q->Close();
}

// If the copies cannot be created, the queries stay closed and the dialog appears with empty
// grids. The steps must keep their order: create the copies, fill them, then open the queries that
// read them.
void TfrmF1RacuniKnjizenje::Pripremi() {
    if (!Knjizenje->KreirajKopije())
        return;
    // A message does not end the preparation; the grids still show whatever was put into the
    // copies.
    const QString poruka = Knjizenje->PostaviFinancijsko(FRacuni.Ftable_Name, FRacuni.FOznaceniRacuniIDs);
    if (!poruka.isEmpty())
        framework::ShowMessage(poruka);
    // The IDs go into the statement as quoted literals with a uuid cast, so they are compared with
    // the ID column as uuid values.
    QStringList ids;
    for (const QString& id : FRacuni.FOznaceniRacuniIDs)
        ids << rtl::QuotedStr(id) + QStringLiteral("::uuid");
    // With no IDs the list becomes IN (NULL::uuid), which is valid and matches no row, whereas an
    // empty IN () would be a syntax error.
    qF1Racuni->SQL.SetText(QStringLiteral("SELECT * FROM ") + SqlTablicaF1(FRacuni.Ftable_Name) +
                           QStringLiteral(" r WHERE r.ID IN (") +
                           (ids.isEmpty() ? QStringLiteral("NULL::uuid") : ids.join(QStringLiteral(", "))) +
                           QStringLiteral(") ORDER BY r.BrojRacuna"));
    qF1Racuni->Open();
    // The left join keeps a header whose posting document is not found; its document column is
    // then empty.
    qF1RacuniZaglavlja->SQL.SetText(
        QStringLiteral(
            "SELECT z.*, d.Naziv AS DokumentKnjizenja FROM %1 z LEFT JOIN FinancijskoDokumentiKnjizenja d "
            "ON d.ID = z.DokumentKnjizenjaID ORDER BY z.Datum, z.Broj")
            .arg(SqlTablicaF1(Knjizenje->Zaglavlja)));
    qF1RacuniZaglavlja->Open();
    // Items of the current header, URA rows of the current item.
    qF1RacuniStavke->SQL.SetText(
        QStringLiteral("SELECT s.*, k.Konto FROM %1 s LEFT JOIN KontniPlan k ON k.ID = "
                       "s.KontoID WHERE s.ZaglavljeID = :ID ORDER BY s.RedniBroj")
            .arg(SqlTablicaF1(Knjizenje->Stavke)));
    // The parameter :ID is filled from the current header, so the source must be set before the
    // query is opened. Moving to another header then brings up that header's items.
    qF1RacuniStavke->SetDataSource(grdF1RacuniZaglavlja->DataSource());
    qF1RacuniStavke->Open();
    qF1RacuniURA->SQL.SetText(
        QStringLiteral("SELECT u.* FROM %1 u WHERE u.StavkaID = :ID").arg(SqlTablicaF1(Knjizenje->URA)));
    // The second link of the chain: here :ID is the ID of the current item, not of the header. A
    // change of header thus changes the items and, through them, the URA rows.
    qF1RacuniURA->SetDataSource(grdF1RacuniStavke->DataSource());
    qF1RacuniURA->Open();
    pcMain->setCurrentIndex(0);
}

// Proknjizi puts its text into poruka, which is shown only if more than white space is left.
void TfrmF1RacuniKnjizenje::btnPrikaziClick() {
    framework::Guard([this] {
        // Without a name for the header copy there is nothing to post. The return leaves only the
        // lambda, so the dialog still closes below.
        if (Knjizenje->Zaglavlja.isEmpty())
            return;
        QString poruka;
        Knjizenje->Proknjizi(poruka);
        if (!poruka.trimmed().isEmpty())
            framework::ShowMessage(poruka.trimmed());
    });
    // Closes the dialog also after a message from the posting. The result does not tell whether
    // anything was posted; the calling form checks the ledger again instead.
    done(framework::mrOk);
}

} // namespace einvoice::eizvjestavanje
