/*
 * Turns the short date format into an input mask and 1-based part positions, by which typed text
 * is read back as a date. Typing goes through textChanged, which starts editing if needed and has
 * Change store the date or Null; leaving the control runs DoExit, which stores again and asks
 * about a bad date. In the other direction the link's callbacks reach fieldEvent, which shows the
 * field's value. modified_ shields typed text from that refresh, and showing_ keeps displayed
 * values from counting as typing.
 */
#include "framework/TKWDateEdit.h"

#include "framework/Guard.h"
#include "framework/NumberText.h"
#include "framework/Poruke.h"
#include "platform/ado/TDataSet.h"

#include <QMouseEvent>

namespace framework {

namespace {
const QDate kZeroDate(1899, 12, 30);

int numberAt(const QString& text, int pos1, int len) {
    bool ok = false;
    const int v = text.mid(pos1 - 1, len).trimmed().toInt(&ok);
    return ok ? v : 0;
}
} // namespace

TKWDateEdit::Layout TKWDateEdit::layoutOf(const QString& shortDateFormat) {
    Layout l;
    QString fmt = shortDateFormat;
    fmt.remove(' ');
    const QString up = fmt.toUpper();
    QString mask = up;
    mask.replace("DD", "99").replace("D", "99").replace("MM", "99").replace("M", "99").replace("Y", "9");
    QString pattern = up;
    // Lower-case results keep the replacements apart: once DD has become dd, the rule for a single
    // D cannot hit it again. For d.M.yyyy. the mask is 99.99.9999. and the pattern dd.mm.gggg.,
    // giving day 1, month 4, year 7 and year length 4.
    pattern.replace("DD", "dd").replace("D", "dd").replace("MM", "mm").replace("M", "mm").replace("Y", "g");
    l.emptyMask = mask;
    l.posDan = pattern.indexOf("dd") + 1;
    l.posMjesec = pattern.indexOf("mm") + 1;
    l.posGodina = pattern.indexOf('g') + 1;
    l.lenGodina = static_cast<int>(pattern.count('g'));
    l.emptyText = mask;
    l.emptyText.replace('0', ' ').replace('9', ' ');
    return l;
}

TKWDateEdit::TKWDateEdit(QWidget* owner)
    : QLineEdit(owner), link_({.refresh = [this] { fieldEvent(); },
                               .recordMoved = [this] { PrikaziPolje(); },
                               .stateChanged =
                                   [this] {
                                       // Once the row has left editing, the typed text no longer
                                       // counts as changed, so fieldEvent may replace it with the
                                       // stored value. On entering editing the flag is left alone.
                                       if (!link_.Editing())
                                           modified_ = false;
                                       fieldEvent();
                                   }}) {
    fShortDateFmt = ShortDateFormat();
    fShortDateFmt.remove(' ');
    const Layout l = layoutOf(fShortDateFmt);
    posDan = l.posDan;
    posMjesec = l.posMjesec;
    posGodina = l.posGodina;
    lenGodina = l.lenGodina;
    fPrazniTxtDate = l.emptyText;
    fEditMask = l.emptyMask + QStringLiteral("; ");
    setInputMask(fEditMask);
    setText(fPrazniTxtDate);
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (showing_)
            return;
        // Focus separates typing from text set by code, which does not put the row into editing.
        // When editing is refused, the change is neither marked nor stored.
        if (hasFocus() && !pocinjeUredjivanje_ && !boundAndEditing() && source_.DataSet() &&
            !link_.DataField().isEmpty() && !zapocniUredjivanje())
            return;
        // Set before Change: a half-typed date stores Null, and a refresh following that write
        // would otherwise blank the digits typed so far.
        modified_ = true;
        Guard([this] { Change(); });
    });
    SetDate(QVariant());
    link_.SetDataSource(&source_);
}

QString TKWDateEdit::formatDate(const QDate& d) const {
    return d.toString(fShortDateFmt);
}

bool TKWDateEdit::IsValidDate(const QString& text) const {
    const int d = numberAt(text, posDan, 2);
    const int m = numberAt(text, posMjesec, 2);
    const int y = numberAt(text, posGodina, lenGodina);
    // The lower bound also rejects unfinished and two-digit years: 202 and 24 fail, so typing 2024
    // passes only at its last digit. QDate::isValid then catches days such as 31.4.
    return y >= 1910 && y <= 2099 && m >= 1 && m <= 12 && d >= 1 && d <= 31 && QDate::isValid(y, m, d);
}

// The standard short-date conversion: day, month and year at their places; a year of one
// or two digits is taken in the window 1950 to 2049.
QVariant TKWDateEdit::toDate(const QString& text) const {
    const int d = numberAt(text, posDan, 2);
    const int m = numberAt(text, posMjesec, 2);
    int y = numberAt(text, posGodina, lenGodina);
    // The number of characters decides, not the value: 49 becomes 2049 and 50 becomes 1950, while
    // 0024 stays the year 24.
    if (text.mid(posGodina - 1, lenGodina).trimmed().size() <= 2)
        y += y < 50 ? 2000 : 1900;
    const QDate date(y, m, d);
    return date.isValid() ? QVariant(date) : QVariant();
}

QVariant TKWDateEdit::Date() const {
    const QString text = Text();
    if (text == fPrazniTxtDate)
        return QVariant();
    // Reads more loosely than DateValid, which refuses the two-digit years accepted here. After
    // the message, a text that is no date gives the same empty result as a blank box.
    QVariant v = toDate(text);
    if (!v.isValid())
        ErrorBox(
            QStringLiteral(
                "Upisani datum je neispravan.\r\n\r\nTKWDateEdit.GetDate(%1)\r\n\r\n'%1' is not a valid date")
                .arg(text));
    return v;
}

QString TKWDateEdit::textOf(const QVariant& value, QDate* shown) const {
    QDate date;
    switch (value.typeId()) {
    case QMetaType::QDate:
        date = value.toDate();
        break;
    case QMetaType::QDateTime:
        date = value.toDateTime().date();
        break;
    default: {
        bool ok = false;
        const double n = value.toDouble(&ok);
        // A number counts days from the zero date, its fraction dropped: 45000.75 is 15.3.2023.
        // Null and non-numeric text fall back to the zero date, which shows as blank.
        date = ok && !value.isNull() ? kZeroDate.addDays(static_cast<qint64>(n)) : kZeroDate;
    }
    }
    if (shown)
        *shown = date;
    return !date.isValid() || date == kZeroDate ? fPrazniTxtDate : formatDate(date);
}

void TKWDateEdit::showText(const QString& text) {
    if (text == Text())
        return;
    showing_ = true;
    setText(text);
    showing_ = false;
}

void TKWDateEdit::SetDate(const QVariant& value) {
    QDate date;
    const QString text = textOf(value, &date);
    showText(text);
    modified_ = false;
    // The text decides, because for Null the date is the zero date, which would otherwise be
    // stored.
    if (boundAndEditing())
        writeField(text == fPrazniTxtDate ? QVariant() : QVariant(date));
}

void TKWDateEdit::PrikaziPolje() {
    modified_ = false;
    fieldEvent();
}

// The field may hold another value: shown unless the text was changed in the control.
void TKWDateEdit::fieldEvent() {
    if (modified_ || !source_.DataSet() || link_.DataField().isEmpty())
        return;
    const ado::TField* f = link_.Field();
    showText(textOf(f ? f->Value() : QVariant()));
}

bool TKWDateEdit::DateValid() const {
    const QString text = Text();
    return text == fPrazniTxtDate || IsValidDate(text);
}

void TKWDateEdit::SetDataSet(ado::TDataSet* dataSet) {
    source_.SetDataSet(dataSet);
    PrikaziPolje();
}

void TKWDateEdit::SetFieldName(const QString& name) {
    link_.SetDataField(name);
    PrikaziPolje();
}

bool TKWDateEdit::boundAndEditing() const {
    return source_.DataSet() && !link_.DataField().isEmpty() && ado::InEditModes(source_.DataSet()->State());
}

// A date typed into a row that is not being edited puts the row into editing (an empty list takes a
// new row), as a typed text box does, and keeps what was typed: the editing shows the field's own
// value first.
bool TKWDateEdit::zapocniUredjivanje() {
    const QString upisano = Text();
    const int pozicija = cursorPosition();
    pocinjeUredjivanje_ = true;
    bool uredjuje = false;
    Guard([&] { uredjuje = link_.Edit(); });
    pocinjeUredjivanje_ = false;
    if (!uredjuje)
        return false;
    // showText holds showing_ while it puts the typed text back, so the textChanged handler is not
    // entered again; the handler that called this then marks and stores the text.
    showText(upisano);
    setCursorPosition(pozicija);
    return true;
}

void TKWDateEdit::writeField(const QVariant& value) {
    ado::TField& f = source_.DataSet()->FieldByName(link_.DataField());
    if (f.Value() != value)
        f.SetValue(value);
}

void TKWDateEdit::Change() {
    if (!boundAndEditing())
        return;
    const QString text = Text();
    try {
        writeField(IsValidDate(text) ? toDate(text) : QVariant());
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception&) {
        writeField(QVariant());
    }
}

void TKWDateEdit::DoExit() {
    if (!modified_ || !boundAndEditing())
        return;
    const QString text = Text();
    try {
        if (text == fPrazniTxtDate) {
            writeField(QVariant());
            modified_ = false;
        } else if (IsValidDate(text)) {
            writeField(Date());
            modified_ = false;
        } else {
            // Null goes in before the question, so the field keeps no earlier date whatever the
            // answer. modified_ stays set: the bad text remains visible and the next exit checks
            // it again.
            writeField(QVariant());
            const int answer =
                AskYesNo(QStringLiteral("Upisni datum: %1 nije ispravan.\r\nMolim, upišite ispravni "
                                        "datum.\r\nŽelite li ponoviti upis?")
                             .arg(text),
                         MessageKind::Warning, QStringLiteral("Pozor"));
            if (answer == QMessageBox::Yes) {
                setFocus();
                setCursorPosition(0);
            }
        }
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        ErrorBox(QStringLiteral("Upisani datum je neispravan.\r\n\r\nTKWDateEdit.DoExit(%1)\r\n\r\n%2")
                     .arg(text, QString::fromUtf8(e.what())));
    }
}

void TKWDateEdit::mousePressEvent(QMouseEvent* e) {
    QLineEdit::mousePressEvent(e);
    if (Text() == fPrazniTxtDate)
        setCursorPosition(0);
}

void TKWDateEdit::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    // The field is written before exited is emitted, so listeners find the result there. Qt also
    // calls this when another window takes the focus, not only on Tab.
    Guard([this] { DoExit(); });
    emit exited();
}

} // namespace framework
