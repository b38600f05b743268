/*
 * Adds the KPD code to the classifier register: a pick list for the code, a check before posting
 * and a bulk transfer of the code to the classifier's goods. KlasifikatoriDodaci wires these to
 * the window, and the static helpers do the work on its main dataset. The pick only fills DefKpdID
 * in the edited row, which is posted later, whereas the transfer updates the goods in the database
 * at once. Both the transfer and the post accept a code only at its full length of 8 characters,
 * so oznakaKPD supplies the text they measure.
 */
#include "masterdata/KPDKlasifikatora.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/TfrmLookup.h"
#include "framework/Upit.h"
#include "funkcije/Upiti.h"
#include "masterdata/KPDIzbornik.h"
#include "masterdata/PravilaRobe.h"
#include "masterdata/Sifarnici.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "shell/dmMain.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace masterdata {

namespace {

const char* const kKpdPoruka = "Odabrani KPD se ne može spremiti, odaberite KPD sa 6 brojeva u oznaci";

// Gives an empty text for an empty ID as well as for one the table does not hold. The trim matters
// because callers compare the length with 8, and trailing blanks would be counted.
QString oznakaKPD(ado::TADOConnection& conn, const QString& kpdID) {
    if (kpdID.isEmpty())
        return {};
    return framework::Skalar(conn, "SELECT Oznaka FROM KPD WHERE ID = :k", {{"k", kpdID}})
        .toString()
        .trimmed();
}

// The entity in use, when the shell has one.
QString radnaOrganizacija() {
    if (!shell::dmMain)
        return {};
    ado::TADOQuery& ro = shell::dmMain->qRadneOrganizacije;
    return ro.Active() && !ro.IsEmpty() ? ro.FieldByName("ID").AsString() : QString();
}

// "..." of the KPD code: the codes of the sectors in use, starting on the classifier's code or
// else on the entity's activity; the chosen code with its parents is shown.
void odaberiKPD(TfrmSifarnik& f) {
    ado::TADOConnection& conn = *f.qMain->Connection();
    ado::TADOQuery kpd;
    kpd.SetConnection(&conn);
    // A sector whose KoristiSe is null counts as not in use, and its codes are not offered.
    kpd.SQL.SetText(
        "SELECT ID, Sektor, Oznaka, Naziv, NeKoristiSe FROM KPD WHERE Sektor IN (SELECT Oznaka FROM "
        "KPDSektori WHERE isnull(KoristiSe, 0) = 1) ORDER BY Sektor, Oznaka");
    kpd.Open();
    const QString tekuci = f.qMain->FieldByName("DefKpdID").AsString();
    if (!tekuci.isEmpty())
        kpd.Locate("ID", tekuci, {});
    else {
        const QString ro = radnaOrganizacija();
        const QString djelatnost =
            ro.isEmpty() ? QString()
                         : conn.ExecuteScalar("SELECT SifraDjelatnosti FROM RadneOrganizacije WHERE ID = " +
                                              funkcije::GuidLiteral(ro))
                               .toString();
        // The activity only sets the starting row. When it yields no code, or the code is not in
        // the list, the pick still opens over the same rows.
        const QString oznaka = PravilaRobe::KPDZaSifruDjelatnosti(djelatnost);
        if (!oznaka.isEmpty())
            kpd.Locate("Oznaka", oznaka, {});
    }
    framework::LookupModul = "KPD2025";
    framework::TfrmLookup dlg(&f);
    dlg.setWindowTitle("KPD 2025");
    dlg.SetLookupDataSet(&kpd);
    if (framework::ShowModal(dlg) != QDialog::Accepted || kpd.IsEmpty())
        return;
    // Edit mode starts only after a choice is confirmed, so a cancelled pick leaves a browsed
    // record untouched. A row already being inserted or edited stays in its state.
    if (!ado::InEditModes(f.qMain->State()))
        f.qMain->Edit();
    f.qMain->FieldByName("DefKpdID").SetAsString(kpd.FieldByName("ID").AsString());
    // The hierarchy is looked up by code and sector together and is only shown; nothing of it is
    // stored.
    const QString hijerarhija = PravilaRobe(conn).HijerarhijaKPD(kpd.FieldByName("Oznaka").AsString(),
                                                                 kpd.FieldByName("Sektor").AsString());
    if (!hijerarhija.isEmpty())
        framework::ShowMessage(hijerarhija);
}

// The IDs of the ticked goods of the list.
QStringList DajStavkeID(const QListWidget& lista) {
    QStringList id;
    for (int i = 0; i < lista.count(); ++i)
        if (lista.item(i)->checkState() == Qt::Checked)
            id << lista.item(i)->data(Qt::UserRole).toString();
    return id;
}

// "Init >": the classifier's goods, all ticked; the ticked ones take its KPD code.
void inicijalizirajKPD(TfrmSifarnik& f) {
    ado::TADOConnection& conn = *f.qMain->Connection();
    const QString kpdID = f.qMain->FieldByName("DefKpdID").AsString();
    // The code comes from the field as it stands in the window, even if the classifier has not
    // been posted yet. A missing code has length 0 and is refused here, although the check before
    // posting lets it through.
    const QString oznaka = oznakaKPD(conn, kpdID);
    if (oznaka.size() != 8) {
        framework::ShowMessage(QString::fromUtf8(kKpdPoruka));
        return;
    }
    const QString id = f.qMain->FieldByName("ID").AsString();
    if (id.isEmpty())
        return;
    const QString naziv =
        framework::Skalar(conn, "SELECT Naziv FROM KPD WHERE ID = :k", {{"k", kpdID}}).toString();
    QDialog d(&f);
    d.setObjectName("dlgStavkeKPD");
    d.setWindowTitle(QStringLiteral("Stavke za inicijalizaciju KPDa"));
    auto* l = new QVBoxLayout(&d);
    auto* lista = new QListWidget(&d);
    lista->setObjectName("clbStavke");
    // Goods that already carry another KPD code are listed and ticked too, so they are overwritten
    // unless the user unticks them. The text shows their present code for that reason. The key is
    // kept in the item's data because names may repeat.
    for (const RobaZaKPD& r : RobaKlasifikatora(conn, id)) {
        auto* s = new QListWidgetItem(r.tekst, lista);
        s->setData(Qt::UserRole, r.id);
        s->setCheckState(Qt::Checked);
    }
    l->addWidget(lista);
    auto* gumbi = new QHBoxLayout;
    for (const auto& [natpis, stanje] :
         {std::pair{"Označi sve", Qt::Checked}, std::pair{"Odznači sve", Qt::Unchecked}}) {
        auto* b = new QPushButton(QString::fromUtf8(natpis), &d);
        // A plain copy is needed because a structured binding cannot be captured by a lambda in
        // C++17.
        const Qt::CheckState s = stanje;
        QObject::connect(b, &QPushButton::clicked, lista, [lista, s] {
            for (int i = 0; i < lista->count(); ++i)
                lista->item(i)->setCheckState(s);
        });
        gumbi->addWidget(b);
    }
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
    box->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&Potvrdi"));
    box->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("&Odustani"));
    QObject::connect(box, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    QObject::connect(box, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    gumbi->addStretch();
    gumbi->addWidget(box);
    l->addLayout(gumbi);
    if (framework::ShowModal(d) != QDialog::Accepted)
        return;
    const QStringList oznaceni = DajStavkeID(*lista);
    if (oznaceni.isEmpty()) {
        framework::ShowMessage(QStringLiteral("Niste označili niti jedan proizvod."));
        return;
    }
    // This writes straight to the goods and does not wait for the classifier's own post;
    // cancelling the classifier's edit afterwards does not take it back.
    InicijalizirajKPD(conn, kpdID, oznaceni);
    framework::ShowMessage("Svi označeni proizvodi su automatski inicijalizirani sa KPD oznakom " + oznaka +
                           ": \r\n" + naziv);
}

} // namespace

// An empty code is allowed, since a classifier may have none. Otherwise only the trimmed length
// counts: "01.11.11" has 8 characters and passes, "01.11" has 5 and gets the message. An empty
// result means the code may be saved.
QString ProvjeriKlasifikatorKPD(const QString& kpdOznaka) {
    if (!kpdOznaka.trimmed().isEmpty() && kpdOznaka.trimmed().size() != 8)
        return QString::fromUtf8(kKpdPoruka);
    return {};
}

// The left join keeps goods without a KPD code in the list; they appear by name alone. With a code
// the text becomes, for example, "Jabuka (01.24.10, Jabuke)".
QList<RobaZaKPD> RobaKlasifikatora(ado::TADOConnection& conn, const QString& klasifikatorID) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText("SELECT r.ID, r.Naziv, k.Oznaka AS KpdOznaka, k.Naziv AS KpdNaziv FROM FakturiranjeRoba r "
                  "LEFT JOIN KPD k ON k.ID = r.KpdID WHERE r.KlasifikatorID = " +
                  funkcije::GuidLiteral(klasifikatorID) + " ORDER BY r.Naziv");
    q.Open();
    QList<RobaZaKPD> r;
    for (; !q.Eof(); q.Next()) {
        QString tekst = q.FieldByName("Naziv").AsString();
        if (!q.FieldByName("KpdOznaka").IsNull())
            tekst += " (" + q.FieldByName("KpdOznaka").AsString() + ", " +
                     q.FieldByName("KpdNaziv").AsString() + ")";
        r.append({tekst, q.FieldByName("ID").AsString()});
    }
    return r;
}

// An empty list returns 0 before any SQL is built, because "IN ()" is not a valid condition.
// Otherwise one statement covers all the goods, their keys joined as literals, so either every
// named row gets the code or, if the database refuses the statement, none does.
int InicijalizirajKPD(ado::TADOConnection& conn, const QString& kpdID, const QStringList& robaID) {
    if (robaID.isEmpty())
        return 0;
    QStringList idovi;
    for (const QString& id : robaID)
        idovi << funkcije::GuidLiteral(id);
    return framework::Izvrsi(
        conn, "UPDATE FakturiranjeRoba SET KpdID = CAST(:k AS uuid) WHERE ID IN (" + idovi.join(", ") + ")",
        {{"k", kpdID}});
}

// To be called once the window has its fields and its own BeforePost, because the code looks up
// edtDefKpdID and wraps the handler it finds. A second call would add the buttons and the check
// again.
void KlasifikatoriDodaci(TfrmSifarnik& forma) {
    TfrmSifarnik* f = &forma;
    if (QWidget* kpd = f->findChild<QWidget*>("edtDefKpdID")) {
        auto* fl = qobject_cast<QFormLayout*>(kpd->parentWidget()->layout());
        auto* red = new QWidget;
        auto* rl = new QHBoxLayout(red);
        rl->setContentsMargins(0, 0, 0, 0);
        auto* btnKPD = new QPushButton(QStringLiteral("..."), red);
        btnKPD->setObjectName("btnKPD");
        btnKPD->setToolTip(QStringLiteral("KPD 2025"));
        auto* btnInit = new QPushButton(QStringLiteral("Init >"), red);
        btnInit->setObjectName("btnInitKPD");
        btnInit->setToolTip(QStringLiteral("Inicijaliziraj proizvode"));
        rl->addWidget(btnKPD);
        rl->addWidget(btnInit);
        rl->addStretch();
        // The buttons go into a row of their own directly under the code's field: with the field
        // in row 4 they are inserted as row 5, and later rows move down.
        if (fl) {
            int r = -1;
            QFormLayout::ItemRole uloga;
            fl->getWidgetPosition(kpd, &r, &uloga);
            fl->insertRow(r + 1, QString(), red);
        }
        framework::On(btnKPD, &QPushButton::clicked, f, [f] { odaberiKPD(*f); });
        framework::On(btnInit, &QPushButton::clicked, f, [f] { inicijalizirajKPD(*f); });
    }
    // "KPD izbornik" below the pages; the pick list reads the sectors in use each time.
    auto* izbornik = new KPDIzbornik(*f, f->pcUnos, radnaOrganizacija);
    izbornik->setObjectName("KPDIzbornik");
    f->Row(f->pnlUnos, izbornik->btnKPDIzbornik);
    // After the register's own checks: the KPD code.
    auto prije = f->qMain->BeforePost;
    // The earlier handler is captured by value and runs first, so the register's own checks are
    // kept, and if one of them raises, the KPD check is not reached.
    f->qMain->BeforePost = [f, prije](ado::TDataSet& d) {
        if (prije)
            prije(d);
        const QString poruka =
            ProvjeriKlasifikatorKPD(oznakaKPD(*f->qMain->Connection(), d.FieldByName("DefKpdID").AsString()));
        if (!poruka.isEmpty()) {
            framework::ShowMessage(poruka);
            f->FokusNaPolje("DefKpdID");
            // Stops the post after the message, so the row stays in edit with the cursor on the
            // code to be corrected.
            framework::Abort();
        }
    };
}

} // namespace masterdata
