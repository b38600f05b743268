#include "framework/PoljaPostavki.h"

#include "framework/NatpisPolja.h"
#include "framework/ShellHooks.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/SqlLiteral.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QUuid>
#include <QVBoxLayout>
#include <stdexcept>

namespace framework {

namespace {
// A settings date shown empty (its minimum) takes a typed date: the first digit starts from
// today's date with the day section chosen, so "01.01.2026" or "01012026" types over it
// section by section (an empty date edit would keep the digits as text it cannot read).
class DatumPostavke : public QDateEdit {
public:
    using QDateEdit::QDateEdit;

protected:
    void keyPressEvent(QKeyEvent* e) override {
        const bool znamenka = !e->text().isEmpty() && e->text().at(0).isDigit();
        if (!znamenka && e->text() == QLatin1String(".") && presaoSam_) {
            // A full day or month moved on by itself: its point is already behind it.
            presaoSam_ = false;
            return;
        }
        if (znamenka && date() == minimumDate()) {
            setDate(QDate::currentDate());
            setCurrentSection(QDateTimeEdit::DaySection);
            setSelectedSection(QDateTimeEdit::DaySection);
        } else if (znamenka && lineEdit()->selectedText().isEmpty() && !nastavljaSekciju_) {
            // The first digit of a section reached by its point replaces what it shows.
            setSelectedSection(currentSection());
        }
        const Section prije = currentSection();
        if (znamenka && prije == DaySection)
            dan_ = (nastavljaSekciju_ && zadnjaSekcija_ == DaySection ? dan_ : QString()) + e->text().at(0);
        QDateEdit::keyPressEvent(e);
        // The typed month cuts a day it cannot hold in the year shown meanwhile (29.02 while
        // today's year is no leap year); once the typed year is whole and holds it, the date
        // takes the typed day back.
        if (znamenka && prije == YearSection && sectionText(YearSection).size() == 4 && !dan_.isEmpty()) {
            const QDate d = date();
            const int dan = dan_.toInt();
            if (d.day() != dan && QDate::isValid(d.year(), d.month(), dan))
                setDate(QDate(d.year(), d.month(), dan));
        }
        nastavljaSekciju_ = znamenka;
        if (znamenka)
            zadnjaSekcija_ = prije;
        presaoSam_ = znamenka && currentSection() != prije;
    }

private:
    bool nastavljaSekciju_ = false;
    bool presaoSam_ = false;
    // The digits typed into the day section, and the section of the last digit.
    QString dan_;
    Section zadnjaSekcija_ = NoSection;
};

// The text of a column's value in its box. A numeric column arrives as the program's money
// type (a double past four decimals): a decimal number shows with the decimal comma, two to
// four decimals (every decimal a double has past the fourth), a whole number field as its
// digits.
QString tekstVrijednosti(const PoljePostavke& p, const QVariant& v) {
    if (v.isNull() || !v.isValid())
        return {};
    if (v.metaType() == QMetaType::fromType<rtl::Currency>()) {
        const rtl::Currency c = v.value<rtl::Currency>();
        if (p.vrsta == VrstaPolja::Broj && !c.hasFraction())
            return QString::number(c.truncated());
        return TekstIznosa(v, false);
    }
    if (p.vrsta == VrstaPolja::Iznos && (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float)) {
        QString s = QString::number(v.toDouble(), 'f', 10);
        while (s.endsWith(QLatin1Char('0')) && s.size() - s.indexOf(QLatin1Char('.')) > 3)
            s.chop(1);
        if (s == QLatin1String("-0.00"))
            s.remove(0, 1);
        return s.replace(QLatin1Char('.'), QLatin1Char(','));
    }
    return v.toString();
}

} // namespace

// A typed decimal number as the SQL literal of exactly its digits ("1.234,5" -> "1234.5",
// "0,50" -> "0.50", "12.5" -> "12.5": dots before a comma group thousands), so that the column
// rounds it once to its own decimals; empty when the text is no number.
QString DecimalniLiteral(const QString& tekst) {
    QString s = tekst.trimmed();
    s.remove(QLatin1Char(' '));
    if (s.contains(QLatin1Char(','))) {
        s.remove(QLatin1Char('.'));
        s.replace(QLatin1Char(','), QLatin1Char('.'));
    }
    static const QRegularExpression broj(QStringLiteral("^[+-]?([0-9]+(\\.[0-9]*)?|\\.[0-9]+)$"));
    return broj.match(s).hasMatch() ? s : QString();
}

QList<QVariant> UcitajPostavke(ado::TADOConnection& conn, const QString& tablica, const QString& uvjet,
                               const QList<PoljePostavke>& polja) {
    QStringList stupci;
    for (const PoljePostavke& p : polja)
        stupci << QString::fromLatin1(p.stupac);
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText("SELECT " + stupci.join(", ") + " FROM " + tablica + " WHERE " + uvjet + " LIMIT 1");
    q.Open();
    QList<QVariant> r;
    for (const PoljePostavke& p : polja)
        r << (q.Eof() ? QVariant() : q.FieldByName(p.stupac).AsVariant());
    return r;
}

QString NaslovPolja(const PoljePostavke& p) {
    if (p.naslov && *p.naslov)
        return QString::fromUtf8(p.naslov);
    QString s = QString::fromUtf8(p.natpis).trimmed();
    if (s.endsWith(QLatin1Char(':')))
        s.chop(1);
    return s;
}

void SpremiPostavke(ado::TADOConnection& conn, const QString& tablica, const QString& uvjet,
                    const QList<PoljePostavke>& polja, const QList<QVariant>& vrijednosti) {
    // A window whose opening could not find or make the user's row has no row to write.
    if (uvjet.trimmed().isEmpty())
        throw std::runtime_error(
            "Postavke nisu spremljene: prozor pri otvaranju nije učitao vaš redak postavki.");
    QStringList dodjele;
    for (int i = 0; i < polja.size(); ++i) {
        const PoljePostavke& p = polja[i];
        const QVariant v = vrijednosti.value(i);
        QString izraz = "NULL";
        switch (p.vrsta) {
        case VrstaPolja::Tekst:
        case VrstaPolja::Memo:
        case VrstaPolja::Popis:
            if (!v.toString().isEmpty())
                izraz = rtl::QuotedStr(v.toString());
            break;
        case VrstaPolja::Broj:
            if (!v.toString().trimmed().isEmpty()) {
                bool ok = false;
                const int n = v.toString().trimmed().toInt(&ok);
                if (!ok)
                    throw std::runtime_error(
                        QString("Polje \"%1\" mora biti cijeli broj.").arg(NaslovPolja(p)).toStdString());
                izraz = QString::number(n);
            }
            break;
        case VrstaPolja::Datum:
            if (v.toDate().isValid())
                izraz = rtl::QuotedStr(v.toDate().toString(Qt::ISODate)) + "::timestamp";
            break;
        case VrstaPolja::DaNe:
            izraz = v.toBool() ? "1" : "0";
            break;
        case VrstaPolja::Sifra:
        case VrstaPolja::Gumbi:
            if (!v.toString().isEmpty()) {
                const QUuid id(v.toString());
                if (id.isNull())
                    throw std::runtime_error(
                        QString("Polje \"%1\" nema ispravan izbor.").arg(NaslovPolja(p)).toStdString());
                izraz = rtl::QuotedStr(id.toString(QUuid::WithoutBraces)) + "::uuid";
            }
            break;
        case VrstaPolja::Iznos:
            if (!v.toString().trimmed().isEmpty()) {
                izraz = DecimalniLiteral(v.toString());
                if (izraz.isEmpty())
                    throw std::runtime_error(
                        QString("Polje \"%1\" mora biti broj.").arg(NaslovPolja(p)).toStdString());
            }
            break;
        }
        dodjele << QString::fromLatin1(p.stupac) + " = " + izraz;
    }
    conn.Execute("UPDATE " + tablica + " SET " + dodjele.join(", ") + " WHERE " + uvjet);
    // The session shows the saved row once it holds: at once, or after the commit of the
    // transaction it is written in (a rollback leaves the row as it was read).
    conn.AfterTransaction([tablica](bool potvrdjena) {
        if (potvrdjena && shellHooks().PostavkeModulaSpremljene.isSet())
            shellHooks().PostavkeModulaSpremljene(tablica);
    });
}

void DodajPolja(QFormLayout* forma, const QList<PoljePostavke>& polja, ado::TADOConnection* conn) {
    for (const PoljePostavke& p : polja) {
        QWidget* w = nullptr;
        switch (p.vrsta) {
        case VrstaPolja::Tekst:
        case VrstaPolja::Broj:
            w = new QLineEdit;
            break;
        case VrstaPolja::Datum: {
            auto* d = new DatumPostavke;
            d->setDisplayFormat("dd.MM.yyyy");
            d->setCalendarPopup(true);
            d->setSpecialValueText(" ");
            d->setMinimumDate(QDate(1900, 1, 1));
            w = d;
            break;
        }
        case VrstaPolja::DaNe:
            w = new QCheckBox;
            break;
        case VrstaPolja::Iznos:
            w = new QLineEdit;
            break;
        case VrstaPolja::Memo:
            w = new QPlainTextEdit;
            break;
        case VrstaPolja::Gumbi: {
            w = new QWidget;
            auto* red = new QHBoxLayout(w);
            red->setContentsMargins(0, 0, 0, 0);
            auto* grupa = new QButtonGroup(w);
            if (conn && p.popis) {
                ado::TADOQuery q;
                q.SetConnection(conn);
                q.SQL.SetText(QString::fromUtf8(p.popis));
                q.Open();
                for (; !q.Eof(); q.Next()) {
                    auto* b = new QRadioButton(q.Fields(1).AsString(), w);
                    b->setObjectName(QString::fromLatin1(p.stupac) + '_' + q.Fields(1).AsString());
                    b->setProperty("id", QUuid(q.Fields(0).AsString()).toString(QUuid::WithoutBraces));
                    grupa->addButton(b);
                    red->addWidget(b);
                }
            }
            red->addStretch();
            break;
        }
        case VrstaPolja::Popis:
        case VrstaPolja::Sifra: {
            auto* c = new QComboBox;
            c->addItem(QString(), QString());
            if (conn && p.popis) {
                ado::TADOQuery q;
                q.SetConnection(conn);
                q.SQL.SetText(QString::fromUtf8(p.popis));
                q.Open();
                for (; !q.Eof(); q.Next())
                    c->addItem(q.Fields(1).AsString(),
                               p.vrsta == VrstaPolja::Popis
                                   ? q.Fields(0).AsString()
                                   : QUuid(q.Fields(0).AsString()).toString(QUuid::WithoutBraces));
            }
            w = c;
            break;
        }
        }
        w->setObjectName(QString::fromLatin1(p.stupac));
        forma->addRow(QString::fromUtf8(p.natpis), w);
    }
}

void PostaviVrijednosti(QWidget* forma, const QList<PoljePostavke>& polja,
                        const QList<QVariant>& vrijednosti) {
    for (int i = 0; i < polja.size(); ++i) {
        QWidget* w = forma->findChild<QWidget*>(QString::fromLatin1(polja[i].stupac));
        const QVariant v = vrijednosti.value(i);
        if (polja[i].vrsta == VrstaPolja::Gumbi) {
            const QString id = v.isNull() ? QString() : QUuid(v.toString()).toString(QUuid::WithoutBraces);
            const QList<QRadioButton*> gumbi = w->findChildren<QRadioButton*>();
            QRadioButton* izabran = gumbi.isEmpty() ? nullptr : gumbi.first();
            for (QRadioButton* b : gumbi)
                if (!id.isEmpty() && b->property("id").toString() == id)
                    izabran = b;
            if (izabran)
                izabran->setChecked(true);
        } else if (auto* e = qobject_cast<QLineEdit*>(w))
            e->setText(tekstVrijednosti(polja[i], v));
        else if (auto* d = qobject_cast<QDateEdit*>(w))
            d->setDate(v.toDate().isValid() ? v.toDate() : d->minimumDate());
        else if (auto* c = qobject_cast<QCheckBox*>(w))
            c->setChecked(v.toInt() == 1 || v.toBool());
        else if (auto* m = qobject_cast<QPlainTextEdit*>(w))
            m->setPlainText(v.toString());
        else if (auto* c = qobject_cast<QComboBox*>(w)) {
            const bool sifra = polja[i].vrsta == VrstaPolja::Sifra;
            const QString id = v.isNull() ? QString()
                               : sifra    ? QUuid(v.toString()).toString(QUuid::WithoutBraces)
                                          : v.toString();
            int i = c->findData(id);
            if (i < 0) {
                // A stored ID that the list no longer shows stays as it is.
                c->addItem(id, id);
                i = c->count() - 1;
            }
            c->setCurrentIndex(i);
        }
    }
}

QList<QVariant> ProcitajVrijednosti(QWidget* forma, const QList<PoljePostavke>& polja) {
    QList<QVariant> r;
    for (const PoljePostavke& p : polja) {
        QWidget* w = forma->findChild<QWidget*>(QString::fromLatin1(p.stupac));
        if (p.vrsta == VrstaPolja::Gumbi) {
            QString id;
            for (QRadioButton* b : w->findChildren<QRadioButton*>())
                if (b->isChecked())
                    id = b->property("id").toString();
            r << id;
        } else if (auto* e = qobject_cast<QLineEdit*>(w))
            r << e->text();
        else if (auto* d = qobject_cast<QDateEdit*>(w))
            r << (d->date() == d->minimumDate() ? QVariant(QDate()) : QVariant(d->date()));
        else if (auto* c = qobject_cast<QCheckBox*>(w))
            r << c->isChecked();
        else if (auto* m = qobject_cast<QPlainTextEdit*>(w))
            r << m->toPlainText();
        else if (auto* c = qobject_cast<QComboBox*>(w))
            r << c->currentData().toString();
        else
            r << QVariant();
    }
    return r;
}

QList<PoljePostavke> DodajStranice(QTabWidget* stranice, const QList<StranicaPostavki>& opis,
                                   ado::TADOConnection* conn) {
    QList<PoljePostavke> sva;
    for (const StranicaPostavki& st : opis) {
        auto* stranica = new QWidget;
        auto* sl = new QVBoxLayout(stranica);
        for (const GrupaPostavki& g : st.grupe) {
            QWidget* okvir = *g.naslov ? new QGroupBox(QString::fromUtf8(g.naslov)) : new QWidget;
            DodajPolja(new QFormLayout(okvir), g.polja, conn);
            sl->addWidget(okvir);
            sva += g.polja;
        }
        sl->addStretch();
        stranice->addTab(stranica, QString::fromUtf8(st.naslov));
    }
    return sva;
}

} // namespace framework
