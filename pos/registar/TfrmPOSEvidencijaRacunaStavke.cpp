// The database owner's items and receipt delete in the receipt register.
#include "framework/Guard.h"
#include "framework/ModalResult.h"
#include "framework/Poruke.h"
#include "funkcije/GeneriranjeDokumenata.h"
#include "funkcije/PostavkeSubjektaNaDan.h"
#include "funkcije/SqlPomocne.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "pos/registar/StavkeEvidencije.h"
#include "pos/registar/TfrmPOSEvidencijaRacuna.h"
#include "shell/CommonSql.h"

#include <QComboBox>
#include <QDateTime>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

namespace pos {

namespace {

QDoubleSpinBox* brojStavke(QWidget* roditelj, int decimala, double najmanje) {
    auto* e = new QDoubleSpinBox(roditelj);
    e->setDecimals(decimala);
    e->setRange(najmanje, 999999999);
    e->setGroupSeparatorShown(true);
    return e;
}

// The item's row, or the empty item of a new one.
StavkaEvidencije procitajStavku(ado::TADOConnection& conn, const QString& ZaglavljeID,
                                const QString& StavkaID) {
    StavkaEvidencije s;
    s.ZaglavljeID = ZaglavljeID;
    if (StavkaID.isEmpty())
        return s;
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(QStringLiteral(
        "SELECT s.ID, s.RobaID, s.RobaNaziv, s.NamjenaID, s.PorezNaDodanuVrijednostID, s.Opis, s.Napomena, "
        "COALESCE(s.IzlaznaKolicina, 0) AS Q, COALESCE(s.IzlaznaCijena, 0) AS C, "
        "COALESCE(s.IzlazniRabatPosto, 0) "
        "AS R, COALESCE(s.PorezNaDodanuVrijednostPosto, 0) AS P, COALESCE(s.PovratnaNaknadaCijena, 0) AS F1, "
        "COALESCE(s.PovratnaNaknadaIznos, 0) AS F2, COALESCE(n.PorezUCijeni, 0) AS UCijeni, "
        "COALESCE(pj.PovratnaNaknada, 0) AS Naknada FROM POSBlagajnaStavke s JOIN POSBlagajnaZaglavlja z ON "
        "z.ID = s.ZaglavljeID LEFT JOIN FakturiranjeNamjene n ON n.ID = s.NamjenaID LEFT JOIN "
        "FakturiranjePoslovneJedinice pj ON pj.ID = z.PoslovnaJedinicaID WHERE s.ID = :id"));
    q.Parameters.ParamByName("id").SetValue(QString(StavkaID).remove('{').remove('}'), ado::ftGuid);
    q.Open();
    if (q.IsEmpty())
        return s;
    s.ID = q.FieldByName("ID").AsString();
    s.RobaID = q.FieldByName("RobaID").AsString();
    s.RobaNaziv = q.FieldByName("RobaNaziv").AsString();
    s.NamjenaID = q.FieldByName("NamjenaID").AsString();
    s.PorezNaDodanuVrijednostID = q.FieldByName("PorezNaDodanuVrijednostID").AsString();
    s.Opis = q.FieldByName("Opis").AsString();
    s.Napomena = q.FieldByName("Napomena").AsString();
    s.c.Q = q.FieldByName("Q").AsFloat();
    s.c.C = q.FieldByName("C").AsFloat();
    s.c.R = q.FieldByName("R").AsFloat();
    s.c.p = q.FieldByName("P").AsFloat();
    s.c.f = q.FieldByName("F1").AsFloat();
    s.c.F = q.FieldByName("F2").AsFloat();
    s.c.porezUCijeni = q.FieldByName("UCijeni").AsInteger() == 1;
    s.c.naknadaUpisiva = q.FieldByName("Naknada").AsInteger() == 1;
    ObracunajStavkuEvidencije(s.c);
    return s;
}

} // namespace

QString TfrmPOSEvidencijaRacuna::TekucaStavkaID() const {
    const int r = grdStavke->currentRow();
    return r >= 0 && grdStavke->item(r, 0) ? grdStavke->item(r, 0)->data(Qt::UserRole).toString() : QString();
}

void TfrmPOSEvidencijaRacuna::UnosStavke(bool nova) {
    const QString zaglavlje = TekuceZaglavljeID();
    const QString stavkaID = nova ? QString() : TekucaStavkaID();
    if (zaglavlje.isEmpty() || (!nova && stavkaID.isEmpty()))
        return;
    if (const QString z =
            ZabranaPromjeneStavki(conn_, zaglavlje, VlasnikBaze,
                                  nova ? PromjenaEvidencije::Dodavanje : PromjenaEvidencije::Izmjena);
        !z.isEmpty()) {
        framework::ShowMessage(z);
        return;
    }
    StavkaEvidencije s = procitajStavku(conn_, zaglavlje, stavkaID);
    const QDate dan = conn_
                          .ExecuteScalar("SELECT CAST(Datum AS date) FROM POSBlagajnaZaglavlja WHERE ID = " +
                                         funkcije::KljucLiteral(zaglavlje))
                          .toDate();
    const bool uSustavuPDV = funkcije::USustavuPDVaNaDan(conn_, ro_, QDateTime(dan, QTime(0, 0)));

    QDialog d(this);
    d.setWindowTitle(nova ? QStringLiteral("Nova stavka") : QStringLiteral("Izmjena stavke"));
    auto* roba = new QComboBox(&d);
    roba->addItem(QString(), QString());
    {
        ado::TADOQuery q;
        q.SetConnection(&conn_);
        q.SQL.SetText(
            QStringLiteral("SELECT ID, Naziv, Oznaka FROM FakturiranjeRoba WHERE "
                           "COALESCE(PrikazUProdaji, 0) = 0 AND COALESCE(StatusAktivnosti, 0) = 0 ORDER BY "
                           "Naziv"));
        q.Open();
        for (q.First(); !q.Eof(); q.Next())
            roba->addItem(q.FieldByName("Naziv").AsString() + "  (" + q.FieldByName("Oznaka").AsString() +
                              ")",
                          q.FieldByName("ID").AsString());
    }
    roba->setCurrentIndex(std::max(0, roba->findData(s.RobaID)));
    auto* kolicina = brojStavke(&d, 4, -999999999);
    auto* cijena = brojStavke(&d, 4, -999999999);
    auto* rabat = brojStavke(&d, 6, -100);
    rabat->setMaximum(100);
    auto* neoporezivo = new QRadioButton(QStringLiteral("Neoporezivo"), &d);
    auto* nijeUCijeni = new QRadioButton(QStringLiteral("Porez nije u cijeni"), &d);
    auto* uCijeni = new QRadioButton(QStringLiteral("Porez je u cijeni"), &d);
    auto* napomena = new QLineEdit(s.Napomena, &d);
    napomena->setMaxLength(200);
    auto* izracun = new QLabel(&d);
    auto* obrada = new QHBoxLayout;
    for (QRadioButton* b : {neoporezivo, nijeUCijeni, uCijeni})
        obrada->addWidget(b);
    auto* f = new QFormLayout(&d);
    f->addRow(QStringLiteral("Roba/usluga:"), roba);
    f->addRow(QString::fromUtf8("Količina:"), kolicina);
    f->addRow(QStringLiteral("Cijena:"), cijena);
    f->addRow(QStringLiteral("Rabat: %"), rabat);
    f->addRow(obrada);
    f->addRow(QStringLiteral("Napomena:"), napomena);
    f->addRow(izracun);
    auto* bb = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
    bb->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&Potvrdi"));
    bb->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("&Odustani"));
    f->addRow(bb);

    bool puni = false; // the fields are being filled from the item: no recalculation
    const auto prikazi = [&] {
        puni = true;
        kolicina->setValue(s.c.Q);
        cijena->setValue(s.c.C);
        rabat->setValue(s.c.R);
        const bool oporezivo = s.c.p != 0 || s.c.porezUCijeni;
        (s.c.porezUCijeni ? uCijeni : oporezivo ? nijeUCijeni : neoporezivo)->setChecked(true);
        izracun->setText(QString::fromUtf8("Cijena s rabatom: ") + shell::FormatirajIznos4(s.c.S) + "   " +
                         shell::FormatirajIznos4(s.c.SI) + "\nPDV: " + shell::FormatirajIznos(s.c.p, 2) +
                         " %   " + shell::FormatirajIznos4(s.c.V) + "   " + shell::FormatirajIznos4(s.c.VI) +
                         "\nPovratna naknada: " + shell::FormatirajIznos(s.c.f, 2) + "   " +
                         shell::FormatirajIznos(s.c.F, 2) +
                         QString::fromUtf8("\nProdajna cijena s PDV-om: ") +
                         shell::FormatirajIznos(s.c.G, 2) + "\nIznos: " + shell::FormatirajIznos(s.c.A, 2));
        puni = false;
    };
    prikazi();
    const auto preracunaj = [&] {
        if (puni)
            return;
        s.c.Q = kolicina->value();
        s.c.C = cijena->value();
        s.c.R = rabat->value();
        ObracunajStavkuEvidencije(s.c);
        prikazi();
    };
    for (QDoubleSpinBox* e : {kolicina, cijena, rabat})
        connect(e, &QDoubleSpinBox::editingFinished, &d, [&] { framework::Guard(preracunaj); });
    connect(roba, &QComboBox::currentIndexChanged, &d, [&] {
        if (puni)
            return;
        framework::Guard([&] {
            s.RobaID = roba->currentData().toString();
            PostaviRobuStavke(conn_, s, uSustavuPDV);
            prikazi();
        });
    });
    // The treatment: the purpose of the two flags, the price converted to it.
    const auto obrada1 = [&](int oporezivo, int porezUCijeni) {
        if (puni)
            return;
        framework::Guard([&] {
            const double stopa =
                oporezivo && uSustavuPDV && !s.RobaID.isEmpty()
                    ? funkcije::DajStopuPDVaRobe(conn_, s.RobaID, QDateTime(dan, QTime(0, 0)))
                    : 0;
            if (!oporezivo && !framework::AskedYes(QString::fromUtf8(
                                  "POZOR!\r\n\r\nŽelite inicijalizirati stavku s porezom od 0% ?"))) {
                prikazi();
                return;
            }
            s.NamjenaID = funkcije::DajIDNamjene(conn_, oporezivo, porezUCijeni);
            PreracunajPoNamjeni(s.c, porezUCijeni == 1, stopa);
            prikazi();
        });
    };
    connect(uCijeni, &QRadioButton::clicked, &d, [&] { obrada1(1, 1); });
    connect(nijeUCijeni, &QRadioButton::clicked, &d, [&] { obrada1(1, 0); });
    connect(neoporezivo, &QRadioButton::clicked, &d, [&] { obrada1(0, 0); });
    connect(bb, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    connect(bb, &QDialogButtonBox::accepted, &d, [&] {
        framework::Guard([&] {
            preracunaj();
            if (s.RobaID.isEmpty()) {
                framework::ShowMessage(QStringLiteral("Niste izabrali robu/uslugu."));
                return;
            }
            // The day may have been closed meanwhile.
            if (const QString z =
                    ZabranaPromjeneStavki(conn_, zaglavlje, VlasnikBaze,
                                          nova ? PromjenaEvidencije::Dodavanje : PromjenaEvidencije::Izmjena);
                !z.isEmpty()) {
                framework::ShowMessage(z);
                return;
            }
            s.Napomena = napomena->text();
            UpisiStavkuEvidencije(conn_, s);
            d.accept();
        });
    });
    if (framework::ShowModal(d) != QDialog::Accepted)
        return;
    ZaglavljeTrebaOsvjeziti = true;
    stavke();
}

void TfrmPOSEvidencijaRacuna::ObrisiStavku() {
    const QString id = TekucaStavkaID();
    if (id.isEmpty())
        return;
    if (const QString z =
            ZabranaPromjeneStavki(conn_, TekuceZaglavljeID(), VlasnikBaze, PromjenaEvidencije::Brisanje);
        !z.isEmpty()) {
        framework::ShowMessage(z);
        return;
    }
    if (!framework::AskedYes(QString::fromUtf8("Želite obrisati zapis?")))
        return;
    ObrisiStavkuEvidencije(conn_, id);
    ZaglavljeTrebaOsvjeziti = true;
    stavke();
}

void TfrmPOSEvidencijaRacuna::ObrisiRacun(bool iStavke) {
    const QString id = TekuceZaglavljeID();
    if (id.isEmpty())
        return;
    if (const QString z = ZabranaBrisanjaRacuna(conn_, id, VlasnikBaze, iStavke); !z.isEmpty()) {
        framework::ShowMessage(z);
        return;
    }
    if (!framework::AskedYes(QString::fromUtf8("Želite obrisati zapis?")))
        return;
    ObrisiRacunEvidencije(conn_, id);
    model->Otvori(uvjeti());
    stavke();
}

} // namespace pos
