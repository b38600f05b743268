#include "framework/TDBEdit.h"

#include "framework/Guard.h"
#include "framework/NatpisPolja.h"
#include "platform/ado/TDataSource.h"

namespace framework {

TDBEdit::TDBEdit(QWidget* parent)
    : QLineEdit(parent), link_({.refresh = [this] { refresh(); },
                                .recordMoved =
                                    [this] {
                                        modified_ = false;
                                        refresh();
                                    },
                                .stateChanged =
                                    [this] {
                                        if (!link_.Editing())
                                            modified_ = false;
                                        refresh();
                                    },
                                .updateRecord = [this] { UpdateRecord(); }}) {
    connect(this, &QLineEdit::textEdited, this, [this] { Guard([this] { edited(); }); });
}

TDBEdit::~TDBEdit() = default;

void TDBEdit::refresh() {
    if (modified_)
        return;
    ado::TField* f = Field();
    // A flag in a text box reads as the 1 or 0 its caption asks for, never True/False.
    const QString text = !f            ? QString()
                         : JeIznos(*f) ? TekstIznosa(f->Value(), false)
                         : f->DataType() == ado::ftBoolean && !f->IsNull()
                             ? QString(f->AsBoolean() ? "1" : "0")
                             : f->Text();
    if (text == QLineEdit::text())
        return;
    setText(text);
    // A value the program puts into the box the user is in (a new row's proposed code) is
    // selected, as the box selects its text when entered, so that typing replaces it.
    if (hasFocus())
        selectAll();
}

void TDBEdit::edited() {
    if (!Field())
        return;
    if (!link_.Editing()) {
        const QString typed = text();
        if (!link_.Edit())
            return;
        setText(typed);
    }
    modified_ = true;
}

void TDBEdit::UpdateRecord() {
    if (!modified_)
        return;
    ado::TField* f = Field();
    modified_ = false;
    if (f && ado::InEditModes(f->DataSet()->State()))
        f->SetAsString(text());
}

void TDBEdit::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    Guard([this] { UpdateRecord(); });
}

} // namespace framework
