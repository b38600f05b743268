/*
 * Runs the registry log: the cases of the chosen book on one page, the acts of the current case on
 * the other, over the header-and-items window it derives from. SqlPredmeta builds the case list
 * from the entity, book, user's level and filter, and the query takes that statement afresh at
 * each opening. Changes of fields drive the derived values: number, class mark, and partner and
 * submitter data. The checks before saving stop the post, and after it the row is read again so
 * that joined names and marks are current. FilterZapisnika and the remembered dates of the tick
 * boxes are state shared between the handlers.
 */
#include "payroll/uredsko/TfrmUredskoUrudzbeniZapisnik.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/TDBCheckBox.h"
#include "framework/TDBEdit.h"
#include "framework/TKWDateEdit.h"
#include "framework/TKWLookupEdit.h"
#include "framework/Upit.h"
#include "funkcije/SqlPomocne.h"
#include "payroll/uredsko/TfrmUredskoUrudzbeniZapisnikFiltriranje.h"
#include "payroll/uredsko/Uredsko.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "platform/rtl/SqlLiteral.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>

namespace payroll::uredsko {

using framework::Abort;
using framework::On;
using framework::ShowMessage;

namespace {

QString polje(ado::TDataSet& d, const char* stupac) {
    return d.FieldByName(QString::fromLatin1(stupac)).AsString();
}

QString datum(const QDate& d) {
    return funkcije::DatumLiteral(d);
}

// Gives a number only when the whole trimmed text is one: " 2 " gives 2, while empty text or "2a"
// gives none. Callers can so tell a missing level from level 0, which a bare toInt would not
// allow.
std::optional<int> cijeli(const QVariant& v) {
    bool ok = false;
    const int n = v.toString().trimmed().toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

// The panel must already have a layout, as the button is appended to it.
QPushButton* gumb(QWidget* panel, const char* ime, const QString& natpis) {
    auto* b = new QPushButton(natpis, panel);
    b->setObjectName(QString::fromLatin1(ime));
    // Keeps Enter in an entry field from pressing the button.
    b->setAutoDefault(false);
    panel->layout()->addWidget(b);
    return b;
}

// Adds a time editor as a form row. The panel's layout must be a QFormLayout, otherwise the cast
// gives null. The editor is not bound to a column; the constructor connects it to one.
QTimeEdit* vrijeme(QWidget* panel, const char* ime, const QString& natpis) {
    auto* t = new QTimeEdit(panel);
    t->setObjectName(QString::fromLatin1(ime));
    t->setDisplayFormat(QStringLiteral("HH:mm"));
    qobject_cast<QFormLayout*>(panel->layout())->addRow(natpis, t);
    return t;
}

} // namespace

// Builds the statement for the cases of one entity and one book, limited by the user's level, with
// a condition added for each filter that is set. Klasa is put together in the statement: class
// 034-01, year 2024, dossier 02 and number 5 give 034-01/2024-02/5. The lookup tables are LEFT
// JOINed, so a case without a status, urgency or partner is still listed, and concat leaves a
// missing mark empty instead of making the whole text null.
QString SqlPredmeta(const QString& ro, const QString& knjiga, std::optional<int> razina,
                    const FilterPredmeta& f) {
    QString s = QStringLiteral(
        "SELECT P.ID, P.KnjigaID, P.RadnaOrganizacijaID, P.Datum, P.Broj, P.KlasaID, P.DosjeID, P.Naziv, "
        "P.Opis, "
        "P.PoslovniPartnerID, P.PodnositeljNaziv, P.PodnositeljMjesto, P.PodnositeljAdresa, "
        "P.PodnositeljTelefon, "
        "P.HitnostID, P.DatumRoka, P.VrijemeRoka, P.StatusID, P.Napomena, P.Podsjetnik, P.DatumPodsjetnika, "
        "P.VrijemePodsjetnika, P.Zavrseno, P.DatumZavrsetka, P.VrijemeZavrsetka, P.PristupInformacijamaID, "
        "P.InsertTime, P.InsertUser, P.UpdateTime, P.UpdateUser, date_part('year', P.Datum)::integer AS "
        "Godina, "
        "K.Oznaka AS KlasaOznaka, K.Naziv AS KlasaNaziv, D.Oznaka AS DosjeOznaka, D.Naziv AS DosjeNaziv, "
        "concat(K.Oznaka, '/', date_part('year', P.Datum)::integer, '-', D.Oznaka, '/', P.Broj) AS Klasa, "
        "PP.Naziv1 AS PoslovniPartner, H.Naziv AS Hitnost, S.Naziv AS Status, PI.Razina AS PristupRazina, "
        "PI.Naziv "
        "AS PristupNaziv FROM UredskoPredmetiZaglavlja P LEFT JOIN UredskoKlase K ON K.ID = P.KlasaID LEFT "
        "JOIN "
        "UredskoDosjei D ON D.ID = P.DosjeID LEFT JOIN PoslovniPartneri PP ON PP.ID = P.PoslovniPartnerID "
        "LEFT JOIN "
        "UredskoHitnosti H ON H.ID = P.HitnostID LEFT JOIN UredskoStatusi S ON S.ID = P.StatusID LEFT JOIN "
        "UredskoPristupiInformacijama PI ON PI.ID = P.PristupInformacijamaID WHERE P.RadnaOrganizacijaID = ");
    // These conditions are always present; the ones below are appended with AND and so can only
    // narrow the list.
    s += KljucSql(ro) + QStringLiteral(" AND P.KnjigaID = ") + KljucSql(knjiga) + QStringLiteral(" AND ") +
         UvjetRazine(QStringLiteral("P"), razina);
    // An empty key means the filter is not set and adds nothing.
    auto jednako = [&s](const char* stupac, const QString& v) {
        if (!v.isEmpty())
            s +=
                QStringLiteral(" AND P.") + QString::fromLatin1(stupac) + QStringLiteral(" = ") + KljucSql(v);
    };
    jednako("KlasaID", f.KlasaID);
    jednako("HitnostID", f.HitnostID);
    jednako("StatusID", f.StatusID);
    // The subject and the submitter are compared as whole texts, so part of a name finds nothing.
    if (!f.Predmet.isEmpty())
        s += QStringLiteral(" AND P.Naziv = ") + rtl::QuotedStr(f.Predmet);
    if (!f.Podnositelj.isEmpty())
        s += QStringLiteral(" AND P.PodnositeljNaziv = ") + rtl::QuotedStr(f.Podnositelj);
    if (f.OdDatuma.isValid())
        s += QStringLiteral(" AND P.Datum >= ") + datum(f.OdDatuma);
    // The upper bound is the start of the following day, so the last day counts in full whatever
    // time P.Datum holds: up to 31.12.2024 means before 1.1.2025.
    if (f.DoDatuma.isValid())
        s += QStringLiteral(" AND P.Datum < ") + datum(f.DoDatuma) + QStringLiteral("::date + 1");
    // The cast drops the time of day, so a deadline matches on its date alone.
    if (f.DatumRoka.isValid())
        s += QStringLiteral(" AND P.DatumRoka::date = ") + datum(f.DatumRoka);
    // Keeps a case when at least one of its acts has the given value. EXISTS does not repeat a
    // case with several matching acts, as a join would. Each call adds its own EXISTS, so the unit
    // may be matched by one act and the worker by another.
    auto akt = [&s](const char* stupac, const QString& v) {
        if (!v.isEmpty())
            s += QStringLiteral(
                     " AND EXISTS (SELECT 1 FROM UredskoPredmetiStavke A WHERE A.ZaglavljeID = P.ID AND A.") +
                 QString::fromLatin1(stupac) + QStringLiteral(" = ") + KljucSql(v) + QStringLiteral(")");
    };
    akt("OrganizacijskaJedinicaID", f.OrganizacijskaJedinicaID);
    akt("OdjelID", f.OdjelID);
    akt("RadnoMjestoID", f.RadnoMjestoID);
    akt("DjelatnikID", f.DjelatnikID);
    // A null mark counts as not taken over. One such act is enough to keep the case, while a case
    // without acts drops out.
    if (f.NijePreuzet)
        s += QStringLiteral(
            " AND EXISTS (SELECT 1 FROM UredskoPredmetiStavke A WHERE A.ZaglavljeID = P.ID AND "
            "COALESCE(A.PredmetPreuzet, 0) = 0)");
    // Goes last, after the optional conditions; the ID settles the order of cases with equal date
    // and number.
    return s + QStringLiteral(" ORDER BY P.Datum, P.Broj, P.ID");
}

// Sets up the queries, then the entry controls, then the handlers, which need the controls to
// exist. The data sets, panels and pages used here come from the base window.
TfrmUredskoUrudzbeniZapisnik::TfrmUredskoUrudzbeniZapisnik(QWidget* owner, const QString& modul,
                                                           const QString& ro)
    : TfrmInheritZaglavljaStavke(owner, modul), ro_(ro) {
    setObjectName(QStringLiteral("frmUredskoUrudzbeniZapisnik"));
    SetCaption(modul + QStringLiteral(" - Urudžbeni zapisnik"));
    lblFilter->setText(QStringLiteral("Knjiga:"));
    pcZaglavljaStavke->setTabText(pcZaglavljaStavke->indexOf(tsZaglavlja), QStringLiteral("&Predmeti"));
    pcZaglavljaStavke->setTabText(pcZaglavljaStavke->indexOf(tsStavke), QStringLiteral("&Akti"));
    btnStavke->setText(QStringLiteral("&Akti"));
    btnZaglavlja->setText(QStringLiteral("&Predmeti"));
    qFilter->SQL.SetText(QStringLiteral("SELECT ID, Naziv FROM UredskoKnjige ORDER BY Naziv"));
    // Gives the query a text before its first opening; BeforeOpen replaces it with the one for the
    // chosen book.
    qZaglavlja->SQL.SetText(SqlPredmeta(ro_, {}, Razina(), {}));
    // The statement is rebuilt just before each opening, so closing and opening the query is
    // enough to apply a new book, level or filter. Without an open filter row the book stays
    // empty.
    qZaglavlja->BeforeOpen = [this](ado::TDataSet&) {
        const QString knjiga = qFilter->Active() && !qFilter->IsEmpty() ? polje(*qFilter, "ID") : QString();
        qZaglavlja->SQL.SetText(SqlPredmeta(ro_, knjiga, Razina(), FilterZapisnika));
    };
    // The acts open to the case's own level.
    qStavke->SQL.SetText(QStringLiteral(
        "SELECT A.ID, A.ZaglavljeID, A.RedniBroj, A.DatumPrimitka, A.DatumNastanka, "
        "A.OrganizacijskaJedinicaID, "
        "A.OdjelID, A.RadnoMjestoID, A.DjelatnikID, A.PredmetPreuzet, A.DatumPreuzimanja, "
        "A.VrijemePreuzimanja, "
        "A.Opis, A.RadniNalog, A.VezaNaRacun, A.PristupInformacijamaID, A.InsertTime, A.InsertUser, "
        "A.UpdateTime, "
        "A.UpdateUser, concat(R.OznakaUstanove, '-', J.UredskoOznaka, '-', O.UredskoOznaka, '/', "
        "M.UredskoOznaka, "
        "'-', date_part('year', A.DatumNastanka)::integer, '/', A.RedniBroj) AS UrudzbeniBroj, J.Naziv AS "
        "OrganizacijskaJedinica, O.Naziv AS Odjel, M.Naziv AS RadnoMjesto, K.Ime AS DjelatnikIme, K.Prezime "
        "AS "
        "DjelatnikPrezime, PI.Razina AS PristupRazina, PI.Naziv AS PristupNaziv, R.OznakaUstanove, "
        "J.UredskoOznaka AS "
        "JedinicaOznaka, O.UredskoOznaka AS OdjelOznaka, M.UredskoOznaka AS MjestoOznaka FROM "
        "UredskoPredmetiStavke A JOIN "
        "UredskoPredmetiZaglavlja P ON P.ID = A.ZaglavljeID JOIN RadneOrganizacije R ON R.ID = "
        "P.RadnaOrganizacijaID "
        "LEFT JOIN OrganizacijskeJedinice J ON J.ID = A.OrganizacijskaJedinicaID LEFT JOIN Odjeli O ON O.ID "
        "= "
        "A.OdjelID LEFT JOIN KadrovskaRadnaMjesta M ON M.ID = A.RadnoMjestoID LEFT JOIN "
        "KadrovskaDjelatniciPopis "
        "K ON "
        "K.ID = A.DjelatnikID LEFT JOIN UredskoPristupiInformacijama PI ON PI.ID = A.PristupInformacijamaID "
        "LEFT "
        "JOIN UredskoPristupiInformacijama PP ON PP.ID = P.PristupInformacijamaID WHERE A.ZaglavljeID = :ID "
        "AND "
        "(A.PristupInformacijamaID IS NULL OR (PP.ID IS NOT NULL AND PI.Razina <= PP.Razina)) ORDER BY "
        "A.RedniBroj"));

    // Offers only the levels up to the user's own, for the case and for the act alike. A user
    // without a level gets the condition false and so an empty list. The text is made once here,
    // so it keeps the level found when the window was built.
    const QString razine =
        QStringLiteral("SELECT ID, Naziv, Razina FROM UredskoPristupiInformacijama WHERE ") +
        (Razina() ? QStringLiteral("Razina <= ") + QString::number(*Razina()) : QStringLiteral("false")) +
        QStringLiteral(" ORDER BY Naziv");
    // The case's entry.
    QWidget* z = pnlZaglavljaUnos;
    DateEdit(z, dsZaglavlja, QStringLiteral("Datum"), QStringLiteral("Datum:"));
    // Classes and dossiers belong to an entity, so their lists are limited to ro_; partners,
    // statuses and urgencies below are not.
    Lookup(z, dsZaglavlja, QStringLiteral("KlasaID"), QStringLiteral("Klasifikacija:"),
           {QStringLiteral("SELECT ID, Oznaka, Naziv FROM UredskoKlase WHERE RadnaOrganizacijaID = ") +
                KljucSql(ro_) + QStringLiteral(" ORDER BY Naziv"),
            QStringLiteral("Oznaka"), QStringLiteral("Naziv")});
    Lookup(z, dsZaglavlja, QStringLiteral("DosjeID"), QStringLiteral("Dosje:"),
           {QStringLiteral("SELECT ID, Oznaka, Naziv FROM UredskoDosjei WHERE RadnaOrganizacijaID = ") +
                KljucSql(ro_) + QStringLiteral(" ORDER BY Naziv"),
            QStringLiteral("Oznaka"), QStringLiteral("Naziv")});
    Edit(z, dsZaglavlja, QStringLiteral("Naziv"), QStringLiteral("Predmet:"));
    Lookup(z, dsZaglavlja, QStringLiteral("PristupInformacijamaID"), QStringLiteral("Tajnost:"),
           {razine, QStringLiteral("Razina"), QStringLiteral("Naziv")});
    Edit(z, dsZaglavlja, QStringLiteral("Opis"), QStringLiteral("Sadržaj:"));
    Lookup(z, dsZaglavlja, QStringLiteral("PoslovniPartnerID"), QStringLiteral("Poslovni partner:"),
           {QStringLiteral("SELECT ID, Naziv1 FROM PoslovniPartneri ORDER BY Naziv1"),
            QStringLiteral("Naziv1")});
    Edit(z, dsZaglavlja, QStringLiteral("PodnositeljNaziv"), QStringLiteral("Podnositelj - naziv:"));
    Edit(z, dsZaglavlja, QStringLiteral("PodnositeljMjesto"), QStringLiteral("Podnositelj - mjesto:"));
    Edit(z, dsZaglavlja, QStringLiteral("PodnositeljAdresa"), QStringLiteral("Podnositelj - adresa:"));
    Edit(z, dsZaglavlja, QStringLiteral("PodnositeljTelefon"), QStringLiteral("Podnositelj - telefon:"));
    Edit(z, dsZaglavlja, QStringLiteral("Napomena"), QStringLiteral("Napomena:"));
    Lookup(z, dsZaglavlja, QStringLiteral("StatusID"), QStringLiteral("Status:"),
           {QStringLiteral("SELECT ID, Naziv FROM UredskoStatusi ORDER BY Naziv")});
    Lookup(z, dsZaglavlja, QStringLiteral("HitnostID"), QStringLiteral("Hitnost:"),
           {QStringLiteral("SELECT ID, Naziv FROM UredskoHitnosti ORDER BY Naziv")});
    DateEdit(z, dsZaglavlja, QStringLiteral("DatumRoka"), QStringLiteral("Rok:"));
    // Sits under its date without a label of its own. The time editors are plain controls, written
    // to their columns by the timeChanged handlers further down.
    tmVrijemeRoka = vrijeme(z, "tmVrijemeRoka", QString());
    chkPodsjetnik = CheckBox(z, dsZaglavlja, QStringLiteral("Podsjetnik"), QStringLiteral("Podsjetnik:"));
    DateEdit(z, dsZaglavlja, QStringLiteral("DatumPodsjetnika"), QStringLiteral("- datum i vrijeme:"));
    tmVrijemePodsjetnika = vrijeme(z, "tmVrijemePodsjetnika", QString());
    chkZavrseno = CheckBox(z, dsZaglavlja, QStringLiteral("Zavrseno"), QStringLiteral("Završeno:"));
    DateEdit(z, dsZaglavlja, QStringLiteral("DatumZavrsetka"), QStringLiteral("- datum i vrijeme:"));
    tmVrijemeZavrsetka = vrijeme(z, "tmVrijemeZavrsetka", QString());
    // Shows a derived text and is bound to no column; osvjeziKlasu fills it.
    edtKlasa = new QLineEdit(z);
    edtKlasa->setObjectName(QStringLiteral("edtKlasa"));
    edtKlasa->setReadOnly(true);
    qobject_cast<QFormLayout*>(z->layout())->addRow(QStringLiteral("Klasa:"), edtKlasa);
    Edit(z, dsZaglavlja, QStringLiteral("Broj"), QStringLiteral("Broj:"));

    // The act's entry.
    QWidget* a = pnlStavkeUnos;
    DateEdit(a, dsStavke, QStringLiteral("DatumPrimitka"), QStringLiteral("Datum primitka:"));
    DateEdit(a, dsStavke, QStringLiteral("DatumNastanka"), QStringLiteral("Datum nastanka:"));
    Lookup(a, dsStavke, QStringLiteral("OrganizacijskaJedinicaID"), QStringLiteral("Org. jedinica:"),
           {QStringLiteral("SELECT ID, UredskoOznaka AS Oznaka, Naziv FROM OrganizacijskeJedinice WHERE "
                           "RadnaOrganizacijaID = ") +
                KljucSql(ro_) + QStringLiteral(" ORDER BY Naziv"),
            QStringLiteral("Oznaka"), QStringLiteral("Naziv")});
    // A department is tied to the entity through its unit. The list holds the departments of all
    // the entity's units, whichever unit the act has.
    Lookup(a, dsStavke, QStringLiteral("OdjelID"), QStringLiteral("Odjel:"),
           {QStringLiteral(
                "SELECT O.ID, O.UredskoOznaka AS Oznaka, O.Naziv FROM Odjeli O JOIN OrganizacijskeJedinice J "
                "ON J.ID = O.OrganizacijskaJedinicaID WHERE J.RadnaOrganizacijaID = ") +
                KljucSql(ro_) + QStringLiteral(" ORDER BY O.Naziv"),
            QStringLiteral("Oznaka"), QStringLiteral("Naziv")});
    // Only posts with an assignment still open in this entity are offered (DoDatuma is null).
    // Several workers can hold the same post, so DISTINCT removes the rows the join repeats.
    Lookup(a, dsStavke, QStringLiteral("RadnoMjestoID"), QStringLiteral("Radno mjesto:"),
           {QStringLiteral(
                "SELECT DISTINCT M.ID, M.UredskoOznaka AS Oznaka, M.Naziv FROM KadrovskaRadnaMjesta M JOIN "
                "KadrovskaDjelatniciRadnaMjestaPopis RM ON RM.RadnoMjestoID = M.ID WHERE "
                "RM.RadnaOrganizacijaID = ") +
                KljucSql(ro_) + QStringLiteral(" AND RM.DoDatuma IS NULL ORDER BY M.Naziv"),
            QStringLiteral("Oznaka"), QStringLiteral("Naziv")});
    // The same limit as for posts: workers with an open assignment in the entity, once each even
    // when they hold several posts.
    Lookup(a, dsStavke, QStringLiteral("DjelatnikID"), QStringLiteral("Djelatnik:"),
           {QStringLiteral("SELECT DISTINCT D.ID, D.Ime, D.Prezime FROM KadrovskaDjelatniciPopis D JOIN "
                           "KadrovskaDjelatniciRadnaMjestaPopis RM ON RM.DjelatnikID = D.ID WHERE "
                           "RM.RadnaOrganizacijaID = ") +
                KljucSql(ro_) + QStringLiteral(" AND RM.DoDatuma IS NULL ORDER BY D.Prezime, D.Ime"),
            QStringLiteral("Ime"), QStringLiteral("Prezime")});
    chkPredmetPreuzet =
        CheckBox(a, dsStavke, QStringLiteral("PredmetPreuzet"), QStringLiteral("Predmet preuzet:"));
    DateEdit(a, dsStavke, QStringLiteral("DatumPreuzimanja"), QStringLiteral("Datum i vrijeme preuzimanja:"));
    tmVrijemePreuzimanja = vrijeme(a, "tmVrijemePreuzimanja", QString());
    CheckBox(a, dsStavke, QStringLiteral("RadniNalog"), QStringLiteral("Radni nalog:"));
    Edit(a, dsStavke, QStringLiteral("VezaNaRacun"), QStringLiteral("Veza na račun:"));
    // The object name set here is the one qStavkeBeforePost looks for to place the focus, so the
    // two must be changed together.
    Lookup(a, dsStavke, QStringLiteral("PristupInformacijamaID"), QStringLiteral("Tajnost:"),
           {razine, QStringLiteral("Razina"), QStringLiteral("Naziv")})
        ->setObjectName(QStringLiteral("edtPristupAkta"));
    Edit(a, dsStavke, QStringLiteral("Opis"), QStringLiteral("Opis:"));
    // Derived like edtKlasa and filled by osvjeziUrudzbeniBroj.
    edtUrudzbeniBroj = new QLineEdit(a);
    edtUrudzbeniBroj->setObjectName(QStringLiteral("edtUrudzbeniBroj"));
    edtUrudzbeniBroj->setReadOnly(true);
    qobject_cast<QFormLayout*>(a->layout())->addRow(QStringLiteral("Urudžbeni broj:"), edtUrudzbeniBroj);

    // The acts page's summary of the case.
    auto* sazetak = new QFormLayout(pnlStavkeZaglavlje);
    // osvjeziSazetak fills the six fields by position, so its values must stay in the order of
    // these captions.
    const char* natpisi[] = {
        "Predmet:", "Poslovni partner:", "Hitnost:", "Status:", "Datum i vrijeme roka:", "Klasa:"};
    for (int i = 0; i < 6; ++i) {
        edtSazetak[i] = new QLineEdit(pnlStavkeZaglavlje);
        edtSazetak[i]->setReadOnly(true);
        sazetak->addRow(QString::fromUtf8(natpisi[i]), edtSazetak[i]);
    }
    btnFiltriraj = gumb(pnlZaglavljaCommand, "btnFiltriraj", QStringLiteral("&Filtriraj"));
    btnPrikaziSve = gumb(pnlZaglavljaCommand, "btnPrikaziSve", QStringLiteral("&Prikaži sve"));
    On(btnFiltriraj, &QPushButton::clicked, this, [this] { btnFiltrirajClick(); });
    On(btnPrikaziSve, &QPushButton::clicked, this, [this] { PrikaziSve(); });

    // A time written back into its column as the user sets it.
    const std::pair<QTimeEdit*, std::pair<ado::TADOQuery*, const char*>> vremena[] = {
        {tmVrijemeRoka, {qZaglavlja, "VrijemeRoka"}},
        {tmVrijemePodsjetnika, {qZaglavlja, "VrijemePodsjetnika"}},
        {tmVrijemeZavrsetka, {qZaglavlja, "VrijemeZavrsetka"}},
        {tmVrijemePreuzimanja, {qStavke, "VrijemePreuzimanja"}}};
    // The lambda takes copies of the pointers, because the vremena array is gone once the
    // constructor returns. The column names are literals and stay valid.
    for (const auto& [urednik, cilj] : vremena)
        On(urednik, &QTimeEdit::timeChanged, this, [q = cilj.first, s = cilj.second, t = urednik] {
            // timeChanged is also emitted when code sets the time, so outside an edit or insert
            // nothing may be written. A time alone is stored on 30.12.1899, the zero day of the
            // OLE date: 08:30 becomes 1899-12-30 08:30.
            if (ado::InEditModes(q->State()))
                q->FieldByName(QString::fromLatin1(s))
                    .SetAsDateTime(QDateTime(QDate(1899, 12, 30), t->time()));
        });
    // clicked comes from the user only, whereas toggled would also fire when the box is set by
    // code and would then clear or restore dates. The same holds for the two boxes below.
    On(chkPodsjetnik, &QCheckBox::clicked, this, [this] {
        kvacica(chkPodsjetnik, qZaglavlja, "DatumPodsjetnika", "VrijemePodsjetnika", tmVrijemePodsjetnika,
                podsjetnikDatum_, podsjetnikVrijeme_);
    });
    On(chkZavrseno, &QCheckBox::clicked, this, [this] {
        kvacica(chkZavrseno, qZaglavlja, "DatumZavrsetka", "VrijemeZavrsetka", tmVrijemeZavrsetka,
                zavrsetakDatum_, zavrsetakVrijeme_);
    });
    On(chkPredmetPreuzet, &QCheckBox::clicked, this, [this] {
        kvacica(chkPredmetPreuzet, qStavke, "DatumPreuzimanja", "VrijemePreuzimanja", tmVrijemePreuzimanja,
                preuzimanjeDatum_, preuzimanjeVrijeme_);
    });
}

// The right is read at each call. A missing or unreadable value gives no level, which is kept
// apart from level 0.
std::optional<int> TfrmUredskoUrudzbeniZapisnik::Razina() const {
    return cijeli(framework::dokumentServisi().PravoKorisnika(QStringLiteral("UredskoPristupRazina")));
}

void TfrmUredskoUrudzbeniZapisnik::FormCreate() {
    TfrmInheritZaglavljaStavke::FormCreate();
    // The book is the document filter; acts are numbered in their case.
    Filter = true;
    RedniBrojeviStavaka = true;
}

// Prepares the window at each showing: forgets the dates remembered for the tick boxes, insists on
// at least one book and selects the first when none is chosen.
void TfrmUredskoUrudzbeniZapisnik::FormShow() {
    TfrmInheritZaglavljaStavke::FormShow();
    // The remembered values belong to the previous showing and must not be offered to the cases
    // edited in this one.
    podsjetnikDatum_.clear();
    podsjetnikVrijeme_.clear();
    zavrsetakDatum_.clear();
    zavrsetakVrijeme_.clear();
    preuzimanjeDatum_.clear();
    preuzimanjeVrijeme_.clear();
    // Without a book no case can be listed or entered, since a new case takes its KnjigaID from
    // this query's row.
    if (!qFilter->Active() || qFilter->IsEmpty()) {
        ShowMessage(QStringLiteral("Nije definirana niti jedna knjiga.\r\nMatični podaci -> Knjige"));
        close();
        return;
    }
    // A selection already made by the base window is left as it is.
    if (cmbFilter->currentIndex() < 0) {
        cmbFilter->setCurrentIndex(0);
        PrimijeniOdabraniFilter();
    }
}

// The filter has to be stored before the cases are opened, because BeforeOpen reads it. The acts
// follow, since their statement depends on the ID of a case that may no longer be the same.
void TfrmUredskoUrudzbeniZapisnik::Filtriraj(const FilterPredmeta& f) {
    FilterZapisnika = f;
    qZaglavlja->Close();
    qZaglavlja->Open();
    qStavke->Close();
    qStavke->Open();
}

// The dialog starts from the filter in force and gets the same book and level as the list.
// Anything but acceptance leaves the list and the filter unchanged.
void TfrmUredskoUrudzbeniZapisnik::btnFiltrirajClick() {
    const QString knjiga = qFilter->Active() && !qFilter->IsEmpty() ? polje(*qFilter, "ID") : QString();
    TfrmUredskoUrudzbeniZapisnikFiltriranje d(this, *qZaglavlja->Connection(), ro_, knjiga, Razina(),
                                              FilterZapisnika);
    d.RunCreate();
    if (framework::ShowModal(d) == QDialog::Accepted)
        Filtriraj(d.Filter());
}

void TfrmUredskoUrudzbeniZapisnik::pcZaglavljaStavkeChange() {
    TfrmInheritZaglavljaStavke::pcZaglavljaStavkeChange();
    // The summary is plain text, so it is brought up to date whenever the acts page is entered.
    if (pcZaglavljaStavke->currentWidget() == tsStavke)
        osvjeziSazetak();
}

// Runs after each opening of the cases: refreshes the summary, sets the grid's captions and
// attaches the handlers that derive values from changed fields.
void TfrmUredskoUrudzbeniZapisnik::qZaglavljaAfterOpen(ado::TDataSet& d) {
    TfrmInheritZaglavljaStavke::qZaglavljaAfterOpen(d);
    osvjeziSazetak();
    // Keys, fields meant for entry only and the audit columns are given an empty caption. A column
    // not named here, such as Klasa or Hitnost, is left out of this list.
    Columns(&d, {{"ID", ""},
                 {"KnjigaID", ""},
                 {"RadnaOrganizacijaID", ""},
                 {"KlasaID", ""},
                 {"DosjeID", ""},
                 {"Opis", ""},
                 {"PoslovniPartnerID", ""},
                 {"PodnositeljMjesto", ""},
                 {"PodnositeljAdresa", ""},
                 {"PodnositeljTelefon", ""},
                 {"HitnostID", ""},
                 {"StatusID", ""},
                 {"Napomena", ""},
                 {"Podsjetnik", ""},
                 {"DatumPodsjetnika", ""},
                 {"VrijemePodsjetnika", ""},
                 {"Zavrseno", ""},
                 {"DatumZavrsetka", ""},
                 {"VrijemeZavrsetka", ""},
                 {"PristupInformacijamaID", ""},
                 {"KlasaNaziv", ""},
                 {"DosjeNaziv", ""},
                 {"DosjeOznaka", ""},
                 {"PristupRazina", ""},
                 {"Godina", "KlasaGodina"},
                 {"PodnositeljNaziv", "Podnositelj"},
                 {"PoslovniPartner", "Poslovni partner"},
                 {"DatumRoka", "Datum roka"},
                 {"VrijemeRoka", "Vrijeme roka"},
                 {"PristupNaziv", "Pristup"},
                 {"InsertTime", ""},
                 {"InsertUser", ""},
                 {"UpdateTime", ""},
                 {"UpdateUser", ""}});
    // The number depends on all three fields and is part of the class mark, so it has to be worked
    // out before the mark is refreshed.
    for (const char* s : {"Datum", "KlasaID", "DosjeID"})
        d.FieldByName(QString::fromLatin1(s)).OnChange = [this](ado::TField&) {
            brojPredmeta();
            osvjeziKlasu();
        };
    d.FieldByName(QStringLiteral("Broj")).OnChange = [this](ado::TField&) { osvjeziKlasu(); };
    // Replaces the handler the loop has just put on DosjeID, so it repeats both of its calls and
    // then brings in the dossier's partner.
    d.FieldByName(QStringLiteral("DosjeID")).OnChange = [this](ado::TField&) {
        brojPredmeta();
        osvjeziKlasu();
        dosje();
    };
    // Choosing a partner copies its contact data into the submitter's fields, overwriting what was
    // there.
    d.FieldByName(QStringLiteral("PoslovniPartnerID")).OnChange = [this](ado::TField& f) {
        // Clearing the partner leaves the submitter's fields as they are; an unknown partner does
        // the same below.
        if (!ado::InEditModes(qZaglavlja->State()) || f.IsNull())
            return;
        ado::TADOQuery p;
        p.SetConnection(qZaglavlja->Connection());
        p.SQL.SetText(QStringLiteral(
            "SELECT KontaktOsoba, Adresa, Mjesto, Telefon FROM PoslovniPartneri WHERE ID = :id"));
        p.Parameters.ParamByName(QStringLiteral("id")).SetValue(f.AsString(), ado::ftGuid);
        p.Open();
        if (p.IsEmpty())
            return;
        const std::pair<const char*, const char*> stupci[] = {{"PodnositeljNaziv", "KontaktOsoba"},
                                                              {"PodnositeljAdresa", "Adresa"},
                                                              {"PodnositeljMjesto", "Mjesto"},
                                                              {"PodnositeljTelefon", "Telefon"}};
        // Each value is cut to its first 50 characters, so a contact of 60 characters loses the
        // last 10.
        for (const auto& [cilj, izvor] : stupci)
            qZaglavlja->FieldByName(QString::fromLatin1(cilj)).SetAsString(polje(p, izvor).left(50));
    };
}

// Sets the case's number from the entity, class, dossier and date through BrojPredmeta, which is
// also given the case's own ID. A number typed by hand is replaced at the next change of date,
// class or dossier.
void TfrmUredskoUrudzbeniZapisnik::brojPredmeta() {
    // Assigning a field needs a row in edit or insert.
    if (!ado::InEditModes(qZaglavlja->State()))
        return;
    const ado::TField& d = qZaglavlja->FieldByName(QStringLiteral("Datum"));
    qZaglavlja->FieldByName(QStringLiteral("Broj"))
        .SetAsInteger(BrojPredmeta(*qZaglavlja->Connection(), ro_, polje(*qZaglavlja, "KlasaID"),
                                   polje(*qZaglavlja, "DosjeID"),
                                   d.IsNull() ? QDate() : d.AsDateTime().date(), polje(*qZaglavlja, "ID")));
}

// Composes the class mark from the values now in the row, saved or not, and shows it in edtKlasa.
void TfrmUredskoUrudzbeniZapisnik::osvjeziKlasu() {
    if (!qZaglavlja->Active() || qZaglavlja->IsEmpty()) {
        edtKlasa->clear();
        return;
    }
    ado::TADOConnection& c = *qZaglavlja->Connection();
    const QString klasa = polje(*qZaglavlja, "KlasaID");
    const QString dosjeID = polje(*qZaglavlja, "DosjeID");
    // The mark is read from the table by key, because the joined KlasaOznaka still belongs to the
    // row as last read when KlasaID has just been changed. An empty key is not sent, as casting
    // empty text to uuid fails.
    const QString oznakaKlase =
        klasa.isEmpty() ? QString()
                        : framework::Skalar(c, "SELECT Oznaka FROM UredskoKlase WHERE ID = CAST(:id AS uuid)",
                                            {{"id", klasa}})
                              .toString();
    // The dossier's mark is read by key for the same reason.
    const QString oznakaDosjea =
        dosjeID.isEmpty()
            ? QString()
            : framework::Skalar(c, "SELECT Oznaka FROM UredskoDosjei WHERE ID = CAST(:id AS uuid)",
                                {{"id", dosjeID}})
                  .toString();
    const ado::TField& d = qZaglavlja->FieldByName(QStringLiteral("Datum"));
    const ado::TField& b = qZaglavlja->FieldByName(QStringLiteral("Broj"));
    // A missing date or number is passed on as an invalid date or as no value, not as a zero that
    // would look real.
    edtKlasa->setText(KlasaPredmeta(oznakaKlase, d.IsNull() ? QDate() : d.AsDateTime().date(), oznakaDosjea,
                                    b.IsNull() ? std::nullopt : std::optional<int>(b.AsInteger())));
}

// Applies the chosen dossier to the case. A dossier with a partner overwrites the partner and the
// submitter's data; one without a partner may clear them, but only in an existing case and after
// the user agrees.
void TfrmUredskoUrudzbeniZapisnik::dosje() {
    if (!ado::InEditModes(qZaglavlja->State()))
        return;
    const QString dosjeID = polje(*qZaglavlja, "DosjeID");
    if (dosjeID.isEmpty())
        return;
    ado::TADOQuery p;
    p.SetConnection(qZaglavlja->Connection());
    // The LEFT JOIN keeps a dossier that has no partner, so an empty result means no such dossier,
    // while a null PoslovniPartnerID means a dossier without a partner.
    p.SQL.SetText(
        QStringLiteral("SELECT D.PoslovniPartnerID, P.KontaktOsoba, P.Adresa, P.Mjesto, P.Telefon FROM "
                       "UredskoDosjei D LEFT JOIN PoslovniPartneri P ON P.ID = D.PoslovniPartnerID WHERE "
                       "D.ID = :id"));
    p.Parameters.ParamByName(QStringLiteral("id")).SetValue(dosjeID, ado::ftGuid);
    p.Open();
    if (p.IsEmpty())
        return;
    const std::pair<const char*, const char*> stupci[] = {{"PodnositeljNaziv", "KontaktOsoba"},
                                                          {"PodnositeljAdresa", "Adresa"},
                                                          {"PodnositeljMjesto", "Mjesto"},
                                                          {"PodnositeljTelefon", "Telefon"}};
    // The partner's data is taken over without a question, with the same cut at 50 characters as
    // for a partner chosen directly.
    if (!p.FieldByName(QStringLiteral("PoslovniPartnerID")).IsNull()) {
        qZaglavlja->FieldByName(QStringLiteral("PoslovniPartnerID"))
            .SetAsString(polje(p, "PoslovniPartnerID"));
        for (const auto& [cilj, izvor] : stupci)
            qZaglavlja->FieldByName(QString::fromLatin1(cilj)).SetAsString(polje(p, izvor).left(50));
        return;
    }
    // In a case being inserted the entered data stays and nothing is asked.
    if (qZaglavlja->State() != ado::dsEdit)
        return;
    // The question is put only when there is something to lose: a partner or at least one filled
    // submitter field.
    bool ima = !qZaglavlja->FieldByName(QStringLiteral("PoslovniPartnerID")).IsNull();
    for (const auto& [cilj, izvor] : stupci)
        ima = ima || !polje(*qZaglavlja, cilj).isEmpty();
    if (ima && framework::AskedYes(
                   QStringLiteral("Želite obrisati postojeće podatke o poslovnom partneru i "
                                  "podnositelju\r\nobzirom da izabrani dosje ne sadrži informaciju o "
                                  "poslovnom partneru?"))) {
        qZaglavlja->FieldByName(QStringLiteral("PoslovniPartnerID")).Clear();
        for (const auto& [cilj, izvor] : stupci)
            qZaglavlja->FieldByName(QString::fromLatin1(cilj)).Clear();
    }
}

// Serves the three tick boxes that each govern a date and a time. Unticking stores both values in
// the given strings and clears the columns; ticking again puts them back. A date of 5 March 2024
// is remembered as 2024-03-05T00:00:00 and returns from that text.
void TfrmUredskoUrudzbeniZapisnik::kvacica(QCheckBox* c, ado::TADOQuery* q, const char* datumStupac,
                                           const char* vrijemeStupac, QTimeEdit* t, QString& pamtiDatum,
                                           QString& pamtiVrijeme) {
    // Without a row being edited neither the columns nor the editors are touched.
    if (!ado::InEditModes(q->State()))
        return;
    ado::TField& d = q->FieldByName(QString::fromLatin1(datumStupac));
    ado::TField& v = q->FieldByName(QString::fromLatin1(vrijemeStupac));
    const bool ukljuceno = c->isChecked();
    t->setEnabled(ukljuceno);
    // The constructor keeps no pointer to the date editors, so the right one is found by its data
    // set and column. The data set must be compared too, as the search covers the whole window.
    for (auto* e : findChildren<framework::TKWDateEdit*>())
        if (e->BoundDataSet() == q &&
            e->BoundFieldName().compare(QLatin1String(datumStupac), Qt::CaseInsensitive) == 0)
            e->setEnabled(ukljuceno);
    if (ukljuceno) {
        // With nothing remembered the date starts empty, and the check before saving will insist
        // that the user enter one.
        if (pamtiDatum.isEmpty())
            d.Clear();
        else
            d.SetAsDateTime(QDateTime::fromString(pamtiDatum, Qt::ISODate));
        if (pamtiVrijeme.isEmpty())
            v.Clear();
        else
            v.SetAsDateTime(QDateTime::fromString(pamtiVrijeme, Qt::ISODate));
    } else {
        // The values must be remembered before the columns are cleared, and a null is remembered
        // as empty text.
        pamtiDatum = d.IsNull() ? QString() : d.AsDateTime().toString(Qt::ISODate);
        pamtiVrijeme = v.IsNull() ? QString() : v.AsDateTime().toString(Qt::ISODate);
        d.Clear();
        v.Clear();
    }
}

// Gives a new case its entity, its book and today's date. The base handler runs first.
void TfrmUredskoUrudzbeniZapisnik::qZaglavljaAfterInsert(ado::TDataSet& d) {
    TfrmInheritZaglavljaStavke::qZaglavljaAfterInsert(d);
    d.FieldByName(QStringLiteral("RadnaOrganizacijaID")).SetAsString(ro_);
    // The book is the filter's current row, so a new case lands in the book being shown.
    d.FieldByName(QStringLiteral("KnjigaID")).SetAsString(polje(*qFilter, "ID"));
    // An empty QTime beside a valid date gives midnight.
    d.FieldByName(QStringLiteral("Datum")).SetAsDateTime(QDateTime(QDate::currentDate(), QTime()));
    // The times start at midnight, while the dates that go with them are not set here.
    for (const char* s : {"VrijemeRoka", "VrijemePodsjetnika", "VrijemeZavrsetka"})
        d.FieldByName(QString::fromLatin1(s)).SetAsDateTime(QDateTime(QDate(1899, 12, 30), QTime(0, 0)));
}

// Stops the save when a ticked reminder or completion has no date. The focus is set before Abort,
// since nothing after Abort is reached.
void TfrmUredskoUrudzbeniZapisnik::qZaglavljaBeforePost(ado::TDataSet& d) {
    TfrmInheritZaglavljaStavke::qZaglavljaBeforePost(d);
    if (chkPodsjetnik->isChecked() && d.FieldByName(QStringLiteral("DatumPodsjetnika")).IsNull()) {
        ShowMessage(QStringLiteral("Vrijeme podsjetnika nije ispravno upisano."));
        tmVrijemePodsjetnika->setFocus();
        Abort();
    }
    // Checked only once the reminder is in order, so the user gets one message at a time.
    if (chkZavrseno->isChecked() && d.FieldByName(QStringLiteral("DatumZavrsetka")).IsNull()) {
        ShowMessage(QStringLiteral("Vrijeme završetka nije ispravno upisano."));
        tmVrijemeZavrsetka->setFocus();
        Abort();
    }
}

void TfrmUredskoUrudzbeniZapisnik::qZaglavljaAfterPost(ado::TDataSet& d) {
    // The class mark and the names shown beside the case are read again with the saved row.
    qZaglavlja->RefreshRecord();
    TfrmInheritZaglavljaStavke::qZaglavljaAfterPost(d);
    osvjeziKlasu();
    // The summary takes the partner, urgency, status and mark from joined columns, so it has to
    // follow RefreshRecord; otherwise it would show the names from before the save.
    osvjeziSazetak();
}

// Gives the level of the current case, or none when the case has no access entry.
std::optional<int> TfrmUredskoUrudzbeniZapisnik::razinaPredmeta() const {
    const ado::TField& r = qZaglavlja->FieldByName(QStringLiteral("PristupRazina"));
    // The joined PristupRazina is filled only when the row is read. If the key is set but the
    // joined level is still null, the level is looked up by that key.
    if (!qZaglavlja->FieldByName(QStringLiteral("PristupInformacijamaID")).IsNull() && r.IsNull())
        return cijeli(
            framework::Skalar(*qZaglavlja->Connection(),
                              "SELECT Razina FROM UredskoPristupiInformacijama WHERE ID = CAST(:id AS uuid)",
                              {{"id", polje(*qZaglavlja, "PristupInformacijamaID")}}));
    return r.IsNull() ? std::nullopt : std::optional<int>(r.AsInteger());
}

// Prepares a new act of the current case and then shows its registry number as far as it is known.
void TfrmUredskoUrudzbeniZapisnik::qStavkeAfterInsert(ado::TDataSet& d) {
    TfrmInheritZaglavljaStavke::qStavkeAfterInsert(d);
    // Both dates of the act start as the case's own date, or empty when the case has none. The
    // local name hides the function datum in this method.
    const ado::TField& datum = qZaglavlja->FieldByName(QStringLiteral("Datum"));
    for (const char* s : {"DatumPrimitka", "DatumNastanka"})
        d.FieldByName(QString::fromLatin1(s))
            .SetValue(datum.IsNull() ? QVariant() : QVariant(datum.AsDateTime()));
    d.FieldByName(QStringLiteral("VrijemePreuzimanja"))
        .SetAsDateTime(QDateTime(QDate(1899, 12, 30), QTime(0, 0)));
    osvjeziUrudzbeniBroj();
}

// Checks an act before it is saved: a ticked take-over needs its date, and the act's level must be
// accepted against the case's. Each refusal ends in Abort, so the act is not posted.
void TfrmUredskoUrudzbeniZapisnik::qStavkeBeforePost(ado::TDataSet& d) {
    TfrmInheritZaglavljaStavke::qStavkeBeforePost(d);
    if (chkPredmetPreuzet->isChecked() && d.FieldByName(QStringLiteral("DatumPreuzimanja")).IsNull()) {
        ShowMessage(QStringLiteral("Vrijeme preuzimanja nije ispravno upisano."));
        tmVrijemePreuzimanja->setFocus();
        Abort();
    }
    // Stays without a value when the act has no access entry. The level is looked up by key,
    // because the joined PristupRazina does not follow a choice made in this edit.
    std::optional<int> razinaAkta;
    if (!d.FieldByName(QStringLiteral("PristupInformacijamaID")).IsNull())
        razinaAkta =
            cijeli(framework::Skalar(*qStavke->Connection(),
                                     "SELECT Razina FROM UredskoPristupiInformacijama WHERE ID = CAST(:id "
                                     "AS uuid)",
                                     {{"id", polje(d, "PristupInformacijamaID")}}));
    // An empty text means the level is accepted. The check matters for the list as well: an act
    // saved above its case's level would be left out by the statement of qStavke.
    const QString poruka = ProvjeriRazinuAkta(razinaAkta, razinaPredmeta());
    if (!poruka.isEmpty()) {
        ShowMessage(poruka);
        if (auto* e = pnlStavkeUnos->findChild<QWidget*>(QStringLiteral("edtPristupAkta")))
            e->setFocus();
        Abort();
    }
}

// Reads all the acts again, so that the joined names and marks match the saved keys and the order
// follows RedniBroj.
void TfrmUredskoUrudzbeniZapisnik::qStavkeAfterPost(ado::TDataSet& d) {
    TfrmInheritZaglavljaStavke::qStavkeAfterPost(d);
    // Taken before Requery, which reads the rows anew; Locate needs it to return to the act just
    // saved.
    const QString id = polje(d, "ID");
    qStavke->Requery();
    qStavke->Locate(QStringLiteral("ID"), id);
    // Comes last, as it reads the marks of the row Locate has found.
    osvjeziUrudzbeniBroj();
}

// Fills the case's summary on the acts page from the current row. With no case the six fields are
// emptied, so nothing of an earlier case stays visible.
void TfrmUredskoUrudzbeniZapisnik::osvjeziSazetak() {
    const bool ima = qZaglavlja->Active() && !qZaglavlja->IsEmpty();
    auto v = [&](const char* stupac) { return ima ? polje(*qZaglavlja, stupac) : QString(); };
    QString rok;
    // The time is shown only next to a date, so a deadline time without a date leaves the field
    // empty.
    if (ima && !qZaglavlja->FieldByName(QStringLiteral("DatumRoka")).IsNull()) {
        rok = qZaglavlja->FieldByName(QStringLiteral("DatumRoka"))
                  .AsDateTime()
                  .date()
                  .toString(QStringLiteral("dd.MM.yyyy"));
        const ado::TField& t = qZaglavlja->FieldByName(QStringLiteral("VrijemeRoka"));
        // Hours come without a leading zero: 5 March 2024 at 08:30 reads 05.03.2024 8:30.
        if (!t.IsNull())
            rok += QStringLiteral(" ") + t.AsDateTime().time().toString(QStringLiteral("H:mm"));
    }
    // In the order of the captions set in the constructor.
    const QString vrijednosti[] = {v("Naziv"), v("PoslovniPartner"), v("Hitnost"), v("Status"), rok,
                                   v("Klasa")};
    for (int i = 0; i < 6; ++i)
        edtSazetak[i]->setText(vrijednosti[i]);
}

// Composes the act's registry number from the current row, or empties the field when there is no
// act. The marks come from joined columns, so a newly chosen unit, department or post enters the
// number only after qStavkeAfterPost has read the acts again.
void TfrmUredskoUrudzbeniZapisnik::osvjeziUrudzbeniBroj() {
    if (!qStavke->Active() || qStavke->IsEmpty()) {
        edtUrudzbeniBroj->clear();
        return;
    }
    const ado::TField& n = qStavke->FieldByName(QStringLiteral("DatumNastanka"));
    const ado::TField& r = qStavke->FieldByName(QStringLiteral("RedniBroj"));
    // A missing date of origin or ordinal number is passed as an invalid date or as no value, as
    // in osvjeziKlasu.
    edtUrudzbeniBroj->setText(UrudzbeniBroj(
        polje(*qStavke, "OznakaUstanove"), polje(*qStavke, "JedinicaOznaka"), polje(*qStavke, "OdjelOznaka"),
        polje(*qStavke, "MjestoOznaka"), n.IsNull() ? QDate() : n.AsDateTime().date(),
        r.IsNull() ? std::nullopt : std::optional<int>(r.AsInteger())));
}

} // namespace payroll::uredsko
