#include "masterdata/Polja.h"

#include "framework/FieldLink.h"
#include "framework/Guard.h"
#include "framework/TfrmInheritForm.h"
#include "platform/ado/TDataSet.h"
#include "platform/ado/TDataSource.h"
#include "platform/ado/TField.h"

#include <QDateTime>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QTabWidget>
#include <QWidget>
#include <stdexcept>

namespace masterdata {

Stranice::Stranice(framework::TfrmInheritForm* forma, QTabWidget* kartice)
    : forma_(forma), kartice_(kartice) {}

QWidget* Stranice::Stranica(const QString& naziv) {
    QWidget*& s = stranice_[naziv];
    if (!s) {
        s = new QWidget;
        s->setObjectName("ts" + QString(naziv).remove(' ').remove('-').remove('/'));
        kartice_->addTab(s, naziv);
    }
    return s;
}

void Stranice::Dodaj(const QString& naziv, QWidget* stranica) {
    stranice_.insert(naziv, stranica);
    kartice_->setTabText(kartice_->indexOf(stranica), naziv);
}

QWidget* Stranice::Grupa(const QString& mjesto) {
    const qsizetype crta = mjesto.indexOf('|');
    if (crta < 0)
        return Stranica(mjesto);
    QWidget*& g = stranice_[mjesto];
    if (!g) {
        QWidget* s = Stranica(mjesto.left(crta));
        auto* okvir = new QGroupBox(mjesto.mid(crta + 1), s);
        okvir->setObjectName("grp" + QString(mjesto.mid(crta + 1)).remove(' ').remove(':').remove('.'));
        new QFormLayout(okvir);
        if (!s->layout())
            new QFormLayout(s);
        if (auto* l = qobject_cast<QFormLayout*>(s->layout()))
            l->addRow(okvir);
        else
            s->layout()->addWidget(okvir);
        g = okvir;
    }
    return g;
}

namespace {

// A time of day bound to a date-time column, typed through the mask "99:99" and kept on 1 January
// 1900 (the zero date would read as no date); an empty box clears the column.
class VrijemeEdit : public QLineEdit {
public:
    VrijemeEdit(QWidget* roditelj, ado::TDataSource* ds, const char* polje)
        : QLineEdit(roditelj), link_({.refresh = [this] { prikazi(); },
                                      .recordMoved =
                                          [this] {
                                              izmijenjen_ = false;
                                              prikazi();
                                          },
                                      .stateChanged =
                                          [this] {
                                              if (!link_.Editing())
                                                  izmijenjen_ = false;
                                              prikazi();
                                          },
                                      .updateRecord = [this] { upisi(); }}) {
        setObjectName(QStringLiteral("edt") + QLatin1String(polje));
        setInputMask(QStringLiteral("99:99;_"));
        link_.SetDataSource(ds);
        link_.SetDataField(QString::fromLatin1(polje));
        connect(this, &QLineEdit::textEdited, this, [this] {
            framework::Guard([this] {
                if (!link_.Editing()) {
                    const QString upisano = text();
                    const int kursor = cursorPosition();
                    if (!link_.Edit())
                        return;
                    setText(upisano);
                    setCursorPosition(kursor);
                }
                izmijenjen_ = true;
            });
        });
        connect(this, &QLineEdit::editingFinished, this, [this] { framework::Guard([this] { upisi(); }); });
    }

private:
    void prikazi() {
        if (izmijenjen_)
            return;
        ado::TField* f = link_.Field();
        setText(!f || f->IsNull() ? QString() : f->AsDateTime().time().toString(QStringLiteral("hh:mm")));
        // Typing starts at the hours, not after the mask's end.
        setCursorPosition(0);
    }
    void upisi() {
        ado::TField* f = link_.Field();
        if (!izmijenjen_ || !f || !ado::InEditModes(f->DataSet()->State()))
            return;
        const QString t = text().trimmed();
        const bool prazno = t.isEmpty() || t == QLatin1String(":");
        const QTime v = QTime::fromString(t, QStringLiteral("hh:mm"));
        izmijenjen_ = false;
        // A time that is no time is refused: the box shows again what the column holds.
        if (!prazno && !v.isValid()) {
            prikazi();
            throw std::runtime_error(("Vrijeme '" + t + "' nije ispravno.").toStdString());
        }
        if (prazno)
            f->Clear();
        else
            f->SetAsDateTime(QDateTime(QDate(1900, 1, 1), v));
    }
    bool izmijenjen_ = false;
    framework::FieldLink link_;
};

// The last row of a form layout moves beside the control of the row above it, under that row's
// caption.
void uzPrethodni(QWidget* panel) {
    // The panel's rows, or those of its part for rows when it is laid out otherwise.
    auto* l = qobject_cast<QFormLayout*>(panel->layout());
    if (!l)
        if (auto* redovi = panel->findChild<QWidget*>(QStringLiteral("pnlPolja"), Qt::FindDirectChildrenOnly))
            l = qobject_cast<QFormLayout*>(redovi->layout());
    if (!l || l->rowCount() < 2)
        return;
    const int zadnji = l->rowCount() - 1;
    const QFormLayout::TakeRowResult novi = l->takeRow(zadnji);
    const QFormLayout::TakeRowResult prethodni = l->takeRow(zadnji - 1);
    auto* red = new QWidget;
    auto* h = new QHBoxLayout(red);
    h->setContentsMargins(0, 0, 0, 0);
    for (const QFormLayout::TakeRowResult& r : {prethodni, novi})
        if (r.fieldItem && r.fieldItem->widget())
            h->addWidget(r.fieldItem->widget());
    if (novi.labelItem)
        delete novi.labelItem->widget();
    QWidget* natpis = prethodni.labelItem ? prethodni.labelItem->widget() : nullptr;
    for (QLayoutItem* i : {novi.labelItem, novi.fieldItem, prethodni.labelItem, prethodni.fieldItem})
        delete i;
    l->insertRow(zadnji - 1, natpis, red);
}

} // namespace

void Stranice::Vezi(ado::TDataSource* ds, const Polje& p) {
    QWidget* s = Grupa(QString::fromUtf8(p.stranica));
    const QString natpis = QString::fromUtf8(p.natpis);
    switch (p.vrsta) {
    case Vrsta::Datum:
        forma_->DateEdit(s, ds, p.polje, natpis);
        break;
    case Vrsta::Lookup: {
        QString sql = QString::fromUtf8(p.lookupSql);
        for (auto it = Zamjene.begin(); it != Zamjene.end(); ++it)
            sql.replace(it.key(), it.value());
        forma_->Lookup(s, ds, p.polje, natpis, {sql, p.prikaz, p.prikaz2});
        break;
    }
    case Vrsta::Zastavica:
        forma_->CheckBox(s, ds, p.polje, natpis);
        break;
    case Vrsta::Tekst:
        forma_->Edit(s, ds, p.polje, natpis);
        break;
    case Vrsta::Boja:
        forma_->ColorBox(s, ds, p.polje, natpis);
        break;
    case Vrsta::Vrijeme:
        if (auto* l = qobject_cast<QFormLayout*>(s->layout()))
            l->addRow(natpis, new VrijemeEdit(s, ds, p.polje));
        break;
    }
    if (natpis.isEmpty())
        uzPrethodni(s);
}

QWidget* VrijemeUPolju(QWidget* roditelj, ado::TDataSource* ds, const char* polje) {
    return new VrijemeEdit(roditelj, ds, polje);
}

void Stranice::Prikazi(const QString& naziv) {
    if (QWidget* s = stranice_.value(naziv))
        kartice_->setCurrentWidget(s);
}

void Stranice::PrikaziGresku(const Greska& g) {
    Prikazi(g.stranica);
    if (g.polje.isEmpty())
        return;
    for (const QString& prefiks : {QStringLiteral("edt"), QStringLiteral("chk")})
        if (auto* w = forma_->findChild<QWidget*>(prefiks + g.polje)) {
            w->setFocus();
            return;
        }
}

namespace {

QString tekst(const ado::TField& f) {
    if (f.IsNull())
        return {};
    if (f.DataType() == ado::ftBoolean)
        return f.AsBoolean() ? QStringLiteral("1") : QStringLiteral("0");
    return f.AsString();
}

} // namespace

Zapis Procitaj(ado::TDataSet& d, std::initializer_list<const char*> stupci) {
    Zapis z;
    for (const char* s : stupci)
        z[s] = tekst(d.FieldByName(s));
    return z;
}

Zapis Procitaj(ado::TDataSet& d, const QStringList& stupci) {
    Zapis z;
    for (const QString& s : stupci)
        z[s] = tekst(d.FieldByName(s));
    return z;
}

void Upisi(ado::TDataSet& d, const Zapis& z) {
    for (auto it = z.begin(); it != z.end(); ++it) {
        ado::TField* f = d.FindField(it.key());
        if (!f || it.key().compare("ID", Qt::CaseInsensitive) == 0 || tekst(*f) == it.value())
            continue;
        if (it.value().isEmpty())
            f->Clear();
        else if (f->DataType() == ado::ftBoolean)
            f->SetAsBoolean(it.value() == "1");
        else
            f->SetAsString(it.value());
    }
}

} // namespace masterdata
