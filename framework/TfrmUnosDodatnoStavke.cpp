/*
 * Builds a small modal dialog around one text box and a query that stays open after loading. The
 * caller sets stavkeTablica and StavkeID before showing it; showEvent then selects that row and
 * fills the box, and btnPotvrdiClick writes the text back through the same open query. Cancelling
 * posts nothing.
 */
#include "framework/TfrmUnosDodatnoStavke.h"

#include "framework/FormHelpers.h"
#include "framework/Guard.h"
#include "framework/ShellHooks.h"
#include "platform/ado/TADOQuery.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace framework {

TfrmUnosDodatnoStavke::TfrmUnosDodatnoStavke(QWidget* owner)
    : TModalDialog(owner), query_(std::make_unique<ado::TADOQuery>(nullptr, QStringLiteral("qStavka"))) {
    // A plain pointer to the query that query_ owns: don't delete it or keep it beyond the
    // dialog's life.
    qStavka = query_.get();
    qStavka->SetConnection(shellHooks().connMain);
    setWindowTitle(QStringLiteral("Prodaja"));
    auto* main = new QVBoxLayout(this);
    pcDodatno = new QTabWidget(this);
    auto* page = new QWidget;
    auto* p = new QVBoxLayout(page);
    p->addWidget(new QLabel(QStringLiteral("Opis:"), page));
    memOpis = new QPlainTextEdit(page);
    p->addWidget(memOpis);
    pcDodatno->addTab(page, QStringLiteral("&Dodatno"));
    main->addWidget(pcDodatno);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    btnPotvrdi = new QPushButton(QStringLiteral("&Potvrdi"), this);
    btnOdustani = new QPushButton(QStringLiteral("&Odustani"), this);
    buttons->addWidget(btnPotvrdi);
    buttons->addWidget(btnOdustani);
    main->addLayout(buttons);
    connect(btnPotvrdi, &QPushButton::clicked, this, [this] { btnPotvrdiClick(); });
    connect(btnOdustani, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

// Defined here, where TADOQuery is a complete type, because the header's unique_ptr sees only a
// forward declaration.
TfrmUnosDodatnoStavke::~TfrmUnosDodatnoStavke() = default;

void TfrmUnosDodatnoStavke::showEvent(QShowEvent* e) {
    TModalDialog::showEvent(e);
    // With a blank table name or ID no query is opened, and the box keeps the text it has.
    if (stavkeTablica.trimmed().isEmpty() || StavkeID.trimmed().isEmpty())
        return;
    Guard([this] {
        qStavka->SQL.SetText(QStringLiteral("SELECT ID, Opis FROM ") + stavkeTablica +
                             QStringLiteral(" WHERE ID = ") + QuotedStr(StavkeID));
        qStavka->Open();
        memOpis->setPlainText(qStavka->IsEmpty() ? QString()
                                                 : qStavka->FieldByName(QStringLiteral("Opis")).AsString());
    });
}

void TfrmUnosDodatnoStavke::btnPotvrdiClick() {
    Guard([this] {
        // If no row was loaded there is nothing to edit, and the dialog still closes with mrOk.
        if (qStavka->Active() && !qStavka->IsEmpty()) {
            qStavka->Edit();
            qStavka->FieldByName(QStringLiteral("Opis")).SetAsString(memOpis->toPlainText());
            qStavka->Post();
        }
    });
    done(mrOk);
}

} // namespace framework
