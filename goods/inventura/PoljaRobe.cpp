/*
 * Builds seven linked search fields over a shared goods dataset and reads an item's stock from the
 * stock table. One table of names, captions and columns drives both the building of the fields and
 * the later copying of the current row into them, so an index means the same field in both. The
 * stock queries stand apart from the fields: they take keys and a year, and both widen to the year
 * before by the same entity setting.
 */
#include "goods/inventura/PoljaRobe.h"

#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TKWLookupEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "goods/inventura/Inventura.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "shell/CommonSql.h"

#include <QFormLayout>
#include <QLabel>

namespace goods::inventura {

namespace {

struct PoljeRobe {
    const char* ime;
    const char* natpis;
    const char* stupac;
};
// The position is the contract: Popuni pairs polja[i] with row i, existing fields are handed in by
// this order, and naziv() takes index 4, so a row moved here must move there too. The ampersands
// mark the shortcut letters, which all differ.
constexpr std::array<PoljeRobe, 7> kPolja{{{"leRobaOznaka", "&Oznaka:", "Oznaka"},
                                           {"leRobaBarKod", "&Bar kod:", "BarCode"},
                                           {"leRobaKataloskaOznaka", "Kat. oz&naka:", "KataloskaOznaka"},
                                           {"leRobaKlasifikator", "&Klasifikator:", "Klasifikator"},
                                           {"leRobaNaziv", "Nazi&v:", "Naziv"},
                                           {"leRobaNaziv2", "Naziv &2:", "Naziv2"},
                                           {"leRobaNaziv3", "Naziv &3:", "Naziv3"}}};

// Just the exact text True switches the earlier year on; an empty or other setting counts as off.
bool prethodnaGodina() {
    return framework::dokumentServisi().PodatakRadneOrganizacije(
               QStringLiteral("RobnoStanjeIZaPrethodnuGodinu")) == QLatin1String("True");
}

} // namespace

QString SqlRobe() {
    // The left joins keep items that have no classifier or unit of measure. The result names must
    // match the columns named in kPolja, hence the alias Klasifikator for the classifier's name.
    return QStringLiteral(
        "SELECT r.ID, r.Naziv, r.Naziv2, r.Naziv3, r.Oznaka, r.KataloskaOznaka, r.BarCode, r.Slika, "
        "k.Naziv AS Klasifikator, j.Naziv AS JedinicaMjere, r.KlasifikatorID FROM FakturiranjeRoba r LEFT "
        "JOIN FakturiranjeKlasifikatori k ON k.ID = r.KlasifikatorID LEFT JOIN FakturiranjeJediniceMjere j "
        "ON j.ID = r.JedinicaMjereID ORDER BY r.Naziv");
}

// Every slot of polja must hold a widget, as DodajPoljaRobe leaves it; a default PoljaRobe holds
// null pointers.
void PoljaRobe::Popuni(const framework::TKWLookupEdit* osim) const {
    for (size_t i = 0; i < polja.size(); ++i) {
        framework::TKWLookupEdit* e = polja[i];
        // A field without an open list keeps its text, whereas an open but empty list clears it
        // below.
        if (e == osim || !e->LookupDataSet || !e->LookupDataSet->Active())
            continue;
        e->setText(e->LookupDataSet->IsEmpty()
                       ? QString()
                       : e->LookupDataSet->FieldByName(QLatin1String(kPolja[i].stupac)).AsString());
    }
}

void PoljaRobe::Isprazni(const framework::TKWLookupEdit* osim) const {
    for (framework::TKWLookupEdit* e : polja)
        if (e != osim)
            e->clear();
}

// Fills each slot with the caller's widget or, where postojeca holds null, with a new one that
// gets its own layout row and belongs to roditelj. Both kinds then get the same list and column,
// so a given field loses its former ones.
PoljaRobe DodajPoljaRobe(QWidget* roditelj, QFormLayout* raspored, ado::TDataSet* qRoba,
                         ado::TDataSet* vezani, std::array<framework::TKWLookupEdit*, 7> postojeca) {
    PoljaRobe p;
    for (size_t i = 0; i < kPolja.size(); ++i) {
        framework::TKWLookupEdit* e = postojeca[i];
        if (!e) {
            e = new framework::TKWLookupEdit(roditelj);
            e->setObjectName(QLatin1String(kPolja[i].ime));
            raspored->addRow(QString::fromUtf8(kPolja[i].natpis), e);
        } else if (auto* natpis = qobject_cast<QLabel*>(raspored->labelForField(e))) {
            natpis->setText(QString::fromUtf8(kPolja[i].natpis));
        }
        e->LookupDataSet = qRoba;
        e->LookupResultField = QLatin1String(kPolja[i].stupac);
        e->LookupResultField2.clear();
        // All seven bind to one key field, each being another way to find the same item. Without
        // vezani a given field keeps the binding it had.
        if (vezani) {
            e->SetDataSet(vezani);
            e->SetFieldName(QStringLiteral("RobaID"));
        }
        p.polja[i] = e;
    }
    return p;
}

QLabel* SlikaRobe(QWidget* roditelj) {
    auto* l = new QLabel(roditelj);
    l->setObjectName(QStringLiteral("imgRobaSlika"));
    l->setFixedSize(120, 90);
    // The picture is stretched to the fixed 120 by 90, whatever its own proportions.
    l->setScaledContents(true);
    l->setFrameShape(QFrame::StyledPanel);
    return l;
}

StanjeRobe DohvatiStanjeRobe(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                             const QString& PoslovnaJedinicaID, const QString& RobaID, int godina) {
    ado::TADOQuery s(nullptr, QStringLiteral("qStanje"));
    s.SetConnection(&conn);
    // One pass gives both sums: with 10 in unit pj and 5 in another, Stanje is 15 and Veleprodaja
    // 10. An aggregate without GROUP BY returns one row even when nothing matches, so the fields
    // can be read without testing for an empty result.
    s.SQL.SetText(QStringLiteral(
        "SELECT CAST(round(ISNULL(sum(Stanje), 0), 4) AS double precision) AS Stanje, "
        "CAST(round(ISNULL(sum(CASE WHEN PoslovnaJedinicaID = CAST(:pj AS uuid) THEN Stanje END), 0), 4) AS "
        "double precision) AS Veleprodaja FROM FakturiranjeStanje WHERE RadnaOrganizacijaID = :ro AND "
        "RobaID = :roba AND (Godina = :godina OR (:prethodna = 1 AND Godina = :godina - 1))"));
    // A null unit matches no row in the CASE, so the unit's sum becomes 0 while the entity's stays
    // whole.
    s.Parameters.ParamByName("pj").SetValue(
        PoslovnaJedinicaID.isEmpty() ? QVariant() : QVariant(Kljuc(PoslovnaJedinicaID)), ado::ftGuid);
    s.Parameters.ParamByName("ro").SetValue(Kljuc(RadnaOrganizacijaID), ado::ftGuid);
    s.Parameters.ParamByName("roba").SetValue(Kljuc(RobaID), ado::ftGuid);
    s.Parameters.ParamByName("godina").SetValue(godina);
    s.Parameters.ParamByName("prethodna").SetValue(prethodnaGodina() ? 1 : 0);
    s.Open();
    return {s.FieldByName("Stanje").AsFloat(), s.FieldByName("Veleprodaja").AsFloat()};
}

void PrikaziPregledStanja(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                          const QString& RobaID, int godina) {
    if (RobaID.isEmpty())
        return;
    ado::TADOQuery s(nullptr, QStringLiteral("qStanjePoJedinicama"));
    s.SetConnection(&conn);
    // Units with the same name share one line, and stock rows without a matching unit are neither
    // listed nor counted in the total.
    s.SQL.SetText(QStringLiteral(
        "SELECT pj.Naziv AS PoslovnaJedinica, CAST(round(sum(st.Stanje), 4) AS double precision) AS Stanje "
        "FROM FakturiranjeStanje st JOIN FakturiranjePoslovneJedinice pj ON pj.ID = st.PoslovnaJedinicaID "
        "WHERE st.RadnaOrganizacijaID = :ro AND st.RobaID = :roba AND (st.Godina = :godina OR (:prethodna = "
        "1 "
        "AND st.Godina = :godina - 1)) GROUP BY pj.Naziv ORDER BY pj.Naziv"));
    s.Parameters.ParamByName("ro").SetValue(Kljuc(RadnaOrganizacijaID), ado::ftGuid);
    s.Parameters.ParamByName("roba").SetValue(Kljuc(RobaID), ado::ftGuid);
    s.Parameters.ParamByName("godina").SetValue(godina);
    s.Parameters.ParamByName("prethodna").SetValue(prethodnaGodina() ? 1 : 0);
    s.Open();
    QString t = QStringLiteral("Pregled stanja\r\n\r\n");
    double ukupno = 0;
    // With no rows the loop is skipped and the message still appears, with its heading and a total
    // of zero.
    for (s.First(); !s.Eof(); s.Next()) {
        t += s.FieldByName("PoslovnaJedinica").AsString() + QStringLiteral(": ") +
             shell::FormatirajIznos(s.FieldByName("Stanje").AsFloat(), 4) + QStringLiteral("\r\n");
        // Adds values already rounded to four decimals, so the total agrees with the lines listed
        // above it.
        ukupno += s.FieldByName("Stanje").AsFloat();
    }
    t += QStringLiteral("\r\nUkupno: ") + shell::FormatirajIznos(ukupno, 4);
    framework::ShowMessage(t);
}

} // namespace goods::inventura
