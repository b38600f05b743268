/*
 * Builds, fills and saves a form from one list of field descriptions. The three steps meet only
 * through the text "section/key", which is both a box's object name and its settings key. The
 * boxes must therefore be added first, and loading and saving need the same section name to find
 * them. A field whose box is not found is skipped silently, without counting as a failed write.
 */
#include "admin/SekcijePostavki.h"

#include "shell/PostavkeIni.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>

namespace admin {

namespace {

QString kljucSekcije(const QString& sekcija, const PoljeSekcije& p) {
    return sekcija + "/" + QString::fromLatin1(p.kljuc);
}

} // namespace

void DodajPoljaSekcije(QFormLayout* forma, const QString& sekcija, const QList<PoljeSekcije>& polja) {
    for (const PoljeSekcije& p : polja) {
        QWidget* w = nullptr;
        if (p.vrsta == VrstaPolja::DaNe) {
            w = new QCheckBox(QString::fromUtf8(p.natpis));
            forma->addRow(w);
        } else {
            auto* e = new QLineEdit;
            if (p.lozinka)
                e->setEchoMode(QLineEdit::Password);
            w = e;
            forma->addRow(QString::fromUtf8(p.natpis), w);
        }
        w->setObjectName(kljucSekcije(sekcija, p));
    }
}

void UcitajSekciju(QWidget* forma, const QString& sekcija, const QList<PoljeSekcije>& polja) {
    for (const PoljeSekcije& p : polja) {
        QWidget* w = forma->findChild<QWidget*>(kljucSekcije(sekcija, p));
        const QString zadano = QString::fromUtf8(p.zadano);
        // The default uses the field's own notation: "-1" ticks a minusJedan box, "1" any other.
        if (auto* c = qobject_cast<QCheckBox*>(w))
            c->setChecked(p.minusJedan
                              ? shell::citajPostavku(kljucSekcije(sekcija, p), zadano).toString() == "-1"
                              : shell::citajPostavkuBool(kljucSekcije(sekcija, p), zadano == "1"));
        else if (auto* e = qobject_cast<QLineEdit*>(w))
            e->setText(p.lozinka ? QString()
                                 : shell::citajPostavku(kljucSekcije(sekcija, p), zadano).toString());
    }
}

// A failed read-back does not stop the loop: the remaining fields are still written, and the
// result stays false.
bool UpisiSekciju(QWidget* forma, const QString& sekcija, const QList<PoljeSekcije>& polja) {
    bool upisano = true;
    for (const PoljeSekcije& p : polja) {
        const QString kljuc = kljucSekcije(sekcija, p);
        QWidget* w = forma->findChild<QWidget*>(kljuc);
        if (auto* c = qobject_cast<QCheckBox*>(w)) {
            if (p.minusJedan) {
                const QString v = c->isChecked() ? QStringLiteral("-1") : QStringLiteral("0");
                shell::pisiPostavku(kljuc, v);
                upisano = upisano && shell::citajPostavku(kljuc).toString() == v;
                continue;
            }
            shell::pisiPostavku(kljuc, c->isChecked());
            // The fallback is the opposite of what was written, so a key missing from the file
            // counts as a failure.
            upisano = upisano && shell::citajPostavkuBool(kljuc, !c->isChecked()) == c->isChecked();
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            if (p.lozinka) {
                // Skipped before the write, so emptying the box cannot clear a stored password.
                if (e->text().isEmpty())
                    continue;
                shell::pisiLozinku(kljuc, e->text());
                upisano = upisano && shell::citajLozinku(kljuc) == e->text();
                continue;
            }
            QVariant v = e->text();
            // " 12 " is saved as 12, "12a" as 0; the box keeps the typed text.
            if (p.vrsta == VrstaPolja::Broj)
                v = e->text().trimmed().toInt();
            shell::pisiPostavku(kljuc, v);
            // Compared as text, so the number 12 equals a "12" read back.
            upisano = upisano && shell::citajPostavku(kljuc).toString() == v.toString();
        }
    }
    return upisano;
}

} // namespace admin
