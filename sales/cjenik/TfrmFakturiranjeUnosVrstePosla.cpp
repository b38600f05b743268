/*
 * Edits the type-of-work lines stored for one document header in FakturiranjeZaglavljaVrstePosla.
 * OtvoriUnosVrstePosla is the way in: it builds the form, calls RunCreate, hands over the old
 * type, lets Pripremi prepare and load the lines, and shows the form only if that succeeds. The
 * form keeps a reference to the caller's header data set and reads its current row through
 * zaglavljeID, so that set must outlive the form and stay on the same row while it is open.
 */
#include "sales/cjenik/TfrmFakturiranjeUnosVrstePosla.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/TDBGrid.h"
#include "framework/TDBNavigator.h"
#include "framework/Upit.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSource.h"
#include "sales/cjenik/VrstaPoslaDokumenta.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUuid>
#include <QVBoxLayout>

namespace sales::cjenik {

using framework::On;

TfrmFakturiranjeUnosVrstePosla::TfrmFakturiranjeUnosVrstePosla(QWidget* owner, ado::TDataSet& zaglavlja)
    : TfrmInheritForm(owner), zaglavlja_(zaglavlja) {
    setObjectName(QStringLiteral("frmFakturiranjeUnosVrstePosla"));
    SetCaption(QStringLiteral("Unos vrste posla"));
    qFakturiranjeVrstePoslaStavke = Query(
        QStringLiteral("qFakturiranjeVrstePoslaStavke"),
        QStringLiteral("SELECT ID, ZaglavljeID, RedniBroj, Naziv, Opis, InsertTime, InsertUser, UpdateTime, "
                       "UpdateUser FROM FakturiranjeZaglavljaVrstePosla WHERE ZaglavljeID = :ID "
                       "ORDER BY RedniBroj"));
    // The lines use the header's connection when it has one, so both are read and written in the
    // same database session. With another kind of data set the query's connection is left as it
    // is.
    if (auto* q = dynamic_cast<ado::TADOQuery*>(&zaglavlja); q && q->Connection())
        qFakturiranjeVrstePoslaStavke->SetConnection(q->Connection());
    // The ID is bound at each opening, so closing and opening the query is enough to follow the
    // header's current row.
    qFakturiranjeVrstePoslaStavke->BeforeOpen = [this](ado::TDataSet&) {
        qFakturiranjeVrstePoslaStavke->Parameters.ParamByName("ID").SetValue(zaglavljeID(), ado::ftGuid);
    };
    qFakturiranjeVrstePoslaStavke->AfterOpen = [](ado::TDataSet& d) {
        Columns(&d, {{"ID", ""},
                     {"ZaglavljeID", ""},
                     {"RedniBroj", "Redni broj"},
                     {"Naziv", "Naziv"},
                     {"Opis", "Opis"},
                     {"InsertTime", ""},
                     {"InsertUser", ""},
                     {"UpdateTime", ""},
                     {"UpdateUser", ""}});
    };
    // A new line belongs to the header; a line the database refuses stays in editing, silently.
    qFakturiranjeVrstePoslaStavke->OnNewRecord = [this](ado::TDataSet& d) {
        try {
            // The key is made here, in braces and upper case, so the row has its ID before it
            // reaches the database.
            d.FieldByName("ID").SetAsString(QUuid::createUuid().toString(QUuid::WithBraces).toUpper());
            // The query selects by ZaglavljeID, so a line without it would be gone from the grid
            // after the next reload.
            d.FieldByName("ZaglavljeID").SetAsString(zaglavljeID());
        } catch (const std::exception& e) {
            framework::ShowMessage(QStringLiteral("Greška:\r\n") + QString::fromUtf8(e.what()));
        }
    };
    dsStavke = AddDataSource(qFakturiranjeVrstePoslaStavke);

    auto* l = new QVBoxLayout(this);
    edtNazivVrstePosla = new QLabel(this);
    l->addWidget(edtNazivVrstePosla);
    grdUnos = new framework::TDBGrid(this);
    grdUnos->setObjectName(QStringLiteral("grdUnos"));
    grdUnos->SetDataSource(dsStavke);
    grdUnos->SetColumns({{QStringLiteral("RedniBroj"), QStringLiteral("Redni broj"), false, Qt::black, 65},
                         {QStringLiteral("Naziv"), QString(), false, Qt::black, 220},
                         {QStringLiteral("Opis"), QString(), false, Qt::black, 480}});
    l->addWidget(grdUnos);
    auto* dno = new QHBoxLayout;
    auto* naredbe =
        new framework::TDBNavigator({framework::nbInsert, framework::nbDelete, framework::nbEdit}, this);
    naredbe->SetDataSource(dsStavke);
    auto* spremanje = new framework::TDBNavigator({framework::nbPost, framework::nbCancel}, this);
    spremanje->SetDataSource(dsStavke);
    btnInsert = new QPushButton(QStringLiteral("&Umetni"), this);
    btnInsert->setToolTip(QStringLiteral("Umetni stavku na poziciju kursora"));
    btnZatvori = new QPushButton(QStringLiteral("&Zatvori"), this);
    dno->addWidget(naredbe);
    dno->addWidget(spremanje);
    dno->addStretch();
    dno->addWidget(btnInsert);
    dno->addWidget(btnZatvori);
    l->addLayout(dno);
    On(btnInsert, &QPushButton::clicked, this, [this] { btnInsertClick(); });
    On(btnZatvori, &QPushButton::clicked, this, [this] { close(); });
    resize(800, 400);
}

// Gives an empty string when the header set is closed or has no row, which Pripremi takes as
// having no header.
QString TfrmFakturiranjeUnosVrstePosla::zaglavljeID() const {
    return zaglavlja_.Active() && !zaglavlja_.IsEmpty() ? zaglavlja_.FieldByName("ID").AsString() : QString();
}

bool TfrmFakturiranjeUnosVrstePosla::Pripremi() {
    const QString z = zaglavljeID();
    const QString vrsta = z.isEmpty() ? QString() : zaglavlja_.FieldByName("VrstaPoslaID").AsString();
    auto& conn = *qFakturiranjeVrstePoslaStavke->Connection();
    // An exception leaves this starting value in place, so a failed copy ends in false below and
    // OtvoriUnosVrstePosla does not show the form.
    PripremaVrstePosla p = PripremaVrstePosla::BezVrstePosla;
    try {
        // The question is passed in as a callback, which keeps the message box out of the
        // preparing code. staraVrstaPosla must already be set by now.
        p = PripremiVrstuPosla(conn, z, vrsta, staraVrstaPosla,
                               [](const QString& pitanje) { return framework::AskedYes(pitanje); });
    } catch (const std::exception&) {
        // A failed copy leaves the lines as they were, without a message.
    }
    if (p == PripremaVrstePosla::BezVrstePosla)
        return false;
    // Closed first so that Open runs BeforeOpen again and loads the lines just prepared for the
    // current header.
    qFakturiranjeVrstePoslaStavke->Close();
    qFakturiranjeVrstePoslaStavke->Open();
    grdUnos->setFocus();
    return true;
}

// A row in editing is posted first, since the insertion works in the database and the reload would
// drop unsaved typing. With one line or none the button does nothing.
void TfrmFakturiranjeUnosVrstePosla::btnInsertClick() {
    ado::TADOQuery* q = qFakturiranjeVrstePoslaStavke;
    try {
        if (ado::InEditModes(q->State()))
            q->Post();
        if (q->RecordCount() <= 1)
            return;
        const int n = q->FieldByName("RedniBroj").AsInteger();
        UmetniRedakVrstePosla(*q->Connection(), zaglavljeID(), n);
        q->Requery();
        q->Locate(QStringLiteral("RedniBroj"), n);
    } catch (const std::exception& e) {
        framework::ShowMessage(QStringLiteral("Greška: ") + QString::fromUtf8(e.what()));
    }
}

// A row still in editing is posted on closing. If the database refuses it, the error is shown and
// the base class still handles the close.
void TfrmFakturiranjeUnosVrstePosla::FormClose(framework::TCloseAction& action) {
    if (ado::InEditModes(qFakturiranjeVrstePoslaStavke->State())) {
        try {
            qFakturiranjeVrstePoslaStavke->Post();
        } catch (const std::exception& e) {
            framework::ShowMessage(QStringLiteral("Greška: ") + QString::fromUtf8(e.what()));
        }
    }
    TfrmInheritForm::FormClose(action);
}

// True means the dialog was shown, whatever the user did in it. The EAbort handler stands before
// the general one, so that an abort reaches the caller instead of becoming an error message.
bool OtvoriUnosVrstePosla(QWidget* forma, ado::TDataSet& zaglavlja, const QString& staraVrstaPosla) {
    try {
        TfrmFakturiranjeUnosVrstePosla d(forma, zaglavlja);
        d.RunCreate();
        // Must come before Pripremi, which passes it to PripremiVrstuPosla.
        d.staraVrstaPosla = staraVrstaPosla;
        // Without a header row the parameter is a null value, which matches no type, so the label
        // stays empty.
        d.edtNazivVrstePosla->setText(
            framework::Skalar(*d.qFakturiranjeVrstePoslaStavke->Connection(),
                              "SELECT Naziv FROM FakturiranjeVrstePoslaZaglavlja WHERE ID = :v",
                              {{"v", zaglavlja.Active() && !zaglavlja.IsEmpty()
                                         ? zaglavlja.FieldByName("VrstaPoslaID").Value()
                                         : QVariant()}})
                .toString());
        if (!d.Pripremi())
            return false;
        framework::ShowModal(d);
        return true;
    } catch (const framework::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        framework::ShowMessage(QStringLiteral("Nije moguće otvoriti formu za unos vrste posla!\r\n") +
                               QString::fromUtf8(e.what()) + "\r\n");
        return false;
    }
}

} // namespace sales::cjenik
