/*
 * Lets the user choose the data of one new document and hands it over as a
 * NoviDokumentIzSkladisnog. The constructor builds lists and controls, Otvori fills the lists for
 * an entity, and scrolling the unit or kind list then proposes the next number. Otvori has to come
 * first, since it also keeps the entity in ro_, which the numbering needs. Ispravna has to pass
 * before Podaci is used, because Podaci copies the controls without checking them.
 */
#include "goods/skladiste/GrupaNovogDokumenta.h"

#include "documents/PravilaZaglavljaProdaje.h"
#include "framework/FormHelpers.h"
#include "framework/Guard.h"
#include "framework/TKWDateEdit.h"
#include "framework/TKWLookupEdit.h"
#include "framework/TfrmInheritForm.h"
#include "platform/ado/TADOQuery.h"

#include <QFormLayout>
#include <QLineEdit>

namespace goods::skladiste {

// sufiks goes into the names of the queries and controls, so two groups can stand on one form
// without equal names: with "P" the unit list is qPoslovneJediniceP.
GrupaNovogDokumenta::GrupaNovogDokumenta(framework::TfrmInheritForm& forma, ado::TADOConnection& conn,
                                         const QString& naslov, const QString& sufiks,
                                         const QString& sqlJedinica, const QString& sqlDokumenata,
                                         bool saValutom)
    : QGroupBox(naslov, &forma), conn_(conn) {
    qPoslovneJedinice = forma.Query(QStringLiteral("qPoslovneJedinice") + sufiks, sqlJedinica);
    qDokumentiFakturiranja = forma.Query(QStringLiteral("qDokumentiFakturiranja") + sufiks, sqlDokumenata);
    qPoslovniPartneri =
        forma.Query(QStringLiteral("qPoslovniPartneri") + sufiks,
                    QStringLiteral("SELECT ID, Naziv1 FROM PoslovniPartneri ORDER BY Naziv1"));
    for (ado::TADOQuery* q : {qPoslovneJedinice, qDokumentiFakturiranja, qPoslovniPartneri})
        q->SetConnection(&conn);
    auto* l = new QFormLayout(this);
    PoslovnaJedinica =
        documents::NapraviIzbor(this, qPoslovneJedinice, QStringLiteral("Oznaka"), QStringLiteral("Naziv"));
    PoslovnaJedinica.oznaka->setObjectName(QStringLiteral("lePoslovnaJedinicaOznaka") + sufiks);
    PoslovnaJedinica.naziv->setObjectName(QStringLiteral("lePoslovnaJedinicaNaziv") + sufiks);
    Dokument = documents::NapraviIzbor(this, qDokumentiFakturiranja, QStringLiteral("Oznaka"),
                                       QStringLiteral("Naziv"));
    Dokument.oznaka->setObjectName(QStringLiteral("leDokumentOznaka") + sufiks);
    Dokument.naziv->setObjectName(QStringLiteral("leDokumentNaziv") + sufiks);
    PoslovniPartner = documents::NapraviIzbor(this, qPoslovniPartneri, {}, QStringLiteral("Naziv1"));
    PoslovniPartner.naziv->setObjectName(QStringLiteral("lePoslovniPartner") + sufiks);
    dtpDatum = new framework::TKWDateEdit(this);
    dtpDatum->setObjectName(QStringLiteral("dtpDatum") + sufiks);
    edtBroj = new QLineEdit(this);
    edtBroj->setObjectName(QStringLiteral("edtBroj") + sufiks);
    edtBroj->setAlignment(Qt::AlignRight);
    l->addRow(QStringLiteral("Poslovna jedinica:"), PoslovnaJedinica.red);
    l->addRow(QStringLiteral("Dokument:"), Dokument.red);
    l->addRow(QStringLiteral("Datum:"), dtpDatum);
    l->addRow(QStringLiteral("Broj:"), edtBroj);
    l->addRow(QStringLiteral("Poslovni partner:"), PoslovniPartner.red);
    if (saValutom) {
        dtpValuta = new framework::TKWDateEdit(this);
        dtpValuta->setObjectName(QStringLiteral("dtpValuta") + sufiks);
        l->addRow(QStringLiteral("Datum valute:"), dtpValuta);
    }
    // Both lists must be open, because opening the first can already scroll it while the other has
    // no row to number by. A blank date holds the number back too.
    const auto broj = [this](ado::TDataSet&) {
        if (!punjenje && qDokumentiFakturiranja->Active() && qPoslovneJedinice->Active() &&
            dtpDatum->Text() != dtpDatum->PrazniTxtDate())
            framework::Guard([this] { PodesiBroj(); });
    };
    qDokumentiFakturiranja->AfterScroll = broj;
    qPoslovneJedinice->AfterScroll = broj;
}

void GrupaNovogDokumenta::Otvori(const QString& radnaOrganizacijaID) {
    ro_ = radnaOrganizacijaID;
    for (ado::TADOQuery* q : {qPoslovneJedinice, qDokumentiFakturiranja}) {
        // Closed first, so that reopening runs the query with the new entity; a query without
        // ":ro" is simply reopened.
        q->Close();
        if (q->Parameters.FindParam(QStringLiteral("ro")))
            q->Parameters.ParamByName(QStringLiteral("ro")).SetValue(radnaOrganizacijaID);
        q->Open();
    }
    // The partner query has no entity parameter, so once open it is left as it is.
    if (!qPoslovniPartneri->Active())
        qPoslovniPartneri->Open();
}

void GrupaNovogDokumenta::PodesiBroj() {
    if (Dokument.Prazan() || !dtpDatum->DateValid())
        return;
    // Replaces whatever stands in edtBroj, a number typed by hand included.
    edtBroj->setText(QString::number(documents::PravilaZaglavljaProdaje(conn_).IduciBroj(
        {Dokument.ID(), ro_, PoslovnaJedinica.ID(), dtpDatum->Date().toDate()})));
}

// Stops at the first invalid date, document date before due date, so one control gets the focus. A
// missing choice or a bad number returns false without moving it.
bool GrupaNovogDokumenta::Ispravna() const {
    for (framework::TKWDateEdit* d : {dtpDatum, dtpValuta})
        if (d && !d->DateValid()) {
            d->setFocus();
            return false;
        }
    bool cijeli = false;
    // The whole text must be a number: " 7 " passes, while "7a", an empty text or a value too
    // large for int does not.
    edtBroj->text().trimmed().toInt(&cijeli);
    return cijeli && !PoslovniPartner.Prazan() && !PoslovnaJedinica.Prazan() && !Dokument.Prazan();
}

NoviDokumentIzSkladisnog GrupaNovogDokumenta::Podaci() const {
    NoviDokumentIzSkladisnog d;
    d.poslovnaJedinicaID = PoslovnaJedinica.ID();
    d.dokumentID = Dokument.ID();
    d.poslovniPartnerID = PoslovniPartner.ID();
    d.datum = dtpDatum->Date().toDate();
    d.broj = edtBroj->text().trimmed().toInt();
    // Without a due date control, valuta stays a null QDate.
    if (dtpValuta)
        d.valuta = dtpValuta->Date().toDate();
    return d;
}

} // namespace goods::skladiste
