#include "framework/TKWLookupEdit.h"

#include "framework/Cursor.h"
#include "framework/FormHelpers.h"
#include "framework/Guard.h"
#include "framework/ModalResult.h"
#include "framework/NatpisPolja.h"
#include "framework/Poruke.h"
#include "framework/TfrmLookupForm.h"
#include "platform/ado/EAbort.h"
#include "platform/ado/TDataSet.h"

#include <QAction>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPainter>
#include <QScopedValueRollback>

namespace framework {

LookupTarget ResolveLookup(ado::TDataSet* dataSet, const QString& fieldName, ado::TDataSet* lookupDataSet,
                           const QString& resultField, const QString& resultField2) {
    LookupTarget t;
    if (lookupDataSet) {
        t.lookupDataSet = lookupDataSet;
        t.resultField = resultField;
        t.resultField2 = resultField2;
        t.keyField = fieldName;
        t.lookupKeyField = QStringLiteral("ID");
    } else {
        ado::TField& f = dataSet->FieldByName(fieldName);
        t.lookupDataSet = f.LookupDataSet;
        t.resultField = f.LookupResultField;
        t.resultField2 = resultField2;
        t.keyField = f.KeyFields;
        t.lookupKeyField = f.LookupKeyFields;
    }
    if (!t.lookupDataSet)
        throw std::runtime_error("Lookup data set not assigned");
    if (!t.lookupDataSet->Active()) {
        HourglassCursor();
        try {
            t.lookupDataSet->Open();
        } catch (...) {
            NormalCursor();
            throw;
        }
        NormalCursor();
    }
    return t;
}

namespace {
// A small down arrow: the sign of a list that opens.
QIcon strelicaPopisa() {
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 70, 70));
    p.drawPolygon(QPolygonF({QPointF(3.5, 5.5), QPointF(12.5, 5.5), QPointF(8, 11)}));
    p.end();
    return QIcon(pm);
}
} // namespace

TKWLookupEdit::TKWLookupEdit(QWidget* owner)
    : QLineEdit(owner), link_({.refresh =
                                   [this] {
                                       if (!writing_)
                                           PrikaziPolje();
                                   },
                               // A save takes the typed text as leaving the edit does; a text
                               // refused in words keeps the row in editing.
                               .updateRecord =
                                   [this] {
                                       if (!PotvrdiUpisano())
                                           ado::Abort();
                                   }}) {
    link_.SetDataSource(&source_);
    gumbPopisa_ = addAction(strelicaPopisa(), QLineEdit::TrailingPosition);
    gumbPopisa_->setObjectName(QStringLiteral("actPopis"));
    gumbPopisa_->setToolTip(QStringLiteral("Odaberi s popisa (F8 ili Alt+strelica dolje)"));
    connect(gumbPopisa_, &QAction::triggered, this, [this] {
        if (isReadOnly())
            return;
        setFocus();
        Guard([this] { openDialog(); });
    });
    connect(this, &QLineEdit::editingFinished, this, [this] { Guard([this] { PotvrdiUpisano(); }); });
}

QString TKWLookupEdit::Natpis() const {
    // The label may stand a level or two above, beside the row that holds this edit and its pair;
    // a pair's second edit shares the label of the first.
    for (const QWidget* oznaceni : {static_cast<const QWidget*>(this), static_cast<const QWidget*>(Pair)}) {
        if (!oznaceni)
            continue;
        for (const QWidget* w = parentWidget(); w; w = w->parentWidget())
            for (const QLabel* l : w->findChildren<QLabel*>())
                if (l->buddy() == oznaceni) {
                    QString t = l->text();
                    t.remove(QLatin1Char('&'));
                    t = t.trimmed();
                    if (t.endsWith(QLatin1Char(':')))
                        t.chop(1);
                    if (!t.isEmpty())
                        return t;
                }
    }
    ado::TDataSet* ds = source_.DataSet();
    const ado::TField* f = ds ? ds->FindField(link_.DataField()) : nullptr;
    if (f)
        return NatpisPolja(*f);
    return LookupResultField.isEmpty() ? QStringLiteral("Odabir") : NatpisPolja(LookupResultField);
}

void TKWLookupEdit::PrikaziPolje() {
    if (!source_.DataSet() || link_.DataField().isEmpty())
        return;
    const ado::TField* f = link_.Field();
    QString text;
    // The paired edit shows the second result field of the same row; it is left alone when
    // no second field is named.
    QString text2;
    const bool pair = Pair && !LookupResultField2.isEmpty();
    try {
        if (f && !LookupDataSet) {
            text = f->Text();
            // A lookup field over one key: the second field of the row its key names.
            if (pair && f->Lookup() && f->LookupDataSet && f->DataSet() && !f->KeyFields.contains(u';')) {
                try {
                    const QVariant key = f->DataSet()->FieldByName(f->KeyFields).Value();
                    if (!key.isNull())
                        text2 =
                            f->LookupDataSet->Lookup(f->LookupKeyFields, key, LookupResultField2).toString();
                } catch (const std::exception&) {
                    text2.clear();
                }
            }
        } else if (f && !f->IsNull()) {
            if (!LookupDataSet->Active())
                LookupDataSet->Open();
            const ado::TField& id = LookupDataSet->FieldByName(QStringLiteral("ID"));
            if (id.Value() == f->Value() || LookupDataSet->Locate(QStringLiteral("ID"), f->Value())) {
                text = LookupDataSet->FieldByName(LookupResultField).AsString();
                if (pair)
                    text2 = LookupDataSet->FieldByName(LookupResultField2).AsString();
            }
        }
    } catch (const std::exception&) {
        text.clear();
        text2.clear();
    }
    prikazano_ = text;
    upisano_ = false;
    if (text != QLineEdit::text())
        setText(text);
    // A pair bound to the same key: the edit that writes the key shows what is being typed.
    const auto* drugi = qobject_cast<const TKWLookupEdit*>(Pair);
    if (pair && text2 != Pair->text() && !(drugi && drugi->writing_))
        Pair->setText(text2);
}

void TKWLookupEdit::SetDataSet(ado::TDataSet* ds) {
    source_.SetDataSet(ds);
}

void TKWLookupEdit::SetFieldName(const QString& name) {
    link_.SetDataField(name);
}

void TKWLookupEdit::writeKey(const QString& keyField, const QVariant& value) {
    const QScopedValueRollback<bool> own(writing_, true);
    source_.DataSet()->FieldByName(keyField).SetValue(value);
}

void TKWLookupEdit::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Down && (e->modifiers() & Qt::AltModifier)) {
        if (!isReadOnly())
            Guard([this] { openDialog(); });
        e->accept();
        return;
    }
    // Select all takes the whole text, not the completion's tail, so what is typed next replaces it;
    // its key's release is no typed letter even when Ctrl was let go first.
    if (e->matches(QKeySequence::SelectAll)) {
        selectAll();
        odabirSvega_ = e->key();
        e->accept();
        return;
    }
    if (FCrtica && e->key() != Qt::Key_Backspace)
        end(false);
    Oznaceno = hasSelectedText();
    QLineEdit::keyPressEvent(e);
}

void TKWLookupEdit::keyReleaseEvent(QKeyEvent* e) {
    QLineEdit::keyReleaseEvent(e);
    if (e->isAutoRepeat())
        return;
    const int key = e->key();
    if (odabirSvega_ != 0 && key == odabirSvega_) {
        odabirSvega_ = 0;
        emit keyUp(key, e->modifiers());
        return;
    }
    // A letter held with Ctrl, Alt or Meta is a shortcut (Ctrl+A selects the whole text to type
    // over it), not a typed letter; Ctrl and Alt together are AltGr, which types one.
    const Qt::KeyboardModifiers m = e->modifiers();
    const bool precac =
        (m & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) &&
        (m & (Qt::ControlModifier | Qt::AltModifier)) != (Qt::ControlModifier | Qt::AltModifier);
    const bool takesPart = key == Qt::Key_Backspace || key == Qt::Key_Delete || key == Qt::Key_F8 ||
                           (!precac && !e->text().isEmpty() && e->text()[0].isPrint());
    if (takesPart && !isReadOnly())
        Guard([&] { KeyUp(key); });
    emit keyUp(key, e->modifiers());
}

void TKWLookupEdit::KeyUp(int key) {
    upisano_ = true;
    ado::TDataSet* const dataSet = source_.DataSet();
    const bool bound = dataSet != nullptr;
    if (bound && (key == Qt::Key_F12 || key == Qt::Key_PageDown))
        return;
    if (key == Qt::Key_F8) {
        openDialog();
        return;
    }
    if (bound && !ado::InEditModes(dataSet->State())) {
        const QScopedValueRollback<bool> own(writing_, true);
        dataSet->Edit();
    }
    const LookupTarget t =
        ResolveLookup(dataSet, link_.DataField(), LookupDataSet, LookupResultField, LookupResultField2);
    QString typed = text();
    if (key == Qt::Key_Backspace && Oznaceno)
        typed.chop(1);
    const int options = ado::loCaseInsensitive | ado::loPartialKey;
    // Letters typed after a shown row's whole text begin a new search with what was typed.
    if (!prikazano_.isEmpty() && typed.size() > prikazano_.size() && typed.startsWith(prikazano_) &&
        !t.lookupDataSet->Locate(t.resultField, typed, options))
        typed = typed.mid(prikazano_.size());
    // A row's mark ("Oznaka") typed: the text stays as typed, the row is chosen.
    if (t.lookupDataSet->FindField(QStringLiteral("Oznaka")) &&
        !t.lookupDataSet->Locate(t.resultField, typed, options) &&
        t.lookupDataSet->Locate(QStringLiteral("Oznaka"), typed, options)) {
        if (typed != text())
            setText(typed);
        if (bound)
            writeKey(t.keyField, t.lookupDataSet->FieldByName(t.lookupKeyField).Value());
        return;
    }
    bool cut = false;
    while (!typed.isEmpty()) {
        if (t.lookupDataSet->Locate(t.resultField, typed, options))
            break;
        typed.chop(1);
        cut = true;
    }
    // The text begins no row (from its first letter or from a later one): a bound edit keeps every
    // letter as typed and its key is emptied, so that neither the text nor the key silently names
    // the row its first letters began ("Grad Zagreb" is not cut back to "Grad", which is "Gradac");
    // leaving it refuses the text in words. An unbound edit, whose form reads the list's row
    // whenever it shows a text, is cut back to the letters that begin that row, or emptied.
    if (bound && cut) {
        prikazano_.clear();
        if (Pair)
            Pair->clear();
        if (!dataSet->FieldByName(t.keyField).IsNull())
            writeKey(t.keyField, QVariant());
        return;
    }
    if (typed.isEmpty()) {
        prikazano_.clear();
        if (!bound)
            setText(QString());
        if (Pair)
            Pair->clear();
        if (bound)
            writeKey(t.keyField, QVariant());
        return;
    }
    auto second = [&] {
        return t.resultField2.isEmpty() ? QString() : t.lookupDataSet->FieldByName(t.resultField2).AsString();
    };
    if (cut) {
        setText(typed);
        end(false);
        if (Pair)
            Pair->setText(second());
        return;
    }
    const int n = static_cast<int>(typed.size());
    const QString found = t.lookupDataSet->FieldByName(t.resultField).AsString();
    prikazano_ = found;
    setText(found);
    if (Pair)
        Pair->setText(second());
    setSelection(n, static_cast<int>(found.size()) - n);
    if (bound)
        writeKey(t.keyField, t.lookupDataSet->FieldByName(t.lookupKeyField).Value());
}

bool TKWLookupEdit::PotvrdiUpisano() {
    ado::TDataSet* const dataSet = source_.DataSet();
    // Only a text the user typed or pasted since the edit last showed a row is looked at.
    const bool upisano = upisano_ || isModified();
    upisano_ = false;
    if (!upisano || writing_ || isReadOnly() || !dataSet || link_.DataField().isEmpty() ||
        !ado::InEditModes(dataSet->State()))
        return true;
    if (!LookupDataSet) {
        const ado::TField* f = dataSet->FindField(link_.DataField());
        if (!f || !f->Lookup() || !f->LookupDataSet)
            return true;
    }
    const LookupTarget t =
        ResolveLookup(dataSet, link_.DataField(), LookupDataSet, LookupResultField, LookupResultField2);
    const QString typed = text().trimmed();
    const QVariant key = dataSet->FieldByName(t.keyField).Value();
    QString chosen;
    if (!key.isNull() && t.lookupDataSet->Locate(t.lookupKeyField, key))
        chosen = t.lookupDataSet->FieldByName(t.resultField).AsString();
    if (typed.isEmpty() || typed.compare(chosen.trimmed(), Qt::CaseInsensitive) == 0)
        return true;
    const ado::TField* oznaka = t.lookupDataSet->FindField(QStringLiteral("Oznaka"));
    QVariant equal, begins;
    int beginning = 0;
    for (t.lookupDataSet->First(); !t.lookupDataSet->Eof(); t.lookupDataSet->Next()) {
        const QString naziv = t.lookupDataSet->FieldByName(t.resultField).AsString().trimmed();
        const QVariant id = t.lookupDataSet->FieldByName(t.lookupKeyField).Value();
        if (naziv.compare(typed, Qt::CaseInsensitive) == 0 ||
            (oznaka && oznaka->AsString().trimmed().compare(typed, Qt::CaseInsensitive) == 0)) {
            equal = id;
            break;
        }
        if (naziv.startsWith(typed, Qt::CaseInsensitive)) {
            begins = id;
            ++beginning;
        }
    }
    const QVariant found = equal.isValid() ? equal : (beginning == 1 ? begins : QVariant());
    if (found.isValid()) {
        writeKey(t.keyField, found);
        PrikaziPolje();
        return true;
    }
    PrikaziPolje();
    WarningBox(
        QStringLiteral("\"") + typed + QStringLiteral("\" ") +
        (beginning > 1 ? QStringLiteral("odgovara više stavki popisa") : QStringLiteral("nije na popisu")) +
        QStringLiteral(" \"") + Natpis() + QStringLiteral("\": odaberite stavku s popisa (F8)."));
    setFocus();
    return false;
}

void TKWLookupEdit::openDialog() {
    ado::TDataSet* const dataSet = source_.DataSet();
    TfrmLookupForm dlg;
    dlg.ColumnWidths = ColumnWidths;
    LookupTarget t;
    if (!dataSet) {
        dlg.setWindowTitle(Natpis());
        t.lookupDataSet = LookupDataSet;
        t.resultField = LookupResultField;
        t.resultField2 = LookupResultField2;
        dlg.LookupResultField = LookupResultField;
    } else {
        t = ResolveLookup(dataSet, link_.DataField(), LookupDataSet, LookupResultField, LookupResultField2);
        dlg.setWindowTitle(Natpis());
        try {
            const QScopedValueRollback<bool> own(writing_, true);
            if (!ado::InEditModes(dataSet->State()))
                dataSet->Edit();
        } catch (...) {
        }
        dlg.Field = dataSet->FindField(t.keyField);
        dlg.LookupKeyField = t.lookupKeyField;
        dlg.LookupResultField = t.resultField;
    }
    dlg.SetLookupDataSet(t.lookupDataSet);
    if (ShowModal(dlg) == mrOk) {
        prikazano_ = t.lookupDataSet->FieldByName(t.resultField).AsString();
        setText(prikazano_);
        if (Pair && !t.resultField2.isEmpty())
            Pair->setText(t.lookupDataSet->FieldByName(t.resultField2).AsString());
        PosaljiTipku(Qt::Key_Tab);
    } else {
        setFocus();
    }
}

} // namespace framework
