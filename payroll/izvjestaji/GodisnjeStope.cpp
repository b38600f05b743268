/*
 * Describes the yearly tax scale to the code-list window, guards its saving and computes a year's
 * tax from it. The window's constructor passes the description from OpisGodisnjihStopa to
 * TfrmSifarnik, and the description names Napomena as its add-on. Before a post the limits go
 * through ProvjeriGodisnjeStope, and a text returned there stops the save; a unique violation that
 * the database still raises ends in the same wording through qMainPostError. GodisnjiPorez does
 * not use the window: it reads the year's row over the connection it is given and leaves the split
 * by brackets to PorezPoStopama.
 */
#include "payroll/izvjestaji/GodisnjeStope.h"

#include "framework/EAbort.h"
#include "framework/Poruke.h"
#include "payroll/izvjestaji/HtmlPlace.h"
#include "payroll/izvjestaji/PlatniListici.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"

#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>

namespace payroll::izvjestaji {

namespace {

constexpr masterdata::Vrsta T = masterdata::Vrsta::Tekst;
// The words after the bar are the ones Napomena looks for at the start of a group box title, so
// change both together.
const char* const kStope = "Općenito|Godišnje porezne stope i granice: ";

// The hint under the rates: a bracket in use needs its limit.
void Napomena(masterdata::TfrmSifarnik& forma) {
    for (QGroupBox* g : forma.findChildren<QGroupBox*>())
        if (g->title().startsWith(QStringLiteral("Godišnje porezne stope")) && g->layout()) {
            // The group box is the label's parent and so deletes it; a box without a layout is
            // passed over because the label could not be placed in it.
            auto* l =
                new QLabel(QStringLiteral("* Ako se stopa koristi, granica mora biti veća od nule!"), g);
            l->setObjectName(QStringLiteral("lblNapomena"));
            g->layout()->addWidget(l);
        }
}

// Shared by the check before saving and by the handler of the database's refusal, so both tell the
// user the same thing.
QString PorukaPonovljeneGodine(int godina) {
    return "Porezne stope za " + QString::number(godina) + ". godinu već su upisane!";
}

} // namespace

const masterdata::Sifarnik& OpisGodisnjihStopa() {
    // Built once on the first call and kept for the life of the program, so the returned reference
    // stays valid. The column names are repeated as text in FormShow, qMainBeforePost and the
    // query of GodisnjiPorez; a renamed column must change in all of them.
    static const masterdata::Sifarnik opis{
        .klasa = "TfrmPlacePoreziGodisnjeStope",
        .naslov = "Godišnje porezne stope",
        .tablica = "PlacaPoreziGodisnjeStope",
        .redoslijed = "ZaGodinu DESC",
        .polja = {{"Općenito|Godina:", "ZaGodinu", "Za godinu:", T},
                  {kStope, "PrvaPoreznaStopa", "Prva: Stopa (%):", T},
                  {kStope, "PrvaPoreznaGranica", "Granica:", T},
                  {kStope, "DrugaPoreznaStopa", "Druga: Stopa (%):", T},
                  {kStope, "DrugaPoreznaGranica", "Granica:", T},
                  {kStope, "TrecaPoreznaStopa", "Treća: Stopa (%):", T},
                  {kStope, "TrecaPoreznaGranica", "Granica:", T},
                  {kStope, "CetvrtaPoreznaStopa", "Četvrta: Stopa (%):", T},
                  {kStope, "CetvrtaPoreznaGranica", "Granica:", T},
                  {kStope, "PetaPoreznaStopa", "Peta: Stopa (%):", T},
                  {kStope, "PetaPoreznaGranica", "Granica:", T}},
        .pravo = "VazniMaticniIFiskalniPodaci",
        .porukaPrava = "Nemate potrebna prava za ažuriranje važnih matičnih podataka!",
        .dodaci = &Napomena,
        .stupciGrida = {{"ZaGodinu", "Za godinu"}}};
    return opis;
}

TfrmPlacePoreziGodisnjeStope::TfrmPlacePoreziGodisnjeStope(QWidget* owner, const QString& modul)
    : TfrmSifarnik(owner, modul, OpisGodisnjihStopa()) {}

void TfrmPlacePoreziGodisnjeStope::FormShow() {
    TfrmSifarnik::FormShow();
    // The fields are looked up by name just below, so the dataset is opened first if the base
    // class has not done it.
    if (!qMain->Active())
        qMain->Open();
    // Joins the two parts into the ten column names, for example "Treca" and "PoreznaGranica" into
    // TrecaPoreznaGranica.
    for (const char* redni : {"Prva", "Druga", "Treca", "Cetvrta", "Peta"})
        for (const char* vrsta : {"PoreznaStopa", "PoreznaGranica"}) {
            ado::TField& f = qMain->FieldByName(QString::fromLatin1(redni) + QString::fromLatin1(vrsta));
            f.SetDisplayFormat(QStringLiteral("#,##0.00"));
            f.SetEditFormat(QStringLiteral("##0.00"));
        }
}

void TfrmPlacePoreziGodisnjeStope::qMainAfterInsert(ado::TDataSet& dataSet) {
    TfrmSifarnik::qMainAfterInsert(dataSet);
    dataSet.FieldByName("ZaGodinu").SetValue(QDate::currentDate().year());
}

void TfrmPlacePoreziGodisnjeStope::qMainBeforePost(ado::TDataSet& dataSet) {
    TfrmSifarnik::qMainBeforePost(dataSet);
    double granica[5];
    size_t i = 0;
    // The order matters: ProvjeriGodisnjeStope takes the position in the array as the bracket's
    // number.
    for (const char* g : {"PrvaPoreznaGranica", "DrugaPoreznaGranica", "TrecaPoreznaGranica",
                          "CetvrtaPoreznaGranica", "PetaPoreznaGranica"})
        granica[i++] = dataSet.FieldByName(g).AsFloat();
    const QString poruka = ProvjeriGodisnjeStope(*qMain->Connection(), dataSet.FieldByName("ID").AsString(),
                                                 dataSet.FieldByName("ZaGodinu").AsInteger(), granica);
    if (!poruka.isEmpty()) {
        framework::ShowMessage(poruka);
        // Showing the message alone would let the post go on; Abort is what ends it.
        framework::Abort();
    }
}

void TfrmPlacePoreziGodisnjeStope::qMainPostError(ado::TDataSet& dataSet, ado::EDatabaseError& e,
                                                  ado::TDataAction& action) {
    // Both conditions must hold, the error's category and the constraint's name in its text;
    // another error goes to the base handler.
    if (e.category() != ado::ErrorCategory::UniqueViolation ||
        !e.message().contains(QLatin1String("PlacaPoreziGodisnjeStope_JednaZaGodinu"), Qt::CaseInsensitive)) {
        TfrmSifarnik::qMainPostError(dataSet, e, action);
        return;
    }
    framework::ShowMessage(PorukaPonovljeneGodine(dataSet.FieldByName("ZaGodinu").AsInteger()));
    action = ado::daAbort;
}

QString ProvjeriGodisnjeStope(ado::TADOConnection& conn, const QString& id, int godina,
                              const double granica[5]) {
    // A row that already has an ID is left out of the count, or saving an edited scale would
    // collide with itself. An empty id, as for a row not yet stored, counts all rows of the year.
    if (conn.ExecuteScalar("SELECT count(*) FROM PlacaPoreziGodisnjeStope WHERE ZaGodinu = " +
                           QString::number(godina) + (id.isEmpty() ? QString() : " AND ID <> " + Kljuc(id)))
            .toInt() > 0)
        return PorukaPonovljeneGodine(godina);
    static const char* const kNazivi[4] = {"prve", "druge", "treće", "četvrte"};
    int prethodna = -1;
    // Compares each limit in use with the last one in use before it, passing over limits of zero
    // or less. With 1000, 0, 900 the second is skipped and the third is refused against the first;
    // 1000, 0, 3000 passes. Equal limits are refused too.
    for (int k = 0; k < 4; ++k) {
        if (granica[k] <= 0)
            continue;
        if (prethodna >= 0 && granica[k] <= granica[prethodna])
            return "Granica " + QString::fromUtf8(kNazivi[k]) + " porezne stope mora biti veća od granice " +
                   QString::fromUtf8(kNazivi[prethodna]) + " porezne stope!";
        prethodna = k;
    }
    return {};
}

bool GodisnjiPorez(ado::TADOConnection& conn, int godina, double osnovica, double& porez) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    // Nulls become 0, so an empty limit reads as a bracket not in use. Should several rows carry
    // the year, the lowest ID decides.
    q.SQL.SetText("SELECT coalesce(PrvaPoreznaStopa, 0) AS S1, coalesce(PrvaPoreznaGranica, 0) AS G1, "
                  "coalesce(DrugaPoreznaStopa, 0) AS S2, coalesce(DrugaPoreznaGranica, 0) AS G2, "
                  "coalesce(TrecaPoreznaStopa, 0) AS S3, coalesce(TrecaPoreznaGranica, 0) AS G3, "
                  "coalesce(CetvrtaPoreznaStopa, 0) AS S4, coalesce(CetvrtaPoreznaGranica, 0) AS G4, "
                  "coalesce(PetaPoreznaStopa, 0) AS S5, coalesce(PetaPoreznaGranica, 0) AS G5 FROM "
                  "PlacaPoreziGodisnjeStope WHERE ZaGodinu = " +
                  QString::number(godina) + " ORDER BY ID LIMIT 1");
    q.Open();
    // Set before the test for a row, so the caller gets 0 along with the answer false.
    porez = 0;
    if (q.Eof())
        return false;
    double s[5], g[5], a[5];
    for (int i = 0; i < 5; ++i) {
        s[i] = q.FieldByName("S" + QString::number(i + 1)).AsFloat();
        g[i] = q.FieldByName("G" + QString::number(i + 1)).AsFloat();
    }
    // The array a has no starting values; the sum below relies on PorezPoStopama filling all five
    // places.
    PorezPoStopama(osnovica, g, s, false, a);
    for (double x : a)
        porez += x;
    return true;
}

} // namespace payroll::izvjestaji
