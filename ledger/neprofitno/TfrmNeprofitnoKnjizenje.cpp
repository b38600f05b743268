#include "ledger/neprofitno/TfrmNeprofitnoKnjizenje.h"

#include "framework/EAbort.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TKWDateEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "framework/Upit.h"
#include "ledger/knjizenje/KnjigePDV.h"
#include "ledger/neprofitno/TfrmNeprofitnoKopirajDokument.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"

#include <QDialog>
#include <QLayout>
#include <QPushButton>
#include <QShortcut>
#include <QWidget>
#include <memory>
#include <stdexcept>

namespace ledger::neprofitno {

using framework::ShowMessage;

namespace {

QString bezZagrada(QString id) {
    return id.remove(QLatin1Char('{')).remove(QLatin1Char('}'));
}

QString tekst(const ado::TDataSet& d, const char* polje) {
    const ado::TField& f = d.FieldByName(QLatin1String(polje));
    return f.IsNull() ? QString() : f.AsString();
}

// The open parts are the matching's: the grid shows them, only the rules write them.
void otvoreniDio(ado::TDataSet& d, const char* polje, const QVariant& v) {
    ado::TField& f = d.FieldByName(QLatin1String(polje));
    f.SetReadOnly(false);
    f.SetValue(v);
    f.SetReadOnly(true);
}

[[noreturn]] void odbij(const QString& poruka) {
    ShowMessage(poruka);
    framework::Abort();
}

} // namespace

TfrmNeprofitnoKnjizenje::TfrmNeprofitnoKnjizenje(QWidget* owner, const QString& modul, const QString& filter,
                                                 const Knjiga& knjiga)
    : TfrmInheritZaglavljaStavkeGrid(owner, modul, filter), Knjiga_(knjiga),
      RadnaOrganizacijaID(
          bezZagrada(framework::dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ID")))) {
    setObjectName(QStringLiteral("frm%1Knjizenje").arg(QString::fromLatin1(knjiga.prefiks)));
    SetCaption(modul + QStringLiteral(" - Knjiženje"));
    Postavke = knjizenje::UcitajPostavke(*qZaglavlja->Connection(), Knjiga_);

    qFilter->SQL.SetText(
        sql("SELECT d.ID, d.Naziv, o.Naziv AS OpisDokumentaKnjizenja, d.PretpostavljeniKontoID FROM "
            "{P}DokumentiKnjizenja d LEFT JOIN OpisiDokumenataKnjizenja o ON o.ID = "
            "d.OpisDokumentaKnjizenjaID "
            "ORDER BY d.Naziv"));
    // The vouchers of the kind in the posting period with their partner, description and sums
    // taken from their items.
    qZaglavlja->SQL.SetText(sql(
        "SELECT z.ID, z.RadnaOrganizacijaID, z.DokumentKnjizenjaID, z.Broj, z.Datum, "
        "(SELECT p.Naziv1 FROM {P}Stavke s JOIN PoslovniPartneri p ON p.ID = s.PoslovniPartnerID "
        "WHERE "
        "s.ZaglavljeID = z.ID ORDER BY s.RedniBroj LIMIT 1) AS PoslovniPartner, "
        "(SELECT s.Opis FROM {P}Stavke s WHERE s.ZaglavljeID = z.ID AND s.RedniBroj = 1 LIMIT 1) AS "
        "Opis, "
        "(SELECT COALESCE(sum(s.Dugovni), 0) FROM {P}Stavke s WHERE s.ZaglavljeID = z.ID) AS Dugovni, "
        "(SELECT COALESCE(sum(s.Potrazni), 0) FROM {P}Stavke s WHERE s.ZaglavljeID = z.ID) AS "
        "Potrazni, "
        "z.InsertTime, z.InsertUser, z.UpdateTime, z.UpdateUser FROM {P}Zaglavlja z WHERE "
        "z.RadnaOrganizacijaID = CAST(:ro AS uuid) AND z.DokumentKnjizenjaID = CAST(:dok AS uuid) AND "
        "z.Datum >= "
        "CAST(:od AS timestamp) AND z.Datum < CAST(:do AS timestamp) + interval '1 day' ORDER BY z.Datum, "
        "z.Broj"));
    qZaglavlja->BeforeOpen = [this](ado::TDataSet&) {
        knjizenje::ParametriPopisaTemeljnica(
            qZaglavlja->Parameters, RadnaOrganizacijaID,
            qFilter->Active() && !qFilter->IsEmpty() ? qFilter->FieldByName("ID").Value() : QVariant(),
            Postavke.KnjizenjeOdDatuma, Postavke.KnjizenjeDoDatuma);
    };
    qZaglavlja->AfterOpen = [this](ado::TDataSet& d) {
        TfrmInheritZaglavljaStavkeGrid::qZaglavljaAfterOpen(d);
        Columns(&d, {{"ID", ""},
                     {"RadnaOrganizacijaID", ""},
                     {"DokumentKnjizenjaID", ""},
                     {"PoslovniPartner", "Poslovni partner"},
                     {"Potrazni", "Potražni"},
                     {"InsertTime", ""},
                     {"InsertUser", ""},
                     {"UpdateTime", ""},
                     {"UpdateUser", ""}});
        for (const char* f : {"PoslovniPartner", "Opis", "Dugovni", "Potrazni"})
            d.FieldByName(QLatin1String(f)).SetReadOnly(true);
    };

    qKonta =
        Query(QStringLiteral("qKonta"), sql("SELECT k.ID, k.Konto, k.Naziv FROM {K} k ORDER BY k.Konto"));
    if (knjiga.fondovi)
        qFondovi = Query(QStringLiteral("qFondovi"),
                         sql("SELECT ID, Oznaka, Naziv FROM {P}Fondovi ORDER BY Oznaka"));
    qPoslovniPartneri =
        Query(QStringLiteral("qPoslovniPartneri"),
              QStringLiteral("SELECT ID, Naziv1 FROM PoslovniPartneri WHERE COALESCE(StatusNeaktivno, "
                             "0) = 0 ORDER BY Naziv1"));
    qMjestaTroska =
        Query(QStringLiteral("qMjestaTroska"),
              QStringLiteral("SELECT ID, Naziv FROM MjestaTroska WHERE RadnaOrganizacijaID = CAST(:ro AS "
                             "uuid) ORDER BY Naziv"));
    qMjestaTroska->Parameters.ParamByName("ro").SetValue(RadnaOrganizacijaID);
    qStavke->SQL.SetText(
        sql("SELECT ID, ZaglavljeID, RedniBroj, KontoID{F}, PoslovniPartnerID, MjestoTroskaID, Opis, "
            "Dugovni, "
            "Potrazni, DugovniOtvoren, PotrazniOtvoren, InsertTime, InsertUser, UpdateTime, UpdateUser FROM "
            "{P}Stavke WHERE ZaglavljeID = :ID ORDER BY RedniBroj"));
    qStavke->AddLookupField("Konto", ado::ftString, "KontoID", qKonta, "ID", "Konto").SetDisplayWidth(10);
    qStavke->AddLookupField("NazivKonta", ado::ftString, "KontoID", qKonta, "ID", "Naziv")
        .SetDisplayWidth(30);
    if (qFondovi)
        qStavke->AddLookupField("Fond", ado::ftString, "FondID", qFondovi, "ID", "Oznaka").SetDisplayWidth(8);
    qStavke
        ->AddLookupField("PoslovniPartner", ado::ftString, "PoslovniPartnerID", qPoslovniPartneri, "ID",
                         "Naziv1")
        .SetDisplayWidth(30);
    qStavke->AddLookupField("MjestoTroska", ado::ftString, "MjestoTroskaID", qMjestaTroska, "ID", "Naziv")
        .SetDisplayWidth(20);
    qStavke->BeforeOpen = [this](ado::TDataSet&) {
        for (ado::TADOQuery* q : {qKonta, qFondovi, qPoslovniPartneri, qMjestaTroska})
            if (q && !q->Active())
                q->Open();
    };
    qStavke->AfterOpen = [this](ado::TDataSet& d) {
        Columns(&d, {{"ID", ""},
                     {"ZaglavljeID", ""},
                     {"RedniBroj", ""},
                     {"KontoID", ""},
                     // The fund's key, where the ledger keeps funds.
                     {Knjiga_.fondovi ? "FondID" : "KontoID", ""},
                     {"PoslovniPartnerID", ""},
                     {"MjestoTroskaID", ""},
                     {"NazivKonta", "Naziv konta"},
                     {"PoslovniPartner", "Poslovni partner"},
                     {"MjestoTroska", "Profitni centar / mjesto troška"},
                     {"Potrazni", "Potražni"},
                     {"DugovniOtvoren", "Dug. otv."},
                     {"PotrazniOtvoren", "Pot. otv."},
                     {"InsertTime", ""},
                     {"InsertUser", ""},
                     {"UpdateTime", ""},
                     {"UpdateUser", ""}});
        d.FieldByName("DugovniOtvoren").SetReadOnly(true);
        d.FieldByName("PotrazniOtvoren").SetReadOnly(true);
    };

    btnURA = new QPushButton(QStringLiteral("URA"), pnlStavkeCommand);
    btnURA->setObjectName(QStringLiteral("btnURA"));
    btnIRA = new QPushButton(QStringLiteral("IRA"), pnlStavkeCommand);
    btnIRA->setObjectName(QStringLiteral("btnIRA"));
    for (QPushButton* b : {btnURA, btnIRA}) {
        b->setAutoDefault(false);
        if (pnlStavkeCommand->layout())
            pnlStavkeCommand->layout()->addWidget(b);
    }
    framework::On(btnURA, &QPushButton::clicked, this, [this] { OtvoriKnjigu(true); });
    framework::On(btnIRA, &QPushButton::clicked, this, [this] { OtvoriKnjigu(false); });

    // "Kopiraj temeljnicu  u novu", also Ctrl+C on the vouchers' page.
    btnKopirajTemeljnicu = new QPushButton(QStringLiteral("Kopiraj temeljnicu  u novu"), pnlZaglavljaCommand);
    btnKopirajTemeljnicu->setObjectName(QStringLiteral("btnKopirajTemeljnicu"));
    btnKopirajTemeljnicu->setAutoDefault(false);
    if (pnlZaglavljaCommand->layout())
        pnlZaglavljaCommand->layout()->addWidget(btnKopirajTemeljnicu);
    framework::On(btnKopirajTemeljnicu, &QPushButton::clicked, this, [this] { KopirajTemeljnicuClick(); });
    auto* kopiraj = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_C), tsZaglavlja);
    kopiraj->setContext(Qt::WidgetWithChildrenShortcut);
    framework::On(kopiraj, &QShortcut::activated, this, [this] { KopirajTemeljnicuClick(); });

    DateEdit(pnlZaglavljaUnos, dsZaglavlja, "Datum", "Datum:")->setObjectName(QStringLiteral("deDatum"));
    Edit(pnlZaglavljaUnos, dsZaglavlja, "Broj", "Broj:")->setObjectName(QStringLiteral("dbeBroj"));
}

QString TfrmNeprofitnoKnjizenje::NazivZadanogDokumenta(ado::TADOConnection& conn,
                                                       const QString& zadanaPostavka, const Knjiga& knjiga) {
    const QStringList dijelovi = zadanaPostavka.split(QLatin1Char('.'));
    if (dijelovi.size() != 2 || dijelovi[0] != knjiga.Tablica("Postavke"))
        return {};
    // A user without a settings row gets it (with its default documents) first.
    knjizenje::UcitajPostavke(conn, knjiga);
    const QString stupac =
        dijelovi[1].endsWith(QStringLiteral("ID")) ? dijelovi[1] : dijelovi[1] + QStringLiteral("ID");
    return framework::Skalar(
               conn, SqlKnjige(QStringLiteral("SELECT d.Naziv FROM {P}Postavke p JOIN sysusers u ON u.uid = "
                                              "p.UserID JOIN {P}DokumentiKnjizenja d ON d.ID = p.%1 WHERE "
                                              "u.login = current_user LIMIT 1"),
                               knjiga)
                         .arg(framework::Identifikator(stupac)))
        .toString();
}

QString TfrmNeprofitnoKnjizenje::opisKonta(const QString& kontoID) const {
    if (kontoID.isEmpty())
        return {};
    return framework::Skalar(*qZaglavlja->Connection(),
                             sql("SELECT o.Naziv FROM {K} k JOIN OpisiKonta o ON "
                                 "o.ID = k.OpisKontaID WHERE k.ID = CAST(:k AS uuid)"),
                             {{"k", kontoID}})
        .toString()
        .trimmed();
}

QString TfrmNeprofitnoKnjizenje::opisDokumenta() const {
    return qFilter->Active() && !qFilter->IsEmpty()
               ? qFilter->FieldByName("OpisDokumentaKnjizenja").AsString().trimmed()
               : QString();
}

void TfrmNeprofitnoKnjizenje::OtvoriKnjigu(bool ura) {
    if (!framework::ProvjeriPravoModula(QString::fromUtf8(Knjiga_.modul), QStringLiteral("Izmjena"), true))
        return;
    const QString stavka = qStavke->Active() && !qStavke->IsEmpty() && qStavke->State() == ado::dsBrowse
                               ? tekst(*qStavke, "ID")
                               : QString();
    if (stavka.isEmpty()) {
        ShowMessage(QStringLiteral("Nije odabrana niti jedna stavka."));
        return;
    }
    const QString pitanje = PitanjeKnjige(ura, opisDokumenta(), opisKonta(tekst(*qStavke, "KontoID")));
    if (!pitanje.isEmpty() && !framework::AskedYes(pitanje))
        return;
    // The book's own dialog reads the item, its account and voucher and the user's default book
    // itself, and comes back prepared, or nullptr after its message; nothing is read back.
    const QString forma = QStringLiteral("Tfrm") + QString::fromLatin1(Knjiga_.prefiks) +
                          (ura ? QStringLiteral("URA") : QStringLiteral("IRA"));
    if (!framework::FormRegistry::instance().hasForm(forma))
        throw std::logic_error(forma.toStdString() + " is not registered");
    framework::FormArgs args;
    args.Modul = QString::fromUtf8(Knjiga_.modul);
    args.VrijednostFiltera = stavka;
    std::unique_ptr<QWidget> w(framework::FormRegistry::instance().create(forma, this, args));
    if (auto* dlg = qobject_cast<QDialog*>(w.get()))
        framework::ShowModal(*dlg);
}

void TfrmNeprofitnoKnjizenje::qStavkeAfterPost(ado::TDataSet& d) {
    TfrmInheritZaglavljaStavkeGrid::qStavkeAfterPost(d);
    OtvoriKnjigeStavke(d);
}

void TfrmNeprofitnoKnjizenje::OtvoriKnjigeStavke(ado::TDataSet& d) {
    const QString konto = opisKonta(tekst(d, "KontoID"));
    auto iznos = [&d](const char* polje) {
        const ado::TField& f = d.FieldByName(QLatin1String(polje));
        return f.IsNull() ? rtl::Currency() : f.AsCurrency();
    };
    if (knjizenje::OtvaraURA(opisDokumenta(), konto, iznos("Potrazni")))
        OtvoriKnjigu(true);
    else if (knjizenje::OtvaraIRA(opisDokumenta(), konto, iznos("Dugovni")))
        OtvoriKnjigu(false);
}

QString TfrmNeprofitnoKnjizenje::PitanjeKnjige(bool ura, const QString& dokument,
                                               const QString& konto) const {
    return ura ? knjizenje::PitanjeKnjigeURA(dokument, konto) : knjizenje::PitanjeKnjigeIRA(dokument, konto);
}

PravilaTemeljnice TfrmNeprofitnoKnjizenje::pravila() const {
    return PravilaTemeljnice(*qZaglavlja->Connection(), Knjiga_);
}

void TfrmNeprofitnoKnjizenje::qZaglavljaAfterInsert(ado::TDataSet& d) {
    TfrmInheritZaglavljaStavkeGrid::qZaglavljaAfterInsert(d);
    const QString dok =
        qFilter->Active() && !qFilter->IsEmpty() ? qFilter->FieldByName("ID").AsString() : QString();
    // The number proposed from the voucher the list stood on (its kind and year), 1 in an empty list.
    const QDate datum = Postavke.DatumNoveTemeljnice(QDate::currentDate());
    d.FieldByName("RadnaOrganizacijaID").SetAsString(RadnaOrganizacijaID);
    d.FieldByName("DokumentKnjizenjaID").SetAsString(dok);
    d.FieldByName("Datum").SetValue(QDateTime(datum, QTime(0, 0)));
    d.FieldByName("Broj").SetValue(pravila().PredlozeniBroj(RadnaOrganizacijaID, dok, datum));
}

void TfrmNeprofitnoKnjizenje::qZaglavljaBeforePost(ado::TDataSet& d) {
    const QString poruka = pravila().ProvjeriZaglavlje(
        tekst(d, "ID"), RadnaOrganizacijaID, tekst(d, "DokumentKnjizenjaID"),
        d.FieldByName("Broj").AsInteger(), d.FieldByName("Datum").AsDateTime().date());
    if (!poruka.isEmpty()) {
        if (auto* w =
                findChild<QWidget*>(poruka.startsWith(QStringLiteral("Datum")) ? QStringLiteral("deDatum")
                                                                               : QStringLiteral("dbeBroj")))
            w->setFocus();
        odbij(poruka);
    }
    TfrmInheritZaglavljaStavkeGrid::qZaglavljaBeforePost(d);
}

void TfrmNeprofitnoKnjizenje::qZaglavljaBeforeDelete(ado::TDataSet& d) {
    const QString poruka = pravila().ProvjeriBrisanje(tekst(d, "ID"), QString());
    if (!poruka.isEmpty())
        odbij(poruka);
    TfrmInheritZaglavljaStavkeGrid::qZaglavljaBeforeDelete(d);
}

void TfrmNeprofitnoKnjizenje::qStavkeAfterInsert(ado::TDataSet& d) {
    TfrmInheritZaglavljaStavkeGrid::qStavkeAfterInsert(d);
    d.FieldByName("Dugovni").SetValue(0);
    d.FieldByName("Potrazni").SetValue(0);
    otvoreniDio(d, "DugovniOtvoren", 0);
    otvoreniDio(d, "PotrazniOtvoren", 0);
}

void TfrmNeprofitnoKnjizenje::qStavkeBeforeEdit(ado::TDataSet& d) {
    const QString poruka = pravila().ProvjeriIzmjenuStavke(tekst(d, "ID"));
    if (!poruka.isEmpty())
        odbij(poruka);
    TfrmInheritZaglavljaStavkeGrid::qStavkeBeforeEdit(d);
}

void TfrmNeprofitnoKnjizenje::qStavkeBeforePost(ado::TDataSet& d) {
    TfrmInheritZaglavljaStavkeGrid::qStavkeBeforePost(d);
    if (tekst(d, "KontoID").isEmpty()) {
        // No account: the row is not kept, without a word.
        d.Cancel();
        framework::Abort();
    }
    for (const char* f : {"Dugovni", "Potrazni"})
        if (d.FieldByName(QLatin1String(f)).IsNull())
            d.FieldByName(QLatin1String(f)).SetValue(0);
    StavkaTemeljnice s{tekst(d, "KontoID"),
                       tekst(d, "PoslovniPartnerID"),
                       tekst(d, "MjestoTroskaID"),
                       Knjiga_.fondovi ? tekst(d, "FondID") : QString(),
                       tekst(d, "Opis"),
                       d.FieldByName("Dugovni").AsCurrency().toSqlString(),
                       d.FieldByName("Potrazni").AsCurrency().toSqlString()};
    const PravilaTemeljnice::ProvjeraStavke p = pravila().ProvjeriStavku(s);
    if (!p.Poruka.isEmpty())
        odbij(p.Poruka);
    if (s.PoslovniPartnerID.isEmpty())
        d.FieldByName("PoslovniPartnerID").Clear();
    if (s.MjestoTroskaID.isEmpty())
        d.FieldByName("MjestoTroskaID").Clear();
    if (p.Otvorena) {
        otvoreniDio(d, "DugovniOtvoren", d.FieldByName("Dugovni").Value());
        otvoreniDio(d, "PotrazniOtvoren", d.FieldByName("Potrazni").Value());
    }
}

void TfrmNeprofitnoKnjizenje::qStavkeBeforeDelete(ado::TDataSet& d) {
    const QString poruka = pravila().ProvjeriBrisanje(QString(), tekst(d, "ID"));
    if (!poruka.isEmpty())
        odbij(poruka);
    TfrmInheritZaglavljaStavkeGrid::qStavkeBeforeDelete(d);
}

void TfrmNeprofitnoKnjizenje::KopirajTemeljnicuClick() {
    if (!qZaglavlja->Active() || qZaglavlja->IsEmpty())
        return;
    if (!framework::ProvjeriPravoModula(QString::fromLatin1(Knjiga_.modul), QStringLiteral("Dodavanje"),
                                        true))
        return;
    TfrmNeprofitnoKopirajDokument dlg(this);
    dlg.RunCreate();
    framework::ShowModal(dlg);
}

} // namespace ledger::neprofitno
