/*
 * Builds a dialog that edits a copy of the case filter it is given. The constructor fills each
 * drop-down with one query and preselects what the incoming filter holds; the lists are loaded
 * once and do not react to each other's choice. On confirmation the fields are read back into a
 * fresh filter, which replaces the stored one only when all three dates can be read. Closing the
 * dialog leaves the stored filter as it came in. An empty field stands for no restriction in both
 * directions, so an untouched blank form yields an empty filter.
 */
#include "payroll/uredsko/TfrmUredskoUrudzbeniZapisnikFiltriranje.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "funkcije/SqlPomocne.h"
#include "payroll/uredsko/Uredsko.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

namespace payroll::uredsko {

namespace {

// Writes a form that procitajDatum reads back, so a date survives reopening the dialog unchanged.
// An invalid date becomes empty text, which is read as no date again.
QString tekstDatuma(const QDate& d) {
    return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

// A typed date ("1.2.2026", "01.02.2026"); empty: none; invalid: refused.
std::optional<QDate> procitajDatum(const QString& t) {
    // There are three outcomes to keep apart: a valid date, an invalid QDate inside a filled
    // optional for blank input, and nullopt for text that is no date. Testing only QDate::isValid
    // would mix up the last two.
    const QString s = t.trimmed();
    if (s.isEmpty())
        return QDate();
    // The first form that fits wins. "1.2.2026." fails the first two because of its closing dot
    // and fits the third, giving 1 February 2026; "31.2.2026" fits none and ends in nullopt.
    for (const char* oblik : {"d.M.yyyy", "dd.MM.yyyy", "d.M.yyyy."})
        if (const QDate d = QDate::fromString(s, QString::fromLatin1(oblik)); d.isValid())
            return d;
    return std::nullopt;
}

// Index 0 is the blank entry that lista puts first and -1 means no selection; both give an empty
// text, hence no restriction.
QString odabrani(const QComboBox* c) {
    return c->currentIndex() <= 0 ? QString() : c->currentData().toString();
}

} // namespace

TfrmUredskoUrudzbeniZapisnikFiltriranje::TfrmUredskoUrudzbeniZapisnikFiltriranje(
    QWidget* owner, ado::TADOConnection& conn, const QString& ro, const QString& knjiga,
    std::optional<int> razina, const FilterPredmeta& f)
    : TfrmInheritForm(owner), filter_(f), conn_(conn) {
    setObjectName(QStringLiteral("frmUredskoUrudzbeniZapisnikFiltriranje"));
    SetCaption(QStringLiteral("Uredsko poslovanje - Urudžbeni zapisnik - Filtriranje"));
    auto* l = new QFormLayout;
    setLayout(new QVBoxLayout);
    layout()->addItem(l);
    // The subject text serves as both key and caption, so the filter carries the text itself and
    // not a case's ID. DISTINCT folds cases with the same subject into one entry, and the level
    // condition keeps subjects that occur only above the user's level out of the list.
    const QString predmeti =
        QStringLiteral("SELECT DISTINCT P.Naziv AS ID, P.Naziv FROM UredskoPredmetiZaglavlja P "
                       "WHERE P.RadnaOrganizacijaID = ") +
        KljucSql(ro) + QStringLiteral(" AND P.KnjigaID = ") + KljucSql(knjiga) + QStringLiteral(" AND ") +
        UvjetRazine(QStringLiteral("P"), razina) +
        QStringLiteral(" AND P.Naziv IS NOT NULL ORDER BY P.Naziv");
    // Submitters are also keyed by their name. COALESCE drops NULL and empty names together, so no
    // second blank entry appears beside the one from lista.
    const QString podnositelji =
        QStringLiteral(
            "SELECT PodnositeljNaziv AS ID, PodnositeljNaziv AS Naziv FROM UredskoPredmetiZaglavlja "
            "WHERE RadnaOrganizacijaID = ") +
        KljucSql(ro) + QStringLiteral(" AND KnjigaID = ") + KljucSql(knjiga) +
        QStringLiteral(" AND COALESCE(PodnositeljNaziv, '') <> '' GROUP BY PodnositeljNaziv ORDER BY 2");
    // Returns the combo it was given, so a row is added and its member assigned in one expression;
    // the order of these calls is the order of the rows.
    auto dodaj = [&](const QString& natpis, QComboBox* c) {
        l->addRow(natpis, c);
        return c;
    };
    cbKlasa = dodaj(
        QStringLiteral("Klasa:"),
        lista(QStringLiteral("cbKlasa"),
              QStringLiteral("SELECT ID, concat_ws(' ', Oznaka, Naziv) AS Naziv FROM UredskoKlase WHERE "
                             "RadnaOrganizacijaID = ") +
                  KljucSql(ro) + QStringLiteral(" ORDER BY Naziv"),
              f.KlasaID));
    cbPredmet = dodaj(QStringLiteral("Predmet:"), lista(QStringLiteral("cbPredmet"), predmeti, f.Predmet));
    cbPodnositelj = dodaj(QStringLiteral("Podnositelj:"),
                          lista(QStringLiteral("cbPodnositelj"), podnositelji, f.Podnositelj));
    edtOdDatuma = new QLineEdit(tekstDatuma(f.OdDatuma), this);
    edtDoDatuma = new QLineEdit(tekstDatuma(f.DoDatuma), this);
    l->addRow(QStringLiteral("Od datuma:"), edtOdDatuma);
    l->addRow(QStringLiteral("Do datuma:"), edtDoDatuma);
    // Urgencies and statuses are read without an entity condition, unlike the other lists.
    cbHitnost =
        dodaj(QStringLiteral("Hitnost predmeta:"),
              lista(QStringLiteral("cbHitnost"),
                    QStringLiteral("SELECT ID, Naziv FROM UredskoHitnosti ORDER BY Naziv"), f.HitnostID));
    edtDatumRoka = new QLineEdit(tekstDatuma(f.DatumRoka), this);
    l->addRow(QStringLiteral("Datum roka:"), edtDatumRoka);
    cbStatus =
        dodaj(QStringLiteral("Status predmeta:"),
              lista(QStringLiteral("cbStatus"),
                    QStringLiteral("SELECT ID, Naziv FROM UredskoStatusi ORDER BY Naziv"), f.StatusID));
    chkNijePreuzet = new QCheckBox(this);
    chkNijePreuzet->setChecked(f.NijePreuzet);
    l->addRow(QStringLiteral("Nije preuzet:"), chkNijePreuzet);
    cbOrganizacijskaJedinica = dodaj(
        QStringLiteral("Org. jedinica:"),
        lista(QStringLiteral("cbOrganizacijskaJedinica"),
              QStringLiteral("SELECT ID, Naziv FROM OrganizacijskeJedinice WHERE RadnaOrganizacijaID = ") +
                  KljucSql(ro) + QStringLiteral(" ORDER BY Naziv"),
              f.OrganizacijskaJedinicaID));
    // A department is tied to the entity through its organizational unit, hence the join.
    cbOdjel = dodaj(
        QStringLiteral("Odjel:"),
        lista(QStringLiteral("cbOdjel"),
              QStringLiteral("SELECT O.ID, O.Naziv FROM Odjeli O JOIN OrganizacijskeJedinice J ON J.ID = "
                             "O.OrganizacijskaJedinicaID WHERE J.RadnaOrganizacijaID = ") +
                  KljucSql(ro) + QStringLiteral(" ORDER BY O.Naziv"),
              f.OdjelID));
    // Only assignments with no end date count, so a job nobody currently holds in this entity is
    // not offered. DISTINCT is needed because several people can hold the same job.
    cbRadnoMjesto =
        dodaj(QStringLiteral("Radno mjesto:"),
              lista(QStringLiteral("cbRadnoMjesto"),
                    QStringLiteral("SELECT DISTINCT M.ID, M.Naziv FROM KadrovskaRadnaMjesta M JOIN "
                                   "KadrovskaDjelatniciRadnaMjestaPopis RM ON RM.RadnoMjestoID = M.ID WHERE "
                                   "RM.RadnaOrganizacijaID = ") +
                        KljucSql(ro) + QStringLiteral(" AND RM.DoDatuma IS NULL ORDER BY M.Naziv"),
                    f.RadnoMjestoID));
    // A person with two open assignments would come twice from the join; DISTINCT leaves one.
    // ORDER BY 2 sorts by the joined surname and first name.
    cbDjelatnik = dodaj(
        QStringLiteral("Djelatnik:"),
        lista(QStringLiteral("cbDjelatnik"),
              QStringLiteral("SELECT DISTINCT D.ID, concat_ws(' ', D.Prezime, D.Ime) AS Naziv FROM "
                             "KadrovskaDjelatniciPopis D JOIN KadrovskaDjelatniciRadnaMjestaPopis RM ON "
                             "RM.DjelatnikID = D.ID WHERE RM.RadnaOrganizacijaID = ") +
                  KljucSql(ro) + QStringLiteral(" AND RM.DoDatuma IS NULL ORDER BY 2"),
              f.DjelatnikID));
    auto* dno = new QHBoxLayout;
    dno->addStretch();
    btnPrikazi = new QPushButton(QStringLiteral("&Prikaži"), this);
    btnZatvori = new QPushButton(QStringLiteral("&Zatvori"), this);
    dno->addWidget(btnPrikazi);
    dno->addWidget(btnZatvori);
    layout()->addItem(dno);
    framework::On(btnPrikazi, &QPushButton::clicked, this, [this] { btnPrikaziClick(); });
    connect(btnZatvori, &QPushButton::clicked, this, &QDialog::reject);
}

// Runs the query on the dialog's connection and expects it to return the columns ID and Naziv,
// whatever the table; hence the aliases in the callers' SQL.
QComboBox* TfrmUredskoUrudzbeniZapisnikFiltriranje::lista(const QString& ime, const QString& sql,
                                                          const QString& trenutni) {
    auto* c = new QComboBox(this);
    c->setObjectName(ime);
    // Must be added before the rows: odabrani relies on the blank entry being at index 0, and it
    // is what stays selected when nothing matches.
    c->addItem(QString());
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    q.SQL.SetText(sql);
    q.Open();
    for (; !q.Eof(); q.Next())
        c->addItem(q.FieldByName(QStringLiteral("Naziv")).AsString(),
                   q.FieldByName(QStringLiteral("ID")).AsString());
    // Starts at 1 to skip the blank entry. With stored keys "7" and "12" and trenutni "12", index
    // 2 is selected. A key no longer in the list leaves the blank selected, so confirming then
    // drops that restriction.
    for (int i = 1; i < c->count(); ++i)
        if (!trenutni.isEmpty() && c->itemData(i).toString().compare(trenutni, Qt::CaseInsensitive) == 0)
            c->setCurrentIndex(i);
    return c;
}

void TfrmUredskoUrudzbeniZapisnikFiltriranje::btnPrikaziClick() {
    // Pairs each edit with the filter member it fills, so one loop handles all dates and knows
    // which field to return the focus to.
    const std::pair<QLineEdit*, QDate FilterPredmeta::*> datumi[] = {
        {edtOdDatuma, &FilterPredmeta::OdDatuma},
        {edtDoDatuma, &FilterPredmeta::DoDatuma},
        {edtDatumRoka, &FilterPredmeta::DatumRoka}};
    // Collected in a local so that an early return on a bad date leaves filter_ whole, even if
    // earlier dates were already read.
    FilterPredmeta f;
    for (const auto& [e, clan] : datumi) {
        const auto d = procitajDatum(e->text());
        if (!d) {
            framework::ShowMessage(QStringLiteral("Neispravno upisan datum."));
            e->setFocus();
            return;
        }
        f.*clan = *d;
    }
    f.KlasaID = odabrani(cbKlasa);
    f.Predmet = odabrani(cbPredmet);
    f.Podnositelj = odabrani(cbPodnositelj);
    f.HitnostID = odabrani(cbHitnost);
    f.StatusID = odabrani(cbStatus);
    f.NijePreuzet = chkNijePreuzet->isChecked();
    f.OrganizacijskaJedinicaID = odabrani(cbOrganizacijskaJedinica);
    f.OdjelID = odabrani(cbOdjel);
    f.RadnoMjestoID = odabrani(cbRadnoMjesto);
    f.DjelatnikID = odabrani(cbDjelatnik);
    // Stored before accept, so the new filter is in place by the time the dialog reports its
    // result.
    filter_ = f;
    accept();
}

} // namespace payroll::uredsko
